#include "shared/UnValidaDocumento.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnInscricaoEstadual.h"

#include <stdexcept>

using platform::ui::Icon;

namespace {

bool ehDigitoDocumento(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Check digit of modulus 11: a rest of 0 or 1 gives 0, otherwise 11 - rest.
QChar modulus11Digit(int soma)
{
    const int resto = soma % 11;
    return QLatin1Char(char('0' + (resto < 2 ? 0 : 11 - resto)));
}

// A typed number holds a mask when it has a point, a hyphen or a slash.
bool hasDocumentSeparator(const QString& texto)
{
    return texto.contains(QLatin1Char('.')) || texto.contains(QLatin1Char('-')) || texto.contains(QLatin1Char('/'));
}

void warn(const QString& texto) { platform::ui::messageBox(texto, Icon::Warning); }
void stop(const QString& texto) { platform::ui::messageBox(texto, Icon::Error); }

shared::AutorizacaoAdministrador g_defaultSession;
shared::AutorizacaoAdministrador* g_session = nullptr;

const int AdministratorsGroup = 1;

}  // namespace

namespace shared {

AutorizacaoAdministrador& autorizacaoAdministrador() { return g_session ? *g_session : g_defaultSession; }

void setAutorizacaoAdministrador(AutorizacaoAdministrador* autorizacao) { g_session = autorizacao; }

}  // namespace shared

bool ValidaCPF(const QString& cpf)
{
    // Every other length differs from the 11 characters built below.
    if (cpf.size() != 11)
        return false;
    for (int i = 0; i < 10; ++i)
        if (!ehDigitoDocumento(cpf.at(i)))
            return false;

    QString s = cpf.left(9);
    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += (s.at(i).unicode() - '0') * (10 - i);
    s += modulus11Digit(soma);
    soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += (s.at(i).unicode() - '0') * (11 - i);
    s += modulus11Digit(soma);
    return cpf == s;
}

int ValorCaracterCNPJ(QChar caracter)
{
    const QChar c = caracter.toUpper();
    if (!ehDigitoDocumento(c) && !isCapital(c))
        throw std::invalid_argument(QStringLiteral("Caractere inválido no CNPJ.").toStdString());
    return c.unicode() - 48;
}

bool ValidaCNPJAlfanumerico(const QString& cnpj)
{
    QString limpo;
    for (QChar c : cnpj.toUpper())
        if (c != QLatin1Char('.') && c != QLatin1Char('/') && c != QLatin1Char('-') && c != QLatin1Char(' '))
            limpo += c;
    if (limpo.size() != 14)
        return false;

    static const int pesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    try {
        QString s = limpo.left(12);
        int soma = 0;
        for (int i = 0; i < 12; ++i)
            soma += ValorCaracterCNPJ(s.at(i)) * pesos1[i];
        s += modulus11Digit(soma);
        soma = 0;
        for (int i = 0; i < 13; ++i)
            soma += ValorCaracterCNPJ(s.at(i)) * pesos2[i];
        s += modulus11Digit(soma);
        return limpo == s;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

QString ValidaCNPJCPF(int tipo, int idPessoa, const QString& numero, const QString& numeroAnterior)
{
    return ValidaCNPJCPF(shared::mainConnection().IBT_Gen, tipo, idPessoa, numero, numeroAnterior);
}

QString ValidaCNPJCPF(platform::db::Transaction& tr, int tipo, int idPessoa, const QString& numero, const QString& numeroAnterior)
{
    const QString palavra = tipo == 1 ? QStringLiteral("CPF") : QStringLiteral("CNPJ");

    // Letters of a CNPJ are capitals: a number typed in lower case is raised
    // so that its mask removal keeps them and the stored number compares
    // equal to the same number typed in capitals.
    QString limpo = numero.toUpper();
    if (hasDocumentSeparator(limpo))
        limpo = SomenteLetrasNumeros(limpo);

    if (limpo.isEmpty())
        return QString();
    if (limpo.size() != 11 && limpo.size() != 14) {
        warn(QStringLiteral("O campo CNPJ / CPF deve ter 11 ou 14 dígitos"));
        return QString();
    }

    const int politica = platform::db::scalarOr<QString>(
                             tr, QStringLiteral(" select TP_TRATAMENTO_CNPJ_CPF from tab_parametro where id_parametro = 1"),
                             {}, QString())
                             .trimmed()
                             .toInt();

    const bool correto = tipo == 1 ? ValidaCPF(limpo) : tipo == 2 ? ValidaCNPJAlfanumerico(limpo) : true;
    if (!correto) {
        warn(QStringLiteral("Número do ") + palavra + QStringLiteral(" incorreto."));
        return QString();
    }

    if (!platform::db::exists(tr,
                              QStringLiteral(" select 1 from cad_pessoa where no_cnpj_cpf = :numero and id_pessoa <> :pessoa"),
                              {{"numero", limpo}, {"pessoa", idPessoa}}))
        return limpo;

    const QString duplicado =
        QStringLiteral("Existe outra pessoa cadastrada com este mesmo ") + palavra + QStringLiteral(". O cadastro ficará duplicado.");
    switch (politica) {
    case 2:
        stop(duplicado);
        return limpo;
    case 3: {
        auto& sessao = shared::autorizacaoAdministrador();
        if (sessao.grupoUsuario() == AdministratorsGroup) {
            stop(duplicado);
            return limpo;
        }
        if (!sessao.TfrmAutorizacaoUsuario(QStringLiteral("Existe outra pessoa cadastra com este mesmo ") + palavra
                                           + QStringLiteral(". Peça autorização do Administrador"))) {
            warn(QStringLiteral("Operação não autorizada.O ") + palavra + QStringLiteral(" não será alterado."));
            return numeroAnterior;
        }
        return limpo;
    }
    case 4:
        stop(QStringLiteral("Operação não permitida. Este ") + palavra + QStringLiteral(" já está cadastrado no sistema."));
        return QString();
    default:
        return limpo;
    }
}

bool ValidaInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    if (uf.isEmpty())
        return false;
    QString limpa = inscricao;
    limpa.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    return ConsisteInscricaoEstadual(limpa, uf) != shared::RegistrationValid;
}

QString RecusaInscricaoSemContribuinte(const QString& tpPessoa, const QString& inscricao, const QString& ctContribuinte)
{
    // The words as written: "isento" is read as a number's absence by the
    // registration check and passes both.
    if (tpPessoa.trimmed() != QLatin1String("J") || ctContribuinte.trimmed() == QLatin1String("S")
        || (inscricao != QLatin1String("ISENTO") && inscricao != QLatin1String("MEI")))
        return {};
    return QStringLiteral("Para Pessoa Jurídica não contribuinte do ICMS, deixe o campo de Inscrição Estadual em branco ou"
                          " preencha com o número da inscrição, se houver.");
}

bool PlacaVeiculoInvalida(const QString& placa)
{
    const QString p = placa.toUpper();
    if (p.size() != 7)
        return true;
    // The fifth character tells the formats apart: a digit in the former
    // (ABC1234), a letter in the Mercosul one (ABC1D23).
    const bool antiga = ehDigitoDocumento(p.at(4));
    for (int i = 0; i < 7; ++i) {
        const bool letra = i < 3 || (!antiga && i == 4);
        if (letra ? !isCapital(p.at(i)) : !ehDigitoDocumento(p.at(i)))
            return true;
    }
    return false;
}

bool SiglaEstadoValida(const QString& sigla)
{
    static const QStringList siglas{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO"),
    };
    return siglas.contains(sigla.toUpper());
}
