/*
 * Runs bank reconciliation from an OFX statement: the file's lines are loaded into the in-memory
 * table cdsDados, matched against the bank's history rules, and then included in or deleted from
 * the financial movements. Reading a file comes first, because it fills cdsDados, conta and the
 * period that the later actions work on. Those actions use conta, the account the file was
 * accepted for, and not whatever the combo box shows at the moment. pc_PreencheResumo recounts
 * after each step, and its counts decide whether inclusion and deletion may go on. The grid shows
 * cdsDados through a small Qt model, and both writing runs end in a commit or a rollback.
 */
#include "banking/forms/UnParIncluirMovimentosFinanceirosOFX.h"

#include "banking/forms/UnConverteHistoricoConta.h"
#include "banking/forms/UnProcurarDivergenciasArquivoOFX.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::MemoryTable;

namespace banking::forms {

// The grid of the statement's lines: "Data", "Histórico", "Valor", "Tipo",
// "Lançamento Identificado".
class ModeloLinhasOFX : public QAbstractTableModel {
public:
    // Hooks itself into the table's two callbacks so that the view follows changes made directly
    // in the table. The table has one slot per callback, so a second model on the same table would
    // take the hooks away from this one.
    ModeloLinhasOFX(MemoryTable& t, QObject* parent) : QAbstractTableModel(parent), t_(t)
    {
        // The table calls this when its content is replaced as a whole. The empty begin/end pair
        // makes the view drop its old indexes and ask for row count and data again.
        t_.onReset = [this] {
            beginResetModel();
            endResetModel();
        };
        // The changed field's number is ignored and the whole row, columns 0 to 4, is repainted,
        // since field positions in the table need not match the grid's columns.
        t_.onValueChanged = [this](int linha, int) { emit dataChanged(index(linha, 0), index(linha, 4)); };
    }
    // The callbacks capture this, so they must be cleared before the model goes away. It also
    // means the table has to be still alive when the model is destroyed.
    ~ModeloLinhasOFX() override
    {
        t_.onReset = nullptr;
        t_.onValueChanged = nullptr;
    }
    // A valid parent means a child of a cell, and a flat table has none. A table that has no
    // fields yet counts as zero rows without asking it for its records.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || t_.fields().empty() ? 0 : t_.recordCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        // Same order as the titles in headerData and as the column numbers tested below: 0 is the
        // date, 2 the amount. A new column has to be added in all of these places, in columnCount,
        // and in the 4 and 5 used as limits.
        static const char* const campos[] = {"DATA", "HISTORICO", "VALOR", "TIPO", "MOTIVO"};
        if (!i.isValid())
            return {};
        if (role == Qt::TextAlignmentRole && i.column() == 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // The field is found by name on each call, so the order in which the table defines its
        // fields does not matter here.
        const QVariant v = t_.valueAt(i.row(), t_.fieldIndex(QLatin1String(campos[i.column()])));
        if (i.column() == 0)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (i.column() == 2)
            return shared::formatMasked(v.value<Decimal>(), QStringLiteral("###,###,##0.00"));
        return v.toString();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        static const char* const titulos[] = {"Data", "Histórico", "Valor", "Tipo", "Lançamento Identificado"};
        // The range check comes before titulos is indexed; other sections, roles and the vertical
        // header fall through to Qt's default.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < 5)
            return QString::fromUtf8(titulos[s]);
        return QAbstractTableModel::headerData(s, o, role);
    }

private:
    // Borrowed, not owned: the table belongs to the form and must outlive the model.
    MemoryTable& t_;
};

}  // namespace banking::forms

namespace {

// The single transaction behind this form's reads and writes. A commit or rollback on it therefore
// ends everything pending in it, not only the last call's work.
platform::db::Transaction& ofxTransacao() { return shared::mainConnection().IBT_Gen; }

// A display field: read-only, and without focus so that the Tab key passes over it.
QLineEdit* ofxMostrador(const char* nome, int largura)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(largura);
    return e;
}

QPushButton* ofxBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLabel* ofxRotulo(const char* nome)
{
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(nome));
    // Reserves room for an amount of nine integer digits plus 6 pixels, so the summary's columns
    // do not shift when empty labels receive their values.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 6);
    return l;
}

}  // namespace

