#include "Fixtures.h"

#include "commercial/UnAcoesEmLote.h"
#include "commercial/UnAlterarOperacoes.h"
#include "commercial/UnPesquisaOperacaoComercial.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/MemoryTable.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnLog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

QString ultimaMensagemLote() { return Script::shown().empty() ? QString() : Script::shown().back().text; }

// People: 1 our company, 2 a client, 5 a seller marked for the sibling
// program, 6 one not marked. Operation types: 30 an exit that prints its
// document and is exported, 31 a pending exit that does not print. Phases
// 50 "ABERTA" and 51 "FATURADA" (51 pays commission). Accounts 8 and 9.
class AcoesEmLote : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '1', 'Nossa', 'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (2, '2', 'Cliente', 'CLIENTE', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_VENDEDOR_TRALVENA)"
            " values (5, '5', 'Vendedor', 'VENDEDOR', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_VENDEDOR_TRALVENA)"
            " values (6, '6', 'Outro', 'OUTRO', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P-1', 'Parafuso', 'UN')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_IMPRIME_NOTA, ST_EXPORTAR_TRALVENA, ST_VERIFICA_FASE, ST_COMISSAO_PAGAR)"
            " values (30, 'V', 'Venda', 2, 'S', 'S', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_IMPRIME_NOTA) values (31, 'P', 'Pedido', 4, 'N')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO)"
            " values (50, 'ABERTA', 'N')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO, ST_PAGAR_COMISSAO)"
            " values (51, 'FATURADA', 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 30)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 31)",
            "update or insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA,"
            " ST_LIBERADO_FINANCEIRO) values (7001, 'Em aberto', 'S')",
            "create exception E_FALHA_LOTE 'falha injetada'",
        });
        fixtures::commit();
        // A failure after the first statements of a unit, while a test asks
        // for it: the header of 103 cannot be deleted, an operation cannot
        // take the account 99.
        fixtures::sql({"create trigger T_FALHA_LOTE_EXCLUI for MOV_NF_COMERCIO before delete as begin"
                       " if (old.ID_NF_COMERCIO = 103 and rdb$get_context('USER_SESSION', 'FALHA_LOTE') = '1') then"
                       " exception E_FALHA_LOTE; end",
                       "create trigger T_FALHA_LOTE_CONTA for MOV_NF_COMERCIO before update as begin"
                       " if (new.ID_CONTA = 99 and rdb$get_context('USER_SESSION', 'FALHA_LOTE') = '1') then"
                       " exception E_FALHA_LOTE; end",
                       "create trigger T_FALHA_LOTE_PARCELA for MOV_FINANCEIRO before update as begin"
                       " if (rdb$get_context('USER_SESSION', 'FALHA_LOTE') = '2') then exception E_FALHA_LOTE; end"});
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        falhaInjetada(false);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO",
                         "MOV_FINANCEIRO", "MOV_COMISSAO", "MOV_LOG_CONTROLE", "MOV_NFE", "MOV_PRODUTO_ESTOQUE_MARCA"});
        fixtures::sql({"update CAD_PESSOA set ST_ENVIAR_TRALVENA = null", "update CAD_PRODUTO set ST_ENVIAR_TRALVENA = null"});
        fixtures::commit();
        Script::clearShown();
    }
    void TearDown() override
    {
        shared::setLogUserSource({});
        DatabaseSuite::TearDown();
    }

    static void falhaInjetada(bool ligada, int qual = 1)
    {
        fixtures::le(QStringLiteral("select rdb$set_context('USER_SESSION', 'FALHA_LOTE', '%1') from rdb$database")
                         .arg(ligada ? qual : 0));
    }

    static void operacao(int id, int natureza, int situacao, int tipoMov, const char* numero, const char* valor,
                         int vendedor = 5)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_VENDEDOR, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO,"
                                     " DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, ID_SITUACAO_ORCAMENTO)"
                                     " values (%1, 1, %2, 2, %3, %4, %5, '2026-03-01', '2026-03-01', 'A', %6, %7, 50)")
                          .arg(id)
                          .arg(natureza)
                          .arg(vendedor)
                          .arg(situacao)
                          .arg(tipoMov)
                          .arg(QLatin1String(numero), QLatin1String(valor)));
    }
    static void item(int idItem, int idNf, int qtde)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                     " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %2, 1, 'Parafuso', 0, %3, 0, 0)")
                          .arg(idItem)
                          .arg(idNf)
                          .arg(qtde));
    }
    static void parcela(int id, int idNf, const char* emissao, const char* vencto)
    {
        fixtures::sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA,"
                                     " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_TP_RATEIO,"
                                     " NO_DOCUMENTO, ID_CONTA, ID_SITUACAO_COBRANCA) values (%1, %2, 2, 1, 1, 2, '%3', '%4', 10, -1, 'D%1', 8, 7001)")
                          .arg(id)
                          .arg(idNf)
                          .arg(QLatin1String(emissao), QLatin1String(vencto)));
    }
};

// --- pending items ---------------------------------------------------------------------------

TEST_F(AcoesEmLote, ANullDocumentGoesWithItsLinesAndOneWithAnEntryIsNotNull)
{
    operacao(100, 30, 1, 2, "null", "0");
    item(1001, 100, 2);
    fixtures::sql({"insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, QT_SERVICO) values (2001, 100, 1)",
                   "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO) values (3001, 100, 1)",
                   // the weighing ticket the document was generated from
                   "insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA, ID_CLIENTE_FORNECEDOR,"
                   " ID_PRODUTO, DT_ENTRADA, HR_ENTRADA, ID_NF_COMERCIO) values (4001, 1, 1, 'X', 1, 2, 1, '2026-03-01', '08:00', 100)"});
    operacao(101, 30, 1, 2, "0", "0");
    parcela(1, 101, "2026-03-01", "2026-03-31");
    operacao(102, 30, 1, 2, "7", "0");
    fixtures::commit();

    const ResultadoLote nada = ExecutaPendencias({101, 102}, TipoPendencia::Nulo);
    EXPECT_TRUE(nada.feitos.empty());
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Não foram encontrados documentos nulos para serem excluídos."));

    Script::queueAnswer(platform::ui::Yes);
    const ResultadoLote r = ExecutaPendencias({100, 101, 102}, TipoPendencia::Nulo);
    EXPECT_EQ(r.feitos, std::vector<int>{100});
    EXPECT_EQ(Script::shown()[Script::shown().size() - 2].text,
              QStringLiteral("Qtde de Documentos que serão excluídos: 1. Tem certeza que deseja excluí-los?"));
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Exclusões concluídas com sucesso"));
    EXPECT_EQ(fixtures::le("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 100"), QStringLiteral("0"));
    EXPECT_EQ(fixtures::le("select (select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 100)"
                           " + (select count(*) from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 100)"
                           " + (select count(*) from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 100) from RDB$DATABASE"),
              QStringLiteral("0"));
    EXPECT_EQ(fixtures::le("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO in (101, 102)"), QStringLiteral("2"));
    // The ticket stays, free to generate its operation again.
    EXPECT_EQ(fixtures::le("select count(*) || ' ' || coalesce(max(ID_NF_COMERCIO), 0) from MOV_PESAGEM where ID_PESAGEM = 4001"),
              QStringLiteral("1 0"));
}

