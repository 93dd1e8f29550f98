/*
 * Splitting a financial document into a part and a balance, and renegotiating its due date, are
 * checked here first as plain calculations and then against a test database. The plain tests call
 * the finance functions with literals and touch no tables. The database tests insert documents
 * with fixed ids through the fixture's helpers, commit them, run the operation and read the result
 * back over a second attachment, so a result that was not committed makes them fail. Refusals
 * surface as SilentAbort, with the scripted message handling installed around them. The fixture's
 * master rows are shared by the whole suite, while documents, tasks and the log table are emptied
 * before each test.
 */
#include "finance/UnParcelamentoFinanceiro.h"
#include "finance/UnRenegociacaoFinanceiro.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace {

// Ends the transaction on the main connection, because the second attachment used for checking
// sees committed rows only.
void commitParcelamento() { shared::mainConnection().IBTransaction.commit(); }

// Gives true for SilentAbort alone. Another exception, such as a database error, is not caught and
// fails the test, so it cannot pass for a refusal.
bool recusaParcelamento(const std::function<void()>& f)
{
    try {
        f();
        return false;
    } catch (const platform::SilentAbort&) {
        return true;
    }
}

TEST(NumerosParcelamento, StepTheSuffixOrStartOne)
{
    // A number without a suffix gives -1 to the part and -2 to the origin. With a suffix, the part
    // takes over the number the origin had and the origin steps on, so 4711-2 becomes part 4711-2
    // and origin 4711-3. A ten-character number loses its last two characters to make room for the
    // suffix. Blanks around the number are trimmed, and the suffix counts as a number: 9 is
    // followed by 10.
    struct Caso {
        const char* numero;
        const char* parcela;
        const char* origem;
    } casos[] = {
        {"4711", "4711-1", "4711-2"},
        {"4711-2", "4711-2", "4711-3"},
        {"ABCDEFGHIJ", "ABCDEFGH-1", "ABCDEFGH-2"},
        {" 12-9 ", "12-9", "12-10"},
    };
    for (const Caso& c : casos) {
        const finance::NumerosParcelamento n = finance::numerosParcelamento(QLatin1String(c.numero));
        EXPECT_EQ(n.parcela, QLatin1String(c.parcela)) << c.numero;
        EXPECT_EQ(n.origem, QLatin1String(c.origem)) << c.numero;
    }
    // This plain test has no fixture to install the script, so it does so itself just around the
    // refusal. A suffix that is not a number, as in 12-A, is refused and not treated as part of
    // the name.
    Script::install();
    EXPECT_TRUE(recusaParcelamento([] { finance::numerosParcelamento(QStringLiteral("12-A")); }));
    Script::uninstall();
}

TEST(NumerosParcelamento, SharesRoundToCentsWithTheRemainderOnTheLast)
{
    // The percentages add up to 99.99 only. The first two shares are 33.33 each, and the last is
    // what is left of the amount, 100 - 66.66 = 33.34, so the shares always sum to the total.
    const auto v = finance::valoresRateio({dec("33.33"), dec("33.33"), dec("33.33")}, dec("100"));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], dec("33.33"));
    EXPECT_EQ(v[1], dec("33.33"));
    EXPECT_EQ(v[2], dec("33.34"));
    // Without percentages there is no last share to take the remainder, and the result is empty
    // instead of an error.
    EXPECT_TRUE(finance::valoresRateio({}, dec("10")).empty());
}

