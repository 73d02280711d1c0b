#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds both builds, runs the native
# tests (ASan/UBSan) and fuzz targets, then every test under Wine on a private display.
#   tools/test.sh [ctest arguments, e.g. -R settings]
# ZELK_BUILD=dir keeps a separate build; ZELK_FUZZ=0 skips the fuzz runs.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ZELK_ROOT/tools/wine-env.sh"

zelk_install_packages || exit 1
jobs=$(zelk_jobs)
status=0

say "native build (clang, ASan + UBSan)"
zelk_build native || exit 1
exclude=()
[ "${ZELK_FUZZ:-1}" = 0 ] && exclude=(-LE fuzz)
(cd "$ZELK_BUILD/native" && ctest --output-on-failure -j "$jobs" "${exclude[@]}" "$@") || status=1

say "Windows build (MinGW-w64)"
zelk_build win || exit 1

zelk_wine_up || { zelk_wine_down; exit 1; }
trap zelk_wine_down EXIT
(cd "$ZELK_BUILD/win" && ctest --output-on-failure -j "$jobs" "$@") || status=1
exit $status
