# Runs a command under a virtual X server of its own, beside any other X servers of the machine.
# shellcheck shell=bash
#
# The server picks a display that no other server holds (Xvfb -displayfd, never a fixed number),
# admits only clients with its private cookie, and is known to accept connections before the
# command starts; it ends with the command. Needs Xvfb, xauth and python3.

# run_in_xvfb SCREEN COMMAND...: runs COMMAND with DISPLAY and XAUTHORITY set for a new server
# whose screen 0 is SCREEN (WIDTHxHEIGHTxDEPTH); returns the command's status, or 1 (with a line
# on standard error) when the server did not start. The array PNG_XVFB_OPTIONS, where the caller
# sets it, adds options of the server's own (its key repeat, say).
run_in_xvfb() {
    local screen=$1
    shift
    local dir
    dir=$(mktemp -d "${TMPDIR:-/tmp}/png-xvfb.XXXXXX")
    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # The server takes every cookie of its file, whatever display the entry names; the clients'
    # file names the display once it is known.
    xauth -q -f "$dir/server" add :0 . "$cookie" 2>/dev/null
    mkfifo "$dir/display"
    Xvfb -displayfd 3 -auth "$dir/server" -nolisten tcp -screen 0 "$screen" \
        ${PNG_XVFB_OPTIONS[@]+"${PNG_XVFB_OPTIONS[@]}"} 3>"$dir/display" >"$dir/log" 2>&1 &
    local server=$!
    local display=""
    # The server writes the number once it listens; it writes nothing if it fails to start.
    read -r -t 60 display <"$dir/display" || true
    local status=0
    if [[ ! "$display" =~ ^[0-9]+$ ]] || ! _png_xvfb_accepts "$display"; then
        echo "run_in_xvfb: the virtual X server did not start:" >&2
        cat "$dir/log" >&2
        status=1
    else
        xauth -q -f "$dir/client" add ":$display" . "$cookie" 2>/dev/null
        DISPLAY=":$display" XAUTHORITY="$dir/client" "$@" || status=$?
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$dir"
    return "$status"
}

# _png_xvfb_accepts N: whether the server of display N accepts a connection on its local socket,
# as X clients try them (the abstract socket first, then the file), within 30 seconds.
_png_xvfb_accepts() {
    python3 - "$1" <<'EOF'
import socket, sys, time

display = sys.argv[1]
deadline = time.monotonic() + 30
while True:
    for address in ("\0/tmp/.X11-unix/X" + display, "/tmp/.X11-unix/X" + display):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                probe.connect(address)
            sys.exit(0)
        except OSError:
            pass
    if time.monotonic() > deadline:
        sys.exit(1)
    time.sleep(0.05)
EOF
}
