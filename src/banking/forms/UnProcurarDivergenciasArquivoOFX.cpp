#include "banking/forms/UnProcurarDivergenciasArquivoOFX.h"

#include "finance/forms/CamposTelaFinanceiro.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "finance/forms/UnTransferenciaEntreContaCorrente.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using platform::Decimal;
using platform::db::MemoryTable;

namespace banking::forms {

// The groups: "Data", "Valor", "Tipo", "OFX Capturados", "Financeiros
// Encontrados", "Faltam".
class ModeloGrupos : public QAbstractTableModel {
public:
    ModeloGrupos(MemoryTable& t, QObject* p) : QAbstractTableModel(p), t_(t)
    {
        t_.onReset = [this] {
            beginResetModel();
            endResetModel();
        };
    }
    ~ModeloGrupos() override { t_.onReset = nullptr; }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || t_.fields().empty() ? 0 : t_.recordCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        if (role == Qt::TextAlignmentRole && i.column() != 0 && i.column() != 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const QVariant v = t_.valueAt(i.row(), i.column());
        if (i.column() == 0)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (i.column() == 1)
            return shared::formatMasked(v.value<Decimal>(), QStringLiteral("###,###,##0.00"));
        return v.toString();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        static const char* const titulos[] = {"Data", "Valor", "Tipo", "OFX Capturados", "Financeiros Encontrados", "Faltam"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 6)
            return QString::fromUtf8(titulos[s]);
        return QAbstractTableModel::headerData(s, o, role);
    }

private:
    MemoryTable& t_;
};

// The statement lines of the current group: "Histórico".
class ModeloLinhasGrupo : public QAbstractTableModel {
public:
    ModeloLinhasGrupo(MemoryTable& t, QObject* p) : QAbstractTableModel(p), t_(t)
    {
        t_.onReset = [this] {
            beginResetModel();
            endResetModel();
        };
    }
    ~ModeloLinhasGrupo() override { t_.onReset = nullptr; }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || t_.fields().empty() ? 0 : t_.recordCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || role != Qt::DisplayRole)
            return {};
        return t_.valueAt(i.row(), t_.fieldIndex(QStringLiteral("HISTORICO")));
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s == 0)
            return QStringLiteral("Histórico");
        return QAbstractTableModel::headerData(s, o, role);
    }

private:
    MemoryTable& t_;
};

}  // namespace banking::forms

namespace {

QTableView* divGrade(const char* nome)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

QPushButton* divBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QGroupBox* divRadios(QWidget* dono, const QString& titulo, const QStringList& itens, QButtonGroup*& grupo, const char* nome)
{
    auto* caixa = new QGroupBox(titulo);
    auto* l = new QHBoxLayout(caixa);
    grupo = new QButtonGroup(dono);
    grupo->setObjectName(QLatin1String(nome));
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i]);
        grupo->addButton(r, i);
        l->addWidget(r);
    }
    grupo->button(2)->setChecked(true);
    return caixa;
}

QString divQtde(int n) { return shared::formatMasked(Decimal::fromInt64(n), QStringLiteral("###,###,##0")); }

}  // namespace

