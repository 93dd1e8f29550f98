#include "commercial/Fixtures.h"
#include "commercial/UnArmazenagemDocumento.h"
#include "commercial/UnCalculoOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;

namespace {

using testsupport::readValue;

void gravaArmazenagem() { shared::mainConnection().IBTransaction.commitRetaining(); }

QString linhasArmazenagem(const QString& sql)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    QStringList linhas;
    for (; !q.eof(); q.next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i)
            cols << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asString());
        linhas << cols.join(QLatin1Char('|'));
    }
    return linhas.join(QStringLiteral(" / "));
}

// A company in SP (1) selling to a reseller in RJ (2) by NF-e, seller 3.
// Operation types keeping storage: 10 an exit (motive 20), 11 an entry
// (motive 21, entry place 1), 12 an exit whose counterpart enters (entry
// motive 22), 13 an entry whose counterpart leaves place 2 (exit motive 23).
// Stock kinds: 1 "A PRATELEIRA", 2 "B VENDEDOR" (a seller's own places), 3
// "C BLOQUEADO" (not for sale). Places: 1 and 2 shelves, 3 seller 3's, 4
// blocked. Presentation 1, quality option -51001; products 10 and 11.
class ArmazenagemDocumento : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        InstalaGanchosProdutos();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos() + QStringList{
            QStringLiteral("PreencheEnderecosDocumento"), QStringLiteral("AtualizaCabecalhoCalculo"),
            QStringLiteral("GeraParcelasPlanoPagto"), QStringLiteral("RateiaCentroCustoParcelas")});
        testsupport::execute({"delete from MOV_ARMAZENA", "delete from MOV_EST_ARMAZENA",
                              "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA = -1",
                              "delete from MOV_LOG_CONTROLE"});
        gravaArmazenagem();
        if (readValue(QStringLiteral("select count(*) from cad_pessoa where id_pessoa = 1")) != QLatin1String("0"))
            return;
        testsupport::execute({
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP, ID_PAIS, CD_ESTADO)"
            " values ('SP', 'SAO PAULO', 1, 0, 1, 35)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP, ID_PAIS, CD_ESTADO)"
            " values ('RJ', 'RIO', 2, 0, 1, 33)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'SAO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'RIO', 'RJ', 3304557)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
            " CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (1, 'EMPRESA', 'E1', 1, 'S', 'N', 'J', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, TP_PESSOA,"
            " NO_CNPJ_CPF, NO_IE_RG) values (2, 'CLIENTE', 'C2', 'R', 'S', 'J', '33444555000181', '123456')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, TP_PESSOA) values (3, 'VENDEDOR', 'V3', 'F')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (1, 1, '01000000', 1, 'RUA A', 'CENTRO', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (2, 2, '20000000', 2, 'RUA B', 'CENTRO', 'S', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_SAIDA_ARMAZENAGEM) values (10, '110', 'SAIDA',"
            " 2, 1, 55, 'S', 'S', 'S', 'N', '6102', 'I', 'S', 20)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_ENTRADA_ARMAZENAGEM,"
            " ID_LOCAL_ARMAZENA_ENTRADA) values (11, '111', 'ENTRADA', 1, 1, 55, 'S', 'S', 'S', 'N', '2102', 'I', 'S',"
            " 21, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_SAIDA_ARMAZENAGEM,"
            " ID_MOTIVO_ENTRADA_ARMAZENAGEM, ID_LOCAL_ARMAZENA_ENTRADA) values (12, '112', 'TRANSFERENCIA', 2, 1, 55, 'S',"
            " 'S', 'S', 'N', '6102', 'I', 'S', 20, 22, 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_ENTRADA_ARMAZENAGEM,"
            " ID_LOCAL_ARMAZENA_ENTRADA, ID_MOTIVO_SAIDA_ARMAZENAGEM, ID_LOCAL_ARMAZENA_SAIDA) values (13, '113',"
            " 'RECEBIMENTO', 1, 1, 55, 'S', 'S', 'S', 'N', '2102', 'I', 'S', 21, 1, 23, 2)",
            "update TAB_NAT_OPERACAO set ST_ATIVA = 'S', ID_FINALIDADE_NFE = 1, ID_INDIC_PRES_COMPRADOR = 1,"
            " NM_CFOP = NM_NATUREZA_INTERNO",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('2102', 1)",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
            " values (1, 'INTERESTADUAL', 0, 12)",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
            " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, CD_CST_PIS_ENT, CD_CST_COFINS_ENT) values (10, 'P10', 'UN',"
            " '7318.15.00', 0, 1, '01', '01', '50', '50')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, CD_CST_PIS_ENT, CD_CST_COFINS_ENT) values (11, 'P11', 'UN',"
            " '7318.15.01', 0, 1, '01', '01', '50', '50')",
            // The storage rows a new database ships give way to the fixture's own.
            "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
            "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (1, 'A PRATELEIRA', 'S')",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (2, 'B VENDEDOR', 'S')",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (3, 'C BLOQUEADO', 'N')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
            " values (1, 'PRATELEIRA 1', 'P1', 1)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
            " values (2, 'PRATELEIRA 2', 'P2', 1)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE,"
            " ID_RESPONSAVEL) values (3, 'CARRO DO VENDEDOR', 'V3', 2, 3)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
            " values (4, 'BLOQUEIO', 'B1', 3)",
            "insert into TAB_APRES_PRODUTO (ID_APRES_PRODUTO, DS_APRES_PRODUTO, SG_APRES_PRODUTO) values (1, 'CAIXA', 'CX')",
            "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-51001, 51, 'A', 'PADRAO A')",
            "update TAB_PARAMETRO set ID_APRES_PRODUTO = 1, ID_PADRAO_QUALIDADE = -51001, ST_GRAVA_LOTE_DT_EMISSAO = 'N'"
            " where ID_PARAMETRO = 1",
        });
        gravaArmazenagem();
    }
    void TearDown() override
    {
        pendentes_.reset();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    std::unique_ptr<platform::PendingSteps> pendentes_;

    // Operation `id` of type `natureza` with one line per quantity (products
    // 10, 11, ... in turn); `extra` updates its header.
    static void operacao(int id, int natureza, const QList<int>& quantidades, const QString& extra = QString())
    {
        const int movimento = natureza == 11 || natureza == 13 ? 1 : 2;
        const char* cfop = movimento == 1 ? "2102" : "6102";
        testsupport::execute({QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(id)});
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO,"
                                             " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, VL_FRETE,"
                                             " ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE,"
                                             " ID_TP_PAGTO, DS_PEDIDO_CLIENTE) values (%1, 1, %2, 2, 1, '2025-03-10',"
                                             " '2025-03-11', 'RJ', %3, 55, 1, 0, 1, 'N', '1', %1, 2, -4, 'PED''7')")
                                  .arg(id)
                                  .arg(natureza)
                                  .arg(movimento)});
        for (int n = 1; n <= quantidades.size(); ++n)
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO,"
                                                 " ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL,"
                                                 " PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (%1, %2, %3, 'P', %4, %5,"
                                                 " 10, %5 * 10, 0, '%6', 'R')")
                                      .arg(id * 100 + n)
                                      .arg(id)
                                      .arg(9 + n)
                                      .arg(n)
                                      .arg(quantidades.at(n - 1))
                                      .arg(QLatin1String(cfop))});
        if (!extra.isEmpty())
            testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(extra).arg(id)});
        gravaArmazenagem();
    }

    static void estoque(int id, int produto, int local, int qtde, const char* lote)
    {
        testsupport::execute({QStringLiteral("insert into MOV_EST_ARMAZENA (ID_EST_ARMAZENA, ID_PRODUTO, ID_APRES_PRODUTO,"
                                             " ID_LOCAL_ARMAZENA, ID_PADRAO_QUALIDADE, NO_LOTE, QT_EST_ARMAZENA) values"
                                             " (%1, %2, 1, %3, -51001, '%5', %4)")
                                  .arg(id)
                                  .arg(produto)
                                  .arg(local)
                                  .arg(qtde)
                                  .arg(QLatin1String(lote))});
        gravaArmazenagem();
    }

    // Calcular; the situation goes back to 1 afterwards so that the next
    // Calcular runs on an open document again.
    static FimAcao calcula(int id)
    {
        ContextoCalculoDocumento ctx;
        ctx.idNfComercio = id;
        Script::clearShown();
        const ResultadoAcao r = CalcularDocumento(ctx);
        const FimAcao fim = r.fim;
        if (fim != FimAcao::Concluida)
            fprintf(stderr, "calc %d ended at %s: %s\n", id, qPrintable(r.passo),
                    Script::shown().empty() ? "-" : qPrintable(Script::shown().back().text));
        testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = 1 where ID_NF_COMERCIO = %1").arg(id)});
        gravaArmazenagem();
        return fim;
    }

    // The storage lines of the operation's documents of a kind: product,
    // place, quantity, factor and lot, in insertion order.
    static QString linhas(int id, int tipo)
    {
        return linhasArmazenagem(
            QStringLiteral("select map.id_produto, map.id_local_armazena, cast(map.qt_armazena_pro as integer),"
                           " map.vl_fator_mov, map.no_lote from mov_armazena_pro map inner join mov_armazena ma on"
                           " (ma.id_armazena = map.id_armazena) where ma.id_nf_comercio = %1 and ma.tp_nf_comercio = %2"
                           " order by map.id_armazena_pro")
                .arg(id)
                .arg(tipo));
    }
};

