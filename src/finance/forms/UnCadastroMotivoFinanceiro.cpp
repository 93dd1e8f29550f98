#include "finance/forms/UnCadastroMotivoFinanceiro.h"

#include "data/UnDmFinanceiro.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>

using platform::db::DataSet;

namespace {

platform::db::Transaction& transacaoMotivos() { return shared::mainConnection().IBTransaction; }


}  // namespace

TfrmCadastroMotivoFinanceiro::TfrmCadastroMotivoFinanceiro(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroMotivoFinanceiro"), QStringLiteral("Motivos de Movimento Financeiro")),
      contas_(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_MotivoFinanceiro;

    QWidget* p1 = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    edDescricao = campo(p1, "DS_MOTIVO_FINANC", QStringLiteral("Descrição do Motivo"));
    lkGrupo = lista(p1, "ID_GRUPO_MOTIVO", QStringLiteral("Grupo do Motivo"), QStringLiteral("gruposMotivo"));
    lista(p1, "ID_TP_MOV_FINANC", QStringLiteral("Tipo de Movimento"), QStringLiteral("tiposMovimento"));
    lista(p1, "ID_GR_CONTABIL", QStringLiteral("Classificação p/ DRE"), QStringLiteral("classificacoesDre"));
    lblGrupoContabil = new QLabel(p1);
    lblGrupoContabil->setObjectName(QStringLiteral("lblGrupoContabil"));
    lblGrupoContabil->setMinimumWidth(200);
    auto* rotuloGrupo = new QLabel(QStringLiteral("Grupo Contábil"), p1);
    linha(p1, rotuloGrupo, 0);
    static_cast<QGridLayout*>(p1->layout())->addWidget(lblGrupoContabil, p1->property("proximo").toInt() / 2 - 1, 1);
    {
        auto* botoes = new QWidget(p1);
        auto* h = new QHBoxLayout(botoes);
        h->setContentsMargins(0, 0, 0, 0);
        auto* incluirGrupo = new QPushButton(QStringLiteral("Incluir novo Grupo de Motivo"), botoes);
        incluirGrupo->setObjectName(QStringLiteral("btnIncluirGrupo"));
        btnConsultarGrupo = new QPushButton(QStringLiteral("Consultar o Grupo de Motivo"), botoes);
        btnConsultarGrupo->setObjectName(QStringLiteral("btnConsultarGrupo"));
        h->addWidget(incluirGrupo);
        h->addWidget(btnConsultarGrupo);
        h->addStretch(1);
        linha(p1, botoes, 1, 3);
        connect(incluirGrupo, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmCadastroGruposMotivo")); });
        connect(btnConsultarGrupo, &QPushButton::clicked, this, [this] {
            const int grupo = inteiro(*NomeDataSet, "ID_GRUPO_MOTIVO");
            if (grupo != 0)
                abreTela(QStringLiteral("TfrmCadastroGruposMotivo"), QStringLiteral("ID_GRUPO_MOTIVO,") + QString::number(grupo));
        });
    }

    QWidget* p2 = pagina(QStringLiteral("2. Sugestão de Dados"), "TabSheet2");
    // What a new document of the motive takes, then what its copies take.
    const auto secao = [p2, this](const QString& texto) {
        auto* l = new QLabel(texto, p2);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        linha(p2, l, 0, 4);
    };
    secao(QStringLiteral("Sugestão para Inclusão do Movimento Financeiro"));
    edHistorico = campo(p2, "DS_HISTORICO", QStringLiteral("Histórico"));
    lista(p2, "ID_CENTRO_CUSTO", QStringLiteral("Centro de Custo"), QStringLiteral("centrosCusto"));
    campo(p2, "VL_BRUTO_DOCUMENTO", QStringLiteral("Valor do Documento"));
    campo(p2, "VL_IRRF", QStringLiteral("Valor do IRRF"));
    campo(p2, "VL_DESCONTO", QStringLiteral("Valor de Desconto"));
    campo(p2, "DIA_VENCIMENTO", QStringLiteral("Dia do Vencimento"));
    {
        auto* novoCentro = new QPushButton(QStringLiteral("Incluir um novo Centro de Custo"), p2);
        novoCentro->setObjectName(QStringLiteral("btnIncluirCentroCusto"));
        linha(p2, novoCentro, 1);
        connect(novoCentro, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmCadastroCentroCusto")); });
    }
    secao(QStringLiteral("Sugestão para Duplicação do Movimento Financeiro"));
    QComboBox* dup = lista(p2, "ID_MOTIVO_MOVIMENTO_DUP", QStringLiteral("Motivo do Movimento"), QStringLiteral("motivos"));
    titulo("ID_MOTIVO_MOVIMENTO_DUP", QStringLiteral("Sugestão para Duplicação"));
    dup->setPlaceholderText(QStringLiteral("<NENHUM>"));

    QWidget* p3 = pagina(QStringLiteral("3. Outras Opções"), "TabSheet3");
    caixa(p3, "ST_DOC_DUPLICADO", QStringLiteral("Avisar se houver duplicidade do Documento"));
    caixa(p3, "ST_EXPORTA_CONTAB", QStringLiteral("Exportar Documento para Contabilidade"));
    caixa(p3, "ST_EXIGIR_OPERACAO_VINCULADA", QStringLiteral("Exigir Operação Vinculada"));
    caixa(p3, "ST_USO_VENDEDOR", QStringLiteral("Usar no módulo Vendedor"));
    caixa(p3, "ST_MOSTRAR_FECHAMENTO_FINANC", QStringLiteral("Mostrar no Fechamento Financeiro"));
    caixa(p3, "ST_CATEGORIA_LIBERADO", QStringLiteral("Categoria Liberado"));
    ckTransferencia = caixa(p3, "CT_TRANSFERENCIA", QStringLiteral("Usar para transferência financeira"));
    ckMesmoTitular = caixa(p3, "CT_TRANSFERENCIA_MESMO_TITULAR", QStringLiteral("Usar para transferência de mesma titularidade"));
    campo(p3, "PO_DESPESAS_CAMBIAIS", QStringLiteral("Porcentagem de Despesas Cambiais"));
    // The table view's titles are shorter than the record view's captions.
    for (auto [coluna, texto] : {std::pair{"ST_DOC_DUPLICADO", "Avisar Duplicidade"}, {"ST_EXPORTA_CONTAB", "Exportar Contabilidade"},
                                 {"ST_EXIGIR_OPERACAO_VINCULADA", "Exigir Vinculada"}, {"ST_USO_VENDEDOR", "Usar no Vendedor"},
                                 {"ST_MOSTRAR_FECHAMENTO_FINANC", "Mostrar no Fechamento"},
                                 {"CT_TRANSFERENCIA", "Transferência Financeira"},
                                 {"CT_TRANSFERENCIA_MESMO_TITULAR", "Mesma Titularidade"},
                                 {"PO_DESPESAS_CAMBIAIS", "Despesas Cambiais"}})
        titulo(coluna, QString::fromUtf8(texto));

    QWidget* p4 = pagina(QStringLiteral("4. Contas Contábeis"), "TabSheet4");
    linha(p4, new QLabel(QStringLiteral("Contas contábeis para identificação do motivo de movimento financeiro"), p4), 0, 4);
    grdContas = new QTableView(p4);
    grdContas->setObjectName(QStringLiteral("grdContas"));
    grdContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    linha(p4, grdContas, 0, 4);
    contas_.objectName = QStringLiteral("IBQ_ConsultaContasContabeis");
    contas_.setSql(finance::sqlContasContabeisMotivo());
    dsContas_ = new platform::db::DataSource(this);
    dsContas_->setObjectName(QStringLiteral("dsContasContabeis"));
    dsContas_->autoEdit = false;
    dsContas_->setDataSet(&contas_);
    auto* modeloContas = new platform::ui::DataSetModel(dsContas_, this);
    modeloContas->attach(grdContas);
    {
        auto* botoes = new QWidget(p4);
        auto* h = new QHBoxLayout(botoes);
        h->setContentsMargins(0, 0, 0, 0);
        btnIncluirConta = new QPushButton(QStringLiteral("&Incluir (4)"), botoes);
        btnIncluirConta->setObjectName(QStringLiteral("btnIncluirConta"));
        btnAlterarConta = new QPushButton(QStringLiteral("&Alterar (4)"), botoes);
        btnAlterarConta->setObjectName(QStringLiteral("btnAlterarConta"));
        btnExcluirConta = new QPushButton(QStringLiteral("&Excluir (4)"), botoes);
        btnExcluirConta->setObjectName(QStringLiteral("btnExcluirConta"));
        for (QPushButton* b : {btnIncluirConta, btnAlterarConta, btnExcluirConta})
            h->addWidget(b);
        h->addStretch(1);
        linha(p4, botoes, 0, 4);
        connect(btnIncluirConta, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { abreContaContabil(0); }); });
        connect(btnAlterarConta, &QPushButton::clicked, this, [this] {
            shell::runGuarded([&] {
                if (contas_.active() && !contas_.isEmpty())
                    abreContaContabil(inteiro(contas_, "ID_MOTIVO_CONTABIL"));
            });
        });
        connect(btnExcluirConta, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnExcluirContaClick(); }); });
        connect(grdContas, &QTableView::doubleClicked, this, [this] {
            if (btnAlterarConta->isEnabled())
                btnAlterarConta->click();
        });
    }

    connect(edDescricao, &QLineEdit::editingFinished, this, [this] {
        if (!NomeDataSet || !editando(*NomeDataSet))
            return;
        binder->runOnRow([this] { finance::historicoDoMotivo(*NomeDataSet); });
    });
    for (QCheckBox* c : {ckTransferencia, ckMesmoTitular})
        connect(c, &QCheckBox::clicked, this, [this, c] {
            if (!NomeDataSet || !editando(*NomeDataSet))
                return;
            binder->runOnRow([this, c] { finance::ajustaTransferenciaMotivo(*NomeDataSet, c->objectName()); });
        });
    connect(lkGrupo, &QComboBox::activated, this, [this] { MostraGrupoContabil(); });
    connect(paginas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 3)
            shell::runGuarded([&] { AbreContasContabeis(); });
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            shell::runGuarded([&] { registroMudou(); });
    });
    finance::setTelasCadastrosFinanceiros(this);
}

