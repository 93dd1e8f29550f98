// The call frame of the sales-force app (reply reading, outcome columns,
// bodies, TLS) and the clients published to it, against a local https
// server with a test authority.

#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaProduto.h"
#include "people/UnAppForcaVendaRegistros.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/net/Http.h"
#include "shared/UnWeb.h"
#include "support/Comitado.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using people::OperacaoApp;
using platform::ui::Script;

namespace {

// One constant serves three ends: SetUp stores it in the parameter table, the reply table test
// expects it in each Authorization header, and the transfer test searches the log files for it.
// Keep it a distinctive text, or the log search could match something unrelated.
const QString kTokenAppTeste = QStringLiteral("tok-segredo-146");

// Returns a reference to a function static, so the suite setup can assign the folder and later
// calls read the same value. It is empty until SetUpTestSuite has run.
QString& pastaAppTeste()
{
    static QString pasta;
    return pasta;
}

// The body of a recorded request.
QByteArray corpoPedido(const QByteArray& pedido) { return pedido.mid(pedido.indexOf("\r\n\r\n") + 4); }

// The bodies, one a line, through `python3 -m json.tool --json-lines`:
// empty when it reads them all, else its complaint.
QString validaComJsonTool(const QList<QByteArray>& corpos, const QString& pasta)
{
    // One body takes one line, so a raw line feed left unescaped inside a body splits it in two
    // and the check below fails.
    QFile f(QDir(pasta).filePath(QStringLiteral("corpos.jsonl")));
    f.open(QIODevice::WriteOnly);
    for (const QByteArray& c : corpos)
        f.write(c + '\n');
    // Closing flushes the file, so Python reads all the lines and not just those already written
    // out.
    f.close();
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), QStringLiteral("--json-lines"),
                                        QStringLiteral("--compact"), f.fileName()});
    p.waitForFinished(60000);
    // With --compact each document comes back on a single line, so the number of non-empty output
    // lines is the number of bodies read.
    const QStringList lidos = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The count is compared as well as the exit code: if python3 cannot be started there is no
    // output at all, and the result is then " (0 of 21 read)" for 21 bodies instead of an empty
    // text that would pass.
    if (p.exitCode() != 0 || lidos.size() != corpos.size())
        return QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" (%1 of %2 read)").arg(lidos.size()).arg(corpos.size());
    return {};
}

// The member names of a body in their written order, as Python reads them.
QString ordemMembros(const QByteArray& corpo)
{
    // QJsonObject keeps its members sorted by name, so it cannot show the order in which they were
    // written; a Python dict keeps the order of the text.
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"), QStringLiteral("import json,sys; print(','.join(json.loads(sys.stdin.buffer.read()).keys()))")});
    p.write(corpo);
    // The script reads its input to the end, so without closing the channel it would wait until
    // the 60 seconds run out.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // print ends with a line break, which trimmed drops. A body that Python cannot read gives an
    // empty text, so a comparison with the expected names fails.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Fixture for the tests below. The certificate is made once for the suite, while the server, the
// settings and the parameter row are set anew for each test. The static helpers write rows and
// read them back through SQL, and the others look at what the server recorded.
class AppForcaVenda : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pastaAppTeste() = testsupport::workFolder(QStringLiteral("app-forca-venda"));
        // The same ca.pem is given to the server as its certificate and to the settings as the
        // trusted authority, so changing the setting alone is enough to make the connection fail.
        ASSERT_TRUE(testsupport::makeTestCertificate(arquivo("ca.pem"), arquivo("key.pem")));
    }

