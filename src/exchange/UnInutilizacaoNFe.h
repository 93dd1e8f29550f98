#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Voiding of skipped NF-e numbers (mov_nfe_inutil): the 41-character
// identifier, the request written into the company's "Envio" and the state
// a row is in.

namespace exchange {

// cUF + year "yy" + CNPJ (14) + "55" + series (3) + first (9) + last (9),
// zero-padded; empty when a part does not fit.
QString IdentificadorInutilizacao(const QString& cUF, int ano, const QString& cnpj, int serie, qint64 inicial, qint64 final);

// "NOVA" (no identifier), "PENDENTE" (identifier without answer),
// "AUTORIZADA" (102, or 563 with a protocol) or "REJEITADA".
QString SituacaoInutilizacao(const QString& identificador, const QVariant& resposta, const QString& protocolo);

// The range-size text ("" when first = last).
QString TamanhoFaixaInutilizacao(qint64 inicial, qint64 final);

// "Solicitar Inutilização" of a saved row: the emission type, the company's
// NF-e settings and the answer monitor are checked first; then the
// identifier is stored and the request written in one unit of work (a row
// never shows as sent without its file). Returns the file written; a
// refusal is told and aborts.
QString SolicitarInutilizacaoNFe(int idNfeInutil);

// The own companies and the NF-e environments the window offers (id, text).
QList<QPair<int, QString>> EmpresasInutilizacao();
QList<QPair<int, QString>> AmbientesInutilizacao();

// "Consultar Inutilizações no Site": the company's CNPJ to the clipboard
// and the national portal's voiding query in the browser.
void ConsultarInutilizacoesSite(int idEmpresa);

}  // namespace exchange
