/*
 * Finds the tax rule, ICMS or IBS/CBS, that applies to a document item or a product. Each search
 * has two steps: one statement reads the facts, such as tax group, regimes, states, operation code
 * and date, and a second, built from those facts, asks the rule table for the matching rules in
 * order of priority. The first row's key is the answer, 0 when nothing matches. The document
 * variant reads the facts of all items at once and reuses the answers of identical searches.
 */
#include "shared/UnRegrasFiscais.h"

#include "platform/db/Sql.h"
#include "shared/UnValorUnico.h"

using platform::db::Database;
using platform::db::Rows;
using platform::db::quotedSql;

namespace {

// The facts of an item or product, read with one statement. No row (an
// unknown item, a company or recipient without a billing address) leaves
// every fact at 0, empty or the zero date: only rules whose criteria are all
// open can match then.
struct Fatos {
    int grupo = 0;
    int regimeEmitente = 0;
    int regimeDestinatario = 0;
    QString origem;
    QString estadoOrigem;
    QString estadoDestino;
    QString codigoNatureza;
    QString contribuinte;
    QString categoria;
    QDate emissao = platform::db::zeroDate();
};

QString integer(int value) { return QString::number(value); }

// "dd.mm.yyyy", quoted: the date form the engine reads whatever the locale.
QString quotedDate(const QDate& date) { return quotedSql(date.toString(QStringLiteral("dd.MM.yyyy"))); }

// Both ends are inclusive and a null end is open: a rule whose final date equals the given date
// still applies, and one with neither date always does.
QString validity(const QString& alias, const QDate& date)
{
    const QString d = quotedDate(date);
    return QStringLiteral(" AND (((%1 >= %2.dt_validade_inicial) or (%2.dt_validade_inicial is null))"
                          " and ((%1 <= %2.dt_validade_final) or (%2.dt_validade_final is null)))")
        .arg(d, alias);
}

// Uses the first row only. The column names are the contract with the callers: each statement
// aliases its own group column as GRUPO, so ICMS and IBS/CBS groups land in the same field.
Fatos readFacts(Database& database, const QString& statement)
{
    Rows linha = platform::db::firstRow(shared::defaultTransaction(database), statement);
    Fatos f;
    if (linha.eof())
        return f;
    platform::db::Query& facts = linha.query();
    // A fact the statement does not select reads as 0 or empty, like NULL.
    auto text = [&](const char* column) {
        const auto field = facts.findField(QLatin1String(column));
        return field && !field->isNull() ? field->asString() : QString();
    };
    auto number = [&](const char* column) {
        const auto field = facts.findField(QLatin1String(column));
        return field ? field->asInteger() : 0;
    };
    f.grupo = number("GRUPO");
    f.regimeEmitente = number("ID_REGIME_TRIBUT_EMIT");
    f.regimeDestinatario = number("ID_REGIME_TRIBUT_DEST");
    // Kept as text because the search places it in a LIKE pattern; a row without an origin gives
    // "0", not an empty text.
    f.origem = integer(number("ID_ORIGEM_MERC"));
    f.estadoOrigem = text("SG_ESTADO_ORIGEM");
    f.estadoDestino = text("SG_ESTADO_DESTINO_NF");
    f.codigoNatureza = text("CD_INTERNO");
    f.contribuinte = text("CT_CONTRIBUINTE_ICMS");
    f.categoria = text("CT_CATEGORIA");
    if (const auto emissao = facts.findField(QStringLiteral("DT_EMISSAO")); emissao && !emissao->isNull())
        f.emissao = emissao->asDate();
    return f;
}

// The ICMS rule search over tab_regra_grupo, criteria in their fixed order.
QString icmsSearch(const Fatos& f, const QString& regimeDestinatario, const QString& naturezaLike,
                   const QString& categoria, const QString& contribuinte, const QDate& data)
{
    // The neutral 0=0 lets every criterion be appended with the same leading "and". In the group,
    // regime, origin, state and operation criteria, a null column in the rule accepts any value.
    QString s = QStringLiteral(" select trg.ID_REGRA_ICMS from tab_regra_grupo trg where 0=0");
    s += QStringLiteral(" and ((trg.ID_GRUPO_ICMS = %1) or (trg.ID_GRUPO_ICMS is null))").arg(f.grupo);
    s += QStringLiteral(" and ((trg.ID_REGIME_TRIBUT_EMIT = %1) or (trg.ID_REGIME_TRIBUT_EMIT is null))").arg(f.regimeEmitente);
    // Inserted without quotes, so the caller has to pass the text of an integer.
    s += QStringLiteral(" and ((trg.ID_REGIME_TRIBUT_DEST = %1) or (trg.ID_REGIME_TRIBUT_DEST is null))").arg(regimeDestinatario);
    // The value may stand anywhere in the column, so one rule can list several. Each criterion is
    // filled in by a single arg call before it joins the statement: origin 1 gives the pattern
    // '%1%', and a later arg over the whole text would take its "%1" for a placeholder.
    s += QStringLiteral(" and ((trg.CD_ORIGEM_MERC like %1) or (trg.CD_ORIGEM_MERC is null))")
             .arg(quotedSql(QLatin1Char('%') + f.origem + QLatin1Char('%')));
    s += QStringLiteral(" and ((trg.CD_SG_ESTADO_ORIGEM like %1) or (trg.CD_SG_ESTADO_ORIGEM is null))")
             .arg(quotedSql(QLatin1Char('%') + f.estadoOrigem + QLatin1Char('%')));
    s += QStringLiteral(" and ((trg.CD_SG_ESTADO like %1) or (trg.CD_SG_ESTADO is null))")
             .arg(quotedSql(QLatin1Char('%') + f.estadoDestino + QLatin1Char('%')));
    // The caller supplies the whole pattern, wildcards included, because items and products match
    // the operation list differently.
    s += QStringLiteral(" and ((trg.CD_NAT_OPERACAO like %1) or (trg.CD_NAT_OPERACAO is null))").arg(quotedSql(naturezaLike));
    // Here the open value is 'T', not null: a rule with a null category or contributor column is
    // never selected.
    s += QStringLiteral(" and ((trg.CT_CONSUMIDOR_REVENDEDOR = %1) or (trg.CT_CONSUMIDOR_REVENDEDOR = 'T'))")
             .arg(quotedSql(categoria));
    s += QStringLiteral(" and ((trg.CT_CONTRIBUINTE_ICMS = %1) or (trg.CT_CONTRIBUINTE_ICMS = 'T'))")
             .arg(quotedSql(contribuinte));
    s += validity(QStringLiteral("trg"), data);
    // Callers take the first row, so this order decides the winner: priority 1 beats priority 2, a
    // rule without priority comes last, and between equals the lower key wins, which keeps the
    // result repeatable.
    s += QStringLiteral(" ORDER BY trg.no_prioridade asc nulls last, trg.ID_REGRA_ICMS asc");
    return s;
}

// The billing address and city of a person, joined under the aliases given.
QString billingAddress(const QString& person, const QString& address, const QString& city)
{
    // As inner joins these also filter: a person without an address marked 'S' removes the row,
    // and one with two such addresses doubles it. The aliases are parameters so that company and
    // recipient can both be joined in one statement.
    return QStringLiteral(" inner join cad_end_pessoa %2 on (%2.id_pessoa = %1.id_pessoa and %2.st_fatura = 'S')"
                          " inner join tab_cidade %3 on (%3.id_cidade = %2.id_cidade)")
        .arg(person, address, city);
}

}  // namespace

