/*
 * Adds one timestamped line to a request's log by reading the current text, building the new one
 * in memory and writing the whole text back. The first call on a row also stamps its sending time.
 * The work runs and commits on the connection's default transaction, so whatever else is pending
 * there is committed too.
 */
#include "exchange/UnLogProcessoNFe.h"
#include "shared/UnDatas.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"

#include <QDateTime>

using platform::db::Rows;
using platform::db::exec;
using platform::db::firstRow;

void GravaLogProcessoNFe(int idNfComercio, const QString& mensagem, platform::db::Database& conexao)
{
    // The connection's default transaction: the log is committed on it.
    platform::db::Transaction* padrao = conexao.defaultTransaction();
    if (!padrao)
        throw platform::db::DatabaseError(QStringLiteral("Query has no transaction"));
    platform::db::Transaction& transacao = *padrao;
    int idNfe = 0;
    bool semRemessa = false;
    QString logAtual;
    {
        Rows q = firstRow(transacao,
                          QStringLiteral(" select nfe.id_nfe, nfe.dh_remessa_nfe, nfe.tx_log_processo from mov_nfe nfe"
                                         " where nfe.id_nf_comercio = :id order by nfe.id_nfe desc"),
                          {{"id", idNfComercio}});
        if (q.eof())
            return;
        idNfe = q["id_nfe"].asInteger();
        semRemessa = q["dh_remessa_nfe"].isNull();
        logAtual = q["tx_log_processo"].asString();
    }

    const QDateTime agora = shared::agoraEmpresa();
    // Rebuilt from hour, minute and second to drop the milliseconds, so the stored stamp and the
    // text of the line show the same instant.
    const QDateTime agoraSegundo(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    const QString linha = agoraSegundo.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") + mensagem;
    const QString logNovo = logAtual.isEmpty() ? linha : logAtual + QLatin1Char('\r') + linha;

    // The stamp has its own commit, so it stays even if the log update that follows fails.
    if (semRemessa) {
        exec(transacao, QStringLiteral(" update mov_nfe nfe set nfe.dh_remessa_nfe = :DH where nfe.id_nfe = :id"),
             {{"DH", agoraSegundo}, {"id", idNfe}});
        transacao.commitWork();
    }
    exec(transacao, QStringLiteral(" update mov_nfe nfe set nfe.tx_log_processo = :TX_LOG_PROCESSO where nfe.id_nfe = :id"),
         {{"TX_LOG_PROCESSO", logNovo}, {"id", idNfe}});
    transacao.commitWork();
}
