#pragma once

#include "commercial/UnCadastroNatureza.h"
#include "commercial/UnRegrasNatureza.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QHash>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TfrmAtualizacaoFaseProcesso;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Naturezas de Operação": the operation types (DmDezeridi->IBQ_Nat_Operacao)
// kept through the record toolbar. The save checks and defaults are the
// dataset's rules (UnRegrasNatureza); the CFOP fill, the duplication and the
// image files are UnCadastroNatureza's. Every column of the type has its
// editor on a tab; the editors that depend on others are enabled (and, while
// editing, cleared) by AtualizaControles.
class TfrmNaturezaOperacao : public TfrmCadastroPadrao, public commercial::TelaNaturezaOperacao {
    Q_OBJECT
public:
    explicit TfrmNaturezaOperacao(QWidget* parent = nullptr);
    ~TfrmNaturezaOperacao() override;

    QTabWidget* pcNatureza = nullptr;  // the record view's tabs 1 to 6
    QTabWidget* pcCadastro = nullptr;  // sub-tabs 1A to 1D
    QTabWidget* pcRegras = nullptr;    // sub-tabs 2A to 2H
    QTabWidget* pcSugestoes = nullptr; // sub-tabs 3A to 3F
    QLineEdit* edtNome = nullptr;      // NM_NATUREZA_INTERNO
    QLineEdit* edtCodigo = nullptr;    // CD_INTERNO
    QComboBox* cmbMovEstoque = nullptr;
    QComboBox* cmbClasse = nullptr;    // ID_CLASSE_OPERACAO
    QPushButton* btnClasse = nullptr;  // "Incluir uma nova Classe de Operação"
    QCheckBox* chkNotaEmpresa = nullptr;
    QCheckBox* chkImprimeNota = nullptr;
    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtCfop[5] = {};  // CD_CFOP, CD_CFOP2 ... CD_CFOP5
    QLineEdit* edtNmCfop = nullptr;  // NM_CFOP, beside CD_CFOP
    QLabel* imgCabecalho = nullptr;
    QLabel* imgRodape = nullptr;
    QPushButton* btnDuplicar = nullptr;
    QWidget* pnlRodape = nullptr;  // "Duplicar Natureza da Operação" and "Fechar"
    QPushButton* btnFase = nullptr;
    QPushButton* btnMotivo = nullptr;       // "Incluir um novo Motivo Financeiro"
    QPushButton* btnCopiasMais = nullptr;   // QT_COPIAS up
    QPushButton* btnCopiasMenos = nullptr;  // QT_COPIAS down
    QPushButton* btnPesquisaDup[2] = {};    // ID_NAT_OPER_DUP, ID_NAT_OPER_DUP_2
    QTableView* DBGrid1 = nullptr;

    // The editor of a column of the type (any tab); null for none.
    QWidget* campo(const QString& coluna) const { return campos_.value(coluna.toUpper()); }

    void btnDuplicarClick();
    // A change of tab saves the row being edited (refused, back on tab 1,
    // while it has no stock movement type); only tab 1 shows the toolbar.
    void pcNaturezaChange(int indice);
    void pcCadastroChange(int indice);
    // Record view: first tab, toolbar and bottom panel; grid: no panel.
    void pcChange(int indice);
    void btnFaseClick();
    void btnClasseClick();
    void btnMotivoClick();
    void btnCopiasClick(int passo);
    void btnPesquisaDupClick(int qual);
    // Copies the chosen JPEG as the row's header or footer file.
    void gravaImagem(commercial::ImagemNatureza tipo, const QString& arquivo);
    void removeImagem(commercial::ImagemNatureza tipo);
    // The dependent editors after a change of `origem` (a column; empty on
    // a record change): enabling, captions and, while editing, the values a
    // change implies.
    void AtualizaControles(const QString& origem = QString());

    // --- commercial::TelaNaturezaOperacao ------------------------------------------------
    void mostraDadosGerais() override;
    void mostraImagens(const QString& cabecalho, const QString& rodape) override;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    struct Lista {
        QComboBox* combo;
        QString lista;  // dmLookUp's list, or
        QString opcoes;  // a list of the register's own (OpcoesCadastroNatureza)
    };
    void dsPadraoDataChange();
    // Saves the row when it is being edited; false (after the warning) when
    // it has no stock movement type.
    bool salvaEdicao();
    bool trocandoAba_ = false;
    // Enabling, captions and the display of the dependent editors from the
    // row (never writes the row).
    void habilitaControles();
    void mostraRegistro();
    void carregaListas();
    void carregaLista(const Lista& l);
    void carregaMotivos();
    platform::ui::FieldBinder* binder_ = nullptr;
    QPointer<TfrmAtualizacaoFaseProcesso> fase_;
    QHash<QString, QWidget*> campos_;
    std::vector<Lista> listas_;
    bool atualizando_ = false;
};
