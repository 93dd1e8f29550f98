/*
 * Shows a person's credit standing in three windows: the restrictions on the credit, a limit that
 * is expired or too small for a new amount, and the limit with what is used of it. The
 * constructors only build the controls; a separate call fills them afterwards. MostraDados reads
 * the current row of a query that must be open by then, while each pc_PreencheDadosTela looks up
 * the limit and the validity by the person's id. The two limit windows share the helpers that
 * write the available credit and the validity with its legend. All three delete themselves when
 * closed.
 */
#include "finance/forms/UnJanelasCredito.h"
#include "shared/UnDatas.h"

#include "finance/UnCreditoPessoa.h"
#include "platform/core/Format.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

// Two decimals and at least one whole digit, so a zero amount is still written out and not left
// blank.
const QString kFormatoValor = QStringLiteral("###,###,##0.00");

// Changes only the text colour and keeps the rest of the label's palette. The colour stays until
// the next call, so code that fills a label again must set it for the normal case too.
void pintaTexto(QLabel& label, const QColor& cor)
{
    QPalette paleta = label.palette();
    paleta.setColor(QPalette::WindowText, cor);
    label.setPalette(paleta);
}

QLabel* novoRotulo(QWidget* pai, const char* nome)
{
    auto* label = new QLabel(pai);
    label->setObjectName(QLatin1String(nome));
    // QLabel would otherwise guess the format, and a text from the database that looks like markup
    // would be rendered instead of shown as it is.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* botaoFechar(QDialog* dialogo)
{
    auto* botao = new QPushButton(QStringLiteral("&Fechar"), dialogo);
    botao->setObjectName(QStringLiteral("btnFechar"));
    // accept() ends the dialog and, as the windows here set WA_DeleteOnClose, also frees it.
    QObject::connect(botao, &QPushButton::clicked, dialogo, &QDialog::accept);
    return botao;
}

// Limit, available credit (red 0 when nothing is left), validity and legend:
// the part both limit windows share.
Decimal mostraDisponivel(QLabel& disponivel, Decimal limite, Decimal utilizado)
{
    // With a limit of 1000 and 1200 used, livre is -200: the label shows zero in red and the
    // result is zero, not the negative amount. A limit used up exactly also takes the red branch.
    const Decimal livre = limite - utilizado;
    if (livre > Decimal()) {
        disponivel.setText(platform::formatFloat(livre, kFormatoValor));
        pintaTexto(disponivel, Qt::black);
        return livre;
    }
    disponivel.setText(platform::formatFloat(Decimal(), kFormatoValor));
    pintaTexto(disponivel, Qt::red);
    return Decimal();
}

void mostraValidade(QLabel& data, QLabel& legenda, const QDateTime& validade)
{
    // Without a validity date the field stays blank, but the legend is still set, as its text is
    // chosen for that case too.
    data.setText(finance::semData(validade) ? QString() : validade.date().toString(QStringLiteral("dd/MM/yyyy")));
    MostraValidadeCredito(legenda, validade);
}

}  // namespace

// Finance chooses the text and the colour by comparing the validity with today's date; this
// function only puts them on the label.
void MostraValidadeCredito(QLabel& label, const QDateTime& validade)
{
    const finance::LegendaValidadeCredito legenda = finance::legendaValidadeCredito(validade, shared::hoje());
    label.setText(legenda.texto);
    switch (legenda.cor) {
    case finance::LegendaValidadeCredito::Cor::Verde:
        pintaTexto(label, Qt::darkGreen);
        break;
    case finance::LegendaValidadeCredito::Cor::Vermelha:
        pintaTexto(label, Qt::red);
        break;
    // The text has changed but the colour stays as it was, so a label used before keeps its
    // earlier colour.
    case finance::LegendaValidadeCredito::Cor::Inalterada:
        break;
    }
}

