#pragma once

#include "finance/UnAvisoVencimento.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace platform::db {
class DataSet;
}

// "Detalhes do Valor Principal": the calculation base and its percentage of
// a document; "&Calcular" writes both and the principal they give into the
// document's row, "&Cancelar" (or Esc) leaves the row as it was. A locked
// document shows both boxes read-only.
class TfrmDetalhesValorPrincipal : public QDialog {
    Q_OBJECT
public:
    TfrmDetalhesValorPrincipal(platform::db::DataSet& documento, bool somenteLeitura, QWidget* parent = nullptr);

    void BitBtn2Click();  // "&Calcular"
    void BitBtn1Click();  // "&Cancelar"

    QLineEdit* edBase = nullptr;
    QLineEdit* edPercentual = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    platform::db::DataSet& documento_;
    bool somenteLeitura_ = false;
};

// "Aviso de Vencimento": one document's notice under the issuing company's
// letterhead.
class TfrmImprimirAvisoVencimento : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmImprimirAvisoVencimento(const finance::AvisoVencimento& aviso, QWidget* parent = nullptr);
    ~TfrmImprimirAvisoVencimento() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};
