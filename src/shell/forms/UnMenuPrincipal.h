#pragma once

#include "shell/forms/Capacidades.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QHash>
#include <QStringList>

class QGroupBox;
class QPushButton;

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

    int iIdGrid = -1;
    int iIdGridProdutos = -1;
    QString sSQL_Pes, sSQL_Pro;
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
    void HabilitaDesabilitaMenu(bool Value);
    // Refreshes the control panel.
    void PainelControle() override;
    void setControlPanelVisible(bool visible) override;
    // The plain menu pattern for the financial management.
    void AbreGestaoFinanceira();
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
    void abreEntrada(const shell::EntradaMenu& entrada);
    // The open instance (criada false) or a new screen not yet shown (criada true).
    QWidget* criaTela(const QString& classe, const char* modo, bool& criada);
    bool VerificaRestricaoCadastroProdutos();
    void segueMovimento(bool seguinte);
    void leParametros();

    QList<QMenu*> menusTopo_;
    QHash<QString, QAction*> acoes_;
    platform::db::Query parametros_;  // the system parameters row
    bool saidaInterna_ = false;
};

// The one instance, created by the program entry after the login.
TfrmMenuPrincipal* frmMenuPrincipal();
