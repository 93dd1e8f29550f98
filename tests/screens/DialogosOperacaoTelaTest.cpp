// The operation form's satellite dialogs reached through the program's own
// start-up on a new installation, each from its button by keyboard, at
// 1366x768.
#include "commercial/forms/UnAlterarFaseProcesso.h"
#include "commercial/forms/UnConfEntradaProduto.h"
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/forms/UnDetalhesArmazenagem.h"
#include "commercial/forms/UnDialogosOperacao.h"
#include "commercial/forms/UnEquipCliente.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QTableWidget>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using platform::ui::Script;

namespace {

// A firm's rows on the new installation: company 9001 selling to client
// 9002 (whose equipment is product 9001), carrier 9003; type 9001 keeps
// storage and checks received goods; operation T-9001 (open) with a line
// of product 9001 at quantity 0 and an equipment line.
class DialogosOperacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("dialogos-operacao"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (9001, '9001', 'Empresa Teste', 'EMPRESA TESTE', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (9002, '9002', 'Cliente Teste', 'CLIENTE TESTE', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (9003, '9003', 'Transportes',"
            " 'TRANSPORTES')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_CLIENTE, NO_REGISTRO, PESO_BRUTO,"
            " VL_COMPRIMENTO, VL_ALTURA, VL_LARGURA, VL_ATACADO, VL_VENDA) values (9001, 'P9001', 'BOMBA DAGUA', 'UN',"
            " 9002, 'R-1', 2.5, 30, 20, 10, 90, 120)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_SAIDA_ARMAZENAGEM, ST_CONFERENCIA_ENTRADA)"
            " values (9001, 'VT', 'Venda Teste', 2, 'S', 20, 'S')",
            QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 9001)")
                .arg(usuario()),
            QStringLiteral("update SIS_USUARIO set ST_PERMITIR_ACESSO_CUSTO_OP_COM = 'S' where ID_USUARIO = %1")
                .arg(usuario()),
            "insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (9001, 'EM ANDAMENTO')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_TRANSPORTADORA)"
            " values (9001, 9001, 9001, 9002, 1, current_date, 'T', 9001, 2, 9003)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO, NO_ITEM) values (90011, 9001, 9001, 'BOMBA DAGUA', 0, 0, 1)",
            "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO, NO_SERIE)"
            " values (90011, 9001, 9001, 'S-1')",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
        QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
        ASSERT_NE(operacoes, nullptr);
        operacoes->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        tela = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
        ASSERT_NE(tela, nullptr);
        tela->edtBuscaSerie->setFocus();
        QTest::keyClicks(tela->edtBuscaSerie, QStringLiteral("T"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("9001"));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 9001)
            << avisos().toStdString();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        testsupport::esperaCliques();
    }
    void pagina(Qt::Key numero) { tecla(tela->pc, numero, Qt::AltModifier); }
    static QString avisos()
    {
        QStringList l;
        for (const auto& m : Script::shown())
            l << m.text;
        return l.join(QLatin1Char('\n'));
    }

    // Presses `botao` by keyboard and expects the dialog T: it is shown
    // over the screen and photographed, then `responde` answers it with keys.
    template <typename T>
    bool dialogo(QPushButton* botao, const char* nome, const std::function<void(T&)>& responde)
    {
        bool visto = false;
        Script::queueDialog([&, nome](QDialog& d) {
            auto* t = qobject_cast<T*>(&d);
            if (!t)
                return int(QDialog::Rejected);
            visto = true;
            d.setWindowModality(Qt::ApplicationModal);
            d.show();
            d.move(mw->geometry().center() - d.rect().center());
            QApplication::processEvents();
            EXPECT_LE(d.frameGeometry().width(), 1366) << nome;
            EXPECT_LE(d.frameGeometry().height(), 768) << nome;
            const QImage imagem = telas::fotoTela(*mw);
            imagem.save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
            if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
                imagem.save(QDir(outra).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
            responde(*t);
            QApplication::processEvents();
            return d.result();
        });
        EXPECT_TRUE(botao->isVisible()) << nome;
        tecla(botao, Qt::Key_Space);
        if (!visto)
            Script::clearShown();
        return visto;
    }
    static void esc(QDialog& d)
    {
        QWidget* foco = d.focusWidget() ? d.focusWidget() : &d;
        QTest::keyClick(foco, Qt::Key_Escape);
    }

    TfrmNFComercio* tela = nullptr;
};

TEST_F(DialogosOperacaoTela, EachDialogOpensFromItsButtonByKeyboard)
{
    // "2.Produtos": storage details and the price options.
    pagina(Qt::Key_2);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    EXPECT_TRUE(dialogo<TfrmDetalhesArmazenagem>(tela->btnDetalhesArmazenagem, "dialogo-detalhes-armazenagem",
                                                 [](TfrmDetalhesArmazenagem& d) { esc(d); }))
        << avisos().toStdString();
    EXPECT_TRUE(dialogo<TfrmOpcoesPrecoOperacaoComercial>(tela->BitBtn6, "dialogo-opcoes-preco",
                                                          [](TfrmOpcoesPrecoOperacaoComercial& d) { esc(d); }))
        << avisos().toStdString();

    // The line's quantity typed from 0: the conference, confirmed by keys.
    bool conferiu = false;
    Script::queueDialog([&](QDialog& d) {
        auto* c = qobject_cast<TfrmConfEntradaProduto*>(&d);
        if (!c)
            return int(QDialog::Rejected);
        conferiu = true;
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        d.move(mw->geometry().center() - d.rect().center());
        QApplication::processEvents();
        telas::fotoTela(*mw).save(QDir(pasta).filePath(QStringLiteral("dialogo-conferencia.png")));
        EXPECT_LE(d.frameGeometry().height(), 768);
        for (QButtonGroup* g : {c->rgEspecificacoes, c->rgFoto, c->rgAnexo}) {
            g->button(0)->setFocus();
            QTest::keyClick(g->button(0), Qt::Key_Space);
        }
        tecla(c->btnSugerirPesoBruto, Qt::Key_Space);
        tecla(c->btnSugerirMedidas, Qt::Key_Space);
        tecla(c->btnConfirmar, Qt::Key_Space);
        return d.result();
    });
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    ASSERT_TRUE(linhas.active());
    ASSERT_EQ(linhas.recordCount(), 1);
    tela->DBEdit16->setFocus();
    QTest::keyClick(tela->DBEdit16, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->DBEdit16, QStringLiteral("2"));
    EXPECT_EQ(linhas.state(), platform::db::DataSetState::Edit);
    QTest::keyClick(tela->DBEdit16, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(tela->btnSalvarItem->isEnabled());
    tecla(tela->btnSalvarItem, Qt::Key_Space);
    EXPECT_TRUE(conferiu) << avisos().toStdString();
    if (!conferiu)
        Script::takeDialog();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select id_situacao_foto || ' ' || peso_liquido from"
                                                                   " cad_produto where id_produto = 9001")),
              QStringLiteral("-224 2.500"))
        << avisos().toStdString();

    // "4.Despesas": the indirect expenses.
    pagina(Qt::Key_4);
    auto* despesas = tela->findChild<QPushButton*>(QStringLiteral("btnEditarDespesas"));
    ASSERT_NE(despesas, nullptr);
    EXPECT_TRUE(dialogo<TfrmCadastroDespesasNF>(despesas, "dialogo-despesas-indiretas",
                                                [](TfrmCadastroDespesasNF& d) { esc(d); }))
        << avisos().toStdString();

    // "6.Detalhes Técnicos": the customer's equipment and the serial number.
    pagina(Qt::Key_6);
    EXPECT_TRUE(dialogo<TfrmEquipCliente>(tela->btMostraEquip, "dialogo-equipamentos-cliente",
                                          [](TfrmEquipCliente& d) { QTest::keyClick(d.grdEquipamentos, Qt::Key_Return); }))
        << avisos().toStdString();
    // Enter added an equipment line with the customer's equipment, left to be saved.
    auto& series = tela->series().IBQ_NoSerie;
    EXPECT_EQ(series.state(), platform::db::DataSetState::Insert);
    EXPECT_EQ(series.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 9001);
    series.cancel();
    series.locate(QStringLiteral("ID_NF_COMERCIO_SERIE"), 90011);
    EXPECT_TRUE(dialogo<TfrmAlterarSerieDetalhesTecnicos>(tela->btnAlterarNoSerie, "dialogo-numero-serie",
                                                          [](TfrmAlterarSerieDetalhesTecnicos& d) {
                                                              QTest::keyClicks(d.edtNoSerie, QStringLiteral("x9"));
                                                              esc(d);
                                                          }))
        << avisos().toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select no_serie from mov_nf_comercio_serie where id_nf_comercio_serie = 90011")),
              QStringLiteral("X9"));

