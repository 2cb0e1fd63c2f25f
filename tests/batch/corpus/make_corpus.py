#!/usr/bin/env python3
"""The regression corpus of the batch tool: generated design cases and their frozen results.

    make_corpus.py cases > cases.jsonl                  the cases, from a fixed seed
    make_corpus.py expect TOOL < cases.jsonl > expected.jsonl

`cases` writes one design case a line: standard and non-standard exchangers, liquids and gases,
duties that find a pair and duties that find none, rejected exchangers, results with each
warning, balanced duties, inputs the input rows refuse (every row below and above its range,
zero, missing and unknown keys, wrong types, text that is no JSON) and data that every row
accepts but the calculation cannot carry through (crossing temperatures, no bore, a wall beyond
the water table, too many sections, a friction factor beyond the float range): in the user's
own exchanger such a failure ends the run; a catalogue pair that meets one is rejected and the
screening goes on.

`expect` runs TOOL (hxcooler-batch) with --json on each case by itself and writes, a line per
case, {"status": exit status, "stderr": what it wrote there, "result": its JSON object}. The
corpus test runs the tool of the day over cases.jsonl and holds it to these lines: every value
the same (floats as single-precision values), every text byte for byte.
"""
import json
import math
import random
import subprocess
import sys

SEED = 20261213


def liquid(rng, standard):
    u = rng.uniform
    t2n = round(u(2, 35), 1)
    t1n = round(u(max(40, t2n + 12), 180), 1)
    t1k = round(u(t2n + 4, t1n - 4), 1)
    t2k = round(u(t2n + 2, min(99, t1k + 15, t1n - 2)), 1)
    cp1 = round(u(1.5, 4.3), 3)
    mu1 = round(rng.choice([u(0.25, 3), u(3, 40), u(40, 400)]), 3)
    lam1 = round(u(0.09, 0.65), 3)
    return {
        "STANDARD": standard, "MEDIUM": 1,
        "G1": round(rng.choice([u(0.05, 1), u(1, 6), u(6, 30)]), 3),
        "T1n": t1n, "T2n": t2n, "T1k": t1k, "T2k": t2k,
        "Cp1": cp1, "Cp2": round(cp1 * u(0.88, 1.0), 3),
        "MU1": mu1, "MU2": round(mu1 * u(1.05, 3.5), 4),
        "LAMBDA1": lam1, "LAMBDA2": round(lam1 * u(0.9, 1.12), 4),
        "RO": round(u(650, 1300)),
        "DELTAP1": round(rng.choice([u(0.02, 0.3), u(0.3, 3), u(3, 9.9)]), 3),
        "DELTAP2": round(rng.choice([u(0.02, 0.3), u(0.3, 3), u(3, 9.9)]), 3),
    }


def gas(rng, standard):
    u = rng.uniform
    t2n = round(u(2, 35), 1)
    t1n = round(u(max(60, t2n + 20), 400), 1)
    t1k = round(u(t2n + 4, min(t1n - 10, 150)), 1)
    t2k = round(u(t2n + 2, min(99, t1k + 30, t1n - 2)), 1)
    cp1 = round(u(0.9, 2.2), 3)
    mu1 = round(u(0.012, 0.04), 4)
    lam1 = round(u(0.012, 0.09), 4)
    return {
        "STANDARD": standard, "MEDIUM": 2,
        "G1": round(rng.choice([u(0.005, 0.1), u(0.1, 0.8), u(0.8, 4)]), 4),
        "T1n": t1n, "T2n": t2n, "T1k": t1k, "T2k": t2k,
        "Cp1": cp1, "Cp2": round(cp1 * u(0.9, 1.0), 3),
        "MU1": mu1, "MU2": round(min(0.19, mu1 * u(0.7, 0.99)), 4),
        "LAMBDA1": lam1, "LAMBDA2": round(min(0.099, lam1 * u(0.7, 1.0)), 4),
        "RO": round(u(0.3, 30), 2),
        "DELTAP1": round(rng.choice([u(0.01, 0.2), u(0.2, 3), u(3, 9.9)]), 3),
        "DELTAP2": round(rng.choice([u(0.02, 0.3), u(0.3, 3), u(3, 9.9)]), 3),
    }


