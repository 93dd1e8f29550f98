#include "commercial/forms/UnEspecificacoesTexto.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using platform::db::DataSetState;
using platform::ui::Script;

namespace {

QString gravadoSD(const QString& sql)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), sql);
}

// Document 600 (open) of company 1 for client 2, type 41 "Servico" of a
// model taking two services; service S1 "MONTAGEM" at 25.00.
class NFComercioServicosDespesasTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-servicos-despesas"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " QT_MAX_SERVICO, ID_TP_DOCUMENTO) values (61, 'OS', 'ORDEM', 990, 10, 2, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ID_MODELO_DOC, ST_IMPRIME_NOTA, ST_ATIVA) values (41, 'S', 'Servico', 2, 61, 'S', 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 41)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_COMISSAO, ID_SUGERIR_COMISSAO, ST_ATIVA) values (42, 'C', 'Venda Comissionada', 2, 'S', 1, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 42)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, PO_COMISSAO) values (10, 'PRODUTO', 'UN', 5)",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, VL_SERVICO,"
            " DS_UNIDADE) values (1, 'S1', 'MONTAGEM', 'MONTAGEM', 1, 25, 'H')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO_DESPESA", "delete from MOV_NF_COMERCIO_SERVICO",
                              "delete from MOV_NF_COMERCIO_SERIE", "delete from MOV_NF_COMERCIO_ITEM",
                              "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                              "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, VL_DESPESA_EXTRA) "
                              "values (600, 1, 41, 2, 1, '2026-03-12', 2, 0)"});
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
    }

    // Opens document 600 on the page numbered `digito`.
    TfrmNFComercio* abreNaAba(Qt::Key digito)
    {
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,600");
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        if (!tela)
            return nullptr;
        QApplication::processEvents();
        // A click on the page's tab: the page's step runs.
        tela->pc->setCurrentIndex(int(digito - Qt::Key_1));
        QApplication::processEvents();
        return tela;
    }
    void foto(QWidget* w, const char* nome) const
    {
        w->window()->grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }
    static std::string vistasSD() { return testsupport::mensagens().join(QLatin1Char('\n')).toStdString(); }
};

