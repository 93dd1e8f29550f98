#include "finance/forms/UnPrevisaoVendaRecebto.h"

#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnPrevisaoVendaRecebto.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/workbook/Workbook.h"
#include "shared/EntregaPlanilha.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnDatas.h"
#include "shared/UnProgresso.h"
#include "shared/UnShell.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

QDateEdit* dataPrevisao(const char* nome, QWidget* pai)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

// A number typed the Brazilian way, with `casas` decimals (0: whole days).
QLineEdit* numeroPrevisao(const char* nome, int casas, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setAlignment(Qt::AlignRight);
    const QString padrao = casas > 0 ? QStringLiteral("^\\d{0,12}(\\.\\d{3})*(,\\d{0,%1})?$").arg(casas) : QStringLiteral("^\\d{0,9}$");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), e));
    e->setMaximumWidth(130);
    return e;
}

Decimal valorPrevisao(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? Decimal() : Decimal::parseBrazilian(t).value_or(Decimal());
}

// Grey, read-only and skipped by the tab key.
void somenteLeitura(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    e->setPalette(p);
}

QLabel* rotuloPrevisao(const QString& texto, QWidget* alvo, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(alvo);
    return l;
}

// The first and last days of the next month.
std::pair<QDate, QDate> proximoMes()
{
    const QDate m = shared::hoje().addMonths(1);
    const QDate inicio(m.year(), m.month(), 1);
    return {inicio, QDate(m.year(), m.month(), m.daysInMonth())};
}

QHBoxLayout* periodoPrevisao(QDateEdit* inicial, QDateEdit* final, QWidget* pai)
{
    auto* l = new QHBoxLayout;
    l->addWidget(inicial);
    l->addWidget(new QLabel(QStringLiteral("a"), pai));
    l->addWidget(final);
    l->addStretch(1);
    return l;
}

}  // namespace

// --- processing ------------------------------------------------------------------------

