#pragma once

#include "shell/forms/Aberturas.h"

#include "commercial/UnRegrasPesagem.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace platform::report {
class MemoryRowSource;
}
namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Registros de Pesagem": the weighing tickets of dmProdutos->IBQ_RegistroPesagem
// kept through the record toolbar. The weights are captured from the
// scale's reading file, the ticket numbered and archived by its first
// print, locked while archived or cancelled (until "Editar" reopens it),
// and turned into a commercial operation once archived. The rules are
// commercial::UnRegrasPesagem.
class TfrmRegistroPesagem : public TfrmCadastroPadrao, public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    explicit TfrmRegistroPesagem(QWidget* parent = nullptr);
    // A shortcut of the control panel: its person is the weighing's client
    // or supplier.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;
    ~TfrmRegistroPesagem() override;

    QComboBox* lkEmpresa = nullptr;
    QLineEdit* dbNrTicket = nullptr;
    QComboBox* lkVeiculo = nullptr;
    QLineEdit* dbMotorista = nullptr;
    QComboBox* lkTransportadora = nullptr;
    QComboBox* lkClienteFornecedor = nullptr;
    QComboBox* lkProduto = nullptr;
    QLineEdit* dbDataEntrada = nullptr;
    QLineEdit* dbHoraEntrada = nullptr;
    QLineEdit* dbDataSaida = nullptr;
    QLineEdit* dbHoraSaida = nullptr;
    QLineEdit* dbPesoInicial = nullptr;
    QLineEdit* dbDesconto = nullptr;
    QLineEdit* dbPesoFinal = nullptr;
    QLineEdit* dbLiquido = nullptr;
    QPlainTextEdit* dbObservacao = nullptr;
    QComboBox* lkOperador = nullptr;
    QLineEdit* dbIdNfComercio = nullptr;
    QLabel* lblSituacao = nullptr;

    QPushButton* btnCapturarPesoInicial = nullptr;
    QPushButton* btnCapturarPesoFinal = nullptr;
    QPushButton* btnAtualizarSaida = nullptr;  // "Atualizar a data e hora da saída"
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnMostrarPendencias = nullptr;
    QPushButton* btnGerarOperacao = nullptr;
    QPushButton* btnConsultarOperacao = nullptr;
    QPushButton* btnConsultarEmitente = nullptr;
    QPushButton* btnConsultarTransportadora = nullptr;
    QPushButton* btnConsultarClienteFornecedor = nullptr;
    QPushButton* btnConsultarProduto = nullptr;
    QPushButton* btnConsultarVeiculo = nullptr;
    QPushButton* btnIncluirClienteFornecedor = nullptr;
    QPushButton* btnIncluirTransportadora = nullptr;
    QPushButton* btnIncluirProduto = nullptr;
    QPushButton* btnIncluirVeiculo = nullptr;
    QPushButton* btnPesquisarClienteFornecedor = nullptr;
    QPushButton* btnPesquisarTransportadora = nullptr;
    QPushButton* btnPesquisarProduto = nullptr;
    QTableView* DBGrid1 = nullptr;

    // The steps behind the buttons.
    void CapturaPesoBalanca(int qual);  // 1 initial, 2 final
    void CalculaPesos();
    void CarregaDadosVeiculo();
    void AtualizaDataHoraSaida();
    void CancelaRegistro();
    void EditaRegistro();
    void ImprimeTicket();
    void MostraPendencias();
    void GeraOperacaoComercial();
    void MostraOperacaoComercial(int idNfComercio);
    void MostraSituacao();
    void BloqueiaCampos(bool habilita);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    platform::db::DataSet* ticket() const;
    void carregaListas();
    void salvaSeEditando();
    void AlteraSituacao(int situacao);
    void poeNoTicket(const char* campo, const QVariant& valor);
    int idTicket() const;
    void abreRegistro(const char* classe, const char* campo, int id);

    platform::ui::FieldBinder* binder_ = nullptr;
    QWidget* ficha_ = nullptr;
};

// The ticket's print: the issuing company's header (its logo
// "Pessoas/<code>.JPG" of the shared data folder, else the parameters'
// logo), the title by the situation and the ticket's data, twice on the page.
class TfrmRelRegistroPesagem : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelRegistroPesagem(QWidget* parent = nullptr);
    ~TfrmRelRegistroPesagem() override;

    // Reads the ticket; false when it is not there.
    bool Carrega(int idPesagem);

    platform::report::Band* bandTicket = nullptr;

private:
    void poe(const char* nome, const QString& texto);
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};

namespace commercial::forms {
// Previews the ticket modally.
void VisualizaTicket(int idPesagem);
void installRegistroPesagem();
}  // namespace commercial::forms