int RetornaRegraICMSItem(int idNfComercioItem, Database& database)
{
    // The origin state is that of the company's billing city, but the destination state is the one
    // stored on the document. The recipient's address supplies no column; its joins only require
    // that it exists.
    const Fatos f = readFacts(database,
        QStringLiteral("select pro.id_grupo_icms as GRUPO, emp.id_regime_tributario as ID_REGIME_TRIBUT_EMIT,"
                       " cli.id_regime_tributario_federal as ID_REGIME_TRIBUT_DEST, pro.id_origem_merc,"
                       " emptc.sg_estado as SG_ESTADO_ORIGEM, mc.sg_estado as SG_ESTADO_DESTINO_NF, tno.cd_interno,"
                       " cli.CT_CONTRIBUINTE_ICMS, cli.CT_CATEGORIA, mc.dt_emissao"
                       " from mov_nf_comercio mc"
                       " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)")
            + billingAddress(QStringLiteral("emp"), QStringLiteral("empcep"), QStringLiteral("emptc"))
            + QStringLiteral(" inner join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)")
            + billingAddress(QStringLiteral("cli"), QStringLiteral("clicep"), QStringLiteral("clitc"))
            + QStringLiteral(" inner join cad_produto pro on (pro.id_produto = mci.id_produto)"
                             " where mci.id_nf_comercio_item = ")
            + integer(idNfComercioItem));
    // The key of the first rule the search returns; 0 when none.
    return platform::db::scalarOr<int>(shared::defaultTransaction(database),
                                       icmsSearch(f, integer(f.regimeDestinatario),
                                                  QStringLiteral("%;") + f.codigoNatureza + QStringLiteral(";%"), f.categoria,
                                                  f.contribuinte, f.emissao),
                                       {}, 0);
}

