/*
 * Builds the dialog that shows the NFS-e data of one operation and follows its request until it
 * settles. Nothing is read while the window is being built: the first show loads estado from the
 * operation, creates the follow-up and starts Timer1. From then on a refresh tick advances the
 * follow-up, hands estado back to the operation and repaints the fields from the follow-up's
 * record. Timer2 only moves the countdown, and tick1 starts and stops it. Closing by button, title
 * bar or a tick ends in done, which runs the follow-up's closing step once. installDetalhesNFSe
 * must have run before the window can be opened by its class name.
 */
#include "exchange/forms/UnDetalhesNFSe.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "shell/UnDireitos.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The parent owns the field. The object name is what findChild and similar lookups go by, so it
// stays equal to the member's name.
QLineEdit* campo(QWidget* pai, const char* nome, int largura)
{
    auto* ed = new QLineEdit(pai);
    ed->setObjectName(QLatin1String(nome));
    ed->setReadOnly(true);
    ed->setMinimumWidth(largura);
    return ed;
}

QPlainTextEdit* memo(QWidget* pai, const char* nome)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(true);
    m->setTabChangesFocus(true);
    m->setMaximumHeight(52);
    return m;
}

// An invalid time gives an empty text, so a step that has not happened yet leaves its field blank.
QString dataHora(const QDateTime& dh) { return dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString(); }

// The label is hidden explicitly, and Qt does not show such a child when its window is shown. It
// stays out of sight until mostra calls setVisible(true).
QLabel* destaque(QWidget* pai, const QString& texto, const char* nome, const char* cor)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(cor)));
    l->hide();
    return l;
}

}  // namespace

// Before the first show this only stores the id and the form, and showEvent starts the follow-up
// later.
void TfrmDetalhesNFSe::abreNaOperacao(int idNfComercio, TfrmNFComercio* form)
{
    setIdNfComercio(idNfComercio);
    formOperacao_ = form;
}

// Gives null when no form was handed over and also once that form has been destroyed, because the
// QPointer clears itself. Callers have to test the result.
TfrmNFComercio* TfrmDetalhesNFSe::formOperacao() const { return qobject_cast<TfrmNFComercio*>(formOperacao_.data()); }

