#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnDuplicarOperacaoComercial.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFRetorno.h"
#include "commercial/forms/UnOrdemSeparacao.h"
#include "commercial/forms/UnOutrasAcoesOperacaoComercial.h"
#include "commercial/forms/UnPesquisaOperacaoComercial.h"
#include "commercial/forms/UnReimprimirEtiquetaExpedicao.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// The actions on one operation of a new installation, each reached from the
// operation search by keyboard: an order duplicated, a shortage shown in the
// error log and saved, a separation order, a shipment's return, a
// raw-material write-off; and the remittance return from the menu.
class AcoesIndividuaisTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("acoes-individuais"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        // The documents of an earlier test go; the registers stay.
        testsupport::execute({"delete from MOV_NF_RETORNO_REMESSA",
                              "delete from MOV_FINANCEIRO where ID_NF_COMERCIO in (9611, 9612)",
                              "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (select ID_NF_COMERCIO from "
                              "MOV_NF_COMERCIO where ID_NAT_OPERACAO between 961 and 966)",
                              "delete from MOV_NF_COMERCIO where ID_NAT_OPERACAO between 961 and 966"});
        QStringList sql;
        if (testsupport::readValue(QStringLiteral("select count(*) from CAD_PESSOA where ID_PESSOA = 9601")) == QLatin1String("0"))
            sql = QStringList{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9601, '9601', "
            "'Ferragens Modelo Ltda', 'FERRAGENS MODELO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (9602, '9602', "
            "'Construtora Horizonte', 'CONSTRUTORA HORIZONTE', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (9603, '9603', "
            "'Joana Separadora', 'JOANA', 'S')",
            // Phases -2 and -3 of the separation order are the ones a new
            // database ships.
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_NAT_OPER_DUP, "
            "DS_SERIE_NF) values (961, 3, 'PED', 'PEDIDO DE VENDA', 962, '1')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, DS_SERIE_NF) "
            "values (962, 2, 'VEN', 'VENDA DE MERCADORIA', '2')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_REMESSA, "
            "ID_NAT_OPER_DUP, DS_SERIE_NF) values (963, 4, 'REM', 'REMESSA PARA DEMONSTRACAO', 'S', 964, '1')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_RETORNO, "
            "DS_SERIE_NF) values (964, 1, 'RET', 'RETORNO DE DEMONSTRACAO', 'S', '1')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_NAT_OPER_DUP, "
            "ST_INCLUIR_PERDA_DUPLICA) values (965, 1, 'PRD', 'ORDEM DE PRODUCAO', 966, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_PRECO) "
            "values (966, 2, 'BMP', 'BAIXA DE MATERIA-PRIMA', 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PO_PERDA_ESTOQUE) values (9601, 'MESA-01', "
            "'MESA DE PINHO 1,20 M', 'UN', 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PO_PERDA_ESTOQUE, VL_CUSTO) values (9602, "
            "'TAB-01', 'TABUA DE PINHO 2 M', 'UN', 5, 4)",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA) values "
            "(9601, 9601, 9602, 2)",
            // The storage rows a new database ships give way to the fixture's own.
            "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
            "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (9601, 'DISPONIVEL', 'S')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values "
            "(9601, 'DEPOSITO', 'DEP', 9601)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values "
            "(9602, 'DOCA DE EXPEDICAO', 'DOCA', 9601)",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO) values (9601, 'UNIDADE')",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, QT_EST_ARMAZENA) "
            "values (9601, 9601, 9601, 9601, 5)",
            "update or insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA, ST_LIBERADO_FINANCEIRO) "
            "values (9601, 'LIBERADO', 'S')",
            };
        // 9611 an order of 3 tables (duplicated, then a separation order);
        // 9612 an order of 8 (short of stock); 9613 a shipment; 9614 a
        // production order of 3 tables.
        const struct {
            int id, nat, numero, qtde;
        } docs[] = {{9611, 961, 501, 3}, {9612, 961, 502, 8}, {9613, 963, 503, 3}, {9614, 965, 504, 3}};
        for (const auto& d : docs) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                  "ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, ID_SITUACAO_ORCAMENTO, DT_EMISSAO, "
                                  "DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, DS_NOSSO_PEDIDO) values (%1, 9601, "
                                  "%2, 9602, 3, (select ID_TP_MOV_ESTOQUE from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = %2), -2, "
                                  "'%3', '%3', '1', %4, %5, 'PED-%4')")
                       .arg(d.id)
                       .arg(d.nat)
                       .arg(hoje)
                       .arg(d.numero)
                       .arg(d.qtde * 100)
                    << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, "
                                      "NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %1, 9601, "
                                      "'MESA DE PINHO 1,20 M', 0, %2, 100, %3)")
                           .arg(d.id)
                           .arg(d.qtde)
                           .arg(d.qtde * 100);
        }
        for (int nat : {961, 962, 963, 964, 965, 966})
            sql << QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, %2) matching (ID_USUARIO, ID_NAT_OPERACAO)")
                       .arg(usuario())
                       .arg(nat);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    static void tecla(QWidget* alvo, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key(k), m);
        QApplication::processEvents();
        testsupport::esperaCliques();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }

    // The search, the operation typed by its ID and Enter, then "Ações
    // Individuais" by its key: the actions window on that operation.
    TfrmOutrasAcoesOperacaoComercial* acoesDe(int id)
    {
        auto* pesquisa = ativa<TfrmPesquisaOperacaoComercial>();
        if (!pesquisa) {
            QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Pesquisar Operações Comerciais"));
            if (!a)
                return nullptr;
            a->trigger();
            QApplication::processEvents();
            pesquisa = ativa<TfrmPesquisaOperacaoComercial>();
            if (!pesquisa)
                return nullptr;
        }
        mw->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pesquisa->parentWidget()));
        pesquisa->pcPrincipal->setCurrentIndex(0);
        pesquisa->pcParametros->setCurrentIndex(0);
        QApplication::processEvents();
        pesquisa->mskID->setFocus();
        pesquisa->mskID->selectAll();
        QTest::keyClicks(pesquisa->mskID, QString::number(id));
        tecla(pesquisa->mskID, Qt::Key_Return);
        if (pesquisa->cdsOperacao.recordCount() != 1) {
            ADD_FAILURE() << "search of " << id << ": " << pesquisa->cdsOperacao.recordCount() << " rows";
            return nullptr;
        }
        tecla(pesquisa->btnOutrasAcoes, Qt::Key_Space);
        auto* acoes = ativa<TfrmOutrasAcoesOperacaoComercial>();
        if (acoes && acoes->iId_Nf_Comercio != id)
            ADD_FAILURE() << "actions open on " << acoes->iId_Nf_Comercio;
        return acoes && acoes->iId_Nf_Comercio == id ? acoes : nullptr;
    }
    // The operation form closed on the new document, still open: the
    // "DOCUMENTO PENDENTE" notice acknowledged by keyboard.
    void fechaOperacao()
    {
        auto* nf = ativa<TfrmNFComercio>();
        ASSERT_NE(nf, nullptr);
        bool ciente = false;
        Script::queueDialog([&](QDialog& d) {
            auto* aviso = qobject_cast<TfrmMensagemConfirmarSairOperacaoComercial*>(&d);
            if (!aviso)
                return int(QDialog::Rejected);
            ciente = true;
            d.show();
            tecla(aviso->ckbConcordo, Qt::Key_Space);
            tecla(aviso->ckbComprometo, Qt::Key_Space);
            tecla(aviso->btnOk, Qt::Key_Space);
            return d.result();
        });
        nf->parentWidget()->close();
        testsupport::liberaFechadas();
        EXPECT_TRUE(ciente);
        EXPECT_EQ(ativa<TfrmNFComercio>(), nullptr);
    }
};

