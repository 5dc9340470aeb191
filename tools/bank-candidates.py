#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the questions of a bank that a reader should look at first: those whose right answer
stands out from the two wrong ones by its length, its number of words, its form or its
grammar (number, case, article, part of speech), whose question shares a word root or a
sound-alike name with the right answer, whose numeral disagrees in gender with the noun it
counts, or whose superlative points at the right number. With --spell it adds the words that
neither hunspell's Romanian dictionary nor tools/bank-words.txt knows. It finds candidates;
people decide.

    tools/bank-candidates.py [--spell] data/u.zol data/m.zol data/g.zol   # FILE:LINE: block N: why
"""
import difflib
import pathlib
import re
import subprocess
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


# Prepositions that come before the noun an answer names; its form is read after them.
PREPOSITIONS = {"de", "din", "dintr", "dintre", "în", "într", "pe", "cu", "la", "spre", "prin",
                "pentru", "după", "lângă", "sub", "peste", "ca", "între", "fără", "până", "drept",
                "despre", "către", "afară", "aproape", "vreo", "cam", "numai",
                "tot", "toată", "toţi", "toate"}
INDEFINITE = {"un": "singular", "o": "singular", "unui": "singular", "unei": "singular",
              "nişte": "plural", "unor": "plural"}
GENITIVE = {"lui", "unui", "unei", "unor", "al", "a", "ai", "ale"}
# Words whose endings look like an article or a number they do not carry.
NOT_DEFINITE = {"copii", "fii", "vii", "stele", "iesle", "cămile", "zile", "bile", "cele", "unele",
                "ale", "stea", "prea", "ca", "la", "cea", "sa", "ta", "mea"}
# A verb phrase: a clitic before an auxiliary (s-a, l-au), a perfect (a fost, au postit),
# a negation, a subjunctive or a reflexive.
VERBAL = re.compile(r"^(?:nu |n-)?(?:(?:s|l|i|le|ne|v|m|şi|ţi|o|mi|n)-(?:a|au|am|ai|aţi|ar)\b"
                    r"|(?:nu|să|se|îşi|îi|îl)[ -]|(?:era|erau|este|sunt|e) |(?:a|au) \w+[tsţ]\b)")


def romanian(text):
    """Lower case with the cedilla and comma-below letters as one, keeping ă, â, î."""
    return text.lower().replace("ș", "ş").replace("ț", "ţ")


def ending(word):
    """(article, number) that a common noun's ending shows, None where it does not tell."""
    if word in NOT_DEFINITE:
        return None, None
    if len(word) >= 6 and word.endswith("ului"):
        return "definite", "singular"
    if len(word) >= 6 and word.endswith("lor"):
        return "definite", "plural"
    if len(word) >= 4 and word.endswith(("ul", "ua")):
        return "definite", "singular"
    if len(word) >= 5 and word.endswith("ii"):
        return None, "plural"  # corbii has the article, săbii has none
    if len(word) >= 5 and word.endswith("ei"):
        return None, None  # doamnei is a dative singular, porumbei a plural
    if len(word) >= 5 and word.endswith(("ele", "ile")):
        return "definite", None  # câinele and caprele alike
    if len(word) >= 3 and word.endswith("a"):
        return "definite", "singular"
    if word.endswith("ă") or word[-1] not in "aeiouâî":
        return "none", "singular"
    if word.endswith("i"):
        return "none", "plural"
    if word.endswith("u"):
        return "none", "singular"
    if word.endswith("e") and not word.endswith("le"):
        return "none", None
    return None, None


