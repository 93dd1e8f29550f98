#include "commercial/Fixtures.h"
#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnCancelarDocumento.h"
#include "commercial/UnDespachoImpressao.h"
#include "data/UnDmFinanceiro.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace commercial;
using platform::Decimal;
using platform::ui::Script;

namespace {

using testsupport::readValue;

QString todas(const QString& sql)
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

void commit() { shared::mainConnection().IBTransaction.commitRetaining(); }

// A company in SP (1) selling to a reseller in RJ (2) by NF-e, ICMS 12 % by
// the one rule of ICMS group 1. Operation types: 1 prints and issues the
// firm's own series "2"; 2 does not print; 3 asks for the volumes; 4 has
// the taxes typed in; 5 has no fiscal model. Company 3 has no address.
class CalculoDocumento : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        // The driver runs with the program's product-step hooks; the steps of
        // the other units stay unset here (CalculoDocumentoCompleto installs
        // them), and with the stand-ins they are declared pending.
        InstalaGanchosProdutos();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos() + QStringList{
            QStringLiteral("PreencheEnderecosDocumento"), QStringLiteral("AtualizaCabecalhoCalculo"),
            QStringLiteral("GeraParcelasPlanoPagto"), QStringLiteral("RateiaCentroCustoParcelas")});
        // once per database (each suite has its own copy)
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
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
            " CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (3, 'SEM ENDERECO', 'E3', 1, 'S', 'N', 'J',"
            " '44555666000190')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (1, 1, '01000000', 1, 'RUA A', 'CENTRO', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (2, 2, '20000000', 2, 'RUA B', 'CENTRO', 'S', 'S')",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " ID_TP_DOCUMENTO) values (1, 'NF1', 'NF-E', 990, 10, 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ST_NOTA_EMPRESA, DS_SERIE_NF) values (1, '101', 'VENDA', 2, 1, 55, 'S', 'S', 'S',"
            " 'N', '6102', 'I', 'S', '2')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE) values (2, '102', 'VENDA SEM IMPRESSAO', 2, 1, 55, 'N', 'S', 'S', 'N', '6102', 'I')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE, ST_QTDE_VOLUMES) values (3, '103', 'VENDA COM VOLUMES', 2, 1, 55, 'S', 'S', 'S', 'N',"
            " '6102', 'I', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI,"
            " CD_CFOP, CT_FRETE) values (5, '105', 'PEDIDO', 2, 1, 0, 'S', 'S', 'S', 'N', '6102', 'I')",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
            " values (1, 'INTERESTADUAL', 0, 12)",
            "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
            " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2)"
            " values (1, '30/60', 2, 30, 60)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, QT_PRAZO1, QT_PRAZO2, ID_CALC_VENCTO1)"
            " values (2, 'FORA O MES', 2, 0, 30, 4)",
        });
        // Ten products with ten fiscal classifications.
        for (int p = 0; p < 10; ++p)
            testsupport::execute({QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE,"
                                                 " DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI,"
                                                 " CD_CST_COFINS_SAI) values (%1, 'P%1', 'UN', '7318.15.0%2', 0, 1,"
                                                 " '01', '01')")
                                      .arg(10 + p)
                                      .arg(p)});
        commit();
    }
    void TearDown() override
    {
        pendentes_.reset();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    std::unique_ptr<platform::PendingSteps> pendentes_;

    // Operation `id` of type `natureza` with one line per price (product 10
    // on every line unless `produtosDistintos`), freight 10.00 by CIF, series
    // "1" number 55; `extra` is an update of the header run afterwards.
    static void operacao(int id, const QStringList& precos, int natureza = 1, const QString& extra = QString(),
                         bool produtosDistintos = false)
    {
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO,"
                                             " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, VL_FRETE,"
                                             " ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE)"
                                             " values (%1, 1, %2, 2, 1, '2025-03-10', 'RJ', 2, 55, 1, 10, 1, 'N',"
                                             " '1', 55, 2)")
                                  .arg(id)
                                  .arg(natureza)});
        for (int n = 1; n <= precos.size(); ++n)
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO,"
                                                 " ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL,"
                                                 " PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (%1, %2, %3, 'P', %4, 1,"
                                                 " %5, %5, 0, '6102', 'R')")
                                      .arg(id * 100 + n)
                                      .arg(id)
                                      .arg(produtosDistintos ? 9 + n : 10)
                                      .arg(n)
                                      .arg(precos.at(n - 1))});
        // What the checks before the taxes require of an NF-e: an active
        // type with its purpose, buyer presence and description, the
        // entry/exit date and a payment type with its NF-e code.
        testsupport::execute({"update TAB_NAT_OPERACAO set ST_ATIVA = 'S', ID_FINALIDADE_NFE = 1,"
                              " ID_INDIC_PRES_COMPRADOR = 1, NM_CFOP = NM_NATUREZA_INTERNO where ST_ATIVA is null"});
        testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = DT_EMISSAO, ID_TP_PAGTO = -4"
                                             " where ID_NF_COMERCIO = %1")
                                  .arg(id)});
        if (!extra.isEmpty())
            testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2")
                                      .arg(extra)
                                      .arg(id)});
        commit();
    }

    // Every column of the header and of its lines.
    static QString retrato(int id)
    {
        return todas(QStringLiteral("select * from mov_nf_comercio where id_nf_comercio = %1").arg(id)) + QStringLiteral(
                   " // ")
               + todas(QStringLiteral("select * from mov_nf_comercio_item where id_nf_comercio = %1 order by"
                                      " id_nf_comercio_item")
                           .arg(id));
    }

    static ResultadoAcao calcula(int id, bool recalcular = false, ContextoCalculoDocumento* saida = nullptr)
    {
        ContextoCalculoDocumento ctx;
        ctx.idNfComercio = id;
        ctx.recalcular = recalcular;
        const ResultadoAcao r = CalcularDocumento(ctx);
        if (saida)
            *saida = ctx;
        return r;
    }
};

const QStringList tres{"10.00", "10.00", "10.00"};

}  // namespace

TEST_F(CalculoDocumento, ARefusalLeavesTheDocumentAsItWas)
{
    struct Caso {
        const char* nome;
        int natureza;
        const char* extra;
        const char* mensagem;
        FimAcao fim;
        const char* passo;
        bool erro;  // sRetorno "Erro"
    };
    const Caso casos[] = {
        {"freight without CIF or FOB", 1, "ID_TP_FRETE = 0",
         "O Valor do Frete só pode ser destacado quando o Tipo de Frete for CIF ou FOB", FimAcao::Parada, "C.09",
         false},
        {"first due date beyond the second", 1, "ID_PLANO_PAGTO = 1, DT_VENCTO1 = '2025-05-30'",
         "A primeira parcela não pode tem um prazo para pagamento maior que o da segunda parcela que é de 60 dias.",
         FimAcao::Abortada, "C.10", false},
        {"typed first due date on a plan that counts it otherwise", 1, "ID_PLANO_PAGTO = 2, DT_VENCTO1 = '2025-04-01'",
         " Não permite informar o Vencto da 1ª parcela quando a opção de calcular o 1º vencto não for Dias Corridos",
         FimAcao::Abortada, "C.10", false},
        {"invalid plate", 1, "DS_PLACA_VEICULO = 'X1', DS_UF_PLACA = 'RJ'", "Placa inválida", FimAcao::Abortada, "C.19",
         false},
        {"plate without its state", 1, "DS_PLACA_VEICULO = 'ABC1234'", "Faltou informar a UF da Placa do Veículo",
         FimAcao::Parada, "C.06", false},
        {"company without address", 1, "ID_EMPRESA = 3",
         "O bairro do endereço de faturamento de Nossa Zodurad não é válido. Deve ter no mínimo 2 caracteres.",
         FimAcao::Abortada, "C.19", false},
        {"company without address, no fiscal model", 5, "ID_EMPRESA = 3",
         "Informe o endereço de faturamento do(a) Nossa Zodurad", FimAcao::Abortada, "C.20", true},
        {"number required", 2, "NR_NOTA_FISCAL = 0", "O número do documento é obrigatório para esta operação.",
         FimAcao::Abortada, "C.23", true},
        {"volumes required, after the product step", 3, "NO_VOLUMES = 0",
         "A Quantidade de Volumes para o transportador é obrigatória para esta Natureza de Operação",
         FimAcao::Abortada, "C.28", true},
        {"discount above the products", 1, "TP_DESC1 = 'V', VL_DESC1 = 1000",
         "O valor do desconto sobre os produtos não pode ser maior que o valor total dos produtos. Altere o valor do"
         " desconto.",
         FimAcao::Abortada, "C.21", false},
    };
    int id = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        operacao(++id, tres, c.natureza, QString::fromUtf8(c.extra));
        const QString antes = retrato(id);
        Script::clearShown();
        ContextoCalculoDocumento ctx;
        const ResultadoAcao r = calcula(id, false, &ctx);
        EXPECT_EQ(r.fim, c.fim);
        EXPECT_EQ(r.passo, QString::fromLatin1(c.passo));
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ctx.sRetorno, c.erro ? QStringLiteral("Erro") : QString());
        EXPECT_EQ(retrato(id), antes) << "header and lines untouched";
        EXPECT_EQ(readValue(QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = %1").arg(id)),
                  QStringLiteral("1"));
    }
}

