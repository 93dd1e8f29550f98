#pragma once

#include "finance/UnAlteracaoLote.h"
#include "finance/UnGestaoFinanceira.h"
#include "platform/db/MemoryTable.h"
#include "shell/forms/UnFormPadrao.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace finance::forms {
class ModeloGradeMarcacao;
}

// "Gestão Financeira": the search of payables and receivables on
// "1. Pesquisa" (basic and advanced filters, the ordering), the result on
// "2. Resultado" (the grid with its marks, the marking summary and
// targets, the totals by type and the balance lines) and the scope of the
// batch actions on "3. Ações"; from the current row, the movement form,
// the person, the financial history, the payment instructions, the OFX
// reconciliation and the account balances. The statement, the totals, the
// marks and the scopes are finance's (UnGestaoFinanceira); the screen reads
// its controls into the filters and shows the result.
class TfrmSelecionarFormaPagto : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmSelecionarFormaPagto(QWidget* parent = nullptr);
    ~TfrmSelecionarFormaPagto() override;

    // The result of the last search, walked by the batch actions through
    // the scope routines of finance.
    platform::db::MemoryTable mt;
    finance::ContadoresMarcacao contadores;
    finance::ObjetivosMarcacao objetivos;
    finance::TotaisGestao totais;
    int it_iSugestaoData = 0;  // the period whose "Criar Período" dialog is open

    QTabWidget *pc = nullptr, *pc2 = nullptr;
    // 1A. Pesquisa Básica
    QLabel* lblNossaEmpresa = nullptr;
    QComboBox *RxDBLookupCombo1 = nullptr, *RxDBLookupCombo2 = nullptr, *lkVendedorComprador = nullptr,
              *RxDBLookupCombo3 = nullptr, *lkGrupoMotivoFinanc = nullptr, *RxDBLookupCombo5 = nullptr,
              *RxDBLookupCombo7 = nullptr, *lkFormaPagamentoNFe = nullptr, *RxDBLookupCombo4 = nullptr,
              *lkGrupoCustoFinanc = nullptr;
    QCheckBox *ckbPessoaMesmoGrupo = nullptr, *ckbNumDocInicial = nullptr, *ckbValorInicial = nullptr,
              *ckbValorFinal = nullptr;
    QLineEdit *edtNoDoc = nullptr, *ceValorInicial = nullptr, *ceValorFinal = nullptr, *edtHistorico = nullptr,
              *edtNoReferencia = nullptr, *edtNoReferenciaOriginal = nullptr, *ceIDFinanceiro = nullptr,
              *edtNumComprovante = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QButtonGroup *rgSituacaoBaixa = nullptr, *rgTipoPendencia = nullptr;
    QLineEdit *dtEmissaoInicial = nullptr, *dtEmissaoFinal = nullptr, *dtVencimentoInicial = nullptr,
              *dtVencimentoFinal = nullptr, *dtBaixaInicial = nullptr, *dtBaixaFinal = nullptr,
              *dtExtratoInicial = nullptr, *dtExtratoFinal = nullptr, *dtSituacaoAlteradaInicial = nullptr,
              *dtSituacaoAlteradaFinal = nullptr, *dtInicialRemessa = nullptr, *dtFinalRemessa = nullptr;
    // 1C. Pesquisas Prontas: the ready-made searches' buttons (by their
    // number), the hidden list of their names and the day's panel.
    QPushButton* btnPesquisaPronta[26] = {};
    QComboBox* cbFiltroPreDefinido = nullptr;
    QLabel *lblValorTotalAPagarDia = nullptr, *lblValorTotalAPagarAtraso = nullptr, *lblValorTotalPagaDia = nullptr,
           *lblValorTotalAReceberDia = nullptr, *lblValorTotalAReceberAtraso = nullptr,
           *lblValorTotalRecebidoDia = nullptr, *lblValorTotalLivroCaixaDia = nullptr,
           *lblValorTotalFluxoCaixaDia = nullptr;
    // 1B. Pesquisa Avançada
    QComboBox *lkTipoMovFinanc = nullptr, *RxDBLookupCombo9 = nullptr, *lkCobrador = nullptr;
    QCheckBox *ckbMovimentosConfirmar = nullptr, *ckbSemMovimento = nullptr, *ckbMovimentoAntecipado = nullptr;
    QCheckBox *ckbExcluirTransferenciaFinanceira = nullptr, *ckbExcluirTransferenciaFinanceiraMesmoTitular = nullptr,
              *ckbMovimentosCategoriaLiberado = nullptr, *ckbSemContaCorrente = nullptr, *ckbSemMovAvulsos = nullptr,
              *ckbSemDataExtrato = nullptr, *ckbVinculadoOperacaoComercial = nullptr, *ckbMovimentosSaldoCliente = nullptr,
              *ckbDocAgrupado = nullptr, *ckbDocGeradoAgrupado = nullptr, *ckbReciboImpresso = nullptr,
              *ckbReciboNaoImpresso = nullptr, *ckbApenasDocComissaoGerada = nullptr, *ckbApenasDocContaCorrente = nullptr,
              *ckbApenasDocDataExtrato = nullptr;
    QLineEdit *edNrViagem = nullptr, *edtCodigoBanco = nullptr, *edtNumDocRemessa = nullptr, *edtNossoNumero = nullptr;
    QCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *ckbBoletosNaoImpressos = nullptr, *ckbRemessaPendente = nullptr,
              *ckbRetornoPendente = nullptr, *ckbRetornoErro = nullptr, *ckbUltimosRegistros = nullptr;
    QSpinBox* ceNumRegistros = nullptr;
    // the bottom panel of "1. Pesquisa"
    QPushButton *btnPesquisar = nullptr, *btnNovaPesquisa = nullptr, *BitBtn19 = nullptr,
                *btnConciliacaoBancaria1 = nullptr, *btnSaldoContas1 = nullptr;
    QComboBox* cbOrdenacaoAba1A = nullptr;
    // 2. Resultado
    QTableView* DBGrid1 = nullptr;
    QComboBox* cbOrdenacaoAba2 = nullptr;
    QPushButton *btnAtualizarPesquisa = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn25 = nullptr,
                *btnConsultarMovimentoFinanceiro = nullptr, *btnConsultarCredorDevedor = nullptr,
                *btnHistoricoFinanceiro = nullptr, *btnInstrucoesPagto = nullptr, *btnConciliacaoBancaria2 = nullptr,
                *btnSaldoContas2 = nullptr, *BitBtn8 = nullptr, *BitBtn3 = nullptr, *BitBtn18 = nullptr;
    QLineEdit *CurrencyEdit1 = nullptr, *ceValorTotalDocumentosMarcados = nullptr, *CurrencyEdit3 = nullptr,
              *CurrencyEdit4 = nullptr, *CurrencyEdit5 = nullptr, *CurrencyEdit6 = nullptr;
    QLineEdit *ceQtdeObjetivo = nullptr, *ceValorObjetivo = nullptr, *ceQtdeFalta = nullptr, *ceValorFalta = nullptr,
              *ceQtdeSobra = nullptr, *ceValorSobra = nullptr;
    QGroupBox* gbResumoMovimentos = nullptr;
    QLabel *lblLegendaSaldo = nullptr, *lblSaldoInicial = nullptr, *lblSaldoFinal = nullptr;
    QLineEdit *ceResumoPagto = nullptr, *ceResumoRecebto = nullptr, *ceSaldoInicial = nullptr, *ceSaldoFinal = nullptr;
    QLineEdit* ceTipo[9] = {};        // the sum of each movement type (1..8)
    QLineEdit* ceResultado[4] = {};   // REC - PAG, RAC - PAC, RSM - PSM, RAN - PAN
    // 3. Ações
    QTabWidget* pcAcoes = nullptr;
    QButtonGroup* rgOpcaoAplicada = nullptr;
    QRadioButton* rbOpcao[3] = {};
    // 3A. Processamentos, and "Outras Ações" of 3D: each button runs its
    // action over the scope.
    QPushButton *btnApagarNumViagem = nullptr, *btnApagarDataExtrato = nullptr, *btnGravarDataExtrato = nullptr,
                *btnAtualizarCentroCustoCredor = nullptr, *btnCancelarBaixa = nullptr, *btnDesvincularOpeCom = nullptr,
                *btnDesvincularContaCC = nullptr, *btnFazerBaixa = nullptr, *btnAlterarVenctoDiaUtil = nullptr,
                *btnAlterarEmissaoIgualVencto = nullptr, *btnCapturarContaCorrente = nullptr,
                *btnCapturarDataExtratoContaCorrente = nullptr, *btnBloquearCredCliente = nullptr,
                *btnDesbloquearCredCliente = nullptr, *btnExcluirMovimentoFinanceiro = nullptr, *btnCancelarDocCob = nullptr, *btnTutorialAntecipacao = nullptr,
                *btnMarcarGerarArqCob = nullptr;
    QLineEdit* dtFazerBaixa = nullptr;
    QPushButton* btnCancelarTransferenciaConta = nullptr;
    // 3C. Agrupar
    QLineEdit* dtVencimentoAgrup = nullptr;
    QComboBox *lkFormaPagtoAgrup = nullptr, *lkContaCorrenteAgrup = nullptr;
    QPushButton* btnAgruparMovimentos = nullptr;
    // 3D. Cobrança Bancária: the early receipt
    QComboBox *lkMotivoAntecipDoc = nullptr, *lkMotivoRecebtoCriado = nullptr;
    QLineEdit *ceQtdeDocAlterarDocumento = nullptr, *ceValorTotalAlterarDocumento = nullptr, *dtEmissaoContract = nullptr,
              *dtPrevistaCredito = nullptr, *ceValorLiquidoCreditado = nullptr;
    QLabel* lblValorCobradoBanco = nullptr;
    QPushButton* btnEvetivarRecetoAntecipado = nullptr;
    // 3D. Cobrança Bancária: the instruction remittance
    QComboBox* cbAcaoSolicitadaBancoCobranca = nullptr;
    QPushButton* btnGerarArquivoRemessa = nullptr;
    // 3E. Relatórios
    QLineEdit *mskNomeRelatorioReciboAgrupado = nullptr, *mskNomeRelatorioBorderoDocumentos = nullptr, *mskNomePlanilha = nullptr;
    QPushButton *BitBtn1 = nullptr, *btnGerarBorderoDoc = nullptr, *BitBtn6 = nullptr;
    // 2. Resultado: the current row's attached documents
    QPushButton *btnDocumentoAnexo = nullptr, *btnComprovante = nullptr;
    // From the result and the search: the single payoff and the transfers.
    QPushButton *btnBaixarDocumento = nullptr, *btnFazerTransferencia = nullptr, *btnFazerTransferencia2 = nullptr;
    // 3B. Alterar Informações: a button toggles each hidden box, which
    // enables its value.
    struct ToggleAlteracao {
        QPushButton* botao = nullptr;
        QCheckBox* caixa = nullptr;
        std::vector<QWidget*> entradas;
    };
    std::vector<ToggleAlteracao> toggles;
    QCheckBox *ckbAlterarCredorDevedor = nullptr, *ckbAlterarMotivoMovimento = nullptr, *ckbAlterarContaCorrente = nullptr,
              *ckbAlterarSituacaoCobranca = nullptr, *ckbAlterarFormaPagto = nullptr, *ckbAlterarHistoricoMovimento = nullptr,
              *ckbAlterarNumViagem = nullptr, *ckbAlterarNumCheque = nullptr, *ckbAlterarCodBanco = nullptr,
              *ckbAlterarValorPrincipal = nullptr, *ckbAlterarDiaVencto = nullptr, *ckbAlterarVencto = nullptr,
              *ckbAlterarDataSitCobranca = nullptr, *ckbAlterarDataExtrato = nullptr, *ckbAlterarDataBaixa = nullptr;
    QComboBox *lkAlterarCredorDevedor = nullptr, *lkMotivoMovimento = nullptr, *lkContaCorrente = nullptr,
              *lkSituacaoCobranca = nullptr, *lkFormaPagto = nullptr;
    QLineEdit *edtAlterarHistoricoMovimento = nullptr, *edGravarNrViagem = nullptr, *edtNumCheque = nullptr,
              *edtCodBanco = nullptr, *ceAlterarValorPrincipal = nullptr, *ceAlterarDiaVencto = nullptr, *dtVencto = nullptr,
              *dtSituacaoCobranca = nullptr, *dtAlterarDataExtrato = nullptr, *dtAlterarDataBaixa = nullptr;
    QPushButton *btnExecutarAlteracao = nullptr, *btnDesmarcarTodosAlterar = nullptr;
    bool acaoEmAndamento = false;

    // The filters as the controls hold them, and back.
    finance::FiltrosGestaoFinanceira filtros() const;
    void aplicaFiltros(const finance::FiltrosGestaoFinanceira& f);
    finance::EscopoAcao escopo() const;
    int idFinanceiroAtual() const;
    int idPessoaAtual() const;

