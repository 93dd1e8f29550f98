#include "finance/UnCreditoPessoa.h"
#include "shared/UnDatas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::Decimal;

// Records what the credit windows were asked to show.
struct JanelasGravadas : finance::JanelasCredito {
    std::vector<finance::AvisoRestricaoCredito> restricoes;
    struct Limite {
        int idPessoa;
        Decimal utilizado, aUtilizar;
    };
    std::vector<Limite> limites;
    std::vector<int> utilizados;

    void mostraRestricao(const finance::AvisoRestricaoCredito& aviso) override { restricoes.push_back(aviso); }
    void mostraLimiteVencido(int idPessoa, Decimal utilizado, Decimal aUtilizar) override
    {
        limites.push_back({idPessoa, utilizado, aUtilizar});
    }
    void mostraLimiteUtilizado(int idPessoa) override { utilizados.push_back(idPessoa); }
};

QString data(int diasDesdeHoje)
{
    return shared::hoje().addDays(diasDesdeHoje).toString(QStringLiteral("''yyyy-MM-dd''"));
}

// Payment types: 50 guaranteed, 51 not guaranteed. Operation type 1.
class CreditoPessoa : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from MOV_NF_COMERCIO"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_NAT_OPERACAO"),
            QStringLiteral("delete from FIX_TP_PAGTO where ID_TP_PAGTO in (50, 51)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (50, 'GARANTIDO', 'S')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (51, 'A PRAZO', 'N')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ST_EXIGIR_CRED_SUFICIENTE) values (1, '5102', 'VENDA', 2, 'S')"),
        });
        shared::mainConnection().IBTransaction.commit();
        finance::setJanelasCredito(&janelas);
        platform::ui::Script::clearShown();
    }
    void TearDown() override
    {
        finance::setJanelasCredito(nullptr);
        DatabaseSuite::TearDown();
    }

    static void pessoa(int id, const char* limite, const char* situacao, const QString& validade = QStringLiteral("null"))
    {
        testsupport::execute({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, VL_LIMITE_CREDITO,"
                                             " ID_ST_CREDITO, DT_VALIDADE_CREDITO, TX_RESTRICAO) values (%1, 'CLIENTE', 'J', %2, %3, %4,"
                                             " 'ATRASOS')")
                                  .arg(id)
                                  .arg(QLatin1String(limite), QLatin1String(situacao), validade)});
    }
    // A financial row: kind, open or settled, payment type, of an operation or none.
    static void financeiro(int id, int idPessoa, int tipo, const char* valor, bool aberto, int tpPagto = 51,
                           int idNfComercio = 0)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                             " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA,"
                                             " ID_SITUACAO_COBRANCA, ID_TP_PAGTO, ID_NF_COMERCIO)"
                                             " values (%1, %2, 1, 1, %3, '2026-01-01', '2026-02-01', %4, %5, %5, 0, %6, %7)")
                                  .arg(id)
                                  .arg(idPessoa)
                                  .arg(tipo)
                                  .arg(aberto ? QStringLiteral("null") : QStringLiteral("'2026-02-01'"), QLatin1String(valor))
                                  .arg(tpPagto)
                                  .arg(idNfComercio ? QString::number(idNfComercio) : QStringLiteral("null"))});
    }
    static void operacao(int id, int idCliente, const char* total, const char* tpPagto)
    {
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                                             " ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, VL_TOTAL_NF, ID_TP_PAGTO)"
                                             " values (%1, 1, %2, 1, 1, '2026-01-01', %3, %4)")
                                  .arg(id)
                                  .arg(idCliente)
                                  .arg(QLatin1String(total), QLatin1String(tpPagto))});
    }
    static void publica() { shared::mainConnection().IBTransaction.commit(); }

    JanelasGravadas janelas;
};

