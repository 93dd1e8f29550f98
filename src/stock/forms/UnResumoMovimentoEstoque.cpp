#include "stock/forms/UnResumoMovimentoEstoque.h"
#include "shell/forms/BotoesTela.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSugestaoData.h"
#include "stock/UnPosicaoEstoque.h"
#include "stock/UnProdutosDuplicados.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

QString mascaraQtdeResumo()
{
    const QString m = shared::displayMasks().sMascaraQuantidade.trimmed();
    return m.isEmpty() ? QStringLiteral("#,##0.000") : m;
}

QLabel* valorResumo(const char* nome, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

QTableWidgetItem* celulaResumo(const QString& t, bool direita)
{
    auto* i = new QTableWidgetItem(t);
    if (direita)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

}  // namespace

TfrmConsultaResumoMovimento::TfrmConsultaResumoMovimento(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultaResumoMovimento"));
    setWindowTitle(QStringLiteral("Consultar Resumo dos Movimentos"));
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Pesquisa"), this);
    auto* lt = new QVBoxLayout(tipo);
    rbPeriodo = new QRadioButton(QStringLiteral("Movimentos no &Período"), tipo);
    rbUltimos = new QRadioButton(QStringLiteral("Últimos &Movimentos"), tipo);
    rbPeriodo->setChecked(true);
    lt->addWidget(rbPeriodo);
    lt->addWidget(rbUltimos);
    topo->addWidget(tipo);

    auto* filtros = new QGroupBox(this);
    auto* g = new QGridLayout(filtros);
    Dt_Inicial = new QDateEdit(filtros);
    Dt_Final = new QDateEdit(filtros);
    for (QDateEdit* d : {Dt_Inicial, Dt_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    Dt_Inicial->setObjectName(QStringLiteral("Dt_Inicial"));
    Dt_Final->setObjectName(QStringLiteral("Dt_Final"));
    btnSugerirData = new QToolButton(filtros);
    btnSugerirData->setObjectName(QStringLiteral("btnSugerirData"));
    btnSugerirData->setText(QStringLiteral("..."));
    btnSugerirData->setToolTip(QStringLiteral("Escolha rápida do período"));
    lbldias = new QLabel(filtros);
    lbldias->setObjectName(QStringLiteral("lbldias"));
    auto* periodo = new QHBoxLayout;
    auto* lPeriodo = new QLabel(QStringLiteral("Período &de"), filtros);
    lPeriodo->setBuddy(Dt_Inicial);
    periodo->addWidget(Dt_Inicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), filtros));
    periodo->addWidget(Dt_Final);
    periodo->addWidget(btnSugerirData);
    periodo->addWidget(lbldias);
    periodo->addStretch();
    g->addWidget(lPeriodo, 0, 0);
    g->addLayout(periodo, 0, 1);
    ceNumRegistros = new QSpinBox(filtros);
    ceNumRegistros->setObjectName(QStringLiteral("ceNumRegistros"));
    ceNumRegistros->setRange(1, 999999999);
    ceNumRegistros->setValue(5);
    ceNumRegistros->setGroupSeparatorShown(true);
    auto* ultimos = new QHBoxLayout;
    auto* lUltimos = new QLabel(QStringLiteral("Mostrar apenas os último"), filtros);
    lUltimos->setBuddy(ceNumRegistros);
    ultimos->addWidget(ceNumRegistros);
    ultimos->addWidget(new QLabel(QStringLiteral("registros de movimentos"), filtros));
    ultimos->addStretch();
    g->addWidget(lUltimos, 1, 0);
    g->addLayout(ultimos, 1, 1);
    Lk_Produto = new QComboBox(filtros);
    Lk_Produto->setObjectName(QStringLiteral("Lk_Produto"));
    Lk_Produto->setEditable(true);
    Lk_Produto->setInsertPolicy(QComboBox::NoInsert);
    Lk_Produto->setMinimumWidth(380);
    btnPesquisarProduto = new QToolButton(filtros);
    btnPesquisarProduto->setObjectName(QStringLiteral("btnPesquisarProduto"));
    btnPesquisarProduto->setText(QStringLiteral("..."));
    btnPesquisarProduto->setToolTip(QStringLiteral("Pesquisar Produto"));
    auto* produto = new QHBoxLayout;
    produto->addWidget(Lk_Produto, 1);
    produto->addWidget(btnPesquisarProduto);
    auto* lProduto = new QLabel(QStringLiteral("&Nome do Produto"), filtros);
    lProduto->setBuddy(Lk_Produto);
    g->addWidget(lProduto, 2, 0);
    g->addLayout(produto, 2, 1);
    Lk_Empresa = new QComboBox(filtros);
    Lk_Empresa->setObjectName(QStringLiteral("Lk_Empresa"));
    auto* lEmpresa = new QLabel(QStringLiteral("Nossa Zodurad"), filtros);
    lEmpresa->setObjectName(QStringLiteral("lblRotuloEmpresa"));
    lEmpresa->setBuddy(Lk_Empresa);
    g->addWidget(lEmpresa, 3, 0);
    g->addWidget(Lk_Empresa, 3, 1);
    topo->addWidget(filtros, 1);

    auto* movimento = new QGroupBox(QStringLiteral("Tipo de Movimento"), this);
    auto* lm = new QVBoxLayout(movimento);
    rbEntradas = new QRadioButton(QStringLiteral("Apenas &Entradas"), movimento);
    rbSaidas = new QRadioButton(QStringLiteral("Apenas &Saídas"), movimento);
    rbEntradasSaidas = new QRadioButton(QStringLiteral("Entradas e Saíd&as"), movimento);
    rbEntradasSaidas->setChecked(true);
    lm->addWidget(rbEntradas);
    lm->addWidget(rbSaidas);
    lm->addWidget(rbEntradasSaidas);
    topo->addWidget(movimento);
    auto* acoes = new QVBoxLayout;
    sbPesquisar = new QPushButton(QStringLiteral("Pes&quisar"), this);
    sbPesquisar->setObjectName(QStringLiteral("sbPesquisar"));
    btnGeraPlanilha = new QPushButton(QStringLiteral("&Gerar Planilha"), this);
    btnGeraPlanilha->setObjectName(QStringLiteral("btnGeraPlanilha"));
    acoes->addWidget(sbPesquisar);
    acoes->addWidget(btnGeraPlanilha);
    acoes->addStretch();
    topo->addLayout(acoes);
    raiz->addLayout(topo);

    RxDBGrid1 = new QTableWidget(0, 7, this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Produto"), QStringLiteral("Unidade"),
                                          QStringLiteral("Estoque Inicial"), QStringLiteral("Entradas"), QStringLiteral("Saídas"),
                                          QStringLiteral("Estoque Final")});
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    RxDBGrid1->verticalHeader()->hide();
    raiz->addWidget(RxDBGrid1, 1);

    auto* baixo = new QHBoxLayout;
    auto* dia = new QGroupBox(this);
    auto* gd = new QGridLayout(dia);
    lblEmpresa = new QLabel(dia);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    gd->addWidget(lblEmpresa, 0, 0, 1, 5);
    gd->addWidget(new QLabel(QStringLiteral("Custo Real das Entradas no Dia"), dia), 1, 0, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Custo Médio do Estoque no Dia"), dia), 1, 3, 1, 2);
    lblCustoEntradas = valorResumo("lblCustoEntradas", dia);
    lblMedioEntradas = valorResumo("lblMedioEntradas", dia);
    lblValorEstoque = valorResumo("lblValorEstoque", dia);
    lblCustoMedio = valorResumo("lblCustoMedio", dia);
    gd->addWidget(new QLabel(QStringLiteral("Valor Total"), dia), 2, 0);
    gd->addWidget(lblCustoEntradas, 2, 1);
    gd->addWidget(new QLabel(QStringLiteral("Valor Médio"), dia), 3, 0);
    gd->addWidget(lblMedioEntradas, 3, 1);
    gd->addWidget(new QLabel(QStringLiteral("Valor Total"), dia), 2, 3);
    gd->addWidget(lblValorEstoque, 2, 4);
    gd->addWidget(new QLabel(QStringLiteral("Valor Médio"), dia), 3, 3);
    gd->addWidget(lblCustoMedio, 3, 4);
    gd->setColumnMinimumWidth(2, 30);
    baixo->addWidget(dia, 1);
    auto* resumo = new QGroupBox(QStringLiteral("Resumo da Pesquisa"), this);
    auto* gr = new QGridLayout(resumo);
    lblTotalEntradas = valorResumo("lblTotalEntradas", resumo);
    lblTotalSaidas = valorResumo("lblTotalSaidas", resumo);
    lblQtdeRegistros = valorResumo("lblQtdeRegistros", resumo);
    gr->addWidget(new QLabel(QStringLiteral("Total de Entradas"), resumo), 0, 0);
    gr->addWidget(lblTotalEntradas, 0, 1);
    gr->addWidget(new QLabel(QStringLiteral("Total de Saídas"), resumo), 1, 0);
    gr->addWidget(lblTotalSaidas, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("Qtde de Registros"), resumo), 2, 0);
    gr->addWidget(lblQtdeRegistros, 2, 1);
    baixo->addWidget(resumo);
    raiz->addLayout(baixo);

    connect(rbPeriodo, &QRadioButton::toggled, this, [this] { tipoPesquisa(); });
    connect(Dt_Inicial, &QDateEdit::dateChanged, this, [this] { mostraDias(); });
    connect(Dt_Final, &QDateEdit::dateChanged, this, [this] { mostraDias(); });
    connect(btnSugerirData, &QToolButton::clicked, this, [this] {
        QDate de = Dt_Inicial->date(), ate = Dt_Final->date();
        shell::forms::SugerePeriodo(de, ate, 1);
        if (de.isValid())
            Dt_Inicial->setDate(de);
        if (ate.isValid())
            Dt_Final->setDate(ate);
    });
    connect(btnPesquisarProduto, &QToolButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (const int id = ::SelecionaProduto(false, false, 0); id != 0)
                Lk_Produto->setCurrentIndex(std::max(0, Lk_Produto->findData(id)));
        });
    });
    connect(sbPesquisar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { sbPesquisarClick(); }); });
    connect(btnGeraPlanilha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGeraPlanilhaClick(); }); });
    connect(RxDBGrid1, &QTableWidget::currentCellChanged, this, [this] { mostraLinha(); });
    resize(1100, 620);
}

