#include "printing/forms/UnEnderecosContato.h"

#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"

using namespace platform::report;

namespace printing::forms {

QString LegendaEndereco(bool faturamento, bool entrega, bool cobranca)
{
    QString s = QStringLiteral("Endereço para ");
    if (faturamento)
        s += QStringLiteral("Faturamento,");
    if (entrega)
        s += QStringLiteral("Entrega,");
    if (cobranca)
        s += QStringLiteral("Cobrança,");
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

TfrmEnderecosDocumento::TfrmEnderecosDocumento(EstiloEndereco estilo) : estilo_(estilo)
{
    qr.title = QStringLiteral("Endereços");
    const bool duasLinhas = estilo == EstiloEndereco::Orcamento;
    Group& g = qr.addGroup(
        [](const RowSource& r) {
            return QVariant(r.text(QStringLiteral("ST_FATURA")) + r.text(QStringLiteral("ST_ENTREGA"))
                            + r.text(QStringLiteral("ST_COBRANCA")));
        },
        duasLinhas ? 150 : 105, 0);
    QRGroup1 = g.header;
    texto(*QRGroup1, 0, 5, 1900, 45, "lblLegendaEndereco").bold();
    texto(*QRGroup1, 0, 52, 1900, 45, "lblEndereco");
    if (duasLinhas)
        texto(*QRGroup1, 0, 97, 1900, 45, "lblCidadeCep");
    QRGroup1->beforePrint = [this](Band&) { return QRGroup1BeforePrint(); };
    qr.addBand(BandKind::Detail, 0);
}

void TfrmEnderecosDocumento::Abre(int idNfComercio)
{
    qr.copies = contextoImpressao().iCopias;
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    idFaturamento_ = doc.eof() ? 0 : doc["ID_END_FATURAMENTO"].asInteger();
    IBQ_Enderecos = AbreEnderecosDestinatario(idNfComercio);
    qr.source = &fonte(IBQ_Enderecos);
}

bool TfrmEnderecosDocumento::QRGroup1BeforePrint()
{
    const auto s = [&](const char* c) { return IBQ_Enderecos[c].asString(); };
    poe("lblLegendaEndereco",
        LegendaEndereco(idFaturamento_ != 0 && IBQ_Enderecos["ID_END_PESSOA"].asInteger() == idFaturamento_,
                        s("ST_ENTREGA") == QLatin1String("S"), s("ST_COBRANCA") == QLatin1String("S")));
    const QString rua = s("NM_LOGRADOURO") + QLatin1Char(',') + s("DS_NUMERO") + QStringLiteral("  ")
                      + s("DS_COMPLEMENTO") + QStringLiteral(" - ") + s("NM_BAIRRO");
    const QString cidade = s("CIDADEESTADO") + QStringLiteral("   CEP:") + CepFormatado(s("NO_CEP"));
    if (estilo_ == EstiloEndereco::Orcamento) {
        poe("lblEndereco", rua);
        poe("lblCidadeCep", cidade);
    } else {
        poe("lblEndereco", rua + QStringLiteral(" - ") + cidade);
    }
    return true;
}

TfrmContatoDocumento::TfrmContatoDocumento(EstiloEndereco estilo) : estilo_(estilo)
{
    qr.title = QStringLiteral("Contato");
    const auto cap = [](Band& b, int x, int y, int w, const char* t) -> Element& {
        return b.addText(x, y, w, 45, QString::fromUtf8(t)).bold();
    };
    if (estilo == EstiloEndereco::Pedido) {
        Band& t = qr.addBand(BandKind::Title, 100);
        cap(t, 0, 5, 150, "Contato:");
        texto(t, 150, 5, 900, 45, "NM_CONTATO");
        cap(t, 1100, 5, 120, "Depto");
        texto(t, 1220, 5, 680, 45, "DS_DEPARTAMENTO");
        cap(t, 0, 52, 100, "Fone:");
        texto(t, 100, 52, 450, 45, "NO_FONE");
        cap(t, 560, 52, 130, "Fone 2:");
        texto(t, 690, 52, 400, 45, "NO_FAX");
        cap(t, 1100, 52, 120, "e-mail:");
        texto(t, 1220, 52, 680, 45, "DS_EMAIL");
    } else {
        Band& t = qr.addBand(BandKind::Title, 150);
        t.addText(0, 5, 1900, 45, QStringLiteral("Informações para Contato com o Cliente"))
            .bold()
            .withBackground(QColor(220, 220, 220));
        cap(t, 0, 52, 120, "Nome:");
        texto(t, 120, 52, 900, 45, "NM_CONTATO");
        cap(t, 1050, 52, 250, "Departamento:");
        texto(t, 1300, 52, 600, 45, "DS_DEPARTAMENTO");
        cap(t, 0, 99, 100, "Fone:");
        texto(t, 100, 99, 450, 45, "NO_FONE");
        cap(t, 560, 99, 80, "Fax:");
        texto(t, 640, 99, 400, 45, "NO_FAX");
        cap(t, 1050, 99, 120, "e-mail:");
        texto(t, 1170, 99, 730, 45, "DS_EMAIL");
    }
    // A spacer closes the part.
    qr.addBand(BandKind::Summary, 30).addText(0, 0, 10, 10, QString());
}

void TfrmContatoDocumento::Abre(int idNfComercio)
{
    qr.copies = contextoImpressao().iCopias;
    const platform::db::Rows doc = AbreDocumentoLayout(idNfComercio);
    for (const char* c : {"NM_CONTATO", "DS_DEPARTAMENTO", "NO_FONE", "NO_FAX", "DS_EMAIL"})
        poe(c, doc.eof() ? QString() : doc[c].asString());
}

}  // namespace printing::forms
