/*
 * Edits the bank collection details of one financial movement in a dialog, and plugs the banking
 * screens into the application. The dialog keeps no copy of the record: its editors go through
 * binder_ to the row current in the movement screen, and saving goes back through that screen's
 * salvaRegistro. Showing it fills the instruction lists and then locks or frees the editors; the
 * action buttons commit typed values before acting and refresh after; closing commits and saves.
 * installBankingForms runs the modules' installers and sets the two hooks through which the
 * movement screen opens this dialog and prints a boleto.
 */
#include "banking/forms/UnParIncluirMovimentosFinanceirosOFX.h"
#include "banking/forms/UnDetalhesCobranca.h"
#include "banking/forms/UnConciliacaobancaria.h"
#include "banking/forms/UnRemessaRecebimento.h"
#include "banking/forms/UnGerarDepositoIdentificado.h"
#include "banking/forms/UnRetornoDepositoIdentificado.h"
#include "banking/forms/UnRelDepositosRecebidos.h"

#include "banking/UnDetalhesCobranca.h"
#include "banking/forms/BankingForms.h"
#include "banking/forms/UnCadastrosDeposito.h"
#include "banking/forms/UnParImprimirBoletoCobranca.h"
#include "banking/UnImpressaoBoleto.h"
#include "banking/UnRemessaInstrucoesItau.h"
#include "shell/forms/FormRegistry.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Abort.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Changes only the background, grey for locked and white for editable. The lock itself is the
// binder's setReadOnly, so callers do both with the same flag, or the colour would misstate what
// can be typed.
void pintaDetalhes(QWidget* w, bool travado)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, travado ? QColor(Qt::lightGray) : QColor(Qt::white));
    w->setPalette(p);
}

QLineEdit* campoDetalhes(QWidget* pai, const char* nome, int largura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(largura);
    return e;
}

}  // namespace

