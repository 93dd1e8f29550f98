#pragma once

#include <QString>

// The sales-force app and the field-service system, seen from a person.
//
// The app is an outside REST service: its base address is the setting
// "AppForcaVendas/EnderecoBase" (https, or http to 127.0.0.1) and the
// company's access token is the parameter DS_TOKEN_APP_FORCA_VENDA, sent as
// "Authorization: Bearer <token>" and never logged or stored elsewhere.
// A client is created with POST <base>/clientes, updated with
// PUT <base>/clientes/<app id> and removed with DELETE <base>/clientes/<app
// id>; the body is a JSON object of the client's register. Each call stores
// its outcome in the person's row at once (IBT_Gen, committed retaining):
// ST_SITUACAO_APP (1 included, 5 inclusion failed, 2 updated, 6 update
// failed, 4 deleted, 7 deletion failed), DS_RETORNO_API_APP (the status) and
// DS_MENSAGEM_API_APP (the service's message or the transfer's error).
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

// The calls. Each returns true on a 2xx answer; `retorno` receives the
// text stored in DS_MENSAGEM_API_APP.
bool IncluiClienteAppForcaVenda(int idPessoa, QString& retorno);
bool AlteraClienteAppForcaVenda(int idPessoa, const QString& idApp, QString& retorno);
bool ExcluiClienteAppForcaVenda(int idPessoa, const QString& idApp, QString& retorno);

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
