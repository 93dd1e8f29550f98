#include "banking/UnCalculoBoleto.h"

#include "platform/core/Messages.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnNumeros.h"

#include <QDate>

namespace banking {

namespace {

QString cbZ(const QString& text, int width) { return ::CompletaZerosEsquerda(text, width); }

// Weighted sum of the digits, weights cycling from the rightmost character.
int cbSomaPesos(const QString& digits, int primeiro, int ultimo)
{
    int soma = 0;
    int peso = primeiro;
    const int passo = ultimo > primeiro ? 1 : -1;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += digits.at(i).digitValue() * peso;
        peso = peso == ultimo ? primeiro : peso + passo;
    }
    return soma;
}

// Rule of D1 and D2 of banks 399 and 641: r = 0 or 10 gives "0", else r.
QString cbRestoDireto(const QString& digits, int ultimoPeso)
{
    const int r = cbSomaPesos(digits, 9, ultimoPeso) % 11;
    return QString::number(r == 10 ? 0 : r);
}

}  // namespace

bool soDigitos(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString CalculaModulo10(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    if (digits.isEmpty() || !soDigitos(digits))
        return {};
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int produto = digits.at(i).digitValue() * peso;
        soma += produto >= 10 ? produto % 10 + 1 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = soma % 10;
    return QString::number(r == 0 ? 0 : 10 - r);
}

QString CalculaDVCodigoBarras(const QString& text)
{
    if (text.isEmpty() || !soDigitos(text))
        return {};
    const int r = cbSomaPesos(text, 2, 9) % 11;
    return QString::number(r <= 1 ? 1 : 11 - r);
}

QString CalculaModulo11(const QString& text)
{
    if (text.isEmpty() || !soDigitos(text))
        return {};
    const int r = cbSomaPesos(text, 2, 9) % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

QString CalculaModulo11Pesos9a2(const QString& text)
{
    if (text.isEmpty() || !soDigitos(text))
        return QStringLiteral(" ");
    const int r = cbSomaPesos(text, 9, 2) % 11;
    return r == 10 ? QStringLiteral("X") : QString::number(r);
}

int FatorVencimento(const QDate& vencimento)
{
    static const QDate base(1997, 10, 7);
    if (!vencimento.isValid() || vencimento < base)
        platform::ui::refuse(QStringLiteral("O vencimento %1 é anterior a 07/10/1997: não há fator de vencimento para o código de barras.")
                                 .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    const qint64 dias = base.daysTo(vencimento);
    if (dias <= 9999)
        return static_cast<int>(dias);
    return static_cast<int>((dias - 10000) % 9000 + 1000);
}

QString ValorCodigoBarras(const platform::Decimal& valor)
{
    const std::int64_t centavos = valor.toScaled(-2);
    if (centavos < 0 || centavos > 9999999999LL)
        platform::ui::refuse(QStringLiteral("O valor %1 não cabe no código de barras do boleto.").arg(valor.toBrazilian()));
    return QString::number(centavos).rightJustified(10, QLatin1Char('0'));
}

platform::Decimal jurosDiarios(const platform::Decimal& valor, const platform::Decimal& poJurosMes)
{
    return shared::proportionRoundedHalfUp(valor, poJurosMes, platform::Decimal(3000), 2);
}

QString GregorianoParaJuliano(const QDate& data)
{
    if (data.isNull())
        return QStringLiteral("0000");
    return QString::number(data.dayOfYear()).rightJustified(3, QLatin1Char('0')) + QString::number(data.year() % 10);
}

QString MontaCodigoBarras(const QString& banco, const QDate& vencimento, const platform::Decimal& valor,
                          bool boletoBranco, const QString& campoLivre)
{
    if (banco.size() != 3 || !soDigitos(banco))
        platform::ui::refuse(QStringLiteral("O código do banco \"%1\" da conta corrente deve ter três dígitos.").arg(banco));
    if (campoLivre.size() != 25 || !soDigitos(campoLivre))
        platform::ui::refuse(QStringLiteral("O campo livre do código de barras deve ter 25 dígitos; o banco %1 deu \"%2\" "
                                            "para este modelo de cobrança.")
                                 .arg(banco, campoLivre));
    const QString fator = boletoBranco ? QStringLiteral("0000")
                                       : QString::number(FatorVencimento(vencimento)).rightJustified(4, QLatin1Char('0'));
    const QString semDigito = banco + QLatin1Char('9') + fator + ValorCodigoBarras(valor) + campoLivre;
    const QString codigo = semDigito.left(4) + CalculaDVCodigoBarras(semDigito) + semDigito.mid(4);
    if (codigo.size() != 44)
        platform::ui::refuse(QStringLiteral("O código de barras \"%1\" não tem 44 dígitos.").arg(codigo));
    return codigo;
}

QString MontaLinhaDigitavel(const QString& c)
{
    const QString g1 = c.left(4) + c.mid(19, 5);
    const QString c1 = g1 + CalculaModulo10(g1);
    const QString g2 = c.mid(24, 10);
    const QString c2 = g2 + CalculaModulo10(g2);
    const QString g3 = c.mid(34, 10);
    const QString c3 = g3 + CalculaModulo10(g3);
    const QString g5 = c.mid(5, 14);
    return c1.left(5) + QLatin1Char('.') + c1.mid(5, 5) + QLatin1Char(' ') + c2.left(5) + QLatin1Char('.') + c2.mid(5, 6) +
           QLatin1Char(' ') + c3.left(5) + QLatin1Char('.') + c3.mid(5, 6) + QLatin1Char(' ') + c.mid(4, 1) +
           QLatin1Char(' ') + g5;
}

QString MontaCampoVariavel(const DadosCampoLivre& d, QString* digitao)
{
    const QString& n = d.docCobranca;
    const QString& b = d.banco;
    if (b == QLatin1String("001")) {
        if (d.modelo == 1)
            return QStringLiteral("000000") + cbZ(d.cedente, 10).mid(3, 7) + cbZ(n, 20).mid(10, 10) + cbZ(d.carteira, 3).mid(1, 2);
        if (d.modelo == 2)
            return n.left(11) + cbZ(d.agencia, 4) + cbZ(d.conta, 8) + cbZ(d.carteira, 2);
        if (d.modelo == 11)
            return cbZ(d.cedente, 10).mid(4, 6) + cbZ(n, 17) + QStringLiteral("21");
        return cbZ(n, 20).mid(9, 11) + cbZ(d.agencia, 5).mid(1, 4) + cbZ(d.cedente, 10).mid(2, 8) + cbZ(d.carteira, 2);
    }
    if (b == QLatin1String("237")) {
        bool ok = false;
        const int carteira = d.carteira.trimmed().toInt(&ok);
        if (!ok)
            platform::ui::refuse(QStringLiteral("A carteira \"%1\" da conta corrente deve ser um número.").arg(d.carteira));
        const QString cart = QString::number(carteira).rightJustified(2, QLatin1Char('0')).left(2);
        return cbZ(d.agencia, 5).mid(1, 4) + cart + n.mid(3, 11) + cbZ(d.conta, 7) + QLatin1Char('0');
    }
    if (b == QLatin1String("399")) {
        if (d.modelo == 6)
            return cbZ(d.cedente, 7) + n.left(13) + GregorianoParaJuliano(d.vencimento) + QLatin1Char('2');
        return n + cbZ(d.agencia.trimmed().left(4), 4) + cbZ(d.conta.trimmed().left(5), 5) + cbZ(d.dvConta, 2) +
               cbZ(d.carteira, 2) + QLatin1Char('1');
    }
    if (b == QLatin1String("641")) {
        const QString s = d.cedente.mid(5, 5) + QLatin1Char('4') + n.mid(3, 17) + CalculaModulo11(n.mid(3, 17));
        return s + CalculaModulo11(s);
    }
    if (b == QLatin1String("104")) {
        if (d.modelo == 13)
            return cbZ(n.left(10), 10) + cbZ(d.cedente.left(15), 15);
        if (d.modelo == 15) {
            const QString ced = d.cedente.left(6);
            const QString s = ced + CalculaModulo11(ced) + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
            return s + CalculaModulo11(s);
        }
        return QStringLiteral("82") + cbZ(n, 10).mid(2, 8) + cbZ(d.agencia, 4) + d.operacao.left(3) + d.cedente.left(8);
    }
    if (b == QLatin1String("341")) {
        const QString nn = n.mid(4, 8);
        return cbZ(d.carteira, 3) + nn + CalculaModulo10(cbZ(d.agencia, 4) + cbZ(d.conta, 5) + cbZ(d.carteira, 3) + nn) +
               cbZ(d.agencia, 4) + cbZ(d.conta, 5) + CalculaModulo10(d.agencia.trimmed() + cbZ(d.conta, 5)) +
               QStringLiteral("000");
    }
    if (b == QLatin1String("409")) {
        const QString nn = n.mid(2, 10);
        const QString d1 = CalculaDVNossoNumero(b, d.modelo, nn, {}, {});
        const QString d2 = CalculaDVNossoNumero(b, d.modelo, QLatin1Char('1') + nn + d1, {}, {});
        return QStringLiteral("04") + d.vencimento.toString(QStringLiteral("yyMMdd")) + cbZ(d.agencia, 4) +
               cbZ(d.dvAgencia, 1) + nn + d1 + d2;
    }
    if (b == QLatin1String("748")) {
        if (d.modelo != 8 && d.modelo != 16)
            return {};
        const QString ag = cbZ(d.agencia, 4) + cbZ(d.dvAgencia.left(2), 2);
        const QString s = QStringLiteral("11") + n.left(2) + n.mid(3, 6) +
                          CalculaModulo11(ag + cbZ(d.cedente.left(5), 5) + cbZ(n.left(2), 2) + n.mid(3, 6)) + ag +
                          cbZ(d.cedente, 5) + QStringLiteral("10");
        return s + CalculaDVNossoNumero(b, d.modelo, s, {}, {});
    }
    if (b == QLatin1String("356")) {
        const QString conta = cbZ(d.agencia, 4) + cbZ(d.conta, 7);
        const QString dv = CalculaModulo10(d.nossoNumero + conta);
        if (digitao)
            *digitao = dv;
        return conta + dv + d.nossoNumero;
    }
    if (b == QLatin1String("756")) {
        if (d.modelo != 17)
            return {};
        return cbZ(d.carteira, 1) + cbZ(d.agencia, 4) + cbZ(d.aplicacao, 2) + cbZ(d.cedente, 7) + cbZ(n, 8) +
               QStringLiteral("001");
    }
    if (b == QLatin1String("085")) {
        if (d.modelo != 18)
            return {};
        return cbZ(d.convenioLider, 6) + cbZ(d.cedente, 8) + cbZ(n, 9) + cbZ(d.carteira, 2);
    }
    if (b == QLatin1String("274"))
        return cbZ(d.agencia, 4) + cbZ(d.carteira, 2) + n.left(11).trimmed() + cbZ(d.conta, 7) + QLatin1Char('0');
    if (b == QLatin1String("077"))
        return cbZ(d.agencia, 4) + cbZ(d.carteira, 3) + cbZ(d.convenioLider, 7) + n.left(10).trimmed() + n.mid(11, 1).trimmed();
    if (b == QLatin1String("099"))
        return cbZ(d.agencia, 5).mid(1, 4) + QStringLiteral("09") + n.left(11) + cbZ(d.conta, 7) + QLatin1Char('0');
    return QLatin1Char('9') + cbZ(d.cedente, 7) + n.left(13) + QLatin1Char('0') + cbZ(d.carteira.left(3), 3);
}

QString CalculaDVNossoNumero(const QString& banco, int modelo, const QString& numero, const QString& prefixo,
                             const QString& extra)
{
    if (numero.isEmpty() || !soDigitos(numero))
        return {};
    if (banco == QLatin1String("237") || banco == QLatin1String("099")) {
        const QString texto = prefixo + numero;
        if (!soDigitos(texto))
            return {};
        const int r = cbSomaPesos(texto, 2, 7) % 11;
        return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r);
    }
    if (banco == QLatin1String("399") && modelo == 3) {
        const int r = cbSomaPesos(numero, 2, 7) % 11;
        return QString::number(r <= 1 ? 0 : 11 - r);
    }
    if (banco == QLatin1String("399")) {
        if (!soDigitos(prefixo) || !soDigitos(extra))
            return {};
        const QString d1 = cbRestoDireto(numero, 2);
        const QString partes[] = {numero + d1 + QLatin1Char('4'), prefixo, extra};
        // Each part is at most a few tens of digits: kept as text and added
        // digit by digit, so no width limit but the 15 digits of the rule.
        QString soma = QStringLiteral("0");
        for (const QString& parte : partes) {
            QString a = soma, p = parte.isEmpty() ? QStringLiteral("0") : parte;
            const qsizetype w = std::max(a.size(), p.size()) + 1;
            a = a.rightJustified(w, QLatin1Char('0'));
            p = p.rightJustified(w, QLatin1Char('0'));
            QString r(w, QLatin1Char('0'));
            int vai = 0;
            for (qsizetype i = w - 1; i >= 0; --i) {
                const int s = a.at(i).digitValue() + p.at(i).digitValue() + vai;
                r[i] = QChar(u'0' + s % 10);
                vai = s / 10;
            }
            soma = r;
        }
        while (soma.size() > 1 && soma.startsWith(QLatin1Char('0')))
            soma.remove(0, 1);
        if (soma.size() > 15)
            platform::ui::refuse(QStringLiteral("A soma do nosso número %1 passa de 15 dígitos: o dígito do banco 399 não "
                                                "pode ser calculado.")
                                     .arg(numero));
        return d1 + QLatin1Char('4') + cbRestoDireto(soma.rightJustified(15, QLatin1Char('0')), 2);
    }
    if (banco == QLatin1String("641")) {
        const QString d1 = cbRestoDireto(numero, 1);
        const QString data = extra.mid(0, 2) + extra.mid(3, 2) + extra.mid(8, 2);
        if (!soDigitos(prefixo) || data.isEmpty() || !soDigitos(data))
            return {};
        const QString texto = cbZ(numero + prefixo + QString::number(data.toLongLong()), 13);
        return d1 + QLatin1Char('4') + cbRestoDireto(texto, 1);
    }
    if (banco == QLatin1String("104") || banco == QLatin1String("748")) {
        const int r = cbSomaPesos(numero, 2, 9) % 11;
        return QString::number(r <= 1 ? 0 : 11 - r);
    }
    if (banco == QLatin1String("409")) {
        const int r = cbSomaPesos(numero, 2, 9) * 10 % 11;
        return QString::number(r == 10 ? 0 : r);
    }
    return {};
}

}  // namespace banking
