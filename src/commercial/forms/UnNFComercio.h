#pragma once

#include "shell/forms/Aberturas.h"

#include "commercial/UnCabecalhoOperacao.h"
#include "commercial/UnControleNFComercio.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnItensOperacao.h"
#include "commercial/UnPassosAcao.h"
#include "commercial/UnSeriesOperacao.h"
#include "commercial/UnSituacaoAdministrativa.h"
#include "commercial/UnRegrasOperacao.h"
#include "finance/UnParcelasOperacao.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnFormPadrao.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace platform::db {
class DataSource;
}
namespace platform::ui {
class FieldBinder;
}

// "Operações Comerciais": the screen of one commercial operation. It binds
// dmProdutos' header to the record toolbar and its widgets to
// commercial::ControleNFComercio, which owns the situation, the buttons'
// state, the header filter and the tab steps; the dataset rules
// (UnRegrasOperacao) own the defaults, checks and save.
class TfrmNFComercio : public TfrmFormPadrao,
                       public shell::UsesRecordToolbar,
                       public shell::SavesOwnRecord,
                       public shell::DeletesOwnRecord,
                       public commercial::TelaOperacaoComercial,
                       public commercial::TelaNFComercio,
                       public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    // A shortcut of the control panel: its person is the operation's, unless
    // only an employee (neither client nor supplier).
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    explicit TfrmNFComercio(QWidget* parent = nullptr);
    ~TfrmNFComercio() override;

    commercial::ControleNFComercio& controle() { return *controle_; }

    QTabWidget* pc = nullptr;
    platform::db::DataSource* dsPadrao = nullptr;

    // Tab 1: the header.
    QComboBox* RxDBLookupCombo9 = nullptr;   // operation type
    QComboBox* cmbEmpresa = nullptr;         // our company
    QComboBox* cmbDestinatario = nullptr;    // recipient/sender
    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtEmissao = nullptr;
    QLineEdit* edtEntradaSaida = nullptr;
    QPlainTextEdit* edtObservacoes = nullptr;
    // The operation type by internal code, the references, the stock
    // movement kind (read only), the totals and taxes (read only, written by
    // Calcular), volumes and weights.
    QComboBox* cmbNaturezaCodigo = nullptr;
    QLineEdit* edtNossoPedido = nullptr;
    QLineEdit* edtPedidoCliente = nullptr;
    QComboBox* cmbMovEstoque = nullptr;
    QGroupBox* grpTotais = nullptr;
    QGroupBox* grpVolumes = nullptr;
    QCheckBox* chkManterPeso = nullptr;  // "Manter Peso Informado"
    // The "BUSCA RÁPIDA" panel.
    QGroupBox* pnlBuscaRapida = nullptr;
    QLineEdit* edtBuscaNumero = nullptr;
    QLineEdit* edtBuscaSerie = nullptr;
    QLineEdit* edtBuscaEmissao = nullptr;
    QComboBox* cmbBuscaNatureza = nullptr;
    QComboBox* cmbBuscaSituacao = nullptr;
    QComboBox* cmbBuscaMovEstoque = nullptr;
    QPushButton* bttConsulta = nullptr;

    // Tab 9: the situation and its buttons.
    QLineEdit* DBEdit34 = nullptr;  // situation name
    QPushButton* btnCalcular = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnCopiarDocumento = nullptr;
    QPushButton* btnCancelarDocumento = nullptr;
    QPushButton* btnAtualizaEnderecos = nullptr;
    QPushButton* btnAtualizaContato = nullptr;
    QPushButton* btnAlterarSituacaoAberto = nullptr;
    QPushButton* btnAlterarSituacaoImpresso = nullptr;

    void bttConsultaClick();
    void AtualizaBarraRegistro();
    void ExecutaFiltroSQL(const commercial::FiltroCabecalho& filtro);
    void CaptionForm();

    // --- shell::SavesOwnRecord ---------------------------------------------------------------
    void salvaRegistro() override;
    // --- shell::DeletesOwnRecord: the operation with its tasks, its origin's
    // phase, its storage documents and the delete's log row.
    void excluiRegistro() override;

    // --- commercial::TelaOperacaoComercial --------------------------------------------------
    bool salvaBarra() override;
    void mostraBarra(bool visivel) override;
    void redesenha() override;
    void aplicaBotoesSituacao(const commercial::BotoesSituacao& b) override;

    // --- commercial::TelaNFComercio -----------------------------------------------------------
    void preparaNovaOperacao() override;
    void StatusBotoes(int idStNf) override;
    void salvaCabecalho() override;
    int naturezaEscolhida() override;
    void focaNatureza() override;
    int operacaoMostrada() override;
    // The lines' product codes and places are read while this form is the
    // active screen on "2.Produtos".
    bool mostraLocalizacaoItens() override;

    // --- item lines (tab 2) and equipment serial numbers (tab 6) -------------------------------
    // Handlers in UnNFComercioItens.cpp; the rules are commercial::ItensOperacao and
    // commercial::SeriesOperacao, which the tabs bind.
    struct DetalhesItensSeries;
    std::shared_ptr<DetalhesItensSeries> detalhes_;
    platform::db::DataSource* dsPadrao1 = nullptr;  // the item lines
    QTableView* RxDBGrid1 = nullptr;
    QComboBox* RxDBLookupCombo11 = nullptr;  // product by name
    QLineEdit* DBEdit14 = nullptr;           // NM_PRODUTO
    QLineEdit* DBEdit16 = nullptr;           // QT_PRODUTO
    QLineEdit* DBEdit17 = nullptr;           // VL_UNITARIO
    QLineEdit* DBEdit18 = nullptr;           // VL_TOTAL
    QCheckBox* mskManterValorUnitario = nullptr;  // ST_MANTER_PRECO
    QCheckBox* ckbManterComissao = nullptr;       // ST_MANTER_COMISSAO
    QLineEdit* DBEdit33 = nullptr;                // PO_COMISSAO
    QLabel* lblOrigemComissao = nullptr;          // where the type takes the item's commission from
    QLineEdit* DBEdit24 = nullptr;                // VL_IPI (read only)
    QLineEdit* DBEdit36 = nullptr;                // CD_SITUACAO_TRIBUTARIA (read only)
    QLineEdit* DBEdit22 = nullptr;                // PO_ALIQ_ICMS (read only)
    QLineEdit* DBEdit50 = nullptr;                // CD_CSOSN
    QLineEdit* DBEdit90 = nullptr;                // CD_CFOP
    QCheckBox* ckbFixarCFOP = nullptr;            // ST_FIXAR_CFOP
    QComboBox* RxDBLookupCombo21 = nullptr;       // CT_REVENDEDOR ("Uso")
    QLineEdit* DBEdit49 = nullptr;                // the header's VL_PRODUTOS (read only)
    QLabel* lblUnidade = nullptr;
    QLabel* lblItens = nullptr;
    QPushButton* btnIncluirItem = nullptr;
    QPushButton* btnSalvarItem = nullptr;
    QPushButton* btnExcluirItem = nullptr;
    QTableView* gradeSerie = nullptr;
    QComboBox* RxDBLookupCombo14 = nullptr;  // equipment
    QComboBox* lkCodigoEquipamento = nullptr;            // the equipment by its internal code
    QComboBox* lkCodigoFabricanteEquipamento = nullptr;  // the equipment by its maker's code
    QLineEdit* edtNoSerie = nullptr;
    QLineEdit* edtDescricaoEquipamento = nullptr;  // DS_PRODUTO
    QLineEdit* edtModelo = nullptr;                // NM_MODELO
    QLineEdit* edtVoltagem = nullptr;              // DS_VOLTAGEM
    QLineEdit* edtAcessorios = nullptr;            // DS_ACESSORIOS
    QLabel* lblPosicaoSerie = nullptr;
    QPushButton* bttIncluirSerie = nullptr;
    QPushButton* bttSalvarSerie = nullptr;
    QPushButton* bttExcluirSerie = nullptr;
    commercial::ItensOperacao& itens();
    commercial::SeriesOperacao& series();
    void montaAbasItensSeries(QWidget* abaItens, QWidget* abaSeries);
    void btnIncluirItemClick();
    void btnSalvarItemClick();
    void btnExcluirItemClick();
    // The grid's Enter and double click: the editor of the selected column.
    void focaEditorDaColunaItens();
    void bttIncluirSerieClick();
    void bttSalvarSerieClick();
    void bttExcluirSerieClick();
    // F2, F3, F5 on tabs 2 and 6; true when taken.
    bool teclaDetalhe(QKeyEvent* e);
    void HabilitaBotoesDetalhe();
    bool linhaPendente(commercial::Aba aba) override;
    void salvaLinha(commercial::Aba aba) override;
    void descartaLinha(commercial::Aba aba) override;
    void preparaAba(commercial::Aba aba) override;
    void habilitaGradeItens(bool sim) override;
    // After the item detail editor saved: the lines reopened on the line
    // (the whole list when asked), the header read again when asked.
    Q_INVOKABLE void AtualizaItemDetalhes(int idItem, bool recarregaLista, bool recarregaCabecalho);
    // Quick inclusion, the line editors' Enter, the grid walk, delete all.
    QLineEdit* Edit3 = nullptr;      // "Código do Produto (F12)"
    QLineEdit* MaskEdit2 = nullptr;  // "Qtde (F11)"
    QPushButton* btnExcluirProdutos = nullptr;  // "Excluir todos os produtos"
    void Edit3KeyPress();            // Enter in the code edit
    void ConfirmaCampoItem(const QString& campo);
    void RxDBGrid1KeyPress();        // Enter in the grid
    void RxDBGrid1DblClick();
    void btnExcluirProdutosClick();
    bool enterItens();  // Enter on tab 2; true when taken
    // Enabling by situation and line state, the product search and list, the
    // equipment actions of tab 6.
    QPushButton* btnPesquisaProduto = nullptr;       // "Pesquisar Produto (Alt + P)"
    QPushButton* btnConsultarProduto = nullptr;      // "Consultar Produto" (the line's product)
    QPushButton* Btn_Produto = nullptr;              // "Incluir um novo Produto"
    QPushButton* btnEspecificacoes = nullptr;        // "Detalhes" (Alt+E)
    QPushButton* btnPesquisarEquipamento = nullptr;
    QPushButton* btnIncluirProdutoDetalheTecnico = nullptr;  // "Incluir os equipamentos para rastreamento"
    QPushButton* btnExcluiTodosrEquipamentos = nullptr;      // "Excluir todos os equipamentos"
    QPushButton* btMostraEquip = nullptr;            // "Mostrar os equipamentos do cliente"
    QPushButton* btnAlterarNoSerie = nullptr;        // "Alterar Nº de Série"
    QTableView* gradeResumoProdutos = nullptr;       // ibqResumoProdutos
    int iIdItemNF = 0;  // product of the line last shown or clicked
    // The header's situation lets lines be added and changed (ABERTO, EM
    // EDIÇÃO); the other tabs' line buttons follow it.
    bool situacaoPermiteLinhas() const;
    // A line button by situation: enabled where the group holds it (one it
    // does not hold is left alone), disabled outside ABERTO and EM EDIÇÃO.
    void HabilitaBotaoSituacao(QAbstractButton* b) const;
    void HabilitaBotoesSituacao();
    void HabilitaValoresItem(bool sim);
    // The product list of the line: the first products of the operation
    // type whose name starts with `nome` and, with no name, the lines' own.
    void FiltraProdutosNatureza(int idNatOperacao, const QString& nome = QString());
    // The name typed in the product list: the list read again on it and its
    // matches offered.
    void ProcuraProdutoDigitado(const QString& nome);
    // The list shows the current line's product (added when the page read
    // lacks it); `refazLista` also puts back a name typed and not chosen.
    void mostraProdutoDaLinha(bool refazLista = false);
    void dsPadrao1StateChange();
    void dsPadrao1DataChange(int coluna);
    void btnPesquisaProdutoClick();
    void btnConsultarProdutoClick();
    void btnEspecificacoesClick();
    void btnPesquisarEquipamentoClick();
    void btnIncluirProdutoDetalheTecnicoClick();
    void btnExcluiTodosrEquipamentosClick();
    void btMostraEquipClick();
    void btnAlterarNoSerieClick();
    void AtualizaResumoProdutos();
    void montaAcoesItensSeries(QBoxLayout* botoesItens, QBoxLayout* abaSeries);
    // The line actions of tab 2 on a second row under the line buttons, once
    // every part of the form has added its own.
    void reparteAcoesItens();
    bool teclaAltItens(QKeyEvent* e);  // Alt+P, Alt+E, Alt+V on tab 2
    // "Sugerir o Valor Unitário (Alt + V)" (UnNFComercioSugestaoPreco.cpp).
    QPushButton* BitBtn6 = nullptr;
    void BitBtn6Click();
    // --- end of item lines and serial numbers ---------------------------------------------------
    // --- product suggestions and re-pricing (UnNFComercioSugestaoProdutos.cpp) ---
    QPushButton* btnSugerirProduto = nullptr;  // "Sugerir os Produtos" (tab 2)
    QPushButton* BitBtn15 = nullptr;           // "Atualizar Preço dos Produtos" (tab 9)
    void btnSugerirProdutoClick();
    void BitBtn15Click();
    void montaSugestaoProdutos(QBoxLayout* botoesItens);
    QWidget* montaFuncoesAdministrativas();
    // The lines again from the database, their count and the grid enabled.
    void reabreItensSugeridos();
    // --- end of product suggestions and re-pricing ---

    // --- Header: operation type and parties (UnNFComercioCabecalho.cpp) ----------------------
