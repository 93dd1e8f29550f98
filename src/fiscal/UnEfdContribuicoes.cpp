#include "fiscal/UnEfdContribuicoes.h"

#include "fiscal/UnEfdContribuicoesBloco0.h"
#include "fiscal/UnEfdContribuicoesBlocoC.h"
#include "fiscal/UnEfdContribuicoesBlocoM.h"
#include "fiscal/UnEfdContribuicoesBlocoP.h"
#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnEfdContribuicoesVerificacoes.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/core/Latin1.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shell/UnConfiguracaoBanco.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace fiscal::efdcontrib {

using platform::db::Transaction;

namespace {

bool ehControleOuBranco(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

QString formataTexto(const QVariant& valor, int tamanho)
{
    QString texto = valor.isNull() ? QString() : valor.toString();
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehControleOuBranco(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && ehControleOuBranco(texto.at(fim - 1)))
        --fim;
    texto = texto.mid(inicio, fim - inicio);
    if (tamanho > 0 && texto.size() > tamanho)
        texto.truncate(tamanho);
    // A line break inside would open a line and a "|" a field.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    texto.replace(QLatin1Char('\r'), QLatin1Char(';'));
    texto.remove(QLatin1Char('\n'));
    texto.replace(QLatin1Char('|'), QLatin1Char(' '));
    return platform::plainLatin1(texto);
}

// A number as "N" writes it (rounded half up, decimal comma, no thousands
// separator), straight from the value's units: the document blocks write
// hundreds of thousands of them.
QString numeroDecimal(const platform::Decimal& valor, int decimais)
{
    const int casas = std::clamp(decimais, 0, platform::Decimal::places);
    const std::int64_t unidades = valor.rounded(casas, platform::Decimal::Rounding::HalfUp).units();
    const std::uint64_t magnitude = unidades < 0 ? 0 - std::uint64_t(unidades) : std::uint64_t(unidades);
    static const std::uint64_t potencias[] = {1, 10, 100, 1000, 10000};
    std::uint64_t fracao = (magnitude % std::uint64_t(platform::Decimal::scale)) / potencias[platform::Decimal::places - casas];
    std::uint64_t inteiro = magnitude / std::uint64_t(platform::Decimal::scale);
    char texto[48];
    int p = int(sizeof texto);
    for (int i = casas; i < decimais; ++i)
        texto[--p] = '0';
    for (int i = 0; i < casas; ++i, fracao /= 10)
        texto[--p] = char('0' + fracao % 10);
    if (decimais > 0)
        texto[--p] = ',';
    do {
        texto[--p] = char('0' + inteiro % 10);
        inteiro /= 10;
    } while (inteiro > 0);
    if (unidades < 0)
        texto[--p] = '-';
    return QString::fromLatin1(texto + p, qsizetype(sizeof texto) - p);
}

QMap<QString, BlocoEfdContrib>& escritores()
{
    static QMap<QString, BlocoEfdContrib> mapa{
        {QStringLiteral("0"), GeraBloco0},
        {QStringLiteral("A"), GeraBlocoA},
        {QStringLiteral("C"), GeraBlocoC},
        {QStringLiteral("D"), GeraBlocoD},
        {QStringLiteral("F"), GeraBlocoF},
        {QStringLiteral("I"), GeraBlocoI},
        {QStringLiteral("M"), GeraBlocoM},
        {QStringLiteral("P"), GeraBlocoP},
        {QStringLiteral("1"), GeraBloco1},
        {QStringLiteral("9"), GeraBloco9},
    };
    return mapa;
}

QString soDigitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

QStringList camposLinha(const QString& linha)
{
    QString t = linha;
    while (t.endsWith(QLatin1Char('\r')) || t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    if (t.size() < 2 || !t.startsWith(QLatin1Char('|')) || !t.endsWith(QLatin1Char('|')))
        return {};
    return t.mid(1, t.size() - 2).split(QLatin1Char('|'));
}

}  // namespace

QString FormataCampoEfdContrib(const QVariant& valor, QChar tipo, int tamanho, int decimais)
{
    if (tipo.toUpper() == QLatin1Char('C'))
        return formataTexto(valor, tamanho);
    if (tipo.toUpper() == QLatin1Char('N') && decimais >= 0) {
        if (valor.isNull())
            return numeroDecimal(platform::Decimal(), decimais);
        if (valor.metaType() == QMetaType::fromType<platform::Decimal>())
            return numeroDecimal(valor.value<platform::Decimal>(), decimais);
        if (valor.metaType().id() == QMetaType::Int)
            return numeroDecimal(platform::Decimal(valor.toInt()), decimais);
    }
    return fiscal::sped::FormataCampoSped(valor, tipo, tamanho, decimais);
}

ParametrosBlocoM CarregaParametrosBlocoM(Transaction& tr, int idEmpresa)
{
    ParametrosBlocoM p;
    platform::db::Rows r = platform::db::open(
        tr,
        QStringLiteral("select NO_CAMPO_REG_M200, CD_RECEITA_PIS, CD_CONTRIBUICAO_SOCIAL_PIS, NO_CAMPO_REG_M600,"
                       " CD_RECEITA_COFINS, CD_CONTRIBUICAO_SOCIAL_COFINS from CAD_PESSOA_EFD where ID_NOSSA_EMPRESA = :empresa"),
        {{QStringLiteral("empresa"), idEmpresa}});
    if (r.eof())
        return p;
    if (!r[0].isNull())
        p.numeroCampoM205 = r[0].asInteger();
    if (!r[1].asString().trimmed().isEmpty())
        p.codRecM205 = r[1].asString().trimmed();
    if (!r[2].isNull())
        p.contribSocialPIS = r[2].asInteger();
    if (!r[3].isNull())
        p.numeroCampoM605 = r[3].asInteger();
    if (!r[4].asString().trimmed().isEmpty())
        p.codRecM605 = r[4].asString().trimmed();
    if (!r[5].isNull())
        p.contribSocialCOFINS = r[5].asInteger();
    return p;
}

platform::db::Params ParametrosPeriodoEfdContrib(const GeracaoEfdContrib& g)
{
    return {{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("ini"), g.dtInicial}, {QStringLiteral("fim"), g.dtFinal}};
}

const QStringList& ordemBlocosEfdContrib()
{
    static const QStringList ordem{QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("C"),
                                   QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("M"),
                                   QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("9")};
    return ordem;
}

void registraBlocoEfdContrib(const QString& bloco, BlocoEfdContrib escritor) { escritores().insert(bloco, std::move(escritor)); }
void removeBlocoEfdContrib(const QString& bloco) { escritores().remove(bloco); }
bool blocoEfdContribRegistrado(const QString& bloco) { return escritores().contains(bloco); }

QStringList blocosEfdContribFaltantes()
{
    QStringList faltam;
    for (const QString& b : ordemBlocosEfdContrib())
        if (!escritores().contains(b))
            faltam << b;
    return faltam;
}

QString NomeArquivoEfdContrib(const QString& codigoEmpresa, const QDate& dtInicial)
{
    // The EFD ICMS/IPI name cleans the code the same way; only the prefix differs.
    static const QString prefixoSped = QStringLiteral("SPED-FISCAL-");
    return QStringLiteral("EFD-CONTRIB-") + fiscal::sped::NomeArquivoSped(codigoEmpresa, dtInicial).mid(prefixoSped.size());
}

QString PastaEfdContrib(const QString& arquivoIni)
{
    QSettings ini(arquivoIni.isEmpty() ? ArquivoIniPrograma() : arquivoIni, QSettings::IniFormat);
    const QString pasta = ini.value(QStringLiteral("EfdContribuicoes/Pasta")).toString().trimmed();
    if (pasta.isEmpty())
        return platform::programFolder();
    return QDir::isAbsolutePath(pasta) ? QDir::cleanPath(pasta) : QDir::cleanPath(platform::joinPath(platform::programFolder(), pasta));
}

QString VersaoLayoutEfdContribPeriodo(const QDate& inicio, int versaoConfigurada)
{
    constexpr int primeiroAno = 2020;
    constexpr int versaoTabela = 6;
    const auto tres = [](int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); };
    if (inicio.year() < primeiroAno) {
        if (versaoConfigurada < 1)
            throw std::runtime_error(QStringLiteral("Informe nos parâmetros a versão do leiaute da EFD-Contribuições do período %1.")
                                         .arg(inicio.toString(QStringLiteral("MM/yyyy")))
                                         .toStdString());
        return tres(versaoConfigurada);
    }
    return tres(std::max(versaoConfigurada, versaoTabela));
}

QString RetornaVersaoLayoutEfdContrib(Transaction& tr, const QDate& inicio)
{
    const int versao = platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 no_versao_sped_contrib from tab_parametro"), {}, 0);
    return VersaoLayoutEfdContribPeriodo(inicio, versao);
}

QStringList LinhasArquivoContabil(const GeracaoEfdContrib& g, const QString& registro, bool sequencia)
{
    QFile arquivo(g.arquivoContabil);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error((QStringLiteral("Não foi possível abrir o arquivo contábil ") + QDir::toNativeSeparators(g.arquivoContabil)
                                  + QStringLiteral(": ") + arquivo.errorString())
                                     .toStdString());
    QStringDecoder decoder("Windows-1252");
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Latin1);
    const QString marca = QLatin1Char('|') + registro + QLatin1Char('|');
    QStringList linhas;
    bool copiando = false;
    int numero = 0;
    while (!arquivo.atEnd()) {
        const QString linha = decoder.decode(arquivo.readLine());
        ++numero;
        const QStringList campos = camposLinha(linha);
        if (campos.value(0) == QLatin1String("0000")) {
            // DT_INI, DT_FIN and CNPJ of the accountant's bookkeeping.
            const QString ini = campos.value(5), fim = campos.value(6), cnpj = soDigitos(campos.value(8));
            if (ini != campo::d(g.dtInicial) || fim != campo::d(g.dtFinal) || cnpj != g.sCnpjEmpresa)
                throw std::runtime_error(QStringLiteral("O arquivo contábil não é do período ou do CNPJ da empresa escolhida (linha %1: %2).")
                                             .arg(numero)
                                             .arg(linha.trimmed())
                                             .toStdString());
            continue;
        }
        if (linha.contains(marca)) {
            if (campos.value(0) != registro)
                throw std::runtime_error(QStringLiteral("O arquivo contábil tem uma linha do registro %1 fora do leiaute (linha %2: %3).")
                                             .arg(registro)
                                             .arg(numero)
                                             .arg(linha.trimmed())
                                             .toStdString());
            linhas << linha.trimmed();
            copiando = true;
            if (!sequencia)
                break;
        } else if (copiando) {
            break;
        }
    }
    return linhas;
}

