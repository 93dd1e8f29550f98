#include "Fixtures.h"

#include "commercial/UnDuplicacaoOperacao.h"
#include "commercial/UnRetornosDocumento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::ui::Script;

namespace {

// Our company 9001 (and 9003, another one of ours), client 9002 (whose own
// type is 97), employee 9004. Types: 90 a shipment (pending exit 4) whose
// copy is the return 91; 92 a sale of the trip; 93 an order copied into 94
// (IPI taxed, series "2"); 96 a production order whose write-off type is 95
// (cost prices, items tied to their origin); 97 the client's own type.
// Products 901 (IPI 10 %), 902, and the finished 903 made of raw material
// 904 (2 per unit, 5 % loss) and input 905 (0,5 per unit).
class RetornosDuplicacao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9001, '9001', 'Nossa', "
            "'NOSSA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (9002, '9002', 'Cliente', 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9003, '9003', 'Filial', "
            "'FILIAL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (9004, '9004', "
            "'Separador', 'SEPARADOR', 'S')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (-2, 'LIBERADO')",
            "update or insert into FIX_SITUACAO_ORCAMENTO (ID_SITUACAO_ORCAMENTO, DS_SITUACAO_ORCAMENTO) values (-3, 'CONFERENCIA')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_REMESSA, "
            "ID_NAT_OPER_DUP, DS_SERIE_NF) values (90, 4, 'RM', 'Remessa', 'S', 91, '1')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_RETORNO, "
            "DS_SERIE_NF) values (91, 1, 'RT', 'Retorno', 'S', 'R')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values "
            "(92, 2, 'VD', 'Venda')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_NAT_OPER_DUP, "
            "ST_ZERAR_QTDE, ST_VERIFICAR_INTEGRIDADE_DOC, ST_NAO_DUPLICAR_PARCELAS, ST_TRIB_IPI) values (93, 3, 'PD', "
            "'Pedido', 94, 'S', 'N', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_TRIB_IPI, "
            "DS_SERIE_NF) values (94, 2, 'NF', 'Nota', 'S', '2')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_PRECO, "
            "ID_TP_REGISTRO_SPED) values (95, 2, 'BX', 'Baixa', 2, -352)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_NAT_OPER_DUP, "
            "ST_INCLUIR_PERDA_DUPLICA) values (96, 1, 'OP', 'Producao', 95, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values "
            "(97, 2, 'VC', 'Venda ao cliente')",
            "update CAD_PESSOA set ID_NAT_OPERACAO = 97 where ID_PESSOA = 9002",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PO_ALIQUOTA_IPI, VL_CUSTO) values (901, "
            "'P901', 'Parafuso', 'UN', 10, 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_CUSTO) values (902, 'P902', 'Porca', "
            "'UN', 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PO_PERDA_ESTOQUE) values (903, 'P903', "
            "'Mesa', 'UN', 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, PO_PERDA_ESTOQUE, VL_CUSTO) "
            "values (904, 'P904', 'Tabua', 'Tabua de pinho', 'UN', 5, 4)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_CUSTO) values (905, 'P905', 'Cola', "
            "'UN', 0)",
            "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA) values "
            "(901, 903, 904, 2)",
            "insert into TAB_PRODUTO_INSUMO (ID_PRODUTO_INSUMO, ID_PRODUTO, ID_INSUMO, QT_UTILIZADO) values (901, 903, 905, 0.5)",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (901, 'Venda', 'S')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values "
            "(901, 'Doca 1', 'D1', 901)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE) values "
            "(902, 'Doca 2', 'D2', 901)",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO) values (901, 'Unidade')",
            "insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO, ID_LOCAL_ARMAZENA, QT_EST_ARMAZENA) "
            "values (901, 901, 901, 902, 1)",
            "insert into MOV_ATUALIZA_KIT (ID_ATUALIZA_KIT, ID_EMPRESA) values (77, 9001)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        shared::setLogUserSource([] { return 3; });
        fixtures::limpa({"MOV_NF_RETORNO_REMESSA", "MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_ITEM",
                         "MOV_NF_COMERCIO", "MOV_LOG_CONTROLE", "MOV_ATUALIZACAO_FASE_DOC"});
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void operacao(int id, int nat, int situacao, const char* numero, int viagem = 0, int empresa = 9001,
                         const char* nosso = nullptr)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, "
                                     "DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, ID_ATUALIZA_KIT, DS_NOSSO_PEDIDO, "
                                     "ID_TECNICO_ORCAMENTO) values (%1, %2, %3, 9002, %4, (select ID_TP_MOV_ESTOQUE from "
                                     "TAB_NAT_OPERACAO where ID_NAT_OPERACAO = %3), '2026-03-05', '2026-03-06', '1', %5, 90, %6, "
                                     "%7, 9002)")
                          .arg(id)
                          .arg(empresa)
                          .arg(nat)
                          .arg(situacao)
                          .arg(QLatin1String(numero ? numero : "null"))
                          .arg(viagem > 0 ? QString::number(viagem) : QStringLiteral("null"))
                          .arg(nosso ? QStringLiteral("'%1'").arg(QLatin1String(nosso)) : QStringLiteral("null")));
    }
    static void item(int id, int nf, int produto, const char* qtde, const char* unitario)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, "
                                     "NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %2, %3, 'Item %3', 0, "
                                     "%4, %5, %4 * %5)")
                          .arg(id)
                          .arg(nf)
                          .arg(produto)
                          .arg(QLatin1String(qtde), QLatin1String(unitario)));
    }
    static QString recusa(const std::function<void()>& acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("silent") : Script::shown().back().text;
        }
        return QStringLiteral("not refused");
    }
    static QString contagens()
    {
        return fixtures::linhas("select (select count(*) from MOV_NF_COMERCIO), (select count(*) from MOV_NF_COMERCIO_ITEM), "
                                "(select count(*) from MOV_LOG_CONTROLE), (select count(*) from MOV_NF_RETORNO_REMESSA) "
                                "from RDB$DATABASE");
    }
};

