#include "finance/UnNovoDocumentoFinanceiro.h"
#include "finance/UnBaixaFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"

#include <QDateTime>

using platform::Decimal;
using platform::db::Params;

namespace finance {

const QStringList& ColunasValorDocumento()
{
    static const QStringList colunas = {
        QStringLiteral("VL_ABATIMENTO"), QStringLiteral("VL_COFINS_RETIDO"), QStringLiteral("VL_CS_RETIDO"),
        QStringLiteral("VL_DESCONTO"),   QStringLiteral("VL_IRRF"),          QStringLiteral("VL_ISS_RETIDO"),
        QStringLiteral("VL_JUROS"),      QStringLiteral("VL_MONETARIA"),     QStringLiteral("VL_MULTA"),
        QStringLiteral("VL_OUTRAS_REDUCOES"), QStringLiteral("VL_OUTROS"),   QStringLiteral("VL_OUTROS_ACRESCIMOS"),
        QStringLiteral("VL_PIS_RETIDO"), QStringLiteral("VL_VARIACAO_CAMBIAL")};
    return colunas;
}

const QStringList& ColunasValorOpcionais()
{
    static const QStringList colunas = {QStringLiteral("VL_BASE_CALCULO"), QStringLiteral("VL_COMISS_REPRE"),
                                        QStringLiteral("VL_COMISS_SUPER")};
    return colunas;
}

int InsereDocumentoFinanceiro(platform::db::Transaction& tr, const NovoDocumentoFinanceiro& d)
{
    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY")));
    const QVariant numero = d.semNumero ? QVariant()
                            : d.numero  ? QVariant(*d.numero)
                                        : QVariant(QString::number(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_DOC"))));
    auto nulo = [](int v) { return v == 0 ? QVariant() : QVariant(v); };
    auto data = [](const QDate& x) { return x.isValid() ? QVariant(x) : QVariant(); };
    auto opcional = [](const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); };
    QStringList colunas{QStringLiteral("ID_FINANCEIRO"), QStringLiteral("DT_EMISSAO"), QStringLiteral("NO_DOCUMENTO"),
                        QStringLiteral("ID_PESSOA"), QStringLiteral("ID_TP_MOV_FINANC"), QStringLiteral("DT_VENCTO"),
                        QStringLiteral("VL_DOCUMENTO"), QStringLiteral("ID_MOTIVO_FINANC"), QStringLiteral("DS_HISTORICO"),
                        QStringLiteral("VL_BAIXA"), QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_TP_PAGTO"),
                        QStringLiteral("ID_CONTA"), QStringLiteral("ID_SITUACAO_COBRANCA"), QStringLiteral("ID_LOG"),
                        QStringLiteral("DH_LOG"), QStringLiteral("ID_CENTRO_CUSTO"), QStringLiteral("DT_BAIXA"),
                        QStringLiteral("DT_EXTRATO"), QStringLiteral("NO_CHEQUE"), QStringLiteral("DS_OBSERVACAO"),
                        QStringLiteral("ID_DOC_ORIGEM"), QStringLiteral("ID_COMISSAO_GERADA"),
                        QStringLiteral("DT_SITUACAO_COBRANCA")};
    Params p{{QStringLiteral("ID_FINANCEIRO"), id},
             {QStringLiteral("DT_EMISSAO"), data(d.emissao)},
             {QStringLiteral("NO_DOCUMENTO"), numero},
             {QStringLiteral("ID_PESSOA"), nulo(d.pessoa)},
             {QStringLiteral("ID_TP_MOV_FINANC"), nulo(d.tipo)},
             {QStringLiteral("DT_VENCTO"), data(d.vencimento)},
             {QStringLiteral("VL_DOCUMENTO"), QVariant::fromValue(d.documento.rounded(2))},
             {QStringLiteral("ID_MOTIVO_FINANC"), nulo(d.motivo)},
             {QStringLiteral("DS_HISTORICO"), d.historico},
             {QStringLiteral("VL_BAIXA"), QVariant::fromValue(d.valorBaixa.rounded(2))},
             {QStringLiteral("ID_EMPRESA"), nulo(d.empresa)},
             {QStringLiteral("ID_TP_PAGTO"), d.tpPagto},
             {QStringLiteral("ID_CONTA"), opcional(d.conta)},
             {QStringLiteral("ID_SITUACAO_COBRANCA"), d.situacaoCobranca.value_or(0)},
             {QStringLiteral("ID_LOG"), nulo(d.usuario)},
             {QStringLiteral("DH_LOG"), shared::agoraEmpresa()},
             {QStringLiteral("ID_CENTRO_CUSTO"), opcional(d.centroCusto)},
             {QStringLiteral("DT_BAIXA"), data(d.baixa)},
             {QStringLiteral("DT_EXTRATO"), data(d.extrato)},
             {QStringLiteral("NO_CHEQUE"), d.cheque.isEmpty() ? QVariant() : QVariant(d.cheque)},
             {QStringLiteral("DS_OBSERVACAO"), d.observacao.isEmpty() ? QVariant() : QVariant(d.observacao)},
             {QStringLiteral("ID_DOC_ORIGEM"), opcional(d.docOrigem)},
             {QStringLiteral("ID_COMISSAO_GERADA"), opcional(d.comissaoGerada)},
             {QStringLiteral("DT_SITUACAO_COBRANCA"), d.situacaoCobranca ? data(d.emissao) : QVariant()}};
    for (const QString& c : ColunasValorDocumento()) {
        colunas << c;
        p.push_back({c, QVariant::fromValue(d.valores.value(c).rounded(2))});
    }
    for (const QString& c : ColunasValorOpcionais())
        if (d.valores.contains(c)) {
            colunas << c;
            p.push_back({c, QVariant::fromValue(d.valores.value(c).rounded(2))});
        }
    QStringList marcas;
    for (const QString& c : colunas)
        marcas << QLatin1Char(':') + c;
    platform::db::exec(tr, QStringLiteral("insert into MOV_FINANCEIRO (%1) values (%2)").arg(colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                       p);
    if (d.usuario != 0)
        GravaLogEvento(40, d.usuario, id, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(), QString(), QString(), &tr);
    // A document born settled carries what every settlement does.
    if (d.baixa.isValid()) {
        if (!d.extrato.isValid())
            GravaDataExtratoDaBaixa(tr, id);
        EfeitosBaixaDocumento(tr, id);
    }
    return id;
}

}  // namespace finance
