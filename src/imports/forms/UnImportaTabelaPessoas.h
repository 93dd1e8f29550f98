#pragma once

#include "imports/UnImportaPessoas.h"
#include "imports/forms/UnQuadroImportacao.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

// "Importar Tabela de Pessoas": the frame's screen with the search option
// and the update choice; the rules are imports/UnImportaPessoas's.
class TfrmImportaTabelaPessoas : public TfrmQuadroImportacao {
    Q_OBJECT
public:
    explicit TfrmImportaTabelaPessoas(QWidget* parent = nullptr);

    QGroupBox* GroupBox4 = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QRadioButton* rbNome = nullptr;
    QRadioButton* rbCPF = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ckbAlterarDadosBasicos = nullptr;

    imports::OpcoesImportaPessoas opcoes() const;

protected:
    imports::ResultadoQuadro ExecutaImportacao(const QString& arquivo) override;
};

namespace imports::forms {
void installImportsForms();
}  // namespace imports::forms