TfrmCadastroMotivoFinanceiro::~TfrmCadastroMotivoFinanceiro()
{
    finance::setTelasCadastrosFinanceiros(nullptr);
    dsContas_->setDataSet(nullptr);
}

void TfrmCadastroMotivoFinanceiro::mostraPrimeiraAbaMotivo() { paginas->setCurrentIndex(0); }

int TfrmCadastroMotivoFinanceiro::motivoAtual() const
{
    if (!NomeDataSet || !NomeDataSet->active() || (NomeDataSet->isEmpty() && !editando(*NomeDataSet)))
        return 0;
    return inteiro(*NomeDataSet, "ID_MOTIVO_FINANC");
}

void TfrmCadastroMotivoFinanceiro::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
    registroMudou();
}

void TfrmCadastroMotivoFinanceiro::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    // Back from a register the page's buttons opened (a new group of
    // motives, a new cost centre): its rows are in the lists at once, also
    // while the motive is being typed; what was typed stays.
    if (NomeDataSet && editando(*NomeDataSet))
        binder->commitAll();
    encheListas();
    AbreContasContabeis();
}

bool TfrmCadastroMotivoFinanceiro::FormClose()
{
    if (!TfrmCadastroFinanceiro::FormClose())
        return false;
    contas_.close();
    return true;
}

