#!/usr/bin/env python3
"""Wall time of a frame at max load through the headless driver: makes the max-load save
(scripts/max_load_save.py) in a temp folder, logs in, lets the carriers fill the ground for
30 s of game time, then times `advance` over SECONDS of game time (median of REPEATS): the
game's CPU time per frame (what a loaded machine moves least) and the wall time.

    scripts/bench_driver_max_load.py [--binary B] [--seconds 20] [--repeats 3]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Game:
    def __init__(self, binary, data_dir):
        self.p = subprocess.Popen([binary, "--headless", "--script", "-", "--data-dir", data_dir,
                                   "--clock", "1798675200", "--seed", "1"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, cmd):
        self.p.stdin.write(json.dumps(cmd) + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.p.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def close(self):
        self.send({"cmd": "quit"})
        self.p.wait()


def carriers(game):
    total = 0
    for planet in range(1, 11):
        got = game.send({"cmd": "get", "path": "PlanetView%d/Carriers" % planet})
        total += got["node"].get("carriers", 0) if got.get("ok") else 0
    return total


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default=os.environ.get("STARHIVE_BENCH_BINARY", os.path.join(ROOT, "build/release/starhive")))
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--repeats", type=int, default=3)
    a = ap.parse_args()
    work = tempfile.mkdtemp()
    try:
        data = os.path.join(work, "d")
        save = subprocess.run([os.path.join(ROOT, "scripts/max_load_save.py")], capture_output=True, text=True, check=True).stdout
        subprocess.run([a.binary, "--headless", "--script", "-", "--data-dir", data, "--clock", "1798675200"],
                       input=save, capture_output=True, text=True, check=True)
        game = Game(a.binary, data)
        game.send({"cmd": "press", "path": "LoginButton"})
        game.send({"cmd": "advance", "seconds": 33})
        per_frame, wall = [], []
        for _ in range(a.repeats):
            started, cpu = time.perf_counter(), game.cpu_seconds()
            frames = game.send({"cmd": "advance", "seconds": a.seconds})["frames"]
            per_frame.append((game.cpu_seconds() - cpu) * 1000 / frames)
            wall.append((time.perf_counter() - started) * 1000 / frames)
        shown = carriers(game)
        game.close()
        ms = statistics.median(per_frame)
        print("driver max load: %.3f ms CPU a frame (%.0fx real time), wall %.3f ms, %d carriers, CPU runs %s" %
              (ms, 1000 / 60 / ms, statistics.median(wall), shown, " ".join("%.3f" % v for v in per_frame)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
