#pragma once

#include "platform/report/RowSource.h"
#include "reports/UnRelDocumentosFiscais.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace platform::ui {
class ReportPreview;
}

// The documents prepared for Sintegra followed by the summaries of entries
// and exits by CFOP and by state, laid out as one document. The summary
// layouts are children of this one and go with it.
class TfrmRelatorioDocumentoSintegra : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelatorioDocumentoSintegra(QWidget* parent = nullptr);
    ~TfrmRelatorioDocumentoSintegra() override;

    struct Cabecalho {
        QString rotuloEmpresa = QStringLiteral("Nossa Zodurad:");
        QString empresa, periodo, cfop = QStringLiteral("TODAS"), ordenacao;
        bool imprimirImpostos = false;
    };
    void Carrega(std::vector<reports::fiscais::DocumentoSintegra> documentos, const std::vector<reports::fiscais::ResumoSintegra>& porCfop,
                 const std::vector<reports::fiscais::ResumoSintegra>& porEstado, const Cabecalho& cabecalho);

    platform::report::Document GeraComposto();
    platform::ui::ReportPreview* PreviewComposto();

    // The accounting total of the last layout pass.
    platform::Decimal cValorTotalContabil;
    TfrmRelatorioPadrao* frmRelatorioDocumentoSintegra2 = nullptr;  // by CFOP
    TfrmRelatorioPadrao* frmRelatorioDocumentoSintegra3 = nullptr;  // by state

private:
    std::vector<reports::fiscais::DocumentoSintegra> documentos_;
    platform::report::MemoryRowSource notas_;
    platform::report::MemoryRowSource impostos_;
    platform::report::MemoryRowSource resumoCfop_;
    platform::report::MemoryRowSource resumoEstado_;
};

// "Relatório de Documentos para Sintegra".
class TfrmParRelDocumentoSintegra : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelDocumentoSintegra(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* dblNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* cbOrdenacao = nullptr;
    QCheckBox* ckbImprimirImpostos = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* mskCFOP = nullptr;
    QCheckBox* ckbCupomFiscal = nullptr;
    QCheckBox* ckbApenasDocumentosVendas = nullptr;
    QCheckBox* ckbEstado = nullptr;
    QComboBox* lkEstado = nullptr;

    void CheckBox1Click();
    // The layout previewed; null when a check or an empty result stopped it.
    TfrmRelatorioDocumentoSintegra* btnConfirmarClick();

protected:
    void FormShow() override;
};

// The freight bills of the period for SPED followed by the summaries of
// entries and exits by CFOP (each only when it has rows).
class TfrmRelConhecimentoTransporteSPED : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelConhecimentoTransporteSPED(QWidget* parent = nullptr);
    ~TfrmRelConhecimentoTransporteSPED() override;

    void Carrega(std::vector<reports::fiscais::ConhecimentoSped> conhecimentos,
                 const std::vector<reports::fiscais::ResumoConhecimentoSped>& entradas,
                 const std::vector<reports::fiscais::ResumoConhecimentoSped>& saidas, const QString& empresa, const QString& periodo);

    platform::report::Document GeraComposto();
    platform::ui::ReportPreview* PreviewComposto();

    TfrmRelatorioPadrao* frmRelConhecimentoTransporteSPED2 = nullptr;  // entries
    TfrmRelatorioPadrao* frmRelConhecimentoTransporteSPED3 = nullptr;  // exits

private:
    std::vector<platform::report::Report*> composicao();
    platform::report::MemoryRowSource conhecimentos_;
    platform::report::MemoryRowSource entradas_;
    platform::report::MemoryRowSource saidas_;
};

// "Relatório de Conhecimento de Transporte para SPED".
class TfrmParRelConhecimentoTransporteSPED : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelConhecimentoTransporteSPED(QWidget* parent = nullptr);

    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;

    TfrmRelConhecimentoTransporteSPED* btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace reports::forms {
void installRelDocumentosFiscais();
}
