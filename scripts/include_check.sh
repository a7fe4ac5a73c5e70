#!/usr/bin/env bash
# Include check: platform includes only platform; common includes only common
# and platform; a module under src/<module>/ includes another module's header
# only for its form class or record type.
set -euo pipefail
cd "$(dirname "$0")/../src"
# The module headers that others may include: they declare a form class or a record type.
public=$(grep -lE '^class Tfrm[A-Za-z0-9_]+ |^extern Tfrm|DECLARE_RECORD\(' */*.h | grep -vE '^(common|platform)/' || true)
grep -rHoE '^#include "[a-z]+/[A-Za-z0-9_]+\.h"' --include='*.h' --include='*.cpp' */ |
awk -v public="$public" '
BEGIN { n = split(public, p, "\n"); for (i = 1; i <= n; i++) ok[p[i]] = 1 }
{
    split($0, a, ":"); file = a[1]; inc = substr(a[2], 11, length(a[2]) - 11)
    from = file; sub("/.*", "", from); to = inc; sub("/.*", "", to)
    if (from == to) next
    if (from == "platform") why = "platform uses Qt alone"
    else if (from == "common") why = (to == "platform") ? "" : "common uses only platform"
    else if (to == "common" || to == "platform" || inc in ok) why = ""
    else why = "it holds neither a form class nor a record type: move what is needed into common/"
    if (why != "") { print "include check: src/" file " includes " inc ": " why > "/dev/stderr"; bad = 1 }
}
END { exit bad }'
