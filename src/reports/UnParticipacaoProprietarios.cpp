/*
 * Rebuilds the owners' participation rows of a period in mov_participa_nf.
 * AtualizaParticipacaoProprietarios deletes the period's rows, loads the sold lines through
 * itensDoPeriodo, and for each line and owner of its product inserts the amount
 * CalculaParticipacao returns. That calculation takes its percentage from PercentualParticipacao,
 * according to the product's rule. Rules and owners are kept per product for the length of one
 * run, and the whole run is one transaction.
 */
#include "reports/UnParticipacaoProprietarios.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <QHash>
#include <vector>

namespace reports::participacao {

using platform::Decimal;
using platform::db::Query;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;

// Maps the option's code, blanks around it ignored; an empty or different code means no
// participation.
TipoParticipacao TipoPorCodigo(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("1"))
        return TipoParticipacao::Fixa;
    if (c == QLatin1String("2"))
        return TipoParticipacao::Variavel;
    return TipoParticipacao::Nenhuma;
}

// Does the same from the option's key instead of its code: key -1 matches code "1" and key -2
// matches code "2".
TipoParticipacao TipoPorId(const QVariant& id)
{
    if (!id.isValid() || id.isNull())
        return TipoParticipacao::Nenhuma;
    switch (id.toInt()) {
    case -1:
        return TipoParticipacao::Fixa;
    case -2:
        return TipoParticipacao::Variavel;
    default:
        return TipoParticipacao::Nenhuma;
    }
}

// Gives the percentage to apply. The fixed kind ignores the unit price and both limits; the
// variable kind grows with the net unit price and is then held within the limits that are set.
Decimal PercentualParticipacao(const RegraParticipacao& regra, Decimal unitarioLiquido)
{
    switch (regra.tipo) {
    case TipoParticipacao::Fixa:
        return regra.fixa;
    case TipoParticipacao::Variavel: {
        // With por1 at 0.5 and a net unit price of 12.30 the percentage is 6.15; a minimum of 7
        // lifts it to 7. The maximum is tested last, so it wins should the two limits cross.
        Decimal p = shared::proportionRoundedHalfUp(regra.por1, unitarioLiquido, Decimal::fromInt64(1), 4);
        if (regra.minimo && p < *regra.minimo)
            p = *regra.minimo;
        if (regra.maximo && p > *regra.maximo)
            p = *regra.maximo;
        return p;
    }
    case TipoParticipacao::Nenhuma:
        break;
    }
    return Decimal();
}

QString MesAnteriorAtualizacao(const QDate& hoje)
{
    // Counting back from the first day keeps the result independent of the day: 31/03 and 01/03
    // both give "02/yyyy".
    const QDate anterior = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    return anterior.toString(QStringLiteral("MM/yyyy"));
}

// Both dates are included: "02/2024" gives 01/02/2024 to 29/02/2024. A text that is no month gives
// two null dates, which the caller has to test.
std::pair<QDate, QDate> PeriodoDoMes(const QString& mesAno)
{
    const QDate inicio = QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid())
        return {};
    return {inicio, inicio.addDays(inicio.daysInMonth() - 1)};
}

ValorParticipacao CalculaParticipacao(const ItemParticipacao& item, const RegraParticipacao& regra, Decimal poProprietario)
{
    ValorParticipacao v;
    // The line's part of the money received: a total of 200 in a document with 1000 of products
    // and 900 received gives 180. With products at zero the division is skipped and the net value,
    // and so the participation, stays 0.
    if (item.vlProdutos != Decimal())
        v.liquido = shared::proportionRoundedHalfUp(item.vlTotal, item.vlRecebido, item.vlProdutos, 4);
    // Following the same line, 10 units give a net unit price of 18.00. A quantity of zero leaves
    // it at 0, and a variable rule then starts from 0 and may still be lifted to its minimum.
    if (item.qtProduto != Decimal())
        v.unitario = shared::proportionRoundedHalfUp(v.liquido, Decimal::fromInt64(1), item.qtProduto, 2);
    v.percentual = PercentualParticipacao(regra, v.unitario);
    // share x P / 10000 x V, rounded once to four places, then to the cent.
    const Decimal fator = shared::productHalfEven(poProprietario, v.percentual);
    // Both factors are percentages, hence the 10000: an owner's share of 50 with a percentage of 6
    // makes 300, and 180 x 300 / 10000 is 5.40.
    v.valor = Arredonda(shared::proportionRoundedHalfUp(v.liquido, fator, Decimal::fromInt64(10000), 4), 2);
    return v;
}

