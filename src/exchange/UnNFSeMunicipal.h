#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

// What the municipal NFS-e writers share (Indaiatuba, Betha, Equiplano,
// Curitiba, Castro, Ponta Grossa): the operation, taker and company rows,
// the request key and lot registered on the operation's `mov_nfse` row
// before any file, the company's "Envio" folder and the file's name, the
// CPF/CNPJ, Simples Nacional and option-code rules, the number formats and
// the writing of a request. A layout is a table of its elements in
// document order (`ElementoNFSe`), made of its own rows and the blocks the
// ABRASF-style layouts share (lot envelope, RPS identification, amounts,
// taker); the frame writes it in memory (escaped texts, CR LF, two blanks a
// level) and saves it whole: a refusal or a failure leaves no file in
// "Envio".

namespace exchange {

// The three rows of one operation (first service line only) and what the
// frame derives from them.
struct DocumentoNFSe {
    int id = 0;
    platform::db::Rows doc, tomador, empresa;
    QString chave;           // the request key that names the file
    QString lote;            // mov_nfse.NO_LOTE_NFSE
    bool substituta = false; // the operation type's ST_NFSE_SUBSTITUTA "S"
    QString opcaoOperacao;   // option code of ID_CODIGO_OPERACAO_NFSE, or "1"
    QString pasta;           // the company's "Envio" folder, with a final separator

