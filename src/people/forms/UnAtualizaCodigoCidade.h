#pragma once

#include "people/UnEnderecoPessoa.h"
#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QProgressBar;

// "Atualizar Código do Município para NFe": fills the cities' missing IBGE
// codes from the municipalities database.
class TfrmAtualizaCodigoCidade : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizaCodigoCidade(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;  // progress text
    QProgressBar* prgAtualiza = nullptr;

    void btnConfirmarClick();

private:
    people::BancoMunicipios municipios_;
};
