#!/usr/bin/env python3
"""Checks the eight-characters texts, the bone-weight tables and the phone
number readings under data/ before they go into the reference databases.

Usage: tools/check_bazi_texts.py [--data DIR]

Prints one line per file and a closing "N passed, N failed" line; exits 1
when any check fails.
"""

import argparse
import itertools
import pathlib
import re
import subprocess
import sys

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
ELEMENTS = "金木水火土"
SEASONS = "春夏秋冬"
FORTUNE_WORDS = {"吉", "凶", "吉带凶", "凶带吉"}
VERSE = re.compile(r"^([\u4e00-\u9fff]{7})，([\u4e00-\u9fff]{7})。"
                   r"([\u4e00-\u9fff]{7})，([\u4e00-\u9fff]{7})。$")
WEIGHT = re.compile(r"^[0-9]\.[0-9]$")


class Failures(list):
    def add(self, where, message):
        self.append(f"{where}: {message}")


def read_tsv(path, header, failures):
    """Rows of a tab-separated file whose first line must be `header`."""
    raw = path.read_bytes()
    name = path.name
    if b"\r" in raw:
        failures.add(name, "carriage return found; LF line ends only")
    if not raw.endswith(b"\n"):
        failures.add(name, "last line has no line end")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        failures.add(name, f"not UTF-8: {error}")
        return []
    gbk = subprocess.run(["iconv", "-f", "utf-8", "-t", "gbk"], input=raw,
                         capture_output=True, check=False)
    if gbk.returncode != 0:
        failures.add(name, "not encodable in GBK: "
                     + gbk.stderr.decode("utf-8", "replace").strip())
        for number, line in enumerate(text.splitlines(), 1):
            for char in line:
                try:
                    char.encode("gbk")
                except UnicodeEncodeError:
                    failures.add(f"{name}:{number}", f"{char!r} has no GBK code")
    lines = text.split("\n")[:-1]
    if not lines or lines[0] != "\t".join(header):
        failures.add(name, f"header must be {chr(9).join(header)!r}")
        return []
    rows = []
    for number, line in enumerate(lines[1:], 2):
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != len(header):
            failures.add(f"{name}:{number}", f"{len(fields)} fields, expected {len(header)}")
            continue
        for field in fields:
            if field != field.strip() or not field:
                failures.add(f"{name}:{number}", "empty field or blanks around a field")
        rows.append((number, fields))
    return rows


def sentences(text):
    return len(re.findall(r"[。！？]", text))


def check_keys(name, rows, expected, failures):
    keys = [fields[0] for _, fields in rows]
    if keys != list(expected):
        missing = [k for k in expected if k not in keys]
        extra = [k for k in keys if k not in expected]
        failures.add(name, f"keys differ from the expected list in order or content; "
                     f"{len(rows)} rows; missing {missing[:5]}, unexpected {extra[:5]}")


def check_distinct(name, rows, column, failures):
    seen = {}
    for number, fields in rows:
        text = fields[column]
        if text in seen:
            failures.add(f"{name}:{number}", f"same text as line {seen[text]}")
        seen[text] = number


def check_sentences(name, rows, column, low, high, failures):
    for number, fields in rows:
        count = sentences(fields[column])
        if not low <= count <= high or not fields[column].endswith(("。", "！", "？")):
            failures.add(f"{name}:{number}",
                         f"{count} sentences or no closing full stop; {low}-{high} wanted")


def check_sjrs(data, failures):
    name = "pillar/sjrs.tsv"
    rows = read_tsv(data / name, ["wh", "sj", "sjrs"], failures)
    expected = [(e, s) for e in ELEMENTS for s in SEASONS]
    keys = [(f[0], f[1]) for _, f in rows]
    if sorted(keys) != sorted(expected) or len(keys) != 20:
        failures.add(name, f"needs the 20 pairs of {ELEMENTS} and {SEASONS} once each")
    check_distinct(name, rows, 2, failures)
    # The report writes "生于春季，" before the text and "。" after it, so the
    # text carries no closing full stop of its own.
    for number, fields in rows:
        text = fields[2]
        if text.endswith(("。", "！", "？", "，", "；")) or not 2 <= sentences(text) + 1 <= 4:
            failures.add(f"{name}:{number}", "needs 2-4 sentences, the last without a full stop")
        if not any(state in fields[2] for state in "旺相休囚死"):
            failures.add(f"{name}:{number}", "does not name the seasonal state")
    return len(rows)


def check_qtbj(data, failures):
    name = "pillar/qtbj.tsv"
    rows = read_tsv(data / name, ["tg", "dz", "content"], failures)
    expected = [(s, b) for s in STEMS for b in BRANCHES]
    keys = [(f[0], f[1]) for _, f in rows]
    if sorted(keys) != sorted(expected) or len(keys) != 120:
        failures.add(name, "needs the 120 pairs of day stem and month branch once each")
    check_distinct(name, rows, 2, failures)
    check_sentences(name, rows, 2, 2, 4, failures)
    for number, fields in rows:
        if not any(stem in fields[2] for stem in STEMS):
            failures.add(f"{name}:{number}", "names no stem the chart needs")
    return len(rows)


