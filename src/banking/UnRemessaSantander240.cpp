#include "banking/UnRemessaSantander240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "shared/UnCampoFixo.h"

namespace banking {

namespace {

QString stTipoTitular(const ContaRemessa& c) { return c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); }

QString stVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The days of the protest instruction (ids 125 and 126), the second
// instruction's when both are.
QString stDiasProtesto(const TituloRemessa& t)
{
    const auto protesto = [](int id) { return id == 125 || id == 126; };
    if (protesto(t.idInstrucao2))
        return stVariante(t.dias2);
    if (protesto(t.idInstrucao1))
        return stVariante(t.dias1);
    return QStringLiteral("00");
}

QString stProtesto(const TituloRemessa& t)
{
    const QString codigo = stVariante(t.codInstrucao1);
    return codigo.isEmpty() ? QStringLiteral("3") : codigo;
}

// ", Nº " number " - " complement, after as much of the street as fits in 40.
QString stEndereco(const TituloRemessa& t)
{
    const QString sufixo = QStringLiteral(", Nº ") + t.numero.trimmed() + QStringLiteral(" - ") + t.complemento.trimmed();
    const int cabe = 40 - static_cast<int>(sufixo.size());
    return (cabe > 0 ? t.logradouro.trimmed().left(cabe) : QString()) + sufixo;
}

QString stCabecalhoArquivo(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("03300000")},
        {9, 8, 'X', {}},
        {17, 1, '9', stTipoTitular(c)},
        {18, 15, '9', c.cnpjTitular},
        {33, 15, '9', c.transmissao},
        {48, 25, 'X', {}},
        {73, 30, 'X', c.nmTitular.left(30)},
        {103, 30, 'X', QStringLiteral("Banco Santander")},
        {133, 10, 'X', {}},
        {143, 1, '9', QStringLiteral("1")},
        {144, 8, '9', data240(cab.hoje)},
        {152, 6, 'X', {}},
        {158, 6, '9', QString::number(cab.noArquivo)},
        {164, 3, '9', QStringLiteral("040")},
        {167, 74, 'X', {}},
    }));
}

QString stCabecalhoLote(const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 11, 'X', QStringLiteral("03300011R01")},
        {12, 2, 'X', {}},
        {14, 3, '9', QStringLiteral("030")},
        {17, 1, 'X', {}},
        {18, 1, '9', stTipoTitular(c)},
        {19, 15, '9', c.cnpjTitular},
        {34, 20, 'X', {}},
        {54, 15, '9', c.transmissao},
        {69, 5, 'X', {}},
        {74, 30, 'X', c.nmTitular.left(30)},
        {104, 40, 'X', {}},
        {144, 40, 'X', {}},
        {184, 8, '9', QString::number(cab.noArquivo)},
        {192, 8, '9', data240(cab.hoje)},
        {200, 41, 'X', {}},
    }));
}

QString stRecusa(const ContaRemessa& c, const TituloRemessa& t)
{
    if (t.docCobranca.isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (t.docCobranca.size() != 13 && c.imprimeBoleto == QLatin1String("E"))
        return QStringLiteral("Nosso número fora do padrão");
    // The protest code has one position: a longer bank code would shift the record.
    if (stProtesto(t).size() != 1)
        return QStringLiteral("Código de protesto da instrução de cobrança fora do padrão");
    return {};
}

QString stSegmentoP(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const QString tpCobranca = c.tpCobranca.trimmed();
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("03300013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("P")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 4, '9', c.agencia},
        {22, 1, '9', c.dvAgencia},
        {23, 9, '9', c.conta},
        {32, 1, '9', c.dvConta},
        {33, 9, '9', c.conta},
        {42, 1, '9', c.dvConta},
        {43, 2, 'X', {}},
        {45, 13, '9', t.docCobranca},
        {58, 1, '9', tpCobranca.isEmpty() ? QStringLiteral("0") : tpCobranca},
        {59, 1, '9', QStringLiteral("1")},
        {60, 1, '9', QStringLiteral("2")},
        {61, 2, 'X', {}},
        {63, 15, 'X', t.documento},
        {78, 8, '9', data240(t.vencto)},
        {86, 15, '9', centavos240(t.valor)},
        {101, 4, '9', c.agencia},
        {105, 1, '9', c.dvAgencia},
        {106, 1, 'X', {}},
        {107, 2, '9', t.especie},
        {109, 1, 'X', t.identificacao},
        {110, 8, '9', data240(t.emissao)},
        {118, 1, '9', QStringLiteral("1")},
        {119, 8, '9', data240(t.vencto)},
        {127, 15, '9', centavos240(jurosDiarios(t.valor + t.outros, c.poJuros))},
        {142, 1, '9', QStringLiteral("1")},
        {143, 8, '9', data240(t.vencto)},
        {151, 15, '9', {}},
        {166, 15, '9', {}},
        {181, 15, '9', {}},
        {196, 25, 'X', QString::number(t.idFinanceiro)},
        {221, 1, '9', stProtesto(t)},
        {222, 2, '9', stDiasProtesto(t)},
        {224, 1, '9', QStringLiteral("2")},
        {225, 1, '9', QStringLiteral("0")},
        {226, 2, '9', QStringLiteral("00")},
        {228, 2, '9', QStringLiteral("00")},
        {230, 11, 'X', {}},
    }));
}

