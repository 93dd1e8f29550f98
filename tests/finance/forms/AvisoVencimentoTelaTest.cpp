#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnAvisoVencimento.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace {

TEST(AvisoVencimento, PrincipalRotuloEPrazo)
{
    const struct {
        const char *base, *percentual, *principal;
    } casos[] = {{"1.000,00", "12,5", "125,00"}, {"333,33", "33,33", "111,10"}, {"0,00", "50", "0,00"}, {"100,00", "0", "0,00"}};
    for (const auto& c : casos)
        EXPECT_EQ(finance::PrincipalDaBase(Decimal::fromBrazilian(QLatin1String(c.base)), Decimal::fromBrazilian(QLatin1String(c.percentual))),
                  Decimal::fromBrazilian(QLatin1String(c.principal)))
            << c.base << " x " << c.percentual;
    for (int tipo : {1, 3, 5})
        EXPECT_EQ(finance::RotuloContaAviso(tipo), QStringLiteral("Conta p/ Débito"));
    for (int tipo : {0, 2, 4, 6})
        EXPECT_EQ(finance::RotuloContaAviso(tipo), QStringLiteral("Conta p/ Crédito"));
    EXPECT_EQ(finance::PrazoAviso(QDate(2026, 4, 1), QDate(2026, 4, 1)), 0);
    EXPECT_EQ(finance::PrazoAviso(QDate(2026, 4, 1), QDate(2026, 5, 6)), 35);
    EXPECT_EQ(finance::PrazoAviso(QDate(), QDate(2026, 5, 6)), 0);
}

// Own company 1 (billing address in Campinas), client 2 with a collection
// contact, supplier 3 without one; account 40. Document 20: a receivable of
// client 2 issued and due on 01/04/2026; 21: a payable of supplier 3 with a
// limit date; 22: a settled receivable with a base of 200,00 at 10 %; 23 an
// open receivable of 80,00.
class AvisoVencimentoTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM LTDA', 'CLIENTE BOM', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (3, 'FORNECEDOR SA', 'FORNECEDOR', 'S')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'CAMPINAS', 'SP')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
                           " values (9001, 1, '13010100', 9001, 'RUA A', '10', 'S')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA)"
                           " values (9001, 2, 'MARIA COBRANCA', '1933334444', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (2, 'ALUGUEL', 1, 1, 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA) values (40, 'BANCO MOVIMENTO',"
                           " 1, '001', '1234', '998')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, DS_HISTORICO, DS_OBSERVACAO,"
                           " NO_DOC_COBRANCA) values (20, 'NF 20', 2, 1, 1, 2, '2026-04-01', '2026-04-01', 300, 300, 0, 40,"
                           " 'VENDA BALCAO', 'ENTREGA NA PORTARIA', '00012345')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, DT_LIMITE_PAGTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, DS_HISTORICO)"
                           " values (21, 'ALUG 21', 3, 1, 2, 1, '2026-04-01', '2026-05-06', '2026-05-10', 1234.5, 1234.5, 0, 40, 'ALUGUEL')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, DT_BAIXA, DT_EXTRATO, VL_BASE_CALCULO,"
                           " PO_BASE_CALCULO) values (22, 'NF 22', 2, 1, 1, 2, '2026-04-01', '2026-04-10', 20, 20, 0, '2026-04-10',"
                           " '2026-04-10', 200, 10)"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (23, 'NF 23', 2, 1, 1, 2,"
                           " '2026-04-01', '2026-04-20', 80, 80, 0)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 0; });
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                w->close();
        QApplication::processEvents();
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        shared::mainConnection().IBTransaction.rollback();
    }

    TfrmMovimentoFinanceiro* documento(int id)
    {
        mw->ProcuraRegistro = QStringLiteral("ID_FINANCEIRO,") + QString::number(id);
        auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return tela;
    }

    static void aperta(QPushButton* b)
    {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    }

    // The notice's preview saved as PDF, its text with blanks made one.
    QString aviso(TfrmMovimentoFinanceiro* tela, const QString& nome)
    {
        aperta(tela->findChild<QPushButton*>(QStringLiteral("btnAviso")));
        platform::ui::ReportPreview* previa = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
                previa = p;
        if (!previa)
            return QString();
        const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
        previa->saveTo(pdf);
        previa->close();
        QApplication::processEvents();
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            testsupport::pdfPageImage(pdf, 1, 60).save(QDir(fotos).filePath(QStringLiteral("aviso-") + nome + QStringLiteral(".png")));
        EXPECT_EQ(testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
        return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(AvisoVencimentoTela, PrincipalCalculadoECancelado)
{
    TfrmMovimentoFinanceiro* tela = documento(23);
    ASSERT_NE(tela, nullptr) << avisos();
    auto& d = dmFinanceiro->IBQ_Financeiro;
    ASSERT_EQ(platform::db::inteiro(d, "ID_FINANCEIRO"), 23);
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        mw->grab().save(QDir(fotos).filePath(QStringLiteral("aviso-documento.png")));
    auto* detalhes = tela->findChild<QPushButton*>(QStringLiteral("btnDetalhesPrincipal"));
    ASSERT_NE(detalhes, nullptr);
    ASSERT_TRUE(detalhes->isEnabled());

    // 1.000,00 at 12,5 % gives 125,00 in the row and on the screen.
    Script::queueDialog([](QDialog& dlg) {
        if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
            dlg.grab().save(QDir(fotos).filePath(QStringLiteral("aviso-detalhes-principal.png")));
        auto* base = dlg.findChild<QLineEdit*>(QStringLiteral("edBase"));
        auto* percentual = dlg.findChild<QLineEdit*>(QStringLiteral("edPercentual"));
        EXPECT_FALSE(base->isReadOnly());
        base->selectAll();
        QTest::keyClicks(base, QStringLiteral("1.000,00"));
        QTest::keyClick(base, Qt::Key_Tab);
        percentual->selectAll();
        QTest::keyClicks(percentual, QStringLiteral("12,5"));
        QTest::keyClick(dlg.findChild<QPushButton*>(QStringLiteral("BitBtn2")), Qt::Key_Space);
        return dlg.result();
    });
    aperta(detalhes);
    EXPECT_TRUE(Script::shown().empty()) << avisos();
    EXPECT_EQ(platform::db::valor(d, "VL_DOCUMENTO"), Decimal::fromBrazilian(QStringLiteral("125,00")));
    EXPECT_EQ(platform::db::valor(d, "VL_BASE_CALCULO"), Decimal::fromBrazilian(QStringLiteral("1.000,00")));
    EXPECT_EQ(platform::db::valor(d, "PO_BASE_CALCULO"), Decimal::fromBrazilian(QStringLiteral("12,5")));
    EXPECT_EQ(tela->findChild<QLineEdit*>(QStringLiteral("VL_DOCUMENTO"))->text(), QStringLiteral("125,00"));

    // Other figures typed and cancelled by Esc: the row keeps what it had.
    Script::queueDialog([](QDialog& dlg) {
        auto* base = dlg.findChild<QLineEdit*>(QStringLiteral("edBase"));
        EXPECT_EQ(base->text(), QStringLiteral("1.000,00"));
        base->selectAll();
        QTest::keyClicks(base, QStringLiteral("5.000,00"));
        QTest::keyClick(dlg.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::Key_Space);
        return dlg.result();
    });
    aperta(detalhes);
    EXPECT_EQ(platform::db::valor(d, "VL_DOCUMENTO"), Decimal::fromBrazilian(QStringLiteral("125,00")));
    EXPECT_EQ(platform::db::valor(d, "VL_BASE_CALCULO"), Decimal::fromBrazilian(QStringLiteral("1.000,00")));

    // Saved, the principal is the document's.
    mw->bttSalvarClick();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select cast(vl_documento as varchar(20)) || '|' ||"
                                                                                   " cast(vl_base_calculo as varchar(20)) from mov_financeiro"
                                                                                   " where id_financeiro = 23")),
              QStringLiteral("125.00|1000.00"))
        << avisos();
}