TEST(NumerosParcelamento, NotesCutTheOldBlockForThePartAndKeepItForTheOrigin)
{
    // Cutting the block between the markers leaves the blanks on both sides of it, hence the two
    // spaces after ANTES. The new text names the document as 4711, without the -1 of the part's
    // own number.
    const QString notas = QStringLiteral("ANTES <| REF. velho |> DEPOIS");
    EXPECT_EQ(finance::observacaoParcela(notas, QStringLiteral("4711-1"), dec("300"), QDate(2026, 3, 1)),
              QStringLiteral("ANTES  DEPOIS<| REF. Parcelamento do documento Nº 4711 no valor original de R$ 300,00 em 01/03/2026 |>"));
    // With no old block to cut, a carriage return separates the note from the new block. A number
    // without a suffix is quoted whole, and 1234.5 is written the Brazilian way as 1.234,50.
    EXPECT_EQ(finance::observacaoParcela(QStringLiteral("X"), QStringLiteral("9"), dec("1234.5"), QDate(2026, 3, 1)),
              QStringLiteral("X\r<| REF. Parcelamento do documento Nº 9 no valor original de R$ 1.234,50 em 01/03/2026 |>"));
    // The balance keeps its notes unchanged, older block included, and appends its own block. Here
    // the part is quoted with its suffix, so the reader can find the document that was split off.
    EXPECT_EQ(finance::observacaoSaldo(notas, QStringLiteral("4711-1"), dec("100"), QDate(2026, 4, 2)),
              notas + QStringLiteral("\r<| REF. Saldo do parcelamento do documento Nº 4711-1 com valor parcial de R$ 100,00 em 02/04/2026 |>"));
}

// Person 1 the company, 2 a client; motive 10 a receivable, 12 a transfer;
// account 20 with 2 % fine and 3 % a month, 21 with neither; cost centres
// 1 to 3.
class FinanceiroDocumentos : public testsupport::DatabaseSuite {
protected:
    // Runs once for the suite. The fine, interest and reissue fee in TAB_PARAMETRO start as null,
    // so a percentage can come only from the account until a test sets them. The trigger raises an
    // exception when an update renumbers a document to FALHA-2, which is how the failure test
    // stops a split halfway. Since it fires on updates and not on inserts, the new part FALHA-1
    // goes in first.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', "
                           "'NOSSA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Cliente', 'CLIENTE')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC) "
                           "values (10, 'RECEBER', 1, 2)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (12, 'TRANSF', 1, 1, 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, PO_MULTA, PO_JUROS) values (20, 'BANCO', 1, 2, 3)"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (21, 'CAIXA', 1)"),
            QStringLiteral("insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'VENDAS', 1)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'FABRICA', 1)"),
            QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (3, 'ADM', 1)"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', PO_MULTA = null, PO_JUROS = null, "
                           "VL_REEMISSAO_BOLETO = null"),
        });
        commitParcelamento();
        // A save that fails half-way: the origin renumbered to FALHA-2.
        testsupport::execute({QStringLiteral("create exception E_TESTE_PARCELAMENTO 'falha de teste'")});
        commitParcelamento();
        testsupport::execute({QStringLiteral(
            "create trigger T_TESTE_PARCELAMENTO for MOV_FINANCEIRO before update as begin"
            " if (new.NO_DOCUMENTO = 'FALHA-2') then exception E_TESTE_PARCELAMENTO; end")});
        commitParcelamento();
    }

    // Emptying the tables lets every test reuse ids such as 1 and 2 and compare exact row counts.
    // User 7 is the value the tests later expect in ID_LOG_INC and as the creator of a task.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO"), QStringLiteral("delete from TAB_TAREFA"),
                              QStringLiteral("delete from MOV_LOG_CONTROLE")});
        commitParcelamento();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        Script::clearShown();
    }

    // The script and the user source are global, so they are taken back here. The rollback ends
    // any transaction a test left open by reading through the main connection, before the base
    // class tears down.
    void TearDown() override
    {
        Script::uninstall();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // An open receivable of person 2 on account 20, issued 01/03/2026, due 31/03/2026.
    // `ajuste` sets further columns ("ID_CONTA = 21, ...").
    static void documento(int id, const char* numero, const char* valor, const QString& ajuste = {})
    {
        // The amount goes into both VL_DOCUMENTO and VL_BAIXA, so a new document starts with the
        // two equal. The value is placed in the SQL without quotes and has to be a numeric literal
        // with a decimal point.
        QStringList sql = {QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA,"
                                          " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                                          " ID_SITUACAO_COBRANCA, ID_CONTA) values (%1, '%2', 2, 1, 10, 2, '2026-03-01',"
                                          " '2026-03-31', %3, %3, 0, 20)")
                               .arg(id)
                               .arg(QLatin1String(numero), QLatin1String(valor))};
        // The extra columns come as an update after the insert, so they can replace a default set
        // above, for example ID_CONTA = null in place of 20.
        if (!ajuste.isEmpty())
            sql << QStringLiteral("update MOV_FINANCEIRO set %1 where ID_FINANCEIRO = %2").arg(ajuste).arg(id);
        testsupport::execute(sql);
        commitParcelamento();
    }
    // The caller picks the row id, and that id decides the order in which rateios() lists the
    // shares. The amounts are stored as given; nothing here checks that they add up to the
    // document.
    static void rateio(int id, int doc, int centro, const char* vl, const char* po)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO,"
                                             " ID_CENTRO_CUSTO, VL_RATEIO, PO_RATEIO) values (%1, %2, %3, %4, %5)")
                                  .arg(id)
                                  .arg(doc)
                                  .arg(centro)
                                  .arg(QLatin1String(vl), QLatin1String(po))});
        commitParcelamento();
    }
    // Committed state only.
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // Reads one column as text. A null comes back as the word nulo, which keeps it apart from an
    // empty string; amounts show the two decimals of the column and dates come as year-month-day.
    static QString coluna(int id, const char* c)
    {
        return le(QStringLiteral("select coalesce(cast(%1 as varchar(2000)), 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = %2")
                      .arg(QLatin1String(c))
                      .arg(id));
    }
    // Joins the shares as centre:amount:percentage with blanks between them, for example
    // 1:33.33:33.33 2:33.33:33.33. The inner select sorts by row id before list() joins the rows,
    // so the text can be compared literally.
    static QString rateios(int id)
    {
        return le(QStringLiteral("select list(ID_CENTRO_CUSTO || ':' || VL_RATEIO || ':' || PO_RATEIO, ' ') from (select * from"
                                 " MOV_FINANCEIRO_CENTRO_CUSTO where ID_FINANCEIRO = %1 order by ID_FINANCEIRO_CENTRO_CUSTO)")
                      .arg(id));
    }
};

