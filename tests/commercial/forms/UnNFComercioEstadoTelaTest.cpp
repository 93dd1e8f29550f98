#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMSgCheck.h"
#include "NFComercioTelaSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;
using testsupport::readValue;

namespace {

// Documents of type 10 for client 2: 71 open, 72 printed with an unpaid
// commission, 73 printed copy of 72.
class NFComercioEstadoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-estado"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, TX_USO_INTERNO) values (10, 'V', 'Venda', 2, 'S', ' Conferir.')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({
            "delete from MOV_COMISSAO",
            "delete from MOV_NF_COMERCIO",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_FRETE, TX_USO_INTERNO)"
            " values (71, 1, 10, 2, 1, 2, '2025-03-10', '2025-03-10', 'E', 71, 12.5, 'Nota.')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL)"
            " values (72, 1, 10, 2, 3, 6, '2025-03-10', '2025-03-10', 'E', 72)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, ID_DOC_ORIGEM)"
            " values (73, 1, 10, 2, 3, 2, '2025-03-10', '2025-03-10', 'E', 73, 72)",
            "insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (1, 72)",
        });
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
        tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        ASSERT_TRUE(tela);
        QApplication::processEvents();
        Script::clearShown();
    }

    // The user finds a document of series E by its number on tab 1.
    void procura(int numero)
    {
        tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
        digita(tela->edtBuscaSerie, QStringLiteral("E"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tela->edtBuscaNumero, QString::number(numero));
        tecla(tela->edtBuscaNumero, Qt::Key_Return);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
    }

    // The names Tab reaches from `inicio` while the focus stays on the form.
    QSet<QString> percorre(QWidget* inicio, int passos)
    {
        QSet<QString> vistos;
        inicio->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < passos; ++i) {
            QWidget* foco = QApplication::focusWidget();
            if (!foco || !tela->isAncestorOf(foco))
                break;
            vistos << foco->objectName();
            QTest::keyClick(foco, Qt::Key_Tab);
        }
        return vistos;
    }

    void salvaTela(const char* nome)
    {
        tela->window()->grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }

    static void ciencia()
    {
        Script::queueDialog([](QDialog& d) {
            auto* caixa = qobject_cast<TfrmMsgCheck*>(&d);
            if (!caixa)
                return int(QDialog::Rejected);
            caixa->cbxCondicao->setChecked(true);
            caixa->btOk->click();
            return caixa->result();
        });
    }

    TfrmNFComercio* tela = nullptr;
};

}  // namespace

