#include "commercial/forms/UnDetalhesArmazenagem.h"

#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Messages.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>

using commercial::forms::componentes::carregaLista;
using platform::Decimal;

namespace {

// The keys a lot takes: those CaracterValidoLote accepts; any other is dropped.
class ValidadorLote : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        for (const QChar c : texto)
            if (!CaracterValidoLote(c))
                return Invalid;
        return Acceptable;
    }
};

QString quantidadeArmazenagem(Decimal d) { return d.toBrazilian(3); }

QLineEdit* totalArmazenagem(const char* nome)
{
    auto* e = commercial::forms::componentes::edit(nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,000")) + 16);
    return e;
}

QTableWidget* gradeArmazenagem(const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()));
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void celulaArmazenagem(QTableWidget* g, int linha, int coluna, const QString& texto, bool numero = false)
{
    auto* item = new QTableWidgetItem(texto);
    if (numero)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, item);
}

QString textoListaArmazenagem(const QComboBox* c, int chave)
{
    const int i = c->findData(chave);
    return i >= 0 ? c->itemText(i) : QString();
}

}  // namespace

TfrmDetalhesArmazenagem::TfrmDetalhesArmazenagem(QWidget* parent) : QDialog(parent)
{
    using namespace commercial::forms::componentes;
    setObjectName(QStringLiteral("frmDetalhesArmazenagem"));
    setWindowTitle(QStringLiteral("Detalhes da Armazenagem"));

    edtProduto = edit("edtProduto");
    edtCodInterno = edit("edtCodInterno");
    edtCodFab = edit("edtCodFab");
    for (QLineEdit* e : {edtProduto, edtCodInterno, edtCodFab}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    edtProduto->setMinimumWidth(edtProduto->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    auto* produto = new QHBoxLayout;
    produto->addWidget(new QLabel(QStringLiteral("Produto")));
    produto->addWidget(edtProduto, 3);
    produto->addWidget(new QLabel(QStringLiteral("Cód. Interno")));
    produto->addWidget(edtCodInterno, 1);
    produto->addWidget(new QLabel(QStringLiteral("Cód. Fab.")));
    produto->addWidget(edtCodFab, 1);

    lkApresentacao = lista("lkApresentacao");
    edtLote = edit("edtLote");
    edtLote->setMaxLength(20);
    edtLote->setValidator(new ValidadorLote(edtLote));
    lkPadrao = lista("lkPadrao");
    edtQtde = edit("edtQtde");
    edtQtde->setAlignment(Qt::AlignRight);
    lkLocal = lista("lkLocal");
    const int largura = fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14;
    for (QWidget* w : std::initializer_list<QWidget*>{lkApresentacao, edtLote, lkPadrao, edtQtde, lkLocal})
        w->setMinimumWidth(largura);
    btnIncluir = botao("btnIncluir", QStringLiteral("&Incluir"));
    btnSalvar = botao("btnSalvar", QStringLiteral("&Salvar"));
    btnExcluir = botao("btnExcluir", QStringLiteral("E&xcluir"));
    btnExcluirTodos = botao("btnExcluirTodos", QStringLiteral("Excluir &Todos"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Apresentação"), lkApresentacao);
    campos->addRow(QStringLiteral("Lote"), edtLote);
    campos->addRow(QStringLiteral("Padrão"), lkPadrao);
    campos->addRow(QStringLiteral("Qtde"), edtQtde);
    campos->addRow(QStringLiteral("Local"), lkLocal);
    auto* botoes = new QGridLayout;
    botoes->addWidget(btnIncluir, 0, 0);
    botoes->addWidget(btnSalvar, 0, 1);
    botoes->addWidget(btnExcluir, 1, 0);
    botoes->addWidget(btnExcluirTodos, 1, 1);
    auto* coluna = new QVBoxLayout;
    coluna->addLayout(campos);
    coluna->addLayout(botoes);
    coluna->addStretch();
    grdArmazenagem = gradeArmazenagem("grdArmazenagem", {QStringLiteral("Apresentação"), QStringLiteral("Lote"),
                                              QStringLiteral("Padrão"), QStringLiteral("Local"), QStringLiteral("Qtde")});
    auto* opcoes = new QGroupBox(QStringLiteral("Opções para Atualização"));
    auto* ho = new QHBoxLayout(opcoes);
    ho->addLayout(coluna);
    ho->addWidget(grdArmazenagem, 1);

    edtQtdeProduto = totalArmazenagem("edtQtdeProduto");
    edtQtdeArmazenagem = totalArmazenagem("edtQtdeArmazenagem");
    edtDiferenca = totalArmazenagem("edtDiferenca");
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Qtde do Produto")));
    totais->addWidget(edtQtdeProduto);
    totais->addWidget(new QLabel(QStringLiteral("Qtde Armazenagem")));
    totais->addWidget(edtQtdeArmazenagem);
    totais->addWidget(new QLabel(QStringLiteral("Diferença na Qtde")));
    totais->addWidget(edtDiferenca);
    totais->addStretch();

    cbOrdenacao = lista("cbOrdenacao");
    cbOrdenacao->addItems(commercial::OrdensEstoqueArmazenagem());
    cbOrdenacao->setCurrentText(commercial::OrdemPadraoEstoqueArmazenagem());
    grdEstoque = gradeArmazenagem("grdEstoque", {QStringLiteral("Data do Lote"), QStringLiteral("Apresentação"),
                                      QStringLiteral("Lote"), QStringLiteral("Padrão"), QStringLiteral("Local"),
                                      QStringLiteral("Qtde")});
    auto* estoque = new QGroupBox(QStringLiteral("Estoque Disponivel na Armazenagem"));
    auto* ve = new QVBoxLayout(estoque);
    auto* ordem = new QHBoxLayout;
    ordem->addWidget(new QLabel(QStringLiteral("Ordenação")));
    ordem->addWidget(cbOrdenacao);
    ordem->addStretch();
    ordem->addWidget(new QLabel(QStringLiteral("Duplo clique (ou Enter) na linha para escolher o estoque.")));
    ve->addLayout(ordem);
    ve->addWidget(grdEstoque, 1);

    btnConfirmar = botao("btnConfirmar", QStringLiteral("&Confirmar"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnConfirmar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(produto);
    v->addWidget(opcoes, 2);
    v->addLayout(totais);
    v->addWidget(estoque, 2);
    v->addLayout(rodape);
    resize(1100, 640);

    const auto guarda = [this](auto f) { return [this, f] { shell::runGuarded([this, f] { (this->*f)(); }); }; };
    connect(btnIncluir, &QPushButton::clicked, this, guarda(&TfrmDetalhesArmazenagem::Incluir));
    connect(btnSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Salvar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, guarda(&TfrmDetalhesArmazenagem::Excluir));
    connect(btnExcluirTodos, &QPushButton::clicked, this, guarda(&TfrmDetalhesArmazenagem::ExcluirTodos));
    connect(btnConfirmar, &QPushButton::clicked, this, guarda(&TfrmDetalhesArmazenagem::Confirmar));
    connect(grdArmazenagem, &QTableWidget::currentCellChanged, this, [this] {
        if (!carregando_)
            linhaEscolhida();
    });
    connect(grdEstoque, &QTableWidget::cellDoubleClicked, this,
            [this](int linha) { shell::runGuarded([this, linha] { Escolhe(linha); }); });
    connect(grdEstoque, &QTableWidget::activated, this,
            [this](const QModelIndex& i) { shell::runGuarded([this, i] { Escolhe(i.row()); }); });
    connect(cbOrdenacao, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            shell::runGuarded([this] { CarregaEstoqueDisponivel(); });
    });
    for (QComboBox* c : {lkApresentacao, lkPadrao, lkLocal})
        connect(c, &QComboBox::activated, this, [this] { passaAEditar(); });
    for (QLineEdit* e : {edtLote, edtQtde})
        connect(e, &QLineEdit::textEdited, this, [this] { passaAEditar(); });
}

void TfrmDetalhesArmazenagem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        auto& tr = commercial::transacaoTelas();
        carregando_ = true;
        carregaLista(lkApresentacao, commercial::ApresentacoesArmazenagem(tr));
        carregaLista(lkPadrao, commercial::PadroesQualidadeArmazenagem(tr));
        carregaLista(lkLocal, commercial::LocaisDetalhesArmazenagem(tr));
        carregando_ = false;
        const QStringList p = commercial::DadosProdutoArmazenagem(tr, iidProduto);
        edtProduto->setText(p.value(0));
        edtCodInterno->setText(p.value(1));
        edtCodFab->setText(p.value(2));
        cQtdeProdutoAnterior = Decimal();
        CarregaArmazenagem();
    });
}

void TfrmDetalhesArmazenagem::CarregaArmazenagem()
{
    auto& tr = commercial::transacaoTelas();
    iidArmazenagem = commercial::DocumentoArmazenagemOperacao(tr, iidNfComercio);
    linhas_ = commercial::LinhasArmazenagem(tr, iidArmazenagem, iidProduto);
    estado_ = Estado::Consulta;
    mostraLinhas();
    qtdeArmazenagem_ = commercial::QtdeArmazenagemProduto(tr, iidArmazenagem, iidProduto);
    qtdeProduto_ = commercial::QtdeProdutoOperacao(tr, iidNfComercio, iidProduto);
    mostraTotais();
    CarregaEstoqueDisponivel();
}

void TfrmDetalhesArmazenagem::CarregaEstoqueDisponivel()
{
    estoque_ = commercial::EstoqueDisponivelArmazenagem(commercial::transacaoTelas(), iidNfComercio, iidProduto,
                                                        cbOrdenacao->currentText());
    grdEstoque->setRowCount(int(estoque_.size()));
    for (int i = 0; i < int(estoque_.size()); ++i) {
        const auto& e = estoque_[size_t(i)];
        celulaArmazenagem(grdEstoque, i, 0, e.dataLote.isValid() ? e.dataLote.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        celulaArmazenagem(grdEstoque, i, 1, e.apresentacao);
        celulaArmazenagem(grdEstoque, i, 2, e.lote);
        celulaArmazenagem(grdEstoque, i, 3, e.padrao);
        celulaArmazenagem(grdEstoque, i, 4, e.local);
        celulaArmazenagem(grdEstoque, i, 5, quantidadeArmazenagem(e.quantidade), true);
    }
    grdEstoque->resizeColumnsToContents();
}

void TfrmDetalhesArmazenagem::mostraLinhas()
{
    carregando_ = true;
    const int n = int(linhas_.size()) + (estado_ == Estado::Insercao ? 1 : 0);
    const int atual = grdArmazenagem->currentRow();
    grdArmazenagem->setRowCount(n);
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const auto& l = linhas_[size_t(i)];
        celulaArmazenagem(grdArmazenagem, i, 0, textoListaArmazenagem(lkApresentacao, l.idApresentacao));
        celulaArmazenagem(grdArmazenagem, i, 1, l.lote);
        celulaArmazenagem(grdArmazenagem, i, 2, textoListaArmazenagem(lkPadrao, l.idPadrao));
        celulaArmazenagem(grdArmazenagem, i, 3, textoListaArmazenagem(lkLocal, l.idLocal));
        celulaArmazenagem(grdArmazenagem, i, 4, quantidadeArmazenagem(l.quantidade), true);
    }
    if (estado_ == Estado::Insercao) {
        for (int c = 0; c < 5; ++c)
            celulaArmazenagem(grdArmazenagem, n - 1, c, QString());
        grdArmazenagem->setCurrentCell(n - 1, 0);
    } else if (n > 0) {
        grdArmazenagem->setCurrentCell(std::clamp(atual, 0, n - 1), 0);
    }
    carregando_ = false;
    mostraLinhaAtual();
    habilitaBotoes();
}

void TfrmDetalhesArmazenagem::mostraLinhaAtual()
{
    const int i = grdArmazenagem->currentRow();
    commercial::LinhaArmazenagem l;
    if (estado_ != Estado::Insercao && i >= 0 && i < int(linhas_.size()))
        l = linhas_[size_t(i)];
    carregando_ = true;
    lkApresentacao->setCurrentIndex(std::max(0, lkApresentacao->findData(l.idApresentacao)));
    lkPadrao->setCurrentIndex(std::max(0, lkPadrao->findData(l.idPadrao)));
    lkLocal->setCurrentIndex(std::max(0, lkLocal->findData(l.idLocal)));
    edtLote->setText(l.lote);
    edtQtde->setText(l.id > 0 || estado_ == Estado::Insercao ? quantidadeArmazenagem(l.quantidade) : QString());
    carregando_ = false;
}

void TfrmDetalhesArmazenagem::mostraTotais()
{
    edtQtdeProduto->setText(quantidadeArmazenagem(qtdeProduto_));
    edtQtdeArmazenagem->setText(quantidadeArmazenagem(qtdeArmazenagem_));
    edtDiferenca->setText(quantidadeArmazenagem(diferenca()));
}

void TfrmDetalhesArmazenagem::habilitaBotoes()
{
    btnSalvar->setEnabled(estado_ != Estado::Consulta);
    const bool temLinhas = !linhas_.empty();
    btnExcluir->setEnabled(temLinhas);
    btnExcluirTodos->setEnabled(temLinhas);
}

void TfrmDetalhesArmazenagem::linhaEscolhida()
{
    // Moving to another row drops an unsaved insertion, as the grid's cancel.
    if (estado_ == Estado::Insercao && grdArmazenagem->currentRow() < int(linhas_.size())) {
        estado_ = Estado::Consulta;
        mostraLinhas();
        return;
    }
    if (estado_ == Estado::Edicao)
        estado_ = Estado::Consulta;
    mostraLinhaAtual();
    habilitaBotoes();
}

void TfrmDetalhesArmazenagem::passaAEditar()
{
    if (carregando_ || estado_ != Estado::Consulta)
        return;
    const int i = grdArmazenagem->currentRow();
    if (i < 0 || i >= int(linhas_.size())) {
        // Typing without a row starts a new one.
        estado_ = Estado::Insercao;
        cQtdeProdutoAnterior = Decimal();
    } else {
        estado_ = Estado::Edicao;
        cQtdeProdutoAnterior = linhas_[size_t(i)].quantidade;
    }
    habilitaBotoes();
}

void TfrmDetalhesArmazenagem::Incluir()
{
    if (estado_ != Estado::Consulta && !Salvar())
        return;
    estado_ = Estado::Insercao;
    cQtdeProdutoAnterior = Decimal();
    mostraLinhas();
    lkApresentacao->setFocus();
}

bool TfrmDetalhesArmazenagem::Salvar()
{
    if (estado_ == Estado::Consulta)
        return true;
    commercial::LinhaArmazenagem l;
    const int i = grdArmazenagem->currentRow();
    if (estado_ == Estado::Edicao && i >= 0 && i < int(linhas_.size()))
        l.id = linhas_[size_t(i)].id;
    l.idApresentacao = lkApresentacao->currentData().toInt();
    l.lote = edtLote->text();
    l.idPadrao = lkPadrao->currentData().toInt();
    l.idLocal = lkLocal->currentData().toInt();
    const auto qtde = Decimal::parseBrazilian(edtQtde->text().trimmed().isEmpty() ? QStringLiteral("0") : edtQtde->text());
    if (!qtde) {
        platform::ui::showWarning(QStringLiteral("Qtde inválida."));
        edtQtde->setFocus();
        return false;
    }
    l.quantidade = *qtde;
    if (const auto recusa = commercial::ValidaLinhaArmazenagem(l)) {
        platform::ui::showWarning(recusa->mensagem);
        QWidget* campo = recusa->campo == QStringLiteral("Apresentação") ? static_cast<QWidget*>(lkApresentacao)
                         : recusa->campo == QStringLiteral("Lote")       ? static_cast<QWidget*>(edtLote)
                         : recusa->campo == QStringLiteral("Local")      ? static_cast<QWidget*>(lkLocal)
                                                                         : static_cast<QWidget*>(edtQtde);
        campo->setFocus();
        return false;
    }
    l.id = commercial::GravaLinhaArmazenagem(iidNfComercio, iidArmazenagem, iidProduto, l);
    qtdeArmazenagem_ = qtdeArmazenagem_ + l.quantidade - cQtdeProdutoAnterior;
    cQtdeProdutoAnterior = l.quantidade;
    linhas_ = commercial::LinhasArmazenagem(commercial::transacaoTelas(), iidArmazenagem, iidProduto);
    estado_ = Estado::Consulta;
    mostraLinhas();
    for (int k = 0; k < int(linhas_.size()); ++k)
        if (linhas_[size_t(k)].id == l.id)
            grdArmazenagem->setCurrentCell(k, 0);
    mostraTotais();
    CarregaEstoqueDisponivel();
    return true;
}

void TfrmDetalhesArmazenagem::Excluir()
{
    if (!platform::ui::askYesNo(QStringLiteral("Confirma a Exclusão deste registro?")))
        return;
    const int i = grdArmazenagem->currentRow();
    if (estado_ == Estado::Insercao || i < 0 || i >= int(linhas_.size())) {
        estado_ = Estado::Consulta;
        mostraLinhas();
        return;
    }
    const commercial::LinhaArmazenagem l = linhas_[size_t(i)];
    commercial::ExcluiLinhaArmazenagem(l.id);
    qtdeArmazenagem_ -= l.quantidade;
    estado_ = Estado::Consulta;
    linhas_ = commercial::LinhasArmazenagem(commercial::transacaoTelas(), iidArmazenagem, iidProduto);
    mostraLinhas();
    mostraTotais();
    CarregaEstoqueDisponivel();
}

void TfrmDetalhesArmazenagem::ExcluirTodos()
{
    if (!platform::ui::askYesNo(QStringLiteral("ATENÇÃO: Confirma a Exclusão de TODOS os registro?")))
        return;
    commercial::ExcluiArmazenagemProduto(iidArmazenagem, iidProduto);
    qtdeArmazenagem_ = Decimal();
    estado_ = Estado::Consulta;
    linhas_ = commercial::LinhasArmazenagem(commercial::transacaoTelas(), iidArmazenagem, iidProduto);
    mostraLinhas();
    mostraTotais();
    CarregaEstoqueDisponivel();
}

void TfrmDetalhesArmazenagem::Escolhe(int linhaEstoque)
{
    if (linhaEstoque < 0 || linhaEstoque >= int(estoque_.size()))
        return;
    const commercial::EstoqueArmazenagem e = estoque_[size_t(linhaEstoque)];
    Incluir();
    if (estado_ != Estado::Insercao)
        return;
    carregando_ = true;
    lkApresentacao->setCurrentIndex(std::max(0, lkApresentacao->findData(e.idApresentacao)));
    lkLocal->setCurrentIndex(std::max(0, lkLocal->findData(e.idLocal)));
    lkPadrao->setCurrentIndex(std::max(0, lkPadrao->findData(e.idPadrao)));
    edtLote->setText(e.lote);
    edtQtde->setText(quantidadeArmazenagem(commercial::QtdePropostaArmazenagem(e.quantidade, diferenca())));
    carregando_ = false;
    edtQtde->setFocus();
    edtQtde->selectAll();
}

void TfrmDetalhesArmazenagem::Confirmar()
{
    if (!Salvar())
        return;
    if (fecha())
        accept();
}

bool TfrmDetalhesArmazenagem::fecha()
{
    if (fechado_)
        return true;
    if (commercial::AvisaDiferencaArmazenagem(iidStNf, qtdeProduto_, qtdeArmazenagem_))
        platform::ui::showWarning(commercial::MensagemDiferencaArmazenagem());
    commercial::AtualizaFaseArmazenagem(iidNfComercio);
    fechado_ = true;
    return true;
}

void TfrmDetalhesArmazenagem::reject()
{
    // The close box has done the closing steps already; Esc confirms, as
    // "&Confirmar".
    if (fechado_) {
        QDialog::reject();
        return;
    }
    shell::runGuarded([this] { Confirmar(); });
}

void TfrmDetalhesArmazenagem::closeEvent(QCloseEvent* event)
{
    if (!fechado_) {
        bool ok = false;
        shell::runGuarded([this, &ok] { ok = fecha(); });
        if (!ok) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}
