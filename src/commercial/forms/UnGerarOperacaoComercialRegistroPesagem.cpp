#include "commercial/forms/UnGerarOperacaoComercialRegistroPesagem.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnRegrasPesagem.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace commercial::forms::componentes;
using platform::ui::Icon;

namespace {

QString mascaraQtdePesagem()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    const QString mascara = mw ? mw->sMascaraQuantidade.trimmed() : QString();
    return mascara.isEmpty() ? QStringLiteral("#,##0.000") : mascara;
}

void abreDaPesagem(const char* classe, const char* campo, int id)
{
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal(); mw && id != 0)
        mw->AbreRegistro(QLatin1String(classe), QLatin1String(campo), id, false);
}

}  // namespace

TfrmGerarOperacaoComercialRegistroPesagem::TfrmGerarOperacaoComercialRegistroPesagem(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmGerarOperacaoComercialRegistroPesagem"));
    setWindowTitle(QStringLiteral("Gerar Operação Comercial"));
    AbrirDataSet = QStringLiteral("N");
    auto* coluna = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtPesoLiquido = edit("edtPesoLiquido");
    edtPesoLiquido->setReadOnly(true);
    edtPesoLiquido->setFocusPolicy(Qt::NoFocus);
    lkNaturezaOperacao = lista("lkNaturezaOperacao");
    lkProduto = lista("lkProduto");
    for (QComboBox* c : {lkNaturezaOperacao, lkProduto})
        c->setMinimumContentsLength(40);
    btnPesquisarNatureza = botao("btnPesquisarNatureza", QStringLiteral("Pesquisar Natureza de Operação"));
    btnConsultarNatureza = botao("btnConsultarNatureza", QStringLiteral("Consultar Natureza de Operação"));
    btnPesquisarProduto = botao("btnPesquisarProduto", QStringLiteral("Pesquisar Produto"));
    btnConsultarProduto = botao("btnConsultarProduto", QStringLiteral("Consultar Produto"));
    for (QPushButton* b : {btnPesquisarNatureza, btnConsultarNatureza, btnPesquisarProduto, btnConsultarProduto}) {
        b->setToolTip(b->text());
        b->setAccessibleName(b->text());
        b->setText(b->text().startsWith(QLatin1String("Pesquisar")) ? QStringLiteral("...") : QStringLiteral("?"));
        b->setFixedWidth(32);
    }
    auto linha = [](QWidget* campo, QPushButton* a, QPushButton* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(campo, 1);
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    lblUnidade = new QLabel;
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    edtQuantidade = edit("edtQuantidade");
    auto* qt = new QHBoxLayout;
    qt->addWidget(edtQuantidade, 1);
    qt->addWidget(lblUnidade);
    f->addRow(QStringLiteral("Peso Líquido Corrgido"), edtPesoLiquido);
    f->addRow(QStringLiteral("Natureza de Operação"), linha(lkNaturezaOperacao, btnPesquisarNatureza, btnConsultarNatureza));
    f->addRow(QStringLiteral("Produto"), linha(lkProduto, btnPesquisarProduto, btnConsultarProduto));
    f->addRow(QStringLiteral("Qtde do Produto"), qt);
    coluna->addLayout(f);
    btnGerar = botao("btnGerar", QStringLiteral("&Gerar Operação Comercial"));
    btnFechar = botao("btnFechar", QStringLiteral("&Fechar"));
    auto* acoes = new QHBoxLayout;
    acoes->addStretch(1);
    acoes->addWidget(btnGerar);
    acoes->addWidget(btnFechar);
    coluna->addLayout(acoes);

    connect(btnGerar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Gera(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(btnPesquisarNatureza, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            it_iidPesquisa = SelecionaNaturezaOperacao();
            if (it_iidPesquisa != 0)
                lkNaturezaOperacao->setCurrentIndex(lkNaturezaOperacao->findData(it_iidPesquisa));
        });
    });
    connect(btnPesquisarProduto, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            it_iidPesquisa = SelecionaProduto(false, false, lkNaturezaOperacao->currentData().toInt());
            if (it_iidPesquisa != 0) {
                lkProduto->setCurrentIndex(lkProduto->findData(it_iidPesquisa));
                mostraUnidade();
            }
        });
    });
    connect(btnConsultarNatureza, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] { abreDaPesagem("TfrmNaturezaOperacao", "id_nat_operacao", lkNaturezaOperacao->currentData().toInt()); });
    });
    connect(btnConsultarProduto, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] { abreDaPesagem("TfrmCadastroProdutos", "id_produto", lkProduto->currentData().toInt()); });
    });
    connect(lkProduto, &QComboBox::activated, this, [this] { shell::runGuarded([this] { mostraUnidade(); }); });
    resize(640, 220);
}

void TfrmGerarOperacaoComercialRegistroPesagem::carregaListas()
{
    carregaLista(lkNaturezaOperacao, commercial::LeListaPesagem(commercial::ListaPesagem::Naturezas));
    carregaLista(lkProduto, commercial::LeListaPesagem(commercial::ListaPesagem::Produtos));
}

void TfrmGerarOperacaoComercialRegistroPesagem::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    carregaListas();
}

void TfrmGerarOperacaoComercialRegistroPesagem::mostraUnidade()
{
    lblUnidade->setText(RetornaUnidadeProduto(lkProduto->currentData().toInt()).trimmed());
}

void TfrmGerarOperacaoComercialRegistroPesagem::Prepara(int idPesagem, int pesoLiquido, int idPessoa, int idProduto)
{
    carregaListas();
    it_iidRegistroPesagem = idPesagem;
    edtPesoLiquido->setText(shared::formatMasked(platform::Decimal::fromInt64(pesoLiquido), QStringLiteral("###,##0")));
    if (const int natureza = RetornaNatOperacaoPessoa(idPessoa); natureza != 0)
        lkNaturezaOperacao->setCurrentIndex(lkNaturezaOperacao->findData(natureza));
    lkProduto->setCurrentIndex(lkProduto->findData(idProduto));
    mostraUnidade();
    edtQuantidade->setText(shared::formatMasked(commercial::QuantidadePesagem(lblUnidade->text(), pesoLiquido), mascaraQtdePesagem()));
}

platform::Decimal TfrmGerarOperacaoComercialRegistroPesagem::quantidade() const
{
    try {
        return platform::Decimal::fromBrazilian(edtQuantidade->text());
    } catch (const std::exception&) {
        return platform::Decimal();
    }
}

int TfrmGerarOperacaoComercialRegistroPesagem::Gera()
{
    const platform::Decimal qt = quantidade();
    if (qt.isZero()) {
        edtQuantidade->setFocus();
        platform::ui::refuse(QStringLiteral("Informe a Qtde do Produto"), Icon::Error);
    }
    const int natureza = lkNaturezaOperacao->currentData().toInt();
    if (natureza == 0)
        platform::ui::refuse(QStringLiteral("Informe a Natureza de Operação"), Icon::Error);
    const int produto = lkProduto->currentData().toInt();
    if (produto == 0)
        platform::ui::refuse(QStringLiteral("Informe o Produto"), Icon::Error);

    platform::db::Transaction& tr = commercial::transacaoTelas();
    platform::db::UnitOfWork unidade(tr, {});
    const int id = commercial::GeraOperacaoPesagem(tr, {it_iidRegistroPesagem, natureza, produto, qt, shared::hoje()});
    unidade.commit();
    if (aoGerar)
        aoGerar();
    abreDaPesagem("TfrmNFComercio", "id_nf_comercio", id);
    close();
    return id;
}
