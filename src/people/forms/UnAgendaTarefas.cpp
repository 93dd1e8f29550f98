#include "people/forms/PeopleForms.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"
#include "data/forms/ListaLookUpTela.h"
#include "people/forms/UnAgendaTarefas.h"

#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnDialogosTarefa.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnValoresTarefa.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;
using people::MovimentoTarefa;

namespace {

const char* const kDepartamentosAgenda[] = {"ST_COMERCIAL", "ST_OPERACIONAL", "ST_ADMINISTRATIVO", "ST_FINANCEIRO",
                                            "ST_COMPRAS"};
const char* const kRotulosDepartamentosAgenda[] = {"Comercial", "Operacional", "Administrativo", "Financeiro", "Compras"};
const char* const kCamposAcaoAgenda[] = {"ID_ACAO_TAREFA", "ID_RESULTADO_TAREFA", "ID_ACAO_TAREFA_3", "ID_ACAO_TAREFA_4"};
const char* const kRotulosAcaoAgenda[] = {"Ação Necessária:", "Resultado Obtido:", "Ação Tarefa 3:", "Ação Tarefa 4:"};

void encheComboAgenda(QComboBox* combo, const people::ItensLista& itens, const QString& vazio)
{
    const QVariant atual = combo->currentData();
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItem(vazio, QVariant());
    for (const people::ItemLista& i : itens)
        combo->addItem(i.texto, i.chave);
    combo->setCurrentIndex(std::max(0, combo->findData(atual)));
}

QLineEdit* somenteLeituraAgenda(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(130);
    return e;
}

}  // namespace

