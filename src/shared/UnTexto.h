#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Small text routines used across the system: fields of separated texts,
// cleaning typed or imported texts, document-number and postal-code masks,
// person category names, internal check digits, the 2-of-5 bar-code font
// text, UTF-8 held in a text, and character-set checks.

// The field with that number (from 1) of a text split at the separator; an
// empty text has one empty field. Throws std::runtime_error
// "Campo não encontrado." when there is no such field.
QString ExtraiCampo(const QString& text, int fieldNumber, QChar separator);

// Without double and single quotes.
QString RemoveAspas(const QString& text);

// The text with "\" before "%", "_" and "\" itself, for a pattern compared
// with `like ... escape '\'`: typed wildcards are found literally.
QString EscapaLike(const QString& text);
QString RemovePontos(const QString& text);
QString RemoveVirgulas(const QString& text);
QString RemoveCaractere(const QString& text, QChar character);
// Without ".", ",", "/" and "-".
QString RemoveMascaraDocumento(const QString& text);
// "," and "." swapped.
QString TrocaPontoVirgula(const QString& text);
// "/" and "\" become "-".
QString TrocaBarrasPorHifen(const QString& text);
// The text after the first "R$" (either case), untrimmed; unchanged without one.
QString RemoveCifrao(const QString& text);
// Without the stretch from the first to the last delimiter: the text before
// it, a blank and the text after it (only the text after it when the text
// starts with the delimiter); unchanged with fewer than two delimiters.
QString RemoveTrechoDelimitado(QChar delimiter, const QString& text);
// Clears the list and fills it with the stretches of the text between ";;";
// line breaks (CR LF, or the six characters #$D#$A) become blanks first.
void QuebraTextoEmLista(const QString& text, QStringList& list);

// A CNPJ (more than 13 characters) or CPF with its mask; positions are
// copied unchecked, so alphanumeric CNPJs are masked alike.
QString FormataCNPJCPF(const QString& text);
// 8 digits as 99999-999.
QString FormataCEP(const QString& text);

namespace shared {
// Display names of the person categories. The main window fills them at
// start from the system parameters; a name left empty or blank shows the
// category's default name.
struct CategoryNames {
    QString NomeCategoriaCliente;
    QString NomeCategoriaFornecedor;
    QString NomeCategoriaFabricante;
    QString NomeCategoriaTransportadora;
    QString NomeCategoriaNossaEmpresa;
    QString NomeCategoriaFuncionario;
    QString NomeCategoriaVendedor;
    QString NomeCategoriaOutros;
    QString NomeCategoriaOutros_2;
    QString NomeCategoriaOutros_3;
    QString NomeCategoriaOutros_4;
    QString NomeCategoriaOutros_5;
    QString NomeCategoriaOutros_6;
    QString NomeCategoriaOutros_7;
    QString NomeCategoriaOutros_8;
    QString NomeCategoriaOutros_9;
    QString NomeSituacao;
    QString NomeGrupo;
    QString NomeSupervisor;
};
CategoryNames& categoryNames();
}  // namespace shared

// Display name of a person category ("CLIENTE", "OUTROS 2", "SITUACAO", ...,
// any case); empty for an unknown key.
QString NomeCategoriaPessoa(const QString& key);

// The code followed by its modulo-11 check digit (weights 2,9,8,7,6,5,4,3,2
// over the code padded to 9 digits); empty when the code has a non-digit.
QString AcrescentaDigitoVerificador(const QString& code);
// Text for the interleaved 2-of-5 bar-code font: "<", one letter A-D per
// (bar, space) pair, ">". Blanks and "-" are ignored; an odd count gets a
// leading "0". Throws platform::ConversionError for any other non-digit.
QString CodigoBarras2de5(const QString& digits);
// Decodes UTF-8 held one byte per character (1 to 4 byte sequences). A bad
// continuation byte or a sequence cut short ends the decoding: what was
// decoded so far is returned. Characters above 255 are not bytes and are
// copied as they are.
QString DecodificaUTF8(const QString& text);

// True when every character is A-Z, 0-9 or one of ! $ % * + - . /
bool ValidaCaracteresPlanilha(const QString& text);
// Keys a lot number accepts: backspace, tab, delete, # * + - . / : 0-9 A-Z.
bool CaracterValidoLote(QChar character);
// True when some character is not 0-9.
bool ContemNaoNumerico(const QString& text);