// With no document to read, the facts cover product and company only; the recipient side is filled
// with fixed values and the date comes from the caller, so the issue date in the facts stays
// unused.
int RetornaRegraICMSProduto(int idProduto, int idEmpresa, const QDate& data, Database& database)
{
    Fatos f = readFacts(database,
        QStringLiteral("select pro.id_grupo_icms as GRUPO, emp.id_regime_tributario as ID_REGIME_TRIBUT_EMIT,"
                       " pro.id_origem_merc, emptc.sg_estado as SG_ESTADO_ORIGEM"
                       " from cad_produto pro"
                       " inner join cad_pessoa emp on (emp.id_pessoa = ")
            + integer(idEmpresa) + QStringLiteral(")")
            + billingAddress(QStringLiteral("emp"), QStringLiteral("empcep"), QStringLiteral("emptc"))
            + QStringLiteral(" where pro.id_produto = ") + integer(idProduto));
    // An in-state sale: the company's state is also the destination.
    f.estadoDestino = f.estadoOrigem;
    // Recipient regime -252, any operation type whose list holds a 0, final
    // consumption, and a consumer who is not an ICMS contributor.
    return platform::db::scalarOr<int>(shared::defaultTransaction(database),
                                       icmsSearch(f, QStringLiteral("-252"), QStringLiteral("%0%"), QStringLiteral("C"),
                                                  QStringLiteral("N"), data),
                                       {}, 0);
}

namespace {

// The IBS/CBS facts of the items, from the statement's FROM on.
QString ibsCbsFactsFrom()
{
    // Shared by the single-item and the document search, so that both see the same rows. Changing
    // a join here changes both alike. The recipient joins supply no fact but drop items whose
    // recipient has no billing address.
    return QStringLiteral(" from mov_nf_comercio_item mci"
                          " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                          " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                          " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                          " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)")
           + billingAddress(QStringLiteral("emp"), QStringLiteral("empcep"), QStringLiteral("emptc"))
           + QStringLiteral(" inner join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)")
           + billingAddress(QStringLiteral("cli"), QStringLiteral("clicep"), QStringLiteral("clitc"));
}

QString ibsCbsSearch(const Fatos& f)
{
    QString s = QStringLiteral(" select tric.ID_REGRA_IBS_CBS from tab_regra_ibs_cbs tric where 0=0");
    s += QStringLiteral(" and ((tric.ID_GRUPO_IBS_CBS = %1) or (tric.ID_GRUPO_IBS_CBS is null))").arg(f.grupo);
    s += QStringLiteral(" and ((tric.ID_REGIME_TRIB_EMIT = %1) or (tric.ID_REGIME_TRIB_EMIT is null))").arg(f.regimeEmitente);
    // The semicolons around the code prevent partial matches: code 12 is found in ";12;34;" but
    // not in ";512;34;". The stored list therefore needs a semicolon before its first and after
    // its last code.
    s += QStringLiteral(" and ((tric.CD_NAT_OPERACAO like %1) or (tric.CD_NAT_OPERACAO is null))")
             .arg(quotedSql(QStringLiteral("%;") + f.codigoNatureza + QStringLiteral(";%")));
    s += validity(QStringLiteral("tric"), f.emissao);
    s += QStringLiteral(" ORDER BY tric.no_prioridade asc nulls last, tric.ID_REGRA_IBS_CBS asc");
    return s;
}

}  // namespace

