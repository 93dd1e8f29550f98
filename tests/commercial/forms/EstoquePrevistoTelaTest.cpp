#include "commercial/UnPlanilhaEstoquePrevisto.h"
#include "platform/workbook/Workbook.h"
#include "commercial/forms/UnFerramentasEstoqueComercial.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "stock/UnEstoquePrevistoFabricante.h"
#include "stock/UnFuncoesEstoque.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Manufacturer 9751 (code 77) and its product 9751 ("007"): 10 in stock
// since 02/01/2025; on 10/02 an order brings 5 and another takes 3, on
// 20/02 one takes 4.
class EstoquePrevistoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("estoque-previsto-tela"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        commercial::forms::installFerramentasEstoqueComercial();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FABRICA, CT_EMPRESA)"
                           " values (9751, 77, 'Fabrica Setenta', 'FABRICA 77', 'S', 'S')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_FABRICA)"
                           " values (9751, '007', 'Semente', 'SC', 9751)"),
        });
        const auto doc = [](int id, int tipo, const char* dia, const char* qt, const char* pendente, const char* previsto) {
            testsupport::execute({
                QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                               " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE) values (%1, 9751, 1, 9751, 3, '%2', '%2', %3)")
                    .arg(id)
                    .arg(QLatin1String(dia))
                    .arg(tipo),
                QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                               " PO_COMISSAO, QT_PRODUTO, VL_CUSTO_REAL, QT_MOV_PENDENTE, DT_MOV_PREVISTO)"
                               " values (%1, %1, 9751, 'Semente', 0, %2, 0, %3, %4)")
                    .arg(id)
                    .arg(QLatin1String(qt), QLatin1String(pendente), QLatin1String(previsto)),
            });
        };
        doc(9751, 1, "2025-01-02", "10", "0", "null");
        doc(9752, 3, "2025-01-20", "5", "5", "'2025-02-10'");
        doc(9753, 4, "2025-01-21", "3", "-3", "'2025-02-10'");
        doc(9754, 4, "2025-01-22", "4", "-4", "'2025-02-20'");
        shared::mainConnection().IBTransaction.commit();
        stock::RecalculaEstoqueCustoMedio(9751, QDate(2025, 12, 31));
        mostra();
    }
};

TEST_F(EstoquePrevistoTela, RunningStockPerDateTheNameAndTheFtpFolder)
{
    QStringList linhas;
    for (const auto& l : commercial::LinhasEstoquePrevisto(9751))
        linhas << QStringLiteral("%1 %2 +%3 -%4 =%5")
                      .arg(l.codigo, l.data.toString(Qt::ISODate), l.entrada.toSql(), l.saida.toSql(), l.estoque.toSql());
    EXPECT_EQ(linhas, (QStringList{"007 2025-02-10 +5 -3 =12", "007 2025-02-20 +0 -4 =8"}));

    QStringList abertos;
    shared::setWorkbookOpener([&abertos](const QString& p) { abertos << p; });
    auto* tela = qobject_cast<TfrmRelatorioEstoquePrevisto*>(abre(QStringLiteral("TfrmRelatorioEstoquePrevisto")));
    ASSERT_NE(tela, nullptr);
    // No manufacturer: the notice.
    platform::ui::Script::clearShown();
    EXPECT_EQ(tela->btnConfirmarClick(), QString());
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Informe o Fabricante")));

    tela->lkFabricante->setCurrentIndex(tela->lkFabricante->findData(9751));
    const QString caminho = tela->btnConfirmarClick();
    // the name the manufacturer's import downloads, so both ends meet
    EXPECT_EQ(QFileInfo(caminho).fileName(), QStringLiteral("Previsão do Estoque - 77.xls"));
    EXPECT_EQ(QFileInfo(caminho).fileName(), stock::NomeArquivoPrevisao(QStringLiteral("77")));
    EXPECT_TRUE(caminho.contains(QStringLiteral("/Excel/Previsão do Estoque/")));
    EXPECT_EQ(abertos, QStringList{caminho});
    QString erro;
    const auto csv = testsupport::leComLibreOffice(caminho, pasta, false, &erro);
    ASSERT_EQ(csv.size(), 3u) << erro.toStdString();
    EXPECT_EQ(csv[1], (QStringList{"007", "02/10/2025", "5", "3", "12"}));
    EXPECT_EQ(csv[2], (QStringList{"007", "02/20/2025", "0", "4", "8"}));
    // The quantities are numbers with the quantity mask, not texts.
    {
        const auto plan = platform::workbook::Reader(caminho).sheet(0);
        for (int c = 2; c <= 4; ++c) {  // C to E of the first row after the titles
            SCOPED_TRACE(c);
            const platform::workbook::Cell* celula = plan.cell(1, c);
            ASSERT_NE(celula, nullptr);
            EXPECT_EQ(celula->type, platform::workbook::CellType::Number);
            EXPECT_EQ(celula->numberFormat, QStringLiteral("#,##0.000"));
        }
        EXPECT_EQ(plan.cell(1, 4)->number, 12.0);
    }
    // and the import reads it back by its content
    const stock::ResultadoImportacaoPrevisao lido = stock::CarregaPlanilhaEstoquePrevisto(
        shared::mainConnection().IBDezeridi, 9751, caminho, [](const QString&) { return false; });
    EXPECT_TRUE(lido.sucesso) << lido.mensagem.toStdString();
    EXPECT_EQ(lido.inseridas, 2);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select list(dt_prevista || ' ' || qt_producao_prev || ' ' || qt_venda_prev || ' ' ||"
                                             " qt_estoque_prev, ';') from (select * from mov_estoque_fab where id_fabrica = 9751"
                                             " order by dt_prevista)")),
              QStringLiteral("2025-02-10 5.0000 3.0000 12.0000;2025-02-20 0.0000 4.0000 8.0000"));

    // The FTP box: the parameters' folder, not opened.
    const QString ftp = QDir(pasta).filePath(QStringLiteral("ftp"));
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_PASTA_ARQUIVO_FTP = '%1'").arg(ftp)});
    shared::mainConnection().IBTransaction.commit();
    tela->ckbEnviarFTP->setChecked(true);
    const QString noFtp = tela->btnConfirmarClick();
    EXPECT_EQ(noFtp, QDir(ftp).filePath(QStringLiteral("Previsão do Estoque - 77.xls")));
    EXPECT_TRUE(QFileInfo::exists(noFtp));
    EXPECT_EQ(abertos.size(), 1);
    shared::setWorkbookOpener({});
}

}  // namespace
