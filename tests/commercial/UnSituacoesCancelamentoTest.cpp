/*
 * Exercises the situation changes of a commercial document against the test database: opening,
 * printing, pending stock and cancellation. A test inserts its rows with documento and parcela,
 * commits them, calls the function concerned, then compares the tables through le and linhas and
 * the messages through Script. Answers to questions are queued in Script before the call, and
 * deadlines and write-off dates depend on the clock given to setRelogioCancelamento. Reference
 * rows are inserted once for the suite, while SetUp empties the movement tables, so ids such as
 * document 1 can be used again in each test.
 */
#include "Fixtures.h"
#include "shared/UnSituacaoDocumento.h"

#include "commercial/UnCancelamentoOperacao.h"
#include "commercial/UnCancelarDocumento.h"
#include "commercial/UnSituacoesOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;

namespace {

// Operation types: 50 exit with a print model, paying commission, asking
// for the finance task on cancellation, its phases 70 (printed) and 71
// (cancelled); 51 without a print model.
class SituacoesCancelamento : public testsupport::DatabaseSuite {
protected:
    // Runs once for the whole suite, not per test. Being static, it hides the base class method of
    // the same name, so it has to call that one itself.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The phases use update or insert, which matches on the primary key, so rows 70 and 71 may
        // already be there. The last two rows tie operation type 50 to phase 70 through event -147
        // and to phase 71 through event -148; the printing and cancelling tests expect those
        // phases on the document.
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (1, '1', 'Nossa')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC, "
            "ST_COMISSAO_PAGAR, ST_AVISAR_CANCELA) values (50, 2, 'V', 'Venda', 1, 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values (51, 2, 'S', 'Sem')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (31, 'BOLETO DA LOJA', -84015)",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, "
            "ST_NAO_PERMITE_EDITAR_DOC) values (70, 'IMPRESSO', 'N')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, "
            "ST_NAO_PERMITE_EDITAR_DOC) values (71, 'TRAVADA', 'S')",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, "
            "ID_SITUACAO_ORCAMENTO) values (1, 50, -147, 70)",
            "insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE, "
            "ID_SITUACAO_ORCAMENTO) values (2, 50, -148, 71)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Several tests count or read these tables without a where clause, so a row left by the
        // test before would change their results.
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_FINANCEIRO", "MOV_COMISSAO", "MOV_LOG_CONTROLE", "TAB_TAREFA", "MOV_NFE",
                         "MOV_NFSE", "MOV_ARMAZENA"});
        fixtures::commit();
        // The log's user source gives 7, the same number the tests pass as an argument, so the
        // expected log rows hold whichever of the two supplies the user.
        shared::setLogUserSource([] { return 7; });
        Script::clearShown();
    }
    void TearDown() override
    {
        // Takes away the fixed clock that some tests install, so that its date does not carry over
        // into the next test.
        setRelogioCancelamento({});
        DatabaseSuite::TearDown();
    }

    // Inserts a document of operation type 50 for person 1, issued on 2026-03-05. Its number is
    // 100 + id, so document 1 is the "NF 101" expected in the task texts. Nothing is committed
    // here: callers commit once their rows are complete.
    static void documento(int id, int situacao, int tipoMov, const char* extra = "")
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, "
                                     "NR_NOTA_FISCAL, ID_MODELO_DOC_FISCAL) values (%1, 1, 50, 1, %2, %3, '2026-03-05', "
                                     "'1', %4, 1)")
                          .arg(id)
                          .arg(situacao)
                          .arg(tipoMov)
                          .arg(100 + id));
        // A separate update lets extra, a raw SQL assignment, also replace a column the insert has
        // just filled, as "NR_NOTA_FISCAL = null" does.
        if (*extra)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2")
                              .arg(QLatin1String(extra))
                              .arg(id));
    }
    // Inserts an installment of type 2 that starts with VL_BAIXA 10, VL_OUTRAS_REDUCOES 1 and the
    // observation 'Obs ' with its trailing blank; the cancellation tests rely on these values. A
    // null baixa means still open, a null remessa not sent to the bank. The caller commits.
    static void parcela(int id, int doc, const char* valor, const char* baixa, const char* remessa, int tpPagto = 1)
    {
        // Adds the quotes itself because the template leaves %4 and %5 bare: a null pointer has to
        // become the SQL word null, not a quoted text.
        auto data = [](const char* d) { return d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("null"); };
        fixtures::sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, "
                                     "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, "
                                     "VL_OUTRAS_REDUCOES, DT_BAIXA, DT_EDI_REMESSA, ID_TP_PAGTO, DS_OBSERVACAO, ID_SITUACAO_COBRANCA, "
                                     "ID_TP_RATEIO) values (%1, %2, 1, 1, 1, 2, '2026-03-05', '2026-04-05', %3, 10, 1, %4, %5, %6, "
                                     "'Obs ', 1, -1)")
                          .arg(id)
                          .arg(doc)
                          .arg(QLatin1String(valor))
                          .arg(data(baixa), data(remessa))
                          .arg(tpPagto));
    }
    // le gives a single value as text; linhas joins the columns of a row with "|" and the rows
    // with " / ", which is how the expected strings are written.
    static QString le(const char* sql) { return fixtures::le(QString::fromUtf8(sql)); }
    static QString linhas(const char* sql) { return fixtures::linhas(QString::fromUtf8(sql)); }
};