public:
    QComboBox* RxDBLookupCombo6 = nullptr;  // carrier
    QComboBox* lkTipoFrete = nullptr;       // ID_TP_FRETE, the document's freight type
    // The type a new document had before the last type change (0 once it
    // is stored): what that type suggested gives way to the next one's.
    int naturezaNovoDocumento_ = 0;
    QComboBox* dblVendedor = nullptr;       // seller
    QLineEdit* edtPlaca = nullptr;          // DS_PLACA_VEICULO
    QLineEdit* edtUFPlaca = nullptr;        // DS_UF_PLACA
    QLineEdit* edtContato = nullptr;        // NM_CONTATO
    QLabel* lblVendedor = nullptr;
    QLabel* lblParte = nullptr;
    QLabel* lblData = nullptr;
    QPushButton* btnDetalheComissao = nullptr;  // "Comissão (1)"

    // The form's state taken from the operation type and the document.
    int it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO = 0;
    int it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO = 0;
    QString cfop;
    QString stfinanceiro;
    QString sLancarDuplicata;
    // The operation type offers the commission suggestion (ID_SUGERIR_COMISSAO).
    bool sugerirComissaoNatureza = true;
    QString sTXTNatureza;
    QString sCalcularImpostos;
    QString sAlterarImpostos;
    QString sSomarICMSTotalDocumento;
    QString ErroPadrao = QStringLiteral("Este documento não pode ser CALCULADO.");
    QString sRetorno;
    commercial::ValoresDocumento valoresDocumento;

    void ConfiguraTelaNatureza();
    // What the operation type decides on the lines' editors and the tabs'
    // buttons (part of ConfiguraTelaNatureza).
    void aplicaNaturezaLinhas(const commercial::AdaptacaoNatureza& a);
    void RxDBLookupCombo2Change();  // the operation type changed
    void RxDBLookupCombo3Change();  // the recipient/sender changed
    // A recipient with a service of its own, for an operation type marked
    // to suggest it: header saved, the service line suggested and saved,
    // the document calculated.
    void SugereServicoDestinatario();
    void RxDBLookupCombo6Change();  // the carrier changed
    void dblVendedorChange();       // the seller changed
    void DBEdit25Change();          // another document shown
    void DBEdit17Exit();            // the item's unit price left
    void DBEdit11Change();          // products or services value changed
    void btnDetalheComissaoClick();
    void AbreListaTransportadores(int idNfComercio);
    QString RetornaUFCidadeFaturamento(int idCidade);
    void PesquisaDestinatario();    // Alt+R