TEST_F(ArmazenagemDocumento, AnExitTakesTheStockRowsInOrderAndTheRestFromTheShortagePlace)
{
    estoque(1, 10, 1, 4, "L1");
    estoque(2, 10, 2, 3, "L2");
    estoque(3, 10, 4, 50, "LB");  // a kind not for sale
    operacao(1, 10, {10}, QStringLiteral("ID_LOCAL_ARMAZENA = 1"));
    ASSERT_EQ(calcula(1), FimAcao::Concluida);
    EXPECT_EQ(linhas(1, 1), QStringLiteral("10|1|4|-1|L1 / 10|2|3|-1|L2 / 10|-1|3|-1|0"));
    // The header: series, number, exit motive, movement date, client, order, kind 1.
    EXPECT_EQ(linhasArmazenagem(QStringLiteral("select tp_documento, no_documento, id_motivo, dt_movimento, id_cli_for,"
                                               " no_referencia, id_vendedor, tp_nf_comercio from mov_armazena where"
                                               " id_nf_comercio = 1")),
              QStringLiteral("1|1|20|11/03/2025|2|PED'7|null|1"));
    EXPECT_EQ(readValue(QStringLiteral("select ds_local_armazena || '|' || id_tp_estoque || '|' || id_responsavel from"
                                       " tab_local_armazena where id_local_armazena = -1")),
              QStringLiteral("EM FALTA|5|1"));
    // A second exit short of stock finds the shortage place there.
    operacao(2, 10, {12}, QStringLiteral("ID_LOCAL_ARMAZENA = 1"));
    ASSERT_EQ(calcula(2), FimAcao::Concluida);
    EXPECT_EQ(linhas(2, 1), QStringLiteral("10|1|4|-1|L1 / 10|2|3|-1|L2 / 10|-1|5|-1|0"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from tab_local_armazena where id_local_armazena = -1")),
              QStringLiteral("1"));
}

TEST_F(ArmazenagemDocumento, TheSellersOwnPlacesServeOnlyAnOperationWithThatSeller)
{
    estoque(1, 10, 3, 5, "LV");  // seller 3's own place
    estoque(2, 10, 1, 2, "L1");
    const struct {
        const char* nome;
        const char* vendedor;
        const char* esperado;
    } casos[] = {
        {"no seller", "null", "10|1|2|-1|L1 / 10|-1|4|-1|0"},
        {"another seller", "2", "10|1|2|-1|L1 / 10|-1|4|-1|0"},
        {"the place's seller", "3", "10|1|2|-1|L1 / 10|3|4|-1|LV"},
    };
    int id = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        operacao(++id, 10, {6}, QStringLiteral("ID_LOCAL_ARMAZENA = 1, ID_VENDEDOR = %1").arg(QLatin1String(c.vendedor)));
        ASSERT_EQ(calcula(id), FimAcao::Concluida);
        EXPECT_EQ(linhas(id, 1), QString::fromLatin1(c.esperado));
    }
}

