#include "people/UnAtualizarPessoas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace {

const char* const kSemSelecao =
    "Não existe nenhuma pessoa selecionada para fazer a alteração. Utilize a rotina de Alterar Seleção de Pessoas";

// Each test starts from the same committed state: persons 10000..10999
// selected, with region 1, situation 2, cost centre 3, payment form 4,
// active, credit situation 5, limit 100 and validity 2030-01-01; persons
// 20000 and 20001 with the same values but not selected.
class AtualizarPessoas : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        testsupport::gravaComitado({
            QStringLiteral("delete from cad_pessoa where id_pessoa >= 10000"),
            QStringLiteral("execute block as declare i integer = 0; begin while (i < 1002) do begin "
                           "insert into cad_pessoa (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_SELECIONADO, ID_REGIAO_VENDA, "
                           "ID_ST_PESSOA, ID_CENTRO_CUSTO, ID_TP_PAGTO, ST_ATIVO_INATIVO, ID_ST_CREDITO, VL_LIMITE_CREDITO, "
                           "DT_VALIDADE_CREDITO, PO_COMISSAO) values (iif(:i < 1000, 10000 + :i, 19000 + :i), 'P' || :i, 'P', 'P', "
                           "iif(:i < 1000, 'S', 'N'), 1, 2, 3, 4, 'S', 5, 100, '2030-01-01', 1.5); i = i + 1; end end"),
        });
    }

    void TearDown() override
    {
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    template <class F>
    static QString recusa(F&& f)
    {
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }

    // How many persons (selected or not) match the condition, read on a
    // second attachment: only what was committed counts.
    static int conta(const char* condicao, bool selecionados = true)
    {
        return testsupport::readFromSecondAttachment(databasePath(),
                                                     QStringLiteral("select count(*) from cad_pessoa where id_pessoa >= 10000 "
                                                                    "and st_selecionado %1 'S' and (%2)")
                                                         .arg(selecionados ? QStringLiteral("=") : QStringLiteral("<>"),
                                                              QLatin1String(condicao)))
            .toInt();
    }

    // The initial values are all still there, on both sets of persons.
    static void semMudanca(const char* exceto = "")
    {
        const std::pair<const char*, const char*> colunas[] = {
            {"regiao", "ID_REGIAO_VENDA = 1"},        {"situacao", "ID_ST_PESSOA = 2"},
            {"centro", "ID_CENTRO_CUSTO = 3"},        {"pagto", "ID_TP_PAGTO = 4"},
            {"ativo", "ST_ATIVO_INATIVO = 'S'"},      {"credito", "ID_ST_CREDITO = 5"},
            {"limite", "VL_LIMITE_CREDITO = 100"},    {"validade", "DT_VALIDADE_CREDITO = '2030-01-01'"},
            {"comissao", "PO_COMISSAO = 1.5"},        {"vendedor", "ID_VENDEDOR is null"},
        };
        for (const auto& [nome, condicao] : colunas) {
            if (QLatin1String(nome) != QLatin1String(exceto))
                EXPECT_EQ(conta(condicao), 1000) << nome;
            EXPECT_EQ(conta(condicao, false), 2) << nome << " (not selected)";
        }
    }
};

TEST_F(AtualizarPessoas, NoSelectionRefusesEveryPage)
{
    testsupport::gravaComitado({QStringLiteral("update cad_pessoa set st_selecionado = 'N'")});
    EXPECT_EQ(people::ContaPessoasSelecionadasAtualizar(), 0);
    people::InformacoesPessoas i;
    i.ativo = 2;
    people::ComissoesPessoas c;
    c.comissionado[0] = 5;
    people::ApagaInformacoes a;
    a.vendedor = true;
    people::CreditoPessoas cr;
    cr.alterarSituacao = true;
    cr.situacao = 9;
    const std::function<void()> acoes[] = {
        [&] { people::AlteraInformacoesPessoas(i); }, [&] { people::AlteraComissoesPessoas(c); },
        [&] { people::ApagaInformacoesPessoas(a); },  [&] { people::AlteraCreditoPessoas(cr); },
        [&] { people::AtualizaPessoasSelecionadasApp(true); },
    };
    for (const auto& acao : acoes)
        EXPECT_EQ(recusa(acao), QString::fromUtf8(kSemSelecao));
    EXPECT_EQ(conta("ST_ATIVO_INATIVO = 'S' and ID_VENDEDOR is null and ID_ST_CREDITO = 5", false), 1002);
}

