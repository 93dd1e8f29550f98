#include "support/ConferenciaFiscal.h"
#include "support/Referencias.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace conferencia {

namespace {

// ---------------------------------------------------------------- tables

struct Campo {
    QString nome;
    bool obrigatorio = false;
    bool vedado = false;  // the Guia's "N": never filled
    int tamanho = 0;      // exact width of a code field, 0 when free
    int maximo = 0;       // most characters, 0 when free
    int decimais = -1;    // most decimals a number may carry, -1 by name
    int desde = 0;        // the layout (COD_VER) that brought the field
};

struct Registro {
    int nivel = 0;
    QString pai;               // empty: the block's x001 (level 2) or none
    std::vector<Campo> campos; // after REG
    int indice(const QString& nome) const
    {
        for (size_t i = 0; i < campos.size(); ++i)
            if (campos[i].nome == nome)
                return int(i) + 1;
        return -1;
    }
};

using Tabela = QMap<QString, Registro>;

QByteArray leLeiaute(const char* nome)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/fiscal/leiautes/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

Tabela carregaTabela(const char* nome)
{
    Tabela t;
    for (const QByteArray& bruta : leLeiaute(nome).split('\n')) {
        const QString linha = QString::fromLatin1(bruta).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList p = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Registro r;
        r.nivel = p.value(1).toInt();
        r.pai = p.value(2) == QLatin1String("-") ? QString() : p.value(2);
        for (qsizetype i = 3; i < p.size(); ++i) {
            QString s = p[i];
            Campo c;
            if (const qsizetype v = s.indexOf(QLatin1Char('@')); v >= 0) {
                c.desde = s.mid(v + 1).toInt();
                s.truncate(v);
            }
            if (const qsizetype v = s.indexOf(QLatin1Char(',')); v >= 0) {
                c.decimais = s.mid(v + 1).toInt();
                s.truncate(v);
            }
            if (const qsizetype d = s.indexOf(QLatin1Char(':')); d >= 0) {
                c.tamanho = s.mid(d + 1).toInt();
                s.truncate(d);
            }
            if (const qsizetype d = s.indexOf(QLatin1Char('<')); d >= 0) {
                c.maximo = s.mid(d + 1).toInt();
                s.truncate(d);
            }
            if (s.endsWith(QLatin1Char('*'))) {
                c.obrigatorio = true;
                s.chop(1);
            } else if (s.endsWith(QLatin1Char('!'))) {
                c.vedado = true;
                s.chop(1);
            }
            c.nome = s;
            r.campos.push_back(c);
        }
        t.insert(p.value(0), r);
    }
    return t;
}

// The registers as a layout has them: the fields that came after it left
// out. Layout 0 (not known) keeps every field.
Tabela daVersao(const Tabela& completa, int versao)
{
    if (versao <= 0)
        return completa;
    Tabela t = completa;
    for (Registro& r : t)
        r.campos.erase(std::remove_if(r.campos.begin(), r.campos.end(), [versao](const Campo& c) { return c.desde > versao; }),
                       r.campos.end());
    return t;
}

const Tabela& tabelaIcmsIpi(int versao = 0)
{
    static const Tabela completa = carregaTabela("efd-icms-ipi.txt");
    static QMap<int, Tabela> porVersao;
    if (!porVersao.contains(versao))
        porVersao.insert(versao, daVersao(completa, versao));
    return porVersao[versao];
}

const Tabela& tabelaContribuicoes()
{
    static const Tabela t = carregaTabela("efd-contribuicoes.txt");
    return t;
}

// ---------------------------------------------------------------- values

bool soDigitos(const QString& s) { return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); }); }

// A number of the file as millionths: "1234,5" is 1234500000. Empty is 0.
std::optional<qint64> numero(const QString& s)
{
    if (s.isEmpty())
        return 0;
    static const QRegularExpression forma(QStringLiteral("^-?\\d+(,\\d+)?$"));
    if (!forma.match(s).hasMatch())
        return std::nullopt;
    const bool negativo = s.startsWith(QLatin1Char('-'));
    const QString corpo = negativo ? s.mid(1) : s;
    const qsizetype v = corpo.indexOf(QLatin1Char(','));
    const QString inteiro = v < 0 ? corpo : corpo.left(v);
    QString fracao = v < 0 ? QString() : corpo.mid(v + 1);
    if (fracao.size() > 6)
        return std::nullopt;
    fracao = fracao.leftJustified(6, QLatin1Char('0'));
    const qint64 r = inteiro.toLongLong() * 1000000 + fracao.toLongLong();
    return negativo ? -r : r;
}

qint64 valorDe(const QString& s) { return numero(s).value_or(0); }

QString centavos(qint64 milionesimos)
{
    const qint64 c = (milionesimos >= 0 ? milionesimos + 5000 : milionesimos - 5000) / 10000;
    return QStringLiteral("%1%2,%3")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(std::abs(c) / 100)
        .arg(std::abs(c) % 100, 2, 10, QLatin1Char('0'));
}

// Two amounts of the file agree to the cent.
bool mesmoValor(qint64 a, qint64 b) { return std::abs(a - b) < 5000; }

int digitoMod11(const QString& base, const std::vector<int>& pesos)
{
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i)
        soma += base[i].digitValue() * pesos[size_t(i)];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// ---------------------------------------------------------------- a file

struct Linha {
    int numero = 0;  // 1-based line of the file
    QString reg;
    QStringList campos;  // campos[0] is REG
    QString campo(const Registro& r, const QString& nome) const
    {
        const int i = r.indice(nome);
        return i > 0 ? campos.value(i) : QString();
    }
};

struct Leitura {
    QStringList faltas;
    std::vector<Linha> linhas;
    void falta(int linha, const QString& regra) { faltas << QStringLiteral("line %1: %2").arg(linha).arg(regra); }
};

// Windows-1252 bytes and CR LF line ends, then the lines split in fields.
Leitura leArquivoSped(const QByteArray& arquivo)
{
    Leitura l;
    if (!arquivo.endsWith("\r\n"))
        l.falta(0, QStringLiteral("the file ends without CR LF"));
    int numeroLinha = 1;
    for (qsizetype i = 0; i < arquivo.size(); ++i) {
        const auto b = static_cast<unsigned char>(arquivo[i]);
        if (b == '\n') {
            if (i == 0 || arquivo[i - 1] != '\r')
                l.falta(numeroLinha, QStringLiteral("LF without CR"));
            ++numeroLinha;
        } else if (b == '\r') {
            if (i + 1 >= arquivo.size() || arquivo[i + 1] != '\n')
                l.falta(numeroLinha, QStringLiteral("CR without LF"));
        } else if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            l.falta(numeroLinha, QStringLiteral("byte %1 outside Windows-1252 text").arg(int(b)));
        }
    }
    const QString texto = QString::fromLatin1(arquivo);
    int n = 0;
    for (QString s : texto.split(QStringLiteral("\r\n"))) {
        ++n;
        if (s.isEmpty() && n > 1)
            continue;
        if (!s.startsWith(QLatin1Char('|')) || !s.endsWith(QLatin1Char('|')) || s.size() < 2) {
            l.falta(n, QStringLiteral("a line opens and closes with |"));
            continue;
        }
        Linha linha;
        linha.numero = n;
        linha.campos = s.mid(1, s.size() - 2).split(QLatin1Char('|'));
        linha.reg = linha.campos.value(0);
        l.linhas.push_back(linha);
    }
    return l;
}

QDate dataSped(const QString& s) { return QDate::fromString(s, QStringLiteral("ddMMyyyy")); }