using Parcelamento = FinanceiroDocumentos;

TEST_F(Parcelamento, PartAndBalanceNumberedValuedAndLinked)
{
    documento(1, "4711", "300", QStringLiteral("DS_OBSERVACAO = 'NOTA', NO_CHEQUE = '555', CD_EDI_BANCO = '001'"));
    // The account and the bank differ from those of the origin (20 and 001) to show that the given
    // values win. The cheque number and the due date are not set here.
    finance::DadosParcela d;
    d.valor = dec("100");
    d.conta = 21;
    d.formaPagto = -5;
    d.banco = QStringLiteral("237");
    d.baixa = QDate(2026, 3, 10);
    const int parte = finance::GeraParcelaParcial(1, d);

    EXPECT_EQ(coluna(parte, "NO_DOCUMENTO"), QStringLiteral("4711-1"));
    EXPECT_EQ(coluna(parte, "VL_DOCUMENTO"), QStringLiteral("100.00"));
    EXPECT_EQ(coluna(parte, "VL_BAIXA"), QStringLiteral("100.00"));
    EXPECT_EQ(coluna(parte, "DT_BAIXA"), QStringLiteral("2026-03-10"));
    // Due date, cheque number and person were not given, so the part takes them from the origin.
    EXPECT_EQ(coluna(parte, "DT_VENCTO"), QStringLiteral("2026-03-31"));
    EXPECT_EQ(coluna(parte, "ID_DOC_ORIGEM"), QStringLiteral("1"));
    EXPECT_EQ(coluna(parte, "ID_CONTA"), QStringLiteral("21"));
    EXPECT_EQ(coluna(parte, "ID_TP_PAGTO"), QStringLiteral("-5"));
    EXPECT_EQ(coluna(parte, "CD_EDI_BANCO"), QStringLiteral("237"));
    EXPECT_EQ(coluna(parte, "NO_CHEQUE"), QStringLiteral("555"));
    EXPECT_EQ(coluna(parte, "ID_PESSOA"), QStringLiteral("2"));
    EXPECT_EQ(coluna(parte, "ID_LOG_INC"), QStringLiteral("7"));
    EXPECT_TRUE(coluna(parte, "DS_OBSERVACAO").startsWith(QStringLiteral("NOTA\r<| REF. Parcelamento do documento Nº 4711 ")));
    // The origin keeps its id and turns into the balance: next number, 300 - 100 = 200 in both
    // amounts, and still open although the part was settled.
    EXPECT_EQ(coluna(1, "NO_DOCUMENTO"), QStringLiteral("4711-2"));
    EXPECT_EQ(coluna(1, "VL_DOCUMENTO"), QStringLiteral("200.00"));
    EXPECT_EQ(coluna(1, "VL_BAIXA"), QStringLiteral("200.00"));
    EXPECT_EQ(coluna(1, "DT_BAIXA"), QStringLiteral("nulo"));

    // Splitting the balance again: part 4711-2, origin 4711-3; the part stays open.
    const int segunda = finance::GeraParcelaParcial(1, finance::DadosParcela{dec("50"), {}, {}, {}, {}, {}, {}});
    // The part gets the number the origin carried until now, and the origin moves on to 4711-3
    // with 200 - 50 = 150.
    EXPECT_EQ(coluna(segunda, "NO_DOCUMENTO"), QStringLiteral("4711-2"));
    EXPECT_EQ(coluna(segunda, "DT_BAIXA"), QStringLiteral("nulo"));
    // An account left out is stored as null and is not copied from the origin, which has account
    // 20.
    EXPECT_EQ(coluna(segunda, "ID_CONTA"), QStringLiteral("nulo"));
    EXPECT_EQ(coluna(1, "NO_DOCUMENTO"), QStringLiteral("4711-3"));
    EXPECT_EQ(coluna(1, "VL_BAIXA"), QStringLiteral("150.00"));
}

