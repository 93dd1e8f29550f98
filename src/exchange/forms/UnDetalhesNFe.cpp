#include "exchange/forms/UnDetalhesNFe.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnRotinasNFe.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit* campoDetalhe(QWidget* pai, const char* nome, int largura = 160)
{
    auto* ed = new QLineEdit(pai);
    ed->setObjectName(QLatin1String(nome));
    ed->setReadOnly(true);
    ed->setMinimumWidth(largura);
    return ed;
}

QString textoCodigoDetalhe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

TfrmDetalhesNFe::TfrmDetalhesNFe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalhesNFe"));
    setWindowTitle(QStringLiteral("Detalhes da Nf-e"));
    auto* layout = new QVBoxLayout(this);

    auto* solicitacao = new QGroupBox(QStringLiteral("Solicitação"), this);
    auto* gs = new QGridLayout(solicitacao);
    edtSolicitacao = campoDetalhe(solicitacao, "edtSolicitacao");
    edtChave = campoDetalhe(solicitacao, "edtChave", 380);
    btnCopiarChave = new QPushButton(QStringLiteral("Copiar Chave de Acesso"), solicitacao);
    btnCopiarChave->setObjectName(QStringLiteral("btnCopiarChave"));
    btnMostrarLog = new QPushButton(QStringLiteral("Mostrar Log do Envio da NFe"), solicitacao);
    btnMostrarLog->setObjectName(QStringLiteral("btnMostrarLog"));
    btnMostrarXML = new QPushButton(QStringLiteral("Mostrar XML da NF-e"), solicitacao);
    btnMostrarXML->setObjectName(QStringLiteral("btnMostrarXML"));
    btnMostrarXML->hide();
    gs->addWidget(new QLabel(QStringLiteral("Data/hora"), solicitacao), 0, 0);
    gs->addWidget(edtSolicitacao, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Chave de acesso"), solicitacao), 1, 0);
    gs->addWidget(edtChave, 1, 1, 1, 2);
    gs->addWidget(btnCopiarChave, 2, 1);
    gs->addWidget(btnMostrarLog, 2, 2);
    layout->addWidget(solicitacao);

    auto* situacoes = new QGroupBox(QStringLiteral("Situações"), this);
    auto* gr = new QGridLayout(situacoes);
    int linha = 0;
    auto codigo = [&](const QString& rotulo, QLineEdit*& campo, const char* nome, QLineEdit* extra = nullptr,
                      const QString& rotuloExtra = QString()) {
        campo = campoDetalhe(situacoes, nome, 80);
        auto* mais = new QPushButton(QStringLiteral("Mais Detalhes"), situacoes);
        mais->setObjectName(QStringLiteral("btnMais") + QLatin1String(nome).mid(3));
        QLineEdit* alvo = campo;
        connect(mais, &QPushButton::clicked, this, [this, alvo] { detalhes(alvo); });
        gr->addWidget(new QLabel(rotulo, situacoes), linha, 0);
        gr->addWidget(campo, linha, 1);
        gr->addWidget(mais, linha, 2);
        if (extra) {
            gr->addWidget(new QLabel(rotuloExtra, situacoes), linha, 3);
            gr->addWidget(extra, linha, 4);
        }
        ++linha;
    };
    edtProtocolo = campoDetalhe(situacoes, "edtProtocolo");
    edtProtCancel = campoDetalhe(situacoes, "edtProtCancel");
    codigo(QStringLiteral("Recebimento"), edtStRecebto, "edtStRecebto");
    codigo(QStringLiteral("Lote"), edtStLote, "edtStLote");
    codigo(QStringLiteral("Autorização"), edtStNfe, "edtStNfe", edtProtocolo, QStringLiteral("Protocolo"));
    codigo(QStringLiteral("Cancelamento"), edtStCancel, "edtStCancel", edtProtCancel, QStringLiteral("Protocolo"));
    codigo(QStringLiteral("Última consulta"), edtStSit, "edtStSit");
    layout->addWidget(situacoes);

    auto* detalhe = new QGroupBox(QStringLiteral("Detalhes da Situação"), this);
    auto* gd = new QHBoxLayout(detalhe);
    mmDescricao = new QPlainTextEdit(detalhe);
    mmDescricao->setObjectName(QStringLiteral("mmDescricao"));
    mmDescricao->setReadOnly(true);
    mmAcao = new QPlainTextEdit(detalhe);
    mmAcao->setObjectName(QStringLiteral("mmAcao"));
    mmAcao->setReadOnly(true);
    for (QPlainTextEdit* m : {mmDescricao, mmAcao})
        m->setMaximumHeight(70);
    gd->addWidget(mmDescricao);
    gd->addWidget(mmAcao);
    layout->addWidget(detalhe);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    rodape->addWidget(btnFechar);
    layout->addLayout(rodape);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, [this] { shell::runGuarded([this] { tick1(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { shell::runGuarded([this] { tick2(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(btnCopiarChave, &QPushButton::clicked, this, [this] { shared::copyToClipboard(edtChave->text().mid(3)); });
    connect(btnMostrarLog, &QPushButton::clicked, this, [this] {
        commercial::AbreTelaOperacao(QStringLiteral("TfrmLogImpressaoNFe"),
                                     {{QStringLiteral("titulo"), QStringLiteral("Log do Envio da NFe")},
                                      {QStringLiteral("texto"), exchange::LeRegistroNFe(id_).logProcesso}},
                                     false);
    });
    connect(btnMostrarXML, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { AbrirXMLNFe(id_); }); });
}

TfrmDetalhesNFe::~TfrmDetalhesNFe() = default;

void TfrmDetalhesNFe::setIdNfComercio(int id)
{
    if (id == id_)
        return;
    id_ = id;
    if (!acompanhamento_)
        return;
    acompanhamento_ = std::make_unique<exchange::AcompanhamentoNFe>(id_, estado, *operacao_);
    acompanhamento_->inicia();
    shell::runGuarded([this] { atualiza(); });
}

void TfrmDetalhesNFe::atualiza()
{
    const exchange::RegistroNFe r = exchange::LeRegistroNFe(id_);
    edtSolicitacao->setText(r.remessa.isValid() ? r.remessa.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    edtChave->setText(r.chave);
    edtProtocolo->setText(r.protocolo);
    edtStRecebto->setText(textoCodigoDetalhe(r.cdStRecebto));
    edtStLote->setText(textoCodigoDetalhe(r.cdStLote));
    edtStNfe->setText(textoCodigoDetalhe(r.cdStNfe));
    edtStCancel->setText(textoCodigoDetalhe(r.cdStCancel));
    edtStSit->setText(textoCodigoDetalhe(r.cdStSit));
    edtProtCancel->setText(r.protocoloCancelamento);
}

void TfrmDetalhesNFe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (acompanhamento_)
        return;
    operacao_ = std::make_unique<exchange::forms::OperacaoNFeTela>(exchange::forms::OperacaoNFeTela::localizaForm(*this));
    operacao_->carrega(estado);
    // The print opens the window while its own state is not yet the form's.
    if (property("itAcaoNfe").isValid())
        estado.acao = property("itAcaoNfe").toString();
    if (property("bImprimirNfeAcionado").isValid())
        estado.imprimirAcionado = property("bImprimirNfeAcionado").toBool();
    operacao_->estado = &estado;
    acompanhamento_ = std::make_unique<exchange::AcompanhamentoNFe>(id_, estado, *operacao_);
    acompanhamento_->inicia();
    shell::runGuarded([this] { atualiza(); });
    Timer1->start();
    Timer2->start();
}

void TfrmDetalhesNFe::tick1()
{
    if (!acompanhamento_)
        return;
    Timer1->stop();
    const bool fecha = acompanhamento_->tickAcompanhamento();
    operacao_->devolve(estado);
    atualiza();
    if (fecha) {
        close();
        return;
    }
    Timer1->start();
}

void TfrmDetalhesNFe::tick2()
{
    if (!acompanhamento_)
        return;
    const bool fecha = acompanhamento_->tickDuplicidade();
    if (!acompanhamento_->duplicidadeAtiva())
        Timer2->stop();
    if (fecha)
        close();
}

void TfrmDetalhesNFe::detalhes(QLineEdit* campo)
{
    shell::runGuarded([&] {
        const exchange::DetalhesSituacao d = exchange::MostrarDetalhesSituacao(campo->text());
        if (campo->text().trimmed().startsWith(QLatin1Char('1'))) {
            mmDescricao->setPlainText(d.descricao);
            mmAcao->setPlainText(d.acao);
        }
    });
}

void TfrmDetalhesNFe::done(int r)
{
    // Every way out goes through the outcome.
    if (!fechando_ && acompanhamento_) {
        bool pode = true;
        shell::runGuarded([&] {
            pode = false;
            pode = acompanhamento_->podeFechar();
        });
        operacao_->devolve(estado);
        if (!pode)
            return;
    }
    fechando_ = true;
    Timer1->stop();
    Timer2->stop();
    QDialog::done(r);
}

void TfrmDetalhesNFe::closeEvent(QCloseEvent* event)
{
    if (!fechando_) {
        event->ignore();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmDetalhesNFe::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyReleaseEvent(event);
}

namespace exchange::forms {

void installDetalhesNFe()
{
    shell::registerForm(QStringLiteral("TfrmDetalhesNFe"), [](QWidget* p) { return new TfrmDetalhesNFe(p); });
    commercial::impressaoDocumentos().mostraDetalhesNFe = [](int id) {
        commercial::AbreTelaOperacao(QStringLiteral("TfrmDetalhesNFe"),
                                     {{QStringLiteral("iidNfComercio"), id},
                                      {QStringLiteral("itAcaoNfe"), QStringLiteral("imprimir")},
                                      {QStringLiteral("bImprimirNfeAcionado"), true}},
                                     true);
    };
}

}  // namespace exchange::forms
