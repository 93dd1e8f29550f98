#include "shell/forms/UnSugestaoData.h"
#include "shared/UnDatas.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace ui = platform::ui;
using shell::PeriodoPronto;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kFormatoNumero = QStringLiteral("###,###,##0");

QString textoLimpo(const QLineEdit* edit)
{
    QString t = edit->text();
    t.remove(QLatin1Char('/'));
    t.remove(QLatin1Char('_'));
    return t.trimmed();
}

QToolButton* botaoCalendario(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Calendário"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* novoNumero(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    return e;
}

}  // namespace

TBotaoGiro::TBotaoGiro(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    btnAcima = new QToolButton(this);
    btnAcima->setArrowType(Qt::UpArrow);
    btnAbaixo = new QToolButton(this);
    btnAbaixo->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {btnAcima, btnAbaixo}) {
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
    }
    connect(btnAcima, &QToolButton::clicked, this, &TBotaoGiro::acima);
    connect(btnAbaixo, &QToolButton::clicked, this, &TBotaoGiro::abaixo);
}

TfrmSugestaoData::TfrmSugestaoData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSugestaoData"));
    setWindowTitle(QStringLiteral("Criar Período"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);

    // The ready-made periods, one group each.
    auto* prontos = new QHBoxLayout;
    const struct {
        shell::GrupoPeriodo grupo;
        const char* titulo;
    } grupos[] = {{shell::GrupoPeriodo::Presente, "Presente"},
                  {shell::GrupoPeriodo::Passado, "Passado"},
                  {shell::GrupoPeriodo::Futuro, "Futuro"}};
    for (const auto& g : grupos) {
        auto* box = new QGroupBox(QString::fromLatin1(g.titulo), this);
        auto* col = new QVBoxLayout(box);
        col->setSpacing(1);
        for (int p = 0; p < shell::kQtdePeriodosProntos; ++p) {
            if (shell::GrupoPeriodoPronto(PeriodoPronto(p)) != g.grupo)
                continue;
            auto* b = new QPushButton(shell::TituloPeriodoPronto(PeriodoPronto(p)), box);
            b->setAutoDefault(false);
            btnPeriodo[p] = b;
            col->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, p] { AplicaPeriodoPronto(PeriodoPronto(p)); });
        }
        col->addStretch(1);
        prontos->addWidget(box, 0, Qt::AlignTop);
    }
    layout->addLayout(prontos);

    // The period built from a day and a length.
    auto* gbPeriodo = new QGroupBox(QStringLiteral("Período a Ser Criado"), this);
    auto* gp = new QGridLayout(gbPeriodo);
    rbInicial = new QRadioButton(QStringLiteral("Iniciando no dia"), gbPeriodo);
    rbInicial->setObjectName(QStringLiteral("rbInicial"));
    rbFinal = new QRadioButton(QStringLiteral("Terminando no dia"), gbPeriodo);
    rbFinal->setObjectName(QStringLiteral("rbFinal"));
    rbInicial->setChecked(true);
    dtInicial = new QLineEdit(gbPeriodo);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QLineEdit(gbPeriodo);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    // The dates take digits in their mask and offer a calendar beside them.
    for (QLineEdit* d : {dtInicial, dtFinal}) {
        d->setInputMask(QStringLiteral("99/99/9999;_"));
        d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
        d->setMaximumWidth(110);
    }
    btnCalendarioInicial = botaoCalendario(gbPeriodo, "btnCalendarioInicial");
    btnCalendarioFinal = botaoCalendario(gbPeriodo, "btnCalendarioFinal");
    auto* linhaInicial = new QHBoxLayout;
    linhaInicial->setContentsMargins(0, 0, 0, 0);
    linhaInicial->setSpacing(0);
    linhaInicial->addWidget(dtInicial);
    linhaInicial->addWidget(btnCalendarioInicial);
    auto* linhaFinal = new QHBoxLayout;
    linhaFinal->setContentsMargins(0, 0, 0, 0);
    linhaFinal->setSpacing(0);
    linhaFinal->addWidget(dtFinal);
    linhaFinal->addWidget(btnCalendarioFinal);
    sbDataInicial = new TBotaoGiro(gbPeriodo);
    sbDataFinal = new TBotaoGiro(gbPeriodo);
    ceQtdeDiasDataInicial = novoNumero(gbPeriodo, "ceQtdeDiasDataInicial");
    ceQtdeDiasDataFinal = novoNumero(gbPeriodo, "ceQtdeDiasDataFinal");
    gp->addWidget(rbInicial, 0, 0);
    gp->addLayout(linhaInicial, 0, 1);
    gp->addWidget(sbDataInicial, 0, 2);
    gp->addWidget(new QLabel(QStringLiteral("ou"), gbPeriodo), 0, 3);
    gp->addWidget(ceQtdeDiasDataInicial, 0, 4);
    gp->addWidget(new QLabel(QStringLiteral("dias a partir de hoje"), gbPeriodo), 0, 5);
    gp->addWidget(rbFinal, 1, 0);
    gp->addLayout(linhaFinal, 1, 1);
    gp->addWidget(sbDataFinal, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("ou"), gbPeriodo), 1, 3);
    gp->addWidget(ceQtdeDiasDataFinal, 1, 4);
    gp->addWidget(new QLabel(QStringLiteral("dias a partir de hoje"), gbPeriodo), 1, 5);
    layout->addWidget(gbPeriodo);

    auto* gbDias = new QGroupBox(QStringLiteral("Quantidade de Dias"), this);
    auto* gd = new QGridLayout(gbDias);
    edtIntervaloDias = novoNumero(gbDias, "edtIntervaloDias");
    edtAno = novoNumero(gbDias, "edtAno");
    edtMes = novoNumero(gbDias, "edtMes");
    edtDias = novoNumero(gbDias, "edtDias");
    sbIntervalo = new TBotaoGiro(gbDias);
    sbAno = new TBotaoGiro(gbDias);
    sbMes = new TBotaoGiro(gbDias);
    sbDias = new TBotaoGiro(gbDias);
    gd->addWidget(new QLabel(QStringLiteral("Período de"), gbDias), 0, 0);
    gd->addWidget(edtIntervaloDias, 0, 1);
    gd->addWidget(sbIntervalo, 0, 2);
    gd->addWidget(new QLabel(QStringLiteral("dias corridos"), gbDias), 0, 3, 1, 3);
    gd->addWidget(new QLabel(QStringLiteral("Equivalente a"), gbDias), 1, 0);
    int coluna = 1;
    for (auto [edit, giro, rotulo] : {std::tuple{edtAno, sbAno, "Anos +"}, std::tuple{edtMes, sbMes, "Meses +"},
                                      std::tuple{edtDias, sbDias, "Dias"}}) {
        gd->addWidget(edit, 1, coluna++);
        gd->addWidget(giro, 1, coluna++);
        gd->addWidget(new QLabel(QString::fromLatin1(rotulo), gbDias), 1, coluna++);
    }
    layout->addWidget(gbDias);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGerarPeriodo = new QPushButton(QStringLiteral("Criar Período"), this);
    btnGerarPeriodo->setObjectName(QStringLiteral("btnGerarPeriodo"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->hide();
    for (QPushButton* b : {btnGerarPeriodo, btnFechar, btnConfirmar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    setNumero(edtIntervaloDias, 1);
    setNumero(edtAno, 0);
    setNumero(edtMes, 0);
    setNumero(edtDias, 1);

    connect(btnGerarPeriodo, &QPushButton::clicked, this, &TfrmSugestaoData::btnConfirmarClick);
    connect(btnConfirmar, &QPushButton::clicked, this, &TfrmSugestaoData::btnConfirmarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfrmSugestaoData::btnFecharClick);

    connect(dtInicial, &QLineEdit::textChanged, this, [this] { sincronizaA(); });
    connect(dtFinal, &QLineEdit::textChanged, this, [this] { sincronizaA(); });
    connect(edtIntervaloDias, &QLineEdit::textChanged, this, [this] { sincronizaB(); });
    for (QLineEdit* e : {edtAno, edtMes, edtDias})
        connect(e, &QLineEdit::textChanged, this, [this] { sincronizaC(); });

    connect(btnCalendarioInicial, &QToolButton::clicked, this,
            [this] { abreCalendario(dtInicial); });
    connect(btnCalendarioFinal, &QToolButton::clicked, this, [this] { abreCalendario(dtFinal); });
    connect(sbDataInicial, &TBotaoGiro::acima, this, [this] { giraData(dtInicial, it_bDigitouSelecionouDataInicial, 1); });
    connect(sbDataInicial, &TBotaoGiro::abaixo, this, [this] { giraData(dtInicial, it_bDigitouSelecionouDataInicial, -1); });
    connect(sbDataFinal, &TBotaoGiro::acima, this, [this] { giraData(dtFinal, it_bDigitouSelecionouDataFinal, 1); });
    connect(sbDataFinal, &TBotaoGiro::abaixo, this, [this] { giraData(dtFinal, it_bDigitouSelecionouDataFinal, -1); });

    connect(sbIntervalo, &TBotaoGiro::acima, this, [this] { setNumero(edtIntervaloDias, numero(edtIntervaloDias) + 1); });
    connect(sbIntervalo, &TBotaoGiro::abaixo, this, [this] {
        if (numero(edtIntervaloDias) > 1)
            setNumero(edtIntervaloDias, numero(edtIntervaloDias) - 1);
    });
    connect(sbAno, &TBotaoGiro::acima, this, [this] { setNumero(edtIntervaloDias, numero(edtIntervaloDias) + 365); });
    connect(sbAno, &TBotaoGiro::abaixo, this, [this] {
        if (numero(edtIntervaloDias) > 1)
            setNumero(edtIntervaloDias, numero(edtIntervaloDias) - 365);
    });
    connect(sbMes, &TBotaoGiro::acima, this, [this] {
        if (numero(edtMes) < 11)
            setNumero(edtIntervaloDias, numero(edtIntervaloDias) + 30);
    });
    connect(sbMes, &TBotaoGiro::abaixo, this, [this] {
        if (numero(edtIntervaloDias) > 1)
            setNumero(edtIntervaloDias, numero(edtIntervaloDias) - 30);
    });
    connect(sbDias, &TBotaoGiro::acima, this, [this] {
        if (numero(edtDias) < 29)
            setNumero(edtDias, numero(edtDias) + 1);
    });
    connect(sbDias, &TBotaoGiro::abaixo, this, [this] {
        if (numero(edtDias) > 1)
            setNumero(edtDias, numero(edtDias) - 1);
    });

    for (QLineEdit* e : {dtInicial, dtFinal, ceQtdeDiasDataInicial, ceQtdeDiasDataFinal, edtIntervaloDias, edtAno,
                         edtMes, edtDias})
        e->installEventFilter(this);
}

TfrmSugestaoData::~TfrmSugestaoData()
{
    // The edits lose the focus as they go: no date check then.
    for (QLineEdit* e : {dtInicial, dtFinal, ceQtdeDiasDataInicial, ceQtdeDiasDataFinal, edtIntervaloDias, edtAno,
                         edtMes, edtDias})
        e->removeEventFilter(this);
}

QDate TfrmSugestaoData::hoje() const { return hoje_.isValid() ? hoje_ : shared::hoje(); }

QDate TfrmSugestaoData::data(const QLineEdit* edit)
{
    return QDate::fromString(edit->text().trimmed(), kFormatoData);
}

int TfrmSugestaoData::numero(const QLineEdit* edit)
{
    QString t = edit->text();
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char(' '));
    return t.toInt();
}

void TfrmSugestaoData::setData(QLineEdit* edit, const QDate& valor)
{
    edit->setText(valor.isValid() ? valor.toString(kFormatoData) : QString());
}

void TfrmSugestaoData::setNumero(QLineEdit* edit, int valor)
{
    edit->setText(platform::formatFloat(platform::Decimal(valor), kFormatoNumero));
}

// --- opening, confirm, close ---------------------------------------------------------------------

void TfrmSugestaoData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!inicializado_) {
        inicializado_ = true;
        Inicializa();
    }
}

