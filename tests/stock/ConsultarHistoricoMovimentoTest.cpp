#include "EstoqueFixture.h"

#include "platform/db/Sql.h"
#include "stock/UnConsultarHistoricoMovimento.h"
#include "stock/UnSaidasHistoricoMovimento.h"
#include "support/PlanilhaLibreOffice.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace estoque;
using stock::FiltrosHistorico;
using stock::SituacaoHistorico;
using stock::TabelaHistorico;
using stock::TipoPesquisaHistorico;
using stock::UsuarioHistorico;

namespace {

// Company 9101; supplier 9102, client 9103, seller 9104. Users: 9101 with
// the purchase area only, 9102 with the commercial area only, 9103 with
// both and restricted to the seller 9104. Operation types: 9101 purchase
// (entry), 9102 sale (exit), 9103 other exit, 9104 other entry, 9105 no
// movement (type 5), 9106 exit counted as sale and purchase, 9107 service
// provided, 9108 an exit none of the users may use. Product 9101 "Parafuso"
// moved by documents 9201 to 9206 (one per kind), 9208 (only Porca, dated
// 2030) and 9207 (the forbidden type).
class ConsultarHistoricoSuite : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        limpa();
        for (const char* s : {
                 "delete from MOV_NF_COMERCIO_SERVICO",
                 "delete from MOV_NF_COMERCIO_SERIE",
                 "delete from TMP_NAT_OPERACAO_USUARIO where ID_USUARIO in (0, 9101, 9102, 9103)",
                 "delete from SIS_USUARIO where ID_USUARIO in (9101, 9102, 9103)",
                 "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO between 9101 and 9108",
                 "delete from CAD_PESSOA where ID_PESSOA between 9101 and 9104",
                 "delete from CAD_PRODUTO where ID_PRODUTO in (9101, 9102)",
                 "delete from TAB_SERVICO where ID_SERVICO = 9101",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9101, 'Empresa H', 'EMPRESA H', 'S')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9102, 'Fornecedor H', 'FORNECEDOR H')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9103, 'Cliente H', 'CLIENTE H')",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (9104, 'Vendedor H', 'VENDEDOR H', 'S')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA, ST_COMERCIAL)"
                 " values (9101, 'Compras', 1, 'COMPRAS', 'S', 'N')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA, ST_COMERCIAL)"
                 " values (9102, 'Comercial', 1, 'COMERCIAL', 'N', 'S')",
                 "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMPRA, ST_COMERCIAL,"
                 " ST_RESTRICAO_NF, ID_PESSOA) values (9103, 'Restrito', 1, 'RESTRITO', 'S', 'S', 'S', 9104)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ID_CLASSE_OPERACAO, ST_HIST_COMPRA) values (9101, 'H1', 'COMPRA H', 1, -1, 'S')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (9102, 'H2', 'VENDA H', 2, -2, 'S')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                 " values (9103, 'H3', 'REMESSA H', 2)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                 " values (9104, 'H4', 'ENTRADA H', 1)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                 " values (9105, 'H5', 'ORCAMENTO H', 5)",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_ESTAT_VENDA, ST_HIST_COMPRA) values (9106, 'H6', 'BONUS H', 2, 'S', 'S')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_SERVICO_PRESTADO, ST_ALTERAR_DOCUMENTO) values (9107, 'H7', 'SERVICO H', 2, 'S', 'S')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                 " values (9108, 'H8', 'PROIBIDA H', 2)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9101, 'H1', 'Parafuso', 'UN')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9102, 'H2', 'Porca', 'UN')",
                 "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
                 " values (9101, 'H1', 'Conserto', 'Conserto', 1, 'HR')",
             })
            sql(QString::fromUtf8(s));
        for (int usuario : {0, 9101, 9102, 9103})
            for (int natureza = 9101; natureza <= 9107; ++natureza)
                sql(QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, %2)")
                        .arg(usuario)
                        .arg(natureza));
        // id, type, stock type, date, situation, recipient, seller, returned, client's reference, total
        const auto doc = [](int id, int natureza, int tipo, const char* dia, int situacao, int destino, const char* vendedor,
                            const char* devolvido, const char* ref, const char* total) {
            sql(QString::fromUtf8("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                  " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE,"
                                  " ID_VENDEDOR, ST_DEVOLVIDO, DS_PEDIDO_CLIENTE, VL_TOTAL_NF, NR_NOTA_FISCAL, DS_SERIE_NF)"
                                  " values (%1, 9101, %2, %3, %4, '%5', '%5', %6, %7, %8, %9, %10, %1, '1')")
                    .arg(id)
                    .arg(natureza)
                    .arg(destino)
                    .arg(situacao)
                    .arg(QString::fromLatin1(dia))
                    .arg(tipo)
                    .arg(QString::fromLatin1(vendedor), QString::fromLatin1(devolvido), QString::fromUtf8(ref),
                         QString::fromLatin1(total)));
        };
        doc(9201, 9101, 1, "2025-01-10", 2, 9102, "null", "'N'", "null", "20");
        doc(9202, 9102, 2, "2025-02-10", 3, 9103, "9104", "null", "null", "60");
        doc(9203, 9103, 2, "2025-03-10", 1, 9103, "null", "'S'", "null", "3");
        doc(9204, 9104, 1, "2025-04-10", 4, 9102, "null", "'N'", "'Pedido-Ação'", "3");
        doc(9205, 9105, 5, "2025-05-10", 6, 9103, "null", "'N'", "null", "21");
        doc(9206, 9106, 2, "2025-06-10", 5, 9103, "9104", "'N'", "null", "9");
        doc(9207, 9108, 2, "2025-06-11", 1, 9103, "null", "'N'", "null", "1");
        doc(9208, 9102, 2, "2030-01-02", 7, 9103, "null", "'N'", "null", "10");
        doc(9209, 9107, 2, "2025-07-01", 3, 9103, "9104", "'N'", "null", "50");
        // id, document, product, quantity, unit price, freight, manufacturing lot
        const auto item = [](int id, int documento, int produto, const char* qt, const char* preco, const char* lote) {
            sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                               " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_FRETE_UNIT, NO_LOTE_FABRICACAO)"
                               " values (%1, %2, %3, 'Parafuso', 0, %4, %5, 0.1, %6)")
                    .arg(id)
                    .arg(documento)
                    .arg(produto)
                    .arg(QString::fromLatin1(qt), QString::fromLatin1(preco), QString::fromLatin1(lote)));
        };
        item(9301, 9201, 9101, "10", "2", "'L1'");
        item(9302, 9202, 9101, "4", "5", "null");
        item(9303, 9203, 9101, "1", "3", "null");
        item(9304, 9204, 9101, "2", "1.5", "null");
        item(9305, 9205, 9101, "3", "7", "null");
        item(9306, 9206, 9101, "1", "9", "null");
        item(9307, 9207, 9101, "1", "1", "null");
        item(9308, 9208, 9102, "5", "2", "null");
        item(9309, 9202, 9102, "2", "5", "null");
        item(9310, 9208, 9102, "1", "2", "null");
        // Two service lines on the sale: its item is still one row.
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                           " QT_SERVICO, VL_UNITARIO) values (9401, 9202, 9101, 1, 30)"));
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                           " QT_SERVICO, VL_UNITARIO) values (9402, 9202, 9101, 2, 10)"));
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                           " QT_SERVICO, VL_UNITARIO) values (9403, 9209, 9101, 3, 20)"));
        sql(QStringLiteral("update MOV_NF_COMERCIO set ID_TECNICO_CONSERTO = 9104, QT_HORAS_TRABALHADAS = 2"
                           " where ID_NF_COMERCIO = 9209"));
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO, NM_MODELO,"
                           " NO_SERIE) values (9501, 9209, 9101, 'M-1', 'S-1')"));
        commit();
    }

    static TabelaHistorico pesquisa(TipoPesquisaHistorico tipo, const FiltrosHistorico& f, int usuario = 0)
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        return stock::PesquisaHistorico(tr, tipo, f, stock::LeUsuarioHistorico(tr, usuario));
    }
    static FiltrosHistorico produto()
    {
        FiltrosHistorico f;
        f.produtos = true;
        f.produto = 9101;
        return f;
    }
    // The documents of the rows, in ascending order.
    static QList<int> ids(const TabelaHistorico& t)
    {
        QList<int> l;
        for (int i = 0; i < t.size(); ++i)
            l << t.inteiro(i, QStringLiteral("ID_NF_COMERCIO"));
        std::sort(l.begin(), l.end());
        return l;
    }
    static QString linha(const stock::LinhaResumoHistorico& r)
    {
        return QStringLiteral("%1|%2|%3").arg(r.operacoes).arg(r.quantidade.toBrazilian(2, false), r.valor.toBrazilian(2, false));
    }
};

