#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

using CliCommand = int (*)(CliContext&);

int CmdInit(CliContext& ctx);
int CmdInfo(CliContext& ctx);
int CmdTakeover(CliContext& ctx);

// check|amounts for the childcare kinds: ctx.args is "csed"|"gyed" followed by YEAR QUARTER
// SERIAL or --all (CmdCheckChildcare.cpp).
int CmdCheckChildcare(CliContext& ctx);
int CmdAmountsChildcare(CliContext& ctx);
int CmdReport(CliContext& ctx);

} // namespace dornave::cli