protected:
    // Gives a path inside the suite folder, so it may be called only after pastaAppTeste has been
    // filled.
    static QString arquivo(const char* nome) { return QDir(pastaAppTeste()).filePath(QLatin1String(nome)); }

    // The order matters: the server needs the certificate files, and the base address can be
    // written only once the server exists to give its own.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        // A new server for each test starts with an empty request list, so a test can count
        // requests without allowing for earlier tests.
        server_ = std::make_unique<testsupport::FakeWebServer>(arquivo("ca.pem"), arquivo("key.pem"));
        shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), arquivo("ca.pem"));
        // This base ends in a slash and the call paths start with one, yet the tests expect
        // "/api/formas-pagamento" with a single slash. The unreachable address used further down
        // has no final slash, so both forms are passed in.
        shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), server_->base() + QStringLiteral("/api/"));
        // The update has no where clause, so the switch and the token reach whatever row of the
        // parameter table is read.
        testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = 'S',"
                                                   " DS_TOKEN_APP_FORCA_VENDA = '%1'")
                                        .arg(kTokenAppTeste)});
    }
    // Undoes SetUp in reverse: settings that point at the server go before the server, and the
    // base class comes last.
    void TearDown() override
    {
        shared::clearSettingValues();
        server_.reset();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static QString le(const QString& sql) { return testsupport::leComitado(sql); }
    // The four outcome columns of a payment form: situation|app id|return|message.
    static QString desfecho(const char* tabela, const char* chave, int id)
    {
        // A null joined with || makes the whole SQL text null, hence the coalesce on each column.
        // The id has its own marker, because a null id and an empty one are different outcomes:
        // "<null>" against nothing between the bars. A row never sent reads "-|<null>|-|-".
        return le(QStringLiteral("select coalesce(ST_SITUACAO_APP, '-') || '|' || coalesce(ID_APP_FORCA_VENDA, '<null>') || '|'"
                                 " || coalesce(DS_RETORNO_API_APP, '-') || '|' || coalesce(DS_MENSAGEM_API_APP, '-')"
                                 " from %1 where %2 = %3")
                      .arg(QLatin1String(tabela), QLatin1String(chave))
                      .arg(id));
    }
    QStringList pedidos()
    {
        QStringList r;
        // Keeps the method and path of the request line, so "POST /api/clientes HTTP/1.1" becomes
        // "POST /api/clientes".
        for (const QByteArray& p : server_->requests())
            r << QString::fromUtf8(p.left(p.indexOf(" HTTP/")));
        return r;
    }

    // A client ready for the app: seller id+1 with its app id, a price
    // table, a payment form and a plan that were sent to the app, freight
    // mode and credit situation. `altera` is a set clause applied after.
    void cliente(int id, const QString& altera = {})
    {
        // One id numbers the client, price table, plan and payment form, and id + 1 numbers the
        // seller: cliente(9820) takes persons 9820 and 9821. Calls must therefore use ids at least
        // two apart. The rows that the client refers to are inserted before it. Its name holds
        // quotes and an ampersand and its search name has outer spaces, so each body built from it
        // tests escaping and untrimmed text.
        testsupport::gravaComitado(
            {QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA,"
                            " ID_VENDEDOR_APP_FORCA_VENDA) values (%1, 'V%1', 'VENDEDOR', 'VEND', 'F', 'V-77')")
                 .arg(id + 1),
             QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ID_APP_FORCA_VENDA)"
                            " values (%1, 'TAB', 'T1')")
                 .arg(id),
             QStringLiteral("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS, ID_APP_FORCA_VENDA)"
                            " values (%1, '30/60', 2, 'P1')")
                 .arg(id),
             QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_APP_FORCA_VENDA) values (%1, 'BOLETO', 'F1')")
                 .arg(id),
             QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF,"
                            " NO_IE_RG, CD_PRODUTOR, ID_VENDEDOR, ID_TABELA_PRECO, ID_TP_PAGTO, ID_PLANO_PAGTO,"
                            " CT_CONTRIBUINTE_ICMS, CT_CATEGORIA) values (%1, 'C%1', 'Ferragens \"Souza\" & Cia', ' Souza ',"
                            " 'J', '11222333000181', '110042490114', 'PR-9', %1 + 1, %1, %1, %1, 'S', 'R')")
                 .arg(id)});
        // The clause is pasted into the statement as it is, so it must be valid SQL with its own
        // quotes and hold no %1-like marker, which the following arg would fill with the id.
        if (!altera.isEmpty())
            testsupport::gravaComitado({QStringLiteral("update CAD_PESSOA set %1 where ID_PESSOA = %2").arg(altera).arg(id)});
    }
    static void cidade()
    {
        // Called by endereco for each address and directly by a test, so it inserts its rows only
        // when the city is not there yet; a second insert would repeat the ids. The freight mode
        // and credit situation with id 9146 come along with it.
        if (le(QStringLiteral("select count(*) from tab_cidade where id_cidade = 9146")) == QLatin1String("0"))
            testsupport::gravaComitado(
                {QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZY', 'TESTE', 2)"),
                 QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9146, 'Itú', 'ZY')"),
                 QStringLiteral("insert into FIX_TP_FRETE (ID_TP_FRETE, DS_TP_FRETE) values (9146, '1-Por conta do destinatário')"),
                 QStringLiteral("insert into FIX_ST_CREDITO (ID_ST_CREDITO, DS_ST_CREDITO) values (9146, 'Liberado')")});
    }
    // The two flags say whether the address is for billing and for delivery, each 'S' or 'N'. The
    // complement is stored as an empty text, which the body is expected to carry as null.
    static void endereco(int id, int pessoa, const char* fatura, const char* entrega, const char* rua)
    {
        cidade();
        // The street, billing flag and delivery flag go in one arg call, which fills %3 to %5 in a
        // single pass, so a percent sign in the street is not taken for a marker. Their order
        // differs from that of the parameters.
        testsupport::gravaComitado({QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE,"
                                                   " NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
                                                   " values (%1, %2, '13300000', 9146, '%3', '10', '', 'Centro', '%4', '%5')")
                                        .arg(id)
                                        .arg(pessoa)
                                        .arg(QString::fromUtf8(rua), QLatin1String(fatura), QLatin1String(entrega))});
    }
    // Phone and e-mail are the same for all contacts, so only the name tells which contact a body
    // took.
    static void contato(int id, int pessoa, const char* comercial, const char* cobranca, const char* nome)
    {
        testsupport::gravaComitado({QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO,"
                                                   " NO_FONE, NM_E_MAIL, ST_CONTATO_COMERCIAL, ST_CONTATO_COBRANCA)"
                                                   " values (%1, %2, '%3', '1999990000', 'a@b.com', '%4', '%5')")
                                        .arg(id)
                                        .arg(pessoa)
                                        .arg(QString::fromUtf8(nome), QLatin1String(comercial), QLatin1String(cobranca))});
    }
    // The client as the last request sent it.
    QJsonObject ultimoCorpo()
    {
        // Needs at least one recorded request. A body that is not a JSON object gives an empty
        // object, whose members read as undefined; undefined is not equal to null, so a check for
        // a null member also proves that the member was sent.
        return QJsonDocument::fromJson(corpoPedido(server_->requests().last())).object();
    }

    std::unique_ptr<testsupport::FakeWebServer> server_;
};

