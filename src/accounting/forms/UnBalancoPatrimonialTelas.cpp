#include "accounting/forms/UnBalancoPatrimonialTelas.h"
#include "shared/UnDatas.h"

#include "accounting/UnBalancoPatrimonial.h"
#include "accounting/UnPlanilhaBalancoPatrimonial.h"
#include "fiscal/UnSpedFiscal.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shell/forms/Application.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace platform::report;

namespace {

// The own companies, the first entry "<Todas>" (key 0).
void preencheEmpresasBalanco(QComboBox* combo)
{
    const QVariant atual = combo->currentData();
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItem(QStringLiteral("<Todas>"), 0);
    for (const auto& [id, nome] : accounting::EmpresasBalanco(shared::mainConnection().IBTransaction))
        combo->addItem(nome, id);
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

QComboBox* comboEmpresasBalanco(QWidget* pai)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QStringLiteral("lkNossaEmpresa"));
    c->setMinimumContentsLength(32);
    return c;
}

QDateEdit* dataBalanco(const char* nome, QWidget* pai)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

QToolButton* setaBalanco(const char* nome, Qt::ArrowType seta, const QString& dica, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setArrowType(seta);
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setAutoRepeat(true);
    return b;
}

}  // namespace

// --- Balance-sheet update ------------------------------------------------------------

TfrmAtualizarBalancoPatrimonial::TfrmAtualizarBalancoPatrimonial(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarBalancoPatrimonial"));
    setWindowTitle(QStringLiteral("Balanço Patrimonial"));
    auto* f = new QFormLayout(areaParametros());
    lkNossaEmpresa = comboEmpresasBalanco(areaParametros());
    auto* rotuloEmpresa = new QLabel(QStringLiteral("&Nossa Zodurad"), areaParametros());
    rotuloEmpresa->setBuddy(lkNossaEmpresa);
    f->addRow(rotuloEmpresa, lkNossaEmpresa);

    const auto campo = [this](const char* nome, const QString& mascara, int largura) {
        auto* e = new QLineEdit(areaParametros());
        e->setObjectName(QLatin1String(nome));
        e->setInputMask(mascara);
        e->setMaximumWidth(largura);
        return e;
    };
    mskMes = campo("mskMes", QStringLiteral("99"), 50);
    mskAno = campo("mskAno", QStringLiteral("9999"), 70);
    auto* linha = new QHBoxLayout;
    auto* mesMais = setaBalanco("SpinButton1Up", Qt::UpArrow, QStringLiteral("Próximo mês"), areaParametros());
    auto* mesMenos = setaBalanco("SpinButton1Down", Qt::DownArrow, QStringLiteral("Mês anterior"), areaParametros());
    auto* anoMais = setaBalanco("SpinButton2Up", Qt::UpArrow, QStringLiteral("Próximo ano"), areaParametros());
    auto* anoMenos = setaBalanco("SpinButton2Down", Qt::DownArrow, QStringLiteral("Ano anterior"), areaParametros());
    auto* rotuloAno = new QLabel(QStringLiteral("&Ano"), areaParametros());
    rotuloAno->setBuddy(mskAno);
    linha->addWidget(mskMes);
    linha->addWidget(mesMenos);
    linha->addWidget(mesMais);
    linha->addSpacing(16);
    linha->addWidget(rotuloAno);
    linha->addWidget(mskAno);
    linha->addWidget(anoMenos);
    linha->addWidget(anoMais);
    linha->addStretch(1);
    auto* rotuloMes = new QLabel(QStringLiteral("&Mês"), areaParametros());
    rotuloMes->setBuddy(mskMes);
    f->addRow(rotuloMes, linha);
    for (QToolButton* b : {mesMais, mesMenos, anoMais, anoMenos})
        b->setFocusPolicy(Qt::NoFocus);
    connect(mesMais, &QToolButton::clicked, this, [this] { SpinButton1UpClick(); });
    connect(mesMenos, &QToolButton::clicked, this, [this] { SpinButton1DownClick(); });
    connect(anoMais, &QToolButton::clicked, this, [this] { SpinButton2UpClick(); });
    connect(anoMenos, &QToolButton::clicked, this, [this] { SpinButton2DownClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 170);
}

void TfrmAtualizarBalancoPatrimonial::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    preencheEmpresasBalanco(lkNossaEmpresa);
    const auto [mes, ano] = accounting::MesAnoPadrao(shared::hoje());
    mskMes->setText(mes);
    mskAno->setText(ano);
}

