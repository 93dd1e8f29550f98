/*
 * Checks the company registry lookup from the HTTP answer to the stored rows. For each database
 * test the fixture starts a small HTTP server on a loopback port and points the lookup at it; the
 * test then commits a person, sets the answer, calls ConsultarCNPJReceita and compares the
 * returned status and the tables with what the answer should lead to. The server runs on a second
 * thread, and a mutex guards the answer and the request list that both threads use. The last test
 * covers the text, date, JSON and address helpers without a database.
 */
#include "people/UnConsultaCNPJ.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

using platform::db::Database;
using platform::db::Query;

namespace {

// A one-answer-at-a-time HTTP server on 127.0.0.1, on its own thread (the
// lookup blocks while it waits for the answer). It answers every request
// with the status and body set last and records the request lines.
class RegistryServer {
public:
    RegistryServer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Zero-initialised, so the port is 0 and the system picks a free one at bind; getsockname
        // then tells which, for address().
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 4);
        // Started last, because run() needs the listening socket. A client that connects before
        // the thread reaches accept waits in the listen queue.
        thread_ = std::thread([this] { run(); });
    }
    // The shutdown wakes a thread blocked in accept, which then returns from run(). The join has
    // to happen before the members go: destroying a thread that is still joinable ends the
    // program.
    ~RegistryServer()
    {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    // Base address only; the lookup adds "/cnpj/" and the number, as the request line checked in
    // the first test shows.
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/api").arg(port_); }
    void answer(int status, const QByteArray& body)
    {
        // Status and body change under one lock, so a request cannot be answered with the new
        // status and the old body.
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = body;
    }
    QStringList requests()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A copy made under the lock, so the caller can look at it while the server goes on
        // recording.
        return requests_;
    }

private:
    void run()
    {
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            // accept fails once the destructor has shut the socket down, and this is the normal
            // way out of the loop.
            if (c < 0)
                return;
            QByteArray request;
            char buffer[4096];
            // Reads up to the blank line that ends the headers. One recv may bring only part of
            // them, hence the loop; a GET carries no body, so nothing is left to read.
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                // The client closed the connection or the read failed; whatever arrived so far is
                // still recorded and answered.
                if (n <= 0)
                    break;
                request.append(buffer, n);
            }
            QByteArray reply;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_ << QString::fromLatin1(request.left(request.indexOf("\r\n")));
                // Content-Length counts bytes, which body_.size() gives for UTF-8 text with
                // accents. "Connection: close" matches the loop, which serves one request for each
                // accept.
                reply = "HTTP/1.1 " + QByteArray::number(status_) + " X\r\nContent-Type: application/json\r\n"
                        + "Content-Length: " + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n"
                        + body_;
            }
            ::send(c, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    // Written by the test's thread and read by the server's without the mutex, hence atomic.
    std::atomic<bool> stop_{false};
    // Guards status_, body_ and requests_.
    std::mutex mutex_;
    int status_ = 200;
    QByteArray body_;
    QStringList requests_;
    std::thread thread_;
};

// The registry's answer for the company of the fixtures. "’" is a
// typographic apostrophe (UTF-8 E2 80 99).
const QByteArray kResposta = R"({
  "razao_social": "PADARIA D’OESTE LTDA",
  "simples": {"simples": "Sim", "mei": "Sim"},
  "socios": [{"nome": "JOÃO DA SILVA"}, {"nome": "MARIA"}],
  "estabelecimento": {
    "nome_fantasia": "PÃO QUENTE",
    "situacao_cadastral": "Ativa",
    "data_inicio_atividade": "2005-03-17",
    "tipo_logradouro": "RUA",
    "logradouro": "DAS FLORES",
    "numero": "120",
    "complemento": "SALA   3   FUNDOS",
    "bairro": "CENTRO",
    "cep": "01310100",
    "estado": {"sigla": "SP"},
    "cidade": {"nome": "São Paulo", "ibge_id": 3550308},
    "ddd1": "11", "telefone1": "33334444",
    "ddd2": "11", "telefone2": "55556666",
    "ddd_fax": "11", "fax": "77778888",
    "email": "contato@padaria.com.br",
    "inscricoes_estaduais": [
      {"inscricao_estadual": "111222333444", "ativo": true, "estado": {"sigla": "SP"}},
      {"inscricao_estadual": "999888777", "ativo": true, "estado": {"sigla": "MG"}},
      {"inscricao_estadual": "555", "ativo": false, "estado": {"sigla": "RJ"}}
    ]
  }
})";

