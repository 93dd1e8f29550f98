#include "people/forms/UnCadastroPessoas.h"

#include "people/forms/PeopleForms.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

const char* const kDocumentacaoPF = "Documentação PF";
const char* const kDocumentacaoPJ = "Documentação PJ";

// The employees' CPF/CNPJ and RG/IE stay blank in the grid for users outside
// HR, as the record view hides them.
class DelegateRH : public QStyledItemDelegate {
public:
    DelegateRH(TfrmCadastroPessoas* tela, platform::ui::DataSetModel* modelo)
        : QStyledItemDelegate(tela), tela_(tela), modelo_(modelo)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (oculto(index))
            option->text.clear();
    }

private:
    bool oculto(const QModelIndex& index) const
    {
        if (tela_->usuarioDoRH())
            return false;
        DataSet* ds = tela_->dsPadrao->dataSet();
        if (!ds || !ds->active())
            return false;
        const QString campo = ds->fieldDefs().at(size_t(modelo_->datasetColumn(index.column()))).name;
        if (campo != QLatin1String("NO_CNPJ_CPF") && campo != QLatin1String("NO_IE_RG"))
            return false;
        const int coluna = ds->fieldIndex(QStringLiteral("CT_FUNCIONARIO"));
        return coluna >= 0 && ds->valueAt(index.row(), coluna).toString() == QLatin1String("S");
    }
    TfrmCadastroPessoas* tela_;
    platform::ui::DataSetModel* modelo_;
};

bool ehFlag(const QString& campo)
{
    return campo.startsWith(QLatin1String("CT_")) || campo.startsWith(QLatin1String("ST_"));
}

}  // namespace

TfrmCadastroPessoas::TfrmCadastroPessoas(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroPessoas"));
    setWindowTitle(QStringLiteral("Pessoas"));
    resize(900, 620);
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_Pessoas;
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    pc->addTab(montaFicha(), QStringLiteral("1.Dados Gerais"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    pc->addTab(DBGrid1, QString());
    modelo_ = new platform::ui::DataSetModel(dsPadrao, this);
    modelo_->attach(DBGrid1);
    DBGrid1->setItemDelegate(new DelegateRH(this, modelo_));
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { ExibeFicha(); });

    pc->addTab(montaPagina(QStringLiteral("2.Dados Complementares"), pc2,
                           {{QString::fromUtf8(kDocumentacaoPF),
                             {"NO_CNPJ_CPF", "NO_IE_RG", "DS_EMISSOR_RG", "UF_EMISSOR_RG_IE", "CD_PRODUTOR",
                              "NO_REG_CONS_REGIONAL", "NO_REG_SUFRAMA", "CD_CONTABIL", "TP_SEXO", "ds_naturalidade",
                              "nm_pai", "nm_mae"}},
                            {QString::fromUtf8(kDocumentacaoPJ),
                             {"NO_CNPJ_CPF", "NO_IE_RG", "NO_REG_SUFRAMA", "NO_INSC_MUNICIPAL", "NO_REG_MAPA", "NO_NIRE",
                              "CD_CONTABIL", "CD_CNAE_FISCAL", "QT_FUNCIONARIOS"}},
                            {QStringLiteral("(2B) Tributação"),
                             {"CT_CONTRIBUINTE_ICMS", "CT_CATEGORIA", "ST_TRIB_PIS", "ST_TRIB_COFINS", "ST_TRIB_CSLL",
                              "ST_TRIB_IRPJ", "ST_TRIB_ISS"}},
                            {QStringLiteral("(2D) Perfil Comercial"), {"ST_ATUALIZAR_POTENCIAL"}},
                            {QStringLiteral("(2G) Outras Informações"), {"NM_WEB_SITE", "NM_DOC_ANEXO"}}}),
               QStringLiteral("2.Dados Complementares"));
    pc->addTab(montaPagina(QStringLiteral("3.Dados Específicos"), pc3,
                           {{QStringLiteral("(3A) Fornecedor"), {"QT_DIAS_PEDIDO", "QT_DIAS_ENTREGA", "ST_GENERICO_CAPTURA_XML"}},
                            {QStringLiteral("(3E) Nossa empresa"), {}},
                            {QStringLiteral("(3C) Motorista"),
                             {"NO_REGISTRO_CNH", "CT_CNH", "DS_PLACA_VEICULO", "DS_UF_PLACA"}},
                            {QStringLiteral("(3D) Transportador"), {"CD_RNTRC"}},
                            {QStringLiteral("(3B) Vendedor"), {"DS_SERIE_PEDIDO_APP_FORCA_VENDA"}}}),
               QStringLiteral("3.Dados Específicos"));
    pc->addTab(montaPagina(QStringLiteral("4.Dados Operacionais"), pc4,
                           {{QStringLiteral("(4D) Contrato"),
                             {"ST_CONTRATO", "CT_MENSALISTA", "DS_OBJETO_CONTRATO", "ST_RENOVACAO_AUTOMATICA",
                              "DS_INDICE_CORRECAO", "NM_RESPONSAVEL_CONTRATO"}}}),
               QStringLiteral("4.Dados Operacionais"));

    // (3E) is covered unless the person is one of our companies.
    if (auto* g = grupo(QStringLiteral("(3E) Nossa empresa"))) {
        pnNossaEmpresa = new QLabel(QStringLiteral("Disponível apenas para pessoas da categoria Nossa Zodurad"), g->pagina);
        pnNossaEmpresa->setObjectName(QStringLiteral("pnNossaEmpresa"));
        g->pagina->layout()->addWidget(pnNossaEmpresa);
    }

    connect(pc, &QTabWidget::currentChanged, this, &TfrmCadastroPessoas::trocaPagina);
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        binder_->refresh();
        if (coluna < 0)
            registroMudou();
        atualizaNossaEmpresa();
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, &TfrmCadastroPessoas::estadoMudou);
    people::setTelaCadastroPessoas(this);
}

