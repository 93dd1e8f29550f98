#pragma once

#include "fiscal/UnTextoXML.h"
#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>

// The NF-e 4.00 request of a commercial operation: the parameter check, the
// 44-digit access key, and the request file for the transmitter.
//
// The request is built whole in memory and written in one go (QSaveFile):
// the transmitter never sees a part of it, and every check (finality, city
// code, CEST, manufacturer, registers left empty) runs before the file
// exists. UTF-8, one element a line, CR LF.

// Modes of the parameter check and of the writer.
enum ModoNFe { NFeEmissao = 1, NFeVisualizacao = 2, NFeRecuperacao = 3 };


// A random whole number from 0 to 99999998, in decimal (not padded).
QString GeraCodigoNumerico();
// Whether the eight digits may be the numeric code of an NF-e of that
// number: not the number itself, not eight equal digits, not an ascending
// run (12345678, ..., 01234567).
bool CodigoNumericoValido(const QString& codigo, const QString& numero);

// A piece of an access key (state, series, number, emission form...)
// padded with zeros to its width. A piece that is not digits, or longer
// than its width, is refused naming it and the document ("Não foi possível
// gerar a chave de acesso do CT-e: a série ("A1") deve ter até 3
// dígitos."): no partial key is ever stored.
QString PecaChaveAcesso(const QString& valor, int largura, const QString& nome, const QString& documento);

// "NFe" and the 44 digits of the operation's access key. An operation with
// no NF-e row, no emission form or no company billing address gets no key:
// the user is told and the action stops.
QString GeraChaveAcessoNFe(int idNfComercio);

// The company's certificate check before a request: always true (the
// transmitter holds the certificate and signs).
bool ValidarCertificadoEmpresa(const QString& cnpj, const QString& nome);

// Checks the NF-e row of the operation before a request (mode 1 issue, 2
// preview); the first failure is told and the action stops.
void CarregaParametrosNFe(int idNfComercio, int modo);

// The unit value written for a line: total / quantity with as many
// decimals (from the amount mask's, at most ten) as reproduce the total to
// the cent; "0" for a zero quantity.
QString FormataValorXML(const platform::Decimal& quantidade, const platform::Decimal& total);

// "S" when the document uses the Simples Nacional CSOSN groups.
QString UsaCSOSN(int idNfComercio);

// Writes the operation's request (mode 1 into the company's "Envio", or
// "Validar" for emission type 5; 2 the program's "XML/Documento S-N.xml";
// 3 the company's "Enviado/EmProcessamento"). Returns the path written.
// A refusal is told and stops the action; nothing is written then.
QString GerarXMLNFe(int idNfComercio, int modo);

// The operation form's issue: the emission type handed to the transmitter,
// the check, the key given once (kept on a later issue) and the request.
// True when the request was written.
bool GerarSolicitacaoNFe(int idNfComercio, bool visualizacao);

namespace exchange {

// What the writer derived for the groups that follow `ide`.
struct DocumentoNFe {
    int idNfComercio = 0;
    int modo = NFeEmissao;
    QString chave;          // "NFe" + 44 digits (empty in a preview without one)
    int tpEmis = 1;
    int finNFe = 1;
    int tpAmb = 2;
    QString tpNF;           // "0" entry, "1" exit
    int idDest = 1;
    QString cUF;            // the company's state code
    QString cMunFG;         // the company's city code
    platform::Decimal aliquotaISS;  // the ISS rate of that city, where the services are owed
    QString ufEmpresa;
    QString cfopOperacao;   // the operation type's CFOP, trimmed
    QString usaCSOSN;       // "S" or "N"
    bool vTotTrib = false;  // ST_TAG_VTOTTRIB
    int idEmpresa = 0;
    int idDestinatario = 0;
    QString codigoDestinatario;   // its cd_pessoa
    QString suframaDestinatario;  // its NO_REG_SUFRAMA, trimmed
    int idTipoNFDebito = 0;       // the operation type's ID_TP_NF_DEBITO
    int nItem = 1;
    platform::Decimal somaPIS, somaCOFINS, somaICMSUFRemet, totalServicos;
    std::shared_ptr<void> contextoGrupos;  // what the groups read once per document
};

// The groups written by other steps of the request. Each is given the
// writer positioned where its group goes. An unset group makes the request
// unavailable: the user is told and nothing is written.
struct GruposSolicitacaoNFe {
    // ICMS, IPI, II, PIS, COFINS and ICMSUFDest of a goods line (its item
    // row: every column of mov_nf_comercio_item and the product's); adds to
    // the document's sums.
    std::function<void(QXmlStreamWriter&, DocumentoNFe&, platform::db::Rows& item)> impostosItem;
    // IBSCBS inside imposto, then impostoDevol, vItem and DFeReferenciado
    // after it (the latter after `imposto` is closed: `depoisImposto`).
    std::function<void(QXmlStreamWriter&, DocumentoNFe&, platform::db::Rows& item, bool depoisImposto)> ibsCbsItem;
    // vItem of a service line, after its imposto.
    std::function<void(QXmlStreamWriter&, DocumentoNFe&)> valorItemServico;
    // total, transp, cobr and pag.
    std::function<void(QXmlStreamWriter&, DocumentoNFe&)> totais;
    // infIntermed, infAdic, exporta and infRespTec.
    std::function<void(QXmlStreamWriter&, DocumentoNFe&)> fechamento;
};
GruposSolicitacaoNFe& gruposSolicitacaoNFe();

// The CNPJ of the system's maker, authorised to download every XML (empty:
// no such group). Empty by default.
void setCNPJAutorizadoXML(const QString& cnpj);

// The random source of the numeric code (tests); null restores it.
void setGeradorCodigoNumerico(std::function<int()> gerador);

// Registers the issue with the operation form's print.
void InstalaSolicitacaoNFe();

}  // namespace exchange
