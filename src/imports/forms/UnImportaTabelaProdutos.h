#pragma once

#include "imports/UnImportaProdutos.h"
#include "imports/forms/UnQuadroImportacao.h"

class QGroupBox;
class QRadioButton;

// "Importar Tabela de Produtos": the frame's screen with the choice for
// products already registered; the rules are imports/UnImportaProdutos's.
class TfrmImportaTabelaProdutos1 : public TfrmQuadroImportacao {
    Q_OBJECT
public:
    explicit TfrmImportaTabelaProdutos1(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* rbAtualizar = nullptr;

    imports::OpcoesImportaProdutos opcoes() const;

protected:
    imports::ResultadoQuadro ExecutaImportacao(const QString& arquivo) override;
    QString textoImportando() const override;
};
