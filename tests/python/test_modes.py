"""Every mode of the package gives the program's bytes, whole, in pieces and from files."""

import io
import os

import pytest

import zefta
from texts import forms

FORMS = forms()
FAULTING = "uUwW"


@pytest.mark.parametrize("name", FORMS)
@pytest.mark.parametrize("mode", zefta.MODES)
def test_mode_gives_the_programs_bytes(program, mode, name):
    data = FORMS[name]
    expected = program(mode, data)
    assert zefta.convert(mode, data, errors="replace") == expected.output
    if mode not in FAULTING:
        return
    # strict: the program's message and its output, carried by the exception
    if expected.status == 0:
        assert zefta.convert(mode, data) == expected.output
        return
    with pytest.raises(zefta.NotConverted) as raised:
        zefta.convert(mode, data)
    assert f"{raised.value}, of file -\n" == expected.message
    assert raised.value.output == expected.output
    assert raised.value.status == 1


NAMED = [
    ("iso", None, "iso"),
    ("pc", "visual", "pc visual"),
    ("utf8", "visual", "utf-8 visual"),
    ("cp1255", None, "windows-1255"),
    ("7bit", None, "7-bit"),
    ("keys", None, "keyboard"),
    (None, "logical", "utf-8 visual"),
    # a coding named for a text in another: converted as named, from the first byte
    ("iso", None, "pc"),
    ("mixed", "visual", "iso visual"),
]


@pytest.mark.parametrize("coding, order, name", NAMED)
@pytest.mark.parametrize("mode", "gG")
def test_named_coding_and_order_as_the_program(program, mode, coding, order, name):
    data = FORMS[name]
    assert zefta.convert(mode, data, coding, order) == program(mode, data, coding, order).output


ESCAPED = [
    b"https://he.wikipedia.org/wiki/%D7%A9%D7%9C%D7%95%D7%9D\n",
    b"<p>&#1513;&#1500;&#1493;&#1501; &#x5E2;&#x5D5;&#x5DC;&#x5DD;</p>\n",
    b'{"name": "\\u05e9\\u05dc\\u05d5\\u05dd", "old": "%F9%EC%E5%ED"}\n',
    b"no escapes here, 100% plain\n",
]


@pytest.mark.parametrize("data", ESCAPED)
def test_unescape_as_the_programs_option(program, data):
    for mode in "gG":
        expected = program(mode, data, unescape=True).output
        assert zefta.convert(mode, data, unescape=True) == expected
        with zefta.Converter(mode, unescape=True) as converter:
            assert converter.feed(data[:7]) + converter.feed(data[7:]) + converter.finish() == expected
    assert zefta.recover(data, unescape=True) == program("g", data, unescape=True).output.decode()
    assert zefta.detect(data, unescape=True).line == program("G", data, unescape=True).output.decode()[3:]
    with pytest.raises(zefta.ArgumentError):
        zefta.convert("u", data, unescape=True)


@pytest.mark.parametrize("name", ["utf-8", "7-bit", "iso visual", "keyboard", "mojibake of windows-1252"])
def test_recover_is_g_as_text(program, name):
    assert zefta.recover(FORMS[name]) == program("g", FORMS[name]).output.decode()


def test_recover_of_a_text_without_hebrew_that_is_no_utf8():
    # g leaves such a text as it was: decoding it is the caller's choice
    latin1 = "café au lait\n".encode("latin-1")
    assert zefta.convert("g", latin1) == latin1
    with pytest.raises(UnicodeDecodeError):
        zefta.recover(latin1)
    assert zefta.recover(latin1, errors="surrogateescape").encode(errors="surrogateescape") == latin1


def test_every_bytes_like_input():
    data = FORMS["pc"]
    expected = zefta.convert("d", data)
    for given in (bytearray(data), memoryview(data), memoryview(b"xx" + data)[2:]):
        assert zefta.convert("d", given) == expected


def long_text():
    """Longer than a 64 KiB piece, with a line longer than one too."""
    text = FORMS["iso visual"] * 150
    return text + FORMS["iso"].replace(b"\n", b" ") * 60 + b"\n" + text


def in_pieces(mode, data, size, **named):
    with zefta.Converter(mode, errors="replace", **named) as converter:
        output = b"".join(converter.feed(data[i:i + size]) for i in range(0, len(data), size))
        return output + converter.finish(), converter


