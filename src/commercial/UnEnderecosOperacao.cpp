/*
 * Copies the recipient's flagged billing and delivery addresses onto an operation's header.
 * PreencheEnderecosDocumento reads the header once, deals with billing first and delivery second,
 * and uses enderecoMarcado to find an address and gravaEndereco to store it. Both helpers run on
 * transacaoTelas(), so whoever ends that transaction decides whether the changes last. A refusal
 * in the billing step ends the call before delivery is looked at.
 */
#include "commercial/UnEnderecosOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

using platform::ui::refuse;

namespace commercial {

using platform::db::Rows;

namespace {

// The first address of the recipient flagged in the given column (one of
// this unit's fixed names).
Rows enderecoMarcado(int idPessoa, const char* marca)
{
    // The column name goes into the SQL text because a name cannot be a bound parameter; pass
    // program literals here, not input. With several flagged addresses the lowest ID_END_PESSOA
    // wins.
    return firstRow(transacaoTelas(),
                    QStringLiteral("select cep.id_cidade, cep.id_end_pessoa, cep.no_cep, tc.sg_estado from cad_end_pessoa cep"
                                   " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :pessoa"
                                   " and cep.%1 = 'S' order by cep.id_end_pessoa")
                        .arg(QLatin1String(marca)),
                    {{"pessoa", idPessoa}});
}

void gravaEndereco(int idNfComercio, const char* colunaEndereco, const char* colunaCidade, const char* colunaEstado,
                   const Rows& endereco)
{
    // Address, city and state go in one update, so the three describe the same address.
    exec(transacaoTelas(),
         QStringLiteral("update mov_nf_comercio set %1 = :endereco, %2 = :cidade, %3 = :estado where id_nf_comercio = :doc")
             .arg(QLatin1String(colunaEndereco), QLatin1String(colunaCidade), QLatin1String(colunaEstado)),
         {{"endereco", endereco["ID_END_PESSOA"].asInteger()},
          {"cidade", endereco["ID_CIDADE"].asInteger()},
          {"estado", endereco["SG_ESTADO"].asString().trimmed()},
          {"doc", idNfComercio}});
}

}  // namespace

bool PreencheEnderecosDocumento(int idNfComercio)
{
    const Rows cab = firstRow(transacaoTelas(),
                              QStringLiteral("select id_destinatario_remetente, id_nat_operacao, id_end_faturamento, id_cidade,"
                                             " id_end_entrega from mov_nf_comercio where id_nf_comercio = :doc"),
                              {{"doc", idNfComercio}});
    if (cab.eof())
        return false;
    const int idPessoa = cab["ID_DESTINATARIO_REMETENTE"].asInteger();

    bool existeEndereco = false;
    const Rows fatura = enderecoMarcado(idPessoa, "st_fatura");
    if (!fatura.eof()) {
        // Checked even when the operation already has its reference. The length is taken after
        // trimming and counts punctuation: "01310-100" has 9 characters and passes, "1310100" has
        // 7 and is refused.
        if (fatura["NO_CEP"].asString().trimmed().length() < 8)
            refuse(QStringLiteral("O endereço de faturamento do remetente/destinatario está com o CEP inválido."));
        existeEndereco = true;
        if (cab["ID_END_FATURAMENTO"].isNull() || cab["ID_CIDADE"].isNull())
            gravaEndereco(idNfComercio, "ID_END_FATURAMENTO", "ID_CIDADE", "SG_ESTADO", fatura);
    } else {
        const Rows nat = firstRow(transacaoTelas(),
                                  QStringLiteral("select st_exigir_endereco, id_modelo_doc_fiscal from tab_nat_operacao"
                                                 " where id_nat_operacao = :nat"),
                                  {{"nat", cab["ID_NAT_OPERACAO"].asInteger()}});
        const bool exige = nat["ST_EXIGIR_ENDERECO"].asString() == QLatin1String("S");
        if (exige || nat["ID_MODELO_DOC_FISCAL"].asInteger() > 0)
            refuse(QStringLiteral("Informe o Endereço de Faturamento do Remetente/Destinatário"));
    }

    // A missing delivery address is no error: the reference stays null, and the result still
    // speaks of billing alone.
    if (cab["ID_END_ENTREGA"].isNull()) {
        const Rows entrega = enderecoMarcado(idPessoa, "st_entrega");
        if (!entrega.eof())
            gravaEndereco(idNfComercio, "ID_END_ENTREGA", "ID_CIDADE_ENTREGA", "SG_ESTADO_ENTREGA", entrega);
    }
    return existeEndereco;
}

}  // namespace commercial
