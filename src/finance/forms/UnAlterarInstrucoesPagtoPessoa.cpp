#include "finance/forms/UnAlterarInstrucoesPagtoPessoa.h"

#include "finance/UnInstrucoesPagtoPessoa.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

TfrmAlterarInstrucoesPagtoPessoa::TfrmAlterarInstrucoesPagtoPessoa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlterarInstrucoesPagtoPessoa"));
    setWindowTitle(QStringLiteral("Instruções p/ Pagto"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(
        QStringLiteral("Siga as instruções abaixo para obter os documentos necessários para fazer o pagamento"), this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->setWordWrap(true);
    raiz->addWidget(titulo);

    auto* rotuloLink = new QLabel(QStringLiteral("&Link / Conteúdo"), this);
    edtLinkInstrucaoPagto = new QLineEdit(this);
    edtLinkInstrucaoPagto->setObjectName(QStringLiteral("edtLinkInstrucaoPagto"));
    edtLinkInstrucaoPagto->setMaxLength(250);
    rotuloLink->setBuddy(edtLinkInstrucaoPagto);
    raiz->addWidget(rotuloLink);
    auto* linhaLink = new QHBoxLayout;
    linhaLink->addWidget(edtLinkInstrucaoPagto, 1);
    btnConsultaAnexo = new QPushButton(QStringLiteral("&Abrir Link de Acesso"), this);
    btnConsultaAnexo->setObjectName(QStringLiteral("btnConsultaAnexo"));
    btnConsultaAnexo->setToolTip(QStringLiteral("Abrir Demonstrativo"));
    btnCopiarConteudo = new QPushButton(QStringLiteral("C&opiar Conteúdo"), this);
    btnCopiarConteudo->setObjectName(QStringLiteral("btnCopiarConteudo"));
    linhaLink->addWidget(btnConsultaAnexo);
    linhaLink->addWidget(btnCopiarConteudo);
    raiz->addLayout(linhaLink);

    auto* rotuloMemo = new QLabel(QStringLiteral("&Instruções"), this);
    memInstrucaoCobranca = new QPlainTextEdit(this);
    memInstrucaoCobranca->setObjectName(QStringLiteral("memInstrucaoCobranca"));
    memInstrucaoCobranca->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memInstrucaoCobranca->setTabChangesFocus(true);
    rotuloMemo->setBuddy(memInstrucaoCobranca);
    raiz->addWidget(rotuloMemo);
    raiz->addWidget(memInstrucaoCobranca, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnSalvar = new QPushButton(QStringLiteral("&Salvar e Fechar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    connect(btnConsultaAnexo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { AbreLinkInstrucao(QStringLiteral("O"), 1); }); });
    connect(btnCopiarConteudo, &QPushButton::clicked, this, [this] { btnCopiarConteudoClick(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSalvarClick(); }); });
    // Esc and "Cancelar" close without saving.
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 380);
}

void TfrmAlterarInstrucoesPagtoPessoa::pc_CarregaDados(int idPessoa)
{
    const finance::InstrucoesPagtoPessoa i = finance::LeInstrucoesPagtoPessoa(shared::mainConnection().IBT_Gen, idPessoa);
    it_iidPessoa = idPessoa;
    memInstrucaoCobranca->setPlainText(i.instrucoes);
    edtLinkInstrucaoPagto->setText(i.link);
    setWindowTitle(QStringLiteral("Instruções p/ Pagto - ") + i.nomePesquisa);
}

void TfrmAlterarInstrucoesPagtoPessoa::GravaInstrucoes(int idPessoa)
{
    platform::db::Transaction& tr = shared::mainConnection().IBT_Gen;
    // The memo's lines joined with CR LF, as the register has always kept them.
    QString texto = memInstrucaoCobranca->toPlainText();
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    finance::GravaInstrucoesPagtoPessoa(tr, idPessoa, texto, edtLinkInstrucaoPagto->text());
    tr.commitWork();
}

void TfrmAlterarInstrucoesPagtoPessoa::btnSalvarClick()
{
    GravaInstrucoes(it_iidPessoa);
    accept();
}

void TfrmAlterarInstrucoesPagtoPessoa::AbreLinkInstrucao(const QString& modo, int tipo)
{
    if (modo != QLatin1String("O") || tipo != 1)
        return;
    const QString aviso = finance::AbreLinkInstrucao(edtLinkInstrucaoPagto->text());
    if (!aviso.isEmpty())
        platform::ui::messageBox(aviso, platform::ui::Icon::Information);
}

void TfrmAlterarInstrucoesPagtoPessoa::btnCopiarConteudoClick()
{
    shared::copyToClipboard(edtLinkInstrucaoPagto->text());
}

namespace finance::forms {

void installInstrucoesPagtoPessoa()
{
    shared::setPaymentInstructionsOpener([](int idPessoa) {
        // A document without a person has no instructions to keep.
        if (idPessoa <= 0)
            return;
        QPointer<TfrmAlterarInstrucoesPagtoPessoa> janela = new TfrmAlterarInstrucoesPagtoPessoa();
        janela->pc_CarregaDados(idPessoa);
        platform::ui::execDialog(*janela);
        delete janela.data();
    });
}

}  // namespace finance::forms
