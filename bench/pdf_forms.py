"""The two orders that Hebrew text taken out of a PDF comes in, made from lines in logical order:
the letters of each word reversed with the words in logical order, and the words of each line in
reverse order with each written right.

A word is what stands between blanks; one that holds a Hebrew letter has its pieces reversed, a
piece being a run of ASCII letters and digits (with the . , : / inside a number) or one character
with its points. Reversing the words keeps runs of words without a Hebrew letter in their order.

    python3 bench/pdf_forms.py letters|words < logical.utf8 > form.utf8
"""
import re
import sys

HEBREW = re.compile("[\u05d0-\u05ea]")
PIECE = re.compile(r"[A-Za-z0-9]+(?:[.,:/][A-Za-z0-9]+)*|.[\u0591-\u05bd\u05bf\u05c1\u05c2\u05c4\u05c5\u05c7]*", re.S)


def word_letters_reversed(word):
    if not HEBREW.search(word):
        return word
    return "".join(reversed(PIECE.findall(word)))


def split(line):
    """Leading blanks, the words and the blanks after each, trailing blanks."""
    body = line.strip(" \t")
    lead = line[: len(line) - len(line.lstrip(" \t"))]
    trail = line[len(line.rstrip(" \t")):]
    parts = re.split(r"([ \t]+)", body) if body else []
    return lead, parts[0::2], parts[1::2] + [""], trail


def letters_form(line):
    lead, words, gaps, trail = split(line)
    return lead + "".join(word_letters_reversed(w) + g for w, g in zip(words, gaps)) + trail


def words_form(line):
    lead, words, gaps, trail = split(line)
    units, unit_gaps = [], []
    for w, g in zip(words, gaps):
        if units and not HEBREW.search(w) and not HEBREW.search(units[-1]):
            units[-1] += unit_gaps[-1] + w
            unit_gaps[-1] = g
        else:
            units.append(w)
            unit_gaps.append(g)
    out = ""
    for n in range(len(units) - 1, -1, -1):
        out += units[n] + (unit_gaps[n - 1] if n > 0 else "")
    return lead + out + trail


FORMS = {"letters": letters_form, "words": words_form}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in FORMS:
        sys.exit("usage: bench/pdf_forms.py letters|words < logical.utf8")
    form = FORMS[sys.argv[1]]
    lines = sys.stdin.buffer.read().decode("utf-8").split("\n")
    sys.stdout.buffer.write("\n".join(form(l) for l in lines).encode("utf-8"))