TfrmProcessarPrevisaoVendaRecebto::TfrmProcessarPrevisaoVendaRecebto(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmProcessarPrevisaoVendaRecebto"));
    setWindowTitle(QStringLiteral("Processar Previsão de Vendas e Recebimentos"));
    auto* raiz = new QVBoxLayout(areaParametros());
    pc = new QTabWidget(areaParametros());
    pc->setObjectName(QStringLiteral("pc"));
    raiz->addWidget(pc);

    auto* geral = new QWidget;
    auto* fGeral = new QFormLayout(geral);
    dtInicial = dataPrevisao("dtInicial", geral);
    dtFinal = dataPrevisao("dtFinal", geral);
    fGeral->addRow(rotuloPrevisao(QStringLiteral("Perí&odo de"), dtInicial, geral), periodoPrevisao(dtInicial, dtFinal, geral));
    pc->addTab(geral, QStringLiteral("&1. Parâmetros Gerais"));

    auto* config = new QWidget;
    auto* grade = new QGridLayout(config);
    auto* medias = new QGroupBox(QStringLiteral("Faturamento Médio por Dia da Semana"), config);
    auto* fMedias = new QFormLayout(medias);
    const QString dias[] = {QStringLiteral("&Domingo"),      QStringLiteral("&Segunda-Feira"), QStringLiteral("&Terça-Feira"),
                            QStringLiteral("&Quarta-Feira"), QStringLiteral("Q&uinta-Feira"),  QStringLiteral("Se&xta-Feira"),
                            QStringLiteral("S&ábado")};
    for (int i = 0; i < 7; ++i) {
        const QByteArray nome = "ceVL_FAT_MEDIO_" + QByteArray::number(i + 1);
        ceVL_FAT_MEDIO[size_t(i)] = numeroPrevisao(nome.constData(), 2, medias);
        fMedias->addRow(rotuloPrevisao(dias[i], ceVL_FAT_MEDIO[size_t(i)], medias), ceVL_FAT_MEDIO[size_t(i)]);
    }
    grade->addWidget(medias, 0, 0, 3, 1);

    const auto grupo = [&](const QString& titulo, QLineEdit*& po, const char* nomePo, QLineEdit*& prazo, const char* nomePrazo,
                           const QString& atalhoPo, const QString& atalhoPrazo, int linha) {
        auto* g = new QGroupBox(titulo, config);
        auto* f = new QFormLayout(g);
        po = numeroPrevisao(nomePo, 2, g);
        auto* lPo = new QHBoxLayout;
        lPo->addWidget(po);
        lPo->addWidget(new QLabel(QStringLiteral("%"), g));
        lPo->addStretch(1);
        f->addRow(rotuloPrevisao(atalhoPo, po, g), lPo);
        prazo = numeroPrevisao(nomePrazo, 0, g);
        auto* lPrazo = new QHBoxLayout;
        lPrazo->addWidget(prazo);
        lPrazo->addWidget(new QLabel(QStringLiteral("dias"), g));
        lPrazo->addStretch(1);
        f->addRow(rotuloPrevisao(atalhoPrazo, prazo, g), lPrazo);
        grade->addWidget(g, linha, 1);
    };
    grupo(QStringLiteral("Vendas com Cartão de Crédito"), cePO_VENDA_CREDITO, "cePO_VENDA_CREDITO", ceQT_PRAZO_CREDITO,
          "ceQT_PRAZO_CREDITO", QStringLiteral("% das &Vendas"), QStringLiteral("P&razo para Recebto"), 0);
    grupo(QStringLiteral("Vendas com Cartão de Débito"), cePO_VENDA_DEBITO, "cePO_VENDA_DEBITO", ceQT_PRAZO_DEBITO,
          "ceQT_PRAZO_DEBITO", QStringLiteral("% das V&endas"), QStringLiteral("Pra&zo para Recebto"), 1);
    grupo(QStringLiteral("Vendas em Dinheiro"), edtPoVendas, "edtPoVendas", ceQT_PRAZO_DINHEIRO, "ceQT_PRAZO_DINHEIRO",
          QStringLiteral("% das Vendas"), QStringLiteral("Prazo para Rece&bto"), 2);
    edtPoVendas->setValidator(nullptr);
    edtPoVendas->setText(QStringLiteral("100,00"));
    somenteLeitura(edtPoVendas);
    pc->addTab(config, QStringLiteral("&2. Configurações"));

    setTabOrder(dtInicial, dtFinal);
    for (int i = 0; i < 6; ++i)
        setTabOrder(ceVL_FAT_MEDIO[size_t(i)], ceVL_FAT_MEDIO[size_t(i + 1)]);
    setTabOrder(ceVL_FAT_MEDIO[6], cePO_VENDA_CREDITO);
    setTabOrder(cePO_VENDA_CREDITO, ceQT_PRAZO_CREDITO);
    setTabOrder(ceQT_PRAZO_CREDITO, cePO_VENDA_DEBITO);
    setTabOrder(cePO_VENDA_DEBITO, ceQT_PRAZO_DEBITO);
    setTabOrder(ceQT_PRAZO_DEBITO, ceQT_PRAZO_DINHEIRO);

    for (QLineEdit* e : {cePO_VENDA_CREDITO, cePO_VENDA_DEBITO})
        connect(e, &QLineEdit::editingFinished, this, [this] { AtualizaPercentualDinheiro(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    // "&Fechar" keeps the settings; the window's close box does not.
    disconnect(btnFechar, &QPushButton::clicked, this, nullptr);
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] { GravaParametros(); });
        btnFecharClick();
    });
    resize(640, 420);
}

void TfrmProcessarPrevisaoVendaRecebto::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    pc->setCurrentIndex(0);
    const auto [inicio, fim] = proximoMes();
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    CarregaParametros();
    dtInicial->setFocus();
}

void TfrmProcessarPrevisaoVendaRecebto::CarregaParametros()
{
    const finance::ParametrosPrevisaoVenda p = finance::LeParametrosPrevisaoVenda(shared::mainConnection().IBTransaction);
    for (size_t i = 0; i < 7; ++i)
        ceVL_FAT_MEDIO[i]->setText(p.medias[i].toBrazilian(2, true));
    cePO_VENDA_CREDITO->setText(p.poCredito.toBrazilian(2, false));
    cePO_VENDA_DEBITO->setText(p.poDebito.toBrazilian(2, false));
    ceQT_PRAZO_CREDITO->setText(QString::number(p.prazoCredito));
    ceQT_PRAZO_DEBITO->setText(QString::number(p.prazoDebito));
    ceQT_PRAZO_DINHEIRO->setText(QString::number(p.prazoDinheiro));
    AtualizaPercentualDinheiro();
}

