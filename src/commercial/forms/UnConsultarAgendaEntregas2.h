#pragma once

#include "commercial/UnAgendaEntregas.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TfrmAlteraQtdeAgendaEntrega;

// "Agenda de Entregas": the items waiting for delivery, filtered and
// marked; the marked rows become a loading order ("Ordens de
// Carregamento"), an operation's quantity or internal notes are edited
// ("Editar Documento"), the operation is opened and the list goes to a
// workbook. The marks live in the list and are lost on each refresh.
class TfrmConsultarAgendaEntregas2 : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmConsultarAgendaEntregas2(QWidget* parent = nullptr);

    QComboBox* lkNossaEmpresa = nullptr;
    QComboBox* lkRegiaoVenda = nullptr;
    QComboBox* lkCidade = nullptr;
    QComboBox* lkProduto = nullptr;
    QComboBox* lkMotivo = nullptr;
    QCheckBox* ckbIncluirEntregaEfetuada = nullptr;
    QPushButton* btnAtualizar = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* lblQtdeTotal = nullptr;
    QPushButton* btnMarcarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnAlteraQtde = nullptr;
    QPushButton* btnConsultaDetalhes = nullptr;
    QPushButton* btnGerarOrdemCarregamento = nullptr;
    QPushButton* btnGerarPlanilha = nullptr;

    const QList<commercial::EntregaAgenda>& linhas() const { return linhas_; }
    // The row under the cursor, or null.
    const commercial::EntregaAgenda* linhaAtual() const;

    void AtualizaAgenda();
    void DBGrid1CellClick(int linha, int coluna);
    void MarcaTodasEntregas(bool marcar);
    void btnAlteraQtdeClick();
    void btnConsultaDetalhesClick();
    // The order made (or the one shown), 0 when nothing was done.
    int GeraOrdemCarregamento();
    // The workbook written, empty when refused.
    QString GeraPlanilhaAgenda();
    // The cursor to the row of the item (the first row when it is gone).
    void PosicionaItem(int idNfComercioItem);
    TfrmAlteraQtdeAgendaEntrega* dialogoEdicao() const { return edicao_; }

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carregaFiltros();
    void mostraLinhas();
    void marca(int linha, bool marcado);
    bool VerificaAvisosAlerta(const commercial::EntregaAgenda& linha);
    void AbreOrdemCarregamento(int idOrdem);

    QList<commercial::EntregaAgenda> linhas_;
    QPointer<TfrmAlteraQtdeAgendaEntrega> edicao_;
    bool carregando_ = false;
};

// "Editar Documento": the quantity of the agenda's current item and the
// internal notes of its operation.
class TfrmAlteraQtdeAgendaEntrega : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAlteraQtdeAgendaEntrega(TfrmConsultarAgendaEntregas2* agenda);

    QLineEdit* ceQtde = nullptr;
    QPlainTextEdit* meTxUsoInterno = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;

    void btnSalvarClick();

private:
    TfrmConsultarAgendaEntregas2* agenda_;
    int idNfComercio_ = 0, idNfComercioItem_ = 0, casas_ = 0;
    QString cValorAnteriorQtde;
    QString cValorAnteriorTxUsoInterno;
};

namespace commercial::forms {
void installAgendaEntregas();
}  // namespace commercial::forms