TEST_F(AcoesIndividuaisTela, EachActionFromTheSearchByKeyboard)
{
    // Duplication: the parameters unlocked with Alt+A, the copy made.
    TfrmOutrasAcoesOperacaoComercial* acoes = acoesDe(9611);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    foto("acoes-gerais");
    percorreComTab(acoes->BtnGerarCopias, acoes->btnBaixarEstoque);
    bool viuDuplicar = false;
    Script::queueDialog([&](QDialog& d) {
        auto* dup = qobject_cast<TfrmDuplicarOperacaoComercial*>(&d);
        if (!dup)
            return int(QDialog::Rejected);
        viuDuplicar = true;
        d.show();
        QApplication::processEvents();
        EXPECT_FALSE(dup->gbParametros->isEnabled());
        EXPECT_EQ(dup->dblNatOperacao->currentText(), QStringLiteral("VENDA DE MERCADORIA"));
        tecla(dup->BtnDuplicarDoc, Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(dup->gbParametros->isEnabled());
        foto("duplicar");
        percorreComTab(dup->dblNatOperacaoCodigo, dup->btnFechar);
        tecla(dup->BtnDuplicarDoc, Qt::Key_Space);
        return d.result();
    });
    tecla(acoes->BtnGerarCopias, Qt::Key_Space);
    EXPECT_TRUE(viuDuplicar);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_NAT_OPERACAO || '|' || ID_ST_NF || '|' || DS_NOSSO_PEDIDO || '|' || "
                                            "ID_DOC_ORIGEM from MOV_NF_COMERCIO where ID_DOC_ORIGEM = 9611")),
              QStringLiteral("962|1|1 501|9611"))
        << avisos().toStdString();
    testsupport::liberaFechadas();
    EXPECT_EQ(ativa<TfrmOutrasAcoesOperacaoComercial>(), nullptr);
    EXPECT_NE(ativa<TfrmNFComercio>(), nullptr);
    fechaOperacao();

    // The shortage of stock in the error log, saved with Alt+S.
    acoes = acoesDe(9612);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    testsupport::execute({"insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                          "ID_TP_MOV_FINANC, ID_TP_RATEIO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values "
                          "(9612, 9612, 9602, 9601, 1, 2, -1, current_date, current_date + 30, 800, 9601)",
                          "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                          "ID_TP_MOV_FINANC, ID_TP_RATEIO, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values "
                          "(9611, 9611, 9602, 9601, 1, 2, -1, current_date, current_date + 30, 300, 9601)"});
    shared::mainConnection().IBTransaction.commit();
    QString salvo;
    Script::queueDialog([&](QDialog& d) {
        auto* log = qobject_cast<TfrmLog*>(&d);
        if (!log)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(log->reLog->toPlainText(), QStringLiteral("Produto: MESA-01 - MESA DE PINHO 1,20 M Falta a quantidade de 3,00 UN"));
        foto("log-erro");
        Script::clearShown();
        tecla(log->reLog, Qt::Key_S, Qt::AltModifier);
        salvo = testsupport::mensagens().join(QLatin1Char('\n'));
        tecla(log->reLog, Qt::Key_Escape);
        return d.result();
    });
    tecla(acoes->BitBtn1, Qt::Key_Space);
    const QString pastaUsuario = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(salvo.startsWith(QStringLiteral("Arquivo salvo com sucesso.\r\nLocal do arquivo: ") + pastaUsuario)) << salvo.toStdString();
    QFile arquivo(salvo.mid(salvo.indexOf(pastaUsuario)));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("Produto: MESA-01 - MESA DE PINHO 1,20 M Falta a quantidade de 3,00 UN"));
    arquivo.close();
    arquivo.remove();
    tecla(acoes->btnFechar, Qt::Key_Space);
    testsupport::liberaFechadas();

    // The separation order of the duplicated order, to the empty dock.
    acoes = acoesDe(9611);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    bool viuSeparacao = false;
    Script::queueDialog([&](QDialog& d) {
        auto* ordem = qobject_cast<TfrmOrdemSeparacao*>(&d);
        if (!ordem)
            return int(QDialog::Rejected);
        viuSeparacao = true;
        d.show();
        QApplication::processEvents();
        // The storage in use is refused first.
        ordem->lkLocalArmazenagem->setFocus();
        QTest::keyClicks(ordem->lkLocalArmazenagem, QStringLiteral("DEP"));
        Script::clearShown();
        tecla(ordem->BtnGerarCopias, Qt::Key_Space);
        EXPECT_EQ(avisos(), QStringLiteral("O Local de Destino deve estar vazio."));
        tecla(ordem->lkLocalArmazenagem, Qt::Key_Down);
        EXPECT_EQ(ordem->lkLocalArmazenagem->currentText(), QStringLiteral("DOCA"));
        ordem->edtLocalCompl->setFocus();
        QTest::keyClicks(ordem->edtLocalCompl, QStringLiteral("Corredor 4"));
        ordem->lkNomeSeparador->setFocus();
        QTest::keyClicks(ordem->lkNomeSeparador, QStringLiteral("JOANA"));
        foto("ordem-separacao");
        percorreComTab(ordem->lkLocalArmazenagem, ordem->btnFechar);
        tecla(ordem->BtnGerarCopias, Qt::Key_Space);
        return d.result();
    });
    tecla(acoes->BitBtn1, Qt::Key_Space);
    EXPECT_TRUE(viuSeparacao) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_LOCAL_ARMAZENA || '|' || DS_LOCAL_COMPLEMENTAR || '|' || ID_TECNICO_ORCAMENTO "
                                            "|| '|' || ID_SITUACAO_ORCAMENTO || '|' || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO "
                                            "where ID_NF_COMERCIO = 9611")),
              QStringLiteral("9602|Corredor 4|9603|-3|2"))
        << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_DOC_ORIGEM = 9611")), QStringLiteral("2"));
    testsupport::liberaFechadas();
    fechaOperacao();

    // The shipment's return: told it is whole, then made.
    acoes = acoesDe(9613);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    Script::clearShown();
    tecla(acoes->btRemessa, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Este documento não está vinculado à nenhuma viagem e o retorno será integral de todos os "
                                       "produtos"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select m.ID_NAT_OPERACAO || '|' || m.ID_ST_NF || '|' || cast(i.QT_PRODUTO as integer) "
                                            "from MOV_NF_COMERCIO m join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = "
                                            "m.ID_NF_COMERCIO where m.ID_DOC_ORIGEM = 9613")),
              QStringLiteral("964|1|3"));
    fechaOperacao();
    if (auto* a = ativa<TfrmOutrasAcoesOperacaoComercial>())
        tecla(a->btnFechar, Qt::Key_Space);
    testsupport::liberaFechadas();

    // The raw-material write-off: asked, then made and shown.
    acoes = acoesDe(9614);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    responde(platform::ui::Yes);
    tecla(acoes->btnBaixarEstoque, Qt::Key_Space);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select m.ID_NAT_OPERACAO || '|' || i.QT_PRODUTO || '|' || i.VL_TOTAL from MOV_NF_COMERCIO "
                                            "m join MOV_NF_COMERCIO_ITEM i on i.ID_NF_COMERCIO = m.ID_NF_COMERCIO where "
                                            "m.DS_NOSSO_PEDIDO = '1 504' and m.ID_NF_COMERCIO <> 9614")),
              QStringLiteral("966|6.930|27.72"))
        << avisos().toStdString();
    fechaOperacao();
    if (auto* a = ativa<TfrmOutrasAcoesOperacaoComercial>()) {
        EXPECT_NE(a->iId_Nf_Comercio, 9614);
        tecla(a->btnFechar, Qt::Key_Space);
    }
    testsupport::liberaFechadas();
}

