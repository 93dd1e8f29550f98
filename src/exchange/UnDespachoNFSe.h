#pragma once

#include <QString>
#include <functional>

// The NFS-e of an operation handed to the writer that issues it: the
// national DPS writer for a company of the national system, otherwise the
// writer of the provider of its billing city. The writers belong to the
// NFS-e area, which registers them; one not registered says it is not
// available and nothing is written.

namespace exchange {

struct EscritoresNFSe {
    std::function<void(int idNfComercio)> nacional;                  // GerarLoteDpsNacional
    std::function<void(int idNfComercio, bool opcao)> indaiatuba;    // 3520509
    std::function<void(int idNfComercio, bool opcao)> betha;         // 4100400
    std::function<void(int idNfComercio, bool opcao)> equiplano;     // 4101606
    std::function<void(int idNfComercio, bool opcao)> castro;        // 4104907
    std::function<void(int idNfComercio, bool opcao)> egoverne;      // 4106902
    std::function<void(int idNfComercio)> fintel;                    // 4119905
};
EscritoresNFSe& escritoresNFSe();

// Issues the NFS-e request of the operation; a city without a writer is
// refused.
void GerarNFSe(int idNfComercio, bool opcao);

// The other-information text of the NFS-e ("; Dados Adic.: ...; ...; Link:");
// over 255 characters it is refused with the excess.
QString MontarInformacoesNFSe(int idNfComercio);
// The same text, whatever its length.
QString TextoInformacoesNFSe(int idNfComercio);

// Warns when NFS-e numbers below the operation's are missing. Returns the
// missing range told ({0, 0}: none).
std::pair<int, int> VerificarSaltoNumeracaoNFSe(int idNfComercio);

// Registers GerarNFSe and the lot consult with the operation form's print.
void InstalaDespachoNFSe();

}  // namespace exchange
