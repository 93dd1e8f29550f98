#pragma once

#include "people/UnPlanilhaPessoas.h"

#include <array>

// The custom people workbook: eight fixed columns identifying the person and
// the column groups the user ticks. Contacts and addresses take one row
// each, side by side from the person's first row; the other groups go on
// the first row; the fixed columns repeat on every row of the person.

namespace people {

// The groups, in the order of their columns (and of the export form's boxes).
enum GrupoPersonalizada {
    GrupoCategorias, GrupoContatos, GrupoEnderecos, GrupoDetalhes, GrupoDadosAdicionais, GrupoTributacao,
    GrupoSituacaoCredito, GrupoComissao, GrupoComercio, GrupoServicos, GrupoFinanceiro, GrupoAvaliacao,
    QtdeGruposPersonalizada
};
using GruposPersonalizada = std::array<bool, QtdeGruposPersonalizada>;

// The titles of row 1 for the ticked groups (the evaluation titles from the
// parameters, or their defaults).
QStringList TitulosPlanilhaPersonalizada(platform::db::Transaction& tr, const GruposPersonalizada& grupos);

// The names the firm gives the three evaluations and the overall potential
// (tab_parametro.NM_AVALIACAO_1..3 and NM_AVALIACAO_GERAL); each one left
// empty keeps "Avaliação 1", "Avaliação 2", "Avaliação 3", "Potencial de
// Venda".
QStringList TitulosAvaliacaoPessoa(platform::db::Transaction& tr);

// Writes the workbook (sheet "Pessoas") of the person set at `caminho`,
// reading persons, contacts and addresses in three statements. Refuses an
// empty set ("Nenhum Registro Encontrado", no file) and a file that cannot
// be written. The number of persons written.
int GeraPlanilhaPersonalizada(platform::db::Transaction& tr, const QString& caminho, const ConjuntoExportacao& conjunto,
                              const GruposPersonalizada& grupos, const ProgressoPlanilha& progresso = {});

}  // namespace people
