/*
 * Builds and runs the parameter screen that generates a configurable spreadsheet from a chosen
 * model, an emission period and an optional company. The two combos keep a key apart from their
 * list, so a key can be set before the list is filled and survives a refill. The date edits have
 * no null of their own, so one reserved date stands for a blank, and the screen reads and writes
 * them through a pair of helpers that translate it. Confirming checks the inputs in turn and then
 * hands them to the report generator. The last function registers this screen and others under the
 * names by which the shell opens them.
 */
#include "reports/forms/UnGerarRelatorio.h"
#include "shared/UnDatas.h"
#include "reports/forms/UnPlanilhaFluxoCaixaConsolidado.h"
#include "reports/forms/UnParRelCurvaABCClientes.h"
#include "reports/forms/UnRelComissoes.h"
#include "reports/forms/UnRelDocumentosFiscais.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "reports/forms/UnRelContasPagasRecebidas.h"
#include "reports/forms/UnRelContasCorrentes.h"
#include "reports/forms/UnRelFluxoCaixaPrevisto.h"
#include "reports/forms/UnRelMovimentoFinanceiro.h"
#include "reports/forms/UnRelResultadoVendas.h"
#include "shell/forms/BotoesTela.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "reports/UnGerarRelatorio.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnBorderoPagtoRecebto.h"
#include "reports/forms/UnConsultarHistoricoFinanceiro.h"
#include "reports/forms/UnDetalhesRelatorio.h"
#include "reports/forms/UnParticipacaoProprietarios.h"
#include "reports/forms/UnPlanilhaPagamentoRoyalties.h"
#include "reports/forms/UnRelParticipacaoFornecedores.h"
#include "reports/forms/UnRelProprietarios.h"
#include "reports/forms/UnRelVendas.h"
#include "reports/forms/UnMetasVenda.h"
#include "reports/forms/UnRelReciboAgrupadoRecebto.h"
#include "reports/forms/UnAvaliacaoComercial.h"
#include "reports/forms/UnRelSaldoClientes.h"
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "reports/forms/UnTabelaRelatorio.h"
#include "reports/forms/UnRelCustoEntradas.h"
#include "reports/forms/UnPlanilhaArmazenagem.h"
#include "reports/forms/UnRelFaturamentoVenda.h"
#include "reports/forms/UnRelProdutosGrupo.h"
#include "reports/forms/UnRelSolicitacoesClientes.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"
#include "shell/UnSugestaoData.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnSugestaoData.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

// The smallest date of the edits stands for "no date".
const QDate kSemData(1899, 12, 30);

// Makes a date edit that can look blank. Qt shows the special value text whenever the edit holds
// its minimum date, so the minimum and the "no date" value must stay the same date; a different
// minimum would make the reserved date appear as a real one. The text is one space because Qt
// needs some text there to replace the date. The edit starts out blank.
QDateEdit* criaData(const QString& nome, QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(nome);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(kSemData);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(kSemData);
    return edit;
}

}  // namespace

namespace reports::forms {

ComboChave::ComboChave(QWidget* parent) : QComboBox(parent)
{
    // Only the user's choice replaces the key; filling the combo does not.
    connect(this, &QComboBox::activated, this, [this](int indice) { chave_ = itemData(indice); });
}

// Refills the items and then selects the kept key again, since filling the list says nothing about
// which key was chosen. This lets the screen reload its lists without losing the user's choice.
void ComboChave::carrega(const QString& lista, const QString& vazio)
{
    data::forms::encheListaLookUp(this, lista, vazio);
    mostraChave();
}

// The key is stored even when the list is still empty or does not hold it; a later carrega finds
// it and shows it.
void ComboChave::setKeyValue(const QVariant& chave)
{
    chave_ = chave;
    mostraChave();
}

void ComboChave::mostraChave()
{
    // A key the list does not hold shows no text (the empty item shows its
    // own only when no key is set).
    int indice = chave_.isNull() ? 0 : -1;
    // Starts at 1 because item 0 is the empty item. Keys are compared as 64-bit numbers, so the
    // integer type held by the variant does not matter. With the items empty, 5 and 8, key 8
    // selects index 2, key 9 leaves -1 and shows no text, and a null key skips the loop and
    // selects index 0.
    for (int i = 1; i < count() && !chave_.isNull(); ++i)
        if (itemData(i).toLongLong() == chave_.toLongLong())
            indice = i;
    // Keeps listeners of the index change signals from taking this for a new choice; only the
    // display is being brought in line with the key.
    const QSignalBlocker bloqueio(this);
    setCurrentIndex(indice);
}

}  // namespace reports::forms

