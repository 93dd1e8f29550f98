#include "data/UnDmDezeridi.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "reports/UnTabelaRelatorio.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnDetalhesRelatorio.h"
#include "reports/forms/UnTabelaRelatorio.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSegredo.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using testsupport::readValue;

namespace {

// The models register and the configuration of a model, driven by the
// keyboard as a user drives them; the template's catalogues, one state.
class TabelaRelatorioTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("modelos-planilha"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({"insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 1)"});
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        ASSERT_TRUE(chaves.isValid());
        shared::setArquivoChaveSegredos(QDir(chaves.path()).filePath(QStringLiteral("chave.key")));
        reports::forms::installReportsForms();
        DmDezeridi = new TDmDezeridi;
        reports::InstalaRegrasTabelaRelatorio(*DmDezeridi);
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::setArquivoChaveSegredos(QString());
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        // A toolbar key clicks its button a moment later.
        QTest::qWait(300);
        testsupport::esperaCliques();
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    TfrmDetalhesRelatorio* detalhesAberto() const
    {
        for (QMdiSubWindow* s : mw->mdiArea->subWindowList())
            if (auto* d = qobject_cast<TfrmDetalhesRelatorio*>(s->widget()))
                return d;
        return nullptr;
    }
    // Opens the configuration from the register by keyboard: Tab from the
    // name reaches the button, Space presses it.
    TfrmDetalhesRelatorio* abreConfiguracao(TfrmTabelaRelatorio* tela)
    {
        tela->edtNome->setFocus();
        tecla(tela->edtNome, Qt::Key_Tab);
        EXPECT_EQ(foco(), tela->btnDetalhesRelatorio);
        tecla(tela->btnDetalhesRelatorio, Qt::Key_Space);
        return detalhesAberto();
    }
    static void pagina(TfrmDetalhesRelatorio* d, int n) { tecla(d->pc, Qt::Key(Qt::Key_0 + n), Qt::AltModifier); }

    QTemporaryDir chaves;
};

TEST_F(TabelaRelatorioTela, AModelIsMadeConfiguredAndReopenedByKeyboard)
{
    auto* tela = qobject_cast<TfrmTabelaRelatorio*>(abre(QStringLiteral("TfrmTabelaRelatorio"), "INC"));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    auto& ds = DmDezeridi->IBQ_TabelaRelatorio;
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('\n').toStdString();
    // Not saved yet: no publication page.
    EXPECT_FALSE(tela->pc->isTabVisible(2));

    tela->edtNome->setFocus();
    QTest::keyClicks(tela->edtNome, QStringLiteral("Vendas por Cliente"));
    tecla(tela->edtNome, Qt::Key_F3);
    ASSERT_EQ(ds.state(), DataSetState::Browse) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    const int id = ds.fieldByName(QStringLiteral("ID_RELATORIO")).asInteger();
    ASSERT_GT(id, 0);
    EXPECT_EQ(readValue(QStringLiteral("select NM_RELATORIO || '|' || ST_ATIVO || '|' || ID_TP_RELATORIO from TAB_RELATORIO"
                                       " where ID_RELATORIO = %1")
                            .arg(id)),
              QStringLiteral("Vendas por Cliente|N|1"));
    EXPECT_TRUE(tela->pc->isTabVisible(2));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Modelos de Planilha - Vendas por Cliente"));

    TfrmDetalhesRelatorio* d = abreConfiguracao(tela);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->iidRelatorio, id);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Configurações da Planilha - Vendas por Cliente"));
    // Pressed again: the one open configuration comes forward.
    tecla(tela->btnDetalhesRelatorio, Qt::Key_Space);
    int abertas = 0;
    for (QMdiSubWindow* s : mw->mdiArea->subWindowList())
        abertas += qobject_cast<TfrmDetalhesRelatorio*>(s->widget()) ? 1 : 0;
    EXPECT_EQ(abertas, 1);

