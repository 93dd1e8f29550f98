/*
 * Lets the user name a report of client balances, reads the balances and previews them as one line
 * per person with totals and a net balance. The dialog's confirm button drives it all: it reads
 * the data, stops on an empty result, and otherwise hands data and title to the layout. The layout
 * copies what it needs while it is being built, so the data read can go out of scope once the
 * preview is up.
 */
#include "reports/forms/UnRelSaldoClientes.h"

#include "platform/report/RowSource.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::report;

TfrmRelatorioSaldoClientes::TfrmRelatorioSaldoClientes(const reports::SaldoClientes& d, const QString& titulo, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioSaldoClientes"));
    // Qt deletes the window when it closes, so the pointer btnConfirmarClick returns is good only
    // until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    const int largura = qr.page.printableWidth();
    // Values are appended by position, so each row must follow the order of these names; the
    // detail fields below find their column by the same names.
    linhas_ = std::make_unique<MemoryRowSource>(
        QStringList{QStringLiteral("NM_PESSOA"), QStringLiteral("VL_CREDITO"), QStringLiteral("VL_DEBITO")});
    for (const reports::LinhaSaldoCliente& l : d.linhas)
        linhas_->append({l.nome, QVariant::fromValue(l.credito), QVariant::fromValue(l.debito)});
    // The report gets a bare pointer; linhas_ keeps the ownership and has to outlive any use of
    // qr.
    qr.source = linhas_.get();

    // Both value columns are measured from the right edge. With a printable width of 1900, credit
    // starts at 1200 and ends at 1540, debit runs from 1550 to 1890, and the name gets 1180.
    const int xCredito = largura - 700, xDebito = largura - 350, wValor = 340;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const QString mascara = QStringLiteral("###,###,##0.00");
    const auto texto = [](const platform::Decimal& v) { return v.toBrazilian(2, true); };

    Band& titulos = qr.addBand(BandKind::Title, 70);
    titulos.name = QStringLiteral("QRBand2");
    titulos.addText(0, 10, xCredito - 20, 45, QStringLiteral("Nome do Cliente")).bold();
    titulos.addText(xCredito, 10, wValor, 45, QStringLiteral("Crédito")).bold().align(direita);
    titulos.addText(xDebito, 10, wValor, 45, QStringLiteral("Débito")).bold().align(direita);
    titulos.addLine(0, 62, largura, 0);

    Band& det = *DetailBand1;
    det.height = 50;
    det.addField(0, 0, xCredito - 20, 45, QStringLiteral("NM_PESSOA"));
    det.addField(xCredito, 0, wValor, 45, QStringLiteral("VL_CREDITO")).withMask(mascara).align(direita);
    det.addField(xDebito, 0, wValor, 45, QStringLiteral("VL_DEBITO")).withMask(mascara).align(direita);

    Band& resumo = qr.addBand(BandKind::Summary, 140);
    resumo.name = QStringLiteral("QRBand4");
    resumo.addLine(0, 5, largura, 0);
    // The label ends 20 units before the credit column, since it starts 300 to its left and is 280
    // wide.
    resumo.addText(xCredito - 300, 15, 280, 45, QStringLiteral("Total:")).bold().align(direita);
    resumo.addText(xCredito, 15, wValor, 45, texto(d.totalCredito)).withName(QStringLiteral("qrlTotalCredito")).align(direita);
    resumo.addText(xDebito, 15, wValor, 45, texto(d.totalDebito)).withName(QStringLiteral("qrlTotalDebito")).align(direita);
    resumo.addText(xCredito - 300, 75, 280, 45, QStringLiteral("Saldo:")).bold().align(direita);
    qrlSaldoCredito = &resumo.addText(xCredito, 75, wValor, 45, texto(d.saldoCredito)).withName(QStringLiteral("qrlSaldoCredito")).bold().align(direita);
    qrlSaldoDebito = &resumo.addText(xDebito, 75, wValor, 45, texto(d.saldoDebito)).withName(QStringLiteral("qrlSaldoDebito")).bold().align(direita);
}

// Defined here because the header only forward-declares MemoryRowSource, and unique_ptr needs the
// complete type to delete it.
TfrmRelatorioSaldoClientes::~TfrmRelatorioSaldoClientes() = default;

TfrmParRelSaldoCliente::TfrmParRelSaldoCliente(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelSaldoCliente"));
    setWindowTitle(QStringLiteral("Relatório de Saldo dos Clientes"));
    auto* layout = new QVBoxLayout(areaParametros());
    layout->addWidget(new QLabel(QStringLiteral("Gera uma lista dos clientes com saldo a pagar ou receber"), areaParametros()));
    auto* linha = new QHBoxLayout;
    mskNomeRelatorio = new QLineEdit(areaParametros());
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    mskNomeRelatorio->setMaxLength(60);
    // Only a suggestion: whatever the field holds on confirming becomes both the window title and
    // the printed heading.
    mskNomeRelatorio->setText(QString::fromUtf8(reports::kNomeRelatorioSaldoClientes));
    mskNomeRelatorio->setMinimumWidth(mskNomeRelatorio->fontMetrics().averageCharWidth() * 40);
    auto* rotulo = new QLabel(QStringLiteral("&Nome do Relatório"), areaParametros());
    rotulo->setBuddy(mskNomeRelatorio);
    linha->addWidget(rotulo);
    linha->addWidget(mskNomeRelatorio, 1);
    layout->addLayout(linha);
    layout->addStretch(1);
    btnConfirmar->setText(QStringLiteral("&Confirmar"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 170);
}

TfrmRelatorioSaldoClientes* TfrmParRelSaldoCliente::btnConfirmarClick()
{
    // The user's financial restriction goes into the read itself, so the totals arrive already
    // computed under it.
    const reports::SaldoClientes dados =
        reports::LeSaldoClientes(shared::mainConnection().IBT_Gen, shell::userDataRestrictions().restricaoFinanceira);
    if (dados.linhas.empty()) {
        platform::ui::messageBox(QStringLiteral("Nenhum registro encontrado."), platform::ui::Icon::Warning);
        return nullptr;
    }
    // No parent is given, so the preview is not tied to the lifetime of this dialog.
    auto* rel = new TfrmRelatorioSaldoClientes(dados, mskNomeRelatorio->text());
    rel->Preview();
    return rel;
}

namespace reports::forms {

void installRelSaldoClientes()
{
    shell::registerForm(QStringLiteral("TfrmParRelSaldoCliente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelSaldoCliente(parent); });
}

}  // namespace reports::forms
