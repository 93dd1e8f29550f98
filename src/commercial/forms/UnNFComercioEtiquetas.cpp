// The operation form's label buttons: packaging and product labels on the
// products page, transport labels with the volumes.
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnEtiquetasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>

using namespace commercial::forms::componentes;

void TfrmNFComercio::montaEtiquetasItens(QBoxLayout* botoesItens)
{
    btnImprimirEtiquetaEmbalagem = botao("btnImprimirEtiquetaEmbalagem", QStringLiteral("Etiqueta para Embalagem"));
    btnImprimirEtiquetaProduto = botao("btnImprimirEtiquetaProduto", QStringLiteral("Etiqueta para Produtos"));
    // In the row of the line's buttons, before the count of the lines.
    const int onde = botoesItens->indexOf(lblItens);
    botoesItens->insertWidget(onde, btnImprimirEtiquetaEmbalagem);
    botoesItens->insertWidget(onde < 0 ? -1 : onde + 1, btnImprimirEtiquetaProduto);
    connect(btnImprimirEtiquetaEmbalagem, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnImprimirEtiquetaEmbalagemClick(); }); });
    connect(btnImprimirEtiquetaProduto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnImprimirEtiquetaProdutoClick(); }); });
}

void TfrmNFComercio::montaEtiquetaTransporte(QGridLayout* volumes, int linha)
{
    btnImprimirEtiquetaTransporte =
        botao("btnImprimirEtiquetaTransporte", QStringLiteral("Imprimir Etiqueta para Transporte"));
    volumes->addWidget(btnImprimirEtiquetaTransporte, linha, 0, 1, 4, Qt::AlignLeft);
    connect(btnImprimirEtiquetaTransporte, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnImprimirEtiquetaTransporteClick(); }); });
}

void TfrmNFComercio::abreTelaEtiqueta(const QString& classe, const QVariantMap& propriedades)
{
    if (classe.isEmpty())
        return;
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (mw && mw->VerificaFormAtivo(classe, classe.mid(1)))
        return;
    commercial::AbreTelaOperacao(classe, propriedades, false);
}

void TfrmNFComercio::btnImprimirEtiquetaEmbalagemClick()
{
    platform::db::DataSet& linha = dmProdutos->IBQ_NF_Comercio_Item;
    if (emEdicao(linha))
        btnSalvarItemClick();
    if (!temLinha(linha))
        return;
    const int produto = campoInteiro(linha, "ID_PRODUTO");
    const commercial::TelaEtiqueta t = commercial::EtiquetaEmbalagem(
        operacaoMostrada(), campoInteiro(cabecalho(), "ID_NAT_OPERACAO"), produto,
        linha.fieldByName(QStringLiteral("QT_PRODUTO")).asDecimal());
    AbrirDataSet = QStringLiteral("N");
    abreTelaEtiqueta(t.classe, t.propriedades);
}

void TfrmNFComercio::btnImprimirEtiquetaProdutoClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    const commercial::TelaEtiqueta t = commercial::EtiquetaProdutos(id);
    AbrirDataSet = QStringLiteral("N");
    abreTelaEtiqueta(t.classe, t.propriedades);
}

void TfrmNFComercio::btnImprimirEtiquetaTransporteClick()
{
    if (emEdicao(cabecalho()))
        salvaBarra();
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    AbrirDataSet = QStringLiteral("N");
    const commercial::TelaEtiqueta t = commercial::EtiquetaTransporte(id);
    abreTelaEtiqueta(t.classe, t.propriedades);
}

void TfrmNFComercio::HabilitaEtiquetaEmbalagem()
{
    if (!btnImprimirEtiquetaEmbalagem)
        return;
    const platform::db::DataSet& nf = cabecalho();
    if (!commercial::PermiteEtiquetaEmbalagem(campoInteiro(nf, "ID_NAT_OPERACAO"), campoInteiro(nf, "ID_NF_COMERCIO")))
        btnImprimirEtiquetaEmbalagem->setEnabled(false);
    else if (shell::TagComponente(btnImprimirEtiquetaEmbalagem) == 1)
        btnImprimirEtiquetaEmbalagem->setEnabled(true);
}
