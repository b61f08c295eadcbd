#!/usr/bin/env bash
# Kills (SIGKILL) a start that replaces a 14-character pack 1 by a
# 10-character pack 2 at a random moment, then starts again offline and
# sorts what that start shows: the whole of pack 1, the whole of pack 2, or
# anything else (broken). Prints the figures; exits 1 when any run was broken.
#   kill-during-install.sh <igo_pack_install_probe> [runs]
# (Pictures 96 pixels square: within the size of every kind of picture, so neither pack is refused.)
set -euo pipefail
probe=$1
runs=${2:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/igo-kill-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

"$probe" make-pack "$work/server" 1 14 96
"$probe" make-pack "$work/server" 2 10 96
old="characters=14 pictures=42 versions=1 recorded=1"
new="characters=10 pictures=30 versions=2 recorded=2"

now_us() { echo $(( $(date +%s%N) / 1000 )); }

install_one() { # data folder
    rm -rf "$1"
    [[ $("$probe" start "$1" "file://$work/server/urlset-1.txt") == "$old" ]]
}

# How long a whole replacement takes, to spread the kills over it.
install_one "$work/timing"
t0=$(now_us)
"$probe" start "$work/timing" "file://$work/server/urlset-2.txt" > /dev/null
span_us=$(( $(now_us) - t0 ))

whole_old=0 whole_new=0 broken=0 finished=0
for ((run = 1; run <= runs; ++run)); do
    data="$work/data"
    install_one "$data"
    delay_us=$(( RANDOM * 32768 + RANDOM ))
    delay_us=$(( delay_us % (span_us + 1) ))
    "$probe" start "$data" "file://$work/server/urlset-2.txt" > /dev/null &
    pid=$!
    sleep "$(awk -v us="$delay_us" 'BEGIN { printf "%.6f", us / 1e6 }')"
    if kill -KILL "$pid" 2> /dev/null; then :; else finished=$((finished + 1)); fi
    wait "$pid" 2> /dev/null || true
    shown=$("$probe" start "$data" "file://$work/no-list.txt")
    if [[ $shown == "$old" ]]; then
        whole_old=$((whole_old + 1))
    elif [[ $shown == "$new" ]]; then
        whole_new=$((whole_new + 1))
    else
        broken=$((broken + 1))
        echo "run $run, killed after ${delay_us} us: $shown"
    fi
done
echo "replacement takes ${span_us} us; ${runs} runs, ${finished} finished before the kill"
echo "whole pack 1: ${whole_old}, whole pack 2: ${whole_new}, broken: ${broken}"
[[ $broken -eq 0 ]]
