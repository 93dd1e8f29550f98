#include "commercial/Fixtures.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/forms/UnDetalhesNFSe.h"
#include "commercial/UnDespachoImpressao.h"
#include "platform/ui/ReportPreview.h"
#include "printing/forms/UnImpressaoNFSe.h"
#include "support/forms/ReportOutput.h"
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

#include <functional>
#include <memory>

using platform::db::DataSetState;

namespace {

// The municipal NFS-e on a database made as --cria-banco makes it, through
// the program's start-up: a service operation of a company outside the
// national system typed in the operation form, issued with Alt+I, followed
// in "Detalhes da NFS-e" while the test transmitter answers and the
// program's answer monitor writes the answers. Curitiba's authorised NFS-e
// prints from the system's own layout; Castro's is cancelled with
// "Cancelar Documento" and leaves its follow-up task. The registers come as
// rows; the operation, the issue and the cancellation go through the
// screens' keys.
class NFSeMunicipalTela : public telas::NFSeTela {
protected:
    QString nomePasta() const override { return QStringLiteral("nfse-municipal"); }

    // The registers: a company outside the national system in the city
    // (IBGE code), its lot counter, a taker of the same city, a service and
    // the operation type of the NFS-e (print model 3, fiscal model 99).
    void registros(int municipio, const QString& nomeCidade)
    {
        testsupport::execute({
            QStringLiteral("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', "
                           "'PARANÁ', 2, 1, 41)"),
            QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) "
                           "values (990102, 0, '2', 'Homologação')"),
            QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) "
                           "values (990450, 45, '1', 'Serviço não prestado ao tomador')"),
            QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values "
                           "(9701, '%1', 'PR', %2, 5)")
                .arg(nomeCidade)
                .arg(municipio),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_EMPRESA,"
                           " ST_EMITENTE_NFSE, ST_EMISSOR_NACIONAL_NFSE, NO_INSC_MUNICIPAL, PO_ALIQUOTA_ISS) values (9701, 'PREST', "
                           "'Prestadora de Servicos Ltda', 'PRESTADORA', 'J', '11222333000181', 'S', 'S', 'N', '123456', 5)"),
            QStringLiteral("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                           " ST_FATURA, ST_ENTREGA) values (9701, 9701, '80000000', 9701, 'Rua A', '1', 'Centro', 'S', 'S')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, CT_CLIENTE,"
                           " CT_CATEGORIA, CT_CONTRIBUINTE_ICMS) values (9710, 'TOMA', 'Tomadora Ltda', 'TOMADORA', 'J', "
                           "'11444777000161', 'S', 'C', 'N')"),
            QStringLiteral("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                           " ST_FATURA, ST_ENTREGA) values (9710, 9710, '80010000', 9701, 'Rua das Flores', '10', 'Batel', 'S', 'S')"),
            QStringLiteral("update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9720, 'Serviços')"),
            QStringLiteral("update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE,"
                           " CD_SERVICO_NFE, CD_NBS, ID_TRIBUTACAO_ISSQN, ST_INCLUIR_DADOS_OBRA_NFSE, VL_SERVICO) values (9720, 'S1', "
                           "'Consultoria', 'Consultoria mensal', 9720, 'UN', '1401', '1.0101.10.00', 990301, 'N', 150)"),
            QStringLiteral("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) "
                           "values (990301, 0, '1', 'Tributável')"),
            QStringLiteral("update or insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP, "
                           "PO_ALIQ_EST, PO_ALIQ_MUN, SG_ESTADO, PO_ALIQ_SIMPLES_NAC) values (9790, '1.0101.10.00', '1', 13.45, 0, "
                           "0, 2, 'PR', 6)"),
            QStringLiteral("update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5933', 2)"),
            QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP,"
                           " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ST_COMERCIAL, ST_ATIVA, DS_SERIE_NF,"
                           " CD_CFOP3) values (9740, 2, 'SV', 'PRESTACAO DE SERVICO', 'PRESTACAO DE SERVICO', 3, 99, 'S', 'S', 'S', 'S',"
                           " '1', '5933')"),
            QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9740) matching "
                           "(ID_USUARIO, ID_NAT_OPERACAO)")
                .arg(usuario()),
            QStringLiteral("update or insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, NO_PROXIMO_NUM) values (9701, "
                           "9701, 95, 31)"),
            QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = '%1/', ID_AMBIENTE_NFSE = 990102, NO_VERSAO_EMISSOR_NFSE = "
                           "'1.0', NO_VERSAO_EMISSOR_NFE = '1.0'")
                .arg(raiz_),
        });
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/uninfe/'").arg(pasta)});
        shared::mainConnection().IBTransaction.commitRetaining();
        for (const QString& p : exchange::PastasTrocaNFe(9701))
            QDir().mkpath(p);
        transmissor_->setNumeroNFSe(5678);
        shared::setPersonSearchLauncher([](const QString&) { return 9710; });
    }

    // The operation typed in the operation form and calculated: its id.
    int digitaOperacao(TfrmNFComercio*& venda)
    {
        QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
        EXPECT_NE(operacoes, nullptr);
        if (!operacoes)
            return 0;
        operacoes->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
        EXPECT_NE(venda, nullptr) << avisos().toStdString();
        if (!venda)
            return 0;
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        EXPECT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, 9740);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), 9710) << avisos().toStdString();
        escolheValor(venda->cmbEmpresa, 9701);
        const QString hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
        for (QLineEdit* data : {venda->edtEmissao, venda->edtEntradaSaida}) {
            // Reached by Tab, as the user does: the date shown is selected and typed over.
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, hoje);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        platform::ui::Script::clearShown();
        tecla(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
        EXPECT_EQ(nf.state(), DataSetState::Browse) << avisos().toStdString();
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(venda->pc->currentIndex(), 2) << avisos().toStdString();
        const int documento = nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        auto& servicos = dmProdutos->IBQ_Comercio_Servico;
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        EXPECT_EQ(servicos.state(), DataSetState::Insert) << avisos().toStdString();
        venda->lkCodigoServico->setFocus();
        QTest::keyClicks(venda->lkCodigoServico, QStringLiteral("S1"));
        QApplication::processEvents();
        digita(venda->DBEdit51, QStringLiteral("1"));
        digita(venda->DBEdit52, QStringLiteral("150"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        EXPECT_EQ(servicos.state(), DataSetState::Browse) << avisos().toStdString();
        platform::ui::Script::clearShown();
        platform::ui::Script::queueAnswer(platform::ui::Yes);
        platform::ui::Script::queueAnswer(platform::ui::Yes);
        tecla(venda->pc, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(documento)),
                  QStringLiteral("2"))
            << avisos().toStdString();
        return documento;
    }

    // The number gap the first NFS-e number leaves: read and agreed to.
    void aceitaSaltoNumeracao()
    {
        platform::ui::Script::queueDialog([](QDialog& d) {
            QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
            d.show();
            QTest::qWait(50);
            auto* concordo = d.findChild<QCheckBox*>(QStringLiteral("ckbConcordo"));
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
            EXPECT_TRUE(concordo && ok) << d.windowTitle().toStdString();
            if (concordo && ok) {
                concordo->setFocus();
                QTest::keyClick(concordo, Qt::Key_Space);
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Space);
            }
            QTest::qWait(50);
            return guarda ? guarda->result() : int(QDialog::Accepted);
        });
    }

    // "Cancelar Documento": the acknowledgement ticked, the reason chosen,
    // "Sim".
    void cancelaDocumento(TfrmNFComercio* venda, const char* nomeFoto, std::function<int(QDialog&)> depois = {})
    {
        platform::ui::Script::clearShown();
        platform::ui::Script::queueDialog([](QDialog& d) {
            QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
            d.show();
            QTest::qWait(50);
            auto* ciente = d.findChild<QCheckBox*>(QStringLiteral("cbxCondicao"));
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("btOk"));
            EXPECT_TRUE(ciente && ok) << d.windowTitle().toStdString();
            if (ciente && ok) {
                ciente->setFocus();
                QTest::keyClick(ciente, Qt::Key_Space);
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Space);
            }
            QTest::qWait(50);
            return guarda ? guarda->result() : int(QDialog::Accepted);
        });
        platform::ui::Script::queueDialog([this, nomeFoto](QDialog& d) {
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
            foto(nomeFoto);
            auto* sim = d.findChild<QPushButton*>(QStringLiteral("btnSim"));
            EXPECT_NE(sim, nullptr);
            if (sim) {
                sim->setFocus();
                QTest::keyClick(sim, Qt::Key_Space);
            }
            QTest::qWait(100);
            return guarda ? guarda->result() : int(QDialog::Accepted);
        });
        if (depois)
            platform::ui::Script::queueDialog(std::move(depois));
        auto* cancelar = venda->findChild<QPushButton*>(QStringLiteral("btnCancelar"));
        ASSERT_NE(cancelar, nullptr);
        tecla(cancelar, Qt::Key_Space);
    }

};

