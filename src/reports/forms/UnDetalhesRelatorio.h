#pragma once

#include "reports/UnDetalhesRelatorio.h"
#include "shell/forms/UnFormPadrao.h"

#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;

// "Configurações da Planilha": the definition of one spreadsheet model. Tabs
// 1 to 4 restrict it to chosen clients, products, sellers and operation
// types (one filter shown at a time, its options marked as saved); tab 5
// chooses and orders its columns, saved at each change; tab 6 its sort
// keys. "Salvar" saves the tab shown (leaving a tab with changes saves it
// too), "Cancelar" reloads it. Statements live in reports/UnDetalhesRelatorio.
class TfrmDetalhesRelatorio : public TfrmFormPadrao {
    Q_OBJECT
public:
    // The model to configure; 0 takes the one shown by the models register.
    explicit TfrmDetalhesRelatorio(int idRelatorio = 0, QWidget* parent = nullptr);
    ~TfrmDetalhesRelatorio() override;

    // The controls of one filter tab.
    struct AbaFiltro {
        QWidget* pagina = nullptr;
        QListWidget* lista = nullptr;    // the filters, "( ) " / "(X) " + name
        QGroupBox* grupo = nullptr;      // the options' caption
        QTableView* grade = nullptr;     // "Situação" and the text
    };

    int iidRelatorio = 0;
    int idFiltro = 0;
    int it_iIndexListaIncluirDeletar = 0;

    QTabWidget* pc = nullptr;
    std::array<AbaFiltro, 4> abas;
    QCheckBox* chkExigirCategorias = nullptr;  // tab 1, the category filter
    QWidget* pnlPeriodo = nullptr;              // tab 1, the registration period
    QDateEdit* dtCadastroInicial = nullptr;
    QDateEdit* dtCadastroFinal = nullptr;
    QToolButton* btnLimparPeriodo = nullptr;
    QCheckBox* chkDisponivelVenda = nullptr;    // tab 2

    // Tab 5.
    QLineEdit* edtPesquisa = nullptr;
    QToolButton* btnPesquisar = nullptr;
    QToolButton* btnCancelarPesquisa = nullptr;
    QListWidget* tlbListaDisponivel = nullptr;
    QListWidget* tlbListaSelecionada = nullptr;
    QPushButton* btnIncluirColuna = nullptr;
    QPushButton* btnIncluirTodas = nullptr;
    QPushButton* btnExcluirColuna = nullptr;
    QPushButton* btnExcluirTodas = nullptr;
    QPushButton* btnMoverCima = nullptr;
    QPushButton* btnMoverBaixo = nullptr;
    QCheckBox* chkNaoTotalizar = nullptr;

    // Tab 6.
    QTableView* grdOrdem = nullptr;

    QLabel* lblAguarde = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QPushButton* btnMarcarTodas = nullptr;
    QPushButton* btnDesmarcarTodas = nullptr;
    QPushButton* btnInverterSelecao = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnFechar = nullptr;

    QStandardItemModel* cdsPadrao = nullptr;  // the options of the filter shown
    QStandardItemModel* cdsOrdem = nullptr;   // the sort rows

    void pcChange();
    void CarregaAba(int aba);
    void GravaConfiguracaoAba(int aba);
    void btnSalvarClick();
    void btnCancelarClick();
    // A filter chosen in the list of tab `aba` (1 to 4).
    void SelecionaFiltro(int aba, int posicao);
    // Marks: all, none, the other way.
    void MarcaOpcoes(int modo);
    // A click on a check-box cell of the options or the sort rows.
    void AlternaOpcao(int linha);
    void AlternaDecrescente(int linha);
    // Tab 5's actions; each saves the tab at once.
    void IncluiColuna();
    void IncluiTodasColunas();
    void ExcluiColuna();
    void ExcluiTodasColunas();
    void MoveColuna(int direcao);
    void Pesquisa();
    void CancelaPesquisa();

    // The option rows and sort rows as the lists hold them.
    std::vector<reports::Opcao> opcoes() const;
    std::vector<reports::LinhaOrdem> linhasOrdem() const;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbaFiltro criaAbaFiltro(int aba, const QString& titulo, QWidget* extra);
    int abaAtual() const;
    bool pendente(int aba) const;
    void preencheOpcoes(int aba, int posicao);
    void mostraFiltros(int aba);
    void travaFiltros(int aba, bool travar);
    void marcaEdicao();
    void carregaColunas();
    void gravaColunas();
    void ajustaBotoesColunas();
    void carregaOrdem();
    void mostraProgresso(int maximo);
    void escondeProgresso();
    void atualizaModelo();

    int abaAnterior_ = 0;
    int posicaoFiltro_[4] = {-1, -1, -1, -1};
    bool opcoesEditadas_ = false;
    bool colunasEditadas_ = false;
    bool ordemEditada_ = false;
    bool carregando_ = false;
};
