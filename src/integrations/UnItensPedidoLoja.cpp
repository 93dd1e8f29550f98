/*
 * Turns the lines of a store order into item rows under a header that is already written, and adds
 * up the product totals and weights that later complete that header. An order line is resolved to
 * a product, which may be replaced by its components; the resulting rows are checked for stock
 * where the operation type asks for it, then inserted and compared with the price rules. Problems
 * do not stop the work: they are shown, and those that matter later are left in the shared capture
 * state. Rounding leftovers of a composite are settled on its last row before the next line
 * starts.
 */
#include "integrations/UnItensPedidoLoja.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"
#include "stock/UnFuncoesEstoque.h"

namespace integrations {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

// The result is capped at 4, which a mask without a point can reach by its length: "#,##0" has 5
// characters and gives 4, while "0." and an empty mask give 2.
int DecimaisMascaraValor(const QString& mascara)
{
    const QString m = mascara.trimmed();
    const int ponto = m.indexOf(QLatin1Char('.'));
    const int n = ponto < 0 ? static_cast<int>(m.size()) : static_cast<int>(m.size() - ponto - 1);
    return n == 0 ? 2 : std::min(n, 4);
}

// The loop keeps overwriting its choice, so the rows must arrive in ascending minimum. With bands
// (1, 10.00) and (10, 9.00), a quantity of 12 ends on 9.00, and a unit value of 8.50 is below it;
// a quantity of 0.5 reaches no band.
bool VendidoAbaixoDaFaixa(const QList<std::pair<int, Decimal>>& faixas, const Decimal& quantidade,
                          const Decimal& unitario, int decimais)
{
    const std::pair<int, Decimal>* faixa = nullptr;
    for (const auto& f : faixas)
        if (Decimal::fromInt64(f.first) <= quantidade)
            faixa = &f;
    // Both sides are rounded first, so with 2 decimals a band price of 9.00 against a unit value
    // of 8.996 counts as equal.
    if (faixa && faixa->first > 0)
        return Arredonda(faixa->second, decimais) > Arredonda(unitario, decimais);
    return unitario.isNegative();
}

// The absolute value makes the rule work in both directions. With 2 decimals and a retail price of
// 10.00, unit values from 9.99 to 10.01 pass, and 9.98 or 10.02 are outside.
bool ForaDoPrecoVenda(const Decimal& unitario, const Decimal& venda, int decimais)
{
    return (Arredonda(unitario, decimais) - Arredonda(venda, decimais)).abs() > Decimal::fromBrazilian(QStringLiteral("0,01"));
}

namespace {

// One row the block writes: the product itself or one of its components.
struct LinhaItemLoja {
    int produto = 0;
    QString codigo;
    QString nome;
    // The last two come from the composition row; for a plain product they keep their defaults and
    // are not read.
    Decimal venda, custo, pesoBruto, pesoLiquido, utilizada, participacao;
};

// Marks the capture before showing the message. CompletaTotaisPedidoLoja later turns `aviso` into
// a situation of -1 and stores `status` as the document status; passing false as the last argument
// keeps the status as it is.
void avisoLoja(EstadoCapturaLoja& estado, const QString& texto, bool mudaStatus = true)
{
    if (mudaStatus)
        estado.status = 1;
    estado.aviso = true;
    platform::ui::messageBox(texto, platform::ui::Icon::Warning);
}

// Chooses the price rule by the operation type: 6 compares with the retail price passed in, 8
// reads the product's quantity bands, and with other values nothing is queried or reported.
bool foraDaRegra(Transaction& tr, int tpPreco, int produto, const Decimal& quantidade, const Decimal& unitario,
                 const Decimal& venda, int decimais)
{
    if (tpPreco == 6)
        return ForaDoPrecoVenda(unitario, venda, decimais);
    if (tpPreco != 8)
        return false;
    // The ascending order of the query is what VendidoAbaixoDaFaixa relies on to end on the
    // highest band reached.
    QList<std::pair<int, Decimal>> faixas;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select qt_minima, pc_venda from cad_produto_preco_qtd where id_produto"
                                                    " = :p order by qt_minima"),
                                     {{"p", produto}});
         !r.eof(); r.next())
        faixas.append({r[0].asInteger(), r[1].asDecimal()});
    return VendidoAbaixoDaFaixa(faixas, quantidade, unitario, decimais);
}

}  // namespace

