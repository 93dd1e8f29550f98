#pragma once

#include "fiscal/UnSintegra.h"

// Records 61 and 61R (the consumer invoices of models 2 and 4 by document
// and rate, and their products by month and rate) and records 70 and 71
// (the outside carriers' freight bills of the period and the invoices each
// carried). Each reads its rows in one statement; the parties of 70 and 71
// are read once for the period.
namespace fiscal::sintegra {

// The freight modality of records 70 and 71 from the first character of the
// freight type (the invoice's freight code): "1" CIF for 0, "2" FOB for 1,
// "0" otherwise.
QString ModalidadeFreteSintegra(const QString& codigoFrete);

// Only when asked for.
void GravaRegistro61(GeracaoSintegra& g);
void GravaRegistro61R(GeracaoSintegra& g);
void GravaRegistro70(GeracaoSintegra& g);
void GravaRegistro71(GeracaoSintegra& g);

}  // namespace fiscal::sintegra
