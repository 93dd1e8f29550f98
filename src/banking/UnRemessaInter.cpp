#include "banking/UnRemessaInter.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"
#include "shared/UnCampoFixo.h"

#include <QRegularExpression>

using platform::Decimal;

namespace banking {

namespace {

Campos interDetalhe(const ContaRemessa& c, const TituloRemessa& t, const QString& mensagem)
{
    const bool multa = c.poMulta > Decimal();
    const bool juros = c.poJuros > Decimal();
    const QString diaSeguinte = remessaData(t.vencto.addDays(1));
    const QString cep = t.cep.trimmed();
    return {
        {1, 1, '9', QStringLiteral("1")},
        {2, 19, 'X', {}},
        {21, 3, '9', c.carteira.trimmed()},
        {24, 4, '9', QStringLiteral("0001")},
        {28, 10, '9', c.conta.trimmed()},
        {38, 25, 'X', t.documento},
        {63, 3, 'X', {}},
        {66, 1, '9', multa ? QStringLiteral("2") : QStringLiteral("0")},
        {67, 13, '9', {}},
        {80, 4, '9', remessaCentavos(c.poMulta)},
        {84, 6, '9', multa ? diaSeguinte : QString()},
        {90, 11, '9', {}},
        {101, 8, 'X', {}},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, '9', QString::number(t.idFinanceiro)},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 2, '9', QStringLiteral("60")},
        {142, 6, 'X', {}},
        {148, 2, '9', QStringLiteral("01")},
        {150, 1, 'X', QStringLiteral("N")},
        {151, 9, 'X', {}},
        {160, 1, '9', juros ? QStringLiteral("1") : QStringLiteral("0")},
        {161, 13, '9', remessaCentavos(jurosDiarios(t.vlDocumento, c.poJuros))},
        {174, 4, '9', QStringLiteral("0000")},
        {178, 6, '9', juros ? diaSeguinte : QString()},
        {184, 24, '9', {}},
        {208, 13, 'X', {}},
        {221, 2, '9', t.devedorTipo == QLatin1String("J") ? QStringLiteral("02") : QStringLiteral("01")},
        {223, 14, '9', t.devedorCnpj.trimmed()},
        {237, 40, 'X', t.devedorNome},
        {277, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
        {317, 5, '9', cep.left(5)},
        {322, 3, '9', cep.mid(5, 3)},
        {325, 70, 'X', mensagem},
    };
}

Campos interMensagens(const QStringList& linhas)
{
    return {
        {1, 1, '9', QStringLiteral("2")},
        {2, 78, 'X', linhas.value(1)},
        {80, 78, 'X', linhas.value(2)},
        {158, 78, 'X', linhas.value(3)},
        {236, 78, 'X', linhas.value(4)},
        {314, 23, '9', {}},
        {337, 10, 'X', {}},
        {347, 23, '9', {}},
        {370, 10, 'X', {}},
        {380, 11, '9', {}},
        {391, 4, 'X', {}},
    };
}

}  // namespace

QStringList SepararLinhasMensagem(const QString& texto, int largura)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = texto.split(quebra);
    // A break at the end closes the last line; it opens none.
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    if (linhas.size() < 2)
        return {texto};
    QStringList cinco;
    for (int i = 0; i < 5; ++i)
        cinco << (i < linhas.size() ? linhas[i].left(largura) : QStringLiteral(" "));
    return cinco;
}

QString nomeBaseInter(int noArquivo)
{
    return QStringLiteral("CI400_001_") + CompletaZerosEsquerda(QString::number(noArquivo), 7);
}

ArquivoRemessa remessaInter400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho)
{
    Banco400 inter{QStringLiteral("077"), QStringLiteral("Inter")};
    inter.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa& cab) {
        return Campos{
            {47, 30, 'X', c.nmTitular},
            {101, 10, 'X', {}},
            {111, 7, '9', QString::number(cab.noArquivo)},
            {118, 277, 'X', {}},
        };
    };
    // The percentage has four positions, two of them decimals.
    inter.avalia = [](const ContaRemessa& c, const TituloRemessa&) {
        if (c.poMulta < Decimal(100))
            return Avaliacao400{};
        return Avaliacao400{QStringLiteral("Percentual de multa da conta corrente acima de 99,99%"), {}};
    };
    // Lines 2 to 5 of the instructions go in a message record (type 2).
    inter.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString&) {
        const QStringList linhas = SepararLinhasMensagem(t.instrucoesTexto, 78);
        std::vector<Campos> r{interDetalhe(c, t, linhas.value(0))};
        if (linhas.size() > 1)
            r.push_back(interMensagens(linhas));
        return r;
    };
    // The trailer counts the titles.
    inter.trailer = [](const ContaRemessa&, const ArquivoRemessa& a) {
        return Campos{{2, 6, '9', QString::number(a.aceitos.size())}, {8, 387, 'X', {}}};
    };
    inter.fechamento = {.tracos = 223, .brancos = 22};
    ArquivoRemessa a = remessa400(inter, conta, titulos, cabecalho);
    const QString base = nomeBaseInter(cabecalho.noArquivo);
    a.nome = base + QStringLiteral(".rem");
    a.nomeLog = base + QStringLiteral(".log");
    return a;
}

}  // namespace banking
