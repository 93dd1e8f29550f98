#include "products/forms/UnCadastroCodigoIdentificacaoProduto.h"
#include "platform/db/Campos.h"

#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnCodigosProduto.h"
#include "products/UnRegrasCodigoProduto.h"
#include "products/forms/UnCodigosProdutoDialogos.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace {

DataSet* codigos() { return dmProdutos ? &dmProdutos->IBQ_CodigoIdentificacaoProduto : nullptr; }


bool temLinha(const DataSet& ds) { return ds.active() && (editando(ds) || !ds.isEmpty()); }

const char* const kCategorias[] = {"I", "N", "O"};

QString categoriaAtual(const DataSet& ds)
{
    return temLinha(ds) ? ds.fieldByName(QStringLiteral("CT_CATEGORIA")).asString().trimmed() : QString();
}

// Puts the row in edit when it is browsed (the base form's state check
// decides whether the user may).
void emEdicao(DataSet& ds)
{
    if (!editando(ds))
        ds.edit();
}

}  // namespace

TfrmCadastroCodigoIdentificacaoProduto::TfrmCadastroCodigoIdentificacaoProduto(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroCodigoIdentificacaoProduto"));
    setWindowTitle(QStringLiteral("Código de Identificação do Produto"));
    NomeDataSet = codigos();
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("tsFicha"));
    auto* f = new QFormLayout(ficha);
    DBEdit1 = new QLineEdit(ficha);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    binder_->bind(DBEdit1, QStringLiteral("CD_PRODUTO"));
    // The code is kept in capitals as it is typed or pasted.
    connect(DBEdit1, &QLineEdit::textEdited, DBEdit1, [this](const QString& texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo == texto)
            return;
        const int pos = DBEdit1->cursorPosition();
        DBEdit1->setText(maiusculo);
        DBEdit1->setCursorPosition(pos);
    });
    f->addRow(QStringLiteral("Código"), DBEdit1);

    RgTipoCodigo = new QGroupBox(QStringLiteral("Tipo de Código"), ficha);
    RgTipoCodigo->setObjectName(QStringLiteral("RgTipoCodigo"));
    auto* tipos = new QVBoxLayout(RgTipoCodigo);
    categorias_ = new QButtonGroup(this);
    auto radio = [&](const char* nome, const QString& texto, int indice) {
        auto* r = new QRadioButton(texto, RgTipoCodigo);
        r->setObjectName(QLatin1String(nome));
        tipos->addWidget(r);
        categorias_->addButton(r, indice);
        return r;
    };
    rbInterno = radio("rbInterno", QStringLiteral("Código Interno"), 0);
    rbNF = radio("rbNF", QStringLiteral("Código p/ NF"), 1);
    rbOutros = radio("rbOutros", QStringLiteral("Outros Códigos"), 2);
    f->addRow(RgTipoCodigo);

    mskProprietario = new QLineEdit(ficha);
    mskProprietario->setObjectName(QStringLiteral("mskProprietario"));
    mskProprietario->setReadOnly(true);
    mskProprietario->setFocusPolicy(Qt::NoFocus);
    btnPesquisaProprietario = new QPushButton(QStringLiteral("..."), ficha);
    btnPesquisaProprietario->setObjectName(QStringLiteral("btnPesquisaProprietario"));
    btnPesquisaProprietario->setToolTip(QStringLiteral("Pesquisar Fornecedor"));
    btnCancelarProprietario = new QPushButton(QStringLiteral("Retirar Fornecedor"), ficha);
    btnCancelarProprietario->setObjectName(QStringLiteral("btnCancelarProprietario"));
    auto* dono = new QHBoxLayout;
    dono->addWidget(mskProprietario, 1);
    dono->addWidget(btnPesquisaProprietario);
    dono->addWidget(btnCancelarProprietario);
    f->addRow(QStringLiteral("Fornecedor"), dono);

    btnGerarCodigo = new QPushButton(QStringLiteral("Gerar Código com Prefixo"), ficha);
    btnGerarCodigo->setObjectName(QStringLiteral("btnGerarCodigo"));
    f->addRow(btnGerarCodigo);
    pc->addTab(ficha, QString());

    DBGrid1 = montaTabela(QString(), [this] { ExibeFicha(); });

    connect(categorias_, &QButtonGroup::idClicked, this, [this](int indice) {
        shell::runGuarded([this, indice] { categoriaEscolhida(indice); });
        // A refused edit leaves the row's own category shown.
        mostraCategoria();
    });
    connect(btnPesquisaProprietario, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnPesquisaProprietarioClick(); }); });
    connect(btnCancelarProprietario, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnCancelarProprietarioClick(); }); });
    connect(btnGerarCodigo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarCodigoClick(); }); });
    // Another row (or the whole row again) shows its category and owner.
    dsPadrao->OnDataChange = [this](platform::db::DataSource& fonte, int coluna) {
        DataSet* ds = fonte.dataSet();
        if (!ds)
            return;
        const QString campo = coluna < 0 ? QString() : ds->columns()[size_t(coluna)].name.toUpper();
        if (coluna < 0 || campo == QLatin1String("CT_CATEGORIA"))
            mostraCategoria();
        if (coluna < 0 || campo == QLatin1String("ID_PROPRIETARIO") || campo == QLatin1String("ID_PRODUTO_CODIGO"))
            MostraProprietario();
    };
    resize(460, 300);
}

