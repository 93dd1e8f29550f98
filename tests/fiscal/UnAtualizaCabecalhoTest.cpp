#include "fiscal/UnAtualizaCabecalho.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <tuple>

using fiscal::AtualizaCabecalhoCalculo;
using fiscal::ContextoCabecalho;
using platform::ui::Script;
using testsupport::dec;

namespace {

void sqlCabecalho(const QString& s) { testsupport::execute({s}); }
void commit() { shared::mainConnection().IBTransaction.commitRetaining(); }

// First column of the first row on the forms' transaction (which holds the
// step's uncommitted writes); "null" for NULL, empty when no row.
QString leCabecalho(const QString& s)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(s);
    q.open();
    if (q.eof())
        return QString();
    return q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString();
}

QString cabecalho(int id, const char* coluna)
{
    return leCabecalho(QStringLiteral("select %1 from mov_nf_comercio where id_nf_comercio = %2").arg(QLatin1String(coluna)).arg(id));
}

// Company 1 (Simples, billed in SP, credit 1.25 %), recipient 2 (final
// consumer, billed in SP and delivered in BA), company 3 (billed in BA,
// issuing NFS-e nationally). Operation types: 1 NF-e sale with financial
// effect on CFOP 5102; 2 an order without fiscal model; 3 a bonus (CFOP
// 5910, no financial effect); 4 an NFS-e service.
class AtualizaCabecalho : public testsupport::DatabaseSuite {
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
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('BA', 'BAHIA', 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'SALVADOR', 'BA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO, PO_CREDITO_ICMS) values (1, 'EMPRESA SP',"
            " -158, 1.25)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CATEGORIA) values (2, 'CLIENTE', 'C')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO, ST_EMISSOR_NACIONAL_NFSE)"
            " values (3, 'EMPRESA BA', 1, 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (1, 1, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (3, 3, '40000000', 2, 'RUA C', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (20, 2, '01001000', 1, 'RUA DA FATURA', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
            " DS_COMPLEMENTO, NM_BAIRRO, ST_ENTREGA) values (21, 2, '40010020', 2, 'AV SETE', '10', '', 'CENTRO', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ID_FINALIDADE_NFE, ST_IMPRIME_NOTA, ST_FINANCEIRO, CD_CFOP,"
            " ID_INDIC_PRES_COMPRADOR, ID_SUGERIR_COMISSAO) values (1, '1', 'VENDA', 2, 1, 55, -262, 'S', 'S', '5102',"
            " -70, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_FINANCEIRO, ID_SUGERIR_COMISSAO, ID_NAT_OPER_DUP,"
            " ID_TP_ENTE_GOVERNAMENTAL, PO_REDUCAO_ALIQ_ENTE_GOVERN) values (2, '2', 'PEDIDO', 4, 0, 0, 'S', 5, 9, 3,"
            " 12.5)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_FINANCEIRO, CD_CFOP) values (3, '3', 'BONIFICACAO', 2, 'N', '5910')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_FINANCEIRO, ST_USAR_ID_OPER_COM_EVENTO) values (4, '4', 'SERVICO',"
            " 6, 2, 99, 'S', 'S')",
            // Emission forms (codes 1 normal, 3 SCAN, 5 security form, 6
            // and 7 the two contingency services) and the issuing process.
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-251, 40,"
            " '1', 'NORMAL')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-252, 40,"
            " '3', 'SCAN')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-253, 40,"
            " '6', 'SVC AN')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-254, 40,"
            " '7', 'SVC RS')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-255, 40,"
            " '5', 'FS-DA')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-267, 44,"
            " '0', 'APLICATIVO DO CONTRIBUINTE')",
            "update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = 1, ID_AMBIENTE_NFE = 2, NO_VERSAO_EMISSOR_NFE = '4.00',"
            " ID_FORMA_EMISSAO_NFE = -251, TP_BASE_COMISSAO_OUTROS = 'L' where ID_PARAMETRO = 1",
        });
        commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // A header of operation type 1 by company 1 to recipient 2, open,
    // issued 10/03/2025 and delivered 12/03/2025, total 1000.00, CIF
    // freight; `ajustes` is a SET list applied after the insert.
    static void documento(int id, const QString& ajustes = QString())
    {
        sqlCabecalho(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                           " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE,"
                           " DS_SERIE_NF, VL_TOTAL_NF, ID_TP_FRETE) values (%1, 1, 1, 2, 1, '2025-03-10', '2025-03-12', 2,"
                           " '1', 1000, 1)")
                .arg(id));
        if (!ajustes.isEmpty())
            sqlCabecalho(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2").arg(ajustes).arg(id));
        commit();
    }

    static void item(int idItem, int id, const char* cfop, const char* total, const char* extras = "")
    {
        const QString cfopSql = cfop ? QStringLiteral("'%1'").arg(QLatin1String(cfop)) : QStringLiteral("null");
        sqlCabecalho(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                           " PO_COMISSAO, CD_CFOP, VL_TOTAL) values (%1, %2, 1, 'P', 0, %3, %4)")
                .arg(idItem)
                .arg(id)
                .arg(cfopSql, QLatin1String(total)));
        if (*extras)
            sqlCabecalho(QStringLiteral("update MOV_NF_COMERCIO_ITEM set %1 where ID_NF_COMERCIO_ITEM = %2")
                    .arg(QLatin1String(extras))
                    .arg(idItem));
        commit();
    }

    static ContextoCabecalho contexto(int tpMov = 2, int nat = 1)
    {
        ContextoCabecalho c;
        c.idTpMovEstoqueControle = tpMov;
        c.idNatOperacaoControle = nat;
        c.sLancarDuplicata = QStringLiteral("S");
        return c;
    }

    // Runs the step; the message of a refusal, or empty.
    static QString roda(int id, const ContextoCabecalho& c, fiscal::ResultadoCabecalho* r = nullptr)
    {
        try {
            const auto res = AtualizaCabecalhoCalculo(id, c);
            if (r)
                *r = res;
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }
};