// --- duplication --------------------------------------------------------------------------------------------

TEST_F(RetornosDuplicacao, DuplicationProposesTheTypeAndFlags)
{
    operacao(900, 93, 3, "321");
    fixtures::commit();
    const QDate hoje(2026, 4, 1);
    struct Caso {
        const char* nome;
        const char* sql;
        int natureza;
    } casos[] = {
        {"the type's duplication type", "update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = 94 where ID_NAT_OPERACAO = 93", 94},
        {"the recipient's own type", "update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = null where ID_NAT_OPERACAO = 93", 97},
        {"the origin's own type", "update CAD_PESSOA set ID_NAT_OPERACAO = null where ID_PESSOA = 9002", 93},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::sql(QString::fromUtf8(c.sql));
        fixtures::commit();
        const commercial::PreparacaoDuplicacao p = commercial::PreparaDuplicacao(commercial::transacaoTelas(), 900, hoje);
        EXPECT_EQ(p.idNatSugerida, c.natureza);
        EXPECT_EQ(p.emissao, hoje);
        EXPECT_TRUE(p.zerarProdutos);
        EXPECT_TRUE(p.naoDuplicarParcelas);
        EXPECT_FALSE(p.integridade);
        EXPECT_TRUE(p.avisoJaDuplicado.isEmpty());
    }
    fixtures::sql({"update TAB_NAT_OPERACAO set ID_NAT_OPER_DUP = 94 where ID_NAT_OPERACAO = 93",
                   "update CAD_PESSOA set ID_NAT_OPERACAO = 97 where ID_PESSOA = 9002",
                   "insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, DH_LOG_EVENTO) "
                   "values (9001, 10, 3, 900, '2026-03-20 09:15:00')"});
    fixtures::commit();
    EXPECT_EQ(commercial::PreparaDuplicacao(commercial::transacaoTelas(), 900, hoje).avisoJaDuplicado,
              QStringLiteral("Este documento ja foi Duplicado no dia 20/03/2026 09:15"));
}