private:
    void montaCabecalho(QFormLayout* form);
    void carregaListasCabecalho();
    bool teclaCabecalho(QKeyEvent* e);
    int idDocumentoMostrado_ = -1;
    // --- end of the header block -------------------------------------------------------------
    // --- header searches, register shortcuts and the contact (UnNFComercioParticipantes.cpp) ---
public:
    QPushButton* btnPesquisaPessoa = nullptr;             // "Pesquisar Remetente/Destinatário (Alt + R)"
    QPushButton* btnPesquisaNossaEmpresa = nullptr;       // "Pesquisar Nossa Zodurad (Alt + E)"
    QPushButton* btnPesquisaTransportador = nullptr;      // "Pesquisar Transportador (Alt + T)"
    QPushButton* btnPesquisaVendedor = nullptr;           // "Pesquisar Vendedor (Alt + V)"
    QPushButton* btnPesquisarNaturezaOperacao = nullptr;  // "Pesquisar Natureza de Operação"
    QPushButton* BitBtn4 = nullptr;   // "Consultar Nossa Zodurad"
    QPushButton* BitBtn5 = nullptr;   // "Consultar Natureza de Operação"
    QPushButton* BitBtn7 = nullptr;   // "Incluir um novo Equipamento (Informações Técnicas)"
    QPushButton* BitBtn8 = nullptr;   // "Consultar Equipamento (Informações Técnicas)"
    QPushButton* BitBtn9 = nullptr;   // "Consultar Conta para Cobrança"
    QPushButton* BitBtn10 = nullptr;  // "Copiar E-Mail"
    QPushButton* BitBtn12 = nullptr;  // "Incluir uma nova Forma de Pagamento"
    // Include buttons open the register on a new record (a person with the
    // role's category ticked); consult buttons open it on the header's key.
    QPushButton* btnIncluirEmpresa = nullptr;          // "Incluir um novo(a) Zodurad"
    QPushButton* btnIncluirRemetente = nullptr;        // "Incluir um novo Remetente / Destinatário"
    QPushButton* btnIncluirTransportador = nullptr;    // "Incluir um novo Transportador"
    QPushButton* btnIncluirVendedor = nullptr;         // "Incluir um novo Vendedor" / "... Comprador"
    QPushButton* btnIncluirNatureza = nullptr;         // "Inserir uma nova Natureza de Operação"
    QPushButton* btnConsultarRemetente = nullptr;      // "Consultar Remetente/Destinatário"
    QPushButton* btnConsultarTransportador = nullptr;  // "Consultar Transportador "
    QPushButton* btnConsultarVendedor = nullptr;       // "Consultar Vendedor " / "Consultar Comprador"
    QPointer<QWidget>& cadastroAberto(const char* classe);
    QMap<QString, QPointer<QWidget>> cadastrosAbertos_;
    void incluiCadastro(const char* classe, const char* categoria);
    void consultaPessoa(const char* campo);
    QLineEdit* DBEdit57 = nullptr;           // DS_EMAIL
    QComboBox* lkPesquisaMercado = nullptr;  // ID_CANAL_DIVULGACAO
    void btnPesquisaPessoaClick();
    void btnPesquisaNossaEmpresaClick();
    void btnPesquisaTransportadorClick();
    void btnPesquisaVendedorClick();
    void btnPesquisarNaturezaOperacaoClick();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn12Click();
    void RxDBLookupCombo1Change();  // our company: its register's button
    // The seller's register button: only with a seller shown and the group's right.
    void HabilitaConsultarVendedor();
    void RxDBLookupCombo4Change();  // the charging account: its register's button
    void btnAtualizarInfContatoClick();
    void btAtualizaEnderecoClick();

