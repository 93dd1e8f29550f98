/*
 * Builds a tabbed form that applies bulk changes to the people currently selected. Showing the
 * form refreshes captions and the default credit validity; activating it refills the lookup combos
 * and recounts the selection. Each page's button gathers its widgets into a plain struct and
 * passes it to a people:: function, so no update logic lives here. The four data updates run
 * through comGauge, which turns their step callback into a progress bar sized by iQtdeSelecionado.
 * The app update runs without the gauge and reports its failure counts instead.
 */
#include "people/forms/PeopleForms.h"
#include "shared/UnDatas.h"
#include "data/forms/ListaLookUpTela.h"
#include "people/forms/UnAlteraVendedorCliente.h"

#include "data/UndmLookUp.h"
#include "people/UnAtualizarPessoas.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::ui::Icon;

namespace {

// Caption of the entry that leaves a field as it is. It is held as UTF-8 bytes because of the "ã",
// so each use goes through QString::fromUtf8, not QLatin1String.
const char* const kNaoAlterar = "<Não Alterar>";

// Integer key of the chosen entry. A combo with no current item, or an entry whose data is not a
// number, gives 0.
int chaveAtualizar(const QComboBox* combo) { return combo->currentData().toInt(); }

// Reads an amount typed the Brazilian way, with a decimal comma, so "2,50" is two and a half.
platform::Decimal valorAtualizar(const QLineEdit* e)
{
    // Surrounding blanks are trimmed first; text that does not parse gives a default Decimal
    // instead of an error.
    return platform::Decimal::parseBrazilian(e->text().trimmed()).value_or(platform::Decimal());
}

}  // namespace

