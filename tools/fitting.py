"""Polynomial fits for the table scripts. Coefficients are listed lowest order first."""

import math

from mpmath import cos, fdot, ldexp, lu_solve, matrix, mp, mpf, pi, sqrt

from tablegen import PRECISION, neighbour, to_double, to_float, ulp


def evaluate(coefficients, x):
    total = mpf(0)
    for coefficient in reversed(coefficients):
        total = total * x + coefficient
    return total


def horner_noise(c, x, bits):
    """A bound on what the roundings of Horner's scheme add to its value at x, for numbers of `bits`
    bits. c and x are floats or doubles, which Python's floats hold exactly."""
    s, noise = c[-1], 0.0
    for coefficient in reversed(c[:-1]):
        m = s * x
        s = m + coefficient
        noise = noise * abs(x) + (ulp(m, bits) + ulp(s, bits)) / 2
    return noise


def chebyshev_nodes(low, high, count):
    middle, radius = (mpf(low) + high) / 2, (mpf(high) - low) / 2
    return [middle - radius * cos(pi * (k + 0.5) / count) for k in range(count)]


def chebyshev_values(u, count):
    """T_0(u) to T_{count - 1}(u)."""
    values = [1.0, u]
    while len(values) < count:
        values.append(2 * u * values[-1] - values[-2])
    return values[:count]


def chebyshev_in_powers(k):
    """The integer coefficients of T_k, lowest power first."""
    before, current = [1], [0, 1]
    if k == 0:
        return before
    for _ in range(k - 1):
        following = [0, *(2 * a for a in current)]
        for n, a in enumerate(before):
            following[n] -= a
        before, current = current, following
    return current


def interpolate(xs, ys):
    """The polynomial through the points, by divided differences."""
    differences = list(ys)
    for order in range(1, len(xs)):
        for k in reversed(range(order, len(xs))):
            differences[k] = (differences[k] - differences[k - 1]) / (xs[k] - xs[k - order])
    coefficients = []
    for x, difference in zip(reversed(xs), reversed(differences)):
        coefficients = [a - x * b for a, b in zip([difference, *coefficients], [*coefficients, 0])]
    return coefficients


def chebyshev_fit(f, low, high, degree):
    """Interpolates f at the Chebyshev nodes of [low, high]."""
    nodes = chebyshev_nodes(low, high, degree + 1)
    return interpolate(nodes, [f(x) for x in nodes])


def holding(fit, f, low, high, degree, held, scale=lambda x: 1):
    """fit(g, low, high, degree, scale=...) applied to f with the coefficients `held` ({power:
    value}) kept. The other powers must run without a gap from some m: they are the fit of
    (f - the held terms) / x^m, weighed by scale / x^m, so the fit must not sample x = 0 if m > 0.
    """
    free = [n for n in range(degree + 1) if n not in held]
    first = free[0]
    assert free == list(range(first, first + len(free)))

    def rest(x):
        return (f(x) - sum(value * x**n for n, value in held.items())) / x**first

    fitted = fit(rest, low, high, len(free) - 1, scale=lambda x: scale(x) / x**first)
    return [mpf(held[n]) if n in held else fitted[n - first] for n in range(degree + 1)]


