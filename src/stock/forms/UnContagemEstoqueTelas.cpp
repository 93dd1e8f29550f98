#include "stock/forms/UnContagemEstoqueTelas.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "stock/UnFuncoesEstoque.h"
#include "stock/UnPosicaoEstoque.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

QString quantidade(Decimal d)
{
    const QString m = shared::displayMasks().sMascaraQuantidade;
    return shared::formatMasked(d, m.isEmpty() ? QStringLiteral("#,##0.000") : m);
}

Decimal lido(const QLineEdit* e)
{
    return Decimal::parseBrazilian(e->text().trimmed()).value_or(Decimal());
}

void encheContagem(QComboBox* c, const QList<stock::ItemLista>& itens, const QString& vazio)
{
    const QSignalBlocker b(c);
    c->clear();
    if (!vazio.isEmpty())
        c->addItem(vazio, 0);
    for (const stock::ItemLista& i : itens)
        c->addItem(i.nome, i.id);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Two lookups showing the same operation type: each follows the other.
void parDeListas(QComboBox* codigo, QComboBox* nome, const QList<stock::NaturezaAcerto>& naturezas)
{
    for (const stock::NaturezaAcerto& n : naturezas) {
        codigo->addItem(n.codigo, n.id);
        nome->addItem(n.nome, n.id);
    }
    codigo->setCurrentIndex(-1);
    nome->setCurrentIndex(-1);
    QObject::connect(codigo, &QComboBox::currentIndexChanged, nome, [codigo, nome] {
        const QSignalBlocker b(nome);
        nome->setCurrentIndex(nome->findData(codigo->currentData()));
    });
    QObject::connect(nome, &QComboBox::currentIndexChanged, codigo, [codigo, nome] {
        const QSignalBlocker b(codigo);
        codigo->setCurrentIndex(codigo->findData(nome->currentData()));
    });
}

}  // namespace

