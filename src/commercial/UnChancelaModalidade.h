#pragma once

#include <QString>

// The seal picture of a transport modality: "Anexos/Modalidade <id>.JPG"
// of the server ini's folder.
namespace commercial {

// The file of the modality's seal (empty for an id of 0 or less or without
// the server ini's folder).
QString ArquivoChancelaModalidade(int idModalidade);

}  // namespace commercial
