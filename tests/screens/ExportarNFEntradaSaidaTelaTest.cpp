#include "exchange/exports/UnExportarNFEntradaSaida.h"
#include "shared/UnDatas.h"
#include "exchange/forms/UnParExportarNFEntradaSaida.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The invoice export on a new installation's database, from the main
// window's menu, typed on the office screen: company 9801 sold today
// (document 9810) and bought today (document 9811).
class ExportarNFEntradaSaidaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("exportar-nf-entrada-saida"); }
    // Both cases seed the same documents.
    bool bancoPorCaso() const override { return true; }

    void semeia()
    {
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString& sql : {
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) values"
                                " (9801, '9801', 'Empresa Exportação', 'AAA EMPRESA EXPORTACAO', 'S', '98765432000110')"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, NO_CNPJ_CPF) values"
                                " (9802, '9802', 'Cliente Exportação', 'CLIENTE EXPORTACAO', 'S', '12345678000190')"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                " ID_MODELO_DOC_FISCAL) values (9803, 'VX', 'VENDA EXPORTACAO', 2, '5102', 55)"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                " ID_MODELO_DOC_FISCAL) values (9804, 'CX', 'COMPRA EXPORTACAO', 1, '1102', 55)"),
                 QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_PRODUTOS, VL_TOTAL_NF, ID_TP_MOV_ESTOQUE)"
                                " values (9810, 9801, 9803, 9802, 3, '%1', 9810, '1', 100, 100, 2)")
                     .arg(hoje),
                 QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_PRODUTOS, VL_TOTAL_NF, ID_TP_MOV_ESTOQUE)"
                                " values (9811, 9801, 9804, 9802, 3, '%1', 9811, '1', 50, 50, 1)")
                     .arg(hoje),
             })
            naOutraEstacao(sql);
    }

    static QStringList exporta(TfrmParExportarNFEntradaSaida* t)
    {
        platform::ui::Script::clearShown();
        QTest::keyClick(t->dtFinal, Qt::Key_E, Qt::AltModifier);
        testsupport::esperaCliques();
        QApplication::processEvents();
        QStringList textos;
        for (const platform::ui::ShownMessage& m : platform::ui::Script::shown())
            textos << m.text;
        return textos;
    }
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ExportarNFEntradaSaidaTela, BothFilesFromTheMenuByKeyboard)
{
    semeia();
    const QString pasta = exchange::exportacao::PastaTransferencia();
    QDir(pasta).removeRecursively();
    QAction* a = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Exportação de Dados|Exportar NFs de Entrada e Saída"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* t = ativa<TfrmParExportarNFEntradaSaida>();
    ASSERT_NE(t, nullptr);
    foto(QStringLiteral("dialogo"));
    EXPECT_EQ(t->dtInicial->date(), shared::hoje());
    EXPECT_EQ(t->dtFinal->date(), shared::hoje());
    percorreComTab(t->lkNossaEmpresa, t->btnConfirmar);

    // No company: the message, the focus back on the choice, nothing written.
    if (t->lkNossaEmpresa->currentIndex() >= 0) {
        t->lkNossaEmpresa->setFocus();
        QTest::keyClick(t->lkNossaEmpresa, Qt::Key_Home);
    }
    if (t->lkNossaEmpresa->currentIndex() < 0) {
        EXPECT_EQ(exporta(t), QStringList{QStringLiteral("Informe a Nossa Zodurad.")});
        EXPECT_TRUE(t->lkNossaEmpresa->hasFocus());
        EXPECT_FALSE(QDir(pasta).exists());
    }

    // The company typed by its first letters (the list in name order puts it first).
    t->lkNossaEmpresa->setFocus();
    QTest::keyClicks(t->lkNossaEmpresa, QStringLiteral("AAA"));
    ASSERT_EQ(t->lkNossaEmpresa->currentData().toInt(), 9801);
    const QString data = shared::hoje().toString(QStringLiteral("dd-MM-yyyy"));
    const QString entradas = QDir(pasta).filePath(QStringLiteral("NF Entradas ") + data + QStringLiteral(".txt"));
    const QString saidas = QDir(pasta).filePath(QStringLiteral("NF Saidas ") + data + QStringLiteral(".txt"));
    const QString pastaTexto = QDir::toNativeSeparators(pasta) + QDir::separator();
    EXPECT_EQ(exporta(t), (QStringList{QStringLiteral("O arquivo NF Entradas ") + data + QStringLiteral(".txt foi gravado na pasta ") + pastaTexto,
                                       QStringLiteral("O arquivo NF Saidas ") + data + QStringLiteral(".txt foi gravado na pasta ") + pastaTexto}));
    EXPECT_TRUE(le(entradas).startsWith("\"1\",\"0001\",\"12.345.678/0001-90\",\"1102\",\"9811\""));
    EXPECT_TRUE(le(saidas).startsWith("\"1\",\"0001\",\"12.345.678/0001-90\",\"5102\",\"9810\""));
    EXPECT_FALSE(t->lblAguarde->isVisible());
    EXPECT_FALSE(t->Gauge1->isVisible());

    // Again: Yes rewrites the incoming file, No keeps the outgoing one as it was.
    QFile::resize(entradas, 0);
    QFile::resize(saidas, 0);
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    platform::ui::Script::queueAnswer(platform::ui::No);
    const QStringList segunda = exporta(t);
    ASSERT_EQ(segunda.size(), 3);
    EXPECT_EQ(segunda[0], QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(entradas)
                              + QStringLiteral(" já existe.\rDeseja substituir o arquivo?"));
    EXPECT_TRUE(segunda[1].startsWith(QStringLiteral("O arquivo NF Entradas ")));
    EXPECT_TRUE(segunda[2].startsWith(QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(saidas)));
    EXPECT_FALSE(le(entradas).isEmpty());
    EXPECT_TRUE(le(saidas).isEmpty());
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
}

