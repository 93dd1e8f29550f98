#include "products/forms/UnPrecoProQuantidade.h"
#include "platform/db/Campos.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnCadastroProdutos.h"
#include "products/UnPrecosProduto.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

DataSet* precos() { return dmProdutos ? &dmProdutos->IBQ_ProdutoPrecoQtd : nullptr; }


}  // namespace

TfrmPrecoProQuantidade::TfrmPrecoProQuantidade(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmPrecoProQuantidade"));
    setWindowTitle(QStringLiteral("Preço do Produto por Quantidade"));
    NomeDataSet = precos();
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("tsFicha"));
    auto* f = new QFormLayout(ficha);
    auto edita = [&](const char* nome, const char* campo, const QString& rotulo) {
        auto* ed = new QLineEdit(ficha);
        ed->setObjectName(QLatin1String(nome));
        binder_->bind(ed, QLatin1String(campo));
        f->addRow(rotulo, ed);
        return ed;
    };
    edtQtdeMinima = edita("edtQtdeMinima", "QT_MINIMA", QStringLiteral("Qtde Mínima"));
    edtPrecoUnitario = edita("edtPrecoUnitario", "PC_VENDA", QStringLiteral("Preço Unitário"));
    edtDesconto = edita("edtDesconto", "PO_DESCONTO", QStringLiteral("Desconto (%)"));
    edtMarkup = edita("edtMarkup", "VL_MARKUP", QStringLiteral("Mark-Up"));
    ckLojaVirtual = new QCheckBox(QStringLiteral("Disponível na loja virtual"), ficha);
    ckLojaVirtual->setObjectName(QStringLiteral("ckLojaVirtual"));
    binder_->bind(ckLojaVirtual, QStringLiteral("ST_LOJA_VIRTUAL"), QStringLiteral("S"), QStringLiteral("N"));
    f->addRow(ckLojaVirtual);
    pc->addTab(ficha, QString());

    DBGrid1 = montaTabela(QString(), [this] { ExibeFicha(); });

    btnSair = new QPushButton(QStringLiteral("&Fechar"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setEnabled(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnSair);
    if (auto* v = qobject_cast<QBoxLayout*>(layout()))
        v->addLayout(rodape);

    edtQtdeMinima->installEventFilter(this);
    connect(btnSair, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSairClick(); }); });
    dsPadrao->OnDataChange = [this](platform::db::DataSource&, int coluna) { campoMudou(coluna); };
    resize(420, 260);
}

TfrmPrecoProQuantidade::~TfrmPrecoProQuantidade()
{
    if (dsPadrao)
        dsPadrao->OnDataChange = nullptr;
}

void TfrmPrecoProQuantidade::defineProduto(int idProduto)
{
    idProduto_ = idProduto;
    const products::PrecosReferencia p = products::PrecosReferenciaProduto(idProduto);
    PrecoVarejo = p.varejo;
    PrecoCusto = p.base;
}

void TfrmPrecoProQuantidade::FormShow()
{
    MostrarTodos = QStringLiteral("S");
    NomeDataSet = precos();
    if (DataSet* ds = precos(); ds && ds->findFieldDef(QStringLiteral("PC_VENDA"))
                                && !shared::displayMasks().sMascaraValor.isEmpty())
        ds->fieldDef(QStringLiteral("PC_VENDA")).displayFormat = shared::displayMasks().sMascaraValor;
    TfrmCadastroPadrao::FormShow();
    // The product current in the register, until the opener names one.
    if (idProduto_ == 0 && dmProdutos && dmProdutos->IBQ_Produto.active() && !dmProdutos->IBQ_Produto.isEmpty())
        defineProduto(dmProdutos->IBQ_Produto.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger());
    guardaValores();
}

void TfrmPrecoProQuantidade::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    // Every activation keeps the toolbar on this product's rows.
    if (TfrmClassePrincipal* mw = principal(); mw && idProduto_ > 0)
        mw->mywhere = mywhere + products::CondicaoDoProduto(idProduto_);
    binder_->refresh();
}

bool TfrmPrecoProQuantidade::FormClose()
{
    // A row still being changed is saved, not asked about; a refused save
    // keeps the dialog open.
    if (DataSet* ds = precos(); ds && ds->active() && editando(*ds)) {
        bool salvo = true;
        try {
            salvaRegistro();
        } catch (const platform::SilentAbort&) {
            salvo = false;
        }
        if (!salvo)
            return false;
    }
    return TfrmCadastroPadrao::FormClose();
}

void TfrmPrecoProQuantidade::FormKeyDown(QKeyEvent* event)
{
    TfrmCadastroPadrao::FormKeyDown(event);
    if (event->key() == Qt::Key_F2)
        edtQtdeMinima->setFocus();
}

bool TfrmPrecoProQuantidade::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtQtdeMinima && event->type() == QEvent::FocusIn)
        btnSair->setEnabled(true);
    return TfrmCadastroPadrao::eventFilter(watched, event);
}

void TfrmPrecoProQuantidade::salvaRegistro()
{
    if (!dmProdutos)
        throw platform::SilentAbort{};
    binder_->commitAll();
    products::SalvaPrecoQuantidade(*dmProdutos);
    guardaValores();
}

void TfrmPrecoProQuantidade::btnSairClick() { close(); }

void TfrmPrecoProQuantidade::guardaValores()
{
    DataSet* ds = precos();
    if (!ds || !ds->active() || ds->isEmpty()) {
        cValorUnitario = cValorDesconto = Decimal();
        dValorMarkup = 0;  // the markup is a ratio, stored as double precision
        return;
    }
    cValorUnitario = ds->fieldByName(QStringLiteral("PC_VENDA")).asDecimal();
    cValorDesconto = ds->fieldByName(QStringLiteral("PO_DESCONTO")).asDecimal();
    dValorMarkup = ds->fieldByName(QStringLiteral("VL_MARKUP")).asDouble();  // a ratio, stored as double precision
}

void TfrmPrecoProQuantidade::campoMudou(int coluna)
{
    DataSet* ds = precos();
    if (recalculando_ || !ds)
        return;
    if (coluna < 0) {
        // Another row, or the whole row again.
        guardaValores();
        return;
    }
    if (!editando(*ds))
        return;
    const QString campo = ds->columns()[size_t(coluna)].name.toUpper();
    const QString mascara = shared::displayMasks().sMascaraValor;
    recalculando_ = true;
    struct Fim {
        bool& r;
        ~Fim() { r = false; }
    } fim{recalculando_};
    if (campo == QLatin1String("PC_VENDA")) {
        if (ds->fieldByName(campo).asDecimal() == cValorUnitario)
            return;
        products::RecalculaPorPreco(*ds, PrecoVarejo, PrecoCusto, mascara);
    } else if (campo == QLatin1String("PO_DESCONTO")) {
        if (ds->fieldByName(campo).asDecimal() == cValorDesconto)
            return;
        products::RecalculaPorDesconto(*ds, PrecoVarejo, PrecoCusto);
    } else if (campo == QLatin1String("VL_MARKUP")) {
        if (ds->fieldByName(campo).asDouble() == dValorMarkup)  // a ratio, stored as double precision
            return;
        products::RecalculaPorMarkup(*ds, PrecoVarejo, PrecoCusto, mascara);
    } else {
        return;
    }
    guardaValores();
}
