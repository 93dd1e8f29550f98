#include "commercial/forms/UnRatearDespesasIndiretasImportacao.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "stock/forms/UnImportacaoEstoquePrevisto.h"
#include "support/ArquivoFtpServer.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The import-expense apportionment and the manufacturer's forecast import
// on a new installation's database, opened from the menu and typed into on
// the office screen.
class RateioEstoquePrevistoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rateio-estoque-previsto"); }
    static void digita(QWidget* w, const QString& texto)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, texto);
        QApplication::processEvents();
    }
    // A button's Alt key: its click runs once the button comes up.
    static void alt(QWidget* tela, Qt::Key k)
    {
        QTest::keyClick(tela, k, Qt::AltModifier);
        testsupport::esperaCliques();
    }
    static QStringList avisos()
    {
        QStringList s;
        for (const auto& m : Script::shown())
            s << m.text;
        return s;
    }
};

TEST_F(RateioEstoquePrevistoTela, AnExpenseIsSpreadOverTheDeclarationsEntries)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9901, 'IMPORTADORA', 'IMPORTADORA', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9902, 'EXPORTER LTD', 'EXPORTER LTD')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                       " values (9903, 'IMP', 'IMPORTACAO', 1)"),
    });
    for (const auto& [id, total] : std::vector<std::pair<int, const char*>>{{9911, "1000"}, {9912, "2000"}, {9913, "7000"}})
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, NR_NOTA_FISCAL, DT_EMISSAO, ID_TP_MOV_ESTOQUE,"
                                             " VL_TOTAL_NF, DS_DI) values (%1, 9901, 9903, 9902, 1, %1, '2026-03-0%2', 1, %3, '26/0001234-5')")
                                  .arg(id)
                                  .arg(id - 9910)
                                  .arg(QLatin1String(total))});
    shared::mainConnection().IBTransaction.commit();

    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Ratear Despesas Indiretas da Importação"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmRatearDespesasIndiretasImportacao>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(t->btnRatear->isEnabled());
    EXPECT_FALSE(t->btnConfirmar->isVisible());

    Script::install();
    Script::clearShown();
    digita(t->edNumeroDI, QStringLiteral("99/9999999-9"));
    QTest::keyClick(t->edNumeroDI, Qt::Key_Return);
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Não foi encontrado nenhum documento desta DI / DUIM")});
    EXPECT_FALSE(t->btnRatear->isEnabled());

    digita(t->edNumeroDI, QStringLiteral("26/0001234-5"));
    QTest::keyClick(t->edNumeroDI, Qt::Key_Return);
    ASSERT_EQ(t->DBGrid1->rowCount(), 3);
    EXPECT_EQ(t->lblQtdeDocumentos->text(), QStringLiteral("3"));
    EXPECT_EQ(t->lblValorTotal->text(), QStringLiteral("10.000,00"));
    EXPECT_EQ(t->DBGrid1->item(0, 6)->text(), QStringLiteral("70,00"));
    EXPECT_TRUE(t->btnRatear->isEnabled());
    percorreComTab(t->edNumeroDI, t->btnRatear);

    // Nothing typed: the first check.
    Script::clearShown();
    alt(t, Qt::Key_R);
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Informe a Descrição da Despesa")});

    digita(t->edDescricao, QStringLiteral("Armazenagem no porto"));
    digita(t->edValor, QStringLiteral("500"));
    QTest::keyClick(t->edValor, Qt::Key_Tab);
    EXPECT_EQ(t->edValor->text(), QStringLiteral("500,00"));
    EXPECT_EQ(t->lblLegenda->text(), QStringLiteral("( 70,00% desta despesa é igual a R$ 350,00 )"));
    digita(t->edComprovante, QStringLiteral("REC-9"));
    foto(QStringLiteral("ratear-despesas-importacao"));
    Script::clearShown();
    alt(t, Qt::Key_R);
    QApplication::processEvents();
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Despesa rateada com sucesso")});
    Script::uninstall();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(cast(VL_DESPESA as varchar(20)) || ':' || NO_DOC_COMPROVANTE, ' ') from"
                                                    " (select VL_DESPESA, NO_DOC_COMPROVANTE from MOV_NF_COMERCIO_DESPESA"
                                                    " where ID_NF_COMERCIO between 9911 and 9913 order by ID_NF_COMERCIO)")),
              QStringLiteral("50.00:REC-9 100.00:REC-9 350.00:REC-9"));
}