// --- tab 9 ----------------------------------------------------------------------------------------

TEST_F(SituacoesCancelamento, OpenRefusedWhenCommissionsWerePaid)
{
    // A value in ID_COMISSAO_GERADA marks the commissions as paid. The refusal quotes it as the
    // protocol number, and the document keeps situation 3 with nothing logged.
    documento(1, 3, 2, "ID_COMISSAO_GERADA = 4321");
    fixtures::commit();
    EXPECT_THROW(AlteraSituacaoAberto(1, 7), platform::SilentAbort);
    EXPECT_TRUE(Script::shown().back().text.endsWith(QStringLiteral("conforme protocolo nº: 4321")));
    EXPECT_EQ(le("select ID_ST_NF from MOV_NF_COMERCIO"), "3");
    EXPECT_EQ(le("select count(*) from MOV_LOG_CONTROLE"), "0");
}

TEST_F(SituacoesCancelamento, OpenDeletesUnpaidCommissionsAndLogs)
{
    // Here the commission is calculated but ID_COMISSAO_GERADA stays null, so opening is allowed:
    // it removes the MOV_COMISSAO row, clears the calculation flag and logs event 36.
    documento(1, 3, 2, "ST_CALC_COMISSAO = 'S'");
    fixtures::sql({"insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (1, 1)"});
    fixtures::commit();
    EXPECT_TRUE(AlteraSituacaoAberto(1, 7));
    // In SQL a null operand makes the whole || result null, so a column that may be null goes
    // through coalesce first; otherwise the situation would be lost from the text too.
    EXPECT_EQ(le("select ID_ST_NF || '|' || coalesce(ST_CALC_COMISSAO, 'null') from MOV_NF_COMERCIO"), "1|null");
    EXPECT_EQ(le("select count(*) from MOV_COMISSAO"), "0");
    EXPECT_EQ(linhas("select ID_LOG_EVENTO, ID_LOG_USUARIO, DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE"),
              QStringLiteral("36|7|Alterada Situação para Aberto"));
    EXPECT_FALSE(AlteraSituacaoAberto(1, 7));  // already open: nothing
}

