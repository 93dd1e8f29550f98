#include "people/forms/UnRegistroOcorrencias.h"

#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "people/UnOcorrencias.h"
#include "people/UnRegrasTarefas.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnCorreioInterno.h"
#include "people/forms/UnRelCorreioInterno.h"
#include "platform/db/Campos.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnLog.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QPointer>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;

namespace people::forms {
int IdProdutoAvisoAlerta = 0;
int IdPessoaAvisoAlerta = 0;
}  // namespace people::forms

namespace {

// The grid's columns, in order (the text stays in the record view).
const char* const kColunasOcorrencia[] = {"CT_SUGESTAO", "CT_RECLAMACAO", "CT_INFORMATIVO", "CT_SOLITACAO", "CT_CONTATO",
                                          "CT_VISITA",   "CT_ALERTA",     "lkCodigoPessoa", "NM_Pessoa",    "NM_Produto",
                                          "SITUACAO",    "MOTIVO",        "DT_REGISTRO",    "NM_Usuario"};

// The screens that wait disabled while the alerts are shown.
const char* const kTelasAguardandoOcorrencias[] = {"frmCadastroPessoas", "frmMovimentoContas", "frmMovimentoFinanceiro",
                                                   "frmNFComercio"};

QPushButton* botaoOcorrencia(const char* nome, const QString& texto, QWidget* pai)
{
    return shell::forms::botaoNomeado(QLatin1String(nome), texto, pai);
}

}  // namespace

void TLookupOcorrencia::setKeyValue(const QVariant& chave)
{
    setCurrentIndex(std::max(0, findData(chave)));
    emit chaveMudou();
}

