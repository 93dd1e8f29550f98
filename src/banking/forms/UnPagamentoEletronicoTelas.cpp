#include "banking/forms/UnPagamentoEletronicoTelas.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "shared/UnDatas.h"

#include "banking/UnGeraPagamentoEletronico.h"
#include "banking/UnRetornoPagamentoEletronico.h"
#include "banking/forms/BankingForms.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

platform::db::Transaction& trPagtoTela() { return shared::mainConnection().IBTransaction; }

QLineEdit* dataPagtoTela(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(110);
    return e;
}

QDate leDataPagtoTela(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }

QPushButton* botaoPagtoTela(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QComboBox* listaPagtoTela(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(320);
    return c;
}

void enchePagtoTela(QComboBox* combo, const QString& primeiro, const QString& lista)
{
    const QVariant atual = combo->currentData();
    const bool antes = combo->blockSignals(true);
    combo->clear();
    combo->addItem(primeiro, 0);
    for (const finance::ItemEscolha& i : finance::itensLista(trPagtoTela(), lista))
        combo->addItem(i.texto, i.chave);
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
    combo->blockSignals(antes);
}

QHBoxLayout* botoesPagtoTela(std::initializer_list<QPushButton*> botoes)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    for (QPushButton* b : botoes)
        l->addWidget(b);
    return l;
}

}  // namespace

// --- generation -------------------------------------------------------------

