#pragma once

#include "imports/UnQuadroImportacao.h"
#include "shell/forms/UnParametroRelatorio.h"

class QLabel;
class QProgressBar;
class TfraArquivoImportacao;

// The screen of the workbook import frame (imports/UnQuadroImportacao):
// "Arquivo para Importação:" with its file box, and on the bottom panel the
// gauge and "Processando..." beside "&Importar" and "&Fechar". Each import
// descends from it, lays its options out below the file box
// (`areaOpcoes`) and runs its import from `ExecutaImportacao`. A second
// press of "&Importar" while a run goes on does nothing, and the window
// does not close until the run ends; the window repaints between rows.
class TfrmQuadroImportacao : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    // `filtro` as the file dialog takes it ("Arquivos XLS (*.xlsx)").
    TfrmQuadroImportacao(const QString& filtro, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TfraArquivoImportacao* FilenameEdit1 = nullptr;
    QProgressBar* Progressao = nullptr;
    QLabel* lblProg = nullptr;

    // The handler of "&Importar": the file check, then the import.
    void btnConfirmarClick();
    bool importando() const { return importando_; }
    // The result of the last run.
    const imports::ResultadoQuadro& ultimoResultado() const { return resultado_; }

protected:
    // The import of the descendant: its run with the screen's progress.
    virtual imports::ResultadoQuadro ExecutaImportacao(const QString& arquivo) = 0;
    // The screen's progress for a run (gauge, events served).
    imports::QuadroImportacao::Progresso progresso();
    // The label's text while a run goes on.
    virtual QString textoImportando() const;
    // Where a descendant lays its options out.
    QWidget* areaOpcoes() const { return areaOpcoes_; }
    bool FormClose() override;

private:
    QWidget* areaOpcoes_ = nullptr;
    bool importando_ = false;
    imports::ResultadoQuadro resultado_;
};