def own_exchanger(rng, case):
    """The user's tubes: mostly sound, now and then too narrow or too wide for the flows."""
    u = rng.uniform
    d1 = round(u(10, 170))
    delta1 = round(u(1.2, min(12, d1 / 2 - 0.5)), 1)
    d2 = d1 + round(u(10, 90))
    delta2 = round(u(1.2, min(8, (d2 - d1) / 2 - 1.5)), 1)
    case.update({"D1": d1, "DELTA1": delta1, "D2": d2, "DELTA2": delta2,
                 "L": round(rng.choice([u(0.2, 1), u(1, 12), u(12, 29.9)]), 1)})
    return case


def anywhere(rng):
    """Any values the rows accept, spread over their whole ranges on a logarithmic scale: hot
    walls beyond the water table, walls thicker than the bore, crossing temperatures."""
    u = rng.uniform

    def lu(a, b):
        return math.exp(u(math.log(a), math.log(b)))

    is_gas = rng.random() < 0.5
    standard = rng.choice([0, 1])
    t2n = round(u(0.1, 99), 2)
    t1n = round(u(max(30.5, t2n + 0.5), 999), 2)
    t1k = round(u(t2n + 0.01, t1n - 0.01), 2)
    case = {"STANDARD": standard, "MEDIUM": 2 if is_gas else 1, "G1": round(lu(1e-4, 99), 5),
            "T1n": t1n, "T2n": t2n, "T1k": t1k, "T2k": round(u(t2n + 0.01, 99.99), 2),
            "Cp1": round(lu(0.01, 19.9), 3), "Cp2": round(lu(0.01, 19.9), 3)}
    for key in ["MU1", "MU2"]:
        case[key] = round(lu(0.001, 0.199) if is_gas else lu(0.021, 1e5), 5)
    for key in ["LAMBDA1", "LAMBDA2"]:
        case[key] = round(lu(0.0006, 0.099) if is_gas else lu(0.011, 9.9), 5)
    case["RO"] = round(lu(0.011, 99) if is_gas else lu(101, 9999), 3)
    case["DELTAP1"] = round(lu(0.001, 9.9), 4)
    case["DELTAP2"] = round(lu(0.001, 9.9), 4)
    if standard == 0:
        d1 = round(lu(2.1, 299), 1)
        d2 = round(u(d1 + 6.1, 499), 1)
        case.update({"D1": d1, "DELTA1": round(lu(1.01, 19.9), 2), "D2": d2,
                     "DELTA2": round(u(1.01, (d2 - d1) / 2 - 0.01), 2),
                     "L": round(lu(0.11, 29.9), 2)})
    return case


def named(case, n, rng):
    names = ["Иванов И.И.", "Петрова А.С.", "Smith J.", "", "Кузнецов Н.", "Сидоров-Задунайский Вениамин Петрович",
             "tab\there", "quote \" and \\ back", "Ёлкин Ё.", "line\nbreak"]
    case = dict(case)
    case["USER_NAME"] = names[n % len(names)] if rng.random() < 0.8 else f"Случай {n}"
    return case


def ordered(case):
    """The keys in the order of the input rows, as a person would write them."""
    keys = ["STANDARD", "MEDIUM", "USER_NAME", "G1", "T1n", "T2n", "T1k", "T2k", "Cp1", "Cp2",
            "MU1", "MU2", "LAMBDA1", "LAMBDA2", "RO", "DELTAP1", "DELTAP2", "D1", "DELTA1",
            "D2", "DELTA2", "L"]
    out = {k: case[k] for k in keys if k in case}
    out.update({k: v for k, v in case.items() if k not in out})
    return out


OIL = {"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "Петров П.П.", "G1": 1.5, "T1n": 90, "T2n": 20,
       "T1k": 40, "T2k": 35, "Cp1": 2.1, "Cp2": 1.95, "MU1": 1.1, "MU2": 2.2, "LAMBDA1": 0.13,
       "LAMBDA2": 0.135, "RO": 800, "DELTAP1": 1, "DELTAP2": 1}
OWN = dict(OIL, STANDARD=0, D1=57, DELTA1=3.5, D2=89, DELTA2=4, L=6)
AIR = {"STANDARD": 1, "MEDIUM": 2, "USER_NAME": "Сидорова А.В.", "G1": 0.3, "T1n": 150,
       "T2n": 20, "T1k": 40, "T2k": 30, "Cp1": 1.01, "Cp2": 1.005, "MU1": 0.021, "MU2": 0.0185,
       "LAMBDA1": 0.031, "LAMBDA2": 0.0265, "RO": 4.7, "DELTAP1": 0.5, "DELTAP2": 1}