    // "8.Dados Adicionais": export details, carrier and plate.
    pagina(Qt::Key_8);
    EXPECT_TRUE(dialogo<TfrmDetalhesExportacao>(tela->btnInformacaoExportacao, "dialogo-exportacao",
                                                [](TfrmDetalhesExportacao& d) { esc(d); }))
        << avisos().toStdString();
    EXPECT_TRUE(dialogo<TfrmAlterarPlacaVeiculoNF>(tela->tbnAlterarPlacaVeiculo, "dialogo-placa-veiculo",
                                                   [](TfrmAlterarPlacaVeiculoNF& d) {
                                                       d.mskPlacaVeiculo->setFocus();
                                                       QTest::keyClicks(d.mskPlacaVeiculo, QStringLiteral("abc1d23"));
                                                       tecla(d.btnOk, Qt::Key_Space);
                                                   }))
        << avisos().toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select ds_placa_veiculo from mov_nf_comercio where id_nf_comercio = 9001")),
              QStringLiteral("ABC1D23"));

    // "9.Controle": the phase and the storage document's deletion.
    pagina(Qt::Key_9);
    EXPECT_TRUE(dialogo<TfrmAlterarFaseProcesso>(tela->btnAlterarFaseProcesso, "dialogo-alterar-fase",
                                                 [](TfrmAlterarFaseProcesso& d) {
                                                     d.lkFase->setFocus();
                                                     QTest::keyClicks(d.lkFase, QStringLiteral("EM AND"));
                                                     tecla(d.btnSalvar, Qt::Key_Space);
                                                 }))
        << avisos().toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select id_situacao_orcamento from mov_nf_comercio where id_nf_comercio = 9001")),
              QStringLiteral("9001"));
    EXPECT_TRUE(dialogo<TfrmConfirmarExcluirDocArmazenagem>(tela->BitBtn16, "dialogo-excluir-armazenagem",
                                                            [](TfrmConfirmarExcluirDocArmazenagem& d) { esc(d); }))
        << avisos().toStdString();

    // Closing the form on the open document: "DOCUMENTO PENDENTE", Esc stays.
    bool pendente = false;
    Script::queueDialog([&](QDialog& d) {
        auto* p = qobject_cast<TfrmMensagemConfirmarSairOperacaoComercial*>(&d);
        if (!p)
            return int(QDialog::Rejected);
        pendente = true;
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        d.move(mw->geometry().center() - d.rect().center());
        QApplication::processEvents();
        telas::fotoTela(*mw).save(QDir(pasta).filePath(QStringLiteral("dialogo-documento-pendente.png")));
        esc(d);
        return d.result();
    });
    QPointer<QWidget> operacao(tela);
    tela->parentWidget()->close();
    QApplication::processEvents();
    testsupport::liberaFechadas();
    EXPECT_TRUE(pendente) << avisos().toStdString();
    EXPECT_FALSE(operacao.isNull()) << "Esc keeps the document on the screen";
}