TfrmCadastroPessoas::~TfrmCadastroPessoas() { people::setTelaCadastroPessoas(nullptr); }

QWidget* TfrmCadastroPessoas::montaFicha()
{
    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    Grupo geral;
    geral.nome = QStringLiteral("Dados Gerais");
    geral.pagina = ficha;

    cbTipoPessoa = new QComboBox(ficha);
    cbTipoPessoa->setObjectName(QStringLiteral("cbTipoPessoa"));
    cbTipoPessoa->addItem(QStringLiteral("Física"), QStringLiteral("F"));
    cbTipoPessoa->addItem(QStringLiteral("Jurídica"), QStringLiteral("J"));
    binder_->bind(cbTipoPessoa, QStringLiteral("TP_PESSOA"));
    connect(cbTipoPessoa, &QComboBox::activated, this, [this] { mudancaLabel(); });
    form->addRow(QStringLiteral("Tipo:"), cbTipoPessoa);

    DBEdit1 = new QLineEdit(ficha);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    binder_->bind(DBEdit1, QStringLiteral("CD_PESSOA"));
    form->addRow(QStringLiteral("Código:"), DBEdit1);
    DBEdit2 = new QLineEdit(ficha);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    binder_->bind(DBEdit2, QStringLiteral("NM_PESSOA"));
    lbNome = new QLabel(QStringLiteral("Nome Completo:"), ficha);
    form->addRow(lbNome, DBEdit2);
    DBEdit3 = new QLineEdit(ficha);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    binder_->bind(DBEdit3, QStringLiteral("NM_PESQUISA"));
    lbNomeReduzido = new QLabel(QStringLiteral("Nome Reduzido:"), ficha);
    form->addRow(lbNomeReduzido, DBEdit3);
    geral.campos << cbTipoPessoa << DBEdit1 << DBEdit2 << DBEdit3;
    layout->addLayout(form);

    // Categories in the order of the Tab key.
    auto* cats = new QGridLayout;
    const std::pair<const char*, const char*> kCategorias[] = {
        {"CT_CLIENTE", "Cliente"},        {"CT_FORNECEDOR", "Fornecedor"}, {"CT_FABRICA", "Fabricante"},
        {"CT_EMPRESA", "Nossa Zodurad"},  {"CT_OUTROS", "Outros"},         {"CT_TRANSPORT", "Transportadora"},
        {"CT_FUNCIONARIO", "Funcionario"}, {"CT_REPRESENT", "Vendedor"},   {"CT_OUTROS_2", "Outros 2"},
        {"CT_OUTROS_3", "Outros 3"},      {"CT_OUTROS_4", "Outros 4"},     {"CT_OUTROS_5", "Outros 5"},
        {"CT_OUTROS_6", "Outros 6"},      {"CT_OUTROS_7", "Outros 7"},     {"CT_OUTROS_8", "Outros 8"},
        {"CT_OUTROS_9", "Outros 9"}};
    int i = 0;
    for (const auto& [campo, texto] : kCategorias) {
        auto* ck = new QCheckBox(QString::fromUtf8(texto), ficha);
        ck->setObjectName(QStringLiteral("ck_") + QString::fromLatin1(campo));
        binder_->bind(ck, QString::fromLatin1(campo));
        cats->addWidget(ck, i / 4, i % 4);
        ++i;
        categorias << ck;
        if (QLatin1String(campo) == QLatin1String("CT_EMPRESA")) {
            // Changes only through the own-company actions.
            ckNossaEmpresa = ck;
            ck->setEnabled(false);
        } else {
            geral.campos << ck;
        }
    }
    layout->addLayout(cats);

    auto* datas = new QFormLayout;
    auto* dtCadastro = new QLineEdit(ficha);
    dtCadastro->setObjectName(QStringLiteral("edtDtCadastro"));
    binder_->bind(dtCadastro, QStringLiteral("DT_CADASTRO"));
    datas->addRow(QStringLiteral("Data Cadastro:"), dtCadastro);
    auto* ativa = new QCheckBox(QStringLiteral("Ativa"), ficha);
    ativa->setObjectName(QStringLiteral("ckAtiva"));
    binder_->bind(ativa, QStringLiteral("ST_ATIVO_INATIVO"));
    auto* selecionada = new QCheckBox(QStringLiteral("Selecionada"), ficha);
    selecionada->setObjectName(QStringLiteral("ckSelecionada"));
    binder_->bind(selecionada, QStringLiteral("ST_SELECIONADO"));
    datas->addRow(ativa, selecionada);
    geral.campos << dtCadastro << ativa << selecionada;
    layout->addLayout(datas);

    cbOpcaoPreco = new QComboBox(ficha);
    cbOpcaoPreco->setObjectName(QStringLiteral("cbOpcaoPreco"));
    cbOpcaoPreco->addItems({QStringLiteral("Usar Preço Normal"), QStringLiteral("Usar Preço Promocional 1"),
                            QStringLiteral("Usar Preço Promocional 2")});
    layout->addWidget(cbOpcaoPreco);

    btnAlterarDadosGerais = new QPushButton(QStringLiteral("Alterar Dados Gerais"), ficha);
    btnAlterarDadosGerais->setObjectName(QStringLiteral("btnAlterarDadosGerais"));
    geral.btnAlterar = btnAlterarDadosGerais;
    connect(btnAlterarDadosGerais, &QPushButton::clicked, this, [this] { Habilita(QStringLiteral("Dados Gerais"), true); });
    layout->addWidget(btnAlterarDadosGerais);
    layout->addStretch();
    grupos_.push_back(geral);
    return ficha;
}

