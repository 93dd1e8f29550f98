#include "finance/forms/FinanceForms.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnAlterarInstrucoesPagtoPessoa.h"
#include "finance/forms/UnGerarPlanilhaFluxoCaixa.h"
#include "finance/forms/UnGerarPlanilhaMovimento.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// The screens of the workbooks, the ready-made searches of "Gestão
// Financeira" and the payment instructions, driven as a user drives them.
class PlanilhasFinanceirasTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO"), QStringLiteral("delete from MOV_PREVISAO_DESPESA"),
                              QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TX_INSTRUCOES_PAGTO)"
                                             " values (9781, 'FORNECEDOR WEB', 'FORN WEB', 'original')")});
        shared::mainConnection().IBTransaction.commit();
        finance::forms::installFinanceForms();
        shell::LoginContext login = mw->contextoLogin();
        login.codusuario = mw->codusuario;
        login.grupousuario = mw->grupousuario;
        login.rest_financeiro = login.rest_faturamento = QStringLiteral("S");
        mw->setContextoLogin(login);
        mostra();
        mw->resize(1366, 768);
        shared::setWorkbookOpener([this](const QString& p) { abertos << p; });
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        ScreenSuite::TearDown();
    }
    QStringList textos() const
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l;
    }
    QStringList abertos;
};

TEST_F(PlanilhasFinanceirasTela, PaymentInstructionsSaveCancelAndTheSettlementButton)
{
    // Cancel after editing writes nothing.
    Script::queueDialog([](QDialog& d) {
        auto& j = static_cast<TfrmAlterarInstrucoesPagtoPessoa&>(d);
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Instruções p/ Pagto - FORN WEB"));
        EXPECT_EQ(j.memInstrucaoCobranca->toPlainText(), QStringLiteral("original"));
        j.memInstrucaoCobranca->setPlainText(QStringLiteral("mudado"));
        j.btnCancelar->click();
        return int(QDialog::Rejected);
    });
    AbreInstrucoesPagtoPessoa(9781);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select tx_instrucoes_pagto from cad_pessoa where id_pessoa = 9781")),
              QStringLiteral("original"));
    // "Salvar e Fechar": an apostrophe and two lines kept, joined by CR LF.
    Script::queueDialog([](QDialog& d) {
        auto& j = static_cast<TfrmAlterarInstrucoesPagtoPessoa&>(d);
        j.memInstrucaoCobranca->setPlainText(QStringLiteral("d'Ávila\nsegunda linha"));
        j.edtLinkInstrucaoPagto->setText(QStringLiteral("https://portal.example/2via"));
        j.btnSalvar->click();
        return d.result();
    });
    AbreInstrucoesPagtoPessoa(9781);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select tx_instrucoes_pagto from cad_pessoa where id_pessoa = 9781")),
              QStringLiteral("d'Ávila\r\nsegunda linha"));
    EXPECT_EQ(Script::pendingAnswers(), 0);
}

TEST_F(PlanilhasFinanceirasTela, MovementsScreenChecksAndWarnings)
{
    auto* f = qobject_cast<TfrmGerarPlanilhaMovimento*>(abre(QStringLiteral("TfrmGerarPlanilhaMovimento")));
    ASSERT_TRUE(f);
    QApplication::processEvents();
    // The defaults.
    EXPECT_TRUE(f->chkDtEmissao.caixa->isChecked());
    EXPECT_FALSE(f->chkDtVecto.inicial->isEnabled());
    EXPECT_TRUE(f->chkPagamento->isChecked() && f->chkRecebimento->isChecked() && !f->chkPagtoConfirma->isChecked());
    EXPECT_TRUE(f->grupo[1]->isChecked());
    EXPECT_EQ(f->mskNomeRelatorio->text(), QStringLiteral("Planilha de Movimentos Financeiros"));
    // A group box sets its items.
    f->grupo[7]->click();
    EXPECT_TRUE(f->itens.at(QStringLiteral("ckb7JurosMora"))->isChecked());
    f->grupo[7]->click();
    EXPECT_FALSE(f->itens.at(QStringLiteral("ckb7JurosMora"))->isChecked());
    // The seller filter lists the sellers only.
    EXPECT_EQ(f->lkVendedor->findText(QStringLiteral("FORNECEDOR WEB")), -1);
    // Ordering by cost centre checks option 2 with its notice; nothing
    // issued today: the empty message, and the previous workbook of that
    // name stays.
    const QString anterior = shared::workbookPath(platform::programFolder(), f->mskNomeRelatorio->text());
    QDir().mkpath(QFileInfo(anterior).absolutePath());
    {
        QFile arquivo(anterior);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("anterior");
    }
    f->cboOrdem->setCurrentIndex(5);
    Script::clearShown();
    f->btnConfirmar->click();
    QApplication::processEvents();
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("A opção 2 do conteúdo da planilha foi marcada para permitir a ordenação escolhida."),
                                     QStringLiteral("Nenhum registro encontrado !")}));
    // The notice of the order is a warning.
    EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::Warning);
    EXPECT_TRUE(QFileInfo::exists(anterior));
    QFile::remove(anterior);
    EXPECT_TRUE(f->grupo[2]->isChecked());
    EXPECT_TRUE(f->itens.at(QStringLiteral("ckb2GrupoCusto"))->isChecked());
    EXPECT_TRUE(abertos.isEmpty());
    // No type: refused with its caption.
    f->chkPagamento->setChecked(false);
    f->chkRecebimento->setChecked(false);
    Script::clearShown();
    f->btnConfirmar->click();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().title, QStringLiteral("Aviso do Sistem"));
    // The filters' refusals are information boxes; no column is a warning.
    EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Information);
    f->chkPagamento->setChecked(true);
    f->chkPagoRecebido->setChecked(false);
    f->chkPagarReceber->setChecked(false);
    Script::clearShown();
    f->btnConfirmar->click();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Informe as situações de baixa desejadas."));
    EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Information);
    for (int g = 1; g <= 8; ++g)
        if (f->grupo[size_t(g)]->isChecked())
            f->grupo[size_t(g)]->click();
    Script::clearShown();
    f->btnConfirmar->click();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Marque os campo desejados para impressão!"));
    EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Warning);
}

