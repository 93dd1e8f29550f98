#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The NFS-e side of the answer monitor. The transmitter leaves its answers
// to the NFS-e requests in the "Retorno" folder of the company under the
// NFS-e root, named by the request key: "<key>-ret-loterps.xml" (the lot),
// "<key>-sitnfse.xml" (a situation or lot query) and "<key>-ret-cannfse.xml"
// (a cancellation). Each is one `retNFSe` element whose children carry what
// the authority said (an element left out leaves its column as it was):
//
//   chaveEnvio (the request key, required), protocolo, dhRecebimento,
//   situacaoLote, mensagem, correcao, chaveAcesso, codigoVerificacao, link,
//   dhAutorizacao, situacaoNFSe, numero, dhCancelamento
//
// The monitor claims the file (moved into "Retorno/OK"), writes the columns
// of the `mov_nfse` row of the request key in one short transaction, and an
// answer that authorises the NFS-e (a verification code other than "000"
// and an authorisation time) is kept as "<key>-ret-loterps.xml" (lot) or
// "<key>-sitnfse.xml" (query) in "Backup NFSe/<CNPJ>/Autorizados/<yyyyMM of
// the authorisation>" under the workstation's backup base
// ("NFSe/pastaBackup", else the server ini's folder), where the print
// looks for it.

namespace exchange {

enum class TipoRetornoNFSe { Lote, Situacao, Cancelamento };

struct RetornoNFSe {
    TipoRetornoNFSe tipo = TipoRetornoNFSe::Lote;
    QString chaveEnvio;
    std::optional<QString> protocolo, situacaoLote, mensagem, correcao, chaveAcesso, codigoVerificacao, link;
    std::optional<QString> situacaoNFSe, numero;
    std::optional<QDateTime> recebimento, autorizacao, cancelamento;
    // A verification code other than empty or "000" with its time.
    bool autoriza() const;
};

// The answer of a file (its kind from the name's suffix); nullopt when the
// name or the content is not an NFS-e answer.
std::optional<RetornoNFSe> LeRetornoNFSe(const QByteArray& xml, const QString& nomeArquivo);

// The answer files waiting in the NFS-e "Retorno" folders of the companies.
QStringList ArquivosRetornoNFSe(platform::db::Database& banco);

enum class ResultadoRetornoNFSe { Aplicado, JaTomado, Ilegivel, SemRegistro, Adiado };

// Reads, claims and applies one answer file.
ResultadoRetornoNFSe ProcessaRetornoNFSe(platform::db::Database& banco, const QString& arquivo);

// One pass over every waiting file; the number applied.
int VarreRetornosNFSe(platform::db::Database& banco);

}  // namespace exchange
