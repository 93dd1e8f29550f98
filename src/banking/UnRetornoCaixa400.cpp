#include "banking/UnRetornoCaixa400.h"
#include "banking/UnRetornoOcorrencia.h"

#include "shared/UnCampoFixo.h"

namespace banking {

QString verificaCabecalhoCaixa400(const QString& linha, const QString& cedente)
{
    if (QString m = verificaCabecalhoCobranca400(linha, QStringLiteral("104"), QStringLiteral("da CEF")); !m.isEmpty())
        return m;
    // The code as the remittance writes it, zero-filled to its 16 digits;
    // the bank returns the same digits left-aligned, blanks after them.
    const auto digitos = [](const QString& t) {
        QString d = t.trimmed();
        while (d.startsWith(QLatin1Char('0')))
            d.remove(0, 1);
        return d;
    };
    const QString doArquivo = linha.mid(26, 16).trimmed();
    if (doArquivo.isEmpty() || ApenasDigitos(doArquivo) != doArquivo ||
        digitos(doArquivo) != digitos(CompletaZerosEsquerda(cedente.trimmed(), 16)))
        return QStringLiteral("Este arquivo de retorno não é da conta informada");
    return {};
}

QString idDaRemessaCaixa400(const QString& linha)
{
    // The company's field (032-056) comes back as the remittance wrote it;
    // ours writes there the beneficiary code's last two digits, two blanks
    // and "00" before the id (038). Another writer's text in the field is no
    // id of ours.
    if (linha.size() < 56 || !linha.mid(33, 2).trimmed().isEmpty())
        return QStringLiteral("0");
    return idFinanceiroDaLinha(linha.mid(37, 19).trimmed());
}

QString nossoNumeroCaixa400Retorno(const QString& linha)
{
    // The modality (057-058) and the number (059-073); a model-13 number is
    // its ten digits and check digit, the last eleven.
    QString numero = linha.mid(58, 15).trimmed();
    if (numero.isEmpty() || ApenasDigitos(numero) != numero)
        return {};
    while (numero.startsWith(QLatin1Char('0')))
        numero.remove(0, 1);
    if (numero.isEmpty())
        return {};
    if (numero.size() < 11)
        numero = CompletaZerosEsquerda(numero, 11);
    return numero.left(numero.size() - 1) + QLatin1Char('-') + numero.right(1);
}

LinhaRetorno leDetalheCaixa400(const QString& linha)
{
    LeitorPosicoes p(linha);
    LinhaRetorno l;
    l.idFinanceiro = idDaRemessaCaixa400(linha);
    l.nossoNumero = nossoNumeroCaixa400Retorno(linha);
    l.complemento = p.texto(80, 3);
    l.comando = p.texto(109, 2);
    l.dataGeracao = linha.mid(110, 6);
    l.dataLiquidacao = l.dataGeracao;
    l.numeroDocumento = p.texto(117, 10);
    l.dataVencto = p.texto(147, 6);
    l.valorOriginal = p.valor(153, 11, QStringLiteral("valor do título"));
    l.tarifa = p.valor(176, 11, QStringLiteral("tarifa"));
    l.abatimento = p.valor(228, 11, QStringLiteral("abatimento"));
    l.desconto = p.valor(241, 11, QStringLiteral("desconto"));
    l.valorRecebido = p.valor(254, 11, QStringLiteral("valor pago"));
    l.valorJuros = p.valor(267, 11, QStringLiteral("juros"));
    l.valorMulta = p.valor(280, 11, QStringLiteral("multa"));
    // Paid on the day of the occurrence (111-116); the bank credits the
    // account on the credit date (294-299).
    l.liquidacao = p.data(111, QStringLiteral("data da ocorrência"));
    l.geracao = l.liquidacao;
    l.credito = p.data(294, QStringLiteral("data do crédito"));
    l.falha = p.falha();
    return l;
}

void retornoCaixa400(ExecucaoRetorno& e, const QStringList& linhas)
{
    percorreRetorno400(e, linhas, leDetalheCaixa400, [&](LinhaRetorno& l, const QString&) {
        // The id the remittance sent, else the nosso número by its digits.
        std::optional<TituloRetorno> t = tituloDaLinha400(e, l, l.nossoNumero, ComparaNossoNumero::Digitos);
        if (!t)
            return;
        RegrasOcorrencia regras;
        regras.dataBaixa = l.liquidacao;
        regras.tarifaNoCredito = true;
        // "Tarifa sobre título vencido" and "Outras tarifas de alteração":
        // the fee of the line (176-188) is the account's.
        regras.codigoDebitoTarifa = 31;
        regras.outroCodigoDebitoTarifa = 32;
        regras.gravaDesconhecida = true;
        regras.codigoDesconhecido = l.comando + QLatin1Char('-') + l.complemento;
        trataOcorrencia(e, l, *t, regras);
    });
}

}  // namespace banking
