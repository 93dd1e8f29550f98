#include "banking/UnRemessaUnibanco240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

QString ubTipoTitular(const ContaRemessa& c) { return c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); }

int ubCodigo(const QVariant& v) { return v.isNull() ? -1 : v.toInt(); }

// The agency's check digit: its last character.
QString ubDvAgencia(const ContaRemessa& c) { return c.dvAgencia.trimmed().right(1); }

QString ubCabecalhoArquivo(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("40900000")},
        {9, 9, 'X', {}},
        {18, 1, '9', ubTipoTitular(c)},
        {19, 14, '9', c.cnpjTitular},
        {33, 20, 'X', c.cedente},
        {53, 5, '9', c.agencia},
        {58, 1, '9', ubDvAgencia(c)},
        {59, 12, '9', c.conta},
        {71, 1, '9', c.dvConta},
        {72, 1, 'X', {}},
        {73, 30, 'X', c.nmTitular.trimmed().left(30)},
        {103, 30, 'X', QStringLiteral("UNIAO DE BANCOS BRASILEIROS")},
        {133, 10, 'X', {}},
        {143, 1, '9', QStringLiteral("1")},
        {144, 8, '9', data240(cab.hoje)},
        {152, 6, '9', cab.agora.toString(QStringLiteral("hhmmss"))},
        {158, 6, '9', QString::number(cab.noArquivo)},
        {164, 3, '9', QStringLiteral("080")},
        {167, 5, '9', QStringLiteral("00000")},
        {172, 69, 'X', {}},
    }));
}

QString ubCabecalhoLote(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 11, 'X', QStringLiteral("40900011R01")},
        {12, 2, 'X', {}},
        {14, 3, '9', QStringLiteral("020")},
        {17, 1, 'X', {}},
        {18, 1, '9', ubTipoTitular(c)},
        {19, 15, '9', c.cnpjTitular},
        {34, 20, 'X', c.cedente},
        {54, 5, '9', c.agencia},
        {59, 1, '9', ubDvAgencia(c)},
        {60, 12, '9', c.conta},
        {72, 1, '9', c.dvConta},
        {73, 1, 'X', {}},
        {74, 30, 'X', c.nmTitular.trimmed().left(30)},
        {104, 40, 'X', {}},
        {144, 40, 'X', {}},
        {184, 8, '9', QString::number(cab.noArquivo)},
        {192, 8, '9', data240(cab.hoje)},
        {200, 8, '9', {}},
        {208, 33, 'X', {}},
    }));
}

QString ubRecusa(const ContaRemessa& c, const TituloRemessa& t)
{
    if (t.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (t.docCobranca.size() != 15 && c.imprimeBoleto == QLatin1String("E"))
        return QStringLiteral("Nosso número fora do padrão");
    return {};
}

QString ubSegmentoP(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const QString carteira = c.carteira.trimmed().right(1);
    const QString aplicacao = c.aplicacao.trimmed().right(1);
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("40900013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("P")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 5, '9', c.agencia},
        {23, 1, '9', ubDvAgencia(c)},
        {24, 12, '9', c.conta},
        {36, 1, '9', c.dvConta},
        {37, 1, 'X', {}},
        {38, 20, 'X', t.docCobranca.mid(2, 11)},
        {58, 1, '9', carteira.isEmpty() ? QStringLiteral("0") : carteira},
        {59, 1, '9', QStringLiteral("1")},
        {60, 1, '9', aplicacao.isEmpty() ? QStringLiteral("0") : aplicacao},
        {61, 1, '9', QStringLiteral("2")},
        {62, 1, '9', QStringLiteral("2")},
        {63, 15, 'X', t.documento},
        {78, 8, '9', data240(t.vencto)},
        {86, 15, '9', centavos240(t.valor)},
        {101, 5, '9', c.agencia},
        {106, 1, '9', ubDvAgencia(c)},
        {107, 2, '9', t.especie},
        {109, 1, 'X', t.identificacao},
        {110, 8, '9', data240(t.emissao)},
        {118, 1, '9', QStringLiteral("2")},
        {119, 8, '9', QStringLiteral("00000000")},
        {127, 15, '9', centavos240(jurosDiarios(t.vlDocumento + t.outros, c.poJuros))},
        {142, 1, '9', QStringLiteral("0")},
        {143, 8, '9', QStringLiteral("00000000")},
        {151, 15, '9', {}},
        {166, 15, '9', {}},
        {181, 15, '9', {}},
        {196, 25, 'X', QString::number(t.idFinanceiro)},
        {221, 3, '9', protestoUnibanco(t)},
        {224, 4, '9', baixaUnibanco(t)},
        {228, 2, '9', QStringLiteral("09")},
        {230, 10, '9', {}},
        {240, 1, 'X', {}},
    }));
}

QString ubSegmentoQ(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const bool propria = t.idEmpresa == c.idTitular;
    const QString tipoSacador = propria ? QStringLiteral("0") : inscricao240(t.empresaCnpj).first;
    std::vector<CampoFixo> campos{
        {1, 8, '9', QStringLiteral("40900013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("Q")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
    };
    for (CampoFixo& p : pagadorSegmentoQ240(t))
        campos.push_back(std::move(p));
    campos.insert(campos.end(), {
        {154, 1, '9', tipoSacador},
        {155, 15, '9', propria ? QString() : inscricao240(t.empresaCnpj).second},
        {170, 30, 'X', propria ? QString() : t.empresaNome.trimmed().left(30)},
        {200, 13, '9', {}},
        {213, 28, 'X', {}},
    });
    return textoArquivoBanco(registro240(std::move(campos)));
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
    Banco240 unibanco;
    unibanco.cabecalhoArquivo = ubCabecalhoArquivo;
    unibanco.cabecalhoLote = ubCabecalhoLote;
    unibanco.recusa = ubRecusa;
    unibanco.segmentos = [](const ContaRemessa& c, const TituloRemessa& t, Lote240& lote) {
        const QString p = ubSegmentoP(c, t, lote.proximo());
        return QStringList{p, ubSegmentoQ(c, t, lote.proximo())};
    };
    unibanco.valorLote = [](const TituloRemessa& t) { return t.vlDocumento + t.outros; };
    unibanco.trailerLote = [ultimoDocumento](const ContaRemessa&, const Lote240& lote) {
        return textoArquivoBanco(registro240({
            {1, 8, '9', QStringLiteral("40900015")},
            {9, 9, 'X', {}},
            {18, 6, '9', QString::number(lote.registrosLote())},
            {24, 6, '9', QString::number(lote.titulos)},
            {30, 17, '9', centavos240(lote.total)},
            {47, 69, '9', {}},
            {116, 8, 'X', ultimoDocumento},
            {124, 117, 'X', {}},
        }));
    };
    unibanco.trailerArquivo = [](const ContaRemessa&, const Lote240& lote) {
        return textoArquivoBanco(registro240({
            {1, 8, '9', QStringLiteral("40999999")},
            {9, 9, 'X', {}},
            {18, 6, '9', QStringLiteral("000001")},
            {24, 6, '9', QString::number(lote.registrosArquivo())},
            {30, 6, '9', QStringLiteral("000000")},
            {36, 205, 'X', {}},
        }));
    };
    return remessa240(unibanco, conta, titulos, cabecalho);
}

}  // namespace banking
