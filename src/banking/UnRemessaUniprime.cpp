#include "banking/UnRemessaUniprime.h"
#include "banking/UnRemessaCampos.h"

#include "banking/UnCalculoBoleto.h"
#include "banking/UnRemessaBradesco.h"

namespace banking {

namespace {

// Where the detail departs from Bradesco's: no debit account, the agency in
// four digits, the nosso número whole, no document counter, no acceptance,
// instruction 7 with days too.
Campos upDetalhe(const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero)
{
    const int codigo1 = t.codInstrucao1.isNull() ? -1 : t.codInstrucao1.toInt();
    const QString segunda = codigo1 == 5 || codigo1 == 6 || codigo1 == 7 || codigo1 == 18 ? remessaVariante(t.dias1)
                                                                                             : remessaVariante(t.codInstrucao2);
    return sobrepoe(detalheBradesco400(c, t), {
        {2, 5, '9', {}},
        {7, 1, 'X', {}},
        {8, 12, '9', {}},
        {20, 1, 'X', {}},
        {25, 1, '9', QStringLiteral("0")},
        {26, 4, '9', c.agencia.trimmed().left(4)},
        {63, 3, '9', QStringLiteral("000")},
        {71, 12, 'X', nossoNumero},
        {93, 1, 'X', QStringLiteral("2")},
        {94, 12, 'X', {}},
        {111, 10, 'X', t.documento.trimmed()},
        {150, 1, 'X', QStringLiteral("N")},
        {159, 2, '9', segunda},
        {335, 60, 'X', c.instrucaoCob.trimmed().left(60)},
    });
}

}  // namespace

ArquivoRemessa remessaUniprime400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho)
{
    Banco400 uniprime{QStringLiteral("099"), QStringLiteral("UNIPRIME")};
    uniprime.cabecalho = cabecalhoBradesco400;
    uniprime.avalia = [](const ContaRemessa& c, const TituloRemessa& t) {
        if (t.docCobranca.size() != 13 && c.imprimeBoleto == QLatin1String("E"))
            return Avaliacao400{QStringLiteral("Nosso número fora do padrão"), t.docCobranca};
        if (c.imprimeBoleto != QLatin1String("B") && t.docCobranca.isEmpty())
            return Avaliacao400{QStringLiteral("Número do Documento de Cobrança não informado"), {}};
        return Avaliacao400{{}, remessaSemSeparadores(t.docCobranca.trimmed())};
    };
    uniprime.registros = [](const ContaRemessa& c, const TituloRemessa& t, const QString& nossoNumero) {
        return std::vector<Campos>{upDetalhe(c, t, nossoNumero)};
    };
    return remessa400(uniprime, conta, titulos, cabecalho);
}

}  // namespace banking
