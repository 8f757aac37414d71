#!/usr/bin/env bash
# Many figures in one go: FILES graph files of 1000 points each (default 1000) drawn to PNG pages
# (A4 landscape, 100 dpi). zepbatch --each, on every core and on one worker, against a shell loop and
# an `xargs -P$(nproc)` loop of gracebat, of gnuplot (pngcairo) and of zepbatch itself one process per
# file, and a single matplotlib process looping over the files (what a Python user writes). Timed as
# whole commands by bench/rounds.py; prints the times, the ratios against their targets, and the peak
# memory of the one-worker run at FILES files against the same run at 10 files.
#
#   bench/many.sh [ZEPBATCH]       (default build/bin/zepbatch; `make bench-many` builds it first)
#
# Environment: FILES (default 1000), ROUNDS (default 1), PYTHON (default /usr/bin/python3), OUT (a
# directory for the files and outputs; default a temporary one, removed at the end).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
zepbatch=${1:-build/bin/zepbatch}
files=${FILES:-1000}
rounds=${ROUNDS:-1}
python=${PYTHON:-/usr/bin/python3}
cores=$(nproc)

for tool in gracebat gnuplot xargs "$python"; do
    if ! command -v "$tool" >/dev/null; then
        echo "many.sh: $tool is missing; install it with: apt-get install grace gnuplot-nox python3-matplotlib" >&2
        exit 2
    fi
done
if ! "$python" -c 'import matplotlib' 2>/dev/null; then
    echo "many.sh: matplotlib is missing for $python; install it with: apt-get install python3-matplotlib" >&2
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
rm -rf data graphs out
mkdir -p data graphs out

# The data: a damped oscillation of a different frequency in each file, 1000 points; and the same as
# graph files, made by zepbatch itself.
awk -v n="$files" 'BEGIN { srand(7); for (f = 1; f <= n; f++) { name = sprintf("data/g%04d.txt", f);
     for (i = 0; i < 1000; i++) { x = i * 0.01;
         printf "%.4f %.5f\n", x, exp(-x / 6) * sin(x * (1 + f / 100)) + 0.05 * (rand() - 0.5) > name }
     close(name) } }'
"$zepbatch" --yes --each data/*.txt -o 'graphs/%n.zep' 2>/dev/null
ten=(graphs/*.zep); printf '%s\n' "${ten[@]:0:10}" >ten.txt

cat >grace.bat <<'EOF'
PAGE SIZE 1169, 827
EOF
# One file through each program, named after the file: what the loops and xargs run.
cat >zep1.sh <<EOF
#!/bin/sh
exec "$zepbatch" --yes --dpi 100 "\$1" -o "out/\$2/\$(basename "\$1" .zep).png" 2>/dev/null
EOF
cat >grace1.sh <<'EOF'
#!/bin/sh
exec gracebat -nosafe -hdevice PNG -batch grace.bat -printfile "out/$2/$(basename "$1" .txt).png" "$1"
EOF
cat >gnuplot1.sh <<'EOF'
#!/bin/sh
exec gnuplot -e "set terminal pngcairo size 1169,827; set output 'out/$2/$(basename "$1" .txt).png'; plot '$1' with lines notitle"
EOF
cat >mpl.py <<'EOF'
import glob, os, sys
import numpy as np
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
for path in sorted(glob.glob("data/*.txt")):
    x, y = np.loadtxt(path, unpack=True)
    fig, ax = plt.subplots(figsize=(11.69, 8.27), dpi=100)
    ax.plot(x, y)
    fig.savefig("out/mpl/" + os.path.basename(path)[:-4] + ".png")
    plt.close(fig)
EOF
chmod +x zep1.sh grace1.sh gnuplot1.sh
for d in each each1 each10 zep-loop zep-xargs grace-loop grace-xargs gnuplot-loop gnuplot-xargs mpl; do mkdir -p out/$d; done

loop() { echo "for f in $1; do ./$2 \$f $3; done"; }
xarg() { echo "ls $1 | xargs -P $cores -I{} ./$2 {} $3"; }
"$python" "$here/rounds.py" --rounds "$rounds" --warmup 0 \
    --cmd each "$zepbatch --yes --dpi 100 --each graphs/*.zep -o out/each/%n.png" \
    --cmd each1 "$zepbatch --yes --dpi 100 --each -j 1 graphs/*.zep -o out/each1/%n.png" \
    --cmd each1-10 "$zepbatch --yes --dpi 100 --each -j 1 \$(cat ten.txt) -o out/each10/%n.png" \
    --cmd zep-loop "$(loop 'graphs/*.zep' zep1.sh zep-loop)" \
    --cmd zep-xargs "$(xarg 'graphs/*.zep' zep1.sh zep-xargs)" \
    --cmd grace-loop "$(loop 'data/*.txt' grace1.sh grace-loop)" \
    --cmd grace-xargs "$(xarg 'data/*.txt' grace1.sh grace-xargs)" \
    --cmd gnuplot-loop "$(loop 'data/*.txt' gnuplot1.sh gnuplot-loop)" \
    --cmd gnuplot-xargs "$(xarg 'data/*.txt' gnuplot1.sh gnuplot-xargs)" \
    --cmd matplotlib "$python mpl.py" \
    --ratio each grace-xargs "at most 0.2x" --ratio each zep-xargs "at most 0.4x" \
    --ratio each1 grace-loop "at most 0.15x" --ratio each gnuplot-xargs - --ratio each matplotlib - \
    --ratio each1 zep-loop - --json times.json || status=$?
status=${status:-0}
[ "$status" = 1 ] && exit 1

# Memory flat over the run: the one-worker run's peak at $files files against its peak at 10.
read -r big small < <("$python" -c "import json; p = json.load(open('times.json'))['peaks_kib']; print(p['each1'], p['each1-10'])")
ratio=$(echo "$big / $small" | bc -l)
verdict=met
if [ "$(echo "$ratio > 1.2" | bc -l)" = 1 ]; then verdict=MISSED; status=3; fi
printf 'Peak memory of one worker: %.1f MiB at %d files, %.1f MiB at 10: %.2fx (target at most 1.2x) %s\n' \
    "$(echo "$big / 1024" | bc -l)" "$files" "$(echo "$small / 1024" | bc -l)" "$ratio" "$verdict"
count=$(ls out/each | wc -l)
[ "$count" = "$files" ] || { echo "many.sh: --each wrote $count of $files pages" >&2; exit 1; }
exit "$status"
