#include "fiscal/forms/UnGerarSpedFiscalPisCofins2.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "screens/Programa.h"

#include <QMdiArea>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "Gerar Arquivo EFD Contribuições" on a database made as a new
// installation makes it, opened from the menu and walked by keyboard.
class GerarEfdContribuicoesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gerar-efd-contribuicoes-tela"); }

    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
};

TEST_F(GerarEfdContribuicoesTela, WalkedByKeyboardUpToTheFileWritten)
{
    QAction* acao =
        mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo EFD Contribuições"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmGerarSpedFiscalPisCofins2*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();

    // The period (day, month and year of each date), the company, its EFD
    // button, the kind of file; the receipt is skipped while "0 - Original".
    tela->dtInicial->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 6; ++i)
        tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->lkEmpresa);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->btnConsultarSped);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->grupoTipoEnvio->button(0));
    tecla(Qt::Key_Right);
    EXPECT_EQ(tela->grupoTipoEnvio->checkedId(), 1);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tela->edtNumeroReciboAnterior);
    QTest::keyClicks(tela->edtNumeroReciboAnterior, QStringLiteral("rec1"));
    EXPECT_EQ(tela->edtNumeroReciboAnterior->text(), QStringLiteral("REC1"));
    // The other tabs by Ctrl+Tab.
    tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tela->pc->currentIndex(), 1);
    tecla(Qt::Key_Tab, Qt::ControlModifier);
    tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tela->pc->currentIndex(), 3);

    const QImage imagem = telas::fotoTela(*mw);
    imagem.save(QDir(pasta).filePath(QStringLiteral("GerarEfdContribuicoes.png")));
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        imagem.save(QDir(outra).filePath(QStringLiteral("gerar-efd-contribuicoes.png")));
    qInfo("screen: %s", qPrintable(QDir(pasta).filePath(QStringLiteral("GerarEfdContribuicoes.png"))));

    // On to Generate: a new installation has no company of its own.
    for (int i = 0; i < 12 && QApplication::focusWidget() != tela->btnConfirmar; ++i)
        tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a empresa.")});

    // The firm registers itself as our company, with the billing address,
    // the profile and the accountant the file's 0000 and 0100 require; the
    // screen opened again lists it, it is picked by keyboard and the whole
    // file is written.
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (90100, '901', 'NOSSA FIRMA LTDA', 'NOSSA FIRMA', 'S', 'J', '11222333000181')"),
        QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)"),
        QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (90100, 'CAMPINAS', 'SP', 3509502)"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
                       " values (90100, 90100, 90100, '13000000', 'RUA E', 'S')"),
        QStringLiteral("insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_PERFIL_EFD, NO_COD_INC_TRIB, CD_ATIVIDADE_EFD) values (90100, 90100, 'A', 1, '2')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_REG_CONS_REGIONAL)"
                       " values (90101, 'CT901', 'CONTADOR', 'CONTADOR', 'F', '12345678909', 'SP-123456')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (90102, 'ES901', 'ESCRITORIO', 'ESCRITORIO', 'J', '55666777000181')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
                       " values (90102, 90102, 90100, '13000090', 'RUA DO ESCRITORIO', 'S')"),
        QStringLiteral("update CAD_PESSOA_EFD set ID_CONTABILISTA = 90101, ID_ESCRITORIO_CONTAB = 90102 where ID_NOSSA_EMPRESA = 90100"),
    });
    shared::mainConnection().IBTransaction.commitRetaining();
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    acao->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    tela = qobject_cast<TfrmGerarSpedFiscalPisCofins2*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    tela->dtInicial->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 6; ++i)
        tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->lkEmpresa);
    tecla(Qt::Key_Down);
    ASSERT_EQ(tela->lkEmpresa->currentText(), QStringLiteral("NOSSA FIRMA"));
    for (int i = 0; i < 12 && QApplication::focusWidget() != tela->btnConfirmar; ++i)
        tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    const QString nome = QDir(fiscal::efdcontrib::PastaEfdContrib())
                             .filePath(fiscal::efdcontrib::NomeArquivoEfdContrib(QStringLiteral("901"), tela->dtInicial->date()));
    QFile::remove(nome);
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    const QStringList msgs = testsupport::mensagens();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].startsWith(QStringLiteral("Processamento concluído com sucesso!"))) << msgs[0].toStdString();
    QFile arquivo(nome);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QByteArray conteudo = arquivo.readAll();
    for (const char* linha : {"|C010|11222333000181|2|\r\n", "|M990|4|\r\n", "|9900|P100|0|\r\n"})
        EXPECT_TRUE(conteudo.contains(linha)) << linha;
}

// A firm with its billing address and no information for EFD yet: the
// refusal names what is missing and where it is typed, not the address it
// has.
TEST_F(GerarEfdContribuicoesTela, AFirmWithoutItsEfdInformationIsToldWhereToTypeIt)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                       " values (90200, '902', 'FIRMA SEM EFD LTDA', 'FIRMA SEM EFD', 'S', 'J', '11222333000181')"),
        QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 35)"),
        QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (90200, 'CAMPINAS', 'SP', 3509502)"),
    });
    shared::mainConnection().IBTransaction.commitRetaining();
    QAction* acao =
        mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Informações para Contabilidade|Gerar Arquivo EFD Contribuições"));
    ASSERT_NE(acao, nullptr);
    // Without an address, then with it: each refusal names its own lack.
    const std::pair<const char*, const char*> casos[] = {
        {"quadro \"Endereços\", um endereço com a cidade e \"Faturamento\" marcado", nullptr},
        {"faltam as informações para EFD da empresa", "botão \"Informações para EFD\""},
    };
    for (const auto& [esperado, onde] : casos) {
        if (onde) {
            testsupport::execute({QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO,"
                                                 " ST_FATURA) values (90200, 90200, 90200, '13000000', 'RUA E', 'S')")});
            shared::mainConnection().IBTransaction.commitRetaining();
        }
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* tela = qobject_cast<TfrmGerarSpedFiscalPisCofins2*>(mw->ActiveMDIChild());
        ASSERT_NE(tela, nullptr);
        tela->dtInicial->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < 6; ++i)
            tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), tela->lkEmpresa);
        for (int i = 0; i < tela->lkEmpresa->count() && tela->lkEmpresa->currentText() != QStringLiteral("FIRMA SEM EFD"); ++i)
            tecla(Qt::Key_Down);
        ASSERT_EQ(tela->lkEmpresa->currentText(), QStringLiteral("FIRMA SEM EFD"));
        for (int i = 0; i < 12 && QApplication::focusWidget() != tela->btnConfirmar; ++i)
            tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
        platform::ui::Script::clearShown();
        tecla(Qt::Key_Space);
        const QString msgs = testsupport::mensagens().join(QLatin1Char('\n'));
        EXPECT_TRUE(msgs.contains(QStringLiteral("Registro 0000"))) << msgs.toStdString();
        EXPECT_TRUE(msgs.contains(QString::fromUtf8(esperado))) << msgs.toStdString();
        if (onde) {
            EXPECT_TRUE(msgs.contains(QString::fromUtf8(onde))) << msgs.toStdString();
            EXPECT_TRUE(msgs.contains(QStringLiteral("aba \"3.Dados Específicos\""))) << msgs.toStdString();
            EXPECT_FALSE(msgs.contains(QStringLiteral("endereço de faturamento"))) << msgs.toStdString();
        }
    }
}

}  // namespace
