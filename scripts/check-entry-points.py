#!/usr/bin/env python3
"""Second ways into a button's action: a double click on a grid or list, a
shortcut or a menu action that runs what a button runs. A button can be off
(the group's right, the record's state), so such an entry goes through the
button itself (connected to its click(), which does nothing while the button
is off) or asks the button whether it is on. Flags, in the screens
(src/*/forms), each connection of a double click, an item activation, a
shortcut or an action whose handler is a button's (the handler of a button
`b` is `bClick`, or a function the same file connects to `b`'s clicked)
without `b->click()` or `b->isEnabled()`. Prints each line and exits 1. The
tree checked is the project's, or the one under the folder given."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

ENTRY = re.compile(r'connect\(\s*[^,]+,\s*&\w+::(doubleClicked|cellDoubleClicked|itemDoubleClicked|activated|'
                   r'cellActivated|itemActivated|triggered)\b')
# A button's clicked connected to a handler: connect(b, &X::clicked, this, [..] { ... f(); ... });
# or aoClicar(b, [..] { f(); }) / aoClicar(this, b, ...).
CLICKED = re.compile(r'(?:connect\(\s*(\w+)\s*,\s*&\w+::clicked\b|aoClicar\(\s*(?:this\s*,\s*)?(\w+)\s*,)')
CALL = re.compile(r'\b([A-Za-z_]\w*)\s*\(')


def calls(text):
    """Each call in the text as its name and its whole argument text: the
    same routine with other arguments is another action."""
    found = []
    for m in CALL.finditer(text):
        if text[:m.start()].rstrip().endswith(('->', '.')):
            continue  # a method of another object, not the screen's handler
        level = 0
        for k in range(m.end() - 1, len(text)):
            if text[k] == '(':
                level += 1
            elif text[k] == ')':
                level -= 1
                if level == 0:
                    found.append((m.group(1), m.group(1) + re.sub(r'\s+', '', text[m.end() - 1:k + 1])))
                    break
    return found
# The buttons a screen declares (members or locals of a button type).
BUTTON = re.compile(r'\b(?:QPushButton|QToolButton|QAbstractButton)\s*\*\s*(\w+)')
# Closing a screen or clearing its search is no right a group is refused.
CLOSING = re.compile(r'^(btnFechar\w*|BtnFechar\w*|btnNovaPesquisa|btnSair)$')
# Entries that share a routine with a button without being its way in, each
# with its reason.
NOT_THE_BUTTONS = {
    ("src/shell/forms/UnManutencaoEventoAutorizado.cpp", "btnPesquisarRotinaUtilizada"):
        "choosing a group or an application shows its rights; the search button repeats that display",
    ("src/shell/forms/UnManutencaoEventoAutorizado.cpp", "btnCancelarPesquisaRotinaUtilizada"):
        "choosing a group or an application shows its rights; clearing the search shows them the same way",
    ("src/data/forms/UnCadastroParametros.cpp", "btnAbrirPastaGED"):
        "the combo and the button only share the reading of the parameters row",
}
IGNORED_CALLS = {"runGuarded", "connect", "guarda", "guardado", "protegido", "protegidoPesquisa", "QStringLiteral",
                 "if", "for", "while", "return", "switch"}


def statement(lines, i):
    """The text of the statement that starts at line i (up to its ';' at depth 0)."""
    text = ''
    depth = 0
    for k in range(i, min(i + 15, len(lines))):
        text += lines[k] + '\n'
        for ch in lines[k]:
            if ch in '({':
                depth += 1
            elif ch in ')}':
                depth -= 1
        if depth <= 0 and lines[k].rstrip().endswith(';'):
            break
    return text


def main():
    failed = False
    for path in sorted(SRC.glob('*/forms/*.cpp')):
        lines = path.read_text(encoding='utf-8', errors='replace').split('\n')
        header = path.with_suffix('.h')
        declared = set(BUTTON.findall('\n'.join(lines)))
        if header.exists():
            declared |= set(BUTTON.findall(header.read_text(encoding='utf-8', errors='replace')))
        # handler name -> buttons whose click runs it
        handlers = {}
        for i, line in enumerate(lines):
            m = CLICKED.search(line)
            if not m:
                continue
            button = m.group(1) or m.group(2)
            body = statement(lines, i)[m.end() - line.find(m.group(0)) - len(m.group(0)) + len(m.group(0)):]
            # The button's own handler: the first routine its click calls.
            for name, call in calls(body):
                if name not in IGNORED_CALLS and name != button:
                    handlers.setdefault(call, set()).add(button)
                    break
        for i, line in enumerate(lines):
            if line.lstrip().startswith('//') or not ENTRY.search(line):
                continue
            body = statement(lines, i)
            buttons = set()
            for name, call in calls(body):
                if name.endswith('Click') and name[:-5]:
                    buttons.add(name[:-5])
                buttons |= handlers.get(call, set())
            # A member function pointer handed as the slot: &Class::bttXClick.
            for slot in re.findall(r'&\w+::(\w+)\)', body):
                if slot.endswith('Click'):
                    buttons.add(slot[:-5])
                buttons |= handlers.get(slot + '()', set())
            relative = str(path.relative_to(ROOT))
            buttons = {b for b in buttons
                       if b in declared and not CLOSING.match(b) and (relative, b) not in NOT_THE_BUTTONS}
            asked = [b for b in buttons
                     if re.search(r'\b' + re.escape(b) + r'\s*->\s*(click|animateClick|isEnabled)\b', body)
                     or re.search(r'\b' + re.escape(b) + r'\s*,\s*&\w+::click\b', body)
                     or re.search(r'TagComponente\(\s*' + re.escape(b) + r'\s*\)', body)]
            if buttons and not asked:
                names = ', '.join(sorted(buttons))
                print(f"{path.relative_to(ROOT)}:{i + 1}: runs the action of {names} without asking whether it is on")
                failed = True
    if failed:
        print("A second way into a button's action: connect it to the button's click() or ask the button's isEnabled()",
              file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
