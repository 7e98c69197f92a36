#!/usr/bin/env bash
# Runs a command with a private sound server (see soundserver.sh) as its
# default output.
set -euo pipefail
source "$(dirname "$0")/soundserver.sh"

workdir=$(mktemp -d)
trap 'stop_sound_server; rm -rf "$workdir"' EXIT

start_sound_server
"$@"
