"""What the Python tests of the real program's command line share: their
arguments (PROGRAM SOURCE_DIR), the counts of their checks and the end that
says them, a work folder with a copy of the shipped data and an empty home,
and a run of the program in a clean environment there."""
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile

program, src = sys.argv[1], sys.argv[2]
passed = 0
failed = 0


def check(name, ok, detail=""):
    global failed, passed
    if ok:
        passed += 1
    else:
        failed += 1
        print(f"FAIL {name} {detail}")


def finish():
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


@contextlib.contextmanager
def work_folder():
    """(work, data, home): the folder, removed afterwards; its "data" folder
    with the shipped files a run reads; its empty "home"."""
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        os.mkdir(data)
        for f in ("country.dat", "zones.dat", "city.dat", "zones.tz"):
            shutil.copy(os.path.join(src, "shipped", f), data)
        home = os.path.join(work, "home")
        os.mkdir(home)
        yield work, data, home


def run_program(args, home, lang="C.UTF-8", tz="UTC"):
    """(status, standard output as bytes, standard error as text)."""
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "LC_ALL": lang, "TZ": tz}
    p = subprocess.run([program, *args], capture_output=True, env=env)
    return p.returncode, p.stdout, p.stderr.decode()
