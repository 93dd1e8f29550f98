#pragma once

#include "people/UnTabelasPessoa.h"

#include <QString>
#include <functional>
#include <vector>

// The client and supplier accounts of the outside accounting system, per
// own company: the list that system exports (".xlsx" or ".xls") read,
// identified and written into CAD_PESSOA_CONTABIL.

namespace accounting {

enum class TipoListaContabil { Clientes = 1, Fornecedores = 2 };

struct LinhaContaContabil {
    QString documento;  // CNPJ or CPF, digits (and capital letters) only
    QString conta;      // the account code, trimmed
};

struct ListaContasContabeis {
    int idEmpresa = 0;
    QString nomeEmpresa;  // the company's search name
    QString titulo;       // the list's title, upper case
    TipoListaContabil tipo = TipoListaContabil::Clientes;
    std::vector<LinhaContaContabil> linhas;  // rows with both document and account
};

// "Informe o arquivo a ser importado." / "Não foi possivel encontrar o
// arquivo ..." (refused).
void ValidaArquivoContasContabeis(const QString& arquivo);

// Reads the list and names its company and kind: a title other than
// "Conta" in A7, a kind that is neither clients nor suppliers in A5, or a
// CNPJ in D2 that is no own company is refused with its message.
ListaContasContabeis LeListaContasContabeis(const QString& arquivo);

// A document cell as the list holds it: digits and capital letters; a
// number cell gets back the leading zeros a number loses (11 digits for a
// CPF, 14 for a CNPJ).
QString DocumentoListaContabil(const QString& texto, bool numero);

// Sets the listed persons' client or supplier account for the company, all
// on one unit of work committed at the end: a failure leaves every code as
// it was. A person without a row for the company gets one (key from the
// generator). The general progress window counts the rows. Returns the
// count of persons updated.
int AtualizaContasContabeis(const ListaContasContabeis& lista);

// The lists of the two registers: the natures of an account (option list
// 85, by description, code as key) and the accounting items (by
// description).
people::ItensLista ListaNaturezasConta(platform::db::Transaction& tr);
people::ItensLista ListaInformacoesContabeis(platform::db::Transaction& tr);

}  // namespace accounting
