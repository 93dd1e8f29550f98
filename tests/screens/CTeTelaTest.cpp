#include "commercial/UnDespachoImpressao.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "shared/UnWeb.h"
#include "exchange/forms/UnConhecimentoTransporteEletronico.h"
#include "exchange/forms/UnSelecionarNFeCTe.h"
#include "data/forms/UnNumDocumento.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnDatas.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// The firm's day in the zone the suite picks (Brasília, -03:00) as an SQL
// literal: the documents the screens look for are dated as the firm reads
// the clock, whatever the machine's zone.
QString diaEmBrasilia()
{
    return QStringLiteral("date '%1'").arg(
        shared::horaNaEmpresa(shared::agora(), QStringLiteral("-03:00")).date().toString(QStringLiteral("yyyy-MM-dd")));
}

// A Simples Nacional carrier on a new installation's database issues a CT-e
// for an NF-e, by keyboard at 1366x768: created, the NF-e linked through the
// picker, priced, calculated, issued; the authorisation and the
// cancellation answers arrive in its issuing row and the form follows them.
class CTeTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cte"); }

    struct Impressora : exchange::ImpressoraDANFE {
        QList<QStringList> chamadas;
        bool imprime(const QStringList& p) override
        {
            chamadas << p;
            return true;
        }
    };

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        impressora_ = std::make_shared<Impressora>();
        exchange::setImpressoraDANFE(impressora_);
        shared::networkTimeSettings().servers.clear();
        // The answers read each second.
        shared::setSettingValue(QStringLiteral("MonitorNFe/IntervaloSegundos"), QStringLiteral("1"));
        exchange::IniciaMonitorRetornosNFe();
    }
    void TearDown() override
    {
        exchange::setImpressoraDANFE(nullptr);
        ProgramaSuite::TearDown();
    }
    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
    }
    static void escolhe(QComboBox* lista, const QString& inicio)
    {
        lista->setFocus();
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(lista, inicio);
        QTest::keyClick(lista, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
    static QString ultimaMensagem()
    {
        const auto& m = Script::shown();
        return m.empty() ? QString() : m.back().text;
    }
    // Waits for the form's poll to show the status.
    static bool esperaSituacao(TfrmConhecimentoTransporteEletronico* tela, int situacao)
    {
        for (int i = 0; i < 40; ++i) {
            QTest::qWait(100);
            if (platform::db::inteiro(*tela->dsPadrao->dataSet(), "ID_ST_CTE") == situacao)
                return true;
        }
        return false;
    }

    // A Simples Nacional carrier (8901, PR), a recipient in SP with its CT-e
    // operation type and price per tonne, an issued NF-e of today (8906,
    // 12,500 kg) and the CT-e settings.
    // `numeracao`: the CT-e numbering row written here, else the case types
    // it on "Numerações de Documentos".
    void cadastra(const QString& raiz, const QString& chaveNFe, bool numeracao = true)
    {
        const QString curitiba = QStringLiteral("(select first 1 id_cidade from tab_cidade where cd_municipio = 4106902)");
        const QString saoPaulo = QStringLiteral("(select first 1 id_cidade from tab_cidade where cd_municipio = 3550308)");
        for (const QString& s : {
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
                                " ST_EMITENTE_CTE, CD_RNTRC, ID_REGIME_TRIBUTARIO, CT_EMPRESA, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA) values"
                                " (8901, '8901', 'Transportes Oeste Ltda', 'TRANSPORTES OESTE', 'J', '11222333000181', '9012345678', 'S',"
                                " '12345678', -158, 'S', 'S', 'N')"),
                 QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                                " ST_FATURA, ST_ENTREGA, ST_COBRANCA) values (8911, 8901, '80000000', %1, 'Rua XV', '100', 'Centro', 'S', 'S',"
                                " 'S')")
                     .arg(curitiba),
                 QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE) values"
                                " (8912, 8901, 'Fiscal', 'fiscal@oeste.com.br', 'S')"),
                 QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                                " values (8905, 'FRETES A RECEBER', 1, 2)"),
                 QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
                                " values (8904, 'FRETE', 'Frete', 'Frete', 1, 'UN')"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                " ST_ATIVA, ID_SERVICO, ID_MODELO_DOC_FISCAL, ID_PAPEL_TOMADOR_SERV, DS_PRODUTO_PRED, ST_FINANCEIRO,"
                                " ID_MOTIVO_FINANC) values (8903, 'CT', 'PRESTACAO DE SERVICO DE TRANSPORTE', 2, '6353', 'S', 8904, 57,"
                                " (select id_opcao_tabela from tab_opcao_tabela where id_tabela = 92 and cd_opcao_tabela = '3'),"
                                " 'MILHO', 'S', 8905)"),
                 QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                                " ST_ATIVA, ID_MODELO_DOC_FISCAL) values (8907, 'VD', 'VENDA', 2, '6102', 'S', 55)"),
                 QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
                                " VL_FRETE_TONELADA, ID_NAT_OPERACAO_CT) values (8902, '8902', 'Moinho Paulista Ltda', 'MOINHO PAULISTA', 'J',"
                                " '11444777000161', 'ISENTO', 80, 8903)"),
                 QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
                                " ST_FATURA) values (8913, 8902, '01000000', %1, 'Av Paulista', '1000', 'Bela Vista', 'S')")
                     .arg(saoPaulo),
                 QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                                " DT_EMISSAO, ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL, DS_SERIE_NF, ID_CIDADE_ENTREGA, VL_TOTAL_PESO_BRUT,"
                                " VL_TOTAL_NF) values (8906, 8901, 8907, 8902, 3, %2, 2, 'PR', 500, '1', %1, 12500, 30000)")
                     .arg(saoPaulo, diaEmBrasilia()),
                 QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (8906, 8906, 'NFe%1')").arg(chaveNFe),
                 QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_CTE = -255, ID_AMBIENTE_CTE = -262, ID_FORMATO_IMP_CTE = -272,"
                                " NM_CAMINHO_RAIZ_CTE = '%1', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N'")
                     .arg(raiz),
             })
            naOutraEstacao(s);
        if (numeracao)
            naOutraEstacao(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF,"
                                          " NO_PROXIMO_NUM) values (8908, 8901, 97, '1', 1)"));
    }

    std::shared_ptr<Impressora> impressora_;
};

