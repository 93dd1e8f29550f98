/*
 * Checks boletos from the search for titles to the printed page, the PDF and the outgoing e-mail.
 * The fixture rebuilds a small set of people, one account and three receivables, creates the
 * global data modules and opens the main window; lote then runs the batch screen's search with a
 * fixed clock. Screen tests click buttons and read the preview's text items, while report tests
 * feed TituloRegistro values straight to TfrmRelImpressaoBoleto. Account 1 starts with next number
 * 42, so the expected collection number and digit lines depend on each test starting from a fresh
 * fixture.
 */
#include "banking/UnCalculoBoleto.h"
#include "banking/forms/BankingForms.h"
#include "banking/forms/UnParImprimirBoletoCobranca.h"
#include "banking/forms/UnRelImpressaoBoleto.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Company 1 with its main e-mail; client 2 "Ótica Central" with a
// collection address and billing e-mail; client 5 "../x" likewise;
// account 1 of bank 001 on model 1. Receivables 100 and 101 of client 2,
// 102 of client 5, issued 01/03/2025.
class ImpressaoBoletoTela : public testsupport::ScreenSuite {
protected:
    // Database rows come first, then the e-mail folder, then the modules with their rules, then
    // the forms and the window, since each stage uses the ones before it. Messages are cleared
    // last, so a test starts with none left from the set-up.
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // Deletes go from the rows that point at others to the rows pointed at: receivables before
        // accounts, addresses before people and cities, reasons before their groups. The inserts
        // go the other way. A new table has to be placed in both sequences with the same care.
        QStringList sql{
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("delete from TAB_MOTIVO_FINANC"),
            QStringLiteral("delete from TAB_GRUPO_MOTIVO"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, CD_PESSOA)"
                           " values (1, 'EMPRESA LTDA', 'EMPRESA', 'S', '11222333000181', '../1')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'OTICA CENTRAL LTDA',"
                           " 'Ótica Central', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'BANCO DO BRASIL', 'BANCO')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (5, 'X', '../x', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " ST_FATURA) values (1, 1, '01310100', 1, 'AV PAULISTA', '100', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " ST_COBRANCA) values (2, 2, '01310100', 1, 'RUA A', '5', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " ST_COBRANCA) values (3, 5, '01310100', 1, 'RUA B', '7', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_PRINCIPAL)"
                           " values (1, 1, 'FINANCEIRO', 'cobranca@empresa.com.br', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_CONTATO_COBRANCA)"
                           " values (2, 2, 'MARIA', 'maria@otica.com.br', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_CONTATO_COBRANCA)"
                           " values (3, 5, 'JOSE', 'jose@x.com.br', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, DV_BANCO, CD_AGENCIA,"
                           " DV_AGENCIA, CD_CONTA, DV_CONTA, ID_MODELO_COB_BANCO, CD_CEDENTE, CD_CARTEIRA, NO_PROXIMO_NUM,"
                           " CD_EDI_IDENTIFICACAO, DS_LOCAL_PAGTO, ST_IMPRIME_BOLETO) values (1, 'BB COBRANCA', 1, 3, '001',"
                           " '9', '1234', '5', '67890', '1', 1, '1234567', '17', 42, 'N', 'PAGAVEL EM QUALQUER BANCO', 'E')"),
            QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 1, ST_VERIFICA_IMPRESSAO2 = 'N', NM_PASTA_EMAIL = '%1/email/',"
                           " ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'")
                .arg(pasta),
        };
        // Pairs of receivable and client. The id is used twice in the statement, as the key and in
        // the document "D%1", so title 100 prints as D100 and can be recognised on a page.
        const std::pair<int, int> titulos[] = {{100, 2}, {101, 2}, {102, 5}};
        for (const auto& [id, pessoa] : titulos)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA,"
                                  " ID_CONTA, NO_DOCUMENTO, ID_TP_PAGTO) values (%1, %2, 1, 1, 2, '2025-03-01', '2025-03-10',"
                                  " 150, 150, 0, 1, 'D%1', -2)")
                       .arg(id)
                       .arg(pessoa);
        testsupport::execute(sql);
        // Ends the main connection's open transaction, so the modules and screens created below
        // work in one begun after the fixture's rows were written.
        shared::mainConnection().IBTransaction.commit();
        QDir().mkpath(pasta + QStringLiteral("/email/Textos"));
        // This is the body text that the outgoing message names in its "Corpo" line. It sits under
        // the folder that NM_PASTA_EMAIL was given above.
        QFile corpo(pasta + QStringLiteral("/email/Textos/Email Boletos.txt"));
        corpo.open(QIODevice::WriteOnly);
        corpo.write("Segue o boleto.");
        corpo.close();

        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        banking::forms::installBankingForms();
        mostra();
        mw->resize(1366, 768);
        Script::clearShown();
    }

    // Windows go before the modules they read, and the modules go in the reverse of the order in
    // which they were created. Each global pointer is reset after its delete, so nothing later
    // sees a stale address. The final rollback drops whatever the test left uncommitted on the
    // main connection.
    void TearDown() override
    {
        // Previews are top-level windows and are removed here by name, ahead of the suite's own
        // clean-up. topLevelWidgets returns a list of its own, so deleting while looping over it
        // does not disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("previewBoletos"))
                delete w;
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    // Opens the batch screen and searches. Both dates are 01/03/2025, the issue date of the
    // titles; they fall due on 10/03/2025 and are still found, so the interval applies to the
    // issue. Client 2 yields 100 and 101, client 5 yields 102, and 0 yields all three.
    TfrmParImprimirBoletoCobranca* lote(int cliente)
    {
        auto* f = qobject_cast<TfrmParImprimirBoletoCobranca*>(abre(QStringLiteral("TfrmParImprimirBoletoCobranca")));
        EXPECT_NE(f, nullptr);
        f->lkTipoCobranca->setCurrentIndex(f->lkTipoCobranca->findData(1));
        f->dblCliente->setCurrentIndex(f->dblCliente->findData(cliente));
        f->deInicial->setDate(QDate(2025, 3, 1));
        f->deFinal->setDate(QDate(2025, 3, 1));
        // Fixing the clock makes the generated file names predictable: 05/03/2026 14:07:09 becomes
        // the suffix 20260305140709.
        f->agora = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
        clica(f->BitBtn1);
        return f;
    }

    // Collects the texts of one page, counted from zero, and skips items without text such as
    // lines and pictures. Callers use contains on the result, which matches a whole item: "D100"
    // is found only where an item holds exactly that.
    static QStringList paginas(const platform::ui::ReportPreview& p, int pagina)
    {
        QStringList textos;
        for (const auto& item : p.document().pages.at(std::size_t(pagina)))
            if (!item.text.isEmpty())
                textos << item.text.toString();
        return textos;
    }

    // Pending events are handled first so that a preview just requested has been shown. Hidden
    // windows are passed over, and null means that no preview is on screen, which the tests also
    // use to prove that nothing was printed.
    static platform::ui::ReportPreview* preview()
    {
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("previewBoletos") && w->isVisible())
                return qobject_cast<platform::ui::ReportPreview*>(w);
        return nullptr;
    }
};

