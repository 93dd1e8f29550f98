#include "commercial/UnSugestaoProdutos.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using fixtures::le;
using fixtures::linhas;
using fixtures::sql;

namespace {

// Answers the questions in turn (Yes when none is queued) and keeps what
// was asked and told.
class RespostasSugestao : public fiscal::DecisoesCalculo {
public:
    QList<bool> respostas;
    QStringList perguntas, avisos;
    bool perguntar(const QString& texto, platform::ui::Icon) override
    {
        perguntas << texto;
        return respostas.isEmpty() ? true : respostas.takeFirst();
    }
    void avisar(const QString& texto, platform::ui::Icon) override { avisos << texto; }
};

// Company 1, supplier and client 2 (order every 15 days, price table 5),
// product 10 (30 sales a month, minimum 10, prices 1.10 to 1.60, table
// price 100.00 less 10 %). Operation types by their suggestion: 10
// supplier, 11 price table (multiplier 1.5), 12 negative stock, 13
// assembly (entry), 14 dismantling (exit), 15 none.
class SugestaoProdutos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "TAB_PRECO_TABELA",
                         "TAB_PRODUTO_FORNECEDOR", "TAB_PRODUTO_MATERIA_PRIMA", "MOV_PRODUTO_ESTOQUE", "CAD_PRODUTO_ESTOQUE",
                         "CAD_PRODUTO_PRECO_QTD", "CAD_PESSOA", "TAB_TABELA_PRECO", "CAD_PRODUTO"});
        sql({
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA) values (5, 'TABELA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, QT_DIAS_PEDIDO, ID_TABELA_PRECO) values (2, 'PARCEIRO', 15, 5)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (3, 'SEM FREQUENCIA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, QT_DIAS_PEDIDO) values (4, 'SEM PRODUTOS', 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_VENDA_MEDIA, QT_ESTOQUE_MIN,"
            " VL_COMPRA, VL_CUSTO, VL_MINIMO, VL_MAXIMO, VL_ATACADO, VL_VENDA, ST_VENDA, ST_DISPONIVEL_COMPRA)"
            " values (10, 'PARAFUSO', 'PARAFUSO NF', 'UN', 30, 10, 1.10, 1.20, 1.30, 1.40, 1.50, 1.60, 'S', 'S')",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (1, 10, 2)",
            "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO, PO_DESCONTO, ST_ATIVO)"
            " values (1, 5, 10, 100.00, 10, 'S')",
        });
        natureza(10, commercial::kSugestaoFornecedor, 3, 6, "1");
        natureza(11, commercial::kSugestaoTabelaPreco, 4, 6, "1.5");
        natureza(12, commercial::kSugestaoEstoqueNegativo, 2, 6, "1");
        natureza(13, commercial::kSugestaoMontagem, 1, 6, "1");
        natureza(14, commercial::kSugestaoMontagem, 2, 6, "1");
        natureza(15, 0, 2, 6, "1");
        fixtures::commit();
    }
    void TearDown() override
    {
        platform::ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void natureza(int id, int sugestao, int movimento, int tipoPreco, const char* multiplicador)
    {
        sql(QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_SUGESTAO_PRODUTO, ID_TP_PRECO, VL_MULTIPLICADOR_PRECO) values (%1, '%1', 'TIPO %1', %2, %3, %4, %5)")
                .arg(id)
                .arg(movimento)
                .arg(sugestao)
                .arg(tipoPreco)
                .arg(QLatin1String(multiplicador)));
    }

    // An operation of the type with the person, issued on 2026-03-10.
    static void operacao(int id, int natureza, int pessoa, int situacao = 1)
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO) values (%1, 1, %2, %3,"
                           " (select ID_TP_MOV_ESTOQUE from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = %3), %4, '2026-03-10')")
                .arg(id)
                .arg(pessoa)
                .arg(natureza)
                .arg(situacao));
    }

    // "product|quantity|unit|total" of each line of the operation.
    static QString linhasSugeridas(int operacao)
    {
        return linhas(QStringLiteral("select ID_PRODUTO, cast(QT_PRODUTO as varchar(20)), cast(VL_UNITARIO as varchar(20)),"
                                     " cast(VL_TOTAL as varchar(20)) from MOV_NF_COMERCIO_ITEM"
                                     " where ID_NF_COMERCIO = %1 order by ID_PRODUTO")
                          .arg(operacao));
    }

    static QString ultimaMensagem()
    {
        const auto& m = platform::ui::Script::shown();
        return m.empty() ? QString() : m.back().text;
    }

    static commercial::ResultadoSugestao sugere(int operacao, RespostasSugestao& r)
    {
        return commercial::SugereProdutos(operacao, commercial::LinhaAtualSugestao{}, r);
    }
};

