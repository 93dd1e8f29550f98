/*
 * Runs two screens for commission payables: one previews and generates them for a period and a
 * company, the other lists generated runs and cancels one. On the first screen the controls are
 * read through parametros(), so the preview and the generation work from the same values, and
 * mostra() fills the grid for both. The second keeps the listed runs in geracoes_, whose order
 * matches the grid rows, and reloads both after a cancellation. The calculation and the database
 * changes are left to functions of the finance namespace. Button handlers go through
 * shell::runGuarded, which receives the exceptions they let out.
 */
#include "finance/forms/UnPagamentoComissao.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;
namespace ui = platform::ui;

namespace {

// The form passed as filtro receives the events of the date box through eventFilter, which is
// where the blank date and the Tab key are handled.
QDateEdit* dataPagamentoComissao(QWidget* pai, const char* nome, QObject* filtro)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // The minimum shows blank: no date.
    d->setMinimumDate(platform::db::zeroDate());
    // One space and not an empty string, because Qt takes an empty special text as none at all and
    // would show the minimum date.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setMinimumWidth(120);
    d->installEventFilter(filtro);
    return d;
}

// Turns the blank state into a null QDate, so callers can test isValid() and need not know about
// the minimum date.
QDate dataEscolhida(const QDateEdit* d) { return d->date() == d->minimumDate() ? QDate() : d->date(); }

// The new item has no owner until setItem hands it to the table.
QTableWidgetItem* valorCelula(const Decimal& v)
{
    auto* i = new QTableWidgetItem(v.toBrazilian(2, true));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

}  // namespace

// --- payables ------------------------------------------------------------------------------------