TEST_F(AtualizarPessoas, InactiveAloneChangesOnlyTheActiveFlag)
{
    EXPECT_EQ(recusa([] { people::AlteraInformacoesPessoas({}); }), QStringLiteral("Marque as informações que serão alteradas"));
    people::InformacoesPessoas i;
    i.ativo = 2;
    int passos = 0;
    people::AlteraInformacoesPessoas(i, [&passos](int) { ++passos; });
    EXPECT_EQ(passos, 1000);
    EXPECT_EQ(conta("ST_ATIVO_INATIVO = 'N'"), 1000);
    semMudanca("ativo");
}

TEST_F(AtualizarPessoas, ClearingTheCostCentreAlone)
{
    EXPECT_EQ(recusa([] { people::ApagaInformacoesPessoas({}); }), QStringLiteral("Informe o campo que deseja apagar"));
    people::ApagaInformacoes a;
    a.centroCusto = true;
    people::ApagaInformacoesPessoas(a);
    EXPECT_EQ(conta("ID_CENTRO_CUSTO is null"), 1000);
    semMudanca("centro");
}

TEST_F(AtualizarPessoas, CreditChecksAndTheSituationAlone)
{
    struct Caso {
        bool limite, validade, situacao;
        int valorLimite;
        QDate data;
        int idSituacao;
        const char* mensagem;
    } casos[] = {
        {false, false, false, 0, {}, 0, "Marque as informações que serão alteradas"},
        {true, false, false, 0, {}, 0, "Informe o valor do Limite de Crédito a ser atribuído"},
        {true, false, false, -5, {}, 0, "Informe o valor do Limite de Crédito a ser atribuído"},
        {false, true, false, 0, {}, 0, "Informe a Data de Validade do limite de crédito a ser atribuída"},
        {false, false, true, 0, {}, 0, "Informe a Situação do Crédito a ser atribuída"},
    };
    for (const Caso& c : casos) {
        people::CreditoPessoas cr;
        cr.alterarLimite = c.limite;
        cr.limite = Decimal(c.valorLimite);
        cr.alterarValidade = c.validade;
        cr.validade = c.data;
        cr.alterarSituacao = c.situacao;
        cr.situacao = c.idSituacao;
        EXPECT_EQ(recusa([&] { people::AlteraCreditoPessoas(cr); }), QString::fromUtf8(c.mensagem));
    }
    semMudanca();

    people::CreditoPessoas cr;
    cr.alterarSituacao = true;
    cr.situacao = 9;
    cr.validade = QDate(2031, 5, 5);  // preset on the screen, not asked for
    cr.limite = Decimal(900);
    people::AlteraCreditoPessoas(cr);
    EXPECT_EQ(conta("ID_ST_CREDITO = 9"), 1000);
    semMudanca("credito");

    people::CreditoPessoas limite;
    limite.alterarLimite = true;
    limite.limite = Decimal::fromSql(QStringLiteral("1234.56"));
    limite.alterarValidade = true;
    limite.validade = QDate(2031, 5, 5);
    people::AlteraCreditoPessoas(limite);
    EXPECT_EQ(conta("VL_LIMITE_CREDITO = 1234.56 and DT_VALIDADE_CREDITO = '2031-05-05'"), 1000);
}

