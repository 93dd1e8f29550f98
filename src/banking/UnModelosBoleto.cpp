/*
 * Builds a boleto's number, its printed form and its instruction text, with the rule chosen by
 * ContaModelo.modelo. numeraTituloNovo turns the account's counter into a Numeracao, and
 * numeraSegundaVia rebuilds one from a stored number; both go through the same mbNossoNumero
 * helpers, so a reprint follows the pattern of the first print. formatoAceito then tests a number
 * by its length. No function here keeps state between calls: advancing the counter and saving
 * gravado are left to the caller. The check digits are sums over digits, so
 * verificaCamposNumericos has to pass an account before its titles are numbered.
 */
#include "banking/UnModelosBoleto.h"

#include "banking/UnCalculoBoleto.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/UnCampoFixo.h"

#include <set>

namespace banking {

namespace {

QString mbZ(const QString& text, int width) { return ::CompletaZerosEsquerda(text, width); }
QString mbP(qint64 v) { return QString::number(v); }

// Model 17's digit: weights 3, 1, 9, 7 from the left.
QString mbDigito17(const QString& text)
{
    // The weights repeat every four digits. For "1234" the sum is 1*3 + 2*1 + 3*9 + 4*7 = 60,
    // which leaves 5 modulo 11, so the digit is 11 - 5 = 6.
    static const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        soma += text.at(i).digitValue() * pesos[i % 4];
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, two characters where the number has room for one,
    // so both become 0.
    return QString::number(r <= 1 ? 0 : 11 - r);
}

// Model 19's digit: weights 2 to 7 from the right; 0 "0", 1 "P".
QString mbDigito19(const QString& text)
{
    // digitValue gives -1 for a character that is no digit and would distort the sum unnoticed, so
    // such text yields an empty digit.
    if (text.isEmpty() || !soDigitos(text))
        return {};
    int soma = 0;
    int peso = 2;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        soma += text.at(i).digitValue() * peso;
        // After 7 the weight starts again at 2, so the seventh digit from the right weighs 2. For
        // "12" the sum is 2*2 + 1*3 = 7 and the digit is 4.
        peso = peso == 7 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r);
}

// Models 7 and 9: wallet "/" eight digits "-" modulo 10.
QString mbNossoNumeroItau(const ContaModelo& c, const QString& oito, const QString& contaDigito)
{
    // The check digit also covers the agency and the account, which are not printed. The number
    // enters it unpadded, so callers pass exactly eight digits. The result has 3 + 1 + 8 + 1 + 1 =
    // 14 characters.
    return mbZ(c.carteira, 3) + QLatin1Char('/') + mbZ(oito, 8) + QLatin1Char('-') +
           CalculaModulo10(mbZ(c.agencia, 4) + contaDigito + mbZ(c.carteira, 3) + oito);
}

// Models 8 and 16: "yy/nnnnnn-d" over the agency, its two digits, the code and the number.
QString mbNossoNumeroSicredi(const ContaModelo& c, const QString& doc, const QString& doisDigitos)
{
    // Eight digits are needed for the cuts below: "24100123" prints as "24/100123-" and the digit.
    const QString d8 = mbZ(doc, 8);
    return d8.left(2) + QLatin1Char('/') + d8.mid(2, 6) + QLatin1Char('-') +
           CalculaModulo11(mbZ(c.agencia, 4) + mbZ(doisDigitos.left(2), 2) + mbZ(c.cedente.left(5), 5) + d8);
}

QString mbNossoNumero5(const QString& doc)
{
    // Padding to 20 and skipping 10 keeps the last ten digits.
    const QString n = mbZ(doc, 20).mid(10, 10);
    const QString d1 = CalculaDVNossoNumero(QStringLiteral("409"), 5, n, {}, {});
    // The second digit covers the leading "1" and the first digit, so d1 has to be known before
    // it.
    const QString d2 = CalculaDVNossoNumero(QStringLiteral("409"), 5, QLatin1Char('1') + n + d1, {}, {});
    // The separator is fixed: the banks read "/" whatever the workstation's locale.
    return QStringLiteral("1/") + n + d1 + QLatin1Char('/') + d2;
}

QString mbNossoNumero4(const ContaModelo& c, const QString& doc)
{
    // Of the wallet padded to three, the last two digits are printed ("9" gives "09"), while the
    // check digit gets the wallet unpadded.
    return mbZ(c.carteira, 3).mid(1, 2) + QLatin1Char('/') + doc + QLatin1Char('-') +
           CalculaDVNossoNumero(QStringLiteral("237"), 4, doc, c.carteira.left(3), {});
}

QString mbNossoNumero6(const ContaModelo& c, const QString& doc, const QDate& vencimento)
{
    // The due date enters the check digits, so the same number with another due date can print
    // differently.
    return doc + CalculaDVNossoNumero(QStringLiteral("399"), 6, doc, mbZ(c.cedente, 7),
                                      vencimento.toString(QStringLiteral("ddMMyy")));
}

QString mbNossoNumero1(const ContaModelo& c, const QString& doc)
{
    // Takes the last seven of the code's ten digits and the last ten of the number's twenty. The
    // count of 12 reaches past the end, where mid simply stops, so the result has 7 + 10 = 17
    // digits.
    return mbZ(c.cedente, 10).mid(3, 7) + mbZ(doc, 20).mid(10, 12);
}

QString mbNossoNumero2(const ContaModelo& c, const QString& doc) { return doc + QLatin1Char('-') + CalculaModulo11Pesos9a2(doc); }

// The parameters come as number, printed, stored, but Numeracao lists stored before printed;
// swapping two arguments compiles without complaint.
Numeracao mbDoc(const QString& doc, const QString& nn, const QString& gravado) { return Numeracao{doc, gravado, nn}; }
// The printed number is the stored one.
Numeracao mbIgual(const QString& doc) { return Numeracao{doc, doc, doc}; }

}  // namespace

