#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class TfrmSplash;

// The database-file picker: shown when the program ini names no server ini.
// The server ini is the file beside the chosen database with the same base
// name and the extension "ini".
class TfrmLocalIni : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLocalIni(TfrmSplash* splash, QWidget* parent = nullptr);

    QLineEdit* fe = nullptr;  // the chosen file, filled by the file dialog only

    void bttPesquisarClick();       // confirm the chosen database file
    void ToolbarButton972Click();   // give up
    void feBeforeDialog();          // the file dialog starts in the program folder

private:
    QPointer<TfrmSplash> splash_;  // gone once the login is over
};

// The hidden picker the program keeps from the login to the end, made with
// the data modules.
extern TfrmLocalIni* frmLocalIni;
