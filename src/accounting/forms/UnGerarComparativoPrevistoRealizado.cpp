#include "accounting/forms/UnGerarComparativoPrevistoRealizado.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "accounting/UnGerarComparativoPrevistoRealizado.h"
#include "accounting/UnGerarPlanilhaComparativoPrevistoRealizado.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using platform::Decimal;

// The own companies (TdmLookUp.IBQ_Empresa), the choice kept.
void comparativoEmpresas(QComboBox* combo)
{
    data::forms::encheListaLookUp(combo, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QString(), 0});
}

void comparativoEmpresaPadrao(QComboBox* combo)
{
    if (const int padrao = RetornaEmpresaPadrao(); padrao != 0) {
        comparativoEmpresas(combo);
        if (const int i = combo->findData(padrao); i >= 0)
            combo->setCurrentIndex(i);
    }
}

QDateEdit* comparativoData(const char* nome, QWidget* pai)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

// A number typed the Brazilian way: digits, thousands points, decimals.
QLineEdit* comparativoNumero(const char* nome, int casas, bool negativo, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^%1\\d{0,12}(\\.\\d{3})*(,\\d{0,%2})?$")
                               .arg(negativo ? QStringLiteral("-?") : QString())
                               .arg(casas)),
        e));
    e->setMaximumWidth(140);
    return e;
}

Decimal comparativoValor(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? Decimal() : Decimal::parseBrazilian(t).value_or(Decimal());
}

QLabel* comparativoRotulo(const QString& texto, QWidget* alvo, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(alvo);
    return l;
}

// The first and last days of the previous month.
std::pair<QDate, QDate> comparativoMesAnterior()
{
    const QDate hoje = shared::hoje();
    const QDate ultimo = hoje.addDays(-hoje.day());
    return {QDate(ultimo.year(), ultimo.month(), 1), ultimo};
}

// "Parâmetros Gerais" with the period, "Outras Opções" with the company.
struct AbasComparativo {
    QWidget* geral;
    QFormLayout* fGeral;
    QWidget* outras;
    QFormLayout* fOutras;
};

AbasComparativo comparativoAbas(QWidget* area, QTabWidget*& abas)
{
    auto* raiz = new QVBoxLayout(area);
    abas = new QTabWidget(area);
    abas->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(abas);
    AbasComparativo a;
    a.geral = new QWidget;
    a.fGeral = new QFormLayout(a.geral);
    a.outras = new QWidget;
    a.fOutras = new QFormLayout(a.outras);
    abas->addTab(a.geral, QStringLiteral("&1. Parâmetros Gerais"));
    abas->addTab(a.outras, QStringLiteral("&2. Outras Opções"));
    return a;
}

}  // namespace

// --- the comparison ------------------------------------------------------------------

TfrmGerarComparativoPrevistoRealizado::TfrmGerarComparativoPrevistoRealizado(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarComparativoPrevistoRealizado"));
    setWindowTitle(QStringLiteral("Gerar Comparativo Previsto x Realizado"));
    const AbasComparativo a = comparativoAbas(areaParametros(), PageControl1);
    dtInicial = comparativoData("dtInicial", a.geral);
    dtFinal = comparativoData("dtFinal", a.geral);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), a.geral));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    a.fGeral->addRow(comparativoRotulo(QStringLiteral("P&eríodo"), dtInicial, a.geral), periodo);

    lkNossaEmpresa = new QComboBox(a.outras);
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(30);
    a.fOutras->addRow(comparativoRotulo(QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa, a.outras), lkNossaEmpresa);
    cePoVariacaoDespesa = comparativoNumero("cePoVariacaoDespesa", 1, false, a.outras);
    a.fOutras->addRow(comparativoRotulo(QStringLiteral("% de variação aceitável para &despesas"), cePoVariacaoDespesa, a.outras),
                      cePoVariacaoDespesa);
    cePoVariacaoReceita = comparativoNumero("cePoVariacaoReceita", 1, false, a.outras);
    a.fOutras->addRow(comparativoRotulo(QStringLiteral("% de variação aceitável para &receitas"), cePoVariacaoReceita, a.outras),
                      cePoVariacaoReceita);

    setTabOrder(dtInicial, dtFinal);
    setTabOrder(lkNossaEmpresa, cePoVariacaoDespesa);
    setTabOrder(cePoVariacaoDespesa, cePoVariacaoReceita);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 200);
}

void TfrmGerarComparativoPrevistoRealizado::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    PageControl1->setCurrentIndex(0);
    comparativoEmpresaPadrao(lkNossaEmpresa);
    const auto [inicio, fim] = comparativoMesAnterior();
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    LeParametrosVariacao();
    dtInicial->setFocus();
}

void TfrmGerarComparativoPrevistoRealizado::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    comparativoEmpresas(lkNossaEmpresa);
}

void TfrmGerarComparativoPrevistoRealizado::LeParametrosVariacao()
{
    auto& tr = shared::mainConnection().IBTransaction;
    const accounting::ToleranciasVariacao t = accounting::LeParametrosVariacao(tr);
    cePoVariacaoDespesa->setText(t.despesas.toBrazilian(1, false));
    cePoVariacaoReceita->setText(t.receitas.toBrazilian(1, false));
}

