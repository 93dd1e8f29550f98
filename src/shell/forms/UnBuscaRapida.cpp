#include "shell/forms/UnBuscaRapida.h"

#include "platform/core/Messages.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
using platform::db::DataSet;

namespace {

QTableView* grade(const char* nome, QWidget* parent)
{
    auto* g = new QTableView(parent);
    g->setObjectName(QString::fromLatin1(nome));
    g->verticalHeader()->hide();
    g->hide();
    return g;
}

// The declared widths of the visible fields become the columns' widths.
void largurasColunas(QTableView* view, ui::DataSetModel* modelo, DataSet& ds)
{
    for (int i = 0; i < modelo->columnCount(); ++i) {
        const int coluna = modelo->datasetColumn(i);
        if (coluna < 0)
            continue;
        if (const platform::db::FieldDef* d = ds.findFieldDef(ds.columns()[size_t(coluna)].name); d && d->displayWidth > 0)
            view->setColumnWidth(i, d->displayWidth);
    }
}

// Enter in a box runs the search; the box says what it clears afterwards.
class EnterFiltro : public QObject {
public:
    EnterFiltro(std::function<void(QLineEdit*)> acao, QObject* parent) : QObject(parent), acao_(std::move(acao)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                acao_(static_cast<QLineEdit*>(o));
                return true;
            }
        }
        return false;
    }

private:
    std::function<void(QLineEdit*)> acao_;
};

}  // namespace

