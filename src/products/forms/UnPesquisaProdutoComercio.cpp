#include "products/forms/UnPesquisaProdutoComercio.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "products/forms/CamposPesquisaProduto.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Runs a step of the dialog; an engine failure is shown and the dialog stays.
template <typename F>
void protegidoComercio(F&& passo)
{
    try {
        passo();
    } catch (const platform::SilentAbort&) {
    } catch (const std::exception& e) {
        ui::messageBox(QString::fromUtf8(e.what()), ui::Icon::Error);
    }
}

// Without a mask in the parameters, plain Brazilian text with the given places.
QString formata(const platform::Decimal& valor, const QString& mascara, int casas)
{
    return mascara.isEmpty() ? valor.toBrazilian(casas) : platform::formatFloat(valor, mascara);
}

}  // namespace

TfrmPesquisaProdutoComercio::TfrmPesquisaProdutoComercio(QWidget* parent)
    : QDialog(parent), IBQ_CAD_PRODUTO(&shared::mainConnection().IBDezeridi)
{
    setObjectName(QStringLiteral("frmPesquisaProdutoComercio"));
    setWindowTitle(QStringLiteral("Pesquisa de Produtos"));
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        it_iidUsuario = mw->codusuario;

    auto* layout = new QVBoxLayout(this);
    auto* parametros = new QGroupBox(QStringLiteral("Parâmetros para Pesquisa"), this);
    auto* filtros = new QFormLayout(parametros);
    campos_ = products::forms::criaCamposPesquisaProduto(
        this, filtros, QStringLiteral("Código p/ NF"), QStringLiteral("Código Interno"),
        QStringLiteral("ckbProdutoDispCompra"));
    mePalavraChave = campos_.mePalavraChave;
    meProduto = campos_.meProduto;
    meCodigo = campos_.meCodigo;
    meCodigoInterno = campos_.meCodigoInterno;
    meCodigoFabricante = campos_.meCodigoFabricante;
    mskNumeroRegistro = campos_.mskNumeroRegistro;
    cbFabricante = campos_.cbFabricante;
    cbTipoProduto = campos_.cbTipoProduto;
    cbGrupoProduto = campos_.cbGrupoProduto;
    cbAplicacaoProduto = campos_.cbAplicacaoProduto;
    ckbProdutoInativo = campos_.ckbProdutoInativo;
    ckbProdutoDispCompra = campos_.ckbDispCompra;
    layout->addWidget(parametros);

    auto* resultado = new QGroupBox(this);
    auto* res = new QVBoxLayout(resultado);
    auto* contagem = new QHBoxLayout;
    Label10 = new QLabel(QStringLiteral("0"), resultado);
    Label10->setObjectName(QStringLiteral("Label10"));
    contagem->addWidget(new QLabel(QStringLiteral("Resultado da Pesquisa:"), resultado));
    contagem->addWidget(Label10);
    contagem->addWidget(new QLabel(QStringLiteral("Produtos"), resultado));
    contagem->addStretch();
    res->addLayout(contagem);
    DBGrid1 = new QTableWidget(0, 5, resultado);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Código Interno"), QStringLiteral("Código p/ NF"),
                                        QStringLiteral("Nome do Produto"), QStringLiteral("Preço Unitário"),
                                        QStringLiteral("Estoque Atual")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    res->addWidget(DBGrid1);
    layout->addWidget(resultado, 1);

    auto* botoes = new QHBoxLayout;
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, const QString& dica) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        // Enter is the dialog's own key (confirm or search), never a default button.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    };
    botao(BitBtn4, "BitBtn4", QStringLiteral("Pesquisar"), QStringLiteral("Pesquisa no cadastro de produtos (F12)"));
    botao(BitBtn2, "BitBtn2", QStringLiteral("Confirmar"), QStringLiteral("Confirma a pesquisa (Enter)"));
    botao(BitBtn3, "BitBtn3", QStringLiteral("&Nova Pesquisa"), QStringLiteral("Inicia uma nova pesquisa (Alt + N)"));
    botao(BitBtn1, "BitBtn1", QStringLiteral("&Fechar"), QStringLiteral("Fecha a pesquisa (Alt + F)"));
    layout->addLayout(botoes);

    connect(BitBtn4, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Confirmar(true); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { LimpaPesquisa(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // The double click is "Confirmar"'s way in: nothing while the button is off.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, BitBtn2, &QAbstractButton::click);
    resize(760, 560);
}

products::CriteriosPesquisaProduto TfrmPesquisaProdutoComercio::criterios() const
{
    return campos_.criterios();
}

products::RestricoesPesquisaProduto TfrmPesquisaProdutoComercio::restricoes() const
{
    products::RestricoesPesquisaProduto r;
    r.apenasVendaNatureza = it_bST_APENAS_PROD_DISP_VENDA;
    r.apenasCompraNatureza = it_bST_APENAS_PROD_DISP_COMPRA;
    r.usuarioComLista = usuarioComLista_;
    return r;
}

void TfrmPesquisaProdutoComercio::LeRestricoesNatureza()
{
    products::RestricoesPesquisaProduto r;
    products::LeRestricoesNatureza(it_iidNatOperacao, r, shared::mainConnection().IBDezeridi);
    it_bST_APENAS_PROD_DISP_VENDA = r.apenasVendaNatureza;
    it_bST_APENAS_PROD_DISP_COMPRA = r.apenasCompraNatureza;
}

void TfrmPesquisaProdutoComercio::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    protegidoComercio([this] {
        auto& db = shared::mainConnection().IBDezeridi;
        if (products::SugereApenasDisponivelVenda(it_iidUsuario, db))
            ckbProdutoInativo->setChecked(true);
        // Read once: the list and the flags bound every search of this use.
        usuarioComLista_ = products::UsuarioComListaProdutos(it_iidUsuario, db);
        LeRestricoesNatureza();
        reabreListas();
    });
    mePalavraChave->setFocus();
}

void TfrmPesquisaProdutoComercio::reabreListas()
{
    using products::ListaPesquisaProduto;
    auto& tr = shared::mainConnection().IBTransaction;
    for (const auto& [combo, lista] : {std::pair{cbFabricante, ListaPesquisaProduto::Fabricantes},
                                       std::pair{cbGrupoProduto, ListaPesquisaProduto::GruposProduto},
                                       std::pair{cbTipoProduto, ListaPesquisaProduto::TiposProduto},
                                       std::pair{cbAplicacaoProduto, ListaPesquisaProduto::Aplicacoes}})
        products::forms::preencheLista(combo, products::OpcoesPesquisaProduto(tr, lista));
    mascaras_ = products::LeMascarasPesquisaProduto(shared::mainConnection().IBDezeridi);
}

void TfrmPesquisaProdutoComercio::abre(const shell::PesquisaSql& sql)
{
    shell::AbrePesquisa(IBQ_CAD_PRODUTO, sql, &shared::mainConnection().IBT_Gen);
    mostraResultado();
}

void TfrmPesquisaProdutoComercio::Pesquisar()
{
    protegidoComercio([this] {
        abre(products::SqlPesquisaProduto(products::PesquisaProduto::Comercio, criterios(), restricoes()));
        Label10->setText(QString::number(DBGrid1->rowCount()));
    });
    DBGrid1->setFocus();
}

void TfrmPesquisaProdutoComercio::mostraResultado()
{
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(IBQ_CAD_PRODUTO.recordCount());
    int linha = 0;
    for (IBQ_CAD_PRODUTO.first(); !IBQ_CAD_PRODUTO.eof(); IBQ_CAD_PRODUTO.next(), ++linha) {
        auto campo = [this](const char* nome) { return IBQ_CAD_PRODUTO.fieldByName(QLatin1String(nome)); };
        const QString textos[] = {
            campo("CD_PRODUTO").asString(), campo("CD_PRODUTO_FAB").asString(), campo("NM_PRODUTO").asString(),
            formata(campo("VL_VENDA").asDecimal(), mascaras_.valor, 2),
            formata(campo("CALCESTOQUEATUAL").asDecimal().rounded(4), mascaras_.quantidade, 3)};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0) {
                item->setData(Qt::UserRole, campo("ID_PRODUTO").asInteger());
                item->setData(Qt::UserRole + 1, campo("ST_VENDA").asString());
            }
            DBGrid1->setItem(linha, c, item);
        }
    }
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmPesquisaProdutoComercio::limpaResultado()
{
    IBQ_CAD_PRODUTO.close();
    DBGrid1->setRowCount(0);
}

