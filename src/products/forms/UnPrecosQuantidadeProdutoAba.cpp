#include "products/forms/UnPrecosQuantidadeProdutoAba.h"
#include "platform/db/Campos.h"

#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/DataSetModel.h"
#include "products/UnCadastroProdutos.h"
#include "products/UnPrecosProduto.h"
#include "products/forms/UnPrecoProQuantidade.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {


}  // namespace

TfraPrecosQuantidadeProduto::TfraPrecosQuantidadeProduto(QWidget* parent)
    : QWidget(parent), lista_(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("fraPrecosQuantidadeProduto"));
    lista_.objectName = QStringLiteral("IBQ_ProdutoPrecoQtd");
    lista_.setSql(products::SqlPrecosQuantidadeProduto());
    lista_.setUpdateObject(false);
    fonte_ = new platform::db::DataSource(this);
    fonte_->autoEdit = false;
    fonte_->setDataSet(&lista_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    DBGridPrecoQtd = new QTableView(this);
    DBGridPrecoQtd->setObjectName(QStringLiteral("DBGridPrecoQtd"));
    DBGridPrecoQtd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridPrecoQtd->setSelectionBehavior(QAbstractItemView::SelectRows);
    modelo_ = new platform::ui::DataSetModel(fonte_, this);
    modelo_->attach(DBGridPrecoQtd);
    l->addWidget(DBGridPrecoQtd, 1);
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    btnIncluirPrecoQtd = botao("btnIncluirPrecoQtd", QStringLiteral("Incluir (1)"));
    btnAlterarPrecoQtd = botao("btnAlterarPrecoQtd", QStringLiteral("Alterar (1)"));
    btnExcluirPrecoQtd = botao("btnExcluirPrecoQtd", QStringLiteral("Excluir (1)"));
    botoes->addStretch();
    l->addLayout(botoes);

    connect(btnIncluirPrecoQtd, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnIncluirPrecoQtdClick(); }); });
    connect(btnAlterarPrecoQtd, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAlterarPrecoQtdClick(); }); });
    connect(btnExcluirPrecoQtd, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirPrecoQtdClick(); }); });
    connect(DBGridPrecoQtd, &QTableView::doubleClicked, this, [this] { shell::runGuarded([this] { DBGridPrecoQtdDblClick(); }); });
    atualizaBotoes();
}

TfraPrecosQuantidadeProduto::~TfraPrecosQuantidadeProduto()
{
    if (dialogo_)
        disconnect(dialogo_, nullptr, this, nullptr);
}

void TfraPrecosQuantidadeProduto::mostraProduto(int idProduto)
{
    idProduto_ = idProduto;
    PopulaGridPrecoQtd();
}

void TfraPrecosQuantidadeProduto::setSomenteLeitura(bool somenteLeitura)
{
    somenteLeitura_ = somenteLeitura;
    atualizaBotoes();
}

void TfraPrecosQuantidadeProduto::PopulaGridPrecoQtd()
{
    if (!declarado_) {
        data::declareTableFields(lista_, QStringLiteral("CAD_PRODUTO_PRECO_QTD"));
        struct Coluna {
            const char* campo;
            const char* rotulo;
            const char* formato;
        };
        const Coluna colunas[] = {{"QT_MINIMA", "Qtde. Mínima", "###,##0"},
                                  {"PC_VENDA", "Preço Unitário", ""},
                                  {"PO_DESCONTO", "% Desconto", "###,##0.00"},
                                  {"VL_MARKUP", "Mark-Up", "##0.000000"},
                                  {"ST_LOJA_VIRTUAL", "Disponível na Loja Virtual", ""}};
        for (const auto& def : lista_.fieldDefs())
            lista_.fieldDef(def.name).visible = false;
        for (const Coluna& c : colunas) {
            auto& def = lista_.fieldDef(QLatin1String(c.campo));
            def.visible = true;
            def.displayLabel = QString::fromUtf8(c.rotulo);
            def.displayFormat = QString::fromLatin1(c.formato);
        }
        declarado_ = true;
    }
    lista_.fieldDef(QStringLiteral("PC_VENDA")).displayFormat = shared::displayMasks().sMascaraValor;
    lista_.close();
    if (idProduto_ > 0) {
        // Rows left with nothing filled go before the list is read.
        products::RemovePrecosQuantidadeVazios(idProduto_);
        lista_.setParam(QStringLiteral("ParPro"), idProduto_);
        lista_.open();
        lista_.fetchAll();
        lista_.last();
    }
    atualizaBotoes();
}

