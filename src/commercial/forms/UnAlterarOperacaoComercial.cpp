#include "commercial/forms/UnAlterarOperacaoComercial.h"
#include "shared/UnDatas.h"

#include "commercial/UnPesquisaOperacaoComercial.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTodasAlteracao = QStringLiteral("<TODAS>");
const QString kNaoAlterar = QStringLiteral("<Não Alterar>");

QComboBox* altCombo(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(30);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

void altEnche(QComboBox* c, const QString& vazio, const commercial::OpcoesLista& itens)
{
    QSignalBlocker b(c);
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(vazio, QVariant());
    for (const auto& i : itens)
        c->addItem(i.texto, i.chave);
    const int indice = atual.isValid() ? c->findData(atual) : 0;
    c->setCurrentIndex(indice < 0 ? 0 : indice);
}

std::optional<int> altChave(const QComboBox* c)
{
    const QVariant v = c->currentData();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

QLineEdit* altData(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 24);
    return e;
}

QDate altLeData(const QLineEdit* e)
{
    QString t = e->text();
    if (t.remove(QLatin1Char('/')).trimmed().isEmpty())
        return {};
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("Data inválida: %1").arg(e->text()));
    return d;
}

// A date edit editable and white, or read-only, silver and empty.
void altLiberaData(QLineEdit* e, bool libera)
{
    e->setReadOnly(!libera);
    e->setFocusPolicy(libera ? Qt::StrongFocus : Qt::NoFocus);
    e->setStyleSheet(libera ? QStringLiteral("background: white;") : QStringLiteral("background: silver;"));
    if (libera)
        e->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    else
        e->clear();
}

QLineEdit* altTotal(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    return e;
}

platform::db::Transaction& altTransacao() { return shared::mainConnection().IBT_Gen; }

}  // namespace

