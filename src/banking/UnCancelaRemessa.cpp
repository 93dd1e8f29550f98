#include "banking/UnCancelaRemessa.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::Transaction;

namespace banking {

std::optional<int> numeroParaCancelamento(Transaction& tr, int idConta)
{
    const int proximo = platform::db::scalarOr<int>(tr, QStringLiteral("select NO_PROX_REMESSA from CAD_CONTA where ID_CONTA = :c"),
                                                    {{QStringLiteral("c"), idConta}}, 0);
    if (proximo > 0)
        return proximo - 1;
    return std::nullopt;
}

void cancelaRemessa(int idConta, const QString& numeroDigitado, const QDate& geracao)
{
    using platform::ui::Icon;
    const auto para = [](const QString& texto) { platform::ui::refuse(texto, Icon::Information); };
    if (idConta == 0)
        para(QStringLiteral("Informe a conta para cancelamento"));
    if (numeroDigitado.trimmed().isEmpty())
        para(QStringLiteral("Informe o nome do arquivo"));
    bool ok = false;
    const int numero = numeroDigitado.trimmed().toInt(&ok);
    if (!ok)
        para(QStringLiteral("O número da remessa deve ser um número inteiro"));
    if (!geracao.isValid())
        para(QStringLiteral("Informe a data da geração do arquivo"));

    const platform::db::Params p{{QStringLiteral("n"), numero}, {QStringLiteral("d"), geracao}, {QStringLiteral("c"), idConta}};
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const QString filtro = QStringLiteral(" from MOV_FINANCEIRO where NO_EDI_ARQUIVO_COB = :n and DT_EDI_REMESSA = :d and ID_CONTA = :c");
    if (!platform::db::exists(tr, QStringLiteral("select 1") + filtro, p))
        para(QStringLiteral("Arquivo para cancelamento não encontrado"));
    if (platform::db::exists(tr, QStringLiteral("select 1") + filtro + QStringLiteral(" and coalesce(trim(CD_EDI_RETORNO), '') <> ''"), p))
        para(QStringLiteral("Cancelamento não permitido. Arquivo já processado pelo banco"));
    platform::db::exec(tr,
                       QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'S', NO_EDI_ARQUIVO_COB = null,"
                                      " DT_EDI_REMESSA = null where NO_EDI_ARQUIVO_COB = :n and DT_EDI_REMESSA = :d and ID_CONTA = :c"),
                       p);
    tr.commit();
    platform::ui::showInfo(QStringLiteral("Arquivo cancelado com sucesso."));
}

}  // namespace banking