TEST_F(Parcelamento, RefusesPartsOutsideTheTotalAndClosedDocuments)
{
    documento(1, "9", "300");
    documento(2, "8", "300", QStringLiteral("DT_BAIXA = '2026-03-05'"));
    documento(3, "7", "300", QStringLiteral("NO_DOC_COBRANCA = '00012345'"));
    documento(4, "6", "300", QStringLiteral("ID_MOTIVO_FINANC = 12"));
    // For document 1, the full 300 would leave no balance, 300.01 exceeds the total, and zero or a
    // negative amount makes no part. The other three are refused whatever the amount: 2 is
    // settled, 3 has a NO_DOC_COBRANCA and 4 has the transfer motive.
    struct Caso {
        int id;
        const char* parte;
    } casos[] = {{1, "300"}, {1, "300.01"}, {1, "0"}, {1, "-10"}, {2, "10"}, {3, "10"}, {4, "10"}};
    for (const Caso& c : casos) {
        finance::DadosParcela d;
        d.valor = dec(c.parte);
        EXPECT_TRUE(recusaParcelamento([&] { finance::GeraParcelaParcial(c.id, d); })) << c.id << " " << c.parte;
    }
    // A refusal must come before anything is written: still the four documents inserted above, and
    // the first one with its full value.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("4"));
    EXPECT_EQ(coluna(1, "VL_BAIXA"), QStringLiteral("300.00"));
}

