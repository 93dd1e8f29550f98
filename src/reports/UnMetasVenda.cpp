/*
 * Works out what each seller sold in a month and stores it in the targets table. The text typed
 * for the month becomes a MesAvaliacao, whose dates bound the sales query and whose month and year
 * pick the target rows. CalculaResultadosObtidos only reads and returns a map by seller;
 * AtualizaResultadosObtidos zeroes the month, calls it and writes the map back, in one
 * transaction. The split setting is read separately and passed in by the caller.
 */
#include "reports/UnMetasVenda.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"

#include <QRegularExpression>
#include <set>

namespace reports::metas {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

std::optional<MesAvaliacao> MesDeAvaliacao(const QString& mesAno)
{
    // Two digits, a slash and four digits: "03/2024" passes, "3/2024" does not.
    static const QRegularExpression formato(QStringLiteral("^(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch r = formato.match(mesAno.trimmed());
    if (!r.hasMatch())
        return std::nullopt;
    MesAvaliacao m;
    m.mes = r.captured(1).toInt();
    m.ano = r.captured(2).toInt();
    // Zero days means the month number is out of range, as in "13/2024". The validity test further
    // down still matters, since DiasDoMes gives February 29 days in 1900 while QDate has no such
    // day; that text comes back empty.
    const int dias = DiasDoMes(mesAno.trimmed());
    if (dias == 0 || m.ano < 1)
        return std::nullopt;
    m.inicial = QDate(m.ano, m.mes, 1);
    m.final = QDate(m.ano, m.mes, dias);
    if (!m.inicial.isValid() || !m.final.isValid())
        return std::nullopt;
    return m;
}

// addMonths shortens the day when the earlier month lacks it, so 31 March still gives "02/yyyy",
// and a January date gives December of the year before.
QString MesAnteriorAvaliacao(const QDate& hoje) { return hoje.addMonths(-1).toString(QStringLiteral("MM/yyyy")); }

bool DividirVendaVendedor(Transaction& tr)
{
    // Without a parameter row the default is an empty text, which counts as not splitting.
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 st_dividir_venda_vendedor from tab_parametro"), {},
                                           QString())
               .trimmed()
           == QLatin1String("S");
}

ResultadosObtidos CalculaResultadosObtidos(Transaction& tr, const MesAvaliacao& m, bool dividir)
{
    // The month's counted sales in one grouped statement: by the main
    // seller, or by the five sellers of the documents.
    // The sellers grouped as expressions and the joins written "+ 0" on the
    // document's side: the statement starts from the documents of the
    // month through the issue-date index, whatever the statistics say,
    // never walking a seller's, product's or customer's whole history.
    const QString vendedores =
        dividir ? QStringLiteral("coalesce(mc.id_vendedor, 0), coalesce(mc.id_vendedor2, 0), coalesce(mc.id_vendedor3, 0),"
                                 " coalesce(mc.id_vendedor4, 0), coalesce(mc.id_vendedor5, 0)")
                : QStringLiteral("coalesce(mc.id_vendedor, 0)");
    // These are positions in the select list, so they must match the number of seller expressions
    // above and `colunas` below.
    const QString grupos = dividir ? QStringLiteral("1, 2, 3, 4, 5") : QStringLiteral("1");
    const QString sql =
        QStringLiteral("select ") + vendedores
        + QStringLiteral(", sum(mci.qt_produto), sum(mci.vl_total)"
                         " from mov_nf_comercio mc"
                         " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio + 0)"
                         " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao + 0)"
                         " inner join cad_produto cp on (cp.id_produto = mci.id_produto + 0)"
                         " inner join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
                         " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente + 0)"
                         " where mc.dt_emissao between :inicial and :final"
                         " and tno.st_estat_venda = 'S'"
                         " and ttp.ct_avaliacao_meta_venda <> 'N' and pe.ct_avaliacao_meta_venda <> 'N'"
                         " and mc.id_vendedor is not null"
                         " and (mc.id_st_nf = 3 or mc.id_st_nf = 5)"
                         " and mc.st_devolvido <> 'S'"
                         " group by ")
        + grupos;
    // Also the index of the first sum: the units and value are q[5] and q[6] when splitting, q[1]
    // and q[2] otherwise.
    const int colunas = dividir ? 5 : 1;
    ResultadosObtidos r;
    for (Rows q = platform::db::stream(tr, sql, {{QStringLiteral("inicial"), m.inicial}, {QStringLiteral("final"), m.final}}); q;
         q.next()) {
        std::vector<int> sellers;
        // The main seller goes in without a test, so the list is never empty and the division by n
        // below cannot meet a zero. Sellers 2 to 5 join only when their key is above 0.
        sellers.push_back(q[0].asInteger());
        for (int i = 1; i < colunas; ++i)
            if (q[i].asInteger() > 0)
                sellers.push_back(q[i].asInteger());
        const Decimal unidades = q[colunas].asDecimal();
        const Decimal valor = q[colunas + 1].asDecimal();
        const Decimal n = Decimal(static_cast<int>(sellers.size()));
        // A group worth 100.00 with three sellers gives 33.33 to each, 99.99 together; 5 units
        // between two sellers give 3 to each. The shares need not add up to the group's total.
        const Decimal parteValor = shared::proportionRoundedHalfUp(valor, Decimal(1), n, 2);
        const qint64 parteUnidades = shared::proportionRoundedHalfUp(unidades, Decimal(1), n, 0).truncated();
        for (int vendedor : sellers) {
            // A seller's first share creates his entry; later groups, or a second place in the
            // same group, add to it.
            ResultadoObtido& o = r[vendedor];
            o.valor += parteValor;
            o.unidades += parteUnidades;
        }
    }
    return r;
}

void AtualizaResultadosObtidos(platform::db::Database& database, const MesAvaliacao& m, bool dividir, const ProgressoMetas& p)
{
    // Ends in a rollback unless commit is reached, so an exception from a statement or a progress
    // callback undoes the zeroing too.
    Transaction tr(&database, Transaction::EndAction::Rollback);
    tr.start();
    const platform::db::Params mes{{QStringLiteral("mes"), m.mes}, {QStringLiteral("ano"), m.ano}};
    if (p.inicia)
        p.inicia(1);
    // Sellers with targets but no counted sales get no update later on, so this is what brings
    // them to zero.
    platform::db::exec(tr,
                       QStringLiteral("update tab_meta_venda set vl_obtido_venda = 0, qt_obtida_unidade = 0, vl_obtido_preco = 0"
                                      " where no_ano = :ano and no_mes = :mes"),
                       mes);
    if (p.avanca)
        p.avanca();
    if (p.aposZerar)
        p.aposZerar();

    const ResultadosObtidos resultados = CalculaResultadosObtidos(tr, m, dividir);
    // Sellers who already have a row in the month. The choice between update and insert rests on
    // it, and it is filled before the first insert.
    std::set<int> comLinha;
    for (Rows q = platform::db::stream(
             tr, QStringLiteral("select distinct id_vendedor from tab_meta_venda where no_ano = :ano and no_mes = :mes"), mes);
         q; q.next())
        comLinha.insert(q[0].asInteger());

    // Starts a second range, one step per seller; the first had a single step for the zeroing.
    // With no results the progress stays on the first.
    if (p.inicia && !resultados.empty())
        p.inicia(static_cast<int>(resultados.size()));
    platform::db::Query atualiza(&database, &tr);
    atualiza.setSql(QStringLiteral("update tab_meta_venda set vl_obtido_venda = :valor, qt_obtida_unidade = :unidades"
                                   " where no_ano = :ano and no_mes = :mes and id_vendedor = :vendedor"));
    platform::db::Query insere(&database, &tr);
    insere.setSql(QStringLiteral("insert into tab_meta_venda (id_vendedor, no_mes, no_ano, vl_obtido_venda, qt_obtida_unidade)"
                                 " values (:vendedor, :mes, :ano, :valor, :unidades)"));
    for (const auto& [vendedor, o] : resultados) {
        // Both statements take the same five parameters, so one block of bindings serves either.
        // The map holds each seller once, so none is inserted twice.
        platform::db::Query& q = comLinha.count(vendedor) ? atualiza : insere;
        q.setParam(QStringLiteral("vendedor"), vendedor);
        q.setParam(QStringLiteral("mes"), m.mes);
        q.setParam(QStringLiteral("ano"), m.ano);
        q.setParam(QStringLiteral("valor"), platform::db::dec(o.valor));
        q.setParam(QStringLiteral("unidades"), o.unidades);
        q.exec();
        if (p.avanca)
            p.avanca();
    }
    tr.commit();
}

}  // namespace reports::metas