TEST_F(CalculoDocumento, TheSituationAfterCalcularAndRecalcular)
{
    struct Caso {
        const char* nome;
        int natureza;
        const char* extra;
        bool recalcular;
        bool gerarParcelas;
        const char* situacao;
        const char* comissao;  // st_calc_comissao afterwards, then the count of event 3 rows
    };
    const Caso casos[] = {
        {"Calcular", 1, "", false, false, "2", "null|1"},
        {"Recalcular, cancelled NF-e", 1, "ID_ST_NF = 6, DH_CANCEL_NFE = '2025-03-11 10:00'", true, false, "4",
         "null|1"},
        {"Recalcular, the type prints", 1, "ID_ST_NF = 6", true, false, "3", "N|1"},
        {"Recalcular, the type does not print", 2, "ID_ST_NF = 6", true, false, "5", "N|1"},
        {"Recalcular, the type pays commission", 2, "ID_ST_NF = 6", true, false, "5", "S|1"},
        {"Gerar Parcelas keeps the situation", 1, "ID_ST_NF = 6", true, true, "6", "null|0"},
    };
    int id = 200;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        operacao(++id, tres, c.natureza, QString::fromUtf8(c.extra));
        ContextoCalculoDocumento ctx;
        ctx.idNfComercio = id;
        ctx.recalcular = c.recalcular;
        ctx.bBotaoGerarParcelas = c.gerarParcelas;
        testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ST_COMISSAO_PAGAR = '%1' where ID_NAT_OPERACAO = 2")
                                  .arg(QString::fromUtf8(c.comissao).startsWith(QLatin1Char('S')) ? "S" : "N")});
        commit();
        const ResultadoAcao r = CalcularDocumento(ctx);
        EXPECT_EQ(r.fim, FimAcao::Concluida) << r.passo.toStdString();
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = %1")
                                          .arg(id)),
                  QString::fromLatin1(c.situacao))
            << "committed";
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select coalesce(trim(st_calc_comissao), 'null') || '|' || (select count(*)"
                                                     " from mov_log_controle l where l.id_log_evento = 3 and"
                                                     " l.id_log_registro = %1) from mov_nf_comercio where"
                                                     " id_nf_comercio = %1")
                                          .arg(id)),
                  QString::fromLatin1(c.comissao));
        // The stock marks its lines left were folded once it committed.
        EXPECT_EQ(testsupport::readFromSecondAttachment(
                      databasePath(), QStringLiteral("select count(*) from mov_produto_estoque_marca where id_produto = 10")),
                  QStringLiteral("0"));
    }
}

TEST_F(CalculoDocumento, AFailureAfterTheSituationTakesItsLogBack)
{
    // The commission mark fails on the database after the situation and its
    // log row were written: neither stays.
    operacao(250, tres, 1, QStringLiteral("ID_ST_NF = 6"));
    testsupport::execute({"create exception E_TESTE_COMISSAO 'mark refused'"});
    testsupport::execute({"create trigger T_TESTE_COMISSAO for MOV_NF_COMERCIO before update as"
                          " begin if (new.ST_CALC_COMISSAO is not null) then exception E_TESTE_COMISSAO; end"});
    commit();
    EXPECT_ANY_THROW(calcula(250, true));
    testsupport::execute({"drop trigger T_TESTE_COMISSAO", "drop exception E_TESTE_COMISSAO"});
    commit();
    EXPECT_EQ(readValue(QStringLiteral("select id_st_nf || '|' || (select count(*) from mov_log_controle where id_log_registro = 250) from"
                                       " mov_nf_comercio where id_nf_comercio = 250")),
              QStringLiteral("6|0"));
}

TEST_F(CalculoDocumento, AnOpenDocumentTakesTheSeriesOfItsType)
{
    operacao(301, tres);
    ASSERT_EQ(calcula(301).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select ds_serie_nf || '|' || coalesce(nr_nota_fiscal, 0) || '|' || id_modelo_doc_fiscal from"
                        " mov_nf_comercio where id_nf_comercio = 301"),
              QStringLiteral("2|0|55"));
    // A document being edited keeps its series and number.
    operacao(302, tres, 1, QStringLiteral("ID_ST_NF = 6"));
    ASSERT_EQ(calcula(302, true).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select ds_serie_nf || '|' || nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = 302"),
              QStringLiteral("1|55"));
    // A type that lets the series and number be edited keeps the series typed.
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_EDITAR_SERIE_NUMERO = 'S' where ID_NAT_OPERACAO = 1"});
    operacao(303, tres);
    ASSERT_EQ(calcula(303).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select ds_serie_nf || '|' || coalesce(nr_nota_fiscal, 0) from mov_nf_comercio where id_nf_comercio = 303"),
              QStringLiteral("1|55"));
}

TEST_F(CalculoDocumento, RoundingDifferencesGoToOneItem)
{
    // Three lines of 10.00 with freight 10.00: the shares add up to the
    // freight (3.33, 3.33 and 3.34, the cent on one line) and the adjusted
    // totals to the document's 40.00.
    operacao(401, tres);
    ASSERT_EQ(calcula(401).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select vl_total_nf || '' from mov_nf_comercio where id_nf_comercio = 401"), QStringLiteral("40.00"));
    EXPECT_EQ(todas("select vl_frete_ajustado || ' ' || vl_total_ajustado from mov_nf_comercio_item"
                    " where id_nf_comercio = 401 order by id_nf_comercio_item")
                  .toStdString(),
              "3.33 13.33 / 3.33 13.33 / 3.34 13.34");

    // Other expenses of 10.00 give shares of 3.33 (9.99): the last line
    // takes the missing cent.
    operacao(402, tres, 1, QStringLiteral("VL_OUT_DESPESAS = 10"));
    ASSERT_EQ(calcula(402).fim, FimAcao::Concluida);
    EXPECT_EQ(todas("select vl_outras_ajustado || '' from mov_nf_comercio_item where id_nf_comercio = 402 order by"
                    " id_nf_comercio_item"),
              QStringLiteral("3.33 / 3.33 / 3.34"));
}

TEST_F(CalculoDocumento, EachLineTakesItsShareOfTheHeaderValues)
{
    // A line of 250.00 in products of 1,000.00 with discount 10.00 and
    // freight 30.00 takes 2.50 and 7.50; a general expense of 4.00 included
    // in the value joins the other expenses, a line's own one its total.
    operacao(451, {"250.00", "750.00"}, 1, QStringLiteral("TP_DESC1 = 'V', VL_DESC1 = 10, VL_FRETE = 30"), true);
    testsupport::execute({"insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA,"
                          " VL_DESPESA, DT_DESPESA, ST_INCLUIR_VALOR) values (451, 451, 'TAXA', 4, '2025-03-10', 'S')",
                          "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO,"
                          " DS_DESPESA, VL_DESPESA, DT_DESPESA, ST_INCLUIR_VALOR) values (452, 451, 11, 'FRETE ITEM', 2,"
                          " '2025-03-10', 'S')"});
    commit();
    ContextoCalculoDocumento ctx;
    ASSERT_EQ(calcula(451, false, &ctx).fim, FimAcao::Concluida);
    EXPECT_EQ(todas("select vl_desconto_ajustado || ' ' || vl_frete_ajustado || ' ' || vl_seguro_ajustado || ' ' ||"
                    " vl_outras_ajustado || ' ' || vl_total_ajustado || ' ' || vl_base_outras_ipi from"
                    " mov_nf_comercio_item where id_nf_comercio = 451 order by id_nf_comercio_item"),
              QStringLiteral("2.50 7.50 0.00 1.00 256.00 0.00 / 7.50 22.50 0.00 3.00 770.00 0.00"));
    // The running total is what the lines were given.
    EXPECT_EQ(ctx.cTotal_Ajustado, Decimal::fromSql(QLatin1String("1026")));
    // The other ICMS base is what the taxed and exempt bases leave of it.
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_item where id_nf_comercio = 451 and vl_base_outras_icms"
                        " <> vl_total_ajustado - coalesce(vl_base_total_icms, 0) - coalesce(vl_base_isento_icms, 0)"),
              QStringLiteral("0"));
}

