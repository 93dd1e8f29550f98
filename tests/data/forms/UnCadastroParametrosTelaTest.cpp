#include "data/UnDmDezeridi.h"
#include "data/UnRegrasParametros.h"
#include "data/UndmLookUp.h"
#include "data/forms/DataForms.h"
#include "data/forms/UnCadastroParametros.h"
#include "platform/db/Campos.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shared/UnLog.h"
#include "shared/UnSegredo.h"
#include "shared/UnSeleciona.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The template's parameters row with day counters 12 and 20, a price mask of
// two places and the app's token kept encrypted.
class CadastroParametrosTela : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setArquivoChaveSegredos(pasta + QStringLiteral("/chave.key"));
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set QT_DIAS_ATRASO_BLOQ_CRED = 12, QT_DIAS_VALIDA_CREDITO = 20, "
                                             "FM_MASCARA_VALOR = '#,##0.00', FM_MASCARA_QUANTIDADE = '#,##0.0', "
                                             "ST_SINCRONIZAR_APP_FORCA_VENDA = 'N', DS_TOKEN_APP_FORCA_VENDA = '%1', "
                                             "LOGO_EMPRESA = null where ID_PARAMETRO = 1")
                                  .arg(shared::cifraSegredo(QStringLiteral("token-secreto")))});
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 1; });
        data::forms::installDataForms();
        DmDezeridi = new TDmDezeridi;
        data::InstalaRegrasParametros(*DmDezeridi);
        dmLookUp = new TdmLookUp;
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        shared::setArquivoChaveSegredos(QString());
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
    TfrmCadastroParametros* abreParametros()
    {
        mostra();
        auto* tela = qobject_cast<TfrmCadastroParametros*>(abre(QStringLiteral("TfrmCadastroParametros")));
        QApplication::processEvents();
        return tela;
    }
    QString lido(const char* coluna) const
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select %1 from tab_parametro where id_parametro = 1").arg(QLatin1String(coluna)));
    }
};

// Without a logo the day counters show; the decimal arrows stay within
// their bounds and the close saves the masks and keeps the counters.
TEST_F(CadastroParametrosTela, CountersAndDecimalsSavedAtTheClose)
{
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->spAtrasoCredito->value(), 12);
    EXPECT_EQ(tela->spValidarCredito->value(), 20);
    EXPECT_EQ(tela->edtCasasPreco->text(), QStringLiteral("2"));
    EXPECT_EQ(tela->edtCasasQuantidade->text(), QStringLiteral("1"));
    EXPECT_EQ(tela->edtTokenApp->text(), QStringLiteral("token-secreto")) << "decrypted for the right's holder";
    EXPECT_EQ(tela->edtTokenApp->echoMode(), QLineEdit::Password);

    clica(tela->SpinButton1Down);
    EXPECT_EQ(tela->edtCasasPreco->text(), QStringLiteral("2")) << "not below 2";
    for (int i = 0; i < 3; ++i)
        clica(tela->SpinButton1Up);
    EXPECT_EQ(tela->edtCasasPreco->text(), QStringLiteral("4")) << "not above 4";
    clica(tela->SpinButton1Down);
    clica(tela->SpinButton2Down);
    clica(tela->SpinButton2Down);
    EXPECT_EQ(tela->edtCasasQuantidade->text(), QStringLiteral("0"));
    tela->close();
    testsupport::liberaFechadas();

    EXPECT_EQ(lido("FM_MASCARA_VALOR"), QStringLiteral("#,##0.000"));
    EXPECT_EQ(lido("FM_MASCARA_QUANTIDADE"), QStringLiteral("#,##0"));
    EXPECT_EQ(lido("QT_DIAS_ATRASO_BLOQ_CRED"), QStringLiteral("12"));
    EXPECT_EQ(lido("QT_DIAS_VALIDA_CREDITO"), QStringLiteral("20"));
    EXPECT_TRUE(shared::segredoCifrado(lido("DS_TOKEN_APP_FORCA_VENDA"))) << "the token stays encrypted";
}