TEST_F(SituacoesCancelamento, PrintedOnlyFromCalculatedWithNumberAndModel)
{
    // One document per refusal: 1 is in situation 4 instead of 2, 2 is calculated but has no
    // number, and 3 is complete but is printed with operation type 51.
    documento(1, 4, 2);
    documento(2, 2, 2, "NR_NOTA_FISCAL = null");
    documento(3, 2, 2);
    fixtures::commit();
    // nat is passed to the call and may differ from the stored type: documento writes 50 for
    // document 3 as well, yet passing 51, which has no ID_MODELO_DOC, brings the refusal about the
    // missing model.
    struct Caso {
        int id, nat;
        const char* mensagem;
    } casos[] = {{1, 50, "O documento deve estar calculado."},
                 {2, 50, "Informe o número do documento."},
                 {3, 51, "Não existe modelo para impressão."}};
    for (const Caso& c : casos) {
        EXPECT_THROW(AlteraSituacaoImpresso(c.id, c.nat, 7), platform::SilentAbort) << c.id;
        EXPECT_EQ(Script::shown().back().text, QString::fromUtf8(c.mensagem)) << c.id;
    }
    // Checked before the successful print below, which writes a log row of its own.
    EXPECT_EQ(le("select count(*) from MOV_LOG_CONTROLE"), "0");

    parcela(1, 3, "50", nullptr, nullptr);
    fixtures::commit();
    // The document refused with type 51 prints with type 50. It moves to situation 3 and to phase
    // 70, the one set up for event -147, and the commission flag is set on the document and on its
    // installment alike.
    EXPECT_TRUE(AlteraSituacaoImpresso(3, 50, 7));
    EXPECT_EQ(le("select ID_ST_NF || '|' || ST_CALC_COMISSAO || '|' || ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO "
                 "where ID_NF_COMERCIO = 3"),
              "3|S|70");
    EXPECT_EQ(le("select ST_CALC_COMISSAO from MOV_FINANCEIRO"), "S");
    EXPECT_EQ(le("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 37"), "1");
}

// The two situation buttons go through the situation's routine: a
// cancelled document opened again loses its cancellation time (Calcular
// would make it CANCELADO again), and a printed one of an exporting type
// is refused without an exporting seller and marked for export with one.
TEST_F(SituacoesCancelamento, TheSituationButtonsCarryTheSituationsEffects)
{
    // Starts as cancelled with a known time, so that the test can tell a time that is kept from
    // one written anew.
    documento(1, 4, 2, "DH_CANCEL_NFE = '2026-03-06 10:00:00'");
    fixtures::commit();
    // Written again as cancelled (Calcular of a cancelled document), the
    // first cancellation's time stays.
    shared::GravaSituacaoDocumento(shared::mainConnection().IBTransaction, 1, 4);
    fixtures::commit();
    EXPECT_EQ(le("select DH_CANCEL_NFE from MOV_NF_COMERCIO"), "06/03/2026 10:00:00");
    EXPECT_TRUE(AlteraSituacaoAberto(1, 7));
    EXPECT_EQ(le("select ID_ST_NF || '|' || coalesce(DH_CANCEL_NFE || '', 'null') from MOV_NF_COMERCIO"), "1|null");

    // Turns type 50 into an exporting one and adds a seller who is not yet marked as exporting.
    // The item inserted further down links document 2 to product 80, through which the export mark
    // can reach the product.
    fixtures::sql({"update TAB_NAT_OPERACAO set ST_EXPORTAR_TRALVENA = 'S' where ID_NAT_OPERACAO = 50",
                   "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (8, '8', 'Vendedor')",
                   "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (80, 'P80', 'Produto', 'UN')"});
    documento(2, 2, 2, "ID_VENDEDOR = 8");
    fixtures::sql({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
                   " PO_COMISSAO) values (20, 2, 80, 'Produto', 1, 0)"});
    fixtures::commit();
    // The refusal leaves the document in situation 2, so the same document can be printed once the
    // seller has been marked.
    EXPECT_THROW(AlteraSituacaoImpresso(2, 50, 7), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não foi possível exportar esse documento para Tralvena pois o "
                                                          "vendedor selecionado não é um Vendedor Tralvena"));
    EXPECT_EQ(le("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 2"), "2");
    fixtures::sql({"update CAD_PESSOA set ST_VENDEDOR_TRALVENA = 'S' where ID_PESSOA = 8"});
    fixtures::commit();
    EXPECT_TRUE(AlteraSituacaoImpresso(2, 50, 7));
    // The export mark is expected in three places: on the document, on its recipient, person 1,
    // and on the product of its item.
    EXPECT_EQ(le("select ID_ST_NF || '|' || ST_ENVIAR_TRALVENA from MOV_NF_COMERCIO where ID_NF_COMERCIO = 2"), "3|S");
    EXPECT_EQ(le("select ST_ENVIAR_TRALVENA from CAD_PESSOA where ID_PESSOA = 1"), "S");
    EXPECT_EQ(le("select ST_ENVIAR_TRALVENA from CAD_PRODUTO where ID_PRODUTO = 80"), "S");
    // SetUp above does not empty these tables, and type 50 serves the other tests. Left as
    // exporting, it would have the printing of a document without an exporting seller refused
    // there.
    fixtures::sql({"update TAB_NAT_OPERACAO set ST_EXPORTAR_TRALVENA = null where ID_NAT_OPERACAO = 50",
                   "update CAD_PESSOA set ST_ENVIAR_TRALVENA = null where ID_PESSOA = 1",
                   "delete from MOV_NF_COMERCIO_ITEM", "delete from CAD_PRODUTO where ID_PRODUTO = 80",
                   "delete from CAD_PESSOA where ID_PESSOA = 8"});
    fixtures::commit();
}

