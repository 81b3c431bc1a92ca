#!/usr/bin/env python3
"""The checks of the documents and of the source tree.

Each test method is one CTest test (tests/CMakeLists.txt registers them);
the options name what a test reads, and the rest of the command line names
the test, as unittest takes it. To run one by hand from a configured build:

    python3 tests/tree_checks.py --source . --program bezier_fit \\
        DocumentedReports.test_methods_report

(`ctest --test-dir build/default -R bezier_fit.methods_report -V` shows the
whole command CTest runs.) The class ReadingTheDocuments holds how the
checks read a document, on small made-up texts, so that a way of reading
that stops finding what it looks for fails there too.
"""

import argparse
import difflib
import importlib.util
import json
import os
import re
import runpy
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from fractions import Fraction
from pathlib import Path
from unittest import mock

OPTIONS = argparse.Namespace()


def read(path):
    """The text of path, its line ends as they stand."""
    return Path(path).read_bytes().decode("utf-8")


def differences(expected, actual, expected_name, actual_name):
    """A unified diff of two texts, for a failure's message."""
    return "".join(
        difflib.unified_diff(
            expected.splitlines(keepends=True),
            actual.splitlines(keepends=True),
            expected_name,
            actual_name,
        )
    )


def configuration(option):
    """The option (cmake's --config, ctest's -C) that names the build's
    configuration, where the test was given one (--config): a
    multi-configuration build installs and lists nothing without it."""
    return [option, OPTIONS.config] if OPTIONS.config else []


def markdown_section(document, heading):
    """The lines of the section whose heading line is `heading` ("## Name"),
    to the next heading of the same or a higher level, or None."""
    level = len(heading) - len(heading.lstrip("#"))
    lines = document.split("\n")
    if heading not in lines:
        return None
    start = lines.index(heading) + 1
    end = start
    while end < len(lines):
        match = re.match(r"(#+) ", lines[end])
        if match and len(match.group(1)) <= level:
            break
        end += 1
    return "\n".join(lines[start:end]) + "\n"


def first_block(text, language="text"):
    """The lines of the first ```<language> block of text (```text unless
    told), each with its newline, or None."""
    match = re.search(
        r"(?:^|\n)```" + re.escape(language) + r"\n((?:(?:[^`\n][^\n]*)?\n)*)```\n", text
    )
    return match.group(1) if match else None


def report_after_heading(document, program):
    """The first ```text block after the first heading, at any level, that
    starts with `program`, or None."""
    match = re.search(r"(?:^|\n)#+ `" + re.escape(program) + r"`[^\n]*\n", document)
    if not match:
        return None
    return first_block(document[match.start() :])


def rendered_section(page, name):
    """The section `name` of a manual page as a terminal shows it: from its
    heading (a line of its own in the first column) to the next heading,
    the first line that starts in the first column. The page's indentation
    is the rendering's own (7 columns up to groff 1.23, 5 from 1.24,
    whatever -rIN sets): the least indentation of the section's non-blank
    lines, removed from each; the blank line before the next heading is
    dropped, and each run of tabs or spaces within a line read as one space,
    since the formatter sets tabs as spaces. None where there is no such
    section or it is empty."""
    heading = "\n" + name + "\n"
    at = ("\n" + page).find(heading)
    if at == -1:
        return None
    section = []
    for line in page[at + len(heading) - 1 :].splitlines(keepends=True):
        if not line.endswith("\n") or (line != "\n" and line[0] not in " \t"):
            break
        section.append(line)
    widths = [len(line) - len(line.lstrip(" ")) for line in section if line.strip(" \n")]
    if not widths:
        return None
    indent = " " * min(widths)
    if section[-1] == "\n":
        section.pop()
    shown = "".join(line[len(indent) :] if line.startswith(indent) else line for line in section)
    return collapse_blanks(shown)


# The endings of the file names that a document writes in backticks, which
# are not test names though they hold a dot.
FILE_ENDINGS = set("hpp cpp txt md json py sh deb svg mjs cmake 1 csv".split())


def test_names(text):
    """The names in backticks of text that read as a test's name, a CTest
    test (`install.files_as_documented`, `<program>.refuses.<case>`) or a
    GoogleTest case (`Suite.Case`): words joined by dots, the last not a
    file's ending."""
    names = re.findall(r"`([A-Za-z_<>*]+(?:\.[A-Za-z_<>*-]+)+)`", text)
    return [name for name in names if name.rsplit(".", 1)[1] not in FILE_ENDINGS]


def report_names(report):
    """The names that a report gives its values: each line's text before
    " = ", an index written as i (b0 as bi, d[3] as d[i]) and an argument
    left out (r(0.4) as r), sorted, each once."""
    names = set()
    for line in report.splitlines():
        name, equals, _ = line.partition(" = ")
        if equals:
            name = re.sub(r"\([^)]*\)$", "", name)
            names.add(re.sub(r"\[[0-9]+\]", "[i]", re.sub(r"(?<=[a-z])[0-9]+$", "i", name)))
    return sorted(names)


def collapse_blanks(text):
    """text with each run of tabs or spaces as one space."""
    return re.sub(r"[ \t]+", " ", text)


class Check(unittest.TestCase):
    maxDiff = None

    def source(self, *parts):
        return Path(OPTIONS.source, *parts)

    def option(self, name):
        value = getattr(OPTIONS, name, None)
        if value is None:
            self.fail(f"this test needs --{name.replace('_', '-')}")
        return value

    def section(self, document, heading):
        """The section `heading` ("## Name") of the Markdown file document;
        fails where it has none."""
        section = markdown_section(read(document), heading)
        if section is None:
            self.fail(f"{document}: no section {heading.lstrip('# ')}")
        return section

    def table_names(self, document, heading):
        """The names of the table rows "| `<name>` | ..." of a section of
        document, sorted."""
        section = self.section(document, heading)
        return sorted(re.findall(r"^\| `([^`]+)` \|", section, re.MULTILINE))

    def assert_report(self, shown, document, program):
        golden = self.source("tests", "golden", f"{program}.txt")
        expected = read(golden)
        if shown != expected:
            self.fail(
                f"{document} shows another report of {program} than {golden}\n"
                + differences(expected, shown, str(golden), str(document))
            )


