#pragma once

#include "people/UnPerfilEFD.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace platform::db {
class DataSource;
}
namespace platform::ui {
class FieldBinder;
}

// The own company's fiscal-book profile (TfrmInformacoesPessoaSPEDFiscal)
// and its substitute state registrations (TfrmCadastroInscricaoEstadualEmpresa).
// The company is handed over in the property iidNossaEmpresa / iidEmpresa.

class TfrmInformacoesPessoaSPEDFiscal : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidNossaEmpresa READ empresa WRITE setEmpresa)
public:
    explicit TfrmInformacoesPessoaSPEDFiscal(QWidget* parent = nullptr);

    int empresa() const { return iidNossaEmpresa; }
    void setEmpresa(int id);
    void CarregaInformacoes(int id);
    void GravaInformacoes(int id);

    int iidNossaEmpresa = 0;
    QTabWidget* pc = nullptr;
    QComboBox* cbPerfil = nullptr;
    QComboBox* cbAtividade = nullptr;
    QComboBox* cbContabilista = nullptr;
    QComboBox* cbEscritorio = nullptr;
    QLineEdit* edtCodigoInventario = nullptr;
    QCheckBox* chkBlocoK = nullptr;
    QCheckBox* chkBlocoH = nullptr;
    QLineEdit* edtVersaoFiscal = nullptr;
    QLineEdit* edtVersaoContribuicoes = nullptr;
    QComboBox* cbNatureza = nullptr;
    QComboBox* cbIncidencia = nullptr;
    QComboBox* cbApropriacao = nullptr;
    QComboBox* cbTipoContribuicao = nullptr;
    QComboBox* cbRegimeCumulativo = nullptr;
    QDateEdit* edtDataPlanoContas = nullptr;
    QCheckBox* chkDataPlanoContas = nullptr;
    QLineEdit* mskCodigoReceitaContribuicaoPrevidenciaria = nullptr;
    QComboBox* cbIncidenciaPrevidencia = nullptr;
    QLineEdit* edtReceitaTotal = nullptr;
    QLineEdit* edtReceitaAtividade = nullptr;
    QLineEdit* edtReceitaDemais = nullptr;
    QLineEdit* edtCampoM200 = nullptr;
    QLineEdit* edtReceitaPIS = nullptr;
    QLineEdit* edtContribuicaoPIS = nullptr;
    QLineEdit* edtCampoM600 = nullptr;
    QLineEdit* edtReceitaCOFINS = nullptr;
    QLineEdit* edtContribuicaoCOFINS = nullptr;
    QLineEdit* edtPessoaSintegra = nullptr;  // "6. Sintegra", on the register's person
    QLineEdit* edtFoneSintegra = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // "6. Sintegra": bound to the people register's person when it is this
    // company, else read from and saved to the company here.
    void ligaSintegra(int id);
    platform::db::DataSource* dsPessoa_ = nullptr;
    platform::ui::FieldBinder* binderPessoa_ = nullptr;
    bool sintegraNoCadastro_ = false;
};

class TfrmCadastroInscricaoEstadualEmpresa : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int iidEmpresa READ empresa WRITE setEmpresa)
public:
    explicit TfrmCadastroInscricaoEstadualEmpresa(QWidget* parent = nullptr);

    int empresa() const { return iidEmpresa; }
    void setEmpresa(int id);
    void AbreInscricoes();
    void btnIncluirClick();
    void btnSalvarClick();
    void btnExcluirClick();

    int iidEmpresa = 0;
    QTableWidget* grid = nullptr;
    QComboBox* cbEstado = nullptr;
    QLineEdit* edtInscricao = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnFechar = nullptr;

private:
    void editando(bool sim);
    void mostraLinha();
    int idAtual_ = 0;  // the row being edited; 0 for a new one
    bool editando_ = false;
};

namespace people::forms {
void installInformacoesEmpresa();
}  // namespace people::forms
