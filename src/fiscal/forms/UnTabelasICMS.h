#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The ICMS registers over the fiscal data module's datasets (and their save
// rules): the product groups for ICMS, the calculation rules, and the
// applications that tie a rule to a group, a use, states and operation
// types.

// "Grupos de Produtos para ICMS": the group's data and, on a page of its
// own, the group in the sales-force app.
class TfrmTabelaGrupoICMS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaGrupoICMS(QWidget* parent = nullptr);
    QTabWidget* pcFicha = nullptr;  // "1. Dados Gerais", "2. APP Força de Vendas"
    QLineEdit* edtSituacaoApp = nullptr;
    QPushButton* btnAtualizarApp = nullptr;
    QPushButton* btnExcluirApp = nullptr;

protected:
    void FormActivate() override;

private:
    void mostraGrupo();
    void estadoBotoesApp();
    void mostraBarraGrupo();
    bool barraOculta_ = false;
};

// "Regras de Cálculo do ICMS": rates, reductions and situation codes on
// three inner pages.
class TfrmTabelaRegrasICMS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaRegrasICMS(QWidget* parent = nullptr);
    QTabWidget* pcRegra = nullptr;  // "1. ICMS", "2. Outros Impostos", "3. Dados Adicionais"
    QComboBox* lkTributacao = nullptr;
    QLineEdit* edtExplicacaoCST = nullptr;
    QComboBox* lkCSOSN = nullptr;
    QComboBox* lkCSTIPI = nullptr;
    QComboBox* lkCSTPIS = nullptr;
    QComboBox* lkCSTCOFINS = nullptr;
    QCheckBox* chkUsarAliquotaEfetiva = nullptr;
    QCheckBox* chkConvenio = nullptr;
    QLineEdit* edtAliquotaEfetiva = nullptr;
    QLineEdit* edtBeneficio = nullptr;
    QLineEdit* edtEnquadramentoIPI = nullptr;
    QPushButton* btnDuplicar = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void reabreListas();
    void mostraRegra();
    void estadoAliquotaEfetiva();
};

// "Aplicações das Regras de ICMS": the conditions in group boxes, with the
// shortcuts to the registers they name.
class TfrmTabelaRegrasGrupoICMS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaRegrasGrupoICMS(QWidget* parent = nullptr);
    QComboBox* lkGrupo = nullptr;
    QComboBox* lkRegra = nullptr;
    QComboBox* lkRegimeEmitente = nullptr;
    QComboBox* lkRegimeDestinatario = nullptr;
    QComboBox* cbUso = nullptr;
    QComboBox* cbContribuinte = nullptr;
    QLineEdit* edtPrioridade = nullptr;
    QCheckBox* chkFixarPrioridade = nullptr;
    QPushButton* btnDuplicar = nullptr;
    QPushButton* btnOrigemMercadoria = nullptr;
    QPushButton* btnConsultarGrupo = nullptr;
    QPushButton* btnIncluirGrupo = nullptr;
    QPushButton* btnConsultarRegra = nullptr;
    QPushButton* btnIncluirRegra = nullptr;
    QPushButton* btnIncluirEstadoOrigem = nullptr;
    QPushButton* btnIncluirEstadoDestino = nullptr;
    QPushButton* btnIncluirNatureza = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void reabreListas();
    void estadoBotoes();
    void consulta(const QString& classe, const QString& campo, int id);
};
