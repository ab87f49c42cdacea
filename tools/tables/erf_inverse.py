"""Piecewise fits for the inverses of erf, erfc and the normal distribution."""

from dataclasses import dataclass
from multiprocessing import Pool

from mpmath import erfc, exp, fdot, floor, ldexp, log, mpf, pi, sqrt

from fitting import (chebyshev_fit, chebyshev_in_powers, chebyshev_values, discrete_minimax,
                     equioscillating_fit, evaluate, horner_noise, minimax_with_margins,
                     relative_minimax_fit, rounded_fit)
from tablegen import (PRECISION, head_and_tail, last_place, midpoints, neighbour, rounded,
                      rounded_to_places, table, to_double, to_float, truncated, ulp,
                      write_header)


def erfc_inverse(y):
    """For 0 < y < 1. Newton's iteration on ln erfc, which is concave, converges from above."""
    x, log_y = sqrt(-log(y)), log(y)
    while True:
        value = erfc(x)
        step = (log(value) - log_y) * value * exp(x * x) * sqrt(pi) / 2
        x += step
        if abs(step) < ldexp(x, -64):
            return x


def slice_fits(octaves, per_octave, degree, minimax=False):
    """erfinv(1 - w) / (1 - w): its limit at w = 1, then slice by slice downward. Chebyshev
    interpolants, or with minimax the fits of least relative error on each slice's whole interval
    in g, the first of which stops at w = 1 - 2^-32, short of w = 1, where the quotient is 0 / 0."""
    fits = [[sqrt(pi) / 2] + [0] * degree]
    radius = mpf(1) / (2 * per_octave)
    for k in range(octaves * per_octave):
        middle = 2 - radius * (2 * (k % per_octave) + 1)

        def quotient(g):
            w = ldexp(middle + g, -1 - k // per_octave)
            return erfc_inverse(w) / (1 - w)

        if minimax:
            high = radius - ldexp(1, -31) if k == 0 else radius
            fits.append(equioscillating_fit(quotient, -radius, high, degree))
        else:
            fits.append(chebyshev_fit(quotient, -radius, radius, degree))
    return fits


def rows(fits, factor, to_element, head_bits=None):
    """With head_bits, c0 and c1 are split: {c0 head, c1 head, c0 low, c1 low, c2, ...}."""
    for fit in fits:
        c = [factor * coefficient for coefficient in fit]
        if head_bits:
            heads = [rounded(c[k], bits) for k, bits in enumerate(head_bits)]
            c = [*heads, c[0] - heads[0], c[1] - heads[1], *c[2:]]
        yield [to_element(coefficient) for coefficient in c]


def slice_tables(level, element, per_octave, degree, head_bits=None, limits=None, minimax=False,
                 held=None):
    """With limits, {table name: (kernels, ulps)}: the rows of that table whose bound passes the
    limit for the kernels that read it are fitted again. With minimax, the fits are those of least
    relative error (slice_fits), and the first and last slices are never fitted again. held,
    {table name: {row: {position: value}}}, gives stored values that replace the rounded fit's."""
    to_element, octaves = (to_float, 24) if element == "float" else (to_double, 53)
    fits = slice_fits(octaves, per_octave, degree, minimax)
    if minimax:
        rule = f"""Polynomials of degree {degree} in g with the least relative error against
            erfinv(1 - w) / (1 - w) over their slices, equioscillating on the whole interval of g
            (the first up to w = 1 - 2^-32), their coefficients rounded to nearest. Row 0 serves
            w = 1; the others follow downward to 2^-{octaves}, {per_octave} to an octave. g is the
            distance of w's significand from the middle of its slice."""
    else:
        rule = f"""Chebyshev interpolants of degree {degree} for erfinv(1 - w) / (1 - w). Row 0
            serves w = 1; the others follow downward to 2^-{octaves}, {per_octave} to an octave. The
            variable is the distance of w's significand from the middle of its slice."""
    if head_bits:
        rule += f""" A row is {{c0 head, c1 head, c0 low, c1 low, c2, ...}}, with heads of
            {head_bits[0]} and {head_bits[1]} bits."""
    kept = (0, 1, len(fits) - 1) if minimax else (0,)
    tables = []
    for name, factor, text in (("erfInvRows", 1, rule),
                               ("cdfNormInvRows", sqrt(2), "The same times sqrt 2.")):
        entries = held_values(rows(fits, factor, to_element, head_bits), (held or {}).get(name))
        if limits and name in limits:
            kernels, limit = limits[name]
            entries = refitted_rows(entries, fits, factor, per_octave, element, kernels, limit,
                                    kept, near_powers=minimax)
            text += f""" Rows whose rounded evaluation can err by more than {limit} ulps are fitted
                again to the evaluation's roundings{NEAR_POWERS_TEXT if minimax else ""}."""
        if held and name in held:
            text += " " + held_text(held[name])
        tables += table(f"{name}{level}", element, text, entries)
    return tables


NEAR_POWERS_TEXT = """, judged also just below each power of two that the result passes, but for
    the first and last slices. A row still above the limit is fitted once more: c0 is rounded to
    the nearest double, or the next on the other side, and the other coefficients have the least
    error weighted by the room that the roundings leave below the limit. The new row is kept where
    it lowers the bound, each point's roundings counted only up to the limit"""

# The top coefficients of a few rows weigh far less than a unit in the last place of any result,
# and the fit leaves their last places to its working precision. Those rows hold values of their
# own there, 8 to 24 units in the last place from the fit's.
def held_text(held):
    places = [f"{position} of row {row}" for row, entries in held.items() for position in entries]
    return f"""Entry {", ".join(places)} holds a value of its own, within 24 units in its last
        place of the fit's."""


def held_values(entries, held):
    for row, entry in enumerate(entries):
        entry = list(entry)
        for position, value in (held or {}).get(row, {}).items():
            entry[position] = mpf(value)
        yield entry


def refitted_rows(entries, fits, factor, per_octave, element, kernels, limit, kept=(0,),
                  near_powers=False):
    """The rows, those whose bound passes the limit fitted again, but for the rows `kept`. The
    rows are independent, and are worked out side by side."""
    jobs = [(row, entry, fits[row], factor, per_octave, element, kernels, limit, row in kept,
             near_powers) for row, entry in enumerate(entries)]
    with Pool() as pool:
        return pool.starmap(refitted_row, jobs)


def refitted_row(row, entry, fit, factor, per_octave, element, kernels, limit, kept, near_powers):
    """With near_powers, a row that the first refit leaves above the limit is fitted once more, on
    points nearly three times as dense, by reweighted()."""
    if kept:
        return entry
    bits = PRECISION[element]
    c = [float(x) for x in entry]
    points = slice_points(row, per_octave, factor, element, kernels, near_powers=near_powers)
    if bound(c, points, bits) > limit:
        c = refitted(c, [factor * x for x in fit], points, element)
        if near_powers and bound(c, points, bits) > limit:
            dense = slice_points(row, per_octave, factor, element, kernels, count=1024,
                                 near_powers=True)
            c = reweighted(c, [factor * x for x in fit], dense, per_octave, element, limit)
    return [mpf(x) for x in c]


# The interpolants leave a few rows short of what their kernels must reach, once the kernels'
# roundings are counted. Those rows are fitted again, each point weighted by the unit in the last
# place of its result and given the room that the roundings take there, and then rounded with a
# search over their last places.


@dataclass(frozen=True)
class SliceKernel:
    """How a kernel rounds on the way to d P(g): w = 1 - |x| is rounded where the distance d is
    finer than w (the inverse error function), or d = t - 1 where it is coarser than u (the
    others)."""

    rounded_w: bool


ERF_INV, FROM_ENDS = SliceKernel(rounded_w=True), SliceKernel(rounded_w=False)


@dataclass
class SlicePoint:
    g: float
    target: mpf  # the row's function, in the units of P
    scale: float  # the change of P that moves the result one unit in its last place
    room: float  # what the roundings outside Horner's scheme may add, in units of the result


def crossings(row, per_octave, factor, element):
    """Offsets g just above those where the result's magnitude, which falls as g rises, passes a
    power of two in the slice. Just below a power of two its last place is half that of P, whose
    rounding then weighs twice as much: points spaced evenly would step over that window."""
    radius = mpf(1) / (2 * per_octave)
    k = row - 1
    middle = 2 - radius * (2 * (k % per_octave) + 1)

    def result(g):
        return factor * erfc_inverse(ldexp(middle + g, -1 - k // per_octave))

    high, low = result(-radius), result(neighbour(float(radius), element, -1))
    offsets = []
    power = ldexp(1, int(floor(log(high, 2))))
    while power > low:
        below, above = -radius, radius
        for _ in range(80):
            g = (below + above) / 2
            below, above = (g, above) if result(g) > power else (below, g)
        offsets += [float(above + radius * ldexp(1, -n)) for n in (8, 16, 24, 32, 40, 48)]
        power /= 2
    return [g for g in offsets if g < radius]


def slice_points(row, per_octave, factor, element, kernels, count=384, near_powers=False):
    """With near_powers, also the crossings()."""
    radius = mpf(1) / (2 * per_octave)
    k = row - 1
    middle = 2 - radius * (2 * (k % per_octave) + 1)
    bits = PRECISION[element]
    # Both ends a place inside the slice, where w or d already rounds.
    offsets = [float(-radius + 2 * radius * i / count) for i in range(count + 1)]
    offsets[0], offsets[-1] = neighbour(offsets[0], element, 1), neighbour(offsets[-1], element, -1)
    if near_powers:
        offsets = sorted(offsets + crossings(row, per_octave, factor, element))
    points = []
    for g in offsets:
        u = ldexp(middle + g, -1 - k // per_octave)
        distance = 1 - u
        inverse = erfc_inverse(u)
        value = factor * inverse / distance
        result_ulp = ulp(distance * value, bits)
        slope = factor * (sqrt(pi) / 2 * exp(inverse**2) * distance - inverse) / distance**2
        room = 0.5
        for kernel in kernels:
            if kernel.rounded_w and ulp(u, bits) > ulp(distance, bits):
                room = max(room, 0.5 + float(abs(slope) * distance) * ulp(u, bits) / 2 / result_ulp)
            if not kernel.rounded_w and ulp(distance, bits) > ulp(u, bits):
                room = max(room, 0.5 + float(value) * ulp(distance, bits) / 2 / result_ulp)
        points.append(SlicePoint(g, value, result_ulp / float(distance), room))
    return points


def errors(c, points):
    return [float((fdot(c, [mpf(p.g) ** n for n in range(len(c))]) - p.target) / p.scale)
            for p in points]


def bound(c, points, bits):
    """The worst error that the row can give, in units in the last place of the result."""
    return max(abs(e) + p.room + horner_noise(c, p.g, bits) / p.scale
               for e, p in zip(errors(c, points), points))


def refitted(c, interpolant, points, element):
    """The row fitted again and rounded to suit the evaluation, or c where that does not lower
    its bound. The fit is the better of the interpolant and a minimax fit that leaves the
    roundings their room."""
    bits = PRECISION[element]
    basis = [[mpf(p.g) ** n for n in range(len(c))] for p in points]
    targets, scales = [p.target for p in points], [p.scale for p in points]
    margins = [p.room + horner_noise(c, p.g, bits) / p.scale for p in points]
    minimax = minimax_with_margins(basis, targets, scales, margins)
    fit = min((minimax, interpolant),
              key=lambda f: max(abs(e) + m for e, m in zip(errors(f, points), margins)))
    row = rounded_fit(basis, targets, scales, margins, fit, element)
    return row if bound(row, points, bits) < bound(c, points, bits) else c


# Where the roundings alone take nearly all of the limit, as just below a power of two that the
# result passes, the fit must all but vanish, and elsewhere it may use what they leave. c0, the
# polynomial's value at the centre, is stored first, since no other coefficient can make up for its
# rounding there; the others then follow the least weighted error, each point weighted by the room
# that the roundings leave it below the limit. Where they pass the limit by themselves, the point
# is given a room of `headroom`: the fit is then as near to nothing there as it can be.
def reweighted(c, fit, points, per_octave, element, limit, headroom=0.002):
    """The best of c and the rows whose c0 is the fit's rounded either way, and whose other
    coefficients give the least s with |error| <= s * room at every point. The room of a point is
    the limit less the margin, what the roundings may add there, or `headroom` if more. The rows
    are judged by their bound, with no margin counted above the limit less the headroom."""
    bits = PRECISION[element]
    to_element = to_float if element == "float" else to_double
    radius = mpf(1) / (2 * per_octave)
    margins = [p.room + horner_noise(c, p.g, bits) / p.scale for p in points]
    rooms = [max(limit - margin, headroom) for margin in margins]

    def worst(row):
        """The bound, where each point's margin counts only up to the limit less the headroom."""
        return max(abs(e) + min(margin, limit - headroom)
                   for e, margin in zip(errors(row, points), margins))

    # Points closer than 1e-7 of the radius, such as those beside a crossing, are one point to the
    # programme; the one with the least room stands for them. g = 0, where c0 alone is the value,
    # is left out.
    chosen = {}
    for p, room in zip(points, rooms):
        if p.g != 0:
            key = round(float(p.g / radius), 7)
            if key not in chosen or room < chosen[key][1]:
                chosen[key] = (p, room)
    unit = min(p.scale for p in points)
    powers = [chebyshev_in_powers(k) for k in range(len(c) - 1)]
    nearest = float(to_element(fit[0]))
    candidates = [c]
    for c0 in (nearest, neighbour(nearest, element, 1 if nearest < fit[0] else -1)):
        reference = [mpf(c0), *fit[1:]]
        rows, residuals = [], []
        for p, room in chosen.values():
            u = float(p.g / radius)
            residuals.append(float((evaluate(reference, mpf(p.g)) - p.target) / p.scale) / room)
            rows.append([u * t * unit / p.scale / room for t in chebyshev_values(u, len(c) - 1)])
        try:
            x, _ = discrete_minimax(rows, residuals)
        except ArithmeticError:
            continue
        row = list(reference)
        for weight, terms in zip(x, powers):
            for n, term in enumerate(terms):
                row[n + 1] += mpf(weight) * unit * term / radius ** (n + 1)
        candidates.append([float(to_element(v)) for v in row])
    return min(candidates, key=worst)


def erfinv_taylor(x0, terms=40):
    """The Taylor coefficients of erfinv at x0. With y = erfinv, z = y^2 and e = exp z, y' =
    sqrt(pi)/2 e and e' = z' e give each coefficient from those before it."""
    y, z, e = [erfc_inverse(1 - x0)], [], []
    for k in range(terms):
        z.append(fdot(y[: k + 1], y[k::-1]))
        e.append(fdot([j * z[j] for j in range(1, k + 1)], e[::-1]) / k if k else exp(z[0]))
        y.append(sqrt(pi) / 2 * e[k] / (k + 1))
    return y


def slice_quotient(k, per_octave):
    """erfinv(x) / x on slice k, as a function of the offset g: x = 1 - w, w = 2^-(1 + k //
    per_octave) (middle + g). By erfinv's series at the slice's middle, whose radius, the distance
    to 1, is at least 16 times the slice's half width."""
    radius = mpf(1) / (2 * per_octave)
    middle = 2 - radius * (2 * (k % per_octave) + 1)
    scale = ldexp(1, -1 - k // per_octave)
    x0 = 1 - scale * middle
    series = erfinv_taylor(x0)

    def quotient(g):
        x = x0 - scale * g
        return evaluate(series, -scale * g) / x if x else sqrt(pi) / 2

    return quotient


def minimax_slice_tables(level, per_octave, degree, split=False, limits=None):
    """Fits of the least relative error for erfinv(1 - w) / (1 - w), each slice over its whole
    width, and the same times sqrt 2, rounded to floats. limits as for slice_tables."""
    radius = mpf(1) / (2 * per_octave)
    fits = [[sqrt(pi) / 2] + [0] * degree]
    fits += [relative_minimax_fit(slice_quotient(k, per_octave), -radius, radius, degree)
             for k in range(24 * per_octave)]
    rule = f"""Polynomials of degree {degree} in g with the least relative error to erfinv(1 - w) /
        (1 - w) on the whole of their slice, -1/{2 * per_octave} <= g <= 1/{2 * per_octave}, each
        coefficient rounded to the nearest float. Row 0 serves w = 1; the others follow downward to
        2^-24, {per_octave} to an octave. g is the distance of w's significand from the middle of
        its slice."""
    if split:
        rule += """ A row is {c0 head, c1 head, c0 low, c1 low, c2, ...}: c0 head is c0 rounded to
            the nearest float, c1 head is c1 rounded down to 12 bits, and each low part is the rest
            rounded to the nearest float."""
    tables = []
    for name, factor, text in (("erfInvRows", 1, rule),
                               ("cdfNormInvRows", sqrt(2),
                                "The same fits times sqrt 2, rounded in the same way.")):
        entries = list(float_rows(fits, factor, split))
        if limits and name in limits:
            kernels, limit = limits[name]
            entries = refitted_rows(entries, fits, factor, per_octave, "float", kernels, limit)
            text += f""" Rows whose rounded evaluation can err by more than {limit} ulps are fitted
                again to the evaluation's roundings."""
        tables += table(f"{name}{level}", "float", text, entries)
    return tables


def float_rows(fits, factor, split):
    for fit in fits:
        c = [factor * coefficient for coefficient in fit]
        if split:
            unit = last_place(c[1], 12) if c[1] else 1
            heads = [to_float(c[0]), floor(c[1] / unit) * unit]
            c = [*heads, c[0] - heads[0], c[1] - heads[1], *c[2:]]
        yield [to_float(coefficient) for coefficient in c]


def log_row(midpoint):
    reciprocal = rounded_to_places(1 / midpoint, 11)
    return reciprocal, *head_and_tail(-log(reciprocal), truncated, 21)


def tail_fit(j):
    """-t * inverse normal(exp(-1 / t^2) / 2) = sqrt 2 * t * erfcinv(exp(-1 / t^2)), with the least
    relative error in t - j/128 from 0 to 1/128."""
    def target(w):
        t = mpf(j) / 128 + w
        return sqrt(2) * t * erfc_inverse(exp(-1 / t**2))

    return equioscillating_fit(target, 0, mpf(1) / 128, 12)


write_header(
    "special/inverse32f_tables.h",
    minimax_slice_tables("A11", 16, 1),
    minimax_slice_tables("A21", 8, 3, limits={"erfInvRows": ((ERF_INV, FROM_ENDS), 3)}),
    minimax_slice_tables("A24", 8, 5, split=True),
)
write_header(
    "special/inverse64f_tables.h",
    slice_tables("A26", "double", 16, 3, minimax=True),
    slice_tables("A50", "double", 4, 11, minimax=True,
                 limits={"erfInvRows": ((ERF_INV, FROM_ENDS), 2),
                         "cdfNormInvRows": ((FROM_ENDS,), 2)},
                 held={"erfInvRows": {212: {11: float.fromhex("-0x1.11cfd304fa4ebp-9")}},
                       "cdfNormInvRows": {212: {11: float.fromhex("-0x1.833a77235c06ap-9")}}}),
    slice_tables("A53", "double", 4, 14, head_bits=(26, 26), minimax=True,
                 held={"erfInvRows": {212: {16: float.fromhex("0x1.300f84dc22a78p-10")}},
                       "cdfNormInvRows": {212: {16: float.fromhex("0x1.ae01b4145dd94p-10")}}}),
)

TAIL_FITS = [tail_fit(j) for j in range(4, 32)]
ERFC_TAIL_HELD = {0: {14: float.fromhex("0x1.f75c54fe4efe3p+37")}}
CDF_TAIL_HELD = {0: {14: float.fromhex("-0x1.63ee03bbf9336p+38")}}
TAIL_RULE = """Row j - 4: the polynomial of degree 12 in t - j/128, from 0 to 1/128, with the least
    relative error against sqrt 2 * t * erfcinv(exp(-1 / t^2)), equioscillating on that whole
    interval, times -1 / sqrt 2 and rounded to nearest. A row is {c0 head, c1 head, c0 low, c1 low,
    c2, ...}, with heads of 16 and 17 bits."""
write_header(
    "special/inverse_tail_tables.h",
    table("tailLogTable", "double",
          """Row i: {r, head, tail}. r is the multiple of 2^-11 nearest 1 / (1 + (i + 1/2) / 256),
          and -ln r = head + tail with the head truncated to 21 bits.""",
          map(log_row, midpoints(256))),
    table("erfcInvTailRows", "double", TAIL_RULE + " " + held_text(ERFC_TAIL_HELD),
          held_values(rows(TAIL_FITS, -1 / sqrt(2), to_double, head_bits=(16, 17)),
                      ERFC_TAIL_HELD)),
    table("cdfNormInvTailRows", "double", "The same, not multiplied. " + held_text(CDF_TAIL_HELD),
          held_values(rows(TAIL_FITS, 1, to_double, head_bits=(16, 17)), CDF_TAIL_HELD)),
)
