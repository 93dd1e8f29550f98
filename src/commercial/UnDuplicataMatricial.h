#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/SaidaBruta.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The duplicata of one installment printed on pre-printed continuous
// stationery in a dot-matrix printer: plain text and the printer family's
// control codes at the lines and columns the form expects, by one of six
// layouts (the digit of the type's duplicata model). The layouts are pure
// functions from plain values to the bytes sent (Windows-1252 text, CR LF
// line ends); the print reads those values, picks the port's configured
// raw output and sends the bytes whole.

namespace commercial {

// The converted control codes of a printer family (fix_impressora).
struct CodigosDuplicata {
    QByteArray reset, cpi10, cpi17, cpi20, lpi6, lpi8;
};

// Everything a layout prints. Models 1 to 4 print the operation's recipient,
// models 5 and 6 the installment's payer; model 5 also the issuer.
struct DadosDuplicata {
    int margemSuperior = 0;  // vl_margem_superior of the model
    CodigosDuplicata codigos;

    // the installment (an empty optional or a null date is a null field)
    std::optional<QString> numero;  // NO_DOCUMENTO
    std::optional<platform::Decimal> valor;
    QDate vencimento;
    QDate emissaoParcela;

    // the operation
    QDate emissao;
    std::optional<qint64> nrNotaFiscal;

    // the recipient or payer
    QString cdPessoa, nmPessoa, fone, cnpjCpf, ieRg;
    QString logradouro, numeroEndereco, complemento, bairro, cep, cidade, uf;
    QString cidadePraca, ufPraca;  // the collection address's place of payment

    // the issuer (model 5)
    QString emitenteEndereco, emitenteCidade, emitenteFone, emitenteFax, emitenteEmail, emitenteSite;
    QString emitenteCnpj, emitenteIe;

    // the first collection instruction, its days already in place
    std::optional<QString> instrucao;
};

// The bytes of the model's form (1 to 6) for these values.
QByteArray MontaDuplicata(int modelo, const DadosDuplicata& d);

// --- the pieces the layouts share ----------------------------------------------------------

// Text as the printer takes it: Windows-1252, a character it lacks as "?",
// a control character inside a value as a blank.
QByteArray TextoImpressora(const QString& texto);
// "1.234,56" ("###,##0.00" with Brazilian separators).
QString ValorDuplicata(platform::Decimal valor);
// The document number as "000.000" from its first six digits.
QString NumeroDocumentoDuplicata(qint64 numero);
// The amount in words (E) and the "X-" filling of models 1 to 4: the lines
// for indent `recuo` and width `largura`, ending with the 10-cpi codes.
QByteArray ExtensoDuplicata(const QString& extenso, int recuo, int largura, const QByteArray& cpi10);
// The two lines of words of models 5 and 6 (without their line ends): E
// followed by "X-" `largura` times, cut at `largura` characters, each line
// after `recuo` blanks.
QStringList LinhasExtensoCondensado(const QString& extenso, int recuo, int largura);
// The instruction text with "<qt_dias>" replaced by the days between blanks.
QString InstrucaoComDias(const QString& texto, const QString& dias);

// --- the printer port ----------------------------------------------------------------------

// The port named by a model's printer text: the four characters from its
// first "LPT", else the text from its first "\\", else the text whole.
QString NomePortaDuplicata(const QString& texto);

// The raw output configured for a port name in the program's settings:
// pairs "ImpressorasMatriciais/Porta<n>" (the port as the models name it)
// and "ImpressorasMatriciais/Destino<n>" ("cups:<queue>" or a device file),
// n from 1 to 32, compared ignoring case. None: an unconfigured destination.
platform::printer::DestinoBruto DestinoDaPorta(const QString& porta);

// --- the print -----------------------------------------------------------------------------

// ImprimeDuplicataModelo01 ... 06: the duplicata of the installment whose
// NO_DOCUMENTO is `parcela` (else the first) of the document, by the
// duplicata model of the operation type. Refuses (message and abort) when
// the model names no port and when the recipient lacks the address the
// model prints. A port that fails its trial prints to "LPT1"; a port that
// cannot be written is reported and nothing is marked. True when sent.
bool ImprimeDuplicataMatricial(int modelo, int idNfComercio, int idNatOperacao, const QString& parcela);

// Sets the matrix member of the "Duplicatas" dispatch.
void InstalaDuplicataMatricial();

}  // namespace commercial