TEST_F(RetornosDuplicacao, DuplicationCopiesHeaderAndItemsAndMarksTheOrigin)
{
    operacao(900, 93, 3, "321");
    item(9001, 900, 901, "4", "11");
    item(9002, 900, 902, "2", "5");
    fixtures::sql("update MOV_NF_COMERCIO set DH_DUPLICADO = null, ST_VERIFICAR_INTEGRIDADE_DOC = 'N' where ID_NF_COMERCIO = 900");
    fixtures::commit();
    commercial::OpcoesDuplicacao o;
    o.idNatDestino = 94;
    o.emissao = QDate(2026, 4, 1);
    o.entradaSaida = QDate(2026, 4, 2);
    o.integridade = true;
    o.usuario = 3;
    int passos = 0;
    const int novo = commercial::DuplicaOperacao(900, o, [&] { ++passos; });
    EXPECT_GT(novo, 900);
    EXPECT_EQ(passos, 4);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_NAT_OPERACAO, ID_ST_NF, DS_SERIE_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, "
                                              "DT_SAIDA_ENTRADA, NR_NOTA_FISCAL, DS_NOSSO_PEDIDO, ID_NF_COMERCIO_ORIGEM, ID_DOC_ORIGEM, DT_DOC_ORIGEM, "
                                              "ST_VERIFICAR_INTEGRIDADE_DOC, DH_DUPLICADO from MOV_NF_COMERCIO where "
                                              "ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("94|1|2|2|01/04/2026|02/04/2026|null|1 321|900|900|05/03/2026|S|null"));
    // The origin: duplicated, its pending exit 3 cancelled into 5; phases
    // without configuration stay as they were.
    EXPECT_EQ(fixtures::linhas("select DT_DOC_GERADO, ID_TP_MOV_ESTOQUE, ID_SITUACAO_ORCAMENTO, iif(DH_DUPLICADO is null, 'N', "
                               "'S'), coalesce(ST_DEVOLVIDO, '-') from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"),
              QStringLiteral("01/04/2026|5|null|S|-"));
    // The items, quantities kept, IPI taken out of the price (taxed type).
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_PRODUTO, QT_PRODUTO, VL_UNITARIO, VL_IPI from MOV_NF_COMERCIO_ITEM where "
                                              "ID_NF_COMERCIO = %1 order by ID_PRODUTO")
                                   .arg(novo)),
              QStringLiteral("901|4|10|4 / 902|2|5|null"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_LOG_EVENTO, ID_LOG_REGISTRO from MOV_LOG_CONTROLE order by ID_LOG_EVENTO")),
              QStringLiteral("1|%1 / 10|900").arg(novo));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = %1").arg(novo)),
              QStringLiteral("0"));
}

TEST_F(RetornosDuplicacao, DuplicationIntoAReturnZeroedAndRefusals)
{
    operacao(900, 93, 1, "321");
    item(9001, 900, 901, "4", "11");
    fixtures::commit();
    commercial::OpcoesDuplicacao o;
    o.idNatDestino = 94;
    o.emissao = QDate(2026, 4, 1);
    o.integridade = true;
    EXPECT_EQ(recusa([&] { commercial::DuplicaOperacao(900, o); }),
              QStringLiteral("Não Permite verificar a integridade do documento aberto."));
    EXPECT_EQ(contagens(), QStringLiteral("1|1|0|0"));

    // A failure after the origin is marked and the header copied leaves
    // nothing written.
    o.integridade = false;
    int passos = 0;
    EXPECT_THROW(commercial::DuplicaOperacao(900, o,
                                             [&] {
                                                 if (++passos == 2)
                                                     throw std::runtime_error("injected");
                                             }),
                 std::runtime_error);
    EXPECT_EQ(contagens(), QStringLiteral("1|1|0|0"));
    EXPECT_EQ(fixtures::le("select coalesce(DT_DOC_GERADO, '-') || ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"),
              QStringLiteral("-3"));

    // Into a return (taxed here), quantities zeroed: no IPI on them.
    fixtures::sql("update TAB_NAT_OPERACAO set ST_TRIB_IPI = 'S' where ID_NAT_OPERACAO = 91");
    fixtures::commit();
    o.idNatDestino = 91;
    o.zerarProdutos = true;
    const int novo = commercial::DuplicaOperacao(900, o);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select QT_PRODUTO, VL_TOTAL, coalesce(VL_IPI, 0) from MOV_NF_COMERCIO_ITEM where "
                                              "ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("0|0|0"));
    EXPECT_EQ(fixtures::le("select ST_DEVOLVIDO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"), QStringLiteral("S"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select TX_INFORMACAO_IMPRESSAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(novo)),
              QStringLiteral("Retorno de Mercadoria referente ao Doc. Serie: 1 Nº: 321 do dia 05/03/2026"));
    EXPECT_EQ(fixtures::linhas("select ID_LOG_EVENTO from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 900 order by ID_LOG_EVENTO"),
              QStringLiteral("6 / 10"));
    fixtures::sql("update TAB_NAT_OPERACAO set ST_TRIB_IPI = null where ID_NAT_OPERACAO = 91");
    fixtures::commit();
}

