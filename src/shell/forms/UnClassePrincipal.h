#pragma once

#include "shell/LoginContext.h"
#include "shell/UnCadastroPadrao.h"
#include "shell/forms/Capacidades.h"

#include "platform/db/DataSet.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <exception>
#include <functional>

class QFrame;
class QKeyEvent;
class QLabel;
class QKeySequence;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace shell {

// What the record toolbar needs of the register form bound to it; the base
// register form implements it. The toolbar drives the form's window memory
// through its Tag when it switches between the record view and the grid.
class RegisterForm {
public:
    virtual ~RegisterForm() = default;
    virtual int tag() const = 0;
    virtual void setTag(int tag) = 0;
    // Saves or restores the position and size of a view, as the Tag says.
    virtual void AtualizaConfiguracoesTela() = 0;
    virtual void setMostrarTodos(const QString& value) = 0;
    // The result of the form's rights check.
    virtual bool permissaoAcesso() const = 0;
};

// Ten blanks, the count as "###,##0" (1.234), a blank and the caption.
QString LegendaQtdeRegistros(int quantidade, const QString& caption);

}  // namespace shell

// The base of the main window: status bar, menu skeleton, the connection and
// the record toolbar. The toolbar has no data of its own: the active register
// form binds its data source (dsAtual), its fixed condition, its order and
// its page control, and every button acts on that binding.
class TfrmClassePrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmClassePrincipal(QWidget* parent = nullptr);
    ~TfrmClassePrincipal() override;

    // --- components ------------------------------------------------------------
    QStatusBar* sb = nullptr;  // panels 0 (progress), 1 (user), 2 (group)
    QMenuBar* RxMainMenu1 = nullptr;
    QMenu* Arquivo1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* miTabelas = nullptr;
    QMenu* Ajuda1 = nullptr;
    QAction* Sobre1 = nullptr;

    // The workstation's connection, owned by shared::mainConnection().
    platform::db::Database& IBDezeridi;
    platform::db::Transaction& IBTransaction;
    platform::db::Query& IBQ_Gen;
    platform::db::Query IBQ_ID;      // work query of AdicionaID
    platform::db::Query IBQIndices;
    platform::db::StoredProc ibProcGenerator;  // no database of its own

    QFrame* Panel6 = nullptr;  // top bar
    QFrame* Panel7 = nullptr;  // holds the toolbar
    QFrame* tb1 = nullptr;
    QLabel* pnlQtdeRegistros = nullptr;  // the record-count legend
    QFrame* pnlAjudaBarraTarefa = nullptr;
    QToolButton* Image2 = nullptr;  // the toolbar's tutorial
    QMdiArea* mdiArea = nullptr;

    QToolButton* bttIncluir = nullptr;
    QToolButton* bttSalvar = nullptr;
    QToolButton* bttEditar = nullptr;
    QToolButton* bttAtualiza = nullptr;
    QToolButton* bttExcluir = nullptr;
    QToolButton* bttCancelar = nullptr;
    QToolButton* bttMostrarTodos = nullptr;
    QToolButton* bttPesquisa = nullptr;
    QToolButton* bttOrdena = nullptr;
    QToolButton* bttFicha = nullptr;
    QToolButton* bttExcel = nullptr;
    QToolButton* bttPrimeiro = nullptr;
    QToolButton* bttAnterior = nullptr;
    QToolButton* bttSeguinte = nullptr;
    QToolButton* bttUltimo = nullptr;
    QToolButton* bttFechar = nullptr;
    // The sixteen buttons in toolbar order.
    std::array<QToolButton*, 16> botoesBarra() const;

    // --- the toolbar protocol ----------------------------------------------------
    QPointer<platform::db::DataSource> dsAtual;
    QString mywhere;    // the register's fixed condition with its keyword, "BUSCARAPIDA", or empty
    QString myorderby;
    QPointer<QTabWidget> PageControl;  // page 0 "Ficha", page 1 "Tabela"
    QString sFichaTabela;              // "F" or "T"
    QString it_sConfiguracaoAberturaTela = QStringLiteral("INC");  // "INC", "FICHA" or "ULT50"
    bool it_bPermiteEditarEnquantoTelaAberta = false;
    QString ProcuraRegistro;  // "field,value": the next register opens on that record
    QString jpggerado;
    // The display masks are the shared ones (shared::displayMasks()).
    QString& sMascaraValor;
    QString& sMascaraQuantidade;
    QString& sMascaraQuantidadeServ;
    QString sUsarEnter;
    // Copied from the login context at show.
    int grupousuario = 0;
    int codusuario = 0;
    QString loginusuario;
    int erroconexao = 0;

    // What the login made; the program hands it over before the window shows.
    const shell::LoginContext& contextoLogin() const { return contextoLogin_; }
    void setContextoLogin(const shell::LoginContext& contexto)
    {
        contextoLogin_ = contexto;
        contextoEntregue_ = true;
    }

    // --- routines ----------------------------------------------------------------
    // The next key of the table, from the generator its before-insert
    // trigger draws from (platform::db::keyGeneratorOf); throws for a table
    // without one.
    int AdicionaID(const QString& Tabela, const QString& Campo);
    // Fetches every row of the bound dataset (when browsing) and refreshes
    // the legend; errors are ignored.
    void TotalRegistros();
    void pc_AtualizaLegendaQtdeRegistros(platform::db::DataSource* dataSource);
    // Before a record move: a pending change is saved, or the user is asked.
    void SalvaNavegacao();
    // After a record move: the move buttons follow the position.
    void Navegacao();
    // Shows or hides the record toolbar for screens whose other tabs are
    // not the bound record's; shown again, "Salvar" follows the view.
    void MostraBarraRegistro(bool visivel);

    void bttIncluirClick();
    void bttSalvarClick();
    void bttEditarClick();
    void bttAtualizaClick();
    void bttExcluirClick();
    void bttCancelarClick();
    void bttMostrarTodosClick();
    void bttPesquisaClick();
    void bttOrdenaClick();
    void bttFichaClick();
    void bttExcelClick();
    virtual void bttPrimeiroClick();
    virtual void bttAnteriorClick();
    virtual void bttSeguinteClick();
    virtual void bttUltimoClick();
    void bttFecharClick();

    // Opens IBDezeridi from the ini files; a failure asks the program to end.
    // Once connected, the step set by setAoConectar runs (the program
    // declares its data modules' fields there), before anything reads.
    void ConectaBanco();
    void setAoConectar(std::function<void()> passo) { aoConectar_ = std::move(passo); }
    // The application error handler, for every error no code handled.
    void ErroSistema(QObject* sender, std::exception_ptr error);
    // A picture of the whole screen saved as a JPEG in the program folder;
    // returns its path (empty when the screen cannot be read).
    QString CapturaTela();
    QPixmap CaptureScreenRect(const QRect& rect);
    void Sair1Click();
    // Enables or disables the top menus (the screen of commercial operations
    // turns them off while it is shown); the menu window has them.
    virtual void HabilitaDesabilitaMenu(bool Value) { Q_UNUSED(Value); }

    // The active MDI child's form (the widget inside the sub-window).
    QWidget* ActiveMDIChild() const;
    int MDIChildCount() const;
    // Puts a form into an MDI sub-window of its own, shows it and brings it
    // to the front. The sub-window releases the form when it closes. A form
    // that refuses itself as it shows (the rights check) stays hidden and is
    // released here with its sub-window: the result is then null.
    QMdiSubWindow* AbreFilhoMDI(QWidget* form);
    // Sizes the sub-window between what its layout needs and the client
    // area, and brings it inside the area.
    void encaixaNaAreaMdi(QMdiSubWindow* sub);
    // Hides every toolbar button and the help panel.
    void EscondeBotoesBarra();
    // The control panel of the main window, shown while no screen is open.
    virtual void setControlPanelVisible(bool visible) { Q_UNUSED(visible); }
    // Fills the control panel shown while no screen is open.
    virtual void PainelControle() {}
    // Esc with no screen open: the control panel's cancel button ("Nova
    // Pesquisa") takes it while the panel shows; false when there is none.
    virtual bool EscPainelControle() { return false; }
    // Reads the system parameters again and applies them to the main window:
    // masks, the Enter key, the category, segment and supervisor names, the
    // logo and the captions that carry them (the parameters form closing).
    virtual void AplicaParametros() {}
    // The toolbar's function keys act only on a binding that belongs to the
    // active screen (its own data source), never on another screen's data.
    bool bindingBelongsToActiveScreen() const;
    // Takes the letter from the top menus for one key press when the active
    // screen has a control with Alt and that letter.
    void cedeTeclaMenu(const QKeySequence& tecla);
    // Shows the next (1) or previous (-1) page of the active screen's tabs
    // (Ctrl+Tab, Ctrl+Shift+Tab), skipping hidden and disabled pages.
    bool viraPaginaTelaAtiva(int passo);

    // --- rights of the groups (UnDireitos.cpp) ---------------------------------------
    // May the logged-in group open the screen? Group -1 passes; otherwise the
    // group must hold a grant on one of its components. A refusal shows
    // "Usuário sem permissão para acessar " and the caption.
    bool VerificaPermissoes(const QString& NomeForm, const QString& CaptionForm);
    // Does the group hold any grant on the screen (looked up by its key)?
    bool VerificaUsuario(const QString& NomeForm);
    // Registers a screen (by default the active MDI child) and its buttons
    // in the catalogue; run while the support user is logged in.
    void IncluiObjetos(QWidget* form = nullptr);
    void IncluiForm(QWidget* form);
    void IncluiEventos(QWidget* form);
    // The text without "&" and "'".
    static QString RetiraCaracteresEspeciais(const QString& Texto);
    // The key of a new catalogue row (sis_formulario, sis_componente): the
    // next negative key of the table's own generator, counting down from -1.
    int RetornaIDNegativo(const QString& tabela, const QString& campo);
    // The key of a component of the screen, or 0.
    int RetornaIDComponente(int idForm, const QString& nomeComponente);
    // Do the stored captions differ from these?
    bool VerificaCaptionComponente(int idComponente, const QString& caption);
    bool VerificaCaptionFormulario(int idForm, const QString& caption);
    // The button check of a screen: every button the group may use gets the
    // tag 1 (group -1: all of them, without a query); the others are disabled.
    void applyButtonRights(QWidget* form);

    void setPainel(int panel, const QString& text);
    QString painel(int panel) const;

    // Where the program ini is read (the executable's by default); the
    // screens keep their window memory in it.
    void setArquivoIniPrograma(const QString& path) { programIni_ = path; }
    const QString& arquivoIniPrograma() const { return programIni_; }
    // A step asked the program to end (the connection failed).
    bool terminarSolicitado() const { return terminar_; }

