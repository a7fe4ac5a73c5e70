#!/usr/bin/env bash
# Module check over the compiler's own dependency records: every header of a
# module folder (src/<module>/) that a target's objects read must belong to
# a module the target may use, whether the use is inline, header-only or
# reached through another module's header.
# - a module library may read its own headers and those of the modules it
#   declares (USES of trivanta_module), not those they declare in turn;
# - common and platform read no module header;
# - a test or benchmark reads its own module, those it links and what they
#   declare, all the way down.
# build/usi_moduli.txt, written by CMake, lists each target's uses:
#   sorgenti <source folder>
#   modulo <library> <uses...>
#   prova <test or benchmark> <libraries...>
# The records are those of `ninja -t deps` in the build folder, or the file
# given after it.
set -euo pipefail
percorsi=$(cd "$(dirname "$0")" && pwd)/percorsi.awk
build=$(cd "${1:?build folder}" && pwd)
usi="$build/usi_moduli.txt"
[ -f "$usi" ] || { echo "module check: $usi missing: configure again" >&2; exit 1; }
if [ $# -ge 2 ]; then
  deps=$2
else
  deps=$(mktemp)
  trap 'rm -f "$deps"' EXIT
  # -n: read the records only, never compact or truncate them under a running build.
  ninja -C "$build" -n -t deps >"$deps"
fi

awk -v build="$build" "$(cat "$percorsi")"'
function errore(text) { print "module check: " text > "/dev/stderr"; bad = 1 }
# What target t may read: its own module and its uses, and for a test all the
# way down.
function chiudi(t, m,    n, a, i) {
    if ((t, m) in puo) return
    puo[t, m] = 1
    n = split(usa[m], a, " ")
    for (i = 1; i <= n; i++) chiudi(t, a[i])
}
FNR == NR {
    if ($1 == "sorgenti") radice = "/" normale($2) "/src/"
    else if ($1 == "modulo") {
        tipo[$2] = "modulo"; elenco[$2] = ""
        for (i = 3; i <= NF; i++) { usa[$2] = usa[$2] " " $i; elenco[$2] = elenco[$2] (i > 3 ? " " : "") $i; puo[$2, $i] = 1 }
        puo[$2, $2] = 1
        if ($2 != "common" && $2 != "platform") modulo[$2] = 1
    } else if ($1 == "prova") {
        tipo[$2] = "prova"; elenco[$2] = ""
        for (i = 3; i <= NF; i++) { lega[$2] = lega[$2] " " $i; elenco[$2] = elenco[$2] (i > 3 ? " " : "") $i }
    }
    next
}
# An object of a target: CMakeFiles/<target>.dir/...
/^[^ ]/ {
    obiettivo = ""
    if (match($0, /CMakeFiles\/[^\/]+\.dir\//)) {
        t = substr($0, RSTART + 11, RLENGTH - 16)
        if (t in tipo) obiettivo = t
        if (obiettivo != "" && tipo[t] == "prova" && !(t in chiuso)) {
            chiuso[t] = 1; n = split(lega[t], a, " ")
            for (i = 1; i <= n; i++) chiudi(t, a[i])
        }
    }
    next
}
obiettivo != "" {
    p = $1; if (p !~ /^\//) p = build "/" p
    p = "/" normale(p)
    if (substr(p, 1, length(radice)) != radice) next
    h = substr(p, length(radice) + 1); m = h; sub(/\/.*/, "", m)
    if (!(m in modulo) || ((obiettivo, m) in puo)) next
    checked++
    if ((obiettivo, m) in visto) next
    visto[obiettivo, m] = 1
    errore(obiettivo " reads " h ": " m " is not among " (tipo[obiettivo] == "modulo" ? "its declared uses" : "what it links") " (" (elenco[obiettivo] == "" ? "none" : elenco[obiettivo]) ")")
}
END {
    for (t in tipo) nt++
    if (!bad) printf "module check: %d targets, their module headers within their uses\n", nt
    exit bad
}' "$usi" "$deps"