// --- separation order ---------------------------------------------------------------------------------------

TEST_F(RetornosDuplicacao, SeparationOrderStampsTheOriginAndCopiesItDatedToday)
{
    operacao(900, 90, 3, "321");
    item(9001, 900, 901, "4", "11");
    fixtures::sql("update MOV_NF_COMERCIO set ID_SITUACAO_ORCAMENTO = -2 where ID_NF_COMERCIO = 900");
    fixtures::commit();
    commercial::OpcoesSeparacao o;
    o.localComplementar = QStringLiteral("Prateleira 3");
    o.hoje = QDate(2026, 4, 10);
    o.usuario = 3;
    EXPECT_EQ(recusa([&] { commercial::GeraOrdemSeparacao(900, o); }), QStringLiteral("Informe do Local de Destino."));
    o.idLocal = 902;
    EXPECT_EQ(recusa([&] { commercial::GeraOrdemSeparacao(900, o); }), QStringLiteral("O Local de Destino deve estar vazio."));
    EXPECT_EQ(contagens(), QStringLiteral("1|1|0|0"));

    // A failure after the origin is stamped leaves it as it was.
    o.idLocal = 901;
    EXPECT_THROW(commercial::GeraOrdemSeparacao(900, o, [] { throw std::runtime_error("injected"); }), std::runtime_error);
    EXPECT_EQ(contagens(), QStringLiteral("1|1|0|0"));
    EXPECT_EQ(fixtures::le("select coalesce(ID_LOCAL_ARMAZENA, 0) || '|' || ID_SITUACAO_ORCAMENTO || '|' || ID_TP_MOV_ESTOQUE "
                           "from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"),
              QStringLiteral("0|-2|4"));

    // No separator: the operation keeps its own.
    const int novo = commercial::GeraOrdemSeparacao(900, o);
    EXPECT_EQ(fixtures::linhas("select ID_LOCAL_ARMAZENA, DS_LOCAL_COMPLEMENTAR, ID_TP_MOV_ESTOQUE, ID_SITUACAO_ORCAMENTO, "
                               "ID_TECNICO_ORCAMENTO, DT_DOC_GERADO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"),
              QStringLiteral("901|Prateleira 3|2|-3|9002|10/04/2026"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_NAT_OPERACAO, ID_ST_NF, DS_SERIE_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, "
                                              "DT_SAIDA_ENTRADA, DS_NOSSO_PEDIDO, ID_SITUACAO_ORCAMENTO, ID_DOC_ORIGEM, NR_NOTA_FISCAL from "
                                              "MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("91|1|R|1|10/04/2026|10/04/2026|1 321|null|900|null"));
    EXPECT_EQ(fixtures::linhas("select ID_LOG_EVENTO, ID_LOG_REGISTRO, ID_NOVO_CONTEUDO from MOV_LOG_CONTROLE order by "
                               "ID_LOG_EVENTO"),
              QStringLiteral("1|%1|null / 10|900|null / 13|900|-3").arg(novo));

    // Again, already in phase -3 and with a separator: no phase row.
    fixtures::sql("delete from MOV_LOG_CONTROLE");
    fixtures::commit();
    o.idSeparador = 9004;
    commercial::GeraOrdemSeparacao(900, o);
    EXPECT_EQ(fixtures::le("select ID_TECNICO_ORCAMENTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"), QStringLiteral("9004"));
    EXPECT_EQ(fixtures::linhas("select ID_LOG_EVENTO from MOV_LOG_CONTROLE order by ID_LOG_EVENTO"), QStringLiteral("1 / 10"));
}

// --- return of a shipment -----------------------------------------------------------------------------------

TEST_F(RetornosDuplicacao, ShipmentWithoutTripReturnsItsItems)
{
    operacao(900, 90, 3, "321");
    item(9001, 900, 901, "4", "11");
    item(9002, 900, 902, "2", "5");
    fixtures::commit();
    Script::clearShown();
    const commercial::RetornoRemessaValidado v = commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), 900);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este documento não está vinculado à nenhuma viagem e o retorno será "
                                                          "integral de todos os produtos"));
    EXPECT_EQ(v.idNatDup, 91);
    EXPECT_EQ(v.idTpMovEst, 1);
    const int novo = commercial::GeraRetornoRemessa(900, v, 3, QDate(2026, 4, 10));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_NAT_OPERACAO, ID_ST_NF, NR_NOTA_FISCAL, DT_EMISSAO, ID_TP_MOV_ESTOQUE, "
                                              "DS_NOSSO_PEDIDO, ID_DOC_ORIGEM, VL_TOTAL_NF, ID_ATUALIZA_KIT from MOV_NF_COMERCIO "
                                              "where ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("91|1|null|10/04/2026|1|1 321|900|0|null"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_PRODUTO, QT_PRODUTO, VL_TOTAL from MOV_NF_COMERCIO_ITEM where "
                                              "ID_NF_COMERCIO = %1 order by ID_PRODUTO")
                                   .arg(novo)),
              QStringLiteral("901|4|44 / 902|2|10"));
    // The pending exit 4 is over; events 10 and 1.
    EXPECT_EQ(fixtures::le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"), QStringLiteral("6"));
    EXPECT_EQ(fixtures::linhas("select ID_LOG_EVENTO, DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE order by ID_LOG_EVENTO"),
              QStringLiteral("1|Documento: 1 - 321 - Emissão: 10/04/2026 - Valor: 90,00 / "
                             "10|Documento: 1 - 321 - Emissão: 05/03/2026 - Valor: 90,00"));
}

