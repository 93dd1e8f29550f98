#include "exchange/forms/UnSelecionarNFeCTe.h"
#include "shared/UnDatas.h"

#include "exchange/UnDocumentoCTe.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kColunaIncluir = 6;
}

TfrmSelecionarNFeCTe::TfrmSelecionarNFeCTe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelecionarNFeCTe"));
    setWindowTitle(QStringLiteral("Selecione os Documentos NF-e para o CT-e"));
    auto* v = new QVBoxLayout(this);
    auto* parametros = new QGroupBox(QStringLiteral("Parâmetros para Pesquisa"), this);
    auto* h = new QHBoxLayout(parametros);
    dtInicial = new QDateEdit(shared::hoje(), parametros);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtInicial->setCalendarPopup(true);
    dtFinal = new QDateEdit(shared::hoje(), parametros);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    dtFinal->setCalendarPopup(true);
    for (QDateEdit* d : {dtInicial, dtFinal})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), parametros);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    auto* de = new QLabel(QStringLiteral("Período &de"), parametros);
    de->setBuddy(dtInicial);
    h->addWidget(de);
    h->addWidget(dtInicial);
    h->addWidget(new QLabel(QStringLiteral("a"), parametros));
    h->addWidget(dtFinal);
    h->addWidget(btnPesquisar);
    h->addStretch(1);
    v->addWidget(parametros);

    DBGrid1 = new QTableWidget(0, 7, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Emissão"), QStringLiteral("Série"), QStringLiteral("Nº Doc"),
                                        QStringLiteral("Destinatário"), QStringLiteral("Cidade"), QStringLiteral("UF"),
                                        QStringLiteral("Incluir")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    DBGrid1->installEventFilter(this);
    v->addWidget(DBGrid1, 1);

    auto* botoes = new QHBoxLayout;
    btnIncluirNFeCTe = new QPushButton(QStringLiteral("&Incluir no CT-e"), this);
    btnIncluirNFeCTe->setObjectName(QStringLiteral("btnIncluirNFeCTe"));
    BitBtn2 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addStretch(1);
    botoes->addWidget(btnIncluirNFeCTe);
    botoes->addWidget(BitBtn2);
    v->addLayout(botoes);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { PesquisarNFe(true); }); });
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == kColunaIncluir)
            marca(linha);
    });
    connect(btnIncluirNFeCTe, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { IncluirNFeSelecionadas(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    resize(860, 480);
}

bool TfrmSelecionarNFeCTe::eventFilter(QObject* obj, QEvent* ev)
{
    // Space ticks the current row.
    if (obj == DBGrid1 && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Space) {
        if (DBGrid1->currentRow() >= 0)
            marca(DBGrid1->currentRow());
        return true;
    }
    return QDialog::eventFilter(obj, ev);
}

void TfrmSelecionarNFeCTe::PesquisarNFe(bool avisar)
{
    const QList<exchange::NFeParaCTe> lista =
        exchange::NFeDisponiveisCTe(shared::mainConnection().IBTransaction, dtInicial->date(), dtFinal->date());
    if (avisar && lista.isEmpty())
        platform::ui::refuse(QStringLiteral("Não foi encontrado registros para o período selecionado!"));
    DBGrid1->setRowCount(0);
    operacoes_.clear();
    for (const exchange::NFeParaCTe& n : lista) {
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        const QStringList textos{n.emissao.toString(QStringLiteral("dd/MM/yyyy")), n.serie, QString::number(n.numero), n.destinatario,
                                 n.cidade, n.uf};
        for (int c = 0; c < textos.size(); ++c)
            DBGrid1->setItem(l, c, new QTableWidgetItem(textos[c]));
        auto* incluir = new QTableWidgetItem;
        incluir->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        incluir->setCheckState(Qt::Unchecked);
        DBGrid1->setItem(l, kColunaIncluir, incluir);
        operacoes_ << n.idNfComercio;
    }
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmSelecionarNFeCTe::marca(int linha)
{
    if (QTableWidgetItem* item = DBGrid1->item(linha, kColunaIncluir))
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TfrmSelecionarNFeCTe::IncluirNFeSelecionadas()
{
    QList<int> marcadas;
    for (int l = 0; l < DBGrid1->rowCount(); ++l)
        if (DBGrid1->item(l, kColunaIncluir)->checkState() == Qt::Checked)
            marcadas << operacoes_.value(l);
    auto& tr = shared::mainConnection().IBTransaction;
    {
        // The links and the CT-e's totals stand together.
        platform::db::UnitOfWork unidade(tr, {});
        vinculadas = exchange::VincularNFeCTe(tr, it_iidCTe, marcadas);
        unidade.commit();
    }
    PesquisarNFe(false);
    accept();
}

namespace exchange::forms {

void installSelecionarNFeCTe()
{
    shell::registerForm(QStringLiteral("TfrmSelecionarNFeCTe"), [](QWidget* parent) -> QWidget* { return new TfrmSelecionarNFeCTe(parent); });
}

}  // namespace exchange::forms