// Supplier: 30 a month is 1 a day, 15 days of need, plus the minimum 10,
// less the stock; a quantity not above zero makes no line.
TEST_F(SugestaoProdutos, FornecedorPelaFrequenciaDePedidos)
{
    struct Caso {
        const char* estoque;
        const char* pendentes;  // extra SQL: documents of kinds 3 and 4
        const char* esperado;
    } casos[] = {
        {"12", "", "10|13.000|1.6000|20.80"},
        {"30", "", ""},
        // 4 on a pending entry and 6 on a pending exit: 13 + 6 - 4 = 15
        {"12", "P", "10|15.000|1.6000|24.00"},
    };
    int id = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estoque);
        sql({"delete from MOV_NF_COMERCIO_ITEM", "delete from CAD_PRODUTO_ESTOQUE"});
        sql(QStringLiteral("insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (10, %1)")
                .arg(QLatin1String(c.estoque)));
        if (*c.pendentes) {
            natureza(id + 50, 0, 3, 6, "1");
            natureza(id + 51, 0, 4, 6, "1");
            operacao(id + 50, id + 50, 2);
            operacao(id + 51, id + 51, 2);
            sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, PO_COMISSAO)"
                               " values (%1, 10, 'X', 4, 0)")
                    .arg(id + 50));
            sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, PO_COMISSAO)"
                               " values (%1, 10, 'X', 6, 0)")
                    .arg(id + 51));
        }
        operacao(id, 10, 2);
        fixtures::commit();
        RespostasSugestao r;
        const auto res = sugere(id, r);
        EXPECT_EQ(res.idSugestao, commercial::kSugestaoFornecedor);
        EXPECT_EQ(linhasSugeridas(id), QLatin1String(c.esperado));
        if (*c.esperado) {
            EXPECT_EQ(le(QStringLiteral("select NM_PRODUTO || '|' || CT_REVENDEDOR || NO_CFOP || ST_MANTER_COMISSAO"
                                        " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1")
                             .arg(id)),
                      QLatin1String("PARAFUSO NF|C1N"));
        }
        ++id;
    }
}

TEST_F(SugestaoProdutos, FornecedorSemFrequenciaOuSemProdutosRecusa)
{
    struct Caso {
        int pessoa;
        const char* mensagem;
    } casos[] = {
        {3, "Processamento não realizado. Informe a Frequência de Pedidos deste Fornecedor, na aba de Comércio do Cadastro de"
            " Pessoas."},
        {4, "Processamento não realizado. Informe os produtos comprados deste fornecedor usando a aba Fornecedores da Tabela"
            " de Produtos."},
    };
    int id = 200;
    for (const Caso& c : casos) {
        operacao(id, 10, c.pessoa);
        fixtures::commit();
        RespostasSugestao r;
        EXPECT_THROW(sugere(id, r), platform::SilentAbort);
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhasSugeridas(id), QString());
        ++id;
    }
}

