#pragma once

#include "reports/UnRelVendas.h"
#include "shell/forms/UnParametroRelatorio.h"

#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QObject>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;

// The layout every sales report prints with: a page header (logo, title,
// the filters chosen, the period), optionally one group level with its
// header and footer, the detail, a summary and a page footer; a child band
// after the detail and after the summary when asked. It lives as long as
// its preview.
class TfrmRelatorioVendas : public QObject {
    Q_OBJECT
public:
    using Expressao = std::function<QVariant(const platform::report::Context&)>;
    struct Coluna {
        QString titulo;
        int largura = 0;
        bool numero = false;  // right-aligned
        QString campo;        // the detail's field, or
        Expressao detalhe;    // an expression of the row
        QString mascara;
        Expressao rodapeGrupo;  // the group footer's figure
        Expressao resumo;       // the summary's figure
    };
    struct Descricao {
        QString titulo, tituloJob;
        std::vector<std::pair<QString, QString>> filtros;  // caption, chosen text
        QStringList notas;                                 // full-width lines under the filters
        QString periodo;
        reports::vendas::ParametrosRelVendas parametros;
        QStringList campos;
        QStringList somas;  // the fields the footers' and summary's figures sum
        std::vector<Coluna> colunas;
        QString campoGrupo;                // empty: no group
        Expressao cabecalhoGrupo;          // the group header's caption
        Expressao rotuloRodapeGrupo;       // the group footer's caption
        QString rotuloResumo;              // "Total Geral:"
        Expressao linhaDetalhe;            // the detail's child line, when set
        Expressao linhaResumo;             // the summary's child line, when set
        Expressao rodapeGrupoExtra;        // a second line of the group footer, when set
    };
    TfrmRelatorioVendas(Descricao d, QObject* parent = nullptr);

    platform::report::Report qr;
    platform::report::MemoryRowSource& fonte() { return fonte_; }

    QWidget* Preview(QWidget* parent);

private:
    Descricao d_;
    platform::report::MemoryRowSource fonte_;
};

// What the eight parameter forms share: the company, the period, the
// lookups each adds, the report name, the user's restrictions and the
// preview.
class TfrmParRelVendasBase : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    QLabel* lblEmpresa = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* lblAte = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;

    // The layout shown, null when the run stopped.
    virtual TfrmRelatorioVendas* btnConfirmarClick() = 0;

protected:
    TfrmParRelVendasBase(const char* nome, const QString& caption, const QString& rotuloPeriodo, const QString& vazioEmpresa,
                         QWidget* parent);
    void FormShow() override;
    void FormActivate() override;

    QComboBox* lookup(const char* nome, const QString& rotulo, const char* lista, const char* texto,
                      const QString& vazio);
    void nomeRelatorio(const QString& padrao);
    QCheckBox* caixa(const char* nome, const QString& texto);
    // The period, the company and the login's restrictions (refused when
    // the user sees only his own operations and has no seller linked).
    reports::vendas::FiltroVendas filtro();
    std::optional<int> chave(const QComboBox* c) const;
    QString periodo(const QString& separador) const;
    TfrmRelatorioVendas* mostra(TfrmRelatorioVendas::Descricao d);

    QFormLayout* form_ = nullptr;

private:
    struct Lookup {
        QComboBox* combo;
        QString lista, texto, vazio;
    };
    std::vector<Lookup> lookups_;
    QString vazioEmpresa_;
    // The user the last filter was read for, whose restriction the header says.
    int codusuario_ = 0;
    int vendedorRestrito_ = 0;
};

// "Relatório de Vendas por Produto": every item line, by product.
class TfrmParRelatorioVendasProduto : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelatorioVendasProduto(QWidget* parent = nullptr);
    QComboBox *lkGrupoProduto = nullptr, *lkTipoProduto = nullptr, *lkAplicacaoProduto = nullptr, *lkProduto = nullptr;
    TfrmRelatorioVendas* btnConfirmarClick() override;
};

// "Relatório de Resumo das Vendas por Produto": one line per product, with
// profit and margin when asked.
class TfrmParRelResumoVendasProduto : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelResumoVendasProduto(QWidget* parent = nullptr);
    QComboBox *lkGrupoProduto = nullptr, *lkTipoProduto = nullptr, *lkAplicacaoProduto = nullptr, *lkProdutoBase = nullptr,
              *lkProduto = nullptr, *cbOrdem = nullptr;
    QCheckBox* ckbCustoMargem = nullptr;
    TfrmRelatorioVendas* btnConfirmarClick() override;

protected:
    void FormShow() override;
};

// "Relatório de Vendas por Região" and "Relatório de Vendas por Estado".
class TfrmParRelVendasRegiao : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelVendasRegiao(QWidget* parent = nullptr);
    QComboBox *Lk_Produto = nullptr, *LkEstado = nullptr;
    TfrmRelatorioVendas* btnConfirmarClick() override;

protected:
    void FormShow() override;
};

class TfrmParRelVendasPorEstado : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelVendasPorEstado(QWidget* parent = nullptr);
    TfrmRelatorioVendas* btnConfirmarClick() override;
};

// "Relatório de Vendas por Plano de Pagamento".
class TfrmParRelVendasPlanoPagamento : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelVendasPlanoPagamento(QWidget* parent = nullptr);
    TfrmRelatorioVendas* btnConfirmarClick() override;
};

// "Relatório de Resumo das Vendas por Vendedor".
class TfrmParRelResumoVendasVendedor : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelResumoVendasVendedor(QWidget* parent = nullptr);
    QComboBox* cbOrdem = nullptr;
    TfrmRelatorioVendas* btnConfirmarClick() override;

protected:
    void FormShow() override;
};

// "Relatório de Resumo das Vendas por Grupo de Produto".
class TfrmParRelResumoVendaGrupoProduto : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelResumoVendaGrupoProduto(QWidget* parent = nullptr);
    QComboBox *lkVendedor = nullptr, *lkGrupoEmpresa = nullptr, *lkEstadoCliente = nullptr;
    QCheckBox *ckbBonificacao = nullptr, *ckbDoacao = nullptr;
    TfrmRelatorioVendas* btnConfirmarClick() override;
};

// "Relatório de Vendas por Produto Base".
class TfrmParRelVendaProdutoBase : public TfrmParRelVendasBase {
    Q_OBJECT
public:
    explicit TfrmParRelVendaProdutoBase(QWidget* parent = nullptr);
    QComboBox *lkTipoProduto = nullptr, *lkGrupoProduto = nullptr, *lkAplicacaoProduto = nullptr;
    TfrmRelatorioVendas* btnConfirmarClick() override;
};

namespace reports::forms {
void installRelVendas();
}
