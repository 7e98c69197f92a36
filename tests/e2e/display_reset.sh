#!/usr/bin/env bash
# The program is not dropped by a reset of the test display: it connects while
# the display's last other client leaves, with the server held still so that
# both reach it together (as on a busy machine).
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

holder_pid=""
trap 'if [ -n "$holder_pid" ]; then kill "$holder_pid" 2>/dev/null; fi; cleanup' EXIT

start_display
xev >/dev/null 2>&1 &
holder_pid=$!
wait_window "Event Tester" >/dev/null

kill -STOP "$xvfb_pid"
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null || true
holder_pid=""
start_program '[SplashScreen]\r\nAnimations=1\r\n'
# Until it has asked for its connection (a socket of its own).
for _ in $(seq 1 100); do
    ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -q socket: && break
    sleep 0.05
done
sleep 1
kill -CONT "$xvfb_pid"

main=$(wait_window Panelcrew)
quit_program "$main"
echo "display reset: ok"
