"""Piecewise fits of erfc(a) * exp(a^2), and the powers of two for exp(-a^2)."""

from functools import cache

from mpmath import erfc, exp, ldexp, mpf

from fitting import minimax_fit
from tablegen import doubles, head_and_tail, powers_of_two, table, truncated, write_header


@cache
def scaled_erfc(a):
    return erfc(a) * exp(a * a)


def intervals(first_octave, per_octave, count):
    """From 0 to 2^first_octave, and then every octave in equal slices."""
    ends = [ldexp(1 + mpf(k % per_octave) / per_octave, first_octave + k // per_octave)
            for k in range(count)]
    return list(zip([mpf(0), *ends], ends))


def fit(low, high, degree, origin):
    """In powers of a - origin. The first interval keeps erfc 0 = 1 exact."""
    if low == 0:
        return [1, *minimax_fit(lambda a: (scaled_erfc(a) - 1) / a, low, high, degree - 1,
                                scale=lambda a: scaled_erfc(a) / a)]

    def target(d):
        return scaled_erfc(origin + d)

    return minimax_fit(target, low - origin, high - origin, degree, scale=target)


def split_row(c):
    heads = [truncated(c[0], 20), truncated(c[1], 20)]
    return doubles([*heads, c[0] - heads[0], c[1] - heads[1], *c[2:]])


write_header(
    "special/erfc_tables.h",
    table("erfcIntervalRowsA21", "double",
          """Minimax cubics in a for erfc(a) * exp(a^2). Row 0 serves a < 1/64, each further row a
          sixteenth of an octave.""",
          (doubles(fit(low, high, 3, 0)) for low, high in intervals(-6, 16, 150))),
    table("erfcIntervalRowsA24", "double",
          """Minimax polynomials of degree 6 for erfc(a) * exp(a^2), in the distance of a from the
          start of its interval. Row 0 serves a < 1/4, each further row a quarter of an octave.""",
          (doubles(fit(low, high, 6, low)) for low, high in intervals(-2, 4, 23))),
    table("erfcIntervalRowsA26A50", "double", "The same, of degree 12.",
          (doubles(fit(low, high, 12, low)) for low, high in intervals(-2, 4, 28))),
    table("erfcIntervalRowsA53", "double",
          """The same, of degree 13: {c0 head, c1 head, c0 low, c1 low, c2, ..., c13}, with heads of
          20 bits.""",
          (split_row(fit(low, high, 13, low)) for low, high in intervals(-2, 4, 28))),
    table("twoPowTable128d", "double", "Entry j: the double nearest 2^(j/128).",
          doubles(powers_of_two(128))),
    table("twoPowTable128split", "double",
          """Row j: {head, tail} with 2^(j/128) = head + tail. The head is truncated to 26 bits, the
          tail rounded to a double.""",
          (head_and_tail(power, truncated, 26) for power in powers_of_two(128))),
)
