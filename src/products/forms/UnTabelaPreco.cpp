#include "products/forms/UnTabelaPreco.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "shared/UnDatas.h"

#include "products/forms/ProductsForms.h"
#include "products/forms/UnFaixaPrecoConsulta.h"
#include "products/forms/UnPrecificacaoProduto.h"
#include "products/forms/UnReajusteTabelaPreco.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnTabelaPrecoApp.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;
using shell::forms::aoClicar;
using shell::forms::botaoNomeado;

TfrmTabelaPreco::TfrmTabelaPreco(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmTabelaPreco"));
    setWindowTitle(QStringLiteral("Tabelas de Preço"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    pcFicha_ = new QTabWidget;
    pcFicha_->setObjectName(QStringLiteral("pcFicha"));
    pcFicha_->addTab(montaDados(), QStringLiteral("1. Dados Gerais"));
    pcFicha_->addTab(montaApp(), QStringLiteral("2. APP Força de Vendas"));
    pcFicha_->addTab(montaAcoes(), QStringLiteral("3. Ações"));
    connect(pcFicha_, &QTabWidget::currentChanged, this, [this](int p) { pcChange(p); });
    pc->addTab(pcFicha_, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { mostraRegistro(); });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { mostraRegistro(); });
    resize(620, 330);
}

QWidget* TfrmTabelaPreco::montaDados()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(p);
    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("DBEdit1"));
    edtNome->setMaxLength(40);
    edtNome->setMinimumWidth(320);
    f->addRow(QStringLiteral("Nome da Tabela de Preço"), edtNome);
    binder_->bind(edtNome, QStringLiteral("DS_TABELA_PRECO"));
    auto* validade = new QGroupBox(QStringLiteral("Período de Validade da Tabela (Opcional)"));
    auto* fv = new QFormLayout(validade);
    edtDataInicial = new QLineEdit;
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setMinimumWidth(110);
    edtDataFinal = new QLineEdit;
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    edtDataFinal->setMinimumWidth(110);
    fv->addRow(QStringLiteral("Data Inicial"), edtDataInicial);
    fv->addRow(QStringLiteral("Data Final"), edtDataFinal);
    binder_->bind(edtDataInicial, QStringLiteral("DT_VALIDADE_INICIAL"));
    binder_->bind(edtDataFinal, QStringLiteral("DT_VALIDADE_FINAL"));
    f->addRow(validade);
    chkAtiva = new QCheckBox(QStringLiteral("Disponível para uso nas Vendas"));
    chkAtiva->setObjectName(QStringLiteral("chkAtiva"));
    chkRestrita = new QCheckBox(QStringLiteral("Uso restrito aos usuários credenciados"));
    chkRestrita->setObjectName(QStringLiteral("chkRestrita"));
    binder_->bind(chkAtiva, QStringLiteral("ST_TABELA_ATIVA"));
    binder_->bind(chkRestrita, QStringLiteral("ST_RESTRITO_USER_CREDENCIADO"));
    f->addRow(chkAtiva);
    f->addRow(chkRestrita);
    return p;
}

QWidget* TfrmTabelaPreco::montaApp()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet3"));
    auto* f = new QFormLayout(p);
    auto campo = [&](const char* nome, const char* coluna, const QString& rotulo) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setMinimumWidth(320);
        if (coluna)
            binder_->bind(e, QLatin1String(coluna));
        f->addRow(rotulo, e);
        return e;
    };
    edtIdApp = campo("edtIdApp", "ID_APP_FORCA_VENDA", QStringLiteral("ID do APP"));
    edtRetornoApi = campo("edtRetornoApi", "DS_RETORNO_API_APP", QStringLiteral("Retorno da API"));
    edtMensagemApi = campo("edtMensagemApi", "DS_MENSAGEM_API_APP", QStringLiteral("Mensagem da API"));
    edtSituacaoApp = campo("edtSituacaoApp", nullptr, QStringLiteral("Situação no APP"));
    binder_->setReadOnly(p, true);
    auto* botoes = new QHBoxLayout;
    btnAtualizarMensagemAPI = botaoNomeado(QStringLiteral("btnAtualizarMensagemAPI"), QStringLiteral("Atualizar no APP"), p);
    btnExcluirTabelaAPI = botaoNomeado(QStringLiteral("btnExcluirTabelaAPI"), QStringLiteral("Excluir no APP"), p);
    botoes->addWidget(btnAtualizarMensagemAPI);
    botoes->addWidget(btnExcluirTabelaAPI);
    botoes->addStretch();
    f->addRow(botoes);
    aoClicar(this, btnAtualizarMensagemAPI, [this] { AtualizaTabelaApp(); });
    aoClicar(this, btnExcluirTabelaAPI, [this] { ExcluiTabelaApp(); });
    return p;
}