// Creates the whole layout in code. Apart from cbAtivo, the combos stay empty here, since
// AtualizaListas fills them at activation, so nothing in the constructor may rely on their
// contents.
TfrmAlteraVendedorCliente::TfrmAlteraVendedorCliente(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmAlteraVendedorCliente"));
    setWindowTitle(QStringLiteral("Atualizar Pessoas"));
    // The inherited confirm button has no single action to stand for here, so it is hidden and the
    // page buttons do the work.
    btnConfirmar->setVisible(false);
    auto* coluna = new QVBoxLayout(areaParametros());
    auto* topo = new QHBoxLayout;
    lblSelecionados = new QLabel(areaParametros());
    lblSelecionados->setObjectName(QStringLiteral("lblSelecionados"));
    lblSelecionados->setMinimumWidth(560);
    btnAlterarSelecao = shell::forms::botaoNomeado(QStringLiteral("btnAlterarSelecao"), QStringLiteral("Alterar Seleção de Pessoas"),
                                                   areaParametros());
    topo->addWidget(lblSelecionados, 1);
    topo->addWidget(btnAlterarSelecao);
    coluna->addLayout(topo);
    paginas = new QTabWidget(areaParametros());
    paginas->setObjectName(QStringLiteral("paginas"));
    coluna->addWidget(paginas);
    // The minimum contents length gives the combos a usable width while they are still empty.
    auto combo = [](QWidget* pai, const char* nome) {
        auto* c = new QComboBox(pai);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(30);
        return c;
    };
    auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
        return shell::forms::botaoNomeado(QLatin1String(nome), texto, pai);
    };
    // Puts widgets side by side in a form row. The first one gets stretch 1 and the rest 0, so the
    // combo takes the spare width and its button keeps its natural size.
    auto linha = [](std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : ws)
            l->addWidget(w, w == *ws.begin() ? 1 : 0);
        return l;
    };

    // --- 1. Dados Gerais
    auto* p1 = new QWidget;
    auto* f1 = new QFormLayout(p1);
    lkRegiao1 = combo(p1, "lkRegiao1");
    f1->addRow(QStringLiteral("Região 1:"), lkRegiao1);
    lkRegiao2 = combo(p1, "lkRegiao2");
    f1->addRow(QStringLiteral("Região 2:"), lkRegiao2);
    lblSituacao = new QLabel(QStringLiteral("Situação:"), p1);
    lkSituacao = combo(p1, "lkSituacao");
    f1->addRow(lblSituacao, lkSituacao);
    lkFormaPagto = combo(p1, "lkFormaPagto");
    f1->addRow(QStringLiteral("Forma de Pagto:"), lkFormaPagto);
    lkPlanoPagto = combo(p1, "lkPlanoPagto");
    f1->addRow(QStringLiteral("Plano de Pagto:"), lkPlanoPagto);
    lkCentroCusto = combo(p1, "lkCentroCusto");
    f1->addRow(QStringLiteral("Centro de Custo:"), lkCentroCusto);
    lkConta = combo(p1, "lkConta");
    f1->addRow(QStringLiteral("Conta p/ Cobrança:"), lkConta);
    lblGrupo = new QLabel(QStringLiteral("Grupo Financeiro:"), p1);
    lkGrupo = combo(p1, "lkGrupo");
    f1->addRow(lblGrupo, lkGrupo);
    lkCategoria = combo(p1, "lkCategoria");
    f1->addRow(QStringLiteral("Opção de Uso dos Produtos:"), lkCategoria);
    lkTabelaPreco = combo(p1, "lkTabelaPreco");
    btnConsultarTabelaPreco = botao(p1, "btnConsultarTabelaPreco", QStringLiteral("Consultar a Tabela de Preços"));
    f1->addRow(QStringLiteral("Tabela de Preços:"), linha({lkTabelaPreco, btnConsultarTabelaPreco}));
    cbAtivo = combo(p1, "cbAtivo");
    // This list is fixed and is not among those AtualizaListas fills. Its data (0 keep, 1
    // activate, 2 deactivate) goes unchanged into InformacoesPessoas::ativo, so the numbers must
    // stay in step with the code that reads that field.
    cbAtivo->addItem(QString::fromUtf8(kNaoAlterar), 0);
    cbAtivo->addItem(QStringLiteral("Alterar p/ Ativa"), 1);
    cbAtivo->addItem(QStringLiteral("Alterar p/ Inativa"), 2);
    f1->addRow(QStringLiteral("Ativa / Inativa:"), cbAtivo);
    lkNatureza = combo(p1, "lkNatureza");
    btnPesquisaNatureza = botao(p1, "btnPesquisaNatureza", QStringLiteral("Pesquisar"));
    f1->addRow(QStringLiteral("Natureza Operação:"), linha({lkNatureza, btnPesquisaNatureza}));
    lkFrete = combo(p1, "lkFrete");
    f1->addRow(QStringLiteral("Tipo de Frete:"), lkFrete);
    lkTransportador = combo(p1, "lkTransportador");
    btnPesquisaTransportador = botao(p1, "btnPesquisaTransportador", QStringLiteral("Pesquisar "));
    f1->addRow(QStringLiteral("Transportador:"), linha({lkTransportador, btnPesquisaTransportador}));
    btnAlterarInformacoes = botao(p1, "btnAlterarInformacoes", QStringLiteral("Alterar Informações"));
    f1->addRow(btnAlterarInformacoes);
    paginas->addTab(p1, QStringLiteral("1. Dados Gerais"));

    // --- 2. Comissões
    auto* p2 = new QWidget;
    auto* g2 = new QGridLayout(p2);
    // The order sets the index used in all the five-element arrays: FormShow renames entries 0 and
    // 1, and AlteraComissao copies by the same index.
    const char* const rotulos[] = {"Vendedor:", "Supervisor:", "Comissionado 3:", "Comissionado 4:", "Comissionado 5:"};
    auto* comissoes = new QGroupBox(QStringLiteral("Alterar as Comissões"), p2);
    auto* gc = new QGridLayout(comissoes);
    // Row k of both grids belongs to commissioned person k, while object names count from 1: k = 0
    // gives lkComissionado1, edtComissao1 and so on. The combo's first name is replaced for that
    // reason.
    for (int k = 0; k < 5; ++k) {
        lblComissionado[k] = new QLabel(QString::fromUtf8(rotulos[k]), p2);
        lkComissionado[k] = combo(p2, "lkComissionado");
        lkComissionado[k]->setObjectName(QStringLiteral("lkComissionado%1").arg(k + 1));
        g2->addWidget(lblComissionado[k], k, 0);
        g2->addWidget(lkComissionado[k], k, 1);
        // chopped(1) drops the colon of the row label, so "Supervisor:" becomes "Alterar a
        // comissão do Supervisor".
        ckComissao[k] = new QCheckBox(QStringLiteral("Alterar a comissão do ") + QString::fromUtf8(rotulos[k]).chopped(1), comissoes);
        ckComissao[k]->setObjectName(QStringLiteral("ckComissao%1").arg(k + 1));
        edtComissao[k] = new QLineEdit(comissoes);
        edtComissao[k]->setObjectName(QStringLiteral("edtComissao%1").arg(k + 1));
        edtComissao[k]->setText(QStringLiteral("0,00"));
        edtComissao[k]->setMaximumWidth(90);
        ckAntecipado[k] = new QCheckBox(QStringLiteral("Pagto Antecipado"), comissoes);
        ckAntecipado[k]->setObjectName(QStringLiteral("ckAntecipado%1").arg(k + 1));
        gc->addWidget(ckComissao[k], k, 0);
        gc->addWidget(edtComissao[k], k, 1);
        gc->addWidget(ckAntecipado[k], k, 2);
        // ckAdicional[0] is left null, so code that walks the array has to test the pointer first.
        if (k > 0) {
            ckAdicional[k] = new QCheckBox(QStringLiteral("Comissão Adicional"), comissoes);
            ckAdicional[k]->setObjectName(QStringLiteral("ckAdicional%1").arg(k + 1));
            gc->addWidget(ckAdicional[k], k, 3);
        }
    }
    g2->addWidget(comissoes, 5, 0, 1, 2);
    btnAlterarComissao = botao(p2, "btnAlterarComissao", QStringLiteral("Alterar Comissão de Venda"));
    g2->addWidget(btnAlterarComissao, 6, 0, 1, 2);
    g2->setRowStretch(7, 1);
    paginas->addTab(p2, QStringLiteral("2. Comissões"));

    // --- 3. Apagar
    auto* p3 = new QWidget;
    auto* g3 = new QGridLayout(p3);
    // The position of each caption is its meaning: ApagaInformacoes maps ckApaga[k] to a flag by
    // index alone, and FormShow renames entries 0, 3 and 7. A reordering here has to be repeated
    // in both places.
    const char* const apagar[] = {"Novo Vendedor",   "Região 1",          "Região 2",         "Situação",
                                  "Forma de Pagto",  "Plano de Pagto",    "Conta p/ Cobrança", "Grupo Financeiro",
                                  "Tabela de Preços", "Centro de Custo"};
    // Fills two columns row by row: k = 5, "Plano de Pagto", lands in row 2, column 1. Ten boxes
    // use rows 0 to 4, which is why the button sits in row 5.
    for (int k = 0; k < 10; ++k) {
        ckApaga[k] = new QCheckBox(QString::fromUtf8(apagar[k]), p3);
        ckApaga[k]->setObjectName(QStringLiteral("ckApaga%1").arg(k + 1));
        g3->addWidget(ckApaga[k], k / 2, k % 2);
    }
    btnApagar = botao(p3, "btnApagar", QStringLiteral("Apagar Informações"));
    g3->addWidget(btnApagar, 5, 0, 1, 2);
    g3->setRowStretch(6, 1);
    paginas->addTab(p3, QStringLiteral("3. Apagar Informações"));

    // --- 4. Crédito
    auto* p4 = new QWidget;
    auto* g4 = new QGridLayout(p4);
    ckLimite = new QCheckBox(QStringLiteral("Alterar valor do Limite de Crédito para"), p4);
    ckLimite->setObjectName(QStringLiteral("ckLimite"));
    edtLimite = new QLineEdit(QStringLiteral("0,00"), p4);
    edtLimite->setObjectName(QStringLiteral("edtLimite"));
    ckValidade = new QCheckBox(QStringLiteral("Alterar Data de Validade do limite de crédito para"), p4);
    ckValidade->setObjectName(QStringLiteral("ckValidade"));
    edtValidade = new QLineEdit(p4);
    edtValidade->setObjectName(QStringLiteral("edtValidade"));
    // The mask fixes the layout dd/MM/yyyy, the same format FormShow writes and AlteraCredito
    // parses; the three have to change together.
    edtValidade->setInputMask(QStringLiteral("99/99/9999"));
    ckSituacaoCredito = new QCheckBox(QStringLiteral("Alterar a Situação do Crédito para"), p4);
    ckSituacaoCredito->setObjectName(QStringLiteral("ckSituacaoCredito"));
    lkSituacaoCredito = combo(p4, "lkSituacaoCredito");
    g4->addWidget(ckLimite, 0, 0);
    g4->addWidget(edtLimite, 0, 1);
    g4->addWidget(ckValidade, 1, 0);
    g4->addWidget(edtValidade, 1, 1);
    g4->addWidget(ckSituacaoCredito, 2, 0);
    g4->addWidget(lkSituacaoCredito, 2, 1);
    btnAlterarCredito = botao(p4, "btnAlterarCredito", QStringLiteral("Alterar Situação de Crédito"));
    g4->addWidget(btnAlterarCredito, 3, 0, 1, 2);
    g4->setRowStretch(4, 1);
    // Each value field follows its check box. The fields are disabled by hand first because
    // toggled fires only on a change, and the boxes start unticked. The first pair spells out its
    // type so that the list has one element type for widgets of different classes.
    for (auto [caixa, campo] : {std::pair<QCheckBox*, QWidget*>{ckLimite, edtLimite}, {ckValidade, edtValidade},
                                {ckSituacaoCredito, lkSituacaoCredito}}) {
        campo->setEnabled(false);
        connect(caixa, &QCheckBox::toggled, campo, &QWidget::setEnabled);
    }
    paginas->addTab(p4, QStringLiteral("4. Crédito"));

    // --- 5. APP
    auto* p5 = new QWidget;
    auto* l5 = new QVBoxLayout(p5);
    auto* app = new QGroupBox(QStringLiteral("APP Força de Vendas"), p5);
    auto* la = new QVBoxLayout(app);
    ckIgnorarAtualizados = new QCheckBox(QStringLiteral("Ignorar pessoas já atualizadas"), app);
    ckIgnorarAtualizados->setObjectName(QStringLiteral("ckIgnorarAtualizados"));
    // Ticked by default, so people already updated are skipped unless the user asks for them.
    ckIgnorarAtualizados->setChecked(true);
    btnAtualizarApp = botao(app, "btnAtualizarApp", QStringLiteral("Atualizar no APP"));
    la->addWidget(ckIgnorarAtualizados);
    la->addWidget(btnAtualizarApp);
    l5->addWidget(app);
    l5->addStretch();
    paginas->addTab(p5, QStringLiteral("5. APP"));

    // The waiting label and the gauge sit below the tabs, not inside one, because the update
    // buttons of several pages share them through comGauge.
    auto* pe = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde "), areaParametros());
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge1 = new QProgressBar(areaParametros());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    pe->addWidget(lblAguarde);
    pe->addWidget(Gauge1, 1);
    coluna->addLayout(pe);
    lblAguarde->setVisible(false);
    Gauge1->setVisible(false);

    // Wires a button to an action through shell::forms::aoClicar, so all the buttons of this form
    // take the same route.
    auto clique = [this](QPushButton* b, std::function<void()> acao) { shell::forms::aoClicar(this, b, std::move(acao)); };
    clique(btnAlterarInformacoes, [this] { AlteraInformacoes(); });
    clique(btnAlterarComissao, [this] { AlteraComissao(); });
    clique(btnApagar, [this] { ApagaInformacoes(); });
    clique(btnAlterarCredito, [this] { AlteraCredito(); });
    clique(btnAtualizarApp, [this] { AtualizaApp(); });
    // Only opens the selection form. The new count is picked up by FormActivate when this form
    // becomes active again.
    clique(btnAlterarSelecao, [this] {
        if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
            menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
    });
    // A result of 0 or less leaves the current choice alone. findData returns -1 for a key that is
    // not in the list, and std::max turns that into index 0, so the combo falls back to its first
    // entry.
    clique(btnPesquisaNatureza, [this] {
        if (const int id = SelecionaNaturezaOperacao(); id > 0)
            lkNatureza->setCurrentIndex(std::max(0, lkNatureza->findData(id)));
    });
    // Same handling as the search above, with the people search given the category "T".
    clique(btnPesquisaTransportador, [this] {
        if (const int id = SelecionaPessoa(QStringLiteral("T")); id > 0)
            lkTransportador->setCurrentIndex(std::max(0, lkTransportador->findData(id)));
    });
    // Needs a real table key: with 0, as when no table is chosen, the click does nothing.
    clique(btnConsultarTabelaPreco, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (menu && chaveAtualizar(lkTabelaPreco) > 0)
            menu->AbreRegistro(QStringLiteral("TfrmTabelaPreco"), QStringLiteral("ID_TABELA_PRECO"), chaveAtualizar(lkTabelaPreco),
                               false);
    });
    resize(860, 640);
}