TEST_F(ImpressaoBoletoTela, EnvioPorEmailGravaPdfESaida)
{
    TfrmParImprimirBoletoCobranca* f = lote(2);
    ASSERT_EQ(f->titulos().size(), 2u);
    clica(f->btEnviar);
    // The name is built from the client's search name without its accent, "Ótica Central" to
    // "Otica Central", followed by the screen's fixed clock. The same base serves the PDF, the
    // message file and the subject.
    const QString base = QStringLiteral("Boletos - Otica Central - 20260305140709");
    const QString email = pasta + QStringLiteral("/email/");
    EXPECT_TRUE(QFile::exists(email + QStringLiteral("Anexos/") + base + QStringLiteral(".pdf")));
    QFile saida(email + QStringLiteral("Caixa de Saída/") + base + QStringLiteral(".cfe"));
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    // The outgoing message is plain Latin-1 text with one "Key: value" per CRLF line. The sender
    // comes from the company's main contact and is also the blind copy, and the recipient is the
    // client's collection contact. Empty parts are skipped, so a final line break does not count
    // as a line.
    EXPECT_EQ(QString::fromLatin1(saida.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("De: cobranca@empresa.com.br"), QStringLiteral("Para: maria@otica.com.br"),
                           QStringLiteral("Cco: cobranca@empresa.com.br"), QStringLiteral("Assunto: ") + base,
                           QStringLiteral("Corpo: ") + email + QStringLiteral("Textos/Email Boletos.txt"),
                           QStringLiteral("Anexo: ") + email + QStringLiteral("Anexos/") + base + QStringLiteral(".pdf")}));
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Boletos gerados com sucesso na pasta ") + email + QStringLiteral("Anexos"));
    // Numbered titles leave the default list.
    EXPECT_TRUE(f->titulos().empty());

    // A client's name with a path writes inside "Anexos".
    f = lote(5);
    ASSERT_EQ(f->titulos().size(), 1u);
    clica(f->btEnviar);
    // The folder's real contents are listed instead of testing a single path. The search name
    // "../x" must come out as "..x": once the slash is dropped, the dots are ordinary characters
    // of a file name.
    const QStringList anexos = QDir(email + QStringLiteral("Anexos")).entryList(QDir::Files);
    EXPECT_TRUE(anexos.contains(QStringLiteral("Boletos - ..x - 20260305140709.pdf"))) << anexos.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/email/x - 20260305140709.pdf")));
}

