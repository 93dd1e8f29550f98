/*
 * Exercises the person routines that reach outside the person form: the sales app, the external
 * service system, the company registry, the EFD profile, copying, quick registration, the NF-e
 * check and the ST registrations. A local fake web server stands for the remote services, a hook
 * records the addresses that would be opened, and Script captures messages and supplies answers.
 * Rows are written with gravaComitado before a routine runs and read back with leComitado, because
 * the routines work on their own transactions. Many refusals end in SilentAbort after a message,
 * so those tests check both.
 */
#include "people/UnAppForcaVenda.h"
#include "people/UnCadastroRapidoPessoa.h"
#include "people/UnConsultaCNPJ.h"
#include "people/UnDuplicarPessoa.h"
#include "people/UnInscricoesST.h"
#include "people/UnValidarPessoaNFe.h"
#include "people/UnPerfilEFD.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/FakeWebServer.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::db::Query;
using platform::ui::Script;

namespace {

// Every test uses its own keys; rows the routines read on other
// transactions are committed first (testsupport::gravaComitado).
class LigacoesPessoa : public testsupport::DatabaseSuite {
protected:
    // A new server for every test means the request list starts empty and the counts below are
    // exact. The sales app is switched on and given a token here; tests about the switch or the
    // token change the row themselves.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        server_ = std::make_unique<testsupport::FakeWebServer>();
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
        shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), QStringLiteral("https://campo.example/"));
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos_ << u.toString();
                                     return true;
                                 },
                                 {}});
        testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S',"
                              " DS_TOKEN_APP_FORCA_VENDA = 'tok-123'")});
    }
    // The hook holds a pointer to this fixture and the settings hold the server's address, so both
    // are cleared before the server and the fixture go away.
    void TearDown() override
    {
        shared::setDesktopHooks({});
        shared::clearSettingValues();
        server_.reset();
        DatabaseSuite::TearDown();
    }

    // A client ready for the app: seller 9xx1 with its app id, a price
    // table, a payment form and a plan that were sent to the app.
    void clienteCompleto(int id)
    {
        // arg replaces each occurrence of the lowest numbered marker. Here %1 is the seller's key,
        // id + 1; in the next insert the first arg fills every %1 with the client's key and the
        // second fills %2 with the seller's. For 9100 the seller is 9101. The quotes and the
        // ampersand in the client's name are there to test the JSON escaping.
        testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA,"
                              " ID_VENDEDOR_APP_FORCA_VENDA) values (%1, 'V%1', 'VENDEDOR %1', 'VEND', 'F', 'V-77')")
                   .arg(id + 1),
               QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA,"
                              " NO_CNPJ_CPF, ID_VENDEDOR, ID_TABELA_PRECO, ID_TP_PAGTO, ID_PLANO_PAGTO,"
                              " CT_CONTRIBUINTE_ICMS, CT_CATEGORIA) values (%1, 'C%1', 'CLIENTE \"%1\" & CIA', 'CLI',"
                              " 'J', '11222333000181', %2, %1, %1, %1, '1', 'R')")
                   .arg(id)
                   .arg(id + 1),
               QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ID_APP_FORCA_VENDA)"
                              " values (%1, 'TAB', 'T1')").arg(id),
               QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS,"
                              " ID_APP_FORCA_VENDA) values (%1, 'A VISTA', 1, 'P1')").arg(id),
               QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_APP_FORCA_VENDA)"
                              " values (%1, 'DINHEIRO', 'F1')").arg(id)});
    }

    // A city for the addresses, created once per suite.
    static int cidade()
    {
        // The row is committed and outlives the test that created it, so the count prevents a
        // duplicate key when a later test asks for the city again. State ZZ is created under the
        // same condition, before the city that names it.
        if (testsupport::leComitado(QStringLiteral("select count(*) from tab_cidade where id_cidade = 9900")) == QLatin1String("0"))
            testsupport::gravaComitado({QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZZ', 'TESTE', 2)"),
                   QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9900, 'X', 'ZZ')")});
        return 9900;
    }

    // Held by pointer so that each test can create it in SetUp and drop it in TearDown.
    std::unique_ptr<testsupport::FakeWebServer> server_;
    QStringList abertos_;
};

