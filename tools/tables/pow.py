"""The logarithm and exponential tables of Pow and Powx."""

from mpmath import log, mpf

from tablegen import (grid, head_and_tail, powers_of_two, rounded, rounded_to_places, table,
                      to_double, to_float, truncated, truncated_to_places, write_header)

# Short approximations of 1 / ln 2, to which the base-2 logarithms reduce their arguments.
TARGET_32F = mpf(738) / 512
TARGET_64F = truncated(1 / log(2), 23)


def log2(x):
    # Rounded a little, so that the logarithm of a power of two is an integer exactly.
    return rounded_to_places(log(x, 2), 200)


def stages(first, second, third, places, to_element):
    def row(factor, logarithm):
        return factor, *head_and_tail(logarithm, truncated_to_places, places, to_element)

    return ([row(r, -log2(r) - (j >= len(first) // 2)) for j, r in enumerate(first)]
            + [row(r, -log2(r)) for r in second]
            + [row(r, log2(third[0] / r)) for r in third])


def stages_32f():
    first = [rounded_to_places(1 / centre, 7) for centre in grid(8)]
    second = [mpf(n) / 64 for n in (64, 62, 60, 69, 68, 67, 66, 65, 64)]
    third = [TARGET_32F + mpf(n) / 512
             for n in (0, -3, -6, -9, -11, 16, 15, 13, 12, 10, 9, 7, 6, 4, 3, 1, 0)]
    return stages(first, second, third, 17, to_float)


def around_one(last, above, step):
    """The centres of rows 0 to `last`. The first `above` rows lie `step` apart from 1 upward; the
    others lie below 1, where the same fraction bits weigh half as much."""
    return [1 + j * step if j < above else 1 - (last - j) * step / 2 for j in range(last + 1)]


def stages_64f():
    first = [rounded(1 / centre, 15) for centre in grid(32)]
    second = [rounded(1 / centre, 15) for centre in around_one(32, 15, mpf(2) ** -9)]
    third = [rounded(TARGET_64F / centre, 23) for centre in around_one(128, 61, mpf(2) ** -15)]
    return stages(first, second, third, 42, to_double)


def ln_row_32f(centre):
    factor = rounded_to_places(1 / centre, 8)
    return *head_and_tail(-log(factor), truncated_to_places, 14, to_float), factor, 0


def log2_row_64f(j, factor):
    return head_and_tail(log2(TARGET_64F / factor) - (j >= 512), truncated, 21)


FACTORS_64F = [rounded(TARGET_64F / centre, 23) for centre in grid(1024)]

write_header(
    "power/pow_scalar_tables.h",
    table("powLog2Stages32f", "float",
          """Three stages of 9, 9 and 17 rows {factor, head, tail}. The factors are short
          reciprocals of the rows' centres, in the last stage times 738/512. head + tail is the
          centre's log2, less 1 in the upper half of the first stage; the head is truncated to a
          multiple of 2^-17.""",
          stages_32f()),
    table("powLog2Stages64f", "double",
          """Three stages of 33, 33 and 129 rows {factor, head, tail}. The factors are reciprocals
          of the rows' centres with 15, 15 and 23 bits, in the last stage times 1 / ln 2 cut to 23
          bits. head + tail is the centre's log2, less 1 in the upper half of the first stage; the
          head is truncated to a multiple of 2^-42.""",
          stages_64f()),
    table("powExp2Table32f", "float",
          "Row j: {head, tail} with 2^(j/128) = head + tail; the head is a multiple of 2^-22.",
          (head_and_tail(power, rounded_to_places, 22, to_float) for power in powers_of_two(128))),
    table("exp2Table128", "double",
          "Row j: {head, tail} with 2^(j/128) = head + tail; the head is the nearest double.",
          map(head_and_tail, powers_of_two(128))),
)

write_header(
    "tables/pow_ln_tables.h",
    table("powLnTable32f", "float",
          """Row j: {head, tail, r, 0}, where r is the multiple of 1/256 nearest 1 / (1 + j/64) and
          -ln r = head + tail, with the head truncated to a multiple of 2^-14. The zero lets one
          load fetch a row.""",
          map(ln_row_32f, grid(64))),
    table("powLnTable", "double",
          "Row j: {ln c, 1/c} for c = 1 + j/256.",
          ((to_double(log(centre)), to_double(1 / centre)) for centre in grid(256))),
)

write_header(
    "power/pow64f_tables.h",
    table("powLog2Recip64f", "double",
          "Entry j: L / (1 + j/1024) rounded to 23 bits, where L is 1 / ln 2 cut to 23 bits.",
          FACTORS_64F),
    table("powLog2Table64f", "double",
          """Row j: {head, tail} of log2(L / powLog2Recip64f[j]), less 1 from row 512. The head is
          truncated to 21 bits.""",
          (log2_row_64f(j, factor) for j, factor in enumerate(FACTORS_64F))),
    table("exp2Table2048", "double",
          """Entry j: 2^(j/2048) * (1 - 7.1605195e-9). The factor centres the error of linear
          interpolation between the entries.""",
          (to_double(2 ** (mpf(j) / 2048) * (1 - mpf("7.1605195e-9"))) for j in range(2048))),
)