void TfrmSugestaoData::Inicializa()
{
    it_bOpcoesProntas = false;
    it_bDigitouSelecionouDataInicial = false;
    const shell::SugestaoData& v = shell::sugestaoData();
    if (v.DataInicialSugerida.isValid() && v.DataFinalSugerida.isValid())
        setNumero(edtIntervaloDias, shell::TamanhoPeriodo(v.DataInicialSugerida, v.DataFinalSugerida));
    it_bDigitouSelecionouDataInicial = true;
    setData(dtInicial, v.DataInicialSugerida.isValid() ? v.DataInicialSugerida : hoje());
    it_bDigitouSelecionouDataInicial = false;
    it_bDigitouSelecionouDataFinal = true;
    setData(dtFinal, v.DataFinalSugerida.isValid() ? v.DataFinalSugerida : hoje());
    it_bDigitouSelecionouDataFinal = false;
    if (data(dtInicial) == data(dtFinal))
        setNumero(edtIntervaloDias, 1);
    if (it_iOpcaoSetarFoco == 1)
        dtInicial->setFocus();
    else if (it_iOpcaoSetarFoco == 2)
        dtFinal->setFocus();
    rbInicial->setChecked(true);
}

void TfrmSugestaoData::btnConfirmarClick()
{
    const QDate inicio = data(dtInicial);
    const QDate fim = data(dtFinal);
    if (inicio.isValid() && fim.isValid() && inicio > fim) {
        ui::showWarning(QStringLiteral("A data inicial não pode ser maior que a data final !"));
        dtInicial->setFocus();
        return;
    }
    // A date left empty (or not a date) goes back as none: the caller keeps its own.
    shell::sugestaoData().DataInicialSugerida = inicio;
    shell::sugestaoData().DataFinalSugerida = fim;
    accept();
}