TEST_F(RetornosDuplicacao, ShipmentOfATripReturnsWhatWasNeitherReturnedNorSold)
{
    // Shipment 900 of trip 77: 10 of 901; another shipment 901 of the trip
    // carries 6 of 902 and 1 of 901; a printed return took back 3 of 901, a
    // printed sale 4 of 901 and 2 of 902.
    operacao(900, 90, 3, "321", 77);
    item(9001, 900, 901, "10", "2");
    operacao(901, 90, 5, "322", 77);
    item(9011, 901, 902, "6", "3");
    item(9012, 901, 901, "1", "2");
    operacao(902, 91, 3, "50", 77);
    item(9021, 902, 901, "3", "2");
    operacao(903, 92, 3, "51", 77);
    item(9031, 903, 901, "4", "2");
    item(9032, 903, 902, "2", "3");
    fixtures::commit();
    const commercial::RetornoRemessaValidado v = commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), 900);
    EXPECT_EQ(v.idViagem, 77);
    const int novo = commercial::GeraRetornoRemessa(900, v, 3, QDate(2026, 4, 10));
    // 901: 11 shipped - 3 - 4 = 4 at 2,00; 902 added once: 6 - 2 = 4 at 3,00.
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_PRODUTO, QT_PRODUTO, VL_TOTAL from MOV_NF_COMERCIO_ITEM where "
                                              "ID_NF_COMERCIO = %1 order by ID_PRODUTO")
                                   .arg(novo)),
              QStringLiteral("901|4|8 / 902|4|12"));
    EXPECT_EQ(fixtures::linhas("select ID_NF_COMERCIO, ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO in (900, 901) "
                               "order by 1"),
              QStringLiteral("900|6 / 901|6"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_ATUALIZA_KIT from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(novo)),
              QStringLiteral("77"));

    // The return is open (status 1): a second one is refused while it is.
    EXPECT_EQ(recusa([] { commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), 900); }),
              QStringLiteral("Não devem existir documentos com a situação ABERTO, CALCULADO ou EM EDIÇÃO, vinculados a esta "
                             "viagem"));
}

TEST_F(RetornosDuplicacao, ShipmentReturnChecksAndAFailureLeaveNothing)
{
    operacao(900, 92, 3, "321");
    item(9001, 900, 901, "4", "11");
    fixtures::commit();
    EXPECT_EQ(recusa([] { commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), 900); }),
              QStringLiteral("O documento de origem deve ter Natureza de Operação do tipo Remessa"));
    fixtures::sql("update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 90, ID_ST_NF = 2, ID_TP_MOV_ESTOQUE = 4 where ID_NF_COMERCIO = 900");
    fixtures::commit();
    EXPECT_EQ(recusa([] { commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), 900); }),
              QStringLiteral("A NF de remessa deve estar com a situação IMPRESSO ou ARQUIVADO"));
    fixtures::sql("update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 900");
    fixtures::commit();
    const commercial::RetornoRemessaValidado v = commercial::VerificaRetornoRemessa(commercial::transacaoTelas(), 900);
    EXPECT_THROW(commercial::GeraRetornoRemessa(900, v, 3, QDate(2026, 4, 10), [] { throw std::runtime_error("injected"); }),
                 std::runtime_error);
    EXPECT_EQ(contagens(), QStringLiteral("1|1|0|0"));
    EXPECT_EQ(fixtures::le("select ID_TP_MOV_ESTOQUE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"), QStringLiteral("4"));
}

