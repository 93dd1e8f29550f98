#pragma once

#include "fiscal/UnEfdContribuicoes.h"

// The blocks of the EFD-Contribuições file the system always declares empty
// (D, F, I and 1; block I, of the financial entities, opens and closes in
// every file of a period from July 2013), the opening of block C (C001 and C010) and block 9 with
// the register list.
namespace fiscal::efdcontrib {

// Block A, the service documents: UnEfdContribuicoesBlocoA.
void GeraBlocoA(GeracaoEfdContrib& g);
void GeraBlocoD(GeracaoEfdContrib& g);
void GeraBlocoF(GeracaoEfdContrib& g);
void GeraBlocoI(GeracaoEfdContrib& g);
void GeraBloco1(GeracaoEfdContrib& g);
void GeraBloco9(GeracaoEfdContrib& g);
// C001 "0" and C010 with the company's CNPJ; the block C writer calls them.
void GravaAberturaBlocoC(GeracaoEfdContrib& g);
// A block's x990 line.
void GravaEncerramentoBloco(GeracaoEfdContrib& g, QChar bloco);

// The 9900 list in file order; the conditional entries (A010, A100, A170, C120 and the
// detail registers of block M) only when their counter is above 0.
QStringList RegistrosBloco9EfdContrib(const fiscal::sped::ArquivoSped& arquivo);

}  // namespace fiscal::efdcontrib
