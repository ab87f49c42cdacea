"""Sines and cosines at equal steps round the circle."""

from mpmath import cospi, floor, ldexp, log, mpf, sign, sinpi

from tablegen import rounded, table, to_double, to_float, truncated, write_header


def points(count):
    """(sine, cosine) of the angles 2 pi j / count."""
    return [(sinpi(mpf(2 * j) / count), cospi(mpf(2 * j) / count)) for j in range(count)]


def nearest_power(x):
    return rounded(x, 1)


def nearest_power_by_ratio(x):
    """The nudge sends the tie, the square root of 1/2, up to 1."""
    return 0 if x == 0 else sign(x) * ldexp(1, int(floor(log(abs(x), 2) + 0.5 + 1e-9)))


def rows(count, to_element=to_double, power_near=nearest_power, shorten=rounded):
    for sine, cosine in points(count):
        head, power = to_element(sine), power_near(cosine)
        yield to_element(cosine - power), head, shorten(sine - head, 24), power


def with_negative_zeros(row):
    return [row[0], *(-0.0 if value == 0 else value for value in row[1:])]


def layout(angle):
    return f"""Row j, for a = {angle}: {{cosRest, sinHi, sinLo, cosPow}} with sin a = sinHi + sinLo
    and cos a = cosPow + cosRest. cosPow is zero or the nearest power of two"""


write_header(
    "tables/circle_tables.h",
    table("sinCosTablePi32", "double",
          f"""{layout("j pi/32")}; sinLo is rounded to 24 bits. Zeros other than cosRest are
          negative, so that adding one keeps the sign of a zero.""",
          map(with_negative_zeros, rows(64))),
    table("sinCosTablePi64", "double",
          f"{layout('j pi/64')}; sinLo is rounded to 24 bits.",
          rows(128)),
    table("turnTable256", "float",
          f"{layout('2 pi j/256')} on a logarithmic scale.",
          rows(256, to_element=to_float, power_near=nearest_power_by_ratio)),
    table("turnTable512", "double",
          f"{layout('2 pi j/512')}; sinLo is truncated to 24 bits.",
          rows(512, shorten=truncated)),
)

write_header(
    "trig/sincos64f_tables.h",
    table("sinCosPairsPi32", "double", "Row j: the doubles nearest {cos(j pi/32), sin(j pi/32)}.",
          ((to_double(cosine), to_double(sine)) for sine, cosine in points(64))),
)