TfrmProcurarDivergenciasArquivoOFX::TfrmProcurarDivergenciasArquivoOFX(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmProcurarDivergenciasArquivoOFX"));
    setWindowTitle(QStringLiteral("Divergências no Extrato Bancário"));
    AbrirDataSet = QStringLiteral("N");
    resize(1060, 600);
    banking::PreparaDivergencias(grupos);
    banking::PreparaLinhasOFX(linhasGrupo);

    auto* coluna = new QVBoxLayout(this);
    lblContaCorrente = new QLabel(QStringLiteral("Conta Corrente:"));
    lblContaCorrente->setObjectName(QStringLiteral("lblContaCorrente"));
    coluna->addWidget(lblContaCorrente);
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(divRadios(this, QStringLiteral("Tipo de Movimento"),
                                 {QStringLiteral("Apenas Créditos"), QStringLiteral("Apenas Débitos"), QStringLiteral("Créditos e Débitos")},
                                 rgTipoMovimento, "rgTipoMovimento"));
    filtros->addWidget(divRadios(this, QStringLiteral("Tipo de Divergência"),
                                 {QStringLiteral("Faltando movimentos financeiros"), QStringLiteral("Sobrando movimentos financeiros"),
                                  QStringLiteral("Todas as divergências")},
                                 rgTipoDivergencia, "rgTipoDivergencia"));
    filtros->addStretch();
    coluna->addLayout(filtros);
    lblDivergenciaEncontrada = new QLabel;
    lblDivergenciaEncontrada->setObjectName(QStringLiteral("lblDivergenciaEncontrada"));
    coluna->addWidget(lblDivergenciaEncontrada);

    dbGridDivergenciaOFX = divGrade("dbGridDivergenciaOFX");
    modeloGrupos_ = new banking::forms::ModeloGrupos(grupos, nullptr);
    dbGridDivergenciaOFX->setModel(modeloGrupos_);
    for (int c = 0; c < 6; ++c) {
        const QFontMetrics fm = dbGridDivergenciaOFX->fontMetrics();
        const QString amostra = c == 0 ? QStringLiteral("00/00/00000") : c == 1 ? QStringLiteral("999.999.999,99") : QString();
        const QString titulo = modeloGrupos_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        dbGridDivergenciaOFX->setColumnWidth(c, std::max(fm.horizontalAdvance(titulo), fm.horizontalAdvance(amostra)) + 28);
    }
    coluna->addWidget(dbGridDivergenciaOFX, 1);

    auto* baixo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    lblMovimentosCapturadosOFX = new QLabel;
    lblMovimentosCapturadosOFX->setObjectName(QStringLiteral("lblMovimentosCapturadosOFX"));
    dbGridMovimentosCapturadosOFX = divGrade("dbGridMovimentosCapturadosOFX");
    modeloLinhas_ = new banking::forms::ModeloLinhasGrupo(linhasGrupo, nullptr);
    dbGridMovimentosCapturadosOFX->setModel(modeloLinhas_);
    dbGridMovimentosCapturadosOFX->horizontalHeader()->setStretchLastSection(true);
    esquerda->addWidget(new QLabel(QStringLiteral("Movimentos capturados do arquivo OFX")));
    esquerda->addWidget(dbGridMovimentosCapturadosOFX, 1);
    esquerda->addWidget(lblMovimentosCapturadosOFX);
    auto* direita = new QVBoxLayout;
    lblMovimentosCapturadosMovFin = new QLabel;
    lblMovimentosCapturadosMovFin->setObjectName(QStringLiteral("lblMovimentosCapturadosMovFin"));
    dbGridMovimentosCapturadosMovFin = divGrade("dbGridMovimentosCapturadosMovFin");
    modeloDocs_ = new QStandardItemModel(this);
    modeloDocs_->setHorizontalHeaderLabels({QStringLiteral("Forma de Pagto"), QStringLiteral("Doc Cobrança"),
                                            QStringLiteral("Motivo do Movimento"), QStringLiteral("Credor / Devedor")});
    dbGridMovimentosCapturadosMovFin->setModel(modeloDocs_);
    const int larguras[] = {100, 120, 130, 230};
    for (int c = 0; c < 4; ++c)
        dbGridMovimentosCapturadosMovFin->setColumnWidth(
            c, std::max(larguras[c], dbGridMovimentosCapturadosMovFin->fontMetrics().horizontalAdvance(
                                         modeloDocs_->headerData(c, Qt::Horizontal).toString()) + 28));
    direita->addWidget(new QLabel(QStringLiteral("Movimentos financeiros encontrados")));
    direita->addWidget(dbGridMovimentosCapturadosMovFin, 1);
    direita->addWidget(lblMovimentosCapturadosMovFin);
    baixo->addLayout(esquerda, 1);
    baixo->addLayout(direita, 1);
    coluna->addLayout(baixo, 1);

    auto* botoes = new QHBoxLayout;
    btnAtualizarDivergencia = divBotao("btnAtualizarDivergencia", QStringLiteral("Atualizar Divergências"));
    btnAtualizarLista = divBotao("btnAtualizarLista", QStringLiteral("Atualizar Movimentos Encontrados"));
    btnConfirmar = divBotao("btnConfirmar", QStringLiteral("&Editar Movimento Financeiro"));
    btnIncluirMovimentoFinanceiro = divBotao("btnIncluirMovimentoFinanceiro", QStringLiteral("Incluir &Movimento Financeiro"));
    btnIncluirTransferenciaConta = divBotao("btnIncluirTransferenciaConta", QStringLiteral("Fazer &Transferência entre Contas"));
    btnPesquisarMovimentoFinanceiro = divBotao("btnPesquisarMovimentoFinanceiro", QStringLiteral("&Pesquisar Movimentos Financeiros"));
    btnFechar = divBotao("btnFechar", QStringLiteral("&Fechar"));
    for (QPushButton* b : {btnAtualizarDivergencia, btnAtualizarLista, btnConfirmar, btnIncluirMovimentoFinanceiro,
                           btnIncluirTransferenciaConta, btnPesquisarMovimentoFinanceiro})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);

    auto guarda = [this](QAbstractButton* b, auto acao) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(btnConfirmar, &TfrmProcurarDivergenciasArquivoOFX::btnConfirmarClick);
    guarda(btnIncluirMovimentoFinanceiro, &TfrmProcurarDivergenciasArquivoOFX::btnIncluirMovimentoFinanceiroClick);
    guarda(btnIncluirTransferenciaConta, &TfrmProcurarDivergenciasArquivoOFX::btnIncluirTransferenciaContaClick);
    guarda(btnPesquisarMovimentoFinanceiro, &TfrmProcurarDivergenciasArquivoOFX::btnPesquisarMovimentoFinanceiroClick);
    guarda(btnAtualizarLista, &TfrmProcurarDivergenciasArquivoOFX::AtualizaGrupo);
    connect(btnAtualizarDivergencia, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (origem && cdsOrigem)
                pc_ProcurarDivergenciaArquivoOFX(*cdsOrigem);
        });
    });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(rgTipoMovimento, &QButtonGroup::idClicked, this, [this] { AplicaFiltroDivergencias(); });
    connect(rgTipoDivergencia, &QButtonGroup::idClicked, this, [this] { AplicaFiltroDivergencias(); });
    connect(dbGridDivergenciaOFX->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.row() < grupos.recordCount()) {
            grupos.moveTo(i.row());
            shell::runGuarded([this] { AtualizaGrupo(); });
        }
    });
    // The double click is the button's way in: nothing while the button is off.
    connect(dbGridMovimentosCapturadosMovFin, &QTableView::doubleClicked, btnConfirmar, &QAbstractButton::click);
}