TEST_F(AppForcaVenda, ChaveDesligadaRecusaSemEnviarNada)
{
    // Only a capital S turns the app on: a small one is refused here, although BooleanoJSON takes
    // it as true.
    for (const char* chave : {"s", "", "N"}) {
        testsupport::gravaComitado({QStringLiteral("update tab_parametro set ST_SINCRONIZAR_APP_FORCA_VENDA = '%1'")
                                        .arg(QLatin1String(chave))});
        EXPECT_THROW(people::VerificaAppForcaVendaHabilitado(), platform::SilentAbort) << chave;
        // The refusal shows its message before it throws, and SilentAbort itself is only the
        // signal to stop.
        EXPECT_EQ(testsupport::ultimaMensagem(), QStringLiteral("O APP Força de Vendas precisa estar habilitado"));
        // The frame reads the switch afresh too: nothing leaves.
        EXPECT_THROW(people::ChamaAppForcaVenda(QStringLiteral("POST"), QStringLiteral("/formas-pagamento"), "{}",
                                                people::LeituraRespostaApp::PorNome, QStringLiteral("ok")),
                     platform::SilentAbort);
    }
    // Checked after the loop, so it covers both calls for all three switch values.
    EXPECT_TRUE(server_->requests().isEmpty());
}

// One payment form per case: the operation, the app's answer and the four
// outcome columns it leaves.
TEST_F(AppForcaVenda, TabelaDeRespostas)
{
    // Longer than the 100 characters kept in the message column, so the case that uses it shows
    // the cut.
    const QString longa = QString(QLatin1Char('m')).repeated(120);
    struct Caso {
        OperacaoApp operacao;
        int status;
        QByteArray corpo;
        const char* resultado;
        QString desfecho;
    };
    // The first figure of the outcome is 1, 2 or 4 for an accepted insert, update or delete, and
    // 5, 6 or 7 for a failed one. Status 200 alone is not success. Deletes are expected to go by
    // position, not by name: with "message":"apagado" first and "success":true second, "apagado"
    // is not true, so the delete fails and the second value, "true", becomes the message. A reply
    // that is not a JSON object is stored as its own message.
    const QList<Caso> casos = {
        {OperacaoApp::Inclusao, 200, R"({"success":"TRUE","data":{"id":15}})", "OK", "1|15|True|Incluído com sucesso"},
        {OperacaoApp::Inclusao, 201, R"({"success":true})", "OK", "1||True|Incluído com sucesso"},
        {OperacaoApp::Alteracao, 200, R"({"message":"Sem permissão para alterar"})", "",
         "6|A1|False|Sem permissão para alterar"},
        {OperacaoApp::Alteracao, 200, R"({"success":true,"data":{"id":"B2"}})", "OK", "2|B2|True|Atualizado com sucesso"},
        // A delete the app refused keeps the id; one of a record the app no
        // longer holds (404) leaves it out of the app, as does an update.
        {OperacaoApp::Exclusao, 200, R"({"message":"apagado","success":true})", "", "7|A1|False|true"},
        {OperacaoApp::Exclusao, 200, R"({"success":false})", "", "7|A1|False|Erro não identificado na API"},
        {OperacaoApp::Exclusao, 404, R"({"success":false,"message":"Não encontrado"})", "", "7|<null>|False|Não encontrado"},
        {OperacaoApp::Alteracao, 404, R"({"success":false,"message":"Não encontrado"})", "", "6|<null>|False|Não encontrado"},
        {OperacaoApp::Exclusao, 200, R"({"Success":"true","message":"ok"})", "OK", "4|<null>|True|Registro apagado com sucesso"},
        {OperacaoApp::Alteracao, 422, R"({"success":false,"message":"Descrição inválida"})", "",
         "6|A1|False|Descrição inválida"},
        {OperacaoApp::Inclusao, 200, R"({"success":false,"message":")" + longa.toUtf8() + R"("})", "",
         "5||False|" + longa.left(100)},
        {OperacaoApp::Inclusao, 400, R"({"success":false,"message":"Nome \"X\" já existe"})", "",
         "5||False|Nome \"X\" já existe"},
        {OperacaoApp::Inclusao, 400, R"({"success":false,"message":"Preço ✓ não aceito"})", "",
         "5||False|Preço ? não aceito"},
        {OperacaoApp::Inclusao, 502, "<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>", "",
         "5||False|<html><head><title>502 Bad Gateway</title></head><body>nginx</body></html>"},
        {OperacaoApp::Inclusao, 200, "[1,2]", "", "5||False|[1,2]"},
    };
    // Raised before use, so the cases take ids from 9501 up, one row each, and stay clear of the
    // 9601 and 9701 rows of the other tests.
    int id = 9500;
    for (const Caso& caso : casos) {
        ++id;
        SCOPED_TRACE(caso.corpo.left(60).toStdString());
        // Each row starts with app id A1 and situation 2, so the expected text shows whether a
        // call kept the id, replaced it, emptied it (a failed insert) or set it to null.
        testsupport::gravaComitado({QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_APP_FORCA_VENDA,"
                                                   " ST_SITUACAO_APP) values (%1, 'PIX', 'A1', '2')")
                                        .arg(id)});
        QString resultado;
        QString caminho;
        // An insert posts to the collection, while an update and a delete carry the app id in the
        // path. The reply is set on the very path the call should use, and the last recorded
        // request then confirms method and path.
        switch (caso.operacao) {
        case OperacaoApp::Inclusao:
            server_->set(QStringLiteral("/api/formas-pagamento"), caso.status, caso.corpo);
            resultado = people::IncluiFormaPagamentoAppForcaVenda(id, QStringLiteral("PIX"));
            caminho = QStringLiteral("POST /api/formas-pagamento");
            break;
        case OperacaoApp::Alteracao:
            server_->set(QStringLiteral("/api/formas-pagamento/A1"), caso.status, caso.corpo);
            resultado = people::AlteraFormaPagamentoAppForcaVenda(id, QStringLiteral("A1"), QStringLiteral("PIX"));
            caminho = QStringLiteral("PUT /api/formas-pagamento/A1");
            break;
        case OperacaoApp::Exclusao:
            server_->set(QStringLiteral("/api/formas-pagamento/A1"), caso.status, caso.corpo);
            resultado = people::ExcluiFormaPagamentoAppForcaVenda(id, QStringLiteral("A1"));
            caminho = QStringLiteral("DELETE /api/formas-pagamento/A1");
            break;
        }
        EXPECT_EQ(resultado, QLatin1String(caso.resultado));
        EXPECT_EQ(pedidos().last(), caminho);
        EXPECT_EQ(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", id), caso.desfecho);
    }
    // Every request carried the token as a bearer, over https.
    for (const QByteArray& p : server_->requests())
        EXPECT_TRUE(p.contains("Authorization: Bearer " + kTokenAppTeste.toUtf8() + "\r\n"));
}