// Creates and wires the widgets only. The timers are configured but left stopped, since their
// ticks need the follow-up that showEvent creates.
TfrmDetalhesNFSe::TfrmDetalhesNFSe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalhesNFSe"));
    setWindowTitle(QStringLiteral("Detalhes da NFS-e"));
    auto* layout = new QVBoxLayout(this);

    auto* lote = new QGroupBox(QStringLiteral("Informações do Lote"), this);
    auto* gl = new QGridLayout(lote);
    edtChaveEnvio = campo(lote, "edtChaveEnvio", 420);
    edtLote = campo(lote, "edtLote", 120);
    edtEmissao = campo(lote, "edtEmissao", 150);
    edtProtocolo = campo(lote, "edtProtocolo", 220);
    edtRecebimento = campo(lote, "edtRecebimento", 150);
    edtSituacaoLote = campo(lote, "edtSituacaoLote", 80);
    edtAmbiente = campo(lote, "edtAmbiente", 150);
    mmMensagem = memo(lote, "mmMensagem");
    mmCorrecao = memo(lote, "mmCorrecao");
    lblRecebido = destaque(lote, QStringLiteral("RECEBIDO"), "lblRecebido", "green");
    lblAguarde = destaque(lote, QStringLiteral("Aguarde ..."), "lblAguarde", "black");
    // The text is a placeholder: mostra writes textoContagem() over it in the same pass that makes
    // the label visible.
    lblContagem = destaque(lote, QStringLiteral("00:10"), "lblContagem", "red");
    // The buddy ties the caption to its field, which also gives the field a name for accessibility
    // tools.
    auto rotulo = [](const QString& t, QWidget* p, QWidget* buddy) {
        auto* l = new QLabel(t, p);
        l->setBuddy(buddy);
        return l;
    };
    gl->addWidget(rotulo(QStringLiteral("Chave de Envio"), lote, edtChaveEnvio), 0, 0);
    gl->addWidget(edtChaveEnvio, 0, 1, 1, 3);
    gl->addWidget(rotulo(QStringLiteral("Nº DPS"), lote, edtLote), 1, 0);
    gl->addWidget(edtLote, 1, 1);
    gl->addWidget(rotulo(QStringLiteral("Data/Hora Emissão DPS"), lote, edtEmissao), 1, 2);
    gl->addWidget(edtEmissao, 1, 3);
    gl->addWidget(rotulo(QStringLiteral("Protocolo"), lote, edtProtocolo), 2, 0);
    gl->addWidget(edtProtocolo, 2, 1);
    gl->addWidget(lblRecebido, 2, 2);
    gl->addWidget(rotulo(QStringLiteral("Data/Hora Recebimento"), lote, edtRecebimento), 3, 0);
    gl->addWidget(edtRecebimento, 3, 1);
    gl->addWidget(rotulo(QStringLiteral("Situação"), lote, edtSituacaoLote), 3, 2);
    // The code, the waiting notice and the countdown share one grid cell through this inner row,
    // and the stretch keeps them together on the left.
    auto* situacao = new QHBoxLayout;
    situacao->addWidget(edtSituacaoLote);
    situacao->addWidget(lblAguarde);
    situacao->addWidget(lblContagem);
    situacao->addStretch();
    gl->addLayout(situacao, 3, 3);
    gl->addWidget(rotulo(QStringLiteral("Ambiente de Emissão"), lote, edtAmbiente), 4, 0);
    gl->addWidget(edtAmbiente, 4, 1);
    gl->addWidget(rotulo(QStringLiteral("Mensagem"), lote, mmMensagem), 5, 0);
    gl->addWidget(mmMensagem, 5, 1, 1, 3);
    gl->addWidget(rotulo(QStringLiteral("Sugestão"), lote, mmCorrecao), 6, 0);
    gl->addWidget(mmCorrecao, 6, 1, 1, 3);
    layout->addWidget(lote);

    auto* autorizacao = new QGroupBox(QStringLiteral("Autorização do uso da NFS-e"), this);
    auto* ga = new QGridLayout(autorizacao);
    edtChaveAcesso = campo(autorizacao, "edtChaveAcesso", 420);
    edtSituacaoNFSe = campo(autorizacao, "edtSituacaoNFSe", 80);
    edtVerificacao = campo(autorizacao, "edtVerificacao", 220);
    edtAutorizacao = campo(autorizacao, "edtAutorizacao", 150);
    edtLink = campo(autorizacao, "edtLink", 420);
    lblAutorizada = destaque(autorizacao, QStringLiteral("NFS-e AUTORIZADA"), "lblAutorizada", "green");
    ga->addWidget(rotulo(QStringLiteral("Chave de Acesso"), autorizacao, edtChaveAcesso), 0, 0);
    ga->addWidget(edtChaveAcesso, 0, 1, 1, 3);
    ga->addWidget(rotulo(QStringLiteral("Situação Autorização"), autorizacao, edtSituacaoNFSe), 1, 0);
    ga->addWidget(edtSituacaoNFSe, 1, 1);
    ga->addWidget(lblAutorizada, 1, 2, 1, 2);
    ga->addWidget(rotulo(QStringLiteral("Código da Verificação"), autorizacao, edtVerificacao), 2, 0);
    ga->addWidget(edtVerificacao, 2, 1);
    ga->addWidget(rotulo(QStringLiteral("Data/Hora Autorização"), autorizacao, edtAutorizacao), 2, 2);
    ga->addWidget(edtAutorizacao, 2, 3);
    ga->addWidget(rotulo(QStringLiteral("Link para Impressão"), autorizacao, edtLink), 3, 0);
    ga->addWidget(edtLink, 3, 1, 1, 3);
    layout->addWidget(autorizacao);

    auto* cancelamento = new QGroupBox(QStringLiteral("Cancelamento da NFS-e"), this);
    auto* gc = new QGridLayout(cancelamento);
    edtCancelamento = campo(cancelamento, "edtCancelamento", 150);
    gc->addWidget(rotulo(QStringLiteral("Data/Hora Cancelamento"), cancelamento, edtCancelamento), 0, 0);
    gc->addWidget(edtCancelamento, 0, 1);
    gc->setColumnStretch(2, 1);
    layout->addWidget(cancelamento);

    auto* rodape = new QHBoxLayout;
    btnExcluirRegistro = new QPushButton(QStringLiteral("&Excluir Lote Enviado"), this);
    btnExcluirRegistro->setObjectName(QStringLiteral("btnExcluirRegistro"));
    btnCopiarLink = new QPushButton(QStringLiteral("&Copiar Link de Impressão"), this);
    btnCopiarLink->setObjectName(QStringLiteral("btnCopiarLink"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnImprimirNFSe = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimirNFSe->setObjectName(QStringLiteral("btnImprimirNFSe"));
    // The button enters no layout and stays hidden, yet its click handler is connected below. Qt
    // ignores click() on a disabled button, so the enabled state that mostra sets decides whether
    // a print can run.
    btnImprimirNFSe->hide();
    btnImprimirNFSe->setEnabled(false);
    rodape->addWidget(btnExcluirRegistro);
    rodape->addWidget(btnCopiarLink);
    rodape->addStretch();
    rodape->addWidget(btnFechar);
    layout->addLayout(rodape);
    // Enter closes the window unless another button has the focus.
    btnFechar->setDefault(true);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { tick1(); });
    connect(Timer2, &QTimer::timeout, this, [this] { tick2(); });
    // close() arrives at closeEvent, which passes the request to done, so the button needs no
    // closing logic of its own.
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(btnCopiarLink, &QPushButton::clicked, this, [this] {
        // The clipboard callback may be unset, and then the button does nothing.
        if (commercial::telasOperacao().areaTransferencia)
            commercial::telasOperacao().areaTransferencia(edtLink->text());
    });
    // A successful deletion is shown at once instead of at the next refresh tick. When excluir
    // answers false the fields are left as they are.
    connect(btnExcluirRegistro, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (acompanhamento_ && acompanhamento_->excluir())
                mostra();
        });
    });
    connect(btnImprimirNFSe, &QPushButton::clicked, this, [this] {
        // fecha turns true only if imprimir returns true. An exception on the way leaves it false
        // and the window open.
        bool fecha = false;
        shell::runGuarded([&] { fecha = acompanhamento_ && acompanhamento_->imprimir(); });
        if (fecha)
            close();
    });
}