TfrmProcurarDivergenciasArquivoOFX::~TfrmProcurarDivergenciasArquivoOFX()
{
    delete modeloGrupos_;
    delete modeloLinhas_;
}

void TfrmProcurarDivergenciasArquivoOFX::pc_ProcurarDivergenciaArquivoOFX(const MemoryTable& cdsDados)
{
    // The progress window, closed also when a step fails.
    struct Progresso {
        Progresso() { MostraProgresso(); }
        ~Progresso() { FechaProgresso(); }
        static void etapa(const QString& titulo)
        {
            IniciaProgresso(QStringLiteral("Aguarde ..."), titulo, QStringLiteral("Aguarde o processamento..."), 0, 0);
        }
    } progresso;
    Progresso::etapa(QStringLiteral("Criando tabela temporária..."));
    it_idTitular = banking::TitularContaCorrente(shared::mainConnection().IBT_Gen, it_iIDContaCorrente);
    // A copy of the lines: the import may read another file meanwhile.
    banking::PreparaLinhasOFX(linhasGrupo);
    std::vector<std::vector<QVariant>> todas;
    for (int i = 0; i < cdsDados.recordCount(); ++i) {
        std::vector<QVariant> l;
        for (int c = 0; c < int(cdsDados.fields().size()); ++c)
            l.push_back(cdsDados.valueAt(i, c));
        todas.push_back(l);
    }
    linhasGrupo.load(std::move(todas));
    banking::ProcuraDivergencias(shared::mainConnection().IBT_Gen, it_iIDContaCorrente, it_dDataInicial, it_dDataFinal,
                                 linhasGrupo, grupos);
    Progresso::etapa(QStringLiteral("Criando tabela temporária de movimentos capturados OFX..."));
    FiltraDivergencias();
    Progresso::etapa(QStringLiteral("Criando tabela temporária de movimentos capturados do Movimento Financeiro..."));
    AtualizaGrupo();
}

