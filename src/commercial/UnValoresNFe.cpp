#include "commercial/UnValoresNFe.h"

#include "shared/UnValorUnico.h"

using shared::columnById;
using shared::LeInteiro;
using shared::LeTexto;
using shared::sqlId;

QString RetornaContribuinteICMS(int idPessoa)
{
    return LeTexto(columnById("ct_contribuinte_icms", "cad_pessoa", "id_pessoa", idPessoa));
}

QString RetornaCategoriaPessoa(int idPessoa)
{
    return LeTexto(columnById("ct_categoria", "cad_pessoa", "id_pessoa", idPessoa));
}

int RetornaSituacaoEstadoEndereco(int idPessoa, int idEndPessoa)
{
    return LeInteiro(QStringLiteral("select te.id_st_estado from cad_end_pessoa cep"
                                    " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                    " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                    " where cep.id_pessoa = %1 and cep.id_end_pessoa = %2")
                         .arg(sqlId(idPessoa), sqlId(idEndPessoa)));
}
