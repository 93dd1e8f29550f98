#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"
#include "stock/UnProdutosDisponiveisVenda.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "Relatório de Produtos Disponíveis para Venda": by type and group.
class TfrmRelProdutosDisponiveisVenda : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelProdutosDisponiveisVenda(QWidget* parent = nullptr);
    void Abre(const QList<stock::LinhaDisponivelVenda>& linhas, const QString& titulo, bool reservado, bool previsto);

private:
    platform::report::MemoryRowSource fonte_;
};

// "Estoque Contábil Disponível para Venda": its report and workbook.
class TfrmParRelProdutosDisponiveisVenda : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelProdutosDisponiveisVenda(QWidget* parent = nullptr);

    QComboBox *LkTpProduto = nullptr, *LkGrProduto = nullptr;
    QRadioButton *rbNome = nullptr, *rbCodigo = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *ckbProdSemEstoqueMovimento = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QPushButton* btnGerarExcel = nullptr;
    // Shown while the workbook is written.

    stock::ParametrosDisponiveisVenda parametros() const;
    TfrmRelProdutosDisponiveisVenda* btnConfirmarClick();
    QString btnGerarExcelClick();

protected:
    void FormActivate() override;
};
