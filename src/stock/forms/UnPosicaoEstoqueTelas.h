#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"
#include "stock/UnPosicaoEstoque.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The printed stock position: by product type and group, with the group
// and grand totals.
class TfrmRelPosicaoEstoque : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelPosicaoEstoque(QWidget* parent = nullptr);

    // The rows and the header's texts.
    void Abre(const QList<stock::LinhaPosicaoEstoque>& linhas, const stock::ParametrosPosicaoEstoque& p,
              const QString& titulo, const QString& empresa);

private:
    platform::report::MemoryRowSource fonte_;
};

// "Relatório da Posição do Estoque": the parameters of the position and its
// print.
class TfrmParRelPosicaoEstoque : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelPosicaoEstoque(QWidget* parent = nullptr);

    QDateEdit* DateEdit1 = nullptr;
    QLabel* lblEmpresa = nullptr;
    QComboBox* LkEmpresa = nullptr;
    QComboBox* LkTpProduto = nullptr;
    QComboBox* LkGrProduto = nullptr;
    QComboBox* lkCentroCusto = nullptr;
    QLineEdit* Edt_CodigoLocal = nullptr;
    QCheckBox* ckProduto = nullptr;
    QCheckBox* ckbRegistroInventario = nullptr;
    QRadioButton* rbNome = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QComboBox* RadioGroup2 = nullptr;  // "Situação do Estoque"
    QComboBox* cbPrecoCusto = nullptr;
    QComboBox* cbPrecoVenda = nullptr;
    QComboBox* lkTabelaPrecoNormal = nullptr;
    QComboBox* lkTabelaPrecoPromocional = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    QPushButton* btnGerarPlanilha = nullptr;  // "&Gerar Planilha"
    // "Aguarde..." and the gauge, shown while the workbook is written.

    stock::ParametrosPosicaoEstoque parametros() const;
    // Recalculates, reads the position and previews it; the layout is
    // handed back for the tests (null when there was nothing to print).
    TfrmRelPosicaoEstoque* ExecutaRelatorio();
    // The position as a workbook in the "Excel" folder, named after the
    // report, then opened; the path written (empty when nothing was).
    QString ExportaPlanilha();

protected:
    void FormShow() override;

private:
    void HabilitaTabelasPreco();
};