def minimax_fit(f, low, high, degree, scale=lambda x: 1):
    """The polynomial p with the least maximum of |p(x) - f(x)| / scale(x) on [low, high].

    Remez's exchange on a fixed grid. `scale` must not vanish inside the interval; f itself as the
    scale gives the least relative error.
    """
    size = degree + 2
    xs = chebyshev_nodes(low, high, 24 * size)
    ys, scales = [f(x) for x in xs], [abs(scale(x)) for x in xs]
    unit = max(abs(xs[0]), abs(xs[-1]))
    powers = [[(x / unit) ** n for n in range(degree + 1)] for x in xs]

    support = [k * (len(xs) - 1) // (size - 1) for k in range(size)]
    for _ in range(20):
        system = matrix([[*powers[i], (-1) ** k * scales[i]] for k, i in enumerate(support)])
        *fit, _level = lu_solve(system, matrix([ys[i] for i in support]))
        errors = [(fdot(fit, row) - y) / s for row, y, s in zip(powers, ys, scales)]
        peaks = alternating_peaks(errors, size)
        if len(peaks) < size or peaks == support:
            break
        support = peaks
    return [coefficient / unit**n for n, coefficient in enumerate(fit)]


def alternating_peaks(errors, count):
    """The index of the largest error in each run of one sign, less the smaller ends beyond `count`."""
    peaks = [0]
    for i, error in enumerate(errors):
        if (error > 0) != (errors[peaks[-1]] > 0):
            peaks.append(i)
        elif abs(error) > abs(errors[peaks[-1]]):
            peaks[-1] = i
    while len(peaks) > count:
        peaks.pop(0 if abs(errors[peaks[0]]) < abs(errors[peaks[-1]]) else -1)
    return peaks


def relative_minimax_fit(f, low, high, degree, grid_per_point=32, rounds=30):
    """The polynomial p with the least maximum of |p(x) / f(x) - 1| on the closed [low, high].

    Remez's exchange, whose extrema are sought on the continuous interval: a grid brackets each
    one, and a golden-section search then places it, since the grid's own points can leave the
    coefficients a last place of a float away. f must not vanish on the interval.
    """
    size = degree + 2
    count = grid_per_point * size
    xs = [low + (mpf(high) - low) * i / count for i in range(count + 1)]
    ys = [f(x) for x in xs]
    middle, radius = (mpf(low) + high) / 2, (mpf(high) - low) / 2
    support = [middle - radius * cos(pi * k / (size - 1)) for k in range(size)]
    fit = None
    for _ in range(rounds):
        values = [f(x) for x in support]
        system = matrix([[x**n for n in range(degree + 1)] + [(-1) ** k * y]
                         for k, (x, y) in enumerate(zip(support, values))])
        *fit, level = lu_solve(system, matrix(values))

        def error(x, y=None):
            return evaluate(fit, x) / (f(x) if y is None else y) - 1

        errors = [error(x, y) for x, y in zip(xs, ys)]
        turns = [0, *(i for i in range(1, count)
                      if (errors[i] - errors[i - 1]) * (errors[i + 1] - errors[i]) <= 0), count]
        places = [xs[i] if i in (0, count) else
                  golden_peak(error, xs[i - 1], xs[i + 1], 1 if errors[i] > 0 else -1)
                  for i in turns]
        peaks = [error(x) for x in places]
        chosen = alternating_peaks(peaks, size)
        if len(chosen) < size:
            break
        support = [places[i] for i in chosen]
        if max(abs(peaks[i]) for i in chosen) <= abs(level) * (1 + ldexp(1, -64)):
            break
    return fit


def golden_peak(f, low, high, sign, steps=80):
    """Where sign * f is largest on [low, high], for f with one peak there."""
    ratio = (sqrt(5) - 1) / 2
    a, b = mpf(low), mpf(high)
    x1, x2 = b - ratio * (b - a), a + ratio * (b - a)
    f1, f2 = sign * f(x1), sign * f(x2)
    for _ in range(steps):
        if f1 > f2:
            b, x2, f2 = x2, x1, f1
            x1 = b - ratio * (b - a)
            f1 = sign * f(x1)
        else:
            a, x1, f1 = x1, x2, f2
            x2 = a + ratio * (b - a)
            f2 = sign * f(x2)
    return (a + b) / 2


def minimax_with_margins(basis, ys, scales, margins, rounds=30):
    """Coefficients c that make max(|basis[i] . c - ys[i]| / scales[i] + margins[i]) least.

    The exchange of `minimax_fit` on given points, whose rows `basis` hold the basis functions'
    values. A margin is what the point's error may grow by beyond the fit's, such as the roundings
    of the evaluation, so that the fit leaves the most room where they are largest.
    """
    size = len(basis[0]) + 1
    support = [k * (len(ys) - 1) // (size - 1) for k in range(size)]
    best = None
    for _ in range(rounds):
        system = matrix([[*basis[i], (-1) ** k * scales[i]] for k, i in enumerate(support)])
        right = matrix([ys[i] + (-1) ** k * scales[i] * margins[i] for k, i in enumerate(support)])
        *fit, _level = lu_solve(system, right)
        errors = [(fdot(fit, row) - y) / s for row, y, s in zip(basis, ys, scales)]
        worst = max(abs(e) + m for e, m in zip(errors, margins))
        if best is None or worst < best[0]:
            best = worst, fit
        signed = [e + m if e >= 0 else e - m for e, m in zip(errors, margins)]
        peaks = alternating_peaks(signed, size)
        if len(peaks) < size or peaks == support:
            break
        support = peaks
    return best[1]


def tuned(coefficients, moves, worst, reach=24):
    """A search over the stored coefficients that lowers worst(coefficients).

    `moves(coefficients, k, steps)` gives the neighbour that moves coefficient k by `steps` units of
    its last place, with whatever the others must do to follow. Steps of every power of two up to
    2^reach are tried, largest first, until no single move helps.
    """
    current, level = list(coefficients), worst(coefficients)
    improved = True
    while improved:
        improved = False
        for size in (2**m for m in reversed(range(reach + 1))):
            for k in range(len(current)):
                for steps in (size, -size):
                    candidate = moves(current, k, steps)
                    candidate_level = worst(candidate)
                    if candidate_level < level:
                        current, level, improved = candidate, candidate_level, True
    return current


def nelder_mead(f, start, steps, rounds=400):
    """A point where f is low, by Nelder and Mead's simplex from `start` with edges `steps`.

    For small convex problems that have corners, where a search along the axes stops short.
    """
    simplex = [list(start)] + [[x + (s if k == n else 0) for n, (x, s) in
                                enumerate(zip(start, steps))] for k in range(len(start))]
    values = [f(point) for point in simplex]
    for _ in range(rounds):
        order = sorted(range(len(simplex)), key=values.__getitem__)
        simplex, values = [simplex[i] for i in order], [values[i] for i in order]
        centre = [sum(column) / (len(simplex) - 1) for column in zip(*simplex[:-1])]

        def towards(factor):
            return [c + factor * (c - x) for c, x in zip(centre, simplex[-1])]

        reflected = towards(1)
        value = f(reflected)
        if value < values[0]:
            expanded = towards(2)
            expanded_value = f(expanded)
            simplex[-1], values[-1] = ((expanded, expanded_value) if expanded_value < value
                                       else (reflected, value))
        elif value < values[-2]:
            simplex[-1], values[-1] = reflected, value
        else:
            contracted = towards(-0.5)
            contracted_value = f(contracted)
            if contracted_value < values[-1]:
                simplex[-1], values[-1] = contracted, contracted_value
            else:
                simplex = [simplex[0]] + [[(a + b) / 2 for a, b in zip(simplex[0], point)]
                                          for point in simplex[1:]]
                values = [values[0]] + [f(point) for point in simplex[1:]]
    return simplex[min(range(len(simplex)), key=values.__getitem__)]


def rounded_fit(basis, targets, scales, margins, fit, element, first=0, follow=None):
    """The fit rounded to the element type so that the worst error stays low.

    The error at point i is (basis[i] . c - targets[i]) / scales[i], and margins[i] is added to its
    magnitude. The coefficient `first`, whose last place weighs most, is rounded both ways; for
    each, the others move to suit it and are rounded, and the stored row is then searched one last
    place at a time. follow(row, k, old), if given, mends the row after coefficient k moved from
    `old`, as where one coefficient carries the rounding error of another.
    """
    bits = PRECISION[element]
    to_element = to_float if element == "float" else to_double
    follow = follow or (lambda row, k, old: row)

    def errors(row):
        return [float((fdot(row, b) - t) / s) for b, t, s in zip(basis, targets, scales)]

    # The errors are affine in the coefficients: from one row on only the shifts need adding up.
    start = [mpf(x) for x in fit]
    base = errors(start)
    weights = [[float(x) / s for x in b] for b, s in zip(basis, scales)]

    def worst(row):
        shifts = [float(x - y) for x, y in zip(row, start)]
        return max(abs(e + sum(s * w for s, w in zip(shifts, ws))) + m
                   for e, ws, m in zip(base, weights, margins))

    def moves(row, k, steps):
        moved = [neighbour(x, element, steps) if n == k else x for n, x in enumerate(row)]
        return follow(moved, k, row[k])

    def rounded(row):
        row = list(row)
        for k in sorted(range(len(row)), key=lambda k: k != first):
            old, row[k] = row[k], float(to_element(row[k]))
            row = follow(row, k, old)
        return row

    candidates = []
    nearest = float(to_element(fit[first]))
    for value in (nearest, neighbour(nearest, element, 1 if nearest < fit[first] else -1)):
        fixed = follow([value if n == first else x for n, x in enumerate(fit)], first, fit[first])
        free = [n for n in range(len(fit)) if n != first]
        units = [ulp(fixed[n], bits) or ulp(1, bits) for n in free]

        def shifted(d):
            row = list(fixed)
            for n, step, unit in zip(free, d, units):
                row[n] = row[n] + step * unit
            return row

        best = nelder_mead(lambda d: worst(shifted(d)), [0] * len(free), [64] * len(free))
        candidates.append(tuned(rounded(shifted(best)), moves, worst))
    return min(candidates, key=worst)


def derivative(coefficients):
    return [n * c for n, c in enumerate(coefficients)][1:]


def root_between(h, low, high, rounds=200):
    """A zero of h between low and high, where h changes sign, by regula falsi (Illinois)."""
    h_low, h_high = h(low), h(high)
    side = 0
    for _ in range(rounds):
        x = (low * h_high - high * h_low) / (h_high - h_low)
        if not low < x < high or high - low <= abs(x) * ldexp(1, 16 - mp.prec):
            break
        h_x = h(x)
        if h_x == 0:
            return x
        if (h_x > 0) == (h_low > 0):
            low, h_low = x, h_x
            if side == -1:
                h_high /= 2
            side = -1
        else:
            high, h_high = x, h_x
            if side == 1:
                h_low /= 2
            side = 1
    return (low * h_high - high * h_low) / (h_high - h_low)


def equioscillating_fit(f, low, high, degree, relative=True, stand_in_degree=None, rounds=40):
    """The polynomial of degree `degree` whose greatest error against f on the whole interval
    [low, high] is least: the relative error if `relative`, else the absolute one.

    Remez's exchange, with the extrema of the error found on the continuous interval, as the zeros
    of its derivative between the points of a grid, and at both ends. f is read only at the
    Chebyshev nodes of an interpolant of high degree, which stands in for it: f must be analytic
    well beyond the interval.
    """
    stand_in = chebyshev_fit(f, low, high, stand_in_degree or 4 * degree + 4)
    slope = derivative(stand_in)
    low, high = mpf(low), mpf(high)
    size = degree + 2
    middle, radius = (low + high) / 2, (high - low) / 2
    reference = [middle - radius * cos(pi * k / (size - 1)) for k in range(size)]
    for _ in range(rounds):
        weights = [1 / evaluate(stand_in, x) if relative else mpf(1) for x in reference]
        system = matrix([[x**n for n in range(degree + 1)] + [(-1) ** k / w]
                         for k, (x, w) in enumerate(zip(reference, weights))])
        *fit, _level = lu_solve(system, matrix([evaluate(stand_in, x) for x in reference]))
        fit_slope = derivative(fit)

        def error(x):
            value = evaluate(fit, x) - evaluate(stand_in, x)
            return value / evaluate(stand_in, x) if relative else value

        def error_slope(x):  # of the same sign as the derivative of the error
            if relative:
                return (evaluate(fit_slope, x) * evaluate(stand_in, x)
                        - evaluate(fit, x) * evaluate(slope, x))
            return evaluate(fit_slope, x) - evaluate(slope, x)

        grid = [low + (high - low) * i / (16 * size) for i in range(16 * size + 1)]
        slopes = [error_slope(x) for x in grid]
        extrema = [low] + [root_between(error_slope, a, b)
                           for a, b, s, t in zip(grid, grid[1:], slopes, slopes[1:])
                           if (s > 0) != (t > 0)] + [high]
        peaks = alternating_peaks([error(x) for x in extrema], size)
        if len(peaks) < size:
            break
        moved = [extrema[i] for i in peaks]
        settled = max(abs(a - b) for a, b in zip(moved, reference)) <= radius * ldexp(1, -100)
        reference = moved
        if settled:
            break
    return fit


def solved(matrix_rows, right):
    """x with matrix_rows . x = right, by Gaussian elimination with partial pivoting, in floats."""
    size = len(matrix_rows)
    rows = [[*row, value] for row, value in zip(matrix_rows, right)]
    for column in range(size):
        pivot = max(range(column, size), key=lambda r: abs(rows[r][column]))
        rows[column], rows[pivot] = rows[pivot], rows[column]
        if rows[column][column] == 0:
            raise ZeroDivisionError("singular system")
        for r in range(column + 1, size):
            factor = rows[r][column] / rows[column][column]
            if factor:
                rows[r] = [a - factor * b for a, b in zip(rows[r], rows[column])]
    x = [0.0] * size
    for r in reversed(range(size)):
        x[r] = (rows[r][size] - fdot_floats(rows[r][r + 1:size], x[r + 1:])) / rows[r][r]
    return x


def fdot_floats(a, b):
    return sum(x * y for x, y in zip(a, b))


def discrete_minimax(rows, residuals, iterations=20000):
    """x with the least max_i |residuals[i] + rows[i] . x|, in floats, and that least maximum.

    The problem is the linear programme: least t with s (residuals[i] + rows[i] . x) <= t for both
    signs s. Its dual has one equation per unknown, and one more, so the simplex method works on
    bases of that size whatever the number of points: maximise sum y_i s r_i over y >= 0 with
    sum y_i s rows[i] = 0 and sum y_i = 1. The basis found names the points where the optimum's
    error is greatest, which then give x. Dantzig's rule picks the entering column until the
    objective stalls, which degenerate bases cause; Bland's rule then ends the stall.
    """
    size = len(rows[0]) + 1
    columns, costs = [], []
    for row, residual in zip(rows, residuals):
        for sign in (1.0, -1.0):
            columns.append([sign * value for value in row] + [1.0])
            costs.append(-sign * residual)
    count = len(columns)
    columns += [[1.0 if k == j else 0.0 for k in range(size)] for j in range(size)]
    right = [0.0] * (size - 1) + [1.0]

    def simplex(cost, basis, eligible):
        last, stalled = None, 0
        for _ in range(iterations):
            matrix_b = [list(column) for column in zip(*(columns[j] for j in basis))]
            y = solved(matrix_b, right)
            value = fdot_floats([cost[j] for j in basis], y)
            stalled = stalled + 1 if last is not None and value >= last - 1e-10 else 0
            last, bland = value, stalled > 20
            prices = solved([columns[j] for j in basis], [cost[j] for j in basis])
            entering, least, inside = None, -1e-9, set(basis)
            for j in range(eligible):
                if j not in inside:
                    reduced = cost[j] - fdot_floats(prices, columns[j])
                    if reduced < least:
                        entering, least = j, reduced
                        if bland:
                            break
            if entering is None:
                return basis
            direction = solved(matrix_b, columns[entering])
            leaving, ratio = None, None
            for k in range(size):
                if direction[k] > 1e-12:
                    q = y[k] / direction[k]
                    if (ratio is None or q < ratio - 1e-15
                            or (bland and q <= ratio + 1e-15 and basis[k] < basis[leaving])):
                        leaving, ratio = k, q
            if leaving is None:
                raise ArithmeticError("the programme is unbounded")
            basis[leaving] = entering
        raise ArithmeticError("the simplex method did not converge")

    # First the artificial columns, one per equation, are priced out.
    basis = simplex([0.0] * count + [1.0] * size, list(range(count, count + size)), count + size)
    for k, j in enumerate(basis):
        if j >= count:
            for candidate in (c for c in range(count) if c not in basis):
                trial = basis[:k] + [candidate] + basis[k + 1:]
                try:
                    solved([list(column) for column in zip(*(columns[i] for i in trial))], right)
                except ZeroDivisionError:
                    continue
                basis = trial
                break
    basis = simplex(costs + [math.inf] * size, basis, count)
    # The basis points' errors are the greatest: s (r_i + rows[i] . x) = t.
    solution = solved([[-value for value in columns[j][:-1]] + [1.0] for j in basis],
                      [-costs[j] for j in basis])
    *x, _ = solution
    return x, max(abs(r + fdot_floats(row, x)) for row, r in zip(rows, residuals))