TfrmAlterarOperacaoComercial::TfrmAlterarOperacaoComercial(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAlterarOperacaoComercial"));
    setWindowTitle(QStringLiteral("Alterar Operações Comerciais"));
    auto* raiz = new QVBoxLayout(areaParametros());
    pcPaginas = new QTabWidget;
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    raiz->addWidget(pcPaginas);

    // Parâmetros para Pesquisa
    auto* criterios = new QWidget;
    auto* fc = new QFormLayout(criterios);
    RxDBLookupCombo1 = altCombo("RxDBLookupCombo1");
    RxDBLookupCombo9 = altCombo("RxDBLookupCombo9");
    RxDBLookupCombo9->setMinimumContentsLength(10);
    RxDBLookupCombo5 = altCombo("RxDBLookupCombo5");
    RxDBLookupCombo3 = altCombo("RxDBLookupCombo3");
    RxDBLookupCombo4 = altCombo("RxDBLookupCombo4");
    CheckBox1 = new QCheckBox(QStringLiteral("&Emissão de"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateEdit1 = altData("DateEdit1");
    DateEdit2 = altData("DateEdit2");
    BitBtn4 = new QPushButton(QStringLiteral("&Pesquisar"));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    auto rotulo = [](const QString& t, QWidget* w) {
        auto* l = new QLabel(t);
        l->setBuddy(w);
        return l;
    };
    fc->addRow(rotulo(QStringLiteral("Nossa &Zodurad"), RxDBLookupCombo1), RxDBLookupCombo1);
    auto* naturezas = new QHBoxLayout;
    naturezas->addWidget(RxDBLookupCombo9);
    naturezas->addWidget(RxDBLookupCombo5, 1);
    btnPesquisarNaturezaOperacao = new QPushButton(QStringLiteral("..."));
    btnPesquisarNaturezaOperacao->setObjectName(QStringLiteral("btnPesquisarNaturezaOperacao"));
    btnPesquisarNaturezaOperacao->setToolTip(QStringLiteral("Pesquisar Natureza de Operacao"));
    btnPesquisarNaturezaOperacao->setMaximumWidth(btnPesquisarNaturezaOperacao->fontMetrics().horizontalAdvance(QStringLiteral("...."))
                                                  + 16);
    naturezas->addWidget(btnPesquisarNaturezaOperacao);
    fc->addRow(rotulo(QStringLiteral("&Natureza de Operação:"), RxDBLookupCombo9), naturezas);
    fc->addRow(rotulo(QStringLiteral("Fa&se do Processo:"), RxDBLookupCombo3), RxDBLookupCombo3);
    fc->addRow(rotulo(QStringLiteral("Forma de Pa&gamento:"), RxDBLookupCombo4), RxDBLookupCombo4);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit1);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(DateEdit2);
    periodo->addStretch();
    fc->addRow(CheckBox1, periodo);
    fc->addRow(QString(), BitBtn4);
    pcPaginas->addTab(criterios, QStringLiteral("Parâmetros para Pesquisa"));

    // Resultado da Pesquisa
    auto* resultado = new QWidget;
    auto* vr = new QVBoxLayout(resultado);
    grid = new QTableWidget(0, 7);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Série"), QStringLiteral("Nº Doc"), QStringLiteral("Emissão"),
                                     QStringLiteral("Valor"), QStringLiteral("Cliente"), QStringLiteral("Fase"),
                                     QStringLiteral("Seleciona")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    grid->installEventFilter(this);
    vr->addWidget(grid, 1);
    auto* linhaBotoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Selecionar &Todas"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Desmarcar Todas"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    linhaBotoes->addWidget(BitBtn1);
    linhaBotoes->addWidget(BitBtn2);
    linhaBotoes->addStretch();
    vr->addLayout(linhaBotoes);
    auto* totais = new QGridLayout;
    edtQtdeSel = altTotal("edtQtdeSel");
    edtValorSel = altTotal("edtValorSel");
    edtQtdeNaoSel = altTotal("edtQtdeNaoSel");
    edtValorNaoSel = altTotal("edtValorNaoSel");
    edtQtdeTotal = altTotal("edtQtdeTotal");
    edtValorTotal = altTotal("edtValorTotal");
    totais->addWidget(new QLabel(QStringLiteral("Selecionadas:")), 0, 0);
    totais->addWidget(edtQtdeSel, 0, 1);
    totais->addWidget(edtValorSel, 0, 2);
    totais->addWidget(new QLabel(QStringLiteral("Não Selecionadas:")), 0, 3);
    totais->addWidget(edtQtdeNaoSel, 0, 4);
    totais->addWidget(edtValorNaoSel, 0, 5);
    totais->addWidget(new QLabel(QStringLiteral("Total:")), 0, 6);
    totais->addWidget(edtQtdeTotal, 0, 7);
    totais->addWidget(edtValorTotal, 0, 8);
    vr->addLayout(totais);
    auto* grupo = new QGroupBox(QStringLiteral(" Informações a Serem Atualizadas "));
    auto* fg = new QGridLayout(grupo);
    RxDBLookupCombo6 = altCombo("RxDBLookupCombo6");
    DateEdit7 = altData("DateEdit7");
    ckbRecalcularVencto = new QCheckBox(QStringLiteral("&Recalcular os Vencimentos a partir da data da alteração da fase"));
    ckbRecalcularVencto->setObjectName(QStringLiteral("ckbRecalcularVencto"));
    RxDBLookupCombo8 = altCombo("RxDBLookupCombo8");
    CheckBox5 = new QCheckBox(QStringLiteral("&Baixar Pagamentos no Dia"));
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    DateEdit8 = altData("DateEdit8");
    BitBtn3 = new QPushButton(QStringLiteral("&Atualizar Operações Comerciais"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    fg->addWidget(rotulo(QStringLiteral("Fase do Pro&cesso:"), RxDBLookupCombo6), 0, 0);
    fg->addWidget(RxDBLookupCombo6, 0, 1);
    fg->addWidget(rotulo(QStringLiteral("Data da Alteração da Fase:"), DateEdit7), 0, 2);
    fg->addWidget(DateEdit7, 0, 3);
    fg->addWidget(ckbRecalcularVencto, 1, 1, 1, 3);
    fg->addWidget(rotulo(QStringLiteral("C&onta p/ Cobrança:"), RxDBLookupCombo8), 2, 0);
    fg->addWidget(RxDBLookupCombo8, 2, 1);
    fg->addWidget(CheckBox5, 2, 2);
    fg->addWidget(DateEdit8, 2, 3);
    fg->addWidget(BitBtn3, 3, 1);
    vr->addWidget(grupo);
    pcPaginas->addTab(resultado, QStringLiteral("Resultado da Pesquisa"));

    btnConfirmar->hide();
    altLiberaData(DateEdit1, false);
    altLiberaData(DateEdit2, false);
    altLiberaData(DateEdit7, false);
    altLiberaData(DateEdit8, false);
    ckbRecalcularVencto->setEnabled(false);

    auto guarda = [this](auto f) { return [this, f] { shell::runGuarded([this, f] { (this->*f)(); }); }; };
    connect(BitBtn4, &QPushButton::clicked, this, guarda(&TfrmAlterarOperacaoComercial::BitBtn4Click));
    connect(BitBtn3, &QPushButton::clicked, this, guarda(&TfrmAlterarOperacaoComercial::BitBtn3Click));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { MarcaTodas(QStringLiteral("S")); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { MarcaTodas(QStringLiteral("N")); });
    connect(btnPesquisarNaturezaOperacao, &QPushButton::clicked, this,
            guarda(&TfrmAlterarOperacaoComercial::btnPesquisarNaturezaOperacaoClick));
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { periodoChange(); });
    connect(CheckBox5, &QCheckBox::toggled, this, [this] { baixarChange(); });
    connect(RxDBLookupCombo6, &QComboBox::currentIndexChanged, this, [this] { faseChange(); });
    // The code and the name selectors show the same operation type.
    connect(RxDBLookupCombo9, &QComboBox::currentIndexChanged, this, [this] {
        QSignalBlocker b(RxDBLookupCombo5);
        const int i = RxDBLookupCombo5->findData(RxDBLookupCombo9->currentData());
        RxDBLookupCombo5->setCurrentIndex(i < 0 ? 0 : i);
    });
    connect(RxDBLookupCombo5, &QComboBox::currentIndexChanged, this, [this] {
        QSignalBlocker b(RxDBLookupCombo9);
        const int i = RxDBLookupCombo9->findData(RxDBLookupCombo5->currentData());
        RxDBLookupCombo9->setCurrentIndex(i < 0 ? 0 : i);
    });
    connect(grid, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 6)
            AlternaSelecao(linha);
    });
    resize(1000, 640);
}

