#include "commercial/Fixtures.h"
#include "commercial/UnValidacoesOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnTexto.h"

#include <gtest/gtest.h>

namespace {

using fixtures::sql;
using platform::ui::Icon;
using platform::ui::Script;

const char* const kRecebimento =
    "O tipo de movimento financeiro de Recebimento não pode ser usado nas naturezas de operação de Entrada. "
    "Altere o Motivo do Movimento Financeiro para algum tipo de Pagamento.";
const char* const kPagamento =
    "O tipo de movimento financeiro de Pagamento não pode ser usado nas naturezas de operação de Saída. "
    "Altere o Motivo do Movimento Financeiro para algum tipo de Recebimento.";

// What a check did: "ok" when it passed silently, otherwise the message it
// showed, its icon ("error"/"warning") and whether it aborted.
QString desfecho(const std::function<void()>& check)
{
    Script::clearShown();
    bool abortou = false;
    try {
        check();
    } catch (const platform::SilentAbort&) {
        abortou = true;
    }
    if (Script::shown().empty())
        return abortou ? QStringLiteral("abort without message") : QStringLiteral("ok");
    const auto& m = Script::shown().back();
    const QString icone = m.icon == Icon::Error ? QStringLiteral("error")
                          : m.icon == Icon::Warning ? QStringLiteral("warning") : QStringLiteral("other");
    return m.text + QLatin1Char('|') + icone + (abortou ? QStringLiteral("|abort") : QString())
           + (m.title == QLatin1String("Aviso do Sistema") ? QString() : QStringLiteral("|bad title"));
}

QString recusa(const char* texto, const char* icone, bool aborta = true)
{
    return QString::fromUtf8(texto) + QLatin1Char('|') + QLatin1String(icone)
           + (aborta ? QStringLiteral("|abort") : QString());
}

// Operation types 1 to 6 of stock kinds 1 to 6; operations are made per
// case. Payment types 1 (sales "N"), 2 (sales "S"), 3 (switch NULL); payment
// plans the same.
class ValidacoesOperacao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "TAB_PLANO_PAGTO",
                         "FIX_TP_PAGTO where ID_TP_PAGTO > 0", "TAB_MOTIVO_FINANC", "TAB_GRUPO_MOTIVO", "FIX_CFOP", "TAB_ESTADO",
                         "CAD_PRODUTO", "CAD_PESSOA"});
        sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_USO_VENDEDOR) values (1, 'INTERNO', 'N')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_USO_VENDEDOR) values (2, 'LIVRE', 'S')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_USO_VENDEDOR) values (3, 'SEM CHAVE', null)",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (4, 'BOLETO DA LOJA', -84015)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ST_USO_VENDEDOR) values (1, 'INTERNO', 1, 'N')",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ST_USO_VENDEDOR) values (2, 'LIVRE', 1, 'S')",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ST_USO_VENDEDOR) values (3, 'SEM CHAVE', 1, null)",
        });
        for (int tipo = 1; tipo <= 6; ++tipo)
            sql(QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO,"
                               " ID_TP_MOV_ESTOQUE) values (%1, '%1', 'TIPO %1', %1)")
                    .arg(tipo));
        fixtures::commit();
    }

    // Operation 100 of stock kind `tipo`, with its payment type and plan.
    static void operacao(int tipo, int tpPagto = 0, int plano = 0)
    {
        sql(QStringLiteral("delete from MOV_FINANCEIRO"));
        sql(QStringLiteral("delete from MOV_NF_COMERCIO"));
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, ID_TP_PAGTO, ID_PLANO_PAGTO)"
                           " values (100, 1, 2, %1, %1, 1, '2026-03-01', %2, %3)")
                .arg(tipo)
                .arg(tpPagto ? QString::number(tpPagto) : QStringLiteral("null"))
                .arg(plano ? QString::number(plano) : QStringLiteral("null")));
    }

    // An installment of the operation, of the financial kind and payment type.
    static void parcela(int id, int tipoFinanceiro, int tpPagto = 0)
    {
        sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                           " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO,"
                           " ID_TP_PAGTO) values (%1, 2, 1, 1, %2, '2026-03-01', '2026-04-01', 10, 1, 100, %3)")
                .arg(id)
                .arg(tipoFinanceiro)
                .arg(tpPagto ? QString::number(tpPagto) : QStringLiteral("null")));
    }
};

