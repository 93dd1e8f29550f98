#!/usr/bin/env python3
"""Routines that only the tests call: every function defined in src/ whose
name appears in src/ nowhere but on its own definition and declaration
lines, and appears in tests/. Such a routine is either a step the program
forgot to take (a screen's button that does the work another way) or a seam
the tests need (a setter of a hook, a reader of state the program keeps to
itself). The seams are listed, each with its reason, in
scripts/test-only-routines.txt ("Name  reason", one a line, '#' starts a
comment line). Prints every routine found that the list does not hold and
exits 1; a listed name the program now calls is reported as stale (exit 1
too, so the list stays true). The tree checked is the project's, or the one
under the folder given."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
TESTS = ROOT / "tests"
ALLOWED = ROOT / "scripts" / "test-only-routines.txt"

KEYWORDS = {"return", "if", "for", "while", "switch", "else", "case", "namespace", "using", "typedef", "template",
            "class", "struct", "enum", "union", "static_assert", "throw", "new", "delete", "co_return", "goto",
            "sizeof", "do", "catch", "try", "emit", "Q_EMIT", "and", "or", "not", "default", "public", "private",
            "protected", "decltype", "alignof", "requires"}
# A definition or declaration: a type (and qualifiers) at the start of the
# line, then the name, then its parameters.
HEAD = re.compile(r'^\s*(?P<prefix>(?:\[\[\w+\]\]\s*)?[A-Za-z_][\w:<>,\s\*&]*?[\s\*&])(?P<qual>(?:\w+::)*)(?P<name>~?[A-Za-z_]\w*)\s*\(')
# A definition at the start of a line of a .cpp, possibly over several lines.
DEF = re.compile(r'^(?P<prefix>[A-Za-z_][\w:<>,\s\*&]*?[\s\*&])(?P<qual>(?:\w+::)*)(?P<name>[A-Za-z_]\w*)\s*\(')
IDENT = re.compile(r'[A-Za-z_]\w*')
COMMENT_BLOCK = re.compile(r'/\*.*?\*/', re.S)
COMMENT_LINE = re.compile(r'//.*$', re.M)


def without_comments(text):
    # Block comments become as many empty lines, so line numbers hold.
    text = COMMENT_BLOCK.sub(lambda m: '\n' * m.group(0).count('\n'), text)
    return COMMENT_LINE.sub('', text)


def sources(folder):
    for path in sorted(folder.rglob('*')):
        if path.suffix in ('.cpp', '.h') and path.is_file():
            yield path, without_comments(path.read_text(encoding='utf-8', errors='replace')).split('\n')


def is_head(line):
    m = HEAD.match(line)
    if not m:
        return None
    if '<<' in m.group('prefix'):  # "lines << Name(...)": a call, not a head
        return None
    first = IDENT.match(m.group('prefix').strip().lstrip('[').strip())
    if first and first.group(0) in KEYWORDS:
        return None
    return m


def definitions(path, lines):
    """The free functions and methods a .cpp defines: (name, line index)."""
    found = []
    depth_ns_free = True
    for i, line in enumerate(lines):
        m = DEF.match(line)
        if not m:
            continue
        first = IDENT.match(m.group('prefix').strip())
        if first and first.group(0) in KEYWORDS:
            continue
        name = m.group('name')
        qual = m.group('qual')
        if name.startswith('operator') or name in ('Q_OBJECT', 'TEST', 'TEST_F'):
            continue
        if qual and qual.rstrip(':').split('::')[-1] == name:
            continue  # a constructor
        # Past the parameters: a body, an initialiser list or qualifiers make
        # it a definition; a semicolon a declaration.
        rest = '\n'.join(lines[i:i + 12])
        start = rest.index('(', m.start('name'))
        level = 0
        end = None
        for k in range(start, len(rest)):
            if rest[k] == '(':
                level += 1
            elif rest[k] == ')':
                level -= 1
                if level == 0:
                    end = k
                    break
        if end is None:
            continue
        tail = rest[end + 1:].lstrip()
        while True:
            q = re.match(r'(const|override|noexcept|final|&&|&|->\s*[\w:<>,\s\*&]+?(?=\{))\s*', tail)
            if not q:
                break
            tail = tail[q.end():]
        if tail.startswith('{') or (tail.startswith(':') and not tail.startswith('::')):
            found.append((name, i))
    return found


def main():
    src = list(sources(SRC))
    tests = list(sources(TESTS))
    defined = {}
    for path, lines in src:
        if path.suffix == '.cpp':
            for name, i in definitions(path, lines):
                defined.setdefault(name, []).append((path, i))

    # Every use of each name in src/, but for the lines that define or
    # declare a function of that name.
    used = {}
    for path, lines in src:
        for line in lines:
            head = is_head(line)
            declared = head.group('name') if head else None
            for m in IDENT.finditer(line):
                word = m.group(0)
                if word in defined:
                    if word == declared and m.start() == head.start('name'):
                        continue
                    used[word] = used.get(word, 0) + 1
    in_tests = set()
    for path, lines in tests:
        for line in lines:
            for m in IDENT.finditer(line):
                if m.group(0) in defined:
                    in_tests.add(m.group(0))

    only_tests = sorted(n for n in defined if used.get(n, 0) == 0 and n in in_tests)

    allowed = {}
    if ALLOWED.exists():
        for raw in ALLOWED.read_text(encoding='utf-8').splitlines():
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            parts = line.split(None, 1)
            allowed[parts[0]] = parts[1] if len(parts) > 1 else ''

    failed = False
    for name in only_tests:
        if name not in allowed:
            path, i = defined[name][0]
            print(f"{path.relative_to(ROOT)}:{i + 1}: {name} is called only by the tests")
            failed = True
        elif not allowed[name].strip():
            print(f"scripts/test-only-routines.txt: {name} has no reason")
            failed = True
    for name in sorted(allowed):
        if name not in only_tests:
            print(f"scripts/test-only-routines.txt: {name} is no longer a routine only the tests call: take it off")
            failed = True
    if failed:
        print("A routine only the tests call: call it where the program's step is, remove it when another routine "
              "does the step, or list it as a test seam with its reason", file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
