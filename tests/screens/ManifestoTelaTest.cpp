#include "exchange/UnMonitorRetornoMDFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/forms/UnCadastrarCIOTMDF.h"
#include "exchange/forms/UnManifestoDocEletronico.h"
#include "fiscal/UnTextoXML.h"
#include "people/forms/UnPesquisaPessoaComercio.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// An MDF-e on a new installation, from the "Transporte" menu by keyboard at
// 1366x768: made for an issued NF-e, closed, sent, authorised by the test
// transmitter, ended.
class ManifestoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("manifesto"); }

    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QTest::qWait(50);
        testsupport::esperaCliques();
    }
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        QTest::keyClicks(lista, inicio);
        QApplication::processEvents();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : platform::ui::Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }
};

TEST_F(ManifestoTela, IssuedNFeManifestedAuthorisedAndEndedByKeyboard)
{
    const QString raiz = QDir(pasta).filePath(QStringLiteral("mdfe"));
    QDir().mkpath(raiz + QStringLiteral("/11222333000181/Envio"));
    const QString base = QStringLiteral("4126031122233300018155001000000500100000007");
    const QString chaveNFe = base + QString::number(CalcularDigitoChaveAcesso(base));
    // The firm's zone first: the day the NF-e is dated is the firm's, as the
    // screens propose it.
    testsupport::execute({
        QStringLiteral("update TAB_PARAMETRO set ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N'"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QString hoje = shared::hoje().toString(Qt::ISODate);
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, NO_IE_RG, CT_EMPRESA,"
                       " ST_EMITENTE_MDFE) values (9201, '9201', 'J', 'Cereais do Sul Ltda', 'CEREAIS', '11222333000181',"
                       " '9012345678', 'S', 'S')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                       " ST_FATURA) select 9202, 9201, '80000000', id_cidade, 'Rua XV', '100', 'Centro', 'S' from tab_cidade"
                       " where cd_municipio = 4106902"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_OUTROS)"
                       " values (9203, '9203', 'F', 'Jose Motorista', 'ZE MOTORISTA', '52998224725', 'S')"),
        QStringLiteral("insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, VL_TARA_VEICULO, ID_TIPO_RODADO, ID_TIPO_CARROCERIA,"
                       " SG_ESTADO_LICENCIADO, ID_CONDUTOR) values (9204, 'ABC1D23', 8000, -81001, -82002, 'PR', 9203)"),
        QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO,"
                       " CD_CFOP, ST_ATIVA, ID_MODELO_DOC_FISCAL) values (9205, 2, 'VD', 'VENDA', '5102', 'S', 55)"),
        QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                       " DT_EMISSAO, ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL, DS_SERIE_NF, ID_CIDADE_ENTREGA, VL_TOTAL_PESO_BRUT,"
                       " VL_TOTAL_NF, DS_PLACA_VEICULO) select 9206, 9201, 9205, 9203, 3, '%1', 2, 'PR', 500, '1', id_cidade, 980,"
                       " 12.5, 'ABC1D23' from tab_cidade where cd_municipio = 3550308")
            .arg(hoje),
        QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9207, 9206, 'NFe%1')").arg(chaveNFe),
        QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                       " values (9208, 9201, 94, '1', 1)"),
        QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 9201, ID_FORMA_EMISSAO_NFE = -255, ID_AMBIENTE_NFE = -263,"
                       " NM_CAMINHO_RAIZ_MDFE = '%1', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N'")
            .arg(raiz),
    });
    shared::mainConnection().IBTransaction.commit();
    shared::networkTimeSettings().servers.clear();

    QAction* entrada = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Manifestos Eletrônicos de Documentos Fiscais - MDF-e"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = qobject_cast<TfrmManifestoDocEletronico*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* ds = tela->dsPadrao->dataSet();

    // A new MDF-e: the company of the parameters, the vehicle and its driver.
    tecla(tela->lkPlacaVeiculo, Qt::Key_F2);
    ASSERT_EQ(ds->state(), DataSetState::Insert) << avisos().toStdString();
    EXPECT_EQ(tela->lkEmpresa->currentText(), QStringLiteral("CEREAIS"));
    // The provisional vehicle has no usual driver: the driver is cleared;
    // the real one brings its own.
    escolhe(tela->lkPlacaVeiculo, QStringLiteral("XXX"));
    EXPECT_EQ(tela->lkPlacaVeiculo->currentText(), QStringLiteral("XXX0000"));
    EXPECT_TRUE(ds->fieldByName(QStringLiteral("ID_CONDUTOR")).isNull());
    QTest::qWait(1100);  // the list's type-ahead forgets the first plate
    escolhe(tela->lkPlacaVeiculo, QStringLiteral("ABC"));
    EXPECT_EQ(tela->lkCondutor->currentText(), QStringLiteral("ZE MOTORISTA"));
    EXPECT_EQ(tela->mskTipoRodado->text(), QStringLiteral("Truck"));
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("ABERTO"));
    foto("mdfe-dados-gerais");
    // Alt+E searches the issuing company among the firm's own.
    QString legenda;
    platform::ui::Script::queueDialog([&legenda](QDialog& d) {
        auto& f = dynamic_cast<TfrmPesquisaPessoaComercio&>(d);
        f.show();
        legenda = f.lblLegendaParametro->text();
        QTest::keyClicks(f.mskParteNome, QStringLiteral("cereais"));
        QTest::keyClick(f.mskParteNome, Qt::Key_Return);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        const int r = f.result();
        f.hide();
        return r;
    });
    tela->lkPlacaVeiculo->setFocus();
    QTest::keyClick(tela->lkPlacaVeiculo, Qt::Key_E, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(legenda.contains(QStringLiteral("Nossa"))) << legenda.toStdString() << avisos().toStdString();
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_EMPRESA")).asInteger(), 9201);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("SG_ESTADO_EMIT")).asString().trimmed(), QStringLiteral("PR"));
    // The documents' page saves first.
    tela->pc->setFocus();
    tela->pc->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_EQ(ds->state(), DataSetState::Browse) << avisos().toStdString();
    const int id = ds->fieldByName(QStringLiteral("ID_MDF")).asInteger();
    ASSERT_GT(id, 0);

    // The NF-e picked: Space ticks it, Enter confirms.
    // The picker searches the vehicle's plate in the period (today), ticks
    // the row and includes it; nothing ticked is refused first.
    QString placaPicker;
    platform::ui::Script::queueDialog([&placaPicker](QDialog& d) {
        d.show();
        QApplication::processEvents();
        if (auto* placa = d.findChild<QLineEdit*>(QStringLiteral("edtPlacaVeiculo")))
            placaPicker = placa->text();
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
        auto* pesquisar = d.findChild<QPushButton*>(QStringLiteral("btnPesquisar"));
        auto* incluir = d.findChild<QPushButton*>(QStringLiteral("btnIncluirNFeMDFe"));
        if (!grade || !pesquisar || !incluir || grade->rowCount() != 0)
            return int(QDialog::Rejected);
        pesquisar->setFocus();
        QTest::keyClick(pesquisar, Qt::Key_Space);
        QApplication::processEvents();
        if (grade->rowCount() != 1)
            return int(QDialog::Rejected);
        if (const QString pasta = qEnvironmentVariable("ERP_TELAS_PNG"); !pasta.isEmpty() && QDir().mkpath(pasta))
            d.grab().save(QDir(pasta).filePath(QStringLiteral("mdfe-picker-nfe.png")));
        incluir->setFocus();
        QTest::keyClick(incluir, Qt::Key_Space);
        QApplication::processEvents();
        if (d.result() == QDialog::Accepted)
            return int(QDialog::Rejected);
        grade->setFocus();
        grade->setCurrentCell(0, 1);
        QTest::keyClick(grade, Qt::Key_Space);
        QApplication::processEvents();
        incluir->setFocus();
        QTest::keyClick(incluir, Qt::Key_Space);
        QApplication::processEvents();
        return d.result();
    });
    tecla(tela->btnIncluirNFe, Qt::Key_Space);
    EXPECT_EQ(placaPicker, QStringLiteral("ABC1D23"));
    EXPECT_TRUE(avisos().contains(QStringLiteral("Não foi informando nenhuma NF-e!"))) << avisos().toStdString();
    EXPECT_EQ(tela->DBGrid2->rowCount(), 1) << avisos().toStdString();
    EXPECT_EQ(tela->dbeQtdeNFe->text(), QStringLiteral("1"));
    foto("mdfe-nfe-vinculadas");

    // A CIOT in its dialog beside the form: a blank number is refused and
    // the dialog stays; then one typed with its party is listed.
    tela->pc->setCurrentIndex(3);
    QApplication::processEvents();
    tecla(tela->btnCadastrarCIOT, Qt::Key_Space);
    auto* ciot = qobject_cast<TfrmCadastrarCIOTMDF*>(mw->ActiveMDIChild());
    ASSERT_NE(ciot, nullptr) << avisos().toStdString();
    foto("mdfe-ciot");
    platform::ui::Script::clearShown();
    tecla(ciot->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Número do CIOT"));
    ASSERT_EQ(mw->ActiveMDIChild(), ciot);
    ciot->mskNumeroCIOT->setFocus();
    QTest::keyClicks(ciot->mskNumeroCIOT, QStringLiteral("1234567890123"));
    EXPECT_EQ(ciot->mskNumeroCIOT->text(), QStringLiteral("123456789012"));
    escolhe(ciot->lkTomadorServico, QStringLiteral("Cereais"));
    tecla(ciot->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(mw->ActiveMDIChild(), tela) << avisos().toStdString();
    ASSERT_EQ(tela->DBGrid4->rowCount(), 1) << avisos().toStdString();
    EXPECT_EQ(tela->DBGrid4->item(0, 1)->text(), QStringLiteral("11222333000181"));

    // Closed: status 2, no CIOT notice.
    platform::ui::Script::clearShown();
    tecla(tela->btnCalcular, Qt::Key_Space);
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("FECHADO")) << avisos().toStdString();
    EXPECT_EQ(avisos(), QString());
    EXPECT_FALSE(tela->btnCalcular->isEnabled());
    EXPECT_TRUE(tela->btnAbrir->isEnabled());
    EXPECT_FALSE(tela->lkPlacaVeiculo->isEnabled());

    // "Registrar Autorização do MDF-e" on the closed MDF-e: a key short of
    // 44 digits is refused and the dialog stays; "Sair" leaves it closed.
    QString rotulosAutorizacao;
    platform::ui::Script::clearShown();
    platform::ui::Script::queueDialog([&rotulosAutorizacao](QDialog& d) {
        d.show();
        QApplication::processEvents();
        for (QLabel* l : d.findChildren<QLabel*>())
            rotulosAutorizacao += l->text() + QLatin1Char('|');
        auto* chave = d.findChild<QLineEdit*>(QStringLiteral("edChaveAcesso"));
        auto* protocolo = d.findChild<QLineEdit*>(QStringLiteral("edProtocolo"));
        auto* botoes = d.findChild<QDialogButtonBox*>();
        if (!chave || !protocolo || !botoes)
            return int(QDialog::Rejected);
        chave->setFocus();
        QTest::keyClicks(chave, QStringLiteral("4126031122233300018158001000000001"));
        QTest::keyClicks(protocolo, QStringLiteral("941000000000001"));
        QPushButton* confirmar = botoes->button(QDialogButtonBox::Ok);
        confirmar->setFocus();
        QTest::keyClick(confirmar, Qt::Key_Space);
        QApplication::processEvents();
        if (!d.isVisible())
            return int(QDialog::Accepted);
        QPushButton* sair = botoes->button(QDialogButtonBox::Cancel);
        rotulosAutorizacao += sair->text();
        sair->setFocus();
        QTest::keyClick(sair, Qt::Key_Space);
        QApplication::processEvents();
        return d.result();
    });
    tecla(tela->btnRegistrarAutorizacaoMDFe, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("A Chave de Acesso da NF-e está fora do padrão de 44 dígitos"));
    EXPECT_EQ(rotulosAutorizacao, QStringLiteral("Chave de Acesso|Protocolo Autorização|Sair"));
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("FECHADO"));

    // Sent with this workstation's answer monitor off: told, and the request
    // goes all the same; answered by the transmitter and a monitor pass:
    // authorised.
    const QString monitorDesligado = QStringLiteral("O quorvel Monitor MDFe não está instalado neste computador.\n"
                                                    "A comunicação com a Receita não funcionará.");
    exchange::ParaMonitorRetornosNFe();
    platform::ui::Script::clearShown();
    tecla(tela->btnImprimir, Qt::Key_Space);
    EXPECT_EQ(avisos(), monitorDesligado);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select no_doc_mdf from mov_mdf where id_mdf = %1").arg(id)), QStringLiteral("1"))
        << avisos().toStdString();
    testsupport::TestTransmitter transmissor(raiz, QDir(pasta).filePath(QStringLiteral("dados")));
    EXPECT_EQ(transmissor.processa(), 1) << avisos().toStdString();
    EXPECT_EQ(exchange::VarreRetornosMDFe(shared::mainConnection().IBDezeridi), 1);
    tela->tickSituacao();
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("IMPRESSO"));
    EXPECT_FALSE(tela->btnAbrir->isEnabled());
    EXPECT_TRUE(tela->btnEncerrarMDF->isEnabled());
    ASSERT_EQ(tela->pc->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
    EXPECT_EQ(tela->camposControle.value(QStringLiteral("DS_MODAL"))->text(), QStringLiteral("1 - Rodoviário"));
    EXPECT_EQ(tela->camposControle.value(QStringLiteral("CD_ST_MDFE"))->text(), QStringLiteral("100"));
    EXPECT_EQ(tela->camposControle.value(QStringLiteral("CD_CHAVE_ACESSO_MDFE"))->text().size(), 44);
    EXPECT_FALSE(tela->camposControle.value(QStringLiteral("NO_PROTOCOLO_MDFE"))->text().isEmpty());
    foto("mdfe-controle-autorizado");

    // Ended, after Yes, the monitor still off.
    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    tecla(tela->btnEncerrarMDF, Qt::Key_Space);
    EXPECT_TRUE(avisos().endsWith(monitorDesligado)) << avisos().toStdString();
    EXPECT_EQ(transmissor.processa(), 1) << avisos().toStdString();
    EXPECT_EQ(exchange::VarreRetornosMDFe(shared::mainConnection().IBDezeridi), 1);
    tela->tickSituacao();
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("ENCERRADO"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_st_mdf || '|' || cd_st_enc_mdfe from mov_mdf mm join mov_mdfe mme on"
                                            " mme.id_mdf = mm.id_mdf where mm.id_mdf = %1")
                                 .arg(id)),
              QStringLiteral("5|135"));
    foto("mdfe-encerrado");

    // The grid of the MDF-e list names the company, the vehicle, the driver
    // and the status, with the emission and trip hours.
    tela->ExibeTabela();
    QApplication::processEvents();
    QMap<QString, QString> linha;
    const QAbstractItemModel* modelo = tela->DBGrid1->model();
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (!tela->DBGrid1->isColumnHidden(c))
            linha.insert(modelo->headerData(c, Qt::Horizontal).toString(),
                         modelo->index(qMax(0, tela->DBGrid1->currentIndex().row()), c).data().toString());
    EXPECT_EQ(linha.keys(), (QStringList{QStringLiteral("Condutor"), QStringLiteral("Emissão"), QStringLiteral("Empresa"),
                                         QStringLiteral("Hora Emissão"), QStringLiteral("Hora Viagem"), QStringLiteral("Início da Viagem"),
                                         QStringLiteral("Nº Doc"), QStringLiteral("Placa"), QStringLiteral("Reboque"),
                                         QStringLiteral("Situação"), QStringLiteral("Série")}));
    EXPECT_EQ(linha.value(QStringLiteral("Placa")), QStringLiteral("ABC1D23"));
    EXPECT_EQ(linha.value(QStringLiteral("Condutor")), QStringLiteral("ZE MOTORISTA"));
    EXPECT_EQ(linha.value(QStringLiteral("Situação")), QStringLiteral("Encerrado"));
    foto("mdfe-grade");
    tela->pc->setCurrentIndex(0);
    QApplication::processEvents();

    // "Consultar Documento" on the linked NF-e opens its commercial operation.
    tela->pc->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_EQ(tela->DBGrid2->rowCount(), 1);
    tela->DBGrid2->setCurrentCell(0, 0);
    auto* consultar = tela->findChild<QPushButton*>(QStringLiteral("btnConsultarDoc"));
    ASSERT_NE(consultar, nullptr);
    tecla(consultar, Qt::Key_Space);
    QWidget* operacao = mw->ActiveMDIChild();
    ASSERT_NE(operacao, nullptr);
    EXPECT_STREQ(operacao->metaObject()->className(), "TfrmNFComercio") << avisos().toStdString();
    operacao->close();
    QApplication::processEvents();

    // The quick search binds what is typed: a number with SQL in it finds
    // nothing, the status "Encerrado" finds the MDF-e.
    tela->pc->setCurrentIndex(0);
    QApplication::processEvents();
    tela->edBuscaNumero->setFocus();
    QTest::keyClicks(tela->edBuscaNumero, QStringLiteral("1' or '1'='1"));
    tecla(tela->btnPesquisar, Qt::Key_Space);
    EXPECT_TRUE(ds->isEmpty()) << avisos().toStdString();
    tela->edBuscaNumero->clear();
    escolhe(tela->cbSituacao, QStringLiteral("Enc"));
    tecla(tela->btnPesquisar, Qt::Key_Space);
    ASSERT_FALSE(ds->isEmpty());
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_MDF")).asInteger(), id);
}

}  // namespace

