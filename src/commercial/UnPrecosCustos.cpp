#include "commercial/UnPrecosCustos.h"

#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresOperacao.h"

#include <initializer_list>
#include <utility>

using platform::Decimal;
using platform::db::Query;
using shared::mainConnection;

namespace {

QString idPreco(int value) { return QString::number(value); }

QVariant amount(Decimal value) { return QVariant::fromValue(value); }

using Params = std::initializer_list<std::pair<const char*, QVariant>>;

// A read on the general transaction with bound values, every row fetched:
// AbreConsulta for statements that carry parameters.
void abreComParametros(Query& query, const QString& statement, Params params)
{
    query.close();
    query.setTransaction(&mainConnection().IBT_Gen);
    query.setSql(statement);
    for (const auto& [name, value] : params)
        query.setParam(QLatin1String(name), value);
    query.open();
    query.fetchAll();
    query.first();
}

// One amount read by a statement; no row or NULL reads as 0.
Decimal valor(const QString& statement, const char* column)
{
    Query q(&mainConnection().IBDezeridi);
    AbreConsulta(q, statement);
    return q.fieldByName(QLatin1String(column)).asDecimal();
}

bool marcado(const QString& flag) { return flag == QLatin1String("S"); }

// --- proposed price --------------------------------------------------------

Decimal precoTabelaCliente(int idDestinatario, int idProduto)
{
    Query q(&mainConnection().IBDezeridi);
    AbreConsulta(q, QStringLiteral(" SELECT id_pessoa, id_tabela_preco  FROM cad_pessoa  WHERE id_pessoa = ") + idPreco(idDestinatario));
    const int tabela = q.fieldByName(QStringLiteral("id_tabela_preco")).asInteger();
    if (q.eof() || tabela <= 0)
        return Decimal();
    return valor(QStringLiteral(" SELECT id_tabela_preco, vl_preco  FROM tab_preco_tabela  WHERE id_tabela_preco = ") + idPreco(tabela)
                     + QStringLiteral(" and id_produto = ") + idPreco(idProduto),
                 "vl_preco");
}

// The band with the largest minimum not above the quantity. The quantity is
// compared as a decimal: 2.5 units do not reach a band that starts at 3.
Decimal precoFaixaQuantidade(int idProduto, Decimal quantidade)
{
    Query q(&mainConnection().IBDezeridi);
    abreComParametros(q,
                      QStringLiteral(" select cpp.qt_minima, cpp.pc_venda from cad_produto_preco_qtd cpp where cpp.id_produto = ")
                          + idPreco(idProduto)
                          + QStringLiteral(" and cpp.qt_minima <= cast(:quantidade as numeric(18,4)) order by cpp.qt_minima desc"),
                      {{"quantidade", amount(quantidade)}});
    return q.fieldByName(QStringLiteral("pc_venda")).asDecimal();
}

Decimal precoBase(int tipoPreco, int idProduto, int idDestinatario, Decimal quantidade)
{
    static const char* const colunas[] = {"vl_compra", "vl_custo", "vl_minimo", "vl_maximo", "vl_atacado", "vl_venda"};
    if (tipoPreco >= 1 && tipoPreco <= 6) {
        return valor(QStringLiteral(" select vl_compra, vl_custo, vl_minimo, vl_maximo, vl_atacado, vl_venda from cad_produto"
                                    " where id_produto = ")
                         + idPreco(idProduto),
                     colunas[tipoPreco - 1]);
    }
    if (tipoPreco == 7)
        return precoTabelaCliente(idDestinatario, idProduto);
    if (tipoPreco == 8)
        return precoFaixaQuantidade(idProduto, quantidade);
    return Decimal();
}

// --- expenses of a document --------------------------------------------------

// Sum of the document's expenses that meet the condition. An expense without
// the included flag is one that is not included in the document's value.
Decimal despesas(int idNfComercio, const QString& condicao)
{
    return valor(QStringLiteral(" select Coalesce(Sum(mcd.vl_despesa), 0) as VL_DESPESA from mov_nf_comercio_despesa mcd"
                                " where mcd.id_nf_comercio = ")
                     + idPreco(idNfComercio) + condicao,
                 "VL_DESPESA");
}

const QString naoIncluidas = QStringLiteral(" and coalesce(mcd.st_incluir_valor, 'N') <> 'S'");

}  // namespace

