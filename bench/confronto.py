#!/usr/bin/env python3
"""Runs the searches and the customer export of two builds of the benchmarks
in turn and prints them side by side: the growth of the customer search over
10,000, 100,000 and 300,000 customers, the first booking and deadline searches
and the export of 100,000 customers, each as the first use of a new process
(after a session's start) and warm, with huge pages allowed and refused.

    bench/confronto.py PRIMA/build/bench DOPO/build/bench [--giri 3] [--casi REGEX]

--casi keeps the cases whose label the expression finds (e.g. "export").

Each round runs every benchmark with the first build, then the second (the
order swapped every round, so a load that drifts hits both alike), and prints
its own tables as it ends, so that a run cut short keeps the rounds it
finished; after the last, the tables of all the rounds follow. A figure
is the median of the rounds' medians; the ratio is dopo / prima, the median
of each round's ratio, with the lowest and highest of them beside it. Beside them, the cost of faulting 48 MB of fresh
memory in 4 KB and in 2 MB pages, measured in the processes of the searches.

Huge pages are refused with PR_SET_THP_DISABLE. A build whose first uses
report both page modes (counters ending in _4K) refuses them in the new
process of each first use itself; for any other build, and for the warm
figures, the whole benchmark process is started with them refused. A
benchmark a build lacks is skipped, and the script says so; one an older
build names otherwise (or times only by its own clock) is taken as it is.
Each build times the user's steps as its own bench folder does: to compare
the same steps, build the older sources with this folder's benchmarks.
"""
import argparse
import ctypes
import json
import os
import re
import statistics
import subprocess
import sys

# (binary, benchmark, records, label, names of the same benchmark in older builds)
CASI = [
    ("bench_ricerca", "BM_CercaClienti{}/10000/0", 10000, "clienti 10.000", ()),
    ("bench_ricerca", "BM_CercaClienti{}/100000/0", 100000, "clienti 100.000", ("BM_CercaClienti{}/0",)),
    ("bench_ricerca", "BM_CercaClienti{}/300000/0", 300000, "clienti 300.000", ()),
    ("bench_ricerca", "BM_CercaClienti{}/100000/1", 100000, "clienti 100.000 \"ross\"", ("BM_CercaClienti{}/1",)),
    ("bench_elenchi", "BM_Cerca{}/2/0", 50000, "prenotazioni 50.000", ()),
    ("bench_elenchi", "BM_Cerca{}/3/0", 20000, "scadenze 20.000", ()),
    ("bench_export", "BM_ApriEdEsportaClienti{}/100000", 100000, "export 100.000", ()),
]
# (suffix of the name, use, counters: wall, cpu, faults, peak)
USI = [("PrimaVolta", "prima", ("uso_ms", "uso_cpu_ms", "fault", "picco_MB")),
       ("", "calda", ("ms", "cpu_ms", "fault", None))]
# The page modes: huge pages allowed, refused.
MODI = ("2M", "4K")
PR_SET_THP_DISABLE = 41


def senza_pagine_grandi():
    """Run in the child before exec: huge pages refused for it and its children."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_THP_DISABLE)")


def ambiente():
    # Each benchmark process picks where it draws (its own Xvfb unless told otherwise).
    return dict(os.environ)


def presenti(cartella, binario):
    """The names of the benchmarks of one binary; empty when the build lacks it."""
    percorso = os.path.join(cartella, binario)
    if not os.access(percorso, os.X_OK):
        return set()
    uscita = subprocess.run([percorso, "--benchmark_list_tests=true"], capture_output=True, text=True,
                            env=ambiente())
    return {riga.split("/manual_time")[0].split("/iterations")[0] for riga in uscita.stdout.split()}


def esegui(cartella, binario, nomi, senza_grandi):
    """The benchmarks named of one binary: name -> counters."""
    filtro = "^(" + "|".join(nomi) + ")(/|$)"
    uscita = subprocess.run(
        [os.path.join(cartella, binario), "--benchmark_filter=" + filtro, "--benchmark_format=json"],
        check=True, capture_output=True, text=True, env=ambiente(),
        preexec_fn=senza_pagine_grandi if senza_grandi else None)
    dati = json.loads(uscita.stdout)
    per_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for b in dati["benchmarks"]:
        # Older builds report a warm use by the benchmark's own time alone.
        if "ms" not in b and "real_time" in b:
            b["ms"] = b["real_time"] * per_ms.get(b.get("time_unit", "ns"), 1e-6)
    return {b["name"].split("/manual_time")[0].split("/iterations")[0]: b for b in dati["benchmarks"]}


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("prima")
    p.add_argument("dopo")
    p.add_argument("--giri", type=int, default=3)
    p.add_argument("--casi", default="", help="only the cases whose label this expression finds")
    a = p.parse_args()
    cartelle = {"prima": a.prima, "dopo": a.dopo}

    # The cases both builds have, each under the first of its names a build
    # knows; the others skipped, said once.
    nomi_di = {b: {} for b in cartelle}
    for binario in sorted({c[0] for c in CASI}):
        for build, cartella in cartelle.items():
            nomi_di[build][binario] = presenti(cartella, binario)
    casi = []
    # (label, build) -> the name pattern that build knows the case by
    nome_in = {}
    for c in CASI:
        if a.casi and not re.search(a.casi, c[3]):
            continue
        mancano = []
        for build in cartelle:
            noti = [n for n in (c[1],) + c[4]
                    if all(n.format(s) in nomi_di[build][c[0]] for s, _, _ in USI)]
            if noti:
                nome_in[(c[3], build)] = noti[0]
            else:
                mancano.append(build)
        if mancano:
            for build in mancano:
                print(f"salto {c[3]}: {build} ({cartelle[build]}) non ha {c[0]} "
                      + " né ".join(c[1].format(s) for s, _, _ in USI), file=sys.stderr)
        else:
            casi.append(c)

    # (case, use, mode, build) -> list of counter dicts, one per round
    misure = {}
    # The builds whose first uses report both page modes.
    misure_doppie = set()
    for giro in range(a.giri):
        # This round's figures alone, printed as it ends.
        del_giro = {}
        ordine = ["prima", "dopo"]
        if giro % 2:
            ordine.reverse()
        for binario in sorted({c[0] for c in casi}):
            del_binario = [c for c in casi if c[0] == binario]
            for suffisso, uso, _ in USI:
                for build in ordine:
                    nomi = [nome_in[(c[3], build)].format(suffisso) for c in del_binario]
                    for modo in MODI:
                        print(f"giro {giro + 1}: {build} {binario} {uso} {modo}", file=sys.stderr, flush=True)
                        if uso == "prima" and modo == "4K" and build in misure_doppie:
                            continue
                        trovati = esegui(cartelle[build], binario, nomi, modo == "4K")
                        for c, nome in zip(del_binario, nomi):
                            b = trovati.get(nome)
                            if b is None:
                                continue
                            registra((c[3], uso, modo, build), b, misure, del_giro)
                            # A first use that reports both modes itself.
                            if uso == "prima" and modo == "2M" and "uso_ms_4K" in b:
                                misure_doppie.add(build)
                                registra((c[3], uso, "4K", build),
                                         {k[:-3]: v for k, v in b.items() if k.endswith("_4K")}, misure, del_giro)
        print(f"\n## giro {giro + 1} di {a.giri}", flush=True)
        stampa(del_giro, casi)
    # With one round, its table is the whole run's.
    if a.giri > 1:
        print(f"\n## mediane dei {a.giri} giri", flush=True)
        stampa(misure, casi)


def registra(chiave, contatori, *raccolte):
    """One benchmark's counters of one round, added to each collection given."""
    for raccolta in raccolte:
        raccolta.setdefault(chiave, []).append(contatori)


