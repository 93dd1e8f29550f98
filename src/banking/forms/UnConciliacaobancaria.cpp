#include "banking/forms/UnConciliacaobancaria.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::MemoryTable;

namespace banking::forms {

// The statement's lines: Data, Histórico, Tipo, Valor, Situação, ID OFX.
class ModeloConciliacao : public QAbstractTableModel {
public:
    ModeloConciliacao(MemoryTable& t, QObject* parent) : QAbstractTableModel(parent), t_(t)
    {
        t_.onReset = [this] {
            beginResetModel();
            endResetModel();
        };
        t_.onValueChanged = [this](int linha, int) { emit dataChanged(index(linha, 0), index(linha, 5)); };
    }
    ~ModeloConciliacao() override
    {
        t_.onReset = nullptr;
        t_.onValueChanged = nullptr;
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || t_.fields().empty() ? 0 : t_.recordCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        static const char* const campos[] = {"DATA", "HISTORICO", "TIPO", "VALOR", "SITUACAO", "ID_OFX"};
        if (!i.isValid())
            return {};
        if (role == Qt::TextAlignmentRole && i.column() == 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const QVariant v = t_.valueAt(i.row(), t_.fieldIndex(QLatin1String(campos[i.column()])));
        if (i.column() == 0)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (i.column() == 3)
            return shared::formatMasked(v.value<Decimal>(), QStringLiteral("###,###,##0.00"));
        return v.toString();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        static const char* const titulos[] = {"Data", "Histórico", "Tipo", "Valor", "Situação", "ID OFX"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 6)
            return QString::fromUtf8(titulos[s]);
        return QAbstractTableModel::headerData(s, o, role);
    }

private:
    MemoryTable& t_;
};

}  // namespace banking::forms

namespace {

platform::db::Transaction& concTransacao() { return shared::mainConnection().IBTransaction; }

// Runs the action as one unit of work: committed whole or rolled back.
template <typename F>
auto concUnidade(F&& acao)
{
    auto& tr = concTransacao();
    try {
        if constexpr (std::is_void_v<decltype(acao(tr))>) {
            acao(tr);
            tr.commit();
        } else {
            auto r = acao(tr);
            tr.commit();
            return r;
        }
    } catch (...) {
        tr.rollback();
        throw;
    }
}

QLineEdit* concMostrador(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QPushButton* concBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

void concCarregaMotivos(QComboBox* cb, int direcao, const QString& vazio, int atual)
{
    cb->clear();
    cb->addItem(vazio, 0);
    for (const finance::ItemEscolha& m : banking::MotivosContaDirecao(concTransacao(), direcao))
        cb->addItem(m.texto, m.chave);
    cb->setCurrentIndex(qMax(0, cb->findData(atual)));
}

}  // namespace

// --- the reconciliation screen ------------------------------------------------

TfrmConciliacaobancaria::TfrmConciliacaobancaria(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmConciliacaobancaria"));
    setWindowTitle(QStringLiteral("Conciliação Bancária com OFX"));
    banking::PreparaLinhasConciliacao(cdsOFX);

    auto* coluna = new QVBoxLayout(areaParametros());
    auto* topo = new QGridLayout;
    lkContaCorrente = new QComboBox;
    lkContaCorrente->setObjectName(QStringLiteral("lkContaCorrente"));
    lkContaCorrente->setMinimumContentsLength(30);
    btnConsultarContaCorrente = new QToolButton;
    btnConsultarContaCorrente->setObjectName(QStringLiteral("btnConsultarContaCorrente"));
    btnConsultarContaCorrente->setText(QStringLiteral("..."));
    btnConsultarContaCorrente->setToolTip(QStringLiteral("Consultar Conta Corrente"));
    btnConsultarContaCorrente->setEnabled(false);
    auto* rConta = new QLabel(QStringLiteral("Conta &Corrente"));
    rConta->setBuddy(lkContaCorrente);
    btImportaOFX = concBotao("btImportaOFX", QStringLiteral("&Importar arquivo OFX"));
    edtArquivo = concMostrador("edtArquivo");
    topo->addWidget(rConta, 0, 0);
    auto* conta = new QHBoxLayout;
    conta->addWidget(lkContaCorrente, 1);
    conta->addWidget(btnConsultarContaCorrente);
    topo->addLayout(conta, 0, 1);
    topo->addWidget(btImportaOFX, 0, 2);
    topo->addWidget(new QLabel(QStringLiteral("Arquivo Importado")), 1, 0);
    topo->addWidget(edtArquivo, 1, 1, 1, 2);
    topo->setColumnStretch(1, 1);
    coluna->addLayout(topo);

    auto* visao = new QHBoxLayout;
    rdPendente = new QRadioButton;
    rdPendente->setObjectName(QStringLiteral("rdPendente"));
    rdApenasEncontrado = new QRadioButton;
    rdApenasEncontrado->setObjectName(QStringLiteral("rdApenasEncontrado"));
    rdTodos = new QRadioButton;
    rdTodos->setObjectName(QStringLiteral("rdTodos"));
    rdTodos->setChecked(true);
    for (QRadioButton* r : {rdPendente, rdApenasEncontrado, rdTodos})
        visao->addWidget(r);
    visao->addStretch();
    coluna->addLayout(visao);

    grdOFX = new QTableView;
    grdOFX->setObjectName(QStringLiteral("grdOFX"));
    modelo_ = new banking::forms::ModeloConciliacao(cdsOFX, nullptr);
    grdOFX->setModel(modelo_);
    grdOFX->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOFX->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOFX->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOFX->setTabKeyNavigation(false);
    grdOFX->verticalHeader()->hide();
    const QFontMetrics fm = grdOFX->fontMetrics();
    const int larguras[] = {fm.horizontalAdvance(QStringLiteral("00/00/00000")), fm.horizontalAdvance(QString(36, QLatin1Char('M'))),
                            fm.horizontalAdvance(QStringLiteral("Crédito ")), fm.horizontalAdvance(QStringLiteral("9.999.999,99")),
                            fm.horizontalAdvance(QStringLiteral("Encontrado ")), fm.horizontalAdvance(QString(20, QLatin1Char('9')))};
    for (int c = 0; c < 6; ++c)
        grdOFX->setColumnWidth(c, larguras[c] + 16);
    connect(grdOFX->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() < cdsOFX.recordCount())
            cdsOFX.moveTo(atual.row());
    });
    coluna->addWidget(grdOFX, 1);

