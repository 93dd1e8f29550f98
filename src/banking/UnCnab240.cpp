#include "banking/UnCnab240.h"

#include "shared/UnCampoFixo.h"

namespace banking {

QString registro240(std::vector<CampoFixo> campos)
{
    for (CampoFixo& c : campos)
        c.valor = shared::trimBlanksAndControls(c.valor);
    return textoArquivoBanco(montaRegistro(campos, 240));
}

std::pair<QString, QString> inscricao240(const QString& cnpjCpf)
{
    const QString n = cnpjCpf.trimmed();
    if (n.size() == 14)
        return {QStringLiteral("2"), n};
    if (n.size() == 11)
        return {QStringLiteral("1"), n};
    return {QStringLiteral("0"), QString()};
}

std::vector<CampoFixo> pagadorSegmentoQ240(const TituloRemessa& t)
{
    const auto [tipo, numero] = inscricao240(t.devedorCnpj);
    const QString cep = t.cep.trimmed();
    return {
        {18, 1, '9', tipo},
        {19, 15, '9', numero},
        {34, 40, 'X', t.devedorNome.trimmed().left(40)},
        {74, 40, 'X', t.logradouro.trimmed().left(30) + QStringLiteral(", n.") + t.numero.trimmed().left(7)},
        {114, 15, 'X', t.bairro.trimmed().left(15)},
        {129, 5, '9', cep.left(5)},
        {134, 3, '9', cep.mid(5, 3)},
        {137, 15, 'X', t.cidade.trimmed().left(15)},
        {152, 2, 'X', t.uf.trimmed().left(2)},
    };
}

QString centavos240(platform::Decimal valor) { return QString::number(valor.toScaled(-2)); }

QString data240(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString(); }

ArquivoRemessa remessa240(const Banco240& banco, const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                          const CabecalhoRemessa& cabecalho)
{
    ArquivoRemessa a;
    a.nome = nomeArquivoRemessa(cabecalho.hoje, cabecalho.noArquivo, QStringLiteral("REM"));
    a.log = cabecalhoLogRemessa(cabecalho);
    a.registros << banco.cabecalhoArquivo(conta, cabecalho) << banco.cabecalhoLote(conta, cabecalho);
    Lote240 lote;
    for (const TituloRemessa& t : titulos) {
        ++a.lidos;
        if (const QString recusa = banco.recusa(conta, t); !recusa.isEmpty()) {
            a.log << linhaLogRemessa(recusa, t, t.docCobranca);
            continue;
        }
        a.registros << banco.segmentos(conta, t, lote);
        ++lote.titulos;
        lote.total += banco.valorLote ? banco.valorLote(t) : t.valor;
        a.log << linhaLogRemessa(QStringLiteral("Documento incluido na remessa"), t, t.docCobranca);
        a.aceitos.push_back(t.idFinanceiro);
        a.total += t.valor;
    }
    a.log << fechamentoLogRemessa(static_cast<int>(a.aceitos.size()), a.total, banco.fechamento);
    a.registros << banco.trailerLote(conta, lote) << banco.trailerArquivo(conta, lote);
    return a;
}

QString instrucoesUmaLinha(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

}  // namespace banking
