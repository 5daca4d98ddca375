"""Runs the Python package's tests with Debian's pytest, for ctest.

    run_tests.py TEST_FILE...

The environment names the built program (ZEFTA_PROGRAM), the folder that holds the built package
(ZEFTA_PYTHON_PACKAGE) and, where it could not be built, the Debian package it lacked
(ZEFTA_PYTHON_MISSING). A missing package skips, with status 77 and one line naming it; where
ZEFTA_REQUIRE_ALL=1 says that every package is installed, it fails instead."""

import os
import sys

SKIPPED = 77
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)

from needs_package import every_package_required  # noqa: E402


def skip(missing):
    if every_package_required():
        print(f"needs Debian's {missing}; ZEFTA_REQUIRE_ALL=1 allows no skip")
        return 1
    print(f"needs Debian's {missing}")
    return SKIPPED


def main(test_files):
    missing = os.environ.get("ZEFTA_PYTHON_MISSING", "")
    if missing:
        return skip(missing)
    try:
        import pytest
    except ImportError:
        return skip("python3-pytest (/usr/lib/python3/dist-packages/pytest)")
    paths = [os.path.join(here, name) for name in test_files]
    # no cache folder in the sources, every skip's reason in the summary
    status = pytest.main(["-p", "no:cacheprovider", "-rs", "-q", *paths])
    return 1 if status == pytest.ExitCode.NO_TESTS_COLLECTED else int(status)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