namespace {

finance::ParametrosPrevisaoVenda parametrosTela(const TfrmProcessarPrevisaoVendaRecebto& f)
{
    finance::ParametrosPrevisaoVenda p;
    for (size_t i = 0; i < 7; ++i)
        p.medias[i] = valorPrevisao(f.ceVL_FAT_MEDIO[i]);
    p.poCredito = valorPrevisao(f.cePO_VENDA_CREDITO);
    p.poDebito = valorPrevisao(f.cePO_VENDA_DEBITO);
    p.prazoCredito = f.ceQT_PRAZO_CREDITO->text().toInt();
    p.prazoDebito = f.ceQT_PRAZO_DEBITO->text().toInt();
    p.prazoDinheiro = f.ceQT_PRAZO_DINHEIRO->text().toInt();
    return p;
}

}  // namespace

void TfrmProcessarPrevisaoVendaRecebto::GravaParametros()
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    finance::GravaParametrosPrevisaoVenda(tr, parametrosTela(*this));
    tr.commit();
}

void TfrmProcessarPrevisaoVendaRecebto::AtualizaPercentualDinheiro()
{
    const Decimal dinheiro = Decimal(100) - valorPrevisao(cePO_VENDA_CREDITO) - valorPrevisao(cePO_VENDA_DEBITO);
    edtPoVendas->setText(dinheiro.toBrazilian(2, false));
}

void TfrmProcessarPrevisaoVendaRecebto::btnConfirmarClick()
{
    const finance::ParametrosPrevisaoVenda p = parametrosTela(*this);
    if (dtInicial->date() > dtFinal->date()) {
        pc->setCurrentIndex(0);
        dtInicial->setFocus();
    } else if (!finance::ValidaPercentuaisVenda(p.poCredito, p.poDebito).isEmpty()) {
        pc->setCurrentIndex(1);
        cePO_VENDA_CREDITO->setFocus();
    }
    MostraProgresso();
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Processando..."), QStringLiteral("Aguarde o processamento..."), 0,
                    std::max<int>(0, int(dtInicial->date().daysTo(dtFinal->date()))));
    finance::ProcessaPrevisaoVenda(shared::mainConnection().IBDezeridi, dtInicial->date(), dtFinal->date(), p,
                                   [] { IncrementaProgresso(); });
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso!"));
}

// --- the register ------------------------------------------------------------------------