TEST_F(CTeTela, IssuedAuthorisedPrintedAndCancelledByKeyboard)
{
    const QString raiz = QDir(pasta).filePath(QStringLiteral("cte"));
    // The transmitter's folders of the company, as the transmitter keeps them.
    QDir().mkpath(QDir(raiz).filePath(QStringLiteral("11222333000181/Envio")));
    const QString base = QStringLiteral("4126031122233300018155001000000500100000007");
    const QString chaveNFe = base + QString::number(CalcularDigitoChaveAcesso(base));
    cadastra(raiz, chaveNFe, false);

    // The CT-e's numbering, typed on "Numerações de Documentos": a new
    // installation offers the CT-e, the MDF-e and the NFS-e lots there.
    auto* numeracao = qobject_cast<TfrmNumDocumento*>(abre(QStringLiteral("TfrmNumDocumento"), "FICHA"));
    ASSERT_NE(numeracao, nullptr);
    for (const int modelo : {97, 94, 95})
        EXPECT_GE(numeracao->lkModeloDoc->findData(modelo), 0) << modelo;
    auto* numero = numeracao->dsPadrao->dataSet();
    tecla(numeracao->lkEmpresa, Qt::Key_F2);
    ASSERT_EQ(numero->state(), DataSetState::Insert) << avisos().toStdString();
    escolheValor(numeracao->lkEmpresa, 8901);
    escolheValor(numeracao->lkModeloDoc, 97);
    EXPECT_EQ(numeracao->lkModeloDoc->currentText(), QStringLiteral("CT-E - CONHECIMENTO DE TRANSPORTE ELETRÔNICO (MODELO 57)"));
    numeracao->edtSerie->setFocus();
    QTest::keyClicks(numeracao->edtSerie, QStringLiteral("1"));
    numeracao->edtProximoNumero->setFocus();
    QTest::keyClicks(numeracao->edtProximoNumero, QStringLiteral("1"));
    tecla(numeracao->edtProximoNumero, Qt::Key_F3);
    ASSERT_EQ(numero->state(), DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_EMPRESA || ' ' || ID_MODELO_DOC || ' ' || trim(DS_SERIE_NF) || ' ' || NO_PROXIMO_NUM"
                                            " from TAB_NUM_DOCUMENTO where ID_MODELO_DOC = 97")),
                  QStringLiteral("8901 97 1 1"));
    numeracao->close();
    QApplication::processEvents();

    QAction* entrada = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Conhecimentos de Transporte Eletrônicos - CT-e"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmConhecimentoTransporteEletronico*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* cte = tela->dsPadrao->dataSet();

    // Created: emitter, sender and recipient (which brings its operation type).
    tecla(tela->lkEmitente, Qt::Key_F2);
    ASSERT_EQ(cte->state(), DataSetState::Insert) << avisos().toStdString();
    escolhe(tela->lkEmitente, QStringLiteral("TRANSPORTES"));
    escolhe(tela->lkRemetente, QStringLiteral("TRANSPORTES"));
    escolhe(tela->lkDestinatario, QStringLiteral("MOINHO"));
    EXPECT_EQ(tela->lkCodigoNaturezaOperacao->currentText(), QStringLiteral("CT"));
    Script::clearShown();
    tecla(tela->lkDestinatario, Qt::Key_F3);
    ASSERT_EQ(cte->state(), DataSetState::Browse) << avisos().toStdString() << ultimaMensagem().toStdString();
    const int id = platform::db::inteiro(*cte, "ID_CTE");
    ASSERT_GT(id, 0);
    EXPECT_EQ(tela->lblSituacaoCTe->text().trimmed().isEmpty(), false);

    // The NF-e linked through the picker, by keyboard.
    tecla(tela->pcAbas, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(tela->pcAbas->currentIndex(), 1);
    Script::queueDialog([this](QDialog& d) {
        auto& picker = dynamic_cast<TfrmSelecionarNFeCTe&>(d);
        d.show();
        QApplication::processEvents();
        tecla(picker.btnPesquisar, Qt::Key_Space);
        EXPECT_EQ(picker.DBGrid1->rowCount(), 1);
        tecla(picker.DBGrid1, Qt::Key_Space);
        foto("2-picker");
        tecla(picker.btnIncluirNFeCTe, Qt::Key_Space);
        return d.result();
    });
    tecla(tela->btnIncluirNFe, Qt::Key_Space);
    EXPECT_EQ(Script::pendingAnswers(), 0);
    EXPECT_EQ(tela->gridNFe->rowCount(), 1) << ultimaMensagem().toStdString();
    foto("3-nfe-vinculadas");

    // Priced per tonne, calculated, issued.
    tecla(tela->pcAbas, Qt::Key_1, Qt::AltModifier);
    tecla(tela->btnCalcularValorFrete, Qt::Key_Space);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select '' || vl_total_prest from mov_cte where id_cte = %1").arg(id)), QStringLiteral("1000.00"));
    Script::clearShown();
    tecla(tela->btnCalcular, Qt::Key_Space);
    EXPECT_EQ(platform::db::inteiro(*cte, "ID_ST_CTE"), 2) << ultimaMensagem().toStdString();
    foto("1-calculado");
    Script::clearShown();
    tecla(tela->btnImprimir, Qt::Key_Space);
    const QString chave = segundaEstacao(QStringLiteral("select cd_chave_acesso_cte from mov_cte_ret where id_cte = %1").arg(id));
    ASSERT_EQ(chave.size(), 47) << ultimaMensagem().toStdString();
    QFile pedido(QDir(raiz).filePath(QStringLiteral("11222333000181/Envio/") + chave + QStringLiteral("-cte.xml")));
    ASSERT_TRUE(pedido.open(QIODevice::ReadOnly)) << avisos().toStdString();
    // The recipient takes the service (role code 3): the request says so and
    // the receivable is the recipient's.
    EXPECT_TRUE(pedido.readAll().contains("<toma>3</toma>"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select no_documento || '|' || id_pessoa || '|' || vl_documento from mov_financeiro"
                                            " where id_cte = %1")
                                 .arg(id)),
              QStringLiteral("1/A|8902|1000.00"));
    EXPECT_EQ(tela->pcAbas->currentIndex(), 2);

    // Authorised: the test transmitter's answer reaches the issuing row through
    // the answer monitor, the poll moves the CT-e to 3, and "Imprimir"
    // prints the authorised file the monitor kept.
    testsupport::TestTransmitter transmissor(raiz, QDir(pasta).filePath(QStringLiteral("dados")));
    EXPECT_EQ(transmissor.processa(), 1);
    ASSERT_TRUE(esperaSituacao(tela, 3)) << ultimaMensagem().toStdString();
    tecla(tela->btnImprimir, Qt::Key_Space);
    ASSERT_EQ(impressora_->chamadas.size(), 1) << ultimaMensagem().toStdString();
    foto("4-autorizado");

    // Cancelled: the event written, then the answer 135 moves it to 4, frees
    // the NF-e and writes the receivable off.
    Script::queueAnswer(platform::ui::Yes);
    tecla(tela->btnCancelarCTE, Qt::Key_Space);
    EXPECT_TRUE(QFile::exists(QDir(raiz).filePath(QStringLiteral("11222333000181/Envio/") + chave + QStringLiteral("-ped-eve.xml"))))
        << ultimaMensagem().toStdString();
    EXPECT_EQ(transmissor.processa(), 1);
    ASSERT_TRUE(esperaSituacao(tela, 4)) << ultimaMensagem().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from mov_cte_nfe where id_cte = %1").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select '' || vl_baixa from mov_financeiro where id_cte = %1").arg(id)), QStringLiteral("0.00"));
    EXPECT_FALSE(tela->btnCancelarCTE->isEnabled());
    foto("5-cancelado");

    // The grid lists the CT-e by its parties' and operation type's names and
    // the name of its situation, not by their keys.
    tela->ExibeTabela();
    QApplication::processEvents();
    QMap<QString, QString> linha;
    const QAbstractItemModel* grade = tela->DBGrid1->model();
    for (int c = 0; c < grade->columnCount(); ++c)
        if (!tela->DBGrid1->isColumnHidden(c))
            linha.insert(grade->headerData(c, Qt::Horizontal).toString(), grade->index(cte->currentRow(), c).data().toString());
    EXPECT_EQ(linha.value(QStringLiteral("Emitente")), QStringLiteral("TRANSPORTES OESTE"));
    EXPECT_EQ(linha.value(QStringLiteral("Remetente")), QStringLiteral("TRANSPORTES OESTE"));
    EXPECT_EQ(linha.value(QStringLiteral("Destinatário")), QStringLiteral("MOINHO PAULISTA"));
    EXPECT_EQ(linha.value(QStringLiteral("Natureza de Operação")), QStringLiteral("PRESTACAO DE SERVICO DE TRANSPORTE"));
    EXPECT_EQ(linha.value(QStringLiteral("Situação")),
              segundaEstacao(QStringLiteral("select nm_st_cte from fix_st_cte where id_st_cte = 4")));
    EXPECT_EQ(linha.value(QStringLiteral("Nº Doc")),
              segundaEstacao(QStringLiteral("select no_doc_cte from mov_cte where id_cte = %1").arg(id)));
    foto("6-grade");
}

