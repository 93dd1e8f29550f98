#pragma once

#include "exchange/UnSolicitacaoNFe.h"

#include <QString>

#include <chrono>
#include <functional>

// The groups of the NF-e request that follow the product of each line and
// the last line: the item taxes (ICMS, IPI, II, PIS, COFINS, ICMSUFDest,
// IBSCBS, impostoDevol, vItem, DFeReferenciado), the totals, transport,
// billing and payment, and the closing groups (intermediary, additional
// information, export, responsible technician).
//
// Every value is checked before it is written: a code the layout has no
// group for refuses the request naming the line, so no file is left with an
// empty or invalid group.

namespace exchange {

// Registers the groups with the request writer.
void InstalaGruposNFe();

// The CSRT hash: Base64 of the SHA-1 of the token followed by the 44 key
// digits.
QString HashCSRT(const QString& token, const QString& chave);

// The responsible technician of the requests, from the parameter row (the
// tokens kept encrypted). No CNPJ: no group; no token for the environment:
// the group without idCSRT/hashCSRT.
struct ResponsavelTecnicoNFe {
    QString cnpj, contato, email, fone;
    QString tokenProducao, tokenHomologacao;
};
ResponsavelTecnicoNFe LeResponsavelTecnicoNFe();

// The pause after a request is written (three seconds), replaceable in
// tests; the function receives the wait asked for.
void setPausaNFe(std::function<void(std::chrono::milliseconds)> pausa);
void PausaNFe(std::chrono::milliseconds tempo);

// The log line of a written request (GravaLogProcessoNFe on the main
// connection, which commits); tests that keep their changes uncommitted
// replace it. Null restores it.
void setLogSolicitacaoNFe(std::function<void(int idNfComercio, const QString& texto)> log);
void LogSolicitacaoNFe(int idNfComercio, const QString& texto);

}  // namespace exchange
