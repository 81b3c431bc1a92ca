#!/usr/bin/env python3
"""The floor of a program's run: a C++ program that makes the same output
calls as the program, with the same formats and in the same order, on the
numbers of one of its reports written in as constants, and computes
nothing. What a run costs above its floor's run is the computation's.

    python3 scripts/floor.py <program> <report> <floor.cpp>

reads a report that <program> (bezier_bernstein, bezier_casteljau,
bezier_fit, bspline_eval or bspline_fit) wrote and writes the floor's
source to <floor.cpp>. Built with the programs' flags, the floor writes
that report again, byte for byte. The numbers are the report's digits:
each prints as it was printed. Standard library only.
"""
import re
import sys

NUMBER = r"(-?[0-9][0-9.e+-]*)"
POINT = rf"\({NUMBER}, {NUMBER}, {NUMBER}\)"


class Report:
    """A report's lines, read from the first: take() returns the groups of
    the next line when it matches pattern (the whole line), else None."""

    def __init__(self, text):
        self.lines = text.split("\n")
        if self.lines[-1] != "":
            raise SystemExit("the report does not end with a line end")
        self.lines.pop()
        self.at = 0

    def take(self, pattern):
        if self.at < len(self.lines):
            match = re.fullmatch(pattern, self.lines[self.at])
            if match:
                self.at += 1
                return match.groups()
        return None

    def need(self, pattern):
        groups = self.take(pattern)
        if groups is None:
            line = self.lines[self.at] if self.at < len(self.lines) else "the end"
            raise SystemExit(f"report line {self.at + 1}: expected {pattern!r}, found {line!r}")
        return groups

    def rows(self, pattern):
        rows = []
        while (groups := self.take(pattern)) is not None:
            rows.append(groups)
        return rows

    def end(self):
        if self.at != len(self.lines):
            raise SystemExit(f"report line {self.at + 1}: more than the report's lines")


def literal(number):
    """A double constant that prints as number did: "0" becomes "0.0"."""
    float(number)
    return number if re.search(r"[.e]", number) else number + ".0"


def table(name, rows):
    """A constant array of the rows of doubles, rows[i][j]."""
    width = len(rows[0])
    body = ",\n".join("    {" + ", ".join(literal(v) for v in row) + "}" for row in rows)
    return f"constexpr double {name}[{len(rows)}][{width}] = {{\n{body},\n}};\n"


def program(includes, constants, body):
    lines = [f"#include <{header}>\n" for header in includes]
    return (
        "".join(lines)
        + "\nnamespace {\n\n"
        + "".join(constants)
        + ("\n} // namespace\n\nint main()\n{\n" + body + "    return 0;\n}\n")
    )


def bspline_fit(report):
    report.need(r"\[Given\]")
    report.need("")
    points = report.rows(rf"p\[[0-9]+\] = {POINT}")
    ends = [report.need(rf"t\[{k}\] = {POINT}") for k in (0, 1)]
    report.need("")
    (u,) = report.need(rf"u\* = {NUMBER}")
    for line in ("", "", r"\[Solution\]", ""):
        report.need(line)
    control = report.rows(rf"d\[[0-9]+\] = {POINT}")
    report.need("")
    r = report.need(rf"r\(u\*\) = r\({NUMBER}\) = {POINT}")
    report.need("")
    report.end()
    constants = [
        table("p", points),
        table("t", ends),
        table("d", control),
        table("r", [r[1:]]),
        f"constexpr double u = {literal(u)};\n",
    ]
    body = f"""\
    std::printf("[Given]\\n\\n");
    for (int i = 0; i < {len(points)}; ++i) {{
        std::printf("p[%d] = (%lf, %lf, %lf)\\n", i, p[i][0], p[i][1], p[i][2]);
    }}
    std::printf("t[0] = (%lf, %lf, %lf)\\n", t[0][0], t[0][1], t[0][2]);
    std::printf("t[1] = (%lf, %lf, %lf)\\n", t[1][0], t[1][1], t[1][2]);
    std::printf("\\n");
    std::printf("u* = %lf\\n\\n\\n", u);
    std::printf("[Solution]\\n\\n");
    for (int i = 0; i < {len(control)}; ++i) {{
        std::printf("d[%d] = (%lf, %lf, %lf)\\n", i, d[i][0], d[i][1], d[i][2]);
    }}
    std::printf("\\n");
    std::printf("r(u*) = r(%lf) = (%lf, %lf, %lf)\\n\\n", u, r[0][0], r[0][1], r[0][2]);
"""
    return program(["cstdio"], constants, body)