// Follows one client through include, refused update and delete. The stored ST_SITUACAO_APP tells
// the last outcome: 1 for included, 6 for a failed update and 4 for deleted; the next test shows 5
// for a failed include.
TEST_F(LigacoesPessoa, AppIncluiEnviaClienteComTokenEGravaId)
{
    clienteCompleto(9100);
    // The service sends the id as a number; it is stored as 4321 and becomes part of the path of
    // the following calls.
    server_->set(QStringLiteral("/api/clientes"), 201, R"({"success": true, "data": {"id": 4321}})");

    people::AtualizaPessoaApp(9100);

    ASSERT_EQ(server_->requests().size(), 1);
    const QByteArray pedido = server_->requests().first();
    EXPECT_TRUE(pedido.startsWith("POST /api/clientes "));
    EXPECT_TRUE(pedido.contains("Authorization: Bearer tok-123\r\n"));
    // The body starts after the blank line that ends the headers, and the 4 skips the two line
    // breaks. Parsing it, rather than searching the text, proves that the quotes in the name were
    // escaped properly.
    const QJsonObject corpo = QJsonDocument::fromJson(pedido.mid(pedido.indexOf("\r\n\r\n") + 4)).object();
    EXPECT_EQ(corpo.value("razao_social").toString(), QStringLiteral("CLIENTE \"9100\" & CIA"));
    // The seller, price table and plan go out with the values of their own rows: V-77 from person
    // 9101, T1 from the price table and the plan's description. The keys of this database are not
    // what the service receives.
    EXPECT_EQ(corpo.value("vendedor_id").toString(), "V-77");
    EXPECT_EQ(corpo.value("tabela_id").toString(), "T1");
    EXPECT_EQ(corpo.value("obs_plano_pagamento").toString(), "A VISTA");
    EXPECT_EQ(testsupport::leComitado("select ID_APP_FORCA_VENDA from cad_pessoa where id_pessoa = 9100"), "4321");
    EXPECT_EQ(testsupport::leComitado("select ST_SITUACAO_APP from cad_pessoa where id_pessoa = 9100"), "1");
    EXPECT_EQ(testsupport::leComitado("select DS_RETORNO_API_APP from cad_pessoa where id_pessoa = 9100"), "True");
    // The answer carried no message, so the text stored is the routine's own. A refusal further
    // down stores the message of the service instead.
    EXPECT_EQ(testsupport::leComitado("select DS_MENSAGEM_API_APP from cad_pessoa where id_pessoa = 9100"), "Incluído com sucesso");

    // With an app id the next call is an update of that client; a refusal
    // of the service is recorded as a failed update.
    server_->set(QStringLiteral("/api/clientes/4321"), 422, R"({"success": false, "message": "CNPJ duplicado"})", "Unprocessable");
    people::AtualizaPessoaApp(9100);
    ASSERT_EQ(server_->requests().size(), 2);
    // The stored id turns the same call into a PUT. The refusal does not clear that id, which the
    // deletion below still uses in its path.
    EXPECT_TRUE(server_->requests().at(1).startsWith("PUT /api/clientes/4321 "));
    EXPECT_EQ(testsupport::leComitado("select ST_SITUACAO_APP from cad_pessoa where id_pessoa = 9100"), "6");
    EXPECT_EQ(testsupport::leComitado("select DS_RETORNO_API_APP from cad_pessoa where id_pessoa = 9100"), "False");
    EXPECT_EQ(testsupport::leComitado("select DS_MENSAGEM_API_APP from cad_pessoa where id_pessoa = 9100"), "CNPJ duplicado");

    // Deletion clears the app id and marks the client deleted; a second
    // deletion is refused before any call.
    server_->set(QStringLiteral("/api/clientes/4321"), 200, R"({"success": true})");
    people::ExcluiPessoaApp(9100);
    EXPECT_TRUE(server_->requests().at(2).startsWith("DELETE /api/clientes/4321 "));
    EXPECT_EQ(testsupport::leComitado("select ST_SITUACAO_APP from cad_pessoa where id_pessoa = 9100"), "4");
    // leComitado writes <null> for a null column, which is different from an empty text. Deletion
    // leaves null here, while a failed first include leaves an empty text.
    EXPECT_EQ(testsupport::leComitado("select ID_APP_FORCA_VENDA from cad_pessoa where id_pessoa = 9100"), "<null>");
    EXPECT_THROW(people::ExcluiPessoaApp(9100), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), "Este registro já foi excluído no APP");
    // The count stays at 3: one POST, one PUT and one DELETE. The refused second deletion sent
    // nothing.
    EXPECT_EQ(server_->requests().size(), 3);
}