bool modeloComBoleto(int modelo) { return (modelo >= 1 && modelo <= 13) || (modelo >= 15 && modelo <= 19) || modelo == 21; }

// Each case pads the fixed part and the counter to the widths of its model, then adds check digits
// and separators. Models whose printed form differs from the collection number use mbDoc, the
// others mbIgual. The counter is only read here.
Numeracao numeraTituloNovo(const ContaModelo& c, qint64 prox, const QDate& emissao, const QDate& vencimento)
{
    switch (c.modelo) {
    // The fixed part and the counter are joined before padding, so "12" and 345 give "12345" and
    // then "0000012345".
    case 1: {
        // Agreement of seven digits: the sequence takes the ten digits after it.
        const QString sequencia = c.fixo + mbP(prox);
        // An eleventh digit would be lost without notice in mbNossoNumero1, which keeps ten, and
        // two titles could then share a number.
        if (sequencia.size() > 10)
            platform::ui::refuse(QStringLiteral("O sequencial do nosso número %1 passa dos 10 dígitos que o banco aceita para o "
                                                "convênio de 7 dígitos. Corrija o próximo número ou o nosso número fixo da conta "
                                                "corrente.")
                                     .arg(sequencia));
        const QString doc = mbZ(sequencia, 10);
        const QString nn = mbNossoNumero1(c, doc);
        return mbDoc(doc, nn, nn);
    }
    case 2: {
        // Six digits of the code and five of the counter make the eleven that numeraSegundaVia
        // looks for when it rebuilds this number.
        const QString doc = mbZ(c.cedente, 6) + mbZ(mbP(prox), 5);
        const QString nn = mbNossoNumero2(c, doc);
        return mbDoc(doc, nn, nn);
    }
    case 3: {
        const QString n = mbZ(mbZ(c.cedente, 5) + mbZ(mbP(prox), 5), 10);
        return mbIgual(n + CalculaDVNossoNumero(QStringLiteral("399"), 3, n, {}, {}));
    }
    case 4: return mbIgual(mbNossoNumero4(c, mbZ(c.fixo, 5) + mbZ(mbP(prox), 6)));
    case 5: return mbIgual(mbNossoNumero5(mbZ(c.fixo, 4) + mbZ(mbP(prox), 6)));
    case 6: return mbIgual(mbNossoNumero6(c, mbZ(c.fixo, 8) + mbZ(mbP(prox), 5), vencimento));
    case 7:
    case 9: {
        const QString doc = mbZ(c.fixo, 4) + mbZ(mbP(prox), 4);
        // Model 7 puts just the first five characters of the account into the check digit, model 9
        // the whole field padded to five.
        return mbIgual(mbNossoNumeroItau(c, doc, c.modelo == 7 ? mbZ(c.conta.left(5), 5) : mbZ(c.conta, 5)));
    }
    case 8:
    case 16: {
        // Two digits of the issue year, "1" or "2" by stImprimeBoleto, and five of the counter.
        // Issued in 2024 with "B" and counter 123, the number is "24100123".
        const QString doc = emissao.toString(QStringLiteral("yy")) +
                            (c.stImprimeBoleto == QLatin1String("B") ? QLatin1Char('1') : QLatin1Char('2')) + mbZ(mbP(prox), 5);
        return mbIgual(mbNossoNumeroSicredi(c, doc, c.dvAgencia));
    }
    case 10: {
        const QString doc = mbZ(c.fixo, 6) + mbZ(mbP(prox), 7);
        return mbIgual(doc);
    }
    case 11: return mbIgual(mbZ(c.fixo, 11) + mbZ(mbP(prox), 6));
    case 12: {
        const QString base = mbZ(c.fixo, 6) + mbZ(mbP(prox), 6);
        const QString doc = base + CalculaModulo11(base);
        // Printed with a blank before the check digit, 14 characters, but stored without it, 13;
        // numeraSegundaVia puts the blank back.
        return mbDoc(doc, doc.left(12) + QLatin1Char(' ') + doc.mid(12, 1), doc);
    }
    case 13: {
        // Both forms have ten digits. Wallet "11" leaves six to the counter; the others spend one
        // on the leading "9" and leave five. Fixed part 12 and counter 345 give "0012000345" or
        // "9001200345".
        const QString base = c.carteira == QLatin1String("11") ? mbZ(c.fixo, 4) + mbZ(mbP(prox), 6)
                                                               : QLatin1Char('9') + mbZ(c.fixo, 4) + mbZ(mbP(prox), 5);
        const QString doc = base + QLatin1Char('-') + CalculaModulo11(base);
        return mbDoc(doc, doc.left(12), doc);
    }
    case 15: {
        // 1 + 1 + 9 + 6 = 17 digits; the hyphen and check digit bring it to the 19 that
        // formatoAceito wants.
        const QString n = mbZ(c.sgCarteira.left(1), 1) + QLatin1Char('4') + mbZ(c.fixo, 9) + mbZ(mbP(prox), 6);
        const QString doc = n + QLatin1Char('-') + CalculaModulo11(n);
        return mbDoc(doc, doc.left(19), doc);
    }
    case 17: {
        const QString s = mbZ(mbP(prox), 7);
        // The digit covers the agency and the code as well, though just the seven counter digits
        // and the digit itself are kept.
        const QString doc = s + mbDigito17(mbZ(c.agencia, 4) + mbZ(c.cedente.left(10), 10) + s);
        return mbDoc(doc, doc.left(8), doc);
    }
    case 18: {
        const QString doc = mbZ(c.conta.left(7), 7) + mbZ(c.dvConta.left(1), 1) + mbZ(c.fixo, 3) + mbZ(mbP(prox), 6);
        return mbDoc(doc, doc.left(17), doc);
    }
    case 19: {
        const QString n = mbZ(c.fixo, 5) + mbZ(mbP(prox), 6);
        // The wallet counts in the digit but is not part of the number. The digit may be the
        // letter "P", so this number is not purely numeric.
        const QString doc = n + QLatin1Char('-') + mbDigito19(mbZ(c.carteira, 2) + n);
        return mbDoc(doc, doc.left(13), doc);
    }
    case 21: {
        const QString n = mbZ(c.fixo, 5) + mbZ(mbP(prox), 6);
        const QString doc = n + QLatin1Char('-') + CalculaDVNossoNumero(QStringLiteral("099"), 21, n, QStringLiteral("09"), {});
        return mbDoc(doc, doc.left(13), doc);
    }
    default:
        // Nothing is returned after this call, so the function relies on refuse not coming back.
        platform::ui::refuse(QStringLiteral("O modelo de cobrança %1 da conta corrente não tem boleto impresso pelo sistema.")
                                 .arg(c.modelo));
    }
}

