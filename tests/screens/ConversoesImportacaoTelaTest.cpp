#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "support/Referencias.h"
#include "exchange/forms/UnConversoesImportacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnPesquisaOperacaoComercial.h"
#include "exchange/forms/UnCapturaNFeTelas.h"
#include "exchange/forms/UnDecisoesImportacaoTelas.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;

namespace {

// The two conversion registers of the NF-e capture on a new installation:
// reached from the menu, a rule typed and saved with the keyboard only.
class ConversoesImportacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("conversoes-importacao"); }
    // Each case on a database of its own: the reading folder, parties and
    // documents a capture commits are what the other cases expect blank.
    bool bancoPorCaso() const override { return true; }

    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QWidget* abreMenu(const char* entrada)
    {
        QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
};

TEST_F(ConversoesImportacaoTela, RulesTypedAndSavedByKeyboardFromTheMenu)
{
    testsupport::execute({QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, "
                                         "NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) values (831, 1, 'CE', 'COMPRA NO ESTADO', '1102', 'S')")});
    shared::mainConnection().IBTransaction.commit();

    auto* natureza = qobject_cast<TfrmCadastroConversaoNatureza*>(abreMenu("Conversões de Naturezas de Operação"));
    ASSERT_NE(natureza, nullptr) << avisos().toStdString();
    auto* regra = natureza->dsPadrao->dataSet();
    tecla(natureza->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(regra->state(), DataSetState::Insert) << avisos().toStdString();
    // a supplier with a CPF; the letters filter drops the punctuation
    digita(natureza->DBEdit1, QStringLiteral("529.982.247-25"));
    digita(natureza->DBEdit2, QStringLiteral("Venda de mercadoria"));
    natureza->lkNatureza->setFocus();
    QTest::keyClicks(natureza->lkNatureza, QStringLiteral("COMPRA"));
    QApplication::processEvents();
    foto("conversao-natureza");
    platform::ui::Script::clearShown();
    tecla(natureza->DBEdit2, Qt::Key_F3);
    ASSERT_EQ(regra->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select no_cnpj_cpf || '|' || ds_natureza || '|' || id_nat_operacao "
                                            "from tab_converte_natureza")),
              QStringLiteral("52998224725|Venda de mercadoria|831"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    auto* cfop = qobject_cast<TfrmConversaoCFOp*>(abreMenu("Conversões de CFOP"));
    ASSERT_NE(cfop, nullptr) << avisos().toStdString();
    regra = cfop->dsPadrao->dataSet();
    tecla(cfop->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(regra->state(), DataSetState::Insert) << avisos().toStdString();
    digita(cfop->DBEdit1, QStringLiteral("11222333000181"));
    digita(cfop->DBEdit2, QStringLiteral("5102"));
    digita(cfop->DBEdit3, QStringLiteral("1102"));
    foto("conversao-cfop");
    tecla(cfop->DBEdit3, Qt::Key_F3);
    ASSERT_EQ(regra->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select no_cnpj_cpf || '|' || cd_cfop || '|' || cd_nosso_cfop from tab_converte_cfop")),
              QStringLiteral("11222333000181|5102|1102"));
}

// The three pickers as the capture shows them over the main window.
TEST_F(ConversoesImportacaoTela, PickersOnTheOfficeScreen)
{
    exchange::forms::installDecisoesImportacao();
    exchange::InformacoesXML xml;
    xml.arquivo = QStringLiteral("35250311222333000181550010000012341000012345-procNFe.xml");
    xml.temDestinatario = true;
    xml.destinatarioDocumento = QStringLiteral("11444777000161");
    xml.destinatarioNome = QStringLiteral("FERRAGENS PRIMEIRA LTDA");
    xml.emitenteDocumento = QStringLiteral("11222333000181");
    xml.emitenteNome = QStringLiteral("DISTRIBUIDORA DE PARAFUSOS E FIXADORES DO INTERIOR LTDA");
    xml.serie = QStringLiteral("1");
    xml.numero = QStringLiteral("1234");
    xml.dhEmi = QStringLiteral("2025-03-10T14:30:00-03:00");
    auto fotografa = [this](const char* nome) {
        platform::ui::Script::queueDialog([this, nome](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::qWait(50);
            foto(nome);
            d.reject();
            return d.result();
        });
    };
    exchange::PedidoNatureza n;
    n.xml = xml;
    n.natureza = QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS");
    n.cfopPrimeiroItem = QStringLiteral("5102");
    n.tipo = QStringLiteral("Terceiro");
    fotografa("picker-natureza");
    EXPECT_FALSE(exchange::decisoesImportacao()->naturezaOperacao(n).escolhida);
    exchange::PedidoCfop c;
    c.xml = xml;
    c.cfopFornecedor = QStringLiteral("5102");
    c.codigoProduto = QStringLiteral("PAR-0012");
    c.descricao = QStringLiteral("PARAFUSO SEXTAVADO ACO INOX M8 X 40 MM ROSCA TOTAL CAIXA COM 100 UNIDADES");
    c.ncm = QStringLiteral("73181500");
    c.unidade = QStringLiteral("CX");
    c.precoUnitario = QStringLiteral("125.5000");
    fotografa("picker-cfop");
    EXPECT_FALSE(exchange::decisoesImportacao()->cfop(c).escolhida);
    exchange::PedidoDestinatario d;
    d.xml = xml;
    d.nomeXml = QStringLiteral("CLIENTE NAO CADASTRADO");
    fotografa("picker-destinatario");
    EXPECT_FALSE(exchange::decisoesImportacao()->destinatario(d).escolhida);
    exchange::PedidoProduto p;
    p.xml = xml;
    p.codigo = QStringLiteral("PAR-0012");
    p.descricao = QStringLiteral("PARAFUSO SEXTAVADO ACO INOX M8 X 40 MM ROSCA TOTAL CAIXA COM 100 UNIDADES");
    p.ncm = QStringLiteral("73181500");
    p.unidade = QStringLiteral("CX");
    p.precoUnitario = QStringLiteral("125.5000");
    // a new installation carries the generic product, so its button is on
    p.existeGenerico = segundaEstacao(QStringLiteral("select count(*) from cad_produto where id_produto = -99")) == QLatin1String("1");
    EXPECT_TRUE(p.existeGenerico);
    fotografa("picker-produto");
    EXPECT_FALSE(exchange::decisoesImportacao()->produto(p).escolhida);
    exchange::setDecisoesImportacao(nullptr);
}

// "Capturar NF-e via XML" from the menu: the folder changed, a run over a
// supplier's file on a new installation, by keyboard.
TEST_F(ConversoesImportacaoTela, CaptureFromTheMenuByKeyboard)
{
    const QString leitura = QDir(pasta).filePath(QStringLiteral("leitura"));
    QDir().mkpath(leitura);
    QFile::copy(testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/terceiro-autorizada.xml"),
                QDir(leitura).filePath(QStringLiteral("terceiro-autorizada.xml")));
    shared::setFolderChooser([leitura](const QString&, const QString&) -> std::optional<QString> { return leitura; });
    QStringList abertas;
    shared::setDesktopHooks({[&abertas](const QUrl& u) {
                                 abertas << u.toLocalFile();
                                 return true;
                             },
                             {}});

    auto* captura = qobject_cast<TfrmImportarNfeXml*>(abreMenu("Capturar NF-e via XML"));
    ASSERT_NE(captura, nullptr) << avisos().toStdString();
    tecla(captura->btnAlterarPastaLeituraXML, Qt::Key_Space);
    EXPECT_EQ(captura->edPastaXml->text(), leitura);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select nm_pasta_nfe from tab_parametro")), leitura);
    captura->rbDataFixa->setFocus();
    QTest::keyClick(captura->rbDataFixa, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(captura->DateTimePicker1->isVisible());
    foto("captura-parametros");
    // The instructions read as written Portuguese.
    QStringList instrucoes;
    for (QLabel* l : captura->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("9.")))
            instrucoes << l->text();
    EXPECT_EQ(instrucoes, QStringList{QStringLiteral("9.Nestes casos também será gerado um arquivo TXT indicando os erros encontrados.")});

    QString tipoMostrado;
    platform::ui::Script::clearShown();
    platform::ui::Script::queueDialog([this, &tipoMostrado](QDialog& d) {
        auto& janela = dynamic_cast<TFXmlCompra&>(d);
        d.show();
        QApplication::processEvents();
        foto("captura-execucao");
        // the run starts by itself about a second after the window shows
        for (int i = 0; i < 50 && !janela.executou; ++i)
            QTest::qWait(100);
        tipoMostrado = janela.lblTipoDocumento->text();
        return d.result();
    });
    tecla(captura->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
    // a new installation has no company of ours: the file is refused, nothing written
    EXPECT_TRUE(QFileInfo::exists(QDir(leitura).filePath(QStringLiteral("Erros/terceiro-autorizada.xml"))));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_nf_comercio")), QStringLiteral("0"));
    QStringList textos;
    for (const auto& m : platform::ui::Script::shown())
        textos << m.text;
    // the summary tells why, not only where the file went
    EXPECT_EQ(textos, QStringList{QStringLiteral("Existem 1 NF-e na pasta Erros que estão aguardando solução.\n"
                                                 "terceiro-autorizada.xml: NF-e não pertence a nenhuma das nossas empresas.")});
    EXPECT_EQ(abertas, QStringList{QDir(leitura).filePath(QStringLiteral("Erros"))});
    shared::setFolderChooser({});
    shared::setDesktopHooks({});
}

// One of our own NF-e captured whole on a new installation, then the
// operation search on today's captures.
TEST_F(ConversoesImportacaoTela, AnOwnNFeCapturedAndSearched)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (8801, '8801', "
                       "'Ferragens Primeira Ltda', '11222333000181', 'S')"),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (8802, '8802', 'Joao da Silva', "
                       "'52998224725')"),
        QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
                       "CD_CFOP, ST_ATIVA, ST_FINANCEIRO) values (8803, 2, 'VD', 'VENDA', '5102', 'S', 'N')"),
        QStringLiteral("insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
                       "(8804, '11222333000181', 'VENDA', 8803)"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (8805, 'P-1', 'MARTELO', 'UN')"),
        // the new type among the user's, as the login lists them
        QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 8803)").arg(usuario()),
    });
    shared::mainConnection().IBTransaction.commit();
    const QString leitura = QDir(pasta).filePath(QStringLiteral("leitura-propria"));
    QDir().mkpath(leitura);
    QFile::copy(testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/propria-204.xml"), QDir(leitura).filePath(QStringLiteral("propria.xml")));
    testsupport::execute({QStringLiteral("update tab_parametro set nm_pasta_nfe = '%1'").arg(leitura)});
    shared::mainConnection().IBTransaction.commit();
    shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});

    auto* captura = qobject_cast<TfrmImportarNfeXml*>(abreMenu("Capturar NF-e via XML"));
    ASSERT_NE(captura, nullptr) << avisos().toStdString();
    platform::ui::Script::clearShown();
    platform::ui::Script::queueDialog([](QDialog& d) {
        auto& janela = dynamic_cast<TFXmlCompra&>(d);
        d.show();
        for (int i = 0; i < 50 && !janela.executou; ++i)
            QTest::qWait(100);
        return d.result();
    });
    platform::ui::Script::queueAnswer(platform::ui::Yes);  // "Deseja consultar as NF-e importadas via XML ?"
    tecla(captura->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
    EXPECT_TRUE(QFileInfo::exists(QDir(leitura).filePath(QStringLiteral("Lidos/propria.xml")))) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_destinatario_remetente || '|' || id_st_nf from mov_nf_comercio")),
              QStringLiteral("8802|5"));  // a type without a document model: archived
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_produto || '|' || cd_cfop from mov_nf_comercio_item")), QStringLiteral("8805|5102"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_log_controle where id_log_evento = 19")), QStringLiteral("1"));
    auto* pesquisa = qobject_cast<TfrmPesquisaOperacaoComercial*>(mw->ActiveMDIChild());
    ASSERT_NE(pesquisa, nullptr);
    EXPECT_EQ(pesquisa->cbSituacaoDocumento->currentText(), QStringLiteral("<Importado via XML nesta data>"));
    ASSERT_NE(pesquisa->DBGrid1->model(), nullptr);
    EXPECT_EQ(pesquisa->DBGrid1->model()->rowCount(), 1);
    foto("captura-pesquisa");
    shared::setDesktopHooks({});
}

