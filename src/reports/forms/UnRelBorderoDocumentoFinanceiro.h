#pragma once

#include "finance/UnGestaoFinanceiraRelatorios.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// The documents bordereau of "Gestão Financeira": the title, the documents
// (person, number, type, dates, value; motive and history below), "RESUMO
// DOS DOCUMENTOS" with one band per pair of movement types that counted a
// document, and the signature boxes.
class TfrmRelBorderoDocumentoFinanceiro : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelBorderoDocumentoFinanceiro(const finance::DadosBorderoDocumentos& dados, QWidget* parent = nullptr);
    ~TfrmRelBorderoDocumentoFinanceiro() override;

    platform::report::Band *ChildBand1 = nullptr, *ChildBand2 = nullptr, *ChildBand3 = nullptr;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};
