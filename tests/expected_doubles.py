#!/usr/bin/env python3
"""Expected doubles of the unit tests, from an evaluation independent of the
code under test: the formulas in the order each program writes them,
evaluated in Python's float arithmetic. A Python float is an IEEE 754
double, every operation is rounded to nearest with nothing kept wider and
nothing fused, subnormal results underflow gradually, and math.sqrt is
correctly rounded, so each value below is what the written order gives.
No C library's pow is trusted: a square is x * x, which is the correctly
rounded square, and a cube is the exact rational cube rounded once.

    python3 tests/expected_doubles.py           writes tests/expected/*.hpp
    python3 tests/expected_doubles.py --check   fails if any of them differs

The tests include tests/expected/<program>.hpp; the CTest test
expected_doubles.up_to_date runs the check, so that a stale or hand-edited
expected double fails the suite. Both also check the README's worked table
of the de Casteljau levels against the evaluation here, whose example row
the unit tests tie to the program. Standard library only.
"""
import math
import pathlib
import re
import sys
from fractions import Fraction

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE / "expected"


def square(x):
    return x * x


def cube(x):
    """The correctly rounded cube: the exact rational cube, rounded once."""
    return float(Fraction(x) ** 3)


def cube_rounded_twice(x):
    return (x * x) * x


def lit(v):
    """A C++ literal of exactly the double v: short decimals as Python's
    repr writes them (which reads back as the same double), others in
    hexadecimal; the sign of a zero is kept."""
    v = float(v)
    if v == 0.0:
        return "-0.0" if math.copysign(1.0, v) < 0 else "0.0"
    text = repr(v)
    return text if len(text) <= 8 else v.hex()


def lits(values):
    return "{" + ", ".join(lit(v) for v in values) + "}"


def header(program, body, includes=""):
    guard = f"CURVES_TESTS_EXPECTED_{program.upper()}_HPP"
    return (f"// The expected doubles of tests/{program}_test.cpp, written by\n"
            f"// `python3 tests/expected_doubles.py` from the formulas in the order the\n"
            f"// code writes them; do not edit by hand.\n"
            f"#ifndef {guard}\n#define {guard}\n\n{includes}"
            f"namespace expected {{\n\n{body}}} // namespace expected\n\n#endif\n")


# --- bezier_bernstein: r(t) = sum of the four terms, b0 first ---------------

def bernstein_coordinate(c0, c1, c2, c3, t, cube_of=cube):
    s = cube_of(1.0 - t) * c0
    s = ((square(1.0 - t) * 3.0) * t) * c1 + s
    w = (1.0 - t) * 3.0
    s = (square(t) * w) * c2 + s
    s = cube_of(t) * c3 + s
    return s


def bernstein_point(b, t, cube_of=cube):
    return [bernstein_coordinate(*(p[c] for p in b), t, cube_of) for c in range(3)]


POLYGON = [(0.0, 0.0, 0.0), (2.0, 4.0, 0.0), (5.0, -3.0, 0.0), (6.0, 1.0, 0.0)]


def cube_parameter():
    """The first t = k/1000 in (0, 1) at which a cube rounded twice gives
    another point than the correctly rounded one, while 1 - t does not
    tell them apart: only the cube of t decides."""
    for k in range(1, 1000):
        t = k / 1000
        if cube(1.0 - t) != cube_rounded_twice(1.0 - t) or cube(t) == cube_rounded_twice(t):
            continue
        if bernstein_point(POLYGON, t) != bernstein_point(POLYGON, t, cube_rounded_twice):
            return t
    raise SystemExit("no parameter tells the cubes apart")


def bezier_bernstein():
    rows = []
    for t in (0.4, 0.0, 1.0, 2.0, 0.1, 0.2, 0.3, 0.7, 0.9):
        r = bernstein_point(POLYGON, t)
        # These rows hold on a platform whose pow rounds cubes twice as well.
        assert r == bernstein_point(POLYGON, t, cube_rounded_twice), t
        rows.append(f"    {{{lit(t)}, {lits(r)}}},\n")
    t = cube_parameter()
    twice = bernstein_point(POLYGON, t, cube_rounded_twice)
    return header("bezier_bernstein", (
        "struct BernsteinCase {\n    double t;\n    double point[3];\n};\n\n"
        "// The example polygon at t = 0.4 (the report's point), at both ends, at\n"
        "// t = 2 (outside [0, 1]), and along the curve.\n"
        "inline const BernsteinCase bernstein_cases[] = {\n" + "".join(rows) + "};\n\n"
        "// A parameter whose cube, correctly rounded, differs from t * t * t\n"
        "// rounded twice, and so does the point: "
        f"{lits(twice)} from the latter.\n"
        f"inline const BernsteinCase bernstein_cube_case = {{{lit(t)}, "
        f"{lits(bernstein_point(POLYGON, t))}}};\n"
        f"// The cube of that t, correctly rounded.\n"
        f"inline const double bernstein_cube_of_t = {lit(cube(t))};\n\n"))


