#!/usr/bin/env bash
# Installs what is missing, builds, installs the first-access password file and
# starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake --build build --target trivanta
# The installer's job: the scrambled first-access password beside the program.
if [ ! -f build/unins000.dll ]; then
  printf '[Accesso]\r\nValore=52DA8FA58CE913ECCB9B3E18A92E\r\n' > build/unins000.dll
fi
exec build/trivanta "$@"
