#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnPlanilhaArmazenagem.h"
#include "reports/UnRelCustoEntradas.h"
#include "reports/UnRelFaturamentoVenda.h"
#include "reports/UnRelProdutosGrupo.h"
#include "reports/UnRelSolicitacoesClientes.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using testsupport::dec;

namespace rel_comercio {

// Company 1; people 2 and 3; sellers 10 and 11; carrier 20, driver 21.
// Types: 1 sale (class 5 "VENDAS"), 2 purchase (class 6 "COMPRAS"), 3
// transfer (class 7 "TRANSFERENCIAS"), 4 other (no class); user 77 may see
// all four. Products: 1 PARAFUSO (group FERRAGENS, type 1), 2 PORCA (no
// group, type 2), 3 ARRUELA (group FERRAGENS, type 1, not for sale).
class RelatoriosComercio : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "update or insert into FIX_POTENCIAL (ID_POTENCIAL, DS_POTENCIAL) values (1, 'ALTO')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_POTENCIAL) values (2, 'C2', 'CLIENTE DOIS', 'CLI2', 1)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'C3', 'CLIENTE TRES', 'CLI3')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'V10', 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (11, 'V11', 'BIA', 'BIA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) values (20, 'T20', 'TRANSP', 'TRANSP', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (21, 'M21', 'MOTORISTA', 'JOAO')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (5, 'VENDAS')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (6, 'COMPRAS')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (7, 'TRANSFERENCIAS')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA,"
            " ID_CLASSE_OPERACAO) values (1, 'V', 'VENDA', 2, 'S', 5)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA,"
            " ID_CLASSE_OPERACAO) values (2, 'C', 'COMPRA', 1, 'N', 6)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA,"
            " ID_CLASSE_OPERACAO) values (3, 'T', 'TRANSF', 1, 'N', 7)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (4, 'O', 'OUTRA', 1, 'N')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 2)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 3)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (77, 4)",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (1, 'FIXACAO')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (2, 'ROSCA')",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO) values (1, 'FERRAGENS')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO, ST_VENDA, VL_COMPRA,"
            " VL_CUSTO, VL_MINIMO, VL_MAXIMO, VL_ATACADO, VL_VENDA) values (1, 'B1', 'PARAFUSO', 'UN', 1, 1, 'S', 1, 2, 3, 4, 5, 6)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ST_VENDA)"
            " values (2, 'A2', 'PORCA', 'UN', 2, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO, ST_VENDA)"
            " values (3, 'A3', 'ARRUELA', 'UN', 1, 1, 'N')",
        };
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // An operation: key (also its number), type, situation, issue date,
    // stock date ("null" for none), person, seller.
    static QString operacao(int id, int natureza, int situacao, const char* emissao, const char* saida, int pessoa = 2,
                            int vendedor = 10, const char* extra = "", const char* valores = "")
    {
        const QString data = QLatin1String(saida) == QLatin1String("null") ? QStringLiteral("null")
                                                                           : QStringLiteral("'%1'").arg(QLatin1String(saida));
        return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, NR_NOTA_FISCAL, DS_SERIE_NF, ID_VENDEDOR,"
                              " ID_TP_MOV_ESTOQUE%7) values (%1, 1, %2, %3, %4, '%5', %6, %1, '1', %8,"
                              " (select ID_TP_MOV_ESTOQUE from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = %2)%9)")
            .arg(id)
            .arg(natureza)
            .arg(pessoa)
            .arg(situacao)
            .arg(QLatin1String(emissao), data, QLatin1String(extra))
            .arg(vendedor)
            .arg(QLatin1String(valores));
    }
    static QString item(int id, int doc, int produto, const char* qtde, const char* unitario, const char* total,
                        const char* custoReal = "0")
    {
        return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                              " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_CUSTO_REAL) values (%1, %2, %3, 'X', 0, %4, %5,"
                              " %6, %7)")
            .arg(id)
            .arg(doc)
            .arg(produto)
            .arg(QLatin1String(qtde), QLatin1String(unitario), QLatin1String(total), QLatin1String(custoReal));
    }
};

// --- cost of entries ---------------------------------------------------------------------------

