/*
 * Builds the dialog that shows the NF-e register row of one operation and drives the follow-up of
 * its request. The first show loads estado, lets properties set by the opener override it, creates
 * the follow-up and starts both timers. Timer1 advances the follow-up, returns estado to the
 * operation and re-reads the row, while Timer2 handles duplicate answers until the follow-up
 * reports that this is over. Closing goes through done, where the follow-up may refuse and keep
 * the window open. The "Mais Detalhes" buttons explain a status code in the two memos at the
 * bottom.
 */
#include "exchange/forms/UnDetalhesNFe.h"
#include "commercial/forms/UnNFComercio.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnRotinasNFe.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

QLineEdit* campoDetalhe(QWidget* pai, const char* nome, int largura = 160)
{
    auto* ed = new QLineEdit(pai);
    ed->setObjectName(QLatin1String(nome));
    ed->setReadOnly(true);
    ed->setMinimumWidth(largura);
    return ed;
}

// The null test matters because a typed null, such as an integer column without a value, can
// convert to "0" and would look like a real code.
QString textoCodigoDetalhe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// Until the first show both values are only kept; showEvent works with them afterwards.
void TfrmDetalhesNFe::abreNaOperacao(int idNfComercio, TfrmNFComercio* form)
{
    setIdNfComercio(idNfComercio);
    formOperacao_ = form;
}

// The QPointer empties itself when the form is destroyed, so a closed operation form reads as null
// here instead of a dangling pointer.
TfrmNFComercio* TfrmDetalhesNFe::formOperacao() const { return qobject_cast<TfrmNFComercio*>(formOperacao_.data()); }

