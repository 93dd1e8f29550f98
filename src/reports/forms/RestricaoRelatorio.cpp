#include "reports/forms/RestricaoRelatorio.h"

namespace reports::forms {

void AcrescentaRestricaoOperacoes(platform::report::Report& qr, const QString& texto)
{
    using platform::report::BandKind;
    if (texto.isEmpty())
        return;
    platform::report::Band* cabecalho = qr.band(BandKind::PageHeader);
    if (!cabecalho)
        cabecalho = qr.band(BandKind::Title);
    if (!cabecalho)
        cabecalho = &qr.addBand(BandKind::Title, 0);
    platform::report::Band& linha = qr.addChild(*cabecalho, 50);
    linha.addText(0, 2, qr.page.printableWidth(), 45, texto).bold().withName(QStringLiteral("qrlRestricaoOperacoes"));
}

}  // namespace reports::forms
