#include "stock/forms/UnEstoqueDisponivel.h"

#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "stock/UnEstoqueDisponivel.h"
#include "stock/forms/UnConsultarHistoricoMovimento.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

QString mascaraDisponivel()
{
    const QString m = shared::displayMasks().sMascaraQuantidade.trimmed();
    return m.isEmpty() ? QStringLiteral("#,##0.000") : m;
}

QLabel* valorDisponivel(const char* nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(140);
    return l;
}

// The current row of the inquiry's product grid, -1 without one.
int linhaProdutoAtual(TfrmConsultarHistoricoMovimento* c)
{
    const QModelIndex i = c->DBGrid_Pesquisa->currentIndex();
    return i.isValid() && i.row() < c->produtos().size() ? i.row() : -1;
}

}  // namespace

TfrmEstoqueDisponivel::TfrmEstoqueDisponivel(int idProduto, int idNfComercioItem, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEstoqueDisponivel"));
    setWindowTitle(QStringLiteral("Estoque Disponível"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* produto = new QHBoxLayout;
    lblNomeProduto = new QLabel(this);
    lblNomeProduto->setObjectName(QStringLiteral("lblNomeProduto"));
    lblUnidade = new QLabel(this);
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    produto->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    produto->addWidget(lblNomeProduto, 1);
    produto->addWidget(lblUnidade);
    raiz->addLayout(produto);
    auto* grupo = new QGroupBox(QStringLiteral("Resumo do Estoque"), this);
    auto* f = new QFormLayout(grupo);
    lblEstoqueAtual = valorDisponivel("lblEstoqueAtual", grupo);
    lblSaidasPendentes = valorDisponivel("lblSaidasPendentes", grupo);
    lblEstoqueDisponivel = valorDisponivel("lblEstoqueDisponivel", grupo);
    lblEntradasPendentes = valorDisponivel("lblEntradasPendentes", grupo);
    lblPrevisaoMontagem = valorDisponivel("lblPrevisaoMontagem", grupo);
    lblEstoqueFinal = valorDisponivel("lblEstoqueFinal", grupo);
    f->addRow(QStringLiteral("Estoque Atual:"), lblEstoqueAtual);
    f->addRow(QStringLiteral("Saídas Pendentes:"), lblSaidasPendentes);
    f->addRow(QStringLiteral("Estoque Disponível:"), lblEstoqueDisponivel);
    f->addRow(QStringLiteral("Entradas Pendentes:"), lblEntradasPendentes);
    f->addRow(QStringLiteral("Disponível para Montagem:"), lblPrevisaoMontagem);
    f->addRow(QStringLiteral("Estoque Final:"), lblEstoqueFinal);
    raiz->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    botoes->addWidget(BitBtn1);
    raiz->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    const stock::EstoqueDisponivelItem e = stock::LeEstoqueDisponivel(idProduto, idNfComercioItem);
    const QString m = mascaraDisponivel();
    lblNomeProduto->setText(e.nomeProduto);
    lblUnidade->setText(e.unidade);
    lblEstoqueAtual->setText(shared::formatMasked(e.atual, m));
    lblSaidasPendentes->setText(shared::formatMasked(e.saidasPendentes, m));
    lblEstoqueDisponivel->setText(shared::formatMasked(e.disponivel, m));
    lblEntradasPendentes->setText(shared::formatMasked(e.entradasPendentes, m));
    lblPrevisaoMontagem->setText(shared::formatMasked(e.montagem, m));
    lblEstoqueFinal->setText(shared::formatMasked(e.final, m));
}

TfrmAlteraQtdeHistoricoMovimento::TfrmAlteraQtdeHistoricoMovimento(int idNfComercio, int idNfComercioItem,
                                                                   const Decimal& quantidade, const QString& unidade,
                                                                   QWidget* parent)
    : QDialog(parent), idNfComercio_(idNfComercio), idNfComercioItem_(idNfComercioItem), cValorAnterior(quantidade)
{
    setObjectName(QStringLiteral("frmAlteraQtdeHistoricoMovimento"));
    setWindowTitle(QStringLiteral("Alterar a Quantidade do Produto"));
    auto* raiz = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("&Quantidade:"), this);
    ceQtde = new QLineEdit(shared::formatMasked(quantidade, mascaraDisponivel()), this);
    ceQtde->setObjectName(QStringLiteral("ceQtde"));
    ceQtde->setAlignment(Qt::AlignRight);
    rotulo->setBuddy(ceQtde);
    lblUnidade = new QLabel(unidade, this);
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    linha->addWidget(rotulo);
    linha->addWidget(ceQtde);
    linha->addWidget(lblUnidade);
    raiz->addLayout(linha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirmar = new QPushButton(QStringLiteral("&Salvar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    raiz->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(ceQtde, &QLineEdit::returnPressed, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    ceQtde->selectAll();
}

void TfrmAlteraQtdeHistoricoMovimento::btnConfirmarClick()
{
    const std::optional<Decimal> nova = Decimal::parseBrazilian(ceQtde->text().trimmed());
    if (!nova) {
        platform::ui::showWarning(QStringLiteral("Informe uma quantidade válida."));
        ceQtde->setFocus();
        return;
    }
    if (stock::AlteraQuantidadeItem(idNfComercio_, idNfComercioItem_, cValorAnterior, *nova))
        accept();
}

namespace stock::forms {

void MostraEstoqueDisponivel(TfrmConsultarHistoricoMovimento* consulta)
{
    const int linha = linhaProdutoAtual(consulta);
    if (linha < 0)
        return;
    TfrmEstoqueDisponivel d(consulta->produtos().inteiro(linha, QStringLiteral("ID_PRODUTO")),
                            consulta->produtos().inteiro(linha, QStringLiteral("ID_NF_COMERCIO_ITEM")), consulta);
    platform::ui::execDialog(d);
}

void AlteraQuantidadeHistorico(TfrmConsultarHistoricoMovimento* consulta)
{
    const int linha = linhaProdutoAtual(consulta);
    if (linha < 0)
        return;
    const stock::TabelaHistorico& t = consulta->produtos();
    const int item = t.inteiro(linha, QStringLiteral("ID_NF_COMERCIO_ITEM"));
    TfrmAlteraQtdeHistoricoMovimento d(t.inteiro(linha, QStringLiteral("ID_NF_COMERCIO")), item,
                                       t.decimal(linha, QStringLiteral("QT_PRODUTO")), t.texto(linha, QStringLiteral("DS_UNIDADE")),
                                       consulta);
    if (platform::ui::execDialog(d) != QDialog::Accepted)
        return;
    // The search again, without the stock's recalculation, on the item.
    consulta->pc->setCurrentIndex(0);
    consulta->bCalcEstoque = false;
    consulta->sbPesquisarClick();
    const stock::TabelaHistorico& nova = consulta->produtos();
    for (int i = 0; i < nova.size(); ++i)
        if (nova.inteiro(i, QStringLiteral("ID_NF_COMERCIO_ITEM")) == item) {
            consulta->DBGrid_Pesquisa->setCurrentIndex(consulta->DBGrid_Pesquisa->model()->index(i, 0));
            break;
        }
}

}  // namespace stock::forms
