#include "fiscal/UnValoresEmissao.h"

#include "fiscal/UnTextoXML.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace fiscal {

using platform::db::Rows;

// Read on the general transaction.
bool EmissorNacionalNFSe(int idEmpresa)
{
    return platform::db::scalarOr<QString>(shared::mainConnection().IBT_Gen,
                                           QStringLiteral(" select ST_EMISSOR_NACIONAL_NFSE from cad_pessoa where id_pessoa = :id"),
                                           {{"id", idEmpresa}}, QString())
        == QLatin1String("S");
}

QString RetornaEnderecoEntrega(int idPessoa)
{
    // Read on the general transaction.
    auto& tr = shared::mainConnection().IBT_Gen;
    const Rows entrega = platform::db::firstRow(
        tr,
        QStringLiteral(" select cep.id_end_pessoa, cep.NM_LOGRADOURO, cep.DS_NUMERO, cep.DS_COMPLEMENTO,"
                       " cep.NM_BAIRRO, tc.NM_CIDADE, tc.SG_ESTADO, cep.NO_CEP from cad_end_pessoa cep"
                       " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " where cep.id_pessoa = :id and cep.st_entrega = 'S'"),
        {{"id", idPessoa}});
    // Without a delivery address there is no place to tell apart from the
    // billing one: nothing to write.
    if (entrega.eof())
        return QString();
    const int idEntrega = entrega["id_end_pessoa"].asInteger();
    const int idFatura = platform::db::scalarOr<int>(
        tr, QStringLiteral(" select id_end_pessoa from cad_end_pessoa where id_pessoa = :id and st_fatura = 'S'"), {{"id", idPessoa}}, 0);
    if (idFatura == idEntrega)
        return QString();

    auto campo = [&](const char* nome) { return entrega[nome].asString().trimmed(); };
    QString texto = campo("NM_LOGRADOURO") + QStringLiteral(", ") + campo("DS_NUMERO");
    if (!campo("DS_COMPLEMENTO").isEmpty())
        texto += QStringLiteral(" - ") + campo("DS_COMPLEMENTO");
    if (!campo("NM_BAIRRO").isEmpty())
        texto += QStringLiteral(" - ") + campo("NM_BAIRRO");
    const QString cep = campo("NO_CEP");
    texto += QStringLiteral(" - ") + campo("NM_CIDADE") + QStringLiteral(" - ") + campo("SG_ESTADO")
             + QStringLiteral(" - CEP: ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
    return (QStringLiteral("Local de Entrega: ") + TratarTextoXML(texto)).left(130).trimmed();
}

}  // namespace fiscal