TEST_F(AppForcaVenda, FalhasDeTransferencia)
{
    // One row for each kind of failure, so an outcome cannot be left over from the step before.
    testsupport::gravaComitado({QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9601, 'PIX')"),
                                QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9602, 'PIX')"),
                                QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9603, 'PIX')")});
    // A body of 50 MB is refused by the size limit.
    server_->set(QStringLiteral("/api/formas-pagamento"), 200, QByteArray(50 * 1024 * 1024, ' ') + "{}");
    EXPECT_EQ(people::IncluiFormaPagamentoAppForcaVenda(9601, QStringLiteral("PIX")), QString());
    // The expected message comes from the same limit the call uses, cut to 100 characters. trimmed
    // removes a space that the cut may leave at the end.
    EXPECT_EQ(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9601),
              "5||False|" + platform::net::tooLargeMessage(shared::webOptions().maxBytes).left(100).trimmed());

    // A certificate of an authority the workstation does not trust.
    shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), QString());
    // The server now holds an answer that would be a success, so the empty result below can come
    // only from the connection.
    server_->set(QStringLiteral("/api/formas-pagamento"), 200, R"({"success":true,"data":{"id":1}})");
    const qsizetype antes = server_->requests().size();
    EXPECT_EQ(people::IncluiFormaPagamentoAppForcaVenda(9602, QStringLiteral("PIX")), QString());
    // No new request was recorded, so the call stopped at the certificate and the token was never
    // sent to that server.
    EXPECT_EQ(server_->requests().size(), antes);
    EXPECT_TRUE(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9602).startsWith(QStringLiteral("5||False|")));
    // "5||False|" is 9 characters long, so more than 10 means that a message of at least two was
    // stored. Its wording is left open because it comes from the network layer.
    EXPECT_GT(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9602).size(), 10);

    // No server at the address.
    shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), arquivo("ca.pem"));
    // The authority is trusted again before this step, so the failure comes from the address,
    // where nothing is expected to listen on port 1, and not from the certificate.
    shared::setSettingValue(QStringLiteral("AppForcaVendas/EnderecoBase"), QStringLiteral("https://127.0.0.1:1/api"));
    EXPECT_EQ(people::IncluiFormaPagamentoAppForcaVenda(9603, QStringLiteral("PIX")), QString());
    EXPECT_TRUE(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9603).startsWith(QStringLiteral("5||False|")));
    EXPECT_GT(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9603).size(), 10);

    // The token travels in no log file of the run.
    QStringList comToken;
    // Searches the whole work folder with its subfolders, after this test has made both a sent and
    // two failed calls, since error paths are where a header could end up in a log.
    for (QDirIterator it(testsupport::workBase(), {QStringLiteral("*.log"), QStringLiteral("*.txt")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(kTokenAppTeste.toUtf8()))
            comToken << f.fileName();
    }
    EXPECT_TRUE(comToken.isEmpty()) << comToken.join(QLatin1Char(' ')).toStdString();
}

