#pragma once

#include "platform/db/Query.h"

#include <QDate>
#include <QString>

// The search of the event and change log MOV_LOG_CONTROLE and the
// description of the record an entry concerns.

namespace shell {

// What the search page holds; 0 and empty texts set no condition.
struct FiltroLog {
    QDate inicial;
    QDate final;
    int usuario = 0;
    int tabela = 0;
    int evento = 0;
    int campo = 0;
    int idRegistro = 0;
    QString observacoes;
    // "Data/Hora", "Usuário", "Evento", "Tabela", "Campo", "ID Registro".
    int ordenacao = 0;
};

// Sets the query's statement and parameters for the filter. The period
// runs from the start of the first day to the start of the day after the
// last one, both included, so the whole last day counts; the observation is
// matched anywhere and case-sensitively. Values go as parameters, keys as
// digits.
void MontaPesquisaLog(platform::db::Query& query, const FiltroLog& filtro);

// The lines (ended by "\r") that describe the logged record of a table
// (1 operation, 2 person, 3 financial document, 4 contact, 5 address,
// 6 task; any other table gives an empty text). For an operation, the
// reference-change events 58 to 68 add the names of the old and the new
// key. A record that no longer exists gives its labels with empty values.
QString TextoDetalhesRegistro(int tabela, int registro, int evento, int antigoConteudo, int novoConteudo);

// The filters' lists: key first; the users' access name is the third
// column, the events' name and the fields' description the second and third.
// Events and fields are those of the table given as :idLogTabela.
QString SqlListaUsuariosLog();
QString SqlListaEventosLog();
QString SqlListaCamposLog();

}  // namespace shell
