#!/usr/bin/env python3
"""Hand-offs between screens by name: every dynamic property set by name
must be one some code reads (a Q_PROPERTY, a property("...") read, or the
name a property-change handler looks for), and every method invoked by name
(QMetaObject::invokeMethod with a string) must be invokable (Q_INVOKABLE or
a slot). A screen opened on a record is handed what it reads through what it
exposes (shell/forms/Aberturas.h); these names are what is left to check.
Prints each offending line and exits 1. The tree checked is the project's
src, or the src under the folder given."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

# Properties and slots Qt itself declares, set or invoked by name on widgets.
QT_PROPERTIES = {"enabled", "checked", "text", "visible", "keyValue", "readOnly", "value", "currentIndex",
                 "toolTip", "title", "windowTitle", "placeholderText", "initialDir"}
QT_SLOTS = {"quit", "close", "deleteLater", "show", "hide", "update", "repaint", "setFocus", "accept", "reject",
            "click", "raise", "activateWindow", "clear", "selectAll"}

NAME = r'(?:QStringLiteral\(|QLatin1String\()?"([A-Za-z_][A-Za-z_0-9]*)"'
SET_PROPERTY = re.compile(r'setProperty\(\s*' + NAME)
READ_PROPERTY = re.compile(r'\bproperty\(\s*' + NAME)
# A helper that reads a property by the name handed to it.
HELPER_READ = re.compile(r'Propriedade\w*\(\s*[\w.*&>-]+\s*,\s*' + NAME)
PROPERTY_NAME = re.compile(r'propertyName\(\)\s*==\s*"([A-Za-z_][A-Za-z_0-9]*)"')
Q_PROPERTY = re.compile(r'Q_PROPERTY\(\s*[\w:<>*&\s]+?\b([A-Za-z_][A-Za-z_0-9]*)\s+(?:READ|WRITE|MEMBER)\b')
INVOKE = re.compile(r'QMetaObject::invokeMethod\(\s*[^,()]+(?:\([^()]*\))?\s*,\s*' + NAME)
INVOKABLE = re.compile(r'Q_INVOKABLE\s+[^;(]*?\b([A-Za-z_][A-Za-z_0-9]*)\s*\(')
ACCESS = re.compile(r'^\s*(public|protected|private)\s*(Q_SLOTS|slots)?\s*:')
SIGNALS = re.compile(r'^\s*(signals|Q_SIGNALS)\s*:')
DECLARED = re.compile(r'\b([A-Za-z_][A-Za-z_0-9]*)\s*\(')


OPENER = re.compile(r'AbreTela\w*Operacao\s*\(')
MAP_KEY = re.compile(r'\{\s*QStringLiteral\("([A-Za-z_][A-Za-z_0-9]*)"\)\s*,')


def opener_keys(text):
    """The property names of the maps handed to commercial's openers by
    class name (AbreTelaOperacao and its kin), with their line numbers."""
    for m in OPENER.finditer(text):
        depth, j = 0, m.end() - 1
        while j < len(text):
            if text[j] == "(":
                depth += 1
            elif text[j] == ")":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        for k in MAP_KEY.finditer(text, m.end() - 1, j):
            yield k.group(1), text.count("\n", 0, k.start()) + 1


def code(text):
    # Comment lines say what the code does; they neither set nor read (kept
    # empty, so the lines keep their numbers).
    return "\n".join("" if line.lstrip().startswith("//") else line for line in text.splitlines())


def main():
    files = sorted(p for p in SRC.rglob("*") if p.suffix in (".cpp", ".h"))
    texts = {p: code(p.read_text(encoding="utf-8", errors="replace")) for p in files}

    read, invokable = set(QT_PROPERTIES), set(QT_SLOTS)
    for p, text in texts.items():
        read.update(READ_PROPERTY.findall(text))
        read.update(PROPERTY_NAME.findall(text))
        read.update(HELPER_READ.findall(text))
        read.update(Q_PROPERTY.findall(text))
        invokable.update(INVOKABLE.findall(text))
        if p.suffix == ".h":
            in_slots = False
            for line in text.splitlines():
                m = ACCESS.match(line)
                if m:
                    in_slots = bool(m.group(2))
                    continue
                if SIGNALS.match(line):
                    in_slots = True  # a signal can be invoked by name too
                    continue
                if in_slots:
                    invokable.update(DECLARED.findall(line.split("//")[0]))

    faults = []
    for p, text in texts.items():
        rel = p.relative_to(ROOT)
        for n, line in enumerate(text.splitlines(), 1):
            for name in SET_PROPERTY.findall(line):
                if name not in read:
                    faults.append(f"{rel}:{n}: property \"{name}\" is set but nothing reads it")
            for name in INVOKE.findall(line):
                if name not in invokable:
                    faults.append(f"{rel}:{n}: \"{name}\" is invoked by name but is not invokable")
        for name, n in opener_keys(text):
            if name not in read:
                faults.append(f"{rel}:{n}: property \"{name}\" is handed over but nothing reads it")
    for f in faults:
        print(f)
    if faults:
        print("Hand-offs by name that fail silently: call what the opened screen exposes instead "
              "(shell/forms/Aberturas.h)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
