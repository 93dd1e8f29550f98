#pragma once

#include "shell/UnErroSistema.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TfrmClassePrincipal;




// The screen every unexpected error ends on: classifies the message,
// explains it, logs it and reports the unexpected ones to support.
class TfrmErroSistema : public QDialog {
    Q_OBJECT
public:
    // `principal` gives the active screen, the general query and "Todos";
    // it may be null.
    explicit TfrmErroSistema(TfrmClassePrincipal* principal = nullptr, QWidget* parent = nullptr);
    ~TfrmErroSistema() override;

    QLabel* Panel4 = nullptr;
    QTabWidget* pc = nullptr;
    QPlainTextEdit* mmErro = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* mmSolucao = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* memDetalhesTecnicos = nullptr;
    QLabel* lblCodigoErro = nullptr;
    QPushButton* BitBtn3 = nullptr;

    QString errooriginal;
    bool it_bEncerrarSistemaAutomaticamente = false;
    // The outcome of the report for the last showing.
    shell::ErrorReportResult relatorio = shell::ErrorReportResult::NotSent;
    bool relatorioTentado = false;

    // The whole work of the screen: classification, log line and report.
    // Runs once; the error handler calls it before showing the screen.
    void FormShow();
    // Deletes the screenshot; when the end mark is set the program ends.
    // Runs once.
    void FormClose();
    void BitBtn3Click();
    // The report's subject and body lines for the current texts.
    QString assuntoRelatorio() const;
    QString corpoRelatorio() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void EnviaEmailAviso();
    QString linhaLog() const;
    QString nomeEmpresa() const;
    QString nomeUsuario() const;  // the logged user's name for the report

    TfrmClassePrincipal* principal_;
    bool showDone_ = false;
    bool closeDone_ = false;
};