TEST_F(ArmazenagemDocumento, AnEntryLotIsZeroOrTheEmissionDate)
{
    const struct {
        const char* parametro;
        const char* lote;
    } casos[] = {{"N", "0"}, {"S", "20250310"}};
    int id = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parametro);
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ST_GRAVA_LOTE_DT_EMISSAO = '%1'")
                                  .arg(QLatin1String(c.parametro))});
        operacao(++id, 11, {7});
        ASSERT_EQ(calcula(id), FimAcao::Concluida);
        EXPECT_EQ(linhas(id, 1), QStringLiteral("10|1|7|1|%1").arg(QLatin1String(c.lote)));
    }
    testsupport::execute({"update TAB_PARAMETRO set ST_GRAVA_LOTE_DT_EMISSAO = 'N'"});
    gravaArmazenagem();
}

TEST_F(ArmazenagemDocumento, ADirectionChangeRebuildsAndARemovedProductLosesItsLines)
{
    estoque(1, 10, 1, 100, "L1");
    estoque(2, 11, 1, 100, "M1");
    operacao(30, 10, {5, 2}, QStringLiteral("ID_LOCAL_ARMAZENA = 1"));
    ASSERT_EQ(calcula(30), FimAcao::Concluida);
    EXPECT_EQ(linhas(30, 1), QStringLiteral("10|1|5|-1|L1 / 11|1|2|-1|M1"));
    const QString documento = readValue(QStringLiteral("select id_armazena from mov_armazena where id_nf_comercio = 30"));

    // The second product goes: the kept document loses its lines only.
    testsupport::execute({"delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 3002"});
    gravaArmazenagem();
    ASSERT_EQ(calcula(30), FimAcao::Concluida);
    EXPECT_EQ(linhas(30, 1), QStringLiteral("10|1|5|-1|L1"));
    EXPECT_EQ(readValue(QStringLiteral("select id_armazena from mov_armazena where id_nf_comercio = 30")), documento);

    // Now an entry: the document of exit lines is made again.
    testsupport::execute({"update MOV_NF_COMERCIO set ID_NAT_OPERACAO = 11, ID_TP_MOV_ESTOQUE = 1 where ID_NF_COMERCIO = 30",
                          "update MOV_NF_COMERCIO_ITEM set CD_CFOP = '2102' where ID_NF_COMERCIO = 30"});
    gravaArmazenagem();
    ASSERT_EQ(calcula(30), FimAcao::Concluida);
    EXPECT_EQ(linhas(30, 1), QStringLiteral("10|1|5|1|0"));
    EXPECT_NE(readValue(QStringLiteral("select id_armazena from mov_armazena where id_nf_comercio = 30")), documento);
    EXPECT_EQ(readValue(QStringLiteral("select id_motivo from mov_armazena where id_nf_comercio = 30")), QStringLiteral("21"));
}

