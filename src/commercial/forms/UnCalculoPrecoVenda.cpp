#include "commercial/forms/UnCalculoPrecoVenda.h"
#include "products/forms/UnPrecificacaoProduto.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnSugestaoPrecoItem.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>

using platform::Decimal;

namespace {

QLineEdit* editorPrecoVenda(const QString& nome, bool somenteLeitura = false)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(110);
    e->setReadOnly(somenteLeitura);
    return e;
}

}  // namespace

TfrmCalculoPrecoVenda::TfrmCalculoPrecoVenda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalculoPrecoVenda"));
    setWindowTitle(QStringLiteral("Sugerir o Valor Unitário (1)"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* coluna = new QVBoxLayout(this);
    pcCalculo = new QTabWidget;
    pcCalculo->setObjectName(QStringLiteral("pcCalculo"));
    auto* aba = new QWidget;
    pcCalculo->addTab(aba, QStringLiteral("Cálculo do Valor Unitário"));
    coluna->addWidget(pcCalculo);

    auto* grade = new QGridLayout(aba);
    grade->addWidget(new QLabel(QStringLiteral("Preço de Referência")), 0, 1);
    auto* titulo = new QLabel(QStringLiteral("Margem / Desconto sobre o Valor Aplicado"));
    titulo->setWordWrap(true);
    grade->addWidget(titulo, 0, 2);
    const char* nomes[QtdReferencias] = {"Compra", "Custo", "Mínimo", "Máximo", "Atacado", "Varejo", "Tabela"};
    for (int r = 0; r < QtdReferencias; ++r) {
        const QString nome = QString::fromUtf8(nomes[r]);
        const bool tabela = r == Tabela;
        precos[size_t(r)] = editorPrecoVenda(tabela ? QStringLiteral("cePrecoTabela") : QStringLiteral("CurrencyEdit%1").arg(r + 1));
        margens[size_t(r)] =
            editorPrecoVenda(tabela ? QStringLiteral("ceMargemPrecoTabela") : QStringLiteral("CurrencyEdit%1").arg(r + 7));
        botoes[size_t(r)] = new QPushButton(nome);
        botoes[size_t(r)]->setObjectName(QStringLiteral("btnReferencia%1").arg(r + 1));
        botoes[size_t(r)]->setToolTip(QStringLiteral("Aplicar este preço como Valor Unitário"));
        const int linha = r + 1;
        if (tabela) {
            lkTabelaPreco = new QComboBox;
            lkTabelaPreco->setObjectName(QStringLiteral("lkTabelaPreco"));
            lkTabelaPreco->setMinimumWidth(220);
            grade->addWidget(new QLabel(QStringLiteral("Tabela de Preço")), linha + 1, 0);
            grade->addWidget(lkTabelaPreco, linha + 1, 1, 1, 3);
        }
        grade->addWidget(botoes[size_t(r)], linha, 0);
        grade->addWidget(precos[size_t(r)], linha, 1);
        grade->addWidget(margens[size_t(r)], linha, 2);
        connect(botoes[size_t(r)], &QPushButton::clicked, this,
                [this, r] { shell::runGuarded([this, r] { UsaReferencia(r); }); });
        connect(precos[size_t(r)], &QLineEdit::editingFinished, this, [this, r] { ReferenciaSaiu(r); });
        connect(margens[size_t(r)], &QLineEdit::editingFinished, this, [this, r] { MargemSaiu(r); });
    }
    int linha = QtdReferencias + 2;
    CurrencyEdit13 = editorPrecoVenda(QStringLiteral("CurrencyEdit13"));
    ceCustoReal = editorPrecoVenda(QStringLiteral("ceCustoReal"), true);
    ceCustoMedio = editorPrecoVenda(QStringLiteral("ceCustoMedio"), true);
    grade->addWidget(new QLabel(QStringLiteral("Valor Unitário Aplicado")), linha, 0);
    grade->addWidget(CurrencyEdit13, linha++, 1);
    grade->addWidget(new QLabel(QStringLiteral("Custo Real")), linha, 0);
    grade->addWidget(ceCustoReal, linha++, 1);
    grade->addWidget(new QLabel(QStringLiteral("Custo Médio")), linha, 0);
    grade->addWidget(ceCustoMedio, linha++, 1);
    connect(CurrencyEdit13, &QLineEdit::editingFinished, this, [this] { AplicadoSaiu(); });
    connect(lkTabelaPreco, &QComboBox::activated, this, [this] { shell::runGuarded([this] { TabelaEscolhida(); }); });

    btnAtualizarCusto = new QPushButton(QStringLiteral("Atualizar o Custo na Tabela de Produtos"));
    btnAtualizarCusto->setObjectName(QStringLiteral("btnAtualizarCusto"));
    btnFichaTecnica = new QPushButton(QStringLiteral("Ficha Técnica do Produto"));
    btnFichaTecnica->setObjectName(QStringLiteral("btnFichaTecnica"));
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"));
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* acoes = new QHBoxLayout;
    acoes->addWidget(btnAtualizarCusto);
    acoes->addWidget(btnFichaTecnica);
    acoes->addStretch();
    acoes->addWidget(btnConfirmar);
    acoes->addWidget(btnFechar);
    coluna->addLayout(acoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnAtualizarCusto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnAtualizarCustoClick(); }); });
    connect(btnFichaTecnica, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnFichaTecnicaClick(); }); });

    QWidget* ordem[] = {CurrencyEdit13, precos[0], margens[0], precos[1], margens[1], precos[2], margens[2], precos[3],
                        margens[3], precos[4], margens[4], precos[5], margens[5], lkTabelaPreco, precos[6], margens[6],
                        btnConfirmar, btnFechar, btnAtualizarCusto, btnFichaTecnica};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