// The client's table: 100.00 less 10 % is 90.0000, times 1.5 is 135.0000;
// the line waits for its quantity and carries the current line's kit.
TEST_F(SugestaoProdutos, TabelaDePrecoDoCliente)
{
    operacao(300, 11, 2);
    fixtures::commit();
    RespostasSugestao r;
    commercial::LinhaAtualSugestao atual;
    atual.noItem = 3;
    atual.noKit = 0;  // not positive: 1
    atual.qtKit = 2;
    atual.dsObservacoes = QStringLiteral("KIT A");
    const auto res = commercial::SugereProdutos(300, atual, r);
    EXPECT_EQ(res.linhas, 1);
    EXPECT_EQ(linhasSugeridas(300), QLatin1String("10|0.000|135.0000|0.00"));
    EXPECT_EQ(linhas(QStringLiteral("select NO_ITEM, NO_KIT, QT_KIT, DS_OBSERVACOES, cast(QT_PRODUTO_KIT as varchar(20)), ST_MANTER_PRECO"
                                    " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 300")),
              QLatin1String("3|1|2|KIT A|0.000|N"));
}

// The situation, the confirmation and the type's option come first.
TEST_F(SugestaoProdutos, SituacaoConfirmacaoEOpcaoDoTipo)
{
    operacao(400, 11, 2, 2);
    operacao(401, 11, 2);
    operacao(402, 15, 2);
    fixtures::commit();
    RespostasSugestao r;
    EXPECT_THROW(sugere(400, r), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("Para sugerir os produtos o documento deve estar com a situação ABERTO ou EM EDIÇÃO."));
    r.respostas = {false};
    EXPECT_EQ(sugere(401, r).linhas, 0);
    EXPECT_EQ(r.perguntas.value(0), QStringLiteral("Fazer a sugestão dos produtos?"));
    EXPECT_EQ(sugere(402, r).linhas, 0);
    EXPECT_EQ(r.avisos.value(0), QStringLiteral("Não existe opção de sugestão de produtos para esta Natureza de Operação"));
    EXPECT_EQ(linhasSugeridas(401) + linhasSugeridas(402), QString());
}

// Stock of -4 at the issue date makes a line of 4 at the sale price; no
// negative stock is told.
TEST_F(SugestaoProdutos, EstoqueNegativo)
{
    operacao(500, 12, 1);
    fixtures::commit();
    RespostasSugestao r;
    EXPECT_EQ(sugere(500, r).linhas, 0);
    EXPECT_EQ(r.avisos.value(0), QStringLiteral("Não foi encontrado produtos com estoque negativo para esta empresa."));

    sql("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
        " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (1, 10, 1, '2026-03-01', 0, 4, -4, 1)");
    fixtures::commit();
    RespostasSugestao r2;
    EXPECT_EQ(sugere(500, r2).linhas, 1);
    EXPECT_EQ(linhasSugeridas(500), QLatin1String("10|4.000|1.6000|6.40"));
}