// Calls the include directly, so person 9200 needs no seller; AtualizaPessoaApp would refuse such
// a person before any call. A failed include returns an empty id and raises no abort.
TEST_F(LigacoesPessoa, AppServicoForaDoArRegistraFalhaDaInclusao)
{
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA)"
                          " values (9200, 'C9200', 'CLIENTE', 'CLI', 'F')")});
    // Nothing is expected to listen on port 1 of the local machine, so the connection itself fails
    // and there is no HTTP status at all.
    shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), QStringLiteral("http://127.0.0.1:1/api"));
    EXPECT_EQ(people::IncluiClienteAppForcaVenda(9200), QString());
    EXPECT_EQ(testsupport::leComitado("select ST_SITUACAO_APP from cad_pessoa where id_pessoa = 9200"), "5");
    EXPECT_EQ(testsupport::leComitado("select ID_APP_FORCA_VENDA from cad_pessoa where id_pessoa = 9200"), "");
    // The exact text depends on the network layer, so only its presence is checked.
    EXPECT_NE(testsupport::leComitado("select DS_MENSAGEM_API_APP from cad_pessoa where id_pessoa = 9200"), "<null>");

    // The service answered but with an error status and no JSON.
    shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api"));
    server_->set(QStringLiteral("/api/clientes"), 500, "oops", "Internal");
    EXPECT_EQ(people::IncluiClienteAppForcaVenda(9200), QString());
    EXPECT_EQ(testsupport::leComitado("select DS_RETORNO_API_APP from cad_pessoa where id_pessoa = 9200"), "False");
    // When the body is not JSON, the raw body becomes the recorded message.
    EXPECT_EQ(testsupport::leComitado("select DS_MENSAGEM_API_APP from cad_pessoa where id_pessoa = 9200"), "oops");
}

// A token or header value carrying a line break never reaches the wire.
TEST_F(LigacoesPessoa, RequisicaoRecusaCabecalhoComQuebraDeLinha)
{
    // The line break sits inside one header value and would start a second header if sent. The
    // request has to be refused as a whole, with completed false, before anything reaches the
    // server.
    const auto r = platform::net::httpRequest(QStringLiteral("POST"), server_->base() + QStringLiteral("/api/x"), "{}",
                                              QStringLiteral("application/json"),
                                              {QByteArray("Authorization: Bearer a\r\nX-Injected: 1")});
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(server_->requests().isEmpty());
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA)"
                          " values (9250, 'C9250', 'CLIENTE', 'F')"),
           QStringLiteral("update tab_parametro set DS_TOKEN_APP_FORCA_VENDA = 'a' || ascii_char(10) || 'X: 1'")});
    // The same rule seen from the caller, this time with a single line feed, character 10, in the
    // stored token. The include does not send, returns an empty id and records status 5 like any
    // other failed include.
    EXPECT_EQ(people::IncluiClienteAppForcaVenda(9250), QString());
    EXPECT_TRUE(server_->requests().isEmpty());
    EXPECT_EQ(testsupport::leComitado("select ST_SITUACAO_APP from cad_pessoa where id_pessoa = 9250"), "5");
}

TEST_F(LigacoesPessoa, AppRecusasAntesDeQualquerChamada)
{
    // Three people for three situations: 9300 has no seller, 9301 is a seller without an app id,
    // and 9302 points to 9301. The seller is inserted before the client that refers to it.
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA)"
                          " values (9300, 'C9300', 'SEM VENDEDOR', 'SV', 'F')"),
           QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA)"
                          " values (9301, 'C9301', 'VENDEDOR SEM APP', 'VS', 'F')"),
           QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, ID_VENDEDOR)"
                          " values (9302, 'C9302', 'COM VENDEDOR', 'CV', 'F', 9301)")});
    // The update and delete routines share a signature, so one table of function pointers covers
    // both. Each row expects an abort together with its own message.
    struct Caso {
        int pessoa;
        void (*acao)(int);
        QString mensagem;
    } casos[] = {
        {9300, people::AtualizaPessoaApp, "Para atualizar o cliente no APP precisa informar o vendedor na aba 2E."},
        {9302, people::AtualizaPessoaApp,
         "Para atualizar o cliente no APP precisa informar o ID do vendedor no APP na aba 3B do cadastro do Vendedor"},
        {9300, people::ExcluiPessoaApp, "Este registro não foi cadastrado no APP"},
    };
    for (const Caso& caso : casos) {
        EXPECT_THROW(caso.acao(caso.pessoa), platform::SilentAbort);
        EXPECT_EQ(testsupport::ultimaMensagem(), caso.mensagem);
    }
    testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'N'")});
    // Person 9300 still has no seller, yet the message is now about the app being disabled. That
    // check therefore comes before the one for the seller.
    EXPECT_THROW(people::AtualizaPessoaApp(9300), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), "O APP Força de Vendas precisa estar habilitado");
    // Covers all four refusals above: none of them may contact the service.
    EXPECT_TRUE(server_->requests().isEmpty());
}

