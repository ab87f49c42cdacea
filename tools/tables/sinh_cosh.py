"""The nodes of Sinh and Cosh."""

from mpmath import cosh, ln2, mpf, sinh

from fitting import horner_noise, minimax_fit, minimax_with_margins, rounded_fit
from tablegen import (from_hex, head_and_tail, table, to_double, to_float, truncated, ulp,
                      write_header)

# Rows of sinhNodeTable32f that are fixed, not fitted. Row 0 must have no constant term, so that a
# tiny argument comes back unchanged.
FIXED_CUBICS = {
    0: from_hex("0.0", "0x1.00a85cp-45", "-0x1.82407cp-36", "0x1.55565cp-3"),
    1: from_hex("0x1.c6bb6cp-17", "0x1.ec10c4p-11", "0x1.630354p-6", "0x1.559ab4p-3"),
    31: from_hex("0x1.c44cecp-2", "0x1.0bb5acp0", "0x1.c8e156p-1", "0x1.5cf992p-2"),
    32: from_hex("-0x1.33825p-14", "0x1.1p1", "0x1.e004cep-1", "0x1.6aac16p-2"),
    33: from_hex("-0x1.43034cp-14", "0x1.1aa7dep1", "0x1.f80b6ap-1", "0x1.791388p-2"),
    240: from_hex("-0x1.480476p-1", "0x1p14", "0x1.00029p13", "0x1.5557eap11"),
    255: from_hex("-0x1.39f84ep0", "0x1.ea4afap14", "0x1.ea4fe2p13", "0x1.46e4dap12"),
}


def power(j, count):
    return 2 ** (mpf(j) / count)


# The float evaluation of a node's cubic: r = (a - n L1) - n L2 with a = |x|, then
# y = (((d r + c) r + b) r + a_j) + leading, the leading term |x| below node 32 and 2 c from there.
LN2_HEAD, LN2_TAIL = mpf(float.fromhex("0x1.62ep-5")), mpf(float.fromhex("0x1.0bfbe8p-19"))
LARGEST_NODE = 2047  # n of the largest argument on the fast path, 88.70
# The kernel's error that a cubic may leave, in units in the last place of the result.
SINH_LIMIT = 0.6


def sinh_points(j, count=384):
    """Points across node j's interval: the basis of {a, b, c, d}, the target, the unit in the
    last place of the result, and the room that the roundings outside the cubic take there."""
    node, radius = j * ln2 / 16, ln2 / 32 * (1 + mpf(2) ** -20)
    # The node that n stands for when j serves again beyond the table, where r is least exact.
    n = j if j < 240 else j + 16 * ((LARGEST_NODE - j) // 16)
    reduction = ulp(n * LN2_TAIL, 24) / 2 + float(abs(n * (LN2_HEAD + LN2_TAIL - ln2 / 16)))
    points = []
    for i in range(count + 1):
        r = float(-radius + 2 * radius * i / count)
        value = sinh(node + r)
        unit = ulp(value, 24)
        slope = cosh(node + r) - (1 if j < 32 else 0)
        if j < 32:
            basis, target = [1, r, r * r, r**3], value - node - r
        else:
            basis, target = [1, r, 2 + mpf(r) ** 2, mpf(r) ** 3], value
        room = 0.5 + float(slope) * (ulp(r, 24) / 2 + reduction) / unit
        points.append((r, [mpf(x) for x in basis], target, unit, room))
    return points


def sinh_bound(row, points):
    return max(abs(float((sum(c * b for c, b in zip(row, basis)) - target) / unit)) + room
               + horner_noise(row, r, 24) / unit for r, basis, target, unit, room in points)


def sinh_cubic(j):
    if j in FIXED_CUBICS:
        return [to_float(value) for value in FIXED_CUBICS[j]]
    node, radius = j * ln2 / 16, ln2 / 32
    a, b, c, d = minimax_fit(lambda r: sinh(node + r), -radius, radius, 3)
    if j < 32:
        a, b = a - node, b - 1
    else:
        a -= 2 * to_float(c)
    row = [to_float(value) for value in (a, b, c, d)]
    stored, points = [float(x) for x in row], sinh_points(j)
    if sinh_bound(stored, points) <= SINH_LIMIT:
        return row
    # Fitted again in units of the result, leaving the roundings their room, and rounded with a
    # search over the last places. From node 32 on, a carries the rounding error of 2 c.
    basis, targets = [p[1] for p in points], [p[2] for p in points]
    units = [p[3] for p in points]
    margins = [p[4] + horner_noise(stored, p[0], 24) / p[3] for p in points]
    fit = minimax_with_margins(basis, targets, units, margins)

    def follow(row, k, old):
        if j >= 32 and k == 2:
            row = [float(to_float(row[0] - 2 * (row[2] - old))), *row[1:]]
        return row

    better = rounded_fit(basis, targets, units, margins, fit, "float", first=2 if j >= 32 else 0,
                         follow=follow)
    return better if sinh_bound(better, points) < sinh_bound(stored, points) else row


def opposite_powers(j):
    powers = power(-j, 64), power(j, 64)
    heads = [truncated(value, 18) for value in powers]
    return [to_float(value - head) for value, head in zip(powers, heads)] + heads


write_header(
    "hyperbolic/sinh_cosh_tables.h",
    table("sinhNodeTable32f", "float",
          """Row j: the cubic a + b r + c r^2 + d r^3 for |r| <= ln 2 / 32 around t = j ln 2 / 16.
          Below row 32 it approximates sinh(t + r) - (t + r), from there on sinh(t + r) - 2 c.
          Rows whose float evaluation can err by more than 0.6 ulp are fitted again to its
          roundings.""",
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
