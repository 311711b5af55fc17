#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

inline const QString kCaptionHiba = QStringLiteral("HIBA");

// A message as the window would show it in a box, on one line: "CAPTION: text".
void PrintShown(CliContext& ctx, const QString& caption, QString text);

} // namespace dornave::cli
