/*
 * Builds the SQL of settled documents and of the cash book, and calculates the pending amounts by
 * due-date range and the totals by motive. Selection functions pair a FROM and WHERE with named
 * parameters, and the Sql functions wrap that text for the caller to run with those parameters.
 * The opening balance, the ranges and the motive totals instead run their own queries on the given
 * transaction and return finished figures. A selection fits a builder only if its FROM has the
 * aliases the builder names, which differ between the settled documents and the cash book.
 */
#include "reports/UnRelContasPagasRecebidas.h"

#include "platform/db/Query.h"
#include "shared/UnNumeros.h"

namespace reports {

namespace {

// The frame's person filters, each bound.
void filtrosPagas(const FiltroRelatorioFinanceiro& f, QString& where, platform::db::Params& p)
{
    // A key of 0 leaves out both the condition and its parameter. Dates are not handled here; each
    // caller writes and binds its own.
    const auto chave = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        where += QStringLiteral(" and mf.%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.emplace_back(QLatin1String(nome), valor);
    };
    chave(f.empresa, "ID_EMPRESA", "empresa");
    chave(f.motivo, "ID_MOTIVO_FINANC", "motivo");
    chave(f.centro, "ID_CENTRO_CUSTO", "centro");
    chave(f.pessoa, "ID_PESSOA", "pessoa");
    chave(f.conta, "ID_CONTA", "conta");
    chave(f.situacao, "ID_SITUACAO_COBRANCA", "situacao");
    chave(f.formaPagto, "ID_TP_PAGTO", "forma");
    if (!f.restricao.isEmpty())
        where += QStringLiteral(" and (") + f.restricao + QLatin1Char(')');
}

}  // namespace

SelecaoFinanceira SelecaoContasPagas(const OpcoesContasPagas& o)
{
    SelecaoFinanceira s;
    // The inner joins drop a document without a person or a motive, while the left joins keep one
    // without payment form, account or situation.
    QString de = QStringLiteral(
        " from MOV_FINANCEIRO mf"
        " inner join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
        " inner join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
        " left join FIX_TP_PAGTO ftp on (ftp.ID_TP_PAGTO = mf.ID_TP_PAGTO)"
        " left join CAD_CONTA cc on (cc.ID_CONTA = mf.ID_CONTA)"
        " left join TAB_SITUACAO_COBRANCA sc on (sc.ID_SITUACAO_COBRANCA = mf.ID_SITUACAO_COBRANCA)");
    // This join would drop receipts that have no row in MOV_NF_COMERCIO, so it is added only when
    // a seller is chosen. The filter on mc further down uses the same test, because the alias
    // exists only then.
    if (o.recebidas && o.vendedor != 0)
        de += QStringLiteral(" inner join MOV_NF_COMERCIO mc on (mc.ID_NF_COMERCIO = mf.ID_NF_COMERCIO)");
    // A null DT_BAIXA fails the between, so documents not yet settled stay out.
    QString where = QStringLiteral(" where mf.ID_TP_MOV_FINANC in (%1) and mf.DT_BAIXA between :inicial and :final")
                        .arg(o.recebidas ? QStringLiteral("2,4") : QStringLiteral("1,3"));
    // The text names :inicial in every case, so a blank date is replaced by the zero date instead
    // of dropping the lower bound.
    s.parametros.emplace_back(QStringLiteral("inicial"), o.inicial.isValid() ? o.inicial : platform::db::zeroDate());
    s.parametros.emplace_back(QStringLiteral("final"), o.final);
    // Works on a copy so that the caller's options stay unchanged. For payments the account,
    // situation and payment form are cleared and do not narrow the result; for receipts they do.
    FiltroRelatorioFinanceiro f = o;
    if (!o.recebidas)
        f.conta = f.situacao = f.formaPagto = 0;
    filtrosPagas(f, where, s.parametros);
    // One parameter serves both conditions. With a period up to 31/03 and a reference of 15/03,
    // settlements after 15/03 are left out, as are documents issued after it.
    if (o.considerarReferencia) {
        where += QStringLiteral(" and mf.DT_BAIXA <= :referencia and mf.DT_EMISSAO <= :referencia");
        s.parametros.emplace_back(QStringLiteral("referencia"), o.referencia);
    }
    if (o.recebidas && o.vendedor != 0) {
        where += QStringLiteral(" and mc.ID_VENDEDOR = :vendedor");
        s.parametros.emplace_back(QStringLiteral("vendedor"), o.vendedor);
    }
    s.deOnde = de + where;
    return s;
}

QString SqlContasPagas(const SelecaoFinanceira& s)
{
    // ATRASO_MEDIO is not yet an average but the days late times the document value, ready to be
    // summed and divided by the summed values: 100.00 paid 10 days late gives 1000. Early payment
    // gives a negative product, and a missing due date gives null.
    return QStringLiteral(
               "select mf.ID_FINANCEIRO, mf.DT_BAIXA, mf.NO_DOCUMENTO, coalesce(mf.VL_BAIXA, 0) as VL_BAIXA, mf.DT_VENCTO,"
               " mf.DS_HISTORICO, mf.DS_OBSERVACAO, coalesce(mf.VL_DOCUMENTO, 0) as VL_DOCUMENTO, mf.NO_DOC_COBRANCA,"
               " mf.DT_SITUACAO_COBRANCA, pe.NM_PESQUISA, tmf.DS_MOTIVO_FINANC, ftp.DS_TP_PAGTO, cc.NM_CONTA,"
               " sc.DS_SITUACAO_COBRANCA,"
               " coalesce(mf.VL_DOCUMENTO, 0) + coalesce(mf.VL_OUTROS, 0) as VL_ORIGINAL, ")
           + SqlDeducoesDocumento() + QStringLiteral(" as VL_DEDUCOES, ") + SqlAcrescimosDocumento()
           + QStringLiteral(" as VL_ACRESCIMOS,"
                            " cast((mf.DT_BAIXA - mf.DT_VENCTO) * coalesce(mf.VL_DOCUMENTO, 0) as numeric(18, 4)) as ATRASO_MEDIO")
           + s.deOnde + QStringLiteral(" order by mf.DT_BAIXA, mf.NO_DOCUMENTO, mf.ID_FINANCEIRO");
}

QString SqlResumoMotivoPagas(const SelecaoFinanceira& s)
{
    // Grouping is by the description, so two motives with the same text share a row.
    return QStringLiteral("select tmf.DS_MOTIVO_FINANC as DESCRICAO, count(mf.ID_FINANCEIRO) as QUANTIDADE,"
                          " sum(coalesce(mf.VL_BAIXA, 0)) as VALOR")
           + s.deOnde + QStringLiteral(" group by tmf.DS_MOTIVO_FINANC order by tmf.DS_MOTIVO_FINANC");
}

std::optional<platform::Decimal> AtrasoMedio(const platform::Decimal& atraso, const platform::Decimal& principal)
{
    // A zero principal has no average, so the result is empty instead of a division by zero.
    // Otherwise the days are weighted by value: 100 paid 10 days late and 300 paid 2 days late
    // give (1000 + 600) / 400 = 4.
    if (principal == platform::Decimal())
        return std::nullopt;
    return Arredonda(atraso / principal, 0);
}

namespace {

// Writes the WHERE for either side of the initial date: with anterior the settlements before it,
// otherwise those of the period. "Before" is strict and the period includes its first day, so no
// settlement falls in both or between them. Types stay limited to 1 and 2, on which the PAGO and
// RECEBIDO arithmetic depends.
QString whereLivroCaixa(const FiltroRelatorioFinanceiro& f, platform::db::Params& p, bool anterior)
{
    QString where = QStringLiteral(" where mf.ID_TP_MOV_FINANC in (1,2)");
    if (anterior) {
        where += QStringLiteral(" and mf.DT_BAIXA < :inicial");
        p.emplace_back(QStringLiteral("inicial"), f.inicial.isValid() ? f.inicial : platform::db::zeroDate());
    } else {
        where += QStringLiteral(" and mf.DT_BAIXA between :inicial and :final");
        p.emplace_back(QStringLiteral("inicial"), f.inicial.isValid() ? f.inicial : platform::db::zeroDate());
        p.emplace_back(QStringLiteral("final"), f.final);
    }
    // Account, situation and payment form are cleared for both forms alike, so the opening balance
    // and the lines cover the same kind of documents. The reference date takes no part.
    FiltroRelatorioFinanceiro so = f;
    so.conta = so.situacao = so.formaPagto = 0;
    filtrosPagas(so, where, p);
    return where;
}

// Has no account or situation join, so a selection built on it does not fit SqlListagem or
// SqlContasPagas, which read cc and sc. The left joins keep documents without a person or motive
// in the balance.
const QString kDeLivro = QStringLiteral(
    " from MOV_FINANCEIRO mf"
    " left join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
    " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
    " left join FIX_TP_PAGTO ftp on (ftp.ID_TP_PAGTO = mf.ID_TP_PAGTO)");

}  // namespace

SelecaoFinanceira SelecaoLivroCaixa(const FiltroRelatorioFinanceiro& f)
{
    SelecaoFinanceira s;
    s.deOnde = kDeLivro + whereLivroCaixa(f, s.parametros, false);
    return s;
}

QString SqlLivroCaixa(const SelecaoFinanceira& s)
{
    // The type number steers the amount into one column: type 1 gives factors 1 and 0, so it is
    // PAGO; type 2 gives 0 and 1, so it is RECEBIDO. This holds for these two types alone; a type
    // 4 would give -2 and 3.
    return QStringLiteral(
               "select mf.ID_FINANCEIRO, mf.ID_PESSOA, mf.DT_BAIXA, mf.NO_DOCUMENTO, pe.NM_PESQUISA, mf.ID_TP_MOV_FINANC,"
               " mf.DS_HISTORICO, tmf.DS_MOTIVO_FINANC, mf.DS_OBSERVACAO,"
               " coalesce(mf.VL_BAIXA, 0) * (2 - mf.ID_TP_MOV_FINANC) as PAGO,"
               " coalesce(mf.VL_BAIXA, 0) * (mf.ID_TP_MOV_FINANC - 1) as RECEBIDO")
           + s.deOnde + QStringLiteral(" order by mf.DT_BAIXA, mf.NO_DOCUMENTO, mf.ID_FINANCEIRO");
}

QString SqlResumoLivroCaixa(const SelecaoFinanceira& s)
{
    // Documents without a payment form gather in a row of their own with a null description, since
    // the join to ftp is a left join.
    return QStringLiteral("select ftp.DS_TP_PAGTO, sum(coalesce(mf.VL_BAIXA, 0) * (2 - mf.ID_TP_MOV_FINANC)) as PAGO,"
                          " sum(coalesce(mf.VL_BAIXA, 0) * (mf.ID_TP_MOV_FINANC - 1)) as RECEBIDO")
           + s.deOnde + QStringLiteral(" group by ftp.DS_TP_PAGTO order by ftp.DS_TP_PAGTO");
}

platform::Decimal SaldoInicialLivroCaixa(platform::db::Transaction& tr, const FiltroRelatorioFinanceiro& f)
{
    platform::db::Params p;
    // Received minus paid over everything settled before the initial date, using the same type
    // factors as SqlLivroCaixa.
    const QString sql = QStringLiteral("select sum(coalesce(mf.VL_BAIXA, 0) * (mf.ID_TP_MOV_FINANC - 1))"
                                       " - sum(coalesce(mf.VL_BAIXA, 0) * (2 - mf.ID_TP_MOV_FINANC)) as SALDO_INICIAL")
                        + kDeLivro + whereLivroCaixa(f, p, true);
    platform::db::Rows q = platform::db::open(tr, sql, p);
    // A sum without GROUP BY returns one row, so the column can be read without testing for the
    // end. It is null when nothing was settled earlier, which counts as a zero balance.
    return q[0].isNull() ? platform::Decimal() : q[0].asDecimal();
}

QString SqlListagemPorPessoa(const SelecaoFinanceira& s)
{
    // Needs a selection whose FROM has all the aliases SqlListagem reads. The extra condition can
    // simply be appended because the selection ends in its WHERE.
    SelecaoFinanceira comPessoa = s;
    comPessoa.deOnde += QStringLiteral(" and pe.ID_PESSOA is not null");
    QString sql = SqlListagem(comPessoa);
    // Cuts off the listing's own sort order, the last one in the text, and puts the order by
    // person in its place. The person's key follows the name so that the documents of two people
    // with the same name do not mix.
    const int ordem = sql.lastIndexOf(QStringLiteral(" order by "));
    return sql.left(ordem) + QStringLiteral(" order by pe.NM_PESQUISA, mf.ID_PESSOA, mf.DT_VENCTO, mf.NO_DOCUMENTO, mf.ID_FINANCEIRO");
}

// Returns a range from 1 to 18: 1 to 7 are overdue, 8 is today and 9 to 18 lie ahead.
// CalculaPendencias uses the number as a position, so the limits here and its table of ranges have
// to change together.
int FaixaVencimento(const QDate& vencimento, const QDate& hoje)
{
    // Negative when the due date has passed. An invalid date gives 0 days and so falls under
    // today.
    const qint64 d = hoje.daysTo(vencimento);
    if (d < -120)
        return 1;
    if (d < 0) {
        // -120..-91, -90..-61, -60..-31, -30..-16, -15..-8, -7..-1
        static const int limites[] = {-90, -60, -30, -15, -7, 0};
        // The limits are exclusive: -91 is below -90 and gives 2, while -90 is not, but is below
        // -60, and gives 3. The last limit is 0, so any negative number finds its range here.
        for (int i = 0; i < 6; ++i)
            if (d < limites[i])
                return 2 + i;
    }
    // Today and the next three days have a range each: 0 gives 8 and 3 gives 11.
    if (d <= 3)
        return 8 + int(d);
    // Here the limits are inclusive: 7 gives 12, 8 gives 13 and 120 gives 17. Anything later falls
    // through to 18.
    static const int ate[] = {7, 15, 30, 60, 90, 120};
    for (int i = 0; i < 6; ++i)
        if (d <= ate[i])
            return 12 + i;
    return 18;
}

std::vector<FaixaPendencia> CalculaPendencias(platform::db::Transaction& tr, const FiltroPendencias& f, const QDate& hoje)
{
    struct Def {
        const char* descricao;
        int de, ate;  // days from today; the open ends are written as words
    };
    // Position i describes range i + 1 of FaixaVencimento; position 1, for example, covers -120 to
    // -91, which that function numbers 2. The 0 in the first and last entries fills an open end
    // and is not read as a date.
    static const Def defs[18] = {{"+ de 120 dias", 0, -121},  {"91 a 120 dias", -120, -91}, {"61 a 90 dias", -90, -61},
                                 {"31 a 60 dias", -60, -31},  {"16 a 30 dias", -30, -16},   {"8 a 15 dias", -15, -8},
                                 {"1 a 7 dias", -7, -1},      {"Hoje", 0, 0},               {"1 dia", 1, 1},
                                 {"2 dias", 2, 2},            {"3 dias", 3, 3},             {"4 a 7 dias", 4, 7},
                                 {"8 a 15 dias", 8, 15},      {"16 a 30 dias", 16, 30},     {"31 a 60 dias", 31, 60},
                                 {"61 a 90 dias", 61, 90},    {"91 a 120 dias", 91, 120},   {"+ de 120 dias", 121, 0}};
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    // All 18 ranges exist from the start, so one without documents is still returned, with its
    // labels.
    std::vector<FaixaPendencia> faixas(18);
    for (int i = 0; i < 18; ++i) {
        FaixaPendencia& r = faixas[std::size_t(i)];
        r.subGrupo = i + 1;
        r.grupo = i < 7 ? 1 : 2;
        r.descricao = QString::fromUtf8(defs[i].descricao);
        r.inicio = i == 0 ? QStringLiteral("Anterior") : hoje.addDays(defs[i].de).toString(fmt);
        r.fim = i == 17 ? QStringLiteral("Posterior") : hoje.addDays(defs[i].ate).toString(fmt);
    }
    platform::db::Params p;
    // The join to the motives is there for the user's restriction, which may name tmf. Being a
    // left join, it does not itself drop documents without a motive.
    QString sql = QStringLiteral("select mf.DT_VENCTO, mf.ID_TP_MOV_FINANC, sum(coalesce(mf.VL_BAIXA, 0)) as VALOR"
                                 " from MOV_FINANCEIRO mf"
                                 " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
                                 " where mf.DT_BAIXA is null and mf.ID_TP_MOV_FINANC in (%1)")
                      .arg(f.aConfirmar ? QStringLiteral("1,2,3,4") : QStringLiteral("1,2"));
    if (f.empresa != 0) {
        sql += QStringLiteral(" and mf.ID_EMPRESA = :empresa");
        p.emplace_back(QStringLiteral("empresa"), f.empresa);
    }
    // A single chosen situation takes precedence over the ignored ones. When ignoring, documents
    // without a situation are kept by the null test.
    if (f.situacao != 0) {
        sql += QStringLiteral(" and mf.ID_SITUACAO_COBRANCA = :situacao");
        p.emplace_back(QStringLiteral("situacao"), f.situacao);
    } else if (!f.ignorar.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < f.ignorar.size(); ++i) {
            nomes << QStringLiteral(":ign%1").arg(i);
            p.emplace_back(QStringLiteral("ign%1").arg(i), f.ignorar[i]);
        }
        sql += QStringLiteral(" and (mf.ID_SITUACAO_COBRANCA is null or mf.ID_SITUACAO_COBRANCA not in (%1))").arg(nomes.join(QLatin1Char(',')));
    }
    if (!f.restricao.isEmpty())
        sql += QStringLiteral(" and (") + f.restricao + QLatin1Char(')');
    // The database adds up by due date and type, so the loop places one subtotal per pair instead
    // of each document.
    sql += QStringLiteral(" group by mf.DT_VENCTO, mf.ID_TP_MOV_FINANC");
    for (platform::db::Rows q = platform::db::stream(tr, sql, p); q; q.next()) {
        // Ranges count from 1 and the vector from 0.
        FaixaPendencia& r = faixas[std::size_t(FaixaVencimento(q[0].asDate(), hoje) - 1)];
        // Types 2 and 4 are receivable. The query lets through just 1 to 4, so the rest, 1 and 3,
        // is payable.
        const int tipo = q[1].asInteger();
        (tipo == 2 || tipo == 4 ? r.receber : r.pagar) += q[2].asDecimal();
    }
    for (FaixaPendencia& r : faixas)
        r.resultado = r.receber - r.pagar;
    // Overdue: from the most recent range back to the oldest; from today on, forward.
    platform::Decimal acumulado;
    // Results of -100, 50 and 20 in ranges 7, 6 and 5 give running totals of -100, -50 and -30.
    // The results of all ranges must be ready before this loop.
    for (int i = 6; i >= 0; --i)
        faixas[std::size_t(i)].acumulado = acumulado += faixas[std::size_t(i)].resultado;
    // Starts again from zero, so the overdue amounts are not carried into today and the days
    // ahead.
    acumulado = platform::Decimal();
    for (int i = 7; i < 18; ++i)
        faixas[std::size_t(i)].acumulado = acumulado += faixas[std::size_t(i)].resultado;
    return faixas;
}