FLUE_GAS = dict(OIL, MEDIUM=2, G1=0.5, T1n=900, T1k=300, T2k=90, Cp1=1.2, Cp2=1.1, MU1=0.04,
                MU2=0.03, LAMBDA1=0.07, LAMBDA2=0.05, RO=0.5, DELTAP1=9, DELTAP2=9)
ENDLESS = {"STANDARD": 0, "MEDIUM": 2, "USER_NAME": "", "G1": 0.087, "T1n": 84.1, "T2n": 5.2,
           "T1k": 6.4, "T2k": 83.5, "Cp1": 9.66, "Cp2": 9.66, "MU1": 0.15, "MU2": 0.079,
           "LAMBDA1": 0.00126, "LAMBDA2": 0.00126, "RO": 6.8, "DELTAP1": 9.9, "DELTAP2": 9.9,
           "D1": 89, "DELTA1": 5, "D2": 159, "DELTA2": 4.5, "L": 3}


def fixed_cases():
    """Hand-made cases: the edges of the rows, every refusal and every failure reachable."""
    out = []
    # Refused rows: below, at and above each fixed bound, and zero.
    edges = {"G1": [0, -1, 100, 150], "T1n": [30, 1000, 20], "T2n": [0, 100, -5],
             "T1k": [20, 90, 95], "T2k": [20, 100, 10], "Cp1": [0, 20, 25], "Cp2": [0, 21],
             "MU1": [0.02, 0.01, 1000000], "MU2": [0.02, 2e6], "LAMBDA1": [0.01, 10, 11],
             "LAMBDA2": [0.001, 12], "RO": [100, 10000, 50], "DELTAP1": [0, 10, -0.5],
             "DELTAP2": [0, 10.5]}
    for field, values in edges.items():
        for v in values:
            out.append(dict(OIL, **{field: v}))
    gas_edges = {"MU1": [0.2, 0.5], "LAMBDA1": [0.0005, 0.1], "RO": [0.01, 100, 150]}
    for field, values in gas_edges.items():
        for v in values:
            out.append(dict(AIR, **{field: v}))
    own_edges = {"D1": [2, 300, 1], "DELTA1": [1, 20, 0.5], "D2": [63, 500, 60],
                 "DELTA2": [1, 16, 20], "L": [0.1, 30, 0.05]}
    for field, values in own_edges.items():
        for v in values:
            out.append(dict(OWN, **{field: v}))
    # Modes and media that do not exist, keys missing or unknown, values of the wrong type.
    out += [dict(OIL, MEDIUM=3), dict(OIL, STANDARD=2), dict(OIL, MEDIUM=1.5),
            dict(OIL, STANDARD="1"), dict(OIL, G1="1.5"), dict(OIL, G1=None), dict(OIL, G1=[1.5]),
            dict(OIL, USER_NAME=5), dict(OIL, EXTRA=1), dict(OIL, L=6),
            {k: v for k, v in OIL.items() if k != "RO"},
            {k: v for k, v in OWN.items() if k != "L"},
            {k: v for k, v in OIL.items() if k != "USER_NAME"},
            dict(OIL, G1=1e-40), dict(OIL, T1n=1e39), dict(OIL, USER_NAME="x" * 45),
            dict(OIL, USER_NAME="Щ" * 31)]
    # Data the rows accept that contradict each other or cannot be carried through.
    out += [dict(OIL, T1n=90, T2k=95), dict(OIL, T1n=60, T1k=40, T2k=60),
            dict(AIR, T1n=50, T1k=30, T2k=50.5),
            dict(OWN, D1=10, DELTA1=6, D2=57, DELTA2=4), dict(OWN, D1=20, DELTA1=10),
            dict(OWN, D1=20, DELTA1=9.9),
            FLUE_GAS, dict(FLUE_GAS, STANDARD=0, D1=57, DELTA1=3.5, D2=89, DELTA2=4, L=6),
            dict(FLUE_GAS, T1n=600, T1k=200), ENDLESS, dict(ENDLESS, L=0.6),
            dict(OIL, G1=1e-36, MU1=100000, MU2=100000),
            dict(OWN, G1=1e-36, MU1=100000, MU2=100000)]
    # A thin hot medium whose wall properties swing from pass to pass: for some pairs the
    # iteration never settles, and those pairs are rejected.
    base = {"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "x", "RO": 3277.875, "DELTAP1": 0.0011,
            "DELTAP2": 2.0974}
    out += [dict(base, G1=4.80633, T1n=845.91, T2n=77.94, T1k=753.84, T2k=94.39, Cp1=0.96,
                 Cp2=0.06, MU1=0.28904, MU2=0.07042, LAMBDA1=0.02069, LAMBDA2=1.7877),
            dict(base, G1=0.84067, T1n=881.52, T2n=71.57, T1k=732.2, T2k=96.55, Cp1=0.21,
                 Cp2=7.578, MU1=2524.5517, MU2=0.07193, LAMBDA1=0.31862, LAMBDA2=0.01697,
                 RO=4874.857, DELTAP1=0.164, DELTAP2=0.0025)]
    # Balanced duties: the same difference at both ends.
    out += [dict(OIL, T1n=80, T1k=40, T2n=20, T2k=60), dict(AIR, T1n=150, T1k=50, T2n=20, T2k=120 - 40),
            dict(OWN, T1n=80, T1k=40, T2n=20, T2k=60)]
    # Warnings: water above the table's 80 °C, a wall at 100 °C or more.
    out += [dict(OIL, T1n=160, T1k=95, T2n=70, T2k=95), dict(OIL, T2n=60, T2k=99, T1n=150, T1k=70),
            dict(AIR, T1n=400, T1k=100, T2n=60, T2k=98, G1=1.2),
            dict(OWN, T1n=170, T1k=100, T2n=60, T2k=97),
            dict(FLUE_GAS, T1n=350, T1k=150, T2n=50, T2k=95)]
    # Section lengths that round to none, and sections that R rounds up.
    out += [dict(OWN, L=0.3), dict(OWN, L=0.5), dict(OWN, L=0.6), dict(OWN, L=1.6),
            dict(OWN, L=2.5), dict(OWN, L=29.9)]
    # Velocities at and beyond their limits: the no-pair duty, gases fast in the annulus.
    out += [dict(OIL, G1=60), dict(AIR, G1=3, RO=0.5), dict(OIL, G1=12, DELTAP1=9.9, DELTAP2=9.9),
            dict(OWN, G1=20), dict(OWN, DELTAP1=0.05)]
    return out


