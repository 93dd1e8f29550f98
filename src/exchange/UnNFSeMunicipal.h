#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// What the municipal NFS-e writers share (Indaiatuba, Betha, Equiplano,
// Curitiba, Castro, Ponta Grossa): the operation, taker and company rows,
// the request key and lot registered on the operation's `mov_nfse` row
// before any file, the company's "Envio" folder and the file's name, the
// CPF/CNPJ, Simples Nacional and option-code rules, the number formats and
// the text builder. Each request is built in memory (escaped texts, CR LF,
// the layout's indentation) and saved whole: a refusal or a failure leaves
// no file in "Envio".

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
};

// Registers the operation's request (key and lot from the company's
// model-95 counter) on its latest `mov_nfse` row when it has none, makes
// the company's NFS-e folders and reads the rows. An operation without its
// rows, a key that cannot be complete, a missing lot counter or a CNPJ that
// cannot name a folder is refused before anything is written.
DocumentoNFSe AbreDocumentoNFSe(int idNfComercio);

// Writes the request whole (a failure leaves nothing under the name).
void GravaArquivoNFSe(const QString& caminho, const QByteArray& conteudo);

// The request text: the declaration, then one element or closing tag a
// line, indented by `recuo` blanks a level, lines ended by CR LF; element
// texts and attributes escaped.
class TextoNFSe {
public:
    explicit TextoNFSe(const QString& declaracao, int recuo = 2) : recuo_(recuo) { linhas_ << declaracao; }
    void abre(const QString& tag, const QString& atributos = QString());
    void fecha();
    void el(const QString& tag, const QString& valor);
    void vazio(const QString& tag);
    // A line as given, at the current level plus `extra` blanks (no escaping).
    void linha(const QString& texto, int extra = 0);
    QByteArray bytes() const;
    int nivel() const { return int(abertos_.size()); }

private:
    QString margem(int extra = 0) const { return QString(nivel() * recuo_ + extra, QLatin1Char(' ')); }
    int recuo_;
    QStringList linhas_;
    QStringList abertos_;
};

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

// The operation's date, "T" and the firm's time of day (shared::DataHoraEmpresa).
QString DataHoraRpsNFSe(const QDate& data);

// Service-list items: Indaiatuba (four characters "14.01", any other
// length "1.07"), Ponta Grossa (the code as a number "0000", "14.01",
// "1.07", "0.07"; a code already dotted is read as the code it is) and
// Castro (every point removed).
QString ItemListaIndaiatuba(const QString& codigo);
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