// CD_INTERNO_AUVO carries the state of the request: -1 means the include failed, with the reason
// in DS_RETORNO_AUVO, 0 means it is waiting, and a code such as 555 means the client exists on the
// other side. The include only marks the row; the test plays the part of the integration that
// writes the code.
TEST_F(LigacoesPessoa, AtendimentoExternoEstadosDaInclusao)
{
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA,"
                          " CD_INTERNO_AUVO, DS_RETORNO_AUVO) values (9400, 'C9400', 'CLIENTE', 'CLI', 'F', -1,"
                          " 'Endereço inválido')")});
    // Failed before: consultation shows the reason; a new request without
    // coordinates is refused.
    EXPECT_THROW(people::ConsultaClienteAuvo(9400), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(),
              "Este cliente não foi incluído no Sistema Auvo.\nMotivo: \nEndereço inválido");
    EXPECT_THROW(people::IncluiClienteAuvo(9400), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), "Para fazer a inclusão no Sistema Auvo é necessário que sejam informadas as "
                                "coordenadas GPS (latitude e Longitude) do endereço de entrega.");
    // The refusal leaves the failed state as it was, so the reason can still be consulted.
    EXPECT_EQ(testsupport::leComitado("select CD_INTERNO_AUVO from cad_pessoa where id_pessoa = 9400"), "-1");

    // With a delivery address that has coordinates the request is marked.
    testsupport::gravaComitado({QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, ST_ENTREGA,"
                          " NM_LOGRADOURO, NO_LATITUDE_MAP) values (9400, 9400, '01001000', %1, 'S', 'RUA', -23.5)")
               .arg(cidade())});
    // The accepted request ends in SilentAbort too. Here the exception only closes the flow after
    // a message, so success has to be read from the message and from the stored 0.
    EXPECT_THROW(people::IncluiClienteAuvo(9400), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), "Este cliente será incluído automaticamente no Sistema Auvo. Aguarde alguns "
                                "instantes e clique no botão para consultar.");
    EXPECT_EQ(testsupport::leComitado("select CD_INTERNO_AUVO from cad_pessoa where id_pessoa = 9400"), "0");
    // A second request only repeats the waiting message.
    EXPECT_THROW(people::IncluiClienteAuvo(9400), platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), "Este cliente já está sendo incluído no Sistema Auvo. Aguarde alguns instantes e "
                                "clique no botão para consultar.");

    // The integration wrote the code: the consultation opens its page.
    testsupport::gravaComitado({QStringLiteral("update cad_pessoa set CD_INTERNO_AUVO = 555 where id_pessoa = 9400")});
    people::ConsultaClienteAuvo(9400);
    // The page address is the configured site, which already ends in a slash, followed by the
    // fixed path and the client's code.
    EXPECT_EQ(abertos_, QStringList{"https://campo.example/gerenciarClientes/cliente/555"});
    // A site that is not an http(s) address opens nothing.
    shared::setSettingValue(QStringLiteral("AtendimentoExterno/Site"), QStringLiteral("file:///etc/"));
    EXPECT_THROW(people::ConsultaClienteAuvo(9400), platform::SilentAbort);
    // The size is still 1, from the earlier opening, so the refused site never reached the hook.
    EXPECT_EQ(abertos_.size(), 1);
}