// The movement screen is both the Qt parent and a stored reference, so it has to outlive the
// dialog. semArquivos hides the two file groups but they are still built and bound.
TfrmDetalhesCobrancaRegistrada::TfrmDetalhesCobrancaRegistrada(TfrmMovimentoFinanceiro& movimento, bool semArquivos)
    : QDialog(&movimento), movimento_(movimento)
{
    setObjectName(QStringLiteral("frmDetalhesCobrancaRegistrada"));
    setWindowTitle(QStringLiteral("Detalhes da Cobrança Bancária"));
    dsPadrao = new platform::db::DataSource(this);
    dsPadrao->setObjectName(QStringLiteral("dsPadrao"));
    // The row is attached once every editor is bound: showing a bound memo
    // or check box is no change of the row.
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* raiz = new QVBoxLayout(this);

    auto* gbInstrucoes = new QGroupBox(QStringLiteral("Instruções da Cobrança Bancária"), this);
    auto* g = new QGridLayout(gbInstrucoes);
    const char* cabecalhos[] = {"Nº", "Código", "Instrução de Cobrança", "Qtde. Dias"};
    for (int i = 0; i < 4; ++i)
        g->addWidget(new QLabel(QString::fromUtf8(cabecalhos[i]), gbInstrucoes), 0, i);
    linhaInstrucao(g, 1, new QLabel(QStringLiteral("1"), gbInstrucoes), lkCodigoInstrucao1, lkInstrucao1, edDias1, sbDias1Up,
                   sbDias1Down, "ID_EDI_INSTRUCOES_COBRANCA_1", "NO_EDI_DIAS_INSTRUCAO_1", 1);
    lblInstrucao2 = new QLabel(QStringLiteral("2"), gbInstrucoes);
    linhaInstrucao(g, 2, lblInstrucao2, lkCodigoInstrucao2, lkInstrucao2, edDias2, sbdias2Up, sbdias2Down,
                   "ID_EDI_INSTRUCOES_COBRANCA_2", "NO_EDI_DIAS_INSTRUCAO_2", 2);
    auto* lblMemo = new QLabel(QStringLiteral("Instruções para Cobrança"), gbInstrucoes);
    mmInstrucoes = new QPlainTextEdit(gbInstrucoes);
    mmInstrucoes->setObjectName(QStringLiteral("mmInstrucoes"));
    mmInstrucoes->setFixedHeight(52);
    // Tab moves on to the next editor instead of putting a tab character into the instruction
    // text.
    mmInstrucoes->setTabChangesFocus(true);
    lblMemo->setBuddy(mmInstrucoes);
    binder_->bind(mmInstrucoes, QStringLiteral("DS_EDI_INSTRUCOES_COBRANCA"));
    // The instruction text takes at most 80 characters.
    connect(mmInstrucoes, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = mmInstrucoes->toPlainText();
        if (texto.size() <= kMaximoInstrucoes)
            return;
        const QSignalBlocker bloqueio(mmInstrucoes);
        // A pasted text of 95 characters keeps its first 80. setPlainText leaves the cursor at the
        // start, so it is moved to the end for typing to go on there.
        mmInstrucoes->setPlainText(texto.left(kMaximoInstrucoes));
        mmInstrucoes->moveCursor(QTextCursor::End);
        emit mmInstrucoes->textChanged();
    });
    g->addWidget(lblMemo, 3, 0, 1, 4);
    g->addWidget(mmInstrucoes, 4, 0, 1, 5);
    raiz->addWidget(gbInstrucoes);

    auto* gbEspecie = new QGroupBox(QStringLiteral("Espécie de Título e Aceite"), this);
    auto* le = new QHBoxLayout(gbEspecie);
    edEspecie = campoDetalhes(gbEspecie, "edEspecie", 60);
    edAceite = campoDetalhes(gbEspecie, "edAceite", 40);
    auto* lblEspecie = new QLabel(QStringLiteral("Espécie de Título"), gbEspecie);
    lblEspecie->setBuddy(edEspecie);
    auto* lblAceite = new QLabel(QStringLiteral("Aceite:"), gbEspecie);
    lblAceite->setBuddy(edAceite);
    le->addWidget(lblEspecie);
    le->addWidget(edEspecie);
    le->addSpacing(20);
    le->addWidget(lblAceite);
    le->addWidget(edAceite);
    le->addStretch(1);
    binder_->bind(edEspecie, QStringLiteral("CD_EDI_ESPECIE_TITULO"));
    binder_->bind(edAceite, QStringLiteral("CD_EDI_IDENTIFICACAO"));
    raiz->addWidget(gbEspecie);

    gbRemessa = new QGroupBox(QStringLiteral("Geração de Arquivo para Cobrança Bancária"), this);
    gbRemessa->setObjectName(QStringLiteral("gbRemessa"));
    auto* gr = new QGridLayout(gbRemessa);
    cbGerarRemessa = new QCheckBox(QStringLiteral("Gerar Remessa"), gbRemessa);
    cbGerarRemessa->setObjectName(QStringLiteral("cbGerarRemessa"));
    binder_->bind(cbGerarRemessa, QStringLiteral("ST_EDI_GERAR_ARQUIVO"));
    auto* edRemessa = campoDetalhes(gbRemessa, "edNumeroRemessa", 80);
    auto* edDataRemessa = campoDetalhes(gbRemessa, "edDataRemessa", 90);
    binder_->bind(edRemessa, QStringLiteral("NO_EDI_ARQUIVO_COB"));
    binder_->bind(edDataRemessa, QStringLiteral("DT_EDI_REMESSA"));
    btnMarcarRemessa = new QPushButton(QStringLiteral("Marcar para Gerar Remessa"), gbRemessa);
    btnMarcarRemessa->setObjectName(QStringLiteral("btnMarcarRemessa"));
    btnCancelarRemessa = new QPushButton(QStringLiteral("Não Gerar Remessa"), gbRemessa);
    btnCancelarRemessa->setObjectName(QStringLiteral("btnCancelarRemessa"));
    gr->addWidget(cbGerarRemessa, 0, 0);
    gr->addWidget(new QLabel(QStringLiteral("Número da Remessa:"), gbRemessa), 0, 1);
    gr->addWidget(edRemessa, 0, 2);
    gr->addWidget(new QLabel(QStringLiteral("Data de Geração:"), gbRemessa), 0, 3);
    gr->addWidget(edDataRemessa, 0, 4);
    gr->addWidget(btnMarcarRemessa, 1, 0, 1, 2);
    gr->addWidget(btnCancelarRemessa, 1, 2, 1, 2);
    raiz->addWidget(gbRemessa);

    gbRetorno = new QGroupBox(QStringLiteral("Retorno de Arquivo de Cobrança Bancária"), this);
    gbRetorno->setObjectName(QStringLiteral("gbRetorno"));
    auto* lr = new QHBoxLayout(gbRetorno);
    auto* edDataRetorno = campoDetalhes(gbRetorno, "edDataRetorno", 90);
    auto* edOcorrencia = campoDetalhes(gbRetorno, "edOcorrencia", 120);
    binder_->bind(edDataRetorno, QStringLiteral("DT_EDI_RETORNO"));
    binder_->bind(edOcorrencia, QStringLiteral("CD_EDI_RETORNO"));
    lr->addWidget(new QLabel(QStringLiteral("Data Retorno:"), gbRetorno));
    lr->addWidget(edDataRetorno);
    lr->addWidget(new QLabel(QStringLiteral("Código da Ocorrência:"), gbRetorno));
    lr->addWidget(edOcorrencia);
    lr->addStretch(1);
    raiz->addWidget(gbRetorno);
    // These five only display what the row holds about the files sent and received.
    // HabilitaInstrucoes does not list them, so they stay locked even when the instructions are
    // editable.
    for (QWidget* w : {static_cast<QWidget*>(cbGerarRemessa), static_cast<QWidget*>(edRemessa),
                       static_cast<QWidget*>(edDataRemessa), static_cast<QWidget*>(edDataRetorno),
                       static_cast<QWidget*>(edOcorrencia)}) {
        binder_->setReadOnly(w, true);
        pintaDetalhes(w, true);
    }

    auto* barra = new QHBoxLayout;
    btnCancelarBoleto = new QPushButton(QStringLiteral("Cancelar Boleto"), this);
    btnCancelarBoleto->setObjectName(QStringLiteral("btnCancelarBoleto"));
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    barra->addWidget(btnCancelarBoleto);
    barra->addStretch(1);
    barra->addWidget(BitBtn1);
    raiz->addLayout(barra);

    dsPadrao->setDataSet(movimento.dsPadrao->dataSet());
    // The instruction combos have no entries yet at this point; carregaInstrucoes fills them when
    // the dialog is shown and refreshes again, and only then can they show the row's instructions.
    binder_->refresh();

    if (semArquivos) {
        gbRemessa->hide();
        gbRetorno->hide();
    }

    // Wraps an action as a button handler. commitAll comes first because the action works on the
    // row, not on the editors. A SilentAbort from either step ends the action without a message
    // here; the refresh and the new locking run all the same, so the dialog shows whatever state
    // the row was left in. Other exceptions pass through.
    auto comSalvar = [this](auto acao) {
        return [this, acao] {
            try {
                binder_->commitAll();
                acao();
            } catch (const platform::SilentAbort&) {
            }
            binder_->refresh();
            HabilitaInstrucoes();
        };
    };
    // The save is handed over as a callback, so banking's functions need to know nothing of the
    // dialog or the movement screen.
    const auto salvar = [this] { salva(); };
    connect(btnCancelarBoleto, &QPushButton::clicked, this, comSalvar([this, salvar] { banking::cancelaBoleto(ds(), salvar); }));
    connect(btnMarcarRemessa, &QPushButton::clicked, this, comSalvar([this, salvar] { banking::marcaRemessa(ds(), salvar); }));
    connect(btnCancelarRemessa, &QPushButton::clicked, this, comSalvar([this, salvar] { banking::naoGeraRemessa(ds(), salvar); }));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Builds one instruction row and returns its widgets through the reference parameters, which are
