#include "commercial/UnPrecosCustos.h"

#include "commercial/UnAcessoDados.h"
#include "fiscal/UnLinhasCalculo.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresOperacao.h"

using platform::Decimal;
using platform::db::dec;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using shared::mainConnection;

namespace {

// One amount read by a statement; no row or NULL reads as 0.
Decimal valorPreco(const QString& statement, const Params& params)
{
    return platform::db::scalarOr<Decimal>(commercial::transacaoGeral(), statement, params, Decimal());
}

bool marcado(const QString& flag) { return flag == QLatin1String("S"); }

// --- proposed price --------------------------------------------------------

Decimal precoTabelaCliente(int idDestinatario, int idProduto)
{
    const int tabela = platform::db::scalarOr<int>(
        commercial::transacaoGeral(), QStringLiteral("select id_tabela_preco from cad_pessoa where id_pessoa = :pessoa"),
        {{"pessoa", idDestinatario}}, 0);
    if (tabela <= 0)
        return Decimal();
    return valorPreco(
        QStringLiteral("select vl_preco from tab_preco_tabela where id_tabela_preco = :tabela and id_produto = :produto"),
        {{"tabela", tabela}, {"produto", idProduto}});
}

// The band with the largest minimum not above the quantity. The quantity is
// compared as a decimal: 2.5 units do not reach a band that starts at 3.
Decimal precoFaixaQuantidade(int idProduto, Decimal quantidade)
{
    return valorPreco(QStringLiteral("select cpp.pc_venda from cad_produto_preco_qtd cpp where cpp.id_produto = :produto"
                                     " and cpp.qt_minima <= cast(:quantidade as numeric(18,4)) order by cpp.qt_minima desc"),
                      {{"produto", idProduto}, {"quantidade", dec(quantidade)}});
}

Decimal precoBase(int tipoPreco, int idProduto, int idDestinatario, Decimal quantidade)
{
    static const char* const colunas[] = {"vl_compra", "vl_custo", "vl_minimo", "vl_maximo", "vl_atacado", "vl_venda"};
    if (tipoPreco >= 1 && tipoPreco <= 6) {
        // The column is one of the fixed names above.
        return valorPreco(
            QStringLiteral("select %1 from cad_produto where id_produto = :produto").arg(QLatin1String(colunas[tipoPreco - 1])),
            {{"produto", idProduto}});
    }
    if (tipoPreco == 7)
        return precoTabelaCliente(idDestinatario, idProduto);
    if (tipoPreco == 8)
        return precoFaixaQuantidade(idProduto, quantidade);
    return Decimal();
}

// --- expenses of a document --------------------------------------------------

// Sum of the document's expenses that meet the condition (a fixed text of
// this unit; a product, when it names one, is the parameter :produto). An
// expense without the included flag is one that is not included in the
// document's value.
Decimal despesas(int idNfComercio, const QString& condicao, int idProduto = 0)
{
    Params params{{"doc", idNfComercio}};
    if (idProduto != 0)
        params.emplace_back(QStringLiteral("produto"), idProduto);
    return valorPreco(QStringLiteral("select coalesce(sum(mcd.vl_despesa), 0) from mov_nf_comercio_despesa mcd"
                                     " where mcd.id_nf_comercio = :doc")
                          + condicao,
                      params);
}

const QString naoIncluidas = QStringLiteral(" and coalesce(mcd.st_incluir_valor, 'N') <> 'S'");

// The item's adjusted total, plus its product's expenses and its share (by
// that total over the document's) of the document's own, less the taxes the
// operation type deducts (zero when it deducts none). Every term is on the
// four-place grid already, where rounding to four places changes nothing.
Decimal custoRealItem(Decimal totalAjustado, Decimal totalDocumento, Decimal despesasProduto, Decimal despesasDocumento,
                      Decimal icmsDeduzido, Decimal ipiDeduzido)
{
    Decimal custo = totalAjustado + despesasProduto;
    if (!totalDocumento.isZero())
        custo += shared::proportionHalfEven(despesasDocumento, totalAjustado, totalDocumento);
    return custo - icmsDeduzido - ipiDeduzido;
}

}  // namespace