// Closing the parameters hands the main window the names and the logo just
// saved, with no restart.
TEST_F(CadastroParametrosTela, TheCloseRefreshesTheMainWindow)
{
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    auto digita = [tela](const char* coluna, const QString& texto) {
        auto* ed = tela->findChild<QLineEdit*>(QLatin1String(coluna));
        ASSERT_NE(ed, nullptr) << coluna;
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        emit ed->editingFinished();
    };
    digita("NM_CT_OUTROS_2", QStringLiteral("Agro"));
    digita("DS_SUPERVISOR", QStringLiteral("Gerente"));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "JPG"));
    DmDezeridi->IBQ_Parametros.setFieldValue(QStringLiteral("LOGO_EMPRESA"), jpeg);
    ASSERT_FALSE(mw->DBImage1->isVisibleTo(mw.get()));
    tela->close();
    testsupport::liberaFechadas();
    EXPECT_EQ(lido("NM_CT_OUTROS_2"), QStringLiteral("Agro"));
    EXPECT_EQ(shared::categoryNames().NomeCategoriaOutros_2, QStringLiteral("Agro"));
    EXPECT_EQ(shared::categoryNames().NomeSupervisor, QStringLiteral("Gerente"));
    EXPECT_TRUE(mw->DBImage1->isVisibleTo(mw.get())) << "the logo shows";
}

// The DI conversion service's token typed masked is stored encrypted and
// shown again as typed.
TEST_F(CadastroParametrosTela, DIServiceTokenKeptEncrypted)
{
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    ASSERT_NE(tela->edtTokenServicoDI, nullptr);
    EXPECT_EQ(tela->edtTokenServicoDI->echoMode(), QLineEdit::Password);
    tela->edtTokenServicoDI->setFocus();
    QTest::keyClicks(tela->edtTokenServicoDI, QStringLiteral("0123abcd"));
    tela->close();
    testsupport::liberaFechadas();
    const QString guardado = lido("DS_TOKEN_SERVICO_DI");
    EXPECT_TRUE(shared::segredoCifrado(guardado)) << guardado.toStdString();
    EXPECT_EQ(shared::decifraSegredo(guardado), QStringLiteral("0123abcd"));
    tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->edtTokenServicoDI->text(), QStringLiteral("0123abcd"));
    tela->close();
    testsupport::liberaFechadas();
}

// Turning the app on without its company keeps the screen open on
// "7B. Venda Externa" with the row still in edit.
TEST_F(CadastroParametrosTela, AppCheckKeepsTheScreenOnItsPage)
{
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    ASSERT_NE(tela->DBCheckBox28, nullptr);
    EXPECT_FALSE(tela->lkEmpresaApp->isEnabled());
    clica(tela->DBCheckBox28);
    EXPECT_TRUE(tela->lkEmpresaApp->isEnabled());
    EXPECT_TRUE(tela->edtTokenApp->isEnabled());
    tela->pcParametros->setCurrentIndex(0);
    platform::ui::Script::clearShown();
    tela->close();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Informe a Nossa Zodurad para operações com o APP Força de Vendas")});
    ASSERT_TRUE(mw->findChild<TfrmCadastroParametros*>());
    EXPECT_EQ(tela->pcParametros->tabText(tela->pcParametros->currentIndex()), QStringLiteral("7. Sistemas Externos"));
    QTabWidget* sub = tela->subPaginas.value(QStringLiteral("7. Sistemas Externos"));
    EXPECT_EQ(sub->tabText(sub->currentIndex()), QStringLiteral("7B. Venda Externa"));
    EXPECT_TRUE(platform::db::editando(*tela->dsParametros->dataSet()));
    EXPECT_EQ(lido("ST_SINCRONIZAR_APP_FORCA_VENDA"), QStringLiteral("N"));
    clica(tela->DBCheckBox28);
    tela->close();
    testsupport::liberaFechadas();
}

