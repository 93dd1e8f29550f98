#pragma once

#include "fiscal/UnEfdContribuicoes.h"

#include <QHash>

// The checks that stop an EFD-Contribuições run before anything is written
// (products, billing addresses, the contribution codes of the form, the
// accounts of the operation types) and the account code each document of
// the period carries into the file (mov_nf_comercio.cd_cta). A failing
// check tells the user and aborts silently.
namespace fiscal::efdcontrib {

void ValidaDados(const GeracaoEfdContrib& g);
void ValidaProdutos(const GeracaoEfdContrib& g);
void ValidaEnderecoFaturamento(const GeracaoEfdContrib& g);
void ValidaContribuicaoSocial(const GeracaoEfdContrib& g);
void ValidaContasNaturezas(const GeracaoEfdContrib& g);

// cad_pessoa_efd.CD_INC_TRIB and NO_COD_INC_TRIB of the company; 0 when
// there is no row or the column is empty.
int RetornaIncidenciaPrevidenciaria(platform::db::Transaction& tr, int idEmpresa);
int RetornaIncidenciaTributaria(platform::db::Transaction& tr, int idEmpresa);

// The account of every document of the period that enters the file, in one
// statement: the term-sale account of its operation type for a term sale
// (an installment due after the issue), the cash-sale one otherwise;
// documents of a company that does not keep accounts by document are left
// out.
QHash<int, QString> ContasContabeisDocumentos(const GeracaoEfdContrib& g);
// Stamps every document of the period that enters the file with its
// account, in one unit of work committed before the file is written.
// Returns how many documents were stamped.
int AtualizaContaDocumentos(GeracaoEfdContrib& g);

// What a run leaves out that the period holds: the company's issued
// documents of the models the file takes (1, 4, 55) whose operation type is
// not marked for EFD-Contribuições, counted by type, with where the mark is
// set; empty when there are none.
QString DocumentosForaEfdContrib(platform::db::Transaction& tr, int idEmpresa, const QDate& ini, const QDate& fim);

}  // namespace fiscal::efdcontrib
