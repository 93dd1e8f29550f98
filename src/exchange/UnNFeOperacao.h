#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The NF-e of a commercial operation seen from its form: the DANFE print
// through the outside DANFE printer, the preview of the local file, the
// consults, the copy of the XML and the relinking of an NF-e whose link
// to its document was lost.

namespace exchange {

// The outside DANFE printer. It takes its parameters as a list (file,
// copies, error output, cancelled mark, configuration) and answers whether
// it was started. The printer has no build for this system's desktop: the
// workstation names the command that prints (setting "DANFE/comando" of the
// program's ini file), run without a shell, not waited for. No command: the
// user is told it is not available and nothing is printed.
class ImpressoraDANFE {
public:
    virtual ~ImpressoraDANFE() = default;
    virtual bool imprime(const QStringList& parametros) = 0;
};
// The printer in use (the workstation's command unless one was set).
ImpressoraDANFE& impressoraDANFE();
void setImpressoraDANFE(std::shared_ptr<ImpressoraDANFE> impressora);

// What ImprimirDANFE runs to fetch a missing XML again, in this order; the
// defaults are the exchange routines (the rewritten request into
// "Enviado/EmProcessamento", the status consult, the rename of a returned
// file and the copy from the transmitter's authorised folder).
struct RecuperacaoXMLNFe {
    std::function<void(int idNfComercio)> regravaSolicitacao;
    std::function<void(const QString& chave)> consultaSituacao;
    std::function<void(const QString& pasta, const QString& chave)> renomeia;
    std::function<void(int idNfComercio, const QString& destino)> copiaAutorizado;
};
RecuperacaoXMLNFe& recuperacaoXMLNFe();
// The exchange routines themselves, what recuperacaoXMLNFe() starts as.
RecuperacaoXMLNFe recuperacaoXMLNFePadrao();

// The DANFE's parameters and file of the document (no file name when the
// document has no NF-e row).
struct ParametrosDANFE {
    QString arquivo;
    QStringList parametros;
    bool impresso = false;   // what the print counts as when started
};
ParametrosDANFE MontaParametrosDANFE(int idNfComercio);

// ImprimirDANFE: asks again while the file is missing (No ends the action),
// then hands the parameters to the DANFE printer. True only when the
// printer started for a document that is not cancelled.
bool ImprimirDANFE(int idNfComercio);

// ImprimePreviaNFe: the local "XML/Documento <series>-<number>.xml" to the
// DANFE printer with the configuration "P" + the company's CNPJ.
bool ImprimePreviaNFe(int idNfComercio);

// "Consultar no Site da Sefaz": the key without "NFe" on the clipboard,
// then the consult site with the key (http or https only). True when the
// site was opened.
bool ConsultaNFeNoSite(int idNfComercio);

// "Consultar Detalhes na Sefaz" and "Consultar Situação na Sefaz".
void DetalhesNFe(int idNfComercio);
void ConsultaSituacaoNFe(int idNfComercio);

// "Copiar Arquivo XML": the window that copies the NF-e's authorised XML
// to the desktop; the path it is given (empty for other models).
QString CopiaXMLAreaTrabalho(int idNfComercio);

// "Recuperar NF-e Excluída": relinks the document to the NF-e row whose key
// its company, emission month, series and number give, removes a keyless
// row it got meanwhile and logs event 29, in one unit of work; then the
// document is IMPRESSO. The number window is asked for a document without
// number. True when relinked.
bool RecuperaNFeExcluida(int idNfComercio);

// Registers the NF-e actions of the operation form and the DANFE of its
// print (commercial::acoesNFe, commercial::impressaoDocumentos).
void InstalaNFeOperacao();

// The access-key prefix of a document ("NFe", state, yymm, CNPJ, 55,
// series and number).
QString PrefixoChaveNFe(const QString& cdEstado, const QString& aamm, const QString& cnpj, const QString& serie,
                        const QString& numero);

}  // namespace exchange