TfrmGerarContasPagarComissaoMod2::TfrmGerarContasPagarComissaoMod2(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarContasPagarComissaoMod2"));
    setWindowTitle(QStringLiteral("Gerar Contas a Pagar das Comissões"));
    // The parameter controls belong in the area supplied by the base form, which also provides
    // btnConfirmar and the waiting display used below.
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    auto* periodo = new QHBoxLayout;
    dtInicial = dataPagamentoComissao(area, "dtInicial", this);
    dtFinal = dataPagamentoComissao(area, "dtFinal", this);
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), area));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de:"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);

    lkEmpresa = new QComboBox(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumContentsLength(30);
    lblEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad:"), area);
    lblEmpresa->setBuddy(lkEmpresa);
    form->addRow(lblEmpresa, lkEmpresa);
    layout->addLayout(form);

    auto* financeiro = new QGroupBox(QStringLiteral("Informações para o Financeiro"), area);
    financeiro->setObjectName(QStringLiteral("gbFinanceiro"));
    auto* ff = new QFormLayout(financeiro);
    ff->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    lkMotivo = new QComboBox(financeiro);
    lkMotivo->setObjectName(QStringLiteral("lkMotivo"));
    lkMotivo->setMinimumContentsLength(30);
    auto* rotuloMotivo = new QLabel(QStringLiteral("&Motivo do Movimento:"), financeiro);
    rotuloMotivo->setBuddy(lkMotivo);
    ff->addRow(rotuloMotivo, lkMotivo);
    dtVencto = dataPagamentoComissao(financeiro, "dtVencto", this);
    auto* rotuloVencto = new QLabel(QStringLiteral("Data de &Vencto:"), financeiro);
    rotuloVencto->setBuddy(dtVencto);
    ff->addRow(rotuloVencto, dtVencto);
    lkSituacaoCobranca = new QComboBox(financeiro);
    lkSituacaoCobranca->setObjectName(QStringLiteral("lkSituacaoCobranca"));
    lkSituacaoCobranca->setMinimumContentsLength(30);
    auto* rotuloSituacao = new QLabel(QStringLiteral("&Situação de Cobrança:"), financeiro);
    rotuloSituacao->setBuddy(lkSituacaoCobranca);
    ff->addRow(rotuloSituacao, lkSituacaoCobranca);
    layout->addWidget(financeiro);

    lblPrevia = new QLabel(QStringLiteral("Comissões a pagar no período:"), area);
    lblPrevia->setObjectName(QStringLiteral("lblPrevia"));
    layout->addWidget(lblPrevia);
    gradeVendedores = new QTableWidget(0, 9, area);
    gradeVendedores->setObjectName(QStringLiteral("gradeVendedores"));
    gradeVendedores->setHorizontalHeaderLabels({QStringLiteral("Vendedor"), QStringLiteral("Faturamento"), QStringLiteral("Recebimento"),
                                                QStringLiteral("Acréscimos"), QStringLiteral("Descontos"), QStringLiteral("Total"),
                                                QStringLiteral("% IR"), QStringLiteral("IRRF"), QStringLiteral("Líquido")});
    gradeVendedores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradeVendedores->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the grid instead of walking through its cells.
    gradeVendedores->setTabKeyNavigation(false);
    gradeVendedores->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    gradeVendedores->verticalHeader()->hide();
    gradeVendedores->setMinimumHeight(160);
    layout->addWidget(gradeVendedores, 1);
    rotuloPeriodo->setBuddy(dtInicial);

    criaAguarde();
    btnConfirmar->setText(QStringLiteral("&Gerar Comissão"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    // editingFinished comes on Enter or when the focus leaves, so the preview is not queried again
    // for each digit typed. Setting a date from code does not emit it.
    for (QDateEdit* d : {dtInicial, dtFinal})
        connect(d, &QDateEdit::editingFinished, this, [this] { shell::runGuarded([this] { AtualizaPrevia(); }); });
    // This one also fires when code changes the index, for example while the list is being filled
    // or when FormShow picks the company.
    connect(lkEmpresa, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([this] { AtualizaPrevia(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkEmpresa);
    setTabOrder(lkEmpresa, lkMotivo);
    setTabOrder(lkMotivo, dtVencto);
    setTabOrder(dtVencto, lkSituacaoCobranca);
    setTabOrder(lkSituacaoCobranca, gradeVendedores);
    resize(900, 560);
}

// Sees the events of the date boxes before they do. The focus event is passed on after the date is
// filled in, while a handled Tab stops here.
bool TfrmGerarContasPagarComissaoMod2::eventFilter(QObject* watched, QEvent* event)
{
    // A blank date entered starts from today, so a date can be typed over it.
    if (event->type() == QEvent::FocusIn)
        if (auto* d = qobject_cast<QDateEdit*>(watched); d && d->date() == d->minimumDate())
            d->setDate(shared::hoje());
    // Tab leaves a date for the next control instead of walking its sections.
    if (event->type() == QEvent::KeyPress && qobject_cast<QDateEdit*>(watched)) {
        // The cast is valid because the event type was tested as KeyPress just above.
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
            // Shift+Tab arrives as Key_Backtab, so the argument is false and the focus goes
            // backwards.
            focusNextPrevChild(tecla == Qt::Key_Tab);
            // Returning true keeps the key from the date box, which would otherwise move to its
            // next section as well.
            return true;
        }
    }
    return TfrmParametroProcessamento::eventFilter(watched, event);
}

// Sets the starting values each time the form is shown. The lists must be filled first, as the
// choices below are looked up in them.
void TfrmGerarContasPagarComissaoMod2::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    FormActivate();
    const int empresa = LeParametro(QStringLiteral("ID_EMPRESA")).toInt();
    // findData gives -1 for a company that is not in the list; max turns that into row 0, the
    // "<Selecione uma empresa>" entry, whose value 0 keeps the preview empty.
    if (empresa != 0)
        lkEmpresa->setCurrentIndex(std::max(0, lkEmpresa->findData(empresa)));
    const QDate hoje = shared::hoje();
    const QDate mesAnterior = hoje.addMonths(-1);
    // First day of the previous month: on 15/03/2024 this is 01/02/2024. addMonths shortens the
    // day where needed, so 31/03/2024 becomes 29/02/2024 and the month is still February.
    dtInicial->setDate(QDate(mesAnterior.year(), mesAnterior.month(), 1));
    const QDate ha30 = hoje.addDays(-30);
    dtFinal->setDate(QDate(ha30.year(), ha30.month(), ha30.daysInMonth()));
    // Prefers the situation with value 0 and falls back to the first row. An empty list stays at
    // index -1, which parametros() allows for.
    lkSituacaoCobranca->setCurrentIndex(std::max(0, lkSituacaoCobranca->findData(0)));
    // Starts blank, so parametros() gives a null due date until the user enters the field.
    dtVencto->setDate(dtVencto->minimumDate());
    const QString empresaRotulo = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    // Besides labelling the list, this text is passed to VerificaParametrosPagamentoComissao, so
    // it has to be set before the user can confirm.
    lblEmpresa->setText(empresaRotulo + QStringLiteral(":"));
    // Needed even though choosing the company may already have run a preview: that one used the
    // dates as they stood before, and setting them from code triggers none.
    AtualizaPrevia();
}

// Refills the three lists. The first entry of company and motive carries the value 0, which reads
// as "nothing chosen" in parametros().
void TfrmGerarContasPagarComissaoMod2::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    using data::forms::PrimeiraEscolha;
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Selecione uma empresa>"), 0});
    data::forms::encheListaLookUp(lkMotivo, QStringLiteral("IBQ_MotivoFinancPagto"), PrimeiraEscolha{QStringLiteral("<Selecione um motivo>"), 0});
    // No prompt entry here: the list holds just the situations, and 0 can be a real one, as
    // FormShow looks it up.
    data::forms::encheListaLookUp(lkSituacaoCobranca, QStringLiteral("IBQ_SituacaoCobranca"), std::nullopt);
}

// Takes a snapshot of the controls without checking it. Blank dates come out null, and a prompt
// entry comes out as 0.
finance::ParametrosPagamentoComissao TfrmGerarContasPagarComissaoMod2::parametros() const
{
    finance::ParametrosPagamentoComissao p;
    p.inicial = dataEscolhida(dtInicial);
    p.final = dataEscolhida(dtFinal);
    p.idEmpresa = lkEmpresa->currentData().toInt();
    p.idMotivo = lkMotivo->currentData().toInt();
    p.vencimento = dataEscolhida(dtVencto);
    // With no current row the field keeps the default of ParametrosPagamentoComissao, so a missing
    // choice is not turned into situation 0.
    if (lkSituacaoCobranca->currentIndex() >= 0)
        p.situacaoCobranca = lkSituacaoCobranca->currentData().toInt();
    // Without a main window there is no user code to take, and idUsuario keeps its default.
    if (TfrmClassePrincipal* mw = principal())
        p.idUsuario = mw->codusuario;
    return p;
}

// Shows either the preview or the generated accounts, told apart by the label alone. An empty
// vector clears the grid.
void TfrmGerarContasPagarComissaoMod2::mostra(const std::vector<finance::ContaPagarVendedor>& contas, bool gerados)
{
    lblPrevia->setText(gerados ? QStringLiteral("Contas a pagar geradas:") : QStringLiteral("Comissões a pagar no período:"));
    // Shrinking the table deletes the surplus items, and setItem deletes the item it replaces, so
    // nothing from an earlier, longer list remains.
    gradeVendedores->setRowCount(int(contas.size()));
    for (int i = 0; i < int(contas.size()); ++i) {
        const finance::ContaPagarVendedor& c = contas[size_t(i)];
        gradeVendedores->setItem(i, 0, new QTableWidgetItem(c.nome));
        gradeVendedores->setItem(i, 1, valorCelula(c.faturamento));
        gradeVendedores->setItem(i, 2, valorCelula(c.recebimento));
        // One column for two amounts: an acrescimo of 100,00 and an acrescimoIRRF of 15,00 show as
        // 115,00. The discount column is summed in the same way.
        gradeVendedores->setItem(i, 3, valorCelula(c.acrescimo + c.acrescimoIRRF));
        gradeVendedores->setItem(i, 4, valorCelula(c.desconto + c.descontoIRRF));
        gradeVendedores->setItem(i, 5, valorCelula(c.total));
        gradeVendedores->setItem(i, 6, valorCelula(c.poRetencao));
        gradeVendedores->setItem(i, 7, valorCelula(c.irrf));
        gradeVendedores->setItem(i, 8, valorCelula(c.liquido));
    }
    gradeVendedores->resizeColumnsToContents();
    gradeVendedores->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Also replaces a list of generated accounts: after a generation, editing a date or changing the
// company brings the preview and its label back.
void TfrmGerarContasPagarComissaoMod2::AtualizaPrevia()
{
    const finance::ParametrosPagamentoComissao p = parametros();
    // Both dates and a company are required. Otherwise the grid is emptied and no query is made,
    // so figures of an earlier period do not stay beside the new parameters. Motive and due date
    // do not matter for the preview.
    if (!p.inicial.isValid() || !p.final.isValid() || p.idEmpresa == 0) {
        mostra({}, false);
        return;
    }
    mostra(finance::PreviaContasPagarComissao(shared::mainConnection().IBTransaction, p), false);
}

void TfrmGerarContasPagarComissaoMod2::btnConfirmarClick()
{
    const finance::ParametrosPagamentoComissao p = parametros();
    // Stands outside the try block and returns nothing, so it can stop the run only by throwing,
    // and what it throws goes to runGuarded without the "Ocorreu o seguinte erro" message.
    finance::VerificaParametrosPagamentoComissao(p, lblEmpresa->text());
    // The object has to be named: it then lives until the method ends, by return or by exception,
    // whereas an unnamed temporary would be destroyed on this very line.
    const Aguardando esconde = mostraAguarde();
    finance::ResultadoPagamentoComissao r;
    try {
        // The callback reports the number done and the total, and moves the waiting display while
        // the generation runs.
        r = finance::GeraContasPagarComissao(shared::mainConnection().IBDezeridi, p, [this](int feitos, int total) {
            progressoAguarde(feitos, total);
        });
    } catch (const platform::SilentAbort&) {
        // Caught ahead of std::exception and passed on unchanged, so a silent abort brings up no
        // message here.
        throw;
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Ocorreu o seguinte erro: ") + QString::fromUtf8(e.what()) + QStringLiteral("\r")
                           + QStringLiteral("Entre em contato com o administrador do sistema."),
                       ui::Icon::Error);
        // The user has just read the error, so it leaves as a SilentAbort instead of the original
        // exception. The grid still shows what it had before the attempt.
        throw platform::SilentAbort{};
    }
    // Reached only after a generation that did not throw; the preview rows give way to the
    // accounts returned in r.
    mostra(r.vendedores, true);
    ui::messageBox(QStringLiteral("Contas a Pagar das Comissões gerada com sucesso!"), ui::Icon::Information);
}

// --- cancelling ----------------------------------------------------------------------------------

TfrmCancelaComissaoGerada::TfrmCancelaComissaoGerada(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmCancelaComissaoGerada"));
    setWindowTitle(QStringLiteral("Cancelar Contas a Pagar das Comissões"));
    auto* layout = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nº Protocolo"), QStringLiteral("Data Geração"), QStringLiteral("Data Inicial"),
                                        QStringLiteral("Data Final"), QStringLiteral("Data Vencto"), QStringLiteral("Zodurad"),
                                        QStringLiteral("Usuario")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // BitBtn2Click cancels the one current row, so a selection of several rows would mislead.
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    layout->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    Progressao = new QProgressBar(this);
    Progressao->setObjectName(QStringLiteral("Progressao"));
    Progressao->hide();
    botoes->addWidget(Progressao, 1);
    // While the progress bar is hidden it takes no room, and this stretch keeps the buttons at the
    // right.
    botoes->addStretch(1);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancelar Comissão Gerada"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // When the form sits inside a host window, that window has to be closed; closing the form
        // alone would leave it open.
        if (QWidget* j = janela())
            j->close();
        else
            close();
    });
    resize(820, 420);
}