// Replaces the default captions with the category names configured for this installation, then
// sets the suggested credit validity. It starts again on the first page at each showing.
void TfrmAlteraVendedorCliente::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    paginas->setCurrentIndex(0);
    auto nome = [](const char* chave) { return NomeCategoriaPessoa(QLatin1String(chave)).trimmed(); };
    // An empty name keeps the caption already on the widget. A name has to reach every place that
    // shows it: the row label, the commission box and the clearing box on page 3.
    if (const QString v = nome("Vendedor"); !v.isEmpty()) {
        lblComissionado[0]->setText(v + QLatin1Char(':'));
        ckComissao[0]->setText(QStringLiteral("Alterar a comissão do ") + v);
        ckApaga[0]->setText(QStringLiteral("Novo ") + v);
    }
    if (const QString s = nome("Supervisor"); !s.isEmpty()) {
        lblComissionado[1]->setText(s + QLatin1Char(':'));
        ckComissao[1]->setText(QStringLiteral("Alterar a comissão do ") + s);
    }
    // Index 3 is the "Situação" box of page 3, and index 7 below is "Grupo Financeiro"; both
    // follow the caption order set in the constructor.
    if (const QString s = nome("Situacao"); !s.isEmpty()) {
        lblSituacao->setText(s + QLatin1Char(':'));
        ckApaga[3]->setText(s);
    }
    if (const QString g = nome("Grupo"); !g.isEmpty()) {
        lblGrupo->setText(g + QLatin1Char(':'));
        ckApaga[7]->setText(g);
    }
    // Today plus the configured number of days. It is only a suggestion: it is used when
    // ckValidade is ticked, and showing the form again overwrites what was typed.
    edtValidade->setText(shared::hoje().addDays(RetornaDiasValidadeCredito()).toString(QStringLiteral("dd/MM/yyyy")));
}