def bspline_eval(report):
    report.need(r"\[Given\]")
    report.need("")
    control = report.rows(rf"d\[[0-9]+\] = {POINT}")
    report.need("")
    knots = report.rows(rf"u\[[0-9]+\] = {NUMBER}")
    report.need("")
    (u,) = report.need(rf"u\* = {NUMBER}")
    for line in ("", "", r"\[Solution\]", ""):
        report.need(line)
    r = report.need(rf"r\(u\*\) = r\({NUMBER}\) = {POINT}")
    report.need("")
    report.end()
    constants = [
        table("d", control),
        table("knots", knots),
        table("r", [r[1:]]),
        f"constexpr double u = {literal(u)};\n",
    ]
    body = f"""\
    std::printf("[Given]\\n\\n");
    for (int i = 0; i < {len(control)}; ++i) {{
        std::printf("d[%d] = (%lf, %lf, %lf)\\n", i, d[i][0], d[i][1], d[i][2]);
    }}
    std::printf("\\n");
    for (int i = 0; i < {len(knots)}; ++i) {{
        std::printf("u[%d] = %lf\\n", i, knots[i][0]);
    }}
    std::printf("\\n");
    std::printf("u* = %lf\\n\\n\\n", u);
    std::printf("[Solution]\\n\\n");
    std::printf("r(u*) = r(%lf) = (%lf, %lf, %lf)\\n\\n", u, r[0][0], r[0][1], r[0][2]);
"""
    return program(["cstdio"], constants, body)


def bezier_casteljau(report):
    r = report.need(rf"{NUMBER}\t{NUMBER}\t{NUMBER}")
    report.end()
    body = '    std::printf("%0.4f\\t%0.4f\\t%0.4f\\n", r[0][0], r[0][1], r[0][2]);\n'
    return program(["cstdio"], [table("r", [r])], body)


def bezier_bernstein(report):
    stream_point = rf"\( {NUMBER} , {NUMBER} , {NUMBER} \)"
    control = report.rows(rf"b[0-9]+ = {stream_point}")
    report.need("")
    (t,) = report.need(rf"t = {NUMBER}")
    report.need("")
    r = report.need(rf"r\({NUMBER}\) = {stream_point}")
    report.need("")
    report.end()
    constants = [table("b", control), table("r", [r[1:]]), f"constexpr double t = {literal(t)};\n"]
    body = f"""\
    for (int i = 0; i < {len(control)}; ++i) {{
        std::cout << "b" << i << " = ( " << b[i][0] << " , " << b[i][1] << " , " << b[i][2]
                  << " )" << std::endl;
    }}
    std::cout << std::endl;
    std::cout << "t = " << t << std::endl;
    std::cout << std::endl;
    std::cout << "r(" << t << ") = ( " << r[0][0] << " , " << r[0][1] << " , " << r[0][2]
              << " )" << std::endl;
    std::cout << std::endl;
"""
    return program(["iostream"], constants, body)


def bezier_fit(report):
    rows = report.rows(r"\t".join([NUMBER] * 5))
    report.end()
    body = f"""\
    for (int i = 0; i < {len(rows)}; ++i) {{
        for (int j = 0; j < 4; ++j) {{
            std::cout << rows[i][j] << "\\t";
        }}
        std::cout << rows[i][4] << std::endl;
    }}
"""
    return program(["iostream"], [table("rows", rows)], body)


FLOORS = {
    f.__name__: f
    for f in (bezier_bernstein, bezier_casteljau, bezier_fit, bspline_eval, bspline_fit)
}


def main(arguments):
    if len(arguments) != 3 or arguments[0] not in FLOORS:
        raise SystemExit(__doc__)
    name, report_path, floor_path = arguments
    with open(report_path, encoding="ascii", newline="") as report:
        source = FLOORS[name](Report(report.read()))
    with open(floor_path, "w", encoding="ascii", newline="") as floor:
        floor.write(f"// The floor of {name}: its report's output calls on constants.\n" + source)


if __name__ == "__main__":
    main(sys.argv[1:])
