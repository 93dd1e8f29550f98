#include "shared/UnInscricaoEstadual.h"

#include <QHash>
#include <initializer_list>
#include <vector>

// Each state's rule works on the registration's digits (a QString of '0'-'9'
// only, the mask already gone). Weights multiply the digits from the left.

namespace {

using Weights = std::vector<int>;

int digitAt(const QString& s, qsizetype i) { return s.at(i).unicode() - '0'; }

bool onlyDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

// Sum of the first weights.size() digits times their weights.
int weightedSum(const QString& s, const Weights& pesos)
{
    int soma = 0;
    for (size_t i = 0; i < pesos.size(); ++i)
        soma += digitAt(s, qsizetype(i)) * pesos[i];
    return soma;
}

// n weights counting down from the first one: (4, 9) gives 9, 8, 7, 6.
Weights descending(int n, int primeiro)
{
    Weights p;
    for (int i = 0; i < n; ++i)
        p.push_back(primeiro - i);
    return p;
}

// The common modulus-11 rule: a rest of 0 or 1 gives 0, otherwise 11 - rest
// (states publish it also as "11 - rest, where 10 and 11 give 0": the same).
int modulus11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int modulus10(int soma) { return (10 - soma % 10) % 10; }

bool digitIs(const QString& s, qsizetype posicao, int esperado) { return digitAt(s, posicao) == esperado; }

// Nine digits, the last checked over the first eight with weights 9 to 2.
bool nineDigits(const QString& s, int (*regra)(int))
{
    return s.size() == 9 && digitIs(s, 8, regra(weightedSum(s, descending(8, 9))));
}

// AC and DF: 13 digits and two check digits over 11 and 12 digits, after
// one of the state's prefixes.
bool thirteenDigitsTwoChecks(const QString& s, std::initializer_list<const char*> prefixos)
{
    if (s.size() != 13)
        return false;
    bool prefixoValido = false;
    for (const char* prefixo : prefixos)
        prefixoValido = prefixoValido || s.startsWith(QLatin1String(prefixo));
    if (!prefixoValido)
        return false;
    return digitIs(s, 11, modulus11(weightedSum(s, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
           && digitIs(s, 12, modulus11(weightedSum(s, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool AC(const QString& s) { return thirteenDigitsTwoChecks(s, {"01"}); }
// The Federal District issued 07 first and issues 08 once 07 ran out; the
// check digits are the same.
bool DF(const QString& s) { return thirteenDigitsTwoChecks(s, {"07", "08"}); }

// AL: 24 + kind of firm (0 normal, 3 rural producer, 5 substitute, 7 street
// micro-firm, 8 micro-firm) + 5 digits + check digit; sum times 10, mod 11.
bool AL(const QString& s)
{
    if (s.size() != 9 || !s.startsWith(QLatin1String("24")) || !QStringLiteral("03578").contains(s.at(2)))
        return false;
    const int d = weightedSum(s, descending(8, 9)) * 10 % 11;
    return digitIs(s, 8, d == 10 ? 0 : d);
}

// AP: 03 + 6 digits + check digit. The range of the first eight digits sets
// an addend p and the digit d a result of 11 turns into.
bool AP(const QString& s)
{
    if (s.size() != 9 || !s.startsWith(QLatin1String("03")))
        return false;
    const int numero = s.left(8).toInt();
    int p = 0, d = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        d = 1;
    }
    int dv = 11 - (p + weightedSum(s, descending(8, 9))) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = d;
    return digitIs(s, 8, dv);
}

// AM: a sum below 11 gives 11 - sum; otherwise the common modulus 11.
bool AM(const QString& s)
{
    if (s.size() != 9)
        return false;
    const int soma = weightedSum(s, descending(8, 9));
    return digitIs(s, 8, soma < 11 ? 11 - soma : modulus11(soma));
}

// BA: 8 or 9 digits ending in two check digits, the second computed first.
// The first digit (8 digits) or the second (9 digits) chooses the modulus:
// 0-5 and 8 modulus 10, 6, 7 and 9 modulus 11.
bool BA(const QString& s)
{
    if (s.size() != 8 && s.size() != 9)
        return false;
    const qsizetype corpo = s.size() - 2;
    const QChar seletor = s.at(s.size() == 8 ? 0 : 1);
    int (*regra)(int) = QStringLiteral("0123458").contains(seletor) ? modulus10 : modulus11;
    const int dv2 = regra(weightedSum(s, descending(int(corpo), int(corpo) + 1)));
    const QString comDv2 = s.left(corpo) + QChar(QLatin1Char(char('0' + dv2)));
    const int dv1 = regra(weightedSum(comDv2, descending(int(corpo) + 1, int(corpo) + 2)));
    return digitIs(s, corpo, dv1) && digitIs(s, corpo + 1, dv2);
}

bool CE(const QString& s) { return nineDigits(s, modulus11); }
bool ES(const QString& s) { return nineDigits(s, modulus11); }
bool PB(const QString& s) { return nineDigits(s, modulus11); }
bool PI(const QString& s) { return nineDigits(s, modulus11); }
bool SC(const QString& s) { return nineDigits(s, modulus11); }
bool SE(const QString& s) { return nineDigits(s, modulus11); }
bool MA(const QString& s) { return s.startsWith(QLatin1String("12")) && nineDigits(s, modulus11); }
// PA: 15 for the older registrations, 75 for the newer ones; same digit.
bool PA(const QString& s)
{
    return (s.startsWith(QLatin1String("15")) || s.startsWith(QLatin1String("75"))) && nineDigits(s, modulus11);
}

// GO: prefixes 10, 11, 15 and the newer 20 to 29. A rest of 1 gives 1 inside
// the range 10103105-10119997 and 0 outside it; 11094402 takes 0 or 1.
bool GO(const QString& s)
{
    if (s.size() != 9)
        return false;
    const int prefixo = s.left(2).toInt();
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29))
        return false;
    const int numero = s.left(8).toInt();
    if (numero == 11094402)
        return digitAt(s, 8) <= 1;
    const int resto = weightedSum(s, descending(8, 9)) % 11;
    int dv = 11 - resto;
    if (resto == 0)
        dv = 0;
    else if (resto == 1)
        dv = (numero >= 10103105 && numero <= 10119997) ? 1 : 0;
    return digitIs(s, 8, dv);
}

// MT: 11 digits; shorter registrations are completed with zeros on the left.
bool MT(const QString& digitos)
{
    if (digitos.size() > 11)
        return false;
    const QString s = digitos.rightJustified(11, QLatin1Char('0'));
    return digitIs(s, 10, modulus11(weightedSum(s, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// MS: prefix 28 (and 50, issued since 2021).
bool MS(const QString& s)
{
    return (s.startsWith(QLatin1String("28")) || s.startsWith(QLatin1String("50"))) && nineDigits(s, modulus11);
}

// MG: municipality (3) + order (6) + establishment (2) + two check digits.
// The first: a "0" goes in after the municipality, the 12 digits are
// multiplied alternately by 1 and 2, the digits of the products summed, and
// the digit is what takes the sum to the next ten. The second: modulus 11
// over the 11 digits and the first check digit.
bool MG(const QString& s)
{
    if (s.size() != 13)
        return false;
    const QString comZero = s.left(3) + QLatin1Char('0') + s.mid(3, 8);
    int soma = 0;
    for (qsizetype i = 0; i < comZero.size(); ++i) {
        const int produto = digitAt(comZero, i) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    const int dv1 = modulus10(soma);
    if (!digitIs(s, 11, dv1))
        return false;
    return digitIs(s, 12, modulus11(weightedSum(s, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// PR: 10 digits, two check digits.
bool PR(const QString& s)
{
    if (s.size() != 10)
        return false;
    return digitIs(s, 8, modulus11(weightedSum(s, {3, 2, 7, 6, 5, 4, 3, 2})))
           && digitIs(s, 9, modulus11(weightedSum(s, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
}

// PE: the current form, 7 digits + two check digits; the former one
// (CACEPE), 13 digits + a check digit where 10 and 11 give 0 and 1.
bool PE(const QString& s)
{
    if (s.size() == 9)
        return digitIs(s, 7, modulus11(weightedSum(s, descending(7, 8))))
               && digitIs(s, 8, modulus11(weightedSum(s, descending(8, 9))));
    if (s.size() == 14) {
        const int dv = 11 - weightedSum(s, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        return digitIs(s, 13, dv > 9 ? dv - 10 : dv);
    }
    return false;
}

bool RJ(const QString& s) { return s.size() == 8 && digitIs(s, 7, modulus11(weightedSum(s, {2, 7, 6, 5, 4, 3, 2}))); }

// RN: 20 + 7 or 8 digits; sum times 10, mod 11, 10 gives 0.
bool RN(const QString& s)
{
    if ((s.size() != 9 && s.size() != 10) || !s.startsWith(QLatin1String("20")))
        return false;
    const int n = int(s.size()) - 1;
    const int d = weightedSum(s, descending(n, n + 1)) * 10 % 11;
    return digitIs(s, n, d == 10 ? 0 : d);
}

bool RS(const QString& s) { return s.size() == 10 && digitIs(s, 9, modulus11(weightedSum(s, {2, 9, 8, 7, 6, 5, 4, 3, 2}))); }

// RO: the former form, municipality (3) + firm (5) + check digit over the
// firm's digits; the current one, 13 digits + check digit. In both 10 and 11
// give 0 and 1.
bool RO(const QString& s)
{
    int dv;
    if (s.size() == 9)
        dv = 11 - weightedSum(s.mid(3), {6, 5, 4, 3, 2}) % 11;
    else if (s.size() == 14)
        dv = 11 - weightedSum(s, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    else
        return false;
    return digitIs(s, s.size() - 1, dv >= 10 ? dv - 10 : dv);
}

// RR: 24 + 6 digits + check digit, weights 1 to 8, modulus 9.
bool RR(const QString& s)
{
    return s.size() == 9 && s.startsWith(QLatin1String("24"))
           && digitIs(s, 8, weightedSum(s, {1, 2, 3, 4, 5, 6, 7, 8}) % 9);
}

// SP's check digit: the rest of the division by 11, its units digit.
int unitsOfRest(int soma) { return soma % 11 % 10; }

// SP, industry and commerce: 12 digits, check digits in positions 9 and 12.
bool SP(const QString& s)
{
    return s.size() == 12 && digitIs(s, 8, unitsOfRest(weightedSum(s, {1, 3, 4, 5, 6, 7, 8, 10})))
           && digitIs(s, 11, unitsOfRest(weightedSum(s, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

// SP, rural producer: "P" + 8 digits + check digit + 3 digits.
bool SPRuralProducer(const QString& s)
{
    return s.size() == 12 && digitIs(s, 8, unitsOfRest(weightedSum(s, {1, 3, 4, 5, 6, 7, 8, 10})));
}

// TO: 9 digits, or the former 11 with a kind of firm (01, 02, 03, 99) in
// positions 3-4 that the check digit skips.
bool TO(const QString& s)
{
    if (s.size() == 11) {
        const QString tipo = s.mid(2, 2);
        if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03")
            && tipo != QLatin1String("99"))
            return false;
        return nineDigits(s.left(2) + s.mid(4), modulus11);
    }
    return nineDigits(s, modulus11);
}

using Rule = bool (*)(const QString&);

const QHash<QString, Rule>& stateRules()
{
    static const QHash<QString, Rule> tabela{
        {QStringLiteral("AC"), AC}, {QStringLiteral("AL"), AL}, {QStringLiteral("AP"), AP},
        {QStringLiteral("AM"), AM}, {QStringLiteral("BA"), BA}, {QStringLiteral("CE"), CE},
        {QStringLiteral("DF"), DF}, {QStringLiteral("ES"), ES}, {QStringLiteral("GO"), GO},
        {QStringLiteral("MA"), MA}, {QStringLiteral("MT"), MT}, {QStringLiteral("MS"), MS},
        {QStringLiteral("MG"), MG}, {QStringLiteral("PA"), PA}, {QStringLiteral("PB"), PB},
        {QStringLiteral("PR"), PR}, {QStringLiteral("PE"), PE}, {QStringLiteral("PI"), PI},
        {QStringLiteral("RJ"), RJ}, {QStringLiteral("RN"), RN}, {QStringLiteral("RS"), RS},
        {QStringLiteral("RO"), RO}, {QStringLiteral("RR"), RR}, {QStringLiteral("SC"), SC},
        {QStringLiteral("SP"), SP}, {QStringLiteral("SE"), SE}, {QStringLiteral("TO"), TO},
    };
    return tabela;
}

// The registration without the characters of a typed mask.
QString withoutMask(const QString& inscricao)
{
    QString s;
    for (QChar c : inscricao)
        if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char(' '))
            s += c;
    return s;
}

}  // namespace

int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    const QString sigla = uf.trimmed().toUpper();
    const auto regra = stateRules().constFind(sigla);
    if (regra == stateRules().constEnd())
        return shared::UnknownState;

    const QString s = withoutMask(inscricao).toUpper();
    if (s == QLatin1String("ISENTO"))
        return shared::RegistrationValid;

    bool valida;
    if (sigla == QLatin1String("SP") && s.startsWith(QLatin1Char('P')))
        valida = onlyDigits(s.mid(1)) && SPRuralProducer(s.mid(1));
    else
        valida = onlyDigits(s) && (*regra)(s);
    return valida ? shared::RegistrationValid : shared::RegistrationInvalid;
}