    auto* acoes = new QHBoxLayout;
    btPendente = concBotao("btPendente", QStringLiteral("A&lterar para Pendente"));
    btConsultar = concBotao("btConsultar", QStringLiteral("Consultar &Movimento"));
    acoes->addWidget(btPendente);
    acoes->addWidget(btConsultar);
    acoes->addStretch();
    coluna->addLayout(acoes);

    btnConfirmar->setText(QStringLiteral("Conciliação &Automática"));
    btnConfirmar->setFixedWidth(btnConfirmar->sizeHint().width() + 8);
    btnFechar->setText(QStringLiteral("Conciliação Ma&nual"));
    btnFechar->setFixedWidth(btnFechar->sizeHint().width() + 8);
    disconnect(btnFechar, &QPushButton::clicked, this, nullptr);

    auto guarda = [this](QAbstractButton* b, void (TfrmConciliacaobancaria::*acao)()) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(btImportaOFX, &TfrmConciliacaobancaria::btImportaOFXClick);
    guarda(btnConfirmar, &TfrmConciliacaobancaria::btnConfirmarClick);
    guarda(btnFechar, &TfrmConciliacaobancaria::ConciliacaoManual);
    guarda(btPendente, &TfrmConciliacaobancaria::btPendenteClick);
    guarda(btConsultar, &TfrmConciliacaobancaria::btConsultarClick);
    for (QRadioButton* r : {rdPendente, rdApenasEncontrado, rdTodos})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                aplicaFiltro();
        });
    connect(lkContaCorrente, &QComboBox::currentIndexChanged, this,
            [this] { btnConsultarContaCorrente->setEnabled(contaEscolhida() != 0); });
    connect(btnConsultarContaCorrente, &QToolButton::clicked, this, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (contaEscolhida() != 0 && menu)
            shell::runGuarded([&] {
                menu->AbreRegistro(QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("ID_CONTA"), contaEscolhida(), false);
            });
    });
    setTabOrder(lkContaCorrente, btnConsultarContaCorrente);
    setTabOrder(btnConsultarContaCorrente, btImportaOFX);
    setTabOrder(btImportaOFX, rdPendente);
    setTabOrder(rdPendente, rdApenasEncontrado);
    setTabOrder(rdApenasEncontrado, rdTodos);
    setTabOrder(rdTodos, grdOFX);
    setTabOrder(grdOFX, btPendente);
    setTabOrder(btPendente, btConsultar);
    setTabOrder(btConsultar, btnConfirmar);
    setTabOrder(btnConfirmar, btnFechar);
    PCaptionRadioGroup();
    resize(980, 560);
}

