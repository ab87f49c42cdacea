"""Polynomial fits for the table scripts. Coefficients are listed lowest order first."""

from mpmath import cos, fdot, lu_solve, matrix, mpf, pi


def evaluate(coefficients, x):
    total = mpf(0)
    for coefficient in reversed(coefficients):
        total = total * x + coefficient
    return total


def chebyshev_nodes(low, high, count):
    middle, radius = (mpf(low) + high) / 2, (mpf(high) - low) / 2
    return [middle - radius * cos(pi * (k + 0.5) / count) for k in range(count)]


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