TEST_F(Parcelamento, SharesOfBothOnTheirNewAmounts)
{
    documento(1, "X", "300", QStringLiteral("ID_TP_RATEIO = -2"));
    // The last centre already holds the rounding remainder of the 300: 99.99 + 99.99 + 100.02.
    rateio(11, 1, 1, "99.99", "33.33");
    rateio(12, 1, 2, "99.99", "33.33");
    rateio(13, 1, 3, "100.02", "33.34");
    const int parte = finance::GeraParcelaParcial(1, finance::DadosParcela{dec("100"), {}, {}, {}, {}, {}, {}});
    // The percentages stay as they were and the amounts follow the new totals. Of 100 the part
    // gets 33.33 twice and 33.34; of 200 the origin gets 66.66 twice and 200 - 133.32 = 66.68.
    EXPECT_EQ(rateios(parte), QStringLiteral("1:33.33:33.33 2:33.33:33.33 3:33.34:33.34"));
    EXPECT_EQ(rateios(1), QStringLiteral("1:66.66:33.33 2:66.66:33.33 3:66.68:33.34"));
}

TEST_F(Parcelamento, AFailureAfterThePartLeavesNothing)
{
    // Splitting FALHA renumbers the origin to FALHA-2, the number the suite's trigger rejects.
    documento(1, "FALHA", "300");
    rateio(11, 1, 1, "300", "100");
    EXPECT_THROW(finance::GeraParcelaParcial(1, finance::DadosParcela{dec("100"), {}, {}, {}, {}, {}, {}}), std::exception);
    // The part and its shares belong to the same transaction as the update of the origin, so the
    // failure takes them back too: one document and one share remain, with the old value.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO_CENTRO_CUSTO")), QStringLiteral("1"));
    EXPECT_EQ(coluna(1, "VL_BAIXA"), QStringLiteral("300.00"));
}

// --- renegotiation ---------------------------------------------------------

TEST(RenegociacaoCalculo, FineInterestUpdatedValueAndLabels)
{
    // The fine is a flat 2 % of 1000 from the first day late, while interest runs by the day over
    // a month of 30: 1000 x 3 % / 30 x 10 = 10. With the 5 of other charges, ten days give 1035
    // and one day 1026. No delay, or a date earlier than the old one, charges nothing and gives no
    // discount.
    finance::DocumentoRenegociacao doc;
    doc.principal = dec("1000");
    doc.valores.outrosAcrescimos = dec("5");
    struct Caso {
        int atraso;
        const char* multa;
        const char* juros;
        const char* atualizado;
        const char* rotuloMulta;
        const char* rotuloJuros;
    } casos[] = {
        {10, "20", "10", "1035", "( 2,00 % )", "( 3,00 % a.m.)"},
        {0, "0", "0", "1005", "( 0,00 % )", "( 0,00 % a.m.)"},
        {-5, "0", "0", "1005", "( 0,00 % )", "( 0,00 % a.m.)"},
        {1, "20", "1", "1026", "( 2,00 % )", "( 3,00 % a.m.)"},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case, so the other charges of 5 stay and no fine or interest
        // carries over from the case before.
        finance::ValoresRenegociacao v = doc.valores;
        v.multa = finance::multaRenegociacao(doc.principal, dec("2"), c.atraso);
        v.juros = finance::jurosRenegociacao(doc.principal, dec("3"), c.atraso);
        EXPECT_EQ(v.multa, dec(c.multa)) << c.atraso;
        EXPECT_EQ(v.juros, dec(c.juros)) << c.atraso;
        EXPECT_EQ(finance::valorAtualizado(doc, v), dec(c.atualizado)) << c.atraso;
        // The labels are worked back from the amounts, not from the rates: 20 of 1000 is 2,00 %,
        // and 10 over ten days is 3,00 % a month. With a delay of zero the interest label has to
        // give 0,00 without dividing by the days.
        EXPECT_EQ(finance::rotuloMulta(v.multa, doc.principal), QLatin1String(c.rotuloMulta));
        EXPECT_EQ(finance::rotuloJuros(v.juros, doc.principal, c.atraso), QLatin1String(c.rotuloJuros));
    }
    EXPECT_EQ(finance::atrasoRenegociacao(QDate(2026, 3, 31), QDate(2026, 4, 10)), 10);
}

using Renegociacao = FinanceiroDocumentos;

