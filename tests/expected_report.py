#!/usr/bin/env python3
"""The whole report that a program's entry point writes for an example
header, computed independently of the program: the example's constants
are read from the header as tests/expected_doubles.py reads the programs'
own, the computation is that generator's evaluation (Python's double
arithmetic in the order the code writes it), and the text follows the
report's formats, each zero without a sign.

    python3 tests/expected_report.py [--not-finite] <program> <example.hpp> [<report>]

writes the report of <program> (bezier_bernstein, bezier_casteljau,
bezier_fit, bspline_eval or bspline_fit) on the data of <example.hpp>, a
header of the shape of <program>/example.hpp, to the file <report>, or to
standard output. It fails, and writes nothing, where the report would
depend on how the platform's pow rounds (bezier_bernstein), or on a
printed value that Python and the C library need not write alike (not a
number, infinite); with --not-finite it writes such a value as the word
NOT_FINITE instead, which stands for any text of the C library's for it
(tests/scripts/CheckFailure.cmake reads it so).

A Python that rounds its floating-point operations twice (one built for
the x87 unit, as Debian's i386 one) cannot compute the programs' doubles:
there it writes, in place of the report, the one line SKIPPED and why,
which the tests' scripts read as a skip (tests/scripts/CompareOutput.cmake,
CheckFailure.cmake).

The counts are those of the arrays: the number of control points, knots
and data points that the header lists. Standard library only.
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import expected_doubles as ed  # noqa: E402


# What is written in place of a report on a Python that rounds twice: a
# line that the tests' scripts read as a skip, and print.
SKIPPED = (
    "skipped: this Python rounds its floating-point operations twice (its floats"
    " are kept in the x87 unit's extended precision): it cannot compute the"
    " programs' reports\n"
)


# The word written for a value that is not finite, where --not-finite allows
# one; None where a report with such a value is refused.
NOT_FINITE = None


def written(form, v):
    """v as the C format form writes it, a zero of either sign as +0."""
    if not math.isfinite(v):
        if NOT_FINITE is None:
            raise SystemExit(
                f"the report would print {v!r}, which Python and C need not " "write alike"
            )
        return NOT_FINITE
    return form % (0.0 if v == 0.0 else v)


def fixed(v):
    """%lf: fixed notation, six digits after the point."""
    return written("%f", v)


def fixed_point(p):
    """A point as the B-spline reports print it: (x, y, z), each %lf."""
    return f"({fixed(p[0])}, {fixed(p[1])}, {fixed(p[2])})"


def general(v):
    """The stream's default format for a double, as %g writes it."""
    return written("%g", v)


def bezier_bernstein(path):
    b = ed.triples(ed.example_header_values("bezier_bernstein", "control_points", path))
    t = ed.example_scalar("bezier_bernstein", "parameter", path)
    reports = []
    for model in ed.POWER_MODELS:
        r = ed.bernstein_point(b, t, model)
        lines = [
            f"b{i} = ( {general(p[0])} , {general(p[1])} , {general(p[2])} )\n"
            for i, p in enumerate(b)
        ]
        lines += [
            "\n",
            f"t = {general(t)}\n",
            "\n",
            f"r({general(t)}) = ( {general(r[0])} , {general(r[1])} , {general(r[2])} )\n",
            "\n",
        ]
        reports.append("".join(lines))
    if any(report != reports[0] for report in reports):
        raise SystemExit(f"{path}: the report depends on how pow rounds; choose another parameter")
    return reports[0]


def bezier_casteljau(path):
    b = ed.triples(ed.example_header_values("bezier_casteljau", "control_points", path))
    t = ed.example_scalar("bezier_casteljau", "parameter", path)
    _, _, r = ed.casteljau(b, t)
    return "\t".join(written("%0.4f", c) for c in r) + "\n"


