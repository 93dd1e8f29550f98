#include "finance/UnAgrupamento.h"
#include "shared/UnDatas.h"

#include "finance/UnNovoDocumentoFinanceiro.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <map>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

const QString kMinimoDoisRegistros = QStringLiteral("Este processamento exige pelo menos 2 registros para\u00A0ser\u00A0executado");

namespace {

RecusaBaixaLote erroAg(const QString& t) { return RecusaBaixaLote{t, QString(), true}; }

QString valorAg(const Decimal& v) { return shared::formatMasked(v, QStringLiteral("##0.00")); }

}  // namespace

std::optional<RecusaBaixaLote> ValidaAgrupamento(Transaction& tr, const QList<int>& ids)
{
    if (ids.size() < 2)
        return erroAg(kMinimoDoisRegistros);
    struct Doc {
        int empresa = 0, pessoa = 0, motivo = 0;
        bool transferencia = false, baixado = false, boleto = false;
    };
    std::map<int, Doc> porId;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, mf.id_empresa, mf.id_pessoa, mf.id_motivo_financ,"
                                                            " mo.ct_transferencia, mf.dt_baixa, mf.no_doc_cobranca from mov_financeiro mf"
                                                            " left join tab_motivo_financ mo on mo.id_motivo_financ = mf.id_motivo_financ"
                                                            " where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            Doc d;
            d.empresa = r[1].isNull() ? 0 : r[1].asInteger();
            d.pessoa = r[2].isNull() ? 0 : r[2].asInteger();
            d.motivo = r[3].isNull() ? 0 : r[3].asInteger();
            d.transferencia = r[4].asString().trimmed() == QLatin1String("S");
            d.baixado = !r[5].isNull();
            d.boleto = !r[6].asString().trimmed().isEmpty();
            porId[r[0].asInteger()] = d;
        }
    const Doc* primeiro = nullptr;
    for (int id : ids) {
        const auto i = porId.find(id);
        if (i == porId.end())
            continue;
        const Doc& d = i->second;
        if (!primeiro)
            primeiro = &d;
        if (d.transferencia)
            return erroAg(QStringLiteral("Não permite alterações em documentos de transferências financeiras"));
        if (d.empresa != primeiro->empresa)
            return erroAg(QStringLiteral("Os registros marcados devem ser da mesma Nossa Zodurad"));
        if (d.pessoa != primeiro->pessoa)
            return erroAg(QStringLiteral("Os registros marcados devem ser do mesmo Credor / Devedor"));
        // The motive compared by its key: the group document holds them all.
        if (d.motivo != primeiro->motivo)
            return erroAg(QStringLiteral("Os registros marcados devem ser do mesmo Motivo do Movimento"));
        if (d.baixado)
            return erroAg(QStringLiteral("Nenhum registro marcado pode estar com a data da baixa preenchida"));
        if (d.boleto)
            return erroAg(QStringLiteral("Nenhum registro marcado pode estar com o Nosso Número preenchido. Cancele os boletos "
                                         "emitidos"));
    }
    return std::nullopt;
}

std::pair<int, int> ContaFormaPagtoDocumento(Transaction& tr, int idFinanceiro)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select id_conta, id_tp_pagto from mov_financeiro where id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof())
        return {0, 0};
    return {r[0].isNull() ? 0 : r[0].asInteger(), r[1].isNull() ? 0 : r[1].asInteger()};
}

QString PerguntaAgrupamento(qint64 qtde, const Decimal& total)
{
    return QStringLiteral("Confirma o agrupamento de ") + shared::formatMasked(Decimal::fromInt64(qtde), QStringLiteral("###,###,##0"))
         + QStringLiteral(" registros com o valor total de R$ ") + shared::formatMasked(total, QStringLiteral("###,###,##0.00"))
         + QLatin1Char('?');
}

