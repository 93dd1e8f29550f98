#pragma once

#include "people/UnEnviarEmailGrupoPessoas.h"
#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Enviar Email": the e-mail list of chosen kinds of contacts of all or the
// marked persons, trimmed by the user and handed to the mail program.
class TfrmEnviarEmailGrupoPessoas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmEnviarEmailGrupoPessoas(QWidget* parent = nullptr);

    QRadioButton* rbTodasPessoas = nullptr;
    QRadioButton* rbApenasSelecionados = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Alterar Seleção de Pessoas"
    QCheckBox* ckbContatoFinanceiro = nullptr;
    QCheckBox* ckbContatoComercial = nullptr;
    QCheckBox* ckbEmailPrincipal = nullptr;
    QCheckBox* ckbOutroEmail = nullptr;
    QPushButton* bttCriarLista = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* lblQuantidade = nullptr;
    QPushButton* bttExcluirDaLista = nullptr;
    QList<people::EmailGrupo> mt;  // the list, in the grid's order

    void bttCriarListaClick();
    void bttExcluirDaListaClick();
    void btnConfirmarClick();
    void HabilitaBotoes();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void mostraLista();
    void atualizaQtdes();
};
