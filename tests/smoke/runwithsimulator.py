#!/usr/bin/env python3
"""Starts `scripts/run.sh --with-simulator [--network]` under `xvfb-run -a`, as
a person does from the README, and checks the session from the outside:

- the first line is the simulator's and names its control socket, which
  exists; one command sent through `orv-reader-sim --send` gets its answer;
- on the USB road the update service's origin follows; on the network road
  no update service runs;
- Pimrose's log shows the simulated reader's arrival on that road;
- SIGTERM to Pimrose ends the session: the script exits with status 0 and
  leaves no process and no temporary folder behind.

The environment chooses the build: ORV_SKIP_BUILD=1 with ORV_BUILD_DIR starts
what is built (CTest); without them run.sh installs and builds first, so
--start-timeout must cover the build.
"""
import argparse
import os
import queue
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

SIMULATOR_LINE = re.compile(r"^Simulated Pimrose reader (\S+) on (.+), commands at (\S+)$")
ORIGIN_LINE = re.compile(r"^https://localhost:\d+$")
QUIT_TIMEOUT = 60


class Failure(Exception):
    pass


class Session:
    """The script's process with its output read line by line."""

    def __init__(self, command, env):
        self.process = subprocess.Popen(
            command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True, text=True, errors="replace")
        self.lines = []
        self._queue = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self._queue.put(line.rstrip("\n"))
        self._queue.put(None)

    def wait_for_line(self, what, matches, timeout):
        """The first line (old or new) that `matches`; fails after `timeout` s."""
        for line in self.lines:
            if matches(line):
                return line
        deadline = time.monotonic() + timeout
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise Failure(f"no line with {what} within {timeout} s")
            try:
                line = self._queue.get(timeout=remaining)
            except queue.Empty:
                continue
            if line is None:
                self._queue.put(None)
                raise Failure(f"the script ended (status {self.process.wait()}) before a line with {what}")
            self.lines.append(line)
            if matches(line):
                return line

    def drain(self):
        while True:
            line = self._queue.get()
            if line is None:
                return
            self.lines.append(line)

    def processes(self):
        """Every process of the session (pid, name), the script's own included."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat_file:
                    fields = stat_file.read()
            except OSError:
                continue
            name = fields[fields.index("(") + 1:fields.rindex(")")]
            after_name = fields[fields.rindex(")") + 2:].split()
            if after_name[0] != "Z" and int(after_name[3]) == self.process.pid:
                found.append((int(entry), name))
        return found

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()


def check_session(args, session):
    # After a build the build's output comes first; the session's first line
    # is the simulator's.
    built_first = os.environ.get("ORV_SKIP_BUILD") != "1"
    starts_session = (lambda line: line.startswith("Simulated Pimrose reader ")) if built_first else (
        lambda line: line.strip() != "")
    first = session.wait_for_line("the simulator's start", starts_session, args.start_timeout)
    match = SIMULATOR_LINE.match(first)
    if match is None:
        raise Failure(f"the first line is not the simulator's: {first!r}")
    serial, place, control = match.groups()
    if not stat.S_ISSOCK(os.stat(control).st_mode):
        raise Failure(f"{control} is not a socket")
    road_usb = not args.network
    if road_usb != place.startswith("the virtual USB bus "):
        raise Failure(f"the reader is not on the expected road: {place}")
    print(f"simulator: {first}")

    simulator = os.path.join(args.build_dir, "bin", "orv-reader-sim")
    answer = subprocess.run([simulator, "--send", control, "queue", "0.42"], capture_output=True, text=True,
                            timeout=30)
    if answer.returncode != 0 or not answer.stdout.startswith("ok: 1 measurements queued"):
        raise Failure(f"--send queue 0.42 answered {answer.returncode}: {answer.stdout!r} {answer.stderr!r}")
    print(f"--send queue 0.42: {answer.stdout.strip()}")

    if road_usb:
        origin = session.wait_for_line("the update service's origin", ORIGIN_LINE.match, 30)
        print(f"update service: {origin}")
        arrival = 'Creating device: "Orvane GmbH" "Pimrose" @ '
        where = f"virtual-usb/{serial}"
    else:
        arrival = 'Creating device: "Orvane GmbH" "Pimrose" @ "127.0.0.1:'
        where = "[ Network ]"
    line = session.wait_for_line("the reader's arrival", lambda line: arrival in line and where in line, 60)
    print(f"arrival: {line[:160]}")

    names = [name for _, name in session.processes()]
    if not road_usb and any(name.startswith("orv-update") for name in names):
        raise Failure("an update service runs on the network road")
    pimrose = [pid for pid, name in session.processes() if name == "Pimrose"]
    if len(pimrose) != 1:
        raise Failure(f"expected one Pimrose process, found {names}")
    os.kill(pimrose[0], signal.SIGTERM)
    try:
        status = session.process.wait(timeout=QUIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"the script did not end within {QUIT_TIMEOUT} s of SIGTERM to Pimrose")
    session.drain()
    if status != 0:
        raise Failure(f"the script exited with status {status}")
    deadline = time.monotonic() + 10
    while session.processes() and time.monotonic() < deadline:
        time.sleep(0.1)
    left = session.processes()
    if left:
        raise Failure(f"processes left behind: {left}")
    if os.path.exists(os.path.dirname(control)):
        raise Failure(f"the temporary folder {os.path.dirname(control)} is left behind")
    print("Pimrose quit on SIGTERM; the script exited with 0 and left nothing behind")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("repo", help="the repository's top folder")
    parser.add_argument("--network", action="store_true", help="the network road instead of the USB road")
    parser.add_argument("--start-timeout", type=float, default=120,
                        help="seconds until the simulator's first line (the build's time without ORV_SKIP_BUILD)")
    args = parser.parse_args()
    args.build_dir = os.environ.get("ORV_BUILD_DIR", os.path.join(args.repo, "build"))

    command = ["xvfb-run", "-a", "-s", "-noreset -screen 0 1920x1080x24", os.path.join(args.repo, "scripts", "run.sh"),
               "--with-simulator"]
    if args.network:
        command.append("--network")
    profile = tempfile.mkdtemp(prefix="pimrose-smoke-")
    env = dict(os.environ)
    # A first start on a profile of its own, on the virtual X server.
    env.update(HOME=profile, XDG_CONFIG_HOME=f"{profile}/config", XDG_DATA_HOME=f"{profile}/data",
               XDG_CACHE_HOME=f"{profile}/cache", XDG_STATE_HOME=f"{profile}/state",
               QT_QPA_PLATFORM="xcb", LIBGL_ALWAYS_SOFTWARE="1")
    session = Session(command, env)
    try:
        check_session(args, session)
        return 0
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print("--- the script's output (last 60 lines) ---", file=sys.stderr)
        for line in session.lines[-60:]:
            print(line[:300], file=sys.stderr)
        return 1
    finally:
        session.stop()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
