#pragma once

#include "reports/UnRelContasPagarReceber.h"
#include "shell/forms/Aberturas.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace platform::db {
class Query;
}
namespace platform::report {
class MemoryRowSource;
class QueryRowSource;
}
namespace platform::ui {
class ReportPreview;
}

#include <QComboBox>
#include <QTableWidget>
#include <QVariant>

// A lookup of the report dialogs: the key of each entry in its data; the
// first entry ("<Todas>"/"<Todos>") is key 0, no choice; setKeyValue
// chooses a key (one not in the list: no choice).
class TRelLookup : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QVariant keyValue() const { return currentData(); }
    Q_INVOKABLE void setKeyValue(const QVariant& chave)
    {
        const int i = findData(chave.toInt());
        setCurrentIndex(i < 0 ? 0 : i);
    }
};

// What the dialogs of the financial reports share: the standard lookups
// ("<Todas>"/"<Todos>" for no choice), the period with a blank initial date
// for no lower bound, the reference date, the report name, the workbook
// button, the no-data stop, the composite preview and the workbook steps.
// The login's financial restriction applies to every selection.
// The collection situations to leave out: a row per situation, its "Ignorar" mark toggled by Space
// or a click on the mark; Tab leaves the grid, arrows move in it.
class TGradeIgnorarSituacoes : public QTableWidget {
    Q_OBJECT
public:
    explicit TGradeIgnorarSituacoes(QWidget* parent);
    // A row per situation, none marked, the first current.
    void carrega(const std::vector<reports::ItemListaRelatorio>& situacoes);
    void alterna(int linha);
    QList<int> ignoradas() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TfrmParRelFinanceiro : public TfrmParametroRelatorio, public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    // A shortcut of the control panel: its person is the report's person.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    QLabel* Label6 = nullptr;  // the own-company category's name
    TRelLookup* lkEmpresa = nullptr;
    TRelLookup* lkCredor = nullptr;
    TRelLookup* lkMotivo = nullptr;
    TRelLookup* lkCentro = nullptr;
    TRelLookup* lkFormaPagto = nullptr;
    TRelLookup* lkContaCobranca = nullptr;
    TRelLookup* lkSituacaoCobranca = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QDateEdit* dtReferencia = nullptr;
    QCheckBox* ckbConsiderarDataReferencia = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QPushButton* BitBtn2 = nullptr;  // the workbook

    // Checks that the person chosen in lkCredor still exists ("Cliente não
    // Cadastrado", focus back on the lookup); the person search calls it.
    void edCredorExit();
    // Blank initial date: the date edits show nothing at their minimum.
    static bool dataEmBranco(const QDateEdit* edit);

protected:
    TfrmParRelFinanceiro(const QString& nomeRelatorio, QWidget* parent);
    void FormShow() override;
    // Tab leaves a date edit at once (a blank date has no sections to walk).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The frame's choices as the controls hold them now.
    void preencheFiltro(reports::FiltroRelatorioFinanceiro& filtro) const;
    // Opens the listing; false (after the message) when it has no row.
    // A column of the workbook: its title and how a row fills it.
    struct ColunaPlanilha {
        QString titulo;
        enum Tipo { Data, Valor, Texto } tipo;
        std::function<QVariant(const platform::db::Query&)> valor;
    };
    // The workbook steps: the name, the rows first (none: a message, and
    // nothing is written or opened), the file replaced on Yes, then opened.
    void exportaPlanilha(const reports::SelecaoFinanceira& selecao, const std::vector<ColunaPlanilha>& colunas);
    // Previews the reports as one document; the layouts live as long as
    // the preview.
    platform::ui::ReportPreview* previa(TfrmRelatorioPadrao* principal, const std::vector<platform::report::Report*>& relatorios,
                                        const QString& titulo);

    TRelLookup* lookup(const char* nome, const QString& vazio);
    QDateEdit* data(const char* nome);
    QString nomeRelatorioPadrao_;
    QString tituloComposto_;
};

// "Relatório de Contas a Pagar": five tabs; the listing, then the
// summaries by motive and payment form and, when asked, the value totals.
class TfrmParRelContasAPagar : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelContasAPagar(QWidget* parent = nullptr);

    QTabWidget* pc = nullptr;
    QCheckBox* ckbPagto = nullptr;
    QCheckBox* ckbPagtoConfirmar = nullptr;
    QCheckBox* ckbPagtoSemMov = nullptr;
    QCheckBox* chkInformacoes = nullptr;
    QCheckBox* chkContato = nullptr;
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* ckbImprimirFormaPagto = nullptr;
    QCheckBox* ckbValorPrincipalDedAcres = nullptr;
    QCheckBox* ckbDocDataLimite = nullptr;

    reports::OpcoesContasAPagar opcoes() const;
    // Builds and previews the run; null when refused or without rows.
    platform::ui::ReportPreview* BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
};

// "Relatório de Contas a Receber": one page with the situation grid whose
// "Ignorar" column (click or Space) leaves situations out.
class TfrmParRelContasAReceber : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelContasAReceber(QWidget* parent = nullptr);

    TGradeIgnorarSituacoes* DBGrid1 = nullptr;
    QCheckBox* ckbMostrarRecebto = nullptr;
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* ckbContaCobranca = nullptr;
    QCheckBox* ckbSituacaoCobranca = nullptr;
    QCheckBox* chkInformacoes = nullptr;
    QCheckBox* chkContato = nullptr;
    QCheckBox* ckbEnderecoCobranca = nullptr;

    reports::OpcoesContasAReceber opcoes() const;
    platform::ui::ReportPreview* BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
};

namespace reports::forms {
void installRelContasPagarReceber();
}