// The filters of the parameters tab, each row one box, list or text: the
// documents of the product's items it leaves.
TEST_F(ConsultarHistoricoSuite, FiltersSelectTheDocumentsOfTheItems)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltrosHistorico&)> ajusta;
        QList<int> esperado;
    };
    const Caso casos[] = {
        {"todos", [](FiltrosHistorico&) {}, {9201, 9202, 9203, 9204, 9205, 9206}},
        {"nenhuma_situacao_marcada_nao_filtra",
         [](FiltrosHistorico& f) { f.situacoes.fill(false); },
         {9201, 9202, 9203, 9204, 9205, 9206}},
        {"so_aberto", [](FiltrosHistorico& f) {
             f.situacoes.fill(false);
             f.situacoes[size_t(SituacaoHistorico::Aberto)] = true;
         }, {9203}},
        {"em_edicao_e_arquivado", [](FiltrosHistorico& f) {
             f.situacoes.fill(false);
             f.situacoes[size_t(SituacaoHistorico::EmEdicao)] = true;
             f.situacoes[size_t(SituacaoHistorico::Arquivado)] = true;
         }, {9205, 9206}},
        {"sem_cancelado", [](FiltrosHistorico& f) {
             f.situacoes[size_t(SituacaoHistorico::Cancelado)] = false;
         }, {9201, 9202, 9203, 9205, 9206}},
        // The returned one goes; one never marked either way stays.
        {"sem_devolvido", [](FiltrosHistorico& f) { f.devolvido = false; }, {9201, 9202, 9204, 9205, 9206}},
        {"periodo", [](FiltrosHistorico& f) {
             f.inicial = QDate(2025, 2, 1);
             f.final = QDate(2025, 3, 10);
         }, {9202, 9203}},
        // Only a start, as the person register opens it: the end is open.
        {"so_data_inicial", [](FiltrosHistorico& f) { f.inicial = QDate(2025, 6, 1); }, {9206}},
        {"classe_compras", [](FiltrosHistorico& f) { f.classeOperacao = -1; }, {9201}},
        {"classe_vendas", [](FiltrosHistorico& f) { f.classeOperacao = -2; }, {9202}},
        {"tipo_movimento_entrada", [](FiltrosHistorico& f) { f.tipoMovimento = 1; }, {9201, 9204}},
        {"destinatario", [](FiltrosHistorico& f) { f.destinatario = 9102; }, {9201, 9204}},
        {"natureza", [](FiltrosHistorico& f) { f.natureza = 9105; }, {9205}},
        {"vendedor", [](FiltrosHistorico& f) { f.vendedor = 9104; }, {9202, 9206}},
        {"pessoa_nao_escolhida", [](FiltrosHistorico& f) { f.destinatario = -1; }, {}},
        // The whole reference in any case, accents included; no wildcard.
        {"referencia_inteira", [](FiltrosHistorico& f) { f.refCliente = QStringLiteral("pedido-ação"); }, {9204}},
        {"referencia_parcial", [](FiltrosHistorico& f) { f.refCliente = QStringLiteral("pedido"); }, {}},
        {"referencia_hostil", [](FiltrosHistorico& f) { f.refCliente = QStringLiteral("x' or '1'='1"); }, {}},
        {"curinga_na_referencia", [](FiltrosHistorico& f) { f.refCliente = QStringLiteral("%"); }, {}},
        {"lote", [](FiltrosHistorico& f) { f.loteFabricacao = QStringLiteral(" L1 "); }, {9201}},
        {"lote_em_minusculas", [](FiltrosHistorico& f) { f.loteFabricacao = QStringLiteral("l1"); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosHistorico f = produto();
        c.ajusta(f);
        EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Produtos, f)), c.esperado);
    }
}

