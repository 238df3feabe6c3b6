#!/usr/bin/python3
"""The font subset's maker and checker on small fixture trees: a character only a table
holds is in the subset, and a table character the subset lacks fails the check by name."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(ROOT, "tools", "web", "font_subset.py")
NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def tree(base, files):
    for rel, text in files.items():
        path = os.path.join(base, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return base


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


class FontSubset(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.base = self.tmp.name
        self.game = tree(os.path.join(self.base, "game"), {
            "file/planet.json": '{"data":[{"planet_name":"灰烬星"}]}',
            "game/Title.cpp": 'const char* title = "星巢";\n',
        })
        made = run("make", "--root", self.game, "--out", os.path.join(self.base, "fonts"), NOTO + ":2=sub.otf")
        self.assertEqual(made.returncode, 0, made.stderr)
        self.font = os.path.join(self.base, "fonts", "sub.otf")

    def tearDown(self):
        self.tmp.cleanup()

    def test_the_subset_holds_the_tables_and_the_code_and_little_else(self):
        checked = run("check", "--root", self.game, self.font)
        self.assertEqual(checked.returncode, 0, checked.stdout)
        self.assertLess(os.path.getsize(self.font), 100_000)  # the whole face is 16 MB

    def test_a_table_character_the_subset_lacks_fails_the_check_by_name(self):
        tree(self.game, {"config/events.json": '{"name":"龘星"}'})
        checked = run("check", "--root", self.game, self.font)
        self.assertEqual(checked.returncode, 1)
        self.assertIn("龘", checked.stdout)
        self.assertNotIn("星", checked.stdout.split(":")[-1])


if __name__ == "__main__":
    unittest.main()