TEST_F(RelatoriosComercio, CostOfEntriesByClassAndStockDate)
{
    testsupport::execute({
        // Purchase entered on 10 March (issued in February): two items of PARAFUSO.
        operacao(200, 2, 3, "2026-02-20", "2026-03-10"), item(2001, 200, 1, "2", "5", "10", "10"),
        item(2002, 200, 1, "3", "7", "21", "20"),
        // A transfer of PARAFUSO: the same product under another class.
        operacao(201, 3, 3, "2026-03-11", "2026-03-11"), item(2011, 201, 1, "1", "7", "7", "7"),
        // A type without class.
        operacao(202, 4, 3, "2026-03-12", "2026-03-12"), item(2021, 202, 2, "4", "2", "8", "8.5"),
        // Issued in March, entered in April: out.
        operacao(203, 2, 3, "2026-03-15", "2026-04-01"), item(2031, 203, 1, "9", "1", "9", "9"),
        // An exit in the period: out.
        operacao(204, 1, 3, "2026-03-15", "2026-03-15"), item(2041, 204, 1, "9", "1", "9", "9"),
        // A quantity of 0 with a cost: the average is 0, not a division by zero.
        operacao(205, 2, 3, "2026-03-16", "2026-03-16"), item(2051, 205, 3, "0", "0", "0", "5"),
    });
    namespace ce = reports::custoentradas;
    const auto linhas = ce::LeCustoEntradas(tr(), {QDate(2026, 3, 1), QDate(2026, 3, 31), std::nullopt});
    const struct {
        const char *classe, *produto, *qtde, *total, *real;
    } esperado[] = {
        {"<Não Informado>", "PORCA", "4", "8.5", "2.125"},
        {"COMPRAS", "ARRUELA", "0", "5", "0"},
        {"COMPRAS", "PARAFUSO", "5", "30", "6"},
        {"TRANSFERENCIAS", "PARAFUSO", "1", "7", "7"},
    };
    ASSERT_EQ(linhas.size(), std::size(esperado));
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ce::NomeClasseCustoEntrada(linhas[i].classe), QString::fromUtf8(esperado[i].classe));
        EXPECT_EQ(linhas[i].nmProduto, QString::fromUtf8(esperado[i].produto));
        EXPECT_EQ(linhas[i].qtde, dec(esperado[i].qtde));
        EXPECT_EQ(linhas[i].custoTotal, dec(esperado[i].total));
        EXPECT_EQ(linhas[i].custoReal, dec(esperado[i].real));
    }
    EXPECT_EQ(linhas[0].idClasse, 0);
    EXPECT_TRUE(ce::LeCustoEntradas(tr(), {QDate(2026, 3, 1), QDate(2026, 3, 31), 99}).empty());
    EXPECT_EQ(ce::LeCustoEntradas(tr(), {QDate(2026, 4, 1), QDate(2026, 4, 30), 1}).size(), 1u);
}

// --- storage workbook --------------------------------------------------------------------------