    QString txt(const platform::db::Rows& r, const char* campo) const;  // trimmed, empty on no row
    platform::Decimal dec(const platform::db::Rows& r, const char* campo) const;
    int inteiro(const platform::db::Rows& r, const char* campo) const;
    // The file of the request: the key and the suffix in "Envio".
    QString arquivo(const QString& sufixo) const { return pasta + chave + sufixo; }
    // An amount of the operation with a point (ValorNFSe).
    QString valor(const char* campo) const;
    // A text of a row through TratarTextoXML.
    QString tratado(const platform::db::Rows& r, const char* campo) const;
};

// Registers the operation's request (key and lot from the company's
// model-95 counter) on its latest `mov_nfse` row when it has none, makes
// the company's NFS-e folders and reads the rows. An operation without its
// rows, a key that cannot be complete, a missing lot counter or a CNPJ that
// cannot name a folder is refused before anything is written.
DocumentoNFSe AbreDocumentoNFSe(int idNfComercio);

// Writes the request whole (a failure leaves nothing under the name).
void GravaArquivoNFSe(const QString& caminho, const QByteArray& conteudo);

// One element of a layout, in document order at its depth under the root:
// a text, a group holding the deeper elements that follow it (`valor` its
// attributes), an empty element ("<tag/>"), or the discrimination as a list
// of items ("{[[...]]" a line, "}" after the last). An element not
// `presente` is left out, a group with everything under it.
struct ElementoNFSe {
    enum Tipo { Texto, Grupo, Vazio, Itens };
    ElementoNFSe(int nivel, const char* tag, QString valor = {}, bool presente = true, Tipo tipo = Texto,
                 QStringList itens = {})
        : nivel(nivel), tag(tag), valor(std::move(valor)), presente(presente), tipo(tipo), itens(std::move(itens))
    {
    }
    int nivel;
    const char* tag;
    QString valor;
    bool presente;
    Tipo tipo;
    QStringList itens;  // Itens: the items, escaped
};
using ElementosNFSe = std::vector<ElementoNFSe>;

// The blocks of a layout one after the other.
ElementosNFSe JuntaNFSe(std::initializer_list<ElementosNFSe> blocos);

// The request text: the declaration, then one element or closing tag a
// line indented two blanks a level, lines ended by CR LF; texts and
// attributes escaped. A table that skips a level is a programming error
// (std::logic_error).
QByteArray TextoLayoutNFSe(const QString& declaracao, const ElementosNFSe& elementos);

// Writes the document's request in "Envio", named by its key and the
// suffix ("-env-loterps.xml"; a substituting operation "-ped-substnfse.xml"
// when the layout has that request); returns the file.
QString EscreveNFSe(const DocumentoNFSe& d, const ElementosNFSe& elementos, bool pedidoSubstituicao,
                    const QString& declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

// The blocks the ABRASF-style layouts share.
// "CpfCnpj" holding "Cpf" or "Cnpj" with the document's digits.
ElementosNFSe CpfCnpjBlocoNFSe(int nivel, const QString& documento);
// An RPS's identification (Tipo 1) under `tag`.
ElementosNFSe IdentificacaoRpsNFSe(int nivel, const QString& numero, const QString& serie,
                                   const char* tag = "IdentificacaoRps", bool presente = true);
// The lot's envelope down to its one "Rps" (level 3): the namespace, the
// lot's attributes, its number, the provider's document block (level 2)
// and inscription, and the RPS list's attributes.
ElementosNFSe LoteRpsNFSe(const QString& xmlns, const QString& atributosLote, const QString& lote,
                          const ElementosNFSe& documentoPrestador, const QString& inscricao,
                          const QString& atributosLista = QString());
// The first amounts of "Valores": services (the total), deductions, then
// the withheld PIS, COFINS, the INSS, the withheld IR and CSLL.
ElementosNFSe ValoresRetidosNFSe(int nivel, const DocumentoNFSe& d, const QString& deducoes);

// The taker as a layout writes it; `TomadorNFSe` fills it from the taker's
// row (texts through TratarTextoXML), a layout changes what it writes
// otherwise.
struct TomadorNFSe {
    QString documento, inscricao, razao, logradouro, numero, complemento, bairro, municipio, uf, pais, cep, telefone,
        email;
    bool complementoVazio = true;  // an empty complement still written
    bool comPais = false;
    bool contato = true, comTelefone = true, comEmail = true;
};
TomadorNFSe LeTomadorNFSe(const DocumentoNFSe& d);
// The taker's group: identification (document, inscription when there is
// one), name, address and contact.
ElementosNFSe TomadorBlocoNFSe(int nivel, const char* tag, const TomadorNFSe& t);

// The lot of one RPS of the ABRASF 1.00 layout (Curitiba's as published):
// what a city gives, the rest from the document (lot and RPS number the
// lot, the provider's CNPJ and inscription, the date with the firm's time,
// special regime, Simples Nacional, ISS, withheld ISS, base, net amount,
// service-list item, the delivery city). A city that writes otherwise
// moves or adds elements (`InsereAposNFSe`, `MoveAposNFSe`).
struct LoteAbrasfNFSe {
    QString xmlns, atributosLote, atributosLista, atributosRps;
    QString natureza, deducoes, issRetido, aliquota;
    QString discriminacao;  // the text, when there are no items
    QStringList itens;      // the discrimination as items (ItensDiscriminacaoNFSe)
    TomadorNFSe tomador;
};
ElementosNFSe ElementosLoteAbrasfNFSe(const DocumentoNFSe& d, const LoteAbrasfNFSe& v);
// Puts `e` after the first element of tag `apos`.
void InsereAposNFSe(ElementosNFSe& elementos, const char* apos, ElementoNFSe e);
// Moves the first element of tag `tag` after the first of tag `apos`.
void MoveAposNFSe(ElementosNFSe& elementos, const char* tag, const char* apos);

// The discrimination's items of a service with the products of the NF-e
// of the same origin as a deduction.
QStringList ItensDiscriminacaoNFSe(const QString& descricao, const QString& valorServico, int notaOrigem,
                                   const QString& produtos, const QString& deducoes);

// & < > and quotes as entities.
QString EscapaXmlNFSe(const QString& texto);

// The element's name and value of a party's document: its digits, "Cpf"
// for 11 of them, else "Cnpj" (AbreDocumentoNFSe has refused any other).
std::pair<QString, QString> CpfCnpjNFSe(const QString& documento);
// "1" for the Simples Nacional regime (-158), else "2".
QString OptanteSimplesNFSe(int idRegimeTributario);
// CD_OPCAO_TABELA of an option row, or "1" when none or empty.
QString CodigoOpcaoNFSe(platform::db::Transaction& tr, const platform::db::Field& idOpcao);
// Amounts: two decimals and a point (1234.50).
QString ValorNFSe(const platform::Decimal& valor);
// Castro's amounts: "##0.00" with a decimal comma (1234,50).
QString ValorVirgulaNFSe(const platform::Decimal& valor);
// A provider's namespace: the workstation setting "NFSe/<chave>" when set,
// else the provider's published one.
QString NamespaceNFSe(const QString& chave, const QString& padrao);

// The operation's date, "T" and the firm's time of day (shared::agoraEmpresa).
QString DataHoraRpsNFSe(const QDate& data);

// Service-list items: Indaiatuba and Equiplano (the code's digits, points
// left out: four "14.01", three "1.07"; any other code gives no item with
// its two-digit sub-item and is refused, std::runtime_error), Ponta Grossa
// (the code as a number "0000", "14.01", "1.07", "0.07"; a code already
// dotted is read as the code it is) and Castro (every point removed).
QString ItemListaIndaiatuba(const QString& codigo);
// Refuses, before a key and a lot are taken, the operation whose first
// service line's code gives no item of ItemListaIndaiatuba, naming the
// service and the code it needs; an operation without a service line is
// left to AbreDocumentoNFSe.
void ConfereItemListaNFSe(int idNfComercio);
QString ItemListaPontaGrossa(const QString& codigo);
QString ItemListaCastro(const QString& codigo);

// nr_nota_fiscal of another operation made from the same origin document
// (0 when none or no origin).
int RetornaNumeroNotaMesmaOrigem(int idNfComercio, int idDocOrigem);
// The operation type's message to the tax office (empty when none).
QString RetornaMensagemFisco(int idNatOperacao);

// Registers the municipal writers with the dispatcher and Castro's
// cancellation with the cancellation dialog.
void InstalaNFSeMunicipal();

}  // namespace exchange
