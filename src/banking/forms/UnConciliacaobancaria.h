#pragma once

#include "banking/UnConciliacaoBancaria.h"
#include "platform/db/MemoryTable.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class QToolButton;

namespace banking::forms {
class ModeloConciliacao;
}

// "Conciliação Bancária com OFX": a current account's statement in OFX, each
// line "Encontrado" or "Pendente" among the account's movements; the
// automatic pass, a line reconciled by hand ("Pesquisar Lançamentos"), its
// movement consulted and a reconciliation undone. The rules are banking's
// (UnConciliacaoBancaria); every action is one unit of work.
class TfrmConciliacaobancaria : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmConciliacaobancaria(QWidget* parent = nullptr);
    ~TfrmConciliacaobancaria() override;

    platform::db::MemoryTable cdsOFX;
    int ContPendente = 0, ContEncontrado = 0;

    QComboBox* lkContaCorrente = nullptr;
    QToolButton* btnConsultarContaCorrente = nullptr;
    QPushButton *btImportaOFX = nullptr, *btPendente = nullptr, *btConsultar = nullptr;
    QRadioButton *rdPendente = nullptr, *rdApenasEncontrado = nullptr, *rdTodos = nullptr;
    QLineEdit* edtArquivo = nullptr;
    QTableView* grdOFX = nullptr;

    int contaEscolhida() const;
    void ImportaArquivo(const QString& caminho);
    void btImportaOFXClick();
    void btnConfirmarClick();
    void ConciliacaoManual();
    void btPendenteClick();
    void btConsultarClick();
    void PCaptionRadioGroup();
    void PConfirmarConciliacao();
    void aplicaFiltro();

protected:
    void FormShow() override;

private:
    banking::forms::ModeloConciliacao* modelo_ = nullptr;
};

// "Pesquisar Lançamentos": the line, the account's unreconciled movements of
// its value and direction within a date range (and a motive), the line
// reconciled with the chosen one or a new movement made from it.
class TfrmLancamentoOFx : public QDialog {
    Q_OBJECT
public:
    TfrmLancamentoOFx(int conta, int direcao, const platform::Decimal& valor, const QString& tipo,
                      const banking::LinhaConciliacao& linha, QWidget* parent = nullptr);

    QLineEdit *edtIdOfx = nullptr, *edtTipo = nullptr, *edtHistorico = nullptr, *edtData = nullptr, *edtValor = nullptr;
    QDateEdit *dtInicial = nullptr, *dtFinal = nullptr;
    QComboBox* cbMotivo = nullptr;
    QPushButton *btnPesquisar = nullptr, *btnConfirmar = nullptr, *btnIncluir = nullptr, *btnCancelar = nullptr;
    QTableWidget* grdLancamentos = nullptr;

    void PBusca();
    void Confirmar();
    void IncluirNovoMovimento();

private:
    int conta_, direcao_;
    platform::Decimal valor_;
    banking::LinhaConciliacao linha_;
    std::vector<banking::MovimentoPesquisado> achados_;
};

// "Movimento em Conta Corrente": a movement made from a statement line, or
// the history, motive, payee and observation of a reconciled one.
class TfrmMovimentoCC : public QDialog {
    Q_OBJECT
public:
    TfrmMovimentoCC(const banking::MovimentoCC& movimento, QWidget* parent = nullptr);

    QLineEdit *edtData = nullptr, *edtHistorico = nullptr, *edtValor = nullptr, *edtTipo = nullptr, *edtFavorecido = nullptr;
    QComboBox* cbMotivo = nullptr;
    QToolButton* btnFavorecido = nullptr;
    QPlainTextEdit* mmObservacao = nullptr;
    QPushButton *btnConfirmar = nullptr, *btnCancelar = nullptr;

    banking::MovimentoCC movimento;
    void Confirmar();
};

namespace banking::forms {
void installConciliacaoBancaria();
}
