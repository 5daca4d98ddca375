"""Mode g over a folder of files on a Dask cluster: each worker converts whole files, and each
file's UTF-8 in logical order is written beside it as NAME.utf8.

    python3 dask_recover.py FOLDER [SCHEDULER-ADDRESS]

Without an address it starts a cluster of two worker processes on this machine. The workers need
the zefta package where they import it, as this script does."""

import glob
import os
import sys

import zefta

SUFFIX = ".utf8"


def recover_file(path):
    """Converts one file to path + SUFFIX; returns that name and the coding g found."""
    target = path + SUFFIX
    with open(path, "rb") as source, open(target, "wb") as out:
        judgement = zefta.convert_file("g", source, out)
    return target, judgement.coding


def recover_folder(client, folder):
    """Every file of the folder, but those already converted: {source: (target, coding)}."""
    paths = sorted(p for p in glob.glob(os.path.join(folder, "*"))
                   if os.path.isfile(p) and not p.endswith(SUFFIX))
    futures = client.map(recover_file, paths)
    return dict(zip(paths, client.gather(futures)))


def main(arguments):
    from dask.distributed import Client, LocalCluster

    if len(arguments) not in (1, 2):
        print("usage: " + __doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    folder = arguments[0]
    if len(arguments) == 2:
        client = Client(arguments[1])
    else:
        client = Client(LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                     dashboard_address=None))
    with client:
        for path, (_, coding) in recover_folder(client, folder).items():
            print(f"{path}: {coding}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
