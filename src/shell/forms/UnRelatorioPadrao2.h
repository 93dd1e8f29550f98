#pragma once

#include "platform/db/Query.h"
#include "platform/report/Renderer.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QVariant>
#include <QWidget>

namespace platform::ui {
class ReportPreview;
}

// The second base of the report layouts: the same page frame as
// TfrmRelatorioPadrao (the report's name on silver with the firm's logo in
// the header; the firm's name, the program, date, time and page in the
// footer, the header on the first page and the footer on the last too) but
// no detail band: a descendant adds all its bands and sets the report's
// source. The report prints one page even without rows. The user values
// "HORASPREVISTAS" (0) and "SALDOANTERIOR" (empty) are set by a descendant
// and read by its expressions through Variavel().
class TfrmRelatorioPadrao2 : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelatorioPadrao2(QWidget* parent = nullptr);
    ~TfrmRelatorioPadrao2() override;

    platform::report::Report qr;
    platform::report::Band* PageHeaderBand1;
    platform::report::Band* PageFooterBand1;
    platform::report::Element* QRLabel1;      // the report's name
    platform::report::Element* imgLogoMarca;  // the firm's logo
    platform::report::Element* QRShape1;
    platform::report::Element* QRLabel14;     // the firm's name, at each page
    platform::report::Element* QRLabel2;      // the program's name
    platform::report::Element* lblData;
    platform::report::Element* QRSysData1;    // print date
    platform::report::Element* QRSysData2;    // print time
    platform::report::Element* lblPagina;
    platform::report::Element* QRSysData3;    // page number

    // The parameters' row (TAB_PARAMETRO) on the main connection.
    platform::db::Query IBQ_Parametros;

    void setVariavel(const QString& nome, const QVariant& valor) { variaveis_[nome] = valor; }
    QVariant Variavel(const QString& nome) const { return variaveis_.value(nome); }

    // At the start of every page: the firm's name into the footer, the logo
    // into the header (an empty logo leaves the picture as it was).
    void qrStartPage(int page);

    // Lays the report out (IBQ_Parametros is opened when the descendant
    // left it closed).
    platform::report::Document Gera();
    // Opens the preview maximised as a window of its own; it closes with the
    // form.
    platform::ui::ReportPreview* Preview();
    // Lays the report out a page at a time into the file.
    void SalvaPdf(const QString& arquivo);

private:
    QHash<QString, QVariant> variaveis_;
    QByteArray logoBytes_;
    QImage logo_;
};
