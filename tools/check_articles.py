#!/usr/bin/env python3
"""Checks the knowledge articles under data/articles.

Each article is <Cid>.txt in UTF-8 with LF line ends: the title on line 1,
an empty line 2, then the text in paragraphs separated by one empty line.
Every character must be encodable in GBK, because the program reads the
articles as GBK. Prints one line per article and exits non-zero on a fault.
"""

import sys
from pathlib import Path

ARTICLES = {
    "a1": "姓名原理",
    "XM001": "姓名学知识与取名（附起名常用汉字繁体字）",
    "XM002": "姓名与性格",
    "XM003": "五行与数字",
    "XM004": "姓名字划计算方法",
    "XM005": "生肖与取名",
    "XM006": "数理暗示因素",
    "XM007": "五格剖象法",
    "XM008": "81数理运势诱导",
    "XM009": "天人地格三才配置",
    "XM010": "姓名与命运",
    "XM011": "取名规则",
    "XM012": "吉祥名字重要性",
    "XM013": "父母给孩子取名的常见误区",
    "XM014": "取笔名规则",
    "XM015": "取艺名规则",
    "XM016": "五格数理",
    "XM017": "三才参数",
}
MIN_HANZI = 800


def is_hanzi(ch):
    return "\u4e00" <= ch <= "\u9fff" or "\u3400" <= ch <= "\u4dbf"


def check(path, title):
    """Returns (number of Chinese characters in the text, list of faults)."""
    faults = []
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        return 0, [f"not UTF-8: {err}"]
    if "\r" in text:
        faults.append("carriage return (line ends must be LF)")
    if "\t" in text:
        faults.append("tab character")
    if text.startswith("\ufeff"):
        faults.append("byte order mark")
    for number, line in enumerate(text.split("\n"), 1):
        for ch in line:
            try:
                ch.encode("gbk")
            except UnicodeEncodeError:
                faults.append(f"line {number}: {ch!r} (U+{ord(ch):04X}) has no GBK code")
        if line != line.strip():
            faults.append(f"line {number}: leading or trailing blanks")
    body = text[:-1] if text.endswith("\n") else text
    lines = body.split("\n")
    if lines[0] != title:
        faults.append(f"title is {lines[0]!r}, expected {title!r}")
    if len(lines) < 3 or lines[1] != "":
        faults.append("line 2 must be empty and the text must follow")
        return 0, faults
    content = lines[2:]
    if content[0] == "" or content[-1] == "":
        faults.append("leading or trailing blank line in the text")
    for number in range(3, len(lines)):
        if lines[number - 1] == "" and lines[number] == "":
            faults.append(f"line {number + 1}: more than one empty line")
    count = sum(1 for ch in "\n".join(content) if is_hanzi(ch))
    if count < MIN_HANZI:
        faults.append(f"only {count} Chinese characters (at least {MIN_HANZI})")
    return count, faults


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "articles"
    failed = False
    present = {p.stem for p in folder.glob("*.txt")}
    for stray in sorted(present - ARTICLES.keys()):
        print(f"{stray}.txt: not one of the articles")
        failed = True
    for cid, title in ARTICLES.items():
        path = folder / f"{cid}.txt"
        if not path.is_file():
            print(f"{cid}.txt: missing")
            failed = True
            continue
        count, faults = check(path, title)
        print(f"{cid}.txt: {title}, {count} Chinese characters" + ("" if faults else ", ok"))
        for fault in faults:
            print(f"  {fault}")
        failed = failed or bool(faults)
    print("all articles pass" if not failed else "some articles fail")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