TEST_F(ValidacoesOperacao, InstallmentsMustGoTheOperationsWay)
{
    const struct {
        const char* name;
        int tipo;
        std::vector<int> parcelas;
        QString esperado;
    } cases[] = {
        {"entry_with_receipt", 1, {2}, recusa(kRecebimento, "error")},
        {"forecast_entry_with_receipt_among_payments", 3, {1, 6}, recusa(kRecebimento, "error")},
        {"exit_with_payment", 2, {1}, recusa(kPagamento, "error")},
        {"exit_kind_6_with_payment_kind_5", 6, {2, 5}, recusa(kPagamento, "error")},
        {"entry_with_payments", 5, {1, 3}, QStringLiteral("ok")},
        {"exit_with_receipts", 4, {2, 4}, QStringLiteral("ok")},
        {"no_installments", 1, {}, QStringLiteral("ok")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        operacao(c.tipo);
        int id = 0;
        for (int tipoFinanceiro : c.parcelas)
            parcela(++id, tipoFinanceiro);
        fixtures::commit();
        EXPECT_EQ(desfecho([] { ValidaTipoMovFinanceiroDocumento(100); }), c.esperado);
    }
}

TEST_F(ValidacoesOperacao, BoletoInstallmentsOnlyOnReceivables)
{
    const QString recusado = recusa("Não permite gerar Boleto de Cobrança para Contas a Pagar. Altere as parcelas "
                                    "para uma outra Forma de Pagamento.",
                                    "error");
    const struct {
        const char* name;
        int tipo;
        int tpPagto;
        QString esperado;
    } cases[] = {
        {"purchase_with_boleto", 1, -2, recusado},
        {"purchase_with_the_firms_boleto_form", 1, 4, recusado},
        {"purchase_order_with_boleto", 3, -2, recusado},
        {"sale_with_boleto", 2, -2, QStringLiteral("ok")},
        {"purchase_with_cash", 1, -4, QStringLiteral("ok")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        operacao(c.tipo);
        parcela(1, 1, c.tpPagto);
        fixtures::commit();
        EXPECT_EQ(desfecho([] { ValidaBoletoContasPagar(100); }), c.esperado);
    }
}

TEST_F(ValidacoesOperacao, PaymentTypesAndPlansNotAllowedInSales)
{
    const struct {
        const char* name;
        int tipo;
        int codigo;  // payment type and plan of the same switch
        int esperado;
    } cases[] = {
        {"exit_switch_N", 2, 1, 1},
        {"forecast_exit_switch_N", 4, 1, 1},
        {"exit_kind_6_switch_N", 6, 1, 1},
        {"exit_switch_S", 2, 2, 0},
        {"exit_switch_NULL", 2, 3, 0},
        {"exit_without_type_or_plan", 2, 0, 0},
        {"entry_switch_N", 1, 1, 0},
        {"forecast_entry_switch_N", 3, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        operacao(c.tipo, c.codigo, c.codigo);
        fixtures::commit();
        EXPECT_EQ(VerificaFormaPagtoUsoVendedor(100), c.esperado);
        EXPECT_EQ(VerificaPlanoPagtoUsoVendedor(100), c.esperado);
    }
    EXPECT_TRUE(Script::shown().empty()) << "the answers show nothing";
}

TEST_F(ValidacoesOperacao, TheMotiveOfAnOperationTypeMustSuitItsStockKind)
{
    sql(QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'GERAL')"));
    for (int tipo = 1; tipo <= 6; ++tipo)
        sql(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO,"
                           " ID_TP_MOV_FINANC) values (%1, 'MOTIVO %1', 1, %1)")
                .arg(tipo));
    fixtures::commit();
    const struct {
        const char* name;
        int tipoEstoque;
        int motivo;
        const char* financeiro;
        bool recusado;
        const char* mensagem;
    } cases[] = {
        {"entry_receipt_motive", 1, 2, "S", true, kRecebimento},
        {"entry_kind_5_receipt_kind_6", 5, 6, "S", true, kRecebimento},
        {"entry_payment_motive", 3, 1, "S", false, ""},
        {"exit_payment_motive", 2, 3, "S", true, kPagamento},
        {"kind_0_counts_as_exit", 0, 5, "S", true, kPagamento},
        {"exit_receipt_motive", 4, 4, "S", false, ""},
        {"financial_flag_N_never_refuses", 1, 2, "N", false, ""},
        {"financial_flag_empty_never_refuses", 2, 1, "", false, ""},
        {"unknown_motive_passes", 1, 99, "S", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script::clearShown();
        EXPECT_EQ(VerificaTipoMovFinancNatureza(0, c.tipoEstoque, c.motivo, QLatin1String(c.financeiro)), c.recusado);
        if (c.recusado) {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown().front().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(Script::shown().front().icon, Icon::Error);
        } else {
            EXPECT_TRUE(Script::shown().empty());
        }
    }
}

TEST_F(ValidacoesOperacao, CfopFinancialTypeByCase)
{
    sql({
        "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('1102', 1)",
        "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5102', 2)",
        "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('1202', 3)",
        "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5202', 4)",
    });
    fixtures::commit();
    const struct {
        const char* cfop;
        int caso;
        bool esperado;
    } cases[] = {
        {"5102", 0, true},   {"5102", 5, true},    {"9999", 0, false},  {"5102", 2, true},
        {"5102", 1, false},  {"1102", 1, true},    {"1202", 3, true},   {"5202", 4, true},
        {"5202", 3, false},  {"5102", 12, true},   {"1102", 12, true},  {"1202", 12, false},
        {"1202", 13, true},  {"5202", 14, true},   {"5102", 23, true},  {"5202", 24, true},
        {"1202", 34, true},  {"5202", 34, true},   {"5102", 34, false}, {"1102", 34, false},
        {"5102' or '1'='1", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cfop) + " case " + std::to_string(c.caso));
        EXPECT_EQ(ValidaTipoFinanceiroCFOP(QString::fromLatin1(c.cfop), c.caso), c.esperado);
    }
}

TEST_F(ValidacoesOperacao, AProductMustShareASegmentWithTheCompanyOrSeller)
{
    shared::categoryNames().NomeCategoriaVendedor = QStringLiteral("Representante");
    sql({
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, CT_OUTROS_2, CT_OUTROS_5)"
        " values (10, 'P-10', 'SEGMENTOS 2 E 5', 'UN', 'S', 'S')",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, CT_OUTROS_9) values (20, 'P-20', 'SEGMENTO 9', 'UN', 'S')",
        "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, CT_OUTROS_2) values (30, 'P-30', 'SEM SEGMENTO', 'UN', 'N')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_OUTROS_5) values (50, 'SEGMENTO 5', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_OUTROS_3) values (51, 'SEGMENTO 3', 'S')",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_OUTROS_2, CT_OUTROS_3, CT_OUTROS_4, CT_OUTROS_5, CT_OUTROS_6,"
        " CT_OUTROS_7, CT_OUTROS_8, CT_OUTROS_9) values (52, 'TODOS', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S')",
    });
    fixtures::commit();
    const struct {
        const char* name;
        int produto;
        int pessoa;
        int tipo;
        QString esperado;
    } cases[] = {
        {"shared_segment_5", 10, 50, 1, QStringLiteral("ok")},
        {"company_with_segment_3_only", 10, 51, 1,
         recusa("O produto P-10 não pertence aos segmentos de atuação desta Zodurad", "warning")},
        {"seller_with_segment_3_only", 10, 51, 2,
         recusa("O produto P-10 não pertence aos segmentos de atuação deste Representante", "warning")},
        {"last_segment_shared", 20, 52, 2, QStringLiteral("ok")},
        {"product_without_segments_always_refused", 30, 52, 1,
         recusa("O produto P-30 não pertence aos segmentos de atuação desta Zodurad", "warning")},
        {"person_0_is_not_checked", 30, 0, 1, QStringLiteral("ok")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desfecho([&] { ValidaCategoriasProdutoPessoa(c.produto, c.pessoa, c.tipo); }), c.esperado);
    }
    shared::categoryNames().NomeCategoriaVendedor.clear();
}