Decimal TfrmCalculoPrecoVenda::valor(QLineEdit* e) const
{
    return Decimal::parseBrazilian(e->text().trimmed()).value_or(Decimal());
}

void TfrmCalculoPrecoVenda::mostra(QLineEdit* e, Decimal v)
{
    e->setText(mascara_.isEmpty() ? v.toBrazilian(4, true) : platform::formatFloat(v, mascara_));
}

void TfrmCalculoPrecoVenda::carrega(const Linha& linha)
{
    linha_ = linha;
    mascara_ = shared::displayMasks().sMascaraValor;
    pcCalculo->setCurrentIndex(0);
    auto& tr = commercial::transacaoTelas();
    const commercial::PrecosReferenciaProduto p = commercial::LePrecosReferencia(tr, linha.idProduto);
    mostra(precos[Compra], p.compra);
    mostra(precos[Custo], linha.custoVenda);
    mostra(precos[Minimo], p.minimo);
    mostra(precos[Maximo], p.maximo);
    mostra(precos[Atacado], p.atacado);
    mostra(precos[Varejo], p.venda);
    mostra(precos[Tabela], Decimal());
    mostra(CurrencyEdit13, linha.unitario);
    ceCustoReal->setText(commercial::CustoRealUnitario(linha.custoReal, linha.quantidade).toBrazilian(4, true));
    ceCustoMedio->setText(commercial::CustoMedioOperacao(tr, linha.idEmpresa, linha.idProduto, linha.tipoMovEstoque,
                                                         linha.emissao, linha.saidaEntrada)
                              .toBrazilian(4, true));
    lkTabelaPreco->clear();
    lkTabelaPreco->addItem(QStringLiteral("<Selecionar>"), 0);
    for (const auto& t : commercial::TabelasPrecoSugestao(tr, linha.idProduto, linha.idUsuario, shared::hoje()))
        lkTabelaPreco->addItem(t.descricao, t.id);
    if (linha.idUsuario != 0) {
        const int tabela = RetornaTabelaPrecoPermitida(linha.idDestinatario, linha.idProduto, linha.idUsuario);
        const int i = tabela != 0 ? lkTabelaPreco->findData(tabela) : -1;
        if (i > 0) {
            lkTabelaPreco->setCurrentIndex(i);
            mostra(precos[Tabela], RetornaPrecoTabelaProduto(tabela, linha.idProduto));
        }
    }
    recalculaMargens();
    BloqueiaEdicao();
    if (CurrencyEdit13->isEnabled())
        CurrencyEdit13->setFocus();
}

