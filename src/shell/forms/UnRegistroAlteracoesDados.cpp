#include "shell/forms/UnRegistroAlteracoesDados.h"

#include "shell/forms/Aberturas.h"
#include "shared/UnDatas.h"

#include "shell/forms/UnSugestaoData.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "platform/db/Sql.h"
#include "shell/UnConfigurarLogEvento.h"
#include "shared/MainConnection.h"
#include "shell/UnRegistroAlteracoesDados.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace ui = platform::ui;
using platform::db::Query;

namespace {

// The grid's visible columns, then the hidden ones the details need.
enum Coluna { DataHora, Evento, Campo, Observacoes, Texto, Tabela, IdRegistro, Usuario, IdTabela, IdEvento, IdNovo, IdAntigo, NColunas };

void preencheLista(QComboBox* lista, const QString& vazio, const QString& sql, int colunaNome, const QVariant& parametro = {})
{
    QSignalBlocker bloqueio(lista);
    const QVariant atual = lista->currentData();
    lista->clear();
    lista->addItem(vazio, 0);
    if (!sql.isEmpty()) {
        auto& c = shared::mainConnection();
        platform::db::Params params;
        if (parametro.isValid())
            params.emplace_back(QStringLiteral("idLogTabela"), parametro);
        for (platform::db::Rows q = platform::db::open(c.IBT_Gen, sql, params); !q.eof(); q.next())
            lista->addItem(q[colunaNome].asString(), q[0].asInteger());
    }
    const int i = lista->findData(atual);
    lista->setCurrentIndex(i >= 0 ? i : 0);
}

}  // namespace

