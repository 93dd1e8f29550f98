#include "finance/UnBaixaAgrupados.h"
#include "shared/UnDatas.h"

#include "finance/UnBaixaFinanceiro.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QDateTime>
#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::open;

namespace {

// The value columns spread over the grouped documents, in the order they
// are written.
constexpr int kCampos = 15;
constexpr std::array<const char*, kCampos> kCamposValor = {
    "VL_DOCUMENTO", "VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_ISS_RETIDO",
    "VL_IRRF", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS",
    "VL_MONETARIA", "VL_MULTA", "VL_JUROS", "VL_OUTROS_ACRESCIMOS", "VL_VARIACAO_CAMBIAL"};
constexpr int kDocumento = 0;
constexpr int kOutrasReducoes = 3;

// The net value of a row; each missing term counts as 0 on its own, so a
// document without, say, a fine still has a net value.
QString valorLiquido()
{
    static const QString texto = [] {
        auto termo = [](const char* campo) { return QStringLiteral("Coalesce(mf.%1, 0)").arg(QLatin1String(campo)); };
        QStringList reducoes, acrescimos;
        for (int i = 1; i <= 8; ++i)
            reducoes << termo(kCamposValor[size_t(i)]);
        for (int i = 9; i < kCampos; ++i)
            acrescimos << termo(kCamposValor[size_t(i)]);
        return QStringLiteral("(%1 - (%2) + (%3))")
            .arg(termo(kCamposValor[kDocumento]), reducoes.join(QStringLiteral(" + ")),
                 acrescimos.join(QStringLiteral(" + ")));
    }();
    return texto;
}

QString listaCampos(const QString& formato)
{
    QStringList partes;
    for (const char* campo : kCamposValor)
        partes << formato.arg(QLatin1String(campo));
    return partes.join(QStringLiteral(", "));
}

using Valores = std::array<Decimal, kCampos>;

Valores leValores(const Rows& r)
{
    Valores v;
    for (int i = 0; i < kCampos; ++i)
        v[size_t(i)] = r[kCamposValor[size_t(i)]].asDecimal();
    return v;
}

// A note put in front of a document's observation, stamped with the moment.
QString nota(const QString& texto)
{
    return shared::agoraEmpresa().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + texto + QLatin1Char('\r');
}

// "ds_observacao = <note> || ds_observacao", a document without an
// observation getting the note alone.
const QString& observacaoComNota()
{
    static const QString texto =
        QStringLiteral("DS_OBSERVACAO = cast(:nota as varchar(400)) || Coalesce(DS_OBSERVACAO, '')");
    return texto;
}

struct Agrupador {
    int idEmpresa = 0, idMotivo = 0, idPessoa = 0;
    QDate dtBaixa;
    Decimal vlBaixa, vlTotal;
    Valores valores;
};

struct Agrupado {
    int id = 0;
    Valores valores;
};

// The share of one value column for the grouped document being settled.
Decimal CalculaParteAgrupada(int campo, const Agrupador& g, const Agrupado& d, const Valores& somas)
{
    // Other reductions are always spread by face value.
    const Decimal soma = campo == kOutrasReducoes ? Decimal() : somas[size_t(campo)];
    return finance::parteAgrupada(g.valores[size_t(campo)], d.valores[size_t(campo)], soma,
                                  d.valores[kDocumento], g.valores[kDocumento]);
}

// a x b / c in cents, a tie going away from zero, computed exactly.
Decimal centavosMeioAcima(Decimal a, Decimal b, Decimal c)
{
    // With s = Decimal::scale = 100 x 100: (a/s)(b/s)/(c/s) x 100 = a b / (c x 100).
    static_assert(Decimal::scale == 10000);
    __int128 numerador = static_cast<__int128>(a.units()) * b.units();
    __int128 denominador = static_cast<__int128>(c.units()) * 100;
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    const bool negativo = numerador < 0;
    const __int128 absoluto = negativo ? -numerador : numerador;
    __int128 centavos = absoluto / denominador;
    if ((absoluto % denominador) * 2 >= denominador)
        ++centavos;
    const __int128 unidades = (negativo ? -centavos : centavos) * 100;
    if (unidades > std::numeric_limits<std::int64_t>::max() || unidades < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Share of a grouped document out of range");
    return Decimal::fromUnits(static_cast<std::int64_t>(unidades));
}

}  // namespace

namespace finance {

Decimal parteAgrupada(Decimal valorAgrupador, Decimal valorDocumento, Decimal soma, Decimal documentoAgrupado,
                      Decimal documentoAgrupador)
{
    if (!valorAgrupador.isZero() && !soma.isZero())
        return centavosMeioAcima(valorAgrupador, valorDocumento, soma);
    if (documentoAgrupador.isZero())
        return Decimal();
    return centavosMeioAcima(valorAgrupador, documentoAgrupado, documentoAgrupador);
}

}  // namespace finance

void BaixaDocumentosAgrupados(int idFinanceiro)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    BaixaDocumentosAgrupados(tr, idFinanceiro);
    tr.commit();
}

