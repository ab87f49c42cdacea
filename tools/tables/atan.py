"""Arc tangents of two pivots in every binade, for the two-argument arc tangent of one pair."""

from mpmath import atan, ldexp

from tablegen import rounded, table, to_double, write_header


def high_and_low(pivot):
    high = rounded(atan(pivot), 26)
    return high, to_double(atan(pivot) - high)


write_header(
    "invtrig/atan_tables.h",
    table("atanTable114", "double",
          """Row j: {high, low} with atan(p) = high + low, where the pivot p is 1.25 * 2^e for an even
          j and 1.75 * 2^e for an odd one, and e = floor(j / 2) - 3. The high part is rounded to 26
          bits, the low part to a double.""",
          (high_and_low(ldexp(middle, e)) for e in range(-3, 54) for middle in (1.25, 1.75))),
)
