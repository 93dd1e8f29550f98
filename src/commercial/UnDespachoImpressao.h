#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

// What the operation form hands to the printing of a document beyond the
// driver's steps: the main or auxiliary print model and its title, the
// recipient's e-mail on the clipboard, the layouts of each print model, the
// duplicatas, the bank slips of the document and the suggested print text.
//
// The layouts, the model chooser, the duplicata and bank-slip windows come
// with their areas: they are opened by class name through the screens'
// opener, which the forms set at start-up (`telasOperacao()`). A class
// nobody registered answers false, and the user is told the routine is not
// available.

namespace commercial {

// The screen services the rules use without knowing of widgets.
struct TelasOperacao {
    // Opens the registered window `classe` with the properties given (modal
    // or not); false when no such window is registered.
    std::function<bool(const QString& classe, const QVariantMap& propriedades, bool modal)> abre;
    // Brings an open window of the class to the front; false when none is open.
    std::function<bool(const QString& classe)> mostraAberta;
    // Puts the text on the clipboard (an empty text clears it).
    std::function<void(const QString& texto)> areaTransferencia;
    // Opens a web address with the desktop's browser.
    std::function<bool(const QString& endereco)> abreEndereco;
    // An important notice the user acknowledges in the acknowledgement box
    // (TfrmMsgCheck); unset, a plain information box.
    std::function<void(const QString& texto)> ciencia;
};
TelasOperacao& telasOperacao();

// Opens a window by class name; a window not registered is told as not
// available and answers false.
bool AbreTelaOperacao(const QString& classe, const QVariantMap& propriedades = {}, bool modal = true);
// A window kept once: an open one is brought to the front as it is, else it
// is opened as above.
bool AbreTelaUnicaOperacao(const QString& classe, const QVariantMap& propriedades = {});

// VerificaModeloAuxiliar: true when the operation type has an auxiliary
// print model; when the chooser was not answered yet (`respondido` false)
// it opens the chooser "TfrmParRelatorioAuxiliar".
bool VerificaModeloAuxiliar(int idNfComercio, int idNatOperacao, bool respondido = false);

// DefineNomeImpressao: the title the layouts print, from the operation
// type's print names (CarregaNomesImpressao).
QString DefineNomeImpressao(int idNatOperacao, bool auxiliar);

// CopiaEmailDestinatario: clears the clipboard, then puts the recipient's
// first NF-e contact e-mail (an NF-e print model) or the document's own
// e-mail (any other model) on it. Returns what was put (empty: nothing).
QString CopiaEmailDestinatario(int idNfComercio);

// The layout of a print model: the windows it opens and how the copies
// are made (the routines of OS2 and OS3 run once per copy, each one copy;
// the others run once, their report printing `copias` copies).
struct LayoutImpressao {
    QString classe;         // the first window of the layout
    bool cadaCopia = false;
};
// The layout of a code; an empty class for a code without one.
LayoutImpressao LayoutDoModelo(const QString& modelo);

// The driver's layout member: prints the model `iCopias` copies with the
// title `nmImpressao`. True when every run printed.
bool ImprimeModelo(int idNfComercio, const QString& modelo, int iCopias, const QString& nmImpressao);

// btnImprimirDuplicataClick: the duplicata model of the operation type
// (its next-to-last character, or the only one) decides the print: 7 the
// report layout "TfrmImpressaoDuplicata07", 1 to 6 the matrix models.
// Any other (empty code, not a digit, 0, 8, 9) refuses with "Não foi
// encontrado nenhum modelo de Duplicata". Returns the model printed.
// `parcela` is the installments grid's last clicked cell (the matrix models
// print that installment, or the first).
int ImprimeDuplicatas(int idNfComercio, int idNatOperacao, const QString& parcela = QString());

// The matrix duplicata models 1 to 6 (set by InstalaDuplicataMatricial).
std::function<bool(int modelo, int idNfComercio, int idNatOperacao, const QString& parcela)>& imprimeDuplicataMatricial();

// btnImprimirBoletoClick: the bank-slip window for the document.
bool AbreImpressaoBoletos(int idNfComercio);

// ImprimeBoletosPendentes: opens the bank-slip window when the document has
// open receivable collection installments without a slip number and its
// account has a collection model, unless the account prints no slips
// ("E"). True when it opened the window.
bool ImprimeBoletosPendentes(int idNfComercio);

// btnSugerirTextoImpressaoClick: appends the operation type's print text to
// the document's, committed. True when something was appended.
bool SugereTextoImpressao(int idNfComercio, int idNatOperacao);

// The NF-e actions of the operation form's buttons: the NF-e exchange
// registers them at start-up (unset: not available).
struct AcoesNFe {
    std::function<void(int idNfComercio)> detalhes;          // "Consultar Detalhes na Sefaz"
    std::function<void(int idNfComercio)> consultaSite;      // "Consultar no Site da Sefaz"
    std::function<void(int idNfComercio)> consultaSituacao;  // "Consultar Situação na Sefaz"
    std::function<void(int idNfComercio)> copiaXML;          // "Copiar Arquivo XML"
    std::function<bool(int idNfComercio)> recupera;          // "Recuperar NF-e Excluída"
};
AcoesNFe& acoesNFe();

// Registers the print members of the driver: layouts, auxiliary model,
// bank slips, the print's event log and commission mark.
void InstalaDespachoImpressao();

}  // namespace commercial

namespace commercial {
// Whether the print in progress is of the auxiliary model (the form sets it
// before each print; the layouts' title follows it).
void DefineImpressaoAuxiliar(bool auxiliar);
bool ImpressaoAuxiliar();
}  // namespace commercial