QString TfrmProcurarDivergenciasArquivoOFX::historicoLinhaAtual() const
{
    if (linhasGrupo.isEmpty())
        return {};
    const QModelIndex i = dbGridMovimentosCapturadosOFX->currentIndex();
    const int linha = i.isValid() && i.row() < linhasGrupo.recordCount() ? i.row() : 0;
    return linhasGrupo.valueAt(linha, linhasGrupo.fieldIndex(QStringLiteral("HISTORICO"))).toString();
}

void TfrmProcurarDivergenciasArquivoOFX::AplicaFiltroDivergencias()
{
    FiltraDivergencias();
    shell::runGuarded([this] { AtualizaGrupo(); });
}

void TfrmProcurarDivergenciasArquivoOFX::FiltraDivergencias()
{
    const int n = banking::AplicaFiltroDivergencias(grupos, banking::TipoDivergencia(qMax(0, rgTipoMovimento->checkedId())),
                                                    banking::LadoDivergencia(qMax(0, rgTipoDivergencia->checkedId())));
    lblDivergenciaEncontrada->setText(QStringLiteral("Divergências encontradas: ") + divQtde(n));
    if (n > 0)
        dbGridDivergenciaOFX->setCurrentIndex(modeloGrupos_->index(0, 0));
}

void TfrmProcurarDivergenciasArquivoOFX::AtualizaGrupo()
{
    modeloDocs_->removeRows(0, modeloDocs_->rowCount());
    if (grupos.eof()) {
        linhasGrupo.setFilter([](const std::vector<QVariant>&) { return false; });
        lblMovimentosCapturadosOFX->setText(divQtde(0));
        lblMovimentosCapturadosMovFin->setText(divQtde(0));
        return;
    }
    const QDate data = grupos.value(QStringLiteral("Data")).toDate();
    const Decimal valor = grupos.value(QStringLiteral("Valor")).value<Decimal>();
    const QString tipo = grupos.value(QStringLiteral("Tipo")).toString();
    const size_t cData = size_t(linhasGrupo.fieldIndex(QStringLiteral("DATA"))),
                 cValor = size_t(linhasGrupo.fieldIndex(QStringLiteral("VALOR"))),
                 cTipo = size_t(linhasGrupo.fieldIndex(QStringLiteral("TIPO")));
    linhasGrupo.setFilter([=](const std::vector<QVariant>& l) {
        return l[cData].toDate() == data && l[cTipo].toString() == tipo && l[cValor].value<Decimal>() == valor;
    });
    lblMovimentosCapturadosOFX->setText(divQtde(linhasGrupo.recordCount()));
    const bool debito = tipo != QStringLiteral("Crédito");
    for (const banking::DocumentoDivergencia& doc :
         banking::DocumentosGrupoDivergencia(shared::mainConnection().IBT_Gen, it_iIDContaCorrente, data, valor, debito)) {
        QList<QStandardItem*> linha;
        for (const QString& texto : {doc.formaPagto, doc.documento, doc.motivo, doc.pessoa})
            linha << new QStandardItem(texto);
        linha.first()->setData(doc.idFinanceiro, Qt::UserRole);
        modeloDocs_->appendRow(linha);
    }
    lblMovimentosCapturadosMovFin->setText(divQtde(modeloDocs_->rowCount()));
    if (modeloDocs_->rowCount() > 0)
        dbGridMovimentosCapturadosMovFin->setCurrentIndex(modeloDocs_->index(0, 0));
}

int TfrmProcurarDivergenciasArquivoOFX::idFinanceiroAtual() const
{
    const QModelIndex i = dbGridMovimentosCapturadosMovFin->currentIndex();
    return i.isValid() ? modeloDocs_->index(i.row(), 0).data(Qt::UserRole).toInt() : 0;
}