def stampa(misure, casi):
    """The tables of the figures given, one per page mode: (case, use, mode, build) -> counters per round."""

    def mediana(valori):
        valori = [v for v in valori if v is not None]
        return statistics.median(valori) if valori else None

    def cifra(caso, uso, modo, build, chiave, per=1.0):
        return mediana([m.get(chiave) / per if m.get(chiave) is not None else None
                        for m in misure.get((caso, uso, modo, build), [])])

    def rapporti(caso, uso, modo, chiave):
        p, d = misure.get((caso, uso, modo, "prima"), []), misure.get((caso, uso, modo, "dopo"), [])
        return [y[chiave] / x[chiave] for x, y in zip(p, d) if x.get(chiave) and y.get(chiave) is not None]

    def rapporto(caso, uso, modo, chiave):
        """The median ratio of the rounds, and beside it their lowest and highest."""
        r = rapporti(caso, uso, modo, chiave)
        if not r:
            return "-"
        return f"{statistics.median(r):.2f}" + (f" ({min(r):.2f}-{max(r):.2f})" if len(r) > 1 else "")

    def f(v, cifre=1):
        return "-" if v is None else f"{v:.{cifre}f}"

    for modo in MODI:
        print(f"\npagine grandi {'ammesse' if modo == '2M' else 'rifiutate'} ({modo})\n")
        print(f"| caso | uso | ms prima | ms dopo | dopo/prima | cpu ms prima | cpu ms dopo "
              f"| fault/1000 rec. prima | fault/1000 rec. dopo | picco MB prima | picco MB dopo "
              f"| prima/calda dopo (prima) | 48 MB in 4 KB ms | 48 MB in 2 MB ms |")
        print("|" + "---|" * 14)
        for _, _, record, caso, _ in casi:
            for _, uso, (muro, cpu, fault, picco) in USI:
                righe = [cifra(caso, uso, modo, b, muro) for b in ("prima", "dopo")]
                cpus = [cifra(caso, uso, modo, b, cpu) for b in ("prima", "dopo")]
                faults = [cifra(caso, uso, modo, b, fault, record / 1000) for b in ("prima", "dopo")]
                picchi = [cifra(caso, uso, modo, b, picco) if picco else None for b in ("prima", "dopo")]
                su_calda = ""
                if uso == "prima":
                    calde = [cifra(caso, "calda", modo, b, "ms") for b in ("prima", "dopo")]
                    su = [r / c if r and c else None for r, c in zip(righe, calde)]
                    su_calda = f"{f(su[1], 2)}x ({f(su[0], 2)}x)"
                print(f"| {caso} | {uso} | {f(righe[0])} | {f(righe[1])} | {rapporto(caso, uso, modo, muro)} "
                      f"| {f(cpus[0])} | {f(cpus[1])} | {f(faults[0])} | {f(faults[1])} "
                      f"| {f(picchi[0])} | {f(picchi[1])} | {su_calda} "
                      f"| {f(cifra(caso, uso, modo, 'dopo', 'pagine4K_48MB_ms'))} "
                      f"| {f(cifra(caso, uso, modo, 'dopo', 'pagine2M_48MB_ms'))} |", flush=True)


if __name__ == "__main__":
    main()
