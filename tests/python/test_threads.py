"""The library converts without the GIL, and converters on several threads keep apart."""

import os
import threading

import zefta
from texts import forms

FORMS = forms()


def test_other_threads_run_while_a_run_reads():
    # The conversion reads a pipe that only this thread fills and closes: were the GIL held
    # through the run, this thread could not write and close it, and neither would end.
    data = FORMS["iso visual"] * 400
    read_end, write_end = os.pipe()
    output_read, output_write = os.pipe()
    ended = {}

    def convert():
        try:
            zefta.convert_file("g", read_end, output_write)
        finally:
            os.close(output_write)
            ended["converter"] = True

    def collect():
        with open(output_read, "rb") as f:
            ended["output"] = f.read()

    threads = [threading.Thread(target=convert), threading.Thread(target=collect)]
    for thread in threads:
        thread.start()
    with open(write_end, "wb", buffering=0) as pipe:
        for start in range(0, len(data), 4096):
            pipe.write(data[start:start + 4096])
    for thread in threads:
        thread.join()
    os.close(read_end)
    assert ended["converter"]
    assert ended["output"] == zefta.convert("g", data)


def test_converters_on_several_threads_each_give_their_own_text():
    texts = [FORMS[name] * 50 for name in ("7-bit", "iso visual", "pc", "keyboard")]
    expected = [zefta.convert("g", text) for text in texts]
    got = [None] * len(texts)

    def convert(i):
        with zefta.Converter("g") as converter:
            pieces = [converter.feed(texts[i][s:s + 999]) for s in range(0, len(texts[i]), 999)]
            got[i] = b"".join(pieces) + converter.finish()

    threads = [threading.Thread(target=convert, args=(i,)) for i in range(len(texts))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert got == expected


def test_one_converter_shared_by_threads_takes_one_call_at_a_time():
    # Each feed is whole lines, so that any order of the calls gives the lines of some order.
    line = FORMS["iso"].split(b"\n")[0] + b"\n"
    converter = zefta.Converter("u")
    pieces = []

    def feed():
        for _ in range(200):
            pieces.append(converter.feed(line))

    threads = [threading.Thread(target=feed) for _ in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    pieces.append(converter.finish())
    converter.close()
    assert b"".join(pieces) == zefta.convert("u", line) * 800