def grammatical_form(answer):
    """The part of speech, article, number and case that an answer's first words show;
    None for each one they do not show."""
    text = romanian(answer.strip(" „”\"'"))
    form = {"part of speech": None, "article": None, "number": None, "case": None}
    if VERBAL.match(text):
        form["part of speech"] = "a verb phrase"
        return form
    original = re.findall(r"[^\W\d_]+|\d+", answer.strip(" „”\"'"))
    tokens = [romanian(t) for t in original]
    k = 0
    while k < len(tokens) and tokens[k] in PREPOSITIONS:
        k += 1
    if k == len(tokens):
        return form
    first = tokens[k]
    if first in ("să", "se", "ne", "nu", "îşi", "îi", "îl"):
        return form  # a verb after all (fără să ne grăbim)
    if k > 0 or first in INDEFINITE or first.isdigit():
        form["part of speech"] = "a noun phrase"  # not a capital: „Domnul este cu noi” is a clause
    if first in GENITIVE and k + 1 < len(tokens):
        form["case"] = "genitive or dative"
    if first in INDEFINITE and k + 1 < len(tokens):
        form["article"], form["number"] = "indefinite", INDEFINITE[first]
        return form
    if original[k][0].isupper():
        if first.endswith("ului"):
            form["case"] = "genitive or dative"
        return form
    if first in GENITIVE:
        return form
    article, number = ending(first)
    form["article"], form["number"] = article, number
    if article is not None and form["case"] is None:
        oblique = len(first) >= 6 and first.endswith(("ului", "lor"))
        form["case"] = "genitive or dative" if oblique else "nominative or accusative"
    return form


ARTICLE_TEXT = {"definite": "has the definite article", "indefinite": "has the indefinite article",
                "none": "has no article"}


def form_problems(right, wrong):
    """The grammatical forms in which the right answer differs from two wrong answers that
    share them."""
    forms = [grammatical_form(a) for a in [right] + wrong]
    if any(number_value(a) is not None for a in [right] + wrong):
        # „o sută” and „un an” among numbers are numerals, not an article and a singular.
        for f in forms:
            f["article"] = f["number"] = None
    problems = []
    for feature in forms[0]:
        values = [f[feature] for f in forms]
        if None in values or values[1] != values[2] or values[0] == values[1]:
            continue
        if feature == "article":
            problems.append(f"right answer {ARTICLE_TEXT[values[0]]}, the others "
                            + ARTICLE_TEXT[values[1]].replace("has ", ""))
        elif feature == "part of speech":
            problems.append(f"right answer is {values[0]}, the others {values[1]}")
        else:
            problems.append(f"right answer is {values[0]}, the others {values[1]} ({feature})")
    return problems


# The numerals that agree with their noun, and the gender of the nouns the banks count.
# Neuter nouns take the feminine form in the plural (două neamuri), so they are listed as such.
NUMERAL_FORMS = {"doi": ("masculine", "două"), "două": ("feminine", "doi"),
                 "doisprezece": ("masculine", "douăsprezece"),
                 "douăsprezece": ("feminine", "doisprezece"),
                 "unu": ("masculine", "una"), "una": ("feminine", "unu")}
GENDER_TEXT = {"masculine": "masculine", "feminine": "feminine or neuter"}
MULTIPLIERS = {"sute", "mii", "milioane", "miliarde"}
NOUN_GENDER = dict.fromkeys(
    "ani fii ucenici bărbaţi oameni sicli coţi talanţi arginţi lei boi peşti heruvimi proroci "
    "prieteni bătrâni porci bănuţi îngeri fraţi martori viţei urşi copii dinari".split(),
    "masculine")
NOUN_GENDER.update(dict.fromkeys(
    "zile nopţi ori luni săptămâni pietre porunci cetăţi seminţii pâini oi candele aripi feţe "
    "trâmbiţe fiice perechi cete femei soţii biserici stele porţi sute mii neamuri lucruri "
    "suflete vase coşuri altare degete ceasuri".split(), "feminine"))


def asked_gender(question):
    """The gender that „câţi”/„câte” of the question ask for (neuter counts as feminine)."""
    found = re.search(r"\bcâ(ţi|te)\b(?:\s+(\w+))?", romanian(question))
    if not found:
        return None, None
    gender = "masculine" if found.group(1) == "ţi" else "feminine"
    return gender, found.group(2)


