#include "exchange/forms/UnConhecimentoTransporteTerceiros.h"

#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "exchange/UnCTeTerceiros.h"
#include "finance/UnAcoesMovimentoFinanceiro.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// The key takes the digits and the editing keys (backspace, tab, copy,
// paste, cut); any other character typed is dropped without a word.
class SomenteDigitosChaveTerceiros : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->modifiers() & Qt::ControlModifier)
            return !(k->key() == Qt::Key_C || k->key() == Qt::Key_V || k->key() == Qt::Key_X);
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        return !(t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'));
    }
};

QLineEdit* editorTerceiros(QWidget* pai, const char* nome, int largura = 120)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(largura);
    return e;
}

QComboBox* listaTerceiros(QWidget* pai, const char* nome, int caracteres = 30)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(caracteres);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QPushButton* botaoTerceiros(QWidget* pai, const QString& texto, const char* nome, const QString& dica = QString())
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

void erroTerceiros(const char* texto) { platform::ui::refuse(QString::fromUtf8(texto), platform::ui::Icon::Error); }

}  // namespace

TfrmConhecimentoTransporteTerceiros::TfrmConhecimentoTransporteTerceiros(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmConhecimentoTransporteTerceiros"));
    setWindowTitle(QStringLiteral("CT-e de Terceiros"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* v = new QVBoxLayout(ficha);
    auto* g = new QGridLayout;
    v->addLayout(g);
    int linha = 0;
    // A label (with its buddy for Alt) and an editor at a place of the grid.
    auto poe = [&](QGridLayout* grade, const QString& rotulo, QWidget* editor, int l, int c, int colunas = 1) {
        auto* lbl = new QLabel(rotulo, editor->parentWidget());
        lbl->setBuddy(editor);
        grade->addWidget(lbl, l, c);
        grade->addWidget(editor, l, c + 1, 1, colunas);
    };
    // A lookup with its search and consult buttons in a row.
    auto comBotoes = [&](QWidget* pai, QComboBox* lista, std::initializer_list<QPushButton*> botoes) {
        auto* w = new QWidget(pai);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        lista->setParent(w);
        h->addWidget(lista, 1);
        for (QPushButton* b : botoes) {
            b->setParent(w);
            h->addWidget(b);
        }
        return w;
    };

    lkEmpresa = listaTerceiros(ficha, "lkEmpresa");
    btnConsultarEmpresa = botaoTerceiros(ficha, QStringLiteral("Consultar"), "btnConsultarEmpresa", QStringLiteral("Consultar Nossa Zodurad"));
    auto* empresa = comBotoes(ficha, lkEmpresa, {btnConsultarEmpresa});
    poe(g, QStringLiteral("Nossa &Zodurad"), empresa, linha, 0, 3);
    static_cast<QLabel*>(g->itemAtPosition(linha, 0)->widget())->setBuddy(lkEmpresa);
    ++linha;

    lkTransportadora = listaTerceiros(ficha, "lkTransportadora");
    btnPesquisaPessoa = botaoTerceiros(ficha, QStringLiteral("Pesquisar"), "btnPesquisaPessoa", QStringLiteral("Pesquisar Transportadora"));
    btnTransportador = botaoTerceiros(ficha, QStringLiteral("Consultar"), "btnTransportador", QStringLiteral("Consultar Transportadora"));
    auto* transportadora = comBotoes(ficha, lkTransportadora, {btnPesquisaPessoa, btnTransportador});
    poe(g, QStringLiteral("Trans&portadora"), transportadora, linha, 0, 3);
    static_cast<QLabel*>(g->itemAtPosition(linha, 0)->widget())->setBuddy(lkTransportadora);
    ++linha;

    lkNatCodigo = listaTerceiros(ficha, "lkNatCodigo", 6);
    lkNatOperacao = listaTerceiros(ficha, "lkNatOperacao");
    btnPesquisarNaturezaOperacao =
        botaoTerceiros(ficha, QStringLiteral("Pesquisar"), "btnPesquisarNaturezaOperacao", QStringLiteral("Pesquisar Natureza de Operação"));
    btnNatOperacao = botaoTerceiros(ficha, QStringLiteral("Consultar"), "btnNatOperacao", QStringLiteral("Consultar Natureza de Operação"));
    {
        auto* w = comBotoes(ficha, lkNatOperacao, {btnPesquisarNaturezaOperacao, btnNatOperacao});
        lkNatCodigo->setParent(w);
        static_cast<QHBoxLayout*>(w->layout())->insertWidget(0, lkNatCodigo);
        poe(g, QStringLiteral("Nat. &Operação"), w, linha, 0, 3);
        static_cast<QLabel*>(g->itemAtPosition(linha, 0)->widget())->setBuddy(lkNatCodigo);
    }
    ++linha;

    DBEdit22 = editorTerceiros(ficha, "DBEdit22", 360);
    DBEdit22->setMaxLength(44);
    DBEdit22->installEventFilter(new SomenteDigitosChaveTerceiros(DBEdit22));
    poe(g, QStringLiteral("&Chave do CT-e"), DBEdit22, linha, 0, 3);
    ++linha;

    edSerie = editorTerceiros(ficha, "edSerie", 60);
    edNumero = editorTerceiros(ficha, "edNumero");
    poe(g, QStringLiteral("&Série CT"), edSerie, linha, 0);
    poe(g, QStringLiteral("&Nº CT"), edNumero, linha, 2);
    ++linha;
    edEmissao = editorTerceiros(ficha, "edEmissao");
    edAquisicao = editorTerceiros(ficha, "edAquisicao");
    poe(g, QStringLiteral("Data &Emissão"), edEmissao, linha, 0);
    poe(g, QStringLiteral("Data &Aquisição/Prestação"), edAquisicao, linha, 2);
    ++linha;
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    auto* origem = new QGroupBox(QStringLiteral("Origem / Destino"), ficha);
    auto* go = new QGridLayout(origem);
    lkRemetente = listaTerceiros(origem, "lkRemetente");
    btnPesquisaRemetente = botaoTerceiros(origem, QStringLiteral("Pesquisar"), "btnPesquisaRemetente", QStringLiteral("Pesquisar Remetente"));
    btnRemetente = botaoTerceiros(origem, QStringLiteral("Consultar"), "btnRemetente", QStringLiteral("Consultar Remetente"));
    poe(go, QStringLiteral("&Remetente"), comBotoes(origem, lkRemetente, {btnPesquisaRemetente, btnRemetente}), 0, 0);
    static_cast<QLabel*>(go->itemAtPosition(0, 0)->widget())->setBuddy(lkRemetente);
    lkDestinatario = listaTerceiros(origem, "lkDestinatario");
    btnPesquisaDestinatario =
        botaoTerceiros(origem, QStringLiteral("Pesquisar"), "btnPesquisaDestinatario", QStringLiteral("Pesquisar Destinatário"));
    btnDestinatario = botaoTerceiros(origem, QStringLiteral("Consultar"), "btnDestinatario", QStringLiteral("Consultar Destinatário"));
    poe(go, QStringLiteral("&Destinatário"), comBotoes(origem, lkDestinatario, {btnPesquisaDestinatario, btnDestinatario}), 1, 0);
    static_cast<QLabel*>(go->itemAtPosition(1, 0)->widget())->setBuddy(lkDestinatario);
    go->setColumnStretch(1, 1);
    v->addWidget(origem);

    auto* valores = new QGroupBox(QStringLiteral("Valores"), ficha);
    auto* gv = new QGridLayout(valores);
    lkTipoFrete = listaTerceiros(valores, "lkTipoFrete", 20);
    edValorFrete = editorTerceiros(valores, "edValorFrete");
    edCst = editorTerceiros(valores, "edCst", 50);
    edAliquota = editorTerceiros(valores, "edAliquota", 60);
    edValorIcms = editorTerceiros(valores, "edValorIcms");
    edVencimento = editorTerceiros(valores, "edVencimento");
    poe(gv, QStringLiteral("T&ipo de Frete"), lkTipoFrete, 0, 0);
    poe(gv, QStringLiteral("&Valor Total"), edValorFrete, 0, 2);
    poe(gv, QStringLiteral("CS&T"), edCst, 1, 0);
    poe(gv, QStringLiteral("A&líq. ICMS"), edAliquota, 1, 2);
    poe(gv, QStringLiteral("Valor ICMS"), edValorIcms, 2, 0);
    poe(gv, QStringLiteral("Venci&mento"), edVencimento, 2, 2);
    gv->setColumnStretch(1, 1);
    gv->setColumnStretch(3, 1);
    v->addWidget(valores);

    auto* acoes = new QHBoxLayout;
    BitBtn3 = botaoTerceiros(ficha, QStringLiteral("&Gerar Movimento Financeiro"), "BitBtn3");
    btnConsultarMovimentoFinanceiro = botaoTerceiros(ficha, QStringLiteral("Consultar Movimento &Financeiro"), "btnConsultarMovimentoFinanceiro");
    acoes->addWidget(BitBtn3);
    acoes->addWidget(btnConsultarMovimentoFinanceiro);
    acoes->addStretch(1);
    v->addLayout(acoes);
    v->addStretch(1);

    binder_->bind(lkEmpresa, QStringLiteral("ID_EMPRESA"));
    binder_->bind(lkTransportadora, QStringLiteral("ID_TRANSPORTADORA"));
    binder_->bind(lkNatCodigo, QStringLiteral("ID_NAT_OPERACAO"));
    binder_->bind(lkNatOperacao, QStringLiteral("ID_NAT_OPERACAO"));
    binder_->bind(DBEdit22, QStringLiteral("NO_CHV_CTE"));
    binder_->bind(edSerie, QStringLiteral("DS_SERIE_CT"));
    binder_->bind(edNumero, QStringLiteral("NO_CT"));
    binder_->bind(edEmissao, QStringLiteral("DT_EMISSAO"));
    binder_->bind(edAquisicao, QStringLiteral("DT_AQUISICAO_PRESTACAO"));
    binder_->bind(lkRemetente, QStringLiteral("ID_REMETENTE"));
    binder_->bind(lkDestinatario, QStringLiteral("ID_DESTINATARIO"));
    binder_->bind(lkTipoFrete, QStringLiteral("ID_TP_FRETE"));
    binder_->bind(edValorFrete, QStringLiteral("VL_LIQ_FRETE"));
    binder_->bind(edCst, QStringLiteral("CD_CST_ICMS"));
    binder_->bind(edAliquota, QStringLiteral("PO_ALIQ_ICMS"));
    binder_->bind(edValorIcms, QStringLiteral("VL_ICMS"));
    binder_->bind(edVencimento, QStringLiteral("DT_VENCTO"));
    binder_->setReadOnly(edValorIcms, true);
    edValorIcms->setFocusPolicy(Qt::ClickFocus);
    // Binding sized the key from its column; it holds 44 digits.
    DBEdit22->setMaxLength(44);
    // Tab walks the record as it reads, each lookup before its buttons.
    const QList<QWidget*> ordem{lkEmpresa, btnConsultarEmpresa, lkTransportadora, btnPesquisaPessoa, btnTransportador, lkNatCodigo,
                                lkNatOperacao, btnPesquisarNaturezaOperacao, btnNatOperacao, DBEdit22, edSerie, edNumero, edEmissao,
                                edAquisicao, lkRemetente, btnPesquisaRemetente, btnRemetente, lkDestinatario, btnPesquisaDestinatario,
                                btnDestinatario, lkTipoFrete, edValorFrete, edCst, edAliquota, edVencimento, BitBtn3,
                                btnConsultarMovimentoFinanceiro};
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    DBGrid1->setObjectName(QStringLiteral("TabSheet2"));

    // The type by code and by name show the same choice.
    auto acompanha = [](QComboBox* de, QComboBox* para) {
        connect(de, &QComboBox::currentIndexChanged, para, [de, para](int) {
            const QSignalBlocker bloqueio(para);
            para->setCurrentIndex(std::max(0, para->findData(de->currentData())));
        });
    };
    acompanha(lkNatCodigo, lkNatOperacao);
    acompanha(lkNatOperacao, lkNatCodigo);

    auto pessoa = [this](const char* campo) { return [this, campo] { shell::runGuarded([&] { consultaPessoa(campo); }); }; };
    connect(btnConsultarEmpresa, &QPushButton::clicked, this, pessoa("ID_EMPRESA"));
    connect(btnTransportador, &QPushButton::clicked, this, pessoa("ID_TRANSPORTADORA"));
    connect(btnRemetente, &QPushButton::clicked, this, pessoa("ID_REMETENTE"));
    connect(btnDestinatario, &QPushButton::clicked, this, pessoa("ID_DESTINATARIO"));
    connect(btnNatOperacao, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            const int id = NomeDataSet && NomeDataSet->active() ? platform::db::inteiro(*NomeDataSet, "ID_NAT_OPERACAO") : 0;
            if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && id != 0)
                mw->AbreRegistro(QStringLiteral("TfrmNaturezaOperacao"), QStringLiteral("id_nat_operacao"), id, false);
        });
    });
    connect(btnPesquisaPessoa, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { escolhe("ID_TRANSPORTADORA", SelecionaPessoa(QStringLiteral("TE")), lkTransportadora); }); });
    connect(btnPesquisaRemetente, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { escolhe("ID_REMETENTE", SelecionaPessoa(QStringLiteral("R")), lkRemetente); }); });
    connect(btnPesquisaDestinatario, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { escolhe("ID_DESTINATARIO", SelecionaPessoa(QStringLiteral("R")), lkDestinatario); }); });
    connect(btnPesquisarNaturezaOperacao, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { escolhe("ID_NAT_OPERACAO", SelecionaNaturezaOperacao(), nullptr); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BitBtn3Click(); }); });
    connect(btnConsultarMovimentoFinanceiro, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { btnConsultarMovimentoFinanceiroClick(); }); });
    // The caption follows the bill shown (and its key once saved).
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { AtualizarTitulo(); });
    resize(900, 560);
}