TfrmParIncluirMovimentosFinanceirosOFX::TfrmParIncluirMovimentosFinanceirosOFX(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmParIncluirMovimentosFinanceirosOFX"));
    setWindowTitle(QStringLiteral("Conciliação Bancária via OFX"));
    AbrirDataSet = QStringLiteral("N");
    resize(1000, 600);
    // Done before the model is attached further down, so the grid starts on a table already
    // prepared for the statement's lines.
    banking::PreparaLinhasOFX(cdsDados);

    auto* coluna = new QVBoxLayout(this);
    auto* topo = new QGroupBox(QStringLiteral("Conta Corrente e Arquivo"));
    auto* g = new QGridLayout(topo);
    lkContaCorrente = new QComboBox;
    lkContaCorrente->setObjectName(QStringLiteral("lkContaCorrente"));
    lkContaCorrente->setMinimumContentsLength(30);
    edtNomeTitularConta = ofxMostrador("edtNomeTitularConta", 220);
    edtNomeBanco = ofxMostrador("edtNomeBanco", 220);
    edtCodigoBanco = ofxMostrador("edtCodigoBanco", 50);
    // The account's register beside the account: consult the one chosen or
    // include a new one (the list is read again when the form is back).
    btnConsultarContaCorrente = new QToolButton;
    btnConsultarContaCorrente->setObjectName(QStringLiteral("btnConsultarContaCorrente"));
    btnConsultarContaCorrente->setText(QStringLiteral("..."));
    btnConsultarContaCorrente->setToolTip(QStringLiteral("Consultar Conta Corrente"));
    btnIncluirContaCorrente = new QToolButton;
    btnIncluirContaCorrente->setObjectName(QStringLiteral("btnIncluirContaCorrente"));
    btnIncluirContaCorrente->setIcon(btnIncluirContaCorrente->style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnIncluirContaCorrente->setToolTip(QStringLiteral("Incluir Conta Corrente"));
    edtNomeArquivo = ofxMostrador("edtNomeArquivo", 160);
    fedtArquivo = new QLineEdit;
    fedtArquivo->setObjectName(QStringLiteral("fedtArquivo"));
    btnArquivo = new QToolButton;
    btnArquivo->setObjectName(QStringLiteral("btnArquivo"));
    btnArquivo->setText(QStringLiteral("..."));
    btnArquivo->setToolTip(QStringLiteral("Escolher o arquivo OFX"));
    btnImportarArquivo = ofxBotao("btnImportarArquivo", QStringLiteral("&Ler Arquivo OFX"));
    auto* rConta = new QLabel(QStringLiteral("&Conta Corrente"));
    rConta->setBuddy(lkContaCorrente);
    auto* rArquivo = new QLabel(QStringLiteral("&Arquivo OFX"));
    rArquivo->setBuddy(fedtArquivo);
    g->addWidget(rConta, 0, 0);
    auto* contaLinha = new QHBoxLayout;
    contaLinha->addWidget(lkContaCorrente, 1);
    contaLinha->addWidget(btnConsultarContaCorrente);
    contaLinha->addWidget(btnIncluirContaCorrente);
    g->addLayout(contaLinha, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Titular")), 0, 2);
    g->addWidget(edtNomeTitularConta, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Banco")), 1, 2);
    g->addWidget(edtNomeBanco, 1, 3);
    g->addWidget(edtCodigoBanco, 1, 4);
    g->addWidget(rArquivo, 1, 0);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(fedtArquivo, 1);
    arquivo->addWidget(btnArquivo);
    g->addLayout(arquivo, 1, 1);
    g->addWidget(edtNomeArquivo, 2, 3);
    g->addWidget(btnImportarArquivo, 2, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    coluna->addWidget(topo);

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Created without a parent on purpose: the form's destructor deletes it by hand, at a moment
    // when cdsDados still exists.
    modelo_ = new banking::forms::ModeloLinhasOFX(cdsDados, nullptr);
    DBGrid1->setModel(modelo_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    const QFontMetrics fm = DBGrid1->fontMetrics();
    // Widths are measured from sample texts in the grid's own font, so they follow the user's font
    // size. One entry per column is needed, because the loop below reads five.
    const int larguras[] = {fm.horizontalAdvance(QStringLiteral("00/00/00000")), fm.horizontalAdvance(QString(40, QLatin1Char('M'))),
                            fm.horizontalAdvance(QStringLiteral("9.999.999,99")), fm.horizontalAdvance(QStringLiteral("Crédito ")),
                            fm.horizontalAdvance(QStringLiteral("Lançamento Identificado MMMMM"))};
    for (int c = 0; c < 5; ++c)
        DBGrid1->setColumnWidth(c, larguras[c] + 20);
    // Keeps the table's cursor on the row chosen in the grid; the rule buttons read BANCO,
    // HISTORICO and TIPO from that cursor. The connection has to come after setModel, which gives
    // the view a new selection model. The row is checked against recordCount so that the cursor is
    // not moved past the end.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() < cdsDados.recordCount())
            cdsDados.moveTo(atual.row());
    });
    coluna->addWidget(DBGrid1, 1);

    auto* resumoCaixa = new QGroupBox(QStringLiteral("Resumo"));
    auto* gr = new QGridLayout(resumoCaixa);
    lblPeriodo = new QLabel(QStringLiteral("Período de:"));
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    lblQtdeTotal = ofxRotulo("lblQtdeTotal");
    lblQtdeMotivo = ofxRotulo("lblQtdeMotivo");
    lblValorDebito = ofxRotulo("lblValorDebito");
    lblValorCredito = ofxRotulo("lblValorCredito");
    lblQtdeMovFinanc = ofxRotulo("lblQtdeMovFinanc");
    gr->addWidget(lblPeriodo, 0, 0, 1, 4);
    gr->addWidget(new QLabel(QStringLiteral("Lançamentos no arquivo")), 1, 0);
    gr->addWidget(lblQtdeTotal, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("Lançamentos identificados")), 2, 0);
    gr->addWidget(lblQtdeMotivo, 2, 1);
    gr->addWidget(new QLabel(QStringLiteral("Total de débitos")), 1, 2);
    gr->addWidget(lblValorDebito, 1, 3);
    gr->addWidget(new QLabel(QStringLiteral("Total de créditos")), 2, 2);
    gr->addWidget(lblValorCredito, 2, 3);
    gr->addWidget(new QLabel(QStringLiteral("Já incluídos no financeiro")), 1, 4);
    gr->addWidget(lblQtdeMovFinanc, 1, 5);
    gr->setColumnStretch(6, 1);
    coluna->addWidget(resumoCaixa);

    auto* botoes = new QHBoxLayout;
    btnPreencherMotivo = ofxBotao("btnPreencherMotivo", QStringLiteral("&Identificar Lançamentos"));
    btnCriarMotivo = ofxBotao("btnCriarMotivo", QStringLiteral("Criar Nova Regra de Identificação"));
    btnEditarMotivo = ofxBotao("btnEditarMotivo", QStringLiteral("Editar as Regras de Identificação"));
    btnIncluirMovimentos = ofxBotao("btnIncluirMovimentos", QStringLiteral("Incluir Lançamentos Identificados"));
    btnExcluirMovimentos = ofxBotao("btnExcluirMovimentos", QStringLiteral("Excluir os Movimentos Identificados"));
    btnProcurarDivergencia = ofxBotao("btnProcurarDivergencia", QStringLiteral("&Procurar Divergências"));
    btnFechar = ofxBotao("btnFechar", QStringLiteral("&Fechar"));
    for (QPushButton* b : {btnPreencherMotivo, btnCriarMotivo, btnEditarMotivo, btnIncluirMovimentos, btnExcluirMovimentos,
                           btnProcurarDivergencia})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    coluna->addLayout(botoes);

    // Ties a button to a member function through runGuarded. The handlers stop by throwing, as
    // with SilentAbort or the rethrow after a rollback, and an exception must not travel out
    // through Qt's signal delivery.
    auto guarda = [this](QAbstractButton* b, auto acao) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(btnImportarArquivo, &TfrmParIncluirMovimentosFinanceirosOFX::btnImportarArquivoClick);
    guarda(btnPreencherMotivo, &TfrmParIncluirMovimentosFinanceirosOFX::btnPreencherMotivoClick);
    guarda(btnIncluirMovimentos, &TfrmParIncluirMovimentosFinanceirosOFX::btnIncluirMovimentosClick);
    guarda(btnExcluirMovimentos, &TfrmParIncluirMovimentosFinanceirosOFX::btnExcluirMovimentosClick);
    guarda(btnCriarMotivo, &TfrmParIncluirMovimentosFinanceirosOFX::btnCriarMotivoClick);
    guarda(btnEditarMotivo, &TfrmParIncluirMovimentosFinanceirosOFX::btnEditarMotivoClick);
    guarda(btnProcurarDivergencia, &TfrmParIncluirMovimentosFinanceirosOFX::btnProcurarDivergenciaClick);
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    // This signal also fires when code changes the index, not only when the user does, which is
    // why FormActivate blocks it while refilling the list.
    connect(lkContaCorrente, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { lkContaCorrenteChange(); }); });
    connect(btnConsultarContaCorrente, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultarContaCorrenteClick(); }); });
    connect(btnIncluirContaCorrente, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnIncluirContaCorrenteClick(); }); });
    // Covers both a typed path and one picked in the dialog, since each arrives as a text change.
    // For example "C:/extratos/maio.ofx" shows "maio.ofx".
    connect(fedtArquivo, &QLineEdit::textChanged, this,
            [this](const QString& t) { edtNomeArquivo->setText(QFileInfo(t.trimmed()).fileName()); });
    connect(btnArquivo, &QToolButton::clicked, this, [this] {
        const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo OFX"), fedtArquivo->text(),
                                                          QStringLiteral("Todos Arquivos (*.*)"));
        // A cancelled dialog returns an empty name, and the path already in the field is then
        // kept.
        if (!nome.isEmpty())
            fedtArquivo->setText(nome);
    });
    // cdsDados has no lines at this point, so the form opens with the statement actions disabled.
    habilitaAcoes();
}

