#pragma once

#include "banking/UnImpressaoBoleto.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QDateTime>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTableWidget;

// "Imprimir Boletos para Cobrança": the open boleto receivables of one of
// the firm's accounts, marked to be issued, and the three runs over the
// marked ones: one preview, one PDF with its outbox file for the client, or
// both. Opened from the menu (empty filters) or by an operation's
// "Boletos" button, which sets iidNfComercio and lists its titles.
class TfrmParImprimirBoletoCobranca : public TfrmParametroRelatorio {
    Q_OBJECT
    Q_PROPERTY(int iidNfComercio READ nfComercio WRITE setNfComercio)
public:
    explicit TfrmParImprimirBoletoCobranca(QWidget* parent = nullptr);

    int nfComercio() const { return iidNfComercio; }
    // Lists the operation's titles (the opening of an operation's form).
    void setNfComercio(int id);

    void BitBtn1Click();   // "&Pesquisar"
    void bttMarcarClick();
    void bttDesmarcarClick();
    void btnConfirmarClick();     // "&Imprimir"
    void btnImprimirEnviarClick();
    void btEnviarClick();
    // Empties the list (a filter changed).
    void FechaCobranca();

    const std::vector<banking::TituloCobranca>& titulos() const { return titulos_; }
    // The time the e-mail runs name their files by (the clock when unset).
    QDateTime agora;

    int iidNfComercio = 0;
    QComboBox* LkEmpresa = nullptr;
    QDateEdit* deInicial = nullptr;
    QDateEdit* deFinal = nullptr;
    QComboBox* lkTipoCobranca = nullptr;
    QComboBox* dblCliente = nullptr;
    QCheckBox* ckbMostrarBoletosImpressos = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* bttMarcar = nullptr;
    QPushButton* bttDesmarcar = nullptr;
    QPushButton* btnImprimirEnviar = nullptr;
    QPushButton* btEnviar = nullptr;
    QTableWidget* DBGrid1 = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    banking::FiltroCobranca filtro() const;
    void executa(banking::AcaoBoletos acao);
    void mostraLista();
    void habilita(bool comTitulos);
    void carregaListas();

    std::vector<banking::TituloCobranca> titulos_;
    bool emExecucao_ = false;
    bool carregando_ = false;
};

namespace banking::forms {
// Builds and previews the boleto of one receivable of the movement form.
// Returns the boleto's page values (none when the model prints no boleto).
std::optional<banking::TituloRegistro> ImprimeBoletoTitulo(int idFinanceiro);
}  // namespace banking::forms