    // Columns: search, pick "Cliente" and then "Vendedor", each saved at once.
    pagina(d, 5);
    ASSERT_EQ(d->pc->currentIndex(), 4);
    d->edtPesquisa->setFocus();
    QTest::keyClicks(d->edtPesquisa, QStringLiteral("client"));
    tecla(d->edtPesquisa, Qt::Key_Return);
    // Every field of the catalogue about the client, "Cliente" among them.
    ASSERT_GE(d->tlbListaDisponivel->count(), 3);
    for (int i = 0; i < d->tlbListaDisponivel->count(); ++i)
        EXPECT_TRUE(d->tlbListaDisponivel->item(i)->text().contains(QStringLiteral("client"), Qt::CaseInsensitive));
    d->tlbListaDisponivel->setFocus();
    tecla(d->tlbListaDisponivel, Qt::Key_Home);
    while (d->tlbListaDisponivel->currentItem()->text() != QLatin1String("Cliente")
           && d->tlbListaDisponivel->currentRow() + 1 < d->tlbListaDisponivel->count())
        tecla(d->tlbListaDisponivel, Qt::Key_Down);
    EXPECT_EQ(d->tlbListaDisponivel->currentItem()->text(), QStringLiteral("Cliente"));
    tecla(d->tlbListaDisponivel, Qt::Key_Tab);
    ASSERT_EQ(foco(), d->btnIncluirColuna);
    tecla(d->btnIncluirColuna, Qt::Key_Space);
    tecla(d->btnCancelarPesquisa, Qt::Key_Space);
    d->tlbListaDisponivel->setCurrentItem(d->tlbListaDisponivel->findItems(QStringLiteral("Vendedor"), Qt::MatchExactly).value(0));
    tecla(d->btnIncluirColuna, Qt::Key_Space);
    EXPECT_EQ(readValue(QStringLiteral("select list(ID_RELATORIO_CAMPO || ':' || NO_COLUNA) from (select * from TAB_RELATORIO_COLUNA"
                                       " where ID_RELATORIO = %1 order by NO_COLUNA)")
                            .arg(id)),
              QStringLiteral("1:1,10:2"));
    // "Vendedor" up: the order follows at once.
    tecla(d->btnMoverCima, Qt::Key_Space);
    EXPECT_EQ(d->tlbListaSelecionada->item(0)->text(), QStringLiteral("Vendedor"));

    // Sort keys: priority 1, descending, on "Cliente"; saved on leaving the tab.
    pagina(d, 6);
    ASSERT_EQ(d->cdsOrdem->rowCount(), 2);
    d->grdOrdem->setFocus();
    d->grdOrdem->setCurrentIndex(d->cdsOrdem->index(1, 1));
    QTest::keyClicks(d->grdOrdem->viewport()->focusWidget() ? d->grdOrdem->viewport()->focusWidget() : d->grdOrdem, QStringLiteral("1"));
    tecla(foco(), Qt::Key_Return);
    d->grdOrdem->setFocus();
    d->grdOrdem->setCurrentIndex(d->cdsOrdem->index(1, 2));
    tecla(d->grdOrdem, Qt::Key_Space);
    pagina(d, 1);
    EXPECT_EQ(readValue(QStringLiteral("select ID_RELATORIO_CAMPO || ':' || NO_ORDEM || ST_DESCENDENTE from TAB_RELATORIO_ORDEM"
                                       " where ID_RELATORIO = %1")
                            .arg(id)),
              QStringLiteral("1:1S"));

    // Clients: the state filter, its one option marked by Space, saved.
    QListWidget* filtros = d->abas[0].lista;
    ASSERT_EQ(filtros->count(), 10);
    filtros->setFocus();
    filtros->setCurrentRow(7);
    EXPECT_EQ(d->abas[0].grupo->title(), QStringLiteral("Estado"));
    ASSERT_EQ(d->cdsPadrao->rowCount(), 1);
    d->abas[0].grade->setFocus();
    tecla(d->abas[0].grade, Qt::Key_Space);
    EXPECT_FALSE(filtros->isEnabled()) << "another filter waits for the save";
    d->btnSalvar->setFocus();
    tecla(d->btnSalvar, Qt::Key_Space);
    EXPECT_TRUE(filtros->isEnabled());
    EXPECT_EQ(filtros->item(7)->text(), QStringLiteral("(X) Estado"));

    // Closed and reopened from the register: everything as saved.
    tecla(d->btnFechar, Qt::Key_Space);
    testsupport::liberaFechadas();
    ASSERT_FALSE(detalhesAberto());
    d = abreConfiguracao(tela);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->abas[0].lista->item(7)->text(), QStringLiteral("(X) Estado"));
    pagina(d, 5);
    ASSERT_EQ(d->tlbListaSelecionada->count(), 2);
    EXPECT_EQ(d->tlbListaSelecionada->item(0)->text(), QStringLiteral("Vendedor"));
    EXPECT_EQ(d->tlbListaSelecionada->item(1)->text(), QStringLiteral("Cliente"));
    pagina(d, 6);
    const auto linhas = d->linhasOrdem();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].prioridade, 1);
    EXPECT_TRUE(linhas[1].decrescente);
    EXPECT_EQ(linhas[0].prioridade, 0);
}

