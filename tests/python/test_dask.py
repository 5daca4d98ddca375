"""The example maps the package over a folder of files on Dask's scheduler, with worker
processes: every file comes out as the program makes it."""

import os
import sys

import pytest

from needs_package import import_or_skip
from texts import forms

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "python", "examples"))

FILES = 40


def folder_of_texts(folder):
    """FILES files, each form in turn, each with its lines turned a different number of times."""
    texts = [data for data in forms().values() if data]
    names = []
    for i in range(FILES):
        lines = texts[i % len(texts)].split(b"\n")
        turn = i % len(lines)
        path = folder / f"text{i:02}.txt"
        path.write_bytes(b"\n".join(lines[turn:] + lines[:turn]))
        names.append(str(path))
    return names


# Debian's distributed starts tornado's loop the old way
@pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")
def test_a_folder_on_worker_processes(tmp_path, program):
    distributed = import_or_skip("distributed", "python3-distributed")
    import dask_recover

    paths = folder_of_texts(tmp_path)
    cluster = distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                       dashboard_address=None, silence_logs=True)
    with cluster, distributed.Client(cluster) as client:
        # a second pass leaves the converted files alone
        recovered = dask_recover.recover_folder(client, str(tmp_path))
        assert dask_recover.recover_folder(client, str(tmp_path)).keys() == recovered.keys()
        workers = client.run(os.getpid)
    assert len(set(workers.values())) == 2 and os.getpid() not in workers.values()
    assert sorted(recovered) == paths
    for path, (target, coding) in recovered.items():
        data = open(path, "rb").read()
        assert open(target, "rb").read() == program("g", data).output, path
        assert program("G", data).output.decode().startswith(f"-: {coding}"), path
