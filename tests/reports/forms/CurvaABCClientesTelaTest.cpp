#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "reports/forms/UnParRelCurvaABCClientes.h"
#include "shared/MainConnection.h"
#include "reports/forms/ReportsForms.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Company 1, seller 10 ANA; customer 20 bought 100 on 10/03/2026 and
// customer 21 bought 50 on 10/01/2025 and nothing since.
class CurvaABCTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("curva-abc"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR) values (20, 'C20', 'VINTE', 'VINTE', 10)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR) values (21, 'C21', 'VINTE E UM', 'VINTE E UM', 10)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (1, '1', 'VENDA', 2, 'S')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (501, 'AAA REVENDA')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO) values (1, 'P1', 'PARAFUSO', 'UN', 501)",
            "update CAD_PRODUTO set ID_TP_PRODUTO = 501 where ID_TP_PRODUTO is null",
        };
        const auto doc = [&sql](int id, int cliente, const char* data, const char* valor) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, ID_VENDEDOR, ST_DEVOLVIDO)"
                                  " values (%1, 1, 1, %2, 3, '%3', %1, '1', %4, 10, 'N')")
                       .arg(id)
                       .arg(cliente)
                       .arg(QLatin1String(data), QLatin1String(valor));
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO) values (%1, %1, 1, 'PARAFUSO', 0, 1, %2, %2)")
                       .arg(id)
                       .arg(QLatin1String(valor));
        };
        doc(100, 20, "2026-03-10", "100");
        doc(101, 21, "2025-01-10", "50");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }

    template <typename T>
    T* abreTela(const char* classe)
    {
        mostra();
        return qobject_cast<T*>(abre(QLatin1String(classe)));
    }
};