TEST_F(AcoesEmLote, AFailureAfterTheLinesWereDeletedLeavesTheDocumentWholeAndTheRunGoesOn)
{
    operacao(103, 30, 1, 2, "null", "0");
    item(1031, 103, 2);
    operacao(104, 30, 1, 2, "null", "0");
    fixtures::commit();
    falhaInjetada(true);
    Script::queueAnswer(platform::ui::Yes);
    const ResultadoLote r = ExecutaPendencias({103, 104}, TipoPendencia::Nulo);
    EXPECT_EQ(r.feitos, std::vector<int>{104});
    ASSERT_EQ(r.recusados.size(), 1u);
    EXPECT_EQ(r.recusados[0].first, 103);
    EXPECT_EQ(fixtures::leOutraEstacao("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 103"),
              QStringLiteral("1"));
    EXPECT_TRUE(ultimaMensagemLote().startsWith(QStringLiteral("Exclusões concluídas com sucesso\r\rDocumentos não processados: 1\rID 103")))
        << ultimaMensagemLote().toStdString();
}

TEST_F(AcoesEmLote, CalculatedNumberedDocumentsBecomePrintedOrFiledByTheirType)
{
    operacao(110, 30, 2, 2, "10", "5");
    operacao(111, 30, 2, 2, "null", "5");
    operacao(112, 31, 2, 4, "11", "5");
    fixtures::commit();
    Script::queueAnswer(platform::ui::Yes);
    ExecutaPendencias({110, 111, 112}, TipoPendencia::CalculadoNumerado);
    EXPECT_EQ(fixtures::linhas("select ID_NF_COMERCIO, ID_ST_NF from MOV_NF_COMERCIO order by 1"),
              QStringLiteral("110|3 / 111|2 / 112|5"));
}

TEST_F(AcoesEmLote, PendingPrintsAndUnauthorisedNFeAreCleared)
{
    operacao(120, 30, 3, 2, "12", "5");
    operacao(121, 30, 3, 2, "13", "5");
    fixtures::sql({"update MOV_NF_COMERCIO set ID_DOC_DUPLICA1 = 0, ID_DOC_DUPLICA2 = 0 where ID_NF_COMERCIO = 120",
                   "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, QT_MEDIA_RESPOSTA_NFE)"
                   " values (1, 120, 'K1', 539, 2)",
                   "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, QT_MEDIA_RESPOSTA_NFE)"
                   " values (2, 120, 'K2', 100, 2)",
                   "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, QT_MEDIA_RESPOSTA_NFE)"
                   " values (3, 121, 'K3', 100, 2)"});
    fixtures::commit();
    for (auto tipo : {TipoPendencia::PendenciaNFe, TipoPendencia::PendenciaNFSe, TipoPendencia::NFeNaoAutorizada}) {
        Script::queueAnswer(platform::ui::Yes);
        EXPECT_EQ(ExecutaPendencias({120, 121}, tipo).feitos, std::vector<int>{120});
    }
    EXPECT_EQ(fixtures::le("select coalesce(ID_DOC_DUPLICA1, -9) || '|' || coalesce(ID_DOC_DUPLICA2, -9)"
                           " from MOV_NF_COMERCIO where ID_NF_COMERCIO = 120"),
              QStringLiteral("-9|-9"));
    // Every NF-e row of the operation leaves the list; the other operation is untouched.
    EXPECT_EQ(fixtures::linhas("select ID_NFE, QT_MEDIA_RESPOSTA_NFE from MOV_NFE order by 1"),
              QStringLiteral("1|-1 / 2|-1 / 3|2"));
    EXPECT_EQ(ExecutaPendencias({121}, TipoPendencia::NFeNaoAutorizada).feitos.size(), 0u);
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Não foram encontrados documentos para serem alterados."));
}

TEST_F(AcoesEmLote, StockTypeFollowsTheOperationTypeExceptCancelledOrExcludedAndTheStockFollows)
{
    operacao(130, 30, 3, 4, "1", "5");
    item(1301, 130, 5);
    operacao(131, 30, 4, 4, "2", "5");
    operacao(132, 30, 7, 4, "3", "5");
    operacao(133, 31, 3, 4, "4", "5");  // already its type's: changed all the same
    fixtures::commit();
    EXPECT_EQ(fixtures::le("select QT_SAIDA_PEND from VW_PRODUTO_ESTOQUE where ID_PRODUTO = 1"), QStringLiteral("5"));
    const ResultadoLote r = AtualizaTipoMovEstoqueMarcados({130, 131, 132, 133});
    EXPECT_EQ(r.feitos, (std::vector<int>{130, 133}));
    EXPECT_EQ(fixtures::linhas("select ID_NF_COMERCIO, ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO order by 1"),
              QStringLiteral("130|2 / 131|4 / 132|4 / 133|4"));
    EXPECT_EQ(fixtures::le("select QT_ESTOQUE_ATUAL || '|' || QT_SAIDA_PEND from VW_PRODUTO_ESTOQUE where ID_PRODUTO = 1"),
              QStringLiteral("-5.000|0.000"));
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Processamento concluído com sucesso."));
}

