#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QTableWidget;

// "Configurar Log de Eventos": for the chosen logged table, which events are
// logged and which fields are recorded when they change. Each double click
// is committed at once; there is nothing to confirm.
class TfrmConfigurarLogEvento : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmConfigurarLogEvento(QWidget* parent = nullptr);

    QComboBox* lkTabela = nullptr;
    QTableWidget* dbGridEventoTabela = nullptr;
    QTableWidget* dbGridCampoTabela = nullptr;
    QPushButton* btnMarcarTodosCampos = nullptr;
    QPushButton* btnDesmarcarTodosCampo = nullptr;
    QLabel* lblObservacao = nullptr;
    QString it_sSql;  // the last statement opened

    void lkTabelaChange();
    void dbGridEventoTabelaDblClick();
    void dbGridCampoTabelaDblClick();
    void btnMarcarTodosCamposClick();
    void btnDesmarcarTodosCampoClick();
    void dbGridEventoTabelaTitleClick(int coluna);
    void dbGridCampoTabelaTitleClick(int coluna);

protected:
    void FormActivate() override;

private:
    void abreTabelas();
    // Fills a grid from its statement; the flag column shows a check box.
    void preenche(QTableWidget* grid, const QString& sql);
    int tabelaAtual() const;
    QString sqlEventos_;
    QString sqlCampos_;
};