TfrmConciliacaobancaria::~TfrmConciliacaobancaria()
{
    delete modelo_;
    modelo_ = nullptr;
}

void TfrmConciliacaobancaria::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    cdsOFX.emptyTable();
    ContPendente = ContEncontrado = 0;
    PCaptionRadioGroup();
    shell::runGuarded([this] {
        QSignalBlocker b(lkContaCorrente);
        const QVariant atual = lkContaCorrente->currentData();
        lkContaCorrente->clear();
        lkContaCorrente->addItem(QString(), 0);
        for (const finance::ItemEscolha& c : banking::ContasConciliacao(concTransacao()))
            lkContaCorrente->addItem(c.texto, c.chave);
        lkContaCorrente->setCurrentIndex(qMax(0, lkContaCorrente->findData(atual)));
    });
    btnConsultarContaCorrente->setEnabled(contaEscolhida() != 0);
    lkContaCorrente->setFocus();
}

int TfrmConciliacaobancaria::contaEscolhida() const { return lkContaCorrente->currentData().toInt(); }

void TfrmConciliacaobancaria::PCaptionRadioGroup()
{
    rdPendente->setText(QStringLiteral("Apenas &Pendentes (%1)").arg(ContPendente));
    rdApenasEncontrado->setText(QStringLiteral("Apenas &Encontrados (%1)").arg(ContEncontrado));
    rdTodos->setText(QStringLiteral("&Todos Lançamentos (%1)").arg(ContPendente + ContEncontrado));
}

void TfrmConciliacaobancaria::aplicaFiltro()
{
    if (rdPendente->isChecked())
        cdsOFX.setFilterEquals(QStringLiteral("SITUACAO"), banking::kSituacaoPendente);
    else if (rdApenasEncontrado->isChecked())
        cdsOFX.setFilterEquals(QStringLiteral("SITUACAO"), banking::kSituacaoEncontrado);
    else
        cdsOFX.clearFilter();
}

void TfrmConciliacaobancaria::PConfirmarConciliacao()
{
    cdsOFX.setValue(QStringLiteral("SITUACAO"), banking::kSituacaoEncontrado);
    ++ContEncontrado;
    --ContPendente;
}