class UnConsultaCNPJ : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Campinas is the only city at the start, so the registry's São Paulo has to be created by
        // the lookup, under a state that already exists.
        testsupport::execute({
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)"),
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('MG', 'MINAS GERAIS', 2)"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (7, 'CAMPINAS', 'SP')"),
        });
        // Committed, so that a later rollback on this transaction cannot take the shared rows with
        // it.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // A new server for each test starts with an empty request list, so the counts below
        // concern that test alone.
        server_ = std::make_unique<RegistryServer>();
        people::setCompanyRegistryAddress(server_->address());
    }
    void TearDown() override
    {
        // The setting must not outlive the port it names, so it is cleared before the server
        // stops.
        people::setCompanyRegistryAddress(QString());
        server_.reset();
        DatabaseSuite::TearDown();
    }

    static Database& db() { return shared::mainConnection().IBDezeridi; }
    static void executa(const QStringList& sql) { testsupport::execute(sql); }
    static QString texto(const QString& sql)
    {
        Query q(&db());
        q.setSql(sql);
        q.open();
        return q.eof() ? QStringLiteral("<none>") : (q.field(0).isNull() ? QStringLiteral("<null>") : q.field(0).asString());
    }

    // A legal person with a billing address in Campinas and an old
    // registration of another state. Fixture keys are the person's times
    // 100, clear of the keys the lookup takes (the largest plus one).
    static void pessoa(int id, const QString& ultimaAtualizacao = QStringLiteral("1900-01-01"))
    {
        const QString k = QString::number(id);
        // The number is stored in lower case and with a slash, to show that the lookup normalises
        // it. With the default date 1900-01-01 the person counts as never refreshed, which decides
        // whether the trade name is taken over.
        executa({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF,"
                                " NO_IE_RG, DH_ULTIMA_ATUALIZACAO_RFB) values (%1, 'PADARIA VELHA LTDA', 'MINHA PADARIA',"
                                " 'J', '12abc3450/de35', '000', '%2')")
                     .arg(k, ultimaAtualizacao),
                 QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO,"
                                " DS_NUMERO, ST_FATURA, ST_ENTREGA) values (%1, %2, 7, '13010000', 'RUA VELHA', '5', 'S', 'S')")
                     .arg(QString::number(id * 100), k),
                 QStringLiteral("insert into TAB_IE_ST (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE) values (%1, %2, 'PR', '4444')")
                     .arg(QString::number(id * 100), k)});
        shared::mainConnection().IBTransaction.commit();
    }

    std::unique_ptr<RegistryServer> server_;
};

