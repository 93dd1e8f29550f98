#pragma once

#include "imports/UnImportaMovFinanceiro.h"
#include "imports/forms/UnQuadroImportacao.h"

class QCheckBox;

// "Importar Movimentos Financeiros": the frame's screen with the choice of
// searching the payer or receiver by CNPJ or name; the rules are
// imports/UnImportaMovFinanceiro's.
class TfrmImportaTabelaMovFinanceiro : public TfrmQuadroImportacao {
    Q_OBJECT
public:
    explicit TfrmImportaTabelaMovFinanceiro(QWidget* parent = nullptr);

    QCheckBox* ckbPesquisarPagReceb = nullptr;

    imports::OpcoesImportaMovFinanceiro opcoes() const;

protected:
    imports::ResultadoQuadro ExecutaImportacao(const QString& arquivo) override;
};