// A settled document shows its base read-only and "&Calcular" changes nothing.
TEST_F(AvisoVencimentoTela, DocumentoBaixadoSoLeitura)
{
    TfrmMovimentoFinanceiro* tela = documento(22);
    ASSERT_NE(tela, nullptr) << avisos();
    auto& d = dmFinanceiro->IBQ_Financeiro;
    ASSERT_EQ(platform::db::inteiro(d, "ID_FINANCEIRO"), 22);
    Script::queueDialog([](QDialog& dlg) {
        auto* base = dlg.findChild<QLineEdit*>(QStringLiteral("edBase"));
        EXPECT_TRUE(base->isReadOnly());
        EXPECT_EQ(base->text(), QStringLiteral("200,00"));
        EXPECT_TRUE(dlg.findChild<QLineEdit*>(QStringLiteral("edPercentual"))->isReadOnly());
        QTest::keyClick(dlg.findChild<QPushButton*>(QStringLiteral("BitBtn2")), Qt::Key_Space);
        return dlg.result();
    });
    aperta(tela->findChild<QPushButton*>(QStringLiteral("btnDetalhesPrincipal")));
    EXPECT_EQ(platform::db::valor(d, "VL_DOCUMENTO"), Decimal::fromBrazilian(QStringLiteral("20,00")));
    EXPECT_FALSE(platform::db::editando(d));
}

TEST_F(AvisoVencimentoTela, AvisoDeUmRecebimentoEDeUmPagamento)
{
    TfrmMovimentoFinanceiro* tela = documento(20);
    ASSERT_NE(tela, nullptr) << avisos();
    const QString r = aviso(tela, QStringLiteral("receber"));
    ASSERT_FALSE(r.isEmpty()) << avisos();
    for (const char* esperado : {"MATRIZ", "RUA A", "CAMPINAS - SP", "13.010-100", "AVISO DE VENCIMENTO PARA 01/04/2026",
                                 "Credor: CLIENTE BOM", "Contato: MARIA COBRANCA", "1933334444", "Documento: NF 20",
                                 "Emissão: 01/04/2026", "Prazo: 0 dias", "Valor a Pagar: 300,00", "Histórico: VENDA BALCAO",
                                 "Conta p/ Crédito BANCO MOVIMENTO", "Doc. Cobrança: 00012345", "Informações Complementares:",
                                 "ENTREGA NA PORTARIA"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(esperado))) << esperado << "\n" << r.toStdString();
    EXPECT_FALSE(r.contains(QStringLiteral("Data Limite para Pagamento")));
    mw->bttFecharClick();
    QApplication::processEvents();

    tela = documento(21);
    ASSERT_NE(tela, nullptr) << avisos();
    const QString p = aviso(tela, QStringLiteral("pagar"));
    for (const char* esperado : {"AVISO DE VENCIMENTO PARA 06/05/2026", "Data Limite para Pagamento: 10/05/2026", "Credor: FORNECEDOR",
                                 "Prazo: 35 dias", "Valor a Pagar: 1.234,50", "Conta p/ Débito BANCO MOVIMENTO"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(esperado))) << esperado << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("MARIA")));
}

}  // namespace