TfrmRegistroOcorrencias::TfrmRegistroOcorrencias(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmRegistroOcorrencias"));
    setWindowTitle(QStringLiteral("Ocorrências"));

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* coluna = new QVBoxLayout(ficha);

    auto* tipos = new QGroupBox(QStringLiteral("Tipo de Ocorrência"), ficha);
    tipos->setObjectName(QStringLiteral("gbTipoOcorrencia"));
    auto* lt = new QGridLayout(tipos);
    auto caixa = [tipos](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), tipos);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    DBChBoxSugestao = caixa("DBChBoxSugestao", "Sugestão");
    DBChBoxReclamacao = caixa("DBChBoxReclamacao", "Reclamação");
    DBChBoxInformativo = caixa("DBChBoxInformativo", "Informativo");
    DBChBoxSolicitacao = caixa("DBChBoxSolicitacao", "Solicitação");
    DBChBoxContato = caixa("DBChBoxContato", "Contato");
    DBChBoxVisita = caixa("DBChBoxVisita", "Visita");
    DBCheckBoxAlerta = caixa("DBCheckBoxAlerta", "Aviso de Alerta");
    DBCheckBoxAlerta->setStyleSheet(QStringLiteral("color: red"));
    int i = 0;
    for (QCheckBox* c : {DBChBoxSugestao, DBChBoxReclamacao, DBChBoxInformativo, DBChBoxSolicitacao, DBChBoxContato,
                         DBChBoxVisita, DBCheckBoxAlerta}) {
        lt->addWidget(c, i / 4, i % 4);
        ++i;
    }
    coluna->addWidget(tipos);

    auto* form = new QFormLayout;
    coluna->addLayout(form);
    auto linha = [](std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : ws)
            l->addWidget(w, w == *ws.begin() ? 1 : 0);
        return l;
    };
    lkPessoas = new TLookupOcorrencia(ficha);
    lkPessoas->setObjectName(QStringLiteral("lkPessoas"));
    lkPessoas->setPlaceholderText(QStringLiteral("<Nenhuma>"));
    lkPessoas->setMinimumContentsLength(40);
    btnConsultarPessoa = botaoOcorrencia("btnConsultarPessoa", QStringLiteral("Consultar Pessoa"), ficha);
    form->addRow(QStringLiteral("Ref. à Pessoa:"), linha({lkPessoas, btnConsultarPessoa}));
    LkProduto = new TLookupOcorrencia(ficha);
    LkProduto->setObjectName(QStringLiteral("LkProduto"));
    LkProduto->setPlaceholderText(QStringLiteral("<NENHUM>"));
    LkProduto->setMinimumContentsLength(40);
    btnConsultarProduto = botaoOcorrencia("btnConsultarProduto", QStringLiteral("Consultar Produto"), ficha);
    form->addRow(QStringLiteral("Ref. ao Produto:"), linha({LkProduto, btnConsultarProduto}));
    lkSituacao = new QComboBox(ficha);
    lkSituacao->setObjectName(QStringLiteral("lkSituacao"));
    lkSituacao->setMinimumContentsLength(30);
    btnIncluirSituacao = botaoOcorrencia("btnIncluirSituacao", QStringLiteral("+"), ficha);
    btnIncluirSituacao->setToolTip(QStringLiteral("Incluir uma nova situação"));
    form->addRow(QStringLiteral("Situação:"), linha({lkSituacao, btnIncluirSituacao}));
    lkMotivo = new QComboBox(ficha);
    lkMotivo->setObjectName(QStringLiteral("lkMotivo"));
    lkMotivo->setMinimumContentsLength(30);
    btnIncluirMotivo = botaoOcorrencia("btnIncluirMotivo", QStringLiteral("+"), ficha);
    btnIncluirMotivo->setToolTip(QStringLiteral("Incluir um novo motivo"));
    form->addRow(QStringLiteral("Motivo:"), linha({lkMotivo, btnIncluirMotivo}));
    DBMemo1 = new QPlainTextEdit(ficha);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setTabChangesFocus(true);
    form->addRow(QStringLiteral("Detalhes da Ocorrência:"), DBMemo1);
    edtRegistro = new QLineEdit(ficha);
    edtRegistro->setObjectName(QStringLiteral("edtRegistro"));
    edtUsuario = new QLineEdit(ficha);
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    for (QLineEdit* e : {edtRegistro, edtUsuario}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    auto* porLabel = new QLabel(QStringLiteral("Por:"), ficha);
    form->addRow(QStringLiteral("Registrada em:"), linha({edtRegistro, porLabel, edtUsuario}));

    auto* listas = new QHBoxLayout;
    BtnAvisosAlerta = botaoOcorrencia("BtnAvisosAlerta", QStringLiteral(" Avisos de Alerta"), ficha);
    BtnMesmaPessoa = botaoOcorrencia("BtnMesmaPessoa", QStringLiteral("Mesma Pessoa"), ficha);
    BtnMesmoProduto = botaoOcorrencia("BtnMesmoProduto", QStringLiteral("Mesmo Produto"), ficha);
    BtnMesmoUsuario = botaoOcorrencia("BtnMesmoUsuario", QStringLiteral("Mesmo Usuário"), ficha);
    BtnHoje = botaoOcorrencia("BtnHoje", QStringLiteral("   Hoje           "), ficha);
    Btn7Dias = botaoOcorrencia("Btn7Dias", QStringLiteral("Últimos 7 Dias"), ficha);
    Btn30Dias = botaoOcorrencia("Btn30Dias", QStringLiteral("Últimos 30 Dias"), ficha);
    for (QPushButton* b : {BtnAvisosAlerta, BtnMesmaPessoa, BtnMesmoProduto, BtnMesmoUsuario, BtnHoje, Btn7Dias, Btn30Dias})
        listas->addWidget(b);
    coluna->addLayout(listas);
    for (QPushButton* b : {btnConsultarPessoa, btnConsultarProduto, BtnMesmaPessoa, BtnMesmoProduto})
        b->setEnabled(false);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    modelo_ = new platform::ui::DataSetModel(dsPadrao, this);
    DBGrid1 = montaTabela(QStringLiteral("Tabela"), {}, modelo_);

    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    binder_->bind(DBChBoxSugestao, QStringLiteral("CT_SUGESTAO"));
    binder_->bind(DBChBoxReclamacao, QStringLiteral("CT_RECLAMACAO"));
    binder_->bind(DBChBoxInformativo, QStringLiteral("CT_INFORMATIVO"));
    binder_->bind(DBChBoxSolicitacao, QStringLiteral("CT_SOLITACAO"));
    binder_->bind(DBChBoxContato, QStringLiteral("CT_CONTATO"));
    binder_->bind(DBChBoxVisita, QStringLiteral("CT_VISITA"));
    binder_->bind(DBCheckBoxAlerta, QStringLiteral("CT_ALERTA"));
    binder_->bind(lkPessoas, QStringLiteral("ID_PESSOA"));
    binder_->bind(LkProduto, QStringLiteral("ID_PRODUTO"));
    binder_->bind(lkSituacao, QStringLiteral("ID_SITUACAO"));
    binder_->bind(lkMotivo, QStringLiteral("ID_MOTIVO"));
    binder_->bind(DBMemo1, QStringLiteral("TX_OCORRENCIA"));
    binder_->bind(edtRegistro, QStringLiteral("DT_REGISTRO"));
    binder_->bind(edtUsuario, QStringLiteral("NM_Usuario"));
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ajustaGrade(); });

    auto clique = [this](QPushButton* b, std::function<void()> acao) { shell::forms::aoClicar(this, b, std::move(acao)); };
    clique(btnConsultarPessoa, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (!menu || menu->VerificaFormAtivo(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("frmCadastroPessoas")))
            return;
        menu->ProcuraRegistro = QStringLiteral("id_pessoa, ") + QString::number(lkPessoas->chave());
        menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"));
    });
    clique(btnConsultarProduto, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (!menu || LkProduto->chave() <= 0)
            return;
        if (menu->VerificaFormAtivo(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("frmCadastroProdutos")))
            return;
        menu->ProcuraRegistro = QStringLiteral("id_produto, ") + QString::number(LkProduto->chave());
        menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroProdutos"));
    });
    clique(btnIncluirSituacao, [] {
        static QPointer<QWidget> situacoes;
        AbreFormulario(QStringLiteral("TfrmSituacaoOcorrencia"), situacoes, 1);
    });
    clique(btnIncluirMotivo, [] {
        static QPointer<QWidget> motivos;
        AbreFormulario(QStringLiteral("TfrmMotivoOcorrencia"), motivos, 1);
    });
    clique(BtnMesmaPessoa, [this] { BtnMesmaPessoaClick(); });
    clique(BtnMesmoProduto, [this] { BtnMesmoProdutoClick(); });
    clique(BtnMesmoUsuario, [this] { lista(int(people::ListaOcorrencia::MesmoUsuario)); });
    clique(BtnHoje, [this] { lista(int(people::ListaOcorrencia::Hoje)); });
    clique(Btn7Dias, [this] { lista(int(people::ListaOcorrencia::Ultimos7Dias)); });
    clique(Btn30Dias, [this] { lista(int(people::ListaOcorrencia::Ultimos30Dias)); });
    clique(BtnAvisosAlerta, [this] { lista(int(people::ListaOcorrencia::AvisosAlerta)); });
    for (QComboBox* c : {static_cast<QComboBox*>(lkPessoas), static_cast<QComboBox*>(LkProduto), lkSituacao, lkMotivo})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { HabilitaBotoes(); });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            HabilitaBotoes();
    });
    resize(760, 520);
}