// The order's duplication type is not among the user's types: the
// duplication proposes the order's own type instead of empty combos.
TEST_F(AcoesIndividuaisTela, ADuplicationTypeOutsideTheUsersListFallsBackToTheOrigins)
{
    testsupport::execute({QStringLiteral("delete from TMP_NAT_OPERACAO_USUARIO where ID_USUARIO = %1 and ID_NAT_OPERACAO = 962")
                              .arg(usuario())});
    shared::mainConnection().IBTransaction.commit();
    TfrmOutrasAcoesOperacaoComercial* acoes = acoesDe(9611);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    QString codigo, nome;
    bool viu = false;
    Script::queueDialog([&](QDialog& d) {
        auto* dup = qobject_cast<TfrmDuplicarOperacaoComercial*>(&d);
        if (!dup)
            return int(QDialog::Rejected);
        viu = true;
        d.show();
        QApplication::processEvents();
        codigo = dup->dblNatOperacaoCodigo->currentText();
        nome = dup->dblNatOperacao->currentText();
        return int(QDialog::Rejected);
    });
    tecla(acoes->BtnGerarCopias, Qt::Key_Space);
    EXPECT_TRUE(viu);
    EXPECT_TRUE(codigo.startsWith(QStringLiteral("PED "))) << codigo.toStdString();
    EXPECT_EQ(nome, QStringLiteral("PEDIDO DE VENDA"));
}