void TfrmSugestaoData::btnFecharClick()
{
    shell::SugestaoData& v = shell::sugestaoData();
    v.DataInicialSugerida = v.DataInicialAnterior;
    v.DataFinalSugerida = v.DataFinalAnterior;
    reject();
}

void TfrmSugestaoData::AplicaPeriodoPronto(PeriodoPronto periodo)
{
    const shell::Periodo p = shell::CalculaPeriodoPronto(periodo, hoje());
    it_bOpcoesProntas = true;
    setData(dtInicial, p.inicio);
    setData(dtFinal, p.fim);
    it_bOpcoesProntas = false;
    btnConfirmarClick();
}

void TfrmSugestaoData::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnConfirmarClick();
        return;
    case Qt::Key_Escape:
        btnFecharClick();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TfrmSugestaoData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // Enter and Esc are the dialog's; any other key types into the date.
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter && tecla != Qt::Key_Escape && tecla != Qt::Key_Tab
            && tecla != Qt::Key_Backtab) {
            if (watched == dtInicial || watched == ceQtdeDiasDataInicial)
                it_bDigitouSelecionouDataInicial = true;
            else if (watched == dtFinal || watched == ceQtdeDiasDataFinal)
                it_bDigitouSelecionouDataFinal = true;
        }
    } else if (event->type() == QEvent::FocusOut && isVisible()) {
        if (watched == dtInicial)
            dtInicialExit();
        else if (watched == dtFinal)
            dtFinalExit();
        else if (watched == ceQtdeDiasDataInicial)
            ceQtdeDiasDataInicialExit();
        else if (watched == ceQtdeDiasDataFinal)
            ceQtdeDiasDataFinalExit();
        else if (watched == edtIntervaloDias)
            edtIntervaloDiasExit();
        else if (watched == edtAno)
            edtAnoExit();
        else if (watched == edtMes)
            edtMesExit();
        else if (watched == edtDias)
            edtDiasExit();
    }
    return QDialog::eventFilter(watched, event);
}

