// The operation form's "Sugerir os Produtos" (tab 2) and "Atualizar Preço
// dos Produtos" (tab 9, "Funções Administrativas"); the rules are
// commercial::UnSugestaoProdutos.

#include "commercial/UnSugestaoProdutos.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/db/DataSet.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace commercial::forms::componentes;

void TfrmNFComercio::montaSugestaoProdutos(QBoxLayout* botoesItens)
{
    btnSugerirProduto = botao("btnSugerirProduto", QStringLiteral("Sugerir os Produtos"));
    botoesItens->insertWidget(botoesItens->count() - 1, btnSugerirProduto);
    connect(btnSugerirProduto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSugerirProdutoClick(); }); });
}

QWidget* TfrmNFComercio::montaFuncoesAdministrativas()
{
    BitBtn15 = botao("BitBtn15", QStringLiteral("Atualizar Preço dos Produtos"));
    auto* g = new QGroupBox(QStringLiteral("Funções Administrativas"));
    g->setObjectName(QStringLiteral("grpFuncoesAdministrativas"));
    auto* grade = new QGridLayout(g);
    grade->addWidget(BitBtn15, 0, 0);
    connect(BitBtn15, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn15Click(); }); });
    return g;
}

void TfrmNFComercio::reabreItensSugeridos()
{
    itens().StartTabela();
    platform::db::DataSet& item = dmProdutos->IBQ_NF_Comercio_Item;
    if (lblItens && item.active())
        lblItens->setText(QString::number(item.recordCount()));
    RxDBGrid1->setEnabled(true);
    RxDBGrid1->viewport()->update();
}

void TfrmNFComercio::btnSugerirProdutoClick()
{
    platform::db::DataSet& item = dmProdutos->IBQ_NF_Comercio_Item;
    if (emEdicao(item))
        btnSalvarItemClick();
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    commercial::LinhaAtualSugestao atual;
    if (temLinha(item)) {
        atual.noItem = campoInteiro(item, "NO_ITEM");
        atual.noKit = campoInteiro(item, "NO_KIT");
        atual.qtKit = campoInteiro(item, "QT_KIT");
        atual.dsObservacoes = item.fieldByName(QStringLiteral("DS_OBSERVACOES")).asString();
    }
    fiscal::DecisoesCalculo decisoes;
    // Whatever the suggestion stored, the lines are shown again.
    struct Reabre {
        TfrmNFComercio* f;
        ~Reabre() { f->reabreItensSugeridos(); }
    } reabre{this};
    commercial::SugereProdutos(id, atual, decisoes);
}

void TfrmNFComercio::BitBtn15Click()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    fiscal::DecisoesCalculo decisoes;
    RxDBGrid1->setUpdatesEnabled(false);
    // The grid, its repainting and the lines come back on every way out.
    struct Restaura {
        TfrmNFComercio* f;
        ~Restaura()
        {
            f->RxDBGrid1->setUpdatesEnabled(true);
            f->reabreItensSugeridos();
        }
    } restaura{this};
    commercial::AtualizaPrecoProdutos(id, naturezaEscolhida(), decisoes);
}