// Curitiba: issued with Alt+I, the lot answered once waiting and then
// authorised, the system's own layout shown from "Detalhes da NFS-e",
// then cancelled.
TEST_F(NFSeMunicipalTela, CuritibaIssuedAuthorisedAndPrintedFromItsLayout)
{
    ASSERT_EQ(mw->codusuario, usuario());
    registros(4106902, QStringLiteral("CURITIBA"));
    TfrmNFComercio* venda = nullptr;
    const int documento = digitaOperacao(venda);
    ASSERT_NE(documento, 0);
    ASSERT_NE(venda, nullptr);
    foto("1-curitiba-calculada");

    transmissor_->respondeLotesNFSe({QStringLiteral("E92"), QStringLiteral("100")});
    platform::ui::Script::clearShown();
    esperaDetalhes("2-curitiba-detalhes", 40);
    aceitaSaltoNumeracao();
    // The layout's preview, modal over the details.
    int paginas = 0;
    platform::ui::Script::queueDialog([this, &paginas](QDialog& d) {
        QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
        d.resize(1366, 768);
        d.show();
        QTest::qWait(200);
        auto* tela = qobject_cast<printing::forms::TfrmRelImpressaoNFSe*>(&d);
        EXPECT_NE(tela, nullptr) << d.metaObject()->className();
        if (tela && tela->preview()) {
            paginas = tela->preview()->pageCount();
            tela->preview()->saveTo(QDir(pasta).filePath(QStringLiteral("nfse-curitiba.pdf")));
        }
        const QImage imagem = d.grab().toImage();
        imagem.save(QDir(pasta).filePath(QStringLiteral("3-curitiba-layout.png")));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("nfse-municipal-3-curitiba-layout.png")));
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::qWait(50);
        return guarda ? guarda->result() : int(QDialog::Accepted);
    });
    tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
    foto("4-curitiba-impressa");
    const QString chave =
        segundaEstacao(QStringLiteral("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = %1").arg(documento));
    ASSERT_FALSE(chave.isEmpty()) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) || ' ' || max(NO_LOTE_NFSE) from MOV_NFSE where ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("1 31"));
    const QString enviado = raiz_ + QStringLiteral("/11222333000181/Enviado/") + chave + QStringLiteral("-env-loterps.xml");
    ASSERT_TRUE(QFileInfo::exists(enviado)) << avisos().toStdString();
    QFile lote(enviado);
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(lote.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<EnviarLoteRpsEnvio xmlns=\"http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<NumeroLote>31</NumeroLote>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<ValorServicos>150.00</ValorServicos>"))) << xml.toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF || ' ' || n.NR_NOTA_FISCAL from MOV_NF_COMERCIO n join FIX_ST_NF s"
                                            " on s.ID_ST_NF = n.ID_ST_NF where n.ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("IMPRESSO 5678"))
        << avisos().toStdString();
    EXPECT_EQ(paginas, 1) << avisos().toStdString();
    const QString texto = testsupport::pdfText(QDir(pasta).filePath(QStringLiteral("nfse-curitiba.pdf"))).simplified();
    for (const char* trecho : {"PREFEITURA MUNICIPAL DE CURITIBA", "5678 / 1", "ABC123", "Prestadora de Servicos Ltda",
                               "Rua das Flores, 10, Batel - 80010-000 - CURITIBA - PR", "R$ 150,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();

    // Cancelled: the request under the NFS-e's access key, the answer
    // applied, the operation cancelled.
    const QString acesso =
        segundaEstacao(QStringLiteral("select CD_CHAVE_ACESSO_NFSE from MOV_NFSE where ID_NF_COMERCIO = %1").arg(documento));
    // The details opened to cancel show the authorised NFS-e's layout again.
    bool layoutDeNovo = false;
    cancelaDocumento(venda, "5-curitiba-cancelamento", [&layoutDeNovo](QDialog& d) {
        QPointer<QDialog> guarda(&d);  // a dialog may free itself when it closes
        layoutDeNovo = qobject_cast<printing::forms::TfrmRelImpressaoNFSe*>(&d) != nullptr;
        d.show();
        QTest::qWait(100);
        QTest::keyClick(&d, Qt::Key_Escape);
        QTest::qWait(50);
        return guarda ? guarda->result() : int(QDialog::Accepted);
    });
    QElapsedTimer espera;
    espera.start();
    while (segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(documento))
               != QLatin1String("4")
           && espera.elapsed() < testsupport::timeAllowance(30000))
        QTest::qWait(200);
    EXPECT_TRUE(QFileInfo::exists(raiz_ + QStringLiteral("/11222333000181/Retorno/OK/") + acesso + QStringLiteral("-cannfse.xml")))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF from MOV_NF_COMERCIO n join FIX_ST_NF s on s.ID_ST_NF = n.ID_ST_NF"
                                            " where n.ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("CANCELADO"))
        << avisos().toStdString();
    EXPECT_TRUE(layoutDeNovo);
}