QWidget* TfrmCadastroPessoas::montaPagina(const QString& titulo, QStackedWidget*& interno,
                                          const std::vector<std::pair<QString, QStringList>>& grupos)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(titulo);
    auto* layout = new QHBoxLayout(pagina);
    auto* botoes = new QVBoxLayout;
    auto* exclusivos = new QButtonGroup(pagina);
    interno = new QStackedWidget(pagina);
    QStackedWidget* pilha = interno;
    for (const auto& [nome, campos] : grupos) {
        Grupo g;
        g.nome = nome;
        g.pagina = new QWidget;
        g.pagina->setObjectName(nome);
        auto* form = new QFormLayout(g.pagina);
        for (const QString& campo : campos) {
            const QString nomeCampo = campo.toUpper();
            QWidget* editor = nullptr;
            if (ehFlag(nomeCampo)) {
                auto* ck = new QCheckBox(nomeCampo, g.pagina);
                binder_->bind(ck, nomeCampo);
                editor = ck;
            } else {
                auto* ed = new QLineEdit(g.pagina);
                binder_->bind(ed, nomeCampo);
                editor = ed;
            }
            editor->setObjectName(nome + QLatin1Char('|') + nomeCampo);
            form->addRow(nomeCampo, editor);
            g.campos << editor;
        }
        g.btnAlterar = new QPushButton(QStringLiteral("Alterar ") + nome, g.pagina);
        g.btnAlterar->setObjectName(QStringLiteral("btnAlterar ") + nome);
        form->addRow(g.btnAlterar);
        connect(g.btnAlterar, &QPushButton::clicked, this, [this, nome = nome] { Habilita(nome, true); });
        pilha->addWidget(g.pagina);
        // Both documentation pages hang on the one "(2A)" button.
        if (nome != QString::fromUtf8(kDocumentacaoPJ)) {
            g.botao = new QToolButton(pagina);
            g.botao->setCheckable(true);
            g.botao->setText(nome == QString::fromUtf8(kDocumentacaoPF) ? QStringLiteral("(2A) Documentação") : nome);
            g.botao->setObjectName(QStringLiteral("btn") + g.botao->text());
            exclusivos->addButton(g.botao);
            botoes->addWidget(g.botao);
            connect(g.botao, &QToolButton::clicked, this, &TfrmCadastroPessoas::SelecionaPageControl);
        } else {
            g.botao = grupos_.back().botao;
        }
        grupos_.push_back(g);
    }
    botoes->addStretch();
    layout->addLayout(botoes);
    layout->addWidget(interno, 1);
    return pagina;
}

