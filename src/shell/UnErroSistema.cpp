#include "shell/UnErroSistema.h"

#include "platform/net/Smtp.h"
#include <QSettings>

#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "shared/UnMsg.h"
#include "shell/UnAtualizacao.h"
#include "shell/UnClassePrincipal.h"
#include "shell/UnSplash.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace shell {

namespace {

const QString kRestart = QStringLiteral("Ocorreu uma falha inesperada e para proteger seus dados, a aplicação precisa ser reiniciada.");
const QString kRelatorioEnviado = QStringLiteral(
    "Um relatório do erro foi enviado automaticamente para a equipe de suporte da quorvel. Pedimos desculpas pelo "
    "transtorno. Por favor, reinicie o sistema e tente novamente.");
const QString kJaExiste = QStringLiteral(" que você está tentando cadastrar já existe no sistema.");
const QString kSolucaoPadrao = QStringLiteral("Entre em contato com o suporte técnico.");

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
    // or, for a no-wait update, as an update conflict: the same condition.
    if (contemQualquerCaixa(m, "lock conflict") || contemQualquerCaixa(m, "update conflicts with concurrent update"))
        expected(QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
                 QStringLiteral("Aguarde alguns instantes e tente novamente."));
    if (contemQualquerCaixa(m, "dataset not in edit"))
        expected(QStringLiteral("Algo Inesperado Aconteceu. Não foi possível concluir sua ação agora."),
                 QStringLiteral("Feche esta tela e repita a operação."));
    if (m.contains(QLatin1String("violation of PRIMARY"))) {
        // The table counts only when the engine's line about the key value follows.
        const QString tabela = m.mid(m.indexOf(QLatin1String("on table"))).contains(QLatin1String("Problematic"))
                                   ? tabelaDaMensagem(m)
                                   : QString();
        if (tabela == QLatin1String("TAB_ESTADO"))
            expected(QStringLiteral("A sigla que você inseriu já está sendo utilizada por outro estado no cadastro."),
                     QStringLiteral("Verifique a informação e tente novamente com uma sigla diferente."));
        else
            restart(QStringLiteral("Houve violação de chave primária na tabela ") + tabela);
    }
    // A search with an empty value leaves the statement ending where the value
    // should be; any other syntax error is a fault and is reported.
    if (m.contains(QLatin1String("-104")) && m.contains(QLatin1String("Unexpected end of command")))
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
        expected(QStringLiteral("Não é possível excluir este item."),
                 QStringLiteral("Este registro não pode ser excluído porque está sendo usado na tabela de ") + tabela);
        r.mostrarTodos = true;
    }
    if (m.contains(QLatin1String("attempt to store duplicate value")) && lookup.indexNames) {
        const QString indice = m.section(QLatin1Char('"'), 1, 1);
        const QStringList nomes = lookup.indexNames(indice);
        if (!nomes.isEmpty()) {
            QString palavras = nomes.front().trimmed();
            palavras.chop(5);
            palavras.replace(QLatin1Char('_'), QLatin1Char(' '));
            expected(palavras + kJaExiste, QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação"));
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

bool appendWarningsLog(const QString& dataFolder, const QString& line)
{
    if (dataFolder.isEmpty())
        return false;
    QFile file(warningsLogPath(dataFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray text;
    if (file.size() == 0)
        text = QStringLiteral("Arquivo de log contendo as informações dos Avisos do Sistema\n \nLOG de Avisos: \n").toUtf8();
    QString linha = line;
    linha.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));  // one error, one line
    text += linha.toUtf8() + '\n';
    return file.write(text) == text.size();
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

ErrorReportResult sendErrorReport(const QString& subject, const QString& body)
{
    ErrorReportSettings& settings = errorReportSettings();
    if (!settings.configured()) {
        TfrmSplash* splash = frmSplash();
        if (splash && !splash->localarquivoiniteste.isEmpty())
            loadErrorReportSettings(splash->localarquivoiniteste);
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

std::function<void()> setEndProgram(std::function<void()> f)
{
    std::function<void()> previous = std::move(endProgram());
    endProgram() = std::move(f);
    return previous;
}

}  // namespace shell

// --- the screen ---------------------------------------------------------------------------

namespace {

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: silver; color: blue; font-weight: bold; }"));
    return m;
}

void corSolucao(QPlainTextEdit* m, const char* color)
{
    m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: silver; color: %1; font-weight: bold; }").arg(QLatin1String(color)));
}

}  // namespace

TfrmErroSistema::TfrmErroSistema(TfrmClassePrincipal* principal, QWidget* parent)
    : QDialog(parent), principal_(principal)
{
    setObjectName(QStringLiteral("frmErroSistema"));
    setWindowTitle(QStringLiteral("Sistema quorvel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(578, 347);

    auto* layout = new QVBoxLayout(this);
    Panel4 = new QLabel(QStringLiteral("Atenção"), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(49);
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    layout->addWidget(Panel4);

    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    auto* aviso = new QWidget(pc);
    aviso->setObjectName(QStringLiteral("TabSheet1"));
    auto* avisoLayout = new QVBoxLayout(aviso);
    mmErro = memo(aviso, "mmErro");
    Label2 = new QLabel(QStringLiteral("Como resolver:"), aviso);
    mmSolucao = memo(aviso, "mmSolucao");
    mmSolucao->setPlainText(shell::kSolucaoPadrao);
    avisoLayout->addWidget(mmErro);
    avisoLayout->addWidget(Label2);
    avisoLayout->addWidget(mmSolucao);
    pc->addTab(aviso, QStringLiteral("1. Aviso"));

    auto* detalhes = new QWidget(pc);
    detalhes->setObjectName(QStringLiteral("TabSheet2"));
    auto* detalhesLayout = new QVBoxLayout(detalhes);
    Label3 = new QLabel(QStringLiteral("Detalhes Técnicos"), detalhes);
    memDetalhesTecnicos = memo(detalhes, "memDetalhesTecnicos");
    lblCodigoErro = new QLabel(QStringLiteral("Código do Erro: "), detalhes);
    lblCodigoErro->setObjectName(QStringLiteral("lblCodigoErro"));
    detalhesLayout->addWidget(Label3);
    detalhesLayout->addWidget(memDetalhesTecnicos);
    detalhesLayout->addWidget(lblCodigoErro);
    pc->addTab(detalhes, QStringLiteral("2. Detalhes Técnicos"));
    layout->addWidget(pc);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn3 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    botoes->addWidget(BitBtn3);
    layout->addLayout(botoes);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

TfrmErroSistema::~TfrmErroSistema() = default;

void TfrmErroSistema::FormShow()
{
    if (showDone_)
        return;
    showDone_ = true;
    lblCodigoErro->setText(QStringLiteral("Código do Erro: ") + shared::errorCode());
    it_bEncerrarSistemaAutomaticamente = false;
    corSolucao(mmSolucao, "blue");
    errooriginal = mmErro->toPlainText();
    memDetalhesTecnicos->setPlainText(errooriginal);

    shell::IndexLookup lookup;
    if (principal_)
        lookup = shell::databaseIndexLookup(principal_->IBQ_Gen);
    shell::ErrorClassification c;
    try {
        c = shell::ClassificaErro(errooriginal, lookup);
    } catch (...) {
        // The index lookup failed: the message stays as it came and is reported.
        c = shell::ClassificaErro(errooriginal);
    }
    mmErro->setPlainText(c.mensagem);
    if (!c.solucao.isEmpty())
        mmSolucao->setPlainText(c.solucao);
    it_bEncerrarSistemaAutomaticamente = c.encerrar;
    if (c.mostrarTodos && principal_) {
        try {
            principal_->bttMostrarTodosClick();
        } catch (...) {
            // A reload that fails leaves the records as they are.
        }
    }

    if (TfrmSplash* splash = frmSplash())
        shell::appendWarningsLog(QFileInfo(splash->localarquivoiniteste).absolutePath(), linhaLog());

    if (c.tratado)
        return;
    EnviaEmailAviso();
    mmErro->setPlainText(QStringLiteral("Ocorreu um problema que não pode ser tratado automaticamente pelo sistema"));
    if (it_bEncerrarSistemaAutomaticamente) {
        corSolucao(mmSolucao, "red");
        mmSolucao->setPlainText(shell::kRelatorioEnviado);
    }
}

QString TfrmErroSistema::linhaLog() const
{
    QString usuario;
    if (TfrmSplash* splash = frmSplash())
        usuario = splash->Nm_usuario;
    QString tela;
    if (principal_)
        if (QWidget* filho = principal_->ActiveMDIChild())
            tela = filho->windowTitle();
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") + usuario
           + QStringLiteral(" - ") + tela + QStringLiteral(" - ") + lblCodigoErro->text() + QStringLiteral(" - ")
           + mmErro->toPlainText();
}

QString TfrmErroSistema::nomeEmpresa() const
{
    if (!principal_)
        return QString();
    try {
        platform::db::Query q(&principal_->IBDezeridi, &principal_->IBTransaction);
        q.setSql(QStringLiteral("select nm_empresa from tab_parametro"));
        q.open();
        return q.eof() ? QString() : q.fieldByName(QStringLiteral("nm_empresa")).asString();
    } catch (...) {
        return QString();  // the report goes without the company's name
    }
}

QString TfrmErroSistema::assuntoRelatorio() const
{
    return QStringLiteral("Avisos do Sistema - EMP - v") + VersaoERP + QStringLiteral(" - ") + nomeEmpresa();
}

QString TfrmErroSistema::corpoRelatorio() const
{
    const QString empresa = nomeEmpresa();
    QString pasta;
    QString usuario;
    if (TfrmSplash* splash = frmSplash()) {
        pasta = QDir::toNativeSeparators(QFileInfo(splash->localarquivoiniteste).absolutePath());
        usuario = splash->Nm_usuario;
    }
    QStringList telas;
    const QWidgetList formularios = QApplication::topLevelWidgets();
    for (auto it = formularios.crbegin(); it != formularios.crend(); ++it)
        telas << (*it)->objectName() + QStringLiteral(" - ") + (*it)->windowTitle();
    const QString cr = QStringLiteral("\r");
    QStringList linhas{
        QStringLiteral("Zodurad: ") + empresa,
        QStringLiteral("Pasta do Servidor: ") + pasta,
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Aviso do Sistema:"),
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - Usuário: ") + usuario,
        QStringLiteral(" "),
        QStringLiteral("Versão: ") + VersaoERP,
        QStringLiteral("Versão BD: ") + QString::number(ScriptRodado),
        QStringLiteral(" "),
        QStringLiteral("Telas Abertas: "),
        telas.join(cr),
        QStringLiteral(" "),
        lblCodigoErro->text(),
        QStringLiteral(" "),
        QStringLiteral("Motivo do Aviso: ") + cr + mmErro->toPlainText(),
        QStringLiteral(" "),
        QStringLiteral("Instruções ao Usuário: ") + cr + mmSolucao->toPlainText(),
        QStringLiteral(" "),
        QStringLiteral("Detalhes Técnicos: ") + cr + memDetalhesTecnicos->toPlainText(),
    };
    return linhas.join(QLatin1Char('\n'));
}

void TfrmErroSistema::EnviaEmailAviso()
{
    relatorioTentado = true;
    // A failure here must never reach the error handler again: it would open
    // another error screen that tries to send once more.
    try {
        relatorio = shell::sendErrorReport(assuntoRelatorio(), corpoRelatorio());
    } catch (...) {
        relatorio = shell::ErrorReportResult::Failed;
    }
    if (relatorio == shell::ErrorReportResult::LoginRefused)
        platform::ui::messageBox(QStringLiteral("Erro de autenticação no envio do email"), platform::ui::Icon::Error);
    if (relatorio == shell::ErrorReportResult::Failed)
        platform::ui::messageBox(QStringLiteral("Não foi possível enviar o email para a quorvel"), platform::ui::Icon::Error);
}

void TfrmErroSistema::BitBtn3Click()
{
    if (principal_ && !principal_->jpggerado.isEmpty())
        QFile::remove(principal_->jpggerado);
    close();
}

void TfrmErroSistema::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyReleaseEvent(event);
}

void TfrmErroSistema::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmErroSistema::FormClose()
{
    if (closeDone_)
        return;
    closeDone_ = true;
    if (principal_ && !principal_->jpggerado.isEmpty()) {
        QFile::remove(principal_->jpggerado);
        principal_->jpggerado.clear();
    }
    if (it_bEncerrarSistemaAutomaticamente) {
        if (principal_) {
            try {
                principal_->IBDezeridi.disconnect();
            } catch (...) {
                // The connection is already unusable; the program ends anyway.
            }
        }
        if (shell::endProgram())
            shell::endProgram()();
    }
}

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

}  // namespace shell
