#pragma once

// The fiscal books read back as the authority's validator reads them, with
// none of the writers' code: the register tables are data under
// tests/fixtures/fiscal/leiautes, taken from the Guias Práticos, and the
// rules that tie registers together are written here from the Guias' text.
// Each function returns the faults found, one line each, naming the line
// of the file and the rule; an empty list is a file the checks accept.

#include <QByteArray>
#include <QStringList>

namespace conferencia {

// EFD ICMS/IPI: framing (| fields |, CR LF, Windows-1252), the register
// table (field count, required fields, formats), block order and hierarchy,
// x990, 9900, 9990 and 9999; COD_VER of the period; C100 by COD_SIT
// (exceptions 1 and 3), SER of models 55/57/65, C100/C190 totals, C170 and
// 0200 units in 0190, participants in 0150; D100 IND_EMIT/IND_OPER; E110
// against C190, C490 and D190, E116 against E110; E510 against C170 and
// E520 against E510; H005 against H010.
QStringList confereEfdIcmsIpi(const QByteArray& arquivo);

// EFD-Contribuições: the same frame with blocks 0 A C D F I M P 1 9;
// COD_VER of the period; 0100 and 0150 required fields; C100 by COD_SIT
// (the complementary document with its items), C170's bases and values;
// A100 with its A170 lines (participant, items, bases and values) and
// M210/M610 VL_CONT_APUR against the taxed A170 and C170 lines;
// M200/M600 against M210/M610 and M205/M605, M400/M800 against M410/M810;
// P010 with its P100 lines and P200 against P100.
QStringList confereEfdContribuicoes(const QByteArray& arquivo);

// Sintegra (Convênio ICMS 57/95): 126 characters and CR LF, the record
// types in order, each field of its kind by the positions of the table, the
// CNPJ check digits of records 10, 50, 54 and 70, record 10's IE, and
// record 90's totals.
QStringList confereSintegra(const QByteArray& arquivo);

// Check digits, as the Receita Federal and the NF-e key define them.
bool cnpjValido(const QString& digitos);
bool cpfValido(const QString& digitos);
bool chaveAcessoValida(const QString& chave);

}  // namespace conferencia
