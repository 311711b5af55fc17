#!/usr/bin/env bash
# Kills report runs and take-overs at many random moments and checks what each left behind: a
# sound database, whole backups, no file under a final name that is not whole, a run that can be
# repeated. The suite kills a handful; each round here kills 5 report runs and 5 take-overs at
# points drawn from a new seed. Usage: scripts/kill-runs.sh [ROUNDS]  (default 50)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-50}"
exec build/dev/tests/test_cli --gtest_filter='KilledRunTest.*' --gtest_shuffle \
  --gtest_repeat="$rounds" --gtest_break_on_failure
