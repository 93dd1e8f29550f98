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

    criaAguarde();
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
    const Aguardando esconde(this);
    const finance::ResultadoRateioProduto r = finance::RecalculaRateioCentroCustoProduto(
        shared::mainConnection().IBDezeridi, dtInicial->date(), dtFinal->date(), [this](int feitas, int total) {
            if (!Gauge1->isVisible())
                exibeAguarde(total);
            progressoAguarde(feitas, total);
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