void TfrmConsultaResumoMovimento::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblRotuloEmpresa")))
        l->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    // The lists come again at every activation.
    listaReabertaNaAtivacao(Lk_Empresa, [this] {
        shell::runGuarded([this] {
            reencheMantendoEscolha(Lk_Produto, [this] {
                Lk_Produto->clear();
                Lk_Produto->addItem(QStringLiteral("<TODOS>"), 0);
                for (const stock::ProdutoLista& p : stock::ListaProdutosMesclagem(false))
                    Lk_Produto->addItem(p.nome, p.id);
            });
            reencheMantendoEscolha(Lk_Empresa, [this] {
                Lk_Empresa->clear();
                Lk_Empresa->addItem(QStringLiteral("<TODAS>"), 0);
                for (const stock::ItemLista& e : stock::ListaEmpresasProprias())
                    Lk_Empresa->addItem(e.nome, e.id);
            });
        });
    });
    Dt_Inicial->setDate(shared::hoje());
    Dt_Final->setDate(shared::hoje());
    tipoPesquisa();
    // The product register's button leaves its product for this screen.
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        menu && menu->ProcuraRegistro.startsWith(QLatin1String("id_produto,"), Qt::CaseInsensitive))
        menu->ProcuraRegistro.clear();
    rbPeriodo->setFocus();
}

