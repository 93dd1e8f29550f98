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

// The Argox label monitor's file "Etiqueta_OS214Plus.txt": PPLA (STX "L",
// "H17", "D11", the 15-digit records of the texts, "FRAGIL" when marked,
// "Q" and the count in four digits, "E"). CR LF, Latin-1 without accents.
QByteArray ArquivoMonitorArgox(const DadosEtiquetaEmbalagem& d, int quantidade);
inline QString NomeArquivoMonitorArgox() { return QStringLiteral("Etiqueta_OS214Plus.txt"); }

// The folder the Argox monitor watches: the folder named by the setting
// "Etiquetas/PastaMonitorArgox" inside the user's data folder (a single
// name; no path is taken from the setting). Empty when the setting is
// empty or is not a plain folder name.
QString PastaMonitorArgox();

// GeraArquivoMonitorArgox: writes the file in the monitor's folder (made
// when missing), replacing an earlier one. Empty, or why it was not
// written.
QString GeraArquivoMonitorArgox(const DadosEtiquetaEmbalagem& d, int quantidade);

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