// Documents 9207 (a type the user may not use) and 9208 (another product)
// never come; the user restricted to a seller sees only that seller's.
TEST_F(ConsultarHistoricoSuite, UserLimitsApplyToEverySearch)
{
    FiltrosHistorico f;
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, f)),
              (QList<int>{9201, 9202, 9203, 9204, 9205, 9206, 9208, 9209}));
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, f, 9103)), (QList<int>{9202, 9206, 9209}));
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Produtos, produto(), 9103)), (QList<int>{9202, 9206}));
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Servicos, f, 9103)), (QList<int>{9202, 9202, 9209}));
}

// Prices by the user's areas, in the rows and so in the summary: entry
// side (types 1, 3, 5) with the purchase area, exit side (2, 4, 6) with the
// commercial one.
TEST_F(ConsultarHistoricoSuite, PricesFollowTheUsersAreasInRowsAndSummary)
{
    struct Caso {
        const char* nome;
        int usuario;
        const char* compras;
        const char* vendas;
        const char* semMovimento;
        const char* totalCompra;  // the purchase document's total
        const char* totalVenda;   // the sale's
        const char* servicos;     // provided services' summary
    };
    const Caso casos[] = {
        {"ambas_as_areas", 0, "1|10,00|20,00", "2|5,00|29,00", "1|3,00|21,00", "20,00", "60,00", "1|3,00|60,00"},
        {"so_compras", 9101, "1|10,00|20,00", "2|5,00|0,00", "1|3,00|21,00", "20,00", "0,00", "1|3,00|0,00"},
        {"so_comercial", 9102, "1|10,00|0,00", "2|5,00|29,00", "1|3,00|0,00", "0,00", "60,00", "1|3,00|60,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TabelaHistorico itens = pesquisa(TipoPesquisaHistorico::Produtos, produto(), c.usuario);
        const stock::ResumoProdutosHistorico r = stock::ResumoProdutos(itens);
        EXPECT_EQ(linha(r.compras), QLatin1String(c.compras));
        EXPECT_EQ(linha(r.vendas), QLatin1String(c.vendas));
        EXPECT_EQ(linha(r.semMovimento), QLatin1String(c.semMovimento));
        const TabelaHistorico docs = pesquisa(TipoPesquisaHistorico::Documentos, FiltrosHistorico{}, c.usuario);
        QString compra, venda;
        for (int i = 0; i < docs.size(); ++i) {
            if (docs.inteiro(i, QStringLiteral("ID_NF_COMERCIO")) == 9201)
                compra = docs.decimal(i, QStringLiteral("VL_TOTAL_NF")).toBrazilian(2, false);
            if (docs.inteiro(i, QStringLiteral("ID_NF_COMERCIO")) == 9202)
                venda = docs.decimal(i, QStringLiteral("VL_TOTAL_NF")).toBrazilian(2, false);
        }
        EXPECT_EQ(compra, QLatin1String(c.totalCompra));
        EXPECT_EQ(venda, QLatin1String(c.totalVenda));
        const stock::ResumoServicosHistorico s = stock::ResumoServicos(pesquisa(TipoPesquisaHistorico::Servicos, {}, c.usuario));
        EXPECT_EQ(linha(s.prestados), QLatin1String(c.servicos));
    }
}

// One row per item, whatever the document's service lines: the sale with
// two service lines counts its item once. The first bucket that fits wins:
// the type counted as sale and purchase is a sale.
TEST_F(ConsultarHistoricoSuite, SummaryCountsEachItemOnceInItsKind)
{
    const TabelaHistorico itens = pesquisa(TipoPesquisaHistorico::Produtos, produto());
    ASSERT_EQ(itens.size(), 6);
    const stock::ResumoProdutosHistorico r = stock::ResumoProdutos(itens);
    EXPECT_EQ(linha(r.compras), QStringLiteral("1|10,00|20,00"));
    EXPECT_EQ(linha(r.vendas), QStringLiteral("2|5,00|29,00"));
    EXPECT_EQ(linha(r.outrasSaidas), QStringLiteral("1|1,00|3,00"));
    EXPECT_EQ(linha(r.outrasEntradas), QStringLiteral("1|2,00|3,00"));
    EXPECT_EQ(linha(r.semMovimento), QStringLiteral("1|3,00|21,00"));
    EXPECT_EQ(r.operacoes, 6);
    // (2 + 10) - (1 + 5)
    EXPECT_EQ(r.saldo.toBrazilian(2, false), QStringLiteral("6,00"));

    const stock::ResumoServicosHistorico s = stock::ResumoServicos(pesquisa(TipoPesquisaHistorico::Servicos, {}));
    EXPECT_EQ(linha(s.prestados), QStringLiteral("1|3,00|60,00"));
    EXPECT_EQ(linha(s.outros), QStringLiteral("2|3,00|50,00"));
    EXPECT_EQ(linha(s.requisitados), QStringLiteral("0|0,00|0,00"));
}

// The documents: once each without a detail filter; once per matching line
// with one; the service and equipment filters join their lines.
TEST_F(ConsultarHistoricoSuite, DocumentsListedOncePerFilteredLine)
{
    FiltrosHistorico f;
    f.produtos = true;  // ticked without a product: no join
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, f)).count(9202), 1);
    f.produto = 9102;
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, f)), (QList<int>{9202, 9208, 9208}));
    FiltrosHistorico s;
    s.servicos = true;
    s.servico = 9101;
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, s)), (QList<int>{9202, 9202, 9209}));
    FiltrosHistorico e;
    e.equipamentos = true;
    e.equipamento = 9101;
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, e)), (QList<int>{9209}));
    const TabelaHistorico equipamentos = pesquisa(TipoPesquisaHistorico::Equipamentos, e);
    ASSERT_EQ(equipamentos.size(), 1);
    EXPECT_EQ(equipamentos.texto(0, QStringLiteral("NM_MODELO")), QStringLiteral("M-1"));
    EXPECT_EQ(equipamentos.texto(0, QStringLiteral("TECNICOCONSERTO")), QStringLiteral("VENDEDOR H"));
    // Only a start: the document of 2030 comes too.
    FiltrosHistorico d;
    d.inicial = QDate(2025, 6, 1);
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, d)), (QList<int>{9206, 9208, 9209}));
    // A lot joins the items even without a product.
    FiltrosHistorico l;
    l.loteFabricacao = QStringLiteral("L1");
    EXPECT_EQ(ids(pesquisa(TipoPesquisaHistorico::Documentos, l)), (QList<int>{9201}));
}

