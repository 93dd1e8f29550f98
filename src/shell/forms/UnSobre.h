#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;

// The about box: the program's name, version, build time and database
// version, and the contact links (settings "Suporte/EmailInformacoes",
// "Suporte/EmailSuporte"; the site is the file server's base address).
// A screen of the base form: the rights and the window memory of its show.
class TfrmSobre : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmSobre(QWidget* parent = nullptr);
    // The base form's show, then the version labels.
    void FormShow() override;

    QLabel* lbTitulo = nullptr;
    QLabel* lbVersao = nullptr;
    QLabel* RxLabel3 = nullptr;
    QLabel* lbBanco = nullptr;
    QLabel* lbSite = nullptr;
    QLabel* lbEmailInformacoes = nullptr;
    QLabel* lbEmailSuporte = nullptr;
    QPushButton* btnFechar = nullptr;
};

// The notice for users without internet: the support telephones (setting
// "Suporte/Telefones").
class TfrmSuporteSemInternet : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSuporteSemInternet(QWidget* parent = nullptr);
    QLabel* lbMensagem = nullptr;
};
