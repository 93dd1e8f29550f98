#include "fiscal/UnSintegra.h"
#include "shared/UnDatas.h"
#include "fiscal/forms/FiscalForms.h"
#include "fiscal/forms/UnGeraArquivoSintegra.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/ConferenciaFiscal.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Our company 12801 (the parameters' default) with its Sintegra contact
// and billing address, and one in-state sale type.
class GeraArquivoSintegra : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gera-arquivo-sintegra"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12801, 'CAMPINAS', 'SP', 3509502)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_IE_RG,"
            " NM_PESSOA_SINTEGRA, DS_FONE_SINTEGRA) values (12801, '28', 'J', 'Matriz Ltda', 'MATRIZ', 'S', '11222333000181',"
            " '244.123.456.789', 'MARIA', '1932321000')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (12801, 12801, 12801, '13010000', 'RUA UM', 'S/N', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA) values (12821, '5102', 'VENDA', 2, '5102', 55, 'S')",
            "update TAB_PARAMETRO set ID_EMPRESA = 12801",
            // February: an invoice without billing city.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS, VL_TOTAL_NF)"
            " values (12811, 12801, 12821, 12801, 3, '2025-02-10', '2025-02-10', 2, '1', 77, 10, 10)",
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

TEST_F(GeraArquivoSintegra, FromTheMenuByKeyboardToTheFile)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo Sintegra"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = mw->findChild<TfrmGeraArquivoSintegra*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gerar Arquivo Sintegra"));
    EXPECT_EQ(tela->dblNossaEmpresa->currentData().toInt(), 12801);
    // The in-state sale type starts empty: the run asks for it.
    EXPECT_EQ(tela->RxDBLookupCombo1->currentIndex(), -1);
    platform::ui::Script::clearShown();
    EXPECT_TRUE(tela->btnConfirmarClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Natureza de Operação padrão para venda dentro do estado")});
    tela->RxDBLookupCombo1->setCurrentIndex(tela->RxDBLookupCombo1->findText(QStringLiteral("5102")));
    ASSERT_GE(tela->RxDBLookupCombo1->currentIndex(), 0);
    const auto [inicio, fim] = TfrmGeraArquivoSintegra::PeriodoPadrao(shared::hoje());
    EXPECT_EQ(tela->dtInicial->date(), inicio);
    EXPECT_EQ(tela->dtFinal->date(), fim);
    EXPECT_TRUE(tela->RadioButton1->isChecked());
    EXPECT_FALSE(tela->dtInventario->isEnabled());
    EXPECT_FALSE(tela->lblAguarde->isVisible());

    mw->resize(1366, 768);
    const QString png = pasta + QStringLiteral("/GeraArquivoSintegra.png");
    tela->grab().save(png);
    qInfo("screen: %s", qPrintable(png));
    EXPECT_LE(tela->sizeHint().width(), 1366);
    EXPECT_LE(tela->sizeHint().height(), 768);

    // By keyboard: company, period (a date's day, month and year each take
    // a Tab), purpose, then the record boxes; Space checks record 74, which
    // opens its date.
    tela->activateWindow();
    tela->dblNossaEmpresa->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->dtInicial);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->RadioButton1);
    tela->ckbTipo74->setFocus();
    QTest::keyClick(tela->ckbTipo74, Qt::Key_Space);
    EXPECT_TRUE(tela->ckbTipo74->isChecked());
    EXPECT_TRUE(tela->dtInventario->isEnabled());
    EXPECT_TRUE(tela->CheckBox1->isEnabled());
    QTest::keyClick(tela->ckbTipo74, Qt::Key_Space);
    EXPECT_FALSE(tela->dtInventario->isEnabled());

    tela->dtInicial->setDate(QDate(2025, 1, 1));
    tela->dtFinal->setDate(QDate(2025, 1, 31));
    int maiorPasso = 0;
    bool visivel = false;
    QObject::connect(tela->Gauge1, &QProgressBar::valueChanged, tela, [&](int v) {
        maiorPasso = std::max(maiorPasso, v);
        visivel = visivel || tela->Gauge1->isVisible();
    });
    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(maiorPasso, 21);
    EXPECT_TRUE(visivel);
    const QString arquivo = QDir(fiscal::sintegra::PastaSintegra()).filePath(QStringLiteral("SINTEGRA-28-01-2025.txt"));
    // January holds no document: the file is written, but not called a success.
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("O arquivo não contém nenhum documento: nenhum documento da empresa tem data de escrituração"
                                         " (a data de entrada nas entradas, a de emissão nas saídas) entre 01/01/2025 e 31/01/2025.\r"
                                         "O arquivo encontra-se em ")
                          + QDir::toNativeSeparators(arquivo)});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    EXPECT_EQ(conteudo.size(), 3 * 128);
    for (const QString& falta : conferencia::confereSintegra(conteudo))
        ADD_FAILURE() << falta.toStdString();
    // A street number without digits gives zeros.
    EXPECT_EQ(conteudo.mid(128 + 36, 5), QByteArray("00000"));
    EXPECT_FALSE(tela->Gauge1->isVisible());
}

