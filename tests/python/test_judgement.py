"""detect, and the judgement that g's output follows, hold what G prints."""

import io
import re

import pytest

import zefta
from texts import forms, misread, sample

FORMS = forms()
HEBREW = sample("hebrew.utf8")

LINE = re.compile(
    r"(?P<coding>.+?)"
    r"(?: read as (?P<first>.+?)(?: twice(?P<twice>)|, then as (?P<second>.+?))?)?, "
    r"(?:(?P<all_words>\d+) words?"
    r"|(?P<order>[\w-]+) order, (?:(?P<named>coding and order named|coding named|order named)"
    r"|(?P<hebrew>\d+) of (?P<words>\d+) [^(;]+?(?: \(\d+%\))?))"
    r"(?P<typed_english>, with English typed on Hebrew keys)?"
    r"; plain modes: (?P<modes>.+)\n")

NAMED_FIELD = {None: 0, "coding named": 1, "order named": 2, "coding and order named": 3}

TEXTS = dict(FORMS)
TEXTS.update({
    "mojibake of Latin-1": misread(HEBREW, "latin-1"),
    "mojibake twice": misread(misread(HEBREW, "cp1252"), "cp1252"),
    "mojibake of code page 437": misread(HEBREW, "cp437"),
    # hello world typed with the layout left in Hebrew, beside Hebrew words
    "english typed on hebrew keys": "שלום לכולם, יקךךם 'םרךג והמשך השורה בעברית\n".encode() + HEBREW,
    "one word": sample("one_word.utf8"),
})
NAMED = [("iso", None, "iso visual"), (None, "visual", "iso visual"), ("pc", "logical", "pc"),
         ("keys", "visual", "keyboard")]


def fields_of(line):
    """The fields of zefta_judgement that G's line shows."""
    found = LINE.fullmatch(line)
    assert found, line
    misreadings = tuple(m for m in (found["first"], found["second"]) if m)
    if found["twice"] is not None:
        misreadings = (found["first"], found["first"])
    fields = {
        "coding": found["coding"],
        "misread": misreadings,
        "named": NAMED_FIELD[found["named"]],
        "typed_english": found["typed_english"] is not None,
        "plain_modes": "" if found["modes"] == "none" else found["modes"],
        "line": line,
    }
    if found["all_words"]:
        fields["words"] = int(found["all_words"])
    else:
        fields["order"] = found["order"]
    if found["words"]:
        fields.update(words=int(found["words"]), hebrew=int(found["hebrew"]))
    return fields


def assert_as_printed(judgement, printed):
    assert printed.startswith("-: ")
    fields = fields_of(printed[len("-: "):])
    assert {name: getattr(judgement, name) for name in fields} == fields


@pytest.mark.parametrize("name", TEXTS)
def test_detect_holds_what_g_prints(program, name):
    data = TEXTS[name]
    printed = program("G", data)
    assert_as_printed(zefta.detect(data), printed.output.decode())


@pytest.mark.parametrize("coding, order, name", NAMED)
def test_named_judgement_holds_what_g_prints(program, coding, order, name):
    data = FORMS[name]
    printed = program("G", data, coding, order).output.decode()
    assert_as_printed(zefta.detect(data, coding, order), printed)


@pytest.mark.parametrize("mode, name", [
    (mode, name) for mode in "gG" for name in ("7-bit", "iso visual", "mojibake of windows-1252", "english", "empty")
])
def test_a_converters_judgement_is_detects(mode, name):
    data = TEXTS[name]
    with zefta.Converter(mode) as converter:
        converter.feed(data)
        converter.finish()
    assert converter.judgement == zefta.detect(data)
    assert zefta.convert_file(mode, io.BytesIO(data), io.BytesIO()) == zefta.detect(data)


def test_no_hebrew_is_a_judgement_not_an_error(program):
    judgement = zefta.detect(FORMS["english"])
    assert judgement.coding == "no Hebrew"
    assert judgement.plain_modes == "v"
    # G's output, though the program's status is 1
    assert program("G", FORMS["english"]).status == 1
    assert zefta.convert("G", FORMS["english"]) == program("G", FORMS["english"]).output