TEST_F(CalculoDocumento, TheSaleResultAndTheCommissionBase)
{
    // Products with a minimum price of 60.00: two lines of 100.00 and
    // freight 10.00 (total 210.00, ICMS 25.20), no tax rates on the company.
    // Base 200.00 (products less discount); result 200.00 - 25.20 - 120.00.
    testsupport::execute({"update or insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                          " ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI, VL_MINIMO) values (30,"
                          " 'MINIMO', 'UN', '7318.15.00', 0, 1, '01', '01', 60) matching (ID_PRODUTO)"});
    operacao(461, {"100.00", "100.00"}, 1, QStringLiteral("VL_PRODUTOS = 200"));
    testsupport::execute({"update mov_nf_comercio_item set id_produto = 30 where id_nf_comercio = 461"});
    commit();
    ASSERT_EQ(calcula(461).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select vl_base_comissao || ' ' || vl_resultado_venda from mov_nf_comercio where id_nf_comercio"
                        " = 461"),
              QStringLiteral("200.00 54.80"));
    // One product without a minimum price: no result.
    operacao(462, {"100.00", "100.00"}, 1, QStringLiteral("VL_PRODUTOS = 200"));
    testsupport::execute({"update mov_nf_comercio_item set id_produto = 30 where id_nf_comercio_item = 46201"});
    commit();
    ASSERT_EQ(calcula(462).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select coalesce(vl_base_comissao || '', 'null') || ' ' || vl_resultado_venda from"
                        " mov_nf_comercio where id_nf_comercio = 462"),
              QStringLiteral("null 0.00"));

    // The tax expense is taken on the total of goods, freight and taxes,
    // before the discount: 10% of the company's rates, and the taxes.
    const QString regime = readValue("select coalesce(id_regime_tributario, 0) || ' ' || coalesce(po_aliquota_pis, 0) from"
                                     " cad_pessoa where id_pessoa = 1");
    testsupport::execute({"update cad_pessoa set id_regime_tributario = -160, po_aliquota_pis = 10 where id_pessoa = 1"});
    operacao(463, {"100.00", "100.00"}, 1, QStringLiteral("VL_PRODUTOS = 200, TP_DESC1 = 'V', VL_DESC1 = 10"));
    commit();
    const auto fim = calcula(463).fim;
    testsupport::execute({QStringLiteral("update cad_pessoa set id_regime_tributario = nullif(%1, 0), po_aliquota_pis = %2"
                                         " where id_pessoa = 1")
                              .arg(regime.section(QLatin1Char(' '), 0, 0), regime.section(QLatin1Char(' '), 1, 1))});
    commit();
    ASSERT_EQ(fim, FimAcao::Concluida) << (Script::shown().empty() ? QString() : Script::shown().back().text).toStdString();
    // Goods 200.00 and freight 10.00: 10% of 210.00 and the ICMS of 24.00,
    // though the document's total is 200.00 after the discount.
    EXPECT_EQ(readValue("select vl_desconto || ' ' || vl_icms || ' ' || vl_total_nf || ' ' || vl_despesa_imposto from"
                        " mov_nf_comercio where id_nf_comercio = 463"),
              QStringLiteral("10.00 24.00 200.00 45.00"));
}

