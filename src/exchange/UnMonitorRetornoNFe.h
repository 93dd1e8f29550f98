#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The system's own monitor of the transmitter's answers. While the program
// runs, a timer on the main thread scans the "Retorno" folder of each
// company that issues NF-e and writes every answer it recognises into the
// NF-e register: authorisation (protNFe) and situation (retConsSitNFe)
// into MOV_NFE, cancellation events (110111) into MOV_NFE, correction
// letters (110110) into MOV_NFE_CORRECAO, voiding answers (retInutNFe) into
// MOV_NFE_INUTIL.
//
// A file is claimed by moving it into "Retorno/OK" before its answer is
// written, so of two workstations watching one folder only the one whose
// move succeeds applies it. A file that cannot be read or is no answer the
// monitor knows stays where it is and is logged once.
//
// Workstation settings (program ini): "MonitorNFe/Ativo" ("N" turns it
// off; on by default) and "MonitorNFe/IntervaloSegundos" (5 by default).

namespace exchange {

enum class TipoRetornoNFe { AutorizacaoNFe, SituacaoNFe, CancelamentoNFe, CartaCorrecao, Inutilizacao };

// One answer found in a file (a file may hold several events).
struct RetornoNFe {
    TipoRetornoNFe tipo = TipoRetornoNFe::AutorizacaoNFe;
    QString chave;          // the 44 digits of the NF-e (empty for a voiding)
    QString identificador;  // the voiding request's identifier (41 digits)
    int status = 0;         // cStat
    QString motivo;         // xMotivo
    QString protocolo;      // nProt (empty when the answer has none)
    QDateTime momento;      // dhRecbto / dhRegEvento, as the clock read there
    QString recibo;         // nRec of a lot answer
    int sequencia = 0;      // nSeqEvento of an event
};

// The answers of one file's content; empty when it is not well-formed XML
// or holds no answer the monitor knows. `nomeArquivo` supplies a voiding
// identifier the answer lacks (rejections carry no range).
std::vector<RetornoNFe> LeRetornoNFe(const QByteArray& xml, const QString& nomeArquivo = {});

// Writes one answer into its register row in one short transaction of its
// own (a lock conflict reaches the caller). The number of rows written (0
// when no row matches).
int AplicaRetornoNFe(platform::db::Database& banco, const RetornoNFe& retorno);

// Aplicado: written; JaTomado: another workstation claimed it first;
// Ilegivel: left where it is; Adiado: a register row was held by another
// transaction, the file went back for a later pass.
enum class ResultadoRetorno { Aplicado, JaTomado, Ilegivel, Adiado };

// The answer files waiting in the "Retorno" folders of the issuing
// companies.
QStringList ArquivosRetornoNFe(platform::db::Database& banco);

// Reads, claims and applies one answer file (its answers in one short
// transaction).
ResultadoRetorno ProcessaRetornoNFe(platform::db::Database& banco, const QString& arquivo);

// One pass over every waiting file; the number applied.
int VarreRetornosNFe(platform::db::Database& banco);

// The monitor of this workstation: started after login, stopped before the
// data modules go. MonitorNFeLigado is true while it runs.
void IniciaMonitorRetornosNFe();
void ParaMonitorRetornosNFe();
bool MonitorNFeLigado();

}  // namespace exchange
