#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

using CliCommand = int (*)(CliContext&);

int CmdInit(CliContext& ctx);
int CmdInfo(CliContext& ctx);
int CmdTakeover(CliContext& ctx);
// check|amounts KIND (YEAR QUARTER SERIAL | --all); each case kind's part is in CaseChecks.h.
int CmdCheck(CliContext& ctx);
int CmdAmounts(CliContext& ctx);
int CmdReport(CliContext& ctx);

} // namespace dornave::cli
