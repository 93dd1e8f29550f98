#pragma once

#include "banking/UnRetorno.h"

// Unibanco (bank 409) CNAB 240 returns: collection model 5. Each segment T
// is paired with the segment U right after it; the title is the id the
// remittance sent (106-130), else the one receivable of the account whose
// document starts with 114-119 and that is due on the line's date; the log
// has the layout's own heading and lines.
namespace banking {

// The header's message when it is a file header of another bank; empty when
// it is bank 409's, or the file opens with no file header.
QString verificaCabecalhoUnibanco(const QString& linha);

LinhaRetorno leSegmentosUnibanco240(const QString& t, const QString& u);

void retornoUnibanco240(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