# --- bezier_casteljau: interpolate(a, b, t) = (1 - t) a + t b ---------------

def interpolate(a, b, t):
    p = [t * v for v in b]
    q = [(1.0 - t) * v for v in a]
    return [qc + pc for qc, pc in zip(q, p)]


def casteljau(b, t):
    level1 = [interpolate(b[i], b[i + 1], t) for i in range(3)]
    level2 = [interpolate(level1[i], level1[i + 1], t) for i in range(2)]
    return level1, level2, interpolate(level2[0], level2[1], t)


CASTELJAU_UNEVEN = [(0.1, 0.7, -1.3), (2.3, -0.9, 0.35), (1.7, 3.1, 2.2), (-0.6, 1.9, 0.45)]
TINY = 2.0 ** -1074  # the least subnormal
CASTELJAU_SUBNORMAL = [(1e3 * TINY, 7e3 * TINY, 0.0), (5e4 * TINY, -3e4 * TINY, TINY),
                       (-2e5 * TINY, 9e5 * TINY, 3 * TINY), (1e6 * TINY, 1e4 * TINY, 2 * TINY)]


def casteljau_row(name, b, t):
    level1, level2, r = casteljau(b, t)
    return (f"    {{\"{name}\",\n     {{{', '.join(lits(p) for p in b)}}},\n     {lit(t)},\n"
            f"     {{{', '.join(lits(p) for p in level1)}}},\n"
            f"     {{{', '.join(lits(p) for p in level2)}}},\n     {lits(r)}}},\n")


def bezier_casteljau():
    rows = (casteljau_row("the program's example", POLYGON, 0.4)
            + casteljau_row("an uneven polygon at t = 0.3", CASTELJAU_UNEVEN, 0.3)
            + casteljau_row("an uneven polygon at t = 1/3", CASTELJAU_UNEVEN, 1.0 / 3.0))
    subnormal = casteljau_row("a polygon of subnormal coordinates at t = 0.4",
                              CASTELJAU_SUBNORMAL, 0.4)
    return header("bezier_casteljau", (
        "struct CasteljauCase {\n    const char* name;\n    double control_points[4][3];\n"
        "    double t;\n    double level1[3][3];\n    double level2[2][3];\n"
        "    double point[3];\n};\n\n"
        "// (1 - 0.4) (2, 4, 0) + 0.4 (5, -3, 0).\n"
        f"inline const double interpolate_at_point_four[3] = "
        f"{lits(interpolate((2.0, 4.0, 0.0), (5.0, -3.0, 0.0), 0.4))};\n\n"
        "inline const CasteljauCase casteljau_cases[] = {\n" + rows + "};\n\n"
        "// Every product and sum lies among the subnormals, where the result is\n"
        "// rounded to a coarser grid: flushed to zero, it would be 0.\n"
        "inline const CasteljauCase casteljau_subnormal_case =\n" + subnormal.rstrip(",\n")
        + ";\n\n"))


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


EVAL_KNOTS = [0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 4.0, 4.0, 4.0, 4.0]
EVAL_X = [0.0, 0.0, 2.0, 2.0, 4.0, 4.0]
EVAL_Y = [0.0, 2.0, 2.0, 0.0, 0.0, 2.0]
EVAL_Z = [0.0] * 6
UNEVEN_KNOTS = [0.2, 0.2, 0.2, 0.2, 0.9, 2.3, 2.6, 3.7, 3.7, 3.7, 3.7]
UNEVEN_X = [0.3, -1.1, 2.7, 0.9, 3.3, -0.4, 1.6]
UNEVEN_Y = [1.2, 0.5, -0.8, 2.2, 1.7, 0.35, -1.3]
UNEVEN_Z = [0.05, 0.6, 1.15, -0.7, 0.25, 0.9, -0.15]