TfrmCadastroCodigoIdentificacaoProduto::~TfrmCadastroCodigoIdentificacaoProduto()
{
    if (dsPadrao)
        dsPadrao->OnDataChange = nullptr;
}

void TfrmCadastroCodigoIdentificacaoProduto::FormShow()
{
    NomeDataSet = codigos();
    TfrmClassePrincipal* mw = principal();
    DataSet* ds = codigos();
    // The code to start on; the statement keeps every code of the product,
    // so the request positions the row instead of narrowing the statement.
    int inicial = 0;
    if (mw && mw->ProcuraRegistro.startsWith(QLatin1String("ID_PRODUTO_CODIGO,"), Qt::CaseInsensitive)) {
        inicial = mw->ProcuraRegistro.section(QLatin1Char(','), 1).trimmed().toInt();
        mw->ProcuraRegistro.clear();
    }
    QString cdProduto, nmProduto;
    if (dmProdutos && dmProdutos->IBQ_Produto.active() && !dmProdutos->IBQ_Produto.isEmpty()) {
        const DataSet& p = dmProdutos->IBQ_Produto;
        idProduto_ = p.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
        cdProduto = p.fieldByName(QStringLiteral("CD_PRODUTO")).asString();
        nmProduto = p.fieldByName(QStringLiteral("NM_PRODUTO")).asString();
    }
    if (ds && !editando(*ds)) {
        ds->close();
        if (sqlProjeto_.isEmpty())
            sqlProjeto_ = ds->sqlText();
        ds->setSql(products::SqlCodigosDoProduto(idProduto_));
        // The grid's columns: the code, its category and its owner.
        if (dmLookUp && !ds->findFieldDef(QStringLiteral("lkProrpietario")) && dmLookUp->possui(QStringLiteral("IBQ_Pessoas"))) {
            platform::db::FieldDef dono;
            dono.name = QStringLiteral("lkProrpietario");
            dono.kind = platform::db::FieldKind::Lookup;
            dono.size = 100;
            dono.displayLabel = QStringLiteral("Fornecedor");
            dono.keyFields = QStringLiteral("ID_PROPRIETARIO");
            dono.lookupDataSet = &dmLookUp->lista(QStringLiteral("IBQ_Pessoas"));
            dono.lookupKeyFields = QStringLiteral("ID_PESSOA");
            dono.lookupResultField = QStringLiteral("NM_PESQUISA");
            ds->addField(dono);
        }
        if (ds->findFieldDef(QStringLiteral("lkProrpietario")) && dmLookUp) {
            DataSet& pessoas = dmLookUp->lista(QStringLiteral("IBQ_Pessoas"));
            if (!pessoas.active())
                pessoas.open();
        }
        for (const auto& def : ds->fieldDefs()) {
            const QString nome = def.name.toUpper();
            ds->fieldDef(def.name).visible = nome == QLatin1String("CD_PRODUTO") || nome == QLatin1String("CT_CATEGORIA")
                                             || nome == QLatin1String("LKPRORPIETARIO");
        }
        if (ds->findFieldDef(QStringLiteral("CT_CATEGORIA")))
            ds->fieldDef(QStringLiteral("CT_CATEGORIA")).displayLabel = QStringLiteral("Tipo de Código");
        if (ds->findFieldDef(QStringLiteral("CD_PRODUTO")))
            ds->fieldDef(QStringLiteral("CD_PRODUTO")).displayLabel = QStringLiteral("Código");
    }
    MostrarTodos = QStringLiteral("S");
    TfrmCadastroPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    if (idProduto_ > 0)
        setWindowTitle(QStringLiteral("Código de Identificação do Produto - ") + cdProduto + QStringLiteral(" - ") + nmProduto);
    if (ds && ds->active() && !editando(*ds) && inicial > 0)
        ds->locate(QStringLiteral("ID_PRODUTO_CODIGO"), inicial);
    binder_->refresh();
    mostraCategoria();
    MostraProprietario();
}

bool TfrmCadastroCodigoIdentificacaoProduto::FormClose()
{
    // A row still being changed is saved (with its product codes, as Salvar
    // does), dropped, or keeps the dialog open; a refused save keeps it open.
    DataSet* ds = codigos();
    if (PermissaoAcesso && ds && ds->active() && editando(*ds)) {
        binder_->commitAll();
        bool salvar = LeParametro(QStringLiteral("ST_CONFIRMA_SAIR")) == QLatin1String("S");
        if (!salvar) {
            switch (platform::ui::messageBox(QStringLiteral("Salvar alterações ?"), Icon::Question,
                                             platform::ui::Yes | platform::ui::No | platform::ui::Cancel)) {
            case platform::ui::Yes:
                salvar = true;
                break;
            case platform::ui::No:
                ds->cancel();
                break;
            default:
                return false;
            }
        }
        if (salvar) {
            try {
                salvaRegistro();
            } catch (const platform::SilentAbort&) {
                return false;
            }
        }
    }
    const bool fechou = TfrmCadastroPadrao::FormClose();
    if (fechou && ds && !sqlProjeto_.isEmpty() && !ds->active())
        ds->setSql(sqlProjeto_);
    return fechou;
}

