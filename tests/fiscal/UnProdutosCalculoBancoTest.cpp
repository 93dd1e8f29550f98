#include "fiscal/UnProdutosCalculo.h"
#include "platform/core/Pending.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace fiscal;
using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace {

// The product step's own tests run it without the program's hooks: every
// hook is declared pending here (the calculation's suites install the set).
const platform::PendingSteps ganchosPendentesBanco{fiscal::NomesGanchosCalculo()};

QString umBanco(const QString& sql)
{
    platform::db::Query q(&shared::mainConnection().IBDezeridi);
    q.setSql(sql);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// A company in SP selling to a reseller in RJ by NF-e, ICMS 12 % by the
// one rule of the ICMS group 1; operation `id` with `linhas` lines of
// product 10 (or 11 for the line numbered `outro`).
class CalculoBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        static bool feito = false;
        if (feito)
            return;
        feito = true;
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('SP', 'SAO PAULO', 1, 0)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP) values ('RJ', 'RIO', 2, 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'RIO', 'RJ')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
            " CT_TRIBUTACAO_IPI) values (1, 'EMPRESA', 'E1', 1, 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS)"
            " values (2, 'CLIENTE', 'C2', 'R', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (1, 1, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (2, 2, '20000000', 2, 'RUA B', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE) values (1, '101', 'VENDA', 2, 1, 55, 'S', 'S', 'S', 'N', '6102', 'I')",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
            " values (1, 'INTERESTADUAL', 0, 12)",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
            " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI, PESO_BRUTO) values (10, 'PARAFUSO', 'UN', '7318.15.00', 0, 1, '01',"
            " '01', 0.5)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
            " CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (11, 'PORCA', 'UN', '7318.1', 0, 1, '01', '01')",
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commitRetaining();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // An operation with its lines of 10.00 each (unit price `preco`).
    static void operacao(int id, int linhas, int outro = 0, const char* preco = "10.00")
    {
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE,"
                                             " ID_MODELO_DOC_FISCAL, VL_FRETE, CT_CALCULAR_PESO) values (%1, 1, 1, 2, 1,"
                                             " '2025-03-10', 'RJ', 2, 55, 10, 'N')")
                                  .arg(id)});
        platform::db::Query q(&shared::mainConnection().IBDezeridi);
        q.setSql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, VL_ICMS, CD_CFOP,"
                                " PO_ALIQ_ICMS, CT_REVENDEDOR) values (:item, :id, :produto, 'P', :n, 1, :preco, 10, 0, 99,"
                                " '9999', 7, 'R')"));
        for (int n = 1; n <= linhas; ++n) {
            q.setParam(QStringLiteral("item"), id * 10000 + n);
            q.setParam(QStringLiteral("id"), id);
            q.setParam(QStringLiteral("produto"), n == outro ? 11 : 10);
            q.setParam(QStringLiteral("n"), n);
            q.setParam(QStringLiteral("preco"), QVariant::fromValue(dec(preco)));
            q.exec();
        }
        shared::mainConnection().IBDezeridi.defaultTransaction()->commitRetaining();
    }

    static QString linhasComoTexto(int id)
    {
        return umBanco(QStringLiteral("select list(coalesce(vl_icms, -1) || '/' || coalesce(cd_cfop, '-') || '/' ||"
                                 " coalesce(no_item, 0) || '/' || coalesce(ct_revendedor, 'null'), ';') from"
                                 " (select * from mov_nf_comercio_item where id_nf_comercio = %1 order by"
                                 " id_nf_comercio_item)")
                      .arg(id));
    }
};

bool recusadoBanco(int id, const ContextoCalculo& contexto = {})
{
    DecisoesCalculo decisoes;
    try {
        CalcularProdutosOperacao(id, decisoes, contexto);
    } catch (const platform::SilentAbort&) {
        return true;
    }
    return false;
}

}  // namespace

