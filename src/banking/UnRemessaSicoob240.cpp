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

QString scVariante(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Where the Ailos layout departs from Sicoob's; everything else is shared.
struct Variante {
    QString banco, nomeBanco, versaoArquivo, versaoLote;  // as Banco240 has them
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

QString scRecusa(const Variante& v, const ContaRemessa& c, const TituloRemessa& t)
{
    if (t.docCobranca.trimmed().isEmpty())
        return QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso");
    if (c.imprimeBoleto == QLatin1String("E") && t.docCobranca.trimmed().size() != v.digitosNosso)
        return QStringLiteral("Nosso número fora do padrão");
    return {};
}

Campos scSegmentoP(const Variante& v, const ContaRemessa& c, const TituloRemessa& t)
{
    const bool juros = c.poJuros > Decimal();
    const bool protesto = t.idInstrucao1 == v.protesto;
    // Sicoob: a nosso número of 10 and the installment, modality and form;
    // Ailos: a nosso número of 17.
    Campos campos = v.digitosNosso == 17 ? Campos{{38, 17, '9', t.docCobranca}, {55, 3, 'X', {}}}
                                         : Campos{{38, 10, '9', t.docCobranca},
                                                  {48, 2, 'X', QStringLiteral("01")},
                                                  {50, 2, 'X', c.aplicacao},
                                                  {52, 1, 'X', QStringLiteral("4")},
                                                  {53, 5, 'X', {}}};
    campos.insert(campos.end(), {
        {58, 1, '9', scUltimo(c.carteira)},
        {59, 1, '9', v.formaCadastro},
        {60, 1, 'X', v.tipoDocumento},
        {61, 1, '9', c.imprimeBoleto == QLatin1String("B") ? QStringLiteral("1") : QStringLiteral("2")},
        {62, 1, '9', c.imprimeBoleto == QLatin1String("E") ? QStringLiteral("2") : QStringLiteral("1")},
        {118, 1, '9', juros ? QStringLiteral("1") : v.semJuros},
        {119, 8, '9', juros ? data240(t.vencto.addDays(1)) : QString()},
        {127, 15, '9', juros ? centavos240(jurosDiarios(t.valor + t.outros, c.poJuros)) : QString()},
        {221, 1, '9', protesto ? QStringLiteral("1") : QStringLiteral("3")},
        {222, 2, '9', protesto ? scVariante(t.dias1) : QString()},
        {224, 1, '9', v.codigoBaixa},
        {225, 3, 'X', {}},
    });
    return campos;
}

// The payer's registration as typed, "2" for 14 digits and "1" otherwise.
Campos scSegmentoQ(const TituloRemessa& t)
{
    return {
        {18, 1, '9', t.devedorCnpj.trimmed().size() == 14 ? QStringLiteral("2") : QStringLiteral("1")},
        {19, 15, '9', t.devedorCnpj},
    };
}

Campos scSegmentoS(const TituloRemessa& t)
{
    // One line: a break left in the text would split the record.
    const QString texto = instrucoesUmaLinha(RemoveQuebrasLinha(t.instrucoesTexto.trimmed()));
    return {
        {18, 1, '9', QStringLiteral("3")},
        {19, 40, 'X', texto.left(40)},
        {59, 40, 'X', texto.mid(40, 40)},
        {99, 40, 'X', texto.mid(80, 40)},
        {139, 102, 'X', {}},
    };
}

Banco240 scBanco(const Variante& v)
{
    Banco240 b{v.banco, v.nomeBanco, v.versaoArquivo, v.versaoLote};
    b.cabecalhoArquivo = [&v](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{{33, 20, 'X', v.convenio ? c.convenioLider : QString()},
                      {72, 1, 'X', v.convenio ? QString() : QStringLiteral("0")}};
    };
    b.cabecalhoLote = [&v](const ContaRemessa& c, const CabecalhoRemessa&) {
        return Campos{{34, 20, 'X', v.convenio ? c.convenioLider : QString()}};
    };
    b.recusa = [&v](const ContaRemessa& c, const TituloRemessa& t) { return scRecusa(v, c, t); };
    b.segmentos = [&v](const ContaRemessa& c, const TituloRemessa& t) {
        std::vector<Segmento240> s{{'P', scSegmentoP(v, c, t)}, {'Q', scSegmentoQ(t)}};
        if (c.poMulta > Decimal())
            s.push_back({'R', {{231, 1, '9', v.avisoDebito}}});
        if (!t.instrucoesTexto.trimmed().isEmpty())
            s.push_back({'S', scSegmentoS(t)});
        return s;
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