TfrmBuscaRapida::TfrmBuscaRapida(TfrmMenuPrincipal* principal, QWidget* tarefas, QLabel* Label6, QWidget* parent)
    : QWidget(parent),
      IBQ_PesquisaCliente(&principal->IBDezeridi, &principal->IBTransaction),
      IBQ_PesquisaProduto(&principal->IBDezeridi, &principal->IBTransaction),
      IBQ_PesquisaEndereco(&principal->IBDezeridi, &principal->IBTransaction),
      principal_(principal),
      tarefas_(tarefas),
      Label6_(Label6)
{
    setObjectName(QStringLiteral("frmBuscaRapida"));
    IBQ_PesquisaCliente.objectName = QStringLiteral("IBQ_PesquisaCliente");
    IBQ_PesquisaProduto.objectName = QStringLiteral("IBQ_PesquisaProduto");
    IBQ_PesquisaEndereco.objectName = QStringLiteral("IBQ_PesquisaEndereco");

    // --- the boxes -------------------------------------------------------------------
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* caixas = new QGridLayout(Panel2);
    auto* titulo = new QLabel(QStringLiteral("BUSCA RÁPIDA"), Panel2);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    caixas->addWidget(titulo, 0, 0, 1, 4);
    auto caixa = [&](QLineEdit*& box, const char* nome, const QString& rotulo, const QString& dica, int linha, int coluna) {
        box = new QLineEdit(Panel2);
        box->setObjectName(QString::fromLatin1(nome));
        box->setToolTip(dica);
        caixas->addWidget(new QLabel(rotulo, Panel2), linha, coluna);
        caixas->addWidget(box, linha + 1, coluna);
    };
    caixa(edtCliente, "edtCliente", QStringLiteral("Pessoa"),
          QStringLiteral("Informe uma parte da Razão Social, Nome Fantasia ou Nome da Pessoa "), 1, 0);
    caixa(edtCodigoCli, "edtCodigoCli", QStringLiteral("CNPJ / CPF / Código"),
          QStringLiteral("Informe o CNPJ, CPF ou Código da Pessoa"), 1, 1);
    caixa(edtEvento, "edtEvento", QStringLiteral("Produto"), QStringLiteral("Informe uma parte do Nome ou Descrição do Produto"), 3, 0);
    caixa(edtCodigoEve, "edtCodigoEve", QStringLiteral("Código"),
          QStringLiteral("Informe um dos códigos de identificação do produto"), 3, 1);
    connect(edtCodigoEve, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = edtCodigoEve->cursorPosition();
            edtCodigoEve->setText(t.toUpper());
            edtCodigoEve->setCursorPosition(pos);
        }
    });
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, const QString& dica) {
        b = new QPushButton(texto, Panel2);
        b->setObjectName(QString::fromLatin1(nome));
        if (!dica.isEmpty())
            b->setToolTip(dica);
    };
    botao(bttConsulta, "bttConsulta", QStringLiteral("Pesquisar"), {});
    botao(BitBtn1, "BitBtn1", QStringLiteral("Nova Pesquisa"), {});
    botao(btnPesquisaAvancada, "btnPesquisaAvancada", QStringLiteral("Avançada"), QStringLiteral("Pesquisa Avançada de Pessoas"));
    botao(btnPesquisaAvancadaProduto, "btnPesquisaAvancadaProduto", QStringLiteral("Avançada"),
          QStringLiteral("Pesquisa Avançada de Produtos"));
    BitBtn1->setShortcut(QKeySequence(Qt::Key_Escape));
    caixas->addWidget(btnPesquisaAvancada, 2, 2);
    caixas->addWidget(btnPesquisaAvancadaProduto, 4, 2);
    caixas->addWidget(bttConsulta, 2, 3);
    caixas->addWidget(BitBtn1, 4, 3);
    connect(bttConsulta, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttConsultaClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnFecharClick(); }); });
    connect(btnPesquisaAvancada, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisaAvancadaClick(); }); });
    connect(btnPesquisaAvancadaProduto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnPesquisaAvancadaProdutoClick(); }); });
    auto* enter = new EnterFiltro([this](QLineEdit* box) { shell::runGuarded([this, box] { teclaEnter(box); }); }, this);
    for (QLineEdit* box : {edtCliente, edtCodigoCli, edtEvento, edtCodigoEve})
        box->installEventFilter(enter);

    // --- the result area ---------------------------------------------------------------
    resultado = new QWidget(this);
    resultado->setObjectName(QStringLiteral("resultado"));
    auto* area = new QVBoxLayout(resultado);
    area->setContentsMargins(0, 0, 0, 0);
    auto* legenda = new QHBoxLayout;
    BtnFecharPesquisa = new QPushButton(QStringLiteral("Fechar"), resultado);
    BtnFecharPesquisa->setObjectName(QStringLiteral("BtnFecharPesquisa"));
    BtnFecharPesquisa->hide();
    lblSituacaoCredito1 = new QLabel(QStringLiteral("Legenda de Cores da Situação de Crédito:"), resultado);
    lblSituacaoCredito2 = new QLabel(QStringLiteral("COM RESTRIÇÕES"), resultado);
    lblSituacaoCredito2->setStyleSheet(QStringLiteral("background-color: yellow"));
    lblSituacaoCredito3 = new QLabel(QStringLiteral("BLOQUEADO"), resultado);
    lblSituacaoCredito3->setStyleSheet(QStringLiteral("background-color: red"));
    for (QLabel* l : {lblSituacaoCredito1, lblSituacaoCredito2, lblSituacaoCredito3}) {
        l->hide();
        legenda->addWidget(l);
    }
    legenda->addStretch(1);
    legenda->addWidget(BtnFecharPesquisa);
    area->addLayout(legenda);
    connect(BtnFecharPesquisa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BtnFecharPesquisaClick(); }); });

    shell::DeclaraCamposPessoa(IBQ_PesquisaCliente, principal->contextoLogin().DepartamentoRH == QLatin1String("S"));
    shell::DeclaraCamposProduto(IBQ_PesquisaProduto);
    shell::DeclaraCamposEndereco(IBQ_PesquisaEndereco);
    dsPessoas_.setDataSet(&IBQ_PesquisaCliente);
    dsProdutos_.setDataSet(&IBQ_PesquisaProduto);
    dsEnderecos_.setDataSet(&IBQ_PesquisaEndereco);
    RxDBGrid3 = grade("RxDBGrid3", resultado);
    RxDBGrid2 = grade("RxDBGrid2", resultado);
    dbgEndereco = grade("dbgEndereco", resultado);
    modeloPessoas = new ui::DataSetModel(&dsPessoas_, this);
    modeloProdutos = new ui::DataSetModel(&dsProdutos_, this);
    modeloEnderecos = new ui::DataSetModel(&dsEnderecos_, this);
    modeloPessoas->attach(RxDBGrid3);
    modeloProdutos->attach(RxDBGrid2);
    modeloEnderecos->attach(dbgEndereco);
    modeloPessoas->setRowColour([](const ui::DataSetModel& m, int row) -> std::optional<unsigned> {
        return shell::CorSituacaoCredito(m.value(row, QStringLiteral("ID_ST_CREDITO")).toInt());
    });
    for (QTableView* g : {RxDBGrid3, RxDBGrid2, dbgEndereco})
        area->addWidget(g, 1);

    // Selection: the chosen person or product goes to the main window.
    IBQ_PesquisaCliente.AfterScroll = [this](DataSet& d) {
        principal_->iIdGrid = d.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    };
    IBQ_PesquisaEndereco.AfterScroll = [this](DataSet& d) {
        principal_->iIdGrid = d.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    };
    IBQ_PesquisaProduto.AfterScroll = [this](DataSet& d) {
        principal_->iIdGridProdutos = d.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
    };
    connect(RxDBGrid3, &QTableView::doubleClicked, this,
            [this] { shell::runGuarded([this] { abrePessoa(IBQ_PesquisaCliente); }); });
    connect(dbgEndereco, &QTableView::doubleClicked, this,
            [this] { shell::runGuarded([this] { abrePessoa(IBQ_PesquisaEndereco); }); });
    connect(RxDBGrid2, &QTableView::doubleClicked, this, [this] { shell::runGuarded([this] { abreProduto(); }); });
}

