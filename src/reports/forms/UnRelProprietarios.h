#pragma once

#include "reports/UnRelProprietarios.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

// The reports of the product owners: one PDF per owner in
// "PDF/Participação de Fornecedores" beside the program, nothing previewed,
// and with "Enviar e-mail para os proprietários" an outbox e-mail per owner
// carrying his PDF; and the MAPA commercialisation statement, previewed.

namespace reports::forms {

// What a per-owner run wrote.
struct ResultadoRelProprietarios {
    QString pasta;       // the PDF folder, with its final separator
    QStringList pdfs;    // full paths, in the owners' order
    int emails = 0;      // outbox files written
};

// The per-owner run: the owners listed (none: the report's message, and
// SilentAbort), the stock recalculated first for the stock report when a
// recalculation is due by the final date, then for each owner his PDF and,
// when asked, his e-mail through GravaEmailRelatorioProprietario (an owner
// without e-mail is told and skipped; missing configuration stops the run
// with its message). A folder that cannot be made raises the error
// "Não pode ser Criado o Diretório " + path. PDFs written before a failure
// stay.
ResultadoRelProprietarios GeraRelatoriosProprietarios(reports::proprietarios::RelatorioProprietario relatorio, int idProprietario,
                                                      const QDate& inicial, const QDate& final, bool enviarEmail,
                                                      const QString& pastaPrograma);

// One owner's layout with its rows (the form lives as long as the caller
// keeps it).
std::unique_ptr<TfrmRelatorioPadrao> MontaLayoutProprietario(platform::db::Transaction& tr,
                                                             reports::proprietarios::RelatorioProprietario relatorio,
                                                             const reports::proprietarios::Proprietario& proprietario,
                                                             const QDate& inicial, const QDate& final);
// Writes one owner's report as a PDF.
void GravaPdfProprietario(platform::db::Transaction& tr, reports::proprietarios::RelatorioProprietario relatorio,
                          const reports::proprietarios::Proprietario& proprietario, const QDate& inicial, const QDate& final,
                          const QString& caminho);

void installRelProprietarios();

}  // namespace reports::forms

// The parameter form shared by the five per-owner reports.
class TfrmParRelProprietario : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    QComboBox* lkProprietario = nullptr;
    QDateEdit* dtInicial = nullptr;  // null in the pending reports
    QDateEdit* dtFinal = nullptr;
    QCheckBox* ckbEnviarEmail = nullptr;

    void btnConfirmarClick();

protected:
    TfrmParRelProprietario(reports::proprietarios::RelatorioProprietario relatorio, const QString& nome, const QString& titulo,
                           QWidget* parent);
    void FormShow() override;
    void FormActivate() override;

private:
    reports::proprietarios::RelatorioProprietario relatorio_;
};

class TfrmParRelVendasSemen : public TfrmParRelProprietario {
    Q_OBJECT
public:
    explicit TfrmParRelVendasSemen(QWidget* parent = nullptr);
};

class TfrmParRelRecebimentoVendas : public TfrmParRelProprietario {
    Q_OBJECT
public:
    explicit TfrmParRelRecebimentoVendas(QWidget* parent = nullptr);
};

class TfrmParRelRecebimentosPendentes : public TfrmParRelProprietario {
    Q_OBJECT
public:
    explicit TfrmParRelRecebimentosPendentes(QWidget* parent = nullptr);
};

class TfrmParRelResumoRecebimentoPendente : public TfrmParRelProprietario {
    Q_OBJECT
public:
    explicit TfrmParRelResumoRecebimentoPendente(QWidget* parent = nullptr);
};

class TfrmParRelEstoqueSemen : public TfrmParRelProprietario {
    Q_OBJECT
public:
    explicit TfrmParRelEstoqueSemen(QWidget* parent = nullptr);
};

// The MAPA statement's layout, A4 landscape, the column titles on every
// page.
class TfrmRelatorioComercializacaoMAPA : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    struct Dados {
        QString titulo;
        reports::proprietarios::CabecalhoMapa cabecalho;
        QString especie;
        QDate inicial, final;
        QString mascaraQuantidade;
        std::vector<reports::proprietarios::LinhaMapa> linhas;
    };
    TfrmRelatorioComercializacaoMAPA(Dados dados, QWidget* parent = nullptr);
    ~TfrmRelatorioComercializacaoMAPA() override;

private:
    Dados dados_;
    std::unique_ptr<platform::report::MemoryRowSource> fonte_;
};

class TfrmParRelComercializacaoMAPA : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelComercializacaoMAPA(QWidget* parent = nullptr);

    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkModeloRelatorio = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QComboBox* lkTipoProduto1 = nullptr;
    QComboBox* lkTipoProduto2 = nullptr;
    QComboBox* lkResponsavelTecnico = nullptr;
    QLineEdit* edtEspecieAnimal = nullptr;

    // Builds the statement's layout from the parameters (null after a
    // warning); the caller previews or saves it.
    TfrmRelatorioComercializacaoMAPA* MontaRelatorio();
    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};