// The length of the stored number tells its format. One of the expected length is the bare number
// and gets its prefix and check digits again; another length is taken as already complete and
// passes unchanged, for formatoAceito to judge.
Numeracao numeraSegundaVia(const ContaModelo& c, const QString& armazenado, const QDate& vencimento)
{
    const QString& x = armazenado;
    switch (c.modelo) {
    case 1:
        if (x.size() == 9) {
            const QString nn = mbNossoNumero1(c, x);
            return mbDoc(x, nn, nn);
        }
        return mbIgual(x);
    case 2: {
        QString doc = x;
        // Fourteen characters can be the 13-character printed form with a dot in it, which then
        // passes as it is.
        if (doc.size() == 14)
            doc.remove(QLatin1Char('.'));
        if (doc.size() == 11) {
            // Just the five counter digits are kept from the stored number; the code part is taken
            // from the account as it is now.
            doc = mbZ(c.cedente, 6) + doc.right(5);
            const QString nn = mbNossoNumero2(c, doc);
            return mbDoc(doc, nn, nn);
        }
        return mbIgual(doc);
    }
    case 4: return x.size() == 11 ? mbIgual(mbNossoNumero4(c, x)) : mbIgual(x);
    case 5:
        return x.size() == 10 ? mbIgual(mbNossoNumero5(mbZ(x.left(4), 4) + mbZ(x.mid(4, 6), 6))) : mbIgual(x);
    case 6: return x.size() == 13 ? mbIgual(mbNossoNumero6(c, x, vencimento)) : mbIgual(x);
    case 7: return x.size() == 8 ? mbIgual(mbNossoNumeroItau(c, x, mbZ(c.conta.left(5), 5))) : mbIgual(x);
    case 9: return x.size() == 8 ? mbIgual(mbNossoNumeroItau(c, x, mbZ(c.conta.left(5), 5))) : mbIgual(x);
    case 8: return x.size() == 8 ? mbIgual(mbNossoNumeroSicredi(c, x, c.agenciaDv)) : mbIgual(x);
    case 16: return x.size() == 8 ? mbIgual(mbNossoNumeroSicredi(c, x, c.dvAgencia)) : mbIgual(x);
    case 10:
        return x.size() == 13 ? mbIgual(mbZ(x.left(5), 5) + mbZ(x.mid(5, 8), 8)) : mbIgual(x);
    // "1234567890123" becomes "123456789012 3". The models below are cut to their printed length,
    // and a shorter number stays short.
    case 12: return mbDoc(x, x.left(12) + QLatin1Char(' ') + x.mid(12, 1), x);
    case 13: return mbDoc(x, x.left(12), x);
    case 15: return mbDoc(x, x.left(19), x);
    case 17: return mbDoc(x, x.left(8), x);
    case 18: return mbDoc(x, x.left(17), x);
    case 19:
    case 21: return mbDoc(x, x.left(13), x);
    default:
        // Models 3 and 11 have no case of their own and keep the stored number; models without a
        // boleto are refused.
        if (!modeloComBoleto(c.modelo))
            platform::ui::refuse(QStringLiteral("O modelo de cobrança %1 da conta corrente não tem boleto impresso pelo sistema.")
                                     .arg(c.modelo));
        return mbIgual(x);
    }
}