void TfrmCancelaComissaoGerada::FormShow()
{
    TfrmFormPadrao::FormShow();
    Reabre();
    DBGrid1->setFocus();
}

// Loads the runs and rebuilds the grid so that row i shows geracoes_[i]. BitBtn2Click depends on
// this match, so sorting the grid by itself would make it pick another protocol.
void TfrmCancelaComissaoGerada::Reabre()
{
    geracoes_ = finance::ListaComissoesGeradas(shared::mainConnection().IBTransaction);
    DBGrid1->setRowCount(int(geracoes_.size()));
    // A null date gives an empty cell.
    const auto data = [](const QDate& d) { return new QTableWidgetItem(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()); };
    for (int i = 0; i < int(geracoes_.size()); ++i) {
        const finance::ComissaoGerada& g = geracoes_[size_t(i)];
        auto* protocolo = new QTableWidgetItem(QString::number(g.protocolo));
        protocolo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(i, 0, protocolo);
        DBGrid1->setItem(i, 1, data(g.geracao));
        DBGrid1->setItem(i, 2, data(g.inicial));
        DBGrid1->setItem(i, 3, data(g.final));
        DBGrid1->setItem(i, 4, data(g.vencimento));
        DBGrid1->setItem(i, 5, new QTableWidgetItem(g.empresa));
        DBGrid1->setItem(i, 6, new QTableWidgetItem(g.usuario));
    }
    DBGrid1->resizeColumnsToContents();
    DBGrid1->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    // Selecting the first row gives the cancel button a run to work on straight away; an empty
    // list has none, and BitBtn2Click then asks for a selection.
    if (!geracoes_.empty())
        DBGrid1->selectRow(0);
}