TfrmGerarAcertosEstoque::TfrmGerarAcertosEstoque(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGerarAcertosEstoque"));
    setWindowTitle(QStringLiteral("Gerar Acertos de Estoque"));
    auto* coluna = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Operações para Acerto de Estoque:"), this);
    auto* g = new QGridLayout(grupo);
    const auto combo = [&](const char* nome, int largura) {
        auto* c = new QComboBox(grupo);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(largura);
        return c;
    };
    RxDBLookupCombo9 = combo("RxDBLookupCombo9", 8);
    RxDBLookupCombo2 = combo("RxDBLookupCombo2", 36);
    RxDBLookupCombo1 = combo("RxDBLookupCombo1", 8);
    RxDBLookupCombo3 = combo("RxDBLookupCombo3", 36);
    auto* le = new QLabel(QStringLiteral("&Entrada:"), grupo);
    le->setBuddy(RxDBLookupCombo9);
    auto* ls = new QLabel(QStringLiteral("&Saída"), grupo);
    ls->setBuddy(RxDBLookupCombo1);
    g->addWidget(le, 0, 0);
    g->addWidget(RxDBLookupCombo9, 0, 1);
    g->addWidget(RxDBLookupCombo2, 0, 2);
    g->addWidget(ls, 1, 0);
    g->addWidget(RxDBLookupCombo1, 1, 1);
    g->addWidget(RxDBLookupCombo3, 1, 2);
    coluna->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnConfirmar = new QPushButton(QStringLiteral("&Gerar Acertos de Estoque"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);
    shell::runGuarded([this] {
        parDeListas(RxDBLookupCombo9, RxDBLookupCombo2, stock::NaturezasAcerto(1));
        parDeListas(RxDBLookupCombo1, RxDBLookupCombo3, stock::NaturezasAcerto(2));
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { confirma(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmGerarAcertosEstoque::habilitaEntrada(bool on)
{
    RxDBLookupCombo9->setEnabled(on);
    RxDBLookupCombo2->setEnabled(on);
}

void TfrmGerarAcertosEstoque::habilitaSaida(bool on)
{
    RxDBLookupCombo1->setEnabled(on);
    RxDBLookupCombo3->setEnabled(on);
}

int TfrmGerarAcertosEstoque::naturezaEntrada() const
{
    return RxDBLookupCombo9->isEnabled() ? RxDBLookupCombo9->currentData().toInt() : 0;
}

int TfrmGerarAcertosEstoque::naturezaSaida() const
{
    return RxDBLookupCombo1->isEnabled() ? RxDBLookupCombo1->currentData().toInt() : 0;
}

void TfrmGerarAcertosEstoque::confirma()
{
    if (RxDBLookupCombo9->isEnabled() && naturezaEntrada() == 0) {
        RxDBLookupCombo9->setFocus();
        platform::ui::refuse(QStringLiteral("Natureza da Operação para Entrada não Informada !"));
    }
    if (RxDBLookupCombo1->isEnabled() && naturezaSaida() == 0) {
        RxDBLookupCombo1->setFocus();
        platform::ui::refuse(QStringLiteral("Natureza da Operação para Saída não Informada !"));
    }
    accept();
}

TfrmLancamentoContagemEstoque::TfrmLancamentoContagemEstoque(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmLancamentoContagemEstoque"));
    setWindowTitle(QStringLiteral("Lançamento da Contagem do Estoque"));
    btnConfirmar->setText(QStringLiteral("&Gerar Acertos de Estoque"));
    btnConfirmar->setFixedWidth(btnConfirmar->sizeHint().width() + 16);
    QWidget* area = areaParametros();
    auto* principal = new QGridLayout(area);
    const auto combo = [](QWidget* pai, const char* nome, int largura) {
        auto* c = new QComboBox(pai);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(largura);
        return c;
    };
    const auto rotulo = [](QWidget* pai, const QString& t, QWidget* w) {
        auto* l = new QLabel(t, pai);
        l->setBuddy(w);
        return l;
    };

    // Header: date and company.
    auto* cab = new QHBoxLayout;
    DateEdit1 = new QDateEdit(area);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setMinimumWidth(120);
    RxDBLookupCombo1 = combo(area, "RxDBLookupCombo1", 30);
    cab->addWidget(rotulo(area, QStringLiteral("Data da Contag&em"), DateEdit1));
    cab->addWidget(DateEdit1);
    lblEmpresa = rotulo(area, QStringLiteral("&Empresa:"), RxDBLookupCombo1);
    cab->addWidget(lblEmpresa);
    cab->addWidget(RxDBLookupCombo1, 1);
    principal->addLayout(cab, 0, 0, 1, 2);

    // Selection.
    auto* sel = new QGroupBox(QStringLiteral(" Seleção dos Produtos "), area);
    auto* gs = new QGridLayout(sel);
    RxDBLookupCombo2 = combo(sel, "RxDBLookupCombo2", 24);
    RxDBLookupCombo3 = combo(sel, "RxDBLookupCombo3", 24);
    RxDBLookupCombo4 = combo(sel, "RxDBLookupCombo4", 24);
    RxDBLookupCombo5 = combo(sel, "RxDBLookupCombo5", 24);
    lblFabricante = rotulo(sel, QStringLiteral("Fa&bricante"), RxDBLookupCombo2);
    gs->addWidget(lblFabricante, 0, 0);
    gs->addWidget(RxDBLookupCombo2, 0, 1);
    gs->addWidget(rotulo(sel, QStringLiteral("&Tipo de Produto"), RxDBLookupCombo3), 1, 0);
    gs->addWidget(RxDBLookupCombo3, 1, 1);
    gs->addWidget(rotulo(sel, QStringLiteral("Gr&upo de Produto"), RxDBLookupCombo4), 2, 0);
    gs->addWidget(RxDBLookupCombo4, 2, 1);
    gs->addWidget(rotulo(sel, QStringLiteral("&Aplicação do Produto"), RxDBLookupCombo5), 3, 0);
    gs->addWidget(RxDBLookupCombo5, 3, 1);
    auto* ordem = new QGroupBox(QStringLiteral("Ordenação"), sel);
    auto* lo = new QVBoxLayout(ordem);
    const char* const ordens[3] = {"Nome do Produto", "Código Interno", "Código do Fabricante"};
    for (int i = 0; i < 3; ++i) {
        rbOrdem[i] = new QRadioButton(QString::fromUtf8(ordens[i]), ordem);
        rbOrdem[i]->setObjectName(QStringLiteral("rbOrdem%1").arg(i));
        lo->addWidget(rbOrdem[i]);
    }
    rbOrdem[0]->setChecked(true);
    gs->addWidget(ordem, 0, 2, 3, 1);
    BitBtn1 = new QPushButton(QStringLiteral("&Selecionar Produtos"), sel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    gs->addWidget(BitBtn1, 3, 2);
    principal->addWidget(sel, 1, 0);

    // Entry.
    auto* ent = new QGroupBox(QStringLiteral("  Escolha dos Produtos  "), area);
    auto* ge = new QGridLayout(ent);
    RxDBLookupCombo6 = combo(ent, "RxDBLookupCombo6", 30);
    RxDBLookupCombo7 = combo(ent, "RxDBLookupCombo7", 12);
    RxDBLookupCombo8 = combo(ent, "RxDBLookupCombo8", 12);
    ge->addWidget(rotulo(ent, QStringLiteral("&Nome do Produto"), RxDBLookupCombo6), 0, 0);
    ge->addWidget(RxDBLookupCombo6, 0, 1, 1, 3);
    ge->addWidget(rotulo(ent, QStringLiteral("Código &Interno"), RxDBLookupCombo7), 1, 0);
    ge->addWidget(RxDBLookupCombo7, 1, 1);
    ge->addWidget(rotulo(ent, QStringLiteral("Código do Fabricante"), RxDBLookupCombo8), 1, 2);
    ge->addWidget(RxDBLookupCombo8, 1, 3);
    edNomeCompleto = new QLineEdit(ent);
    edNomeCompleto->setObjectName(QStringLiteral("edNomeCompleto"));
    edNomeCompleto->setReadOnly(true);
    edNomeCompleto->setFocusPolicy(Qt::NoFocus);
    ge->addWidget(new QLabel(QStringLiteral("Nome Completo"), ent), 2, 0);
    ge->addWidget(edNomeCompleto, 2, 1, 1, 3);
    const auto numero = [&](const char* nome, bool leitura) {
        auto* e = new QLineEdit(ent);
        e->setObjectName(QLatin1String(nome));
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(leitura);
        if (leitura)
            e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(150);
        return e;
    };
    CurrencyEdit1 = numero("CurrencyEdit1", false);
    // Digits and one decimal comma: no minus.
    CurrencyEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*(,[0-9]{0,4})?")),
                                                                CurrencyEdit1));
    CurrencyEdit3 = numero("CurrencyEdit3", true);
    CurrencyEdit2 = numero("CurrencyEdit2", false);
    CurrencyEdit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]{0,4})?")),
                                                                CurrencyEdit2));
    lblUnidade1 = new QLabel(ent);
    lblUnidade2 = new QLabel(ent);
    ge->addWidget(rotulo(ent, QStringLiteral("Preço de &Custo"), CurrencyEdit1), 3, 0);
    ge->addWidget(CurrencyEdit1, 3, 1);
    ge->addWidget(new QLabel(QStringLiteral("Estoque"), ent), 4, 0);
    ge->addWidget(CurrencyEdit3, 4, 1);
    ge->addWidget(lblUnidade1, 4, 2);
    ge->addWidget(rotulo(ent, QStringLiteral("C&ontagem"), CurrencyEdit2), 5, 0);
    ge->addWidget(CurrencyEdit2, 5, 1);
    ge->addWidget(lblUnidade2, 5, 2);
    auto* nav = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("Anterio&r"), ent);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Próximo"), ent);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4 = new QPushButton(QStringLiteral("Calcular &Diferença"), ent);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    nav->addWidget(BitBtn2);
    nav->addWidget(BitBtn3);
    nav->addWidget(BitBtn4);
    nav->addStretch(1);
    ge->addLayout(nav, 6, 0, 1, 4);
    principal->addWidget(ent, 1, 1);

    // Differences.
    auto* dif = new QGroupBox(QStringLiteral(" Diferenças Encontradas "), area);
    auto* ld = new QVBoxLayout(dif);
    DBGrid1 = new QTableWidget(0, 5, dif);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome do Produto"), QStringLiteral("Estoque"),
                                        QStringLiteral("Contagem"), QStringLiteral("Diferença")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->setMinimumHeight(160);
    ld->addWidget(DBGrid1);
    auto* rodape = new QHBoxLayout;
    btnZerarEstoque = new QPushButton(QStringLiteral("&Zerar Estoque dos Produtos"), dif);
    btnZerarEstoque->setObjectName(QStringLiteral("btnZerarEstoque"));
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), dif);
    Gauge1 = new QProgressBar(dif);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    rodape->addWidget(btnZerarEstoque);
    rodape->addWidget(lblAguarde);
    rodape->addWidget(Gauge1, 1);
    rodape->addStretch(0);
    btnZerarEstoque->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ld->addLayout(rodape);
    principal->addWidget(dif, 2, 0, 1, 2);
    principal->setRowStretch(2, 1);
    lblAguarde->hide();
    Gauge1->hide();
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    btnZerarEstoque->setEnabled(false);

    const auto segue = [this](QComboBox* c) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, c](int i) {
            if (i >= 0)
                mostraProduto(i);
        });
    };
    segue(RxDBLookupCombo6);
    segue(RxDBLookupCombo7);
    segue(RxDBLookupCombo8);
    const auto guarda = [this](void (TfrmLancamentoContagemEstoque::*f)()) {
        return [this, f] { shell::runGuarded([this, f] { (this->*f)(); }); };
    };
    connect(BitBtn1, &QPushButton::clicked, this, guarda(&TfrmLancamentoContagemEstoque::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (atual_ > 0)
            mostraProduto(atual_ - 1);
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        if (atual_ + 1 < produtos_.size())
            mostraProduto(atual_ + 1);
    });
    connect(BitBtn4, &QPushButton::clicked, this, guarda(&TfrmLancamentoContagemEstoque::BitBtn4Click));
    connect(btnZerarEstoque, &QPushButton::clicked, this, guarda(&TfrmLancamentoContagemEstoque::btnZerarEstoqueClick));
    connect(btnConfirmar, &QPushButton::clicked, this, guarda(&TfrmLancamentoContagemEstoque::btnConfirmarClick));
}

