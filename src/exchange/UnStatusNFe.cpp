#include "exchange/UnStatusNFe.h"

namespace exchange {

namespace {

// NULL, or a blank text, is no answer yet.
bool semCodigo(const QVariant& codigo) { return codigo.isNull() || codigo.toString().trimmed().isEmpty(); }

int codigoNFe(const QVariant& codigo) { return codigo.toString().trimmed().toInt(); }

}  // namespace

bool StatusDenegacaoNFe(int codigo, const QDate& hoje)
{
    if (codigo == 110 || codigo == 205 || codigo == 301)
        return true;
    return (codigo == 302 || codigo == 303) && hoje < QDate(2024, 9, 9);
}

SituacaoEvento ClassificaInutilizacao(const QVariant& codigo, const QString& protocolo)
{
    if (semCodigo(codigo))
        return SituacaoEvento::Pendente;
    const int c = codigoNFe(codigo);
    if (c == 102 || (c == 563 && !protocolo.trimmed().isEmpty()))
        return SituacaoEvento::Registrado;
    return SituacaoEvento::Recusado;
}

}  // namespace exchange