void TfrmConsultaResumoMovimento::abreNoProduto(int idProduto)
{
    if (idProduto <= 0)
        return;
    Lk_Produto->setCurrentIndex(std::max(0, Lk_Produto->findData(idProduto)));
    rbPeriodo->setChecked(true);
    Dt_Inicial->setDate(shared::hoje().addDays(-90));
    Dt_Final->setDate(shared::hoje());
    sbPesquisarClick();
}

void TfrmConsultaResumoMovimento::tipoPesquisa()
{
    const bool periodo = rbPeriodo->isChecked();
    Dt_Inicial->setEnabled(periodo);
    Dt_Final->setEnabled(periodo);
    shell::forms::habilitaPorDireito(btnSugerirData, periodo);
    ceNumRegistros->setEnabled(!periodo);
}

void TfrmConsultaResumoMovimento::mostraDias()
{
    const QDate de = Dt_Inicial->date();
    const QDate ate = Dt_Final->date().isValid() ? Dt_Final->date() : shared::hoje();
    lbldias->setText(de.isValid() ? TextoDias(de.daysTo(ate) + 1) : QString());
}

stock::FiltroResumoMovimento TfrmConsultaResumoMovimento::filtro() const
{
    stock::FiltroResumoMovimento f;
    f.ultimos = rbUltimos->isChecked();
    f.inicial = Dt_Inicial->date();
    f.final = Dt_Final->date();
    f.registros = ceNumRegistros->value();
    f.produto = Lk_Produto->currentIndex() > 0 && Lk_Produto->currentText() == Lk_Produto->itemText(Lk_Produto->currentIndex())
                    ? Lk_Produto->currentData().toInt()
                    : 0;
    f.empresa = Lk_Empresa->currentData().toInt();
    f.tipo = rbEntradas->isChecked() ? stock::FiltroResumoMovimento::Entradas
             : rbSaidas->isChecked() ? stock::FiltroResumoMovimento::Saidas
                                     : stock::FiltroResumoMovimento::EntradasSaidas;
    return f;
}

