#include "people/forms/UnAtualizarSituacaoPessoa.h"
#include "shared/UnDatas.h"

#include "people/UnAtualizarSituacaoPessoa.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAtualizarSituacaoPessoa::TfrmAtualizarSituacaoPessoa(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmAtualizarSituacaoPessoa"));
    setWindowTitle(QStringLiteral("Atualizar Situação Ativo das Pessoas"));
    btnConfirmar->setText(QStringLiteral("&Processar"));
    auto* layout = new QVBoxLayout(areaParametros());
    layout->addWidget(new QLabel(QStringLiteral("Este processamento irá marcar como Ativo as pessoas que \n"
                                                "tenham algum movimento no período informado"),
                                 areaParametros()));
    auto* periodo = new QGridLayout;
    const auto data = [this](const char* nome) {
        auto* d = new QDateEdit(areaParametros());
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    dtInicial = data("dtInicial");
    dtFinal = data("dtFinal");
    auto* lbPeriodo = new QLabel(QStringLiteral("&Considerar os Movimentos no período de"), areaParametros());
    lbPeriodo->setBuddy(dtInicial);
    periodo->addWidget(lbPeriodo, 0, 0);
    periodo->addWidget(dtInicial, 0, 1);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()), 0, 2);
    periodo->addWidget(dtFinal, 0, 3);
    periodo->setColumnStretch(4, 1);
    layout->addLayout(periodo);

    auto* tipos = new QGroupBox(QStringLiteral("Tipos de Movimentos Considerados"), areaParametros());
    auto* lt = new QGridLayout(tipos);
    const auto caixa = [tipos](const char* nome, const QString& texto) {
        auto* ck = new QCheckBox(texto, tipos);
        ck->setObjectName(QLatin1String(nome));
        return ck;
    };
    ckbOperacaoComercial = caixa("ckbOperacaoComercial", QStringLiteral("Operação Comercial"));
    ckbOperacaoComercial->setChecked(true);
    ckbMovimentoFinanceiro = caixa("ckbMovimentoFinanceiro", QStringLiteral("Movimento Financeiro"));
    ckbAgendaTarefas = caixa("ckbAgendaTarefas", QStringLiteral("Agenda de Tarefas"));
    ckbOcorrencias = caixa("ckbOcorrencias", QStringLiteral("Ocorrências"));
    lt->addWidget(ckbOperacaoComercial, 0, 0);
    lt->addWidget(ckbMovimentoFinanceiro, 0, 1);
    lt->addWidget(ckbAgendaTarefas, 1, 0);
    lt->addWidget(ckbOcorrencias, 1, 1);
    layout->addWidget(tipos);

    Label4 = new QLabel(QStringLiteral("Aguarde"), areaParametros());
    Label4->setObjectName(QStringLiteral("Label4"));
    Gauge1 = new QProgressBar(areaParametros());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 4);
    layout->addWidget(Label4);
    layout->addWidget(Gauge1);
    layout->addStretch();
    Label4->hide();
    Gauge1->hide();
    dtInicial->setDate(shared::hoje().addDays(-60));
    dtFinal->setDate(shared::hoje());
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(480, 280);
}

void TfrmAtualizarSituacaoPessoa::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtInicial->setDate(shared::hoje().addDays(-60));
    dtFinal->setDate(shared::hoje());
}

void TfrmAtualizarSituacaoPessoa::btnConfirmarClick()
{
    people::TiposMovimentoSituacao tipos;
    tipos.operacaoComercial = ckbOperacaoComercial->isChecked();
    tipos.movimentoFinanceiro = ckbMovimentoFinanceiro->isChecked();
    tipos.agendaTarefas = ckbAgendaTarefas->isChecked();
    tipos.ocorrencias = ckbOcorrencias->isChecked();
    struct Esconde {
        TfrmAtualizarSituacaoPessoa* f;
        ~Esconde()
        {
            f->Gauge1->hide();
            f->Label4->hide();
        }
    } esconde{this};
    Gauge1->setValue(0);
    people::AtualizaSituacaoPessoas(dtInicial->date(), dtFinal->date(), tipos, [this](int passo) {
        if (Gauge1->isHidden()) {
            Gauge1->show();
            Label4->show();
        }
        Gauge1->setValue(passo);
        Gauge1->repaint();
    });
    platform::ui::showWarning(QStringLiteral("Processamento realizado com Sucesso"));
}
