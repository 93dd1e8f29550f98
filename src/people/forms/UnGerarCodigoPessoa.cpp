#include "people/forms/UnGerarCodigoPessoa.h"

#include "data/UnDmDezeridi.h"
#include "people/UnProximoCodigoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <algorithm>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::DataSetState;

TfrmGerarCodigoPessoa::TfrmGerarCodigoPessoa(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGerarCodigoPessoa"));
    setWindowTitle(QStringLiteral("Gerar Novo Código da Pessoa"));

    auto* layout = new QVBoxLayout(areaParametros());
    auto* form = new QFormLayout;
    mskPrefixo = new QLineEdit(areaParametros());
    mskPrefixo->setObjectName(QStringLiteral("mskPrefixo"));
    mskPrefixo->setMaxLength(14);  // one character at least is left for the number
    // Typed in upper case, as codes are compared as typed.
    connect(mskPrefixo, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int cursor = mskPrefixo->cursorPosition();
        mskPrefixo->setText(texto.toUpper());
        mskPrefixo->setCursorPosition(cursor);
    });
    form->addRow(QStringLiteral("Prefixo (opcional)"), mskPrefixo);
    layout->addLayout(form);
    auto* dica = new QLabel(
        QStringLiteral("Informe um prefixo caso queira que o código inicie com um conteúdo específico."), areaParametros());
    dica->setWordWrap(true);
    layout->addWidget(dica);
    layout->addStretch();

    btnConfirmar->setText(QStringLiteral("Gerar Código"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width()));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    // Enter in the prefix generates the code.
    connect(mskPrefixo, &QLineEdit::returnPressed, btnConfirmar, &QPushButton::click);
}

void TfrmGerarCodigoPessoa::btnConfirmarClick()
{
    if (!DmDezeridi || !DmDezeridi->IBQ_Pessoas.active())
        return;
    const QString codigo = people::GeraCodigoPessoa(mskPrefixo->text(), shared::mainConnection().IBDezeridi);
    if (codigo.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não há código livre com este prefixo dentro dos 15 caracteres do código."));
        throw platform::SilentAbort{};
    }
    platform::db::DataSet& pessoa = DmDezeridi->IBQ_Pessoas;
    if (pessoa.state() != DataSetState::Edit && pessoa.state() != DataSetState::Insert)
        pessoa.edit();
    pessoa.setFieldValue(QStringLiteral("CD_PESSOA"), codigo);
    janela()->close();
}