// A supplier's NF-e captured on a new installation under an operation type as
// the register leaves it (calculating and printing): the summary says what to
// untick before Calcular and Arquivar, Calcular refuses an imported NF-e with
// its own text; with the type unticked the form offers Arquivar, and once the
// settings Calcular asks for are given the purchase is calculated and
// archived by a firm that does not issue NF-e itself; its type makes no
// installments, and archiving says that no payable holds its value.
TEST_F(ConversoesImportacaoTela, ASuppliersNFeCapturedIsCalculatedAndArchived)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (8801, '8801', "
                       "'Ferragens Primeira Ltda', '11222333000181', 'S')"),
        QStringLiteral("update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
                       "CD_CFOP, ST_ATIVA, ST_FINANCEIRO, ST_CALCULAR_IMPOSTOS, ST_IMPRIME_NOTA, ID_MODELO_DOC_FISCAL) values "
                       "(8803, 1, 'CP', 'COMPRA', '2102', 'S', 'N', 'S', 'S', 55)"),
        QStringLiteral("insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
                       "(8804, '11444777000161', 'VENDA DE MERCADORIA', 8803)"),
        QStringLiteral("insert into TAB_CONVERTE_CFOP (ID_CONVERTE_CFOP, NO_CNPJ_CPF, CD_CFOP, CD_NOSSO_CFOP) values "
                       "(8805, '11444777000161', '6102', '2102')"),
        QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 8803)").arg(usuario()),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_FORNECEDOR) values (8806, '8806', "
                       "'Distribuidora de Parafusos Ltda', '11444777000161', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (8807, 'A', 'Arruela', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (8808, 'B', 'Parafuso', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
                       "(8809, 8807, 8806, 'O', 'ITEM-A')"),
        QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
                       "(8810, 8808, 8806, 'O', 'ITEM-B')"),
        // the two people as their registers leave them: legal persons with
        // their tax fields and a billing address each
        QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'J', CT_CONTRIBUINTE_ICMS = 'S', NO_IE_RG = '111222333444', CT_CATEGORIA = 'C', "
                       "ID_REGIME_TRIBUTARIO_FEDERAL = -252, ST_ATIVO_INATIVO = 'S', ID_REGIME_TRIBUTARIO = -160, "
                       "NM_PESQUISA = substring(NM_PESSOA from 1 for 30) where ID_PESSOA in (8801, 8806)"),
        QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (8811, 'Curitiba', 'PR', 4106902)"),
        QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (8812, 'Sao Paulo', 'SP', 3550308)"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, "
                       "ST_COBRANCA, ST_CORRESP, ST_ENTREGA, ST_FATURA, ST_COMERCIAL, ST_CONJUGE, ST_RESIDENCIAL) values (8813, 8806, 8811, "
                       "'80010000', 'Rua das Industrias', '100', 'Centro', 'S', 'S', 'S', 'S', 'S', 'N', 'N')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, "
                       "ST_COBRANCA, ST_CORRESP, ST_ENTREGA, ST_FATURA, ST_COMERCIAL, ST_CONJUGE, ST_RESIDENCIAL) values (8814, 8801, 8812, "
                       "'01001000', 'Praca da Se', '10', 'Se', 'S', 'S', 'S', 'S', 'S', 'N', 'N')"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QString leitura = QDir(pasta).filePath(QStringLiteral("leitura-compra"));
    QDir().mkpath(leitura);
    QFile::copy(testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/terceiro-itens.xml"), QDir(leitura).filePath(QStringLiteral("compra.xml")));
    testsupport::execute({QStringLiteral("update tab_parametro set nm_pasta_nfe = '%1'").arg(leitura)});
    shared::mainConnection().IBTransaction.commit();
    shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});

    auto* captura = qobject_cast<TfrmImportarNfeXml*>(abreMenu("Capturar NF-e via XML"));
    ASSERT_NE(captura, nullptr) << avisos().toStdString();
    platform::ui::Script::clearShown();
    platform::ui::Script::queueDialog([](QDialog& d) {
        auto& janela = dynamic_cast<TFXmlCompra&>(d);
        d.show();
        for (int i = 0; i < 50 && !janela.executou; ++i)
            QTest::qWait(100);
        return d.result();
    });
    platform::ui::Script::queueAnswer(platform::ui::No);  // "Deseja consultar as NF-e importadas via XML ?"
    tecla(captura->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_EQ(platform::ui::Script::shown().front().text,
              QStringLiteral("Foram capturadas 1 NF-e sem erros.\nAs NF-e emitidas por terceiros ficaram com a situação ABERTO para "
                             "serem validadas pelo sistema. Para isso, estas NF-e precisam ser calculadas e arquivadas.\n"
                             "Uma NF-e importada via XML não é calculada pelo sistema: antes de calcular, desmarque \"Calcular "
                             "automaticamente todos os impostos\" (aba \"2. Regras\" / \"2A. Tributação\") na Natureza de"
                             " Operação COMPRA.\n"
                             "Uma NF-e de terceiros é arquivada, não impressa: para que o botão Arquivar apareça depois de calcular, "
                             "desmarque \"Imprimir Documento\" (aba \"4. Opções para Impressão\") na Natureza de Operação COMPRA."));
    const QString id = segundaEstacao(QStringLiteral("select id_nf_comercio from mov_nf_comercio"));
    ASSERT_FALSE(id.isEmpty());

    // The captured purchase opened on the operation form; Calcular by Alt+C.
    const QString xmlImportado = QStringLiteral("Esta NF-e foi importada via XML e não deve ser calculada pelo sistema.\rDesmarque a"
                                                " opção de Calcular Automaticamente desta Natureza de Operação (\"Calcular"
                                                " automaticamente todos os impostos\", aba \"2. Regras\" / \"2A. Tributação\")");
    // Leaving the open purchase: "DOCUMENTO PENDENTE", both marks ticked.
    auto fechaOperacao = [this] {
        if (mw->findChild<TfrmNFComercio*>())
            platform::ui::Script::queueDialog([](QDialog& d) {
                d.show();
                QApplication::processEvents();
                for (const char* marca : {"ckbConcordo", "ckbComprometo"})
                    if (auto* c = d.findChild<QCheckBox*>(QLatin1String(marca)))
                        c->setChecked(true);
                if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk")))
                    ok->click();
                return d.result();
            });
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    };
    auto calcula = [this, &id, &fechaOperacao](const QString& tela) {
        fechaOperacao();
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,") + id;
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        auto* venda = qobject_cast<TfrmNFComercio*>(abreMenu("Operações Comerciais"));
        if (!venda)
            return QStringList{QStringLiteral("<sem tela>")};
        platform::ui::Script::clearShown();
        venda->setFocus();
        QTest::keyClick(venda, Qt::Key_C, Qt::AltModifier);
        QTest::qWait(200);
        testsupport::esperaCliques();
        foto(tela);
        QStringList textos{venda->btnImprimir->text()};
        for (const auto& m : platform::ui::Script::shown())
            textos << m.text;
        return textos;
    };
    const QStringList antes = calcula(QStringLiteral("compra-calcular-recusado"));
    EXPECT_EQ(antes.mid(1), QStringList{xmlImportado});
    // as the summary says: both unticked on the type
    testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ST_CALCULAR_IMPOSTOS = 'N', ST_IMPRIME_NOTA = 'N' "
                                         "where ID_NAT_OPERACAO = 8803")});
    shared::mainConnection().IBTransaction.commit();
    const QStringList depois = calcula(QStringLiteral("compra-calcular-tipo-desmarcado"));
    ASSERT_FALSE(depois.isEmpty());
    EXPECT_EQ(depois.first(), QStringLiteral("Arquivar"));
    EXPECT_FALSE(depois.contains(xmlImportado));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_st_nf from mov_nf_comercio")), QStringLiteral("1"));

    // What the further refusals ask set as they say (the type's NF-e purpose,
    // the NF-e general settings, the document's payment form), the firm not
    // being an NF-e issuer itself: Calcular, then Arquivar by Alt+I.
    testsupport::execute({
        QStringLiteral("update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = (select first 1 ID_OPCAO_TABELA from TAB_OPCAO_TABELA "
                       "where ID_TABELA = 43 and CD_OPCAO_TABELA = '1') where ID_NAT_OPERACAO = 8803"),
        QStringLiteral("update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = -272, ID_AMBIENTE_NFE = -263, ID_FORMA_EMISSAO_NFE = -255, "
                       "NO_VERSAO_EMISSOR_NFE = '1.0'"),
        QStringLiteral("update MOV_NF_COMERCIO set ID_TP_PAGTO = -4"),
        QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = -4"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QStringList calculada = calcula(QStringLiteral("compra-calculada"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_st_nf from mov_nf_comercio")), QStringLiteral("2"))
        << calculada.join(QLatin1Char('\n')).toStdString();
    auto* compra = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
    ASSERT_NE(compra, nullptr);
    ASSERT_EQ(compra->btnImprimir->text().remove(QLatin1Char('&')), QStringLiteral("Arquivar"));
    platform::ui::Script::clearShown();
    compra->setFocus();
    QTest::keyClick(compra, Qt::Key_I, Qt::AltModifier);
    QTest::qWait(200);
    testsupport::esperaCliques();
    QStringList arquivar;
    for (const auto& m : platform::ui::Script::shown())
        arquivar << m.text;
    EXPECT_EQ(segundaEstacao(QStringLiteral("select id_st_nf from mov_nf_comercio")), QStringLiteral("5"))
        << arquivar.join(QLatin1Char('\n')).toStdString();
    // The type makes no installments: no payable holds the purchase's value,
    // and archiving says so.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_financeiro")), QStringLiteral("0"));
    EXPECT_EQ(arquivar, QStringList{QStringLiteral("Documento arquivado sem parcelas: a Natureza de Operação COMPRA não gera parcelas,"
                                                   " e nenhuma conta a pagar foi criada para os R$ 432,00 do documento.\nSe ela é"
                                                   " devida, lance-a no Financeiro; para que os próximos documentos desta natureza"
                                                   " tenham parcelas, marque \"Informar Parcelas para Pagamento\" na aba 2C."
                                                   " Financeiro da Natureza de Operação, com o seu Motivo.")});
    foto(QStringLiteral("compra-arquivada"));
    // an archived document leaves without the pending notice
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    EXPECT_EQ(mw->findChild<TfrmNFComercio*>(), nullptr);
    shared::setDesktopHooks({});
}

