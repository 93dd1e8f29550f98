#include "exchange/forms/UnParEncerramentoMDFeAvulso.h"

#include "data/UndmLookUp.h"
#include "exchange/UnEncerramentoMDFeAvulso.h"
#include "exchange/UnMDFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::Icon;

namespace {

const QString kAvisoEncerramento = QStringLiteral("Aviso do Sistema");

}  // namespace

TfrmParEncerramentoMDFeAvulso::TfrmParEncerramentoMDFeAvulso(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParEncerramentoMDFeAvulso"));
    setWindowTitle(QStringLiteral("Encerramento de MDF-e Avulso"));
    QWidget* area = areaParametros();
    auto* v = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    edtChaveAcesso = new QLineEdit;
    edtChaveAcesso->setObjectName(QStringLiteral("edtChaveAcesso"));
    edtChaveAcesso->setMaxLength(44);
    edtChaveAcesso->setMinimumWidth(380);
    edtChaveAcesso->installEventFilter(this);
    auto* lblChave = new QLabel(QStringLiteral("&Chave de Acesso"));
    lblChave->setBuddy(edtChaveAcesso);
    form->addRow(lblChave, edtChaveAcesso);
    edtProtocoloAutorizacao = new QLineEdit;
    edtProtocoloAutorizacao->setObjectName(QStringLiteral("edtProtocoloAutorizacao"));
    auto* lblProtocolo = new QLabel(QStringLiteral("&Protocolo de Autorização"));
    lblProtocolo->setBuddy(edtProtocoloAutorizacao);
    form->addRow(lblProtocolo, edtProtocoloAutorizacao);
    lkCidadeEncerramento = new QComboBox;
    lkCidadeEncerramento->setObjectName(QStringLiteral("lkCidadeEncerramento"));
    lkCidadeEncerramento->setMaxVisibleItems(12);
    auto* lblCidade = new QLabel(QStringLiteral("&Município de Encerramento"));
    lblCidade->setBuddy(lkCidadeEncerramento);
    form->addRow(lblCidade, lkCidadeEncerramento);
    v->addLayout(form);

    auto* titulo = new QLabel(QStringLiteral("Situação do Encerramento"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    v->addWidget(titulo);
    auto* situacao = new QFormLayout;
    edtResposta = new QLineEdit;
    edtResposta->setObjectName(QStringLiteral("edtResposta"));
    edtDataHoraProcess = new QLineEdit;
    edtDataHoraProcess->setObjectName(QStringLiteral("edtDataHoraProcess"));
    edtProtocoloEncerramento = new QLineEdit;
    edtProtocoloEncerramento->setObjectName(QStringLiteral("edtProtocoloEncerramento"));
    for (QLineEdit* e : {edtResposta, edtDataHoraProcess, edtProtocoloEncerramento}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    situacao->addRow(QStringLiteral("Resposta"), edtResposta);
    situacao->addRow(QStringLiteral("Data/Hora Process."), edtDataHoraProcess);
    situacao->addRow(QStringLiteral("Protocolo de Encerramento"), edtProtocoloEncerramento);
    v->addLayout(situacao);
    v->addStretch(1);

    btnConfirmar->setText(QStringLiteral("&Solicitar Encerramento"));
    btnAtualizarResposta = new QPushButton(QStringLiteral("&Atualizar Resposta"), Panel1);
    btnAtualizarResposta->setObjectName(QStringLiteral("btnAtualizarResposta"));
    btnAtualizarResposta->setFixedWidth(147);
    // Beside the request, in the bottom panel's row of buttons.
    for (QBoxLayout* barra : Panel1->findChildren<QBoxLayout*>())
        if (const int i = barra->indexOf(btnConfirmar); i >= 0) {
            barra->insertWidget(i + 1, btnAtualizarResposta);
            break;
        }
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSolicitarClick(); }); });
    connect(btnAtualizarResposta, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnAtualizarRespostaClick(); }); });
    setTabOrder(edtChaveAcesso, edtProtocoloAutorizacao);
    setTabOrder(edtProtocoloAutorizacao, lkCidadeEncerramento);
    setTabOrder(lkCidadeEncerramento, btnConfirmar);
    setTabOrder(btnConfirmar, btnAtualizarResposta);
    setTabOrder(btnAtualizarResposta, btnFechar);
    resize(600, 330);
}

