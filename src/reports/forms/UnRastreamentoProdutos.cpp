#include "reports/forms/UnRastreamentoProdutos.h"

#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>

namespace {

const char* const kColunasRastreamento[] = {"Emissão",      "Entrega",          "Garantia",
                                            "Documento",    "Série",            "Tipo de Operação",
                                            "Nº Série Equipamento", "Remetente/Destinatário", "Decrição do Produto"};

QString dataRastreamento(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Upper case as it is typed.
class SerieMaiuscula : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

}  // namespace

TfrmRastreamentoProdutos::TfrmRastreamentoProdutos(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmRastreamentoProdutos"));
    setWindowTitle(QStringLiteral("Rastreamento de Produtos"));
    AbrirDataSet = QStringLiteral("N");
    auto* coluna = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    meSerie = new QLineEdit(this);
    meSerie->setObjectName(QStringLiteral("meSerie"));
    meSerie->setMaxLength(20);
    meSerie->setValidator(new SerieMaiuscula(meSerie));
    meSerie->setMinimumWidth(meSerie->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))) + 16);
    auto* rotulo = new QLabel(QStringLiteral("&Nº de Série do Equipamento"), this);
    rotulo->setBuddy(meSerie);
    sbPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    sbPesquisar->setObjectName(QStringLiteral("sbPesquisar"));
    btnPesquisaAbrangente = new QPushButton(QStringLiteral("Pesquisa &Abrangente"), this);
    btnPesquisaAbrangente->setObjectName(QStringLiteral("btnPesquisaAbrangente"));
    btnConsultarDocumento = new QPushButton(QStringLiteral("&Consultar o documento"), this);
    btnConsultarDocumento->setObjectName(QStringLiteral("btnConsultarDocumento"));
    for (QPushButton* b : {sbPesquisar, btnPesquisaAbrangente, btnConsultarDocumento})
        b->setAutoDefault(false);
    topo->addWidget(rotulo, 0, 0, 1, 4);
    topo->addWidget(meSerie, 1, 0);
    topo->addWidget(sbPesquisar, 1, 1);
    topo->addWidget(btnPesquisaAbrangente, 1, 2);
    topo->addWidget(btnConsultarDocumento, 1, 4);
    topo->setColumnStretch(3, 1);
    coluna->addLayout(topo);
    lblQtdeRegistros = new QLabel(QStringLiteral("Resultado da Pesquisa"), this);
    lblQtdeRegistros->setObjectName(QStringLiteral("lblQtdeRegistros"));
    coluna->addWidget(lblQtdeRegistros);
    DBGrid1 = new QTableWidget(0, int(std::size(kColunasRastreamento)), this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QStringList titulos;
    for (const char* t : kColunasRastreamento)
        titulos << QString::fromUtf8(t);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->resizeColumnsToContents();
    coluna->addWidget(DBGrid1, 1);
    setTabOrder(meSerie, sbPesquisar);
    setTabOrder(sbPesquisar, btnPesquisaAbrangente);
    setTabOrder(btnPesquisaAbrangente, btnConsultarDocumento);
    setTabOrder(btnConsultarDocumento, DBGrid1);

    connect(sbPesquisar, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { PesquisaNumeroSerie(reports::ModoRastreamento::Exata); }); });
    connect(btnPesquisaAbrangente, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { PesquisaNumeroSerie(reports::ModoRastreamento::Abrangente); }); });
    connect(btnConsultarDocumento, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarDocumentoClick(); }); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { shell::runGuarded([this] { DBGrid1DblClick(); }); });
    resize(1140, 440);
}

void TfrmRastreamentoProdutos::FormShow()
{
    TfrmFormPadrao::FormShow();
    meSerie->setFocus();
}

void TfrmRastreamentoProdutos::PesquisaNumeroSerie(reports::ModoRastreamento modo)
{
    meSerie->setText(meSerie->text().toUpper());
    linhas_ = reports::PesquisaNumeroSerie(shared::mainConnection().IBT_Gen, meSerie->text(), modo, shared::logUser());
    pesquisou_ = true;
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const reports::LinhaRastreamento& l = linhas_[size_t(i)];
        const QString valores[] = {dataRastreamento(l.saidaEntrada), dataRastreamento(l.entrega), dataRastreamento(l.garantia),
                                   QString::number(l.numero),        l.serieNf,                  l.natureza,
                                   l.serie,                          l.pessoa,                   l.produto};
        for (int c = 0; c < int(std::size(valores)); ++c)
            DBGrid1->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    DBGrid1->resizeColumnsToContents();
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        DBGrid1->setColumnWidth(c, std::max(DBGrid1->columnWidth(c), DBGrid1->horizontalHeader()->sectionSizeHint(c)));
    if (!linhas_.empty())
        DBGrid1->selectRow(0);
    lblQtdeRegistros->setText(QStringLiteral("Resultado da Pesquisa ( ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qlonglong(linhas_.size()))
                              + QStringLiteral(" Registros )"));
    if (linhas_.empty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum documento encontrado !"));
        meSerie->setFocus();
    }
}

int TfrmRastreamentoProdutos::documentoAtual() const
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= int(linhas_.size()))
        return 0;
    return linhas_[size_t(linha)].idNfComercio;
}

void TfrmRastreamentoProdutos::AbreDocumento(int idNfComercio)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || idNfComercio == 0)
        return;
    menu->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), idNfComercio, false);
}

void TfrmRastreamentoProdutos::btnConsultarDocumentoClick() { AbreDocumento(documentoAtual()); }

void TfrmRastreamentoProdutos::DBGrid1DblClick()
{
    // Without results the double click does nothing.
    if (!pesquisou_ || linhas_.empty())
        return;
    AbreDocumento(documentoAtual());
}

bool TfrmRastreamentoProdutos::FormKeyPress(QKeyEvent* e)
{
    // Enter outside the grid runs the exact search and starts a new number.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        const bool naGrade = foco && (foco == DBGrid1 || DBGrid1->isAncestorOf(foco));
        const bool emBotao = qobject_cast<QAbstractButton*>(foco) != nullptr;
        if (!naGrade && !emBotao && !meSerie->text().isEmpty()) {
            PesquisaNumeroSerie(reports::ModoRastreamento::Exata);
            meSerie->clear();
            meSerie->setFocus();
            return true;
        }
    }
    return TfrmFormPadrao::FormKeyPress(e);
}

namespace reports::forms {

void installRastreamentoProdutos()
{
    shell::registerForm(QStringLiteral("TfrmRastreamentoProdutos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRastreamentoProdutos(parent); });
}

}  // namespace reports::forms
