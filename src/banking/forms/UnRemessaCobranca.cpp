/*
 * Holds the two screens for remittance files of registered billing, one that generates a file and
 * one that cancels it. Both gather an account, a date and further choices from their fields and
 * hand them to banking::geraRemessa or banking::cancelaRemessa, where the work is done. Account
 * and company lists use key 0 for "nothing chosen" and are refilled on activation without losing
 * the choice. Choosing another account looks up a remittance number, and apart from closing, the
 * handlers run inside shell::runGuarded, which receives what they throw.
 */
#include "banking/forms/UnRemessaCobranca.h"

#include "banking/UnCancelaRemessa.h"
#include "banking/UnRemessa.h"
#include "banking/forms/BankingForms.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnTexto.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The screens' own queries all go through this one shared transaction of the main connection; they
// open none of their own.
platform::db::Transaction& trRemessaTela() { return shared::mainConnection().IBTransaction; }

QLineEdit* dataRemessaTela(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    // The mask admits digits only but knows no calendar, so day 31 of February can be typed.
    // leDataRemessaTela then returns an invalid QDate, as it does for a blank or half-filled
    // field, and whoever takes the date has to allow for that.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(110);
    return e;
}

QDate leDataRemessaTela(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

QPushButton* botaoRemessaTela(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QComboBox* listaRemessaTela(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(320);
    return c;
}

// Refills the list with its first entry and the named finance list, keeping
// the current choice.
void encheListaRemessaTela(QComboBox* combo, const QString& primeiro, const QString& lista)
{
    const QVariant atual = combo->currentData();
    // Clearing and filling would emit currentIndexChanged and run lkContaChange, with its database
    // lookup, on passing states of the list. Signals are therefore held back during the refill.
    const bool antes = combo->blockSignals(true);
    combo->clear();
    combo->addItem(primeiro, 0);
    for (const finance::ItemEscolha& i : finance::itensLista(trRemessaTela(), lista))
        combo->addItem(i.texto, i.chave);
    // The choice is found again by key, not by position, since the list may have changed order. On
    // the first fill, or when the entry is gone, the result is -1 and the first entry with key 0
    // is taken.
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
    // Restores the earlier state instead of plain false, so a block set by the caller stays in
    // force.
    combo->blockSignals(antes);
}

}  // namespace

// --- generation ---------------------------------------------------------------

TfrmGerarArquivoCobrancaRegistrada::TfrmGerarArquivoCobrancaRegistrada(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmGerarArquivoCobrancaRegistrada"));
    setWindowTitle(QStringLiteral("Gerar Arquivo para Cobrança Registrada"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);

    auto* lblConta = new QLabel(QStringLiteral("&Conta Corrente:"), this);
    lkConta = listaRemessaTela(this, "lkConta");
    lblConta->setBuddy(lkConta);
    btnConsultarContaCorrente = new QToolButton(this);
    btnConsultarContaCorrente->setObjectName(QStringLiteral("btnConsultarContaCorrente"));
    btnConsultarContaCorrente->setText(QStringLiteral("..."));
    btnConsultarContaCorrente->setToolTip(QStringLiteral("Consultar Conta para Cobrança"));
    g->addWidget(lblConta, 0, 0);
    g->addWidget(lkConta, 0, 1);
    g->addWidget(btnConsultarContaCorrente, 0, 2);

    auto* lblFim = new QLabel(QStringLiteral("&Títulos emitidos até:"), this);
    dtFim = dataRemessaTela(this, "dtFim");
    lblFim->setBuddy(dtFim);
    g->addWidget(lblFim, 1, 0);
    g->addWidget(dtFim, 1, 1, Qt::AlignLeft);
    lblSugestao = new QLabel(this);
    lblSugestao->setObjectName(QStringLiteral("lblSugestao"));
    lblSugestao->setWordWrap(true);
    g->addWidget(lblSugestao, 2, 1, 1, 2);

    Label3 = new QLabel(QStringLiteral("&Nossa Zodurad:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    lkEmpresa = listaRemessaTela(this, "lkEmpresa");
    Label3->setBuddy(lkEmpresa);
    g->addWidget(Label3, 3, 0);
    g->addWidget(lkEmpresa, 3, 1);

    lblProximoNumeroRem = new QLabel(QStringLiteral("Número da próxima remessa:"), this);
    lblProximoNumeroRem->setObjectName(QStringLiteral("lblProximoNumeroRem"));
    g->addWidget(lblProximoNumeroRem, 4, 1, 1, 2);

    GroupBox1 = new QGroupBox(QStringLiteral("Requisitos para inclusão na remessa ao Banco"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QFont negrito = GroupBox1->font();
    negrito.setBold(true);
    // The label created inside the box inherits this bold font.
    GroupBox1->setFont(negrito);
    auto* lr = new QVBoxLayout(GroupBox1);
    // The first requirement must remain the first line of this text: FormShow splits it at the
    // line breaks and replaces entry 0.
    Label2 = new QLabel(QStringLiteral("1. Forma de Pagto = Boleto Bancário\n\n"
                                             "2. Com boleto emitido ( exceto quando emitido pelo banco )\n\n"
                                             "3. Pendente de recebimento ( ainda não baixado )\n\n"
                                             "4. Com vencimento na data atual ou futura\n\n"
                                             "5. Sem nenhum retorno do banco\n\n"
                                             "6. Respeitando os parâmetros informados nesta tela"),
                              GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lr->addWidget(Label2);
    raiz->addWidget(GroupBox1);

    btnAbrirPastaRemessa = botaoRemessaTela(this, QStringLiteral("&Abrir Pasta das Remessas"), "btnAbrirPastaRemessa");
    bttGerarArquivo = botaoRemessaTela(this, QStringLiteral("&Gerar Arquivo"), "bttGerarArquivo");
    BitBtn1 = botaoRemessaTela(this, QStringLiteral("&Fechar"), "BitBtn1");
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAbrirPastaRemessa);
    botoes->addStretch();
    botoes->addWidget(bttGerarArquivo);
    botoes->addWidget(BitBtn1);
    raiz->addLayout(botoes);
    raiz->addStretch();

    // Puts the generate button before the folder button in the tab order, although it stands to
    // the right of it and is created later.
    setTabOrder(lkConta, btnConsultarContaCorrente);
    setTabOrder(btnConsultarContaCorrente, dtFim);
    setTabOrder(dtFim, lkEmpresa);
    setTabOrder(lkEmpresa, bttGerarArquivo);
    setTabOrder(bttGerarArquivo, btnAbrirPastaRemessa);
    setTabOrder(btnAbrirPastaRemessa, BitBtn1);

    // This signal also comes from changes made by code, not just by the user, which is why the
    // refill blocks it.
    connect(lkConta, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([this] { lkContaChange(); }); });
    connect(btnConsultarContaCorrente, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultarContaCorrenteClick(); }); });
    connect(btnAbrirPastaRemessa, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAbrirPastaRemessaClick(); }); });
    connect(bttGerarArquivo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttGerarArquivoClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmGerarArquivoCobrancaRegistrada::FormShow()
{
    TfrmFormPadrao::FormShow();
    // Without access the labels keep the constructor's texts, the date stays empty and none of the
    // queries below run.
    if (!PermissaoAcesso)
        return;
    // The "&" makes the first letter of the category name the shortcut to lkEmpresa, the label's
    // buddy.
    Label3->setText(QStringLiteral("&") + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':'));
    // The boleto form by the name this database gives it.
    QStringList requisitos = Label2->text().split(QLatin1Char('\n'));
    requisitos[0] = banking::requisitoFormaPagtoRemessa(trRemessaTela());
    Label2->setText(requisitos.join(QLatin1Char('\n')));
    // The number of recent business days whose boletos are better left out. With 3, the hint
    // speaks of the last 3 business days and the limit date is set 3 business days back; with 0
    // the hint is empty and disabled.
    const int dias = banking::diasRegistrarCobranca(trRemessaTela());
    lblSugestao->setEnabled(dias != 0);
    lblSugestao->setText(dias != 0 ? QStringLiteral("Sugestão: Não gerar a remessa dos boletos emitidos nos últimos ") +
                                         platform::formatFloat(platform::Decimal(dias), QStringLiteral("#,###,##0")) +
                                         QStringLiteral(" dias úteis")
                                   : QString());
    // Set at each showing, so a date typed earlier is replaced by the suggestion.
    dtFim->setText(SubtraiDiasUteis(dias, shared::hoje()).toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmGerarArquivoCobrancaRegistrada::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    // Filling here and not in the constructor lets accounts and companies registered since the
    // last activation appear.
    encheListaRemessaTela(lkConta, QStringLiteral("<Escolha uma conta>"), QStringLiteral("contas"));
    encheListaRemessaTela(lkEmpresa, QStringLiteral("<Todas>"), QStringLiteral("empresas"));
}

// Returns 0 both for the first entry and for a list not yet filled, because an empty QVariant
// converts to 0.
int TfrmGerarArquivoCobrancaRegistrada::contaEscolhida() const { return lkConta->currentData().toInt(); }

// Without an account the caption stands alone and no number is looked up. Called on a change of
// account and after each attempt to generate.
void TfrmGerarArquivoCobrancaRegistrada::mostraProximoNumero()
{
    const int conta = contaEscolhida();
    lblProximoNumeroRem->setText(
        QStringLiteral("Número da próxima remessa: ") +
        (conta == 0 ? QString()
                    : platform::formatFloat(platform::Decimal(banking::retornaProximaRemessa(trRemessaTela(), conta)),
                                            QStringLiteral("###,###,#0"))));
}

void TfrmGerarArquivoCobrancaRegistrada::lkContaChange() { mostraProximoNumero(); }

// Each refusal must leave the method, as the steps after it rely on an account, then a folder
// name, then an existing folder.
void TfrmGerarArquivoCobrancaRegistrada::btnAbrirPastaRemessaClick()
{
    const int conta = contaEscolhida();
    if (conta == 0)
        platform::ui::refuse(QStringLiteral("Selecione a Conta Corrente"));
    const QString pasta = banking::retornaDiretorioEnvio(trRemessaTela(), conta);
    if (pasta.isEmpty())
        platform::ui::refuse(QStringLiteral("Pasta não informada"));
    // The stored path is converted for this platform before it is tested and opened, while the
    // message shows it as stored.
    const QString local = platform::nativePath(pasta);
    if (!QFileInfo(local).isDir())
        platform::ui::refuse(QStringLiteral("A pasta %1 não foi encontrada.").arg(pasta));
    shared::openDesktopUrl(QUrl::fromLocalFile(local));
}

void TfrmGerarArquivoCobrancaRegistrada::btnConsultarContaCorrenteClick()
{
    const int conta = contaEscolhida();
    // The cast gives null when the main window is of another type; then, as with no account
    // chosen, the click does nothing.
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (conta != 0 && menu)
        menu->AbreRegistro(QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("ID_CONTA"), conta, false);
}

// Collects the fields as they stand and checks none of them. The date goes both parsed and as
// typed, because a wrong entry leaves just an invalid date in dtFim. Company key 0 stands for all
// companies.
void TfrmGerarArquivoCobrancaRegistrada::bttGerarArquivoClick()
{
    banking::PedidoRemessa p;
    p.idConta = contaEscolhida();
    p.conta = lkConta->currentText();
    p.dtFim = leDataRemessaTela(dtFim);
    p.dtFimTexto = dtFim->text();
    p.idEmpresa = lkEmpresa->currentData().toInt();
    p.empresa = lkEmpresa->currentText();
    p.hoje = shared::hoje();
    p.agora = shared::agoraEmpresa().time();
    banking::AcoesRemessa acoes;
    // Lets geraRemessa open the account's register without knowing the main window.
    acoes.abreContaCorrente = [this](int conta) {
        if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
            menu->AbreRegistro(QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("ID_CONTA"), conta, false);
    };
    // The number is shown anew after a failure too, so the label does not rest on what was read
    // before the attempt. The bare throw passes the same exception on to runGuarded.
    try {
        banking::geraRemessa(p, acoes);
    } catch (...) {
        mostraProximoNumero();
        throw;
    }
    mostraProximoNumero();
}

// --- cancellation -------------------------------------------------------------

TfrmCancelarArquivoCobranca::TfrmCancelarArquivoCobranca(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmCancelarArquivoCobranca"));
    setWindowTitle(QStringLiteral("Cancelar Arquivo de Cobrança Bancaria"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    auto* lblConta = new QLabel(QStringLiteral("&Conta:"), this);
    lkConta = listaRemessaTela(this, "lkConta");
    lblConta->setBuddy(lkConta);
    auto* lblNumero = new QLabel(QStringLiteral("&Número da Remessa:"), this);
    // A plain text field without a mask: the number suggested by lkContaChange can be overwritten.
    edtNumArquivoEDI = new QLineEdit(this);
    edtNumArquivoEDI->setObjectName(QStringLiteral("edtNumArquivoEDI"));
    edtNumArquivoEDI->setMinimumWidth(110);
    lblNumero->setBuddy(edtNumArquivoEDI);
    auto* lblData = new QLabel(QStringLiteral("&Data da Geração:"), this);
    dtGeracaoArquivo = dataRemessaTela(this, "dtGeracaoArquivo");
    lblData->setBuddy(dtGeracaoArquivo);
    g->addWidget(lblConta, 0, 0);
    g->addWidget(lkConta, 0, 1);
    g->addWidget(lblNumero, 1, 0);
    g->addWidget(edtNumArquivoEDI, 1, 1, Qt::AlignLeft);
    g->addWidget(lblData, 2, 0);
    g->addWidget(dtGeracaoArquivo, 2, 1, Qt::AlignLeft);
    BitBtn2 = botaoRemessaTela(this, QStringLiteral("&Executar"), "BitBtn2");
    BitBtn1 = botaoRemessaTela(this, QStringLiteral("&Fechar"), "BitBtn1");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    raiz->addLayout(botoes);
    raiz->addStretch();
    connect(lkConta, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([this] { lkContaChange(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCancelarArquivoCobranca::FormShow()
{
    TfrmFormPadrao::FormShow();
    dtGeracaoArquivo->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmCancelarArquivoCobranca::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    // The first entry has no text here but still carries key 0.
    encheListaRemessaTela(lkConta, QString(), QStringLiteral("contas"));
}

// Suggests the number of the remittance to cancel. With no account, or none found for it, the
// field is emptied, so the number of the account chosen before does not linger.
void TfrmCancelarArquivoCobranca::lkContaChange()
{
    const int conta = lkConta->currentData().toInt();
    const std::optional<int> numero = conta == 0 ? std::nullopt : banking::numeroParaCancelamento(trRemessaTela(), conta);
    edtNumArquivoEDI->setText(numero ? QString::number(*numero) : QString());
}

// The number is passed as text, just as typed, and the date may be invalid; this method does no
// checks of its own, so cancelaRemessa has to judge both.
void TfrmCancelarArquivoCobranca::BitBtn2Click()
{
    banking::cancelaRemessa(lkConta->currentData().toInt(), edtNumArquivoEDI->text(), leDataRemessaTela(dtGeracaoArquivo));
}

namespace banking::forms {

// Ties each class name, as text, to a function that creates the form. It has to run before either
// screen is asked for by name, and a renamed class needs its text changed too. The parent given
// owns the new form.
void installRemessaForms()
{
    shell::registerForm(QStringLiteral("TfrmGerarArquivoCobrancaRegistrada"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarArquivoCobrancaRegistrada(parent); });
    shell::registerForm(QStringLiteral("TfrmCancelarArquivoCobranca"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCancelarArquivoCobranca(parent); });
}

}  // namespace banking::forms
