#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

// The captions of the windows' message boxes, as the commands print them.
inline const QString kCaptionHiba = QStringLiteral("HIBA");
inline const QString kCaptionInformacio = QStringLiteral("INFORMÁCIÓ");

// A message as the window would show it, on one line: "CAPTION: text", or the text alone
// without a caption.
inline void PrintMessage(CliContext& ctx, const QString& caption, QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!caption.isEmpty())
        ctx.out << caption << ": ";
    ctx.out << text << '\n';
}

} // namespace dornave::cli