// A new installation brings the separation, approval and archiving phases: the open
// operation is archived from its phase dialog by keyboard, the reason
// asked for before it is saved. A database of its own.
class FasesInstaladasTela : public DialogosOperacaoTela {
protected:
    QString nomePasta() const override { return QStringLiteral("fases-instaladas"); }
};

TEST_F(FasesInstaladasTela, TheInstalledPhasesArchiveAnOperation)
{
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(ID_SITUACAO_ORCAMENTO || ' ' || DS_SITUACAO_ORCAMENTO, '|')"
                                                 " from (select * from FIX_SITUACAO_ORCAMENTO where ID_SITUACAO_ORCAMENTO < 9000"
                                                 " order by ID_SITUACAO_ORCAMENTO)")),
              QStringLiteral("-3 AGUARDANDO CONFERÊNCIA|-2 LIBERADO PARA SEPARAÇÃO|2 APROVADO|3 ARQUIVADO"));
    pagina(Qt::Key_9);
    QString recusa;
    EXPECT_TRUE(dialogo<TfrmAlterarFaseProcesso>(tela->btnAlterarFaseProcesso, "dialogo-arquivar",
                                                 [&](TfrmAlterarFaseProcesso& d) {
                                                     EXPECT_GE(d.lkFase->findText(QStringLiteral("APROVADO")), 0);
                                                     d.lkFase->setFocus();
                                                     QTest::keyClicks(d.lkFase, QStringLiteral("ARQ"));
                                                     EXPECT_EQ(d.lkFase->currentText(), QStringLiteral("ARQUIVADO"));
                                                     tecla(d.btnHoje, Qt::Key_Space);
                                                     Script::clearShown();
                                                     tecla(d.btnSalvar, Qt::Key_Space);
                                                     recusa = avisos();
                                                     d.edtObservacoes->setFocus();
                                                     QTest::keyClicks(d.edtObservacoes, QStringLiteral("Cliente desistiu"));
                                                     tecla(d.btnSalvar, Qt::Key_Space);
                                                 }))
        << avisos().toStdString();
    EXPECT_EQ(recusa, QStringLiteral("Informe o motivo do Arquivamento no campo de observações"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select trim(ID_SITUACAO_ORCAMENTO || ' ' || DS_MOTIVO_FINALIZACAO || ' ' ||"
                                                 " iif(DT_SITUACAO_ORCAMENTO = current_date, 'hoje', 'outro dia')) from MOV_NF_COMERCIO"
                                                 " where ID_NF_COMERCIO = 9001")),
              QStringLiteral("3 Cliente desistiu hoje"));
}

