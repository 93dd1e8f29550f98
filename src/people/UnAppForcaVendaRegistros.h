#pragma once

#include "people/UnAppForcaVenda.h"

#include <QByteArray>
#include <QString>

// Registers published to the sales-force app as records that carry only a
// name (the ICMS groups of products, the payment forms and the payment
// plans), over the call frame of people/UnAppForcaVenda.h: base address,
// token, reply and outcome by its one rule. The body is {"nome": name} in
// standard JSON. Each call writes its outcome in the register's row at once
// (IBT_Gen, committed): ID_APP_FORCA_VENDA, ST_SITUACAO_APP (1/5
// insert, 2/6 update, 4/7 delete; a failed delete keeps the app id),
// DS_RETORNO_API_APP ("True" or "False") and DS_MENSAGEM_API_APP. The result
// is "OK" when the app reported success, empty otherwise.

namespace people {

QString IncluiGrupoICMSAppForcaVenda(int idGrupo, const QString& nome);
QString AlteraGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome);
QString ExcluiGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp);

QString IncluiFormaPagamentoAppForcaVenda(int idFormaPagamento, const QString& nome);
QString AlteraFormaPagamentoAppForcaVenda(int idFormaPagamento, const QString& idApp, const QString& nome);
QString ExcluiFormaPagamentoAppForcaVenda(int idFormaPagamento, const QString& idApp);

QString IncluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& nome);
QString AlteraPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp, const QString& nome);
QString ExcluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp);

// The body of a register sent by name: {"nome":<name as a JSON string>}.
QByteArray CorpoNomeApp(const QString& nome);

}  // namespace people