@pytest.mark.parametrize("size", [1, 7, 65536])
@pytest.mark.parametrize("name", ["utf-8", "utf-8 with foreign characters", "7-bit", "iso visual",
                                  "pc letter, DOS line ends", "keyboard", "empty"])
@pytest.mark.parametrize("mode", zefta.MODES)
def test_pieces_give_the_whole(mode, name, size):
    data = FORMS[name]
    output, converter = in_pieces(mode, data, size)
    assert output == zefta.convert(mode, data, errors="replace")


@pytest.mark.parametrize("size", [7, 65536, 1 << 20])
@pytest.mark.parametrize("mode", "dulgG")
def test_long_text_in_pieces_gives_the_whole(mode, size):
    data = long_text()
    output, _ = in_pieces(mode, data, size)
    assert output == zefta.convert(mode, data)


@pytest.mark.parametrize("mode, name", [("u", "iso with unassigned bytes"), ("w", "utf-8 with foreign characters"),
                                        ("W", "utf-8 with foreign characters"), ("U", "pc")])
def test_converter_tells_the_faults_of_the_whole(program, mode, name):
    data = FORMS[name]
    output, converter = in_pieces(mode, data, 7)
    assert output == program(mode, data).output
    try:
        zefta.convert(mode, data)
        assert converter.faults.count == 0
    except zefta.NotConverted as whole:
        assert converter.faults == whole.faults
    # strict: finish raises, with the last piece
    with zefta.Converter(mode) as strict:
        first = strict.feed(data)
        if converter.faults.count:
            with pytest.raises(zefta.NotConverted) as raised:
                strict.finish()
            assert first + raised.value.output == output
        else:
            assert first + strict.finish() == output


def test_converter_faults_and_judgement_only_where_the_mode_has_them():
    with zefta.Converter("u") as converter:
        converter.feed(b"\xe0")
        assert converter.faults is None  # not yet at the end
        converter.finish()
        assert converter.faults == zefta.Faults(0, 0)
        assert converter.judgement is None
    with zefta.Converter("d") as converter:
        converter.finish()
        assert converter.faults is None and converter.judgement is None
    # kept past the close
    assert converter.mode == "d"


@pytest.mark.parametrize("mode", zefta.MODES)
def test_files_give_the_whole(tmp_path, mode):
    data = long_text()
    expected = zefta.convert(mode, data, errors="replace")
    # binary file objects, buffered and raw
    target = io.BytesIO()
    zefta.convert_file(mode, io.BytesIO(data), target, errors="replace")
    assert target.getvalue() == expected
    source_path, target_path = tmp_path / "in", tmp_path / "out"
    source_path.write_bytes(data)
    with open(source_path, "rb", buffering=0) as source, open(target_path, "wb", buffering=0) as out:
        zefta.convert_file(mode, source, out, errors="replace")
    assert target_path.read_bytes() == expected
    # file descriptors, read and written by the library
    with open(source_path, "rb") as source, open(target_path, "wb") as out:
        zefta.convert_file(mode, source.fileno(), out.fileno(), errors="replace")
    assert target_path.read_bytes() == expected


def test_file_faults_raise_after_all_is_written(program):
    data = FORMS["iso with unassigned bytes"]
    target = io.BytesIO()
    with pytest.raises(zefta.NotConverted) as raised:
        zefta.convert_file("u", io.BytesIO(data), target)
    expected = program("u", data)
    assert target.getvalue() == expected.output
    assert f"{raised.value}, of file -\n" == expected.message
    assert raised.value.output is None


def test_file_gives_the_judgement():
    data = FORMS["7-bit"]
    judgement = zefta.convert_file("g", io.BytesIO(data), io.BytesIO())
    assert judgement == zefta.detect(data)
    assert zefta.convert_file("d", io.BytesIO(data), io.BytesIO()) is None


def test_pipe_descriptors(tmp_path):
    data = long_text()
    read_end, write_end = os.pipe()
    with open(write_end, "wb") as writer:
        writer.write(data[:1000])
    out = tmp_path / "out"
    with open(read_end, "rb") as reader, open(out, "wb") as target:
        zefta.convert_file("r", reader.fileno(), target)
    assert out.read_bytes() == zefta.convert("r", data[:1000])