TEST_F(CalculoBanco, CalculatesAndStoresLinesAndHeader)
{
    operacao(1, 3);
    EXPECT_FALSE(recusadoBanco(1));
    // Base 10.00 + freight share 3.33: ICMS 12 % = 1.60 per line.
    EXPECT_EQ(umBanco("select list(vl_icms || ' ' || vl_base_total_icms || ' ' || cd_cfop || ' ' || cd_situacao_tributaria,"
                 " ';') from (select * from mov_nf_comercio_item where id_nf_comercio = 1 order by no_item)"),
              QStringLiteral("1.60 13.33 6102 000;1.60 13.33 6102 000;1.60 13.33 6102 000"));
    // The document total is the calculation's own (written once, by the
    // driver): the product step leaves it as it was.
    EXPECT_EQ(umBanco("select vl_produtos || ' ' || vl_icms || ' ' || vl_base_icms || ' ' || coalesce(vl_total_nf || '', 'null') || ' ' ||"
                 " vl_total_peso_brut from mov_nf_comercio where id_nf_comercio = 1"),
              QStringLiteral("30.00 4.80 39.99 null 1.5000"));
    EXPECT_EQ(umBanco("select count(*) from mov_nf_comercio_item where id_nf_comercio = 1 and st_manter_comissao = 'N'"),
              QStringLiteral("3"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    "select vl_icms from mov_nf_comercio where id_nf_comercio = 1"),
              QStringLiteral("4,8"))
        << "committed";
}

TEST_F(CalculoBanco, ARefusalWritesNothingEvenAtLine500Of990)
{
    operacao(2, 990, 500);
    const QString antes = linhasComoTexto(2);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(recusadoBanco(2));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("O código NCM do item 500 é inválido. Deve ter 2 ou 8 dígitos."));
    EXPECT_EQ(linhasComoTexto(2), antes);
    EXPECT_EQ(umBanco("select coalesce(vl_produtos, -1) from mov_nf_comercio where id_nf_comercio = 2"), QStringLiteral("-1"));
    EXPECT_LT(t.elapsed(), testsupport::timeAllowance(2000));
}

TEST_F(CalculoBanco, ZeroPricesAreToldOnce)
{
    operacao(3, 2, 0, "0");
    Script::clearShown();
    EXPECT_FALSE(recusadoBanco(3));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Existem produtos com preço zero."));
}

TEST_F(CalculoBanco, AnImportedDocumentKeepsItsRatesAndSituation)
{
    operacao(4, 1);
    EXPECT_FALSE(recusadoBanco(4, ContextoCalculo{true, 0, 0, {}, std::nullopt}));
    // The supplier's ICMS stays; the CFOP and the rule are rewritten.
    EXPECT_EQ(umBanco("select vl_icms || ' ' || po_aliq_icms || ' ' || cd_cfop || ' ' || id_regra_icms from"
                 " mov_nf_comercio_item where id_nf_comercio = 4"),
              QStringLiteral("99.00 7.00 6102 0"));
}

TEST_F(CalculoBanco, RefusalsOfTheLineStep)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* desfaz;
        const char* texto;
    } casos[] = {
        {"no_unit", "update cad_produto set ds_unidade = '' where id_produto = 10",
         "update cad_produto set ds_unidade = 'UN' where id_produto = 10", "O item 1 está sem a unidade"},
        {"no_icms_group", "update cad_produto set id_grupo_icms = null where id_produto = 10",
         "update cad_produto set id_grupo_icms = 1 where id_produto = 10",
         "Informe o Grupo de Tributação do ICMS no cadastro do item 1"},
        {"rule_without_priority", "update tab_regra_grupo set no_prioridade = null",
         "update tab_regra_grupo set no_prioridade = 1",
         "Informe a Prioridade da Regra do ICMS na Aplicação das Regras para ICMS"},
        {"no_rule_says_where_rules_are_registered", "update tab_regra_grupo set cd_sg_estado = 'SP;'",
         "update tab_regra_grupo set cd_sg_estado = 'RJ;'",
         "Não foi encontrada uma regra para a tributação do ICMS do item 1. A seguir serão mostradas as informações "
         "utilizadas para a pesquisa. Verifique se todas as "
         "informações estão corretas e, se tiver dúvida, envie um print da próxima tela para o suporte da quorvel avaliar."},
        {"model_limit", "update fix_modelo_doc set qt_max_item = 0", "update fix_modelo_doc set qt_max_item = 990",
         "Esse Modelo não aceita o Comércio de Produtos."},
        {"unknown_cfop", "update tab_nat_operacao set cd_cfop = '6999'", "update tab_nat_operacao set cd_cfop = '6102'",
         "A CFOP do item 1 não é válida"},
    };
    operacao(5, 2);
    const QString antes = linhasComoTexto(5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({QString::fromLatin1(c.preparo)});
        Script::clearShown();
        EXPECT_TRUE(recusadoBanco(5));
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.texto));
        EXPECT_EQ(linhasComoTexto(5), antes);
        testsupport::execute({QString::fromLatin1(c.desfaz)});
    }
}