def bspline_eval():
    basis_rows = []
    cases = [(EVAL_KNOTS, "example_knots", u, k, note) for u, k, note in (
        (1.5, 1, ""), (1.5, 2, ""), (1.5, 3, ""), (1.5, 4, "u*, the report's six values"),
        (0.5, 4, ""), (0.0, 4, ""),
        (1.0, 1, "at a knot the interval to its right counts"), (2.0, 1, ""),
        (4.0, 1, "the last knot closes no interval: everything vanishes there"),
        (4.0, 4, ""), (-1.0, 4, ""), (5.0, 4, ""))]
    cases += [(UNEVEN_KNOTS, "uneven_knots", u, 4, "uneven knots, one parameter in each span"
               if u == 0.45 else "") for u in (0.45, 1.3, 2.45, 3.1)]
    for knots, name, u, k, note in cases:
        values = [bspline_basis(i, k, u, knots) for i in range(len(knots) - k)]
        comment = f"    // {note}\n" if note else ""
        basis_rows.append(f"{comment}    {{{name}, {len(knots)}, {lit(u)}, {k}, {lits(values)}}},\n")
    point_rows = [f"    {{{lits(bspline_curve_point(EVAL_X, EVAL_Y, EVAL_Z, 1.5, EVAL_KNOTS))}}},\n"]
    for u in (0.45, 1.3, 2.45, 3.1):
        point_rows.append(f"    {{{lit(u)}, "
                          f"{lits(bspline_curve_point(UNEVEN_X, UNEVEN_Y, UNEVEN_Z, u, UNEVEN_KNOTS))}}},\n")
    return header("bspline_eval", (
        "// The example's knots, and clamped cubic knots with uneven, non-dyadic\n"
        "// interior knots, over which every knot difference and weight rounds.\n"
        f"inline const double example_knots[10] = {lits(EVAL_KNOTS)};\n"
        f"inline const double uneven_knots[11] = {lits(UNEVEN_KNOTS)};\n"
        f"inline const double uneven_x[7] = {lits(UNEVEN_X)};\n"
        f"inline const double uneven_y[7] = {lits(UNEVEN_Y)};\n"
        f"inline const double uneven_z[7] = {lits(UNEVEN_Z)};\n\n"
        "struct BasisCase {\n    const double* knots;\n    int knot_count;\n    double u;\n"
        "    int order;\n    double values[10]; // N(0, k, u), N(1, k, u), ...\n};\n\n"
        "inline const BasisCase basis_cases[] = {\n" + "".join(basis_rows) + "};\n\n"
        "// The example's point at u* = 1.5.\n"
        f"inline const double example_point[3] = "
        f"{lits(bspline_curve_point(EVAL_X, EVAL_Y, EVAL_Z, 1.5, EVAL_KNOTS))};\n\n"
        "struct UnevenPoint {\n    double u;\n    double point[3];\n};\n\n"
        "// The uneven control points over the uneven knots.\n"
        "inline const UnevenPoint uneven_points[] = {\n" + "".join(point_rows[1:]) + "};\n\n"))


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
    lower, diag, upper = [0.0] * (m + 1), [0.0] * (m + 1), [0.0] * (m + 1)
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
    pivot, mult = [diag[0]] + [0.0] * m, [0.0] * (m + 1)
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
    result = [0.0] * (m + 1)
    result[m] = w[m] / pivot[m]
    for i in range(m - 1, -1, -1):
        result[i] = (w[i] - upper[i] * result[i + 1]) / pivot[i]
    return result


FIT_CASES = [
    ("the program's example",
     [(0.0, 0.0, 0.0), (1.0, 1.0, 0.0), (0.0, 2.0, 0.0), (4.0, 6.0, 0.0)],
     (1.0, 0.0, 0.0), (1.0, 1.0, 0.0), 1.5),
    ("uneven four",
     [(-3.8, -4.3, -0.8), (0.1, 2.9, -1.6), (1.2, 0.6, 3.1), (4.2, 3.7, 2.9)],
     (1.3, 0.9, -0.4), (0.6, -1.7, 0.25), 1.3),
    ("uneven five",
     [(-0.7, 2.7, 1.5), (0.8, -4.0, 1.8), (2.5, -3.8, -3.2), (3.9, -0.4, 3.0), (-4.4, 4.0, 0.9)],
     (1.3, 0.9, -0.4), (0.6, -1.7, 0.25), 2.5),
]
ROW_KNOTS = [0.0, 0.0, 0.0, 0.0, 1.0, 2.414213562373095, 4.146264369941973,
             5.25, 5.25, 5.25, 5.25]


