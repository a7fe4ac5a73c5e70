#!/usr/bin/env bash
# A module includes another module's header only for its form class or record
# type: the header must declare a form (class Tfrm...) or a record (DECLARE_RECORD).
# Prints every other include of another module and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
fail=0
for file in */*.h */*.cpp; do
  module=${file%%/*}
  case $module in common|platform) continue ;; esac
  while IFS= read -r included; do
    other=${included%%/*}
    case $other in common|platform|"$module") continue ;; esac
    [ -f "$included" ] || continue
    if ! grep -qE '^(class Tfrm|DECLARE_RECORD\()' "$included"; then
      echo "src/$file includes $included, which is neither a form nor a record type"
      fail=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
exit $fail
