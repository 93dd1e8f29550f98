#include "finance/forms/UnSaldoContasCorrentes.h"
#include "shared/UnDatas.h"

#include "finance/UnCadastrosContaMotivo.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using platform::Decimal;

namespace finance::forms {

// The grid of a balance screen: the columns read from the screen's rows,
// one of them the tick as a check box (Space or a click toggles it).
class ModeloSaldos : public QAbstractTableModel {
public:
    struct Coluna {
        QString titulo;
        std::function<QVariant(int)> valor;  // text, Decimal or QDate
    };
    ModeloSaldos(std::vector<Coluna> colunas, std::function<int()> linhas, std::function<bool(int)> marcada,
                 std::function<void(int, bool)> marca, QObject* parent)
        : QAbstractTableModel(parent), colunas_(std::move(colunas)), linhas_(std::move(linhas)), marcada_(std::move(marcada)),
          marca_(std::move(marca))
    {
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : linhas_(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(colunas_.size()) + 1; }
    bool marca(int c) const { return c == int(colunas_.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        if (marca(i.column())) {
            if (role == Qt::CheckStateRole)
                return marcada_(i.row()) ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        const QVariant v = colunas_[i.column()].valor(i.row());
        if (role == Qt::TextAlignmentRole)
            return v.metaType().id() == QMetaType::QString ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                           : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>())
            return v.value<Decimal>().toBrazilian(2, true);
        if (v.metaType().id() == QMetaType::QDate)
            return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        return v;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (marca(i.column()))
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override
    {
        if (!marca(i.column()) || role != Qt::CheckStateRole)
            return false;
        marca_(i.row(), v.toInt() == Qt::Checked);
        emit dataChanged(i, i);
        return true;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return marca(s) ? QVariant(titulo_) : QVariant(colunas_[s].titulo);
    }
    void recarrega()
    {
        beginResetModel();
        endResetModel();
    }
    QString titulo_;

private:
    std::vector<Coluna> colunas_;
    std::function<int()> linhas_;
    std::function<bool(int)> marcada_;
    std::function<void(int, bool)> marca_;
};

}  // namespace finance::forms

using finance::forms::ModeloSaldos;

namespace {

QLineEdit* valor(QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(110);
    return e;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QComboBox* grupos(QWidget* pai)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QStringLiteral("lkGrupoConta"));
    c->setMinimumContentsLength(20);
    return c;
}

void encheGrupos(QComboBox* c)
{
    const QVariant atual = c->currentData();
    const bool antes = c->blockSignals(true);
    c->clear();
    c->addItem(QStringLiteral("<TODOS>"), 0);
    for (const finance::ItemEscolha& i : finance::itensLista(shared::mainConnection().IBTransaction, QStringLiteral("gruposConta")))
        c->addItem(i.texto, i.chave);
    c->setCurrentIndex(std::max(0, c->findData(atual.isValid() ? atual : QVariant(0))));
    c->blockSignals(antes);
}

QString texto(Decimal d)
{
    return d.toBrazilian(2, true);
}

void preparaGrade(QTableView* g)
{
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(false);
}

}  // namespace

// --- Consulta Saldo das Contas Correntes -----------------------------------------

TfrmConsultaSaldoContasCorrentes::TfrmConsultaSaldoContasCorrentes(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultaSaldoContasCorrentes"));
    setWindowTitle(QStringLiteral("Consulta Saldo das Contas Correntes"));
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* rData = new QLabel(QStringLiteral("Data de &Referência"), this);
    rData->setBuddy(DateEdit1);
    lkGrupoConta = grupos(this);
    auto* rGrupo = new QLabel(QStringLiteral("&Grupo de C/C"), this);
    rGrupo->setBuddy(lkGrupoConta);
    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("&Atualizar"));
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral("&Selecionar Todas"));
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("&Desmarcar Todas"));
    for (QWidget* w : std::initializer_list<QWidget*>{rData, DateEdit1, rGrupo, lkGrupoConta, BitBtn1, BitBtn2, BitBtn3})
        topo->addWidget(w);
    topo->addStretch(1);
    l->addLayout(topo);
    // The two balance screens count different things: this one the account
    // movements, the other the settled titles. Each says which.
    lblBase = new QLabel(QStringLiteral("Saldos pelos Movimentos de Conta Corrente: uma baixa de conta a pagar ou a receber"
                                        " entra aqui quando tem um Movimento de Conta Corrente vinculado (aba \"5. Baixa\")."),
                         this);
    lblBase->setObjectName(QStringLiteral("lblBase"));
    lblBase->setWordWrap(true);
    l->addWidget(lblBase);

    DBGrid1 = new QTableView(this);
    preparaGrade(DBGrid1);
    using C = ModeloSaldos::Coluna;
    modelo_ = new ModeloSaldos(
        {
            C{QStringLiteral("Conta Corrente"), [this](int r) { return QVariant(mmTable[r].nome); }},
            C{QStringLiteral("Saldo Atual"), [this](int r) { return QVariant::fromValue(mmTable[r].atual); }},
            C{QStringLiteral("No Dia"), [this](int r) { return QVariant(mmTable[r].dataAtual); }},
            C{QStringLiteral("Saldo Futuro"), [this](int r) { return QVariant::fromValue(mmTable[r].futuro); }},
            C{QStringLiteral("No Dia"), [this](int r) { return QVariant(mmTable[r].dataFuturo); }},
            C{QStringLiteral("Saldo Extrato"), [this](int r) { return QVariant::fromValue(mmTable[r].extrato); }},
            C{QStringLiteral("No Dia"), [this](int r) { return QVariant(mmTable[r].dataExtrato); }},
        },
        [this] { return int(mmTable.size()); }, [this](int r) { return mmTable[r].marcada; },
        [this](int r, bool m) { Marca(r, m); }, this);
    modelo_->titulo_ = QStringLiteral("Seleciona");
    DBGrid1->setModel(modelo_);
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    l->addWidget(DBGrid1, 1);

    auto* resumoBox = new QGroupBox(this);
    auto* g = new QGridLayout(resumoBox);
    const QString colunas[] = {QStringLiteral("Qtde"), QStringLiteral("Saldo Atual"), QStringLiteral("Saldo Futuro"),
                               QStringLiteral("Saldo Extrato")};
    const QString linhas[] = {QStringLiteral("Contas Selecionadas:"), QStringLiteral("Contas não Selecionadas:"),
                              QStringLiteral("Total das Contas:")};
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(colunas[c], resumoBox), 0, c + 1, Qt::AlignCenter);
    int n = 1;
    for (int r = 0; r < 3; ++r) {
        g->addWidget(new QLabel(linhas[r], resumoBox), r + 1, 0);
        for (int c = 0; c < 4; ++c) {
            CurrencyEdit[r][c] = valor(resumoBox);
            g->addWidget(CurrencyEdit[r][c], r + 1, c + 1);
        }
    }
    // The designed names: the balances 1 to 9 by column, the counts 10 to 12.
    for (int c = 1; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            CurrencyEdit[r][c]->setObjectName(QStringLiteral("CurrencyEdit%1").arg(n++));
    for (int r = 0; r < 3; ++r)
        CurrencyEdit[r][0]->setObjectName(QStringLiteral("CurrencyEdit%1").arg(10 + r));
    l->addWidget(resumoBox);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn3Click(); }); });
    connect(DateEdit1, &QDateEdit::dateChanged, this, [this] { LimpaMemoryTable(); });
    setTabOrder(DateEdit1, lkGrupoConta);
    setTabOrder(lkGrupoConta, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, DBGrid1);
    mostraResumo();
    resize(1000, 560);
}

