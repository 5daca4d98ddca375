"""The forms that lines of Hebrew text take, which g and G must read: each coding in logical and in
visual order, 7-bit and Israeli keys typed in English.

7-bit is ISO 8859-8 with the eighth bit of the letters stripped; keyboard is every Hebrew letter
replaced by its key on the Israeli layout, and the punctuation that follows Hebrew typed with the
keys that give it in Hebrew mode (xkb-data symbols/il). Only lines whose characters are ASCII or
Hebrew letters take part in those two, since a stripped or typed form of anything else does not
exist. Visual forms come from fribidi.
"""
import re
import subprocess

ALEPH = 0x05D0
HEBREW = re.compile("[\u05d0-\u05ea]")
# The letter table's Israeli keys in letter index order, aleph to tav.
KEYS = "tcdsvuzjyhlfkonibxg;p.mera,"
# What a key types in Hebrew mode, for the punctuation that Hebrew text typed there uses.
HEBREW_MODE_KEYS = {",": "'", ".": "/", "/": "q", "'": "w", ";": "`"}


def fribidi(text, charset):
    p = subprocess.run(["fribidi", "--rtl", "--nopad", "--nobreak", "--charset", charset], input=text,
                       capture_output=True, check=True)
    return p.stdout


def visual(lines, charset, encoding):
    """fribidi drops line ends it does not need; each line goes through it and gets its own back."""
    text = "".join(lines).encode(encoding)
    out = fribidi(text, charset).split(b"\n")
    return b"\n".join(out[: len(lines)]) + b"\n"


def seven_bit(iso):
    return bytes(b - 0x80 if 0xE0 <= b <= 0xFA else b for b in iso)


def keyboard(line):
    out, last_letter = [], None
    for i, c in enumerate(line):
        if HEBREW.match(c):
            out.append(KEYS[ord(c) - ALEPH])
            last_letter = "hebrew"
        elif c.isalnum():
            out.append(c)
            last_letter = "latin"
        elif c in HEBREW_MODE_KEYS and not re.search(r"%[-+#0-9.$*]*$", line[:i]):
            # A mark that touches the Latin letters after it, as in </b>, is typed with them.
            token = re.match(r"[^\s]*", line[i + 1:]).group()
            nxt = next((d for d in token if d.isalnum()), "")
            touches_latin = nxt != "" and not HEBREW.match(nxt)
            typed_hebrew = not touches_latin and (last_letter == "hebrew" or (last_letter is None and HEBREW.match(nxt or " ")))
            out.append(HEBREW_MODE_KEYS[c] if typed_hebrew else c)
        else:
            out.append(c)
    return "".join(out).encode("ascii")


def plain(line):
    """Whether a line has a 7-bit and a typed form."""
    return all(ord(c) < 128 or HEBREW.match(c) for c in line)


def encodable(line, encoding):
    try:
        line.encode(encoding)
        return True
    except UnicodeEncodeError:
        return False


def forms(lines, zefta):
    """Each form: a name, the coding and order that G must find, the lines that it can write and
    how a list of them becomes it; zefta makes PC Hebrew's visual forms with mode i."""
    iso = [l for l in lines if encodable(l, "iso-8859-8") and encodable(l, "cp862")]
    win = [l for l in lines if encodable(l, "cp1255")]
    mixed = lambda ls: b"".join(l.encode("cp862" if i % 2 else "iso-8859-8") for i, l in enumerate(ls))
    mixed_visual = lambda ls: b"".join(
        (zefta.map("i", v + b"\n") if i % 2 else v + b"\n")
        for i, v in enumerate(visual(ls, "ISO8859-8", "iso-8859-8").split(b"\n")[: len(ls)]))
    jumble = [l for l in lines if plain(l)]
    return [
        ("UTF-8", "UTF-8, logical", lines, lambda ls: "".join(ls).encode("utf-8")),
        ("UTF-8 visual", "UTF-8, visual", lines, lambda ls: visual(ls, "UTF-8", "utf-8")),
        ("ISO", "ISO Hebrew (ISO 8859-8), logical", iso, lambda ls: "".join(ls).encode("iso-8859-8")),
        ("ISO visual", "ISO Hebrew (ISO 8859-8), visual", iso, lambda ls: visual(ls, "ISO8859-8", "iso-8859-8")),
        ("PC", "PC Hebrew (code page 862), logical", iso, lambda ls: "".join(ls).encode("cp862")),
        ("PC visual", "PC Hebrew (code page 862), visual", iso,
         lambda ls: zefta.map("i", visual(ls, "ISO8859-8", "iso-8859-8"))),
        ("PC and ISO", "PC and ISO Hebrew mixed, logical", iso, mixed),
        ("PC and ISO visual", "PC and ISO Hebrew mixed, visual", iso, mixed_visual),
        ("windows-1255", "windows-1255, logical", win, lambda ls: "".join(ls).encode("cp1255")),
        ("windows-1255 visual", "windows-1255, visual", win, lambda ls: visual(ls, "CP1255", "cp1255")),
        ("7-bit", "7-bit old PC Hebrew, logical", jumble, lambda ls: seven_bit("".join(ls).encode("iso-8859-8"))),
        ("7-bit visual", "7-bit old PC Hebrew, visual", jumble,
         lambda ls: seven_bit(visual(ls, "ISO8859-8", "iso-8859-8"))),
        ("keyboard", "Israeli keys typed in English, logical", jumble, lambda ls: b"".join(keyboard(l) for l in ls)),
    ]
