#include "commercial/UnAcoesAbasOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/core/Messages.h"
#include "shared/UnValoresNatureza.h"

namespace commercial {

using namespace platform::db;

bool CalculaIPIPelaAliquota(DataSet& item)
{
    if (!item.active() || (item.isEmpty() && item.state() != DataSetState::Insert))
        return false;
    if (valor(item, "VL_IPI") != platform::Decimal())
        return false;
    if (!editando(item))
        item.edit();
    const platform::Decimal ipi = valor(item, "PO_ALIQ_IPI") / platform::Decimal::fromInt64(100) * valor(item, "VL_TOTAL");
    poe(item, "VL_IPI", dec(ipi));
    return true;
}

QString TextoUsoInternoNatureza(int idNatOperacao)
{
    return scalarOr<QString>(transacaoTelas(),
                             QStringLiteral("select tx_uso_interno from tab_nat_operacao where id_nat_operacao = :nat"),
                             {{"nat", idNatOperacao}}, QString());
}

bool AcrescentaTextoUsoInterno(DataSet& cabecalho, int idNatOperacao)
{
    const QString texto = TextoUsoInternoNatureza(idNatOperacao);
    if (texto.isEmpty())
        return false;
    if (!editando(cabecalho))
        cabecalho.edit();
    poe(cabecalho, "TX_USO_INTERNO", txt(cabecalho, "TX_USO_INTERNO") + texto);
    return true;
}

void CopiaValorFretePago(DataSet& cabecalho)
{
    if (!editando(cabecalho))
        cabecalho.edit();
    poe(cabecalho, "VL_FRETE_PAGO", cabecalho.fieldValue(QStringLiteral("VL_FRETE")));
}

bool TeclaAceitaChaveAcesso(const QString& texto, int tecla)
{
    if (tecla == 8)  // backspace
        return true;
    return texto.size() == 1 && texto.at(0) >= QLatin1Char('0') && texto.at(0) <= QLatin1Char('9');
}

QString NomeArquivoListaProdutos(const QDate& emissao, const QString& serie, const QString& numero,
                                 const QString& destinatario)
{
    return QStringLiteral("Produtos - ") + emissao.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" - ")
           + serie.trimmed() + QStringLiteral(" - ") + numero.trimmed() + QStringLiteral(" - ") + destinatario;
}

void RecusaGerarParcelasSemFinanceiro(int idNatOperacao, int idTpMovEstoque, const QString& nomeNatureza)
{
    if (idNatOperacao == 0 || NaturezaGeraFinanceiro(idNatOperacao) == QLatin1String("S"))
        return;
    const bool entrada = idTpMovEstoque == 1 || idTpMovEstoque == 3 || idTpMovEstoque == 5;
    const QString caixa = entrada ? QStringLiteral("Informar Parcelas para Pagamento")
                                  : QStringLiteral("Informar Parcelas para Recebimento");
    const QString nome = nomeNatureza.trimmed().isEmpty() ? QString() : QLatin1Char(' ') + nomeNatureza.trimmed();
    platform::ui::refuse(QStringLiteral("As parcelas não foram geradas: a Natureza de Operação%1 não gera parcelas.\n"
                                        "Marque \"%2\" na aba 2C. Financeiro da Natureza de Operação, com o seu Motivo,"
                                        " e gere as parcelas novamente.")
                             .arg(nome, caixa));
}

QString AvisoArquivadoSemParcelas(int idNfComercio)
{
    const Rows d = firstRow(transacaoTelas(),
                            QStringLiteral("select n.id_nat_operacao, n.id_tp_mov_estoque, n.vl_total_nf, t.nm_natureza_interno,"
                                           " (select count(*) from mov_financeiro f where f.id_nf_comercio = n.id_nf_comercio) qt"
                                           " from mov_nf_comercio n left join tab_nat_operacao t on t.id_nat_operacao = n.id_nat_operacao"
                                           " where n.id_nf_comercio = :id"),
                            {{QStringLiteral("id"), idNfComercio}});
    if (d.eof() || d["QT"].asInteger() > 0 || d["VL_TOTAL_NF"].asDecimal() <= platform::Decimal()
        || NaturezaGeraFinanceiro(d["ID_NAT_OPERACAO"].asInteger()) == QLatin1String("S"))
        return {};
    const int tpMov = d["ID_TP_MOV_ESTOQUE"].asInteger();
    const bool entrada = tpMov == 1 || tpMov == 3 || tpMov == 5;
    const QString nome = d["NM_NATUREZA_INTERNO"].asString().trimmed();
    return QStringLiteral("Documento arquivado sem parcelas: a Natureza de Operação%1 não gera parcelas, e nenhuma %2 foi"
                          " criada para os R$ %3 do documento.\nSe ela é devida, lance-a no Financeiro; para que os próximos"
                          " documentos desta natureza tenham parcelas, marque \"%4\" na aba 2C. Financeiro da Natureza de"
                          " Operação, com o seu Motivo.")
        .arg(nome.isEmpty() ? QString() : QLatin1Char(' ') + nome,
             entrada ? QStringLiteral("conta a pagar") : QStringLiteral("conta a receber"),
             d["VL_TOTAL_NF"].asDecimal().toBrazilian(2, true),
             entrada ? QStringLiteral("Informar Parcelas para Pagamento") : QStringLiteral("Informar Parcelas para Recebimento"));
}

}  // namespace commercial