namespace {

// Two closed MDF-e of two vehicles: one the authority rejected, one whose
// authorisation has just arrived. The quick search finds each by its
// vehicle; the answer moves the status only on the control page; the
// rejected one is reopened by "Abrir".
TEST_F(ManifestoTela, QuickSearchByVehicleAnswersOnTheControlPageAndRejectedReopens)
{
    const QString hoje = shared::hoje().toString(Qt::ISODate);
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_EMPRESA,"
                       " ST_EMITENTE_MDFE) values (9301, '9301', 'J', 'Transportes Lagoa Ltda', 'LAGOA', '11444777000161', 'S', 'S')"),
        QStringLiteral("insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, VL_TARA_VEICULO, SG_ESTADO_LICENCIADO)"
                       " values (9304, 'QWE1R23', 7000, 'PR')"),
        QStringLiteral("insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, VL_TARA_VEICULO, SG_ESTADO_LICENCIADO)"
                       " values (9305, 'RTY4U56', 7000, 'PR')"),
        QStringLiteral("insert into MOV_MDF (ID_MDF, ID_EMPRESA, SG_ESTADO_EMIT, ID_VEICULO, ID_ST_MDF, DT_EMISSAO_MDF, NO_DOC_MDF,"
                       " DS_SERIE_MDF) values (9310, 9301, 'PR', 9304, 2, '%1', 31, '1')")
            .arg(hoje),
        QStringLiteral("insert into MOV_MDF (ID_MDF, ID_EMPRESA, SG_ESTADO_EMIT, ID_VEICULO, ID_ST_MDF, DT_EMISSAO_MDF, NO_DOC_MDF,"
                       " DS_SERIE_MDF) values (9311, 9301, 'PR', 9305, 2, '%1', 32, '1')")
            .arg(hoje),
        QStringLiteral("insert into MOV_MDFE (ID_MDFE, ID_MDF, CD_CHAVE_ACESSO_MDFE, CD_ST_MDFE, DH_ENVIO_MDFE)"
                       " values (9320, 9310, 'MDFe41260311444777000161580010000000311123456780', '611', current_timestamp)"),
        QStringLiteral("insert into MOV_MDFE (ID_MDFE, ID_MDF, CD_CHAVE_ACESSO_MDFE, CD_ST_MDFE, NO_PROTOCOLO_MDFE, DH_ENVIO_MDFE)"
                       " values (9321, 9311, 'MDFe41260311444777000161580010000000321123456781', '100', '941000000000009',"
                       " current_timestamp)"),
    });
    shared::mainConnection().IBTransaction.commit();

    QAction* entrada = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Manifestos Eletrônicos de Documentos Fiscais - MDF-e"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = qobject_cast<TfrmManifestoDocEletronico*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* ds = tela->dsPadrao->dataSet();

    // The vehicle box of the quick search.
    tela->pc->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_NE(tela->RxDBLookupCombo2, nullptr);
    escolhe(tela->RxDBLookupCombo2, QStringLiteral("RTY"));
    EXPECT_EQ(tela->RxDBLookupCombo2->currentText(), QStringLiteral("RTY4U56"));
    tecla(tela->btnPesquisar, Qt::Key_Space);
    ASSERT_FALSE(ds->isEmpty()) << avisos().toStdString();
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_MDF")).asInteger(), 9311);
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("FECHADO"));

    // The answer waits while another page is shown, and moves the status on
    // the control page.
    tela->tickSituacao();
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("FECHADO"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_st_mdf from mov_mdf where id_mdf = 9311")), QStringLiteral("2"));
    tela->pc->setCurrentWidget(tela->findChild<QWidget*>(QStringLiteral("TabSheet5")));
    QApplication::processEvents();
    tela->tickSituacao();
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("IMPRESSO"));

    // The rejected one: "Abrir" reopens it for correction.
    tela->pc->setCurrentIndex(0);
    QApplication::processEvents();
    QTest::qWait(1100);  // the list's type-ahead forgets the first plate
    escolhe(tela->RxDBLookupCombo2, QStringLiteral("QWE"));
    tecla(tela->btnPesquisar, Qt::Key_Space);
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ID_MDF")).asInteger(), 9310);
    ASSERT_TRUE(tela->btnAbrir->isEnabled());
    platform::ui::Script::clearShown();
    tecla(tela->btnAbrir, Qt::Key_Space);
    EXPECT_EQ(avisos(), QString());
    EXPECT_EQ(tela->lblSituacaoMDF->text(), QStringLiteral("ABERTO"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_st_mdf || '|' || coalesce(mme.cd_st_mdfe, '-') from mov_mdf mm join mov_mdfe mme"
                                            " on mme.id_mdf = mm.id_mdf where mm.id_mdf = 9310")),
              QStringLiteral("1|-"));
    EXPECT_TRUE(tela->lkPlacaVeiculo->isEnabled());
}

}  // namespace
