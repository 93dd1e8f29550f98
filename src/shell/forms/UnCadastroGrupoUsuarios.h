#pragma once

#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The user groups register over the administrator module's IBQGrupos.
class TfrmCadastroGrupoUsuarios : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroGrupoUsuarios(QWidget* parent = nullptr);

    QLineEdit* DBEdtCodigo = nullptr;
    QLineEdit* DBEdtNomeGrupo = nullptr;
    QPushButton* btnDuplicarGrupo = nullptr;
    QTableView* DBGrid1 = nullptr;

    // "Duplicar Este Grupo" is enabled exactly when the group has a key.
    void HabilitaDuplicarGrupo();
    void btnDuplicarGrupoClick();

protected:
    void FormShow() override;
};

// Duplicates a group with its rights under a new name; stays open after a
// duplication and frees itself when closed.
class TfrmParDuplicarGrupoUsuario : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParDuplicarGrupoUsuario(QWidget* parent = nullptr);

    QLabel* lblAviso = nullptr;
    QLineEdit* edtNomeGrupo = nullptr;
    int it_iIdGrupoAntigo = 0;  // the group being copied
    int it_iIdGrupoNovo = 0;    // the group created

    void pc_PreencheNomeGrupo(const QString& sNomeGrupo);
    void btnConfirmarClick();
};

// The login log as a read-only register, the latest login first.
class TfrmRegistroAcessoSistema : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmRegistroAcessoSistema(QWidget* parent = nullptr);

    QTableView* DBGrid1 = nullptr;
    QList<QLineEdit*> campos;  // the record view's read-only edits

    // No toolbar button may insert, edit, save, cancel or delete a login.
    void OcultaBotoesEdicao();
    // "Todos" shows every login, still the latest first.
    void setMostrarTodos(const QString& value) override;

protected:
    void FormActivate() override;
    void FormShow() override;
};
