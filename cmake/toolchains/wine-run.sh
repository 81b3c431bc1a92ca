#!/bin/sh
# wine-run.sh <prefix> <program> [<argument>...]
#
# Runs a Windows program under wine in the wine prefix <prefix>, with wine's
# own diagnostics off, so that the program's standard output and standard
# error are its own.
#
# Under a lock, so that programs started side by side (the test discovery
# of a parallel build) find the same state:
#  - the first run creates the prefix, discarding wine's messages;
#  - where no wine server runs for the prefix, one is started that stays
#    for a while after its last client, and wine's background services are
#    started along with it, all detached from this script's descriptors.
#    Otherwise the services would be started by the program itself and keep
#    its standard error open until the server exits, and every caller that
#    reads it to the end would wait for them.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all
linger_seconds=60

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/.ready" ]; then
    wineboot --init </dev/null >/dev/null 2>&1 9>&-
    wineserver --wait 9>&-
    touch "$prefix/.ready"
  fi
  if wineserver -p"$linger_seconds" </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$prefix.lock"
exec wine "$@"