QString stSegmentoQ(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const auto [tipoPagador, pagador] = inscricao240(t.devedorCnpj);
    const bool proprio = t.idEmpresa == c.idTitular;
    const QString tipoSacador = proprio ? QStringLiteral("0") : inscricao240(t.empresaCnpj).first;
    const QString cep = t.cep.trimmed();
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("03300013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("Q")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', tipoPagador},
        {19, 15, '9', pagador},
        {34, 40, 'X', t.devedorNome.trimmed().left(40)},
        {74, 40, 'X', stEndereco(t)},
        {114, 15, 'X', t.bairro.trimmed().left(15)},
        {129, 5, '9', cep.left(5)},
        {134, 3, '9', cep.mid(5, 3)},
        {137, 15, 'X', t.cidade.trimmed().left(15)},
        {152, 2, 'X', t.uf.trimmed().left(2)},
        {154, 1, '9', tipoSacador},
        {155, 15, '9', proprio ? QString() : t.empresaCnpj},
        {170, 40, 'X', proprio ? QString() : t.empresaNome},
        {210, 3, '9', {}},
        {213, 3, '9', {}},
        {216, 3, '9', {}},
        {219, 3, '9', {}},
        {222, 19, 'X', {}},
    }));
}

QString stSegmentoR(const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const QString instrucoes = instrucoesUmaLinha(t.instrucoesTexto).trimmed();
    return textoArquivoBanco(registro240({
        {1, 8, '9', QStringLiteral("03300013")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("R")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', QStringLiteral("0")},
        {19, 8, '9', data240(t.vencto)},
        {27, 15, '9', {}},
        {42, 24, 'X', {}},
        {66, 1, '9', QStringLiteral("2")},
        {67, 8, '9', data240(t.vencto)},
        {75, 15, '9', centavos240(c.poMulta)},
        {90, 10, 'X', {}},
        {100, 40, 'X', instrucoes.left(40)},
        {140, 40, 'X', instrucoes.mid(40, 40)},
        {180, 61, 'X', {}},
    }));
}

}  // namespace

ArquivoRemessa remessaSantander240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                   const CabecalhoRemessa& cabecalho)
{
    Banco240 santander;
    santander.cabecalhoArquivo = stCabecalhoArquivo;
    santander.cabecalhoLote = stCabecalhoLote;
    santander.recusa = stRecusa;
    santander.segmentos = [](const ContaRemessa& c, const TituloRemessa& t, Lote240& lote) {
        const QString p = stSegmentoP(c, t, lote.proximo());
        const QString q = stSegmentoQ(c, t, lote.proximo());
        return QStringList{p, q, stSegmentoR(c, t, lote.proximo())};
    };
    santander.trailerLote = [](const ContaRemessa&, const Lote240& lote) {
        return registro240({
            {1, 8, '9', QStringLiteral("03300015")},
            {9, 9, 'X', {}},
            {18, 6, '9', QString::number(lote.registrosLote())},
            {24, 217, 'X', {}},
        });
    };
    santander.trailerArquivo = [](const ContaRemessa&, const Lote240& lote) {
        return registro240({
            {1, 8, '9', QStringLiteral("03399999")},
            {9, 9, 'X', {}},
            {18, 6, '9', QStringLiteral("000001")},
            {24, 6, '9', QString::number(lote.registrosArquivo())},
            {30, 211, 'X', {}},
        });
    };
    santander.fechamento = {223, 22, 54};
    return remessa240(santander, conta, titulos, cabecalho);
}

}  // namespace banking
