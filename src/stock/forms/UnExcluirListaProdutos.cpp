#include "stock/forms/UnExcluirListaProdutos.h"

#include "platform/core/Messages.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "stock/UnExcluirListaProdutos.h"
#include "stock/forms/UnResumoMovimentoEstoque.h"
#include "stock/forms/UnMovimentosEstoqueTelas.h"
#include "stock/forms/UnProdutosDisponiveisVenda.h"
#include "stock/forms/UnCadastrosDemandaProduto.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString& todosListaExclusao()
{
    static const QString t = QStringLiteral("<Todos>");
    return t;
}

QComboBox* filtroExclusao(const QString& nome, QWidget* pai)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setMinimumWidth(260);
    return c;
}

void preencheFiltro(QComboBox* c, const QList<stock::OpcaoFiltroProduto>& opcoes)
{
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(todosListaExclusao(), 0);
    for (const stock::OpcaoFiltroProduto& o : opcoes)
        c->addItem(o.nome, o.id);
    const int i = atual.isValid() ? c->findData(atual) : 0;
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// "###,###": thousands with ".", nothing for 0.
QString milharesExclusao(int n) { return n == 0 ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n); }

}  // namespace

TfrmExcluirlistaProdutos::TfrmExcluirlistaProdutos(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmExcluirlistaProdutos"));
    setWindowTitle(QStringLiteral("Excluir Lista de Produtos"));
    auto* raiz = new QVBoxLayout(this);

    auto* selecao = new QGroupBox(QStringLiteral("Seleção do Produto"), this);
    auto* g = new QGridLayout(selecao);
    lkFabricante = filtroExclusao(QStringLiteral("lkFabricante"), selecao);
    lkTipoProduto = filtroExclusao(QStringLiteral("lkTipoProduto"), selecao);
    lkGrupoProduto = filtroExclusao(QStringLiteral("lkGrupoProduto"), selecao);
    lkAtividade = filtroExclusao(QStringLiteral("lkAtividade"), selecao);
    edPalavraChave = new QLineEdit(selecao);
    edPalavraChave->setObjectName(QStringLiteral("edPalavraChave"));
    auto* lbFabricante = new QLabel(QStringLiteral("Fabricante"), selecao);
    lbFabricante->setObjectName(QStringLiteral("lbFabricante"));
    const std::pair<QLabel*, QWidget*> campos[] = {
        {lbFabricante, lkFabricante},
        {new QLabel(QStringLiteral("&Tipo de Produto"), selecao), lkTipoProduto},
        {new QLabel(QStringLiteral("&Grupo de Produto"), selecao), lkGrupoProduto},
        {new QLabel(QStringLiteral("&Aplicação do Produto"), selecao), lkAtividade},
        {new QLabel(QStringLiteral("&Palavra Chave"), selecao), edPalavraChave},
    };
    int linha = 0;
    for (const auto& [rotulo, campo] : campos) {
        rotulo->setBuddy(campo);
        g->addWidget(rotulo, linha / 2, (linha % 2) * 2);
        g->addWidget(campo, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
    }

    auto* ordem = new QGroupBox(QStringLiteral("Ordenação"), this);
    auto* o = new QHBoxLayout(ordem);
    rbNome = new QRadioButton(QStringLiteral("&Nome do Produto"), ordem);
    rbCodigoInterno = new QRadioButton(QStringLiteral("Código &Interno"), ordem);
    rbCodigoFabricante = new QRadioButton(QStringLiteral("Código &Fabricante"), ordem);
    rbNome->setChecked(true);
    o->addWidget(rbNome);
    o->addWidget(rbCodigoInterno);
    o->addWidget(rbCodigoFabricante);
    o->addStretch();
    btnPesquisar = new QPushButton(QStringLiteral("Pesq&uisar"), ordem);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    o->addWidget(btnPesquisar);

    auto* lista = new QGroupBox(QStringLiteral("Lista de Produtos Encontrados"), this);
    auto* l = new QVBoxLayout(lista);
    DBGrid1 = new QTableWidget(0, 3, lista);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nome do Produto"), QStringLiteral("Código Interno"),
                                        QStringLiteral("Código Fabricante")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGrid1->setColumnWidth(1, 140);
    DBGrid1->setColumnWidth(2, 160);
    DBGrid1->verticalHeader()->hide();
    l->addWidget(DBGrid1);
    l->addWidget(new QLabel(
        QStringLiteral("Utilize os botões abaixo ou segure a tecla Ctrl e clique na linha para marcar/desmarcar o produto"), lista));

    auto* botoes = new QHBoxLayout;
    BitBtn4 = new QPushButton(QStringLiteral("&Marcar Todos"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Desmarcar Todos"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Excluir Todos Produtos Marcados"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn3);
    botoes->addWidget(ProgressBar1, 1);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);

    raiz->addWidget(selecao);
    raiz->addWidget(ordem);
    raiz->addWidget(lista, 1);
    raiz->addLayout(botoes);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisarClick(); }); });
    connect(edPalavraChave, &QLineEdit::returnPressed, this, [this] { shell::runGuarded([this] { btnPesquisarClick(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    resize(900, 600);
}

void TfrmExcluirlistaProdutos::FormShow()
{
    TfrmFormPadrao::FormShow();
    const QString fabricante = NomeCategoriaPessoa(QStringLiteral("Fabricante"));
    if (auto* lb = findChild<QLabel*>(QStringLiteral("lbFabricante")); lb && !fabricante.isEmpty())
        lb->setText(fabricante);
    // The lists come again at every activation.
    listaReabertaNaAtivacao(lkFabricante, [this] {
        shell::runGuarded([this] {
        preencheFiltro(lkFabricante, stock::OpcoesFiltroProduto(stock::ListaFiltroProduto::Fabricantes));
        preencheFiltro(lkTipoProduto, stock::OpcoesFiltroProduto(stock::ListaFiltroProduto::Tipos));
        preencheFiltro(lkGrupoProduto, stock::OpcoesFiltroProduto(stock::ListaFiltroProduto::Grupos));
        preencheFiltro(lkAtividade, stock::OpcoesFiltroProduto(stock::ListaFiltroProduto::Atividades));
        });
    });
    lkFabricante->setFocus();
}

void TfrmExcluirlistaProdutos::btnPesquisarClick()
{
    stock::FiltroListaProdutos f;
    f.fabricante = lkFabricante->currentData().toInt();
    f.tipo = lkTipoProduto->currentData().toInt();
    f.grupo = lkGrupoProduto->currentData().toInt();
    f.atividade = lkAtividade->currentData().toInt();
    f.palavraChave = edPalavraChave->text();
    f.ordem = rbCodigoInterno->isChecked()      ? stock::FiltroListaProdutos::CodigoInterno
              : rbCodigoFabricante->isChecked() ? stock::FiltroListaProdutos::CodigoFabricante
                                                : stock::FiltroListaProdutos::Nome;
    const QList<stock::ProdutoListaExclusao> produtos = stock::PesquisaListaProdutos(f);
    DBGrid1->clearSelection();
    DBGrid1->setRowCount(int(produtos.size()));
    for (int i = 0; i < produtos.size(); ++i) {
        const stock::ProdutoListaExclusao& p = produtos[i];
        auto* nome = new QTableWidgetItem(p.nome);
        nome->setData(Qt::UserRole, p.id);
        DBGrid1->setItem(i, 0, nome);
        DBGrid1->setItem(i, 1, new QTableWidgetItem(p.codigo));
        DBGrid1->setItem(i, 2, new QTableWidgetItem(p.codigoFabricante));
    }
    if (!produtos.isEmpty())
        DBGrid1->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

void TfrmExcluirlistaProdutos::BitBtn4Click()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    DBGrid1->selectAll();
    if (atual.isValid())
        DBGrid1->selectionModel()->setCurrentIndex(atual, QItemSelectionModel::NoUpdate);
}

void TfrmExcluirlistaProdutos::BitBtn3Click() { DBGrid1->clearSelection(); }

QList<int> TfrmExcluirlistaProdutos::marcados() const
{
    QList<int> ids;
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        if (DBGrid1->selectionModel()->isRowSelected(i, {}))
            ids << DBGrid1->item(i, 0)->data(Qt::UserRole).toInt();
    return ids;
}

void TfrmExcluirlistaProdutos::BitBtn1Click()
{
    const QList<int> ids = marcados();
    if (ids.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Selecione os Produtos para serem Deletados"), platform::ui::Icon::Information,
                                 platform::ui::Ok, QStringLiteral("Aviso do sistema"));
        return;
    }
    const QString quantos = milharesExclusao(int(ids.size()));
    if (!platform::ui::askYesNo(QStringLiteral("AVISO IMPORTANTE: \n\nEste processamento irá excluir definitivamente do banco de dados\n"
                                               "todos os ")
                                + quantos
                                + QStringLiteral(" produtos que foram marcados e todas as referências\n"
                                                 "destes produtos em outras tabelas.\n\nConfirma o processamento?"),
                                platform::ui::No))
        return;
    struct Zera {
        QProgressBar* barra;
        ~Zera() { barra->setValue(0); }
    } zera{ProgressBar1};
    ProgressBar1->setRange(0, stock::PassosExcluiListaProdutos());
    const int excluidos = stock::ExcluiListaProdutos(ids, [this](int passo) {
        ProgressBar1->setValue(passo);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    btnPesquisarClick();
    platform::ui::showInfo(QStringLiteral("Processamento Concluído com Sucesso.\n") + milharesExclusao(excluidos)
                           + QStringLiteral(" Produtos Excluídos"));
}

namespace stock::forms {

void installManutencaoEstoque()
{
    shell::registerForm(QStringLiteral("TfrmExcluirlistaProdutos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmExcluirlistaProdutos(parent); });
    shell::registerForm(QStringLiteral("TfrmConsultaResumoMovimento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultaResumoMovimento(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelMovimentosEstoque"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelMovimentosEstoque(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelProdutosDisponiveisVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelProdutosDisponiveisVenda(parent); });
    shell::registerForm(QStringLiteral("TfrmParConsultaHistoricoDemandaProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParConsultaHistoricoDemandaProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmConsultarDemandaPrevistaProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarDemandaPrevistaProduto(parent); });
}

}  // namespace stock::forms
