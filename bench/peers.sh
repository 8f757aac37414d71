#!/usr/bin/env bash
# zepbatch against two public graphing programs that draw the same points in batch: gracebat (Grace)
# and gnuplot. Makes a 16000-point data file and times every command as a whole process in
# interleaved rounds (bench/rounds.py: each command once per round, in a new random order each round,
# ratios taken within the round), and prints the medians and quartiles of the times and of zepbatch's
# ratios to its peers, with the peak memory of each command beside it and the floor of a bare
# QGuiApplication process that holds the page image (bench/page_floor.cpp), measured in the same run.
#
#   bench/peers.sh [ZEPBATCH]      (default build/bin/zepbatch; `make bench-peers` builds it first)
#
# Environment: ROUNDS (default 30), WARMUP (default 3), PYTHON (default /usr/bin/python3), OUT (a
# directory for the data, the outputs and the JSON of the times; default a temporary one, removed at
# the end).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
zepbatch=${1:-build/bin/zepbatch}
rounds=${ROUNDS:-30}
warmup=${WARMUP:-3}
python=${PYTHON:-/usr/bin/python3}

for tool in gracebat gnuplot "$python"; do
    if ! command -v "$tool" >/dev/null; then
        echo "peers.sh: $tool is missing; install it with: apt-get install grace gnuplot-nox python3" >&2
        exit 2
    fi
done
if [ ! -x "$zepbatch" ]; then
    echo "peers.sh: no zepbatch at $zepbatch (build it first: cmake --build build --target zepbatch)" >&2
    exit 2
fi
zepbatch=$(cd "$(dirname "$zepbatch")" && pwd)/$(basename "$zepbatch")
floor=$(dirname "$zepbatch")/page_floor
if [ ! -x "$floor" ]; then
    echo "peers.sh: no page_floor beside zepbatch (cmake --build build --target page_floor)" >&2
    exit 2
fi

if [ -n "${OUT:-}" ]; then
    work=$OUT
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
cd "$work"

# 16000 points of a damped oscillation with some noise, two columns.
awk 'BEGIN { srand(7); for (i = 0; i < 16000; i++) { x = i * 0.01;
     printf "%.4f %.5f\n", x, exp(-x / 60) * sin(x * 1.3) + 0.05 * (rand() - 0.5) } }' >points.txt

# The page: A4 landscape, 297 x 210 mm; at 100 dpi that is 1169 x 827 pixels.
cat >grace.bat <<'EOF'
PAGE SIZE 1169, 827
EOF
cat >png.gp <<'EOF'
set terminal pngcairo size 1169,827
set output 'gnuplot.png'
plot 'points.txt' with lines notitle
EOF
cat >svg.gp <<'EOF'
set terminal svg size 1123,794
set output 'gnuplot.svg'
plot 'points.txt' with lines notitle
EOF
cat >pdf.gp <<'EOF'
set terminal pdfcairo size 29.7cm,21cm
set output 'gnuplot.pdf'
plot 'points.txt' with lines notitle
EOF

z="$zepbatch --no-autoscale points.txt"
declare -a names cmds
add() { names+=("$1"); cmds+=("$2"); }
add zep-png "$z --dpi 100 -o zep.png"
add grace-png "gracebat -nosafe -hdevice PNG -batch grace.bat -printfile grace.png points.txt"
add gnuplot-png "gnuplot png.gp"
add zep-svg "$z -o zep.svg"
add gnuplot-svg "gnuplot svg.gp"
add zep-pdf "$z -o zep.pdf"
add gnuplot-pdf "gnuplot pdf.gp"

add floor "$floor"

# Every command once first: one that fails would make the timing meaningless.
for i in "${!cmds[@]}"; do
    if ! bash -c "${cmds[$i]}" >/dev/null 2>"$work/${names[$i]}.err"; then
        echo "peers.sh: ${names[$i]} failed: ${cmds[$i]}" >&2
        cat "$work/${names[$i]}.err" >&2
        exit 1
    fi
done

args=()
for i in "${!cmds[@]}"; do args+=(--cmd "${names[$i]}" "${cmds[$i]}"); done
status=0
"$python" "$here/rounds.py" --rounds "$rounds" --warmup "$warmup" --json times.json "${args[@]}" \
    --ratio zep-png grace-png "at most 0.5x" --ratio zep-png gnuplot-png - \
    --ratio zep-svg gnuplot-svg "at most 0.6x" --ratio zep-pdf gnuplot-pdf "at most 0.4x" || status=$?
[ "$status" = 1 ] && exit 1

# Peak memory against the floor: at most 4 MiB above it.
peak() { "$python" -c "import json,sys; print(json.load(open('times.json'))['peaks_kib'][sys.argv[1]])" "$1"; }
base=$(peak floor)
echo "Peak memory above the floor of a bare QGuiApplication with the page image ($(echo "$base / 1024" | bc -l | xargs printf '%.1f') MiB):"
for n in zep-png zep-svg zep-pdf; do
    over=$(echo "($(peak $n) - $base) / 1024" | bc -l)
    verdict=met
    if [ "$(echo "$over > 4" | bc -l)" = 1 ]; then verdict=MISSED; status=3; fi
    printf '  %-12s %+6.1f MiB  (target at most +4 MiB) %s\n' "$n" "$over" "$verdict"
done
exit "$status"