void TfrmGerarComparativoPrevistoRealizado::GravaParametrosVariacao()
{
    accounting::GravaParametrosVariacao(shared::mainConnection().IBDezeridi,
                                        {comparativoValor(cePoVariacaoDespesa), comparativoValor(cePoVariacaoReceita)});
}

bool TfrmGerarComparativoPrevistoRealizado::FormClose()
{
    if (PermissaoAcesso)
        shell::runGuarded([this] { GravaParametrosVariacao(); });
    return TfrmParametroProcessamento::FormClose();
}

void TfrmGerarComparativoPrevistoRealizado::btnConfirmarClick()
{
    accounting::ComparativoPrevistoRealizado c;
    c.inicial = dtInicial->date();
    c.final = dtFinal->date();
    c.idEmpresa = lkNossaEmpresa->currentData().toInt();
    c.tolerancias = {comparativoValor(cePoVariacaoDespesa), comparativoValor(cePoVariacaoReceita)};
    if (const QString erro = accounting::ValidaComparativo(c); !erro.isEmpty()) {
        // Back to the page of the field to correct.
        if (c.idEmpresa == 0) {
            PageControl1->setCurrentIndex(1);
            lkNossaEmpresa->setFocus();
        } else {
            PageControl1->setCurrentIndex(0);
            dtInicial->setFocus();
        }
        platform::ui::refuse(erro);
    }
    accounting::GeraComparativo(shared::mainConnection().IBDezeridi, c);
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso"));
}

// --- the workbook --------------------------------------------------------------------

TfrmGerarPlanilhaComparativoPrevistoRealizado::TfrmGerarPlanilhaComparativoPrevistoRealizado(QWidget* parent)
    : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaComparativoPrevistoRealizado"));
    setWindowTitle(QStringLiteral("Gerar Planilha Comparativa do Previsto x Realizado"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 16));
    const AbasComparativo a = comparativoAbas(areaParametros(), PageControl1);
    dtInicial = comparativoData("dtInicial", a.geral);
    dtFinal = comparativoData("dtFinal", a.geral);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), a.geral));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    a.fGeral->addRow(comparativoRotulo(QStringLiteral("&Período de"), dtInicial, a.geral), periodo);
    ceSaldoIncial = comparativoNumero("ceSaldoIncial", 2, true, a.geral);
    a.fGeral->addRow(comparativoRotulo(QStringLiteral("&Saldo Inicial"), ceSaldoIncial, a.geral), ceSaldoIncial);

    lkNossaEmpresa = new QComboBox(a.outras);
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    lkNossaEmpresa->setMinimumContentsLength(30);
    a.fOutras->addRow(comparativoRotulo(QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa, a.outras), lkNossaEmpresa);
    edtNomeRelatorio = new QLineEdit(QStringLiteral("Planilha Comparativa do Previsto x Realizado"), a.outras);
    edtNomeRelatorio->setObjectName(QStringLiteral("edtNomeRelatorio"));
    edtNomeRelatorio->setMaxLength(120);
    a.fOutras->addRow(comparativoRotulo(QStringLiteral("&Nome do Relatório"), edtNomeRelatorio, a.outras), edtNomeRelatorio);

    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, ceSaldoIncial);
    setTabOrder(lkNossaEmpresa, edtNomeRelatorio);
    // Whatever is typed, the editor shows the amount in its own form again.
    connect(ceSaldoIncial, &QLineEdit::editingFinished, this,
            [this] { ceSaldoIncial->setText(comparativoValor(ceSaldoIncial).toBrazilian(2, true)); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 200);
}

void TfrmGerarPlanilhaComparativoPrevistoRealizado::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    PageControl1->setCurrentIndex(0);
    comparativoEmpresaPadrao(lkNossaEmpresa);
    const auto [inicio, fim] = comparativoMesAnterior();
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    ceSaldoIncial->setText(Decimal().toBrazilian(2, true));
    dtInicial->setFocus();
}

void TfrmGerarPlanilhaComparativoPrevistoRealizado::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    comparativoEmpresas(lkNossaEmpresa);
}

void TfrmGerarPlanilhaComparativoPrevistoRealizado::btnConfirmarClick()
{
    accounting::PlanilhaComparativo p;
    p.inicial = dtInicial->date();
    p.final = dtFinal->date();
    p.idEmpresa = lkNossaEmpresa->currentData().toInt();
    p.saldoInicial = comparativoValor(ceSaldoIncial);
    p.nome = edtNomeRelatorio->text();
    if (p.idEmpresa == 0) {
        PageControl1->setCurrentIndex(1);
        lkNossaEmpresa->setFocus();
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad na aba de Outras Opções."));
    }
    try {
        sNomeArquivo = accounting::GeraPlanilhaComparativo(shared::mainConnection().IBTransaction, p);
    } catch (const platform::workbook::WorkbookError&) {
        // The name is already one a file can take: what is left is the
        // folder or the disk refusing the file.
        platform::ui::refuse(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                            "programa Excel instalado nesta máquina."));
    }
    shared::entregaPlanilha(sNomeArquivo, QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + sNomeArquivo,
                            platform::ui::Icon::Warning);
}