void TfrmPesquisaProdutoComercio::selecionaCodigo()
{
    meCodigo->setFocus();
    meCodigo->selectAll();
}

void TfrmPesquisaProdutoComercio::Confirmar(bool focoNaGradeOuBotao)
{
    const int linha = DBGrid1->currentRow();
    if (focoNaGradeOuBotao && linha >= 0 && linha < DBGrid1->rowCount()
        && !DBGrid1->item(linha, 2)->text().isEmpty()) {
        iidProduto = DBGrid1->item(linha, 0)->data(Qt::UserRole).toInt();
        accept();
        return;
    }
    if (meCodigo->text().trimmed().isEmpty())
        return;
    bool aberto = false;
    protegidoComercio([&] {
        abre(products::SqlProdutoPorCodigo(meCodigo->text(), restricoes()));
        aberto = true;
    });
    if (!aberto)
        return;
    Label10->setText(platform::formatFloat(platform::Decimal(DBGrid1->rowCount()), QStringLiteral("000,000")));
    if (DBGrid1->rowCount() == 0) {
        ui::showWarning(QStringLiteral("Código não Encontrado."));
        selecionaCodigo();
        return;
    }
    if (DBGrid1->item(0, 0)->data(Qt::UserRole + 1).toString() == QLatin1String("N") && ckbProdutoInativo->isChecked()) {
        limpaResultado();
        ui::showWarning(QStringLiteral("Este produto não esta disponível para venda."));
        selecionaCodigo();
        return;
    }
    iidProduto = DBGrid1->item(0, 0)->data(Qt::UserRole).toInt();
    accept();
}

void TfrmPesquisaProdutoComercio::LimpaPesquisa()
{
    campos_.limpa();
    limpaResultado();
    Label10->setText(QStringLiteral("0"));
    mePalavraChave->setFocus();
}

void TfrmPesquisaProdutoComercio::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F3:
        LimpaPesquisa();
        return;
    case Qt::Key_F12:
        Pesquisar();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == DBGrid1)
            Confirmar(true);
        else
            Pesquisar();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

namespace products::forms {

int SelecionaProdutoPelaPesquisa(bool apenasDisponivelVenda, bool apenasDisponivelCompra, int idNatOperacao)
{
    TfrmPesquisaProdutoComercio dialogo(QApplication::activeWindow());
    dialogo.ckbProdutoInativo->setChecked(apenasDisponivelVenda);
    dialogo.ckbProdutoDispCompra->setChecked(apenasDisponivelCompra);
    dialogo.it_iidNatOperacao = idNatOperacao;
    platform::ui::execDialog(dialogo);
    return dialogo.iidProduto;
}

}  // namespace products::forms