TfrmConsultarPrevisaoVendaRecebto::TfrmConsultarPrevisaoVendaRecebto(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmConsultarPrevisaoVendaRecebto"), QStringLiteral("Previsões de Venda e Recebimento"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_ConsultarPrevisaoVenda;
    // One page with the four groups, so the sale and its three receipts
    // are read and typed together.
    QWidget* pagina1 = pagina(QStringLiteral("1.Previsão de Vendas e Recebimentos"), "TabSheet1");
    auto* grade = static_cast<QGridLayout*>(pagina1->layout());
    int linhaGrupo = 0;
    const auto grupo = [&](const QString& titulo, const char* nome) {
        auto* g = new QGroupBox(titulo, pagina1);
        g->setObjectName(QLatin1String(nome));
        auto* l = new QGridLayout(g);
        l->setColumnStretch(1, 1);
        l->setColumnStretch(3, 1);
        g->setProperty("proximo", 0);
        grade->addWidget(g, linhaGrupo++, 0, 1, 4);
        return g;
    };
    QWidget* p1 = grupo(QStringLiteral("Previsão de Vendas"), "gbPrevisaoVendas");
    QLineEdit* venda = campo(p1, "DT_VENDA", QStringLiteral("Data da Venda"));
    QLineEdit* dia = campo(p1, "calcDiaSemana", QStringLiteral("Dia da Semana"));
    QLineEdit* media = campo(p1, "VL_FAT_MEDIO", QStringLiteral("Faturamento Médio"));
    QLineEdit* aplicacao = campo(p1, "PO_FAT_MEDIO", QStringLiteral("% de Aplicação"));
    QLineEdit* projecao = campo(p1, "VL_PROJECAO_VENDA", QStringLiteral("Projeção de Vendas"));
    QWidget* p2 = grupo(QStringLiteral("Cartão de Crédito"), "gbCartaoCredito");
    QLineEdit* poCredito = campo(p2, "PO_VENDA_CREDITO", QStringLiteral("% Venda Crédito"));
    QLineEdit* credito = campo(p2, "VL_VENDA_CREDITO", QStringLiteral("Venda Crédito"));
    QLineEdit* prazoCredito = campo(p2, "QT_PRAZO_CREDITO", QStringLiteral("Prazo (dias)"));
    QLineEdit* recebCredito = campo(p2, "DT_RECEB_CREDITO", QStringLiteral("Data Recebto"));
    QWidget* p3 = grupo(QStringLiteral("Cartão de Débito"), "gbCartaoDebito");
    QLineEdit* poDebito = campo(p3, "PO_VENDA_DEBITO", QStringLiteral("% Venda Débito"));
    QLineEdit* debito = campo(p3, "VL_VENDA_DEBITO", QStringLiteral("Venda Débito"));
    QLineEdit* prazoDebito = campo(p3, "QT_PRAZO_DEBITO", QStringLiteral("Prazo (dias)"));
    QLineEdit* recebDebito = campo(p3, "DT_RECEB_DEBITO", QStringLiteral("Data Recebto"));
    QWidget* p4 = grupo(QStringLiteral("Dinheiro"), "gbDinheiro");
    QLineEdit* poDinheiro = campo(p4, "calcPO_VENDA_DINHEIRO", QStringLiteral("% Venda Dinheiro"));
    QLineEdit* dinheiro = campo(p4, "VL_VENDA_DINHEIRO", QStringLiteral("Venda Dinheiro"));
    QLineEdit* prazoDinheiro = campo(p4, "QT_PRAZO_DINHEIRO", QStringLiteral("Prazo (dias)"));
    QLineEdit* recebDinheiro = campo(p4, "DT_RECEB_DINHEIRO", QStringLiteral("Data Recebto"));
    for (QLineEdit* e : {dia, projecao, credito, recebCredito, debito, recebDebito, poDinheiro, dinheiro, recebDinheiro}) {
        somenteLeitura(e);
        binder->setReadOnly(e, true);
    }
    // The grid's titles.
    titulo("calcDiaSemana", QStringLiteral("Dia da Semana"));
    titulo("QT_PRAZO_CREDITO", QStringLiteral("Prazo Crédito"));
    titulo("DT_RECEB_CREDITO", QStringLiteral("Data Recbto Crédito"));
    titulo("QT_PRAZO_DEBITO", QStringLiteral("Prazo Débito"));
    titulo("DT_RECEB_DEBITO", QStringLiteral("Data Recebto Débito"));
    titulo("QT_PRAZO_DINHEIRO", QStringLiteral("Prazo Dinheiro"));
    titulo("DT_RECEB_DINHEIRO", QStringLiteral("Data Recebto Dinheiro"));
    for (QLineEdit* e : {venda, media, aplicacao, poCredito, prazoCredito, poDebito, prazoDebito, prazoDinheiro})
        connect(e, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { CalculaPrevisao(); }); });
    // The grid's columns are laid out by the view: the dataset keeps its
    // key first, as the saving needs.
    if (auto* modelo = qobject_cast<platform::ui::DataSetModel*>(DBGrid1->model()))
        connect(modelo, &QAbstractItemModel::modelReset, this, [this] { OrdenaGrade(); });
    OrdenaGrade();
    resize(820, 500);
}