TfrmGerarRelatorio::TfrmGerarRelatorio(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmGerarRelatorio"));
    setWindowTitle(QStringLiteral("Planilha de Operações Comerciais"));
    btnConfirmar->setText(QStringLiteral("Gerar Planilha"));
    btnConfirmar->setFixedWidth(100);

    QWidget* area = areaParametros();
    auto* grade = new QGridLayout(area);

    grade->addWidget(new QLabel(QStringLiteral("Planilha"), area), 0, 0);
    lkRelatorio = new reports::forms::ComboChave(area);
    lkRelatorio->setObjectName(QStringLiteral("lkRelatorio"));
    grade->addWidget(lkRelatorio, 0, 1, 1, 3);
    sbIncluir = new QToolButton(area);
    sbIncluir->setObjectName(QStringLiteral("sbIncluir"));
    sbIncluir->setText(QStringLiteral("+"));
    sbIncluir->setToolTip(QStringLiteral("Criar um novo modelo de planilha de operações comerciais"));
    grade->addWidget(sbIncluir, 0, 4);
    sbDetalhes = new QToolButton(area);
    sbDetalhes->setObjectName(QStringLiteral("sbDetalhes"));
    sbDetalhes->setText(QStringLiteral("..."));
    sbDetalhes->setToolTip(QStringLiteral("Consultar o modelo de planilha de operações comerciais"));
    grade->addWidget(sbDetalhes, 0, 5);

    grade->addWidget(new QLabel(QStringLiteral("Emissão de "), area), 1, 0);
    dtInicial = criaData(QStringLiteral("dtInicial"), area);
    grade->addWidget(dtInicial, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("até"), area), 1, 2);
    dtFinal = criaData(QStringLiteral("dtFinal"), area);
    grade->addWidget(dtFinal, 1, 3);
    btnSugerirDataEmissao = new QPushButton(QStringLiteral("..."), area);
    btnSugerirDataEmissao->setObjectName(QStringLiteral("btnSugerirDataEmissao"));
    btnSugerirDataEmissao->setToolTip(QStringLiteral("Criar Período de Emissão"));
    grade->addWidget(btnSugerirDataEmissao, 1, 4);
    btnApagarPeriodoEmissao = new QPushButton(QStringLiteral("X"), area);
    btnApagarPeriodoEmissao->setObjectName(QStringLiteral("btnApagarPeriodoEmissao"));
    btnApagarPeriodoEmissao->setToolTip(QStringLiteral("Cancelar o período de Emissão"));
    grade->addWidget(btnApagarPeriodoEmissao, 1, 5);

    Label4 = new QLabel(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")), area);
    Label4->setObjectName(QStringLiteral("Label4"));
    grade->addWidget(Label4, 2, 0);
    lkEmpresa = new reports::forms::ComboChave(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    grade->addWidget(lkEmpresa, 2, 1, 1, 3);

    // The confirm handler stops by throwing, and Qt does not support exceptions that leave a slot,
    // so the call goes through runGuarded.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(sbIncluir, &QToolButton::clicked, this, [this] { sbIncluirClick(); });
    connect(sbDetalhes, &QToolButton::clicked, this, [this] { sbDetalhesClick(); });
    connect(btnSugerirDataEmissao, &QPushButton::clicked, this, [this] { btnSugerirDataEmissaoClick(); });
    connect(btnApagarPeriodoEmissao, &QPushButton::clicked, this, [this] { LimpaPeriodo(1); });
    // Qt emits editingFinished when the user presses Enter or leaves the field, not on setDate, so
    // the two handlers can change each other's edit without triggering one another.
    connect(dtInicial, &QDateEdit::editingFinished, this, [this] { dtInicialExit(); });
    connect(dtFinal, &QDateEdit::editingFinished, this, [this] { dtFinalExit(); });

    resize(460, 167);
}

// Turns the reserved date into a null QDate, so callers need only test isValid().
QDate TfrmGerarRelatorio::data(const QDateEdit* edit)
{
    return edit->date() == kSemData ? QDate() : edit->date();
}

// The reverse of data(). An invalid date has to be replaced by the reserved one, because QDateEdit
// ignores setDate with an invalid date and would go on showing the old value.
void TfrmGerarRelatorio::setData(QDateEdit* edit, const QDate& data)
{
    edit->setDate(data.isValid() ? data : kSemData);
}

// Refills both lists each time it runs, so models added or renamed meanwhile show up. The chosen
// keys stay, and it does not matter whether FormShow has already set them.
void TfrmGerarRelatorio::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    lkRelatorio->carrega(QStringLiteral("IBQ_Relatorio"));
    lkEmpresa->carrega(QStringLiteral("IBQ_Empresa"), QStringLiteral("<TODAS>"));
}

