/*
 * Checks the report of commercial operations at three depths: the selection of documents, the
 * summaries, and the printed pages with the form that opens them. Options and the user's access go
 * through MontaSelecaoOperacoes into a selection that holds the conditions and their parameters;
 * the list, the summaries and the report's Carrega all work from it, and GeraComposto then lays
 * out the pages and adds up the totals. The documents are committed once for the suite and shared.
 * The block test adds its own under another operation type and user, so the other expected figures
 * stay as they are.
 */
#include "platform/ui/ReportPreview.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "platform/report/Renderer.h"
#include "reports/UnSelecaoOperacoes.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using reports::OpcoesOperacoes;

// The one transaction that the test data is committed in and the reports are read through.
platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }

// Company 1 (CNPJ), client 2 (CPF), sellers 3 and 4; operation types 10
// purchase, 20 sale (services rendered), 30 other entry, 40 other exit
// (services taken), all of class 1 and allowed to users 1 and 50 (50 sees
// only seller 3's documents; 51 is restricted without a person).
// Documents: 101 sale to 2 (products 100, services 50, discount 10, total
// 140, payment type with an empty description, model 55, series 1),
// 102 purchase from 1 (total 200, 4 units, phase 7), 103 other entry
// (total 30, series 2), 104 other exit without items (total 40), 105 a
// cancelled sale (total 999).
class RelatorioEntradaSaida : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // Situations and movement types are upserted because those ids may already be in the base
        // data; the plain inserts need ids that are still free. People, operation types and the
        // product come before the documents that name them.
        testsupport::execute({
            "update or insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (3, 'IMPRESSO') matching (ID_ST_NF)",
            "update or insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (4, 'CANCELADO') matching (ID_ST_NF)",
            "update or insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (1, 'ENTRADA') matching (ID_TP_MOV_ESTOQUE)",
            "update or insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (2, 'SAIDA') matching (ID_TP_MOV_ESTOQUE)",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (901, ' ')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (902, 'DINHEIRO')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (1, 'MATRIZ LTDA', 'MATRIZ', 'S', 'J', '12345678000195')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA, NO_CNPJ_CPF)"
            " values (2, 'ANA CLIENTE', 'ANA', 'S', 'F', '12345678909')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (3, 'VENDEDOR TRES', 'V3', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (4, 'VENDEDOR QUATRO', 'V4', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_NF) values (50, -1, 'VEND3', 3, 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_NF) values (51, -1, 'SEMPESSOA', null, 'S')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (1, 'REVENDA')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
            " ST_HIST_COMPRA, CD_CFOP) values (10, '1102', 'COMPRA', 1, 1, 'S', '1102')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
            " ST_ESTAT_VENDA, ST_SERVICO_PRESTADO, CD_CFOP) values (20, '5102', 'VENDA', 2, 1, 'S', 'S', '5102')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO)"
            " values (30, '1949', 'OUTRA ENTRADA', 1, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
            " ST_SERVICO_REQUISITADO) values (40, '5949', 'OUTRA SAIDA', 2, 1, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P1', 'PARAFUSO', 'UN')",
        });
        // Grants the four operation types to three users. The list shows a user only documents of
        // granted types, so user 2, who gets none here, sees nothing.
        for (int usuario : {1, 50, 51})
            for (int nat : {10, 20, 30, 40})
                testsupport::execute({QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, %2)")
                                          .arg(usuario).arg(nat).toStdString().c_str()});
        // The gaps matter: 103 and 104 have no payment type, 104 has no items, 102 alone has a
        // phase and 101 alone a fiscal model. The last two updates make 102 the origin of 103, so
        // 103 prints an origin and 102 a generated document, and give 101 the ISS retention that
        // the tax line shows.
        testsupport::execute({
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO, DT_EMISSAO,"
            " ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_PRODUTOS, VL_SERVICO,"
            " VL_DESCONTO, VL_TOTAL_NF, ID_TP_PAGTO, ID_MODELO_DOC_FISCAL)"
            " values (101, 1, 2, 20, 'SP', '2026-03-10', 3, 'N', '1', 1, 2, 3, 100, 50, 10, 140, 901, 55)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO, DT_EMISSAO,"
            " ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_TOTAL_NF, ID_TP_PAGTO,"
            " ID_SITUACAO_ORCAMENTO) values (102, 1, 1, 10, 'SP', '2026-03-11', 3, 'N', '1', 2, 1, 4, 200, 902, 7)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO, DT_EMISSAO,"
            " ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_TOTAL_NF)"
            " values (103, 1, 2, 30, 'SP', '2026-03-12', 3, 'N', '2', 3, 1, 3, 30)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO, DT_EMISSAO,"
            " ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_TOTAL_NF)"
            " values (104, 1, 2, 40, 'SP', '2026-03-13', 3, 'N', '1', 4, 2, 3, 40)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, SG_ESTADO, DT_EMISSAO,"
            " ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_VENDEDOR, VL_PRODUTOS, VL_TOTAL_NF, ID_TP_PAGTO)"
            " values (105, 1, 2, 20, 'SP', '2026-03-14', 4, 'N', '1', 5, 3, 3, 999, 999, 902)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO)"
            " values (1001, 101, 1, 'PARAFUSO', 0, 2, 50, 100)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO)"
            " values (1002, 102, 1, 'PARAFUSO', 0, 4, 50, 200)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO)"
            " values (1003, 103, 1, 'PARAFUSO', 0, 1, 30, 30)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO)"
            " values (1005, 105, 1, 'PARAFUSO', 0, 1, 999, 999)",
            "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO,"
            " VL_TOTAL_SERVICO) values (2001, 101, 'INSTALACAO', 1, 50, 50)",
            "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, DS_PRODUTO, NM_MODELO, NO_SERIE)"
            " values (3001, 101, 'BOMBA', 'B1', 'S123')",
            "update MOV_NF_COMERCIO set ID_DOC_ORIGEM = 102 where ID_NF_COMERCIO = 103",
            "update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 1.5 where ID_NF_COMERCIO = 101",
        });
        // Once committed, the rows survive a rollback made by a later test.
        tr().commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
    }

    // Runs the list's SQL with the parameters of the same selection and returns the ids in the
    // order read, so a comparison checks the sorting as well. Seller 0 means no restriction to a
    // seller.
    static QList<int> documentos(const OpcoesOperacoes& o, int usuario = 1, int vendedor = 0)
    {
        const reports::SelecaoOperacoes s = reports::MontaSelecaoOperacoes(o, {usuario, vendedor});
        QList<int> ids;
        for (platform::db::Rows r = platform::db::open(tr(), reports::SqlListaOperacoes(s), s.params); !r.eof(); r.next())
            ids << r["ID_NF_COMERCIO"].asInteger();
        return ids;
    }

    // Needs the pdftotext program. If it cannot start, the text is empty and the checks for
    // expected strings fail. The layout option keeps the columns apart as printed, and the last
    // dash sends the text to standard output.
    static QString textoPdf(const platform::report::Document& d, const QString& pasta)
    {
        const QString pdf = QDir(pasta).filePath(QStringLiteral("operacoes.pdf"));
        d.writePdf(pdf);
        // QFile::copy does not overwrite, so a copy already in that folder stays as it is.
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            QFile::copy(pdf, QDir(outra).filePath(QStringLiteral("relatorio-operacoes.pdf")));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(RelatorioEntradaSaida, ConditionsSelectTheDocumentsAsTable)
{
    // The name appears in the failure message, the function changes a set of default options, and
    // the ids are expected in list order.
    struct Caso {
        const char* nome;
        std::function<void(OpcoesOperacoes&)> ajusta;
        QList<int> esperado;
    };
    // Some results rest on less obvious rules. The two service boxes widen each other, 101 and 105
    // plus 104. A different phase also takes the documents that have no phase. Order by document
    // sorts by series before number, so 103, number 3 of series 2, follows 105, number 5 of series
    // 1. The series is a bound parameter: a quote in it finds nothing and breaks no SQL. The
    // period includes both its end dates.
    const std::vector<Caso> casos = {
        {"nothing asked: every document of the user's types", [](OpcoesOperacoes&) {}, {101, 102, 103, 104, 105}},
        {"Entrada alone", [](OpcoesOperacoes& o) { o.tiposEstoque = {1}; }, {102, 103}},
        {"Serviços Prestados alone", [](OpcoesOperacoes& o) { o.flags.servicosPrestados = true; }, {101, 105}},
        {"both service boxes", [](OpcoesOperacoes& o) { o.flags.servicosPrestados = o.flags.servicosRequisitados = true; },
         {101, 104, 105}},
        {"<TODOS PARA SINTEGRA>", [](OpcoesOperacoes& o) { o.todosSintegra = true; }, {101}},
        {"phase equal", [](OpcoesOperacoes& o) { o.fase = 7; }, {102}},
        {"phase different", [](OpcoesOperacoes& o) { o.fase = 7; o.faseDiferente = true; }, {101, 103, 104, 105}},
        {"situation Cancelado", [](OpcoesOperacoes& o) { o.situacoes = {4}; }, {105}},
        {"situations Impresso, Cancelado, Arquivado", [](OpcoesOperacoes& o) { o.situacoes = {3, 4, 5}; }, {101, 102, 103, 104, 105}},
        {"series bound", [](OpcoesOperacoes& o) { o.serie = QStringLiteral("2"); }, {103}},
        {"series with a quote stays a value", [](OpcoesOperacoes& o) { o.serie = QStringLiteral("1'"); }, {}},
        {"emission period", [](OpcoesOperacoes& o) { o.emissao = reports::PeriodoOperacoes{QDate(2026, 3, 11), QDate(2026, 3, 12)}; },
         {102, 103}},
        {"sender/recipient", [](OpcoesOperacoes& o) { o.emitente = 1; }, {102}},
        {"order by document", [](OpcoesOperacoes& o) { o.ordem = reports::OrdemOperacoes::Documento; }, {101, 102, 104, 105, 103}},
        {"order by request date", [](OpcoesOperacoes& o) { o.ordem = reports::OrdemOperacoes::Solicitacao; }, {101, 102, 103, 104, 105}},
    };
    for (const Caso& c : casos) {
        // Fresh options for each case, so no condition carries over to the next.
        OpcoesOperacoes o;
        c.ajusta(o);
        EXPECT_EQ(documentos(o), c.esperado) << c.nome;
    }
    // Drops 102, the one document of seller 4.
    EXPECT_EQ(documentos({}, 1, 3), (QList<int>{101, 103, 104, 105})) << "restricted seller";
    // Without granted types the list is empty, not unfiltered.
    EXPECT_EQ(documentos({}, 2), QList<int>{}) << "a user without allowed types";
}

TEST_F(RelatorioEntradaSaida, KindSummaryCountsDocumentsWithItemsNeitherCancelledNorDeleted)
{
    const reports::SelecaoOperacoes s = reports::MontaSelecaoOperacoes({}, {1, 0});
    const reports::ResumoTipo r = reports::CalculaResumoTipo(tr(), s);
    // The quantity comes from the items, the value from the document: sale 101 counts 2 units but
    // 140, which includes the service and the discount, not the 100 of its item. Cancelled sale
    // 105 is left out, so the sales stay at one document.
    struct { const char* nome; const reports::LinhaResumoTipo& l; int qtde; const char* quantidade; const char* valor; } casos[] = {
        {"Compra", r.compra, 1, "4", "200"},
        {"Venda", r.venda, 1, "2", "140"},
        {"Outras Entradas", r.outrasEntradas, 1, "1", "30"},
        {"Outras Saídas (104 has no items)", r.outrasSaidas, 0, "0", "0"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.l.qtde, c.qtde) << c.nome;
        EXPECT_EQ(c.l.quantidade, platform::Decimal::fromSql(QLatin1String(c.quantidade))) << c.nome;
        EXPECT_EQ(c.l.valor, platform::Decimal::fromSql(QLatin1String(c.valor))) << c.nome;
    }
    // One purchase, one sale and one other entry: 200 + 140 + 30 = 370.
    EXPECT_EQ(r.totalDocumentos(), 3);
    EXPECT_EQ(r.total(), platform::Decimal::fromSql(QStringLiteral("370")));
    const reports::ResumoTipo restrito = reports::CalculaResumoTipo(tr(), reports::MontaSelecaoOperacoes({}, {1, 3}));
    EXPECT_EQ(restrito.totalDocumentos(), 2) << "seller 3: sale 101 and other entry 103";
    // The series and the ISS document type filter the list only: the four
    // summaries count what the other options select.
    reports::OpcoesOperacoes o;
    // Applied to the summaries, series 2 would leave 103 alone, and no document was given ISS type
    // 999; a count of 3 shows that neither condition is used.
    o.serie = QStringLiteral("2");
    o.tipoDocIss = 999;
    const reports::SelecaoOperacoes comSerie = reports::MontaSelecaoOperacoes(o, {1, 0});
    EXPECT_EQ(reports::CalculaResumoTipo(tr(), comSerie).totalDocumentos(), 3);
    // The three grouped summaries take paramsResumos, not params. The list's parameters include
    // the series, for which these statements have no condition, so SQL and parameter set must be
    // kept in step; running each statement proves that they match.
    for (QString (*sql)(const reports::SelecaoOperacoes&) : {&reports::SqlResumoClasse, &reports::SqlResumoNatureza, &reports::SqlResumoFormaPagto}) {
        const QString texto = sql(comSerie);
        EXPECT_FALSE(texto.contains(QStringLiteral("ds_serie_nf")) || texto.contains(QStringLiteral("id_tp_doc_iss"))) << texto.toStdString();
        EXPECT_NO_THROW(reports::LeLinhas(tr(), texto, comSerie.paramsResumos));
    }
    // The same selection does filter the list, so the option was really set.
    EXPECT_TRUE(reports::SqlListaOperacoes(comSerie).contains(QStringLiteral("ds_serie_nf")));
}

TEST_F(RelatorioEntradaSaida, PdfShowsTotalsSummariesAndMasks)
{
    reports::forms::ImpressaoOperacoes p;
    p.produtos = p.servicos = p.origem = p.gerados = p.impostos = p.tecnicos = true;
    auto* rel = new TfrmRelatorioEntradaSaida;
    ASSERT_TRUE(rel->Carrega(tr(), reports::MontaSelecaoOperacoes({}, {1, 0}), p));
    const QString texto = textoPdf(rel->GeraComposto(), pasta);
    // Where the totals come from: 410,00 is 140 + 200 + 30 + 40, without cancelled 105. 370,00
    // leaves out 104 as well, since it has no items. 330,00 matches the adjusted item totals, 100
    // + 200 + 30. 340,00 is 140 + 200, the documents with a payment type; the blank description of
    // type 901 prints as "Não Informado".
    const QStringList esperados = {
        QStringLiteral("Base para Comissão:"), QStringLiteral("140,00"),
        QStringLiteral("Total das Operações:"), QStringLiteral("410,00"),  // 105 cancelled: printed, not totalled
        QStringLiteral("999,00"),
        QStringLiteral("CNPJ:"), QStringLiteral("12.345.678/0001-95"),
        QStringLiteral("CPF:"), QStringLiteral("123.456.789-09"),
        QStringLiteral("RESUMO POR TIPO DE OPERAÇÃO"), QStringLiteral("370,00"),
        QStringLiteral("RESUMO POR CLASSE DE OPERAÇÃO"), QStringLiteral("330,00"),
        QStringLiteral("RESUMO POR NATUREZA DA OPERAÇÃO"),
        QStringLiteral("RESUMO POR FORMA DE PAGAMENTO"), QStringLiteral("Não Informado"), QStringLiteral("340,00"),
        QStringLiteral("Detalhes dos Produtos"), QStringLiteral("PARAFUSO"),
        QStringLiteral("Detalhes dos Serviços"), QStringLiteral("INSTALACAO"),
        QStringLiteral("Detalhes Técnicos"), QStringLiteral("S123"),
        QStringLiteral("Doc. Origem"), QStringLiteral("Documentos Gerados"), QStringLiteral("Ret. ISS ="), QStringLiteral("1,50"),
    };
    for (const QString& e : esperados)
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    // Four documents have items (101, 102, 103, 105): 104 prints no heading.
    EXPECT_EQ(texto.count(QStringLiteral("Detalhes dos Produtos")), 4) << texto.toStdString();
    // The totals are fields of the report filled during layout, so laying out again without a
    // reset would double 410 to 820.
    const platform::Decimal total = rel->nValorTotal;
    rel->GeraComposto();
    EXPECT_EQ(rel->nValorTotal, total) << "a second pass starts its totals from zero";
    EXPECT_EQ(total, platform::Decimal::fromSql(QStringLiteral("410")));
    delete rel;
}

// More documents than one block (operation type 50, allowed to user 60
// alone): document 5000 + k, number 5000 + k, one item of product "C" plus
// the number, each copied from the one before it. Every document's rows
// stay with it across the blocks, and every statement of the run reads the
// movement tables by index: the list and the summaries through the period,
// the details through the keys of each block.
TEST_F(RelatorioEntradaSaida, DetailsFollowTheirDocumentsAcrossBlocksReadByKeys)
{
    // Two full blocks and a third of 50 documents, so both a block border and a partly filled last
    // block are covered.
    constexpr int kDocs = 2 * reports::kDocumentosPorBloco + 50;
    // One server-side block makes the rows. For k = 2: document 5002 with product code C5002 and
    // origin 5001. The first document has no origin and the last is the origin of none. User 60,
    // operation type 50 and a date in 2025 keep these rows out of the other tests.
    testsupport::execute({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
        " ST_ESTAT_VENDA) values (50, 'LOTE', 'VENDA EM LOTE', 2, 1, 'S')",
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (60, 50)",
        QStringLiteral("execute block as declare k integer = 1; begin while (k <= %1) do begin "
                       "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (5000 + :k, 'C' || (5000 + :k),"
                       " 'PRODUTO ' || :k, 'UN'); "
                       "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, DT_EMISSAO,"
                       " ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, VL_TOTAL_NF, ID_TP_PAGTO, ID_DOC_ORIGEM)"
                       " values (5000 + :k, 1, 2, 50, '2025-06-01', 3, 'N', '1', 5000 + :k, 2, 10, 902,"
                       " case when :k > 1 then 4999 + :k end); "
                       "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
                       " QT_PRODUTO, VL_UNITARIO, VL_TOTAL_AJUSTADO) values (5000 + :k, 5000 + :k, 5000 + :k, 'X', 0, 1, 10, 10); "
                       "k = k + 1; end end").arg(kDocs),
    });
    tr().commit();

    OpcoesOperacoes o;
    o.emissao = reports::PeriodoOperacoes{QDate(2025, 6, 1), QDate(2025, 6, 1)};
    reports::forms::ImpressaoOperacoes p;
    // These are the five kinds of detail counted below; each costs one statement per block.
    p.produtos = p.servicos = p.tecnicos = p.origem = p.gerados = true;
    auto rel = std::make_unique<TfrmRelatorioEntradaSaida>();
    // The recorder and the counter's starting value must be in place before Carrega, or its
    // statements would be missed.
    platform::db::PlanRecorder planos;
    const long long antes = platform::db::statementsSent();
    ASSERT_TRUE(rel->Carrega(tr(), reports::MontaSelecaoOperacoes(o, {60, 0}), p));
    const platform::report::Document d = rel->GeraComposto();
    // The list, five kinds for each of the three blocks, the kind summary,
    // the three summaries, the report's parameters and the firm's zone for
    // the printed date.
    EXPECT_EQ(platform::db::statementsSent() - antes, 1 + 5 * 3 + 1 + 3 + 1 + 1);
    // Each whole read of a table whose name starts with MOV_ is reported with its statement and
    // plan.
    for (const auto& [st, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        ADD_FAILURE() << "reads " << tabelas.join(QLatin1Char(',')).toStdString() << " whole:\n"
                      << st.sql.toStdString() << "\n" << st.plan.toStdString();

    // The number of the last heading met is remembered, and the details after it are measured
    // against it. A row attached to the wrong document therefore shows up as a wrong number.
    int documento = 0, documentos = 0, produtos = 0, origens = 0, gerados = 0;
    for (const auto& pagina : d.pages)
        for (const platform::report::PlacedItem& item : pagina) {
            const platform::report::Element& e = *item.element;
            // NR_NOTA_FISCAL is printed both for the document itself and for the documents
            // generated from it; the position x = 270 marks the first. This test has to come
            // before the plain one on the same field, and moving the column in the layout means
            // changing it here.
            if (e.field == QLatin1String("NR_NOTA_FISCAL") && e.x == 270) {
                documento = item.text.toInt();
                ++documentos;
            } else if (e.field == QLatin1String("CD_PRODUTO")) {
                // Document 5001 must carry product C5001.
                EXPECT_EQ(item.text, QStringLiteral("C%1").arg(documento));
                ++produtos;
            } else if (e.field == QLatin1String("NR_NOTA_FISCAL")) {
                // Each document is copied from the one before it, so 5001 lists 5002 as generated.
                EXPECT_EQ(item.text.toInt(), documento + 1) << "generated from " << documento;
                ++gerados;
            } else if (e.kind == platform::report::ElementKind::Expression && e.x == 520 && !item.text.isEmpty()) {
                // The origin column is known by its position, x = 520. It is blank for the first
                // document, which is skipped.
                EXPECT_EQ(item.text.toInt(), documento - 1) << "origin of " << documento;
                ++origens;
            }
        }
    // The counts show that the loop really met the rows and that none was lost or repeated at a
    // block border. Origins and generated documents are one fewer, as the chain has one link less
    // than it has documents.
    EXPECT_EQ(documentos, kDocs);
    EXPECT_EQ(produtos, kDocs);
    EXPECT_EQ(gerados, kDocs - 1);
    EXPECT_EQ(origens, kDocs - 1);
    // Operation type 50 carries the same sales mark as type 20, so the whole batch counts as
    // sales.
    EXPECT_EQ(rel->resumo.venda.qtde, kDocs);
}

TEST_F(RelatorioEntradaSaida, MenuOpensTheFormAndRestrictedUsersAreHandled)
{
    QWidget* tela = abre(QStringLiteral("TfrmParRelatorioEntradaSaida"));
    ASSERT_TRUE(tela);
    auto* form = qobject_cast<TfrmParRelatorioEntradaSaida*>(tela);
    ASSERT_TRUE(form);
    form->resize(760, 520);
    EXPECT_EQ(form->PageControl1->count(), 5);
    EXPECT_TRUE(form->chkImpresso->isChecked() && form->chkCancelado->isChecked() && form->chkArquivado->isChecked());
    // With the period off, the form's own dates cannot hide the documents of March 2026.
    form->chkPeriodo->setChecked(false);

    using platform::ui::Script;
    // The form asks this source for the user, so replacing it changes the user without a new
    // login. User 51 is restricted but has no person to restrict by, and is told so before the run
    // is broken off.
    shared::setLogUserSource([] { return 51; });
    Script::clearShown();
    EXPECT_ANY_THROW(form->btnConfirmarClick()) << "restricted without a person: nothing runs";
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Não será possível gerar este relatório")));
    // User 50 is linked to seller 3: the message only informs, and the report still opens.
    shared::setLogUserSource([] { return 50; });
    Script::clearShown();
    TfrmRelatorioEntradaSaida* rel = form->btnConfirmarClick();
    ASSERT_TRUE(rel);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Serão mostradas apenas as Operações Comerciais vinculadas ao Vendedor/Comprador que está logado."));
    // The preview lays out page by page: the totals are whole once it ends.
    auto* previa = rel->findChild<platform::ui::ReportPreview*>();
    ASSERT_NE(previa, nullptr);
    ASSERT_TRUE(previa->finishLayout());
    // 140 + 30 + 40 = 210. Document 105 is seller 3's too, but cancelled, so it adds nothing.
    EXPECT_EQ(rel->nValorTotal, platform::Decimal::fromSql(QStringLiteral("210"))) << "101, 103 and 104 of seller 3";
    rel->close();

    // Nothing matches: the plain message, no preview.
    shared::setLogUserSource([] { return 1; });
    // No document has series 9. Back as user 1 there is no notice about a seller, so the single
    // message is the one for an empty result.
    form->edtSerie->setText(QStringLiteral("9"));
    Script::clearShown();
    EXPECT_EQ(form->btnConfirmarClick(), nullptr);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
    // Titled as every box of the system, not with the program's file name.
    EXPECT_EQ(Script::shown().back().title, QStringLiteral("Aviso do Sistema"));
}

}  // namespace
