#include "banking/forms/UnConciliacaobancaria.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnRemessaRecebimento.h"
#include "banking/forms/UnGerarDepositoIdentificado.h"
#include "banking/forms/UnRetornoDepositoIdentificado.h"
#include "banking/forms/UnRelDepositosRecebidos.h"
#include "banking/forms/UnCadastrosDeposito.h"
#include "platform/db/DataSet.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// "Conciliação Bancária com OFX" from its menu entry on a new database: an
// account of bank 341 with two movements, a statement of three lines; the
// automatic pass, a movement created from a line, a line matched by hand
// after widening the dates, and an undo, all by keyboard at 1366x768.
class ConciliacaoBancariaTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("conciliacao-bancaria"); }
    // Each case on a database of its own: the identifiers and deposits a
    // case commits are counted and summed by the files and reports of others.
    bool bancoPorCaso() const override { return true; }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(50);
        QApplication::processEvents();
    }
};

TEST_F(ConciliacaoBancariaTela, ImportAutomaticManualAndUndoByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9111, 'FIRMA CONC',"
                                  " 'FIRMA CONC', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA)"
                                  " values (9511, 'ITAU MOVIMENTO', 9111, '341', '1234', '567890')"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                                  " values (9811, 'AAA TARIFAS', 1, 'TARIFA')"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                                  " values (9812, 'DEPOSITOS', 2, 'DEPOSITO')"));
    naOutraEstacao(QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                                  " VL_MOVIMENTO, DS_HISTORICO) values (9711, 9511, '2026-03-05', 9812, 2, 100, 'DEPOSITO')"));
    naOutraEstacao(QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                                  " VL_MOVIMENTO, DS_HISTORICO) values (9712, 9511, '2026-03-02', 9812, 2, 40, 'CHEQUE DEPOSITADO')"));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("extrato.ofx"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OFXHEADER:100\r\n\r\n<OFX>\r\n<BANKID>0341\r\n<ACCTID>12345678909\r\n<BANKTRANLIST>\r\n"
                "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260305\r\n<TRNAMT>100.00\r\n<FITID>A1\r\n<MEMO>DEP DINHEIRO\r\n</STMTTRN>\r\n"
                "<STMTTRN>\r\n<TRNTYPE>FEE\r\n<DTPOSTED>20260306\r\n<TRNAMT>-1234.56\r\n<FITID>A2\r\n<MEMO>TARIFA PACOTE\r\n</STMTTRN>\r\n"
                "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260305\r\n<TRNAMT>40.00\r\n<FITID>A3\r\n<MEMO>DEP CHEQUE\r\n</STMTTRN>\r\n"
                "</BANKTRANLIST>\r\n</OFX>\r\n");
    }
    QAction* entrada = mw->acaoMenu(QStringLiteral("Contas Correntes"), QStringLiteral("Conciliação Bancaria via OFX"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmConciliacaobancaria>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Conciliação Bancária com OFX"));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("Conciliação &Automática"));
    telas::ProgramaSuite::percorreComTab(tela->lkContaCorrente, tela->btnFechar);

    // The account by the keys; "Importar arquivo OFX" and the file chosen.
    tela->lkContaCorrente->setFocus();
    for (int i = 0; i < tela->lkContaCorrente->count() && tela->lkContaCorrente->currentData() != QVariant(9511); ++i)
        tecla(tela->lkContaCorrente, Qt::Key_Down);
    ASSERT_EQ(tela->lkContaCorrente->currentData(), QVariant(9511));
    EXPECT_TRUE(tela->btnConsultarContaCorrente->isEnabled());
    Script::clearShown();
    Script::queueDialog([&arquivo](QDialog& d) {
        auto* escolha = qobject_cast<QFileDialog*>(&d);
        if (!escolha)
            return int(QDialog::Rejected);
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    tecla(tela->lkContaCorrente, Qt::Key_Tab);
    tecla(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btImportaOFX);
    tecla(tela->btImportaOFX, Qt::Key_Space);
    ASSERT_TRUE(Script::shown().empty()) << Script::shown().back().text.toStdString();
    ASSERT_EQ(tela->cdsOFX.recordCount(), 3);
    EXPECT_EQ(tela->edtArquivo->text(), QStringLiteral("extrato.ofx"));
    EXPECT_EQ(tela->rdPendente->text(), QStringLiteral("Apenas &Pendentes (3)"));
    EXPECT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    foto(QStringLiteral("1-importado"));

    // The automatic pass: A1 meets 9711; A3's movement is of another day,
    // and A2 has none: the closing message names both and why.
    tecla(tela->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    const QString resumo = Script::shown().back().text;
    EXPECT_TRUE(resumo.startsWith(QStringLiteral("Conciliação automática concluída: 1 lançamento(s) conciliado(s), 2 ficaram pendentes:")))
        << resumo.toStdString();
    for (const char* linha : {"- 06/03/2026 Débito 1.234,56 \"TARIFA PACOTE\": nenhum movimento desta conta do mesmo dia",
                              "- 05/03/2026 Crédito 40,00 \"DEP CHEQUE\": nenhum movimento desta conta do mesmo dia"})
        EXPECT_TRUE(resumo.contains(QString::fromUtf8(linha))) << linha << "\n" << resumo.toStdString();
    EXPECT_EQ(tela->rdApenasEncontrado->text(), QStringLiteral("Apenas &Encontrados (1)"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_ofx from mov_conta where id_mov_conta = 9711")), QStringLiteral("A1"));

    // A2 by hand: "Incluir Novo Movimento", a motive chosen, "Confirmar";
    // both dialogs close and the line is found.
    tela->grdOFX->setFocus();
    tecla(tela->grdOFX, Qt::Key_Down);
    ASSERT_EQ(tela->cdsOFX.value(QStringLiteral("ID_OFX")).toString(), QStringLiteral("A2"));
    Script::queueDialog([this](QDialog& d) {
        auto* busca = qobject_cast<TfrmLancamentoOFx*>(&d);
        if (!busca)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(busca->edtValor->text(), QStringLiteral("1.234,56"));
        EXPECT_EQ(busca->cbMotivo->currentText(), QStringLiteral("<Todos>"));
        foto(QStringLiteral("2-pesquisar"));
        Script::queueDialog([this](QDialog& m) {
            auto* mov = qobject_cast<TfrmMovimentoCC*>(&m);
            if (!mov)
                return int(QDialog::Rejected);
            m.show();
            QApplication::processEvents();
            EXPECT_EQ(mov->edtHistorico->text(), QStringLiteral("FEE - TARIFA PACOTE"));
            EXPECT_EQ(QApplication::focusWidget(), mov->edtHistorico);
            foto(QStringLiteral("3-movimento"));
            m.grab().save(QDir(pasta).filePath(QStringLiteral("movimento-cc.png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                m.grab().save(QDir(outra).filePath(QStringLiteral("conciliacao-bancaria-movimento-cc.png")));
            tecla(mov->edtHistorico, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), mov->cbMotivo);
            tecla(mov->cbMotivo, Qt::Key_Down);
            tecla(mov->btnConfirmar, Qt::Key_Space);
            return m.result();
        });
        tecla(busca->btnIncluir, Qt::Key_Space);
        return d.result();
    });
    tecla(tela->btnFechar, Qt::Key_Space);
    EXPECT_EQ(tela->cdsOFX.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Encontrado"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select vl_movimento || '|' || id_tp_mov_conta || '|' || st_ofx || '|'"
                                                    " || id_motivo_conta from mov_conta where id_ofx = 'A2'")),
              QStringLiteral("1234.56|1|I|9811"));

    // A3 by hand: the range widened to the 2nd, "Pesquisar", "Confirmar".
    tela->grdOFX->setFocus();
    tecla(tela->grdOFX, Qt::Key_Down);
    ASSERT_EQ(tela->cdsOFX.value(QStringLiteral("ID_OFX")).toString(), QStringLiteral("A3"));
    Script::queueDialog([](QDialog& d) {
        auto* busca = qobject_cast<TfrmLancamentoOFx*>(&d);
        if (!busca)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        busca->dtInicial->setFocus();
        for (int i = 0; i < 3; ++i)
            tecla(busca->dtInicial, Qt::Key_Down);
        EXPECT_EQ(busca->dtInicial->date(), QDate(2026, 3, 2));
        tecla(busca->btnPesquisar, Qt::Key_Space);
        EXPECT_EQ(busca->grdLancamentos->rowCount(), 1);
        tecla(busca->btnConfirmar, Qt::Key_Space);
        return d.result();
    });
    tecla(tela->btnFechar, Qt::Key_Space);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_ofx from mov_conta where id_mov_conta = 9712")), QStringLiteral("A3"));
    EXPECT_EQ(tela->rdTodos->text(), QStringLiteral("&Todos Lançamentos (3)"));
    EXPECT_EQ(tela->rdApenasEncontrado->text(), QStringLiteral("Apenas &Encontrados (3)"));
    foto(QStringLiteral("4-conciliado"));

    // "Consultar Movimento" on A3: the history edited, the value kept.
    Script::queueDialog([](QDialog& d) {
        auto* mov = qobject_cast<TfrmMovimentoCC*>(&d);
        if (!mov)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(mov->edtValor->text(), QStringLiteral("40,00"));
        mov->edtHistorico->selectAll();
        QTest::keyClicks(mov->edtHistorico, QStringLiteral("CHEQUE CONFERIDO"));
        tecla(mov->btnConfirmar, Qt::Key_Space);
        return d.result();
    });
    tecla(tela->btConsultar, Qt::Key_Space);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ds_historico || '|' || vl_movimento from mov_conta where id_mov_conta = 9712")),
              QStringLiteral("CHEQUE CONFERIDO|40.00"));

    // Undo of A2: its created movement goes, the line is pending again.
    tecla(tela->grdOFX, Qt::Key_Up);
    ASSERT_EQ(tela->cdsOFX.value(QStringLiteral("ID_OFX")).toString(), QStringLiteral("A2"));
    tecla(tela->btPendente, Qt::Key_Space);
    EXPECT_EQ(tela->cdsOFX.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Pendente"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_conta where id_ofx = 'A2'")), QStringLiteral("0"));
    EXPECT_EQ(tela->rdPendente->text(), QStringLiteral("Apenas &Pendentes (1)"));
}

// A receipt settled on its title into the account, with no account
// movement yet (the settlement dialog writes none): the automatic pass and
// the search name the title and where its movement is made, and "Incluir
// Novo Movimento" asks before entering the money a second time; answered
// No, nothing is written.
TEST_F(ConciliacaoBancariaTela, AReceiptSettledOnItsTitleIsNamedAndNotEnteredTwice)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9211, 'FIRMA TITULO',"
                                  " 'FIRMA TITULO', 'S')"));
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9212, 'CLIENTE PAGADOR',"
                                  " 'CLIENTE PAGADOR')"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA)"
                                  " values (9521, 'ITAU TITULOS', 9211, '341', '1234', '567890')"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                                  " values (9821, 'RECEBIMENTOS', 2, 'RECEBIMENTO')"));
    naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " NO_DOCUMENTO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, DT_BAIXA, VL_BAIXA, ID_CONTA, ID_SITUACAO_COBRANCA)"
                                  " values (9231, 9212, 9211, 1, 2, '7/A', '2026-03-01', '2026-03-10', 150, '2026-03-10', 150,"
                                  " 9521, 0)"));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("extrato-titulo.ofx"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OFXHEADER:100\r\n\r\n<OFX>\r\n<BANKID>0341\r\n<ACCTID>12345678909\r\n<BANKTRANLIST>\r\n"
                "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20260310\r\n<TRNAMT>150.00\r\n<FITID>B1\r\n<MEMO>LIQUIDACAO BOLETO\r\n</STMTTRN>\r\n"
                "</BANKTRANLIST>\r\n</OFX>\r\n");
    }
    QAction* entrada = mw->acaoMenu(QStringLiteral("Contas Correntes"), QStringLiteral("Conciliação Bancaria via OFX"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmConciliacaobancaria>();
    ASSERT_NE(tela, nullptr);
    tela->lkContaCorrente->setFocus();
    for (int i = 0; i < tela->lkContaCorrente->count() && tela->lkContaCorrente->currentData() != QVariant(9521); ++i)
        tecla(tela->lkContaCorrente, Qt::Key_Down);
    ASSERT_EQ(tela->lkContaCorrente->currentData(), QVariant(9521));
    Script::clearShown();
    Script::queueDialog([&arquivo](QDialog& d) {
        auto* escolha = qobject_cast<QFileDialog*>(&d);
        if (!escolha)
            return int(QDialog::Rejected);
        escolha->selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    tela->btImportaOFX->setFocus();
    tecla(tela->btImportaOFX, Qt::Key_Space);
    ASSERT_EQ(tela->cdsOFX.recordCount(), 1);

    // The automatic pass matches nothing and says why.
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    const QString resumo = Script::shown().back().text;
    EXPECT_FALSE(resumo.contains(QStringLiteral("Sucesso"))) << resumo.toStdString();
    for (const char* parte : {"0 lançamento(s) conciliado(s), 1 ficaram pendentes",
                              "documento 7/A de CLIENTE PAGADOR, baixado em 10/03/2026",
                              "aba \"5. Baixa\", botão \"Criar um Movimento de Conta Corrente\""})
        EXPECT_TRUE(resumo.contains(QString::fromUtf8(parte))) << parte << "\n" << resumo.toStdString();
    EXPECT_EQ(tela->cdsOFX.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Pendente"));

    // By hand: "Pesquisar" names the title; "Incluir Novo Movimento" asks,
    // and No writes nothing.
    QString pesquisa;
    QString pergunta;
    Script::queueDialog([&](QDialog& d) {
        auto* busca = qobject_cast<TfrmLancamentoOFx*>(&d);
        if (!busca)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        Script::clearShown();
        tecla(busca->btnPesquisar, Qt::Key_Space);
        if (!Script::shown().empty())
            pesquisa = Script::shown().back().text;
        EXPECT_EQ(busca->grdLancamentos->rowCount(), 0);
        Script::clearShown();
        Script::queueAnswer(platform::ui::No);
        tecla(busca->btnIncluir, Qt::Key_Space);
        if (!Script::shown().empty())
            pergunta = Script::shown().back().text;
        EXPECT_EQ(Script::pendingAnswers(), 0);
        d.reject();
        return int(QDialog::Rejected);
    });
    tela->grdOFX->setFocus();
    tecla(tela->btnFechar, Qt::Key_Space);
    EXPECT_TRUE(pesquisa.startsWith(QStringLiteral("Nenhum lançamento encontrado com estas informações."))) << pesquisa.toStdString();
    EXPECT_TRUE(pesquisa.contains(QStringLiteral("documento 7/A de CLIENTE PAGADOR"))) << pesquisa.toStdString();
    EXPECT_TRUE(pesquisa.contains(QStringLiteral("lançaria este valor uma segunda vez"))) << pesquisa.toStdString();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("Incluir um novo movimento mesmo assim?"))) << pergunta.toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_conta where id_conta = 9521")), QStringLiteral("0"));
    EXPECT_EQ(tela->cdsOFX.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Pendente"));
}

// "Remessa de Recebimentos" from its menu entry: nothing to send, then one
// receivable written and its path shown.
TEST_F(ConciliacaoBancariaTela, ReceivablesFileByKeyboard)
{
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Remessa de Recebimentos"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmRemessaRecebimento>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Gerar Remessa"));
    foto(QStringLiteral("5-remessa-recebimentos"));
    naOutraEstacao(QStringLiteral("delete from MOV_FINANCEIRO"));
    Script::clearShown();
    tela->btnConfirmar->setFocus();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não Existem Registro para atualização."));

    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9121, 'CLIENTE', 'CLIENTE')"));
    naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values (9131, 9121, 1, 1, 2,"
                                  " current_date, current_date + 30, 10, 0)"));
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Arquivo Gerado com sucesso. Arquivo: ")))
        << Script::shown().back().text.toStdString();
    ASSERT_FALSE(tela->arquivoGerado.isEmpty());
    QFile f(tela->arquivoGerado);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), 353 + 2);
    EXPECT_FALSE(testsupport::readValue(QStringLiteral("select dh_remessa_equifax from mov_financeiro where id_financeiro = 9131")).isEmpty());
}

