#pragma once

#include "data/UnRegrasParametros.h"
#include "shell/forms/UnFormPadrao.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace platform::db {
class DataSource;
}
namespace platform::ui {
class FieldBinder;
}

// "Configurações Gerais": the one parameters row (DmDezeridi->IBQ_Parametros)
// by tab and group. Its edits are saved when it closes; the day counters
// and the decimal counts are kept apart and written into the row then. The
// app token and the factory FTP password show masked, decrypted, to the
// holders of the screen's right; the compared passwords are not on it.
class TfrmCadastroParametros : public TfrmFormPadrao, public data::TelaParametros {
    Q_OBJECT
public:
    explicit TfrmCadastroParametros(QWidget* parent = nullptr);
    ~TfrmCadastroParametros() override;

    // tab "7. Sistemas Externos", sub-tab "7B. Venda Externa"
    void mostraVendaExterna() override;

    platform::db::DataSource* dsParametros = nullptr;
    QTabWidget* pcParametros = nullptr;
    QHash<QString, QTabWidget*> subPaginas;  // by tab caption
    QPushButton* btnFechar = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* imgCarteirinha = nullptr;
    QPushButton* btnSelecionar = nullptr;  // "Selecionar Logo Marca"
    QPushButton* BitBtn1 = nullptr;        // "Selecionar Imagem"
    QPushButton* BitBtn19 = nullptr;       // "Capturar LInk da Pasta GED"
    QPushButton* BitBtn2 = nullptr;        // "Selecionar a Pasta GED"
    QPushButton* BitBtn35 = nullptr;       // "Desativar pasta GED"
    QPushButton* btnAbrirPastaGED = nullptr;
    QSpinBox* spAtrasoCredito = nullptr;
    QSpinBox* spValidarCredito = nullptr;
    QLineEdit* edtCasasPreco = nullptr;
    QLineEdit* edtCasasQuantidade = nullptr;
    QLineEdit* edtCasasServico = nullptr;
    QToolButton* SpinButton1Up = nullptr;
    QToolButton* SpinButton1Down = nullptr;
    QToolButton* SpinButton2Up = nullptr;
    QToolButton* SpinButton2Down = nullptr;
    QToolButton* SpinButton3Up = nullptr;
    QToolButton* SpinButton3Down = nullptr;
    QComboBox* RxDBLookupCombo15 = nullptr;  // "Tipo de Emissão" of the NF-e
    QComboBox* lkEmpresa = nullptr;          // "Nossa Zodurad" of "4A"
    QCheckBox* DBCheckBox28 = nullptr;       // the app synchronisation
    QComboBox* lkEmpresaApp = nullptr;
    QLineEdit* edtTokenApp = nullptr;
    QLineEdit* edtSenhaFtp = nullptr;
    QLineEdit* edtCsrtProducao = nullptr;
    QLineEdit* edtCsrtHomologacao = nullptr;
    QLineEdit* edtTokenServicoDI = nullptr;  // the DI conversion service's token
    QLineEdit* edtTokenIBPT = nullptr;       // the IBPT service's token
    QCheckBox* ckbEnviarEmailAvisoVencto = nullptr;
    QLineEdit* edtHoraAvisoVencto = nullptr;
    QLineEdit* edtDiasAvisoVencto = nullptr;
    QLabel* lblUltimoAviso = nullptr;
    QLabel* lblGrupoPessoa = nullptr;

    int casasPreco = 2;
    int casasQuantidade = 0;
    int casasServico = 0;

    // The GED buttons and the app fields follow the row.
    void ControlesDependentes();
    void btnFecharClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    platform::db::DataSet* parametros() const;
    void editaParametros();
    void montaPaginas();
    QWidget* pagina(const QString& aba, const QString& sub);
    void carregaListas();
    void carregaSegredos();
    void mostraImagem(QLabel* alvo, const char* coluna);
    void escolheImagem(const char* coluna, const QString& titulo, const QString& filtro);
    void escolhePasta(const char* coluna, const QString& titulo);
    void passoCasas(int qual, int passo);
    void avisoVencimento();
    void textoEmail(const QString& arquivo);

    platform::ui::FieldBinder* binder_ = nullptr;
    QHash<QString, QWidget*> paginas_;
    struct Lista {
        QComboBox* combo;
        QString nome;  // the lookup module's list, or "#n" for option list n
    };
    QList<Lista> listas_;
    bool carregando_ = false;
};