void TfrmConsultaSaldoContasCorrentes::FormShow()
{
    TfrmFormPadrao::FormShow();
    DateEdit1->setDate(shared::hoje());
}

void TfrmConsultaSaldoContasCorrentes::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    encheGrupos(lkGrupoConta);
}

void TfrmConsultaSaldoContasCorrentes::LimpaMemoryTable()
{
    mmTable.clear();
    resumo = finance::ResumoMarcacao();
    modelo_->recarrega();
    mostraResumo();
}

void TfrmConsultaSaldoContasCorrentes::BitBtn1Click()
{
    if (!DateEdit1->date().isValid()) {
        platform::ui::showWarning(QStringLiteral("Data incorreta !"));
        DateEdit1->setFocus();
        return;
    }
    mmTable = finance::SaldosContasMovimento(shared::mainConnection().IBTransaction, DateEdit1->date(),
                                             lkGrupoConta->currentData().toInt(), shell::userDataRestrictions().restricaoFinanceira);
    resumo = finance::ResumoContas(mmTable);
    modelo_->recarrega();
    mostraResumo();
    if (!mmTable.empty())
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
}

void TfrmConsultaSaldoContasCorrentes::BitBtn2Click()
{
    BitBtn1Click();
    for (int i = 0; i < int(mmTable.size()); ++i)
        Marca(i, true);
    modelo_->recarrega();
    if (!mmTable.empty())
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
}

