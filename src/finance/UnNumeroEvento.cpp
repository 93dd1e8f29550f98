#include "finance/UnNumeroEvento.h"
#include "shared/UnDatas.h"

#include "finance/UnFechamentoViagem.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"

using platform::db::Transaction;

namespace finance {

int NumeroEventoAtual(Transaction& tr, const AlvoNumeroEvento& alvo)
{
    if (alvo.idFinanceiro != 0)
        return platform::db::scalarOr<int>(tr, QStringLiteral("select coalesce(id_atualiza_kit, 0) from mov_financeiro where id_financeiro = :id"),
                                           {{QStringLiteral("id"), alvo.idFinanceiro}}, 0);
    if (alvo.idNfComercio != 0)
        return platform::db::scalarOr<int>(tr,
                                           QStringLiteral("select coalesce(id_atualiza_kit, 0) from mov_nf_comercio where id_nf_comercio = :id"),
                                           {{QStringLiteral("id"), alvo.idNfComercio}}, 0);
    return 0;
}

QString GravaNumeroEvento(Transaction& tr, const AlvoNumeroEvento& alvo, const QString& texto, int usuario)
{
    const int numero = NumeroViagem(texto);
    if (numero == 0)
        return QStringLiteral("Informe o Nº do Evento");
    if (RetornaExigirCadastroEvento().trimmed() == QLatin1String("S") && !LeViagem(tr, numero).existe)
        return QStringLiteral("Nº do Evento não encontrado");
    if (alvo.idFinanceiro != 0 && alvo.idNfComercio != 0)
        return QStringLiteral("A alteração do Nº do Evento deste documento deve ser feita pela Operação Comercial");
    const int antigo = NumeroEventoAtual(tr, alvo);
    const QDateTime agora = shared::agoraEmpresa();
    if (alvo.idNfComercio != 0) {
        const platform::db::Params p{{QStringLiteral("numero"), numero}, {QStringLiteral("id"), alvo.idNfComercio}};
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set id_atualiza_kit = :numero where id_nf_comercio = :id"), p);
        platform::db::exec(tr, QStringLiteral("update mov_financeiro set id_atualiza_kit = :numero where id_nf_comercio = :id"), p);
        GravaLogEvento(kEventoNumeroEventoOperacao, usuario, alvo.idNfComercio, QVariant(), numero, QDateTime(), agora,
                       QStringLiteral("Nº do Evento alterado de: %1 para: %2").arg(antigo).arg(numero), QString(), &tr);
    } else if (alvo.idFinanceiro != 0) {
        platform::db::exec(tr, QStringLiteral("update mov_financeiro set id_atualiza_kit = :numero where id_financeiro = :id"),
                           {{QStringLiteral("numero"), numero}, {QStringLiteral("id"), alvo.idFinanceiro}});
    }
    GravaLogControle(kEventoNumeroEvento, usuario, alvo.idFinanceiro, 0, QDateTime(), agora, QStringLiteral("%1 ==> %2").arg(antigo).arg(numero),
                     QString(), kCampoNumeroEvento, &tr);
    return QString();
}

void ApagaNumeroEvento(Transaction& tr, const AlvoNumeroEvento& alvo, int usuario)
{
    const int antigo = NumeroEventoAtual(tr, alvo);
    const QDateTime agora = shared::agoraEmpresa();
    if (alvo.idFinanceiro != 0 || alvo.idNfComercio == 0) {
        platform::db::exec(tr, QStringLiteral("update mov_financeiro set id_atualiza_kit = null where id_financeiro = :id"),
                           {{QStringLiteral("id"), alvo.idFinanceiro}});
    } else {
        const platform::db::Params p{{QStringLiteral("id"), alvo.idNfComercio}};
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set id_atualiza_kit = null where id_nf_comercio = :id"), p);
        platform::db::exec(tr, QStringLiteral("update mov_financeiro set id_atualiza_kit = null where id_nf_comercio = :id"), p);
        GravaLogEvento(kEventoNumeroEventoOperacao, usuario, alvo.idNfComercio, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Nº da viagem alterada de: %1 para: 0").arg(antigo), QString(), &tr);
    }
    GravaLogControle(kEventoNumeroEvento, usuario, alvo.idFinanceiro, 0, QDateTime(), agora, QStringLiteral("%1 ==> Nulo").arg(antigo), QString(),
                     kCampoNumeroEvento, &tr);
}

QString AnotacoesAcrescidas(const QString& atuais, const QString& texto) { return atuais + QChar(13) + texto; }

}  // namespace finance