TEST_F(UnConsultaCNPJ, AnswerRefreshesPersonAddressContactsAndRegistrations)
{
    pessoa(101);
    server_->answer(200, kResposta);
    // Name, billing address and state registration all differ from the answer, so the status is
    // the one that comes with a log entry. The 3 is the user the entry is written for.
    ASSERT_EQ(ConsultarCNPJReceita(101, 3, db()), CNPJ_ATUALIZADO_COM_LOG);

    // The CNPJ reaches the address upper-cased, reduced to letters and digits.
    EXPECT_EQ(server_->requests(), QStringList{QStringLiteral("GET /api/cnpj/12ABC3450DE35 HTTP/1.1")});

    const QString p = QStringLiteral(" from CAD_PESSOA where ID_PESSOA = 101");
    EXPECT_EQ(texto("select NM_PESSOA" + p), QStringLiteral("PADARIA D'OESTE LTDA")) << "typographic quote kept as a quote";
    EXPECT_EQ(texto("select NM_PESQUISA" + p), QStringLiteral("PÃO QUENTE")) << "never refreshed: trade name taken";
    EXPECT_EQ(texto("select ID_REGIME_TRIBUTARIO_FEDERAL" + p), QStringLiteral("-251")) << "Simples wins over MEI";
    EXPECT_EQ(texto("select ST_ATIVO_INATIVO" + p), QStringLiteral("S"));
    EXPECT_EQ(texto("select cast(DT_NASCIMENTO as varchar(10))" + p), QStringLiteral("2005-03-17"));
    // The difference in days is taken inside the database, so the test needs no fixed date: 0
    // means the refresh was stamped today.
    EXPECT_EQ(texto("select cast(DH_ULTIMA_ATUALIZACAO_RFB as date) - current_date" + p), QStringLiteral("0"));
    // Of the three registrations in the answer, SP matches the new billing address and goes to the
    // person, MG goes to the list, and RJ is inactive.
    EXPECT_EQ(texto("select NO_IE_RG" + p), QStringLiteral("111222333444")) << "registration of the billing state";

    // The old billing address stays as a delivery address; the new one is
    // the only billing address, in the registry's city, created.
    EXPECT_EQ(texto("select ST_FATURA || ST_ENTREGA from CAD_END_PESSOA where ID_END_PESSOA = 10100"), QStringLiteral("NS"));
    EXPECT_EQ(texto("select count(*) from CAD_END_PESSOA where ID_PESSOA = 101 and ST_FATURA = 'S'"), QStringLiteral("1"));
    // In SQL a null operand makes the whole concatenation null, so a match also proves that every
    // column was filled. Street type and street name are joined into "RUA DAS FLORES", and the
    // runs of spaces in "SALA   3   FUNDOS" shrink to one. Among the other address flags only the
    // commercial one is set.
    EXPECT_EQ(texto("select e.NO_CEP || '|' || e.NM_LOGRADOURO || '|' || e.DS_NUMERO || '|' || e.DS_COMPLEMENTO || '|'"
                    " || e.NM_BAIRRO || '|' || c.NM_CIDADE || '|' || c.SG_ESTADO || '|' || c.CD_MUNICIPIO"
                    " || '|' || e.ST_COBRANCA || e.ST_CORRESP || e.ST_ENTREGA || e.ST_COMERCIAL || e.ST_CONJUGE || e.ST_RESIDENCIAL"
                    " from CAD_END_PESSOA e join TAB_CIDADE c on c.ID_CIDADE = e.ID_CIDADE"
                    " where e.ID_PESSOA = 101 and e.ST_FATURA = 'S'"),
              QStringLiteral("01310100|RUA DAS FLORES|120|SALA 3 FUNDOS|CENTRO|São Paulo|SP|3550308|NNNSNN"));

    // The first telephone takes the name of the first partner, the e-mail and every main flag but
    // the fax one, which goes to the second telephone. The registry's fax number comes third with
    // no flag. Without the coalesce a contact that has no e-mail would turn null and drop out of
    // the list.
    EXPECT_EQ(texto("select list(NO_FONE || '/' || NM_CONTATO || '/' || coalesce(NM_E_MAIL, '-') || '/' || ST_FONE_PRINCIPAL"
                    " || ST_FAX_PRINCIPAL || ST_EMAIL_PRINCIPAL || ST_EMAIL_NFE || ST_EMAIL_COMISSAO || ST_CONTATO_COBRANCA"
                    " || ST_CONTATO_COMERCIAL, ';') from (select * from CAD_CONTATO_PESSOA where ID_PESSOA = 101"
                    " order by ID_CONTATO_PESSOA)"),
              QStringLiteral("11 33334444/JOÃO DA SILVA/contato@padaria.com.br/SNSSSSS;"
                             "11 55556666/Fone 2/-/NSNNNNN;11 77778888/Fone 3/-/NNNNNNN"));

    // Registrations of other states replace the old list; inactive ones are left out.
    EXPECT_EQ(texto("select list(SG_ESTADO || '=' || NO_IE) from TAB_IE_ST where ID_NOSSA_EMPRESA = 101"),
              QStringLiteral("MG=999888777"));

    // The middle value is the user id passed to ConsultarCNPJReceita.
    EXPECT_EQ(texto("select ID_LOG_EVENTO || '/' || ID_LOG_USUARIO || '/' || DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE"
                    " where ID_LOG_REGISTRO = 101"),
              QStringLiteral("57/3/Alteração no Cadastro"));
    const QString log = texto("select TX_LOG_CONTROLE from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 101");
    // One entry per change, separated by a carriage return. The old address has neither complement
    // nor district, and their places stay empty: "5 -  -  - CAMPINAS". The expected text is
    // written with the typographic apostrophe and converted at the end, because the log holds the
    // name as stored, with a plain one.
    EXPECT_EQ(log, QStringLiteral("Alterada a razão social de PADARIA VELHA LTDA para PADARIA D’OESTE LTDA\r"
                                  "Alterado o endereço de faturamento de RUA VELHA, 5 -  -  - CAMPINAS - SP - 13010000"
                                  " para RUA DAS FLORES, 120 - SALA 3 FUNDOS - CENTRO - São Paulo - SP - 01310100;\r"
                                  "*** ATENÇÃO *** Verifique com o cliente se o endereço de Entrega e de Cobrança também"
                                  " foram alterados e faça a alteração no cadastro do cliente, caso necessário;\r"
                                  "Alterada a IE de 000 para 111222333444")
                           .replace(QStringLiteral("’"), QStringLiteral("'")));

    // The same day again: nothing asked, nothing changed.
    EXPECT_EQ(ConsultarCNPJReceita(101, 3, db()), CNPJ_JA_ATUALIZADO_HOJE);
    // Still the single request from before: the date is tested ahead of any network access.
    EXPECT_EQ(server_->requests().size(), 1);
}

