#include "stock/forms/UnDemandaTelas.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSugestaoData.h"
#include "stock/UnPosicaoEstoque.h"
#include "stock/UnProdutosDuplicados.h"
#include "stock/forms/UnAvaliacaoDemanda.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using platform::Decimal;
using platform::ui::Icon;

const QString kSucessoDemanda = QStringLiteral("Processamento executado com sucesso !");

QLineEdit* mesAnoDemanda(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/9999"));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 20);
    return e;
}

QDateEdit* dataDemanda(QWidget* pai, const char* nome)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

QCheckBox* caixaDemanda(QWidget* pai, const QString& texto, const char* nome, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

QComboBox* listaDemanda(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(36);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

template <class Lista>
void encheDemanda(QComboBox* c, const Lista& itens, const QString& vazio)
{
    const QSignalBlocker b(c);
    const QVariant antes = c->currentData();
    c->clear();
    c->addItem(vazio, 0);
    for (const auto& i : itens)
        c->addItem(i.nome, i.id);
    const int k = c->findData(antes);
    c->setCurrentIndex(k > 0 ? k : 0);
}

int chaveDemanda(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentData().toInt() : 0; }

void avisoDemanda(const QString& texto, QWidget* foco = nullptr)
{
    platform::ui::messageBox(texto, Icon::Warning);
    if (foco)
        foco->setFocus();
}

// The hourglass while a run goes.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

void montaProgresso(ProgressoDemanda& p, QWidget* pai, QVBoxLayout* coluna, const QString& rotulo)
{
    auto* g = new QGridLayout;
    p.lblProcesso = new QLabel(rotulo, pai);
    p.lblProcesso->setObjectName(QStringLiteral("lblProcesso"));
    p.lblFase = new QLabel(pai);
    p.lblFase->setObjectName(QStringLiteral("lblMesAno"));
    p.pbProgresso = new QProgressBar(pai);
    p.pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    p.lblMostraReg = new QLabel(pai);
    p.lblMostraReg->setObjectName(QStringLiteral("lblMostraReg"));
    g->addWidget(p.lblProcesso, 0, 0);
    g->addWidget(p.lblFase, 0, 1);
    g->addWidget(p.lblMostraReg, 0, 2, Qt::AlignRight);
    g->addWidget(p.pbProgresso, 1, 0, 1, 3);
    g->setColumnStretch(1, 1);
    coluna->addLayout(g);
    p.mostra(false);
}

}  // namespace

void ProgressoDemanda::mostra(bool visivel)
{
    lblProcesso->setVisible(visivel);
    lblFase->setVisible(visivel);
    pbProgresso->setVisible(visivel);
    lblMostraReg->setVisible(visivel);
    if (!visivel) {
        lblFase->clear();
        lblMostraReg->clear();
        pbProgresso->setValue(0);
    }
}

stock::AcompanhaDemanda ProgressoDemanda::acompanha()
{
    stock::AcompanhaDemanda a;
    a.fase = [this](const QString& t) {
        lblFase->setText(t);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    a.aviso = [this](const QString& t) {
        lblMostraReg->setText(t);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    a.passo = [this](int feitos, int total) {
        if (feitos % 50 != 0 && feitos != total)
            return;
        pbProgresso->setRange(0, std::max(total, 1));
        pbProgresso->setValue(feitos);
        lblMostraReg->setText(QStringLiteral("%1 de %2")
                                  .arg(feitos, 7, 10, QLatin1Char('0'))
                                  .arg(total, 7, 10, QLatin1Char('0')));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return a;
}

// --- Atualizar Histórico de Demanda dos Produtos -------------------------------------------

TfrmAtualizarHistoricoDemandaProdutos::TfrmAtualizarHistoricoDemandaProdutos(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarHistoricoDemandaProdutos"));
    setWindowTitle(QStringLiteral("Atualizar Histórico de Demanda dos Produtos"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);
    auto* periodo = new QHBoxLayout;
    meMesAno = mesAnoDemanda(area, "meMesAno");
    meMesAnoFim = mesAnoDemanda(area, "meMesAnoFim");
    auto* de = new QLabel(QStringLiteral("P&eríodo de"), area);
    de->setBuddy(meMesAno);
    auto* ate = new QLabel(QStringLiteral("até"), area);
    ate->setBuddy(meMesAnoFim);
    periodo->addWidget(de);
    periodo->addWidget(meMesAno);
    periodo->addWidget(ate);
    periodo->addWidget(meMesAnoFim);
    periodo->addStretch(1);
    coluna->addLayout(periodo);
    cbMArcarAtipicas = caixaDemanda(area, QStringLiteral("Atualizar nas operações a marcação das Vendas Atípicas"),
                                    "cbMArcarAtipicas", false);
    cbAtipica = caixaDemanda(area, QStringLiteral("Deduzir as Vendas Atípicas no cálculo da demanda"), "cbAtipica", true);
    cbPerdas = caixaDemanda(area, QStringLiteral("Adicionar as Perdas no cálculo da demanda"), "cbPerdas", true);
    rbIncPerdasLanc = new QRadioButton(QStringLiteral("Adicionar as Perdas Lançadas"), area);
    rbIncPerdasLanc->setObjectName(QStringLiteral("rbIncPerdasLanc"));
    rbIncPerdasLanc->setChecked(true);
    rbIncPerdaEst = new QRadioButton(QStringLiteral("Adicionar as Perdas Estimadas"), area);
    rbIncPerdaEst->setObjectName(QStringLiteral("rbIncPerdaEst"));
    cbPerdidas = caixaDemanda(area, QStringLiteral("Adicionar na demanda as vendas perdidas por falta de estoque"),
                              "cbPerdidas", true);
    coluna->addWidget(cbMArcarAtipicas);
    coluna->addWidget(cbAtipica);
    coluna->addWidget(cbPerdas);
    auto* perdas = new QVBoxLayout;
    perdas->setContentsMargins(24, 0, 0, 0);
    perdas->addWidget(rbIncPerdasLanc);
    perdas->addWidget(rbIncPerdaEst);
    coluna->addLayout(perdas);
    coluna->addWidget(cbPerdidas);
    montaProgresso(progresso, area, coluna, QStringLiteral("Processo:"));
    coluna->addStretch(1);
    connect(cbPerdas, &QCheckBox::toggled, this, [this] { cbPerdasClick(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmAtualizarHistoricoDemandaProdutos::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    const QString mes = stock::TextoMesAno(stock::MesAnteriorAoAtual(shared::hoje()));
    meMesAno->setText(mes);
    meMesAnoFim->setText(mes);
    progresso.mostra(false);
}

void TfrmAtualizarHistoricoDemandaProdutos::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    cbPerdasClick();
}

void TfrmAtualizarHistoricoDemandaProdutos::cbPerdasClick()
{
    rbIncPerdasLanc->setEnabled(cbPerdas->isChecked());
    rbIncPerdaEst->setEnabled(cbPerdas->isChecked());
}

stock::OpcoesHistoricoDemanda TfrmAtualizarHistoricoDemandaProdutos::opcoes() const
{
    stock::OpcoesHistoricoDemanda o;
    o.marcaAtipicas = cbMArcarAtipicas->isChecked();
    o.deduzAtipicas = cbAtipica->isChecked();
    o.adicionaPerdas = cbPerdas->isChecked();
    o.perdasLancadas = rbIncPerdasLanc->isChecked();
    o.adicionaPerdidas = cbPerdidas->isChecked();
    return o;
}

void TfrmAtualizarHistoricoDemandaProdutos::btnConfirmarClick()
{
    if (const auto falha = stock::ValidaPeriodoFechado(meMesAno->text(), meMesAnoFim->text(), shared::hoje())) {
        avisoDemanda(falha->mensagem, falha->campo == 0 ? meMesAno : meMesAnoFim);
        return;
    }
    struct Esconde {
        ProgressoDemanda& p;
        ~Esconde() { p.mostra(false); }
    } esconde{progresso};
    progresso.mostra(true);
    {
        CursorEspera espera;
        stock::AtualizaHistoricoDemanda(*stock::LeMesAno(meMesAno->text()), *stock::LeMesAno(meMesAnoFim->text()), opcoes(),
                                        progresso.acompanha());
    }
    progresso.mostra(false);
    platform::ui::messageBox(kSucessoDemanda, Icon::None);
}

// --- Calcular Demanda Prevista dos Produtos -------------------------------------------------

TfrmAtualizarDemandaPrevistaProdutos::TfrmAtualizarDemandaPrevistaProdutos(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarDemandaPrevistaProdutos"));
    setWindowTitle(QStringLiteral("Calcular Demanda Prevista dos Produtos"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);
    auto* linha = new QHBoxLayout;
    meMesAno = mesAnoDemanda(area, "meMesAno");
    auto* r = new QLabel(QStringLiteral("Previsão de &Demanda para: "), area);
    r->setBuddy(meMesAno);
    linha->addWidget(r);
    linha->addWidget(meMesAno);
    linha->addStretch(1);
    coluna->addLayout(linha);
    montaProgresso(progresso, area, coluna, QStringLiteral("Processo:"));
    coluna->addStretch(1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmAtualizarDemandaPrevistaProdutos::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    meMesAno->setText(stock::TextoMesAno(stock::MesDe(shared::hoje())));
    progresso.mostra(false);
}

void TfrmAtualizarDemandaPrevistaProdutos::btnConfirmarClick()
{
    if (const auto falha = stock::ValidaMesPrevisao(meMesAno->text())) {
        avisoDemanda(*falha, meMesAno);
        return;
    }
    struct Esconde {
        ProgressoDemanda& p;
        ~Esconde() { p.mostra(false); }
    } esconde{progresso};
    progresso.mostra(true);
    {
        CursorEspera espera;
        stock::CalculaDemandaPrevista(*stock::LeMesAno(meMesAno->text()), progresso.acompanha());
    }
    progresso.mostra(false);
    platform::ui::messageBox(kSucessoDemanda, Icon::None);
}

// --- Atualizar a Situação do Estoque dos Produtos -----------------------------------------

TfrmAvaliarEstoqueProdutos::TfrmAvaliarEstoqueProdutos(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAvaliarEstoqueProdutos"));
    setWindowTitle(QStringLiteral("Atualizar a Situação do Estoque dos Produtos"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);
    cbDisponivelVenda = caixaDemanda(area, QStringLiteral("Apenas Produtos Disponíveis para Venda"), "cbDisponivelVenda", true);
    cbProdutosSelecionados =
        caixaDemanda(area, QStringLiteral("Apenas Produtos Selecionados"), "cbProdutosSelecionados", false);
    coluna->addWidget(cbDisponivelVenda);
    coluna->addWidget(cbProdutosSelecionados);
    auto* tipos = new QGroupBox(QStringLiteral("  Tipos de Demanda  "), area);
    auto* lt = new QHBoxLayout(tipos);
    cbEmAvaliacao = caixaDemanda(tipos, QStringLiteral("Em Avaliação"), "cbEmAvaliacao", true);
    cbRegular = caixaDemanda(tipos, QStringLiteral("Regular"), "cbRegular", true);
    cbIrregular = caixaDemanda(tipos, QStringLiteral("Irregular"), "cbIrregular", true);
    cbAltoRisco = caixaDemanda(tipos, QStringLiteral("Alto Risco"), "cbAltoRisco", true);
    for (QCheckBox* c : {cbEmAvaliacao, cbRegular, cbIrregular, cbAltoRisco})
        lt->addWidget(c);
    coluna->addWidget(tipos);
    montaProgresso(progresso, area, coluna, QStringLiteral("Processo"));
    coluna->addStretch(1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

stock::FiltroAvaliacao TfrmAvaliarEstoqueProdutos::filtro() const
{
    stock::FiltroAvaliacao f;
    f.disponivelVenda = cbDisponivelVenda->isChecked();
    f.selecionados = cbProdutosSelecionados->isChecked();
    f.usuario = shared::logUser();
    f.tiposDemanda.clear();
    const std::pair<QCheckBox*, int> tipos[] = {{cbEmAvaliacao, -167}, {cbRegular, -168}, {cbIrregular, -169}, {cbAltoRisco, -170}};
    for (const auto& [c, id] : tipos)
        if (c->isChecked())
            f.tiposDemanda.push_back(id);
    return f;
}

void TfrmAvaliarEstoqueProdutos::btnConfirmarClick()
{
    const stock::FiltroAvaliacao f = filtro();
    if (f.tiposDemanda.empty()) {
        avisoDemanda(QStringLiteral("Selecione os tipos de demanda."), cbAltoRisco);
        return;
    }
    struct Esconde {
        ProgressoDemanda& p;
        ~Esconde() { p.mostra(false); }
    } esconde{progresso};
    progresso.mostra(true);
    {
        CursorEspera espera;
        stock::AtualizaSituacaoEstoque(f, progresso.acompanha());
    }
    progresso.mostra(false);
    platform::ui::messageBox(kSucessoDemanda, Icon::None);
}

// --- Atualizar Classificação ABC dos Produtos ---------------------------------------------

TfrmAtualizarClassificacaoABCProdutos::TfrmAtualizarClassificacaoABCProdutos(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarClassificacaoABCProdutos"));
    setWindowTitle(QStringLiteral("Atualizar Classificação ABC dos Produtos"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);

    auto* info = new QGroupBox(QStringLiteral("Informação a Ser Avaliada"), area);
    auto* li = new QGridLayout(info);
    rbVendaPeriodo = new QRadioButton(QStringLiteral("Vendas efetivas no período"), info);
    rbVendaPeriodo->setObjectName(QStringLiteral("rbVendaPeriodo"));
    rbVendaPeriodo->setChecked(true);
    rbHistoricoDemanda = new QRadioButton(QStringLiteral("Demanda calculada para o período"), info);
    rbHistoricoDemanda->setObjectName(QStringLiteral("rbHistoricoDemanda"));
    li->addWidget(rbVendaPeriodo, 0, 0, 1, 2);
    li->addWidget(rbHistoricoDemanda, 0, 2, 1, 3);
    lblVendas = new QLabel(QStringLiteral("Vendas efetivas de"), info);
    Dt_Inicial = dataDemanda(info, "Dt_Inicial");
    Dt_Final = dataDemanda(info, "Dt_Final");
    btnSugerirData = new QPushButton(QStringLiteral("..."), info);
    btnSugerirData->setObjectName(QStringLiteral("btnSugerirData"));
    btnSugerirData->setToolTip(QStringLiteral("Sugestão rápida do período de venda"));
    lblTotalDias = new QLabel(info);
    lblTotalDias->setObjectName(QStringLiteral("lblTotalDias"));
    auto* vendas = new QHBoxLayout;
    vendas->addWidget(lblVendas);
    vendas->addWidget(Dt_Inicial);
    auto* ateVendas = new QLabel(QStringLiteral("a"), info);
    ateVendas->setObjectName(QStringLiteral("lblAteVendas"));
    vendas->addWidget(ateVendas);
    vendas->addWidget(Dt_Final);
    vendas->addWidget(btnSugerirData);
    vendas->addWidget(lblTotalDias);
    vendas->addStretch(1);
    li->addLayout(vendas, 1, 0, 1, 5);
    lblDemanda = new QLabel(QStringLiteral("Demanda calculada de"), info);
    meMesAno = mesAnoDemanda(info, "meMesAno");
    meMesAnoFim = mesAnoDemanda(info, "meMesAnoFim");
    lblTotalMeses = new QLabel(info);
    lblTotalMeses->setObjectName(QStringLiteral("lblTotalMeses"));
    auto* demanda = new QHBoxLayout;
    demanda->addWidget(lblDemanda);
    demanda->addWidget(meMesAno);
    auto* ateDemanda = new QLabel(QStringLiteral("a"), info);
    ateDemanda->setObjectName(QStringLiteral("lblAteDemanda"));
    demanda->addWidget(ateDemanda);
    demanda->addWidget(meMesAnoFim);
    demanda->addWidget(lblTotalMeses);
    demanda->addStretch(1);
    li->addLayout(demanda, 2, 0, 1, 5);
    lblObs = new QLabel(info);
    lblObs->setObjectName(QStringLiteral("lblObs"));
    lblObs->setMinimumWidth(lblObs->fontMetrics().horizontalAdvance(
                                QStringLiteral("Obs: serão descontadas as vendas devolvidas e atípicas e compensados os "
                                               "dias com falta do produto"))
                            + 8);
    li->addWidget(lblObs, 3, 0, 1, 5);
    coluna->addWidget(info);

    auto* criterio = new QHBoxLayout;
    cboInfoAvaliada = new QComboBox(area);
    cboInfoAvaliada->setObjectName(QStringLiteral("cboInfoAvaliada"));
    cboInfoAvaliada->addItems({QStringLiteral("Maior qtde vendida do produto"), QStringLiteral("Maior valor de vendas do produto"),
                               QStringLiteral("Melhor resultado líquido das vendas")});
    auto* lc = new QLabel(QStringLiteral("Critério de &Classificação ABC"), area);
    lc->setBuddy(cboInfoAvaliada);
    criterio->addWidget(lc);
    criterio->addWidget(cboInfoAvaliada);
    criterio->addStretch(1);
    coluna->addLayout(criterio);

    auto* filtros = new QGroupBox(QStringLiteral("Filtro de Produtos"), area);
    auto* lf = new QVBoxLayout(filtros);
    chkDisponivelVenda = caixaDemanda(filtros, QStringLiteral("Apenas produtos disponíveis para venda"), "chkDisponivelVenda", false);
    chkProdutoSelecionado = caixaDemanda(filtros, QStringLiteral("Apenas produtos selecionados"), "chkProdutoSelecionado", false);
    lf->addWidget(chkDisponivelVenda);
    lf->addWidget(chkProdutoSelecionado);
    coluna->addWidget(filtros);

    auto* metodo = new QGroupBox(QStringLiteral("Método para Classificação"), area);
    auto* lm = new QVBoxLayout(metodo);
    rbListaProdutos = new QRadioButton(QStringLiteral("Dividir a lista de produtos conforme a qtde de itens da lista"), metodo);
    rbListaProdutos->setObjectName(QStringLiteral("rbListaProdutos"));
    rbListaProdutos->setChecked(true);
    rbInfoAvaliada = new QRadioButton(QStringLiteral("Dividir a lista de produtos conforme o valor pelo critério escolhido"), metodo);
    rbInfoAvaliada->setObjectName(QStringLiteral("rbInfoAvaliada"));
    lm->addWidget(rbListaProdutos);
    lm->addWidget(rbInfoAvaliada);
    coluna->addWidget(metodo);

    auto* classes = new QGroupBox(QStringLiteral("Classificação ABC"), area);
    auto* lcl = new QGridLayout(classes);
    const auto classe = [&](const QString& rotulo, const char* nome, const char* nomeRotulo, int linha, QLabel** texto) {
        auto* e = new QLineEdit(classes);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(80);
        e->setAlignment(Qt::AlignRight);
        auto* l = new QLabel(rotulo, classes);
        l->setBuddy(e);
        *texto = new QLabel(classes);
        (*texto)->setObjectName(QLatin1String(nomeRotulo));
        lcl->addWidget(l, linha, 0);
        lcl->addWidget(e, linha, 1);
        lcl->addWidget(*texto, linha, 2);
        return e;
    };
    ceA = classe(QStringLiteral("Classe &A"), "ceA", "lblA", 0, &lblA);
    ceB = classe(QStringLiteral("Classe &B"), "ceB", "lblB", 1, &lblB);
    ceC = classe(QStringLiteral("Classe C"), "ceC", "lblC", 2, &lblC);
    ceC->setReadOnly(true);
    ceC->setFocusPolicy(Qt::NoFocus);
    lcl->setColumnStretch(2, 1);
    coluna->addWidget(classes);
    montaProgresso(progresso, area, coluna, QString());
    coluna->addStretch(1);
    btnConfirmar->setText(QStringLiteral("&Processar"));

    connect(rbVendaPeriodo, &QRadioButton::toggled, this, [this] { aplicaInformacao(); });
    connect(Dt_Inicial, &QDateEdit::dateChanged, this, [this] { atualizaDias(); });
    connect(Dt_Final, &QDateEdit::dateChanged, this, [this] { atualizaDias(); });
    connect(meMesAno, &QLineEdit::editingFinished, this, [this] { atualizaMeses(); });
    connect(meMesAnoFim, &QLineEdit::editingFinished, this, [this] { atualizaMeses(); });
    connect(ceA, &QLineEdit::textEdited, this, [this] { atualizaClasses(); });
    connect(ceB, &QLineEdit::textEdited, this, [this] { atualizaClasses(); });
    connect(rbListaProdutos, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            escolheMetodo();
    });
    connect(rbInfoAvaliada, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            escolheMetodo();
    });
    connect(btnSugerirData, &QPushButton::clicked, this, [this] {
        QDate de = Dt_Inicial->date(), ate = Dt_Final->date();
        shell::forms::SugerePeriodo(de, ate, 1);
        if (de.isValid())
            Dt_Inicial->setDate(de);
        if (ate.isValid())
            Dt_Final->setDate(ate);
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    const QString mes = stock::TextoMesAno(stock::MesAnteriorAoAtual(shared::hoje()));
    meMesAno->setText(mes);
    meMesAnoFim->setText(mes);
    Inicializa();
}

void TfrmAtualizarClassificacaoABCProdutos::Inicializa()
{
    const QDate hoje = shared::hoje();
    Dt_Inicial->setDate(hoje.addDays(-30));
    Dt_Final->setDate(hoje.addDays(-1));
    ceA->setText(QStringLiteral("20,00"));
    ceB->setText(QStringLiteral("30,00"));
    atualizaClasses();
    atualizaDias();
    Dt_Inicial->setFocus();
    Dt_Inicial->setSelectedSection(QDateTimeEdit::DaySection);
}

void TfrmAtualizarClassificacaoABCProdutos::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    aplicaInformacao();
    progresso.mostra(false);
}

void TfrmAtualizarClassificacaoABCProdutos::aplicaInformacao()
{
    const bool vendas = rbVendaPeriodo->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblVendas, Dt_Inicial, Dt_Final, btnSugerirData, lblTotalDias}) {
        w->setVisible(vendas);
        w->setEnabled(vendas);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblDemanda, meMesAno, meMesAnoFim, lblTotalMeses}) {
        w->setVisible(!vendas);
        w->setEnabled(!vendas);
    }
    findChild<QLabel*>(QStringLiteral("lblAteVendas"))->setVisible(vendas);
    findChild<QLabel*>(QStringLiteral("lblAteDemanda"))->setVisible(!vendas);
    lblObs->setText(vendas ? QStringLiteral("Obs: serão descontadas as devoluções no período")
                           : QStringLiteral("Obs: serão descontadas as vendas devolvidas e atípicas e compensados os "
                                            "dias com falta do produto"));
    if (!vendas)
        atualizaMeses();
}

void TfrmAtualizarClassificacaoABCProdutos::atualizaDias()
{
    const QDate de = Dt_Inicial->date(), ate = Dt_Final->date();
    const qint64 n = de.isValid() && ate.isValid() ? de.daysTo(ate) + 1 : 0;
    lblTotalDias->setText(QStringLiteral("( %1 dias corridos )").arg(n));
}

void TfrmAtualizarClassificacaoABCProdutos::atualizaMeses()
{
    QString digitos = meMesAno->text();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        return;
    const auto de = stock::LeMesAno(meMesAno->text()), ate = stock::LeMesAno(meMesAnoFim->text());
    const int n = de && ate ? (ate->ano - de->ano) * 12 + ate->mes - de->mes + 1 : 0;
    lblTotalMeses->setText(QStringLiteral("( %1 meses )").arg(n));
}

void TfrmAtualizarClassificacaoABCProdutos::atualizaClasses()
{
    const Decimal a = Decimal::parseBrazilian(ceA->text()).value_or(Decimal(0));
    const Decimal b = Decimal::parseBrazilian(ceB->text()).value_or(Decimal(0));
    const Decimal c = Decimal(100) - a - b;
    ceC->setText(c.toBrazilian(2, false));
    const QString ta = ceA->text().trimmed(), tab = (a + b).toBrazilian(2, false);
    if (rbListaProdutos->isChecked()) {
        lblA->setText(QStringLiteral("% (até ") + ta + QStringLiteral(" % da qtde de itens)"));
        lblB->setText(QStringLiteral("% (") + ta + QStringLiteral(" a ") + tab + QStringLiteral(" % da qtde de itens)"));
    } else {
        lblA->setText(QStringLiteral("% (até ") + ta + QStringLiteral(" % do valor acumulado)"));
        lblB->setText(QStringLiteral("% (") + ta + QStringLiteral(" a ") + tab + QStringLiteral(" do valor acumulado)"));
    }
    lblC->setText(QStringLiteral("% (os ") + ceC->text() + QStringLiteral(" % restantes da lista)"));
}

void TfrmAtualizarClassificacaoABCProdutos::escolheMetodo()
{
    const bool porValor = rbInfoAvaliada->isChecked();
    ceA->setText(porValor ? QStringLiteral("80,00") : QStringLiteral("20,00"));
    ceB->setText(porValor ? QStringLiteral("15,00") : QStringLiteral("30,00"));
    atualizaClasses();
}

stock::ParametrosAbc TfrmAtualizarClassificacaoABCProdutos::parametros() const
{
    stock::ParametrosAbc p;
    p.porDemanda = rbHistoricoDemanda->isChecked();
    p.inicio = Dt_Inicial->date();
    p.fim = Dt_Final->date();
    if (const auto m = stock::LeMesAno(meMesAno->text()))
        p.mesInicio = *m;
    if (const auto m = stock::LeMesAno(meMesAnoFim->text()))
        p.mesFim = *m;
    p.criterio = cboInfoAvaliada->currentIndex();
    p.disponivelVenda = chkDisponivelVenda->isChecked();
    p.selecionados = chkProdutoSelecionado->isChecked();
    p.usuario = shared::logUser();
    p.porValor = rbInfoAvaliada->isChecked();
    p.a = Decimal::parseBrazilian(ceA->text()).value_or(Decimal(-1));
    p.b = Decimal::parseBrazilian(ceB->text()).value_or(Decimal(-1));
    return p;
}

void TfrmAtualizarClassificacaoABCProdutos::btnConfirmarClick()
{
    const stock::ParametrosAbc p = parametros();
    if (const auto falha = stock::ValidaParametrosAbc(p, meMesAno->text(), meMesAnoFim->text())) {
        avisoDemanda(*falha);
        return;
    }
    struct Esconde {
        ProgressoDemanda& p;
        ~Esconde() { p.mostra(false); }
    } esconde{progresso};
    progresso.mostra(true);
    progresso.lblMostraReg->hide();
    {
        CursorEspera espera;
        stock::AcompanhaDemanda a;
        a.fase = [this](const QString& t) {
            progresso.lblProcesso->setText(t);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        a.passo = [this](int feitos, int total) {
            progresso.pbProgresso->setRange(0, total);
            progresso.pbProgresso->setValue(feitos);
        };
        stock::AtualizaClassificacaoAbc(p, a);
    }
    progresso.mostra(false);
    platform::ui::messageBox(kSucessoDemanda, Icon::None);
}

// --- Atualizar a Venda Média dos Produtos -------------------------------------------------

TfrmVendaMediaProdutos::TfrmVendaMediaProdutos(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmVendaMediaProdutos"));
    setWindowTitle(QStringLiteral("Atualizar a Venda Média dos Produtos"));
    btnConfirmar->setText(QStringLiteral("&Executar"));
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);
    for (const char* nota :
         {"Esta rotina irá atualizar o campo \"Venda Média Mensal\" dos produtos selecionados.",
          "A \"Venda Média Mensal\"  será utilizada para fazer a sugestão de compras do produto.",
          "Execute-a periodicamente, sobre um período de venda que compense a sazonalidade das vendas."}) {
        coluna->addWidget(new QLabel(QString::fromUtf8(nota), area));
    }
    auto* selecao = new QGroupBox(QStringLiteral("Seleção de Produtos:"), area);
    auto* grade = new QGridLayout(selecao);
    int linha = 0;
    const auto campo = [&](const QString& rotulo, const char* nome, QLabel** guarda = nullptr) {
        QComboBox* c = listaDemanda(selecao, nome);
        auto* l = new QLabel(rotulo, selecao);
        l->setBuddy(c);
        if (guarda)
            *guarda = l;
        grade->addWidget(l, linha, 0);
        grade->addWidget(c, linha++, 1);
        return c;
    };
    lkFabricante = campo(QStringLiteral("&Fabricante:"), "lkFabricante", &lblFabricante);
    lkProduto = campo(QStringLiteral("&Produto:"), "lkProduto");
    lkTipoProduto = campo(QStringLiteral("&Tipo do Produto:"), "lkTipoProduto");
    lkGrupoProduto = campo(QStringLiteral("&Grupo do Produto"), "lkGrupoProduto");
    lkAplicacao = campo(QStringLiteral("&Aplicação do Produto:"), "lkAplicacao");
    coluna->addWidget(selecao);
    auto* periodo = new QGroupBox(QStringLiteral("Período de Venda Considerado:"), area);
    auto* lp = new QHBoxLayout(periodo);
    Dt_Inicial = dataDemanda(periodo, "Dt_Inicial");
    Dt_Final = dataDemanda(periodo, "Dt_Final");
    btnSugerirData = new QPushButton(QStringLiteral("..."), periodo);
    btnSugerirData->setObjectName(QStringLiteral("btnSugerirData"));
    btnSugerirData->setToolTip(QStringLiteral("Sugestão rápida do período de venda"));
    lblTotalDias = new QLabel(periodo);
    lblTotalDias->setObjectName(QStringLiteral("lblTotalDias"));
    auto* de = new QLabel(QStringLiteral("&De"), periodo);
    de->setBuddy(Dt_Inicial);
    lp->addWidget(de);
    lp->addWidget(Dt_Inicial);
    lp->addWidget(new QLabel(QStringLiteral("a"), periodo));
    lp->addWidget(Dt_Final);
    lp->addWidget(btnSugerirData);
    lp->addWidget(lblTotalDias);
    lp->addStretch(1);
    coluna->addWidget(periodo);
    montaProgresso(progresso, area, coluna, QStringLiteral("Executando:"));
    coluna->addStretch(1);
    connect(Dt_Inicial, &QDateEdit::editingFinished, this, [this] { atualizaDias(); });
    connect(Dt_Final, &QDateEdit::editingFinished, this, [this] { atualizaDias(); });
    connect(btnSugerirData, &QPushButton::clicked, this, [this] {
        QDate d1 = Dt_Inicial->date(), d2 = Dt_Final->date();
        shell::forms::SugerePeriodo(d1, d2, 1);
        if (d1.isValid())
            Dt_Inicial->setDate(d1);
        if (d2.isValid())
            Dt_Final->setDate(d2);
        atualizaDias();
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmVendaMediaProdutos::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    const QString fabricante = NomeCategoriaPessoa(QStringLiteral("FABRICANTE"));
    if (!fabricante.isEmpty())
        lblFabricante->setText(fabricante + QLatin1Char(':'));
    const QDate hoje = shared::hoje();
    Dt_Inicial->setDate(hoje.addDays(-30));
    Dt_Final->setDate(hoje.addDays(-1));
    atualizaDias();
    progresso.mostra(false);
}

void TfrmVendaMediaProdutos::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] {
        QList<stock::ItemLista> produtos;
        for (const stock::ProdutoLista& p : stock::ListaProdutosMesclagem(false))
            produtos.append({p.id, p.nome});
        encheDemanda(lkProduto, produtos, QStringLiteral("<TODOS>"));
        encheDemanda(lkFabricante, stock::ListaFabricantes(), QStringLiteral("<TODOS>"));
        encheDemanda(lkTipoProduto, stock::ListaTiposProduto(), QStringLiteral("<TODOS>"));
        encheDemanda(lkGrupoProduto, stock::ListaGruposProduto(), QStringLiteral("<TODOS>"));
        encheDemanda(lkAplicacao, stock::ListaAtividades(), QStringLiteral("<TODAS>"));
    });
}

void TfrmVendaMediaProdutos::atualizaDias()
{
    const qint64 n = Dt_Inicial->date().daysTo(Dt_Final->date()) + 1;
    lblTotalDias->setText(QStringLiteral("( Totalizando %1 dias corridos )").arg(n));
}

stock::FiltroVendaMedia TfrmVendaMediaProdutos::filtro() const
{
    stock::FiltroVendaMedia f;
    f.produto = chaveDemanda(lkProduto);
    f.fabricante = chaveDemanda(lkFabricante);
    f.tipoProduto = chaveDemanda(lkTipoProduto);
    f.grupoProduto = chaveDemanda(lkGrupoProduto);
    f.atividade = chaveDemanda(lkAplicacao);
    f.inicio = Dt_Inicial->date();
    f.fim = Dt_Final->date();
    return f;
}

void TfrmVendaMediaProdutos::btnConfirmarClick()
{
    const stock::FiltroVendaMedia f = filtro();
    struct Esconde {
        ProgressoDemanda& p;
        ~Esconde() { p.mostra(false); }
    } esconde{progresso};
    progresso.mostra(true);
    {
        CursorEspera espera;
        stock::AtualizaVendaMedia(f, progresso.acompanha());
    }
    progresso.mostra(false);
    platform::ui::messageBox(QStringLiteral("Processamento executado com sucesso."), Icon::Warning);
}

// --- Planilha de Sugestão de Compra ---------------------------------------------------------

TfrmParRelSugestaoCompra::TfrmParRelSugestaoCompra(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelSugestaoCompra"));
    setWindowTitle(QStringLiteral("Planilha de Sugestão de Compra"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setMinimumWidth(btnConfirmar->fontMetrics().horizontalAdvance(QStringLiteral("Gerar Planilha")) + 32);
    QWidget* area = areaParametros();
    auto* coluna = new QVBoxLayout(area);

    auto* nome = new QLabel(QStringLiteral("&Nome da Planilha"), area);
    mskNomeArquivo = new QLineEdit(area);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    mskNomeArquivo->setMaxLength(120);
    nome->setBuddy(mskNomeArquivo);
    coluna->addWidget(nome);
    coluna->addWidget(mskNomeArquivo);

    auto* ordem = new QGroupBox(QStringLiteral("Ordenação da Planilha"), area);
    auto* lo = new QHBoxLayout(ordem);
    rbCodigo = new QRadioButton(QStringLiteral("Código do Produto"), ordem);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbCodigo->setChecked(true);
    rbNome = new QRadioButton(QStringLiteral("Nome do Produto"), ordem);
    rbNome->setObjectName(QStringLiteral("rbNome"));
    lo->addWidget(rbCodigo);
    lo->addWidget(rbNome);
    lo->addStretch(1);
    coluna->addWidget(ordem);

    auto* filtros = new QGroupBox(QStringLiteral("Filtros para Produtos"), area);
    auto* grade = new QGridLayout(filtros);
    int linha = 0;
    const auto campo = [&](const QString& rotulo, const char* nomeCampo) {
        QComboBox* c = listaDemanda(filtros, nomeCampo);
        auto* l = new QLabel(rotulo, filtros);
        l->setBuddy(c);
        grade->addWidget(l, linha / 2, (linha % 2) * 2);
        grade->addWidget(c, linha / 2, (linha % 2) * 2 + 1);
        ++linha;
        return c;
    };
    lkTipoProduto = campo(QStringLiteral("&Tipo de Produto"), "lkTipoProduto");
    lkGrupoProduto = campo(QStringLiteral("Gr&upo de Produto"), "lkGrupoProduto");
    lkAplicacao = campo(QStringLiteral("A&plicação do Produto"), "lkAplicacao");
    lkFornecedor = campo(QStringLiteral("F&ornecedor"), "lkFornecedor");
    lkTipoDemanda = campo(QStringLiteral("Tipo de &Demanda"), "lkTipoDemanda");
    lkClassificacaoABC = campo(QStringLiteral("C&lassificação ABC"), "lkClassificacaoABC");
    lkFabricante = campo(QStringLiteral("Fa&bricante"), "lkFabricante");
    ckbDisponivelCompra = caixaDemanda(filtros, QStringLiteral("Apenas Produtos Disponíveis para Compra"),
                                       "ckbDisponivelCompra", true);
    grade->addWidget(ckbDisponivelCompra, linha / 2, (linha % 2) * 2, 1, 2);
    coluna->addWidget(filtros);

    auto* provisao = new QGroupBox(QStringLiteral("Período para Provisionamento de Estoque"), area);
    auto* lpv = new QGridLayout(provisao);
    mskDias = new QLineEdit(QStringLiteral("7"), provisao);
    mskDias->setObjectName(QStringLiteral("mskDias"));
    mskDias->setMaxLength(3);
    mskDias->setMaximumWidth(60);
    mskDias->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), mskDias));
    auto* sugerir = new QLabel(QStringLiteral("&Sugerir as compras necessárias para os próximos"), provisao);
    sugerir->setBuddy(mskDias);
    lpv->addWidget(sugerir, 0, 0);
    lpv->addWidget(mskDias, 0, 1);
    lpv->addWidget(new QLabel(QStringLiteral("Dias"), provisao), 0, 2);
    lpv->addWidget(new QLabel(QStringLiteral("Este prazo será somado ao período para provisionar estoque de cada produto."),
                              provisao),
                   1, 0, 1, 4);
    lpv->setColumnStretch(3, 1);
    coluna->addWidget(provisao);
    ckbCriarTarefa = caixaDemanda(area, QString(), "ckbCriarTarefa", false);
    coluna->addWidget(ckbCriarTarefa);

    auto* recomendacoes = new QGroupBox(QStringLiteral("Recomendações Importantes"), area);
    auto* lr = new QGridLayout(recomendacoes);
    auto* texto = new QLabel(QStringLiteral("Periodicamente, faça a atualização da Venda Média e da Classificação ABC dos "
                                            "produtos para melhorar a qualidade da sugestão de compra."),
                             recomendacoes);
    texto->setWordWrap(true);
    btnAbrirVendaMediaProduto = new QPushButton(QStringLiteral("Atualizar a &Venda Média dos Produtos"), recomendacoes);
    btnAbrirVendaMediaProduto->setObjectName(QStringLiteral("btnAbrirVendaMediaProduto"));
    btnAbrirClassificacaoABC = new QPushButton(QStringLiteral("Atualizar a Classificação &ABC dos Produtos"), recomendacoes);
    btnAbrirClassificacaoABC->setObjectName(QStringLiteral("btnAbrirClassificacaoABC"));
    lr->addWidget(texto, 0, 0, 1, 2);
    lr->addWidget(btnAbrirVendaMediaProduto, 1, 0);
    lr->addWidget(btnAbrirClassificacaoABC, 1, 1);
    coluna->addWidget(recomendacoes);
    btnMostrarPlanilha = new QPushButton(QStringLiteral("&Mostrar Planilhas Geradas"), area);
    btnMostrarPlanilha->setObjectName(QStringLiteral("btnMostrarPlanilha"));
    auto* lb = new QHBoxLayout;
    lb->addWidget(btnMostrarPlanilha);
    lb->addStretch(1);
    coluna->addLayout(lb);
    coluna->addStretch(1);

    connect(mskDias, &QLineEdit::editingFinished, this, [this] { AtualizaTextoTarefa(); });
    connect(btnMostrarPlanilha, &QPushButton::clicked, this, [] {
        const QString pasta = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Sugestão de Compra"));
        QDir().mkpath(pasta);
        QDesktopServices::openUrl(QUrl::fromLocalFile(pasta));
    });
    connect(btnAbrirVendaMediaProduto, &QPushButton::clicked, this, [this] {
        abreTela(QStringLiteral("TfrmVendaMediaProdutos"), QStringLiteral("frmVendaMediaProdutos"), false);
    });
    connect(btnAbrirClassificacaoABC, &QPushButton::clicked, this, [this] {
        abreTela(QStringLiteral("TfrmAtualizarClassificacaoABCProdutos"), QStringLiteral("frmAtualizarClassificacaoABCProdutos"),
                 true);
    });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmParRelSugestaoCompra::abreTela(const QString& classe, const QString& nome, bool inicializa)
{
    auto* menu = qobject_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || menu->VerificaFormAtivo(classe, nome))
        return;
    QWidget* tela = menu->AbreTelaRegistrada(classe);
    if (auto* abc = qobject_cast<TfrmAtualizarClassificacaoABCProdutos*>(tela); abc && inicializa)
        abc->Inicializa();
}

void TfrmAtualizarClassificacaoABCProdutos::abertaPeloMenu()
{
    Inicializa();
    Dt_Inicial->selectAll();
}

void TfrmParRelSugestaoCompra::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    AtualizaTextoTarefa();
    mskNomeArquivo->setText(stock::NomePadraoSugestaoCompra(shared::hoje()));
}

void TfrmParRelSugestaoCompra::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    shell::runGuarded([this] {
        encheDemanda(lkTipoProduto, stock::ListaTiposProduto(), QString());
        encheDemanda(lkGrupoProduto, stock::ListaGruposProduto(), QString());
        encheDemanda(lkAplicacao, stock::ListaAtividades(), QString());
        encheDemanda(lkFornecedor, stock::ListaFornecedoresDemanda(), QString());
        encheDemanda(lkTipoDemanda, stock::OpcoesTabela(59), QString());
        encheDemanda(lkClassificacaoABC, stock::OpcoesTabela(60), QString());
        encheDemanda(lkFabricante, stock::ListaFabricantes(), QString());
    });
}

void TfrmParRelSugestaoCompra::AtualizaTextoTarefa()
{
    ckbCriarTarefa->setText(stock::TextoTarefaSugestao(shared::hoje(), mskDias->text().toInt()));
}

stock::FiltroSugestaoCompra TfrmParRelSugestaoCompra::filtro() const
{
    stock::FiltroSugestaoCompra f;
    f.tipoProduto = chaveDemanda(lkTipoProduto);
    f.grupoProduto = chaveDemanda(lkGrupoProduto);
    f.atividade = chaveDemanda(lkAplicacao);
    f.fornecedor = chaveDemanda(lkFornecedor);
    f.tipoDemanda = chaveDemanda(lkTipoDemanda);
    f.classeAbc = chaveDemanda(lkClassificacaoABC);
    f.fabricante = chaveDemanda(lkFabricante);
    f.disponivelCompra = ckbDisponivelCompra->isChecked();
    f.porNome = rbNome->isChecked();
    return f;
}

void TfrmParRelSugestaoCompra::btnConfirmarClick()
{
    stock::PedidoSugestaoCompra p;
    p.filtro = filtro();
    p.nome = mskNomeArquivo->text().trimmed();
    p.caminho = stock::CaminhoSugestaoCompra(p.nome, platform::programFolder());
    p.dias = mskDias->text();
    p.criaTarefa = ckbCriarTarefa->isChecked();
    p.idUsuario = shared::logUser();
    if (QFile::exists(p.caminho)) {
        if (platform::ui::messageBox(QStringLiteral("Já Existe um documento com este nome. Deseja sobrescrever o arquivo?"),
                                     Icon::Question, platform::ui::Yes | platform::ui::No,
                                     QStringLiteral(" Aviso do Sistema"), platform::ui::No)
            != platform::ui::Yes) {
            mskNomeArquivo->setFocus();
            return;
        }
        if (!QFile::remove(p.caminho)) {
            platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + p.nome
                                         + QStringLiteral("\nFeche este arquivo caso esteja em uso."),
                                     Icon::Warning);
            return;
        }
    }
    try {
        CursorEspera espera;
        stock::GeraSugestaoCompra(p);
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                                "programa Excel instalado nesta maquina."),
                                 Icon::Warning);
        return;
    }
    sNomeArquivo = p.caminho;
    shared::entregaPlanilha(p.caminho);
}

namespace stock::forms {

void installDemandaForms()
{
    const auto registra = [](const char* classe, QWidget* (*fabrica)(QWidget*)) {
        shell::registerForm(QLatin1String(classe), fabrica);
    };
    registra("TfrmAtualizarHistoricoDemandaProdutos",
             [](QWidget* p) -> QWidget* { return new TfrmAtualizarHistoricoDemandaProdutos(p); });
    registra("TfrmAtualizarDemandaPrevistaProdutos",
             [](QWidget* p) -> QWidget* { return new TfrmAtualizarDemandaPrevistaProdutos(p); });
    registra("TfrmAvaliarEstoqueProdutos", [](QWidget* p) -> QWidget* { return new TfrmAvaliarEstoqueProdutos(p); });
    registra("TfrmAtualizarClassificacaoABCProdutos",
             [](QWidget* p) -> QWidget* { return new TfrmAtualizarClassificacaoABCProdutos(p); });
    registra("TfrmVendaMediaProdutos", [](QWidget* p) -> QWidget* { return new TfrmVendaMediaProdutos(p); });
    registra("TfrmParRelSugestaoCompra", [](QWidget* p) -> QWidget* { return new TfrmParRelSugestaoCompra(p); });
    registra("TfrmAvaliacaoDemanda", [](QWidget* p) -> QWidget* { return new TfrmAvaliacaoDemanda(p); });
}

}  // namespace stock::forms