// --- leaving the controls ------------------------------------------------------------------------

void TfrmSugestaoData::recusa(QLineEdit* edit, const QString& texto, const QString& titulo)
{
    ui::messageBox(texto, ui::Icon::Error, ui::Ok, titulo);
    // Back into the date once the focus change under way has finished.
    QTimer::singleShot(0, edit, [edit] {
        edit->setFocus();
        edit->selectAll();
    });
}

bool TfrmSugestaoData::dtInicialExit()
{
    it_bDigitouSelecionouDataInicial = false;
    if (textoLimpo(dtInicial).isEmpty()) {
        recusa(dtInicial, QStringLiteral("Informe a data inicial"));
        return false;
    }
    const QDate inicio = data(dtInicial);
    const QDate fim = data(dtFinal);
    if (inicio.isValid() && fim.isValid() && inicio > fim) {
        recusa(dtInicial, QStringLiteral("A data inicial não pode ser posterior à data final"));
        setData(dtInicial, fim);
        setNumero(edtIntervaloDias, 1);
        return false;
    }
    if (!inicio.isValid()) {
        recusa(dtInicial, QStringLiteral("A data inicial é inválida"));
        return false;
    }
    return true;
}

bool TfrmSugestaoData::dtFinalExit()
{
    it_bDigitouSelecionouDataFinal = false;
    if (textoLimpo(dtFinal).isEmpty()) {
        recusa(dtFinal, QStringLiteral("Informe a data final"));
        return false;
    }
    const QDate inicio = data(dtInicial);
    const QDate fim = data(dtFinal);
    if (!fim.isValid()) {
        recusa(dtFinal, QStringLiteral("A data final é inválida"), QStringLiteral("Aviso"));
        return false;
    }
    if (inicio.isValid() && fim < inicio) {
        recusa(dtFinal, QStringLiteral("A data final não pode ser anterior à data inicial"));
        setData(dtFinal, inicio);
        setNumero(edtIntervaloDias, 1);
        return false;
    }
    return true;
}

