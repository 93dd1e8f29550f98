#include "exchange/forms/UnCartasCorrecaoNFe.h"

#include "exchange/UnCartaCorrecaoNFe.h"
#include "shared/UnTutorial.h"
#include "shell/forms/Application.h"
#include "platform/core/Messages.h"
#include "shell/forms/FormRegistry.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* botaoCarta(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QString dataHoraCarta(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString(); }

}  // namespace

TfrmCriarCartaCorrecao::TfrmCriarCartaCorrecao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCriarCartaCorrecao"));
    setWindowTitle(QStringLiteral("Criar Carta de Correção"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtChave = new QLineEdit(this);
    edtChave->setObjectName(QStringLiteral("edtChave"));
    edtChave->setReadOnly(true);
    edtChave->setMinimumWidth(360);
    form->addRow(QStringLiteral("Chave de Acesso"), edtChave);
    edtSequencia = new QLineEdit(this);
    edtSequencia->setObjectName(QStringLiteral("edtSequencia"));
    edtSequencia->setReadOnly(true);
    edtSequencia->setMaximumWidth(60);
    form->addRow(QStringLiteral("Sequência"), edtSequencia);
    mmCorrecao = new QPlainTextEdit(this);
    mmCorrecao->setObjectName(QStringLiteral("mmCorrecao"));
    mmCorrecao->setMinimumHeight(120);
    form->addRow(QStringLiteral("&Correção"), mmCorrecao);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setMinimumHeight(60);
    form->addRow(QStringLiteral("Situação"), lblStatus);
    layout->addLayout(form);
    auto* botoes = new QHBoxLayout;
    btnEnviar = botaoCarta(this, "btnEnviar", QStringLiteral("&Enviar Carta de Correção"));
    btnImprimir = botaoCarta(this, "btnImprimir", QStringLiteral("&Imprimir Carta de Correção"));
    btnImprimir->setEnabled(false);
    btnAtualizar = botaoCarta(this, "btnAtualizar", QStringLiteral("Atualizar"));
    btnConsultarSituacao = botaoCarta(this, "btnConsultarSituacao", QStringLiteral("Consultar Situação"));
    btnTutorial = botaoCarta(this, "btnTutorial", QStringLiteral("Tutorial"));
    btnFechar = botaoCarta(this, "btnFechar", QStringLiteral("&Fechar"));
    for (QPushButton* b : {btnEnviar, btnImprimir, btnAtualizar, btnConsultarSituacao, btnTutorial, btnFechar})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (temSituacao_) {
            Timer1->stop();
            return;
        }
        QCoreApplication::processEvents();
        shell::runGuarded([this] { Atualizar(); });
    });
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Atualizar(); }); });
    connect(btnEnviar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnEnviarClick(); }); });
    connect(btnConsultarSituacao, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { exchange::ConsultarSituacaoCarta(edtChave->text()); }); });
    connect(btnTutorial, &QPushButton::clicked, this, [] { AbreTutorialFormulario(QStringLiteral("frmCriarCartaCorrecao"), 1); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            // The newest letter, from the consult window's print.
            const int id = id_;
            close();
            auto* consulta = new TfrmConsultarCartasCorrecao(parentWidget());
            consulta->setAttribute(Qt::WA_DeleteOnClose);
            consulta->setIdNfComercio(id);
            consulta->show();
            consulta->btnImprimirClick();
        });
    });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmCriarCartaCorrecao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Timer1->stop();
    shell::runGuarded([this] { CarregarCartaCorrecao(); });
}

void TfrmCriarCartaCorrecao::CarregarCartaCorrecao()
{
    const exchange::CartaCorrecao c = exchange::CarregarCartaCorrecao(id_);
    edtChave->setText(c.chave);
    edtSequencia->setText(QString::number(c.sequencia));
    mmCorrecao->setPlainText(c.texto);
    btnImprimir->setEnabled(false);
}

void TfrmCriarCartaCorrecao::Atualizar()
{
    const exchange::StatusCartaCorrecao s = exchange::AbrirStatusCarta(id_, edtSequencia->text().toInt());
    temSituacao_ = !s.situacao.isEmpty();
    lblStatus->setText(s.existe ? s.situacao + QStringLiteral(" - ") + s.motivo + QStringLiteral("\nAutorização: ") + dataHoraCarta(s.autorizacao)
                                      + QStringLiteral("   Protocolo: ") + s.protocolo
                                : QString());
    btnImprimir->setEnabled(s.situacao == QLatin1String("135"));
}