def bspline_fit():
    rows = []
    for name, points, start, end, u in FIT_CASES:
        v = [start] + points + [end]
        m = len(v) - 1
        chords = [point_distance(*points[k + 1], *points[k]) for k in range(len(points) - 1)]
        knots = build_knots(v, m)
        lower, diag, upper = setup_tridiagonal(knots, m)
        pivot, mult = factor_tridiagonal(lower, diag, upper, m)
        d = [solve_tridiagonal(pivot, mult, upper, m, [p[c] for p in v]) for c in range(3)]
        r = bspline_curve_point(d[0], d[1], d[2], u, knots)
        fields = [f"{{{', '.join(lits(p) for p in points)}}}", lits(start), lits(end),
                  lits(chords), lits(knots), lits(lower[1:]), lits(diag), lits(upper[:-1]),
                  lits(pivot), lits(mult[1:]), lits(d[0]), lits(d[1]), lits(d[2]), lit(u), lits(r)]
        rows.append(f"    {{\"{name}\",\n     " + ",\n     ".join(fields) + "},\n")
    lower, diag, upper = setup_tridiagonal(ROW_KNOTS, 6)
    interior = "".join(f"    {lits([lower[i], diag[i], upper[i]])},\n" for i in range(2, 5))
    return header("bspline_fit", (
        "struct Point {\n    double x;\n    double y;\n    double z;\n};\n\n"
        "// Every stage of the interpolation, from the data to the curve point.\n"
        "struct StageCase {\n    const char* name;\n    std::vector<Point> points;\n"
        "    Point start;\n    Point end;\n"
        "    std::vector<double> chords; // point_distance(p[k+1], p[k])\n"
        "    std::vector<double> knots;\n    std::vector<double> lower; // lower[1..m]\n"
        "    std::vector<double> diag;  // diag[0..m]\n"
        "    std::vector<double> upper; // upper[0..m-1]\n"
        "    std::vector<double> pivot; // pivot[0..m]\n"
        "    std::vector<double> mult;  // mult[1..m]\n    std::vector<double> dx;\n"
        "    std::vector<double> dy;\n    std::vector<double> dz;\n    double u;\n"
        "    Point r;\n};\n\n"
        "// The example, and data whose chord ratios are not squares, so that the\n"
        "// knots, the factorisation, the control points and the curve point all\n"
        "// round.\n"
        "inline const std::vector<StageCase> stage_cases = {\n" + "".join(rows) + "};\n\n"
        "// Interior rows (lower, diag, upper) 2 to 4 over uneven knots.\n"
        f"inline const double row_knots[11] = {lits(ROW_KNOTS)};\n"
        "inline const double interior_rows[3][3] = {\n" + interior + "};\n\n"),
        includes="#include <vector>\n\n")


# --- bezier_fit: elimination without row exchanges, back substitution -------

def eliminate_step(a, b, n, k):
    """A step k < n - 1: the pivot row divided by its pivot, its multiples
    subtracted from the rows below."""
    p = a[k][k]
    for j in range(k, n):
        a[k][j] = a[k][j] / p
    b[k] = b[k] / p
    for i in range(k + 1, n):
        f = a[i][k]
        for j in range(k, n):
            a[i][j] = a[i][j] - f * a[k][j]
        b[i] = b[i] - f * b[k]


def forward_eliminate(a, b, n, k):
    p = a[k][k]
    if p == 0.0 or math.isnan(p):
        return False
    if k == n - 1:
        b[k] = b[k] / p
        a[k][k] = 1.0
        return True
    eliminate_step(a, b, n, k)
    return forward_eliminate(a, b, n, k + 1)


def back_substitute(a, b, n):
    for c in range(n - 1, 0, -1):
        for r in range(c - 1, -1, -1):
            f = a[r][c] / a[c][c]
            a[r][c] = 0.0
            b[r] = b[r] - f * b[c]


def stream_double(v):
    """A double as the stream's default format writes it (%g, 6 digits),
    a zero without a sign."""
    return "%g" % (0.0 if v == 0.0 else v)


ELIMINATION_CASES = [
    ("a tiny pivot, not zero: solved, not refused",
     [[1e-20, 1.0], [1.0, 1.0]], [1.0, 2.0]),
    ("a last quotient b / p that b * (1 / p) rounds otherwise",
     [[2.0, 1.0, 0.0], [1.0, 5.0, 1.0], [0.0, 1.0, 3.0]], [1.0, 2.0, 1.0]),
    ("entries above the diagonal in every column that back substitution visits",
     [[4.0, 1.5, -2.0, 0.5], [1.0, 5.0, 0.75, -1.0], [-0.5, 2.0, 6.0, 1.25],
      [0.25, -1.0, 1.0, 3.0]],
     [1.0, -2.0, 3.5, 0.3]),
    ("a solution with a negative zero, printed without its sign",
     [[2.0, 0.0], [0.0, 1.0]], [-0.0, 1.0]),
]