protected:
    // Window events of the base: the create step installs the error handler.
    void FormCreate();
    virtual void FormShow();
    virtual void FormClose();
    void FormKeyPress(QKeyEvent* event);
    // The login row whose logoff the close records.
    virtual int idLogLogin() const { return 0; }
    void solicitaTermino();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool formShowDone_ = false;

private:
    platform::db::DataSet* dataSetAtual() const;
    // Whether the active screen states that capability (shell/forms/Capacidades.h).
    template <typename Capability>
    bool filhoAtivoE() const
    {
        return dynamic_cast<const Capability*>(ActiveMDIChild()) != nullptr;
    }
    shell::RegisterForm* formularioAtivo() const;
    void focaPrimeiroControle();
    void excluiRegistro(platform::db::DataSet& ds, const QString& campo, const QString& chave);
    bool colisaoDeChave(const platform::db::DatabaseError& error, const QString& tabela, const QString& campo,
                        const QVariant& chave);
    int idFormulario(const QString& chave);
    void registraDireitosPadrao(int idForm);

    std::array<QLabel*, 3> paineis_{};
    std::function<void(std::exception_ptr)> previousHandler_;
    QString programIni_;
    std::function<void()> aoConectar_;
    bool terminar_ = false;
    bool closed_ = false;
    bool showQueued_ = false;
    shell::LoginContext contextoLogin_;
    bool contextoEntregue_ = false;
    // Keys drawn for a new record whose save was refused, by table: the
    // next save of a new record there takes the same key, so a refusal
    // costs no code.
    QHash<QString, QVariant> chavesNaoGravadas_;
};

// The main window as the base forms see it: its record toolbar, rights and
// window memory. Null until the main window exists.
TfrmClassePrincipal* frmClassePrincipal();
// The main window registers itself (and clears itself on destruction).
void setFrmClassePrincipal(TfrmClassePrincipal* principal);