private:
    void montaParticipantes();
    void montaContatoDocumento();
    void carregaListasParticipantes();
    bool teclaParticipantes(QKeyEvent* e);
    // The person chosen in the search of that kind, with the header in edit;
    // 0 outside the situations or without a choice.
    int pesquisaPessoaCabecalho(const QString& tipo, std::initializer_list<int> situacoes);
    void abreCadastro(const char* classe, QPointer<QWidget>& tela, const char* campo, int chave);
    // --- end of the header searches ------------------------------------------------------------

    // --- Calcular (UnNFComercioCalculo.cpp) ------------------------------------------------------
public:
    bool bBotaoGerarParcelas = false;  // the calculation was started by "Gerar Parcelas"
    void btnCalcularClick();
    // Runs the calculation on the document shown (the print calls it too).
    commercial::FimAcao executaCalculo();

private:
    void montaCalculo();
    // --- end of Calcular -----------------------------------------------------------------------
    // --- Imprimir: print and issue (UnNFComercioImpressao.cpp) -------------------------------
public:
    // Set by the auxiliary-model window when it starts a print of the model chosen.
    bool bImprimirDocAux = false;
    bool bShowImprimirDocAux = false;
    QString modelodoc;
    bool imprimindo = false;
    commercial::EstadoImpressao estadoImpressao;
    void btnImprimirClick();

private:
    void ligaImpressao();
    // --- end of the print block ----------------------------------------------------------------
    // --- Document cancellation (UnNFComercioCancelamento.cpp) ---------------------------------
    // "Cancelar Documento": the refusals and the hand-over are
    // commercial::CancelaDocumento's; the form answers the acknowledgement and
    // opens the windows. The cancellation window sets bCancelarDocumento
    // through the property when it cancelled.
    Q_PROPERTY(bool bCancelarDocumento MEMBER bCancelarDocumento)
    // What the NF-e windows follow: the action ("imprimir", "cancelar",
    // "detalhe"), the issue written, whether the cancelled DANFE is printed.
    Q_PROPERTY(QString itAcaoNfe MEMBER itAcaoNfe)
    Q_PROPERTY(bool bImprimirNfeAcionado READ imprimirNfeAcionado WRITE setImprimirNfeAcionado)
    Q_PROPERTY(bool ImprimirDANFECancelamento MEMBER ImprimirDANFECancelamento)
public:
    QString itAcaoNfe;                // "cancelar" while a cancellation is under way
    bool bCancelarDocumento = false;
    bool ImprimirDANFECancelamento = false;
    bool imprimirNfeAcionado() const { return estadoImpressao.bImprimirNfeAcionado; }
    void setImprimirNfeAcionado(bool v) { estadoImpressao.bImprimirNfeAcionado = v; }
    // The situation the NF-e follow-up sets (IMPRESSO 3, CANCELADO 4), and
    // the cancel button once the NF-e is authorised.
    Q_INVOKABLE void StatusNF(int situacao);
    Q_INVOKABLE void HabilitaCancelamento();
    // Reads the operation's header again (after the NFS-e details wrote its
    // number).
    Q_INVOKABLE void RecarregaOperacao();
    void btnCancelarClick();
    // The acknowledgement box for an action ("cancelamentodoc"); true when
    // the user went on.
    Q_INVOKABLE bool PcMsgCiente(const QString& acao);
    void ligaCancelamento();  // binds the button (from the constructor)
    // CancelarDocumento: run by the cancellation and detail windows once the
    // cancellation is confirmed (or the document is marked as returned);
    // nothing while bCancelarDocumento is false.
    Q_INVOKABLE void CancelarDocumento(const QString& textoObservacao, bool devolvido);
    // --- end of document cancellation ------------------------------------------------------------
    // --- Tab 9: situation, stock, NF-e and print actions (UnNFComercioAcoes.cpp) ---------------
    // The logic is commercial::UnSituacoesOperacao, UnNFeOperacao and UnDespachoImpressao.
    QPushButton* btnCriarPendencia = nullptr;         // "Criar E/S Pendente"
    QPushButton* btnCancelarPendencia = nullptr;      // "Cancelar E/S Pendente"
    QPushButton* btnConsultarLogEvento = nullptr;     // "Consultar Log de Eventos"
    QPushButton* btnAlterarFaseProcesso = nullptr;    // "Alterar Fase"
    QPushButton* btnDetalhesNFe = nullptr;            // "Consultar Detalhes na Sefaz"
    QPushButton* btnConsultarNfeSEFA = nullptr;       // "Consultar no Site da Sefaz"
    QPushButton* btnConsultarSituacaoNfe = nullptr;   // "Consultar Situação na Sefaz"
    QPushButton* btnCopiarXML = nullptr;              // "Copiar Arquivo XML"
    QPushButton* btnRecuperarNFeExcluida = nullptr;   // "Recuperar NF-e Excluída"
    QPushButton* btnImprimirDuplicata = nullptr;      // "Duplicatas"
    QPushButton* btnImprimirBoleto = nullptr;         // "Boletos"
    QPushButton* btnSugerirTextoImpressao = nullptr;  // "Sugerir Informações"
    void btnSituacaoAbertoClick();
    void btnSituacaoImpressoClick();
    // Which of the pending E/S buttons shows, by the document's stock type.
    void mostraAcoesControle();

private:
    // The tab's action buttons laid out, and bound to their handlers.
    QWidget* montaAcoesControle();
    // Refuses the administrative move unless the user's group holds its
    // button (read from the rights as the button is used).
    void verificaDireitoSituacao(commercial::SituacaoAdministrativa s, const QPushButton* botao);
    void ligaAcoesControle();
    // --- end of tab 9's actions ----------------------------------------------------------------
    // --- storage documents (UnNFComercioArmazenagem.cpp) ---
    // The rules are commercial::UnArmazenagemDocumento; the storage details
    // dialog opens by class name, the deletion asks
    // TfrmConfirmarExcluirDocArmazenagem, which sets the flag below.
