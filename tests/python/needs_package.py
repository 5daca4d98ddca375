"""A test that needs a Debian package which is not installed skips, naming the package; where
ZEFTA_REQUIRE_ALL=1 says that every package is installed, it fails instead."""

import importlib
import os


def every_package_required():
    """Whether ZEFTA_REQUIRE_ALL is 1; any value but 1, 0 or none is a mistake, and counts as 1."""
    value = os.environ.get("ZEFTA_REQUIRE_ALL", "")
    if value in ("", "0"):
        return False
    if value != "1":
        raise AssertionError(f"ZEFTA_REQUIRE_ALL is {value}: 1 requires every package, 0 or none does not")
    return True


def import_or_skip(module, package):
    """The module, or a skip (a failure under ZEFTA_REQUIRE_ALL=1) that names its package."""
    import pytest
    try:
        return importlib.import_module(module)
    except ImportError:
        if every_package_required():
            pytest.fail(f"needs Debian's {package}; ZEFTA_REQUIRE_ALL=1 allows no skip")
        pytest.skip(f"needs Debian's {package}")
