#include "accounting/forms/UnContasContabeisTelas.h"
#include "shared/UnDatas.h"
#include "accounting/forms/UnLancamentosContabeisTelas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "screens/Programa.h"
#include "shared/UnProgresso.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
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
    tecla(especifica->lkNossaEmpresa, Qt::Key_F3);
    EXPECT_EQ(especifica->dsPadrao->dataSet()->state(), DataSetState::Browse) << avisos().toStdString();
    mw->bttFichaClick();
    QApplication::processEvents();
    foto("contas-contabeis-especificas-tabela");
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
    EXPECT_EQ(lancamentos->meMesAno->text(), shared::hoje().addMonths(-1).toString(QStringLiteral("MM/yyyy")));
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

// A supplier list read through the dialog: the company and kind shown while
// the question is asked, the code written on Yes; the entries dialog names
// the account's holder and proposes the workbook's name.
TEST_F(ContabilidadeTela, AListIsConfirmedAndTheEntriesDialogNamesTheHolder)
{
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, CD_EMPRESA_SISTEMA_CONTABIL)"
        " values (9101, 'Nossa Matriz Ltda', 'MATRIZ', 'S', '11222333000181', '77')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (9201, 'Um', 'UM', '44555666000177')",
        "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_CONTA_CONTABIL) values (91, 'Banco X', 9101, '1.1.1')",
    });
    shared::mainConnection().IBTransaction.commit();
    QTemporaryDir pastaLista;
    ASSERT_TRUE(pastaLista.isValid());
    const QString arquivo = pastaLista.filePath(QStringLiteral("fornecedores.xlsx"));
    {
        platform::workbook::Writer w(arquivo);
        auto& s = w.addSheet();
        s.writeText(1, 3, QStringLiteral("11.222.333/0001-81"));
        s.writeText(4, 0, QStringLiteral("RELAÇÃO DE FORNECEDORES"));
        s.writeText(6, 0, QStringLiteral("Conta"));
        s.writeText(7, 0, QStringLiteral("2001"));
        s.writeText(7, 11, QStringLiteral("44.555.666/0001-77"));
        w.close();
    }
    auto* lista = qobject_cast<TfrmAtualizarContaContabilClienteFornecedor*>(
        abreMenu("Pessoas", "Atualizar Conta Contábil de Clientes e Fornecedores"));
    ASSERT_NE(lista, nullptr) << avisos().toStdString();
    lista->feArquivo->edtArquivo->setFocus();
    QTest::keyClicks(lista->feArquivo->edtArquivo, arquivo);
    // The question is answered by the script; what the labels showed is
    // read when the general progress window is set up for the rows, which
    // it then shows as usual.
    struct Espia : shared::ProgressDisplay {
        shared::ProgressDisplay* janela = shared::progressDisplay(shared::ProgressKind::General);
        std::function<void(const QString&)> aoPreparar;
        Espia() { shared::setProgressDisplay(shared::ProgressKind::General, this); }
        ~Espia() override { shared::setProgressDisplay(shared::ProgressKind::General, janela); }
        void show() override { if (janela) janela->show(); }
        void setUp(const QString& c, const QString& t, const QString& f, int mn, int mx) override
        {
            if (janela)
                janela->setUp(c, t, f, mn, mx);
            aoPreparar(t);
        }
        void step() override { if (janela) janela->step(); }
        void close() override { if (janela) janela->close(); }
    } espia;
    QString empresa, tipo, titulo;
    bool visiveis = false;
    espia.aoPreparar = [&](const QString& t) {
        titulo = t;
        empresa = lista->lblNossaEmpresa->text();
        tipo = lista->lblTipoArquivo->text();
        visiveis = lista->lblNossaEmpresa->isVisible();
        foto("atualizar-conta-contabil-confirmacao");
    };
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    platform::ui::Script::clearShown();
    tecla(lista->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(titulo, QStringLiteral("Atualizando as Contas Contábeis... ..."));
    EXPECT_EQ(empresa, QStringLiteral("MATRIZ"));
    EXPECT_EQ(tipo, QStringLiteral("RELAÇÃO DE FORNECEDORES"));
    EXPECT_TRUE(visiveis);
    EXPECT_EQ(testsupport::mensagens(), (QStringList{QStringLiteral("Confirma a atualização das contas contábeis?"),
                                                     QStringLiteral("Processamento concluído com sucesso. Foram atualizadas 1 pessoas")}));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select cd_conta_contabil_fornecedor from"
                                                                                    " cad_pessoa_contabil where id_pessoa = 9201")),
              QStringLiteral("2001"));
    EXPECT_FALSE(lista->lblNossaEmpresa->isVisible());
    fecha();

    auto* lancamentos = qobject_cast<TfrmParGerarLancamentosContabeis*>(
        abreMenu("Financeiro", "Informações para Contabilidade|Gerar Lançamentos Contábeis"));
    ASSERT_NE(lancamentos, nullptr) << avisos().toStdString();
    lancamentos->lkContaCorrente->setFocus();
    QTest::keyClicks(lancamentos->lkContaCorrente, QStringLiteral("Banco"));
    QApplication::processEvents();
    EXPECT_EQ(lancamentos->lblNomeContaCorrente->text(), QStringLiteral("MATRIZ"));
    const QString mes = lancamentos->meMesAno->text().replace(QLatin1Char('/'), QLatin1Char('-'));
    EXPECT_EQ(lancamentos->mskNomeArquivo->text(), QStringLiteral("Lançamentos Contábeis ") + mes + QStringLiteral(" - Banco X"));
    foto("gerar-lancamentos-contabeis-conta");
    platform::ui::Script::clearShown();
    tecla(lancamentos->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado!")});

    // A receipt of the month settled in cash into the account, its payment
    // form writing no statement date (as the installed ones leave it): the
    // refusal says what is missing and where it is set.
    const QDate dia = QDate::fromString(QStringLiteral("01/") + lancamentos->meMesAno->text(), QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(dia.isValid()) << lancamentos->meMesAno->text().toStdString();
    testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                         " ID_TP_MOV_FINANC, NO_DOCUMENTO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, DT_BAIXA, VL_BAIXA,"
                                         " ID_CONTA, ID_TP_PAGTO, ID_SITUACAO_COBRANCA) values (9301, 9201, 9101, 1, 2, '1/A', '%1',"
                                         " '%1', 150, '%1', 150, 91, -4, 0)")
                              .arg(dia.toString(Qt::ISODate))});
    shared::mainConnection().IBTransaction.commitRetaining();
    platform::ui::Script::clearShown();
    tecla(lancamentos->btnConfirmar, Qt::Key_Space);
    const QString recusa = testsupport::mensagens().join(QLatin1Char('\n'));
    for (const char* parte : {"Nenhum registro encontrado!", "1 título(s) baixado(s) nesta conta no mês estão sem a data do extrato",
                              "campo \"Data Extrato\"", "forma de pagamento (Dinheiro)",
                              "\"Opção para preencher a data do extrato\" (Tabelas > Formas de Pagamento"})
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(parte))) << parte << "\n" << recusa.toStdString();
    fecha();
}

}  // namespace
