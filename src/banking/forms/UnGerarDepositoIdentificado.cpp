#include "banking/forms/UnGerarDepositoIdentificado.h"
#include "shared/UnDatas.h"

#include "banking/UnDepositoIdentificado.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGerarDepositoIdentificado::TfrmGerarDepositoIdentificado(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarDepositoIdentificado"));
    setWindowTitle(QStringLiteral("Geração do Arquivo de Depósitos Identificados"));
    auto* coluna = new QVBoxLayout(areaParametros());
    auto* f = new QFormLayout;
    lkConta = new QComboBox;
    lkConta->setObjectName(QStringLiteral("lkConta"));
    lkConta->setMinimumContentsLength(30);
    auto* rConta = new QLabel(QStringLiteral("&Conta Corrente"));
    rConta->setBuddy(lkConta);
    f->addRow(rConta, lkConta);
    coluna->addLayout(f);
    lblNota = new QLabel(QStringLiteral("Será gerado o arquivo apenas dos Identificadores marcados para enviar ao Banco"));
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);
    coluna->addWidget(lblNota);
    coluna->addStretch();
    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkConta, btnConfirmar);
    setTabOrder(btnConfirmar, btnFechar);
    resize(460, 200);
}

void TfrmGerarDepositoIdentificado::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] {
        QSignalBlocker b(lkConta);
        const QVariant atual = lkConta->currentData();
        lkConta->clear();
        lkConta->addItem(QString(), 0);
        for (const finance::ItemEscolha& c : banking::ContasDepositoIdentificado(shared::mainConnection().IBTransaction))
            lkConta->addItem(c.texto, c.chave);
        lkConta->setCurrentIndex(qMax(0, lkConta->findData(atual)));
    });
}

void TfrmGerarDepositoIdentificado::btnConfirmarClick()
{
    auto& tr = shared::mainConnection().IBTransaction;
    banking::ResultadoDepositoIdentificado r;
    try {
        r = banking::GeraArquivoDepositoIdentificado(tr, lkConta->currentData().toInt(), shared::hoje());
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    platform::ui::showInfo(QStringLiteral("Arquivo gerado com sucesso contendo %1 identificadores.").arg(r.identificadores)
                           + QLatin1Char('\r') + QDir::toNativeSeparators(r.arquivo));
}

namespace banking::forms {

void installGerarDepositoIdentificado()
{
    shell::registerForm(QStringLiteral("TfrmGerarDepositoIdentificado"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarDepositoIdentificado(parent); });
}

}  // namespace banking::forms
