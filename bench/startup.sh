#!/usr/bin/env bash
# Start-up of the real program against a bare Qt window, on a virtual X server: the time from
# process start to the window's first paint and the peak memory, paired run by run.
#   bench/startup.sh [RUNS]        (after scripts/run or scripts/test has built the project)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
probe="$root/build/bench/startup_probe"
bare="$root/build/bench/bare_window"
[ -x "$probe" ] && [ -x "$bare" ] || { echo "build first: scripts/run or scripts/test" >&2; exit 1; }

[ -n "${AGIRLIK_VIRTUAL_SCREEN:-}" ] || exec "$root/scripts/virtual_screen" "$0" "$@"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=xcb

# one PROGRAM: prints "milliseconds peak_kib"
one() {
  local start out
  start=$(date +%s%N)
  out=$("$1" 2>/dev/null)
  awk -v start="$start" '/^painted_ns/ {ms = ($2 - start) / 1e6} /^peak_kib/ {kib = $2}
                         END {printf "%.2f %d\n", ms, kib}' <<<"$out"
}

one "$bare" >/dev/null; one "$probe" >/dev/null # warm the file cache
for i in $(seq "$runs"); do
  if (( i % 2 )); then b=$(one "$bare"); p=$(one "$probe"); else p=$(one "$probe"); b=$(one "$bare"); fi
  echo "$b $p" >>"$tmp/pairs"
done

awk -v runs="$runs" '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
    return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2
  }
  { bt[NR] = $1; bm[NR] = $2; pt[NR] = $3; pm[NR] = $4; r[NR] = $3 / $1 }
  END {
    printf "runs: %d pairs\n", runs
    printf "time to first paint, median: bare window %.1f ms, program %.1f ms, ratio %.2f (median of paired ratios %.2f)\n",
           median(bt, NR), median(pt, NR), median(pt, NR) / median(bt, NR), median(r, NR)
    printf "peak memory, median: bare window %.1f MiB, program %.1f MiB, difference %.1f MiB\n",
           median(bm, NR) / 1024, median(pm, NR) / 1024, (median(pm, NR) - median(bm, NR)) / 1024
  }' "$tmp/pairs"