TEST_F(CalculoDocumento, AProductOutsideTheCompanysSegmentsIsRefused)
{
    testsupport::execute({"update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                          " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS,"
                          " ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE, ST_VERIFICA_SEGMENTO_EMPRESA) values (6, '106',"
                          " 'VENDA POR SEGMENTO', 2, 1, 55, 'S', 'S', 'S', 'N', '6102', 'I', 'S') matching (ID_NAT_OPERACAO)",
                          "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI,"
                          " ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI, CT_OUTROS_2) values (31,"
                          " 'SEG31', 'SEGMENTO', 'UN', '7318.15.00', 0, 1, '01', '01', 'S') matching (ID_PRODUTO)"});
    operacao(471, tres, 6);
    testsupport::execute({"update mov_nf_comercio_item set id_produto = 31 where id_nf_comercio = 471"});
    commit();
    const QString antes = retrato(471);
    Script::clearShown();
    const ResultadoAcao r = calcula(471);
    EXPECT_EQ(r.fim, FimAcao::Abortada);
    EXPECT_EQ(r.passo, QStringLiteral("C.27"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("O produto SEG31 não pertence aos segmentos de atuação desta Zodurad"));
    EXPECT_EQ(retrato(471), antes);
}

TEST_F(CalculoDocumento, TheCreditCheckJudgesTheTotalJustCalculated)
{
    // A limit of 100.00; the stored total says 50.00, the calculation makes
    // it 150.00 (140.00 and freight 10.00): the check sees 150.00, stops
    // the calculation and nothing is written.
    testsupport::execute({"update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                          " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS,"
                          " ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE, ST_EXIGIR_CRED_SUFICIENTE) values (7, '107',"
                          " 'VENDA COM CREDITO', 2, 1, 55, 'S', 'S', 'S', 'N', '6102', 'I', 'S') matching (ID_NAT_OPERACAO)",
                          // a client of its own, with a limit of 100.00
                          "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA,"
                          " CT_CONTRIBUINTE_ICMS, VL_LIMITE_CREDITO, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG) values (4,"
                          " 'CLIENTE LIMITE', 'C4', 'R', 'S', 100, 'J', '55666777000181', '654321') matching (ID_PESSOA)",
                          "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE,"
                          " NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (4, 4, '20000000', 2, 'RUA D', 'CENTRO',"
                          " 'S', 'S') matching (ID_END_PESSOA)"});
    operacao(481, {"140.00"}, 7, QStringLiteral("VL_TOTAL_NF = 50, ID_DESTINATARIO_REMETENTE = 4"));
    const QString antes = retrato(481);
    Script::clearShown();
    const ResultadoAcao r = calcula(481);
    EXPECT_EQ(r.fim, FimAcao::Abortada);
    EXPECT_EQ(r.passo, QStringLiteral("C.45"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Limite de Crédito Vencido ou Insuficiente"));
    EXPECT_EQ(retrato(481), antes);
    // Within the limit the calculation goes through.
    operacao(482, {"80.00"}, 7, QStringLiteral("VL_TOTAL_NF = 500, ID_DESTINATARIO_REMETENTE = 4"));
    EXPECT_EQ(calcula(482).fim, FimAcao::Concluida);
}

TEST_F(CalculoDocumento, ASplitCommissionRefusedAfterItsStepLeavesNothingWritten)
{
    // Commission type 6 splits the commission among the sellers in the
    // commission step; the credit check after it refuses: the split's
    // percentages, the lines and the totals are all taken back with the rest.
    testsupport::execute({"update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                          " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS,"
                          " ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE, ST_EXIGIR_CRED_SUFICIENTE, ST_COMISSAO,"
                          " ID_SUGERIR_COMISSAO) values (38, '138', 'VENDA RATEADA', 2, 1, 55, 'S', 'S', 'S', 'N', '6102',"
                          " 'I', 'S', 'S', 6)"
                          " matching (ID_NAT_OPERACAO)",
                          "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA,"
                          " CT_CONTRIBUINTE_ICMS, VL_LIMITE_CREDITO, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG) values (35,"
                          " 'CLIENTE RATEIO', 'C35', 'R', 'S', 100, 'J', '66777888000181', '765432') matching (ID_PESSOA)",
                          "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE,"
                          " NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (35, 35, '20000000', 2, 'RUA E', 'CENTRO',"
                          " 'S', 'S') matching (ID_END_PESSOA)",
                          "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA) values (36, 'VENDEDOR',"
                          " 'V36') matching (ID_PESSOA)"});
    operacao(4930, {"140.00", "60.00"}, 38,
             QStringLiteral("VL_TOTAL_NF = 50, ID_DESTINATARIO_REMETENTE = 35, ID_VENDEDOR = 36, PO_COMISSAO = 7,"
                            " VL_PO_PRODUTO_TOTAL = 7"));
    testsupport::execute({"update mov_nf_comercio_item set po_comissao = 3 where id_nf_comercio = 4930"});
    commit();
    const QString antes = retrato(4930);
    Script::clearShown();
    const ResultadoAcao r = calcula(4930);
    EXPECT_EQ(r.fim, FimAcao::Abortada);
    EXPECT_EQ(r.passo, QStringLiteral("C.45"));
    EXPECT_EQ(retrato(4930).toStdString(), antes.toStdString());
}

TEST_F(CalculoDocumento, ServiceLinesJoinTheTotalAndAModelLimitStopsTheCalculation)
{
    // A type of its own whose model takes two services, with a service CFOP.
    testsupport::execute({"update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM,"
                          " QT_MAX_PARCELA, ID_TP_DOCUMENTO, QT_MAX_SERVICO) values (2, 'NF2', 'NF-E SERVICOS', 990, 10, 1, 2)"
                          " matching (ID_MODELO_DOC)",
                          "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                          " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS,"
                          " ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CD_CFOP3, CT_FRETE) values (8, '108', 'VENDA E SERVICO', 2, 2,"
                          " 55, 'S', 'S', 'S', 'N', '6102', '6933', 'I') matching (ID_NAT_OPERACAO)",
                          "update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF,"
                          " ID_GRUPO_SERVICO, DS_UNIDADE) values (1, 'S1', 'MONTAGEM', 'MONTAGEM', 1, 'UN')"
                          " matching (ID_SERVICO)"});
    operacao(491, {"10.00"}, 8);
    operacao(492, {"10.00"}, 8);
    for (int n = 1; n <= 3; ++n)
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO,"
                                             " ID_SERVICO, DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO)"
                                             " values (%1, %2, 1, 'MONTAGEM', 1, 50, 50)")
                                  .arg(4900 + n)
                                  .arg(n < 3 ? 492 : 491)});
    commit();
    ASSERT_EQ(calcula(491).fim, FimAcao::Concluida);
    ASSERT_EQ(calcula(492).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue(QStringLiteral("select vl_servico from mov_nf_comercio where id_nf_comercio = 492")),
              QStringLiteral("100"));
    // The same products; 100.00 of services against 50.00.
    EXPECT_EQ(readValue(QStringLiteral("select a.vl_total_nf - b.vl_total_nf from mov_nf_comercio a, mov_nf_comercio b"
                                       " where a.id_nf_comercio = 492 and b.id_nf_comercio = 491")),
              QStringLiteral("50"));
    // Services only: the commission typed before is not kept.
    operacao(493, {}, 8, QStringLiteral("VL_COMISSAO = 99"));
    testsupport::execute({"insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                          " DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO) values (4904, 493, 1, 'MONTAGEM', 1, 50, 50)"});
    commit();
    ASSERT_EQ(calcula(493).fim, FimAcao::Concluida)
        << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(readValue(QStringLiteral("select vl_comissao from mov_nf_comercio where id_nf_comercio = 493")), QStringLiteral("0"));
    // A third service on the document: more than the model takes.
    testsupport::execute({"update MOV_NF_COMERCIO_SERVICO set ID_NF_COMERCIO = 492 where ID_NF_COMERCIO_SERVICO = 4903"});
    commit();
    Script::clearShown();
    const ResultadoAcao r = calcula(492);
    EXPECT_EQ(r.fim, FimAcao::Abortada);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este modelo de documento permite no máximo 2 Servicos"));
}

TEST(PassosNaoConstruidos, AStepNotBuiltFailsTheTestThatReachesItUndeclared)
{
    EXPECT_NONFATAL_FAILURE(fiscal::ganchoPronto(fiscal::GanchosCalculo().ExcluiDocArmazenagem, "ExcluiDocArmazenagem"),
                            "ExcluiDocArmazenagem");
    // Declared, it is passed through in silence.
    const platform::PendingSteps declarados({QStringLiteral("ExcluiDocArmazenagem")});
    EXPECT_FALSE(fiscal::ganchoPronto(fiscal::GanchosCalculo().ExcluiDocArmazenagem, "ExcluiDocArmazenagem"));
}

TEST_F(CalculoDocumento, TheIcmsBaseIsBroughtToTheTotal)
{
    // Three lines of 10.00 and freight 10.00: bases of 13.33 each (39.99)
    // against a total of 40.00. The line with the greatest ICMS (the last
    // of three equal ones) takes the cent; its ICMS stays 12 % of it.
    operacao(501, tres);
    ASSERT_EQ(calcula(501).fim, FimAcao::Concluida);
    EXPECT_EQ(todas("select vl_base_total_icms || ' ' || vl_icms from mov_nf_comercio_item where id_nf_comercio = 501"
                    " order by id_nf_comercio_item"),
              QStringLiteral("13.33 1.60 / 13.33 1.60 / 13.34 1.60"));
    EXPECT_EQ(readValue("select vl_base_icms || ' ' || vl_icms from mov_nf_comercio where id_nf_comercio = 501"),
              QStringLiteral("40.00 4.80"));
}

TEST_F(CalculoDocumento, TheLegendOfTheFiscalClassifications)
{
    operacao(601, QStringList(10, QStringLiteral("10.00")), 1, QString(), true);
    ASSERT_EQ(calcula(601).fim, FimAcao::Concluida);
    QString esperado = QStringLiteral("Legenda C.F.: ");
    for (int i = 0; i < 10; ++i)
        esperado += QChar(u'A' + i) + QStringLiteral("=7318.15.0%1; ").arg(i);
    esperado += QStringLiteral(",#");
    EXPECT_EQ(readValue("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = 601"), esperado);
    // A print model other than 1 or 4 prints no legend.
    operacao(602, QStringList(2, QStringLiteral("10.00")), 1, QStringLiteral("ID_MODELO_DOC = 2"), true);
    ASSERT_EQ(calcula(602).fim, FimAcao::Concluida);
    EXPECT_EQ(readValue("select coalesce(tx_msg_fisco, '') from mov_nf_comercio where id_nf_comercio = 602"), QString());
    EXPECT_EQ(LegendaClassificacaoFiscal({}), QString());
}

TEST_F(CalculoDocumento, TheRulesFiscalMessagesReachTheDocument)
{
    // The rule's legal remark enters the fiscal message once, whatever the
    // number of lines that took it; its place is the lines' rule code.
    testsupport::execute({"update TAB_REGRA_ICMS set TX_MSG_FISCO = 'Reducao de base conforme RICMS' where ID_REGRA_ICMS = 1"});
    operacao(603, QStringList(2, QStringLiteral("10.00")), 1, QStringLiteral("ID_MODELO_DOC = 2"));
    commit();
    const auto fim = calcula(603).fim;
    testsupport::execute({"update TAB_REGRA_ICMS set TX_MSG_FISCO = null where ID_REGRA_ICMS = 1"});
    commit();
    ASSERT_EQ(fim, FimAcao::Concluida) << (Script::shown().empty() ? QString() : Script::shown().back().text).toStdString();
    EXPECT_EQ(readValue("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = 603").toStdString(),
              "Reducao de base conforme RICMS; ");
    EXPECT_EQ(todas("select cd_regra from mov_nf_comercio_item where id_nf_comercio = 603 order by id_nf_comercio_item"),
              QStringLiteral("01 / 01"));
}

TEST_F(CalculoDocumento, AStopAfterTheProductStepLeavesTheLinesUntouched)
{
    // The product step has written taxes and totals when the typed total is
    // questioned; "No" stops the calculation and takes all of it back.
    testsupport::execute({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                          " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA,"
                          " ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE) values (4, '104',"
                          " 'VENDA DIGITADA', 2, 1, 55, 'S', 'N', 'S', 'N', '6102', 'I')"});
    operacao(701, tres, 4, QStringLiteral("VL_TOTAL_NF = 999"));
    testsupport::execute({"update mov_nf_comercio_item set cd_situacao_tributaria = '000', vl_base_total_icms = 10,"
                          " vl_icms = 1.20, po_aliq_icms = 12 where id_nf_comercio = 701"});
    commit();
    const QString antes = retrato(701);
    Script::clearShown();
    Script::queueAnswer(platform::ui::No);
    ContextoCalculoDocumento ctx;
    const ResultadoAcao r = calcula(701, false, &ctx);
    EXPECT_EQ(r.fim, FimAcao::Parada);
    EXPECT_EQ(r.passo, QStringLiteral("C.33"));
    EXPECT_EQ(ctx.sRetorno, QStringLiteral("Erro"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("O Valor Total informado não confere.")))
        << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_TRUE(r.executados.contains(QStringLiteral("C.27")));
    EXPECT_EQ(retrato(701), antes);
}

// The steps of the other units, registered as the program does, run inside
// the calculation's one unit of work.
class CalculoDocumentoCompleto : public CalculoDocumento {
protected:
    void SetUp() override
    {
        CalculoDocumento::SetUp();
        salvos_ = passosCalculo();
        InstalaPassosCalculo();
        pendentes_ = std::make_unique<platform::PendingSteps>(fixtures::passosNaoConstruidos());
        dm_ = std::make_unique<TdmFinanceiro>();
        dmFinanceiro = dm_.get();
        finance::InstalaRegrasFinanceiro(*dm_);
        if (readValue(QStringLiteral("select count(*) from tab_motivo_financ where id_motivo_financ = 10")) != QLatin1String("0"))
            return;
        testsupport::execute({
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
            " DS_HISTORICO) values (10, 'RECEBER', 1, 2, 'VENDA')",
            "delete from FIX_TP_PAGTO where ID_TP_PAGTO = 51",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (51, 'A PRAZO', -84015)",
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'A', 1)",
            "update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S', ID_MOTIVO_FINANC = 10 where ID_NAT_OPERACAO = 1",
            // the installments fall due in the past: no question about them
            "update TAB_PARAMETRO set ST_AVISO_PENDENCIA_FINANCEIRA = 'S' where ID_PARAMETRO = 1",
            // the NF-e settings: normal emission by the taxpayer's program
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-251, 40, '1', 'NORMAL')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
            " values (-267, 44, '0', 'APLICATIVO DO CONTRIBUINTE')",
            "update TAB_PARAMETRO set ID_FORMATO_IMP_DANFE = 1, ID_AMBIENTE_NFE = 2, NO_VERSAO_EMISSOR_NFE = '4.00',"
            " ID_FORMA_EMISSAO_NFE = -251 where ID_PARAMETRO = 1",
        });
        commit();
    }
    void TearDown() override
    {
        passosCalculo() = salvos_;
        dmFinanceiro = nullptr;
        dm_.reset();
        CalculoDocumento::TearDown();
    }

    static QString parcelas(int id)
    {
        return todas(QStringLiteral("select f.no_documento || ' ' || f.vl_documento || ' ' || f.dt_vencto || ' '"
                                    " || coalesce((select sum(r.vl_rateio) from mov_financeiro_centro_custo r"
                                    " where r.id_financeiro = f.id_financeiro), 0)"
                                    " from mov_financeiro f where f.id_nf_comercio = %1 order by f.no_documento")
                         .arg(id));
    }

    PassosCalculo salvos_;
    std::unique_ptr<TdmFinanceiro> dm_;
};