// Saves a full profile, reads it back, then saves again with some fields cleared. Values are
// chosen so that a swapped or dropped column shows up, and the nullable fields are checked for the
// difference between zero and absent.
TEST_F(LigacoesPessoa, PerfilEFDPrimeiraGravacaoEscreveTudo)
{
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_EMPRESA)"
                          " values (9500, 'E9500', 'EMPRESA', 'EMP', 'J', 'S')")});
    // No row: the defaults.
    const people::PerfilEFD vazio = people::CarregaPerfilEFD(9500);
    EXPECT_EQ(vazio.perfil, "A");
    EXPECT_EQ(vazio.atividade, 0);
    // A missing row must leave this without a value, because 0 is a real choice for it, as the
    // save below shows.
    EXPECT_FALSE(vazio.naturezaPJ.has_value());

    people::PerfilEFD p;
    p.perfil = QStringLiteral("B");
    p.atividade = 9;
    p.blocoK = true;
    p.blocoH = true;
    // The apostrophe would break a statement built by plain joining of text, so it must come back
    // unchanged.
    p.codigoContabilInventario = QStringLiteral("1.1.3'01");
    p.naturezaPJ = 0;
    p.regimeCumulativo = 9;
    p.incidenciaPrevidencia = 2;
    p.codigoReceitaPrevidencia = QStringLiteral("299101");
    // Brazilian notation uses the dot for thousands and the comma for decimals, so 1.234,5 is
    // stored as 1234.50.
    p.receitaTotal = Decimal::fromBrazilian(QStringLiteral("1.234,5"));
    p.campoM200 = 8;
    p.receitaPIS = QStringLiteral("6912");
    p.contribuicaoSocialPIS = 51;
    p.campoM600 = 12;
    p.receitaCOFINS = QStringLiteral("5856");
    p.contribuicaoSocialCOFINS = 1;
    people::VersoesEFD v;
    v.versaoFiscal = 3;
    v.versaoContribuicoes = 6;
    // A leap day, which only survives if the date is passed through whole.
    v.alteracaoPlanoContas = QDate(2024, 2, 29);
    people::GravaPerfilEFD(9500, p, v);

    EXPECT_EQ(testsupport::leComitado("select count(*) from cad_pessoa_efd where id_nossa_empresa = 9500"), "1");
    EXPECT_EQ(testsupport::leComitado("select cast(VL_REC_TOT as varchar(20)) from cad_pessoa_efd where id_nossa_empresa = 9500"), "1234.50");
    const people::PerfilEFD lido = people::CarregaPerfilEFD(9500);
    EXPECT_EQ(lido.perfil, "B");
    EXPECT_EQ(lido.atividade, 9);
    EXPECT_TRUE(lido.blocoK);
    EXPECT_TRUE(lido.blocoH);
    EXPECT_EQ(lido.codigoContabilInventario, "1.1.3'01");
    // Zero comes back as zero, not as an absent value.
    EXPECT_EQ(lido.naturezaPJ, 0);
    EXPECT_EQ(lido.regimeCumulativo, 9);
    EXPECT_EQ(lido.incidenciaPrevidencia, 2);
    // This field was left unset in p, so it must be read back without a value.
    EXPECT_FALSE(lido.incidenciaTributaria.has_value());
    EXPECT_EQ(lido.campoM200, 8);
    EXPECT_EQ(lido.receitaPIS, "6912");
    EXPECT_EQ(lido.contribuicaoSocialPIS, 51);
    EXPECT_EQ(lido.campoM600, 12);
    EXPECT_EQ(lido.receitaCOFINS, "5856");
    EXPECT_EQ(lido.contribuicaoSocialCOFINS, 1);
    EXPECT_TRUE(lido.receitaTotal == Decimal::fromSql(QStringLiteral("1234.50")));
    // Loaded without a person's key: the versions belong to the installation, and the date is read
    // from tab_parametro at the end of this test.
    const people::VersoesEFD vl = people::CarregaVersoesEFD();
    EXPECT_EQ(vl.versaoFiscal, 3);
    EXPECT_EQ(vl.versaoContribuicoes, 6);
    EXPECT_EQ(vl.alteracaoPlanoContas, QDate(2024, 2, 29));

    // A second save updates the same row; cleared values become null.
    p.blocoK = false;
    p.receitaPIS.clear();
    p.campoM200 = 0;
    // The empty VersoesEFD is written too, and clears the date saved before. A caller who changes
    // only the profile has to pass the loaded versions back.
    people::GravaPerfilEFD(9500, p, people::VersoesEFD{});
    EXPECT_EQ(testsupport::leComitado("select count(*) from cad_pessoa_efd where id_nossa_empresa = 9500"), "1");
    // A cleared flag is stored as N, while the empty text and the zero of campoM200 become null.
    EXPECT_EQ(testsupport::leComitado("select ST_BLOCO_K from cad_pessoa_efd where id_nossa_empresa = 9500"), "N");
    EXPECT_EQ(testsupport::leComitado("select CD_RECEITA_PIS from cad_pessoa_efd where id_nossa_empresa = 9500"), "<null>");
    EXPECT_EQ(testsupport::leComitado("select NO_CAMPO_REG_M200 from cad_pessoa_efd where id_nossa_empresa = 9500"), "<null>");
    EXPECT_EQ(testsupport::leComitado("select DT_ALT_INC_CTA from tab_parametro"), "<null>");
}

