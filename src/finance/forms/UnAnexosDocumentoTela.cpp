// The attachments ("GED") of tab 2 of the financial-movements form.
#include "finance/UnAnexosDocumento.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void avisoAnexo(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
}

bool pagaAnexo(int tipo) { return tipo == 1 || tipo == 3 || tipo == 5; }

}  // namespace

QWidget* TfrmMovimentoFinanceiro::montaGED(QWidget* pai)
{
    auto* grupo = new QGroupBox(QStringLiteral("GED - Gestão Eletrônica de Documentos"), pai);
    grupo->setObjectName(QStringLiteral("gbGED"));
    auto* g = new QGridLayout(grupo);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    g->setColumnStretch(6, 1);
    const char* const anexar[4] = {"Anexar Demonst.", "Anexar Documento", "Anexar Comprovante", "Anexar Nota Fiscal"};
    const char* const consultar[4] = {"Consultar Demonst.", "Consultar Documento", "Consultar Comprovante", "Consultar Nota Fiscal"};
    const char* const desvincular[4] = {"Desvincular Demonstrativo", "Desvincular documento a Pagar / Receber",
                                        "Desvincular Comprovante de Pagto", "Desvincular Documento Fiscal"};
    const QChar acoes[5] = {u'G', u'S', u'C', u'O', u'D'};
    for (int s = 1; s <= 4; ++s) {
        const QString textos[5] = {QStringLiteral("Nome (%1)").arg(s), QStringLiteral("Documento (%1)").arg(s),
                                   QString::fromUtf8(anexar[s - 1]), QString::fromUtf8(consultar[s - 1]), QStringLiteral("X")};
        auto* rotulo = new QLabel(grupo);
        rotulo->setObjectName(QStringLiteral("lblGED%1").arg(s));
        rotulo->setMinimumWidth(130);
        rotulosGED_[std::size_t(s - 1)] = rotulo;
        g->addWidget(rotulo, s - 1, 0);
        for (int a = 0; a < 5; ++a) {
            auto* b = new QPushButton(textos[a], grupo);
            b->setObjectName(QStringLiteral("btnGED%1%2").arg(acoes[a]).arg(s));
            if (a == 4) {
                b->setToolTip(QString::fromUtf8(desvincular[s - 1]));
                b->setMaximumWidth(32);
            }
            botoesGED_[std::size_t(s - 1)][std::size_t(a)] = b;
            g->addWidget(b, s - 1, a + 1);
            const QChar acao = acoes[a];
            connect(b, &QPushButton::clicked, this, [this, acao, s] { shell::runGuarded([&] { pc_GestaoEletronicaDoc(acao, s); }); });
        }
        auto* caminho = new QLineEdit(grupo);
        caminho->setObjectName(finance::ColunaAnexo(s));
        binder_->bind(caminho, finance::ColunaAnexo(s));
        binder_->setReadOnly(caminho, true);
        g->addWidget(caminho, s - 1, 6);
    }
    return grupo;
}

void TfrmMovimentoFinanceiro::HabilitaBotoesGED()
{
    if (!dsPadrao->dataSet() || !ds().active())
        return;
    const bool semRegistro = FSemRegistro();
    const int tipo = semRegistro ? iId_Tp_Movimento : platform::db::inteiro(ds(), "ID_TP_MOV_FINANC");
    const bool paga = pagaAnexo(tipo);
    const QString rotulos[4] = {QStringLiteral("Demonstrativo"), paga ? QStringLiteral("Doc. p/ Pagto") : QStringLiteral("Doc. p/ Recebto"),
                                paga ? QStringLiteral("Comprovante Pagto") : QStringLiteral("Comprovante Recebto"),
                                QStringLiteral("Nota  Fiscal")};
    for (int s = 1; s <= 4; ++s) {
        auto& b = botoesGED_[std::size_t(s - 1)];
        if (!b[0])
            continue;
        rotulosGED_[std::size_t(s - 1)]->setText(rotulos[s - 1]);
        const bool preenchido = !semRegistro && !platform::db::txt(ds(), finance::ColunaAnexo(s).toLatin1().constData()).trimmed().isEmpty();
        using shell::forms::habilitaPorDireito;
        habilitaPorDireito(b[0], !semRegistro);
        habilitaPorDireito(b[1], !semRegistro && !preenchido);
        habilitaPorDireito(b[2], !semRegistro && !preenchido);
        habilitaPorDireito(b[3], preenchido);
        habilitaPorDireito(b[4], preenchido);
    }
}

