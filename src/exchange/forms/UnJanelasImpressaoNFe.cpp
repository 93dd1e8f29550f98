#include "exchange/forms/UnJanelasImpressaoNFe.h"

#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnRecuperacaoNFe.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmConfirmaImpressaoNF::TfrmConfirmaImpressaoNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfirmaImpressaoNF"));
    setWindowTitle(QStringLiteral("Confirmação para Impressão"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* l1 = new QLabel(QStringLiteral("Confirma a Impressão da Nota Fiscal Nº"), this);
    l1->setAlignment(Qt::AlignCenter);
    layout->addWidget(l1);
    lblNumeroNota = new QLabel(this);
    lblNumeroNota->setObjectName(QStringLiteral("lblNumeroNota"));
    lblNumeroNota->setAlignment(Qt::AlignCenter);
    QFont negrito = lblNumeroNota->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 4);
    lblNumeroNota->setFont(negrito);
    lblNumeroNota->setMinimumWidth(220);
    layout->addWidget(lblNumeroNota);
    auto* grade = new QGridLayout;
    lblSerie = new QLabel(this);
    lblSerie->setObjectName(QStringLiteral("lblSerie"));
    lblModelo = new QLabel(this);
    lblModelo->setObjectName(QStringLiteral("lblModelo"));
    lblModelo->setMinimumWidth(120);
    grade->addWidget(new QLabel(QStringLiteral("Série:"), this), 0, 0);
    grade->addWidget(lblSerie, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Modelo:"), this), 1, 0);
    grade->addWidget(lblModelo, 1, 1);
    layout->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("&Sim"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Não"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    layout->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        bImprimir = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        bImprimir = false;
        reject();
    });
}

TfrmLogImpressaoNFe::TfrmLogImpressaoNFe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogImpressaoNFe"));
    setWindowTitle(QStringLiteral("Aguarde a Impressão do Documento..."));
    auto* layout = new QVBoxLayout(this);
    meLog = new QPlainTextEdit(this);
    meLog->setObjectName(QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    meLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meLog->setMinimumSize(520, 300);
    layout->addWidget(meLog);
}

QString TfrmLogImpressaoNFe::texto() const { return meLog->toPlainText(); }

void TfrmLogImpressaoNFe::setTexto(const QString& texto)
{
    meLog->clear();
    // The log separates its lines with a carriage return alone.
    for (const QString& linha : QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(QLatin1Char('\r')))
        meLog->appendPlainText(linha);
}

TfrmRecuperarNFeExcluida::TfrmRecuperarNFeExcluida(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecuperarNFeExcluida"));
    setWindowTitle(QStringLiteral("Recuperar NF-e Excluída"));
    setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("&Nº da NF-e"), this);
    ceNoDoc = new QSpinBox(this);
    ceNoDoc->setObjectName(QStringLiteral("ceNoDoc"));
    ceNoDoc->setRange(0, 999999999);
    ceNoDoc->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ceNoDoc->setMinimumWidth(120);
    rotulo->setBuddy(ceNoDoc);
    linha->addWidget(rotulo);
    linha->addWidget(ceNoDoc);
    layout->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSalvar = new QPushButton(QStringLiteral("OK"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSalvarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRecuperarNFeExcluida::btnSalvarClick()
{
    ceNoDoc->setFocus();
    exchange::RecuperaNumeroNFe(it_iID_NF_COMERCIO, ceNoDoc->value());
    accept();
}

namespace exchange::forms {

void installJanelasImpressaoNFe()
{
    shell::registerForm(QStringLiteral("TfrmConfirmaImpressaoNF"), [](QWidget* p) { return new TfrmConfirmaImpressaoNF(p); });
    shell::registerForm(QStringLiteral("TfrmRecuperarNFeExcluida"),
                        [](QWidget* p) { return new TfrmRecuperarNFeExcluida(p); });
    // One log window at a time: an open one is brought forward.
    shell::registerForm(QStringLiteral("TfrmLogImpressaoNFe"), [](QWidget* p) -> QWidget* {
        static QPointer<TfrmLogImpressaoNFe> aberta;
        if (aberta) {
            aberta->raise();
            aberta->activateWindow();
            return aberta;
        }
        aberta = new TfrmLogImpressaoNFe(p);
        return aberta;
    });
    commercial::impressaoDocumentos().confirmaImpressao = [](const QString& numero, const QString& serie,
                                                             const QString& modelo) {
        TfrmConfirmaImpressaoNF janela;
        janela.lblNumeroNota->setText(numero);
        janela.lblSerie->setText(serie);
        janela.lblModelo->setText(modelo);
        platform::ui::execDialog(janela);
        return janela.bImprimir;
    };
}

}  // namespace exchange::forms