void TfrmLancamentoContagemEstoque::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    const QString empresa = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    if (!empresa.isEmpty())
        lblEmpresa->setText(empresa);
    const QString fabricante = NomeCategoriaPessoa(QStringLiteral("FABRICANTE"));
    if (!fabricante.isEmpty())
        lblFabricante->setText(fabricante);
    DateEdit1->setDate(shared::hoje());
    // The lists come again at every activation, keeping the choices.
    listaReabertaNaAtivacao(RxDBLookupCombo1, [this] {
        shell::runGuarded([this] {
            const auto lista = [](QComboBox* c, const std::function<QList<stock::ItemLista>()>& itens, const QString& vazio) {
                TfrmFormPadrao::reencheMantendoEscolha(c, [&] { encheContagem(c, itens(), vazio); });
            };
            lista(RxDBLookupCombo1, [] { return stock::ListaEmpresasProprias(); }, QString());
            lista(RxDBLookupCombo2, [] { return stock::ListaFabricantes(); }, QStringLiteral("<TODOS>"));
            lista(RxDBLookupCombo3, [] { return stock::ListaTiposProduto(); }, QStringLiteral("<TODOS>"));
            lista(RxDBLookupCombo4, [] { return stock::ListaGruposProduto(); }, QStringLiteral("<TODOS>"));
            lista(RxDBLookupCombo5, [] { return stock::ListaAtividades(); }, QStringLiteral("<TODOS>"));
        });
    });
    shell::runGuarded([this] {
        const int padrao = stock::EmpresaParametro();
        RxDBLookupCombo1->setCurrentIndex(padrao != 0 ? RxDBLookupCombo1->findData(padrao) : -1);
    });
    rbOrdem[0]->setChecked(true);
    DateEdit1->setFocus();
}

