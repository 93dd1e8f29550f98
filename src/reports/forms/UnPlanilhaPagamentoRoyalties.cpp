#include "reports/forms/UnPlanilhaPagamentoRoyalties.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "reports/UnPlanilhaPagamentoRoyalties.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

namespace roy = reports::royalties;
using platform::Decimal;

TfrmPlanilhaPagamentoRoyalties::TfrmPlanilhaPagamentoRoyalties(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmPlanilhaPagamentoRoyalties"));
    setWindowTitle(QStringLiteral("Planilha de Pagamento de Royalties"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;

    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), area));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("P&eríodo de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);

    lkProprietario = new QComboBox(area);
    lkProprietario->setObjectName(QStringLiteral("lkProprietario"));
    lkProprietario->setMinimumWidth(340);
    auto* rotuloProprietario = new QLabel(QStringLiteral("P&roprietário"), area);
    rotuloProprietario->setBuddy(lkProprietario);
    form->addRow(rotuloProprietario, lkProprietario);

    lkProduto = new QComboBox(area);
    lkProduto->setObjectName(QStringLiteral("lkProduto"));
    lkProduto->setMinimumWidth(340);
    auto* rotuloProduto = new QLabel(QStringLiteral("Pr&oduto"), area);
    rotuloProduto->setBuddy(lkProduto);
    form->addRow(rotuloProduto, lkProduto);

    ceCotacao = new QLineEdit(area);
    ceCotacao->setObjectName(QStringLiteral("ceCotacao"));
    ceCotacao->setAlignment(Qt::AlignRight);
    ceCotacao->setMaximumWidth(120);
    ceCotacao->setText(QStringLiteral("0,00"));
    auto* rotuloCotacao = new QLabel(QStringLiteral("&Cotação do US$"), area);
    rotuloCotacao->setBuddy(ceCotacao);
    form->addRow(rotuloCotacao, ceCotacao);
    layout->addLayout(form);
    layout->addStretch(1);

    criaAguarde();
    btnConfirmar->setText(QStringLiteral("&Gerar Planilhas"));
    btnConfirmar->setMinimumWidth(120);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkProprietario);
    setTabOrder(lkProprietario, lkProduto);
    setTabOrder(lkProduto, ceCotacao);
    resize(560, 240);
}

void TfrmPlanilhaPagamentoRoyalties::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    const auto [inicio, fim] = roy::PeriodoPadraoRoyalties(shared::hoje());
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
}

void TfrmPlanilhaPagamentoRoyalties::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    const data::forms::PrimeiraEscolha todos{QStringLiteral("<Todos>"), 0};
    data::forms::encheListaLookUp(lkProprietario, QStringLiteral("IBQ_ProprietarioProdutoFornecedor"), todos);
    data::forms::encheListaLookUp(lkProduto, QStringLiteral("IBQ_ProdutoFornecedor"), todos);
}

bool TfrmPlanilhaPagamentoRoyalties::ValidaCotacao()
{
    const Decimal cotacao = Decimal::parseBrazilian(ceCotacao->text().trimmed()).value_or(Decimal());
    if (cotacao == Decimal()) {
        ceCotacao->setFocus();
        platform::ui::showWarning(QStringLiteral("Informe a cotação do US$"));
        return false;
    }
    return true;
}

void TfrmPlanilhaPagamentoRoyalties::btnConfirmarClick()
{
    if (!ValidaCotacao())
        return;
    roy::FiltroRoyalties filtro;
    filtro.inicial = dtInicial->date();
    filtro.final = dtFinal->date();
    filtro.idProprietario = lkProprietario->currentData().toInt();
    filtro.idProduto = lkProduto->currentData().toInt();
    filtro.cotacao = Decimal::parseBrazilian(ceCotacao->text().trimmed()).value_or(Decimal());
    roy::ResultadoRoyalties r;
    {
        const Aguardando esconde = mostraAguarde();
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        r = roy::GeraPlanilhasRoyalties(tr, filtro, platform::programFolder(), shared::displayMasks().sMascaraQuantidade,
                                        [this](int feitos, int total) {
                                            progressoAguarde(feitos, total);
                                        });
        tr.rollback();
    }
    platform::ui::showWarning(QStringLiteral("As planilhas foram geradas na pasta: ") + QDir::toNativeSeparators(r.pasta)
                              + QDir::separator());
    shared::openDesktopUrl(QUrl::fromLocalFile(r.pasta));
}

namespace reports::forms {

void installPlanilhaPagamentoRoyalties()
{
    shell::registerForm(QStringLiteral("TfrmPlanilhaPagamentoRoyalties"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPlanilhaPagamentoRoyalties(parent); });
}

}  // namespace reports::forms