TEST_F(AcoesIndividuaisTela, RemittanceReturnFromTheMenu)
{
    // Remittance 503 of 3 tables under "PED-503"; a sale of 1 under it.
    testsupport::execute({"update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2 where ID_NF_COMERCIO = 9613",
                          "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2, DS_NOSSO_PEDIDO = 'PED-503', NR_NOTA_FISCAL = 601 "
                          "where ID_NF_COMERCIO = 9612",
                          "update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 1 where ID_NF_COMERCIO = 9612"});
    shared::mainConnection().IBTransaction.commit();
    QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Geração do Retorno da Remessa"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmNFRetorno>();
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    EXPECT_FALSE(tela->btnConfirmar->isEnabled());
    tela->lkEmpresa->setFocus();
    QTest::keyClicks(tela->lkEmpresa, QStringLiteral("FERRAGENS"));
    tela->Edit2->setFocus();
    QTest::keyClicks(tela->Edit2, QStringLiteral("5x03"));
    EXPECT_EQ(tela->Edit2->text(), QStringLiteral("503"));
    tela->Edit1->setFocus();
    QTest::keyClicks(tela->Edit1, QStringLiteral("1"));
    tela->lkNatureza->setFocus();
    QTest::keyClicks(tela->lkNatureza, QStringLiteral("RETORNO"));
    QApplication::processEvents();
    EXPECT_TRUE(tela->btnConfirmar->isEnabled());
    foto("retorno-remessa");
    percorreComTab(tela->lkEmpresa, tela->btnConfirmar);
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Documento de Retorno de Remessa gerado com sucesso"));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select m.ID_NAT_OPERACAO || '|' || m.ID_ST_NF || '|' || cast(i.QT_PRODUTO as integer) "
                                            "|| '|' || m.VL_TOTAL_NF from MOV_NF_COMERCIO m join MOV_NF_COMERCIO_ITEM i on "
                                            "i.ID_NF_COMERCIO = m.ID_NF_COMERCIO where m.ID_NAT_OPERACAO = 964")),
              QStringLiteral("964|2|2|200.00"));
    // Again: refused.
    Script::clearShown();
    tecla(tela->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(avisos(), QStringLiteral("Este documento de Retorno de Remessa já foi gerado"));
}

