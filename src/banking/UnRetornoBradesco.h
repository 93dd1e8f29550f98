#pragma once

#include "banking/UnRetorno.h"

// Bradesco (bank 237) CNAB 400 returns: collection model 4.
namespace banking {

// The header's message when it is not a return of bank 237; empty when it is.
QString verificaCabecalhoBradesco(const QString& linha);

// The amounts of a title line of Bradesco's CNAB 400 return layout, which
// the BMP and Uniprime returns follow: the title's value (153-165), the
// bank's fee (176-188), other charges or protest costs (189-201), rebate
// (228-240), discount (241-253), amount paid (254-266) and interest
// (267-279).
void valoresLeiauteBradesco400(LeitorPosicoes& p, LinhaRetorno& l);

// One detail line as plain values; `falha` tells a line that cannot be read.
LinhaRetorno leDetalheBradesco400(const QString& linha);

void retornoBradesco400(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