bool TfrmParEncerramentoMDFeAvulso::eventFilter(QObject* o, QEvent* e)
{
    // The key takes digits only from the keyboard; copy, cut and paste stay.
    if (o == edtChaveAcesso && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool controle = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!controle && !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit())
            return true;
    }
    return TfrmParametroProcessamento::eventFilter(o, e);
}

void TfrmParEncerramentoMDFeAvulso::carregaCidades()
{
    const QVariant atual = lkCidadeEncerramento->currentData();
    lkCidadeEncerramento->clear();
    if (!dmLookUp)
        return;
    platform::db::DataSet& cidades = dmLookUp->Reabre(QStringLiteral("IBQ_Cidades"));
    QList<QPair<QString, int>> lista;
    for (cidades.first(); !cidades.eof(); cidades.next())
        lista.append({cidades.fieldByName(QStringLiteral("CIDADE_ESTADO")).asString(),
                      cidades.fieldByName(QStringLiteral("ID_CIDADE")).asInteger()});
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [nome, id] : lista)
        lkCidadeEncerramento->addItem(nome, id);
    lkCidadeEncerramento->setCurrentIndex(atual.isValid() ? lkCidadeEncerramento->findData(atual) : -1);
}

void TfrmParEncerramentoMDFeAvulso::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    carregaCidades();
}

void TfrmParEncerramentoMDFeAvulso::iniciaProgramas()
{
    // Their answers are not used; each tells its own trouble.
    const int empresa = exchange::EmpresaChaveMDFe(shared::mainConnection().IBTransaction, edtChaveAcesso->text());
    try {
        IniciarUniNFe();
        IniciarMonitorDANFE(empresa);
        exchange::IniciarMonitorMDFe(shared::mainConnection().IBTransaction, empresa);
    } catch (const platform::SilentAbort&) {
    }
}

QString TfrmParEncerramentoMDFeAvulso::btnSolicitarClick()
{
    auto& tr = shared::mainConnection().IBTransaction;
    const QString chave = edtChaveAcesso->text().trimmed();
    exchange::ValidarDadosEncerramento(tr, chave, edtProtocoloAutorizacao->text(), lkCidadeEncerramento->currentData().toInt());
    iniciaProgramas();
    const exchange::EmpresaEncerramentoMDFe empresa = exchange::EmpresaEncerramento(tr, chave);
    if (!ValidarCertificadoEmpresa(empresa.cnpj, empresa.nome))
        return QString();
    const QString arquivo = exchange::GerarEncerramentoMDFeAvulso(tr, chave, edtProtocoloAutorizacao->text(),
                                                                  lkCidadeEncerramento->currentData().toInt());
    platform::ui::messageBox(QStringLiteral("Solicitação de Encerramento realizada com sucesso. Clique no botão Atualizar Resposta "
                                            "para obter o retorno da Sefaz."),
                             Icon::Warning, platform::ui::Ok, kAvisoEncerramento);
    btnAtualizarRespostaClick();
    return arquivo;
}

bool TfrmParEncerramentoMDFeAvulso::btnAtualizarRespostaClick()
{
    exchange::ValidarDadosEncerramento(shared::mainConnection().IBTransaction, edtChaveAcesso->text(),
                                       edtProtocoloAutorizacao->text(), lkCidadeEncerramento->currentData().toInt());
    iniciaProgramas();
    return MostrarRespostaEncerramento(edtChaveAcesso->text().trimmed());
}

bool TfrmParEncerramentoMDFeAvulso::MostrarRespostaEncerramento(const QString& chave)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const exchange::RespostaEncerramentoMDFe r = exchange::LerRespostaEncerramento(tr, chave);
    edtResposta->setText(r.resposta);
    edtProtocoloEncerramento->setText(r.protocolo);
    if (r.processado.isValid())
        edtDataHoraProcess->setText(r.processado.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    if (!r.encerrado()) {
        platform::ui::messageBox(QStringLiteral("Não foi possível encerrar este MDF-e. Veja a seguir o motivo da rejeição"), Icon::Error,
                                 platform::ui::Ok, kAvisoEncerramento);
        return false;
    }
    exchange::MarcarMDFeEncerrado(tr, chave);
    tr.commitWork();
    platform::ui::messageBox(QStringLiteral("MDF-e Encerrado com sucesso"), Icon::Warning, platform::ui::Ok, kAvisoEncerramento);
    return true;
}

namespace exchange::forms {

void installParEncerramentoMDFeAvulso()
{
    shell::registerForm(QStringLiteral("TfrmParEncerramentoMDFeAvulso"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParEncerramentoMDFeAvulso(parent); });
}

}  // namespace exchange::forms
