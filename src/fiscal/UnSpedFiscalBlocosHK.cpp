#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "shared/UnDatas.h"

#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "shared/UnNumeros.h"
#include "shared/UnRegrasFiscais.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>
#include <vector>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::Decimal;
using platform::db::Rows;

void processaEventosHK()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool sim(const QString& s) { return s == QLatin1String("S"); }

// The ICMS of an inventory item as the company's own-state sale would
// charge it: the rule of its ICMS group and origin, read once per pair.
struct IcmsInventario {
    QString cst;  // origin and taxation, three digits
    Decimal aliquota, reducaoBase;
    bool tributado = false;
};

class IcmsItensInventario {
public:
    explicit IcmsItensInventario(GeracaoSped& g, const QDate& data) : g_(g), data_(data)
    {
        for (Rows r = platform::db::stream(*g.tr,
                                           QStringLiteral("select cp.id_produto, cp.id_grupo_icms, cp.id_origem_merc from cad_produto cp"
                                                          " join tab_tipo_produto ttp on ttp.id_tp_produto = cp.id_tp_produto"
                                                          " where ttp.st_inventario = 'S'"));
             !r.eof(); r.next())
            fatos_.insert(r[0].asInteger(), {r[1].asString() + QLatin1Char('|') + r[2].asString(), r[2].isNull() ? 0 : r[2].asInteger()});
    }

    const IcmsInventario& doProduto(const ProdutoEstoqueSped& p)
    {
        const auto fatos = fatos_.value(p.id);
        auto achado = porFatos_.constFind(fatos.first);
        if (achado != porFatos_.cend())
            return *achado;
        const int regra = RetornaRegraICMSProduto(p.id, g_.idEmpresa, data_, *g_.tr->database());
        Rows r = platform::db::open(*g_.tr,
                                    QStringLiteral("select id_tribut_icms, po_aliq_icms, po_reducao_bc_icms from tab_regra_icms"
                                                   " where id_regra_icms = :regra"),
                                    {{QStringLiteral("regra"), regra}});
        if (r.eof())
            RecusaSped(QStringLiteral("H020"), QStringLiteral("item %1").arg(p.codigo.trimmed()),
                       QStringLiteral("nenhuma regra de ICMS se aplica à venda do produto dentro do estado, e o inventário por "
                                      "este motivo informa a situação tributária, a base e o ICMS de cada item. Cadastre a regra "
                                      "do grupo de ICMS do produto e gere o arquivo de novo."));
        IcmsInventario icms;
        const int tributacao = r[0].asInteger();
        icms.cst = QString::number(fatos.second) + QStringLiteral("%1").arg(tributacao, 2, 10, QLatin1Char('0'));
        icms.aliquota = r[1].asDecimal();
        icms.reducaoBase = r[2].asDecimal();
        // The situations that charge the company's own ICMS on the sale.
        icms.tributado = tributacao == 0 || tributacao == 10 || tributacao == 20 || tributacao == 70 || tributacao == 90;
        return *porFatos_.insert(fatos.first, icms);
    }

private:
    GeracaoSped& g_;
    QDate data_;
    QHash<int, std::pair<QString, int>> fatos_;  // product: its ICMS group and origin, and the origin
    QHash<QString, IcmsInventario> porFatos_;
};

// H020 of one item: the situation, and the unit base and ICMS at the
// internal rate, from the item's unit cost.
QStringList camposH020(const IcmsInventario& icms, const Decimal& valorUnitario)
{
    Decimal base, imposto;
    if (icms.tributado) {
        base = Arredonda(valorUnitario * (Decimal(100) - icms.reducaoBase) / Decimal(100), 2);
        imposto = Arredonda(base * icms.aliquota / Decimal(100), 2);
    }
    return {c(icms.cst, 3), n(QVariant::fromValue(base), 2), n(QVariant::fromValue(imposto), 2)};
}

