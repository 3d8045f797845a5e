#!/usr/bin/env bash
# Runs one scripted session (tests/ui/vorfuehrung: a regime, costs, a payment,
# the promoted meadows, a simulation, the incidence map at every zoom factor,
# another regime, "Quit") under valgrind's memcheck on the offscreen platform.
# Fails on any memory error and on any block that is definitely, indirectly
# or possibly lost. Takes about a minute.
#
#   scripts/valgrind.sh [build folder, default build/release] [runs] [years]
#
# .ci/valgrind.supp names what is suppressed (allocations that lie wholly in
# Qt and the C library); extra valgrind options go in VALGRIND_OPTS.
set -euo pipefail
cd "$(dirname "$0")/.."

bau=${1:-build/release}
laeufe=${2:-2}
jahre=${3:-10}
helfer="$bau/tests/ui/vorfuehrung"
if [ ! -x "$helfer" ]; then
  echo "no $helfer: build first (cmake -S . -B $bau -G Ninja && cmake --build $bau)" >&2
  exit 1
fi
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 1; }

protokoll="$bau/valgrind-sitzung.log"
status=0
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full --suppressions=.ci/valgrind.supp \
  --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
  --track-origins=yes --num-callers=40 --error-exitcode=1 --log-file="$protokoll" \
  ${VALGRIND_OPTS:-} "$helfer" --laeufe "$laeufe" --jahre "$jahre" || status=$?
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:" "$protokoll" | sed 's/^==[0-9]*== *//'
echo "full report: $protokoll"
exit $status
