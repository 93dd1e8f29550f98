#pragma once

#include "shell/forms/Aberturas.h"

#include "people/UnPesquisaAvancadaPessoas.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Pesquisa Avançada de Pessoas": composes the people statement of the
// main window's search and hands it over, with its values (`gsSQL_Pes`);
// the address list also raises the main window's bPesquisaEndereco.
class TfrmPesquisaAvancadaPessoas : public QDialog, public shell::PesquisaAvancada {
    Q_OBJECT
public:
    explicit TfrmPesquisaAvancadaPessoas(QWidget* parent = nullptr);
    shell::PesquisaSql pesquisaFeita() const override { return gsSQL_Pes; }

    // The statement of the last search; empty until one is run.
    shell::PesquisaSql gsSQL_Pes;
    int it_iidUsuario = 0;

    QLineEdit *edtNome = nullptr, *edtEndereco = nullptr, *edtNumero = nullptr, *edtCEP = nullptr, *edtBairro = nullptr,
              *edtFone = nullptr, *edtEmail = nullptr;
    QComboBox *lkCidade = nullptr, *lkEstado = nullptr, *lkRepresentante = nullptr, *lkGrupoFinanceiro = nullptr;
    QCheckBox* ckMostrarEnderecos = nullptr;
    QCheckBox* ckApenasCategorias = nullptr;
    QCheckBox* ckCategorias[people::PesqNumCategorias] = {};
    QPushButton *btnPesquisar = nullptr, *btnNovaPesquisa = nullptr, *btnFechar = nullptr;

    void LimpaPesquisa();
    void MarcaCategorias(bool marcar);
    // What the fields ask for.
    people::CriteriosPesquisaPessoa criterios() const;

public slots:
    void Pesquisar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

namespace people::forms {
void installPesquisaAvancadaPessoas();
}
