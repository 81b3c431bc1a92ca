#!/usr/bin/env bash
# Whole-program cost: the instructions of one run of each program, counted
# by callgrind, divided by those of a static C program that writes the same
# report with one write call.
#
#   bench/startup-cost.sh [build-dir]     default: build/default
#
# Both run under the same, empty environment (env -i): the C library's
# start-up cost grows with the environment, and an empty one makes the
# counts repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
if [ ! -d "$build" ]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target bezier_bernstein bezier_casteljau bezier_fit bspline_eval bspline_fit >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {
  env -i valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9][0-9]*\).*/\1/p'
}

# A C program whose whole work is one write of the bytes of $1.
write_reference() {
  local bytes
  bytes=$(od -An -v -tu1 "$1" | tr -s ' \n' ',' | sed 's/^,//; s/,$//')
  cat > "$work/reference.c" <<C
#include <unistd.h>
static const unsigned char report[] = {${bytes}};
int main(void) { return write(1, report, sizeof report) != (ssize_t)sizeof report; }
C
  cc -O2 -static "$work/reference.c" -o "$work/reference"
}

printf '%-18s %8s %12s %12s %7s\n' program linkage instructions reference ratio
for program in bezier_bernstein bezier_casteljau bezier_fit bspline_eval bspline_fit; do
  exe="$build/$program/$program"
  "$exe" > "$work/report.txt"
  write_reference "$work/report.txt"
  cmp -s <("$work/reference") "$work/report.txt"
  linkage=static
  if readelf -l "$exe" | grep -q 'program interpreter'; then linkage=dynamic; fi
  ours=$(instructions "$exe")
  reference=$(instructions "$work/reference")
  ratio=$(awk -v a="$ours" -v b="$reference" 'BEGIN { printf "%.2f", a / b }')
  printf '%-18s %8s %12d %12d %7s\n' "$program" "$linkage" "$ours" "$reference" "$ratio"
done
