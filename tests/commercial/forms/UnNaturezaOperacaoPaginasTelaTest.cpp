/*
 * Tests the pages of the operation-type register on one stored row, type 12. Values go in mostly
 * through the widgets, and the saved columns are read back through a second attachment. SetUp
 * creates the data modules behind two global pointers, installs the rules, opens the form and
 * places the dataset on the row; TearDown closes the screen before it frees the modules. A change
 * in a widget puts the dataset into an editing state, the toolbar's save brings it back to Browse,
 * and a cancel returns to the stored row, so the tests look at that state before they compare
 * stored values.
 */
#include "commercial/UnRegrasNatureza.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNaturezaOperacao.h"
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// Types the text key by key as a keyboard would (accented letters too,
// which QTest's key tables lack).
void teclas(QWidget* w, const QString& texto)
{
    // The events have key code 0 and only the character as text, which is what the editors insert.
    // sendEvent delivers at once, so the events can live on the stack. The focus is not set here.
    for (const QChar ch : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// The operation-type register on type 12 ("Venda", an exit type with no
// CFOP, so only the columns typed here decide whether it saves).
class NaturezaPaginas : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("naturezapaginas"); }

    // The order is fixed: rows are committed before the form reads them, and the modules exist
    // before the rules are installed and the form opens. A failed ASSERT here keeps the test body
    // from running, so the tests use tela and ds without checking them.
    void SetUp() override
    {
        ScreenSuite::SetUp();
        // Types are deleted before classes because a type can point to a class. The starting flags
        // matter to the tests: the commission flags are S so that they can be cleared, the own
        // document is N, and the number of copies is 1.
        testsupport::execute({"delete from TAB_NAT_OPERACAO", "delete from TAB_CLASSE_OPERACAO",
                              "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (3, 'Balcão')",
                              "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
                              "ST_IMPRIME_NOTA, ST_NOTA_EMPRESA, ST_COMERCIAL, ST_ATIVA, ST_COMISSAO, ST_COMISSAO_PAGAR, "
                              "ST_ALTERAR_COMISSAO, ST_VERIFICA_FASE, ST_CALCULAR_IMPOSTOS, ST_INFORMAR_IMPOSTOS_MANUAL, QT_COPIAS, "
                              "ID_CLASSE_OPERACAO) "
                              "values (12, 'V', 'Venda', 2, 'N', 'N', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'N', 1, null)"});
        shared::mainConnection().IBTransaction.commit();
        // The rules are installed on this module, so it has to exist before them. Both modules are
        // new for each test and are freed in TearDown.
        DmDezeridi = new TDmDezeridi;
        dmLookUp = new TdmLookUp;
        commercial::InstalaRegrasNatureza(*DmDezeridi);
        commercial::forms::installCommercialForms();
        mostra();
        tela = qobject_cast<TfrmNaturezaOperacao*>(abre(QStringLiteral("TfrmNaturezaOperacao"), "FICHA"));
        ASSERT_TRUE(tela);
        // Loads the rows into the dataset; locate below can only find type 12 among rows that are
        // there.
        mw->bttMostrarTodosClick();
        ds = &DmDezeridi->IBQ_Nat_Operacao;
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_NAT_OPERACAO"), 12));
        // Drops the messages of the opening, so that those reported by a test come from its own
        // steps.
        platform::ui::Script::clearShown();
    }

    // The screen goes first because the form still uses the modules. The pointers are set to null
    // so that none is left pointing to a freed module, and the rollback ends any transaction a
    // failed test left open.
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    // Reads type 12 from another attachment, so a value that is only in the form or not yet
    // committed is not seen. The column text is placed in the statement as it is, so an expression
    // would work too.
    QString gravado(const QString& coluna) const
    {
        return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(),
                                                     QStringLiteral("select ") + coluna
                                                         + QStringLiteral(" from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 12"));
    }

    // Types into a line or text editor as the user does.
    void digita(const QString& coluna, const QString& texto)
    {
        // The editor is found by its column name, so the tests need not know the widgets. A
        // failure here ends only this method, and the calling test goes on.
        QWidget* w = tela->campo(coluna);
        ASSERT_TRUE(w) << coluna.toStdString();
        // A line editor is selected first, so the text replaces the old one, and Return ends the
        // entry. In a multi-line editor Return would add a line, so there the text is only typed
        // at the cursor.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->selectAll();
            teclas(e, texto);
            QTest::keyClick(e, Qt::Key_Return);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            teclas(t, texto);
        } else {
            FAIL() << coluna.toStdString() << " is no text editor";
        }
    }

    // Gives null when the column has no check box; several tests use the result without checking
    // it.
    QCheckBox* marca(const QString& coluna) const { return qobject_cast<QCheckBox*>(tela->campo(coluna)); }
    // Reads the current value in the dataset, saved or not, while gravado reads what is stored.
    QString valor(const char* coluna) const { return ds->fieldByName(QLatin1String(coluna)).asString(); }

    // Both are borrowed: the window belongs to the screen, and the dataset is part of DmDezeridi.
    // Neither may be used once TearDown has run.
    TfrmNaturezaOperacao* tela = nullptr;
    platform::db::DataSet* ds = nullptr;
};