// The model's destructor writes to cdsDados to clear its callbacks. This body runs before the
// form's members are destroyed, so the table is still there. Left to Qt as a child object, the
// model would be deleted in the base destructor, after cdsDados was gone.
TfrmParIncluirMovimentosFinanceirosOFX::~TfrmParIncluirMovimentosFinanceirosOFX()
{
    delete modelo_;
    modelo_ = nullptr;
}

// Reads the accounts again on each activation and tries to keep the user's choice, so that an
// account registered in another screen shows up here on return.
void TfrmParIncluirMovimentosFinanceirosOFX::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    shell::runGuarded([this] {
        // Without the blocker, clearing and refilling the combo box would run
        // lkContaCorrenteChange for the passing selections, each with its own query.
        QSignalBlocker b(lkContaCorrente);
        // Taken before clear(), which would lose it. The account's key is kept rather than its
        // position, as positions can shift when accounts are added.
        const QVariant atual = lkContaCorrente->currentData();
        lkContaCorrente->clear();
        // The blank first entry stands for "no account"; its invalid key is what the handlers test
        // for.
        lkContaCorrente->addItem(QString(), QVariant());
        for (const finance::ItemEscolha& c : banking::ContasCorrentesOFX(ofxTransacao()))
            lkContaCorrente->addItem(c.texto, c.chave);
        // findData gives -1 when the former account is no longer listed; qMax turns that into 0,
        // the blank entry.
        lkContaCorrente->setCurrentIndex(qMax(0, lkContaCorrente->findData(atual)));
    });
}

