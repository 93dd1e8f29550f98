#include "banking/UnRemessaBancoBrasil.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"
#include "platform/core/Messages.h"
#include "shared/UnCampoFixo.h"

#include <algorithm>
#include <iterator>

using platform::Decimal;

namespace banking {

namespace {

QString bbDv(const QString& dv) { return CompletaZerosEsquerda(dv.trimmed(), 2).right(1); }
QString bbConta(const QString& conta) { return CompletaZerosEsquerda(conta.trimmed(), 20).right(8); }
QString bbCentavos(Decimal v) { return QString::number(v.toScaled(-2)); }

QString bbPrefixo(const QString& carteira)
{
    const int n = CompletaZerosEsquerda(carteira.trimmed().left(2), 2).toInt();
    if (n == 31 || n == 51)
        return QStringLiteral("SD ");
    // Carteira 12 gives "AIU"; the others blanks.
    if (n == 12)
        return QStringLiteral("AIU");
    return QStringLiteral("   ");
}

QString bbDiasProtesto(const TituloRemessa& t)
{
    static const int comDias[] = {45, 75, 76, 77, 84, 88};
    const auto tem = [](int id) { return std::find(std::begin(comDias), std::end(comDias), id) != std::end(comDias); };
    if (tem(t.idInstrucao1))
        return CompletaZerosEsquerda(remessaVariante(t.dias1), 2);
    if (tem(t.idInstrucao2))
        return CompletaZerosEsquerda(remessaVariante(t.dias2), 2);
    return QStringLiteral("  ");
}

// Street, then ", n." number ", " complement as far as the 40 positions go.
QString bbEndereco(const TituloRemessa& t)
{
    const QString resto = QStringLiteral(", n.") + t.numero.trimmed() + QStringLiteral(", ") + t.complemento.trimmed();
    const int cabe = 40 - static_cast<int>(t.logradouro.size());
    return (t.logradouro + (cabe > 0 ? resto.left(cabe) : QString())).trimmed();
}

// 102-218 of both details: the title itself (kind of collection, carteira,
// document, due date, amount, kind and acceptance, issue, instructions,
// interest a day, no discount, IOF or abatement).
Campos bbTitulo(const ContaRemessa& c, const TituloRemessa& t)
{
    return {
        {102, 5, 'X', c.tpCobranca.left(5)},
        {107, 2, '9', c.carteira.trimmed()},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, 'X', t.documento},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', bbCentavos(t.valor)},
        {140, 3, '9', QStringLiteral("001")},
        {143, 4, '9', QStringLiteral("0000")},
        {147, 1, 'X', {}},
        {148, 2, '9', CompletaZerosEsquerda(c.especie.trimmed(), 5).mid(3, 2)},
        {150, 1, 'X', c.identificacao.trimmed()},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 2, '9', remessaVariante(t.codInstrucao1)},
        {159, 2, '9', remessaVariante(t.codInstrucao2)},
        {161, 13, '9', bbCentavos(jurosDiarios(t.valor, c.poJuros))},
        {174, 6, '9', QStringLiteral("000000")},
        {180, 13, '9', {}},
        {193, 13, '9', {}},
        {206, 13, '9', {}},
    };
}

