/*
 * Drives the third-party CT-e form and the financial movement form through one long scenario,
 * mostly by simulated key presses. Rows seeded under fixed ids from 8801 to 8806 feed the lookups,
 * and the same ids are later expected in the saved bill and its payable. Each stage builds on the
 * one before: the bill must be saved before a payable can carry its id, and the payable must be
 * saved before the refusal of a second one can be checked. Results are read both from the forms'
 * data sets and through a separate database connection, so a value that exists only on screen does
 * not pass as stored.
 */
#include "exchange/forms/UnConhecimentoTransporteTerceiros.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// "Transporte|CT-e de Terceiros" on a new installation's database: a
// carrier's bill typed and saved by keyboard, its payable generated and
// shown on the financial-movement form, and the bill reached back from
// the movement, at 1366x768.
class CTeTerceirosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cte-terceiros"); }

    // The focus is set first because a shortcut such as F2 or F3 has to start from a widget inside
    // the form under test. The wait runs the event loop, so what the key set off can finish before
    // the caller checks anything.
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    // The closing Tab matters as much as the text: it makes the focus leave the field, as a user
    // would, so code that reacts to leaving it runs before the next step.
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // A list chosen as the keyboard does: the first letters of the item.
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        // Qt joins keys typed within the input interval into one search. Waiting slightly longer
        // than that makes the next letters start a new search instead of extending the previous
        // list's.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(lista, inicio);
        QTest::keyClick(lista, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Reads through its own connection, so it shows what other users would see: a row still being
    // typed on a form does not count.
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    static QString ultimaMensagem()
    {
        // An empty text means that nothing was shown since the list was last cleared. Callers
        // clear it before the action they check, or an older message could be taken for the new
        // one.
        const auto& m = platform::ui::Script::shown();
        return m.empty() ? QString() : m.back().text;
    }
};

