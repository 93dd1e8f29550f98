#pragma once

#include "fiscal/UnSpedFiscal.h"

// The short blocks of the EFD ICMS/IPI file: B and G always empty, block 1
// with 1010 answered "N" throughout, and block 9 with the register list.
namespace fiscal::sped {

void GeraBlocoB(GeracaoSped& g);
void GeraBlocoG(GeracaoSped& g);
void GeraBloco1(GeracaoSped& g);
void GeraBloco9(GeracaoSped& g);

// The registers 9900 lists, in order (E500 and E520 only for an industrial
// company, activity "0").
QStringList RegistrosBloco9(const QString& atividadeEfd);

}  // namespace fiscal::sped
