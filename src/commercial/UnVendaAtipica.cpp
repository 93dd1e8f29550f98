#include "commercial/UnVendaAtipica.h"

#include "fiscal/UnLinhasCalculo.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Format.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <map>
#include <optional>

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

bool MarcaSempreNormal(const QString& stMarcarAtipica, const QDate& emissao)
{
    return stMarcarAtipica != kSim || !emissao.isValid();
}

Decimal QuantidadeNormalVenda(const DemandaMes& d, bool atacado, Decimal fator)
{
    const int operacoes = atacado ? d.qtOperacaoVendaAtacado : d.qtOperacaoVenda - d.qtOperacaoVendaAtacado;
    if (operacoes <= 0)
        return Decimal();
    const Decimal quantidade = atacado ? d.qtVendaAtacado : d.qtVenda - d.qtVendaAtacado;
    return quantidade / Decimal::fromInt64(operacoes) * fator;
}

namespace {

// A line with its document's date and operation type's settings, and the
// product's row of that month a year earlier (when there is one).
struct LinhaAtipica {
    int idItem = 0, idProduto = 0, noItem = 0;
    Decimal quantidade;
    QString atual, stMarcar, stAtacado, stConfirmar, unidade;
    Decimal fator;
    QDate emissao;
    std::optional<DemandaMes> demanda;
};

const QString kColunasLinha = QStringLiteral(
    "select i.id_nf_comercio_item, i.id_produto, i.qt_produto, i.no_item, i.st_venda_atipica, nf.dt_emissao,"
    " t.st_marcar_atipica, t.st_venda_atacado, t.vl_fator_atipica, t.st_confirmar_atipica, p.ds_unidade"
    " from mov_nf_comercio_item i"
    " join mov_nf_comercio nf on (nf.id_nf_comercio = i.id_nf_comercio)"
    " left join tab_nat_operacao t on (t.id_nat_operacao = nf.id_nat_operacao)"
    " left join cad_produto p on (p.id_produto = i.id_produto)");

LinhaAtipica linhaDe(const Rows& l)
{
    LinhaAtipica a;
    a.idItem = l[0].asInteger();
    a.idProduto = l[1].asInteger();
    a.quantidade = l[2].asDecimal();
    a.noItem = l[3].asInteger();
    a.atual = l[4].asString();
    a.emissao = l[5].asDate();
    a.stMarcar = l[6].asString();
    a.stAtacado = l[7].asString();
    a.fator = l[8].asDecimal();
    a.stConfirmar = l[9].asString();
    a.unidade = l[10].asString();
    return a;
}

// The product's demand row of the month a year before the date (by its
// unique key).
QString demandaMes(const QString& produto)
{
    return QStringLiteral("select coalesce(d.qt_venda, 0), coalesce(d.qt_venda_atacado, 0),"
                          " coalesce(d.qt_operacao_venda, 0), coalesce(d.qt_operacao_venda_atacado, 0)")
           + produto;
}

DemandaMes demandaDe(const Rows& h, int primeira)
{
    return {h[primeira].asDecimal(), h[primeira + 1].asDecimal(), h[primeira + 2].asInteger(),
            h[primeira + 3].asInteger()};
}

// The mark the line takes (asking when the type confirms); empty when it
// keeps the one it has.
QString marcaDa(const LinhaAtipica& l, fiscal::DecisoesCalculo& decisoes)
{
    const QString normal = QStringLiteral("N");
    if (MarcaSempreNormal(l.stMarcar, l.emissao))
        return normal;
    Decimal normalQt;
    if (l.demanda)
        normalQt = QuantidadeNormalVenda(*l.demanda, l.stAtacado == kSim, l.fator);
    if (normalQt <= Decimal() || l.quantidade <= normalQt)
        return normal;
    if (l.stConfirmar != kSim)
        return kSim;
    const QString mascara = QStringLiteral("###,###,##0.00");
    const QString pergunta =
        QStringLiteral("A qtde vendida do item ") + QString::number(l.noItem) + QStringLiteral("  ")
        + QStringLiteral("foi de ") + platform::formatFloat(l.quantidade, mascara) + QLatin1Char(' ') + l.unidade
        + QStringLiteral(" sendo que a venda normal é de até ") + platform::formatFloat(normalQt, mascara)
        + QLatin1Char(' ') + l.unidade + QStringLiteral(".") + QStringLiteral("\r\r")
        + QStringLiteral("Deseja Marcar esta venda como atípica? ") + QStringLiteral("\r\n")
        + QStringLiteral("Digite S para Sim ou N para Não.");
    // One character; the edit 13 pixels per character and 5 more.
    const QString resposta = decisoes.escolher(pergunta, QStringLiteral("S;N"), 1, 13 * 1 + 5);
    return resposta == kSim ? kSim : normal;
}

}  // namespace