int RetornaRegraIBSCBSItem(int idNfComercioItem, Database& database)
{
    // Only the facts that ibsCbsSearch reads are selected; the others keep their empty or zero
    // values and do not influence the result.
    const Fatos f = readFacts(database,
        QStringLiteral("select cp.id_grupo_ibs_cbs as GRUPO, emp.id_regime_tributario as ID_REGIME_TRIBUT_EMIT,"
                       " tno.cd_interno, mc.dt_emissao")
            + ibsCbsFactsFrom() + QStringLiteral(" where mci.id_nf_comercio_item = ") + integer(idNfComercioItem));
    return platform::db::scalarOr<int>(shared::defaultTransaction(database), ibsCbsSearch(f), {}, 0);
}

// Gives each item the rule the single-item search would, with fewer statements. Operation, company
// and date belong to the document, so the searches differ only by group: 40 items in 3 groups take
// 1 + 3 = 4 statements, against 80 with one call per item.
std::map<int, int> RetornaRegrasIBSCBSDocumento(int idNfComercio, const std::vector<int>& itens, Database& database)
{
    platform::db::Transaction& tr = shared::defaultTransaction(database);
    // Each item's facts (an item with several billing addresses on either
    // side reads its first row, as the single item's search does).
    std::map<int, Fatos> fatos;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select mci.id_nf_comercio_item, cp.id_grupo_ibs_cbs,"
                                                    " emp.id_regime_tributario, tno.cd_interno, mc.dt_emissao")
                                         + ibsCbsFactsFrom() + QStringLiteral(" where mci.id_nf_comercio = :id"),
                                     {{QStringLiteral("id"), idNfComercio}});
         !r.eof(); r.next()) {
        // Columns are read by position here, so the indexes must follow the order of the select
        // list above.
        const int item = r[0].asInteger();
        if (fatos.count(item))
            continue;
        Fatos f;
        f.grupo = r[1].asInteger();
        f.regimeEmitente = r[2].asInteger();
        f.codigoNatureza = r[3].isNull() ? QString() : r[3].asString();
        if (!r[4].isNull())
            f.emissao = r[4].asDate();
        fatos.emplace(item, f);
    }
    std::map<int, int> regras;
    QHash<QString, int> porBusca;
    auto regraDe = [&](const Fatos& f) {
        const QString busca = ibsCbsSearch(f);
        // The full statement text is the key: it contains every criterion, so equal texts have
        // equal answers. A 0 is stored as well, which spares repeating a search that found
        // nothing.
        const auto it = porBusca.constFind(busca);
        if (it != porBusca.constEnd())
            return *it;
        const int regra = platform::db::scalarOr<int>(tr, busca, {}, 0);
        porBusca.insert(busca, regra);
        return regra;
    };
    // Every requested item gets an entry. One without a facts row is searched with default facts,
    // exactly as the single-item search does, and a repeated item takes its answer from the stored
    // searches. Items of the document that were not requested are left out of the result.
    for (const int item : itens) {
        const auto f = fatos.find(item);
        regras[item] = regraDe(f == fatos.end() ? Fatos{} : f->second);
    }
    return regras;
}
