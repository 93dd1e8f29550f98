#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/db/DataSet.h"

#include <QString>

// The operation-type register's own steps without widgets: the CFOP fill
// on leaving CD_CFOP4, the duplication of a type and the files of its
// header and footer images.

namespace commercial {

// Leaving CD_CFOP4: each of CD_CFOP5, CD_CFOP and CD_CFOP2 that is empty
// takes its value (the row is put in edit first). An empty CD_CFOP4 fills
// nothing.
void PreencheCFOPs(platform::db::DataSet& naturezas);

// "Duplicar Natureza da Operação": a new row with every value of the
// current one but ID_NAT_OPERACAO, left in insert for the toolbar's save.
// Tells "Duplicação Realizada com Sucesso!" or, on any failure, "Erro na
// Duplicação da Operação !" (the row then is not left half-made).
void DuplicaNatureza(platform::db::DataSet& naturezas);

enum class ImagemNatureza { Cabecalho, Rodape };

// "Cab<id>.JPG" / "Rod<id>.JPG" in the folder: the existing file whatever
// the case of its extension, else the name to write.
QString ArquivoImagemNatureza(const QString& pasta, ImagemNatureza tipo, int idNatOperacao);

// The register's lists that are not the lookup module's, by the name its
// field table gives them: "ModelosDocFiscal", "TiposDocISS" and
// "OpcoesFrete". Any other name throws std::invalid_argument.
OpcoesLista OpcoesCadastroNatureza(platform::db::Transaction& tr, const QString& lista);
// The operation classes, by description.
OpcoesLista ClassesOperacao(platform::db::Transaction& tr);

}  // namespace commercial
