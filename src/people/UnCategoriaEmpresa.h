#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QString>
#include <functional>

// The own-company category ("Nossa Zodurad", cad_pessoa.CT_EMPRESA) of a
// person: given and taken only through these routines, each with its
// confirmations; taking it warns about the documents the company already
// has. And the checks before the company's fiscal-document transmitter
// settings open.

namespace people {

// Gives (atribuir) or takes the category from the person at the dataset's
// current row: the refusals and questions in order (a refusal or a No ends
// in platform::SilentAbort with nothing changed), then CT_EMPRESA set and
// `salva` called (the register's Salvar; it raises the silent abort when
// the save is refused), then the closing notice. The counts of the
// company's documents read on the connection's general transaction; a kind
// of document this database has no table for counts as none.
void AlteraCategoriaNossaEmpresa(platform::db::DataSet& pessoa, bool atribuir, const std::function<void()>& salva,
                                 platform::db::Database& conexao);

// Before "Configurações do UniNFe": the company's CNPJ and an address of it
// marked for billing are required ("Informe o CNPJ da Zodurad", "Informe o
// Endereço de Faturamento da Zodurad", then the silent abort).
void VerificaConfiguracoesUninfe(int idPessoa, const QString& cnpjCpf, platform::db::Database& conexao);

}  // namespace people
