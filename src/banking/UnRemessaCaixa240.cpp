#include "banking/UnRemessaCaixa240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

QString sgDvAgencia(const ContaRemessa& c)
{
    const QString dv = c.dvAgencia.trimmed();
    return dv.isEmpty() ? QStringLiteral("0") : dv.right(1);
}

QString sgTipoTitular(const ContaRemessa& c) { return c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); }

QString sgCedente(const ContaRemessa& c) { return c.cedente.trimmed().left(6); }

bool sgBancoImprime(const ContaRemessa& c) { return c.imprimeBoleto == QLatin1String("B"); }

// The 15 digits between the two-digit prefix and the check digit.
QString sgNossoNumero(const ContaRemessa& c, const TituloRemessa& t)
{
    if (sgBancoImprime(c))
        return QString(15, QLatin1Char('0'));
    return QString(t.docCobranca).remove(QLatin1Char('-')).mid(2, 15);
}

QString sgVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString sgCabecalhoArquivo(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 3, '9', QStringLiteral("104")},
        {4, 4, '9', QStringLiteral("0000")},
        {8, 1, '9', QStringLiteral("0")},
        {9, 9, 'X', {}},
        {18, 1, '9', sgTipoTitular(c)},
        {19, 14, '9', c.cnpjTitular},
        {33, 20, '9', {}},
        {53, 5, '9', c.agencia},
        {58, 1, '9', sgDvAgencia(c)},
        {59, 6, '9', c.cedente},
        {65, 8, '9', {}},
        {73, 30, 'X', c.nmTitular.left(30)},
        {103, 30, 'X', QStringLiteral("CAIXA ECONOMICA FEDERAL")},
        {133, 10, 'X', {}},
        {143, 1, '9', QStringLiteral("1")},
        {144, 8, '9', data240(cab.hoje)},
        {152, 6, '9', cab.agora.toString(QStringLiteral("HHmmss"))},
        {158, 6, '9', QString::number(cab.noArquivo)},
        {164, 3, '9', QStringLiteral("050")},
        {167, 5, '9', QStringLiteral("00000")},
        {172, 20, 'X', {}},
        {192, 20, 'X', c.transmissao.left(20)},
        {212, 29, 'X', {}},
    }));
}

QString sgCabecalhoLote(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 11, 'X', QStringLiteral("10400011R01")},
        {12, 2, '9', QStringLiteral("00")},
        {14, 3, '9', QStringLiteral("030")},
        {17, 1, 'X', {}},
        {18, 1, '9', sgTipoTitular(c)},
        {19, 15, '9', c.cnpjTitular},
        {34, 6, 'X', sgCedente(c)},
        {40, 14, '9', {}},
        {54, 5, '9', c.agencia},
        {59, 1, '9', sgDvAgencia(c)},
        {60, 6, 'X', sgCedente(c)},
        {66, 7, '9', {}},
        {73, 1, '9', QStringLiteral("0")},
        {74, 30, 'X', c.nmTitular.left(30)},
        {104, 80, 'X', {}},
        {184, 8, '9', QString::number(cab.noArquivo)},
        {192, 8, '9', data240(cab.hoje)},
        {200, 8, '9', {}},
        {208, 33, 'X', {}},
    }));
}

QString sgRecusa(const ContaRemessa& c, const TituloRemessa& t)
{
    if (sgBancoImprime(c))
        return {};
    if (t.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (t.docCobranca.size() != 19)
        return QStringLiteral("Nosso número fora do padrão");
    return {};
}

QString sgSegmentoP(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const bool protesto = t.idInstrucao1 == 129 || t.idInstrucao2 == 129;
    const bool baixa = t.idInstrucao1 == 130 || t.idInstrucao2 == 130;
    const QString diasProtesto = sgVariante(t.codInstrucao1) == QLatin1String("1") ? sgVariante(t.dias1) : QString();
    const QString diasBaixa = t.idInstrucao2 == 130 ? sgVariante(t.dias2) : t.idInstrucao1 == 130 ? sgVariante(t.dias1) : QString();
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("10400013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("P")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 5, '9', c.agencia},
        {23, 1, '9', sgDvAgencia(c)},
        {24, 6, 'X', sgCedente(c)},
        {30, 11, '9', {}},
        // The modality of the nosso número: registered ("1"), issued by the
        // bank ("1") or by the beneficiary ("4").
        {41, 2, '9', sgBancoImprime(c) ? QStringLiteral("11") : QStringLiteral("14")},
        {43, 15, 'X', sgNossoNumero(c, t)},
        {58, 1, '9', QStringLiteral("1")},
        {59, 1, '9', QStringLiteral("1")},  // registered: with the bank's record
        {60, 1, '9', QStringLiteral("2")},
        {61, 1, '9', sgBancoImprime(c) ? QStringLiteral("1") : QStringLiteral("2")},
        {62, 1, '9', sgBancoImprime(c) ? QStringLiteral("1") : QStringLiteral("0")},
        {63, 11, 'X', t.documento},
        {74, 4, 'X', {}},
        {78, 8, '9', data240(t.vencto)},
        {86, 15, '9', centavos240(t.valor)},
        {101, 5, '9', {}},
        {106, 1, '9', QStringLiteral("0")},
        {107, 2, '9', t.especie},
        {109, 1, 'X', t.identificacao},
        {110, 8, '9', data240(t.emissao)},
        {118, 1, '9', QStringLiteral("1")},
        {119, 8, '9', {}},
        {127, 15, '9', centavos240(jurosDiarios(t.valor + t.outros, c.poJuros))},
        {142, 1, '9', QStringLiteral("1")},
        {143, 8, '9', data240(t.vencto)},
        {151, 45, '9', {}},
        {196, 25, 'X', QString::number(t.idFinanceiro)},
        {221, 1, '9', protesto ? QStringLiteral("1") : QStringLiteral("3")},
        {222, 2, '9', diasProtesto},
        {224, 1, '9', baixa ? QStringLiteral("1") : QStringLiteral("2")},
        {225, 3, '9', diasBaixa},
        {228, 2, '9', QStringLiteral("09")},
        {230, 10, '9', {}},
        {240, 1, 'X', {}},
    }));
}

