"""Piecewise fits of erfc(a) * exp(a^2), and the powers of two for exp(-a^2)."""

from functools import cache

from mpmath import erfc, exp, ldexp, mpf, taylor

from fitting import holding, minimax_fit
from tablegen import (doubles, from_hex, head_and_tail, powers_of_two, table, truncated,
                      write_header)


@cache
def scaled_erfc(a):
    return erfc(a) * exp(a * a)


def intervals(first_octave, per_octave, count):
    """From 0 to 2^first_octave, and then every octave in equal slices."""
    ends = [ldexp(1 + mpf(k % per_octave) / per_octave, first_octave + k // per_octave)
            for k in range(count)]
    return list(zip([mpf(0), *ends], ends))


# Rows and coefficients whose values are fixed, {row: {power: value}}. The free coefficients of a
# row are fitted around the fixed ones.
FIXED_A21 = {
    1: dict(enumerate(from_hex("0x1.fffffee9b5096p-1", "-0x1.20dcedb24785bp+0",
                               "0x1.ff9d27f94b1cap-1", "-0x1.710be147f4f30p-1"))),
    149: dict(enumerate(from_hex("0x1.c1ee228f2fb78p-3", "-0x1.09fafb0f4c0a3p-5",
                                 "0x1.18e4c4b8b6837p-9", "-0x1.be0ca2fea85cfp-15"))),
}
FIXED_A24 = {
    0: dict(enumerate(from_hex("0x1.fffffffc35fd9p-1", "-0x1.20dd721880960p+0",
                               "0x1.fffe8b7820b6ap-1", "-0x1.81043b1c391a9p-1",
                               "0x1.fcd3226e370b2p-2", "-0x1.20d7e0b100a77p-2",
                               "0x1.b7c6786b86f81p-4"))),
    22: dict(enumerate(from_hex("0x1.cbe831f4288a1p-5", "-0x1.6c55bfd085fcep-8",
                                "0x1.1f3bd4bf422ecp-11", "-0x1.c261bb38f47e4p-15",
                                "0x1.5b4c7361f3d71p-18", "-0x1.e7b391fcf7a90p-22",
                                "0x1.c2c63b3b4d220p-26"))),
}
FIXED_A26A50 = {
    0: dict(zip([0, 1, 2, 3, 12], from_hex("0x1p0", "-0x1.20dd750429b6cp+0",
                                           "0x1.ffffffffffe88p-1", "-0x1.812746b02f8bfp-1",
                                           "0x1.8a93b0d7f7809p-11"))),
    27: dict(zip([0, 12], from_hex("0x1.80d1e88d3c620p-6", "0x1.ffdf47f4509f1p-63"))),
}
# c0 and c1 as head + low part.
FIXED_A53 = {
    0: dict(zip([0, 1, 2, 3], [sum(from_hex("0x1.ffffe00000000p-1", "0x1.fffffffffffe6p-21")),
                               sum(from_hex("-0x1.20dd600000000p+0", "-0x1.50429b6d0c1d5p-20")),
                               *from_hex("0x1.ffffffffffff5p-1", "-0x1.812746b037553p-1")])),
    27: {13: from_hex("-0x1.383f6d982176dp-67")[0]},
}
# The heads that the fit has to give, {row: (c0 head, c1 head)}.
HEADS_A53 = {27: from_hex("0x1.80d1e00000000p-6", "-0x1.001a600000000p-10")}


def fit(low, high, degree, origin, fixed):
    """In powers of a - origin, the least relative error with the fixed coefficients kept."""
    if len(fixed) == degree + 1:
        return [fixed[n] for n in range(degree + 1)]

    def target(d):
        return scaled_erfc(origin + d)

    return holding(minimax_fit, target, low - origin, high - origin, degree, fixed, scale=target)


def rows(first_octave, per_octave, count, degree, from_start, fixed):
    for r, (low, high) in enumerate(intervals(first_octave, per_octave, count)):
        yield fit(low, high, degree, low if from_start else 0, fixed.get(r, {}))


def split_row(c):
    heads = [truncated(c[0], 20), truncated(c[1], 20)]
    return doubles([*heads, c[0] - heads[0], c[1] - heads[1], *c[2:]])


def split_rows(fitted):
    for r, c in enumerate(fitted):
        row = split_row(c)
        assert r not in HEADS_A53 or row[:2] == HEADS_A53[r]
        yield row


# Near 0 the cubic is the start of the Taylor series.
TAYLOR_START = {0: dict(enumerate(doubles(taylor(scaled_erfc, 0, 3))))}

write_header(
    "special/erfc_tables.h",
    table("erfcIntervalRowsA21", "double",
          """Cubics in a for erfc(a) * exp(a^2). Row 0 serves a < 1/64 and is the start of the
          Taylor series at 0, each further row a sixteenth of an octave. Rows 1 and 149 are fixed
          fits; the others have the least relative error.""",
          (doubles(c) for c in rows(-6, 16, 150, 3, False, TAYLOR_START | FIXED_A21))),
    table("erfcIntervalRowsA24", "double",
          """Polynomials of degree 6 for erfc(a) * exp(a^2), in the distance of a from the start of
          its interval. Row 0 serves a < 1/4, each further row a quarter of an octave. Rows 0 and
          22 are fixed fits; the others have the least relative error.""",
          (doubles(c) for c in rows(-2, 4, 23, 6, True, FIXED_A24))),
    table("erfcIntervalRowsA26A50", "double",
          """The same, of degree 12. Some coefficients of rows 0 and 27 are fixed, and the others
          fitted around them.""",
          (doubles(c) for c in rows(-2, 4, 28, 12, True, FIXED_A26A50))),
    table("erfcIntervalRowsA53", "double",
          """The same, of degree 13: {c0 head, c1 head, c0 low, c1 low, c2, ..., c13}, with heads of
          20 bits, truncated. Some coefficients of rows 0 and 27 are fixed.""",
          split_rows(rows(-2, 4, 28, 13, True, FIXED_A53))),
    table("twoPowTable128d", "double", "Entry j: the double nearest 2^(j/128).",
          doubles(powers_of_two(128))),
    table("twoPowTable128split", "double",
          """Row j: {head, tail} with 2^(j/128) = head + tail. The head is truncated to 26 bits, the
          tail rounded to a double.""",
          (head_and_tail(power, truncated, 26) for power in powers_of_two(128))),
)
