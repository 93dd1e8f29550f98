#pragma once

#include "finance/UnCadastrosContaMotivo.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QList>
#include <QPair>
#include <functional>
#include <initializer_list>
#include <map>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
namespace platform::ui {
class FieldBinder;
}
namespace platform::db {
class Query;
}

// The shape of the finance registers: a record view whose numbered pages
// ("1.Dados Gerais", ...) are tabs of their own, with labelled editors in
// two columns, and a read-only grid of the rows (a double click goes back
// to the record), over a dataset of the finance data module.
class TfrmCadastroFinanceiro : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    QTabWidget* paginas = nullptr;
    QTableView* DBGrid1 = nullptr;
    platform::ui::FieldBinder* binder = nullptr;
    // The label placed beside an editor.
    QLabel* rotuloDe(QWidget* editor) const;
    // Hides the main window's Incluir, Salvar, Editar, Excluir and Cancelar
    // buttons: a register shown for reading only.
    void OcultaBotoesEdicao();

private:
    QLineEdit* campoLigado(QWidget* pagina, const char* nomeCampo, const QString& rotulo, bool maiusculas, bool pasta);

protected:
    TfrmCadastroFinanceiro(QWidget* parent, const QString& nome, const QString& titulo);
    ~TfrmCadastroFinanceiro() override;

    QWidget* pagina(const QString& titulo, const char* nome);
    QLineEdit* campo(QWidget* pagina, const char* nomeCampo, const QString& rotulo, bool maiusculas = false);
    // A folder or file name: never cut to its column; one longer is refused
    // where it is typed or picked, naming the field and its limit.
    QLineEdit* campoPasta(QWidget* pagina, const char* nomeCampo, const QString& rotulo);
    // A list of choices for the field, filled from the finance list of that
    // name on every activation.
    QComboBox* lista(QWidget* pagina, const char* nomeCampo, const QString& rotulo, const QString& nomeLista);
    QCheckBox* caixa(QWidget* pagina, const char* nomeCampo, const QString& rotulo);
    QPlainTextEdit* memo(QWidget* pagina, const char* nomeCampo, const QString& rotulo);
    // A widget on a row of its own under the page's editors.
    void linha(QWidget* pagina, QWidget* w, int coluna = 1, int colunas = 1);
    // The grid shows the name `nome` of the key `chave` from the list
    // dataset (its key and name columns) instead of the key.
    void nomeNaGrade(const char* chave, const char* nome, const QString& rotulo, platform::db::Query* lista,
                     const char* chaveLista, const char* campoLista);
    void escondeNaGrade(std::initializer_list<const char*> campos);
    void titulo(const char* campo, const QString& rotulo);
    // Fills the list with the choices, after an empty first entry, keeping
    // the editor's value shown.
    void enche(QComboBox* combo, const finance::ItensEscolha& itens);
    // Fills every list of the screen, reading each named list once however
    // many combos show it; gives what it read, by name, for other combos.
    std::map<QString, finance::ItensEscolha> encheListas();
    // Fills every list now and again at every later activation of the
    // screen, also while a row is typed (what was typed reaches the row
    // first and stays); `depois` runs after each fill.
    void encheListasNaAtivacao(std::function<void()> depois = {});
    // Opens a registered screen through the main window, on the record
    // `procura` names ("ID_CAMPO,id") when given; a screen not registered
    // says the routine is not available.
    QWidget* abreTela(const QString& classe, const QString& procura = QString());

    QList<QPair<QComboBox*, QString>> listas;
};