void TfrmConhecimentoTransporteTerceiros::FormShow()
{
    if (dmProdutos) {
        NomeDataSet = &dmProdutos->IBQ_Mov_c_Transporte;
        // New bills take their key from the table's generator.
        if (!NomeDataSet->hasGenerator())
            NomeDataSet->setGenerator({QStringLiteral("GEN_MOV_C_TRANSPORTE_ID"), QStringLiteral("ID_C_TRANSPORTE"), 1,
                                       DataSet::GeneratorApply::OnPost});
    }
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
    AtualizarTitulo();
}

void TfrmConhecimentoTransporteTerceiros::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    // Lists reread on each activation: a person or type registered meanwhile is offered.
    if (isVisible() && permissaoAcesso()) {
        carregaListas();
        binder_->refresh();
    }
}

void TfrmConhecimentoTransporteTerceiros::carregaListas()
{
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"));
    data::forms::encheListaLookUp(lkTransportadora, QStringLiteral("IBQ_TransportadorCT"));
    data::forms::encheListaLookUp(lkNatCodigo, QStringLiteral("IBQ_NaturezaOperacaoCodigoCTe"), QString(), QStringLiteral("cd_interno"));
    data::forms::encheListaLookUp(lkNatOperacao, QStringLiteral("IBQ_NaturezaOperacaoCTe"));
    data::forms::encheListaLookUp(lkRemetente, QStringLiteral("IBQ_Pessoas"), QString(), QStringLiteral("nm_pesquisa"));
    data::forms::encheListaLookUp(lkDestinatario, QStringLiteral("IBQ_Pessoas"), QString(), QStringLiteral("nm_pesquisa"));
    data::forms::encheListaLookUp(lkTipoFrete, QStringLiteral("IBQ_Tipo_Frete"));
}