Decimal TfrmLancamentoContagemEstoque::estoque(int idProduto) const
{
    return stock::RetornaEstoqueProduto(RxDBLookupCombo1->currentData().toInt(), idProduto, 4, DateEdit1->date());
}

void TfrmLancamentoContagemEstoque::BitBtn1Click()
{
    if (!DateEdit1->date().isValid()) {
        DateEdit1->setFocus();
        platform::ui::refuse(QStringLiteral("Data da Contagem não informada !"));
    }
    if (RxDBLookupCombo1->currentData().toInt() == 0) {
        RxDBLookupCombo1->setFocus();
        platform::ui::refuse(QStringLiteral("Informe a ") + lblEmpresa->text());
    }
    stock::RecalculaEstoqueCustoMedio(0, DateEdit1->date());
    stock::SelecaoContagem s;
    s.fabricante = RxDBLookupCombo2->currentData().toInt();
    s.tipoProduto = RxDBLookupCombo3->currentData().toInt();
    s.grupoProduto = RxDBLookupCombo4->currentData().toInt();
    s.atividade = RxDBLookupCombo5->currentData().toInt();
    for (int i = 0; i < 3; ++i)
        if (rbOrdem[i]->isChecked())
            s.ordem = stock::OrdemContagem(i);
    produtos_ = stock::ProdutosContagem(s);
    for (QComboBox* c : {RxDBLookupCombo6, RxDBLookupCombo7, RxDBLookupCombo8}) {
        const QSignalBlocker b(c);
        c->clear();
    }
    for (const stock::ProdutoContagem& p : produtos_) {
        RxDBLookupCombo6->addItem(p.nome, p.id);
        RxDBLookupCombo7->addItem(p.codigo, p.id);
        RxDBLookupCombo8->addItem(p.codigoFabricante, p.id);
    }
    atual_ = -1;
    if (produtos_.isEmpty()) {
        BitBtn2->setEnabled(false);
        BitBtn3->setEnabled(false);
        limpaEntrada();
        platform::ui::refuse(QStringLiteral("Nenhum Produto Encontrado !"));
    }
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    btnZerarEstoque->setEnabled(true);
    mostraProduto(0);
    CurrencyEdit2->setFocus();
}