// One field by its name's format (the Guia's "Preenchimento de campos").
void confereCampo(Leitura& l, const Linha& linha, const Campo& c, const QString& v)
{
    const auto falta = [&](const QString& regra) { l.falta(linha.numero, linha.reg + QLatin1Char(' ') + c.nome + QStringLiteral(" \"") + v + QStringLiteral("\": ") + regra); };
    if (v.isEmpty()) {
        if (c.obrigatorio)
            falta(QStringLiteral("required field empty"));
        return;
    }
    if (c.vedado)
        falta(QStringLiteral("a field the Guia leaves empty"));
    const QString& nome = c.nome;
    if (c.tamanho > 0 && v.size() != c.tamanho)
        falta(QStringLiteral("takes %1 positions").arg(c.tamanho));
    if (c.maximo > 0 && v.size() > c.maximo)
        falta(QStringLiteral("takes at most %1 positions").arg(c.maximo));
    if (nome.startsWith(QLatin1String("DT_")) && !dataSped(v).isValid())
        falta(QStringLiteral("a date ddmmaaaa"));
    const bool numerico = nome.startsWith(QLatin1String("VL_")) || nome.startsWith(QLatin1String("ALIQ_")) || nome.startsWith(QLatin1String("QTD"))
                          || nome.startsWith(QLatin1String("QUANT_")) || nome.startsWith(QLatin1String("VLR_"))
                          || nome.startsWith(QLatin1String("PESO_")) || nome == QLatin1String("DEB_ESP") || nome == QLatin1String("GT_FIN");
    if (numerico) {
        if (!numero(v))
            falta(QStringLiteral("a number with a decimal comma"));
        const int casas = c.decimais >= 0 ? c.decimais : 2;
        const qsizetype virgula = v.indexOf(QLatin1Char(','));
        if (virgula >= 0 && v.size() - virgula - 1 > casas)
            falta(QStringLiteral("at most %1 decimals").arg(casas));
    }
    if (nome == QLatin1String("CNPJ") || nome == QLatin1String("CNPJ_EST")) {
        if (v.size() != 14 || !cnpjValido(v))
            falta(QStringLiteral("a CNPJ of 14 digits with its check digits"));
    }
    if (nome == QLatin1String("CPF") && (v.size() != 11 || !cpfValido(v)))
        falta(QStringLiteral("a CPF of 11 digits with its check digits"));
    if (nome.startsWith(QLatin1String("CNPJ_CPF_")) && !((v.size() == 14 && cnpjValido(v)) || (v.size() == 11 && cpfValido(v))))
        falta(QStringLiteral("a CNPJ or CPF with its check digits"));
    if ((nome == QLatin1String("CHV_NFE") || nome == QLatin1String("CHV_CTE")) && !chaveAcessoValida(v))
        falta(QStringLiteral("a key of 44 digits with its check digit"));
    if (nome.startsWith(QLatin1String("COD_MUN")) && (v.size() != 7 || !soDigitos(v)))
        falta(QStringLiteral("an IBGE city code of 7 digits"));
    if (nome == QLatin1String("CEP") && (v.size() != 8 || !soDigitos(v)))
        falta(QStringLiteral("a CEP of 8 digits"));
    if (nome == QLatin1String("CFOP") && (v.size() != 4 || !soDigitos(v)))
        falta(QStringLiteral("a CFOP of 4 digits"));
    // The Guia's FONE is "DDD+FONE" in at most 11 positions: the digits of
    // the area code and the number, no punctuation (FAX the same).
    if ((nome == QLatin1String("FONE") || nome == QLatin1String("FAX")) && !soDigitos(v))
        falta(QStringLiteral("the digits of the area code and number"));
    if (nome == QLatin1String("COD_PAIS") && (!soDigitos(v) || v.toInt() == 0))
        falta(QStringLiteral("a country of the BACEN table"));
    if (nome.startsWith(QLatin1String("UF")) && (v.size() != 2 || !v.at(0).isLetter() || !v.at(1).isLetter()))
        falta(QStringLiteral("a state's two letters"));
}

// Fields, required flags, formats, block order, hierarchy and the
// counting registers, for both books. Returns the lines by register.
using BlocoOpcional = std::function<bool(QChar, const QHash<QString, std::vector<const Linha*>>&)>;

QHash<QString, std::vector<const Linha*>> confereEstrutura(Leitura& l, const Tabela& tabela, const QString& ordemBlocos,
                                                           const BlocoOpcional& blocoOpcional = {})
{
    QHash<QString, std::vector<const Linha*>> porRegistro;
    QMap<QChar, int> porBloco;
    QMap<QString, int> declarados9900;
    std::vector<std::pair<QString, int>> pilha;
    int blocoAtual = -1;
    const int total = int(l.linhas.size());
    for (const Linha& linha : l.linhas) {
        const QString& reg = linha.reg;
        if (!tabela.contains(reg)) {
            l.falta(linha.numero, QStringLiteral("register %1 not in the layout").arg(reg));
            continue;
        }
        const Registro& r = tabela[reg];
        if (linha.campos.size() != int(r.campos.size()) + 1)
            l.falta(linha.numero, QStringLiteral("%1 has %2 fields, the layout %3").arg(reg).arg(linha.campos.size()).arg(r.campos.size() + 1));
        else
            for (size_t i = 0; i < r.campos.size(); ++i)
                confereCampo(l, linha, r.campos[i], linha.campos[int(i) + 1]);
        const int posicao = int(ordemBlocos.indexOf(reg.at(0)));
        if (posicao < blocoAtual)
            l.falta(linha.numero, QStringLiteral("block %1 out of the order %2").arg(reg.at(0)).arg(ordemBlocos));
        if (posicao != blocoAtual && reg != QLatin1String("0000") && !reg.endsWith(QLatin1String("001")))
            l.falta(linha.numero, QStringLiteral("block %1 opens without %1001").arg(reg.at(0)));
        blocoAtual = posicao;
        while (!pilha.empty() && pilha.back().second >= r.nivel)
            pilha.pop_back();
        if (r.nivel >= 2) {
            const QString pai = r.pai.isEmpty() ? reg.left(1) + QStringLiteral("001") : r.pai;
            if (pilha.empty() || pilha.back().first != pai || pilha.back().second != r.nivel - 1)
                l.falta(linha.numero, QStringLiteral("%1 out of its parent %2").arg(reg, pai));
        }
        pilha.emplace_back(reg, r.nivel);
        porRegistro[reg].push_back(&linha);
        ++porBloco[reg.at(0)];
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990") && linha.campos.value(1).toInt() != porBloco[reg.at(0)])
            l.falta(linha.numero, QStringLiteral("%1 counts %2 lines, the block has %3").arg(reg, linha.campos.value(1)).arg(porBloco[reg.at(0)]));
        if (reg == QLatin1String("9900"))
            declarados9900[linha.campos.value(1)] += linha.campos.value(2).toInt();
        if (reg == QLatin1String("9990") && linha.campos.value(1).toInt() != porBloco[QLatin1Char('9')] + 1)
            l.falta(linha.numero, QStringLiteral("9990 counts %1, block 9 has %2").arg(linha.campos.value(1)).arg(porBloco[QLatin1Char('9')] + 1));
        if (reg == QLatin1String("9999") && linha.campos.value(1).toInt() != total)
            l.falta(linha.numero, QStringLiteral("9999 counts %1, the file has %2").arg(linha.campos.value(1)).arg(total));
    }
    for (const QChar bloco : ordemBlocos)
        if (!porBloco.contains(bloco) && !(blocoOpcional && blocoOpcional(bloco, porRegistro)))
            l.falta(0, QStringLiteral("block %1 missing (every block opens and closes, with or without data)").arg(bloco));
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        if (declarados9900.value(it.key(), -1) != int(it.value().size()))
            l.falta(0, QStringLiteral("9900 of %1 declares %2, the file has %3").arg(it.key()).arg(declarados9900.value(it.key(), -1)).arg(it.value().size()));
    for (auto it = declarados9900.cbegin(); it != declarados9900.cend(); ++it)
        if (!porRegistro.contains(it.key()) && it.value() != 0)
            l.falta(0, QStringLiteral("9900 declares %1 lines of %2, absent").arg(it.value()).arg(it.key()));
    return porRegistro;
}

// The layout version of a period: 013 from 2019, one more each year (Guia's
// version table; 018 from 2024), up to the last the table knows.
int versaoIcmsIpi(const QDate& inicio)
{
    if (inicio.year() < 2019)
        return 0;
    return std::min(inicio.year(), 2025) - 2006;
}

