"""Fractional powers of two, for the exponentials and the powers."""

from tablegen import (double_bits, float_bits, head_and_tail, powers_of_two, table, to_double,
                      to_float, truncated, write_header)


def head_and_excess(power):
    head = truncated(power, 24)
    return head, to_float(power / head - 1)


write_header(
    "tables/exp2_tables.h",
    table("exp2MantTable32f", "uint32_t",
          "Entry j: the fraction field of the float nearest 2^(j/128).",
          (float_bits(power) % 2**23 for power in powers_of_two(128))),
    table("exp2HiLoTable32f", "float",
          """Row j: {head, excess} with 2^(j/128) = head * (1 + excess). The head is truncated to a
          float, the excess rounded to one.""",
          map(head_and_excess, powers_of_two(128))),
    table("exp2MantTable64f", "uint64_t",
          "Entry j: the fraction field of the double nearest 2^(j/128).",
          (double_bits(power) % 2**52 for power in powers_of_two(128))),
    table("exp2SplitTable64", "double",
          """Row j: {head, tail} with 2^(j/64) = head + tail. The head is truncated to 45 bits, the
          tail rounded to a double.""",
          (head_and_tail(power, truncated, 45) for power in powers_of_two(64))),
    table("twoPowTable64d", "double",
          "Row j: {head, excess} with 2^(j/64) = head * (1 + excess), both rounded to doubles.",
          ((to_double(power), to_double(power / to_double(power) - 1))
           for power in powers_of_two(64))),
    table("twoPowAbsTable64d", "double",
          "Row j: {head, tail} with 2^(j/64) = head + tail, both rounded to doubles.",
          map(head_and_tail, powers_of_two(64))),
)