void TfrmConsultaResumoMovimento::sbPesquisarClick()
{
    resultado_ = {};
    RxDBGrid1->setRowCount(0);
    lblTotalEntradas->clear();
    lblTotalSaidas->clear();
    lblQtdeRegistros->clear();
    mostraLinha();
    resultado_ = stock::ResumoMovimentoAtualizado(filtro());
    if (resultado_.linhas.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado nesta pesquisa"));
        return;
    }
    const QString m = mascaraQtdeResumo();
    RxDBGrid1->setRowCount(int(resultado_.linhas.size()));
    for (int i = 0; i < resultado_.linhas.size(); ++i) {
        const stock::LinhaResumoMovimento& l = resultado_.linhas[i];
        RxDBGrid1->setItem(i, 0, celulaResumo(l.dia.toString(QStringLiteral("dd/MM/yyyy")), false));
        RxDBGrid1->setItem(i, 1, celulaResumo(l.produto, false));
        RxDBGrid1->setItem(i, 2, celulaResumo(l.unidade, false));
        RxDBGrid1->setItem(i, 3, celulaResumo(shared::formatMasked(l.inicial, m), true));
        RxDBGrid1->setItem(i, 4, celulaResumo(shared::formatMasked(l.entradas, m), true));
        RxDBGrid1->setItem(i, 5, celulaResumo(shared::formatMasked(l.saidas, m), true));
        RxDBGrid1->setItem(i, 6, celulaResumo(shared::formatMasked(l.final, m), true));
    }
    lblTotalEntradas->setText(shared::formatMasked(resultado_.entradas, m));
    lblTotalSaidas->setText(shared::formatMasked(resultado_.saidas, m));
    lblQtdeRegistros->setText(QString::number(resultado_.registros));
    RxDBGrid1->setCurrentCell(0, 0);
    RxDBGrid1->setFocus();
}

void TfrmConsultaResumoMovimento::mostraLinha()
{
    const int i = RxDBGrid1->currentRow();
    const bool tem = i >= 0 && i < resultado_.linhas.size();
    const QString mValor = shared::displayMasks().sMascaraValor.trimmed().isEmpty() ? QStringLiteral("#,##0.00")
                                                                                    : shared::displayMasks().sMascaraValor.trimmed();
    const stock::LinhaResumoMovimento l = tem ? resultado_.linhas[i] : stock::LinhaResumoMovimento{};
    lblEmpresa->setText(tem ? l.empresa : QString());
    lblCustoEntradas->setText(tem ? shared::formatMasked(l.custoEntradas, mValor) : QString());
    lblMedioEntradas->setText(tem ? shared::formatMasked(l.medioEntrada, mValor) : QString());
    lblValorEstoque->setText(tem ? shared::formatMasked(l.valorEstoque, QStringLiteral("#,##0.00")) : QString());
    lblCustoMedio->setText(tem ? shared::formatMasked(l.custoMedio, mValor) : QString());
}

QString TfrmConsultaResumoMovimento::btnGeraPlanilhaClick()
{
    if (resultado_.linhas.isEmpty())
        return {};
    const QString caminho = shared::workbookPath(platform::programFolder(), stock::NomePlanilhaResumoMovimento());
    const QString pasta = QFileInfo(caminho).absolutePath();
    const auto falha = [] {
        platform::ui::showWarning(QStringLiteral("Não foi possível criar o arquivo solicitado. Possíveis causas:\n"
                                                 "O arquivo já está aberto.\nO Excel nã está instalado em seu computador."));
        platform::ui::showError(QStringLiteral("Houve um erro durante o processamento !"));
    };
    if (!QDir().mkpath(pasta) || (QFileInfo::exists(caminho) && !QFile::remove(caminho))) {
        falha();
        return {};
    }
    try {
        // The shared progress window, its footer the row under way, closed
        // however the writing ends.
        MostraProgresso();
        struct Fecha {
            ~Fecha() { FechaProgresso(); }
        } fecha;
        IniciaProgresso(QStringLiteral("Aviso Sistema"), QStringLiteral("Processando..."), QString(), 0,
                        int(resultado_.linhas.size()));
        const platform::workbook::SheetPlan plano =
            stock::PlanilhaResumoMovimento(resultado_.linhas, mascaraQtdeResumo(), [](int linha, int total) {
                AtualizaRodapeProgresso(QStringLiteral("%1 de %2").arg(linha).arg(total));
                IncrementaProgresso();
            });
        platform::workbook::Writer w(caminho);
        plano.writeTo(w.addSheet(QStringLiteral("Plan1")));
        w.close();
    } catch (const platform::workbook::WorkbookError&) {
        falha();
        return {};
    }
    shared::entregaPlanilha(caminho,
                            QStringLiteral("O arquivo \"") + QFileInfo(caminho).fileName() + QStringLiteral("\" foi gravado na pasta ")
                                + QDir::toNativeSeparators(pasta) + QDir::separator(),
                            platform::ui::Icon::Warning);
    return caminho;
}