void TfrmSugestaoData::ceQtdeDiasDataInicialExit()
{
    it_bDigitouSelecionouDataInicial = false;
    setData(dtInicial, hoje().addDays(numero(ceQtdeDiasDataInicial)));
}

void TfrmSugestaoData::ceQtdeDiasDataFinalExit()
{
    it_bDigitouSelecionouDataFinal = false;
    setData(dtFinal, hoje().addDays(numero(ceQtdeDiasDataFinal)));
}

void TfrmSugestaoData::edtIntervaloDiasExit()
{
    if (numero(edtIntervaloDias) < 1)
        setNumero(edtIntervaloDias, 1);
}

void TfrmSugestaoData::edtAnoExit()
{
    if (numero(edtAno) < 0)
        setNumero(edtAno, 0);
}

void TfrmSugestaoData::edtMesExit()
{
    if (numero(edtMes) < 0)
        setNumero(edtMes, 0);
}

void TfrmSugestaoData::edtDiasExit()
{
    if (numero(edtDias) < 1)
        setNumero(edtDias, 1);
}

void TfrmSugestaoData::abreCalendario(QLineEdit* edit)
{
    auto* calendario = new QCalendarWidget(this);
    calendario->setObjectName(QStringLiteral("calendario"));
    calendario->setWindowFlags(Qt::Popup);
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    const QDate atual = data(edit);
    calendario->setSelectedDate(atual.isValid() ? atual : hoje());
    connect(calendario, &QCalendarWidget::clicked, this, [this, edit, calendario](const QDate& escolhida) {
        // A pick is typing this date alone (the focus may still be in the
        // other one): the other controls follow it.
        it_bDigitouSelecionouDataInicial = edit == dtInicial;
        it_bDigitouSelecionouDataFinal = edit == dtFinal;
        setData(edit, escolhida);
        calendario->close();
    });
    calendario->move(edit->mapToGlobal(QPoint(0, edit->height())));
    calendario->show();
}

void TfrmSugestaoData::giraData(QLineEdit* edit, bool& digitado, int dias)
{
    digitado = true;
    const QDate atual = data(edit);
    setData(edit, (atual.isValid() ? atual : hoje()).addDays(dias));
}

// --- keeping dates, length and its parts in step ------------------------------------------------

void TfrmSugestaoData::sincronizaA()
{
    if (!Situacao.isEmpty())
        return;
    Situacao = QStringLiteral("A");
    Acao_1();
    Acao_4();
    pc_AlterarQtdeDiasInicialFinal();
    Situacao.clear();
}

void TfrmSugestaoData::sincronizaB()
{
    if (!Situacao.isEmpty())
        return;
    Situacao = QStringLiteral("B");
    Acao_2();
    Acao_4();
    pc_AlterarQtdeDiasInicialFinal();
    Situacao.clear();
}

