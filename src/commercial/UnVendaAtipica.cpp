#include "commercial/UnVendaAtipica.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Format.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"

namespace commercial {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kSim = QStringLiteral("S");

void marcaLinha(platform::db::Transaction& tr, int idItem, const QString& atual, const QString& marca)
{
    if (atual == marca)
        return;
    platform::db::exec(
        tr, QStringLiteral("update mov_nf_comercio_item set st_venda_atipica = :marca where id_nf_comercio_item = :id"),
        {{QStringLiteral("marca"), marca}, {QStringLiteral("id"), idItem}});
}

}  // namespace

Decimal QuantidadeNormalVenda(const DemandaMes& d, bool atacado, Decimal fator)
{
    const int operacoes = atacado ? d.qtOperacaoVendaAtacado : d.qtOperacaoVenda - d.qtOperacaoVendaAtacado;
    if (operacoes <= 0)
        return Decimal();
    const Decimal quantidade = atacado ? d.qtVendaAtacado : d.qtVenda - d.qtVendaAtacado;
    return quantidade / Decimal::fromInt64(operacoes) * fator;
}

bool MarcarAtipica(platform::db::Transaction& tr, int idItem, fiscal::DecisoesCalculo& decisoes)
{
    try {
        // The line with its document's date and operation type's settings.
        Rows l = platform::db::firstRow(
            tr,
            QStringLiteral("select i.id_produto, i.qt_produto, i.no_item, i.st_venda_atipica, nf.dt_emissao,"
                           " t.st_marcar_atipica, t.st_venda_atacado, t.vl_fator_atipica, t.st_confirmar_atipica,"
                           " p.nm_produto, p.cd_produto, p.ds_unidade"
                           " from mov_nf_comercio_item i"
                           " join mov_nf_comercio nf on (nf.id_nf_comercio = i.id_nf_comercio)"
                           " left join tab_nat_operacao t on (t.id_nat_operacao = nf.id_nat_operacao)"
                           " left join cad_produto p on (p.id_produto = i.id_produto)"
                           " where i.id_nf_comercio_item = :id"),
            {{QStringLiteral("id"), idItem}});
        if (l.eof())
            return true;
        const QString atual = l["st_venda_atipica"].asString();
        const QString normal = QStringLiteral("N");
        const QDate emissao = l["dt_emissao"].asDate();
        if (l["st_marcar_atipica"].asString() != kSim || !emissao.isValid()) {
            marcaLinha(tr, idItem, atual, normal);
            return true;
        }
        const bool atacado = l["st_venda_atacado"].asString() == kSim;
        const Decimal fator = l["vl_fator_atipica"].asDecimal();
        const Decimal quantidade = l["qt_produto"].asDecimal();

        // The product's row of that month a year earlier (by its unique key).
        Rows h = platform::db::firstRow(
            tr,
            QStringLiteral("select coalesce(qt_venda, 0), coalesce(qt_venda_atacado, 0), coalesce(qt_operacao_venda, 0),"
                           " coalesce(qt_operacao_venda_atacado, 0) from mov_demanda_produto"
                           " where id_produto = :produto and no_ano = :ano and no_mes = :mes"),
            {{QStringLiteral("produto"), l["id_produto"].asInteger()},
             {QStringLiteral("ano"), emissao.year() - 1},
             {QStringLiteral("mes"), emissao.month()}});
        Decimal normalQt;
        if (!h.eof())
            normalQt = QuantidadeNormalVenda({h[0].asDecimal(), h[1].asDecimal(), h[2].asInteger(), h[3].asInteger()},
                                             atacado, fator);
        if (normalQt <= Decimal() || quantidade <= normalQt) {
            marcaLinha(tr, idItem, atual, normal);
            return true;
        }
        if (l["st_confirmar_atipica"].asString() != kSim) {
            marcaLinha(tr, idItem, atual, kSim);
            return true;
        }
        const QString unidade = l["ds_unidade"].asString();
        const QString mascara = QStringLiteral("###,###,##0.00");
        const QString pergunta =
            QStringLiteral("A qtde vendida do item ") + QString::number(l["no_item"].asInteger()) + QStringLiteral("  ")
            + QStringLiteral("foi de ") + platform::formatFloat(quantidade, mascara) + QLatin1Char(' ') + unidade
            + QStringLiteral(" sendo que a venda normal é de até ") + platform::formatFloat(normalQt, mascara)
            + QLatin1Char(' ') + unidade + QStringLiteral(".") + QStringLiteral("\r\r")
            + QStringLiteral("Deseja Marcar esta venda como atípica? ") + QStringLiteral("\r\n")
            + QStringLiteral("Digite S para Sim ou N para Não.");
        // One character; the edit 13 pixels per character and 5 more.
        const QString resposta = decisoes.escolher(pergunta, QStringLiteral("S;N"), 1, 13 * 1 + 5);
        marcaLinha(tr, idItem, atual, resposta == kSim ? kSim : normal);
        return true;
    } catch (const platform::db::DatabaseError&) {
        return false;
    }
}

}  // namespace commercial