TfrmRegistroOcorrencias::~TfrmRegistroOcorrencias() { people::setRegistroOcorrenciasAberto(false); }

void TfrmRegistroOcorrencias::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_RegistroOcorrencias;
        // The names beside the keys, from the lookup module's lists.
        if (dmLookUp) {
            auto liga = [](DataSet& ds, const char* campo, const char* lista) {
                if (dmLookUp->possui(QLatin1String(lista)))
                    ds.fieldDef(QLatin1String(campo)).lookupDataSet = &dmLookUp->lista(QLatin1String(lista));
            };
            liga(*NomeDataSet, "lkCodigoPessoa", "IBQ_Pessoas");
            liga(*NomeDataSet, "NM_Pessoa", "IBQ_Pessoas");
            liga(*NomeDataSet, "NM_Produto", "IBQ_Produto");
        }
        DmDezeridi->IBQ_Usuarios.close();
        DmDezeridi->IBQ_Usuarios.open();
        dsPadrao->setDataSet(NomeDataSet);
    }
    people::setRegistroOcorrenciasAberto(true);
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    if (!permissaoAcesso())
        return;
    MostraAvisosAlerta();
    bPessoasPesquisa = false;
    ajustaGrade();
    HabilitaBotoes();
}

void TfrmRegistroOcorrencias::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    carregaListas();
    binder_->refresh();
}