// When the outcome of an accepted call cannot be written, the write is
// tried once more; failing again, the user learns that the app holds the
// record.
TEST_F(AppForcaVenda, GravacaoDoResultadoRepetidaUmaVez)
{
    // The sequence and the exception are created in a call of their own, ahead of the trigger that
    // names them.
    testsupport::gravaComitado(
        {QStringLiteral("create sequence G_TESTE_APP146"), QStringLiteral("create exception E_TESTE_APP146 'gravação recusada'")});
    // The sequence counts the refusals still to come. Firebird does not roll sequences back, so
    // each refused update still lowers it. Only updates fire the trigger, so the two inserts after
    // it pass.
    testsupport::gravaComitado({QStringLiteral("create trigger T_TESTE_APP146 for FIX_TP_PAGTO before update as begin"
                                               " if (new.ID_TP_PAGTO in (9701, 9702) and gen_id(G_TESTE_APP146, -1) >= 0)"
                                               " then exception E_TESTE_APP146; end"),
                                QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9701, 'PIX')"),
                                QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (9702, 'PIX')")});
    server_->set(QStringLiteral("/api/formas-pagamento"), 200, R"({"success":true,"data":{"id":15}})");

    // From 1, the first write lowers the sequence to 0 and is refused; the second lowers it to -1
    // and passes, so the call still ends in OK.
    testsupport::gravaComitado({QStringLiteral("alter sequence G_TESTE_APP146 restart with 1")});
    EXPECT_EQ(people::IncluiFormaPagamentoAppForcaVenda(9701, QStringLiteral("PIX")), QStringLiteral("OK"));
    EXPECT_EQ(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9701), QStringLiteral("1|15|True|Incluído com sucesso"));

    // From 2, the two writes lower it to 1 and 0 and both are refused. A third would pass, so the
    // abort below also proves that there is no third attempt.
    testsupport::gravaComitado({QStringLiteral("alter sequence G_TESTE_APP146 restart with 2")});
    // Forgets the messages shown so far, so the one read below belongs to this call.
    Script::clearShown();
    EXPECT_THROW(people::IncluiFormaPagamentoAppForcaVenda(9702, QStringLiteral("PIX")), platform::SilentAbort);
    // The message must name app id 15, because the row could not keep it. Only the start is
    // compared, which leaves the rest of the text free.
    EXPECT_TRUE(testsupport::ultimaMensagem().startsWith(
        QStringLiteral("O APP Força de Vendas concluiu a operação, mas o resultado não pôde ser gravado neste registro.\n"
                       "ID no APP: 15")))
        << testsupport::ultimaMensagem().toStdString();
    // Neither write left anything behind: the four columns are still null.
    EXPECT_EQ(desfecho("FIX_TP_PAGTO", "ID_TP_PAGTO", 9702), QStringLiteral("-|<null>|-|-"));
}

TEST_F(AppForcaVenda, TextosJSON)
{
    // A text of spaces alone becomes a bare null without quotes, but any other text keeps its
    // outer spaces, as the next check shows.
    EXPECT_EQ(people::TextoOuNuloJSON(QStringLiteral("   ")), QStringLiteral("null"));
    EXPECT_EQ(people::TextoOuNuloJSON(QStringLiteral(" a ")), QStringLiteral("\" a \""));
    EXPECT_EQ(people::EscapaTextoJSON(QStringLiteral("a\\b\"c")), QStringLiteral("\"a\\\\b\\\"c\""));
    // Outer spaces and letter case do not matter, but the text must be the single letter: "Sim" is
    // false.
    for (const char* verdade : {"S", " s ", "s"})
        EXPECT_EQ(people::BooleanoJSON(QLatin1String(verdade)), QStringLiteral("true"));
    for (const char* falso : {"N", "", "Sim"})
        EXPECT_EQ(people::BooleanoJSON(QLatin1String(falso)), QStringLiteral("false"));
}

