#pragma once

#include "platform/db/Sql.h"
#include "platform/report/Renderer.h"
#include "platform/report/RowSource.h"
#include "reports/UnRelComissoes.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QImage>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class ReportPreview;
}

// --- the slip of one document ---------------------------------------------------------------

// What the slip prints of a document: its row as the split dialog holds
// it (the persons, percentages and amounts not saved yet included), the
// items and the persons' names read for it.
struct BorderoComissao {
    QString numero, serie, cliente, empresa;
    QDate emissao;
    platform::Decimal desconto, baseComissao, valorProdutos, comissaoTotal, poTotal;
    QString comissaoVenda;  // the dialog's "Comissão da Venda" as shown
    int protocolo = 0;      // id_comissao_gerada
    std::vector<reports::comissoes::ItemBorderoComissao> itens;
    struct Pessoa {
        int id = 0;
        QString nome;
        bool adicional = false, antecipado = false;
        platform::Decimal percentual, valor;
    };
    std::array<Pessoa, 5> pessoas;  // the seller, then commissioned 2 to 5
};

// The slip's data from the document row of the split dialog.
BorderoComissao LeBorderoComissao(const platform::db::DataSet& nf, platform::db::Transaction& tr, platform::Decimal valorProdutos,
                                  const QString& comissaoVenda);

// "Borderô de Comissões": the products with their commission, then the
// persons credited at billing (layout 2) and on receipt (layout 3), laid
// out as one document.
class Tfrmrel_detalhesComissao : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit Tfrmrel_detalhesComissao(QWidget* parent = nullptr);
    ~Tfrmrel_detalhesComissao() override;

    void Carrega(const BorderoComissao& b);
    platform::report::Document GeraComposto();
    platform::ui::ReportPreview* PreviewComposto();

    TfrmRelatorioPadrao* frmRel_detalhesComissao2 = nullptr;  // credited at billing
    TfrmRelatorioPadrao* frmRel_detalhesComissao3 = nullptr;  // credited on receipt

private:
    platform::report::MemoryRowSource itens_;
    platform::report::MemoryRowSource faturamento_;
    platform::report::MemoryRowSource recebimento_;
};

// --- the statement per seller -----------------------------------------------------------------

// One seller's statement: the sections of the postings, the figures for
// the service invoice, the net to receive and the pending stubs, laid out
// as one document of section layouts sharing header and footer.
class RelatorioComissaoVenda {
public:
    struct Cabecalho {
        QString empresa, periodo, vendedor, sistema;
        QImage logo;
        bool porcentagem = true;  // "Imprimir a % de comissão."
    };
    RelatorioComissaoVenda(const reports::comissoes::ExtratoComissao& extrato, const Cabecalho& cabecalho);
    ~RelatorioComissaoVenda();

    platform::report::Document Gera();
    // Lays the statement out a page at a time into the file.
    void SalvaPdf(const QString& arquivo);

private:
    platform::report::Report& secao();
    std::unique_ptr<platform::report::Pagination> paginacao();
    std::vector<std::unique_ptr<platform::report::Report>> relatorios_;
    std::vector<std::unique_ptr<platform::report::MemoryRowSource>> fontes_;
    Cabecalho cabecalho_;
};

struct ParametrosRelComissao {
    reports::comissoes::FiltroRelComissao filtro;
    QString nomeEmpresa;  // as the combo shows it
    bool porcentagem = true;
    bool email = false;
    QString pasta;        // the program folder
};

struct ResultadoRelComissao {
    QStringList pdfs, emails;
};

// One PDF per seller in "PDF/Comissões de Venda" and, with e-mail, one
// outbox file per seller with an address. Stops (refuse) with the Part's
// messages; other faults are reported as a problem of the run, the files
// written so far kept.
ResultadoRelComissao GeraRelatoriosComissao(platform::db::Transaction& tr, const ParametrosRelComissao& p);

// "Relatório de Comissões de Venda".
class TfrmParRelComissaoVendaMod2 : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelComissaoVendaMod2(QWidget* parent = nullptr);

    QComboBox* lkNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkVendedor = nullptr;
    QCheckBox* ckbPorcentagemComissao = nullptr;
    QCheckBox* ckbEmail = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// --- future commissions -----------------------------------------------------------------------

class TfrmRelComissoesFuturas : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelComissoesFuturas(platform::db::Rows linhas, QWidget* parent = nullptr);
    ~TfrmRelComissoesFuturas() override;

    platform::report::Element* lblComissionado = nullptr;
    platform::report::Element* QRLabel9 = nullptr;
    platform::report::Element* lblPeriodo = nullptr;
    platform::report::Element* QRLabel10 = nullptr;
    platform::report::Element* lblNossaEmpresa = nullptr;

private:
    platform::db::Rows linhas_;
    std::unique_ptr<platform::report::QueryRowSource> fonte_;
};

// "Relatorio de Comissões Futuras".
class TfrmParRelComissoesFuturas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelComissoesFuturas(QWidget* parent = nullptr);

    QComboBox* lkComissionado = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    std::array<QRadioButton*, 4> RadioGroup1{};
    QLineEdit* mskNomeArquivo = nullptr;
    QPushButton* btnGerarExcel = nullptr;

    reports::comissoes::FiltroComissoesFuturas filtro() const;
    int opcao() const;
    // The layout previewed; null when a check or an empty result stopped it.
    TfrmRelComissoesFuturas* btnConfirmarClick();
    // The workbook written, empty when stopped.
    QString btnGerarExcelClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    bool ValidaPeriodo();
};

// --- the per-product and detailed workbooks ---------------------------------------------------

// "Planilha de Comissões por Produto" and "Planilha de Comissões Detalhada".
class TfrmPlanilhaComissaoVenda : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmPlanilhaComissaoVenda(bool detalhada, QWidget* parent = nullptr);

    QComboBox* lkNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkComissionado = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    QLabel* lblAguarde = nullptr;

    // The workbook written, empty when stopped.
    QString btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    bool detalhada_;
};

namespace reports::forms {
void installRelComissoes();
}
