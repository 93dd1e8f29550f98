#pragma once

#include "people/UnRegrasPessoa.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class QWidget;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// The people register: every person (client, supplier, carrier, own
// company, employee, seller...) on one screen over DmDezeridi->IBQ_Pessoas.
// The record view holds the general data; the further pages hold groups of
// fields chosen by group buttons, each locked until its "Alterar" button is
// pressed. Salvar saves the person with its addresses and contacts as one
// unit of work; the dataset rules (defaults, checks, code, log) are those of
// people::InstalaRegrasPessoa, which this screen serves through
// people::TelaCadastroPessoas.
class TfrmCadastroPessoas : public TfrmCadastroPadrao, public people::TelaCadastroPessoas, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmCadastroPessoas(QWidget* parent = nullptr);
    ~TfrmCadastroPessoas() override;
    // Ticks the category box of that column (a new person of the category).
    void marcaCategoria(const char* campo);

    // One locked group: its group button (none on the record view), the
    // page it shows, its unlock button and the editors it locks.
    struct Grupo {
        QString nome;
        QToolButton* botao = nullptr;
        QWidget* pagina = nullptr;
        QWidget* conteudo = nullptr;  // the fields, inside pagina
        QWidget* painel = nullptr;    // what covers them, when shown
        QPushButton* btnAlterar = nullptr;
        QList<QWidget*> campos;
        bool desbloqueado = false;
    };

    // --- the rules' side (people::TelaCadastroPessoas) ----------------------------
    void voltaPrimeiraPagina() override;
    bool alterarDadosGeraisHabilitado() override;
    void alterarDadosGerais() override;
    void mudancaLabel() override;
    void focaNome() override;
    void focaCodigo() override;
    int opcaoPreco() override;

    // --- Salvar (shell::SavesOwnRecord) ---------------------------------------------
    void salvaRegistro() override;

    void MudancaLabel() { mudancaLabel(); }
    void BloqueiaGrupos();
    void Pc_HabiltaBotaoDasAba();
    void SelecionaPrimeiroGrupo();
    void SelecionaPageControl();
    // Locks (false) or unlocks (true) a group by its name ("Dados Gerais",
    // "(2A) Documentação", ...).
    void Habilita(const QString& grupo, bool liberar);
    Grupo* grupo(const QString& nome);
    // Does the logged user see the documents of employees?
    bool usuarioDoRH() const;
    // The HR restriction: an employee's documentation is covered for users
    // outside HR, and only HR users mark or unmark an employee.
    void AcessoRestrito();
    // Fills the lookup combos from their lists of dmLookUp, reopened.
    void CarregaLookups();
    // The captions the firm gives the evaluations of "(2D) Perfil Comercial".
    void CarregaNomesAvaliacao();
    // The labels of the situation, group, supervisor, seller, carrier and
    // invoicing company under the firm's category names.
    void CarregaNomesRotulos();
    // Shows the group's covering panel (true) or its fields.
    static void cobre(Grupo& g, bool cobrir);

    QLineEdit* DBEdit1 = nullptr;  // code
    QPushButton* btnGerarCodigo = nullptr;  // "Gerar Novo Código"
    QLineEdit* DBEdit2 = nullptr;  // name
    QLineEdit* DBEdit3 = nullptr;  // short name
    QComboBox* cbTipoPessoa = nullptr;
    QLabel* lbNome = nullptr;
    QLabel* lbNomeReduzido = nullptr;
    QList<QCheckBox*> categorias;
    QCheckBox* ckNossaEmpresa = nullptr;
    QComboBox* cbOpcaoPreco = nullptr;
    QPushButton* btnAlterarDadosGerais = nullptr;
    QTableView* DBGrid1 = nullptr;
    QStackedWidget* pc2 = nullptr;  // inner pages of 2, 3 and 4
    QStackedWidget* pc3 = nullptr;
    QStackedWidget* pc4 = nullptr;
    QWidget* ts2APF = nullptr;
    QWidget* ts2APJ = nullptr;
    QWidget* pnNossaEmpresa = nullptr;  // covers (3E) unless CT_EMPRESA
    // Id of the person to return to at the next activation (0: none); every
    // button that opens a satellite screen for the person sets it.
    int iIdPessoas = 0;

    // Buttons of the record view's bottom bar, of "(2G)" and of "5. Ações".
    // Each is enabled only when the user's group is granted it (its rights
    // mark), whatever else enables it.
    QPushButton* BtnOcorrencias = nullptr;
    QPushButton* BtnIncluirOcorrencia = nullptr;
    QPushButton* btnTarefas = nullptr;
    QPushButton* btnHistoricoCompras = nullptr;
    QPushButton* btnHistoricoVendas = nullptr;
    QPushButton* btnIncluirTarefa = nullptr;
    QPushButton* btnInclusaoRapidaPessoa = nullptr;
    QPushButton* btnIncluirFoto = nullptr;
    QPushButton* btnCalcularPotencial = nullptr;
    QPushButton* btnMostrarFoto = nullptr;
    QPushButton* btnExcluirFoto = nullptr;
    QPushButton* btnConsultaSite = nullptr;       // "Abrir Web Site"
    QPushButton* FilenameEdit1 = nullptr;         // "Selecionar Documento Anexo"
    QPushButton* btnConsultaDocumento = nullptr;  // "Abrir Documento Anexo"
    void incluiFoto();
    QPushButton* btnConsultarLogEvento = nullptr;
    QPushButton* btnDuplicar = nullptr;
    QPushButton* btnCadastro = nullptr;  // "Imprimir Ficha Cadastral"
    QPushButton* btnFichaFinanceira = nullptr;  // the person's financial history
    QPushButton* btnValidarNFe = nullptr;
    QPushButton* btnVerificarCadastroReceitaFederal = nullptr;
    QPushButton* btnMarcarCategoriaEmpresaPessoa = nullptr;
    QPushButton* btnDesmarcarCategoriaEmpresaPessoa = nullptr;
    QPushButton* btnAtualizarMensagemAPI = nullptr;
    QPushButton* btnExcluirPessoaAPI = nullptr;

    // The buttons that need a person with code, name and short name.
    void HabilitaBotoesCampoObrigatorio();
    void habilitaFichaCadastral(bool nomeada);
    // "Excluir no APP" only for a person the app knows.
    void HabilitaExclusaoApp();
    // Opens a satellite screen for the current person: Salvar first when
    // editing, the main window's ProcuraRegistro := `procura` (unless
    // empty) and mywhere := the person's condition (people::CondicaoPessoa), the
    // screen opened through the registry, iIdPessoas := the person. With
    // `desabilita` the register stays disabled until the satellite goes.
    // Null when the screen did not open (not built yet, or refused).
    QWidget* AbreSatelite(const QString& classe, const QString& procura, bool desabilita);

    // --- contacts and addresses of the person (page "1.Dados Gerais") -----------
    // The person's contacts (billing, commercial, main phone, second phone,
    // main e-mail, NF-e e-mail first) and addresses (billing first), read
    // again on every change of person.
    QTableWidget* RxDBGrid1 = nullptr;  // the contacts
    QLabel* lblQtdeContato = nullptr;
    QList<QCheckBox*> flagsContato;     // read-only flags of the current contact
    QPushButton* BtnContato = nullptr;          // "Incluir (1)"
    QPushButton* btnFonesContatos = nullptr;    // "Alterar (1)"
    QPushButton* BtnExcluiContato = nullptr;    // "Excluir (1)"
    QPushButton* btnCopiarEmail = nullptr;
    QList<QLineEdit*> camposEndereco;   // street, number, complement, district, CEP, city, state
    QList<QCheckBox*> flagsEndereco;
    QToolButton* btnEnderecoAnterior = nullptr;
    QToolButton* btnEnderecoSeguinte = nullptr;
    QLabel* lblQtdeEndereco = nullptr;   // the position
    QLabel* lblQtdeEndereco2 = nullptr;  // "/" and the count
    int iqtdEndereco = 0;
    QPushButton* BtnEndereco = nullptr;          // "Incluir (2)"
    QPushButton* btnEnderecos = nullptr;         // "Alterar (2)"
    QPushButton* BtnExcluirEndereco = nullptr;   // "Excluir (2)"
    QPushButton* btnVerMapa = nullptr;
    QPushButton* btnConsultarCidade = nullptr;
    QWidget* pnRestritoContatos = nullptr;   // "Acesso Restrito ao RH" over the contacts
    QWidget* pnRestritoEnderecos = nullptr;  // and over the addresses
    // Reads the person's contacts and addresses again, with their counters.
    void AtualizaPainel();
    void AtualizaBotoes();
    void ContaEnderecos();
    // The address shown (index in the person's list; -1 when none).
    void MostraEndereco(int linha);
    int idContatoAtual() const;
    int idEnderecoAtual() const;
    QString NomeContatoAtual() const;
    bool painelRestrito() const { return painelRestrito_; }

    // "Ficha Financeira": the person saved first, the financial history on it.
    void btnFichaFinanceiraClick();
protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    QWidget* montaFicha();
    QWidget* montaPagina(const QString& titulo, QStackedWidget*& interno,
                         const std::vector<std::pair<QString, QStringList>>& grupos);
    void registroMudou();
    void mostraBotoesBarra(bool mostrar);
    void aplicaTrava(Grupo& g);
    void reaplicaTravas();
    void ajustaGrade();
    void estadoMudou();
    void trocaPagina(int indice);
    void atualizaNossaEmpresa();
    void ajustaDireitoAlterar();
    QWidget* montaAcoes();
    QPushButton* botao(const QString& nome, const QString& texto, QWidget* pai);
    // Enables a button when `ligar` and the user's group is granted it.
    static void habilita(QAbstractButton* b, bool ligar);
    void aoClicar(QAbstractButton* b, std::function<void()> acao);
    // The current person's id (0 when none).
    int idPessoa() const;
    // Salvar of the toolbar when the person is being edited; a refused
    // save ends the action there.
    void salvaSeEditando();
    // Opens a screen through the registry; one not built yet says so.
    QWidget* abreTela(const QString& classe);
    void tipoPessoaMudou();
    void nomeMudou();
    void ocorrencias(bool nova);
    void tarefas(bool nova);
    void consultaLogEventos();
    void atualizaCadastroReceita();
    void rotinaIndisponivel();
    // Gives back the buttons of the screens that gave them up while the
    // register was open.
    void devolveBotoesOutrasTelas();

    std::vector<Grupo> grupos_;
    struct ComboLookUp {
        QComboBox* combo;
        QString lista;
    };
    std::vector<ComboLookUp> combos_;
    QCheckBox* ckFuncionario_ = nullptr;
    QString sqlModulo_;
    QComboBox* cbSituacao_ = nullptr;
    // The toolbar buttons hidden while a page other than the record view
    // shows, with whether each was visible.
    std::vector<std::pair<QToolButton*, bool>> barraOculta_;
    // Fields shown and never typed into on this screen.
    QList<QLineEdit*> somenteLeitura_;
    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    bool alterarDoGrupo_ = false;
    int ultimoId_ = -1;
    // The contacts and addresses panel.
    QWidget* montaPainelContatosEnderecos();
    void AcessoRestritoPainel(bool restrito);
    void excluiContato();
    void excluiEndereco();
    void abreContatos(bool novo);
    void abreEndereco(bool novo);
    QList<QVariantList> contatos_;   // rows of the contacts grid
    QList<QVariantList> enderecos_;  // rows of the address list
    QStringList colunasEndereco_;
    int linhaEndereco_ = -1;
    bool painelRestrito_ = false;
};