void TfrmConsultarPrevisaoVendaRecebto::OrdenaGrade()
{
    static const char* const kColunasGradePrevisao[] = {
        "DT_VENDA",        "calcDiaSemana",   "VL_FAT_MEDIO",          "PO_FAT_MEDIO",      "VL_PROJECAO_VENDA", "PO_VENDA_CREDITO",
        "VL_VENDA_CREDITO", "QT_PRAZO_CREDITO", "DT_RECEB_CREDITO",      "PO_VENDA_DEBITO",   "VL_VENDA_DEBITO",   "QT_PRAZO_DEBITO",
        "DT_RECEB_DEBITO", "calcPO_VENDA_DINHEIRO", "VL_VENDA_DINHEIRO", "QT_PRAZO_DINHEIRO", "DT_RECEB_DINHEIRO"};
    auto* modelo = qobject_cast<platform::ui::DataSetModel*>(DBGrid1->model());
    platform::db::DataSet* ds = NomeDataSet;
    if (!modelo || !ds)
        return;
    QHeaderView* cabecalho = DBGrid1->horizontalHeader();
    const int colunas = modelo->columnCount();
    std::vector<int> posicao(size_t(std::max(colunas, 0)), -1);
    for (int c = 0; c < colunas; ++c) {
        for (int i = 0; i < int(std::size(kColunasGradePrevisao)); ++i)
            if (modelo->datasetColumn(c) == ds->fieldIndex(QLatin1String(kColunasGradePrevisao[i])))
                posicao[size_t(c)] = i;
        // The key and the weekday number stay out of sight.
        DBGrid1->setColumnHidden(c, posicao[size_t(c)] < 0);
    }
    for (int destino = 0; destino < int(std::size(kColunasGradePrevisao)); ++destino)
        for (int c = 0; c < colunas; ++c)
            if (posicao[size_t(c)] == destino)
                cabecalho->moveSection(cabecalho->visualIndex(c), destino);
}

void TfrmConsultarPrevisaoVendaRecebto::CalculaPrevisao()
{
    if (NomeDataSet && platform::db::editando(*NomeDataSet))
        finance::CalculaPrevisaoRegistro(*NomeDataSet);
}

// --- the workbooks ------------------------------------------------------------------------

TfrmPlanilhaPrevisaoBase::TfrmPlanilhaPrevisaoBase(QWidget* parent, const char* nome, const QString& titulo, const QString& botao,
                                                   const QString& nomePlanilha, bool empresa)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    btnConfirmar->setText(botao);
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width() + 16));
    auto* raiz = new QVBoxLayout(areaParametros());
    pc = new QTabWidget(areaParametros());
    pc->setObjectName(QStringLiteral("pc"));
    raiz->addWidget(pc);
    auto* geral = new QWidget;
    auto* fGeral = new QFormLayout(geral);
    dtInicial = dataPrevisao("dtInicial", geral);
    dtFinal = dataPrevisao("dtFinal", geral);
    fGeral->addRow(rotuloPrevisao(QStringLiteral("Perí&odo de"), dtInicial, geral), periodoPrevisao(dtInicial, dtFinal, geral));
    pc->addTab(geral, QStringLiteral("&1.Parâmetros Gerais"));
    auto* outras = new QWidget;
    auto* fOutras = new QFormLayout(outras);
    if (empresa) {
        lkNossaEmpresa = new QComboBox(outras);
        lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
        lkNossaEmpresa->setMinimumContentsLength(30);
        fOutras->addRow(rotuloPrevisao(QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa, outras), lkNossaEmpresa);
    }
    edtNomeRelatorio = new QLineEdit(nomePlanilha, outras);
    edtNomeRelatorio->setObjectName(QStringLiteral("edtNomeRelatorio"));
    edtNomeRelatorio->setMaxLength(120);
    edtNomeRelatorio->setMinimumWidth(320);
    fOutras->addRow(rotuloPrevisao(QStringLiteral("&Nome da Planilha"), edtNomeRelatorio, outras), edtNomeRelatorio);
    pc->addTab(outras, QStringLiteral("&2.Outras Opções"));
    setTabOrder(dtInicial, dtFinal);
    if (lkNossaEmpresa)
        setTabOrder(lkNossaEmpresa, edtNomeRelatorio);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 200);
}

