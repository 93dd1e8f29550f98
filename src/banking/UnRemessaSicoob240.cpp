#include "banking/UnRemessaSicoob240.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab240.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

QString scUltimo(const QString& v)
{
    const QString t = v.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t.right(1);
}

QString scTipoTitular(const ContaRemessa& c) { return c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1"); }

QString scVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Where the Ailos layout departs from Sicoob's; everything else is shared.
struct Variante {
    QString banco;             // 001-003 of every record
    QString nomeBanco;         // file header 103-132
    QString versaoArquivo, versaoLote;
    bool convenio;             // the agreement in the headers (033-052, 034-053)
    int digitosNosso;          // the nosso número's length when the firm prints
    int protesto;              // the instruction id that protests
    QString semJuros;          // interest code without interest
    QString formaCadastro, tipoDocumento, codigoBaixa, avisoDebito;
    QString quantidadeLog;
};

const Variante& scSicoob()
{
    static const Variante v{QStringLiteral("756"), QStringLiteral("SICOOB"), QStringLiteral("081"), QStringLiteral("040"), false, 8, 167,
                            QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("Qtde de Títulos:")};
    return v;
}

const Variante& scAilos()
{
    static const Variante v{QStringLiteral("085"), QStringLiteral("AILOS"), QStringLiteral("087"), QStringLiteral("045"), true, 17, 168,
                            QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"),
                            QStringLiteral("Qtde de Títulos:")};
    return v;
}

QString scCabecalhoArquivo(const Variante& v, const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 3, '9', v.banco},
        {4, 4, '9', QStringLiteral("0000")},
        {8, 1, '9', QStringLiteral("0")},
        {9, 9, 'X', {}},
        {18, 1, '9', scTipoTitular(c)},
        {19, 14, '9', c.cnpjTitular},
        {33, 20, 'X', v.convenio ? c.convenioLider : QString()},
        {53, 5, '9', c.agencia},
        {58, 1, '9', scUltimo(c.dvAgencia)},
        {59, 12, '9', c.conta},
        {71, 1, '9', scUltimo(c.dvConta)},
        {72, 1, 'X', v.convenio ? QString() : QStringLiteral("0")},
        {73, 30, 'X', c.nmTitular},
        {103, 30, 'X', v.nomeBanco},
        {133, 10, 'X', {}},
        {143, 1, '9', QStringLiteral("1")},
        {144, 8, '9', data240(cab.hoje)},
        {152, 6, '9', cab.agora.toString(QStringLiteral("HHmmss"))},
        {158, 6, '9', QString::number(cab.noArquivo)},
        {164, 3, '9', v.versaoArquivo},
        {167, 5, '9', QStringLiteral("00000")},
        {172, 69, 'X', {}},
    }));
}

QString scCabecalhoLote(const Variante& v, const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return textoArquivoBanco(registro240({
        {1, 3, '9', v.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("1")},
        {9, 1, 'X', QStringLiteral("R")},
        {10, 2, '9', QStringLiteral("01")},
        {12, 2, 'X', {}},
        {14, 3, '9', v.versaoLote},
        {17, 1, 'X', {}},
        {18, 1, '9', scTipoTitular(c)},
        {19, 15, '9', c.cnpjTitular},
        {34, 20, 'X', v.convenio ? c.convenioLider : QString()},
        {54, 5, '9', c.agencia},
        {59, 1, '9', scUltimo(c.dvAgencia)},
        {60, 12, '9', c.conta},
        {72, 1, '9', scUltimo(c.dvConta)},
        {73, 1, 'X', {}},
        {74, 30, 'X', c.nmTitular},
        {104, 80, 'X', {}},
        {184, 8, '9', QString::number(cab.noArquivo)},
        {192, 8, '9', data240(cab.hoje)},
        {200, 8, '9', QStringLiteral("00000000")},
        {208, 33, 'X', {}},
    }));
}

QString scRecusa(const Variante& v, const ContaRemessa& c, const TituloRemessa& t)
{
    if (t.docCobranca.trimmed().isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.trimmed().size() != v.digitosNosso)
        return QStringLiteral("Nosso número fora do padrão");
    return {};
}

