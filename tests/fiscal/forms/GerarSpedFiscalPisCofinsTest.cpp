#include "fiscal/UnEfdContribuicoes.h"
#include "shared/UnDatas.h"
#include "fiscal/forms/FiscalForms.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "fiscal/forms/UnGerarSpedFiscalPisCofins2.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/ConferenciaFiscal.h"
#include "support/forms/ScreenSuite.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Our companies 10511 (the parameters' default, with block M settings) and
// 10512.
class GerarSpedFiscalPisCofins : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gerar-efd-contribuicoes"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (10511, '15', 'J', 'Matriz Ltda', 'MATRIZ', 'S', '11222333000181')",
            // The billing city, the accountant (CPF, CRC) and the office the
            // file's 0000 and 0100 require.
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (10511, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (10511, 10511, 10511, '13000000', 'RUA E', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, NO_REG_CONS_REGIONAL)"
            " values (10513, 'CT', 'F', 'Contador', 'CONTADOR', '12345678909', 'SP-123456')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF)"
            " values (10514, 'ES', 'J', 'Escritorio', 'ESCRITORIO', '55666777000181')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (10514, 10514, 10511, '13000090', 'RUA DO ESCRITORIO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (10512, '16', 'J', 'Filial Ltda', 'FILIAL', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, NO_CAMPO_REG_M200, CD_RECEITA_PIS,"
            " CD_CONTRIBUICAO_SOCIAL_PIS, NO_CAMPO_REG_M600, CD_RECEITA_COFINS, CD_CONTRIBUICAO_SOCIAL_COFINS, ID_CONTABILISTA,"
            " ID_ESCRITORIO_CONTAB, CD_ATIVIDADE_EFD) values (10511, 10511, 'A', 12, '691201', 1, 12, '585601', 1, 10513, 10514, '2')",
            "update TAB_PARAMETRO set ID_EMPRESA = 10511",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        fiscal::forms::installFiscalForms();
        mostra();
    }
};

TEST_F(GerarSpedFiscalPisCofins, OpensFromTheMenuWithItsDefaultsAndTheReceiptOnlyForARectifyingFile)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"),
                                 QStringLiteral("Informações para Contabilidade|Gerar Arquivo EFD Contribuições"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = mw->findChild<TfrmGerarSpedFiscalPisCofins2*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gerar Arquivo EFD Contribuições"));
    ASSERT_EQ(tela->pc->count(), 4);
    EXPECT_EQ(tela->pc->tabText(0), QStringLiteral("1. Dados Gerais"));
    EXPECT_EQ(tela->pc->tabText(3), QStringLiteral("4. Arquivo Contábil"));
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_EQ(tela->lkEmpresa->currentData().toInt(), 10511);
    const auto [inicio, fim] = TfrmGerarSpedFiscal2::PeriodoPadrao(shared::hoje());
    EXPECT_EQ(tela->dtInicial->date(), inicio);
    EXPECT_EQ(tela->dtFinal->date(), fim);
    EXPECT_EQ(tela->grupoTipoEnvio->checkedId(), 0);
    EXPECT_EQ(tela->grupoTipoOperacao->checkedButton()->text(), QStringLiteral("Nenhuma"));
    // The block M defaults replaced by the company's settings.
    EXPECT_EQ(tela->ceNumeroCampo_M205->value(), 12);
    EXPECT_EQ(tela->mskCOD_REC_M205->text(), QStringLiteral("691201"));
    EXPECT_EQ(tela->mskCOD_REC_M605->text(), QStringLiteral("585601"));
    EXPECT_EQ(tela->ceContribSocialPIS->value(), 1);
    EXPECT_EQ(tela->ceVL_RET_NC_M200->text(), QStringLiteral("0,00"));

    // The receipt is typed only for "1 - Retificadora"; its text is kept.
    EXPECT_TRUE(tela->edtNumeroReciboAnterior->isReadOnly());
    EXPECT_EQ(tela->edtNumeroReciboAnterior->focusPolicy(), Qt::NoFocus);
    tela->grupoTipoEnvio->button(1)->click();
    EXPECT_FALSE(tela->edtNumeroReciboAnterior->isReadOnly());
    EXPECT_EQ(tela->edtNumeroReciboAnterior->focusPolicy(), Qt::StrongFocus);
    tela->edtNumeroReciboAnterior->setFocus();
    QTest::keyClicks(tela->edtNumeroReciboAnterior, QStringLiteral("ab12"));
    EXPECT_EQ(tela->edtNumeroReciboAnterior->text(), QStringLiteral("AB12"));
    tela->grupoTipoEnvio->button(0)->click();
    EXPECT_TRUE(tela->edtNumeroReciboAnterior->isReadOnly());
    EXPECT_EQ(tela->edtNumeroReciboAnterior->text(), QStringLiteral("AB12"));

    mw->resize(1366, 768);
    for (int i = 0; i < tela->pc->count(); ++i) {
        tela->pc->setCurrentIndex(i);
        const QString png = pasta + QStringLiteral("/GerarEfdContribuicoes-%1.png").arg(i + 1);
        tela->grab().save(png);
        qInfo("screen: %s", qPrintable(png));
    }
    tela->pc->setCurrentIndex(0);

    // By keyboard: the period, then the company.
    tela->activateWindow();
    tela->dtInicial->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->lkEmpresa);

    // Generate writes the whole file in the folder of the settings (the
    // program's folder) and says where.
    const QString nome = QDir(fiscal::efdcontrib::PastaEfdContrib())
                             .filePath(fiscal::efdcontrib::NomeArquivoEfdContrib(QStringLiteral("15"), inicio));
    QFile::remove(nome);
    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    const QStringList msgs = testsupport::mensagens();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].startsWith(QStringLiteral("Processamento concluído com sucesso!"))) << msgs[0].toStdString();
    EXPECT_TRUE(msgs[0].contains(QDir::toNativeSeparators(nome))) << msgs[0].toStdString();
    QFile arquivo(nome);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    for (const char* linha : {"|C001|0|\r\n", "|M001|0|\r\n", "|M990|4|\r\n", "|9900|M200|1|\r\n"})
        EXPECT_TRUE(conteudo.contains(linha)) << linha;
    EXPECT_TRUE(conteudo.endsWith("|\r\n"));
    for (const QString& falta : conferencia::confereEfdContribuicoes(conteudo))
        ADD_FAILURE() << falta.toStdString();
}

}  // namespace
