"""The logarithms of Asinh, Acosh and Atanh."""

from mpmath import log, mpf

from fitting import minimax_fit
from tablegen import (doubles, from_hex, grid, head_and_tail, rounded_to_places, table, to_double,
                      truncated, truncated_to_places, with_fixed, write_header)

POINTS = grid(256)

# Rows of asinhCubicTable that are fixed, not fitted.
FIXED_CUBICS = {
    1: from_hex("-0x1.d3dc088c7cbf6p0", "0x1.7dcba530b9fe1p1", "-0x1.7b9a781b77a52p0",
                "0x1.4f7cd91e2cbcp-2"),
    128: from_hex("-0x1.6d3396d535c6fp0", "0x1.ff55ba01ce59ep0", "-0x1.54726cce4eaabp-1",
                  "0x1.92f7e336f2dbap-4"),
    254: from_hex("-0x1.24a39145d1bc5p0", "0x1.8120e85190e3bp0", "-0x1.8242a5f41188cp-2",
                  "0x1.5859fa3a960a2p-5"),
}

# Values that are fixed, not computed, by row and then by column, given as hex. Each is within a few
# units of the rule's value: Atanh's row 1 has a low part 3 units in its last place below the
# rounded remainder, and row 1 of the A53 logarithms a high part 13 * 2^-42 above -ln r (with the
# rounded remainder beside it).
FIXED_ATANH_LOG = {1: {1: "0x1.2821ad5a6d350p-63"}}
FIXED_LN_A53 = {1: {1: "0x1.0205658a00000p-6", 2: "-0x1.94f716c1b8bdfp-39"}}


def taylor_cubic(m):
    return [log(m) - mpf(11) / 6, 3 / m, -1.5 / m**2, 1 / (3 * m**3)]


def ln_cubic(j):
    if j in (0, 255):
        return taylor_cubic(mpf(1 if j == 0 else 2))
    return FIXED_CUBICS.get(j) or minimax_fit(log, POINTS[j], POINTS[j + 1], 3)


def ln_at_point(j):
    c = POINTS[j]
    return *head_and_tail(log(c), truncated, 53), to_double(1 / c)


def ln_of_reciprocal(c, reciprocal_places, high_places):
    reciprocal = rounded_to_places(1 / c, reciprocal_places)
    return reciprocal, *head_and_tail(-log(reciprocal), truncated_to_places, high_places)


write_header(
    "hyperbolic/inverse_tables.h",
    table("asinhCubicTable", "double",
          """Row j: a cubic in m for ln m on [1 + j/256, 1 + (j + 1)/256). The first and the last
          are the Taylor cubics about 1 and 2, so that small results keep their relative accuracy.
          Acosh shares it.""",
          (doubles(ln_cubic(j)) for j in range(256))),
    table("asinhLnTableA50", "double",
          """Row j: {r, high, low}, with r the multiple of 2^-12 nearest 1 / (1 + j/64) and
          -ln r = high + low. The high part is truncated to a multiple of 2^-43.""",
          (ln_of_reciprocal(c, 12, 43) for c in grid(64))),
    table("asinhLnTableA53", "double",
          """Row j: {r, high, low}, with r the multiple of 2^-11 nearest 1 / (1 + j/64) and
          -ln r = high + low. The high part is truncated to a multiple of 2^-42, except in row 1,
          which holds a fixed one; low is the rounded remainder. Acosh shares it.""",
          with_fixed((ln_of_reciprocal(c, 11, 42) for c in grid(64)), FIXED_LN_A53)),
    table("atanhLogTable64f", "double",
          """Row j: {lnHigh, lnLow, recip} with ln c = lnHigh + lnLow and recip the double nearest
          1 / c, for c = 1 + j/256. The high part is truncated and the low part rounded, except
          that row 1 holds a fixed low part, 3 units in its last place lower.""",
          with_fixed(map(ln_at_point, range(256)), FIXED_ATANH_LOG)),
    table("acoshLnTable64f", "double",
          """Row j: {lnHigh, lnLow, recip} with ln c = lnHigh + lnLow and recip the double nearest
          1 / c, for c = 1 + j/256. The high part is truncated and the low part rounded.""",
          map(ln_at_point, range(256))),
)
