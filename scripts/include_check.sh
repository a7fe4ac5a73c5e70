#!/usr/bin/env bash
# Include check over every header of src/ and every include of src/, tests/
# and bench/ (or of the tree given as argument):
# - platform includes only platform; common only common and platform; a room
#   of common (src/common/<room>/) only itself and the rooms its library links
#   in src/common/CMakeLists.txt (common_<room>), and it links only rooms it
#   includes;
# - a room of platform (src/platform/<room>/) includes only itself; a room of
#   common includes a header of platform only from what its library links:
#   platform, or that header's room alone (platform_<room>);
# - a header of a module is a record header (it declares a record type with
#   DECLARE_RECORD), a form header (it declares a form class Tfrm... and/or its
#   global frm...) or private to its module; a record type is declared only in
#   a record header;
# - a module includes another module's header only for what that header is
#   for: a form header where the form class or global appears in the including
#   file, a record header where its record type or one of its helpers does;
# - modules reach the shell only through the start-up hooks of Moduli.h in common;
# - a header whose comment says "Private to the list engine" is included by
#   files of common, tests and benchmarks only; one that says "Included by
#   source files only" by any source file; either kind is included by a header
#   only when that header is of either kind itself, so that it never reaches
#   the sources of a public header;
# - in tests/ and bench/, a form header is not included only for its record;
# - no header includes itself.
# Every spelling of an include counts: quotes or angle brackets, blanks around
# the '#', a path relative to the including file ("../shell/Logo.h"). A name
# counts as used only in code, not in a comment or in a string.
set -euo pipefail
percorsi=$(cd "$(dirname "$0")" && pwd)/percorsi.awk
cd "${1:-$(dirname "$0")/..}"

# Files that still declare a record beside their form or reach the shell: the
# invoice form, until it has its own record header.
pending=''