def bezier_fit():
    rows = []
    for name, a, b in ELIMINATION_CASES:
        n = len(a)
        ea, eb = [list(r) for r in a], list(b)
        assert forward_eliminate(ea, eb, n, 0), name
        eliminated = [list(r) for r in ea], list(eb)
        back_substitute(ea, eb, n)
        printed = "".join("".join(stream_double(x) + "\\t" for x in ea[i]) + stream_double(eb[i])
                          + "\\n" for i in range(n))
        pad = lambda m: [list(r) + [0.0] * (4 - n) for r in m] + [[0.0] * 4] * (4 - n)
        fields = [str(n), "{" + ", ".join(lits(r) for r in pad(a)) + "}",
                  lits(b + [0.0] * (4 - n)),
                  "{" + ", ".join(lits(r) for r in pad(eliminated[0])) + "}",
                  lits(eliminated[1] + [0.0] * (4 - n)), lits(eb + [0.0] * (4 - n)),
                  f"\"{printed}\""]
        rows.append(f"    {{\"{name}\",\n     " + ",\n     ".join(fields) + "},\n")
    return header("bezier_fit", (
        "// A system of order n (at most 4, unused entries 0), what forward\n"
        "// elimination leaves of A and b, the solution that back substitution\n"
        "// leaves in b, and the augmented matrix as the report prints it.\n"
        "struct EliminationCase {\n    const char* name;\n    int n;\n    double a[4][4];\n"
        "    double b[4];\n    double eliminated_a[4][4];\n    double eliminated_b[4];\n"
        "    double solution[4];\n    const char* printed;\n};\n\n"
        "inline const EliminationCase elimination_cases[] = {\n" + "".join(rows) + "};\n\n"))


def check_reciprocal_case():
    """Case 2's last step divides b by the pivot; a product with the
    reciprocal must round otherwise there, or the case would not hold it."""
    a, b = [list(r) for r in ELIMINATION_CASES[1][1]], list(ELIMINATION_CASES[1][2])
    n = len(a)
    for k in range(n - 1):
        eliminate_step(a, b, n, k)
    p = a[n - 1][n - 1]
    assert b[n - 1] / p != b[n - 1] * (1.0 / p), "case 2 does not tell b / p from b * (1 / p)"


def readme_table_differences():
    """The rows "| r | i | (x, y, z) |" of the README's de Casteljau table
    against the levels of the example at t = 0.4, each coordinate as %g
    prints it."""
    levels = casteljau(POLYGON, 0.4)
    expected = [(r + 1, i, "(" + ", ".join("%g" % (c + 0.0) for c in p) + ")")
                for r, level in enumerate((levels[0], levels[1], [levels[2]])) for i, p in enumerate(level)]
    rows = re.findall(r"^\| (\d) \| (\d) \| (\([^)]*\)) \|$",
                      (HERE.parent / "README.md").read_text(), re.MULTILINE)
    shown = [(int(r), int(i), point) for r, i, point in rows]
    return [] if shown == expected else [f"README.md's table of b_i^r: {shown} instead of {expected}"]


def main():
    check_reciprocal_case()
    files = {
        "bezier_bernstein.hpp": bezier_bernstein(),
        "bezier_casteljau.hpp": bezier_casteljau(),
        "bezier_fit.hpp": bezier_fit(),
        "bspline_eval.hpp": bspline_eval(),
        "bspline_fit.hpp": bspline_fit(),
    }
    readme = readme_table_differences()
    if readme:
        print(readme[0])
        return 1
    if sys.argv[1:] == ["--check"]:
        stale = [name for name, text in files.items()
                 if not (OUT / name).exists() or (OUT / name).read_text() != text]
        if stale:
            print("tests/expected differs from tests/expected_doubles.py in: " + ", ".join(stale)
                  + "; rerun `python3 tests/expected_doubles.py`")
            return 1
        print("tests/expected: every expected double as tests/expected_doubles.py computes it")
        return 0
    OUT.mkdir(exist_ok=True)
    for name, text in files.items():
        (OUT / name).write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