class ArmazenagemComercio : public RelatoriosComercio {
public:
    static void SetUpTestSuite()
    {
        RelatoriosComercio::SetUpTestSuite();
        QStringList sql{
            // The storage rows a new database ships give way to the fixture's own.
            "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
            "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
            "update or insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE) values (1, 'PROPRIO')",
            "update or insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE) values (2, 'TERCEIROS')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (1, 'GALPAO', 'G1', 1)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values (2, 'SILO', 'S1', 2)",
            "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9001, 90, 'PA', 'PADRAO A')",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (1, 'SACO', 'SC')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (1, 'NEGOCIANDO')",
            // 300: a sale issued 5 March, left 6 March, asked 1 March 10:00, phase 1; two items of PARAFUSO.
            operacao(300, 1, 3, "2026-03-05", "2026-03-06", 2, 10,
                     ", DT_SOLICITACAO, HR_SOLICITACAO, ID_SITUACAO_ORCAMENTO, DT_SITUACAO_ORCAMENTO",
                     ", '2026-03-01', '10:00:00', 1, '2026-03-02'"),
            item(3001, 300, 1, "2", "10", "20"), item(3002, 300, 1, "1", "99", "99"),
            // 301: a purchase issued 2 March, entered 10 April, asked 28 February, no seller.
            operacao(301, 2, 3, "2026-03-02", "2026-04-10", 3, 0, ", DT_SOLICITACAO", ", '2026-02-28'"),
            "update MOV_NF_COMERCIO set ID_VENDEDOR = null where ID_NF_COMERCIO = 301",
            item(3011, 301, 2, "5", "3", "15"),
            // 302: a sale issued in January, left 7 March, never asked.
            operacao(302, 1, 3, "2026-01-10", "2026-03-07", 2, 11),
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (300, 300)",
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (301, 301)",
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO) values (302, 302)",
        };
        // Lines: key, storage, product, location, standard, presentation, quantity, factor, batch.
        const struct {
            int id, armazena, produto;
            const char *local, *padrao, *apres, *qtde;
            int fator;
        } linhas[] = {
            {3000, 300, 1, "1", "9001", "1", "2", -1},    {3003, 300, 1, "1", "9001", "1", "1.5", -1},
            {3004, 300, 1, "null", "9001", "1", "1", -1}, {3005, 300, 1, "1", "null", "1", "1", -1},
            {3006, 300, 1, "1", "9001", "null", "1", -1}, {3010, 301, 2, "2", "9001", "1", "5", 1},
            {3020, 302, 1, "1", "9001", "1", "7", -1},
        };
        for (const auto& l : linhas)
            sql << QStringLiteral("insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, ID_LOCAL_ARMAZENA,"
                                  " ID_PADRAO_QUALIDADE, ID_APRES_PRODUTO, QT_ARMAZENA_PRO, VL_FATOR_MOV, NO_LOTE)"
                                  " values (%1, %2, %3, %4, %5, %6, %7, %8, 'L%1')")
                       .arg(l.id)
                       .arg(l.armazena)
                       .arg(l.produto)
                       .arg(QLatin1String(l.local), QLatin1String(l.padrao), QLatin1String(l.apres), QLatin1String(l.qtde))
                       .arg(l.fator);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    // The batches of the lines listed, in order.
    static QStringList lotes(const reports::armazenagem::FiltroArmazenagem& f)
    {
        const auto c = reports::armazenagem::MontaConsultaArmazenagem(f);
        QStringList r;
        for (platform::db::Rows q = platform::db::stream(tr(), c.sql, c.params); q; q.next())
            r << q[19].asString();
        EXPECT_EQ(platform::db::scalarOr<int>(tr(), c.sqlConta, c.params, -1), r.size());
        return r;
    }
};

