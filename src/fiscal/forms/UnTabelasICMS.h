#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"

class QComboBox;
class QPushButton;

// The ICMS registers over the fiscal data module's datasets (and their save
// rules): the product groups for ICMS, the calculation rules, and the
// applications that tie a rule to a group, a use, states and operation
// types.

// "Grupos de Produtos para ICMS".
class TfrmTabelaGrupoICMS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaGrupoICMS(QWidget* parent = nullptr);
    QPushButton* btnAtualizarApp = nullptr;
    QPushButton* btnExcluirApp = nullptr;

private:
    void estadoBotoesApp();
};

// "Regras de Cálculo do ICMS": rates, reductions and situation codes.
class TfrmTabelaRegrasICMS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaRegrasICMS(QWidget* parent = nullptr);
    QComboBox* lkTributacao = nullptr;
    QPushButton* btnDuplicar = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Aplicações das Regras de ICMS".
class TfrmTabelaRegrasGrupoICMS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaRegrasGrupoICMS(QWidget* parent = nullptr);
    QComboBox* lkGrupo = nullptr;
    QComboBox* lkRegra = nullptr;
    QComboBox* cbUso = nullptr;
    QComboBox* cbContribuinte = nullptr;
    QPushButton* btnDuplicar = nullptr;
    QPushButton* btnOrigemMercadoria = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
};
