"""Thirds of a power of two and powers of 32 midpoints, for Cbrt, InvCbrt and Pow2o3."""

from mpmath import cbrt

from tablegen import head_and_tail, midpoints, table, to_double, to_float, truncated, write_header


def by_digits(lanes, power, to_element):
    """One row for every combination of the lanes' remainders."""
    for row in range(int("2" * lanes, 4) + 1):
        digits = [row >> 2 * lane & 3 for lane in range(lanes)]
        yield [0 if 3 in digits else to_element(power(cbrt(2**r))) for r in digits]


def midpoint_rows(thirds, row):
    return [row(1 / c, cbrt(2**r * c) ** thirds) for r in range(3) for c in midpoints(32)]


def cut_in_two(reciprocal, power):
    return to_double(reciprocal), *head_and_tail(power, truncated, 53)


def rounded_in_two(to_element):
    def row(reciprocal, power):
        head = to_element(power)
        return to_element(reciprocal), head, to_element(power - head)

    return row


write_header(
    "power/cube_root_tables.h",
    table("cbrtLaneTable32f", "float",
          """Row r0 + 4 r1 + 16 r2 + 64 r3, each r from 0 to 2: the floats nearest 2^(r0/3) to
          2^(r3/3). The other rows are never read.""",
          by_digits(4, lambda root: root, to_float)),
    table("pow2o3LaneTable32f", "float", "The same for 2^(2r/3).",
          by_digits(4, lambda root: root**2, to_float)),
    table("cbrtPairTable32f", "double",
          "Row r0 + 4 r1: the doubles nearest 2^(r0/3) and 2^(r1/3).",
          by_digits(2, lambda root: root, to_double)),
    table("invCbrtPairTable64f", "double", "The same for -2^(r/3) / 3.",
          by_digits(2, lambda root: -root / 3, to_double)),
    table("cbrtTable64f", "double",
          """Row 32 r + j, with c = 1 + (2j + 1)/64: 1/c rounded to nearest, and (2^r c)^(1/3)
          truncated.""",
          (row[:2] for row in midpoint_rows(1, cut_in_two))),
    table("cbrtTable64fA53", "double", "The same, and what the truncation left.",
          midpoint_rows(1, cut_in_two)),
    table("invCbrtTables64fA53", "double", "The same for (2^r c)^(-1/3).",
          midpoint_rows(-1, cut_in_two)),
    table("pow2o3Table64f", "double", "Row 32 r + j: the doubles nearest 1/c and (2^r c)^(2/3).",
          (row[:2] for row in midpoint_rows(2, rounded_in_two(to_double)))),
    table("pow2o3Table64fA53", "double", "The same, and what the power's rounding left.",
          midpoint_rows(2, rounded_in_two(to_double))),
    table("pow2o3VecTable32f", "float", "The same in floats. A zero fills each row to one vector.",
          ((*row, 0) for row in midpoint_rows(2, rounded_in_two(to_float)))),
    table("pow2o3Table32f", "float", "The same with 1/c truncated.",
          midpoint_rows(2, lambda reciprocal, power:
                        rounded_in_two(to_float)(truncated(reciprocal, 24), power))),
)