// NF-e for two delivery cities and no final city: "Calcular CT-e" is refused
// on the linked NF-e's page with the final-city list in focus; once a city
// is picked it calculates, and with the answer monitor off the request is
// written all the same, after the warning.
class CTeTelaCidadeFinal : public CTeTela {
protected:
    QString nomePasta() const override { return QStringLiteral("cte-cidade-final"); }
};

TEST_F(CTeTelaCidadeFinal, FinalCityAskedForThenRequestWrittenWithTheMonitorOff)
{
    const QString raiz = QDir(pasta).filePath(QStringLiteral("cte"));
    QDir().mkpath(QDir(raiz).filePath(QStringLiteral("11222333000181/Envio")));
    const QString base = QStringLiteral("4126031122233300018155001000000500100000007");
    const QString base2 = QStringLiteral("4126031122233300018155001000000501100000008");
    cadastra(raiz, base + QString::number(CalcularDigitoChaveAcesso(base)));
    naOutraEstacao(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL, DS_SERIE_NF, ID_CIDADE_ENTREGA,"
                                  " VL_TOTAL_PESO_BRUT, VL_TOTAL_NF) select 8916, 8901, 8907, 8902, 3, %1, 2, 'PR', 501, '1',"
                                  " id_cidade, 500, 1000 from tab_cidade where cd_municipio = 4106902")
                       .arg(diaEmBrasilia()));
    naOutraEstacao(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (8916, 8916, 'NFe%1')")
                       .arg(base2 + QString::number(CalcularDigitoChaveAcesso(base2))));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Conhecimentos de Transporte Eletrônicos - CT-e"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmConhecimentoTransporteEletronico*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    auto* cte = tela->dsPadrao->dataSet();
    tecla(tela->lkEmitente, Qt::Key_F2);
    ASSERT_EQ(cte->state(), DataSetState::Insert) << avisos().toStdString();
    escolhe(tela->lkEmitente, QStringLiteral("TRANSPORTES"));
    escolhe(tela->lkRemetente, QStringLiteral("TRANSPORTES"));
    escolhe(tela->lkDestinatario, QStringLiteral("MOINHO"));
    tecla(tela->lkDestinatario, Qt::Key_F3);
    ASSERT_EQ(cte->state(), DataSetState::Browse) << avisos().toStdString();
    const int id = platform::db::inteiro(*cte, "ID_CTE");
    naOutraEstacao(QStringLiteral("insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (8921, %1, 8906)").arg(id));
    naOutraEstacao(QStringLiteral("insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (8922, %1, 8916)").arg(id));

    Script::clearShown();
    tecla(tela->btnCalcular, Qt::Key_Space);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe a Cidade Final para este CT-e"));
    EXPECT_EQ(tela->pcAbas->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), tela->lkCidadeFinal);
    EXPECT_EQ(platform::db::inteiro(*cte, "ID_ST_CTE"), 1);
    EXPECT_EQ(tela->gridNFe->rowCount(), 2);
    foto("7-cidade-final");

    naOutraEstacao(QStringLiteral("update mov_cte set id_cidade_final_cte = (select first 1 id_cidade from tab_cidade where"
                                  " cd_municipio = 3550308) where id_cte = %1")
                       .arg(id));
    tecla(tela->pcAbas, Qt::Key_1, Qt::AltModifier);
    tecla(tela->btnCalcularValorFrete, Qt::Key_Space);
    Script::clearShown();
    tecla(tela->btnCalcular, Qt::Key_Space);
    ASSERT_EQ(platform::db::inteiro(*cte, "ID_ST_CTE"), 2) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select tc.cd_municipio from mov_cte c join tab_cidade tc on tc.id_cidade ="
                                            " c.id_cidade_final_cte where c.id_cte = %1")
                                 .arg(id)),
              QStringLiteral("3550308"));

    exchange::ParaMonitorRetornosNFe();
    Script::clearShown();
    tecla(tela->btnImprimir, Qt::Key_Space);
    EXPECT_TRUE(avisos().contains(QStringLiteral("O quorvel Monitor CTe não está instalado neste computador.\n"
                                                 "A comunicação com a Receita não funcionará.")))
        << avisos().toStdString();
    const QString chave = segundaEstacao(QStringLiteral("select cd_chave_acesso_cte from mov_cte_ret where id_cte = %1").arg(id));
    ASSERT_EQ(chave.size(), 47) << avisos().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(raiz).filePath(QStringLiteral("11222333000181/Envio/") + chave + QStringLiteral("-cte.xml"))));
}

