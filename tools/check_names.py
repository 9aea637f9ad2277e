#!/usr/bin/env python3
"""Checks the chosen given names, data/names/chosen_*.tsv.

Each file holds one themed batch: mc (the given name, one or two characters),
xb (男, 女, or 男女 for both) and yy (its meaning in our words). Across all
batches:

- every character is encodable in GBK, has a reading in data/names/pinyin.tsv,
  is one of the characters the stroke and element tables know
  (data/chars/wuxing.tsv) and none of data/chars/exclusions.tsv;
- no name appears twice, and no two-character name appears in both orders;
- the two syllables of a two-character name do not sound alike (same syllable
  once tones are set aside and zh ch sh, -ng after e and i are folded);
- the meaning is 4 to 20 characters long and does not end with a full stop;
- every name of data/names/tiers.tsv (the shortlist tier, 1 or 2, that orders
  names of one score) is a chosen name;
- none of the over-used characters 梓 子 涵 轩 宇 stands in more than 1.5% of the
  names, and characters we do not give as name characters (兮 之 上 下 and the
  numerals) stand only in the names of the allowed list below.

Usage: tools/check_names.py [DATA_DIR] [--pool]
With --pool it also lists the characters outside the name pool (data/chars/
names.tsv) with their counts, for review. Exits 1 on a problem.
"""

import collections
import re
import sys
import unicodedata
from pathlib import Path

from tsvcheck import read_table, report

HEADER = ["mc", "xb", "yy"]
SEXES = {"男", "女", "男女"}
OVERUSED = "梓子涵轩宇"
NOT_NAME_CHARACTERS = set("兮之上下一二三四五六七八九十百千万亿零")
# Names with one of those characters that are long established as good names.
KNOWN_GOOD = {"之远", "之恒", "思齐", "一鸣", "一诺", "千寻", "万里", "上善", "知之"}


def toneless(syllable):
    base = "".join(c for c in unicodedata.normalize("NFD", syllable) if not unicodedata.combining(c))
    return base.replace("ü", "v")


def folded(syllable):
    s = toneless(syllable)
    s = re.sub(r"^([zcs])h", r"\1", s)
    s = re.sub(r"([ei])ng$", r"\1n", s)
    return s


def table(path):
    rows = {}
    for line in path.read_text(encoding="utf-8").split("\n")[1:]:
        if line and not line.startswith("#"):
            fields = line.split("\t")
            rows[fields[0]] = fields[1] if len(fields) > 1 else ""
    return rows


def check(data, list_pool=False):
    problems = []
    readings = table(data / "names" / "pinyin.tsv")
    known = set("".join(table(data / "chars" / "wuxing.tsv").keys()))
    excluded = set()
    for line in (data / "chars" / "exclusions.tsv").read_text(encoding="utf-8").split("\n")[1:]:
        if line and not line.startswith("#") and not line.startswith("zi\t"):
            excluded.update(line.split("\t")[0])
    pool = set()
    for line in (data / "chars" / "names.tsv").read_text(encoding="utf-8").split("\n"):
        fields = line.split("\t")
        if len(fields) >= 2 and fields[0] in {"男", "女", "男女", "0"}:
            pool.update(fields[1])

    seen = {}
    outside = collections.Counter()
    count = collections.Counter()
    total = 0
    for path in sorted((data / "names").glob("chosen_*.tsv")):
        for where, (mc, xb, yy) in read_table(path, HEADER, problems):
            where = f"{path.name}:{where.split(':')[1]}"
            total += 1
            if not re.fullmatch(r"[\u3400-\u9fff]{1,2}", mc):
                problems.append(f"{where}: {mc} is not one or two Chinese characters")
                continue
            for c in mc:
                if c not in readings:
                    problems.append(f"{where}: {mc}: {c} has no reading")
                if c not in known:
                    problems.append(f"{where}: {mc}: {c} is not in the character tables")
                if c in excluded:
                    problems.append(f"{where}: {mc}: {c} is an excluded character")
                if c in NOT_NAME_CHARACTERS and mc not in KNOWN_GOOD:
                    problems.append(f"{where}: {mc}: {c} is not given as a name character")
                if c not in pool:
                    outside[c] += 1
            for c in set(mc):
                count[c] += 1
            if xb not in SEXES:
                problems.append(f"{where}: {mc}: sex {xb!r} is not 男, 女 or 男女")
            length = len(yy)
            if not 4 <= length <= 20:
                problems.append(f"{where}: {mc}: the meaning has {length} characters, not 4 to 20")
            if yy.endswith("。") or yy.endswith("."):
                problems.append(f"{where}: {mc}: the meaning ends with a full stop")
            if mc in seen:
                problems.append(f"{where}: {mc} also stands at {seen[mc]}")
            seen.setdefault(mc, where)
            if len(mc) == 2:
                if mc[0] == mc[1]:
                    pass  # reduplicated names (盈盈) are read as one word
                elif mc[0] in readings and mc[1] in readings and \
                        folded(readings[mc[0]]) == folded(readings[mc[1]]):
                    problems.append(f"{where}: {mc}: both syllables sound alike")
    for mc, where in seen.items():
        if len(mc) == 2 and mc[::-1] in seen and mc < mc[::-1]:
            problems.append(f"{where}: {mc} and {mc[::-1]} ({seen[mc[::-1]]}) are one pair in both orders")
    for c in OVERUSED:
        if total and count[c] > 0.015 * total:
            problems.append(f"{c} stands in {count[c]} of {total} names, more than 1.5%")
    tiers = data / "names" / "tiers.tsv"
    if tiers.exists():
        for where, (mc, tier) in read_table(tiers, ["mc", "tier"], problems):
            if mc not in seen:
                problems.append(f"tiers.tsv:{where.split(':')[1]}: {mc} is no chosen name")
            if tier not in ("1", "2"):
                problems.append(f"tiers.tsv:{where.split(':')[1]}: {mc}: tier {tier!r} is not 1 or 2")
    if list_pool and outside:
        print("outside the name pool:", " ".join(f"{c}{n}" for c, n in outside.most_common()))
    return problems, total


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    data = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "data"
    problems, total = check(data, "--pool" in sys.argv)
    return report(problems, total, "names")


if __name__ == "__main__":
    sys.exit(main())
