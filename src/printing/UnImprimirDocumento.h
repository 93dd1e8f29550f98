#pragma once

#include <QString>
#include <functional>

// The print of a commercial operation by the model code of its type: the
// matrix path for a matrix model, otherwise the graphic layout of the code,
// each one reached through its opening routine. The opening routines are
// registered by name at start-up (the layouts' screens register theirs);
// one nobody registered says it is not available and prints nothing.
namespace printing {

// What the print in progress hands to its layout, so a layout renders
// without the operation form.
struct ContextoImpressao {
    int idNfComercio = 0;      // the current document
    QString modelodoc;         // the trimmed model code being printed
    QString NmImpressao;       // the print title of the type's model
    int iCopias = 1;           // the print action's copies
    int copias = 1;            // the type's QT_COPIAS (empty: 1), read by the graphic dispatch
    int giCodNatOperacao = 0;  // the type handed to PD2 (PD2 clears it)
};
ContextoImpressao& contextoImpressao();

// The opening routine registered under a name ("ImprimeModeloPD2", ...).
// Each opens its layout for contextoImpressao() and answers true when it
// was shown.
using RotinaImpressao = std::function<bool()>;
void registraRotina(const QString& nome, RotinaImpressao rotina);
void removeRotinas();

// The matrix path of a matrix model (the matrix printers' preparation and
// text). Unset: not available.
std::function<bool()>& impressaoMatricial();

// The opening routine of a code of the graphic dispatch, or of a code the
// print action sends to a routine of its own; empty for any other code.
QString RotinaDoModelo(const QString& modelo);

// ImprimeDocumentoPorModelo: keeps the document as the current one and,
// by the `tp_impressora` of the model coded `contextoImpressao().modelodoc`
// (exactly "M": matrix), runs the matrix path or ImprimeDocumentoGrafico.
bool ImprimeDocumentoPorModelo(int idNfComercio);
// The graphic dispatch of the current document: PD2, PD4, PD6, OS4, OS5,
// CL1, CL2 and OR6 reach their routines, any other code prints nothing.
// True when a routine printed.
bool ImprimeDocumentoGrafico();

// The print action's layout member for the codes this area answers (true
// when something printed, and for SEM); `outros` takes every other code.
bool ImprimeLayout(int idNfComercio, const QString& modelo, int copias, const QString& nmImpressao);
bool AtendeModelo(const QString& modelo);

// What the main/auxiliary model chooser offers for a document's type.
struct ModelosDocumento {
    QString NmImpressao, NmImpressaoAux;  // the print titles
    QString modelo, modeloAux;            // the trimmed codes
    bool imprimeNota = false;             // ST_IMPRIME_NOTA "S": the main model may print
    bool temAuxiliar = false;             // id_modelo_doc_aux not empty nor 0
};
ModelosDocumento LeModelosDocumento(int idNfComercio);

// Restarts the operation form's print with the model chosen (set by the
// screens; unset: nothing happens).
std::function<void(int idNfComercio, bool auxiliar, const QString& modelo)>& reiniciaImpressao();

// Puts ImprimeLayout in the print action, in front of the member already
// there (the operation form's own layouts).
void InstalaImpressaoDocumentos();

}  // namespace printing
