"""Turns the output of a full benchmark run into docs/performance.md and docs/performance.svg."""

import re
import subprocess
import sys
from collections import defaultdict, namedtuple
from itertools import combinations
from math import log2
from pathlib import Path
from statistics import geometric_mean

DOCS = Path(__file__).resolve().parent.parent / "docs"

Timing = namedtuple("Timing", "family name ns loop_ns ratio")

# What an export gives in return where it is slower than the loop. The first match holds.
RETURNS = [
    (r"Div_64f_A(26|50)|Pow3o2_64f_A50", "nothing on this processor: A53 is faster"),
    (r"Sqrt_64f", "only the status: the loop is one hardware square root"),
    (r"(ErfInv|CdfNormInv)_", "a function that the C library lacks; its erfc is cheap below 1"),
    (r"(Mul|MulByConj|Div)_..fc_A(21|24|50|53)",
     "each part accurate even where its terms cancel, and a warning on overflow"),
    (r"(Add|Sub)_..fc", "a warning on overflow"),
    (r"Powx?_..fc", "w ln z carried in extended precision, so large powers stay accurate"),
    (r".*_..fc_", "each part almost correctly rounded, by some hundreds of x87 instructions"),
    (r".*_A(24|53)", "a result within 1 ulp over the whole range"),
    (r".*", "only the status"),
]

LEVELS = [("A11, A26", "#e69f00"), ("A21, A50", "#56b4e9"), ("A24, A53, exact", "#004488")]


def level_of(name):
    return {"A11": 0, "A26": 0, "A21": 1, "A50": 1}.get(name[-3:], 2)


def by_record(timings):
    """By function and type; the levels stay in order of rising accuracy."""
    records = defaultdict(list)
    for timing in timings:
        records[timing.name.split("_A")[0]].append(timing)
    return records


def table(header, rows):
    lines = [header, ["---"] * len(header), *rows]
    return "".join("| " + " | ".join(map(str, cells)) + " |\n" for cells in lines)


def machine():
    cpu = dict(re.findall(r"^(.+?)\s*: (.*)$", Path("/proc/cpuinfo").read_text(), re.MULTILINE))
    libc = subprocess.check_output(["getconf", "GNU_LIBC_VERSION"], text=True).strip()
    return f"{cpu['model name']} (family {cpu['cpu family']}, model {cpu['model']}), {libc}"


def document(timings, vectorised):
    families = defaultdict(list)
    for timing in timings:
        families[timing.family].append(timing)
    means = [(family, len(rows), f"{geometric_mean(row.ratio for row in rows):.2f}")
             for family, rows in sorted(families.items())]
    slower = [("qzms" + record, ", ".join(row.name[-3:] for row in rows),
               ", ".join(f"{row.ratio:.2f}" for row in rows),
               next(text for pattern, text in RETURNS if re.match(pattern, rows[-1].name)))
              for record, rows in by_record(row for row in timings if row.ratio < 1).items()]
    overtaken = [("qzms" + row.name, f"{row.ns:.2f}", better.name[-3:], f"{better.ns:.2f}")
                 for rows in by_record(timings).values()
                 for row, better in combinations(rows, 2) if row.ns > 1.1 * better.ns]

    text = f"""# Performance

Written by `make bench`, on {machine()}.

Times are nanoseconds per element, the best of twenty runs on 16384 different everyday arguments.
The loop is a plain `-O2` loop over the scalar C library, or over `std::complex`; the ratio says how
many times as fast the export is. The inverse error functions, which the C library lacks, stand
beside its `erfc` on the same arguments.

![Speed against the scalar loop, by function and level](performance.svg)

## By family

{table(["family", "exports", "geometric mean of the ratios"], means)}
## Exports that lose to the loop

{table(["function", "levels", "ratios", "what it gives in return"], slower)}
## Exports over a tenth slower than a more accurate level

{table(["export", "ns", "level", "its ns"], overtaken)}
## Against the compiler's own SSE2 loop

On 4096 elements, and the time of a whole call on one element.

{table(["export", "ns", "vectorised loop", "ratio", "one element"], vectorised)}
## Every export
"""
    for family, rows in sorted(families.items()):
        cells = [("qzms" + row.name, f"{row.ns:.2f}", f"{row.loop_ns:.2f}", f"{row.ratio:.2f}")
                 for row in rows]
        text += f"\n### {family}\n\n" + table(["export", "ns", "loop", "ratio"], cells)
    return text


