#include "finance/forms/UnAvisoVencimento.h"

#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "shell/forms/Application.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::Decimal;
using namespace platform::report;

namespace {

QString valorAviso(Decimal v) { return v.rounded(2).toBrazilian(2, true); }

QString dataAviso(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A typed amount; empty reads 0, text that is not a number is refused.
Decimal leValorPrincipal(const QLineEdit* e, const QString& rotulo)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto v = Decimal::parseBrazilian(t);
    if (!v)
        platform::ui::refuse(QStringLiteral("Valor inválido em \"%1\": %2").arg(rotulo, t));
    return *v;
}

}  // namespace

// --- principal from a base ----------------------------------------------------------------------

TfrmDetalhesValorPrincipal::TfrmDetalhesValorPrincipal(platform::db::DataSet& documento, bool somenteLeitura, QWidget* parent)
    : QDialog(parent)
    , documento_(documento)
    , somenteLeitura_(somenteLeitura)
{
    setObjectName(QStringLiteral("frmDetalhesValorPrincipal"));
    setWindowTitle(QStringLiteral("Detalhes do Valor Principal"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    edBase = new QLineEdit(valorAviso(platform::db::valor(documento, "VL_BASE_CALCULO")), this);
    edBase->setObjectName(QStringLiteral("edBase"));
    edPercentual = new QLineEdit(platform::db::valor(documento, "PO_BASE_CALCULO").toBrazilian(2, false), this);
    edPercentual->setObjectName(QStringLiteral("edPercentual"));
    auto* lblBase = new QLabel(QStringLiteral("Valor da Base de Cálculo:"), this);
    lblBase->setBuddy(edBase);
    auto* lblPercentual = new QLabel(QStringLiteral("% Sobre o Valor"), this);
    lblPercentual->setBuddy(edPercentual);
    g->addWidget(lblBase, 0, 0);
    g->addWidget(edBase, 0, 1);
    g->addWidget(lblPercentual, 1, 0);
    g->addWidget(edPercentual, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    v->addLayout(g);
    for (QLineEdit* e : {edBase, edPercentual}) {
        e->setReadOnly(somenteLeitura);
        e->setAlignment(Qt::AlignRight);
        if (somenteLeitura) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, QColor(192, 192, 192));
            e->setPalette(p);
        }
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn2 = new QPushButton(QStringLiteral("&Calcular"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn1);
    v->addLayout(botoes);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    edBase->setFocus();
}

void TfrmDetalhesValorPrincipal::BitBtn2Click()
{
    if (somenteLeitura_) {
        accept();
        return;
    }
    const Decimal base = leValorPrincipal(edBase, QStringLiteral("Valor da Base de Cálculo"));
    const Decimal percentual = leValorPrincipal(edPercentual, QStringLiteral("% Sobre o Valor"));
    if (!platform::db::editando(documento_))
        documento_.edit();
    platform::db::poe(documento_, "VL_BASE_CALCULO", QVariant::fromValue(base.rounded(2)));
    platform::db::poe(documento_, "PO_BASE_CALCULO", QVariant::fromValue(percentual));
    platform::db::poe(documento_, "VL_DOCUMENTO", QVariant::fromValue(finance::PrincipalDaBase(base, percentual)));
    accept();
}

// Nothing reaches the row before "&Calcular": cancelling leaves base,
// percentage and principal as they were when the dialog opened.
void TfrmDetalhesValorPrincipal::BitBtn1Click() { reject(); }

// --- due-date notice ----------------------------------------------------------------------------

TfrmImprimirAvisoVencimento::TfrmImprimirAvisoVencimento(const finance::AvisoVencimento& a, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmImprimirAvisoVencimento"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aviso de Vencimento"));
    qr.title = QStringLiteral("Aviso de Vencimento");
    PageHeaderBand1->beforePrint = [](Band&) { return false; };
    PageFooterBand1->beforePrint = [](Band&) { return false; };
    linha_ = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("AVISO")});
    linha_->append({QVariant(1)});
    qr.source = linha_.get();
    const int largura = qr.page.printableWidth();

    // The company's letterhead with its logo.
    Band& cab = qr.addBand(BandKind::Title, 300);
    cab.name = QStringLiteral("QRBand1");
    cab.addText(0, 0, 1400, 80, a.empresa).withName(QStringLiteral("qrlEmpresa")).withSize(16).bold();
    cab.addText(0, 90, 1400, 45, a.cabecalho.endereco).withSize(9);
    cab.addText(0, 140, 1400, 45, QStringLiteral("CEP: ") + a.cabecalho.cep + QStringLiteral("   Cidade: ") + a.cabecalho.cidadeEstado)
        .withSize(9);
    cab.addText(0, 190, 1400, 45, QStringLiteral("Fone: ") + a.cabecalho.fone + QStringLiteral("   Fax: ") + a.cabecalho.fax).withSize(9);
    Element* logo = &cab.addImage(largura - 310, 0, 310, 200);
    logo->fit = ImageFit::Centre;
    cab.beforePrint = [this, logo](Band&) {
        logo->image = imgLogoMarca->image;
        return true;
    };
    cab.addLine(0, 280, largura, 0);

    Band& det = *DetailBand1;
    det.name = QStringLiteral("QRBand2");
    det.height = 700;
    det.addText(0, 20, 1300, 80, QStringLiteral("AVISO DE VENCIMENTO PARA")).withSize(16).bold();
    det.addText(1300, 20, largura - 1300, 80, dataAviso(a.vencimento)).withName(QStringLiteral("qrlVencimento")).withSize(16).bold();
    if (a.limite.isValid()) {
        det.addText(0, 110, 700, 45, QStringLiteral("Data Limite para Pagamento:")).bold();
        det.addText(700, 110, 400, 45, dataAviso(a.limite)).withName(QStringLiteral("qrlLimite"));
    }
    det.addFrame(0, 180, largura, 180);
    det.addText(20, 200, 250, 45, QStringLiteral("Credor:")).bold();
    det.addText(270, 200, largura - 290, 45, a.pessoa).withName(QStringLiteral("qrlPessoa"));
    det.addText(20, 280, 250, 45, QStringLiteral("Contato:")).bold();
    det.addText(270, 280, 800, 45, a.contato);
    det.addText(1100, 280, 150, 45, QStringLiteral("Fone:")).bold();
    det.addText(1250, 280, largura - 1270, 45, a.foneContato);
    const struct {
        int x, wr, wv;
        const char* nome;
        const char* rotulo;
        QString valor;
    } linha[] = {{0, 250, 330, "qrlDocumento", "Documento:", a.documento},
                 {600, 220, 260, "qrlEmissao", "Emissão:", dataAviso(a.emissao)},
                 {1100, 150, 220, "qrlPrazo", "Prazo:", QString::number(a.prazo) + QStringLiteral(" dias")},
                 {1400, 300, largura - 1700, "qrlValor", "Valor a Pagar:", valorAviso(a.valor)}};
    for (const auto& c : linha) {
        det.addText(c.x, 400, c.wr, 45, QString::fromUtf8(c.rotulo)).bold();
        det.addText(c.x + c.wr, 400, c.wv, 45, c.valor).withName(QLatin1String(c.nome));
    }
    det.addText(0, 530, 250, 45, QStringLiteral("Histórico:")).bold().align(Qt::AlignLeft | Qt::AlignTop);
    det.addText(250, 530, largura - 250, 45, a.historico).wrap().align(Qt::AlignLeft | Qt::AlignTop);

    Band& filho = qr.addChild(det, 700);
    filho.name = QStringLiteral("ChildBand1");
    filho.addText(0, 10, 380, 45, a.rotuloConta).withName(QStringLiteral("qrlConta")).bold();
    filho.addText(380, 10, 1000, 45, a.conta);
    filho.addText(0, 70, 380, 45, QStringLiteral("Forma de pagto:")).bold();
    filho.addText(380, 70, 1000, 45, a.formaPagto);
    filho.addText(0, 130, 380, 45, QStringLiteral("Doc. Cobrança:")).bold();
    filho.addText(380, 130, 1000, 45, a.docCobranca);
    filho.addText(0, 200, 800, 45, QStringLiteral("Informações Complementares:")).bold();
    filho.addFrame(0, 250, 1850, 470);
    filho.addText(20, 260, 1810, 450, a.observacao).wrap().align(Qt::AlignLeft | Qt::AlignTop);
}

TfrmImprimirAvisoVencimento::~TfrmImprimirAvisoVencimento() = default;