TEST_F(ArmazenagemComercio, LinesChosenByPeriodsAndMovement)
{
    namespace arm = reports::armazenagem;
    using P = reports::PeriodoOperacoes;
    const P marco{QDate(2026, 3, 1), QDate(2026, 3, 31)};
    struct Caso {
        const char* nome;
        std::function<void(arm::FiltroArmazenagem&)> ajuste;
        QStringList esperado;
    } casos[] = {
        // Never asked first, then by request date; lines without location,
        // standard or presentation are left out.
        {"nenhum_periodo", [](auto&) {}, {"L3020", "L3010", "L3000", "L3003"}},
        {"saida_de", [&](auto& f) { f.saida = marco; }, {"L3020", "L3000", "L3003"}},
        {"emissao_e_saida", [&](auto& f) { f.saida = marco; f.emissao = marco; }, {"L3000", "L3003"}},
        {"emissao", [&](auto& f) { f.emissao = marco; }, {"L3010", "L3000", "L3003"}},
        {"entradas", [](auto& f) { f.movimento = arm::MovimentoArmazenagem::Entradas; }, {"L3010"}},
        {"saidas", [](auto& f) { f.movimento = arm::MovimentoArmazenagem::Saidas; }, {"L3020", "L3000", "L3003"}},
        {"representante", [](auto& f) { f.representante = 11; }, {"L3020"}},
        {"pessoa", [](auto& f) { f.pessoa = 3; }, {"L3010"}},
        {"fase", [](auto& f) { f.fase = 1; }, {"L3000", "L3003"}},
        {"produto", [](auto& f) { f.produto = 2; }, {"L3010"}},
        {"tipo_estoque", [](auto& f) { f.tipoEstoque = 2; }, {"L3010"}},
        {"empresa_outra", [](auto& f) { f.empresa = 99; }, {}},
        {"vendedor_restrito", [](auto& f) { f.vendedorRestrito = 11; }, {"L3020"}},
        {"usuario_sem_tipos", [](auto& f) { f.codusuario = 78; }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        arm::FiltroArmazenagem f;
        f.codusuario = 77;
        c.ajuste(f);
        EXPECT_EQ(lotes(f), c.esperado);
    }
}

TEST_F(ArmazenagemComercio, WorkbookCellsAndTheFirstItemsPrices)
{
    namespace arm = reports::armazenagem;
    namespace wb = platform::workbook;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Planilha de Armazenagem.xlsx"));
    arm::FiltroArmazenagem f;
    f.codusuario = 77;
    arm::OpcoesPlanilhaArmazenagem o;
    o.mascaraQuantidade = QStringLiteral("###.##0,000");
    o.mascaraValor = QStringLiteral("###.##0,00");
    int total = -1, ultima = 0;
    o.inicio = [&](int t) { total = t; };
    o.avanca = [&](int l) { ultima = l; };
    EXPECT_EQ(arm::GravaPlanilhaArmazenagem(tr(), caminho, f, o), 4);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(ultima, 4);
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(s.columnCount(), 25);
    for (int c = 0; c < 25; ++c) {
        EXPECT_EQ(s.text(0, c), QString::fromUtf8(arm::kCabecalhosArmazenagem[c]));
        EXPECT_TRUE(s.cell(0, c)->bold);
    }
    // Row 3: the sale 300's first line.
    const int r = 3;
    EXPECT_EQ(s.cell(r, 0)->type, wb::CellType::Date);
    EXPECT_EQ(wb::dateFromSerial(s.cell(r, 0)->number).date(), QDate(2026, 3, 5));
    EXPECT_EQ(wb::dateFromSerial(s.cell(r, 1)->number).date(), QDate(2026, 3, 6));
    EXPECT_EQ(wb::dateFromSerial(s.cell(r, 2)->number).date(), QDate(2026, 3, 1));
    EXPECT_EQ(s.text(r, 3), QStringLiteral("10:00:00"));
    EXPECT_EQ(s.text(r, 4), QStringLiteral("1"));
    EXPECT_EQ(s.cell(r, 5)->number, 300);
    EXPECT_EQ(s.text(r, 7), QStringLiteral("V"));
    EXPECT_EQ(s.text(r, 9), QStringLiteral("EMPRESA"));
    EXPECT_EQ(s.text(r, 10), QStringLiteral("CLI2"));
    EXPECT_EQ(s.text(r, 11), QStringLiteral("ANA"));
    EXPECT_EQ(s.text(r, 12), QStringLiteral("NEGOCIANDO"));
    EXPECT_EQ(wb::dateFromSerial(s.cell(r, 13)->number).date(), QDate(2026, 3, 2));
    EXPECT_EQ(s.text(r, 14), QStringLiteral("B1"));
    EXPECT_EQ(s.text(r, 15), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(s.text(r, 16), QStringLiteral("FIXACAO"));
    EXPECT_EQ(s.text(r, 17), QStringLiteral("FERRAGENS"));
    EXPECT_EQ(s.text(r, 18), QStringLiteral("SC"));
    EXPECT_EQ(s.text(r, 19), QStringLiteral("L3000"));
    EXPECT_EQ(s.text(r, 20), QStringLiteral("PA"));
    EXPECT_EQ(s.text(r, 21), QStringLiteral("G1"));
    EXPECT_EQ(s.cell(r, 22)->number, 2);
    EXPECT_EQ(s.cell(r, 22)->numberFormat, wb::maskFormatCode(o.mascaraQuantidade));
    // Both lines of PARAFUSO carry the first item's prices, not 99.
    for (int linha : {3, 4}) {
        EXPECT_EQ(s.cell(linha, 23)->number, 10);
        EXPECT_EQ(s.cell(linha, 24)->number, 20);
    }
    EXPECT_EQ(s.cell(4, 22)->number, 1.5);
    EXPECT_EQ(s.cell(r, 23)->numberFormat, wb::maskFormatCode(o.mascaraValor));
    EXPECT_EQ(s.cell(r, 24)->numberFormat, wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)")));
    // Row 1: 302, never asked: no request date nor hour; row 2: 301, no seller nor phase.
    EXPECT_FALSE(s.cell(1, 2));
    EXPECT_FALSE(s.cell(1, 3));
    EXPECT_FALSE(s.cell(2, 11));
    EXPECT_FALSE(s.cell(2, 12));
    EXPECT_FALSE(s.cell(2, 13));

    // Nothing chosen: the heading row alone.
    f.empresa = 99;
    EXPECT_EQ(arm::GravaPlanilhaArmazenagem(tr(), caminho, f), 0);
    const wb::SheetContents vazia = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(vazia.text(0, 0), QStringLiteral("Emissão"));
    EXPECT_FALSE(vazia.cell(1, 0));
}

// --- billing and transport documents ------------------------------------------------------------

class FaturamentoComercio : public RelatoriosComercio {
public:
    static void SetUpTestSuite()
    {
        RelatoriosComercio::SetUpTestSuite();
        const auto parcela = [](int id, int doc, const char* numero, const char* valor, const char* vencto) {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO)"
                                  " values (%1, '%2', 2, 1, 1, 2, '2026-03-05', '%3', %4, 1, %5)")
                .arg(id)
                .arg(QLatin1String(numero), QLatin1String(vencto), QLatin1String(valor))
                .arg(doc);
        };
        testsupport::execute({
            // 400: printed sale with two equal installments and two items of type 1.
            operacao(400, 1, 3, "2026-03-05", "2026-03-05", 2, 10, ", VL_TOTAL_NF, ID_CONTA, ST_DEVOLVIDO", ", 100, 7, 'N'"),
            item(4001, 400, 1, "1", "50", "50"), item(4002, 400, 3, "1", "50", "50"),
            parcela(4001, 400, "400/1", "50", "2026-04-05"), parcela(4002, 400, "400/1", "50", "2026-04-05"),
            // 401: archived, returned sale of PORCA (type 2), one installment.
            operacao(401, 1, 5, "2026-03-06", "2026-03-06", 3, 11, ", VL_TOTAL_NF, ST_DEVOLVIDO", ", 80.25, 'S'"),
            item(4011, 401, 2, "1", "80.25", "80.25"), parcela(4011, 401, "401/1", "80.25", "2026-04-06"),
            // 402: calculated only; 403: no item; 404: not a sale.
            operacao(402, 1, 2, "2026-03-07", "2026-03-07"), item(4021, 402, 1, "1", "5", "5"),
            parcela(4021, 402, "402/1", "5", "2026-04-07"),
            operacao(403, 1, 3, "2026-03-07", "2026-03-07"), parcela(4031, 403, "403/1", "6", "2026-04-07"),
            operacao(404, 2, 3, "2026-03-07", "2026-03-07"), item(4041, 404, 1, "1", "7", "7"),
            parcela(4041, 404, "404/1", "7", "2026-04-07"),
            // Transport documents: the first to a recipient with a delivery address.
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9101, 'LONDRINA', 'PR')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (9101, 2, '86000000', 9101, 'RUA A', 'S')",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA, DT_EMISSAO, ID_DESTINATARIO, ID_MOTORISTA, VL_SERVICO, NO_CT)"
            " values (500, 20, '2026-03-03', 2, 21, 150.10, 55)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA, DT_EMISSAO, ID_DESTINATARIO, VL_SERVICO, NO_CT)"
            " values (501, 1, '2026-03-04', 3, 49.90, 56)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_TRANSPORTADORA, DT_EMISSAO, ID_DESTINATARIO, VL_SERVICO, NO_CT)"
            " values (502, 20, '2026-04-04', 3, 10, 57)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(FaturamentoComercio, InstallmentsOfPrintedSalesAndTheReturnedTotal)
{
    namespace fat = reports::faturamento;
    struct Caso {
        const char* nome;
        std::function<void(fat::FiltroFaturamento&)> ajuste;
        std::vector<int> documentos;
        const char* devolvido;
    } casos[] = {
        // Two equal installments are two lines.
        {"periodo", [](auto&) {}, {400, 400, 401}, "80.25"},
        // Two items of the type: still once per installment.
        {"tipo_1", [](auto& f) { f.tipoProduto = 1; }, {400, 400}, "0"},
        {"tipo_2", [](auto& f) { f.tipoProduto = 2; }, {401}, "80.25"},
        {"representante", [](auto& f) { f.representante = 10; }, {400, 400}, "0"},
        {"cliente", [](auto& f) { f.cliente = 3; }, {401}, "80.25"},
        {"conta", [](auto& f) { f.conta = 7; }, {400, 400}, "0"},
        {"vendedor_restrito", [](auto& f) { f.vendedorRestrito = 11; }, {401}, "80.25"},
        {"usuario_sem_tipos", [](auto& f) { f.codusuario = 78; }, {}, "0"},
        {"outro_periodo", [](auto& f) { f.inicial = f.final = QDate(2026, 3, 7); }, {}, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fat::FiltroFaturamento f;
        f.inicial = QDate(2026, 3, 1);
        f.final = QDate(2026, 3, 31);
        f.codusuario = 77;
        c.ajuste(f);
        std::vector<int> docs;
        for (const auto& p : fat::LeFaturamentoVendas(tr(), f))
            docs.push_back(p.idNfComercio);
        EXPECT_EQ(docs, c.documentos);
        EXPECT_EQ(fat::TotalVendasDevolvidas(tr(), f), dec(c.devolvido));
    }
    fat::FiltroFaturamento f{QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {}, {}, {}, {}, 77, 0};
    const auto parcelas = fat::LeFaturamentoVendas(tr(), f);
    ASSERT_EQ(parcelas.size(), 3u);
    EXPECT_EQ(parcelas[2].noDocumento, QStringLiteral("401/1"));
    EXPECT_TRUE(parcelas[2].devolvido);
    EXPECT_FALSE(parcelas[0].devolvido);
    EXPECT_EQ(parcelas[2].valor, dec("80.25"));
    EXPECT_EQ(parcelas[2].cliente, QStringLiteral("CLI3"));
    EXPECT_EQ(parcelas[0].vencimento, QDate(2026, 4, 5));
}

TEST_F(FaturamentoComercio, TransportDocumentsWithTheDeliveryCity)
{
    namespace fat = reports::faturamento;
    const auto todas = fat::LeConhecimentosTransporte(tr(), {QDate(2026, 3, 1), QDate(2026, 3, 31), std::nullopt});
    ASSERT_EQ(todas.size(), 2u);
    EXPECT_EQ(todas[0].cliente, QStringLiteral("CLI2"));
    EXPECT_EQ(todas[0].motorista, QStringLiteral("JOAO"));
    EXPECT_EQ(todas[0].cidade, QStringLiteral("LONDRINA"));
    EXPECT_EQ(todas[0].uf, QStringLiteral("PR"));
    EXPECT_EQ(todas[0].valorServico, dec("150.10"));
    EXPECT_EQ(todas[0].noCt, 55);
    // No delivery address: empty city and state; no driver.
    EXPECT_EQ(todas[1].cidade, QString());
    EXPECT_EQ(todas[1].uf, QString());
    EXPECT_EQ(todas[1].motorista, QString());
    const auto transp = fat::LeConhecimentosTransporte(tr(), {QDate(2026, 3, 1), QDate(2026, 4, 30), 20});
    ASSERT_EQ(transp.size(), 2u);
    EXPECT_EQ(transp[1].noCt, 57);
}

// --- products by group -----------------------------------------------------------------------------

TEST_F(RelatoriosComercio, ProductsByGroupOrdersFiltersAndPrices)
{
    namespace pg = reports::produtosgrupo;
    const auto codigos = [](const pg::FiltroProdutosGrupo& f) {
        QStringList r;
        // The template's own product (code "-99") left aside.
        for (const auto& p : pg::LeProdutosGrupo(tr(), f))
            if (p.codigo != QLatin1String("-99"))
                r << p.grupo + QLatin1Char('/') + p.codigo;
        return r;
    };
    // Products without group come first, in one group with an empty name.
    pg::FiltroProdutosGrupo f;
    EXPECT_EQ(codigos(f), (QStringList{"/A2", "FERRAGENS/A3", "FERRAGENS/B1"}));
    f.ordem = pg::OrdemProdutosGrupo::Codigo;
    EXPECT_EQ(codigos(f), (QStringList{"/A2", "FERRAGENS/A3", "FERRAGENS/B1"}));
    f.ordem = pg::OrdemProdutosGrupo::Nome;
    testsupport::execute({"update CAD_PRODUTO set NM_PRODUTO = 'ZARRUELA' where ID_PRODUTO = 3"});
    EXPECT_EQ(codigos(f), (QStringList{"/A2", "FERRAGENS/B1", "FERRAGENS/A3"}));
    f.ordem = pg::OrdemProdutosGrupo::Codigo;
    EXPECT_EQ(codigos(f), (QStringList{"/A2", "FERRAGENS/A3", "FERRAGENS/B1"}));
    testsupport::execute({"update CAD_PRODUTO set NM_PRODUTO = 'ARRUELA' where ID_PRODUTO = 3"});
    f.apenasVenda = true;
    EXPECT_EQ(codigos(f), (QStringList{"/A2", "FERRAGENS/B1"}));
    f = {};
    f.tipo = 2;
    EXPECT_EQ(codigos(f), (QStringList{"/A2"}));
    f = {};
    f.grupo = 1;
    f.fabricante = 99;
    EXPECT_TRUE(codigos(f).isEmpty());

    f = {};
    const auto produtos = pg::LeProdutosGrupo(tr(), f);
    const auto achado = std::find_if(produtos.begin(), produtos.end(), [](const auto& p) { return p.codigo == QLatin1String("B1"); });
    ASSERT_NE(achado, produtos.end());
    const pg::ProdutoGrupo& parafuso = *achado;
    const char* nomes[] = {"Preço de Compra", "Preço de Custo", "Preço Mínimo", "Preço Máximo", "Preço de Atacado",
                           "Preço de Varejo"};
    for (int tipo = 1; tipo <= 6; ++tipo) {
        EXPECT_EQ(pg::NomePrecoProdutosGrupo(tipo), QString::fromUtf8(nomes[tipo - 1]));
        EXPECT_EQ(pg::PrecoProdutosGrupo(parafuso, tipo), platform::Decimal::fromInt64(tipo));
    }
    EXPECT_EQ(pg::NomePrecoProdutosGrupo(0), QString());
    EXPECT_FALSE(pg::PrecoProdutosGrupo(parafuso, 7));

    testsupport::execute({"update or insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_PRO)"
                          " values (9177, 1, 'RESTRITO', 'S')"});
    EXPECT_TRUE(pg::RestritoProdutosVenda(tr(), 9177));
    EXPECT_FALSE(pg::RestritoProdutosVenda(tr(), 9178));
    tr().rollback();
}

// --- customer requests and seller contacts ------------------------------------------------------

class SolicitacoesComercio : public RelatoriosComercio {
public:
    static void SetUpTestSuite()
    {
        RelatoriosComercio::SetUpTestSuite();
        const auto tarefa = [](int id, int doc, const char* conclusao) {
            const QString c = QLatin1String(conclusao) == QLatin1String("null") ? QStringLiteral("null")
                                                                                : QStringLiteral("'%1'").arg(QLatin1String(conclusao));
            return QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, TX_DETALHE, ID_NF_COMERCIO, DH_CONCLUSAO)"
                                  " values (%1, 'ASSUNTO %1', 'DETALHE %1', %2, %3)")
                .arg(id)
                .arg(doc)
                .arg(c);
        };
        testsupport::execute({
            "update or insert into FIX_SOLICITACAO (ID_SOLICITACAO, DS_SOLICITACAO) values (1, 'TELEFONE')",
            operacao(600, 1, 1, "2026-03-12", "null", 2, 10, ", DT_SOLICITACAO, ID_SOLICITACAO", ", '2026-03-10', 1"),
            operacao(601, 4, 7, "2026-03-16", "null", 3, 10, ", DT_SOLICITACAO", ", '2026-03-31'"),
            operacao(602, 1, 3, "2026-03-16", "null", 3, 11, ", DT_SOLICITACAO", ", '2026-03-01'"),
            operacao(603, 1, 3, "2026-03-16", "null", 3, 10, ", DT_SOLICITACAO", ", '2026-04-01'"),
            operacao(604, 1, 3, "2026-03-16", "null", 3, 10),
            tarefa(6001, 600, "2026-03-10 09:00:00"), tarefa(6002, 600, "2026-03-31 23:59:59.5"),
            tarefa(6003, 600, "2026-04-01 00:00:00"), tarefa(6004, 600, "null"),
            tarefa(6010, 601, "2026-03-15 14:30:00"), tarefa(6020, 602, "2026-03-15 14:30:00"),
            tarefa(6000, 600, "2026-02-28 23:59:59"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(SolicitacoesComercio, RequestsOfThePeriodWhateverTheirKind)
{
    namespace sol = reports::solicitacoes;
    struct Caso {
        const char* nome;
        std::function<void(sol::FiltroSolicitacoes&)> ajuste;
        std::vector<int> numeros;
    } casos[] = {
        {"periodo", [](auto&) {}, {602, 600, 601}},
        {"natureza", [](auto& f) { f.natureza = 4; }, {601}},
        {"vendedor", [](auto& f) { f.vendedor = 10; }, {600, 601}},
        {"vendedor_restrito", [](auto& f) { f.vendedorRestrito = 11; }, {602}},
        {"usuario_sem_tipos", [](auto& f) { f.codusuario = 78; }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sol::FiltroSolicitacoes f;
        f.inicial = QDate(2026, 3, 1);
        f.final = QDate(2026, 3, 31);
        f.codusuario = 77;
        c.ajuste(f);
        std::vector<int> r;
        for (const auto& s : sol::LeSolicitacoesClientes(tr(), f))
            r.push_back(s.numero);
        EXPECT_EQ(r, c.numeros);
    }
    sol::FiltroSolicitacoes f{QDate(2026, 3, 10), QDate(2026, 3, 10), {}, {}, 77, 0};
    const auto s = sol::LeSolicitacoesClientes(tr(), f);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].modo, QStringLiteral("TELEFONE"));
    EXPECT_EQ(s[0].potencial, QStringLiteral("ALTO"));
    EXPECT_EQ(s[0].cliente, QStringLiteral("CLI2"));
    EXPECT_EQ(s[0].emissao, QDate(2026, 3, 12));
}

TEST_F(SolicitacoesComercio, ContactsConcludedInThePeriodAndTheirCounts)
{
    namespace sol = reports::solicitacoes;
    sol::FiltroContatos f{QDate(2026, 3, 1), QDate(2026, 3, 31), 10, 77, 0};
    const auto contatos = sol::LeContatosVendedor(tr(), f);
    std::vector<int> tarefas;
    for (const auto& c : contatos)
        tarefas.push_back(c.idTarefa);
    // 23:59:59.5 of the last day is in; midnight after it and a pending one are not.
    EXPECT_EQ(tarefas, (std::vector<int>{6001, 6002, 6010}));
    const sol::ContagemContatos n = sol::ContaContatos(contatos);
    EXPECT_EQ(n.orcamentos, 2);
    EXPECT_EQ(n.contatos, 3);
    EXPECT_EQ(contatos[0].assunto, QStringLiteral("ASSUNTO 6001"));
    EXPECT_EQ(contatos[0].detalhe, QStringLiteral("DETALHE 6001"));
    EXPECT_EQ(contatos[0].modo, QStringLiteral("TELEFONE"));
    EXPECT_EQ(sol::TextoConclusaoContato(contatos[1].conclusao), QStringLiteral("31/03/2026 23:59"));
    EXPECT_EQ(sol::TextoConclusaoContato(QDateTime()), QStringLiteral("Pendente"));
    f.vendedorRestrito = 11;
    EXPECT_TRUE(sol::LeContatosVendedor(tr(), f).empty());
    f.vendedorRestrito = 0;
    f.vendedor = 11;
    EXPECT_EQ(sol::LeContatosVendedor(tr(), f).size(), 1u);
    EXPECT_EQ(sol::ContaContatos({}).orcamentos, 0);
}

}  // namespace rel_comercio