// The header must exist before the call, as the rows carry op.id. p.itens and v.itens are walked
// with one index, so v.itens needs an entry for each order line, in the same order.
SomasItensLoja GravaItensPedidoLoja(Transaction& tr, const OperacaoLoja& op, const NaturezaLoja& n, bool converte,
                                    const PedidoLoja& p, const ValoresPedidoLoja& v, EstadoCapturaLoja& estado)
{
    SomasItensLoja somas;
    // One precision serves the unit values of the whole order; without a parameter row the empty
    // default mask gives 2 decimals.
    const int decimais = DecimaisMascaraValor(platform::db::scalarOr<QString>(
        tr, QStringLiteral("select first 1 fm_mascara_valor from tab_parametro order by id_parametro"), {}, QString()));
    const QString empresaCodigo = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :e"), {{"e", op.empresa}}, QString());
    // The item number runs on over the whole order and grows only when a row is inserted, so
    // skipped lines leave no gap. The variables after it describe the last row written and are
    // used after the inner loop to settle the line.
    int noItem = 0;
    int ultimoItem = 0;
    Decimal ultimoTotal, ultimaQuantidade;
    for (std::size_t b = 0; b < p.itens.size(); ++b) {
        const ItemPedidoLoja& linha = p.itens[b];
        const ValoresPedidoLoja::Item& valores = v.itens[b];
        // 0 stands for a code that matches nothing; when several products share a code, the lowest
        // id wins.
        const int produto = platform::db::scalarOr<int>(
            tr, QStringLiteral("select first 1 id_produto from cad_produto where upper(cd_produto) = :c order by id_produto"),
            {{"c", RemoveAcentos(linha.codigo).toUpper()}}, 0);
        std::vector<LinhaItemLoja> linhas;
        bool composto = false;
        // A product without composition rows leaves the list empty and is then handled as a plain
        // product, even with conversion on.
        if (produto != 0 && converte) {
            for (Rows r = platform::db::open(
                     tr,
                     QStringLiteral("select tpmp.id_materia_prima, cp.cd_produto, coalesce(cp.ds_produto_nf, cp.nm_produto),"
                                    " cp.vl_venda, cp.vl_custo, cp.peso_bruto, cp.peso_liquido, tpmp.qt_utilizada,"
                                    " tpmp.po_materia_prima from tab_produto_materia_prima tpmp inner join cad_produto cp"
                                    " on (cp.id_produto = tpmp.id_materia_prima) where tpmp.id_produto = :p"
                                    " order by tpmp.no_item, tpmp.id_produto_materia_prima"),
                     {{"p", produto}});
                 !r.eof(); r.next())
                linhas.push_back({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asDecimal(), r[4].asDecimal(),
                                  r[5].asDecimal(), r[6].asDecimal(), r[7].asDecimal(), r[8].asDecimal()});
            composto = !linhas.empty();
        }
        if (produto != 0 && !composto) {
            const Rows r = platform::db::firstRow(
                tr,
                QStringLiteral("select id_produto, cd_produto, coalesce(ds_produto_nf, nm_produto), vl_venda, vl_custo,"
                               " peso_bruto, peso_liquido from cad_produto where id_produto = :p"),
                {{"p", produto}});
            if (!r.eof())
                linhas.push_back({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asDecimal(), r[4].asDecimal(),
                                  r[5].asDecimal(), r[6].asDecimal(), {}, {}});
        }
        // The line is skipped before its total is added, so the amount is missing from
        // somas.produtos and shows up in the difference that CompletaTotaisPedidoLoja works out: a
        // skipped line of 50.00 raises it by 50.00.
        if (linhas.empty()) {
            avisoLoja(estado, QStringLiteral("Não foi encontrado o produto com o código ") + linha.codigo);
            continue;
        }
        // Added once per order line and not per component, so the sum follows the store's line
        // totals whatever the rounding of the components.
        somas.produtos += valores.total;
        Decimal totalBloco;
        for (const LinhaItemLoja& l : linhas) {
            somas.pesoBruto += l.pesoBruto * valores.quantidade;
            somas.pesoLiquido += l.pesoLiquido * valores.quantidade;
            Decimal quantidade = valores.quantidade;
            Decimal total = valores.total;
            Decimal unitario = valores.valor;
            // A component's share is a fraction of the composite's unit value, rounded to cents
            // before it is multiplied. For 2 units at 100.00, a component with 3 used per unit and
            // a share of 0.25 gets quantity 6, total 2 * 25.00 = 50.00 and, with 2 decimals, unit
            // value 8.33. A zero quantity gives a unit value of 0 instead of a division by zero.
            if (composto) {
                quantidade = l.utilizada * valores.quantidade;
                total = valores.quantidade * Arredonda(l.participacao * valores.valor, 2);
                unitario = quantidade.isZero() ? Decimal() : Arredonda(total / quantidade, decimais);
            }
            // The stock the operation leaves: read before the item is written
            // (the items of this order written so far count).
            if (n.verificaEstoque || n.estoqueDisponivel) {
                const Decimal atual = stock::RetornaEstoqueProduto(op.empresa, l.produto, 0, QDate(), tr);
                // Only movement types 1, which adds, and 2, which subtracts, are judged. Reaching
                // exactly zero already counts as insufficient: a stock of 5 less 5 under type 2
                // brings the message.
                const bool conta = n.tpMovEstoque == 1 || n.tpMovEstoque == 2;
                const Decimal projetado = n.tpMovEstoque == 1 ? atual + quantidade : atual - quantidade;
                if (conta && (projetado.isZero() || projetado.isNegative())) {
                    // With only verificaEstoque on, the message is all that happens;
                    // estoqueDisponivel also marks the capture. The item is inserted in both
                    // cases.
                    if (n.estoqueDisponivel)
                        estado.status = 1;
                    platform::ui::messageBox(QStringLiteral("Não existe estoque suficiente do produto ") + l.codigo
                                                 + QStringLiteral(" na empresa ") + empresaCodigo,
                                             platform::ui::Icon::Warning);
                    if (n.estoqueDisponivel)
                        estado.aviso = true;
                }
            }
            // The key is kept outside the loop because the update at the end of the line needs it
            // to find the last row.
            ultimoItem = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID")));
            platform::db::exec(
                tr,
                QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, no_item, id_produto,"
                               " qt_produto, vl_total, vl_unitario, nm_produto, po_comissao, po_aliq_ipi, vl_ipi, no_cfop,"
                               " ct_revendedor, st_manter_comissao, cd_cfop, vl_unit_tabela, vl_custo_venda) values (:id,"
                               " :op, :no, :produto, :qt, :total, :unitario, :nome, 0, 0, 0, '1', 'C', 'N', :cfop, :tabela,"
                               " :custo)"),
                {{"id", ultimoItem},
                 {"op", op.id},
                 {"no", ++noItem},
                 {"produto", l.produto},
                 {"qt", platform::db::dec(quantidade)},
                 {"total", platform::db::dec(total)},
                 {"unitario", platform::db::dec(unitario)},
                 {"nome", l.nome},
                 {"cfop", n.cfop.isEmpty() ? QVariant() : QVariant(n.cfop)},
                 {"tabela", platform::db::dec(l.venda)},
                 {"custo", platform::db::dec(l.custo)}});
            ultimoTotal = total;
            ultimaQuantidade = quantidade;
            totalBloco += total;
            // Only `aviso` is set here, so the document status stays as it was. A minimum of 0 or
            // below means there is nothing to compare.
            if (!composto && n.verificaMinimo) {
                const Decimal minimo = platform::db::scalarOr<Decimal>(
                    tr, QStringLiteral("select vl_minimo from cad_produto where id_produto = :p"), {{"p", l.produto}},
                    Decimal());
                if (minimo > unitario && !minimo.isNegative() && !minimo.isZero()) {
                    estado.aviso = true;
                    platform::ui::messageBox(QStringLiteral("O preço do produto ") + l.codigo
                                                 + QStringLiteral(" não pode ser menor do que R$ ")
                                                 + platform::formatFloat(minimo, QStringLiteral("###,###,##0.00")),
                                             platform::ui::Icon::None);
                }
            }
            if (!composto && foraDaRegra(tr, n.tpPreco, l.produto, valores.quantidade, unitario, l.venda, decimais))
                avisoLoja(estado, QStringLiteral("O produto ") + l.codigo
                                      + QStringLiteral(" foi vendido por um preço menor que a tabela de preço."));
        }
        // Components skip the price rule in the loop; a composite is checked once, after its rows
        // are written, under its own id. Its code is queried for the message because `linhas`
        // holds the components' codes.
        if (composto) {
            const Decimal unitario = ultimaQuantidade.isZero() ? Decimal() : Arredonda(ultimoTotal / ultimaQuantidade, decimais);
            if (foraDaRegra(tr, n.tpPreco, produto, valores.quantidade, unitario, linhas.back().venda, decimais)) {
                const QString codigo = platform::db::scalarOr<QString>(
                    tr, QStringLiteral("select cd_produto from cad_produto where id_produto = :p"), {{"p", produto}},
                    QString());
                avisoLoja(estado, QStringLiteral("O produto ") + codigo
                                      + QStringLiteral(" foi vendido por um preço menor que a tabela de preço."));
            }
        }
        // The line's total against its items': the difference goes to the
        // last item written.
        if (valores.total != totalBloco && !ultimaQuantidade.isZero()) {
            // For 1 unit at 100.00 with three components of share 0.3333, the rows add up to
            // 99.99, so the last one goes from 33.33 to 33.34 and its unit value is worked out
            // again. A plain product's single row already carries the full line total and never
            // gets here.
            ultimoTotal += valores.total - totalBloco;
            platform::db::exec(tr,
                               QStringLiteral("update mov_nf_comercio_item set vl_total = :total, vl_unitario = :unitario"
                                              " where id_nf_comercio_item = :id"),
                               {{"total", platform::db::dec(ultimoTotal)},
                                {"unitario", platform::db::dec(Arredonda(ultimoTotal / ultimaQuantidade, decimais))},
                                {"id", ultimoItem}});
        }
    }
    return somas;
}

}  // namespace integrations