// Joins agency, account or code in the pattern of each model. Padding to five and taking four from
// the second position gives the last four digits of the agency: "1234" stays "1234", "01234"
// becomes "1234". A model without a pattern gives an empty text.
QString codigoCedenteImpresso(const ContaModelo& c, const QString& digitao)
{
    const QString ag4 = mbZ(c.agencia, 4);
    switch (c.modelo) {
    case 1:
        return mbZ(c.agencia, 5).mid(1, 4) + QLatin1Char('-') + c.dvAgencia.trimmed() + QLatin1Char('/') + c.conta.trimmed() +
               QLatin1Char('-') + c.dvConta.trimmed();
    case 2:
    case 11:
        return mbZ(c.agencia, 5).mid(1, 4) + QLatin1Char('-') + c.dvAgencia.trimmed().left(2) + QLatin1Char('/') +
               c.conta.trimmed() + QLatin1Char('-') + c.dvConta.trimmed().left(2);
    case 3: return ag4 + QLatin1Char('-') + ag4 + mbZ(c.conta, 5) + mbZ(c.dvConta, 2);
    case 4:
    case 21:
        return ag4 + QLatin1Char('-') + mbZ(c.dvAgencia, 1) + QLatin1Char('/') + c.conta.trimmed() + QLatin1Char('-') +
               c.dvConta.trimmed();
    case 5: return ag4 + QLatin1Char('/') + mbZ(c.conta, 7) + QLatin1Char('-') + c.dvConta.trimmed().left(1);
    case 6: return mbZ(c.cedente, 7);
    case 7: return ag4 + QLatin1Char('/') + mbZ(c.conta.left(5), 5) + QLatin1Char('-') + c.dvConta;
    case 8: return ag4 + QLatin1Char('.') + mbZ(c.dvAgencia.left(2), 2) + QLatin1Char('.') + c.cedente.trimmed();
    case 9:
        // The digit after the account is worked out from agency and account here, where model 7
        // prints the stored dvConta.
        return ag4 + QLatin1Char('/') + mbZ(c.conta, 5) + QLatin1Char('-') + CalculaModulo10(c.agencia.trimmed() + mbZ(c.conta, 5));
    case 10: return ag4 + QLatin1Char('/') + mbZ(c.conta, 7) + QLatin1Char('/') + digitao;
    case 12:
        return mbZ(c.agencia, 5).mid(1, 4) + QLatin1Char('-') + c.dvAgencia.trimmed().left(2) + QStringLiteral(" / ") +
               mbZ(c.cedente, 7);
    case 13: return mbZ(c.cedente, 16);
    case 15: {
        const QString c6 = mbZ(c.cedente, 6);
        return ag4 + QStringLiteral(" / ") + c6 + QLatin1Char('-') + CalculaModulo11(c6);
    }
    case 16: return ag4 + QLatin1Char('.') + mbZ(c.dvAgencia, 2) + QLatin1Char('.') + mbZ(c.cedente, 5);
    case 17: return ag4 + QLatin1Char('/') + mbZ(c.cedente, 7);
    case 18:
        return ag4 + QLatin1Char('-') + mbZ(c.agenciaDv, 1) + QLatin1Char('/') + mbZ(c.conta.left(6), 7) + QLatin1Char('-') +
               mbZ(c.dvConta.left(1), 1);
    case 19: return ag4 + QLatin1Char('/') + mbZ(c.conta, 7);
    default: return {};
    }
}