// The query is tied to the main connection and gets its statement at the end of the constructor,
// but is not opened here. Until it is open, MostraDados shows a zero limit and empty texts.
TfrmRestricoesCreditoCliente::TfrmRestricoesCreditoCliente(QWidget* parent)
    : QDialog(parent), IBQ_LimiteCredito(&shared::mainConnection().IBDezeridi)
{
    setObjectName(QStringLiteral("frmRestricoesCreditoCliente"));
    setWindowTitle(QStringLiteral("Restrições de Crédito do Cliente"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = novoRotulo(this, "Label1");
    Label1->setText(QStringLiteral("Crédito com Restrições"));
    QFont fonte = Label1->font();
    fonte.setBold(true);
    // The heading grows from the size of the current font: 9 points become 15.
    fonte.setPointSize(fonte.pointSize() + 6);
    Label1->setFont(fonte);
    pintaTexto(*Label1, Qt::red);
    Image1 = novoRotulo(this, "Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Image2 = novoRotulo(this, "Image2");
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    lblLimite = novoRotulo(this, "lblLimite");
    lblSituacao = novoRotulo(this, "lblSituacao");
    mmRestricao = new QPlainTextEdit(this);
    mmRestricao->setObjectName(QStringLiteral("mmRestricao"));
    mmRestricao->setReadOnly(true);
    btnFechar = botaoFechar(this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(Image1);
    topo->addWidget(Image2);
    topo->addWidget(Label1, 1);
    auto* dados = new QFormLayout;
    dados->addRow(QStringLiteral("Limite de Crédito:"), lblLimite);
    dados->addRow(QStringLiteral("Situação do Crédito:"), lblSituacao);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(dados);
    layout->addWidget(new QLabel(QStringLiteral("Motivo da Restrição/Bloqueio do Crédito: "), this));
    layout->addWidget(mmRestricao);
    layout->addWidget(btnFechar, 0, Qt::AlignHCenter);

    IBQ_LimiteCredito.setSql(finance::sqlRestricaoCreditoPessoa());
}

void TfrmRestricoesCreditoCliente::MostraDados()
{
    // isOpen is tested first, so eof is not asked of a closed query.
    const bool linha = IBQ_LimiteCredito.isOpen() && !IBQ_LimiteCredito.eof();
    // Called only in the branches where linha is true, so no field is read without a row.
    auto campo = [&](const char* nome) { return IBQ_LimiteCredito.fieldByName(QLatin1String(nome)); };
    // With no row the three controls are reset, not skipped, so nothing from an earlier person
    // remains on screen.
    lblLimite->setText(platform::formatFloat(linha ? campo("VL_LIMITE_CREDITO").asDecimal() : Decimal(), kFormatoValor));
    lblSituacao->setText(linha ? campo("DS_ST_CREDITO").asString() : QString());
    mmRestricao->setPlainText(linha ? campo("TX_RESTRICAO").asString() : QString());
}

TfrmLimiteCreditoVencidoPessoa::TfrmLimiteCreditoVencidoPessoa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLimiteCreditoVencidoPessoa"));
    setWindowTitle(QStringLiteral("Limite de Crédito Vencido ou Insuficiente"));
    setAttribute(Qt::WA_DeleteOnClose);

    lblLimite = novoRotulo(this, "lblLimite");
    lblUtilizado = novoRotulo(this, "lblUtilizado");
    lblDisponivel = novoRotulo(this, "lblDisponivel");
    lblAUtilizar = novoRotulo(this, "lblAUtilizar");
    lblExcesso = novoRotulo(this, "lblExcesso");
    lblValidade = novoRotulo(this, "lblValidade");
    lblLegendaValidade = novoRotulo(this, "lblLegendaValidade");
    btnFechar = botaoFechar(this);

    auto* dados = new QFormLayout;
    dados->addRow(QStringLiteral("Limite de Crédito:"), lblLimite);
    dados->addRow(QStringLiteral("Valor já utilizado:"), lblUtilizado);
    dados->addRow(QStringLiteral("Valor disponível:"), lblDisponivel);
    dados->addRow(QStringLiteral("Valor a ser utilizado:"), lblAUtilizar);
    dados->addRow(QStringLiteral("Valor excedente:"), lblExcesso);
    dados->addRow(QStringLiteral("Data de Validade:"), lblValidade);
    // The empty caption puts the legend in the value column, right under the date it explains.
    dados->addRow(QString(), lblLegendaValidade);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(btnFechar, 0, Qt::AlignHCenter);
}

// The amounts already used and about to be used come from creditoUtilizado_ and creditoAUtilizar_,
// which are not looked up here: they must be set before this call. Only the limit and the validity
// are fetched by the id.
void TfrmLimiteCreditoVencidoPessoa::pc_PreencheDadosTela(int idPessoa)
{
    const Decimal limite = RetornaLimiteCreditoPessoa(idPessoa);
    lblLimite->setText(platform::formatFloat(limite, kFormatoValor));
    lblUtilizado->setText(platform::formatFloat(creditoUtilizado_, kFormatoValor));
    mostraDisponivel(*lblDisponivel, limite, creditoUtilizado_);
    lblAUtilizar->setText(platform::formatFloat(creditoAUtilizar_, kFormatoValor));
    // The excess counts what was already used over the limit: the credit
    // left is not cut to zero here.
    const Decimal livre = limite - creditoUtilizado_;
    // With a limit of 1000, 1200 used and 300 to use, livre is -200 and the excess is 500,
    // although the available credit above shows zero. When the new amount equals what is left
    // there is no excess.
    if (livre < creditoAUtilizar_) {
        lblExcesso->setText(platform::formatFloat(creditoAUtilizar_ - livre, kFormatoValor));
        pintaTexto(*lblExcesso, Qt::red);
    } else {
        lblExcesso->setText(platform::formatFloat(Decimal(), kFormatoValor));
        // Sets black again in case an earlier call left the label red.
        pintaTexto(*lblExcesso, Qt::black);
    }
    mostraValidade(*lblValidade, *lblLegendaValidade, RetornaValidadeCreditoPessoa(idPessoa));
}

TfrmLimiteCreditoUtilizadoPessoa::TfrmLimiteCreditoUtilizadoPessoa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLimiteCreditoUtilizadoPessoa"));
    setWindowTitle(QStringLiteral("Limite de Crédito do Cliente"));
    setAttribute(Qt::WA_DeleteOnClose);

    lblLimite = novoRotulo(this, "lblLimite");
    lblUtilizado = novoRotulo(this, "lblUtilizado");
    lblDisponivel = novoRotulo(this, "lblDisponivel");
    lblValidade = novoRotulo(this, "lblValidade");
    lblLegendaValidade = novoRotulo(this, "lblLegendaValidade");
    btnFechar = botaoFechar(this);

    auto* dados = new QFormLayout;
    dados->addRow(QStringLiteral("Limite de Crédito:"), lblLimite);
    dados->addRow(QStringLiteral("Utilizado:"), lblUtilizado);
    dados->addRow(QStringLiteral("Disponível:"), lblDisponivel);
    dados->addRow(QStringLiteral("Data de Validade:"), lblValidade);
    dados->addRow(QString(), lblLegendaValidade);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(btnFechar, 0, Qt::AlignHCenter);
}

// Unlike the window for an expired limit, this one needs nothing set beforehand: the used amount
// is looked up as well.
void TfrmLimiteCreditoUtilizadoPessoa::pc_PreencheDadosTela(int idPessoa)
{
    const Decimal limite = RetornaLimiteCreditoPessoa(idPessoa);
    // What the person still has to pay counts as credit in use, so the available amount is the
    // limit less these pending receivables.
    const Decimal utilizado = RetornaPendenciaReceberPessoa(idPessoa);
    lblLimite->setText(platform::formatFloat(limite, kFormatoValor));
    lblUtilizado->setText(platform::formatFloat(utilizado, kFormatoValor));
    mostraDisponivel(*lblDisponivel, limite, utilizado);
    mostraValidade(*lblValidade, *lblLegendaValidade, RetornaValidadeCreditoPessoa(idPessoa));
}