TEST_F(PlanilhasFinanceirasTela, CashFlowScreenWritesAndOpensOrWarns)
{
    auto* f = qobject_cast<TfrmGerarPlanilhaFluxoCaixa*>(abre(QStringLiteral("TfrmGerarPlanilhaFluxoCaixa")));
    ASSERT_TRUE(f);
    QApplication::processEvents();
    EXPECT_EQ(f->mskNomeRelatorio->text(), QStringLiteral("Planilha de Previsão do Fluxo de Caixa"));
    Script::clearShown();
    f->btnConfirmar->click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.")});
    EXPECT_TRUE(abertos.isEmpty());
    testsupport::execute({QStringLiteral("insert into MOV_PREVISAO_DESPESA (ID_PREVISAO_DESPESA, ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA,"
                                         " VL_REC_PREVISTA) values (1, 1, current_date, current_date, 10)")});
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    f->ceSaldoInicial->setText(QStringLiteral("1.000,00"));
    f->btnConfirmar->click();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivo gerado em ") + QDir::toNativeSeparators(QFileInfo(abertos[0]).absoluteFilePath())});
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("Excel/Planilha de Previsão do Fluxo de Caixa.xlsx")));
    EXPECT_TRUE(QFile::exists(abertos[0]));
}

TEST_F(PlanilhasFinanceirasTela, ReadyMadeSearchesStartFromTheResetAndNameTheWorkbook)
{
    auto* f = qobject_cast<TfrmSelecionarFormaPagto*>(abre(QStringLiteral("TfrmSelecionarFormaPagto")));
    ASSERT_TRUE(f);
    QApplication::processEvents();
    // The panel on show: nothing today.
    EXPECT_EQ(f->lblValorTotalAPagarDia->text(), QStringLiteral("- Nada Consta -"));
    EXPECT_EQ(f->lblValorTotalFluxoCaixaDia->text(), QStringLiteral("- Nada Consta -"));
    // A filter set by hand is gone after a ready-made search.
    f->edtHistorico->setText(QStringLiteral("ALUGUEL"));
    Script::clearShown();
    f->btnPesquisaPronta[18]->click();
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestão Financeira - Fluxo de Caixa no Dia"));
    EXPECT_TRUE(f->edtHistorico->text().isEmpty());
    EXPECT_EQ(f->filtros().vencimento.inicial, shared::hoje());
    EXPECT_EQ(f->filtros().situacaoBaixa, finance::SituacaoBaixa::Pendentes);
    f->pc->setCurrentIndex(2);
    f->pcAcoes->setCurrentIndex(f->pcAcoes->count() - 1);
    EXPECT_EQ(f->mskNomePlanilha->text(), QStringLiteral("Fluxo de Caixa no Dia"));
    f->pcAcoes->setCurrentIndex(0);
    f->btnPesquisaPronta[23]->click();
    QApplication::processEvents();
    f->pc->setCurrentIndex(2);
    f->pcAcoes->setCurrentIndex(f->pcAcoes->count() - 1);
    EXPECT_EQ(f->mskNomePlanilha->text(), QStringLiteral("Documentos Financeiros"));
    // Documents of today change the panel after a new search.
    testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                         " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                         " values (1, 1, 1, 1, 1, current_date, current_date, 150, 150, 0)"),
                          QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                         " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA)"
                                         " values (2, 1, 1, 1, 2, current_date, current_date, 100, 100, 0)")});
    shared::mainConnection().IBTransaction.commit();
    f->btnNovaPesquisaClick();
    EXPECT_EQ(f->lblValorTotalAPagarDia->text(), QStringLiteral("150,00 (1)"));
    EXPECT_EQ(f->lblValorTotalFluxoCaixaDia->text(), QStringLiteral("50,00 D"));
    EXPECT_TRUE(f->lblValorTotalFluxoCaixaDia->styleSheet().contains(QLatin1String("red")));
    EXPECT_TRUE(f->lblValorTotalFluxoCaixaDia->font().bold());
    EXPECT_EQ(f->cbFiltroPreDefinido->currentIndex(), -1) << "the new search clears the list";
}

}  // namespace
