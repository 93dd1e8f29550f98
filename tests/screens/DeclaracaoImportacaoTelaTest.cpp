/*
 * Enters an import operation by keyboard, fills it from a JSON declaration and checks the result
 * in the dialog, in the database and on the form. The fixture prepares the records and replaces
 * the person search, and the helpers press keys, choose list values and change pages. Modal
 * dialogs are handled by callbacks that must be queued before the key that opens them, one nested
 * in the other for the file choice. Stored values are read through a second database attachment,
 * so they count only once committed. The last part looks up the service token's field in the
 * general settings.
 */
#include "commercial/Fixtures.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnDetalhesDeclaracaoImportacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// An import on a new installation's database, by keyboard at 1366x768: the
// operation typed, "Importação" opened on "8.Dados Adicionais", the
// declaration captured from a JSON file (its product becomes the
// document's item), the dialog closed and the totals shown on "1.Dados
// Gerais".
class DeclaracaoImportacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("declaracao-importacao"); }

    // The base set-up comes first because the lines after it already use mw. The opening mode is
    // set before any form is opened.
    void SetUp() override
    {
        ProgramaSuite::SetUp();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    }
    // The search launcher is cleared first, and pendentes_ is released only after the base has
    // torn down, so it covers the closing of the program too.
    void TearDown() override
    {
        shared::setPersonSearchLauncher({});
        ProgramaSuite::TearDown();
        pendentes_.reset();
    }
    // The modifier serves shortcuts such as Alt with a digit. The wait lets the key's effects,
    // including dialogs it opens, run their course before the caller checks anything.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(200);
        testsupport::esperaCliques();
    }
    // Chooses by the data behind the entry, not its text: Home goes to the first row, then Down is
    // pressed until the value matches, so a value in the third row takes two presses. A failed
    // ASSERT here leaves only this helper, and the test carries on.
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        // The count bounds the presses, so a value that is not in the list ends the loop and is
        // reported by the assertion below with the list's name.
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(lista->currentData(), valor) << lista->objectName().toStdString();
    }
    // Another attachment sees only committed rows, so a value read here proves that the form saved
    // it and did not merely display it.
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }    // The page of the operation form that holds the widget, opened with
    // Alt and its digit.
    static void abrePaginaDe(TfrmNFComercio* venda, QWidget* w)
    {
        // Page index i answers to Alt and digit i + 1: index 0 is Alt+1 and index 7 is Alt+8.
        // isAncestorOf finds the widget at any depth within the page.
        for (int i = 0; i < venda->pc->count(); ++i)
            if (venda->pc->widget(i)->isAncestorOf(w)) {
                // The key goes to the focused widget, as a real key press would, or to the page
                // control when nothing has focus.
                tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key(Qt::Key_1 + i),
                      Qt::AltModifier);
                // Checks that the page really changed. If it did not, the messages shown so far
                // are printed.
                ASSERT_EQ(venda->pc->currentIndex(), i) << avisos().toStdString();
                return;
            }
        FAIL() << "page of " << w->objectName().toStdString();
    }

    // Our company, the foreign supplier, its product and the import type.
    void registros()
    {
        // Rows that others refer to come first: the city before the addresses, the operation type
        // before the user's link to it. "update or insert" replaces a row that already exists
        // instead of failing on a duplicate key.
        testsupport::execute({
            QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9801, 'Santos',"
                           " 'SP', 3548500)"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF,"
                           " CT_EMPRESA) values (9801, 'IMPORT', 'Importadora Litoral Ltda', 'IMPORTADORA', 'J', '11222333000181',"
                           " 'S')"),
            QStringLiteral("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9801, 9801, '11010000', 9801, 'Rua do Porto', '1', 'Centro',"
                           " 'S', 'S')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FORNECEDOR)"
                           " values (9802, 'GLOBAL', 'GLOBAL PARTS INC', 'GLOBAL PARTS', 'J', 'S')"),
            QStringLiteral("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9802, 9802, '11010000', 9801, 'Harbour Road', '9', 'Docks',"
                           " 'S', 'S')"),
            QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE,"
                           " DS_CODIGO_IPI) values (9803, 'ABC123', 'PARAFUSO M6', 'PARAFUSO M6', 'UN', '8471.30.12')"),
            QStringLiteral("update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('3102', 1)"),
            QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO,"
                           " NM_CFOP, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ST_COMERCIAL, ST_ATIVA,"
                           " DS_SERIE_NF, CD_CFOP3) values (9840, 1, 'IMP', 'IMPORTACAO', 'COMPRA PARA COMERCIALIZACAO', 1, 55, 'S',"
                           " 'S', 'S', 'S', '1', '3102')"),
            QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9840) matching"
                           " (ID_USUARIO, ID_NAT_OPERACAO)")
                .arg(usuario()),
        });
        // Makes the rows permanent while keeping the transaction's context open for the program.
        shared::mainConnection().IBTransaction.commitRetaining();
        // Stands in for the search window and returns the foreign supplier at once, whatever is
        // searched for.
        shared::setPersonSearchLauncher([](const QString&) { return 9802; });
    }

    // Held by pointer so that its life can start after the base set-up and end after the base
    // tear-down.
    std::unique_ptr<platform::PendingSteps> pendentes_;
};