bool MarcarAtipica(platform::db::Transaction& tr, int idItem, fiscal::DecisoesCalculo& decisoes)
{
    try {
        Rows l = platform::db::firstRow(tr, kColunasLinha + QStringLiteral(" where i.id_nf_comercio_item = :id"),
                                        {{QStringLiteral("id"), idItem}});
        if (l.eof())
            return true;
        LinhaAtipica a = linhaDe(l);
        if (a.stMarcar == kSim && a.emissao.isValid()) {
            Rows h = platform::db::firstRow(
                tr,
                demandaMes(QStringLiteral(" from mov_demanda_produto d"
                                          " where d.id_produto = :produto and d.no_ano = :ano and d.no_mes = :mes")),
                {{QStringLiteral("produto"), a.idProduto},
                 {QStringLiteral("ano"), a.emissao.year() - 1},
                 {QStringLiteral("mes"), a.emissao.month()}});
            if (!h.eof())
                a.demanda = demandaDe(h, 0);
        }
        marcaLinha(tr, idItem, a.atual, marcaDa(a, decisoes));
        return true;
    } catch (const platform::db::DatabaseError&) {
        return false;
    }
}

bool MarcarAtipicaDocumento(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens,
                            fiscal::DecisoesCalculo& decisoes)
{
    try {
        // Under Calcular the marks are held with the lines' other values.
        fiscal::LinhasCalculo* retidas = fiscal::LinhasDoCalculo(idNfComercio);
        std::map<int, LinhaAtipica> linhas;
        for (Rows l = platform::db::open(tr, kColunasLinha + QStringLiteral(" where i.id_nf_comercio = :id"),
                                         {{QStringLiteral("id"), idNfComercio}});
             !l.eof(); l.next()) {
            LinhaAtipica& a = linhas.emplace(l[0].asInteger(), linhaDe(l)).first->second;
            if (retidas)
                a.atual = retidas->texto(a.idItem, QStringLiteral("st_venda_atipica"), a.atual);
        }
        // The demand of the document's products in the month a year before,
        // read only when the type marks (every line shares the date).
        const auto primeira = linhas.empty() ? linhas.end() : linhas.begin();
        if (primeira != linhas.end() && primeira->second.stMarcar == kSim && primeira->second.emissao.isValid()) {
            const QDate emissao = primeira->second.emissao;
            std::map<int, DemandaMes> demandas;
            for (Rows h = platform::db::open(
                     tr,
                     demandaMes(QStringLiteral(", d.id_produto from (select distinct i.id_produto from"
                                               " mov_nf_comercio_item i where i.id_nf_comercio = :id) x"
                                               " join mov_demanda_produto d on (d.id_produto = x.id_produto"
                                               " and d.no_ano = :ano and d.no_mes = :mes)")),
                     {{QStringLiteral("id"), idNfComercio},
                      {QStringLiteral("ano"), emissao.year() - 1},
                      {QStringLiteral("mes"), emissao.month()}});
                 !h.eof(); h.next())
                demandas.emplace(h[4].asInteger(), demandaDe(h, 0));
            for (auto& [id, l] : linhas)
                if (const auto d = demandas.find(l.idProduto); d != demandas.end())
                    l.demanda = d->second;
        }
        platform::db::MergeBatch lote(tr, QStringLiteral("mov_nf_comercio_item"),
                                      {{QStringLiteral("id_nf_comercio_item"), QStringLiteral("integer")},
                                       {QStringLiteral("st_venda_atipica"), QStringLiteral("char(1)")}},
                                      false);
        for (int item : itens) {
            const auto l = linhas.find(item);
            if (l == linhas.end())
                continue;
            const QString marca = marcaDa(l->second, decisoes);
            if (marca == l->second.atual)
                continue;
            if (retidas)
                retidas->altera(item, QStringLiteral("st_venda_atipica"), marca);
            else
                lote.add({item, marca});
        }
        lote.send();
        return true;
    } catch (const platform::db::DatabaseError&) {
        return false;
    }
}

}  // namespace commercial
