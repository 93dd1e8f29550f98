#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QToolButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// "Detalhes do Evento": a title and a read-only text, shown modally.
class TfrmDetalheEvento : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDetalheEvento(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnFechar = nullptr;
};

// "Consultar Log de Eventos": searches the event and change log and
// describes the record an entry concerns. Other screens open it on one
// record through ConsultaLogEventos (abreNoRegistro).
class TfrmRegistroAlteracoesDados : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmRegistroAlteracoesDados(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QToolButton* btnSugerirPeriodo = nullptr;
    QComboBox* lkUsuario = nullptr;
    QComboBox* lkTabela = nullptr;
    QComboBox* cbOrdenacao = nullptr;
    QGroupBox* gbPesquisaDetalhada = nullptr;
    QComboBox* lkEvento = nullptr;
    QComboBox* lkCampo = nullptr;
    QSpinBox* ceIDRegistro = nullptr;
    QLineEdit* mskObservacoes = nullptr;
    QPushButton* btnNovaPesquisa = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnFechar = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* btnDetalhesRegistro = nullptr;
    QPushButton* btnDetalhesComplementar = nullptr;

    void btnNovaPesquisaClick() { LimpaPesquisa(); }
    // The date-range dialog fills the period (focus on the end date when
    // asked from it).
    void btnSugerirPeriodoClick(int opcaoFoco = 1);
    void btnPesquisarClick() { PesquisaLog(); }
    void lkTabelaChange();
    void btnDetalhesRegistroClick() { MostraDetalhesRegistro(); }
    void btnDetalhesComplementarClick() { MostraTextoComplementar(); }
    // Chooses the table (0: none); its events and fields are listed.
    void defineTabela(int idLogTabela);
    // On one record of a log table (record 0: the whole table): the period
    // from 01/01/1900 to today, the table and the record chosen, and the
    // search run.
    void abreNoRegistro(int idLogTabela, int idRegistro);

    void LimpaPesquisa();
    void PesquisaLog();
    void MostraDetalhesRegistro();
    void MostraTextoComplementar();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void HabilitaPesquisaDetalhada(bool habilita);
    void abreUsuariosTabelas();
    // The chosen key of a list whose first item means "all".
    static int chave(const QComboBox* lista);
    // The current row's hidden values.
    int valorLinha(int coluna) const;

protected:
    // A double click on the end date asks the date-range dialog with the
    // focus on its end date.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

namespace shell::forms {
// "Consultar Log de Eventos" of a screen: the viewer opened (or brought
// forward) on that record of that log table, its search run.
void ConsultaLogEventos(int idLogTabela, int idRegistro);
}  // namespace shell::forms
