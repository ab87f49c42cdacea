"""What the table scripts in tools/tables/ share: exact rounding, grids, and writing a C++ header.

Values are mpmath numbers at 256 bits. A script rounds each one by the table's rule; the writer
refuses a value that the element type cannot hold exactly.
"""

import math
import struct
import sys
import textwrap
from pathlib import Path

from mpmath import floor, frexp, ldexp, mp, mpf, nint, sign

mp.prec = 256

ROOT = Path(__file__).resolve().parent.parent
LINE_WIDTH = 100


def to_multiple(x, unit):
    """The multiple of `unit` nearest x."""
    return nint(x / unit) * unit


def last_place(x, bits):
    """The weight of the last of x's leading `bits` significant bits."""
    return ldexp(1, frexp(x)[1] - bits)


def rounded(x, bits):
    """x rounded to `bits` significant bits, ties to even."""
    return to_multiple(mpf(x), last_place(x, bits))


def truncated(x, bits):
    """x cut off after `bits` significant bits."""
    unit = last_place(x, bits)
    return sign(x) * floor(abs(x) / unit) * unit


def rounded_to_places(x, places):
    """x rounded to `places` binary places."""
    return to_multiple(x, ldexp(1, -places))


def truncated_to_places(x, places):
    """x cut off after `places` binary places."""
    return sign(x) * ldexp(floor(ldexp(abs(x), places)), -places)


def to_float(x):
    return to_multiple(mpf(x), max(last_place(x, 24), ldexp(1, -149)))


def to_double(x):
    return to_multiple(mpf(x), max(last_place(x, 53), ldexp(1, -1074)))


def to_float80(x):
    return rounded(x, 64)


def doubles(values):
    return [to_double(value) for value in values]


def head_and_tail(x, shorten=rounded, length=53, to_tail=to_double):
    """x as shorten(x, length) and the rest, which `to_tail` rounds."""
    head = shorten(x, length)
    return head, to_tail(x - head)


def powers_of_two(count):
    """2^(j / count), from 1 to below 2."""
    return [2 ** (mpf(j) / count) for j in range(count)]


def grid(count):
    """1 + j / count, from 1 to 2."""
    return [1 + mpf(j) / count for j in range(count + 1)]


def midpoints(count):
    """The middles of `count` equal parts of [1, 2]."""
    return [1 + mpf(2 * j + 1) / (2 * count) for j in range(count)]


def from_hex(*values):
    """Numbers written as hex floats, as fixed values are, so that they are exactly the stored ones."""
    return [mpf(float.fromhex(value)) for value in values]


def with_fixed(rows, fixed):
    """The rows with some values replaced: fixed maps a row to {column: value as a hex float}."""
    rows = [list(row) for row in rows]
    for j, columns in fixed.items():
        for k, value in columns.items():
            rows[j][k] = from_hex(value)[0]
    return rows


PRECISION = {"float": 24, "double": 53}


def ulp(x, bits):
    """The unit in the last place of x among numbers of `bits` significant bits; 0 for 0."""
    return math.ldexp(1.0, int(frexp(abs(mpf(x)))[1]) - bits) if x else 0.0


def neighbour(x, element, steps):
    """The number `steps` places from x in the element type, for x away from zero."""
    code, integer = ("<d", "<q") if element == "double" else ("<f", "<i")
    bits = struct.unpack(integer, struct.pack(code, x))[0] + (steps if x > 0 else -steps)
    return struct.unpack(code, struct.pack(integer, bits))[0]


def float_bits(x):
    return struct.unpack("<I", struct.pack("<f", float(to_float(x))))[0]


def double_bits(x):
    return struct.unpack("<Q", struct.pack("<d", float(to_double(x))))[0]


def hex_float(x):
    if x == 0:
        return "0.0"
    fraction, exponent = frexp(abs(x))
    digits = f"{int(ldexp(fraction, 65)):x}"[1:].rstrip("0")
    return f"{'-' if x < 0 else ''}0x1{'.' if digits else ''}{digits}p{exponent - 1}"


FLOATING = {"float": (to_float, "f"), "double": (to_double, ""), "Float80": (to_float80, "L")}
HEX_DIGITS = {"uint8_t": 2, "uint16_t": 4, "uint32_t": 8, "uint64_t": 16}


def literal(value, element):
    if element in HEX_DIGITS:
        return f"0x{value:0{HEX_DIGITS[element]}X}"
    if element not in FLOATING:
        return str(value)
    to_element, suffix = FLOATING[element]
    if to_element(value) != value:
        raise ValueError(f"{value} is not a {element}")
    if repr(value) == "-0.0":  # mpmath has no negative zero
        return "-0.0" + suffix
    return hex_float(mpf(value)) + suffix


def fill(items, first_indent, indent):
    """Joins items with blanks into lines, never breaking inside an item."""
    lines = [first_indent + items[0]]
    for item in items[1:]:
        if len(lines[-1]) + 1 + len(item) <= LINE_WIDTH:
            lines[-1] += " " + item
        else:
            lines.append(indent + item)
    return lines


def comment(text):
    return textwrap.wrap(" ".join(text.split()), LINE_WIDTH, initial_indent="// ",
                         subsequent_indent="// ")


def table(name, element, rule, entries):
    """The lines that define one table. Entries are numbers, or equally long rows of numbers."""
    entries = list(entries)
    if isinstance(entries[0], (list, tuple)):
        kind = f"Table<{element}, {len(entries)}, {len(entries[0])}>"
        body = []
        for row in entries:
            items = [literal(value, element) + "," for value in row]
            items[-1] = items[-1][:-1] + "},"
            body += fill(items, "    {", "     ")
    else:
        kind = f"std::array<{element}, {len(entries)}>"
        body = fill([literal(value, element) + "," for value in entries], "    ", "    ")
    return [*comment(rule), f"alignas(16) inline constexpr {kind} {name}{{{{", *body, "}};", ""]


def write_header(path, *tables):
    """Writes the tables to src/<path>."""
    script = Path(sys.argv[0]).resolve().relative_to(ROOT)
    body = [line for lines in tables for line in lines]
    includes = ["numeric/float80.h"] if any("<Float80" in line for line in body) else []
    lines = [f"// Written by {script}. Change the script, not this file.", "#pragma once", ""]
    lines += [f'#include "{header}"' for header in [*includes, "numeric/memory.h"]]
    lines += ["", "// clang-format off", "namespace qzm {", "", *body, "}  // namespace qzm", ""]
    (ROOT / "src" / path).write_text("\n".join(lines))
