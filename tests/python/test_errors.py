"""Wrong names, calls out of turn and failing files raise, and say why."""

import io
import pickle

import pytest

import zefta

ARGUMENTS = [
    # mode, coding, order
    ("T", None, None),          # a typo for t: no such mode
    ("?", None, None),          # the screens are the program's, not converters
    ("h", None, None),
    ("", None, None),
    ("gg", None, None),         # one letter, not the program's first character
    ("g", "ebcdic", None),
    ("g", None, "backwards"),
    ("G", "iso", "sideways"),
    ("d", "iso", None),         # only g and G are told a coding or an order
    ("u", None, "visual"),
]


@pytest.mark.parametrize("mode, coding, order", ARGUMENTS)
def test_wrong_arguments_raise_value_errors(mode, coding, order):
    for call in (lambda: zefta.convert(mode, b"abc\n", coding, order),
                 lambda: zefta.Converter(mode, coding, order),
                 lambda: zefta.convert_file(mode, io.BytesIO(b"abc\n"), io.BytesIO(), coding, order)):
        with pytest.raises(zefta.ArgumentError) as raised:
            call()
        assert isinstance(raised.value, ValueError)
        assert isinstance(raised.value, zefta.Error)
        assert raised.value.status < 0
        assert str(raised.value)


@pytest.mark.parametrize("coding, order", [("ebcdic", None), (None, "backwards")])
def test_detect_refuses_wrong_names(coding, order):
    with pytest.raises(zefta.ArgumentError):
        zefta.detect(b"abc\n", coding, order)


def test_out_of_turn_is_an_error_not_a_value_error():
    converter = zefta.Converter("d")
    converter.finish()
    for call in (lambda: converter.feed(b"x"), converter.finish):
        with pytest.raises(zefta.Error) as raised:
            call()
        assert not isinstance(raised.value, ValueError)
        assert isinstance(raised.value, RuntimeError)
    converter.close()
    with pytest.raises(zefta.Error, match="closed"):
        converter.feed(b"x")
    converter.close()  # twice does no harm


def test_text_must_be_bytes():
    with pytest.raises(TypeError):
        zefta.convert("d", "שלום")
    with pytest.raises(TypeError):
        zefta.Converter("d").feed("שלום")
    with pytest.raises(TypeError):
        zefta.convert_file("d", "in.txt", io.BytesIO())


def test_unknown_errors_value():
    with pytest.raises(ValueError, match="errors"):
        zefta.convert("u", b"", errors="ignore")


class FailingFile(io.RawIOBase):
    """A file whose read or write fails after some bytes."""

    def __init__(self, good):
        self.good = good

    def readable(self):
        return True

    def readinto(self, buffer):
        if not self.good:
            raise OSError("the disk went away")
        size = min(len(buffer), len(self.good))
        buffer[:size] = self.good[:size]
        self.good = self.good[size:]
        return size

    def write(self, data):
        raise OSError("no room left")


def test_a_files_own_exception_comes_through():
    with pytest.raises(OSError, match="the disk went away"):
        zefta.convert_file("g", FailingFile(b"ylem xa\n" * 1000), io.BytesIO())
    with pytest.raises(OSError, match="no room left"):
        zefta.convert_file("d", io.BytesIO(b"abc\n"), FailingFile(b""))


class NothingReady(io.RawIOBase):
    """A non-blocking file with nothing to read, or no room to write."""

    def readinto(self, buffer):
        return None

    def write(self, data):
        return None


def test_a_non_blocking_file_that_has_nothing_fails():
    with pytest.raises(zefta.Error, match="non-blocking"):
        zefta.convert_file("d", NothingReady(), io.BytesIO())
    with pytest.raises(zefta.Error, match="non-blocking"):
        zefta.convert_file("d", io.BytesIO(b"abc\n"), NothingReady())


def test_a_descriptor_that_fails_says_why(tmp_path):
    with pytest.raises(zefta.Error, match=r"reading the input \(Bad file descriptor\)") as raised:
        zefta.convert_file("d", 1_000_000, io.BytesIO())
    assert raised.value.status < 0
    with open(tmp_path / "in", "wb") as write_only:
        with pytest.raises(zefta.Error, match="reading the input"):
            zefta.convert_file("d", write_only.fileno(), io.BytesIO())
    with open("/dev/full", "wb") as full:
        with pytest.raises(zefta.Error, match=r"writing the output \(No space left on device\)"):
            zefta.convert_file("d", io.BytesIO(b"abc\n"), full.fileno())
    for source, target in ((-1, io.BytesIO()), (io.BytesIO(), -1)):
        with pytest.raises(ValueError, match="file descriptor"):
            zefta.convert_file("d", source, target)


def test_errors_cross_to_other_processes_whole():
    # as a worker of a pool or a cluster sends them back
    with pytest.raises(zefta.NotConverted) as not_converted:
        zefta.convert("w", "€\n".encode())
    with pytest.raises(zefta.ArgumentError) as argument:
        zefta.convert("T", b"")
    for raised in (not_converted.value, argument.value):
        copy = pickle.loads(pickle.dumps(raised))
        assert type(copy) is type(raised) and str(copy) == str(raised) and copy.status == raised.status
    copy = pickle.loads(pickle.dumps(not_converted.value))
    assert (copy.faults, copy.output) == (not_converted.value.faults, not_converted.value.output)