// Without access permission it stops early, leaving the dates blank and no model chosen. Otherwise
// the period starts as a single day, today in both edits.
void TfrmGerarRelatorio::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    if (!PermissaoAcesso)
        return;
    setData(dtInicial, shared::hoje());
    setData(dtFinal, shared::hoje());
    Label4->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    auto& conexao = shared::mainConnection();
    // No model of this kind: none chosen (0 names no model).
    const int primeiro = reports::RetornaPrimeiroRelatorio(conexao.IBDezeridi);
    lkRelatorio->setKeyValue(primeiro > 0 ? QVariant(primeiro) : QVariant());
    reports::AtualizaNomesCategorias(conexao.IBDezeridi, conexao.IBT_Gen);
}

void TfrmGerarRelatorio::btnConfirmarClick()
{
    // Warns and then throws, so it never returns to the handler: each check below can rely on the
    // earlier ones having passed, and only the first missing input is reported.
    const auto recusa = [](const QString& texto) {
        platform::ui::showWarning(texto);
        throw platform::SilentAbort();
    };
    const QVariant relatorio = lkRelatorio->keyValue();
    if (relatorio.isNull() || relatorio.toInt() <= 0)
        recusa(QStringLiteral("Informe o relatório para geração."));
    const QDate inicial = data(dtInicial);
    if (!inicial.isValid())
        recusa(QStringLiteral("Informe a data inicial."));
    const QDate final_ = data(dtFinal);
    if (!final_.isValid())
        recusa(QStringLiteral("Informe a data final."));
    // A null company key, which the combo shows as "<TODAS>", is passed on as 0.
    const QVariant empresa = lkEmpresa->keyValue();
    GerarRelatorioConfiguravel(relatorio.toInt(), empresa.isNull() ? 0 : empresa.toInt(), true, inicial, final_,
                               shared::mainConnection().IBDezeridi);
}

void TfrmGerarRelatorio::sbIncluirClick()
{
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->AbreTelaRegistrada(QStringLiteral("TfrmTabelaRelatorio"), "INC");
}

