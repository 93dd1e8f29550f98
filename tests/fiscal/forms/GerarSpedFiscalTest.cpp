#include "fiscal/UnSpedFiscal.h"
#include "shared/UnDatas.h"
#include "fiscal/UnSpedFiscalBloco0.h"
#include "fiscal/UnSpedFiscalBlocoC.h"
#include "fiscal/UnSpedFiscalBlocoD.h"
#include "fiscal/UnSpedFiscalBlocoE.h"
#include "fiscal/UnSpedFiscalBlocos.h"
#include "fiscal/UnSpedFiscalBlocosHK.h"
#include "fiscal/UnSpedFiscalECF.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/forms/FiscalForms.h"
#include "fiscal/forms/UnGerarSpedFiscal.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Our companies 9801 (the parameters' default, without accountant) and
// 9802.
class GerarSpedFiscal : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gerar-sped-fiscal"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (9801, '15', 'J', 'Matriz Ltda', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (9802, '16', 'J', 'Filial Ltda', 'FILIAL', 'S')",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD) values (9801, 9801, 'A')",
            "update TAB_PARAMETRO set ID_EMPRESA = 9801",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        fiscal::forms::installFiscalForms();
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos << u.toString();
                                     return true;
                                 },
                                 [](const QString&) {}});
        mostra();
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        ScreenSuite::TearDown();
    }
    QStringList abertos;
};

TEST_F(GerarSpedFiscal, OpensFromTheMenuWithDefaultsAndStopsAtTheFirstCheck)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"),
                                 QStringLiteral("Informações para Contabilidade|Gerar Arquivo SPED Fiscal"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = mw->findChild<TfrmGerarSpedFiscal2*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gerar SPED Fiscal"));
    EXPECT_EQ(tela->lkEmpresa->currentData().toInt(), 9801);
    const auto [inicio, fim] = TfrmGerarSpedFiscal2::PeriodoPadrao(shared::hoje());
    EXPECT_EQ(tela->dtInicial->date(), inicio);
    EXPECT_EQ(tela->dtFinal->date(), fim);

    mw->resize(1366, 768);
    tela->grab().save(pasta + QStringLiteral("/GerarSpedFiscal.png"));
    qInfo("screen: %s", qPrintable(pasta + QStringLiteral("/GerarSpedFiscal.png")));

    // By keyboard: the period, then the company, then Confirmar.
    // (Tab walks a date's day, month and year before leaving it.)
    tela->activateWindow();
    tela->dtInicial->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->dtFinal);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->lkEmpresa);

    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Faltou informar o Contabilista nas Informações para EFD desta empresa, com Nome, CPF e CRC.")});
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(GerarSpedFiscal, PeriodIsTheMonthThirtyDaysBack)
{
    EXPECT_EQ(TfrmGerarSpedFiscal2::PeriodoPadrao(QDate(2025, 3, 31)), std::make_pair(QDate(2025, 3, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(TfrmGerarSpedFiscal2::PeriodoPadrao(QDate(2025, 3, 30)), std::make_pair(QDate(2025, 2, 1), QDate(2025, 2, 28)));
}

// Company 9802 passes the checks; the block writers are stood in for (each
// block opens and closes, or block 0 refuses) and put back afterwards.
class GerarSpedFiscalExecucao : public GerarSpedFiscal {
protected:
    void SetUp() override
    {
        GerarSpedFiscal::SetUp();
        testsupport::execute({
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, ID_CONTABILISTA, ID_ESCRITORIO_CONTAB)"
            " values (9802, 9802, 'A', 9801, 9801)",
        });
        for (const QString& b : fiscal::sped::ordemBlocosSped())
            fiscal::sped::registraBlocoSped(b, [b](fiscal::sped::GeracaoSped& g) {
                if (b.size() > 1)
                    return;
                g.arquivo.grava(b + QStringLiteral("001"), {QStringLiteral("1")});
                g.arquivo.gravaEncerramento(b + QStringLiteral("990"));
            });
    }
    void TearDown() override
    {
        using namespace fiscal::sped;
        const std::pair<const char*, BlocoSped> originais[] = {
            {"0", GeraBloco0}, {"B", GeraBlocoB}, {"C", GeraBlocoC}, {"C400", GravaRegistroC400}, {"D", GeraBlocoD}, {"E", GeraBlocoE},
            {"G", GeraBlocoG}, {"H", GeraBlocoH}, {"K", GeraBlocoK}, {"1", GeraBloco1}, {"9", GeraBloco9}};
        for (const auto& [bloco, escritor] : originais)
            registraBlocoSped(QLatin1String(bloco), escritor);
        GerarSpedFiscal::TearDown();
    }
    TfrmGerarSpedFiscal2* abre()
    {
        mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo SPED Fiscal"))->trigger();
        auto* tela = mw->findChild<TfrmGerarSpedFiscal2*>();
        tela->lkEmpresa->setCurrentIndex(tela->lkEmpresa->findData(9802));
        tela->dtInicial->setDate(QDate(2025, 3, 1));
        tela->dtFinal->setDate(QDate(2025, 3, 31));
        return tela;
    }
};

// Operation types as a clerk creates them leave "Incluir no SPED Fiscal"
// off: the run writes the file, says how many of the period's documents
// stayed out, and of which types, and does not call it a success.
TEST_F(GerarSpedFiscalExecucao, TellsTheDocumentsLeftOutByTheirOperationType)
{
    testsupport::execute({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL)"
        " values (9811, 'V1', 'VENDA', 2, '5102', 'N')",
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL)"
        " values (9812, 'C1', 'COMPRA', 1, '1102', 'N')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9821, 9802, 9811, 9801, 3, '2025-03-05', '2025-03-05', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9822, 9802, 9811, 9801, 3, '2025-03-06', '2025-03-06', 55)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SINTEGRA, ID_MODELO_DOC_FISCAL)"
        " values (9823, 9802, 9812, 9801, 3, '2025-03-07', '2025-03-07', 55)",
    });
    TfrmGerarSpedFiscal2* tela = abre();
    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    const QStringList m = testsupport::mensagens();
    ASSERT_EQ(m.size(), 2) << m.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m[0], QStringLiteral("Atenção: 3 documento(s) do período ficaram fora do arquivo porque o seu tipo de operação não "
                                   "está marcado \"Incluir no SPED Fiscal\" (cadastro de Naturezas de Operação, aba \"2F. "
                                   "Contabilidade\"):\rC1 - COMPRA: 1 documento(s)\rV1 - VENDA: 2 documento(s)\r"
                                   "Marque a opção nesses tipos e gere o arquivo de novo."));
    // Not a success: the file lacks the period's documents.
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("O arquivo foi gerado sem esses documentos e não está completo para a entrega.\r"
                                               "O arquivo encontra-se em ")))
        << m[1].toStdString();
    EXPECT_EQ(abertos.size(), 1);
}

