#!/usr/bin/env bash
# Runs a Windows program under the project's Wine environment (CTest's emulator).
# Inside tools/test.sh the environment is already up; started alone it brings its own.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ZELK_ROOT/tools/wine-env.sh"
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  zelk_wine_up || exit 1
  trap zelk_wine_down EXIT
  LC_ALL=$ZELK_WINE_LOCALE wine "$@"
  exit $?
else
  zelk_wine_env || exit 1
fi
LC_ALL=$ZELK_WINE_LOCALE wine "$@"
status=$?
# A program that fails before it prints anything leaves CTest with an empty log otherwise.
[ "$status" -eq 0 ] || say "$(basename "$1") under Wine ended with exit code $status"
exit "$status"