// The storage default for entries and the BI export model offer the rows a
// new database holds; the choices are saved at the close.
TEST_F(CadastroParametrosTela, QualityStandardAndExportModelOffered)
{
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    struct Caso {
        const char* coluna;
        QStringList itens;
        const char* escolhido;
        const char* guardado;
    } casos[] = {
        {"ID_PADRAO_QUALIDADE",
         {QString(), QStringLiteral("Padrão A - Primeira Qualidade"), QStringLiteral("Padrão B - Segunda Qualidade"),
          QStringLiteral("Padrão C - Terceira Qualidade")},
         "Padrão B - Segunda Qualidade", "-5102"},
        {"ID_MODELO_EXPORTACAO_Z2E",
         {QString(), QStringLiteral("Vendas, Cidades e Clientes (arquivos texto)")},
         "Vendas, Cidades e Clientes (arquivos texto)", "-7201"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        auto* lista = tela->findChild<QComboBox*>(QLatin1String(c.coluna));
        ASSERT_NE(lista, nullptr);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        EXPECT_EQ(itens, c.itens);
        const int pos = lista->findText(QString::fromUtf8(c.escolhido));
        ASSERT_GT(pos, 0);
        lista->setCurrentIndex(pos);
        emit lista->activated(pos);
    }
    tela->close();
    testsupport::liberaFechadas();
    for (const Caso& c : casos)
        EXPECT_EQ(lido(c.coluna), QLatin1String(c.guardado)) << c.coluna;
}

// A folder longer than its column is refused where it is typed, never cut;
// one that fits only without the backslash the save closes it with is
// refused at the save, naming the field and its limit, and the screen stays
// open with the row in edit. One that fits with its backslash is kept whole.
TEST_F(CadastroParametrosTela, AFolderLongerThanItsColumnIsRefusedNeverCut)
{
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    auto* ed = tela->findChild<QLineEdit*>(QStringLiteral("NM_CAMINHO_RAIZ_NFE"));
    ASSERT_NE(ed, nullptr);
    for (QTabWidget* abas : tela->findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(ed))
                abas->setCurrentIndex(i);
    const QString antes = lido("NM_CAMINHO_RAIZ_NFE");
    const QString base = pasta + QStringLiteral("/nfe-");
    const auto caminho = [&](int tamanho) { return base + QString(tamanho - base.size(), QLatin1Char('x')); };
    const auto digita = [&](const QString& texto) {
        ed->setFocus();
        QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ed, texto);
        QTest::keyClick(ed, Qt::Key_Tab);
        QApplication::processEvents();
    };
    const auto recusa = [](int tamanho) {
        return QStringLiteral("O campo \"Pasta para controle de NF-e\" aceita no máximo 250 caracteres, e o caminho informado tem %1")
            .arg(tamanho);
    };

    platform::ui::Script::clearShown();
    digita(caminho(251));
    EXPECT_EQ(ed->text(), caminho(251)) << "the typed folder is not cut";
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('\n')).contains(recusa(251))) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    platform::ui::Script::clearShown();
    digita(caminho(250));
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    tela->close();
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('\n')).contains(recusa(251))) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(mw->findChild<TfrmCadastroParametros*>());
    EXPECT_TRUE(platform::db::editando(*tela->dsParametros->dataSet()));
    EXPECT_EQ(lido("NM_CAMINHO_RAIZ_NFE"), antes);

    platform::ui::Script::clearShown();
    digita(caminho(249));
    tela->close();
    testsupport::liberaFechadas();
    EXPECT_EQ(lido("NM_CAMINHO_RAIZ_NFE"), caminho(249) + QLatin1Char('/')) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

// The NF-e folder chosen with the button beside it is kept with this
// machine's separator at its end, and typed it can be, too.
TEST_F(CadastroParametrosTela, AChosenFolderEndsInThisMachinesSeparator)
{
    const QString escolhida = pasta + QStringLiteral("/nfe");
    shared::setFolderChooser([escolhida](const QString&, const QString&) -> std::optional<QString> { return escolhida; });
    TfrmCadastroParametros* tela = abreParametros();
    ASSERT_NE(tela, nullptr);
    auto* ed = tela->findChild<QLineEdit*>(QStringLiteral("NM_CAMINHO_RAIZ_NFE"));
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(ed->isReadOnly()) << "the folder can be typed as well as chosen";
    QPushButton* botao = nullptr;
    for (QPushButton* b : ed->parentWidget()->findChildren<QPushButton*>())
        if (b->objectName().startsWith(QLatin1String("btnAbrirPasta")))
            botao = b;
    ASSERT_NE(botao, nullptr);
    botao->click();
    QApplication::processEvents();
    EXPECT_EQ(ed->text(), escolhida + QLatin1Char('/'));
    tela->close();
    testsupport::liberaFechadas();
    shared::setFolderChooser({});
    EXPECT_EQ(lido("NM_CAMINHO_RAIZ_NFE"), escolhida + QLatin1Char('/')) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
