// The separation lists, service orders and technical-visit quotes printed
// from the operation form of a new installation, through the program's own
// start-up, by keyboard (Alt+I) at 1366x768: a type set to each model code
// decides the layout, whose preview opens over the form.
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Company 9151 selling to 9152; operation S-9151 (already calculated) of
// type 9151 with one line of product 9151 and one equipment line; the
// type's print model is the test's name.
class ImpressaoServicosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("impressao-servicos"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        testsupport::execute({
            "delete from MOV_ARMAZENA_PRO where ID_ARMAZENA = 9151",
            "delete from MOV_ARMAZENA where ID_ARMAZENA = 9151",
            "delete from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 9151",
            "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 9151",
            "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9151",
            "delete from TMP_NAT_OPERACAO_USUARIO where ID_NAT_OPERACAO = 9151",
            "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 9151",
            "delete from CAD_PRODUTO where ID_PRODUTO = 9151",
            "delete from CAD_PESSOA where ID_PESSOA in (9151, 9152)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO, "
            "TP_PESSOA, NO_CNPJ_CPF) values (9151, '9151', 'Oficina Modelo Ltda', 'OFICINA MODELO', 'S', 'N', 'J', "
            "'12345678000195')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO, "
            "TP_PESSOA, NO_CNPJ_CPF) values (9152, '9152', 'Cliente Servico Ltda', 'CLIENTE SERVICO', 'S', 'N', 'J', "
            "'11222333000181')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9151, 'S1', "
            "'FILTRO DE OLEO', 'UN')",
            QStringLiteral("update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, "
                           "QT_MAX_ITEM, QT_MAX_PARCELA, QT_MAX_SERVICO, QT_COPIAS, TP_IMPRESSORA, ID_TP_DOCUMENTO) "
                           "values (9151, '%1', 'Modelo de servico', 0, 0, 0, 1, 'L', 1) matching (ID_MODELO_DOC)")
                .arg(codigo()),
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "NM_IMPRESSAO, ST_IMPRIME_NOTA, ID_MODELO_DOC) values (9151, 'SV', 'Servico', 2, 'SEPARACAO', 'N', 9151)",
            QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9151)")
                .arg(usuario()),
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, VL_PRODUTOS, "
            "VL_TOTAL_NF, VL_LIQUIDO) values (9151, 9151, 9151, 9152, 2, current_date, current_date, 'S', 9151, 2, 30, "
            "30, 30)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL, PO_COMISSAO, NO_ITEM) values (91511, 9151, 9151, 'FILTRO DE OLEO', 2, 15, 30, 0, "
            "1)",
            // RM6 prints only a document with storage lines.
            "update or insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE) values (9151, 'PROPRIO') matching "
            "(ID_TP_ESTOQUE)",
            "update or insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, "
            "ID_TP_ESTOQUE) values (9151, 'DEPOSITO', 'D1', 9151) matching (ID_LOCAL_ARMAZENA)",
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO) values (9151, 9151, 1)",
            "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, ID_LOCAL_ARMAZENA, "
            "QT_ARMAZENA_PRO, VL_FATOR_MOV, NO_LOTE) values (91511, 9151, 9151, 9151, 2, -1, 'LT-1')",
            "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, DS_PRODUTO, NM_MODELO, "
            "NO_SERIE, TX_DEFEITO_CLIENTE) values (91512, 9151, 'COMPRESSOR', 'CX-9', 'N-77', 'VAZAMENTO DE OLEO')",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
        QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
        ASSERT_NE(operacoes, nullptr);
        operacoes->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        tela = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
        ASSERT_NE(tela, nullptr);
        tela->edtBuscaSerie->setFocus();
        QTest::keyClicks(tela->edtBuscaSerie, QStringLiteral("S"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("9151"));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9151)
            << avisos().toStdString();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    // Alt+I on the form; the preview of the layout named, its PDF's text.
    QString imprime(const QString& preview, const QString& nome)
    {
        Script::clearShown();
        tecla(tela->pc, Qt::Key_I, Qt::AltModifier);
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w);
                p && p->isVisible() && p->objectName() == preview)
                previa = p;
        EXPECT_NE(previa, nullptr) << avisos().toStdString();
        if (!previa)
            return {};
        EXPECT_EQ(previa->windowModality(), Qt::ApplicationModal);
        foto(nome);
        const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
        previa->document().writePdf(pdf);
        previa->close();
        QApplication::processEvents();
        return testsupport::pdfText(pdf).simplified();
    }

    static QString codigo()
    {
        return QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Alt+I prints the operation in the layout of the code; its PDF shows
    // the text.
    void confere(const char* trecho)
    {
        // OS1 asks for the confirmation of the print first.
        if (codigo() == QLatin1String("OS1"))
            Script::queueDialog([](QDialog& d) {
                if (auto* sim = d.findChild<QPushButton*>(QStringLiteral("BitBtn1")))
                    sim->click();
                return d.result();
            });
        const QString texto =
            imprime(QStringLiteral("previewImpressao") + codigo(), codigo().toLower() + QStringLiteral("-preview"));
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << texto.toStdString();
    }

    TfrmNFComercio* tela = nullptr;
};

TEST_F(ImpressaoServicosTela, RM2) { confere("SEPARACAO - S- Nº 9.151"); }
TEST_F(ImpressaoServicosTela, RM3) { confere("Nº Doc: 9151"); }
TEST_F(ImpressaoServicosTela, RM4) { confere("FILTRO DE OLEO"); }
TEST_F(ImpressaoServicosTela, RM5) { confere("FILTRO DE OLEO"); }
TEST_F(ImpressaoServicosTela, RM6) { confere("Qtde Total: 2"); }
TEST_F(ImpressaoServicosTela, OS4) { confere("DEFEITO RECLAMADO: COMPRESSOR"); }
TEST_F(ImpressaoServicosTela, OS5) { confere("DEFEITO RECLAMADO: COMPRESSOR"); }
TEST_F(ImpressaoServicosTela, OSE) { confere("VAZAMENTO DE OLEO"); }
TEST_F(ImpressaoServicosTela, ORS1) { confere("Peças a Serem Substituídas:"); }
TEST_F(ImpressaoServicosTela, ORS2) { confere("Para: Cliente Servico Ltda"); }
TEST_F(ImpressaoServicosTela, OS1) { confere("COMPRESSOR N-77"); }
TEST_F(ImpressaoServicosTela, OS2) { confere("Defeito Reclamado: VAZAMENTO"); }
TEST_F(ImpressaoServicosTela, OS3) { confere("VAZAMENTO DE OLEO"); }

}  // namespace