int TfrmConhecimentoTransporteTerceiros::idBill() const
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->isEmpty() || ds->state() == DataSetState::Insert)
        return 0;
    return platform::db::inteiro(*ds, "ID_C_TRANSPORTE");
}

void TfrmConhecimentoTransporteTerceiros::AtualizarTitulo()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->isEmpty() || platform::db::nulo(*ds, "ID_C_TRANSPORTE")) {
        setWindowTitle(QStringLiteral("CT-e de Terceiros"));
        return;
    }
    const int transportadora = platform::db::inteiro(*ds, "ID_TRANSPORTADORA");
    const QString nome = transportadora != 0 ? RetornaNomePesquisaPessoa(transportadora).trimmed() : QString();
    setWindowTitle(QStringLiteral("CT-e de Terceiros - Série: ") + platform::db::txt(*ds, "DS_SERIE_CT").trimmed() + QStringLiteral(" - ")
                   + QStringLiteral("Nº CT: ") + platform::db::txt(*ds, "NO_CT").trimmed() + QStringLiteral(" - ") + nome);
}

void TfrmConhecimentoTransporteTerceiros::escolhe(const char* campo, int id, QComboBox* lista)
{
    DataSet* ds = NomeDataSet;
    if (id <= 0 || !ds || !ds->active())
        return;
    binder_->commitAll();
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    if (!platform::db::editando(*ds))
        return;
    platform::db::poe(*ds, campo, id);
    binder_->refresh();
    if (lista)
        lista->setFocus();
}