TEST_F(UnConsultaCNPJ, LaterRefreshKeepsTradeNameAndUnchangedAddress)
{
    // An earlier refresh date, unlike the default, marks the trade name as one to keep.
    pessoa(102, QStringLiteral("2020-05-05"));
    // Postcode and number now equal the registry's while street and city still differ. The address
    // nevertheless counts as unchanged, and no second one is added. Name and state registration
    // are also set to match, so nothing is left that would call for a log entry.
    executa({QStringLiteral("update CAD_END_PESSOA set NO_CEP = '01310100', DS_NUMERO = '120' where ID_PESSOA = 102"),
             QStringLiteral("update CAD_PESSOA set NM_PESSOA = 'PADARIA D''OESTE LTDA', NO_IE_RG = '111222333444'"
                            " where ID_PESSOA = 102"),
             QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (102, 102, 'EU')")});
    shared::mainConnection().IBTransaction.commit();
    QByteArray resposta = kResposta;
    // Alters one date in a copy of the answer; everything else stays valid, so the refresh has to
    // succeed in spite of the bad date.
    resposta.replace("2005-03-17", "2005-13-17");
    server_->answer(200, resposta);

    EXPECT_EQ(ConsultarCNPJReceita(102, 3, db()), CNPJ_ATUALIZADO) << "no important change, no log";
    const QString p = QStringLiteral(" from CAD_PESSOA where ID_PESSOA = 102");
    EXPECT_EQ(texto("select NM_PESQUISA" + p), QStringLiteral("MINHA PADARIA"));
    EXPECT_EQ(texto("select DT_NASCIMENTO" + p), QStringLiteral("<null>")) << "month 13 is no date";
    // Neither a new address nor a demoted old one: the fixture's single row is still the only one.
    EXPECT_EQ(texto("select count(*) from CAD_END_PESSOA where ID_PESSOA = 102"), QStringLiteral("1"));
    EXPECT_EQ(texto("select count(*) from CAD_CONTATO_PESSOA where ID_PESSOA = 102"), QStringLiteral("1"))
        << "a person with contacts gets none";
    EXPECT_EQ(texto("select count(*) from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 102"), QStringLiteral("0"));
}

TEST_F(UnConsultaCNPJ, StatusesOfRefusalsAndServiceErrors)
{
    struct Row {
        const char* name;
        int status;
        QByteArray body;
        int expected;
    };
    // The HTTP status is judged before the body: 503 carries text that is not JSON and still
    // counts as unavailable. With status 200 the body decides, and a valid array is refused just
    // like broken JSON, because an object is needed.
    const Row rows[] = {
        {"bad_request", 400, "{}", CNPJ_RESPOSTA_INVALIDA},
        {"too_many_requests", 429, "{}", CNPJ_LIMITE_CONSULTAS},
        {"server_error", 503, "down", CNPJ_SERVICO_INDISPONIVEL},
        {"not_found", 404, "{}", CNPJ_SERVICO_INDISPONIVEL},
        {"malformed_json", 200, "{\"razao_social\": \"X", CNPJ_RESPOSTA_INVALIDA},
        {"json_not_an_object", 200, "[1, 2]", CNPJ_RESPOSTA_INVALIDA},
    };
    int id = 200;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new person for each row, 201 to 206, so that no row depends on what an earlier one did
        // to its person.
        pessoa(++id);
        server_->answer(row.status, row.body);
        EXPECT_EQ(ConsultarCNPJReceita(id, 3, db()), row.expected);
        // Name and date are read together. Had the date moved to today, the next call would return
        // CNPJ_JA_ATUALIZADO_HOJE instead of asking again.
        EXPECT_EQ(texto(QStringLiteral("select NM_PESSOA || '|' || cast(DH_ULTIMA_ATUALIZACAO_RFB as date)"
                                       " from CAD_PESSOA where ID_PESSOA = %1")
                            .arg(id)),
                  QStringLiteral("PADARIA VELHA LTDA|1900-01-01"))
            << "a refused answer leaves the person as it was, ready for another try";
    }

    pessoa(301, QStringLiteral("2000-01-01"));
    executa({QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'F' where ID_PESSOA = 301")});
    EXPECT_EQ(ConsultarCNPJReceita(301, 3, db()), CNPJ_NAO_E_PESSOA_JURIDICA);
    // The number consists of punctuation and spaces only, so nothing is left once it is reduced to
    // letters and digits; it counts as not given.
    executa({QStringLiteral("update CAD_PESSOA set TP_PESSOA = 'J', NO_CNPJ_CPF = ' ./- ' where ID_PESSOA = 301")});
    EXPECT_EQ(ConsultarCNPJReceita(301, 3, db()), CNPJ_NAO_INFORMADO);
    // Six rows in the table made six requests; the two calls for person 301 added none.
    const int asked = int(server_->requests().size());
    EXPECT_EQ(asked, 6) << "refusals before the lookup ask nothing";
}

TEST_F(UnConsultaCNPJ, UnreachableServiceRaises)
{
    pessoa(401, QStringLiteral("2000-01-01"));
    // Port 1 on the loopback address, where no server is expected to listen, so the connection
    // itself fails.
    people::setCompanyRegistryAddress(QStringLiteral("http://127.0.0.1:1/api"));
    // Raised rather than returned: the status codes above are for answers that did arrive, here
    // there is none.
    EXPECT_THROW(ConsultarCNPJReceita(401, 3, db()), std::runtime_error);
    people::setCompanyRegistryAddress(QStringLiteral("http://example.com/api"));
    EXPECT_THROW(ConsultarCNPJReceita(401, 3, db()), std::runtime_error) << "plain http only to 127.0.0.1";
    // The date is unchanged after both failures, so the person can be looked up again the same
    // day.
    EXPECT_EQ(texto("select cast(cast(DH_ULTIMA_ATUALIZACAO_RFB as date) as varchar(10)) from CAD_PESSOA where ID_PESSOA = 401"),
              QStringLiteral("2000-01-01"));
}

TEST_F(UnConsultaCNPJ, RegistrationListIsReplacedWholeOrNotAtAll)
{
    pessoa(501);
    // A registration the database refuses half-way through the new list.
    executa({QStringLiteral("create exception E_TESTE_IE 'refused'")});
    // Firebird puts DDL into effect at commit, so the exception exists before the trigger names
    // it, and the trigger is active before the lookup inserts.
    shared::mainConnection().IBTransaction.commit();
    executa({QStringLiteral("create trigger TAB_IE_ST_TESTE for TAB_IE_ST before insert as begin"
                            " if (new.NO_IE = 'RECUSADA') then exception E_TESTE_IE; end")});
    shared::mainConnection().IBTransaction.commit();
    QByteArray resposta = kResposta;
    // The inactive RJ entry becomes an active one that the trigger refuses. It stands after MG, so
    // a good row has already been written when the failure comes, and the delete of the old list
    // with it.
    resposta.replace(R"({"inscricao_estadual": "555", "ativo": false, "estado": {"sigla": "RJ"}})",
                     R"({"inscricao_estadual": "RECUSADA", "ativo": true, "estado": {"sigla": "RJ"}})");
    server_->answer(200, resposta);

    EXPECT_ANY_THROW(ConsultarCNPJReceita(501, 3, db()));
    // The trigger sits in the database shared by the suite and would otherwise stay for the tests
    // that follow.
    executa({QStringLiteral("drop trigger TAB_IE_ST_TESTE")});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(texto("select list(SG_ESTADO || '=' || NO_IE) from TAB_IE_ST where ID_NOSSA_EMPRESA = 501"),
              QStringLiteral("PR=4444"))
        << "the old list stays when the new one cannot be written whole";
    // The person's own registration has not been changed to the SP one either.
    EXPECT_EQ(texto("select NO_IE_RG from CAD_PESSOA where ID_PESSOA = 501"), QStringLiteral("000"));
}

TEST(UnConsultaCNPJTexto, SmallRoutines)
{
    EXPECT_EQ(CNPJParaConsulta(QStringLiteral("12.abc.345/01de-35")), QStringLiteral("12ABC34501DE35"));
    // Characters with a meaning in an address, such as dots, slashes, "?" and "#", are dropped, so
    // what is typed as a number cannot change the path of the request.
    EXPECT_EQ(CNPJParaConsulta(QStringLiteral("../../x?y=1#")), QStringLiteral("XY1"));
    // Runs shrink to one space at both ends too; the text is not trimmed.
    EXPECT_EQ(CompactaEspacos(QStringLiteral("  a   b c  ")), QStringLiteral(" a b c "));

    struct Data {
        const char* text;
        QDate expected;
    };
    // February 30 shows that the day is checked against its month, and the last row that day-first
    // dates are not accepted. Refused texts give an invalid QDate instead of an error.
    const Data dates[] = {{"2005-03-17", QDate(2005, 3, 17)}, {"2005-13-17", QDate()}, {"2005-02-30", QDate()},
                          {"2005-00-10", QDate()},          {"", QDate()},                {"17/03/2005", QDate()}};
    for (const Data& d : dates) {
        SCOPED_TRACE(d.text);
        EXPECT_EQ(ConverteDataISO(QString::fromLatin1(d.text)), d.expected);
    }

    const QJsonObject o = QJsonDocument::fromJson(R"({"a": "x", "n": 3550308, "b": true, "z": null})").object();
    EXPECT_EQ(LeTextoJSON(o, QStringLiteral("a")), QStringLiteral("x"));
    // Seven digits come out whole, without exponent or decimals; the registry sends the city code
    // as such a number.
    EXPECT_EQ(LeTextoJSON(o, QStringLiteral("n")), QStringLiteral("3550308"));
    EXPECT_EQ(LeTextoJSON(o, QStringLiteral("b")), QStringLiteral("true"));
    EXPECT_EQ(LeTextoJSON(o, QStringLiteral("z")), QString());
    EXPECT_EQ(LeTextoJSON(o, QStringLiteral("A")), QString()) << "names are case-sensitive";
    // An absent object reads like an absent name, so a missing part of the answer needs no test of
    // its own before its fields are read.
    EXPECT_EQ(LeTextoJSON(std::nullopt, QStringLiteral("a")), QString());

    // https may go to another host, plain http only to the loopback address, on whatever port.
    EXPECT_TRUE(platform::net::isAllowedAddress(QStringLiteral("https://registry.example/api")));
    EXPECT_TRUE(platform::net::isAllowedAddress(QStringLiteral("http://127.0.0.1:8080/api")));
    EXPECT_FALSE(platform::net::isAllowedAddress(QStringLiteral("http://registry.example/api")));
    EXPECT_FALSE(platform::net::isAllowedAddress(QStringLiteral("ftp://127.0.0.1/x")));
    EXPECT_FALSE(platform::net::isAllowedAddress(QStringLiteral("file:///etc/passwd")));
}

}  // namespace