// the dialog's members. numero, 1 or 2, selects the object names and tells alteraDiasInstrucao
// which instruction's days to change; linha is just the position in the grid.
void TfrmDetalhesCobrancaRegistrada::linhaInstrucao(QGridLayout* g, int linha, QLabel* rotulo, QComboBox*& codigo,
                                                    QComboBox*& descricao, QLineEdit*& dias, QToolButton*& up,
                                                    QToolButton*& down, const char* campoInstrucao, const char* campoDias,
                                                    int numero)
{
    QWidget* pai = g->parentWidget();
    codigo = new QComboBox(pai);
    codigo->setObjectName(numero == 1 ? QStringLiteral("lkCodigoInstrucao1") : QStringLiteral("lkCodigoInstrucao2"));
    codigo->setMinimumContentsLength(9);
    descricao = new QComboBox(pai);
    descricao->setObjectName(numero == 1 ? QStringLiteral("lkInstrucao1") : QStringLiteral("lkInstrucao2"));
    descricao->setMinimumContentsLength(40);
    dias = new QLineEdit(pai);
    dias->setObjectName(numero == 1 ? QStringLiteral("edDias1") : QStringLiteral("edDias2"));
    dias->setMaximumWidth(50);
    up = new QToolButton(pai);
    up->setText(QStringLiteral("+"));
    up->setObjectName(numero == 1 ? QStringLiteral("sbDias1Up") : QStringLiteral("sbdias2Up"));
    down = new QToolButton(pai);
    down->setText(QStringLiteral("-"));
    down->setObjectName(numero == 1 ? QStringLiteral("sbDias1Down") : QStringLiteral("sbdias2Down"));
    rotulo->setBuddy(codigo);
    // Both combos are bound to the same field, one showing the code and the other the description.
    // That works because carregaInstrucoes gives matching entries the same id as data.
    binder_->bind(codigo, QLatin1String(campoInstrucao));
    binder_->bind(descricao, QLatin1String(campoInstrucao));
    binder_->bind(dias, QLatin1String(campoDias));
    // The days are not typed: they change through the + and - buttons, which go through banking's
    // rule.
    binder_->setReadOnly(dias, true);
    pintaDetalhes(dias, true);
    QComboBox* c = codigo;
    QComboBox* d = descricao;
    connect(c, &QComboBox::currentIndexChanged, this, [this, c, d] { sincroniza(c, d); });
    connect(d, &QComboBox::currentIndexChanged, this, [this, c, d] { sincroniza(d, c); });
    // Makes the handler for one step: the change is made in the row, and the refresh brings the
    // new number to the read-only field. +1 and -1 share the same path.
    auto passo = [this, numero](int delta) {
        return [this, numero, delta] {
            banking::alteraDiasInstrucao(ds(), numero, delta);
            binder_->refresh();
        };
    };
    connect(up, &QToolButton::clicked, this, passo(+1));
    connect(down, &QToolButton::clicked, this, passo(-1));
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(0);
    botoes->addWidget(dias);
    botoes->addWidget(up);
    botoes->addWidget(down);
    g->addWidget(rotulo, linha, 0);
    g->addWidget(codigo, linha, 1);
    g->addWidget(descricao, linha, 2);
    g->addLayout(botoes, linha, 3);
}