// Compares the length alone, not the characters. Where two lengths are listed, one is that of the
// complete number: model 4 gives 2 + 1 + 11 + 1 + 1 = 16, and 11 is the number before prefix and
// digit.
bool formatoAceito(int modelo, const QString& nn)
{
    const qsizetype n = nn.size();
    switch (modelo) {
    case 1:
    case 11: return n == 17 || (modelo == 1 && n == 11);
    case 2: return n == 13 || n == 11;
    case 3: return n == 11;
    case 4: return n == 16 || n == 11;
    case 5: return n == 15 || n == 10;
    case 6: return n == 16 || n == 6;
    case 7:
    case 9: return n == 14 || n == 8;
    case 8:
    case 16: return n == 11 || n == 8;
    case 10: return n == 13;
    case 12: return n == 14;
    case 13: return n == 12;
    case 15: return n == 19;
    case 17:
    case 18: return true;
    case 19:
    case 21: return n == 13;
    default: return false;
    }
}

QString mensagemFormatoIncompativel(int modelo)
{
    const QString campo = modelo == 13 || modelo == 15 ? QStringLiteral("o Nosso Número") : QStringLiteral("o Doc. Cobrança");
    return QStringLiteral("A 2ª via do boleto não pode ser impressa pois %1 está em um formato incompatível com o modelo de "
                          "cobrança desta Conta Corrente.")
        .arg(campo);
}

bool focaNossoNumeroNaSegundaVia(int modelo)
{
    static const std::set<int> modelos{1, 4, 5, 6, 7, 8, 9, 10, 21};
    return modelos.count(modelo) > 0;
}

// Stops at the first field that fails, so a user sees one message at a time. The sets follow the
// fields each model uses; a field added to a model's number or check digit needs its model added
// here too.
void verificaCamposNumericos(const ContaModelo& c)
{
    auto exige = [](const QString& valor, const QString& campo) {
        if (!soDigitos(valor.trimmed()))
            platform::ui::refuse(QStringLiteral("O campo \"%1\" da conta corrente deve ter só dígitos para numerar o boleto: \"%2\".")
                                     .arg(campo, valor));
    };
    // These models number from the code or the counter without the fixed part, so its content does
    // not matter to them.
    static const std::set<int> semFixo{2, 3, 17};
    if (!semFixo.count(c.modelo))
        exige(c.fixo, QStringLiteral("Nosso Número Fixo"));
    exige(c.agencia, QStringLiteral("Agência"));
    static const std::set<int> cedenteNumerico{1, 2, 3, 6, 8, 15, 16, 17};
    if (cedenteNumerico.count(c.modelo))
        exige(c.cedente, QStringLiteral("Código do Cedente"));
    static const std::set<int> carteiraNumerica{4, 7, 9, 19};
    if (carteiraNumerica.count(c.modelo))
        exige(c.carteira, QStringLiteral("Carteira"));
    static const std::set<int> contaNumerica{7, 9, 18};
    if (contaNumerica.count(c.modelo))
        exige(c.conta, QStringLiteral("Conta"));
    if (c.modelo == 8 || c.modelo == 16)
        exige(c.dvAgencia, QStringLiteral("Dígito da Agência"));
    // Just the first character enters the number, so the rest of the printed wallet may hold
    // letters.
    if (c.modelo == 15)
        exige(c.sgCarteira.left(1), QStringLiteral("Carteira impressa"));
}

