"""The bits of 1/pi, as far as the largest double needs them, for the reductions of large angles."""

from mpmath import floor, ldexp, mp, pi

from tablegen import table, write_header

mp.prec = 1500


def bits_of_inverse_pi(power, count):
    """floor(2^power / pi) mod 2^count"""
    return int(floor(ldexp(1 / pi, power))) % 2**count


def window(power, word):
    """floor(2^power / (2 pi)) as its last three words, the most significant first."""
    bits = bits_of_inverse_pi(power - 1, 3 * word)
    return [(bits >> shift) % 2**word for shift in (2 * word, word, 0)]


def chunk(j):
    return ldexp(bits_of_inverse_pi(25 * j + 1, 25), 201 - 25 * j)


write_header(
    "tables/inverse_pi_tables.h",
    table("invTwoPiBits32f", "uint32_t",
          """Row e: floor(2^(e - 54) / (2 pi)) mod 2^96, most significant word first. Times the
          significand of a float with exponent field e, it gives the fraction of a turn.""",
          (window(e - 54, 32) for e in range(256))),
    table("invTwoPiBits64f", "uint64_t",
          "Row e: floor(2^(e - 883) / (2 pi)) mod 2^192, the same for doubles.",
          (window(e - 883, 64) for e in range(2048))),
)

write_header(
    "trig/pio2_reduction_tables.h",
    table("fourOverPiChunks", "double",
          "A zero, then 2^200 * 4/pi cut into chunks of 25 bits, each at its own weight.",
          map(chunk, range(50))),
)
