#pragma once

#include "fiscal/UnEfdContribuicoes.h"

// Block C of the EFD-Contribuições file: the goods documents of the period
// whose operation type is marked for the file (C100), with, for those
// written in full, their complementary text (C110), their import data
// (C120, operation types of CFOP 3xxx) and their items with the PIS and
// COFINS of each (C170), then C990. The documents, their texts and import
// data come in one statement and the items with the account of their
// document in two more, whatever the number of documents.
namespace fiscal::efdcontrib {

void GeraBlocoC(GeracaoEfdContrib& g);

}  // namespace fiscal::efdcontrib
