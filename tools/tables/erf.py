"""The error function and its slope on a grid of nodes."""

from mpmath import erf, exp, floor, ldexp, mpf, pi, sqrt

from tablegen import double_bits, float_bits, table, to_double, to_float, truncated, write_header


def nodes(count, per_unit):
    return [mpf(k) / per_unit for k in range(count)]


def plain_rows(grid, to_element):
    return [(to_element(erf(n)), to_element(2 / sqrt(pi) * exp(-n * n))) for n in grid]


def packed_rows(grid, to_bits, precision, bias, excess_bits, lift):
    def row(n):
        head = truncated(erf(n), precision)
        excess = int(floor(ldexp(erf(n) / head - 1, precision - 1 + excess_bits)))
        word = excess << (precision + 2) | to_bits(ldexp(head, 7 - bias))
        return word, to_bits(ldexp(exp(-n * n), lift))

    return [(0, to_bits(2**lift))] * 4 + [row(n) for n in grid[4:]]


PLAIN = "Row k: {erf n, erf' n} at n = k/128, rounded to nearest."
PACKED = """Row k, for n = k/{per_unit}: two words. With H = erf n truncated to a {type}, the first
    holds floor((erf n / H - 1) * 2^{excess}) in its top {bits} bits and the encoding of
    H * 2^-{down} below them. The second encodes 2^{lift} * exp(-n^2). Rows 0 to 3 all stand for
    n = 0."""

write_header(
    "special/erf_tables.h",
    table("erfNodeRowsA21", "float", PLAIN, plain_rows(nodes(504, 128), to_float)),
    table("erfNodeRowsA24", "uint32_t",
          PACKED.format(per_unit=256, type="float", excess=29, bits=6, down=120, lift=6),
          packed_rows(nodes(1007, 256), float_bits, 24, 127, excess_bits=6, lift=6)),
    table("erfNodeRowsA26A50", "double", PLAIN, plain_rows(nodes(768, 128), to_double)),
    table("erfNodeRowsA53", "uint64_t",
          PACKED.format(per_unit=128, type="double", excess=61, bits=9, down=1016, lift=32),
          packed_rows(nodes(768, 128), double_bits, 53, 1023, excess_bits=9, lift=32)),
)