TEST_F(AtualizarPessoas, CommissionsAndTheirTerms)
{
    EXPECT_EQ(recusa([] { people::AlteraComissoesPessoas({}); }), QStringLiteral("Informe o campo que deseja alterar"));
    people::ComissoesPessoas soBandeira;
    soBandeira.comissao[2].pagtoAntecipado = true;
    EXPECT_EQ(recusa([&] { people::AlteraComissoesPessoas(soBandeira); }), QString()) << "a flag alone counts as asked";
    EXPECT_EQ(conta("ST_CREDITO_FAT3 is null"), 1000) << "but is written only with its commission";

    people::ComissoesPessoas c;
    c.comissionado[0] = 77;
    c.comissao[1].alterar = true;
    c.comissao[1].percentual = Decimal::fromSql(QStringLiteral("2.5"));
    c.comissao[1].pagtoAntecipado = true;
    c.comissao[1].adicional = true;
    people::AlteraComissoesPessoas(c);
    EXPECT_EQ(conta("ID_VENDEDOR = 77 and PO_COMISS_SUPER = 2.5 and ST_CREDITO_FAT2 = 'S' and ST_COMIISAO_AD2 = 'S'"), 1000);
    EXPECT_EQ(conta("PO_COMISSAO = 1.5 and ID_REPRESENTANTE is null"), 1000);
}

