#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnGerarRelatorio.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

namespace wb = platform::workbook;

// Companies 1 and 5 (5 sells nothing), client 2 and two models: 7 (client
// and total) and 9. Operation 100 of company 1 to client 2 is printed and
// counts in March 2026. The catalogue holds the first category field (88),
// which the screen renames as it shows.
class GerarRelatorio : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ', 'MATRIZ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (5, 'FILIAL', 'FILIAL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'PAULISTA', 'PAULISTA', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_COMERCIAL)"
            " values (1, '5102', 'VENDA', 2, 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO,"
            " DT_EMISSAO, ID_ST_NF, ST_DEVOLVIDO, VL_TOTAL_NF) values (100, 1, 2, 1, 'SP', '2026-03-10', 3, 'N', 250.40)",
            "insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ST_NAO_TOTALIZAR, ID_TP_RELATORIO)"
            " values (7, 'Tela Vendas por Cliente', 'S', 1)",
            "insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ID_TP_RELATORIO) values (9, 'Tela Outro Modelo', 1)",
            // A model of the other kind with a smaller key: never preselected.
            "insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ID_TP_RELATORIO) values (3, 'Tela Produtos a Venda', 2)",
            "insert into TAB_RELATORIO_COLUNA (ID_RELATORIO_COLUNA, ID_RELATORIO, ID_RELATORIO_CAMPO, NO_COLUNA) values (701, 7, 1, 1)",
            "insert into TAB_RELATORIO_COLUNA (ID_RELATORIO_COLUNA, ID_RELATORIO, ID_RELATORIO_CAMPO, NO_COLUNA) values (702, 7, 37, 2)",
            "update or insert into FIX_RELATORIO_CAMPO (ID_RELATORIO_CAMPO, NM_RELATORIO_CAMPO, NM_CAMPO_TABELA, DS_LEGENDA_COLUNA,"
            " ID_RELATORIO_TABELA) values (88, 'Categoria antiga', 'cp_cli.ct_cliente as CT_CLIENTE', 'Antiga', 1)"
            " matching (ID_RELATORIO_CAMPO)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        dmLookUp = new TdmLookUp;
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& path) { abertos_ << path; });
        QFile::remove(caminho());
    }
    void TearDown() override
    {
        shared::categoryNames().NomeCategoriaCliente.clear();
        shared::setWorkbookOpener({});
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }
    static QString caminho() { return shared::workbookPath(platform::programFolder(), QStringLiteral("Tela Vendas por Cliente")); }

    // Opens the screen as the menu does, with March 2026 as the period.
    TfrmGerarRelatorio* abreTela()
    {
        mostra();
        auto* tela = qobject_cast<TfrmGerarRelatorio*>(abre(QStringLiteral("TfrmGerarRelatorio")));
        if (tela) {
            // Active, as the user sees it: the lists are (re)read then.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
                mw->mdiArea->setActiveSubWindow(sub);
            QApplication::processEvents();
            TfrmGerarRelatorio::setData(tela->dtInicial, QDate(2026, 3, 1));
            TfrmGerarRelatorio::setData(tela->dtFinal, QDate(2026, 3, 31));
        }
        return tela;
    }

    QStringList abertos_;
};

TEST_F(GerarRelatorio, TheChosenModelIsWrittenOverThePeriodAndOpened)
{
    TfrmGerarRelatorio* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("Gerar Planilha"));
    // The smallest model of its own kind comes chosen (not 3, of kind 2);
    // "<TODAS>" the companies.
    EXPECT_EQ(tela->lkRelatorio->keyValue().toInt(), 7);
    EXPECT_EQ(tela->lkRelatorio->currentText(), QStringLiteral("Tela Vendas por Cliente"));
    EXPECT_TRUE(tela->lkEmpresa->keyValue().isNull());
    EXPECT_EQ(tela->lkEmpresa->currentText(), QStringLiteral("<TODAS>"));

    clica(tela->btnConfirmar);
    ASSERT_TRUE(QFileInfo::exists(caminho()));
    EXPECT_EQ(abertos_, QStringList{caminho()});
    // Where it went, said before it opens.
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Arquivo gerado em ") + QDir::toNativeSeparators(QFileInfo(caminho()).absoluteFilePath())});
    const wb::SheetContents s = wb::Reader(caminho()).sheet(0);
    EXPECT_EQ(s.text(0, 0), QStringLiteral("Cliente"));
    EXPECT_EQ(s.text(0, 1), QStringLiteral("Valor Total"));
    EXPECT_EQ(s.text(1, 0), QStringLiteral("PAULISTA"));
    ASSERT_NE(s.cell(1, 1), nullptr);
    EXPECT_EQ(s.cell(1, 1)->type, wb::CellType::Number);
    EXPECT_EQ(s.cell(1, 1)->text, QStringLiteral("250.4"));
    EXPECT_EQ(s.rowCount(), 2);  // the model asks for no totals
}

