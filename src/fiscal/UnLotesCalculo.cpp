/*
 * Runs three steps on the lots of a document's lines: fill empty ones from the product, check that
 * they are complete and in date order, and write them back to the product. Each step is written
 * once, as SQL with placeholders for column names, and a ColunasLote constant supplies the names
 * for manufacturing or sale lots. The steps share no state in memory and pass results on through
 * the table rows. Copying has to come before the check, or lines that the product's lot could fill
 * would be refused.
 */
#include "fiscal/UnLotesCalculo.h"

#include "platform/db/Sql.h"

#include <algorithm>
#include <map>
#include <vector>

namespace fiscal {

using platform::db::Rows;

namespace {

// The columns of one kind of lot, from a fixed list.
struct ColunasLote {
    const char* controle;     // cad_produto flag
    const char* exigir;       // tab_nat_operacao flag: require
    const char* atualizar;    // tab_nat_operacao flag: write back
    const char* loteItem;     // the line's lot number
    const char* inicioItem;   // the line's manufacture / creation date
    const char* validadeItem; // the line's validity
    // The product's own columns, kept apart from the line's because the names can differ: the
    // manufacturing lot is no_lote on the product but no_lote_fabricacao on the line.
    const char* loteProduto, *inicioProduto, *validadeProduto;
    const char* incompleto, *invertido;  // messages
    const char* focoIncompleto, *focoInvertido;
};

// Filled by position, and every field has the same type, so two swapped names would still compile.
// Keep the order of the struct.
const ColunasLote kFabricacao{"st_controlar_lote_fabric", "st_exigir_lote_fabric", "st_atualizar_lote_fabri",
                              "no_lote_fabricacao", "dt_fabricacao", "dt_validade",
                              "no_lote", "dt_fabricacao", "dt_validade",
                              "Informe os dados do Lote de Fabricação do produto na tela a seguir",
                              "A validade do lote de fabricação não pode ser anterior à data de fabricação.Altere os dados"
                              " na tela a seguir.",
                              "edNrLoteFabricacao", "DtFabLote"};
const ColunasLote kVenda{"st_controlar_lote_venda", "st_exigir_lote_venda", "st_atualizar_lote_venda",
                         "no_lote_venda", "dt_criacao_lote_venda", "dt_validade_venda",
                         "no_lote_venda", "dt_criacao_lote_venda", "dt_validade_venda",
                         "Informe os dados do Lote de Venda do produto na tela a seguir",
                         "A validade do lote de venda não pode ser anterior à criação do lote. Altere os dados na tela"
                         " a seguir.",
                         "edLotedeVenda", "dtCriacaoVenda"};

// Column names cannot be bound as parameters, so they are put into the statement text; they come
// only from the two constants above.
QString lotCol(const char* c) { return QString::fromLatin1(c); }

void lotCopia(platform::db::Transaction& tr, int id, const ColunasLote& c)
{
    // Lot number and both dates are replaced together, so a line never mixes its own dates with
    // the product's lot. A lot of only spaces counts as empty through the trim. The exists test
    // keeps lines of products without lot control out of the update; without it their lot columns
    // would be overwritten too.
    exec(tr,
         QStringLiteral("update mov_nf_comercio_item i set i.%1 = (select p.%2 from cad_produto p where p.id_produto ="
                        " i.id_produto), i.%3 = (select p.%4 from cad_produto p where p.id_produto = i.id_produto),"
                        " i.%5 = (select p.%6 from cad_produto p where p.id_produto = i.id_produto)"
                        " where i.id_nf_comercio = :id and coalesce(trim(i.%1), '') = '' and exists (select 1 from"
                        " cad_produto p where p.id_produto = i.id_produto and p.%7 = 'S')")
             .arg(lotCol(c.loteItem), lotCol(c.loteProduto), lotCol(c.inicioItem), lotCol(c.inicioProduto),
                  lotCol(c.validadeItem), lotCol(c.validadeProduto), lotCol(c.controle)),
         {{QStringLiteral("id"), id}});
}

std::optional<RecusaCalculo> lotExige(platform::db::Transaction& tr, int id, const ColunasLote& c)
{
    // The shared query: %1 and %2 are the flags of the operation type and the product, %3 the
    // condition to look for. Lines are ordered by item number, then key, so the same line is
    // reported each time. The second check below swaps the opening select list by matching its
    // exact text, so a change to it here must be repeated there, or the dates would not be in the
    // result.
    const QString base =
        QStringLiteral("select first 1 i.id_nf_comercio_item from mov_nf_comercio_item i inner join mov_nf_comercio n on"
                       " (n.id_nf_comercio = i.id_nf_comercio) inner join tab_nat_operacao t on (t.id_nat_operacao ="
                       " n.id_nat_operacao) inner join cad_produto p on (p.id_produto = i.id_produto)"
                       " where i.id_nf_comercio = :id and t.%1 = 'S' and p.%2 = 'S' and %3"
                       " order by i.no_item, i.id_nf_comercio_item");
    // Looks for the first line that meets the condition and turns it into a refusal with the given
    // message and control to focus; no such line gives nothing.
    const auto recusa = [&](const QString& condicao, const char* texto, const char* foco) -> std::optional<RecusaCalculo> {
        Rows q = open(tr, base.arg(lotCol(c.exigir), lotCol(c.controle), condicao), {{QStringLiteral("id"), id}});
        if (q.eof())
            return std::nullopt;
        RecusaCalculo r;
        r.texto = QString::fromUtf8(texto);
        r.icone = platform::ui::Icon::Warning;
        r.detalhesProduto = true;
        r.idNfComercioItem = q[0].asInteger();
        r.aba = QStringLiteral("TabSheet3");
        r.controle = QString::fromLatin1(foco);
        return r;
    };
    // Any one of lot number, start date or validity missing makes the line incomplete. This check
    // goes first, so a missing date is reported as such before dates are compared.
    if (auto r = recusa(QStringLiteral("(coalesce(trim(i.%1), '') = '' or i.%2 is null or i.%3 is null)")
                            .arg(lotCol(c.loteItem), lotCol(c.inicioItem), lotCol(c.validadeItem)),
                        c.incompleto, c.focoIncompleto))
        return r;
    // Only the first line with a lot is compared.
    Rows q = open(tr,
                  base.arg(lotCol(c.exigir), lotCol(c.controle),
                           QStringLiteral("coalesce(trim(i.%1), '') <> ''").arg(lotCol(c.loteItem)))
                      .replace(QStringLiteral("select first 1 i.id_nf_comercio_item"),
                               QStringLiteral("select first 1 i.id_nf_comercio_item, i.%1, i.%2")
                                   .arg(lotCol(c.inicioItem), lotCol(c.validadeItem))),
                  {{QStringLiteral("id"), id}});
    // Only a start later than the validity is refused: 10 March against 9 March is, while the same
    // day for both passes.
    if (!q.eof() && !q[1].isNull() && !q[2].isNull() && q[1].asDate() > q[2].asDate()) {
        RecusaCalculo r;
        r.texto = QString::fromUtf8(c.invertido);
        r.icone = platform::ui::Icon::Warning;
        r.detalhesProduto = true;
        r.idNfComercioItem = q[0].asInteger();
        r.aba = QStringLiteral("TabSheet3");
        r.controle = QString::fromLatin1(c.focoInvertido);
        return r;
    }
    return std::nullopt;
}

// A lot number as the statements take it: none when null or only spaces.
bool lotVazio(const QVariant& lote)
{
    if (lote.isNull())
        return true;
    const QString texto = lote.toString();
    // An empty text counts as empty too, since all_of is true when there are no characters. Only
    // the space is tested, as SQL's trim does by default in the other steps.
    return std::all_of(texto.begin(), texto.end(), [](QChar ch) { return ch == QLatin1Char(' '); });
}

void lotAtualiza(platform::db::Transaction& tr, int id, const ColunasLote& c)
{
    // The lines with their products' lots, read at once: each line is
    // measured against its product's lot as it was read, and each product
    // changed is written once, with the lot of its last qualifying line.
    Rows q = platform::db::stream(
        tr,
        QStringLiteral("select i.id_produto, i.%1, i.%2, i.%3, p.%6, p.%7 from mov_nf_comercio_item i inner join"
                       " mov_nf_comercio n on (n.id_nf_comercio = i.id_nf_comercio) inner join tab_nat_operacao t"
                       " on (t.id_nat_operacao = n.id_nat_operacao) inner join cad_produto p on (p.id_produto ="
                       " i.id_produto) where i.id_nf_comercio = :id and t.%4 = 'S' and p.%5 = 'S'"
                       " order by i.no_item, i.id_nf_comercio_item")
            .arg(lotCol(c.loteItem), lotCol(c.validadeItem), lotCol(c.inicioItem), lotCol(c.atualizar),
                 lotCol(c.controle), lotCol(c.loteProduto), lotCol(c.validadeProduto)),
        {{QStringLiteral("id"), id}});
    // What a product will receive; trocado tells whether any line has qualified for it yet.
    struct Lote {
        QVariant lote, validade, inicio;
        bool trocado = false;
    };
    std::map<int, Lote> produtos;
    // Changed products in the order in which each first qualified, which is also the order of the
    // updates.
    std::vector<int> ordem;
    for (; !q.eof(); q.next()) {
        const int produto = q[0].asInteger();
        // Makes the entry at the product's first line and leaves it alone at later ones, so a lot
        // already chosen from an earlier line is not lost.
        auto [it, novo] = produtos.try_emplace(produto, Lote{q[4].value(), q[5].value(), QVariant(), false});
        Lote& atual = it->second;
        const QVariant validade = q[2].value();
        // Taken from the row and not from the entry, so an earlier line's choice does not affect
        // the test. With a product lot valid to 1 May and lines valid to 10 June and then 20 May,
        // both qualify and the product ends with 20 May.
        const QVariant loteLido = q[4].value();
        const QVariant validadeLida = q[5].value();
        // The product keeps a lot that expires no sooner than the line's; a
        // lot without its validity date expires before any dated one.
        const bool vence = !validade.isNull() && (validadeLida.isNull() || validadeLida.toDate() < validade.toDate());
        // A line without a validity date never counts as later, so it can only replace a product
        // lot that is empty.
        if (!lotVazio(loteLido) && !vence)
            continue;
        // Listed once, however many of its lines qualify; later ones only replace the values.
        if (!atual.trocado)
            ordem.push_back(produto);
        // The select lists the validity before the start date, and the struct has the same order:
        // lot, validity, start.
        atual = Lote{q[1].value(), validade, q[3].value(), true};
    }
    if (ordem.empty())
        return;
    platform::db::Query grava(tr.database(), &tr);
    // One statement serves all products and is bound anew for each. It runs only after the reading
    // loop has ended, so no update can alter the lots being compared.
    grava.setSql(QStringLiteral("update cad_produto set %1 = :lote, %2 = :validade, %3 = :inicio where id_produto = :produto")
                     .arg(lotCol(c.loteProduto), lotCol(c.validadeProduto), lotCol(c.inicioProduto)));
    for (const int produto : ordem) {
        const Lote& l = produtos.at(produto);
        platform::db::bind(grava, {{QStringLiteral("lote"), l.lote},
                                   {QStringLiteral("validade"), l.validade},
                                   {QStringLiteral("inicio"), l.inicio},
                                   {QStringLiteral("produto"), produto}});
        grava.exec();
    }
}

}  // namespace

// The public steps only choose the kind of lot; a change to a shared function above affects both
// kinds.
void CopiaLoteVendaItens(platform::db::Transaction& tr, int id) { lotCopia(tr, id, kVenda); }
void CopiaLoteFabricacaoItens(platform::db::Transaction& tr, int id) { lotCopia(tr, id, kFabricacao); }
std::optional<RecusaCalculo> ExigeLoteFabricacao(platform::db::Transaction& tr, int id) { return lotExige(tr, id, kFabricacao); }
std::optional<RecusaCalculo> ExigeLoteVenda(platform::db::Transaction& tr, int id) { return lotExige(tr, id, kVenda); }
void AtualizaLoteFabricacaoProdutos(platform::db::Transaction& tr, int id) { lotAtualiza(tr, id, kFabricacao); }
void AtualizaLoteVendaProdutos(platform::db::Transaction& tr, int id) { lotAtualiza(tr, id, kVenda); }

}  // namespace fiscal
