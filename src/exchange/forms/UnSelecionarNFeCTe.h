#pragma once

#include <QDialog>
#include <QList>

class QDateEdit;
class QPushButton;
class QTableWidget;

// "Selecione os Documentos NF-e para o CT-e": the issued NF-e of a period
// that no CT-e carries; the ticked ones ("Incluir", Space or a click on the
// column) are linked to the CT-e with "Incluir no CT-e".
class TfrmSelecionarNFeCTe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecionarNFeCTe(QWidget* parent = nullptr);

    int it_iidCTe = 0;
    // How many NF-e the last "Incluir no CT-e" linked.
    int vinculadas = 0;

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* btnIncluirNFeCTe = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The period's NF-e; with `avisar`, an empty answer is told.
    void PesquisarNFe(bool avisar);
    // Ticks or unticks the row.
    void marca(int linha);
    void IncluirNFeSelecionadas();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QList<int> operacoes_;
};

namespace exchange::forms {
void installSelecionarNFeCTe();
}  // namespace exchange::forms