bool TfrmRegistroOcorrencias::FormClose()
{
    // The screens that disabled themselves while the alerts were shown go on.
    if (TfrmClassePrincipal* mw = principal())
        for (QMdiSubWindow* sub : mw->mdiArea->subWindowList())
            if (QWidget* w = sub->widget())
                for (const char* nome : kTelasAguardandoOcorrencias)
                    if (w->objectName() == QLatin1String(nome))
                        w->setEnabled(true);
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    people::setRegistroOcorrenciasAberto(false);
    return true;
}

void TfrmRegistroOcorrencias::carregaListas()
{
    data::forms::encheListaLookUp(lkPessoas, QStringLiteral("IBQ_Pessoas"));
    data::forms::encheListaLookUp(LkProduto, QStringLiteral("IBQ_Produto"));
    data::forms::encheListaLookUp(lkSituacao, QStringLiteral("IBQ_SituacaoOcorrencia"));
    data::forms::encheListaLookUp(lkMotivo, QStringLiteral("IBQ_MotivoOcorrencia"));
}

void TfrmRegistroOcorrencias::ajustaGrade()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds)
        return;
    QHeaderView* cabecalho = DBGrid1->horizontalHeader();
    auto nome = [this](int col) { return modelo_->columnName(col); };
    auto posicao = [](const QString& campo) {
        for (int i = 0; i < int(std::size(kColunasOcorrencia)); ++i)
            if (campo.compare(QLatin1String(kColunasOcorrencia[i]), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    for (int col = 0; col < modelo_->columnCount(); ++col)
        DBGrid1->setColumnHidden(col, posicao(nome(col)) < 0);
    for (int destino = 0; destino < int(std::size(kColunasOcorrencia)); ++destino)
        for (int col = 0; col < modelo_->columnCount(); ++col)
            if (posicao(nome(col)) == destino)
                cabecalho->moveSection(cabecalho->visualIndex(col), destino);
}

void TfrmRegistroOcorrencias::HabilitaBotoes()
{
    const bool pessoa = lkPessoas->chave() > 0;
    shell::forms::habilitaPorDireito(btnConsultarPessoa, pessoa);
    shell::forms::habilitaPorDireito(BtnMesmaPessoa, pessoa);
    const bool produto = LkProduto->chave() > 0;
    shell::forms::habilitaPorDireito(btnConsultarProduto, produto);
    shell::forms::habilitaPorDireito(BtnMesmoProduto, produto);
}

void TfrmRegistroOcorrencias::lista(int qual)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds)
        return;
    const auto l = people::ListaOcorrencia(qual);
    int chave = 0;
    if (l == people::ListaOcorrencia::MesmaPessoa)
        chave = iIdPessoa.toInt();
    else if (l == people::ListaOcorrencia::MesmoProduto)
        chave = sIdProduto.toInt();
    else if (l == people::ListaOcorrencia::MesmoUsuario)
        chave = shared::logUser();
    people::AbreListaOcorrencias(*ds, l, chave);
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
}

void TfrmRegistroOcorrencias::BtnMesmaPessoaClick()
{
    // Right after the people register opened the screen its person counts,
    // then the person field.
    if (bPessoasPesquisa)
        bPessoasPesquisa = false;
    else
        iIdPessoa = QString::number(lkPessoas->chave());
    lista(int(people::ListaOcorrencia::MesmaPessoa));
}