Campos bbDetalhe(const ContaRemessa& c, const TituloRemessa& t)
{
    const bool bancoNumera = c.cdBanco == QLatin1String("001") && c.imprimeBoleto == QLatin1String("B");
    const QString nossoNumero = bancoNumera ? QString(17, QLatin1Char('0'))
                                            : CompletaZerosEsquerda(c.cedente.trimmed(), 7) +
                                                  CompletaZerosEsquerda(t.docCobranca.trimmed(), 20).mid(10, 10);
    const bool avalista = t.idEmpresa != c.idTitular;
    // The guarantor: name in 352-372, a blank, "CNPJ" in 374-377, the number in 378-391.
    const QString blocoAvalista = avalista ? CompletaEspacosDireita(t.empresaPesquisa.trimmed(), 21) + QStringLiteral(" CNPJ") +
                                                 CompletaZerosEsquerda(t.empresaCnpj.trimmed().left(14), 14)
                                           : QString();
    const QString tpTitular = c.tpTitular == QLatin1String("J") ? QStringLiteral("2") : QStringLiteral("1");
    return sobrepoe(bbTitulo(c, t), {
        {1, 1, '9', QStringLiteral("7")},
        {2, 2, '9', tpTitular},
        {4, 14, '9', c.cnpjTitular.trimmed().left(14)},
        {18, 4, '9', c.agencia.trimmed().left(4)},
        {22, 1, 'X', bbDv(c.dvAgencia)},
        {23, 8, '9', bbConta(c.conta)},
        {31, 1, 'X', bbDv(c.dvConta)},
        {32, 7, '9', c.cedente.trimmed()},
        {39, 25, 'X', QString::number(t.idFinanceiro)},
        {64, 17, '9', nossoNumero},
        {81, 2, '9', QStringLiteral("00")},
        {83, 2, '9', QStringLiteral("00")},
        {85, 3, 'X', {}},
        {88, 1, 'X', avalista ? QStringLiteral("A") : QString()},
        {89, 3, 'X', bbPrefixo(c.carteira)},
        {92, 3, '9', c.aplicacao.trimmed().left(3)},
        {95, 1, '9', QStringLiteral("0")},
        {96, 6, '9', QStringLiteral("000000")},
        {219, 2, '9', t.devedorTipo == QLatin1String("F") ? QStringLiteral("01") : QStringLiteral("02")},
        {221, 14, '9', t.devedorCnpj},
        {235, 37, 'X', t.devedorNome.trimmed()},
        {272, 3, 'X', {}},
        {275, 40, 'X', bbEndereco(t)},
        {315, 12, 'X', t.bairro.trimmed()},
        {327, 8, '9', t.cep.trimmed().left(8)},
        {335, 15, 'X', t.cidade.trimmed()},
        {350, 2, 'X', t.uf.trimmed().left(2)},
        {352, 40, 'X', blocoAvalista},
        {392, 2, 'X', bbDiasProtesto(t)},
        {394, 1, 'X', {}},
    });
}

Campos bbMulta(const ContaRemessa& c, const TituloRemessa& t)
{
    return {
        {1, 4, '9', QStringLiteral("5992")},
        {5, 6, '9', remessaData(t.vencto.addDays(1))},
        {11, 12, '9', bbCentavos(c.poMulta)},
        {23, 372, 'X', {}},
    };
}

}  // namespace

void verificaCarteiraBancoBrasil(const ContaRemessa& conta)
{
    const QString dois = conta.carteira.trimmed().left(2);
    bool ok = !dois.isEmpty();
    for (QChar ch : dois)
        ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (!ok)
        platform::ui::refuse(
            QStringLiteral("A carteira \"%1\" da conta corrente não é numérica. Corrija a carteira no cadastro da conta.")
                .arg(conta.carteira.trimmed()));
}

ArquivoRemessa remessaBancoBrasil400Tipo7(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                          const CabecalhoRemessa& cabecalho)
{
    Banco400 bb{QStringLiteral("001"), QStringLiteral("BANCODOBRASIL")};
    bb.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa& cab) {
        return Campos{
            {27, 4, '9', c.agencia.trimmed().left(4)},
            {31, 1, 'X', bbDv(c.dvAgencia)},
            {32, 8, '9', bbConta(c.conta)},
            {40, 1, 'X', bbDv(c.dvConta)},
            {41, 6, '9', QStringLiteral("000000")},
            {47, 30, 'X', c.nmTitular},
            {101, 7, '9', QString::number(cab.noArquivo)},
            {108, 22, 'X', {}},
            {130, 7, '9', c.convenioLider.trimmed().left(7)},
            {137, 258, 'X', {}},
        };
    };
    bb.avalia = [](const ContaRemessa& c, const TituloRemessa& t) {
        if (t.docCobranca.size() != 17 && c.imprimeBoleto == QLatin1String("E"))
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        if (c.imprimeBoleto != QLatin1String("B") && t.docCobranca.isEmpty())
            return Avaliacao400{QStringLiteral("Número do Documento de Cobrança não informado"), t.docCobranca};
        return Avaliacao400{{}, t.docCobranca};
    };
    // The fine record (type 5) follows each title when the account charges a fine.
    bb.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString&) {
        std::vector<Campos> r{bbDetalhe(c, t)};
        if (c.poMulta > Decimal())
            r.push_back(bbMulta(c, t));
        return r;
    };
    return remessa400(bb, conta, titulos, cabecalho);
}

}  // namespace banking

// --- detail type 1 -----------------------------------------------------------

