#pragma once

#include "finance/forms/UnConsultaComissaoEscalonada.h"
#include "shell/forms/Aberturas.h"

#include "commercial/UnPesquisaOperacaoComercial.h"
#include "platform/db/MemoryTable.h"
#include "shell/forms/UnFormPadrao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace commercial::forms {
class ModeloListaOperacoes;
}

// "Pesquisar Operações Comerciais": criteria on five tabs, the result in
// `cdsOperacao` with its marks, count and total, the re-sort in memory, and
// from a row the operation form, the per-document actions or the batch
// actions. The statement and the list are commercial's
// (UnPesquisaOperacaoComercial); the screen reads its controls into the
// criteria and shows the result.
class TfrmPesquisaOperacaoComercial : public TfrmFormPadrao,
                                      public shell::AbertaPeloPainel,
                                      public finance::forms::PesquisaDocumentosComissao {
    Q_OBJECT
public:
    // A shortcut of the control panel: the operations pending in the user's
    // departments, searched.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;
    void pesquisaDocumentosComissao(int idVendedor, int tipo, const QDate& inicioMes) override;
    explicit TfrmPesquisaOperacaoComercial(QWidget* parent = nullptr);
    ~TfrmPesquisaOperacaoComercial() override;

    // The result list, shared with the batch-actions dialog.
    platform::db::MemoryTable cdsOperacao;

    int it_iSugestaoData = 0;  // the range asking the period dialog: 1 emission ... 4 origin document

    QTabWidget* pcPrincipal = nullptr;  // "1. Parâmetros da Pesquisa", "2. Resultado da Pesquisa"
    QTabWidget* pcParametros = nullptr;
    // A. Dados Gerais
    QLineEdit *mskSerieDoc = nullptr, *mskRefCliente = nullptr, *mskNoVolume = nullptr, *mskNoDoc = nullptr;
    QLineEdit *mskNossaRef = nullptr, *mskCodigoInternoAuvo = nullptr, *mskNoSerieEquip = nullptr, *mskID = nullptr;
    QLineEdit* mkNrViagem = nullptr;
    QLineEdit *dtEmissaoInicial = nullptr, *dtEmissaoFinal = nullptr;
    QLineEdit *dtEntradaSaidaInicial = nullptr, *dtEntradaSaidaFinal = nullptr;
    QLineEdit *dtCancelamentoInicial = nullptr, *dtCancelamentoFinal = nullptr;
    QLineEdit *dtDocOrigemInicial = nullptr, *dtDocOrigemFinal = nullptr;
    // B. Pessoas
    QLabel *lblNossaEmpresa = nullptr, *lblTransportador = nullptr, *lblVendedor = nullptr;
    QComboBox *lkNossaEmpresa = nullptr, *lkRemetenteDestinatario = nullptr, *lkTransportador = nullptr,
              *lkVendedor = nullptr;
    // C. Tipo de Operação
    QComboBox *lkNaturezaOperacao = nullptr, *lkClasseOperacao = nullptr, *lkTipoEntradaSaida = nullptr,
              *cbTiposEspeciais = nullptr;
    // D. Situação
    QComboBox *cbSituacaoDocumento = nullptr, *lkFaseProcesso = nullptr, *cbLiberadoComercial = nullptr,
              *cbSituacaoCadastroAuvo = nullptr;
    QCheckBox* ckbPendenteDepto = nullptr;
    // E. Outras
    QLineEdit* mskChaveAcesso = nullptr;
    QCheckBox *ckbNFeEmpresa = nullptr, *ckbIgnorarDocCanceladoDentroMes = nullptr, *ckbCalcularComissao = nullptr,
              *ckbPagarComissao = nullptr, *ckbDescontarComissao = nullptr;
    QComboBox *lkTipoComissao = nullptr, *lkFormaPato = nullptr, *cbLiberadoFinanceiro = nullptr,
              *lkLocalSeparacao = nullptr;
    QPushButton *btnNovaPesquisa = nullptr, *btnPesquisar = nullptr;
    // 2. Resultado da Pesquisa
    QComboBox* cbOrdenacao = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton *btAtualizaPesqui = nullptr, *btnMarcarTodos = nullptr, *btnDesmarcarTodos = nullptr,
                *btnConsultarDocumento = nullptr, *btnOutrasAcoes = nullptr, *BitBtn1 = nullptr;
    // below both pages
    QLabel *lblQtde = nullptr, *lblValorTotal = nullptr;
    QPushButton *btnIncluirDocumento = nullptr, *btnFechar = nullptr;

    // The criteria as the controls hold them.
    commercial::CriteriosPesquisaOperacao criterios() const;

public slots:
    void btnPesquisarClick();
    void btnNovaPesquisaClick();
    void ConsultaOperacaoComercial(int iidNfComercio);

public:
    void LimpaParametros();
    void MarcaTodos(const QString& valor);
    void cbOrdenacaoChange();
    void btnConsultarDocumentoClick();
    void btnOutrasAcoesClick();
    void BitBtn1Click();
    void IncluiOperacao();
    // Toggles the mark of a row of the grid.
    void AlternaMarcaLinha(int linha);
    // The person search of a kind ("R", "E", "T", "V"): its id, -1 when given up.
    int PesquisaPessoa(const QString& tipo);
    void SugerePeriodo(int faixa);
    void LimpaPeriodo(int faixa);

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaDadosGerais(QWidget* aba);
    void montaPessoas(QWidget* aba);
    void montaTipoOperacao(QWidget* aba);
    void montaSituacao(QWidget* aba);
    void montaOutras(QWidget* aba);
    void montaResultado(QWidget* pagina);
    void AbreTabelasAuxiliares();
    void mostraTotais(qint64 qtde, const platform::Decimal& valor);
    std::pair<QLineEdit*, QLineEdit*> faixa(int numero) const;
    void saiuData(QLineEdit* esta, QLineEdit* outra);

    commercial::forms::ModeloListaOperacoes* modelo_ = nullptr;
};

namespace commercial::forms {
void installPesquisaOperacaoComercial();
}