// --- raw-material write-off ---------------------------------------------------------------------------------

TEST_F(RetornosDuplicacao, RawMaterialWriteOffWithLosses)
{
    operacao(900, 96, 3, "321");
    item(9001, 900, 903, "3", "100");
    item(9002, 900, 901, "5", "11");  // no composition: no line
    fixtures::commit();
    const std::vector<commercial::LinhaBaixaMateriaPrima> lista =
        commercial::CarregaComposicaoItens(commercial::transacaoTelas(), 900);
    ASSERT_EQ(lista.size(), 2u);
    // 3 x 1,10 x 2 x 1,05 and 3 x 1,10 x 0,5
    EXPECT_EQ(lista[0].quantidade, platform::Decimal::fromBrazilian(QStringLiteral("6,93")));
    EXPECT_EQ(lista[0].tipo, QStringLiteral("M"));
    EXPECT_EQ(lista[1].quantidade, platform::Decimal::fromBrazilian(QStringLiteral("1,65")));
    EXPECT_EQ(lista[1].tipo, QStringLiteral("I"));

    const int novo = commercial::BaixaEstoqueMateriaPrima(900);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_NAT_OPERACAO, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_NOSSO_PEDIDO, "
                                              "ID_TP_PAGTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("95|1|2|05/03/2026|1 321|0"));
    // Cost prices; the input costs 0; the items tied to their origin (-352).
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select NM_PRODUTO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, ID_ITEM_ORIGEM from "
                                              "MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = %1 order by ID_PRODUTO")
                                   .arg(novo)),
              QStringLiteral("Tabua de pinho|6,93|4|27,72|9001 / Cola|1,65|0|0|9001"));

    // Without losses, and a price kind outside 1 to 6: prices 0.
    fixtures::sql({"update TAB_NAT_OPERACAO set ST_INCLUIR_PERDA_DUPLICA = 'N' where ID_NAT_OPERACAO = 96",
                   "update TAB_NAT_OPERACAO set ID_TP_PRECO = 9 where ID_NAT_OPERACAO = 95"});
    fixtures::commit();
    const int outro = commercial::BaixaEstoqueMateriaPrima(900);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select QT_PRODUTO, VL_UNITARIO, VL_TOTAL from MOV_NF_COMERCIO_ITEM where "
                                              "ID_NF_COMERCIO = %1 order by ID_PRODUTO")
                                   .arg(outro)),
              QStringLiteral("6|0|0 / 1,5|0|0"));

    fixtures::sql("update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 900");
    fixtures::commit();
    EXPECT_EQ(recusa([] { commercial::BaixaEstoqueMateriaPrima(900); }),
              QStringLiteral("O documento deve estar com a situação IMPRESSO ou ARQUIVADO"));
}

// --- return of a remittance ---------------------------------------------------------------------------------