// Runs at each activation and not just at the first showing, so changes made in other forms, above
// all to the selection, are reflected on return.
void TfrmAlteraVendedorCliente::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    AtualizaListas();
    ContaSelecionados();
}

// Pairs each combo with the lookup list that feeds it. Several combos share a list: both regions
// use one, seller and supervisor another, and commissioned 3 to 5 a third. A new lookup combo
// needs a row here or it stays empty.
void TfrmAlteraVendedorCliente::AtualizaListas()
{
    const std::pair<QComboBox*, const char*> listas[] = {
        {lkRegiao1, "IBQ_Regiao_Venda"},
        {lkRegiao2, "IBQ_Regiao_Venda"},
        {lkSituacao, "IBQ_Situacao"},
        {lkFormaPagto, "IBQ_TP_Pagto"},
        {lkPlanoPagto, "IBQ_PlanoPagamento"},
        {lkCentroCusto, "IBQ_CentroCusto"},
        {lkConta, "IBQ_Conta"},
        {lkGrupo, "IBQ_Grupo_Empresa"},
        {lkCategoria, "IBQ_CategoriaConsumidor"},
        {lkTabelaPreco, "IBQ_TabelaPreco"},
        {lkNatureza, "IBQ_Nat_Operacao"},
        {lkFrete, "IBQ_Tipo_Frete"},
        {lkTransportador, "IBQ_Transportador"},
        {lkComissionado[0], "IBQ_Vendedor"},
        {lkComissionado[1], "IBQ_Vendedor"},
        {lkSituacaoCredito, "IBQ_SituacaoCredito"},
        {lkComissionado[2], "IBQ_OutrosComissionados"},
        {lkComissionado[3], "IBQ_OutrosComissionados"},
        {lkComissionado[4], "IBQ_OutrosComissionados"},
    };
    for (const auto& [combo, lista] : listas)
        data::forms::encheListaLookUp(combo, QLatin1String(lista), QString::fromUtf8(kNaoAlterar));
}

