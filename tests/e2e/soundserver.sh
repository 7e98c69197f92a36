#!/usr/bin/env bash
# Shared by the tests that need a real sound server: a private server whose
# only output is a null sink named "splash", in the folder $workdir. Reachable
# only through a socket in that folder: no configuration, state or cookie of
# the user's is read or written, and a client that cannot reach it never
# starts another server. Sets PULSE_SERVER and PULSE_CLIENTCONFIG for the
# clients started afterwards, and server_pid. A server left behind by a test
# that was killed ends by itself half a minute after its last client.

server_pid=""

start_sound_server() {
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null && command -v parec >/dev/null \
        || { echo "pulseaudio, pactl and parec are needed (scripts/deps.sh installs them)" >&2
             return 1; }
    mkdir -p "$workdir/pulse" "$workdir/home"
    chmod 700 "$workdir/pulse"
    printf 'autospawn = no\n' > "$workdir/client.conf"
    export PULSE_CLIENTCONFIG="$workdir/client.conf"
    export PULSE_SERVER="unix:$workdir/pulse/native"
    HOME="$workdir/home" XDG_RUNTIME_DIR="$workdir/pulse" PULSE_RUNTIME_PATH="$workdir/pulse" \
    PULSE_STATE_PATH="$workdir/pulse" \
        pulseaudio --daemonize=no --system=no --use-pid-file=no -n --exit-idle-time=30 \
        --realtime=no --high-priority=no --log-target=file:"$workdir/pulse.log" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$workdir/pulse/native" \
        --load="module-null-sink sink_name=splash rate=44100 channels=2 norewinds=1" \
        >/dev/null 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
        pactl set-default-sink splash >/dev/null 2>&1 && return 0
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "the sound server did not start:" >&2
    cat "$workdir/pulse.log" >&2 || true
    return 1
}

stop_sound_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=""
    fi
}