// Opens the models register on the model chosen here. Nothing happens when no model is chosen or
// there is no main menu.
void TfrmGerarRelatorio::sbDetalhesClick()
{
    const QVariant relatorio = lkRelatorio->keyValue();
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (relatorio.isNull() || !mw)
        return;
    // Taken before the other screen opens, while the combo is sure to show the model that was
    // clicked.
    const QString nome = lkRelatorio->currentText();
    // The cast gives null both when no screen came back and when it is of another type; the
    // caption is then left alone.
    auto* tela = qobject_cast<TfrmTabelaRelatorio*>(
        mw->AbreRegistro(QStringLiteral("TfrmTabelaRelatorio"), QStringLiteral("id_relatorio"), relatorio.toInt(), false));
    if (!tela)
        return;
    tela->it_sNomePlanilha = nome;
    tela->setWindowTitle(QStringLiteral("Configurações de Planilhas de Operações Comerciais - ") + nome);
}

// Blank edits go in as null dates, and an invalid date coming back blanks its edit again through
// setData.
void TfrmGerarRelatorio::btnSugerirDataEmissaoClick()
{
    QDate inicial = data(dtInicial);
    QDate final = data(dtFinal);
    shell::forms::SugerePeriodo(inicial, final, 1);
    setData(dtInicial, inicial);
    setData(dtFinal, final);
}

// Only option 1 clears the period; any other value does nothing.
void TfrmGerarRelatorio::LimpaPeriodo(int opcao)
{
    if (opcao != 1)
        return;
    setData(dtInicial, QDate());
    setData(dtFinal, QDate());
}

// Keeps the period either filled at both ends or blank at both. Clearing the start clears the end
// too; a start of 05/05 with a blank end makes the end 05/05. Two filled dates are left as they
// are.
void TfrmGerarRelatorio::dtInicialExit()
{
    if (!data(dtInicial).isValid())
        setData(dtFinal, QDate());
    if (!data(dtFinal).isValid())
        setData(dtFinal, data(dtInicial));
}

// The mirror of dtInicialExit, led by the end date: a blank end clears the start, and an end of
// 10/05 with a blank start makes the start 10/05.
void TfrmGerarRelatorio::dtFinalExit()
{
    if (!data(dtFinal).isValid())
        setData(dtInicial, QDate());
    if (!data(dtInicial).isValid())
        setData(dtInicial, data(dtFinal));
}

namespace reports::forms {

// Must run before a screen is opened by name. The strings have to match those used by callers
// exactly, such as "TfrmTabelaRelatorio" in the two button handlers above.
void installReportsForms()
{
    // This factory leaves its parent argument unused, so the screen is created without that
    // parent, unlike the other forms registered here.
    shell::registerForm(QStringLiteral("TfrmGerarRelatorio"), [](QWidget*) -> QWidget* { return new TfrmGerarRelatorio; });
    shell::registerForm(QStringLiteral("TfrmTabelaRelatorio"), [](QWidget* parent) -> QWidget* { return new TfrmTabelaRelatorio(parent); });
    // The model configured is the one the models register shows.
    shell::registerForm(QStringLiteral("TfrmDetalhesRelatorio"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDetalhesRelatorio(0, parent); });
    installRelContasPagarReceber();
    installRelContasPagasRecebidas();
    installRelContasCorrentes();
    installRelFluxoCaixaPrevisto();
    installBorderoPagtoRecebto();
    installRelatoriosGestaoFinanceira();
    installRelDocumentosFiscais();
    installPlanilhaFluxoCaixaConsolidado();
    installRelComissoes();
    installRelSaldoClientes();
    installRelMovimentoFinanceiro();
    installConsultarHistoricoFinanceiro();
    installRelResultadoVendas();
    installCurvaABCClientes();
    installParticipacaoProprietarios();
    installPlanilhaPagamentoRoyalties();
    installRelParticipacaoFornecedores();
    installRelProprietarios();
    installAvaliacaoComercial();
    installRelVendas();
    installMetasVenda();
    installRelCustoEntradas();
    installPlanilhaArmazenagem();
    installRelFaturamentoVenda();
    installRelProdutosGrupo();
    installRelSolicitacoesClientes();
    shell::registerForm(QStringLiteral("TfrmParRelatorioEntradaSaida"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelatorioEntradaSaida(parent); });
}

}  // namespace reports::forms