// A month with no document of the company's (the only one captured in it
// took its entry date from the XML, 2018): the file is written but not
// called a success; the run says it holds no document and names the capture.
TEST_F(GerarSpedFiscalExecucao, AFileWithoutDocumentsOfThePeriodSaysWhy)
{
    testsupport::execute({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ST_SPED_FISCAL)"
        " values (9813, 'C2', 'COMPRA', 1, '1102', 'S')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " DT_SAIDA_ENTRADA, DT_SINTEGRA, ID_MODELO_DOC_FISCAL, NR_NOTA_FISCAL, DS_SERIE_NF)"
        " values (9824, 9802, 9813, 9801, 5, '2018-05-02', '2018-05-03', '2018-05-03', 55, 2000, '1')",
        "insert into MOV_NFE_CAPTURADA (CD_CHAVE_ACESSO_NFE, ID_NF_COMERCIO, DT_CAPTURA)"
        " values ('35180511444777000161550010000020001000020001', 9824, '2025-03-31 18:00:00')",
    });
    TfrmGerarSpedFiscal2* tela = abre();
    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    const QStringList m = testsupport::mensagens();
    ASSERT_EQ(m.size(), 1) << m.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m[0].contains(QStringLiteral("sucesso"))) << m[0].toStdString();
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("O arquivo não contém nenhum documento: nenhum documento da empresa tem data de"
                                               " escrituração (a data de entrada nas entradas, a de emissão nas saídas) entre"
                                               " 01/03/2025 e 31/03/2025.\r1 NF-e capturada(s) de XML neste período ficaram fora"
                                               " do arquivo porque a data de entrada está fora dele:\rNF 2000 série 1 de Matriz Ltda:"
                                               " entrada em 03/05/2018, emissão em 02/05/2018, capturada em 31/03/2025\r")))
        << m[0].toStdString();
    EXPECT_EQ(abertos.size(), 1);
    testsupport::execute({"delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9824"});
}

// A refusal for data the user mends (here block 0's, for a unit missing
// from the register) is told as it is, without the administrator.
TEST_F(GerarSpedFiscalExecucao, ARefusalSaysWhatToMendAndWhere)
{
    fiscal::sped::registraBlocoSped(QStringLiteral("0"), [](fiscal::sped::GeracaoSped&) {
        fiscal::sped::RecusaSped(QStringLiteral("0200"), QStringLiteral("item P1"), QStringLiteral("a unidade 'UN' do produto não está cadastrada."));
    });
    TfrmGerarSpedFiscal2* tela = abre();
    platform::ui::Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Arquivo Sped não gerado. Registro 0200, item P1: a unidade 'UN' do produto não está cadastrada.")});
    EXPECT_TRUE(abertos.isEmpty());
}

}  // namespace
