#include "cli/Cli.h"

#include "cli/Commands.h"

#include <map>

namespace dornave::cli {

namespace {

const std::map<QString, CliCommand>& commands() {
    static const std::map<QString, CliCommand> table = {
        // Each command's module adds its line here.
        {QStringLiteral("amounts"), CmdAmounts},   {QStringLiteral("check"), CmdCheck},
        {QStringLiteral("info"), CmdInfo},         {QStringLiteral("init"), CmdInit},
        {QStringLiteral("takeover"), CmdTakeover}, {QStringLiteral("report"), CmdReport},
    };
    return table;
}

int usage(QTextStream& err) {
    err << "Használat: dornave-cli [--db FÁJL] PARANCS [ARGUMENTUMOK]\n";
    err << "Parancsok:";
    for (const auto& [name, fn] : commands())
        err << ' ' << name;
    err << '\n';
    return kUsage;
}

} // namespace

bool NeedsPainting(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("report")) &&
           arguments.contains(QStringLiteral("--letters"));
}

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QStringList rest = arguments;
    QString dbPath;
    while (!rest.isEmpty() && rest.first().startsWith("--")) {
        const QString opt = rest.takeFirst();
        if (opt == "--db" && !rest.isEmpty())
            dbPath = rest.takeFirst();
        else
            return usage(err);
    }
    if (rest.isEmpty())
        return usage(err);
    const auto it = commands().find(rest.takeFirst());
    if (it == commands().end())
        return usage(err);
    CliContext ctx{dbPath, rest, out, err};
    return it->second(ctx);
}

} // namespace dornave::cli