// Runs three queries over the same FROM: the total under all filters, the wider total that serves
// as the base for the motives' shares, and the lines by group and motive. The WHERE grows step by
// step, and the point where it is copied decides which filters the base shares.
ResumoMotivo CalculaResumoMotivo(platform::db::Transaction& tr, const FiltroResumoMotivo& f)
{
    platform::db::Params p;
    const QString de = QStringLiteral(" from MOV_FINANCEIRO mf"
                                      " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
                                      " left join TAB_GRUPO_MOTIVO tgm on (tgm.ID_GRUPO_MOTIVO = tmf.ID_GRUPO_MOTIVO)");
    QString where = QStringLiteral(" where mf.ID_TP_MOV_FINANC in (%1)").arg(f.recebimento ? QStringLiteral("2,4") : QStringLiteral("1,3"));
    // The cash book goes by settlement date; otherwise the due date counts and only open documents
    // are taken.
    const QString coluna = f.livroCaixa ? QStringLiteral("mf.DT_BAIXA") : QStringLiteral("mf.DT_VENCTO");
    if (f.inicial.isValid() && f.inicial > platform::db::zeroDate()) {
        where += QStringLiteral(" and %1 between :inicial and :final").arg(coluna);
        p.emplace_back(QStringLiteral("inicial"), f.inicial);
    } else {
        where += QStringLiteral(" and %1 <= :final").arg(coluna);
    }
    p.emplace_back(QStringLiteral("final"), f.final);
    if (!f.livroCaixa)
        where += QStringLiteral(" and mf.DT_BAIXA is null");
    // Takes the whole condition rather than a column, because the group filter is on tgm and the
    // others are on mf.
    const auto chave = [&](int valor, const char* condicao, const char* nome) {
        if (valor == 0)
            return;
        where += QLatin1String(condicao);
        p.emplace_back(QLatin1String(nome), valor);
    };
    // Has to come before the copy below, so that the cost centre narrows the base as well as the
    // total.
    chave(f.centro, " and mf.ID_CENTRO_CUSTO = :centro", "centro");
    // A motive's incidence is its share of the side, centre and period,
    // whatever company, group or situation is chosen; the user's own
    // restriction still holds, as on every figure he sees.
    QString baseMotivos = where;
    if (!f.restricao.isEmpty())
        baseMotivos += QStringLiteral(" and (") + f.restricao + QLatin1Char(')');
    chave(f.empresa, " and mf.ID_EMPRESA = :empresa", "empresa");
    chave(f.grupo, " and tgm.ID_GRUPO_MOTIVO = :grupo", "grupo");
    // In cash book mode neither the chosen situation nor the ignored ones have any effect.
    if (!f.livroCaixa) {
        if (f.situacao != 0) {
            chave(f.situacao, " and mf.ID_SITUACAO_COBRANCA = :situacao", "situacao");
        } else if (!f.ignorar.isEmpty()) {
            QStringList nomes;
            for (int i = 0; i < f.ignorar.size(); ++i) {
                nomes << QStringLiteral(":ign%1").arg(i);
                p.emplace_back(QStringLiteral("ign%1").arg(i), f.ignorar[i]);
            }
            where += QStringLiteral(" and (mf.ID_SITUACAO_COBRANCA is null or mf.ID_SITUACAO_COBRANCA not in (%1))")
                         .arg(nomes.join(QLatin1Char(',')));
        }
    }
    if (!f.restricao.isEmpty())
        where += QStringLiteral(" and (") + f.restricao + QLatin1Char(')');
    ResumoMotivo r;
    platform::db::Rows total = platform::db::open(tr, QStringLiteral("select sum(coalesce(mf.VL_BAIXA, 0))") + de + where, p);
    // The sum is null when no document matches, which is returned as zero.
    r.totalGeral = total[0].isNull() ? platform::Decimal() : total[0].asDecimal();
    platform::db::Params pBase;
    // The base query names fewer parameters, so the others are left out: with a centre and a
    // company chosen, centro stays and empresa goes. The test is a plain text search, so a
    // parameter's name must not be the beginning of another name used in that text.
    for (const auto& [nome, valor] : p)
        if (baseMotivos.contains(QLatin1Char(':') + nome))
            pBase.emplace_back(nome, valor);
    platform::db::Rows base = platform::db::open(tr, QStringLiteral("select sum(coalesce(mf.VL_BAIXA, 0))") + de + baseMotivos, pBase);
    r.totalMotivos = base[0].isNull() ? platform::Decimal() : base[0].asDecimal();
    // The cash book's lines leave out the documents without a motive or group.
    const QString linhas = f.livroCaixa ? QStringLiteral(" and tmf.ID_MOTIVO_FINANC is not null and tgm.ID_GRUPO_MOTIVO is not null")
                                        : QString();
    // In cash book mode the lines may add up to less than totalGeral, which still includes
    // documents without a motive or group. Grouping by the motive's key keeps two motives with the
    // same description on separate lines, although the key itself is not returned.
    for (platform::db::Rows q = platform::db::open(
             tr,
             QStringLiteral("select tgm.NM_GRUPO_MOTIVO, tgm.ID_GRUPO_MOTIVO, mf.ID_MOTIVO_FINANC, tmf.DS_MOTIVO_FINANC,"
                            " sum(coalesce(mf.VL_BAIXA, 0)) as VL_TOTAL")
                 + de + where + linhas
                 + QStringLiteral(" group by tgm.NM_GRUPO_MOTIVO, tgm.ID_GRUPO_MOTIVO, mf.ID_MOTIVO_FINANC, tmf.DS_MOTIVO_FINANC"
                                  " order by tgm.NM_GRUPO_MOTIVO, tmf.DS_MOTIVO_FINANC"),
             p);
         q; q.next())
        r.linhas.push_back({q[0].asString(), q[3].asString(), q[1].asInteger(), q[4].asDecimal()});
    return r;
}

