#!/usr/bin/env python3
"""State kept in memory that a unit of work's refusal may leave behind: in
each function of src/ that opens a unit of work, or is handed one, (platform::db::UnitOfWork,
a Transaction or a Savepoint) and commits it, the assignments to members
(`name_ =`, `this->x =`), to the screen's or caller's state (`tela.x =`,
`ctx.x =`, `*ptr =`) and to static caches made after the unit opens and
before its commit. A refusal or a failure between them rolls the database
back and keeps the memory as changed: each place is either set after the
commit, restored on the rollback, or sound because nothing after it can
refuse. Lists the places for review (exit 0); with --count prints only
their number. The tree searched is the project's, or the one under the
folder given."""
import pathlib
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith('--')]
ROOT = pathlib.Path(args[0]).resolve() if args else pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

OPENS = re.compile(r'\b(UnitOfWork|Savepoint)\b\s+\w+\s*[({]|\bTransaction\s+\w+\s*\(|->start\(\)|\.start\(\)')
COMMITS = re.compile(r'\.commit(Work|Retaining)?\(\)|->commit(Work|Retaining)?\(\)|\bunidade\w*\s*(\.|->)\s*commit\(')
STATE = re.compile(r'^\s*(?:(\w+_)|this->(\w+)|(?:tela|ctx|contexto|estado|e\.ctx|tela_|lembradas)\s*(?:\.|->)\s*(\w+)|'
                   r'\*\s*[\w.]+|(?:lembradas|tela|ctx)\b)\s*'
                   r'(?:\[[^\]]*\]\s*)?(=|\+=|-=|<<)(?!=)')


def functions(lines):
    """(start, end) line ranges of the top-level function bodies."""
    depth = 0
    start = None
    for i, line in enumerate(lines):
        code = line.split('//', 1)[0]
        for ch in code:
            if ch == '{':
                if depth == 0 or (depth == 1 and start is None):
                    pass
                depth += 1
                if depth == 1 and start is None:
                    start = i
            elif ch == '}':
                depth -= 1
                if depth == 0 and start is not None:
                    yield start, i
                    start = None
        if depth == 0:
            start = None


def main():
    count_only = '--count' in sys.argv
    found = []
    for path in sorted(SRC.rglob('*.cpp')):
        lines = path.read_text(encoding='utf-8', errors='replace').split('\n')
        for start, end in functions(lines):
            body = lines[start:end + 1]
            # A routine handed the caller's unit (its transaction, the
            # calculation's state) runs inside it from its first line.
            header = ' '.join(lines[max(0, start - 3):start + 1])
            inside = bool(re.search(r'\b(Transaction|EstadoDocumento|UnitOfWork)\s*&', header))
            opened = 0 if inside else None
            for k, line in enumerate(body):
                code = line.split('//', 1)[0]
                if opened is None and OPENS.search(code):
                    opened = k
                    continue
                if opened is not None and COMMITS.search(code):
                    opened = None
                    continue
                if opened is not None and STATE.search(code):
                    found.append(f"{path.relative_to(ROOT)}:{start + k + 1}: {line.strip()}")
    if count_only:
        print(len(found))
    else:
        print('\n'.join(found))
    return 0


if __name__ == '__main__':
    sys.exit(main())