TfrmAgendaTarefas::TfrmAgendaTarefas(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmAgendaTarefas"));
    setWindowTitle(QStringLiteral("Tarefas"));
    auto botao = [](const char* nome, const QString& texto, QWidget* pai) {
        return shell::forms::botaoNomeado(QLatin1String(nome), texto, pai);
    };
    auto linha = [](std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : ws)
            l->addWidget(w, w == *ws.begin() ? 1 : 0);
        return l;
    };

    // --- 1. Dados Gerais
    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* coluna = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    DBEdit1 = somenteLeituraAgenda(ficha, "DBEdit1");
    DBEdit1->setMaximumWidth(120);
    form->addRow(QStringLiteral("Código:"), DBEdit1);
    edtAssunto = new QLineEdit(ficha);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    form->addRow(QStringLiteral("Assunto:"), edtAssunto);
    lkPessoa = new TLookupOcorrencia(ficha);
    lkPessoa->setObjectName(QStringLiteral("lkPessoa"));
    lkPessoa->setMinimumContentsLength(36);
    BitBtn4 = botao("BitBtn4", QStringLiteral("Consultar"), ficha);
    form->addRow(QStringLiteral("Ref. à Pessoa:"), linha({lkPessoa, BitBtn4}));
    edtSituacaoPessoa = somenteLeituraAgenda(ficha, "edtSituacaoPessoa");
    btnAlterarSituacaoPessoa = botao("btnAlterarSituacaoPessoa", QStringLiteral("Alterar"), ficha);
    lblSituacaoPessoa = new QLabel(QStringLiteral("Situação da Pessoa:"), ficha);
    form->addRow(lblSituacaoPessoa, linha({edtSituacaoPessoa, btnAlterarSituacaoPessoa}));
    edtPotencialPessoa = somenteLeituraAgenda(ficha, "edtPotencialPessoa");
    btnAlterarPotencialComercial = botao("btnAlterarPotencialComercial", QStringLiteral("Alterar "), ficha);
    form->addRow(QStringLiteral("Potencial Comercial:"), linha({edtPotencialPessoa, btnAlterarPotencialComercial}));

    gbOperacao = new QGroupBox(QStringLiteral("Operação Comercial Vinculada"), ficha);
    gbOperacao->setObjectName(QStringLiteral("gbOperacao"));
    auto* lo = new QHBoxLayout(gbOperacao);
    lblNaturezaOperacao = new QLabel(gbOperacao);
    lblNaturezaOperacao->setObjectName(QStringLiteral("lblNaturezaOperacao"));
    lblNaturezaOperacao->setMinimumWidth(200);
    lblDocumentoOperacao = new QLabel(QStringLiteral("Documento: "), gbOperacao);
    lblDocumentoOperacao->setObjectName(QStringLiteral("lblDocumentoOperacao"));
    lblDocumentoOperacao->setMinimumWidth(150);
    lblEmissaoOperacao = new QLabel(QStringLiteral("Emissão: "), gbOperacao);
    lblEmissaoOperacao->setObjectName(QStringLiteral("lblEmissaoOperacao"));
    lblEmissaoOperacao->setMinimumWidth(140);
    BitBtn1 = botao("BitBtn1", QStringLiteral("Consultar Operação Comercial"), gbOperacao);
    for (QWidget* w : {static_cast<QWidget*>(lblNaturezaOperacao), static_cast<QWidget*>(lblDocumentoOperacao),
                       static_cast<QWidget*>(lblEmissaoOperacao), static_cast<QWidget*>(BitBtn1)})
        lo->addWidget(w);
    coluna->addWidget(gbOperacao);

    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    edtDataAviso = new QLineEdit(ficha);
    edtDataAviso->setObjectName(QStringLiteral("edtDataAviso"));
    edtDataAviso->setMaximumWidth(120);
    grade->addWidget(new QLabel(QStringLiteral("Avisar dia:"), ficha), 0, 0);
    grade->addWidget(edtDataAviso, 0, 1);
    RxDBLookupCombo2 = new QComboBox(ficha);
    RxDBLookupCombo2->setObjectName(QStringLiteral("RxDBLookupCombo2"));
    RxDBLookupCombo2->setMinimumContentsLength(40);
    grade->addWidget(new QLabel(QStringLiteral("Avisar Usuário:"), ficha), 0, 2);
    grade->addWidget(RxDBLookupCombo2, 0, 3);
    auto* departamentos = new QGroupBox(QStringLiteral("Departamentos Interessados"), ficha);
    auto* ld = new QHBoxLayout(departamentos);
    for (int d = 0; d < 5; ++d) {
        ckDepartamento[d] = new QCheckBox(QString::fromUtf8(kRotulosDepartamentosAgenda[d]), departamentos);
        ckDepartamento[d]->setObjectName(QLatin1String(kDepartamentosAgenda[d]));
        ld->addWidget(ckDepartamento[d]);
    }
    grade->addWidget(departamentos, 1, 0, 1, 4);
    DBRadioGroup1 = new QComboBox(ficha);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setMinimumContentsLength(20);
    grade->addWidget(new QLabel(QStringLiteral("Tipo de Tarefa:"), ficha), 2, 0);
    grade->addWidget(DBRadioGroup1, 2, 1);
    lkPrioridade = new QComboBox(ficha);
    lkPrioridade->setObjectName(QStringLiteral("lkPrioridade"));
    lkPrioridade->setMinimumContentsLength(14);
    grade->addWidget(new QLabel(QStringLiteral("Prioridade:"), ficha), 2, 2);
    grade->addWidget(lkPrioridade, 2, 3);
    for (int a = 0; a < 4; ++a) {
        lblAcao[a] = new QLabel(QString::fromUtf8(kRotulosAcaoAgenda[a]), ficha);
        lkAcao[a] = new QComboBox(ficha);
        lkAcao[a]->setObjectName(QStringLiteral("lkAcao%1").arg(a + 1));
        lkAcao[a]->setMinimumContentsLength(24);
        grade->addWidget(lblAcao[a], 3 + a / 2, (a % 2) * 2);
        grade->addWidget(lkAcao[a], 3 + a / 2, (a % 2) * 2 + 1);
    }
    edtCriacao = somenteLeituraAgenda(ficha, "edtCriacao");
    edtUsuarioCriacao = somenteLeituraAgenda(ficha, "DBEdit_UsuCriacao");
    edtInicio = somenteLeituraAgenda(ficha, "edtInicio");
    edtConclusao = somenteLeituraAgenda(ficha, "edtConclusao");
    edtCancelamento = somenteLeituraAgenda(ficha, "edtCancelamento");
    grade->addWidget(new QLabel(QStringLiteral("Criada em:"), ficha), 5, 0);
    grade->addLayout(linha({edtCriacao, new QLabel(QStringLiteral("por:"), ficha), edtUsuarioCriacao}), 5, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Iniciada em:"), ficha), 6, 0);
    grade->addWidget(edtInicio, 6, 1);
    grade->addWidget(new QLabel(QStringLiteral("Concluida em:"), ficha), 6, 2);
    grade->addWidget(edtConclusao, 6, 3);
    grade->addWidget(new QLabel(QStringLiteral("Cancelada em:"), ficha), 7, 0);
    grade->addWidget(edtCancelamento, 7, 1);
    coluna->addStretch();
    pc->addTab(ficha, QStringLiteral("1. Dados Gerais"));

    DBGrid1 = montaTabela(QStringLiteral("Tabela"), [this] { ExibeFicha(); });

    auto* anotacoes = new QWidget;
    auto* la = new QFormLayout(anotacoes);
    DBMemo1 = new QPlainTextEdit(anotacoes);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setTabChangesFocus(true);
    la->addRow(QStringLiteral("Detalhes:"), DBMemo1);
    pc->addTab(anotacoes, QStringLiteral("2. Anotações"));

    auto* acoes = new QWidget;
    auto* lac = new QGridLayout(acoes);
    btnIniciar = botao("btnIniciar", QStringLiteral("Iniciar Tarefa"), acoes);
    btnConcluir = botao("btnConcluir", QStringLiteral("Concluir Tarefa"), acoes);
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancelar Tarefa"), acoes);
    BtnCancelarInicio = botao("BtnCancelarInicio", QStringLiteral("Cancelar o Início"), acoes);
    BtnCancelarConclusao = botao("BtnCancelarConclusao", QStringLiteral("Cancelar a Conclusão"), acoes);
    btnCancelarCancelamento = botao("btnCancelarCancelamento", QStringLiteral("Cancelar o cancelamento"), acoes);
    btnCancelarAviso = botao("btnCancelarAviso", QStringLiteral("Cancelar Aviso"), acoes);
    btnConsultarLogEvento = botao("btnConsultarLogEvento", QStringLiteral("Consultar Log de Eventos"), acoes);
    btnMinhasTarefas = botao("btnMinhasTarefas", QStringLiteral("Minhas Tarefas Pendentes"), acoes);
    btnMeuDepartamento = botao("btnMeuDepartamento", QStringLiteral("Pendências do Meu Departamento"), acoes);
    btnTodasTarefas = botao("btnTodasTarefas", QStringLiteral("Todas Tarefas Pendentes"), acoes);
    btnPendenciasPessoa = botao("btnPendenciasPessoa", QStringLiteral("Pendências desta Pessoa"), acoes);
    btnConcluirTodas = botao("btnConcluirTodas", QStringLiteral("Marcar Todas estas Tarefas como Concluídas"), acoes);
    btnGerarPlanilha = botao("btnGerarPlanilha", QStringLiteral("Gerar Planilha para Contatos"), acoes);
    int i = 0;
    for (QPushButton* b : {btnIniciar, btnConcluir, btnCancelar, BtnCancelarInicio, BtnCancelarConclusao, btnCancelarCancelamento,
                           btnCancelarAviso, btnConsultarLogEvento})
        lac->addWidget(b, i++, 0);
    i = 0;
    for (QPushButton* b : {btnMinhasTarefas, btnMeuDepartamento, btnTodasTarefas, btnPendenciasPessoa, btnConcluirTodas,
                           btnGerarPlanilha})
        lac->addWidget(b, i++, 1);
    lac->setRowStretch(8, 1);
    pc->addTab(acoes, QStringLiteral("3.Ações"));

    // The foot: situation, due legend, close.
    auto* pe = new QHBoxLayout;
    pe->addWidget(new QLabel(QStringLiteral("Situação:"), this));
    lblSituacao = new QLabel(this);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    lblSituacao->setMinimumWidth(120);
    pe->addWidget(lblSituacao);
    lblLegenda = new QLabel(this);
    lblLegenda->setObjectName(QStringLiteral("lblLegenda"));
    lblLegenda->setMinimumWidth(180);
    lblLegenda->setVisible(false);
    pe->addWidget(lblLegenda);
    pe->addStretch();
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"), this);
    pe->addWidget(btnFechar);
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout()))
        raiz->addLayout(pe);

    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    binder_->bind(DBEdit1, QStringLiteral("ID_TAREFA"));
    binder_->bind(edtAssunto, QStringLiteral("DS_TAREFA"));
    binder_->bind(lkPessoa, QStringLiteral("ID_PESSOA"));
    binder_->bind(edtDataAviso, QStringLiteral("DT_AVISO"));
    binder_->bind(RxDBLookupCombo2, QStringLiteral("ID_USUARIO_AVISO"));
    for (int d = 0; d < 5; ++d)
        binder_->bind(ckDepartamento[d], QLatin1String(kDepartamentosAgenda[d]));
    binder_->bind(DBRadioGroup1, QStringLiteral("ID_TP_TAREFA"));
    binder_->bind(lkPrioridade, QStringLiteral("ID_PRIORIDADE_TAREFA"));
    for (int a = 0; a < 4; ++a)
        binder_->bind(lkAcao[a], QLatin1String(kCamposAcaoAgenda[a]));
    binder_->bind(edtCriacao, QStringLiteral("DH_CRIACAO"));
    binder_->bind(edtInicio, QStringLiteral("DH_INICIO"));
    binder_->bind(edtConclusao, QStringLiteral("DH_CONCLUSAO"));
    binder_->bind(edtCancelamento, QStringLiteral("DH_CANCELAMENTO"));
    binder_->bind(DBMemo1, QStringLiteral("TX_DETALHE"));

    auto clique = [this](QPushButton* b, std::function<void()> acao) { shell::forms::aoClicar(this, b, std::move(acao)); };
    clique(btnFechar, [this] { close(); });
    clique(btnIniciar, [this] { movimento(MovimentoTarefa::Inicio); });
    clique(btnConcluir, [this] { movimento(MovimentoTarefa::Conclusao); });
    clique(btnCancelar, [this] { movimento(MovimentoTarefa::Cancelamento); });
    clique(BtnCancelarInicio, [this] { desfaz(MovimentoTarefa::Inicio); });
    clique(BtnCancelarConclusao, [this] { desfaz(MovimentoTarefa::Conclusao); });
    clique(btnCancelarCancelamento, [this] { desfaz(MovimentoTarefa::Cancelamento); });
    clique(btnCancelarAviso, [this] {
        // The date is cleared and the task stays in editing: the user types
        // a new date (a save without one is refused) or cancels.
        if (DataSet* t = tarefas()) {
            binder_->runOnRow([t] {
                if (!platform::db::editando(*t))
                    t->edit();
                poe(*t, "DT_AVISO", QVariant());
            });
        }
        HabilitaBotoes();
    });
    clique(btnMinhasTarefas, [this] { lista(people::ListaTarefas::MinhasPendentes); });
    clique(btnMeuDepartamento, [this] { lista(people::ListaTarefas::MeuDepartamento); });
    clique(btnTodasTarefas, [this] { lista(people::ListaTarefas::TodasPendentes); });
    clique(btnPendenciasPessoa, [this] { lista(people::ListaTarefas::PendentesDaPessoa); });
    clique(btnConcluirTodas, [this] { ConcluiTodasTarefas(); });
    clique(btnGerarPlanilha, [this] { GeraPlanilhaContatos(); });
    clique(btnConsultarLogEvento, [this] {
        DataSet* t = tarefas();
        if (!t || !t->active() || nulo(*t, "ID_TAREFA"))
            return;
        shell::forms::ConsultaLogEventos(6, inteiro(*t, "ID_TAREFA"));
    });
    clique(BitBtn4, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (!menu || idPessoa() <= 0)
            return;
        menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), idPessoa(), false);
    });
    clique(BitBtn1, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        DataSet* t = tarefas();
        if (!menu || !t || inteiro(*t, "ID_NF_COMERCIO") <= 0)
            return;
        menu->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), inteiro(*t, "ID_NF_COMERCIO"), false);
    });
    clique(btnAlterarSituacaoPessoa, [this] {
        if (idPessoa() <= 0)
            return;
        TfrmAlterarSituacaoPessoaTarefa dialogo(this);
        dialogo.it_iidPessoa = idPessoa();
        platform::ui::execDialog(dialogo);
        mostraPessoa();
    });
    clique(btnAlterarPotencialComercial, [this] {
        if (idPessoa() <= 0)
            return;
        TfrmAlterarPotencialComercialPessoaTarefa dialogo(this);
        dialogo.it_iidPessoa = idPessoa();
        platform::ui::execDialog(dialogo);
        mostraPessoa();
    });
    connect(lkPessoa, &QComboBox::currentIndexChanged, this, [this] {
        mostraPessoa();
        HabilitaBotoes();
    });
    connect(DBRadioGroup1, &QComboBox::currentIndexChanged, this, [this] { FiltraAcoesTipoTarefa(); });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            registroMudou();
        else
            HabilitaBotoes();
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { HabilitaBotoes(); });
    connect(pc, &QTabWidget::currentChanged, this, [this](int pagina) { pc->setTabVisible(0, pagina != 1); });
    people::setTelaAgendaTarefas(this);
    resize(900, 600);
}