TEST_F(AcoesEmLote, CommissionMarksReachTheOperationAndItsEntries)
{
    operacao(150, 30, 3, 2, "1", "5");
    parcela(15, 150, "2026-03-01", "2026-03-31");
    fixtures::commit();
    MarcaAtualizacaoComissao({150}, QStringLiteral("S"));
    EXPECT_EQ(fixtures::le("select mc.ST_CALC_COMISSAO || mf.ST_CALC_COMISSAO from MOV_NF_COMERCIO mc"
                           " join MOV_FINANCEIRO mf on mf.ID_NF_COMERCIO = mc.ID_NF_COMERCIO"),
              QStringLiteral("SS"));
    MarcaAtualizacaoComissao({150}, QStringLiteral("N"));
    EXPECT_EQ(fixtures::le("select mc.ST_CALC_COMISSAO || mf.ST_CALC_COMISSAO from MOV_NF_COMERCIO mc"
                           " join MOV_FINANCEIRO mf on mf.ID_NF_COMERCIO = mc.ID_NF_COMERCIO"),
              QStringLiteral("NN"));
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Atualização realizada com sucesso."));
}

TEST_F(AcoesEmLote, SiblingMarksSkipASellerNotMarkedAndAnOperationNotPrinted)
{
    operacao(140, 30, 3, 2, "1", "5");
    item(1401, 140, 1);
    operacao(141, 30, 3, 2, "2", "5", 6);
    operacao(142, 30, 2, 2, "3", "5");
    fixtures::commit();
    const ResultadoLote r = MarcaExportacaoTralvena({140, 141, 142});
    EXPECT_EQ(r.feitos, std::vector<int>{140});
    EXPECT_EQ(fixtures::linhas("select ID_NF_COMERCIO, coalesce(ST_ENVIAR_TRALVENA, '-') from MOV_NF_COMERCIO order by 1"),
              QStringLiteral("140|S / 141|- / 142|-"));
    EXPECT_EQ(fixtures::le("select ST_ENVIAR_TRALVENA from CAD_PESSOA where ID_PESSOA = 2"), QStringLiteral("S"));
    EXPECT_EQ(fixtures::le("select ST_ENVIAR_TRALVENA from CAD_PRODUTO where ID_PRODUTO = 1"), QStringLiteral("S"));
}

// --- grouping ------------------------------------------------------------------------------------

TEST_F(AcoesEmLote, GroupingMovesItemsAndInstallmentsIntoACopyWithTheSums)
{
    // the first source printed: the new document, without a number, is not
    operacao(300, 31, 3, 4, "250", "10");
    operacao(301, 31, 1, 4, "null", "15");
    fixtures::sql({"update MOV_NF_COMERCIO set DS_SERIE_NF = '1', VL_IPI = 5, VL_FRETE = null where ID_NF_COMERCIO = 300",
                   "update MOV_NF_COMERCIO set VL_IPI = null, VL_FRETE = 2 where ID_NF_COMERCIO = 301"});
    item(3001, 300, 2);
    item(3011, 301, 3);
    fixtures::sql({"update MOV_NF_COMERCIO_ITEM set DS_OBSERVACOES = 'ABC' where ID_NF_COMERCIO_ITEM = 3001"});
    parcela(30, 300, "2026-03-01", "2026-04-30");
    parcela(31, 301, "2026-03-01", "2026-03-31");
    fixtures::sql({"update MOV_FINANCEIRO set NO_REFERENCIA = 77"});
    fixtures::commit();
    const int novo = AgrupaOperacoes({300, 301}, 7);
    ASSERT_GT(novo, 301);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select ID_NAT_OPERACAO || '|' || ID_TP_MOV_ESTOQUE || '|' ||"
                                                      " coalesce(NR_NOTA_FISCAL, '-') || '|' || VL_TOTAL_NF || '|' || VL_IPI"
                                                      " || '|' || VL_FRETE || '|' || ID_ST_NF from MOV_NF_COMERCIO"
                                                      " where ID_NF_COMERCIO = %1")
                                           .arg(novo)),
              QStringLiteral("31|4|-|25.00|5.00|2.00|1"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, DS_OBSERVACOES from"
                                              " MOV_NF_COMERCIO_ITEM order by 1")),
              QStringLiteral("3001|%1|1 250ABC / 3011|%1|A ").arg(novo));
    // By due date; the reference is the source's number, else its own.
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, NO_REFERENCIA"
                                              " from MOV_FINANCEIRO order by 1")),
              QStringLiteral("30|%1|/B|250 / 31|%1|/A|77").arg(novo));
    EXPECT_EQ(fixtures::linhas("select ID_NF_COMERCIO, ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO in (300, 301)"
                               " order by 1"),
              QStringLiteral("300|6 / 301|6"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_LOG_EVENTO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE"
                                              " order by ID_LOG_EVENTO, ID_LOG_REGISTRO")),
              QStringLiteral("22|300|Gerado Novo Documento / 22|301|Gerado Novo Documento / 23|%1|Agrupamento de Documentos")
                  .arg(novo));
}

TEST_F(AcoesEmLote, GroupingRefusesMixedSourcesAndAFailureLeavesThemAsTheyWere)
{
    operacao(310, 31, 1, 1, "1", "10");
    operacao(311, 31, 1, 3, "2", "10");
    operacao(312, 30, 1, 4, "3", "10");
    operacao(313, 31, 1, 4, "4", "10");
    item(3131, 313, 1);
    parcela(32, 313, "2026-03-01", "2026-03-31");
    fixtures::commit();
    const struct {
        std::vector<int> ids;
        const char* mensagem;
    } casos[] = {
        {{311, 310}, "o Tipo de Movimento de Estoque deve ser Entrada Pendente ou Saída Pendente"},
        {{311, 313}, "o Tipo de Movimento do Estoque deve ser o mesmo em todos os documentos"},
        {{313, 312}, "a Natureza de Operação deve ser a mesma em todos os documentos"},
    };
    for (const auto& c : casos) {
        Script::clearShown();
        EXPECT_THROW(AgrupaOperacoes(c.ids, 7), platform::SilentAbort);
        EXPECT_EQ(ultimaMensagemLote(),
                  QStringLiteral("Não foi possível realizar o agrupamento dos documentos pois ") + QString::fromUtf8(c.mensagem));
    }
    falhaInjetada(true, 2);  // the installments cannot move, after the items did
    EXPECT_ANY_THROW(AgrupaOperacoes({313}, 7));
    EXPECT_EQ(fixtures::leOutraEstacao("select count(*) from MOV_NF_COMERCIO"), QStringLiteral("4"));
    EXPECT_EQ(fixtures::leOutraEstacao("select ID_NF_COMERCIO from MOV_NF_COMERCIO_ITEM"), QStringLiteral("313"));
    EXPECT_EQ(fixtures::leOutraEstacao("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 313"),
              QStringLiteral("4"));
    EXPECT_EQ(fixtures::leOutraEstacao("select count(*) from MOV_LOG_CONTROLE"), QStringLiteral("0"));
}

