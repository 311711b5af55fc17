#!/usr/bin/env bash
# The slowest batch jobs beside the sqlite3 tool reading the same rows to a file, on one quarter of
# 90,000 incapacity, 9,000 CSED and 9,000 GYED/ÖFD records with 300 corrections per kind, made
# with the program's own code on the release build. Each job and its baseline run alternately;
# the medians of the wall time and of the processor time (user + system, steadier on a busy
# machine), their ratios and the peak memory (largest resident set of the job's processes, from
# /usr/bin/time) are printed, never asserted: machines differ.
# Usage: bench/compare.sh [RUNS]   (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"

if [ ! -f build/bench/build.ninja ]; then
  cmake --preset bench >/dev/null
fi
cmake --build --preset bench --target dornave-cli bench_make_quarter >/dev/null

cli="$PWD/build/bench/src/dornave-cli"
maker="$PWD/build/bench/bench/bench_make_quarter"
work="$PWD/build/bench/compare"
mkdir -p "$work"
cd "$work"
# No settings file here: the program's default password, which the quarter is made with.
rm -f dornave.ini
unset DORNAVE_DB_PASSWORD
quarter="$work/quarter.db"
rm -f "$quarter"
"$maker" "$quarter"

# run OUT CMD...: runs one process of a job, its output to OUT; adds its peak memory (KiB) and
# processor seconds to $work/usage.
run() {
  local out="$1"
  shift
  local status=0
  /usr/bin/time -f '%M %U %S' -a -o "$work/usage" "$@" >"$out" 2>"$work/stderr" || status=$?
  # A refused check (status 1) is a result; wrong usage or a crash is not.
  if [ "$status" -gt 1 ]; then
    echo "failed ($status): $*" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
}

# timed NAME FUNCTION: runs the job once; appends its wall and processor milliseconds and its
# peak KiB to NAME.wall, NAME.cpu and NAME.peak.
timed() {
  local name="$1"
  : >"$work/usage"
  local start end
  start=$(date +%s%N)
  "$2"
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000))" >>"$work/$name.wall"
  grep -v '^Command' "$work/usage" | awk -v cpu="$work/$name.cpu" -v peak="$work/$name.peak" '
    { if ($1 > m) m = $1; t += $2 + $3 }
    END { print t * 1000 >> cpu; print m >> peak }'
}

check_program() {
  for kind in incapacity csed gyed; do
    run "$work/check-$kind.json" "$cli" --db "$quarter" check "$kind" --all
  done
}

check_sqlite3() {
  for table in tetelek tgyes_tetelek gyed_tetelek; do
    run "$work/check-$table.txt" sqlite3 -readonly "$quarter" \
      "SELECT * FROM $table ORDER BY ev, negyed, sorszam"
  done
}

# The run changes the database (reported flags, the closed period, a backup): each run gets a
# fresh copy, made outside the time.
report_program() {
  run "$work/report.txt" "$cli" --db "$work/run.db" report --year 2023 --quarter 3 \
    --dest "$work/dest" --overwrite
}

report_sqlite3() {
  run "$work/report-sqlite3.txt" sqlite3 -readonly "$quarter" "
    SELECT * FROM tetelek WHERE ev = '2023' AND negyed = '3' ORDER BY rowid;
    SELECT c.* FROM korrekcio k JOIN tetelek c ON c.ev = k.ev AND c.negyed = k.negyed
      AND c.sorszam = CAST(k.sorszam AS INTEGER) WHERE k.k_ev = '2023' AND k.k_nev = '3';
    SELECT * FROM tgyes_tetelek WHERE ev = '2023' AND negyed = '3' ORDER BY rowid;
    SELECT c.* FROM tgyes_korrekcio k JOIN tgyes_tetelek c ON c.ev = k.ev AND c.negyed = k.negyed
      AND c.sorszam = CAST(k.sorszam AS INTEGER) WHERE k.k_ev = '2023' AND k.k_nev = '3';
    SELECT * FROM gyed_tetelek WHERE ev = '2023' AND negyed = '3' ORDER BY rowid;
    SELECT c.* FROM gyed_korrekcio k JOIN gyed_tetelek c ON c.ev = k.ev AND c.negyed = k.negyed
      AND c.sorszam = CAST(k.sorszam AS INTEGER) WHERE k.k_ev = '2023' AND k.k_nev = '3';
    SELECT * FROM havi WHERE TARGYHO BETWEEN '202307' AND '202309';"
}

fresh_run_db() {
  rm -rf "$work/run.db" "$work/run.db"-* "$work/dest"
  mkdir -p "$work/dest"
  cp "$quarter" "$work/run.db"
  chmod 600 "$work/run.db"
}

rm -f "$work"/*.wall "$work"/*.cpu "$work"/*.peak
for ((i = 1; i <= runs; i++)); do
  echo "run $i of $runs" >&2
  timed check-program check_program
  timed check-sqlite3 check_sqlite3
  fresh_run_db
  timed report-program report_program
  timed report-sqlite3 report_sqlite3
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

row() {
  local job="$1" name="$2" goal="$3"
  local values=()
  for measure in wall cpu peak; do
    values+=("$(median "$work/$name-program.$measure")" "$(median "$work/$name-sqlite3.$measure")")
  done
  awk -v job="$job" -v goal="$goal" -v pw="${values[0]}" -v sw="${values[1]}" \
    -v pc="${values[2]}" -v sc="${values[3]}" -v pm="${values[4]}" -v sm="${values[5]}" 'BEGIN {
    printf "%-34s %6.2f %6.2f %5.1f   %6.2f %6.2f %5.1f   <= %s   %5.0f %5.0f\n",
      job, pw / 1000, sw / 1000, pw / sw, pc / 1000, sc / 1000, pc / sc, goal, pm / 1024, sm / 1024 }'
}

echo
echo "Medians of $runs runs; each job alternates with sqlite3 reading the same rows to a file."
echo "Seconds of wall time and of processor time (user + system); peak resident memory in MiB."
printf "%-34s %6s %6s %5s   %6s %6s %5s   %-6s  %5s %5s\n" "" "wall" "" "" "cpu" "" "" "goal" \
  "peak" ""
printf "%-34s %6s %6s %5s   %6s %6s %5s   %-6s  %5s %5s\n" "job" "prog." "sqlite" "ratio" \
  "prog." "sqlite" "ratio" "ratio" "prog." "sqlite"
row "report --year 2023 --quarter 3" report 2.0
row "check incapacity|csed|gyed --all" check 3.0
