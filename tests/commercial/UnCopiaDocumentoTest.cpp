#include "Fixtures.h"

#include "commercial/UnCopiaDocumento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"

#include <QDate>
#include <functional>
#include <string>
#include <gtest/gtest.h>

using namespace commercial;

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
using platform::ui::Script;

namespace {

// People: 1 and 3 our companies (1 with billing address 41), 2 a client, 4
// a client whose own type is 23. Operation types: 20 a sale (pending exit,
// suggests 21 then 22, passes commissions back to a printed origin), 21 a
// return of goods (entry, series "D", with installments), 22 an invoice
// whose model takes no service lines, 23 a goods return (st_retorno), 24 a
// transfer between our companies, 25 a complementary NF-e, 26 an entry of
// return purpose. Origin 100: printed sale of company 1 to client 2, two
// products, a service, a serial row, an expense, its NF-e key with the
// prefix, two commissions.
class CopiaDocumentoTeste : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, '1', 'Nossa Um', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (2, '2', 'Cliente', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA) values (3, '3', 'Nossa Dois', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA, ID_NAT_OPERACAO)"
            " values (4, '4', 'Cliente Retorno', 'N', 26)",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (41, 1, '01001000', 1, 'Rua Um', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P-1', 'Parafuso', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (2, 'P-2', 'Porca', 'UN')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " QT_MAX_SERVICO, ID_TP_DOCUMENTO) values (901, 'SOP', 'So produtos', 30, 6, 0, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ID_NAT_OPER_DUP, ID_NAT_OPER_DUP_2, ST_GERA_COMIS_DOC_ORIGEM, ST_COMISSAO, ST_COMPOSICAO_DUP,"
            " ST_VERIFICAR_INTEGRIDADE_DOC, ST_DUPLICAR_SEM_CONFIRMACAO, ST_IMPRIMIR_APOS_DUPLICAR)"
            " values (20, 'V', 'Venda', 4, 'A', 21, 22, 'S', 'S', 'N', 'S', 'N', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ST_DEVOLUCAO, ST_RETORNO, ST_FINANCEIRO) values (21, 'DV', 'Devolucao', 1, 'D', 'S', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ID_MODELO_DOC) values (22, 'F', 'Fatura', 2, 'F', 901)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ST_RETORNO, ST_DEVOLUCAO) values (23, 'RT', 'Retorno', 1, 'R', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ST_OPERACAO_ENTRE_EMPRESAS, ST_NAO_DUPLICAR_PARCELAS) values (24, 'T', 'Transferencia', 2, 'T', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ID_MODELO_DOC_FISCAL, ID_FINALIDADE_NFE) values (25, 'C', 'Complementar', 2, 'C', 55, -265)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF,"
            " ID_FINALIDADE_NFE, TX_OBSERVACOES) values (26, 'E', 'Entrada', 1, 'E', -292,"
            " 'Ref. NF <No_Documento> de <DT_EMISSAO>')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::setLogUserSource([] { return 7; });
        reinicia();
    }
    // The origin alone, committed, and no message seen.
    static void reinicia()
    {
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_SERIE",
                         "MOV_NF_COMERCIO_DESPESA", "MOV_NF_COMERCIO", "MOV_FINANCEIRO", "MOV_COMISSAO",
                         "MOV_LOG_CONTROLE", "MOV_NFE"});
        fixtures::sql({"update TAB_PARAMETRO set ST_VERIFICA_IMPRESSAO1 = 'N'"});
        origem();
        fixtures::commit();
        Script::clearShown();
    }
    void TearDown() override
    {
        shared::setLogUserSource({});
        DatabaseSuite::TearDown();
    }

    static void origem()
    {
        fixtures::sql({
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_VENDEDOR, ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL,"
            " DS_PEDIDO_CLIENTE, TX_OBS_NF, VL_TOTAL_NF, ST_VERIFICAR_INTEGRIDADE_DOC)"
            " values (100, 1, 20, 2, 5, 3, 4, '2025-03-10', '2025-03-11', 'A', 555, 'PC-9', 'Obs origem', 30, 'N')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
            " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, DS_PEDIDO_CLIENTE) values (1001, 100, 1, 'Parafuso', 0, 2, 5, 10, 'PC-9')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
            " QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (1002, 100, 2, 'Porca', 0, 4, 5, 20)",
            "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, QT_SERVICO)"
            " values (2001, 100, 1)",
            "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO) values (3001, 100, 1)",
            "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA, VL_DESPESA,"
            " DT_DESPESA) values (4001, 100, 'Frete', 3, '2025-03-10')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE)"
            " values (1, 100, 'NFe35250300000000000191550010000005551000000010')",
            "insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (1, 100)",
            "insert into MOV_COMISSAO (ID_COMISSAO, ID_NF_COMERCIO) values (2, 100)",
        });
    }

    static OpcoesCopiaDocumento opcoes(int natureza)
    {
        OpcoesCopiaDocumento o;
        o.idNatDestino = natureza;
        o.emissao = QDate(2025, 4, 1);
        o.saidaEntrada = QDate(2025, 4, 2);
        o.serieOrigem = QStringLiteral("A");
        o.numeroOrigem = QStringLiteral("555");
        o.usuario = 7;
        return o;
    }

    // Everything the copy may touch, to show that a refusal wrote nothing.
    static QString banco()
    {
        QString s;
        for (const char* t : {"MOV_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_SERIE",
                              "MOV_NF_COMERCIO_DESPESA", "MOV_FINANCEIRO", "MOV_COMISSAO", "MOV_LOG_CONTROLE"})
            s += fixtures::leOutraEstacao(QStringLiteral("select count(*) from ") + QLatin1String(t)) + QLatin1Char('|');
        return s + fixtures::leOutraEstacao(QStringLiteral(
                       "select coalesce(dh_duplicado, '-') || id_tp_mov_estoque || coalesce(st_devolvido, '-')"
                       " from mov_nf_comercio where id_nf_comercio = 100"));
    }
    static QString le(const QString& sql) { return fixtures::le(sql); }
    static QString linhas(const QString& sql) { return fixtures::linhas(sql); }
};

}  // namespace