TfrmCadastroPessoas::Grupo* TfrmCadastroPessoas::grupo(const QString& nome)
{
    for (auto& g : grupos_)
        if (g.nome == nome)
            return &g;
    return nullptr;
}

bool TfrmCadastroPessoas::usuarioDoRH() const
{
    const TfrmClassePrincipal* mw = principal();
    return mw && mw->contextoLogin().DepartamentoRH == QLatin1String("S");
}

void TfrmCadastroPessoas::Habilita(const QString& nome, bool liberar)
{
    Grupo* g = grupo(nome);
    if (!g)
        return;
    g->desbloqueado = liberar;
    for (QWidget* w : g->campos) {
        if (auto* ed = qobject_cast<QLineEdit*>(w)) {
            ed->setReadOnly(!liberar);
            QPalette pal = ed->palette();
            pal.setColor(QPalette::Base, liberar ? Qt::white : QColor(Qt::lightGray));
            ed->setPalette(pal);
        } else {
            // Check boxes and combos take no input while locked.
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !liberar);
            w->setFocusPolicy(liberar ? Qt::StrongFocus : Qt::NoFocus);
        }
    }
}

void TfrmCadastroPessoas::BloqueiaGrupos()
{
    for (const auto& g : grupos_)
        Habilita(g.nome, false);
}

void TfrmCadastroPessoas::Pc_HabiltaBotaoDasAba()
{
    for (const auto& g : grupos_)
        if (g.nome != QLatin1String("Dados Gerais") && g.nome != QLatin1String("(3A) Fornecedor")
            && g.nome != QLatin1String("(3E) Nossa empresa"))
            Habilita(g.nome, true);
}

void TfrmCadastroPessoas::SelecionaPrimeiroGrupo()
{
    QStackedWidget* pilha = pc->currentIndex() == 2 ? pc2 : pc->currentIndex() == 3 ? pc3 : pc->currentIndex() == 4 ? pc4 : nullptr;
    if (!pilha)
        return;
    for (auto& g : grupos_) {
        if (g.botao && pilha->indexOf(g.pagina) >= 0 && g.botao->isEnabled()) {
            pilha->show();
            g.botao->setChecked(true);
            SelecionaPageControl();
            return;
        }
    }
    pilha->hide();
}

void TfrmCadastroPessoas::SelecionaPageControl()
{
    for (auto& g : grupos_) {
        if (!g.botao || !g.botao->isChecked() || g.nome == QString::fromUtf8(kDocumentacaoPJ))
            continue;
        QStackedWidget* pilha = qobject_cast<QStackedWidget*>(g.pagina->parentWidget());
        if (!pilha)
            continue;
        if (g.nome == QString::fromUtf8(kDocumentacaoPF)) {
            DataSet* ds = dsPadrao->dataSet();
            const QString tipo = ds && ds->active() ? ds->fieldValue(QStringLiteral("TP_PESSOA")).toString() : QString();
            // An empty type shows the legal-entity page.
            pilha->setCurrentWidget(tipo == QLatin1String("F") ? g.pagina : grupo(QString::fromUtf8(kDocumentacaoPJ))->pagina);
        } else {
            pilha->setCurrentWidget(g.pagina);
        }
        pilha->show();
    }
}

void TfrmCadastroPessoas::trocaPagina(int indice)
{
    TfrmClassePrincipal* mw = principal();
    // The record toolbar belongs to the general data (and its grid).
    if (mw)
        for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttExcluir, mw->bttCancelar})
            b->setVisible(indice <= 1);
    if (indice >= 2)
        SelecionaPrimeiroGrupo();
}