TEST_F(AcoesIndividuaisTela, ShippingLabelReprintFromTheLogisticsTab)
{
    // Order 9611 shipped in two volumes, the first cancelled; the client's
    // delivery and the company's billing address.
    testsupport::execute(
        {"update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9601, 'Belém', 'PA')",
         "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
         "NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9601, 9601, '66010000', 9601, 'Rua Manoel Barata', '12', 'Campina', 'S', 'N')",
         "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
         "NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9602, 9602, '66063000', 9601, 'Travessa Humaitá', '900', 'Marco', 'N', 'S')",
         "update or insert into TAB_MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, NM_MODALIDADE, ID_TRANSPORTADOR, CD_PREFIXO, "
         "NO_PROXIMO_NUMERO, CD_SUFIXO) values (9601, 'SEDEX CONTRATO', 9602, 'SX', 3, 'BR')",
         "update MOV_NF_COMERCIO set DS_PEDIDO_CLIENTE = 'oc-778' where ID_NF_COMERCIO = 9611",
         "insert into MOV_NF_EXPEDICAO (ID_NF_EXPEDICAO, ID_NF_COMERCIO, CD_RASTREAMENTO, NO_VOLUME, QT_VOLUME, ST_AR, DS_NUMERO_NF, "
         "DT_IMPRESSAO, ID_MODALIDADE_TRANSPORTE, ST_CANCELADA) values (9621, 9611, 'SX000000001BR', 1, 2, 'N', '501', "
         "'2026-12-01', 9601, 'S')",
         "insert into MOV_NF_EXPEDICAO (ID_NF_EXPEDICAO, ID_NF_COMERCIO, CD_RASTREAMENTO, NO_VOLUME, QT_VOLUME, ST_AR, DS_NUMERO_NF, "
         "DT_IMPRESSAO, ID_MODALIDADE_TRANSPORTE, ST_CANCELADA) values (9622, 9611, 'sx000000002br', 2, 2, 'S', '501', "
         "'2026-12-02', 9601, 'N')"});
    shared::mainConnection().IBTransaction.commit();
    QTemporaryDir pasta;
    const QString lpt1 = QDir(pasta.path()).filePath(QStringLiteral("lpt1"));
    {
        QFile f(lpt1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
    shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt1);
    const QString arquivo = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .filePath(QStringLiteral("etiqueta_expedicao.txt"));
    QFile::remove(arquivo);
    const auto impresso = [&] {
        QFile f(lpt1);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("no device");
    };

    // "3. Logística" by keyboard, then "Consultar Códigos de Rastreamento".
    TfrmOutrasAcoesOperacaoComercial* acoes = acoesDe(9611);
    ASSERT_NE(acoes, nullptr) << avisos().toStdString();
    tecla(acoes->pc->tabBar(), Qt::Key_Right);
    tecla(acoes->pc->tabBar(), Qt::Key_Right);
    ASSERT_EQ(acoes->pc->currentIndex(), 2);
    tecla(acoes->BitBtn2, Qt::Key_Space);
    auto* tela = ativa<TfrmReimprimirEtiquetaExpedicao>();
    ASSERT_NE(tela, nullptr) << avisos().toStdString();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Consulta Códigos de Rastreamento"));
    ASSERT_EQ(tela->DBGrid1->rowCount(), 2);
    const QStringList linha0{QStringLiteral("SX000000001BR"), QStringLiteral("1"), QStringLiteral("N"), QStringLiteral("2"),
                             QStringLiteral("501"), QStringLiteral("01/12/2026"), QStringLiteral("SEDEX CONTRATO")};
    for (int c = 0; c < linha0.size(); ++c)
        EXPECT_EQ(tela->DBGrid1->item(0, c)->text(), linha0[c]) << c;
    EXPECT_EQ(tela->DBGrid1->item(1, 0)->text(), QStringLiteral("sx000000002br"));
    EXPECT_EQ(tela->DBGrid1->currentRow(), 0);
    foto("reimprimir-etiqueta-expedicao");
    percorreComTab(tela->DBGrid1, tela->btnFechar);

    // The cancelled volume prints nothing and says nothing.
    Script::clearShown();
    tecla(tela->DBGrid1, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(impresso(), QByteArray());
    EXPECT_EQ(avisos(), QString());

    // The second: its label on the printer, the code in capitals, the file gone.
    tecla(tela->DBGrid1, Qt::Key_Down);
    ASSERT_EQ(tela->volumeSelecionado(), 9622);
    tecla(tela->DBGrid1, Qt::Key_R, Qt::AltModifier);
    const QByteArray etiqueta = impresso();
    EXPECT_TRUE(etiqueta.startsWith("\x02L\r\nH15\r\nD11\r\n")) << etiqueta.toStdString();
    EXPECT_TRUE(etiqueta.contains("\r\n1E2405002500015BSX000000002BR\r\n"));
    EXPECT_TRUE(etiqueta.contains("\r\n121200001900005Travessa Humaita, No 900,  - Marco\r\n"));
    EXPECT_TRUE(etiqueta.contains("\r\n111100000450230- 66010000 - Belem - PA\r\n"));
    EXPECT_TRUE(etiqueta.endsWith("\r\n1E2303000030015BOC-778\r\nQ0001\r\nE\r\n"));
    EXPECT_EQ(avisos(), QString());
    EXPECT_FALSE(QFile::exists(arquivo));

    // The printer's output gone: told so, the file kept, nothing claimed sent.
    QFile::remove(lpt1);
    tecla(tela->DBGrid1, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(avisos().startsWith(QStringLiteral("A etiqueta não foi impressa na porta LPT1: "))) << avisos().toStdString();
    EXPECT_TRUE(QFile::exists(arquivo));
    QFile::remove(arquivo);
    shared::clearSettingValues();

    tecla(tela->DBGrid1, Qt::Key_F, Qt::AltModifier);
    testsupport::liberaFechadas();
    EXPECT_EQ(ativa<TfrmReimprimirEtiquetaExpedicao>(), nullptr);
    if (auto* a = ativa<TfrmOutrasAcoesOperacaoComercial>())
        tecla(a->btnFechar, Qt::Key_Space);
    testsupport::liberaFechadas();
}

}  // namespace