// "Geração do Arquivo de Remessa" of "Depósito Identificado": the bank 001
// account by the keys, DEPBB.TXT written into its folder.
TEST_F(ConciliacaoBancariaTela, IdentifierFileByKeyboard)
{
    const QString envio = QDir(pasta).filePath(QStringLiteral("envio"));
    QDir().mkpath(envio);
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9141, 'DEPOSITANTE',"
                                  " 'DEPOSITANTE')"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, CD_CONTA,"
                                  " NO_DEPOSITO_RETIFICADO, DS_DIR_DEPOSITO_ENVIO) values (9151, 'BB DEPOSITOS', 9141, '001', '1234',"
                                  " '56789', '001', '%1')").arg(envio));
    naOutraEstacao(QStringLiteral("insert into MOV_DEPOSITO_IDENTIFICADO (ID_DEPOSITO_IDENTIFICADO, ID_PESSOA, VL_DEPOSITAR, DT_VALIDADE,"
                                  " CD_DEPOSITO_INICIAL, ST_ENVIAR_BANCO) values (9161, 9141, 10, current_date, '00000000000000123', 'S')"));
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Depósito Identificado|Geração do Arquivo de Remessa"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmGerarDepositoIdentificado>();
    ASSERT_NE(tela, nullptr);
    tela->lkConta->setFocus();
    for (int i = 0; i < tela->lkConta->count() && tela->lkConta->currentData() != QVariant(9151); ++i)
        tecla(tela->lkConta, Qt::Key_Down);
    ASSERT_EQ(tela->lkConta->currentData(), QVariant(9151));
    foto(QStringLiteral("6-deposito-identificado"));
    tecla(tela->lkConta, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Arquivo gerado com sucesso contendo 1 identificadores.")))
        << Script::shown().back().text.toStdString();
    QFile f(QDir(envio).filePath(QStringLiteral("DEPBB.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), 3 * 202);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select no_deposito_retificado from cad_conta where id_conta = 9151")),
              QStringLiteral("002"));
}