void TfraPrecosQuantidadeProduto::atualizaBotoes()
{
    const bool temProduto = idProduto_ > 0 && !somenteLeitura_;
    const bool temLinhas = lista_.active() && !lista_.isEmpty();
    btnIncluirPrecoQtd->setEnabled(temProduto);
    btnAlterarPrecoQtd->setEnabled(temProduto && temLinhas);
    btnExcluirPrecoQtd->setEnabled(temProduto && temLinhas);
}

int TfraPrecosQuantidadeProduto::linhaAtual() const
{
    if (!lista_.active() || lista_.isEmpty())
        return 0;
    return lista_.fieldByName(QStringLiteral("ID_PRODUTO_PRECO_QTD")).asInteger();
}

QWidget* TfraPrecosQuantidadeProduto::abreDialogo(int idLinha)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(frmClassePrincipal());
    if (!menu || !dmProdutos || idProduto_ <= 0)
        return nullptr;
    // A change of the product being typed is saved first; a refused save
    // keeps the dialog closed.
    DataSet& produto = dmProdutos->IBQ_Produto;
    if (produto.active() && editando(produto)) {
        menu->bttSalvar->click();
        if (editando(produto))
            throw platform::SilentAbort{};
    }
    menu->ProcuraRegistro = QStringLiteral("ID_PRODUTO_PRECO_QTD,") + QString::number(idLinha);
    menu->mywhere = products::CondicaoDoProduto(idProduto_);
    // The register waits while the dialog is open.
    QPointer<QWidget> cadastro;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<TfrmFormPadrao*>(w))
            cadastro = w;
    if (cadastro)
        cadastro->setEnabled(false);
    QWidget* tela = menu->AbreTelaRegistrada(QStringLiteral("TfrmPrecoProQuantidade"));
    auto* dialogo = qobject_cast<TfrmPrecoProQuantidade*>(tela);
    if (!dialogo) {
        if (cadastro)
            cadastro->setEnabled(true);
        return nullptr;
    }
    dialogo->defineProduto(idProduto_);
    menu->mywhere = dialogo->mywhere + products::CondicaoDoProduto(idProduto_);
    dialogo_ = dialogo;
    connect(dialogo, &QObject::destroyed, this, [this, cadastro] {
        if (cadastro)
            cadastro->setEnabled(true);
        PopulaGridPrecoQtd();
    });
    return dialogo;
}

void TfraPrecosQuantidadeProduto::btnIncluirPrecoQtdClick()
{
    if (somenteLeitura_ || !abreDialogo(0))
        return;
    DataSet& ds = dmProdutos->IBQ_ProdutoPrecoQtd;
    if (ds.active() && !editando(ds))
        ds.insert();
    if (editando(ds)) {
        ds.setFieldValue(QStringLiteral("ID_PRODUTO"), idProduto_);
        ds.setFieldValue(QStringLiteral("ST_LOJA_VIRTUAL"), QStringLiteral("N"));
    }
    if (auto* d = qobject_cast<TfrmPrecoProQuantidade*>(dialogo_.data()))
        d->edtQtdeMinima->setFocus();
}

void TfraPrecosQuantidadeProduto::btnAlterarPrecoQtdClick()
{
    const int linha = linhaAtual();
    if (somenteLeitura_ || linha <= 0 || !abreDialogo(linha))
        return;
    DataSet& ds = dmProdutos->IBQ_ProdutoPrecoQtd;
    if (ds.active() && !ds.isEmpty() && !editando(ds))
        ds.edit();
}

void TfraPrecosQuantidadeProduto::DBGridPrecoQtdDblClick()
{
    const int linha = linhaAtual();
    // "Alterar (1)"'s way in: nothing while that button is off.
    if (somenteLeitura_ || linha <= 0 || !btnAlterarPrecoQtd->isEnabled())
        return;
    abreDialogo(linha);
}

void TfraPrecosQuantidadeProduto::btnExcluirPrecoQtdClick()
{
    const int linha = linhaAtual();
    if (somenteLeitura_ || linha <= 0)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Deseja excluir este Preço do Produto por Quantidade ?"), platform::ui::No))
        return;
    products::ExcluiPrecoQuantidade(linha);
    PopulaGridPrecoQtd();
}
