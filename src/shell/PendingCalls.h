#pragma once

#include "platform/db/Connection.h"

#include <QString>

// Routines of other areas that the main window calls at start-up and from
// its menu, kept here until the work that owns each one builds it. Each
// does the least it honestly can (nothing, where the caller copes with
// that) and is listed under "Pending" in docs/ARCHITECTURE.md. They live
// in namespace shell so that the real routine, when it comes, cannot be
// shadowed by one of these at link time: the caller is switched over and
// the line here removed.

namespace shell {

// Refills the user's operation types (sis_usuario_natureza). Nothing yet:
// the operation types come with the commercial area.
void AtualizaNaturezasUsuario(int codusuario);
// Narrows the product lookups of TdmLookUp to the products the user may
// use. Nothing yet: the lookup data module does not exist.
void AplicaRestricaoProdutosLookUp();
// Loads the user's financial access restriction. Nothing yet.
void CarregaRestricaoFinanceiraUsuario(int codusuario);
// Replaces the statement of TdmFinanceiro.IBQ_Financeiro by the login's
// restricted one. Nothing yet: the financial data module does not exist.
void DefineSqlFinanceiroUsuario(const QString& sql);
// Starts the assistant program for the user. Nothing yet.
void ExecutaAssistente(int codusuario);
// Keeps the daylight-saving flag of the parameters in step with the
// machine. Nothing yet.
void AjustarHorarioVeraoAutomatico();

// True when sis_usuario.st_restricao_pro_seg or st_restricao_pro_venda of
// the user is "S": the user may not use the product screens.
bool VerificaRestricaoProdutosUsuario(int idUsuario, platform::db::Database& conexao);
// The refusal shown to such a user.
QString MensagemRestricaoProdutos();

}  // namespace shell
