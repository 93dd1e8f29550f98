#include "finance/forms/UnGerarPlanilhaFluxoCaixa.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "finance/UnGestaoFinanceira.h"
#include "finance/UnPlanilhaFluxoCaixa.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

using namespace finance::forms::campos;

TfrmGerarPlanilhaFluxoCaixa::TfrmGerarPlanilhaFluxoCaixa(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaFluxoCaixa"));
    setWindowTitle(QStringLiteral("Gerar Planilha de Previsão do Fluxo de Caixa"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* geral = new QWidget;
    geral->setObjectName(QStringLiteral("TabSheet1"));
    auto* fg = new QFormLayout(geral);
    dtInicial = new QDateEdit;
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit;
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a")));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"));
    rotuloPeriodo->setBuddy(dtInicial);
    fg->addRow(rotuloPeriodo, periodo);
    ceSaldoInicial = gfValor("ceSaldoInicial");
    auto* rotuloSaldo = new QLabel(QStringLiteral("&Saldo Inicial"));
    rotuloSaldo->setBuddy(ceSaldoInicial);
    auto* linhaSaldo = new QHBoxLayout;
    linhaSaldo->addWidget(ceSaldoInicial);
    linhaSaldo->addStretch(1);
    fg->addRow(rotuloSaldo, linhaSaldo);
    PageControl1->addTab(geral, QStringLiteral("Pa&râmetros Gerais"));

    auto* outras = new QWidget;
    outras->setObjectName(QStringLiteral("TabSheet2"));
    auto* fo = new QFormLayout(outras);
    lkEmpresa = gfCombo("lkEmpresa", 34);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"));
    rotuloEmpresa->setBuddy(lkEmpresa);
    fo->addRow(rotuloEmpresa, lkEmpresa);
    mskNomeRelatorio = gfEdit("mskNomeRelatorio", 60);
    mskNomeRelatorio->setMinimumWidth(mskNomeRelatorio->fontMetrics().averageCharWidth() * 44);
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome do Relatório"));
    rotuloNome->setBuddy(mskNomeRelatorio);
    fo->addRow(rotuloNome, mskNomeRelatorio);
    PageControl1->addTab(outras, QStringLiteral("&Outras Opções"));
    layout->addWidget(PageControl1);

    criaAguarde(QStringLiteral("Aguarde ..."));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setMinimumWidth(btnConfirmar->sizeHint().width());
    btnConfirmar->setMaximumWidth(QWIDGETSIZE_MAX);
    ceSaldoInicial->setText(QStringLiteral("0,00"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    mskNomeRelatorio->setText(QString::fromUtf8(finance::kNomePlanilhaFluxo));
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, ceSaldoInicial);
    resize(620, 260);
}

void TfrmGerarPlanilhaFluxoCaixa::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    PageControl1->setCurrentIndex(0);
}

void TfrmGerarPlanilhaFluxoCaixa::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    const std::optional<int> atual = gfChave(lkEmpresa);
    gfEnche(lkEmpresa, QStringLiteral("<Todas>"),
            finance::ItensListaGestao(shared::mainConnection().IBT_Gen, finance::ListaGestao::Empresas));
    gfPoeChave(lkEmpresa, atual);
}

void TfrmGerarPlanilhaFluxoCaixa::btnConfirmarClick()
{
    const platform::Decimal saldo = gfLeValor(ceSaldoInicial);
    const QString nome = mskNomeRelatorio->text().trimmed();
    if (nome.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Informe o nome do relatório."), platform::ui::Icon::Warning);
        mskNomeRelatorio->setFocus();
        return;
    }
    const std::vector<finance::LinhaPrevisaoFluxo> linhas =
        finance::LePrevisaoFluxo(shared::mainConnection().IBT_Gen, dtInicial->date(), dtFinal->date(), gfChave(lkEmpresa),
                                 shell::userDataRestrictions().restricaoFinanceira);
    if (linhas.empty()) {
        platform::ui::messageBox(QString::fromUtf8(finance::kSemRegistroPlanilhaFluxo), platform::ui::Icon::Warning);
        return;
    }
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                     + QStringLiteral("\rFeche este arquivo caso esteja em uso."),
                                 platform::ui::Icon::Warning);
        return;
    }
    const Aguardando esconde = mostraAguarde(int(linhas.size()) + 3, 2);
    try {
        finance::GravaPlanilhaFluxoCaixa(caminho, linhas, dtInicial->date(), saldo);
    } catch (const platform::workbook::WorkbookError& e) {
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\r"
                                                "programa Excel instalado nesta máquina.\r")
                                     + QString::fromUtf8(e.what()),
                                 platform::ui::Icon::Warning);
        return;
    }
    sNomeArquivo = caminho;
    shared::entregaPlanilha(caminho);
}

namespace finance::forms {

void installGerarPlanilhaFluxoCaixa()
{
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaFluxoCaixa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaFluxoCaixa(parent); });
}

}  // namespace finance::forms
