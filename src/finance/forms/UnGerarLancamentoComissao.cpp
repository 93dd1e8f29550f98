/*
 * Lets the user pick a company and an issue-date range, then generates commission entries for
 * them. The constructor builds the inputs inside the base dialog's parameter area, and the show
 * and activate handlers fill them. Confirming packs the inputs into a period, hands it to the
 * finance rules with the main connection and a progress callback, and turns the returned counts
 * into messages. The install function at the end makes the dialog available by class name.
 */
#include "finance/forms/UnGerarLancamentoComissao.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnLancamentosComissao.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGerarLancamentoComissao::TfrmGerarLancamentoComissao(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarLancamentoComissao"));
    setWindowTitle(QStringLiteral("Gerar Lançamentos de Comissão"));
    QWidget* area = areaParametros();
    // Built with a parent, this layout installs itself on the area; the form and period layouts
    // start without one and are adopted when added below.
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    lkEmpresa = new QComboBox(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumWidth(320);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), area);
    rotuloEmpresa->setBuddy(lkEmpresa);
    form->addRow(rotuloEmpresa, lkEmpresa);

    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotuloA = new QLabel(QStringLiteral("a"), area);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("E&missão de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);
    layout->addLayout(form);
    layout->addStretch(1);

    criaAguarde();
    btnConfirmar->setText(QStringLiteral("&Executar"));
    // The click runs inside shell::runGuarded, and passing this as context drops the connection
    // when the dialog is destroyed.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    resize(560, 200);
}

void TfrmGerarLancamentoComissao::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    // Both ends start at today, so an untouched range covers a single day, and a range typed
    // earlier is replaced whenever this handler runs.
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

void TfrmGerarLancamentoComissao::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
}

void TfrmGerarLancamentoComissao::btnConfirmarClick()
{
    finance::PeriodoLancamentoComissao periodo;
    periodo.inicial = dtInicial->date();
    periodo.final = dtFinal->date();
    // The <TODAS> row is paired with 0, and toInt() also yields 0 when the combo has no current
    // item, so both cases request the same thing.
    periodo.idEmpresa = lkEmpresa->currentData().toInt();
    // Keep this in a named local: it lives until the method returns, through the progress
    // callbacks and the messages below.
    const Aguardando esconde = mostraAguarde();
    const finance::ResultadoLancamentoComissao r =
        finance::GeraLancamentosComissao(shared::mainConnection().IBDezeridi, periodo, [this](int feitos, int total) {
            progressoAguarde(feitos, total);
        });
    if (r.documentos == 0)
        platform::ui::showWarning(QStringLiteral("Não foi encontrado NFs para geração da comissão de venda."));
    if (r.acertos == 0)
        platform::ui::showWarning(QStringLiteral("Não foi encontrado Acertos de Comissão para geração da comissão de venda."));
    if (!r.semValorTotal.isEmpty())
        platform::ui::showWarning(QStringLiteral("Documentos com valor total zero, sem os lançamentos de comissão no recebimento:\n")
                                  + r.semValorTotal.join(QStringLiteral(", ")));
    // Either count is enough: 3 documents and 0 acertos show the second warning and then this one,
    // while 0 and 0 show both warnings and no completion message.
    if (r.documentos > 0 || r.acertos > 0)
        platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso."));
}

namespace finance::forms {

void installGerarLancamentoComissao()
{
    shell::registerForm(QStringLiteral("TfrmGerarLancamentoComissao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarLancamentoComissao(parent); });
}

}  // namespace finance::forms
