#!/usr/bin/env python3
"""Writes the Debian changelog of the package from CHANGELOG.md.

Usage: debian_changelog.py CHANGELOG.md PACKAGE VERSION MAINTAINER OUTPUT

CHANGELOG.md holds one "## VERSION - YYYY-MM-DD" heading per version, newest first, each
followed by "- " items (continued on indented lines). The newest version must be VERSION,
so a release cannot go out with a changelog that does not describe it.
"""
import datetime
import re
import sys
import textwrap

HEADING = re.compile(r"^## (\S+) - (\d{4}-\d{2}-\d{2})$")


def fail(path, line, message):
    print(f"{path}:{line}: {message}", file=sys.stderr)
    sys.exit(1)


def read_versions(path):
    """[(version, date, [item text]), ...] in the file's order."""
    versions = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip()
            heading = HEADING.match(line)
            if heading:
                try:
                    date = datetime.date.fromisoformat(heading.group(2))
                except ValueError:
                    fail(path, number, f"expected a date YYYY-MM-DD, found {heading.group(2)}")
                versions.append((heading.group(1), date, []))
            elif line.startswith("## "):
                fail(path, number, "expected a heading '## VERSION - YYYY-MM-DD'")
            elif not versions or not line:
                continue
            elif line.startswith("- "):
                versions[-1][2].append(line[2:])
            elif line.startswith("  ") and versions[-1][2]:
                versions[-1][2][-1] += " " + line.strip()
            else:
                fail(path, number, "expected an item '- ...' or its indented continuation")
    return versions


def main():
    if len(sys.argv) != 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, package, version, maintainer, output = sys.argv[1:]
    versions = read_versions(source)
    if not versions:
        fail(source, 1, "expected at least one '## VERSION - YYYY-MM-DD' heading")
    if versions[0][0] != version:
        fail(source, 1, f"expected the newest version to be {version}, found {versions[0][0]}")
    entries = []
    for number, date, items in versions:
        if not items:
            fail(source, 1, f"expected items under version {number}")
        lines = [f"{package} ({number}) unstable; urgency=medium", ""]
        for item in items:
            lines += textwrap.wrap(item, 78, initial_indent="  * ", subsequent_indent="    ",
                                   break_on_hyphens=False)
        # The day of the release; the time of day is not recorded, so midnight UTC.
        stamp = datetime.datetime(date.year, date.month, date.day, tzinfo=datetime.timezone.utc)
        lines += ["", f" -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S %z')}"]
        entries.append("\n".join(lines) + "\n")
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
