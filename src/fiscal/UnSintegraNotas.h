#pragma once

#include "fiscal/UnSintegra.h"

// Records 50, 51, 53 and 54 of the Sintegra file: the invoices of the
// period by CFOP and rate, their IPI, their ICMS substitution, and their
// items followed by each invoice's freight, insurance and other-expense
// lines (991, 992, 999). Each writer reads its rows in one statement.
namespace fiscal::sintegra {

// The party's state registration: "ISENTO" for a natural person, for "MEI"
// when `mei` is asked, and for an empty one.
QString InscricaoParte(const QString& tipoPessoa, const QString& inscricao, bool mei);

void GravaRegistro50(GeracaoSintegra& g);
// Only for a company that pays IPI.
void GravaRegistro51(GeracaoSintegra& g);
void GravaRegistro53(GeracaoSintegra& g);
// The item lines and, after each invoice's items, its expense lines.
void GravaRegistro54Itens(GeracaoSintegra& g);

}  // namespace fiscal::sintegra
