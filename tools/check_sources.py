#!/usr/bin/env python3
"""Checks the sources of the given names, data/names/sources.tsv.

Each row names a chosen two-character given name (mc), a work (cc) and the
line of that work the name is taken from (jz). tools/classics/find-sources.mjs
writes it together with data/names/classics_extract.tsv, every line of each
cited poem, so that this check needs no JavaScript:

- mc is a two-character name of data/names/chosen_*.tsv, at most once, and
  the rows go in code point order of mc;
- the first character of mc stands in jz before the second (a reduplicated
  name like 盈盈 stands side by side);
- cc starts with 诗经·, 楚辞·, 唐诗· or 宋词·, and (cc, jz) is a row of the
  extract: the line is in the work it names;
- jz is Chinese characters only, no punctuation, and holds none of the words
  the generator keeps out (its `banned` list, read from the script);
- every field is encodable in GBK, UTF-8 with LF line ends (tsvcheck).

Usage: tools/check_sources.py [DATA_DIR]
Prints "N sources; OK" or every problem; exits 1 on a problem.
"""

import re
import sys
from pathlib import Path

from tsvcheck import read_table, report

HEADER = ["mc", "cc", "jz"]
EXTRACT_HEADER = ["cc", "jz"]
WORKS = ("诗经·", "楚辞·", "唐诗·", "宋词·")
GENERATOR = Path(__file__).resolve().parent / "classics" / "find-sources.mjs"


def banned_words(problems):
    """The generator's list of words no cited line may hold."""
    try:
        text = GENERATOR.read_text(encoding="utf-8")
    except OSError as err:
        problems.append(f"{GENERATOR}: cannot read ({err.strerror})")
        return []
    found = re.search(r"export const banned = \[(.*?)\];", text, re.S)
    if not found:
        problems.append(f"{GENERATOR.name}: the banned list is missing")
        return []
    return re.findall(r"'([^']+)'", found.group(1))


def chosen(names_dir):
    names = set()
    for path in sorted(names_dir.glob("chosen_*.tsv")):
        lines = [line for line in path.read_text(encoding="utf-8").split("\n")
                 if line and not line.startswith("#")]
        for line in lines[1:]:
            mc = line.split("\t")[0].strip()
            if len(mc) == 2:
                names.add(mc)
    return names


def in_order(first, second, text):
    if first == second:
        return first + second in text
    at = text.find(first)
    return at >= 0 and second in text[at + 1:]


def check(data):
    problems = []
    names_dir = data / "names"
    rows = read_table(names_dir / "sources.tsv", HEADER, problems)
    extract = {tuple(fields) for _, fields in
               read_table(names_dir / "classics_extract.tsv", EXTRACT_HEADER, problems)}
    names = chosen(names_dir)
    banned = banned_words(problems)

    seen = set()
    previous = ""
    for where, (mc, cc, jz) in rows:
        if mc not in names:
            problems.append(f"{where}: {mc} is not a chosen two-character name")
        if mc in seen:
            problems.append(f"{where}: {mc} stands twice")
        elif mc < previous:
            problems.append(f"{where}: {mc} is out of code point order")
        seen.add(mc)
        previous = mc
        if len(mc) == 2 and not in_order(mc[0], mc[1], jz):
            problems.append(f"{where}: {mc}: the line {jz} does not hold {mc[0]} before {mc[1]}")
        if not cc.startswith(WORKS):
            problems.append(f"{where}: {mc}: the work {cc} is none of 诗经 楚辞 唐诗 宋词")
        if (cc, jz) not in extract:
            problems.append(f"{where}: {mc}: {jz} is not a line of {cc} in the extract")
        if not re.fullmatch(r"[\u3400-\u9fff]+", jz):
            problems.append(f"{where}: {mc}: the line {jz} holds other than Chinese characters")
        hits = [word for word in banned if word in jz]
        if hits:
            problems.append(f"{where}: {mc}: the line {jz} holds {' '.join(hits)}")
    return problems, len(rows)


def main():
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
    problems, total = check(data)
    return report(problems, total, "sources")


if __name__ == "__main__":
    sys.exit(main())