TEST_F(AcoesEmLote, GroupedInstallmentNumbers)
{
    EXPECT_EQ(NumeroParcelaAgrupada(1, 26), QStringLiteral("/A"));
    EXPECT_EQ(NumeroParcelaAgrupada(26, 26), QStringLiteral("/Z"));
    EXPECT_EQ(NumeroParcelaAgrupada(1, 27), QStringLiteral("/01"));
    EXPECT_EQ(NumeroParcelaAgrupada(27, 27), QStringLiteral("/27"));
    EXPECT_EQ(NumeroParcelaAgrupada(7, 120), QStringLiteral("/007"));
}

// --- the workbook ------------------------------------------------------------------------------

TEST_F(AcoesEmLote, WorkbookNamesAreChecked)
{
    EXPECT_EQ(ValidaNomePlanilhaOperacoes(QStringLiteral("  Vendas Março ")), QStringLiteral("Vendas Março"));
    for (const char* ruim : {"", "   ", "../fora", "a/b", "a\\b", "x:y", "a*b", "[a]"}) {
        Script::clearShown();
        EXPECT_THROW(ValidaNomePlanilhaOperacoes(QString::fromUtf8(ruim)), platform::SilentAbort) << ruim;
        EXPECT_FALSE(ultimaMensagemLote().isEmpty());
    }
    Script::clearShown();
    EXPECT_THROW(ValidaNomePlanilhaOperacoes(QString()), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Informe o Nome da Planilha"));
}

TEST_F(AcoesEmLote, TheWorkbookHasNumbersDatesAndTotalsOfTheMarkedRowsOnly)
{
    platform::db::MemoryTable lista;
    PreparaListaOperacoes(lista);
    auto linha = [&lista](int id, const char* marca, const QDate& emissao, const char* total, const char* icms) {
        std::vector<QVariant> v(lista.fields().size());
        v[size_t(lista.fieldIndex(QStringLiteral("id_nf_comercio")))] = id;
        v[size_t(lista.fieldIndex(QStringLiteral("st_marcado")))] = QString::fromLatin1(marca);
        v[size_t(lista.fieldIndex(QStringLiteral("dt_emissao")))] = emissao;
        v[size_t(lista.fieldIndex(QStringLiteral("ds_serie_nf")))] = QStringLiteral("001");
        v[size_t(lista.fieldIndex(QStringLiteral("nr_nota_fiscal")))] = id;
        v[size_t(lista.fieldIndex(QStringLiteral("vl_total_nf")))] = QVariant::fromValue(platform::Decimal::fromSql(QString::fromLatin1(total)));
        v[size_t(lista.fieldIndex(QStringLiteral("VL_ICMS")))] = QVariant::fromValue(platform::Decimal::fromSql(QString::fromLatin1(icms)));
        v[size_t(lista.fieldIndex(QStringLiteral("dt_agendamento")))] = QDate(2026, 3, 20);
        v[size_t(lista.fieldIndex(QStringLiteral("hr_Agendamento")))] = QTime(14, 30);
        lista.append(v);
    };
    linha(1, "S", QDate(2026, 3, 10), "1234.56", "10.00");
    linha(2, "N", QDate(2026, 3, 11), "999.99", "1.00");
    linha(3, "S", QDate(2026, 3, 12), "-100.50", "0");
    lista.setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));

    const QString pasta = testsupport::workFolder(QStringLiteral("planilha_lote"));
    const QString caminho = QDir(pasta).filePath(QStringLiteral("lote.xlsx"));
    ASSERT_EQ(GeraPlanilhaOperacoes(lista, caminho), 2);

    platform::workbook::Reader leitor(caminho);
    const auto folha = leitor.sheet(0);
    EXPECT_EQ(folha.name, QStringLiteral("Movimentos"));
    EXPECT_EQ(folha.text(0, 0), QStringLiteral("Emissão"));
    EXPECT_EQ(folha.text(0, 17), QStringLiteral("Tipo E/S"));
    EXPECT_TRUE(folha.cell(0, 9)->bold);
    ASSERT_NE(folha.cell(1, 0), nullptr);
    EXPECT_EQ(folha.cell(1, 0)->type, platform::workbook::CellType::Date);
    EXPECT_EQ(folha.cell(1, 0)->dateTime.date(), QDate(2026, 3, 10));
    EXPECT_EQ(folha.cell(2, 0)->dateTime.date(), QDate(2026, 3, 12));
    EXPECT_EQ(folha.cell(1, 9)->type, platform::workbook::CellType::Number);
    EXPECT_DOUBLE_EQ(folha.cell(1, 9)->number, 1234.56);
    EXPECT_EQ(folha.cell(1, 9)->numberFormat, QStringLiteral("#,##0.00;(#,##0.00)"));
    EXPECT_EQ(folha.cell(1, 14)->type, platform::workbook::CellType::Date);
    EXPECT_EQ(folha.text(3, 8), QStringLiteral("TOTAIS"));
    EXPECT_EQ(folha.cell(3, 9)->formula, QStringLiteral("SUM(J2:J3)"));
    EXPECT_EQ(folha.cell(3, 12)->formula, QStringLiteral("SUM(M2:M3)"));
    EXPECT_DOUBLE_EQ(folha.cell(3, 9)->number, 1134.06);
    EXPECT_EQ(folha.rowCount(), 4);

    // LibreOffice reads it back: dates, numbers and the totals it calculates.
    const QString saida = QDir(pasta).filePath(QStringLiteral("csv"));
    QDir().mkpath(saida);
    QProcess lo;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), pasta);
    lo.setProcessEnvironment(env);
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,false,false,false,-1"),
                                         QStringLiteral("--outdir"), saida, caminho});
    ASSERT_TRUE(lo.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    ASSERT_TRUE(lo.waitForFinished(180000));
    const QStringList arquivos = QDir(saida).entryList({QStringLiteral("*.csv")});
    ASSERT_FALSE(arquivos.isEmpty());
    QFile f(QDir(saida).filePath(arquivos.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(linhas.size(), 4);
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("03/10/2026;001;1;;;;;;;1234.56;0;10;0;;03/20/2026;"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[3].contains(QStringLiteral("TOTAIS;1134.06;0;10;0"))) << linhas[3].toStdString();
}

// --- the batch change ----------------------------------------------------------------------------

TEST_F(AcoesEmLote, TheSearchFindsByCriteriaAndTheSelectionTotalsFollow)
{
    operacao(200, 30, 3, 2, "1", "10");
    operacao(201, 31, 3, 4, "2", "20");
    fixtures::sql({"update MOV_NF_COMERCIO set DT_EMISSAO = '2026-04-10' where ID_NF_COMERCIO = 201"});
    fixtures::commit();
    auto& tr = shared::mainConnection().IBT_Gen;
    CriteriosAlteracaoOperacoes c;
    c.codusuario = 7;
    auto lista = PesquisaOperacoesAlteracao(tr, c);
    ASSERT_EQ(lista.size(), 2u);  // the period unchecked: every date
    c.periodo = true;
    c.emissaoInicial = QDate(2026, 4, 1);
    EXPECT_THROW(PesquisaOperacoesAlteracao(tr, c), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Data final de emissão não informada !"));
    c.emissaoFinal = QDate(2026, 4, 30);
    EXPECT_EQ(PesquisaOperacoesAlteracao(tr, c).size(), 1u);
    c.periodo = false;
    c.natureza = 30;
    EXPECT_EQ(PesquisaOperacoesAlteracao(tr, c).size(), 1u);
    c.codusuario = 8;  // a user who sees no operation type
    c.natureza.reset();
    EXPECT_EQ(PesquisaOperacoesAlteracao(tr, c).size(), 0u);

    for (auto& o : lista)
        o.seleciona = QStringLiteral("S");
    lista[1].seleciona = QStringLiteral("N");
    TotaisSelecao t = SomaSelecao(lista);
    EXPECT_EQ(t.selecionadas, 1);
    EXPECT_EQ(t.valorSelecionadas, platform::Decimal(10));
    EXPECT_EQ(t.naoSelecionadas, 1);
    EXPECT_EQ(t.valorNaoSelecionadas, platform::Decimal(20));
    for (auto& o : lista)
        o.seleciona = QStringLiteral("N");  // "Desmarcar Todas"
    t = SomaSelecao(lista);
    EXPECT_EQ(t.selecionadas, 0);
    EXPECT_EQ(t.naoSelecionadas, 2);
    EXPECT_EQ(t.valorTotal, platform::Decimal(30));
}

TEST_F(AcoesEmLote, TheChecksComeBeforeAnyChange)
{
    struct Caso {
        AlteracaoOperacoes a;
        int selecionadas;
        const char* mensagem;
    };
    AlteracaoOperacoes nada;
    AlteracaoOperacoes baixaSemData;
    baixaSemData.baixar = true;
    AlteracaoOperacoes faseSemData;
    faseSemData.fase = 51;
    AlteracaoOperacoes conta;
    conta.conta = 9;
    const Caso casos[] = {
        {nada, 1, "Indique as informações a serem atualizadas"},
        {baixaSemData, 1, "Informe a Data da Baixa do Pagamento!"},
        {faseSemData, 1, "Informe a data da Alteração da Fase!"},
        {conta, 0, "Nenhuma Operação Selecionada !"},
    };
    for (const Caso& c : casos) {
        Script::clearShown();
        EXPECT_THROW(VerificaAlteracaoOperacoes(c.a, c.selecionadas), platform::SilentAbort) << c.mensagem;
        EXPECT_EQ(ultimaMensagemLote(), QString::fromUtf8(c.mensagem));
    }
}

TEST_F(AcoesEmLote, APhaseWithRecalculationMovesTheDueDatesAndLogsTheChange)
{
    operacao(210, 30, 3, 2, "1", "10");
    parcela(21, 210, "2026-03-01", "2026-03-31");
    fixtures::sql({"insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO, ID_FINANCEIRO) values (1, 210, 21)"});
    fixtures::commit();
    AlteracaoOperacoes a;
    a.fase = 51;
    a.dataFase = QDate(2026, 5, 15);
    a.recalcularVencimentos = true;
    const ResultadoLote r = AlteraOperacoes({210}, a);
    EXPECT_EQ(r.feitos, std::vector<int>{210});
    EXPECT_EQ(fixtures::leOutraEstacao("select ID_SITUACAO_ORCAMENTO || '|' || DT_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO"),
              QStringLiteral("51|2026-05-15"));
    EXPECT_EQ(fixtures::leOutraEstacao("select DT_VENCTO || '|' || coalesce(DT_BAIXA, '-') || '|' || ST_CALC_COMISSAO"
                                       " from MOV_FINANCEIRO where ID_FINANCEIRO = 21"),
              QStringLiteral("2026-06-14|-|S"));
    EXPECT_EQ(fixtures::leOutraEstacao("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 13 and ID_LOG_REGISTRO = 210"),
              QStringLiteral("1"));
    EXPECT_EQ(fixtures::leOutraEstacao("select ST_ENTREGA from MOV_COMISSAO where ID_COMISSAO = 1"), QStringLiteral("S"));
    EXPECT_EQ(ultimaMensagemLote(), QStringLiteral("Processamento Concluido."));

    // The same phase again: no second log row.
    AlteraOperacoes({210}, a);
    EXPECT_EQ(fixtures::leOutraEstacao("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 13 and ID_LOG_REGISTRO = 210"),
              QStringLiteral("1"));
}

TEST_F(AcoesEmLote, OnlyAnAccountAndAPayoffThatSkipsAnEntryWhoseCommissionWasPaid)
{
    operacao(220, 30, 3, 2, "1", "10");
    parcela(22, 220, "2026-03-01", "2026-03-31");
    parcela(23, 220, "2026-03-01", "2026-04-30");
    fixtures::sql({"insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO, ID_FINANCEIRO, ID_COMISSAO_GERADA) values (2, 220, 23, 1)",
                   "insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO, ID_FINANCEIRO) values (3, 220, 22)"});
    fixtures::commit();
    AlteracaoOperacoes a;
    a.conta = 9;
    a.baixar = true;
    a.dataBaixa = QDate(2026, 5, 2);
    AlteraOperacoes({220}, a);
    EXPECT_EQ(fixtures::leOutraEstacao("select ID_SITUACAO_ORCAMENTO || '|' || ID_CONTA from MOV_NF_COMERCIO"),
              QStringLiteral("50|9"));
    EXPECT_EQ(fixtures::linhas("select ID_FINANCEIRO, ID_CONTA, coalesce(DT_BAIXA, '-'), DT_VENCTO from MOV_FINANCEIRO order by 1"),
              QStringLiteral("22|9|2026-05-02|31/03/2026 / 23|8|-|30/04/2026"));
    // The paid-off entry's commission rows are dropped; the paid one stays.
    EXPECT_EQ(fixtures::linhas("select ID_COMISSAO from MOV_COMISSAO order by 1"), QStringLiteral("2"));
    EXPECT_EQ(fixtures::le("select count(*) from MOV_LOG_CONTROLE"), QStringLiteral("0"));
    QStringList vistas;
    for (const auto& m : Script::shown())
        vistas << m.text;
    EXPECT_TRUE(vistas.contains(QStringLiteral("Não foi possível fazer a baixa do documento.D23")))
        << vistas.join(QLatin1Char('|')).toStdString();
}

TEST_F(AcoesEmLote, AFailureAfterTheEntriesChangedLeavesTheOperationAsItWas)
{
    operacao(230, 30, 3, 2, "1", "10");
    parcela(24, 230, "2026-03-01", "2026-03-31");
    operacao(231, 30, 3, 2, "2", "10");
    fixtures::commit();
    falhaInjetada(true);
    AlteracaoOperacoes a;
    a.conta = 99;  // the operation's update fails after its entries took the account
    a.fase = 51;
    a.dataFase = QDate(2026, 5, 15);
    const ResultadoLote r = AlteraOperacoes({230}, a);
    ASSERT_EQ(r.recusados.size(), 1u);
    EXPECT_EQ(fixtures::leOutraEstacao("select ID_CONTA from MOV_FINANCEIRO where ID_FINANCEIRO = 24"), QStringLiteral("8"));
    EXPECT_EQ(fixtures::leOutraEstacao("select ID_SITUACAO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 230"),
              QStringLiteral("50"));
    EXPECT_EQ(fixtures::leOutraEstacao("select count(*) from MOV_LOG_CONTROLE"), QStringLiteral("0"));
}

}  // namespace

// --- product summary -----------------------------------------------------------------------------

namespace {

// Types 32 (another exit) and 33 (the K230 production register); product
// types 91 (EFD 3) and 92 (EFD 0); products 2 (type 91, cost 4.5) and 3
// (type 92). Phases: type 30 gives 51 to a new summary and 50 to a source.
void fixtureResumo()
{
    fixtures::sql({
        "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ST_IMPRIME_NOTA, ST_FINANCEIRO) values (32, 'V2', 'Venda Noite', 2, 'S', 'S')",
        "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ST_IMPRIME_NOTA, ID_TP_REGISTRO_SPED) values (33, 'K', 'Producao', 1, 'N', -351)",
        "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD) values (91, 'Acabado', 3)",
        "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD) values (92, 'Revenda', 0)",
        "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO,"
        " VL_CUSTO) values (2, 'P-2', 'Porca', 'Porca NF', 'UN', 91, 4.5)",
        "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_TP_PRODUTO,"
        " VL_CUSTO) values (3, 'P-3', 'Arruela', 'Arruela NF', 'UN', 92, 1)",
        "update CAD_PRODUTO set DS_PRODUTO_NF = 'Parafuso NF', VL_CUSTO = 2 where ID_PRODUTO = 1",
        "update or insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE,"
        " ID_SITUACAO_ORCAMENTO) values (9001, 30, -145, 51)",
        "update or insert into MOV_ATUALIZACAO_FASE_DOC (ID_ATUALIZACAO_FASE_DOC, ID_NAT_OPERACAO, ID_EVENTO_FASE,"
        " ID_SITUACAO_ORCAMENTO) values (9002, 30, -154, 50)",
    });
    fixtures::commit();
    // The keys drawn stay clear of the fixture's.
    fixtures::le(QStringLiteral("select gen_id(GEN_MOV_NF_COMERCIO_ID, 5000), gen_id(GEN_MOV_NF_COMERCIO_ITEM_ID, 5000)"
                                " from rdb$database"));
}

// A source printed (3) at `impresso`, with the given situation, type and
// recipient, issued on `emissao`.
void origemResumo(int id, const char* emissao, const char* impresso, int natureza = 30, int situacao = 3,
                  int destinatario = 2, int empresa = 1)
{
    fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                 " ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA,"
                                 " HR_IMPRESSAO, VL_TOTAL_NF) values (%1, %2, %3, %4, %5, 2, '%6', '%6', '%7', 10)")
                      .arg(id)
                      .arg(empresa)
                      .arg(natureza)
                      .arg(destinatario)
                      .arg(situacao)
                      .arg(QLatin1String(emissao), QLatin1String(impresso)));
}

void itemResumo(int idItem, int idNf, int produto, const char* qtde, const char* unitario)
{
    fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                 " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %2, %3, 'x', 0, %4, %5, 0)")
                      .arg(idItem)
                      .arg(idNf)
                      .arg(produto)
                      .arg(QLatin1String(qtde), QLatin1String(unitario)));
}

