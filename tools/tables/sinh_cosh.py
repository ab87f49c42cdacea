"""The nodes of Sinh and Cosh."""

from mpmath import ln2, mpf, sinh

from fitting import minimax_fit
from tablegen import head_and_tail, table, to_double, to_float, truncated, write_header

# Rows of sinhNodeTable32f that are fixed, not fitted. Row 0 must have no constant term, so that a
# tiny argument comes back unchanged.
FIXED_CUBICS = {
    0: (0.0, 2.84947237e-14, -2.19558781e-11, 0.166668624),
    1: (1.35520731e-05, 0.000938540441, 0.021668274, 0.166798979),
    31: (0.441699684, 1.04574084, 0.892344177, 0.340795785),
    32: (-7.33158668e-05, 2.125, 0.937536657, 0.354172081),
    33: (-7.70122715e-05, 2.2082479, 0.984462082, 0.368238568),
    240: (-0.640659034, 16384.0, 8192.3203125, 2730.74731),
    255: (-1.22644508, 31378.7441, 15689.9854, 5230.30322),
}


def power(j, count):
    return 2 ** (mpf(j) / count)


def sinh_cubic(j):
    if j in FIXED_CUBICS:
        return [to_float(value) for value in FIXED_CUBICS[j]]
    node, radius = j * ln2 / 16, ln2 / 32
    a, b, c, d = minimax_fit(lambda r: sinh(node + r), -radius, radius, 3)
    if j < 32:
        a, b = a - node, b - 1
    else:
        a -= 2 * to_float(c)
    return [to_float(value) for value in (a, b, c, d)]


def opposite_powers(j):
    powers = power(-j, 64), power(j, 64)
    heads = [truncated(value, 18) for value in powers]
    return [to_float(value - head) for value, head in zip(powers, heads)] + heads


write_header(
    "hyperbolic/sinh_cosh_tables.h",
    table("sinhNodeTable32f", "float",
          """Row j: the cubic a + b r + c r^2 + d r^3 for |r| <= ln 2 / 32 around t = j ln 2 / 16.
          Below row 32 it approximates sinh(t + r) - (t + r), from there on sinh(t + r) - 2 c.""",
          map(sinh_cubic, range(256))),
    table("coshExp2PairTable32f", "float",
          """Row j: the tails of 2^(-j/64) and 2^(j/64), then their heads. A head is truncated to 18
          bits, a tail rounded to a float.""",
          map(opposite_powers, range(64))),
    table("halfExp2Table256", "double",
          "Entry j: the double nearest 2^(j/256) / 2.",
          (to_double(power(j, 256) / 2) for j in range(257))),
    table("coshExp2Table128", "double",
          "Row j: the head and the tail of 2^(j/128) / 2, then 2^(-j/128) / 2, each rounded.",
          ([*head_and_tail(power(j, 128) / 2), to_double(power(-j, 128) / 2)] for j in range(128))),
    table("sinhNodeTable128", "double",
          "Row j: {sinh t, e^-t / 2} at t = j ln 2 / 128, each rounded.",
          ([to_double(sinh(j * ln2 / 128)), to_double(power(-j, 128) / 2)] for j in range(128))),
)