// Dereferences without a test, so it may be called only once the constructor has attached the
// movement's dataset, and while that dataset stays attached.
platform::db::DataSet& TfrmDetalhesCobrancaRegistrada::ds() const { return *dsPadrao->dataSet(); }

void TfrmDetalhesCobrancaRegistrada::salva()
{
    // A row that is not being edited has nothing to write, so opening the dialog just to look and
    // closing it again saves nothing.
    if (platform::db::editando(ds()))
        movimento_.salvaRegistro();
}

// Carries a choice from one combo of a row to its partner, by key and not by position. Choosing
// the code whose id is 17 selects the description whose id is 17, wherever it stands in the list.
void TfrmDetalhesCobrancaRegistrada::sincroniza(QComboBox* origem, QComboBox* destino)
{
    if (sincronizando_)
        return;
    // Moving the partner emits its own currentIndexChanged, which would call back here in the
    // opposite direction; the flag makes that inner call return at once.
    sincronizando_ = true;
    const QVariant chave = origem->currentData();
    // "<Nenhuma>" carries an invalid QVariant and maps straight to entry 0. A key the partner does
    // not have gives -1 from findData and also ends at entry 0.
    const int i = chave.isValid() ? destino->findData(chave) : 0;
    destino->setCurrentIndex(i < 0 ? 0 : i);
    sincronizando_ = false;
}