// Person 10: limit 1,000.00, blocked, 1,500.00 open (500.00 of it
// guaranteed); a settled receivable and an open payable do not count.
// Person 11: no limit, restricted, 5,000.00 open. Person 12: 1,000.00
// open against a limit of 1,000.00, no status. Person 13: released, 150.00
// open, all guaranteed, against a limit of 100.00.
TEST_F(CreditoPessoa, RestrictionWindowByKind)
{
    pessoa(10, "1000", "3");
    pessoa(11, "null", "2");
    pessoa(12, "1000", "null");
    pessoa(13, "100", "1");
    financeiro(1, 10, 2, "1000", true);
    financeiro(2, 10, 2, "500", true, 50);
    financeiro(3, 10, 2, "9000", false);
    financeiro(4, 10, 1, "9000", true);
    financeiro(5, 11, 2, "5000", true);
    financeiro(6, 12, 2, "1000", true);
    financeiro(7, 13, 2, "150", true, 50);
    publica();

    struct Case {
        const char* name;
        int pessoa, tipo;
        const char* titulo;  // nullptr: no window
        bool amarelo, iconeAlerta;
    };
    const Case cases[] = {
        {"blocked_kind3", 10, 3, "CRÉDITO BLOQUEADO", false, false},
        {"blocked_over_limit_kind1", 10, 1, "ULTRAPASSOU O LIMITE DE CRÉDITO", false, false},
        {"blocked_is_not_restricted", 10, 2, nullptr, false, false},
        {"restricted_kind2", 11, 2, "CRÉDITO COM RESTRIÇÕES", true, true},
        {"restricted_is_not_blocked", 11, 3, nullptr, false, false},
        {"no_limit_never_exceeded", 11, 1, nullptr, false, false},
        {"pending_equal_to_limit", 12, 1, nullptr, false, false},
        {"null_status_never_matches", 12, 2, nullptr, false, false},
        {"guaranteed_count_for_kind1", 13, 1, "ULTRAPASSOU O LIMITE DE CRÉDITO", false, false},
        {"released_not_restricted", 13, 2, nullptr, false, false},
        {"unknown_kind", 10, 4, nullptr, false, false},
        {"unknown_person", 99, 3, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        janelas.restricoes.clear();
        const bool mostrou = VerificaRestricaoCreditoPessoa(c.pessoa, c.tipo);
        EXPECT_EQ(mostrou, c.titulo != nullptr);
        if (!c.titulo) {
            EXPECT_TRUE(janelas.restricoes.empty());
            continue;
        }
        ASSERT_EQ(janelas.restricoes.size(), 1u);
        const auto& aviso = janelas.restricoes.front();
        EXPECT_EQ(aviso.idPessoa, c.pessoa);
        EXPECT_EQ(aviso.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(aviso.amarelo, c.amarelo);
        EXPECT_EQ(aviso.iconeAlerta, c.iconeAlerta);
    }
    EXPECT_TRUE(platform::ui::Script::shown().empty());
}

// The restriction window's statement, as its dataset binds it: the limit
// exactly, the status by name, the reason; a person without a status still
// has its row.
TEST_F(CreditoPessoa, RestrictionWindowStatementReadsThePersonsCredit)
{
    pessoa(20, "1234.56", "2");
    pessoa(21, "null", "null");
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::Rows r = platform::db::open(tr, finance::sqlRestricaoCreditoPessoa(), {{"id_pessoa", 20}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["VL_LIMITE_CREDITO"].asDecimal(), Decimal::fromSql("1234.56"));
    EXPECT_EQ(r["DS_ST_CREDITO"].asString(), QString::fromUtf8("Crédito com Restrições"));
    EXPECT_EQ(r["TX_RESTRICAO"].asString(), QStringLiteral("ATRASOS"));
    r = platform::db::open(tr, finance::sqlRestricaoCreditoPessoa(), {{"id_pessoa", 21}});
    ASSERT_FALSE(r.eof());
    EXPECT_TRUE(r["DS_ST_CREDITO"].isNull());
    EXPECT_TRUE(r["VL_LIMITE_CREDITO"].isNull());
}

// Without the windows installed the user still reads the headline.
TEST_F(CreditoPessoa, WithoutWindowsTheHeadlineGoesThroughTheMessageGate)
{
    pessoa(10, "1000", "3");
    publica();
    finance::setJanelasCredito(nullptr);
    EXPECT_TRUE(VerificaRestricaoCreditoPessoa(10, 3));
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_EQ(platform::ui::Script::shown().front().text, QStringLiteral("CRÉDITO BLOQUEADO"));
    EXPECT_EQ(platform::ui::Script::shown().front().title, QStringLiteral("Aviso do Sistema"));
}

// Each case has its own client (20 + row) and operation (100 + row). Every
// client also owes 300.00 on another operation unless "outras" says
// otherwise: the credit in use elsewhere.
TEST_F(CreditoPessoa, OperationAgainstLimitAndValidity)
{
    struct Parcela {
        const char* valor;
        bool garantida;
        bool aberta;
    };
    struct Case {
        const char* name;
        const char* limite;
        std::optional<int> validade;  // days from today
        const char* outras;
        const char* total;
        const char* tpPagtoOperacao;
        std::vector<Parcela> parcelas;
        bool janela;
        const char* aUtilizar;  // what the window was told the operation uses
        bool aborta;
    };
    const Case cases[] = {
        {"total_beyond_limit_stops", "1000", {}, "300", "800", "51", {}, true, "800", true},
        {"limit_exactly_enough", "1100", {}, "300", "800", "51", {}, false, nullptr, false},
        {"no_limit_stops_any_amount", "null", {}, "0", "10", "51", {}, true, "10", true},
        {"no_limit_zero_amount_passes", "null", {}, "0", "0", "51", {}, false, nullptr, false},
        // Only open, not guaranteed installments count, whatever the total.
        {"installments_not_total", "1000", {}, "300", "5000", "51",
         {{"400", false, true}, {"300", true, true}, {"900", false, false}}, false, nullptr, false},
        {"installments_beyond_limit", "1000", {}, "300", "100", "51", {{"701", false, true}}, true, "701", true},
        // Guaranteed installments use nothing: the window informs, the calculation goes on.
        {"guaranteed_installments_inform_only", "null", {}, "300", "500", "50", {{"500", true, true}}, true, "0", false},
        {"expired_limit_enough_warns", "5000", -1, "300", "100", "51", {}, true, "100", false},
        {"expired_all_guaranteed_silent", "5000", -1, "300", "100", "50", {{"100", true, true}}, false, nullptr, false},
        {"valid_today_silent", "5000", 0, "300", "100", "51", {}, false, nullptr, false},
        {"expired_and_short_stops", "350", -10, "300", "100", "51", {}, true, "100", true},
    };
    int linha = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int cliente = 20 + linha, nf = 100 + linha, base = 1000 + linha * 10;
        ++linha;
        pessoa(cliente, c.limite, "1", c.validade ? data(*c.validade) : QStringLiteral("null"));
        operacao(nf, cliente, c.total, c.tpPagtoOperacao);
        financeiro(base, cliente, 2, c.outras, true, 51, 900);
        int n = 1;
        for (const Parcela& p : c.parcelas)
            financeiro(base + n++, cliente, 2, p.valor, p.aberta, p.garantida ? 50 : 51, nf);
        publica();

        janelas.limites.clear();
        bool abortou = false;
        try {
            VerificaLimiteCreditoOperacao(nf, shared::mainConnection().IBTransaction);
        } catch (const platform::SilentAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.aborta);
        ASSERT_EQ(janelas.limites.size(), c.janela ? 1u : 0u);
        if (c.janela) {
            EXPECT_EQ(janelas.limites.front().idPessoa, cliente);
            EXPECT_EQ(janelas.limites.front().utilizado, Decimal::fromSql(QLatin1String(c.outras)));
            EXPECT_EQ(janelas.limites.front().aUtilizar, Decimal::fromSql(QLatin1String(c.aUtilizar)));
        }
    }
    EXPECT_TRUE(platform::ui::Script::shown().empty());
}

TEST_F(CreditoPessoa, OperationWithoutRecipientIsAnError)
{
    EXPECT_THROW(VerificaLimiteCreditoOperacao(404, shared::mainConnection().IBTransaction), platform::db::DatabaseError);
    EXPECT_TRUE(janelas.limites.empty());
}

TEST_F(CreditoPessoa, GuaranteedPaymentOfAnOperation)
{
    struct Case {
        const char* name;
        const char* tpPagtoOperacao;
        std::vector<const char*> parcelas;  // payment types of the installments
        bool garantido;
    };
    const Case cases[] = {
        {"no_installments_own_guaranteed", "50", {}, true},
        {"no_installments_own_not", "51", {}, false},
        {"no_installments_no_type", "null", {}, false},
        {"all_guaranteed", "50", {"50", "50"}, true},
        {"installments_guaranteed_own_not", "51", {"50"}, false},
        {"mixed_installments", "50", {"50", "51"}, false},
        {"installments_not_guaranteed", "50", {"51"}, false},
        {"installment_without_type", "50", {"null"}, false},
    };
    pessoa(20, "0", "1");
    int linha = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int nf = 100 + linha, base = 1000 + linha * 10;
        ++linha;
        operacao(nf, 20, "100", c.tpPagtoOperacao);
        int n = 0;
        for (const char* tp : c.parcelas)
            testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                                 " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA,"
                                                 " ID_TP_PAGTO, ID_NF_COMERCIO) values (%1, 20, 1, 1, 2, '2026-01-01', '2026-02-01',"
                                                 " 50, 0, %2, %3)")
                                      .arg(base + n++)
                                      .arg(QLatin1String(tp))
                                      .arg(nf)});
        publica();
        EXPECT_EQ(VerificaPagtoGarantidoOperacao(nf), c.garantido);
    }
}

