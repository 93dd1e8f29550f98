#include "commercial/UnValoresTotaisOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"

#include <vector>

using platform::Decimal;
using platform::db::dec;
using platform::db::Rows;

namespace commercial {

const QStringList& ColunasValoresTotais()
{
    static const QStringList c{
        QStringLiteral("VL_FCP"), QStringLiteral("VL_FCPST"), QStringLiteral("VL_IPIDEVOL"), QStringLiteral("VL_FCPUFDEST"),
        QStringLiteral("VL_BASE_ICMS"), QStringLiteral("VL_BASE_ICMS_SUBST"), QStringLiteral("VL_ICMS"),
        QStringLiteral("VL_ICMS_SUBST"), QStringLiteral("VL_IMPOSTO_IMPORTACAO"), QStringLiteral("VL_IPI"),
        QStringLiteral("VL_PIS"), QStringLiteral("VL_COFINS"), QStringLiteral("VL_FRETE"), QStringLiteral("VL_SEGURO"),
        QStringLiteral("VL_OUT_DESPESAS"), QStringLiteral("VL_SERVICO"), QStringLiteral("VL_PRODUTOS"),
        QStringLiteral("VL_DESCONTO"), QStringLiteral("VL_TOTAL_NF"), QStringLiteral("VL_FINANCEIRO"),
        QStringLiteral("VL_AFRMM_IMP"), QStringLiteral("VL_DESPESAS_NACIONALIZACAO"), QStringLiteral("VL_RETENCAO_PIS"),
        QStringLiteral("VL_RETENCAO_COFINS"), QStringLiteral("VL_RETENCAO_CSLL"), QStringLiteral("VL_BC_IRRF"),
        QStringLiteral("VL_RETENCAO_IR"), QStringLiteral("VL_ICMS_UF_DEST"), QStringLiteral("VL_ISS"),
        QStringLiteral("VL_DIF_UF"), QStringLiteral("VL_DEV_TRIB_UF"), QStringLiteral("VL_IBS_UF"),
        QStringLiteral("VL_DIF_MUN"), QStringLiteral("VL_DEV_TRIB_MUN"), QStringLiteral("VL_IBS_MUN"),
        QStringLiteral("VL_IBS"), QStringLiteral("VL_CRED_PRES_IBS"), QStringLiteral("VL_CRED_PRES_COND_SUS_IBS"),
        QStringLiteral("VL_DIF_CBS"), QStringLiteral("VL_DEV_TRIB_CBS"), QStringLiteral("VL_CBS"),
        QStringLiteral("VL_CRED_PRES_CBS"), QStringLiteral("VL_CRED_PRES_COND_SUS_CBS"), QStringLiteral("VL_NF_TOT"),
    };
    return c;
}

const QStringList& ColunasValoresDigitados()
{
    static const QStringList c{QStringLiteral("VL_RETENCAO_PIS"), QStringLiteral("VL_RETENCAO_COFINS"),
                               QStringLiteral("VL_RETENCAO_CSLL"),  QStringLiteral("VL_BC_IRRF"),
                               QStringLiteral("VL_RETENCAO_IR"),    QStringLiteral("VL_AFRMM_IMP"),
                               QStringLiteral("VL_DESPESAS_NACIONALIZACAO")};
    return c;
}

ValoresTotais LeValoresTotais(int idNfComercio)
{
    ValoresTotais v;
    // The column names come from the list above, never from outside.
    Rows r = platform::db::open(transacaoTelas(),
                                QStringLiteral("select mc.id_st_nf, mc.") + ColunasValoresTotais().join(QStringLiteral(", mc."))
                                    + QStringLiteral(" from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                                {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return v;
    v.situacao = r["ID_ST_NF"].asInteger();
    for (const QString& c : ColunasValoresTotais())
        v.valores.insert(c, r[c].asDecimal());
    return v;
}

int SituacaoOperacao(int idNfComercio)
{
    return platform::db::scalarOr<int>(transacaoTelas(),
                                       QStringLiteral("select mc.id_st_nf from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                                       {{QStringLiteral("id"), idNfComercio}}, 0);
}

Decimal ValorAtualAjuste(int idNfComercio, ValorAjustado tipo)
{
    Rows r = platform::db::open(transacaoTelas(),
                                QStringLiteral("select mc.vl_base_icms, mc.vl_icms from mov_nf_comercio mc"
                                               " where mc.id_nf_comercio = :id"),
                                {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return Decimal();
    return tipo == ValorAjustado::ValorICMS ? r["VL_ICMS"].asDecimal() : r["VL_BASE_ICMS"].asDecimal();
}

namespace {

// The progress of the adjustment, closed on every way out.
struct ProgressoAjuste {
    explicit ProgressoAjuste(int itens)
    {
        MostraProgresso();
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Ajustando valores..."),
                        QStringLiteral("Aguarde o processamento..."), 1, itens > 0 ? itens : 1);
    }
    ~ProgressoAjuste() { FechaProgresso(); }
    ProgressoAjuste(const ProgressoAjuste&) = delete;
    ProgressoAjuste& operator=(const ProgressoAjuste&) = delete;
};

struct ItemAjusteTotais {
    int id;
    Decimal valor;   // base or ICMS
    Decimal minimo;  // minimum ICMS
};

}  // namespace

ResultadoAjuste AjustaValoresTotais(int idNfComercio, ValorAjustado tipo, Decimal novoValor)
{
    using platform::ui::Icon;
    using platform::ui::refuse;
    auto& tr = transacaoTelas();
    if (SituacaoOperacao(idNfComercio) != 2)
        refuse(QStringLiteral("Este ajuste só pode ser feito em documentos com a situação Calculado."), Icon::Error);
    const Decimal atual = ValorAtualAjuste(idNfComercio, tipo);
    if (atual == novoValor)
        refuse(QStringLiteral("Nenhum ajuste precisa ser feito"), Icon::Error);

    ResultadoAjuste res;
    const Decimal d = novoValor - atual;
    res.diferenca = d;
    const platform::db::Params id{{QStringLiteral("id"), idNfComercio}};
    std::vector<ItemAjusteTotais> itens;
    if (tipo == ValorAjustado::BaseICMS) {
        for (Rows r = platform::db::stream(tr,
                                           QStringLiteral("select mci.id_nf_comercio_item, mci.vl_base_total_icms from"
                                                          " mov_nf_comercio_item mci where coalesce(mci.vl_base_total_icms, 0)"
                                                          " > 0 and mci.id_nf_comercio = :id order by mci.id_nf_comercio_item"),
                                           id);
             !r.eof(); r.next())
            itens.push_back({r[0].asInteger(), r[1].asDecimal(), Decimal()});
    } else {
        for (Rows r = platform::db::stream(tr,
                                           QStringLiteral("select mci.id_nf_comercio_item, mci.vl_icms, mci.vl_icms_min from"
                                                          " mov_nf_comercio_item mci where coalesce(mci.vl_icms_min, 0) > 0"
                                                          " and mci.id_nf_comercio = :id order by mci.id_nf_comercio_item"),
                                           id);
             !r.eof(); r.next())
            itens.push_back({r[0].asInteger(), r[1].asDecimal(), r[2].asDecimal()});
    }

    platform::db::UnitOfWork unidade(tr, {});
    ProgressoAjuste progresso(int(itens.size()));
    const QString campo = tipo == ValorAjustado::BaseICMS ? QStringLiteral("vl_base_total_icms") : QStringLiteral("vl_icms");
    auto somaAoItem = [&](int item, Decimal parte) {
        platform::db::exec(tr,
                           QStringLiteral("update mov_nf_comercio_item set %1 = coalesce(%1, 0) + :parte"
                                          " where id_nf_comercio_item = :item")
                               .arg(campo),
                           {{QStringLiteral("parte"), dec(parte)}, {QStringLiteral("item"), item}});
    };

    if (tipo == ValorAjustado::BaseICMS) {
        Decimal maior;
        int itemMaior = 0;
        Decimal soma;
        for (const ItemAjusteTotais& i : itens) {
            if (i.valor > maior) {
                maior = i.valor;
                itemMaior = i.id;
            }
            const Decimal parte =
                atual.isZero() ? Decimal() : Arredonda(shared::proportionRoundedHalfUp(d, i.valor, atual, 4), 2);
            if (!parte.isZero())
                somaAoItem(i.id, parte);
            soma += parte;
            IncrementaProgresso();
        }
        if (itemMaior != 0 && !(d - soma).isZero())
            somaAoItem(itemMaior, d - soma);
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set vl_base_icms = :novo where id_nf_comercio = :id"),
                           {{QStringLiteral("novo"), dec(novoValor)}, {QStringLiteral("id"), idNfComercio}});
    } else {
        const Decimal centavo = Decimal::fromUnits(100);
        Decimal r = d;
        for (const ItemAjusteTotais& i : itens) {
            if (r < Decimal() && i.valor > i.minimo) {
                const Decimal parte = std::max(i.minimo - i.valor, r);
                if (!parte.isZero())
                    somaAoItem(i.id, parte);
                r -= parte;
            } else if (r > Decimal() && i.valor < i.minimo + centavo) {
                const Decimal parte = std::min(i.minimo + centavo - i.valor, r);
                if (!parte.isZero())
                    somaAoItem(i.id, parte);
                r -= parte;
            }
            IncrementaProgresso();
        }
        res.restante = r;
        const Decimal aplicado = d - r;
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set vl_icms = :novo where id_nf_comercio = :id"),
                           {{QStringLiteral("novo"), dec(novoValor - r)}, {QStringLiteral("id"), idNfComercio}});
        const QString somar = platform::db::scalarOr<QString>(
            tr,
            QStringLiteral("select tno.st_somar_icms from mov_nf_comercio mc inner join tab_nat_operacao tno on"
                           " (tno.id_nat_operacao = mc.id_nat_operacao) where mc.id_nf_comercio = :id"),
            id, QString());
        if (somar == QLatin1String("S") && !aplicado.isZero())
            platform::db::exec(tr,
                               QStringLiteral("update mov_nf_comercio set vl_total_nf = coalesce(vl_total_nf, 0) + :aplicado"
                                              " where id_nf_comercio = :id"),
                               {{QStringLiteral("aplicado"), dec(aplicado)}, {QStringLiteral("id"), idNfComercio}});
    }
    unidade.commit();
    res.mensagem = res.restante.isZero()
                       ? QStringLiteral("Valores ajustados com sucesso")
                       : QStringLiteral("Não foi possível fazer o ajuste de todo o valor solicitado. Faltou o ajuste de R$ ")
                             + shared::formatMasked(res.restante, QStringLiteral("###,###,##0.00"));
    return res;
}

}  // namespace commercial
