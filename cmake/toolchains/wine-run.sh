#!/usr/bin/env bash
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
#    started along with it, all detached from this script's descriptors:
#    standard input, output and error on /dev/null, and every other
#    descriptor the script inherited closed. Otherwise the server and the
#    services would keep open what they inherited (the program's standard
#    error, or the pipe on which CTest's test discovery reads) until the
#    server exits, and every caller that reads it to the end would wait for
#    them.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all
linger_seconds=60

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  # Close every inherited descriptor above 2 but the lock's, in this
  # subshell only: the program itself keeps its own.
  if [ -d /proc/self/fd ]; then
    for descriptor in /proc/"$BASHPID"/fd/*; do
      descriptor=${descriptor##*/}
      if [ "$descriptor" -gt 2 ] && [ "$descriptor" -ne 9 ]; then
        eval "exec $descriptor>&-"
      fi
    done
  fi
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