// Refills the four combos with the instructions of the row's account and puts the row's choices
// back. Needs a commit beforehand if anything was typed, since the final refresh rewrites the
// editors from the row.
void TfrmDetalhesCobrancaRegistrada::carregaInstrucoes()
{
    const int conta = platform::db::inteiro(ds(), "ID_CONTA");
    const auto lista = banking::instrucoesDaConta(shared::mainConnection().IBTransaction, conta);
    sincronizando_ = true;
    for (QComboBox* c : {lkCodigoInstrucao1, lkCodigoInstrucao2, lkInstrucao1, lkInstrucao2}) {
        const bool codigos = c == lkCodigoInstrucao1 || c == lkCodigoInstrucao2;
        // Filling the list is no change of the row.
        const QSignalBlocker bloqueio(c);
        c->clear();
        // Has to be the first entry, because sincroniza falls back to index 0 for no instruction.
        c->addItem(QStringLiteral("<Nenhuma>"), QVariant());
        for (const auto& i : lista)
            c->addItem(codigos ? QString::number(i.codigo) : i.descricao, i.id);
    }
    sincronizando_ = false;
    // clear() lost the selections, so the row's values are shown again, after all four lists are
    // complete.
    binder_->refresh();
    // The account decides whether a second instruction is offered. Hiding its widgets does not
    // clear its fields in the row.
    const bool segunda = banking::mostraSegundaInstrucao(shared::mainConnection().IBTransaction, conta);
    for (QWidget* w : {static_cast<QWidget*>(lblInstrucao2), static_cast<QWidget*>(lkCodigoInstrucao2),
                       static_cast<QWidget*>(lkInstrucao2), static_cast<QWidget*>(edDias2), static_cast<QWidget*>(sbdias2Up),
                       static_cast<QWidget*>(sbdias2Down)})
        w->setVisible(segunda);
}

// Locks or frees the editors according to the row and to the movement screen; it must run again
// after anything that may change either.
void TfrmDetalhesCobrancaRegistrada::HabilitaInstrucoes()
{
    // The read-only state of the company field is taken as the sign that the whole movement screen
    // is locked.
    const bool travado = movimento_.binder()->isReadOnly(movimento_.LkEmpresa);
    const bool editavel = banking::instrucoesEditaveis(ds(), travado);
    for (QWidget* w : {static_cast<QWidget*>(lkCodigoInstrucao1), static_cast<QWidget*>(lkInstrucao1),
                       static_cast<QWidget*>(lkCodigoInstrucao2), static_cast<QWidget*>(lkInstrucao2),
                       static_cast<QWidget*>(mmInstrucoes), static_cast<QWidget*>(edEspecie), static_cast<QWidget*>(edAceite)}) {
        binder_->setReadOnly(w, !editavel);
        pintaDetalhes(w, !editavel);
    }
    // The days fields are missing from the list above because they are permanently read-only;
    // their buttons are what gets switched.
    for (QWidget* b : {static_cast<QWidget*>(sbDias1Up), static_cast<QWidget*>(sbDias1Down), static_cast<QWidget*>(sbdias2Up),
                       static_cast<QWidget*>(sbdias2Down)})
        b->setEnabled(editavel);
}