void TfrmConsultaSaldoContasCorrentes::BitBtn3Click()
{
    BitBtn1Click();
}

void TfrmConsultaSaldoContasCorrentes::Marca(int linha, bool marcada)
{
    if (linha < 0 || linha >= int(mmTable.size()) || mmTable[linha].marcada == marcada)
        return;
    mmTable[linha].marcada = marcada;
    finance::MudaMarcacao(resumo, mmTable[linha]);
    mostraResumo();
}

void TfrmConsultaSaldoContasCorrentes::mostraResumo()
{
    const finance::LadoResumo* lados[] = {&resumo.marcadas, &resumo.desmarcadas, &resumo.total};
    for (int r = 0; r < 3; ++r) {
        CurrencyEdit[r][0]->setText(QString::number(lados[r]->qtde));
        CurrencyEdit[r][1]->setText(texto(lados[r]->atual));
        CurrencyEdit[r][2]->setText(texto(lados[r]->futuro));
        CurrencyEdit[r][3]->setText(texto(lados[r]->extrato));
    }
}

// --- Saldo das Contas Correntes ----------------------------------------------------

TfrmPesquisaSaldoContaCorrente::TfrmPesquisaSaldoContaCorrente(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmPesquisaSaldoContaCorrente"));
    setWindowTitle(QStringLiteral("Saldo das Contas Correntes"));
    // The balances are shown, not printed.
    btnConfirmar->hide();
    QWidget* area = areaParametros();
    auto* l = new QVBoxLayout(area);
    auto* topo = new QHBoxLayout;
    dtReferencia = new QDateEdit(area);
    dtReferencia->setObjectName(QStringLiteral("dtReferencia"));
    dtReferencia->setCalendarPopup(true);
    dtReferencia->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* rData = new QLabel(QStringLiteral("&Data de Referência"), area);
    rData->setBuddy(dtReferencia);
    lkGrupoConta = grupos(area);
    auto* rGrupo = new QLabel(QStringLiteral("&Grupo de C/C"), area);
    rGrupo->setBuddy(lkGrupoConta);
    btnAtualizarSaldo = botao(area, "btnAtualizarSaldo", QStringLiteral("&Atualizar Saldos"));
    for (QWidget* w : std::initializer_list<QWidget*>{rData, dtReferencia, rGrupo, lkGrupoConta, btnAtualizarSaldo})
        topo->addWidget(w);
    topo->addStretch(1);
    l->addLayout(topo);
    // The two balance screens count different things: this one the settled
    // titles, the other the account movements. Each says which.
    lblBase = new QLabel(QStringLiteral("Saldos pelas baixas das contas a pagar e a receber, com ou sem Movimento de Conta"
                                        " Corrente vinculado (Contas Correntes > Consulta Saldo conta só os movimentos)."),
                         area);
    lblBase->setObjectName(QStringLiteral("lblBase"));
    lblBase->setWordWrap(true);
    l->addWidget(lblBase);

    DBGrid1 = new QTableView(area);
    preparaGrade(DBGrid1);
    using C = ModeloSaldos::Coluna;
    modelo_ = new ModeloSaldos(
        {
            C{QStringLiteral("Grupo de C/C"), [this](int r) { return QVariant(cdsContaCorrente[r].grupo); }},
            C{QStringLiteral("Nome da Conta"), [this](int r) { return QVariant(cdsContaCorrente[r].nome); }},
            C{QStringLiteral("Saldo Atual"), [this](int r) { return QVariant::fromValue(cdsContaCorrente[r].atual); }},
            C{QStringLiteral("Saldo Extrato"), [this](int r) { return QVariant::fromValue(cdsContaCorrente[r].extrato); }},
        },
        [this] { return int(cdsContaCorrente.size()); }, [this](int r) { return cdsContaCorrente[r].marcada; },
        [this](int r, bool m) { Marca(r, m); }, this);
    modelo_->titulo_ = QStringLiteral("Marcado");
    DBGrid1->setModel(modelo_);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto* meio = new QHBoxLayout;
    meio->addWidget(DBGrid1, 1);
    auto* marcas = new QVBoxLayout;
    btnMarcarTodos = botao(area, "btnMarcarTodos", QStringLiteral("&Marcar Todas"));
    btnDesmarcarTodos = botao(area, "btnDesmarcarTodos", QStringLiteral("D&esmarcar Todas"));
    btnInverterSelecao = botao(area, "btnInverterSelecao", QStringLiteral("&Inverter Seleção"));
    for (QPushButton* b : {btnMarcarTodos, btnDesmarcarTodos, btnInverterSelecao})
        marcas->addWidget(b);
    marcas->addStretch(1);
    meio->addLayout(marcas);
    l->addLayout(meio, 1);

    auto* baixo = new QHBoxLayout;
    auto* detalhes = new QGroupBox(QStringLiteral("Dados da Conta Corrente"), area);
    auto* ld = new QVBoxLayout(detalhes);
    lblNomeContaCorrente = new QLabel(detalhes);
    lblCodigoBanco = new QLabel(detalhes);
    lblDadosContaCorrente = new QLabel(detalhes);
    lblTitularConta = new QLabel(detalhes);
    lblNomeContaCorrente->setObjectName(QStringLiteral("lblNomeContaCorrente"));
    lblCodigoBanco->setObjectName(QStringLiteral("lblCodigoBanco"));
    lblDadosContaCorrente->setObjectName(QStringLiteral("lblDadosContaCorrente"));
    lblTitularConta->setObjectName(QStringLiteral("lblTitularConta"));
    for (QLabel* x : {lblNomeContaCorrente, lblCodigoBanco, lblDadosContaCorrente, lblTitularConta}) {
        x->setMinimumWidth(360);
        ld->addWidget(x);
    }
    auto* consultas = new QHBoxLayout;
    btnConsultarBanco = botao(detalhes, "btnConsultarBanco", QStringLiteral("&Banco"));
    btnConsultarTitular = botao(detalhes, "btnConsultarTitular", QStringLiteral("&Titular"));
    btnConsultarContaCorrente = botao(detalhes, "btnConsultarContaCorrente", QStringLiteral("&Conta Corrente"));
    for (QPushButton* b : {btnConsultarBanco, btnConsultarTitular, btnConsultarContaCorrente})
        consultas->addWidget(b);
    consultas->addStretch(1);
    ld->addLayout(consultas);
    baixo->addWidget(detalhes, 1);

    auto* resumoBox = new QGroupBox(QStringLiteral("Resumo da Marcação"), area);
    auto* g = new QGridLayout(resumoBox);
    const QString colunas[] = {QStringLiteral("Qtde"), QStringLiteral("Saldo Atual"), QStringLiteral("Saldo Extrato")};
    const QString linhas[] = {QStringLiteral("Marcadas:"), QStringLiteral("Desmarcadas:"), QStringLiteral("Total:")};
    const char* const nomes[3][3] = {{"ceQtdeMarcado", "ceSaldoAtualMarcado", "ceSaldoExtratoMarcado"},
                                     {"ceQtdeDesmarcado", "ceSaldoAtualDesmarcado", "ceSaldoExtratoDesmarcado"},
                                     {"ceQtdeTotal", "ceSaldoAtualTotal", "ceSaldoExtratoTotal"}};
    for (int c = 0; c < 3; ++c)
        g->addWidget(new QLabel(colunas[c], resumoBox), 0, c + 1, Qt::AlignCenter);
    for (int r = 0; r < 3; ++r) {
        g->addWidget(new QLabel(linhas[r], resumoBox), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            ceResumo[r][c] = valor(resumoBox);
            ceResumo[r][c]->setObjectName(QLatin1String(nomes[r][c]));
            g->addWidget(ceResumo[r][c], r + 1, c + 1);
        }
    }
    baixo->addWidget(resumoBox);

    auto* objetivo = new QGroupBox(QStringLiteral("Objetivo de Saldo"), area);
    auto* lo = new QGridLayout(objetivo);
    rbSaldoExtrato = new QRadioButton(QStringLiteral("Saldo E&xtrato"), objetivo);
    rbSaldoAtual = new QRadioButton(QStringLiteral("Saldo At&ual"), objetivo);
    rbSaldoExtrato->setObjectName(QStringLiteral("rgTipoSaldo0"));
    rbSaldoAtual->setObjectName(QStringLiteral("rgTipoSaldo1"));
    rbSaldoExtrato->setChecked(true);
    ceObjetivoSaldo = new QLineEdit(objetivo);
    ceObjetivoSaldo->setObjectName(QStringLiteral("ceObjetivoSaldo"));
    ceObjetivoSaldo->setAlignment(Qt::AlignRight);
    ceObjetivoSaldo->setText(QStringLiteral("0,00"));
    auto* rObj = new QLabel(QStringLiteral("&Objetivo"), objetivo);
    rObj->setBuddy(ceObjetivoSaldo);
    lblObjetivoSaldo = new QLabel(QStringLiteral("Falta/Sobra: R$ 0,00"), objetivo);
    lblObjetivoSaldo->setObjectName(QStringLiteral("lblObjetivoSaldo"));
    lblObjetivoSaldo->setMinimumWidth(180);
    lo->addWidget(rbSaldoExtrato, 0, 0);
    lo->addWidget(rbSaldoAtual, 0, 1);
    lo->addWidget(rObj, 1, 0);
    lo->addWidget(ceObjetivoSaldo, 1, 1);
    lo->addWidget(lblObjetivoSaldo, 2, 0, 1, 2);
    baixo->addWidget(objetivo);
    l->addLayout(baixo);

    const auto ao = [this](QPushButton* b, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [acao] { shell::runGuarded(acao); });
    };
    ao(btnAtualizarSaldo, [this] { AtualizaSaldos(); });
    ao(btnMarcarTodos, [this] { MarcaContas(QLatin1Char('S')); });
    ao(btnDesmarcarTodos, [this] { MarcaContas(QLatin1Char('N')); });
    ao(btnInverterSelecao, [this] { MarcaContas(QLatin1Char('I')); });
    ao(btnConsultarBanco, [this] {
        if (const int r = linhaAtual(); r >= 0)
            abre(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa,"), cdsContaCorrente[r].idBanco);
    });
    ao(btnConsultarTitular, [this] {
        if (const int r = linhaAtual(); r >= 0)
            abre(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa,"), cdsContaCorrente[r].idTitular);
    });
    ao(btnConsultarContaCorrente, [this] {
        if (const int r = linhaAtual(); r >= 0)
            abre(QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("id_conta,"), cdsContaCorrente[r].idConta);
    });
    connect(lkGrupoConta, qOverload<int>(&QComboBox::activated), this, [this] { shell::runGuarded([this] { AtualizaSaldos(); }); });
    connect(ceObjetivoSaldo, &QLineEdit::editingFinished, this, [this] { pc_CalculaObjetivoSaldo(); });
    connect(rbSaldoExtrato, &QRadioButton::toggled, this, [this] { pc_CalculaObjetivoSaldo(); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { shell::runGuarded([this, i] { MostraDetalhesConta(i.row()); }); });
    setTabOrder(dtReferencia, lkGrupoConta);
    setTabOrder(lkGrupoConta, btnAtualizarSaldo);
    setTabOrder(btnAtualizarSaldo, DBGrid1);
    setTabOrder(DBGrid1, btnMarcarTodos);
    setTabOrder(btnMarcarTodos, btnDesmarcarTodos);
    setTabOrder(btnDesmarcarTodos, btnInverterSelecao);
    setTabOrder(btnInverterSelecao, btnConsultarBanco);
    setTabOrder(btnConsultarBanco, btnConsultarTitular);
    setTabOrder(btnConsultarTitular, btnConsultarContaCorrente);
    setTabOrder(btnConsultarContaCorrente, rbSaldoExtrato);
    setTabOrder(rbSaldoExtrato, ceObjetivoSaldo);
    resize(1160, 600);
}

void TfrmPesquisaSaldoContaCorrente::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtReferencia->setDate(shared::hoje());
    resumo = finance::ResumoMarcacao();
    mostraResumo();
    for (QLabel* x : {lblNomeContaCorrente, lblCodigoBanco, lblDadosContaCorrente, lblTitularConta})
        x->clear();
    encheGrupos(lkGrupoConta);
    AtualizaSaldos();
}

void TfrmPesquisaSaldoContaCorrente::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    encheGrupos(lkGrupoConta);
}

