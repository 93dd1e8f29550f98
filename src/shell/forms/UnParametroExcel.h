#pragma once

#include "shell/UnParametroExcel.h"

#include "platform/db/DataSet.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform::workbook {
class Sheet;
}

namespace shell {

// A column of the exported sheet: the field it shows and its title.
struct ExcelColumn {
    QString field;
    QString title;
};

// The columns of the register grid on `form` ("DBGrid1", or the grid that
// shows the dataset under another name), in the grid's order and with its
// titles, hidden columns left out; none when the form has no such grid. A grid that does not show a dataset through the platform's
// model gives the dataset's own grid columns.
std::vector<ExcelColumn> gridColumns(const QWidget* form, const platform::db::DataSet& dataSet);
// The grid columns of a dataset: its visible declared fields, in order,
// titled by their display labels.
std::vector<ExcelColumn> gridColumns(const platform::db::DataSet& dataSet);

// The file name the toolbar proposes for a screen: its caption up to the
// first "-", trimmed (the whole caption when it has none).
QString excelFileName(const QString& caption);

// Writes the register into `sheet`: row 0 holds the column titles in bold;
// from row 1 on, one row per record of `padrao` (already open on the
// register's statement), each column by its field:
// - a lookup field of `bound`: its result looked up with `gen` by the
//   record's key values (text); an empty key leaves the cell empty;
// - an integer field: the number;
// - a fixed-decimal field: the number, with the field's display format as
//   the cell's number format;
// - a memo: its text cut to 255 characters;
// - any other field (texts, dates, floating values): its text, as text.
// A null value, a calculated field and a binary blob leave the cell empty.
// `rowWritten` runs after each row.
void writeRegisterSheet(platform::workbook::Sheet& sheet, const platform::db::DataSet& bound,
                        const std::vector<ExcelColumn>& columns, platform::db::Query& padrao,
                        platform::db::Query& gen, const std::function<void()>& rowWritten = {});

}  // namespace shell

// "Exporta Dados para o Excel": writes the rows of the active register into
// a new workbook named by the user in the folder "Excel" of the program
// folder, and opens it.
class TfrmParametroExcel : public QDialog {
    Q_OBJECT
public:
    // `dsAtual` is the toolbar's bound data source; `activeForm` the active
    // register screen, whose grid gives the columns.
    TfrmParametroExcel(platform::db::DataSource* dsAtual, QWidget* activeForm, QWidget* parent = nullptr);
    ~TfrmParametroExcel() override;

    QLineEdit* mskNomeArquivo;
    QProgressBar* Gauge1;
    QLabel* lblAguarde;
    QPushButton* btnGerarArquivo;
    QPushButton* BitBtn1;

    // Work query and the query that re-runs the register's statement, on
    // the main connection.
    platform::db::Query IBQ_Gen;
    platform::db::Query IBQ_Padrao;
    // Rows of the register, for the gauge.
    int iQtdeRegistros = 0;

    // The folder that holds "Excel"; the program folder unless set.
    void setPastaPrograma(const QString& folder) { pastaPrograma_ = folder; }
    // The folder and the file the export writes.
    QString pastaExcel() const;
    QString arquivoExcel() const;

public slots:
    // Counts the rows, refuses an empty register, writes the workbook, opens
    // it and closes the dialog.
    void btnGerarArquivoClick();
    // Writes the workbook; false when the user chose another name or the
    // file could not be written (the dialog stays open).
    bool GeraPlanilhaExcel();
    void BitBtn1Click() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void stopWaiting();

    QPointer<platform::db::DataSource> dsAtual_;
    QPointer<QWidget> activeForm_;
    QString pastaPrograma_;
};

// The toolbar's Excel button: opens the export for the bound data source
// and the active register screen, proposing the screen's caption up to its
// first "-" as the file name.
void AbreParametroExcel(platform::db::DataSource* dsAtual, QWidget* activeForm, QWidget* parent = nullptr);
