#!/usr/bin/env bash
# Checks that the project's own sources (src, tests, bench) are formatted as .clang-format says.
# clang-format releases break some lines differently: the sources follow the release that
# scripts/install-deps.sh installs on the project's Debian (clang-format 14); under any other
# release a difference is only reported, so that another formatter cannot fail the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter_major=14

mapfile -d '' files < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if report="$(clang-format --dry-run -Werror "${files[@]}" 2>&1)"; then
  exit 0
fi
unformatted="$(grep -o '^[^:]*\.\(cpp\|h\):[0-9]' <<<"$report" | sed 's/:[0-9]$//' | sort -u || true)"
if [ -n "$unformatted" ]; then sed 's/^/not formatted: /' <<<"$unformatted"; else echo "$report"; fi
major="$(clang-format --version | sed -n 's/.*version \([0-9]*\).*/\1/p')"
if [ "$major" != "$formatter_major" ]; then
  echo "clang-format $major is not $formatter_major, which the sources follow: not counted as a fault."
  exit 0
fi
echo "Format them with: clang-format -i FILE"
exit 1
