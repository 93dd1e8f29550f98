#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoContas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// Own company 1 (holder of account 40, bank 001), client 2; receipt motive
// 1 and payment motive 3; movement 7: a credit of 250,00 on 05/03/2026,
// number 000123, paid by client 2, linked to no document.
class MovimentoContasGerarTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF) values (1, 'MATRIZ LTDA',"
                           " 'MATRIZ', 'S', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (3, 'COMPRAS', 1, 1, 'N')"),
            QStringLiteral("update or insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA)"
                           " values (1, 'DEPOSITO', 2)"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, DV_AGENCIA, CD_CONTA) "
                           "values (40, 'BANCO X', 1, '001', '1234', '5', '998')"),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                           " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, ID_MOV_CONTA, DS_HISTORICO) values"
                           " (20, 'D20', 2, 1, 1, 2, '2026-04-01', '2026-05-06', 50, 0, 40, 0, 'ANTES')"),
            QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA, "
                           "NO_DOCUMENTO, VL_MOVIMENTO, DS_HISTORICO, ID_FAVORECIDO, TX_OBSERVACAO) values (7, 40, '2026-03-05', "
                           "'2026-03-06', 1, 2, '000123', 250, 'DEPOSITO CLIENTE', 2, 'envelope 5')"),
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

    TfrmMovimentoContas* movimentoSete()
    {
        auto* tela = qobject_cast<TfrmMovimentoContas*>(abre(QStringLiteral("TfrmMovimentoContas"), "FICHA"));
        if (!tela)
            return nullptr;
        QApplication::processEvents();
        tela->edDocumentoPesquisa->setText(QStringLiteral("000123"));
        tela->Btn_ConsultaClick();
        return tela;
    }
    static std::string avisos() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

TEST_F(MovimentoContasGerarTela, GerarAbreODocumentoFinanceiroPreenchidoDoMovimento)
{
    TfrmMovimentoContas* tela = movimentoSete();
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_EQ(platform::db::inteiro(dmFinanceiro->IBQ_MOV_CONTA, "ID_MOV_CONTA"), 7);
    ASSERT_TRUE(tela->bitGerar1->isEnabled());
    QStringList motivos;
    Script::queueDialog([&](QDialog& d) {
        // A picture of the dialog for a look, when a folder is named.
        if (const QString pasta = qEnvironmentVariable("ERP_PNG_DIALOGOS"); !pasta.isEmpty())
            d.grab().save(pasta + QStringLiteral("/gerar_movimento_financeiro.png"));
        auto* documento = d.findChild<QLineEdit*>(QStringLiteral("edDocumento"));
        QTest::keyClicks(documento, QStringLiteral("nf-12a"));
        auto* motivo = d.findChild<QComboBox*>(QStringLiteral("LK_Motivo"));
        for (int i = 0; i < motivo->count(); ++i)
            motivos << motivo->itemText(i);
        motivo->setCurrentIndex(motivo->findData(1));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edEmissao"))->text(), QStringLiteral("05/03/2026"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edDocCobranca"))->text(), QStringLiteral("000123"));
        QTest::keyClick(d.findChild<QPushButton*>(QStringLiteral("btnGerar")), Qt::Key_Space);
        return d.result();
    });
    QTest::keyClick(tela->bitGerar1, Qt::Key_Space);
    QApplication::processEvents();
    // A credit lists the receipt motives only.
    EXPECT_EQ(motivos, (QStringList{QString(), QStringLiteral("VENDAS")}));

    platform::db::DataSet& f = dmFinanceiro->IBQ_Financeiro;
    ASSERT_EQ(f.state(), DataSetState::Insert) << avisos();
    EXPECT_NE(qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild()), nullptr);
    const std::pair<const char*, QVariant> campos[] = {
        {"ID_PESSOA", 2},
        {"ID_TP_MOV_FINANC", 2},
        {"ID_EMPRESA", 1},
        {"ID_CONTA", 40},
        {"ID_MOV_CONTA", 7},
        {"ID_MOTIVO_FINANC", 1},
        {"DT_EMISSAO", QDate(2026, 3, 5)},
        {"DT_VENCTO", QDate(2026, 3, 5)},
        {"DT_BAIXA", QDate(2026, 3, 5)},
        {"DT_EXTRATO", QDate(2026, 3, 6)},
        {"NO_DOCUMENTO", QStringLiteral("NF-12A")},
        {"NO_DOC_COBRANCA", QStringLiteral("000123")},
        {"DS_HISTORICO", QStringLiteral("DEPOSITO CLIENTE")},
    };
    for (const auto& [campo, valor] : campos)
        EXPECT_EQ(f.fieldByName(QLatin1String(campo)).value().toString(), valor.toString()) << campo;
    EXPECT_EQ(f.fieldByName(QStringLiteral("VL_DOCUMENTO")).asDecimal(), platform::Decimal(250));
    f.cancel();
}