void TfrmCriarCartaCorrecao::btnEnviarClick()
{
    Atualizar();
    if (!exchange::EnviarCartaCorrecao(id_, edtSequencia->text().toInt(), mmCorrecao->toPlainText()).isEmpty()) {
        temSituacao_ = false;
        Timer1->start();
    }
}

TfrmConsultarCartasCorrecao::TfrmConsultarCartasCorrecao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsultarCartasCorrecao"));
    setWindowTitle(QStringLiteral("Consultar Cartas de Correção"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtChave = new QLineEdit(this);
    edtChave->setObjectName(QStringLiteral("edtChave"));
    edtChave->setReadOnly(true);
    edtChave->setMinimumWidth(380);
    form->addRow(QStringLiteral("Chave de Acesso"), edtChave);
    layout->addLayout(form);
    grdCartas = new QTableWidget(0, 5, this);
    grdCartas->setObjectName(QStringLiteral("grdCartas"));
    grdCartas->setHorizontalHeaderLabels(
        {QStringLiteral("Sequencial"), QStringLiteral("Envio"), QStringLiteral("Status"), QStringLiteral("Autorização"), QStringLiteral("Protocolo")});
    grdCartas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCartas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCartas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCartas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(grdCartas);
    auto* textos = new QFormLayout;
    mmMotivo = new QPlainTextEdit(this);
    mmMotivo->setObjectName(QStringLiteral("mmMotivo"));
    mmMotivo->setReadOnly(true);
    mmMotivo->setMaximumHeight(50);
    textos->addRow(QStringLiteral("Resposta"), mmMotivo);
    mmCorrecao = new QPlainTextEdit(this);
    mmCorrecao->setObjectName(QStringLiteral("mmCorrecao"));
    mmCorrecao->setReadOnly(true);
    mmCorrecao->setMaximumHeight(80);
    textos->addRow(QStringLiteral("Correção"), mmCorrecao);
    layout->addLayout(textos);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnImprimir = botaoCarta(this, "btnImprimir", QStringLiteral("&Imprimir Carta de Correção"));
    btnFechar = botaoCarta(this, "btnFechar", QStringLiteral("&Fechar"));
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);
    connect(grdCartas, &QTableWidget::currentCellChanged, this, [this](int linha) {
        mmMotivo->setPlainText(linha < 0 ? QString() : grdCartas->item(linha, 0)->data(Qt::UserRole).toString());
        mmCorrecao->setPlainText(linha < 0 ? QString() : grdCartas->item(linha, 0)->data(Qt::UserRole + 1).toString());
    });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImprimirClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    resize(640, 420);
}

void TfrmConsultarCartasCorrecao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    shell::runGuarded([this] { CarregarCartasCorrecao(); });
}

void TfrmConsultarCartasCorrecao::CarregarCartasCorrecao()
{
    edtChave->setText(exchange::ChaveArmazenadaNFe(id_));
    const QList<exchange::LinhaCartaCorrecao> cartas = exchange::ListaCartasCorrecao(id_);
    grdCartas->setRowCount(int(cartas.size()));
    for (int i = 0; i < cartas.size(); ++i) {
        const auto& c = cartas[i];
        const QStringList valores = {QString::number(c.sequencia), dataHoraCarta(c.envio), c.situacao, dataHoraCarta(c.autorizacao), c.protocolo};
        for (int k = 0; k < valores.size(); ++k)
            grdCartas->setItem(i, k, new QTableWidgetItem(valores[k]));
        grdCartas->item(i, 0)->setData(Qt::UserRole, c.motivo);
        grdCartas->item(i, 0)->setData(Qt::UserRole + 1, c.texto);
    }
    if (!cartas.isEmpty())
        grdCartas->setCurrentCell(0, 0);
}

void TfrmConsultarCartasCorrecao::btnImprimirClick()
{
    if (grdCartas->rowCount() == 0)
        CarregarCartasCorrecao();
    const int linha = grdCartas->currentRow();
    if (linha < 0 || grdCartas->item(linha, 4)->text().trimmed().isEmpty()) {
        platform::ui::showWarning(QStringLiteral(" Esta Carta de Correção não tem o Protocolo de Autorização da Receita."));
        return;
    }
    exchange::ImprimirCartaCorrecao(id_, grdCartas->item(linha, 0)->text().toInt());
}

namespace exchange::forms {

void installCartasCorrecao()
{
    shell::registerForm(QStringLiteral("TfrmCriarCartaCorrecao"), [](QWidget* p) { return new TfrmCriarCartaCorrecao(p); });
    shell::registerForm(QStringLiteral("TfrmConsultarCartasCorrecao"), [](QWidget* p) { return new TfrmConsultarCartasCorrecao(p); });
}

}  // namespace exchange::forms