QString sgSegmentoQ(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const auto [tipoPagador, pagador] = inscricao240(t.devedorCnpj);
    const bool proprio = t.idEmpresa == c.idTitular;
    const auto [tipoSacador, sacador] = proprio ? std::pair<QString, QString>{QStringLiteral("0"), QString()}
                                                : std::pair<QString, QString>{inscricao240(t.empresaCnpj).first, t.empresaCnpj};
    const QString cep = t.cep.trimmed();
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("10400013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("Q")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', tipoPagador},
        {19, 15, '9', pagador},
        {34, 40, 'X', t.devedorNome.left(40)},
        {74, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
        {114, 15, 'X', t.bairro.left(15)},
        {129, 5, '9', cep.left(5)},
        {134, 3, '9', cep.mid(5, 3)},
        {137, 15, 'X', t.cidade.left(15)},
        {152, 2, 'X', t.uf},
        {154, 1, '9', tipoSacador},
        {155, 15, '9', sacador},
        {170, 40, 'X', proprio ? QString() : t.empresaNome.left(40)},
        {210, 3, '9', QStringLiteral("000")},
        {213, 28, 'X', {}},
    }));
}

QString sgSegmentoR(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("10400013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("R")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', QStringLiteral("1")},
        {19, 8, '9', data240(t.vencto)},
        {27, 15, '9', centavos240(t.vlReducoes)},
        {42, 1, '9', QStringLiteral("0")},
        {43, 23, '9', {}},
        {66, 1, '9', QStringLiteral("2")},
        {67, 8, '9', data240(t.vencto)},
        {75, 15, '9', centavos240(c.poMulta)},
        {90, 151, 'X', {}},
    }));
}

QString sgTrailerLote(const ContaRemessa&, const Lote240& lote)
{
    return registro240({
        {1, 8, '9', QStringLiteral("10400015")},
        {9, 9, 'X', {}},
        {18, 6, '9', QString::number(lote.registrosLote())},
        {24, 6, '9', QString::number(lote.titulos)},
        {30, 17, '9', centavos240(lote.total)},
        {47, 46, '9', {}},
        {93, 148, 'X', {}},
    });
}

QString sgTrailerArquivo(const ContaRemessa&, const Lote240& lote)
{
    return registro240({
        {1, 8, '9', QStringLiteral("10499999")},
        {9, 9, 'X', {}},
        {18, 6, '9', QStringLiteral("000001")},
        {24, 6, '9', QString::number(lote.registrosArquivo())},
        {30, 211, 'X', {}},
    });
}

}  // namespace

ArquivoRemessa remessaCaixa240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho)
{
    Banco240 caixa;
    caixa.cabecalhoArquivo = sgCabecalhoArquivo;
    caixa.cabecalhoLote = sgCabecalhoLote;
    caixa.recusa = sgRecusa;
    caixa.segmentos = [](const ContaRemessa& c, const TituloRemessa& t, Lote240& lote) {
        const QString p = sgSegmentoP(c, t, lote.proximo());
        const QString q = sgSegmentoQ(c, t, lote.proximo());
        return QStringList{p, q, sgSegmentoR(c, t, lote.proximo())};
    };
    // The batch total sums the document and its other charges, not the open amount.
    caixa.valorLote = [](const TituloRemessa& t) { return t.vlDocumento + t.outros; };
    caixa.trailerLote = sgTrailerLote;
    caixa.trailerArquivo = sgTrailerArquivo;
    caixa.fechamento = {222, 10, 66};
    return remessa240(caixa, conta, titulos, cabecalho);
}

}  // namespace banking
