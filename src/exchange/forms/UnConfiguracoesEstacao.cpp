/*
 * Edits the settings of this computer in a form derived from the parameter form. The constructor
 * places the widgets in the area the base class supplies, FormShow fills them from the stored
 * settings, and the confirm button writes them back. The program path is converted at both ends:
 * native separators on screen, forward slashes in storage.
 */
#include "exchange/forms/UnConfiguracoesEstacao.h"

#include "exchange/UnConfiguracoesEstacao.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmConfiguracoesEstacao::TfrmConfiguracoesEstacao(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmConfiguracoesEstacao"));
    setWindowTitle(QStringLiteral("Configurações da Estação"));
    auto* coluna = new QVBoxLayout(areaParametros());
    auto* nota = new QLabel(QStringLiteral("Estas configurações valem apenas para este computador."));
    nota->setWordWrap(true);
    edtComandoDANFE = new QLineEdit;
    edtComandoDANFE->setObjectName(QStringLiteral("edtComandoDANFE"));
    edtComandoDANFE->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    btnProcurarComando = new QPushButton(QStringLiteral("..."));
    btnProcurarComando->setObjectName(QStringLiteral("btnProcurarComando"));
    btnProcurarComando->setToolTip(QStringLiteral("Procurar o programa de impressão do DANFE"));
    // Has no parent yet: the row and the widgets in it are adopted when coluna takes it below, so
    // leaving out that addLayout would leave them outside the form.
    auto* linhaComando = new QHBoxLayout;
    linhaComando->addWidget(edtComandoDANFE, 1);
    linhaComando->addWidget(btnProcurarComando);
    auto* rotulo = new QLabel(QStringLiteral("&Programa de Impressão do DANFE"));
    rotulo->setBuddy(edtComandoDANFE);
    chkMonitorAtivo = new QCheckBox(QStringLiteral("&Monitor de retornos da NF-e, NFS-e, CT-e e MDF-e ativo nesta estação"));
    chkMonitorAtivo->setObjectName(QStringLiteral("chkMonitorAtivo"));
    coluna->addWidget(nota);
    coluna->addWidget(rotulo);
    coluna->addLayout(linhaComando);
    coluna->addWidget(chkMonitorAtivo);
    coluna->addStretch();
    btnConfirmar->setText(QStringLiteral("&Salvar"));
    // The click drops the boolean answer, which is of use only to code that calls
    // btnConfirmarClick itself.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnProcurarComando, &QPushButton::clicked, this, [this] {
        const QString escolhido = QFileDialog::getOpenFileName(this, QStringLiteral("Programa de Impressão do DANFE"),
                                                               edtComandoDANFE->text());
        // A cancelled file dialog gives an empty name, and the path already typed must survive
        // that.
        if (!escolhido.isEmpty())
            edtComandoDANFE->setText(QDir::toNativeSeparators(escolhido));
    });
    resize(560, 220);
}

void TfrmConfiguracoesEstacao::FormShow()
{
    // The stored values are read again at this point, so edits left unsaved earlier are replaced
    // by what is stored.
    TfrmParametroProcessamento::FormShow();
    const exchange::ConfiguracoesEstacao c = exchange::LeConfiguracoesEstacao();
    edtComandoDANFE->setText(QDir::toNativeSeparators(c.comandoDANFE));
    chkMonitorAtivo->setChecked(c.monitorAtivo);
}

bool TfrmConfiguracoesEstacao::btnConfirmarClick()
{
    exchange::ConfiguracoesEstacao c;
    // On Windows " C:\danfe\imprime.exe " is stored as "C:/danfe/imprime.exe", the form FormShow
    // converts back.
    c.comandoDANFE = QDir::fromNativeSeparators(edtComandoDANFE->text().trimmed());
    c.monitorAtivo = chkMonitorAtivo->isChecked();
    // On failure the typed values stay in place, the cursor goes to the path and no success
    // message appears.
    if (!exchange::GravaConfiguracoesEstacao(c)) {
        edtComandoDANFE->setFocus();
        return false;
    }
    platform::ui::showInfo(QStringLiteral("Configurações da estação gravadas."));
    return true;
}

namespace exchange::forms {

void installConfiguracoesEstacao()
{
    shell::registerForm(QStringLiteral("TfrmConfiguracoesEstacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConfiguracoesEstacao(parent); });
}

}  // namespace exchange::forms