// The bodies of the registers sent by name and of the client read back as
// JSON, whatever the names hold.
TEST_F(AppForcaVenda, CorposSaoJSONValido)
{
    // Each name holds something that a body could get wrong: quote and backslash, line feed, tab,
    // the control characters 0x01 and 0x7f, and letters beyond ASCII.
    const QStringList nomes = {QStringLiteral("Tubo 1/2\" c\\ rosca"), QStringLiteral("linha\numa"), QStringLiteral("tab\there"),
                               QStringLiteral("ctrl\x01") + QChar(0x7f), QStringLiteral("Água ção")};
    server_->set(QStringLiteral("/api/grupos-icms"), 200, R"({"success":true,"data":{"id":1}})");
    server_->set(QStringLiteral("/api/formas-pagamento/X"), 200, R"({"success":true})");
    server_->set(QStringLiteral("/api/planos-pagamento"), 200, R"({"success":true})");
    server_->set(QStringLiteral("/api/Categorias"), 200, R"({"success":true})");
    // Must equal the number of calls in the loop below, since both the request count and the name
    // looked up for each request are worked out from it.
    const int porNome = 4;
    for (const QString& nome : nomes) {
        people::IncluiGrupoICMSAppForcaVenda(0, nome);
        people::AlteraFormaPagamentoAppForcaVenda(0, QStringLiteral("X"), nome);
        people::IncluiPlanoPagamentoAppForcaVenda(0, nome);
        people::IncluiCategoriaAppForcaVenda(0, nome);
    }
    cliente(9800);
    // The line feed and the tab are added with ascii_char because an SQL literal has no backslash
    // escapes; the backslash in the name therefore stays a plain character.
    testsupport::gravaComitado({QStringLiteral("update CAD_PESSOA set NM_PESSOA = 'Barra \\ aspas \" fim' || ascii_char(10) || 'x'"
                                               " || ascii_char(9) where ID_PESSOA = 9800")});
    server_->set(QStringLiteral("/api/clientes"), 200, R"({"success":true,"data":{"id":5}})");
    EXPECT_EQ(people::IncluiClienteAppForcaVenda(9800), QStringLiteral("OK"));
    const QList<QByteArray> r = server_->requests();
    // 4 calls for each of 5 names and one client make 21 requests. It is an ASSERT because the
    // loop below indexes by these numbers.
    ASSERT_EQ(r.size(), porNome * nomes.size() + 1);
    QList<QByteArray> corpos;
    for (int k = 0; k < r.size(); ++k) {
        corpos << corpoPedido(r[k]);
        // Dividing by the calls per name gives the name: request 6 is 6 / 4 = 1, the one with the
        // line feed. The last request is the client, which is left out here and checked by
        // razao_social below.
        if (k < porNome * nomes.size())
            EXPECT_EQ(QJsonDocument::fromJson(corpos[k]).object().value(QStringLiteral("nome")).toString(), nomes[k / porNome]);
        EXPECT_TRUE(r[k].contains("Content-Type: application/json; charset=utf-8\r\n"));
    }
    // A second parser reads the same bytes, and Python refuses raw control characters inside a
    // string.
    EXPECT_EQ(validaComJsonTool(corpos, pastaAppTeste()), QString());
    EXPECT_EQ(ultimoCorpo().value(QStringLiteral("razao_social")).toString(), QStringLiteral("Barra \\ aspas \" fim\nx\t"));
    // Pins the written order of the members, which a check through QJsonObject cannot see.
    EXPECT_EQ(ordemMembros(corpos.last()),
              QStringLiteral("razao_social,nome_fantasia,cnpj,cpf,inscricao_estadual,responsavel,contato_responsavel,email,"
                             "whatsapp,nome_financeiro,email_financeiro,whats_financeiro,rua,numero,complemento,bairro,"
                             "cidade,uf,cep,rua_entrega,numero_entrega,complemento_entrega,bairro_entrega,cidade_entrega,"
                             "uf_entrega,cep_entrega,situacao_financeira,obs_tipo_frete,uso_produtos,calcular_icms,"
                             "tabela_id,vendedor_id,obs_meio_pagamento,obs_plano_pagamento"));
}

TEST_F(AppForcaVenda, ClientePessoaJuridicaComEnderecosEContatos)
{
    // Must come before cliente, whose clause already points at freight mode and credit situation
    // 9146.
    cidade();
    cliente(9810, QStringLiteral("ID_TP_FRETE = 9146, ID_ST_CREDITO = 9146"));
    endereco(9810, 9810, "S", "N", "Rua da Fatura");
    endereco(9811, 9810, "N", "S", "Rua da Entrega");
    contato(9810, 9810, "S", "N", "Ana");
    contato(9811, 9810, "N", "S", "Bruno");
    server_->set(QStringLiteral("/api/clientes"), 201, R"({"success":true,"data":{"id":"C-1"}})");
    EXPECT_EQ(people::IncluiClienteAppForcaVenda(9810), QStringLiteral("OK"));
    const QJsonObject o = ultimoCorpo();
    // The price table and the seller go as their app ids, T1 and V-77, but the payment form and
    // the plan go as their descriptions and not as F1 and P1. Category R is sent as "Revenda", and
    // the empty complement as null.
    const std::pair<const char*, QJsonValue> esperados[] = {
        {"razao_social", QStringLiteral("Ferragens \"Souza\" & Cia")},
        {"nome_fantasia", QStringLiteral(" Souza ")},
        {"cnpj", QStringLiteral("11222333000181")},
        {"cpf", QJsonValue::Null},
        {"inscricao_estadual", QStringLiteral("110042490114")},
        {"responsavel", QStringLiteral("Ana")},
        {"contato_responsavel", QStringLiteral("1999990000")},
        {"email", QStringLiteral("a@b.com")},
        {"whatsapp", QStringLiteral("1999990000")},
        {"nome_financeiro", QStringLiteral("Bruno")},
        {"rua", QStringLiteral("Rua da Fatura")},
        {"complemento", QJsonValue::Null},
        {"cidade", QStringLiteral("Itú")},
        {"uf", QStringLiteral("ZY")},
        {"cep", QStringLiteral("13300000")},
        {"rua_entrega", QStringLiteral("Rua da Entrega")},
        {"bairro_entrega", QStringLiteral("Centro")},
        {"situacao_financeira", QStringLiteral("Liberado")},
        {"obs_tipo_frete", QStringLiteral("1-Por conta do destinatário")},
        {"uso_produtos", QStringLiteral("Revenda")},
        {"calcular_icms", true},
        {"tabela_id", QStringLiteral("T1")},
        {"vendedor_id", QStringLiteral("V-77")},
        {"obs_meio_pagamento", QStringLiteral("BOLETO")},
        {"obs_plano_pagamento", QStringLiteral("30/60")},
    };
    for (const auto& [membro, valor] : esperados)
        EXPECT_EQ(o.value(QLatin1String(membro)), valor) << membro;
    // Members without a value are still sent as null, so the count is the full 34 whatever the
    // client lacks.
    EXPECT_EQ(o.size(), 34);
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9810), QStringLiteral("1|C-1|True|Incluído com sucesso"));
}