void TfrmAlterarOperacaoComercial::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    if (!PermissaoAcesso)
        return;
    LimpaTela();
    pcPaginas->setCurrentIndex(0);
}

void TfrmAlterarOperacaoComercial::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    auto& tr = altTransacao();
    using commercial::ListaPesquisa;
    altEnche(RxDBLookupCombo1, kTodasAlteracao, commercial::LeListaPesquisa(tr, ListaPesquisa::Empresas));
    altEnche(RxDBLookupCombo9, kTodasAlteracao, commercial::NaturezasAlteracao(tr, true));
    altEnche(RxDBLookupCombo5, kTodasAlteracao, commercial::NaturezasAlteracao(tr, false));
    altEnche(RxDBLookupCombo3, kTodasAlteracao, commercial::LeListaPesquisa(tr, ListaPesquisa::FasesProcesso));
    altEnche(RxDBLookupCombo4, kTodasAlteracao, commercial::LeListaPesquisa(tr, ListaPesquisa::FormasPagto));
    altEnche(RxDBLookupCombo6, kNaoAlterar, commercial::LeListaPesquisa(tr, ListaPesquisa::FasesProcesso));
    altEnche(RxDBLookupCombo8, kNaoAlterar, commercial::ContasCobranca(tr));
}

void TfrmAlterarOperacaoComercial::periodoChange()
{
    altLiberaData(DateEdit1, CheckBox1->isChecked());
    altLiberaData(DateEdit2, CheckBox1->isChecked());
}

void TfrmAlterarOperacaoComercial::faseChange()
{
    const bool fase = altChave(RxDBLookupCombo6).has_value();
    altLiberaData(DateEdit7, fase);
    ckbRecalcularVencto->setEnabled(fase);
    if (!fase)
        ckbRecalcularVencto->setChecked(false);
}

void TfrmAlterarOperacaoComercial::baixarChange() { altLiberaData(DateEdit8, CheckBox5->isChecked()); }

void TfrmAlterarOperacaoComercial::LimpaTela()
{
    lista.clear();
    mostraLista();
}

void TfrmAlterarOperacaoComercial::btnPesquisarNaturezaOperacaoClick()
{
    if (const int id = SelecionaNaturezaOperacao(); id != 0) {
        const int i = RxDBLookupCombo9->findData(id);
        if (i >= 0)
            RxDBLookupCombo9->setCurrentIndex(i);
    }
    RxDBLookupCombo9->setFocus();
}