bool TfrmMovimentoFinanceiro::anexoConcedido(QChar acao, int slot) const
{
    static const QString acoes = QStringLiteral("GSCOD");
    const qsizetype a = acoes.indexOf(acao);
    if (a < 0 || slot < 1 || slot > 4)
        return false;
    return shell::TagComponente(botoesGED_[std::size_t(slot - 1)][std::size_t(a)]) == 1;
}

void TfrmMovimentoFinanceiro::pc_GestaoEletronicaDoc(QChar acao, int slot)
{
    if (FSemRegistro() || slot < 1 || slot > 4)
        return;
    // A button the group does not hold does nothing, whichever screen shows it.
    if (!anexoConcedido(acao, slot))
        return;
    platform::db::DataSet& d = ds();
    const QString coluna = finance::ColunaAnexo(slot);
    const QByteArray campo = coluna.toLatin1();
    const auto grava = [&](const QVariant& valor, bool salva) {
        binder_->commitAll();
        if (!platform::db::editando(d))
            d.edit();
        platform::db::poe(d, campo.constData(), valor);
        binder_->refresh();
        if (salva)
            if (TfrmClassePrincipal* mw = principal())
                mw->bttSalvarClick();
        HabilitaBotoesGED();
    };
    if (acao == u'G') {
        QString recusa;
        const QString nome = finance::NomeAnexo(slot, lkCredorDevedor->currentText(), platform::db::txt(d, "NO_DOCUMENTO"),
                                                iId_Tp_Movimento != 0 ? iId_Tp_Movimento : platform::db::inteiro(d, "ID_TP_MOV_FINANC"),
                                                d.fieldByName(QStringLiteral("DT_EMISSAO")).isNull() ? QDate() : d.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(),
                                                d.fieldByName(QStringLiteral("DT_VENCTO")).isNull() ? QDate() : d.fieldByName(QStringLiteral("DT_VENCTO")).asDate(),
                                                d.fieldByName(QStringLiteral("DT_BAIXA")).isNull() ? QDate() : d.fieldByName(QStringLiteral("DT_BAIXA")).asDate(),
                                                &recusa);
        if (!recusa.isEmpty()) {
            avisoAnexo(recusa);
            return;
        }
        shared::copyToClipboard(nome);
    } else if (acao == u'S') {
        QFileDialog dialogo(this, QStringLiteral("Documento (%1)").arg(slot), finance::PastaAnexos(shared::mainConnection().IBTransaction));
        dialogo.setObjectName(QStringLiteral("dlgAnexo"));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        if (platform::ui::execDialog(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return;
        // The document is stored with the toolbar's Save or the next action.
        grava(dialogo.selectedFiles().constFirst(), false);
    } else if (acao == u'C') {
        const QString link = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text().trimmed() : QString();
        if (!finance::LinkAnexoAceito(link)) {
            avisoAnexo(QStringLiteral("Copie para a área de transferência o link do documento desejado"));
            return;
        }
        grava(link, true);
        pc_GestaoEletronicaDoc(u'O', slot);
    } else if (acao == u'O') {
        QString recusa;
        const QUrl endereco = finance::EnderecoAnexo(platform::db::txt(d, campo.constData()), &recusa);
        if (!endereco.isValid()) {
            avisoAnexo(recusa);
            return;
        }
        shared::openDesktopUrl(endereco);
    } else if (acao == u'D') {
        grava(QVariant(), true);
    }
}
