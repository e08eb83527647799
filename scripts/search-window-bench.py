#!/usr/bin/env python3
"""What the main window's search costs with a large anniversaries file.

    scripts/search-window-bench.py [--pairs N] [--display :NN] [--text martin]
        FILE[,FILE...] PROGRAM [PROGRAM...]

Each program (two builds of `orvalis` to compare) runs in turn on the same
Xvfb server, pair after pair, with fresh settings and FILE as its
anniversaries. Once it is idle the script clicks the search field, types TEXT key by
key, then Ctrl+Page down twice (the next year, the search open), and times
each key (the field is clicked rather than reached by Ctrl+F: without a
window manager the window is never active, and its shortcuts wait for
that; Ctrl+Page down is taken by the field's own handling): from the key sent to the end of the work it caused, and the CPU
the program spent on it (the kernel's run time of all its threads, in
nanoseconds), the window's thread's alone, and its peak memory; then the
click and the first key sent together. Prints the medians per file
and program. Needs Xvfb and xdotool.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

QUIET_S = 0.25     # no CPU for this long: the work of a key is over
STEP_S = 0.002     # poll period
FIELD_FROM_RIGHT, FIELD_FROM_TOP = 224, 39  # pixels, at scale 1
NOISE_NS = 300_000  # the text cursor's blink and the like, below a third of a millisecond


def cpu_ns(pid):
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
    except (FileNotFoundError, ProcessLookupError):
        pass
    return total


def all_threads_ms(pid):
    """utime + stime of the whole process, ended threads included (10 ms ticks)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")


def main_thread_ns(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
            return int(f.read().split()[0])
    except (FileNotFoundError, ProcessLookupError):
        return 0


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def settle(pid, start_wall, start_cpu, timeout=120.0):
    """Waits until the program is quiet; (wall to its last work, CPU spent)."""
    last_cpu, last_busy = start_cpu, start_wall
    while True:
        time.sleep(STEP_S)
        now = time.monotonic()
        cpu = cpu_ns(pid)
        if cpu - last_cpu > NOISE_NS:
            last_busy = now
        last_cpu = cpu
        if now - last_busy > QUIET_S or now - start_wall > timeout:
            return (last_busy - start_wall) * 1000.0, (cpu - start_cpu) / 1e6


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def run_once(program, ani, text, env_base, at_once=False):
    home = tempfile.mkdtemp(prefix="orvalis-search-bench-")
    try:
        data = os.path.join(home, "data", "Orvalis", "Orvalis")
        os.makedirs(data)
        shutil.copyfile(ani, os.path.join(data, "Ani.txt"))
        env = dict(env_base, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            xdotool("search", "--sync", "--onlyvisible", "--pid", str(proc.pid))
            settle(proc.pid, time.monotonic(), cpu_ns(proc.pid))
            # The main window: the largest of the program's.
            best = None
            for wid in xdotool("search", "--onlyvisible", "--pid", str(proc.pid)).split():
                geo = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", wid).split())
                area = int(geo["WIDTH"]) * int(geo["HEIGHT"])
                if best is None or area > best[0]:
                    best = (area, wid, geo)
            _, wid, geo = best
            xdotool("windowfocus", "--sync", wid)
            # The search field: at the right of the toolbar.
            fx = int(geo["X"]) + int(geo["WIDTH"]) - FIELD_FROM_RIGHT
            fy = int(geo["Y"]) + FIELD_FROM_TOP
            times = []
            if at_once:
                # The click and the first key together, as a user quick to type:
                # what the window's thread spends, and the time to the finds.
                t0, c0, m0, a0 = time.monotonic(), cpu_ns(proc.pid), main_thread_ns(proc.pid), all_threads_ms(proc.pid)
                xdotool("mousemove", str(fx), str(fy), "click", "1", "key", text[0])
                wall, _ = settle(proc.pid, t0, c0)
                times.append(("click+key", wall, all_threads_ms(proc.pid) - a0, (main_thread_ns(proc.pid) - m0) / 1e6))
                return times, peak_kib(proc.pid) / 1024.0
            keys = [(("mousemove", str(fx), str(fy), "click", "1"), "click")]
            keys += [(("key", c), "key") for c in text] + [(("key", "ctrl+Next"), "year")] * 2
            for key, kind in keys:
                t0, c0, m0, a0 = time.monotonic(), cpu_ns(proc.pid), main_thread_ns(proc.pid), all_threads_ms(proc.pid)
                xdotool(*key)
                wall, cpu = settle(proc.pid, t0, c0)
                if kind == "click":  # its thread may have ended: the kernel's ticks of the whole process
                    cpu = all_threads_ms(proc.pid) - a0
                times.append((kind, wall, cpu, (main_thread_ns(proc.pid) - m0) / 1e6))
            peak = peak_kib(proc.pid) / 1024.0
            return times, peak
        finally:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--pairs", type=int, default=3)
    ap.add_argument("--display", default=os.environ.get("DISPLAY", ":99"))
    ap.add_argument("--text", default="martin")
    ap.add_argument("files")
    ap.add_argument("programs", nargs="+")
    args = ap.parse_args()
    os.environ["DISPLAY"] = args.display  # for xdotool too
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    with open("/proc/loadavg") as f:
        print("load before:", f.read().strip())
    for ani in args.files.split(","):
        lines = sum(1 for _ in open(ani, "rb"))
        results = {p: [] for p in args.programs}
        for _ in range(args.pairs):
            for p in args.programs:
                results[p].append(run_once(p, ani, args.text, env))
        for p in args.programs:
            runs = [t for t, _ in results[p]]
            med = statistics.median

            def worst(kind, field):
                return med(max(x[field] for x in t if x[0] == kind) for t in runs)

            def first(kind, field):
                return med(next(x[field] for x in t if x[0] == kind) for t in runs)

            peak = med(pk for _, pk in results[p])
            print(f"{lines:>7} lines  {p}\n"
                  f"         click in the field {first('click', 1):7.1f} ms (cpu in ticks {first('click', 2):7.1f},"
                  f" window's thread {first('click', 3):7.1f})\n"
                  f"         first key          {first('key', 1):7.1f} ms (cpu {first('key', 2):7.1f},"
                  f" window's thread {first('key', 3):7.1f})\n"
                  f"         slowest later key  {med(max(x[1] for x in t if x[0] == 'key' and x is not next(y for y in t if y[0] == 'key')) for t in runs):7.1f} ms"
                  f" (cpu {med(max(x[2] for x in t if x[0] == 'key' and x is not next(y for y in t if y[0] == 'key')) for t in runs):7.1f})\n"
                  f"         slowest change of year {worst('year', 1):7.1f} ms (cpu {worst('year', 2):7.1f},"
                  f" window's thread {worst('year', 3):7.1f})\n"
                  f"         peak memory        {peak:7.1f} MiB")
            quick = [run_once(p, ani, args.text, env, at_once=True) for _ in range(args.pairs)]
            print(f"         click and first key at once {med(t[0][1] for t, _ in quick):7.1f} ms"
                  f" (cpu in ticks {med(t[0][2] for t, _ in quick):7.1f}, window's thread {med(t[0][3] for t, _ in quick):7.1f})")
            sys.stdout.flush()
    with open("/proc/loadavg") as f:
        print("load after:", f.read().strip())


if __name__ == "__main__":
    main()