TEST_F(RetornosDuplicacao, RemittanceReturnIsRemittedMinusSold)
{
    // Remittance 321 of 10 x 901 at 5,00 and 4 x 902 at 2,00 under order
    // "PED-7"; sales of 3 and 2 of 901 under the same order; another
    // company's sale, an entry and an unrelated sale do not count.
    operacao(900, 92, 3, "321", 0, 9001, "PED-7");
    item(9001, 900, 901, "10", "5");
    item(9002, 900, 902, "4", "2");
    operacao(901, 92, 3, "400", 0, 9001, "PED-7");
    item(9011, 901, 901, "3", "6");
    operacao(902, 92, 3, "401", 0, 9001, "PED-7");
    item(9021, 902, 901, "2", "6");
    item(9022, 902, 902, "4", "6");
    operacao(903, 92, 3, "500", 0, 9003, "PED-7");
    item(9031, 903, 901, "5", "6");
    operacao(904, 91, 3, "501", 0, 9001, "PED-7");
    item(9041, 904, 901, "5", "6");
    operacao(905, 92, 3, "502", 0, 9001, "PED-8");
    item(9051, 905, 901, "5", "6");
    fixtures::commit();
    commercial::PedidoRetornoRemessa p;
    p.idEmpresa = 9001;
    p.numero = QStringLiteral("321");
    p.serie = QStringLiteral("1");
    p.data = QDate(2026, 4, 10);
    p.idNatRetorno = 91;
    p.usuario = 3;
    const int novo = commercial::GeraRetornoNossoPedido(p);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DS_SERIE_NF, DT_EMISSAO, "
                                              "ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, VL_PRODUTOS, VL_TOTAL_NF from MOV_NF_COMERCIO "
                                              "where ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("9001|9001|2|1|10/04/2026|91|1|25|25"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_PRODUTO, QT_PRODUTO, VL_UNITARIO, VL_CUSTO_REAL from MOV_NF_COMERCIO_ITEM "
                                              "where ID_NF_COMERCIO = %1")
                                   .arg(novo)),
              QStringLiteral("901|5|5|5"));
    EXPECT_EQ(fixtures::le("select ID_NF_COMERCIO_RETORNO from MOV_NF_RETORNO_REMESSA where ID_NF_COMERCIO_REMESSA = 900"),
              QString::number(novo));

    // A second return of it is refused; nothing more written.
    const QString antes = contagens();
    EXPECT_EQ(recusa([&] { commercial::GeraRetornoNossoPedido(p); }),
              QStringLiteral("Este documento de Retorno de Remessa já foi gerado"));
    EXPECT_EQ(contagens(), antes);
}

TEST_F(RetornosDuplicacao, RemittanceReturnRefusalsAndManyProducts)
{
    operacao(900, 92, 3, "321", 0, 9001, "PED-9");
    operacao(901, 92, 3, "322", 0, 9001, nullptr);
    // 60 products, one unit each at 1,00.
    for (int i = 0; i < 60; ++i) {
        fixtures::sql(QStringLiteral("update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (%1, "
                                     "'M%1', 'Miudeza %1', 'UN')")
                          .arg(9100 + i));
        item(9100 + i, 900, 9100 + i, "1", "1");
    }
    fixtures::commit();
    commercial::PedidoRetornoRemessa p;
    p.idEmpresa = 9001;
    p.serie = QStringLiteral("1");
    p.data = QDate(2026, 4, 10);
    p.idNatRetorno = 91;
    const struct {
        const char* numero;
        const char* mensagem;
    } casos[] = {
        {"32a", "Informe o Número do Documento de remessa com algarismos."},
        {"999", "Documento de Remessa não encontrado."},
        {"322", "O documento de remessa não tem o Nosso Pedido informado: sem ele as vendas da remessa não podem ser "
                "encontradas."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        p.numero = QString::fromLatin1(c.numero);
        EXPECT_EQ(recusa([&] { commercial::GeraRetornoNossoPedido(p); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(contagens(), QStringLiteral("2|60|0|0"));
    }
    // A series typed as a statement is only a series that matches nothing.
    p.numero = QStringLiteral("321");
    p.serie = QStringLiteral("'1");
    EXPECT_EQ(recusa([&] { commercial::GeraRetornoNossoPedido(p); }), QStringLiteral("Documento de Remessa não encontrado."));
    p.serie = QStringLiteral("1");
    const int novo = commercial::GeraRetornoNossoPedido(p);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) || '|' || cast(sum(QT_PRODUTO) as integer) from MOV_NF_COMERCIO_ITEM where "
                                          "ID_NF_COMERCIO = %1")
                               .arg(novo)),
              QStringLiteral("60|60"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select VL_TOTAL_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(novo)),
              QStringLiteral("60"));
    // A reference marked by the earlier system counts as generated.
    fixtures::sql("update MOV_NF_COMERCIO set DS_NOSSO_PEDIDO = '*PED-1' where ID_NF_COMERCIO = 901");
    fixtures::commit();
    p.numero = QStringLiteral("322");
    EXPECT_EQ(recusa([&] { commercial::GeraRetornoNossoPedido(p); }),
              QStringLiteral("Este documento de Retorno de Remessa já foi gerado"));
}

}  // namespace
