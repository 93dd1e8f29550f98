#pragma once

#include <QString>

// The person's logo or photo, kept as a JPEG file beside the program (never
// in the database), and the opening of the person's web site and attached
// document with the desktop's applications.

namespace people {

// "Pessoas/<code>.JPG" under `pasta` (the folder of the program ini); empty
// when the code cannot name a file there (empty, path characters, a leading
// dot): such a person has no photo name.
QString CaminhoFotoPessoa(const QString& codigo, const QString& pasta);

enum class ResultadoFoto { Gravada, SemNome, NaoJPEG, FalhaLeitura, FalhaGravacao };

// Copies the chosen JPEG file to the person's photo name, replacing an
// earlier photo whole or not at all; the folder "Pessoas" is made when
// missing. A file that is not a JPEG image, or a code without a photo name,
// writes nothing.
ResultadoFoto IncluiFotoPessoa(const QString& codigo, const QString& pasta, const QString& arquivoEscolhido);
// The message for a result other than Gravada.
QString MensagemFoto(ResultadoFoto resultado);

// Deletes the person's photo (either case of the folder and extension, as
// the viewer finds it); a missing file is no error. Nothing outside the
// photo name is touched.
void ExcluiFotoPessoa(const QString& codigo, const QString& pasta);

// Opens the web site with the desktop's browser: only http and https
// addresses ("www.firma.com.br" is taken as http). False, with the reason
// shown, for anything else.
bool AbreSitePessoa(const QString& site);
// Opens the attached document with its desktop application: only an
// existing regular file that is not executable. False, with the reason
// shown, for anything else.
bool AbreDocumentoAnexo(const QString& caminho);

}  // namespace people