// "Processamento do Retorno dos Identificadores": the file typed, the
// answer written; the wrong kind given to the deposit screen is refused.
TEST_F(ConciliacaoBancariaTela, IdentifierReturnByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9171, 'DEPOSITANTE',"
                                  " 'DEPOSITANTE')"));
    naOutraEstacao(QStringLiteral("insert into MOV_DEPOSITO_IDENTIFICADO (ID_DEPOSITO_IDENTIFICADO, ID_PESSOA, VL_DEPOSITAR, DT_VALIDADE,"
                                  " CD_DEPOSITO_INICIAL) values (9181, 9171, 10, current_date, '00000000000000123')"));
    auto linha = [](std::initializer_list<std::pair<int, QString>> campos) {
        QString l(200, QLatin1Char(' '));
        for (const auto& [pos, texto] : campos)
            l.replace(pos - 1, texto.size(), texto);
        return l;
    };
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("SOLIDR.RET"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((linha({{34, QStringLiteral("SOLIDR")}}) + QStringLiteral("\r\n")
                 + linha({{16, QStringLiteral("1")}, {17, QStringLiteral("00000000000000123")}, {197, QStringLiteral("A001")}})
                 + QStringLiteral("\r\n"))
                    .toLatin1());
    }
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"),
                                    QStringLiteral("Depósito Identificado|Processamento do Retorno dos Identificadores"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmProcessamentoRetornoIdentificadores>();
    ASSERT_NE(tela, nullptr);
    tela->edtArquivo->setFocus();
    QTest::keyClicks(tela->edtArquivo, arquivo);
    foto(QStringLiteral("7-retorno-identificadores"));
    tecla(tela->edtArquivo, Qt::Key_Tab);
    tecla(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Arquivo processado com sucesso."));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select tp_retorno || cd_retorno from mov_deposito_identificado"
                                                    " where id_deposito_identificado = 9181")),
              QStringLiteral("A001"));

    QAction* deposito = mw->acaoMenu(QStringLiteral("Financeiro"),
                                     QStringLiteral("Depósito Identificado|Processamento do Retorno dos Depósitos"));
    ASSERT_NE(deposito, nullptr);
    deposito->trigger();
    QApplication::processEvents();
    auto* outra = ativa<TfrmProcessamentoRetornoDeposito>();
    ASSERT_NE(outra, nullptr);
    outra->edtArquivo->setFocus();
    QTest::keyClicks(outra->edtArquivo, arquivo);
    Script::clearShown();
    tecla(outra->btnConfirmar, Qt::Key_Space);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Este é um arquivo de identificadores. Utilize a rotina de Processamento de Retorno de Identificadores"));
}

