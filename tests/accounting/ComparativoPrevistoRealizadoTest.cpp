/*
 * Pins the comparison of planned and realised cash movements at three levels: the pure rules, the
 * rows of the balance sheet built in memory, and the full run and workbook on a test database. The
 * rule and row tests need only literal values. The database tests share a fixture that loads fixed
 * master rows once and empties the movement tables before each test. One month of sample data
 * feeds the run tests, which compare the resulting table with a single expected list, also after a
 * repeat, a refused call, an injected failure and two runs at once. The workbook test inserts its
 * own comparison rows and reads the file back through external programs.
 */
#include "accounting/UnGerarComparativoPrevistoRealizado.h"
#include "accounting/UnGerarPlanilhaComparativoPrevistoRealizado.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using platform::Decimal;
using platform::ui::Script;
using accounting::LinhaPlanilhaComparativo;
using accounting::LinhaPrevistoRealizado;

namespace {

// Amounts are parsed from text, so an expected value such as -4.1667 is an exact decimal and can
// be compared with ==, without the error of a double.
Decimal dpr(const char* v) { return Decimal::fromSql(QString::fromLatin1(v)); }
QDate diaPr(const char* iso) { return QDate::fromString(QLatin1String(iso), Qt::ISODate); }

// --- the rules, without a database -----------------------------------------------

TEST(ComparativoPrevistoRealizadoRegras, DataDeFluxoDeCaixa)
{
    // Floating counts calendar days, and a result on a weekend then moves on to Monday. Thursday
    // 11/03 + 2 is Saturday 13 and Friday 12/03 + 2 is Sunday 14, so both give Monday 15. The last
    // case crosses a month: Friday 26/02 + 2 is Sunday 28/02, which gives 01/03.
    const struct {
        const char* caso;
        const char* baixa;
        int floating;
        const char* esperado;
    } casos[] = {
        {"thursday + 2 lands on saturday: monday", "2027-03-11", 2, "2027-03-15"},
        {"friday + 2 lands on sunday: monday", "2027-03-12", 2, "2027-03-15"},
        {"friday + 1 lands on saturday: monday", "2027-03-12", 1, "2027-03-15"},
        {"wednesday + 2: friday", "2027-03-10", 2, "2027-03-12"},
        {"no floating on a weekday", "2027-03-10", 0, "2027-03-10"},
        {"before the period, into it", "2027-02-26", 2, "2027-03-01"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(accounting::DataFluxoCaixa(diaPr(c.baixa), c.floating), diaPr(c.esperado)) << c.caso;
}

TEST(ComparativoPrevistoRealizadoRegras, VariacaoEIndicador)
{
    // The variation is (realised - planned) / planned * 100: (150 - 200) / 200 gives -25. A
    // planned value of zero or less has no usable base and yields the marker 999 instead. For 1200
    // and 1150 the quotient is -4.16666..., stored as -4.1667.
    const struct {
        const char* caso;
        const char *previsto, *realizado, *variacao;
    } variacoes[] = {
        {"less than planned", "200", "150", "-25"},
        {"nothing planned", "0", "100", "999"},
        {"planned below zero", "-10", "5", "999"},
        {"nothing realised", "100", "0", "-100"},
        {"rounded half up to four places", "1200", "1150", "-4.1667"},
    };
    for (const auto& c : variacoes)
        EXPECT_EQ(accounting::VariacaoPrevistoRealizado(dpr(c.previsto), dpr(c.realizado)), dpr(c.variacao)) << c.caso;

    // Expense tolerance 10, receipt tolerance 5.
    const struct {
        // The band includes its upper edge and excludes its lower one: an expense at +10 is "1",
        // at -10 it is already "3". The codes outside the band mirror each other by side: "2" is
        // an expense above plan or a receipt below it, "3" the opposite. The markers 999 and -100
        // need no special case, as they fall outside both tolerances.
        const char* caso;
        int tipo;
        const char* variacao;
        const char* esperado;
    } indicadores[] = {
        {"expense at the tolerance", 1, "10", "1"},
        {"expense just above", 1, "10.0001", "2"},
        {"expense at minus the tolerance", 1, "-10", "3"},
        {"expense just inside below", 1, "-9.9999", "1"},
        {"expense without forecast", 1, "999", "2"},
        {"expense without settlement", 1, "-100", "3"},
        {"receipt at its own tolerance", 2, "5", "1"},
        {"receipt above", 2, "5.0001", "3"},
        {"receipt at minus the tolerance", 2, "-5", "2"},
        {"receipt without forecast", 2, "999", "3"},
        {"receipt without settlement", 2, "-100", "2"},
        {"any other side weighs as a receipt", 6, "-100", "2"},
    };
    // The expense tolerance is passed before the receipt tolerance. They differ (10 and 5), so
    // swapping them would break the cases at the edges.
    for (const auto& c : indicadores)
        EXPECT_EQ(accounting::IndicadorPrevistoRealizado(c.tipo, dpr(c.variacao), dpr("10"), dpr("5")), QLatin1String(c.esperado)) << c.caso;
}

// --- the workbook's rows, without a database -------------------------------------

LinhaPrevistoRealizado linhaComparativo(const char* diaIso, int tipo, const char* previsto, const char* realizado,
                                        const char* indicador = "1")
{
    // Difference and variation are derived from the two amounts as in a stored row, but the
    // indicator is taken as given and not computed from the variation.
    LinhaPrevistoRealizado l;
    l.dia = diaPr(diaIso);
    l.tipoMovimento = tipo;
    l.dsTipoMovimento = tipo == 1 ? QStringLiteral("Pagamento") : QStringLiteral("Recebimento");
    l.dsMotivo = QStringLiteral("M");
    l.previsto = dpr(previsto);
    l.realizado = dpr(realizado);
    l.diferenca = l.realizado - l.previsto;
    l.variacao = accounting::VariacaoPrevistoRealizado(l.previsto, l.realizado);
    l.indicador = QLatin1String(indicador);
    return l;
}

// "tipo|dd/mm/yyyy|previsto|realizado|diferença|variação" of each sheet row.
QStringList resumo(const std::vector<LinhaPlanilhaComparativo>& linhas)
{
    // Amounts are printed as decimals without padding, while the variation is a double cut to four
    // places for display. A value of -4.16666... therefore reads -4.1667 here, and its full
    // precision has to be checked separately.
    QStringList out;
    for (const auto& l : linhas) {
        const char* tipo = l.tipo == LinhaPlanilhaComparativo::Tipo::SaldoInicial ? "I"
                           : l.tipo == LinhaPlanilhaComparativo::Tipo::SaldoDia   ? "S"
                                                                                  : "D";
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(QLatin1String(tipo), l.dia.toString(QStringLiteral("dd/MM/yyyy")), l.previsto.toSql(), l.realizado.toSql(),
                        l.diferenca.toSql(), QString::number(l.variacao, 'f', 4));
    }
    return out;
}

TEST(ComparativoPrevistoRealizadoPlanilha, SaldosDosDias)
{
    // Day 10: a receipt 200 / 150. Day 11: two expenses. Then a period
    // whose planned balance goes below zero.
    const std::vector<LinhaPrevistoRealizado> linhas{
        linhaComparativo("2027-03-10", 2, "200", "150"),
        linhaComparativo("2027-03-11", 1, "100", "80"),
        linhaComparativo("2027-03-11", 3, "50", "0"),
    };
    // The opening row is dated the day before the period, and each day's detail rows are followed
    // by one balance row. Tipo 2 adds to the balance, 1 and 3 subtract: planned 1000 + 200 = 1200,
    // then 1200 - 100 - 50 = 1050; realised 1000 + 150 = 1150, then 1150 - 80 - 0 = 1070. The last
    // variation is 20 / 1050 * 100 = 1.9048.
    EXPECT_EQ(resumo(accounting::MontaPlanilhaComparativo(linhas, dpr("1000"), diaPr("2027-03-01"))),
              (QStringList{
                  QStringLiteral("I|28/02/2027|1000|1000|0|0.0000"),
                  QStringLiteral("D|10/03/2027|200|150|-50|-25.0000"),
                  QStringLiteral("S|10/03/2027|1200|1150|-50|-4.1667"),
                  QStringLiteral("D|11/03/2027|100|80|-20|-20.0000"),
                  QStringLiteral("D|11/03/2027|50|0|-50|-100.0000"),
                  QStringLiteral("S|11/03/2027|1050|1070|20|1.9048"),
              }));
    // Index 2 is the first balance row, after the opening row and the single detail row of 10/03.
    const auto saldo = accounting::MontaPlanilhaComparativo(linhas, dpr("1000"), diaPr("2027-03-01"))[2];
    EXPECT_DOUBLE_EQ(saldo.variacao, -50.0 / 1200.0 * 100.0);  // -4.1666..., not rounded
    EXPECT_EQ(saldo.dsTipoMovimento, QStringLiteral("Saldo"));

    // Tipo 5 also subtracts, so both balances fall from 0 to -100. The planned balance is then
    // below zero, and the variation becomes 999 although the difference is 0. The opening row
    // keeps 0 even with a balance of zero.
    EXPECT_EQ(resumo(accounting::MontaPlanilhaComparativo({linhaComparativo("2027-03-10", 5, "100", "100")}, dpr("0"), diaPr("2027-03-10"))),
              (QStringList{QStringLiteral("I|09/03/2027|0|0|0|0.0000"), QStringLiteral("D|10/03/2027|100|100|0|0.0000"),
                           QStringLiteral("S|10/03/2027|-100|-100|0|999.0000")}));
    // Without movements there is no opening row either, whatever the opening balance.
    EXPECT_TRUE(accounting::MontaPlanilhaComparativo({}, dpr("1000"), diaPr("2027-03-01")).empty());

    // Indicator "0", which a row without motive carries, gets the same mark as "3". The workbook
    // test meets these codes again in the last column and these colours in the style sheet.
    const struct {
        const char* indicador;
        int codigo, cor;
    } marcas[] = {{"1", 116, 0x00B050}, {"2", 103, 0xFF0000}, {"3", 110, 0x1F497D}, {"0", 110, 0x1F497D}};
    for (const auto& m : marcas) {
        const auto r = accounting::MarcaIndicadorComparativo(QLatin1String(m.indicador));
        EXPECT_EQ(r.codigo, m.codigo) << m.indicador;
        EXPECT_EQ(r.cor, m.cor) << m.indicador;
    }
}

// --- the run and the workbook, on a database --------------------------------------

// An own company (3) and another (4), a client (5), expense motives 40 and
// 42, a receipt motive 41 (accounting group "Receita Operacional"), an
// account with 2 floating days (50), a cash account (51) and a boleto form
// of the firm's (31). March 2027 starts on a Monday.
class ComparativoPrevistoRealizado : public testsupport::DatabaseSuite {
protected:
    // Runs once for the whole suite, after the base class has done its own set-up. These rows are
    // committed and SetUp does not reload them, so a test that changes them would affect the ones
    // that follow. Rows that others refer to are inserted first: person 3 and bank 6 before
    // account 50, option 958001 before motive 41.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        grava({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'Matriz', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, 'Filial', 'FILIAL', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (5, 'Cliente', 'CLIENTE', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (6, 'Banco do Povo', 'BANCO POVO')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Geral')"),
            QStringLiteral("insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
                           "(958001, 58, '9', 'Receita Operacional')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values "
                           "(40, 'Aluguel', 1, 1)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "ID_GR_CONTABIL) values (41, 'Vendas', 1, 2, 958001)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) values "
                           "(42, 'Energia', 1, 1)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA, DV_AGENCIA, "
                           "CD_CONTA, DV_CONTA, QT_DIAS_FLOATING) values (50, 'Banco A', 3, 6, '001', '9', '1234', '5', '998877', '1', 2)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (51, 'Caixa', 3)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (31, 'BOLETO DA LOJA', -84015)"),
        });
    }
    // The message script has to be installed before a test calls recusa, which reads the messages
    // it collects. Pointing the program folder at the temporary directory makes generated
    // workbooks land there. The deletes remove what an earlier test committed, so each test starts
    // with empty movement tables.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
        grava({QStringLiteral("delete from MOV_PREVISTO_REALIZADO"), QStringLiteral("delete from MOV_PREVISAO_DESPESA"),
               QStringLiteral("delete from MOV_FINANCEIRO")});
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Commits at once, so that a run in another transaction or on another connection sees the
    // rows.
    static void grava(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static platform::db::Database& banco() { return shared::mainConnection().IBDezeridi; }

    static QStringList linhas(const QString& sql)
    {
        // A transaction left open could still be reading an older state, so it is ended before the
        // query; the rows then reflect what the last run committed.
        auto& tr = shared::mainConnection().IBTransaction;
        if (tr.active())
            tr.commit();
        QStringList out;
        for (platform::db::Rows r = platform::db::open(tr, sql); !r.eof(); r.next()) {
            QStringList cols;
            for (int i = 0; i < r.query().fieldCount(); ++i) {
                const platform::db::Field f = r[i];
                const QVariant v = f.value();
                // Null is tested before the type, so an empty date or amount reads "null" like any
                // other column. Dates lose their year, and the trimming in the last branch drops
                // the padding of fixed-length text.
                if (f.isNull())
                    cols << QStringLiteral("null");
                else if (v.metaType().id() == QMetaType::QDate)
                    cols << v.toDate().toString(QStringLiteral("dd/MM"));
                else if (v.metaType() == QMetaType::fromType<Decimal>())
                    cols << v.value<Decimal>().toSql();
                else
                    cols << f.asString().trimmed();
            }
            out << cols.join(QLatin1Char('|'));
        }
        tr.commit();
        return out;
    }
    static QStringList tabela()
    {
        // There is no filter on the company, so a row written by mistake for company 4 would show
        // up in the comparison. The coalesce gives rows without motive a fixed place, ahead of the
        // others of their day.
        return linhas(QStringLiteral("select dt_movimento, id_motivo_financ, vl_previsto, vl_realizado, vl_diferenca, po_variacao, "
                                     "cd_indicador from mov_previsto_realizado order by id_empresa, dt_movimento, "
                                     "coalesce(id_motivo_financ, 0)"));
    }

    static QString previsao(int id, const char* ajustada, const char* motivo, const char* programado, const char* lancado,
                            const char* prevista, const char* lancada, int empresa = 3)
    {
        // The date fills both DT_MOVIMENTO and DT_AJUSTADA, since %3 appears twice. The motive
        // goes in unquoted as text, which lets a caller pass "null".
        return QStringLiteral("insert into MOV_PREVISAO_DESPESA (ID_PREVISAO_DESPESA, ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA, "
                              "ID_MOTIVO_FINANC, VL_PROGRAMADO, VL_LANCADO, VL_REC_PREVISTA, VL_REC_LANCADA) values "
                              "(%1, %2, '%3', '%3', %4, %5, %6, %7, %8)")
            .arg(id)
            .arg(empresa)
            .arg(QLatin1String(ajustada), QLatin1String(motivo), QLatin1String(programado), QLatin1String(lancado),
                 QLatin1String(prevista), QLatin1String(lancada));
    }
    // A settled document; `extra` names more columns, `valores` their values.
    static QString baixado(int id, int tipo, int motivo, const char* baixa, const char* valor, const char* extra = "",
                           const char* valores = "", int empresa = 3)
    {
        // `extra` and `valores` are appended directly to the column and value lists, so each must
        // begin with a comma and name the same number of entries. Each arg call fills the lowest
        // marker left, hence `extra` first for %1. Due date and settlement date are equal, as are
        // the document and settled amounts.
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                              "ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA%1) "
                              "values (%2, 'D%2', 5, %3, %4, 0, %5, '2027-01-01', '%6', '%6', %7, %7%8)")
            .arg(QLatin1String(extra))
            .arg(id)
            .arg(empresa)
            .arg(motivo)
            .arg(tipo)
            .arg(QLatin1String(baixa), QLatin1String(valor), QLatin1String(valores));
    }

    // The month of the run tests.
    void marco()
    {
        // A planned amount is the sum of the forecast columns: 100 + 50 = 150 for the expense of
        // 10/03, 250 + 50 = 300 for the receipt of 11/03. On 12/03 the expense 50 and the receipt
        // 100 share motive 41 and make one planned 150; the 135 received is 15 less, or -10 %.
        grava({
            // 10/03: an expense planned 150 and paid 165 (+10 %, the expense tolerance).
            previsao(1, "2027-03-10", "40", "100", "50", "0", "0"),
            baixado(100, 1, 40, "2027-03-10", "165", ", ID_CONTA", ", 51"),
            // 11/03: an expense and a receipt planned, nothing settled.
            previsao(2, "2027-03-11", "40", "200", "0", "0", "0"),
            previsao(3, "2027-03-11", "41", "0", "0", "250", "50"),
            // 12/03: one motive with an expense and a receipt forecast; 135
            // received on the floating account, not by bank collection (-10 %).
            previsao(4, "2027-03-12", "41", "50", "0", "0", "0"),
            previsao(5, "2027-03-12", "41", "0", "0", "100", "0"),
            baixado(101, 2, 41, "2027-03-12", "135", ", ID_CONTA, ID_TP_PAGTO", ", 50, 1"),
            // 16/03: a forecast receipt stored without motive.
            previsao(6, "2027-03-16", "null", "0", "0", "80", "0"),
            // Settlements without forecast.
            baixado(102, 1, 42, "2027-03-17", "40"),
            baixado(103, 2, 41, "2027-03-18", "60"),
            // Bank collection on the floating account: Thursday, Friday (a
            // boleto form the firm registers, 31), and a Friday before the
            // period, all into the Monday after.
            baixado(104, 2, 41, "2027-03-11", "70", ", ID_CONTA, ID_TP_PAGTO", ", 50, -2"),
            baixado(105, 2, 41, "2027-03-12", "30", ", ID_CONTA, ID_TP_PAGTO", ", 50, 31"),
            baixado(106, 2, 41, "2027-02-26", "25", ", ID_CONTA, ID_TP_PAGTO", ", 50, -2"),
            // Settled again in April with the cash-flow day of March left
            // behind: not March's.
            baixado(107, 1, 40, "2027-04-20", "999", ", DT_FLUXO_CAIXA", ", '2027-03-10'"),
            // The other company's: neither compared nor touched.
            baixado(108, 1, 40, "2027-03-10", "500", "", "", 4),
            previsao(7, "2027-03-10", "40", "700", "0", "0", "0", 4),
            // A forecast of zero gives no planned row.
            previsao(8, "2027-03-19", "40", "0", "0", "0", "0"),
        });
    }

    // Both tolerances are 10, which puts the +10 % expense and the -10 % receipt of the sample
    // month exactly on the edges of the band.
    static accounting::ComparativoPrevistoRealizado periodo(const char* de, const char* ate, int empresa = 3)
    {
        return {diaPr(de), diaPr(ate), empresa, {dpr("10"), dpr("10")}};
    }

    template <typename F>
    static QString recusa(F acao)
    {
        // Earlier messages are dropped first, so the text returned belongs to this call. The
        // placeholders separate an abort without a message from a call that went through; any
        // other exception passes on and fails the test.
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }

    // Each test has its own fixture object and so its own folder, which is deleted with the
    // workbook, the CSV and the spreadsheet profile in it.
    QTemporaryDir pasta_;
};