// The summaries' lines: "product qty unit total cost" per line, by product and price.
QString linhasResumo(int idNf)
{
    QStringList linhas;
    for (int n = 0;; ++n) {
        const QString l = fixtures::le(QStringLiteral("select ID_PRODUTO || ' ' || NM_PRODUTO || ' ' || QT_PRODUTO || ' ' ||"
                                                      " cast(VL_UNITARIO as numeric(18, 2)) || ' ' || VL_TOTAL || ' ' ||"
                                                      " cast(VL_CUSTO_VENDA as numeric(18, 2))"
                                                      " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1"
                                                      " order by ID_PRODUTO, VL_UNITARIO offset %2 rows fetch next 1 rows only")
                                           .arg(idNf)
                                           .arg(n));
        if (l.isEmpty())
            break;
        linhas << l;
    }
    return linhas.join(QStringLiteral("; "));
}

QString novasOperacoes()
{
    return fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO >= 5000"));
}

}  // namespace

TEST_F(AcoesEmLote, RefusedSummariesShowWhyAndLeaveNothing)
{
    fixtureResumo();
    struct Caso {
        const char* nome;
        int situacao2, natureza2, destinatario2, empresa2, docGerado2;
        OpcoesResumo opcoes;
        const char* mensagem;
    };
    OpcoesResumo janela;
    janela.apenasHorario = true;
    janela.natureza2 = 32;
    janela.horaInicio = QTime(8, 0);
    janela.horaFim = QTime(18, 0);
    OpcoesResumo semNatureza2 = janela;
    semNatureza2.natureza2 = 0;
    OpcoesResumo semHora = janela;
    semHora.horaFim = QTime();
    OpcoesResumo invertida = janela;
    invertida.horaInicio = QTime(18, 0);
    invertida.horaFim = QTime(8, 0);
    OpcoesResumo jaResumidoPermitido;
    jaResumidoPermitido.permitirProcessados = true;
    const Caso casos[] = {
        {"calculated", 2, 30, 2, 1, 0, {}, "a situação de todos os documentos deve ser IMPRESSO ou ARQUIVADO"},
        {"already summarised", 3, 30, 2, 1, 555, {}, "alguns destes documentos já foram utilizados para gerar o resumo"},
        {"another company", 5, 30, 2, 6, 0, {}, "a Nossa Zodurad deve ser a mesma em todos os documentos"},
        {"another recipient", 3, 30, 6, 1, 0, {}, "o Destinatário / Remetente deve ser o mesmo em todos os documentos"},
        {"another type", 3, 32, 2, 1, 0, {}, "a Natureza de Operação deve ser a mesma em todos os documentos"},
        {"no type 2", 3, 30, 2, 1, 0, semNatureza2, "Informe a Natureza de Operação 2"},
        {"no final hour", 3, 30, 2, 1, 0, semHora, "Informe os horários inicial e final a serem considerados"},
        {"hours reversed", 3, 30, 2, 1, 0, invertida, "A Hora Final deve ser maior que a Hora Inicial"},
        // The same sources pass with rule 7.
        {"already summarised, rule 7", 3, 30, 2, 1, 555, jaResumidoPermitido, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
        origemResumo(200, "2026-03-10", "2026-03-10 10:00:00");
        itemResumo(2001, 200, 1, "1", "3");
        origemResumo(201, "2026-03-10", "2026-03-10 10:00:00", c.natureza2, c.situacao2, c.destinatario2, c.empresa2);
        itemResumo(2011, 201, 1, "2", "3");
        if (c.docGerado2)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set ID_DOC_GERADO = %1 where ID_NF_COMERCIO = 201").arg(c.docGerado2));
        fixtures::commit();
        Script::clearShown();
        if (!c.mensagem) {
            const std::vector<int> r = ResumeProdutos({200, 201}, c.opcoes, 7);
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_DOC_GERADO = %1").arg(r[0])),
                      QStringLiteral("2"));
            continue;
        }
        EXPECT_THROW(ResumeProdutos({200, 201}, c.opcoes, 7), platform::SilentAbort);
        EXPECT_TRUE(ultimaMensagemLote().contains(QString::fromUtf8(c.mensagem))) << ultimaMensagemLote().toStdString();
        EXPECT_EQ(novasOperacoes(), QStringLiteral("0"));
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where DT_EMISSAO_AJUSTADA is not null"
                                              " or coalesce(ID_DOC_GERADO, 0) not in (0, 555)")),
                  QStringLiteral("0"));
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
    }
}