// Alt+3 from the first page shows the document's service lines with the
// service list filled, so a service can be chosen with the keys at once.
TEST_F(NFComercioServicosDespesasTela, AltThreeReadsThePageLinesAndLists)
{
    testsupport::execute({"update or insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (60, 'SERVICOS')"
                          " matching (ID_GRUPO_CUSTO)",
                          "update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO)"
                          " values (60, 'OFICINA', 60, '3.1.01') matching (ID_CENTRO_CUSTO)",
                          "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                          " DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO, ID_CENTRO_CUSTO) values (6001, 600, 1,"
                          " 'MONTAGEM', 1, 25, 25, 60)"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNaAba(Qt::Key_1);
    ASSERT_TRUE(tela);
    tela->lkCodigoServico->clear();
    tecla(tela->pc, Qt::Key_3, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 2);
    EXPECT_GE(tela->lkCodigoServico->findData(1), 0) << "the service list is read";
    platform::db::DataSet& servicos = dmProdutos->IBQ_Comercio_Servico;
    ASSERT_TRUE(servicos.active());
    EXPECT_EQ(servicos.recordCount(), 1);
    EXPECT_EQ(tela->Label_QtdServico->text(), QStringLiteral("Serviços: 1"));
    // The line's cost centre shows by code and by name, not to be chosen here.
    EXPECT_EQ(tela->lkCodigoCentroCusto->currentText(), QStringLiteral("3.1.01"));
    EXPECT_EQ(tela->lkCentroCusto->currentText(), QStringLiteral("OFICINA"));
    EXPECT_FALSE(tela->lkCodigoCentroCusto->isEnabled());
    EXPECT_FALSE(tela->lkCentroCusto->isEnabled());
}

TEST_F(NFComercioServicosDespesasTela, AServiceLineIsAddedSpecifiedAndDeletedByKeyboard)
{
    auto* tela = abreNaAba(Qt::Key_3);
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->pc->currentIndex(), 2);
    platform::db::DataSet& servicos = dmProdutos->IBQ_Comercio_Servico;

    // F2: a new line, the service combo focused; Home and Down choose S1,
    // which fills it.
    tecla(tela->pc, Qt::Key_F2);
    ASSERT_EQ(servicos.state(), DataSetState::Insert) << vistasSD();
    // the client's city has no ISS rate: told, and the line stays
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral(
        "Não foi informada a alíquota do ISS da cidade do endereço de entrega do remetente/destinatário")))
        << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(QApplication::focusWidget(), tela->lkCodigoServico);
    ASSERT_EQ(tela->lkCodigoServico->findData(1), 1);
    tecla(tela->lkCodigoServico, Qt::Key_Home);
    EXPECT_EQ(tela->lkCodigoServico->currentIndex(), 0);
    tecla(tela->lkCodigoServico, Qt::Key_Down);
    EXPECT_EQ(tela->lkCodigoServico->currentData(), QVariant(1));
    EXPECT_EQ(servicos.fieldByName(QStringLiteral("ID_SERVICO")).asInteger(), 1) << vistasSD();
    EXPECT_EQ(tela->DBEdit60->text(), QStringLiteral("MONTAGEM"));
    tela->DBEdit51->setFocus();
    digita(tela->DBEdit51, QStringLiteral("2"));
    EXPECT_EQ(tela->Edt_ValorTotalServicos->text(), QStringLiteral("50,00"));
    tecla(QApplication::focusWidget(), Qt::Key_F3);
    ASSERT_EQ(servicos.state(), DataSetState::Browse) << vistasSD();
    EXPECT_EQ(gravadoSD(QStringLiteral("select DS_SERVICO_NF || ':' || QT_SERVICO || ':' || VL_TOTAL_SERVICO"
                                       " from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 600")),
              QStringLiteral("MONTAGEM:2.0000:50.00"));
    foto(tela, "aba-servicos");

    // Alt+E: the line's technical details, typed and saved in its dialog.
    bool mostrado = false;
    Script::queueDialog([&](QDialog& d) {
        mostrado = true;
        auto* dialogo = qobject_cast<TfrmEspecificacoesTexto*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Especificações Técnicas"));
        EXPECT_EQ(dialogo->btnConfirmar->text(), QStringLiteral("&Salvar"));
        d.show();
        dialogo->memo->setFocus();
        QTest::keyClicks(dialogo->memo, QStringLiteral("Troca do rolamento"));
        d.grab().save(QDir(pasta).filePath(QStringLiteral("especificacoes-servico.png")));
        dialogo->btnConfirmar->click();
        return d.result();
    });
    tecla(tela->pc, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(gravadoSD(QStringLiteral("select TX_COMPLEMENTAR from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 600")),
              QStringLiteral("Troca do rolamento"))
        << vistasSD();

    // F5 and Yes: deleted and committed.
    responde(platform::ui::Yes);
    tecla(tela->RxDBGrid3, Qt::Key_F5);
    EXPECT_EQ(gravadoSD(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERVICO")), QStringLiteral("0")) << vistasSD();

    // Alt+S: the client's own service as a new line, saved by F3.
    testsupport::execute({"update CAD_PESSOA set ID_SERVICO = 1, QT_SERVICO = 3 where ID_PESSOA = 2"});
    shared::mainConnection().IBTransaction.commit();
    tecla(tela->pc, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(servicos.state(), DataSetState::Insert) << vistasSD();
    tecla(tela->pc, Qt::Key_F3);
    EXPECT_EQ(gravadoSD(QStringLiteral("select DS_SERVICO_NF || ':' || QT_SERVICO || ':' || VL_TOTAL_SERVICO"
                                       " from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 600")),
              QStringLiteral("MONTAGEM:3.0000:75.00"))
        << vistasSD();
}

TEST_F(NFComercioServicosDespesasTela, ExpensesShowTheirTotalsAndTheHeaderKeepsItsUntilTheNextSave)
{
    auto* tela = abreNaAba(Qt::Key_4);
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->pc->currentIndex(), 3);
    struct Despesa {
        const char* descricao;
        const char* valor;
        bool direta;
        const char* todas;
        const char* diretas;
    };
    const Despesa despesas[] = {{"FRETE", "10,00", true, "10,00", "10,00"}, {"ESTADIA", "5,00", false, "15,00", "10,00"}};
    for (const Despesa& d : despesas) {
        SCOPED_TRACE(d.descricao);
        tecla(tela->pc, Qt::Key_F2);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio_Despesa.state(), DataSetState::Insert) << vistasSD();
        tela->DBEdit72->setFocus();
        digita(tela->DBEdit72, QString::fromLatin1(d.descricao));
        digita(tela->DBEdit73, QString::fromLatin1(d.valor));
        if (d.direta) {
            tela->DBCheckBox10->setFocus();
            QTest::keyClick(tela->DBCheckBox10, Qt::Key_Space);
        }
        tela->DBDateEdit6->setFocus();
        digita(tela->DBDateEdit6, QStringLiteral("15/03/2026"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio_Despesa.state(), DataSetState::Browse) << vistasSD();
        EXPECT_EQ(tela->curValorTotalDespesas->text(), QLatin1String(d.todas));
        EXPECT_EQ(tela->curValorTotalDespesasDiretas->text(), QLatin1String(d.diretas));
    }
    EXPECT_EQ(gravadoSD(QStringLiteral("select cast(VL_DESPESA_EXTRA as varchar(20)) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 600")),
              QStringLiteral("15.00"));
    foto(tela, "aba-despesas");

    // F5 on the newest row (the 5.00 one), Yes: the total shown drops at
    // once, the header keeps 15.00 until the next expense is saved.
    platform::db::DataSet& ds = dmProdutos->IBQ_NF_Comercio_Despesa;
    ds.first();
    ASSERT_EQ(ds.fieldByName(QStringLiteral("DS_DESPESA")).asString(), QStringLiteral("ESTADIA"));
    responde(platform::ui::Yes);
    tecla(tela->RxDBGrid4, Qt::Key_F5);
    EXPECT_EQ(tela->curValorTotalDespesas->text(), QStringLiteral("10,00")) << vistasSD();
    EXPECT_EQ(tela->curValorTotalDespesasDiretas->text(), QStringLiteral("10,00"));
    EXPECT_EQ(gravadoSD(QStringLiteral("select count(*) from MOV_NF_COMERCIO_DESPESA")), QStringLiteral("1"));
    EXPECT_EQ(gravadoSD(QStringLiteral("select cast(VL_DESPESA_EXTRA as varchar(20)) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 600")),
              QStringLiteral("15.00"));
}

// A printed document: the equipment's texts are shown, not changed.
TEST_F(NFComercioServicosDespesasTela, EquipmentTextsOfAPrintedDocumentOnlyClose)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 600",
                          "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO, NO_SERIE,"
                          " TX_DEFEITO_CLIENTE) values (1, 600, 10, 'A1', 'NAO LIGA')"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNaAba(Qt::Key_6);
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->pc->currentIndex(), 5);
    ASSERT_EQ(tela->series().IBQ_NoSerie.recordCount(), 1) << vistasSD();
    bool mostrado = false;
    Script::queueDialog([&](QDialog& d) {
        mostrado = true;
        auto* dialogo = qobject_cast<TfrmEspecificacoesTexto*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Defeito Reclamado ( Sintoma )"));
        EXPECT_EQ(dialogo->memo->toPlainText(), QStringLiteral("NAO LIGA"));
        EXPECT_FALSE(dialogo->memo->isEnabled());
        EXPECT_EQ(dialogo->btnConfirmar->text(), QStringLiteral("&Fechar"));
        d.show();
        d.grab().save(QDir(pasta).filePath(QStringLiteral("defeito-reclamado.png")));
        dialogo->btnConfirmar->click();
        return d.result();
    });
    clica(tela->btnDefeitoReclamado);
    EXPECT_TRUE(mostrado) << vistasSD();
    foto(tela, "aba-equipamentos");
}

// Alt+S on the products page puts the type's suggestion (the product's
// 5 %) as a question and writes it on Yes.
TEST_F(NFComercioServicosDespesasTela, TheProductCommissionIsSuggestedByKeyboard)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 42 where ID_NF_COMERCIO = 600",
                          "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                          " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CT_REVENDEDOR)"
                          " values (60001, 600, 10, 'PRODUTO', 1, 1, 100, 100, 0, 'R')"});
    shared::mainConnection().IBTransaction.commit();
    auto* tela = abreNaAba(Qt::Key_2);
    ASSERT_TRUE(tela);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    ASSERT_TRUE(tela->btnSugerirComissao->isEnabled());
    Script::clearShown();
    responde(platform::ui::Yes);
    tecla(tela->pc, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(testsupport::mensagens().join(QLatin1Char('|')).startsWith(QStringLiteral("Sugestão para Comissão : ")))
        << vistasSD();
    EXPECT_EQ(gravadoSD(QStringLiteral("select cast(PO_COMISSAO as varchar(20)) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 60001")),
              QStringLiteral("5.00"));
}

}  // namespace