void TfrmPesquisaSaldoContaCorrente::AtualizaSaldos()
{
    cdsContaCorrente = finance::SaldosContasTitulos(shared::mainConnection().IBTransaction, dtReferencia->date(),
                                                    lkGrupoConta->currentData().toInt(),
                                                    shell::userDataRestrictions().restricaoFinanceira);
    resumo = finance::ResumoContas(cdsContaCorrente);
    modelo_->recarrega();
    mostraResumo();
    if (!cdsContaCorrente.empty())
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
    MostraDetalhesConta(0);
    pc_CalculaObjetivoSaldo();
}

void TfrmPesquisaSaldoContaCorrente::MarcaContas(QChar modo)
{
    finance::MarcaContas(cdsContaCorrente, modo);
    resumo = finance::ResumoContas(cdsContaCorrente);
    modelo_->recarrega();
    mostraResumo();
    if (!cdsContaCorrente.empty())
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
    MostraDetalhesConta(0);
    pc_CalculaObjetivoSaldo();
}

void TfrmPesquisaSaldoContaCorrente::Marca(int linha, bool marcada)
{
    if (linha < 0 || linha >= int(cdsContaCorrente.size()) || cdsContaCorrente[linha].marcada == marcada)
        return;
    cdsContaCorrente[linha].marcada = marcada;
    finance::MudaMarcacao(resumo, cdsContaCorrente[linha]);
    mostraResumo();
    MostraDetalhesConta(linha);
    pc_CalculaObjetivoSaldo();
}