public:
    QPushButton* btnDetalhesArmazenagem = nullptr;  // "Detalhes da Armazenagem" (tab 2)
    QPushButton* BitBtn16 = nullptr;                // "Excluir Doc Armazenagem" (tab 9)
    QComboBox* lkLocalSeparacao = nullptr;          // the separation place ID_LOCAL_ARMAZENA (tab 8)
    bool bContinuarExcluirDocArmazenagem = false;
    void btnDetalhesArmazenagemClick();
    void BitBtn16Click();
    void montaArmazenagem(QWidget* abaDadosAdicionais);
    // --- end of storage documents ---
    // --- Tab 9: the returned and integrity marks, the operation class (UnNFComercioControle.cpp) ---
    // Shown when the tab is shown and whenever the shown document changes.
    // The two returned buttons (one visible at a time, by ST_DEVOLVIDO)
    // follow the group's right; "Alterar Integridade" follows the situation
    // (ABERTO only) and the group's right.
    QLabel* lblSituacaoDevolucao = nullptr;       // "DEVOLVIDO" / "NORMAL"
    QPushButton* btnAlterarDevolucao = nullptr;   // "Marcar como Devolvido"
    QPushButton* btnCancelarDevolucao = nullptr;  // "Desmarcar como Devolvido"
    QLabel* lblVerificarIntegridade = nullptr;    // "VERIFICAR" / "NÃO VERIFICAR"
    QPushButton* btnAlterarIntegridade = nullptr;
    QLineEdit* edtClasseOperacao = nullptr;       // the operation type's class, read only
    void mostraMarcasControle();

private:
    void montaMarcasControle(QGridLayout* aba);
    int idNatClasseMostrada_ = -1;  // the type whose class is shown; -1 reads it again
    // --- end of tab 9's marks ------------------------------------------------------------------------
    // --- service order, commercial and additional data of tabs 6, 7 and 8 (UnNFComercioDetalhes.cpp) ---
    // Each bound to its header column; the lists are read again on every
    // activation, the requester's captions when tab 7 is shown.
public:
    // Tab 6.
    QComboBox* lkTecnicoOrcamento = nullptr;     // ID_TECNICO_ORCAMENTO
    QComboBox* lkTecnicoConserto = nullptr;      // ID_TECNICO_CONSERTO
    QComboBox* lkTipoOperacaoTecnica = nullptr;  // ID_TP_OPERACAO
    QLineEdit* edtHorasTrabalhadas = nullptr;    // QT_HORAS_TRABALHADAS
    QLineEdit* edtNfPecas = nullptr;             // NO_NF_PECAS
    QLineEdit* edtEmissaoNf = nullptr;           // DT_EMISSAO_NF
    QLineEdit* edtNfServicos = nullptr;          // NO_NF_SERVICOS
    QLineEdit* edtDataEntrega = nullptr;         // DT_ENTREGA
    // Tab 7: the print options by column, the conditions, the request, the
    // phase (shown; "Alterar Fase" on tab 9 changes it) and the scheduling.
    QMap<QString, QCheckBox*> opcoesImpressao;
    QLineEdit* edtPrazoEntrega = nullptr;        // DS_PRAZO_ENTREGA
    QLineEdit* edtDiasValidade = nullptr;        // QT_DIAS_VALIDADE
    QLineEdit* edtDiasGarantia = nullptr;        // QT_DIAS_GARANTIA
    QLabel* lblSolicitante = nullptr;            // "Solicitante" or the parameter's caption
    QLineEdit* edtSolicitante = nullptr;         // NM_SOLICITANTE
    QLabel* lblModoSolicitacao = nullptr;        // "Modo de Solicitação" or the parameter's caption
    QComboBox* lkModoSolicitacao = nullptr;      // ID_SOLICITACAO
    QLineEdit* edtDataSolicitacao = nullptr;     // DT_SOLICITACAO
    QLineEdit* edtHoraSolicitacao = nullptr;     // HR_SOLICITACAO
    QCheckBox* chkEmergencia = nullptr;          // ST_EMERGENCIA
    QCheckBox* chkIndicacao = nullptr;           // ST_INDICACAO
    QCheckBox* chkVerificacao = nullptr;         // ST_VERIFICACAO
    QComboBox* lkFaseProcesso = nullptr;         // ID_SITUACAO_ORCAMENTO, read only
    QLineEdit* edtDataFase = nullptr;            // DT_SITUACAO_ORCAMENTO, read only
    QLineEdit* edtMotivoFinalizacao = nullptr;   // DS_MOTIVO_FINALIZACAO, read only
    QCheckBox* chkAgendamento = nullptr;         // ST_AGENDAMENTO
    QLineEdit* edtDataAgendamento = nullptr;     // DT_AGENDAMENTO
    QLineEdit* edtHoraAgendamento = nullptr;     // HR_AGENDAMENTO
    QLineEdit* edtObsAgendamento = nullptr;      // DS_OBS_AGENDAMENTO
    // Tab 8.
    QPlainTextEdit* DBMemoInfImpressao = nullptr;  // TX_INFORMACAO_IMPRESSAO
    QLineEdit* edtCarregamento = nullptr;          // DS_CARREGAMENTO
    QLineEdit* edtMotorista = nullptr;             // DS_MOTORISTA

private:
    void montaDetalhesOperacao();
    void carregaListasDetalhes();
    void voltaAoUltimoDocumento();
    int documentoAoSair_ = 0;  // the document shown when another screen became the active one
    bool saidaLigada_ = false;
    void mostraLegendasSolicitacao();
    // --- end of tabs 6, 7 and 8 ---
    // --- CT-e, MDF-e and transport data (UnNFComercioTransporte.cpp) ---
public:
    QPushButton* btnGerarMDFe = nullptr;            // "Gerar / Consultar MDF-e" (tab 7)
    QLineEdit* dbNrViagem = nullptr;                // ID_ATUALIZA_KIT, read only (tab 8)
    QPushButton* btAlterarViagem = nullptr;         // "Alterar / Copiar o Nº do Evento"
    QPushButton* tbnAlterarPlacaVeiculo = nullptr;  // "Alterar o Transportador e Placa do Veículo"
    QPushButton* BitBtn14 = nullptr;                // "Gerar / Consultar CT-e"
    QPushButton* btnConsultarRegistroPesagem = nullptr;  // "Consultar Registro de Pesagem"
    void btnGerarMDFeClick();
    void btnConsultarRegistroPesagemClick();
    void BitBtn14Click();
    void btAlterarViagemClick();
    void tbnAlterarPlacaVeiculoClick();