TfrmAgendaTarefas::~TfrmAgendaTarefas() { people::setTelaAgendaTarefas(nullptr); }

DataSet* TfrmAgendaTarefas::tarefas() const { return dsPadrao ? dsPadrao->dataSet() : nullptr; }

int TfrmAgendaTarefas::idPessoa() const { return lkPessoa->chave(); }

void TfrmAgendaTarefas::novaTarefaDaPessoa(int idPessoa)
{
    DataSet* t = tarefas();
    if (idPessoa <= 0 || !t || !t->active() || lkPessoa->chave() > 0)
        return;
    if (!platform::db::editando(*t))
        t->insert();
    poe(*t, "ID_PESSOA", idPessoa);
    binder_->refresh();
    registroMudou();
}

void TfrmAgendaTarefas::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa > 0)
        lkPessoa->setKeyValue(escolha.pessoa);
}

void TfrmAgendaTarefas::novaTarefaDaOperacao(int idNfComercio, int idPessoa)
{
    DataSet* t = tarefas();
    if (idNfComercio <= 0 || !t || !t->active() || lkPessoa->chave() > 0)
        return;
    if (!platform::db::editando(*t))
        t->insert();
    poe(*t, "ID_NF_COMERCIO", idNfComercio);
    poe(*t, "ID_PESSOA", idPessoa > 0 ? QVariant(idPessoa) : QVariant());
    for (const char* departamento : kDepartamentosAgenda)
        poe(*t, departamento, QStringLiteral("N"));
    poe(*t, "DT_AVISO", shared::hoje());
    poe(*t, "ID_USUARIO_AVISO", QVariant());
    binder_->refresh();
    registroMudou();
}