TEST_F(CalculoDocumentoCompleto, CalcularWritesTheAddressesTheInstallmentsAndTheirSplit)
{
    // Three lines of 10.00 and CIF freight 10.00 on plan 30/60, every line of
    // cost centre A: two installments of 20.00, each split wholly to A.
    operacao(801, tres, 1, QStringLiteral("ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51, ID_CIDADE = null, DT_SAIDA_ENTRADA = '2025-03-10'"));
    testsupport::execute({"update mov_nf_comercio_item set id_centro_custo = 1 where id_nf_comercio = 801"});
    commit();
    {
        const ResultadoAcao r = calcula(801);
        ASSERT_EQ(r.fim, FimAcao::Concluida) << r.passo.toStdString() << " "
                                             << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    }
    EXPECT_EQ(todas("select vl_financeiro, id_end_faturamento, id_cidade, no_mes_apuracao_icms"
                 " from mov_nf_comercio where id_nf_comercio = 801"),
              QStringLiteral("40|2|2|3"));
    EXPECT_EQ(parcelas(801), QStringLiteral("/A 20.00 2025-04-09 20.00 / /B 20.00 2025-05-09 20.00"));

    // A second calculation with the same amounts keeps the installments; a
    // changed amount makes them again.
    const QString chaves = todas("select id_financeiro from mov_financeiro where id_nf_comercio = 801 order by 1");
    ASSERT_EQ(calcula(801, true).fim, FimAcao::Concluida);
    EXPECT_EQ(todas("select id_financeiro from mov_financeiro where id_nf_comercio = 801 order by 1"), chaves);
    testsupport::execute({"update mov_nf_comercio set id_st_nf = 6 where id_nf_comercio = 801",
                          "update mov_nf_comercio_item set vl_unitario = 20, vl_total = 20 where id_nf_comercio_item = 80101"});
    commit();
    Script::clearShown();
    Script::queueAnswer(platform::ui::Yes);  // make them again from the plan
    ASSERT_EQ(calcula(801, true).fim, FimAcao::Concluida);
    EXPECT_EQ(parcelas(801), QStringLiteral("/A 25.00 2025-04-09 25.00 / /B 25.00 2025-05-09 25.00"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(std::any_of(Script::shown().begin(), Script::shown().end(), [](const auto& m) {
        return m.text == QStringLiteral("A informação (Valor Financeiro) está divergente das parcelas para pagamento.");
    }));
}

// A line whose CFOP no financial type holds stays out of the installments:
// the difference is a notice the user acknowledges in its box.
TEST_F(CalculoDocumentoCompleto, AFinancialValueBelowTheTotalIsAcknowledged)
{
    operacao(809, tres, 1, QStringLiteral("ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51, ID_CIDADE = null, DT_SAIDA_ENTRADA = '2025-03-10'"));
    testsupport::execute({"update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6949', 2) matching (CD_CFOP)",
                          "update mov_nf_comercio_item set cd_cfop = '6949', st_fixar_cfop = 'S'"
                          " where id_nf_comercio_item = (select min(id_nf_comercio_item) from mov_nf_comercio_item"
                          " where id_nf_comercio = 809)"});
    commit();
    QStringList ciencias;
    const auto antes = commercial::telasOperacao().ciencia;
    commercial::telasOperacao().ciencia = [&](const QString& texto) { ciencias << texto; };
    const ResultadoAcao r = calcula(809);
    commercial::telasOperacao().ciencia = antes;
    ASSERT_EQ(r.fim, FimAcao::Concluida) << r.passo.toStdString() << " "
                                         << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(todas("select vl_total_nf || '|' || vl_financeiro from mov_nf_comercio where id_nf_comercio = 809"),
              QStringLiteral("40.00|30.00"));
    EXPECT_EQ(ciencias, QStringList{QStringLiteral("O Valor Financeiro ficou R$ 10,00 menor que o Valor Total do documento"
                                                   " devido ao Tipo de Frete ou CFOP de alguns produtos não gerarem"
                                                   " movimento financeiro.")});
}

TEST_F(CalculoDocumentoCompleto, ACompanyUnderIbsCbsGetsARowPerLineAndTheHeaderSums)
{
    // Company 4 is under the IBS/CBS regime; the type taxes IBS/CBS.
    testsupport::execute({
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
        " CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (4, 'EMPRESA IBS', 'E4', -160, 'S', 'N', 'J', '11444777000161')",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO,"
        " ST_FATURA, ST_ENTREGA) values (4, 4, '01000000', 1, 'RUA D', 'CENTRO', 'S', 'S')",
        "update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = 'S' where ID_NAT_OPERACAO = 1",
    });
    commit();
    operacao(803, {"100.00", "50.00"}, 1, QStringLiteral("ID_EMPRESA = 4, ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51"));
    const ResultadoAcao r = calcula(803);
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = null where ID_NAT_OPERACAO = 1"});
    commit();
    ASSERT_EQ(r.fim, FimAcao::Concluida) << r.passo.toStdString() << " "
                                         << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(readValue(QStringLiteral("select count(*) || '|' || min(b.id_regra_ibs_cbs) from mov_nf_comercio_ibs_cbs b"
                                       " join mov_nf_comercio_item i on i.id_nf_comercio_item = b.id_nf_comercio_item"
                                       " where i.id_nf_comercio = 803")),
              QStringLiteral("2|-1"));
    // The header holds the sums of its lines, and they are not nothing.
    EXPECT_EQ(readValue(QStringLiteral(
                  "select iif(h.vl_cbs = s.cbs and h.vl_ibs_uf = s.uf and h.vl_bc_ibs_cbs = s.bc and s.cbs > 0, 'ok',"
                  " h.vl_cbs || '/' || s.cbs || ' ' || h.vl_bc_ibs_cbs || '/' || s.bc)"
                  " from mov_nf_comercio h cross join (select sum(b.vl_cbs) cbs, sum(b.vl_ibs_uf) uf,"
                  " sum(b.vl_bc_ibs_cbs) bc from mov_nf_comercio_ibs_cbs b join mov_nf_comercio_item i on"
                  " i.id_nf_comercio_item = b.id_nf_comercio_item where i.id_nf_comercio = 803) s"
                  " where h.id_nf_comercio = 803")),
              QStringLiteral("ok"));
}

// A recalculation leaves the lines' IBS/CBS rows as a first calculation
// makes them: the rule columns from the rules and the values from the
// lines, whatever was changed on them in between.
TEST_F(CalculoDocumentoCompleto, ARecalculationRebuildsTheIbsCbsRowsInPlace)
{
    testsupport::execute({
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
        " CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (4, 'EMPRESA IBS', 'E4', -160, 'S', 'N', 'J', '11444777000161')",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO,"
        " ST_FATURA, ST_ENTREGA) values (4, 4, '01000000', 1, 'RUA D', 'CENTRO', 'S', 'S')",
        "update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = 'S' where ID_NAT_OPERACAO = 1",
    });
    commit();
    operacao(807, {"100.00", "50.00", "25.00"}, 1, QStringLiteral("ID_EMPRESA = 4, ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51"));
    const QString linhas = QStringLiteral(
        "select list(b.id_nf_comercio_item || ':' || coalesce(b.id_regra_ibs_cbs, '') || ',' || coalesce(b.id_class_trib_ibs_cbs, '')"
        " || ',' || coalesce(b.st_tributado, '') || ',' || coalesce(b.po_aliquota_cbs, '') || ',' || coalesce(b.vl_dif_uf, '')"
        " || ',' || coalesce(b.compet_apur, '') || ',' || coalesce(b.vl_bc_ibs_cbs, '') || ',' || coalesce(b.vl_cbs, '')"
        " || ',' || coalesce(b.vl_item, ''), ' ') from (select b.* from mov_nf_comercio_ibs_cbs b join mov_nf_comercio_item i"
        " on i.id_nf_comercio_item = b.id_nf_comercio_item where i.id_nf_comercio = 807 order by 1) b");
    ASSERT_EQ(calcula(807).fim, FimAcao::Concluida);
    const QString primeiro = readValue(linhas);
    ASSERT_EQ(primeiro.count(QLatin1Char(':')), 3) << primeiro.toStdString();
    // Rule and value columns changed by hand, and a line's row gone.
    testsupport::execute({"update mov_nf_comercio_ibs_cbs set vl_dif_uf = 5, compet_apur = '2025-01', po_aliquota_cbs = 9,"
                          " vl_cbs = 99, vl_item = 1 where id_nf_comercio_item = (select min(id_nf_comercio_item) from"
                          " mov_nf_comercio_item where id_nf_comercio = 807)",
                          "delete from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = (select max(id_nf_comercio_item)"
                          " from mov_nf_comercio_item where id_nf_comercio = 807)"});
    commit();
    ASSERT_EQ(calcula(807, true).fim, FimAcao::Concluida);
    const QString segundo = readValue(linhas);
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = null where ID_NAT_OPERACAO = 1"});
    commit();
    EXPECT_EQ(segundo, primeiro);
}

// A line that Calcular fills grows past its page: each further write of it
// takes a fresh page, which the disk pays for with forced writes on. The
// first Calcular of a sale under IBS/CBS (taxes, adjusted values, the
// freight's rounding cent on the last line, real cost, marks) writes each
// line once, and Calcular again with nothing changed writes none; a trigger
// counts the new versions of each line.
TEST_F(CalculoDocumentoCompleto, CalcularUpdatesEachLineOnce)
{
    testsupport::execute({
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
        " CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (4, 'EMPRESA IBS', 'E4', -160, 'S', 'N', 'J', '11444777000161')",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO,"
        " ST_FATURA, ST_ENTREGA) values (4, 4, '01000000', 1, 'RUA D', 'CENTRO', 'S', 'S')",
        "update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = 'S' where ID_NAT_OPERACAO = 1",
        "create trigger T_TESTE_ESCRITAS_LINHA for MOV_NF_COMERCIO_ITEM after update as"
        " declare n integer; begin n = rdb$set_context('USER_SESSION', 'ESCRITAS_' || new.id_nf_comercio_item,"
        " coalesce(cast(rdb$get_context('USER_SESSION', 'ESCRITAS_' || new.id_nf_comercio_item) as integer), 0) + 1); end",
    });
    commit();
    // Three lines of 10.00 and freight 10.00: 3.33 each, the cent left to the last.
    operacao(808, tres, 1, QStringLiteral("ID_EMPRESA = 4, ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51"), true);
    // Each line's count, then the counts cleared.
    const auto conta = [] {
        const QString n = todas("select id_nf_comercio_item, coalesce(rdb$get_context('USER_SESSION', 'ESCRITAS_'"
                                " || id_nf_comercio_item), 0) from mov_nf_comercio_item where id_nf_comercio = 808"
                                " order by id_nf_comercio_item");
        readValue(QStringLiteral("select count(rdb$set_context('USER_SESSION', 'ESCRITAS_' || id_nf_comercio_item, null))"
                                 " from mov_nf_comercio_item where id_nf_comercio = 808"));
        return n;
    };
    const ResultadoAcao r = calcula(808);
    const QString escritas = conta();
    const QString frete = todas("select vl_frete_ajustado from mov_nf_comercio_item where id_nf_comercio = 808"
                                " order by id_nf_comercio_item");
    const ResultadoAcao denovo = calcula(808, true);
    const QString escritasDeNovo = conta();
    testsupport::execute({"drop trigger T_TESTE_ESCRITAS_LINHA",
                          "update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = null where ID_NAT_OPERACAO = 1"});
    commit();
    ASSERT_EQ(r.fim, FimAcao::Concluida) << r.passo.toStdString() << " "
                                         << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(frete.toStdString(), "3,33 / 3,33 / 3,34");
    EXPECT_EQ(escritas.toStdString(), "80801|1 / 80802|1 / 80803|1");
    ASSERT_EQ(denovo.fim, FimAcao::Concluida) << denovo.passo.toStdString();
    EXPECT_EQ(escritasDeNovo.toStdString(), "80801|0 / 80802|0 / 80803|0");
}

// Calcular, first and again, reads the history's tables through their
// indexes only: no statement it sends makes the engine read a MOV_ table in
// full (whatever the number of earlier operations, the rows read follow the
// document's).
TEST_F(CalculoDocumentoCompleto, EveryStatementOfCalcularReadsThroughAnIndex)
{
    testsupport::execute({
        "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS,"
        " CT_TRIBUTACAO_IPI, TP_PESSOA, NO_CNPJ_CPF) values (4, 'EMPRESA IBS', 'E4', -160, 'S', 'N', 'J', '11444777000161')",
        "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO,"
        " ST_FATURA, ST_ENTREGA) values (4, 4, '01000000', 1, 'RUA D', 'CENTRO', 'S', 'S')",
        "update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = 'S', ST_VERIFICA_ESTOQUE = 'S', ST_ATUALIZA_FORNECEDOR = 'S'"
        " where ID_NAT_OPERACAO = 1",
    });
    commit();
    // An earlier operation of the same products, already calculated.
    operacao(805, {"30.00", "40.00"}, 1, QStringLiteral("ID_EMPRESA = 4, ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51"), true);
    ASSERT_EQ(calcula(805).fim, FimAcao::Concluida);
    operacao(806, {"100.00", "50.00", "25.00"}, 1,
             QStringLiteral("ID_EMPRESA = 4, ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51"), true);
    testsupport::execute({"update mov_nf_comercio_item set id_centro_custo = 1 where id_nf_comercio = 806"});
    commit();
    platform::db::PlanRecorder planos;
    const ResultadoAcao primeiro = calcula(806);
    const ResultadoAcao segundo = calcula(806, true);
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_TRIB_IBS_CBS = null, ST_VERIFICA_ESTOQUE = null,"
                          " ST_ATUALIZA_FORNECEDOR = null where ID_NAT_OPERACAO = 1"});
    commit();
    ASSERT_EQ(primeiro.fim, FimAcao::Concluida) << primeiro.passo.toStdString();
    ASSERT_EQ(segundo.fim, FimAcao::Concluida) << segundo.passo.toStdString();
    ASSERT_GT(planos.statements().size(), 20u);
    std::string inteiras;
    for (const auto& [comando, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
        inteiras += tabelas.join(QLatin1Char(',')).toStdString() + " in: " + comando.sql.left(400).toStdString() + "\n"
                    + comando.plan.toStdString() + "\n\n";
    EXPECT_EQ(inteiras, std::string());
}

TEST_F(CalculoDocumentoCompleto, AFailureAfterTheInstallmentsTakesThemBack)
{
    // The split fails on the database after the installments were made:
    // neither the installments nor the header's new values stay.
    operacao(802, tres, 1, QStringLiteral("ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51"));
    testsupport::execute({"update mov_nf_comercio_item set id_centro_custo = 1 where id_nf_comercio = 802"});
    testsupport::execute({"create exception E_TESTE_RATEIO 'split refused'"});
    testsupport::execute({"create trigger T_TESTE_RATEIO for MOV_FINANCEIRO_CENTRO_CUSTO before insert as"
                          " begin exception E_TESTE_RATEIO; end"});
    commit();
    const QString antes = retrato(802);
    EXPECT_ANY_THROW(calcula(802));
    testsupport::execute({"drop trigger T_TESTE_RATEIO", "drop exception E_TESTE_RATEIO"});
    commit();
    EXPECT_EQ(parcelas(802), QString());
    EXPECT_EQ(retrato(802), antes);
}

TEST_F(CalculoDocumento, OutdatedCostsAreReportedOrRequiredLineByLine)
{
    // Product 10's cost changed on 01/01/2025 at 10:00; checked on 10/03/2025
    // at noon with 30 days allowed: 68 whole days, 69.
    commercial::setRelogioCancelamento([] { return QDateTime(QDate(2025, 3, 10), QTime(12, 0)); });
    testsupport::execute({"update CAD_PRODUTO set DH_PRECO_CUSTO = '2025-01-01 10:00' where ID_PRODUTO = 10",
                          "update TAB_PARAMETRO set QT_DIAS_ATUALIZA_PRECO = 30"});
    struct Caso {
        const char* nome;
        const char* avisa;
        const char* exige;
        const char* palavra;  // "item" or "produto"; empty: no message
        FimAcao fim;
    };
    const Caso casos[] = {
        {"reported", "S", "N", "produto", FimAcao::Concluida},
        {"required", "N", "S", "item", FimAcao::Abortada},
        {"both flags: only the stricter message", "S", "S", "item", FimAcao::Abortada},
        {"neither flag", "N", "N", "", FimAcao::Concluida},
    };
    int id = 520;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        operacao(++id, tres);
        testsupport::execute({QStringLiteral("update TAB_NAT_OPERACAO set ST_AVISA_CUSTO_DESATUALIZADO = '%1',"
                                             " ST_EXIGIR_CUSTO_ATUALIZADO = '%2' where ID_NAT_OPERACAO = 1")
                                  .arg(QLatin1String(c.avisa), QLatin1String(c.exige))});
        commit();
        Script::clearShown();
        EXPECT_EQ(calcula(id).fim, c.fim);
        QStringList custos;
        for (const auto& m : Script::shown())
            if (m.text.contains(QStringLiteral("Preço de Custo")))
                custos << m.text;
        QStringList esperadas;
        if (*c.palavra)
            for (int n = 1; n <= 3; ++n)
                esperadas << QStringLiteral("O Preço de Custo do %1 %2\r está a 69 dias sem atualização.")
                                 .arg(QLatin1String(c.palavra))
                                 .arg(n);
        EXPECT_EQ(custos, esperadas);
    }
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_AVISA_CUSTO_DESATUALIZADO = null,"
                          " ST_EXIGIR_CUSTO_ATUALIZADO = null where ID_NAT_OPERACAO = 1",
                          "update CAD_PRODUTO set DH_PRECO_CUSTO = null where ID_PRODUTO = 10",
                          "update TAB_PARAMETRO set QT_DIAS_ATUALIZA_PRECO = null"});
    commit();
    commercial::setRelogioCancelamento(nullptr);
}