namespace {

// One sold line together with the values of its document. Number, customer and payment plan are
// only carried from the query to the insert, so they stay as variants.
struct Item {
    int idProduto = 0;
    int idNfComercio = 0;
    QDate emissao;
    QVariant numero, cliente, plano;
    Decimal quantidade, unitario, total, produtos, recebido;
};

// An owner of a product and his share in percent.
struct Proprietario {
    int id = 0;
    Decimal participacao;
};

// The sold item lines of the period whose product has a participation
// type, with the operation's net installments brought to its products'
// share (0 without installments or with a document total of 0).
std::vector<Item> itensDoPeriodo(Transaction& tr, const QDate& inicial, const QDate& final)
{
    std::vector<Item> itens;
    // Each reduction is coalesced by itself, since one NULL sum would otherwise blank the whole
    // net amount. Net installments of 990 on a document total of 1100 with 1000 of products bring
    // 900 as received. The order makes the new rows follow issue date, document and line.
    Rows r = platform::db::stream(
        tr,
        QStringLiteral(
            "select mi.id_nf_comercio_item, mi.id_produto, mc.id_nf_comercio, mc.dt_emissao, mc.nr_nota_fiscal, "
            "mc.id_destinatario_remetente, mc.id_plano_pagto, mi.qt_produto, mi.vl_unitario, mi.vl_total, mc.vl_produtos, "
            "coalesce(((select (sum(mf.vl_documento) - (coalesce(sum(mf.vl_abatimento), 0) + coalesce(sum(mf.vl_desconto), 0) "
            "+ coalesce(sum(mf.vl_outras_reducoes), 0) + coalesce(sum(mf.vl_irrf), 0) + coalesce(sum(mf.vl_pis_retido), 0) "
            "+ coalesce(sum(mf.vl_cofins_retido), 0) + coalesce(sum(mf.vl_cs_retido), 0))) "
            "from mov_financeiro mf where mf.id_nf_comercio = mc.id_nf_comercio) / nullif(mc.vl_total_nf, 0) * mc.vl_produtos), 0) "
            "as vl_recebido "
            "from mov_nf_comercio_item mi "
            "inner join mov_nf_comercio mc on (mc.id_nf_comercio = mi.id_nf_comercio) "
            "inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
            "inner join cad_produto cp on (cp.id_produto = mi.id_produto) "
            "where tno.st_estat_venda = 'S' and coalesce(mc.st_devolvido, 'N') <> 'S' and mc.id_st_nf in (3, 5) "
            "and mc.dt_emissao between :inicial and :final and cp.id_tp_participacao is not null "
            "order by mc.dt_emissao, mc.id_nf_comercio, mi.id_nf_comercio_item"),
        {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
    // The rows are copied out in full, so the reading is over before the caller starts its
    // inserts.
    for (; !r.eof(); r.next()) {
        Item i;
        i.idProduto = r["ID_PRODUTO"].asInteger();
        i.idNfComercio = r["ID_NF_COMERCIO"].asInteger();
        i.emissao = r["DT_EMISSAO"].asDate();
        i.numero = r["NR_NOTA_FISCAL"].value();
        i.cliente = r["ID_DESTINATARIO_REMETENTE"].value();
        i.plano = r["ID_PLANO_PAGTO"].value();
        i.quantidade = r["QT_PRODUTO"].asDecimal();
        i.unitario = r["VL_UNITARIO"].asDecimal();
        i.total = r["VL_TOTAL"].asDecimal();
        i.produtos = r["VL_PRODUTOS"].asDecimal();
        i.recebido = r["VL_RECEBIDO"].asDecimal();
        itens.push_back(i);
    }
    return itens;
}

// Keeps a limit that is not set apart from a limit of 0, which PercentualParticipacao does apply.
std::optional<Decimal> opcional(const platform::db::Field& f)
{
    if (f.isNull())
        return std::nullopt;
    return f.asDecimal();
}

}  // namespace

ResultadoAtualizacao AtualizaParticipacaoProprietarios(platform::db::Database& database, const QDate& inicial, const QDate& final,
                                                        const ProgressoAtualizacao& progresso)
{
    ResultadoAtualizacao res;
    Transaction tr(&database, Transaction::EndAction::Rollback);
    tr.start();
    // Comes before the inserts and on the same transaction, so a second run over the same period
    // replaces the rows instead of doubling them, and a failure brings the old ones back.
    platform::db::exec(tr, QStringLiteral("delete from mov_participa_nf where dt_emissao between :inicial and :final"),
                       {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
    const std::vector<Item> itens = itensDoPeriodo(tr, inicial, final);
    res.itens = static_cast<int>(itens.size());

    // Each product's rule and owners, read once per product of the month.
    QHash<int, RegraParticipacao> regras;
    QHash<int, std::vector<Proprietario>> donos;
    Query leRegra(&database, &tr);
    // The left join still returns the product's percentages when its participation type has no
    // option row.
    leRegra.setSql(QStringLiteral(
        "select tot.cd_opcao_tabela, cp.po_participacao_fixa, cp.po_participacao_por1, cp.po_participacao_min, "
        "cp.po_participacao_max from cad_produto cp left join tab_opcao_tabela tot on (tot.id_opcao_tabela = cp.id_tp_participacao) "
        "where cp.id_produto = :produto"));
    Query leDonos(&database, &tr);
    // The order decides which share counts for an owner listed twice: the one with the lowest
    // id_produto_fornecedor.
    leDonos.setSql(QStringLiteral("select id_fornecedor, po_participacao from tab_produto_fornecedor "
                                  "where id_produto = :produto and po_participacao > 0 order by id_produto_fornecedor"));
    Query grava(&database, &tr);
    // Generator values are not given back by a rollback, so gaps in id_participa_nf are normal.
    grava.setSql(QStringLiteral(
        "insert into mov_participa_nf (id_participa_nf, id_fornecedor, id_produto, id_nf_comercio, dt_emissao, no_nf, id_cliente, "
        "id_plano_pagto, qt_venda, vl_unitario, vl_total, vl_participa) values (gen_id(gen_mov_participa_nf_id, 1), :fornecedor, "
        ":produto, :nf, :emissao, :numero, :cliente, :plano, :quantidade, :unitario, :total, :participa)"));

    int feitos = 0;
    for (const Item& item : itens) {
        // Testing one map is enough, because both are filled in this branch. A product without
        // owners gets an empty list, so it is not queried again and its lines produce no rows.
        if (!regras.contains(item.idProduto)) {
            RegraParticipacao regra;
            leRegra.close();
            leRegra.setParam(QStringLiteral("produto"), item.idProduto);
            leRegra.open();
            if (!leRegra.eof()) {
                regra.tipo = TipoPorCodigo(leRegra.fieldByName(QStringLiteral("CD_OPCAO_TABELA")).asString());
                regra.fixa = leRegra.fieldByName(QStringLiteral("PO_PARTICIPACAO_FIXA")).asDecimal();
                regra.por1 = leRegra.fieldByName(QStringLiteral("PO_PARTICIPACAO_POR1")).asDecimal();
                regra.minimo = opcional(leRegra.fieldByName(QStringLiteral("PO_PARTICIPACAO_MIN")));
                regra.maximo = opcional(leRegra.fieldByName(QStringLiteral("PO_PARTICIPACAO_MAX")));
            }
            leRegra.close();
            regras.insert(item.idProduto, regra);

            std::vector<Proprietario> lista;
            leDonos.close();
            leDonos.setParam(QStringLiteral("produto"), item.idProduto);
            leDonos.open();
            for (; !leDonos.eof(); leDonos.next()) {
                const int id = leDonos.fieldByName(QStringLiteral("ID_FORNECEDOR")).asInteger();
                // An owner listed twice for the product counts once, with his
                // first share.
                if (std::none_of(lista.begin(), lista.end(), [id](const Proprietario& p) { return p.id == id; }))
                    lista.push_back({id, leDonos.fieldByName(QStringLiteral("PO_PARTICIPACAO")).asDecimal()});
            }
            leDonos.close();
            donos.insert(item.idProduto, std::move(lista));
        }
        // The reference stays valid through the loop below, as nothing is inserted into the map
        // there.
        const RegraParticipacao& regra = regras[item.idProduto];
        for (const Proprietario& dono : donos[item.idProduto]) {
            // A rule of kind Nenhuma gives 0, and the row is still written for the owner.
            const ValorParticipacao v =
                CalculaParticipacao({item.total, item.quantidade, item.produtos, item.recebido}, regra, dono.participacao);
            grava.setParam(QStringLiteral("fornecedor"), dono.id);
            grava.setParam(QStringLiteral("produto"), item.idProduto);
            grava.setParam(QStringLiteral("nf"), item.idNfComercio);
            grava.setParam(QStringLiteral("emissao"), item.emissao);
            grava.setParam(QStringLiteral("numero"), item.numero);
            grava.setParam(QStringLiteral("cliente"), item.cliente);
            grava.setParam(QStringLiteral("plano"), item.plano);
            grava.setParam(QStringLiteral("quantidade"), dec(item.quantidade));
            // Unit price and total are stored as sold; the net values only serve the calculation.
            grava.setParam(QStringLiteral("unitario"), dec(item.unitario));
            grava.setParam(QStringLiteral("total"), dec(item.total));
            grava.setParam(QStringLiteral("participa"), dec(v.valor));
            grava.exec();
            ++res.linhas;
        }
        // Counts sold lines, not rows written: three lines with two owners each end with itens at
        // 3 and linhas at 6. Lines without owners count too, so the progress reaches its maximum.
        ++feitos;
        if (progresso)
            progresso(feitos, res.itens);
    }
    // Reached only after the last line; until then the new rows are not final, even when the
    // progress already shows the end.
    tr.commit();
    return res;
}

}  // namespace reports::participacao