TEST_F(ImpressaoBoletoTela, NadaMarcadoEImpressaoEmPreview)
{
    TfrmParImprimirBoletoCobranca* f = lote(0);
    ASSERT_EQ(f->titulos().size(), 3u);
    // With every title unmarked, confirming has to give the message and open no preview.
    clica(f->bttDesmarcar);
    clica(f->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Marque a opção Imprimir dos boletos que serão impressos"));
    EXPECT_EQ(preview(), nullptr);

    // The run searched again and marked every title; the "Imprimir" cell
    // unmarks one, and the run prints the others.
    EXPECT_TRUE(f->titulos()[1].imprimir);
    // Emits the table's own signal for row 1, column 6, as a mouse click on that cell would. Row 1
    // is title 101, so the two pages that remain are those of 100 and 102.
    f->DBGrid1->cellClicked(1, 6);
    clica(f->btnConfirmar);
    platform::ui::ReportPreview* p = preview();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->pageCount(), 2);
    const QStringList textos = paginas(*p, 0);
    EXPECT_TRUE(textos.contains(QStringLiteral("D100")));
    EXPECT_FALSE(paginas(*p, 1).contains(QStringLiteral("D101")));
    // The digit line can be traced from the data. The 25 free digits are six zeros, agreement
    // 1234567, number 0000000042 and portfolio 17. They are split 5, 10 and 10: 0019 with 00000
    // and check digit 9, then 0123456700 with 4, then 0000004217 with 6. The general check digit 1
    // follows, and then due factor 1016 and 0000015000 for 150,00.
    EXPECT_TRUE(textos.contains(QStringLiteral("00190.00009 01234.567004 00000.042176 1 10160000015000")));
    // Without a logo the bank's name prints.
    EXPECT_TRUE(textos.contains(QStringLiteral("BANCO")));
}