// Walks the file calling `f` with each line and its parent of `reg`.
template <typename F>
void comPais(const Leitura& l, const Tabela& t, F f)
{
    std::map<int, const Linha*> porNivel;
    for (const Linha& linha : l.linhas) {
        if (!t.contains(linha.reg))
            continue;
        const int nivel = t[linha.reg].nivel;
        porNivel[nivel] = &linha;
        const Linha* pai = nivel > 0 && porNivel.count(nivel - 1) ? porNivel[nivel - 1] : nullptr;
        f(linha, pai);
    }
}

bool saida(const QString& cfop) { return cfop.startsWith(QLatin1Char('5')) || cfop.startsWith(QLatin1Char('6')) || cfop.startsWith(QLatin1Char('7')); }
bool entrada(const QString& cfop) { return cfop.startsWith(QLatin1Char('1')) || cfop.startsWith(QLatin1Char('2')) || cfop.startsWith(QLatin1Char('3')); }

// C100 (both books) by COD_SIT, after the Guia's exceptions to the
// register's table:
//  1: cancelled, denied and unused numbers (02 to 05) carry only REG,
//     IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, NUM_DOC and CHV_NFE;
//  3: the complementary documents (06, 07) require IND_EMIT, COD_PART,
//     COD_MOD, COD_SIT, NUM_DOC, CHV_NFE and DT_DOC, the rest is optional;
//  4: special regimes (08) require IND_OPER, IND_EMIT, COD_PART, COD_MOD,
//     COD_SIT, NUM_DOC and DT_DOC;
//  9: an NFC-e (65) names no participant and no ST, IPI, PIS or Cofins (in
//     EFD-Contribuicoes they "need not" be filled: only the participant is
//     then optional);
// every other situation fills what the table marks O (COD_PART, DT_DOC,
// VL_DOC, IND_PGTO, IND_FRT). CHV_NFE is required for models 55 and 65
// but for an unused number (05); SER of models 55 and 65 takes three digits.
void confereC100(Leitura& l, const Registro& c100, const Linha& linha, bool icmsIpi)
{
    const QString sit = linha.campo(c100, QStringLiteral("COD_SIT"));
    const QString modelo = linha.campo(c100, QStringLiteral("COD_MOD"));
    const QString ser = linha.campo(c100, QStringLiteral("SER"));
    const bool eletronico = modelo == QLatin1String("55") || modelo == QLatin1String("65");
    if (eletronico && (ser.size() != 3 || !soDigitos(ser)))
        l.falta(linha.numero, QStringLiteral("C100 SER \"%1\": models 55 and 65 take three digits, \"000\" when none").arg(ser));
    if (eletronico && sit != QLatin1String("05") && linha.campo(c100, QStringLiteral("CHV_NFE")).isEmpty())
        l.falta(linha.numero, QStringLiteral("C100 of model %1 requires CHV_NFE (but for COD_SIT 05)").arg(modelo));
    const bool curto = sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04") || sit == QLatin1String("05");
    const QSet<QString> curtos{QStringLiteral("IND_OPER"), QStringLiteral("IND_EMIT"), QStringLiteral("COD_MOD"), QStringLiteral("COD_SIT"),
                               QStringLiteral("SER"), QStringLiteral("NUM_DOC"), QStringLiteral("CHV_NFE")};
    if (curto) {
        for (const Campo& c : c100.campos)
            if (!curtos.contains(c.nome) && !linha.campo(c100, c.nome).isEmpty())
                l.falta(linha.numero, QStringLiteral("C100 COD_SIT %1 (exception 1) leaves %2 empty").arg(sit, c.nome));
        return;
    }
    const bool nfce = modelo == QLatin1String("65");
    QStringList exigidos;
    if (sit == QLatin1String("06") || sit == QLatin1String("07"))
        exigidos = {QStringLiteral("COD_PART"), QStringLiteral("DT_DOC")};
    else if (sit == QLatin1String("08"))
        exigidos = {QStringLiteral("COD_PART"), QStringLiteral("DT_DOC")};
    else
        exigidos = {QStringLiteral("COD_PART"), QStringLiteral("DT_DOC"), QStringLiteral("VL_DOC"), QStringLiteral("IND_PGTO"), QStringLiteral("IND_FRT")};
    for (const QString& nome : exigidos)
        if (!(nfce && nome == QLatin1String("COD_PART")) && linha.campo(c100, nome).isEmpty())
            l.falta(linha.numero, QStringLiteral("C100 COD_SIT %1 requires %2").arg(sit, nome));
    if (nfce && icmsIpi)
        for (const char* nome : {"COD_PART", "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI", "VL_PIS", "VL_COFINS", "VL_PIS_ST", "VL_COFINS_ST"})
            if (!linha.campo(c100, QLatin1String(nome)).isEmpty())
                l.falta(linha.numero, QStringLiteral("C100 of an NFC-e (exception 9) leaves %1 empty").arg(QLatin1String(nome)));
    const QString numeroDoc = linha.campo(c100, QStringLiteral("NUM_DOC"));
    if (numeroDoc.isEmpty() || valorDe(numeroDoc) == 0)
        l.falta(linha.numero, QStringLiteral("C100 NUM_DOC \"%1\": a document's number is from 1 to 999999999").arg(numeroDoc));
    if (linha.campo(c100, QStringLiteral("IND_EMIT")) == QLatin1String("1") && linha.campo(c100, QStringLiteral("IND_OPER")) != QLatin1String("0"))
        l.falta(linha.numero, QStringLiteral("C100 IND_EMIT 1 (third-party issue) requires IND_OPER 0"));
}

}  // namespace

