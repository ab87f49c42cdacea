"""The tables of the Float80 routines beneath the complex elementary functions."""

from mpmath import atan2, cot, floor, ldexp, log, mpf, pi, tan, workprec

from tablegen import head_and_tail, midpoints, rounded, table, write_header

FOLDER = "complex/elementary/extended"


def log_row(midpoint):
    reciprocal = rounded(1 / midpoint, 11)
    value = -log(reciprocal)
    return reciprocal, *head_and_tail(value, rounded, 40), *head_and_tail(value, rounded, 24)


def walk_angle(r):
    return atan2(min(r, 128, 512 - r), max(-128, min(128, 256 - r)))


def four_over_pi_chunks(count):
    with workprec(31 * count + 64):
        digits = int(floor(ldexp(4 / pi, 31 * count - 1)))
    return [ldexp((digits >> 31 * (count - i)) % 2**31, 218 - 31 * i) for i in range(count + 1)]


def tangent_table(name, text, f):
    return table(name, "double",
                 f"""Row 17 + k: {text} at k pi/64 as a head of 24 bits and a tail; zeros for
                 k = 0.""",
                 (head_and_tail(f(k * pi / 64), rounded, 24) if k else (0, 0)
                  for k in range(-17, 18)))


write_header(
    f"{FOLDER}/log_tables.h",
    table("logTableExt", "double",
          """Row j: q = 1/(1 + (j + 1/2)/256) rounded to 11 bits; then -ln q as a head of 40 bits
          and a tail; then -ln q as a head of 24 bits and a tail.""",
          map(log_row, midpoints(256))),
)

write_header(
    f"{FOLDER}/atan_tables.h",
    table("atanTableExt", "double",
          """Row r: the angle of a point that has walked r steps of 1/128 from (1, 0) up to (1, 1),
          across to (-1, 1) and down to (-1, 0), as a head of 32 bits and a tail.""",
          (head_and_tail(walk_angle(r), rounded, 32) for r in range(513))),
)

write_header(
    f"{FOLDER}/exp_tables.h",
    table("twoPowTableExt", "double",
          "Row 128 + j: 2^(j/256) as a head of 32 bits and a tail.",
          (head_and_tail(2 ** (mpf(j) / 256), rounded, 32) for j in range(-128, 129))),
)

write_header(
    f"{FOLDER}/trig_tables.h",
    table("fourOverPiChunksExt", "Float80",
          """2^217 * 4/pi cut into pieces of 31 bits, after a leading zero. Entry i is a multiple of
          2^(218 - 31 i).""",
          four_over_pi_chunks(536)),
    tangent_table("tanTableExt", "tan", tan),
    tangent_table("negatedCotTableExt", "-cot", lambda x: -cot(x)),
    tangent_table("tanPlusCotTableExt", "tan + cot", lambda x: tan(x) + cot(x)),
)