// A new installation's storage rows: "Detalhes da Armazenagem" offers the
// presentations and the warehouse it ships, and a row typed by keyboard
// is saved with them. A database of its own.
class ArmazenagemInstalacaoTela : public DialogosOperacaoTela {
protected:
    QString nomePasta() const override { return QStringLiteral("armazenagem-instalacao"); }
};

TEST_F(ArmazenagemInstalacaoTela, StorageDetailsWorkWithTheRowsANewDatabaseShips)
{
    pagina(Qt::Key_2);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    QStringList apresentacoes, locais;
    QString recusas;
    EXPECT_TRUE(dialogo<TfrmDetalhesArmazenagem>(tela->btnDetalhesArmazenagem, "armazenagem-instalacao",
                                                 [&](TfrmDetalhesArmazenagem& d) {
                                                     for (int i = 0; i < d.lkApresentacao->count(); ++i)
                                                         apresentacoes << d.lkApresentacao->itemText(i);
                                                     for (int i = 0; i < d.lkLocal->count(); ++i)
                                                         locais << d.lkLocal->itemText(i);
                                                     tecla(d.btnIncluir, Qt::Key_Space);
                                                     d.lkApresentacao->setCurrentIndex(d.lkApresentacao->findText(QStringLiteral("UN")));
                                                     d.edtLote->setFocus();
                                                     QTest::keyClicks(d.edtLote, QStringLiteral("L1"));
                                                     d.lkLocal->setCurrentIndex(d.lkLocal->findText(QStringLiteral("DEP")));
                                                     d.edtQtde->setFocus();
                                                     d.edtQtde->selectAll();
                                                     QTest::keyClicks(d.edtQtde, QStringLiteral("2"));
                                                     Script::clearShown();
                                                     tecla(d.btnSalvar, Qt::Key_Space);
                                                     recusas = avisos();
                                                     esc(d);
                                                 }))
        << avisos().toStdString();
    for (const char* sigla : {"UN", "CX", "PCT"})
        EXPECT_TRUE(apresentacoes.contains(QString::fromLatin1(sigla))) << sigla << " " << apresentacoes.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(locais.contains(QStringLiteral("DEP"))) << locais.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(recusas, QString());
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(tap.DS_APRES_PRODUTO || '|' || tla.DS_LOCAL_ARMAZENA || '|' ||"
                                                 " ttp.DS_TP_ESTOQUE || '|' || map.NO_LOTE || '|' || cast(map.QT_ARMAZENA_PRO as integer))"
                                                 " from MOV_ARMAZENA_PRO map join MOV_ARMAZENA ma on ma.ID_ARMAZENA = map.ID_ARMAZENA"
                                                 " join TAB_APRES_PRODUTO tap on tap.ID_APRES_PRODUTO = map.ID_APRES_PRODUTO"
                                                 " join TAB_LOCAL_ARMAZENA tla on tla.ID_LOCAL_ARMAZENA = map.ID_LOCAL_ARMAZENA"
                                                 " join TAB_TP_ESTOQUE ttp on ttp.ID_TP_ESTOQUE = tla.ID_TP_ESTOQUE"
                                                 " where ma.ID_NF_COMERCIO = 9001")),
              QStringLiteral("UNIDADE|DEPÓSITO|DISPONÍVEL PARA VENDA|L1|2"));
}

