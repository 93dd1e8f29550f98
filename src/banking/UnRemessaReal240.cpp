#include "banking/UnRemessaReal240.h"

#include "banking/UnCnab240.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"

using platform::Decimal;

namespace banking {

namespace {

QString reTipoTitular(const ContaRemessa& c) { return c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); }

QString reCabecalhoArquivo(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("35600000")},
        {9, 9, 'X', {}},
        {18, 1, '9', reTipoTitular(c)},
        {19, 14, '9', c.cnpjTitular},
        {33, 20, 'X', c.cedente},
        {53, 5, '9', c.agencia},
        {58, 1, '9', c.dvAgencia},
        {59, 12, '9', c.conta},
        {71, 2, '9', c.dvConta},
        {73, 30, 'X', c.nmTitular.trimmed().left(30)},
        {103, 30, 'X', QStringLiteral("BANCO REAL")},
        {133, 10, 'X', {}},
        {143, 1, '9', QStringLiteral("1")},
        {144, 8, '9', data240(cab.hoje)},
        {152, 6, '9', cab.agora.toString(QStringLiteral("hhmmss"))},
        {158, 6, '9', QString::number(cab.noArquivo)},
        {164, 3, '9', QStringLiteral("040")},
        {167, 5, '9', QStringLiteral("06250")},
        {172, 54, 'X', {}},
        {226, 3, '9', QStringLiteral("000")},
        {229, 12, 'X', {}},
    }));
}

QString reCabecalhoLote(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 11, 'X', QStringLiteral("35600011R01")},
        {12, 2, 'X', {}},
        {14, 3, '9', QStringLiteral("040")},
        {17, 1, 'X', {}},
        {18, 1, '9', reTipoTitular(c)},
        {19, 15, '9', c.cnpjTitular},
        {34, 20, 'X', {}},
        {54, 5, '9', c.agencia},
        {59, 1, 'X', {}},
        {60, 12, '9', c.conta},
        {72, 2, 'X', {}},
        {74, 30, 'X', c.nmTitular.trimmed().left(30)},
        {104, 80, 'X', {}},
        {184, 8, '9', QString::number(cab.noArquivo)},
        {192, 8, '9', data240(cab.hoje)},
        {200, 8, '9', {}},
        {208, 33, 'X', {}},
    }));
}

QString reRecusa(const ContaRemessa& c, const TituloRemessa& t)
{
    if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.size() != 13)
        return QStringLiteral("Nosso número fora do padrão");
    if (t.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    return {};
}

QString reSegmentoP(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const QString identificacao = t.identificacao.trimmed();
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("35600013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("P")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 5, '9', c.agencia},
        {23, 1, 'X', {}},
        {24, 12, '9', c.conta},
        {36, 2, 'X', {}},
        {38, 2, '9', c.carteira},
        {40, 5, '9', {}},
        {45, 13, '9', t.docCobranca},
        {58, 3, '9', {}},
        {61, 1, '9', c.imprimeBoleto == QLatin1String("B") ? QStringLiteral("1") : QStringLiteral("2")},
        {62, 1, '9', QStringLiteral("0")},
        {63, 15, 'X', t.documento},
        {78, 8, '9', data240(t.vencto)},
        {86, 15, '9', centavos240(t.valor)},
        {101, 5, '9', {}},
        {106, 1, 'X', {}},
        {107, 2, '9', t.especie},
        {109, 1, '9', identificacao.isEmpty() ? QStringLiteral("0") : identificacao},
        {110, 8, '9', data240(t.emissao)},
        {118, 1, '9', QStringLiteral("1")},
        {119, 8, '9', data240(t.vencto)},
        {127, 15, '9', centavos240(jurosDiariosReal(t, c.poJuros))},
        {142, 1, '9', QStringLiteral("1")},
        {143, 8, '9', data240(t.vencto)},
        {151, 45, '9', {}},
        {196, 25, 'X', QString::number(t.idFinanceiro)},
        {221, 1, '9', t.codInstrucao1.isNull() ? QStringLiteral("0") : t.codInstrucao1.toString()},
        {222, 2, '9', t.dias1.isNull() ? QString() : t.dias1.toString()},
        {224, 1, '9', QStringLiteral("0")},
        {225, 3, 'X', {}},
        {228, 2, '9', QStringLiteral("09")},
        {230, 10, '9', {}},
        {240, 1, 'X', {}},
    }));
}

