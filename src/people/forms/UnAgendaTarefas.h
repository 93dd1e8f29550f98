#pragma once

#include "shell/forms/Aberturas.h"

#include "people/UnAgendaTarefas.h"
#include "people/UnRegrasTarefas.h"
#include "shell/forms/UnCadastroPadrao.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TLookupOcorrencia;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Tarefas": the task agenda over DmDezeridi->IBQ_AgendaTarefas. It shows
// what the task rules tell it (situation and due legend) while open, keeps
// what the people register and the operation form start a new task with
// (novaTarefaDaPessoa, novaTarefaDaOperacao), and lists, concludes and
// exports tasks.
class TfrmAgendaTarefas : public TfrmCadastroPadrao, public people::TelaAgendaTarefas, public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    explicit TfrmAgendaTarefas(QWidget* parent = nullptr);
    ~TfrmAgendaTarefas() override;

    // TelaAgendaTarefas
    void pc_MostrarSituacaoTarefa(int idSituacao) override;
    void pc_MostrarLegendaPrazoExecucao(int idSituacao, const QDate& aviso) override;
    void focaDataAviso() override;
    void limpaTarefaPermitida() override {}

    // A new task of the person (the people register's): the person is set
    // while the person lookup shows "<Nenhuma>".
    void novaTarefaDaPessoa(int idPessoa);
    // A new task of a commercial operation (the operation form's): while the
    // person lookup shows "<Nenhuma>", the task is put into editing linked to
    // the operation and its party, no department ticked, warned today and no
    // user to warn; the group "Operação Comercial Vinculada" names the
    // operation. Otherwise nothing is prefilled.
    void novaTarefaDaOperacao(int idNfComercio, int idPessoa);
    // A shortcut of the control panel: its person is the task's.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    void AtualizaListas();
    void FiltraAcoesTipoTarefa();
    void HabilitaBotoes();
    void lista(people::ListaTarefas qual);
    void ConcluiTodasTarefas();
    void GeraPlanilhaContatos();
    void movimento(people::MovimentoTarefa m);
    void desfaz(people::MovimentoTarefa m);

    QLineEdit* DBEdit1 = nullptr;  // ID_TAREFA
    QLineEdit* edtAssunto = nullptr;
    TLookupOcorrencia* lkPessoa = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Consultar" of the person
    QLabel* lblSituacaoPessoa = nullptr;
    QLineEdit* edtSituacaoPessoa = nullptr;
    QLineEdit* edtPotencialPessoa = nullptr;
    QPushButton* btnAlterarSituacaoPessoa = nullptr;
    QPushButton* btnAlterarPotencialComercial = nullptr;
    QGroupBox* gbOperacao = nullptr;
    QLabel* lblNaturezaOperacao = nullptr;
    QLabel* lblDocumentoOperacao = nullptr;
    QLabel* lblEmissaoOperacao = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Consultar Operação Comercial"
    QLineEdit* edtDataAviso = nullptr;
    QComboBox* RxDBLookupCombo2 = nullptr;  // the user to warn
    QCheckBox* ckDepartamento[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QComboBox* DBRadioGroup1 = nullptr;  // the task type
    QComboBox* lkPrioridade = nullptr;
    QLabel* lblAcao[4] = {nullptr, nullptr, nullptr, nullptr};
    QComboBox* lkAcao[4] = {nullptr, nullptr, nullptr, nullptr};
    QLineEdit* edtCriacao = nullptr;
    QLineEdit* edtUsuarioCriacao = nullptr;
    QLineEdit* edtInicio = nullptr;
    QLineEdit* edtConclusao = nullptr;
    QLineEdit* edtCancelamento = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* btnIniciar = nullptr;
    QPushButton* btnConcluir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* BtnCancelarInicio = nullptr;
    QPushButton* BtnCancelarConclusao = nullptr;
    QPushButton* btnCancelarCancelamento = nullptr;
    QPushButton* btnCancelarAviso = nullptr;
    QPushButton* btnMinhasTarefas = nullptr;
    QPushButton* btnMeuDepartamento = nullptr;
    QPushButton* btnTodasTarefas = nullptr;
    QPushButton* btnPendenciasPessoa = nullptr;
    QPushButton* btnConcluirTodas = nullptr;
    QPushButton* btnGerarPlanilha = nullptr;
    QPushButton* btnConsultarLogEvento = nullptr;
    QLabel* lblSituacao = nullptr;
    QLabel* lblLegenda = nullptr;
    QPushButton* btnFechar = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    void registroMudou();
    void salvaTarefa();
    void mostraOperacao();
    void mostraPessoa();
    int idPessoa() const;
    platform::db::DataSet* tarefas() const;

    platform::ui::FieldBinder* binder_ = nullptr;
    int tipoFiltrado_ = -1;
};

namespace people::forms {
void installAgendaTarefasForms();
}
