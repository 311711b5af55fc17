#pragma once

#include "cli/Cli.h"
#include "domain/common/Caption.h"
#include "store/QtText.h"

namespace dornave::cli {

// A message as the window would show it, on one line: "CAPTION: text", or the text alone
// without a caption.
inline void PrintMessage(CliContext& ctx, const QString& caption, QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!caption.isEmpty())
        ctx.out << caption << ": ";
    ctx.out << text << '\n';
}

inline void PrintMessage(CliContext& ctx, domain::Caption caption, const QString& text) {
    PrintMessage(ctx, ToQString(domain::CaptionText(caption)), text);
}

} // namespace dornave::cli
