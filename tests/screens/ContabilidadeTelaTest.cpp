#include "accounting/forms/UnContasContabeisTelas.h"
#include "accounting/forms/UnLancamentosContabeisTelas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// The accounting screens on a database made as a new installation makes it:
// each reached from its menu entry and used by keyboard.
class ContabilidadeTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("contabilidade-tela"); }

    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QTest::qWait(50);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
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
    void foto(const char* nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }
    void fecha()
    {
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
};

TEST_F(ContabilidadeTela, TheFiveScreensAreWalkedByKeyboardFromTheMenu)
{
    QStringList abertos;
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u.toString();
                                 return true;
                             },
                             [](const QString&) {}});

    // Chart of accounts: a new row typed and saved.
    auto* plano = qobject_cast<TfrmPlanoContaContabeis*>(abreMenu("Comércio", "Informações para Contabilidade|Contas Contábeis"));
    ASSERT_NE(plano, nullptr) << avisos().toStdString();
    auto* codigo = plano->findChild<QLineEdit*>(QStringLiteral("CD_CTA"));
    ASSERT_NE(codigo, nullptr);
    tecla(codigo, Qt::Key_F2);
    ASSERT_EQ(plano->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
    EXPECT_EQ(plano->lkTipoConta->currentData().toString(), QStringLiteral("A"));
    EXPECT_FALSE(plano->ckbContaEmpresa->isChecked());
    digita(codigo, QStringLiteral("1.1.01"));
    digita(plano->findChild<QLineEdit*>(QStringLiteral("NM_CTA")), QStringLiteral("Caixa Geral"));
    EXPECT_GT(plano->lkNaturezaConta->count(), 1) << testsupport::readValue(QStringLiteral("select count(*) from tab_opcao_tabela where id_tabela = 85")).toStdString();
    plano->lkNaturezaConta->setFocus();
    QTest::keyClicks(plano->lkNaturezaConta, QStringLiteral("01"));
    EXPECT_EQ(plano->lkNaturezaConta->currentData().toString(), QStringLiteral("01"));
    digita(plano->findChild<QLineEdit*>(QStringLiteral("NO_NIVEL_CTA")), QStringLiteral("3"));
    foto("contas-contabeis");
    tecla(codigo, Qt::Key_F3);
    EXPECT_EQ(plano->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select cd_cta || '|' || nm_cta || '|' || cd_ind_cta"
                                                                                    " || '|' || no_nivel_cta || '|' || cd_nat_cc || '|' || st_cta_empresa from tab_plano_conta_contab")),
              QStringLiteral("1.1.01|Caixa Geral|A|3|01|N"));
    fecha();

    // Specific accounts: the register opens on its lists.
    auto* especifica = qobject_cast<TfrmCadastroContaContabilEspecifica*>(
        abreMenu("Financeiro", "Informações para Contabilidade|Contas Contábeis Específicas"));
    ASSERT_NE(especifica, nullptr) << avisos().toStdString();
    tecla(especifica->lkNossaEmpresa, Qt::Key_F2);
    EXPECT_EQ(especifica->dsPadrao->dataSet()->state(), DataSetState::Insert) << avisos().toStdString();
    especifica->lkInformacaoContabil->setFocus();
    QTest::keyClicks(especifica->lkInformacaoContabil, QStringLiteral("JUROS"));
    digita(especifica->findChild<QLineEdit*>(QStringLiteral("CD_CONTA_CONTABIL_PAGTO")), QStringLiteral("3.1.05"));
    EXPECT_GE(especifica->lkInformacaoContabil->count(), 17);
    foto("contas-contabeis-especificas");
    tecla(especifica->lkNossaEmpresa, Qt::Key_F6);
    EXPECT_EQ(especifica->dsPadrao->dataSet()->state(), DataSetState::Browse);
    fecha();

    // The client and supplier list: without a file the run is refused.
    auto* lista = qobject_cast<TfrmAtualizarContaContabilClienteFornecedor*>(
        abreMenu("Pessoas", "Atualizar Conta Contábil de Clientes e Fornecedores"));
    ASSERT_NE(lista, nullptr) << avisos().toStdString();
    foto("atualizar-conta-contabil");
    platform::ui::Script::clearShown();
    tecla(lista->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o arquivo a ser importado.")});
    fecha();

    // The entries workbook: the month proposed, no account chosen.
    auto* lancamentos = qobject_cast<TfrmParGerarLancamentosContabeis*>(
        abreMenu("Financeiro", "Informações para Contabilidade|Gerar Lançamentos Contábeis"));
    ASSERT_NE(lancamentos, nullptr) << avisos().toStdString();
    EXPECT_EQ(lancamentos->meMesAno->text(), QDate::currentDate().addMonths(-1).toString(QStringLiteral("MM/yyyy")));
    foto("gerar-lancamentos-contabeis");
    platform::ui::Script::clearShown();
    tecla(lancamentos->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Conta Corrente")});
    fecha();

    // The NF-e XML for the accountant: e-mail asked for, the company checked.
    auto* xml = qobject_cast<TfrmExportarXMLContabilidade*>(
        abreMenu("Comércio", "Informações para Contabilidade|Exportar XML para Contabilidade"));
    ASSERT_NE(xml, nullptr) << avisos().toStdString();
    tecla(xml->ckbEnviarEmail, Qt::Key_Space);
    EXPECT_TRUE(xml->ckbEnviarEmail->isChecked());
    foto("exportar-xml-contabilidade");
    platform::ui::Script::clearShown();
    tecla(xml->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens().size(), 1) << avisos().toStdString();
    EXPECT_TRUE(abertos.isEmpty());
    fecha();
    shared::setDesktopHooks({});
}

}  // namespace
