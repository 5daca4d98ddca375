"""The built program and package, and the texts that the tests give both."""

import os
import subprocess
import sys

import pytest

sys.path.insert(0, os.environ["ZEFTA_PYTHON_PACKAGE"])
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

PROGRAM = os.environ["ZEFTA_PROGRAM"]


class Run:
    """What the program did with some bytes on standard input."""

    def __init__(self, completed):
        self.output = completed.stdout
        self.message = completed.stderr.decode()
        self.status = completed.returncode


def run_program(mode, data, coding=None, order=None, unescape=False):
    words = [PROGRAM] + (["--unescape"] if unescape else [])
    if coding:
        words += ["-f", coding]
    if order:
        words.append(f"--order={order}")
    words += [mode, "-"]
    return Run(subprocess.run(words, input=data, capture_output=True, check=False))


@pytest.fixture
def program():
    return run_program