void TfrmAtualizarBalancoPatrimonial::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    preencheEmpresasBalanco(lkNossaEmpresa);
}

void TfrmAtualizarBalancoPatrimonial::SpinButton1UpClick()
{
    const int m = mskMes->text().trimmed().toInt();
    if (m < 12)
        mskMes->setText(QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0')));
}

void TfrmAtualizarBalancoPatrimonial::SpinButton1DownClick()
{
    const int m = mskMes->text().trimmed().toInt();
    if (m > 1)
        mskMes->setText(QStringLiteral("%1").arg(m - 1, 2, 10, QLatin1Char('0')));
}

void TfrmAtualizarBalancoPatrimonial::SpinButton2UpClick()
{
    mskAno->setText(QStringLiteral("%1").arg(mskAno->text().trimmed().toInt() + 1, 4, 10, QLatin1Char('0')));
}

void TfrmAtualizarBalancoPatrimonial::SpinButton2DownClick()
{
    mskAno->setText(QStringLiteral("%1").arg(std::max(mskAno->text().trimmed().toInt() - 1, 0), 4, 10, QLatin1Char('0')));
}

void TfrmAtualizarBalancoPatrimonial::btnConfirmarClick()
{
    try {
        const accounting::EscopoBalanco e =
            accounting::EscopoMes(lkNossaEmpresa->currentData().toInt(), mskMes->text(), mskAno->text());
        accounting::AtualizaBalancoPatrimonial(shared::mainConnection().IBDezeridi, e);
    } catch (const accounting::ErroBalanco& erro) {
        platform::ui::showWarning(erro.texto());
        return;
    }
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso!"));
}

// --- Balance-sheet workbook ----------------------------------------------------------

TfrmGerarPlanilhaBalancoPatrimonial::TfrmGerarPlanilhaBalancoPatrimonial(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaBalancoPatrimonial"));
    setWindowTitle(QStringLiteral("Planilha de Balanço Patrimonial"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width()));
    auto* f = new QFormLayout(areaParametros());
    dtInicial = dataBalanco("dtInicial", areaParametros());
    dtFinal = dataBalanco("dtFinal", areaParametros());
    auto* periodo = new QHBoxLayout;
    auto* rotuloA = new QLabel(QStringLiteral("a"), areaParametros());
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), areaParametros());
    rotuloPeriodo->setBuddy(dtInicial);
    f->addRow(rotuloPeriodo, periodo);
    lkNossaEmpresa = comboEmpresasBalanco(areaParametros());
    auto* rotuloEmpresa = new QLabel(QStringLiteral("&Nossa Zodurad"), areaParametros());
    rotuloEmpresa->setBuddy(lkNossaEmpresa);
    f->addRow(rotuloEmpresa, lkNossaEmpresa);
    auto* espera = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."), areaParametros());
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(areaParametros());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 18);
    espera->addWidget(lblAguarde);
    espera->addWidget(Gauge1, 1);
    f->addRow(espera);
    lblAguarde->hide();
    Gauge1->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 190);
}

void TfrmGerarPlanilhaBalancoPatrimonial::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    preencheEmpresasBalanco(lkNossaEmpresa);
    if (const int padrao = fiscal::sped::RetornaEmpresaParametro(shared::mainConnection().IBTransaction); padrao != 0) {
        const int i = lkNossaEmpresa->findData(padrao);
        if (i >= 0)
            lkNossaEmpresa->setCurrentIndex(i);
    }
    const QDate hoje = shared::hoje();
    dtInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    dtFinal->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
}