void gravaInventario(GeracaoSped& g)
{
    const QDate dataInventario = DataInventarioBlocoH(g, g.hoje.isValid() ? g.hoje : shared::hoje());
    const int motivo = MotivoInventarioSped(g);
    // The reasons of a change of taxation, a stop or a change of regime
    // carry each item's ICMS (H020).
    const bool complemento = motivo >= 2 && motivo <= 5;
    std::optional<IcmsItensInventario> icms;
    if (complemento)
        icms.emplace(g, dataInventario);
    // Every product of an inventory type with stock and a registered unit,
    // from the positions read once for the date.
    struct Item {
        QStringList h010, h020;
    };
    std::vector<Item> itens;
    Decimal total;
    const auto& posicoes = PosicoesEstoqueSped(g, dataInventario);
    for (const ProdutoEstoqueSped& p : ProdutosEstoqueSped(g)) {
        const auto posicao = posicoes.constFind(p.id);
        if (!p.inventario || p.idUnidade == 0 || posicao == posicoes.cend() || posicao->quantidade <= Decimal())
            continue;
        const Decimal valorItem = posicao->valor.rounded(2, Decimal::Rounding::HalfUp);
        total += valorItem;
        const QString textoValor = n(QVariant::fromValue(valorItem), 2);
        Item item;
        item.h010 = {c(p.codigo, 60), c(p.unidade, 6), n(QVariant::fromValue(posicao->quantidade), 3),
                     n(QVariant::fromValue(posicao->valorUnitario), 6), textoValor, c(QStringLiteral("0"), 1), QString(), QString(),
                     c(g.sCodigoContabilProdInventario, 20), textoValor};
        if (icms)
            item.h020 = camposH020(icms->doProduto(p), posicao->valorUnitario);
        itens.push_back(std::move(item));
    }
    g.arquivo.grava(QStringLiteral("H005"), {d(dataInventario), n(QVariant::fromValue(total), 2),
                                             c(QStringLiteral("%1").arg(motivo, 2, 10, QLatin1Char('0')), 2)});
    for (const Item& item : itens) {
        g.arquivo.grava(QStringLiteral("H010"), item.h010);
        // An inventory of no value carries no complement.
        if (complemento && !total.isZero())
            g.arquivo.grava(QStringLiteral("H020"), item.h020);
    }
}

void gravaK200(GeracaoSped& g)
{
    // Every controlled product the stock procedure lists, a zero stock too:
    // the run refused a negative one before.
    const auto& posicoes = PosicoesEstoqueSped(g, g.dtFinal);
    for (const ProdutoEstoqueSped& p : ProdutosEstoqueSped(g)) {
        const auto posicao = posicoes.constFind(p.id);
        if (!p.blocoK || p.idUnidade == 0 || posicao == posicoes.cend() || posicao->quantidade < Decimal())
            continue;
        g.arquivo.grava(QStringLiteral("K200"), {d(g.dtFinal), c(p.codigo, 60), n(QVariant::fromValue(posicao->quantidade), 3),
                                                 c(QStringLiteral("0"), 1), QString()});
    }
}

// Printed or archived documents of the period of the given SPED record type.
const char* const documentosDoTipo =
    " mc.id_st_nf in (3, 5) and tno.st_sped_fiscal = 'S' and tno.id_tp_registro_sped = %1 and mc.id_empresa = :empresa"
    " and mc.dt_sintegra between :ini and :fim";

