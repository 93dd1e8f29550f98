#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"

class QCheckBox;
class QGroupBox;
class QLabel;

// "Tipos de Tarefas": the four fixed task types; their names and whether
// they require action 1. No type is added or deleted.
class TfrmCadastroTipoTarefa : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroTipoTarefa(QWidget* parent = nullptr);
    QCheckBox* ckExigirAcao = nullptr;

protected:
    void FormActivate() override;
};

// The four action levels of a task ("Ações 1 das Tarefas" ... "Ações 4 das
// Tarefas"), named by the parameters DS_ACAO_TAREFA_1 to 4: each entry says
// for which task types it is offered and (levels 1 to 3) whether the next
// level must then be filled.
class TfrmAcaoTarefaNivel : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    QLabel* lblNome = nullptr;
    QGroupBox* gbOndeUsar = nullptr;
    QCheckBox* ckUso[4] = {nullptr, nullptr, nullptr, nullptr};
    QCheckBox* ckExigirAcao = nullptr;  // levels 1 to 3

protected:
    TfrmAcaoTarefaNivel(QWidget* parent, int nivel);
    void FormShow() override;

private:
    int nivel_;
    const char* campoNome_;
};

class TfrmAcaoTarefa : public TfrmAcaoTarefaNivel {
    Q_OBJECT
public:
    explicit TfrmAcaoTarefa(QWidget* parent = nullptr) : TfrmAcaoTarefaNivel(parent, 1) {}
};
class TfrmResultadoTarefa : public TfrmAcaoTarefaNivel {
    Q_OBJECT
public:
    explicit TfrmResultadoTarefa(QWidget* parent = nullptr) : TfrmAcaoTarefaNivel(parent, 2) {}
};
class TfrmAcaoTarefa3 : public TfrmAcaoTarefaNivel {
    Q_OBJECT
public:
    explicit TfrmAcaoTarefa3(QWidget* parent = nullptr) : TfrmAcaoTarefaNivel(parent, 3) {}
};
class TfrmAcaoTarefa4 : public TfrmAcaoTarefaNivel {
    Q_OBJECT
public:
    explicit TfrmAcaoTarefa4(QWidget* parent = nullptr) : TfrmAcaoTarefaNivel(parent, 4) {}
};
