#!/usr/bin/env python3
"""Checks the dream book sources: data/dream/Tclass.tsv and data/dream/dreams.tsv.

Prints the number of themes per category and every problem found; the exit
status is 1 when there is a problem, else 0.

Usage: tools/check_dreams.py [DATA_DREAM_DIR]
"""

import re
import sys
from pathlib import Path

from tsvcheck import read_table, run

MIN_CATEGORIES = 12
MIN_PER_CATEGORY = 25
MIN_THEMES = 600
MIN_SENTENCES = 2
MAX_SENTENCES = 5
SENTENCE_END = "。！？"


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
    return run(check, Path(__file__).resolve().parent.parent / "data" / "dream")


if __name__ == "__main__":
    sys.exit(main())
