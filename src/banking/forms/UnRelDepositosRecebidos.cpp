#include "banking/forms/UnRelDepositosRecebidos.h"
#include "shared/UnDatas.h"

#include "banking/UnDepositoIdentificado.h"
#include "banking/UnRetornoDepositoIdentificado.h"
#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace platform::report;

TfrmRelDepositosRecebidos::TfrmRelDepositosRecebidos(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelDepositosRecebidos"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString titulo = QStringLiteral("Depósitos Recebidos");
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    // The footer's label of the deposit layouts is the system's name.
    QRLabel15->text = QStringLiteral("quorvel Zodurad");
    const int largura = qr.page.printableWidth();
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("DT_DEPOSITO"), QStringLiteral("VL_DEPOSITO"),
                                                            QStringLiteral("CD_DEPOSITO"), QStringLiteral("NO_DOCUMENTO"),
                                                            QStringLiteral("NM_PESQUISA")});
    qr.source = linhas_.get();
    Band& cab = qr.addBand(BandKind::ColumnHeader, 125);
    cab.name = QStringLiteral("QRBandCabecalho");
    lblPeriodo = &cab.addText(0, 10, largura, 45, QString()).withName(QStringLiteral("lblPeriodo"));
    cab.addText(0, 70, 220, 45, QStringLiteral("Data")).bold();
    cab.addText(230, 70, 260, 45, QStringLiteral("Valor")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    cab.addText(520, 70, 420, 45, QStringLiteral("Identificação")).bold();
    cab.addText(950, 70, 250, 45, QStringLiteral("Documento")).bold();
    cab.addText(1210, 70, largura - 1210, 45, QStringLiteral("Depositante")).bold();
    cab.addLine(0, 120, largura, 0);
    Band& d = *DetailBand1;
    d.height = 50;
    d.addField(0, 5, 220, 45, QStringLiteral("DT_DEPOSITO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 5, 260, 45, QStringLiteral("VL_DEPOSITO")).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(520, 5, 420, 45, QStringLiteral("CD_DEPOSITO"));
    d.addField(950, 5, 250, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(1210, 5, largura - 1210, 45, QStringLiteral("NM_PESQUISA"));
    Band& s = qr.addBand(BandKind::Summary, 70);
    s.name = QStringLiteral("QRBandTotal");
    s.addLine(0, 2, largura, 0);
    s.addText(0, 15, 120, 45, QStringLiteral("Total:")).bold();
    lblTotal = &s.addText(130, 15, 360, 45, QString()).withName(QStringLiteral("lblTotal")).align(Qt::AlignRight | Qt::AlignVCenter);
    s.addText(520, 15, 120, 45, QStringLiteral("Qtde:")).bold();
    lblQtde = &s.addText(650, 15, 200, 45, QString()).withName(QStringLiteral("lblQtde"));
}

TfrmRelDepositosRecebidos::~TfrmRelDepositosRecebidos() = default;

bool TfrmRelDepositosRecebidos::Carrega(const QDate& de, const QDate& ate)
{
    linhas_->clear();
    platform::Decimal total;
    const std::vector<banking::DepositoRecebido> v = banking::DepositosRecebidos(shared::mainConnection().IBTransaction, de, ate);
    for (const banking::DepositoRecebido& r : v) {
        linhas_->append({r.data, shared::formatMasked(r.valor, QStringLiteral("###,###,##0.00")), r.codigo, r.documento, r.depositante});
        total += r.valor;
    }
    lblPeriodo->text = QStringLiteral("Período de: ") + de.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                       + ate.toString(QStringLiteral("dd/MM/yyyy"));
    lblTotal->text = shared::formatMasked(total, QStringLiteral("###,###,##0.00"));
    lblQtde->text = QString::number(v.size());
    return !v.empty();
}

TfrmParRelDepositosRecebidos::TfrmParRelDepositosRecebidos(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelDepositosRecebidos"));
    setWindowTitle(QStringLiteral("Relatório de Depósitos Recebidos"));
    auto* grade = new QGridLayout(areaParametros());
    const auto data = [this](const char* nome) {
        auto* d = new QDateEdit(areaParametros());
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumWidth(120);
        return d;
    };
    deInicial = data("deInicial");
    deFinal = data("deFinal");
    auto* lb = new QLabel(QStringLiteral("&Período de"), areaParametros());
    lb->setBuddy(deInicial);
    grade->addWidget(lb, 0, 0);
    grade->addWidget(deInicial, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("a"), areaParametros()), 0, 2);
    grade->addWidget(deFinal, 0, 3);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(1, 1);
    setTabOrder(deInicial, deFinal);
    setTabOrder(deFinal, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(420, 150);
}

void TfrmParRelDepositosRecebidos::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    deInicial->setDate(shared::hoje());
    deFinal->setDate(shared::hoje());
    deInicial->setFocus();
}

void TfrmParRelDepositosRecebidos::btnConfirmarClick()
{
    if (!deInicial->date().isValid())
        platform::ui::refuse(QStringLiteral("Informe a data inicial."));
    if (!deFinal->date().isValid())
        platform::ui::refuse(QStringLiteral("Informe a data final."));
    auto* rel = new TfrmRelDepositosRecebidos;
    if (!rel->Carrega(deInicial->date(), deFinal->date())) {
        delete rel;
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado."));
    }
    relatorio = rel;
    rel->Preview();
}

TfrmRelDepositoIdentificado::TfrmRelDepositoIdentificado(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelDepositoIdentificado"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString titulo = QStringLiteral("Identificadores para Depósito");
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    // The footer's label of the deposit layouts is the system's name.
    QRLabel15->text = QStringLiteral("quorvel Zodurad");
    const int largura = qr.page.printableWidth();
    const QStringList campos{QStringLiteral("NM_PESQUISA"),    QStringLiteral("NO_DOCUMENTO"),  QStringLiteral("VL_DEPOSITAR"),
                             QStringLiteral("ST_VALOR_IGUAL"), QStringLiteral("DT_VALIDADE"),   QStringLiteral("ST_DATA_IGUAL"),
                             QStringLiteral("CD_DEPOSITO"),    QStringLiteral("ST_REUTILIZA"), QStringLiteral("ST_ENVIAR")};
    linhas_ = std::make_unique<MemoryRowSource>(campos);
    qr.source = linhas_.get();
    // Depositante, Documento, Valor, ( = ), Validade, ( = ), Identificação,
    // Reutilizar, Enviar.
    const int x[] = {0, 420, 640, 890, 980, 1180, 1270, 1600, 1760};
    const int w[] = {410, 210, 220, 80, 190, 80, 320, 150, largura - 1760};
    const char* const titulos[] = {"Depositante", "Documento", "Valor", "( = )", "Validade", "( = )", "Identificação", "Reutilizar", "Enviar"};
    Band& cab = qr.addBand(BandKind::ColumnHeader, 60);
    Band& d = *DetailBand1;
    d.height = 50;
    for (int i = 0; i < 9; ++i) {
        Element& t = cab.addText(x[i], 5, w[i], 45, QString::fromUtf8(titulos[i])).bold();
        Element& f = d.addField(x[i], 5, w[i], 45, campos[i]);
        if (i == 2) {
            t.align(Qt::AlignRight | Qt::AlignVCenter);
            f.align(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    cab.addLine(0, 55, largura, 0);
    Band& s = qr.addBand(BandKind::Summary, 70);
    s.addLine(0, 2, largura, 0);
    s.addText(0, 15, 200, 45, QStringLiteral("Total:")).bold();
    lblTotal = &s.addText(640, 15, 220, 45, QString()).withName(QStringLiteral("lblTotal")).align(Qt::AlignRight | Qt::AlignVCenter);
}

TfrmRelDepositoIdentificado::~TfrmRelDepositoIdentificado() = default;

bool TfrmRelDepositoIdentificado::Carrega()
{
    linhas_->clear();
    platform::Decimal total;
    const std::vector<banking::IdentificadorRelatorio> v = banking::IdentificadoresDeposito(shared::mainConnection().IBTransaction);
    for (const banking::IdentificadorRelatorio& i : v) {
        linhas_->append({i.depositante, i.documento, shared::formatMasked(i.valor, QStringLiteral("###,###,##0.00")), i.valorIgual,
                         i.validade.toString(QStringLiteral("dd/MM/yyyy")), i.dataIgual, i.codigo, i.reutiliza, i.envia});
        total += i.valor;
    }
    lblTotal->text = shared::formatMasked(total, QStringLiteral("###,###,##0.00"));
    return !v.empty();
}

TfrmParRelDepositoIdentificado::TfrmParRelDepositoIdentificado(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelDepositoIdentificado"));
    setWindowTitle(QStringLiteral("Relatório de Identificadores para Depósito"));
    auto* grade = new QGridLayout(areaParametros());
    auto* nota = new QLabel(QStringLiteral("Imprime todos Identificadoes para Depósitos cadastrados."), areaParametros());
    nota->setWordWrap(true);
    grade->addWidget(nota, 0, 0);
    grade->setRowStretch(1, 1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(420, 150);
}

void TfrmParRelDepositoIdentificado::btnConfirmarClick()
{
    auto* rel = new TfrmRelDepositoIdentificado;
    if (!rel->Carrega()) {
        delete rel;
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado."));
    }
    relatorio = rel;
    rel->Preview();
}

namespace banking::forms {

void installRelDepositosRecebidos()
{
    shell::registerForm(QStringLiteral("TfrmParRelDepositosRecebidos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelDepositosRecebidos(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelDepositoIdentificado"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelDepositoIdentificado(parent); });
}

}  // namespace banking::forms