private:
    void montaDocumentosTransporte(QWidget* abaComercial, QWidget* abaAdicionais);
    void atualizaRegistroTransporte();
    // --- end of CT-e, MDF-e and transport data ---
    // --- copy (UnNFComercioCopia.cpp) ---
    // "Copiar Documento" prepares and shows TfrmDuplicaDocumento, then shows
    // the copy; "Alterar Integridade" binds or frees the document.
public:
    bool it_bCancelarAcaoImprimirAutomatico = false;  // the dialog made a copy
    void BtnDuplicarLancamentoClick();  // "Copiar Documento" (Alt+D)
    void btnAlterarIntegridadeClick();

private:
    void ligaCopia();
    // --- end of copy ---------------------------------------------------------------------------------
    // --- form state, edit lock and tab actions (UnNFComercioEstado.cpp) -------------------------
    // The rules are commercial::UnEstadoEdicao and commercial::UnAcoesAbasOperacao.
public:
    // HabilitaEdicaoDocumento walks the controls only while this is up; the
    // situation's change raises it just before the lock runs.
    bool bTestarCamposNota = false;
    // The edit lock: true opens, false closes (commercial::DecideTrava per control).
    void HabilitaEdicaoDocumento(bool abre);
    void btnAbrirClick();                        // "Abrir"
    QPushButton* btnMesmaPessoa = nullptr;       // "Mesma Pessoa" (quick search)
    void btnMesmaPessoaClick();
    // Tab 2.
    QLineEdit* DBEdit23 = nullptr;               // PO_ALIQ_IPI of the item
    QPushButton* btnAtualizarDescProdNF = nullptr;  // "Atualizar a Descrição p/ NF"
    QPushButton* BitBtn17 = nullptr;             // "Importar / Exportar Produtos"
    void btnAtualizarDescProdNFClick();
    void DBEdit23Exit();
    void BitBtn17Click();
    // Tab 3.
    QPushButton* btnAtualizarCentroCusto = nullptr;   // "Atualizar com o Centro de Custo deste Serviço"
    QPushButton* btnConsultarCentroCusto = nullptr;   // "Consultar o Centro de Custo"
    void btnAtualizarCentroCustoClick();
    void btnConsultarCentroCustoClick();
    // Tab 5.
    QPushButton* BitBtn11 = nullptr;             // "Comissão (2)"
    void BitBtn11Click();
    // Tab 8 "Dados Adicionais".
    QPlainTextEdit* DBMemo10 = nullptr;          // TX_USO_INTERNO
    QPlainTextEdit* DBMemo11 = nullptr;          // TX_MSG_FISCO
    QLineEdit* DBEdit37 = nullptr;               // VL_FRETE_PAGO
    QLineEdit* DBEdit88 = nullptr;               // CD_CHAVE_ACESSO_NFE
    QLineEdit* DBEdit69 = nullptr;               // VL_TOTAL_PESO_LIQ (tab 1)
    QLineEdit* DBEdit59 = nullptr;               // VL_TOTAL_PESO_BRUT (tab 1)
    QPushButton* BitBtn13 = nullptr;             // "Sugerir Texto para Uso Interno"
    QPushButton* btnCopiarValorFrete = nullptr;  // "Copiar o valor do Frete do Documento"
    QPushButton* btnOutrosImpostos = nullptr;    // "Valores Totais"
    QPushButton* btnInformacaoDI = nullptr;      // "Importação"
    QPushButton* btnInformacaoExportacao = nullptr;  // "Exportação"
    void BitBtn13Click();
    void btnCopiarValorFreteClick();
    void btnOutrosImpostosClick();
    void btnInformacaoDIClick();
    void btnInformacaoExportacaoClick();
    void TabSheet7Show();
    void DBEdit69Exit();
    void DBEdit59Exit();
    // Tab 6: the equipment lines one by one.
    QPushButton* btnAnterior = nullptr;  // "Mover para o equipamento anterior"
    QPushButton* btnProximo = nullptr;   // "Mover para o equipamento seguinte"
    void btnAnteriorClick();
    void btnProximoClick();
    QPushButton* btnAlterarDetalhesEquipamento = nullptr;  // "Alterar Detalhes Técnicos"

private:
    void ligaEstadoFormulario();
    void montaDadosAdicionais(QWidget* aba);
    void salvaItemPendente();          // "item saved first"
    void gravaCabecalho();             // post and commit of the header
    std::pair<int, int> travaAplicada_{-1, -1};  // document and situation the lock last ran for
    platform::ui::FieldBinder* binderItemIPI_ = nullptr;
    QString pesoLiquidoAnterior_;
    // The header's gross weight when its edit was entered (nothing: empty).
    std::optional<platform::Decimal> pesoBrutoAnterior_;
    // --- end of form state and tab actions --------------------------------------------------------
    // --- returns and origin documents (UnNFComercioDevolucao.cpp) --------------------------------
public:
    QPushButton* btnConsultarDocOrigem = nullptr;  // "Mostrar Doc. Origem"
    void btnAlterarDevolucaoClick();
    void btnCancelarDevolucaoClick();
    void btnConsultarDocOrigemClick();
    // The print's step for a printed copy whose type shows its origin: the
    // origin shown and linked to the copy.
    void MostraDocumentoOrigemImpresso(int idImpresso);

private:
    void ligaDevolucao();
    // --- end of returns and origin documents ------------------------------------------------------
    // --- installments (tab 5) ------------------------------------------------------------------
    // Handlers in UnNFComercioParcelas.cpp; the rules are finance::UnParcelasOperacao and
    // finance::UnParcelasPlano, on dmFinanceiro->IBQ_Financeiro_NF.