namespace {

// Replaces the first occurrence of the placeholder, in any case.
void mbTroca(QString& texto, const QString& marcador, const QString& valor)
{
    // A second occurrence of the same placeholder stays in the text as written.
    const qsizetype i = texto.indexOf(marcador, 0, Qt::CaseInsensitive);
    if (i >= 0)
        texto.replace(i, marcador.size(), valor);
}

platform::Decimal mbMulta(const ValoresInstrucao& v)
{
    // poMulta is a whole percentage: 2 on a document of 150.00 gives 2 * 150.00 / 100 = 3.00.
    // Model 3 adds its fixed amount on top.
    platform::Decimal multa = platform::Decimal::fromInt64(v.poMulta) * v.vlDocumento / platform::Decimal::fromInt64(100);
    if (v.modelo == 3)
        multa += v.vlAdicionalMulta;
    return multa;
}

}  // namespace

QString SubstituiMarcadoresInstrucao(const QString& texto, int dias, const ValoresInstrucao& v)
{
    QString t = texto;
    mbTroca(t, QStringLiteral("<PO_MULTA>"), QString::number(v.poMulta));
    // The date is counted from the due date: due on the 10th with dias 5 prints the 15th.
    mbTroca(t, QStringLiteral("<DT_INICIAL>"), v.vencimento.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
    mbTroca(t, QStringLiteral("<VL_MULTA>"), platform::formatFloat(mbMulta(v), QStringLiteral("##,###,###,##0.00")));
    mbTroca(t, QStringLiteral("<QT_DIAS>"), QString::number(dias));
    return t;
}

QString MontaInstrucoes(const QString& instrucao1, int dias1, const QString& instrucao2, int dias2,
                        const QString& instrucaoTitulo, const ValoresInstrucao& v)
{
    const QChar cr(u'\r');
    // The first instruction keeps its line even when empty, while an empty second one adds none.
    QString t = SubstituiMarcadoresInstrucao(instrucao1, dias1, v) + cr;
    const QString segunda = SubstituiMarcadoresInstrucao(instrucao2, dias2, v);
    if (!segunda.isEmpty())
        t += segunda + cr;
    if (v.poJuros > platform::Decimal() && !v.boletoBranco) {
        const platform::Decimal juros = jurosDiarios(v.vlDocumento, v.poJuros);
        t += QStringLiteral("Juros de mora de R$ ") + platform::formatFloat(juros, QStringLiteral(",0.00;-,0.00;0")) +
             QStringLiteral(" ao dia.") + cr;
    }
    // Model 3 leaves this line out when the text so far already speaks of a fine, in any case of
    // letters, so that it is not stated twice. The title's own text is joined later and does not
    // count.
    if (v.poMulta > 0 && !v.boletoBranco && !(v.modelo == 3 && t.toUpper().contains(QLatin1String("MULTA"))))
        t += QStringLiteral("Multa por atraso de R$ ") + platform::formatFloat(mbMulta(v), QStringLiteral("##,###,###,##0.00")) + cr;
    return t + instrucaoTitulo;
}

QString formataCep(const QString& cep)
{
    QString digitos = cep.trimmed();
    digitos.remove(QLatin1Char('-'));
    if (digitos.isEmpty())
        return {};
    // Comes back untouched, with its blanks and hyphens, so that nothing the user typed is lost.
    if (!soDigitos(digitos) || digitos.size() > 8)
        return cep;
    // "1234567" becomes "01234567" and prints as "01234-567".
    digitos = digitos.rightJustified(8, QLatin1Char('0'));
    return digitos.left(5) + QLatin1Char('-') + digitos.mid(5);
}

}  // namespace banking