void CopiaLinhas(GeracaoEfdContrib& g, const QString& registro, const QStringList& linhas)
{
    for (const QString& linha : linhas) {
        const QStringList campos = camposLinha(linha);
        g.arquivo.grava(registro, campos.mid(1));
    }
}

namespace {

void leEmpresa(GeracaoEfdContrib& g)
{
    platform::db::Rows r = platform::db::open(*g.tr, QStringLiteral("select cd_pessoa, no_cnpj_cpf from cad_pessoa where id_pessoa = :empresa"),
                                              {{QStringLiteral("empresa"), g.idEmpresa}});
    if (r.eof())
        throw std::runtime_error(QStringLiteral("A empresa escolhida não foi encontrada.").toStdString());
    g.sCodigoEmpresa = r[0].asString().trimmed();
    g.sCnpjEmpresa = soDigitos(r[1].asString());
}

}  // namespace

QString GeraArquivoEfdContrib(GeracaoEfdContrib& g)
{
    if (!g.tr)
        throw std::logic_error("GeraArquivoEfdContrib sem transação");
    if (g.idEmpresa <= 0)
        throw std::runtime_error(QStringLiteral("Informe a empresa.").toStdString());
    ValidaDados(g);
    const QStringList faltam = blocosEfdContribFaltantes();
    if (!faltam.isEmpty())
        throw std::runtime_error(
            QStringLiteral("O arquivo não foi gerado: ainda não há gravação para os blocos %1.").arg(faltam.join(QStringLiteral(", ")))
                .toStdString());

    const fiscal::sped::JanelaProgressoLivro progresso;
    leEmpresa(g);
    // The accounts are stamped and committed before the file is written.
    g.documentosAtualizados = AtualizaContaDocumentos(g);
    g.sVersaoLayout = RetornaVersaoLayoutEfdContrib(*g.tr, g.dtInicial);
    g.arquivo = fiscal::sped::ArquivoSped();

    const QString pasta = g.pasta.isEmpty() ? PastaEfdContrib() : g.pasta;
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());

    for (const QString& bloco : ordemBlocosEfdContrib()) {
        // Block P only follows a 0145 line.
        if (bloco == QLatin1String("P") && g.arquivo.linhasRegistro(QStringLiteral("0145")) == 0)
            continue;
        escritores().value(bloco)(g);
    }

    const QString nome = QDir(pasta).filePath(NomeArquivoEfdContrib(g.sCodigoEmpresa, g.dtInicial));
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(g.arquivo.conteudo()) != g.arquivo.conteudo().size()
        || !arquivo.commit())
        throw std::runtime_error((QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(nome)
                                  + QStringLiteral(": ") + arquivo.errorString())
                                     .toStdString());
    return nome;
}

}  // namespace fiscal::efdcontrib
