"""Texts in every form the modes meet, made from the samples of the tests with Python's codecs."""

import os

SAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "guess_samples")
LETTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "samples", "letter.txt")


def sample(name):
    with open(os.path.join(SAMPLES, name), "rb") as f:
        return f.read()


def visual(text):
    """Each line's characters reversed: visual order, as old mail and screens stored Hebrew."""
    return "".join(line[::-1] + "\n" for line in text.split("\n")[:-1])


def seven_bit(iso):
    """ISO Hebrew whose eighth bit was stripped on the way."""
    return bytes(b & 0x7F for b in iso)


def misread(utf8, coding):
    """UTF-8 read as another coding and written out as UTF-8 again: mojibake. A byte the coding
    leaves unassigned passes as the character of its number, as common decoders pass it."""
    return "".join(bytes([b]).decode(coding, errors="ignore") or chr(b) for b in utf8).encode()


def forms():
    """name: bytes, for every form of input that the modes are tried on."""
    hebrew = sample("hebrew.utf8").decode()
    shopping = sample("windows.utf8").decode()
    iso = hebrew.encode("iso8859_8", errors="replace")
    return {
        "empty": b"",
        "pc letter, DOS line ends": open(LETTER, "rb").read(),
        "utf-8": hebrew.encode(),
        "utf-8 visual": visual(hebrew).encode(),
        "iso": iso,
        "iso visual": visual(hebrew).encode("iso8859_8", errors="replace"),
        "pc": hebrew.encode("cp862", errors="replace"),
        "pc visual": visual(hebrew).encode("cp862", errors="replace"),
        "7-bit": seven_bit(iso),
        "keyboard": sample("keyboard.txt"),
        "windows-1255": shopping.encode("cp1255"),
        "mojibake of windows-1252": misread(hebrew.encode(), "cp1252"),
        "english": sample("english.txt"),
        "no last line end": hebrew.encode()[:-1],
        # ISO 8859-8 leaves 0xbf-0xde and 0xfb, 0xfc, 0xff unassigned: u cannot convert them
        "iso with unassigned bytes": iso + b"\xbf\xd0 \xfb\xff\n",
        # neither ISO nor PC Hebrew has the euro, an umlaut or a kanji; 0xff is no UTF-8
        "utf-8 with foreign characters": "שלום € über 日本\n".encode() + b"\xff\n",
    }
