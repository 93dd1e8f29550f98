#include "commercial/forms/UnDuplicarOperacaoComercial.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDuplicacaoOperacao.h"
#include "commercial/UnListasNFComercio.h"
#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* marcaDuplicar(const char* nome, const char* texto)
{
    auto* c = new QCheckBox(QString::fromUtf8(texto));
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QDateEdit* dataDuplicar(const char* nome)
{
    auto* d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(shared::hoje());
    return d;
}

}  // namespace

TfrmDuplicarOperacaoComercial::TfrmDuplicarOperacaoComercial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDuplicarOperacaoComercial"));
    setWindowTitle(QStringLiteral("Duplicar Operação Comercial"));
    auto* coluna = new QVBoxLayout(this);

    gbParametros = new QGroupBox(QStringLiteral("A. Parâmetros para Duplicação"));
    gbParametros->setObjectName(QStringLiteral("gbParametros"));
    dblNatOperacaoCodigo = new QComboBox;
    dblNatOperacaoCodigo->setObjectName(QStringLiteral("dblNatOperacaoCodigo"));
    dblNatOperacaoCodigo->setMinimumContentsLength(8);
    dblNatOperacao = new QComboBox;
    dblNatOperacao->setObjectName(QStringLiteral("dblNatOperacao"));
    dblNatOperacao->setMinimumContentsLength(30);
    auto* natureza = new QHBoxLayout;
    natureza->addWidget(dblNatOperacaoCodigo);
    natureza->addWidget(dblNatOperacao, 1);
    dtEmissao = dataDuplicar("dtEmissao");
    dtEntradaSaida = dataDuplicar("dtEntradaSaida");
    auto* a = new QFormLayout(gbParametros);
    a->addRow(QStringLiteral("Nat. Operação"), natureza);
    a->addRow(QStringLiteral("Emissão"), dtEmissao);
    a->addRow(QStringLiteral("Entrada/Saida"), dtEntradaSaida);
    coluna->addWidget(gbParametros);

    gbOpcoes = new QGroupBox(QStringLiteral("B. Opções para Duplicação"));
    gbOpcoes->setObjectName(QStringLiteral("gbOpcoes"));
    auto* b = new QVBoxLayout(gbOpcoes);
    ckbCancelarPendencia = marcaDuplicar("ckbCancelarPendencia", "Cancelar Pendência E/S do documento original");
    ckbCancelarPendencia->setChecked(true);
    ckbIntegridadeDoc = marcaDuplicar("ckbIntegridadeDoc",
                                      "Verificar a integridade entre o documento de origem e o documento gerado");
    ckZeraProdutos = marcaDuplicar("ckZeraProdutos", "Zerar qtde dos produtos no documento gerado");
    ckNaoDuplicarParcelas = marcaDuplicar("ckNaoDuplicarParcelas", "Não duplicar as parcelas para pagamento");
    // The duplication copies no installment: the option is shown as the
    // type proposes it, and cannot change anything.
    ckNaoDuplicarParcelas->setEnabled(false);
    for (QCheckBox* c : {ckbCancelarPendencia, ckbIntegridadeDoc, ckZeraProdutos, ckNaoDuplicarParcelas})
        b->addWidget(c);
    coluna->addWidget(gbOpcoes);
    gbParametros->setEnabled(false);
    gbOpcoes->setEnabled(false);

    progresso = new QProgressBar;
    progresso->setObjectName(QStringLiteral("pbDuplicar"));
    progresso->setRange(0, 4);
    progresso->setVisible(false);
    coluna->addWidget(progresso);

    BtnDuplicarDoc = new QPushButton(QStringLiteral("&Duplicar Documento"));
    BtnDuplicarDoc->setObjectName(QStringLiteral("BtnDuplicarDoc"));
    btnAlterarParametros = new QPushButton(QStringLiteral("&Alterar Parâmetros"));
    btnAlterarParametros->setObjectName(QStringLiteral("btnAlterarParametros"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setToolTip(QStringLiteral("Alt + F"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAlterarParametros);
    botoes->addStretch();
    botoes->addWidget(BtnDuplicarDoc);
    botoes->addWidget(btnFechar);
    for (QPushButton* p : {BtnDuplicarDoc, btnAlterarParametros, btnFechar})
        p->setAutoDefault(false);
    coluna->addLayout(botoes);

    setTabOrder(BtnDuplicarDoc, btnAlterarParametros);
    setTabOrder(btnAlterarParametros, dblNatOperacaoCodigo);
    setTabOrder(dblNatOperacaoCodigo, dblNatOperacao);
    setTabOrder(dblNatOperacao, dtEmissao);
    setTabOrder(dtEmissao, dtEntradaSaida);
    setTabOrder(dtEntradaSaida, ckbCancelarPendencia);
    setTabOrder(ckbCancelarPendencia, ckbIntegridadeDoc);
    setTabOrder(ckbIntegridadeDoc, ckZeraProdutos);
    setTabOrder(ckZeraProdutos, btnFechar);

    // The two lists name the same type.
    connect(dblNatOperacaoCodigo, &QComboBox::currentIndexChanged, this, [this] {
        if (trocando_)
            return;
        trocando_ = true;
        dblNatOperacao->setCurrentIndex(dblNatOperacao->findData(dblNatOperacaoCodigo->currentData()));
        trocando_ = false;
    });
    connect(dblNatOperacao, &QComboBox::currentIndexChanged, this, [this] {
        if (trocando_)
            return;
        trocando_ = true;
        dblNatOperacaoCodigo->setCurrentIndex(dblNatOperacaoCodigo->findData(dblNatOperacao->currentData()));
        trocando_ = false;
    });
    connect(btnAlterarParametros, &QPushButton::clicked, this, [this] { btnAlterarParametrosClick(); });
    connect(BtnDuplicarDoc, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BtnDuplicarDocClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 360);
}

void TfrmDuplicarOperacaoComercial::CarregaCampos()
{
    if (ID_NF == 0)
        return;
    auto& tr = commercial::transacaoTelas();
    const commercial::PreparacaoDuplicacao p = commercial::PreparaDuplicacao(tr, ID_NF, shared::hoje());
    const int usuario = shared::logUser();
    trocando_ = true;
    dblNatOperacaoCodigo->clear();
    dblNatOperacao->clear();
    for (const commercial::OpcaoLista& o : commercial::NaturezasDoUsuario(tr, usuario, true))
        dblNatOperacaoCodigo->addItem(o.texto, o.chave);
    for (const commercial::OpcaoLista& o : commercial::NaturezasDoUsuario(tr, usuario, false))
        dblNatOperacao->addItem(o.texto, o.chave);
    // A proposed type the user may not use shows nothing: the origin's own
    // type is proposed then.
    const int natureza = dblNatOperacaoCodigo->findData(p.idNatSugerida) >= 0 ? p.idNatSugerida : p.idNatOrigem;
    dblNatOperacaoCodigo->setCurrentIndex(dblNatOperacaoCodigo->findData(natureza));
    dblNatOperacao->setCurrentIndex(dblNatOperacao->findData(natureza));
    trocando_ = false;
    dtEmissao->setDate(p.emissao);
    dtEntradaSaida->setDate(p.entradaSaida);
    ckbIntegridadeDoc->setChecked(p.integridade);
    ckZeraProdutos->setChecked(p.zerarProdutos);
    ckNaoDuplicarParcelas->setChecked(p.naoDuplicarParcelas);
    if (!p.avisoJaDuplicado.isEmpty())
        platform::ui::showWarning(p.avisoJaDuplicado);
}

void TfrmDuplicarOperacaoComercial::btnAlterarParametrosClick()
{
    gbParametros->setEnabled(true);
    gbOpcoes->setEnabled(true);
    dblNatOperacaoCodigo->setFocus();
}

void TfrmDuplicarOperacaoComercial::BtnDuplicarDocClick()
{
    if (duplicou || ID_NF == 0)
        return;
    commercial::OpcoesDuplicacao o;
    o.idNatDestino = dblNatOperacaoCodigo->currentData().toInt();
    o.emissao = dtEmissao->date();
    o.entradaSaida = dtEntradaSaida->date();
    o.cancelarPendencia = ckbCancelarPendencia->isChecked();
    o.integridade = ckbIntegridadeDoc->isChecked();
    o.zerarProdutos = ckZeraProdutos->isChecked();
    o.usuario = shared::logUser();
    struct Barra {
        QProgressBar* b;
        ~Barra() { b->setVisible(false); }
    } barra{progresso};
    progresso->setValue(0);
    progresso->setVisible(true);
    ID_PROXIMA_NF = commercial::DuplicaOperacao(ID_NF, o, [this] {
        progresso->setValue(progresso->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    duplicou = true;
    platform::ui::showInfo(QStringLiteral("Procedimento executado com sucesso !"));
    accept();
}

void TfrmDuplicarOperacaoComercial::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (carregado_)
        return;
    carregado_ = true;
    shell::runGuarded([this] { CarregaCampos(); });
    BtnDuplicarDoc->setFocus();
}

void TfrmDuplicarOperacaoComercial::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_F) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace commercial::forms {

void installDuplicarOperacaoComercial()
{
    shell::registerForm(QStringLiteral("TfrmDuplicarOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDuplicarOperacaoComercial(parent); });
}

}  // namespace commercial::forms