TEST_F(MovimentoContasGerarTela, BuscaRapidaContaOsMovimentosAchadosNaBarra)
{
    TfrmMovimentoContas* tela = movimentoSete();
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_EQ(dmFinanceiro->IBQ_MOV_CONTA.recordCount(), 1);
    EXPECT_EQ(mw->pnlQtdeRegistros->text(), shell::LegendaQtdeRegistros(1, tela->windowTitle()));
    EXPECT_EQ(mw->mywhere, QStringLiteral("BUSCARAPIDA"));

    tela->edDocumentoPesquisa->setText(QStringLiteral("999"));
    tela->Btn_ConsultaClick();
    EXPECT_EQ(mw->pnlQtdeRegistros->text(), shell::LegendaQtdeRegistros(0, tela->windowTitle()));
}

TEST_F(MovimentoContasGerarTela, ConsultarContaEMotivoPedemUmEscolhido)
{
    TfrmMovimentoContas* tela = movimentoSete();
    ASSERT_NE(tela, nullptr) << avisos();
    auto* conta = tela->findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    auto* motivo = tela->findChild<QPushButton*>(QStringLiteral("BitBtn6"));
    ASSERT_TRUE(conta && motivo);
    EXPECT_TRUE(conta->isEnabled());
    EXPECT_TRUE(motivo->isEnabled());
    clica(mw->bttIncluir);
    ASSERT_EQ(dmFinanceiro->IBQ_MOV_CONTA.state(), DataSetState::Insert);
    platform::db::poe(dmFinanceiro->IBQ_MOV_CONTA, "ID_MOTIVO_CONTA", QVariant());
    platform::db::poe(dmFinanceiro->IBQ_MOV_CONTA, "ID_CONTA", QVariant());
    tela->HabilitaBotoes();
    EXPECT_FALSE(conta->isEnabled());
    EXPECT_FALSE(motivo->isEnabled());
    platform::db::poe(dmFinanceiro->IBQ_MOV_CONTA, "ID_CONTA", 40);
    tela->HabilitaBotoes();
    EXPECT_TRUE(conta->isEnabled());
    EXPECT_FALSE(motivo->isEnabled());
    dmFinanceiro->IBQ_MOV_CONTA.cancel();
}

TEST_F(MovimentoContasGerarTela, ChequePreDatadoDoMovimento)
{
    TfrmMovimentoContas* tela = movimentoSete();
    ASSERT_NE(tela, nullptr) << avisos();
    ASSERT_TRUE(tela->btnGerarCheque->isEnabled());
    QTest::keyClick(tela->btnGerarCheque, Qt::Key_Space);
    QApplication::processEvents();
    platform::db::DataSet& q = dmFinanceiro->IBQ_CadastroCheque;
    ASSERT_EQ(q.state(), DataSetState::Insert) << avisos();
    const std::pair<const char*, QString> campos[] = {
        {"CD_BANCO", QStringLiteral("1")},
        {"CD_AGENCIA", QStringLiteral("1234")},
        {"CD_CONTA", QStringLiteral("998")},
        {"NR_CHEQUE", QStringLiteral("123")},
        {"DT_VENCIMENTO", QDate(2026, 3, 5).toString(Qt::ISODate)},
        {"DT_EMISSAO", shared::hoje().toString(Qt::ISODate)},
        {"DT_ENTREGA", shared::hoje().toString(Qt::ISODate)},
        {"NM_EMITENTE", QStringLiteral("MATRIZ")},
        {"NO_CNPJ_CPF", QStringLiteral("11222333000181")},
        {"ID_EMPRESA", QStringLiteral("1")},
        {"ID_PESSOA_ENTREGUE", QStringLiteral("2")},
        {"DS_OBSERVACAO", QStringLiteral("envelope 5")},
    };
    for (const auto& [campo, valor] : campos)
        EXPECT_EQ(q.fieldByName(QLatin1String(campo)).value().toString().trimmed(), valor) << campo;
    EXPECT_EQ(q.fieldByName(QStringLiteral("VL_CHEQUE")).asDecimal(), platform::Decimal(250));
    q.cancel();
}