QString scSegmentoP(const Variante& v, const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const bool juros = c.poJuros > Decimal();
    const bool protesto = t.idInstrucao1 == v.protesto;
    // Sicoob: a nosso número of 10 and the installment, modality and form;
    // Ailos: a nosso número of 17.
    const std::vector<CampoFixo> nosso =
        v.digitosNosso == 17 ? std::vector<CampoFixo>{{38, 17, '9', t.docCobranca}, {55, 3, 'X', {}}}
                             : std::vector<CampoFixo>{{38, 10, '9', t.docCobranca},
                                                      {48, 2, 'X', QStringLiteral("01")},
                                                      {50, 2, 'X', c.aplicacao},
                                                      {52, 1, 'X', QStringLiteral("4")},
                                                      {53, 5, 'X', {}}};
    std::vector<CampoFixo> campos{
        {1, 3, '9', v.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("3")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("P")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 5, '9', c.agencia},
        {23, 1, '9', scUltimo(c.dvAgencia)},
        {24, 12, '9', c.conta},
        {36, 1, '9', scUltimo(c.dvConta)},
        {37, 1, 'X', {}},
    };
    campos.insert(campos.end(), nosso.begin(), nosso.end());
    const std::vector<CampoFixo> resto{
        {58, 1, '9', scUltimo(c.carteira)},
        {59, 1, '9', v.formaCadastro},
        {60, 1, 'X', v.tipoDocumento},
        {61, 1, '9', c.imprimeBoleto == QLatin1String("B") ? QStringLiteral("1") : QStringLiteral("2")},
        {62, 1, '9', c.imprimeBoleto == QLatin1String("E") ? QStringLiteral("2") : QStringLiteral("1")},
        {63, 15, 'X', t.documento},
        {78, 8, '9', data240(t.vencto)},
        {86, 15, '9', centavos240(t.valor)},
        {101, 5, '9', QStringLiteral("00000")},
        {106, 1, 'X', {}},
        {107, 2, '9', t.especie},
        {109, 1, 'X', t.identificacao},
        {110, 8, '9', data240(t.emissao)},
        {118, 1, '9', juros ? QStringLiteral("1") : v.semJuros},
        {119, 8, '9', juros ? data240(t.vencto.addDays(1)) : QString()},
        {127, 15, '9', juros ? centavos240(jurosDiarios(t.valor + t.outros, c.poJuros)) : QString()},
        {142, 54, '9', {}},
        {196, 25, 'X', QString::number(t.idFinanceiro)},
        {221, 1, '9', protesto ? QStringLiteral("1") : QStringLiteral("3")},
        {222, 2, '9', protesto ? scVariante(t.dias1) : QString()},
        {224, 1, '9', v.codigoBaixa},
        {225, 3, 'X', {}},
        {228, 2, '9', QStringLiteral("09")},
        {230, 10, '9', {}},
        {240, 1, 'X', {}},
    };
    campos.insert(campos.end(), resto.begin(), resto.end());
    return textoArquivoBanco(registro240(campos));
}

