// The administrator's tools as the menu opens them.

#include "platform/ui/Messages.h"
#include "shared/UnDatas.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/FerramentasAdministrador.h"
#include "shell/forms/UnConfigurarLogEvento.h"
#include "shell/forms/UnExcluirCentroCustoDuplicado.h"
#include "shell/forms/UnExecutarInstrucaoSQL.h"
#include "platform/db/DataSet.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "shell/forms/UnSugestaoData.h"

#include <QToolButton>
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using testsupport::mensagens;

class FerramentasAdministradorTest : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("ferramentas-admin"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        shell::forms::installFerramentasAdministrador();
    }
    QString lido(const char* sql) const { return testsupport::readFromSecondAttachment(databasePath(), QString::fromUtf8(sql)); }
    template <class Tela>
    Tela* abreTela(const char* classe)
    {
        auto* t = dynamic_cast<Tela*>(abre(QLatin1String(classe)));
        EXPECT_NE(t, nullptr);
        return t;
    }
};

TEST_F(FerramentasAdministradorTest, TheLogConfigurationTogglesAndSorts)
{
    naOutraEstacao(QStringLiteral("update FIX_LOG_CAMPO set ST_REGISTRAR_ALTERACAO = 'S' where ID_LOG_TABELA = 2"));
    auto* tela = abreTela<TfrmConfigurarLogEvento>("TfrmConfigurarLogEvento");
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->btnConfirmar->isHidden());
    tela->lkTabela->setCurrentIndex(tela->lkTabela->findData(2));
    ASSERT_GT(tela->dbGridCampoTabela->rowCount(), 1);
    EXPECT_TRUE(tela->it_sSql.contains(QLatin1String("ID_LOG_TABELA = 2")));

    // Sorting by caption keeps the table's condition; the first row is toggled.
    tela->dbGridCampoTabelaTitleClick(1);
    EXPECT_TRUE(tela->it_sSql.contains(QLatin1String("ID_LOG_TABELA = 2  ORDER BY flc.ds_campo")));
    tela->dbGridCampoTabela->setCurrentCell(0, 1);
    const QString campo = tela->dbGridCampoTabela->item(0, 1)->text();
    tela->dbGridCampoTabelaDblClick();
    EXPECT_EQ(tela->dbGridCampoTabela->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select ST_REGISTRAR_ALTERACAO from FIX_LOG_CAMPO where ID_LOG_TABELA = 2 and DS_CAMPO = '%1'").arg(campo)),
              QStringLiteral("N"));

    clica(tela->btnMarcarTodosCampos);
    EXPECT_EQ(lido("select count(*) from FIX_LOG_CAMPO where ID_LOG_TABELA = 2 and ST_REGISTRAR_ALTERACAO <> 'S'"), QStringLiteral("0"));
    clica(tela->btnDesmarcarTodosCampo);
    EXPECT_EQ(lido("select count(*) from FIX_LOG_CAMPO where ID_LOG_TABELA = 2 and ST_REGISTRAR_ALTERACAO = 'S'"), QStringLiteral("0"));
    for (int r = 0; r < tela->dbGridCampoTabela->rowCount(); ++r)
        EXPECT_EQ(tela->dbGridCampoTabela->item(r, 0)->checkState(), Qt::Unchecked);
}

