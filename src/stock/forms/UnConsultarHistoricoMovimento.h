#pragma once

#include "shell/forms/Aberturas.h"

#include "shell/forms/UnFormPadrao.h"
#include "stock/UnConsultarHistoricoMovimento.h"

#include <QComboBox>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace stock::forms {
class ModeloHistorico;

// A lookup of the filters: its key as its data; the control panel's
// shortcuts preset it through setKeyValue (a key not in its list stays the
// key and matches nothing).
class LookupHistorico : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QVariant keyValue() const { return currentData(); }
    Q_INVOKABLE void setKeyValue(const QVariant& chave);
};
}  // namespace stock::forms

// "Consultar Histórico Comercial": the filters on the first tab, then the
// documents, product items, service lines and equipment of the operations
// they select on four tabs, with the summaries by kind of movement. The
// statements are stock's (UnConsultarHistoricoMovimento); the screen reads
// its controls into the filters and shows what the searches return.
class TfrmConsultarHistoricoMovimento : public TfrmFormPadrao, public shell::AbertaPeloPainel, public shell::HistoricoComercial {
    Q_OBJECT
public:
    // A shortcut of the control panel: the person as the party; the product
    // as the product searched (the equipment for shortcut 37), its box ticked.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    explicit TfrmConsultarHistoricoMovimento(QWidget* parent = nullptr);
    ~TfrmConsultarHistoricoMovimento() override;

    QTabWidget* pc = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet6 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr;
    // 1. Parâmetros para Pesquisa
    QLineEdit *Dt_Inicial = nullptr, *Dt_Final = nullptr;
    QComboBox *Lk_Dest_Remetente = nullptr, *Lk_Empresa = nullptr, *Lk_Operacao = nullptr, *lkTipoMovimento = nullptr,
              *lkClasseOperacao = nullptr, *LK_Vendedor = nullptr, *lkFaseProcesso = nullptr, *cbOrdenarPor = nullptr;
    QLabel *lblEmpresa = nullptr, *lblVendedor = nullptr;
    QLineEdit *edtRefCliente = nullptr, *edtNossaRef = nullptr, *edtLoteFabricacao = nullptr, *edtLoteVenda = nullptr;
    QCheckBox *ckbProdutos = nullptr, *ckbServico = nullptr, *ckbInformacoesTecnicas = nullptr;
    QComboBox *Lk_Produto = nullptr, *lkServico = nullptr, *lkInformacoesTecnicas = nullptr;
    QToolButton *btnPesquisaProduto = nullptr, *btnPesquisaServico = nullptr, *btnHistoricoTecnico = nullptr;
    QCheckBox* ckbSituacao[stock::kSituacoesHistorico] = {};
    QCheckBox* ckbSituacaoDevolvido = nullptr;
    QPushButton *BitBtn14 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr, *BitBtn13 = nullptr,
                *btnEntradaPendenteProduto = nullptr;
    // 2. Histórico de Documentos
    QTableView* DBGrid4 = nullptr;
    QLabel* lblQtdeDocumento = nullptr;
    QPushButton* btnGerarExcelDocumento = nullptr;
    // 3. Histórico de Produtos
    QTableView* DBGrid_Pesquisa = nullptr;
    QTableWidget* gridResumoProdutos = nullptr;
    QPushButton *btnConsultarDocumento1 = nullptr, *BtnConsultarDestinatario = nullptr, *BtnConsultarCompVend = nullptr,
                *btnTransportador = nullptr, *BitBtn4 = nullptr, *btnAlteraQtde = nullptr, *btnEstoqueDisponivel = nullptr,
                *BitBtn12 = nullptr, *btnGeraPlanilha = nullptr;
    QLabel *lblCompradorProduto = nullptr, *lblRemetenteProduto = nullptr;
    // 4. Histórico de Serviços
    QTableView* DBGrid2 = nullptr;
    QTableWidget* gridResumoServicos = nullptr;
    QPushButton *btnConsultarDocumento2 = nullptr, *BitBtn2 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr;
    // 5. Histórico Técnico
    QTableView* DBGrid3 = nullptr;
    QPushButton *btnConsultarDocumento3 = nullptr, *BitBtn3 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;
    // footer
    QPushButton *sbPesquisar = nullptr, *BitBtn15 = nullptr;
    QProgressBar* Gauge = nullptr;
    QLabel* lblAguarde = nullptr;

    bool bPesquisaPendente = false;
    bool bCalcEstoque = false;
    int it_iSugestaoData = 0;

    const stock::TabelaHistorico& documentos() const { return documentos_; }
    const stock::TabelaHistorico& produtos() const { return produtos_; }
    const stock::TabelaHistorico& servicos() const { return servicos_; }
    const stock::TabelaHistorico& equipamentos() const { return equipamentos_; }
    const stock::ResumoProdutosHistorico& resumoProdutos() const { return resumoProdutos_; }
    const stock::ResumoServicosHistorico& resumoServicos() const { return resumoServicos_; }

    // The filters as the controls hold them.
    stock::FiltrosHistorico filtros() const;

public slots:
    void sbPesquisarClick();
    // The product register's purchase (-1) or sales (-2) history of a product.
    void HistoricoProduto(int idProduto, int idClasseOperacao) override;
    // The person register's history of a person: the last 120 days.
    void HistoricoPessoa(int idPessoa) override;

public:
    void PesquisaDocumentos();
    void PesquisaProdutos();
    void PesquisaServicos();
    void PesquisaEquipamentos();
    void SaidasPendentes();
    void EntradasPendentes();
    // "Consultar Documento" of a result tab (1 documents ... 4 equipment).
    void ConsultaDocumento(int aba);
    void btnAlteraQtdeClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaParametros(QWidget* aba);
    QWidget* montaDocumentos();
    QWidget* montaProdutos();
    QWidget* montaServicos();
    QWidget* montaEquipamentos();
    void abreListas();
    void mudouAba(int indice);
    void habilitaBotoes();
    void mostraDetalhe(int aba);
    void mostraResumoProdutos();
    void mostraResumoServicos();
    void sugerePeriodo();
    void saiuData(QLineEdit* esta, QLineEdit* outra);
    void passo(int posicao);
    // The row shown by a result grid (-1 without one).
    int linhaAtual(QTableView* grade) const;
    const stock::TabelaHistorico& tabela(int aba) const;
    QTableView* grade(int aba) const;
    void abrePessoa(int aba, const char* coluna, bool reaproveita);
    void abreNatureza(int aba);
    // The product and person registers open meanwhile: off while the
    // inquiry is open.
    void habilitaCadastros(bool ligar);
    void rotulaCategorias();

    stock::TabelaHistorico documentos_, produtos_, servicos_, equipamentos_;
    stock::ResumoProdutosHistorico resumoProdutos_;
    stock::ResumoServicosHistorico resumoServicos_;
    stock::ParametrosHistorico parametros_;
    stock::forms::ModeloHistorico *modeloDocumentos_ = nullptr, *modeloProdutos_ = nullptr, *modeloServicos_ = nullptr,
                                  *modeloEquipamentos_ = nullptr;
    // The detail panels: label per column of the current row.
    struct Detalhe {
        int aba;
        QLabel* valor;
        const char* coluna;
    };
    std::vector<Detalhe> detalhes_;
    QLabel *lblCidade_ = nullptr, *lblBairro_ = nullptr, *lblEstado_ = nullptr;
    QList<QLabel*> rotulosVendedor_, rotulosTransportador_, rotulosEmpresa_;
};

namespace stock::forms {
void installConsultarHistoricoMovimento();
}
