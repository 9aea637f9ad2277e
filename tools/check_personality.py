#!/usr/bin/env python3
"""Checks data/bazi/personality.tsv, the birthday personality texts.

The file is UTF-8 with LF line ends: a header line "key<TAB>text", then one row
per filled key in ascending order. Keys 1-31 are day-of-month sketches written
with ASCII commas and full stops; the birthday keys (month * 100 + day) use
full-width punctuation. Every text is one paragraph of 32 to 122 characters,
distinct from every other, and encodable in GBK, because the program keeps its
texts as GBK bytes. Three rows are fixed and must stand byte for byte.
Our own texts also keep clear of a few words (sex, illness, fate), neighbouring
dates must not open, be built or close alike, and a date's text must not repeat
a phrase of the day-of-month text printed right before it.

Usage: tools/check_personality.py [path]   (exit status 0 when all is well)
"""

import re
import sys
import unicodedata
from pathlib import Path

DEFAULT_PATH = Path(__file__).resolve().parent.parent / "data" / "bazi" / "personality.tsv"

# Days per month that carry a birthday text; January 31 has none.
BIRTHDAY_DAYS = [30, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

FIXED_ROWS = {
    1: "是一个有野心并具有大丈夫性格的人,不喜欢受人指使,非常顽固,坚定依照自己的意愿行事."
    " 具有领导能力,容易获得成功,很容易得到别人的信任.",
    101: "脑筋清楚、果断、亲爱、具迷人的人格，有时有点暴躁和顽固，体质纤弱，不可身心过劳，"
    "经验会带来新的启迪，一生颇多波折，容易受骗， 应该努力学习人生较深的一面。",
    1231: "具进步、果断和慷慨大方的天性。成功靠自己努力。巧于细节，做这方 面的事业或职业会非常成功。"
    "必须要有爱和了解的滋润，否则会形成自私和现实的个性。",
}

MIN_CHARS, MAX_CHARS = 32, 122
DAY_PUNCTUATION = {",", "."}
BIRTHDAY_PUNCTUATION = {"，", "、", "。"}

# Words our own texts avoid: gendered wording, illness, and forecasts of fate.
# The fixed rows are exempt; they stand as they are.
AVOIDED_WORDS = [
    "他", "她", "男", "女", "丈夫", "妻", "夫人", "儿子",
    "病", "疾", "体质", "体弱", "纤弱", "癌", "抑郁", "失眠",
    "注定", "命中", "劫", "克夫", "克妻", "短命", "厄运", "灾",
]


def ExpectedKeys():
    keys = list(range(1, 32))
    for month, days in enumerate(BIRTHDAY_DAYS, start=1):
        keys += [month * 100 + day for day in range(1, days + 1)]
    return keys


def Punctuation(text):
    return {c for c in text if unicodedata.category(c).startswith("P")}


def Sentences(text):
    return [s.strip() for s in re.split(r"[。.]", text) if s.strip()]


def SentenceShape(text):
    """The number of clauses in each sentence, e.g. (3, 2, 3)."""
    return tuple(len(re.split(r"[，,、]", sentence)) for sentence in Sentences(text))


def LastSentence(text):
    sentences = Sentences(text)
    return sentences[-1] if sentences else ""


def Runs(text, size=4):
    """Every run of `size` characters that holds no punctuation or blank."""
    runs = (text[i:i + size] for i in range(len(text) - size + 1))
    return {run for run in runs if not re.search(r"[，、。,. ]", run)}


def CheckText(key, text):
    problems = []
    length = len(text)
    if not MIN_CHARS <= length <= MAX_CHARS:
        problems.append(f"{length} characters, not {MIN_CHARS}-{MAX_CHARS}")
    if any(c in text for c in "\t\r\n"):
        problems.append("holds a tab or a line break")
    allowed = DAY_PUNCTUATION if key <= 31 else BIRTHDAY_PUNCTUATION
    stray = Punctuation(text) - allowed
    if stray:
        problems.append("punctuation not of its kind: " + " ".join(sorted(stray)))
    if not Punctuation(text) & allowed:
        problems.append("no punctuation of its kind")
    try:
        text.encode("gbk")
    except UnicodeEncodeError as error:
        problems.append(f"not in GBK: {text[error.start:error.end]!r}")
    if key in FIXED_ROWS:
        if text != FIXED_ROWS[key]:
            problems.append("differs from the fixed text")
    else:
        found = [word for word in AVOIDED_WORDS if word in text]
        if found:
            problems.append("avoided words: " + " ".join(found))
    return problems


def Check(path):
    problems = []
    raw = path.read_bytes()
    if b"\r" in raw:
        problems.append("file: CR line ends")
    if not raw.endswith(b"\n"):
        problems.append("file: last line has no line end")
    lines = raw.decode("utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0] != "key\ttext":
        problems.append("file: header is not 'key<TAB>text'")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        key, tab, text = line.partition("\t")
        if not tab or not key.isdigit():
            problems.append(f"line {number}: not 'key<TAB>text'")
            continue
        rows.append((int(key), text))
        problems += [f"key {key}: {p}" for p in CheckText(int(key), text)]

    keys = [key for key, _ in rows]
    expected = ExpectedKeys()
    if keys != expected:
        missing = sorted(set(expected) - set(keys))
        extra = sorted(set(keys) - set(expected))
        problems.append(f"keys: {len(keys)} rows, want {len(expected)} in ascending order"
                        f"; missing {missing[:20]}; unexpected {extra[:20]}")

    seen = {}
    for key, text in rows:
        if text in seen:
            problems.append(f"key {key}: same text as key {seen[text]}")
        seen.setdefault(text, key)

    # Neighbouring dates should read differently: not the same opening, not the
    # same run of clauses, and the closing sentence not begun with the same words.
    for (key_a, text_a), (key_b, text_b) in zip(rows, rows[1:]):
        if text_a[:2] == text_b[:2]:
            problems.append(f"keys {key_a} and {key_b}: both open with {text_a[:2]!r}")
        if SentenceShape(text_a) == SentenceShape(text_b):
            problems.append(f"keys {key_a} and {key_b}: same sentence shape {SentenceShape(text_a)}")
        if LastSentence(text_a)[:2] == LastSentence(text_b)[:2]:
            problems.append(f"keys {key_a} and {key_b}: last sentences both open with "
                            f"{LastSentence(text_a)[:2]!r}")

    # A date's text is printed right after its day-of-month text.
    texts = dict(rows)
    for key, text in rows:
        day_text = texts.get(key % 100) if key > 31 else None
        if day_text is not None and key not in FIXED_ROWS:
            shared = sorted(Runs(day_text) & Runs(text))
            if shared:
                problems.append(f"key {key}: repeats {' '.join(shared)} of its day text")

    lengths = [len(text) for _, text in rows]
    summary = (f"{len(rows)} rows ({sum(k <= 31 for k in keys)} day-of-month, "
               f"{sum(k > 31 for k in keys)} birthday)")
    if lengths:
        summary += f", {min(lengths)}-{max(lengths)} characters, mean {sum(lengths) / len(lengths):.1f}"
    return summary, problems


def main():
    path = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_PATH
    summary, problems = Check(path)
    print(f"{path.name}: {summary}")
    for problem in problems:
        print("  " + problem)
    print("OK" if not problems else f"{len(problems)} problem(s)")
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main())
