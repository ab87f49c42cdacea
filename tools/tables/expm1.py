"""Fractional powers of two, in the forms that e^x - 1 needs."""

from mpmath import mpf

from tablegen import float_bits, rounded, table, to_double, to_float, write_header


def powers(count):
    return [2 ** (mpf(j) / count) for j in range(count)]


def head_and_tail(power, bits, to_element):
    head = rounded(power, bits)
    return head, to_element(power - head)


write_header(
    "explog/expm1_tables.h",
    table("expm1MantTable32f", "uint32_t",
          "Entry j: the fraction field of the float nearest 2^(j/32).",
          (float_bits(power) % 2**23 for power in powers(32))),
    table("expm1SplitTable32f", "float",
          "Row j: {head, tail} with 2^(j/64) = head + tail. The head is rounded to 12 bits.",
          (head_and_tail(power, 12, to_float) for power in powers(64))),
    table("expm1SplitTable64f", "double",
          "Row j: {head, tail} with 2^(j/128) = head + tail. The head is rounded to 26 bits.",
          (head_and_tail(power, 26, to_double) for power in powers(128))),
)
