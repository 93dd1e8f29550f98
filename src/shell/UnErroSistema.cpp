#include "shell/UnErroSistema.h"
#include "platform/db/Sql.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/core/SharedFile.h"
#include "platform/net/Smtp.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "platform/core/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace shell {

const QString kRelatorioEnviado = QStringLiteral(
    "Um relatório do erro foi enviado automaticamente para a equipe de suporte da quorvel. Pedimos desculpas pelo "
    "transtorno. Por favor, reinicie o sistema e tente novamente.");
const QString kRelatorioNaoEnviado = QStringLiteral(
    "O relatório do erro não pôde ser enviado para a equipe de suporte da quorvel: informe a ela o código do erro. Pedimos "
    "desculpas pelo transtorno. Por favor, reinicie o sistema e tente novamente.");
const QString kSolucaoPadrao = QStringLiteral("Entre em contato com o suporte técnico.");

namespace {

const QString kRestart = QStringLiteral("Ocorreu uma falha inesperada e para proteger seus dados, a aplicação precisa ser reiniciada.");
const QString kJaExiste = QStringLiteral(" que você está tentando cadastrar já existe no sistema.");
// A key or unique value taken: with several workstations saving at once,
// another one may have saved the same value first. The save left nothing
// written and the typed values on the screen.
const QString kChaveDuplicada =
    QStringLiteral("Não foi possível salvar: já existe um registro com este código ou chave, possivelmente gravado ao mesmo "
                   "tempo por outro usuário");
const QString kSolucaoChaveDuplicada =
    QStringLiteral("Os dados digitados continuam na tela. Confira os códigos informados e clique em Salvar novamente.");

// Unique constraints whose violation is a register's own refusal: the
// register checks the value before saving, and the constraint refuses the
// same value saved at once by another workstation, with the same words.
struct RecusaUnica {
    const char* restricao;
    const char16_t* mensagem;
};
constexpr RecusaUnica kRecusasUnicas[] = {
    {"UQ_SIS_GR_USUARIO_NOME", u"Este nome de grupo já existe"},
};

// A save (an insert or an update) that names a row that does not exist; the
// engine's words for a delete of a row still in use are "references are
// present".
const QString kGravaSemReferencia = QStringLiteral("Não é possível gravar: o registro aponta para um item que não existe.");

// The name in double quotes after "constraint" (the constraint the engine names).
QString restricaoDaMensagem(const QString& message)
{
    const int p = message.indexOf(QLatin1String("constraint \""));
    if (p < 0)
        return QString();
    const int open = message.indexOf(QLatin1Char('"'), p);
    const int close = message.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// The name in double quotes after "on table" (the table the engine names).
QString tabelaDaMensagem(const QString& message)
{
    const int p = message.indexOf(QLatin1String("on table"));
    if (p < 0)
        return QString();
    const int open = message.indexOf(QLatin1Char('"'), p);
    const int close = open < 0 ? -1 : message.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// The column of a "validation error for column" message: the text up to the
// first comma, without the table prefix and the engine's double quotes.
QString colunaDaMensagem(const QString& message)
{
    const QString phrase = QStringLiteral("validation error for column ");
    const int start = message.indexOf(phrase) + phrase.size();
    const int comma = message.indexOf(QLatin1Char(','), start);
    QString column = comma < 0 ? message.mid(start) : message.mid(start, comma - start);
    column = column.section(QLatin1Char('.'), -1);
    column.remove(QLatin1Char('"'));
    return column.trimmed();
}

bool contemQualquerCaixa(const QString& message, const char* text)
{
    return message.toLower().contains(QLatin1String(text));
}

std::function<void()>& endProgram()
{
    // The connection is no longer trusted: the process ends at once, without
    // closing forms and data modules that would write through it.
    static std::function<void()> f = [] { std::_Exit(0); };
    return f;
}

}  // namespace

QString RetornaTextoEntreAspas(const QString& texto)
{
    const int first = texto.indexOf(QLatin1Char('\''));
    const int second = first < 0 ? -1 : texto.indexOf(QLatin1Char('\''), first + 1);
    return second < 0 ? QString() : texto.mid(first + 1, second - first - 1);
}

ErrorClassification ClassificaErro(const QString& message, const IndexLookup& lookup)
{
    ErrorClassification r;
    r.mensagem = message;
    QString& m = r.mensagem;  // each row tests the text as the rows before left it
    auto expected = [&r](const QString& texto, const QString& solucao) {
        r.mensagem = texto;
        r.solucao = solucao;
        r.tratado = true;
    };
    auto restart = [&r](const QString& texto) {
        r.mensagem = texto;
        r.solucao = kRelatorioEnviado;
        r.tratado = false;
        r.encerrar = true;
    };

    // The engine reports a row another user holds either as a lock conflict
    // or, for a no-wait update, as an update conflict, and a wait that ran
    // out as a lock time-out: the same condition.
    if (contemQualquerCaixa(m, "lock conflict") || contemQualquerCaixa(m, "update conflicts with concurrent update")
        || contemQualquerCaixa(m, "lock time-out"))
        expected(QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
                 QStringLiteral("Aguarde alguns instantes e tente novamente."));
    if (contemQualquerCaixa(m, "dataset not in edit"))
        expected(QStringLiteral("Algo Inesperado Aconteceu. Não foi possível concluir sua ação agora."),
                 QStringLiteral("Feche esta tela e repita a operação."));
    if (m.contains(QLatin1String("violation of PRIMARY"))) {
        const QString restricao = restricaoDaMensagem(m);
        for (const RecusaUnica& recusa : kRecusasUnicas)
            if (restricao.compare(QLatin1String(recusa.restricao), Qt::CaseInsensitive) == 0)
                expected(QString::fromUtf16(recusa.mensagem),
                         QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação."));
    }
    // Any other key or unique value taken.
    if (m.contains(QLatin1String("violation of PRIMARY"))) {
        // The table counts only when the engine's line about the key value follows.
        const QString tabela = m.mid(m.indexOf(QLatin1String("on table"))).contains(QLatin1String("Problematic"))
                                   ? tabelaDaMensagem(m)
                                   : QString();
        if (tabela == QLatin1String("TAB_ESTADO"))
            expected(QStringLiteral("A sigla que você inseriu já está sendo utilizada por outro estado no cadastro."),
                     QStringLiteral("Verifique a informação e tente novamente com uma sigla diferente."));
        else
            expected(kChaveDuplicada + (tabela.isEmpty() ? QString() : QStringLiteral(" (tabela ") + tabela + QLatin1Char(')'))
                         + QLatin1Char('.'),
                     kSolucaoChaveDuplicada);
    }
    // A save that found its row changed by another workstation since it was
    // read (the data layer's own text): nothing was written.
    if (m.contains(platform::db::kRowChangedMessage))
        expected(platform::db::kRowChangedMessage,
                 QStringLiteral("Os dados digitados continuam na tela. Anote-os, clique em Cancelar para ler o registro como "
                                "o outro usuário o gravou e repita a sua alteração."));
    // A search with an empty value leaves the statement broken where the value
    // should be: the end of the command or the next clause, which the engine
    // reports alike as an SQL syntax error (-104).
    if (m.contains(QLatin1String("-104")))
        expected(QStringLiteral("O campo de busca está vazio."),
                 QStringLiteral("Para pesquisar, por favor, digite o que você procura no campo de busca."));
    if (m.contains(QLatin1String("deve ter um valor")) || m.contains(QLatin1String("must have a value"))) {
        const QString campo = RetornaTextoEntreAspas(m);
        expected(QStringLiteral("O campo ") + campo + QStringLiteral(" é obrigatório."),
                 QStringLiteral("Para continuar, por favor, preencha o campo ") + campo
                     + QStringLiteral(". Ele é essencial para o cadastro."));
    }
    if (m.contains(QLatin1String("validation error for column"))) {
        const QString coluna = colunaDaMensagem(m);
        expected(QStringLiteral("O Campo ") + coluna + QStringLiteral(" é obrigatório."),
                 QStringLiteral("Para continuar, por favor, preencha o campo ") + coluna
                     + QStringLiteral(". Ele é essencial para o cadastro."));
    }
    if (m.contains(QLatin1String("violation of FOREIGN KEY constraint"))) {
        const QString tabela = tabelaDaMensagem(m);
        if (m.contains(QLatin1String("reference target does not exist"), Qt::CaseInsensitive)) {
            // An insert or update: the typed values stay for another save.
            expected(kGravaSemReferencia,
                     QStringLiteral("Os dados digitados continuam na tela. Confira os códigos informados (tabela ") + tabela
                         + QStringLiteral(") e clique em Salvar novamente."));
        } else {
            expected(QStringLiteral("Não é possível excluir este item."),
                     QStringLiteral("Este registro não pode ser excluído porque está sendo usado na tabela de ") + tabela);
            r.mostrarTodos = true;
        }
    }
    if (m.contains(QLatin1String("attempt to store duplicate value"))) {
        const QString indice = m.section(QLatin1Char('"'), 1, 1);
        const QStringList nomes = lookup.indexNames ? lookup.indexNames(indice) : QStringList();
        if (!nomes.isEmpty()) {
            QString palavras = nomes.front().trimmed();
            palavras.chop(5);
            palavras.replace(QLatin1Char('_'), QLatin1Char(' '));
            expected(palavras + kJaExiste, QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação"));
        } else {
            expected(kChaveDuplicada + QLatin1Char('.'), kSolucaoChaveDuplicada);
        }
    }
    if (m.contains(QLatin1String("null segment of UNIQUE KEY")) && lookup.fieldNames) {
        const int first = m.indexOf(QLatin1Char('"'));
        const int last = m.lastIndexOf(QLatin1Char('"'));
        const QString indice = last > first ? m.mid(first + 1, last - first - 1) : QString();
        QStringList campos = lookup.fieldNames(indice);
        if (!campos.isEmpty()) {
            for (QString& c : campos)
                c = c.trimmed();
            expected(campos.join(QStringLiteral(", ")) + kJaExiste,
                     QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação."));
        }
    }
    for (const char* unsafe : {"attempt to get information", "error reading data", "error writing data", "access violation"})
        if (contemQualquerCaixa(m, unsafe))
            restart(kRestart);
    return r;
}

IndexLookup databaseIndexLookup(platform::db::Query& query)
{
    auto column = [&query](const char* field) {
        return [&query, field](const QString& indexName) {
            query.close();
            query.setSql(QStringLiteral(" select %1  from rdb$index_segments  where rdb$index_name = :indice")
                             .arg(QLatin1String(field)));
            query.setParam(QStringLiteral("indice"), indexName);
            query.open();
            QStringList values;
            for (; !query.eof(); query.next())
                values << query.fieldByName(QLatin1String(field)).asString();
            query.close();
            return values;
        };
    };
    return {column("rdb$index_name"), column("rdb$field_name")};
}

QString warningsLogPath(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("Avisos do Sistema.log"));
}

bool appendWarningsLog(const QString& dataFolder, const QString& line, QString* error)
{
    if (dataFolder.isEmpty())
        return false;
    QString linha = line;
    linha.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));  // one error, one line
    const QByteArray header =
        QStringLiteral("Arquivo de log contendo as informações dos Avisos do Sistema\n \nLOG de Avisos: \n").toUtf8();
    // The data folder is shared: a link planted under the log's name (or
    // the folder's) is refused, never appended to.
    return platform::appendFileNoFollow(warningsLogPath(dataFolder), linha.toUtf8() + '\n', error, header);
}

ErrorReportSettings& errorReportSettings()
{
    static ErrorReportSettings settings;
    return settings;
}

void loadErrorReportSettings(const QString& iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Suporte"));
    ErrorReportSettings& settings = errorReportSettings();
    settings.smtpServer = ini.value(QStringLiteral("servidor_smtp")).toString().trimmed();
    settings.mailbox = ini.value(QStringLiteral("email")).toString().trimmed();
    settings.password = ini.value(QStringLiteral("senha")).toString();
    settings.caFile = ini.value(QStringLiteral("certificado")).toString().trimmed();
}

bool ignoresSharedMailboxSettings(const QString& serverIni)
{
    if (serverIni.isEmpty() || !QFileInfo(serverIni).isFile())
        return false;
    QSettings ini(serverIni, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Suporte"));
    for (const char* key : {"servidor_smtp", "email", "senha", "certificado"})
        if (ini.contains(QLatin1String(key)))
            return true;
    return false;
}

QString sharedMailboxSettingsText(const QString& serverIni, const QString& programIni)
{
    return QStringLiteral("As configurações de envio dos relatórios de erro (seção [Suporte]) do arquivo de inicialização do "
                          "servidor %1 não são usadas: a pasta compartilhada pode ser alterada por outras pessoas. "
                          "Informe-as no arquivo de inicialização deste computador, %2, que só o seu usuário deve poder "
                          "ler, e retire-as do arquivo do servidor.")
        .arg(serverIni, programIni);
}

ErrorReportResult sendErrorReport(const QString& subject, const QString& body)
{
    ErrorReportSettings& settings = errorReportSettings();
    if (!settings.configured()) {
        // Only this workstation's own ini says where its reports go and
        // with which password; the share's server ini is never read for it.
        loadErrorReportSettings(shared::programIni());
        static bool warned = false;
        const QString serverIni = shared::serverIniPath();
        if (!warned && ignoresSharedMailboxSettings(serverIni)) {
            warned = true;
            platform::ui::showWarning(sharedMailboxSettingsText(serverIni, shared::programIni()));
        }
        if (!settings.configured())
            return ErrorReportResult::NotSent;
    }
    const platform::net::SmtpAccount account{settings.smtpServer, settings.mailbox, settings.password, settings.caFile};
    const platform::net::MailMessage message{settings.mailbox, settings.mailbox, {settings.mailbox}, subject, body};
    const platform::net::SmtpResult result = platform::net::sendMail(account, message);
    if (result.ok)
        return ErrorReportResult::Sent;
    return result.loginRefused ? ErrorReportResult::LoginRefused : ErrorReportResult::Failed;
}

void encerraPrograma()
{
    if (endProgram())
        endProgram()();
}

std::function<void()> setEndProgram(std::function<void()> f)
{
    std::function<void()> previous = std::move(endProgram());
    endProgram() = std::move(f);
    return previous;
}

}  // namespace shell

namespace shell {

namespace {
bool g_errorScreen = false;
}

bool setErrorScreenEnabled(bool enabled)
{
    const bool previous = g_errorScreen;
    g_errorScreen = enabled;
    return previous;
}

bool errorScreenEnabled() { return g_errorScreen; }

QString NomeEmpresaRelatorio(platform::db::Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_empresa from tab_parametro"), {}, QString());
}

}  // namespace shell
