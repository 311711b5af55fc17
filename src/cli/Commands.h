/*
 * Declares an extern constant for each command that Commands.def lists.
 */
#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

#define DORNAVE_CLI_COMMAND(command) extern const Command command;
#include "cli/Commands.def"
#undef DORNAVE_CLI_COMMAND

} // namespace dornave::cli
