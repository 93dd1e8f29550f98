#pragma once

#include <QString>
#include <vector>

// Fixed-width records of the bank files, declared field by field: where a
// field starts (1-based), its width, its picture and the value it takes.
// A numeric field ('9') is zero-filled on the left and keeps its last
// characters when the value is longer; an alphanumeric field ('X') is
// blank-filled on the right and keeps its first characters. The writers of
// every layout declare their records with these and nothing else.
namespace banking {

struct CampoFixo {
    int inicio = 0;
    int largura = 0;
    char picture = 'X';
    QString valor;
};

using Campos = std::vector<CampoFixo>;

// The record of the fields given in position order. The fields must follow
// one another without gap or overlap from position 1 and end at `tamanho`;
// a layout that does not is a programming error (std::logic_error).
QString montaRegistro(const std::vector<CampoFixo>& campos, int tamanho);

// A layout's standard fields with a bank's own in their place, in position
// order: a standard field that any of the bank's overlaps is left out. So a
// bank's table names only what it writes elsewhere or otherwise.
Campos sobrepoe(Campos padrao, const Campos& banco);

// The text of a bank file as the banks read it: capitals A to Z, digits,
// blanks and the punctuation the layouts use (. , - / ( ) : ; @ _ + * % =).
// Accented letters and the cedilla lose their marks and are capitalised
// ("ção" is "CAO"), "º" and "°" become "O", "ª" becomes "A", "&" becomes
// "E"; anything else is a blank. Every character becomes exactly one, so a
// record keeps its positions.
QString textoArquivoBanco(const QString& texto);

}  // namespace banking