// The operation form's CT-e button for an issued NF-e opens the form with a
// new CT-e filled from the operation: saved, the NF-e linked and the freight
// priced per tonne (a database of its own).
class CTeTelaOperacao : public CTeTela {
protected:
    QString nomePasta() const override { return QStringLiteral("cte-operacao"); }
};

TEST_F(CTeTelaOperacao, NewCTeFromTheOperationForm)
{
    const QString raiz = QDir(pasta).filePath(QStringLiteral("cte"));
    QDir().mkpath(QDir(raiz).filePath(QStringLiteral("11222333000181/Envio")));
    const QString base = QStringLiteral("4126031122233300018155001000000500100000007");
    cadastra(raiz, base + QString::number(CalcularDigitoChaveAcesso(base)));
    const QVariantMap registro{{QStringLiteral("ID_EMPRESA_CTE"), 8901},
                               {QStringLiteral("DT_EMISSAO_CTE"), shared::hoje()},
                               {QStringLiteral("ID_REMETENTE_CTE"), 8901},
                               {QStringLiteral("ID_DESTINATARIO_CTE"), 8902},
                               {QStringLiteral("VL_TOTAL_PREST"), 0},
                               {QStringLiteral("VL_REC"), 0}};
    ASSERT_TRUE(commercial::AbreTelaOperacao(QStringLiteral("TfrmConhecimentoTransporteEletronico"),
                                             {{QStringLiteral("modoVisualizacao"), QStringLiteral("FICHA")},
                                              {QStringLiteral("novoRegistro"), registro},
                                              {QStringLiteral("idNfComercio"), 8906},
                                              {QStringLiteral("calcularFrete"), true}},
                                             false));
    QTest::qWait(300);
    auto* tela = qobject_cast<TfrmConhecimentoTransporteEletronico*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select c.id_nat_operacao_cte || '|' || c.id_servico || '|' || c.qt_nfe || '|' ||"
                                            " c.vl_total_prest || '|' || n.id_nf_comercio from mov_cte c"
                                            " join mov_cte_nfe n on n.id_cte = c.id_cte")),
              QStringLiteral("8903|8904|1|1000.00|8906"))
        << avisos().toStdString() << ultimaMensagem().toStdString();
    EXPECT_EQ(tela->gridNFe->rowCount(), 1);
}

}  // namespace
