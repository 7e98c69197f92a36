#!/usr/bin/env bash
# The animated splash heard through a real sound server: a private server
# whose only output is a null sink, recorded from that sink's monitor while
# the splash plays. Every gunshot and then the shells must be in the
# recording, whole, in order and at the pace of the gunshot's own length.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/soundserver.sh"

: "${SOUNDONSETS:?path of the soundonsets analyser}"
bin=$(dirname "$PANELCREW")

recorder_pid=""
on_exit() {
    local status=$?
    set +e
    [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null
    stop_sound_server
    (exit "$status")
    cleanup
}
trap on_exit EXIT

start_sound_server
start_display

parec --device=splash.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    >"$workdir/recording.raw" &
recorder_pid=$!
sleep 0.5

cp "$bin/Gunshot5.wav" "$bin/shells.wav" "$workdir/"
start_program '[SplashScreen]\r\nAnimations=0\r\n'

# The main window comes after the shells; the patience is for the sanitizer
# build, which starts several times slower.
main=$(wait_window Panelcrew 1500)
sleep 0.5
kill -INT "$recorder_pid"
wait "$recorder_pid" || true
recorder_pid=""

"$SOUNDONSETS" "$workdir/recording.raw" "$bin/Gunshot5.wav" "$bin/shells.wav" 49
quit_program "$main"
echo "splash sound: ok"