// Every order choice gives a statement the engine runs, on every search.
TEST_F(ConsultarHistoricoSuite, EveryOrderRunsOnEverySearch)
{
    for (int o = -1; o < stock::OrdensHistorico().size(); ++o)
        for (auto tipo : {TipoPesquisaHistorico::Documentos, TipoPesquisaHistorico::Produtos, TipoPesquisaHistorico::Servicos,
                          TipoPesquisaHistorico::Equipamentos}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(o).arg(int(tipo)).toStdString());
            FiltrosHistorico f;
            f.ordem = stock::OrdemHistorico(o);
            f.pendente = o == 0;
            EXPECT_NO_THROW(pesquisa(tipo, f));
        }
    // The document grid keeps the database's order for the item orders.
    for (auto o : {stock::OrdemHistorico::ProdutoServico, stock::OrdemHistorico::Quantidade, stock::OrdemHistorico::PrecoUnitario}) {
        FiltrosHistorico f;
        f.ordem = o;
        EXPECT_FALSE(stock::MontaSqlHistorico(TipoPesquisaHistorico::Documentos, f, {}).sql.contains(QStringLiteral("order by")));
        EXPECT_TRUE(stock::MontaSqlHistorico(TipoPesquisaHistorico::Produtos, f, {}).sql.contains(QStringLiteral("order by")));
    }
    // By date, newest first.
    const TabelaHistorico itens = pesquisa(TipoPesquisaHistorico::Produtos, produto());
    EXPECT_EQ(itens.inteiro(0, QStringLiteral("ID_NF_COMERCIO")), 9206);
}

