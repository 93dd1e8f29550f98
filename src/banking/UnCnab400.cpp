#include "banking/UnCnab400.h"

#include "banking/UnRemessaCampos.h"

namespace banking {

namespace {

Campos c400Cabecalho(const Banco400& b, const ContaRemessa& c, const CabecalhoRemessa& cab)
{
    return {
        {1, 2, '9', QStringLiteral("01")},
        {3, 7, 'X', QStringLiteral("REMESSA")},
        {10, 2, '9', QStringLiteral("01")},
        {12, 15, 'X', QStringLiteral("COBRANCA")},
        {27, 20, 'X', {}},
        {47, 30, 'X', c.nmTitular.trimmed()},
        {77, 3, '9', b.banco},
        {80, 15, 'X', b.nomeBanco},
        {95, 6, '9', remessaData(cab.hoje)},
        {101, 294, 'X', {}},
    };
}

}  // namespace

Avaliacao400 avaliaNossoNumero400(const ContaRemessa& conta, const TituloRemessa& titulo, int tamanho)
{
    if (titulo.docCobranca.isEmpty())
        return {QStringLiteral("Número do Documento de Cobrança não informado, ou boleto não impresso"), {}};
    const QString nossoNumero = remessaSemSeparadores(titulo.docCobranca);
    if (nossoNumero.size() != tamanho && conta.imprimeBoleto == QLatin1String("E"))
        return {QStringLiteral("Nosso número fora do padrão"), nossoNumero};
    return {{}, nossoNumero};
}

QString registro400(Campos campos, int sequencia)
{
    campos.push_back({395, 6, '9', remessaSequencia(sequencia)});
    return textoArquivoBanco(montaRegistro(campos, 400));
}

QString cabecalho400(const Banco400& banco, const ContaRemessa& conta, const CabecalhoRemessa& cabecalho)
{
    return registro400(
        sobrepoe(c400Cabecalho(banco, conta, cabecalho), banco.cabecalho ? banco.cabecalho(conta, cabecalho) : Campos()), 1);
}

QString trailer400(const Banco400& banco, const ContaRemessa& conta, const ArquivoRemessa& arquivo, int sequencia)
{
    const Campos trailer{{1, 1, '9', QStringLiteral("9")}, {2, 393, 'X', {}}};
    return registro400(sobrepoe(trailer, banco.trailer ? banco.trailer(conta, arquivo) : Campos()), sequencia);
}

ArquivoRemessa remessa400(const Banco400& banco, const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                          const CabecalhoRemessa& cabecalho)
{
    ArquivoRemessa a;
    a.nome = nomeArquivoRemessa(cabecalho.hoje, cabecalho.noArquivo, QStringLiteral("REM"));
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << cabecalho400(banco, conta, cabecalho);
    int sequencia = 1;
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        const Avaliacao400 avaliacao = banco.avalia(conta, t);
        if (!avaliacao.recusa.isEmpty()) {
            a.log << linhaLogRemessa(avaliacao.recusa, t, avaliacao.nossoNumero);
            continue;
        }
        for (const Campos& r : banco.registros(conta, t, avaliacao.nossoNumero))
            a.registros << registro400(r, ++sequencia);
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, avaliacao.nossoNumero);
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total, banco.fechamento);
    a.registros << trailer400(banco, conta, a, ++sequencia);
    return a;
}

}  // namespace banking