TfrmGerarArquivoPagtoEletronico::TfrmGerarArquivoPagtoEletronico(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmGerarArquivoPagtoEletronico"));
    setWindowTitle(QStringLiteral("Gerar Arquivo de Pagamento Eletrônico"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);

    Label3 = new QLabel(QStringLiteral("&Nossa Zodurad:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    lkEmpresa = listaPagtoTela(this, "lkEmpresa");
    Label3->setBuddy(lkEmpresa);
    g->addWidget(Label3, 0, 0);
    g->addWidget(lkEmpresa, 0, 1, 1, 3);

    auto* lblDe = new QLabel(QStringLiteral("&Pagamentos de:"), this);
    DateEdit1 = dataPagtoTela(this, "DateEdit1");
    lblDe->setBuddy(DateEdit1);
    auto* lblAte = new QLabel(QStringLiteral("a&té:"), this);
    DateEdit2 = dataPagtoTela(this, "DateEdit2");
    lblAte->setBuddy(DateEdit2);
    g->addWidget(lblDe, 1, 0);
    g->addWidget(DateEdit1, 1, 1, Qt::AlignLeft);
    g->addWidget(lblAte, 1, 2, Qt::AlignRight);
    g->addWidget(DateEdit2, 1, 3, Qt::AlignLeft);

    auto* lblConta = new QLabel(QStringLiteral("&Conta para Débito:"), this);
    lkConta = listaPagtoTela(this, "lkConta");
    lblConta->setBuddy(lkConta);
    g->addWidget(lblConta, 2, 0);
    g->addWidget(lkConta, 2, 1, 1, 3);

    ckOpcionais = new QCheckBox(QStringLiteral("&Layout com informações opcionais"), this);
    ckOpcionais->setObjectName(QStringLiteral("ckOpcionais"));
    g->addWidget(ckOpcionais, 3, 1, 1, 3);

    BitBtn3 = botaoPagtoTela(this, QStringLiteral("&Avaliar Arquivo"), "BitBtn3");
    BitBtn2 = botaoPagtoTela(this, QStringLiteral("&Gerar Arquivo"), "BitBtn2");
    BitBtn1 = botaoPagtoTela(this, QStringLiteral("&Fechar"), "BitBtn1");
    raiz->addLayout(botoesPagtoTela({BitBtn3, BitBtn2, BitBtn1}));
    raiz->addStretch();

    setTabOrder(lkEmpresa, DateEdit1);
    setTabOrder(DateEdit1, DateEdit2);
    setTabOrder(DateEdit2, lkConta);
    setTabOrder(lkConta, ckOpcionais);
    setTabOrder(ckOpcionais, BitBtn3);
    setTabOrder(BitBtn3, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);

    connect(BitBtn3, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn3Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmGerarArquivoPagtoEletronico::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    Label3->setText(QStringLiteral("&") + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':'));
    const QString hoje = shared::hoje().toString(QStringLiteral("dd/MM/yyyy"));
    DateEdit1->setText(hoje);
    DateEdit2->setText(hoje);
}

void TfrmGerarArquivoPagtoEletronico::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    enchePagtoTela(lkEmpresa, QStringLiteral("<Todas>"), QStringLiteral("empresas"));
    enchePagtoTela(lkConta, QString(), QStringLiteral("contas"));
}

void TfrmGerarArquivoPagtoEletronico::executa(bool gerar)
{
    banking::PedidoPagtoEletronico p;
    p.idConta = lkConta->currentData().toInt();
    p.idEmpresa = lkEmpresa->currentData().toInt();
    p.dtInicial = leDataPagtoTela(DateEdit1);
    p.dtFinal = leDataPagtoTela(DateEdit2);
    p.opcionais = ckOpcionais->isChecked();
    p.agora = shared::agoraEmpresa();
    banking::AcoesPagtoEletronico acoes;
    // The account register on the account, its page "6.Pagamento Eletrônico"
    // shown and its motive list focused.
    acoes.abreContaCorrente = [this](int conta) {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        auto* cadastro = qobject_cast<TfrmCadastroContasCorrentes*>(
            menu ? menu->AbreRegistro(QStringLiteral("TfrmCadastroContasCorrentes"), QStringLiteral("ID_CONTA"), conta, false) : nullptr);
        if (cadastro)
            cadastro->mostraPagamentoEletronico();
    };
    // The failing field takes the focus, as the user fixes it next.
    if (!p.dtInicial.isValid())
        DateEdit1->setFocus();
    else if (!p.dtFinal.isValid())
        DateEdit2->setFocus();
    else if (p.idConta == 0)
        lkConta->setFocus();
    if (gerar)
        banking::geraPagtoEletronico(p, acoes);
    else
        banking::avaliaPagtoEletronico(p, acoes);
}

void TfrmGerarArquivoPagtoEletronico::BitBtn2Click() { executa(true); }
void TfrmGerarArquivoPagtoEletronico::BitBtn3Click() { executa(false); }

// --- return -----------------------------------------------------------------

TfrmArquivoEDIRetorno::TfrmArquivoEDIRetorno(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmArquivoEDIRetorno"));
    setWindowTitle(QStringLiteral("Processar Arquivo EDI de Retorno "));
    auto* raiz = new QVBoxLayout(this);
    auto* lbl = new QLabel(QStringLiteral("&Selecione o Arquivo EDI de retorno"), this);
    raiz->addWidget(lbl);
    auto* linha = new QHBoxLayout;
    nm_Arquivo = new QLineEdit(this);
    nm_Arquivo->setObjectName(QStringLiteral("nm_Arquivo"));
    nm_Arquivo->setMinimumWidth(420);
    lbl->setBuddy(nm_Arquivo);
    btnArquivo = new QToolButton(this);
    btnArquivo->setObjectName(QStringLiteral("btnArquivo"));
    btnArquivo->setText(QStringLiteral("..."));
    btnArquivo->setToolTip(QStringLiteral("Escolher o arquivo de retorno"));
    linha->addWidget(nm_Arquivo);
    linha->addWidget(btnArquivo);
    raiz->addLayout(linha);
    BitBtn2 = botaoPagtoTela(this, QStringLiteral("&Executar"), "BitBtn2");
    BitBtn1 = botaoPagtoTela(this, QStringLiteral("&Fechar"), "BitBtn1");
    raiz->addLayout(botoesPagtoTela({BitBtn2, BitBtn1}));
    raiz->addStretch();
    setTabOrder(nm_Arquivo, btnArquivo);
    setTabOrder(btnArquivo, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    connect(btnArquivo, &QToolButton::clicked, this, [this] { shell::runGuarded([this] { btnArquivoClick(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmArquivoEDIRetorno::btnArquivoClick()
{
    // The bank's answers are usually saved beside the payment files.
    const QString pasta = QDir(RetornaPastaDadosServidor()).filePath(QStringLiteral("EDI"));
    const QString escolhido = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo EDI de retorno"),
                                                           QDir(pasta).exists() ? pasta : QString(),
                                                           QStringLiteral("Arquivos Texto (*.txt);;Todos Arquivos (*)"));
    if (!escolhido.isEmpty())
        nm_Arquivo->setText(QDir::toNativeSeparators(escolhido));
}

void TfrmArquivoEDIRetorno::BitBtn2Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        banking::processaRetornoPagtoEletronico(nm_Arquivo->text().trimmed(), shared::hoje());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// --- cancellation -----------------------------------------------------------

TfrmCancelarArquivoEDI::TfrmCancelarArquivoEDI(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmCancelarArquivoEDI"));
    setWindowTitle(QStringLiteral("Cancelar Arquivo de Pagto Eletrônico"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    auto* lblNumero = new QLabel(QStringLiteral("&Nº do Arquivo EDI:"), this);
    edtNumArquivoEDI = new QLineEdit(this);
    edtNumArquivoEDI->setObjectName(QStringLiteral("edtNumArquivoEDI"));
    edtNumArquivoEDI->setMinimumWidth(110);
    lblNumero->setBuddy(edtNumArquivoEDI);
    auto* lblData = new QLabel(QStringLiteral("&Data da Geração do Arquivo:"), this);
    dtGeracaoArquivo = dataPagtoTela(this, "dtGeracaoArquivo");
    lblData->setBuddy(dtGeracaoArquivo);
    g->addWidget(lblNumero, 0, 0);
    g->addWidget(edtNumArquivoEDI, 0, 1, Qt::AlignLeft);
    g->addWidget(lblData, 1, 0);
    g->addWidget(dtGeracaoArquivo, 1, 1, Qt::AlignLeft);
    BitBtn2 = botaoPagtoTela(this, QStringLiteral("&Executar"), "BitBtn2");
    BitBtn1 = botaoPagtoTela(this, QStringLiteral("&Fechar"), "BitBtn1");
    raiz->addLayout(botoesPagtoTela({BitBtn2, BitBtn1}));
    raiz->addStretch();
    setTabOrder(edtNumArquivoEDI, dtGeracaoArquivo);
    setTabOrder(dtGeracaoArquivo, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCancelarArquivoEDI::FormShow()
{
    TfrmFormPadrao::FormShow();
    dtGeracaoArquivo->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmCancelarArquivoEDI::BitBtn2Click()
{
    banking::cancelaArquivoPagtoEletronico(edtNumArquivoEDI->text(), leDataPagtoTela(dtGeracaoArquivo));
}

namespace banking::forms {

void installPagamentoEletronicoForms()
{
    installDetalhesPagtoEletronico();
    installCadastroFinalidades();
    shell::registerForm(QStringLiteral("TfrmGerarArquivoPagtoEletronico"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarArquivoPagtoEletronico(parent); });
    shell::registerForm(QStringLiteral("TfrmArquivoEDIRetorno"),
                        [](QWidget* parent) -> QWidget* { return new TfrmArquivoEDIRetorno(parent); });
    shell::registerForm(QStringLiteral("TfrmCancelarArquivoEDI"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCancelarArquivoEDI(parent); });
}

}  // namespace banking::forms