// "Relatório de Depósitos Recebidos": a deposit of two cheques counted once.
TEST_F(ConciliacaoBancariaTela, ReceivedDepositsReportByKeyboard)
{
    // As the deposit return loads them: the deposit's line, then its
    // further cheque pointing to it.
    for (int id : {9191, 9192})
        naOutraEstacao(QStringLiteral("insert into MOV_DEPOSITO_RECEBIDO (ID_DEPOSITO_RECEBIDO, CD_DEPOSITO, TP_DEPOSITO, DT_DEPOSITO,"
                                      " VL_DEPOSITO, CD_AGENCIA_RECEBEDORA, CD_BANCO_CHEQUE, NO_CHEQUE, VL_CHEQUE, ID_DEPOSITO_PRINCIPAL)"
                                      " values (%1, '00000000000000123', '1', current_date, 250, '4321', '001', '%1', 125, %2)")
                           .arg(id)
                           .arg(id == 9191 ? QStringLiteral("null") : QStringLiteral("9191")));
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"),
                                    QStringLiteral("Depósito Identificado|Relatório de Depósitos Recebidos"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmParRelDepositosRecebidos>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->deInicial->date(), shared::hoje());
    tela->deInicial->setFocus();
    // Tab goes through the sections of each date, then on.
    for (int i = 0; i < 8 && QApplication::focusWidget() != tela->btnConfirmar; ++i)
        tecla(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(Script::shown().empty()) << Script::shown().back().text.toStdString();
    ASSERT_NE(tela->relatorio, nullptr);
    EXPECT_EQ(tela->relatorio->lblTotal->text, QStringLiteral("250,00"));
    EXPECT_EQ(tela->relatorio->lblQtde->text, QStringLiteral("1"));
    EXPECT_EQ(tela->relatorio->QRLabel15->text, QStringLiteral("quorvel Zodurad"));
    foto(QStringLiteral("8-depositos-recebidos"));
    tela->relatorio->close();
    QApplication::processEvents();
}

// "Relatório de Identificadores para Depósito": every identifier and the total.
TEST_F(ConciliacaoBancariaTela, IdentifierReportByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9201, 'DEPOSITANTE',"
                                  " 'DEPOSITANTE')"));
    for (int id : {9211, 9212})
        naOutraEstacao(QStringLiteral("insert into MOV_DEPOSITO_IDENTIFICADO (ID_DEPOSITO_IDENTIFICADO, ID_PESSOA, VL_DEPOSITAR,"
                                      " DT_VALIDADE, CD_DEPOSITO_INICIAL, ST_ENVIAR_BANCO) values (%1, 9201, 150.75, current_date,"
                                      " '000000000000%1', 'S')")
                           .arg(id));
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"),
                                    QStringLiteral("Depósito Identificado|Relatório de Identificadores para Depósito"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmParRelDepositoIdentificado>();
    ASSERT_NE(tela, nullptr);
    tela->btnConfirmar->setFocus();
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    EXPECT_TRUE(Script::shown().empty()) << Script::shown().back().text.toStdString();
    ASSERT_NE(tela->relatorio, nullptr);
    EXPECT_EQ(tela->relatorio->lblTotal->text, QStringLiteral("301,50"));
    EXPECT_EQ(tela->relatorio->QRLabel15->text, QStringLiteral("quorvel Zodurad"));
    foto(QStringLiteral("9-identificadores"));
}

