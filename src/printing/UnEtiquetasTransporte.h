#pragma once

#include <QList>
#include <QString>

// The texts of the transport labels of a commercial document: the complete
// label (recipient at the delivery address, weights, volume, carrier and
// sender) and the simplified one (recipient, phone, series and number,
// address).
namespace printing {

// A person's address on a label: street, ", Nº " number, " - " complement
// when there is one, a line break, then "Bairro: " district - city - state.
QString MontaEnderecoEtiqueta(const QString& logradouro, const QString& numero, const QString& complemento,
                              const QString& bairro, const QString& cidade, const QString& uf);

struct EtiquetaTransporteCompleta {
    QString numero;          // NR_NOTA_FISCAL
    QString pesos;           // "Peso Bruto: … KG" and "Peso Líquido: … KG"
    QString especie;         // DS_ESPECIE
    QString destinatario, cpfCnpjDestinatario, foneDestinatario, enderecoDestinatario, cepDestinatario;
    QString transportadora, cpfCnpjTransportadora;  // empty without a carrier or its number
    QString remetente, enderecoRemetente, cepRemetente;
};

// The complete label of the document: the recipient at the document's
// delivery address (empty when it has none), the sender is the company.
EtiquetaTransporteCompleta LeEtiquetaTransporteCompleta(int idNfComercio);

// The volume line of label n of `total`: "2 / 5 CAIXA".
QString VolumeEtiquetaTransporte(int n, int total, const QString& especie);

struct EtiquetaTransporteSimplificada {
    QString destinatario, fone, endereco, bairro, cep, serie, numero;
};

// The simplified label of the document (its recipient's delivery address
// and main phone), upper case as it prints.
EtiquetaTransporteSimplificada LeEtiquetaTransporteSimplificada(int idNfComercio);

}  // namespace printing

namespace printing {

// The volume labels of packaging model 86: the recipient, its delivery
// address (street, then " - " number, complement and district when not
// empty), the CEP line and the document number.
struct EtiquetaVolumes {
    QString destinatario, endereco, cep, numero;
};
EtiquetaVolumes LeEtiquetaVolumes(int idNfComercio);

}  // namespace printing
