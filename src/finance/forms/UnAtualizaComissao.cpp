#include "finance/forms/UnAtualizaComissao.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

QDateEdit* dataAtualizaComissao(QWidget* pai, const char* nome, QObject* filtro)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(120);
    d->installEventFilter(filtro);
    return d;
}

// Tab leaves a date for the next control instead of walking its sections.
bool tabSaiDaData(QWidget* tela, QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QDateEdit*>(watched)) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
            QWidget* proximo = tecla == Qt::Key_Tab ? static_cast<QWidget*>(watched)->nextInFocusChain()
                                                    : static_cast<QWidget*>(watched)->previousInFocusChain();
            while (proximo && proximo != watched && !(proximo->focusPolicy() & Qt::TabFocus && proximo->isVisible() && proximo->isEnabled()))
                proximo = tecla == Qt::Key_Tab ? proximo->nextInFocusChain() : proximo->previousInFocusChain();
            if (proximo && tela->isAncestorOf(proximo))
                proximo->setFocus(tecla == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Shows the gauge and its label for the run, hides them however it ends.
struct GaugeRodando {
    QLabel* rotulo;
    QProgressBar* gauge;
    GaugeRodando(QLabel* r, QProgressBar* g) : rotulo(r), gauge(g)
    {
        gauge->setValue(0);
        rotulo->show();
        gauge->show();
    }
    ~GaugeRodando()
    {
        gauge->setValue(0);
        gauge->hide();
        rotulo->hide();
    }
    void operator()(int feitos, int total) const
    {
        gauge->setMaximum(std::max(total, 1));
        gauge->setValue(feitos);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

void poeNoPainel(QWidget* painel, QLabel* rotulo, QProgressBar* gauge)
{
    rotulo->hide();
    gauge->hide();
    if (auto* linha = qobject_cast<QBoxLayout*>(painel->layout()->itemAt(1)->layout())) {
        linha->insertWidget(0, rotulo);
        linha->insertWidget(1, gauge, 1);
    }
}

}  // namespace

// --- parameter update ----------------------------------------------------------------------------

TfrmAtualizaComissao::TfrmAtualizaComissao(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmAtualizaComissao"));
    setWindowTitle(QStringLiteral("Atualizar Parâmetros da Comissão das Operações"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* nota = new QLabel(QStringLiteral("Este processamento irá atualizar em lote, os parâmetros necessários para o cálculo da "
                                           "comissão das operações comerciais já lançadas."),
                            area);
    nota->setWordWrap(true);
    layout->addWidget(nota);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* periodo = new QHBoxLayout;
    dt_ini = dataAtualizaComissao(area, "dt_ini", this);
    dt_fim = dataAtualizaComissao(area, "dt_fim", this);
    periodo->addWidget(dt_ini);
    periodo->addWidget(new QLabel(QStringLiteral("a"), area));
    periodo->addWidget(dt_fim);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    rotuloPeriodo->setBuddy(dt_ini);
    form->addRow(rotuloPeriodo, periodo);
    cbDataAvaliada = new QComboBox(area);
    cbDataAvaliada->setObjectName(QStringLiteral("cbDataAvaliada"));
    cbDataAvaliada->addItem(QStringLiteral("Data do Pedido (Documento de Origem)"));
    cbDataAvaliada->addItem(QStringLiteral("Data da NF (Documento de Venda)"));
    auto* rotuloData = new QLabel(QStringLiteral("&Data Avaliada"), area);
    rotuloData->setBuddy(cbDataAvaliada);
    form->addRow(rotuloData, cbDataAvaliada);
    lkVendedor = new QComboBox(area);
    lkVendedor->setObjectName(QStringLiteral("lkVendedor"));
    lkVendedor->setMinimumContentsLength(30);
    lblVendedor = new QLabel(QStringLiteral("&Vendedor"), area);
    lblVendedor->setBuddy(lkVendedor);
    form->addRow(lblVendedor, lkVendedor);
    layout->addLayout(form);
    auto* acao = new QGroupBox(QStringLiteral("Ação caso exista informações das Comissões"), area);
    acao->setObjectName(QStringLiteral("gbAcao"));
    auto* al = new QVBoxLayout(acao);
    rbManter = new QRadioButton(QStringLiteral("&Manter as Informações existentes no documento"), acao);
    rbManter->setObjectName(QStringLiteral("rbManter"));
    rbAlterar = new QRadioButton(QStringLiteral("&Alterar as Informações existentes no documento"), acao);
    rbAlterar->setObjectName(QStringLiteral("rbAlterar"));
    rbManter->setChecked(true);
    al->addWidget(rbManter);
    al->addWidget(rbAlterar);
    layout->addWidget(acao);
    layout->addStretch(1);

    lblProcessando = new QLabel(QStringLiteral("Processando..."), Panel1);
    lblProcessando->setObjectName(QStringLiteral("lblProcessando"));
    Prog = new QProgressBar(Panel1);
    Prog->setObjectName(QStringLiteral("Prog"));
    poeNoPainel(Panel1, lblProcessando, Prog);
    btnConfirmar->setText(QStringLiteral("&Executar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dt_ini, dt_fim);
    setTabOrder(dt_fim, cbDataAvaliada);
    setTabOrder(cbDataAvaliada, lkVendedor);
    setTabOrder(lkVendedor, rbManter);
    resize(620, 340);
}

bool TfrmAtualizaComissao::eventFilter(QObject* watched, QEvent* event)
{
    return tabSaiDaData(this, watched, event) || TfrmParametroRelatorio::eventFilter(watched, event);
}

void TfrmAtualizaComissao::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dt_ini->setDate(shared::hoje());
    dt_fim->setDate(shared::hoje());
    cbDataAvaliada->setCurrentIndex(1);
    lblVendedor->setText(NomeCategoriaPessoa(QStringLiteral("Vendedor")));
}

void TfrmAtualizaComissao::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkVendedor, QStringLiteral("IBQ_Vendedor"), data::forms::PrimeiraEscolha{QStringLiteral("<TODOS>"), 0});
}

void TfrmAtualizaComissao::btnConfirmarClick()
{
    finance::ParametrosAtualizaComissao p;
    p.inicial = dt_ini->date();
    p.final = dt_fim->date();
    p.data = cbDataAvaliada->currentIndex() == 0 ? finance::DataAvaliadaComissao::Pedido : finance::DataAvaliadaComissao::NotaFiscal;
    p.idVendedor = lkVendedor->currentData().toInt();
    p.alterar = rbAlterar->isChecked();
    finance::ResultadoAtualizaComissao r;
    {
        GaugeRodando gauge(lblProcessando, Prog);
        r = finance::AtualizaParametrosComissao(shared::mainConnection().IBDezeridi, p,
                                                [&gauge](int feitos, int total) { gauge(feitos, total); });
    }
    if (!r.avisos.isEmpty())
        ui::messageBox(r.avisos.join(QLatin1Char('\n')), ui::Icon::Warning);
    ui::messageBox(QStringLiteral("Processamento Realizado com Sucesso."), ui::Icon::Information, ui::Ok, QStringLiteral("Aviso do sistema"));
}

// --- recalculation -------------------------------------------------------------------------------

TfrmRecalculaComissao::TfrmRecalculaComissao(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmRecalculaComissao"));
    setWindowTitle(QStringLiteral("Recalcula Valores da Comissão das Operações"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* nota = new QLabel(QStringLiteral("Este processamento irá atualizar em lote, apenas os valores utilizados para as comissões "
                                           "sobre o resultado da venda"),
                            area);
    nota->setWordWrap(true);
    layout->addWidget(nota);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* periodo = new QHBoxLayout;
    dtInicial = dataAtualizaComissao(area, "dtInicial", this);
    dtFinal = dataAtualizaComissao(area, "dtFinal", this);
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), area));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Periodo de:"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);
    lkNossaEmpresa = new QComboBox(area);
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(30);
    lblNossaEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad:"), area);
    lblNossaEmpresa->setBuddy(lkNossaEmpresa);
    form->addRow(lblNossaEmpresa, lkNossaEmpresa);
    cbDataAvaliada = new QComboBox(area);
    cbDataAvaliada->setObjectName(QStringLiteral("cbDataAvaliada"));
    cbDataAvaliada->addItem(QStringLiteral("Data do Pedido ( Documento de Origem )"));
    cbDataAvaliada->addItem(QStringLiteral("Data da NF ( Documento da Venda )"));
    auto* rotuloData = new QLabel(QStringLiteral("&Data Avaliada"), area);
    rotuloData->setBuddy(cbDataAvaliada);
    form->addRow(rotuloData, cbDataAvaliada);
    layout->addLayout(form);
    layout->addStretch(1);

    lblAguarde = new QLabel(QStringLiteral("Aguarde"), Panel1);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Progressao = new QProgressBar(Panel1);
    Progressao->setObjectName(QStringLiteral("Progressao"));
    poeNoPainel(Panel1, lblAguarde, Progressao);
    btnConfirmar->setText(QStringLiteral("&Executar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkNossaEmpresa);
    setTabOrder(lkNossaEmpresa, cbDataAvaliada);
    resize(600, 260);
}

bool TfrmRecalculaComissao::eventFilter(QObject* watched, QEvent* event)
{
    return tabSaiDaData(this, watched, event) || TfrmParametroRelatorio::eventFilter(watched, event);
}

void TfrmRecalculaComissao::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    cbDataAvaliada->setCurrentIndex(1);
    lblNossaEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QStringLiteral(":"));
}

void TfrmRecalculaComissao::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

void TfrmRecalculaComissao::btnConfirmarClick()
{
    finance::ParametrosRecalculaComissao p;
    p.inicial = dtInicial->date();
    p.final = dtFinal->date();
    p.data = cbDataAvaliada->currentIndex() == 0 ? finance::DataAvaliadaComissao::Pedido : finance::DataAvaliadaComissao::NotaFiscal;
    p.idEmpresa = lkNossaEmpresa->currentData().toInt();
    {
        GaugeRodando gauge(lblAguarde, Progressao);
        finance::RecalculaValoresComissao(shared::mainConnection().IBDezeridi, p,
                                          [&gauge](int feitos, int total) { gauge(feitos, total); });
    }
    ui::messageBox(QStringLiteral("Processamento concluído com sucesso!"), ui::Icon::Warning);
}

namespace finance::forms {

void installAtualizaComissao()
{
    shell::registerForm(QStringLiteral("TfrmAtualizaComissao"), [](QWidget* p) -> QWidget* { return new TfrmAtualizaComissao(p); });
    shell::registerForm(QStringLiteral("TfrmRecalculaComissao"), [](QWidget* p) -> QWidget* { return new TfrmRecalculaComissao(p); });
}

}  // namespace finance::forms