TEST_F(CreditoPessoa, UsedCreditWindowOfAPerson)
{
    MostraLimiteCreditoUtilizado(31);
    EXPECT_EQ(janelas.utilizados, std::vector<int>{31});
}

TEST(LegendaValidadeCredito, CaptionAndColour)
{
    using Cor = finance::LegendaValidadeCredito::Cor;
    const QDate hoje(2026, 3, 10);
    struct Case {
        const char* name;
        QDateTime validade;
        const char* texto;
        Cor cor;
    };
    const Case cases[] = {
        {"none", QDateTime(), "", Cor::Inalterada},
        {"zero_date", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "", Cor::Inalterada},
        {"three_days_ahead", QDateTime(QDate(2026, 3, 13), QTime(0, 0)), "Válido por mais 3 dias", Cor::Verde},
        {"today", QDateTime(hoje, QTime(0, 0)), "Válido apenas para hoje", Cor::Verde},
        {"one_day_ago_plural", QDateTime(QDate(2026, 3, 9), QTime(0, 0)), "Venceu a 1 dias", Cor::Vermelha},
        {"thousands_grouped", QDateTime(hoje.addDays(-1500), QTime(0, 0)), "Venceu a 1.500 dias", Cor::Vermelha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto legenda = finance::legendaValidadeCredito(c.validade, hoje);
        EXPECT_EQ(legenda.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(legenda.cor, c.cor);
    }
}

}  // namespace
