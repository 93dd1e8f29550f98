#include "finance/forms/FinanceForms.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnSituacaoCreditoTelas.h"
#include "finance/forms/UnJanelasCredito.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The run from its menu screen and the report's parameter screen, as a
// user reaches them, with user 7 ("ANA") logged in.
class SituacaoCreditoTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_LOG_CONTROLE"),
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from SIS_USUARIO where ID_USUARIO in (7, 8)"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, NM_ACESSO, ID_GR_USUARIO) values (7, 'ANA', 'ANA', -1)"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, NM_ACESSO, ID_GR_USUARIO) values (8, 'BETO', 'BETO', -1)"),
            QStringLiteral("update TAB_PARAMETRO set QT_DIAS_ATRASO_BLOQ_CRED = 30"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_ST_CREDITO)"
                           " values (1, 'C1', 'ATRASADO', 'ATRASADO', 1)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, NO_DOCUMENTO) values (1, 1, 1, 1, 2,"
                           " '2026-01-02', '2026-01-05', 10, 0, 'D1')"),
        });
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        shared::mainConnection().IBTransaction.rollback();
    }

    static QStringList textosDaPrevia()
    {
        QApplication::processEvents();
        QStringList textos;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                for (const auto& pagina : p->document().pages)
                    for (const auto& item : pagina)
                        if (!item.text.isEmpty())
                            textos << item.text.toString();
        return textos;
    }
};

TEST_F(SituacaoCreditoTela, ProcessamentoBloqueiaEMostraAsAlteracoesDoDia)
{
    auto* f = qobject_cast<TfrmAtualizarSitCredito*>(abre(QStringLiteral("TfrmAtualizarSitCredito")));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(f->lblBloqueio->text(), QStringLiteral("Serão bloqueados os clientes com contas atrasadas a mais de 30 dias corridos."));
    f->agora = QDateTime(QDate(2026, 3, 31), QTime(9, 5));
    clica(f->btnConfirmar);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_ST_CREDITO from CAD_PESSOA where ID_PESSOA = 1")), QStringLiteral("3"));
    const QStringList textos = textosDaPrevia();
    for (const char* esperado : {"31/03/2026", "ANA", "C1", "ATRASADO", "31/03/2026 09:05",
                                 "Alteração da Situação de Crédito de: Liberado para Crédito Bloqueado."})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
}

// The limit passed over: the captions name each amount, and what goes over
// the credit left (limit less used, below zero too) is the excess, in red.
TEST_F(SituacaoCreditoTela, LimiteInsuficienteNomeiaCadaValor)
{
    const struct {
        const char *nome, *limite, *utilizado, *aUtilizar, *disponivel, *excesso;
        bool vermelho;
    } casos[] = {
        {"within", "100", "70", "50", "30,00", "20,00", true},
        {"usedOverLimit", "1000", "1200", "100", "0,00", "300,00", true},
        {"enoughLeft", "1000", "400", "500", "600,00", "0,00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({QStringLiteral("update CAD_PESSOA set VL_LIMITE_CREDITO = %1 where ID_PESSOA = 1").arg(QLatin1String(c.limite))});
        shared::mainConnection().IBTransaction.commit();
        TfrmLimiteCreditoVencidoPessoa janela;
        janela.pc_SetValorCreditoUtilizado(platform::Decimal::fromSql(QLatin1String(c.utilizado)));
        janela.pc_SetValorCreditoAUtilizar(platform::Decimal::fromSql(QLatin1String(c.aUtilizar)));
        janela.pc_PreencheDadosTela(1);
        QStringList rotulos;
        for (QLabel* l : janela.findChildren<QLabel*>())
            if (!l->text().isEmpty() && l->text().endsWith(QLatin1Char(':')))
                rotulos << l->text();
        for (const char* r : {"Limite de Crédito:", "Valor já utilizado:", "Valor disponível:", "Valor a ser utilizado:", "Valor excedente:",
                              "Data de Validade:"})
            EXPECT_TRUE(rotulos.contains(QString::fromUtf8(r))) << r << " in " << rotulos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(janela.lblDisponivel->text(), QLatin1String(c.disponivel));
        EXPECT_EQ(janela.lblExcesso->text(), QLatin1String(c.excesso));
        EXPECT_EQ(janela.lblExcesso->styleSheet().contains(QStringLiteral("red"))
                      || janela.lblExcesso->palette().color(QPalette::WindowText) == QColor(Qt::red),
                  c.vermelho);
    }
}

TEST_F(SituacaoCreditoTela, RelatorioComOUsuarioLogadoOuTodos)
{
    auto* f = qobject_cast<TfrmParRelatorioSitCredito*>(abre(QStringLiteral("TfrmParRelatorioSitCredito")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->dblUsuario->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(f->dblUsuario->itemText(0), QStringLiteral("<Todos>"));
    EXPECT_EQ(f->deInicial->date(), shared::hoje());
    // A change by BETO today: listed under "<Todos>", not under ANA.
    testsupport::execute({QStringLiteral("insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
                                         " DH_LOG_EVENTO, DS_LOG_OBSERVACAO) values (gen_id(GEN_MOV_LOG_CONTROLE, 1), 21, 8, 1,"
                                         " current_timestamp, 'MUDOU')")});
    clica(f->btnConfirmar);
    EXPECT_FALSE(textosDaPrevia().contains(QStringLiteral("MUDOU")));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<platform::ui::ReportPreview*>(w))
            delete w;
    f->dblUsuario->setCurrentIndex(0);
    clica(f->btnConfirmar);
    const QStringList textos = textosDaPrevia();
    EXPECT_TRUE(textos.contains(QStringLiteral("MUDOU")));
    EXPECT_TRUE(textos.contains(QStringLiteral("<Todos>")));
}

}  // namespace
