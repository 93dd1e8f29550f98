#include "products/forms/UnTabelaPrecoProduto.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using platform::db::DataSet;
using platform::db::DataSetState;

TfrmTabelaPrecoProduto::TfrmTabelaPrecoProduto(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaPrecoProduto"), QStringLiteral("Preços de Produtos"))
{
    if (dmProdutos)
        usaDados(dmProdutos->IBQ_Tabela_Preco_Produto);
    lkTabelaPreco = lista("ID_TABELA_PRECO", QStringLiteral("Tabela de Preço:"));
    lkTabelaPreco->setObjectName(QStringLiteral("lkTabelaPreco"));
    lkProduto = lista("ID_PRODUTO", QStringLiteral("Produto:"));
    lkProduto->setObjectName(QStringLiteral("lkProduto"));
    edtCodigoProduto = new QLineEdit(ficha);
    edtCodigoProduto->setObjectName(QStringLiteral("edtCodigoProduto"));
    edtCodigoProduto->setReadOnly(true);
    formulario->addRow(QStringLiteral("Código Interno:"), edtCodigoProduto);
    edtPreco = texto("VL_PRECO", QStringLiteral("Preço do Produto:"));
    chkAtivo = new QCheckBox(QStringLiteral("Preço Ativo"), ficha);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    binder->bind(chkAtivo, QStringLiteral("ST_ATIVO"));
    formulario->addRow(QString(), chkAtivo);
    edtValidade = texto("DT_VALIDADE_PRECO", QStringLiteral("Válido até:"));
    edtValidade->setReadOnly(true);
    lblValidadePreco = new QLabel(ficha);
    lblValidadePreco->setObjectName(QStringLiteral("lblValidadePreco"));
    formulario->addRow(QString(), lblValidadePreco);
    carregaListas();
    connect(lkProduto, &QComboBox::activated, this, [this] {
        edtCodigoProduto->setText(RetornaCdProduto(lkProduto->currentData().toInt()));
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            registroMudou();
        edtValidade->setReadOnly(true);
    });
}

void TfrmTabelaPrecoProduto::carregaListas()
{
    enche(lkTabelaPreco, QStringLiteral("select ID_TABELA_PRECO, DS_TABELA_PRECO from TAB_TABELA_PRECO order by DS_TABELA_PRECO"));
    enche(lkProduto, QStringLiteral("select ID_PRODUTO, NM_PRODUTO from CAD_PRODUTO order by NM_PRODUTO"));
    binder->refresh();
}

// Tables and products created elsewhere are offered when the screen comes
// back to the front.
void TfrmTabelaPrecoProduto::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    carregaListas();
}

void TfrmTabelaPrecoProduto::registroMudou()
{
    DataSet* ds = dados && dados->active() && !dados->isEmpty() ? dados : nullptr;
    const int produto = ds ? ds->fieldValue(QStringLiteral("ID_PRODUTO")).toInt() : 0;
    const QString codigo = produto > 0 ? RetornaCdProduto(produto) : QString();
    edtCodigoProduto->setText(codigo);
    setWindowTitle(produto > 0 ? QStringLiteral("Preços de Produtos - ") + codigo + QStringLiteral(" - ") +
                                     lkProduto->currentText()
                               : QStringLiteral("Preços de Produtos"));
    // The validity against today.
    const QDate validade = ds ? ds->fieldValue(QStringLiteral("DT_VALIDADE_PRECO")).toDate() : QDate();
    const QDate hoje = QDate::currentDate();
    QString texto;
    bool vencido = false;
    if (validade.isValid()) {
        if (validade == hoje)
            texto = QStringLiteral("(Hoje)");
        else if (hoje < validade)
            texto = QStringLiteral("(Próximos %1 dias)").arg(platform::formatFloat(static_cast<double>(hoje.daysTo(validade)), QStringLiteral("###,##0")));
        else {
            texto = QStringLiteral("(Venceu a %1 dias)").arg(platform::formatFloat(static_cast<double>(validade.daysTo(hoje)), QStringLiteral("###,##0")));
            vencido = true;
        }
    }
    lblValidadePreco->setText(texto);
    lblValidadePreco->setStyleSheet(vencido ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

void TfrmTabelaPrecoProduto::salvaRegistro()
{
    if (!dmProdutos)
        return;
    binder->commitAll();
    DataSet& ds = dmProdutos->IBQ_Tabela_Preco_Produto;
    if (ds.state() == DataSetState::Insert && ds.fieldValue(QStringLiteral("ID_PRECO_TABELA")).toInt() <= 0) {
        auto& c = shared::mainConnection();
        platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
        q.setSql(QStringLiteral("select gen_id(GEN_TAB_PRECO_TABELA_ID, 1) from RDB$DATABASE"));
        q.open();
        ds.setFieldValue(QStringLiteral("ID_PRECO_TABELA"), q.field(0).asInteger());
        q.close();
    }
    products::SalvaPrecoTabela(*dmProdutos);
    binder->refresh();
}