void TfrmCadastroMotivoFinanceiro::registroMudou()
{
    if (!NomeDataSet || !NomeDataSet->active())
        return;
    MostraGrupoContabil();
    AbreContasContabeis();
    const QString descricao = NomeDataSet->isEmpty() && !editando(*NomeDataSet) ? QString() : txt(*NomeDataSet, "DS_MOTIVO_FINANC");
    setWindowTitle(descricao.isEmpty() ? QStringLiteral("Motivos de Movimento Financeiro")
                                       : QStringLiteral("Motivos de Movimento Financeiro - ") + descricao);
    btnConsultarGrupo->setEnabled(motivoAtual() != 0 || editando(*NomeDataSet));
}

void TfrmCadastroMotivoFinanceiro::MostraGrupoContabil()
{
    const int grupo = lkGrupo->currentData().isValid() ? lkGrupo->currentData().toInt() : 0;
    lblGrupoContabil->setText(finance::grupoContabilDoGrupo(transacaoMotivos(), grupo));
}

void TfrmCadastroMotivoFinanceiro::AbreContasContabeis()
{
    contas_.close();
    contas_.setParam(QStringLiteral("iidMotivoMovimentoFinanceiro"), motivoAtual());
    contas_.open();
    for (auto [campo, rotulo] : {std::pair{"NM_PESQUISA", "Nossa Zodurad"}, {"CD_CONTA_CONTABIL", "Conta Contábil"}})
        if (auto* def = const_cast<platform::db::FieldDef*>(contas_.findFieldDef(QLatin1String(campo))))
            def->displayLabel = QString::fromUtf8(rotulo);
    if (auto* def = const_cast<platform::db::FieldDef*>(contas_.findFieldDef(QStringLiteral("ID_MOTIVO_CONTABIL"))))
        def->visible = false;
    grdContas->horizontalHeader()->setStretchLastSection(true);
    grdContas->resizeColumnsToContents();
    const bool comMotivo = motivoAtual() != 0;
    btnIncluirConta->setEnabled(comMotivo);
    btnAlterarConta->setEnabled(comMotivo && !contas_.isEmpty());
    btnExcluirConta->setEnabled(comMotivo && !contas_.isEmpty());
}

