#include "reports/UnRelContasCorrentes.h"

#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/workbook/Workbook.h"

#include <QRegularExpression>

namespace reports {

namespace {

namespace wb = platform::workbook;

platform::Decimal saldoProcedimentoCC(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& p)
{
    platform::db::Rows q = platform::db::open(tr, sql, p);
    return q.eof() || q[0].isNull() ? platform::Decimal() : q[0].asDecimal();
}

const QString kColunasMovConta = QStringLiteral(
    "select a.DT_EXTRATO, a.DS_HISTORICO, a.NO_DOCUMENTO, a.VL_MOVIMENTO, a.ID_TP_MOV_CONTA,"
    " iif(a.ID_TP_MOV_CONTA = 1, a.VL_MOVIMENTO, cast(null as numeric(18,2))) as VL_DEBITO,"
    " iif(a.ID_TP_MOV_CONTA = 1, cast(null as numeric(18,2)), a.VL_MOVIMENTO) as VL_CREDITO,"
    " b.CD_AGENCIA, b.DV_AGENCIA, b.CD_CONTA, b.DV_CONTA, b.ID_BANCO, c.DS_MOTIVO_CONTA, a.DT_MOVIMENTO,"
    " pe.NM_PESQUISA, a.ID_MOTIVO_CONTA, a.ID_FAVORECIDO"
    " from MOV_CONTA a"
    " inner join CAD_CONTA b on (b.ID_CONTA = a.ID_CONTA)"
    " left join TAB_MOTIVO_CONTA c on (c.ID_MOTIVO_CONTA = a.ID_MOTIVO_CONTA)"
    " left join CAD_PESSOA pe on (pe.ID_PESSOA = a.ID_FAVORECIDO)");

}  // namespace

platform::Decimal SaldoDisponivelConta(platform::db::Transaction& tr, int conta, const QDate& referencia)
{
    return saldoProcedimentoCC(tr, QStringLiteral("select SALDO_ATUAL from ATUALIZA_SALDO_DISPONIVEL(:conta, :referencia)"),
                               {{QStringLiteral("conta"), conta}, {QStringLiteral("referencia"), referencia}});
}

platform::Decimal SaldoExtratoConta(platform::db::Transaction& tr, int conta, const QDate& referencia)
{
    return saldoProcedimentoCC(tr, QStringLiteral("select SALDO_EXTRATO from ATUALIZA_SALDO_EXTRATO(:conta, :referencia)"),
                               {{QStringLiteral("conta"), conta}, {QStringLiteral("referencia"), referencia}});
}

SaldosContaCorrente AtualizaSaldosConta(platform::db::Transaction& tr, int conta, const QDate& referencia)
{
    SaldosContaCorrente s;
    s.extrato = SaldoExtratoConta(tr, conta, referencia);
    s.disponivel = SaldoDisponivelConta(tr, conta, referencia);
    return s;
}

platform::Decimal SaldosDisponiveisPorData::saldo(const QDate& data)
{
    const auto it = saldos_.find(data);
    if (it != saldos_.end())
        return it->second;
    const platform::Decimal s = SaldoDisponivelConta(tr_, conta_, data);
    saldos_.emplace(data, s);
    return s;
}

QString TextoSaldoCD(const platform::Decimal& saldo)
{
    return platform::formatFloat(saldo.abs(), QStringLiteral("###,###,##0.00"))
           + (saldo.isNegative() ? QStringLiteral(" D") : QStringLiteral(" C"));
}

QString NomeAbaPlanilha(const QString& nome)
{
    static const QRegularExpression proibidos(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString s = nome.trimmed();
    s.replace(proibidos, QStringLiteral("_"));
    s = s.left(31);
    while (s.startsWith(QLatin1Char('\'')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char('\'')))
        s.chop(1);
    s = s.trimmed();
    return s.isEmpty() ? QStringLiteral("Plan1") : s;
}

std::vector<ContaCorrenteRelatorio> ContasCorrentesRelatorio(platform::db::Transaction& tr)
{
    std::vector<ContaCorrenteRelatorio> r;
    for (platform::db::Rows q = platform::db::open(tr, QStringLiteral("select ID_CONTA, NM_CONTA from CAD_CONTA order by NM_CONTA")); q; q.next())
        r.push_back({q[0].asInteger(), q[1].asString().trimmed()});
    return r;
}

std::vector<ContaCorrenteRelatorio> MotivosContaRelatorio(platform::db::Transaction& tr)
{
    std::vector<ContaCorrenteRelatorio> r;
    for (platform::db::Rows q = platform::db::open(
             tr, QStringLiteral("select ID_MOTIVO_CONTA, DS_MOTIVO_CONTA from TAB_MOTIVO_CONTA order by DS_MOTIVO_CONTA"));
         q; q.next())
        r.push_back({q[0].asInteger(), q[1].asString().trimmed()});
    return r;
}

ConsultaContaCorrente MontaSQLExtrato(int conta, const QDate& inicial, const QDate& final)
{
    // The account's statement index orders the rows; a day's movements keep
    // their order of entry.
    return {kColunasMovConta
                + QStringLiteral(" where a.ID_CONTA = :conta and a.ID_TP_MOV_CONTA <> 0 and a.DT_EXTRATO between :inicial and :final"
                                 " order by a.DT_EXTRATO, a.ID_MOV_CONTA"),
            {{QStringLiteral("conta"), conta}, {QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}}};
}

ConsultaContaCorrente SqlMovimentoContaCorrente(int conta, const QDate& inicial, const QDate& final)
{
    return {kColunasMovConta
                + QStringLiteral(" where a.ID_CONTA = :conta and a.ID_TP_MOV_CONTA <> 0 and a.DT_MOVIMENTO between :inicial and :final"
                                 " order by a.DT_MOVIMENTO, a.ID_MOV_CONTA"),
            {{QStringLiteral("conta"), conta}, {QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}}};
}

ConsultaContaCorrente SqlMovimentosPorMotivo(int conta, int motivo, const QDate& inicial, const QDate& final)
{
    return {kColunasMovConta
                // Every movement of the motive, of type 0 or none too: the
                // count and the total are the motive's whole.
                + QStringLiteral(" where a.ID_CONTA = :conta and a.ID_MOTIVO_CONTA = :motivo"
                                 " and a.DT_MOVIMENTO between :inicial and :final order by a.DT_MOVIMENTO, a.ID_MOV_CONTA"),
            {{QStringLiteral("conta"), conta},
             {QStringLiteral("motivo"), motivo},
             {QStringLiteral("inicial"), inicial},
             {QStringLiteral("final"), final}}};
}

CabecalhoConta LeCabecalhoConta(platform::db::Transaction& tr, int conta)
{
    CabecalhoConta c;
    platform::db::Rows q = platform::db::open(tr,
                                              QStringLiteral("select p.NM_PESSOA, c.CD_AGENCIA, c.DV_AGENCIA, c.CD_CONTA, c.DV_CONTA"
                                                             " from CAD_CONTA c left join CAD_PESSOA p on (p.ID_PESSOA = c.ID_BANCO)"
                                                             " where c.ID_CONTA = :conta"),
                                              {{QStringLiteral("conta"), conta}});
    if (q.eof())
        return c;
    c.banco = q[0].asString().trimmed();
    c.agencia = q[1].asString().trimmed();
    c.dvAgencia = q[2].asString().trimmed();
    c.conta = q[3].asString().trimmed();
    c.dvConta = q[4].asString().trimmed();
    return c;
}

int GeraPlanilhaExtrato(platform::db::Transaction& tr, const OpcoesPlanilhaExtrato& o, const PassoPlanilha& passo)
{
    const ConsultaContaCorrente consulta = MontaSQLExtrato(o.conta, o.inicial, o.final);
    platform::db::Rows q = platform::db::open(tr, consulta.sql, consulta.parametros);
    if (q.eof())
        return 0;
    q.query().fetchAll();
    q.query().first();
    const int total = q.query().recordCount();
    if (passo)
        passo(total);

    const platform::Decimal saldoAnterior = SaldoExtratoConta(tr, o.conta, o.inicial.addDays(-1));
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat valor{wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"))};
    const wb::CellFormat valorNegrito{valor.numberFormat, true};
    const wb::CellFormat data{QStringLiteral("dd/mm/yyyy")};

    wb::Writer livro(o.caminho);
    wb::Sheet& folha = livro.addSheet(NomeAbaPlanilha(o.nomeRelatorio));
    const char* titulos[] = {"Data Extrato", "Histórico", "Documento", "Débito", "Crédito", "Saldo", "Movimento", "Motivo",
                             "Pagador / Favorecido"};
    for (int c = 0; c < 9; ++c)
        folha.writeText(0, c, QString::fromUtf8(titulos[c]), negrito);
    folha.writeText(1, 1, QStringLiteral("Saldo Anterior"), negrito);
    folha.writeDecimal(1, 5, saldoAnterior, valorNegrito);

    // The running statement balance is carried here: each day's row shows
    // the balance at the end of that statement date.
    platform::Decimal extrato = saldoAnterior;
    platform::Decimal debitoDia, creditoDia, debitoPeriodo, creditoPeriodo;
    int linha = 2;
    const auto totalDia = [&] {
        debitoPeriodo += debitoDia;
        creditoPeriodo += creditoDia;
        extrato += creditoDia - debitoDia;
        folha.writeText(linha, 1, QStringLiteral("Total do Dia"), negrito);
        folha.writeDecimal(linha, 3, debitoDia, valorNegrito);
        folha.writeDecimal(linha, 4, creditoDia, valorNegrito);
        folha.writeDecimal(linha, 5, extrato, valorNegrito);
        ++linha;
        debitoDia = creditoDia = platform::Decimal();
    };
    QDate diaAnterior = q["DT_EXTRATO"].asDate();
    for (; !q.eof(); q.next()) {
        const QDate dia = q["DT_EXTRATO"].asDate();
        if (dia != diaAnterior) {
            totalDia();
            diaAnterior = dia;
        }
        folha.writeDate(linha, 0, dia, data);
        folha.writeText(linha, 1, q["DS_HISTORICO"].asString().trimmed());
        folha.writeText(linha, 2, q["NO_DOCUMENTO"].asString().trimmed());
        const platform::Decimal v = q["VL_MOVIMENTO"].asDecimal();
        if (q["ID_TP_MOV_CONTA"].asInteger() == 1) {
            folha.writeDecimal(linha, 3, v, valor);
            debitoDia += v;
        } else {
            folha.writeDecimal(linha, 4, v, valor);
            creditoDia += v;
        }
        if (!q["DT_MOVIMENTO"].isNull())
            folha.writeDate(linha, 6, q["DT_MOVIMENTO"].asDate(), data);
        folha.writeText(linha, 7, q["DS_MOTIVO_CONTA"].asString().trimmed());
        const QString pessoa = q["NM_PESQUISA"].asString().trimmed();
        folha.writeText(linha, 8, pessoa.isEmpty() ? QStringLiteral("<NÃO INFORMADO>") : pessoa);
        ++linha;
        if (passo)
            passo(-1);
    }
    totalDia();
    folha.writeText(linha, 1, QStringLiteral("Total do Período"), negrito);
    folha.writeDecimal(linha, 3, debitoPeriodo, valorNegrito);
    folha.writeDecimal(linha, 4, creditoPeriodo, valorNegrito);
    folha.writeDecimal(linha, 5, saldoAnterior + creditoPeriodo - debitoPeriodo, valorNegrito);
    folha.fitColumns();
    livro.close();
    return total;
}

std::vector<SaldoContaCorrenteRelatorio> SaldosContasCorrentes(platform::db::Transaction& tr, const QDate& referencia)
{
    std::vector<SaldoContaCorrenteRelatorio> r;
    // Each procedure runs once per account, inside the one statement.
    for (platform::db::Rows q = platform::db::open(
             tr,
             QStringLiteral("select c.ID_CONTA, c.NM_CONTA,"
                            " (select SALDO_ATUAL from ATUALIZA_SALDO_DISPONIVEL(c.ID_CONTA, :referencia)) as SALDO_ATUAL,"
                            " (select SALDO_FUTURO from ATUALIZA_SALDO_FUTURO(c.ID_CONTA)) as SALDO_FUTURO,"
                            " (select SALDO_EXTRATO from ATUALIZA_SALDO_EXTRATO(c.ID_CONTA, :referencia)) as SALDO_EXTRATO"
                            " from CAD_CONTA c order by c.NM_CONTA, c.ID_CONTA"),
             {{QStringLiteral("referencia"), referencia}});
         q; q.next())
        r.push_back({q[0].asInteger(), q[1].asString().trimmed(), q[2].asDecimal(), q[3].asDecimal(), q[4].asDecimal()});
    return r;
}

}  // namespace reports