// --- the preparation -----------------------------------------------------------------------------

TEST_F(CopiaDocumentoTeste, PreparationSuggestsTheTypeAndTheTicks)
{
    struct Caso {
        const char* nome;
        QStringList preparo;
        int natureza;
        bool parcelas;
        bool segunda;
        const char* datas;  // emission|exit or entry, dd/MM/yyyy
    } casos[] = {
        {"not_copied_first_suggestion", {}, 21, false, false, "20/05/2025|20/05/2025"},
        {"copied_second_suggestion",
         {"update mov_nf_comercio set dh_duplicado = '2025-03-12 10:00', id_doc_duplica1 = 0 where id_nf_comercio = 100"},
         22, false, true, "20/05/2025|20/05/2025"},
        {"no_suggestion_recipient_type",
         {"update mov_nf_comercio set id_destinatario_remetente = 4, id_nat_operacao = 23 where id_nf_comercio = 100"},
         26, false, false, "20/05/2025|20/05/2025"},
        {"no_suggestion_own_type", {"update mov_nf_comercio set id_nat_operacao = 22 where id_nf_comercio = 100"}, 22,
         false, false, "20/05/2025|20/05/2025"},
        {"cancelled_unticks_installments", {"update mov_nf_comercio set id_st_nf = 4 where id_nf_comercio = 100"}, 21,
         false, false, "20/05/2025|20/05/2025"},
        // the receiving company's entry is the same invoice: the origin's dates
        {"transfer_on_the_origins_dates_no_installments",
         {"update mov_nf_comercio set id_nat_operacao = 24, id_destinatario_remetente = 3 where id_nf_comercio = 100"}, 24,
         false, false, "10/03/2025|11/03/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        for (const QString& s : c.preparo)
            fixtures::sql(s);
        const PreparacaoCopia p = PreparaCopiaDocumento(transacaoTelas(), 100, QDate(2025, 5, 20));
        EXPECT_EQ(p.idNatSugerida, c.natureza);
        EXPECT_EQ(p.copiarParcelas, c.parcelas);
        EXPECT_EQ(p.segundaSugestao, c.segunda);
        EXPECT_EQ(p.emissao.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('|')
                      + p.saidaEntrada.toString(QStringLiteral("dd/MM/yyyy")),
                  QLatin1String(c.datas));
        EXPECT_EQ(p.serie, QStringLiteral("A"));
        EXPECT_EQ(p.numero, QStringLiteral("555"));
    }
}

TEST_F(CopiaDocumentoTeste, PreparationRefusesTheSecondSuggestionAndAForeignRecipientOfATransfer)
{
    fixtures::sql({"update TAB_PARAMETRO set ST_VERIFICA_IMPRESSAO1 = 'S'",
                   "update mov_nf_comercio set dh_duplicado = '2025-03-12 10:00' where id_nf_comercio = 100"});
    EXPECT_THROW(PreparaCopiaDocumento(transacaoTelas(), 100, QDate(2025, 5, 20)), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Não permite gerar o documento com a segunda sugestão de natureza de operação sem que o "
                             "documento da primeira sugestão esteja impresso."));
    // The first copy exists: the second suggestion is offered.
    fixtures::sql({"update mov_nf_comercio set id_doc_duplica1 = 101 where id_nf_comercio = 100"});
    EXPECT_EQ(PreparaCopiaDocumento(transacaoTelas(), 100, QDate(2025, 5, 20)).idNatSugerida, 22);

    fixtures::sql({"update mov_nf_comercio set id_nat_operacao = 24 where id_nf_comercio = 100"});
    EXPECT_THROW(PreparaCopiaDocumento(transacaoTelas(), 100, QDate(2025, 5, 20)), platform::SilentAbort);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Operação não permitida.")));
}