QWidget* TfrmTabelaPreco::montaAcoes()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet4"));
    auto* v = new QVBoxLayout(p);
    gbAcoesProdutoTabela = new QGroupBox(QStringLiteral(" Ações para os produtos desta tabela"));
    gbAcoesProdutoTabela->setObjectName(QStringLiteral("gbAcoesProdutoTabela"));
    auto* g1 = new QVBoxLayout(gbAcoesProdutoTabela);
    btnConsultarProdutos = botaoNomeado(QStringLiteral("btnConsultarProdutos"),
                                        QStringLiteral("Consultar os Produtos desta Tabela"), gbAcoesProdutoTabela);
    btnReajustarPrecos = botaoNomeado(QStringLiteral("btnReajustarPrecos"),
                                      QStringLiteral("Reajustar os Preços desta Tabela"), gbAcoesProdutoTabela);
    btnExcluirProdutos = botaoNomeado(QStringLiteral("btnExcluirProdutos"),
                                      QStringLiteral("Excluir Todos os Produtos desta Tabela"), gbAcoesProdutoTabela);
    for (QPushButton* b : {btnConsultarProdutos, btnReajustarPrecos, btnExcluirProdutos})
        g1->addWidget(b);
    auto* outras = new QGroupBox(QStringLiteral("Outras Ações"));
    auto* g2 = new QVBoxLayout(outras);
    btnCopiarOutraTabela = botaoNomeado(QStringLiteral("btnCopiarOutraTabela"),
                                        QStringLiteral("Copiar os Produtos de Outra Tabela"), outras);
    btnConsultarLog = botaoNomeado(QStringLiteral("btnConsultarLog"), QStringLiteral("Consultar Log de Eventos"), outras);
    btnImportarPlanilha = botaoNomeado(QStringLiteral("btnImportarPlanilha"), QStringLiteral("Importar Planilha de Preços"),
                                       outras);
    for (QPushButton* b : {btnCopiarOutraTabela, btnConsultarLog, btnImportarPlanilha})
        g2->addWidget(b);
    v->addWidget(gbAcoesProdutoTabela);
    v->addWidget(outras);
    v->addStretch();

    aoClicar(this, btnConsultarProdutos, [this] {
        salvaSeEditando();
        const int id = idTabela();
        if (id <= 0)
            return;
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (!menu)
            return;
        menu->ProcuraRegistro = QStringLiteral("ID_TABELA_PRECO,") + QString::number(id);
        if (abre(QStringLiteral("TfrmTabelaPrecoProduto"), "FICHA"))
            menu->bttFichaClick();
    });
    aoClicar(this, btnReajustarPrecos, [this] {
        salvaSeEditando();
        const int id = idTabela();
        if (id <= 0)
            return;
        if (auto* tela = qobject_cast<TfrmReajusteTabelaPrecoProduto*>(abre(QStringLiteral("TfrmReajusteTabelaPrecoProduto"))))
            tela->defineTabela(id);
    });
    aoClicar(this, btnExcluirProdutos, [this] {
        salvaSeEditando();
        const int id = idTabela();
        if (id <= 0)
            return;
        products::ExcluiProdutosTabela(id);
        gbAcoesProdutoTabela->setTitle(products::TituloAcoesTabela(id));
    });
    aoClicar(this, btnCopiarOutraTabela, [this] {
        salvaSeEditando();
        const int id = idTabela();
        if (id <= 0)
            return;
        if (auto* tela = qobject_cast<TfrmCopiarPrecosOutraTabela*>(abre(QStringLiteral("TfrmCopiarPrecosOutraTabela"))))
            tela->pc_SetarTabelaPrecoAtual(id);
    });
    aoClicar(this, btnConsultarLog, [this] {
        const int id = idTabela();
        if (id <= 0)
            return;
        shell::forms::ConsultaLogEventos(10, id);
    });
    aoClicar(this, btnImportarPlanilha, [this] {
        salvaSeEditando();
        const int id = idTabela();
        if (id <= 0)
            return;
        if (auto* tela = qobject_cast<TfrmImportarPlanilhaPreco*>(abre(QStringLiteral("TfrmImportarPlanilhaPreco"))))
            tela->it_iTabelaPreco = id;
    });
    return p;
}

void TfrmTabelaPreco::FormShow()
{
    if (dmProdutos)
        NomeDataSet = &dmProdutos->IBQ_Tabela_Preco;
    TfrmCadastroPadrao::FormShow();
    if (!permissaoAcesso())
        return;
    if (DataSet* d = NomeDataSet) {
        static const std::pair<const char*, const char*> titulos[] = {
            {"ID_TABELA_PRECO", "Código"},
            {"DS_TABELA_PRECO", "Nome da Tabela de Preço"},
            {"ST_TABELA_ATIVA", "Ativa"},
            {"PO_DESCONTO", "% Desconto"},
            {"ST_RESTRITO_USER_CREDENCIADO", "Uso Restrito"},
            {"DT_VALIDADE_INICIAL", "Data Inicial"},
            {"DT_VALIDADE_FINAL", "Data Final"},
            {"lkDescricaoSituacaoApp", "Situação no APP"},
            {"ID_APP_FORCA_VENDA", "ID do APP"},
            {"DS_RETORNO_API_APP", "Retorno da API"},
            {"DS_MENSAGEM_API_APP", "Mensagem da API"},
        };
        for (auto [campo, rotulo] : titulos)
            if (auto* def = const_cast<platform::db::FieldDef*>(d->findFieldDef(QLatin1String(campo))))
                def->displayLabel = QString::fromUtf8(rotulo);
        if (auto* def = const_cast<platform::db::FieldDef*>(d->findFieldDef(QStringLiteral("PO_DESCONTO"))))
            def->visible = false;
    }
    pcFicha_->setCurrentIndex(0);
    binder_->refresh();
    mostraRegistro();
}

