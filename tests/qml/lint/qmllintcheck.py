#!/usr/bin/env python3
"""Runs qmllint over the views (qml/) and the UI kit (lumivo/qml) with the
build's import paths and judges what it reports:

- a "not found" warning about one of the project's own types or modules fails
  at once: it means the type information is incomplete (a type, base or
  module the QML tools cannot see) or the view names something that does not
  exist (a typo);
- every other warning belongs to one of the tolerated kinds below; each file
  may have as many warnings of each kind as the baseline (qmllintbaseline.json
  beside this file) gives it. A file with more of a kind than its baseline, or
  a warning of no known kind, fails: a new warning fails even where another
  of its kind was removed elsewhere.

The tolerated kinds and the reasons are kept in TOLERATED and QT_TYPES_UNSEEN,
in this file only. When a change removes warnings, write the baseline again
with --write-baseline (the script says so) and commit it with the change.
"""
import argparse
import json
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path


class Kind:
    def __init__(self, name, pattern, reason):
        self.name = name
        self.pattern = re.compile(pattern)
        self.reason = reason


# Warnings that stay, by kind, and why the kind is tolerated (how many each file
# may have is in the baseline). The first kind that matches a message takes it.
TOLERATED = [
    Kind("unqualified-access", r"^Unqualified access$",
         "ids of enclosing components and model roles read in delegates: qmllint 6.4 does not "
         "follow ids into inline components and delegates, and the delegates read roles by name"),
    Kind("deferred-property-id", r"^Cannot defer property assignment to ",
         "ids inside Qt Quick Controls' deferred properties (background, contentItem, handle): "
         "they only make those objects immediate, which the controls' styles do anyway"),
    Kind("qt-type-property", r'^Property "[^"]*" not found on type "(?P<type>[^"]*)"$',
         "members reached through a property that QML declares with a Qt type (QtObject, Item, "
         "var lists, Qt's dialogs): the object assigned is the kit's or a view's own, which "
         "qmllint 6.4 cannot see through the declared type"),
    Kind("qt-type-unseen", r'^Type "(?P<type>[^"]*)" of property "[^"]*" not found\b',
         "Qt and C++ value types that qmllint 6.4 has no description of (see QT_TYPES_UNSEEN)"),
    Kind("qt-type-incomplete", r'^(Property "[^"]*" has incomplete type |No type found for property )',
         "Qt value types that qmllint 6.4 has no description of (see QT_TYPES_UNSEEN and "
         "QT_TYPED_PROPERTIES)"),
    Kind("jsvalue-method", r'^Property "[^"]*" is a (QJSValue|variant) property\. It may or may not be a method',
         "Qt.callLater and functions held in var properties: Qt 6.4 declares them as values"),
    Kind("method-access", r'^Type is a method\. You cannot access ',
         "static members of JavaScript's constructors (Number.POSITIVE_INFINITY, "
         "Object.prototype), which qmllint 6.4 describes as methods"),
    Kind("binding-type", r'^Cannot assign binding of type ',
         "bindings between types that qmllint 6.4 compares without their conversions"),
    Kind("grouped-property", r"^(unknown grouped property scope |'[^']*' is used but it is not resolved"
         r"|Binding assigned to \"[^\"]*\", but no property)",
         "grouped bindings on inner objects that a component exposes as aliases, which qmllint "
         "6.4 does not resolve"),
    Kind("alias", r'^(Cannot deduce type of alias|Alias "[^"]*" is part of an alias cycle)',
         "an alias of a QImage (see QT_TYPED_PROPERTIES), whose type qmllint 6.4 cannot deduce"),
]

# Qt's and C++'s own types that qmllint 6.4 has no type information for, and
# why they appear in the views.
QT_TYPES_UNSEEN = {
    "QLocale": "the settings' locale; Qt 6.4 exposes QLocale to QML without a type description",
    "QImage": "protocol logos and step pictures; Qt 6.4 gives QImage no type description",
    "qlonglong": "64-bit kinetic timings (qint64); qmllint 6.4's built-ins lack the name",
    "uint16_t": "the fluorescence integration time of the device parameters; qmllint 6.4's "
                "built-ins lack the <cstdint> names",
}

# Properties of the project whose type is one of those Qt types, where qmllint
# names no type at all (an alias to them), and why.
QT_TYPED_PROPERTIES = {
    "image": "the kit's ImageSelector.image, an alias of its ImageItem's QImage",
}

# "Not found" messages: the type or module they name is looked at.
NOT_FOUND = [
    re.compile(r'^Property "[^"]*" not found on type "(?P<type>[^"]*)"$'),
    re.compile(r'^Type "(?P<type>[^"]*)" of property "[^"]*" not found\b'),
    re.compile(r'^Property "(?P<property>[^"]*)" has incomplete type ""'),
    re.compile(r'^Property "[^"]*" has incomplete type "(?P<type>[^"]*)"'),
    re.compile(r'^(?P<type>\S+) was not found\. Did you add all import paths\?'),
    re.compile(r'^No type found for property "(?P<property>[^"]*)"'),
    re.compile(r'^Failed to import (?P<module>\S+?)\.? '),
    re.compile(r'^Warnings occurred while importing module "(?P<module>[^"]*)"'),
]

# The tolerated warnings per file and kind: {file: {kind name: count}}.
BASELINE = Path(__file__).with_name("qmllintbaseline.json")

NAME_LINE = re.compile(r'^\s*name:\s*"([^"]+)"', re.M)
EXPORTS_LINE = re.compile(r'^\s*exports:\s*\[([^\]]*)\]', re.M)


