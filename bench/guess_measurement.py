"""The figures of bench/guess_accuracy: how often G finds the coding and order of each form, how
many lines g gives back exactly, and how many words of the 7-bit and typed forms."""
import os
import random
import subprocess

from hebrew_forms import HEBREW, forms, keyboard, seven_bit


class Zefta:
    """The built program, each input given to it as a file in the folder tmp."""

    def __init__(self, binary, tmp):
        self.binary = binary
        self.input = os.path.join(tmp, "input")

    def run(self, mode, data):
        with open(self.input, "wb") as f:
            f.write(data)
        p = subprocess.run([self.binary, mode, self.input], capture_output=True)
        return p.stdout, p.returncode

    def map(self, mode, data):
        return self.run(mode, data)[0]


def chunks(lines, size):
    return [lines[i:i + size] for i in range(0, len(lines) - size + 1, size)]


def found(g_line):
    """The coding and order of a G line."""
    text = g_line.decode("utf-8", "replace")
    after = text.split(": ", 1)[1]
    parts = after.split(", ")
    if parts[0].startswith("no Hebrew"):
        return "no Hebrew"
    return parts[0] + ", " + parts[1].replace(" order", "")


def same_text(data, told, truth):
    """A form that holds nothing of its own is also rightly read as the coding it shares with it:
    ISO-only text in windows-1255 reads the same either way."""
    return told.split(", ")[1:] == truth.split(", ")[1:] and {told.split(", ")[0], truth.split(", ")[0]} <= {
        "ISO Hebrew (ISO 8859-8)", "windows-1255"} and not any(0x80 <= b <= 0x9F or 0xC0 <= b <= 0xDF for b in data)


def detection(zefta, lines, english):
    print("Coding and order found from 20-line files (G):")
    hebrew_lines = [l for l in lines if HEBREW.search(l)]
    total_right = total = 0
    for name, truth, pool, make in forms(hebrew_lines, zefta):
        right = n = 0
        wrong = {}
        for chunk in chunks(pool, 20):
            data = make(chunk)
            out, status = zefta.run("G", data)
            told = found(out)
            n += 1
            if told == truth or same_text(data, told, truth):
                right += 1
            else:
                wrong[told] = wrong.get(told, 0) + 1
        total_right += right
        total += n
        print(f"  {name:22} {right:5} of {n:5} right ({100 * right / max(n, 1):.1f}%)", end="")
        print("  wrong: " + "; ".join(f"{k} x{v}" for k, v in sorted(wrong.items())) if wrong else "")
    print(f"  {'all Hebrew forms':22} {total_right:5} of {total:5} right ({100 * total_right / max(total, 1):.2f}%)")
    alarms = n = 0
    kinds = {}
    for chunk in chunks(english, 20):
        out, status = zefta.run("G", "".join(chunk).encode("utf-8"))
        n += 1
        if status != 1:
            alarms += 1
            kinds[found(out)] = kinds.get(found(out), 0) + 1
    print(f"  {'English (no Hebrew)':22} {n - alarms:5} of {n:5} right, false alarms {100 * alarms / max(n, 1):.2f}%"
          + ("  as: " + "; ".join(f"{k} x{v}" for k, v in sorted(kinds.items())) if kinds else ""))


def lines_of(text):
    """The lines of g's output at its line feeds only: str.splitlines also splits at U+0085 and
    U+2028, which a wrongly read line may hold, and the lines after it would not match theirs."""
    parts = text.split("\n")
    return [part + "\n" for part in parts[:-1]] + ([parts[-1]] if parts[-1] else [])


def lines_reproduced(zefta, lines):
    print("Lines that g gives back exactly, each form's lines as one file:")
    for name, truth, pool, make in forms(lines, zefta):
        out, status = zefta.run("g", make(pool))
        got = lines_of(out.decode("utf-8", "replace"))
        right = sum(g == want for g, want in zip(got, pool))
        print(f"  {name:22} {right:5} of {len(pool):5} ({100 * right / max(len(pool), 1):.2f}%)")


def words_of(line):
    return line.rstrip("\n").split(" ")


def word_accuracy(zefta, lines, name, make, convert_all, examples):
    """Runs g over each catalogue's jumble as one file; compares word by word with the original,
    and shows up to examples of the wrong words of each kind."""
    # words, g right, all converted right, none right; "mixed": the other words of lines with Hebrew
    stats = {"hebrew": [0, 0, 0, 0], "other": [0, 0, 0, 0], "mixed": [0, 0, 0, 0]}
    lines_right = line_count = 0
    errors = []
    for catalogue, original in lines:
        data = make(original)
        out, status = zefta.run("g", data)
        got = lines_of(out.decode("utf-8", "replace"))
        every = lines_of(convert_all(data).decode("iso-8859-8"))
        none = lines_of(data.decode("ascii"))
        if len(got) != len(original):
            got = (got + [""] * len(original))[: len(original)]
        for want, g, e, o in zip(original, got, every, none):
            line_count += 1
            lines_right += g == want
            ws, gs, es, os_ = words_of(want), words_of(g), words_of(e), words_of(o)
            mixed = HEBREW.search(want) is not None
            for i, w in enumerate(ws):
                if not w:
                    continue
                kind = "hebrew" if HEBREW.search(w) else "other"
                for s in [stats[kind]] + ([stats["mixed"]] if kind == "other" and mixed else []):
                    s[0] += 1
                    s[1] += i < len(gs) and gs[i] == w
                    s[2] += es[i] == w
                    s[3] += os_[i] == w
                if not (i < len(gs) and gs[i] == w):
                    errors.append((kind, w, gs[i] if i < len(gs) else "", want.rstrip("\n")))
    h, o = stats["hebrew"], stats["other"]
    allw = [h[k] + o[k] for k in range(4)]
    pct = lambda a, b: f"{100 * a / max(b, 1):6.2f}%"
    print(f"Words after {name} (g over each catalogue as one file):")
    print(f"  {'':14} {'words':>7} {'g':>8} {'convert all':>12} {'convert none':>13}")
    for label, s in (("all", allw), ("Hebrew", h), ("not Hebrew", o), ("  with Hebrew", stats["mixed"])):
        print(f"  {label:14} {s[0]:7} {pct(s[1], s[0])} {pct(s[2], s[0]):>12} {pct(s[3], s[0]):>13}")
    print(f"  whole lines right: {lines_right} of {line_count} ({pct(lines_right, line_count).strip()})")
    rng = random.Random(1)
    for kind in ("hebrew", "other"):
        wrong = [e for e in errors if e[0] == kind]
        if not wrong:
            continue
        print(f"  {'Hebrew' if kind == 'hebrew' else 'non-Hebrew'} words wrong: {len(wrong)}, for instance:")
        for _, want, got, line in rng.sample(wrong, min(examples, len(wrong))):
            print(f"    {want!r} -> {got!r}   in: {line[:100]}")


def jumble_words(zefta, per_catalogue, examples):
    """The word figures of the 7-bit and the typed form, each catalogue's lines as one file."""
    seven = lambda ls: seven_bit("".join(ls).encode("iso-8859-8"))
    word_accuracy(zefta, per_catalogue, "7-bit stripping", seven, lambda d: zefta.map("p", d), examples)
    print()
    word_accuracy(zefta, per_catalogue, "keyboard typing", lambda ls: b"".join(keyboard(l) for l in ls),
                  lambda d: zefta.map("k", d), examples)