TEST_F(ExportarNFEntradaSaidaTela, AFailedIncomingFileIsReportedAndTheOutgoingOneStillFollows)
{
    semeia();
    const QString pasta = exchange::exportacao::PastaTransferencia();
    QDir(pasta).removeRecursively();
    const QString data = shared::hoje().toString(QStringLiteral("dd-MM-yyyy"));
    const QString entradas = QDir(pasta).filePath(QStringLiteral("NF Entradas ") + data + QStringLiteral(".txt"));
    const QString saidas = QDir(pasta).filePath(QStringLiteral("NF Saidas ") + data + QStringLiteral(".txt"));
    // A folder where the incoming file goes: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(entradas));

    QAction* a = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Exportação de Dados|Exportar NFs de Entrada e Saída"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* t = ativa<TfrmParExportarNFEntradaSaida>();
    ASSERT_NE(t, nullptr);
    t->lkNossaEmpresa->setFocus();
    QTest::keyClicks(t->lkNossaEmpresa, QStringLiteral("AAA"));
    ASSERT_EQ(t->lkNossaEmpresa->currentData().toInt(), 9801);

    platform::ui::Script::queueAnswer(platform::ui::Yes);
    const QStringList textos = exporta(t);
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(entradas)));
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("Ocorreu um erro na exportação dos documentos.\rErro: NF Entradas ")));
    EXPECT_TRUE(textos[1].endsWith(QStringLiteral(".\rEntre em contato com o admistrador do sistema.")));
    EXPECT_EQ(textos[2], QStringLiteral("O arquivo NF Saidas ") + data + QStringLiteral(".txt foi gravado na pasta ")
                             + QDir::toNativeSeparators(pasta) + QDir::separator());
    EXPECT_TRUE(le(saidas).startsWith("\"1\",\"0001\",\"12.345.678/0001-90\",\"5102\",\"9810\""));
    EXPECT_TRUE(QFileInfo(entradas).isDir());
    EXPECT_FALSE(t->lblAguarde->isVisible());
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
}

}  // namespace