// Sorted by unit price, the rows follow the prices the user sees: the
// prices hidden from him (shown as 0) come together, in no order their
// values would give away.
TEST_F(ConsultarHistoricoSuite, PriceOrderRevealsNoHiddenPrice)
{
    for (int usuario : {9101, 9102}) {
        FiltrosHistorico f = produto();
        f.ordem = stock::OrdemHistorico::PrecoUnitario;
        const TabelaHistorico t = pesquisa(TipoPesquisaHistorico::Produtos, f, usuario);
        ASSERT_EQ(t.size(), 6) << usuario;
        for (int i = 1; i < t.size(); ++i)
            EXPECT_LE(t.decimal(i - 1, QStringLiteral("VL_UNITARIO")), t.decimal(i, QStringLiteral("VL_UNITARIO")))
                << usuario << " row " << i;
    }
}

// The quantity-correction gate refuses only a printed document of a type
// that may not be changed.
TEST_F(ConsultarHistoricoSuite, QuantityGateRefusesPrintedUnchangeableDocuments)
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    EXPECT_FALSE(stock::PermiteAlterarQuantidade(tr, 9202));  // printed sale
    EXPECT_TRUE(stock::PermiteAlterarQuantidade(tr, 9209));   // printed, type may change
    EXPECT_TRUE(stock::PermiteAlterarQuantidade(tr, 9201));   // calculated
}