TEST_F(Renegociacao, PercentagesFromTheAccountElseTheSystemAndTheReissueFee)
{
    documento(1, "A", "1000", QStringLiteral("VL_OUTROS_ACRESCIMOS = 3"));
    documento(2, "B", "1000", QStringLiteral("ID_CONTA = 21"));
    documento(3, "C", "1000", QStringLiteral("ID_CONTA = null"));
    auto& tr = shared::mainConnection().IBTransaction;
    finance::DocumentoRenegociacao a = finance::CarregaRenegociacao(tr, 1);
    EXPECT_EQ(a.poMulta, dec("2"));
    EXPECT_EQ(a.poJuros, dec("3"));
    EXPECT_EQ(a.valores.outrosAcrescimos, dec("3"));
    // Account 21 has no fine and the system parameter is null as well, so the result is zero.
    EXPECT_EQ(finance::CarregaRenegociacao(tr, 2).poMulta, Decimal());

    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set PO_MULTA = 1.5, PO_JUROS = 6, VL_REEMISSAO_BOLETO = 5")});
    commitParcelamento();
    // Both ways of lacking a percentage fall back to the system's: document 2 has an account
    // without one, document 3 has no account at all.
    for (int id : {2, 3}) {
        const finance::DocumentoRenegociacao b = finance::CarregaRenegociacao(tr, id);
        EXPECT_EQ(b.poMulta, dec("1.5")) << id;
        EXPECT_EQ(b.poJuros, dec("6")) << id;
    }
    // The reissue fee of 5 is added to the charges already on the document: 3 + 5 = 8.
    EXPECT_EQ(finance::CarregaRenegociacao(tr, 1).valores.outrosAcrescimos, dec("8"));
    // SetUp does not restore TAB_PARAMETRO. A fee left at 5 would enter the charges of later tests
    // and spoil totals such as the 1030 expected after saving.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set PO_MULTA = null, PO_JUROS = null, VL_REEMISSAO_BOLETO = null")});
    commitParcelamento();
}

