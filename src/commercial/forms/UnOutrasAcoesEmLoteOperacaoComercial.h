#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TfrmPesquisaOperacaoComercial;

namespace platform::db {
class MemoryTable;
}

// "Ações em Lote para os Documentos Marcados": the modal dialog the
// operation search opens on its list filtered to the marked rows (the
// same list: `cdsAuxiliar`). The actions are commercial's UnAcoesEmLote,
// given the marked ids. "Fechar" (Esc) runs the search again; the filter
// comes off whenever the dialog closes.
class TfrmOutrasAcoesEmLoteOperacaoComercial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOutrasAcoesEmLoteOperacaoComercial(QWidget* parent = nullptr);

    // The search whose list the dialog works on (also taken from the
    // property "pesquisa" as the screen opener sets it).
    void ligaPesquisa(TfrmPesquisaOperacaoComercial* pesquisa);
    platform::db::MemoryTable* cdsAuxiliar = nullptr;

    QTabWidget* pc = nullptr;
    QLabel *lblQtdeDocumentos = nullptr, *lblValorTotal = nullptr;
    QPushButton *btnResumir = nullptr, *btAgrupar = nullptr;
    // The rules of "1. Resumir".
    QComboBox *lkDestinatario = nullptr, *lkNaturezaOperacao = nullptr, *lkNaturezaOperacao2 = nullptr;
    QCheckBox *ckbUsarCustoProduto = nullptr, *ckbApenasHorario = nullptr, *ckbPermitirProcessados = nullptr;
    QLineEdit *mskHoraInicio = nullptr, *mskHoraFim = nullptr;
    QPushButton *btAtualizaEstoque = nullptr, *btnAtualizarTipoMovEstoque = nullptr, *btnAtulizarMarcarComissao = nullptr,
                *BitBtn3 = nullptr;
    QPushButton *btnExcluirDocumentosNulos = nullptr, *btnAlterarSituacaoImpressoArquivado = nullptr,
                *btnEliminarPendenciaNFSe = nullptr, *btnEliminarPendenciaNFe = nullptr,
                *btnEliminarPendenciaNFeNaoAut = nullptr;
    QPushButton *btExportarTRalvena = nullptr, *BitBtn1 = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QPushButton* btnFechar = nullptr;

    // The ids of the rows the list shows (the marked ones).
    std::vector<int> idsMarcados() const;
    int ContaDocumentosMarcados() const;
    // "Gerar Planilha": the path written, empty when nothing was.
    QString GeraPlanilha();
    void btnFecharClick();
    // "Agrupar": the new operation's id (shown in the operation form).
    int btAgruparClick();
    // "Resumir": the summaries created (the dialog closes when there are any).
    std::vector<int> btnResumirClick();
    void ckbApenasHorarioClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    void mostraTotais();
    void carregaOpcoesResumo();
    QPointer<TfrmPesquisaOperacaoComercial> pesquisa_;
    bool fecharPesquisa_ = false;
};

namespace commercial::forms {
void installOutrasAcoesEmLoteOperacao();
}