TfrmBuscaRapida::~TfrmBuscaRapida() = default;

shell::ContextoBusca TfrmBuscaRapida::contexto() const
{
    return shell::LeContextoBusca(principal_->codusuario, principal_->contextoLogin().RestricaoCadPessoa, principal_->IBDezeridi);
}

void TfrmBuscaRapida::ExibeGradePesquisa()
{
    tarefas_->hide();
    BtnFecharPesquisa->show();
    QTableView* mostra = RxDBGrid2;
    if (principal_->bPesquisaEndereco) {
        Label6_->setText(QStringLiteral("Qtde de Endereços Encontrados"));
        mostra = dbgEndereco;
    } else if (principal_->bAuxiliar) {
        Label6_->setText(QStringLiteral("Qtde de Pessoas Encontradas"));
        mostra = RxDBGrid3;
    } else {
        Label6_->setText(QStringLiteral("Qtde de Produtos Encontrados"));
    }
    for (QTableView* g : {RxDBGrid3, RxDBGrid2, dbgEndereco})
        g->setVisible(g == mostra);
    const bool legenda = mostra == RxDBGrid3;
    for (QLabel* l : {lblSituacaoCredito1, lblSituacaoCredito2, lblSituacaoCredito3})
        l->setVisible(legenda);
}

// Opens the result and counts it; the grid shows the first rows and pulls
// the rest as it scrolls.
void TfrmBuscaRapida::abreResultado(DataSet& ds)
{
    ds.open();
    ds.fetchAll();
    Label6_->setText(Label6_->text() + QStringLiteral(" : ") + QString::number(ds.recordCount()));
    QTableView* g = &ds == &IBQ_PesquisaCliente ? RxDBGrid3 : &ds == &IBQ_PesquisaProduto ? RxDBGrid2 : dbgEndereco;
    largurasColunas(g, &ds == &IBQ_PesquisaCliente ? modeloPessoas : &ds == &IBQ_PesquisaProduto ? modeloProdutos : modeloEnderecos, ds);
}

void TfrmBuscaRapida::bttConsultaClick()
{
    TfrmMenuPrincipal& mw = *principal_;
    if (mw.bPesquisaEndereco) {
        mw.bAuxiliar = true;
        ExibeGradePesquisa();
        shell::PreparaPesquisaAvancada(IBQ_PesquisaEndereco, mw.sSQL_Pes);
        mw.sSQL_Pes = {};
        mw.bPesquisaEndereco = false;
        abreResultado(IBQ_PesquisaEndereco);
        return;
    }
    if (!mw.sSQL_Pes.text.isEmpty()) {
        mw.bAuxiliar = true;
        ExibeGradePesquisa();
        shell::PreparaPesquisaAvancadaPessoas(IBQ_PesquisaCliente, mw.sSQL_Pes);
        mw.sSQL_Pes = {};
        abreResultado(IBQ_PesquisaCliente);
    }
    const shell::ContextoBusca c = contexto();
    if (!edtCliente->text().trimmed().isEmpty() || !edtCodigoCli->text().trimmed().isEmpty()) {
        mw.iIdGridProdutos = -1;
        mw.bAuxiliar = true;
        ExibeGradePesquisa();
        const bool porNome = !edtCliente->text().trimmed().isEmpty();
        const bool preparada = porNome ? shell::PreparaBuscaPessoaNome(IBQ_PesquisaCliente, edtCliente->text(), c)
                                       : shell::PreparaBuscaPessoaCodigo(IBQ_PesquisaCliente, edtCodigoCli->text(), c);
        if (preparada)
            abreResultado(IBQ_PesquisaCliente);
        return;
    }
    if (!edtEvento->text().trimmed().isEmpty() || !edtCodigoEve->text().trimmed().isEmpty()) {
        mw.iIdGrid = -1;
        mw.bAuxiliar = false;
        ExibeGradePesquisa();
        const bool porNome = !edtEvento->text().trimmed().isEmpty();
        const bool preparada = porNome ? shell::PreparaBuscaProdutoNome(IBQ_PesquisaProduto, edtEvento->text(), c)
                                       : shell::PreparaBuscaProdutoCodigo(IBQ_PesquisaProduto, edtCodigoEve->text(), c);
        if (preparada)
            abreResultado(IBQ_PesquisaProduto);
    }
}