// Base 100 (minimum 10, stock 40) makes 101 (2 units each, minimum 5,
// stock 5), 102 (1 unit, minimum 10, no stock), 103 (1 unit, no minimum,
// stock 20) and 104 (0 units). Minimum of the base in base units 10 + 10
// + 10 = 30; stock 40 + 10 + 20 = 70. Shares of the minimum: 101 and 102
// 33.33 %, 103 0; of the stock: 101 14.29 %, 102 0, 103 28.57 %.
// 101: (33.33 - 14.29) x 70 / 100 / 2 = 6.66 -> 6; 102: 33.33 x 70 / 100
// = 23.33 -> 23; 103: -28.57 x 70 / 100 = -19.99 -> -19; 104: nothing.
class SugestaoMontagem : public SugestaoProdutos {
protected:
    void SetUp() override
    {
        SugestaoProdutos::SetUp();
        sql({
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_ESTOQUE_MIN, ID_PRODUTO_MONTAGEM)"
            " values (100, 'BASE', 'BASE NF', 'UN', 10, 100)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_ESTOQUE_MIN, ID_PRODUTO_MONTAGEM,"
            " ST_MONTAGEM) values (101, 'KIT 2', 'KIT 2 NF', 'UN', 5, 100, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_ESTOQUE_MIN, ID_PRODUTO_MONTAGEM,"
            " ST_MONTAGEM) values (102, 'KIT 1', 'KIT 1 NF', 'UN', 10, 100, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_ESTOQUE_MIN, ID_PRODUTO_MONTAGEM,"
            " ST_MONTAGEM) values (103, 'KIT SOBRA', 'KIT SOBRA NF', 'UN', 0, 100, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, QT_ESTOQUE_MIN, ID_PRODUTO_MONTAGEM,"
            " ST_MONTAGEM) values (104, 'KIT VAZIO', 'KIT VAZIO NF', 'UN', 5, 100, 'S')",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM)"
            " values (1, 101, 100, 2, 1)",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM)"
            " values (2, 102, 100, 1, 1)",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM)"
            " values (3, 103, 100, 1, 1)",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA, NO_ITEM)"
            " values (4, 104, 100, 0, 1)",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (100, 40)",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (101, 5)",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (103, 20)",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (104, 3)",
            // Daily totals: the base 50 in, 10 out (average cost 3.00, an
            // older 2.50); 101 5 in; 103 20 in (cost 8.00); a row after the
            // issue date and one of another company count for nothing.
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
            " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (11, 100, 1, '2026-02-01', 30, 0, 30, 2.50)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
            " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (12, 100, 1, '2026-03-05', 20, 10, 40, 3.00)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
            " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (13, 100, 1, '2026-03-20', 500, 0, 540, 9.00)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
            " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (14, 100, 7, '2026-03-01', 900, 0, 900, 1.00)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
            " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (15, 101, 1, '2026-03-02', 5, 0, 5, 7.00)",
            "insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO, QT_TOTAL_ENTRADA,"
            " QT_TOTAL_SAIDA, QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (16, 103, 1, '2026-03-03', 20, 0, 20, 8.00)",
        });
        fixtures::commit();
    }
};

TEST_F(SugestaoMontagem, DuasVezesNaMesmaTransacao)
{
    // The second run starts from its own stock figures, not the first one's:
    // the same two lines again (6 of 101, 23 of 102).
    operacao(600, 13, 1);
    fixtures::commit();
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    const QString soma = QStringLiteral("select cast(count(*) || '|' || sum(QT_PRODUTO) as varchar(40))"
                                        " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 600");
    EXPECT_EQ(commercial::SugereProdutosMontagem(tr, 600), 2);
    EXPECT_EQ(platform::db::scalarOr<QString>(tr, soma, {}, QString()), QStringLiteral("2|29.000"));
    EXPECT_EQ(commercial::SugereProdutosMontagem(tr, 600), 2);
    EXPECT_EQ(platform::db::scalarOr<QString>(tr, soma, {}, QString()), QStringLiteral("4|58.000"));
}

// An entry type assembles (price: the base's latest cost on the day times
// its units), an exit type dismantles (the assembled product's own cost);
// both store the run's figures on the products.
TEST_F(SugestaoMontagem, MontagemEDesmontagem)
{
    struct Caso {
        int operacao, natureza;
        const char* esperado;
    } casos[] = {
        {600, 13, "101|6.000|6.0000|36.00 / 102|23.000|3.0000|69.00"},
        {601, 14, "103|19.000|8.0000|152.00"},
    };
    for (const Caso& c : casos) {
        operacao(c.operacao, c.natureza, 1);
        fixtures::commit();
        RespostasSugestao r;
        sugere(c.operacao, r);
        EXPECT_EQ(linhasSugeridas(c.operacao), QLatin1String(c.esperado));
    }
    EXPECT_EQ(linhas(QStringLiteral("select ID_PRODUTO, cast(QT_MINIMO_UNIT as varchar(20)), cast(QT_ATUAL_UNIT as varchar(20)),"
                                    " cast(PO_ESTOQUE_MINIMO as varchar(20)), cast(PO_ESTOQUE_ATUAL as varchar(20))"
                                    " from CAD_PRODUTO where ID_PRODUTO in (100, 101, 103) order by ID_PRODUTO")),
              QLatin1String("100|30.000|70.000|null|null / 101|null|null|33.33|14.29 / 103|null|null|0.00|28.57"));
}

