#!/usr/bin/env python3
"""Runs the searches of two builds of the benchmarks in turn and prints them
side by side: the growth of the customer search over 10,000, 100,000 and
300,000 customers and the first booking and deadline searches, each as the
first use of a new process (after the program's start-up) and warm.

    bench/confronto.py PRIMA/build/bench DOPO/build/bench [--giri 3]

Each round runs every benchmark with the first build, then the second (the
order swapped every round, so a load that drifts hits both alike). A figure
is the median of the rounds' medians; the ratio is dopo / prima, the median
of each round's ratio. Beside them, the cost of faulting 48 MB of fresh
memory in 4 KB and in 2 MB pages, measured in the processes of the searches.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

# (binary, benchmark, records, label)
CASI = [
    ("bench_ricerca", "BM_CercaClienti{}/10000/0", 10000, "clienti 10.000"),
    ("bench_ricerca", "BM_CercaClienti{}/100000/0", 100000, "clienti 100.000"),
    ("bench_ricerca", "BM_CercaClienti{}/300000/0", 300000, "clienti 300.000"),
    ("bench_ricerca", "BM_CercaClienti{}/100000/1", 100000, "clienti 100.000 \"ross\""),
    ("bench_elenchi", "BM_Cerca{}/2/0", 50000, "prenotazioni 50.000"),
    ("bench_elenchi", "BM_Cerca{}/3/0", 20000, "scadenze 20.000"),
]
# (suffix of the name, counters: wall, cpu, faults, peak)
USI = [("PrimaVolta", "prima", ("uso_ms", "uso_cpu_ms", "fault", "picco_MB")),
       ("", "calda", ("ms", "cpu_ms", "fault", None))]


def esegui(cartella, binario, filtro):
    """The benchmarks of one binary matching filtro: name -> counters."""
    uscita = subprocess.run(
        [os.path.join(cartella, binario), "--benchmark_filter=" + filtro, "--benchmark_format=json"],
        check=True, capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    dati = json.loads(uscita.stdout)
    return {b["name"].split("/manual_time")[0].split("/iterations")[0]: b for b in dati["benchmarks"]}


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("prima")
    p.add_argument("dopo")
    p.add_argument("--giri", type=int, default=3)
    a = p.parse_args()

    # (case, use, build) -> list of counter dicts, one per round
    misure = {}
    for giro in range(a.giri):
        ordine = [("prima", a.prima), ("dopo", a.dopo)]
        if giro % 2:
            ordine.reverse()
        for binario in sorted({c[0] for c in CASI}):
            casi = [c for c in CASI if c[0] == binario]
            for suffisso, uso, _ in USI:
                nomi = [c[1].format(suffisso) for c in casi]
                filtro = "^(" + "|".join(nomi) + ")(/|$)"
                for build, cartella in ordine:
                    print(f"giro {giro + 1}: {build} {binario} {uso}", file=sys.stderr, flush=True)
                    trovati = esegui(cartella, binario, filtro)
                    for c, nome in zip(casi, nomi):
                        if nome in trovati:
                            misure.setdefault((c[3], uso, build), []).append(trovati[nome])

    def mediana(valori):
        valori = [v for v in valori if v is not None]
        return statistics.median(valori) if valori else None

    def cifra(caso, uso, build, chiave, per=1.0):
        return mediana([m.get(chiave) / per if m.get(chiave) is not None else None
                        for m in misure.get((caso, uso, build), [])])

    def rapporto(caso, uso, chiave):
        p, d = misure.get((caso, uso, "prima"), []), misure.get((caso, uso, "dopo"), [])
        return mediana([y[chiave] / x[chiave] for x, y in zip(p, d)
                        if x.get(chiave) and y.get(chiave) is not None])

    def f(v, cifre=1):
        return "-" if v is None else f"{v:.{cifre}f}"

    print(f"| ricerca | uso | ms prima | ms dopo | dopo/prima | cpu ms prima | cpu ms dopo "
          f"| fault/1000 rec. prima | fault/1000 rec. dopo | picco MB prima | picco MB dopo "
          f"| prima/calda dopo (prima) | 48 MB in 4 KB ms | 48 MB in 2 MB ms |")
    print("|" + "---|" * 14)
    for _, _, record, caso in CASI:
        for _, uso, (muro, cpu, fault, picco) in USI:
            righe = [cifra(caso, uso, b, muro) for b in ("prima", "dopo")]
            cpus = [cifra(caso, uso, b, cpu) for b in ("prima", "dopo")]
            faults = [cifra(caso, uso, b, fault, record / 1000) for b in ("prima", "dopo")]
            picchi = [cifra(caso, uso, b, picco) if picco else None for b in ("prima", "dopo")]
            su_calda = ""
            if uso == "prima":
                calde = [cifra(caso, "calda", b, "ms") for b in ("prima", "dopo")]
                su = [r / c if r and c else None for r, c in zip(righe, calde)]
                su_calda = f"{f(su[1], 2)}x ({f(su[0], 2)}x)"
            print(f"| {caso} | {uso} | {f(righe[0])} | {f(righe[1])} | {f(rapporto(caso, uso, muro), 2)} "
                  f"| {f(cpus[0])} | {f(cpus[1])} | {f(faults[0])} | {f(faults[1])} "
                  f"| {f(picchi[0])} | {f(picchi[1])} | {su_calda} "
                  f"| {f(cifra(caso, uso, 'dopo', 'pagine4K_48MB_ms'))} "
                  f"| {f(cifra(caso, uso, 'dopo', 'pagine2M_48MB_ms'))} |")


if __name__ == "__main__":
    main()