TEST_F(FerramentasAdministradorTest, TheChangeLogViewerSearchesAndDescribes)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (6001, '61', 'Eva', 'EVA')"));
    naOutraEstacao(QStringLiteral("insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO,"
                                  " ID_LOG_REGISTRO, DS_LOG_OBSERVACAO, TX_LOG_CONTROLE) values (9001, 26, current_timestamp, 0, 6001,"
                                  " 'Eva ==> Eva Souza', 'linha 1' || ascii_char(13) || 'linha 2')"));
    auto* tela = abreTela<TfrmRegistroAlteracoesDados>("TfrmRegistroAlteracoesDados");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dtInicial->date(), QDate(1900, 1, 1));
    EXPECT_EQ(tela->dtFinal->date(), shared::hoje());
    EXPECT_FALSE(tela->gbPesquisaDetalhada->isEnabled());

    // Opened on one record as the registers do.
    tela->defineTabela(2);
    EXPECT_TRUE(tela->gbPesquisaDetalhada->isEnabled());
    tela->ceIDRegistro->setValue(6001);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->PageControl1->currentIndex(), 1);
    ASSERT_EQ(tela->DBGrid1->rowCount(), 1);
    EXPECT_EQ(tela->DBGrid1->item(0, 3)->text(), QStringLiteral("Eva ==> Eva Souza"));

    QStringList textos;
    ui::Script::queueDialog([&](QDialog& d) {
        auto& janela = dynamic_cast<TfrmDetalheEvento&>(d);
        textos << janela.Label1->text() + QLatin1Char('|') + janela.Memo1->toPlainText();
        return int(QDialog::Accepted);
    });
    ui::Script::queueDialog([&](QDialog& d) {
        auto& janela = dynamic_cast<TfrmDetalheEvento&>(d);
        textos << janela.Label1->text() + QLatin1Char('|') + janela.Memo1->toPlainText();
        return int(QDialog::Accepted);
    });
    clica(tela->btnDetalhesRegistro);
    clica(tela->btnDetalhesComplementar);
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Detalhes do Registro|Código: 61\nNome: EVA\n"),
                                   QStringLiteral("Texto Complementar|linha 1\nlinha 2")}));

    // Clearing the table empties the detailed filters: the stale record key
    // is not applied.
    tela->PageControl1->setCurrentIndex(0);
    tela->defineTabela(0);
    EXPECT_EQ(tela->ceIDRegistro->value(), 0);
    EXPECT_FALSE(tela->gbPesquisaDetalhada->isEnabled());

    // Nothing found: told, and the search page stays.
    tela->dtInicial->setDate(QDate(2000, 1, 1));
    tela->dtFinal->setDate(QDate(2000, 1, 2));
    ui::Script::clearShown();
    clica(tela->btnPesquisar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado!")});
    EXPECT_EQ(tela->PageControl1->currentIndex(), 0);
}

TEST_F(FerramentasAdministradorTest, TheChangeLogViewerTakesItsPeriodFromTheDateDialog)
{
    auto* tela = abreTela<TfrmRegistroAlteracoesDados>("TfrmRegistroAlteracoesDados");
    ASSERT_NE(tela, nullptr);
    tela->dtInicial->setDate(QDate(2000, 1, 1));
    tela->dtFinal->setDate(QDate(2000, 1, 31));

    // Closed without a choice: the dates stay.
    ui::Script::queueDialog([](QDialog& d) {
        auto& dialogo = dynamic_cast<TfrmSugestaoData&>(d);
        dialogo.show();
        EXPECT_EQ(TfrmSugestaoData::data(dialogo.dtInicial), QDate(2000, 1, 1));
        dialogo.btnFechar->click();
        return int(QDialog::Rejected);
    });
    clica(tela->btnSugerirPeriodo);
    EXPECT_EQ(tela->dtInicial->date(), QDate(2000, 1, 1));
    EXPECT_EQ(tela->dtFinal->date(), QDate(2000, 1, 31));

    // A ready-made period fills both dates.
    ui::Script::queueDialog([](QDialog& d) {
        auto& dialogo = dynamic_cast<TfrmSugestaoData&>(d);
        dialogo.setHoje(QDate(2026, 5, 15));
        dialogo.show();
        dialogo.btnPeriodo[int(shell::PeriodoPronto::NesteMes)]->click();
        return int(QDialog::Accepted);
    });
    clica(tela->btnSugerirPeriodo);
    EXPECT_EQ(tela->dtInicial->date(), QDate(2026, 5, 1));
    EXPECT_EQ(tela->dtFinal->date(), QDate(2026, 5, 31));

    // The button focuses the dialog's start date; a double click on the end
    // date its end date.
    for (const bool peloFinal : {false, true}) {
        int opcao = -1;
        ui::Script::queueDialog([&opcao](QDialog& d) {
            opcao = dynamic_cast<TfrmSugestaoData&>(d).it_iOpcaoSetarFoco;
            return int(QDialog::Rejected);
        });
        if (peloFinal)
            QTest::mouseDClick(tela->dtFinal->findChild<QLineEdit*>(), Qt::LeftButton);
        else
            clica(tela->btnSugerirPeriodo);
        EXPECT_EQ(opcao, peloFinal ? 2 : 1);
    }
}

