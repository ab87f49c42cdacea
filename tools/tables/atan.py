"""Arc tangents of two pivots in every binade, for the two-argument arc tangent of one pair."""

from mpmath import atan, ldexp

from tablegen import head_and_tail, rounded, table, write_header

write_header(
    "invtrig/atan_tables.h",
    table("atanTable114", "double",
          """Row j: {high, low} with atan(p) = high + low, where the pivot p is 1.25 * 2^e for an even
          j and 1.75 * 2^e for an odd one, and e = floor(j / 2) - 3. The high part is rounded to 26
          bits, the low part to a double.""",
          (head_and_tail(atan(ldexp(middle, e)), rounded, 26)
           for e in range(-3, 54) for middle in (1.25, 1.75))),
)
