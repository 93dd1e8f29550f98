#include "exchange/forms/UnCapturaCTeTelas.h"
#include "support/Referencias.h"
#include "exchange/forms/UnConhecimentoTransporteTerceiros.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kFixturesCapturaCTe = testsupport::caminhoFonte("/tests/exchange/fixtures/cte/");

// "Transporte > Capturar CT-e de Terceiros via XML" on a new installation's
// database, by keyboard at 1366x768: the folder chosen, a run, and the
// register of carriers' CT-e on today's inclusions.
class CapturaCTeTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("captura-cte"); }
    // Each case on a database of its own: the reading folder a case stores
    // and the bills it records are what the other case expects to be blank.
    bool bancoPorCaso() const override { return true; }

    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    TfrmImportarCteXml* abreCaptura()
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Capturar CT-e de Terceiros via XML"));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return qobject_cast<TfrmImportarCteXml*>(mw->ActiveMDIChild());
    }    // The run window driven as it shows: it starts by itself about a second later.
    void rodaCaptura(TfrmImportarCteXml* captura, const char* fotoExecucao = nullptr)
    {
        platform::ui::Script::clearShown();
        platform::ui::Script::queueDialog([this, fotoExecucao](QDialog& d) {
            auto& janela = dynamic_cast<TfrmImportacaoCte&>(d);
            d.show();
            QApplication::processEvents();
            if (fotoExecucao)
                foto(fotoExecucao);
            for (int i = 0; i < 50 && !janela.executou; ++i)
                QTest::qWait(100);
            return d.result();
        });
        tecla(captura->btnConfirmar, Qt::Key_Space);
        EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
    }
    static QStringList mostradas()
    {
        QStringList textos;
        for (const auto& m : platform::ui::Script::shown())
            textos << m.text;
        return textos;
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
};

