/*
 * Dialog that captures an online shop order by its number and opens the resulting operation. The
 * constructor adds its fields to the area the base class provides and routes both buttons through
 * shell::runGuarded. Capturing leaves the work to CapturaPedidoLoja and only shows progress;
 * consulting looks up the operation's key and asks the main menu to open it. The form class
 * becomes available by name once installIntegrationsForms has run.
 */
#include "integrations/forms/UnCapturarPedidoLojaVirtual.h"

#include "integrations/UnCapturaPedidoLoja.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>

TfrmCapturarPedidoLojaVirtual::TfrmCapturarPedidoLojaVirtual(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmCapturarPedidoLojaVirtual"));
    setWindowTitle(QStringLiteral("Capturar Pedido da Loja Virtual"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* linha = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("&Número do Pedido"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    mskNomeArquivo = new QLineEdit(area);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    mskNomeArquivo->setMaxLength(30);
    // The pattern also accepts an empty field, so emptiness has to be checked where it matters, as
    // btnConsultarPedidoClick does.
    mskNomeArquivo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z._-]{0,30}")), mskNomeArquivo));
    Label1->setBuddy(mskNomeArquivo);
    linha->addWidget(Label1);
    linha->addWidget(mskNomeArquivo, 1);
    layout->addLayout(linha);
    btnConsultarPedido = new QPushButton(QStringLiteral("C&onsultar Pedido"), area);
    btnConsultarPedido->setObjectName(QStringLiteral("btnConsultarPedido"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnConsultarPedido);
    layout->addLayout(botoes);
    layout->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Capturar Pedido"));
    criaAguarde();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnConsultarPedido, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultarPedidoClick(); }); });
    // Enter goes through the button's click, so it takes the same guarded path as the mouse.
    connect(mskNomeArquivo, &QLineEdit::returnPressed, btnConfirmar, &QPushButton::click);
    setTabOrder(mskNomeArquivo, btnConsultarPedido);
    setTabOrder(btnConsultarPedido, btnConfirmar);
    resize(480, 170);
}

void TfrmCapturarPedidoLojaVirtual::btnConfirmarClick()
{
    // The returned object must be held in a variable: as a discarded temporary it would be
    // destroyed before the capture starts.
    const Aguardando esconde = mostraAguarde(15);
    // Each call moves the gauge one step from its current value, on a scale of 15, so the gauge
    // itself is the step counter.
    integrations::CapturaPedidoLoja(mskNomeArquivo->text(), [this] { progressoAguarde(Gauge1->value() + 1, 15); });
    platform::ui::messageBox(QStringLiteral("Processamento concluído com sucesso."));
    mskNomeArquivo->setFocus();
}

void TfrmCapturarPedidoLojaVirtual::btnConsultarPedidoClick()
{
    const QString numero = mskNomeArquivo->text().trimmed();
    if (numero.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o número do pedido para consultar"));
    // Zero stands for no operation with that number. Both refusals lack a return, so the steps
    // after them count on refuse not coming back.
    const int id = integrations::RetornaIDOperacaoPorPedido(numero);
    if (id == 0)
        platform::ui::refuse(QStringLiteral("Pedido não encontrado"));
    // Does nothing when the main window is not a TfrmMenuPrincipal or when VerificaFormAtivo
    // answers true for the operation form.
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || menu->VerificaFormAtivo(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio")))
        return;
    menu->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), id, false);
}

namespace integrations::forms {

void installIntegrationsForms()
{
    shell::registerForm(QStringLiteral("TfrmCapturarPedidoLojaVirtual"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCapturarPedidoLojaVirtual(parent); });
}

}  // namespace integrations::forms
