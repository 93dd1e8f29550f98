#include "people/forms/UnCadastroCidades.h"
#include "shared/MainConnection.h"

#include "shell/forms/Abas.h"
#include "data/UnDmDezeridi.h"
#include "people/UnPessoasCidade.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSetState;

namespace {
const char* const kObrigatorioNFe = "Informação obrigatória para NF-e";

QPushButton* botaoCidade(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    return b;
}

// The field's editor with the "*" of the fields an NF-e requires.
QWidget* obrigatorio(QWidget* editor)
{
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(editor, 1);
    auto* asterisco = new QLabel(QStringLiteral("*"), linha);
    asterisco->setToolTip(QString::fromUtf8(kObrigatorioNFe));
    h->addWidget(asterisco);
    return linha;
}
}  // namespace

TfrmCadastroCidades::TfrmCadastroCidades(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroCidades"), QStringLiteral("Cidades"))
{
    // The registers data module's dataset, as the other registers see it.
    platform::db::DataSet* cidades = nullptr;
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Cidades);
        cidades = &DmDezeridi->IBQ_Cidades;
    } else {
        cidades = &criaDados(QStringLiteral("IBQ_Cidades"), QStringLiteral("TAB_CIDADE"), people::SqlCadastroCidades(),
                             {"NM_CIDADE", "SG_ESTADO"});
    }
    auto& ds = *cidades;
    pc->setTabText(0, QStringLiteral("&1.Dados Gerais"));

    auto* nome = new QLineEdit(ficha);
    nome->setObjectName(QStringLiteral("NM_CIDADE"));
    binder->bind(nome, QStringLiteral("NM_CIDADE"));
    formulario->addRow(QStringLiteral("Nome da Cidade"), obrigatorio(nome));
    lkEstado = new QComboBox(ficha);
    lkEstado->setObjectName(QStringLiteral("SG_ESTADO"));
    lkEstado->setMinimumContentsLength(20);
    binder->bind(lkEstado, QStringLiteral("SG_ESTADO"));
    auto* estado = new QWidget;
    auto* he = new QHBoxLayout(estado);
    he->setContentsMargins(0, 0, 0, 0);
    he->addWidget(obrigatorio(lkEstado), 1);
    BtnEstado = botaoCidade(estado, "BtnEstado", QStringLiteral("+"), QStringLiteral("Incluir um novo Estado"));
    BitBtn4 = botaoCidade(estado, "BitBtn4", QStringLiteral("?"), QStringLiteral("Consultar o Estado"));
    he->addWidget(BtnEstado);
    he->addWidget(BitBtn4);
    formulario->addRow(QStringLiteral("Nome do Estado"), estado);
    edtCodigoIBGE = new QLineEdit(ficha);
    edtCodigoIBGE->setObjectName(QStringLiteral("CD_MUNICIPIO"));
    edtCodigoIBGE->setMaxLength(7);
    binder->bind(edtCodigoIBGE, QStringLiteral("CD_MUNICIPIO"));
    auto* ibge = new QWidget;
    auto* hi = new QHBoxLayout(ibge);
    hi->setContentsMargins(0, 0, 0, 0);
    hi->addWidget(obrigatorio(edtCodigoIBGE), 1);
    btnMesmaPessoa = botaoCidade(ibge, "btnMesmaPessoa", QStringLiteral("Pesquisar Código do IBGE"),
                           QStringLiteral("Após abrir o site, use Ctrl+V para colar o nome da cidade no campo de pesquisa"));
    hi->addWidget(btnMesmaPessoa);
    formulario->addRow(QStringLiteral("Código do IBGE"), ibge);
    auto* iss = new QLineEdit(ficha);
    iss->setObjectName(QStringLiteral("PO_RETENCAO_ISS"));
    binder->bind(iss, QStringLiteral("PO_RETENCAO_ISS"));
    auto* hiss = new QWidget;
    auto* hl = new QHBoxLayout(hiss);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(iss, 1);
    hl->addWidget(new QLabel(QStringLiteral("%"), hiss));
    auto* dicaIss = new QLabel(QStringLiteral("(0 quando o ISS não é retido nesta cidade)"), hiss);
    dicaIss->setObjectName(QStringLiteral("lblDicaRetencaoISS"));
    hl->addWidget(dicaIss);
    formulario->addRow(QStringLiteral("Retenção do ISS"), hiss);

    titulo("NM_CIDADE", QStringLiteral("Nome da Cidade"));
    titulo("SG_ESTADO", QStringLiteral("Estado"));
    titulo("CD_MUNICIPIO", QStringLiteral("Código"));
    titulo("PO_RETENCAO_ISS", QStringLiteral("% Retenção ISS"));
    ds.fieldDef(QStringLiteral("CD_MUNICIPIO")).displayFormat = QStringLiteral("0000000");
    ds.fieldDef(QStringLiteral("PO_RETENCAO_ISS")).displayFormat = QStringLiteral("##0.00");

    // The persons who serve the city.
    tsPessoas = new QWidget;
    tsPessoas->setObjectName(QStringLiteral("tsPessoas"));
    auto* vp = new QVBoxLayout(tsPessoas);
    vp->addWidget(new QLabel(QStringLiteral("Pessoas que Atendem a Cidade"), tsPessoas));
    RxDBGrid1 = new QTableView(tsPessoas);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setModel(new QStandardItemModel(0, 3, RxDBGrid1));
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    vp->addWidget(RxDBGrid1, 1);
    auto* hb = new QHBoxLayout;
    BitBtn1 = botaoCidade(tsPessoas, "BitBtn1", QStringLiteral("&Consultar"), QStringLiteral("Consultar a pessoa selecionada (Alt + C)"));
    BitBtn2 = botaoCidade(tsPessoas, "BitBtn2", QStringLiteral("&Excluir (1)"),
                    QStringLiteral("Excluir a pessoa selecionada na lista (Alt + E)"));
    BitBtn3 = botaoCidade(tsPessoas, "BitBtn3", QStringLiteral("&Incluir (1)"), QStringLiteral("Incluir uma pessoa na lista (Alt + I)"));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        hb->addWidget(b);
    hb->addStretch();
    vp->addLayout(hb);
    pc->addTab(tsPessoas, QStringLiteral("&2.Pessoas que Atendem"));

    connect(pc, &QTabWidget::currentChanged, this, [this](int i) { shell::runGuarded([&] { pcChange(i); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BitBtn1Click(); }); });
    // The double click is the button's way in: nothing while the button is off.
    connect(RxDBGrid1, &QTableView::doubleClicked, BitBtn1, &QAbstractButton::click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BitBtn3Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { BitBtn4Click(); }); });
    connect(BtnEstado, &QPushButton::clicked, this,
            [this] { shell::runGuarded([&] { abreTela(QStringLiteral("TfrmCadastroEstado")); }); });
    connect(btnMesmaPessoa, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnMesmaPessoaClick(); }); });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) { legenda(); });
    resize(560, 320);
}

