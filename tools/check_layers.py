#!/usr/bin/env python3
"""Fails when an #include crosses the libraries' graph.

The graph is the table cmake/libraries.txt, the one the build makes its libraries
from. A file under engine/ or src/ belongs to the row whose folder holds it. Each of its
#include lines is resolved as the compiler finds it: a quoted name first next to the
including file, then (quoted or angle) from the include roots, the tree's root and src/.
An include that resolves to no file of the tree is an outside header and is skipped.

A file may include its own library and the libraries its row names under "uses", each
one by name: a library that a used library uses in turn is not open to it (name it in
the row when the code needs it), and no header its row names under "avoids" (a path from
the tree's root; it must be a file of the tree). On top of that:
  - the engine never includes game code (src/);
  - the SDL backend (engine/sdl) is included only from app/, tools/ and tests/;
  - a file of engine/ or src/ never includes app/, tools/, bench/ or tests/.
The table itself must hold: rows name only rows above them (so the graph has no
cycle), folders do not nest, and every source file of engine/ and src/ is in a row.
Every use a row names is needed: some #include of the row's own files resolves into the
used library (a use nothing includes only widens what the library may reach).
A library with sources (a .cpp below its folder) has its tests in the folder that
mirrors it, tests/ plus its folder without "src/" (tests/battle/map for src/battle/map,
tests/engine/core for engine/core), with at least one .cpp below it: the program
tests/CMakeLists.txt builds from that folder, named test_ plus the folder's parts
joined by "_" (test_battle_map).
When the tree has docs/architecture.md, it names every library of the table, and where
it draws the layers (lines "layer N  lib lib ...") each library stands on its layer: one
above the highest layer among its uses, layer 0 for a library that uses none.

Usage: tools/check_layers [--root DIR] [--table FILE]
Prints one line per finding and exits 1 when there is any, else prints
"check_layers: ok" and exits 0.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp')
KEYWORDS = ('uses', 'packages', 'if', 'avoids')
SDL_FOLDER = 'engine/sdl'
SDL_USERS = ('app', 'tools', 'tests')


class Row:
    def __init__(self, name, folder, line):
        self.name = name
        self.folder = folder
        self.line = line
        self.uses = []
        self.packages = []
        self.avoids = []
        self.option = None


def read_table(path, problems):
    """The table's rows in their order; problems of its form go to `problems`."""
    rows = []
    texts = []  # (line number, joined text) of each row
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            text = raw.split('#', 1)[0].rstrip()
            if not text.strip():
                continue
            if text[0] in ' \t':
                if not texts:
                    problems.append(f'{path}:{number}: an indented line before the first row')
                    continue
                texts[-1][1].extend(text.split())
            else:
                texts.append((number, text.split()))
    for number, tokens in texts:
        if len(tokens) < 2 or tokens[1] in KEYWORDS:
            problems.append(f'{path}:{number}: a row needs a library name and a folder')
            continue
        row = Row(tokens[0], tokens[1].rstrip('/'), number)
        mode = None
        for token in tokens[2:]:
            if token in KEYWORDS:
                mode = token
            elif mode == 'uses':
                row.uses.append(token)
            elif mode == 'packages':
                row.packages.append(token)
            elif mode == 'avoids':
                row.avoids.append(token)
            elif mode == 'if' and row.option is None:
                row.option = token
            else:
                problems.append(f'{path}:{number}: the row of {row.name} has "{token}" outside its uses, packages, if and avoids')
        rows.append(row)
    return rows


def check_table(path, rows, problems):
    seen = {}
    for row in rows:
        if row.name in seen:
            problems.append(f'{path}:{row.line}: {row.name} has two rows')
        for used in row.uses:
            if used == row.name:
                problems.append(f'{path}:{row.line}: {row.name} uses itself')
            elif used not in seen:
                where = 'below it' if any(r.name == used for r in rows) else 'nowhere'
                problems.append(f'{path}:{row.line}: {row.name} uses {used}, whose row is {where}: '
                                'a row names only rows above it')
        seen[row.name] = row
    for a in rows:
        for b in rows:
            if a is not b and b.folder.startswith(a.folder + '/'):
                problems.append(f'{path}:{b.line}: the folder of {b.name} ({b.folder}) lies in the folder of {a.name} ({a.folder})')


def mirrored_tests(row):
    """The test folder and program of a row's library: tests/battle/map, test_battle_map."""
    folder = row.folder[len('src/'):] if row.folder.startswith('src/') else row.folder
    return 'tests/' + folder, 'test_' + folder.replace('/', '_')


def has_cpp(root, top):
    return any(file.endswith('.cpp') for file in source_files(root, top))


def check_tests(root, rows, problems):
    for row in rows:
        if not has_cpp(root, row.folder):
            continue
        folder, program = mirrored_tests(row)
        if not has_cpp(root, folder):
            problems.append(f'{row.name} ({row.folder}) has sources and no tests in {folder}/, '
                            f'the folder its test program {program} is built from')


DRAWN_LAYER = re.compile(r'^\s+layer\s+(\d+)\s+(.*)$')


def layers(rows):
    """Each library's layer: one above the highest of its uses (the rows come lowest first)."""
    layer = {}
    for row in rows:
        layer[row.name] = 1 + max((layer[used] for used in row.uses if used in layer), default=-1)
    return layer


