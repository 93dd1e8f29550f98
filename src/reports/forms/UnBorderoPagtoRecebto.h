#pragma once

#include "finance/UnBaixaLote.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// The payment or receipt bordereau of a batch payoff: the firm's logo and
// the title, "DETALHES DOS DOCUMENTOS BAIXADOS:" with one line per settled
// document, "RESUMO DOS LANÇAMENTOS", the account band "LANÇAMENTO EM
// CONTA CORRENTE" when the run wrote a movement, and the signature band.
class TfrmBorderoPagtoRecebto : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmBorderoPagtoRecebto(const finance::DadosBordero& dados, QWidget* parent = nullptr);
    ~TfrmBorderoPagtoRecebto() override;

    platform::report::Band* ChildBand1 = nullptr;  // the account band

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

namespace reports::forms {
// Installs the bordereau's preview as the one the batch payoff prints.
void installBorderoPagtoRecebto();
}
