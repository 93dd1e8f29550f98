#pragma once

#include "shell/forms/UnParametroRelatorio.h"

#include <QComboBox>
#include <QDate>
#include <QVariant>

class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;

namespace reports::forms {

// A combo over a lookup list whose key may be set to a row the list does
// not show: it then shows no text and keeps the key, as a lookup field
// does. Choosing an item (or the empty first item, "none") replaces it.
class ComboChave : public QComboBox {
    Q_OBJECT
public:
    explicit ComboChave(QWidget* parent = nullptr);
    // Fills the combo from the list of dmLookUp (reopened) after the empty
    // item, which shows `vazio`; the key stays.
    void carrega(const QString& lista, const QString& vazio = QString());

    Q_INVOKABLE void setKeyValue(const QVariant& chave);
    // Null when nothing is chosen.
    QVariant keyValue() const { return chave_; }

private:
    void mostraChave();
    QVariant chave_;
};

}  // namespace reports::forms

// "Planilha de Operações Comerciais": chooses a spreadsheet model, the
// emission period and optionally one of the firm's companies, and hands
// them to the spreadsheet engine, which writes and opens the workbook.
class TfrmGerarRelatorio : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGerarRelatorio(QWidget* parent = nullptr);

    reports::forms::ComboChave* lkRelatorio = nullptr;
    QToolButton* sbIncluir = nullptr;
    QToolButton* sbDetalhes = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* btnSugerirDataEmissao = nullptr;
    QPushButton* btnApagarPeriodoEmissao = nullptr;
    reports::forms::ComboChave* lkEmpresa = nullptr;
    QLabel* Label4 = nullptr;


    // The date edits may be empty: their smallest date stands for "no
    // date" and shows blank. The date of an edit, null when it is empty.
    static QDate data(const QDateEdit* edit);
    static void setData(QDateEdit* edit, const QDate& data);

    // The generation: checks the model and the dates, then the engine.
    void btnConfirmarClick();
    void sbIncluirClick();
    void sbDetalhesClick();
    void btnSugerirDataEmissaoClick();
    void LimpaPeriodo(int opcao);
    void dtInicialExit();
    void dtFinalExit();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
};