void TfrmPlanilhaPrevisaoBase::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    pc->setCurrentIndex(0);
    const auto [inicio, fim] = proximoMes();
    dtInicial->setDate(inicio);
    dtFinal->setDate(fim);
    dtInicial->setFocus();
}

void TfrmPlanilhaPrevisaoBase::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    if (!lkNossaEmpresa || !dmLookUp)
        return;
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

void TfrmPlanilhaPrevisaoBase::btnConfirmarClick()
{
    if (edtNomeRelatorio->text().trimmed().isEmpty()) {
        pc->setCurrentIndex(1);
        edtNomeRelatorio->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o Nome da Planilha."));
    }
    try {
        sNomeArquivo = gera();
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::refuse(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\n"
                                            "programa Excel instalado nesta máquina."));
    }
    shared::entregaPlanilha(sNomeArquivo, QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + sNomeArquivo,
                            platform::ui::Icon::Warning);
}

TfrmGerarPlanilhaPrevisaoVendasRecebto::TfrmGerarPlanilhaPrevisaoVendasRecebto(QWidget* parent)
    : TfrmPlanilhaPrevisaoBase(parent, "frmGerarPlanilhaPrevisaoVendasRecebto",
                               QStringLiteral("Gerar Planilha da Previsão de Vendas e Recebimentos"), QStringLiteral("&Gerar Excel"),
                               QStringLiteral("Planilha de Previsão de Vendas e Recebto"), false)
{
}

QString TfrmGerarPlanilhaPrevisaoVendasRecebto::gera()
{
    return finance::GeraPlanilhaPrevisaoVendas(shared::mainConnection().IBTransaction, dtInicial->date(), dtFinal->date(),
                                               edtNomeRelatorio->text());
}

TfrmGerarPlanilhaProjetadoRealizado::TfrmGerarPlanilhaProjetadoRealizado(QWidget* parent)
    : TfrmPlanilhaPrevisaoBase(parent, "frmGerarPlanilhaProjetadoRealizado",
                               QStringLiteral("Gerar Planilha de Recebimento Projetado x Realizado"), QStringLiteral("&Gerar Planilha"),
                               QStringLiteral("Planilha de Recebimento Projetado x Realizado"), false)
{
}

QString TfrmGerarPlanilhaProjetadoRealizado::gera()
{
    return finance::GeraPlanilhaProjetadoRealizado(shared::mainConnection().IBTransaction, dtInicial->date(), dtFinal->date(),
                                                   edtNomeRelatorio->text());
}

TfrmGerarPlanilhaFluxoCaixaDiario::TfrmGerarPlanilhaFluxoCaixaDiario(QWidget* parent)
    : TfrmPlanilhaPrevisaoBase(parent, "frmGerarPlanilhaFluxoCaixaDiario", QStringLiteral("Planilha do Fluxo de Caixa Diário"),
                               QStringLiteral("&Gerar Planilha"), QStringLiteral("Planilha do Fluxo de Caixa Diário"), true)
{
}

void TfrmGerarPlanilhaFluxoCaixaDiario::FormShow()
{
    TfrmPlanilhaPrevisaoBase::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

QString TfrmGerarPlanilhaFluxoCaixaDiario::gera()
{
    return finance::GeraPlanilhaFluxoCaixaDiario(shared::mainConnection().IBTransaction, dtInicial->date(), dtFinal->date(),
                                                 lkNossaEmpresa->currentData().toInt(), edtNomeRelatorio->text());
}

namespace finance::forms {

void installPrevisaoVendaRecebto()
{
    shell::registerForm(QStringLiteral("TfrmProcessarPrevisaoVendaRecebto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmProcessarPrevisaoVendaRecebto(parent); });
    shell::registerForm(QStringLiteral("TfrmConsultarPrevisaoVendaRecebto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarPrevisaoVendaRecebto(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaPrevisaoVendasRecebto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaPrevisaoVendasRecebto(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaProjetadoRealizado"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaProjetadoRealizado(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaFluxoCaixaDiario"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaFluxoCaixaDiario(parent); });
}

}  // namespace finance::forms
