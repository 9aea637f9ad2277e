"""Shared parts of the checkers of the tab-separated reference texts under data/."""

import sys
from pathlib import Path


def read_table(path, header, problems):
    """Returns the data rows of a tab-separated file as (line number, fields).
    Lines starting with # above the header are comments; line numbers count them."""
    try:
        raw = path.read_bytes()
    except OSError as err:
        problems.append(f"{path}: cannot read ({err.strerror})")
        return []
    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append(f"{path}: starts with a byte order mark")
    if b"\r" in raw:
        problems.append(f"{path}: carriage return found; lines must end in LF only")
    if raw and not raw.endswith(b"\n"):
        problems.append(f"{path}: the last line has no line end")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        problems.append(f"{path}: not UTF-8 at byte {err.start}")
        return []
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    comments = 0
    while comments < len(lines) and lines[comments].startswith("#"):
        comments += 1
    if comments >= len(lines) or lines[comments] != "\t".join(header):
        problems.append(f"{path}: the header must be {' '.join(header)} separated by tabs")
        return []
    rows = []
    for number, line in enumerate(lines[comments + 1:], start=comments + 2):
        fields = line.split("\t")
        where = f"{path.name}:{number}"
        if len(fields) != len(header):
            problems.append(f"{where}: {len(fields)} fields instead of {len(header)}")
            continue
        for name, value in zip(header, fields):
            if value != value.strip():
                problems.append(f"{where}: {name} has leading or trailing blanks")
            if not value.strip():
                problems.append(f"{where}: {name} is empty")
            try:
                value.encode("gbk")
            except UnicodeEncodeError as err:
                problems.append(f"{where}: {name} holds {value[err.start]!r}, which GBK lacks")
        rows.append((where, fields))
    return rows


def run(check, default_folder):
    """Runs check(folder) on the folder named on the command line, or on
    default_folder; prints every problem it returns and "OK" or their number.
    Returns the exit status: 1 when there is a problem, else 0."""
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default_folder
    problems = check(folder)
    for problem in problems:
        print(problem, file=sys.stderr)
    print("OK" if not problems else f"{len(problems)} problem(s)")
    return 1 if problems else 0


def report(problems, total, noun):
    """Prints every problem and "N <noun>; OK" or the count of problems;
    returns the exit status: 1 when there is a problem, else 0."""
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{total} {noun}; " + ("OK" if not problems else f"{len(problems)} problem(s)"))
    return 1 if problems else 0