// A supplier's NF-e captured on a database as the installation leaves it,
// under the shipped "COMPRA PARA REVENDA" (1102) as a firm that registered
// it without installments has it ("Informar Parcelas para Pagamento"
// unticked), so the capture made none. "Gerar Parcelas" on "5.Pagamentos"
// says why it makes none and leaves the financial value; the box ticked,
// it asks for the plan; the shipped "À VISTA" chosen, it makes the one
// installment of the purchase's value.
TEST_F(ConversoesImportacaoTela, GerarParcelasOnACapturedPurchaseSaysWhyAndKeepsTheFinancialValue)
{
    const QString compra = segundaEstacao(QStringLiteral("select id_nat_operacao from tab_nat_operacao where cd_interno = '1102'"));
    ASSERT_FALSE(compra.isEmpty());
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (8801, '8801', "
                       "'Ferragens Primeira Ltda', '11222333000181', 'S')"),
        QStringLiteral("insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
                       "(8804, '11444777000161', 'VENDA DE MERCADORIA', %1)").arg(compra),
        QStringLiteral("insert into TAB_CONVERTE_CFOP (ID_CONVERTE_CFOP, NO_CNPJ_CPF, CD_CFOP, CD_NOSSO_CFOP) values "
                       "(8805, '11444777000161', '6102', '1102')"),
        QStringLiteral("update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'N' where ID_NAT_OPERACAO = %1").arg(compra),
        QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, %2)").arg(usuario()).arg(compra),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_FORNECEDOR) values (8806, '8806', "
                       "'Distribuidora de Parafusos Ltda', '11444777000161', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (8807, 'A', 'Arruela', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (8808, 'B', 'Parafuso', 'UN')"),
        QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
                       "(8809, 8807, 8806, 'O', 'ITEM-A')"),
        QStringLiteral("insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
                       "(8810, 8808, 8806, 'O', 'ITEM-B')"),
        QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'J', CT_CONTRIBUINTE_ICMS = 'S', NO_IE_RG = '111222333444', CT_CATEGORIA = 'C', "
                       "ID_REGIME_TRIBUTARIO_FEDERAL = -252, ST_ATIVO_INATIVO = 'S', ID_REGIME_TRIBUTARIO = -160, "
                       "NM_PESQUISA = substring(NM_PESSOA from 1 for 30) where ID_PESSOA in (8801, 8806)"),
        QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (8811, 'Curitiba', 'PR', 4106902)"),
        QStringLiteral("update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (8812, 'Sao Paulo', 'SP', 3550308)"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, "
                       "ST_COBRANCA, ST_CORRESP, ST_ENTREGA, ST_FATURA, ST_COMERCIAL, ST_CONJUGE, ST_RESIDENCIAL) values (8813, 8806, 8812, "
                       "'01310000', 'Rua das Industrias', '100', 'Centro', 'S', 'S', 'S', 'S', 'S', 'N', 'N')"),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, "
                       "ST_COBRANCA, ST_CORRESP, ST_ENTREGA, ST_FATURA, ST_COMERCIAL, ST_CONJUGE, ST_RESIDENCIAL) values (8814, 8801, 8812, "
                       "'01001000', 'Praca da Se', '10', 'Se', 'S', 'S', 'S', 'S', 'S', 'N', 'N')"),
    });
    shared::mainConnection().IBTransaction.commit();
    const QString leitura = QDir(pasta).filePath(QStringLiteral("leitura-compra"));
    QDir().mkpath(leitura);
    // The supplier is under the normal regime (CRT 3): both items with a CST.
    {
        QFile origem(testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/terceiro-itens.xml"));
        ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
        QByteArray xml = origem.readAll();
        xml.replace("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>",
                    "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>300.00</vBC><pICMS>12.00</pICMS>"
                    "<vICMS>36.00</vICMS></ICMS00>");
        QFile destino(QDir(leitura).filePath(QStringLiteral("compra.xml")));
        ASSERT_TRUE(destino.open(QIODevice::WriteOnly));
        destino.write(xml);
    }
    testsupport::execute({QStringLiteral("update tab_parametro set nm_pasta_nfe = '%1'").arg(leitura)});
    shared::mainConnection().IBTransaction.commit();
    shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});

    auto* captura = qobject_cast<TfrmImportarNfeXml*>(abreMenu("Capturar NF-e via XML"));
    ASSERT_NE(captura, nullptr) << avisos().toStdString();
    platform::ui::Script::clearShown();
    platform::ui::Script::queueDialog([](QDialog& d) {
        auto& janela = dynamic_cast<TFXmlCompra&>(d);
        d.show();
        for (int i = 0; i < 50 && !janela.executou; ++i)
            QTest::qWait(100);
        return d.result();
    });
    platform::ui::Script::queueAnswer(platform::ui::No);  // "Deseja consultar as NF-e importadas via XML ?"
    tecla(captura->btnConfirmar, Qt::Key_Space);
    const QString id = segundaEstacao(QStringLiteral("select id_nf_comercio from mov_nf_comercio"));
    ASSERT_FALSE(id.isEmpty()) << avisos().toStdString();
    const QString financeiro = QStringLiteral("select vl_financeiro || '|' || (select count(*) || '|' || coalesce(sum(vl_documento), 0)"
                                              " from mov_financeiro where id_nf_comercio = n.id_nf_comercio)"
                                              " from mov_nf_comercio n");
    ASSERT_EQ(segundaEstacao(financeiro), QStringLiteral("432.00|0|0.00"));
    // What Calcular asks of a captured purchase, given as it says: taxes as
    // the XML brought them, the NF-e general settings, the payment form.
    testsupport::execute({
        QStringLiteral("update TAB_NAT_OPERACAO set ST_CALCULAR_IMPOSTOS = 'N' where ID_NAT_OPERACAO = %1").arg(compra),
        QStringLiteral("update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = -272, ID_AMBIENTE_NFE = -263, ID_FORMA_EMISSAO_NFE = -255, "
                       "NO_VERSAO_EMISSOR_NFE = '1.0'"),
        QStringLiteral("update MOV_NF_COMERCIO set ID_TP_PAGTO = -4"),
    });
    shared::mainConnection().IBTransaction.commit();

    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,") + id;
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    auto* compraTela = qobject_cast<TfrmNFComercio*>(abreMenu("Operações Comerciais"));
    ASSERT_NE(compraTela, nullptr);
    auto gera = [&] {
        platform::ui::Script::clearShown();
        compraTela->setFocus();
        QTest::keyClick(compraTela, Qt::Key_5, Qt::AltModifier);
        QApplication::processEvents();
        tecla(compraTela->btnGerarParc, Qt::Key_Space);
        return avisos();
    };
    const QString semParcelas = gera();
    EXPECT_EQ(semParcelas, QStringLiteral("As parcelas não foram geradas: a Natureza de Operação COMPRA PARA REVENDA não gera parcelas.\n"
                                          "Marque \"Informar Parcelas para Pagamento\" na aba 2C. Financeiro da Natureza de"
                                          " Operação, com o seu Motivo, e gere as parcelas novamente."));
    EXPECT_EQ(segundaEstacao(financeiro), QStringLiteral("432.00|0|0.00"));
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("VL_FINANCEIRO")).asDecimal(), platform::Decimal(432));

    // The box ticked on the type, as the message says: the plan is asked for.
    testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S' where ID_NAT_OPERACAO = %1").arg(compra)});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(gera(), QStringLiteral("As parcelas não puderam ser geradas automaticamente.\n"
                                     "Informe o plano de pagto ou cadastre as parcelas manualmente."));
    EXPECT_EQ(segundaEstacao(financeiro), QStringLiteral("432.00|0|0.00"));

    // "À VISTA" on the tab: one installment of the purchase's value.
    const int aVista = segundaEstacao(QStringLiteral("select id_plano_pagto from tab_plano_pagto where nm_plano_pagto = 'À VISTA'")).toInt();
    ASSERT_NE(aVista, 0);
    QComboBox* plano = compraTela->RxDBLookupCombo5;
    plano->setFocus();
    QTest::keyClick(plano, Qt::Key_Home);
    for (int k = 0; k < plano->count() && plano->currentData().toInt() != aVista; ++k)
        QTest::keyClick(plano, Qt::Key_Down);
    ASSERT_EQ(plano->currentData().toInt(), aVista);
    EXPECT_EQ(gera(), QString());
    EXPECT_EQ(segundaEstacao(financeiro), QStringLiteral("432.00|1|432.00"));
    foto(QStringLiteral("compra-gerar-parcelas"));
    shared::setDesktopHooks({});
}

}  // namespace