TEST_F(LigacoesPessoa, CopiaLevaSatelitesComChaveDoGerador)
{
    // The function name has to be qualified, because the new variable already hides it in its own
    // initializer.
    const int cidade = LigacoesPessoa::cidade();
    // The original has a tax number, log columns, two addresses and a contact. These separate what
    // a copy must carry over from what it must leave behind.
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA,"
                          " NO_CNPJ_CPF, ID_LOG, DH_LOG) values (9600, 'O9600', 'ORIGINAL', 'ORIG', 'J',"
                          " '11222333000181', 3, '2020-01-01 10:00:00')"),
           QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO)"
                          " values (9600, 9600, '01001000', %1, 'RUA A')")
               .arg(cidade),
           QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO)"
                          " values (9601, 9600, '01001000', %1, 'RUA B')")
               .arg(cidade),
           QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO)"
                          " values (9600, 9600, 'MARIA')"),
           // A person stored meanwhile with the largest key plus one.
           QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA) values (9700, 'X',"
                          " 'OUTRA', 'F')")});
    // The company name is reported before the trade name. The apostrophe in the call below checks
    // that a name is compared as data, not as part of the statement.
    EXPECT_EQ(people::AvisosDuplicidadeCopia(QStringLiteral("ORIGINAL"), QStringLiteral("ORIG"), true),
              (QStringList{"Razão Social já cadastrada", "Nome Fantasia já cadastrado"}));
    EXPECT_TRUE(people::AvisosDuplicidadeCopia(QStringLiteral("NOVA'S"), QStringLiteral("N"), true).isEmpty());

    // Only the name is given. The empty trade name keeps the original's ORIG, the empty tax number
    // is stored as null, and the final 7 is the user recorded in ID_LOG_INC.
    const people::ResultadoCopia r = people::DuplicaPessoa(9600, QStringLiteral("NOVA D'ÁGUA"), QString(), QString(), 7);
    // The key has to pass 9700, the row added above, or the copy would collide with it. Its exact
    // value depends on the state of the database, so it is not fixed here.
    EXPECT_GT(r.novoId, 9700);
    EXPECT_FALSE(r.codigo.isEmpty());
    const QString id = QString::number(r.novoId);
    EXPECT_EQ(testsupport::leComitado("select NM_PESSOA from cad_pessoa where id_pessoa = " + id), "NOVA D'ÁGUA");
    EXPECT_EQ(testsupport::leComitado("select NM_PESQUISA from cad_pessoa where id_pessoa = " + id), "ORIG");
    EXPECT_EQ(testsupport::leComitado("select TP_PESSOA from cad_pessoa where id_pessoa = " + id), "J");
    // The tax number is not copied from the original, unlike the trade name, since two people
    // would then share it.
    EXPECT_EQ(testsupport::leComitado("select NO_CNPJ_CPF from cad_pessoa where id_pessoa = " + id), "<null>");
    EXPECT_EQ(testsupport::leComitado("select ID_LOG from cad_pessoa where id_pessoa = " + id), "<null>");
    // The change log belongs to the original; the copy starts with none and only has its author of
    // inclusion.
    EXPECT_EQ(testsupport::leComitado("select DH_LOG from cad_pessoa where id_pessoa = " + id), "<null>");
    EXPECT_EQ(testsupport::leComitado("select ID_LOG_INC from cad_pessoa where id_pessoa = " + id), "7");
    // Both dates come from the database server, so the clock of the test process plays no part.
    EXPECT_EQ(testsupport::leComitado("select DT_CADASTRO from cad_pessoa where id_pessoa = " + id),
              testsupport::leComitado("select current_date from rdb$database"));
    EXPECT_EQ(testsupport::leComitado("select CD_PESSOA from cad_pessoa where id_pessoa = " + id), r.codigo);
    EXPECT_EQ(testsupport::leComitado("select count(*) from cad_end_pessoa where id_pessoa = " + id), "2");
    // The inner select fixes the order of the streets, because list alone does not promise one.
    EXPECT_EQ(testsupport::leComitado("select list(NM_LOGRADOURO) from (select NM_LOGRADOURO from cad_end_pessoa where id_pessoa = " + id
                 + " order by NM_LOGRADOURO)"),
              "RUA A,RUA B");
    EXPECT_EQ(testsupport::leComitado("select count(*) from cad_contato_pessoa where id_pessoa = " + id + " and nm_contato = 'MARIA'"),
              "1");
    // The original keeps its satellites.
    EXPECT_EQ(testsupport::leComitado("select count(*) from cad_end_pessoa where id_pessoa = 9600"), "2");

    // The next copy takes another key and another code.
    const people::ResultadoCopia r2 = people::DuplicaPessoa(9600, QString(), QString(), QStringLiteral("12345678909"), 7);
    EXPECT_GT(r2.novoId, r.novoId);
    EXPECT_NE(r2.codigo, r.codigo);
    // A tax number that is given is stored in the copy, in contrast to the first copy.
    EXPECT_EQ(testsupport::leComitado("select NO_CNPJ_CPF from cad_pessoa where id_pessoa = " + QString::number(r2.novoId)), "12345678909");
}