void TfrmAgendaTarefas::FormShow()
{
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        NomeDataSet = &DmDezeridi->IBQ_AgendaTarefas;
        dsPadrao->setDataSet(NomeDataSet);
    }
    TfrmCadastroPadrao::FormShow();
    if (!permissaoAcesso())
        return;
    encheComboAgenda(DBRadioGroup1, people::ListaTiposTarefa(), QString());
    const QString nomeSituacao = LeParametro(QStringLiteral("NM_ST_PESSOA")).trimmed();
    lblSituacaoPessoa->setText(nomeSituacao.isEmpty() ? QStringLiteral("Situação da Pessoa:") : nomeSituacao + QLatin1Char(':'));
    for (int a = 0; a < 4; ++a) {
        const QString nome = LeParametro(QStringLiteral("DS_ACAO_TAREFA_%1").arg(a + 1)).trimmed();
        if (nome.isEmpty())
            continue;
        lblAcao[a]->setText(nome + QLatin1Char(':'));
        if (DataSet* t = tarefas())
            if (auto* def = const_cast<platform::db::FieldDef*>(t->findFieldDef(QLatin1String(kCamposAcaoAgenda[a]))))
                def->displayLabel = nome;
    }
    AtualizaListas();
    registroMudou();
    // "1. Dados Gerais" shows its tab except on the grid page.
    pc->setTabVisible(0, pc->currentIndex() != 1);
}