void TfrmLancamentoContagemEstoque::mostraProduto(int indice)
{
    if (indice < 0 || indice >= produtos_.size())
        return;
    atual_ = indice;
    for (QComboBox* c : {RxDBLookupCombo6, RxDBLookupCombo7, RxDBLookupCombo8}) {
        const QSignalBlocker b(c);
        c->setCurrentIndex(indice);
    }
    const stock::ProdutoContagem& p = produtos_[indice];
    edNomeCompleto->setText(p.nomeCompleto);
    CurrencyEdit1->setText(p.custo.toBrazilian(4, true));
    shell::runGuarded([&] { CurrencyEdit3->setText(quantidade(estoque(p.id))); });
    lblUnidade1->setText(p.unidade);
    lblUnidade2->setText(p.unidade);
    CurrencyEdit2->setText(quantidade(Decimal()));
}

void TfrmLancamentoContagemEstoque::limpaEntrada()
{
    for (QLineEdit* e : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3})
        e->setText(QStringLiteral("0"));
    edNomeCompleto->clear();
}

void TfrmLancamentoContagemEstoque::BitBtn4Click()
{
    if (atual_ < 0 || atual_ >= produtos_.size()) {
        RxDBLookupCombo6->setFocus();
        platform::ui::refuse(QStringLiteral("Nenhum Produto Selecionado !"));
    }
    const Decimal custo = lido(CurrencyEdit1);
    if (custo == Decimal()) {
        CurrencyEdit1->setFocus();
        platform::ui::refuse(QStringLiteral("Preço de Custo não Informado !"));
    }
    const stock::ProdutoContagem& p = produtos_[atual_];
    const bool correta = lista_.registra({p.id, RxDBLookupCombo7->currentText(), edNomeCompleto->text(), estoque(p.id),
                                          lido(CurrencyEdit2), custo});
    mostraLista();
    platform::ui::showWarning(correta ? QStringLiteral("A quantidade em estoque está correta !")
                                      : QStringLiteral("A diferença no estoque foi registrada para geração do acerto !"));
}

