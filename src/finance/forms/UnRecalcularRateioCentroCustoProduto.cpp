#include "finance/forms/UnRecalcularRateioCentroCustoProduto.h"
#include "shared/UnDatas.h"

#include "finance/UnRateioCentroCustoProduto.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TfrmRecalcularRateioCentroCustoProduto::TfrmRecalcularRateioCentroCustoProduto(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmRecalcularRateioCentroCustoProduto"));
    setWindowTitle(QStringLiteral("Recalcular Rateio do Centro de Custo dos Produtos"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotulo = new QLabel(QStringLiteral("&Emissão de"), area);
    rotulo->setBuddy(dtInicial);
    periodo->addWidget(rotulo);
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), area));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    layout->addLayout(periodo);
    layout->addStretch(1);

    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), Panel1);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    lblAguarde->hide();
    Gauge1->hide();
    if (auto* linha = qobject_cast<QBoxLayout*>(Panel1->layout()->itemAt(1)->layout())) {
        linha->insertWidget(0, lblAguarde);
        linha->insertWidget(1, Gauge1, 1);
    }
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dtInicial, dtFinal);
    resize(460, 160);
}

void TfrmRecalcularRateioCentroCustoProduto::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

void TfrmRecalcularRateioCentroCustoProduto::btnConfirmarClick()
{
    struct Esconde {
        TfrmRecalcularRateioCentroCustoProduto* f;
        ~Esconde()
        {
            f->Gauge1->hide();
            f->lblAguarde->hide();
        }
    } esconde{this};
    const finance::ResultadoRateioProduto r = finance::RecalculaRateioCentroCustoProduto(
        shared::mainConnection().IBDezeridi, dtInicial->date(), dtFinal->date(), [this](int feitas, int total) {
            if (!Gauge1->isVisible()) {
                lblAguarde->show();
                Gauge1->show();
            }
            Gauge1->setRange(0, total);
            Gauge1->setValue(feitas);
            QApplication::processEvents();
        });
    platform::ui::messageBox(finance::MensagemRateioProduto(r), platform::ui::Icon::Warning);
}

namespace finance::forms {

void installRecalcularRateioCentroCustoProduto()
{
    shell::registerForm(QStringLiteral("TfrmRecalcularRateioCentroCustoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRecalcularRateioCentroCustoProduto(parent); });
}

}  // namespace finance::forms