void TfrmCadastroPessoas::atualizaNossaEmpresa()
{
    if (!pnNossaEmpresa)
        return;
    DataSet* ds = dsPadrao->dataSet();
    const bool empresa = ds && ds->active() && ds->fieldValue(QStringLiteral("CT_EMPRESA")).toString() == QLatin1String("S");
    pnNossaEmpresa->setVisible(!empresa);
    if (auto* g = grupo(QStringLiteral("(3E) Nossa empresa")))
        g->btnAlterar->setEnabled(empresa);
}

void TfrmCadastroPessoas::registroMudou()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active())
        return;
    const int id = ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt();
    mudancaLabel();
    ajustaDireitoAlterar();
    if (ds->state() == DataSetState::Browse && id != ultimoId_)
        BloqueiaGrupos();
    ultimoId_ = id;
    const QString opcao = ds->fieldValue(QStringLiteral("CD_OP_PRECO_PRODUTO")).toString();
    cbOpcaoPreco->setCurrentIndex(opcao == QLatin1String("1") ? 1 : opcao == QLatin1String("2") ? 2 : 0);
}

void TfrmCadastroPessoas::estadoMudou()
{
    DataSet* ds = dsPadrao->dataSet();
    if (ds && ds->state() == DataSetState::Insert) {
        Habilita(QStringLiteral("Dados Gerais"), true);
        Pc_HabiltaBotaoDasAba();
    } else if (ds && ds->state() == DataSetState::Browse) {
        BloqueiaGrupos();
        ajustaDireitoAlterar();
    }
}

// Without the group's right to change, a person the user inserted while the
// register is open may still be edited.
void TfrmCadastroPessoas::ajustaDireitoAlterar()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || alterarDoGrupo_)
        return;
    alterar = people::PermiteEditarSemDireito(ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt());
}

void TfrmCadastroPessoas::FormCreate()
{
    TfrmCadastroPadrao::FormCreate();
    BloqueiaGrupos();
}

void TfrmCadastroPessoas::FormShow()
{
    iIdPessoas = 0;
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        NomeDataSet = &DmDezeridi->IBQ_Pessoas;
    }
    TfrmCadastroPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    pc->setCurrentIndex(0);
    mudancaLabel();
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || ds->state() != DataSetState::Insert)
        Habilita(QStringLiteral("Dados Gerais"), false);
    atualizaNossaEmpresa();
}

void TfrmCadastroPessoas::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    alterarDoGrupo_ = alterar;
    if (iIdPessoas > 0) {
        if (DataSet* ds = dsPadrao->dataSet(); ds && ds->active())
            ds->locate(QStringLiteral("ID_PESSOA"), iIdPessoas);
        iIdPessoas = 0;
    }
    ajustaDireitoAlterar();
}

bool TfrmCadastroPessoas::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    // The edit of the persons inserted here ends with the register.
    people::estadoPessoas().pessoasInseridas.clear();
    return true;
}

void TfrmCadastroPessoas::salvaRegistro()
{
    binder_->commitAll();
    people::SalvaPessoa(*DmDezeridi);
    binder_->refresh();
}

void TfrmCadastroPessoas::voltaPrimeiraPagina() { pc->setCurrentIndex(0); }
bool TfrmCadastroPessoas::alterarDadosGeraisHabilitado() { return btnAlterarDadosGerais->isEnabled(); }
void TfrmCadastroPessoas::alterarDadosGerais() { btnAlterarDadosGerais->click(); }
void TfrmCadastroPessoas::focaNome() { DBEdit2->setFocus(); }
void TfrmCadastroPessoas::focaCodigo() { DBEdit1->setFocus(); }
int TfrmCadastroPessoas::opcaoPreco() { return cbOpcaoPreco->currentIndex(); }

void TfrmCadastroPessoas::mudancaLabel()
{
    DataSet* ds = dsPadrao->dataSet();
    const QString tipo = ds && ds->active() ? ds->fieldValue(QStringLiteral("TP_PESSOA")).toString() : QString();
    if (tipo == QLatin1String("F")) {
        lbNome->setText(QStringLiteral("Nome Completo"));
        lbNomeReduzido->setText(QStringLiteral("Nome Social"));
    } else if (tipo == QLatin1String("J")) {
        lbNome->setText(QStringLiteral("Razão Social"));
        lbNomeReduzido->setText(QStringLiteral("Nome Fantasia"));
    }
}

namespace people::forms {

void installPeopleForms()
{
    shell::registerForm(QStringLiteral("TfrmCadastroPessoas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroPessoas(parent); });
}

}  // namespace people::forms
