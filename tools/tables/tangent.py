"""Taylor expansions of the tangent about the multiples of pi/32."""

from mpmath import fsum, mpf, pi, tan, zeta

from tablegen import doubles, rounded, table, to_double, write_header

DEGREE = 15
POLE = 16

# These values are part of the method, though they are not quite the nearest doubles: the tails of
# c0 in rows 1 to 7, and a few of the highest coefficients, by row and order.
C0_TAILS = {1: 5.310067104990916e-18, 2: 8.391794251189776e-19, 3: -1.2766990894767704e-17,
            4: 1.4349369603776825e-17, 5: -5.262646945055753e-17, 6: 4.1042270147086926e-17,
            7: -2.2923147680006748e-17}
COEFFICIENTS = {(4, 15): 0.07264809919351328, (15, 13): 2.4224432187216027e-07,
                (15, 14): -3.418638077308785e-08, (15, 15): 2.524819914327659e-08}


def tangent_series(j):
    """From tan' = 1 + tan^2."""
    c = [mpf(1) if j == 8 else tan(j * pi / 32)]
    for k in range(DEGREE):
        c.append(((k == 0) + fsum(c[i] * c[k - i] for i in range(k + 1))) / (k + 1))
    return c


def series_without_pole(j):
    """Of tan x + 1 / (x - pi/2)."""
    if j == POLE:
        return [2 * zeta(k + 1) / pi ** (k + 1) if k % 2 else mpf(0) for k in range(DEGREE + 1)]
    distance = (j - POLE) * pi / 32
    return [c + (-1) ** k / distance ** (k + 1) for k, c in enumerate(tangent_series(j))]


def row(j):
    if j > POLE:
        signs = [-1, -1, 1, 1] + [1 if k % 2 else -1 for k in range(2, DEGREE + 1)]
        return [sign * value for sign, value in zip(signs, row(2 * POLE - j))]
    if j <= 8:
        c = tangent_series(j)
        c0_head, c1_head = to_double(c[0]), 1 if c[1] < 1.5 else 2
    else:
        c = series_without_pole(j)
        c0_head, c1_head = rounded(c[0], 40), 0
    values = [c0_head, C0_TAILS.get(j, c[0] - c0_head), c1_head, c[1] - c1_head]
    values += [COEFFICIENTS.get((j, k), c[k]) for k in range(2, DEGREE + 1)]
    return doubles(values)


write_header(
    "trig/tan_scalar_tables.h",
    table("tanIntervalTable", "double",
          """Row j: the Taylor coefficients about j pi/32, as {c0 head, c0 tail, c1 head, c1 tail,
          c2, ..., c15}. Rows 9 to 23 expand tan x + 1 / (x - pi/2), with c0's head rounded to 40
          bits and no head of c1. The others expand tan x, and the head of c1 is 1 or 2.""",
          map(row, range(32))),
)
