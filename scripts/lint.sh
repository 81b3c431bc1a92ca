#!/usr/bin/env bash
# Static analysis of the project's own code: clang-tidy with the checks of
# .clang-tidy, cppcheck, and the layout of .clang-format. Fails on any
# finding.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/lint
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

mapfile -t sources < <(find bezier_* bspline_* tests bench tools -name '*.cpp' 2>/dev/null | sort)
echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet

mapfile -t source_dirs < <(ls -d bezier_*/ bspline_*/ tools/)
includes=()
for dir in "${source_dirs[@]}"; do includes+=(-I "$dir"); done
echo "cppcheck: ${source_dirs[*]}"
cppcheck --quiet --std=c++17 --language=c++ --enable=warning,style,performance,portability \
  --inline-suppr --suppress=missingIncludeSystem --error-exitcode=1 \
  "${includes[@]}" "${source_dirs[@]}"
mapfile -t formatted < <(find bezier_* bspline_* tests bench tools -name '*.[ch]pp' 2>/dev/null | sort)
echo "clang-format: ${#formatted[@]} files"
clang-format --dry-run --Werror "${formatted[@]}"
echo "static analysis: clean"