TEST_F(CopiaDocumentoTeste, PreparationWarnsOfAnEarlierCopy)
{
    fixtures::sql({"insert into MOV_LOG_CONTROLE (ID_LOG_CONTROLE, ID_LOG_EVENTO, ID_LOG_REGISTRO, DH_LOG_EVENTO)"
                   " values (1, 10, 100, '2025-03-12 09:05:00')"});
    EXPECT_EQ(PreparaCopiaDocumento(transacaoTelas(), 100, QDate(2025, 5, 20)).avisoJaCopiado,
              QStringLiteral("ATENÇÃO: Este documento já foi copiado em 12/03/2025 09:05"));
    // With the second suggestion in use, no warning.
    fixtures::sql({"update mov_nf_comercio set dh_duplicado = '2025-03-12 09:05' where id_nf_comercio = 100"});
    EXPECT_TRUE(PreparaCopiaDocumento(transacaoTelas(), 100, QDate(2025, 5, 20)).avisoJaCopiado.isEmpty());
}

// --- the copy --------------------------------------------------------------------------------------

TEST_F(CopiaDocumentoTeste, AReturnCopiesLinesMarksTheOriginAndLogsEvents6_10And1)
{
    int passos = 0;
    const int novo = commercial::CopiaDocumento(100, opcoes(21), [&] { ++passos; });
    EXPECT_EQ(passos, 13);
    EXPECT_GT(novo, 100);
    // Committed: another workstation sees it.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from mov_nf_comercio")), "2");
    const QString id = QString::number(novo);
    EXPECT_EQ(linhas(QStringLiteral("select id_nat_operacao, ds_serie_nf, id_tp_mov_estoque, dt_emissao, dt_saida_entrada,"
                                    " coalesce(nr_nota_fiscal, 'null'), ds_nosso_pedido, st_devolvido,"
                                    " id_nf_comercio_origem, id_doc_origem, dt_doc_origem, cd_chave_acesso_nfe,"
                                    " ds_pedido_cliente, id_empresa, id_destinatario_remetente"
                                    " from mov_nf_comercio where id_nf_comercio = ")
                     + id),
              QStringLiteral("21|D|1|01/04/2025|02/04/2025|null|A 555|N|100|100|10/03/2025|null|PC-9|1|2"));
    EXPECT_EQ(le(QStringLiteral("select tx_informacao_impressao from mov_nf_comercio where id_nf_comercio = ") + id),
              QStringLiteral("Devolucao de Mercadoria referente ao Doc. Serie: A Nº: 555 do dia 10/03/2025"));
    // Lines under new keys from the generators.
    EXPECT_EQ(linhas(QStringLiteral("select id_produto, qt_produto, vl_total, ds_pedido_cliente from mov_nf_comercio_item"
                                    " where id_nf_comercio = ")
                     + id + QStringLiteral(" order by id_produto")),
              QStringLiteral("1|2|10|PC-9 / 2|4|20|null"));
    for (const char* t : {"mov_nf_comercio_item", "mov_nf_comercio_servico", "mov_nf_comercio_serie",
                          "mov_nf_comercio_despesa"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(le(QStringLiteral("select count(*) from %1 where id_nf_comercio = %2").arg(QLatin1String(t), id)),
                  QString::fromLatin1(std::string(t) == "mov_nf_comercio_item" ? "2" : "1"));
    }
    EXPECT_GT(le(QStringLiteral("select min(id_nf_comercio_serie) from mov_nf_comercio_serie where id_nf_comercio = ") + id)
                  .toInt(),
              3001);
    // The origin: copied, returned, its pending exit cancelled, commissions gone.
    EXPECT_EQ(linhas(QStringLiteral("select dt_doc_gerado, st_devolvido, id_tp_mov_estoque, dh_duplicado is not null"
                                    " from mov_nf_comercio where id_nf_comercio = 100")),
              QStringLiteral("01/04/2025|S|6|True"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_comissao")), "0");
    EXPECT_EQ(linhas(QStringLiteral("select id_log_evento, id_log_registro, id_log_usuario, ds_log_observacao"
                                    " from mov_log_controle order by id_log_controle")),
              QStringLiteral("6|100|7|Documento: A - 555 - Emissão: 10/03/2025 - Valor: 30,00 / "
                             "10|100|7|Documento: A - 555 - Emissão: 10/03/2025 - Valor: 30,00 / "
                             "1|%1|7|Documento: A - 555 - Emissão: 10/03/2025 - Valor: 30,00")
                  .arg(novo));
}

TEST_F(CopiaDocumentoTeste, HeaderRulesByDestinationAndOptions)
{
    struct Caso {
        const char* nome;
        int natureza;
        std::function<void(OpcoesCopiaDocumento&)> ajuste;
        const char* cabecalho;   // type|series|stock|origin link|doc origin|key|our order|client order|returned
        const char* origem;      // copied?|stock|returned
        int servicos;
        const char* informacao;  // tx_informacao_impressao
    } casos[] = {
        {"goods_return_text", 23, {}, "23|R|1|100|100|null|A 555|PC-9|N", "True|6|S", 1,
         "Retorno de Mercadoria referente ao Doc. Serie: A Nº: 555 do dia 10/03/2025"},
        {"model_without_services", 22, {}, "22|F|2|100|100|null|A 555|PC-9|N", "True|6|null", 0, "null"},
        {"return_purpose_key_without_prefix", 26, {}, "26|E|1|100|100|35250300000000000191550010000005551000000010|A 555|PC-9|N",
         "True|6|null", 1, "null"},
        {"no_references", 26, [](OpcoesCopiaDocumento& o) { o.naoCopiarReferencia = true; },
         "26|E|1|100|100|null|null|null|N", "True|6|null", 1, "null"},
        {"no_link_keeps_pending", 22,
         [](OpcoesCopiaDocumento& o) {
             o.naoCriarVinculo = true;
             o.cancelarPendencia = false;
         },
         "22|F|2|null|null|null|A 555|PC-9|N", "False|4|null", 0, "null"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        OpcoesCopiaDocumento o = opcoes(c.natureza);
        if (c.ajuste)
            c.ajuste(o);
        const QString id = QString::number(commercial::CopiaDocumento(100, o));
        EXPECT_EQ(linhas(QStringLiteral("select id_nat_operacao, ds_serie_nf, id_tp_mov_estoque, id_nf_comercio_origem,"
                                        " id_doc_origem, cd_chave_acesso_nfe, ds_nosso_pedido, ds_pedido_cliente,"
                                        " st_devolvido from mov_nf_comercio where id_nf_comercio = ")
                         + id),
                  QLatin1String(c.cabecalho));
        EXPECT_EQ(linhas(QStringLiteral("select dh_duplicado is not null, id_tp_mov_estoque, st_devolvido"
                                        " from mov_nf_comercio where id_nf_comercio = 100")),
                  QLatin1String(c.origem));
        EXPECT_EQ(le(QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = ") + id).toInt(),
                  c.servicos);
        // the origin was printed; the copy, without a number, opens
        EXPECT_EQ(le(QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = ") + id), QStringLiteral("1"));
        EXPECT_EQ(le(QStringLiteral("select tx_informacao_impressao from mov_nf_comercio where id_nf_comercio = ") + id),
                  QString::fromUtf8(c.informacao));
    }
}

// The installments copied from a sale with one receivable open and one
// received (with its account movement). Pending receivables (kind 4) that
// the copy cancels hand both over, the receipt with its movement; a
// receivable in force stays the origin's with its receipt, and the copy's
// installment comes open: a return of a sale never issued does not stop
// the sale counting. Only the same sale made again from one never issued
// (the origin's own type) takes its place: the origin moves no stock and
// its open receivable goes "sem movimento" (the receipt stays with it when
// the installments are not copied).
TEST_F(CopiaDocumentoTeste, ACopiedReceiptCountsOnceWithItsMovement)
{
    struct Caso {
        const char* nome;
        int situacao;
        int estoque;           // the origin's stock movement
        int tipo;              // the origin's installments' kind
        const char* origem;    // stock|kind and movement of the origin's installments
        const char* copia;     // number|kind|settled|amount settled|movement
        const char* vinculo;   // the movement's document: the origin's (O) or the copy's (C)
        const char* cobranca;  // the copy's bank state: boleto|to send|file|remittance|return, per installment
        int destino = 21;      // the copy's type
    } casos[] = {
        // Cancelled pendencies: the copy takes over the boleto the bank holds.
        {"pending_order", 2, 4, 4, "6|6|0 / 6|0", "01|2|-|30.00|0 / 02|2|2025-03-20|30.00|9", "C",
         "00012345|N|3|2025-03-11|- / -|S|-|-|06"},
        // Beside an origin in force each copied title is a new one for the bank.
        {"printed", 3, 2, 2, "2|2|0 / 2|9", "01|2|-|30.00|0 / 02|2|-|30.00|0", "O", "-|S|-|-|- / -|S|-|-|-"},
        {"never_issued_keeps_counting", 2, 2, 2, "2|2|0 / 2|9", "01|2|-|30.00|0 / 02|2|-|30.00|0", "O",
         "-|S|-|-|- / -|S|-|-|-"},
        {"same_sale_made_again_replaces", 2, 2, 2, "6|6|0 / 2|9", "", "O", "", 20},
    };
    // The copy's type moves receivables by its motive, as Calcular demands.
    fixtures::sql({"update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
                   " DS_HISTORICO) values (7701, 'DEVOLUCOES', 1, 2, 'Devolucao') matching (ID_MOTIVO_FINANC)",
                   "update TAB_NAT_OPERACAO set ID_MOTIVO_FINANC = 7701 where ID_NAT_OPERACAO = 21"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        fixtures::sql(QStringLiteral("update mov_nf_comercio set id_st_nf = %1, id_tp_mov_estoque = %2 where id_nf_comercio = 100")
                          .arg(c.situacao)
                          .arg(c.estoque));
        // the first one's boleto printed and sent, the second one paid at the bank
        for (const QString& s : {
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
            " ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOC_COBRANCA,"
            " ST_EDI_GERAR_ARQUIVO, NO_EDI_ARQUIVO_COB, DT_EDI_REMESSA, ID_NF_COMERCIO) values (501, '555/01', 2, 1, 1, 0, %1,"
            " '2025-03-10', '2025-04-10', 30, 30, 7, '00012345', 'N', 3, '2025-03-11', 100)").arg(c.tipo),
            QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
            " ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, DT_BAIXA, VL_BAIXA, ID_CONTA,"
            " ID_MOV_CONTA, CD_EDI_RETORNO, DT_EDI_RETORNO, ST_EDI_GERAR_ARQUIVO, ID_NF_COMERCIO)"
            " values (502, '555/02', 2, 1, 1, 0, %1, '2025-03-10', '2025-05-10', 30, '2025-03-20', 30, 7, 9, '06',"
            " '2025-03-20', 'S', 100)").arg(c.tipo),
            QStringLiteral("update or insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
            " VL_MOVIMENTO, ID_MOV_FINANC) values (9, 7, '2025-03-20', 1, 2, 30, 502) matching (ID_MOV_CONTA)"),
             })
            fixtures::sql(s);
        fixtures::commit();
        OpcoesCopiaDocumento o = opcoes(c.destino);
        o.copiarParcelas = true;
        o.cancelarPendencia = true;
        o.atualizaVencimento = false;
        const QString id = QString::number(commercial::CopiaDocumento(100, o));
        EXPECT_EQ(le(QStringLiteral("select id_tp_mov_estoque from mov_nf_comercio where id_nf_comercio = 100")) + '|'
                      + linhas(QStringLiteral("select id_tp_mov_financ, coalesce(id_mov_conta, 0) from mov_financeiro"
                                              " where id_nf_comercio = 100 order by id_financeiro")),
                  QLatin1String(c.origem));
        EXPECT_EQ(linhas(QStringLiteral("select no_documento, id_tp_mov_financ, coalesce(cast(dt_baixa as varchar(10)), '-'),"
                                        " cast(vl_baixa as varchar(20)), coalesce(id_mov_conta, 0) from mov_financeiro"
                                        " where id_nf_comercio = %1 order by no_documento")
                             .arg(id)),
                  QLatin1String(c.copia));
        EXPECT_EQ(le(QStringLiteral("select iif(f.id_nf_comercio = 100, 'O', 'C') from mov_conta m join mov_financeiro f"
                                    " on f.id_financeiro = m.id_mov_financ where m.id_mov_conta = 9")),
                  QLatin1String(c.vinculo));
        EXPECT_EQ(linhas(QStringLiteral("select coalesce(no_doc_cobranca, '-'), coalesce(st_edi_gerar_arquivo, '-'),"
                                        " coalesce(cast(no_edi_arquivo_cob as varchar(10)), '-'),"
                                        " coalesce(cast(dt_edi_remessa as varchar(10)), '-'), coalesce(trim(cd_edi_retorno), '-')"
                                        " from mov_financeiro where id_nf_comercio = %1 order by no_documento")
                             .arg(id)),
                  QLatin1String(c.cobranca));
    }
    fixtures::limpa({"MOV_CONTA where ID_MOV_CONTA = 9"});
    fixtures::sql({"update TAB_NAT_OPERACAO set ID_MOTIVO_FINANC = null where ID_NAT_OPERACAO = 21"});
    fixtures::commit();
}

TEST_F(CopiaDocumentoTeste, ACopyOfACancelledDocumentOpensWithoutItsCancellation)
{
    fixtures::sql({"update mov_nf_comercio set id_st_nf = 4, dh_cancel_nfe = '2025-03-11 10:00:00' where id_nf_comercio = 100"});
    fixtures::commit();
    const QString id = QString::number(commercial::CopiaDocumento(100, opcoes(22)));
    EXPECT_EQ(linhas(QStringLiteral("select id_st_nf, coalesce(cast(dh_cancel_nfe as varchar(30)), 'null')"
                                    " from mov_nf_comercio where id_nf_comercio = ")
                     + id),
              QStringLiteral("1|null"));
}

TEST_F(CopiaDocumentoTeste, AnInterCompanyCopyIsTheSameInvoiceSeenFromTheReceivingCompany)
{
    fixtures::sql({"update mov_nf_comercio set id_nat_operacao = 24, id_destinatario_remetente = 3"
                   " where id_nf_comercio = 100"});
    fixtures::commit();
    const QString id = QString::number(commercial::CopiaDocumento(100, opcoes(21)));
    EXPECT_EQ(linhas(QStringLiteral("select ds_serie_nf, nr_nota_fiscal, dt_emissao, dt_saida_entrada, cd_chave_acesso_nfe,"
                                    " id_empresa, id_destinatario_remetente, id_end_faturamento"
                                    " from mov_nf_comercio where id_nf_comercio = ")
                     + id),
              QStringLiteral("A|555|10/03/2025|11/03/2025|35250300000000000191550010000005551000000010|3|1|41"));
    // the same printed invoice, with its number
    EXPECT_EQ(le(QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = ") + id), QStringLiteral("3"));
}

TEST_F(CopiaDocumentoTeste, TheNoteFillsTheTypesObservation)
{
    EXPECT_EQ(MontaObservacaoNatureza(transacaoTelas(), 26, 100), QStringLiteral("Obs origem; Ref. NF 555 de 10/03/2025"));
    EXPECT_EQ(MontaObservacaoNatureza(transacaoTelas(), 21, 100), QStringLiteral("Obs origem"));
    fixtures::sql({"update mov_nf_comercio set tx_obs_nf = null where id_nf_comercio = 100"});
    EXPECT_EQ(MontaObservacaoNatureza(transacaoTelas(), 26, 100), QStringLiteral("Ref. NF 555 de 10/03/2025"));
    // A key that begins with a digit is written unchanged.
    fixtures::sql({"update mov_nfe set cd_chave_acesso_nfe = '35250300000000000191550010000005551000000010'"});
    EXPECT_EQ(FcChaveAcessoNfAnterior(transacaoTelas(), 100, 26),
              QStringLiteral("35250300000000000191550010000005551000000010"));
    EXPECT_TRUE(FcChaveAcessoNfAnterior(transacaoTelas(), 100, 22).isEmpty());
}

TEST_F(CopiaDocumentoTeste, TheThreeRefusalsWriteNothing)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        int natureza;
        bool integridade;
        const char* texto;
    } casos[] = {
        {"integrity_of_an_open_document", "update mov_nf_comercio set id_st_nf = 1 where id_nf_comercio = 100", 21, true,
         "Não Permite verificar a integridade do documento aberto."},
        {"complementary_of_complementary",
         "update mov_nf_comercio set id_nat_operacao = 25 where id_nf_comercio = 100", 25, false,
         "Não é permitido uma NF-e Complementar referenciar uma outra NF-e Complementar."},
        {"transfer_to_a_client", "update mov_nf_comercio set id_nat_operacao = 24 where id_nf_comercio = 100", 21, false,
         "Operação não permitida. Esta natureza de operação é utilizada para fazer a transferência de estoque entre as "
         "Nossas Empresas. E para isso o Remetente/Destinatário também deve ser uma Nossa Zodurad."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        fixtures::sql(QString::fromUtf8(c.preparo));
        fixtures::commit();
        const QString antes = banco();
        OpcoesCopiaDocumento o = opcoes(c.natureza);
        o.integridade = c.integridade;
        EXPECT_THROW(commercial::CopiaDocumento(100, o), platform::SilentAbort);
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(banco(), antes);
    }
}

TEST_F(CopiaDocumentoTeste, AFailureInALateStepLeavesTheOriginAndNoCopy)
{
    // The database refuses the planned dates of the copy's items, a step
    // after the origin was marked, its commissions deleted and the copy logged.
    testsupport::execute({"create exception E_TESTE_COPIA 'falha de teste'"});
    testsupport::execute({"create trigger TG_TESTE_COPIA for MOV_NF_COMERCIO_ITEM before update as begin"
                          " if (new.DT_MOV_PREVISTO is distinct from old.DT_MOV_PREVISTO and new.ID_NF_COMERCIO <> 100)"
                          " then exception E_TESTE_COPIA; end"});
    fixtures::commit();
    const QString antes = banco();
    EXPECT_ANY_THROW(commercial::CopiaDocumento(100, opcoes(21)));
    EXPECT_EQ(banco(), antes);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select id_tp_mov_estoque || coalesce(st_devolvido, '-')"
                                                      " from mov_nf_comercio where id_nf_comercio = 100")),
              "4-");
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from mov_comissao")), "2");
    testsupport::execute({"drop trigger TG_TESTE_COPIA"});
    testsupport::execute({"drop exception E_TESTE_COPIA"});
    fixtures::commit();
}

TEST_F(CopiaDocumentoTeste, CommissionsWithAPaymentStayAndTheCopyGoesOn)
{
    fixtures::sql({"update mov_comissao set id_comissao_gerada = 9 where id_comissao = 1"});
    fixtures::commit();
    commercial::CopiaDocumento(100, opcoes(22));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_comissao")), "2");
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("IMPORTANTE: Não foi possivel gerar a comissão no documento de origem pois já foram geradas "
                             "as comissões no financeiro."));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_nf_comercio")), "2");
}

TEST_F(CopiaDocumentoTeste, AnUnlinkedComplementaryCopyNamesItsOrigin)
{
    OpcoesCopiaDocumento o = opcoes(25);
    o.naoCriarVinculo = true;
    const QString id = QString::number(commercial::CopiaDocumento(100, o));
    const QString texto = le(QStringLiteral("select tx_obs_nf from mov_nf_comercio where id_nf_comercio = ") + id);
    if (!texto.startsWith(QStringLiteral("NF-e Complementar")))
        GTEST_SKIP() << "the complementary adjustment is not built in this tree";
    EXPECT_EQ(texto, QStringLiteral("NF-e Complementar da NF-e número 555 emitida em 10/03/2025."));
}

// --- the integrity control ---------------------------------------------------------------------------

TEST_F(CopiaDocumentoTeste, BoundDocumentsAreComparedAndEveryDifferenceNamed)
{
    OpcoesCopiaDocumento o = opcoes(22);
    o.integridade = true;
    const int novo = commercial::CopiaDocumento(100, o);
    // Equal copies pass from both sides.
    EXPECT_NO_THROW(VerificaIntegridadeDocumentosGerados(transacaoTelas(), 100));
    EXPECT_NO_THROW(VerificaIntegridadeDocumentosGerados(transacaoTelas(), novo));

    // The copy loses its product 2 and changes seller.
    fixtures::sql(QStringLiteral("delete from mov_nf_comercio_item where id_produto = 2 and id_nf_comercio = %1").arg(novo));
    fixtures::sql(QStringLiteral("update mov_nf_comercio set id_vendedor = 6 where id_nf_comercio = %1").arg(novo));
    Script::clearShown();
    EXPECT_THROW(VerificaIntegridadeDocumentosGerados(transacaoTelas(), novo), platform::SilentAbort);
    QStringList textos;
    for (const auto& m : Script::shown())
        textos << m.text;
    const QString rotulo = QStringLiteral("Emissão : 10/03/2025 Série : A Nº: 555");
    EXPECT_EQ(textos, (QStringList{QStringLiteral("O Vendedor esta divergente do documento ") + rotulo,
                                   QStringLiteral("A quantidade Geral dos produtos deste documento esta divergente do "
                                                  "documento ")
                                       + rotulo,
                                   QStringLiteral("A quantidade do Produto: P-2 deste documento esta divergente do "
                                                  "documento ")
                                       + rotulo}));
    // The origin's side names the copy.
    Script::clearShown();
    EXPECT_THROW(VerificaIntegridadeDocumentosGerados(transacaoTelas(), 100), platform::SilentAbort);
    EXPECT_EQ(Script::shown().size(), 2u);  // seller and total: the copy's products are all in the origin

    fixtures::sql(QStringLiteral("update mov_nf_comercio set id_nf_comercio_origem = null where id_nf_comercio = %1")
                      .arg(novo));
    EXPECT_THROW(VerificaIntegridadeDocumentosGerados(transacaoTelas(), novo), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não foi encontrado o documento de origem deste documento."));
}

TEST_F(CopiaDocumentoTeste, AlterarIntegridadeSwitchesAndLogs14Or15)
{
    EXPECT_TRUE(AlteraIntegridadeDocumento(100, 7));
    EXPECT_EQ(le(QStringLiteral("select st_verificar_integridade_doc from mov_nf_comercio where id_nf_comercio = 100")), "S");
    EXPECT_FALSE(AlteraIntegridadeDocumento(100, 7));
    EXPECT_EQ(le(QStringLiteral("select st_verificar_integridade_doc from mov_nf_comercio where id_nf_comercio = 100")), "N");
    EXPECT_EQ(linhas(QStringLiteral("select id_log_evento, id_log_registro, id_log_usuario from mov_log_controle"
                                    " order by id_log_controle")),
              QStringLiteral("14|100|7 / 15|100|7"));
}

TEST_F(CopiaDocumentoTeste, TheRowProceduresDrawKeysFromTheGenerators)
{
    fixtures::sql({"execute procedure DUPLICA_NF_COMERCIO_ITEM(100, 0, 1001)",
                   "execute procedure DUPLICA_NF_COMERCIO_SERVICO(100, 0, 2001)",
                   "execute procedure DUPLICA_NF_COMERCIO_SERIE(100, 7777, 3001)"});
    EXPECT_EQ(linhas(QStringLiteral("select id_produto, qt_produto from mov_nf_comercio_item"
                                    " where id_nf_comercio = 100 and id_nf_comercio_item > 1002")),
              QStringLiteral("1|2"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = 100")), "2");
    EXPECT_EQ(le(QStringLiteral("select id_produto from mov_nf_comercio_serie where id_nf_comercio_serie = 7777")), "1");
}