// A dialog of the lines' page gives the page's keys back when it closes:
// the line edited after it is saved with F3, as on the first page the
// header is. A database of its own.
class LinhasDepoisDoDialogoTela : public DialogosOperacaoTela {
protected:
    QString nomePasta() const override { return QStringLiteral("linhas-depois-do-dialogo"); }
};

TEST_F(LinhasDepoisDoDialogoTela, F3SavesTheLineAfterTheStorageDetails)
{
    pagina(Qt::Key_2);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    ASSERT_TRUE(dialogo<TfrmDetalhesArmazenagem>(tela->btnDetalhesArmazenagem, "linhas-depois-armazenagem",
                                                 [](TfrmDetalhesArmazenagem& d) { esc(d); }))
        << avisos().toStdString();
    // The desktop brings the main window back to the front as the dialog
    // closes.
    mw->activateWindow();
    QApplication::processEvents();
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    tela->DBEdit16->setFocus();
    tela->DBEdit16->selectAll();
    QTest::keyClicks(tela->DBEdit16, QStringLiteral("4"));
    QTest::keyClick(tela->DBEdit16, Qt::Key_Tab);
    ASSERT_EQ(linhas.state(), platform::db::DataSetState::Edit);
    // The type checks received goods: the line's conference, confirmed.
    bool conferiu = false;
    Script::queueDialog([&](QDialog& d) {
        auto* c = qobject_cast<TfrmConfEntradaProduto*>(&d);
        if (!c)
            return int(QDialog::Rejected);
        conferiu = true;
        d.show();
        QApplication::processEvents();
        for (QButtonGroup* g : {c->rgEspecificacoes, c->rgFoto, c->rgAnexo}) {
            g->button(0)->setFocus();
            QTest::keyClick(g->button(0), Qt::Key_Space);
        }
        tecla(c->btnConfirmar, Qt::Key_Space);
        return d.result();
    });
    tecla(tela->DBEdit17, Qt::Key_F3);
    EXPECT_TRUE(conferiu);
    if (!conferiu)
        Script::takeDialog();
    EXPECT_EQ(linhas.state(), platform::db::DataSetState::Browse) << avisos().toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select QT_PRODUTO from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 90011")),
              QStringLiteral("4"));
}

}  // namespace
