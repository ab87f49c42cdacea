"""The tables of Pow3o2, and the seeds of the square roots in Hypot, Asinh, Acosh and Float80."""

from mpmath import mpf, sqrt

from tablegen import head_and_tail, midpoints, rounded_to_places, table, to_double, write_header

write_header(
    "power/pow3o2_tables.h",
    table("pow3o2RecipTable64f", "double",
          "Entry j: the double nearest 1/c, for the midpoint c = 1 + (2j + 1)/64.",
          (to_double(1 / c) for c in midpoints(32))),
    table("pow3o2PowTable64f", "double",
          """Row j + 32p: {head, tail} with (2^p c)^(3/2) = head + tail, for the same c. Each is
          rounded to a double.""",
          (head_and_tail(sqrt(2**p * c) ** 3) for p in (0, 1) for c in midpoints(32))),
)

write_header(
    "tables/inv_sqrt_tables.h",
    table("invSqrtSeeds512", "double",
          """Entry j + 256p: the multiple of 2^-11 nearest 1/sqrt(2^p (1 + j/256)). The last, for 4,
          serves those who round their index.""",
          (rounded_to_places(1 / sqrt(2**p * (1 + mpf(j) / 256)), 11)
           for p, j in (divmod(k, 256) for k in range(513)))),
)
