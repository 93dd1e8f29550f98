#pragma once

#include "people/UnTabelasPessoa.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QString>
#include <memory>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QTableView;

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class FieldBinder;
}

// The shape the small registers of the people subsystem share: a record
// view with a form of labelled editors and a read-only grid of the rows
// (a double click on it goes back to the record), over a dataset of their
// own on the main transaction whose fields are declared from the table.
class TfrmCadastroTabelaPessoas : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    QTableView* DBGrid1 = nullptr;
    platform::ui::FieldBinder* binder = nullptr;

protected:
    TfrmCadastroTabelaPessoas(QWidget* parent, const QString& nome, const QString& titulo);
    ~TfrmCadastroTabelaPessoas() override;

    // The register's own dataset over `tabela` with the statement `sql` (of
    // the people library); the
    // columns named in `obrigatorios` are required.
    platform::db::DataSet& criaDados(const QString& objeto, const QString& tabela, const QString& sql,
                                     std::initializer_list<const char*> obrigatorios);
    // Uses a dataset of a data module instead of one of its own.
    void usaDados(platform::db::DataSet& dados);

    // A text editor for the field, under the label; `maximo` characters at
    // most (0: the field's size); upper case when asked.
    QLineEdit* texto(const char* campo, const QString& rotulo, int maximo = 0, bool maiusculas = false);
    // A list of (key, text) pairs for the field.
    QComboBox* lista(const char* campo, const QString& rotulo);
    // The grid's title of the column.
    void titulo(const char* campo, const QString& rotulo);
    // Grows the window until every row of the form shows at its height.
    void cresceParaAFicha();
    // Fills a list with the choices, after an empty first entry.
    static void enche(QComboBox* combo, const people::ItensLista& itens);
    // The same from a statement (key, then text) a register of another area
    // gives, read on the main transaction.
    static void enche(QComboBox* combo, const QString& consulta);
    // Opens another register through the main menu's registry; one not
    // built yet says so.
    QWidget* abreTela(const QString& classe);

    platform::db::DataSet* dados = nullptr;
    QWidget* ficha = nullptr;
    QFormLayout* formulario = nullptr;

private:
    std::unique_ptr<platform::db::DataSet> proprios_;
};