TfrmDetalheEvento::TfrmDetalheEvento(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalheEvento"));
    setWindowTitle(QStringLiteral("Detalhes do Evento"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("background-color: silver"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    layout->addWidget(Label1);
    layout->addWidget(Memo1, 1);
    layout->addWidget(btnFechar, 0, Qt::AlignRight);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 300);
}

TfrmRegistroAlteracoesDados::TfrmRegistroAlteracoesDados(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmRegistroAlteracoesDados"));
    setWindowTitle(QStringLiteral("Consultar Log de Eventos"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    // 1. Pesquisa
    auto* pesquisa = new QWidget;
    auto* g = new QGridLayout(pesquisa);
    g->addWidget(new QLabel(QStringLiteral("Período de")), 0, 0);
    dtInicial = new QDateEdit;
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtInicial->setMinimumDate(QDate(1899, 12, 30));
    dtInicial->setCalendarPopup(true);
    dtFinal = new QDateEdit;
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    dtFinal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtFinal->setMinimumDate(QDate(1899, 12, 30));
    dtFinal->setCalendarPopup(true);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(dtFinal);
    btnSugerirPeriodo = new QToolButton;
    btnSugerirPeriodo->setObjectName(QStringLiteral("btnSugerirPeriodo"));
    btnSugerirPeriodo->setText(QStringLiteral("..."));
    btnSugerirPeriodo->setToolTip(QStringLiteral("Escolha rápida do período"));
    periodo->addWidget(btnSugerirPeriodo);
    connect(btnSugerirPeriodo, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnSugerirPeriodoClick(); }); });
    dtFinal->installEventFilter(this);
    if (auto* texto = dtFinal->findChild<QLineEdit*>())
        texto->installEventFilter(this);
    g->addLayout(periodo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Usuário")), 1, 0);
    lkUsuario = new QComboBox;
    lkUsuario->setObjectName(QStringLiteral("lkUsuario"));
    g->addWidget(lkUsuario, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tabela")), 2, 0);
    lkTabela = new QComboBox;
    lkTabela->setObjectName(QStringLiteral("lkTabela"));
    g->addWidget(lkTabela, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Ordenação")), 3, 0);
    cbOrdenacao = new QComboBox;
    cbOrdenacao->setObjectName(QStringLiteral("cbOrdenacao"));
    cbOrdenacao->addItems({QStringLiteral("Data/Hora"), QStringLiteral("Usuário"), QStringLiteral("Evento"), QStringLiteral("Tabela"),
                           QStringLiteral("Campo"), QStringLiteral("ID Registro")});
    g->addWidget(cbOrdenacao, 3, 1);

    gbPesquisaDetalhada = new QGroupBox(QStringLiteral("Pesquisa Detalhada na Tabela"));
    auto* d = new QGridLayout(gbPesquisaDetalhada);
    d->addWidget(new QLabel(QStringLiteral("Evento")), 0, 0);
    lkEvento = new QComboBox;
    lkEvento->setObjectName(QStringLiteral("lkEvento"));
    d->addWidget(lkEvento, 0, 1);
    d->addWidget(new QLabel(QStringLiteral("Campo")), 1, 0);
    lkCampo = new QComboBox;
    lkCampo->setObjectName(QStringLiteral("lkCampo"));
    d->addWidget(lkCampo, 1, 1);
    d->addWidget(new QLabel(QStringLiteral("ID Registro")), 2, 0);
    ceIDRegistro = new QSpinBox;
    ceIDRegistro->setObjectName(QStringLiteral("ceIDRegistro"));
    ceIDRegistro->setRange(0, std::numeric_limits<int>::max());
    d->addWidget(ceIDRegistro, 2, 1);
    d->addWidget(new QLabel(QStringLiteral("Observações")), 3, 0);
    mskObservacoes = new QLineEdit;
    mskObservacoes->setObjectName(QStringLiteral("mskObservacoes"));
    mskObservacoes->setMaxLength(200);
    d->addWidget(mskObservacoes, 3, 1);
    g->addWidget(gbPesquisaDetalhada, 4, 0, 1, 2);

    auto* botoes = new QHBoxLayout;
    btnNovaPesquisa = new QPushButton(QStringLiteral("&Nova Pesquisa"));
    btnNovaPesquisa->setObjectName(QStringLiteral("btnNovaPesquisa"));
    btnNovaPesquisa->setToolTip(QStringLiteral("Inicia uma nova pesquisa (Alt + N)"));
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addStretch(1);
    botoes->addWidget(btnNovaPesquisa);
    botoes->addWidget(btnPesquisar);
    botoes->addWidget(btnFechar);
    g->addLayout(botoes, 5, 0, 1, 2);
    g->setRowStretch(6, 1);
    PageControl1->addTab(pesquisa, QStringLiteral("1. Pesquisa"));

    // 2. Resultado
    auto* resultado = new QWidget;
    auto* r = new QVBoxLayout(resultado);
    DBGrid1 = new QTableWidget(0, NColunas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Data/Hora"), QStringLiteral("Evento"), QStringLiteral("Campo"),
                                        QStringLiteral("Observações"), QStringLiteral("Texto Complementar"), QStringLiteral("Tabela"),
                                        QStringLiteral("ID Registro"), QStringLiteral("Usuário"), QString(), QString(), QString(), QString()});
    for (int c = IdTabela; c < NColunas; ++c)
        DBGrid1->setColumnHidden(c, true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    r->addWidget(DBGrid1, 1);
    auto* rb = new QHBoxLayout;
    btnDetalhesRegistro = new QPushButton(QStringLiteral("Detalhes do Registro"));
    btnDetalhesRegistro->setObjectName(QStringLiteral("btnDetalhesRegistro"));
    btnDetalhesComplementar = new QPushButton(QStringLiteral("Texto Complementar"));
    btnDetalhesComplementar->setObjectName(QStringLiteral("btnDetalhesComplementar"));
    rb->addStretch(1);
    rb->addWidget(btnDetalhesRegistro);
    rb->addWidget(btnDetalhesComplementar);
    r->addLayout(rb);
    PageControl1->addTab(resultado, QStringLiteral("2. Resultado"));

    auto guarda = [this](void (TfrmRegistroAlteracoesDados::*m)()) {
        return [this, m] { shell::runGuarded([this, m] { (this->*m)(); }); };
    };
    connect(btnNovaPesquisa, &QPushButton::clicked, this, guarda(&TfrmRegistroAlteracoesDados::btnNovaPesquisaClick));
    connect(btnPesquisar, &QPushButton::clicked, this, guarda(&TfrmRegistroAlteracoesDados::btnPesquisarClick));
    connect(btnFechar, &QPushButton::clicked, this, [this] { janela()->close(); });
    connect(lkTabela, &QComboBox::currentIndexChanged, this, guarda(&TfrmRegistroAlteracoesDados::lkTabelaChange));
    connect(btnDetalhesRegistro, &QPushButton::clicked, this, guarda(&TfrmRegistroAlteracoesDados::btnDetalhesRegistroClick));
    connect(btnDetalhesComplementar, &QPushButton::clicked, this, guarda(&TfrmRegistroAlteracoesDados::btnDetalhesComplementarClick));
    // The double click is the button's way in: nothing while the button is off.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, btnDetalhesRegistro, &QAbstractButton::click);

    resize(670, 509);
    abreUsuariosTabelas();
    LimpaPesquisa();
}

void TfrmRegistroAlteracoesDados::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    PageControl1->setCurrentIndex(0);
    LimpaPesquisa();
}

void TfrmRegistroAlteracoesDados::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    abreUsuariosTabelas();
}

void TfrmRegistroAlteracoesDados::abreUsuariosTabelas()
{
    preencheLista(lkUsuario, QStringLiteral("<Todos>"), shell::SqlListaUsuariosLog(), 2);
    preencheLista(lkTabela, QStringLiteral("<Todas>"), shell::SqlListaTabelasLog(), 1);
}

int TfrmRegistroAlteracoesDados::chave(const QComboBox* lista) { return lista->currentIndex() > 0 ? lista->currentData().toInt() : 0; }

void TfrmRegistroAlteracoesDados::defineTabela(int idLogTabela)
{
    const int i = lkTabela->findData(idLogTabela);
    lkTabela->setCurrentIndex(idLogTabela != 0 && i > 0 ? i : 0);
    lkTabelaChange();
}

void TfrmRegistroAlteracoesDados::abreNoRegistro(int idLogTabela, int idRegistro)
{
    PageControl1->setCurrentIndex(0);
    dtInicial->setDate(QDate(1900, 1, 1));
    dtFinal->setDate(shared::hoje());
    defineTabela(idLogTabela);
    ceIDRegistro->setValue(idRegistro);
    btnPesquisarClick();
}

void TfrmRegistroAlteracoesDados::lkTabelaChange()
{
    const int tabela = chave(lkTabela);
    if (tabela != 0) {
        preencheLista(lkEvento, QStringLiteral("<Todos>"),
                      shell::SqlListaEventosLog(),
                      1, tabela);
        preencheLista(lkCampo, QStringLiteral("<Todos>"),
                      shell::SqlListaCamposLog(),
                      2, tabela);
        HabilitaPesquisaDetalhada(true);
    } else {
        // A stale event or field of another table is never applied.
        preencheLista(lkEvento, QStringLiteral("<Todos>"), QString(), 0);
        preencheLista(lkCampo, QStringLiteral("<Todos>"), QString(), 0);
        ceIDRegistro->setValue(0);
        mskObservacoes->clear();
        HabilitaPesquisaDetalhada(false);
    }
}

void TfrmRegistroAlteracoesDados::HabilitaPesquisaDetalhada(bool habilita) { gbPesquisaDetalhada->setEnabled(habilita); }

void TfrmRegistroAlteracoesDados::LimpaPesquisa()
{
    dtInicial->setDate(QDate(1900, 1, 1));
    dtFinal->setDate(shared::hoje());
    lkUsuario->setCurrentIndex(0);
    lkTabela->setCurrentIndex(0);
    lkTabelaChange();
    cbOrdenacao->setCurrentIndex(0);
}

void TfrmRegistroAlteracoesDados::PesquisaLog()
{
    shell::FiltroLog f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.usuario = chave(lkUsuario);
    f.tabela = chave(lkTabela);
    // The detailed filters count only with a table.
    if (f.tabela != 0) {
        f.evento = chave(lkEvento);
        f.campo = chave(lkCampo);
        f.idRegistro = ceIDRegistro->value();
        f.observacoes = mskObservacoes->text();
    }
    f.ordenacao = cbOrdenacao->currentIndex();

    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBT_Gen);
    shell::MontaPesquisaLog(q, f);
    q.open();
    if (q.eof()) {
        ui::showWarning(QStringLiteral("Nenhum registro encontrado!"));
        throw platform::SilentAbort();
    }
    DBGrid1->setRowCount(0);
    const char* campos[] = {"dh_log_evento", "nm_evento", "ds_campo", "ds_log_observacao", "tx_log_controle", "nm_log_tabela",
                            "id_log_registro", "nm_acesso", "id_log_tabela", "id_log_evento", "ID_NOVO_CONTEUDO", "ID_ANTIGO_CONTEUDO"};
    for (; !q.eof(); q.next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int col = 0; col < NColunas; ++col) {
            const auto campo = q.fieldByName(QLatin1String(campos[col]));
            const QString texto = col == DataHora ? campo.asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : campo.asString();
            DBGrid1->setItem(r, col, new QTableWidgetItem(texto));
        }
    }
    DBGrid1->setCurrentCell(0, 0);
    PageControl1->setCurrentIndex(1);
}