// Lays out the window and connects the signals without reading the register. Timers stay stopped
// until showEvent has created the objects their ticks use.
TfrmDetalhesNFe::TfrmDetalhesNFe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalhesNFe"));
    setWindowTitle(QStringLiteral("Detalhes da Nf-e"));
    auto* layout = new QVBoxLayout(this);

    auto* gerais = new QGroupBox(QStringLiteral("Parâmetros Gerais"), this);
    auto* gg = new QGridLayout(gerais);
    edtFormaEmissao = campoDetalhe(gerais, "edtFormaEmissao", 200);
    edtAmbiente = campoDetalhe(gerais, "edtAmbiente", 120);
    edtFinalidade = campoDetalhe(gerais, "edtFinalidade", 160);
    gg->addWidget(new QLabel(QStringLiteral("Forma de emissão"), gerais), 0, 0);
    gg->addWidget(edtFormaEmissao, 0, 1);
    gg->addWidget(new QLabel(QStringLiteral("Ambiente"), gerais), 0, 2);
    gg->addWidget(edtAmbiente, 0, 3);
    gg->addWidget(new QLabel(QStringLiteral("Finalidade"), gerais), 0, 4);
    gg->addWidget(edtFinalidade, 0, 5);
    layout->addWidget(gerais);

    auto* solicitacao = new QGroupBox(QStringLiteral("Solicitação"), this);
    auto* gs = new QGridLayout(solicitacao);
    edtSolicitacao = campoDetalhe(solicitacao, "edtSolicitacao");
    edtCodigoNumerico = campoDetalhe(solicitacao, "edtCodigoNumerico", 90);
    edtLote = campoDetalhe(solicitacao, "edtLote", 120);
    edtChave = campoDetalhe(solicitacao, "edtChave", 380);
    btnCopiarChave = new QPushButton(QStringLiteral("Copiar Chave de Acesso"), solicitacao);
    btnCopiarChave->setObjectName(QStringLiteral("btnCopiarChave"));
    btnMostrarLog = new QPushButton(QStringLiteral("Mostrar Log do Envio da NFe"), solicitacao);
    btnMostrarLog->setObjectName(QStringLiteral("btnMostrarLog"));
    btnMostrarXML = new QPushButton(QStringLiteral("Mostrar XML da NF-e"), solicitacao);
    btnMostrarXML->setObjectName(QStringLiteral("btnMostrarXML"));
    // The button is hidden and gets no place in the grid below, though its click handler is still
    // connected.
    btnMostrarXML->hide();
    gs->addWidget(new QLabel(QStringLiteral("Data/hora"), solicitacao), 0, 0);
    gs->addWidget(edtSolicitacao, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Código numérico"), solicitacao), 0, 2);
    gs->addWidget(edtCodigoNumerico, 0, 3);
    gs->addWidget(new QLabel(QStringLiteral("Nº do lote"), solicitacao), 0, 4);
    gs->addWidget(edtLote, 0, 5);
    gs->addWidget(new QLabel(QStringLiteral("Chave de acesso"), solicitacao), 1, 0);
    gs->addWidget(edtChave, 1, 1, 1, 3);
    gs->addWidget(btnCopiarChave, 1, 4);
    gs->addWidget(btnMostrarLog, 1, 5);
    layout->addWidget(solicitacao);

    auto* situacoes = new QGroupBox(QStringLiteral("Situações"), this);
    auto* gr = new QGridLayout(situacoes);
    // Next free row of the grid. codigo advances it through its reference capture and the
    // cancellation reason takes a row by hand, so the order of the calls is the order on screen:
    // rows 0 to 3, the reason in row 4 and the last query in row 5.
    int linha = 0;
    // One line a status code: the code, its "Mais Detalhes" and the values
    // of that answer.
    auto codigo = [&](const QString& rotulo, QLineEdit*& campo, const char* nome,
                      std::initializer_list<std::pair<QString, QLineEdit*>> extras) {
        // campo refers to the member pointer itself, so this assignment is what fills
        // edtStRecebto, edtStLote and the others.
        campo = campoDetalhe(situacoes, nome, 60);
        auto* mais = new QPushButton(QStringLiteral("Mais Detalhes"), situacoes);
        // Drops the three-letter prefix of the field name: "edtStNfe" gives "btnMaisStNfe". A name
        // passed to codigo therefore needs a prefix of exactly three letters.
        mais->setObjectName(QStringLiteral("btnMais") + QLatin1String(nome).mid(3));
        // A copy of the pointer for the click handler, which runs long after this helper and its
        // parameters are gone.
        QLineEdit* alvo = campo;
        connect(mais, &QPushButton::clicked, this, [this, alvo] { detalhes(alvo); });
        gr->addWidget(new QLabel(rotulo, situacoes), linha, 0);
        gr->addWidget(campo, linha, 1);
        gr->addWidget(mais, linha, 2);
        // Columns 0 to 2 hold caption, code and button. Each extra takes two more, so "Recibo"
        // uses 3 and 4 and "Data/hora" uses 5 and 6.
        int coluna = 3;
        for (const auto& [rotuloExtra, extra] : extras) {
            gr->addWidget(new QLabel(rotuloExtra, situacoes), linha, coluna++);
            gr->addWidget(extra, linha, coluna++);
        }
        ++linha;
    };
    // These fields have to exist before the codigo calls, because the lists copy the pointers. One
    // created later would be passed on as null.
    edtRecibo = campoDetalhe(situacoes, "edtRecibo", 130);
    edtRecebimento = campoDetalhe(situacoes, "edtRecebimento", 140);
    edtProtocolo = campoDetalhe(situacoes, "edtProtocolo", 130);
    edtProcessamento = campoDetalhe(situacoes, "edtProcessamento", 140);
    edtProtCancel = campoDetalhe(situacoes, "edtProtCancel", 130);
    edtCancelamento = campoDetalhe(situacoes, "edtCancelamento", 140);
    edtProtSituacao = campoDetalhe(situacoes, "edtProtSituacao", 130);
    edtSituacao = campoDetalhe(situacoes, "edtSituacao", 140);
    const QString dataHora = QStringLiteral("Data/hora");
    codigo(QStringLiteral("Recebimento"), edtStRecebto, "edtStRecebto",
           {{QStringLiteral("Recibo"), edtRecibo}, {dataHora, edtRecebimento}});
    codigo(QStringLiteral("Lote"), edtStLote, "edtStLote", {});
    codigo(QStringLiteral("Autorização"), edtStNfe, "edtStNfe",
           {{QStringLiteral("Protocolo"), edtProtocolo}, {dataHora, edtProcessamento}});
    codigo(QStringLiteral("Cancelamento"), edtStCancel, "edtStCancel",
           {{QStringLiteral("Protocolo"), edtProtCancel}, {dataHora, edtCancelamento}});
    edtMotivoCancelamento = campoDetalhe(situacoes, "edtMotivoCancelamento", 300);
    // The caption spans columns 0 to 2 and the field columns 3 to 6, in line with the extras.
    // linha is raised only in the second call, so both land in the same row.
    gr->addWidget(new QLabel(QStringLiteral("Motivo do cancelamento"), situacoes), linha, 0, 1, 3);
    gr->addWidget(edtMotivoCancelamento, linha++, 3, 1, 4);
    codigo(QStringLiteral("Última consulta"), edtStSit, "edtStSit",
           {{QStringLiteral("Protocolo"), edtProtSituacao}, {dataHora, edtSituacao}});
    layout->addWidget(situacoes);

    auto* detalhe = new QGroupBox(QStringLiteral("Detalhes da Situação"), this);
    auto* gd = new QHBoxLayout(detalhe);
    mmDescricao = new QPlainTextEdit(detalhe);
    mmDescricao->setObjectName(QStringLiteral("mmDescricao"));
    mmDescricao->setReadOnly(true);
    mmAcao = new QPlainTextEdit(detalhe);
    mmAcao->setObjectName(QStringLiteral("mmAcao"));
    mmAcao->setReadOnly(true);
    for (QPlainTextEdit* m : {mmDescricao, mmAcao})
        m->setMaximumHeight(70);
    gd->addWidget(mmDescricao);
    gd->addWidget(mmAcao);
    layout->addWidget(detalhe);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    rodape->addWidget(btnFechar);
    layout->addLayout(rodape);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(5000);
    // The guard wraps the whole tick, so tick1 and tick2 contain no guard of their own.
    connect(Timer1, &QTimer::timeout, this, [this] { shell::runGuarded([this] { tick1(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { shell::runGuarded([this] { tick2(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    // The copy leaves out the first three characters of the field: "abcdef" would give "def". A
    // text of three characters or fewer copies as empty.
    connect(btnCopiarChave, &QPushButton::clicked, this, [this] { shared::copyToClipboard(edtChave->text().mid(3)); });
    // The log is read from the register at the moment of the click, so it can be newer than the
    // fields on screen.
    connect(btnMostrarLog, &QPushButton::clicked, this, [this] {
        commercial::AbreTelaOperacao(QStringLiteral("TfrmLogImpressaoNFe"),
                                     {{QStringLiteral("titulo"), QStringLiteral("Log do Envio da NFe")},
                                      {QStringLiteral("texto"), exchange::LeRegistroNFe(id_).logProcesso}},
                                     false);
    });
    connect(btnMostrarXML, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { AbrirXMLNFe(id_); }); });
}

TfrmDetalhesNFe::~TfrmDetalhesNFe() = default;

// An unchanged id is ignored, and before the first show a new one is only stored. Later the
// follow-up is rebuilt for the new id on the same operacao_ and estado; estado is not loaded from
// the operation again.
void TfrmDetalhesNFe::setIdNfComercio(int id)
{
    if (id == id_)
        return;
    id_ = id;
    if (!acompanhamento_)
        return;
    acompanhamento_ = std::make_unique<exchange::AcompanhamentoNFe>(id_, estado, *operacao_);
    acompanhamento_->inicia();
    shell::runGuarded([this] { atualiza(); });
}

// Reads the row by id_ at each call instead of asking the follow-up, so the fields show what is
// stored and not what the follow-up holds in memory.
void TfrmDetalhesNFe::atualiza()
{
    const exchange::RegistroNFe r = exchange::LeRegistroNFe(id_);
    // An invalid time becomes an empty text, which leaves steps not yet reached blank.
    auto momento = [](const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString(); };
    edtFormaEmissao->setText(r.formaEmissao);
    edtAmbiente->setText(r.ambiente);
    edtFinalidade->setText(r.finalidade);
    edtSolicitacao->setText(momento(r.remessa));
    edtCodigoNumerico->setText(r.codigoNumerico);
    edtLote->setText(r.lote);
    edtChave->setText(r.chave);
    edtRecibo->setText(r.recibo);
    edtRecebimento->setText(momento(r.recebimento));
    edtProtocolo->setText(r.protocolo);
    edtProcessamento->setText(momento(r.processamento));
    edtCancelamento->setText(momento(r.cancelamento));
    edtMotivoCancelamento->setText(r.motivoCancelamento);
    edtProtSituacao->setText(r.protocoloSituacao);
    edtSituacao->setText(momento(r.situacao));
    // The status codes come as variants and pass through textoCodigoDetalhe, so a step without an
    // answer shows an empty field.
    edtStRecebto->setText(textoCodigoDetalhe(r.cdStRecebto));
    edtStLote->setText(textoCodigoDetalhe(r.cdStLote));
    edtStNfe->setText(textoCodigoDetalhe(r.cdStNfe));
    edtStCancel->setText(textoCodigoDetalhe(r.cdStCancel));
    edtStSit->setText(textoCodigoDetalhe(r.cdStSit));
    edtProtCancel->setText(r.protocoloCancelamento);
}

// The set-up runs once; later show events find acompanhamento_ and return. operacao_ has to come
// first, since it fills estado and the follow-up is built on both.
void TfrmDetalhesNFe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (acompanhamento_)
        return;
    operacao_ = std::make_unique<exchange::forms::OperacaoNFeTela>(exchange::forms::OperacaoNFeTela::localizaForm(*this));
    operacao_->carrega(estado);
    // The print opens the window while its own state is not yet the form's.
    if (property("itAcaoNfe").isValid())
        estado.acao = property("itAcaoNfe").toString();
    // isValid() tells a property that was never set from one set to false. Without it, a plain
    // opening would overwrite the loaded value with false.
    if (property("bImprimirNfeAcionado").isValid())
        estado.imprimirAcionado = property("bImprimirNfeAcionado").toBool();
    operacao_->estado = &estado;
    // Created after the overrides, so the follow-up starts with the final action and print flag.
    acompanhamento_ = std::make_unique<exchange::AcompanhamentoNFe>(id_, estado, *operacao_);
    acompanhamento_->inicia();
    shell::runGuarded([this] { atualiza(); });
    Timer1->start();
    Timer2->start();
}

// Timer1 rests while the tick works, so a message box opened by the follow-up does not let the
// next tick in. The one-second pause is counted from the end of the work.
void TfrmDetalhesNFe::tick1()
{
    if (!acompanhamento_)
        return;
    Timer1->stop();
    const bool fecha = acompanhamento_->tickAcompanhamento();
    // estado is returned before the window can close, so the operation has the result of this tick
    // in either case.
    operacao_->devolve(estado);
    atualiza();
    if (fecha) {
        close();
        return;
    }
    Timer1->start();
}

// Runs beside tick1 at a slower pace, the first time five seconds after the window opens. It
// neither repaints the fields nor returns estado; tick1 does both.
void TfrmDetalhesNFe::tick2()
{
    if (!acompanhamento_)
        return;
    const bool fecha = acompanhamento_->tickDuplicidade();
    // Once the follow-up has no duplicate left to deal with, the timer ends itself. This is
    // settled before a possible close().
    if (!acompanhamento_->duplicidadeAtiva())
        Timer2->stop();
    if (fecha)
        close();
}

// Looks up the code in the given field. The memos are filled only when the trimmed code starts
// with '1': "100" replaces their text, while "204" or an empty field leaves what an earlier click
// wrote.
void TfrmDetalhesNFe::detalhes(QLineEdit* campo)
{
    shell::runGuarded([&] {
        const exchange::DetalhesSituacao d = exchange::MostrarDetalhesSituacao(campo->text());
        if (campo->text().trimmed().startsWith(QLatin1Char('1'))) {
            mmDescricao->setPlainText(d.descricao);
            mmAcao->setPlainText(d.acao);
        }
    });
}

void TfrmDetalhesNFe::done(int r)
{
    // Every way out goes through the outcome.
    if (!fechando_ && acompanhamento_) {
        // pode starts as true and drops to false just before the question. An exception from
        // podeFechar() therefore counts as a refusal, and the window stays open.
        bool pode = true;
        shell::runGuarded([&] {
            pode = false;
            pode = acompanhamento_->podeFechar();
        });
        // Runs on a refusal too, so changes podeFechar() made to estado reach the operation even
        // though the window stays.
        operacao_->devolve(estado);
        // Leaves before fechando_ is set and the timers are stopped: the follow-up goes on, and
        // the next close request asks again.
        if (!pode)
            return;
    }
    // From here on closeEvent no longer diverts the request. A window that never had a follow-up
    // comes straight to this point.
    fechando_ = true;
    Timer1->stop();
    Timer2->stop();
    QDialog::done(r);
}

// The event is ignored before done() is asked, because done() may refuse and the window must then
// remain. If it agrees, QDialog::done hides the window itself.
void TfrmDetalhesNFe::closeEvent(QCloseEvent* event)
{
    if (!fechando_) {
        event->ignore();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}

// Escape takes the same route as the close button, so the follow-up is consulted here as well.
void TfrmDetalhesNFe::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QDialog::keyReleaseEvent(event);
}

namespace exchange::forms {

// Has to run before the window is opened by name or from printing, since both rely on what is set
// here.
void installDetalhesNFe()
{
    shell::registerForm(QStringLiteral("TfrmDetalhesNFe"), [](QWidget* p) { return new TfrmDetalhesNFe(p); });
    // Opening from printing passes the operation and two values that are not declared properties
    // of the class. showEvent picks them up as dynamic properties under exactly these names, and
    // they replace what was loaded from the form.
    commercial::impressaoDocumentos().mostraDetalhesNFe = [](int id) {
        commercial::AbreTelaOperacao(QStringLiteral("TfrmDetalhesNFe"),
                                     {{QStringLiteral("iidNfComercio"), id},
                                      {QStringLiteral("itAcaoNfe"), QStringLiteral("imprimir")},
                                      {QStringLiteral("bImprimirNfeAcionado"), true}},
                                     true);
    };
}

}  // namespace exchange::forms