void TfrmPesquisaSaldoContaCorrente::MostraDetalhesConta(int linha)
{
    finance::DetalhesConta d;
    if (linha >= 0 && linha < int(cdsContaCorrente.size()))
        d = finance::DetalhesDaConta(shared::mainConnection().IBTransaction, cdsContaCorrente[linha].idConta);
    lblNomeContaCorrente->setText(d.nome);
    lblCodigoBanco->setText(d.banco);
    lblDadosContaCorrente->setText(d.dados);
    lblTitularConta->setText(d.titular);
}

void TfrmPesquisaSaldoContaCorrente::setObjetivoSaldo(Decimal valor)
{
    ceObjetivoSaldo->setText(valor.toBrazilian(2, true));
}

void TfrmPesquisaSaldoContaCorrente::pc_CalculaObjetivoSaldo()
{
    const Decimal objetivo = Decimal::parseBrazilian(ceObjetivoSaldo->text().trimmed()).value_or(Decimal());
    const finance::ObjetivoSaldo o = finance::CalculaObjetivoSaldo(resumo, rbSaldoExtrato->isChecked() ? 0 : 1, objetivo);
    if (o.mudou) {
        lblObjetivoSaldo->setText(o.texto);
        lblObjetivoSaldo->setStyleSheet(o.vermelho ? QStringLiteral("color: red;") : QStringLiteral("color: green;"));
    }
    lblObjetivoSaldo->setVisible(o.visivel);
}