int TfrmTabelaPreco::idTabela() const
{
    DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_TABELA_PRECO")).toInt() : 0;
}

void TfrmTabelaPreco::mostraRegistro()
{
    DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    const bool comLinha = ds && ds->active() && !ds->isEmpty();
    const QString nome = comLinha ? ds->fieldValue(QStringLiteral("DS_TABELA_PRECO")).toString().trimmed() : QString();
    setWindowTitle(nome.isEmpty() ? QStringLiteral("Tabelas de Preço") : QStringLiteral("Tabelas de Preço - ") + nome);
    const QString situacao = comLinha ? ds->fieldValue(QStringLiteral("ST_SITUACAO_APP")).toString().trimmed() : QString();
    edtSituacaoApp->setText(products::DescricaoSituacaoApp(situacao));
    HabilitaExcluirApp();
}

void TfrmTabelaPreco::HabilitaExcluirApp()
{
    DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    const QString situacao = ds && ds->active() && !ds->isEmpty()
                                 ? ds->fieldValue(QStringLiteral("ST_SITUACAO_APP")).toString().trimmed()
                                 : QString();
    shell::forms::habilitaPorDireito(btnExcluirTabelaAPI, !situacao.isEmpty());
}

void TfrmTabelaPreco::mostraBotoesBarra(bool mostrar)
{
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    if (mostrar) {
        for (auto& [b, visivel] : barraOculta_)
            b->setVisible(visivel);
        barraOculta_.clear();
        return;
    }
    const bool guarda = barraOculta_.empty();
    for (QToolButton* b : {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo, mw->bttIncluir, mw->bttSalvar,
                           mw->bttExcluir, mw->bttCancelar, mw->bttAtualiza, mw->bttMostrarTodos, mw->bttOrdena,
                           mw->bttPesquisa, mw->bttFechar, mw->bttFicha, mw->bttExcel}) {
        if (guarda)
            barraOculta_.emplace_back(b, b->isVisibleTo(b->parentWidget()));
        b->setVisible(false);
    }
}

void TfrmTabelaPreco::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    barraOculta_.clear();
    if (pc->currentIndex() == 0 && pcFicha_->currentIndex() != 0)
        mostraBotoesBarra(false);
}

bool TfrmTabelaPreco::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    mostraBotoesBarra(true);
    return true;
}

void TfrmTabelaPreco::pcChange(int pagina)
{
    mostraBotoesBarra(pagina == 0);
    if (pagina == 1)
        HabilitaExcluirApp();
    if (pagina == 2)
        gbAcoesProdutoTabela->setTitle(products::TituloAcoesTabela(idTabela()));
}

void TfrmTabelaPreco::salvaSeEditando()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert))
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        throw platform::SilentAbort{};
    mw->bttSalvarClick();
    if (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)
        throw platform::SilentAbort{};
}

void TfrmTabelaPreco::atualizaRegistro(int id)
{
    if (TfrmClassePrincipal* mw = principal())
        mw->bttAtualizaClick();
    if (DataSet* ds = dsPadrao->dataSet())
        ds->locate(QStringLiteral("ID_TABELA_PRECO"), id);
    binder_->refresh();
    mostraRegistro();
}

void TfrmTabelaPreco::AtualizaTabelaApp()
{
    salvaSeEditando();
    const int id = idTabela();
    if (id <= 0)
        return;
    try {
        products::AtualizaTabelaApp(id, [](const QString& resumo, bool semErro) {
            platform::ui::messageBox(resumo, semErro ? platform::ui::Icon::Warning : platform::ui::Icon::Error);
        });
    } catch (...) {
        atualizaRegistro(id);
        throw;
    }
    atualizaRegistro(id);
}

void TfrmTabelaPreco::ExcluiTabelaApp()
{
    salvaSeEditando();
    const int id = idTabela();
    if (id <= 0)
        return;
    products::ExcluiTabelaApp(id);
    atualizaRegistro(id);
}

QWidget* TfrmTabelaPreco::abre(const QString& classe, const char* modo)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || !shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    return menu->AbreTelaRegistrada(classe, modo);
}

namespace products::forms {

void installPrecosForms()
{
    shell::registerForm(QStringLiteral("TfrmTabelaPreco"), [](QWidget* parent) -> QWidget* { return new TfrmTabelaPreco(parent); });
    shell::registerForm(QStringLiteral("TfrmPrecificacaoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPrecificacaoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmReajusteTabelaPrecoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmReajusteTabelaPrecoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmAtualizaFaixaPreco"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAtualizaFaixaPreco(parent); });
    shell::registerForm(QStringLiteral("TfrmConsultarPrecoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarPrecoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmCopiarPrecosOutraTabela"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCopiarPrecosOutraTabela(parent); });
}

}  // namespace products::forms
