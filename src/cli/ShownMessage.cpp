/*
 * Prints a message on one line, with line feeds turned into blanks and no colon when the caption
 * is empty.
 */
#include "cli/ShownMessage.h"

namespace dornave::cli {

void PrintShown(CliContext& ctx, const QString& caption, QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!caption.isEmpty())
        ctx.out << caption << ": ";
    ctx.out << text << '\n';
}

} // namespace dornave::cli
