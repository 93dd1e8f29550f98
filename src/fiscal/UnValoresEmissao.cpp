#include "fiscal/UnValoresEmissao.h"

#include "shared/UnValorUnico.h"

namespace fiscal {

using shared::SingleRow;
using shared::sqlId;

bool EmissorNacionalNFSe(int idEmpresa)
{
    return shared::LeFlag(QStringLiteral(" select ST_EMISSOR_NACIONAL_NFSE from cad_pessoa where id_pessoa = ")
                          + sqlId(idEmpresa));
}

QString RetornaEnderecoEntrega(int idPessoa)
{
    const SingleRow entrega(QStringLiteral(" select cep.id_end_pessoa, cep.NM_LOGRADOURO, cep.DS_NUMERO, cep.DS_COMPLEMENTO,"
                                           " cep.NM_BAIRRO, tc.NM_CIDADE, tc.SG_ESTADO, cep.NO_CEP from cad_end_pessoa cep"
                                           " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                           " where cep.id_pessoa = ")
                            + sqlId(idPessoa) + QStringLiteral(" and cep.st_entrega = 'S'"));
    // Without a delivery address there is no place to tell apart from the
    // billing one: nothing to write.
    if (!entrega.found())
        return QString();
    const int idEntrega = entrega.integer(QStringLiteral("id_end_pessoa"));
    const int idFatura = shared::LeInteiro(QStringLiteral(" select id_end_pessoa from cad_end_pessoa where id_pessoa = ")
                                           + sqlId(idPessoa) + QStringLiteral(" and st_fatura = 'S'"));
    if (idFatura == idEntrega)
        return QString();

    auto campo = [&](const char* nome) { return entrega.text(QString::fromLatin1(nome)).trimmed(); };
    QString texto = campo("NM_LOGRADOURO") + QStringLiteral(", ") + campo("DS_NUMERO");
    if (!campo("DS_COMPLEMENTO").isEmpty())
        texto += QStringLiteral(" - ") + campo("DS_COMPLEMENTO");
    if (!campo("NM_BAIRRO").isEmpty())
        texto += QStringLiteral(" - ") + campo("NM_BAIRRO");
    const QString cep = campo("NO_CEP");
    texto += QStringLiteral(" - ") + campo("NM_CIDADE") + QStringLiteral(" - ") + campo("SG_ESTADO")
             + QStringLiteral(" - CEP: ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
    return (QStringLiteral("Local de Entrega: ") + texto).left(130).trimmed();
}

}  // namespace fiscal