// Cancels the run of the current row after a confirmation. Until the user answers yes, nothing is
// changed.
void TfrmCancelaComissaoGerada::BitBtn2Click()
{
    const int linha = DBGrid1->currentRow();
    // currentRow() is -1 when no cell is current; the upper bound keeps the index inside
    // geracoes_.
    if (geracoes_.empty() || linha < 0 || linha >= int(geracoes_.size())) {
        ui::messageBox(QStringLiteral("Selecione uma Geração para Cancelar."), ui::Icon::Information);
        return;
    }
    const int protocolo = geracoes_[size_t(linha)].protocolo;
    if (!ui::askYesNo(QStringLiteral("Deseja Cancelar Todas as Contas a Pagar das Comissões.\r Nº Protocolo ") + QString::number(protocolo)
                      + QStringLiteral(" ?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The bar has no steps in between: it stands at 1 of 8 during the cancellation and jumps to 8
    // once it has succeeded.
    Progressao->setRange(0, 8);
    Progressao->setValue(1);
    Progressao->show();
    // Hides the bar and restores the cursor however the method ends, also when the catch blocks
    // rethrow. Qt stacks override cursors, so the one set above needs exactly one restore.
    struct Restaura {
        QProgressBar* p;
        ~Restaura()
        {
            p->hide();
            QApplication::restoreOverrideCursor();
        }
    } restaura{Progressao};
    try {
        finance::CancelaComissaoGerada(shared::mainConnection().IBDezeridi, protocolo);
    } catch (const platform::SilentAbort&) {
        // A silent abort skips the message below and travels on as it is.
        throw;
    } catch (const std::exception&) {
        // Nothing of the cancelling was kept: the run stands as it was; the
        // error itself goes on to the error screen.
        ui::messageBox(QStringLiteral("Ocorreu um erro no cancelamento, é necessario executar novamente a rotina"), ui::Icon::Error);
        // Rethrows the original exception, unlike btnConfirmarClick, which replaces it with a
        // SilentAbort.
        throw;
    }
    Progressao->setValue(8);
    ui::messageBox(QStringLiteral("Cancelamento efetuado com sucesso"), ui::Icon::Information);
    // The rows and geracoes_ date from before the cancellation, so both are read again.
    Reabre();
}

namespace finance::forms {

// Makes both screens available by class name. Each factory passes the given parent on, so Qt
// deletes the form along with that parent if there is one.
void installPagamentoComissao()
{
    shell::registerForm(QStringLiteral("TfrmGerarContasPagarComissaoMod2"),
                        [](QWidget* p) -> QWidget* { return new TfrmGerarContasPagarComissaoMod2(p); });
    shell::registerForm(QStringLiteral("TfrmCancelaComissaoGerada"),
                        [](QWidget* p) -> QWidget* { return new TfrmCancelaComissaoGerada(p); });
}

}  // namespace finance::forms
