#pragma once

#include <QPixmap>

#include "platform/db/Query.h"
#include "shell/LoginContext.h"
#include "shell/UnRestricoesUsuario.h"

#include <QDialog>
#include <QDate>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// The start-up form: finds the database through the ini files, tests the
// connection and logs the user in. A successful login leaves the user in its
// public fields; `contextoLogin` hands them on as a value, after which the
// form may close.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    // Public state read by the rest of the system.
    QString localarquivoiniteste;  // the server ini in use
    int erroconexao = 0;           // 10: the start-up failed and stops
    bool bAutorizado = false;      // the login succeeded

    // The logged-in user, filled by a successful login and unchanged after.
    int codusuario = 0;
    int grupousuario = 0;
    QString loginusuario;                 // the name as typed
    QString Nm_usuario;                   // NM_ACESSO of the user's row
    QString Nm_GrupoUsusario;             // the group's name, empty without a group
    QString DepartamentoRH;               // ST_RH
    QString RestricaoOperacaoComercial2;  // seller restriction on commercial operations
    QString RestricaoCadPessoa;           // client restriction on the person register
    QString RestricaoFinanceiro;          // condition on financial documents (alias mf)
    QString rest_financeiro;              // ST_FINANCEIRO
    QString rest_faturamento;             // ST_FATURAMENTO
    int it_iidLogLoginSplash = 0;         // key of the login's row in SIS_LOG_LOGIN

    // What the login made, for the main window.
    shell::LoginContext contextoLogin() const;

    // Set by a step that asks the application to end.
    bool terminarSolicitado() const { return terminar_; }
    // The database has only built-in users and the administrator has no
    // password yet: the splash asks for it instead of a login.
    bool primeiroAcesso() const { return primeiroAcesso_; }
    bool alterandoSenha() const { return AlterarSenha; }
    int tentativas() const { return iTentativa; }

    void FormShow();
    void ProcuraLocalIniServidor();
    void ConectaBanco();
    // Opens the user list and prepares the login fields.
    void MostraUsuarios();

    // Handlers.
    void bttEntrarClick();
    void btnAlterarSenhaClick();
    void btnCancelarClick();
    void bttSairClick();
    void mskConfirmaSenhaExit();

    // Where the ini files are looked for (the executable's by default).
    void setArquivoIniPrograma(const QString& path) { programIni_ = path; }
    const QString& arquivoIniPrograma() const { return programIni_; }
    void setPastaPrograma(const QString& folder) { programFolder_ = folder; }
    void setHoje(const QDate& today) { today_ = today; }

    platform::db::Database IBD_Teste;
    platform::db::Transaction IBTransaction1;
    platform::db::Query IBQ_EXISTE_USUARIO;

    QLabel* lblVersao = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblSenha = nullptr;
    QLineEdit* meUsuario = nullptr;
    QLineEdit* meSenha = nullptr;
    QPushButton* bttEntrar = nullptr;
    QPushButton* btnAlterarSenha = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* bttSair = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* lblNovaSenha = nullptr;
    QLabel* lblConfirmaSenha = nullptr;
    QLineEdit* mskNovaSenha = nullptr;
    QLineEdit* mskConfirmaSenha = nullptr;
    QLabel* Image2 = nullptr;  // the opening picture; a click opens its tutorial

    void Image2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void solicitaTermino();
    void mostraStatus(const QString& text);
    bool trataTecla(QKeyEvent* event);
    void mostraCamposNovaSenha(bool visible);

    // The shared check of Entrar and Alterar Senha; on success the user's
    // key and group. A failure counts as an attempt.
    bool ConfereUsuarioSenha(bool limpaSenhaErrada, int& idUsuario, int& idGrupo);
    void falhaLogin(const QString& text, QLineEdit* focus);
    // New password and its confirmation; refusals do not count as attempts.
    bool ConfereNovaSenha();
    void PreencheUsuario(int idUsuario);
    void GravaSenha(int idUsuario, const QString& senha);
    bool GravaPrimeiraSenha(int idUsuario, const QString& senha);
    void Autoriza();
    void EntrarOuConfirmar();

    QString servidor, path, name;
    QString sCaminhoBanco;
    QString localiniservidor;
    bool AlterarSenha = false;
    int iTentativa = 0;
    bool primeiroAcesso_ = false;
    bool terminar_ = false;
    bool shown_ = false;
    QString programIni_;
    QString programFolder_;
    QDate today_;
};

namespace shell {

// The name the program shows for itself.
inline const QString kNomePrograma = QStringLiteral("Quorvel Zodurad");
// The splash's picture: the program's name and its version (the program
// file's date while the version is not known yet).
QPixmap ImagemAbertura(const QString& versao);

}  // namespace shell

// The one instance, created by the program entry.