TEST_F(CTeTerceirosTela, BillSavedPayableGeneratedAndReachedBackByKeyboard)
{
    // The operation 8806 carries the link to the financial reason 8805, so the reason is inserted
    // first. The bill is given only 8806, yet 8805 is expected on the payable, which shows that
    // the reason comes through the operation.
    for (const char* s : {
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (8801, '8801',"
             " 'Nossa Cerealista Ltda', 'NOSSA CEREALISTA', 'J', '11444777000161', 'S')",
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_TRANSPORT) values (8802,"
             " '8802', 'Rapido Oeste Transportes Ltda', 'RAPIDO OESTE', 'J', '11222333000181', 'S')",
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values (8803, '8803', 'Sitio Boa Vista',"
             " 'SITIO BOA VISTA', 'F')",
             "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA) values (8804, '8804', 'Moinho Central',"
             " 'MOINHO CENTRAL', 'J')",
             "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)"
             " values (8805, 'FRETES', 1, 1, 'PAGTO FRETE')",
             "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_ATIVA,"
             " ID_MODELO_DOC_FISCAL, ST_FINANCEIRO, ID_MOTIVO_FINANC) values (8806, 'FC', 'FRETE SOBRE COMPRAS', 1, '1353', 'S', 57, 'S',"
             " 8805)",
             "update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'S' where ID_PARAMETRO = 1",
         })
        naOutraEstacao(QString::fromUtf8(s));
    // 43 digits without the check digit. They contain the CNPJ seeded for carrier 8802 and the
    // number 4321 typed later, so a change to either should be made here too.
    const QString base = QStringLiteral("4126031122233300018157001000004321100000777");
    // The check digit is calculated, not written out, so the base can change without a new full
    // key being worked out by hand.
    const QString chave = base + QString::number(CalcularDigitoChaveAcesso(base));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("CT-e de Terceiros"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    // Qt gives keyboard focus only inside an active window, so without one the key steps below
    // would not act as they do for a user.
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmConhecimentoTransporteTerceiros*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("CT-e de Terceiros"));
    auto* conhecimento = tela->dsPadrao->dataSet();
    // F2 starts a new bill. The assertion stops the test here because every field typed below
    // needs a record in insert.
    tecla(tela->lkEmpresa, Qt::Key_F2);
    ASSERT_EQ(conhecimento->state(), DataSetState::Insert) << avisos().toStdString();

    escolhe(tela->lkEmpresa, QStringLiteral("NOSSA"));
    escolhe(tela->lkTransportadora, QStringLiteral("RAPIDO"));
    escolhe(tela->lkNatCodigo, QStringLiteral("FC"));
    // Only the code list was used; the matching name must follow in the other list by itself.
    EXPECT_EQ(tela->lkNatOperacao->currentText(), QStringLiteral("FRETE SOBRE COMPRAS"));
    // Letters are dropped as they are typed: 43 digits stay.
    digita(tela->DBEdit22, QStringLiteral("ABC") + chave.left(43));
    EXPECT_EQ(tela->DBEdit22->text(), chave.left(43));
    digita(tela->edSerie, QStringLiteral("1"));
    digita(tela->edNumero, QStringLiteral("4321"));
    digita(tela->edAquisicao, shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    escolhe(tela->lkRemetente, QStringLiteral("SITIO"));
    escolhe(tela->lkDestinatario, QStringLiteral("MOINHO"));
    // The letters typed match the item's text, not its id: the item beginning with "1" is stored
    // as freight type 2, as the query after the save expects.
    escolhe(tela->lkTipoFrete, QStringLiteral("1"));
    digita(tela->edValorFrete, QStringLiteral("850,00"));
    digita(tela->edCst, QStringLiteral("90"));
    digita(tela->edAliquota, QStringLiteral("12"));
    // Due on a Sunday: the payable's save moves it to a working day.
    QDate domingo = shared::hoje().addDays(30);
    // At most six days are added, so the due date falls 30 to 36 days ahead whatever day the test
    // runs.
    while (domingo.dayOfWeek() != Qt::Sunday)
        domingo = domingo.addDays(1);
    digita(tela->edVencimento, domingo.toString(QStringLiteral("dd/MM/yyyy")));

    // 43 digits: refused on save, the bill stays in insert.
    platform::ui::Script::clearShown();
    tecla(tela->edVencimento, Qt::Key_F3);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("A Chave do CT-e não é válida"));
    EXPECT_EQ(conhecimento->state(), DataSetState::Insert);
    tela->DBEdit22->setFocus();
    // End puts the cursor after the 43rd digit and drops any selection, so the last digit is
    // appended and does not replace the key.
    QTest::keyClick(tela->DBEdit22, Qt::Key_End);
    digita(tela->DBEdit22, chave.right(1));
    foto("1-conhecimento");
    tecla(tela->edVencimento, Qt::Key_F3);
    ASSERT_EQ(conhecimento->state(), DataSetState::Browse) << avisos().toStdString() << ultimaMensagem().toStdString();
    const int id = platform::db::inteiro(*conhecimento, "ID_C_TRANSPORTE");
    ASSERT_GT(id, 0);
    // In SQL, joining a null to a string gives null, so one unfilled column makes the whole
    // comparison fail. The ICMS base was never typed and must equal the freight value; the tax is
    // then 850.00 x 12% = 102.00.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_empresa || '|' || id_transportadora || '|' || id_nat_operacao || '|' || no_chv_cte"
                                            " || '|' || no_ct || '|' || id_remetente || '|' || id_destinatario || '|' || id_tp_frete || '|'"
                                            " || vl_liq_frete || '|' || vl_bc_icms || '|' || vl_icms from mov_c_transporte"
                                            " where id_c_transporte = %1")
                                 .arg(id)),
              QStringLiteral("8801|8802|8806|%1|4321|8803|8804|2|850.00|850.00|102.00").arg(chave));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("CT-e de Terceiros - Série: 1 - Nº CT: 4321 - RAPIDO OESTE"));

    // "Gerar Movimento Financeiro": the payable, unsaved on the movement
    // form for the user to complete; nothing written yet.
    tecla(tela->BitBtn3, Qt::Key_Space);
    auto* movimento = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(movimento, nullptr) << avisos().toStdString() << ultimaMensagem().toStdString();
    platform::db::DataSet* pagavel = movimento->dsPadrao->dataSet();
    ASSERT_EQ(pagavel->state(), DataSetState::Insert) << avisos().toStdString();
    EXPECT_EQ(platform::db::inteiro(*pagavel, "ID_CT_TRANSPORTE"), id);
    EXPECT_EQ(platform::db::inteiro(*pagavel, "ID_PESSOA"), 8802);
    // The movement form already holds the bill's id, but only in its unsaved record, so the other
    // connection must still count zero.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_financeiro where id_ct_transporte = %1").arg(id)), QStringLiteral("0"));
    // A second "Gerar" while it is being typed only shows it again.
    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
    QApplication::processEvents();
    tecla(tela->BitBtn3, Qt::Key_Space);
    // Comparing pointers proves that the same form came back, not a second one with its own
    // unsaved payable.
    ASSERT_EQ(mw->ActiveMDIChild(), movimento);
    EXPECT_EQ(pagavel->state(), DataSetState::Insert);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_financeiro where id_ct_transporte = %1").arg(id)), QStringLiteral("0"));
    foto("2-movimento");
    // Saved by the user through the form's own save: its rules run.
    platform::ui::Script::clearShown();
    tecla(movimento, Qt::Key_F3);
    ASSERT_EQ(pagavel->state(), DataSetState::Browse) << avisos().toStdString() << ultimaMensagem().toStdString();
    const QString pagar = segundaEstacao(
        QStringLiteral("select id_financeiro || '|' || id_pessoa || '|' || id_empresa || '|' || id_motivo_financ || '|' || id_tp_mov_financ"
                       " || '|' || no_documento || '|' || vl_documento || '|' || dt_vencto from mov_financeiro where id_ct_transporte = %1")
            .arg(id));
    ASSERT_FALSE(pagar.isEmpty());
    // Sections count from zero. Section 0 is the generated id, checked further down, and section 7
    // is the due date, so 1 to 6 are the values fixed beforehand: carrier, company, reason,
    // movement type, document number and amount.
    EXPECT_EQ(pagar.section(QLatin1Char('|'), 1, 6), QStringLiteral("8802|8801|8805|1|4321|850.00"));
    const QDate vencimento = QDate::fromString(pagar.section(QLatin1Char('|'), 7), Qt::ISODate);
    EXPECT_GT(vencimento, domingo);
    // Qt numbers the days from Monday as 1 to Sunday as 7, so a value below Saturday's 6 leaves
    // Monday to Friday. Together with the check above, the date must have moved forward from the
    // Sunday, not back to the Friday before.
    EXPECT_LT(vencimento.dayOfWeek(), int(Qt::Saturday));
    EXPECT_EQ(platform::db::inteiro(*pagavel, "ID_FINANCEIRO"), pagar.section(QLatin1Char('|'), 0, 0).toInt());

    // A second payable of the same bill is refused.
    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
    QApplication::processEvents();
    platform::ui::Script::clearShown();
    tecla(tela->BitBtn3, Qt::Key_Space);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Operação não realizada. Já existe um movimento financeiro deste CT-e"));
    // The message alone would not prove the refusal; the count must also stay at the one payable
    // already saved.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_financeiro where id_ct_transporte = %1").arg(id)), QStringLiteral("1"));

    // The bill closed, then reached back from the movement's second tab.
    tela->parentWidget()->close();
    // The first bill window is closed by now, so the steps below fetch the form again as deVolta
    // and no longer use tela.
    testsupport::liberaFechadas();
    QApplication::processEvents();
    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(movimento->parentWidget()));
    QApplication::processEvents();
    tecla(movimento->pcAbas, Qt::Key_2, Qt::AltModifier);
    auto* consultar = movimento->findChild<QPushButton*>(QStringLiteral("btnConsultarCTeTerceiros"));
    ASSERT_NE(consultar, nullptr);
    // A disabled button ignores the Space key, so this check tells a button left disabled from one
    // that fails to open the bill.
    EXPECT_TRUE(consultar->isEnabled());
    foto("3-movimento-dados-adicionais");
    tecla(consultar, Qt::Key_Space);
    auto* deVolta = qobject_cast<TfrmConhecimentoTransporteTerceiros*>(mw->ActiveMDIChild());
    ASSERT_NE(deVolta, nullptr) << avisos().toStdString();
    // The id shows that the movement led back to its own bill, not merely to a form of the right
    // type.
    EXPECT_EQ(platform::db::inteiro(*deVolta->dsPadrao->dataSet(), "ID_C_TRANSPORTE"), id);
    EXPECT_EQ(deVolta->DBEdit22->text(), chave);
    foto("4-conhecimento-consultado");

    // The grid lists the bill by the names of its company, carrier, parties,
    // operation type and freight type.
    deVolta->ExibeTabela();
    QApplication::processEvents();
    // Cells are looked up by column heading, so the order of the columns can change without
    // breaking the checks.
    QMap<QString, QString> linha;
    const QAbstractItemModel* grade = deVolta->DBGrid1->model();
    // Hidden columns are left out, so a heading checked below must be visible to the user: a
    // missing one gives an empty text and fails. The row is the data set's current one, the bill
    // just reached.
    for (int c = 0; c < grade->columnCount(); ++c)
        if (!deVolta->DBGrid1->isColumnHidden(c))
            linha.insert(grade->headerData(c, Qt::Horizontal).toString(),
                         grade->index(deVolta->dsPadrao->dataSet()->currentRow(), c).data().toString());
    EXPECT_EQ(linha.value(QStringLiteral("Nossa Zodurad")), QStringLiteral("NOSSA CEREALISTA"));
    EXPECT_EQ(linha.value(QStringLiteral("Transportadora")), QStringLiteral("RAPIDO OESTE"));
    EXPECT_EQ(linha.value(QStringLiteral("Nat. Operação")), QStringLiteral("FRETE SOBRE COMPRAS"));
    EXPECT_EQ(linha.value(QStringLiteral("Remetente")), QStringLiteral("SITIO BOA VISTA"));
    EXPECT_EQ(linha.value(QStringLiteral("Destinatário")), QStringLiteral("MOINHO CENTRAL"));
    // The expected label is read from the table for id 2, the freight type stored with the bill,
    // so the check does not depend on its wording.
    EXPECT_EQ(linha.value(QStringLiteral("Tipo de Frete")),
              segundaEstacao(QStringLiteral("select ds_tp_frete from fix_tp_frete where id_tp_frete = 2")));
    EXPECT_EQ(linha.value(QStringLiteral("Chave do CT-e")), chave);
    foto("5-grade");
}

}  // namespace
