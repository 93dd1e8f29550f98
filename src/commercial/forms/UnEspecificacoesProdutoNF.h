#pragma once

#include "commercial/UnEspecificacoesProdutoNF.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// "Detalhes do Produto": the modal editor of one product line of the
// operation open in the operation form. The opener sets the properties
// below; the editor reaches the operation form only through
// `frmNFComercio` (or the open operation form) and its invokable member
// AtualizaItemDetalhes, so it runs without one too.
class TfrmNFComercio;

class TfrmEspecificacoesProdutoNF : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNFComercioItem MEMBER iidNFComercioItem)
    Q_PROPERTY(int iidStNf MEMBER iidStNf)
    Q_PROPERTY(QString sAbaAtiva MEMBER sAbaAtiva)
    Q_PROPERTY(QString SCampoFocus MEMBER SCampoFocus)
public:
    explicit TfrmEspecificacoesProdutoNF(QWidget* parent = nullptr);

    int iidNFComercioItem = 0;
    int iidStNf = 0;  // 0: the header's, read on load
    QString sAbaAtiva;
    QString SCampoFocus;
    TfrmNFComercio* frmNFComercio = nullptr;  // the operation form that opened it

    // The editor's state (of the line as loaded and of the commands).
    commercial::DadosItemNF dados;
    commercial::PermissoesItem permissoes;
    int iidCentroCusto = 0;
    bool bAtualizarListaProduto = false;
    bool it_bAlterarComissao = false;
    QString it_sST_CALC_COMISSAO;
    int it_iidCST_IBS_CBS = 0;

    QTabWidget* pcPrincipal = nullptr;  // pages 1 to 6
    QTabWidget* pcGeral = nullptr;      // 1A to 1G
    QTabWidget* pcImpostos = nullptr;   // 3A to 3G
    QTabWidget* pcIBSCBS = nullptr;     // 5A to 5E
    QTabWidget* pcExterior = nullptr;   // 6A, 6B

    // The editors by column (line columns and IBS/CBS columns) and by the
    // name of what they show.
    QHash<QString, QLineEdit*> campos;
    QLineEdit* campo(const QString& nome) const { return campos.value(nome); }

    QPlainTextEdit* memoEspecificacoes = nullptr;
    QCheckBox* chkFreteIncluso = nullptr;
    QCheckBox* chkVendaAtipica = nullptr;
    QComboBox* lkClassificacao = nullptr;
    QLabel* lblComissaoSupervisor = nullptr;
    QLabel* lblInscricao = nullptr;
    QLabel* lblIE = nullptr;
    QList<QLabel*> rotulosBlocos;  // the block labels of page 5, in the order built
    QHash<QString, QLabel*> blocos;  // by block: DIF_UF, TRIB_UF, ..., GOV, AJUSTE

    QPushButton* btnFechar = nullptr;
    QPushButton* btnAlterarComissao = nullptr;
    QPushButton* btnAlterarReducao = nullptr;
    QPushButton* btnAlterarFrete = nullptr;
    QPushButton* btnUsarDesconto = nullptr;
    QPushButton* btnNovaAplicacaoICMS = nullptr;
    QPushButton* btnConsultarAplicacaoICMS = nullptr;
    QPushButton* btnConsultarRegraICMS = nullptr;
    QPushButton* btnConsultarCST = nullptr;
    QPushButton* btnConsultarClassificacao = nullptr;
    QPushButton* btnDetalhesCFOP1 = nullptr;
    QPushButton* btnDetalhesCFOP2 = nullptr;
    QPushButton* btnLoteAtual = nullptr;
    QPushButton* btnNovoLote = nullptr;
    QPushButton* btnNovoKit = nullptr;
    QPushButton* btnCentroCusto = nullptr;
    QToolButton* btnPrazoMais = nullptr;
    QToolButton* btnPrazoMenos = nullptr;

    // The close: validation, save, the operation form refreshed. False when
    // the editor stays open.
    bool fecha();
    // The commands.
    void AlterarComissaoClick();
    void AlterarReducaoClick();
    void AlterarFreteClick();
    void UsaDescontoVenda();
    void NovoKitClick();
    void SaidaNumeroKit();
    void AtualizaQtdeTotalKit();
    void CarregaLoteVendaAtual();
    void GeraNovoLoteVenda();
    void PrazoMais();
    void PrazoMenos();
    void SaidaPrazo();
    void AtualizaPosicaoEstoque();
    void PesquisaCentroCusto();
    void CarregaClassificacaoTributaria(int idClassificacao);
    void VerificaCFOPVendaForaEstado();
    void MostraDetalhesCFOP(const QString& cfop);
    void CriarAplicacaoRegraICMS();
    void ConsultaAplicacaoRegrasICMS();
    void ConsultaRegraICMS();
    void ConsultaCST();
    void ConsultaClassificacao();

    // What the editor hands to the save.
    commercial::EdicaoItemNF edicao() const;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Grupo { Fixo, Geral, Impostos, Situacoes, Supervisor, Reducao, Comissao, Frete };
    enum class Fonte { Linha, IBS, Texto };
    struct Campo {
        QLineEdit* ed = nullptr;
        QString nome;
        Fonte fonte = Fonte::Linha;
        int casas = -1;  // -1 text; 0..4 a number with those places; 9 a quantity
        Grupo grupo = Grupo::Fixo;
    };
    QLineEdit* novo(QFormLayout* f, const QString& rotulo, const QString& nome, Fonte fonte, int casas, Grupo grupo,
                    int maximo = 0);
    QWidget* pagina(QTabWidget* pc, const QString& titulo, QFormLayout** f);
    void monta();
    void carrega();
    void mostra();
    void aplicaPermissoes();
    void habilita(QLineEdit* ed, bool sim);
    void mostraBlocos();
    void primeiraPagina();
    // Opens a register after the editor closed (queued on the main window).
    void depoisDeFechar(std::function<void()> abrir);
    TfrmNFComercio* operacao() const;

    std::vector<Campo> lista_;
    bool carregado_ = false;
    bool fechando_ = false;
    bool comissaoLiberada_ = false;
    bool reducaoLiberada_ = false;
    bool freteLiberado_ = false;
};

// "Detalhes do CFOP": the CFOP, its description and its financial movement.
class TfrmDescricaoCFOPDetalhesItem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDescricaoCFOPDetalhesItem(QWidget* parent = nullptr);
    void pc_CarregaDados(const QString& cfop);
    QLineEdit* edtCFOP = nullptr;
    QPlainTextEdit* memoDescricao = nullptr;
    QLineEdit* edtTipoMovimento = nullptr;
    QPushButton* btnFechar = nullptr;
};

namespace commercial::forms {
void installEspecificacoesProdutoNF();
}