namespace banking {

namespace {

QString bb1DiasProtesto(const TituloRemessa& t)
{
    const QString dias = bbDiasProtesto(t);
    return dias.trimmed().isEmpty() ? QStringLiteral("00") : dias;
}

QString bb1Endereco(const TituloRemessa& t)
{
    const QString resto = QStringLiteral(", n.") + t.numero.trimmed() + QStringLiteral(", ") + t.complemento.trimmed();
    const int cabe = 52 - static_cast<int>(t.logradouro.size());
    return (t.logradouro + (cabe > 0 ? resto.left(cabe) : QString())).trimmed();
}

// Eleven digits and the check digit of a nosso número stored as eleven
// digits, a separator and the digit; zeros when the bank numbers the title.
QString bb1NossoNumero(const QString& docCobranca)
{
    if (docCobranca.trimmed().isEmpty())
        return QString(12, QLatin1Char('0'));
    return docCobranca.left(11) + docCobranca.mid(12, 1);
}

Campos bb1Detalhe(const ContaRemessa& c, const TituloRemessa& t)
{
    const bool avalista = t.idEmpresa != c.idTitular;
    const QString blocoAvalista =
        avalista ? (t.empresaNome.left(20) + QStringLiteral(" CNPJ ") + t.empresaCnpj.left(14)).trimmed() : QString();
    return sobrepoe(bbTitulo(c, t), {
        {1, 1, '9', QStringLiteral("1")},
        {2, 2, '9', remessaInscricao(c.cnpjTitular, QStringLiteral("00"))},
        {4, 14, '9', c.cnpjTitular.trimmed()},
        {18, 4, '9', c.agencia.trimmed()},
        {22, 1, '9', c.dvAgencia.trimmed()},
        {23, 8, '9', c.conta.trimmed()},
        {31, 1, '9', c.dvConta.trimmed()},
        {32, 6, '9', c.cedente.trimmed()},
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 12, '9', bb1NossoNumero(t.docCobranca)},
        {75, 2, '9', QStringLiteral("00")},
        {77, 2, '9', QStringLiteral("00")},
        {79, 3, 'X', {}},
        {82, 1, 'X', avalista ? QStringLiteral("A") : QString()},
        {83, 3, 'X', {}},
        {86, 3, '9', c.aplicacao.trimmed()},
        {89, 1, '9', QStringLiteral("0")},
        {90, 5, '9', QStringLiteral("00000")},
        {95, 1, '9', QStringLiteral("0")},
        {96, 6, '9', QStringLiteral("000000")},
        {219, 2, '9', remessaInscricao(t.devedorCnpj, QStringLiteral("00"))},
        {221, 14, '9', t.devedorCnpj.trimmed()},
        {235, 37, 'X', t.devedorNome},
        {272, 3, 'X', {}},
        {275, 52, 'X', bb1Endereco(t)},
        {327, 8, '9', t.cep.trimmed()},
        {335, 15, 'X', t.cidade},
        {350, 2, 'X', t.uf},
        {352, 40, 'X', blocoAvalista},
        {392, 2, '9', bb1DiasProtesto(t)},
        {394, 1, 'X', {}},
    });
}

}  // namespace

ArquivoRemessa remessaBancoBrasil400Tipo1(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                          const CabecalhoRemessa& cabecalho)
{
    Banco400 bb{QStringLiteral("001"), QStringLiteral("BANCODOBRASIL")};
    bb.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa& cab) {
        return Campos{
            {27, 4, '9', c.agencia.trimmed()},
            {31, 1, '9', c.dvAgencia.trimmed()},
            {32, 8, '9', c.conta.trimmed()},
            {40, 1, '9', c.dvConta.trimmed()},
            {41, 6, '9', c.convenioLider.trimmed().left(6)},
            {47, 30, 'X', c.nmTitular.left(30)},
            {101, 7, '9', QString::number(cab.noArquivo)},
            {108, 287, 'X', {}},
        };
    };
    bb.avalia = [](const ContaRemessa& c, const TituloRemessa& t) {
        if (t.docCobranca.size() != 13 && c.imprimeBoleto == QLatin1String("E"))
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        return Avaliacao400{{}, t.docCobranca};
    };
    bb.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString&) { return std::vector<Campos>{bb1Detalhe(c, t)}; };
    return remessa400(bb, conta, titulos, cabecalho);
}

}  // namespace banking