int AgrupaDocumentos(Transaction& tr, const QList<int>& ids, const OpcoesAgrupamento& o)
{
    const QString agora = o.agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // The list of the sources, the sums of every value column and the
    // common person, motive, company and type.
    QString lista;
    NovoDocumentoFinanceiro d;
    QStringList colunas;
    for (const QString& c : QStringList{QStringLiteral("VL_DOCUMENTO"), QStringLiteral("VL_BAIXA")} + ColunasValorDocumento())
        colunas << QStringLiteral("mf.%1").arg(c);
    bool primeiro = true;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.no_documento, mf.id_pessoa, mf.id_motivo_financ, mo.ds_historico,"
                                                            " mf.id_empresa, mf.id_tp_mov_financ, %1 from mov_financeiro mf"
                                                            " left join tab_motivo_financ mo on mo.id_motivo_financ = mf.id_motivo_financ"
                                                            " where mf.id_financeiro in (%2) order by mf.id_financeiro")
                                                 .arg(colunas.join(QLatin1Char(',')), bloco));
             !r.eof(); r.next()) {
            const Decimal documento = r["VL_DOCUMENTO"].isNull() ? Decimal() : r["VL_DOCUMENTO"].asDecimal();
            lista += QLatin1Char(' ') + r[0].asString().trimmed() + QStringLiteral(" com valor de ") + valorAg(documento) + QLatin1Char(';');
            if (primeiro) {
                d.pessoa = r[1].isNull() ? 0 : r[1].asInteger();
                d.motivo = r[2].isNull() ? 0 : r[2].asInteger();
                d.historico = r[3].isNull() ? QVariant() : QVariant(r[3].asString());
                d.empresa = r[4].isNull() ? 0 : r[4].asInteger();
                d.tipo = r[5].isNull() ? 0 : r[5].asInteger();
                primeiro = false;
            }
            d.documento += documento;
            d.valorBaixa += r["VL_BAIXA"].isNull() ? Decimal() : r["VL_BAIXA"].asDecimal();
            for (const QString& c : ColunasValorDocumento())
                d.valores[c] += r[c].isNull() ? Decimal() : r[c].asDecimal();
        }
    d.emissao = o.agora.date();
    d.vencimento = o.vencimento;
    d.tpPagto = o.tpPagto.value_or(0);
    d.conta = o.conta;
    d.usuario = o.usuario;
    d.observacao = agora + QStringLiteral(" Este documento foi gerado a partir do agrupamento dos documentos: ") + lista.trimmed()
                 + QStringLiteral(" Para consultar estes documentos clique em 5. Doc Gerados.\r");
    const int novo = InsereDocumentoFinanceiro(tr, d);

    // The cost-centre split: the sources' splits summed per centre, each
    // as a share of the new document's principal and "outros".
    const Decimal base = d.documento + d.valores.value(QStringLiteral("VL_OUTROS"));
    std::map<int, Decimal> rateios;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select id_centro_custo, sum(vl_rateio) from mov_financeiro_centro_custo"
                                                            " where id_financeiro in (%1) group by id_centro_custo")
                                                 .arg(bloco));
             !r.eof(); r.next())
            rateios[r[0].asInteger()] += r[1].isNull() ? Decimal() : r[1].asDecimal();
    for (const auto& [centro, valor] : rateios) {
        const int chave = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID")));
        // A zero base has no percentage: 0.
        const Decimal percentual = base.isZero() ? Decimal() : (valor / base * Decimal(100)).rounded(2);
        platform::db::exec(tr, QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO,"
                                              " ID_CENTRO_CUSTO, VL_RATEIO, PO_RATEIO) values (:chave, :id, :centro, :valor, :po)"),
                           {{"chave", chave}, {"id", novo}, {"centro", centro}, {"valor", QVariant::fromValue(valor.rounded(2))},
                            {"po", QVariant::fromValue(percentual)}});
    }

    // The sources closed at zero, their paid value moved to "outras
    // reduções" (a missing one counts as 0), pointing at the new document.
    const QString numero = platform::db::scalarOr<QString>(tr, QStringLiteral("select no_documento from mov_financeiro where id_financeiro = :id"),
                                                           {{"id", novo}}, QString());
    const QString nota = agora + QStringLiteral(" Este documento foi agrupado com outros documentos para a geração do documento número ")
                       + numero.trimmed() + QStringLiteral(". Para consultar este documento clique em 4. Doc Origem.\r");
    for (int id : ids) {
        platform::db::exec(tr, QStringLiteral("update mov_financeiro mf set mf.vl_baixa = 0,"
                                              " mf.vl_outras_reducoes = coalesce(mf.vl_outras_reducoes, 0) + coalesce(mf.vl_baixa, 0),"
                                              " mf.dt_baixa = ") + shared::hojeSql() + QStringLiteral(", mf.dt_extrato = ") + shared::hojeSql() + QStringLiteral(", mf.id_doc_origem = :novo,"
                                              " mf.ds_observacao = :nota || ' ' || coalesce(mf.ds_observacao, '')"
                                              " where mf.id_financeiro = :id"),
                           {{"novo", novo}, {"nota", nota}, {"id", id}});
        GravaLogEvento(42, o.usuario, id, QVariant(), QVariant(), QDateTime(), o.agora, QString(), QString(), &tr);
    }
    return novo;
}

}  // namespace finance
