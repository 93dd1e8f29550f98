#pragma once

#include "platform/db/Query.h"

#include <QDialog>
#include <QDate>

class QLabel;
class QStatusBar;

// The start-up form: finds the database through the ini files, tests the
// connection and logs the user in. It is never freed during the run: its
// public fields hold the logged-in user for every screen.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    // Public state read by the rest of the system.
    QString localarquivoiniteste;  // the server ini in use
    int erroconexao = 0;           // 10: the start-up failed and stops
    bool bAutorizado = false;      // the login succeeded

    // Set by a step that asks the application to end.
    bool terminarSolicitado() const { return terminar_; }

    void FormShow();
    void ProcuraLocalIniServidor();
    void ConectaBanco();

    // Where the ini files are looked for (the executable's by default).
    void setArquivoIniPrograma(const QString& path) { programIni_ = path; }
    const QString& arquivoIniPrograma() const { return programIni_; }
    void setPastaPrograma(const QString& folder) { programFolder_ = folder; }
    void setHoje(const QDate& today) { today_ = today; }

    platform::db::Database IBD_Teste;
    platform::db::Transaction IBTransaction1;

    QLabel* lblVersao = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void solicitaTermino();
    void mostraStatus(const QString& text);

    QString servidor, path, name;
    QString sCaminhoBanco;
    QString localiniservidor;
    bool AlterarSenha = false;
    int iTentativa = 0;
    bool terminar_ = false;
    bool shown_ = false;
    QString programIni_;
    QString programFolder_;
    QDate today_;
};

// The one instance, created by the program entry.
TfrmSplash* frmSplash();
void setFrmSplash(TfrmSplash* splash);