TEST_F(AtualizaCabecalho, ValorFinanceiroSemCfopsSemFinanceiroEFreteFOB)
{
    // 1000.00 total: 500.00 on CFOP 5102 (financial), 200.00 + 10.00 IPI
    // + 5.00 ICMS-ST on 5910 (bonus only), 285.00 without CFOP.
    struct Caso {
        int id;
        int tpFrete;
        const char* somarFob;
        const char* lancar;
        const char* esperado;
    };
    const Caso casos[] = {
        {101, 1, "N", "S", "785"},  // CIF: only the bonus line is taken out
        {102, 2, "N", "S", "735"},  // FOB freight 50.00 taken out too
        {103, 2, "S", "S", "785"},  // ... unless the type adds it
        {104, 9, "N", "S", "735"},  // any type other than 1 is not ours to pay
        {105, 2, "N", "N", "0"},    // no financial effect: 0 whatever the total
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        sqlCabecalho(QStringLiteral("update TAB_NAT_OPERACAO set ST_SOMAR_FRETE_FOB_FINANC = '%1' where ID_NAT_OPERACAO = 1")
                .arg(QLatin1String(c.somarFob)));
        documento(c.id, QStringLiteral("ID_TP_FRETE = %1, VL_FRETE = 50").arg(c.tpFrete));
        item(c.id * 10 + 1, c.id, "5102", "500");
        item(c.id * 10 + 2, c.id, "5910", "200", "VL_IPI = 10, VL_ICMS_SUBST = 5");
        item(c.id * 10 + 3, c.id, nullptr, "285");
        auto ctx = contexto();
        ctx.sLancarDuplicata = QLatin1String(c.lancar);
        EXPECT_EQ(roda(c.id, ctx), QString());
        EXPECT_EQ(dec(cabecalho(c.id, "VL_FINANCEIRO").toLatin1().constData()), dec(c.esperado));
    }
}