QString scSegmentoQ(const Variante& v, const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    const bool proprio = t.idEmpresa == c.idTitular;
    const QString empresa = t.empresaCnpj.trimmed();
    const QString tipoSacador = proprio                    ? QStringLiteral("0")
                                : empresa.size() == 14     ? QStringLiteral("2")
                                : empresa.size() == 11     ? QStringLiteral("1")
                                                           : QStringLiteral("0");
    const QString cep = t.cep.trimmed();
    return textoArquivoBanco(registro240({
        {1, 3, '9', v.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("3")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("Q")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', t.devedorCnpj.trimmed().size() == 14 ? QStringLiteral("2") : QStringLiteral("1")},
        {19, 15, '9', t.devedorCnpj},
        {34, 40, 'X', t.devedorNome},
        {74, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
        {114, 15, 'X', t.bairro},
        {129, 5, '9', cep.left(5)},
        {134, 3, '9', cep.mid(5, 3)},
        {137, 15, 'X', t.cidade},
        {152, 2, 'X', t.uf},
        {154, 1, '9', tipoSacador},
        {155, 15, '9', proprio ? QString() : empresa},
        {170, 40, 'X', proprio ? QString() : t.empresaNome},
        {210, 3, '9', QStringLiteral("000")},
        {213, 28, 'X', {}},
    }));
}

QString scSegmentoR(const Variante& v, const ContaRemessa& c, const TituloRemessa& t, int sequencia)
{
    return textoArquivoBanco(registro240({
        {1, 3, '9', v.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("3")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("R")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 48, '9', {}},
        {66, 1, '9', QStringLiteral("2")},
        {67, 8, '9', data240(t.vencto)},
        {75, 15, '9', centavos240(c.poMulta)},
        {90, 110, 'X', {}},
        {200, 16, '9', {}},
        {216, 1, 'X', {}},
        {217, 12, '9', {}},
        {229, 2, 'X', {}},
        {231, 1, '9', v.avisoDebito},
        {232, 9, 'X', {}},
    }));
}

QString scSegmentoS(const Variante& v, const TituloRemessa& t, int sequencia)
{
    // One line: a break left in the text would split the record.
    const QString texto = instrucoesUmaLinha(RemoveQuebrasLinha(t.instrucoesTexto.trimmed()));
    return textoArquivoBanco(registro240({
        {1, 3, '9', v.banco},
        {4, 4, '9', QStringLiteral("0001")},
        {8, 1, '9', QStringLiteral("3")},
        {9, 5, '9', QString::number(sequencia)},
        {14, 1, 'X', QStringLiteral("S")},
        {15, 1, 'X', {}},
        {16, 2, '9', QStringLiteral("01")},
        {18, 1, '9', QStringLiteral("3")},
        {19, 40, 'X', texto.left(40)},
        {59, 40, 'X', texto.mid(40, 40)},
        {99, 40, 'X', texto.mid(80, 40)},
        {139, 102, 'X', {}},
    }));
}

}  // namespace

namespace {

Banco240 scBanco(const Variante& v)
{
    using namespace std::placeholders;
    Banco240 b;
    b.cabecalhoArquivo = std::bind(scCabecalhoArquivo, std::cref(v), _1, _2);
    b.cabecalhoLote = std::bind(scCabecalhoLote, std::cref(v), _1, _2);
    b.recusa = std::bind(scRecusa, std::cref(v), _1, _2);
    b.segmentos = [&v](const ContaRemessa& c, const TituloRemessa& t, Lote240& lote) {
        QStringList r;
        r << scSegmentoP(v, c, t, lote.proximo());
        r << scSegmentoQ(v, c, t, lote.proximo());
        if (c.poMulta > Decimal())
            r << scSegmentoR(v, c, t, lote.proximo());
        if (!t.instrucoesTexto.trimmed().isEmpty())
            r << scSegmentoS(v, t, lote.proximo());
        return r;
    };
    b.trailerLote = [&v](const ContaRemessa&, const Lote240& lote) {
        return textoArquivoBanco(registro240({
            {1, 3, '9', v.banco},
            {4, 4, '9', QStringLiteral("0001")},
            {8, 1, '9', QStringLiteral("5")},
            {9, 9, 'X', {}},
            {18, 6, '9', QString::number(lote.registrosLote())},
            {24, 6, '9', QString::number(lote.titulos)},
            {30, 17, '9', centavos240(lote.total)},
            {47, 69, '9', {}},
            {116, 125, 'X', {}},
        }));
    };
    b.trailerArquivo = [&v](const ContaRemessa&, const Lote240& lote) {
        return textoArquivoBanco(registro240({
            {1, 3, '9', v.banco},
            {4, 4, '9', QStringLiteral("9999")},
            {8, 1, '9', QStringLiteral("9")},
            {9, 9, 'X', {}},
            {18, 6, '9', QStringLiteral("000001")},
            {24, 6, '9', QString::number(lote.registrosArquivo())},
            {30, 6, '9', QStringLiteral("000000")},
            {36, 205, 'X', {}},
        }));
    };
    b.fechamento = {223, 22, 54, v.quantidadeLog};
    return b;
}

}  // namespace

Banco240 bancoSicoob240() { return scBanco(scSicoob()); }

Banco240 bancoAilos240() { return scBanco(scAilos()); }

ArquivoRemessa remessaAilos240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho)
{
    return remessa240(bancoAilos240(), conta, titulos, cabecalho);
}

ArquivoRemessa remessaSicoob240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                const CabecalhoRemessa& cabecalho)
{
    return remessa240(bancoSicoob240(), conta, titulos, cabecalho);
}

}  // namespace banking