TEST_F(RateioEstoquePrevistoTela, TheForecastImportKeepsItsSettingsAndLoadsTheWorkbook)
{
    shared::setArquivoChaveSegredos(QDir(pasta).filePath(QStringLiteral("chave.key")));
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, CT_FABRICA) values (9921, 'Fabrica', 'FABRICA 123', '123', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9922, 'MX-1', 'Motor', 'UN')"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QString origem = QDir(pasta).filePath(QStringLiteral("origem.xlsx"));
    {
        platform::workbook::Writer w(origem);
        platform::workbook::Sheet& s = w.addSheet();
        const QStringList linha[2] = {{"Código", "Data", "Produção", "Venda", "Estoque"}, {"MX-1", "15/04/2026", "10", "4", "6"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                s.writeText(r, c, linha[r][c]);
        w.close();
    }
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    testsupport::ArquivoFtpServer servidor("previsao", "segredo-9", {{QStringLiteral("Previsão do Estoque - 123.xls").toUtf8(), f.readAll()}});
    shared::setSettingValue(QStringLiteral("FTP/ServidoresSemTLS"), QStringLiteral("127.0.0.1"));

    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|Importar Estoque Previsto do Fabricante"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TFrmParImportacaoEstoqPrevisto>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    t->pastaDownload = QDir(pasta).filePath(QStringLiteral("Downloads"));
    foto(QStringLiteral("importar-estoque-previsto-fabricante"));

    // Nothing chosen: the first check, on its page.
    Script::install();
    Script::clearShown();
    alt(t, Qt::Key_I);
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Informe o Fabricante")});
    EXPECT_EQ(t->PageControl1->currentIndex(), 0);
    t->lkFabricante->setFocus();
    QTest::keyClicks(t->lkFabricante, QStringLiteral("FAB"));
    EXPECT_EQ(t->lkFabricante->currentData().toInt(), 9921);
    Script::clearShown();
    alt(t, Qt::Key_I);
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Informe o Servidor FTP.")});
    EXPECT_EQ(t->PageControl1->currentWidget(), t->tbsFTP);

    digita(t->edServidor, QStringLiteral("127.0.0.1"));
    digita(t->spPorta, QString::number(servidor.porta()) + QStringLiteral("x"));
    EXPECT_EQ(t->spPorta->text(), QString::number(servidor.porta()));
    digita(t->edConta, QStringLiteral("previsao"));
    digita(t->edSenha, QStringLiteral("segredo-9"));
    EXPECT_EQ(t->edSenha->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(t->lblSemTls->isVisible());
    percorreComTab(t->edServidor, t->btConectar);
    foto(QStringLiteral("importar-estoque-previsto-ftp"));

    Script::clearShown();
    alt(t, Qt::Key_T);
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Conexão realizada com Sucesso")});
    Script::clearShown();
    alt(t, Qt::Key_I);
    QApplication::processEvents();
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Importação realizada com sucesso")});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_PRODUTO || '|' || cast(QT_ESTOQUE_PREV as varchar(20)) from MOV_ESTOQUE_FAB"
                                                    " where ID_FABRICA = 9921")),
              QStringLiteral("9922|6.0000"));
    Script::uninstall();

    // Closing keeps the settings, the password encrypted.
    t->btnFechar->click();
    QApplication::processEvents();
    const QString guardada = testsupport::readValue(QStringLiteral("select DS_SENHA_FTP_FAB from TAB_PARAMETRO"));
    EXPECT_TRUE(shared::segredoCifrado(guardada));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NM_SERVIDOR_FTP_FAB || '|' || NM_CONTA_FTP_FAB from TAB_PARAMETRO")),
              QStringLiteral("127.0.0.1|previsao"));
    servidor.para();
    shared::clearSettingValues();
    shared::setArquivoChaveSegredos(QString());
}

}  // namespace
