#pragma once

#include "finance/UnGestaoFinanceiraRelatorios.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// The grouped receipt of "Gestão Financeira": the issuer's letterhead
// (receivables only), the title, "Valor:", the receipt sentence, one line
// per document ("Documento", "Emissão", "Valor", "Vencto", "Motivo Pagto",
// "Forma Pagto", "Bco", "Cheque"), the cheque note, place and date, and the
// issuer's signature.
class TfrmRelReciboAgrupadoRecebto : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelReciboAgrupadoRecebto(const finance::DadosReciboAgrupado& dados, QWidget* parent = nullptr);
    ~TfrmRelReciboAgrupadoRecebto() override;

    int it_iidPessoa = 0;
    platform::report::Element *qrlTituloRelatorio = nullptr, *qrlValorPago = nullptr, *qrlTextoRecibo = nullptr,
                              *qrlData = nullptr;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

namespace reports::forms {
// Installs both layouts as the ones "3E. Relatórios" of "Gestão Financeira"
// previews.
void installRelatoriosGestaoFinanceira();
}