void TfrmBuscaRapida::teclaEnter(QLineEdit* box)
{
    bttConsultaClick();
    if (box == edtCliente || box == edtCodigoCli) {
        edtCliente->clear();
        edtCodigoCli->clear();
    } else {
        edtEvento->clear();
        edtCodigoEve->clear();
    }
    box->setFocus();
}

void TfrmBuscaRapida::btnFecharClick()
{
    for (QLineEdit* box : {edtCliente, edtCodigoCli, edtCodigoEve, edtEvento})
        box->clear();
    edtCliente->setFocus();
    BtnFecharPesquisaClick();
}

void TfrmBuscaRapida::BtnFecharPesquisaClick()
{
    for (QTableView* g : {RxDBGrid3, RxDBGrid2, dbgEndereco})
        g->hide();
    tarefas_->show();
    principal_->PainelControle();  // the task count line
    BtnFecharPesquisa->hide();
    principal_->iIdGrid = -1;
    principal_->iIdGridProdutos = -1;
    for (QLabel* l : {lblSituacaoCredito1, lblSituacaoCredito2, lblSituacaoCredito3})
        l->hide();
}

void TfrmBuscaRapida::btnPesquisaAvancadaClick()
{
    for (QLineEdit* box : {edtCliente, edtCodigoCli, edtCodigoEve, edtEvento})
        box->clear();
    principal_->sSQL_Pes = principal_->AbrePesquisaAvancada(QStringLiteral("TfrmPesquisaAvancadaPessoas"));
    if (!principal_->sSQL_Pes.text.isEmpty())
        bttConsultaClick();
}

void TfrmBuscaRapida::btnPesquisaAvancadaProdutoClick()
{
    for (QLineEdit* box : {edtCliente, edtCodigoCli, edtCodigoEve, edtEvento})
        box->clear();
    principal_->sSQL_Pro = principal_->AbrePesquisaAvancada(QStringLiteral("TfrmPesquisaAvancadaProduto"));
    if (principal_->sSQL_Pro.text.isEmpty())
        return;
    principal_->iIdGrid = -1;
    principal_->bAuxiliar = false;
    ExibeGradePesquisa();
    shell::PreparaPesquisaAvancada(IBQ_PesquisaProduto, principal_->sSQL_Pro);
    abreResultado(IBQ_PesquisaProduto);
}

void TfrmBuscaRapida::abrePessoa(DataSet& origem)
{
    if (!origem.active() || origem.isEmpty())
        return;
    principal_->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"),
                             origem.fieldByName(QStringLiteral("ID_PESSOA")).asInteger(), false);
}

void TfrmBuscaRapida::abreProduto()
{
    if (!IBQ_PesquisaProduto.active() || IBQ_PesquisaProduto.isEmpty())
        return;
    principal_->AbreRegistro(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("id_produto"),
                             IBQ_PesquisaProduto.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), true);
}

void TfrmBuscaRapida::AjustaColunasPreco(int cdPreco1, int cdPreco2, const QString& mascaraValor)
{
    shell::DefineColunasPreco(IBQ_PesquisaProduto, cdPreco1, cdPreco2, mascaraValor);
    RxDBGrid2->viewport()->update();
}