void TfrmRegistroOcorrencias::BtnMesmoProdutoClick()
{
    sIdProduto = QString::number(LkProduto->chave());
    lista(int(people::ListaOcorrencia::MesmoProduto));
}

void TfrmRegistroOcorrencias::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa > 0)
        lkPessoas->setKeyValue(escolha.pessoa);
    if (escolha.produto > 0)
        LkProduto->setKeyValue(escolha.produto);
}

void TfrmRegistroOcorrencias::novaOcorrenciaDe(const char* coluna, int id, TLookupOcorrencia* lista)
{
    DataSet* ds = dsPadrao->dataSet();
    if (ds && ds->active() && !platform::db::editando(*ds)) {
        ds->insert();
        poe(*ds, coluna, id);
    }
    lista->setKeyValue(id);
    HabilitaBotoes();
}

void TfrmRegistroOcorrencias::AbrePelaPessoa(int idPessoa, bool listar)
{
    bPessoas = true;
    iIdPessoa = QString::number(idPessoa);
    if (!listar) {
        novaOcorrenciaDe("ID_PESSOA", idPessoa, lkPessoas);
        return;
    }
    bPessoasPesquisa = true;
    HabilitaBotoes();
    BtnMesmaPessoaClick();
    ExibeTabela();
}

void TfrmRegistroOcorrencias::AbrePeloProduto(int idProduto, bool listar)
{
    bProdutos = true;
    sIdProduto = QString::number(idProduto);
    if (!listar) {
        novaOcorrenciaDe("ID_PRODUTO", idProduto, LkProduto);
        return;
    }
    LkProduto->setKeyValue(idProduto);
    HabilitaBotoes();
    BtnMesmoProdutoClick();
    ExibeTabela();
}

void TfrmRegistroOcorrencias::MostraAvisosAlerta()
{
    if (DataSet* ds = dsPadrao->dataSet())
        people::AbreAvisosAlerta(*ds, people::forms::IdProdutoAvisoAlerta, people::forms::IdPessoaAvisoAlerta);
}

namespace people::forms {

namespace {

// Opens the occurrences on the alerts of the key just set, or turns the form
// already open to them, and keeps the caller waiting until it closes.
void mostraAvisos(bool chamadorEspera = true)
{
    auto* menu = frmMenuPrincipal();
    if (!menu)
        return;
    QWidget* chamador = menu->ActiveMDIChild();
    QPointer<TfrmRegistroOcorrencias> aberta = menu->findChild<TfrmRegistroOcorrencias*>();
    QWidget* tela = menu->AbreTelaRegistrada(QStringLiteral("TfrmRegistroOcorrencias"));
    // An open form is only brought forward: its list turns to these alerts.
    if (aberta && tela == aberta)
        aberta->MostraAvisosAlerta();
    if (chamadorEspera && tela && chamador && chamador != tela)
        chamador->setEnabled(false);
}

}  // namespace

void MostraAvisosAlertaProduto(int idProduto)
{
    IdProdutoAvisoAlerta = idProduto;
    struct Zera {
        ~Zera() { IdProdutoAvisoAlerta = 0; }
    } zera;
    mostraAvisos();
}

void MostraAvisosAlertaPessoa(int idPessoa)
{
    IdPessoaAvisoAlerta = idPessoa;
    struct Zera {
        ~Zera() { IdPessoaAvisoAlerta = 0; }
    } zera;
    mostraAvisos();
}

void MostraAvisosAlertaPessoaProduto(int idPessoa, int idProduto)
{
    IdPessoaAvisoAlerta = idPessoa;
    IdProdutoAvisoAlerta = idProduto;
    struct Zera {
        ~Zera()
        {
            IdPessoaAvisoAlerta = 0;
            IdProdutoAvisoAlerta = 0;
        }
    } zera;
    mostraAvisos(false);
}

void installOcorrenciasForms()
{
    shell::registerForm(QStringLiteral("TfrmRegistroOcorrencias"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRegistroOcorrencias(parent); });
    shell::registerForm(QStringLiteral("TfrmCorreioInterno"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCorreioInterno(parent); });
}

}  // namespace people::forms
