#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the questions of a bank that a reader should look at first: those whose right answer
stands out from the two wrong ones by its length, its number of words or its form, and those
whose question shares a word root with the right answer. It finds candidates; people decide.

    tools/bank-candidates.py data/u.zol data/m.zol data/g.zol     # FILE:LINE: block N: why
"""
import re
import sys
import unicodedata

# The word forms a root must reach before two words count as sharing it.
ROOT = 5


def fold(text):
    """Lower case without diacritics, so that „învăţa” and „invata” compare equal."""
    text = unicodedata.normalize("NFD", text.lower())
    return "".join(c for c in text if not unicodedata.combining(c))


def words(text):
    return re.findall(r"[^\W\d_]+|\d+", fold(text))


def shape_problems(right, wrong):
    """Why the right answer differs in shape from two wrong answers that are alike."""
    problems = []
    lengths = [len(w) for w in wrong]
    if len(right) >= 1.6 * max(lengths) and len(right) - max(lengths) >= 6:
        problems.append(f"right answer much longer ({len(right)} characters against {max(lengths)})")
    elif 1.6 * len(right) <= min(lengths) and min(lengths) - len(right) >= 6:
        problems.append(f"right answer much shorter ({len(right)} characters against {min(lengths)})")
    counts = [len(words(w)) for w in wrong]
    right_count = len(words(right))
    if counts[0] == counts[1] and right_count != counts[0] and abs(right_count - counts[0]) >= 2:
        problems.append(f"only answer of {right_count} words (the others have {counts[0]})")
    firsts = [words(w)[:1] for w in wrong]
    if firsts[0] and firsts[0] == firsts[1] and words(right)[:1] != firsts[0]:
        problems.append(f"wrong answers both begin with „{firsts[0][0]}”, the right one does not")
    digits = [bool(re.search(r"\d", w)) for w in wrong]
    if digits[0] == digits[1] and bool(re.search(r"\d", right)) != digits[0]:
        problems.append("only answer " + ("with" if not digits[0] else "without") + " digits")
    return problems


def shared_roots(question, right, wrong):
    """Words of the question that share a root with the right answer and with no wrong one."""
    wrong_words = [x for w in wrong for x in words(w)]
    found = []
    for q in words(question):
        for a in words(right):
            if len(q) < ROOT or len(a) < ROOT or q[:ROOT] != a[:ROOT]:
                continue
            if any(x[:ROOT] == a[:ROOT] for x in wrong_words):
                continue
            found.append(f"„{q}” / „{a}”")
    return found


def candidates(path):
    with open(path, encoding="cp1250", newline="") as bank:
        lines = [line.rstrip("\r\n") for line in bank.read().split("\n")]
    for block in range((len(lines) - 1) // 11):
        first = 1 + 11 * block
        part = lines[first:first + 11]
        question = " ".join(part[0:3])
        flags = [part[3].strip(), part[5].strip(), part[7].strip()]
        answers = [part[4], part[6], part[8]]
        if flags.count("1") != 1:
            continue  # tivelmar-bank check reports those
        right = answers[flags.index("1")]
        wrong = [a for a, f in zip(answers, flags) if f != "1"]
        reasons = shape_problems(right, wrong)
        roots = shared_roots(question, right, wrong)
        if roots:
            reasons.append("question shares a root with the right answer: " + ", ".join(roots))
        for reason in reasons:
            yield f"{path}:{first + 1}: block {block}: {reason}"


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for path in paths:
        for line in candidates(path):
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
