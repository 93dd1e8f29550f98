#pragma once

#include "people/UnRegrasPessoa.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// "Contatos": the contacts of the person current in the people register,
// over DmDezeridi->IBQ_FonesContatos (its rules are the person rules').
// The opener names the contact in the main window's ProcuraRegistro
// ("id_contato_pessoa,<key>", 0 for a new one) and the person in its
// mywhere (people::CondicaoPessoa), which every activation sets again, so
// "Todos" never shows another person's contacts. Salvar saves through the
// person's save, which keeps one principal phone, e-mail ... per person.
// The people register stays disabled while the form is open.
class TfrmCadastroFonesContatos : public TfrmCadastroPadrao, public people::TelaContatos, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmCadastroFonesContatos(QWidget* parent = nullptr);
    ~TfrmCadastroFonesContatos() override;

    QLineEdit* dbNomeContato = nullptr;
    QToolButton* SpeedButton1 = nullptr;   // "Copiar nome da Pessoa"
    QLineEdit* dbFone = nullptr;
    QLineEdit* dbEmail = nullptr;
    QLineEdit* dbCPF_CNPJ = nullptr;             // "3.Dados Pessoais"
    QLineEdit* dbRG = nullptr;
    QLineEdit* dbCPF_CNPJ_Recebedor = nullptr;   // "4. Dados p/ Entrega"
    QComboBox* lkTipoContato = nullptr;
    QComboBox* cbSexo = nullptr;
    QPlainTextEdit* dbObservacao = nullptr;
    QPushButton* btnEnviaEmail = nullptr;
    QPushButton* btnConsultarLogEvento = nullptr;
    QPushButton* BitBtn1 = nullptr;   // "&Fechar"
    QToolButton* Image2 = nullptr;    // the tutorial
    QTableView* DBGrid1 = nullptr;

    // --- the rules' side (people::TelaContatos) ----------------------------------
    void focaCpfCnpj() override;
    // --- Salvar (shell::SavesOwnRecord) ------------------------------------------
    void salvaRegistro() override;

    void SpeedButton1Click();
    // The document check of a document edit as the user leaves it; false
    // (the focus back in the edit) when the document was refused.
    bool documentoSaida(QLineEdit* edit);
    void dbCPF_CNPJ_RecebedorEnter();
    void btnEnviaEmailClick();
    void btnConsultarLogEventoClick();
    // The person the contacts belong to (0: none).
    int idPessoa() const;

    // The "mailto:" address for the field's address or list of addresses:
    // each address percent-encoded, so what was typed stays an address.
    static QUrl enderecoMailto(const QString& emails);

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* pagina(const QString& titulo);
    QLineEdit* texto(QWidget* pagina, const char* campo, const QString& rotulo, int caixa = 0);
    QCheckBox* marca(QWidget* pai, const char* campo, const QString& rotulo);
    void preparaExibicao();
    void ordenaGrade();
    void trocaPagina(int indice);

    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    QPointer<QWidget> cadastroPessoas_;
    bool verificando_ = false;
};
