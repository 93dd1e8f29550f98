#pragma once

#include "platform/net/Http.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

// The sales-force app and the field-service system, seen from a person,
// and the one call frame of every register published to the app.
//
// The app is an outside REST service: its base address is the setting
// "AppForcaVendas/EnderecoBase" (https, or http to 127.0.0.1; empty: not
// configured, nothing is sent) and the company's access token is the
// parameter DS_TOKEN_APP_FORCA_VENDA, sent as "Authorization: Bearer
// <token>" and never logged or stored elsewhere. Certificates and host are
// verified; a call waits at most 60 seconds.
//
// A reply is read by one rule. Inserts, updates and stock changes succeed
// when the member "success" (any case of the name) is true or the text
// "true" in any case; the record's app id is "data"."id"; a failure's
// message is "message", or "Erro não identificado na API". A delete
// succeeds when the reply's first member is "success" and true; its failure
// message is the value of the second member. A reply that is not a JSON
// object is a failure whose message is the start of its text; a transfer
// that fails gives its own error text. Error statuses are read like any
// other reply.
//
// Every outcome is written at once in the record's row (IBT_Gen, committed):
// ID_APP_FORCA_VENDA, ST_SITUACAO_APP (1 included, 5 inclusion
// failed, 2 updated, 6 update failed, 4 deleted, 7 deletion failed),
// DS_RETORNO_API_APP ("True" or "False") and DS_MENSAGEM_API_APP (at most
// 100 characters). A failed delete keeps the app id, so the record can be
// deleted in the app again. When the outcome of a successful call cannot be
// written, the write is tried once more and then the user is told that the
// app holds the record.
//
// A client is created with POST <base>/clientes, updated with
// PUT <base>/clientes/<app id> and removed with DELETE <base>/clientes/<app
// id>; the body is the client's record in 34 members (corpoClienteApp).
//
// The field-service system includes clients by itself (it reads the rows
// whose CD_INTERNO_AUVO is 0); its pages live under the setting
// "AtendimentoExterno/Site".

namespace people {

// Situations of ST_SITUACAO_APP written here.
enum SituacaoApp {
    APP_INCLUIDO = 1,
    APP_ALTERADO = 2,
    APP_EXCLUIDO = 4,
    APP_FALHA_INCLUSAO = 5,
    APP_FALHA_ALTERACAO = 6,
    APP_FALHA_EXCLUSAO = 7,
};

// Aborts with "O APP Força de Vendas precisa estar habilitado" unless the
// synchronisation is switched on in the parameters.
void VerificaAppForcaVendaHabilitado();
// "S" when the synchronisation with the app is on.
QString RetornaSincronizarAppForcaVenda();

// The app ids kept in the registers (empty when never sent).
QString RetornaIdVendedorApp(int idVendedor);
QString RetornaIdAppTabelaPreco(int idTabela);
QString RetornaIdAppFormaPagamento(int idFormaPagamento);
QString RetornaIdAppPlanoPagamento(int idPlano);

// Stops at the first item the app needs that the client lacks, with its
// error box, and aborts.
void ValidaDadosClienteApp(int idPessoa);

// The JSON texts of the bodies, escaped as JSON requires: a quoted string;
// null when the text is blank (kept with its blanks otherwise); true when
// the text is "S" in any case, blanks around it ignored.
QString EscapaTextoJSON(const QString& texto);
QString TextoOuNuloJSON(const QString& texto);
QString BooleanoJSON(const QString& texto);

// How a reply is read: by the member "success" or by its first member.
enum class LeituraRespostaApp { PorNome, PorPosicao };

struct RespostaAppForcaVenda {
    bool ok = false;
    int status = 0;     // the HTTP status, 0 when no reply came
    QString mensagem;   // the text recorded: the success text or the failure's
    QString idDados;    // "data"."id" of a successful reply read by name
};

// Reads a reply (or a failed transfer) by the rule above.
RespostaAppForcaVenda LeRespostaAppForcaVenda(const platform::net::HttpResult& h, LeituraRespostaApp leitura,
                                              const QString& textoSucesso);

// One call: base address, token, verified TLS, the reply read. Aborts with
// the switch's message when the app is off; nothing is sent then.
RespostaAppForcaVenda ChamaAppForcaVenda(const QString& metodo, const QString& caminho, const QByteArray& corpo,
                                         LeituraRespostaApp leitura, const QString& textoSucesso,
                                         const QString& tipoConteudo = QStringLiteral("application/json; charset=utf-8"));

// A resource path followed by "/" and the app id, percent-encoded.
QString CaminhoAppForcaVenda(const QString& recurso, const QString& idApp);

// The outcome columns of one row. `tabela` and `chave` come from the fixed
// calls of this module and its neighbours, never from input. A column is
// left alone when its value is not given (situacao 0, idApp nullopt); a
// null QVariant id writes NULL.
struct ResultadoApp {
    ResultadoApp(const char* tabela_, const char* chave_, int id_, bool ok_, const QString& mensagem_, int situacao_ = 0)
        : tabela(tabela_), chave(chave_), id(id_), ok(ok_), mensagem(mensagem_), situacao(situacao_)
    {
    }
    const char* tabela;
    const char* chave;
    int id;
    bool ok;
    QString mensagem;
    int situacao;
    std::optional<QVariant> idApp;
    const char* colunaRetorno = "DS_RETORNO_API_APP";
    const char* colunaMensagem = "DS_MENSAGEM_API_APP";
    const char* colunaExtra = nullptr;
    QVariant valorExtra;
};
void GravaResultadoApp(const ResultadoApp& resultado);

// The three operations on a register the app keeps: the situation and the
// app id each writes (insert: the reply's id, empty on failure; update: the
// reply's id when it gives one, else the passed id; delete: null on
// success, kept on failure).
enum class OperacaoApp { Inclusao, Alteracao, Exclusao };
void GravaOperacaoApp(const char* tabela, const char* chave, int id, OperacaoApp operacao,
                      const RespostaAppForcaVenda& r, const QString& idAppPassado = {});
// The success texts of the operations.
QString TextoSucessoApp(OperacaoApp operacao);

// The client's body: the 34 members of the app's client, in their order,
// from the person's first row; empty when the person does not exist.
QByteArray CorpoClienteApp(int idPessoa, bool inclusao);

// The calls: "OK" when the app reported success, empty otherwise, and
// "Pessoa não encontrada" (nothing sent, nothing written) for an unknown
// person.
QString IncluiClienteAppForcaVenda(int idPessoa);
QString AlteraClienteAppForcaVenda(int idPessoa, const QString& idApp);
QString ExcluiClienteAppForcaVenda(int idPessoa, const QString& idApp);

// "Atualizar no APP" after the register saved: checks, then update when
// the person has an app id, creation otherwise.
void AtualizaPessoaApp(int idPessoa);
// "Excluir no APP": the refusals, then the deletion when there is an app id.
void ExcluiPessoaApp(int idPessoa);

// "Incluir este Cliente no Sistema Auvo" and "Consultar cadastro no Sistema
// Auvo" for a stored person: the messages of each state; a request sets
// CD_INTERNO_AUVO to 0 (committed) when the delivery address has GPS
// coordinates; the consultation opens the client's page.
void IncluiClienteAuvo(int idPessoa);
void ConsultaClienteAuvo(int idPessoa);
// The client's page: setting "AtendimentoExterno/Site" + "gerenciarClientes/cliente/" + code;
// empty when the site is not set or not an http(s) address.
QString EnderecoClienteAuvo(const QString& codigo);

}  // namespace people