// Columns follow tabela(): day, motive, planned, realised, difference, variation, indicator. The
// 100 on 15/03 is 70 + 30 from the two bank collections, and the 25 on 01/03 was settled in
// February. The row without motive has indicator "0" despite its -100. Document 107, the zero
// forecast of 19/03 and the rows of company 4 leave no trace.
const QStringList kMarco = {
    QStringLiteral("01/03|41|0|25|25|999|3"),
    QStringLiteral("10/03|40|150|165|15|10|1"),
    QStringLiteral("11/03|40|200|0|-200|-100|3"),
    QStringLiteral("11/03|41|300|0|-300|-100|2"),
    QStringLiteral("12/03|41|150|135|-15|-10|2"),
    QStringLiteral("15/03|41|0|100|100|999|3"),
    QStringLiteral("16/03|null|80|0|-80|-100|0"),
    QStringLiteral("17/03|42|0|40|40|999|2"),
    QStringLiteral("18/03|41|0|60|60|999|3"),
};

TEST_F(ComparativoPrevistoRealizado, LinhasEDatasDeFluxoDeCaixa)
{
    marco();
    // Created after the sample data is in place and before the first run, whose access plans are
    // examined just below.
    platform::db::PlanRecorder planos;
    const auto r = accounting::GeraComparativo(banco(), periodo("2027-03-01", "2027-03-31"));
    // The period is read through the indexes, never the whole history.
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        ADD_FAILURE() << st.sql.toStdString() << "\n" << st.plan.toStdString();
    EXPECT_EQ(tabela(), kMarco);
    EXPECT_EQ(r.linhas, kMarco.size());
    // Only bank collection on the floating account moves the day: 104 and 105 go to 15/03 and 106
    // to 01/03, while 101, on the same account with another payment type, stays on 12/03. Document
    // 107 keeps its old day because its settlement lies outside the period, and 108 stays null
    // because it belongs to company 4.
    EXPECT_EQ(linhas(QStringLiteral("select id_financeiro, dt_fluxo_caixa from mov_financeiro order by id_financeiro")),
              (QStringList{QStringLiteral("100|10/03"), QStringLiteral("101|12/03"), QStringLiteral("102|17/03"),
                           QStringLiteral("103|18/03"), QStringLiteral("104|15/03"), QStringLiteral("105|15/03"),
                           QStringLiteral("106|01/03"), QStringLiteral("107|10/03"), QStringLiteral("108|null")}));
    // Keys from the generator, one per row.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(distinct id_previsto_realizado) from mov_previsto_realizado")),
              QString::number(kMarco.size()));

    // Again: the same table, and no cash-flow day written twice.
    const auto r2 = accounting::GeraComparativo(banco(), periodo("2027-03-01", "2027-03-31"));
    EXPECT_EQ(tabela(), kMarco);
    // The counter covers the documents whose day was written. After the first run they already
    // hold the right day, so a repeat has nothing to write.
    EXPECT_EQ(r2.datasFluxoCaixa, 0);

    // An empty period leaves the others alone and writes nothing.
    const auto vazio = accounting::GeraComparativo(banco(), periodo("2027-06-01", "2027-06-30"));
    EXPECT_EQ(vazio.linhas, 0);
    EXPECT_EQ(tabela(), kMarco);

    // Tolerances of 0 turn the +10 % expense and the -10 % receipt out of the band.
    auto semTolerancia = periodo("2027-03-01", "2027-03-31");
    semTolerancia.tolerancias = {dpr("0"), dpr("0")};
    accounting::GeraComparativo(banco(), semTolerancia);
    // The expense goes from "1" to "2", as +10 is above 0. The receipt reads "2" in both runs,
    // because exactly -10 already counts as outside a tolerance of 10.
    EXPECT_EQ(linhas(QStringLiteral("select cd_indicador from mov_previsto_realizado where dt_movimento in ('2027-03-10', '2027-03-12') "
                                    "order by dt_movimento")),
              (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
}

TEST_F(ComparativoPrevistoRealizado, RecusasEFalhaDeixamTudoComoEstava)
{
    // The first run fills the table, so the checks below show that a refused or failed run leaves
    // existing rows in place, not merely that it writes none.
    marco();
    accounting::GeraComparativo(banco(), periodo("2027-03-01", "2027-03-31"));
    EXPECT_EQ(recusa([&] { accounting::GeraComparativo(banco(), periodo("2027-03-31", "2027-03-01")); }),
              QStringLiteral("A data inicial não pode ser maior que a data final."));
    EXPECT_EQ(recusa([&] { accounting::GeraComparativo(banco(), periodo("2027-03-01", "2027-03-31", 0)); }),
              QStringLiteral("Informe a Nossa Zodurad na aba de Outras Opções."));
    EXPECT_EQ(tabela(), kMarco);

    // A failure after the delete and the cash-flow days undoes both.
    grava({QStringLiteral("update mov_financeiro set dt_fluxo_caixa = null where id_financeiro = 104"),
           previsao(9, "2027-03-22", "40", "10", "0", "0", "0")});
    // The two changes made just before give the failing run something to undo: document 104 needs
    // its day written again, and the forecast of 22/03 would add a tenth row. If the run kept any
    // of its work, one of the two checks below would differ.
    EXPECT_THROW(accounting::GeraComparativo(banco(), periodo("2027-03-01", "2027-03-31"),
                                             [](int feitos, int) {
                                                 // Throws once the progress count reaches 4, in the
                                                 // middle of the run. Were that count never reported,
                                                 // nothing would be thrown and EXPECT_THROW would
                                                 // fail.
                                                 if (feitos == 4)
                                                     throw std::runtime_error("falha injetada");
                                             }),
                 std::runtime_error);
    EXPECT_EQ(tabela(), kMarco);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select dt_fluxo_caixa from mov_financeiro where id_financeiro = 104")),
              QStringLiteral("null"));
}