TEST_F(GerarRelatorio, ACompanyWithoutOperationsWarnsAndLeavesNoFile)
{
    TfrmGerarRelatorio* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    tela->lkEmpresa->setKeyValue(5);
    EXPECT_EQ(tela->lkEmpresa->currentText(), QStringLiteral("FILIAL"));
    EXPECT_THROW(tela->btnConfirmarClick(), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.")});
    EXPECT_FALSE(QFileInfo::exists(caminho()));
    EXPECT_TRUE(abertos_.isEmpty());
}

TEST_F(GerarRelatorio, AMissingModelOrDateStopsBeforeTheEngine)
{
    struct Caso {
        const char* name;
        bool semModelo, semInicial, semFinal;
        QString mensagem;
    };
    const Caso casos[] = {
        {"model cleared", true, false, false, QStringLiteral("Informe o relatório para geração.")},
        {"no initial date", false, true, false, QStringLiteral("Informe a data inicial.")},
        {"no final date", false, false, true, QStringLiteral("Informe a data final.")},
    };
    TfrmGerarRelatorio* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        platform::ui::Script::clearShown();
        tela->lkRelatorio->setKeyValue(c.semModelo ? QVariant() : QVariant(7));
        TfrmGerarRelatorio::setData(tela->dtInicial, c.semInicial ? QDate() : QDate(2026, 3, 1));
        TfrmGerarRelatorio::setData(tela->dtFinal, c.semFinal ? QDate() : QDate(2026, 3, 31));
        EXPECT_THROW(tela->btnConfirmarClick(), platform::SilentAbort);
        EXPECT_EQ(testsupport::mensagens(), QStringList{c.mensagem});
        EXPECT_FALSE(QFileInfo::exists(caminho()));
    }
    EXPECT_TRUE(abertos_.isEmpty());
}

// Without any model of its kind nothing is chosen, and generating asks for
// one instead of running a model that does not exist and saying nothing.
TEST_F(GerarRelatorio, WithoutModelsNoneIsChosenAndGeneratingAsksForOne)
{
    testsupport::execute({"update TAB_RELATORIO set ID_TP_RELATORIO = 2 where ID_RELATORIO in (7, 9)"});
    shared::mainConnection().IBTransaction.commit();
    TfrmGerarRelatorio* tela = abreTela();
    testsupport::execute({"update TAB_RELATORIO set ID_TP_RELATORIO = 1 where ID_RELATORIO in (7, 9)"});
    shared::mainConnection().IBTransaction.commit();
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->lkRelatorio->keyValue().isNull());
    platform::ui::Script::clearShown();
    EXPECT_THROW(tela->btnConfirmarClick(), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o relatório para geração.")});
    EXPECT_TRUE(abertos_.isEmpty());
}

TEST_F(GerarRelatorio, LeavingOneDateEmptyFollowsTheOther)
{
    TfrmGerarRelatorio* tela = abreTela();
    ASSERT_NE(tela, nullptr);
    const QDate d(2026, 3, 5);
    struct Caso {
        const char* name;
        QDate inicial, final_;
        bool saiInicial;  // else the final date is left
        QDate esperadaInicial, esperadaFinal;
    };
    const Caso casos[] = {
        {"emptied final clears the initial", d, QDate(), false, QDate(), QDate()},
        {"emptied initial clears the final", QDate(), d, true, QDate(), QDate()},
        {"only the initial: copied to the final", d, QDate(), true, d, d},
        {"only the final: copied to the initial", QDate(), d, false, d, d},
        {"both kept", d, d.addDays(3), true, d, d.addDays(3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        TfrmGerarRelatorio::setData(tela->dtInicial, c.inicial);
        TfrmGerarRelatorio::setData(tela->dtFinal, c.final_);
        if (c.saiInicial)
            tela->dtInicialExit();
        else
            tela->dtFinalExit();
        EXPECT_EQ(TfrmGerarRelatorio::data(tela->dtInicial), c.esperadaInicial);
        EXPECT_EQ(TfrmGerarRelatorio::data(tela->dtFinal), c.esperadaFinal);
    }
    clica(tela->btnApagarPeriodoEmissao);
    EXPECT_FALSE(TfrmGerarRelatorio::data(tela->dtInicial).isValid());
    EXPECT_FALSE(TfrmGerarRelatorio::data(tela->dtFinal).isValid());
}

TEST_F(GerarRelatorio, ShowingRenamesTheCategoryFieldsAfterTheConfiguredNames)
{
    mostra();
    shared::categoryNames().NomeCategoriaCliente = QStringLiteral("Cliente D'Ouro");
    ASSERT_NE(abre(QStringLiteral("TfrmGerarRelatorio")), nullptr);
    // Committed: another workstation reads the new names.
    const QString banco = databasePath();
    EXPECT_EQ(testsupport::readFromSecondAttachment(banco, "select NM_RELATORIO_CAMPO from FIX_RELATORIO_CAMPO where ID_RELATORIO_CAMPO = 88"),
              QStringLiteral("A31. Cliente: Categoria Cliente D'Ouro"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(banco, "select DS_LEGENDA_COLUNA from FIX_RELATORIO_CAMPO where ID_RELATORIO_CAMPO = 88"),
              QStringLiteral("Categoria Cliente D'Ouro"));
    // No other row is touched.
    EXPECT_EQ(testsupport::readFromSecondAttachment(banco, "select DS_LEGENDA_COLUNA from FIX_RELATORIO_CAMPO where ID_RELATORIO_CAMPO = 1"),
              QStringLiteral("Cliente"));
}

}  // namespace
