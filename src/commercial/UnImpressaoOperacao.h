#pragma once

#include "commercial/UnControleNFComercio.h"
#include "commercial/UnPassosAcao.h"
#include "data/UnDmProdutos.h"

#include <QString>
#include <functional>

// "Imprimir" of the operation form: the print and issue of a calculated
// document as named steps ("1.00" to "1.37", the error screen names the one
// that failed). It numbers the document from TAB_NUM_DOCUMENTO, asks for
// confirmation, hands the document to its print model's layout or to the
// NF-e / NFS-e request, marks it IMPRESSO (ARQUIVADO through "Arquivar")
// and runs the operation type's follow-up. The same driver serves
// "Arquivar" (no numbering) and "Reimprimir" (one copy, no numbering).
//
// The number comes from the counter of the company, the type's print model
// and the series (TAB_NUM_DOCUMENTO). The checks and the question about a
// missing previous number look at the number the counter offers; the save
// that writes it on the document ("1.13") takes it from the counter in the
// same unit of work, so the counter and the document are committed together
// or not at all, and a second workstation waits for the first's row and
// takes the next. A refusal after that save keeps the number. The print
// ends with a message naming the number printed or why nothing was.

namespace commercial {

// --- layouts and electronic documents ------------------------------------------------
//
// The layouts, the NF-e and NFS-e requests, the DANFE and the windows they
// open come with their areas, which set these members at start-up. An unset
// member tells the user that the routine is not available yet and reports
// that nothing was printed or requested.
struct ImpressaoDocumentos {
    // The layout of a print model (every code of the dispatch table but SEM
    // and XML01) with the copies asked (`iCopias`): the layout runs once per
    // copy or prints them all, as its model says; true when it printed.
    std::function<bool(int idNfComercio, const QString& modelo, int copias)> imprimeLayout;
    // GerarSolicitacaoNFe(xml01): writes the NF-e request; true when written.
    // For XML01 that is the document's own XML, "Documento <série>-<número>.xml"
    // in the "XML" folder beside the program.
    std::function<bool(int idNfComercio, bool xml01)> geraSolicitacaoNFe;
    std::function<bool(int idNfComercio)> imprimeDANFE;
    // GerarConsultaSituacaoNFe: the status consult of an access key.
    std::function<bool(const QString& chave)> geraConsultaSituacaoNFe;
    std::function<void(int idNfComercio)> mostraDetalhesNFe;   // "Detalhes da Nf-e", modal
    std::function<void(int idNfComercio)> copiaNomeDocumentoFiscal;
    std::function<bool(int idNfComercio)> imprimeNFSe;
    std::function<bool(const QString& chave)> geraConsultaLoteNFSe;
    std::function<bool(int idNfComercio)> geraNFSe;
    std::function<void(int idNfComercio)> mostraDetalhesNFSe;  // "Detalhes da NFS-e", modal
    // TfrmConfirmaImpressaoNF: false when the user declines. Unset: a Yes/No
    // question through the message gate.
    std::function<bool(const QString& numero, const QString& serie, const QString& modelo)> confirmaImpressao;
    std::function<void(int idNfComercio)> imprimeBoletosPendentes;
};
ImpressaoDocumentos& impressaoDocumentos();

// The transmitter programs of the NF-e and NFS-e (started or checked before
// an electronic document is issued or reprinted). They cannot be started
// from here: the exchange area sets members that check the company's
// exchange folders. Each answers true when the print may go on, having
// told the user why not otherwise. Unset: "not available", false.
struct MonitorDocumentosFiscais {
    std::function<bool(int idEmpresa)> IniciarMonitorDANFE;   // a first print: folders reachable and writable
    std::function<bool(int idEmpresa)> VerificarUniDANFE;     // a reprint: folders reachable
    std::function<bool(int idEmpresa)> IniciarMonitorNFSe;
};
MonitorDocumentosFiscais& monitorDocumentosFiscais();

// Routines of the document that other work provides. Unset members pass
// (a check) or do nothing (an action).
struct GanchosImpressao {
    // Installment numbers follow the document number (paid ones and those of
    // blocked payment types keep theirs).
    std::function<void(int idNfComercio, const QString& nrNotaFiscal)> renumeraParcelas;
    // VerificaModeloAuxiliar: true when the type has an auxiliary print model
    // and its window was opened (the print ends then).
    std::function<bool(int idNfComercio, int idNatOperacao)> verificaModeloAuxiliar;
    // Refuses by aborting; `modeloAuxiliar` is the print model the
    // auxiliary-model window chose (empty: the operation type's).
    std::function<void(int idNfComercio, const QString& modeloAuxiliar)> validaImpressaoDocumento;
    std::function<void(int idNfComercio, int situacao, int idProduto, int noItem, bool imprimirDocAux)> validaQtdeArmazenagem;
    std::function<bool(int idEmpresa)> validarParametrosNFe;
    std::function<bool(int idEmpresa)> emissorNacionalNFSe;
    std::function<void(int idNfComercio)> gravaLogImpressao;           // GravaLog(4)
    std::function<void(int idNfComercio)> defineCalculoComissaoDocumento;
    std::function<void(int idNfComercio)> copiaComissaoDocOrigem;  // CopiaComissaoDocOrigem
    std::function<void(int idNfComercio)> limpaTarefaAuvo;         // LimpaTarefaAuvo
    std::function<void(int idNfComercio)> mostraDocumentoOrigem;       // and links the printed one to it
};
GanchosImpressao& ganchosImpressao();

// --- the driver ------------------------------------------------------------------------

// What the driver reads of the form.
struct ContextoImpressao {
    AcaoImprimir acao = AcaoImprimir::Imprimir;  // the button's caption
    int situacaoAnterior = 0;                    // ID_ST_NF before the pending edit
    bool bImprimirDocAux = false;
    bool bShowImprimirDocAux = false;
    QString modelodoc;                           // kept while the auxiliary-model window is open
    bool abaPrincipalAtiva = true;               // tab "1.Dados Gerais"
    bool boletoHabilitado = false;               // btnImprimirBoleto enabled
    int codusuario = 0;
};

// What the form does around the steps. Unset members do nothing.
struct TelaImpressao {
    std::function<void()> inicio;                 // key preview off, button disabled
    std::function<void()> ativaAbaPrincipal;
    std::function<void(bool)> habilitaBotoes;     // HabilitaBotoes
    std::function<void(int)> statusBotoes;        // StatusBotoes
    std::function<void()> desabilitaEdicaoLinhas; // installment, item and service buttons
    std::function<void()> configuraTelaNatureza;
    std::function<void()> atualiza;               // the record toolbar's refresh
    std::function<void()> fim;                    // key preview on, button enabled
};

// The form's state after the print.
struct EstadoImpressao {
    QString modelodoc;
    QString sLancarNF;
    int iCopias = 0;
    int numero = 0;          // the number the numbering steps used
    bool bImpressaoOk = false;
    bool bImprimirNfeAcionado = false;
    QString sTipoDocumento;  // "P" order composites, "O" purchase order
    int giCodNatOperacao = 0;
    QString sIdFaseProcessoNatOperacao;
};

struct ResultadoImpressao {
    ResultadoAcao acao;
    EstadoImpressao estado;
};

// btnImprimirClick for the document shown on dmProdutos' header. `calcular`
// runs Calcular for a document in situation 1 or 6: a calculation that does
// not complete ends the print before any number is taken.
ResultadoImpressao ImprimeDocumento(TdmProdutos& dm, ControleNFComercio& controle, const ContextoImpressao& ctx,
                                    const std::function<FimAcao()>& calcular, const TelaImpressao& tela = {});

// ExisteNumeroDocumento: 1 when another document of the company has the
// same series and number and an operation type whose print model's code is
// `modelodoc` (compared trimmed), else 0.
int ExisteNumeroDocumento(int idNfComercio, int idEmpresa, const QString& serie, int numero, const QString& modelodoc);

// The NSU of model NF18: the company's next NSU reserved by one statement
// committed at once (0 when the company has no NSU numbering, the counter
// left as it is), and given back while the counter still stands just above
// it (true when it was).
int ReservaProximoNSU(int idEmpresa);
bool DevolveNSU(int idEmpresa, int nsu);

}  // namespace commercial