namespace {
// Counts the questions of the calculation and answers No.
class PerguntasContadas : public fiscal::DecisoesCalculo {
public:
    QStringList perguntas;
    bool perguntar(const QString& pergunta, platform::ui::Icon) override
    {
        perguntas << pergunta;
        return false;
    }
};
}  // namespace

TEST_F(CalculoDocumento, PartiesAlertsAreAskedOnceEachAndLinesMarkedAtypical)
{
    // Alerts of the recipient (two) and of our company (one); a plain note of
    // the recipient does not count. Product 10 sold 4 units in 10
    // operations in March 2024: normal 0.6 at factor 1.5, so lines of 1 are
    // atypical.
    testsupport::execute({"update CAD_PESSOA set NM_PESQUISA = NM_PESSOA where ID_PESSOA in (1, 2)",
                          "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (9001, 2, 'S', 'NOTA')",
                          "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (9002, 2, 'S', 'NOTA')",
                          "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (9003, 2, 'N', 'NOTA')",
                          "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (9004, 1, 'S', 'NOTA')",
                          "insert into MOV_DEMANDA_PRODUTO (ID_MOV_DEMANDA_PRODUTO, ID_PRODUTO, NO_MES, NO_ANO, QT_VENDA,"
                          " QT_OPERACAO_VENDA) values (9001, 10, 3, 2024, 4, 10)",
                          "update TAB_NAT_OPERACAO set ST_MARCAR_ATIPICA = 'S', VL_FATOR_ATIPICA = 1.5"
                          " where ID_NAT_OPERACAO = 1"});
    operacao(540, tres);
    PerguntasContadas perguntas;
    ContextoCalculoDocumento ctx;
    ctx.idNfComercio = 540;
    ctx.decisoes = &perguntas;
    EXPECT_EQ(CalcularDocumento(ctx).fim, FimAcao::Concluida);
    QStringList alertas;
    for (const QString& p : perguntas.perguntas)
        if (p.contains(QStringLiteral("Avisos de Alerta")))
            alertas << p;
    EXPECT_EQ(alertas, (QStringList{QStringLiteral("Existem 2 Avisos de Alerta para CLIENTE. Mostrar os Avisos?"),
                                    QStringLiteral("Existem 1 Avisos de Alerta para EMPRESA. Mostrar os Avisos?")}));
    EXPECT_EQ(readValue("select list(st_venda_atipica, '') from mov_nf_comercio_item where id_nf_comercio = 540"),
              QStringLiteral("SSS"));
    testsupport::execute({"delete from MOV_OCORRENCIA where ID_OCORRENCIA between 9001 and 9004",
                          "delete from MOV_DEMANDA_PRODUTO where ID_MOV_DEMANDA_PRODUTO = 9001",
                          "update TAB_NAT_OPERACAO set ST_MARCAR_ATIPICA = null, VL_FATOR_ATIPICA = null"
                          " where ID_NAT_OPERACAO = 1",
                          "update CAD_PESSOA set NM_PESQUISA = null where ID_PESSOA in (1, 2)"});
    commit();
}