public:
    struct TelaParcelas;
    std::shared_ptr<TelaParcelas> telaParcelas_;
    platform::db::DataSource* dsPadrao2 = nullptr;  // the installments
    platform::ui::FieldBinder* binderParcelas_ = nullptr;
    // "Parâmetros para Geração das Parcelas" (the header).
    QComboBox* cmbContaCobranca = nullptr;    // ID_CONTA
    QComboBox* RxDBLookupCombo5 = nullptr;    // ID_PLANO_PAGTO
    QComboBox* cmbFormaPagto = nullptr;       // ID_TP_PAGTO
    QLineEdit* edtValorPrimeiraParc = nullptr;  // VL_PRIMEIRA_PARC
    QLineEdit* edtVencto1 = nullptr;            // DT_VENCTO1
    QCheckBox* CheckBoxIncluirFrete = nullptr;  // ST_INCLUIR_FRETE_PARC
    QCheckBox* CheckBoxImpostoAntec = nullptr;  // ST_IMPOSTO_ANTEC
    QLineEdit* edtValorFinanceiro = nullptr;    // VL_FINANCEIRO, read only
    // The installment being edited.
    QTableView* RxDBGrid2 = nullptr;
    QLineEdit* edtNoDocumento = nullptr;      // NO_DOCUMENTO
    QLineEdit* DBDateEdit3 = nullptr;         // DT_VENCTO
    QLineEdit* DBEdit40 = nullptr;            // VL_DOCUMENTO
    QComboBox* cmbContaParcela = nullptr;     // ID_CONTA
    QLineEdit* edtDocCobranca = nullptr;      // NO_DOC_COBRANCA
    QComboBox* cmbTipoPagtoParcela = nullptr;  // ID_TP_PAGTO
    QLineEdit* edtDataBaixa = nullptr;        // DT_BAIXA, read only
    QLineEdit* edtValorBaixa = nullptr;       // VL_BAIXA, read only
    QPushButton* btnIncluirDuplicata = nullptr;  // "Incluir (4)"
    QPushButton* btnSalvarDuplicata = nullptr;   // "Salvar (4)"
    QPushButton* btnExcluirDuplicata = nullptr;  // "Excluir (4)"
    QPushButton* btnGerarParc = nullptr;
    QPushButton* btnExcluirPagtos = nullptr;
    QPushButton* btnConsultarPlanoPagto = nullptr;
    QPushButton* btnConsultarFormaPagto = nullptr;
    QPushButton* BitBtn1 = nullptr;            // the installments in finance
    QPushButton* btnTipoCobranca = nullptr;    // a new account for collection
    QPushButton* BtnBancoCobranca = nullptr;   // a new payment plan
    bool Mudou_Plano_Pagto = false;
    bool bAvisoParcela = false;
    bool bDuplicatasBaixadas = false;
    QString parcela;  // the text of the installments grid's selected cell

    void montaAbaParcelas(QWidget* aba);
    void btnIncluirDuplicataClick();
    void btnSalvarDuplicataClick();
    void btnExcluirDuplicataClick();
    void btnGerarParcClick();
    void geraParcelasPeloCalculo();
    void btnExcluirPagtosClick();
    void btnConsultarPlanoPagtoClick();
    void btnConsultarFormaPagtoClick();
    void BitBtn1Click();
    // The accounts, payment plans and payment forms of the installments'
    // lists, read again (a register opened from the screen may have added one).
    void carregaListasPagamento();
    void btnTipoCobrancaClick();
    void BtnBancoCobrancaClick();
    void RxDBLookupCombo5Change();
    void DBEdit2Exit();
    void CheckBoxIncluirFreteClick();
    void DBEdit40Change();
    void VerificaDuplicatas();
    void dsPadrao2StateChange();
    void habilitaBotoesParcelas();
    // Opens the installments of the shown document (reload: even when open).
    void abreParcelas(bool recarrega);
    // F2, F3, F5 and Alt+G on tab 5; true when taken.
    bool teclaParcelas(QKeyEvent* e);
    // The discount details: "Desconto" on tab 5 (Alt+V there) and
    // "Detalhes do Desconto" on tab 1.
    QPushButton* btnDesconto = nullptr;
    QPushButton* btnDetalhesDesconto = nullptr;
    bool itDistribuirProduto = false;  // set by the dialog when it spread the discount over the lines
    void btnConsultaDescontoClick();
    bool parcelaPendente();
    void descartaParcela();

private:
    finance::FormularioParcela formularioParcela() const;
    void travaPrimeiraParcela();
    // --- end of installments --------------------------------------------------------------------

public:
    // --- labels ---------------------------------------------------------------------------------
    QPushButton* btnImprimirEtiquetaEmbalagem = nullptr;   // "Etiqueta para Embalagem"
    QPushButton* btnImprimirEtiquetaProduto = nullptr;     // "Etiqueta para Produtos"
    QPushButton* btnImprimirEtiquetaTransporte = nullptr;  // "Imprimir Etiqueta para Transporte"
    void btnImprimirEtiquetaEmbalagemClick();
    void btnImprimirEtiquetaProdutoClick();
    void btnImprimirEtiquetaTransporteClick();
    // The packaging-label button follows the operation type and the lines.
    void HabilitaEtiquetaEmbalagem();

private:
    void montaEtiquetasItens(QBoxLayout* botoesItens);
    void montaEtiquetaTransporte(QGridLayout* volumes, int linha);
    // Opens a label window, or brings forward the one already open.
    void abreTelaEtiqueta(const QString& classe, const QVariantMap& propriedades);
    // --- end of labels --------------------------------------------------------------------------
    // --- Tabs 3 and 4: service and expense lines (UnNFComercioServicosDespesas.cpp) ------------
    // The rules are commercial::UnLinhasServicoDespesa, on dmProdutos'
    // IBQ_Comercio_Servico and IBQ_NF_Comercio_Despesa.