headers=$(find src -mindepth 2 -name '*.h' | sort)
sources=$(for d in src tests bench; do [ ! -d $d ] || find $d -name '*.h' -o -name '*.cpp'; done | sort)
# shellcheck disable=SC2086
awk -v pending="$pending" -v apice="'" "$(cat "$percorsi")"'
function modulo(path, parts) { split(path, parts, "/"); return parts[2] }
# The last identifier of a text.
function ultimo(s) {
    gsub(/[^A-Za-z0-9_]+/, " ", s); sub(/ +$/, "", s); sub(/.* /, "", s); return s
}
function errore(file, text) { print "include check: " file ": " text > "/dev/stderr"; bad = 1 }
# The header of src/ that an include line of file names, as the compiler finds
# it (a quoted path first beside the file, then under src/), or "".
function inclusione(line, file,    path, vicino) {
    path = line; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", path)
    if (path ~ /^"/) {
        sub(/^"/, "", path); sub(/".*/, "", path)
        vicino = file; sub(/[^\/]*$/, "", vicino); vicino = normale(vicino path)
        if (vicino ~ /^src\// && (substr(vicino, 5) in esiste)) return substr(vicino, 5)
    } else {
        sub(/^</, "", path); sub(/>.*/, "", path)
    }
    path = normale(path)
    return (path in esiste) ? path : ""
}
# The code of a line: comments and the text of string and character literals
# left out. A block comment or raw string still open at its end goes on in
# stato (and fine, the end of the raw string) to the next line of the file.
function codice(s,    out, i, c, d) {
    out = ""
    while (s != "") {
        if (stato == "commento") {
            i = index(s, "*/"); if (!i) return out
            s = substr(s, i + 2); stato = ""; out = out " "; continue
        }
        if (stato == "grezzo") {
            i = index(s, fine); if (!i) return out
            s = substr(s, i + length(fine)); stato = ""; out = out " "; continue
        }
        # a digit separator is no character literal
        while (match(s, separatore)) s = substr(s, 1, RSTART) substr(s, RSTART + 2)
        if (!match(s, inizio)) return out s
        out = out substr(s, 1, RSTART - 1); d = substr(s, RSTART, RLENGTH); s = substr(s, RSTART + RLENGTH)
        if (d == "//") return out
        if (d == "/*") { stato = "commento"; continue }
        if (d ~ /^R/) { fine = ")" substr(d, 3, length(d) - 3) "\""; stato = "grezzo"; continue }
        # a string or character literal, up to its closing quote
        while (s != "") {
            c = substr(s, 1, 1)
            if (c == "\\") { s = substr(s, 3); continue }
            s = substr(s, 2)
            if (c == d) break
        }
        out = out " "
    }
    return out
}
BEGIN {
    n = split(pending, p, " "); for (i = 1; i <= n; i++) attesa[p[i]] = 1
    # what may open a comment or a literal, and a digit separator
    inizio = "//|/[*]|R\"[^ ()\"]*[(]|\"|" apice
    separatore = "[0-9]" apice "[0-9]"
    # The rooms of common and the rooms each one links.
    while ((getline riga < "src/common/CMakeLists.txt") > 0)
        if (riga ~ /^target_link_libraries\(common_[A-Za-z0-9_]+ /) {
            n = split(riga, w, /[( )]+/); s = w[2]; sub(/^common_/, "", s); stanza[s] = 1; usi[s] = ""
            for (i = 3; i <= n; i++)
                if (w[i] ~ /^common_/) { u = w[i]; sub(/^common_/, "", u); usaStanza[s, u] = 1; usi[s] = usi[s] " " u }
                else if (w[i] ~ /^platform(_|$)/) { piattaforma[s, w[i]] = 1; lega[s] = lega[s] " " w[i] }
        }
}

# First pass, over the headers of src/: what each one declares.
fase == "headers" {
    h = substr(FILENAME, 5); esiste[h] = 1
    if ($0 ~ /^\/\/ Private to the list engine/) privata[h] = 1
    if ($0 ~ /^\/\/ Included by source files only/) soloSorgenti[h] = 1
    m = modulo(FILENAME)
    if (m == "common" || m == "platform") next
    moduli[h] = 1
    if ($0 ~ /^DECLARE_RECORD\(/) {
        s = $0; sub(/^DECLARE_RECORD\( */, "", s); sub(/[ ,].*/, "", s)
        record[h] = record[h] " " s; nome[s] = 1
    } else if ($0 ~ /^class Tfrm[A-Za-z0-9_]+ *([:{]|$)/ || $0 ~ /^extern [A-Za-z0-9_:]+ *\*frm[A-Za-z0-9_]+;/) {
        s = $0; sub(/^class /, "", s); sub(/^extern [A-Za-z0-9_:]+ *\*/, "", s); sub(/[^A-Za-z0-9_].*/, "", s)
        form[h] = form[h] " " s; nome[s] = 1
    } else if ($0 ~ /^#define [A-Za-z0-9_]+/) {
        s = $0; sub(/^#define /, "", s); sub(/[^A-Za-z0-9_].*/, "", s)
        aiuti[h] = aiuti[h] " " s; nome[s] = 1
    } else if ($0 ~ /^[A-Za-z]/ && $0 !~ /^(template|namespace|public|private|protected)([^A-Za-z0-9_]|$)/) {
        s = $0; sub(/[(=;{].*/, "", s); s = ultimo(s)
        if (length(s) > 2) { aiuti[h] = aiuti[h] " " s; nome[s] = 1 }
    }
    next
}

# Second pass, over every source: its includes of src/ headers and the names it uses.
fase == "sources" {
    if (FNR == 1) stato = ""
    if (stato == "" && $0 ~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) {
        inc = inclusione($0, FILENAME)
        if (inc != "" && "src/" inc == FILENAME)
            errore(FILENAME, "includes itself")
        else if (inc != "") {
            ninc[FILENAME]++; incluso[FILENAME, ninc[FILENAME]] = inc; diretto[FILENAME, inc] = 1; file[FILENAME] = 1
        }
        next
    }
    if ($0 ~ /^DECLARE_RECORD\(/ && !(substr(FILENAME, 5) in moduli) && FILENAME ~ /^src\//)
        errore(FILENAME, "declares a record type outside the record header of a module")
    s = codice($0); gsub(/[^A-Za-z0-9_]+/, " ", s)
    n = split(s, t, " ")
    for (i = 1; i <= n; i++) if (t[i] in nome) usa[FILENAME, t[i]] = 1
}

# Whether file uses one of the names in the list.
function usaUno(file, lista,    n, i, a) {
    n = split(lista, a, " ")
    for (i = 1; i <= n; i++) if ((file, a[i]) in usa) return 1
    return 0
}
function usaForm(file, h) { return usaUno(file, form[h]) }
function usaRecord(file, h) { return (h in record) && usaUno(file, record[h] " " aiuti[h]) }
# The record headers of module m (none beside a form) that file uses and does not include.
function recordMancanti(file, m,    h, out) {
    out = ""
    for (h in record)
        if (!(h in form) && modulo("src/" h) == m && usaRecord(file, h) && !((file, h) in diretto))
            out = out (out == "" ? "" : ", ") h
    return out
}

END {
    for (h in esiste) tutti++
    for (h in moduli) {
        nh++
        if ((h in record) && (h in form) && !(("src/" h) in attesa))
            errore("src/" h, "declares the record type" record[h] " beside a form: move it into a record header")
        if (h in record) nr++; else if (h in form) nf++
    }
    for (f in file) {
        split(f, parti, "/"); radice = parti[1]; da = parti[2]
        for (k = 1; k <= ninc[f]; k++) {
            inc = incluso[f, k]; verso = inc; sub(/\/.*/, "", verso)
            if ((inc in privata) || (inc in soloSorgenti)) {
                if (f ~ /\.h$/ && !(radice == "src" && ((substr(f, 5) in privata) || (substr(f, 5) in soloSorgenti))))
                    errore(f, "includes " inc ": it is read by source files only, and a header passes it on to every file that includes it")
                else if ((inc in privata) && radice == "src" && da != "common")
                    errore(f, "includes " inc ": it is private to the list engine")
            }
            if (radice == "src" && da == "common" && verso == "common" && (parti[3] in stanza)) {
                dove = inc; sub(/^common\//, "", dove); sub(/\/.*/, "", dove)
                if (dove != parti[3] && !((parti[3], dove) in usaStanza))
                    errore(f, "includes " inc ": the room common/" parti[3] " uses only" (usi[parti[3]] == "" ? " platform" : usi[parti[3]]))
                usata[parti[3], dove] = 1
            }
            if (radice == "src" && verso == "platform") {
                # the room of platform the header is in; "" for none
                dove = inc; sub(/^platform\/?/, "", dove); if (dove !~ /\//) dove = ""; sub(/\/.*/, "", dove)
                if (da == "platform" && parti[4] != "" && dove != parti[3])
                    errore(f, "includes " inc ": the room platform/" parti[3] " uses Qt alone")
                else if (da == "common" && (parti[3] in stanza) && !((parti[3], "platform") in piattaforma) &&
                         !(dove != "" && ((parti[3], "platform_" dove) in piattaforma)))
                    errore(f, "includes " inc ": the room common/" parti[3] " links" \
                              (lega[parti[3]] == "" ? " no library of platform" : lega[parti[3]] " alone"))
            }
            if (radice != "src" || da == verso) {
                # Tests, benchmarks and the files of the same module: no form header
                # of which nothing but the record is used.
                nc++
                if (!(inc in form) || usaUno(f, form[inc] " " aiuti[inc])) continue
                r = recordMancanti(f, verso)
                if (r != "") errore(f, "includes " inc " only for its record: include " r)
                continue
            }
            nc++
            if (f == "src/main.cpp") continue
            if (da == "platform") why = "platform uses Qt alone"
            else if (da == "common") why = (verso == "platform") ? "" : "common uses only platform"
            else if (verso == "common" || verso == "platform") why = ""
            else if (verso == "shell" && !(f in attesa)) why = "a module reaches the shell only through the start-up hooks of Moduli.h in common"
            else if (verso == "shell") why = ""
            else if ((inc in form) && usaForm(f, inc)) why = ""
            else if (usaRecord(f, inc)) why = ""
            else if (inc in form) {
                r = recordMancanti(f, verso)
                why = (r != "") ? "it uses only the record: include " r : "it uses neither the form class nor its global"
            } else if (inc in record) why = "it uses neither the record type nor its helpers"
            else why = "it is private to its module (neither a form nor a record header): move what is needed into common/"
            if (why != "") errore(f, "includes " inc ": " why)
        }
    }
    # A room declares only the rooms its files include.
    for (k in usaStanza)
        if (!(k in usata)) {
            split(k, su, SUBSEP)
            errore("src/common/CMakeLists.txt", "common_" su[1] " links common_" su[2] ", which no file of the room includes")
        }
    printf "include check: %d headers (%d of modules: %d record, %d form, %d private), %d includes checked\n", tutti, nh, nr, nf, nh - nr - nf, nc
    exit bad
}' fase=headers $headers fase=sources $sources
