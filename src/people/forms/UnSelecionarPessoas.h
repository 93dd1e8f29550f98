#pragma once

#include "people/UnSelecionarPessoas.h"
#include "shell/forms/UnFormPadrao.h"

#include <QList>
#include <QMap>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Selecionar Pessoas": filters on four tabs, the counts of what they would
// mark, the marking and unmarking of the persons, and the list of the
// marked persons on "5.Pessoas Selecionadas". The rules and statements are
// people::MontaSQLSelecao and its neighbours; the screen reads its controls
// into a people::FiltrosSelecao and shows the counters.
class TfrmSelecionarPessoas : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmSelecionarPessoas(QWidget* parent = nullptr);

    QTabWidget* pc = nullptr;
    // 1.Filtros Gerais
    QCheckBox* ckCateg = nullptr;
    QGroupBox* gbCategorias = nullptr;
    QMap<people::Categoria, QCheckBox*> categorias;
    QButtonGroup* rgTipo = nullptr;      // 0 Física, 1 Jurídica, 2 Todos
    QButtonGroup* rgSituacao = nullptr;  // 0 Ativos, 1 Inativos, 2 Todos
    QCheckBox* ckApenasCNPJCPF = nullptr;
    QComboBox* lkCidadeFat = nullptr;
    QComboBox* lkEstadoFat = nullptr;
    QLabel* lblUFCidadeFat = nullptr;
    QComboBox* lkCidade = nullptr;
    QComboBox* lkEstado = nullptr;
    QLabel* lblUFCidade = nullptr;
    QLabel* lblSituacaoPessoa = nullptr;
    QComboBox* lkSituacaoPessoa = nullptr;
    QCheckBox* ckdtCadastrada = nullptr;
    QLineEdit* dtCadastroIni = nullptr;
    QLineEdit* dtCadastroFim = nullptr;
    QCheckBox* ckDtAlterados = nullptr;
    QLineEdit* dtAlteracaoIni = nullptr;
    QLineEdit* dtAlteracaoFim = nullptr;
    // 2.Filtros para Comercial
    QComboBox* lkRegiao = nullptr;
    QComboBox* lkAtividade = nullptr;
    QLabel* lblVendedor = nullptr;
    QComboBox* lkVendedor = nullptr;
    QComboBox* lkPotencial = nullptr;
    QComboBox* lkNatOperacao = nullptr;
    QComboBox* lkTabelaPreco = nullptr;
    QPushButton* btnConsultarTabelaPreco = nullptr;
    QButtonGroup* rgAplicacao = nullptr;     // Revenda, Consumo Final, Industrialização, Todos
    QButtonGroup* rgContribuinte = nullptr;  // Contribuinte, Não Contribuinte, Não informado, Todos
    QComboBox* cbSituacaoAuvo = nullptr;
    QComboBox* lkSituacaoApp = nullptr;
    // 3.Filtros para Financeiro
    QComboBox* lkFormaPagto = nullptr;
    QComboBox* lkPlanoPagto = nullptr;
    QComboBox* lkConta = nullptr;
    QComboBox* lkSituacaoCredito = nullptr;
    QLabel* lblGrupoFinanceiro = nullptr;
    QComboBox* lkGrupoFinanceiro = nullptr;
    // 4.Filtros para Auditoria
    QMap<people::Auditoria, QCheckBox*> auditorias;
    // 5.Pessoas Selecionadas
    QTableWidget* DBGrid1 = nullptr;
    QComboBox* cbOrdenacao = nullptr;
    QPushButton* btnAtualizarLista = nullptr;
    QPushButton* BitBtn2 = nullptr;  // Desmarcar Toda Lista
    QPushButton* BitBtn4 = nullptr;  // Marcar Toda Lista
    QPushButton* btnConsultarPessoa = nullptr;
    QLineEdit* edtCodigoPessoa = nullptr;
    QPushButton* BitBtn6 = nullptr;  // Incluir Pessoa na Lista
    // counters and buttons below the tabs
    QLabel* lblJaMarcadas = nullptr;
    QLabel* lblSeraoMarcadas = nullptr;
    QLabel* lblFinal = nullptr;
    QLabel* lblNaoMarcadas = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* bttDesmarcar = nullptr;
    QPushButton* BitBtn3 = nullptr;  // Recalcular Qtdes
    QPushButton* bttMarcar_Pessoas = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Fechar

    // The filters as the controls hold them.
    people::FiltrosSelecao filtros() const;
    // The list of the fifth tab as shown (ticks included).
    const QList<people::PessoaSelecionada>& lista() const { return lista_; }

    void BitBtn3Click();
    void bttMarcar_PessoasClick();
    void bttDesmarcarClick();
    void AtualizaLista();
    void CarregaPessoasSelecionadas();
    void marcaTodaLista(bool marca);
    // Ticks or unticks a row of the list, in memory.
    void alternaMarca(int linha);
    void BitBtn6Click();
    void consultaPessoa();
    void AbreListasAuxiliares();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void montaFiltrosGerais(QWidget* pagina);
    void montaFiltrosComercial(QWidget* pagina);
    void montaFiltrosFinanceiro(QWidget* pagina);
    void montaFiltrosAuditoria(QWidget* pagina);
    void montaLista(QWidget* pagina);
    void ckCategClick();
    void habilitaPeriodo(QCheckBox* ck, QLineEdit* de, QLineEdit* ate);
    void mostraUFCidade(QComboBox* cidade, QLabel* uf);
    void mostraQtdes();
    void mostraLista();

    std::optional<int> aMarcar_;
    std::optional<int> jaMarcadas_;
    int naoMarcadas_ = 0;
    QList<people::PessoaSelecionada> lista_;
};
