#pragma once

#include "platform/db/Query.h"
#include "platform/report/Renderer.h"

#include <QByteArray>
#include <QWidget>

class QPrinter;

namespace platform::ui {
class ReportPreview;
}

// The text the reports print at the right of their footer: the program
// ini's [Relatorio] assinatura, by default the product's title ("Quorvel Zodurad").
QString AssinaturaRelatorio();

// The base of the report layouts: a hidden form carrying one report with
// the firm's standard page header (the report's name on silver, the firm's
// logo) and footer (date, time, page, the firm's name). A descendant adds
// its bands and datasets to `qr`, opens its data and IBQ_Parametros, and
// previews, prints or saves the report.
class TfrmRelatorioPadrao : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelatorioPadrao(QWidget* parent = nullptr);
    ~TfrmRelatorioPadrao() override;

    platform::report::Report qr;
    platform::report::Band* PageHeaderBand1;
    platform::report::Band* DetailBand1;
    platform::report::Band* PageFooterBand1;
    platform::report::Element* QRLabel1;      // the report's name
    platform::report::Element* imgLogoMarca;  // the firm's logo
    platform::report::Element* QRShape2;
    platform::report::Element* lblData;
    platform::report::Element* QRSysData2;    // print date
    platform::report::Element* QRSysData3;    // print time
    platform::report::Element* lblPagina;
    platform::report::Element* QRSysData4;    // page number
    platform::report::Element* QRLabel14;     // the firm's name, at each page
    platform::report::Element* QRLabel15;

    // The parameters' row (shell::sqlParametros) on the main connection.
    platform::db::Query IBQ_Parametros;

    // At the start of every page: the firm's name into the footer, the logo
    // into the header.
    void qrStartPage(int page);

    // Lays the report out (IBQ_Parametros is opened when the descendant
    // left it closed).
    platform::report::Document Gera();
    // Opens the preview maximised and fitted to the page; it closes with
    // the form.
    platform::ui::ReportPreview* Preview();
    // Print and save lay the report out a page at a time: a report that
    // shows its page count reads its rows twice.
    void Print(QPrinter& printer);
    void SalvaPdf(const QString& arquivo);

private:
    QByteArray logoBytes_;
    QImage logo_;
    bool logoRead_ = false;
    bool logoFaultLogged_ = false;
};
