#!/usr/bin/env python3
"""Checks the dream book sources: data/dream/Tclass.tsv and data/dream/dreams.tsv.

Prints the number of themes per category and every problem found; the exit
status is 1 when there is a problem, else 0.

Usage: tools/check_dreams.py [DATA_DREAM_DIR]
"""

import re
import sys
from pathlib import Path

MIN_CATEGORIES = 12
MIN_PER_CATEGORY = 25
MIN_THEMES = 600
MIN_SENTENCES = 2
MAX_SENTENCES = 5
SENTENCE_END = "。！？"


def read_table(path, header, problems):
    """Returns the data rows of a tab-separated file as (line number, fields)."""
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
    if not lines or lines[0] != "\t".join(header):
        problems.append(f"{path}: the header must be {' '.join(header)} separated by tabs")
        return []
    rows = []
    for number, line in enumerate(lines[1:], start=2):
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


def count_sentences(text):
    """Counts the sentences of a text: runs ending in 。！ or ？."""
    return len([part for part in re.split(f"[{SENTENCE_END}]+", text) if part.strip()])


def check(folder):
    problems = []
    classes = read_table(folder / "Tclass.tsv", ["ZMID", "ZMCLASS"], problems)
    themes = read_table(folder / "dreams.tsv", ["CLASEID", "TITLE", "text"], problems)

    names = {}
    ids = []
    for where, (zmid, zmclass) in classes:
        if not re.fullmatch(r"[0-9]{2}", zmid):
            problems.append(f"{where}: ZMID {zmid!r} is not a two-digit code")
        if zmid in names:
            problems.append(f"{where}: ZMID {zmid} given twice")
        if zmclass in names.values():
            problems.append(f"{where}: category {zmclass} given twice")
        names[zmid] = zmclass
        ids.append(zmid)
    if ids != sorted(ids):
        problems.append("Tclass.tsv: the categories are not in ascending ZMID order")
    if len(names) < MIN_CATEGORIES:
        problems.append(f"Tclass.tsv: {len(names)} categories, fewer than {MIN_CATEGORIES}")

    counts = {zmid: 0 for zmid in names}
    titles = {}
    texts = {}
    for where, (claseid, title, text) in themes:
        if claseid not in names:
            problems.append(f"{where}: CLASEID {claseid!r} is no ZMID of Tclass.tsv")
        else:
            counts[claseid] += 1
        if title in titles:
            problems.append(f"{where}: theme {title} already at {titles[title]}")
        titles.setdefault(title, where)
        if title.startswith("梦见") or title.startswith("梦到"):
            problems.append(f"{where}: theme {title} should be written without 梦见")
        if text and text[-1] not in SENTENCE_END:
            problems.append(f"{where}: text of {title} does not end a sentence")
        sentences = count_sentences(text)
        if not MIN_SENTENCES <= sentences <= MAX_SENTENCES:
            problems.append(f"{where}: text of {title} has {sentences} sentences, "
                            f"not {MIN_SENTENCES} to {MAX_SENTENCES}")
        if text in texts:
            problems.append(f"{where}: text of {title} repeats the text at {texts[text]}")
        texts.setdefault(text, where)

    for zmid, count in counts.items():
        print(f"{zmid} {names[zmid]}\t{count}")
        if count < MIN_PER_CATEGORY:
            problems.append(f"category {zmid} {names[zmid]}: {count} themes, "
                            f"fewer than {MIN_PER_CATEGORY}")
    print(f"total\t{len(themes)}")
    if len(themes) < MIN_THEMES:
        problems.append(f"dreams.tsv: {len(themes)} themes, fewer than {MIN_THEMES}")
    return problems


def main():
    default = Path(__file__).resolve().parent.parent / "data" / "dream"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    problems = check(folder)
    for problem in problems:
        print(problem, file=sys.stderr)
    print("OK" if not problems else f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