public:
    struct TelaServicosDespesas;
    std::shared_ptr<TelaServicosDespesas> telaServicos_;
    platform::db::DataSource* DS_ServicoNF = nullptr;
    platform::db::DataSource* dsDespesasExtras = nullptr;
    QTableView* RxDBGrid3 = nullptr;               // the service lines
    QComboBox* lkCodigoServico = nullptr;          // ID_SERVICO, by code
    QPushButton* btnPesquisaServico = nullptr;     // "Pesquisar Serviço"
    QLineEdit* DBEdit60 = nullptr;                 // DS_SERVICO_NF
    QLineEdit* DBEdit51 = nullptr;                 // QT_SERVICO
    QLineEdit* DBEdit52 = nullptr;                 // VL_UNITARIO
    QLineEdit* Edt_ValorTotalServicos = nullptr;   // VL_TOTAL_SERVICO
    QLineEdit* DBEdit53 = nullptr;                 // PO_COMISSAO
    QPlainTextEdit* DBMemo2 = nullptr;             // TX_COMPLEMENTAR
    QComboBox* cmbExecutor = nullptr;              // ID_PESSOA
    QComboBox* lkCodigoCentroCusto = nullptr;      // ID_CENTRO_CUSTO by code, shown only
    QComboBox* lkCentroCusto = nullptr;            // ID_CENTRO_CUSTO by name, shown only
    QLineEdit* DBEdit48 = nullptr;                 // VL_TEMPO_PREVISTO
    QLineEdit* DBEdit70 = nullptr;                 // DH_INICIO
    QLineEdit* DBEdit71 = nullptr;                 // DH_FINAL
    QLabel* lblUnidadeServico = nullptr;
    QLabel* Label_QtdServico = nullptr;
    QLineEdit* DBEdt_VL_Servico = nullptr;         // the header's VL_SERVICO
    QPushButton* BtnIncluirServico = nullptr;      // "Incluir (2)"
    QPushButton* Btn_SalvarServico = nullptr;      // "Salvar (2)"
    QPushButton* BtnExcluirServico = nullptr;      // "Excluir (2)"
    QPushButton* btnSugerirServico = nullptr;      // "Sugerir os serviços da Pessoa (Alt + S)"
    std::vector<QLineEdit*> retencoesServico;      // ISS, IR, PIS, COFINS, CSLL retentions of the header
    QTableView* RxDBGrid4 = nullptr;               // the expenses
    QComboBox* RxDBLookupCombo20 = nullptr;        // ID_PRODUTO
    QLineEdit* DBEdit72 = nullptr;                 // DS_DESPESA
    QLineEdit* DBEdit73 = nullptr;                 // VL_DESPESA
    QCheckBox* DBCheckBox10 = nullptr;             // ST_INCLUIR_VALOR
    QLineEdit* DBDateEdit6 = nullptr;              // DT_DESPESA
    QLineEdit* DBEdit74 = nullptr;                 // NO_DOC_COMPROVANTE
    QLineEdit* curValorTotalDespesas = nullptr;
    QLineEdit* curValorTotalDespesasDiretas = nullptr;
    QPushButton* btnIncluirDespesa = nullptr;      // "Incluir (3)"
    QPushButton* btnSalvarDespesa = nullptr;       // "Salvar (3)"
    QPushButton* btnExcluirDespesa = nullptr;      // "Excluir (3)"
    void montaAbasServicosDespesas(QWidget* abaServicos, QWidget* abaDespesas);
    void BtnIncluirServicoClick();
    void Btn_SalvarServicoClick();
    void BtnExcluirServicoClick();
    void btnSugerirServicoClick();
    void btnPesquisaServicoClick();
    void btnIncluirDespesaClick();
    void btnSalvarDespesaClick();
    void btnExcluirDespesaClick();
    void habilitaBotoesServicosDespesas();
    void preparaAbaServicosDespesas(commercial::Aba aba);
    bool servicoOuDespesaPendente(commercial::Aba aba);
    bool teclaServicosDespesas(QKeyEvent* e);  // F2, F3, F5 and Alt+S on tabs 3 and 4
    void habilitaGradeServicos(bool sim) override;
    void habilitaGradeDespesas(bool sim) override;
    void habilitaExcluirServico(bool sim) override;
    void selecionaPagina(int aba) override;
    // --- end of service and expense lines ---------------------------------------------------------
    // --- Tab 7's agenda of tasks and tab 9's field-service link (UnNFComercioTarefas.cpp) --------
    // The rules are commercial::UnTarefasOperacao; the agenda and its report
    // are opened by class name.
public:
    QPushButton* btnIncluirTarefa = nullptr;             // "Incluir (6)"
    QPushButton* btnConsultarTarefas = nullptr;          // "Consultar"
    QPushButton* btnImprimirTarefa = nullptr;            // "Imprimir (2)"
    QLineEdit* DBEdit76 = nullptr;                       // CD_INTERNO_AUVO
    QLabel* lblStatusTarefaAuvo = nullptr;
    QPushButton* btnIncluirTarefaSistemaAuvo = nullptr;
    QPushButton* btnAlterarCodigoSistemaAuvo = nullptr;
    QPushButton* btnConsultarSistemaAuvo = nullptr;
    void IncluiTarefaAuvo();
    void MarcaTarefaAuvoPendente();
    void ConsultaTarefaAuvo();
    void MostraStatusTarefaAuvo();
    // True: the code's edit writable and white; false: read-only and silver.
    void HabilitaCodigoAuvo(bool habilita);
    void btnIncluirTarefaSistemaAuvoClick();
    void btnConsultarSistemaAuvoClick();
    void btnAlterarCodigoSistemaAuvoClick();
    void btnIncluirTarefaClick();
    void btnConsultarTarefasClick();
    void btnImprimirTarefaClick();
private:
    void montaTarefas(QWidget* abaDetalhes, QWidget* abaControle);
    void releOperacaoTarefas();  // a pending edit saved, the operation read again
    // --- end of tasks and field-service link -------------------------------------------------------
public:
    // --- technical texts and the item commission (UnNFComercioTextosTecnicos.cpp) ---
    // Alt+E on tab 3 edits the service line's technical details; tab 6's three
    // buttons the equipment line's texts; Alt+S on tab 2 suggests the
    // product line's commission.
    QPushButton* btnEspecificacoesServico = nullptr;  // "Alterar Especificações técnicas do produto (Alt + E)"
    QPushButton* btnDefeitoReclamado = nullptr;       // "Alterar Defeito Reclamado ( Sintoma )"
    QPushButton* btnDefeitoEncontrado = nullptr;      // "Alterar Defeito Encontrado ( Causa )"
    QPushButton* btnServicoExecutado = nullptr;       // "Alterar Serviço Executado ( Ação )"
    QPushButton* btnSugerirComissao = nullptr;        // "Sugerir a comissão do produto (Alt + S)"
    void montaTextosTecnicosServico(QFormLayout* dados);
    void montaTextosEquipamento(QBoxLayout* abaSeries);
    void montaSugestaoComissao(QBoxLayout* botoesItens);
    void btnEspecificacoesServicoClick();
    void btnDefeitoReclamadoClick();
    void btnDefeitoEncontradoClick();
    void btnServicoExecutadoClick();
    void btnSugerirComissaoClick();
    // --- end of technical texts and the item commission ---------------------------------------------

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    bool FormKeyPress(QKeyEvent* event) override;

private:
    void montaAbaPrincipal(QWidget* aba);
    void montaTotaisVolumes();
    void montaAbaControle(QWidget* aba);
    void carregaListas();
    // The operation types the user reaches, by name and by code (header and
    // quick search), again; each list keeps its choice.
    void carregaNaturezas();
    void pcChange(int indice);
    void dsPadraoStateChange();
    void DBEdit34Change();
    commercial::EntradaBotoesSituacao entradaBotoes() const;
    platform::db::DataSet& cabecalho() const;

    std::unique_ptr<commercial::ControleNFComercio> controle_;
    platform::ui::FieldBinder* binder_ = nullptr;
    bool atalho_ = false;  // Alt+n changes the page: no tab step
    QString sST_Pedir_Confirmacao;
};

namespace commercial::forms {
// Registers the commercial screens under their class names.
void installCommercialForms();
}  // namespace commercial::forms
