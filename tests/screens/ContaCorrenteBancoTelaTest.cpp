#include "banking/forms/UnRemessaCobranca.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace conta_corrente_banco_tela {

// The bank of a current account on a new installation's database: the
// firm registers it from the account screen itself.
class ContaCorrenteBancoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("conta-corrente-banco"); }
    QWidget* abreMenu(const char* menu, const char* entrada)
    {
        QAction* a = mw->acaoMenu(QString::fromUtf8(menu), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(alvo))
            l->selectAll();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void escolhe(QComboBox* lista, const QVariant& valor)
    {
        lista->setFocus();
        const int i = lista->findData(valor);
        ASSERT_GE(i, 0);
        lista->setCurrentIndex(i);
        emit lista->activated(i);
        QApplication::processEvents();
    }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
};

// A new account being typed: "Incluir um novo Banco" opens the people
// register on a new person of category Fornecedor (the list offers the
// suppliers, as its hint says); the bank saved there is offered by the
// account's list on the way back, and what was typed on the account stays.
TEST_F(ContaCorrenteBancoTela, BancoIncluidoDaContaEhOferecidoNaVolta)
{
    auto* contas = qobject_cast<TfrmCadastroContasCorrentes*>(abreMenu("Contas Correntes", "Contas Correntes"));
    ASSERT_NE(contas, nullptr) << avisos().toStdString();
    auto* conta = contas->dsPadrao->dataSet();
    auto* nome = contas->findChild<QLineEdit*>(QStringLiteral("NM_CONTA"));
    auto* banco = contas->findChild<QComboBox*>(QStringLiteral("ID_BANCO"));
    ASSERT_NE(nome, nullptr);
    ASSERT_NE(banco, nullptr);
    EXPECT_TRUE(banco->toolTip().contains(QStringLiteral("Fornecedor"))) << banco->toolTip().toStdString();
    tecla(nome, Qt::Key_F2);
    ASSERT_EQ(conta->state(), DataSetState::Insert) << avisos().toStdString();
    digita(nome, QStringLiteral("CONTA ITAU"));

    platform::ui::Script::clearShown();
    contas->btnIncluirBanco->click();
    QApplication::processEvents();
    auto* pessoas = mw->findChild<TfrmCadastroPessoas*>();
    ASSERT_NE(pessoas, nullptr) << avisos().toStdString();
    ASSERT_EQ(mw->ActiveMDIChild(), pessoas);
    auto* pessoa = pessoas->dsPadrao->dataSet();
    ASSERT_EQ(pessoa->state(), DataSetState::Insert) << avisos().toStdString();
    QCheckBox* fornecedor = nullptr;
    for (QCheckBox* c : pessoas->categorias)
        if (c->text().contains(QStringLiteral("Fornecedor")))
            fornecedor = c;
    ASSERT_NE(fornecedor, nullptr);
    EXPECT_TRUE(fornecedor->isChecked());
    escolhe(pessoas->cbTipoPessoa, QStringLiteral("J"));
    digita(pessoas->DBEdit2, QStringLiteral("Banco Itau SA"));
    digita(pessoas->DBEdit3, QStringLiteral("ITAU"));
    tecla(pessoas->DBEdit3, Qt::Key_F3);
    ASSERT_EQ(pessoa->state(), DataSetState::Browse) << avisos().toStdString();
    const int idBanco = pessoa->fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    tecla(pessoas->DBEdit3, Qt::Key_Escape);
    testsupport::liberaFechadas();
    QApplication::processEvents();

    // Back on the account: still being typed, its name kept, the bank offered.
    mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(contas->parentWidget()));
    QApplication::processEvents();
    ASSERT_EQ(mw->ActiveMDIChild(), contas);
    EXPECT_EQ(conta->state(), DataSetState::Insert);
    EXPECT_EQ(nome->text(), QStringLiteral("CONTA ITAU"));
    EXPECT_GE(banco->findData(idBanco), 0);
    banco->setFocus();
    QTest::keyClicks(banco, QStringLiteral("ITAU"));
    QApplication::processEvents();
    EXPECT_EQ(banco->currentData().toInt(), idBanco);
}

// The remittance screen names, among a title's requirements, the boleto
// payment form as a new database holds it.
TEST_F(ContaCorrenteBancoTela, RemessaNomeiaAFormaDePagamentoInstalada)
{
    auto* tela = qobject_cast<TfrmGerarArquivoCobrancaRegistrada*>(
        abreMenu("Financeiro", "Cobrança Registrada|Gerar Arquivo para Cobrança Registrada"));
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    ASSERT_NE(tela->Label2, nullptr);
    EXPECT_TRUE(tela->Label2->text().startsWith(
        QString::fromUtf8("1. Forma de Pagto = Boleto Bancário (ou outra com a Forma de Pagto p/ NFe \"15 - Boleto Bancário\")\n")))
        << tela->Label2->text().toStdString();
    EXPECT_TRUE(tela->Label2->text().contains(QStringLiteral("6. Respeitando os parâmetros informados nesta tela")));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
}

}  // namespace conta_corrente_banco_tela
