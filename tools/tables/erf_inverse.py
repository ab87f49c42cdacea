"""Piecewise fits for the inverses of erf, erfc and the normal distribution."""

from mpmath import erfc, exp, ldexp, log, mpf, pi, sqrt

from fitting import chebyshev_fit
from tablegen import (head_and_tail, midpoints, rounded, rounded_to_places, table, to_double,
                      to_float, truncated, write_header)


def erfc_inverse(y):
    """For 0 < y < 1. Newton's iteration on ln erfc, which is concave, converges from above."""
    x, log_y = sqrt(-log(y)), log(y)
    while True:
        value = erfc(x)
        step = (log(value) - log_y) * value * exp(x * x) * sqrt(pi) / 2
        x += step
        if abs(step) < ldexp(x, -64):
            return x


def slice_fits(octaves, per_octave, degree):
    """erfinv(1 - w) / (1 - w): its limit at w = 1, then slice by slice downward."""
    fits = [[sqrt(pi) / 2] + [0] * degree]
    radius = mpf(1) / (2 * per_octave)
    for k in range(octaves * per_octave):
        middle = 2 - radius * (2 * (k % per_octave) + 1)

        def quotient(g):
            w = ldexp(middle + g, -1 - k // per_octave)
            return erfc_inverse(w) / (1 - w)

        fits.append(chebyshev_fit(quotient, -radius, radius, degree))
    return fits


def rows(fits, factor, to_element, head_bits=None):
    """With head_bits, c0 and c1 are split: {c0 head, c1 head, c0 low, c1 low, c2, ...}."""
    for fit in fits:
        c = [factor * coefficient for coefficient in fit]
        if head_bits:
            heads = [rounded(c[k], bits) for k, bits in enumerate(head_bits)]
            c = [*heads, c[0] - heads[0], c[1] - heads[1], *c[2:]]
        yield [to_element(coefficient) for coefficient in c]


def slice_tables(level, element, per_octave, degree, head_bits=None):
    to_element, octaves = (to_float, 24) if element == "float" else (to_double, 53)
    fits = slice_fits(octaves, per_octave, degree)
    rule = f"""Chebyshev interpolants of degree {degree} for erfinv(1 - w) / (1 - w). Row 0 serves
        w = 1; the others follow downward to 2^-{octaves}, {per_octave} to an octave. The variable
        is the distance of w's significand from the middle of its slice."""
    if head_bits:
        rule += f""" A row is {{c0 head, c1 head, c0 low, c1 low, c2, ...}}, with heads of
            {head_bits[0]} and {head_bits[1]} bits."""
    return [*table(f"erfInvRows{level}", element, rule, rows(fits, 1, to_element, head_bits)),
            *table(f"cdfNormInvRows{level}", element, "The same times sqrt 2.",
                   rows(fits, sqrt(2), to_element, head_bits))]


def log_row(midpoint):
    reciprocal = rounded_to_places(1 / midpoint, 11)
    return reciprocal, *head_and_tail(-log(reciprocal), truncated, 21)


def tail_fit(j):
    def target(w):
        t = mpf(j) / 128 + w
        return -t * erfc_inverse(exp(-1 / t**2))

    return chebyshev_fit(target, 0, mpf(1) / 128, 12)


write_header(
    "special/inverse32f_tables.h",
    slice_tables("A11", "float", 16, 1),
    slice_tables("A21", "float", 8, 3),
    slice_tables("A24", "float", 8, 5, head_bits=(24, 12)),
)
write_header(
    "special/inverse64f_tables.h",
    slice_tables("A26", "double", 16, 3),
    slice_tables("A50", "double", 4, 11),
    slice_tables("A53", "double", 4, 14, head_bits=(26, 26)),
)

TAIL_FITS = [tail_fit(j) for j in range(4, 32)]
write_header(
    "special/inverse_tail_tables.h",
    table("tailLogTable", "double",
          """Row i: {r, head, tail}. r is the multiple of 2^-11 nearest 1 / (1 + (i + 1/2) / 256),
          and -ln r = head + tail with the head truncated to 21 bits.""",
          map(log_row, midpoints(256))),
    table("erfcInvTailRows", "double",
          """Row j - 4: the Chebyshev interpolant of degree 12 for -t * erfcinv(exp(-1 / t^2)), in
          t - j/128 from 0 to 1/128. A row is {c0 head, c1 head, c0 low, c1 low, c2, ...}, with heads
          of 16 and 17 bits.""",
          rows(TAIL_FITS, 1, to_double, head_bits=(16, 17))),
    table("cdfNormInvTailRows", "double", "The same times -sqrt 2.",
          rows(TAIL_FITS, -sqrt(2), to_double, head_bits=(16, 17))),
)
