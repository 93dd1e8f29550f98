#pragma once

#include "shell/forms/Aberturas.h"

#include <array>

#include "finance/UnRegrasFinanceiro.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QList>
#include <map>
#include <memory>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class QWidget;
namespace platform::ui {
class FieldBinder;
}

// "Movimentos Financeiros": the payables and receivables of
// dmFinanceiro.IBQ_Financeiro, a grid and six record tabs (Alt+1 to Alt+6)
// edited through the record toolbar. Saving and deleting go through the
// finance rules as one unit of work each; what the rules ask of an open
// form (caption, field locks, the net amount) it answers as
// finance::TelaMovimentoFinanceiro while it lives.
class TfrmMovimentoFinanceiro : public TfrmCadastroPadrao,
                                public finance::TelaMovimentoFinanceiro,
                                public shell::SavesOwnRecord,
                                public shell::DeletesOwnRecord,
                                public shell::AbertaPeloPainel,
                                public shell::AbertaPeloMenu,
                                public shell::EsperaCadastroPessoas {
    Q_OBJECT
    // Set by the main window after the menu shows the screen, and cleared by
    // the panel's shortcuts while they hand over a person.
    Q_PROPERTY(bool it_bAbrirTelaPesquisaPessoa READ abreTelaPesquisaPessoa WRITE defineAbreTelaPesquisaPessoa)
public:
    explicit TfrmMovimentoFinanceiro(QWidget* parent = nullptr);
    bool abreTelaPesquisaPessoa() const { return it_bAbrirTelaPesquisaPessoa; }
    void defineAbreTelaPesquisaPessoa(bool abre) { it_bAbrirTelaPesquisaPessoa = abre; }
    ~TfrmMovimentoFinanceiro() override;

    // --- what other screens call ----------------------------------------------------
    // The open documents of one type (1 payables, 2 receivables) of a person
    // (-1: every person).
    void OpcaoMenu(int Pessoa, int Opcao);
    // A shortcut of the control panel: "BAIXAR CONTAS A PAGAR" and "A
    // RECEBER" list the person's open documents of that type (every
    // person's without one); any other takes the panel's person, or else
    // the one the person search gives now, as the document's person.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;
    // From the menu the person search opens for each new document.
    void abertaPeloMenu() override { defineAbreTelaPesquisaPessoa(true); }
    void cadastroPessoasFechado() override;
    // Lists the documents of a clause (a where and an order, or empty).
    void FiltraMovimentos(const QString& clausula);
    // The whole form refreshed for the current document.
    void DBEdit7Change();
    // The current document read again (unless it is being edited) and the
    // form refreshed: what another screen changed in it shows.
    void AtualizaDocumento();
    void HabilitaBotoes();
    // The settlement-cancel buttons follow the settlement date.
    void VerificaBotaoRecibo();
    void BloqueiaCobrancaEmitida();
    // "3. Recibo": the document's receipt, its print date and event 45.
    void btnImprimirReciboClick();
    // "2. Aviso": the due-date notice of the document.
    void btnAvisoClick();
    // "Alterar / Copiar o Nº do Evento" and "Incluir Anotações" of tab 2.
    void btnAlterarNrEventoClick();
    // The attachments of tab 2: "G" name to the clipboard, "S" pick a file,
    // "C" paste a link, "O" open, "D" unlink, for slot 1 to 4. "C" and "D"
    // save the row at once, from tab 2 and from the settlement dialog alike:
    // a link taken there stays whether the document is settled or not.
    void pc_GestaoEletronicaDoc(QChar acao, int slot);
    void HabilitaBotoesGED();
    // Whether the user's group holds the tab-2 button of an attachment
    // action ("G", "S", "C", "O" or "D") of slot 1 to 4.
    bool anexoConcedido(QChar acao, int slot) const;
    void btnIncluirAnotacoesClick();
    // "Detalhes do Valor Principal": the principal from a base and a percentage.
    void btnDetalhesPrincipalClick();
    void btnCopiarValor1Click();
    void BloqueiaCamposOrigem();
    void fechar_campos();
    // Shows record tab n (1 to 6); does nothing without a record.
    void PAba(int n);
    bool FSemRegistro() const;

    bool bCadastroPessoas = false;
    int iidPessoa = 0;
    bool bHistoricoFinanceiro = false;
    bool bOperacaoComercial = false;
    int iId_Tp_Movimento = 0;
    bool bAuxiliar = false;
    bool bExcecao = false;

    // The collection-details dialog of the current receivable (payment forms
    // -2 and -3), registered by the banking screens.
    static std::function<void(TfrmMovimentoFinanceiro&)>& DetalhesCobranca();
    // The electronic-payment details dialog of the current payable (payment
    // form -1), registered by the banking screens.
    static std::function<void(TfrmMovimentoFinanceiro&)>& DetalhesPagtoEletronico();
    // The boleto of the current receivable ("1. Boleto"), registered by the
    // banking screens: checks, builds and previews it, and leaves the row
    // reloaded with its numbers.
    static std::function<void(TfrmMovimentoFinanceiro&)>& ImprimeBoleto();

    // --- finance::TelaMovimentoFinanceiro ------------------------------------------
    bool aberta() const override { return true; }
    bool ativa() const override;
    QString textoCredorDevedor(const platform::db::DataSet& ds) const override;
    QString textoEmpresa(const platform::db::DataSet& ds) const override;
    bool credorDevedorComFoco() const override;
    void preparaNovoDocumento() override;
    void abrir_campos() override;
    void CaptionForm() override;
    void limpaRotulos() override;
    void lkCredorDevedorChange() override;
    void MensagemData() override;
    // After a save: the person's (or company's) alert occurrences offered.
    void VerificaOcorrencia(int idPessoa, const QString& nome) override;
    // After a save: the shares of tab 6 shown again.
    void GerarCentroCustoFinanceiro() override { atualizaRateios(); }

    // --- copy, split, renegotiation and cost centres ----------------------------------
    // "1. Copiar", "2. Parcelar", "3. Renegociar": a pending edit saved, the
    // dialog on the current document, the list refreshed when it wrote.
    void acaoDocumento(int acao);
    // "..." and "Alterar Centros de Custo": the split by hand of the current
    // document (read-only on a settled or locked one unless `alterar`).
    void abreRateioManual(bool alterar);
    void atualizaRateios();

    // --- settlement -------------------------------------------------------------------
    // The settle buttons: the confirmation dialog on the current document.
    void btnConfirmaBaixaClick();
    // The cancel buttons: the settlement of the current document cancelled.
    void btnCancelaBaixaClick();
    void btnCancelaComissaoClick();
    // DT_EXTRATO := DT_BAIXA, or cleared.
    void copiaDataExtrato(bool copiar);
    void MostraSaldoCreditoCliente();
    void AtualizaPercentuais();
    void AtualizaSituacaoBaixa();
    // Saves a pending edit through the record toolbar.
    void salvaPendente();

    // --- tab 5: the account movement and the cheques of the document -------------------
    // "Criar um Movimento de Conta Corrente": a settled document's movement,
    // asked in its dialog and written through the account movements screen,
    // whose save links it to the document.
    void CriaMovimentoConta();
    // "Consultar o Movimento de Conta Corrente".
    void ConsultaMovimentoConta();
    // The cheque group's text and buttons for a document (0: none).
    void AtualizaChequesVinculados(int idFinanceiro);
    void ConsultaChequesVinculados();
    // "Criar um Cheque Vinculado": a new cheque in the cheque register,
    // filled from the document, its person and its account.
    void CriaChequeVinculado();

    // --- walks, log and authentication ----------------------------------------------
    // "4. Doc. Origem" and "5. Doc Gerados": the list shows the origin or the
    // documents made from this one, through the dataset's statement (the
    // user's row restriction holds); nothing found shows the current one again.
    void btnDocOrigemClick();
    void btnDocGeradosClick();
    void MostraDocumentoOrigem(int idAtual, int idOrigem);
    void MostraDocumentosGerados(int idAtual);
    // "6. Consultar Log": the event log of the document.
    void ConsultaLogDocumento();
    // "4. Autenticação": the document's line written to the authentication port.
    void btnAutenticacaoClick();
    bool ItImpressaoAutenticao = false;

    platform::ui::FieldBinder* binder() const { return binder_; }

    // --- shell ----------------------------------------------------------------------
    void salvaRegistro() override;
    void excluiRegistro() override;

    // Editors and controls (tests and the keyboard reach them by name).
    QTabWidget* pcAbas = nullptr;
    QTableView* RxDBGrid1 = nullptr;
    QComboBox* lkCredorDevedor = nullptr;
    QComboBox* lkMotivo = nullptr;
    QComboBox* LkEmpresa = nullptr;
    QLineEdit* edDocumento = nullptr;
    QLineEdit* edEmissao = nullptr;
    QLineEdit* edHistorico = nullptr;
    QLineEdit* edValorDocumento = nullptr;
    QLineEdit* edVencimento = nullptr;
    QLineEdit* edDataBaixa = nullptr;
    QLineEdit* edValorPago = nullptr;
    QLineEdit* edDataExtrato = nullptr;
    QComboBox* lkConta = nullptr;         // tab 3
    QComboBox* lkFormaPagto = nullptr;    // tab 3
    QLineEdit* edNossoNumero = nullptr;
    QLineEdit* edLinhaDigitavel = nullptr;
    QLineEdit* edNumero = nullptr;
    QLabel* lblNumero = nullptr;
    QLineEdit* edVenctoCheque = nullptr;
    QLineEdit* edBanco = nullptr;
    QPushButton* BitBtn4 = nullptr;       // details of the collection or payment
    QPushButton* btnCriarMovConta = nullptr;      // tab 5
    QPushButton* btnConsultarMovConta = nullptr;
    QLabel* lblChequesVinculados = nullptr;
    QPushButton* btnConsultarCheques = nullptr;
    QPushButton* btnCriarCheque = nullptr;
    QComboBox* lkConta5 = nullptr;        // tab 5
    QComboBox* lkFormaPagto5 = nullptr;   // tab 5
    QLineEdit* edCheque5 = nullptr;
    QLineEdit* edBanco5 = nullptr;
    QLineEdit* edVencto5 = nullptr;
    QLineEdit* edTotalReducoes = nullptr;
    QLineEdit* edTotalAcrescimos = nullptr;
    QComboBox* lkCentroCusto = nullptr;
    QComboBox* lkTipoRateio = nullptr;    // tab 6
    QPushButton* btnRateioManual = nullptr;
    QTableWidget* gradeRateios = nullptr;
    QLabel* LabelStatus = nullptr;
    QLabel* Label_Dias = nullptr;
    QList<QPushButton*> botoesVisao;
    QList<QPushButton*> botoesBaixa;      // "Pagar/Receber" on tabs 1, 4 and 5
    QList<QPushButton*> botoesCancelaBaixa;
    QList<QPushButton*> botoesCancelaComissao;
    QLabel* Lbl_DiaSemana = nullptr;
    QLineEdit* mskPrazo = nullptr;
    QPushButton* btnFeriado = nullptr;
    QPushButton* btnDetalhesPrincipal = nullptr;
    QPushButton* btnCopiarValor1 = nullptr;
    QPushButton *btnConsultarCentroCusto = nullptr, *btnConsultarTipoRateio = nullptr;
    QPushButton* btnCopiarDataBaixa = nullptr;
    QPushButton* btnCancelarDataExtrato = nullptr;
    // The registers and documents the editors point to: search, consult and
    // include beside the person, motive, company, account and payment form;
    // the operation and CT-e of tab 2; the history suggestion; the due
    // notice's mark and the collection e-mails of tab 3.
    QPushButton *btnPesquisarPessoa = nullptr, *btnConsultarPessoa = nullptr, *btnIncluirPessoa = nullptr;
    QPushButton *btnPesquisarMotivo = nullptr, *btnConsultarMotivo = nullptr, *btnIncluirMotivo = nullptr;
    QPushButton *btnConsultarEmpresa = nullptr, *btnIncluirEmpresa = nullptr;
    QPushButton *btnConsultarConta = nullptr, *btnIncluirConta = nullptr;
    QPushButton *btnConsultarFormaPagto = nullptr, *btnIncluirFormaPagto = nullptr;
    QPushButton *btnConsultarOperacao = nullptr, *btnConsultarCTe = nullptr;
    QPushButton *btnSugerirHistorico = nullptr, *btnApagarAviso = nullptr, *btnCopiarEmailCobranca = nullptr;
    QList<QPair<QLabel*, const char*>> percentuais;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    bool FormKeyPress(QKeyEvent* event) override;

private:
    // Slot by slot: name, pick, paste, open, unlink; and the slot's label.
    std::array<std::array<QPushButton*, 5>, 4> botoesGED_{};
    std::array<QLabel*, 4> rotulosGED_{};
    QWidget* montaGED(QWidget* pai);
    platform::db::DataSet& ds() const;
    QWidget* aba(const QString& titulo, const char* nome);
    QLineEdit* campo(QWidget* pagina, const char* nomeCampo, const QString& rotulo, bool editavel = true, bool maiusculas = false);
    QComboBox* lista(QWidget* pagina, const char* nomeCampo, const QString& rotulo, const QString& itens);
    void encheListas();
    void aplicaLayoutCobranca();
    void trava(const QList<QWidget*>& campos, bool travado);
    void atualizaTotais();
    void colunaMudou(int coluna);
    void montaBotoesRegistros();
    // Opens a register: on the record whose key the editor's column holds
    // (an empty key opens nothing), or anew when `campo` is null.
    void abreRegistroDoDocumento(const QString& classe, const char* campo, const char* chave = nullptr);
    void habilitaBotoesRegistros();

    platform::ui::FieldBinder* binder_ = nullptr;
    QList<QWidget*> editaveis_;         // every editor the state may lock
    QList<QWidget*> camposOrigem_;      // person, number, emission, company, principal
    QList<QWidget*> camposCobranca_;    // payment forms, accounts, number, line
    QList<QPair<QComboBox*, QString>> listas_;
    // The combos' lists while there is no finance data module to keep them.
    std::map<QString, std::unique_ptr<platform::db::Query>> listasSemModulo_;
    bool listasDaAbertura_ = false;
    QString restricaoLogin_;
    bool somenteLiberados_ = false;
    bool atualizando_ = false;
    bool aplicandoPadroes_ = false;
    platform::Decimal valorBaixaAnterior_;
    void prazoDigitado();
    void giraPrazo(int passo);
};

namespace finance::forms {
void installMovimentoFinanceiro();
}
