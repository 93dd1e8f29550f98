#include "finance/UnFormaPagtoBoleto.h"

#include "fiscal/UnLeitoresFiscais.h"

namespace finance {

bool formaPagtoBoleto(int idTpPagto)
{
    // The system's other forms keep their own behaviour.
    return idTpPagto == kFormaPagtoBoleto || (idTpPagto > 0 && RetornaFormaPagtoNFe(idTpPagto) == kMeioPagtoNFeBoleto);
}

int comportamentoFormaPagto(int idTpPagto) { return formaPagtoBoleto(idTpPagto) ? kFormaPagtoBoleto : idTpPagto; }

QString condicaoFormaPagtoBoleto(const QString& coluna)
{
    return QStringLiteral("%1 in (select FB.ID_TP_PAGTO from FIX_TP_PAGTO FB where FB.ID_TP_PAGTO = %2"
                          " or (FB.ID_TP_PAGTO > 0 and FB.ID_TP_PAGTO_NFE = %3))")
        .arg(coluna)
        .arg(kFormaPagtoBoleto)
        .arg(kMeioPagtoNFeBoleto);
}

}  // namespace finance
