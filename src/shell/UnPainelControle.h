#pragma once

#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace shell {

// What the control panel needs of the logged-in user's row: the areas he
// works in, the two price columns of the product results and his login name.
struct UsuarioPainel {
    bool comercial = false;
    bool operacional = false;
    bool administrativo = false;
    bool financeiro = false;
    bool faturamento = false;
    bool compra = false;
    int cdPreco1 = 0;
    int cdPreco2 = 0;
    QString nmAcesso;
};

// Reads the user's row with one statement; an unknown user has no area.
UsuarioPainel LeUsuarioPainel(int codusuario, platform::db::Database& database);

// "Bom dia, ", "Boa tarde, " (from 12:00) or "Boa noite, " (from 18:00).
QString Saudacao(const QTime& hora);

// The unread messages addressed to the user.
int ContaMensagensNaoLidas(int codusuario, platform::db::Database& database);
// "Você tem 1 mensagem não lida", "Você tem n mensagens não lidas"; empty for none.
QString LinhaMensagens(int naoLidas);

// The condition of the shortcuts of the user's areas (financial or billing
// gives the financial shortcuts); empty for a user without areas.
QString CondicaoAtalhos(const UsuarioPainel& usuario);
// Sets the shortcut list's statement (columns ID_MENU_FAZER, DS_OPCAO,
// NM_FORM, in display order); false, leaving the query alone, for a user
// without areas. The purchase-suggestion shortcut is listed only while that
// screen exists (sugestaoCompra).
bool PreparaAtalhos(platform::db::Query& query, const UsuarioPainel& usuario, bool sugestaoCompra = false);

// The condition of the tasks addressed to nobody that concern the user's
// areas (billing plays no part here); empty for a user without areas.
QString CondicaoTarefas(const UsuarioPainel& usuario);
// Sets the pending-task statement: open tasks due up to the day after
// "hoje" that are addressed to the user, or to nobody in one of his areas,
// by due day; the referred person's search name comes as NM_PESSOA. False,
// leaving the query alone, for a user without areas.
bool PreparaTarefasPendentes(platform::db::Query& query, int codusuario, const UsuarioPainel& usuario,
                             const QDate& hoje);
// "Em Andamento" once started, else "Para Hoje", "Para Amanhã" or "Atrasado".
QString SituacaoTarefa(bool iniciada, const QDate& aviso, const QDate& hoje);
// "Existem 1.234 tarefas pendentes".
QString LinhaTarefas(int pendentes);

// The price column a user's price choice puts in the product results: field
// and title; 0 gives no field and an empty title; an unknown choice nothing.
struct ColunaPreco {
    QString campo;
    QString titulo;
};
std::optional<ColunaPreco> ColunaPrecoUsuario(int cdPreco);

// The colour of a shortcut row (0xRRGGBB), none for the ordinary rows.
std::optional<unsigned> CorAtalho(const QString& dsOpcao);

}  // namespace shell
