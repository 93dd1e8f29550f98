#include "commercial/Fixtures.h"
#include "shared/UnDatas.h"
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/forms/UnConsultarDesconto.h"
#include "commercial/forms/UnImportarExportarProdutoOperacaoComercial.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "screens/Programa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSetState;

namespace {

// On a database made as --cria-banco makes it: a sale's discount typed and
// distributed over its lines, its lines saved to a workbook and captured
// into a new sale, by keyboard at 1366x768. The registers the sale needs
// (company, client, type, numbering, two products) are written as the
// register screens write them; the sale itself is typed.
class DescontoListaProdutosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("desconto-lista-produtos"); }

    void SetUp() override
    {
        ProgramaSuite::SetUp();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos_ << u.toLocalFile();
                                     return true;
                                 },
                                 {}});
    }
    void TearDown() override
    {
        shared::setDesktopHooks({});
        shared::setPersonSearchLauncher({});
        shared::setProductSearchLauncher({});
        ProgramaSuite::TearDown();
        pendentes_.reset();
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (alvo && QApplication::focusWidget() != alvo)
            alvo->setFocus();
        QTest::keyClick(alvo, k, m);
        QTest::qWait(150);
        testsupport::esperaCliques();
    }
    static void digita(QWidget* alvo, const QString& texto)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(alvo, texto);
        QTest::keyClick(alvo, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void escolheValor(QComboBox* lista, const QVariant& valor)
    {
        ASSERT_NE(lista, nullptr);
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentData() != valor; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(lista->currentData(), valor) << lista->objectName().toStdString();
    }
    QString segundaEstacao(const QString& sql) const { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }    // A dialog the program shows modally, seen on the office screen.
    void fotoDialogo(QDialog& d, const char* nome) const
    {
        d.show();
        d.raise();
        d.activateWindow();
        QApplication::processEvents();
        foto(nome);
    }

    // A new sale of the type to the client by our company, today, its
    // header saved with Alt+2 (the lines' tab shown); its id.
    int novaVenda(TfrmNFComercio* venda, int natureza, int cliente, int empresa)
    {
        auto& nf = dmProdutos->IBQ_NF_Comercio;
        if (venda->pc->currentIndex() != 0)
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_1, Qt::AltModifier);
        tecla(venda->RxDBLookupCombo9, Qt::Key_F2);
        EXPECT_EQ(nf.state(), DataSetState::Insert) << avisos().toStdString();
        escolheValor(venda->RxDBLookupCombo9, natureza);
        tecla(venda->RxDBLookupCombo9, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(nf.fieldByName(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger(), cliente) << avisos().toStdString();
        escolheValor(venda->cmbEmpresa, empresa);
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
        return nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    }

    std::unique_ptr<platform::PendingSteps> pendentes_;
    QStringList abertos_;
};

TEST_F(DescontoListaProdutosTela, DiscountDistributedListSavedAndCapturedIntoANewSale)
{
    // --- the registers ----------------------------------------------------------------
    const int empresa = 9101, cliente = 9102, natureza = 9103;
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_EMPRESA,"
                       " NO_CNPJ_CPF) values (%1, '%1', 'Ferragens Lista Ltda.', 'LISTA', 'J', 'S', '11222333000181')")
            .arg(empresa),
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE,"
                       " NO_CNPJ_CPF, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA) values (%1, '%1', 'Construtora Cliente Ltda',"
                       " 'CLIENTE', 'J', 'S', '11444777000161', 'N', 'C')")
            .arg(cliente),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO,"
                       " NM_BAIRRO, ST_FATURA) values (9101, %1, '01001000', 20, 'Praca da Se, 100', 'Se', 'S')")
            .arg(empresa),
        QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO,"
                       " NM_BAIRRO, ST_FATURA) values (9102, %1, '01001000', 20, 'Praca da Se, 200', 'Se', 'S')")
            .arg(cliente),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, NM_NATUREZA_INTERNO, CD_INTERNO, ID_TP_MOV_ESTOQUE,"
                       " ST_COMERCIAL, ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ID_MODELO_DOC, DS_SERIE_NF, ID_TP_PRECO, ST_ATIVA)"
                       " values (%1, 'VENDA', '5102', 2, 'S', 'S', 'S', 6, '1', 6, 'S')")
            .arg(natureza),
        QStringLiteral("update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, %2)"
                       " matching (ID_USUARIO, ID_NAT_OPERACAO)")
            .arg(usuario())
            .arg(natureza),
        QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                       " values (9101, %1, 6, '1', 1)")
            .arg(empresa),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
                       " values (9101, 'A1', 'Alicate', 'ALICATE', 'UN', 10)"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
                       " values (9102, 'B2', 'Broca', 'BROCA', 'UN', 10)"),
    });
    shared::mainConnection().IBTransaction.commitRetaining();

    // --- the sale: three lines of 10,00 ---------------------------------------------------
    shared::setPersonSearchLauncher([cliente](const QString&) { return cliente; });
    QList<int> aEscolher{9101, 9102, 9101};
    shared::setProductSearchLauncher([&aEscolher](bool, bool, int) { return aEscolher.isEmpty() ? 0 : aEscolher.takeFirst(); });
    QAction* operacoes = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Operações Comerciais"));
    ASSERT_NE(operacoes, nullptr);
    operacoes->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    const int documento = novaVenda(venda, natureza, cliente, empresa);
    ASSERT_GT(documento, 0);
    auto& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    for (int i = 0; i < 3; ++i) {
        tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_F2);
        ASSERT_EQ(linhas.state(), DataSetState::Insert) << avisos().toStdString();
        digita(venda->DBEdit16, QStringLiteral("1"));
        digita(venda->DBEdit17, QStringLiteral("10"));
        tecla(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_EQ(linhas.state(), DataSetState::Browse) << avisos().toStdString();
    }

    // --- "5.Pagamentos", Alt+V: 10 % on the products -------------------------------------
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
    ASSERT_EQ(venda->pc->currentIndex(), 4);
    bool digitado = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        if (!desc)
            return int(QDialog::Rejected);
        fotoDialogo(d, "1-desconto");
        auto& p = desc->partes[0];
        tecla(p.porcentagem[0], Qt::Key_Space);
        digita(p.po[0], QStringLiteral("10"));
        EXPECT_EQ(p.vl[0]->text(), QStringLiteral("3,00"));
        digitado = true;
        fotoDialogo(d, "2-desconto-digitado");
        tecla(desc->bttFechar, Qt::Key_Space);
        return d.result();
    });
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(digitado) << avisos().toStdString();
    EXPECT_EQ(segundaEstacao(QStringLiteral("select VL_DESC1 || ' ' || VL_DESCONTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("3.00 3.00"))
        << avisos().toStdString();

    // Calcular with Alt+C (the total typed before the discount is taken
    // as calculated), then Alt+V again: the discount goes into the lines.
    platform::ui::Script::clearShown();
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    tecla(venda->pc, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(documento)),
              QStringLiteral("2"))
        << avisos().toStdString();
    foto("3-venda-calculada");
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_5, Qt::AltModifier);
    ASSERT_EQ(venda->pc->currentIndex(), 4);
    ASSERT_TRUE(venda->btnDesconto->isEnabled()) << "the discount dialog opens on a calculated sale";
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* desc = qobject_cast<TfrmConsultarDesconto*>(&d);
        if (!desc)
            return int(QDialog::Rejected);
        fotoDialogo(d, "4-desconto-calculado");
        tecla(desc->bntDistribuirDesconto, Qt::Key_Space);
        return d.result();
    });
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : venda->pc, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(segundaEstacao(QStringLiteral("select list(VL_TOTAL, ' ') from (select VL_TOTAL from MOV_NF_COMERCIO_ITEM"
                                            " where ID_NF_COMERCIO = %1 order by ID_NF_COMERCIO_ITEM)")
                                 .arg(documento)),
              QStringLiteral("9.00 9.00 9.00"))
        << avisos().toStdString();
    // Calculated again, without a products' discount left to give.
    EXPECT_EQ(segundaEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_DESC1 from MOV_NF_COMERCIO"
                                            " where ID_NF_COMERCIO = %1")
                                 .arg(documento)),
              QStringLiteral("2 27.00 0.00"))
        << avisos().toStdString();
    foto("5-desconto-distribuido");

    // --- "2.Produtos": the lines saved to a workbook ---------------------------------------
    tecla(venda->pc, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(venda->pc->currentIndex(), 1);
    QString salvo;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* lista = qobject_cast<TfrmImportarExportarProdutoOperacaoComercial*>(&d);
        if (!lista)
            return int(QDialog::Rejected);
        fotoDialogo(d, "6-lista-salvar");
        EXPECT_TRUE(lista->acoes[0]->isChecked());
        EXPECT_TRUE(lista->mskNomeArquivo->text().endsWith(QStringLiteral(" - CLIENTE")))
            << lista->mskNomeArquivo->text().toStdString();
        tecla(lista->ckbDetalhesICMS, Qt::Key_Space);
        tecla(lista->BitBtn2, Qt::Key_Space);
        salvo = QDir(platform::joinPath(platform::programFolder(), QStringLiteral("Excel")))
                    .filePath(lista->mskNomeArquivo->text() + QStringLiteral(".xlsx"));
        return d.result();
    });
    tecla(venda->BitBtn17, Qt::Key_Space);
    ASSERT_FALSE(salvo.isEmpty()) << avisos().toStdString();
    ASSERT_TRUE(QFileInfo::exists(salvo)) << salvo.toStdString() << avisos().toStdString();
    EXPECT_EQ(abertos_, QStringList{salvo}) << "the saved workbook is opened";
    EXPECT_EQ(segundaEstacao(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 17 and ID_LOG_REGISTRO = %1")
                                 .arg(documento)),
              QStringLiteral("1"));

    // --- a new sale captures the list ------------------------------------------------------
    // The sales screen opened again from the menu (the calculated sale
    // left pending, as it is: both boxes of the pending-document notice
    // ticked, then "Estou ciente e resolverei em breve").
    platform::ui::Script::queueDialog([](QDialog& d) {
        auto* p = qobject_cast<TfrmMensagemConfirmarSairOperacaoComercial*>(&d);
        if (!p)
            return int(QDialog::Rejected);
        p->ckbConcordo->setChecked(true);
        p->ckbComprometo->setChecked(true);
        p->btnOk->click();
        return d.result();
    });
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();
    operacoes->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    venda = qobject_cast<TfrmNFComercio*>(mw->ActiveMDIChild());
    ASSERT_NE(venda, nullptr) << avisos().toStdString();
    const int nova = novaVenda(venda, natureza, cliente, empresa);
    ASSERT_GT(nova, documento) << avisos().toStdString();
    bool capturado = false;
    platform::ui::Script::queueDialog([&](QDialog& d) {
        auto* lista = qobject_cast<TfrmImportarExportarProdutoOperacaoComercial*>(&d);
        if (!lista)
            return int(QDialog::Rejected);
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(lista->acoes[1]->isChecked()) << "a sale without lines captures";
        EXPECT_TRUE(lista->feArquivo->isVisible());
        lista->feArquivo->setFocus();
        QTest::keyClicks(lista->feArquivo, salvo);
        fotoDialogo(d, "7-lista-capturar");
        platform::ui::Script::clearShown();
        tecla(lista->BitBtn2, Qt::Key_Space);
        capturado = true;
        return d.result();
    });
    tecla(venda->BitBtn17, Qt::Key_Space);
    ASSERT_TRUE(capturado);
    EXPECT_EQ(avisos(), QStringLiteral("Captura de produtos realizada com sucesso. 3 produto(s) foram capturados."));
    EXPECT_EQ(segundaEstacao(QStringLiteral("select list(ID_PRODUTO || ':' || QT_PRODUTO || ':' || VL_UNITARIO || ':' || VL_TOTAL, ' ')"
                                            " from (select * from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1 order by"
                                            " ID_NF_COMERCIO_ITEM)")
                                 .arg(nova)),
              QStringLiteral("9101:1.000:9.0000:9.00 9102:1.000:9.0000:9.00 9101:1.000:9.0000:9.00"));
    // The lines' grid shows them.
    EXPECT_EQ(linhas.recordCount(), 3);
    foto("8-venda-capturada");
}

}  // namespace
