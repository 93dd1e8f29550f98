#include "finance/forms/UnTransferenciaEntreContaCorrente.h"
#include "shared/UnDatas.h"

#include "finance/UnTransferencia.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace finance::forms::campos;
using platform::Decimal;

TfrmTransferenciaEntreContaCorrente::TfrmTransferenciaEntreContaCorrente(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmTransferenciaEntreContaCorrente"));
    setWindowTitle(QStringLiteral("Transferência entre Contas"));
    auto* raiz = new QVBoxLayout(areaParametros());
    auto* form = new QFormLayout;
    lkContaCorrenteOrigem = gfCombo("lkContaCorrenteOrigem", 30);
    lkContaCorrenteDestino = gfCombo("lkContaCorrenteDestino", 30);
    lkMotivoTransferencia = gfCombo("lkMotivoTransferencia", 30);
    ceValorTransferido = gfValor("ceValorTransferido");
    dtTransferencia = gfData("dtTransferencia");
    auto rotulo = [](const QString& t, QWidget* w) {
        auto* l = new QLabel(t);
        l->setBuddy(w);
        return l;
    };
    form->addRow(rotulo(QStringLiteral("Conta de &Origem"), lkContaCorrenteOrigem), lkContaCorrenteOrigem);
    form->addRow(rotulo(QStringLiteral("Conta de &Destino"), lkContaCorrenteDestino), lkContaCorrenteDestino);
    form->addRow(rotulo(QStringLiteral("&Motivo da Transferência"), lkMotivoTransferencia), lkMotivoTransferencia);
    form->addRow(rotulo(QStringLiteral("&Valor a ser Transferido"), ceValorTransferido), ceValorTransferido);
    form->addRow(rotulo(QStringLiteral("D&ata da Transferência"), dtTransferencia), dtTransferencia);
    raiz->addLayout(form);
    auto* opcionais = new QGroupBox(QStringLiteral("Informações Opcionais"));
    auto* fo = new QFormLayout(opcionais);
    edtDocumento = gfEdit("edtDocumento", 10);
    edtHistorico = gfEdit("edtHistorico", 50);
    lkFormaPagto = gfCombo("lkFormaPagto", 30);
    edtNumCheque = gfEdit("edtNumCheque", 12);
    memAnotacoes = new QPlainTextEdit;
    memAnotacoes->setObjectName(QStringLiteral("memAnotacoes"));
    memAnotacoes->setTabChangesFocus(true);
    memAnotacoes->setMaximumHeight(70);
    for (QLineEdit* e : {edtDocumento, edtNumCheque})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    fo->addRow(rotulo(QStringLiteral("Documento"), edtDocumento), edtDocumento);
    fo->addRow(rotulo(QStringLiteral("&Histórico"), edtHistorico), edtHistorico);
    fo->addRow(rotulo(QStringLiteral("Forma de &Pagto"), lkFormaPagto), lkFormaPagto);
    fo->addRow(rotulo(QStringLiteral("Nº &Cheque/Comprovante"), edtNumCheque), edtNumCheque);
    fo->addRow(rotulo(QStringLiteral("Anotações"), memAnotacoes), memAnotacoes);
    raiz->addWidget(opcionais);
    btnConfirmar->setText(QStringLiteral("&Gerar Transferência"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(lkMotivoTransferencia, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { lkMotivoTransferenciaChange(); }); });
    resize(520, 470);
}

void TfrmTransferenciaEntreContaCorrente::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    if (!PermissaoAcesso)
        return;
    auto& tr = shared::mainConnection().IBT_Gen;
    // The accounts come again at every activation.
    listaReabertaNaAtivacao(lkContaCorrenteOrigem, [this] {
        const auto contas = finance::ItensListaGestao(shared::mainConnection().IBT_Gen, finance::ListaGestao::Contas);
        gfEnche(lkContaCorrenteOrigem, QString(), contas);
        gfEnche(lkContaCorrenteDestino, QString(), contas);
    });
    gfEnche(lkFormaPagto, QString(), finance::ItensListaGestao(tr, finance::ListaGestao::FormasPagto));
    {
        QSignalBlocker bloqueio(lkMotivoTransferencia);
        gfEnche(lkMotivoTransferencia, QString(), finance::MotivosTransferencia(tr));
    }
    gfEscreveData(dtTransferencia, shared::hoje());
    lkContaCorrenteOrigem->setFocus();
}

void TfrmTransferenciaEntreContaCorrente::lkMotivoTransferenciaChange()
{
    finance::Transferencia t;
    t.motivo = gfChave(lkMotivoTransferencia);
    if (!t.motivo)
        return;
    t.valor = Decimal::parseBrazilian(ceValorTransferido->text().trimmed()).value_or(Decimal());
    t.data = gfDataOuNada(dtTransferencia);
    t.historico = edtHistorico->text();
    finance::PadroesMotivoTransferencia(shared::mainConnection().IBT_Gen, t, shared::hoje());
    ceValorTransferido->setText(gfDinheiro(t.valor));
    gfEscreveData(dtTransferencia, t.data);
    edtHistorico->setText(t.historico);
}

void TfrmTransferenciaEntreContaCorrente::btnConfirmarClick()
{
    finance::Transferencia t;
    t.origem = gfChave(lkContaCorrenteOrigem);
    t.destino = gfChave(lkContaCorrenteDestino);
    t.motivo = gfChave(lkMotivoTransferencia);
    t.tpPagto = gfChave(lkFormaPagto);
    t.valor = gfLeValor(ceValorTransferido);
    t.data = gfLeData(dtTransferencia, QStringLiteral("Data da Transferência"));
    t.documento = edtDocumento->text();
    t.historico = edtHistorico->text();
    t.cheque = edtNumCheque->text();
    t.anotacoes = memAnotacoes->toPlainText();
    t.usuario = principal() ? principal()->codusuario : 0;
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    if (const auto r = finance::ValidaTransferencia(tr, t)) {
        platform::ui::messageBox(r->mensagem, platform::ui::Icon::Error);
        return;
    }
    try {
        finance::GeraTransferencia(tr, t);
        tr.commit();
    } catch (const std::exception&) {
        tr.rollback();
        // Nothing of the transfer stays; the dialog keeps what was typed.
        platform::ui::messageBox(QStringLiteral("Ocorreu um erro na transferência entre contas correntes. Entre em contato com o "
                                                "Administrador do Sistema"),
                                 platform::ui::Icon::Error);
        return;
    }
    platform::ui::messageBox(QStringLiteral("Transferência gerada com sucesso"), platform::ui::Icon::Warning);
    janela()->close();
}

namespace finance::forms {

void installTransferenciaEntreContaCorrente()
{
    shell::registerForm(QStringLiteral("TfrmTransferenciaEntreContaCorrente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmTransferenciaEntreContaCorrente(parent); });
}

}  // namespace finance::forms
