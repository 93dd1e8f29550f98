#include "exchange/UnLogProcessoNFe.h"

#include "platform/db/Query.h"

#include <QDateTime>

using platform::db::Query;

void GravaLogProcessoNFe(int idNfComercio, const QString& mensagem, platform::db::Database& conexao)
{
    Query q(&conexao);
    q.setSql(QStringLiteral(" select nfe.id_nfe, nfe.dh_remessa_nfe, nfe.tx_log_processo from mov_nfe nfe"
                            " where nfe.id_nf_comercio = ")
             + QString::number(idNfComercio) + QStringLiteral(" order by nfe.id_nfe desc"));
    q.open();
    if (q.eof()) {
        q.close();
        return;
    }
    const int idNfe = q.fieldByName(QStringLiteral("id_nfe")).asInteger();
    const bool semRemessa = q.fieldByName(QStringLiteral("dh_remessa_nfe")).isNull();
    const QString logAtual = q.fieldByName(QStringLiteral("tx_log_processo")).asString();
    q.close();

    const QDateTime agora = QDateTime::currentDateTime();
    const QDateTime agoraSegundo(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    const QString linha = agoraSegundo.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") + mensagem;
    const QString logNovo = logAtual.isEmpty() ? linha : logAtual + QLatin1Char('\r') + linha;

    auto* transacao = conexao.defaultTransaction();
    if (semRemessa) {
        Query up(&conexao);
        up.setSql(QStringLiteral(" update mov_nfe nfe set nfe.dh_remessa_nfe = :DH where nfe.id_nfe = ")
                  + QString::number(idNfe));
        up.setParam(QStringLiteral("DH"), agoraSegundo);
        up.exec();
        transacao->commitRetaining();
    }
    Query up(&conexao);
    up.setSql(QStringLiteral(" update mov_nfe nfe set nfe.tx_log_processo = :TX_LOG_PROCESSO where nfe.id_nfe = ")
              + QString::number(idNfe));
    up.setParam(QStringLiteral("TX_LOG_PROCESSO"), logNovo);
    up.exec();
    transacao->commitRetaining();
}
