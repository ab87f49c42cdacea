"""Short reciprocals and their logarithms, for Ln, Log10, Log1p and Pow."""

from mpmath import ln, log10, mpf

from tablegen import (grid, head_and_tail, rounded_to_places, table, to_double, to_float,
                      truncated_to_places, write_header)


def exactly(text):
    return mpf(float.fromhex(text))


def reciprocals(count, places):
    """1 / (1 + j / count) for j from 0 to count, rounded to `places` binary places."""
    return [rounded_to_places(1 / c, places) for c in grid(count)]


def folded(log):
    """Pairs r, -log r. The upper half is for halved significands, so its r counts double."""
    return [(r, -log(r if j < 256 else 2 * r)) for j, r in enumerate(reciprocals(512, 23))]


def biased_logarithms(log, lowest, pivot, bias, log_of_two, places, to_element):
    """Rows for the integers R from `lowest` to twice that, to be added to E * log_of_two.

    The kernel's two-part constant is not exactly log 2. So each row takes out the very multiple of
    it that the kernel adds for an argument near 1, and the two cancel without a trace.
    """
    high, low = map(exactly, log_of_two)
    for integer in range(lowest, 2 * lowest + 1):
        anchor, exponent = (2 * lowest, bias) if integer > pivot else (lowest, bias - 1)
        value = log(mpf(anchor) / integer)
        head = rounded_to_places(value, places)
        yield head - exponent * high, to_element(value - head - exponent * low)


write_header(
    "explog/log10_32f_tables.h",
    table("log10Table32f", "float",
          """Row j: {111.1796875 * r, head, tail}. r is 1 / (1 + j/64) rounded to a multiple of
          2^-7; head + tail = -log10 r, with the head a multiple of 2^-18.""",
          ((111.1796875 * r, *head_and_tail(-log10(r), rounded_to_places, 18, to_float))
           for r in reciprocals(64, 7))),
    table("log10RcpTable32f", "float",
          """Row R - 111: {head, tail} with head + tail = log10(222 / R) - 127 log10 2. The head is a
          multiple of 2^-17.""",
          biased_logarithms(log10, 111, 157, 127, ("0x1.3442p-2", "-0x1.95ecp-19"), 17, to_float)),
)

write_header(
    "explog/ln_log10_64f_tables.h",
    table("lnTable64f", "double",
          """Row j: {r, head, tail}. r is 1 / (1 + j/512) rounded to a multiple of 2^-23;
          head + tail = -ln r, less ln 2 from j = 256 up, with the head a multiple of 2^-34.""",
          ((r, *head_and_tail(value, rounded_to_places, 34)) for r, value in folded(ln))),
    table("log10Table64f", "double",
          """Row j: {0.43359375 * r, head, tail}. r is 1 / (1 + j/512) truncated to a multiple of
          2^-13; head + tail = -log10 r, with the head a multiple of 2^-44.""",
          ((0.43359375 * r, *head_and_tail(-log10(r), rounded_to_places, 44))
           for r in (truncated_to_places(1 / c, 13) for c in grid(512)))),
    table("lnTable64fA26", "double",
          "Row j: {r, -ln r}, with the r of lnTable64f, and less ln 2 from j = 256 up.",
          ((r, to_double(value)) for r, value in folded(ln))),
    table("log10Table64fA26", "double",
          "Row j: {r, -log10 r}, with the r of lnTable64f, and less log10 2 from j = 256 up.",
          ((r, to_double(value)) for r, value in folded(log10))),
)

write_header(
    "explog/log1p_tables.h",
    table("log1pTable32f", "float",
          """Row j: {r, head, tail}. r is 1 / (1 + j/64) rounded to a multiple of 2^-7;
          head + tail = -ln r, with the head a multiple of 2^-17.""",
          ((r, *head_and_tail(-ln(r), rounded_to_places, 17, to_float))
           for r in reciprocals(64, 7))),
    table("log1pRcpTable32f", "float",
          """Row R - 128: {head, tail} with head + tail = ln(256 / R) - 127 ln 2. The head is a
          multiple of 2^-15.""",
          biased_logarithms(ln, 128, 181, 127, ("0x1.62e4p-1", "0x1.7f7cp-20"), 15, to_float)),
    table("log1pRcpPairTable64f", "double",
          """Row R - 512: {head, tail} with head + tail = ln(1024 / R) - 1023 ln 2. The head is a
          multiple of 2^-40.""",
          biased_logarithms(ln, 512, 724, 1023, ("0x1.62e42fefap-1", "0x1.cf79abc9ep-40"), 40,
                            to_double)),
)

write_header(
    "tables/ln_reciprocal_tables.h",
    table("lnTable32f", "double",
          """Row j: {r, head, tail}. r is 1 / (1 + j/64) rounded to a multiple of 2^-11;
          head + tail = -ln r, with the head a multiple of 2^-42.""",
          ((r, *head_and_tail(-ln(r), rounded_to_places, 42)) for r in reciprocals(64, 11))),
    table("log1pRcpTable64f", "double",
          "Entry R - 512: ln(512 / R) up to R = 724, and ln(1024 / R) above.",
          (to_double(ln(mpf(512 if r <= 724 else 1024) / r)) for r in range(512, 1025))),
)