// The printed summary by class follows the searches: the seller
// restriction drops documents, a price barred to the user adds 0 and hides
// the class's amount and the total's.
TEST_F(ConsultarHistoricoSuite, ClassSummaryKeepsThePriceVisibilityAndSellerRestriction)
{
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set VL_TOTAL = QT_PRODUTO * VL_UNITARIO"));
    commit();
    struct Caso {
        const char* nome;
        int usuario;
        QStringList classes;  // class|items|quantity|amount ("-" hidden)
        const char* total;
    };
    const Caso casos[] = {
        {"all prices", 0, {"<Não Informada>|4|7,00|36,00", "COMPRAS|1|10,00|20,00", "VENDAS|1|4,00|20,00"}, "6|21,00|76,00"},
        {"no purchase prices", 9102, {"<Não Informada>|4|7,00|-", "COMPRAS|1|10,00|-", "VENDAS|1|4,00|20,00"}, "6|21,00|-"},
        {"seller restriction", 9103, {"<Não Informada>|1|1,00|9,00", "VENDAS|1|4,00|20,00"}, "2|5,00|29,00"},
    };
    const auto mostra = [](qint64 n, const Decimal& q, const Decimal& v, bool visivel) {
        return QStringLiteral("%1|%2|%3").arg(n).arg(q.toBrazilian(2, false), visivel ? v.toBrazilian(2, false) : QStringLiteral("-"));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const stock::ResumoClassesHistorico r = stock::ResumoClasses(pesquisa(TipoPesquisaHistorico::Produtos, produto(), c.usuario));
        QStringList classes;
        for (const stock::LinhaClasseHistorico& l : r.linhas)
            classes << l.classe + QLatin1Char('|') + mostra(l.operacoes, l.quantidade, l.valor, l.valorVisivel);
        EXPECT_EQ(classes, c.classes);
        EXPECT_EQ(mostra(r.operacoes, r.quantidade, r.valor, r.valorVisivel), QString::fromUtf8(c.total));
    }
}

// Both workbooks read back by LibreOffice: dates as dates, quantities and
// amounts as numbers, a term that looks like a number as text; a barred
// price is 0.
TEST_F(ConsultarHistoricoSuite, WorkbooksOfTheProductAndDocumentTabs)
{
    sql(QStringLiteral("update MOV_NF_COMERCIO set DS_PRAZO_ENTREGA = '007' where ID_NF_COMERCIO = 9202"));
    commit();
    QTemporaryDir pasta;
    FiltrosHistorico f = produto();
    f.classeOperacao = -2;
    const QString itens = QDir(pasta.path()).filePath(QStringLiteral("itens.xlsx"));
    stock::GravaPlanilhaHistorico(stock::PlanilhaHistoricoProdutos(pesquisa(TipoPesquisaHistorico::Produtos, f, 9101),
                                                                   QStringLiteral("#,##0.000")),
                                  itens);
    QString erro;
    const auto csv = testsupport::leComLibreOffice(itens, pasta.path(), false, &erro);
    ASSERT_EQ(csv.size(), 2u) << erro.toStdString();
    using testsupport::celulaCsv;
    EXPECT_EQ(celulaCsv(csv, 1, 1), QStringLiteral("Data"));
    EXPECT_EQ(celulaCsv(csv, 2, 1), QStringLiteral("02/10/2025"));  // the exit date, as a date (US form in CSV)
    EXPECT_EQ(celulaCsv(csv, 2, 3), QStringLiteral("H1"));
    EXPECT_EQ(celulaCsv(csv, 2, 7), QStringLiteral("4"));
    EXPECT_EQ(celulaCsv(csv, 2, 9), QStringLiteral("0"));  // sale price barred to the purchase user
    EXPECT_EQ(celulaCsv(csv, 2, 18), QStringLiteral("007"));

    const QString docs = QDir(pasta.path()).filePath(QStringLiteral("docs.xlsx"));
    f.classeOperacao.reset();
    stock::GravaPlanilhaHistorico(stock::PlanilhaHistoricoDocumentos(pesquisa(TipoPesquisaHistorico::Documentos, f, 0)), docs);
    const auto d = testsupport::leComLibreOffice(docs, pasta.path(), false, &erro);
    ASSERT_EQ(d.size(), 7u) << erro.toStdString();
    EXPECT_EQ(celulaCsv(d, 1, 5), QStringLiteral("Valor Total"));
    bool achou = false;
    for (size_t i = 2; i <= d.size(); ++i)
        if (celulaCsv(d, int(i), 3) == QLatin1String("9202")) {
            achou = true;
            EXPECT_EQ(celulaCsv(d, int(i), 5), QStringLiteral("60"));
            EXPECT_EQ(celulaCsv(d, int(i), 8), QStringLiteral("VENDEDOR H"));
        }
    EXPECT_TRUE(achou);
}

}  // namespace