// Every kind re-prices the line at twice the price: kinds 1 to 6 the
// product's prices, 7 the client's table (170.00 less nothing), any other
// the table price column from the sale price, the unit price kept.
TEST_F(SugestaoProdutos, AtualizaPrecoPorTipo)
{
    sql("update TAB_PRECO_TABELA set VL_PRECO = 1.70, PO_DESCONTO = 0");
    struct Caso {
        int tipo;
        const char* esperado;  // VL_UNITARIO|VL_UNIT_TABELA|VL_TOTAL
    } casos[] = {
        {1, "2.2000|null|4.40"}, {2, "2.4000|null|4.80"}, {3, "2.6000|null|5.20"}, {4, "2.8000|null|5.60"},
        {5, "3.0000|null|6.00"}, {6, "3.2000|null|6.40"}, {7, "3.4000|null|6.80"}, {8, "1.0000|3.2000|2.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const int id = 700 + c.tipo;
        natureza(id, 0, 2, c.tipo, "2");
        operacao(id, id, 2);
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
                           " VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (%1, 10, 'X', 2, 1, 2, 0)")
                .arg(id));
        fixtures::commit();
        RespostasSugestao r;
        EXPECT_EQ(commercial::AtualizaPrecoProdutos(id, id, r), 1);
        EXPECT_EQ(linhas(QStringLiteral("select cast(VL_UNITARIO as varchar(20)), cast(VL_UNIT_TABELA as varchar(20)),"
                                        " cast(VL_TOTAL as varchar(20)) from MOV_NF_COMERCIO_ITEM"
                                        " where ID_NF_COMERCIO = %1")
                             .arg(id)),
                  QLatin1String(c.esperado));
        EXPECT_EQ(r.avisos.value(0), QStringLiteral("Processamento concluído com sucesso!"));
    }
}

TEST_F(SugestaoProdutos, AtualizaPrecoRecusasENao)
{
    natureza(800, 0, 2, 0, "1");
    operacao(800, 800, 2);
    operacao(801, 10, 2, 3);
    operacao(802, 10, 2);
    sql("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL,"
        " PO_COMISSAO) values (802, 10, 'X', 2, 1, 2, 0)");
    fixtures::commit();
    RespostasSugestao r;
    EXPECT_THROW(commercial::AtualizaPrecoProdutos(800, 800, r), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não foi informada a opção de sugestão de preço para esta natureza de operação."));
    EXPECT_THROW(commercial::AtualizaPrecoProdutos(801, 10, r), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Esta operação é permitida apenas para documentos com a situação ABERTO."));
    r.respostas = {false};
    EXPECT_EQ(commercial::AtualizaPrecoProdutos(802, 10, r), 0);
    EXPECT_EQ(linhasSugeridas(802), QLatin1String("10|2.000|1.0000|2.00"));
}

// A proposed price with more places than the value mask shows is stored
// as the mask shows it: 1.60 x 1.333 is 2.1328, kept as 2.13; the table's
// 90.00 x 1.3333 is 119.997, kept as 120.00.
TEST_F(SugestaoProdutos, PrecosSugeridosNaMascaraDeValor)
{
    const QString antes = shared::displayMasks().sMascaraValor;
    shared::displayMasks().sMascaraValor = QStringLiteral("#,##0.00");
    sql({"update TAB_NAT_OPERACAO set VL_MULTIPLICADOR_PRECO = 1.333 where ID_NAT_OPERACAO = 10",
         "update TAB_NAT_OPERACAO set VL_MULTIPLICADOR_PRECO = 1.3333 where ID_NAT_OPERACAO = 11",
         "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL) values (10, 12)"});
    natureza(906, 0, 2, 6, "1.333");
    natureza(908, 0, 2, 8, "1.333");
    operacao(900, 10, 2);
    operacao(901, 11, 2);
    operacao(906, 906, 2);
    operacao(908, 908, 2);
    for (int id : {906, 908})
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
                           " VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (%1, 10, 'X', 2, 1, 2, 0)")
                .arg(id));
    fixtures::commit();
    RespostasSugestao r;
    sugere(900, r);
    sugere(901, r);
    EXPECT_EQ(commercial::AtualizaPrecoProdutos(906, 906, r), 1);
    EXPECT_EQ(commercial::AtualizaPrecoProdutos(908, 908, r), 1);
    shared::displayMasks().sMascaraValor = antes;
    // the supplier's line: 13 at 2.13, its total from the price as proposed
    EXPECT_EQ(linhasSugeridas(900), QLatin1String("10|13.000|2.1300|27.73"));
    EXPECT_EQ(linhasSugeridas(901), QLatin1String("10|0.000|120.0000|0.00"));
    // re-priced: the total from the unit price the line keeps
    EXPECT_EQ(linhasSugeridas(906), QLatin1String("10|2.000|2.1300|4.26"));
    EXPECT_EQ(le(QStringLiteral("select cast(VL_UNIT_TABELA as varchar(20)) from MOV_NF_COMERCIO_ITEM"
                    " where ID_NF_COMERCIO = 908")),
              QLatin1String("2.1300"));
}