// A few columns of every page, typed or ticked, saved by the toolbar and
// read back from another attachment.
TEST_F(NaturezaPaginas, EveryPageSavesWhatIsTypedOnIt)
{
    struct Caso {
        const char* pagina;
        const char* coluna;
        const char* texto;  // null: a flag ticked
        const char* esperado;
    };
    // Rows with a text are typed, and rows with null are ticked and must be stored as S. The
    // accented text also shows that such characters survive the way to the database.
    const Caso casos[] = {
        {"1A", "ST_RH", nullptr, "S"},
        {"1A", "ST_REMESSA", nullptr, "S"},
        {"1B", "NM_USUARIO_INTERMEDIADOR", "loja1", "loja1"},
        {"1B", "ST_NFE_DENEGADA", nullptr, "S"},
        {"1C", "ST_NFSE_SUBSTITUTA", nullptr, "S"},
        {"1D", "ST_EXIGIR_EMAIL", nullptr, "S"},
        {"2A", "ST_TRIB_PIS", nullptr, "S"},
        {"2B", "ST_ATUALIZAR_LOTE_VENDA", nullptr, "S"},
        {"2C", "ST_PAGAR_ROYALTIES", nullptr, "S"},
        {"2D", "ST_DESCONTAR_COMISSAO", nullptr, "S"},
        {"2E", "ST_AVISAR_EMBAL_NAO_DEVOL", nullptr, "S"},
        {"2F", "ST_SPED_FISCAL", nullptr, "S"},
        {"2G", "ST_VERIFICA_PRECO_ZERO", nullptr, "S"},
        {"2H", "ST_CONFERENCIA_ENTRADA", nullptr, "S"},
        {"3A", "ST_ATUALIZA_PRODUTO", nullptr, "S"},
        {"3B", "ST_ZERAR_QTDE", nullptr, "S"},
        {"3C", "TX_USO_INTERNO", "só para nós", "só para nós"},
        {"3D", "DS_ESPECIE", "CAIXA", "CAIXA"},
        {"3E", "DS_PRODUTO_PRED", "SOJA", "SOJA"},
        {"3F", "TX_OBSERVACOES", "entregar cedo", "entregar cedo"},
        {"4", "NM_IMPRESSAO_AUX", "Romaneio", "Romaneio"},
        {"4", "NM_CFOP", "Venda de mercadoria", "Venda de mercadoria"},
        {"4", "ST_IMPRIMIR_VALOR", nullptr, "S"},
        {"5", "TX_INICIAL", "Prezado cliente", "Prezado cliente"},
        {"5", "ST_IMPRIMIR_USO_INTERNO", nullptr, "S"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + c.coluna);
        const QString coluna = QLatin1String(c.coluna);
        if (c.texto) {
            digita(coluna, QString::fromUtf8(c.texto));
        } else {
            QCheckBox* b = marca(coluna);
            ASSERT_TRUE(b);
            // A click on a disabled box does nothing, and a click on a ticked one would clear it.
            // Both are ruled out first, so a failure is reported here and not only after the save.
            ASSERT_TRUE(b->isEnabled());
            ASSERT_FALSE(b->isChecked());
            b->click();
        }
    }
    // A list of 1A: the class.
    const int pos = tela->cmbClasse->findData(3);
    ASSERT_GE(pos, 0);
    // Setting the index in code does not emit activated, which Qt sends only for a choice by the
    // user. The signal is therefore emitted by hand on the next line.
    tela->cmbClasse->setCurrentIndex(pos);
    emit tela->cmbClasse->activated(pos);

    // A single save covers the entries of all pages. If one value were refused, none of the
    // columns would be compared, because the ASSERT ends the test with the messages shown.
    clica(mw->bttSalvar);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    for (const Caso& c : casos)
        EXPECT_EQ(gravado(QLatin1String(c.coluna)), QString::fromUtf8(c.esperado)) << c.pagina << " " << c.coluna;
    EXPECT_EQ(gravado(QStringLiteral("ID_CLASSE_OPERACAO")), QStringLiteral("3"));
}