QString reSegmentoQ(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const bool propria = t.idEmpresa == c.idTitular;
    const QString tipoSacador = propria ? QStringLiteral("0") : inscricao240(t.empresaCnpj).first;
    std::vector<CampoFixo> campos{
        {1, 8, '9', QStringLiteral("35600013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("Q")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
    };
    for (CampoFixo& p : pagadorSegmentoQ240(t))
        campos.push_back(std::move(p));
    campos.insert(campos.end(), {
        {154, 1, '9', tipoSacador},
        {155, 15, '9', propria ? QString() : t.empresaCnpj.trimmed()},
        {170, 40, 'X', propria ? QString() : t.empresaNome.trimmed().left(40)},
        {210, 3, '9', QStringLiteral("000")},
        {213, 28, 'X', {}},
    });
    return textoArquivoBanco(registro240(std::move(campos)));
}

QString reSegmentoR(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("35600013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("R")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', QStringLiteral("1")},
        {19, 8, '9', data240(t.vencto)},
        {27, 15, '9', QStringLiteral("000000000000000")},
        {42, 1, '9', QStringLiteral("1")},
        {43, 8, '9', data240(t.vencto)},
        {51, 15, '9', QStringLiteral("000000000000000")},
        {66, 1, '9', QStringLiteral("2")},
        {67, 8, '9', data240(t.vencto)},
        {75, 15, '9', centavos240(c.poMulta)},
        {90, 110, 'X', {}},
        {200, 16, '9', {}},
        {216, 1, 'X', {}},
        {217, 12, '9', {}},
        {229, 2, 'X', {}},
        {231, 1, '9', QStringLiteral("0")},
        {232, 9, 'X', {}},
    }));
}

}  // namespace

Decimal jurosDiariosReal(const TituloRemessa& t, Decimal poJuros)
{
    return TruncaDuasCasas(shared::proportionRoundedHalfUp(t.vlDocumento, poJuros, Decimal(3000), 4));
}

ArquivoRemessa remessaReal240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    Banco240 real;
    real.cabecalhoArquivo = reCabecalhoArquivo;
    real.cabecalhoLote = reCabecalhoLote;
    real.recusa = reRecusa;
    real.segmentos = [](const ContaRemessa& c, const TituloRemessa& t, Lote240& lote) {
        const QString p = reSegmentoP(c, t, lote.proximo());
        const QString q = reSegmentoQ(c, t, lote.proximo());
        return QStringList{p, q, reSegmentoR(c, t, lote.proximo())};
    };
    real.trailerLote = [](const ContaRemessa&, const Lote240& lote) {
        return textoArquivoBanco(registro240({
            {1, 8, '9', QStringLiteral("35600015")},
            {9, 9, 'X', {}},
            {18, 6, '9', QString::number(lote.registrosLote())},
            {24, 92, '9', {}},
            {116, 125, 'X', {}},
        }));
    };
    real.trailerArquivo = [](const ContaRemessa&, const Lote240& lote) {
        return textoArquivoBanco(registro240({
            {1, 8, '9', QStringLiteral("35699999")},
            {9, 9, 'X', {}},
            {18, 6, '9', QStringLiteral("000001")},
            {24, 6, '9', QString::number(lote.registrosArquivo())},
            {30, 6, '9', QStringLiteral("000001")},
            {36, 205, 'X', {}},
        }));
    };
    return remessa240(real, conta, titulos, cabecalho);
}

}  // namespace banking