TEST_F(DeclaracaoImportacaoTela, CapturedFromAJsonFileAndTotalsShownByKeyboard)
{
    registros();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("di-2501234567.json"));
    {
        // The inner block closes the file, so its content is on disk before the dialog reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The amounts agree with one another: 1234,56 plus duty 172,84 is the IPI base 1407,40,
        // and 5% of that is 70,37. On 1234,56, 2.10% gives 25,93 and 9.65% gives 119,14. Amounts
        // use a decimal comma and rates a point, so both notations are read. The description
        // starts with the code of product 9803, and ncm has the digits of its DS_CODIGO_IPI
        // without the points.
        f.write(R"([{"descricao_mercadoria": "ABC123 PARAFUSO M6 AÇO INOX", "adicao": "1", "item_adicao": "1",
                     "quantidade": "10,000", "valor_aduaneiro": "1234,56", "valor_ii": "172,84",
                     "base_calculo_ipi": "1407,40", "ipi_aliquota": "5.00", "valor_ipi": "70,37",
                     "base_calculo_pis": "1234,56", "pis_pasep_aliquota": "2.10", "valor_pis_pasep": "25,93",
                     "cofins_aliquota": "9.65", "valor_cofins": "119,14", "ncm": "84713012",
                     "fornecedor": "Global Parts Inc", "cnpj_importador": "11222333000181",
                     "di_registro": "05/03/2025", "di_desembaraco": "07/03/2025", "di": "2501234567",
                     "nome_local_desembaraco": "PORTO DE SANTOS", "codigo_forma_importacao": "1",
                     "nome_via_transporte": "POSTAL", "peso_liquido": "12,5"}])");
    }

    // --- the import operation typed -------------------------------------------------------------------
    QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
    ASSERT_NE(operacoes, nullptr);
    operacoes->trigger();
    QApplication::processEvents();
    // Focus and shortcuts need an active window, so one is activated if the application has none.
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    // F2 starts a new record, which the dataset's Insert state confirms before anything is typed.
    tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
    ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
    escolheValor(venda->RxDBLookupCombo9, 9840);
    // Alt+R starts the person search, which the launcher set in registros answers with 9802.
    tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), 9802) << avisos().toStdString();
    escolheValor(venda->cmbEmpresa, 9801);
    const QString hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
        // Reached by Tab, as the user does: the date shown is selected and typed over.
        data->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(data, hoje);
        QTest::keyClick(data, Qt::Key_Tab);
    }
    Script::clearShown();
    // Leaving for the second page saves the operation. Browse state shows that the record was
    // posted and is no longer being edited.
    tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
    // Read only after the save. The number identifies the document in the queries below, so the
    // test stops if it is not positive.
    const int documento = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    ASSERT_GT(documento, 0);

    // --- "Importação": the declaration captured, then closed ------------------------------------------
    abrePaginaDe(venda, venda->btnInformacaoDI);
    bool abriu = false;
    // Queued before the button is pressed, because the key press that opens the dialog does not
    // return until the dialog is done. The callback plays the user, and its return value is the
    // dialog's result.
    Script::queueDialog([&](QDialog& d) {
        // Turns null if confirming destroys the dialog, so the checks after BitBtn1 can still ask
        // about it.
        QPointer<QDialog> guarda(&d);
        auto* dialogo = qobject_cast<TfrmDetalhesDeclaracaoImportacao*>(&d);
        // Noted here and asserted outside, since ASSERT macros cannot be used in a function that
        // returns a value.
        abriu = dialogo != nullptr;
        if (!dialogo)
            return int(QDialog::Rejected);
        d.show();
        QTest::qWait(100);
        EXPECT_TRUE(dialogo->btnCapturarDadosDI->isEnabled());
        foto("1-informacoes-importacao");
        // The file dialog opens while the capture button's key is being handled, so its callback
        // has to be queued from inside this one.
        Script::queueDialog([&arquivo](QDialog& f) {
            auto* escolha = qobject_cast<QFileDialog*>(&f);
            if (!escolha)
                return int(QDialog::Rejected);
            escolha->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
        Script::clearShown();
        tecla(dialogo->btnCapturarDadosDI, Qt::Key_Space);
        EXPECT_EQ(dialogo->edtNomeArquivo->text(), QStringLiteral("di-2501234567.json"));
        EXPECT_EQ(dialogo->mskNumeroDI->text(), QStringLiteral("2501234567")) << avisos().toStdString();
        EXPECT_EQ(dialogo->dtDI->text(), QStringLiteral("05/03/2025"));
        // The list entries expected for the file's codigo_forma_importacao "1" and, on the next
        // line, for its "POSTAL".
        EXPECT_EQ(dialogo->lkFormaImportacao->currentData(), QVariant(-305));
        EXPECT_EQ(dialogo->lkViaTransporte->currentData(), QVariant(-297));
        EXPECT_FALSE(Script::shown().empty()) << avisos().toStdString();
        // The emptiness test is repeated in the condition because EXPECT does not stop the
        // callback, and back() on an empty list is undefined.
        EXPECT_TRUE(!Script::shown().empty() && Script::shown().back().text.startsWith(
            QStringLiteral("Declaração de Importação capturada com sucesso. Foram capturados 1 itens")))
            << avisos().toStdString();
        // The rest by keyboard: the document type and the clearance state.
        tecla(dialogo->rbDI, Qt::Key_Space);
        escolheValor(dialogo->lkEstadoDesembaraco, QStringLiteral("SP"));
        foto("2-declaracao-capturada");
        Script::clearShown();
        tecla(dialogo->BitBtn1, Qt::Key_Space);
        // A confirmation without complaint shows no message, so the record must still be empty.
        EXPECT_TRUE(Script::shown().empty()) << avisos().toStdString();
        // Passes whether the dialog was destroyed or only hidden. The result is then taken from it
        // if it still exists.
        EXPECT_FALSE(guarda && guarda->isVisible());
        return guarda ? guarda->result() : int(QDialog::Rejected);
    });
    tecla(venda->btnInformacaoDI, Qt::Key_Space);
    ASSERT_TRUE(abriu) << avisos().toStdString();
    // An answer left in the queue would mean that an expected question or dialog never came up.
    EXPECT_EQ(Script::pendingAnswers(), 0);

    // The product is found as 9803, and the amounts are stored as numbers: "1234,56" in the file
    // becomes 1234.56.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select i.ID_PRODUTO || '|' || i.NO_ADICAO || '|' || i.NO_ITEM_ADICAO || '|' ||"
                                            " i.VL_TOTAL || '|' || i.VL_IMPOSTO_IMPORTACAO || '|' || i.VL_IPI from"
                                            " MOV_NF_COMERCIO_ITEM i where i.ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("9803|1|1|1234.56|172.84|70.37"));
    // Other expenses are duty, PIS and COFINS together: 172.84 + 25.93 + 119.14 = 317.91, with the
    // IPI of 70.37 left out. In SQL a single null makes the whole concatenation null, so the
    // failure text repeats the query with 'n' in place of nulls to show which column is empty.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_DI || '|' || TP_DI || '|' || SG_ESTADO_DESEMBARACO || '|' ||"
                                            " VL_PRODUTOS || '|' || VL_OUT_DESPESAS from MOV_NF_COMERCIO where"
                                            " ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("2501234567|0|SP|1234.56|317.91"))
        << avisos().toStdString() << " / "
        << segundaEstacao(QStringLiteral("select coalesce(DS_DI, 'n') || '|' || coalesce(TP_DI, 'n') || '|' ||"
                                         " coalesce(SG_ESTADO_DESEMBARACO, 'n') || '|' || coalesce(VL_PRODUTOS, 'n') || '|' ||"
                                         " coalesce(VL_OUT_DESPESAS, 'n') from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                              .arg(documento))
               .toStdString();

    // --- the totals on the form ---------------------------------------------------------------------------
    auto* produtos = venda->findChild<QLineEdit*>(QStringLiteral("VL_PRODUTOS"));
    ASSERT_NE(produtos, nullptr);
    abrePaginaDe(venda, produtos);
    // The form must show the stored amounts in Brazilian notation, with a point for thousands and
    // a comma for decimals.
    EXPECT_EQ(produtos->text(), QStringLiteral("1.234,56")) << avisos().toStdString();
    EXPECT_EQ(venda->findChild<QLineEdit*>(QStringLiteral("VL_IPI"))->text(), QStringLiteral("70,37"));
    EXPECT_EQ(venda->findChild<QLineEdit*>(QStringLiteral("VL_OUT_DESPESAS"))->text(), QStringLiteral("317,91"));
    foto("3-totais-da-operacao");

    // The service's token lies with the NF-e's technician on "5A. NF-e".
    QAction* parametros = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Configurações Gerais"));
    ASSERT_NE(parametros, nullptr);
    parametros->trigger();
    QApplication::processEvents();
    auto* token = mw->findChild<QLineEdit*>(QStringLiteral("edtTokenServicoDI"));
    ASSERT_NE(token, nullptr) << avisos().toStdString();
    // Climbs from the field to the top and selects, in each tab control on the way, the page that
    // contains it, so nested tabs are handled too.
    for (QWidget* w = token->parentWidget(); w; w = w->parentWidget()) {
        if (auto* paginas = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->widget(i)->isAncestorOf(token))
                    paginas->setCurrentIndex(i);
    }
    // Scrolling comes after the tabs are switched, when the field's page is the one in view.
    for (QWidget* w = token->parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w))
            rolagem->ensureWidgetVisible(token);
    QApplication::processEvents();
    // isVisible holds only if every parent is shown as well, so it fails if one of the tabs was
    // not switched.
    EXPECT_TRUE(token->isVisible());
    // The token must be masked on screen, which also keeps it unreadable in the picture taken
    // next.
    EXPECT_EQ(token->echoMode(), QLineEdit::Password);
    foto("4-token-do-servico-di");
}

}  // namespace