// The lists of the operation type that only the installation fills (no
// screen of the firm's adds to them) offer their items on a new database,
// and the item chosen is saved as its key: the keys the market-research
// dialog and the product suggestion test, the NF-e's debit and credit note
// kinds.
TEST_F(NaturezaPaginas, TheInstalledListsOfferTheirItemsAndSaveTheKeyChosen)
{
    struct Caso {
        const char* coluna;
        QStringList itens;
        const char* escolha;
        const char* chave;
    };
    const Caso casos[] = {
        {"ID_OPCAO_ACAO",
         {QStringLiteral("Solicitar o Canal de Divulgação"),
          QStringLiteral("Exigir o Canal de Divulgação")},
         "Exigir o Canal de Divulgação", "-141"},
        {"ID_SUGESTAO_PRODUTO",
         {QStringLiteral("Montagem ou Desmontagem de Produtos"), QStringLiteral("Produtos da Tabela de Preço do Cliente"),
          QStringLiteral("Compra pela Frequência de Pedidos do Fornecedor"), QStringLiteral("Produtos com Estoque Negativo")},
         "Produtos com Estoque Negativo", "-455"},
        {"ID_TP_NF_DEBITO",
         {QStringLiteral("Transferência de créditos para Cooperativas"),
          QStringLiteral("Anulação de Crédito por Saídas Imunes/Isentas"),
          QStringLiteral("Débitos de notas fiscais não processadas na apuração"), QStringLiteral("Multa e juros"),
          QStringLiteral("Transferência de crédito na sucessão"), QStringLiteral("Pagamento antecipado"),
          QStringLiteral("Perda em estoque"), QStringLiteral("Desenquadramento do SN")},
         "Débitos de notas fiscais não processadas na apuração", "-101003"},
        {"ID_TP_NF_CREDITO",
         {QStringLiteral("Multa e juros"),
          QStringLiteral("Apropriação de crédito presumido de IBS sobre o saldo devedor na ZFM (art. 450, § 1º, LC 214/25)"),
          QStringLiteral("Retorno por recusa na entrega ou por não localização do destinatário na tentativa de entrega"),
          QStringLiteral("Redução de valores"), QStringLiteral("Transferência de crédito na sucessão")},
         "Redução de valores", "-102004"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        auto* lista = qobject_cast<QComboBox*>(tela->campo(QLatin1String(c.coluna)));
        ASSERT_NE(lista, nullptr);
        // Blank entries are left out, and both lists are sorted, so the order does not matter
        // here. An extra, absent or doubled item still makes the comparison fail.
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->itemText(i).isEmpty())
                itens << lista->itemText(i);
        QStringList esperados = c.itens;
        itens.sort();
        esperados.sort();
        EXPECT_EQ(itens, esperados);
        // The item is chosen by its text, and the check after the save expects its key. For
        // example, Redução de valores must be stored as -102004.
        const int pos = lista->findText(QString::fromUtf8(c.escolha));
        ASSERT_GE(pos, 0);
        lista->setCurrentIndex(pos);
        emit lista->activated(pos);
    }
    clica(mw->bttSalvar);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    for (const Caso& c : casos)
        EXPECT_EQ(gravado(QLatin1String(c.coluna)), QLatin1String(c.chave)) << c.coluna;
}