TEST_F(GeraArquivoSintegra, DocumentsToCorrectAreNamedInTheCritiqueFile)
{
    auto* tela = qobject_cast<TfrmGeraArquivoSintegra*>(abre(QStringLiteral("TfrmGeraArquivoSintegra")));
    ASSERT_NE(tela, nullptr);
    tela->dblNossaEmpresa->setCurrentIndex(tela->dblNossaEmpresa->findData(12801));
    tela->RxDBLookupCombo1->setCurrentIndex(tela->RxDBLookupCombo1->findText(QStringLiteral("5102")));
    tela->dtInicial->setDate(QDate(2025, 2, 1));
    tela->dtFinal->setDate(QDate(2025, 2, 28));
    platform::ui::Script::clearShown();
    const QString criticas = tela->btnConfirmarClick();
    const QString pastaSintegra = fiscal::sintegra::PastaSintegra();
    EXPECT_EQ(criticas, QDir(pastaSintegra).filePath(QStringLiteral("SINTEGRA-28-02-2025-Criticas.txt")));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Existem documentos que precisam ser corrigidos.\rVerifique o arquivo de log"
                                                                   " gerado na pasta: \r")
                                                    + QDir::toNativeSeparators(criticas)});
    EXPECT_FALSE(QFile::exists(QDir(pastaSintegra).filePath(QStringLiteral("SINTEGRA-28-02-2025.txt"))));
    QFile f(criticas);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("10.02.2025  1      77\r\n"));
}

// A supplier's NF-e captured in April whose entry date the capture took
// from its XML (2018): April's file holds no document, and the run names
// the capture, its dates and where the entry date is set.
TEST_F(GeraArquivoSintegra, ACaptureDatedOutsideThePeriodIsNamedWithWhy)
{
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR, NO_CNPJ_CPF)"
        " values (12802, '29', 'J', 'Distribuidora Ltda', 'DISTRIBUIDORA', 'S', '11444777000161')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
        " ID_MODELO_DOC_FISCAL) values (12822, '1102', 'COMPRA', 1, '1102', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS, VL_TOTAL_NF, ID_MODELO_DOC_FISCAL)"
        " values (12812, 12801, 12822, 12802, 5, '2018-05-02', '2018-05-03', 1, '1', 2000, 5780, 5780, 55)",
        "insert into MOV_NFE_CAPTURADA (CD_CHAVE_ACESSO_NFE, ID_NF_COMERCIO, DT_CAPTURA)"
        " values ('35180511444777000161550010000020001000020001', 12812, '2025-04-15 10:00:00')",
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela = qobject_cast<TfrmGeraArquivoSintegra*>(abre(QStringLiteral("TfrmGeraArquivoSintegra")));
    ASSERT_NE(tela, nullptr);
    tela->dblNossaEmpresa->setCurrentIndex(tela->dblNossaEmpresa->findData(12801));
    tela->RxDBLookupCombo1->setCurrentIndex(tela->RxDBLookupCombo1->findText(QStringLiteral("5102")));
    tela->dtInicial->setDate(QDate(2025, 4, 1));
    tela->dtFinal->setDate(QDate(2025, 4, 30));
    const QString captura = QStringLiteral("1 NF-e capturada(s) de XML neste período ficaram fora do arquivo porque a data de entrada"
                                           " está fora dele:\rNF 2000 série 1 de Distribuidora Ltda: entrada em 03/05/2018,"
                                           " emissão em 02/05/2018, capturada em 15/04/2025\r"
                                           "A captura com \"Capturar a data do XML\" dá à entrada a data do XML. Para escriturá-las"
                                           " neste período, corrija o campo \"Entrada/Saída\" na aba \"1.Dados Gerais\" da"
                                           " operação, ou capture com \"Usar uma data fixa\", e gere o arquivo de novo.\r");
    platform::ui::Script::clearShown();
    const QString arquivo = tela->btnConfirmarClick();
    ASSERT_FALSE(arquivo.isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("O arquivo não contém nenhum documento: nenhum documento da empresa tem data de escrituração"
                                         " (a data de entrada nas entradas, a de emissão nas saídas) entre 01/04/2025 e 30/04/2025.\r")
                          + captura + QStringLiteral("O arquivo encontra-se em ") + QDir::toNativeSeparators(arquivo)});

    testsupport::execute({"delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 12812"});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(GeraArquivoSintegra, TheChecksStopBeforeAnything)
{
    auto* tela = qobject_cast<TfrmGeraArquivoSintegra*>(abre(QStringLiteral("TfrmGeraArquivoSintegra")));
    ASSERT_NE(tela, nullptr);
    tela->RxDBLookupCombo1->setCurrentIndex(-1);
    platform::ui::Script::clearShown();
    EXPECT_TRUE(tela->btnConfirmarClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Natureza de Operação padrão para venda dentro do estado")});

    tela->RxDBLookupCombo1->setCurrentIndex(0);
    tela->ckbTipo74->setChecked(true);
    tela->dtInventario->setDate(QDate());
    tela->dtInventario->clear();
    tela->dblNossaEmpresa->setCurrentIndex(-1);
    platform::ui::Script::clearShown();
    EXPECT_TRUE(tela->btnConfirmarClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nossa Zodurad não informada !")});
}

TEST_F(GeraArquivoSintegra, PeriodIsTheMonthThirtyDaysBack)
{
    EXPECT_EQ(TfrmGeraArquivoSintegra::PeriodoPadrao(QDate(2025, 3, 30)), std::make_pair(QDate(2025, 2, 1), QDate(2025, 2, 28)));
}

}  // namespace