TEST_F(SituacoesCancelamento, PendingEntriesAndExits)
{
    // Creating a pending document turns type 5 into 3 and 6 into 4; cancelling the pending state
    // turns 3 into 5 and 4 into 6. Types 2 and 1 stay as they are and ask nothing, but their
    // event, 8 or 9, is logged all the same.
    struct Caso {
        int tipo;
        // Chooses the function under test: true calls CriaPendencia, false CancelaPendencia.
        bool criar;
        int depois;
        int evento;
        bool pergunta;
    } casos[] = {{5, true, 3, 8, true}, {6, true, 4, 8, true}, {2, true, 2, 8, false},
                 {3, false, 5, 9, true}, {4, false, 6, 9, true}, {1, false, 1, 9, false}};
    for (const Caso& c : casos) {
        // Each round inserts document 1 again and reads both tables without a where clause, so the
        // rows of the round before have to go first.
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
        documento(1, 3, c.tipo);
        fixtures::commit();
        Script::clearShown();
        if (c.pergunta)
            Script::queueAnswer(platform::ui::Yes);
        EXPECT_EQ(c.criar ? CriaPendencia(1, 7) : CancelaPendencia(1, 7), c.depois) << c.tipo;
        EXPECT_EQ(le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), QString::number(c.depois)) << c.tipo;
        EXPECT_EQ(linhas("select ID_LOG_EVENTO from MOV_LOG_CONTROLE"), QString::number(c.evento)) << c.tipo;
        // The number of messages shows that types 2 and 1 passed without a question, which the
        // returned type alone would not reveal.
        EXPECT_EQ(Script::shown().size(), c.pergunta ? 1u : 0u) << c.tipo;
    }
    // No keeps the type and logs nothing.
    fixtures::limpa({"MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
    documento(1, 3, 5);
    fixtures::commit();
    Script::queueAnswer(platform::ui::No);
    // Answering No ends in SilentAbort and not in a returned type, so a caller's later steps do
    // not run.
    EXPECT_THROW(CriaPendencia(1, 7), platform::SilentAbort);
    EXPECT_EQ(le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), "5");
}

