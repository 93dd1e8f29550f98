#include "shell/forms/UnErroSistema.h"
#include "shared/UnDatas.h"


#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "shared/UnMsg.h"
#include "shell/UnAtualizacao.h"
#include "shell/UnErroSistema.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresPessoa.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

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

    const QString serverIni = shared::serverIniPath();
    QString erroLog;
    if (!serverIni.isEmpty() && !shell::appendWarningsLog(QFileInfo(serverIni).absolutePath(), linhaLog(), &erroLog)
        && !erroLog.isEmpty()) {
        // Told once a run: every later error would meet the same file.
        static bool avisado = false;
        if (!avisado) {
            avisado = true;
            platform::ui::showWarning(erroLog);
        }
    }

    if (c.tratado)
        return;
    EnviaEmailAviso();
    mmErro->setPlainText(QStringLiteral("Ocorreu um problema que não pode ser tratado automaticamente pelo sistema"));
    if (it_bEncerrarSistemaAutomaticamente) {
        corSolucao(mmSolucao, "red");
        // The text says a report went out only when one did.
        mmSolucao->setPlainText(relatorio == shell::ErrorReportResult::Sent ? shell::kRelatorioEnviado : shell::kRelatorioNaoEnviado);
    }
}

QString TfrmErroSistema::linhaLog() const
{
    const QString usuario = principal_ ? principal_->contextoLogin().Nm_usuario : QString();
    QString tela;
    if (principal_)
        if (QWidget* filho = principal_->ActiveMDIChild())
            tela = filho->windowTitle();
    return shared::agoraEmpresa().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") + usuario
           + QStringLiteral(" - ") + tela + QStringLiteral(" - ") + lblCodigoErro->text() + QStringLiteral(" - ")
           + mmErro->toPlainText();
}

QString TfrmErroSistema::nomeUsuario() const
{
    if (!principal_)
        return QString();
    try {
        return RetornaNomeUsuario(principal_->codusuario);
    } catch (...) {
        return principal_->contextoLogin().Nm_usuario;  // the connection may be what failed
    }
}

QString TfrmErroSistema::nomeEmpresa() const
{
    if (!principal_)
        return QString();
    try {
        return shell::NomeEmpresaRelatorio(principal_->IBTransaction);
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
    const QString usuario = nomeUsuario();
    const QString serverIni = shared::serverIniPath();
    if (!serverIni.isEmpty())
        pasta = QDir::toNativeSeparators(QFileInfo(serverIni).absolutePath());
    // The screens open in the main window, the last opened first.
    QStringList telas;
    if (principal_ && principal_->mdiArea) {
        const QList<QMdiSubWindow*> janelas = principal_->mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (auto it = janelas.crbegin(); it != janelas.crend(); ++it)
            if (QWidget* tela = (*it)->widget())
                telas << tela->objectName() + QStringLiteral(" - ") + tela->windowTitle();
    }
    const QString cr = QStringLiteral("\r");
    QStringList linhas{
        QStringLiteral("Zodurad: ") + empresa,
        QStringLiteral("Pasta do Servidor: ") + pasta,
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Aviso do Sistema:"),
        shared::agoraEmpresa().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - Usuário: ") + usuario,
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
        shell::encerraPrograma();
    }
}