TEST_F(ArmazenagemDocumento, UnequalKeptQuantitiesRefuseAndLeaveStorageAsItWas)
{
    estoque(1, 10, 1, 100, "L1");
    operacao(40, 12, {5}, QStringLiteral("ID_LOCAL_ARMAZENA = 2"));
    ASSERT_EQ(calcula(40), FimAcao::Concluida);
    // The user moved one unit less in the storage details.
    testsupport::execute({"update MOV_ARMAZENA_PRO set QT_ARMAZENA_PRO = 4 where ID_ARMAZENA in (select ID_ARMAZENA from"
                          " MOV_ARMAZENA where ID_NF_COMERCIO = 40 and TP_NF_COMERCIO = 1)"});
    gravaArmazenagem();
    const QString antes = linhas(40, 1) + QStringLiteral(" // ") + linhas(40, 2);
    Script::clearShown();
    EXPECT_NE(calcula(40), FimAcao::Concluida);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Este documento não pode ser calculado pois no item 1 a qtde indicada para a armazenagem não"
                             " confere com a qtde informada nesta operação. Altere a qtde nos Detalhes da Armazenagem na"
                             " aba 2 ou exclua o documento da armazenagem na aba 9."));
    EXPECT_EQ(linhas(40, 1) + QStringLiteral(" // ") + linhas(40, 2), antes) << "the counterpart was not rebuilt either";
}

TEST_F(ArmazenagemDocumento, TheCounterpartsOfAnExitAndOfAnEntry)
{
    estoque(1, 10, 1, 3, "L1");
    estoque(2, 10, 2, 9, "L2");
    // An exit whose counterpart enters the separation place: the own lines
    // summed per lot; the separation place comes from the type.
    operacao(50, 12, {5});
    ASSERT_EQ(calcula(50), FimAcao::Concluida);
    EXPECT_EQ(readValue(QStringLiteral("select id_local_armazena from mov_nf_comercio where id_nf_comercio = 50")),
              QStringLiteral("2"));
    EXPECT_EQ(linhas(50, 1), QStringLiteral("10|1|3|-1|L1 / 10|2|2|-1|L2"));
    EXPECT_EQ(linhas(50, 2), QStringLiteral("10|2|3|1|L1 / 10|2|2|1|L2"));
    EXPECT_EQ(linhasArmazenagem(QStringLiteral("select id_motivo, id_cli_for, no_referencia from mov_armazena where"
                                               " id_nf_comercio = 50 and tp_nf_comercio = 2")),
              QStringLiteral("22|1|PED'7"));
    // An entry whose counterpart leaves the type's exit place, lot "0".
    operacao(51, 13, {4, 6});
    ASSERT_EQ(calcula(51), FimAcao::Concluida);
    EXPECT_EQ(linhas(51, 1), QStringLiteral("10|1|4|1|0 / 11|1|6|1|0"));
    EXPECT_EQ(linhas(51, 2), QStringLiteral("10|2|4|-1|0 / 11|2|6|-1|0"));
    // Calculated again, the counterpart is rebuilt once.
    ASSERT_EQ(calcula(51), FimAcao::Concluida);
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_armazena where id_nf_comercio = 51")), QStringLiteral("2"));
    EXPECT_EQ(linhas(51, 2), QStringLiteral("10|2|4|-1|0 / 11|2|6|-1|0"));
}

