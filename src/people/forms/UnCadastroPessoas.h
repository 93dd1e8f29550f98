#pragma once

#include "people/UnRegrasPessoa.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QList>
#include <QString>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// The people register: every person (client, supplier, carrier, own
// company, employee, seller...) on one screen over DmDezeridi->IBQ_Pessoas.
// The record view holds the general data; the further pages hold groups of
// fields chosen by group buttons, each locked until its "Alterar" button is
// pressed. Salvar saves the person with its addresses and contacts as one
// unit of work; the dataset rules (defaults, checks, code, log) are those of
// people::InstalaRegrasPessoa, which this screen serves through
// people::TelaCadastroPessoas.
namespace people::forms {
// Fills a combo with a lookup list of dmLookUp (reopened): the shown column
// as the text, the key as the item's data, an empty first item for "none".
void CarregaComboLookUp(QComboBox* combo, const QString& lista);
}  // namespace people::forms

class TfrmCadastroPessoas : public TfrmCadastroPadrao, public people::TelaCadastroPessoas, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmCadastroPessoas(QWidget* parent = nullptr);
    ~TfrmCadastroPessoas() override;

    // One locked group: its group button (none on the record view), the
    // page it shows, its unlock button and the editors it locks.
    struct Grupo {
        QString nome;
        QToolButton* botao = nullptr;
        QWidget* pagina = nullptr;
        QWidget* conteudo = nullptr;  // the fields, inside pagina
        QWidget* painel = nullptr;    // what covers them, when shown
        QPushButton* btnAlterar = nullptr;
        QList<QWidget*> campos;
        bool desbloqueado = false;
    };

    // --- the rules' side (people::TelaCadastroPessoas) ----------------------------
    void voltaPrimeiraPagina() override;
    bool alterarDadosGeraisHabilitado() override;
    void alterarDadosGerais() override;
    void mudancaLabel() override;
    void focaNome() override;
    void focaCodigo() override;
    int opcaoPreco() override;

    // --- Salvar (shell::SavesOwnRecord) ---------------------------------------------
    void salvaRegistro() override;

    void MudancaLabel() { mudancaLabel(); }
    void BloqueiaGrupos();
    void Pc_HabiltaBotaoDasAba();
    void SelecionaPrimeiroGrupo();
    void SelecionaPageControl();
    // Locks (false) or unlocks (true) a group by its name ("Dados Gerais",
    // "(2A) Documentação", ...).
    void Habilita(const QString& grupo, bool liberar);
    Grupo* grupo(const QString& nome);
    // Does the logged user see the documents of employees?
    bool usuarioDoRH() const;
    // The HR restriction: an employee's documentation is covered for users
    // outside HR, and only HR users mark or unmark an employee.
    void AcessoRestrito();
    // Fills the lookup combos from their lists of dmLookUp, reopened.
    void CarregaLookups();
    // Shows the group's covering panel (true) or its fields.
    static void cobre(Grupo& g, bool cobrir);

    QLineEdit* DBEdit1 = nullptr;  // code
    QLineEdit* DBEdit2 = nullptr;  // name
    QLineEdit* DBEdit3 = nullptr;  // short name
    QComboBox* cbTipoPessoa = nullptr;
    QLabel* lbNome = nullptr;
    QLabel* lbNomeReduzido = nullptr;
    QList<QCheckBox*> categorias;
    QCheckBox* ckNossaEmpresa = nullptr;
    QComboBox* cbOpcaoPreco = nullptr;
    QPushButton* btnAlterarDadosGerais = nullptr;
    QTableView* DBGrid1 = nullptr;
    QStackedWidget* pc2 = nullptr;  // inner pages of 2, 3 and 4
    QStackedWidget* pc3 = nullptr;
    QStackedWidget* pc4 = nullptr;
    QWidget* ts2APF = nullptr;
    QWidget* ts2APJ = nullptr;
    QWidget* pnNossaEmpresa = nullptr;  // covers (3E) unless CT_EMPRESA
    int iIdPessoas = 0;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    QWidget* montaFicha();
    QWidget* montaPagina(const QString& titulo, QStackedWidget*& interno,
                         const std::vector<std::pair<QString, QStringList>>& grupos);
    void registroMudou();
    void mostraBotoesBarra(bool mostrar);
    void aplicaTrava(Grupo& g);
    void reaplicaTravas();
    void ajustaGrade();
    void estadoMudou();
    void trocaPagina(int indice);
    void atualizaNossaEmpresa();
    void ajustaDireitoAlterar();

    std::vector<Grupo> grupos_;
    struct ComboLookUp {
        QComboBox* combo;
        QString lista;
    };
    std::vector<ComboLookUp> combos_;
    QCheckBox* ckFuncionario_ = nullptr;
    QString sqlModulo_;
    QComboBox* cbSituacao_ = nullptr;
    // The toolbar buttons hidden while a page other than the record view
    // shows, with whether each was visible.
    std::vector<std::pair<QToolButton*, bool>> barraOculta_;
    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    bool alterarDoGrupo_ = false;
    int ultimoId_ = -1;
};