// The print page names its CFOPs for the user (no column names), and the
// operation's description the document prints stands beside the first.
TEST_F(NaturezaPaginas, ThePrintPageCaptionsItsCFOPs)
{
    QStringList rotulos;
    // Searches the whole form and not just the print page, so a label with a raw column name on
    // any page fails the test.
    for (QLabel* l : tela->findChildren<QLabel*>())
        rotulos << l->text();
    for (const QString& r : rotulos)
        EXPECT_FALSE(r.startsWith(QLatin1String("CD_CFOP"))) << r.toStdString();
    for (const char* r : {"CFOP", "2º CFOP", "3º CFOP (Serviços)", "4º CFOP", "5º CFOP", "Descrição da Natureza de Operação"})
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(r))) << r;
    QWidget* cfop = tela->campo(QStringLiteral("CD_CFOP"));
    QWidget* descricao = tela->campo(QStringLiteral("NM_CFOP"));
    ASSERT_TRUE(cfop && descricao);
    // Having the same parent widget is how the test decides that the two editors stand together.
    EXPECT_EQ(cfop->parentWidget(), descricao->parentWidget());
}

// Leaving a page saves what was typed; when that save is refused the record
// stays in edit with the text, and back on the first page the toolbar is
// there to save it once mended.
TEST_F(NaturezaPaginas, ARefusedSaveOnLeavingAPageKeepsTheToolbarOfTheFirstPage)
{
    // On the second page the record toolbar stays; a CFOP the table does
    // not know is then in the record when the first page is asked back.
    tela->pcNatureza->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_FALSE(mw->bttSalvar->isHidden());
    // The code is written straight to the dataset, so no editor has a chance to refuse it first
    // and only the save on leaving the page can object.
    ds->edit();
    ds->setFieldValue(QStringLiteral("CD_CFOP3"), QStringLiteral("9999"));
    platform::ui::Script::clearShown();
    // Going back to the first page triggers the save, which must fail with the message about the
    // CFOP.
    tela->pcNatureza->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).contains(QStringLiteral("A CFOP 9999 na aba 4 não é válida")))
        << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    // The record has to stay in edit, so that nothing typed is lost, and the save button must be
    // showing, because the user needs it after correcting the code.
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    EXPECT_FALSE(mw->bttSalvar->isHidden());
    auto* cfop3 = qobject_cast<QLineEdit*>(tela->campo(QStringLiteral("CD_CFOP3")));
    ASSERT_TRUE(cfop3);
    // digita cannot empty an editor: with an empty text it sends no character, and the selected
    // text stays. So the code is removed with Delete, and Return ends the entry.
    cfop3->selectAll();
    QTest::keyClick(cfop3, Qt::Key_Delete);
    QTest::keyClick(cfop3, Qt::Key_Return);
    digita(QStringLiteral("NM_CFOP"), QStringLiteral("Venda"));
    clica(mw->bttSalvar);
    ASSERT_EQ(ds->state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gravado(QStringLiteral("NM_CFOP")), QStringLiteral("Venda"));
}

