#pragma once

#include "shell/UnPesquisaDialogos.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QHash>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QTimer;
class TfrmBuscaRapida;

namespace platform::ui {
class DataSetModel;
}

namespace shell {
struct EntradaMenu;

// The rule of reuse over the names of the open forms, in the form list's
// order: false while a task agenda stands ahead of an open commercial
// operation.
bool PodeReaproveitarFormulario(const QStringList& nomesFormularios);
}  // namespace shell

// The application's main window: the MDI parent of every screen, with the
// whole menu, the general transaction and the values of the logged-in user
// and of the system parameters that screens read.
class TfrmMenuPrincipal : public TfrmClassePrincipal {
    Q_OBJECT
public:
    explicit TfrmMenuPrincipal(QWidget* parent = nullptr);
    ~TfrmMenuPrincipal() override;

    platform::db::Transaction& IBT_Gen;
    platform::db::Query IBQ_UsuarioLogado;
    platform::db::Query IBQPesquisa, IBQGeral, IBQEstoque, IBQAtualiza;

    QPushButton* btnGestaoFinanceira = nullptr;
    QGroupBox* gbpainelcontrole = nullptr;  // the control panel, visible while no screen is open

    // --- the control panel ---
    QLabel* DBImage1 = nullptr;      // the firm's logo (parameters), empty without one
    QToolButton* Image1 = nullptr;   // the panel's tutorial
    QLabel* lblUsuario = nullptr;    // the greeting
    QLabel* lblDiaSemana = nullptr;  // "Hoje é ..."
    QLabel* lblMensagem = nullptr;   // unread messages, hidden without any
    QPushButton* bttMensagem = nullptr;  // "Ler as Mensagens"
    QPushButton* BtnCorreioInterno = nullptr;
    QTableView* RxDBGrid1 = nullptr;  // "O que você gostaria de fazer?"
    QWidget* GroupBox1 = nullptr;     // tasks or search results
    QLabel* Label6 = nullptr;         // the caption line of that area
    QWidget* areaTarefas = nullptr;   // the task grid and its button
    QTableView* DBGrid2 = nullptr;    // pending tasks
    QPushButton* Btn_IncluirTarefa = nullptr;
    TfrmBuscaRapida* buscaRapida = nullptr;
    platform::db::DataSet IBQ_Fazer, IBQ_TarefasPendentes;
    platform::ui::DataSetModel* modeloFazer = nullptr;
    platform::ui::DataSetModel* modeloTarefas = nullptr;

    int iIdGrid = -1;
    int iIdGridProdutos = -1;
    // The statements the advanced searches left, with their values.
    shell::PesquisaSql sSQL_Pes, sSQL_Pro;
    bool bAuxiliar = false;
    bool bPesquisaEndereco = false;
    bool bMostrarMensagemDocumentosPendentes = false;
    int it_iidLogLogin = 0;
    // The category display names live in shared::categoryNames(), filled at show.

    // The twelve top menus, in order.
    QList<QMenu*> menusTopo() const { return menusTopo_; }
    // The entry of a top menu by its caption path ("Tabelas", "Regiões de Venda").
    QAction* acaoMenu(const QString& menu, const QString& caminho) const;

    // True when a form of that name is open and may be reused; it is then
    // shown and brought to the front. The class is documentation only.
    bool VerificaFormAtivo(const QString& classe, const QString& nome);
    // Opens the screen registered under that class as a menu entry does: an
    // open instance comes to the front; otherwise the opening mode is set
    // ("INC", "FICHA", "ULT50" or none) and the screen is created and shown in
    // its sub-window. Null when nobody registered it or it refused itself.
    QWidget* AbreTelaRegistrada(const QString& classe, const char* modo = nullptr);
    // Enables or disables the twelve top menus.
    void HabilitaDesabilitaMenu(bool Value) override;
    // Refreshes the control panel.
    void PainelControle() override;
    // Runs the current shortcut of the to-do list.
    void RxDBGrid1CellClick();
    void DBGrid2DblClick();         // opens the task agenda on the task
    void Btn_IncluirTarefaClick();  // the task agenda, plain
    void BtnMensagemRecebidaClick();
    void BtnCorreioInternoClick();
    // Opens a register on one record: an open instance comes forward as it
    // is; otherwise ProcuraRegistro := "campo,id" and the screen opens. A
    // screen nobody built answers with the menu's "not available" message;
    // checaProdutos refuses users with product restrictions first.
    QWidget* AbreRegistro(const QString& classe, const QString& campo, int id, bool checaProdutos);
    // Runs an advanced search dialog (shell::PesquisaAvancada) modally and
    // returns the statement it leaves; empty when closed without a search or
    // not built.
    shell::PesquisaSql AbrePesquisaAvancada(const QString& classe);
    void setControlPanelVisible(bool visible) override;
    bool EscPainelControle() override;
    void AplicaParametros() override;
    // The plain menu pattern for the financial management.
    void AbreGestaoFinanceira();

    // --- support and update entries ---
    void ProcurarAtualizaes1Click();
    void ForarAtualizao1Click();
    void pc_BaixarTeamViewerSite();
    void ExecutaMonitorComissao();
    // Opens the page of the setting (an http(s) address) in the browser.
    void AbrePaginaSuporte(const QString& chave);
    // The entries that start a program configured per workstation are
    // disabled, and say so, while their command setting is empty.
    void AtualizaLancadores();
    // The commission monitor started from here, while it runs (0: none).
    qint64 pidMonitorComissao() const { return pidMonitor_; }
    // Clears the monitor's running mark once the monitor started from here
    // has ended (a polling timer runs this while it lives).
    void VerificaMonitorComissao();
    // The forms of the application, in the form list's order (front first).
    QList<QWidget*> listaFormularios() const;

    void bttPrimeiroClick() override;
    void bttAnteriorClick() override;
    void bttSeguinteClick() override;
    void bttUltimoClick() override;

    void FormShow() override;
    void FormActivate();
    void FormResize();

protected:
    void FormClose() override;
    int idLogLogin() const override { return it_iidLogLogin; }
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void criaMenu();
    // The top menus' titles: with their Alt keys while no screen is open.
    void titulosMenu();
    void abreEntrada(const shell::EntradaMenu& entrada);
    void abreEntradaEspecial(const QString& caminho);
    // The open instance (criada false) or a new screen not yet shown (criada true).
    QWidget* criaTela(const QString& classe, const char* modo, bool& criada);
    bool VerificaRestricaoCadastroProdutos();
    void criaPainel();
    // Opens a screen as the menu entry of that class does (with its checks);
    // null when it did not open.
    QWidget* abreComoMenu(const QString& classe);
    void segueMovimento(bool seguinte);
    void leParametros();
    // The firm's logo of the parameters in the panel's header.
    void MostraLogotipo();
    // Keeps the window inside the free area of its screen; ocupaTudo makes
    // it take the whole area (the maximised window).
    void cabeNaTela(bool ocupaTudo = false);

    QList<QMenu*> menusTopo_;
    QHash<QString, QAction*> acoes_;
    platform::db::Query parametros_;  // the system parameters row
    bool saidaInterna_ = false;
    qint64 pidMonitor_ = 0;
    QTimer* timerMonitor_ = nullptr;
};

// The one instance, created by the program entry after the login.
TfrmMenuPrincipal* frmMenuPrincipal();