TEST_F(MovimentoContasGerarTela, FecharAtualizaODocumentoQueChamou)
{
    auto* financeiro = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    ASSERT_NE(financeiro, nullptr) << avisos();
    financeiro->FiltraMovimentos(QStringLiteral(" where id_financeiro = 20"));
    ASSERT_EQ(financeiro->edHistorico->text(), QStringLiteral("ANTES"));
    TfrmMovimentoContas* tela = movimentoSete();
    ASSERT_NE(tela, nullptr) << avisos();
    tela->bChamadaTelaFinanceiro = true;
    // What the movements screen wrote to the document meanwhile.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DS_HISTORICO = 'DEPOIS' where ID_FINANCEIRO = 20")});
    shared::mainConnection().IBTransaction.commit();
    tela->close();
    QApplication::processEvents();
    EXPECT_EQ(financeiro->edHistorico->text(), QStringLiteral("DEPOIS")) << avisos();
}

// Opening the screen reads each list once, the accounts of the record, of
// the search and of the balance update alike, and the people register whole
// (the payees) once; so does each later activation, whose lists follow what
// other workstations registered meanwhile.
TEST_F(MovimentoContasGerarTela, OpeningAndEachActivationReadEachListOnce)
{
    const auto leiturasPessoas = [](const platform::db::PlanRecorder& leituras, const char* quando) {
        int vezes = 0;
        for (const auto& st : leituras.statements()) {
            EXPECT_EQ(st.times, 1) << quando << ": " << st.sql.simplified().toStdString();
            const QString sql = st.sql.simplified().toLower();
            if (sql.contains(QLatin1String("from cad_pessoa")) && !sql.contains(QLatin1String("where")))
                vezes += st.times;
        }
        return vezes;
    };
    TfrmMovimentoContas* tela = nullptr;
    {
        platform::db::PlanRecorder leituras;
        tela = qobject_cast<TfrmMovimentoContas*>(abre(QStringLiteral("TfrmMovimentoContas"), "FICHA"));
        ASSERT_NE(tela, nullptr) << avisos();
        QApplication::processEvents();
        EXPECT_EQ(leiturasPessoas(leituras, "opening"), 1);
    }
    EXPECT_GE(tela->LK_Favorecido->findData(2), 0);

    testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR)"
                                         " values (3, 'FORNECEDOR NOVO', 'FORNECEDOR', 'S')")});
    shared::mainConnection().IBTransaction.commit();
    auto* outra = mw->mdiArea->addSubWindow(new QWidget);
    outra->show();
    mw->mdiArea->setActiveSubWindow(outra);
    QApplication::processEvents();
    {
        platform::db::PlanRecorder leituras;
        mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tela->parentWidget()));
        QApplication::processEvents();
        EXPECT_EQ(leiturasPessoas(leituras, "activation"), 1);
    }
    EXPECT_GE(tela->LK_Favorecido->findData(3), 0) << "the activation lists the person registered meanwhile";
    outra->close();
    testsupport::execute({QStringLiteral("delete from CAD_PESSOA where ID_PESSOA = 3")});
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace

namespace {

// A new database, as the program makes it, with nothing registered yet.
class MotivosContaInstalados : public testsupport::InstalledDatabaseSuite {};

// The movement of a settled document can be written on a new database: the
// dialog offers debit motives to a payment and credit motives to a receipt.
TEST_F(MotivosContaInstalados, TheMovementDialogOffersMotivesOfTheDocumentsSide)
{
    const struct {
        int lado;
        QStringList motivos;
    } casos[] = {
        {1, {QStringLiteral("PAGAMENTO"), QStringLiteral("TARIFA BANCARIA")}},
        {2, {QStringLiteral("DEPOSITO"), QStringLiteral("RECEBIMENTO")}},
    };
    for (const auto& c : casos) {
        TfrmGerarMovimentoContaCorrente dialogo(c.lado);
        QStringList oferecidos;
        for (int i = 0; i < dialogo.LK_Motivo->count(); ++i)
            if (dialogo.LK_Motivo->itemData(i).toInt() > 0)
                oferecidos << dialogo.LK_Motivo->itemText(i);
        oferecidos.sort();
        EXPECT_EQ(oferecidos, c.motivos) << c.lado;
    }
}

}  // namespace