// Members are destroyed in reverse order of declaration, so the follow-up goes before operacao_
// and estado, which it was built on.
TfrmDetalhesNFSe::~TfrmDetalhesNFSe() = default;

// Setting the same id again does not restart anything. Before the first show a new id is only
// stored; afterwards inicia replaces the running follow-up with one for the new id.
void TfrmDetalhesNFSe::setIdNfComercio(int id)
{
    if (id == id_)
        return;
    id_ = id;
    if (acompanhamento_)
        inicia();
}

// Gathers the callbacks the follow-up needs from the user interface, then builds and starts it. It
// dereferences operacao_, so showEvent has to create that first; setIdNfComercio gets here only
// when a follow-up, and with it operacao_, already exists.
void TfrmDetalhesNFSe::inicia()
{
    exchange::ServicosNFSe s;
    // Without an installed callback the answer is false, which tells the follow-up that the link
    // was not opened.
    s.abreLink = [](const QString& endereco) {
        return commercial::telasOperacao().abreEndereco && commercial::telasOperacao().abreEndereco(endereco);
    };
    s.abreLayout = [](const QString& classe, int id) {
        return commercial::AbreTelaOperacao(classe, {{QStringLiteral("it_iidNfComercio"), id}}, true);
    };
    TfrmNFComercio* form = exchange::forms::OperacaoNFeTela::localizaForm(*this);
    // The operation form can be destroyed while this window is open. The QPointer then turns null
    // and the reload is skipped, as it is when no form was found at all.
    s.recarregaOperacao = [form = QPointer<TfrmNFComercio>(form)] {
        if (form)
            form->RecarregaOperacao();
    };
    // Worked out at each call, so it follows the current user group. The right is looked up by the
    // object names "frmDetalhesNFSe" and "btnExcluirRegistro"; renaming either one changes which
    // right is asked for.
    s.podeExcluir = [this] {
        TfrmMenuPrincipal* mw = frmMenuPrincipal();
        return !mw || mw->grupousuario == shell::kGrupoTodosDireitos
               || shell::GrupoTemDireito(mw->grupousuario, objectName(), btnExcluirRegistro->objectName());
    };
    // s is moved away here, so its callbacks have to be filled in before this line. The assignment
    // also destroys the previous follow-up, if there is one.
    acompanhamento_ = std::make_unique<exchange::AcompanhamentoNFSe>(id_, estado, *operacao_, std::move(s));
    // mostra comes second because it paints the record that inicia has prepared.
    shell::runGuarded([this] {
        acompanhamento_->inicia();
        mostra();
    });
}