void TfrmAgendaTarefas::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    AtualizaListas();
    binder_->refresh();
    HabilitaBotoes();
}

bool TfrmAgendaTarefas::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    people::setTelaAgendaTarefas(nullptr);
    return true;
}

void TfrmAgendaTarefas::AtualizaListas()
{
    data::forms::encheListaLookUp(lkPessoa, QStringLiteral("IBQ_Pessoas"), QStringLiteral("<Nenhuma>"));
    data::forms::encheListaLookUp(RxDBLookupCombo2, QStringLiteral("IBQ_Usuarios"), QStringLiteral("<Todos os Usuários dos Departamentos Interessados>"));
    encheComboAgenda(lkPrioridade, people::ListaPrioridadesTarefa(), QString());
    encheComboAgenda(lkAcao[2], people::AcoesTipoTarefa(3, 0), QStringLiteral("<Nenhuma>"));
    encheComboAgenda(lkAcao[3], people::AcoesTipoTarefa(4, 0), QStringLiteral("<Nenhuma>"));
    tipoFiltrado_ = -1;
    FiltraAcoesTipoTarefa();
}

void TfrmAgendaTarefas::FiltraAcoesTipoTarefa()
{
    const int tipo = DBRadioGroup1->currentData().toInt();
    if (tipo == tipoFiltrado_)
        return;
    tipoFiltrado_ = tipo;
    encheComboAgenda(lkAcao[0], people::AcoesTipoTarefa(1, tipo), QStringLiteral("<Nenhuma>"));
    encheComboAgenda(lkAcao[1], people::AcoesTipoTarefa(2, tipo), QStringLiteral("<Nenhuma>"));
    // The row's own values show again in the refilled lists.
    binder_->refresh();
}