TEST_F(CurvaABCTela, CurveScreenChecksThenWritesTheGeneralWorkbook)
{
    auto* t = abreTela<TfrmParRelCurvaABCClientes>("TfrmParRelCurvaABCClientes");
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(t->Gauge1->isVisible());
    EXPECT_TRUE(t->rbTodasPessoas->text().endsWith(QStringLiteral(" )")));
    EXPECT_FALSE(t->rbTodasPessoas->text().contains(QStringLiteral("000.000")));
    // The product types start ticked; Space toggles the current row.
    ASSERT_GT(t->DBGrid1->rowCount(), 0);
    EXPECT_EQ(t->DBGrid1->item(0, 0)->text(), QStringLiteral("AAA REVENDA"));
    EXPECT_EQ(t->DBGrid1->item(0, 1)->checkState(), Qt::Checked);
    t->DBGrid1->setFocus();
    t->DBGrid1->setCurrentCell(0, 0);
    QTest::keyClick(t->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(t->DBGrid1->item(0, 1)->checkState(), Qt::Unchecked);
    QTest::keyClick(t->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(t->DBGrid1->item(0, 1)->checkState(), Qt::Checked);
    // A click on the tick box turns it once, and a second click back.
    QTableWidgetItem* marca = t->DBGrid1->item(0, 1);
    QStyleOptionViewItem opcao;
    opcao.initFrom(t->DBGrid1->viewport());
    opcao.rect = t->DBGrid1->visualItemRect(marca);
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caixa = t->DBGrid1->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, t->DBGrid1);
    QTest::mouseClick(t->DBGrid1->viewport(), Qt::LeftButton, {}, caixa.center());
    EXPECT_EQ(marca->checkState(), Qt::Unchecked);
    QTest::mouseClick(t->DBGrid1->viewport(), Qt::LeftButton, {}, caixa.center());
    EXPECT_EQ(marca->checkState(), Qt::Checked);

    t->dtInicial->setDate(QDate(2026, 1, 1));
    t->dtFinal->setDate(QDate(2026, 12, 31));
    QTemporaryDir programa;
    const QString antes = platform::programFolder();
    platform::setProgramFolder(programa.path());
    // An empty percentage is refused before anything is processed; a sum
    // above 100 is not.
    t->mskGrupoA->setText(QString());
    platform::ui::Script::clearShown();
    EXPECT_THROW(t->btnConfirmarClick(), platform::SilentAbort);
    ASSERT_FALSE(testsupport::mensagens().isEmpty());
    EXPECT_TRUE(testsupport::mensagens().last().contains(QStringLiteral("Grupo A"))) << testsupport::mensagens().last().toStdString();
    t->mskGrupoA->setText(QStringLiteral("80"));
    t->ckbClienteNovo->setChecked(true);
    // A workbook that cannot be written is named, and with none written
    // there is no closing message.
    const QString ocupado = QDir(programa.path()).filePath(QStringLiteral("Curva ABC/Curva ABC Geral.xlsx"));
    ASSERT_TRUE(QDir().mkpath(ocupado));
    platform::ui::Script::clearShown();
    EXPECT_TRUE(t->btnConfirmarClick().isEmpty());
    ASSERT_EQ(testsupport::mensagens().size(), 1) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(testsupport::mensagens()[0].startsWith(QStringLiteral("O sistema não conseguiu criar o Arquivo Curva ABC Geral.xlsx")));
    ASSERT_TRUE(QDir(ocupado).removeRecursively());
    const QStringList gravadas = t->btnConfirmarClick();
    platform::setProgramFolder(antes);
    ASSERT_EQ(gravadas.size(), 1);
    EXPECT_EQ(QFileInfo(gravadas[0]).fileName(), QStringLiteral("Curva ABC Geral.xlsx"));
    EXPECT_EQ(QFileInfo(gravadas[0]).dir().dirName(), QStringLiteral("Curva ABC"));
    EXPECT_TRUE(QFileInfo::exists(gravadas[0]));
    EXPECT_TRUE(testsupport::mensagens().last().startsWith(QStringLiteral("Processamento concluído.")));
    EXPECT_FALSE(t->Gauge1->isVisible());
}

TEST_F(CurvaABCTela, ListsOfCustomersWriteTheirFoldersAndOpenThem)
{
    QTemporaryDir programa;
    const QString antes = platform::programFolder();
    platform::setProgramFolder(programa.path());
    QStringList abertos;
    shared::setWorkbookOpener([&abertos](const QString& path) { abertos << path; });

    auto* sem = abreTela<TfrmParRelClientesquenaoCompraram>("TfrmParRelClientesquenaoCompraram");
    ASSERT_NE(sem, nullptr);
    sem->dtInicial->setDate(QDate(2026, 1, 1));
    sem->dtFinal->setDate(QDate(2026, 12, 31));
    const QStringList semCompra = sem->btnConfirmarClick();
    ASSERT_EQ(semCompra.size(), 1) << testsupport::mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(semCompra[0]).fileName(), QStringLiteral("Clientes sem compra - Geral.xlsx"));
    EXPECT_TRUE(abertos.isEmpty());
    sem->btnAbrirClick();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("Clientes sem compra")));

    auto* novos = qobject_cast<TfrmParRelClientesNovos*>(abre(QStringLiteral("TfrmParRelClientesNovos")));
    ASSERT_NE(novos, nullptr);
    EXPECT_EQ(novos->btnAbrir, nullptr);
    novos->dtInicial->setDate(QDate(2026, 1, 1));
    novos->dtFinal->setDate(QDate(2026, 12, 31));
    const QStringList gravadas = novos->btnConfirmarClick();
    shared::setWorkbookOpener({});
    platform::setProgramFolder(antes);
    ASSERT_EQ(gravadas.size(), 1);
    EXPECT_EQ(QFileInfo(gravadas[0]).fileName(), QStringLiteral("Clientes Novos - Geral.xlsx"));
    ASSERT_EQ(abertos.size(), 2);
    EXPECT_TRUE(abertos[1].endsWith(QStringLiteral("Clientes Novos")));
}

}  // namespace