int TfrmCadastroCidades::idCidade() const
{
    if (!dados || !dados->active() || dados->isEmpty())
        return 0;
    const auto& campo = dados->fieldByName(QStringLiteral("ID_CIDADE"));
    return campo.isNull() ? 0 : campo.asInteger();
}

void TfrmCadastroCidades::legenda()
{
    const QString nome = dados && dados->active() && !dados->isEmpty()
                             ? dados->fieldByName(QStringLiteral("NM_CIDADE")).asString()
                             : QString();
    setWindowTitle(QStringLiteral("Cidades - ") + nome);
}

void TfrmCadastroCidades::FormShow()
{
    enche(lkEstado, people::ListaEstados(shared::mainConnection().IBTransaction));
    TfrmCadastroTabelaPessoas::FormShow();
    legenda();
}

void TfrmCadastroCidades::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    enche(lkEstado, people::ListaEstados(shared::mainConnection().IBTransaction));
    binder->refresh();
}

void TfrmCadastroCidades::HabilitaBotoes(bool mostrar)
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
    if (!barraOculta_.empty())
        return;
    for (QToolButton* b : {mw->bttAnterior, mw->bttAtualiza, mw->bttCancelar, mw->bttExcluir, mw->bttFechar, mw->bttIncluir,
                           mw->bttMostrarTodos, mw->bttOrdena, mw->bttPesquisa, mw->bttPrimeiro, mw->bttSalvar,
                           mw->bttSeguinte, mw->bttUltimo, mw->bttFicha, mw->bttExcel}) {
        barraOculta_.emplace_back(b, b->isVisibleTo(b->parentWidget()));
        b->setVisible(false);
    }
}