TEST_F(FerramentasAdministradorTest, TheBatchRunsOnlyAfterTheConfirmationNamingFileAndCount)
{
    naOutraEstacao(QStringLiteral("delete from TAB_CENTRO_CUSTO"));
    const QString arquivo = pasta + QStringLiteral("/lote.sql");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'A', 1);;\r\n\r\n"
                "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'B', 1);;\r\n");
    }
    mw->codusuario = -2;
    auto* tela = abreTela<TfrmExecutarInstrucaoSQL>("TfrmExecutarInstrucaoSQL");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Executar"));

    clica(tela->btnConfirmar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Informe o arquivo a ser executado.")});

    tela->fedtArquivo->setText(arquivo);
    EXPECT_EQ(tela->edtNomeArquivo->text(), QStringLiteral("lote.sql"));
    ui::Script::clearShown();
    responde(ui::No);
    clica(tela->btnConfirmar);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().contains(QLatin1String("lote.sql")));
    EXPECT_TRUE(mensagens().first().contains(QStringLiteral("2 instrução(ões)")));
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO"), QStringLiteral("0"));

    ui::Script::clearShown();
    responde(ui::Yes);
    clica(tela->btnConfirmar);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Procedimento executado com sucesso!"));
    EXPECT_EQ(lido("select count(*) from TAB_CENTRO_CUSTO"), QStringLiteral("2"));
}

TEST_F(FerramentasAdministradorTest, TheExportShowsItsCountsAndWritesTheFile)
{
    naOutraEstacao(QStringLiteral("update SIS_FORMULARIO set ST_MODIFICADO = null"));
    naOutraEstacao(QStringLiteral("insert into SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO)"
                                  " values (-900, 'frmNova', 'Nova', 1, 'S')"));
    mw->codusuario = -2;
    auto* tela = abreTela<TfrmGerarSQLRestricaoFormBotaoSistema>("TfrmGerarSQLRestricaoFormBotaoSistema");
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->lblFormsAlterados->text(), QStringLiteral("Existem 1 Formulários novos ou alterados"));
    EXPECT_TRUE(tela->ckbApenasModificado->isChecked());
    tela->pastaArquivo = pasta;
    clica(tela->btnConfirmar);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Arquivo gerado com sucesso!"));
    QFile f(pasta + QStringLiteral("/Formularios e Componentes.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The screen registered itself too as the support user opened it.
    EXPECT_TRUE(f.readAll().contains("UPDATE OR INSERT INTO SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) VALUES "
                                     "(-900,'frmNova','Nova',1) MATCHING (ID_FORM);;\r\n"));
}

TEST_F(FerramentasAdministradorTest, TheMergeAsksForBothCentresThenRuns)
{
    naOutraEstacao(QStringLiteral("delete from TAB_CENTRO_CUSTO"));
    naOutraEstacao(QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'Vendas', 1)"));
    naOutraEstacao(QStringLiteral("insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'VENDAS', 1)"));
    auto* tela = abreTela<TfrmExcluirCentroCustoDuplicado>("TfrmExcluirCentroCustoDuplicado");
    ASSERT_NE(tela, nullptr);
    tela->AbreListas();
    clica(tela->btnConfirmar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Informe o Centro de Custo a ser Excluído")});
    tela->lkCentroCustoExcluido->setCurrentIndex(tela->lkCentroCustoExcluido->findData(2));
    ui::Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Informe o Centro de Custo Substituto")});
    tela->lkCentroCustoNovo->setCurrentIndex(tela->lkCentroCustoNovo->findData(1));
    ui::Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento Concluído com Sucesso")});
    EXPECT_EQ(lido("select list(ID_CENTRO_CUSTO) from TAB_CENTRO_CUSTO"), QStringLiteral("1"));
    EXPECT_EQ(tela->lkCentroCustoExcluido->currentIndex(), -1);
    EXPECT_EQ(tela->lkCentroCustoExcluido->count(), 1);
    EXPECT_TRUE(tela->ProgressBar1->isHidden());
}

}  // namespace
