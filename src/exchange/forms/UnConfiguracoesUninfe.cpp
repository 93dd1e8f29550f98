/*
 * Builds a read-only checklist for setting up the transmitter and fills it for one company. The
 * constructor creates the empty fields and their copy buttons; setPessoa then reads the company,
 * works out the two folders and overwrites every field, so it can be called again for another
 * company. The copy buttons read their field at the moment of the click and need no update when
 * the company changes.
 */
#include "exchange/forms/UnConfiguracoesUninfe.h"
#include "shared/UnDatas.h"

#include "exchange/UnPastasNFe.h"
#include "shared/UnWeb.h"
#include "shell/forms/FormRegistry.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read-only instead of disabled, so the text can still be selected and copied by hand in the
// fields that have no copy button.
QLineEdit* campo(QWidget* pai, const char* nome)
{
    auto* ed = new QLineEdit(pai);
    ed->setObjectName(QLatin1String(nome));
    ed->setReadOnly(true);
    ed->setMinimumWidth(420);
    return ed;
}

QPushButton* copia(QWidget* pai, const char* nome, const QString& dica, QLineEdit* origem)
{
    auto* b = new QPushButton(QStringLiteral("Copiar"), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // Captures the field's pointer and not its text, so the click copies what the field holds by
    // then. Field and button share the dialog as parent, and the button is the connection's
    // context.
    QObject::connect(b, &QPushButton::clicked, b, [origem] { shared::copyToClipboard(origem->text()); });
    return b;
}

}  // namespace

TfrmConfiguracoesUninfe::TfrmConfiguracoesUninfe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfiguracoesUninfe"));
    setWindowTitle(QStringLiteral("Configurações do UniNFe"));
    // A fixed border with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Closing hides the dialog without destroying it, so whoever created it, or its parent, has to
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    // The window follows the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* grade = new QGridLayout;
    // Both lambdas below share this counter by reference, so rows appear in the order of the
    // calls: the opening text takes row 0, CNPJ row 1, Nome row 2. A text spans all three columns.
    int linha = 0;
    auto texto = [&](const QString& t) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        grade->addWidget(l, linha++, 0, 1, 3);
    };
    auto comCampo = [&](const QString& t, QLineEdit* ed, QPushButton* botao) {
        grade->addWidget(new QLabel(t, this), linha, 0);
        grade->addWidget(ed, linha, 1);
        if (botao)
            grade->addWidget(botao, linha, 2);
        ++linha;
    };

    edtCNPJ = campo(this, "edtCNPJ");
    edtNome = campo(this, "edtNome");
    edtUF = campo(this, "edtUF");
    edtAmbiente = campo(this, "edtAmbiente");
    edtPastaEnvio = campo(this, "edtPastaEnvio");
    edtPastaBackup = campo(this, "edtPastaBackup");
    edtCertificado = campo(this, "edtCertificado");
    // The fields must exist before these calls, because copia captures the pointer's value as it
    // is now.
    btnCopiarCNPJ = copia(this, "btnCopiarCNPJ", QStringLiteral("Copiar CNPJ"), edtCNPJ);
    btnCopiarNome = copia(this, "btnCopiarNome", QStringLiteral("Copiar Nome"), edtNome);
    BitBtn1 = copia(this, "BitBtn1", QStringLiteral("Copiar Pasta"), edtPastaEnvio);
    btnCopiarPasta = copia(this, "btnCopiarPasta", QStringLiteral("Copiar Pasta"), edtPastaBackup);

    texto(QStringLiteral("Abra o UniNFe na tela de Configurações e inclua uma nova empresa com as seguintes "
                         "informações:"));
    comCampo(QStringLiteral("CNPJ"), edtCNPJ, btnCopiarCNPJ);
    comCampo(QStringLiteral("Nome"), edtNome, btnCopiarNome);
    comCampo(QStringLiteral("UF"), edtUF, nullptr);
    comCampo(QStringLiteral("Ambiente"), edtAmbiente, nullptr);
    texto(QStringLiteral("Alterar para 1 a quantidade de dias para manter os arquivos temporários e de retorno"));
    texto(QStringLiteral("Marcar a opção Gravar os eventos na mesma pasta dos arquivos de NFe…"));
    texto(QStringLiteral("Marcar a opção Gravar os eventos de cancelamento na mesma pasta dos arquivos de NFe…"));
    texto(QStringLiteral("Desmarcar a opção Enviar a NFe utilizando o processo síncrono"));
    texto(QStringLiteral("Desmarcar a opção Enviar a NFC-e utilizando o processo síncrono"));
    comCampo(QStringLiteral("Pasta para Envio dos XML’s"), edtPastaEnvio, BitBtn1);
    comCampo(QStringLiteral("Pasta para Backup dos XML’s enviados"), edtPastaBackup, btnCopiarPasta);
    comCampo(QStringLiteral("Selecionar o Certificado Digital da empresa"), edtCertificado, nullptr);
    texto(QStringLiteral("Não informar nenhuma Senha de acesso à tela de configurações"));
    layout->addLayout(grade);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    rodape->addWidget(btnFechar);
    layout->addLayout(rodape);
}

// The fields are filled in an order that matters: the sending folder further down is built from
// the text already placed in edtCNPJ.
void TfrmConfiguracoesUninfe::setPessoa(int id)
{
    it_iidPessoa = id;
    const exchange::DadosConfiguracaoUninfe d = exchange::LeDadosConfiguracaoUninfe(id);
    edtCNPJ->setText(d.cnpj);
    edtNome->setText(d.nomeReduzido);
    edtUF->setText(d.estado);
    edtAmbiente->setText(d.ambiente);
    // The certificate carries the company's full name.
    edtCertificado->setText(d.nome);
    // The backup base of the company: the month's folder is made by the
    // call, and the transmitter is given the part above "Autorizados".
    const QString backup =
        RetornaPastaBackupNFe(QString(), shared::hoje().toString(QStringLiteral("yyyyMM")), id, false);
    // A path such as "/nfe/1/Autorizados/202405" is cut to "/nfe/1". Searching from the end keeps
    // the right part when a folder higher up is also called Autorizados. The trailing slash in the
    // pattern means a path that ends in "/Autorizados" does not match and is shown whole.
    const qsizetype corte = backup.lastIndexOf(QStringLiteral("/Autorizados/"));
    edtPastaBackup->setText(corte >= 0 ? backup.left(corte) : backup);
    // Without the NF-e root the sending folder would sit at the disk's root:
    // the firm is told where to set the root instead.
    const QString raiz = RetornaPastaRaizNFe();
    // A root of just "/" counts as not configured, the same as a blank one.
    const bool semRaiz = raiz.trimmed().isEmpty() || raiz.trimmed() == QLatin1String("/");
    edtPastaEnvio->setText(semRaiz ? QString() : RetornaPastaUniNFe(1, raiz + edtCNPJ->text()));
    edtPastaEnvio->setPlaceholderText(semRaiz ? QStringLiteral("Informe a Pasta para controle da NF-e em Configurações "
                                                               "Gerais / 5. Documentos Fiscais / 5A. NF-e")
                                              : QString());
    // Set in both directions, so a later call made after the root was configured turns the button
    // on again. With no root there is nothing to copy.
    BitBtn1->setEnabled(!semRaiz);
}

namespace exchange::forms {

void installConfiguracoesUninfe()
{
    shell::registerForm(QStringLiteral("TfrmConfiguracoesUninfe"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConfiguracoesUninfe(parent); });
}

}  // namespace exchange::forms