TEST_F(ValidacoesOperacao, TransfersGoOnlyToOwnCompanies)
{
    sql(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (3, 'OUTRA', 'N')"));
    fixtures::commit();
    const QString recusado = recusa("Operação não permitida. Esta natureza de operação é utilizada para fazer a "
                                    "transferência de estoque entre as Nossas Empresas. E para isso o "
                                    "Remetente/Destinatário também deve ser uma Nossa Zodurad.",
                                    "error");
    EXPECT_EQ(desfecho([] { ValidaDestinatarioNossaEmpresa(1); }), QStringLiteral("ok"));
    EXPECT_EQ(desfecho([] { ValidaDestinatarioNossaEmpresa(2); }), recusado) << "flag NULL";
    EXPECT_EQ(desfecho([] { ValidaDestinatarioNossaEmpresa(3); }), recusado);
    EXPECT_EQ(desfecho([] { ValidaDestinatarioNossaEmpresa(999); }), recusado) << "no such person";
}

TEST(ValidacoesOperacaoTexto, ProductCodesOutsideTheNFeSet)
{
    const struct {
        const char* codigo;
        bool fora;
    } cases[] = {
        {"", false},           {"ABC-123/45", false}, {"A:B.C+D(E)", false}, {"Abc", true},
        {"AB 12", true},       {"AB_12", true},       {"AB;12", true},      {"ÇA", true},
        {"12345678901234", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodigoForaPadraoNFe(QString::fromUtf8(c.codigo)), c.fora);
    }
}

TEST_F(ValidacoesOperacao, StateListsStopAtTheFirstUnknownState)
{
    sql({
        "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
        "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('RJ', 'RIO DE JANEIRO', 2)",
    });
    // Left uncommitted: the check reads the forms' transaction.
    const struct {
        const char* name;
        const char* lista;
        bool esperado;
        const char* aviso;  // the state named in the warning
    } cases[] = {
        {"all_known_with_final_semicolon", "SP;RJ;", true, nullptr},
        {"all_known_without_final_semicolon", " SP ; RJ", true, nullptr},
        {"second_unknown_third_unknown_too", "SP;XX;YY;", false, "XX"},
        {"empty_piece", "SP;;RJ", false, ""},
        {"empty_list", "", true, nullptr},
        {"quote_in_state", "SP' or '1'='1;", false, "SP' or '1'='1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script::clearShown();
        EXPECT_EQ(ValidaListaEstados(QString::fromLatin1(c.lista)), c.esperado);
        if (c.aviso) {
            ASSERT_EQ(Script::shown().size(), 1u) << "one warning, for the first unknown state only";
            EXPECT_EQ(Script::shown().front().text, QStringLiteral("Não foi encontrado o estado %1 na tabela de estados.")
                                                        .arg(QLatin1String(c.aviso)));
            EXPECT_EQ(Script::shown().front().icon, Icon::Warning);
        } else {
            EXPECT_TRUE(Script::shown().empty());
        }
    }
    EXPECT_TRUE(VerificaEstadoCadastrado(QStringLiteral("RJ")));
    EXPECT_FALSE(VerificaEstadoCadastrado(QStringLiteral("rj")));
}

}  // namespace