TEST_F(AtualizaCabecalho, LocalDeEntregaUmaVezEmDuasChamadas)
{
    documento(201, QStringLiteral("TX_MSG_FISCO = 'PEDIDO 55'"));
    EXPECT_EQ(roda(201, contexto()), QString());
    EXPECT_EQ(roda(201, contexto()), QString());
    EXPECT_EQ(cabecalho(201, "TX_MSG_FISCO"),
              QStringLiteral("Local de Entrega: AV SETE, 10 - CENTRO - SALVADOR - BA - CEP: 40010-020\r\nPEDIDO 55"));

    // An operation type without fiscal model writes no delivery place.
    documento(202, QStringLiteral("ID_NAT_OPERACAO = 2, ID_TP_MOV_ESTOQUE = 4"));
    EXPECT_EQ(roda(202, contexto(4, 2)), QString());
    EXPECT_EQ(cabecalho(202, "TX_MSG_FISCO"), QStringLiteral("null"));
}

TEST_F(AtualizaCabecalho, EnderecoEntregaIgualAoDeFaturamentoNaoEscreveNada)
{
    EXPECT_EQ(fiscal::RetornaEnderecoEntrega(1), QString());  // no delivery address
    EXPECT_EQ(fiscal::RetornaEnderecoEntrega(99), QString());
    EXPECT_TRUE(fiscal::RetornaEnderecoEntrega(2).startsWith(QStringLiteral("Local de Entrega: AV SETE")));
    EXPECT_TRUE(fiscal::EmissorNacionalNFSe(3));
    EXPECT_FALSE(fiscal::EmissorNacionalNFSe(1));
}

TEST_F(AtualizaCabecalho, TipoDeMovimentoDeEstoqueSoEnquantoAberto)
{
    // The header holds stock type 4 (pending exit); operation type 1 has 2.
    struct Caso {
        int id;
        int situacao;
        int natControle;
        int tpControle;
        const char* mensagem;
        int tpFinal;
        int tpControleFinal;
        int natControleFinal;
        int tpGuardado = 4;  // the header's stored type
    };
    const Caso casos[] = {
        {301, 1, 1, 4,
         "ATENÇÃO: O tipo de movimento de estoque deste documento será mantido como Saída Pendente, diferente do padrão "
         "Saída desta Natureza de Operação.",
         4, 4, 1},
        {302, 1, 7, 4,
         "ATENÇÃO: O tipo de movimento de estoque será alterado de Saída Pendente para Saída, conforme o padrão para esta "
         "Natureza de Operação.",
         2, 2, 1},
        {303, 2, 7, 4, "", 4, 4, 7},  // calculated already: nothing changes
        {304, 1, 7, 2, "", 4, 2, 7},  // the type's stock type was not changed
        // A caller that does not say what the document had: the stored type.
        {305, 1, 0, 0,
         "ATENÇÃO: O tipo de movimento de estoque será alterado de Saída Pendente para Saída, conforme o padrão para esta "
         "Natureza de Operação.",
         2, 2, 1},
        {306, 1, 0, 0, "", 2, 0, 0, 2},  // stored as Saída already: no change, no message
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        Script::clearShown();
        documento(c.id, QStringLiteral("ID_ST_NF = %1, ID_TP_MOV_ESTOQUE = %2").arg(c.situacao).arg(c.tpGuardado));
        fiscal::ResultadoCabecalho r;
        EXPECT_EQ(roda(c.id, contexto(c.tpControle, c.natControle), &r), QString());
        if (*c.mensagem) {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Information);
        } else {
            EXPECT_TRUE(Script::shown().empty());
        }
        EXPECT_EQ(cabecalho(c.id, "ID_TP_MOV_ESTOQUE").toInt(), c.tpFinal);
        EXPECT_EQ(r.idTpMovEstoqueControle, c.tpControleFinal);
        EXPECT_EQ(r.idNatOperacaoControle, c.natControleFinal);
    }
}

