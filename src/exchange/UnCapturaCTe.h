#pragma once

#include "exchange/UnCapturaNFe.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <functional>

// The capture of carriers' CT-e XML files from the CT-e reading folder into
// the register of freight bills issued by outside carriers
// (mov_c_transporte), each linked to every operation of ours it carried.
// It walks, reads and files like the NF-e capture (PercorrePastaCaptura)
// but asks nothing: every problem is a message that rejects the file into
// "Erros", and the user fixes the registers and moves the file back.
//
// A CT-e is the firm's shipment ("Envio") when the sender (rem) is one of
// our companies, otherwise a receipt ("Recebo"), which must be addressed to
// one of them (dest). One file is one unit of work: the row and its links
// commit together or not at all.

namespace exchange {

// The reading folder (tab_parametro.NM_PASTA_CTE) without its trailing
// separator; empty when not set.
QString PastaLeituraCTe(platform::db::Transaction& tr);
// Stores a chosen folder, bound, in the one parameters row, ending in "\"
// as the parameters register keeps its folders. A blank one is not written
// (false).
bool GravaPastaLeituraCTe(const QString& pasta);

// The summary's messages, in order.
QStringList MensagensResumoCTe(const ResumoCaptura& r);

// One run over the folder.
class CapturaCTe {
public:
    explicit CapturaCTe(const QString& pasta);
    // `progresso`: the files done and the total, before each file.
    ResumoCaptura executa(const std::function<void(int feitos, int total)>& progresso = {});
    const QString& pasta() const { return pasta_; }

private:
    ArquivoCapturado capturaArquivo(const QString& nome);

    QString pasta_;
};

}  // namespace exchange
