#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The settlement dialog's attachments on a new installation's database:
// "Gestão Financeira" from the menu, the document opened by Enter, "Receber"
// by keyboard, the document to receive and the voucher taken from the
// clipboard, each stored when taken, and the settlement on the office screen.
class AnexosBaixaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("anexos-baixa"); }

    static void teclaAnexos(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(50);
        QApplication::processEvents();
    }
    QString le(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(AnexosBaixaTela, DocumentoEComprovantePelaBaixaPorTeclado)
{
    QList<QUrl> abertas;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertas << u;
                                 return true;
                             },
                             {}});
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9301, 'CLIENTE ANEXO',"
                                  " 'CLIENTE ANEXO', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9302, 'FIRMA ANEXOS',"
                                  " 'FIRMA ANEXOS', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (9311, 'CAIXA ANEXOS', 9302)"));
    naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, ID_CONTA)"
                                  " values (9321, 9301, 9302, 1, 2, current_date, current_date + 10, 150, 150, 0, 'AX 1', 9311)"));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Gestão Financeira"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* gestao = qobject_cast<TfrmSelecionarFormaPagto*>(mw->ActiveMDIChild());
    ASSERT_NE(gestao, nullptr);
    gestao->edtNoDoc->setText(QStringLiteral("AX"));
    gestao->ckbNumDocInicial->setChecked(true);
    gestao->edtNoDoc->setFocus();
    teclaAnexos(gestao->edtNoDoc, Qt::Key_Return);
    ASSERT_EQ(gestao->pc->currentIndex(), 1);
    teclaAnexos(gestao->DBGrid1, Qt::Key_Return);
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* movimento = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(movimento, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(movimento->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), 9321);

    QPushButton* receber = movimento->botoesBaixa.front();
    ASSERT_TRUE(receber->isEnabled());
    const QString boleto = QStringLiteral("https://docs.example/ax-1.pdf");
    const QString recibo = QStringLiteral("https://docs.example/ax-1-recibo.pdf");
    bool visto = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        visto = true;
        d.show();
        QApplication::processEvents();
        auto* principal = d.findChild<QLineEdit*>(QStringLiteral("DBEdit4"));
        auto* capturaDoc = d.findChild<QPushButton*>(QStringLiteral("btnCapturarDocumento"));
        auto* capturaComp = d.findChild<QPushButton*>(QStringLiteral("btnCapturarComprovante"));
        auto* hoje = d.findChild<QPushButton*>(QStringLiteral("btnHoje"));
        if (!principal || !capturaDoc || !capturaComp || !hoje) {
            ADD_FAILURE() << "dialog controls";
            return int(QDialog::Rejected);
        }
        // Tab from the principal reaches both capture buttons.
        percorreComTab(principal, capturaDoc);
        QGuiApplication::clipboard()->setText(boleto);
        teclaAnexos(capturaDoc, Qt::Key_Space);
        percorreComTab(principal, capturaComp);
        QGuiApplication::clipboard()->setText(recibo);
        teclaAnexos(capturaComp, Qt::Key_Space);
        foto(QStringLiteral("baixa-com-anexos"));
        EXPECT_EQ(le(QStringLiteral("select coalesce(ds_doc_pagar_receber, '') from mov_financeiro where id_financeiro = 9321")), boleto);
        hoje->setFocus();
        teclaAnexos(hoje, Qt::Key_Space);
        return d.result();
    });
    receber->setFocus();
    teclaAnexos(receber, Qt::Key_Space);
    EXPECT_TRUE(visto);
    EXPECT_EQ(le(QStringLiteral("select dt_baixa from mov_financeiro where id_financeiro = 9321")),
              shared::hoje().toString(QStringLiteral("dd/MM/yyyy")))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(le(QStringLiteral("select ds_doc_pagar_receber || '|' || ds_doc_pago_recebido from mov_financeiro where id_financeiro = 9321")),
              boleto + QLatin1Char('|') + recibo);
    EXPECT_EQ(abertas, (QList<QUrl>{QUrl(boleto), QUrl(recibo)}));
    shared::setDesktopHooks({});
}

}  // namespace