void TfrmGerarPlanilhaBalancoPatrimonial::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    preencheEmpresasBalanco(lkNossaEmpresa);
}

void TfrmGerarPlanilhaBalancoPatrimonial::btnConfirmarClick()
{
    // While the workbook is written the gauge lets the screen repaint, so
    // "Gerar Planilha" and "Fechar" stay off: Alt+G or a click then starts
    // no second workbook inside the first, and the form is not closed
    // under it.
    struct Espera {
        TfrmGerarPlanilhaBalancoPatrimonial* f;
        bool confirmar = f->btnConfirmar->isEnabled();
        bool fechar = f->btnFechar->isEnabled();
        ~Espera()
        {
            f->Gauge1->setValue(f->Gauge1->maximum());
            f->Gauge1->hide();
            f->lblAguarde->hide();
            f->btnConfirmar->setEnabled(confirmar);
            f->btnFechar->setEnabled(fechar);
        }
    } espera{this};
    btnConfirmar->setEnabled(false);
    btnFechar->setEnabled(false);
    lblAguarde->show();
    Gauge1->show();
    Gauge1->setValue(1);
    sNomeArquivo = accounting::GeraPlanilhaBalancoPatrimonial(
        shared::mainConnection().IBTransaction, lkNossaEmpresa->currentData().toInt(), lkNossaEmpresa->currentText(),
        dtInicial->date(), dtFinal->date(), dtInicial->text() + QStringLiteral(" a ") + dtFinal->text(), [this] {
            Gauge1->setValue(std::min(Gauge1->value() + 1, Gauge1->maximum()));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    ExecutaShell(sNomeArquivo);
}

// --- Management trial balance --------------------------------------------------------

TfrmRelBalanceteGerencial::TfrmRelBalanceteGerencial(const accounting::DadosBalanceteGerencial& d, const QString& nomeRelatorio,
                                                     const QString& empresa, const QString& periodo, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelBalanceteGerencial"));
    qr.title = QStringLiteral("Balancete Gerencial");
    QRLabel1->text = nomeRelatorio;
    QRLabel1->name = QStringLiteral("qrlNomeRelatorio");
    const int largura = qr.page.printableWidth();

    // Page header: the period and the company under the report's name.
    Band& cabecalho = *PageHeaderBand1;
    const int y = cabecalho.height;
    cabecalho.height += 110;
    cabecalho.addText(0, y + 5, 200, 45, QStringLiteral("Período:")).bold();
    cabecalho.addText(200, y + 5, 900, 45, periodo).withName(QStringLiteral("qrlPeriodo"));
    cabecalho.addText(0, y + 55, 300, 45, QStringLiteral("Nossa Zodurad:")).bold();
    cabecalho.addText(300, y + 55, largura - 300, 45, empresa).withName(QStringLiteral("qrlEmpresa"));

    // One row per printed line: a heading, a section, a line, a total or an
    // analysis line.
    linhas_ = std::make_unique<MemoryRowSource>(
        QStringList{QStringLiteral("conta"), QStringLiteral("secao"), QStringLiteral("descricao"), QStringLiteral("valor"),
                    QStringLiteral("total"), QStringLiteral("titulo_valor"), QStringLiteral("analise"),
                    QStringLiteral("titulo_descricao")});
    const auto valor = [](const platform::Decimal& v) { return QVariant::fromValue(v); };
    const auto cabecalhoColunas = [&](const char* coluna) {
        linhas_->append({QStringLiteral("Conta"), QVariant(), QVariant(), QVariant(), QVariant(), QString::fromUtf8(coluna),
                         QVariant(), QStringLiteral("Descrição")});
    };
    const auto secao = [&](const QString& s) { linhas_->append({QVariant(), s, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}); };
    const auto linha = [&](const QString& ds, const platform::Decimal& v) {
        linhas_->append({QVariant(), QVariant(), ds, valor(v), QVariant(), QVariant(), QVariant(), QVariant()});
    };
    const auto total = [&](const QString& ds, const platform::Decimal& v) {
        linhas_->append({QVariant(), QVariant(), QVariant(), QVariant(), ds, valor(v), QVariant(), QVariant()});
    };
    const accounting::TotaisBalancete t = accounting::CalculaTotaisBalancete(d);

    cabecalhoColunas("Saldo");
    secao(QStringLiteral("ATIVO"));
    for (const accounting::LinhaBalancete& l : d.contas)
        linha(l.descricao, l.valor);
    linha(QStringLiteral("Clientes Em Aberto"), d.clientesEmAberto);
    if (d.outrasReceitasEmAberto > platform::Decimal())
        linha(QStringLiteral("Outras Receitas em Aberto"), d.outrasReceitasEmAberto);
    linha(QStringLiteral("Estoque Atual"), d.estoqueAtual);
    total(QStringLiteral("Total de Ativos:"), t.ativos);
    secao(QStringLiteral("PASSIVO"));
    linha(QStringLiteral("Fornecedores em Aberto"), d.fornecedoresEmAberto);
    linha(QStringLiteral("Despesas em Aberto"), d.despesasEmAberto);
    linha(QStringLiteral("Resultado Acumulado"), t.resultadoAcumulado);
    total(QStringLiteral("Total de Passivos:"), t.ativos);
    cabecalhoColunas("Valor");
    secao(QStringLiteral("RECEITAS"));
    for (const accounting::LinhaBalancete& l : d.receitas)
        linha(l.descricao, l.valor);
    total(QStringLiteral("Total de Receitas Operacionais:"), t.receitasOperacionais);
    for (const accounting::LinhaBalancete& l : d.receitasNaoOperacionais)
        linha(l.descricao, l.valor);
    total(QStringLiteral("Total de Receitas Não Operacionais:"), t.receitasNaoOperacionais);
    total(QStringLiteral("Total de Receitas:"), t.receitas);
    secao(QStringLiteral("CUSTOS"));
    for (const accounting::LinhaBalancete& l : d.custos)
        linha(l.descricao, l.valor);
    linha(QStringLiteral("Estoque Inicial"), d.estoqueInicial);
    linha(QStringLiteral("Estoque Final (valor a deduzir)"), d.estoqueFinal);
    total(QStringLiteral("Total de Custos:"), t.custos);
    total(QStringLiteral("Lucro Bruto:"), t.lucroBruto);
    secao(QStringLiteral("DESPESAS"));
    for (const accounting::LinhaBalancete& l : d.despesasFixas)
        linha(l.descricao, l.valor);
    total(QStringLiteral("Total de Despesas Fixas:"), t.despesasFixas);
    for (const accounting::LinhaBalancete& l : d.despesasVariaveis)
        linha(l.descricao, l.valor);
    total(QStringLiteral("Total de Despesas Variáveis:"), t.despesasVariaveis);
    total(QStringLiteral("Total de Despesas:"), t.despesas);
    total(QStringLiteral("Resultado do Período:"), t.resultado);
    secao(QStringLiteral("ANÁLISE FINANCEIRA"));
    for (const QString& a : accounting::LinhasAnaliseFinanceira(t))
        linhas_->append({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), a, QVariant()});
    qr.source = linhas_.get();

    const int xValor = largura - 400;
    Band& det = *DetailBand1;
    det.name = QStringLiteral("QRSubDetail1");
    det.height = 55;
    det.addField(0, 5, 280, 45, QStringLiteral("conta")).bold();
    det.addField(0, 5, 1200, 45, QStringLiteral("secao")).bold().withSize(10);
    det.addField(300, 5, xValor - 320, 45, QStringLiteral("descricao"));
    det.addField(xValor, 5, 400, 45, QStringLiteral("valor")).withMask(QStringLiteral("###,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    det.addField(300, 5, xValor - 320, 45, QStringLiteral("total")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    det.addField(xValor, 5, 400, 45, QStringLiteral("titulo_valor")).bold().withMask(QStringLiteral("###,###,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    det.addField(300, 5, largura - 300, 45, QStringLiteral("analise"));
    det.addField(300, 5, 600, 45, QStringLiteral("titulo_descricao")).bold();
}

TfrmRelBalanceteGerencial::~TfrmRelBalanceteGerencial() = default;

TfrmParRelBalanceteGerencial::TfrmParRelBalanceteGerencial(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelBalanceteGerencial"));
    setWindowTitle(QStringLiteral("Balancete Gerencial"));
    auto* f = new QFormLayout(areaParametros());
    lkNossaEmpresa = comboEmpresasBalanco(areaParametros());
    auto* rotuloEmpresa = new QLabel(QStringLiteral("&Nossa Zodurad"), areaParametros());
    rotuloEmpresa->setBuddy(lkNossaEmpresa);
    f->addRow(rotuloEmpresa, lkNossaEmpresa);
    dtInicial = dataBalanco("dtInicial", areaParametros());
    dtFinal = dataBalanco("dtFinal", areaParametros());
    auto* periodo = new QHBoxLayout;
    auto* rotuloA = new QLabel(QStringLiteral("a"), areaParametros());
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), areaParametros());
    rotuloPeriodo->setBuddy(dtInicial);
    f->addRow(rotuloPeriodo, periodo);
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Balancete Gerencial"), areaParametros());
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    auto* rotuloNome = new QLabel(QStringLiteral("N&ome do Relatório"), areaParametros());
    rotuloNome->setBuddy(mskNomeRelatorio);
    f->addRow(rotuloNome, mskNomeRelatorio);
    ckbNaoConsiderarEstoque = new QCheckBox(QStringLiteral("Não considerar o valor do es&toque"), areaParametros());
    ckbNaoConsiderarEstoque->setObjectName(QStringLiteral("ckbNaoConsiderarEstoque"));
    f->addRow(QString(), ckbNaoConsiderarEstoque);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 220);
}