def raw_lines():
    """Lines that are not a design-case object at all."""
    return ['{"STANDARD": 1, "MEDIUM": 1', '[1, 2, 3]', '"a text"', '{"G1": 1e999}', 'null',
            '{}', '{"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "Петров", "G1": 1.5,}']


def cases():
    rng = random.Random(SEED)
    lines = []
    for case in fixed_cases():
        lines.append(json.dumps(ordered(case), ensure_ascii=False))
    for line in raw_lines():
        lines.append(line)
    for n in range(210):
        standard = 0 if n % 3 == 2 else 1
        case = gas(rng, standard) if n % 4 == 3 else liquid(rng, standard)
        if standard == 0:
            own_exchanger(rng, case)
        lines.append(json.dumps(ordered(named(case, n, rng)), ensure_ascii=False))
    for n in range(60):
        lines.append(json.dumps(ordered(named(anywhere(rng), n, rng)), ensure_ascii=False))
    # A JSON Lines run reads a line only when the first one holds a whole object.
    assert lines[0].startswith("{") and lines[0].endswith("}")
    sys.stdout.write("".join(line + "\n" for line in lines))


def expect(tool):
    for line in sys.stdin.read().splitlines():
        run = subprocess.run([tool, "--json"], input=line.encode(), capture_output=True)
        # The tool's own text of the result, as it wrote it.
        result = run.stdout.decode()
        assert result.endswith("\n") and result.count("\n") == 1, line
        stderr = json.dumps(run.stderr.decode(), ensure_ascii=False)
        sys.stdout.write(f'{{"status":{run.returncode},"stderr":{stderr},"result":{result[:-1]}}}\n')


if __name__ == "__main__":
    if sys.argv[1:2] == ["cases"]:
        cases()
    elif sys.argv[1:2] == ["expect"] and len(sys.argv) == 3:
        expect(sys.argv[2])
    else:
        sys.exit(__doc__)
