# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Sourced by the benchmarks on X: folders of the game's own, a process's CPU
# time taken two ways (three with perf), and what they start and make, ended
# and removed however the script ends.
#
# - whole_ticks PID: user + system time of the whole process from
#   /proc/PID/stat, in clock ticks; threads that have ended are counted, but a
#   tick is 10 ms (getconf CLK_TCK).
# - threads_ns PID / threads_switches PID: nanoseconds on a CPU and context
#   switches summed over the threads alive now. Exact, but a thread that ends
#   takes its share with it, so a difference is only true while the set of
#   threads stays the same: thread_ids PID is what to compare.

temporary_folders=()
started=()
clean_up() {
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ ${#temporary_folders[@]} -eq 0 ] || rm -rf "${temporary_folders[@]}"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# A folder removed when the script ends; its path in $folder.
new_folder() {
    folder=$(mktemp -d)
    temporary_folders+=("$folder")
}

# Folders of the benchmark's own for the game: a runtime folder unless there
# is one, settings and records; and the game's own words whatever the locale
# (its window is found by its title). With ZOOM, a kept window of ZOOM times
# the scene, in STATE (normal unless told).
own_game_folders() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        new_folder
        export XDG_RUNTIME_DIR=$folder
    fi
    export LANGUAGE= LC_ALL=C.UTF-8
    new_folder
    export XDG_CONFIG_HOME=$folder XDG_DATA_HOME=$folder
    [ $# -gt 0 ] || return 0
    mkdir -p "$XDG_CONFIG_HOME/moko-peririn"
    printf 'width=%d\nheight=%d\nstate=%s\n' $((261 * $1)) $((275 * $1)) "${2:-normal}" \
        >"$XDG_CONFIG_HOME/moko-peririn/moko-peririn.ini"
}

tick_hz=$(getconf CLK_TCK)

whole_ticks() {
    # The command's name may hold spaces and parentheses: count fields after its last ')'.
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    # shellcheck disable=SC2086
    set -- $stat
    # Fields 14 and 15 of the whole line (utime, stime) are the 12th and 13th after the name.
    echo $(( ${12} + ${13} ))
}

thread_ids() { ls "/proc/$1/task" | sort -n | paste -sd ' '; }

threads_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'; }

threads_switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { sum += $2 } END { print sum }'; }

# One line a thread: its name, nanoseconds on a CPU, context switches.
threads_table() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "$(tr ' ' _ <"$task/comm") $(cut -d ' ' -f 1 "$task/schedstat")" \
             "$(awk '/ctxt_switches/ { sum += $2 } END { print sum }' "$task/status")"
    done
}

thread_names() { for task in /proc/"$1"/task/*; do cat "$task/comm"; done | paste -sd ' '; }

# Starts `perf stat` on PID's task clock and context switches (every thread,
# those that start or end meanwhile too) when perf is there and allowed; its
# figures go to $perf_out. perf_done stops it and prints them, or nothing.
perf_pid=
perf_start() {
    perf_out=
    command -v perf >/dev/null || return 0
    new_folder
    perf_out=$folder/perf.csv
    perf stat -x , -e task-clock,context-switches -p "$1" -o "$perf_out" 2>/dev/null &
    perf_pid=$!
    started+=("$perf_pid")
    sleep 0.2  # perf attaches
}
perf_done() {
    [ -n "$perf_pid" ] || return 0
    kill -INT "$perf_pid" 2>/dev/null
    wait "$perf_pid" 2>/dev/null
    perf_pid=
    # CSV lines: value,unit,event,...
    # A counter of threads that never ran in the stretch reads "<not counted>".
    awk -F , '$3 ~ /^task-clock/ { ms = $1 } $3 ~ /^context-switches/ { cs = $1 }
              END { if (ms ~ /not counted/) print "no thread ran (not counted)"
                    else if (ms != "") printf "%.3f ms of CPU and %d context switches", ms, cs }' "$perf_out"
}
