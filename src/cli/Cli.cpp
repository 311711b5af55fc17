/*
 * Splits a command line in two stages and runs the command it names. runCli parses the options in
 * front of the command name and looks the name up in the list built from Commands.def; RunCommand
 * then parses the rest with the command's own options and hands over a CliContext. Help goes to
 * out and ends with kSuccess, while wrong usage goes to err and ends with kUsage. Arguments that
 * fail to parse never reach the command's run.
 */
#include "cli/Cli.h"

#include "cli/Commands.h"

#include <algorithm>
#include <vector>

namespace dornave::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProgram = u"dornave-cli"_s;
const QString kUsagePrefix = u"Használat: dornave-cli [--db FÁJL] "_s;

const QCommandLineOption kDb(u"db"_s,
                             u"Az adatbázis fájlja (különben a dornave.ini beállítása, "
                             u"alapértelmezés szerint stat7.db)."_s,
                             u"FÁJL"_s);
const QCommandLineOption kHelp({u"h"_s, u"help"_s}, u"Kiírja ezt a súgót."_s);
const QCommandLineOption kVersion(u"version"_s, u"Kiírja a program változatát."_s);

// The commands by name, the order --help lists them in.
std::vector<const Command*> Commands() {
    // Each entry of Commands.def expands to the address of a command object, so the pointers stay
    // valid after this list is gone, as FindCommand needs.
    std::vector<const Command*> commands = {
#define DORNAVE_CLI_COMMAND(command) &command,
#include "cli/Commands.def"
#undef DORNAVE_CLI_COMMAND
    };
    std::sort(commands.begin(), commands.end(),
              [](const Command* a, const Command* b) { return a->name < b->name; });
    return commands;
}

const Command* FindCommand(const QString& name) {
    for (const Command* command : Commands())
        if (command->name == name)
            return command;
    return nullptr;
}

QString OptionName(const QString& name) {
    // A one-letter name gets one dash, a longer one two: -h, --help.
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// Two columns: the names of each option with its value, and what it does.
QString OptionLines(const QList<QCommandLineOption>& options) {
    // Two passes, since the padding depends on the widest left column: of "--db FÁJL", "-h,
    // --help" and "--version" the second is widest with 10 characters, so the others get one more
    // space.
    QStringList names;
    qsizetype width = 0;
    for (const QCommandLineOption& option : options) {
        QStringList spelled;
        for (const QString& name : option.names())
            spelled << OptionName(name);
        QString left = spelled.join(u", "_s);
        if (!option.valueName().isEmpty())
            left += u' ' + option.valueName();
        width = std::max(width, left.size());
        names << left;
    }
    QString text;
    for (qsizetype i = 0; i < options.size(); ++i)
        text +=
            u"  "_s + names[i].leftJustified(width) + u"  "_s + options[i].description() + u'\n';
    return text;
}

int ProgramUsage(QTextStream& err) {
    err << kUsagePrefix << "PARANCS [ARGUMENTUMOK]\n";
    err << "Parancsok:";
    for (const Command* command : Commands())
        err << ' ' << command->name;
    err << '\n';
    return kUsage;
}

int ProgramHelp(QTextStream& out) {
    out << kUsagePrefix << "PARANCS [ARGUMENTUMOK]\n"
        << "           dornave-cli --help | --version | PARANCS --help\n"
        << "A DORNAVE kötegelt felülete: az esetek ellenőrzése, a jelentések elkészítése és az "
           "adatok átvétele ablakok nélkül.\n\n"
        << "Kapcsolók:\n"
        << OptionLines({kDb, kHelp, kVersion}) << "\nParancsok:\n";
    qsizetype width = 0;
    for (const Command* command : Commands())
        width = std::max(width, command->name.size());
    for (const Command* command : Commands())
        out << "  " << command->name.leftJustified(width) << "  " << command->summary << '\n';
    return kSuccess;
}

int CommandHelp(const Command& command, QTextStream& out) {
    out << kUsagePrefix << command.synopsis << '\n'
        << command.summary << "\n\nKapcsolók:\n"
        << OptionLines(command.options + QList<QCommandLineOption>{kHelp});
    return kSuccess;
}

int RunCommand(const Command& command, const QString& dbPath, const QStringList& arguments,
               QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.addOptions(command.options);
    parser.addOption(kHelp);
    // Made before parsing, so that usage() can answer a failed parse; args stays empty until the
    // positional arguments are known. The local parser lives until run returns.
    CliContext ctx{command, dbPath, {}, parser, out, err};
    if (!parser.parse(QStringList{kProgram} + arguments))
        return ctx.usage();
    if (parser.isSet(kHelp))
        return CommandHelp(command, out);
    ctx.args = parser.positionalArguments();
    return command.run(ctx);
}

} // namespace

int CliContext::usage() const {
    err << kUsagePrefix << command.synopsis << '\n';
    return kUsage;
}

// An empty optional means the option was given more than once. An absent option without a default
// gives a null string instead, as value(0) does on an empty list, so callers must tell the two
// apart.
std::optional<QString> CliContext::single(const QCommandLineOption& option) const {
    const QStringList values = options.values(option);
    if (values.size() > 1)
        return std::nullopt;
    return values.value(0);
}

// Compares whole raw words without parsing, so their order and position do not matter.
bool NeedsPainting(const QStringList& arguments) {
    return (arguments.contains(u"report"_s) && arguments.contains(u"--letters"_s)) ||
           (arguments.contains(u"print"_s) && arguments.contains(u"--pdf"_s));
}

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.addOptions({kDb, kHelp, kVersion});
    // Everything after the command name is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse only returns false on an error; process would print a message and end the program
    // itself.
    if (!parser.parse(QStringList{kProgram} + arguments))
        return ProgramUsage(err);
    QStringList rest = parser.positionalArguments();
    // With no command, --help wins over --version, and --db alone is wrong usage.
    if (rest.isEmpty()) {
        if (parser.isSet(kHelp))
            return ProgramHelp(out);
        if (parser.isSet(kVersion)) {
            out << kProgram << ' ' << DORNAVE_VERSION << '\n';
            return kSuccess;
        }
        return ProgramUsage(err);
    }
    const QStringList db = parser.values(kDb);
    // takeFirst needs the non-empty list ensured above and leaves the command's own arguments in
    // rest. In "--db a.db check --help" the last word stays for RunCommand, while in "--help
    // check" the option is set here and answered below.
    const Command* command = FindCommand(rest.takeFirst());
    if (!command || db.size() > 1 || parser.isSet(kVersion))
        return ProgramUsage(err);
    if (parser.isSet(kHelp))
        return CommandHelp(*command, out);
    // Without --db the path passed on is a null string.
    return RunCommand(*command, db.value(0), rest, out, err);
}

} // namespace dornave::cli