// 26.105's cases, one person each: the column changes and the members they
// give.
TEST_F(AppForcaVenda, ClienteCasosDosMembros)
{
    // altera is the set clause handed to cliente, and inclusao picks the insert or the update
    // call, whose bodies differ in one case below.
    struct Caso {
        int id;
        const char* altera;
        bool inclusao;
        QList<std::pair<const char*, QJsonValue>> esperados;
    };
    // A natural person sends CD_PRODUTOR as inscricao_estadual, and a blank one gives null with no
    // fallback to NO_IE_RG. An unknown category such as X goes through unchanged. Without a credit
    // situation, the insert says "Em análise" and the update "Em Análise", so the capital letter
    // is part of the check. The ids go up by ten, which leaves room for each seller at id + 1.
    const QList<Caso> casos = {
        {9820, "TP_PESSOA = 'j'", true,
         {{"cnpj", QStringLiteral("11222333000181")}, {"cpf", QJsonValue::Null}, {"inscricao_estadual", QStringLiteral("110042490114")}}},
        {9830, "TP_PESSOA = 'F', NO_CNPJ_CPF = '12345678909'", true,
         {{"cnpj", QJsonValue::Null}, {"cpf", QStringLiteral("12345678909")}, {"inscricao_estadual", QStringLiteral("PR-9")}}},
        {9840, "TP_PESSOA = 'F', CD_PRODUTOR = '  '", true, {{"inscricao_estadual", QJsonValue::Null}}},
        {9850, "CT_CATEGORIA = 'C'", true, {{"uso_produtos", QStringLiteral("Consumo Final")}}},
        {9860, "CT_CATEGORIA = 'C'", false, {{"uso_produtos", QStringLiteral("Consumo Final")}}},
        {9870, "CT_CATEGORIA = 'X'", true, {{"uso_produtos", QStringLiteral("X")}}},
        {9880, "", true, {{"situacao_financeira", QStringLiteral("Em análise")}}},
        {9890, "", false, {{"situacao_financeira", QStringLiteral("Em Análise")}}},
        {9900, "CT_CONTRIBUINTE_ICMS = 'N'", true, {{"calcular_icms", false}}},
        {9910, "ID_TABELA_PRECO = null", true, {{"tabela_id", QJsonValue::Null}}},
    };
    server_->set(QStringLiteral("/api/clientes"), 200, R"({"success":true,"data":{"id":1}})");
    server_->set(QStringLiteral("/api/clientes/A9"), 200, R"({"success":true})");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.id);
        cliente(caso.id, QLatin1String(caso.altera));
        EXPECT_EQ(caso.inclusao ? people::IncluiClienteAppForcaVenda(caso.id)
                                : people::AlteraClienteAppForcaVenda(caso.id, QStringLiteral("A9")),
                  QStringLiteral("OK"));
        const QJsonObject o = ultimoCorpo();
        for (const auto& [membro, valor] : caso.esperados)
            EXPECT_EQ(o.value(QLatin1String(membro)), valor) << membro;
    }
    // A table never sent to the app.
    cliente(9920);
    // The client still has its price table, but the table has no app id. The body then carries
    // null, just as in case 9910, where the client has no table at all.
    testsupport::gravaComitado({QStringLiteral("update TAB_TABELA_PRECO set ID_APP_FORCA_VENDA = null where ID_TABELA_PRECO = 9920")});
    people::IncluiClienteAppForcaVenda(9920);
    EXPECT_EQ(ultimoCorpo().value(QStringLiteral("tabela_id")), QJsonValue(QJsonValue::Null));

    // One address for billing and delivery, one contact for both: the
    // delivery and billing-contact members go as null.
    cliente(9930);
    endereco(9930, 9930, "S", "S", "Rua Única");
    contato(9930, 9930, "S", "S", "Carla");
    people::IncluiClienteAppForcaVenda(9930);
    const QJsonObject o = ultimoCorpo();
    EXPECT_EQ(o.value(QStringLiteral("rua")).toString(), QStringLiteral("Rua Única"));
    EXPECT_EQ(o.value(QStringLiteral("responsavel")).toString(), QStringLiteral("Carla"));
    // A shared address or contact is sent once, under the main members, and is not repeated in the
    // delivery or billing ones.
    for (const char* nulo : {"rua_entrega", "numero_entrega", "complemento_entrega", "bairro_entrega", "cidade_entrega",
                             "uf_entrega", "cep_entrega", "nome_financeiro", "email_financeiro", "whats_financeiro"})
        EXPECT_EQ(o.value(QLatin1String(nulo)), QJsonValue(QJsonValue::Null)) << nulo;
    // Looks at the raw bytes: null is written without quotes, with no spaces between members and
    // in the fixed order.
    EXPECT_TRUE(corpoPedido(server_->requests().last()).contains(R"("rua_entrega":null,"numero_entrega":null)"));

    // Two billing addresses and two commercial contacts: the first of each.
    cliente(9940);
    // The higher id is inserted first on purpose, so "first" here means the lowest id and not the
    // order of insertion. The contacts below are set up the same way.
    endereco(9941, 9940, "S", "N", "Rua Segunda");
    endereco(9940, 9940, "S", "N", "Rua Primeira");
    contato(9941, 9940, "S", "N", "Segundo");
    contato(9940, 9940, "S", "N", "Primeiro");
    people::IncluiClienteAppForcaVenda(9940);
    EXPECT_EQ(ultimoCorpo().value(QStringLiteral("rua")).toString(), QStringLiteral("Rua Primeira"));
    EXPECT_EQ(ultimoCorpo().value(QStringLiteral("responsavel")).toString(), QStringLiteral("Primeiro"));
}