def qt_type_names(qt_qml_dir):
    """Every type name that Qt's own modules describe: C++ names and QML names."""
    names = set()
    for qmltypes in Path(qt_qml_dir).rglob("*.qmltypes"):
        text = qmltypes.read_text(encoding="utf-8", errors="replace")
        names.update(NAME_LINE.findall(text))
        for exports in EXPORTS_LINE.findall(text):
            for export in re.findall(r'"([^"]+)"', exports):
                names.add(export.split("/")[-1].split(" ")[0])
    for qmldir in Path(qt_qml_dir).rglob("qmldir"):
        for line in qmldir.read_text(encoding="utf-8", errors="replace").splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[2].endswith(".qml"):
                names.add(parts[0])
    return names


def bare_type(name):
    name = name.strip()
    if name.startswith("const "):
        name = name[len("const "):]
    name = name.rstrip("*& ")
    # "QQC.Slider": a type reached through an import qualifier.
    return name.split(".")[-1] if "." in name and "::" not in name else name


def is_project_type(name, qt_names):
    name = bare_type(name)
    return name not in qt_names and name not in QT_TYPES_UNSEEN


def judge(warnings, qt_names):
    """Splits warnings into failures (text lines) and the tolerated ones by
    file and kind: {file: {kind name: [(where, message), ...]}}."""
    failures = []
    tolerated = defaultdict(lambda: defaultdict(list))
    for file, where, message in warnings:
        project = None
        for pattern in NOT_FOUND:
            found = pattern.search(message)
            if not found:
                continue
            groups = found.groupdict()
            if "module" in groups:
                project = groups["module"].startswith("Orvane.")
            elif "property" in groups:
                project = groups["property"] not in QT_TYPED_PROPERTIES
            else:
                project = is_project_type(groups["type"], qt_names)
            break
        if project:
            failures.append(f"{where}: not found about the project's own type or module: {message}")
            continue
        kind = next((k for k in TOLERATED if k.pattern.search(message)), None)
        if kind is None:
            failures.append(f"{where}: a warning of no tolerated kind: {message}")
            continue
        tolerated[file][kind.name].append((where, message))
    return failures, tolerated


def counts_of(tolerated):
    """The number of warnings per file and kind, in the baseline's shape."""
    return {file: {kind: len(found) for kind, found in sorted(kinds.items())}
            for file, kinds in sorted(tolerated.items())}


def compare_with_baseline(tolerated, baseline):
    """Failures for each file and kind above its baseline; notes for those below it."""
    failures = []
    notes = []
    reasons = {kind.name: kind.reason for kind in TOLERATED}
    for file, kinds in sorted(tolerated.items()):
        for kind, found in sorted(kinds.items()):
            allowed = baseline.get(file, {}).get(kind, 0)
            if len(found) > allowed:
                failures.append(f"{file}: {len(found)} warnings of kind {kind}, {allowed} in the baseline "
                                f"(tolerated only as they stand: {reasons[kind]}):")
                failures += [f"    {where}: {message}" for where, message in found]
    for file, kinds in sorted(baseline.items()):
        for kind, allowed in sorted(kinds.items()):
            count = len(tolerated.get(file, {}).get(kind, []))
            if count < allowed:
                notes.append(f"{file}: {kind} fell from {allowed} to {count}")
    return failures, notes


def run_qmllint(args):
    command = [args.qmllint, "--bare", "--json", "-"]
    for folder in args.import_path:
        command += ["-I", folder]
    for resource in args.resource:
        command += ["--resource", resource]
    files = []
    for folder in args.folder:
        files += sorted(str(p) for p in Path(folder).glob("*.qml"))
    result = subprocess.run(command + files, capture_output=True, text=True, cwd=args.source_root)
    try:
        report = json.loads(result.stdout)
    except json.JSONDecodeError:
        sys.exit(f"qmllint gave no report (status {result.returncode}):\n{result.stderr}")
    warnings = []
    for entry in report.get("files", []):
        name = Path(entry["filename"]).resolve()
        try:
            name = name.relative_to(Path(args.source_root).resolve())
        except ValueError:
            pass
        for warning in entry.get("warnings", []):
            if warning.get("type") not in ("warning", "critical"):
                continue
            where = f"{name}:{warning.get('line', 0)}:{warning.get('column', 0)}"
            warnings.append((str(name), where, warning["message"]))
    return warnings, len(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--qmllint", required=True)
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--qt-qml-dir", required=True, help="the folder of Qt's own QML modules")
    parser.add_argument("--import-path", action="append", default=[])
    parser.add_argument("--resource", action="append", default=[])
    parser.add_argument("--baseline", default=str(BASELINE),
                        help="the tolerated warnings per file and kind (JSON)")
    parser.add_argument("--write-baseline", action="store_true",
                        help="write today's tolerated warnings as the baseline instead of checking them")
    parser.add_argument("folder", nargs="+", help="folders whose *.qml files are linted")
    args = parser.parse_args()

    warnings, file_count = run_qmllint(args)
    failures, tolerated = judge(warnings, qt_type_names(args.qt_qml_dir))
    print(f"qmllint: {file_count} files, {len(warnings)} warnings")
    if args.write_baseline:
        Path(args.baseline).write_text(json.dumps(counts_of(tolerated), indent=2) + "\n", encoding="utf-8")
        print(f"wrote {args.baseline}")
    else:
        baseline = json.loads(Path(args.baseline).read_text(encoding="utf-8"))
        rises, notes = compare_with_baseline(tolerated, baseline)
        failures += rises
        for kind in TOLERATED:
            total = sum(len(kinds.get(kind.name, [])) for kinds in tolerated.values())
            print(f"  {kind.name}: {total}")
        for note in notes:
            print(f"note: {note}: write the baseline again (--write-baseline) and commit it")
    for failure in failures:
        print(f"FAIL {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