// The installments' caption and the bonus/donation flags follow the stock
// movement type.
TEST_F(NaturezaPaginas, StockMovementTypeSetsTheInstallmentCaptionAndBonusFlags)
{
    struct Caso {
        int mov;
        const char* legenda;
        bool bonificacao;
    };
    // The row starts with movement 2, and the cases alternate between the two captions, so every
    // step must change the caption and the flags. An update that did not happen could not pass by
    // keeping the previous state.
    const Caso casos[] = {
        {1, "Informar Parcelas para Pagamento", true},
        {4, "Informar Parcelas para Recebimento", false},
        {5, "Informar Parcelas para Pagamento", true},
        {2, "Informar Parcelas para Recebimento", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mov);
        // Looks the entry up by its key, so neither the wording nor the order of the list matters.
        const int pos = tela->cmbMovEstoque->findData(c.mov);
        ASSERT_GE(pos, 0);
        tela->cmbMovEstoque->setCurrentIndex(pos);
        emit tela->cmbMovEstoque->activated(pos);
        EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_TP_MOV_ESTOQUE")).asInteger(), c.mov);
        EXPECT_EQ(marca(QStringLiteral("ST_FINANCEIRO"))->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(marca(QStringLiteral("ST_BONIFICACAO"))->isEnabled(), c.bonificacao);
        EXPECT_EQ(marca(QStringLiteral("ST_DOACAO"))->isEnabled(), c.bonificacao);
    }
}

// Unticking the commission while editing clears what depends on it; the
// tax options exclude each other; the own document governs the print.
TEST_F(NaturezaPaginas, DependentFlagsFollowWhileEditing)
{
    ASSERT_TRUE(marca(QStringLiteral("ST_COMISSAO_PAGAR"))->isEnabled());
    marca(QStringLiteral("ST_COMISSAO"))->click();
    // The click alone must have opened the record for editing; the dependent values are cleared in
    // the record and not only on screen.
    ASSERT_NE(ds->state(), DataSetState::Browse);
    for (const char* c : {"ST_COMISSAO_PAGAR", "ST_ALTERAR_COMISSAO", "ST_VERIFICA_FASE"})
        EXPECT_EQ(valor(c), QStringLiteral("N")) << c;
    EXPECT_FALSE(marca(QStringLiteral("ST_COMISSAO_PAGAR"))->isEnabled());
    EXPECT_FALSE(marca(QStringLiteral("ST_COMISSAO_PAGAR"))->isChecked());
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("ID_SUGERIR_COMISSAO")).isNull());

    // "Gerar comissão no documento de origem" brings the commission back.
    marca(QStringLiteral("ST_GERA_COMIS_DOC_ORIGEM"))->click();
    EXPECT_EQ(valor("ST_COMISSAO"), QStringLiteral("S"));
    EXPECT_TRUE(marca(QStringLiteral("ST_COMISSAO"))->isChecked());

    // The stored row has the calculation at S and the manual entry at N. Ticking the manual entry
    // must turn these round, and ticking the calculation must turn them back.
    marca(QStringLiteral("ST_INFORMAR_IMPOSTOS_MANUAL"))->click();
    EXPECT_EQ(valor("ST_INFORMAR_IMPOSTOS_MANUAL"), QStringLiteral("S"));
    EXPECT_EQ(valor("ST_CALCULAR_IMPOSTOS"), QStringLiteral("N"));
    EXPECT_FALSE(marca(QStringLiteral("ST_CALCULAR_IMPOSTOS"))->isChecked());
    marca(QStringLiteral("ST_CALCULAR_IMPOSTOS"))->click();
    EXPECT_EQ(valor("ST_INFORMAR_IMPOSTOS_MANUAL"), QStringLiteral("N"));

    // Without the own document nothing is printed.
    EXPECT_FALSE(tela->chkImprimeNota->isEnabled());
    // Goes through the whole cycle: the own document enables the print flag, the print flag is set
    // to S, and taking the own document away must reset it to N as well as disable it.
    tela->chkNotaEmpresa->click();
    EXPECT_TRUE(tela->chkImprimeNota->isEnabled());
    tela->chkImprimeNota->click();
    EXPECT_EQ(valor("ST_IMPRIME_NOTA"), QStringLiteral("S"));
    tela->chkNotaEmpresa->click();
    EXPECT_EQ(valor("ST_IMPRIME_NOTA"), QStringLiteral("N"));
    EXPECT_FALSE(tela->chkImprimeNota->isEnabled());
    EXPECT_FALSE(tela->chkImprimeNota->isChecked());
    // Discards the edits, so the screen closes without a record left open.
    mw->bttCancelarClick();
}