// Castro: issued and authorised, then cancelled with "Cancelar Documento";
// the authorised cancellation leaves one follow-up task in the agenda.
TEST_F(NFSeMunicipalTela, CastroCancelledLeavesItsFollowUpTask)
{
    registros(4104907, QStringLiteral("CASTRO"));
    QStringList enderecos;
    commercial::telasOperacao().abreEndereco = [&enderecos](const QString& e) {
        enderecos << e;
        return true;
    };
    TfrmNFComercio* venda = nullptr;
    const int documento = digitaOperacao(venda);
    ASSERT_NE(documento, 0);
    ASSERT_NE(venda, nullptr);
    transmissor_->respondeLotesNFSe({QStringLiteral("100")});
    platform::ui::Script::clearShown();
    esperaDetalhes("5-castro-detalhes", 40);
    aceitaSaltoNumeracao();
    tecla(venda->pc, Qt::Key_I, Qt::AltModifier);
    const QString chave =
        segundaEstacao(QStringLiteral("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = %1").arg(documento));
    ASSERT_FALSE(chave.isEmpty()) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(documento)),
              QStringLiteral("3"))
        << avisos().toStdString();
    // The authorised NFS-e prints from the municipality's site.
    ASSERT_EQ(enderecos.size(), 1) << avisos().toStdString();
    EXPECT_TRUE(enderecos[0].startsWith(QStringLiteral("https://nfse.example/consulta/")));

    cancelaDocumento(venda, "6-castro-cancelamento");
    QElapsedTimer espera;
    espera.start();
    while (segundaEstacao(QStringLiteral("select count(*) from TAB_TAREFA where ID_NF_COMERCIO = %1").arg(documento))
               != QLatin1String("1")
           && espera.elapsed() < testsupport::timeAllowance(30000))
        QTest::qWait(200);
    foto("7-castro-cancelada");
    EXPECT_TRUE(QFileInfo::exists(raiz_ + QStringLiteral("/11222333000181/Retorno/OK/") + chave + QStringLiteral("-cannfse.xml")))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select s.NM_ST_NF from MOV_NF_COMERCIO n join FIX_ST_NF s on s.ID_ST_NF = n.ID_ST_NF"
                                            " where n.ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("CANCELADO"))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select DS_TAREFA || '|' || ID_USUARIO_CRIACAO from TAB_TAREFA where ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("Confirmar o cancelamento da NFS-e 5678|%1").arg(usuario()))
        << avisos().toStdString();
}

}  // namespace