def check_docs(root, rows, problems):
    docs = os.path.join(root, 'docs', 'architecture.md')
    if not os.path.isfile(docs):
        return
    with open(docs, encoding='utf-8') as f:
        text = f.read()
    for row in rows:
        if f'`{row.name}`' not in text:
            problems.append(f'docs/architecture.md: does not name the library {row.name} of the table')
    drawn = {}  # library -> (line number, layer) in the drawing
    for number, line in enumerate(text.splitlines(), 1):
        m = DRAWN_LAYER.match(line)
        if m:
            for name in m.group(2).split():
                drawn[name] = (number, int(m.group(1)))
    if not drawn:
        return
    layer = layers(rows)
    for row in rows:
        if row.name not in drawn:
            problems.append(f'docs/architecture.md: the drawing of the layers lacks {row.name} (layer {layer[row.name]})')
        elif drawn[row.name][1] != layer[row.name]:
            number, shown = drawn[row.name]
            problems.append(f'docs/architecture.md:{number}: the drawing puts {row.name} on layer {shown}; '
                            f'its uses put it on layer {layer[row.name]}')
    for name, (number, _) in sorted(drawn.items()):
        if name not in layer:
            problems.append(f'docs/architecture.md:{number}: the drawing of the layers shows {name}, which has no row')


def row_of(path, rows):
    for row in rows:
        if path == row.folder or path.startswith(row.folder + '/'):
            return row
    return None


def resolve(root, including, kind, name):
    """The tree path (relative to root, '/'-separated) an include names, or None."""
    candidates = []
    if kind == '"':
        candidates.append(os.path.join(os.path.dirname(including), name))
    candidates += [name, os.path.join('src', name)]
    for candidate in candidates:
        relative = os.path.normpath(candidate)
        if relative.startswith('..'):
            continue
        if os.path.isfile(os.path.join(root, relative)):
            return relative.replace(os.sep, '/')
    return None


def source_files(root, top):
    for folder, subfolders, files in os.walk(os.path.join(root, top)):
        subfolders.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, file), root).replace(os.sep, '/')


def check_tree(root, table, rows, problems):
    rank = {row.name: i for i, row in enumerate(rows)}
    needed = {row.name: set() for row in rows}  # the libraries each row's includes reach

    def above(target, own):  # does the target's row come after the own row's?
        return rank[target.name] > rank[own.name]

    for row in rows:
        for avoided in row.avoids:
            if not os.path.isfile(os.path.join(root, avoided)):
                problems.append(f'{row.name} avoids {avoided}, which is no file of the tree')
    for top in ('engine', 'src'):
        for file in source_files(root, top):
            own = row_of(file, rows)
            if own is None:
                problems.append(f'{file}: is in no library of the table')
                continue
            for number, kind, name, target_path in includes(root, file):
                target = row_of(target_path, rows)
                if target is not None:
                    needed[own.name].add(target.name)
                shown = f'{kind}{name}{">" if kind == "<" else chr(34)}'
                where = f'{file}:{number}: includes {shown}'
                if target is None:
                    problems.append(f'{where}, a file of no library ({target_path}); {own.name} may include only libraries')
                elif target is own:
                    continue
                elif target_path in own.avoids:
                    problems.append(f'{where}: {own.name} avoids {target_path}')
                elif own.folder.startswith('engine/') and target.folder.startswith('src/'):
                    problems.append(f'{where}: the engine ({own.name}) includes game code ({target.name})')
                elif target.folder == SDL_FOLDER:
                    problems.append(f'{where}: {own.name} includes the SDL backend ({target.name}), '
                                    'which only app/, tools/ and tests/ may use')
                elif target.name not in own.uses:
                    why = 'is above it' if above(target, own) else 'is not in its row\'s uses'
                    problems.append(f'{where}: {own.name} includes {target.name}, which {why}')
    for row in rows:
        for used in row.uses:
            if used != row.name and used not in needed[row.name]:
                problems.append(f'{table}:{row.line}: {row.name} uses {used}, which no #include of its files needs')
    # Outside the libraries only the SDL backend is held to its users.
    for top in ('app', 'tools', 'bench', 'tests'):
        if top in SDL_USERS:
            continue
        for file in source_files(root, top):
            for number, kind, name, target_path in includes(root, file):
                if target_path == SDL_FOLDER or target_path.startswith(SDL_FOLDER + '/'):
                    problems.append(f'{file}:{number}: includes the SDL backend ({name}), which only app/, tools/ and tests/ may use')


def includes(root, file):
    with open(os.path.join(root, file), encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            target_path = resolve(root, file, kind, name)
            if target_path is not None:
                yield number, kind, name, target_path


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description='Fails an #include the libraries\' table does not allow.')
    parser.add_argument('--root', default=os.path.dirname(here), help='the tree to check (the repository)')
    parser.add_argument('--table', help='the libraries\' table (ROOT/cmake/libraries.txt)')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    table = args.table or os.path.join(root, 'cmake', 'libraries.txt')
    problems = []
    if not os.path.isfile(table):
        print(f'check_layers: no libraries\' table at {table}')
        return 1
    rows = read_table(table, problems)
    check_table(os.path.relpath(table, root), rows, problems)
    check_tree(root, os.path.relpath(table, root), rows, problems)
    check_tests(root, rows, problems)
    check_docs(root, rows, problems)
    for problem in problems:
        print(f'layer violation: {problem}')
    if problems:
        print(f'check_layers: {len(problems)} finding(s)')
        return 1
    print('check_layers: ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
