#pragma once

#include "shell/forms/Aberturas.h"

#include "platform/report/RowSource.h"
#include "reports/UnSelecaoOperacoes.h"
#include "reports/forms/UnGerarRelatorio.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QHash>
#include <optional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace reports::forms {

// What the layouts print besides the rows, taken when the user confirms.
struct ImpressaoOperacoes {
    bool produtos = false, servicos = false, tecnicos = false, origem = false, gerados = false, impostos = false;
    QString titulo = QStringLiteral("Relatório de Operações Comerciais");
    QString rotuloEmpresa = QStringLiteral("Zodurad:"), empresa = QStringLiteral("<TODAS>");
    QString rotuloVendedor = QStringLiteral("Vendedor:"), vendedor = QStringLiteral("<TODOS>");
    QString rotuloFase = QStringLiteral("Fase do Processo:"), fase;
    QString periodo;
    QString mascaraValor = QStringLiteral("###,##0.00"), mascaraQuantidade = QStringLiteral("###,##0.00");
};

}  // namespace reports::forms

// "Relatório de Operações Comerciais": the documents of a selection with
// their optional details, the grand totals and the kind summary, followed by
// the class, operation-type and payment-type summaries, laid out as one
// document.
class TfrmRelatorioEntradaSaida : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelatorioEntradaSaida(QWidget* parent = nullptr);
    ~TfrmRelatorioEntradaSaida() override;

    // Opens the selection's list; false when no document matches. The
    // rows are read as the layout walks them: the list a block of
    // documents ahead, with one statement per detail kind for each block
    // (by the documents' keys); each summary is read when its turn comes.
    // The transaction must outlive the layouts.
    bool Carrega(platform::db::Transaction& tr, const reports::SelecaoOperacoes& selecao,
                 const reports::forms::ImpressaoOperacoes& impressao);
    // The same on a transaction of the report's own, so a commit of the
    // general transaction cuts no cursor the layout still reads.
    bool Carrega(platform::db::Database& db, const reports::SelecaoOperacoes& selecao,
                 const reports::forms::ImpressaoOperacoes& impressao);

    // The four layouts as one document.
    platform::report::Document GeraComposto();
    // The composite laid out page by page, for the preview.
    std::unique_ptr<platform::report::Pagination> PaginaComposto();
    platform::ui::ReportPreview* PreviewComposto();

    reports::ResumoTipo resumo;
    // The running totals of the last layout pass.
    platform::Decimal nValorTotal, nValorIR, nValorProdutos, nValorIpi, nValorFrete, nValorSeguro, nValorDespesas,
        nValorICMSSubst, nValorServicos, nValorDescontos, nValorICMS;

    platform::report::Report qrClasse, qrNatureza, qrFormaPagto;

private:
    struct Detalhe;
    class Lista;
    void montaDetalhe();
    void montaResumos();
    Detalhe& detalhe(reports::DetalheOperacoes d);
    // The sub-details of a block of listed documents.
    void carregaBloco(const std::vector<int>& ids);
    void calculaResumoTipo();

    reports::forms::ImpressaoOperacoes impressao_;
    reports::SelecaoOperacoes selecao_;
    platform::db::Transaction* tr_ = nullptr;
    std::unique_ptr<platform::db::Transaction> propria_;
    std::unique_ptr<reports::LeitorDetalhes> leitor_;
    std::unique_ptr<Lista> notas_;
    std::unique_ptr<platform::report::MemoryRowSource> classes_, naturezas_, formas_;
    bool resumoCalculado_ = false;
    std::vector<std::unique_ptr<Detalhe>> detalhes_;
    QHash<int, std::vector<QVariant>> origens_;
    QStringList colOrigem_;
};

// The parameters of the commercial operations report, on five tabs.
class TfrmParRelatorioEntradaSaida : public TfrmParametroRelatorio, public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    explicit TfrmParRelatorioEntradaSaida(QWidget* parent = nullptr);
    // A shortcut of the control panel: the sales of the person as issuer.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    QTabWidget* PageControl1 = nullptr;
    reports::forms::ComboChave *LkEmpresa = nullptr, *lkOperacao = nullptr, *lkClasseOperacao = nullptr,
                               *lkModelo = nullptr, *lkTipoDoc = nullptr, *lkEmitente = nullptr, *lkGrupoEmpresa = nullptr,
                               *lkVendedor = nullptr, *lkTecnicoConserto = nullptr, *lkRegiaoVenda = nullptr,
                               *lkFaseOperacao = nullptr;
    QLabel *Label2 = nullptr, *Label6 = nullptr, *Label12 = nullptr;
    QCheckBox *chkPeriodo = nullptr, *chkDtEntradaSaida = nullptr, *ckbFaseProcesso = nullptr, *ckbFaseDiferente = nullptr;
    QDateEdit *DataInicial = nullptr, *DataFinal = nullptr, *DataIniEntradaSaida = nullptr, *DataFimEntradaSaida = nullptr,
              *dtInicialFaseProcesso = nullptr, *dtFinalFaseProcesseo = nullptr;
    QToolButton* btnPesquisarNaturezaOperacao = nullptr;
    // "Entrada", "Saída", "Entrada sem Movimento", "Saída sem Movimento",
    // "Entrada Pendente", "Saída Pendente".
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QCheckBox *CheckBox_Compra = nullptr, *cb_Servicos_Requisitados = nullptr, *cb_Servicos_Prestados = nullptr,
              *CheckBox_Venda = nullptr, *cb_bonificacao = nullptr, *cb_Doacao = nullptr, *cb_Devolucao = nullptr,
              *cb_Retorno = nullptr;
    QCheckBox *chkAberto = nullptr, *chkFechado = nullptr, *chkImpresso = nullptr, *chkCancelado = nullptr,
              *chkEmEdicao = nullptr, *chkExcluido = nullptr, *chkArquivado = nullptr;
    QRadioButton *rdpProprio = nullptr, *rdpTerceiros = nullptr, *rdpTodos = nullptr;
    QRadioButton *rdgNaoDevolvido = nullptr, *rdgDevolvido = nullptr, *rdgTodos = nullptr;
    QCheckBox *cbDetalhes = nullptr, *cbDetalhesServicos = nullptr, *ckbInformacoesTecnicas = nullptr,
              *cbxDocOrigem = nullptr, *chbGerado = nullptr, *cbxImposto = nullptr;
    QComboBox* cbOrdenacao = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QLineEdit* edtSerie = nullptr;
    QCheckBox* ckbVerificarNumeracao = nullptr;
    QPushButton* btnGeraPlanilha = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge = nullptr;

    // The options as the controls hold them.
    reports::OpcoesOperacoes Opcoes() const;
    reports::forms::ImpressaoOperacoes Impressao() const;

    // Runs the report: the seller restriction, the rows, the preview. The
    // layout form shown, or null when nothing runs.
    TfrmRelatorioEntradaSaida* btnConfirmarClick();
    // "&Gerar Arquivo do Excel": the same documents, one row each, in
    // "Excel/<Nome do Relatório>.xlsx", then opened. The path written, or
    // empty when nothing was.
    QString GerarPlanilhaOperacoes();
    void btnGeraPlanilhaClick();
    void btnPesquisarNaturezaOperacaoClick();
    void ckbVerificarNumeracaoXMLClick();

protected:
    void FormShow() override;

private:
    // The report's selection for the logged user: his seller restriction
    // told (none when he is restricted without a person).
    std::optional<reports::SelecaoOperacoes> Selecao();
};
