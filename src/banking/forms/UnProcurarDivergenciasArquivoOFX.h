#pragma once

#include "banking/UnImportaOFX.h"
#include "platform/db/MemoryTable.h"
#include "shell/forms/UnFormPadrao.h"

#include <QPointer>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableView;
class QStandardItemModel;

namespace banking::forms {
class ModeloGrupos;
class ModeloLinhasGrupo;
}

// "Divergências no Extrato Bancário": the groups of statement lines and
// settled documents of an account and period whose counts differ; for the
// current group its statement lines and its documents; from there the
// movement form on a document or on a new one, the transfer form, and the
// financial management search preset for the line.
class TfrmProcurarDivergenciasArquivoOFX : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmProcurarDivergenciasArquivoOFX(QWidget* parent = nullptr);
    ~TfrmProcurarDivergenciasArquivoOFX() override;

    int it_iIDContaCorrente = 0;
    int it_idTitular = 0;
    QDate it_dDataInicial, it_dDataFinal;
    platform::db::MemoryTable grupos;      // it_cdsDivergenciaEncontrada
    platform::db::MemoryTable linhasGrupo; // the statement lines of the current group

    QLabel *lblContaCorrente = nullptr, *lblDivergenciaEncontrada = nullptr, *lblMovimentosCapturadosOFX = nullptr,
           *lblMovimentosCapturadosMovFin = nullptr;
    QButtonGroup *rgTipoMovimento = nullptr, *rgTipoDivergencia = nullptr;
    QTableView *dbGridDivergenciaOFX = nullptr, *dbGridMovimentosCapturadosOFX = nullptr,
               *dbGridMovimentosCapturadosMovFin = nullptr;
    QPushButton *btnAtualizarDivergencia = nullptr, *btnAtualizarLista = nullptr, *btnConfirmar = nullptr,
                *btnIncluirMovimentoFinanceiro = nullptr, *btnIncluirTransferenciaConta = nullptr,
                *btnPesquisarMovimentoFinanceiro = nullptr, *btnFechar = nullptr;

    // Builds everything from the import's statement lines.
    void pc_ProcurarDivergenciaArquivoOFX(const platform::db::MemoryTable& cdsDados);
    void AplicaFiltroDivergencias();
    // The groups the two filters keep, the first of them current.
    void FiltraDivergencias();
    void AtualizaGrupo();
    int idFinanceiroAtual() const;
    // The history of the statement line chosen in the group's grid (its first when none is).
    QString historicoLinhaAtual() const;
    void btnConfirmarClick();
    void btnIncluirMovimentoFinanceiroClick();
    void btnIncluirTransferenciaContaClick();
    void btnPesquisarMovimentoFinanceiroClick();

    // The import's lines, kept for "Atualizar Divergências".
    QPointer<QObject> origem;
    const platform::db::MemoryTable* cdsOrigem = nullptr;

private:
    banking::forms::ModeloGrupos* modeloGrupos_ = nullptr;
    banking::forms::ModeloLinhasGrupo* modeloLinhas_ = nullptr;
    QStandardItemModel* modeloDocs_ = nullptr;
};

namespace banking::forms {
void installDivergenciasOFX();
}
