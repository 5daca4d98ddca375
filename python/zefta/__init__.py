"""Hebrew text from any of its codings and orders, by the ZEFTA library.

The modes are the program's letters (``zefta --help``): t d i p k K e E q Q x X r v u U w W l g G.
Each takes bytes and gives bytes, as the program does: every byte a mode does not name is copied,
no line end is added or changed.

    >>> import zefta
    >>> zefta.recover(b"ylem xa\\n")          # g: any Hebrew text to UTF-8 in logical order
    'שלום רב\\n'
    >>> zefta.convert("d", data)             # PC Hebrew to ISO Hebrew
    >>> zefta.detect(data).coding            # what G tells: "7-bit old PC Hebrew", ...

For a large input, Converter takes it in pieces, and convert_file runs a mode from one file to
another. The library converts without the GIL, so other Python threads go on meanwhile.

coding and order, for g and G only, name the coding and the order instead of their being judged:
a name that G prints or an alias ("utf8", "iso", "cp1255", "pc", "dos", "mixed", "7bit", "keys"),
and "logical", "visual", "letter-reversed" or "word-reversed".

errors: u and U give U+FFFD, w and W "?" or nothing, for input that has no place in the other
coding. With errors="strict", the default, that raises NotConverted, which holds the output and
the faults; errors="replace" returns the output as the program writes it.
"""

from typing import NamedTuple, Optional, Tuple

from ._zefta import ArgumentError, Error
from . import _zefta

__all__ = ["MODES", "ArgumentError", "Converter", "Error", "Faults", "Judgement", "NotConverted",
           "convert", "convert_file", "detect", "recover"]

__version__ = _zefta.version()

MODES = "tdipkKeEqQxXrvuUwWlgG"

_NOT_CONVERTED = 1


class Faults(NamedTuple):
    """The input that u, U (bytes) or w, W (characters) could not convert."""
    count: int
    first: int  # the byte offset in the input of the first, from 0


class Judgement(NamedTuple):
    """What g finds, and G tells, from the start of a text."""
    coding: str               # as G names it: "ISO Hebrew (ISO 8859-8)", "7-bit old PC Hebrew", "no Hebrew"
    misread: Tuple[str, ...]  # mojibake: the codings it was misread in, first first
    order: str                # "logical", "visual", "letter-reversed", "word-reversed"; "" without Hebrew
    words: int                # words weighed
    hebrew: int               # of them read as Hebrew, or read better in this order
    named: int                # 1 the coding, 2 the order, 3 both were named instead of judged
    typed_english: bool       # English typed on the Hebrew layout found beside the Hebrew
    plain_modes: str          # the plain modes that give the same output, "v" or "k then u"; "" if none
    line: str                 # G's line after its name and ": ", with its line feed


class NotConverted(Error):
    """u, U, w or W met input that has no place in the other coding (errors="strict").

    output holds the whole output, as errors="replace" would return it (None where it went to a
    file), and faults how much could not be converted and where the first was."""

    def __init__(self, mode: str, faults: Faults, output: Optional[bytes]):
        unit = "byte" if mode in "uU" else "character"
        if faults.count == 1:
            message = f"Can't convert 1 {unit}, at byte {faults.first}"
        else:
            message = f"Can't convert {faults.count} {unit}s, the first at byte {faults.first}"
        super().__init__(message)
        self.status = _NOT_CONVERTED
        self.mode = mode
        self.faults = faults
        self.output = output

    def __reduce__(self):
        # made again from its fields, as in another process of a pool or a cluster
        return NotConverted, (self.mode, self.faults, self.output)


def _check_errors(errors: str) -> None:
    if errors not in ("strict", "replace"):
        raise ValueError(f"errors is 'strict' or 'replace', not {errors!r}")


def _faults(raw) -> Optional[Faults]:
    return None if raw is None else Faults(*raw)


def _judgement(raw) -> Optional[Judgement]:
    return None if raw is None else Judgement(*raw)


def convert(mode: str, data, coding: Optional[str] = None, order: Optional[str] = None,
            errors: str = "strict", unescape: bool = False) -> bytes:
    """The output of mode over the whole of data (bytes, bytearray or a memoryview).

    unescape, for g and G, is the program's --unescape: Hebrew behind escapes (%D7%A9, &#1513;,
    \\u05e9) is made characters first."""
    _check_errors(errors)
    output, _, faults, _ = _zefta.run(mode, data, None, coding, order, unescape)
    faults = _faults(faults)
    if faults and faults.count and errors == "strict":
        raise NotConverted(mode, faults, output)
    return output


def recover(data, coding: Optional[str] = None, order: Optional[str] = None,
            errors: str = "strict", unescape: bool = False) -> str:
    """Mode g: any Hebrew text to a str in logical order.

    g leaves a text with no Hebrew as it was, which need not be UTF-8: errors is that of
    bytes.decode ("strict", "replace", "surrogateescape", ...)."""
    return convert("g", data, coding, order, unescape=unescape).decode("utf-8", errors)


def detect(data, coding: Optional[str] = None, order: Optional[str] = None,
           unescape: bool = False) -> Judgement:
    """Mode G's judgement of a text: its coding, order, how sure, and the plain modes."""
    if unescape:
        return _judgement(_zefta.run("G", data, None, coding, order, True)[3])
    return Judgement(*_zefta.judge(data, coding, order))


def convert_file(mode: str, source, target, coding: Optional[str] = None,
                 order: Optional[str] = None, errors: str = "strict",
                 unescape: bool = False) -> Optional[Judgement]:
    """Runs mode from source to target to the end of the input, in pieces.

    source is a binary file (its readinto is called) or a file descriptor, target a binary file
    (its write) or a file descriptor; a descriptor is read or written without the GIL, as the
    program does. Returns the judgement for g and G, else None."""
    _check_errors(errors)
    _, _, faults, judgement = _zefta.run(mode, source, target, coding, order, unescape)
    faults = _faults(faults)
    if faults and faults.count and errors == "strict":
        raise NotConverted(mode, faults, None)
    return _judgement(judgement)


class Converter(_zefta.Converter):
    """One mode over one text fed in pieces of any size; the output is that of the whole text.

        with zefta.Converter("g") as converter:
            for piece in pieces:
                out.write(converter.feed(piece))
            out.write(converter.finish())

    feed and finish return the output that is ready. With errors="strict", finish raises
    NotConverted where u, U, w or W met input they could not convert; its output is then the
    last piece. Leaving the with block frees the converter, finished or not."""

    def __init__(self, mode: str, coding: Optional[str] = None, order: Optional[str] = None,
                 errors: str = "strict", unescape: bool = False):
        _check_errors(errors)
        super().__init__(mode, coding, order, unescape)
        self._errors = errors

    def finish(self) -> bytes:
        output = super().finish()
        faults = self.faults
        if faults and faults.count and self._errors == "strict":
            raise NotConverted(self.mode, faults, output)
        return output

    @property
    def faults(self) -> Optional[Faults]:
        """u, U, w and W after finish: the input they could not convert."""
        return _faults(self._faults())

    @property
    def judgement(self) -> Optional[Judgement]:
        """g and G after finish: the judgement that the output follows."""
        return _judgement(self._judgement())

    def __enter__(self) -> "Converter":
        return self

    def __exit__(self, *exception) -> None:
        self.close()