void gravaK230(GeracaoSped& g)
{
    // The consumption of the period by the production item it belongs to.
    QHash<int, std::vector<QStringList>> consumo;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mci.id_item_origem, mc.dt_saida_entrada, cp.cd_produto, mci.qt_produto from mov_nf_comercio_item mci"
                            " join cad_produto cp on cp.id_produto = mci.id_produto"
                            " join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                            " where mci.id_item_origem is not null and")
                 + QString::fromLatin1(documentosDoTipo).arg(-352)
                 + QStringLiteral(" order by mci.id_item_origem, mc.dt_saida_entrada, mci.id_nf_comercio_item"),
             ParametrosPeriodo(g));
         !r.eof(); r.next())
        consumo[r["ID_ITEM_ORIGEM"].asInteger()].push_back(
            {data(r, "DT_SAIDA_ENTRADA"), c(r["CD_PRODUTO"].asString(), 60), n(valor(r, "QT_PRODUTO"), 3), QString()});

    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mci.id_nf_comercio_item, mc.dt_saida_entrada, mc.ds_serie_nf, mc.nr_nota_fiscal, cp.cd_produto,"
                            " mci.qt_produto from mov_nf_comercio_item mci"
                            " join cad_produto cp on cp.id_produto = mci.id_produto"
                            " join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                            " where exists (select 1 from tab_unid_medida tu where tu.cd_unid_medida = cp.ds_unidade) and")
                 + QString::fromLatin1(documentosDoTipo).arg(-351)
                 + QStringLiteral(" order by mc.dt_saida_entrada, mc.nr_nota_fiscal, mci.id_nf_comercio_item"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const auto itens = consumo.constFind(r["ID_NF_COMERCIO_ITEM"].asInteger());
        if (itens == consumo.cend())
            continue;
        const QString dia = data(r, "DT_SAIDA_ENTRADA");
        g.arquivo.grava(QStringLiteral("K230"),
                        {dia, dia, c(r["DS_SERIE_NF"].asString().trimmed() + QLatin1Char('-') + r["NR_NOTA_FISCAL"].asString(), 30),
                         c(r["CD_PRODUTO"].asString(), 60), n(valor(r, "QT_PRODUTO"), 3)});
        for (const QStringList& item : *itens)
            g.arquivo.grava(QStringLiteral("K235"), item);
    }
}

void gravaK280(GeracaoSped& g)
{
    // The corrected stock is the final stock of the period before this one.
    const QString dataEstoque = d(g.dtInicial.addDays(-1));
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select cp.cd_produto, sum(coalesce(case when mc.id_tp_mov_estoque = 1 then mci.qt_produto"
                            " else -mci.qt_produto end, 0)) saldo from mov_nf_comercio_item mci"
                            " join cad_produto cp on cp.id_produto = mci.id_produto"
                            " join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                            " where mc.id_tp_mov_estoque in (1, 2) and")
                 + QString::fromLatin1(documentosDoTipo).arg(-353) + QStringLiteral(" group by cp.cd_produto order by cp.cd_produto"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const Decimal saldo = r["SALDO"].asDecimal();
        // A correction of nothing is no correction.
        if (saldo.isZero())
            continue;
        const bool positivo = saldo > Decimal();
        g.arquivo.grava(QStringLiteral("K280"),
                        {dataEstoque, c(r["CD_PRODUTO"].asString(), 60),
                         // One of the two quantities, the other left empty.
                         positivo ? n(QVariant::fromValue(saldo), 3) : QString(),
                         positivo ? QString() : n(QVariant::fromValue(saldo.abs()), 3), c(QStringLiteral("0"), 1), QString()});
    }
}

}  // namespace

bool InventarioDevido(const GeracaoSped& g) { return g.inventario > 0 || (sim(g.sBlocoGerarK) && sim(g.sBlocoGerarH)); }

QDate DataInventarioBlocoH(const GeracaoSped& g, const QDate& hoje)
{
    return g.inventario == 1 ? QDate(hoje.year() - 1, 12, 31) : g.dtFinal;
}

int MotivoInventarioSped(const GeracaoSped& g) { return g.inventario > 0 ? g.inventario : 1; }

void GeraBlocoH(GeracaoSped& g)
{
    processaEventosHK();
    const bool devido = InventarioDevido(g);
    g.arquivo.grava(QStringLiteral("H001"), {c(devido ? QStringLiteral("0") : QStringLiteral("1"), 1)});
    if (devido)
        gravaInventario(g);
    g.arquivo.gravaEncerramento(QStringLiteral("H990"));
}

void GeraBlocoK(GeracaoSped& g)
{
    processaEventosHK();
    const bool blocoK = sim(g.sBlocoGerarK);
    g.arquivo.grava(QStringLiteral("K001"), {c(blocoK ? QStringLiteral("0") : QStringLiteral("1"), 1)});
    if (blocoK) {
        g.arquivo.grava(QStringLiteral("K100"), {d(g.dtInicial), d(g.dtFinal)});
        gravaK200(g);
        gravaK230(g);
        gravaK280(g);
    }
    g.arquivo.gravaEncerramento(QStringLiteral("K990"));
}

}  // namespace fiscal::sped
