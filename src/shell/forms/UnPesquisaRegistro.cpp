#include "shell/forms/UnPesquisaRegistro.h"

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Format.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmPesquisaRegistro::TfrmPesquisaRegistro(const QString& titulo, std::vector<Coluna> colunas,
                                           const QString& campoChave, QWidget* parent)
    : QDialog(parent), resultado_(&shared::mainConnection().IBDezeridi), colunas_(std::move(colunas)),
      campoChave_(campoChave)
{
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);

    gbParametros = new QGroupBox(QStringLiteral("Parâmetros para Pesquisa"), this);
    filtros_ = new QFormLayout(gbParametros);
    layout->addWidget(gbParametros);

    gbResultado = new QGroupBox(QStringLiteral("Resultado da Pesquisa"), this);
    auto* res = new QVBoxLayout(gbResultado);
    grdResultado = new QTableWidget(0, int(colunas_.size()), gbResultado);
    grdResultado->setObjectName(QStringLiteral("grdResultado"));
    QStringList titulos;
    for (const Coluna& c : colunas_)
        titulos << c.titulo;
    grdResultado->setHorizontalHeaderLabels(titulos);
    grdResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    grdResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResultado->verticalHeader()->hide();
    grdResultado->horizontalHeader()->setStretchLastSection(true);
    res->addWidget(grdResultado);
    lblQtde = new QLabel(QStringLiteral("0"), gbResultado);
    lblQtde->setObjectName(QStringLiteral("lblQtde"));
    res->addWidget(lblQtde, 0, Qt::AlignRight);
    layout->addWidget(gbResultado, 1);

    auto* botoes = new QHBoxLayout;
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnNovaPesquisa = new QPushButton(QStringLiteral("&Nova Pesquisa"), this);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    for (QPushButton* b : {btnPesquisar, btnConfirmar, btnNovaPesquisa, btnFechar}) {
        // Enter is the dialog's own key (confirm or search), never a default button.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(btnNovaPesquisa, &QPushButton::clicked, this, [this] { NovaPesquisa(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

platform::db::Transaction* TfrmPesquisaRegistro::transacao() { return &shared::mainConnection().IBT_Gen; }

int TfrmPesquisaRegistro::quantidade() const { return grdResultado->rowCount(); }

int TfrmPesquisaRegistro::chaveAtual() const
{
    const int row = grdResultado->currentRow();
    if (row < 0 || row >= grdResultado->rowCount())
        return 0;
    const QTableWidgetItem* item = grdResultado->item(row, 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool TfrmPesquisaRegistro::Pesquisar()
{
    bool ok = false;
    try {
        shell::AbrePesquisa(resultado_, montaSql(), transacao());
        mostraResultado();
        ok = true;
    } catch (const platform::SilentAbort&) {
    } catch (const std::exception& e) {
        // The dialog stays open with the engine's own words shown.
        platform::ui::messageBox(QString::fromUtf8(e.what()), platform::ui::Icon::Error);
    }
    if (focaGradeAposPesquisa_)
        grdResultado->setFocus();
    return ok;
}

void TfrmPesquisaRegistro::mostraResultado()
{
    grdResultado->setRowCount(0);
    grdResultado->setRowCount(resultado_.recordCount());
    int row = 0;
    for (resultado_.first(); !resultado_.eof(); resultado_.next(), ++row) {
        for (int c = 0; c < int(colunas_.size()); ++c) {
            const auto field = resultado_.fieldByName(colunas_[size_t(c)].campo);
            const QString text = colunas_[size_t(c)].valor
                                   ? platform::formatFloat(field.asDecimal(), QStringLiteral("###,###,##0.00"))
                                   : field.asString();
            auto* item = new QTableWidgetItem(text);
            if (colunas_[size_t(c)].valor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setData(Qt::UserRole, resultado_.fieldByName(campoChave_).asInteger());
            grdResultado->setItem(row, c, item);
        }
    }
    lblQtde->setText(platform::formatFloat(platform::Decimal(grdResultado->rowCount()), formatoQtde_));
    if (grdResultado->rowCount() > 0)
        grdResultado->setCurrentCell(0, 0);
}

void TfrmPesquisaRegistro::limpaResultado()
{
    resultado_.close();
    grdResultado->setRowCount(0);
    lblQtde->setText(QStringLiteral("0"));
}

void TfrmPesquisaRegistro::NovaPesquisa() { limpaResultado(); }

void TfrmPesquisaRegistro::preencheLista(QComboBox* combo, const QString& sql, const QString& vazio)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    combo->clear();
    combo->addItem(vazio, 0);
    for (; !q.eof(); q.next())
        combo->addItem(q.field(1).asString(), q.field(0).asInteger());
}

int TfrmPesquisaRegistro::chaveLista(const QComboBox* combo) { return combo->currentData().toInt(); }

void TfrmPesquisaRegistro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    try {
        reabreListas();
    } catch (const std::exception& e) {
        platform::ui::messageBox(QString::fromUtf8(e.what()), platform::ui::Icon::Error);
    }
    NovaPesquisa();
}

void TfrmPesquisaRegistro::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F12:
        Pesquisar();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        teclaEnter();
        return;
    case Qt::Key_Escape:
        teclaEsc();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