// Stores the count as well as showing it, since comGauge later takes the gauge's range from
// iQtdeSelecionado.
void TfrmAlteraVendedorCliente::ContaSelecionados()
{
    iQtdeSelecionado = people::ContaPessoasSelecionadasAtualizar();
    lblSelecionados->setText(QStringLiteral("As alterações indicadas abaixo serão feitas nas ") +
                             platform::formatFloat(double(iQtdeSelecionado), QStringLiteral("000,000")) +
                             QStringLiteral(" pessoas selecionadas atualmente."));
}

// The action receives a step function and calls it with the number of people done so far.
// Everything runs synchronously, which is why callers may capture their local structs by
// reference.
void TfrmAlteraVendedorCliente::comGauge(const std::function<void(const std::function<void(int)>&)>& acao)
{
    lblAguarde->setVisible(true);
    Gauge1->setVisible(true);
    // The upper limit is at least 1 because a QProgressBar with the range 0 to 0 shows a busy
    // animation instead of a value.
    Gauge1->setRange(0, std::max(1, iQtdeSelecionado));
    Gauge1->setValue(0);
    // Hides and resets the gauge from a destructor, so this also happens when the action throws.
    struct Esconde {
        TfrmAlteraVendedorCliente* f;
        ~Esconde()
        {
            f->lblAguarde->setVisible(false);
            f->Gauge1->setVisible(false);
            f->Gauge1->setValue(0);
        }
    } esconde{this};
    // QProgressBar ignores a value above its maximum, so the count is capped: with 120 selected, a
    // step of 121 still shows 120.
    acao([this](int feitos) {
        Gauge1->setValue(std::min(feitos, Gauge1->maximum()));
        // Repaints every 50 people to keep the cost low: 120 people give a refresh at 50 and at
        // 100. User input is excluded, so a click cannot start a second update in the middle of
        // this one.
        if (feitos % 50 == 0)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

// Copies page 1 as it stands, including fields left at "<Não Alterar>"; it does no filtering of
// its own. The success message comes after comGauge, so an exception skips it.
void TfrmAlteraVendedorCliente::AlteraInformacoes()
{
    people::InformacoesPessoas i;
    i.regiao1 = chaveAtualizar(lkRegiao1);
    i.regiao2 = chaveAtualizar(lkRegiao2);
    i.situacao = chaveAtualizar(lkSituacao);
    i.formaPagto = chaveAtualizar(lkFormaPagto);
    i.planoPagto = chaveAtualizar(lkPlanoPagto);
    i.centroCusto = chaveAtualizar(lkCentroCusto);
    i.conta = chaveAtualizar(lkConta);
    i.grupo = chaveAtualizar(lkGrupo);
    // The one lookup here whose key is read as text, so chaveAtualizar does not fit.
    i.categoria = lkCategoria->currentData().toString();
    i.tabelaPreco = chaveAtualizar(lkTabelaPreco);
    i.ativo = cbAtivo->currentData().toInt();
    i.natureza = chaveAtualizar(lkNatureza);
    i.frete = chaveAtualizar(lkFrete);
    i.transportadora = chaveAtualizar(lkTransportador);
    comGauge([&i](const std::function<void(int)>& passo) { people::AlteraInformacoesPessoas(i, passo); });
    platform::ui::messageBox(QStringLiteral("Alteração concluída com sucesso!"), Icon::Information);
}

// Sends all five rows whatever is ticked. The commissioned person and the commission are separate
// choices: the combo gives the first, while alterar tells whether the second is to change.
void TfrmAlteraVendedorCliente::AlteraComissao()
{
    people::ComissoesPessoas c;
    for (int k = 0; k < 5; ++k) {
        c.comissionado[k] = chaveAtualizar(lkComissionado[k]);
        c.comissao[k].alterar = ckComissao[k]->isChecked();
        c.comissao[k].percentual = valorAtualizar(edtComissao[k]);
        c.comissao[k].pagtoAntecipado = ckAntecipado[k]->isChecked();
        // The pointer test covers the seller's row, which has no such box and so gives false.
        c.comissao[k].adicional = ckAdicional[k] && ckAdicional[k]->isChecked();
    }
    comGauge([&c](const std::function<void(int)>& passo) { people::AlteraComissoesPessoas(c, passo); });
    platform::ui::messageBox(QStringLiteral("Procedimento concluído com sucesso!"), Icon::Information);
}

void TfrmAlteraVendedorCliente::ApagaInformacoes()
{
    people::ApagaInformacoes a;
    // Same order as the captions in the constructor, not that of page 1: ticking "Conta p/
    // Cobrança", k = 6, sets a.conta, and the cost centre comes last at 9. A flag out of place
    // would clear the wrong field for every selected person.
    bool* campos[] = {&a.vendedor, &a.regiao1, &a.regiao2, &a.situacao, &a.formaPagto,
                      &a.planoPagto, &a.conta, &a.grupo, &a.tabelaPreco, &a.centroCusto};
    for (int k = 0; k < 10; ++k)
        *campos[k] = ckApaga[k]->isChecked();
    comGauge([&a](const std::function<void(int)>& passo) { people::ApagaInformacoesPessoas(a, passo); });
    platform::ui::messageBox(QStringLiteral("Procedimento concluído com sucesso!"), Icon::Information);
}

// Each value travels with its own flag and is read even when its box is unticked, so the flag and
// not the value says what to change.
void TfrmAlteraVendedorCliente::AlteraCredito()
{
    people::CreditoPessoas c;
    c.alterarLimite = ckLimite->isChecked();
    c.limite = valorAtualizar(edtLimite);
    c.alterarValidade = ckValidade->isChecked();
    c.validade = QDate::fromString(edtValidade->text(), QStringLiteral("dd/MM/yyyy"));
    c.alterarSituacao = ckSituacaoCredito->isChecked();
    c.situacao = chaveAtualizar(lkSituacaoCredito);
    comGauge([&c](const std::function<void(int)>& passo) { people::AlteraCreditoPessoas(c, passo); });
    platform::ui::messageBox(QStringLiteral("Alteração concluída com sucesso!"), Icon::Information);
}

void TfrmAlteraVendedorCliente::AtualizaApp()
{
    // Cleared before the call, so a run that throws does not leave the counts of the previous one
    // behind.
    it_iQtdeIncluidoFalha = it_iQtdeAtualizadoFalha = it_iQtdeExcluidoFalha = 0;
    const people::ResultadoAppPessoas r = people::AtualizaPessoasSelecionadasApp(ckIgnorarAtualizados->isChecked());
    it_iQtdeIncluidoFalha = r.falhaInclusao;
    it_iQtdeAtualizadoFalha = r.falhaAlteracao;
    it_iQtdeExcluidoFalha = r.falhaExclusao;
    if (r.falhas() > 0)
        platform::ui::messageBox(QStringLiteral("ATENÇÃO: Existem %1 pessoas desta lista com falha da Inclusão / Atualização / "
                                                "Exclusão.")
                                     .arg(r.falhas()),
                                 Icon::Warning);
    else
        platform::ui::messageBox(QStringLiteral("Atualização executada com sucesso"), Icon::Warning);
}

namespace people::forms {

// Registers a factory under the class name, which lets the form be created by that text; the
// string must match what callers ask for.
void installAlteraVendedorClienteForms()
{
    shell::registerForm(QStringLiteral("TfrmAlteraVendedorCliente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAlteraVendedorCliente(parent); });
}

}  // namespace people::forms