TfrmParRelBalanceteGerencial::~TfrmParRelBalanceteGerencial() = default;

void TfrmParRelBalanceteGerencial::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    preencheEmpresasBalanco(lkNossaEmpresa);
    const QDate ontem = shared::hoje().addDays(-1);
    dtInicial->setDate(ontem);
    dtFinal->setDate(ontem);
}

void TfrmParRelBalanceteGerencial::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    preencheEmpresasBalanco(lkNossaEmpresa);
}

platform::ui::ReportPreview* TfrmParRelBalanceteGerencial::btnConfirmarClick()
{
    if (!dtInicial->date().isValid())
        platform::ui::refuse(QStringLiteral("Informe a data inicial do período."));
    if (!dtFinal->date().isValid())
        platform::ui::refuse(QStringLiteral("Informe a data final do período."));
    const int empresa = lkNossaEmpresa->currentData().toInt();
    // The stock positions read below must be current up to the period's end.
    stock::RecalculaEstoqueCustoMedio(0, dtFinal->date(), shared::mainConnection().IBDezeridi);
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    if (!accounting::ExisteEmpresaBalancete(tr, empresa))
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado."));
    layout_ = std::make_unique<TfrmRelBalanceteGerencial>(
        accounting::LeBalanceteGerencial(tr, empresa, dtInicial->date(), dtFinal->date(), ckbNaoConsiderarEstoque->isChecked()),
        mskNomeRelatorio->text(), lkNossaEmpresa->currentText(), dtInicial->text() + QStringLiteral(" a ") + dtFinal->text());
    return layout_->Preview();
}