bool cnpjValido(const QString& d)
{
    if (d.size() != 14 || !soDigitos(d) || d == QString(14, d.at(0)))
        return false;
    const int d1 = digitoMod11(d.left(12), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoMod11(d.left(12) + QString::number(d1), {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(12).digitValue() == d1 && d.at(13).digitValue() == d2;
}

bool cpfValido(const QString& d)
{
    if (d.size() != 11 || !soDigitos(d) || d == QString(11, d.at(0)))
        return false;
    const auto digito = [&](int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += d[i].digitValue() * (n + 1 - i);
        const int r = (soma * 10) % 11;
        return r == 10 ? 0 : r;
    };
    return d.at(9).digitValue() == digito(9) && d.at(10).digitValue() == digito(10);
}

bool chaveAcessoValida(const QString& chave)
{
    if (chave.size() != 44 || !soDigitos(chave))
        return false;
    int soma = 0;
    int peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += chave[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave.at(43).digitValue() == dv;
}

QStringList confereEfdIcmsIpi(const QByteArray& arquivo)
{
    // The register table of the layout the file declares (0000 COD_VER):
    // a field a later layout brought is not in an earlier file.
    const QList<QByteArray> abertura = arquivo.left(arquivo.indexOf('\n')).split('|');
    const int versaoDeclarada = abertura.value(1) == "0000" ? abertura.value(2).toInt() : 0;
    const Tabela& t = tabelaIcmsIpi(versaoDeclarada);
    if (t.isEmpty())
        return {QStringLiteral("the EFD ICMS/IPI register table is missing")};
    Leitura l = leArquivoSped(arquivo);
    auto regs = confereEstrutura(l, t, QStringLiteral("0BCDEGHK19"));

    // 0000: the version of the period; D100 without the cities before 012.
    if (!regs.value(QStringLiteral("0000")).empty()) {
        const Linha& abertura = *regs[QStringLiteral("0000")].front();
        const QDate inicio = dataSped(abertura.campo(t[QStringLiteral("0000")], QStringLiteral("DT_INI")));
        const int esperada = versaoIcmsIpi(inicio);
        const QString versao = abertura.campo(t[QStringLiteral("0000")], QStringLiteral("COD_VER"));
        if (esperada > 0 && versao.toInt() != esperada)
            l.falta(abertura.numero, QStringLiteral("0000 COD_VER %1: the period's layout is %2").arg(versao).arg(esperada, 3, 10, QLatin1Char('0')));
    }

    const QString perfil = regs.value(QStringLiteral("0000")).empty() ? QString()
                                                                       : regs[QStringLiteral("0000")].front()->campo(t[QStringLiteral("0000")], QStringLiteral("IND_PERFIL"));

    // The tables the documents point into.
    QSet<QString> participantes, unidades, itens;
    for (const Linha* x : regs.value(QStringLiteral("0150")))
        participantes << x->campos.value(1);
    for (const Linha* x : regs.value(QStringLiteral("0190")))
        unidades << x->campos.value(1);
    for (const Linha* x : regs.value(QStringLiteral("0200"))) {
        itens << x->campos.value(1);
        const QString unid = x->campo(t[QStringLiteral("0200")], QStringLiteral("UNID_INV"));
        if (!unid.isEmpty() && !unidades.contains(unid))
            l.falta(x->numero, QStringLiteral("0200 UNID_INV %1 not in 0190").arg(unid));
    }
    for (const Linha* x : regs.value(QStringLiteral("0150"))) {
        const Registro& r = t[QStringLiteral("0150")];
        if (x->campo(r, QStringLiteral("COD_PAIS")) == QLatin1String("1058") && x->campo(r, QStringLiteral("COD_MUN")).isEmpty())
            l.falta(x->numero, QStringLiteral("0150 of a Brazilian party requires COD_MUN"));
        if (x->campo(r, QStringLiteral("CNPJ")).isEmpty() == x->campo(r, QStringLiteral("CPF")).isEmpty()
            && x->campo(r, QStringLiteral("COD_PAIS")) == QLatin1String("1058"))
            l.falta(x->numero, QStringLiteral("0150 of a Brazilian party carries its CNPJ or its CPF, one of them"));
    }

    // Documents, their items and analytic lines.
    const Registro& c100 = t[QStringLiteral("C100")];
    const Registro& c170 = t[QStringLiteral("C170")];
    const Registro& c190 = t[QStringLiteral("C190")];
    const Registro& d100 = t[QStringLiteral("D100")];
    const Registro& d190 = t[QStringLiteral("D190")];
    const Registro& c490 = t[QStringLiteral("C490")];
    qint64 debitos = 0, creditos = 0;
    QMap<QPair<QString, QString>, qint64> ipiPorCfopCst;  // C170 VL_IPI by CFOP and CST_IPI
    QMap<QPair<QString, QString>, qint64> contabilPorCfopCst;
    qint64 ipiC190 = 0;
    struct Documento {
        const Linha* linha = nullptr;
        qint64 opr = 0, icms = 0;
        int c170 = 0, c190 = 0;
    };
    std::vector<Documento> documentos;
    comPais(l, t, [&](const Linha& linha, const Linha* pai) {
        if (linha.reg == QLatin1String("C100")) {
            confereC100(l, c100, linha, true);
            const QString part = linha.campo(c100, QStringLiteral("COD_PART"));
            if (!part.isEmpty() && !participantes.contains(part))
                l.falta(linha.numero, QStringLiteral("C100 COD_PART %1 not in 0150").arg(part));
            documentos.push_back({&linha});
        } else if (linha.reg == QLatin1String("C170") && pai) {
            ++documentos.back().c170;
            if (!itens.contains(linha.campo(c170, QStringLiteral("COD_ITEM"))))
                l.falta(linha.numero, QStringLiteral("C170 COD_ITEM %1 not in 0200").arg(linha.campo(c170, QStringLiteral("COD_ITEM"))));
            if (!unidades.contains(linha.campo(c170, QStringLiteral("UNID"))))
                l.falta(linha.numero, QStringLiteral("C170 UNID %1 not in 0190").arg(linha.campo(c170, QStringLiteral("UNID"))));
            const QPair<QString, QString> chave{linha.campo(c170, QStringLiteral("CFOP")), linha.campo(c170, QStringLiteral("CST_IPI"))};
            ipiPorCfopCst[chave] += valorDe(linha.campo(c170, QStringLiteral("VL_IPI")));
            contabilPorCfopCst[chave] += 0;
        } else if (linha.reg == QLatin1String("C190") && pai) {
            Documento& doc = documentos.back();
            ++doc.c190;
            doc.opr += valorDe(linha.campo(c190, QStringLiteral("VL_OPR")));
            const qint64 icms = valorDe(linha.campo(c190, QStringLiteral("VL_ICMS")));
            doc.icms += icms;
            ipiC190 += valorDe(linha.campo(c190, QStringLiteral("VL_IPI")));
            const QString cfop = linha.campo(c190, QStringLiteral("CFOP"));
            // E110: VL_TOT_DEBITOS takes the ICMS of C190 with CFOP 5, 6
            // and 7; VL_TOT_CREDITOS that of CFOP 1, 2 and 3.
            if (saida(cfop))
                debitos += icms;
            else if (entrada(cfop))
                creditos += icms;
        } else if (linha.reg == QLatin1String("C490")) {
            // E110: the ICMS of the fiscal printers' C490 lines is a debit.
            debitos += valorDe(linha.campo(c490, QStringLiteral("VL_ICMS")));
        } else if (linha.reg == QLatin1String("D100")) {
            const QString ser = linha.campo(d100, QStringLiteral("SER"));
            const QString modelo = linha.campo(d100, QStringLiteral("COD_MOD"));
            if ((modelo == QLatin1String("57") || modelo == QLatin1String("67")) && (ser.size() != 3 || !soDigitos(ser)))
                l.falta(linha.numero, QStringLiteral("D100 SER \"%1\": a CT-e's series takes three digits, \"000\" when none").arg(ser));
            if (linha.campo(d100, QStringLiteral("IND_EMIT")) == QLatin1String("1") && linha.campo(d100, QStringLiteral("IND_OPER")) != QLatin1String("0"))
                l.falta(linha.numero, QStringLiteral("D100 IND_EMIT 1 (third-party issue) requires IND_OPER 0 (a service bought)"));
            // Fields 24 and 25 (layout 012 on): both cities on every exit
            // (the table's "Saida" column, field 24 "a partir de 2022"), and
            // on an entry of a CT-e, BP-e or CT-e OS (57, 63, 67).
            const bool cte = modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67");
            const bool saidaD100 = linha.campo(d100, QStringLiteral("IND_OPER")) == QLatin1String("1");
            if (d100.indice(QStringLiteral("COD_MUN_ORIG")) > 0 && (saidaD100 || cte))
                for (const char* nome : {"COD_MUN_ORIG", "COD_MUN_DEST"})
                    if (linha.campo(d100, QLatin1String(nome)).isEmpty())
                        l.falta(linha.numero, QStringLiteral("D100 %1 is required on %2").arg(QLatin1String(nome), saidaD100 ? QStringLiteral("an exit") : QStringLiteral("the entry of model ") + modelo));
            // Field 11: models 07, 09, 10, 11, 26 and 27 end with 2018.
            static const QSet<QString> extintos{QStringLiteral("07"), QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("26"), QStringLiteral("27")};
            if (extintos.contains(modelo) && dataSped(linha.campo(d100, QStringLiteral("DT_DOC"))) >= QDate(2019, 1, 1))
                l.falta(linha.numero, QStringLiteral("D100 COD_MOD %1: a document of this model is dated before 01/01/2019").arg(modelo));
            const QString part = linha.campo(d100, QStringLiteral("COD_PART"));
            if (!participantes.contains(part))
                l.falta(linha.numero, QStringLiteral("D100 COD_PART %1 not in 0150").arg(part));
        } else if (linha.reg == QLatin1String("D190")) {
            const qint64 icms = valorDe(linha.campo(d190, QStringLiteral("VL_ICMS")));
            const QString cfop = linha.campo(d190, QStringLiteral("CFOP"));
            // E110: D190 with CFOP 5, 6 and 7 is a debit, 1, 2 and 3 a credit.
            if (saida(cfop))
                debitos += icms;
            else if (entrada(cfop))
                creditos += icms;
        }
    });
    for (const Documento& doc : documentos) {
        const QString sit = doc.linha->campo(c100, QStringLiteral("COD_SIT"));
        const bool curto = sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04") || sit == QLatin1String("05");
        if (curto && (doc.c170 || doc.c190))
            l.falta(doc.linha->numero, QStringLiteral("C100 COD_SIT %1 has no C170 nor C190").arg(sit));
        if (curto)
            continue;
        if (doc.c190 == 0)
            l.falta(doc.linha->numero, QStringLiteral("C100 COD_SIT %1 has its C190 lines").arg(sit));
        // C170 (the Guia's table of registers by profile: O for profiles A
        // and B where C100 exists, N for profile C) for a regular document
        // (00, 01) but an own NF-e (exception 2) and an NFC-e (exception 9);
        // optional for 06, 07 and 08 (exceptions 3 and 4).
        const QString modeloDoc = doc.linha->campo(c100, QStringLiteral("COD_MOD"));
        const bool nfePropria = doc.linha->campo(c100, QStringLiteral("IND_EMIT")) == QLatin1String("0") && modeloDoc == QLatin1String("55");
        if (perfil == QLatin1String("C") && doc.c170)
            l.falta(doc.linha->numero, QStringLiteral("C100 of profile C has no C170"));
        else if (perfil != QLatin1String("C") && (sit == QLatin1String("00") || sit == QLatin1String("01")) && !nfePropria
                 && modeloDoc != QLatin1String("65") && doc.c170 == 0)
            l.falta(doc.linha->numero, QStringLiteral("C100 COD_SIT %1 of model %2 carries its items in C170").arg(sit, modeloDoc));
        // Exception 2: an NF-e of the company's own issue carries C190 only;
        // C170 is admitted with C176, C177, C180 or C181, which this book
        // does not write.
        if (doc.linha->campo(c100, QStringLiteral("IND_EMIT")) == QLatin1String("0") && doc.linha->campo(c100, QStringLiteral("COD_MOD")) == QLatin1String("55") && doc.c170)
            l.falta(doc.linha->numero, QStringLiteral("C100 of an NF-e of own issue (exception 2) has no C170"));
        if (!mesmoValor(doc.opr, valorDe(doc.linha->campo(c100, QStringLiteral("VL_DOC")))))
            l.falta(doc.linha->numero, QStringLiteral("C100 VL_DOC %1, the C190 VL_OPR add up to %2").arg(doc.linha->campo(c100, QStringLiteral("VL_DOC")), centavos(doc.opr)));
        if (!mesmoValor(doc.icms, valorDe(doc.linha->campo(c100, QStringLiteral("VL_ICMS")))))
            l.falta(doc.linha->numero, QStringLiteral("C100 VL_ICMS %1, the C190 VL_ICMS add up to %2").arg(doc.linha->campo(c100, QStringLiteral("VL_ICMS")), centavos(doc.icms)));
    }

    // E110 against the analytic lines, E116 against E110.
    const Registro& e110 = t[QStringLiteral("E110")];
    for (const Linha* x : regs.value(QStringLiteral("E110"))) {
        const auto v = [&](const char* nome) { return valorDe(x->campo(e110, QLatin1String(nome))); };
        if (!mesmoValor(v("VL_TOT_DEBITOS"), debitos))
            l.falta(x->numero, QStringLiteral("E110 VL_TOT_DEBITOS %1: C190 and D190 of CFOP 5/6/7 and C490 add up to %2").arg(x->campo(e110, QStringLiteral("VL_TOT_DEBITOS")), centavos(debitos)));
        if (!mesmoValor(v("VL_TOT_CREDITOS"), creditos))
            l.falta(x->numero, QStringLiteral("E110 VL_TOT_CREDITOS %1: C190 and D190 of CFOP 1/2/3 add up to %2").arg(x->campo(e110, QStringLiteral("VL_TOT_CREDITOS")), centavos(creditos)));
        const qint64 saldo = v("VL_TOT_DEBITOS") + v("VL_AJ_DEBITOS") + v("VL_TOT_AJ_DEBITOS") + v("VL_ESTORNOS_CRED") - v("VL_TOT_CREDITOS")
                             - v("VL_AJ_CREDITOS") - v("VL_TOT_AJ_CREDITOS") - v("VL_ESTORNOS_DEB") - v("VL_SLD_CREDOR_ANT");
        if (!mesmoValor(v("VL_SLD_APURADO"), std::max<qint64>(saldo, 0)))
            l.falta(x->numero, QStringLiteral("E110 VL_SLD_APURADO %1, the balance is %2").arg(x->campo(e110, QStringLiteral("VL_SLD_APURADO")), centavos(std::max<qint64>(saldo, 0))));
        if (!mesmoValor(v("VL_SLD_CREDOR_TRANSPORTAR"), std::max<qint64>(-saldo, 0)))
            l.falta(x->numero, QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR %1, the credit balance is %2").arg(x->campo(e110, QStringLiteral("VL_SLD_CREDOR_TRANSPORTAR")), centavos(std::max<qint64>(-saldo, 0))));
        if (!mesmoValor(v("VL_ICMS_RECOLHER"), v("VL_SLD_APURADO") - v("VL_TOT_DED")))
            l.falta(x->numero, QStringLiteral("E110 VL_ICMS_RECOLHER is VL_SLD_APURADO less VL_TOT_DED"));
        qint64 e116 = 0;
        for (const Linha* o : regs.value(QStringLiteral("E116")))
            e116 += valorDe(o->campos.value(2));
        if (!mesmoValor(e116, v("VL_ICMS_RECOLHER") + v("DEB_ESP")))
            l.falta(x->numero, QStringLiteral("E116 VL_OR add up to %1, E110 VL_ICMS_RECOLHER + DEB_ESP is %2").arg(centavos(e116), centavos(v("VL_ICMS_RECOLHER") + v("DEB_ESP"))));
    }

    // IPI: with E500, every CFOP and CST of the items that carry IPI has
    // its E510, and E520 takes the E510 debits (CFOP 5/6/7) and credits
    // (CFOP 1/2/3).
    if (!regs.value(QStringLiteral("E500")).empty()) {
        const Registro& e510 = t[QStringLiteral("E510")];
        const Registro& e520 = t[QStringLiteral("E520")];
        QMap<QPair<QString, QString>, qint64> declarado;
        qint64 deb = 0, cred = 0;
        for (const Linha* x : regs.value(QStringLiteral("E510"))) {
            const QString cfop = x->campo(e510, QStringLiteral("CFOP"));
            const qint64 ipi = valorDe(x->campo(e510, QStringLiteral("VL_IPI")));
            declarado[{cfop, x->campo(e510, QStringLiteral("CST_IPI"))}] += ipi;
            (saida(cfop) ? deb : cred) += ipi;
        }
        for (auto it = ipiPorCfopCst.cbegin(); it != ipiPorCfopCst.cend(); ++it)
            if (it.value() != 0 && !mesmoValor(declarado.value(it.key()), it.value()))
                l.falta(0, QStringLiteral("E510 of CFOP %1 CST %2 declares %3 of IPI, the items carry %4")
                               .arg(it.key().first, it.key().second, centavos(declarado.value(it.key())), centavos(it.value())));
        if (ipiC190 != 0 && regs.value(QStringLiteral("E510")).empty())
            l.falta(0, QStringLiteral("C190 carries IPI and E500 has no E510"));
        for (const Linha* x : regs.value(QStringLiteral("E520"))) {
            if (!mesmoValor(valorDe(x->campo(e520, QStringLiteral("VL_DEB_IPI"))), deb))
                l.falta(x->numero, QStringLiteral("E520 VL_DEB_IPI %1, E510 of CFOP 5/6/7 add up to %2").arg(x->campo(e520, QStringLiteral("VL_DEB_IPI")), centavos(deb)));
            if (!mesmoValor(valorDe(x->campo(e520, QStringLiteral("VL_CRED_IPI"))), cred))
                l.falta(x->numero, QStringLiteral("E520 VL_CRED_IPI %1, E510 of CFOP 1/2/3 add up to %2").arg(x->campo(e520, QStringLiteral("VL_CRED_IPI")), centavos(cred)));
        }
    }

    // K280 fields 04 and 05: one of QTD_COR_POS and QTD_COR_NEG, not both.
    for (const Linha* x : regs.value(QStringLiteral("K280"))) {
        const Registro& k280 = t[QStringLiteral("K280")];
        if (!x->campo(k280, QStringLiteral("QTD_COR_POS")).isEmpty() && !x->campo(k280, QStringLiteral("QTD_COR_NEG")).isEmpty())
            l.falta(x->numero, QStringLiteral("K280 fills only one of QTD_COR_POS and QTD_COR_NEG"));
    }

    // H005 VL_INV is the sum of its H010 VL_ITEM.
    const Linha* h005 = nullptr;
    qint64 inventario = 0;
    const auto fechaH005 = [&] {
        if (h005 && !mesmoValor(valorDe(h005->campos.value(2)), inventario))
            l.falta(h005->numero, QStringLiteral("H005 VL_INV %1, the H010 add up to %2").arg(h005->campos.value(2), centavos(inventario)));
    };
    for (const Linha& linha : l.linhas) {
        if (linha.reg == QLatin1String("H005")) {
            fechaH005();
            h005 = &linha;
            inventario = 0;
        } else if (linha.reg == QLatin1String("H010")) {
            inventario += valorDe(linha.campos.value(5));
        }
    }
    fechaH005();

    // H020 (Guia 3.1.8, pages 263 and 264): one under each H010, 1:1, when
    // H005 MOT_INV is 02 to 05 and VL_INV is not zero; none otherwise.
    // CST_ICMS is an origin digit and a taxation code of table 4.3.1.
    {
        bool devido = false;
        const Linha* h010 = nullptr;
        int h020 = 0;
        const auto fechaH010 = [&] {
            if (h010 && devido && h020 != 1)
                l.falta(h010->numero, QStringLiteral("H010 with %1 H020 where MOT_INV asks for one").arg(h020));
            if (h010 && !devido && h020 != 0)
                l.falta(h010->numero, QStringLiteral("H020 under an inventory whose MOT_INV or VL_INV asks for none"));
        };
        static const QSet<QString> tributacoes{QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                                               QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51"),
                                               QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("90")};
        for (const Linha& linha : l.linhas) {
            if (linha.reg == QLatin1String("H005") || linha.reg == QLatin1String("H990")) {
                fechaH010();
                h010 = nullptr;
                const int motivo = linha.campos.value(3).toInt();
                devido = linha.reg == QLatin1String("H005") && motivo >= 2 && motivo <= 5 && valorDe(linha.campos.value(2)) != 0;
            } else if (linha.reg == QLatin1String("H010")) {
                fechaH010();
                h010 = &linha;
                h020 = 0;
            } else if (linha.reg == QLatin1String("H020")) {
                ++h020;
                const QString cst = linha.campos.value(1);
                if (cst.size() != 3 || cst[0] < QLatin1Char('0') || cst[0] > QLatin1Char('8') || !tributacoes.contains(cst.mid(1)))
                    l.falta(linha.numero, QStringLiteral("H020 CST_ICMS %1 is not an origin and a taxation of table 4.3.1").arg(cst));
            }
        }
    }
    return l.faltas;
}

QStringList confereEfdContribuicoes(const QByteArray& arquivo)
{
    const Tabela& t = tabelaContribuicoes();
    if (t.isEmpty())
        return {QStringLiteral("the EFD-Contribuições register table is missing")};
    Leitura l = leArquivoSped(arquivo);
    // Block P (the contribution on gross revenue) is kept to the files of
    // companies under that regime, declared in 0145.
    auto regs = confereEstrutura(l, t, QStringLiteral("0ACDFIMP19"), [](QChar bloco, const auto& porRegistro) {
        return bloco == QLatin1Char('P') && !porRegistro.contains(QStringLiteral("0145"));
    });
    if (!regs.value(QStringLiteral("0000")).empty()) {
        const Linha& abertura = *regs[QStringLiteral("0000")].front();
        const QDate inicio = dataSped(abertura.campo(t[QStringLiteral("0000")], QStringLiteral("DT_INI")));
        if (inicio.year() >= 2020 && abertura.campos.value(1) != QLatin1String("006"))
            l.falta(abertura.numero, QStringLiteral("0000 COD_VER %1: the layout of periods from 2020 is 006").arg(abertura.campos.value(1)));
    }
    QSet<QString> participantes, unidades, itens;
    for (const Linha* x : regs.value(QStringLiteral("0150")))
        participantes << x->campos.value(1);
    for (const Linha* x : regs.value(QStringLiteral("0190")))
        unidades << x->campos.value(1);
    for (const Linha* x : regs.value(QStringLiteral("0200")))
        itens << x->campos.value(1);

    const Registro& c100 = t[QStringLiteral("C100")];
    const Registro& c170 = t[QStringLiteral("C170")];
    struct Documento {
        const Linha* linha = nullptr;
        int c170 = 0;
    };
    std::vector<Documento> documentos;
    for (const Linha& linha : l.linhas) {
        if (linha.reg == QLatin1String("C100")) {
            confereC100(l, c100, linha, false);
            const QString part = linha.campo(c100, QStringLiteral("COD_PART"));
            if (!part.isEmpty() && !participantes.contains(part))
                l.falta(linha.numero, QStringLiteral("C100 COD_PART %1 not in 0150").arg(part));
            documentos.push_back({&linha});
        } else if (linha.reg == QLatin1String("C170") && !documentos.empty()) {
            ++documentos.back().c170;
            const auto v = [&](const char* nome) { return valorDe(linha.campo(c170, QLatin1String(nome))); };
            if (!itens.contains(linha.campo(c170, QStringLiteral("COD_ITEM"))))
                l.falta(linha.numero, QStringLiteral("C170 COD_ITEM not in 0200"));
            if (!unidades.contains(linha.campo(c170, QStringLiteral("UNID"))))
                l.falta(linha.numero, QStringLiteral("C170 UNID %1 not in 0190").arg(linha.campo(c170, QStringLiteral("UNID"))));
            // VL_PIS is VL_BC_PIS at ALIQ_PIS (percent), VL_COFINS likewise.
            // Rounded half up to the cent, as the value is written: 250,50 at
            // 3 % is 7,52 (7,515 unrounded would miss it by the half cent).
            const auto aliquota = [](qint64 base, qint64 taxa) {
                const __int128 p = __int128(base) * taxa;  // millionths x millionths
                const __int128 cent = __int128(1'000'000'000'000);
                return qint64((p >= 0 ? p + cent / 2 : p - cent / 2) / cent * 10'000);
            };
            const qint64 pis = aliquota(v("VL_BC_PIS"), v("ALIQ_PIS"));
            if (!mesmoValor(pis, v("VL_PIS")))
                l.falta(linha.numero, QStringLiteral("C170 VL_PIS %1 is not VL_BC_PIS %2 at ALIQ_PIS %3").arg(linha.campo(c170, QStringLiteral("VL_PIS")), linha.campo(c170, QStringLiteral("VL_BC_PIS")), linha.campo(c170, QStringLiteral("ALIQ_PIS"))));
            const qint64 cofins = aliquota(v("VL_BC_COFINS"), v("ALIQ_COFINS"));
            if (!mesmoValor(cofins, v("VL_COFINS")))
                l.falta(linha.numero, QStringLiteral("C170 VL_COFINS %1 is not VL_BC_COFINS %2 at ALIQ_COFINS %3").arg(linha.campo(c170, QStringLiteral("VL_COFINS")), linha.campo(c170, QStringLiteral("VL_BC_COFINS")), linha.campo(c170, QStringLiteral("ALIQ_COFINS"))));
            // One item has one base for both contributions when their CSTs
            // are the same (the Guia's bases of PIS/Pasep and Cofins are the
            // same value of the operation).
            if (linha.campo(c170, QStringLiteral("CST_PIS")) == linha.campo(c170, QStringLiteral("CST_COFINS")) && !mesmoValor(v("VL_BC_PIS"), v("VL_BC_COFINS")))
                l.falta(linha.numero, QStringLiteral("C170 VL_BC_PIS %1 and VL_BC_COFINS %2 of the same CST differ").arg(linha.campo(c170, QStringLiteral("VL_BC_PIS")), linha.campo(c170, QStringLiteral("VL_BC_COFINS"))));
        }
    }
    for (const Documento& doc : documentos) {
        const QString sit = doc.linha->campo(c100, QStringLiteral("COD_SIT"));
        const bool curto = sit == QLatin1String("02") || sit == QLatin1String("03") || sit == QLatin1String("04") || sit == QLatin1String("05");
        if (curto && doc.c170)
            l.falta(doc.linha->numero, QStringLiteral("C100 COD_SIT %1 has no C170").arg(sit));
        // An NFC-e (65) carries C175 in place of C170 (the Guia's "Atencao" 1).
        if (!curto && doc.c170 == 0 && doc.linha->campo(c100, QStringLiteral("COD_MOD")) != QLatin1String("65"))
            l.falta(doc.linha->numero, QStringLiteral("C100 COD_SIT %1 carries its items in C170").arg(sit));
    }

    // Block A: each A100 of a service rendered carries its A170 lines, its
    // participant in 0150 and the sums of their bases and values; each A170
    // its item in 0200 and VL_PIS (VL_COFINS) as its base at its rate.
    const Registro& a100 = t[QStringLiteral("A100")];
    const Registro& a170 = t[QStringLiteral("A170")];
    struct DocumentoA {
        const Linha* linha = nullptr;
        int itens = 0;
        qint64 bcPis = 0, pis = 0, bcCofins = 0, cofins = 0;
    };
    std::vector<DocumentoA> servicos;
    // The contribution of the taxed items of blocks A and C (CST 01, 02, 03
    // and 05), which M210 (M610) VL_CONT_APUR add up to.
    static const QStringList tributados{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("05")};
    qint64 itensPis = 0, itensCofins = 0;
    for (const Linha& linha : l.linhas) {
        if (linha.reg == QLatin1String("C170")) {
            if (tributados.contains(linha.campo(c170, QStringLiteral("CST_PIS"))))
                itensPis += valorDe(linha.campo(c170, QStringLiteral("VL_PIS")));
            if (tributados.contains(linha.campo(c170, QStringLiteral("CST_COFINS"))))
                itensCofins += valorDe(linha.campo(c170, QStringLiteral("VL_COFINS")));
        } else if (linha.reg == QLatin1String("A100")) {
            const QString part = linha.campo(a100, QStringLiteral("COD_PART"));
            if (!part.isEmpty() && !participantes.contains(part))
                l.falta(linha.numero, QStringLiteral("A100 COD_PART %1 not in 0150").arg(part));
            servicos.push_back({&linha});
        } else if (linha.reg == QLatin1String("A170") && !servicos.empty()) {
            DocumentoA& doc = servicos.back();
            ++doc.itens;
            const auto v = [&](const char* nome) { return valorDe(linha.campo(a170, QLatin1String(nome))); };
            if (!itens.contains(linha.campo(a170, QStringLiteral("COD_ITEM"))))
                l.falta(linha.numero, QStringLiteral("A170 COD_ITEM %1 not in 0200").arg(linha.campo(a170, QStringLiteral("COD_ITEM"))));
            // Rounded half up to the cent, as the value is written: 250,50 at
            // 3 % is 7,52 (7,515 unrounded would miss it by the half cent).
            const auto aliquota = [](qint64 base, qint64 taxa) {
                const __int128 p = __int128(base) * taxa;  // millionths x millionths
                const __int128 cent = __int128(1'000'000'000'000);
                return qint64((p >= 0 ? p + cent / 2 : p - cent / 2) / cent * 10'000);
            };
            if (!mesmoValor(aliquota(v("VL_BC_PIS"), v("ALIQ_PIS")), v("VL_PIS")))
                l.falta(linha.numero, QStringLiteral("A170 VL_PIS %1 is not VL_BC_PIS %2 at ALIQ_PIS %3").arg(linha.campo(a170, QStringLiteral("VL_PIS")), linha.campo(a170, QStringLiteral("VL_BC_PIS")), linha.campo(a170, QStringLiteral("ALIQ_PIS"))));
            if (!mesmoValor(aliquota(v("VL_BC_COFINS"), v("ALIQ_COFINS")), v("VL_COFINS")))
                l.falta(linha.numero, QStringLiteral("A170 VL_COFINS %1 is not VL_BC_COFINS %2 at ALIQ_COFINS %3").arg(linha.campo(a170, QStringLiteral("VL_COFINS")), linha.campo(a170, QStringLiteral("VL_BC_COFINS")), linha.campo(a170, QStringLiteral("ALIQ_COFINS"))));
            doc.bcPis += v("VL_BC_PIS");
            doc.pis += v("VL_PIS");
            doc.bcCofins += v("VL_BC_COFINS");
            doc.cofins += v("VL_COFINS");
            if (tributados.contains(linha.campo(a170, QStringLiteral("CST_PIS"))))
                itensPis += v("VL_PIS");
            if (tributados.contains(linha.campo(a170, QStringLiteral("CST_COFINS"))))
                itensCofins += v("VL_COFINS");
        }
    }
    for (const DocumentoA& doc : servicos) {
        const QString sit = doc.linha->campo(a100, QStringLiteral("COD_SIT"));
        if (sit == QLatin1String("00") && doc.itens == 0)
            l.falta(doc.linha->numero, QStringLiteral("A100 COD_SIT 00 without A170"));
        for (const auto& [nome, soma] : {std::pair{"VL_BC_PIS", doc.bcPis}, std::pair{"VL_PIS", doc.pis},
                                         std::pair{"VL_BC_COFINS", doc.bcCofins}, std::pair{"VL_COFINS", doc.cofins}})
            if (doc.itens && !mesmoValor(valorDe(doc.linha->campo(a100, QLatin1String(nome))), soma))
                l.falta(doc.linha->numero, QStringLiteral("A100 %1 %2, its A170 add up to %3").arg(QLatin1String(nome), doc.linha->campo(a100, QLatin1String(nome)), centavos(soma)));
    }
    for (const auto& [detalhe, soma] : {std::pair{"M210", itensPis}, std::pair{"M610", itensCofins}}) {
        const Registro& m = t[QLatin1String(detalhe)];
        qint64 apurado = 0;
        for (const Linha* x : regs.value(QLatin1String(detalhe)))
            apurado += valorDe(x->campo(m, QStringLiteral("VL_CONT_APUR")));
        if (!mesmoValor(apurado, soma))
            l.falta(0, QStringLiteral("%1 VL_CONT_APUR add up to %2, the taxed items of blocks A and C to %3").arg(QLatin1String(detalhe), centavos(apurado), centavos(soma)));
    }

    // M200/M600 against M210/M610 and M205/M605; M400/M800 against M410/M810.
    for (const auto& [apuracao, detalhe, debito, consolidacao, natureza] :
         {std::tuple{"M200", "M210", "M205", "M400", "M410"}, std::tuple{"M600", "M610", "M605", "M800", "M810"}}) {
        qint64 periodo = 0;
        for (const Linha* x : regs.value(QLatin1String(detalhe)))
            periodo += valorDe(x->campos.value(15));
        qint64 debitos = 0;
        for (const Linha* x : regs.value(QLatin1String(debito)))
            debitos += valorDe(x->campos.value(3));
        for (const Linha* x : regs.value(QLatin1String(apuracao))) {
            const qint64 total = valorDe(x->campos.value(1)) + valorDe(x->campos.value(8));
            if (!mesmoValor(total, periodo))
                l.falta(x->numero, QStringLiteral("%1: the contribution of the period %2, its %3 add up to %4").arg(QLatin1String(apuracao), centavos(total), QLatin1String(detalhe), centavos(periodo)));
            if (!mesmoValor(valorDe(x->campos.value(12)), valorDe(x->campos.value(7)) + valorDe(x->campos.value(11))))
                l.falta(x->numero, QStringLiteral("%1 VL_TOT_CONT_REC is VL_CONT_NC_REC plus VL_CONT_CUM_REC").arg(QLatin1String(apuracao)));
            if (!regs.value(QLatin1String(debito)).empty() && !mesmoValor(debitos, valorDe(x->campos.value(12))))
                l.falta(x->numero, QStringLiteral("%1 VL_DEBITO add up to %2, %3 VL_TOT_CONT_REC is %4").arg(QLatin1String(debito), centavos(debitos), QLatin1String(apuracao), x->campos.value(12)));
        }
        const Linha* aberto = nullptr;
        qint64 soma = 0;
        const auto fecha = [&] {
            if (aberto && !mesmoValor(valorDe(aberto->campos.value(2)), soma))
                l.falta(aberto->numero, QStringLiteral("%1 VL_TOT_REC %2, its %3 add up to %4").arg(QLatin1String(consolidacao), aberto->campos.value(2), QLatin1String(natureza), centavos(soma)));
        };
        for (const Linha& linha : l.linhas) {
            if (linha.reg == QLatin1String(consolidacao)) {
                fecha();
                aberto = &linha;
                soma = 0;
            } else if (linha.reg == QLatin1String(natureza)) {
                soma += valorDe(linha.campos.value(2));
            } else if (aberto && linha.reg.at(0) != QLatin1Char('M')) {
                break;
            }
        }
        fecha();
    }

    // P010 carries its P100 lines; P200 VL_TOT_CONT_APU is their sum.
    qint64 contribuicao = 0;
    const Linha* p010 = nullptr;
    int p100 = 0;
    for (const Linha& linha : l.linhas) {
        if (linha.reg == QLatin1String("P010")) {
            if (p010 && p100 == 0)
                l.falta(p010->numero, QStringLiteral("P010 without P100"));
            p010 = &linha;
            p100 = 0;
        } else if (linha.reg == QLatin1String("P100")) {
            ++p100;
            contribuicao += valorDe(linha.campos.value(9));
        } else if (linha.reg == QLatin1String("P200") || linha.reg == QLatin1String("P990")) {
            if (p010 && p100 == 0)
                l.falta(p010->numero, QStringLiteral("P010 without P100"));
            p010 = nullptr;
            if (linha.reg == QLatin1String("P200") && !mesmoValor(valorDe(linha.campos.value(2)), contribuicao))
                l.falta(linha.numero, QStringLiteral("P200 VL_TOT_CONT_APU %1, the P100 add up to %2").arg(linha.campos.value(2), centavos(contribuicao)));
        }
    }
    return l.faltas;
}

QStringList confereSintegra(const QByteArray& arquivo)
{
    QStringList faltas;
    QMap<QString, QStringList> campos;  // type -> "start:width:kind"
    for (const QByteArray& bruta : leLeiaute("sintegra.txt").split('\n')) {
        const QString linha = QString::fromLatin1(bruta).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        QStringList p = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        campos.insert(p.takeFirst(), p);
    }
    if (campos.isEmpty())
        return {QStringLiteral("the Sintegra record table is missing")};
    if (arquivo.size() % 128 != 0)
        faltas << QStringLiteral("the file is not made of 126-character lines with CR LF");
    const QStringList ordem{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("53"),
                            QStringLiteral("54"), QStringLiteral("55"), QStringLiteral("56"), QStringLiteral("57"), QStringLiteral("60"),
                            QStringLiteral("61"), QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("74"), QStringLiteral("75"),
                            QStringLiteral("76"), QStringLiteral("77"), QStringLiteral("85"), QStringLiteral("86"), QStringLiteral("88"),
                            QStringLiteral("90")};
    QMap<QString, int> contagem;
    int posicao = 0;
    int total = 0;
    int linhas90 = 0;
    std::vector<QString> registros90;
    for (qsizetype i = 0; i + 128 <= arquivo.size(); i += 128) {
        const int n = int(i / 128) + 1;
        ++total;
        if (arquivo.mid(i + 126, 2) != "\r\n")
            faltas << QStringLiteral("line %1: not 126 characters and CR LF").arg(n);
        const QString linha = QString::fromLatin1(arquivo.mid(i, 126));
        const QString tipo = linha.left(2);
        const int p = int(ordem.indexOf(tipo));
        if (p < posicao)
            faltas << QStringLiteral("line %1: record %2 out of order").arg(n).arg(tipo);
        posicao = std::max(posicao, p);
        ++contagem[tipo];
        const QString chave = (tipo == QLatin1String("60") || linha.mid(2, 1) == QLatin1String("R")) && campos.contains(linha.left(3)) ? linha.left(3) : tipo;
        if (!campos.contains(chave)) {
            faltas << QStringLiteral("line %1: record %2 not in the table").arg(n).arg(chave);
            continue;
        }
        for (const QString& c : campos[chave]) {
            const QStringList f = c.split(QLatin1Char(':'));
            const QString v = linha.mid(f[0].toInt() - 1, f[1].toInt());
            const QString& tipoCampo = f[2];
            bool bom = true;
            if (tipoCampo == QLatin1String("N"))
                bom = soDigitos(v);
            else if (tipoCampo == QLatin1String("D"))
                bom = QDate::fromString(v, QStringLiteral("yyyyMMdd")).isValid();
            else if (tipoCampo == QLatin1String("M"))
                bom = QDate::fromString(QStringLiteral("01") + v, QStringLiteral("ddMMyyyy")).isValid();
            else if (tipoCampo == QLatin1String("B"))
                bom = v.trimmed().isEmpty();
            else if (tipoCampo != QLatin1String("X"))
                bom = v == tipoCampo;
            if (!bom)
                faltas << QStringLiteral("line %1: record %2 at %3 \"%4\" is not of kind %5").arg(n).arg(chave, f[0], v, tipoCampo);
        }
        if (tipo == QLatin1String("10") || tipo == QLatin1String("50") || tipo == QLatin1String("54") || tipo == QLatin1String("70")) {
            const QString doc = linha.mid(2, 14);
            const bool pessoaFisica = doc.startsWith(QLatin1String("000")) && cpfValido(doc.right(11));
            if (!cnpjValido(doc) && !pessoaFisica && doc != QString(14, QLatin1Char('0')))
                faltas << QStringLiteral("line %1: record %2 CNPJ/CPF %3 with wrong check digits").arg(n).arg(tipo, doc);
        }
        // Record 54: a product line (item below 991; 991 to 999 carry the
        // invoice's freight, insurance and other expenses) states its CST.
        if (tipo == QLatin1String("54") && linha.mid(34, 3).toInt() < 991 && linha.mid(31, 3).trimmed().isEmpty())
            faltas << QStringLiteral("line %1: record 54 of item %2 without CST").arg(n).arg(linha.mid(34, 3));
        if (tipo == QLatin1String("10")) {
            if (!cnpjValido(linha.mid(2, 14)))
                faltas << QStringLiteral("line %1: record 10 carries the company's CNPJ with its check digits").arg(n);
            if (linha.mid(16, 14).trimmed().isEmpty())
                faltas << QStringLiteral("line %1: record 10 carries the company's IE").arg(n);
        }
        if (tipo == QLatin1String("90")) {
            ++linhas90;
            registros90.push_back(linha);
        }
    }
    // Record 90: pairs of type and count from position 31, "99" with all.
    QMap<QString, int> declarados;
    for (const QString& l90 : registros90) {
        for (int p = 30; p + 10 <= 125; p += 10) {
            const QString tipo = l90.mid(p, 2);
            if (tipo.trimmed().isEmpty())
                break;
            declarados[tipo] += l90.mid(p + 2, 8).toInt();
        }
        if (l90.mid(125, 1).toInt() != linhas90)
            faltas << QStringLiteral("record 90 states %1 type-90 lines, the file has %2").arg(l90.mid(125, 1)).arg(linhas90);
    }
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.key() != QLatin1String("10") && it.key() != QLatin1String("11") && it.key() != QLatin1String("90")
            && declarados.value(it.key()) != it.value())
            faltas << QStringLiteral("record 90 counts %1 lines of %2, the file has %3").arg(declarados.value(it.key())).arg(it.key()).arg(it.value());
    if (declarados.value(QStringLiteral("99")) != total)
        faltas << QStringLiteral("record 90 counts %1 lines in all, the file has %2").arg(declarados.value(QStringLiteral("99"))).arg(total);
    return faltas;
}

}  // namespace conferencia