int DiasPeriodo(const QDate& inicial, const QDate& final)
{
    // Both ends count: 01/01 to 31/01 gives 31 and a single day gives 1. A blank initial date
    // counts from the zero date. A final date before the initial one gives 0 or less, which
    // MediaMensal turns into a zero average.
    const QDate de = inicial.isValid() ? inicial : platform::db::zeroDate();
    return int(de.daysTo(final)) + 1;
}

platform::Decimal MediaMensal(const platform::Decimal& total, int dias)
{
    // A month is taken as 30 days: 900 over 45 days gives 900 * 30 / 45 = 600. The test also
    // prevents a division by zero.
    if (dias <= 0)
        return platform::Decimal();
    return total * platform::Decimal::fromInt64(30) / platform::Decimal::fromInt64(dias);
}

platform::Decimal Incidencia(const platform::Decimal& valor, const platform::Decimal& total)
{
    // 25 out of 200 gives 12.5. A zero total gives 0 instead of a division by zero.
    if (total == platform::Decimal())
        return platform::Decimal();
    return valor * platform::Decimal::fromInt64(100) / total;
}

QString TextoIncidencia(const platform::Decimal& percentual) { return percentual.toBrazilian(2) + QLatin1Char('%'); }

std::vector<ItemListaRelatorio> GruposMotivoRelatorio(platform::db::Transaction& tr)
{
    std::vector<ItemListaRelatorio> itens;
    // Reads the group table alone, so a group without motives or documents is listed too.
    for (platform::db::Rows q = platform::db::open(
             tr, QStringLiteral("select ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO from TAB_GRUPO_MOTIVO order by NM_GRUPO_MOTIVO"));
         q; q.next())
        itens.push_back({q[0].asInteger(), q[1].asString()});
    return itens;
}

std::vector<ItemListaRelatorio> VendedoresRelatorio(platform::db::Transaction& tr)
{
    std::vector<ItemListaRelatorio> itens;
    // Sellers are people marked CT_REPRESENT = 'S', so the key returned is their ID_PESSOA.
    for (platform::db::Rows q = platform::db::open(
             tr, QStringLiteral("select ID_PESSOA, NM_PESQUISA from CAD_PESSOA where CT_REPRESENT = 'S' order by NM_PESQUISA"));
         q; q.next())
        itens.push_back({q[0].asInteger(), q[1].asString()});
    return itens;
}

}  // namespace reports