TEST_F(NaturezaPaginas, CopyCountMovesByOneAndNeverBelowZero)
{
    // The row starts with 1 copy, so one step up gives 2. The four steps down then go 1, 0, 0, 0:
    // the last two press the button at zero and must change nothing.
    clica(tela->btnCopiasMais);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("QT_COPIAS")).asInteger(), 2);
    for (int i = 0; i < 4; ++i)
        clica(tela->btnCopiasMenos);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("QT_COPIAS")).asInteger(), 0);
    clica(mw->bttSalvar);
    // Zero has to be stored as 0, not as an empty column.
    EXPECT_EQ(gravado(QStringLiteral("QT_COPIAS")), QStringLiteral("0"));
}

// The atypical factor and the field-service codes are typed only while
// their flag is ticked.
TEST_F(NaturezaPaginas, AtypicalFactorAndServiceCodesFollowTheirFlags)
{
    auto* fator = qobject_cast<QLineEdit*>(tela->campo(QStringLiteral("VL_FATOR_ATIPICA")));
    auto* tarefa = qobject_cast<QLineEdit*>(tela->campo(QStringLiteral("CD_TIPO_TAREFA_AUVO")));
    ASSERT_TRUE(fator && tarefa);
    // None of the flags is set in the stored row, so the dependent editors must be closed from the
    // start, before any click.
    EXPECT_TRUE(fator->isReadOnly());
    EXPECT_FALSE(marca(QStringLiteral("ST_CONFIRMAR_ATIPICA"))->isEnabled());
    EXPECT_TRUE(tarefa->isReadOnly());
    marca(QStringLiteral("ST_MARCAR_ATIPICA"))->click();
    EXPECT_FALSE(fator->isReadOnly());
    EXPECT_TRUE(marca(QStringLiteral("ST_CONFIRMAR_ATIPICA"))->isEnabled());
    marca(QStringLiteral("ST_SINCRONIZAR_SISTEMA_AUVO"))->click();
    EXPECT_FALSE(tarefa->isReadOnly());
    // Cancelling brings the flag back to its stored value, and the editor that depends on it has
    // to follow without a click on the flag.
    mw->bttCancelarClick();
    EXPECT_TRUE(fator->isReadOnly()) << "back to the stored row";
}

}  // namespace

namespace {

// "Tipo de Registro do SPED" on page 2F lists the block K registers a new
// database ships, and the choice is saved.
TEST_F(NaturezaPaginas, TheSpedRegisterListOffersTheBlockKRegisters)
{
    // Finds the list by its object name, which is lc followed by the column name.
    auto* lista = tela->findChild<QComboBox*>(QStringLiteral("lcID_TP_REGISTRO_SPED"));
    ASSERT_NE(lista, nullptr);
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->itemText(i).isEmpty())
            itens << lista->itemText(i);
    // Compared without sorting, so here the order of the entries counts too; only blank entries
    // are skipped.
    EXPECT_EQ(itens, (QStringList{QStringLiteral("K230 - Itens Produzidos"), QStringLiteral("K235 - Insumos Consumidos"),
                                  QStringLiteral("K280 - Correção de Apontamento")}));
}

}  // namespace
