#include "commercial/Fixtures.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/forms/UnDetalhesNFSe.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "screens/NFSeTela.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestTransmitter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using platform::db::DataSetState;

namespace {

// The national NFS-e on a database made as --cria-banco makes it, through
// the program's start-up: a service operation of a company of the national
// system typed in the operation form, issued with Alt+I, followed in
// "Detalhes da NFS-e" while the test transmitter answers ("E92", then
// authorised) and the program's answer monitor writes the answers, printed
// once, then cancelled with "Cancelar Documento" until the cancellation is
// authorised. The registers come as rows; the operation, the issue and the
// cancellation go through the screens' keys.
class NFSeNacionalTela : public telas::NFSeTela {
protected:
    QString nomePasta() const override { return QStringLiteral("nfse-nacional"); }

    void SetUp() override
    {
        NFSeTela::SetUp();
        QDir().mkpath(raiz_ + QStringLiteral("/11222333000181/Envio"));
    }
};

TEST_F(NFSeNacionalTela, ServiceOperationIssuedAuthorisedPrintedAndCancelledByKeyboard)
{
    ASSERT_EQ(mw->codusuario, usuario());
    // --- the registers: a company of the national system in Curitiba, its taker, a
    // service and the operation type of the NFS-e (print model 3, fiscal model 99).
    testsupport::execute({
        QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ',"
                       " 2, 1, 41)"),
        QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values"
                       " (990102, 0, '2', 'Homologação')"),
        QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values"
                       " (990301, 0, '1', 'Tributável')"),
        QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values"
                       " (990450, 45, '1', 'Serviço não prestado ao tomador')"),
        QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (9701,"
                       " 'CURITIBA', 'PR', 4106902, 5)"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_EMPRESA,"
                       " ST_EMITENTE_NFSE, ST_EMISSOR_NACIONAL_NFSE, NO_INDICADOR_MUNICIPAL_NFSE) values (9701, 'PREST', 'Prestadora"
                       " de Servicos Ltda', 'PRESTADORA', 'J', '11222333000181', 'S', 'S', 'S', '123456')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                       " ST_FATURA, ST_ENTREGA) values (9701, 9701, '80000000', 9701, 'Rua A', '1', 'Centro', 'S', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_CLIENTE,"
                       " CT_CATEGORIA, CT_CONTRIBUINTE_ICMS) values (9710, 'TOMA', 'Tomadora Ltda', 'TOMADORA', 'J', '11444777000161', 'S', 'C', 'N')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                       " ST_FATURA, ST_ENTREGA) values (9710, 9710, '80010000', 9701, 'Rua das Flores', '10', 'Batel', 'S', 'S')"),
        QStringLiteral("update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9720, 'Serviços')"),
        QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE,"
                       " CD_SERVICO_NFE, CD_NBS, ID_TRIBUTACAO_ISSQN, ST_INCLUIR_DADOS_OBRA_NFSE, VL_SERVICO) values (9720, 'S1',"
                       " 'Consultoria', 'Consultoria mensal', 9720, 'UN', '010101', '1.0101.10.00', 990301, 'N', 150)"),
        QStringLiteral("insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP, PO_ALIQ_EST, PO_ALIQ_MUN,"
                       " SG_ESTADO, PO_ALIQ_SIMPLES_NAC) values (9790, '1.0101.10.00', '1', 13.45, 0, 0, 2, 'PR', 6)"),
        QStringLiteral("update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5933', 2)"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP,"
                       " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ST_COMERCIAL, ST_ATIVA, DS_SERIE_NF,"
                       " CD_CFOP3) values (9740, 2, 'SV', 'PRESTACAO DE SERVICO', 'PRESTACAO DE SERVICO', 3, 99, 'S', 'S', 'S', 'S',"
                       " '1', '5933')"),
        QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9740)").arg(usuario()),
        QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = '%1/', ID_AMBIENTE_NFSE = 990102, NO_VERSAO_EMISSOR_NFSE = '1.0',"
                       " NO_VERSAO_EMISSOR_NFE = '1.0'")
            .arg(raiz_),
    });
    // The transmitter's exchange folders, as its configuration made them.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/uninfe/'").arg(pasta)});
    shared::mainConnection().IBTransaction.commitRetaining();
    for (const QString& p : exchange::PastasTrocaNFe(9701))
        QDir().mkpath(p);
    transmissor_->setNumeroNFSe(5678);
    shared::setPersonSearchLauncher([](const QString&) { return 9710; });

    // --- the operation, typed in the operation form -------------------------------------
    QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
    ASSERT_NE(operacoes, nullptr);
    operacoes->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
    ASSERT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
    escolheValor(venda->RxDBLookupCombo9, 9740);
    tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), 9710) << avisos().toStdString();
    escolheValor(venda->cmbEmpresa, 9701);
    const QString hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
        // Reached by Tab, as the user does: the date shown is selected and typed over.
        data->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(data, hoje);
        QTest::keyClick(data, Qt::Key_Tab);
    }
    foto("1-operacao");
    // Alt+2 saves the header and shows the products; Ctrl+Tab steps on to
    // the services, whose page reads its lists as it comes.
    platform::ui::Script::clearShown();
    tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(venda->pc->currentIndex(), 2) << avisos().toStdString();
    const int documento = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    auto& servicos = dmProdutos->IBQ_Comercio_Servico;
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
    ASSERT_EQ(servicos.state(), DataSetState::Insert) << avisos().toStdString();
    // The service picked by typing its code.
    venda->lkCodigoServico->setFocus();
    QTest::keyClicks(venda->lkCodigoServico, QStringLiteral("S1"));
    QApplication::processEvents();
    ASSERT_EQ(venda->lkCodigoServico->currentData(), QVariant(9720)) << venda->lkCodigoServico->currentText().toStdString();
    digita(venda->DBEdit51, QStringLiteral("1"));
    digita(venda->DBEdit52, QStringLiteral("150"));
    foto("2-servico");
    tecla(QApplication::focusWidget(), Qt::Key_F3);
    ASSERT_EQ(servicos.state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || ' ' || sum(VL_TOTAL_SERVICO) from MOV_NF_COMERCIO_SERVICO where"
                                            " ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("1 150.00"))
        << avisos().toStdString();

    // Calcular with Alt+C; the services' value and the total take the
    // lines' sum.
    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    tecla(venda->pc, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(documento)),
              QStringLiteral("2"))
        << avisos().toStdString();

    // --- Imprimir with Alt+I: the DPS, "Detalhes da NFS-e" until authorised ----------
    const QString chaveSql = QStringLiteral("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = %1").arg(documento);
    // The lot waits once ("E92"), then is authorised.
    transmissor_->respondeLotesNFSe({QStringLiteral("E92"), QStringLiteral("100")});
    platform::ui::Script::clearShown();
    esperaDetalhes("3-detalhes-aguardando", 40);
    // Number 5678 leaves a gap below it: the warning is read and agreed to.
    platform::ui::Script::queueDialog([this](QDialog& d) {
        QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
        d.show();
        QTest::qWait(50);
        auto* concordo = d.findChild<QCheckBox*>(QStringLiteral("ckbConcordo"));
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* texto = d.findChild<QLabel*>(QStringLiteral("lblMensagem"));
        EXPECT_TRUE(concordo && ok && texto) << d.windowTitle().toStdString();
        if (texto)
            EXPECT_TRUE(texto->text().contains(QStringLiteral("de 1 a 5677"))) << texto->text().toStdString();
        foto("4-salto-numeracao");
        if (concordo && ok) {
            concordo->setFocus();
            QTest::keyClick(concordo, Qt::Key_Space);
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Space);
        }
        QTest::qWait(50);
        return guarda ? guarda->result() : int(QDialog::Accepted);
    });
    tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
    foto("5-impressa");
    const QString chave = segundaEstacao(chaveSql);
    ASSERT_FALSE(chave.isEmpty()) << avisos().toStdString();
    EXPECT_TRUE(QFileInfo::exists(raiz_ + QStringLiteral("/11222333000181/Enviado/") + chave + QStringLiteral("-env-loterps.xml")))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF || ' ' || n.NR_NOTA_FISCAL from MOV_NF_COMERCIO n join FIX_ST_NF s"
                                            " on s.ID_ST_NF = n.ID_ST_NF where n.ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("IMPRESSO 5678"))
        << avisos().toStdString();
    ASSERT_EQ(impressora_->chamadas.size(), 1) << avisos().toStdString();
    EXPECT_TRUE(impressora_->chamadas[0].value(0).endsWith(chave + QStringLiteral("-ret-loterps.xml")));
    EXPECT_EQ(impressora_->chamadas[0].size(), 3);

    // --- Cancelar Documento: the reason, the event, the dialog until authorised --------
    platform::ui::Script::clearShown();
    // The acknowledgement first: ticked with the space bar, "Continuar".
    platform::ui::Script::queueDialog([this](QDialog& d) {
        QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
        d.show();
        QTest::qWait(50);
        auto* ciente = d.findChild<QCheckBox*>(QStringLiteral("cbxCondicao"));
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("btOk"));
        EXPECT_TRUE(ciente && ok) << d.windowTitle().toStdString();
        if (ciente && ok) {
            ciente->setFocus();
            QTest::keyClick(ciente, Qt::Key_Space);
            foto("6-ciente");
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Space);
        }
        QTest::qWait(50);
        return guarda ? guarda->result() : int(QDialog::Accepted);
    });
    platform::ui::Script::queueDialog([this](QDialog& d) {
        QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
        d.show();
        QTest::qWait(100);
        auto* motivo = d.findChild<QComboBox*>(QStringLiteral("lkMotivoCancelamento"));
        EXPECT_NE(motivo, nullptr);
        if (motivo) {
            motivo->setFocus();
            for (int i = 0; i < motivo->count() && motivo->currentData() != QVariant(990450); ++i)
                QTest::keyClick(motivo, Qt::Key_Down);
        }
        foto("7-cancelamento");
        auto* sim = d.findChild<QPushButton*>(QStringLiteral("btnSim"));
        EXPECT_NE(sim, nullptr);
        if (sim) {
            sim->setFocus();
            QTest::keyClick(sim, Qt::Key_Space);
        }
        QTest::qWait(100);
        return guarda ? guarda->result() : int(QDialog::Accepted);
    });
    auto* cancelar = venda->findChild<QPushButton*>(QStringLiteral("btnCancelar"));
    ASSERT_NE(cancelar, nullptr);
    tecla(cancelar, Qt::Key_Space);
    // The details follow the cancellation and close once it is authorised.
    QElapsedTimer espera;
    espera.start();
    while (segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(documento))
               != QLatin1String("4")
           && espera.elapsed() < testsupport::timeAllowance(30000))
        QTest::qWait(200);
    foto("8-cancelada");
    EXPECT_TRUE(QFileInfo::exists(raiz_ + QStringLiteral("/11222333000181/Retorno/OK/") + chave + QStringLiteral("-cannfse.xml")))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF from MOV_NF_COMERCIO n join FIX_ST_NF s on s.ID_ST_NF = n.ID_ST_NF"
                                            " where n.ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("CANCELADO"))
        << avisos().toStdString();
    // The details closed themselves, frame and all.
    QTest::qWait(100);
    bool detalhesAbertos = false;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<TfrmDetalhesNFSe*>(w) && w->isVisible())
            detalhesAbertos = true;
    EXPECT_FALSE(detalhesAbertos);
    for (QMdiSubWindow* janela : mw->mdiArea->subWindowList())
        EXPECT_NE(janela->windowTitle(), QStringLiteral("Detalhes da NFS-e"));
}

}  // namespace
