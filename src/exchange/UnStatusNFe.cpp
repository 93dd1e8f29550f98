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

SituacaoNFe ClassificaStatusNFe(const QVariant& codigo, const QDate& hoje)
{
    if (semCodigo(codigo))
        return SituacaoNFe::SemResposta;
    const int c = codigoNFe(codigo);
    if (c == 100)
        return SituacaoNFe::Autorizada;
    if (StatusDenegacaoNFe(c, hoje))
        return SituacaoNFe::Denegada;
    if (c == 204)
        return SituacaoNFe::Duplicidade;
    return SituacaoNFe::Rejeitada;
}

SituacaoCancelamento ClassificaCancelamentoNFe(const QVariant& codigo)
{
    if (semCodigo(codigo))
        return SituacaoCancelamento::SemResposta;
    switch (codigoNFe(codigo)) {
    case 101:
    case 135:
    case 155: return SituacaoCancelamento::Aceito;
    case 573: return SituacaoCancelamento::Duplicidade;
    default: return SituacaoCancelamento::Recusado;
    }
}

SituacaoEvento ClassificaCartaCorrecao(const QVariant& codigo)
{
    if (semCodigo(codigo))
        return SituacaoEvento::Pendente;
    return codigoNFe(codigo) == 135 ? SituacaoEvento::Registrado : SituacaoEvento::Recusado;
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