TEST_F(NFComercioEstadoTela, TheLockFollowsTheSituationAndAbrirReopensByKeyboard)
{
    // Open: the header and the lines are typed into; the seller only through
    // his search.
    procura(71);
    EXPECT_TRUE(tela->edtSerie->isEnabled());
    EXPECT_TRUE(tela->cmbDestinatario->isEnabled());
    EXPECT_TRUE(tela->edtPedidoCliente->isEnabled());
    EXPECT_FALSE(tela->dblVendedor->isEnabled());
    salvaTela("aberto-aba1");

    // Printed: everything outside the free list is closed.
    procura(72);
    for (QWidget* w : std::initializer_list<QWidget*>{tela->edtSerie, tela->cmbDestinatario, tela->edtPedidoCliente,
                                                      tela->edtObservacoes, tela->DBEdit88, tela->btnIncluirItem,
                                                      tela->dblVendedor})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{tela->edtBuscaNumero, tela->edtBuscaSerie, tela->bttConsulta,
                                                      tela->btnMesmaPessoa, tela->DBMemo10, tela->DBMemo11, tela->DBEdit37})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    const QSet<QString> fechado = percorre(tela->edtBuscaSerie, 80);
    for (const char* nome : {"DBEdit6", "DBMemo1", "DBEdit4", "RxDBLookupCombo3"})
        EXPECT_FALSE(fechado.contains(QLatin1String(nome))) << nome;
    EXPECT_TRUE(fechado.contains(QStringLiteral("bttConsulta")) || fechado.contains(QStringLiteral("btnMesmaPessoa")));

    ASSERT_TRUE(tela->btnAbrir->isEnabled());
    // Alt+A reopens it for editing: commissions gone, the header stays closed
    // while the rest of the header is typed into again.
    tecla(tela->pc, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(readValue(QStringLiteral("select ID_ST_NF || '/' || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where "
                                       "ID_NF_COMERCIO = 72")),
              QStringLiteral("6/2"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from MOV_COMISSAO")), QStringLiteral("0"));
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    for (QWidget* w : std::initializer_list<QWidget*>{tela->edtSerie, tela->edtNumero, tela->cmbDestinatario,
                                                      tela->cmbEmpresa, tela->edtEmissao, tela->edtEntradaSaida,
                                                      tela->RxDBLookupCombo9, tela->cmbNaturezaCodigo})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{tela->edtPedidoCliente, tela->edtNossoPedido, tela->edtObservacoes})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    const QSet<QString> edicao = percorre(tela->edtObservacoes, 80);
    for (const char* fechadoEmEdicao : {"DBEdit4", "DBEdit2", "RxDBLookupCombo3", "RxDBLookupCombo1", "DBDateEdit1",
                                        "DBDateEdit2", "RxDBLookupCombo2", "RxDBLookupCombo9"})
        EXPECT_FALSE(edicao.contains(QLatin1String(fechadoEmEdicao))) << fechadoEmEdicao;
    EXPECT_GT(edicao.size(), 2) << "Tab moves on through the open controls";
    EXPECT_FALSE(tela->dblVendedor->isEnabled());
    salvaTela("em-edicao-aba1");
}

TEST_F(NFComercioEstadoTela, TabActionsAndTheSamePerson)
{
    procura(71);
    tecla(tela->pc, Qt::Key_8, Qt::AltModifier);
    salvaTela("dados-adicionais");
    // The access key takes digits only.
    tela->DBEdit88->setFocus();
    QTest::keyClicks(tela->DBEdit88, QStringLiteral("35a2-6"));
    EXPECT_EQ(tela->DBEdit88->text(), QStringLiteral("3526"));
    QTest::keyClick(tela->DBEdit88, Qt::Key_Backspace);
    EXPECT_EQ(tela->DBEdit88->text(), QStringLiteral("352"));
    tela->DBEdit88->clear();

    // The internal text is appended as it is; the paid freight copied.
    clica(tela->BitBtn13);
    clica(tela->btnCopiarValorFrete);
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(readValue(QStringLiteral("select TX_USO_INTERNO || '|' || VL_FRETE_PAGO from MOV_NF_COMERCIO where "
                                       "ID_NF_COMERCIO = 71")),
              QStringLiteral("Nota. Conferir.|12.50"));
    EXPECT_EQ(tela->DBMemo10->toPlainText(), QStringLiteral("Nota. Conferir."));

    // "Mesma Pessoa": the client's three documents.
    tecla(tela->pc, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(tela->cmbDestinatario->currentText(), QStringLiteral("CLIENTE"));
    clica(tela->btnMesmaPessoa);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 3);

    // "Mostrar Doc. Origem": 73 shows 72; 72 has none.
    procura(73);
    tecla(tela->pc, Qt::Key_9, Qt::AltModifier);
    // The button stands on tab 9, beside the copy's marks.
    ASSERT_TRUE(tela->btnConsultarDocOrigem->isVisible());
    EXPECT_TRUE(tela->pc->widget(8)->isAncestorOf(tela->btnConsultarDocOrigem));
    clica(tela->btnConsultarDocOrigem);
    EXPECT_EQ(tela->operacaoMostrada(), 72);
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    tecla(tela->pc, Qt::Key_9, Qt::AltModifier);
    clica(tela->btnConsultarDocOrigem);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não foi encontrado o documento de origem deste documento."));
}

TEST_F(NFComercioEstadoTela, MarkingAsReturnedAfterTheAcknowledgement)
{
    procura(73);
    tecla(tela->pc, Qt::Key_9, Qt::AltModifier);
    ASSERT_TRUE(tela->btnAlterarDevolucao->isEnabled());
    ciencia();
    clica(tela->btnAlterarDevolucao);
    EXPECT_EQ(readValue(QStringLiteral("select ST_DEVOLVIDO || ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 73")),
              QStringLiteral("S3"));
    EXPECT_EQ(tela->lblSituacaoDevolucao->text(), QStringLiteral("DEVOLVIDO"));
    EXPECT_TRUE(tela->btnAlterarDevolucao->isHidden());
    salvaTela("devolvido-aba9");

    ciencia();
    clica(tela->btnCancelarDevolucao);
    EXPECT_EQ(readValue(QStringLiteral("select ST_DEVOLVIDO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 73")),
              QStringLiteral("N"));
    EXPECT_EQ(tela->lblSituacaoDevolucao->text(), QStringLiteral("NORMAL"));
}

TEST_F(NFComercioEstadoTela, ARequestForDocumentZeroOpensAnEmptyList)
{
    const std::pair<const char*, int> pedidos[] = {{"id_nf_comercio,0", 0}, {"id_nf_comercio,72", 1}, {"", 0}};
    for (const auto& [pedido, linhas] : pedidos) {
        SCOPED_TRACE(pedido);
        mw->mdiArea->closeAllSubWindows();
        QApplication::processEvents();
        testsupport::liberaFechadas();
        mw->ProcuraRegistro = QString::fromLatin1(pedido);
        tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        ASSERT_TRUE(tela);
        QApplication::processEvents();
        EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), linhas);
        EXPECT_TRUE(mw->ProcuraRegistro.isEmpty());
    }
}
