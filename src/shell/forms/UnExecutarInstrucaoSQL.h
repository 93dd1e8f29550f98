#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

// "Executar instrução SQL": runs a statement batch file against the
// connected database, all or nothing, after the support user confirms the
// file and its statement count.
class TfrmExecutarInstrucaoSQL : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmExecutarInstrucaoSQL(QWidget* parent = nullptr);

    QLineEdit* fedtArquivo = nullptr;     // the file chosen
    QToolButton* btnProcurar = nullptr;   // picks it
    QLineEdit* edtNomeArquivo = nullptr;  // its name, read-only
    QLabel* lblObservacao = nullptr;

    void fedtArquivoChange();
    void btnConfirmarClick();

private:
    void ValidaArquivoSQL();
    void ExecutaArquivoSQL();
};

// "Exportar Formulários e Botões do Sistema": writes the batch that brings
// another database's screens and buttons up to this one's.
class TfrmGerarSQLRestricaoFormBotaoSistema : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarSQLRestricaoFormBotaoSistema(QWidget* parent = nullptr);

    QLabel* lblFormsAlterados = nullptr;
    QLabel* lblComponentesAlterados = nullptr;
    QCheckBox* ckbApenasModificado = nullptr;
    QCheckBox* ckbDesmarcarModificado = nullptr;
    QLabel* lblObservacao = nullptr;
    // Where "Formularios e Componentes.sql" is written: the program's folder.
    QString pastaArquivo;

    void AtualizaQuantidadesModificadas();
    void btnConfirmarClick();

protected:
    void FormShow() override;
};