void TfrmPesquisaSaldoContaCorrente::mostraResumo()
{
    const finance::LadoResumo* lados[] = {&resumo.marcadas, &resumo.desmarcadas, &resumo.total};
    for (int r = 0; r < 3; ++r) {
        ceResumo[r][0]->setText(QString::number(lados[r]->qtde));
        ceResumo[r][1]->setText(texto(lados[r]->atual));
        ceResumo[r][2]->setText(texto(lados[r]->extrato));
    }
}

int TfrmPesquisaSaldoContaCorrente::linhaAtual() const
{
    const int r = DBGrid1->currentIndex().row();
    return r >= 0 && r < int(cdsContaCorrente.size()) ? r : -1;
}

void TfrmPesquisaSaldoContaCorrente::abre(const QString& classe, const QString& campo, int id)
{
    if (id == 0)
        return;
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || !shell::formFactory(classe))
        return;
    menu->ProcuraRegistro = campo + QString::number(id);
    menu->AbreTelaRegistrada(classe);
    // For this opening only (an open screen is only brought forward).
    menu->ProcuraRegistro.clear();
}

namespace finance::forms {

void installSaldoContasCorrentes()
{
    shell::registerForm(QStringLiteral("TfrmConsultaSaldoContasCorrentes"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultaSaldoContasCorrentes(parent); });
    shell::registerForm(QStringLiteral("TfrmPesquisaSaldoContaCorrente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPesquisaSaldoContaCorrente(parent); });
}

}  // namespace finance::forms