void TfrmAgendaTarefas::registroMudou()
{
    DataSet* t = tarefas();
    const bool salva = t && t->active() && !t->isEmpty() && !nulo(*t, "ID_TAREFA");
    if (salva) {
        setWindowTitle(QStringLiteral("Tarefas - ") + txt(*t, "DS_TAREFA"));
        FiltraAcoesTipoTarefa();
        const int situacao = inteiro(*t, "ID_ST_TAREFA");
        pc_MostrarSituacaoTarefa(situacao);
        pc_MostrarLegendaPrazoExecucao(situacao, t->fieldByName(QStringLiteral("DT_AVISO")).asDate());
    } else {
        setWindowTitle(QStringLiteral("Tarefas"));
        lblLegenda->setVisible(false);
    }
    edtUsuarioCriacao->setText(t && t->active() && !t->isEmpty()
                                   ? people::NomeUsuarioTarefa(inteiro(*t, "ID_USUARIO_CRIACAO"))
                                   : QString());
    mostraPessoa();
    mostraOperacao();
    HabilitaBotoes();
}

void TfrmAgendaTarefas::mostraPessoa()
{
    const int id = idPessoa();
    edtSituacaoPessoa->setText(id > 0 ? people::NomeSituacaoPessoa(RetornaSituacaoPessoa(id)) : QString());
    edtPotencialPessoa->setText(id > 0 ? people::NomePotencial(RetornaPotencialPessoa(id)) : QString());
}

void TfrmAgendaTarefas::mostraOperacao()
{
    DataSet* t = tarefas();
    const int id = t && t->active() && !t->isEmpty() ? inteiro(*t, "ID_NF_COMERCIO") : 0;
    const people::OperacaoTarefa o = people::RetornaOperacaoTarefa(id);
    shell::forms::habilitaPorDireito(BitBtn1, id > 0);
    lblNaturezaOperacao->setText(o.natureza);
    lblDocumentoOperacao->setText(id > 0 ? o.documento : QStringLiteral("Documento: "));
    lblEmissaoOperacao->setText(id > 0 ? o.emissao : QStringLiteral("Emissão: "));
}

void TfrmAgendaTarefas::HabilitaBotoes()
{
    DataSet* t = tarefas();
    const bool linha = t && t->active() && !t->isEmpty();
    auto marcado = [t, linha](const char* campo) { return linha && !nulo(*t, campo); };
    const bool existe = linha && (!nulo(*t, "ID_TAREFA") || platform::db::editando(*t));
    shell::forms::habilitaPorDireito(btnIniciar, existe && !marcado("DH_INICIO"));
    shell::forms::habilitaPorDireito(btnConcluir, existe && !marcado("DH_CONCLUSAO"));
    shell::forms::habilitaPorDireito(btnCancelar, existe && !marcado("DH_CANCELAMENTO"));
    shell::forms::habilitaPorDireito(BtnCancelarInicio, marcado("DH_INICIO"));
    shell::forms::habilitaPorDireito(BtnCancelarConclusao, marcado("DH_CONCLUSAO"));
    shell::forms::habilitaPorDireito(btnCancelarCancelamento, marcado("DH_CANCELAMENTO"));
    shell::forms::habilitaPorDireito(btnCancelarAviso, linha && inteiro(*t, "ID_USUARIO_CRIACAO") == shared::logUser());
    shell::forms::habilitaPorDireito(btnConcluirTodas, linha);
    shell::forms::habilitaPorDireito(BitBtn4, idPessoa() > 0);
    shell::forms::habilitaPorDireito(btnAlterarSituacaoPessoa, idPessoa() > 0);
    shell::forms::habilitaPorDireito(btnAlterarPotencialComercial, idPessoa() > 0);
    shell::forms::habilitaPorDireito(btnConsultarLogEvento, marcado("ID_TAREFA"));
}

