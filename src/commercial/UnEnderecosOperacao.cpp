#include "commercial/UnEnderecosOperacao.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"

using platform::ui::refuse;

namespace commercial {

using shared::OnTransaction;
using shared::SingleRow;
using shared::sqlId;

namespace {

// The first address of the recipient flagged in the given column.
SingleRow enderecoMarcado(int idPessoa, const char* marca)
{
    return SingleRow(QStringLiteral(" select cep.ID_CIDADE, cep.ID_END_PESSOA, cep.NO_CEP, tc.sg_estado from CAD_END_PESSOA cep"
                                    " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = ")
                         + sqlId(idPessoa) + QStringLiteral(" and cep.") + QString::fromLatin1(marca)
                         + QStringLiteral(" = 'S' order by cep.ID_END_PESSOA"),
                     OnTransaction::Forms);
}

void gravaEndereco(int idNfComercio, const char* colunaEndereco, const char* colunaCidade, const char* colunaEstado,
                   const SingleRow& endereco)
{
    auto& conexao = shared::mainConnection();
    platform::db::Query q(&conexao.IBDezeridi, &conexao.IBTransaction);
    q.setSql(QStringLiteral(" update mov_nf_comercio set %1 = :endereco, %2 = :cidade, %3 = :estado where id_nf_comercio = ")
                 .arg(QString::fromLatin1(colunaEndereco), QString::fromLatin1(colunaCidade),
                      QString::fromLatin1(colunaEstado))
             + sqlId(idNfComercio));
    q.setParam(QStringLiteral("endereco"), endereco.integer(QStringLiteral("ID_END_PESSOA")));
    q.setParam(QStringLiteral("cidade"), endereco.integer(QStringLiteral("ID_CIDADE")));
    q.setParam(QStringLiteral("estado"), endereco.text(QStringLiteral("sg_estado")).trimmed());
    q.exec();
}

}  // namespace

bool PreencheEnderecosDocumento(int idNfComercio)
{
    const SingleRow cab(QStringLiteral(" select ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_END_FATURAMENTO, ID_CIDADE,"
                                       " ID_END_ENTREGA from mov_nf_comercio where id_nf_comercio = ")
                            + sqlId(idNfComercio),
                        OnTransaction::Forms);
    if (!cab.found())
        return false;
    const int idPessoa = cab.integer(QStringLiteral("ID_DESTINATARIO_REMETENTE"));

    bool existeEndereco = false;
    const SingleRow fatura = enderecoMarcado(idPessoa, "st_fatura");
    if (fatura.found()) {
        if (fatura.text(QStringLiteral("NO_CEP")).trimmed().length() < 8)
            refuse(QStringLiteral("O endereço de faturamento do remetente/destinatario está com o CEP inválido."));
        existeEndereco = true;
        if (cab.text(QStringLiteral("ID_END_FATURAMENTO")).isEmpty() || cab.text(QStringLiteral("ID_CIDADE")).isEmpty())
            gravaEndereco(idNfComercio, "ID_END_FATURAMENTO", "ID_CIDADE", "SG_ESTADO", fatura);
    } else {
        const SingleRow nat(QStringLiteral(" select st_exigir_endereco, ID_MODELO_DOC_FISCAL from tab_nat_operacao"
                                           " where id_nat_operacao = ")
                                + sqlId(cab.integer(QStringLiteral("ID_NAT_OPERACAO"))),
                            OnTransaction::Forms);
        const bool exige = nat.text(QStringLiteral("st_exigir_endereco")) == QLatin1String("S");
        if (exige || nat.integer(QStringLiteral("ID_MODELO_DOC_FISCAL")) > 0)
            refuse(QStringLiteral("Informe o Endereço de Faturamento do Remetente/Destinatário"));
    }

    if (cab.text(QStringLiteral("ID_END_ENTREGA")).isEmpty()) {
        const SingleRow entrega = enderecoMarcado(idPessoa, "st_entrega");
        if (entrega.found())
            gravaEndereco(idNfComercio, "ID_END_ENTREGA", "ID_CIDADE_ENTREGA", "SG_ESTADO_ENTREGA", entrega);
    }
    return existeEndereco;
}

}  // namespace commercial