class DocumentedReports(Check):
    """The documents show each program's real report: the golden report of
    tests/golden/<program>.txt."""

    def test_methods_report(self):
        document = self.source("docs", "methods.md")
        program = self.option("program")
        shown = report_after_heading(read(document), program)
        if shown is None:
            self.fail(f"{document}: no ```text block after a heading starting `{program}`")
        self.assert_report(shown, document, program)

    def test_readme_example_report(self):
        """The README's example report is the real report of the program
        its heading names."""
        document = self.source("README.md")
        section = self.section(document, "## An example report")
        named = re.findall(r"(?:^|\n)### `([^`]+)`", section)
        if len(named) != 1:
            self.fail(f"{document}: An example report names {named}, not one program")
        if named[0] in (OPTIONS.on_other_data or "").split(";"):
            self.skipTest(f"{named[0]} is built on other data (CURVES_DATA)")
        shown = report_after_heading(section, named[0])
        if shown is None:
            self.fail(f"{document}: no ```text block after the heading of {named[0]}")
        self.assert_report(shown, document, named[0])

    def test_readme_own_data(self):
        """The section Your own data of the README shows, as its worked data
        folder, tests/own_data/general/bspline_fit/example.hpp in its first
        ```cpp block, and in its first ```text block the report on it that
        expected_report.py computes."""
        document = self.source("README.md")
        section = self.section(document, "## Your own data")
        example = self.source("tests", "own_data", "general", "bspline_fit", "example.hpp")
        sys.path.insert(0, str(self.source("tests")))
        import expected_report

        for shown, expected, name in (
            (first_block(section, "cpp"), read(example), str(example)),
            (first_block(section), expected_report.bspline_fit(example), "its report"),
        ):
            if shown != expected:
                self.fail(
                    f"{document}: Your own data shows another text than {name}\n"
                    + differences(expected, shown or "", name, str(document))
                )

    def test_readme_text_files(self):
        """The section Your own data of the README shows, in its first
        ```csv block, examples/data/bspline_fit/points.csv, and as the
        reader's message in its second ```text block the message of a case
        of the reader that tests/CMakeLists.txt holds (for the folder
        {folder} there, /home/you/curves-data/bspline_fit here)."""
        document = self.source("README.md")
        section = self.section(document, "## Your own data")
        example = self.source("examples", "data", "bspline_fit", "points.csv")
        self.assertEqual(first_block(section, "csv"), read(example), f"{document}: {example}")
        blocks = re.findall(r"\n```text\n((?:(?:[^`\n][^\n]*)?\n)*)```\n", section)
        self.assertGreaterEqual(len(blocks), 2, f"{document}: no second ```text block")
        message = blocks[1].strip().replace("/home/you/curves-data/bspline_fit", "{folder}")
        cases = read(self.source("tests", "CMakeLists.txt"))
        case = re.search(r"\[\[error: " + re.escape(message) + r"\]\]", cases)
        self.assertIsNotNone(case, f"{document}: the message {message} is no case of the reader's")

    # The names that the section Notation of docs/methods.md says each
    # report prints (Names): bezier_casteljau and bezier_fit print none.
    REPORT_NAMES = {
        "bezier_bernstein": ["bi", "r", "t"],
        "bezier_casteljau": [],
        "bezier_fit": [],
        "bspline_eval": ["d[i]", "r", "u*", "u[i]"],
        "bspline_fit": ["d[i]", "p[i]", "r", "t[i]", "u*"],
    }

    def test_report_names_as_the_methods_say(self):
        """Each golden report names its values as the methods' Notation
        says: b0 to b3 and t; no name; no name; d[i], u[i] and u*; p[i],
        t[0], t[1], d[i] and u* (and the point r)."""
        for program, expected in self.REPORT_NAMES.items():
            with self.subTest(program=program):
                golden = read(self.source("tests", "golden", f"{program}.txt"))
                self.assertEqual(report_names(golden), expected)

    def test_readme_names_no_test(self):
        """The README speaks to users: it names no test (which test holds
        a sentence of it is the business of docs/development.md)."""
        document = self.source("README.md")
        named = test_names(read(document))
        self.assertEqual(named, [], f"{document} names these tests")

    def test_man_report(self):
        """The manual page, rendered, shows the report in its OUTPUT
        section (with --indent as the man macros' indentation, -rIN)."""
        program = self.option("program")
        page = self.source("man", f"{program}.1")
        command = [self.option("groff"), "-man", "-Tutf8", "-P-cbou"]
        if OPTIONS.indent:
            command.append(f"-rIN={OPTIONS.indent}")
        rendering = subprocess.run(
            command + [str(page)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL
        )
        if rendering.returncode != 0:
            self.fail(f"{command[0]} could not render {page}")
        shown = rendered_section(rendering.stdout.decode("utf-8"), "OUTPUT")
        if shown is None:
            self.fail(f"{page}: no OUTPUT section, or an empty one")
        expected = collapse_blanks(read(self.source("tests", "golden", f"{program}.txt")))
        if shown != expected:
            self.fail(
                f"{page} shows another report of {program}\n"
                + differences(expected, shown, "expected", str(page))
            )


class DocumentedNumbers(Check):
    """Every number of docs/methods.md and of the manual pages, accounted
    for by a claim of tests/methods_claims.py or tests/manual_claims.py,
    which compute them from the evaluation of tests/expected_doubles.py (or
    check a formula at exact points): each claim must stand in its document
    as written, but for the spacing (a table counts as its rows), and each
    number of the document must lie in a claim (tests/document_numbers.py
    says which numbers are notation, not content). A Python that rounds
    twice (the x87 one of i386) evaluates otherwise than the programs do:
    there the checks skip, saying so."""

    def module(self, name):
        found = importlib.util.spec_from_file_location(name, self.source("tests", f"{name}.py"))
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        return module

    def setUp(self):
        sys.path.insert(0, str(self.source("tests")))
        self.addCleanup(sys.path.remove, str(self.source("tests")))
        if not self.module("expected_doubles").rounds_once():
            self.skipTest(
                "this Python rounds its floating-point operations twice: its evaluation"
                " is not the programs'"
            )

    def test_methods_numbers(self):
        numbers, claims = self.module("document_numbers"), self.module("methods_claims")
        document = "docs/methods.md"
        failures = numbers.failures(
            document, read(self.source(document)), claims.claims(), claims.HELD
        )
        if failures:
            self.fail("\n".join(failures))

    def test_edits_found(self):
        """Edits of one word that a review made, each alone, in the chapter
        and in the pages: the checks fail on each."""
        edits = [
            ("docs/methods.md", "so 1.1999999999999997 is", "so 1.1999999999999996 is"),
            ("docs/methods.md", "ε = 2⁻⁵³", "ε = 2⁻⁵²"),
            ("docs/methods.md", "so ulp(1) = 2⁻⁵²", "so ulp(1) = 2⁻⁵³"),
            ("docs/methods.md", "ulp(5) = 2⁻⁵⁰", "ulp(5) = 2⁻⁵¹"),
            ("docs/methods.md", "it is 2⁻¹⁰⁷⁴, the least", "it is 2⁻¹⁰⁷³, the least"),
            ("docs/methods.md", "makes 2^k − 1 calls", "makes 2^k calls"),
            ("docs/methods.md", "only the 10 values", "only the 12 values"),
            ("docs/methods.md", "takes six interpolations", "takes ten interpolations"),
            ("docs/methods.md", "from six interpolations", "from ten interpolations"),
            ("docs/methods.md", "give Δ = 1, 1, 2", "give Δ = 1, 1, 3"),
            ("docs/methods.md", "here ¼, ⅝, ⅛", "here ¼, ⅝, ⅜"),
            ("docs/methods.md", "T1 = 4·D gives", "T1 = 3·D gives"),
            ("man/bezier_fit.1", "(8/27, 4/9, 2/9, 1/27 at", "(8/27, 4/9, 2/9, 1/28 at"),
            ("man/bspline_fit.1", "here 1/4, 5/8, 1/8 at", "here 1/4, 5/8, 3/8 at"),
            ("man/bezier_bernstein.1", "b1 = (2, 4, 0)", "b1 = (3, 4, 0)"),
        ]
        numbers = self.module("document_numbers")
        methods, manual = self.module("methods_claims"), self.module("manual_claims").claims()
        for document, old, new in edits:
            with self.subTest(document=document, edit=new):
                text = read(self.source(document))
                # The words as they stand, a line break where a space is.
                place = re.compile(r"\s+".join(re.escape(word) for word in old.split()))
                found = place.search(text)
                self.assertTrue(found, f"{document} no longer says {old!r}: update the case")
                changed = text[: found.start()] + new + text[found.end() :]
                if document == "docs/methods.md":
                    claims, held = methods.claims(), methods.HELD
                else:
                    claims, held = manual[document], document in self.module("manual_claims").HELD
                self.assertTrue(numbers.failures(document, changed, claims, held))

    def test_man_numbers(self):
        numbers, claims = self.module("document_numbers"), self.module("manual_claims")
        failures = []
        for page, page_claims in claims.claims().items():
            failures += numbers.failures(
                page, read(self.source(page)), page_claims, page in claims.HELD
            )
        if failures:
            self.fail("\n".join(failures))


class Install(Check):
    def manifest(self, build):
        """The manifest that install_afresh writes in build."""
        return build / f"install_manifest_{self.option('component')}.txt"

    def install_afresh(self, build, prefix):
        """Installs the component of curves from build into the emptied
        prefix. Every install rule of curves is in that component; naming it
        installs the same files as a whole install of curves' own build, the
        files of curves alone where another project includes it, and writes
        their list to install_manifest_<component>.txt."""
        shutil.rmtree(prefix, ignore_errors=True)
        status = subprocess.run(
            [self.option("cmake"), "--install", str(build), "--prefix", str(prefix)]
            + configuration("--config")
            + ["--component", self.option("component")],
            stdout=subprocess.DEVNULL,
        ).returncode
        self.assertEqual(status, 0, f"cmake --install {build} failed")

    def test_files_as_documented(self):
        """Installing the build into an empty prefix installs exactly the
        files that the first ```text block of the README's section Install
        lists, paths relative to the prefix, the programs in bin/ with the
        executable suffix appended.

        install_afresh writes its own manifest,
        install_manifest_<component>.txt, so that the install_manifest.txt
        of a user's own `cmake --install` stays, with which that install is
        removed: the test fails where it changes, and where the manifest it
        writes does not list exactly the files installed."""
        build = Path(self.option("build"))
        prefix = Path(self.option("prefix"))
        user_manifest = build / "install_manifest.txt"
        before = user_manifest.read_bytes() if user_manifest.exists() else None
        self.install_afresh(build, prefix)
        installed = sorted(
            (Path(root) / name).relative_to(prefix).as_posix()
            for root, _, names in os.walk(prefix)
            for name in names
        )

        after = user_manifest.read_bytes() if user_manifest.exists() else None
        self.assertEqual(after, before, f"the test changed {user_manifest}")
        manifest = sorted(
            Path(line).relative_to(prefix).as_posix()
            for line in read(self.manifest(build)).splitlines()
        )
        self.assertEqual(manifest, installed, "the install manifest and the installed files differ")

        readme = self.source("README.md")
        section = markdown_section(read(readme), "## Install")
        listed = first_block(section or "")
        if listed is None:
            self.fail(f"{readme}: no ```text block in the section Install")
        suffix = OPTIONS.suffix or ""
        listed = sorted(
            path + suffix if path.startswith("bin/") else path for path in listed.splitlines()
        )
        self.assertEqual(
            installed, listed, "the files installed (first) and those the README lists differ"
        )

    def test_uninstall_as_documented(self):
        """The commands of the README's last ```sh block of the section
        Install, run with the build folder, its manifest and the prefix of
        this test for build/default, install_manifest.txt and ~/.local,
        remove every file and folder that an install into an empty prefix
        made, and nothing beside it."""
        build = Path(self.option("build"))
        prefix = Path(self.option("prefix"))
        self.install_afresh(build, prefix)
        beside = prefix.parent / (prefix.name + ".beside")
        beside.write_text("a file beside the prefix, which the uninstall leaves\n")

        readme = self.source("README.md")
        blocks = re.findall(
            r"```sh\n(.*?)```\n", markdown_section(read(readme), "## Install") or "", re.S
        )
        if not blocks:
            self.fail(f"{readme}: no ```sh block in the section Install")
        commands = (
            blocks[-1]
            .replace(
                "build/default/install_manifest.txt",
                shlex.quote(str(self.manifest(build))),
            )
            .replace("~/.local", shlex.quote(str(prefix)))
        )
        status = subprocess.run(["sh", "-e", "-c", commands], stdout=subprocess.DEVNULL).returncode
        self.assertEqual(status, 0, f"the uninstall commands failed:\n{commands}")
        self.assertFalse(
            prefix.exists() and any(prefix.iterdir()),
            f"the uninstall left files or folders in {prefix}",
        )
        self.assertTrue(beside.exists(), f"the uninstall removed {beside}")
        beside.unlink()


class Version(Check):
    def test_one_everywhere(self):
        """The project's version is the version of the newest entry of
        debian/changelog, of the newest version's heading of CHANGELOG.md
        (an "## Unreleased" above it aside), and of every manual page's
        header."""
        version = self.option("version")
        found = {}
        first = read(self.source("debian", "changelog")).split("\n", 1)[0]
        match = re.match(r"\S+ \(([^)]+)\)", first)
        found["debian/changelog"] = match.group(1) if match else None
        match = re.search(r"^## ([0-9]\S*)", read(self.source("CHANGELOG.md")), re.MULTILINE)
        found["CHANGELOG.md"] = match.group(1) if match else None
        pages = sorted(self.source("man").glob("*.1"))
        self.assertTrue(pages, "no manual pages in man/")
        for page in pages:
            match = re.search(r'^\.TH .*?"\S+ ([^"]+)"', read(page), re.MULTILINE)
            found[f"man/{page.name}"] = match.group(1) if match else None
        for place, theirs in found.items():
            self.assertEqual(
                theirs, version, f"the project's version is {version}, but {place} says {theirs}"
            )


class Layout(Check):
    def test_report_copies_alike(self):
        """The programs share no code but the basis function, so each keeps
        its own report.hpp; the copies come in two kinds, those that print
        by stream insertion (they include <iostream>) and those that print
        with printf, and within a kind they differ in their include guards
        and the name of their namespace, the program's, only, so that a fix
        to one reaches the others."""
        kinds = {}
        for program in self.option("programs").split(";"):
            text = read(self.source(program, "report.hpp"))
            text = text.replace(f"CURVES_{program.upper()}_REPORT_HPP", "GUARD")
            text = text.replace(f"namespace {program} {{", "namespace PROGRAM {")
            text = text.replace(f"}} // namespace {program}\n", "} // namespace PROGRAM\n")
            kind = "stream insertion" if "#include <iostream>" in text else "formatted printing"
            kinds.setdefault(kind, []).append((program, text))
        for kind, copies in kinds.items():
            first, expected = copies[0]
            for program, text in copies[1:]:
                if text != expected:
                    self.fail(
                        f"{program}/report.hpp differs from {first}/report.hpp ({kind}) in more "
                        "than its include guard and namespace; make the same change in every "
                        "copy of this kind\n"
                        + differences(
                            expected, text, f"{first}/report.hpp", f"{program}/report.hpp"
                        )
                    )

    def test_curve_copies_alike(self):
        """bspline_fit keeps a copy of bspline_eval's bspline_curve_point,
        whose contract bspline_eval/curve.hpp states: the two definitions
        differ in the name of their namespace, the program's, only."""
        copies = {}
        for program in ("bspline_eval", "bspline_fit"):
            text = read(self.source(program, "curve.cpp"))
            text = text.replace(f"namespace {program} {{", "namespace PROGRAM {")
            copies[program] = text.replace(
                f"}} // namespace {program}\n", "} // namespace PROGRAM\n"
            )
        if copies["bspline_fit"] != copies["bspline_eval"]:
            self.fail(
                "bspline_fit/curve.cpp differs from bspline_eval/curve.cpp in more than the "
                "name of its namespace; make the same change in both\n"
                + differences(
                    copies["bspline_eval"],
                    copies["bspline_fit"],
                    "bspline_eval/curve.cpp",
                    "bspline_fit/curve.cpp",
                )
            )

    def test_one_line_width(self):
        """The formatters of the C++, the Python and the CMake, and flake8,
        each in its own configuration file, set one line width."""
        settings = [
            (".clang-format", r"^ColumnLimit: *([0-9]+)$"),
            ("pyproject.toml", r"^line-length *= *([0-9]+)$"),
            (".flake8", r"^max-line-length *= *([0-9]+)$"),
            (".cmake-format.yaml", r"^ +line_width: *([0-9]+)$"),
        ]
        widths = {}
        for name, pattern in settings:
            found = re.findall(pattern, read(self.source(name)), re.M)
            self.assertEqual(len(found), 1, f"{name}: no line width, or more than one")
            widths[name] = int(found[0])
        self.assertEqual(len(set(widths.values())), 1, widths)

    def test_files_as_editorconfig_says(self):
        """Every file of the tree that git tracks is laid out as
        .editorconfig says."""
        paths = tracked_files(self.source())
        sections = editorconfig_sections(read(self.source(".editorconfig")))
        faults = []
        for path in paths:
            if not self.source(path).is_file():
                continue
            data = self.source(path).read_bytes()
            if b"\0" in data:
                continue
            properties = editorconfig_properties(sections, path)
            text = data.decode("utf-8")
            faults += [f"{path}: {fault}" for fault in editorconfig_faults(text, properties)]
        self.assertFalse(faults, "\n".join(faults))

    def test_shared_header_names_by_folder(self):
        """A header name that two programs' folders share (report.hpp,
        example.hpp, curve.hpp) is included by its folder, as
        "<program>/report.hpp", by every file outside that program's own
        folder: there a bare name would be resolved by which program's
        computation the target links, which no reader sees at the include."""
        programs = self.option("programs").split(";")
        owners = {}
        for program in programs:
            for header in self.source(program).glob("*.hpp"):
                owners.setdefault(header.name, []).append(program)
        shared = {name for name, folders in owners.items() if len(folders) > 1}
        self.assertTrue(shared, "no header name is shared by two programs' folders")
        faults = []
        for path in tracked_files(self.source()):
            if path.split("/")[0] in programs or not path.endswith((".cpp", ".hpp")):
                continue
            lines = read(self.source(path)).splitlines()
            for number, line in enumerate(lines, 1):
                included = re.match(r'\s*#\s*include\s*"([^"]+)"', line)
                if included and Path(included.group(1)).name in shared:
                    if Path(included.group(1)).parent.name not in programs:
                        faults.append(f"{path}:{number}: {line.strip()}")
        self.assertFalse(
            faults, "include these headers by their program's folder:\n" + "\n".join(faults)
        )

    def test_one_program_per_executable(self):
        """The list has a line "<target>: <its linked libraries>" for each
        executable and program library: no line names two programs'
        libraries (<program>_core), and no program library links another."""
        lines = read(self.option("linked")).splitlines()
        self.assertTrue(lines, "the list of linked libraries is empty")
        for line in lines:
            target, _, libraries = line.partition(": ")
            cores = re.findall(r"[a-z_]+_core", libraries)
            if len(cores) > 1 or (target.endswith("_core") and cores):
                self.fail(f"{target} links more than one program's computation: {libraries}")

    def test_names_in_namespaces(self):
        """The list has a line "<target>: <its object files>" for each
        program and computation and for the basis library. Every name their
        objects define for the linker, as nm lists it demangled, lies in a
        namespace (the program's own, the basis's, an unnamed one), but main,
        the allocation functions, global by the language (an unoptimised
        build emits the inline placement new of <new>), and the names
        reserved to the implementation (a leading underscore, nm's "DW.ref."
        entries, a name that the programs' code never names but qualified by
        std::), so that two programs' computations can be linked into one
        executable. Each program's namespace and the basis's must show among
        the names, or the demangling would pass anything."""
        nm = self.option("nm")
        if not nm:
            raise unittest.SkipTest("no nm in this toolchain: the objects' names cannot be listed")
        programs = self.option("programs").split(";")
        namespaces = [f"{program}::" for program in programs]
        namespaces.append("curves_bspline_basis::")
        # The identifiers that the programs' code names itself, comments
        # aside; a name of the C library, which it calls as std::<name>
        # only, is the implementation's where a C library's header defines
        # it in an object (MinGW-w64's <stdio.h> defines printf inline).
        ours = set()
        for program in programs:
            for path in sorted(self.source(program).rglob("*.[ch]pp")):
                code = re.sub(r"//.*", "", read(path))
                ours.update(re.findall(r"(?<![\w:])[A-Za-z_]\w*", code))
        seen = set()
        faults = []
        for line in read(self.option("objects")).splitlines():
            target, _, objects = line.partition(": ")
            names = []
            # One object a run: given several, nm heads each one's list with
            # its path, which may hold blanks.
            for path in objects.split(";"):
                listing = subprocess.run(
                    [nm, "-C", "--defined-only", "--extern-only", path],
                    stdout=subprocess.PIPE,
                    stderr=subprocess.PIPE,
                    universal_newlines=True,
                    check=False,
                )
                if listing.returncode != 0:
                    self.fail(f"{nm} failed on {path}, an object of {target}:\n{listing.stderr}")
                names += listing.stdout.splitlines()
            for entry in names:
                fields = entry.split(maxsplit=2)
                if len(fields) < 3:
                    continue
                name = fields[2]
                seen.update(space for space in namespaces if name.startswith(space))
                if name == "main" or name.startswith(
                    ("_", ".", "DW.ref.", "operator new", "operator delete")
                ):
                    continue
                head = re.split(r"[(<]", name.replace("(anonymous namespace)", "anonymous"))[0]
                if "::" not in head and (head.split() or [""])[-1] in ours:
                    faults.append(f"{target}: {name}")
        self.assertFalse(faults, "names defined in the global namespace:\n" + "\n".join(faults))
        self.assertEqual(
            sorted(seen), sorted(namespaces), "not every namespace shows among the names"
        )


def tracked_files(source, search_path=None):
    """The files that git tracks in the work tree source, as paths relative
    to it, sorted. git is looked up on search_path (PATH where None) as
    shutil.which looks, which passes over a folder the user may not read and
    a file the user may not execute, as a shell does; executing the bare name
    instead fails with the first such folder's PermissionError where no git
    follows it. Raises unittest.SkipTest with the reason where no git is
    found, the one found cannot be run, or it lists no files of source."""
    git = shutil.which("git", path=search_path)
    if git is None:
        raise unittest.SkipTest("no git on PATH: no list of the tree's files")
    try:
        listing = subprocess.run(
            [git, "-C", str(source), "ls-files", "-z"],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            check=False,
        )
    except OSError as error:
        reason = f"{git} cannot be run ({error.strerror}): no list of the tree's files"
        raise unittest.SkipTest(reason) from error
    if listing.returncode != 0:
        message = listing.stderr.decode("utf-8", "replace").strip().splitlines() or ["no message"]
        raise unittest.SkipTest(f"git lists no files of {source} ({message[0]})")
    return sorted(filter(None, listing.stdout.decode("utf-8").split("\0")))


def editorconfig_sections(text):
    """The sections of an .editorconfig as (glob, {property: value}), in
    their order."""
    sections = []
    for line in text.splitlines():
        line = line.strip()
        if not line or line[0] in "#;":
            continue
        if line.startswith("[") and line.endswith("]"):
            sections.append((line[1:-1], {}))
        elif sections and "=" in line:
            name, _, value = line.partition("=")
            sections[-1][1][name.strip().lower()] = value.strip().lower()
    return sections


def editorconfig_regex(glob):
    """The regular expression of an EditorConfig glob, matched against a
    path relative to the file's folder: a glob without a slash matches the
    file's name in any folder; * is any run of characters but a slash, **
    any run at all, {a,b} either."""
    pattern, i = "", 0
    while i < len(glob):
        c = glob[i]
        if glob.startswith("**", i):
            pattern, i = pattern + ".*", i + 2
            continue
        if c == "*":
            pattern += "[^/]*"
        elif c == "?":
            pattern += "[^/]"
        elif c == "{":
            end = glob.index("}", i)
            choices = glob[i + 1 : end].split(",")
            pattern += "(?:" + "|".join(editorconfig_regex(g) for g in choices) + ")"
            i = end
        else:
            pattern += re.escape(c)
        i += 1
    return pattern


def editorconfig_properties(sections, path):
    """The properties that the sections give the file at path (relative,
    with slashes): later sections override earlier ones."""
    properties = {}
    for glob, values in sections:
        regex = editorconfig_regex(glob.lstrip("/"))
        if "/" not in glob:
            regex = "(?:.*/)?" + regex
        if re.fullmatch(regex, path):
            properties.update(values)
    return properties


def editorconfig_faults(text, properties):
    """What of text breaks the properties, one line each."""
    faults = []
    if properties.get("end_of_line") == "lf" and "\r" in text:
        faults.append("a carriage return, where lines end in LF alone")
    if properties.get("insert_final_newline") == "true" and text and not text.endswith("\n"):
        faults.append("no newline at the end")
    for number, line in enumerate(text.split("\n"), 1):
        if properties.get("trim_trailing_whitespace") == "true" and line != line.rstrip(" \t"):
            faults.append(f"line {number}: blanks at the end of the line")
        if properties.get("indent_style") == "space" and line.startswith("\t"):
            faults.append(f"line {number}: indented by a tab")
    return faults


class Configurations(Check):
    def test_listed(self):
        """The table rows "| `<name>` | ..." of the section Configurations
        of docs/development.md name exactly the workflow presets of
        CMakePresets.json but the Quick start's two (run, test)."""
        presets = json.loads(read(self.source("CMakePresets.json")))
        workflows = sorted(
            p["name"] for p in presets["workflowPresets"] if p["name"] not in ("run", "test")
        )
        document = self.source("docs", "development.md")
        listed = self.table_names(document, "## Configurations")
        self.assertEqual(
            workflows, listed, f"the workflow presets (first) and those {document} lists differ"
        )

    def test_run_without_the_suite(self):
        """The Quick start's first command, the workflow preset run,
        configures with BUILD_TESTING off (its configure preset's or one it
        inherits) and builds the target run, so that it needs none of the
        suite's tools (configure.programs_need_no_test_tools holds that such
        a configure looks for none)."""
        presets = json.loads(read(self.source("CMakePresets.json")))
        by_kind = {
            kind: {p["name"]: p for p in presets[kind]}
            for kind in ("configurePresets", "buildPresets", "workflowPresets")
        }
        steps = {s["type"]: s["name"] for s in by_kind["workflowPresets"]["run"]["steps"]}
        self.assertEqual(sorted(steps), ["build", "configure"], "the workflow run's steps")
        build = by_kind["buildPresets"][steps["build"]]
        self.assertEqual(build["configurePreset"], steps["configure"], "the build preset of run")
        self.assertEqual(build.get("targets"), ["run"], "the targets of the build preset of run")

        def testing(name):
            preset = by_kind["configurePresets"][name]
            value = preset.get("cacheVariables", {}).get("BUILD_TESTING")
            inherits = preset.get("inherits", [])
            for parent in [inherits] if isinstance(inherits, str) else inherits:
                value = value if value is not None else testing(parent)
            return value

        self.assertEqual(testing(steps["configure"]), "OFF", "BUILD_TESTING of the workflow run")

    def test_generators_held(self):
        """Each generator and compiler that the README's "Building the
        programs alone" names is a workflow preset's (its configure preset's
        generator, by inheritance; the compiler by CMAKE_CXX_COMPILER), and
        where the section says that a path may hold a space or a letter
        outside ASCII, some workflow preset's build folder has both."""
        presets = json.loads(read(self.source("CMakePresets.json")))
        configure = {p["name"]: p for p in presets["configurePresets"]}

        def setting(name, key):
            preset = configure[name]
            if key in preset:
                return preset[key]
            if key.startswith("-D") and key[2:] in preset.get("cacheVariables", {}):
                return preset["cacheVariables"][key[2:]]
            parents = preset.get("inherits", [])
            for parent in [parents] if isinstance(parents, str) else parents:
                found = setting(parent, key)
                if found is not None:
                    return found
            return None

        used = [p["steps"][0]["name"] for p in presets["workflowPresets"]]
        generators = {setting(name, "generator") for name in used}
        compilers = {setting(name, "-DCMAKE_CXX_COMPILER") for name in used}
        readme = self.source("README.md")
        section = " ".join(self.section(readme, "## Building the programs alone").split())
        named = re.findall(r"Unix Makefiles|Ninja Multi-Config|Ninja(?! Multi)", section)
        self.assertEqual(
            sorted(set(named)), ["Ninja", "Ninja Multi-Config", "Unix Makefiles"], str(readme)
        )
        for generator in named:
            with self.subTest(generator=generator):
                self.assertIn(generator, generators, f"no workflow preset builds with {generator}")
        for compiler, command in (("GCC", "g++"), ("Clang", "clang++")):
            with self.subTest(compiler=compiler):
                self.assertIn(compiler, section, f"{readme} does not name {compiler}")
                self.assertIn(command, compilers, f"no workflow preset builds with {command}")
        if "a space or a letter outside ASCII" in section:
            folders = [setting(name, "binaryDir") or "" for name in used]
            self.assertTrue(
                any(" " in folder and not folder.isascii() for folder in folders),
                "no workflow preset builds in a folder whose path has a space and a letter "
                "outside ASCII",
            )

    def test_afresh_without_build_flags(self):
        """The tests that configure the project afresh in a folder of their
        own (a command with --fresh, or CheckSubproject.cmake's or
        CheckMakefilesBuild.cmake's) are those with the label afresh, and
        they pass it none of this build's flags (each --flags: its compiler
        flags, its linker flags, as configured): no command of theirs holds
        them, and none sets CXXFLAGS, CPPFLAGS or LDFLAGS, so that in every
        configuration with the same compiler, generator and toolchain they
        configure and build alike."""
        listing = subprocess.run(
            [self.option("ctest"), "--test-dir", self.option("build"), "-N", "-V"]
            + configuration("-C"),
            stdout=subprocess.PIPE,
            check=True,
        ).stdout.decode("utf-8")
        # Each test's lines ("<n>: Test command: ...", its environment,
        # "Labels: ...") come before the line that names it.
        tests = re.findall(r"((?:^(?! +Test +#).*\n)*?)^ +Test +#([0-9]+): (\S+)$", listing, re.M)
        afresh, configuring = {}, set()
        for lines, number, name in tests:
            command = re.search(rf"^{number}: Test command: (.*)$", lines, re.M)
            labels = re.search(r"^Labels: (.*)$", lines, re.M)
            if labels and "afresh" in labels[1].split():
                afresh[name] = lines
            if command and re.search(
                r'"--fresh"|Check(Subproject|MakefilesBuild)\.cmake', command[1]
            ):
                configuring.add(name)
        self.assertTrue(afresh, "no test has the label afresh")
        self.assertEqual(set(afresh), configuring, "the label afresh (first) and the commands")
        for name, lines in afresh.items():
            with self.subTest(test=name):
                self.assertNotRegex(lines, r"^[0-9]+:  *(CXXFLAGS|CPPFLAGS|LDFLAGS)=")
                command = re.search(r"^[0-9]+: Test command: (.*)$", lines, re.M)
                written = " ".join(shlex.split(command[1]))
                for flags in (" ".join(flags.split()) for flags in self.option("flags")):
                    if flags:
                        self.assertNotIn(flags, written)

    def test_leave_outs(self):
        """The labels that each configuration's tests leave out are those
        that the development notes name for it: for the cross and emulated
        configurations (the hidden test preset emulated) in the sentence
        that says so; for each other workflow preset in its row of the table
        of configurations, every label that its test presets leave out and
        no other; none for the Quick start's (the workflow preset test); for
        subproject in its paragraph, against
        tests/scripts/CheckSubproject.cmake."""
        presets = json.loads(read(self.source("CMakePresets.json")))
        tests = {preset["name"]: preset for preset in presets["testPresets"]}

        def lineage(name):
            while name:
                yield tests[name]
                name = tests[name].get("inherits")

        def excluded(name):
            for preset in lineage(name):
                if "filter" in preset:
                    return set(preset["filter"]["exclude"]["label"].split("|"))
            return set()

        def named(text):
            return set(re.findall(r"`([a-z_]+)`", text))

        self.assertIn("emulated", tests, "CMakePresets.json: no test preset emulated")
        document = self.source("docs", "development.md")
        notes = read(document)
        sentence = re.search(
            r"The cross and emulated ones leave\s+out the labels ((?:`[a-z_]+`(?:,\s+|\s+and\s+))*"
            r"`[a-z_]+`):",
            notes,
        )
        self.assertIsNotNone(sentence, f"{document} does not say which labels they leave out")
        self.assertEqual(
            excluded("emulated"), named(sentence.group(1)), f"the preset (first) and {document}"
        )
        quick_start = [p for p in presets["workflowPresets"] if p["name"] == "test"]
        self.assertEqual(len(quick_start), 1, "CMakePresets.json: no workflow preset test")
        for step in quick_start[0]["steps"]:
            if step["type"] == "test":
                self.assertEqual(excluded(step["name"]), set(), "the Quick start's tests")
        rows = dict(re.findall(r"^\| `([a-z0-9_-]+)` \| (.*) \|$", notes, re.M))
        checked = 0
        for workflow in presets["workflowPresets"]:
            steps = [step["name"] for step in workflow["steps"] if step["type"] == "test"]
            if workflow["name"] not in rows or any(
                "emulated" in [preset["name"] for preset in lineage(step)] for step in steps
            ):
                continue
            with self.subTest(configuration=workflow["name"]):
                left_out = set().union(*(excluded(step) for step in steps))
                self.assertEqual(
                    left_out,
                    named(rows[workflow["name"]]),
                    f"the labels that the presets leave out (first) and the row of {document}",
                )
                checked += 1
        self.assertGreater(checked, 0, f"{document}: no row of a native configuration")
        script = read(self.source("tests", "scripts", "CheckSubproject.cmake"))
        option = re.search(r'--label-exclude\s+"?([a-z_|]+)"?', script)
        self.assertIsNotNone(option, "CheckSubproject.cmake leaves out no label")
        paragraph = re.search(
            r"the suite of curves run there but the labels? ((?:`[a-z_]+`(?:,\s+|\s+and\s+))*"
            r"`[a-z_]+`)",
            notes,
        )
        self.assertIsNotNone(paragraph, f"{document} does not say what subproject leaves out")
        self.assertEqual(
            set(option[1].split("|")),
            named(paragraph.group(1)),
            f"CheckSubproject.cmake (first) and {document}",
        )


class SuiteOrder(Check):
    def test_sections_as_listed(self):
        """The sections of tests/CMakeLists.txt ("# --- <Title> ---"), but
        the first (what the suite needs), are the headings "### <Title>"
        that follow "The suite holds" in the section The test suite of
        docs/development.md, in their order, and the text under each
        begins with its title (as the item of a list, "- <title>", too)."""
        titles = re.findall(r"^# --- (.+?) -+$", read(self.source("tests", "CMakeLists.txt")), re.M)
        document = self.source("docs", "development.md")
        section = self.section(document, "## The test suite")
        listing = section.partition("The suite holds")[2]
        self.assertTrue(listing, f"{document}: no families after 'The suite holds'")
        families = re.findall(r"^### (.+)\n\n(.+)$", listing, re.M)
        self.assertEqual(
            titles[1:],
            [heading for heading, _ in families],
            f"the sections of tests/CMakeLists.txt (first) and the headings of {document}",
        )
        for heading, text in families:
            self.assertTrue(
                re.sub(r"^- ", "", text.lower()).startswith(heading.lower()),
                f"{document}: the text under '{heading}' begins '{text[:60]}...'",
            )


class StaticAnalysis(Check):
    def tools(self):
        """The packages of the static-analysis section of .ci/packages."""
        packages = read(self.source(".ci", "packages"))
        section = re.search(
            r"^# The static analysis \(scripts/lint\.sh\).*\n(?:#.*\n)*((?:[^#\n].*\n)+)",
            packages,
            re.M,
        )
        self.assertIsNotNone(section, ".ci/packages has no section for scripts/lint.sh")
        return [word for line in section[1].splitlines() for word in line.split("#")[0].split()]

    def test_listed(self):
        """Each package of the static-analysis section of .ci/packages is a
        command that scripts/lint.sh runs, and the development notes name
        it where they say what the script runs; each configuration file
        that they name there, "(`<file>`)", is one of the tree."""
        tools = self.tools()
        lint = "".join(
            line
            for line in read(self.source("scripts", "lint.sh")).splitlines(keepends=True)
            if not line.lstrip().startswith("#")
        )
        document = self.source("docs", "development.md")
        paragraph = re.search(r"^`scripts/lint\.sh` runs .*?\n\n", read(document), re.M | re.S)
        self.assertIsNotNone(paragraph, f"{document} does not say what scripts/lint.sh runs")
        self.assertTrue(tools, ".ci/packages lists no package for scripts/lint.sh")
        for tool in tools:
            with self.subTest(tool=tool):
                # A command starts a line, follows a pipe or a list's
                # operator, or is what an inner shell runs.
                command = rf"(?:^[ \t]*|[|&;][ \t]*|sh -c '){re.escape(tool)}(?![\w-])"
                name = rf"(?<![\w.-]){re.escape(tool)}(?![\w-])"
                self.assertRegex(lint, re.compile(command, re.M), f"lint.sh does not run {tool}")
                self.assertRegex(paragraph[0], name, f"{document} does not name {tool}")
        for configuration in re.findall(r"\(`([^`]+)`\)", paragraph[0]):
            with self.subTest(configuration=configuration):
                self.assertTrue(self.source(configuration).is_file(), f"no file {configuration}")

    def test_versions_named(self):
        """The development notes' table of the static analysis's versions,
        "| Tool | Version |", has a row "| `<package>` | <version> ..." for
        each package of the static-analysis section of .ci/packages, and
        none for another."""
        document = self.source("docs", "development.md")
        table = re.search(r"^\| Tool \| Version \|\n\|[-|]+\|\n((?:\|.*\n)+)", read(document), re.M)
        self.assertIsNotNone(table, f"{document} has no table of the tools' versions")
        rows = dict(re.findall(r"^\| `([^`]+)` \| ([0-9][^ |]*)", table[1], re.M))
        self.assertEqual(sorted(rows), sorted(self.tools()), f"{document}: the tools' versions")


def debian_releases(text):
    """The Debian releases that text names, each as "Debian <number>
    (<codename>)" or "Debian unstable": the codenames and "unstable",
    sorted, and the names given without a codename."""
    named, bare = set(), []
    for match in re.finditer(r"Debian\s+(?:([0-9]+)(?:\s+\(([a-z]+)\))?|(unstable))", text):
        number, codename, unstable = match.groups()
        if unstable or codename:
            named.add(unstable or codename)
        else:
            bare.append(f"Debian {number}")
    return sorted(named), bare


class Releases(Check):
    def test_listed(self):
        """The Debian releases that .ci/run checks the package on, its
        suites=(...): the README names each of them and no other (and no
        other distribution), and the table rows "| `<suite>` | ..." of the
        section "The package checks" of docs/development.md list exactly
        them."""
        ci = self.source(".ci", "run")
        match = re.search(r"^suites=\(([^)\n]*)\)$", read(ci), re.MULTILINE)
        if not match:
            self.fail(f"{ci}: no suites=(...)")
        suites = sorted(match.group(1).split())

        readme = self.source("README.md")
        text = read(readme)
        if "Ubuntu" in text:
            self.fail(f"{readme} names Ubuntu, on which CI checks nothing")
        named, bare = debian_releases(text)
        self.assertEqual(bare, [], f"{readme} names these releases without their codename")
        self.assertEqual(
            suites, named, f"the suites of {ci} (first) and those {readme} names differ"
        )

        document = self.source("docs", "development.md")
        listed = self.table_names(document, "## The package checks")
        self.assertEqual(
            suites, listed, f"the suites of {ci} (first) and those {document} lists differ"
        )


def benchmark_module(source):
    """scripts/benchmark.py of the source tree, run as a module (its main
    does not run): the format of its table and the reading of the table it
    writes, as a namespace."""
    return argparse.Namespace(**runpy.run_path(str(Path(source, "scripts", "benchmark.py"))))


class Performance(Check):
    def test_table_is_the_data(self):
        """The first ```text block of the section "Growth with the data" of
        docs/performance.md is the table that scripts/benchmark.py prints for
        docs/performance.tsv, the table that the figure performance.svg is
        drawn from."""
        benchmark = benchmark_module(OPTIONS.source)
        expected = benchmark.format_table(
            benchmark.read_table(self.source("docs", "performance.tsv"))
        )
        document = self.source("docs", "performance.md")
        shown = first_block(self.section(document, "## Growth with the data"))
        if shown != expected:
            self.fail(
                f"{document} shows another table than docs/performance.tsv holds\n"
                + differences(expected, shown or "", "docs/performance.tsv", str(document))
            )

    def test_growth_as_described(self):
        """What the section "Growth with the data" of docs/performance.md
        says of the table of docs/performance.tsv: from 10^4 points on, the
        run time per point of each program stays within a factor of 1.5 and
        the floor takes at least 85 % of the run; SciPy's reports
        are the programs' byte for byte up to 10^4 points, and bspline_eval's
        at every size."""
        benchmark = benchmark_module(OPTIONS.source)
        table = benchmark.read_table(self.source("docs", "performance.tsv"))
        column = {name: i for i, name in enumerate(benchmark.COLUMNS)}
        for program in ("bspline_fit", "bspline_eval"):
            rows = [row for row in table if row[column["program"]] == program]
            large = [row for row in rows if int(row[column["n"]]) >= 10**4]
            self.assertEqual(len(large), 3, f"{program}: the table lacks a size from 10^4 to 10^6")
            per_point = [float(row[column["run_s"]]) / int(row[column["n"]]) for row in large]
            self.assertLessEqual(
                max(per_point) / min(per_point), 1.5, f"{program}: time per point {per_point}"
            )
            for row in large:
                self.assertGreaterEqual(
                    float(row[column["floor_run_s"]]) / float(row[column["run_s"]]),
                    0.85,
                    f"{program} at {row[column['n']]}: the floor takes less than 85 % of the run",
                )
            for row in rows:
                if int(row[column["n"]]) <= 10**4 or program == "bspline_eval":
                    self.assertEqual(
                        row[column["scipy_same"]],
                        "yes",
                        f"{program} at {row[column['n']]}: SciPy's report is not the program's",
                    )

    def test_prose_as_measured(self):
        """The numbers that the prose of "Growth with the data" in
        docs/performance.md gives, against the table of docs/performance.tsv:
        the time per point from 10^4 to 10^6 ("about <x> µs a point for
        bspline_fit and <y> for bspline_eval", within 5 % of the mean) and
        bspline_fit's at 10^3 (to the digit shown); the part of the run at
        10^6 that is not the floor's ("a tenth of bspline_fit's run"), within
        a quarter of it; the build times at 10^6, of the programs and of
        the floors, in the ranges given; SciPy's run at 10^6 ("about
        twice"), within 15 %, and its memory in the range of times given, to
        the nearest whole number;
        and the lines in which SciPy's reports differ at 10^5 and 10^6."""
        benchmark = benchmark_module(OPTIONS.source)
        table = benchmark.read_table(self.source("docs", "performance.tsv"))
        column = {name: i for i, name in enumerate(benchmark.COLUMNS)}
        rows = {(int(r[column["n"]]), r[column["program"]]): r for r in table}

        def value(n, program, name):
            return float(rows[(n, program)][column[name]])

        def per_point_us(n, program):
            return value(n, program, "run_s") / n * 1e6

        document = self.source("docs", "performance.md")
        prose = " ".join(self.section(document, "## Growth with the data").split())
        prose = prose.translate(str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹", "0123456789"))

        def said(pattern):
            found = re.search(pattern, prose)
            self.assertIsNotNone(found, f"{document} does not say '{pattern}'")
            return found.groups()

        fractions = {
            "half": 2,
            "third": 3,
            "quarter": 4,
            "fifth": 5,
            "sixth": 6,
            "eighth": 8,
            "tenth": 10,
            "twelfth": 12,
            "sixteenth": 16,
            "twentieth": 20,
        }
        numbers = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8}
        fit, evaluation = said(
            r"about ([0-9.]+) µs a point for bspline_fit and ([0-9.]+) for " r"bspline_eval"
        )
        for program, shown in (("bspline_fit", fit), ("bspline_eval", evaluation)):
            mean = sum(per_point_us(n, program) for n in (10**4, 10**5, 10**6)) / 3
            self.assertLess(
                abs(mean - float(shown)),
                0.05 * float(shown),
                f"{program}: {mean:.2f} µs a point from 10^4 to 10^6, not {shown}",
            )
        (shown,) = said(r"bspline_fit's ([0-9.]+) µs there")
        digits = len(shown.partition(".")[2])
        self.assertEqual(
            f"{per_point_us(1000, 'bspline_fit'):.{digits}f}",
            shown,
            "bspline_fit's time per point at 10^3",
        )
        for part, program in re.findall(r"a (\w+) of (bspline_\w+)'s(?: run)?", prose):
            share = 1 - value(10**6, program, "floor_run_s") / value(10**6, program, "run_s")
            self.assertIn(part, fractions, f"{document}: '{part}' of {program}'s run")
            self.assertLess(
                abs(share * fractions[part] - 1),
                0.25,
                f"{program}: {share:.3f} of the run at 10^6 is not the floor's, " f"not a {part}",
            )
        for name, pattern in (
            ("build_s", r"to ([0-9.]+) to ([0-9.]+) s at 10\^?6"),
            ("floor_build_s", r"takes ([0-9.]+) to ([0-9.]+) s\."),
        ):
            low, high = map(float, said(pattern))
            for program in ("bspline_fit", "bspline_eval"):
                self.assertTrue(
                    low <= value(10**6, program, name) <= high,
                    f"{program}: {name} at 10^6 is {value(10**6, program, name)},"
                    f" not {low} to {high}",
                )
        times, low, high = said(
            r"grows to about (\w+) the program's at 10\^?6, in (\w+) to " r"(\w+) times the memory"
        )
        times = {"twice": 2, "thrice": 3}.get(times) or numbers[times]
        for program in ("bspline_fit", "bspline_eval"):
            run = value(10**6, program, "scipy_run_s") / value(10**6, program, "run_s")
            memory = value(10**6, program, "scipy_peak_mb") / value(10**6, program, "peak_mb")
            self.assertLess(abs(run / times - 1), 0.15, f"{program}: SciPy's run {run:.2f} times")
            self.assertTrue(
                numbers[low] <= round(memory) <= numbers[high],
                f"{program}: SciPy's memory {memory:.2f} times the program's",
            )
        lines = said(r"([0-9,]+) at 10\^?5 and ([0-9,]+) at 10\^?6, each in the last digit")
        for n, shown in zip((10**5, 10**6), lines):
            self.assertEqual(
                rows[(n, "bspline_fit")][column["scipy_same"]],
                f"no ({shown.replace(',', '')} lines)",
                f"the lines in which SciPy's report of bspline_fit differs at {n}",
            )

    def test_startup_prose_as_counted(self):
        """What the section "The built-in examples" of docs/performance.md
        says of its table of `scripts/startup-cost.sh build/default`: the
        computation and the checks, a run's instructions less its floor's,
        take "from about <a> (<program>) to about <b> (<program>)": the
        programs of the least and the greatest difference, each within 30 %
        of the round number; and each row's ratios are its counts'
        quotients, as the script prints them."""
        document = self.source("docs", "performance.md")
        section = self.section(document, "## The built-in examples")
        rows = {}
        for line in first_block(section).splitlines()[2:]:
            program, _, counted, reference, ratio, floor, above = line.split()[:7]
            counted, reference, floor = int(counted), int(reference), int(floor)
            self.assertEqual(f"{counted / reference:.2f}", ratio, f"{program}: the ratio")
            self.assertEqual(f"{counted / floor:.2f}", above, f"{program}: x floor")
            rows[program] = counted - floor
        self.assertTrue(rows, f"{document}: no table of startup-cost.sh")
        words = {"hundred": 100, "thousand": 1000, "ten thousand": 10000}
        prose = " ".join(section.split())
        said = re.search(
            r"from about (?:an? )?([a-z ]+?) \((\w+)\) to about (?:an? )?([a-z ]+?) \((\w+)\)",
            prose,
        )
        self.assertIsNotNone(said, f"{document} does not say what the computations take")
        least, least_program, most, most_program = said.groups()
        for amount, program, chosen in ((least, least_program, min), (most, most_program, max)):
            self.assertIn(amount, words, f"{document}: 'about {amount}' instructions")
            self.assertEqual(
                program, chosen(rows, key=rows.get), f"the {chosen.__name__} above the floor"
            )
            self.assertLess(
                abs(rows[program] / words[amount] - 1),
                0.3,
                f"{program}: {rows[program]} instructions above its floor, not about {amount}",
            )


def unquoted_expansions(line):
    """The parameter expansions and command substitutions ($NAME, ${...},
    $(...)) of a shell command line that stand outside double quotes: the
    shell splits what they expand to at blanks (a $HOME with a space)."""
    found = []
    quote = None
    at = 0
    while at < len(line):
        char = line[at]
        if quote == "'":
            quote = None if char == "'" else quote
        elif char == "\\":
            at += 1
        elif quote == '"':
            quote = None if char == '"' else quote
        elif char in "'\"":
            quote = char
        elif char == "$" and re.match(r"[A-Za-z_{(]", line[at + 1 : at + 2]):
            found.append(re.match(r"\$(\([^)]*\)|\{[^}]*\}|\w+)", line[at:])[0])
        at += 1
    return found


class ShellCommands(Check):
    DOCUMENTS = (("README.md",), ("CONTRIBUTING.md",), ("docs", "development.md"))

    def test_expansions_quoted(self):
        """Every expansion in the ```sh blocks of the README, CONTRIBUTING.md
        and the development notes stands in double quotes, so that a
        command works where a path holds a space."""
        for parts in self.DOCUMENTS:
            document = self.source(*parts)
            for block in re.findall(r"```sh\n(.*?)```\n", read(document), re.S):
                for line in block.splitlines():
                    with self.subTest(document=str(document), line=line):
                        self.assertEqual(unquoted_expansions(line), [])

    def test_reading_the_quotes(self):
        # line; its unquoted expansions
        table = [
            ("cmake -DCURVES_DATA=$HOME/data", ["$HOME"]),
            ('cmake -DCURVES_DATA="$HOME/data"', []),
            ("echo '$HOME' \\$HOME", []),
            ('echo "a"$(nproc) "${x}"${y}', ["$(nproc)", "${y}"]),
            ('echo "it\'s \\" $HOME"', []),
            ("echo $1 $", []),
        ]
        for line, expansions in table:
            with self.subTest(line=line):
                self.assertEqual(unquoted_expansions(line), expansions)


class Contributing(Check):
    """CONTRIBUTING.md, a contributor's loop: its commands are those of the
    README and of the development notes, each selection of tests it shows
    selects some, and each link leads to a file and a heading."""

    def blocks(self):
        return re.findall(r"```sh\n(.*?)```\n", read(self.source("CONTRIBUTING.md")), re.S)

    def test_commands_as_documented(self):
        """Each line of its ```sh blocks stands in a ```sh block of the
        README or of docs/development.md."""
        documented = set()
        for document in (self.source("README.md"), self.source("docs", "development.md")):
            for block in re.findall(r"```sh\n(.*?)```\n", read(document), re.S):
                documented.update(block.splitlines())
        lines = [line for block in self.blocks() for line in block.splitlines()]
        self.assertTrue(lines, "CONTRIBUTING.md has no ```sh block")
        self.assertEqual([line for line in lines if line not in documented], [])

    def listed(self, arguments):
        """The number of tests that ctest lists in this build for the
        selection of arguments (a ctest command line without its -j)."""
        listing = subprocess.run(
            [self.option("ctest"), "--test-dir", self.option("build"), "-N"]
            + configuration("-C")
            + arguments,
            stdout=subprocess.PIPE,
            check=True,
        ).stdout.decode("utf-8")
        total = re.search(r"^Total Tests: ([0-9]+)$", listing, re.M)
        self.assertIsNotNone(total, listing)
        return int(total[1])

    def test_selections_select(self):
        """Each ctest command of its ```sh blocks selects tests of this build:
        one test where it names one (-R '^<name>$'), some where it names a
        label; and each label it names with -L or -LE, there or in the text,
        is some test's."""
        commands = [
            shlex.split(command)
            for block in self.blocks()
            for command in re.split(r"&&|\n", block)
            if command.strip().startswith("ctest ")
        ]
        self.assertTrue(commands, "CONTRIBUTING.md has no ctest command")
        for command in commands:
            with self.subTest(command=shlex.join(command)):
                arguments = command[1:]
                at = arguments.index("--test-dir")
                del arguments[at : at + 2]
                if "-j" in arguments:
                    at = arguments.index("-j")
                    del arguments[at : at + 2]
                one = "-R" in arguments and re.fullmatch(
                    r"\^[^|*+?]*\$", arguments[arguments.index("-R") + 1]
                )
                if one:
                    self.assertEqual(self.listed(arguments), 1)
                else:
                    self.assertGreater(self.listed(arguments), 0)
        text = read(self.source("CONTRIBUTING.md"))
        labels = re.findall(r"-LE? '?([a-z_|]+)'?", text)
        self.assertTrue(labels, "CONTRIBUTING.md names no label")
        for label in sorted({name for names in labels for name in names.split("|")}):
            with self.subTest(label=label):
                self.assertGreater(
                    self.listed(["-L", f"^{label}$"]), 0, f"no test has the label {label}"
                )

    def test_links_lead_somewhere(self):
        """Each link to a file of the tree names one, and a link to a section
        of a Markdown file a heading of it (as GitHub makes the anchor: lower
        case, a hyphen for a space, no punctuation)."""
        links = re.findall(r"\]\(([^)]+)\)", read(self.source("CONTRIBUTING.md")))
        self.assertTrue(links, "CONTRIBUTING.md has no link")
        for link in links:
            with self.subTest(link=link):
                path, _, anchor = link.partition("#")
                self.assertTrue(self.source(path).is_file(), f"no file {path}")
                if anchor:
                    headings = re.findall(r"^#+ (.*)$", read(self.source(path)), re.M)
                    anchors = [
                        re.sub(r"[^\w\- ]", "", heading.lower()).replace(" ", "-")
                        for heading in headings
                    ]
                    self.assertIn(anchor, anchors, f"{path} has no heading for #{anchor}")


# Debian's architectures, as dpkg names them.
DEBIAN_ARCHITECTURES = (
    "alpha",
    "amd64",
    "arm64",
    "armel",
    "armhf",
    "hppa",
    "i386",
    "loong64",
    "m68k",
    "mips64el",
    "mipsel",
    "powerpc",
    "ppc64",
    "ppc64el",
    "riscv64",
    "s390x",
    "sh4",
    "sparc64",
    "x32",
)


def architectures_named(text):
    """The Debian architectures that text names, sorted."""
    return sorted(a for a in DEBIAN_ARCHITECTURES if re.search(rf"\b{a}\b", text))


class Architectures(Check):
    def test_listed(self):
        """The architectures that .ci/run builds the package for, its
        architectures=(...) and cross_architectures=(...): the README's
        section "The Debian package" and the section "The package checks"
        of docs/development.md name each of them and no other."""
        ci = self.source(".ci", "run")
        built = []
        for name in ("architectures", "cross_architectures"):
            match = re.search(rf"^{name}=\(([^)\n]*)\)$", read(ci), re.MULTILINE)
            if not match:
                self.fail(f"{ci}: no {name}=(...)")
            built += match.group(1).split()
        for document, heading in (
            (self.source("README.md"), "## The Debian package"),
            (self.source("docs", "development.md"), "## The package checks"),
        ):
            self.assertEqual(
                sorted(built),
                architectures_named(self.section(document, heading)),
                f"the architectures of {ci} (first) and those {document} names differ",
            )


class ReadingTheDocuments(unittest.TestCase):
    """How the checks read a document, on small made-up texts."""

    def test_rendered_section_takes_the_indentation_of_the_rendering(self):
        report = "a = ( 1 , 2 )\n\nt = 0.5\n"
        for indent in (7, 5, 3):
            with self.subTest(indent=indent):
                pad = " " * indent
                page = (
                    "NAME\n"
                    + pad
                    + "x - y\n\nOUTPUT\n"
                    + pad
                    + "a = (  1 , 2 )\n\n"
                    + pad
                    + "t\t= 0.5\n\nSEE ALSO\n"
                    + pad
                    + "z\n"
                )
                self.assertEqual(rendered_section(page, "OUTPUT"), report)

    def test_rendered_section_keeps_deeper_indentation_and_the_last_section(self):
        page = "OUTPUT\n     a\n       b\n"
        self.assertEqual(rendered_section(page, "OUTPUT"), "a\n b\n")

    def test_rendered_section_missing_or_empty(self):
        self.assertIsNone(rendered_section("NAME\n     x\n", "OUTPUT"))
        self.assertIsNone(rendered_section("OUTPUT\n\nNAME\n     x\n", "OUTPUT"))

    def test_report_after_heading_at_any_level_and_not_before_it(self):
        document = (
            "```text\nnot this\n```\n# Title\n### `prog`: what it does\n\nText.\n\n"
            "```sh\nprog\n```\n\n```text\nline 1\n\nline 3\n```\n```text\nnot this\n```\n"
        )
        self.assertEqual(report_after_heading(document, "prog"), "line 1\n\nline 3\n")
        self.assertIsNone(report_after_heading(document, "pro"))

    def test_markdown_section_ends_at_a_heading_of_its_level(self):
        document = "# A\n## One\nx\n### Sub\ny\n## Two\nz\n"
        self.assertEqual(markdown_section(document, "## One"), "x\n### Sub\ny\n")
        self.assertEqual(markdown_section(document, "## Two"), "z\n\n")
        self.assertIsNone(markdown_section(document, "## Three"))

    def test_report_names_with_indices_as_i(self):
        report = "b0 = ( 0 , 1 )\nt = 0.4\n\nr(0.4) = ( 1 , 2 )\nd[12] = (1)\n1\t0\n"
        self.assertEqual(report_names(report), ["bi", "d[i]", "r", "t"])
        self.assertEqual(report_names("2.6880\t0.9280\t0.0000\n"), [])

    def test_test_names_but_not_file_names(self):
        text = (
            "The test `install.files_as_documented` and `<program>.refuses.<case>`, "
            "`BernsteinExample.PointsAreExact`; not `example.hpp`, `install_manifest.txt`, "
            "`man/bspline_fit.1`, `.exe` or `ctest --test-dir build/mine`."
        )
        self.assertEqual(
            test_names(text),
            [
                "install.files_as_documented",
                "<program>.refuses.<case>",
                "BernsteinExample.PointsAreExact",
            ],
        )

    def test_debian_releases_by_codename_or_as_unstable(self):
        self.assertEqual(
            debian_releases("On Debian 12 (bookworm), Debian 13 (trixie) or Debian unstable."),
            (["bookworm", "trixie", "unstable"], []),
        )
        self.assertEqual(
            debian_releases("Debian 12 or newer, Debian\n14 (forky)"), (["forky"], ["Debian 12"])
        )


class ReadingTheNumbers(unittest.TestCase):
    """How the document checks read a document's numbers and account for
    them by claims (tests/document_numbers.py), on made-up texts."""

    @classmethod
    def setUpClass(cls):
        path = Path(__file__).resolve().parent / "document_numbers.py"
        found = importlib.util.spec_from_file_location("document_numbers", path)
        cls.numbers = importlib.util.module_from_spec(found)
        found.loader.exec_module(cls.numbers)

    def tokens(self, text):
        return [token for _, token in self.numbers.numbers(self.numbers.fold(text))]

    def test_numbers_of_every_form(self):
        cases = [
            ("x = 0.4 and 1.1999999999999997", ["0.4", "1.1999999999999997"]),
            ("the least double 5e-324 and 1e-170", ["5e-324", "1e-170"]),
            ("ε = 2⁻⁵³ and 2¹⁰⁷³", ["2", "⁻⁵³", "2", "¹⁰⁷³"]),
            ("here ¼, ⅝, ⅛ and 5/9", ["¼", "⅝", "⅛", "5", "9"]),
            ("(1 − t)³·c0 + 2^(e+1)", ["1", "³", "2", "1"]),
        ]
        for text, tokens in cases:
            with self.subTest(text=text):
                self.assertEqual(self.tokens(text), tokens)

    def test_notation_is_no_number(self):
        cases = [
            "b0 b3 α2 x1 T1 h3",
            "d[0] u[i+k−1] p[N − 1]",
            "b_i^j b_0^3 b_(i+1)^(j−1) b_i^(j−1)",
            "N(i, 1, u) N(4, 1, u*) A(0, 3) Δ(2) ℓ(j−1) w(i − 1) pivot(5) α(i, j)",
            "Step 0 divides row 0; steps 1 and 2; rows 0 and 3; column 3, then 2, then 1",
            "A⁻¹ and M⁻¹, Figure 4, de Boor 1972, IEEE 754, UTF-8",
            "![x](figures/a1.svg)",
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(self.tokens(text), [])

    def test_a_number_outside_its_notation_is_one(self):
        # Only the index is notation: the values beside it are numbers.
        self.assertEqual(self.tokens("d[0] = (4, 2, 0) and b0 = 1"), ["4", "2", "0", "1"])
        self.assertEqual(self.tokens("N(0, 4, 1/2) = 1/8"), ["1", "2", "1", "8"])

    def test_each_number_lies_in_a_claim(self):
        text = "The point is (1, 2) as doubles; at t = 2 it is (1, 2) again."
        unaccounted, missing = self.numbers.account(text, ["(1, 2)", "at t = 2"])
        self.assertEqual((unaccounted, missing), ([], []))
        # A claim that stands twice holds both places; a place changed is
        # held by none.
        changed = text.replace("(1, 2) again", "(1, 3) again")
        unaccounted, missing = self.numbers.account(changed, ["(1, 2)", "at t = 2"])
        self.assertEqual([token for _, token in unaccounted], ["1", "3"])
        self.assertEqual(missing, [])
        unaccounted, missing = self.numbers.account(text, ["(1, 2)", "at t = 3"])
        self.assertEqual(([token for _, token in unaccounted], missing), (["2"], ["at t = 3"]))

    def test_a_chapter_without_its_excerpts_and_references(self):
        chapter = (
            "## A\n\nx = 1\n\n```text\n2 3\n```\n\n## B\n\ny = 4\n\n## References\n\n- 1972, 5(2)\n"
        )
        text = self.numbers.content("a.md", chapter)
        self.assertEqual([token for _, token in self.numbers.numbers(text)], ["1", "4"])
        parts = self.numbers.sections(text, ["B"])
        unaccounted, _ = self.numbers.account(text, [], parts)
        self.assertEqual([token for _, token in unaccounted], ["4"])

    def test_a_manual_page_without_its_requests_and_report(self):
        page = (
            ".TH A 1 2026-12-25\n.SH DESCRIPTION\n.B a\nat t = 0.4 gives \\-17.\n"
            ".RS 4\nsee\n.BR b (1).\n.SH OUTPUT\n.nf\n2.6880\n.fi\n.SH EXIT STATUS\n0 when\n"
        )
        text = self.numbers.content("a.1", page)
        self.assertEqual([token for _, token in self.numbers.numbers(text)], ["0.4", "17", "0"])
        self.assertIn("gives -17.", text)

    def test_formulas_at_exact_points(self):
        self.assertEqual(self.numbers.evaluate("3t(1-t)^2", t=2), 6)
        self.assertEqual(self.numbers.evaluate("3·t²·(1 − t)", t=2), -12)
        self.assertEqual(self.numbers.evaluate("2⁻⁵³", t=0), Fraction(1, 2**53))
        self.assertEqual(self.numbers.evaluate("⅝ + ¼"), Fraction(7, 8))


class ListingTheTree(unittest.TestCase):
    """How the check of the layout finds git and lists the tree's files, on
    made-up search paths and a made-up work tree."""

    def test_search_paths(self):
        """Each case: the folders of the search path, whether the folder of
        PATH's git follows them, and the reason of the skip or the files
        listed."""
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            folders = {name: scratch / name for name in ("empty", "private", "plain", "broken")}
            for folder in folders.values():
                folder.mkdir()
            # A folder the user may not read (root reads it all the same, and
            # finds nothing in it).
            folders["private"].chmod(0o000)
            (folders["plain"] / "git").write_text("#!/bin/sh\n")
            (folders["plain"] / "git").chmod(0o644)
            broken = folders["broken"] / "git"
            broken.write_bytes(b"\x01\x02 in no executable format\n")
            broken.chmod(0o755)
            tree = scratch / "tree"
            machine = shutil.which("git")
            if machine is not None:
                subprocess.run([machine, "init", "-q", str(tree)], check=True)
                (tree / "sub").mkdir()
                (tree / "sub" / "b.txt").write_text("b\n")
                (tree / "a.txt").write_text("a\n")
                subprocess.run([machine, "-C", str(tree), "add", "a.txt", "sub"], check=True)
            cases = [
                (["empty"], False, "no git on PATH"),
                (["private"], False, "no git on PATH"),
                (["plain"], False, "no git on PATH"),
                (["private", "plain", "broken"], False, f"{broken} cannot be run"),
                (["private", "plain"], True, ["a.txt", "sub/b.txt"]),
            ]
            try:
                for names, with_git, expected in cases:
                    with self.subTest(path=names, with_git=with_git):
                        if with_git and machine is None:
                            self.skipTest("no git on PATH to make a work tree with")
                        path = [str(folders[name]) for name in names]
                        path += [str(Path(machine).parent)] if with_git else []
                        try:
                            outcome = tracked_files(tree, os.pathsep.join(path))
                        except unittest.SkipTest as skip:
                            outcome = str(skip)
                            self.assertIsInstance(expected, str, outcome)
                            self.assertTrue(outcome.startswith(expected), outcome)
                        else:
                            self.assertEqual(outcome, expected)
            finally:
                folders["private"].chmod(0o700)

    def test_not_a_work_tree(self):
        if shutil.which("git") is None:
            self.skipTest("no git on PATH")
        with tempfile.TemporaryDirectory() as scratch:
            # git looks for a work tree no further up than the scratch folder.
            ceiling = {"GIT_CEILING_DIRECTORIES": str(Path(scratch).parent)}
            with mock.patch.dict(os.environ, ceiling):
                with self.assertRaisesRegex(unittest.SkipTest, "^git lists no files of "):
                    tracked_files(scratch)


class ReadingTheFlags(unittest.TestCase):
    """How tests/floor_cost.py takes the -O level of a compile line, which
    decides whether the floor's limit applies."""

    def test_last_level_wins(self):
        optimisation = runpy.run_path(str(Path(OPTIONS.source, "tests", "floor_cost.py")))[
            "optimisation"
        ]
        # flags; the level the compiler applies
        table = [
            ("-O3 -DNDEBUG", "-O3"),
            ("", "-O0"),
            ("-g", "-O0"),
            ("-O2 -g -DNDEBUG", "-O2"),
            ("-O3 -DNDEBUG -O0", "-O0"),
            ("-O0 -g -O2", "-O2"),
            ("-O", "-O1"),
            ("-march=native -O3 -Os", "-Os"),
            ("-DLEVEL=-O3 '-DNAME=a b'", "-O0"),
        ]
        for flags, level in table:
            with self.subTest(flags=flags):
                self.assertEqual(optimisation(flags), level)


class ReadingEditorConfig(unittest.TestCase):
    """How the check of the layout reads .editorconfig."""

    SECTIONS = editorconfig_sections(
        "root = true\n[*]\nindent_style = space\ntrim_trailing_whitespace = true\n"
        "[*.{cpp,hpp}]\nindent_size = 4\n[debian/rules]\nindent_style = tab\n"
    )

    def test_properties_by_glob(self):
        self.assertEqual(
            editorconfig_properties(self.SECTIONS, "tools/svg.hpp"),
            {"indent_style": "space", "trim_trailing_whitespace": "true", "indent_size": "4"},
        )
        rules = editorconfig_properties(self.SECTIONS, "debian/rules")
        self.assertEqual(rules["indent_style"], "tab")
        self.assertNotIn("indent_size", editorconfig_properties(self.SECTIONS, "svg.hpp.in"))

    def test_faults(self):
        spaces = {"indent_style": "space", "trim_trailing_whitespace": "true"}
        self.assertEqual(editorconfig_faults("a\n  b\n", spaces), [])
        self.assertEqual(
            editorconfig_faults("a \n\tb\n", spaces),
            ["line 1: blanks at the end of the line", "line 2: indented by a tab"],
        )
        self.assertEqual(
            editorconfig_faults("a\r\nb", {"end_of_line": "lf", "insert_final_newline": "true"}),
            ["a carriage return, where lines end in LF alone", "no newline at the end"],
        )
        self.assertEqual(editorconfig_faults("\tx\n", {"indent_style": "tab"}), [])


def sentences(text):
    """The sentences of a Markdown text, each on one line: split after a
    full stop that ends a line or stands before a space."""
    joined = " ".join(text.split())
    return [part for part in re.split(r"(?<=\.) ", joined) if part]


def word_stems(text):
    """The words of text, lowercase, split at an underscore too, without the
    endings -ing, -es, -s and -e and without the words that every rule
    shares: what two descriptions of one rule have in common."""
    common = {"a", "and", "are", "be", "every", "is", "may", "must", "no", "not", "of", "the"}
    stems = set()
    for word in re.findall(r"[a-z]+", text.lower().replace("_", " ")):
        if word in common:
            continue
        stems.add(re.sub(r"(?:ing|es|s|e)$", "", word) or word)
    return stems


def constant_stems(constant):
    """The word stems of a constant's name (`control_point_count`), but for
    its letters of a coordinate (`control_x`): the words that describe
    it."""
    return {stem for stem in word_stems(constant) if len(stem) > 1}


class Changelog(Check):
    def refusal_tests(self):
        """The refusal tests of this build, `<program>.refuses.<case>`: for
        each, whether it holds a refusal as the program builds (label
        refused_data) or as it starts, its program, the constants its
        message names and the message's rule."""
        configuration = getattr(OPTIONS, "config", None)
        listing = subprocess.run(
            [self.option("ctest"), "--test-dir", self.option("build"), "--show-only=json-v1"]
            + (["-C", configuration] if configuration else []),
            capture_output=True,
            text=True,
            check=True,
        )
        refusals = []
        for test in json.loads(listing.stdout)["tests"]:
            if ".refuses." not in test["name"] or test["name"].endswith(".expected"):
                continue
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            if "refused_data" in properties.get("LABELS", []):
                kind = "build"
                message = re.sub(r"\\(.)", r"\1", properties["PASS_REGULAR_EXPRESSION"][0])
            else:
                kind = "start"
                message = next(a for a in test["command"] if a.startswith("-DMESSAGE="))
                message = message.partition("=")[2]
            program, constants, rule = message.split(": ", 2)
            refusals.append((kind, program, constants.split(", "), rule, test["name"]))
        return refusals

    def test_refusals_as_tested(self):
        """Each sentence of CHANGELOG.md's Unreleased section that says data
        stop the build, or are refused when the program starts: each thing it
        says a program refuses there ("<program>'s <what>", to the next
        verb, comma or parenthesis) is a rule of that program's refusal
        tests, and one of that kind. The rules it means are those of the
        constants it names in backticks, or else those of the constants
        whose every word it says ("data points" says `points`, "knots"
        `knots` but not `knot_count`), of these the ones whose rule shares
        the most words with it; a statement that means no tested rule fails
        too."""
        refusals = self.refusal_tests()
        self.assertTrue(refusals, "this build lists no refusal test")
        programs = {program for _, program, _, _, _ in refusals}
        changelog = self.source("CHANGELOG.md")
        section = self.section(changelog, "## Unreleased")
        said = 0
        for sentence in sentences(section):
            kinds = set()
            if re.search(r"\bstops? the build\b", sentence):
                kinds.add("build")
            if re.search(r"\b(?:when|as) the program starts\b", sentence):
                kinds.add("start")
            if not kinds:
                continue
            self.assertEqual(len(kinds), 1, f"{changelog}: one sentence says both: {sentence}")
            (kind,) = kinds
            pattern = r"\b(\w+)'s (.*?)(?=[,;()]| are | is | stops? |\b\w+'s |\.?$)"
            for program, what in re.findall(pattern, sentence):
                if program not in programs:
                    continue
                said += 1
                rules = [r for r in refusals if r[1] == program]
                named = set(re.findall(r"`([^`]+)`", what))
                if named:
                    matches = [r for r in rules if named & set(r[2])]
                else:
                    stems = word_stems(what)
                    matches = [r for r in rules if any(constant_stems(c) <= stems for c in r[2])]
                    shared = [
                        len(stems & (word_stems(r[3]) - set().union(*map(constant_stems, r[2]))))
                        for r in matches
                    ]
                    matches = [r for r, n in zip(matches, shared) if n == max(shared)]
                with self.subTest(program=program, said=what):
                    self.assertTrue(
                        matches, f"{changelog}: no refusal test of {program} holds '{what}'"
                    )
                    wrong = sorted({r[4] for r in matches if r[0] != kind})
                    self.assertEqual(
                        wrong,
                        [],
                        f"{changelog} says {program}'s {what.strip()} "
                        + ("stops the build" if kind == "build" else "is refused at start-up")
                        + ", but these tests hold it otherwise",
                    )
        self.assertGreater(said, 0, f"{changelog} says nothing of what is refused when")


def title_date(page):
    """The date of a manual page's .TH line, its third argument."""
    match = re.search(r'^\.TH +\S+ +\S+ +("?)([^" ]+)\1', page, re.M)
    return match and match[2]


def changes_besides_title(diff):
    """Whether a diff (git's, without context) changes a line other than
    the .TH line."""
    changed = [
        line[1:]
        for line in diff.splitlines()
        if line[:1] in "+-" and not line.startswith(("+++", "---"))
    ]
    return any(not line.startswith(".TH ") for line in changed)


class ManualPages(Check):
    def git(self, *arguments):
        return subprocess.run(
            ["git", "-C", str(self.source()), *arguments],
            capture_output=True,
            text=True,
            check=True,
        ).stdout

    def test_dated_by_last_change(self):
        """Each manual page's .TH date is the day of its last change: the
        committer date (as the committer's clock showed it) of the last
        commit that changed the page other than in its .TH line, or today
        where the page differs so from the commit checked out. A commit
        that changes a page carries its own date in the .TH line, and a
        commit that only dates a page is no change of it. Merges are not
        counted: each change is dated by the commit that made it. Skips
        without git's history (a source package, a tarball, a shallow
        clone)."""
        if not shutil.which("git"):
            self.skipTest("no git: the history that dates the pages is not at hand")
        try:
            top = self.git("rev-parse", "--show-toplevel").strip()
            shallow = self.git("rev-parse", "--is-shallow-repository").strip()
        except subprocess.CalledProcessError as error:
            self.skipTest(
                "git finds no checkout of the source tree to date the pages by: "
                + " ".join(error.stderr.split())
            )
        if Path(top).resolve() != self.source().resolve():
            self.skipTest(f"the source tree is not the top of a git checkout ({top} is)")
        if shallow == "true":
            self.skipTest("a shallow clone: the history that dates the pages is cut off")
        pages = sorted(self.source("man").glob("*.1"))
        self.assertTrue(pages, "no manual page in man/")
        for page in pages:
            path = page.relative_to(self.source()).as_posix()
            with self.subTest(page=path):
                if changes_besides_title(self.git("diff", "HEAD", "--unified=0", "--", path)):
                    expected, why = time.strftime("%Y-%m-%d"), "it has changed since HEAD"
                else:
                    log = self.git(
                        "log",
                        "--no-merges",
                        "--full-history",
                        "--format=%H %cd",
                        "--date=short",
                        "--",
                        path,
                    )
                    dates = [
                        date
                        for commit, date in (line.split() for line in log.splitlines())
                        if changes_besides_title(
                            self.git("show", "--format=", "--unified=0", commit, "--", path)
                        )
                    ]
                    self.assertTrue(dates, f"{path}: no commit in the history changes it")
                    expected, why = max(dates), "its last change was committed then"
                self.assertEqual(
                    title_date(read(page)), expected, f"{path}: dated otherwise than {why}"
                )

    def test_mandoc_lint(self):
        """mandoc -T lint, on every manual page, says nothing but what it
        cannot support (its level UNSUPP): no error, warning or style
        message. Skips where mandoc is not installed."""
        mandoc = getattr(OPTIONS, "mandoc", None)
        if not mandoc:
            self.skipTest("mandoc is not installed")
        pages = sorted(str(page) for page in self.source("man").glob("*.1"))
        self.assertTrue(pages, "no manual page in man/")
        run = subprocess.run(
            [mandoc, "-T", "lint", *pages], capture_output=True, text=True, check=False
        )
        said = [
            line
            for line in (run.stdout + run.stderr).splitlines()
            if line.strip() and ": UNSUPP: " not in line
        ]
        self.assertEqual(said, [], "mandoc -T lint says of the manual pages")


def main():
    parser = argparse.ArgumentParser(
        description=__doc__,
        allow_abbrev=False,
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument(
        "--source", default=str(Path(__file__).resolve().parent.parent), help="the source tree"
    )
    parser.add_argument("--program", help="the program whose documents a test reads")
    parser.add_argument("--programs", help="every program, separated by semicolons")
    parser.add_argument(
        "--on-other-data", help="the programs built on other data, separated by semicolons"
    )
    parser.add_argument("--groff", help="the groff that renders the manual pages")
    parser.add_argument("--indent", help="the man macros' indentation, for groff's -rIN")
    parser.add_argument("--version", help="the project's version")
    parser.add_argument("--linked", help="the list of each executable's linked libraries")
    parser.add_argument("--objects", help="the list of each program's and library's objects")
    parser.add_argument("--nm", help="the nm that lists the names an object defines")
    parser.add_argument("--cmake", help="the cmake that installs the build")
    parser.add_argument("--ctest", help="the ctest that lists the build's tests")
    parser.add_argument("--build", help="the build tree to install")
    parser.add_argument(
        "--flags", action="append", help="the build's compiler or linker flags, as configured"
    )
    parser.add_argument("--component", help="the install component of curves")
    parser.add_argument("--prefix", help="an install prefix for the test, emptied first")
    parser.add_argument("--suffix", help="the executable suffix of the programs")
    parser.add_argument("--mandoc", help="the mandoc that lints the manual pages")
    parser.add_argument(
        "--config", help="the configuration of the build (one of a multi-configuration build's)"
    )
    options, rest = parser.parse_known_args()
    vars(OPTIONS).update(vars(options))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