def bezier_fit(path):
    system = ed.example_header_values("bezier_fit", "system", path)
    n = math.isqrt(len(system))
    if n * (n + 1) != len(system):
        raise SystemExit(f"{path}: the system is no n by n + 1 matrix")
    a = [system[(n + 1) * i : (n + 1) * i + n] for i in range(n)]
    b = [system[(n + 1) * i + n] for i in range(n)]
    if not ed.forward_eliminate(a, b, n, 0):
        return "error\n"
    ed.back_substitute(a, b, n)
    return "".join(
        "".join(general(x) + "\t" for x in a[i]) + general(b[i]) + "\n" for i in range(n)
    )


def bspline_eval(path):
    x = ed.example_header_values("bspline_eval", "control_x", path)
    y = ed.example_header_values("bspline_eval", "control_y", path)
    z = ed.example_header_values("bspline_eval", "control_z", path)
    knots = ed.example_header_values("bspline_eval", "knots", path)
    u = ed.example_scalar("bspline_eval", "parameter", path)
    if not len(x) == len(y) == len(z) == len(knots) - 4:
        raise SystemExit(f"{path}: the counts of control points and knots do not match")
    r = ed.bspline_curve_point(x, y, z, u, knots)
    lines = ["[Given]\n\n"]
    lines += [f"d[{i}] = {fixed_point((x[i], y[i], z[i]))}\n" for i in range(len(x))]
    lines += ["\n"] + [f"u[{i}] = {fixed(k)}\n" for i, k in enumerate(knots)] + ["\n"]
    lines += [
        f"u* = {fixed(u)}\n\n\n",
        "[Solution]\n\n",
        f"r(u*) = r({fixed(u)}) = {fixed_point(r)}\n\n",
    ]
    return "".join(lines)


def bspline_fit(path):
    points = ed.triples(ed.example_header_values("bspline_fit", "points", path))
    start = tuple(ed.example_header_values("bspline_fit", "start_tangent", path))
    end = tuple(ed.example_header_values("bspline_fit", "end_tangent", path))
    u = ed.example_scalar("bspline_fit", "parameter", path)
    v = [start] + points + [end]
    m = len(v) - 1
    knots = ed.build_knots(v, m)
    lower, diag, upper = ed.setup_tridiagonal(knots, m)
    pivot, mult = ed.factor_tridiagonal(lower, diag, upper, m)
    d = [ed.solve_tridiagonal(pivot, mult, upper, m, [p[c] for p in v]) for c in range(3)]
    r = ed.bspline_curve_point(d[0], d[1], d[2], u, knots)
    lines = ["[Given]\n\n"] + [f"p[{i}] = {fixed_point(p)}\n" for i, p in enumerate(points)]
    lines += [
        f"t[0] = {fixed_point(start)}\n",
        f"t[1] = {fixed_point(end)}\n",
        "\n",
        f"u* = {fixed(u)}\n\n\n",
        "[Solution]\n\n",
    ]
    lines += [f"d[{i}] = {fixed_point((d[0][i], d[1][i], d[2][i]))}\n" for i in range(m + 1)]
    lines += ["\n", f"r(u*) = r({fixed(u)}) = {fixed_point(r)}\n\n"]
    return "".join(lines)


REPORTS = {
    f.__name__: f
    for f in (bezier_bernstein, bezier_casteljau, bezier_fit, bspline_eval, bspline_fit)
}


def main(arguments):
    global NOT_FINITE
    if arguments[:1] == ["--not-finite"]:
        NOT_FINITE = "NOT_FINITE"
        arguments = arguments[1:]
    if len(arguments) not in (2, 3) or arguments[0] not in REPORTS:
        raise SystemExit(
            f"usage: expected_report.py [--not-finite] {{{','.join(REPORTS)}}} "
            "<example.hpp> [<report>]"
        )
    if ed.rounds_once():
        report = REPORTS[arguments[0]](arguments[1])
    else:
        report = SKIPPED
    if len(arguments) == 3:
        pathlib.Path(arguments[2]).write_bytes(report.encode())
    else:
        sys.stdout.buffer.write(report.encode())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