TEST_F(CalculoBanco, CodesThatDoNotFitTheComputedAmountsWriteNothing)
{
    operacao(6, 2);
    const QString antes = linhasComoTexto(6);
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* texto;  // nullptr: calculated and written
    } casos[] = {
        {"cst41_rule_with_a_rate", "update tab_regra_icms set id_tribut_icms = 41 where id_regra_icms = 1",
         "Não permite Valor da BC do ICMS para CST do ICMS 41. Vide item 1 dos produtos"},
        {"simples_csosn101_without_credit",
         "execute block as begin update tab_regra_icms set id_tribut_icms = 0, cd_csosn = '101' where id_regra_icms = 1;"
         " update cad_pessoa set id_regime_tributario = -158, po_credito_icms = null where id_pessoa = 1; end",
         "Informe a % do crédito do ICMS da nossa empresa."},
        {"simples_csosn101_with_credit", "update cad_pessoa set po_credito_icms = 1.25 where id_pessoa = 1", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::execute({QString::fromUtf8(c.preparo)});
        Script::clearShown();
        const bool refused = recusadoBanco(6);
        if (!c.texto) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(umBanco("select list(cd_csosn || ' ' || coalesce(cd_situacao_tributaria, '-') || ' ' || vl_icms, ';')"
                         " from mov_nf_comercio_item where id_nf_comercio = 6"),
                      QStringLiteral("101 - 0.00;101 - 0.00"));
            continue;
        }
        EXPECT_TRUE(refused);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.texto));
        EXPECT_EQ(linhasComoTexto(6), antes);
        EXPECT_EQ(umBanco("select coalesce(vl_produtos, -1) from mov_nf_comercio where id_nf_comercio = 6"),
                  QStringLiteral("-1"));
    }
    testsupport::execute({"update tab_regra_icms set id_tribut_icms = 0, cd_csosn = null where id_regra_icms = 1",
                          "update cad_pessoa set id_regime_tributario = 1, po_credito_icms = null where id_pessoa = 1"});
}

TEST_F(CalculoBanco, TheOperationsStorageDocument)
{
    operacao(7, 2);
    testsupport::execute({
        "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO) values (70, 7, 1)",
        "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, VL_FATOR_MOV) values (701, 70, 10, -1)",
        "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, VL_FATOR_MOV) values (702, 70, 11, -1)",
    });
    QStringList chamadas;
    GanchosCalculo& g = ganchosCalculo();
    g.AtualizaDocArmazenagem = [&](int id) { chamadas << QStringLiteral("atualiza %1").arg(id); };
    g.ExcluiDocArmazenagem = [&](int id) { chamadas << QStringLiteral("exclui %1").arg(id); };
    const QString produtos = QStringLiteral("select list(id_produto) from (select id_produto from mov_armazena_pro"
                                            " where id_armazena = 70 order by id_produto)");

    // A type that keeps no storage refuses the operation's document.
    EXPECT_TRUE(recusadoBanco(7));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("Existe um documento na armazenagem vinculado a esta operação comercial mas esta natureza de "
                             "operação não está habilitada para este recurso. Execute o Excluir Doc Armazenagem da aba 9 "
                             "( Controle ) ou altere a Natureza da Operação."));
    EXPECT_EQ(umBanco(produtos), QStringLiteral("10,11"));
    EXPECT_TRUE(chamadas.isEmpty());

    // A storage type: the header is rewritten and the line of product 11,
    // which the operation no longer has, goes.
    testsupport::execute({"update tab_nat_operacao set st_atualiza_estoque_armazenagem = 'S' where id_nat_operacao = 1"});
    EXPECT_FALSE(recusadoBanco(7));
    EXPECT_EQ(umBanco(produtos), QStringLiteral("10"));
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("atualiza 70")});

    // An exit whose document holds an entry line: the document is deleted
    // instead, its lines left to that deletion.
    chamadas.clear();
    testsupport::execute({"insert into MOV_ARMAZENA_PRO (ID_ARMAZENA_PRO, ID_ARMAZENA, ID_PRODUTO, VL_FATOR_MOV)"
                          " values (703, 70, 11, 1)"});
    EXPECT_FALSE(recusadoBanco(7));
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("atualiza 70"), QStringLiteral("exclui 70")}));
    EXPECT_EQ(umBanco(produtos), QStringLiteral("10,11"));

    g.AtualizaDocArmazenagem = nullptr;
    g.ExcluiDocArmazenagem = nullptr;
    testsupport::execute({"update tab_nat_operacao set st_atualiza_estoque_armazenagem = null where id_nat_operacao = 1"});
}