// Empties the three display fields first, so the blank entry or an account that is not found
// leaves them empty instead of showing the previous holder and bank.
void TfrmParIncluirMovimentosFinanceirosOFX::lkContaCorrenteChange()
{
    edtNomeTitularConta->clear();
    edtNomeBanco->clear();
    edtCodigoBanco->clear();
    const QVariant id = lkContaCorrente->currentData();
    if (!id.isValid() || id.isNull())
        return;
    const std::optional<banking::DadosContaOFX> c = banking::DadosContaCorrenteOFX(ofxTransacao(), id.toInt());
    if (!c)
        return;
    edtNomeTitularConta->setText(c->titular);
    edtNomeBanco->setText(c->banco);
    edtCodigoBanco->setText(c->codigoBanco);
}

// Reads and checks the file with local variables and touches the form's state only after the
// checks have passed. A refusal on the way leaves the previously loaded statement, its account and
// its period as they were.
void TfrmParIncluirMovimentosFinanceirosOFX::btnImportarArquivoClick()
{
    const QVariant id = lkContaCorrente->currentData();
    auto& tr = ofxTransacao();
    // The blank entry has no key and is passed on as account 0. The account is checked before the
    // path, so with both missing the account is dealt with first.
    const banking::ContaOFX c = banking::VerificaContaCorrente(tr, id.isValid() ? id.toInt() : 0);
    const QString caminho = fedtArquivo->text().trimmed();
    if (caminho.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo OFX para ser lido."));
    banking::LeitorOFX leitor;
    leitor.OFXFile = caminho;
    if (!leitor.Process())
        platform::ui::refuse(QStringLiteral("Este arquivo não está no padrão aceito para importação via OFX."));
    // Compares the file with the chosen account while conta still holds the old one; it has to
    // stay ahead of the assignment below.
    banking::VerificaArquivoConta(leitor, c);
    // From here on the form belongs to the new file. The period comes from the statement's own
    // start and end dates, not from its lines.
    conta = c;
    it_dDataInicialPeriodo = banking::ConverteDataOFX(leitor.DtStart);
    it_dDataFinalPeriodo = banking::ConverteDataOFX(leitor.DtEnd);
    banking::CarregaLinhasOFX(leitor, conta, cdsDados);
    // The order matters: the lines must be loaded before the rules can mark them, and the summary
    // below counts the marked ones.
    banking::ConverteHistoricoMotivo(tr, conta.codigoBanco, cdsDados);
    pc_PreencheResumo();
    habilitaAcoes();
    if (!cdsDados.isEmpty()) {
        // Selecting the first row also goes through the row-change handler, which puts the table's
        // cursor on the same line.
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
        DBGrid1->setFocus();
    }
}

// Looks only at whether there are lines, not at how many are identified or already included.
// Inclusion and deletion check their own counts when clicked.
void TfrmParIncluirMovimentosFinanceirosOFX::habilitaAcoes()
{
    const bool linhas = !cdsDados.isEmpty();
    for (QPushButton* b : {btnCriarMotivo, btnEditarMotivo, btnPreencherMotivo, btnIncluirMovimentos, btnProcurarDivergencia,
                           btnExcluirMovimentos})
        b->setEnabled(linhas);
}

// Recounts from the database and the lines in memory, stores the result in resumo and shows it.
// Handlers call it before relying on the counts and again after changing data, because resumo does
// not update by itself.
void TfrmParIncluirMovimentosFinanceirosOFX::pc_PreencheResumo()
{
    // Account 0 means no file has been accepted yet; the labels and resumo then stay as they are.
    if (conta.idConta == 0)
        return;
    resumo = banking::PreencheResumo(ofxTransacao(), conta, cdsDados);
    // A missing date becomes an empty text, so the label still reads "Período de:" with a gap
    // where the date would be.
    auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    lblPeriodo->setText(QStringLiteral("Período de: ") + data(it_dDataInicialPeriodo) + QStringLiteral(" a ")
                        + data(it_dDataFinalPeriodo));
    auto qtde = [](int n) { return shared::formatMasked(Decimal::fromInt64(n), QStringLiteral("###,###,##0")); };
    lblQtdeTotal->setText(qtde(resumo.qtdeTotal));
    lblQtdeMotivo->setText(qtde(resumo.qtdeComMotivo));
    lblValorDebito->setText(shared::formatMasked(resumo.valorDebito, QStringLiteral("###,###,##0.00")));
    lblValorCredito->setText(shared::formatMasked(resumo.valorCredito, QStringLiteral("###,###,##0.00")));
    lblQtdeMovFinanc->setText(qtde(resumo.qtdeDocFinanc));
}

void TfrmParIncluirMovimentosFinanceirosOFX::btnPreencherMotivoClick()
{
    if (cdsDados.isEmpty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado."));
    // Applies the rules again to the lines already in memory, without reading the file again. This
    // is how a rule created or edited after the import takes effect on the list.
    banking::ConverteHistoricoMotivo(ofxTransacao(), conta.codigoBanco, cdsDados);
    pc_PreencheResumo();
}

// Includes the identified lines after one or two questions. The summary is refreshed first so that
// the checks and the numbers in the questions reflect the database as it is now.
void TfrmParIncluirMovimentosFinanceirosOFX::btnIncluirMovimentosClick()
{
    pc_PreencheResumo();
    if (resumo.qtdeComMotivo == 0)
        platform::ui::refuse(QStringLiteral("Não existe nesta lista nenhum movimento com motivo identificado"));
    namespace ui = platform::ui;
    // "No" is the default button, so a hasty Enter does not write anything. Any answer other than
    // Yes leaves through SilentAbort, before the transaction is used for writing.
    if (ui::messageBox(QStringLiteral("Confirma a inclusão destes %1 movimentos financeiros identificados?").arg(resumo.qtdeComMotivo),
                       ui::Icon::Warning, ui::Yes | ui::No, ui::defaultTitle(), ui::No)
        != ui::Yes)
        throw platform::SilentAbort();
    // The second question appears only when movements already exist, as the && skips the message
    // box at zero. With 12 identified lines and 5 movements found, the first question names 12 and
    // this one names 5 and 12.
    if (resumo.qtdeDocFinanc > 0
        && ui::messageBox(QStringLiteral("ATENÇÃO: Já existem %1 movimentos financeiros incluídos via OFX neste período."
                                         " Os lançamentos já incluídos serão ignorados. Incluir os demais dos %2 registros"
                                         " identificados?")
                              .arg(shared::formatMasked(Decimal::fromInt64(resumo.qtdeDocFinanc), QStringLiteral("###,##0")))
                              .arg(resumo.qtdeComMotivo),
                          ui::Icon::Warning, ui::Yes | ui::No, ui::defaultTitle(), ui::No)
               != ui::Yes)
        throw platform::SilentAbort();
    auto& tr = ofxTransacao();
    // The main window supplies the user's code for the inclusion; without one, 0 is passed.
    TfrmClassePrincipal* mw = principal();
    banking::ResultadoImportacao r;
    // The whole file is one unit of work: an error leaves nothing written.
    try {
        r = banking::IncluiMovimentosIdentificados(tr, conta, cdsDados, mw ? mw->codusuario : 0);
        tr.commit();
    } catch (...) {
        // The rollback comes before the rethrow, so the shared transaction is already clear of the
        // partial work when runGuarded receives the error.
        tr.rollback();
        throw;
    }
    // Runs after the commit, so that "Já incluídos no financeiro" takes in the movements just
    // written.
    pc_PreencheResumo();
    QString texto = QStringLiteral("Procedimento concluído com sucesso! %1 movimentos incluídos.").arg(r.incluidos);
    if (r.jaImportados > 0)
        texto += QStringLiteral(" %1 lançamentos já incluídos antes foram ignorados.").arg(r.jaImportados);
    ui::showWarning(texto);
}

// Deletes the movements found for the loaded statement. The gate is qtdeDocFinanc, what is already
// in the financial records, and not the number of identified lines that inclusion tests.
void TfrmParIncluirMovimentosFinanceirosOFX::btnExcluirMovimentosClick()
{
    pc_PreencheResumo();
    if (resumo.qtdeDocFinanc == 0)
        platform::ui::refuse(QStringLiteral("Não existe nesta lista nenhum lançamento encontrado no financeiro"));
    namespace ui = platform::ui;
    if (ui::messageBox(QStringLiteral("Confirma a exclusão dos %1 movimentos financeiros identificados?").arg(resumo.qtdeDocFinanc),
                       ui::Icon::Warning, ui::Yes | ui::No, ui::defaultTitle(), ui::No)
        != ui::Yes)
        throw platform::SilentAbort();
    auto& tr = ofxTransacao();
    // Same pattern as the inclusion: either all deletions are committed or none remains, and the
    // error goes on to the caller.
    try {
        banking::ExcluiMovimentosIdentificados(tr, conta, cdsDados);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    pc_PreencheResumo();
    ui::showWarning(QStringLiteral("Exclusão realizada com sucesso"));
}

namespace {

// Opens a registered screen through the main menu and returns it only when it was newly opened.
// Null covers three other cases: the main window is not the menu form, the class is not registered
// (the user is told), or the screen is already open. Callers must test for null before handing
// anything over.
QWidget* ofxAbreTela(TfrmClassePrincipal* mw, const QString& classe)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(mw);
    if (!menu)
        return nullptr;
    if (!shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    // The open screen is looked up by class and by object name, which is the class name without
    // its leading T: "TfrmConverteHistoricoConta" gives "frmConverteHistoricoConta".
    if (menu->VerificaFormAtivo(classe, classe.mid(1)))
        return nullptr;
    return menu->AbreTelaRegistrada(classe);
}

}  // namespace

// Opens the rules register on a new rule prefilled from the statement line under the cursor. If
// the register is already open, nothing is prefilled.
void TfrmParIncluirMovimentosFinanceirosOFX::btnCriarMotivoClick()
{
    // The values below come from the current record, so there must be one.
    if (cdsDados.eof())
        return;
    auto* tela = qobject_cast<TfrmConverteHistoricoConta*>(ofxAbreTela(principal(), QStringLiteral("TfrmConverteHistoricoConta")));
    if (!tela)
        return;
    // Closing the register refreshes the summary.
    connect(tela, &QObject::destroyed, this, [this] { shell::runGuarded([this] { pc_PreencheResumo(); }); });
    // The bank code is padded to three digits: "1" becomes "001", while "341" stays as it is. The
    // last argument is 2 for a credit and 1 for anything else; the comparison is exact, accent
    // included, so it depends on the text stored in TIPO.
    tela->novaRegra(cdsDados.value(QStringLiteral("BANCO")).toString().rightJustified(3, QLatin1Char('0')),
                    cdsDados.value(QStringLiteral("HISTORICO")).toString(),
                    cdsDados.value(QStringLiteral("TIPO")).toString() == QStringLiteral("Crédito") ? 2 : 1);
}

// Works on the account selected in the combo box, which may differ from the loaded file's, and
// does nothing on the blank entry.
void TfrmParIncluirMovimentosFinanceirosOFX::btnConsultarContaCorrenteClick()
{
    const QVariant id = lkContaCorrente->currentData();
    if (!id.isValid() || id.isNull() || id.toInt() == 0)
        return;
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        menu->AbreRegistro(QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("ID_CONTA"), id.toInt(), false);
}

void TfrmParIncluirMovimentosFinanceirosOFX::btnIncluirContaCorrenteClick()
{
    ofxAbreTela(principal(), QStringLiteral("TfrmCadastroContasCorrentes"));
}

void TfrmParIncluirMovimentosFinanceirosOFX::btnEditarMotivoClick()
{
    if (cdsDados.eof())
        return;
    // Set before the register is opened, as the field name, a comma and the current line's bank,
    // for example "CD_BANCO,341". The main window carries it, so without one this step is skipped.
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro = QStringLiteral("CD_BANCO,") + cdsDados.value(QStringLiteral("BANCO")).toString();
    auto* tela = qobject_cast<TfrmConverteHistoricoConta*>(ofxAbreTela(principal(), QStringLiteral("TfrmConverteHistoricoConta")));
    if (!tela)
        return;
    // With this form as the receiver, Qt drops the connection if the form is destroyed before the
    // register, so the summary is not refreshed on a dead form.
    connect(tela, &QObject::destroyed, this, [this] { shell::runGuarded([this] { pc_PreencheResumo(); }); });
    // The bank's rules side by side.
    tela->ExibeTabela();
}

// Hands the loaded statement to the divergence screen: the account and period come from the last
// accepted file, and all fields are set before the search is started on the last line.
void TfrmParIncluirMovimentosFinanceirosOFX::btnProcurarDivergenciaClick()
{
    auto* tela = qobject_cast<TfrmProcurarDivergenciasArquivoOFX*>(
        ofxAbreTela(principal(), QStringLiteral("TfrmProcurarDivergenciasArquivoOFX")));
    if (!tela)
        return;  // already open: brought to the front
    tela->it_iIDContaCorrente = conta.idConta;
    tela->lblContaCorrente->setText(QStringLiteral("Conta Corrente: ") + conta.nome);
    tela->it_dDataInicial = it_dDataInicialPeriodo;
    tela->it_dDataFinal = it_dDataFinalPeriodo;
    tela->origem = this;
    // The address of this form's own table, not a copy: the other screen sees the same lines, and
    // the pointer is valid only while this form exists.
    tela->cdsOrigem = &cdsDados;
    tela->pc_ProcurarDivergenciaArquivoOFX(cdsDados);
}

namespace banking::forms {

// Installs the divergence and rules screens along with this one, since its buttons open them by
// class name through the form registry. The registered text must match the name that callers ask
// for, leading T included.
void installConciliacaoOFX()
{
    installDivergenciasOFX();
    installConverteHistoricoConta();
    shell::registerForm(QStringLiteral("TfrmParIncluirMovimentosFinanceirosOFX"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParIncluirMovimentosFinanceirosOFX(parent); });
}

}  // namespace banking::forms