TEST_F(LigacoesPessoa, CadastroRapidoRecusasEmOrdem)
{
    people::CategoriasRapidas nenhuma;
    people::CategoriasRapidas cliente;
    cliente.cliente = true;
    const struct {
        QString texto;
        people::CategoriasRapidas categorias;
        QString mensagem;
    } casos[] = {
        {QString(), cliente, "Informe o CNPJ"},
        {QStringLiteral("11222333000181"), nenhuma, "Marque pelo menos uma das Categorias da Pessoa"},
        {QStringLiteral("11.222.333/0001-8"), cliente, "O campo CNPJ deve ter 14 dígitos"},
    };
    for (const auto& caso : casos) {
        // Cleared for each case so that the size of 1 below proves that exactly one message was
        // shown.
        Script::clearShown();
        EXPECT_THROW(people::ValidaCadastroRapido(caso.texto, caso.categorias), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u) << caso.mensagem.toStdString();
        EXPECT_EQ(Script::shown().back().text, caso.mensagem);
        EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
    }
    EXPECT_EQ(people::LimpaCNPJRapido(QStringLiteral("11.222.333/0001-81")), "11222333000181");
    // Only punctuation is dropped; letters stay and are put in upper case.
    EXPECT_EQ(people::LimpaCNPJRapido(QStringLiteral("ab.cd")), "ABCD");

    people::CategoriasRapidas duas;
    duas.fornecedor = true;
    duas.motorista = true;
    const auto campos = people::CamposPessoaRapida(QStringLiteral("11222333000181"), duas);
    QStringList marcadas;
    QString nome;
    // The result is a list of column and value pairs. Only the CT_ columns are collected, so a
    // category that was not marked would show up here if it were included.
    for (const auto& [coluna, valor] : campos) {
        if (coluna.startsWith(QLatin1String("CT_")))
            marcadas << coluna + QLatin1Char('=') + valor.toString();
        if (coluna == QLatin1String("NM_PESSOA"))
            nome = valor.toString();
    }
    // A driver has no column of its own here and is stored under CT_OUTROS. The list also fixes
    // the order in which the columns come out.
    EXPECT_EQ(marcadas, (QStringList{"CT_OUTROS=S", "CT_FORNECEDOR=S"}));
    EXPECT_EQ(nome, "11222333000181") << "the provisional name is the CNPJ";
    // With text on the clipboard, its first 50 characters.
    const QString copiado = QString(60, QLatin1Char('X'));
    for (const auto& [coluna, valor] : people::CamposPessoaRapida(QStringLiteral("11222333000181"), duas, copiado))
        if (coluna == QLatin1String("NM_PESSOA"))
            EXPECT_EQ(valor.toString(), copiado.left(50));
}

TEST_F(LigacoesPessoa, CadastroRapidoConsultaRegistro)
{
    // The address is not part of the fixture and would stay in force for later tests, so it is set
    // back at the end.
    people::setCompanyRegistryAddress(server_->base() + QStringLiteral("/rf"));
    // Both people start with their CNPJ as a provisional name, as the quick registration leaves
    // them. 9800 is used for the failures and 9801 for the answer, so that neither result can hide
    // the other.
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF,"
                          " DH_ULTIMA_ATUALIZACAO_RFB) values (9800, 'R9800', '11222333000181', 'J',"
                          " '11222333000181', '1900-01-01')"),
           QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF,"
                          " DH_ULTIMA_ATUALIZACAO_RFB) values (9801, 'R9801', '11444777000161', 'J',"
                          " '11444777000161', '1900-01-01')")});
    // The service fails: the person keeps its provisional name.
    server_->set(QStringLiteral("/rf/cnpj/11222333000181"), 500, "erro", "Internal");
    EXPECT_FALSE(people::CapturaDadosEmpresa(9800, 1));
    EXPECT_EQ(testsupport::ultimaMensagem(), "Não foi possível capturar os dados com este CNPJ.");
    EXPECT_EQ(testsupport::leComitado("select NM_PESSOA from cad_pessoa where id_pessoa = 9800"), "11222333000181");
    // Nothing listens: the same.
    people::setCompanyRegistryAddress(QStringLiteral("http://127.0.0.1:1/rf"));
    // Without this, the message of the first failure could pass for that of the second.
    Script::clearShown();
    EXPECT_FALSE(people::CapturaDadosEmpresa(9800, 1));
    EXPECT_EQ(testsupport::ultimaMensagem(), "Não foi possível capturar os dados com este CNPJ.");

    // An answer fills the name.
    people::setCompanyRegistryAddress(server_->base() + QStringLiteral("/rf"));
    // The CNPJ of the person forms the last part of the path, so the answer is found only if the
    // right number is asked for.
    server_->set(QStringLiteral("/rf/cnpj/11444777000161"), 200,
                 R"({"razao_social": "EMPRESA RAPIDA LTDA", "estabelecimento": {"nome_fantasia": "RAPIDA"}})");
    Script::clearShown();
    EXPECT_TRUE(people::CapturaDadosEmpresa(9801, 1));
    // The company name replaces the provisional one.
    EXPECT_EQ(testsupport::leComitado("select NM_PESSOA from cad_pessoa where id_pessoa = 9801"), "EMPRESA RAPIDA LTDA");
    people::setCompanyRegistryAddress(QString());
}

}  // namespace

