#pragma once

#include "reports/UnRelResultadoVendas.h"
#include "shell/forms/UnParametroRelatorio.h"

#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QObject>
#include <array>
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

// "Resultado das Vendas por Produto": the sold items of a period with their
// cost, prices, freight, expenses, commissions and margins written to a
// workbook in "Excel", with the columns the user ticks.
class TfrmParRelResultadoVendaProduto : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelResultadoVendaProduto(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* btnSugerirDataVenda = nullptr;
    QComboBox* lkCliente = nullptr;
    QPushButton* btnPesquisarCliente = nullptr;
    QComboBox* lkVendedor = nullptr;
    QPushButton* btnPesquisarVendedor = nullptr;
    QComboBox* lkProduto = nullptr;
    QPushButton* btnPesquisarProduto = nullptr;
    QWidget* rgpCustoConsiderado = nullptr;
    std::array<QRadioButton*, 3> rbEstoque{};
    QComboBox* cbCustoConsiderado = nullptr;
    QComboBox* cbPrecoTabelaConsiderado = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    std::array<QCheckBox*, reports::resultado::kColunasResultadoVenda> colunas{};
    QPushButton* btnMarcarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnAbrirPasta = nullptr;

    // The workbook written, empty when the generation stopped.
    QString btnConfirmarClick();
    void btnAbrirPastaClick();
    void btnPesquisarClienteClick();
    void btnPesquisarVendedorClick();
    void btnPesquisarProdutoClick();
    void btnSugerirDataVendaClick();
    void lkProdutoChange();
    void dtInicioExit();
    void dtFinalExit();
    void marcaColunas(bool marcar);
    // A person key chosen for a lookup: -1 (nothing chosen) is kept as a
    // key that matches no document.
    static void defineChave(QComboBox* combo, int chave);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void captions();
};

// The layout of "Relatório de Custo das Saídas do Estoque": the rows of the
// period by operation class, with class totals and "Total Geral:". It lives
// as long as its preview.
class TfrmRelatorioCustoVendas : public QObject {
    Q_OBJECT
public:
    TfrmRelatorioCustoVendas(const std::vector<reports::resultado::LinhaCustoSaida>& linhas, const QString& titulo,
                             const QString& rotuloEmpresa, const QString& empresa, const QString& periodo,
                             const QString& nomeEmpresaParametro, const QString& mascaraQuantidade, QObject* parent = nullptr);

    platform::report::Report qr;
    platform::report::Element* lblTitulo = nullptr;
    platform::report::Element* qrlEmpresa = nullptr;
    platform::report::Element* qrlPeriodo = nullptr;
    platform::report::Element* imgLogoMarca = nullptr;  // the firm's logo, set by the run

    QWidget* Preview(QWidget* parent);

private:
    platform::report::MemoryRowSource fonte_;
};

// "Relatório de Custo das Saídas do Estoque".
class TfrmParRelCustoVendas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelCustoVendas(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLineEdit* EdtTitulo = nullptr;

    // The layout shown, null when the run stopped.
    TfrmRelatorioCustoVendas* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// The landscape layout of "Relatório de Resultado das Vendas": one line per
// document and the period's totals. It lives as long as its preview.
class TfrmRelatorioResultadoVenda : public QObject {
    Q_OBJECT
public:
    struct Cabecalho {
        QString titulo, rotuloEmpresa, empresa, rotuloVendedor, vendedor, rotuloCliente, cliente, periodo, nomeEmpresa;
        QImage logo;  // the firm's logo, none when not set
    };
    TfrmRelatorioResultadoVenda(const std::vector<reports::resultado::DocumentoResultadoVenda>& docs, const Cabecalho& c,
                                QObject* parent = nullptr);

    platform::report::Report qr;
    platform::report::Element* imgLogoMarca = nullptr;

    QWidget* Preview(QWidget* parent);

private:
    platform::report::MemoryRowSource fonte_;
};

// "Relatório de Resultado das Vendas".
class TfrmParRelResultadoVenda : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelResultadoVenda(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QCheckBox* ckbFechado = nullptr;
    QCheckBox* ckbImpresso = nullptr;
    QComboBox* lkCliente = nullptr;
    QComboBox* lkVendedor = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QComboBox* cbCustoConsiderado = nullptr;

    // The layout shown, null when the run stopped.
    TfrmRelatorioResultadoVenda* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelResultadoVendas();
}