TEST_F(AcoesEmLote, ThePrintTimeWindowGivesTheDateAndTypeOfEachSummary)
{
    fixtureResumo();
    // 07:59 -> 9 March, type 2; 18:00 -> 10 March, type 1; 18:01 -> 10 March, type 2.
    origemResumo(200, "2026-03-10", "2026-03-10 07:59:00");
    itemResumo(2001, 200, 1, "1", "3");
    origemResumo(201, "2026-03-10", "2026-03-10 18:00:00");
    itemResumo(2011, 201, 1, "2", "3");
    itemResumo(2012, 201, 2, "1", "5");
    origemResumo(202, "2026-03-10", "2026-03-10 18:01:00");
    itemResumo(2021, 202, 1, "4", "3");
    origemResumo(203, "2026-03-10", "2026-03-10 09:00:00", 30, 4);  // cancelled: ignored
    itemResumo(2031, 203, 1, "100", "3");
    origemResumo(204, "2026-03-10", "2026-03-10 12:00:00", 30, 5);  // filed
    itemResumo(2041, 204, 1, "3", "3");
    fixtures::commit();
    OpcoesResumo o;
    o.natureza1 = 30;
    o.apenasHorario = true;
    o.natureza2 = 32;
    o.horaInicio = QTime(8, 0);
    o.horaFim = QTime(18, 0);
    const std::vector<int> r = ResumeProdutos({200, 201, 202, 203, 204}, o, 7);
    ASSERT_EQ(r.size(), 3u);
    const struct {
        const char* cabecalho;
        const char* origens;
        const char* linhas;
    } esperado[] = {
        {"2026-03-09 32 1 2 2 0.00 4 N null", "200", "1 Parafuso NF 1.000 3.00 3.00 2.00"},
        {"2026-03-10 30 1 2 2 0.00 4 null 51", "201,204",
         "1 Parafuso NF 5.000 3.00 15.00 2.00; 2 Porca NF 1.000 5.00 5.00 4.50"},
        {"2026-03-10 32 1 2 2 0.00 4 N null", "202", "1 Parafuso NF 4.000 3.00 12.00 2.00"},
    };
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fixtures::le(QStringLiteral("select DT_EMISSAO || ' ' || ID_NAT_OPERACAO || ' ' || ID_ST_NF || ' ' ||"
                                              " ID_DESTINATARIO_REMETENTE || ' ' || ID_TP_MOV_ESTOQUE || ' ' || VL_TOTAL_NF || ' ' ||"
                                              " ID_TP_FRETE || ' ' || coalesce(trim(ST_FINANCEIRO), 'null') || ' ' ||"
                                              " coalesce(ID_SITUACAO_ORCAMENTO, 'null') from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                   .arg(r[i])),
                  QString::fromUtf8(esperado[i].cabecalho));
        EXPECT_EQ(fixtures::le(QStringLiteral("select list(ID_NF_COMERCIO, ',') from (select ID_NF_COMERCIO from MOV_NF_COMERCIO"
                                              " where ID_DOC_GERADO = %1 order by ID_NF_COMERCIO)")
                                   .arg(r[i])),
                  QString::fromUtf8(esperado[i].origens));
        EXPECT_EQ(linhasResumo(r[i]), QString::fromUtf8(esperado[i].linhas));
    }
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_DOC_GERADO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 203")),
              QStringLiteral("null"));
    // Events: 30 per summary, 31 per source; the sources take the phase of -154.
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 30")), QStringLiteral("3"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select list(ID_LOG_REGISTRO, ',') from (select ID_LOG_REGISTRO from MOV_LOG_CONTROLE"
                                          " where ID_LOG_EVENTO = 31 order by ID_LOG_REGISTRO)")),
              QStringLiteral("200,201,202,204"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_NF_COMERCIO in (200, 201, 202, 204)"
                                          " and ID_SITUACAO_ORCAMENTO = 50")),
              QStringLiteral("4"));
}

