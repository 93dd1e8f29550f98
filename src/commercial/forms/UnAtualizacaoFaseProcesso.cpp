#include "commercial/forms/UnAtualizacaoFaseProcesso.h"

#include "commercial/UnControleNFComercio.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAtualizacaoFaseProcesso::TfrmAtualizacaoFaseProcesso(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmAtualizacaoFaseProcesso"));
    setWindowTitle(QStringLiteral("Alteração da Fase do Documento"));
    auto* coluna = new QVBoxLayout(this);
    QString grupoAtual;
    QFormLayout* form = nullptr;
    for (const auto& ev : commercial::eventosFase()) {
        const QString grupo = QString::fromUtf8(ev.grupo);
        if (grupo != grupoAtual) {
            auto* caixa = new QGroupBox(grupo);
            form = new QFormLayout(caixa);
            coluna->addWidget(caixa);
            grupoAtual = grupo;
        }
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("cmbEvento%1").arg(-ev.id));
        form->addRow(QString::fromUtf8(ev.caption), combo);
        fases.push_back(combo);
    }
    btnConfirmar = new QPushButton(QStringLiteral("&Salvar"));
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmAtualizacaoFaseProcesso::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (PermissaoAcesso)
        carrega();
}

void TfrmAtualizacaoFaseProcesso::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    if (PermissaoAcesso && carregado_)
        AtualizaListaFases();
}

void TfrmAtualizacaoFaseProcesso::carrega()
{
    const QMap<int, int> atual = commercial::LeFasesNatureza(iidNatOperacao);
    QList<int> escolhidas;
    for (const auto& evento : commercial::eventosFase())
        escolhidas.append(atual.value(evento.id, 0));
    encheListas(escolhidas);
    carregado_ = true;
}

void TfrmAtualizacaoFaseProcesso::AtualizaListaFases()
{
    QList<int> escolhidas;
    for (QComboBox* combo : fases)
        escolhidas.append(combo->currentData().toInt());
    encheListas(escolhidas);
}

void TfrmAtualizacaoFaseProcesso::encheListas(const QList<int>& escolhidas)
{
    QList<QPair<QString, int>> lista;
    for (const commercial::OpcaoLista& o : commercial::FasesProcesso(commercial::transacaoGeral()))
        lista.append({o.texto, o.chave.toInt()});
    for (qsizetype i = 0; i < qsizetype(fases.size()) && i < escolhidas.size(); ++i) {
        QComboBox* combo = fases[size_t(i)];
        combo->clear();
        combo->addItem(QStringLiteral("<NENHUM>"), QVariant());
        for (const auto& [nome, id] : lista)
            combo->addItem(nome, id);
        const int indice = combo->findData(escolhidas.at(i));
        combo->setCurrentIndex(indice < 0 ? 0 : indice);
    }
}

void TfrmAtualizacaoFaseProcesso::btnConfirmarClick()
{
    QMap<int, int> escolhidas;
    const auto& eventos = commercial::eventosFase();
    for (size_t i = 0; i < eventos.size(); ++i)
        if (const int fase = fases[i]->currentData().toInt(); fase != 0)
            escolhidas.insert(eventos[i].id, fase);
    commercial::GravaFasesNatureza(iidNatOperacao, escolhidas);
    close();
}
