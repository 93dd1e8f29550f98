#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

// The rights editor: per application and user group, the screens the group
// may use (at least one action granted) and the actions of each screen.
// Every mark that changes is written at once, in a unit of work of its own.
class TfrmAutorizacaoGrupoUsuario : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmAutorizacaoGrupoUsuario(QWidget* parent = nullptr);

    QComboBox* cbAplicativo = nullptr;
    QComboBox* lcbGrupos = nullptr;
    QToolButton* btnIncluirGrupoUsuario = nullptr;
    QListWidget* clbForm = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Selecionar Todas Rotinas
    QPushButton* BitBtn2 = nullptr;  // Desmarcar Todas Rotinas
    QLineEdit* edtPesquisarRotinaUtilizada = nullptr;
    QToolButton* btnPesquisarRotinaUtilizada = nullptr;
    QToolButton* btnCancelarPesquisaRotinaUtilizada = nullptr;
    QListWidget* clbComponentes = nullptr;
    QPushButton* BitBtn4 = nullptr;  // Selecionar Todas Ações
    QPushButton* BitBtn5 = nullptr;  // Desmarcar Todas Ações
    QLineEdit* edtPesquisarAcaoPermitida = nullptr;
    QToolButton* btnPesquisarAcaoPermitida = nullptr;
    QToolButton* btnCancelarPesquisaAcaoPermitida = nullptr;
    QPushButton* btnGerarPlanilhaRestricaoAplicativo = nullptr;
    QPushButton* BitBtn3 = nullptr;  // Fechar

    int it_iIdAplicativo = 1;
    int formmarcado = -1;

    // The chosen group; 0 when none.
    int grupo() const;
    void SelecionaGrupo();
    void PreencheTela();
    void clbFormClick();
    void MarcaTela(int indice, bool marcar);
    void MarcaAcao(int indice, bool marcar);
    void MarcaTodasTelas(bool marcar);
    void MarcaTodasAcoes(bool marcar);
    void GeraPlanilhaRestricoes();

    // How a written workbook is opened (the desktop's program by default).
    static std::function<void(const QString&)>& abreArquivo();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void preencheGrupos();
    void aoMudarTela(QListWidgetItem* item);
    void aoMudarAcao(QListWidgetItem* item);
    bool preenchendo_ = false;
};