TEST_F(CalculoDocumento, EachLineEndsWithItsMarksCostCentreAndRealCost)
{
    // Three lines of one document: the first without a cost centre (it
    // takes its product's, 2), the second with its own (1, kept), the third
    // of a product without one (it stays without). The type never marks
    // atypical sales: every line is normal, the one marked before too. The
    // real cost is the loop's adjusted total (10.00 and a third of the
    // freight); the rounding cent goes to the last line's total afterwards.
    testsupport::execute({"update or insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')"
                          " matching (ID_GRUPO_CUSTO)",
                          "update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO)"
                          " values (1, 'A', 1) matching (ID_CENTRO_CUSTO)",
                          "update or insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO)"
                          " values (2, 'B', 1) matching (ID_CENTRO_CUSTO)",
                          "update CAD_PRODUTO set ID_CENTRO_CUSTO = 2 where ID_PRODUTO in (10, 11)"});
    operacao(560, tres, 1, QString(), true);
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set ID_CENTRO_CUSTO = 1 where ID_NF_COMERCIO_ITEM = 56002",
                          "update MOV_NF_COMERCIO_ITEM set ST_VENDA_ATIPICA = 'S' where ID_NF_COMERCIO_ITEM = 56003"});
    commit();
    Script::clearShown();
    ASSERT_EQ(calcula(560).fim, FimAcao::Concluida)
        << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(todas("select no_item, coalesce(id_centro_custo, 0), st_gerar_sintegra, st_venda_atipica,"
                    " vl_custo_real, vl_total_ajustado from mov_nf_comercio_item where id_nf_comercio = 560"
                    " order by no_item")
                  .toStdString(),
              "1|2|S|N|13,33|13,33 / 2|1|S|N|13,33|13,33 / 3|0|S|N|13,33|13,34");
    testsupport::execute({"update CAD_PRODUTO set ID_CENTRO_CUSTO = null where ID_PRODUTO in (10, 11)"});
    commit();
}

TEST_F(CalculoDocumento, UnderACompanyThatLeviesNoIpiEveryLineEndsWithoutIt)
{
    // The product lines have their IPI written with their taxes; a line
    // whose product is not in the register (which the product step does
    // not see) is zeroed on its own.
    operacao(570, {"10.00", "10.00"});
    testsupport::execute({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                          " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (57003,"
                          " 570, 999, 'AVULSO', 3, 1, 10, 10, 0, '6102', 'R')",
                          "update MOV_NF_COMERCIO_ITEM set PO_ALIQ_IPI = 10, VL_IPI = 1 where ID_NF_COMERCIO = 570"});
    commit();
    Script::clearShown();
    ASSERT_EQ(calcula(570).fim, FimAcao::Concluida)
        << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(todas("select id_nf_comercio_item, po_aliq_ipi, vl_ipi from mov_nf_comercio_item where id_nf_comercio = 570"
                    " order by id_nf_comercio_item")
                  .toStdString(),
              "57001|0|0 / 57002|0|0 / 57003|0|0");
}

TEST_F(CalculoDocumento, ABoundCopyThatDiffersFromItsOriginIsRefused)
{
    // 391 is the origin; 392 its copy bound by the integrity control, whose
    // second line carries another product.
    operacao(391, tres);
    operacao(392, tres, 1, QStringLiteral("ST_VERIFICAR_INTEGRIDADE_DOC = 'S', ID_NF_COMERCIO_ORIGEM = 391"));
    testsupport::execute({"update CAD_PRODUTO set CD_PRODUTO = 'P-' || ID_PRODUTO where CD_PRODUTO is null",
                          "update MOV_NF_COMERCIO_ITEM set ID_PRODUTO = 11 where ID_NF_COMERCIO_ITEM = 39202"});
    commit();
    const QString antes = retrato(392);
    Script::clearShown();
    const ResultadoAcao r = calcula(392);
    EXPECT_EQ(r.fim, FimAcao::Abortada);
    EXPECT_EQ(r.passo, QStringLiteral("C.46"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("A quantidade do Produto: P-10 deste documento esta divergente do documento "
                             "Emissão : 10/03/2025 Série : 1 Nº: 55"));
    EXPECT_EQ(retrato(392), antes);
    // Equal again: the calculation goes through.
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set ID_PRODUTO = 10 where ID_NF_COMERCIO_ITEM = 39202"});
    commit();
    EXPECT_EQ(calcula(392).fim, FimAcao::Concluida);
}

TEST_F(CalculoDocumento, APurchaseBringsTheProductsCostAndPricesFromItsRealCost)
{
    // A purchase of 10 at 12.50 with freight 10.00 and an indirect expense
    // of 5.00: the line's real cost is 125.00 + 10.00 + 5.00 = 140.00, 14.00
    // a unit, and so is its price base; the retail price is the markup 1.5
    // over that base, the minimum the markup 1.2. The operation type's flags
    // say which of them the product takes; the real cost is stored anyway.
    testsupport::execute({"update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('2102', 2) matching (CD_CFOP)"});
    struct Caso {
        int id;
        const char* flags;  // custo, preco base, minimo, varejo
        const char* esperado;  // cost, base, minimum, retail of the product after
    };
    const Caso casos[] = {
        {931, "'S', 'S', 'N', 'S'", "14.0000 14.0000 9.0000 21.0000"},
        {932, "'S', 'N', 'S', 'N'", "14.0000 0.0000 16.8000 30.0000"},
        {933, "'N', 'N', 'N', 'N'", "10.0000 0.0000 9.0000 30.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const int produto = c.id;
        testsupport::execute(
            {QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                            " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS,"
                            " ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE, ST_ATUALIZA_CUSTO, ST_ATUALIZAR_PRECO_BASE,"
                            " ST_ATUALIZA_MINIMO, ST_ATUALIZA_PRECO) values (%1, '%1', 'COMPRA', 1, 1, 55, 'N', 'S', 'S',"
                            " 'N', '2102', 'I', %2)")
                 .arg(c.id)
                 .arg(QLatin1String(c.flags)),
             QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC,"
                            " ID_GRUPO_ICMS, CD_CST_PIS_ENT, CD_CST_COFINS_ENT, VL_CUSTO, VL_MINIMO, VL_VENDA,"
                            " VL_MARKUP_MINIMO, VL_MARKUP_VAREJO) values (%1, 'COMPRADO', 'UN', '7318.15.00', 0, 1, '50',"
                            " '50', 10, 9, 30, 1.2, 1.5)")
                 .arg(produto)});
        operacao(c.id, {"125.00"}, c.id, QStringLiteral("ID_TP_MOV_ESTOQUE = 1"));
        testsupport::execute(
            {QStringLiteral("update MOV_NF_COMERCIO_ITEM set ID_PRODUTO = %1, QT_PRODUTO = 10, VL_UNITARIO = 12.50,"
                            " CD_CFOP = '2102' where ID_NF_COMERCIO = %1")
                 .arg(c.id),
             QStringLiteral("insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA,"
                            " VL_DESPESA, DT_DESPESA, ST_INCLUIR_VALOR) values (%1, %1, 'DESCARGA', 5, '2025-03-10', 'N')")
                 .arg(c.id)});
        commit();
        Script::clearShown();
        ASSERT_EQ(calcula(c.id).fim, FimAcao::Concluida)
            << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
        EXPECT_EQ(readValue(QStringLiteral("select vl_custo_real || '' from mov_nf_comercio_item where id_nf_comercio = %1")
                                .arg(c.id)),
                  QStringLiteral("140.0000"));
        EXPECT_EQ(readValue(QStringLiteral("select vl_custo || ' ' || coalesce(vl_preco_base, 0) || ' ' || vl_minimo"
                                           " || ' ' || vl_venda from cad_produto where id_produto = %1")
                                .arg(produto))
                      .toStdString(),
                  c.esperado);
    }
}

