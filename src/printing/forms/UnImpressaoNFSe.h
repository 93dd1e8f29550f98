#pragma once

#include "platform/report/Renderer.h"
#include "platform/report/RowSource.h"
#include "printing/UnLeiturasNFSe.h"

#include <QDialog>
#include <memory>

namespace platform::ui {
class ReportPreview;
}

// The NFS-e print of the cities whose systems return no printable
// document: TfrmRelImpressaoNFSeEGoverne (4106902, Curitiba) and
// TfrmRelImpressaoNFSeFintel (4119905, Ponta Grossa), the same layout with
// their own city-hall lines. Opened with `it_iidNfComercio` set, the
// window shows the preview, from which the user prints.
namespace printing::forms {

enum class CidadeImpressaoNFSe { Curitiba, PontaGrossa };

// The report of one operation, laid out on `qr`.
class RelatorioNFSe {
public:
    explicit RelatorioNFSe(CidadeImpressaoNFSe cidade);
    // Reads the operation (the report's before-print step).
    void Abre(int idNfComercio);
    platform::report::Document Gera();

    platform::report::Report qr;
    ImpressaoNFSe dados;

private:
    void monta();
    CidadeImpressaoNFSe cidade_;
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

class TfrmRelImpressaoNFSe : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_iidNfComercio MEMBER it_iidNfComercio)
public:
    TfrmRelImpressaoNFSe(CidadeImpressaoNFSe cidade, QWidget* parent = nullptr);
    ~TfrmRelImpressaoNFSe() override;

    int it_iidNfComercio = 0;
    platform::ui::ReportPreview* preview() const { return preview_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CidadeImpressaoNFSe cidade_;
    std::unique_ptr<RelatorioNFSe> relatorio_;
    platform::ui::ReportPreview* preview_ = nullptr;
};

// Registers both layouts by class name.
void InstalaImpressaoNFSe();

}  // namespace printing::forms
