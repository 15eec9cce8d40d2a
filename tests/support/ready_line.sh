# shellcheck shell=bash
# Sourced by the test scripts that start a server which writes a line (a display number, a bus
# address) to a file once it accepts clients.
#
# ready_line FILE PID WHAT LOG: waits for the whole line while the server PID runs, and prints it.
# Fails, showing LOG, if the server ends first, or if no line has come after a minute.
ready_line() {
    local file=$1 pid=$2 what=$3 log=$4 _
    for _ in $(seq 600); do
        if [ "$(wc -l <"$file")" -ge 1 ]; then
            head -n 1 "$file"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; echo "FAIL: $what ended" >&2; return 1; }
        sleep 0.1
    done
    echo "FAIL: $what wrote nothing" >&2
    return 1
}
