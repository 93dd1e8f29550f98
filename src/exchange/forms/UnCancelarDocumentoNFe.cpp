#include "exchange/forms/UnCancelarDocumentoNFe.h"
#include "commercial/forms/UnNFComercio.h"

#include "exchange/UnCancelamentoNFe.h"
#include "exchange/forms/UnOperacaoNFeTela.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void TfrmCancelarDocumento::abreNaOperacao(int idNfComercio, TfrmNFComercio* form)
{
    setIdNfComercio(idNfComercio);
    formOperacao_ = form;
}

TfrmNFComercio* TfrmCancelarDocumento::formOperacao() const { return qobject_cast<TfrmNFComercio*>(formOperacao_.data()); }

TfrmCancelarDocumento::TfrmCancelarDocumento(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCancelarDocumento"));
    setWindowTitle(QStringLiteral("Cancelamento do Documento"));
    auto* layout = new QVBoxLayout(this);
    auto* pergunta = new QLabel(QStringLiteral("Confirma o CANCELAMENTO deste documento?"), this);
    pergunta->setObjectName(QStringLiteral("lblPergunta"));
    layout->addWidget(pergunta);
    auto* linha = new QHBoxLayout;
    lblMotivo = new QLabel(QStringLiteral("&Motivo"), this);
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    lkMotivoCancelamento = new QComboBox(this);
    lkMotivoCancelamento->setObjectName(QStringLiteral("lkMotivoCancelamento"));
    lkMotivoCancelamento->setMinimumWidth(360);
    lblMotivo->setBuddy(lkMotivoCancelamento);
    linha->addWidget(lblMotivo);
    linha->addWidget(lkMotivoCancelamento, 1);
    layout->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSim = new QPushButton(QStringLiteral("&Sim"), this);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao = new QPushButton(QStringLiteral("&Não"), this);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    botoes->addWidget(btnSim);
    botoes->addWidget(btnNao);
    layout->addLayout(botoes);
    connect(btnSim, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSimClick(); }); });
    connect(btnNao, &QPushButton::clicked, this, [this] { btnNaoClick(); });
}

bool TfrmCancelarDocumento::VerificarTipoEmissaoNFe(int idNfComercio)
{
    exchange::forms::OperacaoNFeTela operacao(exchange::forms::OperacaoNFeTela::localizaForm(*this));
    exchange::EstadoAcompanhamentoNFe estado;
    operacao.carrega(estado);
    bool aceita = true;
    shell::runGuarded([&] { aceita = exchange::VerificarTipoEmissaoNFe(idNfComercio, estado); });
    operacao.devolve(estado);
    if (!aceita)
        reject();
    return aceita;
}

void TfrmCancelarDocumento::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    shell::runGuarded([this] {
        lkMotivoCancelamento->clear();
        lkMotivoCancelamento->addItem(QStringLiteral("<Não Informado>"), 0);
        for (const auto& [id, texto] : exchange::MotivosCancelamento())
            lkMotivoCancelamento->addItem(texto, id);
        const bool visivel = exchange::MotivoCancelamentoVisivel(id_);
        lblMotivo->setVisible(visivel);
        lkMotivoCancelamento->setVisible(visivel);
    });
}

void TfrmCancelarDocumento::btnSimClick()
{
    exchange::forms::OperacaoNFeTela operacao(exchange::forms::OperacaoNFeTela::localizaForm(*this));
    exchange::EstadoAcompanhamentoNFe estado;
    operacao.carrega(estado);
    operacao.estado = &estado;
    const int motivo = lkMotivoCancelamento->currentData().toInt();
    const bool fecha = exchange::ConfirmaCancelamentoDocumento(id_, motivo, lkMotivoCancelamento->currentText(), estado,
                                                               operacao);
    operacao.devolve(estado);
    if (!fecha) {
        lkMotivoCancelamento->setFocus();
        return;
    }
    accept();
}

void TfrmCancelarDocumento::btnNaoClick()
{
    exchange::forms::OperacaoNFeTela operacao(exchange::forms::OperacaoNFeTela::localizaForm(*this));
    exchange::EstadoAcompanhamentoNFe estado;
    operacao.carrega(estado);
    estado.cancelarDocumento = false;
    operacao.devolve(estado);
    reject();
}

namespace exchange::forms {

void installCancelarDocumento()
{
    shell::registerForm(QStringLiteral("TfrmCancelarDocumento"), [](QWidget* p) { return new TfrmCancelarDocumento(p); });
}

}  // namespace exchange::forms
