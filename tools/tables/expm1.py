"""Fractional powers of two, in the forms that e^x - 1 needs."""

from tablegen import (float_bits, head_and_tail, powers_of_two, rounded, table, to_float,
                      write_header)

write_header(
    "explog/expm1_tables.h",
    table("expm1MantTable32f", "uint32_t",
          "Entry j: the fraction field of the float nearest 2^(j/32).",
          (float_bits(power) % 2**23 for power in powers_of_two(32))),
    table("expm1SplitTable32f", "float",
          "Row j: {head, tail} with 2^(j/64) = head + tail. The head is rounded to 12 bits.",
          (head_and_tail(power, rounded, 12, to_float) for power in powers_of_two(64))),
    table("expm1SplitTable64f", "double",
          "Row j: {head, tail} with 2^(j/128) = head + tail. The head is rounded to 26 bits.",
          (head_and_tail(power, rounded, 26) for power in powers_of_two(128))),
)
