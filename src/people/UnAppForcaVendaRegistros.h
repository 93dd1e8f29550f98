#pragma once

#include <QByteArray>
#include <QString>

// Registers published to the sales-force app as records that carry only a
// name (the ICMS groups of products and the payment plans), over the call frame of the
// person client (people/UnAppForcaVenda.h): base address, token, outcome.
// The body is {"nome": name} in standard JSON. Each call writes its outcome
// in the register's row at once (IBT_Gen, committed retaining):
// ID_APP_FORCA_VENDA, ST_SITUACAO_APP (1/5 insert, 2/6 update, 4/7 delete),
// DS_RETORNO_API_APP ("True" or "False") and DS_MENSAGEM_API_APP. The result
// is "OK" when the app reported success, empty otherwise.

namespace people {

// One call to the app: its success, status, message and the "id" inside the
// reply's "data" (empty when there is none).
struct RespostaAppForcaVenda {
    bool ok = false;
    int status = 0;
    QString mensagem;
    QString idDados;
};
RespostaAppForcaVenda ChamaAppForcaVenda(const QString& metodo, const QString& caminho, const QByteArray& corpo);

QString IncluiGrupoICMSAppForcaVenda(int idGrupo, const QString& nome);
QString AlteraGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome);
QString ExcluiGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp);

QString IncluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& nome);
QString AlteraPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp, const QString& nome);
QString ExcluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp);

}  // namespace people