void TfrmCalculoPrecoVenda::BloqueiaEdicao()
{
    const bool edita = !commercial::SugestaoPrecoSoInforma(linha_.idStNf);
    for (int r = 0; r < QtdReferencias; ++r) {
        precos[size_t(r)]->setEnabled(edita);
        margens[size_t(r)]->setEnabled(edita);
        botoes[size_t(r)]->setEnabled(edita);
    }
    lkTabelaPreco->setEnabled(edita);
    CurrencyEdit13->setEnabled(edita);
    ceCustoReal->setEnabled(edita);
    ceCustoMedio->setEnabled(edita);
    btnConfirmar->setEnabled(edita);
}

void TfrmCalculoPrecoVenda::recalculaMargem(int referencia)
{
    QLineEdit* m = margens[size_t(referencia)];
    const Decimal margem = commercial::MargemSobreReferencia(valor(CurrencyEdit13), valor(precos[size_t(referencia)]));
    m->setText(margem.toBrazilian(2, false));
    QPalette cores = m->palette();
    cores.setColor(QPalette::Text, margem < Decimal() ? QColor(255, 0, 0) : QColor(0, 0, 0));
    m->setPalette(cores);
}

void TfrmCalculoPrecoVenda::recalculaMargens()
{
    for (int r = 0; r < QtdReferencias; ++r)
        recalculaMargem(r);
}

void TfrmCalculoPrecoVenda::AplicadoSaiu()
{
    mostra(CurrencyEdit13, valor(CurrencyEdit13));
    recalculaMargens();
}

void TfrmCalculoPrecoVenda::ReferenciaSaiu(int referencia)
{
    mostra(precos[size_t(referencia)], valor(precos[size_t(referencia)]));
    recalculaMargem(referencia);
}

void TfrmCalculoPrecoVenda::MargemSaiu(int referencia)
{
    mostra(CurrencyEdit13, commercial::AplicadoPelaMargem(valor(precos[size_t(referencia)]),
                                                          valor(margens[size_t(referencia)]), valor(CurrencyEdit13)));
    recalculaMargens();
}

void TfrmCalculoPrecoVenda::UsaReferencia(int referencia)
{
    mostra(CurrencyEdit13, valor(precos[size_t(referencia)]));
    recalculaMargens();
}

void TfrmCalculoPrecoVenda::TabelaEscolhida()
{
    const int tabela = lkTabelaPreco->currentData().toInt();
    mostra(precos[Tabela], tabela != 0 ? RetornaPrecoTabelaProduto(tabela, linha_.idProduto) : Decimal());
    recalculaMargem(Tabela);
}

void TfrmCalculoPrecoVenda::btnConfirmarClick()
{
    const Decimal unitario = valor(CurrencyEdit13).rounded(4);
    const Decimal custo = valor(precos[Custo]).rounded(4);
    if (gravaLinha)
        gravaLinha(unitario, custo, commercial::TotalLinhaSugerida(linha_.quantidade, unitario));
    accept();
}

void TfrmCalculoPrecoVenda::btnAtualizarCustoClick()
{
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a alteração do preço de Custo do cadastro deste produto para o "
                                               "valor do Custo indicado nesta tela?")))
        return;
    if (commercial::AtualizaCustoProduto(linha_.idProduto, valor(precos[Custo]), linha_.idUsuario,
                                         shared::agoraEmpresa()))
        platform::ui::showInfo(QStringLiteral("Atualização Realizada com Sucesso"));
}

void TfrmCalculoPrecoVenda::btnFichaTecnicaClick()
{
    const int produto = linha_.idProduto;
    reject();
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw || !shell::formFactory(QStringLiteral("TfrmPrecificacaoProduto"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    if (auto* tela = qobject_cast<TfrmPrecificacaoProduto*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmPrecificacaoProduto"))))
        tela->setItIdProduto(produto);
}

namespace commercial::forms {

void installCalculoPrecoVenda()
{
    shell::registerForm(QStringLiteral("TfrmCalculoPrecoVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCalculoPrecoVenda(parent); });
}

}  // namespace commercial::forms
