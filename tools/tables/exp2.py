"""Fractional powers of two, for the exponentials and the powers."""

from mpmath import mpf

from tablegen import double_bits, float_bits, table, to_double, to_float, truncated, write_header


def powers(count):
    return [2 ** (mpf(j) / count) for j in range(count)]


def head_and_excess(power):
    head = truncated(power, 24)
    return head, to_float(power / head - 1)


def head_and_tail(power):
    head = truncated(power, 45)
    return head, to_double(power - head)


write_header(
    "tables/exp2_tables.h",
    table("exp2MantTable32f", "uint32_t",
          "Entry j: the fraction field of the float nearest 2^(j/128).",
          (float_bits(power) % 2**23 for power in powers(128))),
    table("exp2HiLoTable32f", "float",
          """Row j: {head, excess} with 2^(j/128) = head * (1 + excess). The head is truncated to a
          float, the excess rounded to one.""",
          map(head_and_excess, powers(128))),
    table("exp2MantTable64f", "uint64_t",
          "Entry j: the fraction field of the double nearest 2^(j/128).",
          (double_bits(power) % 2**52 for power in powers(128))),
    table("exp2SplitTable64", "double",
          """Row j: {head, tail} with 2^(j/64) = head + tail. The head is truncated to 45 bits, the
          tail rounded to a double.""",
          map(head_and_tail, powers(64))),
    table("twoPowTable64d", "double",
          "Row j: {head, excess} with 2^(j/64) = head * (1 + excess), both rounded to doubles.",
          ((to_double(power), to_double(power / to_double(power) - 1)) for power in powers(64))),
    table("twoPowAbsTable64d", "double",
          "Row j: {head, tail} with 2^(j/64) = head + tail, both rounded to doubles.",
          ((to_double(power), to_double(power - to_double(power))) for power in powers(64))),
)