def read_weights(data, file, key_name, keys, failures):
    name = f"dream/{file}"
    rows = read_tsv(data / name, [key_name, "weight"], failures)
    check_keys(name, rows, keys, failures)
    table = {}
    for number, (key, weight) in rows:
        if not WEIGHT.match(weight) or not 0.5 <= float(weight) <= 1.9:
            failures.add(f"{name}:{number}", f"weight {weight!r} is not a decimal from 0.5 to 1.9")
            continue
        table[key] = float(weight)
    return table


def bone_key(total):
    """The two-digit key the bone-weight lookup derives from a sum."""
    text = "%.15g" % total
    return text + "0" if len(text) == 1 else text[0] + text[2]


def check_bones(data, failures):
    jiazi = [STEMS[i % 10] + BRANCHES[i % 12] for i in range(60)]
    year = read_weights(data, "bone_year.tsv", "ganzhi", jiazi, failures)
    month = read_weights(data, "bone_month.tsv", "month",
                         [str(m) for m in range(1, 13)], failures)
    day = read_weights(data, "bone_day.tsv", "day", [str(d) for d in range(1, 31)], failures)
    hour = read_weights(data, "bone_hour.tsv", "branch", list(BRANCHES), failures)
    tables = [year, month, day, hour]
    if any(not table for table in tables):
        return set(), (0, 0)
    keys = set()
    for ws in itertools.product(*(sorted(set(t.values())) for t in tables)):
        total = 0.0
        for w in ws:
            total += w
        key = bone_key(total)
        if key != str(round(total * 10)):
            failures.add("dream/bone_*.tsv", f"sum {total!r} gives the key {key}")
        keys.add(key)
    low = sum(min(t.values()) for t in tables)
    high = sum(max(t.values()) for t in tables)
    if round(low, 6) != 2.1 or round(high, 6) != 7.1:
        failures.add("dream/bone_*.tsv", f"sums run from {low:g} to {high:g}, not 2.1 to 7.1")
    return keys, (low, high), sum(len(t) for t in tables)


def check_chenggu(data, reachable, failures):
    name = "dream/chenggu.tsv"
    rows = read_tsv(data / name, ["weight", "content", "content2"], failures)
    check_keys(name, rows, [str(k) for k in range(21, 72)], failures)
    present = {fields[0] for _, fields in rows}
    for key in sorted(reachable - present):
        failures.add(name, f"a reachable weight key {key} has no row")
    for number, fields in rows:
        if not VERSE.match(fields[1]):
            failures.add(f"{name}:{number}", "verse is not four lines of seven characters "
                         "written 七字，七字。七字，七字。")
    check_distinct(name, rows, 1, failures)
    check_distinct(name, rows, 2, failures)
    check_sentences(name, rows, 2, 2, 4, failures)
    return len(rows)


def check_shouji(data, failures):
    name = "dream/shouji.tsv"
    rows = read_tsv(data / name, ["num", "title", "jx", "content"], failures)
    check_keys(name, rows, [str(k) for k in range(80)], failures)
    numbers = read_tsv(data / "numerology/81.tsv", ["num", "yy", "jx", "as", "content"],
                       failures)
    fortune = {fields[0]: fields[2] for _, fields in numbers}
    for number, (num, title, jx, _) in rows:
        read_as = "80" if num == "0" else num
        if jx not in FORTUNE_WORDS or jx != fortune.get(read_as):
            failures.add(f"{name}:{number}",
                         f"jx {jx!r} differs from {fortune.get(read_as)!r} of number {read_as}")
        if not 4 <= len(title) <= 8 or re.search(r"[，。！？：]", title):
            failures.add(f"{name}:{number}", f"title {title!r} is not 4-8 characters")
    check_distinct(name, rows, 1, failures)
    check_distinct(name, rows, 3, failures)
    check_sentences(name, rows, 3, 2, 4, failures)
    return len(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "data")
    data = parser.parse_args().data
    passed = failed = 0
    bone_keys = set()

    def run(label, check):
        nonlocal passed, failed
        failures = Failures()
        try:
            summary = check(failures)
        except FileNotFoundError as error:
            failures.add(label, f"missing: {error.filename}")
            summary = ""
        if failures:
            failed += 1
            print(f"FAIL {label}")
            for line in failures:
                print(f"  {line}")
        else:
            passed += 1
            print(f"ok   {label}: {summary}")

    def bones(failures):
        nonlocal bone_keys
        result = check_bones(data, failures)
        if len(result) < 3:
            return ""
        bone_keys, (low, high), cells = result
        return (f"{cells} weights; sums {low:.1f} to {high:.1f}; "
                f"{len(bone_keys)} reachable keys")

    run("pillar/sjrs.tsv", lambda f: f"{check_sjrs(data, f)} rows")
    run("pillar/qtbj.tsv", lambda f: f"{check_qtbj(data, f)} rows")
    run("dream/bone_*.tsv", bones)
    run("dream/chenggu.tsv", lambda f: f"{check_chenggu(data, bone_keys, f)} rows")
    run("dream/shouji.tsv", lambda f: f"{check_shouji(data, f)} rows")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
