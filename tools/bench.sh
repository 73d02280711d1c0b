#!/usr/bin/env bash
# Builds and runs every benchmark: native ones directly, Windows ones under Wine.
#   tools/bench.sh [pattern]   only the benchmarks whose name contains the pattern
# Each measures the figures it compares side by side in rounds of one run and prints
# every figure as the median of its rounds with the spread (lowest..highest), and every
# ratio as the median of the per-round ratios (bench/bench_stats.h).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ZELK_ROOT/tools/wine-env.sh"

zelk_install_packages || exit 1
zelk_build native-release --target all benchmarks || exit 1
zelk_build win-release --target all benchmarks || exit 1
pattern=${1:-}
status=0
for b in "$ZELK_BUILD"/native-release/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  case "$(basename "$b")" in *"$pattern"*) ;; *) continue ;; esac
  say "benchmark $(basename "$b") (native)"
  "$b" || status=1
done
zelk_wine_up || { zelk_wine_down; exit 1; }
trap zelk_wine_down EXIT
for b in "$ZELK_BUILD"/win-release/bench/*.exe; do
  [ -f "$b" ] || continue
  case "$(basename "$b")" in *"$pattern"*) ;; *) continue ;; esac
  say "benchmark $(basename "$b") (Wine)"
  (cd "$(dirname "$b")" && LC_ALL=$ZELK_WINE_LOCALE wine "$b") || status=1
done
exit $status