void TfrmCadastroCidades::pcChange(int indice)
{
    // The grid stands alone; the record and the persons show their tabs.
    for (int i = 0; i < pc->count(); ++i)
        shell::defineAbaVisivel(pc, i, i != 1 && indice != 1);
    if (indice != 2) {
        HabilitaBotoes(true);
        return;
    }
    // The persons belong to a stored city.
    if (dados && (dados->state() == DataSetState::Edit || dados->state() == DataSetState::Insert)) {
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvar->click();
        if (dados->state() == DataSetState::Edit || dados->state() == DataSetState::Insert) {
            pc->setCurrentIndex(0);
            return;
        }
    }
    HabilitaBotoes(false);
    AbrePessoas();
}

void TfrmCadastroCidades::AbrePessoas()
{
    auto* modelo = static_cast<QStandardItemModel*>(RxDBGrid1->model());
    modelo->clear();
    modelo->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome da Pessoa")});
    const int cidade = idCidade();
    if (cidade == 0)
        return;
    for (const people::PessoaAtendeCidade& p : people::PessoasQueAtendemCidade(cidade)) {
        auto* codigo = new QStandardItem(p.cdPessoa);
        codigo->setData(p.idPessoa, Qt::UserRole);
        modelo->appendRow({codigo, new QStandardItem(p.nmPesquisa)});
    }
    if (modelo->rowCount() > 0)
        RxDBGrid1->selectRow(0);
}

int TfrmCadastroCidades::pessoaSelecionada() const
{
    const QModelIndex atual = RxDBGrid1->currentIndex();
    if (!atual.isValid())
        return 0;
    return RxDBGrid1->model()->index(atual.row(), 0).data(Qt::UserRole).toInt();
}

void TfrmCadastroCidades::BitBtn3Click()
{
    const int cidade = idCidade();
    if (cidade == 0)
        return;
    const int pessoa = SelecionaPessoa(QString());
    if (pessoa <= 0)
        return;
    // A refusal of the database (the person listed already) is silent.
    people::IncluiPessoaCidade(cidade, pessoa);
    AbrePessoas();
    BitBtn3->setFocus();
}

void TfrmCadastroCidades::BitBtn2Click()
{
    RxDBGrid1->setFocus();
    const int cidade = idCidade();
    const int pessoa = pessoaSelecionada();
    if (cidade == 0 || pessoa == 0)
        return;
    if (platform::ui::messageBox(QStringLiteral("Confirma a exclusão da pessoa selecionada?"), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        throw platform::SilentAbort{};
    people::ExcluiPessoaCidade(cidade, pessoa);
    AbrePessoas();
    RxDBGrid1->setFocus();
}

void TfrmCadastroCidades::BitBtn1Click()
{
    const int pessoa = pessoaSelecionada();
    if (pessoa == 0)
        return;
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro = QStringLiteral("id_pessoa,") + QString::number(pessoa);
    abreTela(QStringLiteral("TfrmCadastroPessoas"));
}

void TfrmCadastroCidades::BitBtn4Click()
{
    if (!dados || !dados->active() || dados->fieldByName(QStringLiteral("SG_ESTADO")).asString().trimmed().isEmpty())
        return;
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro = QStringLiteral("sg_estado,") + dados->fieldByName(QStringLiteral("SG_ESTADO")).asString().trimmed();
    abreTela(QStringLiteral("TfrmCadastroEstado"));
}

void TfrmCadastroCidades::btnMesmaPessoaClick()
{
    auto* nome = ficha->findChild<QLineEdit*>(QStringLiteral("NM_CIDADE"));
    nome->selectAll();
    shared::copyToClipboard(nome->text());
    edtCodigoIBGE->setFocus();
    people::forms::AbrePaginaConfigurada(QStringLiteral("Web/PesquisaMunicipiosIBGE"),
                                         QStringLiteral("pesquisa de códigos de municípios do IBGE"));
}