TEST_F(ArmazenagemDocumento, AtPrintTheKind2CheckRefusesOnlyWhereItMust)
{
    estoque(1, 10, 1, 100, "L1");
    operacao(60, 10, {5}, QStringLiteral("ID_LOCAL_ARMAZENA = 1"));
    ASSERT_EQ(calcula(60), FimAcao::Concluida);
    const QString mensagem = QStringLiteral(
        "Este documento não poderá ser impresso: No item 1 da aba 2 Produtos, a quantidade informada para movimentação na"
        " armazenagem está diferente da quantidade informada neste documento. Regularize esta situação para que não haja"
        " divergência entre o estoque físico e contábil.");
    auto verifica = [&](int situacao, bool auxiliar) {
        Script::clearShown();
        try {
            ValidaQtdeArmazenagem(transacaoTelas(), 60, situacao, 10, 1, 2, auxiliar);
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("aborted") : Script::shown().back().text;
        }
        return QStringLiteral("passed");
    };
    EXPECT_EQ(verifica(2, false), QStringLiteral("passed")) << "equal quantities";
    testsupport::execute({"update MOV_ARMAZENA_PRO set QT_ARMAZENA_PRO = 6"});
    gravaArmazenagem();
    EXPECT_EQ(verifica(1, true), mensagem) << "an open document";
    EXPECT_EQ(verifica(2, false), mensagem) << "the main print";
    EXPECT_EQ(verifica(2, true), QStringLiteral("passed")) << "an auxiliary document's print";
}

TEST_F(ArmazenagemDocumento, TheDeleteButtonsTwoMessages)
{
    operacao(70, 11, {3});
    Script::clearShown();
    bool perguntou = false;
    EXPECT_THROW(BotaoExcluirDocArmazenagem(70, true, 5, [&] { return perguntou = true; }), platform::SilentAbort);
    EXPECT_FALSE(perguntou);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não existe Doc Armazenagem vinculado a esta operação!"));

    ASSERT_EQ(calcula(70), FimAcao::Concluida);
    // Not confirmed: everything stays.
    EXPECT_THROW(BotaoExcluirDocArmazenagem(70, true, 5, [] { return false; }), platform::SilentAbort);
    EXPECT_EQ(linhas(70, 1), QStringLiteral("10|1|3|1|0"));
    Script::clearShown();
    BotaoExcluirDocArmazenagem(70, true, 5, [] { return true; });
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Doc Armazenagem excluído com sucesso"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from mov_armazena_pro map inner join mov_armazena ma"
                                                      " on (ma.id_armazena = map.id_armazena) where ma.id_nf_comercio = 70")),
              QStringLiteral("0"));
    EXPECT_EQ(readValue(QStringLiteral("select id_log_evento || '|' || id_log_usuario || '|' || ds_log_observacao from"
                                       " mov_log_controle where id_log_registro = 70 and id_log_evento = 34")),
              QStringLiteral("34|5|Exclusão Doc Armazenagem"));
    // Without messages, an operation without documents passes in silence.
    Script::clearShown();
    BotaoExcluirDocArmazenagem(70, false, 5, {});
    EXPECT_TRUE(Script::shown().empty());
}

}  // namespace

namespace {

TEST_F(ArmazenagemDocumento, TheStorageDetailsNeedTheMotiveAndMakeTheOwnDocument)
{
    // Type 11 keeps storage with an entry motive: the own document is made once.
    operacao(80, 11, {2});
    PreparaDetalhesArmazenagem(80);
    PreparaDetalhesArmazenagem(80);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) || '|' || min(tp_nf_comercio) || '|' || min(id_motivo)"
                                                      " || '|' || min(tp_documento) from mov_armazena where id_nf_comercio = 80")),
              QStringLiteral("1|1|21|1"));
    // An exit of type 11 has no exit motive: refused with the error icon.
    testsupport::execute({"update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 2 where ID_NF_COMERCIO = 80"});
    gravaArmazenagem();
    Script::clearShown();
    EXPECT_THROW(PreparaDetalhesArmazenagem(80), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Esta operação não pode ser realizada. Informe o Motivo do Movimento"
                                                          " de Armazenagem nesta Natureza de Operação."));
    EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
}

}  // namespace
