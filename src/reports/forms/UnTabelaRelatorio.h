#pragma once

#include "shell/forms/Aberturas.h"
#include "shell/forms/UnCadastroPadrao.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// "Modelos de Planilha": the spreadsheet models (DmDezeridi->IBQ_TabelaRelatorio)
// kept through the record toolbar, with their publication settings, the
// FTP test and the way to the configuration of a model's columns, order and
// filters (TfrmDetalhesRelatorio). Configurable models (type 1) show
// "1.Dados Gerais" and, once saved, "2.Publicação"; the fixed sheets
// (type 2) only "2.Opções para Publicação". The FTP password is edited
// masked and written encrypted.
class TfrmTabelaRelatorio : public TfrmCadastroPadrao, public shell::PublicaPlanilha {
    Q_OBJECT
public:
    explicit TfrmTabelaRelatorio(QWidget* parent = nullptr);

    // The model's name read only and disabled, no key preview, the caption
    // "Tabela de Planilhas - " and the name, the page TabSheet4, and of the
    // record toolbar only "Cancelar" and "Salvar".
    void publicaPlanilha(const QString& nomePlanilha) override;
    ~TfrmTabelaRelatorio() override;

    // Editors of the FTP settings of one publication page.
    struct EditoresFtp {
        QLineEdit* pasta = nullptr;
        QLineEdit* servidor = nullptr;
        QLineEdit* porta = nullptr;
        QLineEdit* usuario = nullptr;
        QLineEdit* senha = nullptr;  // masked, not bound: see senhaEditada
        QPushButton* testar = nullptr;
    };

    QString it_sNomePlanilha;  // the sheet being published (publicaPlanilha)

    QWidget* TabSheet1 = nullptr;  // 1.Dados Gerais
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtCriadoPor = nullptr;
    QLineEdit* edtDataCriacao = nullptr;
    QPushButton* btnDetalhesRelatorio = nullptr;
    QPushButton* btnFechar1 = nullptr;
    QTableView* DBGrid1 = nullptr;

    QWidget* TabSheet3 = nullptr;  // 2.Publicação
    QCheckBox* chkAtivo = nullptr;
    QRadioButton* rbDiariamente = nullptr;
    QRadioButton* rbCronometro = nullptr;
    QLineEdit* edtHora = nullptr;
    QLineEdit* edtHorasCronometro = nullptr;
    QRadioButton* rbSalvarPasta = nullptr;
    QRadioButton* rbEnviarFtp = nullptr;
    QLineEdit* edtPastaSalvar = nullptr;
    EditoresFtp ftp1;
    QLabel* lblEmpresa = nullptr;
    QComboBox* cbEmpresa = nullptr;
    QLineEdit* edtMeses = nullptr;
    QToolButton* spMesesAcima = nullptr;
    QToolButton* spMesesAbaixo = nullptr;

    QWidget* TabSheet4 = nullptr;  // 2.Opções para Publicação
    QLineEdit* edtPastaSalvar2 = nullptr;
    EditoresFtp ftp2;
    QPushButton* btnFechar2 = nullptr;

    void AtualizaAbas();
    void AtualizaTitulo();
    void btnDetalhesRelatorioClick();
    void TestaConexaoFTP();
    // The months spin: +1 up, -1 down.
    void spMesesClick(int passo);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    EditoresFtp criaEditoresFtp(const QString& sufixo);
    void ligaSenha(QLineEdit* senha);
    void mostraSenha();
    void mostraRadios();
    void escolheRadio(const char* campo, const QString& valor);
    void carregaEmpresas();
    void mostraTodasEmpresas();
    void ajustaGrade();
    platform::db::DataSet* modelo() const;

    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    QVariant idMostrado_;
    bool mostrandoSenha_ = false;
    int paginaAnterior_ = -1;
};
