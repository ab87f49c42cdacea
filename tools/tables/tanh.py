"""The piecewise polynomials of Tanh."""

from mpmath import mpf, tanh

from fitting import minimax_fit
from tablegen import table, to_double, with_fixed, write_header

# Rows that are fixed, not fitted. No row 0 has a constant term, which keeps the relative error
# small down to the least argument.
FIXED_A11 = {
    0: (0.0, 0.999836951126849),
    1: (2.2273617039939466e-05, 0.9989623266619947),
    132: (0.9999998546486664, 1.4166571622540979e-08),
}
FIXED_A21 = {
    0: (0.0, 1.0000000080972835, -3.8282289125186144e-06, -0.33309708258468135),
    1: (-1.8473839563304073e-08, 1.0000021512359671, -8.906031613262944e-05, -0.33195076126442213),
    132: (0.9999899835164849, 2.9174104711285036e-06, -2.839493400307523e-07,
          9.233192745401905e-09),
}
FIXED_A24 = {
    0: (0.0, 1.0000000000965834, -5.576198911165821e-08, -0.33332811536435064,
        -0.00017871682066632896, 0.13610485446766843, -0.01988131767817308),
    25: (0.9975820321463517, 0.0015078285922746656, -0.0003930435469050952, 5.4795559491202845e-05,
         -4.307563496220413e-06, 1.809828683198534e-07, -3.174178875721673e-09),
}
FIRST_A26A50 = (0, 1, 0, -0.3333333333333331, 0, 0.1333333333330792, 0, -0.053968253870618446, 0,
                0.021869470664392057, 0, -0.008861554677740711, 0, 0.0035135598056577114, 0, 1)
FIRST_A53 = (0, 0, 1, -2.264132406596103e-14, -0.33333333332733495, -6.165791385711494e-10,
             0.13333336553530611, -9.66802156387986e-07, -0.05395055916051593,
             -0.0002008940439550829, 0.023253339490596985, -0.00532000281158629, 0)
# The point around which the piece [18, 20) of A53 is expanded, in place of its middle.
LAST_CENTRE_A53 = mpf(18.53077373269925)
# Coefficients that are fixed, not fitted, by row and then by column. They differ from the fits
# below by far less than the rows' errors: row 1 of A53 has the constant term of the polynomial
# whose largest relative error is least, with no term held, and in row 58 the head is tanh of the
# centre truncated, not rounded.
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
          "{c0 .. c13, base, scale}: polynomials in scale * |x| - base. " + geometry("1/8", 4, 20),
          with_fixed([FIRST_A26A50, *(row_a26a50(*piece) for piece in pieces(1 / 8, 20, 4)),
                      [1] + [0] * 15], FIXED_A26A50)),
    table("tanhPieceTableA53", "double",
          "{c0Low, c0High, c1 .. c10, negBase}: polynomials in |x| + negBase. "
          + geometry("1/8", 8, 20),
          with_fixed([FIRST_A53, *(row_a53(*piece) for piece in pieces(1 / 8, 20, 8)),
                      [0, 1] + [0] * 11], FIXED_A53)),
)