void TfrmCadastroMotivoFinanceiro::btnExcluirContaClick()
{
    if (!contas_.active() || contas_.isEmpty())
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a exclusão desta Conta Contábil?"), platform::ui::No))
        return;
    finance::excluiContaContabilMotivo(transacaoMotivos(), motivoAtual(), inteiro(contas_, "ID_MOTIVO_CONTABIL"));
    AbreContasContabeis();
}

void TfrmCadastroMotivoFinanceiro::abreContaContabil(int idConta)
{
    auto* mw = principal();
    if (mw && editando(*NomeDataSet))
        mw->bttSalvarClick();
    const int motivo = motivoAtual();
    auto* tela = abreTela(QStringLiteral("TfrmCadastroContaContabilMotivoFinanceiro"),
                                 QStringLiteral("ID_MOTIVO_CONTABIL,") + QString::number(idConta));
    if (auto* contas = qobject_cast<TfrmCadastroContaContabilMotivoFinanceiro*>(tela)) {
        contas->idMotivo = motivo;
        if (idConta == 0 && mw)
            mw->bttIncluirClick();
    }
}

// --- groups --------------------------------------------------------------------------------------

TfrmCadastroGruposMotivo::TfrmCadastroGruposMotivo(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroGruposMotivo"), QStringLiteral("Grupos de Motivo do Financeiro"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_GruposMotivo;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "NM_GRUPO_MOTIVO", QStringLiteral("Nome do Grupo de Motivo"));
    QComboBox* grupo = lista(p, "CD_GRUPO_CONTABIL", QStringLiteral("Grupo Contábil"), QString());
    const auto opcao = [](const char* c) {
        return data::forms::OpcaoFixa{finance::textoGrupoContabil(QLatin1String(c)), QString::fromLatin1(c)};
    };
    data::forms::encheOpcoesFixas(grupo, {{QString(), QVariant()}, opcao("A"), opcao("P"), opcao("R")});
    resize(620, 260);
}

// --- accounting accounts of a motive -----------------------------------------------------------

TfrmCadastroContaContabilMotivoFinanceiro::TfrmCadastroContaContabilMotivoFinanceiro(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroContaContabilMotivoFinanceiro"),
                             QStringLiteral("Cadastro Conta Contábil Motivo Financeiro"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_CAD_MOTIVO_CONTABIL;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_EMPRESA", QStringLiteral("Nossa Zodurad"), QStringLiteral("empresas"));
    campo(p, "CD_CONTA_CONTABIL", QStringLiteral("Conta Contábil"), true);
    resize(620, 260);
}

void TfrmCadastroContaContabilMotivoFinanceiro::FormShow()
{
    MostrarTodos = QStringLiteral("S");
    if (idMotivo == 0)
        if (auto* motivos = parentWidget() ? window()->findChild<TfrmCadastroMotivoFinanceiro*>() : nullptr)
            idMotivo = motivos->NomeDataSet ? inteiro(*motivos->NomeDataSet, "ID_MOTIVO_FINANC") : 0;
    // Only the motive's accounts, whatever "Todos" or a search asks.
    if (NomeDataSet)
        NomeDataSet->setRowRestriction(QStringLiteral("mc"), QStringLiteral("mc.ID_MOTIVO_FINANC = ") + QString::number(idMotivo));
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
}

bool TfrmCadastroContaContabilMotivoFinanceiro::FormClose()
{
    if (!TfrmCadastroFinanceiro::FormClose())
        return false;
    if (NomeDataSet)
        NomeDataSet->setRowRestriction(QString(), QString());
    if (auto* motivos = window()->findChild<TfrmCadastroMotivoFinanceiro*>())
        motivos->AbreContasContabeis();
    return true;
}

namespace finance::forms {

void installCadastroMotivoFinanceiro()
{
    shell::registerForm(QStringLiteral("TfrmCadastroMotivoFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroMotivoFinanceiro(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroGruposMotivo"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroGruposMotivo(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroContaContabilMotivoFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroContaContabilMotivoFinanceiro(parent); });
}

}  // namespace finance::forms