namespace {

Decimal precoNatureza(int tipoPreco, int natureza, int destinatario, int idProduto, Decimal quantidade)
{
    const Decimal base = precoBase(tipoPreco, idProduto, destinatario, quantidade);
    // A NULL multiplier reads as 0 and proposes nothing.
    const Decimal multiplicador = valorPreco(
        QStringLiteral("select vl_multiplicador_preco from tab_nat_operacao where id_nat_operacao = :nat"), {{"nat", natureza}});
    return shared::productHalfEven(base, multiplicador);
}

}  // namespace

Decimal RetornaPrecoProdutoOperacao(int idNfComercio, int idProduto, Decimal quantidade)
{
    const Rows operacao = firstRow(commercial::transacaoGeral(),
                                   QStringLiteral("select mc.id_destinatario_remetente, tno.id_tp_preco, mc.id_nat_operacao"
                                                  " from mov_nf_comercio mc"
                                                  " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                                  " where mc.id_nf_comercio = :doc"),
                                   {{"doc", idNfComercio}});
    const int destinatario = operacao["id_destinatario_remetente"].asInteger();
    const int tipoPreco = operacao["id_tp_preco"].asInteger();
    const int natureza = operacao["id_nat_operacao"].asInteger();
    return precoNatureza(tipoPreco, natureza, destinatario, idProduto, quantidade);
}

Decimal RetornaPrecoProdutoNatureza(int idNatOperacao, int idDestinatario, int idProduto, Decimal quantidade)
{
    const int tipoPreco = platform::db::scalarOr<int>(
        commercial::transacaoGeral(), QStringLiteral("select id_tp_preco from tab_nat_operacao where id_nat_operacao = :nat"),
        {{"nat", idNatOperacao}}, 0);
    return precoNatureza(tipoPreco, idNatOperacao, idDestinatario, idProduto, quantidade);
}

void CalculaCustoRealItem(int idNfComercioItem)
{
    const Rows item =
        firstRow(commercial::transacaoGeral(),
                 QStringLiteral("select mci.id_nf_comercio, mci.id_produto, mc.vl_total_nf, mc.id_nat_operacao,"
                                " sum(mci.vl_total_ajustado) as vl_total_ajustado, sum(mci.qt_produto) as qt_produto,"
                                " sum(mci.vl_icms) as vl_icms, sum(mci.vl_ipi) as vl_ipi"
                                " from mov_nf_comercio_item mci"
                                " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                " where mci.id_nf_comercio_item = :item"
                                " group by mci.id_nf_comercio, mci.id_produto, mc.vl_total_nf, mc.id_nat_operacao"),
                 {{"item", idNfComercioItem}});
    if (item.eof())
        return;  // no such item: nothing to store
    const int documento = item["id_nf_comercio"].asInteger();
    const int produto = item["id_produto"].asInteger();
    const int natureza = item["id_nat_operacao"].asInteger();

    // Expenses not included in the value: the product's own, and those of the
    // whole document, of which the item bears its share of the total.
    const Decimal despesasProduto = despesas(documento, QStringLiteral(" and mcd.id_produto = :produto") + naoIncluidas, produto);
    const Decimal despesasDocumento = despesas(documento, QStringLiteral(" and mcd.id_produto is null") + naoIncluidas);
    // The ICMS leaves the cost only where the operation type also adds it to
    // the document's total.
    const bool deduzIcms =
        marcado(RetornaNatOperacaoDeduzirICMSCustoReal(natureza)) && marcado(RetornaNatOperacaoSomarICMS(natureza));
    const bool deduzIpi = marcado(RetornaNatOperacaoDeduzirIPICustoReal(natureza));
    const Decimal custoReal =
        custoRealItem(item["vl_total_ajustado"].asDecimal(), item["vl_total_nf"].asDecimal(), despesasProduto,
                      despesasDocumento, deduzIcms ? item["vl_icms"].asDecimal() : Decimal(),
                      deduzIpi ? item["vl_ipi"].asDecimal() : Decimal());

    exec(commercial::transacaoGeral(),
         QStringLiteral("update mov_nf_comercio_item mci set mci.vl_custo_real = :valor where mci.id_nf_comercio_item = :item"),
         {{"valor", dec(custoReal)}, {"item", idNfComercioItem}});
    commercial::transacaoGeral().commitWork();
}

CustosReaisDocumento::CustosReaisDocumento(Transaction& tr, int idNfComercio) : tr_(tr)
{
    const Rows doc = firstRow(tr,
                              QStringLiteral("select mc.vl_total_nf, tno.st_deduzir_icms_custo_real, tno.st_somar_icms,"
                                             " tno.st_deduzir_ipi_custo_real from mov_nf_comercio mc"
                                             " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                             " where mc.id_nf_comercio = :doc"),
                              {{"doc", idNfComercio}});
    if (doc.eof())
        return;
    totalDocumento_ = doc[0].asDecimal();
    deduzIcms_ = marcado(doc[1].asString().trimmed()) && marcado(doc[2].asString().trimmed());
    deduzIpi_ = marcado(doc[3].asString().trimmed());
    {
        Rows q = open(tr,
                      QStringLiteral("select id_nf_comercio_item, coalesce(id_produto, 0), vl_icms, vl_ipi"
                                     " from mov_nf_comercio_item where id_nf_comercio = :doc"),
                      {{"doc", idNfComercio}});
        // Under Calcular the ICMS and IPI the product step left, not yet written.
        const fiscal::LinhasCalculo* retidas = fiscal::LinhasDoCalculo(idNfComercio);
        for (; !q.eof(); q.next()) {
            const int item = q[0].asInteger();
            itens_[item] = retidas ? Item{q[1].asInteger(), retidas->decimal(item, QStringLiteral("vl_icms"), q[2]),
                                          retidas->decimal(item, QStringLiteral("vl_ipi"), q[3])}
                                   : Item{q[1].asInteger(), q[2].asDecimal(), q[3].asDecimal()};
        }
    }
    Rows q = open(tr,
                  QStringLiteral("select id_produto, vl_despesa from mov_nf_comercio_despesa"
                                 " where id_nf_comercio = :doc and coalesce(st_incluir_valor, 'N') <> 'S'"),
                  {{"doc", idNfComercio}});
    for (; !q.eof(); q.next()) {
        if (q[0].isNull())
            despesasDocumento_ += q[1].asDecimal();
        else
            despesasProduto_[q[0].asInteger()] += q[1].asDecimal();
    }
}

std::optional<Decimal> CustosReaisDocumento::calcula(int idNfComercioItem, Decimal totalAjustado) const
{
    const auto it = itens_.find(idNfComercioItem);
    if (it == itens_.end())
        return std::nullopt;
    const Item& item = it->second;
    Decimal despesasProduto;
    if (item.produto != 0)
        if (const auto d = despesasProduto_.find(item.produto); d != despesasProduto_.end())
            despesasProduto = d->second;
    return custoRealItem(totalAjustado, totalDocumento_, despesasProduto, despesasDocumento_,
                         deduzIcms_ ? item.icms : Decimal(), deduzIpi_ ? item.ipi : Decimal());
}

Decimal CustosReaisDocumento::grava(int idNfComercioItem, Decimal totalAjustado)
{
    const std::optional<Decimal> calculado = calcula(idNfComercioItem, totalAjustado);
    if (!calculado)
        return Decimal();
    const Decimal custo = *calculado;
    if (!lote_)
        lote_ = std::make_unique<platform::db::MergeBatch>(
            tr_, QStringLiteral("mov_nf_comercio_item"),
            std::vector<platform::db::MergeBatch::Column>{{QStringLiteral("id_nf_comercio_item"), QString()},
                                                          {QStringLiteral("vl_custo_real"), QString()}},
            false);
    lote_->add({idNfComercioItem, dec(custo)});
    return custo;
}

void CustosReaisDocumento::envia()
{
    if (lote_)
        lote_->send();
}

CustosReaisDocumento::~CustosReaisDocumento() = default;

PrecosBaseDocumento::PrecosBaseDocumento(Transaction& tr, int idNfComercio)
{
    // The header with its company; without either no item has a base value.
    const Rows doc = firstRow(tr,
                              QStringLiteral("select mc.vl_total_nf, mc.vl_icms, mc.vl_ipi, tno.st_deduzir_icms_preco_base,"
                                             " tno.st_deduzir_ipi_preco_base from mov_nf_comercio mc"
                                             " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                                             " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                             " where mc.id_nf_comercio = :doc"),
                              {{"doc", idNfComercio}});
    if (doc.eof())
        return;
    const Decimal totalDocumento = doc[0].asDecimal();
    const Decimal icmsDocumento = doc[1].asDecimal();
    const Decimal ipiDocumento = doc[2].asDecimal();
    const bool deduzIcms = marcado(doc[3].asString().trimmed());
    const bool deduzIpi = marcado(doc[4].asString().trimmed());

    Decimal totalItens;
    {
        Rows q = open(tr,
                      QStringLiteral("select id_nf_comercio_item, id_produto, vl_total from mov_nf_comercio_item"
                                     " where id_nf_comercio = :doc"),
                      {{"doc", idNfComercio}});
        for (; !q.eof(); q.next()) {
            const int id = q[0].asInteger();
            const int produto = q[1].isNull() ? 0 : q[1].asInteger();
            itens_[id] = Item{produto, q[2].asDecimal()};
            totalItens += q[2].asDecimal();
            if (!q[1].isNull()) {
                int& ultimo = ultimoItem_[produto];
                ultimo = std::max(ultimo, id);
            }
        }
    }
    // Item totals have two places: the rounding to cents keeps the sum as it is.
    totalItens_ = totalItens.rounded(2);

    // The expenses: each product's own (included or not) go whole to its
    // last item; the products' included ones and the document's own not
    // included ones make part of the rest.
    Decimal produtosIncluidas, documentoNaoIncluidas;
    {
        Rows q = open(tr,
                      QStringLiteral("select id_produto, coalesce(st_incluir_valor, 'N'), vl_despesa"
                                     " from mov_nf_comercio_despesa where id_nf_comercio = :doc"),
                      {{"doc", idNfComercio}});
        for (; !q.eof(); q.next()) {
            if (q[2].isNull())
                continue;
            const Decimal valor = q[2].asDecimal();
            const bool incluida = marcado(q[1].asString());
            if (q[0].isNull()) {
                if (!incluida)
                    documentoNaoIncluidas += valor;
            } else {
                despesasProduto_[q[0].asInteger()] += valor;
                if (incluida)
                    produtosIncluidas += valor;
            }
        }
    }

    // What the document costs beyond its items, shared by the items' totals.
    resto_ = totalDocumento - totalItens_ + documentoNaoIncluidas - produtosIncluidas;
    if (deduzIcms)
        resto_ -= icmsDocumento;
    if (deduzIpi)
        resto_ -= ipiDocumento;
}

Decimal PrecosBaseDocumento::base(int idNfComercioItem) const
{
    const auto it = itens_.find(idNfComercioItem);
    if (it == itens_.end())
        return Decimal();
    const Item& item = it->second;
    Decimal despesasProprias;
    if (item.produto != 0) {
        if (const auto u = ultimoItem_.find(item.produto); u != ultimoItem_.end() && u->second == idNfComercioItem)
            if (const auto d = despesasProduto_.find(item.produto); d != despesasProduto_.end())
                despesasProprias = d->second;
    }
    Decimal parte;
    if (!totalItens_.isZero())
        parte = shared::proportionHalfEven(resto_, item.total, totalItens_);
    return item.total + despesasProprias + parte;
}

void MarcaTabelasPrecoApp(int idProduto)
{
    Transaction& tr = commercial::transacaoGeral();
    const auto run = [&](const QString& statement) { exec(tr, statement, {{"produto", idProduto}}); };
    // The two marks belong together: a failure of the second takes the first
    // back instead of leaving it for whoever commits the general transaction next.
    exec(tr, QStringLiteral("savepoint ERP_MARCA_APP"));
    try {
        run(QStringLiteral("update tab_preco_tabela tpt set tpt.st_situacao_app = '3' where tpt.id_produto = :produto"));
        run(QStringLiteral("update tab_tabela_preco ttp set ttp.st_situacao_app = '3' where ttp.id_tabela_preco in"
                           " (select tpt.id_tabela_preco from tab_preco_tabela tpt where tpt.id_produto = :produto)"));
    } catch (...) {
        exec(tr, QStringLiteral("rollback to savepoint ERP_MARCA_APP"));
        throw;
    }
    exec(tr, QStringLiteral("release savepoint ERP_MARCA_APP only"));
    tr.commitWork();
}
