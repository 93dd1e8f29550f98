#pragma once

#include "banking/UnRetorno.h"

// Banco Santander CNAB 240 returns: collection model 12. Each segment T is
// paired with the segment U that follows it; the log has the layout's own
// heading and lines.
namespace banking {

LinhaRetorno leSegmentosSantander240(const QString& t, const QString& u);

void retornoSantander240(ExecucaoRetorno& execucao, const QStringList& linhas);

}  // namespace banking