void TfrmSugestaoData::sincronizaC()
{
    if (!Situacao.isEmpty())
        return;
    Situacao = QStringLiteral("C");
    Acao_3();
    Acao_2();
    pc_AlterarQtdeDiasInicialFinal();
    Situacao.clear();
}

void TfrmSugestaoData::Acao_1()
{
    const QDate inicio = data(dtInicial);
    const QDate fim = data(dtFinal);
    const int tamanho = numero(edtIntervaloDias);
    // A date half typed is no date yet: nothing to follow.
    if (rbInicial->isChecked()) {
        if (it_bDigitouSelecionouDataInicial) {
            if (inicio.isValid())
                setData(dtFinal, inicio.addDays(tamanho - 1));
        } else if (it_bDigitouSelecionouDataFinal) {
            if (inicio.isValid() && fim.isValid() && inicio < fim)
                setNumero(edtIntervaloDias, shell::TamanhoPeriodo(inicio, fim));
        } else if (!it_bOpcoesProntas && inicio.isValid()) {
            setData(dtFinal, inicio.addDays(tamanho - 1));
        }
    } else {
        if (it_bDigitouSelecionouDataFinal) {
            if (fim.isValid())
                setData(dtInicial, fim.addDays(1 - tamanho));
        } else if (it_bDigitouSelecionouDataInicial) {
            if (inicio.isValid() && fim.isValid() && inicio < fim)
                setNumero(edtIntervaloDias, shell::TamanhoPeriodo(inicio, fim));
        } else if (!it_bOpcoesProntas && fim.isValid()) {
            setData(dtInicial, fim.addDays(1 - tamanho));
        }
    }
}

void TfrmSugestaoData::Acao_2()
{
    const int tamanho = numero(edtIntervaloDias);
    if (rbInicial->isChecked()) {
        if (const QDate inicio = data(dtInicial); inicio.isValid())
            setData(dtFinal, inicio.addDays(tamanho - 1));
    } else if (rbFinal->isChecked()) {
        if (const QDate fim = data(dtFinal); fim.isValid())
            setData(dtInicial, fim.addDays(1 - tamanho));
    }
}

void TfrmSugestaoData::Acao_3()
{
    setNumero(edtIntervaloDias, shell::JuntaPeriodo({numero(edtAno), numero(edtMes), numero(edtDias)}));
}

void TfrmSugestaoData::Acao_4()
{
    const shell::PartesPeriodo p = shell::DividePeriodo(numero(edtIntervaloDias));
    setNumero(edtAno, p.anos);
    setNumero(edtMes, p.meses);
    setNumero(edtDias, p.dias);
}

void TfrmSugestaoData::pc_AlterarQtdeDiasInicialFinal()
{
    const QDate inicio = data(dtInicial);
    const QDate fim = data(dtFinal);
    const QDate h = hoje();
    ceQtdeDiasDataInicial->setText(inicio.isValid() ? platform::formatFloat(platform::Decimal::fromInt64(h.daysTo(inicio)), kFormatoNumero) : QString());
    ceQtdeDiasDataFinal->setText(fim.isValid() ? platform::formatFloat(platform::Decimal::fromInt64(h.daysTo(fim)), kFormatoNumero) : QString());
}

namespace shell::forms {

void SugerePeriodo(QDate& inicial, QDate& final, int opcaoFoco)
{
    shell::SugestaoData& sugestao = shell::sugestaoData();
    sugestao.DataInicialSugerida = sugestao.DataInicialAnterior = inicial;
    sugestao.DataFinalSugerida = sugestao.DataFinalAnterior = final;
    auto* dialogo = new TfrmSugestaoData;  // frees itself when closed
    dialogo->it_iOpcaoSetarFoco = opcaoFoco;
    platform::ui::execDialog(*dialogo);
    if (sugestao.DataInicialSugerida.isValid())
        inicial = sugestao.DataInicialSugerida;
    if (sugestao.DataFinalSugerida.isValid())
        final = sugestao.DataFinalSugerida;
    sugestao.limpa();
}

}  // namespace shell::forms