// The forecast's readers: sums over the product's rows, 0 over none.
TEST_F(SugestaoProdutos, LeitoresDaPrevisaoDeEntrega)
{
    operacao(900, 15, 2);
    operacao(901, 15, 2);
    sql({"update CAD_PRODUTO set QT_PRAZO_ENTREGA_COMPRA = 12 where ID_PRODUTO = 10",
         "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, NO_ITEM, PO_COMISSAO,"
         " DT_MOV_PREVISTO, QT_MOV_PENDENTE) values (900, 10, 'X', 3, 1, 0, '2026-03-05', 3)",
         "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, NO_ITEM, PO_COMISSAO,"
         " DT_MOV_PREVISTO, QT_MOV_PENDENTE) values (900, 10, 'X', 5, 2, 0, '2026-03-10', 5)",
         "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, NO_ITEM, PO_COMISSAO,"
         " DT_MOV_PREVISTO, QT_MOV_PENDENTE) values (900, 10, 'X', 9, 3, 0, '2026-03-10', -9)",
         "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, NO_ITEM, PO_COMISSAO,"
         " DT_MOV_PREVISTO, QT_MOV_PENDENTE) values (901, 10, 'X', 7, 1, 0, '2026-03-20', 7)"});
    auto& tr = shared::mainConnection().IBTransaction;
    using platform::Decimal;
    const QDate dia(2026, 3, 10);
    EXPECT_EQ(commercial::RetornaQtdePendenteAteData(tr, 10, dia), Decimal::fromInt64(-1));
    EXPECT_EQ(commercial::RetornaQtdePendenteAteData(tr, 99, dia), Decimal());
    EXPECT_EQ(commercial::RetornaQtdeDocumentoAntesData(tr, 10, 900, dia), Decimal::fromInt64(3));
    EXPECT_EQ(commercial::RetornaQtdeDocumentoNaData(tr, 10, 900, 2, Decimal::fromInt64(9), dia), Decimal::fromInt64(5));
    EXPECT_EQ(commercial::RetornaQtdeDocumentoNaData(tr, 10, 900, 3, Decimal::fromInt64(9), dia), Decimal::fromInt64(14));
    EXPECT_EQ(commercial::RetornaPrazoEntregaCompra(tr, 10), 12);
    tr.rollback();
}

}  // namespace
