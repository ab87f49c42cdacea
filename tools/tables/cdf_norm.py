"""The upper tail Q of the normal distribution: on grids of nodes, and as piecewise fits."""

from functools import cache

from mpmath import exp, ldexp, linspace, mpf, ncdf, nint, npdf

from fitting import chebyshev_fit, evaluate, holding
from tablegen import (double_bits, doubles, float_bits, from_hex, head_and_tail, powers_of_two,
                      table, to_double, to_float, truncated, write_header)


@cache
def upper_tail(a):
    return ncdf(-a)


LAST_ROW = "The last row, at the clamp, holds zeros."


def scaled_nodes(count, per_unit, lift):
    grid = (mpf(k) / per_unit for k in range(count))
    return [(ldexp(upper_tail(n), lift), ldexp(npdf(n), lift)) for n in grid]


def plain_table(level, element, count, per_unit, lift):
    to_element = to_float if element == "float" else to_double
    return table(
        f"cdfNormNodeRows{level}", element,
        f"""Row k: 2^{lift} times the upper tail and the density at k/{per_unit}, rounded to
        nearest. {LAST_ROW}""",
        [*(tuple(map(to_element, node)) for node in scaled_nodes(count - 1, per_unit, lift)),
         (0, 0)])


def packed_table(level, element, count, per_unit, lift):
    word, to_bits, fraction_bits, excess_bits = {
        "float": ("uint32_t", float_bits, 23, 6), "double": ("uint64_t", double_bits, 52, 9)}[element]

    def row(tail, density):
        head = truncated(tail, fraction_bits + 1)
        excess = int(nint(ldexp((tail - head) / density, fraction_bits + excess_bits)))
        rebased = to_bits(density) - ((to_bits(head) >> fraction_bits) - 1 << fraction_bits)
        assert excess < 2**excess_bits and 0 <= rebased < 2 ** (fraction_bits + 3)
        return to_bits(head), excess << (fraction_bits + 3) | rebased

    return table(
        f"cdfNormNodeRows{level}", word,
        f"""Row k: two words for Q and F, 2^{lift} times the upper tail and the density at
        k/{per_unit}. The first encodes H, which is Q truncated to a {element}. The second holds the
        integer nearest (Q - H) / F * 2^{fraction_bits + excess_bits} in its top {excess_bits} bits,
        then in three bits one more than F's exponent less H's, then F's fraction. The last row,
        at the clamp, stands for zeros: H is the smallest normal number, which nothing is left of
        once scaled back, and the second word is 0, so that F decodes to 0.""",
        [*(row(*node) for node in scaled_nodes(count - 1, per_unit, lift)),
         (to_bits(2.0 ** {"float": -126, "double": -1022}[element]), 0)])


EXPANSION_POINTS = [0.125, 0.3125, 0.625, 1.25, 1.5, 1.5, 2.5, 3, 3, 5, 6, 6, 10, 12, 12, 12, 20,
                    24, 24, 24, 40, 48]


# Coefficients whose values are fixed, {row: {power: parts}}; c0 and c1 as head and low part, whose
# heads are truncated rather than rounded. The others are fitted around them.
FIXED = {
    0: {0: from_hex("0x1.cd116c3bf96a6p-2", "0x1.f9b54729842dbp-56"),
        1: from_hex("-0x1.9556797fced53p-2", "-0x1.374d306cd66f4p-56"),
        15: from_hex("0x1.49d1a8b513b9cp-25")},
    6: {0: from_hex("0x1.21725231700b8p-3", "0x1.7bd6602bf1b1dp-57"),
        1: from_hex("-0x1.75ab63fbbab5ap-5", "-0x1.ef575e65938f7p-58")},
    21: {0: from_hex("0x1.1039feda97a4bp-7", "0x1.7b909409eaa8ep-60"),
         15: from_hex("-0x1.a3d55d1b1e847p-86")},
}


def scalar_row(k, point):
    def target(l):
        a = point + l
        return upper_tail(a) * (exp(a * a / 2) if k >= 6 else 1)

    def interpolated(f, low, high, degree, held):
        return holding(lambda g, *interval, scale: chebyshev_fit(g, *interval), f, low, high,
                       degree, held)

    fixed = {n: sum(parts) for n, parts in FIXED.get(k, {}).items()}
    low, high = (min(2 ** (mpf(end) / 4) - 1, mpf(38.5)) - point for end in (k, k + 1))
    # The six leading coefficients are fitted last, to make up for the rounding of the others.
    upper = doubles(interpolated(target, low, high, 15, fixed)[6:])
    leading = interpolated(lambda l: target(l) - l**6 * evaluate(upper, l), low, high, 5,
                           {n: value for n, value in fixed.items() if n < 6})
    pairs = [FIXED[k][n] if n in fixed else head_and_tail(c) for n, c in enumerate(leading)]

    stored = [*map(sum, pairs), *upper]
    assert all(abs(evaluate(stored, l) / target(l) - 1) < 2**-65 for l in linspace(low, high, 200))
    return [-point, *(part for pair in pairs for part in pair), *upper]


write_header(
    "special/cdf_norm32f_tables.h",
    plain_table("A11", "float", 455, 32, lift=48),
    plain_table("A21", "float", 908, 64, lift=48),
    packed_table("A24", "float", 908, 64, lift=64),
)
write_header(
    "special/cdf_norm64f_tables.h",
    plain_table("A26", "double", 2465, 64, lift=128),
    plain_table("A50", "double", 4928, 128, lift=128),
    packed_table("A53", "double", 4928, 128, lift=128),
)
write_header(
    "special/cdf_norm_scalar_tables.h",
    table("cdfNormScalarRows", "double",
          """Row k serves 2^k <= (a + 1)^4 < 2^(k+1): {shift, c0 head, c0 low, ..., c5 head, c5 low,
          c6, ..., c15}. The polynomial in a + shift is the upper tail at a, from row 6 on times
          exp(a^2 / 2), to a relative 2^-65. Some coefficients of rows 0, 6 and 21 are fixed, and
          the others fitted around them.""",
          (scalar_row(k, point) for k, point in enumerate(EXPANSION_POINTS))),
    table("cdfNormExp2Table", "double",
          """Row j: {head, tail} with 2^(j/64) = head + tail. The head is truncated to 26 bits, the
          tail rounded to a double.""",
          (head_and_tail(power, truncated, 26) for power in powers_of_two(64))),
)
