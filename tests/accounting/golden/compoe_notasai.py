#!/usr/bin/env python3
"""Composes NOTASAI-03-2026.txt, the accounting system's invoice file of the
fixture month in ArquivoCordilheiraTest.cpp, field by field from the layout
tables (positions, widths, kinds), independently of the program's writer.
Run it again after changing the fixture: python3 compoe_notasai.py"""
from decimal import Decimal, ROUND_HALF_UP
import os

SPECIAL = "<>!@#$%¨&*()_+={}[]?;:,|*\"~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ-./"


def txt(v, w):
    v = (v or "").strip()
    return v[:w].ljust(w)


def num(v, w):
    v = str(v).strip()
    return v[-w:].rjust(w, "0")


def amt(v, w):
    cents = int((Decimal(str(v)) * 100).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    return str(cents).rjust(w, "0")


def date(d):  # "dd/mm/yyyy" -> ddmmyyyy
    return d[0:2] + d[3:5] + d[6:10]


def cnpj(v, w, exterior=False):
    v = (v or "").strip()
    if exterior and len(v) > 11:
        return txt("00.000.000/0000-00", w)
    if not v:
        return txt("99.999.999/9999-99", w)
    if len(v) > 13:
        m = f"{v[0:2]}.{v[2:5]}.{v[5:8]}/{v[8:12]}-{v[12:14]}"
    else:
        m = f"{v[0:3]}.{v[3:6]}.{v[6:9]}-{v[9:11]}"
    return txt(m, w)


def phone(v):
    d = "".join(c for c in v if c not in SPECIAL and c != " ")
    if len(d) == 8:
        return "   " + d + "  "
    if len(d) == 10:
        return "0" + d[0:2] + d[2:10] + "  "
    if len(d) >= 11:
        return "0" + d[1:3] + d[3:11] + "  "
    return " " * 13


def check(line, size, pos_checks=()):
    assert len(line) == size, (len(line), size, line)
    return line


COMPANY_CNPJ = "11222333000181"
ISS_RATE = "5"
GENERATED = "01/04/2026"

SP = dict(uf="SP", kind=2, city="CAMPINAS", country="1058", ibge="3509502")
EX = dict(uf="EX", kind=3, city="BUENOS AIRES", country="639", ibge="9999999")

# id, cd, doc, name, short, state, ie, street, district, cep, phone, code,
# client, supplier, natural person with producer code, number, complement, suframa
PEOPLE = [
    dict(id=9311, doc="22333444000155", name="Cliente Um Ltda", short="CLIENTE UM", st=SP, ie="123.456.789.110",
         street="RUA DAS FLORES", district="CENTRO", cep="13010000", phone="3333-4444", code="1001",
         client=True, supplier=False, rural=False, number="100", compl="SALA 2", suframa=""),
    dict(id=9312, doc="AB123456789012", name="Importadora Sur SA", short="SUR", st=EX, ie="",
         street="AVENIDA DE MAYO", district="MONSERRAT", cep="00000000", phone="(11) 3333-4444", code="2002",
         client=True, supplier=True, rural=False, number="500", compl="", suframa=""),
    dict(id=9313, doc="", name="Consumidor São João", short="SEMDOC", st=SP, ie="",
         street="RUA B", district="JARDIM", cep="13020000", phone="(011) 9333-4444", code="",
         client=True, supplier=False, rural=False, number="", compl="", suframa=""),
    dict(id=9314, doc="12345678901", name="Joao Produtor", short="PRODUTOR", st=SP, ie="ISENTO",
         street="ESTRADA RURAL", district="ZONA RURAL", cep="13030000", phone="9 9999-8888", code="3003",
         client=False, supplier=True, rural=True, number="KM 5", compl="SITIO", suframa="123456789"),
]
BY_ID = {p["id"]: p for p in PEOPLE}

# Item: product id, product code, qty, total, icms base, icms rate, icms,
# ipi, st base, ipi rate, reduction, cst, ipi base, st icms, st rate, cfop,
# exempt icms, other icms, exempt ipi, other ipi
def item(pid, code, qty, total, base, rate, icms, cst="000", ipi="0", stbase="0", ipirate="0", red="0",
         ipibase="0", st="0", strate="0", cfop="5102", isento="0", outras="0", isentoipi="0", outrasipi="0"):
    return dict(pid=pid, code=code, qty=qty, total=total, base=base, rate=rate, icms=icms, cst=cst, ipi=ipi,
                stbase=stbase, ipirate=ipirate, red=red, ipibase=ipibase, st=st, strate=strate, cfop=cfop,
                isento=isento, outras=outras, isentoipi=isentoipi, outrasipi=outrasipi)


DOCS = [
    dict(nr=101, person=9311, date="02/03/2026", cfop="5102", cfop2="5405", total="1234.56", freight=1, cash=False,
         products="1234.56", services=[], ir="0", pis="0", cofins="0", csll="0", stbase="0", sticms="0",
         items=[item(9321, "P-001", "2", "100.00", "100.00", "7", "7.00", isento="0.05"),
                item(9322, "P-002", "1.5", "200.00", "200.00", "12", "24.00", cst="020", red="10"),
                item(9321, "P-001", "3", "934.56", "934.56", "18", "168.22")]),
    dict(nr=1234567, person=9312, date="05/03/2026", cfop="5102", cfop2="5405", total="500.00", freight=2, cash=False,
         products="500.00", services=[], ir="0", pis="0", cofins="0", csll="0", stbase="0", sticms="0",
         items=[item(9321, "P-001", "1", "100.00", "100.00", r, r + ".00") for r in ("18", "4", "12", "17", "7")]),
    dict(nr=103, person=9313, date="10/03/2026", cfop="5102", cfop2="5405", total="330.00", freight=0, cash=False,
         products="330.00", services=[], ir="0", pis="0", cofins="0", csll="0", stbase="360.00", sticms="28.80",
         items=[item(9322, "P-002", "1", "100.00", "100.00", "18", "18.00", cst="010", stbase="120.00", st="9.60",
                     strate="18") for _ in range(3)]
               + [item(9321, "P-001", "0.125", "30.00", "0", "0", "0", cst="051")]),
    dict(nr=104, person=9314, date="15/03/2026", cfop="5102", cfop2="5405", total="1358.00", freight=0, cash=True,
         products="1234.50", services=[], ir="4.00", pis="1.00", cofins="2.00", csll="3.00", stbase="0", sticms="0",
         items=[item(9322, "P-002", "10", "1234.50", "1234.50", "12", "148.14", ipi="123.45", ipirate="10",
                     ipibase="1234.50", outras="10.00", isentoipi="5.00", outrasipi="6.00", cfop="5101")]),
    dict(nr=105, person=9311, date="20/03/2026", cfop="5933", cfop2="0000", total="1500.00", freight=0, cash=False,
         products="1000.00", services=["333.33", "166.67"], ir="7.50", pis="0", cofins="0", csll="0", stbase="0",
         sticms="0",
         items=[item(9321, "P-001", "4", "1000.00", "1000.00", "18", "180.00")]),
]

D = Decimal


def cents(v):
    return D(str(v)).quantize(D("0.01"), rounding=ROUND_HALF_UP)


lines = []
seq = 1
rec = "0" + date(GENERATED) + cnpj(COMPANY_CNPJ, 18) + "1" + " " * 466 + num(seq, 6)
lines.append(check(rec, 500))

for p in PEOPLE:
    seq += 1
    st = p["st"]
    ext = st["kind"] == 3
    ie = "".join(c for c in p["ie"] if c not in SPECIAL).strip()
    rec = ("4"                                  # 1
           + cnpj(p["doc"], 18, ext)            # 2-19
           + txt(p["name"], 40)                 # 20-59
           + txt(p["short"], 20)                # 60-79
           + ("EX" if ext else st["uf"])        # 80-81
           + txt(ie, 20)                        # 82-101
           + txt(p["street"], 40)               # 102-141
           + txt(p["district"], 20)             # 142-161
           + txt(st["city"], 20)                # 162-181
           + txt(p["cep"], 8)                   # 182-189
           + "0000"                             # 190-193
           + phone(p["phone"])                  # 194-206
           + txt(p["code"] if p["client"] else "", 6)      # 207-212
           + " " * 3                            # 213-215
           + txt(p["code"] if p["supplier"] else "", 6)    # 216-221
           + " " * 3                            # 222-224
           + ("S" if p["rural"] else "N")       # 225
           + txt(p["short"], 18)                # 226-243
           + txt(p["number"], 5)                # 244-248
           + txt(p["compl"], 20)                # 249-268
           + txt(p["suframa"], 9)               # 269-277
           + txt(st["country"], 5)              # 278-282
           + "1"                                # 283
           + txt(st["ibge"], 7)                 # 284-290
           + " " * 204                          # 291-494
           + num(seq, 6))                       # 495-500
    assert rec[193:206] == phone(p["phone"])
    lines.append(check(rec, 500))

T = {k: D(0) for k in ("contabil", "isentas", "outras", "baseipi", "ipi", "isentasipi", "outrasipi", "mercst",
                       "basest", "icmsst", "dif", "baseiss", "iss", "irrf")}
TG = [[D(0), D(0)] for _ in range(4)]
for d in DOCS:
    seq += 1
    p = BY_ID[d["person"]]
    ext = p["st"]["kind"] == 3
    groups = {}
    for i in d["items"]:
        if D(i["icms"]) != 0:
            g = groups.setdefault(D(i["rate"]), [D(0), D(0)])
            g[0] += D(i["base"])
            g[1] += D(i["icms"])
    rates = sorted(groups)[:4]
    isentas = sum(D(i["isento"]) for i in d["items"])
    outras = sum(D(i["outras"]) for i in d["items"])
    baseipi = sum(D(i["ipibase"]) for i in d["items"])
    ipi = sum(D(i["ipi"]) for i in d["items"])
    isentasipi = sum(D(i["isentoipi"]) for i in d["items"])
    outrasipi = sum(D(i["outrasipi"]) for i in d["items"])
    st_items = [i for i in d["items"] if D(i["st"]) > 0]
    mercst = sum(D(i["total"]) for i in st_items)
    basest = D(d["stbase"]) if st_items else D(0)
    icmsst = D(d["sticms"]) if st_items else D(0)
    dif = sum(D(i["total"]) for i in d["items"] if i["cst"][1:3] == "51")
    baseiss = sum(D(s) for s in d["services"] if D(s) > 0)
    iss = sum(cents(D(s) * D(ISS_RATE) / 100) for s in d["services"] if D(s) > 0)
    has_services = bool(d["services"])
    icms_fields = ""
    for n in range(4):
        if n < len(rates):
            r = rates[n]
            icms_fields += amt(groups[r][0], 12) + amt(r, 4) + amt(groups[r][1], 12)
            TG[n][0] += groups[r][0]
            TG[n][1] += groups[r][1]
        else:
            icms_fields += "0" * 28
    rec = ("1"                                   # 1
           + date(d["date"])                     # 2-9
           + num(d["nr"], 6) + num(d["nr"], 6)   # 10-21
           + date(d["date"])                     # 22-29
           + " " * 3                             # 30-32
           + "55"                                # 33-34
           + txt("1", 3)                         # 35-37
           + " " * 3                             # 38-40
           + d["cfop"]                           # 41-44
           + "01" + "01" + "00"                  # 45-50
           + cnpj(p["doc"], 18, ext)             # 51-68
           + amt(d["total"], 12)                 # 69-80
           + "0" * 48                            # 81-128
           + " " * 8                             # 129-136
           + icms_fields                         # 137-248
           + amt(isentas, 12) + amt(outras, 12)  # 249-272
           + amt(baseipi, 12) + amt(ipi, 12)     # 273-296
           + amt(isentasipi, 12) + amt(outrasipi, 12)  # 297-320
           + amt(mercst, 12) + amt(basest, 12) + amt(icmsst, 12)  # 321-356
           + amt(dif, 12)                        # 357-368
           + amt(baseiss, 12) + amt(ISS_RATE, 4) + amt(iss, 12)  # 369-396
           + "0" * 12                            # 397-408
           + amt(d["ir"], 12)                    # 409-420
           + " " * 50                            # 421-470
           + txt("NFE", 5)                       # 471-475
           + ("S" if d["cash"] else "N")         # 476
           + d["cfop2"]                          # 477-480
           + "00000000"                          # 481-488
           + str(d["freight"] if d["freight"] in (1, 2) else 0)  # 489
           + amt(d["pis"], 12) + amt(d["cofins"], 12) + amt(d["csll"], 12)  # 490-525
           + "00000000" + "0000"                 # 526-537
           + amt(d["products"] if has_services else 0, 12)  # 538-549
           + "0" * 12                            # 550-561
           + "0000" + "000000"                   # 562-571
           + txt(p["short"][:18], 18)            # 572-589
           + " " * 5                             # 590-594
           + num(seq, 6))                        # 595-600
    assert rec[470:475] == "NFE  " and rec[136:148] == icms_fields[:12]
    lines.append(check(rec, 600))
    T["contabil"] += D(d["total"])
    for k, v in (("isentas", isentas), ("outras", outras), ("baseipi", baseipi), ("ipi", ipi),
                 ("isentasipi", isentasipi), ("outrasipi", outrasipi), ("mercst", mercst), ("basest", basest),
                 ("icmsst", icmsst), ("dif", dif), ("baseiss", baseiss), ("iss", iss), ("irrf", D(d["ir"]))):
        T[k] += v
    for i in d["items"]:
        seq += 1
        strate = D(i["strate"])
        strate_txt = str(int(strate)) if strate == strate.to_integral() else str(strate).replace(".", ",")
        rec = ("2"                                # 1
               + num(i["pid"], 10)                # 2-11
               + "000000000"                      # 12-20
               + amt(i["total"], 12)              # 21-32
               + num(int((D(i["qty"]) * 1000).to_integral_value(ROUND_HALF_UP)), 13)  # 33-45
               + "0" * 12                         # 46-57
               + amt(i["base"], 12)               # 58-69
               + amt(i["rate"], 5)                # 70-74
               + amt(i["ipi"], 12)                # 75-86
               + amt(i["stbase"], 12)             # 87-98
               + amt(i["ipirate"], 5)             # 99-103
               + amt(i["red"], 5)                 # 104-108
               + num(i["cst"], 3)                 # 109-111
               + txt(i["code"], 15)               # 112-126
               + ("050" if D(i["ipi"]) > 0 else "052")  # 127-129
               + amt(i["ipibase"], 12)            # 130-141
               + "007" + "0" * 53                 # 142-197
               + "007" + "0" * 53                 # 198-253
               + amt(i["st"], 12)                 # 254-265
               + num(strate_txt, 5)               # 266-270
               + amt(i["icms"], 12)               # 271-282
               + num(i["cfop"], 4)                # 283-286
               + " " * 208                        # 287-494
               + num(seq, 6))                     # 495-500
        lines.append(check(rec, 500))

seq += 1
totals = [T["contabil"], 0, 0, 0, 0]
for g in TG:
    totals += g
totals += [T["isentas"], T["outras"], T["baseipi"], T["ipi"], T["isentasipi"], T["outrasipi"], T["mercst"],
           T["basest"], T["icmsst"], T["dif"], T["baseiss"], T["iss"], 0, T["irrf"]]
assert len(totals) == 27
rec = "3" + "".join(amt(v, 12) for v in totals) + " " * 169 + num(seq, 6)
lines.append(check(rec, 500))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "NOTASAI-03-2026.txt")
with open(out, "wb") as f:
    f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))
print(out, len(lines), "lines")