TEST_F(ImpressaoBoletoTela, BotaoDoMovimentoNumeraEDepoisImprimeSegundaVia)
{
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    // The filter is passed as a complete SQL clause with a leading blank, and leaves title 100 as
    // the current record.
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 100"));
    QApplication::processEvents();
    auto* botao = tela->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
    ASSERT_NE(botao, nullptr);
    // The page of the collection number shown: a second copy of model 1
    // brings its number back there and gives it the focus; the first
    // boleto does not.
    for (QWidget* w = tela->edNossoNumero; w && w != tela; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(w);
    QApplication::processEvents();
    // The first pass gives the title its number and the second prints it again. Focus is moved to
    // the button before each click, so finding it in the number field afterwards can only come
    // from the click itself.
    for (int vez = 0; vez < 2; ++vez) {
        tela->edNossoNumero->clearFocus();
        botao->setFocus();
        clica(botao);
        platform::ui::ReportPreview* p = preview();
        ASSERT_NE(p, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
        const QStringList textos = paginas(*p, 0);
        EXPECT_TRUE(textos.contains(QStringLiteral("12345670000000042"))) << vez;
        EXPECT_TRUE(textos.contains(QStringLiteral("OTICA CENTRAL LTDA")));
        ASSERT_TRUE(tela->edNossoNumero->isEnabled());
        // Expected false on pass 0 and true on pass 1. focusWidget is asked of the screen and not
        // of the application, so the answer does not depend on the window being active on the
        // desktop.
        EXPECT_EQ(tela->focusWidget() == tela->edNossoNumero, vez == 1) << vez;
        // Without this, preview() on the second pass could return the first pass's window and hide
        // a print that failed.
        delete p;
    }
    EXPECT_EQ(tela->edNossoNumero->text().trimmed(), QStringLiteral("12345670000000042"));
    // Two prints must use up one number, so the account moves from 42 to 43 and not to 44. Reading
    // through another attachment shows that the new value was committed.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select NO_PROXIMO_NUM from CAD_CONTA where ID_CONTA = 1")),
              QStringLiteral("43"));
}

// A boleto payment form the firm registers (NF-e kind "15 - Boleto
// Bancário") issues boletos as the installed one does: its title is listed
// for printing, its screen shows the collection fields, and its boleto
// prints; a form of another kind is refused.
TEST_F(ImpressaoBoletoTela, FormaDePagtoBoletoCadastradaPelaEmpresa)
{
    // Titles 100 and 101 belong to the same client and differ only in the payment form given here,
    // so what the screens do with each of them depends on the kind the form is linked to.
    testsupport::execute({
        QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (31, 'BOLETO DA LOJA', -84015)"),
        QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (32, 'PIX DA LOJA', -84001)"),
        QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = 31 where ID_FINANCEIRO = 100"),
        QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = 32 where ID_FINANCEIRO = 101"),
    });
    shared::mainConnection().IBTransaction.commit();
    TfrmParImprimirBoletoCobranca* f = lote(2);
    // Client 2 normally lists two titles. Title 101 drops out because its form is of another kind.
    ASSERT_EQ(f->titulos().size(), 1u);
    EXPECT_EQ(f->titulos()[0].idFinanceiro, 100);
    f->close();
    QApplication::processEvents();

    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    ASSERT_NE(tela, nullptr);
    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 100"));
    QApplication::processEvents();
    // The collection page has to be the current one, because isVisible is false for a widget on a
    // hidden tab whatever its own state.
    tela->PAba(3);
    EXPECT_TRUE(tela->edNossoNumero->isVisible());
    EXPECT_EQ(tela->BitBtn4->text(), QStringLiteral("Detalhes da Cobrança Bancária"));
    auto* botao = tela->findChild<QPushButton*>(QStringLiteral("btnBoleto"));
    ASSERT_NE(botao, nullptr);
    clica(botao);
    platform::ui::ReportPreview* p = preview();
    ASSERT_NE(p, nullptr) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(paginas(*p, 0).contains(QStringLiteral("12345670000000042")));
    // Removed so that the null preview expected for title 101 below cannot be confused with this
    // window.
    delete p;

    tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = 101"));
    QApplication::processEvents();
    // Earlier messages are dropped, so the last one read below belongs to the refused click.
    Script::clearShown();
    clica(botao);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Opção disponível apenas para recebimento com Boleto Bancário"));
}

TEST_F(ImpressaoBoletoTela, PaginaDeCadaBoletoComOsSeusDados)
{
    // The records are filled by hand, so this test checks the layout alone, without a search or a
    // numbering step. The second starts as a copy of the first, and every difference between the
    // two pages comes from the few fields changed after the copy.
    banking::TituloRegistro cheio;
    cheio.idFinanceiro = QStringLiteral("1");
    cheio.nmPessoa = QStringLiteral("EMPRESA LTDA");
    cheio.nmTitular = QStringLiteral("OUTRO TITULAR");
    cheio.noCnpjCpf = QStringLiteral("11.222.333/0001-81");
    cheio.nmCliente = QStringLiteral("CLIENTE CHEIO");
    cheio.cdBanco = QStringLiteral("104");
    cheio.codigoCedente = QStringLiteral("1234567890123456");
    cheio.nossoNumero = QStringLiteral("14000000000000001");
    cheio.codigoBarra = QStringLiteral("00191101600000150000000001234567000000004217");
    cheio.recibo = QStringLiteral("Recibo do Pagador");
    cheio.nmContato = QStringLiteral("MARIA");
    cheio.exibeContato = true;
    cheio.espDoc = QStringLiteral("REAL");
    banking::TituloRegistro branco = cheio;
    // A blank boleto hides the client even though the copied record still holds the name. The
    // other changes empty the receipt title, turn off the contact and make holder and company
    // equal.
    branco.boletoBranco = true;
    branco.nmTitular = branco.nmPessoa;
    branco.exibeContato = false;
    branco.recibo.clear();
    branco.cdBanco = QStringLiteral("001");

    TfrmRelImpressaoBoleto rel;
    rel.setPastaPrograma(pasta);
    // Titles pile up in the report in the order added, and Gera lays out one page for each. Adding
    // the full one first lets the second page show whether data from the previous title is carried
    // over.
    rel.AdicionaDadosMultiplos(cheio);
    rel.AdicionaDadosMultiplos(branco);
    const platform::report::Document d = rel.Gera();
    ASSERT_EQ(d.pageCount(), 2);
    auto textos = [&d](int pagina) {
        QStringList t;
        for (const auto& item : d.pages.at(std::size_t(pagina)))
            if (!item.text.isEmpty())
                t << item.text.toString();
        return t;
    };
    const QStringList p1 = textos(0), p2 = textos(1);
    EXPECT_TRUE(p1.contains(QStringLiteral("CLIENTE CHEIO")));
    EXPECT_TRUE(p1.contains(QStringLiteral("MARIA")));
    EXPECT_TRUE(p1.contains(QStringLiteral("A/C")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Recibo do Pagador")));
    EXPECT_TRUE(p1.contains(QStringLiteral("REAL")));
    // The sixteen digits of codigoCedente are grouped 4, 3, 8 and 1 for this bank:
    // 1234567890123456 prints as 1234.567.89012345-6.
    EXPECT_TRUE(p1.contains(QStringLiteral("1234.567.89012345-6")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Instruções (texto de responsabilidade do cedente)")));
    EXPECT_TRUE(p1.contains(QStringLiteral("EMPRESA LTDA")));  // "Sacador / Avalista"
    EXPECT_FALSE(p2.contains(QStringLiteral("CLIENTE CHEIO")));
    EXPECT_FALSE(p2.contains(QStringLiteral("A/C")));
    EXPECT_FALSE(p2.contains(QStringLiteral("Recibo do Pagador")));
    // The caption differs from the first page's in its capitals alone, so the comparison has to
    // stay case-sensitive.
    EXPECT_TRUE(p2.contains(QStringLiteral("Instruções (Texto de Responsabilidade do Cedente)")));

    // The PDF carries the bar code (read back outside the tests).
    rel.SalvaPdf(pasta + QStringLiteral("/boletos.pdf"));
    // A size above 1000 bytes shows only that a PDF with some content was written; the texts were
    // already checked on the document.
    EXPECT_GT(QFileInfo(pasta + QStringLiteral("/boletos.pdf")).size(), 1000);
}

}  // namespace

// The bank's logo in "imagens" prints only with the firm's logo in the
// parameters; without it the page prints the bank's name and no picture.
TEST_F(ImpressaoBoletoTela, SemLogoDaEmpresaONomeDoBanco)
{
    // The picture's name carries the bank code, 001, and its folder lies under the path later
    // given to setPastaPrograma.
    QDir(pasta).mkpath(QStringLiteral("imagens"));
    QImage azul(40, 10, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    ASSERT_TRUE(azul.save(QDir(pasta).filePath(QStringLiteral("imagens/logo_banco_001.jpg")), "JPG"));
    banking::TituloRegistro t;
    t.idFinanceiro = QStringLiteral("1");
    t.nmBanco = QStringLiteral("BANCO DO BRASIL");
    t.cdBanco = QStringLiteral("001");
    t.codigoBarra = QStringLiteral("00191101600000150000000001234567000000004217");
    // Builds a new report on each call, so a change to the firm's logo in the parameters is seen
    // the next time. It returns how many logo elements really hold a picture, since an empty one
    // is not counted, and whether the bank's name was printed.
    const auto pagina = [&] {
        TfrmRelImpressaoBoleto rel;
        rel.setPastaPrograma(pasta);
        rel.AdicionaDadosMultiplos(t);
        const platform::report::Document d = rel.Gera();
        int figuras = 0;
        bool nome = false;
        for (const auto& item : d.pages.at(0)) {
            if (item.graphic && !item.graphic->image.isNull() && item.element && item.element->name.startsWith(QLatin1String("imgLog")))
                ++figuras;
            if (item.text == QLatin1String("BANCO DO BRASIL"))
                nome = true;
        }
        return std::pair{figuras, nome};
    };
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set LOGO_EMPRESA = null")});
    shared::mainConnection().IBTransaction.commit();
    // The bank's picture is already on disk at this point, so zero figures prove that the file
    // alone does not make it print.
    EXPECT_EQ(pagina(), (std::pair{0, true}));
    QByteArray jpeg;
    {
        // The block ends the buffer's life before the bytes are used, so the JPEG is complete in
        // the array when it is bound to the statement. It goes as a parameter because binary data
        // cannot be written into the SQL text.
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        azul.save(&b, "JPG");
    }
    platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("update TAB_PARAMETRO set LOGO_EMPRESA = :l"),
                       {{QStringLiteral("l"), jpeg}});
    shared::mainConnection().IBTransaction.commit();
    // The bank's logo twice, the firm's twice, and the bank's name hidden.
    EXPECT_EQ(pagina(), (std::pair{4, false}));
    // The fixture's set-up does not reset LOGO_EMPRESA, so the logo is removed here. Left in
    // place, it would make later tests print pictures where they expect the bank's name.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set LOGO_EMPRESA = null")});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(ImpressaoBoletoTela, BotoesSeguemOsDireitosDoGrupo)
{
    // Group 5 may search and mark titles and nothing else on this screen.
    testsupport::execute({QStringLiteral("insert into SIS_GR_USUARIO values (5, 'Vendas')"),
                          QStringLiteral("insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO)"
                                         " values (9001, 'frmParImprimirBoletoCobranca', 'Imprimir Boletos para Cobrança', 1)"),
                          QStringLiteral("insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION)"
                                         " values (9001, 9001, 'bttMarcar', 'Marcar')"),
                          QStringLiteral("insert into SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, DS_CAPTION)"
                                         " values (9002, 9001, 'BitBtn1', 'Pesquisar')"),
                          QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (9001, 5, 9001)"),
                          QStringLiteral("insert into SIS_EVENTO_AUTORIZADO values (9002, 5, 9002)")});
    shared::mainConnection().IBTransaction.commit();
    // The group must be set before lote opens the screen, so that its rights are in force when the
    // buttons are prepared. BitBtn1 is granted as well because lote clicks it: without the search
    // there would be no titles to count.
    mw->grupousuario = 5;
    TfrmParImprimirBoletoCobranca* f = lote(0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->titulos().size(), 3u);
    EXPECT_TRUE(f->bttMarcar->isEnabled());
    // None of these four has an authorisation row for group 5, so each must be disabled although
    // titles are listed and marked. The trace names the button that fails.
    for (QPushButton* b : {f->bttDesmarcar, f->btnConfirmar, f->btnImprimirEnviar, f->btEnviar}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(b->isEnabled());
    }
}

// A title of each collection model laid out in one PDF: zbarimg reads every
// page's Interleaved 2 of 5 back to the 44 digits the model built.
TEST_F(ImpressaoBoletoTela, CodigoDeBarrasDeCadaModeloLidoNaPagina)
{
    // The format of the document number changes with the model, with its own length, separators
    // and check digit, so each row supplies one that its model accepts. Bank 001 appears with four
    // models, which shows that the model and not just the bank decides the free field.
    const struct {
        const char* banco;
        int modelo;
        const char* doc;
    } modelos[] = {
        {"001", 1, "000012345"},        {"001", 2, "12345678901-7"},   {"001", 11, "12345678901234567"},
        {"001", 7, "12345678901234567"}, {"237", 4, "17/12345678901-P"}, {"399", 6, "1234567890123404"},
        {"399", 3, "12345678901"},      {"104", 13, "123456789012"},    {"341", 7, "109/12345678-9"},
        {"409", 5, "1/12345678901/2"},  {"748", 8, "25/200012-3"},     {"033", 12, "1234567890123"},
        {"756", 17, "12345678"},        {"085", 18, "123456789"},      {"274", 19, "12345678901-2"},
    };
    TfrmRelImpressaoBoleto rel;
    rel.setPastaPrograma(pasta);
    QStringList esperados;
    for (const auto& m : modelos) {
        // Every model receives the same account data and due date, so the codes differ only
        // through the bank, the model and the document number in the table.
        banking::DadosCampoLivre d;
        d.banco = QLatin1String(m.banco);
        d.modelo = m.modelo;
        d.docCobranca = QLatin1String(m.doc);
        d.agencia = QStringLiteral("1234");
        d.dvAgencia = QStringLiteral("5");
        d.conta = QStringLiteral("67890");
        d.dvConta = QStringLiteral("1");
        d.cedente = QStringLiteral("7654321");
        d.carteira = QStringLiteral("17");
        d.aplicacao = QStringLiteral("02");
        d.convenioLider = QStringLiteral("112233");
        d.operacao = QStringLiteral("870");
        d.vencimento = QDate(2025, 3, 10);
        banking::TituloRegistro t;
        t.idFinanceiro = QStringLiteral("1");
        t.nmPessoa = QStringLiteral("EMPRESA LTDA");
        t.nmTitular = t.nmPessoa;
        t.cdBanco = d.banco;
        t.codigoBarra = banking::MontaCodigoBarras(d.banco, d.vencimento, platform::Decimal::fromInt64(150), false,
                                                    banking::MontaCampoVariavel(d));
        // Nineteen digits for bank, currency, check digit, due factor and value plus 25 free
        // digits make 44. Interleaved 2 of 5 codes digits in pairs, so an odd length could not be
        // drawn as it stands. The message tells which model went wrong.
        ASSERT_EQ(t.codigoBarra.size(), 44) << m.banco << " modelo " << m.modelo;
        // Stored in the same order as the titles are added, which is what lets page i + 1 of the
        // PDF be compared with entry i.
        esperados << t.codigoBarra;
        rel.AdicionaDadosMultiplos(t);
    }
    const QString pdf = pasta + QStringLiteral("/modelos.pdf");
    rel.SalvaPdf(pdf);
    for (int i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("%1 modelo %2").arg(QLatin1String(modelos[i].banco)).arg(modelos[i].modelo).toStdString());
        const QString png = pasta + QStringLiteral("/modelo_%1.png").arg(i);
        // PDF pages are counted from 1 and the list from 0, hence i + 1. The page goes through an
        // image file because the reader works on pictures, so the bars are checked as drawn and
        // not as data.
        ASSERT_TRUE(testsupport::pdfPageImage(pdf, i + 1, 300).save(png));
        // The comparison is with a list of one entry, so a second code on the page fails as surely
        // as a wrong digit. "I2/5:" is the symbology prefix that zbarimg puts before the digits.
        EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("I2/5:") + esperados[i]});
    }
}
