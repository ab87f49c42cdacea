"""The piecewise polynomials of Tanh."""

from mpmath import mpf, tanh

from fitting import minimax_fit
from tablegen import from_hex, table, to_double, with_fixed, write_header

# Rows that are fixed, not fitted. No row 0 has a constant term, which keeps the relative error
# small down to the least argument.
FIXED_A11 = {
    0: from_hex("0.0", "0x1.ffeaa0fcd8264p-1"),
    1: from_hex("0x1.75b074ed943b7p-16", "0x1.ff77fd75e60f6p-1"),
    132: from_hex("0x1.fffffb1f71098p-1", "0x1.e6c27b57171e2p-27"),
}
FIXED_A21 = {
    0: from_hex("0.0", "0x1.00000022c70ebp0", "-0x1.00e878cffa194p-18", "-0x1.551766d0607a9p-2"),
    1: from_hex("-0x1.3d60ce3e4c297p-26", "0x1.000024177cf5cp0", "-0x1.758bc94a51a25p-14",
                "-0x1.53eae67e0d4fp-2"),
    132: from_hex("0x1.fffeafe70fcfcp-1", "0x1.879175e3549f5p-19", "-0x1.30e36677d1813p-22",
                  "0x1.3d4005b42d48fp-27"),
}
FIXED_A24 = {
    0: from_hex("0.0", "0x1.000000006a31dp0", "-0x1.defde92c4f79bp-25", "-0x1.5553f7294f0ddp-2",
                "-0x1.76cbdcccdb701p-13", "0x1.16be24561fb19p-3", "-0x1.45bc4a4eaa3afp-6"),
    25: from_hex("0x1.fec312764aa67p-1", "0x1.8b44a9f798b0ep-10", "-0x1.9c22d2e0b62a3p-12",
                 "0x1.cba89167d11cap-15", "-0x1.2113609b1cfep-18", "0x1.84a862529b1b2p-23",
                 "-0x1.b4417d9a939c3p-29"),
}
FIRST_A26A50 = from_hex("0.0", "0x1p0", "0.0", "-0x1.5555555555551p-2", "0.0",
                        "0x1.111111110ed4dp-3", "0.0", "-0x1.ba1ba1acb0632p-5", "0.0",
                        "0x1.664f355233884p-6", "0.0", "-0x1.22601bc42ca2cp-7", "0.0",
                        "0x1.cc8780ea6a00bp-9", "0.0", "0x1p0")
FIRST_A53 = from_hex("0.0", "0.0", "0x1p0", "-0x1.97dead79668d3p-46", "-0x1.555555553af3cp-2",
                     "-0x1.52f7cca134846p-31", "0x1.11111563849d6p-3", "-0x1.038623673ffb2p-20",
                     "-0x1.b9f685e64022ep-5", "-0x1.a54e2b28f2207p-13", "0x1.7cfb9328a230ep-6",
                     "-0x1.5ca6d61723e02p-8", "0.0")
# The point around which the piece [18, 20) of A53 is expanded, in place of its middle.
LAST_CENTRE_A53 = from_hex("0x1.287e0c98f84e5p4")[0]
# Coefficients that are fixed, not fitted, by row and then by column; they move the rows' values by
# far less than the rows' errors. They come from fits in which c0 is free too: row 1 of A53 has the
# constant term of the polynomial of least relative error on its piece, and the others lie within
# a few parts in 10^10 (row 29 of A26A50, on [16, 20]) or 10^14 (row 58 of A53, whose head is
# truncated, on [18, 55 ln 2 / 2], beyond which tanh rounds to 1) of such fits.
FIXED_A26A50 = {29: {1: "0x1.0b6c42de60f74p-50"}}
FIXED_A53 = {
    1: {0: "0x1.708a564fad29ap-60"},
    58: {0: "0x1.1bf1d80474f0fp-54", 1: "0x1.ffffffffffffep-1", 2: "0x1.72071400e6275p-52"},
}


def pieces(start, end, per_binade):
    """The intervals from start to end, where every binade is cut into equal parts."""
    binade = low = mpf(start)
    while low < end:
        high = low + binade / per_binade
        yield low, high
        low = high
        if low == 2 * binade:
            binade = low


def float_rows(start, per_binade, degree, fixed):
    rows = [fixed[0]]
    for j, (low, high) in enumerate(pieces(start, 10, per_binade), 1):
        rows.append(fixed.get(j) or [*map(to_double, minimax_fit(tanh, low, high, degree, tanh))])
    return [*rows, [1] + [0] * degree]


def higher_terms(low, high, centre, degree):
    """c1 and up of the polynomial in t = x - centre whose constant term is tanh(centre)."""
    def slope(t):
        return (tanh(centre + t) - tanh(centre)) / t

    return map(to_double, minimax_fit(slope, low - centre, high - centre, degree - 1))


def row_a26a50(low, high):
    centre = (low + high) / 2
    return [to_double(tanh(centre)), *higher_terms(low, high, centre, 13), centre, 1]


def row_a53(low, high):
    centre = (low + high) / 2 if high < 20 else LAST_CENTRE_A53
    head = to_double(tanh(centre))
    return [to_double(tanh(centre) - head), head, *higher_terms(low, high, centre, 10), -centre]


def geometry(start, per_binade, end):
    return f"""Row 0 serves |x| < {start}, then come {per_binade} rows to a binade, and the last row
               is the constant 1, from {end} on."""


write_header(
    "hyperbolic/tanh_tables.h",
    table("tanhPieceTableA11", "double",
          "Lines in |x|. " + geometry("1/32", 16, 10),
          float_rows(1 / 32, 16, 1, FIXED_A11)),
    table("tanhPieceTableA21", "double",
          "Cubics in |x|. " + geometry("1/32", 16, 10),
          float_rows(1 / 32, 16, 3, FIXED_A21)),
    table("tanhPieceTableA24", "double",
          "Sextics in |x|. " + geometry("1/8", 4, 10),
          float_rows(1 / 8, 4, 6, FIXED_A24)),
    table("tanhPieceTableA26A50", "double",
          "{c0 .. c13, base, scale}: polynomials in scale * |x| - base. " + geometry("1/8", 4, 20)
          + " Row 29 has a fixed c1.",
          with_fixed([FIRST_A26A50, *(row_a26a50(*piece) for piece in pieces(1 / 8, 20, 4)),
                      [1] + [0] * 15], FIXED_A26A50)),
    table("tanhPieceTableA53", "double",
          "{c0Low, c0High, c1 .. c10, negBase}: polynomials in |x| + negBase. "
          + geometry("1/8", 8, 20) + " Row 1 has a fixed c0Low, row 58 a fixed c0 and c1.",
          with_fixed([FIRST_A53, *(row_a53(*piece) for piece in pieces(1 / 8, 20, 8)),
                      [0, 1] + [0] * 11], FIXED_A53)),
)
