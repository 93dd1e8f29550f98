#include "exchange/UnCTeTerceiros.h"

#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"

using namespace platform::db;

namespace exchange {

int MovimentoFinanceiroCTeTerceiros(Transaction& tr, int idCTransporte)
{
    return scalarOr<int>(tr, QStringLiteral("select first 1 id_financeiro from mov_financeiro where id_ct_transporte = :id"),
                         {{"id", idCTransporte}}, 0);
}

int fc_VerificaMovimentoFinanceiroExistente(Transaction& tr, int fc_iidPessoa, const QString& fc_sNoDocumento)
{
    return scalarOr<int>(tr, QStringLiteral("select first 1 id_financeiro from mov_financeiro where id_pessoa = :p and no_documento = :d"),
                         {{"p", fc_iidPessoa}, {"d", fc_sNoDocumento}}, 0);
}

std::vector<std::pair<QString, QVariant>> DadosMovimentoFinanceiroCTeTerceiros(Transaction& tr, int idCTransporte)
{
    if (MovimentoFinanceiroCTeTerceiros(tr, idCTransporte) != 0)
        platform::ui::refuse(QStringLiteral("Operação não realizada. Já existe um movimento financeiro deste CT-e"), platform::ui::Icon::Error);
    const Rows c = firstRow(tr,
                            QStringLiteral("select ct.id_transportadora, ct.id_empresa, ct.no_ct, ct.dt_emissao, ct.dt_vencto, ct.vl_liq_frete,"
                                           " tno.st_financeiro, tno.id_motivo_financ, mf.id_tp_mov_financ, mf.ds_historico"
                                           " from mov_c_transporte ct"
                                           " left join tab_nat_operacao tno on (tno.id_nat_operacao = ct.id_nat_operacao)"
                                           " left join tab_motivo_financ mf on (mf.id_motivo_financ = tno.id_motivo_financ)"
                                           " where ct.id_c_transporte = :id"),
                            {{"id", idCTransporte}});
    if (c.eof())
        platform::ui::refuse(QStringLiteral("Grave o CT-e antes de gerar o movimento financeiro."), platform::ui::Icon::Error);
    if (c["st_financeiro"].asString().trimmed() != QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("Esta Natureza de Operação não permite gerar Movimento Financeiro"), platform::ui::Icon::Error);
    if (c["id_motivo_financ"].isNull() || c["id_tp_mov_financ"].isNull())
        platform::ui::refuse(QStringLiteral("Informe o motivo financeiro (com o tipo de movimento) da Natureza de Operação do CT-e."),
                             platform::ui::Icon::Error);
    std::vector<std::pair<QString, QVariant>> valores = {
        {QStringLiteral("ID_PESSOA"), c["id_transportadora"].value()},
        {QStringLiteral("ID_MOTIVO_FINANC"), c["id_motivo_financ"].value()},
        {QStringLiteral("ID_TP_MOV_FINANC"), c["id_tp_mov_financ"].value()},
        {QStringLiteral("NO_DOCUMENTO"), c["no_ct"].asString().trimmed()},
        {QStringLiteral("DT_EMISSAO"), c["dt_emissao"].value()},
        {QStringLiteral("DS_HISTORICO"), c["ds_historico"].value()},
        {QStringLiteral("ID_EMPRESA"), c["id_empresa"].value()},
        {QStringLiteral("DT_VENCTO"), c["dt_vencto"].value()},
        {QStringLiteral("VL_DOCUMENTO"), c["vl_liq_frete"].value()},
        {QStringLiteral("VL_BAIXA"), c["vl_liq_frete"].value()},
        {QStringLiteral("ID_CT_TRANSPORTE"), idCTransporte},
    };
    for (const char* zero : {"VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO",
                             "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_OUTROS", "VL_MONETARIA", "VL_MULTA", "VL_JUROS",
                             "VL_OUTROS_ACRESCIMOS", "VL_VARIACAO_CAMBIAL"})
        valores.emplace_back(QString::fromLatin1(zero), 0);
    return valores;
}

void FiltraCTeTerceirosIncluidosEm(platform::db::DataSet& ds, const QDate& dia)
{
    ds.setSql(QStringLiteral("select * from mov_c_transporte where dt_inclusao = :dt_inclusao_pedida order by id_c_transporte"));
    ds.setParam(QStringLiteral("dt_inclusao_pedida"), dia);
}

}  // namespace exchange
