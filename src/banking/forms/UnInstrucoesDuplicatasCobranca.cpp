#include "banking/forms/UnInstrucoesDuplicatasCobranca.h"
#include "shared/UnDatas.h"

#include "banking/UnInstrucoesDuplicatasCobranca.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace platform::report;

TfrmConsultaInstrucaoCobranca::TfrmConsultaInstrucaoCobranca(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultaInstrucaoCobranca"));
    setWindowTitle(QStringLiteral("Instruções de Cobrança"));
    auto* raiz = new QVBoxLayout(this);
    auto* ficha = new QFormLayout;
    lblBanco = new QLabel(this);
    lblCodigo = new QLabel(this);
    lblInstrucao = new QLabel(this);
    lblBanco->setObjectName(QStringLiteral("lblBanco"));
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblInstrucao->setObjectName(QStringLiteral("lblInstrucao"));
    ficha->addRow(QStringLiteral("Banco"), lblBanco);
    ficha->addRow(QStringLiteral("Código"), lblCodigo);
    ficha->addRow(QStringLiteral("Instrução de Cobrança"), lblInstrucao);
    raiz->addLayout(ficha);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Banco"), QStringLiteral("Código"), QStringLiteral("Instrução de Cobrança")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->verticalHeader()->hide();
    raiz->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const auto texto = [this, linha](int c) { return linha >= 0 && DBGrid1->item(linha, c) ? DBGrid1->item(linha, c)->text() : QString(); };
        lblBanco->setText(texto(0));
        lblCodigo->setText(texto(1));
        lblInstrucao->setText(texto(2));
    });
    resize(720, 480);
}

void TfrmConsultaInstrucaoCobranca::FormShow()
{
    TfrmFormPadrao::FormShow();
    shell::runGuarded([this] {
        const QList<banking::InstrucaoCobrancaBanco> l = banking::InstrucoesCobranca();
        DBGrid1->setRowCount(int(l.size()));
        for (int i = 0; i < l.size(); ++i) {
            DBGrid1->setItem(i, 0, new QTableWidgetItem(QString::number(l[i].banco)));
            DBGrid1->setItem(i, 1, new QTableWidgetItem(QString::number(l[i].codigo)));
            DBGrid1->setItem(i, 2, new QTableWidgetItem(l[i].descricao));
        }
        if (!l.isEmpty())
            DBGrid1->setCurrentCell(0, 0);
    });
    DBGrid1->setFocus();
}

namespace {
const QStringList kColunasDuplicataCobranca{QStringLiteral("DT_EMISSAO"), QStringLiteral("NO_DOCUMENTO"),
                                            QStringLiteral("NO_DOC_COBRANCA"), QStringLiteral("VL_BAIXA"),
                                            QStringLiteral("DT_VENCTO"), QStringLiteral("NO_EDI_ARQUIVO_COB")};
}

TfrmRelatorioDuplicataCobranca::TfrmRelatorioDuplicataCobranca(QWidget* parent)
    : TfrmRelatorioPadrao2(parent), fonte_(kColunasDuplicataCobranca)
{
    setObjectName(QStringLiteral("frmRelatorioDuplicataCobranca"));
    qr.source = &fonte_;
    qr.title = QStringLiteral("Relatório de Duplicatas para Cobrança");
    QRLabel1->text = qr.title;
    DetailBand1 = &qr.addBand(BandKind::Detail, 42);
    DetailBand1->name = QStringLiteral("DetailBand1");
}

void TfrmRelatorioDuplicataCobranca::Abre(const QString& conta, const QDate& inicial, const QDate& final)
{
    const int w = qr.page.printableWidth();
    Band& cab = qr.addBand(BandKind::ColumnHeader, 150);
    cab.addText(0, 0, w, 40, QStringLiteral("Conta para cobrança: ") + conta);
    cab.addText(0, 45, w, 40,
                QStringLiteral("Periódo de: ") + inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                    + final.toString(QStringLiteral("dd/MM/yyyy")));
    const struct {
        int x, larg;
        const char* t;
        const char* campo;
        bool direita;
    } cols[] = {{0, 230, "Emissão", "DT_EMISSAO", false},       {240, 300, "Duplicata", "NO_DOCUMENTO", false},
                {550, 400, "Nosso Número", "NO_DOC_COBRANCA", false}, {960, 300, "Valor", "VL_BAIXA", true},
                {1280, 250, "Vencimento", "DT_VENCTO", false},   {1540, 300, "Nº Remessa", "NO_EDI_ARQUIVO_COB", false}};
    for (const auto& c : cols) {
        cab.addText(c.x, 100, c.larg, 40, QString::fromUtf8(c.t)).bold().align((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        Element& e = DetailBand1->addField(c.x, 0, c.larg, 40, QLatin1String(c.campo));
        if (c.direita)
            e.withMask(QStringLiteral("#,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    }
    DetailBand1->height = 42;
    cab.addLine(0, 145, w, 0);
    fonte_.clear();
}

TfrmParRelDuplicataCobranca::TfrmParRelDuplicataCobranca(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelDuplicataCobranca"));
    setWindowTitle(QStringLiteral("Relatório de Duplicatas para Cobrança"));
    auto* f = new QFormLayout(areaParametros());
    lkConta = new QComboBox(areaParametros());
    lkConta->setObjectName(QStringLiteral("lkConta"));
    lkConta->setMinimumContentsLength(30);
    f->addRow(QStringLiteral("&Conta Cobrança:"), lkConta);
    dtInicial = new QDateEdit(areaParametros());
    dtFinal = new QDateEdit(areaParametros());
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()));
    periodo->addWidget(dtFinal);
    periodo->addStretch();
    f->addRow(QStringLiteral("&Período de:"), periodo);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

void TfrmParRelDuplicataCobranca::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    shell::runGuarded([this] {
        lkConta->clear();
        lkConta->addItem(QStringLiteral("<Todos>"), 0);
        for (const banking::ContaCobrancaLista& c : banking::ContasCobranca())
            lkConta->addItem(c.nome, c.id);
    });
}

TfrmRelatorioDuplicataCobranca* TfrmParRelDuplicataCobranca::btnConfirmarClick()
{
    const QList<banking::DuplicataCobranca> l =
        banking::DuplicatasCobranca(lkConta->currentData().toInt(), dtInicial->date(), dtFinal->date());
    if (l.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Nenhum registro encontrado !"));
        return nullptr;
    }
    auto* r = new TfrmRelatorioDuplicataCobranca(this);
    r->Abre(lkConta->currentText(), dtInicial->date(), dtFinal->date());
    // The firm's name and logo as they are now.
    r->IBQ_Parametros.close();
    r->IBQ_Parametros.open();
    auto* fonte = dynamic_cast<MemoryRowSource*>(r->qr.source);
    for (const banking::DuplicataCobranca& d : l)
        fonte->append({d.emissao, d.documento, d.nossoNumero, d.valor ? QVariant::fromValue(*d.valor) : QVariant(), d.vencimento,
                       d.remessa});
    r->Preview()->setObjectName(QStringLiteral("previewDuplicataCobranca"));
    return r;
}

namespace banking::forms {

void installInstrucoesDuplicatasCobranca()
{
    shell::registerForm(QStringLiteral("TfrmConsultaInstrucaoCobranca"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultaInstrucaoCobranca(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelDuplicataCobranca"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelDuplicataCobranca(parent); });
}

}  // namespace banking::forms
