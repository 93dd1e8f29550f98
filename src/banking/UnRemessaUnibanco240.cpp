#include "banking/UnRemessaUnibanco240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "shared/UnCampoFixo.h"

namespace banking {

namespace {

int ubCodigo(const QVariant& v) { return v.isNull() ? -1 : v.toInt(); }

Campos ubSegmentoP(const ContaRemessa& c, const TituloRemessa& t)
{
    const QString carteira = c.carteira.trimmed().right(1);
    const QString aplicacao = c.aplicacao.trimmed().right(1);
    return {
        {38, 20, 'X', t.docCobranca.mid(2, 11)},
        {58, 1, '9', carteira.isEmpty() ? QStringLiteral("0") : carteira},
        {59, 1, '9', QStringLiteral("1")},
        {60, 1, '9', aplicacao.isEmpty() ? QStringLiteral("0") : aplicacao},
        {61, 1, '9', QStringLiteral("2")},
        {62, 1, '9', QStringLiteral("2")},
        {101, 5, '9', c.agencia},
        {106, 1, '9', c.dvAgencia},
        {118, 1, '9', QStringLiteral("2")},
        {119, 8, '9', QStringLiteral("00000000")},
        {127, 15, '9', centavos240(jurosDiarios(t.vlDocumento + t.outros, c.poJuros))},
        {221, 3, '9', protestoUnibanco(t)},
        {224, 4, '9', baixaUnibanco(t)},
    };
}

// The drawer's registration number only when it is a CPF or CNPJ, its name in 30.
Campos ubSegmentoQ(const ContaRemessa& c, const TituloRemessa& t)
{
    const bool propria = t.idEmpresa == c.idTitular;
    return {
        {155, 15, '9', propria ? QString() : inscricao240(t.empresaCnpj).second},
        {170, 30, 'X', propria ? QString() : t.empresaNome.trimmed().left(30)},
        {200, 13, '9', {}},
    };
}

}  // namespace

QString protestoUnibanco(const TituloRemessa& t)
{
    auto dias = [](const QVariant& d) { return CompletaZerosEsquerda(d.isNull() ? QString() : d.toString(), 2); };
    if (ubCodigo(t.codInstrucao1) == 6)
        return QStringLiteral("1") + dias(t.dias1);
    if (ubCodigo(t.codInstrucao2) == 6)
        return QStringLiteral("1") + dias(t.dias2);
    return QStringLiteral("300");
}

QString baixaUnibanco(const TituloRemessa& t)
{
    const int a = ubCodigo(t.codInstrucao1), b = ubCodigo(t.codInstrucao2);
    if (a == 2 || b == 2)
        return QStringLiteral("1015");
    if (a == 3 || b == 3)
        return QStringLiteral("1030");
    if (a == 4 || b == 4)
        return QStringLiteral("1000");
    return QStringLiteral("0000");
}

ArquivoRemessa remessaUnibanco240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    // The batch trailer names the last title selected, accepted or not.
    const QString ultimoDocumento = titulos.empty() ? QString() : titulos.back().documento.trimmed().left(8);
    Banco240 unibanco{QStringLiteral("409"), QStringLiteral("UNIAO DE BANCOS BRASILEIROS"), QStringLiteral("080"),
                      QStringLiteral("020")};
    unibanco.cabecalhoArquivo = [](const ContaRemessa& c, const CabecalhoRemessa&) { return Campos{{33, 20, 'X', c.cedente}}; };
    unibanco.cabecalhoLote = [](const ContaRemessa& c, const CabecalhoRemessa&) { return Campos{{34, 20, 'X', c.cedente}}; };
    unibanco.recusa = [](const ContaRemessa& c, const TituloRemessa& t) { return recusaTitulo240(c, t, 15); };
    unibanco.segmentos = [](const ContaRemessa& c, const TituloRemessa& t) {
        return std::vector<Segmento240>{{'P', ubSegmentoP(c, t)}, {'Q', ubSegmentoQ(c, t)}};
    };
    unibanco.valorLote = [](const TituloRemessa& t) { return t.vlDocumento + t.outros; };
    unibanco.trailerLote = [ultimoDocumento](const Lote240&) {
        return Campos{{116, 8, 'X', ultimoDocumento}, {124, 117, 'X', {}}};
    };
    return remessa240(unibanco, conta, titulos, cabecalho);
}

}  // namespace banking
