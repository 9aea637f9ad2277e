#!/usr/bin/env python3
"""Writes a cross-check extract of a public name-numerology stroke table.

The extract (data/chars/crosscheck/NAME.tsv) keeps only the characters that
Zorvan offers for names, the surnames and their traditional forms, each with
the count the table gives it, so that the data tests can measure how far our
`bihua` counts agree with the table. The source file is fetched by hand at the
commit named in SOURCES and passed on the command line:

    tools/strokes/extract.py goodgoodname full_wuxing_dict.py build/bin/Zorvan.dll

A character the table lists twice with different counts is left out (the table
does not decide it) and named in a comment line of the extract.
"""

import re
import sqlite3
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

SOURCES = {
    "goodgoodname": {
        "title": "JakLiao/GoodGoodName data/full_wuxing_dict.py, commit 5c77cb0, MIT licence",
        "rule": "起名用字表，按五行、再按康熙笔画列字；简体字记其繁体的康熙笔画",
    },
}


def parse_grouped_lists(text):
    """Pairs of (character, count) from `count: ['字', ...]` groups, in file order."""
    pairs = []
    for count, body in re.findall(r"(\d+)\s*:\s*\[([^\]]*)\]", text):
        for c in re.findall(r"[\u3400-\u9fff\U00020000-\U0003134f]", body):
            pairs.append((c, int(count)))
    return pairs


PARSERS = {"goodgoodname": parse_grouped_lists}


def pool(database):
    """The characters offered for names, the surnames and their traditional forms."""
    keep = set()
    with sqlite3.connect(database) as db:
        for zi, ft in db.execute("select zi, ft from word where xb <> '忌'"):
            keep.update(zi + ft)
    surnames = ROOT / "data" / "chars" / "surnames.tsv"
    lines = [l for l in surnames.read_text(encoding="utf-8").splitlines() if l and not l.startswith("#")]
    for line in lines[1:]:
        keep.update(line.strip())
    return keep


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in SOURCES:
        sys.exit(f"usage: {sys.argv[0]} {'|'.join(SOURCES)} SOURCE_FILE Zorvan.dll")
    name, source, database = sys.argv[1:]
    pairs = PARSERS[name](Path(source).read_text(encoding="utf-8"))
    counts = {}
    for c, n in pairs:
        counts.setdefault(c, set()).add(n)
    keep = pool(database)
    undecided = sorted(c for c, n in counts.items() if len(n) > 1 and c in keep)
    rows = sorted((c, next(iter(n))) for c, n in counts.items() if len(n) == 1 and c in keep)
    out = ROOT / "data" / "chars" / "crosscheck" / f"{name}.tsv"
    out.parent.mkdir(parents=True, exist_ok=True)
    with out.open("w", encoding="utf-8") as f:
        f.write(f"# 来源：{SOURCES[name]['title']}\n")
        f.write(f"# 体例：{SOURCES[name]['rule']}\n")
        f.write("# 只收起名用字、姓氏及其繁体；由 tools/strokes/extract.py 写出，勿手改。\n")
        if undecided:
            text = " ".join(f"{c}{'/'.join(map(str, sorted(counts[c])))}" for c in undecided)
            f.write(f"# 表内两见而笔画不一，不收：{text}\n")
        f.write("zi\tnum\n")
        for c, n in rows:
            f.write(f"{c}\t{n}\n")
    print(f"{out}: {len(rows)} characters ({len(undecided)} listed twice with different counts left out)")


if __name__ == "__main__":
    main()
