# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Shared by the scripts that start and stop the test servers: free loopback ports, the folder of
# env files, and failing loudly. Sourced, never run.

# The start time of process $1 (clock ticks since boot, field 22 of its stat line); fails when
# the process does not exist. With the number it tells a process from a later one that reuses
# the number.
process_start() {
    local stat rest fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    rest=${stat##*) }
    read -r -a fields <<<"$rest"
    echo "${fields[19]}"
}

# The ctest process that runs the calling script, as "<pid>-<start time>": the nearest ancestor
# named ctest. The start time tells a later process that reuses the number from this one.
ctest_run_id() {
    local pid=$$ stat rest fields
    while [ "$pid" -gt 1 ]; do
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
        rest=${stat##*) }
        read -r -a fields <<<"$rest"
        case $stat in
        *" (ctest) "*)
            echo "$pid-${fields[19]}"
            return 0
            ;;
        esac
        pid=${fields[1]}
    done
    return 1
}

# The process whose run a server belongs to, as "<pid>-<start time>": $TARVIK_TEST_SERVERS_OWNER
# (a pid; with-test-servers sets its own), else the ctest process of the run, else the process
# that called the start script. When it ends, in whatever way, the server's watchdog stops the
# server.
run_owner() {
    local pid=${TARVIK_TEST_SERVERS_OWNER:-} start
    if [ -z "$pid" ]; then
        ctest_run_id && return 0
        pid=$PPID
    fi
    start=$(process_start "$pid") || die "the owning process $pid does not run"
    echo "$pid-$start"
}

# True while the process named by "<pid>-<start time>" runs.
owner_alive() {
    local start
    start=$(process_start "${1%%-*}") || return 1
    [ "$start" = "${1#*-}" ]
}

# Replaces the calling (sub)shell by a command with no file descriptor open but 0, 1 and 2, so a
# server never holds the pipes, logs or sockets that the test run (or whatever started it)
# handed down. Call it in a subshell of its own: "cmd &", "( ... )" or a pipeline element.
exec_without_inherited_fds() {
    local fd
    for fd in /proc/$BASHPID/fd/*; do
        fd=${fd##*/}
        [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null
    done
    exec "$@"
}

# Starts the watchdog of a server ($1: postgresql, mariadb, firebird, ftp or vsftpd) whose own folder is $2
# and whose env file lies in folder $3: a process of its own session, with no inherited file
# descriptor, that stops the server (stop-$1 on the folder's copy of the env file) once the run's
# owner (run_owner) has ended, and ends by itself once the server's folder is gone.
start_watchdog() {
    local owner
    owner=$(run_owner)
    exec_without_inherited_fds setsid "$here/watchdog" "$owner" "$1" "$2" "$3" </dev/null >/dev/null 2>&1 &
}

# The folder that holds one <server>.env file per running test server (KEY=VALUE lines): the
# argument, else $TARVIK_TEST_SERVERS, else, under ctest, a folder of the running ctest process
# below $TARVIK_TEST_SERVERS_ROOT. Each ctest run thus starts, finds and stops servers of its own,
# also beside another run of the same build folder (or of a copy of it).
servers_dir() {
    local dir=${1:-${TARVIK_TEST_SERVERS:-}}
    if [ -z "$dir" ] && [ -n "${TARVIK_TEST_SERVERS_ROOT:-}" ]; then
        local run
        run=$(ctest_run_id) || die "TARVIK_TEST_SERVERS_ROOT is set, but no ctest process runs this"
        dir=$TARVIK_TEST_SERVERS_ROOT/run-$run
        prune_ended_runs "$TARVIK_TEST_SERVERS_ROOT"
    fi
    if [ -z "$dir" ]; then
        echo "usage: $0 <folder for the server env files> (or set TARVIK_TEST_SERVERS)" >&2
        exit 2
    fi
    mkdir -p "$dir"
    (cd "$dir" && pwd)
}

# Removes the empty env folders that ended ctest runs left below $1 (a run's own stops leave its
# folder, as another server of the run may be about to write there).
prune_ended_runs() {
    local dir id pid start stat rest fields
    for dir in "$1"/run-*; do
        [ -d "$dir" ] || continue
        id=${dir##*/run-}
        pid=${id%%-*}
        start=${id#*-}
        if stat=$(cat "/proc/$pid/stat" 2>/dev/null); then
            rest=${stat##*) }
            read -r -a fields <<<"$rest"
            [ "${fields[19]}" = "$start" ] && continue
        fi
        rmdir "$dir" 2>/dev/null || true
    done
}

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# A loopback TCP port that nothing listens on right now. The server may still lose a race for
# it, so the start scripts retry with a new port when the server cannot bind.
free_port() {
    local port
    for _ in $(seq 1 50); do
        port=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    die "no free loopback port found"
}

# The first of $1 consecutive loopback TCP ports that nothing listens on right now (a passive
# range). Another run may take one of them later; the servers try another port of the range then.
free_port_range() {
    local first port taken
    for _ in $(seq 1 50); do
        first=$((20000 + RANDOM % 40000))
        taken=
        for ((port = first; port < first + $1; port++)); do
            if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
                taken=1
                break
            fi
        done
        if [ -z "$taken" ]; then
            echo "$first"
            return 0
        fi
    done
    die "no free range of $1 loopback ports found"
}

# Waits until command $1 (a string for eval) succeeds, or until process $2 has ended (then fails).
# No time bound: on a loaded machine a server takes what it takes, and ctest's time-out of the
# start test is the limit.
wait_for_server() {
    while ! eval "$1" >/dev/null 2>&1; do
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1 # polling interval
    done
}

# Waits until process $1 (a child of another process) has ended.
wait_ended() {
    while kill -0 "$1" 2>/dev/null; do
        sleep 0.1 # polling interval
    done
}

# Reads KEY=VALUE lines of an env file into variables of the same names.
load_env() {
    [ -f "$1" ] || return 1
    local key value
    while IFS='=' read -r key value; do
        [ -n "$key" ] && printf -v "$key" '%s' "$value"
    done <"$1"
}
