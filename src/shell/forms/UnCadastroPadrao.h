#pragma once

#include "shell/UnCadastroPadrao.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnFormPadrao.h"

#include <QStringList>
#include <functional>

class QTabWidget;
class QTableView;

namespace platform::ui {
class DataSetModel;
}


// The base of every register screen: the record view (page 0, "Ficha") and
// the grid (page 1, "Tabela") over one dataset, whose data source dsPadrao
// it binds to the record toolbar while it is active. It opens the data in
// the mode the opener asked for ("INC" a new record, "FICHA" the record
// view, "ULT50" the last 50 rows) or on one requested record, enables the
// toolbar by the dataset's state and the group's standard rights,
// remembers each view's place in the program ini and gives shared
// datasets their statements back when it closes.
class TfrmCadastroPadrao : public TfrmFormPadrao, public shell::RegisterForm, public shell::UsesRecordToolbar,
                           public shell::ChecksStandardOperations {
    Q_OBJECT
public:
    explicit TfrmCadastroPadrao(QWidget* parent = nullptr);
    ~TfrmCadastroPadrao() override;

    QTabWidget* pc = nullptr;                       // the pages, without tabs
    platform::db::DataSource* dsPadrao = nullptr;   // bound to the toolbar
    QString mywhere;    // the statement's condition, from the word "where"
    QString myorderby;  // the statement's order clause
    // Names and statements of the screen's other data sources, kept at the
    // show and given back at the close.
    QStringList MatrizNomeDataSet;
    QStringList MatrizSqlDataSet;
    // The group's standard rights over this register.
    bool incluir = false;
    bool alterar = false;
    bool excluir = false;
    bool bGerarExcel = false;
    int w = 0;  // designed width and height
    int h = 0;

    // --- the toolbar's side (shell::RegisterForm) ---------------------------------
    int tag() const override { return tag_; }
    void setTag(int tag) override { tag_ = tag; }
    // Tag 0 or 1 restores that view's place; -1 and -2 save the record view
    // or the grid and turn into 0 and 1.
    void AtualizaConfiguracoesTela() override;
    void setMostrarTodos(const QString& value) override { MostrarTodos = value; }
    bool permissaoAcesso() const override { return PermissaoAcesso; }

    // Page 0 remembers the record view's position ("Ficha"; it always opens
    // at the designed size), page 1 the grid's place, size and state ("Tabela").
    void GravaCFG(int pagina) override;
    void LeCFG(int pagina) override;
    void ExibeFicha();
    void ExibeTabela();
    // The grid page, added as the next page with the title given: a grid
    // named "DBGrid1" over dsPadrao (through the screen's own model when it
    // has one), titled by the fields' display labels, showing whole rows
    // and editing nothing. A double click opens the record (the toolbar's
    // "Ficha", unless the screen gives its own step); Tab leaves the grid.
    QTableView* montaTabela(const QString& titulo = QStringLiteral("Tabela"), std::function<void()> aoDuploClique = {},
                            platform::ui::DataSetModel* modelo = nullptr);
    // The dataset's statement becomes the last 50 rows; every row counts.
    void PreparaUltimos50();
    // The display masks of the decimal fields of every data source.
    void AlteraMascaraCampos();
    // The toolbar follows the dataset's state and the standard rights;
    // entering edit or insert without the right is undone and refused.
    void dsPadraoStateChange();

    // Does the group (as text) hold the grant on that component of that
    // screen? Group "-1" holds them all.
    static bool EstadoBotao(const QString& grupo, const QString& formulario, const QString& componente);

protected:
    // The condition of a record request "field,value" (ProcuraRegistro);
    // a register whose key is kept in more than one way compares it its way.
    virtual QString condicaoProcura(const platform::db::DataSet& ds, const QString& pedido) const;
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    void liberaRecusado() override;

private:
    platform::db::DataSet* dataSet() const;
    void abreDados(const QString& modo);
    void escondeAbas();
    void guardaOutrasFontes();
    void restauraOutrasFontes();
    void salva();

    int tag_ = 0;
};