void TfrmDetalhesCobrancaRegistrada::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The instruction lists are read again whenever the dialog becomes the
    // active window again; what was typed reaches the row first.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !isVisible())
        return;
    // ativado_ is never reset, so the skip happens once in the dialog's life and later activations
    // reload, for instance on return from another window where instructions were changed.
    if (!ativado_) {
        ativado_ = true;
        return;  // the first activation follows the show, which read them
    }
    try {
        // If the commit is refused, the reload is skipped too and the typed text stays in the
        // editors to be corrected.
        binder_->commitAll();
        carregaInstrucoes();
        HabilitaInstrucoes();
    } catch (const platform::SilentAbort&) {
    }
}

void TfrmDetalhesCobrancaRegistrada::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Lists before locks, and both read the row through ds(), which the constructor has already
    // attached.
    carregaInstrucoes();
    HabilitaInstrucoes();
}

// accept and reject both end here, so Esc and the window's close box commit and save just like the
// close button; no way out discards what was typed.
void TfrmDetalhesCobrancaRegistrada::done(int result)
{
    try {
        binder_->commitAll();
        salva();
    } catch (const platform::SilentAbort&) {
        return;  // the refusal was told; the dialog stays open
    }
    QDialog::done(result);
}

namespace banking::forms {

void installInstrucoesDuplicatasCobranca();

void installBankingForms()
{
    installRemessaForms();
    installRetornoForms();
    installPagamentoEletronicoForms();
    installConciliacaoOFX();
    installConciliacaoBancaria();
    installRemessaRecebimento();
    installGerarDepositoIdentificado();
    installRetornoDepositoIdentificado();
    installRelDepositosRecebidos();
    installCadastrosDeposito();
    installInstrucoesDuplicatasCobranca();
    banking::InstalaRemessaInstrucoesItau();
    // DetalhesCobranca() gives access to a handler held by the movement screen; assigning it lets
    // that finance screen open a banking dialog through the hook.
    TfrmMovimentoFinanceiro::DetalhesCobranca() = [](TfrmMovimentoFinanceiro& movimento) {
        // A payment type of -3 opens the dialog without the remittance and return groups; other
        // values show them.
        const bool semArquivos = platform::db::inteiro(*movimento.dsPadrao->dataSet(), "ID_TP_PAGTO") == -3;
        TfrmDetalhesCobrancaRegistrada dialogo(movimento, semArquivos);
        platform::ui::execDialog(dialogo);
    };
    TfrmMovimentoFinanceiro::ImprimeBoleto() = [](TfrmMovimentoFinanceiro& movimento) {
        if (movimento.FSemRegistro())
            return;
        // Checking and printing receive only the id, so pending edits are saved before the id is
        // read and the boleto is made.
        movimento.salvaPendente();
        const int id = platform::db::inteiro(*movimento.dsPadrao->dataSet(), "ID_FINANCEIRO");
        banking::VerificaBoletoTitulo(shared::mainConnection().IBDezeridi, id);
        const std::optional<banking::TituloRegistro> titulo = ImprimeBoletoTitulo(id);
        // A second copy of these models brings its number back to the
        // collection-number field, which takes the focus when it can.
        QLineEdit* campo = movimento.edNossoNumero;
        // No title returned, or one that does not ask for the focus, leaves the field alone.
        // isVisibleTo asks whether the field would show inside the movement screen, so a field on
        // a hidden part of it gets neither text nor focus.
        if (titulo && titulo->focaNossoNumero && campo && campo->isEnabled() && campo->isVisibleTo(&movimento)) {
            campo->setText(titulo->noDocCobranca);
            campo->setFocus();
        }
    };
    shell::registerForm(QStringLiteral("TfrmParImprimirBoletoCobranca"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParImprimirBoletoCobranca(parent); });
}

}  // namespace banking::forms