void TfrmAgendaTarefas::pc_MostrarSituacaoTarefa(int idSituacao)
{
    const people::SituacaoMostrada s = people::SituacaoTarefaMostrada(idSituacao);
    lblSituacao->setText(s.texto);
    lblSituacao->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(s.cor));
}

void TfrmAgendaTarefas::pc_MostrarLegendaPrazoExecucao(int idSituacao, const QDate& aviso)
{
    const people::LegendaPrazo l = people::LegendaPrazoExecucao(idSituacao, aviso, shared::hoje());
    lblLegenda->setVisible(l.visivel);
    lblLegenda->setText(l.texto);
    lblLegenda->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(l.cor.isEmpty() ? QStringLiteral("black") : l.cor));
}

void TfrmAgendaTarefas::focaDataAviso()
{
    pc->setCurrentIndex(0);
    edtDataAviso->setFocus();
}

void TfrmAgendaTarefas::salvaTarefa()
{
    // Through the toolbar's Salvar, as the user would.
    if (TfrmClassePrincipal* mw = principal()) {
        mw->dsAtual = dsPadrao;
        mw->bttSalvarClick();
    } else if (DataSet* t = tarefas()) {
        platform::db::saveAsUnit(*t, *t->transaction());
    }
}

void TfrmAgendaTarefas::movimento(MovimentoTarefa m)
{
    DataSet* t = tarefas();
    if (!t || !t->active())
        return;
    binder_->runOnRow([t, m] { people::MarcaMovimentoTarefa(*t, m, shared::logUser(), shared::agoraEmpresa()); });
    salvaTarefa();
    HabilitaBotoes();
}

void TfrmAgendaTarefas::desfaz(MovimentoTarefa m)
{
    DataSet* t = tarefas();
    if (!t || !t->active() || t->isEmpty())
        return;
    binder_->runOnRow([t, m] { people::DesfazMovimentoTarefa(*t, m, shared::logUser()); });
    salvaTarefa();
    HabilitaBotoes();
}

void TfrmAgendaTarefas::lista(people::ListaTarefas qual)
{
    DataSet* t = tarefas();
    if (!t)
        return;
    if (!people::AbreListaTarefas(*t, qual, shared::logUser(), idPessoa()))
        return;
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
    ExibeTabela();
    registroMudou();
}

void TfrmAgendaTarefas::ConcluiTodasTarefas()
{
    DataSet* t = tarefas();
    if (!t || !t->active())
        return;
    t->fetchAll();
    const QString pergunta = QStringLiteral("Serão marcadas todas as ") +
                             platform::formatFloat(double(t->recordCount()), QStringLiteral("###,###,#00")) +
                             QStringLiteral(" Tarefas como concluídas hoje. Confirma esta operação?");
    if (platform::ui::messageBox(pergunta, platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No) != platform::ui::Yes)
        throw platform::SilentAbort{};
    people::ConcluiTodasTarefas(*t, shared::logUser(), shared::agoraEmpresa());
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
    registroMudou();
    platform::ui::messageBox(QStringLiteral("Procedimento concluído com sucesso!"), platform::ui::Icon::Warning);
}

void TfrmAgendaTarefas::GeraPlanilhaContatos()
{
    DataSet* t = tarefas();
    if (!t || !t->active())
        return;
    if (platform::db::editando(*t))
        salvaTarefa();
    const QString caminho = shared::workbookPath(platform::programFolder(), QStringLiteral("Tarefas para Contato.xlsx"));
    people::GeraPlanilhaContatos(*t, caminho);
    shared::entregaPlanilha(caminho);
}

namespace people::forms {

void installAgendaTarefasForms()
{
    shell::registerForm(QStringLiteral("TfrmAgendaTarefas"), [](QWidget* parent) -> QWidget* { return new TfrmAgendaTarefas(parent); });
}

}  // namespace people::forms