def numeral_problems(question, answers, letters="ABC"):
    """Numerals in the answers whose gender disagrees with the noun they count."""
    gender, noun = asked_gender(question)
    problems = []
    for letter, answer in zip(letters, answers):
        tokens = re.findall(r"[^\W\d_]+|\d+", romanian(answer))
        for k, token in enumerate(tokens):
            if token not in NUMERAL_FORMS:
                continue
            has, wants = NUMERAL_FORMS[token]
            following = [t for t in tokens[k + 1:k + 3] if t not in ("de", "şi")]
            counted = following[0] if following else None
            if counted in MULTIPLIERS or counted in NOUN_GENDER:
                needed, noun_text = NOUN_GENDER.get(counted, "feminine"), counted
            elif gender is not None and (counted is None or counted == noun):
                needed, noun_text = gender, noun or "câţi/câte"
            else:
                continue
            if needed != has:
                problems.append(f"answer {letter}: „{token}” with the {GENDER_TEXT[needed]} "
                                f"„{noun_text}” (wants „{wants}”)")
    return problems


UNITS = {"unu": 1, "una": 1, "doi": 2, "două": 2, "trei": 3, "patru": 4, "cinci": 5, "şase": 6,
         "şapte": 7, "opt": 8, "nouă": 9, "zece": 10, "unsprezece": 11, "doisprezece": 12,
         "douăsprezece": 12, "treisprezece": 13, "paisprezece": 14, "cincisprezece": 15,
         "şaisprezece": 16, "şaptesprezece": 17, "optsprezece": 18, "nouăsprezece": 19,
         "douăzeci": 20, "treizeci": 30, "patruzeci": 40, "cincizeci": 50, "şaizeci": 60,
         "şaptezeci": 70, "optzeci": 80, "nouăzeci": 90}
SCALES = {"sută": 100, "sute": 100, "mie": 1000, "mii": 1000, "milion": 10**6, "milioane": 10**6}


def number_value(answer):
    """The number an answer begins with („la peste cinci sute”, „144 000”, „de trei ori”),
    or None."""
    tokens = re.findall(r"[^\W\d_]+|\d+", romanian(answer))
    k = 0
    while k < len(tokens) and tokens[k] in PREPOSITIONS:
        k += 1
    total, current, seen = 0, 0, False
    while k < len(tokens):
        token = tokens[k]
        after = tokens[k + 1] if k + 1 < len(tokens) else None
        if token.isdigit():
            current = current * 1000 + int(token) if seen and current else int(token)
        elif token in UNITS:
            current += UNITS[token]
        elif token in ("un", "o") and after in SCALES:
            current += 1
        elif token in SCALES and (seen or token in ("sută", "mie")):
            if SCALES[token] == 100:
                current = max(current, 1) * 100
            else:
                total += max(current, 1) * SCALES[token]
                current = 0
        elif token == "şi" and seen or token == "de" and after in SCALES and seen:
            k += 1
            continue
        else:
            break
        seen = True
        k += 1
    return total + current if seen else None


# Superlatives that point the player at the largest or the smallest of three numbers.
LARGEST = re.compile(r"\bce(?:l|a|i|le) mai (?:mare|mari|mult|multă|mulţi|multe|lung|lungă|lungi|"
                     r"bătrân|bătrână|bătrâni|înalt|înaltă|înalţi|numeros|numeroşi|numeroase)\b")
SMALLEST = re.compile(r"\bce(?:l|a|i|le) mai (?:mic|mică|mici|scurt|scurtă|scurţi|scurte|puţin|"
                      r"puţină|puţini|puţine)\b")


def extreme_problem(question, right, wrong):
    """The right answer is the largest (or smallest) of three numbers and the question asks
    for the most (or the least)."""
    values = [number_value(a) for a in [right] + wrong]
    if None in values:
        return None
    text = romanian(question)
    for pattern, pick, word in ((LARGEST, max, "largest"), (SMALLEST, min, "smallest")):
        found = pattern.search(text)
        if found and values[0] == pick(values) and values.count(values[0]) == 1:
            return f"right answer is the {word} number and the question says „{found.group(0)}”"
    return None