TEST_F(ComparativoPrevistoRealizado, DuasEstacoesAoMesmoTempoDaoATabelaDeUmaSo)
{
    // The data is committed before the threads start, because each one opens its own connection
    // and could not see pending rows of the main one.
    marco();
    const QString caminho = databasePath();
    const auto roda = [caminho](bool* ok) {
        platform::db::Database db;
        db.setDatabaseName(caminho);
        db.setOptions({});
        // An exception leaving a thread function would end the whole program, so it is caught here
        // and turned into a flag. This also lets the disconnect below run after a failure.
        try {
            // Three runs per thread give the two more chance to overlap. Each run replaces the
            // rows of the same period, so the final table must still be that of a single run, with
            // no duplicates.
            for (int i = 0; i < 3; ++i)
                accounting::GeraComparativo(db, periodo("2027-03-01", "2027-03-31"));
            *ok = true;
        } catch (...) {
            *ok = false;
        }
        db.disconnect();
    };
    bool ok1 = false, ok2 = false;
    std::thread a(roda, &ok1), b(roda, &ok2);
    // The flags are read only after both joins; until then each belongs to its own thread.
    a.join();
    b.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
    EXPECT_EQ(tabela(), kMarco);
}

TEST_F(ComparativoPrevistoRealizado, ToleranciasGuardadasNosParametros)
{
    // The two values differ and one has a fraction, so swapped fields or a loss of decimals would
    // be noticed.
    accounting::GravaParametrosVariacao(banco(), {dpr("12.5"), dpr("7")});
    auto& tr = shared::mainConnection().IBTransaction;
    const auto t = accounting::LeParametrosVariacao(tr);
    tr.commit();
    EXPECT_EQ(t.despesas, dpr("12.5"));
    EXPECT_EQ(t.receitas, dpr("7"));
}

