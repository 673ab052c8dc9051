#!/usr/bin/env python3
"""Writes a KESTRO project (NAME.ks6d and an empty NAME.cpt) for an open or
closed pipe pile from a CSV file of soil layers, one row per layer with values
constant over the layer (docs/project-file.md describes every value).

CSV columns (header line required; empty cells are 0):
  soil       sand, clay or silt
  bottom     depth of the layer bottom (ft or m)
  gamma      effective unit weight (pcf or kN/m3)
  phi, ko, nq, n          sand and silt: friction angle, Ko, Nq (sand), blow count
  cu, cr, ysr, pi, qc     clay: undrained and remolded strength, YSR, PI; qc of the layer
  fmax, qmax              limits of unit side friction and end bearing (0: none)

Example:
  tools/csv-to-project.py layers.csv site-1.ks6d --units english --od 18 --id 17 \\
      --length 58 --stickup 3 --increment 1 --methods 1,2,3,4
"""
import argparse
import csv
import pathlib

SOIL = {"sand": 1, "clay": 2, "silt": 3}


def number(text):
    return float(text) if text not in (None, "") else 0.0


def g(value):
    """A value as the program writes it: at most 10 significant digits."""
    return f"{value:.10G}".replace("E+", "E")


def point_lines(depth, row):
    kind = SOIL[row["soil"].strip().lower()]
    v = {k: number(row.get(k)) for k in
         ("gamma", "phi", "ko", "nq", "n", "cu", "cr", "ysr", "pi", "qc", "fmax", "qmax")}
    if kind == 1:
        a = [v["ko"], v["gamma"], v["phi"], v["nq"]]
        b = [0, v["n"], 0, 0, v["qc"], 0, 0]
    elif kind == 2:
        a = [0, v["gamma"], 0, 0]
        b = [v["cu"], v["cr"], v["ysr"], v["pi"], v["qc"], 0, 0]
    else:
        a = [v["ko"], v["gamma"], v["phi"], 0]
        b = [v["cu"], v["n"], 0, 0, 0, 0, 0]
    line_a = " ".join([g(depth), str(kind)] + [g(x) for x in a]) + " "
    line_b = " ".join(g(x) for x in [v["fmax"], v["qmax"]] + b + [1, 1]) + " "
    return [line_a, line_b]


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("layers")
    p.add_argument("project")
    p.add_argument("--units", choices=["english", "si"], default="english")
    p.add_argument("--title", default="Pipe pile from a CSV file")
    for name in ("od", "length", "increment"):
        p.add_argument("--" + name, type=float, required=True)
    p.add_argument("--id", type=float, default=0.0, help="0 for a closed-ended pipe")
    p.add_argument("--stickup", type=float, default=0.0)
    p.add_argument("--modulus", type=float, help="default: steel")
    p.add_argument("--methods", default="4", help="method numbers 1 to 9, comma-separated")
    p.add_argument("--load-transfer", type=int, default=4)
    args = p.parse_args()

    english = args.units == "english"
    modulus = args.modulus if args.modulus is not None else (29e6 if english else 2e8)
    chosen = {int(m) for m in args.methods.split(",")}
    with open(args.layers, newline="") as f:
        layers = list(csv.DictReader(f))
    lines = [args.title, "", "",
             f"{1 if english else 2} 1 {2 * len(layers)}",
             " ".join(g(x) for x in (0, 0, args.od, args.id, modulus, args.length, args.stickup)),
             "0 0",
             f"0 {g(args.increment)} 1 0 {args.load_transfer} 1 0",
             " ".join("1" if m in chosen else "0" for m in range(1, 10)) + " ",
             f"{g(number(layers[-1]['bottom']))} 0"]
    top = 0.0
    for row in layers:
        bottom = number(row["bottom"])
        first, second = point_lines(top, row), point_lines(bottom, row)
        first[0] = "0.0" + first[0][first[0].index(" "):] if top == 0.0 else first[0]
        lines += first + second
        top = bottom
    lines += ["0", "0 1", "0 0", "2 0", "0 0", "0 0", "0 0"]
    project = pathlib.Path(args.project)
    project.write_bytes(("\r\n".join(lines) + "\r\n").encode())
    project.with_suffix(".cpt").write_bytes(f" {1 if english else 2} 0\r\n".encode())


if __name__ == "__main__":
    main()