TEST_F(TabelaRelatorioTela, PublicationEditorsFollowTheChoicesAndThePasswordIsMasked)
{
    testsupport::execute({"insert into TAB_RELATORIO (ID_RELATORIO, NM_RELATORIO, ST_ATIVO, HO_PUBLICACAO, QT_MESES_PUBLICACAO,"
                          " ID_TP_RELATORIO, TP_AGENDAMENTO, TP_PUBLICACAO) values (40, 'Publicada', 'N', '00:00', 0, 1, '1', '1')"});
    shared::mainConnection().IBTransaction.commitRetaining();
    auto* tela = qobject_cast<TfrmTabelaRelatorio*>(mw->AbreRegistro(QStringLiteral("TfrmTabelaRelatorio"), QStringLiteral("id_relatorio"), 40, false));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    tecla(tela->pc, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 2);
    EXPECT_TRUE(tela->edtHora->isEnabled());
    EXPECT_EQ(tela->edtHora->text(), QStringLiteral("00:00"));
    EXPECT_EQ(tela->cbEmpresa->currentText(), QStringLiteral("<TODAS>"));
    EXPECT_FALSE(tela->edtHorasCronometro->isEnabled());
    EXPECT_TRUE(tela->edtPastaSalvar->isEnabled());
    EXPECT_FALSE(tela->ftp1.testar->isEnabled());
    EXPECT_FALSE(tela->ftp1.servidor->isEnabled());

    // The hour takes digits only, the colon in place; 25:99 is no hour.
    EXPECT_FALSE(tela->edtHora->inputMask().isEmpty());
    platform::ui::Script::clearShown();
    tela->edtHora->setFocus();
    tecla(tela->edtHora, Qt::Key_Home);
    QTest::keyClicks(tela->edtHora, QStringLiteral("2x599"));
    EXPECT_EQ(tela->edtHora->text(), QStringLiteral("25:99"));
    tecla(tela->edtHora, Qt::Key_Tab);
    ASSERT_EQ(testsupport::mensagens().size(), 1);
    EXPECT_TRUE(testsupport::mensagens().front().startsWith(QStringLiteral("A hora \"25:99\" não é válida")))
        << testsupport::mensagens().front().toStdString();
    platform::ui::Script::clearShown();
    tela->edtHora->setFocus();
    tecla(tela->edtHora, Qt::Key_Home);
    QTest::keyClicks(tela->edtHora, QStringLiteral("0730"));
    tecla(tela->edtHora, Qt::Key_Tab);
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('\n').toStdString();

    tela->rbEnviarFtp->setFocus();
    tecla(tela->rbEnviarFtp, Qt::Key_Space);
    EXPECT_FALSE(tela->edtPastaSalvar->isEnabled());
    EXPECT_TRUE(tela->ftp1.testar->isEnabled());
    EXPECT_EQ(tela->ftp1.senha->echoMode(), QLineEdit::Password);
    tela->ftp1.senha->setFocus();
    QTest::keyClicks(tela->ftp1.senha, QStringLiteral("pw-Planilha"));
    // The months spin stops at 0.
    tecla(tela->spMesesAbaixo, Qt::Key_Space);
    EXPECT_EQ(DmDezeridi->IBQ_TabelaRelatorio.fieldByName(QStringLiteral("QT_MESES_PUBLICACAO")).asInteger(), 0);
    tela->spMesesAcima->setFocus();
    tecla(tela->spMesesAcima, Qt::Key_Space);
    tecla(tela->spMesesAcima, Qt::Key_F3);
    ASSERT_EQ(DmDezeridi->IBQ_TabelaRelatorio.state(), DataSetState::Browse) << testsupport::mensagens().join('\n').toStdString();
    const QString guardada = testsupport::readFromSecondAttachment(databasePath(), "select DS_SENHA_FTP from TAB_RELATORIO where ID_RELATORIO = 40");
    EXPECT_TRUE(shared::segredoCifrado(guardada)) << guardada.toStdString();
    EXPECT_EQ(readValue(QStringLiteral("select TP_PUBLICACAO || QT_MESES_PUBLICACAO || ' ' || HO_PUBLICACAO from TAB_RELATORIO"
                                       " where ID_RELATORIO = 40")),
              QStringLiteral("21 07:30:00.0000"));
    // Shown again as typed, masked; the grid has no password column.
    EXPECT_EQ(tela->ftp1.senha->text(), QStringLiteral("pw-Planilha"));
    for (int c = 0; c < tela->DBGrid1->model()->columnCount(); ++c)
        if (!tela->DBGrid1->isColumnHidden(c))
            EXPECT_NE(tela->DBGrid1->model()->headerData(c, Qt::Horizontal).toString(), QStringLiteral("DS_SENHA_FTP"));
}

TEST_F(TabelaRelatorioTela, TheFixedSheetShowsOnlyItsPublicationOptions)
{
    auto* tela = qobject_cast<TfrmTabelaRelatorio*>(mw->AbreRegistro(QStringLiteral("TfrmTabelaRelatorio"), QStringLiteral("id_relatorio"), -1, false));
    ASSERT_TRUE(tela);
    QApplication::processEvents();
    EXPECT_EQ(DmDezeridi->IBQ_TabelaRelatorio.fieldByName(QStringLiteral("ID_TP_RELATORIO")).asInteger(), 2);
    EXPECT_EQ(tela->pc->currentIndex(), 3);
    EXPECT_TRUE(tela->pc->isTabVisible(3));
    EXPECT_FALSE(tela->pc->isTabVisible(0));
    EXPECT_FALSE(tela->pc->isTabVisible(2));
}

}  // namespace