int TfrmRegistroAlteracoesDados::valorLinha(int coluna) const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && DBGrid1->item(r, coluna) ? DBGrid1->item(r, coluna)->text().toInt() : 0;
}

void TfrmRegistroAlteracoesDados::MostraDetalhesRegistro()
{
    if (DBGrid1->currentRow() < 0)
        return;
    const QString texto = shell::TextoDetalhesRegistro(valorLinha(IdTabela), valorLinha(IdRegistro), valorLinha(IdEvento),
                                                       valorLinha(IdAntigo), valorLinha(IdNovo));
    QPointer<TfrmDetalheEvento> janela = new TfrmDetalheEvento(this);
    janela->Label1->setText(QStringLiteral("Detalhes do Registro"));
    janela->Memo1->setPlainText(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ui::execDialog(*janela);
    delete janela.data();
}

void TfrmRegistroAlteracoesDados::MostraTextoComplementar()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    QPointer<TfrmDetalheEvento> janela = new TfrmDetalheEvento(this);
    janela->Label1->setText(QStringLiteral("Texto Complementar"));
    janela->Memo1->setPlainText(DBGrid1->item(r, Texto)->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ui::execDialog(*janela);
    delete janela.data();
}

bool TfrmRegistroAlteracoesDados::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick
        && (objeto == dtFinal || objeto->parent() == dtFinal)) {
        shell::runGuarded([this] { btnSugerirPeriodoClick(2); });
        return true;
    }
    return TfrmFormPadrao::eventFilter(objeto, evento);
}

void TfrmRegistroAlteracoesDados::btnSugerirPeriodoClick(int opcaoFoco)
{
    QDate inicial = dtInicial->date();
    QDate final = dtFinal->date();
    shell::forms::SugerePeriodo(inicial, final, opcaoFoco);
    dtInicial->setDate(inicial);
    dtFinal->setDate(final);
}

void shell::forms::ConsultaLogEventos(int idLogTabela, int idRegistro)
{
    if (auto* log = abreTela<TfrmRegistroAlteracoesDados>(QStringLiteral("TfrmRegistroAlteracoesDados")))
        log->abreNoRegistro(idLogTabela, idRegistro);
}