TEST_F(SituacoesCancelamento, LockedPhaseRefusesEditing)
{
    // The two phases differ in ST_NAO_PERMITE_EDITAR_DOC, set up for the suite: 'N' for 70, which
    // passes, and 'S' for 71, which is refused.
    EXPECT_NO_THROW(VerificaFaseNaoEditavel(70));
    EXPECT_THROW(VerificaFaseNaoEditavel(71), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Os documentos nesta Fase do Processo não podem ser editados."));
}

// --- the cancellation ---------------------------------------------------------------------------

TEST_F(SituacoesCancelamento, ClosedGateChangesNothing)
{
    documento(1, 3, 2);
    parcela(1, 1, "100", nullptr, nullptr);
    fixtures::commit();
    // The fourth argument is the gate. When false, the call returns with executado false instead
    // of throwing, shows no message and leaves the document and its installment alone.
    EXPECT_FALSE(CancelarDocumento(1, QStringLiteral(" X "), false, false, 7).executado);
    EXPECT_EQ(le("select ID_ST_NF || '|' || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), "3|2");
    EXPECT_EQ(le("select coalesce(DT_BAIXA, 'null') from MOV_FINANCEIRO"), "null");
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(SituacoesCancelamento, NoInstallmentsNoTask)
{
    // Type 50 asks for the finance task, but a document without installments leaves nothing to
    // settle, so TAB_TAREFA stays empty. The cancellation itself is complete: situation 4, stock
    // type from 2 to 6, and phase 71 through event -148.
    documento(1, 3, 2);
    fixtures::commit();
    const ResultadoCancelamento r = CancelarDocumento(1, QStringLiteral(" X "), false, true, 7);
    EXPECT_TRUE(r.executado);
    EXPECT_EQ(le("select count(*) from TAB_TAREFA"), "0");
    EXPECT_EQ(le("select ID_ST_NF || '|' || ID_TP_MOV_ESTOQUE || '|' || ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO"),
              "4|6|71");
    EXPECT_EQ(le("select ID_LOG_EVENTO from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 5"), "5");
}

TEST_F(SituacoesCancelamento, StorageDocumentsGoWithTheirLogRow)
{
    // The first round gives documents 1 and 2 a storage row each, and cancelling document 1 must
    // leave the row of document 2. The second round has no storage rows, and then no event 34 may
    // be logged.
    for (bool armazenagem : {true, false}) {
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_LOG_CONTROLE", "MOV_ARMAZENA"});
        documento(1, 3, 2);
        documento(2, 3, 2);
        if (armazenagem)
            fixtures::sql({"insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (1, 1)",
                           "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (2, 2)"});
        fixtures::commit();
        // The third argument selects the return mode, so the storage row is removed in that mode
        // too, although the document's situation does not change there.
        CancelarDocumento(1, QString(), true, true, 7);
        EXPECT_EQ(le("select count(*) from MOV_ARMAZENA where ID_NF_COMERCIO = 1"), "0");
        EXPECT_EQ(le("select count(*) from MOV_ARMAZENA where ID_NF_COMERCIO = 2"), armazenagem ? "1" : "0");
        EXPECT_EQ(linhas("select ID_LOG_REGISTRO, ID_LOG_USUARIO, DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where "
                         "ID_LOG_EVENTO = 34"),
                  armazenagem ? QStringLiteral("1|7|Exclusão Doc Armazenagem") : QString());
    }
}

TEST_F(SituacoesCancelamento, ReturnModeKeepsSentInstallmentsCancelModeWritesThemOff)
{
    // Write-offs take their date from this clock, hence 2026-03-10 in the expected installments
    // and 10/03/2026 in the observation.
    setRelogioCancelamento([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
    // The boleto of the installed form -2 and of a form the firm registers (31).
    for (const auto& [devolvido, boleto] : {std::pair{true, -2}, std::pair{false, -2}, std::pair{false, 31}}) {
        // The trace names just the payment form, which is -2 in the first two rounds, so the date
        // checks below add devolvido to tell those rounds apart.
        SCOPED_TRACE(boleto);
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_FINANCEIRO", "TAB_TAREFA", "MOV_LOG_CONTROLE"});
        documento(1, 3, 2);
        // The three installments cover the cases the two modes treat differently: sent and open,
        // open and not sent, and already settled.
        parcela(1, 1, "1234.56", nullptr, "2026-03-06");       // sent to the bank, open
        parcela(2, 1, "80", nullptr, nullptr);                  // open
        parcela(3, 1, "90", "2026-03-07", nullptr, boleto);     // settled collection installment
        fixtures::commit();
        CancelarDocumento(1, QStringLiteral(" DOCUMENTO CANCELADO EM "), devolvido, true, 7);
        // The casts make the database produce the text, such as 2026-03-10 and 11.00; a timestamp
        // read without a cast comes back from the helper as 06/03/2026 10:00:00.
        const QString enviada = linhas("select cast(DT_BAIXA as varchar(10)), ID_TP_MOV_FINANC, cast(VL_BAIXA as "
                                       "varchar(20)), cast(VL_OUTRAS_REDUCOES as varchar(20)), DS_OBSERVACAO from "
                                       "MOV_FINANCEIRO where ID_FINANCEIRO = 1");
        // Return mode leaves the sent installment as inserted. Cancel mode writes it off: VL_BAIXA
        // goes from 10 to 0 and VL_OUTRAS_REDUCOES from 1 to 11, so their sum stays 11, and the
        // type goes from 2 to 6. The observation gains the given text, the date and the original
        // 1234.56; the two blanks after "Obs" come from the end of the old text and the start of
        // the new one.
        if (devolvido)
            EXPECT_EQ(enviada, QStringLiteral("null|2|10.00|1.00|Obs "));
        else
            EXPECT_EQ(enviada, QStringLiteral("2026-03-10|6|0.00|11.00|Obs  DOCUMENTO CANCELADO EM 10/03/2026. Valor "
                                              "Original = R$ 1.234,56"));
        // In both modes the open installment that was not sent is written off on the clock's date,
        // while the settled one keeps its own date, 2026-03-07.
        EXPECT_EQ(le("select cast(DT_BAIXA as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 2"), "2026-03-10") << devolvido;
        EXPECT_EQ(le("select cast(DT_BAIXA as varchar(10)) from MOV_FINANCEIRO where ID_FINANCEIRO = 3"), "2026-03-07") << devolvido;
        // Both tasks, the bank one for the settled collection installment.
        EXPECT_EQ(linhas("select DS_TAREFA, ST_FINANCEIRO, ST_COMERCIAL from TAB_TAREFA order by ID_TAREFA"),
                  QStringLiteral("Baixa das Parcelas no Financeiro - NF 101|S|N / Baixar Títulos no Banco - NF 101|S|N"));
        // The return mode leaves the document's situation and stock type.
        EXPECT_EQ(le("select ID_ST_NF || '|' || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), devolvido ? "3|2" : "4|6");
    }
}

TEST_F(SituacoesCancelamento, CancelledTypeFollowsTheDirection)
{
    // Stock types 1 and 3 are cancelled as 5, types 2 and 4 as 6. parcela inserts type 2 in every
    // round, so an installment ending with 5 shows that its cancelled type follows the document
    // and not its own former type.
    for (auto [antes, depois] : {std::pair{3, 5}, std::pair{1, 5}, std::pair{2, 6}, std::pair{4, 6}}) {
        fixtures::limpa({"MOV_NF_COMERCIO", "MOV_FINANCEIRO"});
        documento(1, 3, antes);
        parcela(1, 1, "10", nullptr, nullptr);
        fixtures::commit();
        EXPECT_EQ(CancelarDocumento(1, QString(), false, true, 7).tipoCancelado, depois);
        EXPECT_EQ(le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO"), QString::number(depois)) << antes;
        EXPECT_EQ(le("select ID_TP_MOV_FINANC from MOV_FINANCEIRO"), QString::number(depois)) << antes;
    }
}

TEST_F(SituacoesCancelamento, FailureAtTheLastStepChangesNothing)
{
    documento(1, 3, 2);
    parcela(1, 1, "10", nullptr, nullptr);
    fixtures::sql({"insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (1, 1)"});
    fixtures::commit();
    // The exception has to exist before the trigger that names it. The trigger fails just the
    // update that writes situation 4 and lets other updates of the document through, so work done
    // before that update has to be undone.
    testsupport::execute({"create exception EX_TESTE_CANCELA 'recusado'"});
    testsupport::execute({"create trigger T_TESTE_CANCELA for MOV_NF_COMERCIO before update as begin "
                          "if (new.ID_ST_NF = 4) then exception EX_TESTE_CANCELA; end"});
    fixtures::commit();
    EXPECT_ANY_THROW(CancelarDocumento(1, QString(), false, true, 7));
    // Dropped in reverse order, since the trigger depends on the exception. This comes before the
    // checks so that no later cancellation in this database meets the trigger.
    testsupport::execute({"drop trigger T_TESTE_CANCELA", "drop exception EX_TESTE_CANCELA"});
    fixtures::commit();
    // The rollback has to cover everything the cancellation touches: document, installment,
    // commission, task and log. The phase was never set, so coalesce turns it into 0 to keep the
    // joined text from becoming null.
    EXPECT_EQ(le("select ID_ST_NF || '|' || ID_TP_MOV_ESTOQUE || '|' || coalesce(ID_SITUACAO_ORCAMENTO, 0) from "
                 "MOV_NF_COMERCIO"),
              "3|2|0");
    EXPECT_EQ(le("select coalesce(DT_BAIXA, 'null') from MOV_FINANCEIRO"), "null");
    EXPECT_EQ(le("select count(*) from MOV_COMISSAO"), "1");
    EXPECT_EQ(le("select count(*) from TAB_TAREFA"), "0");
    EXPECT_EQ(le("select count(*) from MOV_LOG_CONTROLE"), "0");
}

TEST_F(SituacoesCancelamento, Deadlines)
{
    // Both limits are 24 hours. Person 1 gets a billing address in city 9201; the end of the test
    // moves it to 9202, where the same service document follows another rule.
    fixtures::sql({"update TAB_PARAMETRO set QT_HORAS_CANCELAR = 24, QT_HORAS_CANCELAR_NFSE = 24",
                   "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
                   "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9201, 'A', 'PR', 4119905)",
                   "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9202, 'B', 'PR', 4100400)",
                   "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
                   "values (9201, 1, '80000000', 9201, 'Rua', 'S')"});
    // Documents 1 and 2 have model 55, but just document 1 gets an authorisation time in MOV_NFE.
    // Document 3 has model 99 and takes its time from MOV_NFSE.
    documento(1, 3, 2, "ID_MODELO_DOC_FISCAL = 55");
    documento(2, 3, 2, "ID_MODELO_DOC_FISCAL = 55");
    documento(3, 3, 2, "ID_MODELO_DOC_FISCAL = 99");
    fixtures::sql({"insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, DH_PROCESSA_NFE) values (1, 1, '2026-03-09 10:15:00')",
                   "insert into MOV_NFSE (ID_NFSE, ID_NF_COMERCIO, DH_AUTORIZACAO_NFSE) values (1, 3, "
                   "'2026-01-20 11:00:00')"});
    fixtures::commit();
    // Document 1 was authorised on 9 March at 10:15. On 10 March at 10:20, 24 h 05 min have
    // passed, so a question is asked and its answer is the result; at 10:10 it is 23 h 55 min and
    // nothing is asked. Document 3, authorised on 20 January, still passes on 14 February at
    // 23:00, far beyond 24 hours, and is refused on the 15th: in this city the hours do not
    // decide.
    struct Caso {
        int id;
        QDateTime agora;
        int resposta;  // 0: no question
        bool esperado;
        bool recusa;
    } casos[] = {
        {1, QDateTime(QDate(2026, 3, 10), QTime(10, 20)), platform::ui::No, false, false},
        {1, QDateTime(QDate(2026, 3, 10), QTime(10, 20)), platform::ui::Yes, true, false},
        {1, QDateTime(QDate(2026, 3, 10), QTime(10, 10)), 0, true, false},
        {2, QDateTime(QDate(2026, 3, 20), QTime(10, 10)), 0, true, false},  // never authorised
        {3, QDateTime(QDate(2026, 2, 14), QTime(23, 0)), 0, true, false},
        {3, QDateTime(QDate(2026, 2, 15), QTime(9, 0)), 0, false, true},
    };
    for (const Caso& c : casos) {
        // Copies the time into the function, because the clock stays installed until TearDown,
        // when casos no longer exists.
        setRelogioCancelamento([t = c.agora] { return t; });
        Script::clearShown();
        if (c.resposta)
            Script::queueAnswer(c.resposta);
        // A passed limit shows up in two ways: the NF-e asks and may return false, while the NFS-e
        // of this city is refused with SilentAbort and leaves no choice.
        if (c.recusa) {
            EXPECT_THROW(FValidaTempoCancelamentoNf(c.id), platform::SilentAbort);
            EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("prazo limite de cancelamento")));
        } else {
            EXPECT_EQ(FValidaTempoCancelamentoNf(c.id), c.esperado) << c.id << c.agora.toString().toStdString();
            EXPECT_EQ(Script::shown().size(), c.resposta ? 1u : 0u);
        }
    }
    // City 4100400 counts hours from the authorisation, and needs its setting.
    fixtures::sql({"update CAD_END_PESSOA set ID_CIDADE = 9202 where ID_END_PESSOA = 9201",
                   "update TAB_PARAMETRO set QT_HORAS_CANCELAR_NFSE = null"});
    fixtures::commit();
    Script::clearShown();
    // With the setting null the function shows what to fill in and returns false; it neither
    // throws nor asks.
    EXPECT_FALSE(FValidaTempoCancelamentoNf(3));
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Informe o prazo para cancelamento de NFS-e, na tela de Configurações Gerais."));
    fixtures::sql({"update TAB_PARAMETRO set QT_HORAS_CANCELAR_NFSE = 24"});
    fixtures::commit();
    // Authorised on 20 January at 11:00, so 21 January at 12:00 is 25 hours later, one over the
    // limit. This city then asks instead of refusing, and Yes lets the cancellation go on.
    setRelogioCancelamento([] { return QDateTime(QDate(2026, 1, 21), QTime(12, 0)); });
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(FValidaTempoCancelamentoNf(3));
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Este cancelamento de NFS-e pode não ser autorizado "
                                                                      "pela Prefeitura pois ultrapassou o tempo limite "
                                                                      "de 24h")));
}

TEST_F(SituacoesCancelamento, AcknowledgementTexts)
{
    // The action is matched whatever its case, as "DEVOLUCAO" and "devolucao" show, and marcar
    // selects between the text for marking and the one for unmarking.
    struct Caso {
        const char* acao;
        bool marcar;
        const char* inicio;
        int linhas;
    } casos[] = {
        {"DEVOLUCAO", true, "IMPORTANTE:\r (1) Execute este procedimento", 6},
        {"devolucao", false, "Este procedimento irá apenas desmarcar o documento como devolvido", 3},
        {"cancelamentoDoc", true, "Este procedimento irá alterar a situação do documento para CANCELADO, \r", 3},
        {"financeiropendente", true, "Haviam algumas parcelas de pagamento já baixadas no financeiro.Verifique", 2},
    };
    for (const Caso& c : casos) {
        const QString t = TextoMsgCiente(QString::fromUtf8(c.acao), c.marcar);
        EXPECT_TRUE(t.startsWith(QString::fromUtf8(c.inicio))) << c.acao;
        // The texts break their lines with a carriage return alone. Splitting gives one part more
        // than there are breaks, so 6 stands for five of them.
        EXPECT_EQ(t.split(QLatin1Char('\r')).size(), c.linhas) << c.acao;
    }
    // An unknown action gives an empty text and not an error; marcar is left to its default.
    EXPECT_TRUE(TextoMsgCiente(QStringLiteral("outra")).isEmpty());
}

}  // namespace
