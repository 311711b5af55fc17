#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

using CliCommand = int (*)(CliContext&);

int CmdInit(CliContext& ctx);
int CmdInfo(CliContext& ctx);
int CmdCheck(CliContext& ctx);
int CmdAmounts(CliContext& ctx);

} // namespace dornave::cli
