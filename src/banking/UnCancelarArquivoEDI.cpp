#include "banking/UnCancelarArquivoEDI.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::Transaction;

namespace banking {

void cancelaArquivoPagamento(const QString& numeroDigitado, const QDate& geracao)
{
    using platform::ui::Icon;
    const auto para = [](const QString& texto) { platform::ui::refuse(texto, Icon::Information); };
    if (!geracao.isValid())
        para(QStringLiteral("Informe a data da geração do arquivo"));
    if (numeroDigitado.trimmed().isEmpty())
        para(QStringLiteral("Informe o nº do arquivo"));
    bool ok = false;
    const int numero = numeroDigitado.trimmed().toInt(&ok);
    if (!ok)
        para(QStringLiteral("O nº do arquivo deve ser um número inteiro"));

    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const platform::db::Params pn{{QStringLiteral("n"), numero}};
    const platform::db::Params pd{{QStringLiteral("n"), numero}, {QStringLiteral("d"), geracao}};
    if (!platform::db::exists(tr, QStringLiteral("select 1 from MOV_FINANCEIRO where NO_EDI_ARQUIVO = :n"), pn))
        para(QStringLiteral("Nº do Arquivo EDI não encontrado"));
    const QString filtro = QStringLiteral(" from MOV_FINANCEIRO where NO_EDI_ARQUIVO = :n and DT_EDI_REMESSA = :d");
    if (!platform::db::exists(tr, QStringLiteral("select 1") + filtro, pd))
        para(QStringLiteral("Data da Geração do arquivo incorreto"));
    if (platform::db::exists(tr, QStringLiteral("select 1") + filtro + QStringLiteral(" and coalesce(trim(CD_EDI_RETORNO), '') <> ''"), pd))
        para(QStringLiteral("Cancelamento não permitido. Arquivo já processado pelo banco"));
    platform::db::exec(tr,
                       QStringLiteral("update MOV_FINANCEIRO set ST_EDI_GERAR_ARQUIVO = 'S', NO_EDI_ARQUIVO = null,"
                                      " DT_EDI_REMESSA = null where NO_EDI_ARQUIVO = :n and DT_EDI_REMESSA = :d"),
                       pd);
    tr.commit();
    platform::ui::showInfo(QStringLiteral("Arquivo cancelado com sucesso."));
}

}  // namespace banking
