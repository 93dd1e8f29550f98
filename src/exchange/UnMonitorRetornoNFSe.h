#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The NFS-e side of the answer monitor. The transmitter leaves its answers
// to the NFS-e requests in the "Retorno" folder of the company under the
// NFS-e root, named after the request with the answer's ending:
// "<key>-ret-loterps.xml" (the lot), "-sitloterps.xml", "-sitnfserps.xml",
// "-loterps.xml" (queries), "-substnfse.xml", "-cannfse.xml"; ".err" in
// place of ".xml" when the transmitter itself failed. The XML is the
// authority's answer: the national NFS-e (`NFSe/infNFSe`) or its registered
// event, an ABRASF answer (`Protocolo`, `CompNfse/Nfse/InfNfse`, the
// cancellation's `Confirmacao`, the refusals' `MensagemRetorno`) or an
// answer of Betha's DPS service (`protocolo`, `statusProcessamento`,
// `emissao`, `listaMensagens/mensagem`), bare or in its SOAP envelope; an
// element left out leaves its column as it was.
//
// The monitor claims the file (moved into "Retorno/OK"), writes the columns
// of the `mov_nfse` row of the key (the request key, else the access key)
// in one short transaction, and an answer that authorises the NFS-e (a
// verification code other than "000" and an authorisation time) is kept as
// "<request key>-ret-loterps.xml" (lot) or "-sitnfse.xml" (query) in
// "Backup NFSe/<CNPJ>/Autorizados/<yyyyMM of the authorisation>" under the
// workstation's backup base ("NFSe/pastaBackup", else the server ini's
// folder), where the print looks for it.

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

// The answer of a file (its kind and key from the name's ending); nullopt
// when the name or the content is not an NFS-e answer the monitor knows.
std::optional<RetornoNFSe> LeRetornoNFSe(const QByteArray& xml, const QString& nomeArquivo);

// The answer files waiting in the NFS-e "Retorno" folders of the companies.
QStringList ArquivosRetornoNFSe(platform::db::Database& banco);

enum class ResultadoRetornoNFSe { Aplicado, JaTomado, Ilegivel, SemRegistro, Adiado };

// Reads, claims and applies one answer file.
ResultadoRetornoNFSe ProcessaRetornoNFSe(platform::db::Database& banco, const QString& arquivo);

// One pass over every waiting file; the number applied.
int VarreRetornosNFSe(platform::db::Database& banco);

}  // namespace exchange