TEST_F(Renegociacao, SavedWithRemarkResetCollectionAndTaskForABankTitle)
{
    documento(1, "A", "1000",
              QStringLiteral("DS_OBSERVACAO = 'ANTIGA', NO_EDI_ARQUIVO_COB = 12, DS_LINHA_DIGITAVEL = '123', ST_EDI_GERAR_ARQUIVO = 'N', ID_NF_COMERCIO = null"));
    documento(2, "B", "1000");
    auto& tr = shared::mainConnection().IBTransaction;
    const finance::DocumentoRenegociacao doc = finance::CarregaRenegociacao(tr, 1);
    finance::Renegociacao r;
    // The renegotiation starts from the loaded values, and just the date, the fine and the
    // interest change. From 31/03 to 10/04 is ten days, so the fine is 20 and the interest 10.
    r.vencimentoAnterior = doc.vencimentoAnterior;
    r.novoVencimento = QDate(2026, 4, 10);
    r.valores = doc.valores;
    const int atraso = finance::atrasoRenegociacao(r.vencimentoAnterior, r.novoVencimento);
    r.valores.multa = finance::multaRenegociacao(doc.principal, doc.poMulta, atraso);
    r.valores.juros = finance::jurosRenegociacao(doc.principal, doc.poJuros, atraso);
    r.notas = QStringLiteral("acordo");
    finance::GravaRenegociacao(doc, r);

    EXPECT_EQ(coluna(1, "DT_VENCTO"), QStringLiteral("2026-04-10"));
    // The due date before the change is kept in DT_VENCTO_ORIG, while VL_BAIXA becomes 1000 + 20 +
    // 10.
    EXPECT_EQ(coluna(1, "DT_VENCTO_ORIG"), QStringLiteral("2026-03-31"));
    EXPECT_EQ(coluna(1, "VL_MULTA"), QStringLiteral("20.00"));
    EXPECT_EQ(coluna(1, "VL_JUROS"), QStringLiteral("10.00"));
    EXPECT_EQ(coluna(1, "VL_BAIXA"), QStringLiteral("1030.00"));
    // The data of the earlier collection no longer fits the new date and value, so it is cleared
    // and the document is marked for the file again.
    EXPECT_EQ(coluna(1, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("S"));
    EXPECT_EQ(coluna(1, "NO_EDI_ARQUIVO_COB"), QStringLiteral("nulo"));
    EXPECT_EQ(coluna(1, "DS_LINHA_DIGITAVEL"), QStringLiteral("nulo"));
    const QString obs = coluna(1, "DS_OBSERVACAO");
    EXPECT_TRUE(obs.startsWith(QStringLiteral("Este documento foi renegociado em "))) << obs.toStdString();
    // Only values that changed are listed; the other charges stayed the same and are not
    // mentioned. The new remark goes in front of the old note, with two carriage returns between
    // them.
    EXPECT_TRUE(obs.contains(QStringLiteral(", sendo alterado, o vencto de 31/03/2026 para 10/04/2026, a Multa de 0,00 para 20,00,"
                                            " os Juros de Mora de 0,00 para 10,00. Observações: acordo\r\rANTIGA")))
        << obs.toStdString();
    // The task names the client, person 2, and the user 7 supplied by the log source.
    EXPECT_EQ(le(QStringLiteral("select DS_TAREFA || '|' || ST_FINANCEIRO || '|' || ID_PESSOA || '|' || ID_USUARIO_CRIACAO"
                                " from TAB_TAREFA")),
              QStringLiteral("Baixar Título no Banco|S|2|7"));

    // Without a change: the remark alone, no task for a title that never went out.
    const finance::DocumentoRenegociacao b = finance::CarregaRenegociacao(tr, 2);
    finance::Renegociacao s;
    s.vencimentoAnterior = b.vencimentoAnterior;
    // The date has to be filled in even when it stays the same, since saving refuses an empty one.
    s.novoVencimento = b.vencimentoAnterior;
    s.valores = b.valores;
    finance::GravaRenegociacao(b, s);
    const QString semMudanca = coluna(2, "DS_OBSERVACAO");
    EXPECT_TRUE(semMudanca.startsWith(QStringLiteral("Este documento foi renegociado em "))) << semMudanca.toStdString();
    EXPECT_TRUE(semMudanca.endsWith(QStringLiteral(", sendo alterado. \r\r"))) << semMudanca.toStdString();
    EXPECT_EQ(coluna(2, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("S"));
    // The one task is still that of document 1.
    EXPECT_EQ(le(QStringLiteral("select count(*) from TAB_TAREFA")), QStringLiteral("1"));
}

TEST_F(Renegociacao, RefusesClosedDocumentsAndAnEmptyDate)
{
    // Documents 1 to 4 are refused on loading, each for one reason: settled, a value of zero,
    // movement type 4, and a NO_DOC_COBRANCA.
    documento(1, "A", "1000", QStringLiteral("DT_BAIXA = '2026-03-05'"));
    documento(2, "B", "0");
    documento(3, "C", "10", QStringLiteral("ID_TP_MOV_FINANC = 4"));
    documento(4, "D", "10", QStringLiteral("NO_DOC_COBRANCA = '1'"));
    documento(5, "E", "10");
    auto& tr = shared::mainConnection().IBTransaction;
    for (int id : {1, 2, 3, 4})
        EXPECT_TRUE(recusaParcelamento([&] { finance::CarregaRenegociacao(tr, id); })) << id;
    const finance::DocumentoRenegociacao d = finance::CarregaRenegociacao(tr, 5);
    // The new due date is left unset, so the refusal comes on saving, and the note still null
    // afterwards shows that nothing was written.
    finance::Renegociacao r;
    r.valores = d.valores;
    EXPECT_TRUE(recusaParcelamento([&] { finance::GravaRenegociacao(d, r); }));
    EXPECT_EQ(coluna(5, "DS_OBSERVACAO"), QStringLiteral("nulo"));
}

}  // namespace
