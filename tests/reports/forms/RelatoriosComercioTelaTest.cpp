#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/report/Renderer.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnPlanilhaArmazenagem.h"
#include "reports/forms/UnRelCustoEntradas.h"
#include "reports/forms/UnRelFaturamentoVenda.h"
#include "reports/forms/UnRelProdutosGrupo.h"
#include "reports/forms/UnRelSolicitacoesClientes.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QString simplesCom(QString texto) { return texto.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }

// Company 1, people 2 and 3, sellers 10 and 11, carrier 20. Types: 1 sale
// (class 5 "VENDAS"), 2 purchase (class 6 "COMPRAS"). March 2026: a
// purchase entered with two items (200), a sale with two equal installments
// (400) and a returned one (401), storage lines of 400, transport documents
// and contacts of 400.
class RelatoriosComercioTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorios-comercio"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'C2', 'CLIENTE', 'CLI2', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (3, 'C3', 'CLIENTE 3', 'CLI3', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'V10', 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) values (20, 'T20', 'TRANSP', 'TRANSP', 'S')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (5, 'VENDAS')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (6, 'COMPRAS')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA,"
            " ID_CLASSE_OPERACAO) values (1, 'V', 'VENDA', 2, 'S', 5)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA,"
            " ID_CLASSE_OPERACAO) values (2, 'C', 'COMPRA', 1, 'N', 6)",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (1, 'FERRAGENS')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_GR_PRODUTO, ST_VENDA, VL_COMPRA, VL_CUSTO,"
            " VL_MINIMO, VL_MAXIMO, VL_ATACADO, VL_VENDA) values (1, 'B1', 'PARAFUSO', 'UN', 1, 'S', 1.11, 2.22, 3.33, 4.44, 5.55, 6.66)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA) values (2, 'A2', 'PORCA', 'PC', 'N')",
            // Cost of entries: 200 entered on 10 March.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SAIDA_ENTRADA, NR_NOTA_FISCAL, DS_SERIE_NF, ID_TP_MOV_ESTOQUE) values (200, 1, 2, 3, 3, '2026-02-20', '2026-03-10',"
            " 200, '1', 1)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL, VL_CUSTO_REAL) values (2001, 200, 1, 'X', 0, 2, 5, 10, 10.10)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL, VL_CUSTO_REAL) values (2002, 200, 2, 'X', 0, 3, 7, 21, 20.05)",
            // Billing: 400 with two equal installments, 401 returned.
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SAIDA_ENTRADA, NR_NOTA_FISCAL, DS_SERIE_NF, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_TOTAL_NF, ST_DEVOLVIDO, DT_SOLICITACAO,"
            " HR_SOLICITACAO) values (400, 1, 1, 2, 3, '2026-03-05', '2026-03-06', 400, '1', 2, 10, 100, 'N', '2026-03-02', '08:30:00')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " NR_NOTA_FISCAL, DS_SERIE_NF, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_TOTAL_NF, ST_DEVOLVIDO, DT_SOLICITACAO) values (401, 1, 1,"
            " 3, 5, '2026-03-06', 401, '1', 2, 10, 80.25, 'S', '2026-03-03')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL) values (4001, 400, 1, 'X', 0, 10, 10, 100)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL) values (4011, 401, 2, 'X', 0, 1, 80.25, 80.25)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO) values (4001, '400/1', 2, 1, 1, 2, '2026-03-05',"
            " '2026-04-05', 50, 1, 400)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO) values (4002, '400/1', 2, 1, 1, 2, '2026-03-05',"
            " '2026-04-05', 50, 1, 400)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO) values (4011, '401/1', 3, 1, 1, 2, '2026-03-06',"
            " '2026-04-06', 80.25, 1, 401)",
            // Storage lines of 400.
            // The storage rows a new database ships give way to the fixture's own.
            "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
            "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
            "update or insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE) values (1, 'PROPRIO')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (1, 'GALPAO', 'G1', 1)",
            "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9001, 90, 'PA', 'PADRAO A')",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (1, 'SACO', 'SC')",
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (400, 400)",
            "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, ID_LOCAL_ARMAZENA, ID_PADRAO_QUALIDADE,"
            " ID_APRES_PRODUTO, QT_ARMAZENA_PRO, VL_FATOR_MOV, NO_LOTE) values (4000, 400, 1, 1, 9001, 1, 10, -1, 'LOTE 1')",
            // Transport documents; the first recipient has a delivery address.
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9101, 'LONDRINA', 'PR')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (9101, 2, '86000000', 9101, 'RUA A', 'S')",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA, DT_EMISSAO, ID_DESTINATARIO, VL_SERVICO, NO_CT)"
            " values (500, 20, '2026-03-03', 2, 150.10, 55)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA, DT_EMISSAO, ID_DESTINATARIO, VL_SERVICO, NO_CT)"
            " values (501, 1, '2026-03-04', 3, 49.95, 56)",
            // Contacts of 400: two in March, one in April.
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, TX_DETALHE, ID_NF_COMERCIO, DH_CONCLUSAO) values (6001, 'LIGACAO',"
            " 'PEDIU DESCONTO', 400, '2026-03-10 09:15:00')",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, TX_DETALHE, ID_NF_COMERCIO, DH_CONCLUSAO) values (6002, 'VISITA',"
            " 'FECHOU', 400, '2026-03-31 23:59:59.5')",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, TX_DETALHE, ID_NF_COMERCIO, DH_CONCLUSAO) values (6003, 'DEPOIS',"
            " 'ABRIL', 400, '2026-04-01 00:00:00')",
        };
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& p) { abertos_ << p; });
        dmLookUp = new TdmLookUp;
        mostra();
        const int u = shared::logUser();
        testsupport::execute({QStringLiteral("delete from TMP_NAT_OPERACAO_USUARIO where ID_USUARIO = %1").arg(u),
                              QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 1)").arg(u),
                              QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, 2)").arg(u)});
        shared::mainConnection().IBTransaction.commit();
    }
    void TearDown() override
    {
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
    }

    template <typename T>
    T* tela(const char* classe)
    {
        QWidget* w = abre(QLatin1String(classe));
        auto* t = qobject_cast<T*>(w);
        EXPECT_NE(t, nullptr) << classe;
        for (const auto& m : platform::ui::Script::shown())
            ADD_FAILURE() << m.text.toStdString();
        if (t)
            t->window()->resize(1366, 768);
        return t;
    }
    void foto(QWidget* w, const char* nome) const
    {
        const QImage img = w->window()->grab().toImage();
        EXPECT_TRUE(img.save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png")));
        EXPECT_LE(w->window()->minimumSizeHint().width(), 1366) << nome;
        EXPECT_LE(w->window()->minimumSizeHint().height(), 768) << nome;
    }
    // The report laid out to PDF, its text in single spaces; the first page
    // as a picture beside it.
    QString pdf(platform::report::Report& qr, const char* nome)
    {
        const QString arquivo = pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".pdf");
        platform::report::render(qr).writePdf(arquivo);
        EXPECT_TRUE(testsupport::pdfPageImage(arquivo, 1, 60).save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral("-pagina.png")));
        return simplesCom(testsupport::pdfText(arquivo));
    }
    static void marco(QDateEdit* inicial, QDateEdit* final)
    {
        inicial->setDate(QDate(2026, 3, 1));
        final->setDate(QDate(2026, 3, 31));
    }

    QStringList abertos_;
};