void TfrmLancamentoContagemEstoque::btnZerarEstoqueClick()
{
    if (produtos_.isEmpty())
        platform::ui::refuse(QStringLiteral("Selecione os produtos para zerar o estoque."));
    if (!platform::ui::askYesNo(QStringLiteral("Este processamento irá gerar os acertos de estoque necessários para zerar o "
                                               "estoque dos produtos selecionados.\nConfirma o processamento?")))
        return;
    struct Esconde {
        TfrmLancamentoContagemEstoque* f;
        ~Esconde()
        {
            f->lblAguarde->hide();
            f->Gauge1->hide();
        }
    } esconde{this};
    lblAguarde->show();
    Gauge1->setRange(0, int(produtos_.size()));
    Gauge1->setValue(0);
    Gauge1->show();
    lista_.zera(produtos_, [this](int id) { return estoque(id); },
                [this](int feitos) {
                    Gauge1->setValue(feitos);
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
    mostraLista();
    platform::ui::showWarning(QStringLiteral("A diferença no estoque foi registrada para geração do acerto !"));
    btnZerarEstoque->setEnabled(false);
}

void TfrmLancamentoContagemEstoque::mostraLista()
{
    DBGrid1->setRowCount(int(lista_.linhas().size()));
    int r = 0;
    for (const stock::DiferencaContagem& d : lista_.linhas()) {
        const QStringList celulas{d.codigo, d.nome, quantidade(d.estoque), quantidade(d.contagem), quantidade(d.diferenca())};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas[c]);
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
        ++r;
    }
}

void TfrmLancamentoContagemEstoque::btnConfirmarClick()
{
    if (lista_.vazia())
        platform::ui::refuse(QStringLiteral("Nenhuma Diferença encontrada para Geração de Acerto do Estoque !"));
    TfrmGerarAcertosEstoque dialogo(this);
    dialogo.habilitaEntrada(lista_.temPositivas());
    dialogo.habilitaSaida(lista_.temNegativas());
    if (platform::ui::execDialog(dialogo) != QDialog::Accepted)
        return;
    idsGerados = stock::GeraAcertosEstoque(RxDBLookupCombo1->currentData().toInt(), DateEdit1->date(), lista_.linhas(),
                                           dialogo.naturezaEntrada(), dialogo.naturezaSaida());
    lista_.limpa();
    mostraLista();
    produtos_.clear();
    for (QComboBox* c : {RxDBLookupCombo6, RxDBLookupCombo7, RxDBLookupCombo8}) {
        const QSignalBlocker b(c);
        c->clear();
    }
    atual_ = -1;
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    limpaEntrada();
    if (!platform::ui::askYesNo(QStringLiteral("Os documentos para Acerto de Estoque foram gerados com sucesso.\n"
                                               "Faça o fechamento e impressão dos documentos Gerados!\n"
                                               "Deseja Fazer isto agora?")))
        return;
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(TfrmFormPadrao::principal());
    if (!mw)
        return;
    if (FormularioAberto(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio"), false)) {
        // The open operation form keeps its own search; the user is told
        // which documents to look for.
        QStringList ids;
        for (const int id : idsGerados)
            ids << QString::number(id);
        platform::ui::showWarning(QStringLiteral("A tela de Operações Comerciais já está aberta: feche-a e abra-a novamente"
                                                 " para ver os documentos gerados (") + ids.join(QStringLiteral(", "))
                                  + QLatin1Char(')'));
        return;
    }
    mw->ProcuraRegistro = stock::PedidoOperacoes(idsGerados);
    mw->AbreTelaRegistrada(QStringLiteral("TfrmNFComercio"));
}
