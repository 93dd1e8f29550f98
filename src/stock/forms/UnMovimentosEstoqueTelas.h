#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"
#include "stock/UnMovimentosEstoque.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

// The printed stock movements: by operation class, two lines an item, class
// and overall totals of the adjusted totals.
class TfrmRelatorioMovimentosEstoque : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelatorioMovimentosEstoque(QWidget* parent = nullptr);
    void Abre(const QList<stock::LinhaMovimentoEstoque>& linhas, const stock::ParametrosMovimentosEstoque& p,
              const QString& titulo, const QString& rotuloEmpresa, const QString& empresa, const QString& classe);

private:
    platform::report::MemoryRowSource fonte_;
};

// "Relatório de Movimentos no Estoque".
class TfrmParRelMovimentosEstoque : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelMovimentosEstoque(QWidget* parent = nullptr);

    QLabel* lblEmpresa = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit *dtInicial = nullptr, *dtFinal = nullptr;
    QComboBox* lkClasseOperacao = nullptr;
    QCheckBox *ckbEntrada = nullptr, *ckbSaida = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QComboBox* cbPreco = nullptr;

    stock::ParametrosMovimentosEstoque parametros() const;
    // The report previewed (null when refused or empty).
    TfrmRelatorioMovimentosEstoque* btnConfirmarClick();

protected:
    void FormShow() override;
};
