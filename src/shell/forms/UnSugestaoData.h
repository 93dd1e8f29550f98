#pragma once

#include "shell/UnSugestaoData.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// A small pair of up/down buttons beside an edit.
class TBotaoGiro : public QWidget {
    Q_OBJECT
public:
    explicit TBotaoGiro(QWidget* parent = nullptr);
    QToolButton* btnAcima = nullptr;
    QToolButton* btnAbaixo = nullptr;
signals:
    void acima();
    void abaixo();
};

// "Criar Período": fills a caller's pair of dates with a ready-made period
// or one built from a start or end day and a length. The caller hands its
// dates in through shell::sugestaoData() and takes them back from there once
// the dialog has gone (a null date: keep its own). The dialog frees itself
// when closed.
class TfrmSugestaoData : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int OpcaoFoco MEMBER it_iOpcaoSetarFoco)
public:
    explicit TfrmSugestaoData(QWidget* parent = nullptr);
    ~TfrmSugestaoData() override;

    int it_iOpcaoSetarFoco = 0;  // 1: focus the start date, 2: the end date
    bool it_bOpcoesProntas = false;
    bool it_bDigitouSelecionouDataInicial = false;
    bool it_bDigitouSelecionouDataFinal = false;
    QString Situacao;  // the synchronisation in progress: "", "A", "B" or "C"

    QRadioButton* rbInicial = nullptr;
    QRadioButton* rbFinal = nullptr;
    QLineEdit* dtInicial = nullptr;
    QLineEdit* dtFinal = nullptr;
    QLineEdit* ceQtdeDiasDataInicial = nullptr;
    QLineEdit* ceQtdeDiasDataFinal = nullptr;
    TBotaoGiro* sbDataInicial = nullptr;
    TBotaoGiro* sbDataFinal = nullptr;
    // The calendars beside the dates.
    QToolButton* btnCalendarioInicial = nullptr;
    QToolButton* btnCalendarioFinal = nullptr;
    QLineEdit* edtIntervaloDias = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* edtMes = nullptr;
    QLineEdit* edtDias = nullptr;
    TBotaoGiro* sbIntervalo = nullptr;
    TBotaoGiro* sbAno = nullptr;
    TBotaoGiro* sbMes = nullptr;
    TBotaoGiro* sbDias = nullptr;
    QPushButton* btnGerarPeriodo = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnConfirmar = nullptr;
    // The ready-made buttons, in the order of shell::PeriodoPronto.
    QPushButton* btnPeriodo[shell::kQtdePeriodosProntos] = {};

    // What the controls hold: a date (null when empty or not a date) and a
    // number (the display format's separators removed).
    static QDate data(const QLineEdit* edit);
    static int numero(const QLineEdit* edit);
    void setData(QLineEdit* edit, const QDate& data);
    void setNumero(QLineEdit* edit, int valor);

    // Today for the ready-made periods and the day counts (the real day
    // unless a test sets it).
    QDate hoje() const;
    void setHoje(const QDate& hoje) { hoje_ = hoje; }

public slots:
    void Inicializa();
    void btnConfirmarClick();
    void btnFecharClick();
    void AplicaPeriodoPronto(shell::PeriodoPronto periodo);
    // Leaving the controls: the date checks, the day counts and the number
    // edits' corrections.
    bool dtInicialExit();
    bool dtFinalExit();
    void ceQtdeDiasDataInicialExit();
    void ceQtdeDiasDataFinalExit();
    void edtIntervaloDiasExit();
    void edtAnoExit();
    void edtMesExit();
    void edtDiasExit();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sincronizaA();
    void sincronizaB();
    void sincronizaC();
    void Acao_1();
    void Acao_2();
    void Acao_3();
    void Acao_4();
    void pc_AlterarQtdeDiasInicialFinal();
    void recusa(QLineEdit* edit, const QString& texto, const QString& titulo = QStringLiteral("Aviso do Sistema"));
    void giraData(QLineEdit* edit, bool& digitado, int dias);
    // A calendar under the date: the day clicked is the date, as if typed.
    void abreCalendario(QLineEdit* edit);

    QDate hoje_;
    bool inicializado_ = false;
};

namespace shell::forms {

// Runs the dialog over a pair of dates: they go in as the suggestion and the
// dates to fall back on, and come back changed only by a confirmed period
// (focus option 1: the start date first, 2: the end date).
void SugerePeriodo(QDate& inicial, QDate& final, int opcaoFoco);

}  // namespace shell::forms
