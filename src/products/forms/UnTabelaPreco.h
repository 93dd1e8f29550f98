#pragma once

#include "shell/forms/UnCadastroPadrao.h"

#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Tabelas de Preço": the register of the price tables
// (dmProdutos->IBQ_Tabela_Preco) with the table's publication in the
// sales-force app and the actions over its products. The work behind the
// buttons lives in products/UnTabelaPrecoApp.
class TfrmTabelaPreco : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmTabelaPreco(QWidget* parent = nullptr);

    // 1. Dados Gerais
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    QCheckBox* chkAtiva = nullptr;
    QCheckBox* chkRestrita = nullptr;
    QTableView* DBGrid1 = nullptr;
    // 2. APP Força de Vendas
    QLineEdit* edtIdApp = nullptr;
    QLineEdit* edtRetornoApi = nullptr;
    QLineEdit* edtMensagemApi = nullptr;
    QLineEdit* edtSituacaoApp = nullptr;
    QPushButton* btnAtualizarMensagemAPI = nullptr;
    QPushButton* btnExcluirTabelaAPI = nullptr;
    // 3. Ações
    QGroupBox* gbAcoesProdutoTabela = nullptr;
    QPushButton* btnConsultarProdutos = nullptr;
    QPushButton* btnReajustarPrecos = nullptr;
    QPushButton* btnExcluirProdutos = nullptr;
    QPushButton* btnCopiarOutraTabela = nullptr;
    QPushButton* btnConsultarLog = nullptr;
    QPushButton* btnImportarPlanilha = nullptr;

    int idTabela() const;
    void HabilitaExcluirApp();
    void AtualizaTabelaApp();
    void ExcluiTabelaApp();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    QWidget* montaDados();
    QWidget* montaApp();
    QWidget* montaAcoes();
    void salvaSeEditando();
    void atualizaRegistro(int id);
    QWidget* abre(const QString& classe, const char* modo = nullptr);
    void pcChange(int pagina);
    void mostraRegistro();

    platform::ui::FieldBinder* binder_ = nullptr;
    QTabWidget* pcFicha_ = nullptr;
    // The record toolbar acts only on "1. Dados Gerais": hidden on the other
    // tabs, each button's former visibility kept to be restored.
    void mostraBotoesBarra(bool mostrar);
    std::vector<std::pair<QToolButton*, bool>> barraOculta_;
};