// The sheet read back by the spreadsheet: 1000 opening, a receipt planned
// 200 and realised 150 on 10/03, two expenses on 11/03; a row of another
// company and one without motive are not listed.
TEST_F(ComparativoPrevistoRealizado, PlanilhaLidaPelaPlanilhaEletronica)
{
    // The rows are inserted directly instead of through a run, which fixes the amounts and
    // indicators independently of the comparison rules.
    grava({
        QStringLiteral("insert into MOV_PREVISTO_REALIZADO (ID_EMPRESA, DT_MOVIMENTO, ID_MOTIVO_FINANC, VL_PREVISTO, VL_REALIZADO, "
                       "VL_DIFERENCA, PO_VARIACAO, CD_INDICADOR) values (3, '2027-03-10', 41, 200, 150, -50, -25, '2')"),
        QStringLiteral("insert into MOV_PREVISTO_REALIZADO (ID_EMPRESA, DT_MOVIMENTO, ID_MOTIVO_FINANC, VL_PREVISTO, VL_REALIZADO, "
                       "VL_DIFERENCA, PO_VARIACAO, CD_INDICADOR) values (3, '2027-03-11', 40, 100, 80, -20, -20, '3')"),
        QStringLiteral("insert into MOV_PREVISTO_REALIZADO (ID_EMPRESA, DT_MOVIMENTO, ID_MOTIVO_FINANC, VL_PREVISTO, VL_REALIZADO, "
                       "VL_DIFERENCA, PO_VARIACAO, CD_INDICADOR) values (3, '2027-03-11', 42, 50, 50, 0, 0, '1')"),
        QStringLiteral("insert into MOV_PREVISTO_REALIZADO (ID_EMPRESA, DT_MOVIMENTO, ID_MOTIVO_FINANC, VL_PREVISTO, VL_REALIZADO, "
                       "VL_DIFERENCA, PO_VARIACAO, CD_INDICADOR) values (3, '2027-03-11', null, 80, 0, -80, -100, '0')"),
        QStringLiteral("insert into MOV_PREVISTO_REALIZADO (ID_EMPRESA, DT_MOVIMENTO, ID_MOTIVO_FINANC, VL_PREVISTO, VL_REALIZADO, "
                       "VL_DIFERENCA, PO_VARIACAO, CD_INDICADOR) values (4, '2027-03-11', 40, 1, 1, 0, 0, '1')"),
    });
    // The name carries a parent-folder prefix, a colon and spaces at both ends. Slash and colon
    // become underscores, the leading dots and the outer spaces go, and the space before "março"
    // stays.
    accounting::PlanilhaComparativo p{diaPr("2027-03-01"), diaPr("2027-03-31"), 3, dpr("1000"), QStringLiteral(" ../Comparativo: março ")};
    auto& tr = shared::mainConnection().IBTransaction;
    const QString arquivo = accounting::GeraPlanilhaComparativo(tr, p);
    tr.commit();
    // The name cleaned: inside "Excel", no separator.
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(pasta_.filePath(QStringLiteral("Excel"))).absolutePath());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("_Comparativo_ março.xlsx"));

    // The marks and the balance rows' fill.
    QProcess unzip;
    // With -p, unzip writes the named part to standard output. A missing program or a timeout
    // makes the wait return false.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("xl/styles.xml")});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString estilos = QString::fromUtf8(unzip.readAllStandardOutput());
    // The style sheet stores colours with an alpha byte in front, so the mark 0x00B050 appears as
    // FF00B050.
    for (const char* esperado : {"Marlett", "FF00B050", "FFFF0000", "FF1F497D", "FF92CDDC"})
        EXPECT_TRUE(estilos.contains(QLatin1String(esperado))) << esperado;

    const QString csvDir = pasta_.filePath(QStringLiteral("csv"));
    QDir().mkpath(csvDir);
    QProcess soffice;
    // A profile inside the temporary folder keeps the conversion apart from the user's settings
    // and from an instance already running. In the filter options 59 and 34 are the character
    // codes of the semicolon and the double quote, and 76 selects UTF-8.
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                   QStringLiteral("-env:UserInstallation=file://") + pasta_.filePath(QStringLiteral("perfil")),
                   QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false,false"),
                   QStringLiteral("--outdir"), csvDir, arquivo});
    ASSERT_TRUE(soffice.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    ASSERT_TRUE(soffice.waitForFinished(180000));
    QFile csv(QDir(csvDir).filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".csv")));
    // The converter can finish without having written a file, so opening the CSV is the real test
    // of success, and its error output is shown if that fails.
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << soffice.readAllStandardError().toStdString();
    QStringList lidas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& l : lidas)
        l = l.remove(QLatin1Char('"')).trimmed();
    // Balances carry on from the opening 1000: planned 1200, then 1200 - 100 - 50 = 1050; realised
    // 1150, then 1150 - 80 - 50 = 1020. The last variation is -30 / 1050 * 100 = -2.857.... The
    // unlisted row without motive, planned at 80, does not enter the balance either. Indicators 2,
    // 3 and 1 appear as 103, 110 and 116.
    const QStringList esperado{
        QStringLiteral("Dia;Mês;Ano;Tipo;Grupo Motivo;Motivo;Grupo Contábil;Valor Previsto;Valor Realizado;Diferença;Variação;Indicador"),
        QStringLiteral("28;2;2027;Saldo;;;;1000;1000;0;0;"),
        QStringLiteral("10;3;2027;RECEBIMENTO;Geral;Vendas;Receita Operacional;200;150;-50;-25;103"),
        QStringLiteral("10;3;2027;Saldo;;;;1200;1150;-50;-4.1666666666666"),
        QStringLiteral("11;3;2027;PAGAMENTO;Geral;Aluguel;;100;80;-20;-20;110"),
        QStringLiteral("11;3;2027;PAGAMENTO;Geral;Energia;;50;50;0;0;116"),
        QStringLiteral("11;3;2027;Saldo;;;;1050;1020;-30;-2.857142857142"),
    };
    // Stops the test on a different line count, because the loop below indexes both lists by the
    // same position.
    ASSERT_EQ(lidas.size(), esperado.size()) << lidas.join(QLatin1Char('\n')).toStdString();
    // Only the beginning is compared, since the last digits of an unrounded variation depend on
    // how the spreadsheet prints a double.
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_TRUE(lidas[i].startsWith(esperado[i])) << lidas[i].toStdString() << " / " << esperado[i].toStdString();

    // A period without rows: a workbook without cells.
    p.inicial = diaPr("2027-06-01");
    p.final = diaPr("2027-06-30");
    p.nome = QStringLiteral("Vazia");
    const QString vazia = accounting::GeraPlanilhaComparativo(tr, p);
    tr.commit();
    // Not even the heading row is written, although the opening balance of 1000 is still set in p.
    EXPECT_EQ(platform::workbook::Reader(vazia).sheet(0).rowCount(), 0);

    // Company 0 is refused with the same message as in the run itself, before any file name
    // matters to the caller.
    p.idEmpresa = 0;
    EXPECT_EQ(recusa([&] { accounting::GeraPlanilhaComparativo(tr, p); }), QStringLiteral("Informe a Nossa Zodurad na aba de Outras Opções."));
}

}  // namespace
