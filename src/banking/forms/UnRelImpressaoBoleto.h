#pragma once

#include "banking/UnImpressaoBoleto.h"
#include "platform/report/Renderer.h"
#include "platform/report/Report.h"

#include <QObject>
#include <memory>

class QWidget;

namespace platform::ui {
class ReportPreview;
}

// "Impressão de Cobranças": the boleto page, one A4 page per boleto: the
// delivery stub, the collection document, the payer's receipt and the
// compensation section with the bar code. A caller makes one for a run,
// appends the run's boletos and previews, prints or saves them.
class TfrmRelImpressaoBoleto : public QObject {
    Q_OBJECT
public:
    TfrmRelImpressaoBoleto();
    ~TfrmRelImpressaoBoleto() override;

    // Appends one boleto; the batch run's rows carry no company code, so
    // their pages take no picture from the people's folder.
    void AdicionaDados(const banking::TituloRegistro& titulo);
    void AdicionaDadosMultiplos(const banking::TituloRegistro& titulo);
    int quantidade() const;

    platform::report::Report& relatorio() { return report_; }
    platform::report::Document Gera();
    // The preview as a window of its own, modal to the application; this
    // form is released with it.
    platform::ui::ReportPreview* Preview(const QString& nomeSugerido = QString());
    void SalvaPdf(const QString& arquivo);

    // Where the pictures are looked for (the program folder by default).
    void setPastaPrograma(const QString& pasta) { pasta_ = pasta; }

private:
    void adiciona(const banking::TituloRegistro& t, bool comEmpresa);
    void monta();

    platform::report::Report report_;
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
    QString pasta_;
};

namespace banking::forms {
// A file of the folder whatever the case of its name, or empty. A name with
// a path separator or ".." finds nothing.
QString arquivoSemCaixa(const QString& pasta, const QString& nome);
}  // namespace banking::forms
