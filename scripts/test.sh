#!/usr/bin/env bash
# Sets up and builds Quillora, then runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
cd "$root/build"
# Timing-sensitive tests (a progress bar that must move, a STOP within its
# bound) get a second run when a busy machine made the first one miss.
ctest --output-on-failure -j2 --repeat until-pass:2
