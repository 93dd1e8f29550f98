#!/usr/bin/env python3
"""A rate cut to four places before it multiplies. The Decimal holds four
places, so a quotient taken first and multiplied afterwards loses the
digits past the fourth: 33,3333 / 100 is 0,3333 and 10.000,00 x 0,3333 gives
3.333,00 where 10.000,00 x 33,3333 / 100 gives 3.333,33. The product is
computed whole and divided once (shared::proportionHalfEven,
proportionRoundedHalfUp). Flags, in src/, an expression that divides by a
hundred (or by another amount) and multiplies the quotient: `x / 100 * y`,
`vezes(dividido(...), ...)`, `dividido(...) * y`, `(1 - x / 100) * y`.
Prints each line and exits 1. The tree checked is the project's, or the one
under the folder given."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

HUNDRED = r'(?:Decimal(?:::fromInt64)?\(\s*100\s*\)|\b100\b|kCem\w*)'
PATTERNS = [
    # x / 100 * y, x / Decimal(100) * y
    re.compile(r'/\s*' + HUNDRED + r'\s*\)?\s*\*'),
    # vezes(dividido(...), ...) or vezes(..., dividido(...))
    re.compile(r'\bvezes\s*\([^;]*\bdividido\s*\('),
    # dividido(...) * y
    re.compile(r'\bdividido\s*\([^()]*\)\s*\*'),
    # (1 - x / 100) or (1 + x / 100) as a factor
    re.compile(r'Decimal\(\s*1\s*\)\s*[-+]\s*(?:dividido\s*\(|[\w.()]+\s*/\s*' + HUNDRED + r')'),
]
# Lines whose arithmetic is in a statement's text (the engine computes it
# in its own numbers) or on binary values, not on the Decimal.
SKIP = re.compile(r'QStringLiteral\("[^"]*(/ 100|\* \()|toDouble\(\)|\bdouble\b')
# Places that look like one and are not, each with its reason.
NOT_A_RATE = {
    "src/fiscal/UnIBSCBS.cpp": "base x rate / 100 is an amount at four places, not a rate; the reduction then "
                               "multiplies it and the cent is rounded once",
    "src/reports/UnCurvaABCClientes.cpp": "whole numbers: the even share of the clients, in ten-thousandths",
}


def main():
    failed = False
    for path in sorted(SRC.rglob('*.cpp')):
        for i, line in enumerate(path.read_text(encoding='utf-8', errors='replace').split('\n')):
            code = line.split('//', 1)[0]
            if SKIP.search(code):
                continue
            if any(p.search(code) for p in PATTERNS) and str(path.relative_to(ROOT)) not in NOT_A_RATE:
                print(f"{path.relative_to(ROOT)}:{i + 1}: {line.strip()}")
                failed = True
    if failed:
        print("A rate cut to four places before it multiplies: compute the product and divide once "
              "(shared::proportionHalfEven or proportionRoundedHalfUp)", file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