namespace {

// Parts of the unnamed namespace in one source file are the same namespace, so the fixture
// declared earlier can be used here.
TEST_F(LigacoesPessoa, ValidacaoNFeGravaRelatorioNaPastaEAbre)
{
    // Each value breaks one rule: the name has a single character, the CNPJ ends in 80 where the
    // valid check digits are 81, and the taxpayer has no state registration. There is also no
    // e-mail and no address.
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF,"
                          " CT_CONTRIBUINTE_ICMS, CT_CATEGORIA) values (9850, 'N9850', 'X', 'J', '11222333000180',"
                          " 'S', 'R')")});
    const QStringList linhas = people::ListaProblemasPessoaNFe(9850);
    // Four lines about the person come first, then at least 27 about the addresses. The assertion
    // stops the test before the indexes below could run past the end.
    ASSERT_GE(linhas.size(), 4 + 27);
    EXPECT_EQ(linhas.at(0), "Faltou informar a Razão Social / Nome Completo (mínimo 2 caracteres)");
    EXPECT_EQ(linhas.at(1), "Faltou informar o CNPJ (válido) na aba de Detalhes da Pessoa");
    EXPECT_EQ(linhas.at(2), "Sendo Contribuinte, precisa informar a Inscrição Estadual (Número ou MEI ou ISENTO) na "
                            "aba de Detalhes da Pessoa");
    EXPECT_EQ(linhas.at(3), "Faltou informar o E-mail p/ NF-e (válido) na tela de Informações para Contato");
    EXPECT_EQ(linhas.at(4), "Faltou informar o Endereço de Faturamento (mínimo 2 caracteres)");
    // The billing address opens the address lines and the collection address closes them, so the
    // last line shows that the check ran to its end.
    EXPECT_EQ(linhas.last(), "Faltou informar o Código do BACEN (2 o 4 dígitos) do País do Endereço de Cobranca");

    const QString pasta = testsupport::workFolder(QStringLiteral("validar-nfe"));
    EXPECT_TRUE(people::ValidarDadosPessoaNFe(9850, 1, QString(), true, pasta));
    QFile f(QDir(pasta).filePath(QStringLiteral("ValidarNFe.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after a final line break, so the file can be compared
    // with the list line by line.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), linhas);
    ASSERT_EQ(abertos_.size(), 1);
    // Turned back into a path first, because an address may write the same file name with escaped
    // characters.
    EXPECT_EQ(QUrl(abertos_.first()).toLocalFile(), QFileInfo(f).absoluteFilePath());
    EXPECT_TRUE(Script::shown().empty()) << "no heading given, nothing shown";
}

}  // namespace

namespace {

TEST_F(LigacoesPessoa, InscricoesSTSalvarEExcluir)
{
    testsupport::gravaComitado({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, CT_EMPRESA)"
                          " values (9900, 'S9900', 'SUBSTITUTO', 'J', 'S')")});
    // The first field is the key of the registration: 0 inserts a new one. A number made only of
    // spaces counts as missing and nothing is stored.
    EXPECT_THROW(people::SalvaInscricaoST(9900, {0, QStringLiteral("PR"), QStringLiteral("  ")}),
                 platform::SilentAbort);
    EXPECT_EQ(testsupport::ultimaMensagem(), "Informe a Inscrição Estadual.");
    EXPECT_TRUE(people::ListaInscricoesST(9900).isEmpty());

    // Without a state, and the same state twice.
    const int a = people::SalvaInscricaoST(9900, {0, QString(), QStringLiteral("isento")});
    const int b = people::SalvaInscricaoST(9900, {0, QStringLiteral("PR"), QStringLiteral("111")});
    const int c = people::SalvaInscricaoST(9900, {0, QStringLiteral("PR"), QStringLiteral("222")});
    EXPECT_EQ(testsupport::leComitado("select NO_IE from tab_ie_st where id_ie_st = " + QString::number(a)), "ISENTO");
    EXPECT_EQ(testsupport::leComitado("select SG_ESTADO from tab_ie_st where id_ie_st = " + QString::number(a)), "<null>");
    // All three rows stay, so a state may repeat for the same company.
    EXPECT_EQ(people::ListaInscricoesST(9900).size(), 3);
    // A key other than 0 rewrites that row. The final count of 2 also shows that this call added
    // none: three inserted, one deleted.
    people::SalvaInscricaoST(9900, {b, QStringLiteral("SC"), QStringLiteral("333")});
    EXPECT_EQ(testsupport::leComitado("select SG_ESTADO || NO_IE from tab_ie_st where id_ie_st = " + QString::number(b)), "SC333");

    // The answer must be queued before the call that asks for confirmation. No keeps the row,
    // which is why the same key can still be deleted with Yes.
    Script::queueAnswer(platform::ui::No);
    EXPECT_FALSE(people::ExcluiInscricaoST(c));
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(people::ExcluiInscricaoST(c));
    EXPECT_EQ(people::ListaInscricoesST(9900).size(), 2);
}

}  // namespace
