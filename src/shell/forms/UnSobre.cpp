#include "shell/forms/UnSobre.h"

#include "shared/UnShell.h"
#include "shared/UnWeb.h"
#include "shell/UnAtualizacao.h"
#include "shell/forms/UnSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

QLabel* link(QWidget* pai, const QString& texto, const QString& alvo)
{
    auto* l = new QLabel(pai);
    if (!alvo.isEmpty()) {
        l->setText(QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>"));
        l->setCursor(Qt::PointingHandCursor);
    }
    return l;
}

QUrl novoEmail(const QString& para, const QString& assunto)
{
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    u.setPath(para);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), assunto);
    u.setQuery(q);
    return u;
}

}  // namespace

TfrmSobre::TfrmSobre(QWidget* parent) : TfrmFormPadrao(parent)
{
    // The product's title, not the program file's name.
    const QString sistema = shell::kNomePrograma;
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(QStringLiteral("Sobre o ") + sistema);
    auto* layout = new QVBoxLayout(this);
    lbTitulo = new QLabel(sistema, this);
    QFont f = lbTitulo->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    lbTitulo->setFont(f);
    layout->addWidget(lbTitulo);
    RxLabel3 = new QLabel(QStringLiteral("Versão"), this);
    lbVersao = new QLabel(this);
    lbBanco = new QLabel(this);
    layout->addWidget(RxLabel3);
    layout->addWidget(lbVersao);
    layout->addWidget(lbBanco);

    const QString site = RetornaURLServidorArquivos();
    const QString info = shared::settingValue(QStringLiteral("Suporte/EmailInformacoes")).trimmed();
    const QString suporte = shared::settingValue(QStringLiteral("Suporte/EmailSuporte")).trimmed();
    layout->addWidget(new QLabel(QStringLiteral("Entre em Contato Conosco"), this));
    layout->addWidget(new QLabel(QStringLiteral("Visite nosso site:"), this));
    lbSite = link(this, site, site);
    layout->addWidget(lbSite);
    layout->addWidget(new QLabel(QStringLiteral("Mais informações:"), this));
    lbEmailInformacoes = link(this, info, info);
    layout->addWidget(lbEmailInformacoes);
    layout->addWidget(new QLabel(QStringLiteral("Em caso de dúvidas:"), this));
    lbEmailSuporte = link(this, suporte, suporte);
    layout->addWidget(lbEmailSuporte);
    connect(lbSite, &QLabel::linkActivated, this, [site] {
        if (LinkWebValido(site))
            shared::openDesktopUrl(QUrl(site));
    });
    connect(lbEmailInformacoes, &QLabel::linkActivated, this,
            [info, sistema] { shared::openDesktopUrl(novoEmail(info, sistema)); });
    connect(lbEmailSuporte, &QLabel::linkActivated, this,
            [suporte, sistema] { shared::openDesktopUrl(novoEmail(suporte, QStringLiteral("Dúvidas ") + sistema)); });

    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(btnFechar);
}

void TfrmSobre::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    lbVersao->setText(QStringLiteral("Atualização: ")
                      + RetornaDataArquivo(QCoreApplication::applicationFilePath()).chopped(3));
    RxLabel3->setText(TextoVersaoERP(VersaoERP));
    lbBanco->setText(QStringLiteral("Versão BD:") + (ScriptRodado > 0 ? QString::number(ScriptRodado) : QString()));
}

TfrmSuporteSemInternet::TfrmSuporteSemInternet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSuporteSemInternet"));
    setWindowTitle(QStringLiteral("Suporte sem Internet"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    const QString telefones = shared::settingValue(QStringLiteral("Suporte/Telefones")).trimmed();
    lbMensagem = new QLabel(QStringLiteral("Caso não tenha acesso pela Internet faça contato com o suporte técnico pelos "
                                           "telefones ")
                                + telefones,
                            this);
    lbMensagem->setWordWrap(true);
    layout->addWidget(lbMensagem);
}