Decimal RetornaPrecoProdutoOperacao(int idNfComercio, int idProduto, Decimal quantidade)
{
    Query operacao(&mainConnection().IBDezeridi);
    AbreConsulta(operacao, QStringLiteral(" select mc.id_destinatario_remetente, tno.id_tp_preco, mc.id_nat_operacao"
                                          " from mov_nf_comercio mc"
                                          " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                          " where mc.id_nf_comercio = ")
                               + idPreco(idNfComercio));
    const int destinatario = operacao.fieldByName(QStringLiteral("id_destinatario_remetente")).asInteger();
    const int tipoPreco = operacao.fieldByName(QStringLiteral("id_tp_preco")).asInteger();
    const int natureza = operacao.fieldByName(QStringLiteral("id_nat_operacao")).asInteger();

    const Decimal base = precoBase(tipoPreco, idProduto, destinatario, quantidade);
    // A NULL multiplier reads as 0 and proposes nothing.
    const Decimal multiplicador = valor(
        QStringLiteral(" select vl_multiplicador_preco from tab_nat_operacao where id_nat_operacao = ") + idPreco(natureza),
        "vl_multiplicador_preco");
    return shared::productHalfEven(base, multiplicador);
}

void CalculaCustoRealItem(int idNfComercioItem)
{
    auto& c = mainConnection();
    Query item(&c.IBDezeridi);
    AbreConsulta(item, QStringLiteral(" select mci.id_nf_comercio, mci.id_produto, mc.vl_total_nf, mc.id_nat_operacao,"
                                      " sum(mci.vl_total_ajustado) as vl_total_ajustado, sum(mci.qt_produto) as qt_produto,"
                                      " sum(mci.vl_icms) as vl_icms, sum(mci.vl_ipi) as vl_ipi"
                                      " from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                      " where mci.id_nf_comercio_item = ")
                           + idPreco(idNfComercioItem)
                           + QStringLiteral(" group by mci.id_nf_comercio, mci.id_produto, mc.vl_total_nf, mc.id_nat_operacao"));
    if (item.eof())
        return;  // no such item: nothing to store
    const int documento = item.fieldByName(QStringLiteral("id_nf_comercio")).asInteger();
    const int produto = item.fieldByName(QStringLiteral("id_produto")).asInteger();
    const int natureza = item.fieldByName(QStringLiteral("id_nat_operacao")).asInteger();
    const Decimal totalDocumento = item.fieldByName(QStringLiteral("vl_total_nf")).asDecimal();
    const Decimal totalAjustado = item.fieldByName(QStringLiteral("vl_total_ajustado")).asDecimal();
    const Decimal icms = item.fieldByName(QStringLiteral("vl_icms")).asDecimal();
    const Decimal ipi = item.fieldByName(QStringLiteral("vl_ipi")).asDecimal();

    // Expenses not included in the value: the product's own, and those of the
    // whole document, of which the item bears its share of the total.
    const Decimal despesasProduto = despesas(documento, QStringLiteral(" and mcd.id_produto = ") + idPreco(produto) + naoIncluidas);
    const Decimal despesasDocumento = despesas(documento, QStringLiteral(" and mcd.id_produto is null") + naoIncluidas);
    Decimal acrescimos = despesasProduto;
    if (!totalDocumento.isZero())
        acrescimos += shared::proportionHalfEven(despesasDocumento, totalAjustado, totalDocumento);

    // The ICMS leaves the cost only where the operation type also adds it to
    // the document's total.
    if (marcado(RetornaNatOperacaoDeduzirICMSCustoReal(natureza)) && marcado(RetornaNatOperacaoSomarICMS(natureza)))
        acrescimos -= icms;
    if (marcado(RetornaNatOperacaoDeduzirIPICustoReal(natureza)))
        acrescimos -= ipi;

    // Every term is on the four-place grid already, where Arredonda to four
    // places changes nothing.
    const Decimal custoReal = totalAjustado + acrescimos;

    Query gravacao(&c.IBDezeridi, &c.IBT_Gen);
    gravacao.setSql(QStringLiteral(" UPDATE mov_nf_comercio_item mci  SET mci.vl_custo_real = :valor"
                                   " WHERE mci.id_nf_comercio_item = ")
                    + idPreco(idNfComercioItem));
    gravacao.setParam(QStringLiteral("valor"), amount(custoReal));
    gravacao.exec();
    c.IBT_Gen.commitRetaining();
}

Decimal CalculaPrecoBaseItem(int idNfComercioItem)
{
    Query item(&mainConnection().IBDezeridi);
    AbreConsulta(item, QStringLiteral(" select mc.id_nf_comercio, emp.st_deduzir_icms_custo, mci.vl_total, mc.vl_total_nf,"
                                      " mc.vl_ipi, mc.vl_icms, mci.id_produto, mci.vl_ipi as vl_ipi_item, mc.id_nat_operacao"
                                      " from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                      " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                      " where mci.id_nf_comercio_item = ")
                           + idPreco(idNfComercioItem));
    if (item.eof())
        return Decimal();
    const int documento = item.fieldByName(QStringLiteral("id_nf_comercio")).asInteger();
    const int produto = item.fieldByName(QStringLiteral("id_produto")).asInteger();
    const int natureza = item.fieldByName(QStringLiteral("id_nat_operacao")).asInteger();
    const Decimal totalItem = item.fieldByName(QStringLiteral("vl_total")).asDecimal();
    const Decimal totalDocumento = item.fieldByName(QStringLiteral("vl_total_nf")).asDecimal();
    const Decimal icmsDocumento = item.fieldByName(QStringLiteral("vl_icms")).asDecimal();
    const Decimal ipiDocumento = item.fieldByName(QStringLiteral("vl_ipi")).asDecimal();

    // Item totals have two places: the rounding to cents keeps the sum as it is.
    const Decimal totalItens = RetornaTotalItensOperacao(documento).rounded(2);

    // The product's expenses, included or not, go whole to its last item.
    Decimal despesasProprias;
    const int ultimoItemProduto = shared::LeInteiro(
        QStringLiteral(" select Coalesce(max(mci.id_nf_comercio_item), 0) as MaxProduto from mov_nf_comercio_item mci"
                       " where mci.id_produto = ")
        + idPreco(produto) + QStringLiteral(" and mci.id_nf_comercio = ") + idPreco(documento));
    if (ultimoItemProduto == idNfComercioItem)
        despesasProprias = despesas(documento, QStringLiteral(" and mcd.id_produto = ") + idPreco(produto));

    const Decimal produtosIncluidas =
        despesas(documento, QStringLiteral(" and id_produto is not null and mcd.st_incluir_valor = 'S'"));
    const Decimal documentoNaoIncluidas = despesas(documento, QStringLiteral(" and id_produto is null") + naoIncluidas);

    // What the document costs beyond its items, shared by the items' totals.
    Decimal resto = totalDocumento - totalItens + documentoNaoIncluidas - produtosIncluidas;
    if (marcado(RetornaNatOperacaoDeduzirICMSPrecoBase(natureza)))
        resto -= icmsDocumento;
    if (marcado(RetornaNatOperacaoDeduzirIPIPrecoBase(natureza)))
        resto -= ipiDocumento;

    Decimal parte;
    if (!totalItens.isZero())
        parte = shared::proportionHalfEven(resto, totalItem, totalItens);
    return totalItem + despesasProprias + parte;
}

int RetornaIDPrecoTabelaValor(int idTabelaPreco, int idProduto, Decimal preco)
{
    Query q(&mainConnection().IBDezeridi);
    abreComParametros(q,
                      QStringLiteral(" select ID_PRECO_TABELA from TAB_PRECO_TABELA where ID_TABELA_PRECO = ") + idPreco(idTabelaPreco)
                          + QStringLiteral(" and ID_PRODUTO = ") + idPreco(idProduto)
                          + QStringLiteral(" and VL_PRECO = :preco order by ID_PRECO_TABELA"),
                      {{"preco", amount(preco)}});
    return q.fieldByName(QStringLiteral("ID_PRECO_TABELA")).asInteger();
}

void MarcaTabelasPrecoApp(int idProduto)
{
    auto& c = mainConnection();
    Query q(&c.IBDezeridi, &c.IBT_Gen);
    const auto run = [&](const QString& statement) {
        q.close();
        q.setSql(statement);
        q.exec();
    };
    // The two marks belong together: a failure of the second takes the first
    // back instead of leaving it for whoever commits the general transaction next.
    run(QStringLiteral("savepoint ERP_MARCA_APP"));
    try {
        run(QStringLiteral(" update tab_preco_tabela tpt set tpt.st_situacao_app = '3' where tpt.id_produto = ") + idPreco(idProduto));
        run(QStringLiteral(" update tab_tabela_preco ttp set ttp.st_situacao_app = '3' where ttp.id_tabela_preco in"
                           " ( select tpt.id_tabela_preco from tab_preco_tabela tpt where tpt.id_produto = ")
            + idPreco(idProduto) + QStringLiteral(" )"));
    } catch (...) {
        run(QStringLiteral("rollback to savepoint ERP_MARCA_APP"));
        throw;
    }
    run(QStringLiteral("release savepoint ERP_MARCA_APP only"));
    c.IBT_Gen.commitRetaining();
}
