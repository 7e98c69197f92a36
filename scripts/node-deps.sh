#!/usr/bin/env bash
# Installs the pinned npm packages of package-lock.json into node_modules/, only
# when the lock changed since the last install. No install scripts run, so no
# browser is ever downloaded: the tests use the Debian chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

stamp=node_modules/.installed-package-lock.json
if cmp -s package-lock.json "$stamp" 2>/dev/null; then
  exit 0
fi
echo "Installing the npm packages of package-lock.json"
npm ci --ignore-scripts --no-audit --no-fund
cp package-lock.json "$stamp"