void TfrmCadastroCodigoIdentificacaoProduto::incluiCodigo()
{
    DataSet* ds = codigos();
    if (!ds || !ds->active())
        return;
    if (editando(*ds))
        salvaRegistro();
    ExibeFicha();
    ds->insert();
    DBEdit1->setFocus();
}

void TfrmCadastroCodigoIdentificacaoProduto::salvaRegistro()
{
    if (!dmProdutos)
        throw platform::SilentAbort{};
    binder_->commitAll();
    products::SalvaCodigoProduto(*dmProdutos);
    MostraProprietario();
}

void TfrmCadastroCodigoIdentificacaoProduto::mostraCategoria()
{
    DataSet* ds = codigos();
    const QString categoria = ds ? categoriaAtual(*ds) : QString();
    const QSignalBlocker bloqueio(categorias_);
    // No button checked when the row has no category (or there is no row).
    categorias_->setExclusive(false);
    for (QAbstractButton* b : categorias_->buttons())
        b->setChecked(false);
    categorias_->setExclusive(true);
    for (int i = 0; i < 3; ++i)
        if (categoria == QLatin1String(kCategorias[i]))
            categorias_->button(i)->setChecked(true);
}

void TfrmCadastroCodigoIdentificacaoProduto::categoriaEscolhida(int indice)
{
    DataSet* ds = codigos();
    if (!ds || !temLinha(*ds) || indice < 0 || indice > 2)
        return;
    emEdicao(*ds);
    ds->setFieldValue(QStringLiteral("CT_CATEGORIA"), QLatin1String(kCategorias[indice]));
    RgTipoCodigoChange();
}

void TfrmCadastroCodigoIdentificacaoProduto::MostraProprietario()
{
    DataSet* ds = codigos();
    const int dono = ds && temLinha(*ds) ? ds->fieldByName(QStringLiteral("ID_PROPRIETARIO")).asInteger() : 0;
    if (dono <= 0) {
        mskProprietario->clear();
        return;
    }
    mskProprietario->setText(products::NomeProprietarioCodigo(shared::mainConnection().IBTransaction, dono));
}

void TfrmCadastroCodigoIdentificacaoProduto::btnPesquisaProprietarioClick()
{
    DataSet* ds = codigos();
    if (!ds || !temLinha(*ds))
        return;
    const QString categoria = categoriaAtual(*ds);
    if (categoria == QLatin1String("I")) {
        platform::ui::messageBox(QStringLiteral("Não permite informar o Fornecedor para Código Interno"), Icon::Warning);
        return;
    }
    if (categoria == QLatin1String("N")) {
        platform::ui::messageBox(QStringLiteral("Não permite informar o Proprietário do Código p/ NF."), Icon::Warning);
        return;
    }
    const int pessoa = SelecionaPessoa(QStringLiteral("F"));
    if (pessoa <= 0)
        return;
    emEdicao(*ds);
    ds->setFieldValue(QStringLiteral("ID_PROPRIETARIO"), pessoa);
    MostraProprietario();
}

void TfrmCadastroCodigoIdentificacaoProduto::btnCancelarProprietarioClick()
{
    DataSet* ds = codigos();
    if (!ds || !temLinha(*ds))
        return;
    emEdicao(*ds);
    ds->setFieldValue(QStringLiteral("ID_PROPRIETARIO"), QVariant());
    salvaRegistro();
    MostraProprietario();
}

void TfrmCadastroCodigoIdentificacaoProduto::RgTipoCodigoChange()
{
    DataSet* ds = codigos();
    if (!ds || !editando(*ds))
        return;
    const QString categoria = categoriaAtual(*ds);
    // The internal code and the code for invoices belong to no supplier.
    if ((categoria == QLatin1String("I") || categoria == QLatin1String("N"))
        && !ds->fieldByName(QStringLiteral("ID_PROPRIETARIO")).isNull()) {
        ds->setFieldValue(QStringLiteral("ID_PROPRIETARIO"), QVariant());
        MostraProprietario();
    }
}

void TfrmCadastroCodigoIdentificacaoProduto::btnGerarCodigoClick()
{
    auto* gerar = new TfrmGerarCodigoProduto(this);
    gerar->iOpcaoCodigo = products::OrigemCodigo::TabelaCodigos;
    gerar->entrega = [this](const QString& codigo) {
        DataSet* ds = codigos();
        if (!ds || !temLinha(*ds))
            return;
        emEdicao(*ds);
        ds->setFieldValue(QStringLiteral("CD_PRODUTO"), codigo);
        binder_->refresh();
    };
    gerar->show();
}
