#!/usr/bin/env python3
"""Checks the three-talent readings, data/numerology/sancai2009.tsv.

Each of the 125 configurations must read as its own. A parent comparing two
candidate names reads their readings side by side; when a text differs from
another row's only by its element characters, both names seem to get the same
sentence with one element swapped. So, with every element character (金木水火土)
masked:

- no overview (yy), foundation (jcy), success (cgy) or relations (rjgx) text
  may repeat the text of another row;
- no clause of the temperament (xg) of 8 or more characters may stand in more
  than two rows (a clause runs between two marks of ，。；：！？、).

Besides: the 125 rows in the order of sancai.tsv, nine fields, none empty or
with blanks around it, every character encodable in GBK (tsvcheck.read_table),
the overview and the temperament ending with "。", and the three lead-ins
ending without punctuation, because the fortune word follows them directly.

Usage: tools/check_sancai.py [DATA_NUMEROLOGY_DIR]
Prints the counts it measured and every problem; exits 1 on a problem.
"""

import collections
import re
import sys
from pathlib import Path

from tsvcheck import read_table, run

HEADER = ["title", "yy", "jcy", "jx1", "cgy", "jx2", "rjgx", "jx3", "xg"]
ELEMENTS = "金木水火土"
WHOLE_TEXTS = {"yy": 1, "jcy": 2, "cgy": 4, "rjgx": 6}
LEAD_INS = (2, 4, 6)
CLAUSE_MARKS = "[，。；：！？、]"
MIN_CLAUSE = 8
MAX_ROWS_PER_CLAUSE = 2


def mask(text):
    """The text with every element character replaced by one mark."""
    return re.sub(f"[{ELEMENTS}]", "X", text)


def check(folder):
    problems = []
    rows = [fields for _, fields in read_table(folder / "sancai2009.tsv", HEADER, problems)]
    titles = [a + b + c for a in ELEMENTS for b in ELEMENTS for c in ELEMENTS]
    if [row[0] for row in rows] != titles:
        problems.append("sancai2009.tsv: the titles are not the 125 configurations in the "
                        "order 金木水火土 for heaven, person and earth")
    for row in rows:
        for column in (1, 8):
            if not row[column].endswith("。"):
                problems.append(f"{row[0]}: {HEADER[column]} does not end with 。")
        for column in LEAD_INS:
            if re.search(f"{CLAUSE_MARKS}$", row[column]):
                problems.append(f"{row[0]}: {HEADER[column]} must end in a lead-in without "
                                "punctuation")

    for name, column in WHOLE_TEXTS.items():
        seen = collections.defaultdict(list)
        for row in rows:
            seen[mask(row[column])].append(row[0])
        repeats = [group for group in seen.values() if len(group) > 1]
        print(f"{name}: {sum(len(g) for g in repeats)} of {len(rows)} rows repeat another "
              "after masking")
        for group in repeats:
            problems.append(f"{name} reads alike in {' '.join(group)}")

    clauses = collections.defaultdict(set)
    for row in rows:
        for clause in re.split(CLAUSE_MARKS, mask(row[8])):
            if len(clause) >= MIN_CLAUSE:
                clauses[clause].add(row[0])
    shared = {clause: owners for clause, owners in clauses.items() if len(owners) > 1}
    sharing_rows = set().union(*shared.values()) if shared else set()
    print(f"xg: {len(sharing_rows)} rows share a clause of {MIN_CLAUSE}+ characters "
          f"with another row")
    for clause, owners in sorted(shared.items()):
        if len(owners) > MAX_ROWS_PER_CLAUSE:
            problems.append(f"xg clause {clause} stands in {len(owners)} rows: "
                            f"{' '.join(sorted(owners))}")
    return problems


def main():
    return run(check, Path(__file__).resolve().parent.parent / "data" / "numerology")


if __name__ == "__main__":
    sys.exit(main())
