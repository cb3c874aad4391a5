# Reads a JUnit report the way a CI system does and checks its counts:
#   python3 check_junit.py REPORT.xml TESTS FAILURES ERRORS SKIPPED
# Each failure or error must carry a message that starts with its file's path.
import sys
import xml.etree.ElementTree as ElementTree

report, *wanted = sys.argv[1:]
tests, failures, errors, skipped = map(int, wanted)
root = ElementTree.parse(report).getroot()
suites = root.findall("testsuite")
problems = []
if root.tag != "testsuites" or len(suites) != 1:
    problems.append(f"expected <testsuites> with one <testsuite>, found <{root.tag}> with {len(suites)}")
else:
    suite = suites[0]
    cases = suite.findall("testcase")
    counted = {
        "tests": len(cases),
        "failures": sum(len(c.findall("failure")) for c in cases),
        "errors": sum(len(c.findall("error")) for c in cases),
        "skipped": sum(len(c.findall("skipped")) for c in cases),
    }
    for name, want in (("tests", tests), ("failures", failures), ("errors", errors), ("skipped", skipped)):
        for where, got in (("<testsuite>", int(suite.get(name, -1))), ("<testsuites>", int(root.get(name, -1))),
                           ("elements", counted[name])):
            if got != want:
                problems.append(f"expected {name} {want} in {where}, found {got}")
    for case in cases:
        if not case.get("file") or float(case.get("time", -1)) < 0:
            problems.append(f"testcase {case.get('name')} without file or time")
        for outcome in case.findall("failure") + case.findall("error"):
            if not outcome.get("message", "").startswith(case.get("file") + ":"):
                problems.append(f"expected a message starting with {case.get('file')}:, found {outcome.get('message')!r}")
for problem in problems:
    print(f"{report}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
