#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "shared/UnDatas.h"

#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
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

void gravaInventario(GeracaoSped& g)
{
    const QDate dataInventario = DataInventarioSped(g, g.hoje.isValid() ? g.hoje : shared::hoje());
    // Every product of an inventory type with stock and a registered unit,
    // from the positions read once for the date.
    std::vector<QStringList> linhas;
    Decimal total;
    const auto& posicoes = PosicoesEstoqueSped(g, dataInventario);
    for (const ProdutoEstoqueSped& p : ProdutosEstoqueSped(g)) {
        const auto posicao = posicoes.constFind(p.id);
        if (!p.inventario || p.idUnidade == 0 || posicao == posicoes.cend() || posicao->quantidade <= Decimal())
            continue;
        const Decimal valorItem = posicao->valor.rounded(2, Decimal::Rounding::HalfUp);
        total += valorItem;
        const QString textoValor = n(QVariant::fromValue(valorItem), 2);
        linhas.push_back({c(p.codigo, 60), c(p.unidade, 6), n(QVariant::fromValue(posicao->quantidade), 3),
                          n(QVariant::fromValue(posicao->valorUnitario), 6), textoValor, c(QStringLiteral("0"), 1), QString(), QString(),
                          c(g.sCodigoContabilProdInventario, 20), textoValor});
    }
    const int motivo = sim(g.sBlocoGerarK) || g.inventario <= 0 ? 1 : g.inventario;
    g.arquivo.grava(QStringLiteral("H005"), {d(dataInventario), n(QVariant::fromValue(total), 2),
                                             c(QStringLiteral("%1").arg(motivo, 2, 10, QLatin1Char('0')), 2)});
    for (const QStringList& linha : linhas)
        g.arquivo.grava(QStringLiteral("H010"), linha);
}

void gravaK200(GeracaoSped& g)
{
    const auto& posicoes = PosicoesEstoqueSped(g, g.dtFinal);
    for (const ProdutoEstoqueSped& p : ProdutosEstoqueSped(g)) {
        const auto posicao = posicoes.constFind(p.id);
        if (!p.blocoK || p.idUnidade == 0 || posicao == posicoes.cend() || posicao->quantidade <= Decimal())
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

QString RecusaMotivoInventario(const GeracaoSped& g)
{
    if (g.inventario < 2)
        return {};
    return QStringLiteral("O inventário pelos motivos 02, 03 e 04 exige o registro H020, que este arquivo não produz. "
                          "Escolha \"Não Gerar\" ou \"01 - No final no período\".");
}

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
