#include "banking/UnRemessaBmp.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnRemessaBradesco.h"
#include "banking/UnRemessaCampos.h"
#include "shared/UnCampoFixo.h"

using platform::Decimal;

namespace banking {

namespace {

// The drawer of 335-394: the registration rearranged as the bank reads it
// (characters 13-14, 9-12, "0", 1-8), two blanks and the name.
QString bmpSacador(const TituloRemessa& t)
{
    const QString n = t.empresaCnpj.trimmed();
    const QString inscricao = n.mid(12, 2) + n.mid(8, 4) + QLatin1Char('0') + n.left(8);
    return CompletaEspacosDireitaTexto(inscricao, 15) + QStringLiteral("  ") + t.empresaNome.trimmed().left(43);
}

Campos bmpDetalhe(const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero)
{
    const bool multa = c.poMulta > Decimal();
    const QString cep = t.cep.trimmed();
    return {
        {1, 1, '9', QStringLiteral("1")},
        {2, 19, 'X', {}},
        {21, 1, '9', QStringLiteral("0")},
        {22, 3, '9', c.carteira.trimmed()},
        {25, 5, '9', c.agencia.trimmed()},
        {30, 7, '9', c.conta.trimmed()},
        {37, 1, '9', c.dvConta.trimmed()},
        {38, 25, 'X', QString::number(t.idFinanceiro)},
        {63, 3, '9', QStringLiteral("274")},
        {66, 1, '9', multa ? QStringLiteral("2") : QStringLiteral("0")},
        {67, 4, '9', remessaCentavos(c.poMulta)},
        {71, 12, 'X', nossoNumero},
        {83, 10, '9', {}},
        {93, 14, 'X', {}},
        {107, 2, '9', QStringLiteral("01")},
        {109, 2, '9', QStringLiteral("01")},
        {111, 10, 'X', t.documento},
        {121, 6, '9', remessaData(t.vencto)},
        {127, 13, '9', remessaCentavos(t.valor)},
        {140, 8, '9', {}},
        {148, 2, '9', QStringLiteral("01")},
        {150, 1, 'X', QStringLiteral("N")},
        {151, 6, '9', remessaData(t.emissao)},
        {157, 4, 'X', {}},
        {161, 13, '9', remessaCentavos(jurosDiarios(t.vlDocumento, c.poJuros))},
        {174, 45, '9', {}},
        {219, 2, '9', t.devedorTipo == QLatin1String("J") ? QStringLiteral("02") : QStringLiteral("01")},
        {221, 14, '9', t.devedorCnpj.trimmed()},
        {235, 40, 'X', t.devedorNome},
        {275, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
        {315, 12, 'X', {}},
        {327, 5, '9', cep.left(5)},
        {332, 3, '9', cep.mid(5, 3)},
        {335, 60, 'X', t.idEmpresa != c.idTitular ? bmpSacador(t) : QString()},
    };
}

Campos bmpEnderecoSacador(const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero)
{
    return {
        {1, 1, '9', QStringLiteral("7")},
        {2, 45, 'X',
         t.empresaLogradouro.trimmed() + QStringLiteral(", ") + t.empresaNumero.trimmed() + QStringLiteral(", ") +
             t.empresaComplemento.trimmed()},
        {47, 8, 'X', t.empresaCep},
        {55, 20, 'X', t.empresaCidade},
        {75, 2, 'X', t.empresaUf},
        {77, 290, 'X', {}},
        {367, 3, '9', c.carteira.trimmed()},
        {370, 5, '9', c.agencia.trimmed()},
        {375, 7, '9', c.conta.trimmed()},
        {382, 1, '9', c.dvConta.trimmed()},
        {383, 12, 'X', nossoNumero},
    };
}

}  // namespace

QString nomeBaseBmp(const QDate& hoje, const QString& codigoTitular, int noArquivo)
{
    return QStringLiteral("CG") + hoje.toString(QStringLiteral("ddMMyyyy")) + codigoTitular.left(9).trimmed() +
           QString::number(noArquivo).right(1);
}

ArquivoRemessa remessaBmp400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho)
{
    Banco400 bmp{QStringLiteral("274"), QStringLiteral("BMPMONEYPLUS")};
    bmp.cabecalho = [](const ContaRemessa& c, const CabecalhoRemessa& cab) {
        return sobrepoe(cabecalhoBradesco400(c, cab), {{27, 20, '9', c.conta.trimmed()}, {47, 30, 'X', c.nmTitular}});
    };
    bmp.avalia = [](const ContaRemessa& c, const TituloRemessa& t) { return avaliaNossoNumero400(c, t, 12); };
    // The drawer's address follows another company's title.
    bmp.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero) {
        std::vector<Campos> r{bmpDetalhe(c, t, nossoNumero)};
        if (t.idEmpresa != c.idTitular)
            r.push_back(bmpEnderecoSacador(c, t, nossoNumero));
        return r;
    };
    bmp.fechamento = {.tracos = 223, .brancos = 22};
    ArquivoRemessa a = remessa400(bmp, conta, titulos, cabecalho);
    const QString base = nomeBaseBmp(cabecalho.hoje, conta.codigoTitular, cabecalho.noArquivo);
    a.nome = base + QStringLiteral(".rem");
    a.nomeLog = base + QStringLiteral(".log");
    a.preservaExistente = true;
    return a;
}

}  // namespace banking