TEST_F(CapturaCTeTela, ARefusedFileAndTheRegisterOnToday)
{
    const QString leitura = QDir(pasta).filePath(QStringLiteral("leitura-cte"));
    QDir().mkpath(leitura);
    QFile::copy(kFixturesCapturaCTe + QStringLiteral("cte-envio.xml"),
                QDir(leitura).filePath(QStringLiteral("envio.xml")));
    shared::setFolderChooser([leitura](const QString&, const QString&) -> std::optional<QString> { return leitura; });
    QStringList abertas;
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toLocalFile();
                                 return true;
                             },
                             {}});

    auto* captura = abreCaptura();
    ASSERT_NE(captura, nullptr) << avisos().toStdString();
    EXPECT_EQ(captura->windowTitle(), QStringLiteral("Capturar CT-e de Terceiros via XML"));
    EXPECT_EQ(captura->edPastaXml->text(), QString());
    // without a folder the run is not started
    platform::ui::Script::clearShown();
    tecla(captura->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(mostradas(), QStringList{QStringLiteral("Informe a pasta para leitura do XML do CT-e em Parâmetros Gerais.")});

    tecla(captura->btnAlterarPastaLeituraXML, Qt::Key_Space);
    EXPECT_EQ(captura->edPastaXml->text(), leitura);
    // stored ending in this machine's separator
    EXPECT_EQ(segundaEstacao(QStringLiteral("select nm_pasta_cte from tab_parametro")), leitura + QLatin1Char('/'));
    // a folder typed is stored as the field is left; a blank one is not
    const QString digitada = QDir(pasta).filePath(QStringLiteral("digitada"));
    captura->edPastaXml->setFocus();
    captura->edPastaXml->selectAll();
    QTest::keyClicks(captura->edPastaXml, digitada);
    QTest::keyClick(captura->edPastaXml, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select nm_pasta_cte from tab_parametro")), digitada + QLatin1Char('/'));
    captura->edPastaXml->setFocus();
    captura->edPastaXml->selectAll();
    QTest::keyClick(captura->edPastaXml, Qt::Key_Delete);
    QTest::keyClick(captura->edPastaXml, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select nm_pasta_cte from tab_parametro")), digitada + QLatin1Char('/'));
    tecla(captura->btnAlterarPastaLeituraXML, Qt::Key_Space);
    EXPECT_EQ(captura->edPastaXml->text(), leitura);
    tecla(captura->btnAbrirPasta, Qt::Key_Space);
    EXPECT_EQ(abertas, QStringList{leitura});
    abertas.clear();
    foto("parametros");

    rodaCaptura(captura, "execucao");
    // a new installation has none of the parties: the file is refused, nothing written
    EXPECT_TRUE(QFileInfo::exists(QDir(leitura).filePath(QStringLiteral("Erros/envio.xml"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(leitura).filePath(QStringLiteral("Erros/envio.txt"))));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_c_transporte")), QStringLiteral("0"));
    EXPECT_EQ(mostradas(), QStringList{QStringLiteral("Existem 1  XML na pasta Erros que estão aguardando solução.")});
    EXPECT_EQ(abertas, QStringList{QDir(leitura).filePath(QStringLiteral("Erros"))});
    // the register opens all the same, on today's inclusions: none
    auto* registro = qobject_cast<TfrmConhecimentoTransporteTerceiros*>(mw->ActiveMDIChild());
    ASSERT_NE(registro, nullptr) << avisos().toStdString();
    ASSERT_NE(registro->dsPadrao->dataSet(), nullptr);
    EXPECT_TRUE(registro->dsPadrao->dataSet()->active());
    EXPECT_EQ(registro->dsPadrao->dataSet()->recordCount(), 0);
    foto("registro-vazio");
    shared::setFolderChooser({});
    shared::setDesktopHooks({});
}

// A receipt captured whole on a new installation whose registers know its
// parties: the bill recorded, linked to the purchase, shown in the register.
TEST_F(CapturaCTeTela, AReceiptCapturedAndShownInTheRegister)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values "
                       "(8901, '8901', 'Ferragens Primeira Ltda', 'FERRAGENS PRIMEIRA', 'J', '11222333000181', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_FORNECEDOR) "
                       "values (8902, '8902', 'Distribuidora de Parafusos Ltda', 'PARAFUSOS PR', 'J', '11444777000161', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_TRANSPORT) "
                       "values (8903, '8903', 'Transportes Rapidos Ltda', 'RAPIDOS', 'J', '33444555000172', 'S')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, "
                       "ST_ATIVA, ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (8904, 'FE', 'FRETE SOBRE COMPRAS', 1, '2352', 'S', "
                       "57, 'S')"),
        QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
                       "DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (8905, 8901, 8904, 8902, 1, '2025-03-08', 4567, "
                       "'1', 980.5)"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QString leitura = QDir(pasta).filePath(QStringLiteral("leitura-recebo"));
    QDir().mkpath(leitura);
    QFile::copy(kFixturesCapturaCTe + QStringLiteral("cte-recebo.xml"),
                QDir(leitura).filePath(QStringLiteral("recebo.xml")));
    testsupport::execute({QStringLiteral("update tab_parametro set nm_pasta_cte = '%1\\'").arg(leitura)});
    shared::mainConnection().IBTransaction.commit();
    shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});

    auto* captura = abreCaptura();
    ASSERT_NE(captura, nullptr) << avisos().toStdString();
    EXPECT_EQ(captura->edPastaXml->text(), leitura);
    rodaCaptura(captura);
    EXPECT_TRUE(QFileInfo::exists(QDir(leitura).filePath(QStringLiteral("Lidos/recebo.xml")))) << avisos().toStdString();
    EXPECT_EQ(mostradas(), (QStringList{QStringLiteral("Foram capturados 1 novos CT-e sem erros."),
                                        QStringLiteral("A seguir serão mostrados os CT-e de terceiros incluídos hoje")}));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_c_transporte || '|' || id_tp_frete || '|' || id_empresa || '|' || "
                                            "id_transportadora || '|' || id_nat_operacao from mov_c_transporte")),
              QStringLiteral("1|2|8901|8903|8904"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_c_transporte from mov_nf_comercio where id_nf_comercio = 8905")),
              QStringLiteral("1"));

    auto* registro = qobject_cast<TfrmConhecimentoTransporteTerceiros*>(mw->ActiveMDIChild());
    ASSERT_NE(registro, nullptr) << avisos().toStdString();
    ASSERT_NE(registro->dsPadrao->dataSet(), nullptr);
    EXPECT_EQ(registro->dsPadrao->dataSet()->recordCount(), 1);
    EXPECT_EQ(registro->edNumero->text(), QStringLiteral("5678"));
    EXPECT_TRUE(mw->pnlQtdeRegistros->text().simplified().startsWith(QLatin1Char('1'))) << mw->pnlQtdeRegistros->text().toStdString();
    EXPECT_TRUE(registro->windowTitle().startsWith(QStringLiteral("CT-e de Terceiros - Série: 1 - Nº CT: 5678")))
        << registro->windowTitle().toStdString();
    foto("registro-hoje");

    // asked again from the capture screen: the open register comes forward on today's bills
    auto* denovo = abreCaptura();
    ASSERT_NE(denovo, nullptr);
    tecla(denovo->btnConsultarListaCTe, Qt::Key_Space);
    EXPECT_EQ(mw->ActiveMDIChild(), registro);
    EXPECT_EQ(registro->dsPadrao->dataSet()->recordCount(), 1);
    shared::setDesktopHooks({});
}

}  // namespace
