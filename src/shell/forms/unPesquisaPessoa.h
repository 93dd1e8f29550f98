#pragma once

#include "platform/db/Query.h"
#include "shell/UnPesquisaDialogos.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QPointer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Finds persons by the beginning of their full or search name, by their
// CNPJ/CPF and by category. Shown without modality over the screen that
// opened it: that screen is disabled while the search is open and enabled
// again when it goes. The person confirmed is kept in iidPessoa and
// announced through pessoaEscolhida.
class TfrmPesquisarPessoas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmPesquisarPessoas(QWidget* parent = nullptr);
    ~TfrmPesquisarPessoas() override;

    // The screen to disable while the search is open (none: nothing is).
    void setAbridor(QWidget* abridor);
    void marcaCategoria(shell::CategoriaPessoa categoria, bool marcada = true);

    int iidPessoa = 0;  // the person confirmed; 0 when none

    QLineEdit* edtNomeCompleto = nullptr;
    QLineEdit* edtNomePesquisa = nullptr;
    QLineEdit* edtCnpjCpf = nullptr;
    QGroupBox* gbCategorias = nullptr;
    QCheckBox* ckbCategoria[shell::QtdeCategoriasPessoa] = {};
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnMostrarTodos = nullptr;
    QPushButton* btnNovaPesquisa = nullptr;
    QTableWidget* grdResultado = nullptr;
    QLabel* lblQtde = nullptr;

    // The key of the grid's current row; 0 when there is none.
    int pessoaAtual() const;

public slots:
    bool Pesquisar();
    bool MostrarTodos();
    void NovaPesquisa();
    // Takes the current row (if any) and closes.
    void Confirma();

signals:
    void pessoaEscolhida(int idPessoa);
    // The search went (closed, or refused as it showed).
    void encerrada();

protected:
    bool FormClose() override;

private:
    shell::FiltroPessoa filtro() const;
    bool executa(const shell::PesquisaSql& sql);
    void liberaAbridor();

    QPointer<QWidget> abridor_;
    platform::db::Query resultado_;
};

namespace shell::forms {
// Opens the person search in the main window, with the opener disabled and
// the categories ticked. Null when there is no main window or the user may
// not use it.
TfrmPesquisarPessoas* AbrePesquisaPessoas(QWidget* abridor, const QList<CategoriaPessoa>& categorias = {});
// The check an open screen runs when a search is confirmed (the report
// dialogs check their chosen person still exists), by the screen's name.
void RegistraVerificacaoPessoa(const QString& nomeTela, std::function<void(QWidget* tela)> verificacao);
}  // namespace shell::forms