// A type of operation that makes the recipient a supplier of its products:
// the first Calcular links each product not yet linked once (product 100
// was, and 5 products come on two lines), with the keys of the table's
// generator, in a few statements, not one for each product; the lines'
// gaps in numbering close in id order. A second Calcular links nothing.
TEST_F(CalculoBanco, TheRecipientBecomesSupplierOfEachNewProductOnce)
{
    testsupport::execute({
        "execute block as declare n integer = 100; begin while (n < 140) do begin"
        " insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS,"
        " CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (:n, 'PRODUTO', 'UN', '7318.15.00', 0, 1, '01', '01');"
        " n = n + 1; end end",
        "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (100, 2, 50)",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
        " DT_EMISSAO, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, VL_FRETE, CT_CALCULAR_PESO)"
        " values (30, 1, 1, 2, 1, '2025-03-10', 'RJ', 2, 55, 0, 'N')",
        "execute block as declare n integer = 1; begin while (n <= 45) do begin"
        " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
        " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR)"
        " values (300000 + :n, 30, 100 + mod(:n - 1, 40), 'P', 2 * :n, 1, 10, 10, 0, '9999', 'R'); n = n + 1; end end",
        "update TAB_NAT_OPERACAO set ST_ATUALIZA_FORNECEDOR = 'S' where ID_NAT_OPERACAO = 1",
    });
    shared::mainConnection().IBDezeridi.defaultTransaction()->commitRetaining();
    const qint64 geradorAntes = umBanco("select gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, 0) from rdb$database").toLongLong();
    const long long inicio = platform::db::statementsSent();
    const bool recusado = recusadoBanco(30);
    const long long primeiro = platform::db::statementsSent() - inicio;
    EXPECT_FALSE(recusadoBanco(30));
    const long long segundo = platform::db::statementsSent() - inicio - primeiro;
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_ATUALIZA_FORNECEDOR = null where ID_NAT_OPERACAO = 1"});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commitRetaining();
    ASSERT_FALSE(recusado);

    EXPECT_EQ(umBanco("select count(*) || ' ' || count(distinct id_produto) || ' ' || min(id_produto) || ' ' || max(id_produto)"
                      " from tab_produto_fornecedor where id_fornecedor = 2 and id_produto between 100 and 139"),
              QStringLiteral("40 40 100 139"));
    // The new links: participation 0, keys of the generator, drawn after it stood.
    EXPECT_EQ(umBanco(QStringLiteral("select count(*) || ' ' || count(distinct id_produto_fornecedor) || ' '"
                                     " || sum(po_participacao) from tab_produto_fornecedor where id_fornecedor = 2"
                                     " and id_produto between 101 and 139 and id_produto_fornecedor > %1"
                                     " and id_produto_fornecedor <= gen_id(GEN_TAB_PRODUTO_FORNECEDOR_ID, 0)")
                          .arg(geradorAntes)),
              QStringLiteral("39 39 0.0000"));
    EXPECT_EQ(umBanco("select po_participacao || '' from tab_produto_fornecedor where id_fornecedor = 2 and id_produto = 100"),
              QStringLiteral("50.0000"));
    // The 39 links and the 45 lines renumbered cost the first Calcular far
    // fewer statements than one each.
    EXPECT_LT(primeiro - segundo, (39 + 45) / 2) << primeiro << " statements against " << segundo;
    EXPECT_EQ(umBanco("select list(no_item, ',') from (select no_item from mov_nf_comercio_item where id_nf_comercio = 30"
                      " order by id_nf_comercio_item)"),
              umBanco("with recursive n (i) as (select 1 from rdb$database union all select i + 1 from n where i < 45)"
                      " select list(i, ',') from n"));
}