TEST_F(RelatoriosComercioTela, CostOfEntriesPrintsEachClassAndTheGrandTotal)
{
    auto* t = tela<TfrmParRelCustoEntradas>("TfrmParRelCustoEntradas");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->EdtTitulo->text(), QStringLiteral("Relatório de Custo das Entradas no Estoque"));
    EXPECT_EQ(t->lkEmpresa->currentText(), QStringLiteral("<TODAS>"));
    foto(t, "custo-das-entradas");
    marco(t->dtInicio, t->dtFinal);
    TfrmRelatorioCustoEntradas* layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    const QString texto = pdf(layout->qr, "custo-das-entradas");
    EXPECT_TRUE(texto.contains(QStringLiteral("Classe de Operação: COMPRAS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PARAFUSO B1 2,000 5,05 10,10"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PORCA A2 3,000 6,68 20,05"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total de COMPRAS : 5,000 30,15"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 5,000 30,15"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Movimentos de: 01/03/2026 à 31/03/2026"))) << texto.toStdString();
    // The stock date chooses: February has nothing.
    t->dtInicio->setDate(QDate(2026, 2, 1));
    t->dtFinal->setDate(QDate(2026, 2, 28));
    platform::ui::Script::clearShown();
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")});
}

TEST_F(RelatoriosComercioTela, BillingWithReturnedSalesAndNetSales)
{
    auto* t = tela<TfrmParRelFaturamentoVenda>("TfrmParRelFaturamentoVenda");
    ASSERT_TRUE(t);
    // The period starts on the firm's day.
    EXPECT_EQ(t->dtInicial->date(), shared::hoje());
    EXPECT_EQ(t->dtFinal->date(), shared::hoje());
    marco(t->dtInicial, t->dtFinal);
    foto(t, "faturamento-das-vendas");
    TfrmRelatorioFaturamentoVenda* layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    const QString texto = pdf(layout->qr, "faturamento-das-vendas");
    EXPECT_TRUE(texto.contains(QStringLiteral("05/03/26 1 400 CLI2"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("50,00 05/04/26")), 2) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("06/03/26 1 401 CLI3 Devolvido"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 180,25"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Vendas Devolvidas: 80,25"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Venda Líquida: 100,00"))) << texto.toStdString();
    // Without the returned sale neither line prints.
    t->lkCliente->setCurrentIndex(t->lkCliente->findData(2));
    layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    const QString semDevolucao = pdf(layout->qr, "faturamento-sem-devolucao");
    EXPECT_TRUE(semDevolucao.contains(QStringLiteral("Total Geral: 100,00"))) << semDevolucao.toStdString();
    EXPECT_FALSE(semDevolucao.contains(QStringLiteral("Vendas Devolvidas:")));
    EXPECT_FALSE(semDevolucao.contains(QStringLiteral("Venda Líquida:")));
    t->dtInicial->setDate(QDate(2026, 1, 1));
    t->dtFinal->setDate(QDate(2026, 1, 31));
    platform::ui::Script::clearShown();
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado.")});
}

// Each operation's header stands on the page of its first installment.
TEST_F(RelatoriosComercioTela, BillingKeepsEachOperationWithItsFirstInstallment)
{
    std::vector<reports::faturamento::ParcelaFaturamento> parcelas;
    for (int doc = 1; doc <= 120; ++doc)
        for (int p = 0; p < 1 + doc % 3; ++p) {
            reports::faturamento::ParcelaFaturamento x;
            x.idNfComercio = doc;
            x.numero = doc;
            x.emissao = QDate(2026, 3, 1);
            x.vencimento = QDate(2026, 4, 1).addDays(p);
            x.cliente = QStringLiteral("CLIENTE %1").arg(doc);
            x.valor = platform::Decimal::fromInt64(10);
            parcelas.push_back(x);
        }
    TfrmRelatorioFaturamentoVenda layout(parcelas, platform::Decimal(), {QStringLiteral("Faturamento")});
    const platform::report::Document d = platform::report::render(layout.qr);
    ASSERT_GT(d.pageCount(), 2);
    const platform::report::Band* cabecalho = layout.qr.groups().front().header;
    const platform::report::Band* detalhe = layout.DetailBand1;
    const auto de = [](const platform::report::Band* b, const platform::report::PlacedItem& i) {
        for (const auto& e : b->elements())
            if (e.get() == i.element)
                return true;
        return false;
    };
    for (int pagina = 0; pagina < d.pageCount(); ++pagina) {
        qreal ultimoCabecalho = -1, ultimoDetalhe = -1;
        for (const auto& i : d.pages[std::size_t(pagina)]) {
            if (de(cabecalho, i))
                ultimoCabecalho = std::max(ultimoCabecalho, i.rect.top());
            if (de(detalhe, i))
                ultimoDetalhe = std::max(ultimoDetalhe, i.rect.top());
        }
        EXPECT_LT(ultimoCabecalho, ultimoDetalhe) << "page " << pagina + 1;
    }
}

TEST_F(RelatoriosComercioTela, TransportDocumentsInLandscape)
{
    auto* t = tela<TfrmParRelConhecimentoTransporte>("TfrmParRelConhecimentoTransporte");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lkEmpresa->currentText(), QStringLiteral("<Todas>"));
    marco(t->dtInicial, t->dtFinal);
    foto(t, "conhecimentos-transporte");
    TfrmRelatorioConhecimentoTransporte* layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->qr.page.landscape);
    const QString texto = pdf(layout->qr, "conhecimentos-transporte");
    EXPECT_TRUE(texto.contains(QStringLiteral("03/03/26 CLI2 LONDRINA PR 150,10 55"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("04/03/26 CLI3 49,95 56"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 200,05"))) << texto.toStdString();
    const QImage pagina = testsupport::pdfPageImage(pasta + QStringLiteral("/conhecimentos-transporte.pdf"), 1, 60);
    EXPECT_GT(pagina.width(), pagina.height());
    t->lkEmpresa->setCurrentIndex(t->lkEmpresa->findData(1));
    layout = t->btnConfirmarClick();
    ASSERT_TRUE(layout);
    const QString daEmpresa = pdf(layout->qr, "conhecimentos-da-empresa");
    EXPECT_TRUE(daEmpresa.contains(QStringLiteral("Total Geral: 49,95"))) << daEmpresa.toStdString();
}

TEST_F(RelatoriosComercioTela, ProductsByGroupWithTheChosenPrices)
{
    auto* t = tela<TfrmParRelProdutosGrupo>("TfrmParRelProdutosGrupo");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->ckProduto->isChecked());
    EXPECT_TRUE(t->ckProduto->isEnabled());
    EXPECT_EQ(t->lkPreco1->currentText(), QStringLiteral("<NENHUM>"));
    foto(t, "produtos-por-grupo");
    t->lkGrupoProduto->setCurrentIndex(t->lkGrupoProduto->findData(1));
    struct Caso {
        int p1, p2;
        const char* linha;
        const char* cabecalho;
    } casos[] = {
        {0, 0, "Código: B1 PARAFUSO UN\n", "Nome do Produto Unidade\n"},
        {6, 5, "Código: B1 PARAFUSO UN 6,66 5,55", "Nome do Produto Unidade Preço de Varejo Preço de Atacado"},
        {6, 6, "Código: B1 PARAFUSO UN 6,66 6,66", "Nome do Produto Unidade Preço de Varejo Preço de Varejo"},
        {0, 2, "Código: B1 PARAFUSO UN 2,22\n", "Nome do Produto Unidade Preço de Custo\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        t->lkPreco1->setCurrentIndex(t->lkPreco1->findData(c.p1));
        t->lkPreco2->setCurrentIndex(t->lkPreco2->findData(c.p2));
        TfrmRelatorioProdutosGrupo* layout = t->BitBtn1Click();
        ASSERT_TRUE(layout);
        const QString texto = pdf(layout->qr, "produtos-por-grupo");
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.linha))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.cabecalho))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Grupo: FERRAGENS")));
        if (c.p1 == 0 && c.p2 != 0)
            EXPECT_EQ(layout->QRLabel11->x, TfrmRelatorioProdutosGrupo::kXPreco1);
    }
    t->window() == t ? t->close() : t->parentWidget()->close();
    testsupport::liberaFechadas();

    // A user restricted to the products for sale starts with the box ticked
    // and may untick it to list the rest.
    testsupport::execute({QStringLiteral("update or insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO)"
                                         " values (%1, 1, 'RESTRITO', 'S')")
                              .arg(shared::logUser())});
    shared::mainConnection().IBTransaction.commit();
    auto* r = tela<TfrmParRelProdutosGrupo>("TfrmParRelProdutosGrupo");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ckProduto->isChecked());
    EXPECT_TRUE(r->ckProduto->isEnabled());
    TfrmRelatorioProdutosGrupo* layout = r->BitBtn1Click();
    ASSERT_TRUE(layout);
    EXPECT_FALSE(pdf(layout->qr, "produtos-restrito").contains(QStringLiteral("PORCA")));
    r->ckProduto->setFocus();
    QTest::keyClick(r->ckProduto, Qt::Key_Space);
    EXPECT_FALSE(r->ckProduto->isChecked());
    layout = r->BitBtn1Click();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(pdf(layout->qr, "produtos-restrito-todos").contains(QStringLiteral("PORCA")));
    testsupport::execute({QStringLiteral("update SIS_USUARIO set ST_RESTRICAO_PRO = 'N' where ID_USUARIO = %1").arg(shared::logUser())});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(RelatoriosComercioTela, RequestsAndContactsWithTheirCounts)
{
    auto* s = tela<TfrmParRelSolicitacaoCliente>("TfrmParRelSolicitacaoCliente");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->MaskEdit1->text(), QStringLiteral("Registro de Solicitações de Clientes"));
    marco(s->dtInicial, s->dtFinal);
    foto(s, "solicitacoes-clientes");
    TfrmRelatorioSolicitacoesClientes* rs = s->BitBtn1Click();
    ASSERT_TRUE(rs);
    const QString solicitacoes = pdf(rs->qr, "solicitacoes-clientes");
    EXPECT_TRUE(solicitacoes.contains(QStringLiteral("02/03/2026 05/03/2026 1 - 400"))) << solicitacoes.toStdString();
    EXPECT_TRUE(solicitacoes.contains(QStringLiteral("Quantidade de Solicitações no período: 2"))) << solicitacoes.toStdString();
    EXPECT_TRUE(solicitacoes.contains(QStringLiteral("Solicitações de 01/03/2026 a 31/03/2026"))) << solicitacoes.toStdString();
    s->window() == s ? s->close() : s->parentWidget()->close();
    testsupport::liberaFechadas();

    auto* c = tela<TfrmParrelContatoVendedor>("TfrmParrelContatoVendedor");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->MaskEdit1->text(), QStringLiteral("Relatório de Contatos do Vendedor"));
    marco(c->dtInicial, c->dtFinal);
    foto(c, "contatos-vendedor");
    platform::ui::Script::clearShown();
    EXPECT_THROW(c->BitBtn1Click(), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o Vendedor!")});
    c->lkVendedor->setCurrentIndex(c->lkVendedor->findData(10));
    for (int vez = 0; vez < 2; ++vez) {
        TfrmRelatorioContatoVendedor* rc = c->BitBtn1Click();
        ASSERT_TRUE(rc);
        // Counted afresh on every run.
        EXPECT_EQ(c->contagem.orcamentos, 1);
        EXPECT_EQ(c->contagem.contatos, 2);
        const QString contatos = pdf(rc->qr, "contatos-vendedor");
        EXPECT_EQ(contatos.count(QStringLiteral("Documento: 1 - 400")), 1) << contatos.toStdString();
        EXPECT_TRUE(contatos.contains(QStringLiteral("Contato: 10/03/2026 09:15 Assunto: LIGACAO"))) << contatos.toStdString();
        EXPECT_TRUE(contatos.contains(QStringLiteral("Contato: 31/03/2026 23:59 Assunto: VISITA"))) << contatos.toStdString();
        EXPECT_FALSE(contatos.contains(QStringLiteral("DEPOIS")));
        // No phase: its date stays empty.
        EXPECT_TRUE(contatos.contains(QStringLiteral("Situação: Data: Motivo:"))) << contatos.toStdString();
        EXPECT_TRUE(contatos.contains(QStringLiteral("Quantidade Total de Orçamentos : 1"))) << contatos.toStdString();
        EXPECT_TRUE(contatos.contains(QStringLiteral("Quantidade Total de Contatos : 2"))) << contatos.toStdString();
    }
}