void TfrmConciliacaobancaria::btImportaOFXClick()
{
    const int id = contaEscolhida();
    if (id != 0) {
        const std::optional<banking::ContaConciliacao> c = banking::LeContaConciliacao(concTransacao(), id);
        if (!c || !banking::BancoHomologadoConciliacao(c->banco))
            platform::ui::refuse(QStringLiteral("Este banco não foi homologado no sistema. Contate o suporte técnico."));
    }
    if (id == 0) {
        lkContaCorrente->setFocus();
        platform::ui::refuse(QStringLiteral("Favor selecionar uma Conta-Corrente"));
    }
    QFileDialog dialogo(this, QStringLiteral("Arquivo OFX"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (platform::ui::execDialog(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    ImportaArquivo(dialogo.selectedFiles().constFirst());
}

void TfrmConciliacaobancaria::ImportaArquivo(const QString& caminho)
{
    const std::optional<banking::ContaConciliacao> c = banking::LeContaConciliacao(concTransacao(), contaEscolhida());
    if (!c)
        platform::ui::refuse(QStringLiteral("Favor selecionar uma Conta-Corrente"));
    ContPendente = ContEncontrado = 0;
    edtArquivo->setText(QFileInfo(caminho).fileName());
    cdsOFX.emptyTable();
    PCaptionRadioGroup();
    banking::LeitorOFX leitor;
    leitor.OFXFile = caminho;
    if (!leitor.Process())
        platform::ui::refuse(QStringLiteral("Este arquivo não está no padrão aceito para importação via OFX."));
    banking::ValidaArquivoConciliacao(leitor, *c);
    const banking::ContagemConciliacao n =
        concUnidade([&](platform::db::Transaction& tr) { return banking::CarregaLinhasConciliacao(tr, c->idConta, leitor, cdsOFX); });
    ContPendente = n.pendentes;
    ContEncontrado = n.encontrados;
    aplicaFiltro();
    PCaptionRadioGroup();
    if (!cdsOFX.isEmpty())
        grdOFX->setCurrentIndex(modelo_->index(0, 0));
    btnConfirmar->setFocus();
}

void TfrmConciliacaobancaria::btnConfirmarClick()
{
    rdTodos->setChecked(true);
    cdsOFX.clearFilter();
    if (ContPendente == 0)
        platform::ui::refuse(QStringLiteral("Não existe nenhum lançamento pendente"));
    std::vector<banking::PendenciaConciliacao> pendencias;
    const int feitas = concUnidade(
        [&](platform::db::Transaction& tr) { return banking::ConciliacaoAutomatica(tr, contaEscolhida(), cdsOFX, &pendencias); });
    ContEncontrado += feitas;
    ContPendente -= feitas;
    PCaptionRadioGroup();
    // A pass that left lines pending says which and why.
    platform::ui::showWarning(banking::MensagemConciliacaoAutomatica(feitas, pendencias));
}

void TfrmConciliacaobancaria::ConciliacaoManual()
{
    if (cdsOFX.isEmpty() || cdsOFX.eof())
        return;
    if (cdsOFX.value(QStringLiteral("SITUACAO")).toString() == banking::kSituacaoEncontrado)
        platform::ui::refuse(QStringLiteral("Este lançamento já foi conciliado"));
    const QString tipo = cdsOFX.value(QStringLiteral("TIPO")).toString();
    TfrmLancamentoOFx dialogo(contaEscolhida(), banking::DirecaoLinha(tipo), cdsOFX.value(QStringLiteral("VALOR")).value<Decimal>(), tipo,
                              banking::LinhaAtual(cdsOFX), this);
    if (platform::ui::execDialog(dialogo) == QDialog::Accepted)
        PConfirmarConciliacao();
    PCaptionRadioGroup();
}

void TfrmConciliacaobancaria::btPendenteClick()
{
    if (cdsOFX.isEmpty() || cdsOFX.eof())
        return;
    if (cdsOFX.value(QStringLiteral("SITUACAO")).toString() == banking::kSituacaoPendente)
        platform::ui::refuse(QStringLiteral("Este documento já esta pendente"));
    const QString idOfx = cdsOFX.value(QStringLiteral("ID_OFX")).toString();
    concUnidade([&](platform::db::Transaction& tr) { banking::DesfazConciliacao(tr, contaEscolhida(), idOfx); });
    cdsOFX.setValue(QStringLiteral("SITUACAO"), banking::kSituacaoPendente);
    --ContEncontrado;
    ++ContPendente;
    PCaptionRadioGroup();
}

void TfrmConciliacaobancaria::btConsultarClick()
{
    if (cdsOFX.isEmpty() || cdsOFX.eof())
        return;
    if (cdsOFX.value(QStringLiteral("SITUACAO")).toString() != banking::kSituacaoEncontrado)
        platform::ui::refuse(QStringLiteral("Lançamento não encontrado"));
    const std::vector<int> ids =
        banking::MovimentosConciliados(concTransacao(), contaEscolhida(), cdsOFX.value(QStringLiteral("ID_OFX")).toString());
    if (ids.size() > 1)
        platform::ui::refuse(QStringLiteral("Foram encontrados diversos lançamentos com este ID OFX"));
    const std::optional<banking::MovimentoCC> m = ids.empty() ? std::nullopt : banking::LeMovimentoCC(concTransacao(), ids.front());
    if (!m)
        platform::ui::refuse(QStringLiteral("Lançamento não encontrado"));
    TfrmMovimentoCC dialogo(*m, this);
    platform::ui::execDialog(dialogo);
}

// --- "Pesquisar Lançamentos" ---------------------------------------------------

TfrmLancamentoOFx::TfrmLancamentoOFx(int conta, int direcao, const Decimal& valor, const QString& tipo,
                                     const banking::LinhaConciliacao& linha, QWidget* parent)
    : QDialog(parent), conta_(conta), direcao_(direcao), valor_(valor), linha_(linha)
{
    setObjectName(QStringLiteral("frmLancamentoOFx"));
    setWindowTitle(QStringLiteral("Pesquisar Lançamentos"));
    auto* coluna = new QVBoxLayout(this);

    auto* dados = new QGroupBox(QStringLiteral("Dados do OFX"));
    auto* gd = new QGridLayout(dados);
    edtIdOfx = concMostrador("edtIdOfx");
    edtTipo = concMostrador("edtTipo");
    edtHistorico = concMostrador("edtHistorico");
    edtData = concMostrador("edtData");
    edtValor = concMostrador("edtValor");
    edtIdOfx->setText(linha.idOfx);
    edtTipo->setText(tipo);
    edtHistorico->setText(linha.historico);
    edtData->setText(linha.data.toString(QStringLiteral("dd/MM/yyyy")));
    edtValor->setText(shared::formatMasked(valor, QStringLiteral("#,##0.00")));
    gd->addWidget(new QLabel(QStringLiteral("ID OFX")), 0, 0);
    gd->addWidget(edtIdOfx, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Tipo")), 0, 2);
    gd->addWidget(edtTipo, 0, 3);
    gd->addWidget(new QLabel(QStringLiteral("Histórico")), 1, 0);
    gd->addWidget(edtHistorico, 1, 1, 1, 3);
    gd->addWidget(new QLabel(QStringLiteral("Data")), 2, 0);
    gd->addWidget(edtData, 2, 1);
    gd->addWidget(new QLabel(QStringLiteral("Valor")), 2, 2);
    gd->addWidget(edtValor, 2, 3);
    gd->setColumnStretch(1, 1);
    coluna->addWidget(dados);

    auto* filtro = new QGroupBox(QStringLiteral("Filtro por Pesquisa"));
    auto* gf = new QHBoxLayout(filtro);
    dtInicial = new QDateEdit(linha.data);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(linha.data);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cbMotivo = new QComboBox;
    cbMotivo->setObjectName(QStringLiteral("cbMotivo"));
    cbMotivo->setMinimumContentsLength(24);
    concCarregaMotivos(cbMotivo, direcao, QStringLiteral("<Todos>"), 0);
    btnPesquisar = concBotao("btnPesquisar", QStringLiteral("&Pesquisar"));
    auto* rData = new QLabel(QStringLiteral("&Data"));
    rData->setBuddy(dtInicial);
    auto* rMotivo = new QLabel(QStringLiteral("M&otivo"));
    rMotivo->setBuddy(cbMotivo);
    gf->addWidget(rData);
    gf->addWidget(dtInicial);
    gf->addWidget(new QLabel(QStringLiteral("à")));
    gf->addWidget(dtFinal);
    gf->addWidget(rMotivo);
    gf->addWidget(cbMotivo, 1);
    gf->addWidget(btnPesquisar);
    coluna->addWidget(filtro);

    coluna->addWidget(new QLabel(QStringLiteral("Lançamentos Encontrados")));
    grdLancamentos = new QTableWidget(0, 3);
    grdLancamentos->setObjectName(QStringLiteral("grdLancamentos"));
    grdLancamentos->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Histórico"), QStringLiteral("Motivo")});
    grdLancamentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLancamentos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLancamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLancamentos->setTabKeyNavigation(false);
    grdLancamentos->verticalHeader()->hide();
    grdLancamentos->horizontalHeader()->setStretchLastSection(true);
    grdLancamentos->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    grdLancamentos->setColumnWidth(1, fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    coluna->addWidget(grdLancamentos, 1);

    auto* botoes = new QHBoxLayout;
    btnIncluir = concBotao("btnIncluir", QStringLiteral("&Incluir Novo Movimento"));
    btnConfirmar = concBotao("btnConfirmar", QStringLiteral("&Confirmar"));
    btnCancelar = concBotao("btnCancelar", QStringLiteral("Cancelar"));
    botoes->addWidget(btnIncluir);
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    coluna->addLayout(botoes);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { PBusca(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Confirmar(); }); });
    connect(btnIncluir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { IncluirNovoMovimento(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, cbMotivo);
    setTabOrder(cbMotivo, btnPesquisar);
    setTabOrder(btnPesquisar, grdLancamentos);
    setTabOrder(grdLancamentos, btnIncluir);
    setTabOrder(btnIncluir, btnConfirmar);
    setTabOrder(btnConfirmar, btnCancelar);
    dtInicial->setFocus();
    resize(760, 520);
}

void TfrmLancamentoOFx::PBusca()
{
    achados_ = banking::PesquisaMovimentosConciliacao(concTransacao(), conta_, dtInicial->date(), dtFinal->date(), valor_, direcao_,
                                                      cbMotivo->currentData().toInt());
    grdLancamentos->setRowCount(int(achados_.size()));
    for (int i = 0; i < int(achados_.size()); ++i) {
        const banking::MovimentoPesquisado& m = achados_[size_t(i)];
        grdLancamentos->setItem(i, 0, new QTableWidgetItem(m.data.toString(QStringLiteral("dd/MM/yyyy"))));
        grdLancamentos->setItem(i, 1, new QTableWidgetItem(m.historico));
        grdLancamentos->setItem(i, 2, new QTableWidgetItem(m.motivo));
    }
    if (achados_.empty()) {
        // A receipt or payment settled in this account on its title alone
        // has no movement yet: a new one here would enter it a second time.
        const auto titulos = banking::TitulosSemMovimentoConciliacao(concTransacao(), conta_, dtInicial->date(), dtFinal->date(), valor_,
                                                                     direcao_);
        if (!titulos.empty())
            platform::ui::refuse(QStringLiteral("Nenhum lançamento encontrado com estas informações.\n\nO título baixado nesta conta com "
                                                "este valor (%1) ainda não tem movimento de conta corrente: crie-o em Movimentos "
                                                "Financeiros, aba \"5. Baixa\", botão \"Criar um Movimento de Conta Corrente\", e "
                                                "pesquise de novo. \"Incluir Novo Movimento\" lançaria este valor uma segunda vez.")
                                     .arg(banking::DescreveTitulosSemMovimento(titulos)));
        platform::ui::refuse(QStringLiteral("Nenhum lançamento encontrado com estas informações."));
    }
    grdLancamentos->setCurrentCell(0, 0);
    grdLancamentos->setFocus();
}

void TfrmLancamentoOFx::Confirmar()
{
    const int linha = grdLancamentos->currentRow();
    if (achados_.empty() || linha < 0 || linha >= int(achados_.size()))
        platform::ui::refuse(QStringLiteral("Nenhum lançamento encontrado para confirmação"));
    const int id = achados_[size_t(linha)].id;
    const bool feito = concUnidade([&](platform::db::Transaction& tr) { return banking::ConciliaMovimento(tr, id, linha_); });
    if (!feito)
        platform::ui::refuse(QStringLiteral("Este movimento já foi conciliado em outra estação."));
    accept();
}

void TfrmLancamentoOFx::IncluirNovoMovimento()
{
    // What the group shows is read back as written: the value in Brazilian
    // form whatever the system's locale.
    const std::optional<Decimal> valor = banking::LeValorTela(edtValor->text());
    const QDate data = QDate::fromString(edtData->text(), QStringLiteral("dd/MM/yyyy"));
    if (!valor || !data.isValid())
        platform::ui::refuse(QStringLiteral("O valor ou a data do lançamento não pôde ser lido."));
    if (const auto titulos = banking::TitulosSemMovimentoConciliacao(concTransacao(), conta_, dtInicial->date(), dtFinal->date(), valor_,
                                                                     direcao_);
        !titulos.empty()
        && !platform::ui::askYesNo(QStringLiteral("Este valor já está na conta pelo título baixado nela (%1), que ainda não tem "
                                                  "movimento de conta corrente. Um novo movimento lançaria o valor uma segunda vez: "
                                                  "o certo é criar o movimento pelo título, em Movimentos Financeiros, aba \"5. "
                                                  "Baixa\", botão \"Criar um Movimento de Conta Corrente\".\n\nIncluir um novo "
                                                  "movimento mesmo assim?")
                                       .arg(banking::DescreveTitulosSemMovimento(titulos)),
                                   platform::ui::No))
        return;
    banking::LinhaConciliacao l = linha_;
    l.data = data;
    l.historico = edtHistorico->text();
    TfrmMovimentoCC dialogo(banking::NovoMovimentoDaLinha(conta_, edtTipo->text() == QStringLiteral("Crédito") ? 2 : 1, *valor, l), this);
    if (platform::ui::execDialog(dialogo) == QDialog::Accepted)
        accept();
}

// --- "Movimento em Conta Corrente" -------------------------------------------

TfrmMovimentoCC::TfrmMovimentoCC(const banking::MovimentoCC& m, QWidget* parent) : QDialog(parent), movimento(m)
{
    setObjectName(QStringLiteral("frmMovimentoCC"));
    setWindowTitle(QStringLiteral("Movimento em Conta Corrente"));
    auto* coluna = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    edtData = concMostrador("edtData");
    edtData->setText((m.extrato.isValid() ? m.extrato : m.data).toString(QStringLiteral("dd/MM/yyyy")));
    edtHistorico = new QLineEdit(m.historico);
    edtHistorico->setObjectName(QStringLiteral("edtHistorico"));
    edtHistorico->setMaxLength(50);
    edtValor = concMostrador("edtValor");
    edtValor->setText(shared::formatMasked(m.valor, QStringLiteral("#,##0.00")));
    edtTipo = concMostrador("edtTipo");
    edtTipo->setText(m.direcao == 1 ? QStringLiteral("Débito") : QStringLiteral("Crédito"));
    cbMotivo = new QComboBox;
    cbMotivo->setObjectName(QStringLiteral("cbMotivo"));
    cbMotivo->setMinimumContentsLength(30);
    concCarregaMotivos(cbMotivo, m.direcao, QString(), m.idMotivo);
    edtFavorecido = concMostrador("edtFavorecido");
    edtFavorecido->setText(banking::NomeFavorecido(concTransacao(), m.idFavorecido));
    btnFavorecido = new QToolButton;
    btnFavorecido->setObjectName(QStringLiteral("btnFavorecido"));
    btnFavorecido->setText(QStringLiteral("..."));
    btnFavorecido->setToolTip(QStringLiteral("Pesquisar o favorecido"));
    mmObservacao = new QPlainTextEdit(m.observacao);
    mmObservacao->setObjectName(QStringLiteral("mmObservacao"));
    mmObservacao->setTabChangesFocus(true);
    f->addRow(QStringLiteral("Data"), edtData);
    auto* rHist = new QLabel(QStringLiteral("&Histórico"));
    rHist->setBuddy(edtHistorico);
    f->addRow(rHist, edtHistorico);
    f->addRow(QStringLiteral("Valor"), edtValor);
    f->addRow(QStringLiteral("Tipo"), edtTipo);
    auto* rMotivo = new QLabel(QStringLiteral("&Motivo"));
    rMotivo->setBuddy(cbMotivo);
    f->addRow(rMotivo, cbMotivo);
    auto* fav = new QHBoxLayout;
    fav->addWidget(edtFavorecido, 1);
    fav->addWidget(btnFavorecido);
    auto* rFav = new QLabel(QStringLiteral("&Favorecido"));
    rFav->setBuddy(btnFavorecido);
    f->addRow(rFav, fav);
    coluna->addLayout(f);
    auto* rObs = new QLabel(QStringLiteral("Informações Com&plementartes"));
    rObs->setBuddy(mmObservacao);
    coluna->addWidget(rObs);
    coluna->addWidget(mmObservacao, 1);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = concBotao("btnConfirmar", QStringLiteral("&Confirmar"));
    btnCancelar = concBotao("btnCancelar", QStringLiteral("Cancelar"));
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    coluna->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { Confirmar(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFavorecido, &QToolButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int id = SelecionaPessoa(QStringLiteral("R"));
            if (id != 0) {
                movimento.idFavorecido = id;
                edtFavorecido->setText(banking::NomeFavorecido(concTransacao(), id));
                btnFavorecido->setFocus();
            }
        });
    });
    setTabOrder(edtHistorico, cbMotivo);
    setTabOrder(cbMotivo, btnFavorecido);
    setTabOrder(btnFavorecido, mmObservacao);
    setTabOrder(mmObservacao, btnConfirmar);
    setTabOrder(btnConfirmar, btnCancelar);
    edtHistorico->setFocus();
    resize(560, 420);
}

void TfrmMovimentoCC::Confirmar()
{
    movimento.historico = edtHistorico->text();
    movimento.idMotivo = cbMotivo->currentData().toInt();
    movimento.observacao = mmObservacao->toPlainText();
    if (movimento.idMotivo <= 0)
        cbMotivo->setFocus();
    banking::MovimentoCC m = movimento;
    concUnidade([&](platform::db::Transaction& tr) { banking::GravaMovimentoCC(tr, m); });
    movimento = m;
    accept();
}

namespace banking::forms {

void installConciliacaoBancaria()
{
    shell::registerForm(QStringLiteral("TfrmConciliacaobancaria"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConciliacaobancaria(parent); });
}

}  // namespace banking::forms