TEST_F(AcoesEmLote, SummaryLinesByPriceOrAtCostAndOnlyEfdTypes3And4ForK230)
{
    fixtureResumo();
    const struct {
        const char* nome;
        int natureza;
        bool custo;
        const char* linhas;
    } casos[] = {
        {"by unit price", 30, false, "1 Parafuso NF 1.000 3.00 3.00 2.00; 1 Parafuso NF 2.000 3.50 7.00 2.00; 2 Porca NF 1.000 5.00 5.00 4.50; 3 Arruela NF 1.000 1.00 1.00 1.00"},
        {"at cost", 30, true, "1 Parafuso NF 3.000 2.00 6.00 2.00; 2 Porca NF 1.000 4.50 4.50 4.50; 3 Arruela NF 1.000 1.00 1.00 1.00"},
        {"K230", 33, false, "2 Porca NF 1.000 5.00 5.00 4.50"},
        // Ten at 1.2345: the total of the unit read, 12.35, not of the unit
        // shown (10 x 1.23).
        {"four-place unit", 30, false, "1 Parafuso NF 1.000 3.00 3.00 2.00; 1 Parafuso NF 2.000 3.50 7.00 2.00; 2 Porca NF 1.000 5.00 5.00 4.50; 3 Arruela NF 1.000 1.00 1.00 1.00; 3 Arruela NF 10.000 1.23 12.35 1.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
        origemResumo(200, "2026-03-10", "2026-03-10 10:00:00", c.natureza);
        itemResumo(2001, 200, 1, "1", "3");
        itemResumo(2002, 200, 2, "1", "5");
        itemResumo(2003, 200, 3, "1", "1");
        origemResumo(201, "2026-03-10", "2026-03-10 11:00:00", c.natureza);
        itemResumo(2011, 201, 1, "2", "3.5");
        if (std::string(c.nome) == "four-place unit")
            itemResumo(2012, 201, 3, "10", "1.2345");
        fixtures::commit();
        OpcoesResumo o;
        o.usarCusto = c.custo;
        const std::vector<int> r = ResumeProdutos({200, 201}, o, 7);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(linhasResumo(r[0]), QString::fromUtf8(c.linhas));
    }
}

TEST_F(AcoesEmLote, OnlyCancelledSourcesCreateNothingAndTheOptionsComeBack)
{
    fixtureResumo();
    origemResumo(200, "2026-03-10", "2026-03-10 10:00:00", 30, 4);
    itemResumo(2001, 200, 1, "1", "3");
    fixtures::commit();
    OpcoesResumo o;
    o.destinatario = 6;
    o.natureza1 = 30;
    o.usarCusto = true;
    o.apenasHorario = true;
    o.natureza2 = 32;
    o.horaInicio = QTime(8, 0);
    o.horaFim = QTime(18, 30);
    EXPECT_TRUE(ResumirMarcados({200}, o, 7).empty());
    EXPECT_EQ(ultimaMensagemLote(), QString::fromUtf8(kResumoNenhumGerado));
    EXPECT_EQ(novasOperacoes(), QStringLiteral("0"));
    OpcoesResumo lidas = LeOpcoesResumo();
    EXPECT_EQ(lidas.destinatario, 6);
    EXPECT_EQ(lidas.natureza1, 30);
    EXPECT_TRUE(lidas.usarCusto);
    EXPECT_TRUE(lidas.apenasHorario);
    EXPECT_EQ(lidas.natureza2, 32);
    EXPECT_EQ(lidas.horaInicio, QTime(8, 0));
    EXPECT_EQ(lidas.horaFim, QTime(18, 30));
    // Unchecking rule 4 is remembered; its hours and type 2 stay.
    OpcoesResumo sem;
    GravaOpcoesResumo(sem);
    lidas = LeOpcoesResumo();
    EXPECT_EQ(lidas.destinatario, 0);
    EXPECT_FALSE(lidas.apenasHorario);
    EXPECT_FALSE(lidas.usarCusto);
    EXPECT_EQ(lidas.natureza2, 32);
    EXPECT_EQ(lidas.horaFim, QTime(18, 30));
}

TEST_F(AcoesEmLote, AFailureWhileCreatingSummariesLeavesNoSummaryAndNoSourceKeyed)
{
    fixtureResumo();
    fixtures::sql({"create or alter trigger T_FALHA_LOTE_RESUMO for MOV_NF_COMERCIO_ITEM before insert as begin"
                   " if (new.ID_PRODUTO = 2 and rdb$get_context('USER_SESSION', 'FALHA_LOTE') = '3') then"
                   " exception E_FALHA_LOTE; end"});
    fixtures::commit();
    // Two dates: the first summary is made before the second one fails.
    origemResumo(200, "2026-03-09", "2026-03-09 10:00:00");
    itemResumo(2001, 200, 1, "1", "3");
    origemResumo(201, "2026-03-10", "2026-03-10 10:00:00");
    itemResumo(2011, 201, 2, "1", "5");
    fixtures::commit();
    falhaInjetada(true, 3);
    EXPECT_ANY_THROW(ResumeProdutos({200, 201}, OpcoesResumo{}, 7));
    falhaInjetada(false);
    EXPECT_EQ(novasOperacoes(), QStringLiteral("0"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_DOC_GERADO is not null"
                                          " or DT_EMISSAO_AJUSTADA is not null")),
              QStringLiteral("0"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
    // The same run goes through once the fault is gone.
    EXPECT_EQ(ResumeProdutos({200, 201}, OpcoesResumo{}, 7).size(), 2u);
}