void TfrmConhecimentoTransporteTerceiros::consultaPessoa(const char* campo)
{
    const int id = NomeDataSet && NomeDataSet->active() ? platform::db::inteiro(*NomeDataSet, campo) : 0;
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && id != 0)
        mw->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), id, false);
}

void TfrmConhecimentoTransporteTerceiros::pc_MostrarIncluidosEm(const QDate& dia)
{
    DataSet* ds = NomeDataSet;
    if (!ds || !permissaoAcesso() || platform::db::editando(*ds) || ds->updatesPending())
        return;
    exchange::FiltraCTeTerceirosIncluidosEm(*ds, dia);
    ds->open();
    binder_->refresh();
    ExibeFicha();
    AtualizarTitulo();
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
}

int TfrmConhecimentoTransporteTerceiros::fc_VerificaMovimentoFinanceiroExistente(int fc_iidPessoa, const QString& fc_sNoDocumento)
{
    return exchange::fc_VerificaMovimentoFinanceiroExistente(shared::mainConnection().IBTransaction, fc_iidPessoa, fc_sNoDocumento);
}

void TfrmConhecimentoTransporteTerceiros::BitBtn3Click()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || (ds->isEmpty() && !platform::db::editando(*ds)))
        return;
    auto& tr = ds->transaction() ? *ds->transaction() : shared::mainConnection().IBTransaction;
    binder_->commitAll();
    {
        // The bill is saved first; a refusal of its payable keeps it saved.
        platform::db::UnitOfWork unidade(tr, {ds});
        if (platform::db::editando(*ds))
            ds->post();
        if (ds->updatesPending())
            ds->applyUpdates();
        unidade.commit();
    }
    binder_->refresh();
    AtualizarTitulo();
    const auto valores = exchange::DadosMovimentoFinanceiroCTeTerceiros(tr, platform::db::inteiro(*ds, "ID_C_TRANSPORTE"));
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!mw)
        return;
    // The payable goes unsaved on the financial-movement form, through its
    // own "Incluir" (its rights) and its save rules, for the user to complete
    // (payment type, account) and save, or cancel.
    mw->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    auto* mov = qobject_cast<TfrmMovimentoFinanceiro*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    if (!mov)
        return;
    QApplication::processEvents();
    DataSet* movimentos = mov->dsPadrao->dataSet();
    if (!movimentos || !movimentos->active() || mw->ActiveMDIChild() != mov)
        return;
    // The payable of this bill already being typed there is only shown.
    if (movimentos->state() == platform::db::DataSetState::Insert
        && platform::db::inteiro(*movimentos, "ID_CT_TRANSPORTE") == platform::db::inteiro(*ds, "ID_C_TRANSPORTE"))
        return;
    mw->bttIncluirClick();
    if (movimentos->state() != platform::db::DataSetState::Insert)
        return;
    for (const auto& [campo, valor] : valores)
        platform::db::poe(*movimentos, campo, valor);
}

void TfrmConhecimentoTransporteTerceiros::btnConsultarMovimentoFinanceiroClick()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (platform::db::editando(*ds) && mw)
        mw->bttSalvarClick();
    const int id = idBill();
    if (id == 0 || exchange::MovimentoFinanceiroCTeTerceiros(shared::mainConnection().IBTransaction, id) == 0)
        erroTerceiros("Não existe nenhum movimento financeiro vinculado a este CT-e");
    if (mw)
        mw->AbreRegistro(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("ID_CT_TRANSPORTE"), id, false);
}

namespace exchange::forms {

void installConhecimentoTransporteTerceiros()
{
    shell::registerForm(QStringLiteral("TfrmConhecimentoTransporteTerceiros"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConhecimentoTransporteTerceiros(parent); });
}

}  // namespace exchange::forms