// Sets the window up on the first show only. Qt sends further show events, for instance after a
// minimised window is restored, and those find acompanhamento_ and leave. The steps depend on
// their order: load estado, apply the overrides, then start the follow-up on the result.
void TfrmDetalhesNFSe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (acompanhamento_)
        return;
    operacao_ = std::make_unique<exchange::forms::OperacaoNFeTela>(exchange::forms::OperacaoNFeTela::localizaForm(*this));
    operacao_->carrega(estado);
    // The print opens the window while its own state is not yet the form's.
    if (property("itAcaoNfe").isValid())
        estado.acao = property("itAcaoNfe").toString();
    // The adapter gets a pointer to this dialog's own estado, not a copy, so both look at the same
    // values from here on.
    operacao_->estado = &estado;
    // Rights are applied before inicia, so for btnImprimirNFSe the enabled state set later by
    // mostra has the last word.
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->applyButtonRights(this);
    inicia();
    Timer1->start();
}

// Paints from the record the follow-up already holds and reads nothing itself. It runs after the
// start, after each refresh and after a deletion.
void TfrmDetalhesNFSe::mostra()
{
    if (!acompanhamento_)
        return;
    const exchange::RegistroNFSe& r = acompanhamento_->registro();
    edtChaveEnvio->setText(r.chaveEnvio);
    edtLote->setText(r.lote);
    edtEmissao->setText(dataHora(r.envio));
    edtProtocolo->setText(r.protocolo);
    edtRecebimento->setText(dataHora(r.recebimento));
    edtSituacaoLote->setText(r.situacaoLote);
    edtAmbiente->setText(r.ambiente);
    // setPlainText resets cursor, selection and scroll position. With a repaint every second the
    // user could not select or copy a message, so the text is replaced only when it differs.
    if (mmMensagem->toPlainText() != r.mensagem)
        mmMensagem->setPlainText(r.mensagem);
    if (mmCorrecao->toPlainText() != r.correcao)
        mmCorrecao->setPlainText(r.correcao);
    edtChaveAcesso->setText(r.chaveAcesso);
    edtSituacaoNFSe->setText(r.situacaoNFSe);
    edtVerificacao->setText(r.verificacao);
    edtAutorizacao->setText(dataHora(r.autorizacao));
    edtLink->setText(r.link);
    edtCancelamento->setText(dataHora(r.cancelamento));
    // An exact text comparison: "100" shows the label, while an empty or any other text hides it.
    lblAutorizada->setVisible(r.situacaoNFSe == QLatin1String("100"));
    // A filled protocol number is the sign that the lot was received.
    lblRecebido->setVisible(!r.protocolo.isEmpty());
    lblAguarde->setVisible(acompanhamento_->aguardando());
    lblContagem->setVisible(acompanhamento_->aguardando());
    lblContagem->setText(acompanhamento_->textoContagem());
    btnImprimirNFSe->setEnabled(acompanhamento_->imprimirHabilitado());
}

