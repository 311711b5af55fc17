#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

using CliCommand = int (*)(CliContext&);

} // namespace dornave::cli