// "Identificadores para Depósito": a new identifier typed by keyboard
// starts with its four marks off, takes digits only and is stored with
// its code zero-filled to 17; the bank's answer code shows its meaning.
TEST_F(ConciliacaoBancariaTela, IdentifierRegisterByKeyboard)
{
    using platform::db::DataSetState;
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9301, 'DEPOSITANTE CADASTRO',"
                                  " 'XDEPOSITANTE CADASTRO')"));
    naOutraEstacao(QStringLiteral("insert into FIX_EDI_OCORRENCIA_DEPOSITO (CD_OCORRENCIA, DS_OCORRENCIA) values ('001', 'IDENTIFICADOR ACEITO')"));
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Depósito Identificado|Identificadores para Depósito"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = ativa<TfrmIdentificadoresDeposito>();
    ASSERT_NE(tela, nullptr);
    platform::db::DataSet* ds = tela->dsPadrao->dataSet();
    // F2 from whichever page the register opened on.
    QWidget* alvo = tela->DBGrid1->isVisible() ? static_cast<QWidget*>(tela->DBGrid1) : tela->lkDepositante;
    alvo->setFocus();
    Script::clearShown();
    tecla(alvo, Qt::Key_F2);
    testsupport::esperaCliques();
    ASSERT_EQ(ds->state(), DataSetState::Insert) << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    for (const char* marca : {"ST_VALOR_IGUAL", "ST_DATA_IGUAL", "ST_ACEITA_REUTILIZACAO", "ST_ENVIAR_BANCO"})
        EXPECT_EQ(ds->fieldByName(QLatin1String(marca)).asString(), QStringLiteral("N")) << marca;
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    tela->lkDepositante->setFocus();
    QTest::keyClicks(tela->lkDepositante, QStringLiteral("XDEPOSITANTE"));
    QApplication::processEvents();
    EXPECT_EQ(tela->lkDepositante->currentData(), QVariant(9301));
    const auto digita = [](QWidget* w, const QString& texto) {
        w->setFocus();
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    };
    digita(tela->findChild<QLineEdit*>(QStringLiteral("NO_DOCUMENTO")), QStringLiteral("NF 77"));
    digita(tela->findChild<QLineEdit*>(QStringLiteral("VL_DEPOSITAR")), QStringLiteral("1234,56"));
    digita(tela->findChild<QLineEdit*>(QStringLiteral("DT_VALIDADE")), QStringLiteral("31/12/2026"));
    // Letters and signs typed into the code are dropped.
    digita(tela->edtCodigo, QStringLiteral("12a-3"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("123"));
    foto(QStringLiteral("8-identificador"));
    Script::clearShown();
    tecla(tela->edtCodigo, Qt::Key_F3);
    testsupport::esperaCliques();
    ASSERT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select ID_PESSOA || '|' || VL_DEPOSITAR || '|' || CD_DEPOSITO_INICIAL"
                                                                   " || '|' || ST_ENVIAR_BANCO from MOV_DEPOSITO_IDENTIFICADO"
                                                                   " where NO_DOCUMENTO = 'NF 77'")),
              QStringLiteral("9301|1234.56|00000000000000123|N"));
    EXPECT_TRUE(tela->edtDescricaoRetorno->text().isEmpty());

    // The bank answered: the code read back shows its meaning, read-only.
    naOutraEstacao(QStringLiteral("update MOV_DEPOSITO_IDENTIFICADO set TP_RETORNO = 'A', CD_RETORNO = '001'"
                                  " where NO_DOCUMENTO = 'NF 77'"));
    tecla(tela->edtCodigo, Qt::Key_F4);  // "Atualizar"
    testsupport::esperaCliques();
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CD_RETORNO")).asString(), QStringLiteral("001"));
    EXPECT_EQ(tela->edtDescricaoRetorno->text(), QStringLiteral("IDENTIFICADOR ACEITO"));
    EXPECT_TRUE(tela->findChild<QLineEdit*>(QStringLiteral("CD_RETORNO"))->isReadOnly());
    tela->ExibeTabela();
    QApplication::processEvents();
    foto(QStringLiteral("8-identificador-tabela"));
}

// "Depósitos Recebidos": shown for reading only, on either page.
TEST_F(ConciliacaoBancariaTela, ReceivedDepositsRegisterReadOnly)
{
    naOutraEstacao(QStringLiteral("insert into MOV_DEPOSITO_RECEBIDO (ID_DEPOSITO_RECEBIDO, CD_DEPOSITO, TP_DEPOSITO, DT_DEPOSITO,"
                                  " VL_DEPOSITO, CD_AGENCIA_RECEBEDORA) values (9321, '00000000000000123', '1', current_date, 250, '4321')"));
    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Depósito Identificado|Depósitos Recebidos"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = ativa<TfrmDepositoRecebido>();
    ASSERT_NE(tela, nullptr);
    const auto escondidos = [this] {
        for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttEditar, mw->bttExcluir, mw->bttCancelar})
            if (b->isVisible())
                return false;
        return true;
    };
    EXPECT_TRUE(escondidos());
    for (auto* e : tela->findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QStringLiteral("VL_")) || e->objectName().startsWith(QStringLiteral("CD_")))
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    tela->ExibeTabela();
    QApplication::processEvents();
    EXPECT_TRUE(escondidos());
    foto(QStringLiteral("9-depositos-recebidos"));
}

}  // namespace