// Timer1 is stopped during the work and started again at the end, so a tick that opens a message
// box is not entered a second time from its event loop. The second also counts from the end of the
// work: a tick that takes 3 s is followed by the next one 4 s after it began.
void TfrmDetalhesNFSe::tick1()
{
    if (!acompanhamento_)
        return;
    Timer1->stop();
    bool fecha = false;
    shell::runGuarded([&] {
        fecha = acompanhamento_->tickAtualizacao();
        // estado goes back to the operation after each refresh, so the form does not have to wait
        // for this window to close.
        operacao_->devolve(estado);
        mostra();
        if (acompanhamento_->aguardando()) {
            // start() on a running QTimer begins its interval anew. Both timers use 1000 ms, so
            // restarting Timer2 at each refresh could keep putting its timeout off and the
            // countdown would stand still.
            if (!Timer2->isActive())
                Timer2->start();
        } else {
            Timer2->stop();
        }
    });
    // done has stopped the timers by the time close() returns, and the early return keeps Timer1
    // from starting again.
    if (fecha) {
        close();
        return;
    }
    // The user may have closed the window from a nested event loop during the work above.
    // Restarting Timer1 would then keep a closed window refreshing.
    if (!fechando_)
        Timer1->start();
}

// Moves the countdown by one step and repaints that label alone; the other fields wait for tick1.
void TfrmDetalhesNFSe::tick2()
{
    if (!acompanhamento_)
        return;
    shell::runGuarded([this] {
        acompanhamento_->tickContagem();
        lblContagem->setText(acompanhamento_->textoContagem());
    });
}

void TfrmDetalhesNFSe::done(int r)
{
    // Every way out carries the outcome into the operation.
    if (!fechando_ && acompanhamento_) {
        // Set before fecha() runs, so a second close request arriving meanwhile skips this block
        // and the closing step is not repeated.
        fechando_ = true;
        // The timers stop first, so no tick can touch the follow-up while fecha() is working.
        Timer1->stop();
        Timer2->stop();
        shell::runGuarded([this] { acompanhamento_->fecha(); });
        // Comes after fecha(), so the operation receives estado as the closing step left it.
        operacao_->devolve(estado);
    }
    // Also covers a window that never had a follow-up and skipped the block above. closeEvent
    // tests this flag to let the window go.
    fechando_ = true;
    Timer1->stop();
    Timer2->stop();
    QDialog::done(r);
    // Opened by the cancellation inside the main window's area: its frame
    // goes with it.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
}

// The first request is refused and turned into done(), so the title bar takes the same way out as
// the button. Once fechando_ is set, a close event goes on to QDialog.
void TfrmDetalhesNFSe::closeEvent(QCloseEvent* event)
{
    if (!fechando_) {
        event->ignore();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}

namespace exchange::forms {

// Registers the class name for opening by name and installs the hook that printing uses to bring
// up this window.
void installDetalhesNFSe()
{
    shell::registerForm(QStringLiteral("TfrmDetalhesNFSe"), [](QWidget* p) { return new TfrmDetalhesNFSe(p); });
    // "iidNfComercio" is the declared property and ends in setIdNfComercio. "itAcaoNfe" is not
    // declared, so it is a dynamic property that showEvent reads; the spelling has to match in
    // both places.
    commercial::impressaoDocumentos().mostraDetalhesNFSe = [](int id) {
        commercial::AbreTelaOperacao(QStringLiteral("TfrmDetalhesNFSe"),
                                     {{QStringLiteral("iidNfComercio"), id}, {QStringLiteral("itAcaoNfe"), QStringLiteral("imprimir")}},
                                     true);
    };
}

}  // namespace exchange::forms