# How alike two names must sound, and by how much the right answer's likeness must pass both
# wrong ones', before a question counts as giving its answer away.
SOUND = 0.66
SOUND_MARGIN = 0.25
# Capitalized words of a question that are no one's name.
NOT_NAMES = {"cine", "mine", "eu", "el", "ea", "lui", "sa", "sau", "sai", "fiul", "fiului",
             "domnul", "domnului", "domn", "dumnezeu", "dumnezeul", "dumnezeului", "duhul",
             "duhului", "tatal", "tatalui", "numele", "legea", "legii", "templul", "templului"}


def names(text, skip_first=False):
    found = re.findall(r"[^\W\d_]+", text)
    return [fold(w) for k, w in enumerate(found)
            if w[0].isupper() and len(w) >= 3 and not (skip_first and k == 0)
            and fold(w) not in NOT_NAMES]


def sound_alikes(question, right, wrong):
    """Names of the question that sound like a name of the right answer and like no name of
    the wrong ones (Osea / Iosua)."""
    def likeness(a, b):
        return difflib.SequenceMatcher(None, a, b).ratio()
    found = []
    for q in names(question, skip_first=True):
        for a in names(right):
            if len(q) >= ROOT and len(a) >= ROOT and q[:ROOT] == a[:ROOT]:
                continue  # a shared root, reported already
            score = likeness(q, a)
            rivals = [max((likeness(q, w) for w in names(x)), default=0) for x in wrong]
            if score >= SOUND and all(score - r >= SOUND_MARGIN for r in rivals):
                found.append(f"„{q}” / „{a}”")
    return found


def bank_lines(path):
    with open(path, encoding="cp1250", newline="") as bank:
        return [line.rstrip("\r\n") for line in bank.read().split("\n")]


def candidates(path, lines):
    """(line number, text) of each reason a block of the bank should be read first."""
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
        reasons = shape_problems(right, wrong) + form_problems(right, wrong)
        reasons += numeral_problems(question, answers)
        extreme = extreme_problem(question, right, wrong)
        if extreme:
            reasons.append(extreme)
        roots = shared_roots(question, right, wrong)
        if roots:
            reasons.append("question shares a root with the right answer: " + ", ".join(roots))
        alike = sound_alikes(question, right, wrong)
        if alike:
            reasons.append("a name of the question sounds like the right answer: "
                           + ", ".join(alike))
        for reason in reasons:
            yield first + 1, f"{path}:{first + 1}: block {block}: {reason}"


# The lines of a block that the game shows: the question, the answers and the reference.
SHOWN = (0, 1, 2, 4, 6, 8, 9)
# The game shows the cedilla letters of Windows-1250 with the comma below, as the dictionary
# spells them.
COMMA_BELOW = str.maketrans("şţŞŢ", "șțȘȚ")
WORDS = pathlib.Path(__file__).with_name("bank-words.txt")


def accepted_words():
    with open(WORDS, encoding="utf-8") as words:
        return {w.strip() for w in words if w.strip() and not w.startswith("#")}


def unknown_words(texts):
    """The words of the texts that hunspell's Romanian dictionary does not know."""
    run = subprocess.run(["hunspell", "-d", "ro_RO", "-l"], input="\n".join(texts),
                         capture_output=True, text=True, check=True)
    return set(run.stdout.split())


def spelling(path, lines):
    """(line number, text) of each word on a shown line that neither the dictionary nor the
    list of names knows."""
    shown = [(k, lines[k].translate(COMMA_BELOW)) for k in range(1, len(lines))
             if (k - 1) // 11 < (len(lines) - 1) // 11 and (k - 1) % 11 in SHOWN]
    unknown = unknown_words([text for _, text in shown]) - accepted_words()
    for k, text in shown:
        for word in re.findall(r"[^\W\d_]+", text):
            if word in unknown:
                yield k + 1, f"{path}:{k + 1}: block {(k - 1) // 11}: unknown word „{word}”"


def main(args):
    spell = "--spell" in args
    paths = [a for a in args if a != "--spell"]
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for path in paths:
        lines = bank_lines(path)
        found = list(candidates(path, lines))
        if spell:
            found = sorted(found + list(spelling(path, lines)), key=lambda f: f[0])
        for _, line in found:
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
