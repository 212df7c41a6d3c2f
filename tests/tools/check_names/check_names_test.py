#!/usr/bin/env python3
"""The names check on a small tree: what it reports, what it leaves alone, and the fix."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TOOL = os.path.join(ROOT, "tools", "check_names")

# A listed misspelling (Equiped), an unlisted one (Treasuer), a part no list knows (Zqxwv),
# the same words inside strings, characters and comments, a stored name kept by the
# tables, and a file named after a misspelled type with its include and build line.
HEADER = """#pragma once
#include <string>

// The chest of `TreasuerBox`; its key "isEquiped" is written as it stands. Its page
// lives in ui/lobby/levelup, a path whose words stay.
struct TreasuerBox {
    bool isEquiped = false;
    int Zqxwv = 1'000;
    int SetedStoredKey = 0;
    std::string key = "isEquiped Treasuer";
    std::string raw = R"x(isEquiped ")x";
    char quote = '"';
    /* isEquiped Treasuer */
};
"""
SOURCE = """#include "battle/TreasuerBox.h"

bool Opened(const TreasuerBox& box) { return box.isEquiped; }
"""
CMAKE = "add_library(sample STATIC battle/TreasuerBox.cpp)\n"


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def findings(output):
    """(file, line, identifier, part, right) of each finding line."""
    found = set()
    for line in output.splitlines():
        m = re.match(r"(\S+?)(?::(\d+)| \(file name\)): (\w+): (\w+) -> (\S+) \((listed|unlisted)\)$", line)
        if m:
            found.add((m.group(1), int(m.group(2) or 0), m.group(3), m.group(4), m.group(5)))
    return found


class CheckNamesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="check-names-")
        self.tree = os.path.join(self.dir, "tree")
        os.makedirs(os.path.join(self.tree, "src", "battle"))
        for name, text in (("src/battle/TreasuerBox.h", HEADER), ("src/battle/TreasuerBox.cpp", SOURCE),
                           ("src/CMakeLists.txt", CMAKE)):
            with open(os.path.join(self.tree, name), "w") as f:
                f.write(text)
        # The shipped tables, with one stored name added.
        self.tables = os.path.join(self.dir, "tables")
        shutil.copytree(os.path.join(ROOT, "tools", "names"), self.tables)
        with open(os.path.join(self.tables, "stored.txt"), "a") as f:
            f.write("SetedStoredKey\n")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def read(self, name):
        with open(os.path.join(self.tree, name)) as f:
            return f.read()

    def test_reports_code_names_only(self):
        result = run("--root", self.tree, "--tables", self.tables)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        h, cpp = "src/battle/TreasuerBox.h", "src/battle/TreasuerBox.cpp"
        self.assertEqual(findings(result.stdout), {
            (h, 0, "TreasuerBox", "Treasuer", "Treasure"),
            (h, 6, "TreasuerBox", "Treasuer", "Treasure"),
            (h, 7, "isEquiped", "Equiped", "Equipped"),
            (h, 8, "Zqxwv", "Zqxwv", "?"),
            (cpp, 0, "TreasuerBox", "Treasuer", "Treasure"),
            (cpp, 3, "TreasuerBox", "Treasuer", "Treasure"),
            (cpp, 3, "isEquiped", "Equiped", "Equipped"),
        })

    def test_fix_mends_names_files_and_includes_once(self):
        self.assertEqual(run("--fix", "--root", self.tree, "--tables", self.tables).returncode, 0)
        self.assertFalse(os.path.exists(os.path.join(self.tree, "src/battle/TreasuerBox.h")))
        header = self.read("src/battle/TreasureBox.h")
        source = self.read("src/battle/TreasureBox.cpp")
        self.assertEqual(header, HEADER.replace("`TreasuerBox`", "`TreasureBox`")
                         .replace("struct TreasuerBox", "struct TreasureBox")
                         .replace("bool isEquiped", "bool isEquipped")
                         .replace("/* isEquiped Treasuer */", "/* isEquipped Treasure */"))
        self.assertEqual(source, '#include "battle/TreasureBox.h"\n\n'
                         "bool Opened(const TreasureBox& box) { return box.isEquipped; }\n")
        self.assertEqual(self.read("src/CMakeLists.txt"), CMAKE.replace("TreasuerBox", "TreasureBox"))
        # Only the part no list knows is left, and a second fix changes nothing.
        result = run("--root", self.tree, "--tables", self.tables)
        self.assertEqual(findings(result.stdout), {("src/battle/TreasureBox.h", 8, "Zqxwv", "Zqxwv", "?")})
        before = {n: self.read(n) for n in ("src/battle/TreasureBox.h", "src/battle/TreasureBox.cpp")}
        self.assertEqual(run("--fix", "--root", self.tree, "--tables", self.tables).returncode, 0)
        self.assertEqual({n: self.read(n) for n in before}, before)

    def test_fix_leaves_a_name_that_would_meet_another(self):
        # The member's mended name is its accessor's: both would be one name.
        clash = "struct Troops {\n    int SetedCount = 0;\n    int SetCount() const { return SetedCount; }\n};\n"
        with open(os.path.join(self.tree, "src/battle/Troops.h"), "w") as f:
            f.write(clash)
        result = run("--fix", "--root", self.tree, "--tables", self.tables)
        self.assertIn("not mending SetedCount: SetCount is another name in src/battle/Troops.h", result.stderr)
        self.assertEqual(self.read("src/battle/Troops.h"), clash)
        self.assertIn(("src/battle/Troops.h", 2, "SetedCount", "Seted", "Set"),
                      findings(run("--root", self.tree, "--tables", self.tables).stdout))

    def test_the_repository_has_no_finding(self):
        result = run()
        self.assertEqual(result.returncode, 0, result.stdout[-3000:] + result.stderr)


if __name__ == "__main__":
    unittest.main()