TEST_F(AtualizaCabecalho, RegistroNFeComFormaDeContingenciaPeloEstadoDaEmpresa)
{
    sqlCabecalho(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = -252 where ID_PARAMETRO = 1"));
    commit();
    documento(401);                                                     // company in SP
    documento(402, QStringLiteral("ID_EMPRESA = 3, DS_SERIE_NF = '900'"));  // company in BA
    EXPECT_EQ(roda(401, contexto()), QString());
    EXPECT_EQ(roda(402, contexto()), QString());
    sqlCabecalho(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = -251 where ID_PARAMETRO = 1"));
    commit();

    const QString colunas = QStringLiteral("ID_FORMA_EMISSAO_NFE || '|' || ID_FORMATO_IMP_DANFE || '|' || ID_AMBIENTE_NFE"
                                           " || '|' || NO_VERSAO_EMISSOR_NFE || '|' || ID_FINALIDADE_NFE || '|' ||"
                                           " ID_PROCESSO_EMISSAO_NFE || '|' || CD_OP_CONSUMIDOR_FINAL || '|' ||"
                                           " ID_INDIC_PRES_COMPRADOR");
    EXPECT_EQ(leCabecalho(QStringLiteral("select %1 from mov_nfe where id_nf_comercio = 401").arg(colunas)),
              QStringLiteral("-253|1|2|4.00|-262|-267|1|-70"));
    EXPECT_EQ(leCabecalho(QStringLiteral("select %1 from mov_nfe where id_nf_comercio = 402").arg(colunas)),
              QStringLiteral("-254|1|2|4.00|-262|-267|1|-70"));
    // Keys come from the generator, and a second calculation edits the row.
    EXPECT_EQ(roda(401, contexto()), QString());
    EXPECT_EQ(leCabecalho(QStringLiteral("select count(*) from mov_nfe where id_nf_comercio = 401")), QStringLiteral("1"));
    EXPECT_NE(leCabecalho(QStringLiteral("select id_nfe from mov_nfe where id_nf_comercio = 401")),
              leCabecalho(QStringLiteral("select id_nfe from mov_nfe where id_nf_comercio = 402")));
}

TEST_F(AtualizaCabecalho, FaixasDeSerieRecusamSemDeixarRegistro)
{
    struct Caso {
        int id;
        int forma;
        const char* serie;
        const char* mensagem;
    };
    const Caso casos[] = {
        {501, -251, "1", ""},
        {502, -251, "899", ""},
        {503, -251, "900", "A série para emissão de NF-e Normal deve ser de 1 a 899."},
        {504, -251, "A", "A série para emissão de NF-e Normal deve ser de 1 a 899."},
        {505, -255, "889", ""},
        {506, -255, "890",
         "A série para emissão de NF-e de Contingência em Formulário de Segurança deve ser de 1 a 899."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        Script::clearShown();
        sqlCabecalho(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = %1 where ID_PARAMETRO = 1").arg(c.forma));
        commit();
        documento(c.id, QStringLiteral("DS_SERIE_NF = '%1', TX_MSG_FISCO = 'X'").arg(QLatin1String(c.serie)));
        EXPECT_EQ(roda(c.id, contexto()), QString::fromUtf8(c.mensagem));
        const bool recusado = *c.mensagem != 0;
        EXPECT_EQ(leCabecalho(QStringLiteral("select count(*) from mov_nfe where id_nf_comercio = %1").arg(c.id)),
                  recusado ? QStringLiteral("0") : QStringLiteral("1"));
        // A refusal leaves the header as it was, too.
        EXPECT_EQ(cabecalho(c.id, "VL_FINANCEIRO"), recusado ? QStringLiteral("null") : QStringLiteral("1000"));
        if (recusado) {
            EXPECT_EQ(cabecalho(c.id, "TX_MSG_FISCO"), QStringLiteral("X"));
        }
    }
    sqlCabecalho(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = -251 where ID_PARAMETRO = 1"));
    commit();
}

TEST_F(AtualizaCabecalho, RegistroComChaveMantemConfiguracaoESoConfereASerie)
{
    // Sent in SCAN contingency (code 3) before the parameters changed.
    documento(601, QStringLiteral("DS_SERIE_NF = '900'"));
    documento(602, QStringLiteral("DS_SERIE_NF = '5'"));
    for (int id : {601, 602})
        sqlCabecalho(QStringLiteral("insert into MOV_NFE (ID_NF_COMERCIO, ID_FORMA_EMISSAO_NFE, ID_AMBIENTE_NFE, NO_VERSAO_EMISSOR_NFE,"
                           " CD_CHAVE_ACESSO_NFE) values (%1, -252, 1, '3.10', 'NFe35250300000000000000550010000000011000000011')")
                .arg(id));
    commit();

    EXPECT_EQ(roda(601, contexto()), QString());
    EXPECT_EQ(leCabecalho(QStringLiteral("select ID_FORMA_EMISSAO_NFE || '|' || ID_AMBIENTE_NFE || '|' || NO_VERSAO_EMISSOR_NFE"
                                " || '|' || coalesce(ID_FORMATO_IMP_DANFE, 0) from mov_nfe where id_nf_comercio = 601")),
              QStringLiteral("-252|1|3.10|0"));
    EXPECT_EQ(roda(602, contexto()), QStringLiteral("A série para emissão de NF-e de Contingência SCAN deve ser de 900 a 999."));
}

TEST_F(AtualizaCabecalho, SemConfiguracaoDeNFeRecusa)
{
    sqlCabecalho(QStringLiteral("update TAB_PARAMETRO set NO_VERSAO_EMISSOR_NFE = null where ID_PARAMETRO = 1"));
    commit();
    documento(701);
    const QString mensagem = roda(701, contexto());
    sqlCabecalho(QStringLiteral("update TAB_PARAMETRO set NO_VERSAO_EMISSOR_NFE = '4.00' where ID_PARAMETRO = 1"));
    commit();
    // Only the setting missing is named, and the way to it with the operation open.
    EXPECT_EQ(mensagem, QStringLiteral("Informe as configurações gerais para Nota Fiscal Eletrônica: \"Versão do aplicativo emissor "
                                       "da NF-e\", na aba 5. Documentos Fiscais > 5A. NF-e das Configurações Gerais.\rOs menus ficam "
                                       "bloqueados com a operação aberta: feche a operação e abra Arquivo > Configurações Gerais."));
    EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Warning);
    EXPECT_EQ(leCabecalho(QStringLiteral("select count(*) from mov_nfe where id_nf_comercio = 701")), QStringLiteral("0"));
}

TEST_F(AtualizaCabecalho, TextoDoCreditoDoSimples)
{
    // 123,456.78 x 1.25 % = 1,543.209750: "1.543,21".
    documento(801, QStringLiteral("VL_TOTAL_NF = 123456.78, TX_MSG_FISCO = 'OBS. '"));
    item(8011, 801, "5102", "123456.78", "CD_CSOSN = '101'");
    EXPECT_EQ(roda(801, contexto()), QString());
    EXPECT_TRUE(cabecalho(801, "TX_MSG_FISCO")
                    .endsWith(QStringLiteral("OBS. DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL, COM "
                                             "DIREITO A CRÉDITO DE ICMS NA ALÍQUOTA DE 1,25% - VALOR DO CRÉDITO R$ "
                                             "1.543,21 E NÃO GERA DIREITO A CRÉDITO FISCAL DE ISS E IPI;")))
        << cabecalho(801, "TX_MSG_FISCO").toStdString();

    // No item of CSOSN 101, or a company outside the Simples: no text.
    documento(802, QStringLiteral("TX_MSG_FISCO = 'OBS.'"));
    item(8021, 802, "5102", "1000", "CD_CSOSN = '102'");
    documento(803, QStringLiteral("ID_EMPRESA = 3, TX_MSG_FISCO = 'OBS.'"));
    item(8031, 803, "5102", "1000", "CD_CSOSN = '101'");
    for (int id : {802, 803}) {
        EXPECT_EQ(roda(id, contexto()), QString());
        EXPECT_TRUE(cabecalho(id, "TX_MSG_FISCO").endsWith(QStringLiteral("OBS."))) << id;
    }
}

TEST_F(AtualizaCabecalho, DataDeEscrituracaoEPeriodoDoICMS)
{
    // Operation type 2 (no fiscal model) of stock type 4; the control field
    // equals it, so the header's own type is used.
    for (int tp = 1; tp <= 6; ++tp) {
        SCOPED_TRACE(tp);
        const int id = 900 + tp;
        documento(id, QStringLiteral("ID_NAT_OPERACAO = 2, ID_TP_MOV_ESTOQUE = %1").arg(tp));
        fiscal::ResultadoCabecalho r;
        EXPECT_EQ(roda(id, contexto(4, 2), &r), QString());
        const bool entrada = tp == 1 || tp == 3 || tp == 5;
        const QDate esperada = entrada ? QDate(2025, 3, 12) : QDate(2025, 3, 10);
        EXPECT_EQ(r.dtSintegra, esperada);
        EXPECT_EQ(cabecalho(id, "cast(DT_SINTEGRA as varchar(10))"), esperada.toString(Qt::ISODate));
    }
    EXPECT_EQ(cabecalho(901, "NO_MES_APURACAO_ICMS"), QStringLiteral("3"));
    EXPECT_EQ(cabecalho(901, "NO_ANO_APURACAO_ICMS"), QStringLiteral("2025"));
    // A period already set stays; first-installment flags get "N".
    documento(910, QStringLiteral("ID_NAT_OPERACAO = 2, ID_TP_MOV_ESTOQUE = 4, NO_MES_APURACAO_ICMS = 2,"
                                  " ST_IMPOSTO_ANTEC = 'S'"));
    EXPECT_EQ(roda(910, contexto(4, 2)), QString());
    EXPECT_EQ(cabecalho(910, "NO_MES_APURACAO_ICMS || '/' || NO_ANO_APURACAO_ICMS"), QStringLiteral("2/2025"));
    EXPECT_EQ(cabecalho(910, "ST_INCLUIR_FRETE_PARC || ST_IMPOSTO_ANTEC"), QStringLiteral("NS"));
}

TEST_F(AtualizaCabecalho, VinculosDeDuplicacaoKitAgendamentoECopiasDoTipo)
{
    // Operation type 2 names duplicate type 9 for the first link and none
    // for the second.
    struct Caso {
        int id;
        const char* link;
        const char* esperado1;
        const char* esperado2;
    };
    const Caso casos[] = {
        {1001, "null", "0", "null"},
        {1002, "0", "0", "null"},
        {1003, "77", "77", "77"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        documento(c.id, QStringLiteral("ID_NAT_OPERACAO = 2, ID_TP_MOV_ESTOQUE = 4, ID_DOC_DUPLICA1 = %1,"
                                       " ID_DOC_DUPLICA2 = %1")
                            .arg(QLatin1String(c.link)));
        EXPECT_EQ(roda(c.id, contexto(4, 2)), QString());
        EXPECT_EQ(cabecalho(c.id, "ID_DOC_DUPLICA1"), QLatin1String(c.esperado1));
        EXPECT_EQ(cabecalho(c.id, "ID_DOC_DUPLICA2"), QLatin1String(c.esperado2));
    }
    // Copies of type 2: models, government entity, commission base "R".
    EXPECT_EQ(cabecalho(1001, "ID_MODELO_DOC || '|' || ID_MODELO_DOC_FISCAL || '|' || ID_TP_ENTE_GOVERNAMENTAL || '|' ||"
                              " PO_REDUCAO_ALIQ_ENTE_GOVERN || '|' || TP_BASE_COMISSAO_OUTROS"),
              QStringLiteral("0|0|3|12.5000|R"));
    // Type 1 takes the parameters' commission base.
    documento(1004);
    EXPECT_EQ(roda(1004, contexto()), QString());
    EXPECT_EQ(cabecalho(1004, "TP_BASE_COMISSAO_OUTROS"), QStringLiteral("L"));

    // Kit link of a type that uses the document id (type 4), scheduling
    // date never before the emission.
    struct Kit {
        int id;
        const char* kit;
        const char* agendamento;
        const char* kitFinal;
        const char* agendamentoFinal;
    };
    const Kit kits[] = {
        {1011, "null", "null", "1011", "2025-03-10"},
        {1012, "0", "'2025-03-01'", "1012", "2025-03-10"},
        {1013, "55", "'2025-03-20'", "55", "2025-03-20"},
    };
    for (const Kit& k : kits) {
        SCOPED_TRACE(k.id);
        documento(k.id, QStringLiteral("ID_NAT_OPERACAO = 4, ID_EMPRESA = 3, ID_TP_MOV_ESTOQUE = 6, ID_ATUALIZA_KIT = %1,"
                                       " DT_AGENDAMENTO = %2")
                            .arg(QLatin1String(k.kit), QLatin1String(k.agendamento)));
        EXPECT_EQ(roda(k.id, contexto(6, 4)), QString());
        EXPECT_EQ(cabecalho(k.id, "ID_ATUALIZA_KIT"), QLatin1String(k.kitFinal));
        EXPECT_EQ(cabecalho(k.id, "cast(DT_AGENDAMENTO as varchar(10))"), QLatin1String(k.agendamentoFinal));
    }
    // A type without that flag leaves the link alone.
    EXPECT_EQ(cabecalho(1001, "ID_ATUALIZA_KIT"), QStringLiteral("null"));
}

TEST_F(AtualizaCabecalho, RegistroNFSeSoParaQuemNaoEmiteNoSistemaNacional)
{
    documento(1101, QStringLiteral("ID_NAT_OPERACAO = 4, ID_TP_MOV_ESTOQUE = 6"));                 // company 1
    documento(1102, QStringLiteral("ID_NAT_OPERACAO = 4, ID_TP_MOV_ESTOQUE = 6, ID_EMPRESA = 3"));  // national
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(roda(1101, contexto(6, 4)), QString());
        EXPECT_EQ(roda(1102, contexto(6, 4)), QString());
    }
    EXPECT_EQ(leCabecalho(QStringLiteral("select count(*) from mov_nfse where id_nf_comercio = 1101")), QStringLiteral("1"));
    EXPECT_EQ(leCabecalho(QStringLiteral("select count(*) from mov_nfse where id_nf_comercio = 1102")), QStringLiteral("0"));
    EXPECT_EQ(leCabecalho(QStringLiteral("select count(*) from mov_nfe where id_nf_comercio = 1101")), QStringLiteral("0"));
    EXPECT_GT(leCabecalho(QStringLiteral("select id_nfse from mov_nfse where id_nf_comercio = 1101")).toInt(), 0);
}

// The services' PIS and COFINS at the company's rates while they exist; a
// document issued from 2027 sums the lines' alone.
TEST_F(AtualizaCabecalho, SomasDosItensEImpostosDosServicos)
{
    for (const auto& [id, emissao, esperado] :
           {std::tuple{1201, "2026-12-31", "9.80|15.20|2.00|1.00|0.50|4.00|9.99|10.00|3.33"},
            std::tuple{1202, "2027-01-04", "3.30|15.20|2.00|1.00|0.50|4.00|9.99|10.00|3.33"}}) {
        SCOPED_TRACE(emissao);
        documento(id, QStringLiteral("ID_NAT_OPERACAO = 2, ID_TP_MOV_ESTOQUE = 4, VL_SERVICO = 1000, VL_IR = 3.33,"
                                     " DT_EMISSAO = '%1', DT_SAIDA_ENTRADA = '%1'").arg(QLatin1String(emissao)));
        item(id * 10 + 1, id, "5102", "100", "VL_PIS = 1.65, VL_COFINS = 7.60, VL_FCP = 2, VL_FCPST = 1, VL_IPIDEVOL = 0.5");
        item(id * 10 + 2, id, "5102", "100", "VL_PIS = 1.65, VL_COFINS = 7.60, VL_FCPUFDEST = 4, VL_IMPOSTO_IMPORTACAO = 9.99");
        auto ctx = contexto(4, 2);
        ctx.sEmpTribPis = ctx.sOperacaoTributaPis = QStringLiteral("S");
        ctx.sEmpTribCofins = QStringLiteral("N");  // the company does not pay it
        ctx.sOperacaoTributaCofins = QStringLiteral("S");
        ctx.sEmpTribCsll = ctx.sOperacaoTributaCsll = QStringLiteral("S");
        ctx.sEmpTribIr = QStringLiteral("S");  // the type does not bear it
        ctx.poPisEmpresa = dec("0.65");
        ctx.poCofinsEmpresa = dec("3");
        ctx.poCsllEmpresa = dec("1");
        ctx.poIrpjEmpresa = dec("1.5");
        EXPECT_EQ(roda(id, ctx), QString());
        EXPECT_EQ(cabecalho(id, "VL_PIS || '|' || VL_COFINS || '|' || VL_FCP || '|' || VL_FCPST || '|' || VL_IPIDEVOL || '|' ||"
                                " VL_FCPUFDEST || '|' || VL_IMPOSTO_IMPORTACAO || '|' || VL_CSLL || '|' || VL_IR"),
                  QString::fromLatin1(esperado));
    }
}

}  // namespace