TEST_F(AppForcaVenda, ClienteAlteracaoExclusaoEDesconhecido)
{
    // Starts as a client already known to the app as K1, which is the id the first two requests
    // carry in their path.
    cliente(9950, QStringLiteral("ID_APP_FORCA_VENDA = 'K1', ST_SITUACAO_APP = '3'"));
    server_->set(QStringLiteral("/api/clientes/K1"), 500, R"({"success":false,"message":"Falha interna"})");
    // The server error gives an empty result and situation 6, but K1 stays, so the next update can
    // address the same record.
    EXPECT_EQ(people::AlteraClienteAppForcaVenda(9950, QStringLiteral("K1")), QString());
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9950), QStringLiteral("6|K1|False|Falha interna"));

    server_->set(QStringLiteral("/api/clientes/K1"), 200, R"({"success":true,"data":{"id":"K2"}})");
    // Picks the call from the row itself: with an app id stored it updates, and once the id is
    // null it inserts, as further down. The reply's K2 replaces K1, so the following deletes go to
    // K2.
    people::AtualizaPessoaApp(9950);
    EXPECT_EQ(pedidos().last(), QStringLiteral("PUT /api/clientes/K1"));
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9950), QStringLiteral("2|K2|True|Atualizado com sucesso"));

    // A delete refused for the app's own reason keeps the id.
    server_->set(QStringLiteral("/api/clientes/K2"), 409, R"({"success":false,"message":"Cliente com pedidos"})");
    people::ExcluiPessoaApp(9950);
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9950), QStringLiteral("7|K2|False|Cliente com pedidos"));
    // A record the app no longer holds fails its delete; it then counts as
    // out of the app, and the next publication inserts it again.
    server_->set(QStringLiteral("/api/clientes/K2"), 404, R"({"success":false,"message":"Cliente não encontrado"})");
    // The delete refused before left K2 in place, so this second attempt still has an id to send.
    // The 404 then sets it to null.
    people::ExcluiPessoaApp(9950);
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9950), QStringLiteral("7|<null>|False|Cliente não encontrado"));
    server_->set(QStringLiteral("/api/clientes"), 200, R"({"success":true,"data":{"id":"K3"}})");
    people::AtualizaPessoaApp(9950);
    // mid(2) skips the two updates at the start; what remains is the refused delete, the delete
    // answered with 404 and the new insert.
    EXPECT_EQ(pedidos().mid(2), (QStringList{QStringLiteral("DELETE /api/clientes/K2"), QStringLiteral("DELETE /api/clientes/K2"),
                                             QStringLiteral("POST /api/clientes")}));
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9950), QStringLiteral("1|K3|True|Incluído com sucesso"));
    server_->set(QStringLiteral("/api/clientes/K3"), 200, R"({"success":true})");
    // An accepted delete sets the id to null as the 404 did, but with situation 4 instead of 7.
    people::ExcluiPessoaApp(9950);
    EXPECT_EQ(desfecho("CAD_PESSOA", "ID_PESSOA", 9950), QStringLiteral("4|<null>|True|Registro apagado com sucesso"));

    // This test has already sent requests, so the count is compared with this value and not with
    // zero.
    const qsizetype antes = server_->requests().size();
    // For an unknown person the result is a text of its own, neither "OK" nor empty, and no
    // request is sent.
    EXPECT_EQ(people::IncluiClienteAppForcaVenda(999999), QStringLiteral("Pessoa não encontrada"));
    EXPECT_EQ(people::AlteraClienteAppForcaVenda(999999, QStringLiteral("K1")), QStringLiteral("Pessoa não encontrada"));
    EXPECT_EQ(server_->requests().size(), antes);
}

}  // namespace