QString finance::ExpressaoValorLiquido() { return valorLiquido(); }

void BaixaDocumentosAgrupados(Transaction& tr, int idFinanceiro)
{

    // 1. The grouping document.
    Agrupador g;
    {
        Rows r = firstRow(tr,
                          QStringLiteral(" select mf.id_financeiro, mf.id_empresa, mf.id_motivo_financ, mf.id_pessoa, mf.dt_baixa,"
                                         " mf.vl_baixa, %1, %2 as VL_TOTAL from mov_financeiro mf where mf.id_financeiro = :id")
                              .arg(listaCampos(QStringLiteral("mf.%1")), valorLiquido()),
                          {{"id", idFinanceiro}});
        if (r.eof())
            return;
        g.idEmpresa = r["id_empresa"].asInteger();
        g.idMotivo = r["id_motivo_financ"].asInteger();
        g.idPessoa = r["id_pessoa"].asInteger();
        // Without a payoff date there is no payoff to spread: settling with
        // it would clear the grouped documents' dates.
        if (r["dt_baixa"].isNull())
            return;
        g.dtBaixa = r["dt_baixa"].asDate();
        g.vlBaixa = r["vl_baixa"].asDecimal();
        g.vlTotal = r["VL_TOTAL"].asDecimal();
        g.valores = leValores(r);
    }

    // 2. Each column's sum over every grouped document.
    const Valores somas = leValores(firstRow(tr,
                                             QStringLiteral(" select %1 from mov_financeiro mf where mf.id_doc_origem = :id")
                                                 .arg(listaCampos(QStringLiteral("SUM(mf.%1) as %1"))),
                                             {{"id", idFinanceiro}}));

    // 3. The grouped documents of the same company, motive and person still
    // waiting for their payoff: found through the grouping document alone
    // ("+ 0"), not through the person's titles or a walk of every key.
    std::vector<Agrupado> agrupados;
    for (Rows r = open(tr,
                       QStringLiteral(" select mf.id_financeiro, %1 from mov_financeiro mf where mf.id_doc_origem = :id"
                                      " and mf.id_empresa + 0 = :empresa and mf.id_motivo_financ + 0 = :motivo"
                                      " and mf.id_pessoa + 0 = :pessoa"
                                      " and mf.dt_baixa is not null and Coalesce(mf.vl_baixa, 0) = 0 order by mf.id_financeiro + 0")
                           .arg(listaCampos(QStringLiteral("mf.%1"))),
                       {{"id", idFinanceiro}, {"empresa", g.idEmpresa}, {"motivo", g.idMotivo}, {"pessoa", g.idPessoa}});
         !r.eof(); r.next())
        agrupados.push_back({r["id_financeiro"].asInteger(), leValores(r)});
    if (agrupados.empty())
        return;

    // 4. The face values must add up; otherwise only a note is left.
    if (somas[kDocumento] != g.valores[kDocumento]) {
        exec(tr, QStringLiteral(" update mov_financeiro mf set %1 where id_financeiro = :id").arg(observacaoComNota()),
             {{"id", idFinanceiro},
              {"nota", nota(QStringLiteral(" Foi encontrada uma inconsistência nos documentos que foram agrupados neste"
                                           " documento e devido a isso não serão baixados estes documentos agrupados."))}});
        return;
    }

    // 5. Each grouped document takes the payoff date and its shares.
    const QString atualizaAgrupado =
        QStringLiteral(" update mov_financeiro mf set mf.DT_BAIXA = :dtBaixa, mf.DT_EXTRATO = :dtExtrato, %1, %2"
                       " where mf.id_financeiro = :id")
            .arg(listaCampos(QStringLiteral("mf.%1 = :%1")), observacaoComNota());
    for (const Agrupado& d : agrupados) {
        Params p{{"dtBaixa", g.dtBaixa}, {"dtExtrato", g.dtBaixa}};
        for (int i = 0; i < kCampos; ++i)
            p.emplace_back(QLatin1String(kCamposValor[size_t(i)]), dec(CalculaParteAgrupada(i, g, d, somas)));
        p.emplace_back(QStringLiteral("nota"),
                       nota(QStringLiteral(" Este documento foi baixado automaticamente devido à baixa do documento"
                                           " resultante do agrupamento deste com outros documentos.")));
        p.emplace_back(QStringLiteral("id"), d.id);
        exec(tr, atualizaAgrupado, p);
        exec(tr, QStringLiteral(" update mov_financeiro mf set mf.VL_BAIXA = %1 where mf.id_financeiro = :id").arg(valorLiquido()),
             {{"id", d.id}});
    }

    // 6. The cents lost or gained by rounding the shares go to the first one.
    const Decimal diferenca =
        firstRow(tr, QStringLiteral(" select SUM(%1) as VL_TOTAL from mov_financeiro mf where mf.id_doc_origem = :id").arg(valorLiquido()),
                 {{"id", idFinanceiro}})["VL_TOTAL"]
            .asDecimal()
        - g.vlTotal;
    if (!diferenca.isZero()) {
        const char* campo = diferenca > Decimal() ? "VL_OUTRAS_REDUCOES" : "VL_OUTROS_ACRESCIMOS";
        exec(tr,
             QStringLiteral(" update mov_financeiro mf set %1 = Coalesce(%1, 0) + :ajuste,"
                            " VL_BAIXA = Coalesce(VL_BAIXA, 0) - :diferenca where id_financeiro = :id")
                 .arg(QLatin1String(campo)),
             {{"ajuste", dec(diferenca.abs())}, {"diferenca", dec(diferenca)}, {"id", agrupados.front().id}});
    }

    // 7. The grouping document keeps a paid value of zero.
    exec(tr,
         QStringLiteral(" update mov_financeiro mf set VL_OUTRAS_REDUCOES = Coalesce(VL_OUTRAS_REDUCOES, 0) + :vlBaixa,"
                        " VL_BAIXA = 0, %1 where id_financeiro = :id")
             .arg(observacaoComNota()),
         {{"vlBaixa", dec(g.vlBaixa)},
          {"id", idFinanceiro},
          {"nota", nota(QStringLiteral(" Este documento é o resultado do agrupamento de diversos outros documentos."
                                       " Devido a isso, a baixa deste documento gerou a baixa de todos os documentos"
                                       " que foram agrupados e este documento foi baixado com valor zero para não duplicar o valor."))}});
}

void BaixaParcelasAVista(Transaction& tr, int idNfComercio)
{
    std::vector<std::pair<int, QDate>> parcelas;
    for (Rows r = open(tr,
                       QStringLiteral(" select id_financeiro, dt_emissao from mov_financeiro where id_nf_comercio = :id"
                                      " and dt_emissao = dt_vencto and dt_baixa is null order by id_financeiro"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next())
        parcelas.emplace_back(r[0].asInteger(), r[1].asDate());
    // Each one settled as any document is, on its issue date at its net value.
    for (const auto& [id, emissao] : parcelas) {
        finance::BaixaDocumento b;
        b.idFinanceiro = id;
        b.data = emissao;
        finance::GravaBaixaDocumento(tr, b);
    }
}

void BaixaParcelasAVista(int idNfComercio)
{
    auto& conexao = shared::mainConnection();
    BaixaParcelasAVista(conexao.IBTransaction, idNfComercio);
    conexao.IBTransaction.commitWork();
}
