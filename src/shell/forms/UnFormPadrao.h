#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QKeyEvent;
class QMdiSubWindow;
class TfrmClassePrincipal;

namespace platform::db {
class DataSet;
}

namespace shell {

// One entry of a screen's window memory in the program ini: top, left,
// height and width joined by "," (the grid view adds the window state:
// "0" normal, "1" minimised, "2" maximised).
struct MemoriaJanela {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int estado = 0;
};

// Reads an entry of four integers, or five when the window state may
// follow; anything else (an entry edited by hand, cut short) gives nothing,
// and the screen keeps its designed geometry.
std::optional<MemoriaJanela> LeMemoriaJanela(const QString& texto, bool comEstado);
QString EscreveMemoriaJanela(const MemoriaJanela& memoria, bool comEstado);

}  // namespace shell

// The base of the MDI screens that manage their own data instead of binding
// a register to the record toolbar: the rights check as the screen shows (a
// refused screen never shows and is released), the window memory in the
// program ini, the toolbar hidden while it is active, Esc and Enter-as-Tab,
// and the release on close. The toolbar's function keys are the toolbar
// buttons' own; they act only on a binding that belongs to the active
// screen.
class TfrmFormPadrao : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString AbrirDataSet MEMBER AbrirDataSet)
public:
    explicit TfrmFormPadrao(QWidget* parent = nullptr);
    ~TfrmFormPadrao() override;

    bool PermissaoAcesso = false;  // the rights check of the show
    QString AbrirDataSet;          // "N": the toolbar's keys are off for the screen
    QString FichaTabela;           // the program ini's entry FichaTabela
    bool FormFechado = false;
    int it_iHeightTelaMorvane = 0;  // designed height and width: the smallest size restored
    int it_iWidthTelaMorvane = 0;

    // For descendants; this base does not use them.
    QString MostrarTodos;
    QString ProcuraRegistro;
    QString ModoConsulta;
    QString SqlOriginal;
    platform::db::DataSet* NomeDataSet = nullptr;
    int passagem = 0;

    // Window memory: page 0 writes "Ficha", page 1 "Tabela" (with the state).
    virtual void GravaCFG(int pagina);
    // Restores the position and size of "Ficha" (the page is ignored here).
    virtual void LeCFG(int pagina);
    // The first step of every LeCFG: writes both entries (at the design
    // size) when the ini file or this screen's entries are missing, and
    // reads FichaTabela.
    void PreparaCFG();
    // The button check of the screen (rights of the logged-in group).
    void PcPermissaoAcesso();
    // Key preview: the form sees each key before its controls (Esc closes,
    // Enter moves on). Off, the keys go to the controls alone.
    void defineKeyPreview(bool previa) { keyPreview_ = previa; }
    bool keyPreview() const { return keyPreview_; }

    // The first show runs FormShow before the screen becomes visible; a
    // screen refused there stays hidden.
    void setVisible(bool visible) override;

    // A list the screen offers from the database (a lookup combo, a pick
    // list): `enche` fills it now and again at every later activation of
    // the screen, after the screen's own FormActivate, so rows another
    // screen or workstation committed meanwhile (a group saved from the
    // "+" beside the field) are offered on coming back. Registered under
    // the widget it fills: a second registration of the same widget
    // replaces the first, and a widget that goes takes its entry along.
    void listaReabertaNaAtivacao(QObject* lista, std::function<void()> enche);
    // The screen of a widget that lies on it, or null.
    static TfrmFormPadrao* telaDe(QObject* widget);
    // Fills a combo again with its signals quiet, keeping the choice while
    // it is still listed (else the first choice).
    static void reencheMantendoEscolha(QComboBox* lista, const std::function<void()>& enche);

protected:
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    // False keeps the screen open.
    virtual bool FormClose();
    // Keys seen before any control of the screen (Esc, Enter-as-Tab); true
    // when the key was taken.
    virtual bool FormKeyPress(QKeyEvent* event);
    virtual void FormKeyDown(QKeyEvent* event);

    void showEvent(QShowEvent* event) override;
    // The current page of every tab control shown (see the .cpp).
    void mostraPaginasAtuais();
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- for the base forms ---------------------------------------------------
    TfrmClassePrincipal* principal() const;
    // The window on screen: the MDI sub-window, or the form itself.
    QWidget* janela() const;
    QMdiSubWindow* subJanela() const;
    QString arquivoIni() const;
    // The current window as a memory entry.
    shell::MemoriaJanela memoriaAtual() const;
    // Puts the window at the place and size (outer size of the window).
    void aplicaGeometria(const QPoint& posicao, const QSize& tamanho);
    // The designed size as the window measures it (borders included).
    QSize tamanhoProjetado() const;
    // Fixed single border, or sizeable; both with system menu and minimise.
    void defineBorda(bool redimensionavel);
    // A refused screen: the control panel follows the other screens, and
    // the screen is released without showing.
    virtual void liberaRecusado();
    void liberaSemMostrar();
    // Screens other than this one on the MDI area.
    QList<QWidget*> outrasTelas() const;
    // Hides every toolbar button and the toolbar's help: none of them acts
    // on a screen of this base.
    void escondeBotoesBarra();
    bool recusado() const { return recusado_; }

private:
    bool preparaExibicao();
    void conectaAtivacao();
    void capturaTamanhoProjetado();

    bool mostrado_ = false;
    bool recusado_ = false;
    bool ativo_ = false;
    // The lists filled again at each activation, and whether they were
    // filled since the last one (the first activation follows the show).
    struct ListaReaberta {
        QPointer<QObject> lista;
        std::function<void()> enche;
        bool fresca = true;  // filled by this very step
    };
    std::vector<ListaReaberta> listas_;
    bool listasFrescas_ = false;
    // Fills the registered lists again, but those this very step filled.
    void reabreListasVelhas();
    // Runs a fill with the lists it registers counted as its own.
    void preenche(const std::function<void()>& enche);
    int preenchendo_ = 0;
    void ativa();
    bool redimensionavel_ = false;
    QSize tamanhoProjetado_;
    bool conectado_ = false;
    bool keyPreview_ = true;
};