void TfrmProcurarDivergenciasArquivoOFX::btnConfirmarClick()
{
    const int id = idFinanceiroAtual();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (id == 0 || !menu)
        return;
    menu->AbreRegistro(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("id_financeiro"), id, false);
}

void TfrmProcurarDivergenciasArquivoOFX::btnIncluirMovimentoFinanceiroClick()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || menu->VerificaFormAtivo(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("frmMovimentoFinanceiro")))
        return;
    auto* tela = dynamic_cast<TfrmCadastroPadrao*>(menu->AbreTelaRegistrada(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    if (!tela || grupos.eof())
        return;
    menu->bttIncluirClick();
    platform::db::DataSet* ds = tela->dsPadrao ? tela->dsPadrao->dataSet() : nullptr;
    if (!ds || (ds->state() != platform::db::DataSetState::Insert && ds->state() != platform::db::DataSetState::Edit))
        return;
    const QDate data = grupos.value(QStringLiteral("Data")).toDate();
    ds->setFieldValue(QStringLiteral("DT_EMISSAO"), data);
    ds->setFieldValue(QStringLiteral("DT_VENCTO"), data);
    ds->setFieldValue(QStringLiteral("DT_EXTRATO"), data);
    if (const QString historico = historicoLinhaAtual(); !historico.isEmpty())
        ds->setFieldValue(QStringLiteral("DS_HISTORICO"), historico);
    if (it_idTitular != 0)
        ds->setFieldValue(QStringLiteral("ID_EMPRESA"), it_idTitular);
    ds->setFieldValue(QStringLiteral("VL_DOCUMENTO"), platform::db::dec(grupos.value(QStringLiteral("Valor")).value<Decimal>()));
    ds->setFieldValue(QStringLiteral("ID_CONTA"), it_iIDContaCorrente);
}

void TfrmProcurarDivergenciasArquivoOFX::btnIncluirTransferenciaContaClick()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    if (menu->VerificaFormAtivo(QStringLiteral("TfrmTransferenciaEntreContaCorrente"), QStringLiteral("frmTransferenciaEntreContaCorrente")))
        return;
    auto* tela = qobject_cast<TfrmTransferenciaEntreContaCorrente*>(
        menu->AbreTelaRegistrada(QStringLiteral("TfrmTransferenciaEntreContaCorrente")));
    if (!tela || grupos.eof())
        return;
    // The group fills the transfer: a credit came into the account, a debit left it.
    finance::forms::campos::gfPoeChave(grupos.value(QStringLiteral("Tipo")).toString() == QStringLiteral("Crédito") ? tela->lkContaCorrenteDestino
                                                                                            : tela->lkContaCorrenteOrigem,
               it_iIDContaCorrente);
    tela->ceValorTransferido->setText(finance::forms::campos::gfDinheiro(grupos.value(QStringLiteral("Valor")).value<Decimal>()));
    finance::forms::campos::gfEscreveData(tela->dtTransferencia, grupos.value(QStringLiteral("Data")).toDate());
    if (const QString historico = historicoLinhaAtual(); !historico.isEmpty())
        tela->edtHistorico->setText(historico);
}

void TfrmProcurarDivergenciasArquivoOFX::btnPesquisarMovimentoFinanceiroClick()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || grupos.eof())
        return;
    if (menu->VerificaFormAtivo(QStringLiteral("TfrmSelecionarFormaPagto"), QStringLiteral("frmSelecionarFormaPagto")))
        return;
    auto* tela = qobject_cast<TfrmSelecionarFormaPagto*>(menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarFormaPagto")));
    if (!tela)
        return;
    tela->PesquisaLinhaExtrato(grupos.value(QStringLiteral("Tipo")).toString() != QStringLiteral("Crédito"),
                               grupos.value(QStringLiteral("Data")).toDate(), it_iIDContaCorrente,
                               grupos.value(QStringLiteral("Valor")).value<Decimal>());
}

namespace banking::forms {

void installDivergenciasOFX()
{
    shell::registerForm(QStringLiteral("TfrmProcurarDivergenciasArquivoOFX"),
                        [](QWidget* parent) -> QWidget* { return new TfrmProcurarDivergenciasArquivoOFX(parent); });
}

}  // namespace banking::forms