public slots:
    void btnPesquisarClick();
    void btnAtualizarPesquisaClick() { btnPesquisarClick(); }
    void btnNovaPesquisaClick();

public:
    // Preset for one bank statement line and searched: "Pagamentos" for a
    // debit, else "Recebimentos"; the statement period its date; the
    // account; the anticipated option; "Valor de" and "até" its value.
    void PesquisaLinhaExtrato(bool debito, const QDate& data, int conta, const platform::Decimal& valor);
    void pc_PesquisarRegistros();
    void LimpaFiltros();
    // The ready-made searches: the caption, the hidden list's entry, the
    // reset with the search's settings and the search.
    void ExecutaFiltroPreDefinido(int numero);
    void AplicaFiltroPreDefinido(int numero, bool pesquisar);
    // Runs the search of a ready-made search just applied.
    void pesquisaPronta();
    void cbFiltroPreDefinidoChange(int indice);
    void btnLancadosHojeClick();
    void btnPesquisarBoletosPendentesClick();
    // The day's panel.
    void AtualizaResumoDia();
    // The ordering: the tab-1 combo only copies; the tab-2 combo copies and searches.
    void cbOrdenacaoAba1AChange();
    void cbOrdenacaoAba2Change();
    // Marks.
    void AlternaMarcaLinha(int linha);
    void BitBtn4Click();  // "Marcar todos"
    void BitBtn5Click();  // "Desmarcar todos"
    void BitBtn25Click(); // "Inverter marcação"
    void CalculaObjetivosMarcacao();
    // Periods.
    void AbreSugestaoPeriodo(int opcaoFoco);
    void CriaPeriodo(int selector);
    void ApagaPeriodo(int selector);
    void SaiuInicioPeriodo(int selector);
    void SaiuFimPeriodo(int selector);
    void lkTipoMovFinancChange();
    // Navigation.
    void AbreMovimentoFinanceiro(int id);
    void btnConsultarMovimentoFinanceiroClick();
    void btnConsultarCredorDevedorClick();
    void btnHistoricoFinanceiroClick();
    void btnInstrucoesPagtoClick();
    void AbreConciliacaoOFX();
    void AbreSaldoContas();
    void IncluiMovimento();
    void AtualizaListasPesquisa();
    void AtualizaOpcoesAplicacao();
    // The batch engine: the refusals, the confirmation, each document of
    // the scope, the refresh.
    void AlteraDocumentosLote(finance::AcaoLote acao);
    finance::AlteracoesLote alteracoes() const;
    void btnDesmarcarTodosAlterarClick();
    void btnCancelarTransferenciaContaClick();
    void CarregaPadroesAgrupamento();
    void btnAgruparMovimentosClick();
    void AtualizaValoresAntecipacao();
    void MostraTarifaBancaria();
    void btnEvetivarRecetoAntecipadoClick();
    void btnBaixarDocumentoClick();
    void btnFazerTransferenciaClick();
    // 3E: "Recibo Agrupado", "Borderô de Documentos", "Planilha de
    // Documentos" over the scope; 3D: "Gerar Arquivo de Remessa".
    void BitBtn1Click();
    void btnGerarBorderoDocClick();
    void BitBtn6Click();
    void btnGerarArquivoRemessaClick();
    // Mode "O" opens the current row's document of the kind (1 the
    // statement, 2 the document to pay or receive, 3 the voucher).
    void AbreDocumentoFinanceiro(const QString& modo, int tipo);
    // The result's buttons enabled only while the search holds rows.
    void HabilitaBotoesResultado();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* montaBasica();
    QWidget* montaAvancada();
    QWidget* montaPesquisasProntas();
    QWidget* montaResultado();
    QWidget* montaAcoes();
    QWidget* montaProcessamentos();
    QWidget* montaAlteracoes();
    QWidget* montaCobrancaBancaria();
    QWidget* montaAgrupar();
    QWidget* montaRelatorios();
    QWidget* montaRemessaInstrucoes();
    std::pair<qint64, platform::Decimal> qtdeValorEscopo() const;
    void AtualizaListasAcoes();
    QWidget* montaPeriodo(int selector, const QString& titulo, QLineEdit*& inicial, const char* nomeInicial,
                          QLineEdit*& final, const char* nomeFinal, const QString& dica);
    std::pair<QLineEdit*, QLineEdit*> periodo(int selector) const;
    void mostraTotais();
    void mostraContadores();
    void tituloResultado();

    finance::forms::ModeloGradeMarcacao* modelo_ = nullptr;
    finance::AcessoGestao acesso_;
    bool acessoLido_ = false;
    // A ready-made search is running: it reset the filters itself, and its
    // ordering is part of it.
    bool pesquisaPronta_ = false;
};

namespace finance::forms {
void installSelecionarFormaPagto();
}
