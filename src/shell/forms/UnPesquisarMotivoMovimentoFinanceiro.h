#pragma once

#include "shell/forms/UnPesquisaRegistro.h"

class QComboBox;
class QLineEdit;

// Finds a financial motive by a key word, its movement side and its groups.
class TfrmPesquisarMotivoMovimentoFinanceiro : public TfrmPesquisaRegistro {
    Q_OBJECT
public:
    explicit TfrmPesquisarMotivoMovimentoFinanceiro(QWidget* parent = nullptr);

    // The chosen motive; 0 when none was chosen.
    int iidMotivoMovimento = 0;

    QLineEdit* edtPalavraChave = nullptr;
    QComboBox* cbTipoMovimento = nullptr;  // "Pagamento", "Recebimento", "Todos"
    QComboBox* lcGrupoMotivo = nullptr;
    QComboBox* lcGrupoContabil = nullptr;

    void Confirmar() override;
    void NovaPesquisa() override;

protected:
    shell::PesquisaSql montaSql() override;
    void reabreListas() override;
};
