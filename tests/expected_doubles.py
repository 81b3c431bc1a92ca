#!/usr/bin/env python3
"""Expected doubles of the unit tests, from an evaluation independent of the
code under test: the formulas in the order each program writes them,
evaluated in Python's float arithmetic. A Python float is an IEEE 754
double, every operation is rounded to nearest with nothing kept wider and
nothing fused, and math.sqrt is correctly rounded, so each line below gives
the doubles that the written order gives. (The Bernstein rows also need
pow: Python calls the C library's, which on glibc is correctly rounded.
MinGW-w64's forms these integral powers by repeated multiplication, so the
rows are at parameters where both give the same doubles.)

    python3 tests/expected_doubles.py

prints every table as C++ hexadecimal literals, with the value in %.17g
beside it; the tests hold the same literals.
"""
import math


def show(name, values):
    print(f"  {name}:")
    for v in values:
        print(f"    {float(v).hex()},  // {v:.17g}")


# --- bezier_bernstein: r(t) = sum of the four terms, b0 first ---------------

def bernstein_coordinate(c0, c1, c2, c3, t):
    s = math.pow(1.0 - t, 3.0) * c0
    s = ((math.pow(1.0 - t, 2.0) * 3.0) * t) * c1 + s
    w = (1.0 - t) * 3.0
    s = (math.pow(t, 2.0) * w) * c2 + s
    s = math.pow(t, 3.0) * c3 + s
    return s


def bernstein_tables():
    b = [(0.0, 0.0, 0.0), (2.0, 4.0, 0.0), (5.0, -3.0, 0.0), (6.0, 1.0, 0.0)]
    print("bezier_bernstein, the example polygon:")
    for t in (0.1, 0.2, 0.3, 0.7, 0.9):
        r = [bernstein_coordinate(*(p[c] for p in b), t) for c in range(3)]
        show(f"t = {t}: x, y", r[:2])


# --- bezier_casteljau: interpolate(a, b, t) = (1 - t) a + t b ---------------

def interpolate(a, b, t):
    p = [t * v for v in b]
    q = [(1.0 - t) * v for v in a]
    return [qc + pc for qc, pc in zip(q, p)]


def casteljau(b, t):
    level1 = [interpolate(b[i], b[i + 1], t) for i in range(3)]
    level2 = [interpolate(level1[i], level1[i + 1], t) for i in range(2)]
    return level1, level2, interpolate(level2[0], level2[1], t)


CASTELJAU_EXAMPLE = [(0.0, 0.0, 0.0), (2.0, 4.0, 0.0), (5.0, -3.0, 0.0), (6.0, 1.0, 0.0)]
CASTELJAU_UNEVEN = [(0.1, 0.7, -1.3), (2.3, -0.9, 0.35), (1.7, 3.1, 2.2), (-0.6, 1.9, 0.45)]


def casteljau_tables():
    print("bezier_casteljau, interpolate((2, 4, 0), (5, -3, 0), 0.4):")
    show("x, y, z", interpolate((2.0, 4.0, 0.0), (5.0, -3.0, 0.0), 0.4))
    for name, b, t in (("uneven polygon, t = 0.3", CASTELJAU_UNEVEN, 0.3),
                       ("uneven polygon, t = 1/3", CASTELJAU_UNEVEN, 1.0 / 3.0)):
        level1, level2, r = casteljau(b, t)
        print(f"bezier_casteljau, {name}:")
        for i, p in enumerate(level1):
            show(f"level1[{i}]", p)
        for i, p in enumerate(level2):
            show(f"level2[{i}]", p)
        show("r", r)


# --- bspline_eval: Cox-de Boor, and the curve point -------------------------

def bspline_basis(i, k, u, t):
    if k == 1:
        if t[i] > u:
            return 0.0
        if u >= t[i + 1]:
            return 0.0
        return 1.0
    c = bspline_basis(i, k - 1, u, t)
    d = bspline_basis(i + 1, k - 1, u, t)
    left_span = t[i + k - 1] - t[i]
    left = 0.0 if left_span == 0.0 else (u - t[i]) / left_span
    right_span = t[i + k] - t[i + 1]
    right = 0.0 if right_span == 0.0 else (t[i + k] - u) / right_span
    return left * c + right * d


def bspline_curve_point(x, y, z, u, knots):
    r = [0.0, 0.0, 0.0]
    for i in range(len(x)):
        b = bspline_basis(i, 4, u, knots)
        r[0] = b * x[i] + r[0]
        r[1] = b * y[i] + r[1]
        r[2] = b * z[i] + r[2]
    return r


UNEVEN_KNOTS = [0.2, 0.2, 0.2, 0.2, 0.9, 2.3, 2.6, 3.7, 3.7, 3.7, 3.7]
UNEVEN_X = [0.3, -1.1, 2.7, 0.9, 3.3, -0.4, 1.6]
UNEVEN_Y = [1.2, 0.5, -0.8, 2.2, 1.7, 0.35, -1.3]
UNEVEN_Z = [0.05, 0.6, 1.15, -0.7, 0.25, 0.9, -0.15]