TEST_F(AtualizarPessoas, AFailureHalfWayLeavesEveryPersonAndTheFormsTransaction)
{
    auto& c = shared::mainConnection();
    // The forms' transaction holds a change of its own, not committed.
    platform::db::exec(c.IBTransaction, QStringLiteral("update cad_pessoa set nm_pessoa = 'PENDENTE' where id_pessoa = 20000"));

    // Another workstation holds the 500th selected person.
    platform::db::Database outra;
    platform::db::Transaction trOutra(&outra);
    outra.setDatabaseName(databasePath());
    outra.setDefaultTransaction(&trOutra);
    platform::db::Query edicao(&outra, &trOutra);
    edicao.setSql(QStringLiteral("update cad_pessoa set nm_pessoa = 'OUTRA' where id_pessoa = 10499"));
    edicao.exec();

    people::CreditoPessoas cr;
    cr.alterarSituacao = true;
    cr.situacao = 9;
    int passos = 0;
    try {
        people::AlteraCreditoPessoas(cr, [&passos](int) { ++passos; });
        FAIL() << "the held person was written";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_EQ(passos, 499);
    trOutra.rollback();
    outra.disconnect();

    EXPECT_EQ(conta("ID_ST_CREDITO = 9"), 0) << "none of the 499 before it stays changed";
    semMudanca();
    EXPECT_EQ(platform::db::scalarOr<QString>(c.IBTransaction, QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = 20000"),
                                              {}, QString()),
              QStringLiteral("PENDENTE"))
        << "the forms' transaction keeps its change";
    EXPECT_EQ(conta("NM_PESSOA = 'PENDENTE'", false), 0) << "and it was not committed";
}

// The app page against a local server.
class AtualizarPessoasApp : public AtualizarPessoas {
protected:
    void SetUp() override
    {
        AtualizarPessoas::SetUp();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        server_->set(QStringLiteral("/api/clientes"), 201, R"({"success": true, "data": {"id": 555}})");
        server_->set(QStringLiteral("/api/clientes/A1"), 200, R"({"success": true})");
        server_->set(QStringLiteral("/api/clientes/555"), 200, R"({"success": true})");
        // Persons 30001..30004: a seller with its app id, a price table,
        // a payment form and plan known to the app. 30001 is in the app and
        // already updated (2); 30002 is new; 30003 and 30004 lack the price
        // table, 30004 being in the app.
        testsupport::gravaComitado({
            QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S', DS_TOKEN_APP_FORCA_VENDA = 'tok'"),
            QStringLiteral("update cad_pessoa set st_selecionado = 'N'"),
            QStringLiteral("delete from cad_pessoa where id_pessoa between 30000 and 30004"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR_APP_FORCA_VENDA) "
                           "values (30000, 'V', 'VENDEDOR', 'V', 'V-1')"),
            QStringLiteral("update or insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ID_APP_FORCA_VENDA) "
                           "values (30000, 'TAB', 'T1') matching (ID_TABELA_PRECO)"),
            QStringLiteral("update or insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ID_APP_FORCA_VENDA) "
                           "values (30000, 'A VISTA', 1, 'P1') matching (ID_PLANO_PAGTO)"),
            QStringLiteral("update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_APP_FORCA_VENDA) "
                           "values (30000, 'DINHEIRO', 'F1') matching (ID_TP_PAGTO)"),
        });
        auto cliente = [](int id, const char* tabela, const char* idApp, const char* situacao) {
            return QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, "
                                  "ID_VENDEDOR, ID_TABELA_PRECO, ID_TP_PAGTO, ID_PLANO_PAGTO, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA, "
                                  "ID_APP_FORCA_VENDA, ST_SITUACAO_APP, ST_SELECIONADO) values (%1, 'C%1', 'CLIENTE %1', 'C', 'J', "
                                  "'11222333000181', 30000, %2, 30000, 30000, '1', 'R', %3, %4, 'S')")
                .arg(id)
                .arg(QLatin1String(tabela), QLatin1String(idApp), QLatin1String(situacao));
        };
        testsupport::gravaComitado({cliente(30001, "30000", "'A1'", "'2'"), cliente(30002, "30000", "null", "null"),
                                    cliente(30003, "null", "null", "null"), cliente(30004, "null", "'B1'", "null")});
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        AtualizarPessoas::TearDown();
    }

    static QString situacaoApp(int id)
    {
        return testsupport::readFromSecondAttachment(databasePath(),
                                                     QStringLiteral("select st_situacao_app from cad_pessoa where id_pessoa = %1").arg(id))
            .trimmed();
    }

    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(AtualizarPessoasApp, IgnoringTheUpdatedOnesAndMarkingThoseWithoutConditions)
{
    const people::ResultadoAppPessoas r = people::AtualizaPessoasSelecionadasApp(true);
    EXPECT_EQ(r.processados, 4);
    EXPECT_EQ(r.falhaInclusao, 1);
    EXPECT_EQ(r.falhaAlteracao, 1);
    EXPECT_EQ(r.falhas(), 2);
    const QStringList pedidos = server_->asked();
    ASSERT_EQ(pedidos.size(), 1) << pedidos.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(situacaoApp(30001), QStringLiteral("2"));
    EXPECT_EQ(situacaoApp(30002), QStringLiteral("1"));
    EXPECT_EQ(situacaoApp(30003), QStringLiteral("5")) << "never sent";
    EXPECT_EQ(situacaoApp(30004), QStringLiteral("6")) << "already in the app";
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select ds_mensagem_api_app from cad_pessoa where id_pessoa = 30003")),
              QStringLiteral("Sem as condições para atualizar"));

    // Unchecked, the person already updated goes again.
    const people::ResultadoAppPessoas r2 = people::AtualizaPessoasSelecionadasApp(false);
    EXPECT_EQ(r2.falhas(), 2);
    bool alterado = false;
    for (const QByteArray& p : server_->requests())
        alterado = alterado || p.startsWith("PUT /api/clientes/A1 ");
    EXPECT_TRUE(alterado);
}

TEST_F(AtualizarPessoasApp, TheClosingCountCoversMoreThanOneThousandFiveHundredPersons)
{
    // 1,600 selected persons without a seller: each is marked and counted.
    testsupport::gravaComitado({
        QStringLiteral("update cad_pessoa set st_selecionado = 'N'"),
        QStringLiteral("execute block as declare i integer = 0; begin while (i < 1600) do begin "
                       "insert into cad_pessoa (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_SELECIONADO) "
                       "values (40000 + :i, 'Q' || :i, 'Q', 'Q', 'S'); i = i + 1; end end"),
    });
    const people::ResultadoAppPessoas r = people::AtualizaPessoasSelecionadasApp(true);
    EXPECT_EQ(r.processados, 1600);
    EXPECT_EQ(r.falhaInclusao, 1600);
    EXPECT_TRUE(server_->asked().isEmpty());
}

}  // namespace
