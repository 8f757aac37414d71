#!/usr/bin/env bash
# zepbatch against two public graphing programs that draw the same points in batch: gracebat (Grace)
# and gnuplot. Makes a 16000-point data file, times every command as a whole process with hyperfine
# in one run, and prints each of zepbatch's times as a ratio of its peer's, with the peak memory of
# each command beside it.
#
#   bench/peers.sh [ZEPBATCH]      (default build/bin/zepbatch; `make bench-peers` builds it first)
#
# Environment: RUNS (hyperfine runs per command, default 20), WARMUP (default 3), OUT (a directory
# for the data, the outputs and hyperfine's JSON; default a temporary one, removed at the end).
set -euo pipefail

zepbatch=${1:-build/bin/zepbatch}
runs=${RUNS:-20}
warmup=${WARMUP:-3}

for tool in hyperfine gracebat gnuplot jq /usr/bin/time; do
    if ! command -v "$tool" >/dev/null; then
        echo "peers.sh: $tool is missing; install it with: apt-get install hyperfine grace gnuplot-nox jq time" >&2
        exit 2
    fi
done
if [ ! -x "$zepbatch" ]; then
    echo "peers.sh: no zepbatch at $zepbatch (build it first: cmake --build build --target zepbatch)" >&2
    exit 2
fi
zepbatch=$(cd "$(dirname "$zepbatch")" && pwd)/$(basename "$zepbatch")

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

# Every command once first: one that fails would make the timing meaningless.
for i in "${!cmds[@]}"; do
    if ! bash -c "${cmds[$i]}" >/dev/null 2>"$work/${names[$i]}.err"; then
        echo "peers.sh: ${names[$i]} failed: ${cmds[$i]}" >&2
        cat "$work/${names[$i]}.err" >&2
        exit 1
    fi
done

args=()
for i in "${!cmds[@]}"; do args+=(-n "${names[$i]}" "${cmds[$i]}"); done
hyperfine -N --runs "$runs" --warmup "$warmup" --export-json times.json --style basic "${args[@]}" >hyperfine.txt

median() { jq -r --arg n "$1" '.results[] | select(.command == $n) | .median' times.json; }
peak() { # peak resident memory in KiB, the largest of three runs
    local best=0 kb
    for _ in 1 2 3; do
        /usr/bin/time -o peak.txt -f '%M' bash -c "exec $1" >/dev/null 2>&1
        kb=$(tail -1 peak.txt)
        [ "$kb" -gt "$best" ] && best=$kb
    done
    echo "$best"
}

echo "Medians of $runs runs each, whole processes, in one hyperfine run:"
for i in "${!cmds[@]}"; do
    printf '  %-12s %7.1f ms  peak %6.1f MiB\n' "${names[$i]}" \
        "$(echo "$(median "${names[$i]}") * 1000" | bc -l)" "$(echo "$(peak "${cmds[$i]}") / 1024" | bc -l)"
done
ratio() {
    printf '  %-26s %5.2fx   (target %s)\n' "$1 / $2" "$(echo "$(median "$1") / $(median "$2")" | bc -l)" "$3"
}
echo "Ratios of zepbatch to its peers:"
ratio zep-png grace-png "at most 0.6x"
ratio zep-png gnuplot-png "-"
ratio zep-svg gnuplot-svg "at most 0.8x"
ratio zep-pdf gnuplot-pdf "at most 0.5x"
