#pragma once

#include "banking/UnImportaOFX.h"
#include "platform/db/MemoryTable.h"
#include "shell/forms/UnFormPadrao.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace banking::forms {
class ModeloLinhasOFX;
}

// "Conciliação Bancária via OFX": a current account and its statement in
// OFX; the lines with their history, value and type; their motives by the
// bank's history rules; the identified lines written as settled financial
// documents, and an import undone. The rules are banking's (UnImportaOFX).
class TfrmParIncluirMovimentosFinanceirosOFX : public TfrmFormPadrao {
    Q_OBJECT
    Q_PROPERTY(bool it_bAtualizarPesquisaGestaoFinanceira MEMBER it_bAtualizarPesquisaGestaoFinanceira)
public:
    explicit TfrmParIncluirMovimentosFinanceirosOFX(QWidget* parent = nullptr);
    ~TfrmParIncluirMovimentosFinanceirosOFX() override;

    platform::db::MemoryTable cdsDados;
    banking::ContaOFX conta;
    banking::ResumoOFX resumo;
    QDate it_dDataInicialPeriodo, it_dDataFinalPeriodo;
    bool it_bAtualizarPesquisaGestaoFinanceira = false;

    QComboBox* lkContaCorrente = nullptr;
    QLineEdit *edtNomeTitularConta = nullptr, *edtNomeBanco = nullptr, *edtCodigoBanco = nullptr;
    QToolButton *btnConsultarContaCorrente = nullptr, *btnIncluirContaCorrente = nullptr;
    QLineEdit *fedtArquivo = nullptr, *edtNomeArquivo = nullptr;
    QToolButton* btnArquivo = nullptr;
    QPushButton* btnImportarArquivo = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton *btnPreencherMotivo = nullptr, *btnCriarMotivo = nullptr, *btnEditarMotivo = nullptr,
                *btnIncluirMovimentos = nullptr, *btnExcluirMovimentos = nullptr, *btnProcurarDivergencia = nullptr,
                *btnFechar = nullptr;
    QLabel *lblPeriodo = nullptr, *lblQtdeTotal = nullptr, *lblQtdeMotivo = nullptr, *lblValorDebito = nullptr,
           *lblValorCredito = nullptr, *lblQtdeMovFinanc = nullptr;

    void lkContaCorrenteChange();
    void btnConsultarContaCorrenteClick();
    void btnIncluirContaCorrenteClick();
    void btnImportarArquivoClick();
    void btnPreencherMotivoClick();
    void btnIncluirMovimentosClick();
    void btnExcluirMovimentosClick();
    void btnCriarMotivoClick();
    void btnEditarMotivoClick();
    void btnProcurarDivergenciaClick();

public slots:
    void pc_PreencheResumo();

protected:
    void FormActivate() override;

private:
    void habilitaAcoes();
    banking::forms::ModeloLinhasOFX* modelo_ = nullptr;
};

namespace banking::forms {
void installConciliacaoOFX();
}
