#!/usr/bin/env bash
# Sets up and builds Quillora, then starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
exec "$root/build/bin/quillora" "$@"