def chart(timings):
    """Columns of functions; beside each name, its ratios in single and in double precision."""
    row_height, label_width, panel_width, gap, top = 14, 86, 170, 16, 66
    lowest, highest = -3, 5  # of log2(ratio)
    column_width = label_width + 2 * (panel_width + gap)

    columns = {"Real": defaultdict(list), "Complex": defaultdict(list)}
    for timing in sorted(timings, key=lambda timing: timing.family):
        kind = "Complex" if timing.family.startswith("complex") else "Real"
        columns[kind][timing.name.split("_")[0]].append(timing)
    height = top + row_height * max(map(len, columns.values())) + 8
    shapes = []

    def label(x, y, text, anchor="middle", weight="normal"):
        shapes.append(f'<text x="{x:.0f}" y="{y}" text-anchor="{anchor}" font-weight="{weight}">'
                      f"{text}</text>")

    def line(x1, y1, x2, y2, colour):
        shapes.append(f'<path d="M{x1:.0f} {y1}L{x2:.0f} {y2}" stroke="{colour}"/>')

    def dot(x, y, level):
        shapes.append(f'<circle cx="{x:.1f}" cy="{y}" r="{5 - level * 0.9:.1f}" '
                      f'fill="{LEVELS[level][1]}"/>')

    label(8, 18, "Times as fast as a loop over the scalar C library", "start", "bold")
    for level, (text, _) in enumerate(LEVELS):
        dot(column_width + label_width + 90 * level, 14, level)
        label(column_width + label_width + 90 * level + 9, 18, text, "start")

    for column, (kind, functions) in enumerate(columns.items()):
        for row, function in enumerate(functions):
            label(column * column_width + label_width - 8, top + row * row_height + 11, function, "end")
        for panel, (bits, precision) in enumerate([("_32f", "single"), ("_64f", "double")]):
            left = column * column_width + label_width + panel * (panel_width + gap)

            def x_of(power):
                share = (min(max(power, lowest), highest) - lowest) / (highest - lowest)
                return left + panel_width * share

            label(left + panel_width / 2, top - 22, f"{kind}, {precision}", weight="bold")
            for power in range(lowest + 1, highest):
                line(x_of(power), top, x_of(power), top + row_height * len(functions),
                     "#000" if power == 0 else "#ddd")
                label(x_of(power), top - 5, 2**power if power >= 0 else "¼½"[power])
            for row, rows in enumerate(functions.values()):
                y = top + row * row_height + 7
                line(left, y, left + panel_width, y, "#eee")
                for timing in rows:
                    if bits in timing.name:
                        dot(x_of(log2(timing.ratio)), y, level_of(timing.name))

    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * column_width}" height="{height}" '
        'font-family="sans-serif" font-size="11">',
        '<rect width="100%" height="100%" fill="#fff"/>', *shapes, "</svg>", ""])


def main():
    scalar, _means, vectorised = ([line.split() for line in section.splitlines()[1:]]
                                  for section in Path(sys.argv[1]).read_text().split("\n\n"))
    timings = [Timing(family, name, *map(float, figures)) for family, name, *figures in scalar]
    vectorised = [("qzms" + name, *figures) for name, *figures in vectorised]
    (DOCS / "performance.md").write_text(document(timings, vectorised), encoding="utf-8")
    (DOCS / "performance.svg").write_text(chart(timings), encoding="utf-8")


main()
