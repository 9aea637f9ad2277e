#!/usr/bin/env python3
"""Runs every argument slot of every zorvan-cli command with a set of bad values
and reports what went wrong: crashes, runs over the time limit, runs that ran
out of memory under the address-space limit, messages in English or with
broken characters, runs that exit 0 with nothing on the standard output and
refusals (exit code 2) that still wrote to it.

    tools/cli_sweep.py build/bin/zorvan-cli [--jobs 2] [--verbose]

Each run gets a 10 s time limit and a 1 GiB address-space limit. The exit
code is 1 when any run failed one of the checks.
"""

import argparse
import concurrent.futures
import re
import resource
import subprocess
import sys
import time

TIME_LIMIT = 10
MEMORY_LIMIT = 1 << 30

# A valid command line of each command; every "{}" slot is replaced in turn by
# each bad value, the others keep the good value given in the list.
BASE = [
    ["combos", "--surname", "王", "--form", "双字名", "--sex", "男", "--fixed", "梓",
     "--position", "2", "--floor", "80"],
    ["name", "--surname", "王", "--form", "双字名", "--sex", "男", "--fixed", "梓",
     "--position", "2", "--floor", "80", "--elements", "木", "--threshold", "95"],
    ["name", "--surname", "王", "--combo", "电脑全自动"],
    ["grids", "王", "明"],
    ["strokes", "王明"],
    ["analyze", "--surname", "王", "--given", "明", "--date", "2000-01-01", "--hour", "12",
     "--minute", "0", "--sex", "男", "--today", "2020-01-01"],
    ["bazi", "--surname", "李", "--date", "1984-02-04", "--hour", "午 12", "--minute", "0",
     "--sex", "女", "--today", "2020-01-01"],
    ["pillars", "1984-02-04", "12", "--sex", "女"],
    ["personality", "3", "22"],
    ["article", "XM009"],
    ["wuxing", "金木水"],
    ["lunar", "2023-03-22"],
    ["lunar", "--range", "2023-01-20", "2023-01-31"],
    ["solar", "2023", "2", "1"],
    ["calendar", "2023", "02"],
    ["almanac", "2027-05-07"],
    ["almanac", "--find", "嫁娶", "--from", "2027-05-01", "--to", "2027-06-30"],
    ["phone", "13912345678"],
    ["qq", "10000"],
    ["number", "2046"],
    ["nickname", "小王"],
    ["omen", "4"],
    ["dream", "--entries", "人物"],
    ["dream", "--exact", "蛇"],
    ["dream", "--like", "蛇"],
    ["sql", "Zorvan.dll", "select top 5 zi,bh from word order by px"],
]

# The values tried in every slot. Bytes stand for what a terminal can pass
# that is no UTF-8 (half a GBK character).
BAD = [
    "", " ", "\t", "-1", "0", "24", "60", "99", "99999999999", "-99999999999", "1e5", "3.5",
    "x" * 100000, "王" * 2000, "%", "_", "'", '"', "%_", b"\xcd", b"\xcd\xf5\xcd", "😀",
    "한글", "abc", "2010-02-30", "1899-12-31", "2101-01-01", "0000-00-00", "--", "-",
    "王王王王王", "１２", "午 99",
]

# Names a message may quote: commands, options, placeholders, file names.
NAME = re.compile(r"--[a-z-]+|zorvan-cli|[A-Za-z]+\.dll|\b(?:" +
                  "|".join(sorted({line[0] for line in BASE} | {"help", "check", "chart"})) +
                  r")\b")


def slots():
    """Every command line with one slot replaced: (label, argv)."""
    for base in BASE:
        # Positional arguments and option values are the slots.
        for at in range(1, len(base)):
            if base[at].startswith("--") and base[at] != "--range":
                continue
            if base[at] == "--range":
                continue
            label = f"{base[0]} {base[at - 1] if base[at - 1].startswith('--') else '#' + str(at)}"
            for value in BAD:
                yield label, base[:at] + [value] + base[at + 1:]
    # The command name and the program's own options, and arguments where there
    # should be none.
    for value in BAD:
        yield "command", [value]
        yield "program option", ["--" + value if isinstance(value, str) else value, "chart"]
        yield "chart #1", ["chart", value]
        yield "check #1", ["check", value]


def limit():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def encode(arg):
    return arg if isinstance(arg, bytes) else arg.encode()


def english(text, argv):
    # The usage line, quoted values (cut short when long) and names are no prose.
    rest = re.sub(r"“[^”]*”", "", text.split("用法：")[0])
    rest = NAME.sub("", rest)
    for arg in sorted(argv, key=len, reverse=True):
        if isinstance(arg, str) and len(arg) > 1:
            rest = rest.replace(arg, "")
    return re.search(r"[a-z]{3,}", rest) is not None


def run(cli, item):
    label, argv = item
    started = time.monotonic()
    try:
        done = subprocess.run([cli] + [encode(a) for a in argv], capture_output=True,
                              timeout=TIME_LIMIT, preexec_fn=limit)
    except subprocess.TimeoutExpired:
        return label, argv, ["hang"], time.monotonic() - started, None
    seconds = time.monotonic() - started
    faults = []
    if done.returncode < 0 or done.returncode > 2:
        faults.append(f"crash({done.returncode})")
    try:
        out = done.stdout.decode()
        err = done.stderr.decode()
        if "\ufffd" in out + err:
            faults.append("garbled")
    except UnicodeDecodeError:
        faults.append("garbled")
        out, err = "?", ""
    if "内存不足" in err:
        faults.append("memory")
    if done.returncode == 0 and not out.strip():
        faults.append("exit-0-empty")
    if done.returncode == 2 and out.strip():
        faults.append("output-on-refusal")
    if done.returncode != 0 and not err.strip():
        faults.append("silent-failure")
    if english(err, argv):
        faults.append("english")
    return label, argv, faults, seconds, done.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()

    items = list(slots())
    labels = {label for label, _ in items}
    counts = {}
    codes = {}
    slowest = (0.0, None)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for label, argv, faults, seconds, code in pool.map(lambda i: run(options.cli, i), items):
            codes[code] = codes.get(code, 0) + 1
            if seconds > slowest[0]:
                slowest = (seconds, argv)
            for fault in faults:
                counts[fault] = counts.get(fault, 0) + 1
                if options.verbose or counts[fault] <= 5:
                    shown = [a if len(a) < 40 else f"<{len(a)} chars>" for a in argv]
                    print(f"{fault}: {label}: {shown}", file=sys.stderr)
    print(f"runs: {len(items)} in {len(labels)} argument slots x {len(BAD)} values")
    print("exit codes: " + ", ".join(f"{c}: {n}" for c, n in sorted(codes.items(), key=str)))
    for fault in ("crash", "hang", "memory", "english", "garbled", "exit-0-empty",
                  "output-on-refusal", "silent-failure"):
        total = sum(n for f, n in counts.items() if f.startswith(fault))
        print(f"{fault}: {total}")
    print(f"slowest run: {slowest[0]:.2f} s")
    return 1 if counts else 0


if __name__ == "__main__":
    sys.exit(main())