void TfrmAlterarOperacaoComercial::BitBtn4Click()
{
    commercial::CriteriosAlteracaoOperacoes c;
    c.empresa = altChave(RxDBLookupCombo1);
    c.natureza = altChave(RxDBLookupCombo9);
    c.fase = altChave(RxDBLookupCombo3);
    c.formaPagto = altChave(RxDBLookupCombo4);
    c.periodo = CheckBox1->isChecked();
    if (c.periodo) {
        c.emissaoInicial = altLeData(DateEdit1);
        if (!c.emissaoInicial.isValid()) {
            DateEdit1->setFocus();
            platform::ui::refuse(QStringLiteral("Data inicial de emissão não informada !"));
        }
        c.emissaoFinal = altLeData(DateEdit2);
        if (!c.emissaoFinal.isValid()) {
            DateEdit2->setFocus();
            platform::ui::refuse(QStringLiteral("Data final de emissão não informada !"));
        }
    }
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    c.codusuario = mw ? mw->codusuario : 0;
    criterios_ = c;
    lista = commercial::PesquisaOperacoesAlteracao(altTransacao(), c);
    mostraLista();
    pcPaginas->setCurrentIndex(1);
    grid->setFocus();
}

void TfrmAlterarOperacaoComercial::mostraLista()
{
    grid->setRowCount(int(lista.size()));
    for (int i = 0; i < int(lista.size()); ++i) {
        const auto& o = lista[size_t(i)];
        auto item = [&](int coluna, const QString& texto, bool direita = false) {
            auto* it = new QTableWidgetItem(texto);
            if (direita)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(i, coluna, it);
        };
        item(0, o.serie);
        item(1, o.numero.isNull() ? QString() : o.numero.toString(), true);
        item(2, o.emissao.toString(QStringLiteral("dd/MM/yyyy")));
        item(3, platform::formatFloat(o.valor, QStringLiteral("###,###,##0.00")), true);
        item(4, o.cliente);
        item(5, o.fase);
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(o.seleciona == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        grid->setItem(i, 6, marca);
    }
    if (!lista.empty())
        grid->setCurrentCell(0, 0);
    grid->resizeColumnsToContents();
    mostraTotais();
}

void TfrmAlterarOperacaoComercial::mostraTotais()
{
    const commercial::TotaisSelecao t = commercial::SomaSelecao(lista);
    const QString fv = QStringLiteral(",0.00");
    edtQtdeSel->setText(QString::number(t.selecionadas));
    edtValorSel->setText(platform::formatFloat(t.valorSelecionadas, fv));
    edtQtdeNaoSel->setText(QString::number(t.naoSelecionadas));
    edtValorNaoSel->setText(platform::formatFloat(t.valorNaoSelecionadas, fv));
    edtQtdeTotal->setText(QString::number(t.total));
    edtValorTotal->setText(platform::formatFloat(t.valorTotal, fv));
}

void TfrmAlterarOperacaoComercial::AlternaSelecao(int linha)
{
    if (linha < 0 || linha >= int(lista.size()))
        return;
    auto& o = lista[size_t(linha)];
    o.seleciona = o.seleciona == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    if (auto* it = grid->item(linha, 6))
        it->setCheckState(o.seleciona == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
    mostraTotais();
}

void TfrmAlterarOperacaoComercial::MarcaTodas(const QString& valor)
{
    for (auto& o : lista)
        o.seleciona = valor;
    mostraLista();
}

void TfrmAlterarOperacaoComercial::BitBtn3Click()
{
    commercial::AlteracaoOperacoes a;
    a.fase = altChave(RxDBLookupCombo6);
    a.dataFase = altLeData(DateEdit7);
    a.recalcularVencimentos = ckbRecalcularVencto->isChecked();
    a.conta = altChave(RxDBLookupCombo8);
    a.baixar = CheckBox5->isChecked();
    a.dataBaixa = altLeData(DateEdit8);
    std::vector<int> ids;
    for (const auto& o : lista)
        if (o.seleciona == QLatin1String("S"))
            ids.push_back(o.id);
    if (ids.empty() && (a.fase || a.conta || a.baixar || a.recalcularVencimentos || a.dataFase.isValid()))
        grid->setFocus();
    commercial::AlteraOperacoes(ids, a);
    // The search runs again with the same criteria; the selection is lost.
    lista = commercial::PesquisaOperacoesAlteracao(altTransacao(), criterios_);
    mostraLista();
}

bool TfrmAlterarOperacaoComercial::eventFilter(QObject* watched, QEvent* event)
{
    // Space on a row of the list toggles its selection.
    if (watched == grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        AlternaSelecao(grid->currentRow());
        return true;
    }
    return TfrmParametroProcessamento::eventFilter(watched, event);
}

namespace commercial::forms {

void installAlterarOperacaoComercial()
{
    shell::registerForm(QStringLiteral("TfrmAlterarOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmAlterarOperacaoComercial(parent); });
}

}  // namespace commercial::forms
