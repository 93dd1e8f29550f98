#pragma once

#include "platform/db/DataSet.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTabWidget;

// "Registros das NF-e": every NF-e register row, read-only; one button
// narrows it to the NF-e that must be restored.
class TfrmConsultarRegistroNFe : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmConsultarRegistroNFe(QWidget* parent = nullptr);
    ~TfrmConsultarRegistroNFe() override;

    platform::db::DataSet IBQ_CONSULTA_MOV_NFE;
    QList<QLineEdit*> campos;
    QPushButton* btnRecuperar = nullptr;  // "NF-e que Precisam ser Recuperadas"
    QTableView* DBGrid1 = nullptr;

    void OcultarBotoesEdicao();
    void btnRecuperarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Planilha de XML de NF-e Não Encontrados".
class TfrmGerarPlanilhaXMLNFeNaoEncontrado : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaXMLNFeNaoEncontrado(QWidget* parent = nullptr);

    QTabWidget* pcParametros = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLineEdit* edtNomeRelatorio = nullptr;
    QString it_sNomeArquivo;

    // Writes the workbook; false when the run stopped.
    bool GerarPlanilha();

protected:
    void FormShow() override;
};

// "Copiar XML p/ Área de Trabalho": copies the document's XML (property
// "caminho") into the desktop's "XML DFE" and offers to open it.
class TfrmOpcoesArquivoXMLNF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpcoesArquivoXMLNF(QWidget* parent = nullptr);

    QString it_sArquivoXML;
    QString it_sArquivoXMLDesktop;
    QLabel* lblTitulo = nullptr;
    QPushButton* btnAbrirXML = nullptr;
    QPushButton* btnAbrirPasta = nullptr;
    QPushButton* btnEncerrar = nullptr;

    void ExibirResultadoCopia();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool exibido_ = false;
};

namespace exchange::forms {
void installFerramentasNFe();
}
