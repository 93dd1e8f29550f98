#pragma once

#include <QByteArray>
#include <QString>

// The default packaging label of a commercial document's line, as matrix
// text on the printer of the operation type's packaging model.
namespace printing {

struct DadosEtiquetaEmbalagem {
    QString empresa, destinatario, cidade, numero, emissao;
    QString quantidade, referencia, cor, volume;
    bool fragil = false;
};

// The document number on the label: at least six digits, thousands
// separated by "." ("001.234", "1.234.567").
QString NumeroEtiquetaEmbalagem(qint64 numero);

// The matrix text: the reset code, `margem` empty lines, then 18 lines per
// label (company expanded, recipient, city, number and date, quantity,
// reference, colour, volume, the fragile mark). CR LF, Latin-1.
struct CodigosEmbalagem {
    QString reset, expandido, desexpandido, negrito, desnegrito;
};
QByteArray EtiquetasEmbalagemMatricial(const DadosEtiquetaEmbalagem& d, int quantidade, int margem,
                                       const CodigosEmbalagem& c);

// What the label needs of the document besides the typed texts: the
// printer of the type's packaging model (Argox family 10 or a matrix
// port), its top margin and codes, the company, recipient, delivery city,
// number and date. `erro` tells why it cannot print.
struct ImpressaoEmbalagem {
    QString erro;
    bool argox = false;
    QString porta;
    int margem = 0;
    CodigosEmbalagem codigos;
    DadosEtiquetaEmbalagem dados;
};
ImpressaoEmbalagem LeImpressaoEmbalagem(int idNfComercio);

}  // namespace printing