TEST_F(RelatoriosComercioTela, StorageWorkbookWrittenOpenedAndReadByLibreOffice)
{
    auto* t = tela<TfrmParRelPlanilhaArmazenagem>("TfrmParRelPlanilhaArmazenagem");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->ckbEmissao->isChecked());
    EXPECT_FALSE(t->dtEmissaoInicial->isEnabled());
    EXPECT_FALSE(t->dtSaidaFinal->isEnabled());
    EXPECT_TRUE(t->rbTodos->isChecked());
    EXPECT_EQ(t->btnConfirmar->text(), QStringLiteral("&Gerar Excel"));
    t->ckbSaida->setChecked(true);
    EXPECT_TRUE(t->dtSaidaInicial->isEnabled());
    marco(t->dtSaidaInicial, t->dtSaidaFinal);
    foto(t, "planilha-armazenagem");
    const QString caminho = t->btnConfirmarClick();
    ASSERT_FALSE(caminho.isEmpty()) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(caminho, QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Planilha de Armazenagem.xlsx")));
    EXPECT_EQ(abertos_, QStringList{caminho});
    QString erro;
    const auto linhas = testsupport::leComLibreOffice(caminho, pasta, false, &erro);
    if (linhas.empty() && qEnvironmentVariable("CI") != QLatin1String("true"))
        std::fprintf(stderr, "LibreOffice did not read the workbook back: %s\n", qPrintable(erro));
    else {
        ASSERT_EQ(linhas.size(), 2u);
        EXPECT_EQ(linhas[0].value(0), QStringLiteral("Emissão"));
        EXPECT_EQ(linhas[0].value(24), QStringLiteral("Preço Total"));
        const QStringList& l = linhas[1];
        EXPECT_EQ(l.value(5), QStringLiteral("400"));
        EXPECT_EQ(l.value(10), QStringLiteral("CLI2"));
        EXPECT_EQ(l.value(15), QStringLiteral("PARAFUSO"));
        EXPECT_EQ(l.value(19), QStringLiteral("LOTE 1"));
        EXPECT_EQ(l.value(22).toDouble(), 10);
        EXPECT_EQ(l.value(23).toDouble(), 10);
        EXPECT_EQ(l.value(24).toDouble(), 100);
    }
    // Another exit period: the heading row alone, nothing opened.
    t->dtSaidaInicial->setDate(QDate(2026, 1, 1));
    t->dtSaidaFinal->setDate(QDate(2026, 1, 31));
    abertos_.clear();
    platform::ui::Script::clearShown();
    EXPECT_TRUE(t->btnConfirmarClick().isEmpty());
    EXPECT_TRUE(abertos_.isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum Registro Encontrado")});
    EXPECT_EQ(platform::workbook::Reader(caminho).sheet(0).text(0, 0), QStringLiteral("Emissão"));
}

}  // namespace