TEST_F(CalculoDocumento, AServiceIsNeverSpreadIntoTheGoodsIcmsBase)
{
    // A product of 300.00 taxed at 18 % and a service of 80.00 on one
    // document: the total is 380.00, but the ICMS base stays the product's
    // 300.00 and its ICMS 54.00; only a rounding difference of the goods'
    // own bases is brought to their part of the total.
    testsupport::execute({"update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM,"
                          " QT_MAX_PARCELA, ID_TP_DOCUMENTO, QT_MAX_SERVICO) values (2, 'NF2', 'NF-E SERVICOS', 990, 10, 1, 2)"
                          " matching (ID_MODELO_DOC)",
                          "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                          " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS,"
                          " ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CD_CFOP3, CT_FRETE) values (8, '108', 'VENDA E SERVICO', 2, 2,"
                          " 55, 'S', 'S', 'S', 'N', '6102', '6933', 'I') matching (ID_NAT_OPERACAO)",
                          "update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF,"
                          " ID_GRUPO_SERVICO, DS_UNIDADE) values (1, 'S1', 'MONTAGEM', 'MONTAGEM', 1, 'UN')"
                          " matching (ID_SERVICO)",
                          "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (2, 'DEZOITO')",
                          "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS)"
                          " values (2, 'DEZOITO', 0, 18)",
                          "insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS,"
                          " CT_CONSUMIDOR_REVENDEDOR, CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (2, 1, 2, 2, 'T', 'T', 'RJ;')",
                          "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC,"
                          " ID_GRUPO_ICMS, CD_CST_PIS_SAI, CD_CST_COFINS_SAI) values (941, 'P18', 'UN', '7318.15.00', 0, 2,"
                          " '01', '01')"});
    operacao(941, {"300.00"}, 8, QStringLiteral("VL_FRETE = 0"));
    testsupport::execute({"update MOV_NF_COMERCIO_ITEM set ID_PRODUTO = 941 where ID_NF_COMERCIO = 941",
                          "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                          " DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO) values (941, 941, 1, 'MONTAGEM', 1,"
                          " 80, 80)"});
    commit();
    Script::clearShown();
    ASSERT_EQ(calcula(941).fim, FimAcao::Concluida)
        << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(readValue("select vl_total_nf || '' from mov_nf_comercio where id_nf_comercio = 941"), QStringLiteral("380.00"));
    EXPECT_EQ(readValue("select vl_base_total_icms || ' ' || vl_icms || ' ' || vl_total_ajustado from mov_nf_comercio_item"
                        " where id_nf_comercio = 941"),
              QStringLiteral("300.00 54.00 300.00"));
    EXPECT_EQ(readValue("select vl_base_icms || ' ' || vl_icms from mov_nf_comercio where id_nf_comercio = 941"),
              QStringLiteral("300.00 54.00"));
}

// A line without the manufacturing lot its type requires: the refusal opens
// the line's details on the lot, given the document's situation and the
// product's name.
TEST_F(CalculoDocumento, AMissingLotOpensTheLinesDetailsWithTheDocumentsSituation)
{
    operacao(96, {"10.00"});
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_EXIGIR_LOTE_FABRIC = 'S' where ID_NAT_OPERACAO = 1",
                          "update CAD_PRODUTO set ST_CONTROLAR_LOTE_FABRIC = 'S', NO_LOTE = null where ID_PRODUTO = 10"});
    commit();
    QString classe;
    QVariantMap propriedades;
    const auto antes = commercial::telasOperacao().abre;
    commercial::telasOperacao().abre = [&](const QString& c, const QVariantMap& p, bool) {
        classe = c;
        propriedades = p;
        return true;
    };
    Script::clearShown();
    const auto fim = calcula(96).fim;
    QCoreApplication::processEvents();
    commercial::telasOperacao().abre = antes;
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_EXIGIR_LOTE_FABRIC = null where ID_NAT_OPERACAO = 1",
                          "update CAD_PRODUTO set ST_CONTROLAR_LOTE_FABRIC = null where ID_PRODUTO = 10"});
    commit();
    EXPECT_NE(fim, FimAcao::Concluida);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Informe os dados do Lote de Fabricação do produto na tela a seguir"));
    EXPECT_EQ(classe, QStringLiteral("TfrmEspecificacoesProdutoNF"));
    EXPECT_EQ(propriedades.value(QStringLiteral("iidNFComercioItem")).toInt(), 9601);
    EXPECT_EQ(propriedades.value(QStringLiteral("iidStNf")).toInt(), 1);
    EXPECT_EQ(propriedades.value(QStringLiteral("SCampoFocus")).toString(), QStringLiteral("edNrLoteFabricacao"));
    EXPECT_EQ(propriedades.value(QStringLiteral("windowTitle")).toString(),
              QStringLiteral("Detalhes do Produto - ") + readValue("select nm_produto from cad_produto where id_produto = 10"));
}

// An entry from a supplier with documents still waiting for goods offers
// them (step C.21) through the pending-entries dialog.
TEST_F(CalculoDocumento, AnEntryOffersTheSuppliersPendingEntries)
{
    operacao(90, {"10.00"}, 1, QStringLiteral("ID_TP_MOV_ESTOQUE = 1"));
    testsupport::execute({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                          " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE)"
                          " values (91, 1, 5, 2, 3, '2025-03-01', 3)"});
    commit();
    QStringList abertas;
    QVariantMap propriedades;
    const auto antes = commercial::telasOperacao().abre;
    commercial::telasOperacao().abre = [&](const QString& classe, const QVariantMap& p, bool) {
        abertas << classe;
        if (classe == QLatin1String("TfrmEntradaPendenteFornecedor"))
            propriedades = p;
        return true;
    };
    calcula(90);
    commercial::telasOperacao().abre = antes;
    EXPECT_TRUE(abertas.contains(QStringLiteral("TfrmEntradaPendenteFornecedor"))) << abertas.join(QLatin1Char(','))
                                                                                    .toStdString();
    EXPECT_EQ(propriedades.value(QStringLiteral("it_iDestinatarioRemetente")).toInt(), 2);
}

// The installments' settings the form remembers are handed back only by a
// calculation that commits: one that fails after the financial step leaves
// them as they were, so the next Calcular sees the same divergence.
TEST_F(CalculoDocumentoCompleto, ARefusedCalculationLeavesTheRememberedInstallmentSettings)
{
    const QString prazo = QStringLiteral("ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51, ID_CIDADE = null, DT_SAIDA_ENTRADA = '2025-03-10'");
    operacao(301, tres, 1, prazo);
    operacao(302, tres, 1, prazo);
    testsupport::execute({"create exception E_TESTE_CALCULO 'falha de teste'",
                          "create trigger T_TESTE_CALCULO for MOV_NF_COMERCIO before update as"
                          " begin if (new.ID_NF_COMERCIO = 301 and new.ID_ST_NF = 2) then exception E_TESTE_CALCULO; end"});
    commit();
    for (const int id : {301, 302}) {
        SCOPED_TRACE(id);
        finance::ParcelasLembradas lembradas;
        lembradas.idParcFormaPagto = 77;
        lembradas.idParcContaCobranca = 88;
        lembradas.Mudou_Plano_Pagto = true;
        ContextoCalculoDocumento ctx;
        ctx.idNfComercio = id;
        ctx.parcelasLembradas = &lembradas;
        FimAcao fim = FimAcao::Concluida;
        try {
            fim = CalcularDocumento(ctx).fim;
        } catch (const platform::db::DatabaseError&) {
            fim = FimAcao::Abortada;
        }
        const QString parcelas =
            readValue(QStringLiteral("select count(*) from mov_financeiro where id_nf_comercio = %1").arg(id));
        if (id == 301) {
            EXPECT_NE(fim, FimAcao::Concluida);
            EXPECT_EQ(parcelas, QStringLiteral("0")) << "the installments went with the rollback";
            EXPECT_EQ(lembradas.idParcFormaPagto, 77);
            EXPECT_EQ(lembradas.idParcContaCobranca, 88);
            EXPECT_TRUE(lembradas.Mudou_Plano_Pagto);
        } else {
            EXPECT_EQ(fim, FimAcao::Concluida) << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
            EXPECT_EQ(parcelas, QStringLiteral("2"));
            EXPECT_NE(lembradas.idParcFormaPagto, 77) << "the settings the new installments were made with";
            EXPECT_FALSE(lembradas.Mudou_Plano_Pagto);
        }
    }
    testsupport::execute({"drop trigger T_TESTE_CALCULO", "drop exception E_TESTE_CALCULO"});
    commit();
}

// The type and movement the form last saw move on with the header only when
// the calculation commits: one undone hands them back as they came, so the
// next Calcular changes the movement the header still has.
TEST_F(CalculoDocumentoCompleto, AnUndoneCalculationHandsBackTheTypeAndMovementTheFormSaw)
{
    const QString prazo = QStringLiteral("ID_PLANO_PAGTO = 1, ID_TP_PAGTO = 51, ID_CIDADE = null, DT_SAIDA_ENTRADA = '2025-03-10'");
    operacao(311, tres, 1, prazo);
    testsupport::execute({"create exception E_TESTE_MOVIMENTO 'falha de teste'",
                          "create trigger T_TESTE_MOVIMENTO for MOV_NF_COMERCIO before update as"
                          " begin if (new.ID_NF_COMERCIO = 311 and new.ID_ST_NF = 2) then exception E_TESTE_MOVIMENTO; end"});
    commit();
    ContextoCalculoDocumento ctx;
    ctx.idNfComercio = 311;
    ctx.idTpMovEstoqueControle = 1;  // the form showed an entry; type 1 makes an exit (2)
    ResultadoAcao r;
    try {
        r = CalcularDocumento(ctx);
    } catch (const platform::db::DatabaseError&) {
        r.fim = FimAcao::Abortada;
        r.passo = QStringLiteral("erro");
    }
    EXPECT_NE(r.fim, FimAcao::Concluida);
    EXPECT_EQ(r.passo, QStringLiteral("erro")) << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(ctx.idTpMovEstoqueControle, 1);
    EXPECT_EQ(ctx.idNatOperacaoControle, 0);
    testsupport::execute({"drop trigger T_TESTE_MOVIMENTO", "drop exception E_TESTE_MOVIMENTO"});
    commit();
}
