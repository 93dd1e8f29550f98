#include "reports/forms/UnPlanilhaFluxoCaixaConsolidado.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "reports/UnPlanilhaFluxoCaixaConsolidado.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmPlanilhaFluxoCaixaConsolidado::TfrmPlanilhaFluxoCaixaConsolidado(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmPlanilhaFluxoCaixaConsolidado"));
    setWindowTitle(QStringLiteral("Planilha do Fluxo de Caixa Consolidado"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    auto* layout = new QVBoxLayout(areaParametros());
    pcGeral = new QTabWidget(areaParametros());
    pcGeral->setObjectName(QStringLiteral("pcGeral"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    pcGeral->addTab(TabSheet1, QStringLiteral("1.Parâmetros Gerais"));
    pcGeral->addTab(TabSheet2, QStringLiteral("2.Outras Opções"));
    layout->addWidget(pcGeral);

    auto* f = new QFormLayout(TabSheet1);
    dtInicial = new QDateEdit(TabSheet1);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(TabSheet1);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    auto* rotuloA = new QLabel(QStringLiteral("&a"), TabSheet1);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), TabSheet1);
    rotuloPeriodo->setBuddy(dtInicial);
    f->addRow(rotuloPeriodo, periodo);
    lkNossaEmpresa = new QComboBox(TabSheet1);
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(32);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), TabSheet1);
    rotuloEmpresa->setBuddy(lkNossaEmpresa);
    f->addRow(rotuloEmpresa, lkNossaEmpresa);
    edtNomeRelatorio = new QLineEdit(QStringLiteral("Planilha do Fluxo de Caixa Consolidado"), TabSheet1);
    edtNomeRelatorio->setObjectName(QStringLiteral("edtNomeRelatorio"));
    edtNomeRelatorio->setMaxLength(100);
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome da Planilha"), TabSheet1);
    rotuloNome->setBuddy(edtNomeRelatorio);
    f->addRow(rotuloNome, edtNomeRelatorio);

    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkNossaEmpresa);
    setTabOrder(lkNossaEmpresa, edtNomeRelatorio);
    setTabOrder(edtNomeRelatorio, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(620, 240);
}

void TfrmPlanilhaFluxoCaixaConsolidado::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    pcGeral->setCurrentWidget(TabSheet1);
    dtInicial->setFocus();
}

void TfrmPlanilhaFluxoCaixaConsolidado::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    // Companies registered meanwhile are offered.
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

QString TfrmPlanilhaFluxoCaixaConsolidado::GeraPlanilhaFluxoCaixaConsolidado()
{
    reports::ParametrosFluxoCaixa p;
    p.inicial = dtInicial->date();
    p.final = dtFinal->date();
    p.empresa = lkNossaEmpresa->currentData().toInt();
    it_sNomeArquivo = reports::GeraPlanilhaFluxoCaixaConsolidado(shared::mainConnection().IBTransaction, p, edtNomeRelatorio->text());
    platform::ui::showWarning(QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + it_sNomeArquivo);
    return it_sNomeArquivo;
}

void TfrmPlanilhaFluxoCaixaConsolidado::btnConfirmarClick()
{
    struct Foco {
        TfrmPlanilhaFluxoCaixaConsolidado* f;
        bool ok = false;
        ~Foco()
        {
            if (!ok)
                f->dtInicial->setFocus();
        }
    } foco{this};
    const QString caminho = GeraPlanilhaFluxoCaixaConsolidado();
    foco.ok = true;
    shared::entregaPlanilha(caminho);
}

namespace reports::forms {

void installPlanilhaFluxoCaixaConsolidado()
{
    shell::registerForm(QStringLiteral("TfrmPlanilhaFluxoCaixaConsolidado"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPlanilhaFluxoCaixaConsolidado(parent); });
}

}  // namespace reports::forms
