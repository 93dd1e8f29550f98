#pragma once

#include "people/UnEnderecoPessoa.h"
#include "people/UnImpressaoEnvelope.h"
#include "platform/core/Decimal.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QDialog>
#include <QPointer>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTableView;
class QTabWidget;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

class TfrmPesquisarCEP;

// "Endereços": the addresses of the person current in the people register
// (DmDezeridi->IBQ_EnderecosPessoas, with the person rules of
// people::InstalaRegrasPessoa), kept through the record toolbar. The CEP
// completes street, district and city through people::LocalizaCEPEndereco;
// coordinates, map pages, the zoom, the change log, the cities register, the
// label and the envelope hang on its buttons. The people register stays
// disabled while it is open.
class TfrmCadastroEnderecoPessoas : public TfrmCadastroPadrao, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmCadastroEnderecoPessoas(QWidget* parent = nullptr);
    ~TfrmCadastroEnderecoPessoas() override;

    // Fills the current address from the CEP (8 digits). False, after its
    // message, when the CEP was not found.
    bool pc_LocalizarCEP_ViaCEPAPI(const QString& pc_sCEP);
    // Writes the CEP into the address (put into edit or insert) and fills
    // it from it; the CEP search by street confirms through this.
    bool AplicaCEP(const QString& cep);
    // Reloads the city lists (cities created meanwhile appear).
    void CarregaCidades();
    // Puts a chosen zoom into the address: a browsing record is put into
    // edit and saved; one already in edit or insert keeps the value in its
    // edit, saved with it.
    void AplicaZoom(platform::Decimal zoom);

    QTabWidget* pcPaginas = nullptr;
    QLineEdit* DBEdit1 = nullptr;   // CEP
    QPushButton* sbCEP2 = nullptr;  // "Pesquisar CEP"
    QComboBox* cbCidade = nullptr;
    QPushButton* Btn_TipoProduto = nullptr;  // "+": a new city
    QPushButton* btnConsultarCidade = nullptr;
    QLineEdit* edtLogradouro = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtComplemento = nullptr;
    QLineEdit* edtBairro = nullptr;
    QLineEdit* edtLatitude = nullptr;
    QLineEdit* edtLongitude = nullptr;
    QLineEdit* edtZoom = nullptr;
    QComboBox* cbPracaPagto = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* btnDefinirCoordenadaEndereco = nullptr;
    QPushButton* btnAjustarZoom = nullptr;
    QPushButton* btnMostrarMapaGPS = nullptr;
    QPushButton* btnImprimeEnvelope = nullptr;
    QPushButton* Btn_ImprimirEtiqueta = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "Atualizar Endereço pelo CEP"
    QPushButton* btnVerMapa = nullptr;
    QPushButton* btnConsultarLogEvento = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"
    QToolButton* Image2 = nullptr;   // the tutorial of the addresses
    QPointer<TfrmPesquisarCEP> pesquisaCEP;

    // The CEP the record holds: leaving the edit with it asks nothing.
    QString ITcep;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    void salvaRegistro() override;

private:
    platform::db::DataSet* ds() const;
    int idEndereco() const;
    QString cepDoRegistro() const;
    void mostraCEP(bool registro = false);
    void escreveCEP();
    void cepSaiu();
    void salvaSeEditando();
    void definirCoordenadas();
    void mostrarMapaGPS();
    void verNoMapa();
    void ajustarZoom();
    void imprime(people::TipoImpressaoEnvelope tipo);
    void consultaLog();
    void abreCidades(bool nova);
    QWidget* abreTela(const QString& classe);
    void focaDepoisDoCEP();

    platform::ui::FieldBinder* binder_ = nullptr;
    people::BancoMunicipios municipios_;
    bool verificandoCEP_ = false;
};

// "Ajustar o Zoom do Mapa": seven views of the map; the one chosen is kept
// in it_cValorZoom (0: none chosen).
class TfrmAjustarZoomEnderecoPessoa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAjustarZoomEnderecoPessoa(QWidget* parent = nullptr);
    platform::Decimal it_cValorZoom;
    // The views with their zoom, in the order of the buttons.
    static const std::vector<std::pair<QString, platform::Decimal>>& visoes();
};