def bspline_eval_tables():
    print(f"bspline_eval, knots {UNEVEN_KNOTS}:")
    for u in (0.45, 1.3, 2.45, 3.1):
        show(f"u = {u}: N(0..6, 4, u)", [bspline_basis(i, 4, u, UNEVEN_KNOTS) for i in range(7)])
        show(f"u = {u}: r", bspline_curve_point(UNEVEN_X, UNEVEN_Y, UNEVEN_Z, u, UNEVEN_KNOTS))


# --- bspline_fit: knots, tridiagonal system, control points, curve point ----

def point_distance(x1, y1, z1, x2, y2, z2):
    dx = x2 - x1
    dy = y2 - y1
    dz = z2 - z1
    return math.sqrt((dx * dx + dy * dy) + dz * dz)


def build_knots(v, m):
    knots = [0.0, 0.0, 0.0, 0.0, 1.0]
    h = 1.0
    for i in range(5, m + 2):
        j = i - 2
        ahead = point_distance(*v[j], *v[j - 1])
        behind = point_distance(*v[j - 1], *v[j - 2])
        h = math.sqrt(ahead / behind) * h
        knots.append(h + knots[i - 1])
    return knots + [knots[m + 1]] * 3


def setup_tridiagonal(knots, m):
    lower, diag, upper = [None] * (m + 1), [None] * (m + 1), [None] * (m + 1)
    for i in range(2, m - 1):
        h0 = knots[i + 1] - knots[i]
        h1 = knots[i + 2] - knots[i + 1]
        h2 = knots[i + 3] - knots[i + 2]
        h3 = knots[i + 4] - knots[i + 3]
        s = h1 + h2
        lower[i] = h2 * h2 / (h0 + s) / s
        diag[i] = ((h0 + h1) * h2 / (h0 + s) + (h2 + h3) * h1 / (s + h3)) / s
        upper[i] = h1 * h1 / (s + h3) / s
    diag[0], upper[0] = 1.0, 0.0
    lower[1], diag[1], upper[1] = -3.0, 3.0, 0.0
    lower[m - 1], diag[m - 1], upper[m - 1] = 0.0, -3.0, 3.0
    lower[m], diag[m] = 0.0, 1.0
    return lower, diag, upper


def factor_tridiagonal(lower, diag, upper, m):
    pivot, mult = [diag[0]] + [None] * m, [None] * (m + 1)
    for i in range(1, m + 1):
        mult[i] = lower[i] / pivot[i - 1]
        pivot[i] = diag[i] - mult[i] * upper[i - 1]
    return pivot, mult


def solve_tridiagonal(pivot, mult, upper, m, values):
    rows = list(values)
    rows[0], rows[1] = rows[1], rows[0]
    rows[m - 1], rows[m] = rows[m], rows[m - 1]
    w = [rows[0]]
    for i in range(1, m + 1):
        w.append(rows[i] - mult[i] * w[i - 1])
    result = [None] * (m + 1)
    result[m] = w[m] / pivot[m]
    for i in range(m - 1, -1, -1):
        result[i] = (w[i] - upper[i] * result[i + 1]) / pivot[i]
    return result


FIT_CASES = [
    ("uneven four",
     [(-3.8, -4.3, -0.8), (0.1, 2.9, -1.6), (1.2, 0.6, 3.1), (4.2, 3.7, 2.9)],
     (1.3, 0.9, -0.4), (0.6, -1.7, 0.25), 1.3),
    ("uneven five",
     [(-0.7, 2.7, 1.5), (0.8, -4.0, 1.8), (2.5, -3.8, -3.2), (3.9, -0.4, 3.0), (-4.4, 4.0, 0.9)],
     (1.3, 0.9, -0.4), (0.6, -1.7, 0.25), 2.5),
]


def bspline_fit_tables():
    print("bspline_fit, interior rows over knots 0, 0, 0, 0, 1, 2.414213562373095, "
          "4.146264369941973, 5.25, 5.25, 5.25, 5.25:")
    lower, diag, upper = setup_tridiagonal(
        [0, 0, 0, 0, 1, 2.414213562373095, 4.146264369941973, 5.25, 5.25, 5.25, 5.25], 6)
    for i in range(2, 5):
        show(f"row {i}: lower, diag, upper", [lower[i], diag[i], upper[i]])
    for name, points, start, end, u in FIT_CASES:
        print(f"bspline_fit, {name}:")
        v = [start] + points + [end]
        m = len(v) - 1
        show("chords |p[k+1] - p[k]|, as point_distance(p[k+1], p[k])",
             [point_distance(*points[k + 1], *points[k]) for k in range(len(points) - 1)])
        knots = build_knots(v, m)
        show("knots", knots)
        lower, diag, upper = setup_tridiagonal(knots, m)
        pivot, mult = factor_tridiagonal(lower, diag, upper, m)
        show("pivot[0..m]", pivot)
        show("mult[1..m]", mult[1:])
        d = [solve_tridiagonal(pivot, mult, upper, m, [p[c] for p in v]) for c in range(3)]
        for c, name_c in enumerate("xyz"):
            show(f"d{name_c}", d[c])
        show(f"r(u = {u})", bspline_curve_point(d[0], d[1], d[2], u, knots))


bernstein_tables()
casteljau_tables()
bspline_eval_tables()
bspline_fit_tables()
