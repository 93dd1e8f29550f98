#pragma once

#include <QString>

// Which events of each logged table are written and which of its fields are
// compared: the flags ST_LOG_ATIVO of FIX_LOG_EVENTO and
// ST_REGISTRAR_ALTERACAO of FIX_LOG_CAMPO, the only columns of those fixed
// tables an administrator changes. The log writers read them at every write,
// so each change is committed at once on the general transaction.

namespace shell {

// The logged tables as a list: key, then name, by name.
QString SqlListaTabelasLog();

// The events and the fields of one logged table, ordered by their names.
QString SqlEventosTabela(int idLogTabela);
QString SqlCamposTabela(int idLogTabela);

// The grids' orders by the clicked column ("ST_LOG_ATIVO", "NM_EVENTO";
// "ST_REGISTRAR_ALTERACAO", "DS_CAMPO"); empty for any other column.
QString OrdemEventos(const QString& coluna);
QString OrdemCampos(const QString& coluna);

// The statement cut before its first "ORDER BY" (any letter case), with
// " ORDER BY " and the order appended: the table's condition stays.
QString TrocaOrdenacao(const QString& sql, const QString& ordem);

// Turns the flag over ("S" becomes "N", anything else "S"), commits and
// answers the new flag (empty when the row does not exist).
QString AlternaEventoAtivo(int idLogEvento);
QString AlternaRegistroCampo(int idLogCampo);

// Every field of the table gets "S" (marcar) or "N", committed.
void MarcaTodosCampos(int idLogTabela, bool marcar);

}  // namespace shell
