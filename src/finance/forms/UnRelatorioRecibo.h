#pragma once

#include "finance/UnRecibo.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// What a receipt prints of its document, as the movements form holds it.
struct DadosRecibo {
    int idFinanceiro = 0;
    QString documento, historico, observacao;
    QDate emissao;
    QString localData;  // "C,5 de Março de 2024."
    QString texto;
    platform::Decimal valorPago;
    // Principal, discount, rebate, other deductions; complement, ISS, IR,
    // PIS, COFINS, CSLL retained; exchange variation, monetary update, fine,
    // interest, other additions.
    std::array<platform::Decimal, 15> valores;
};

// The receipt of a receivable ("Recibo"): the firm's header, the title and
// amount, the text, the values box, the cheque box and three signatures,
// and the complementary information.
class TfrmRelatorioImpressaoRecibo : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioImpressaoRecibo(const DadosRecibo& dados, const finance::CabecalhoRecibo& empresa, QWidget* parent = nullptr);
    ~TfrmRelatorioImpressaoRecibo() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};

// The receipt of a payable ("Recibo"), signed by the creditor named under
// the signature line.
class TfrmRelatorioImpressaoReciboPagas : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioImpressaoReciboPagas(const DadosRecibo& dados, const QString& credor, const QString& credorDocumento,
                                      QWidget* parent = nullptr);
    ~TfrmRelatorioImpressaoReciboPagas() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};
