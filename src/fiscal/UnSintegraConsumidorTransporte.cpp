#include "fiscal/UnSintegraConsumidorTransporte.h"

#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>

namespace fiscal::sintegra {

using platform::Decimal;
using platform::db::Rows;

namespace {


QString itensConsumidor(const GeracaoSintegra& g)
{
    return QStringLiteral(" from mov_nf_comercio_item mci join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                          " left join cad_produto cp on cp.id_produto = mci.id_produto"
                          " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                          " where mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim and mc.st_gerar_sintegra = 'S'"
                          " and mc.id_modelo_doc_fiscal in (2, 4) and coalesce(tno.st_nfe_denegada, 'N') <> 'S' and mc.id_st_nf in (3, 5)")
           + CondicaoVenda(g);
}

// A party of records 70 and 71 as the file shows it.
struct ParteSintegra {
    QString cnpj = FormataNumerico(QString(), 14);
    QString inscricao = FormataAlfanumerico(QStringLiteral("ISENTO"), 14);
    QString estado = FormataAlfanumerico(QString(), 2);
};

const char* const transportesDoPeriodo = " mt.id_empresa = :empresa and mt.dt_aquisicao_prestacao between :ini and :fim";

// The parties of the period's freight bills, read once.
QHash<int, ParteSintegra> partesTransporte(GeracaoSintegra& g)
{
    QHash<int, ParteSintegra> partes;
    const QString cond = QLatin1String(transportesDoPeriodo);
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select p.id_pessoa, p.no_cnpj_cpf, p.no_ie_rg, p.tp_pessoa,"
                            " (select first 1 c.sg_estado from cad_end_pessoa e join tab_cidade c on c.id_cidade = e.id_cidade"
                            "   where e.id_pessoa = p.id_pessoa and e.st_fatura = 'S' order by e.id_end_pessoa) sg_estado,"
                            " (select first 1 te.id_st_estado from cad_end_pessoa e join tab_cidade c on c.id_cidade = e.id_cidade"
                            "   join tab_estado te on te.sg_estado = c.sg_estado"
                            "   where e.id_pessoa = p.id_pessoa and e.st_fatura = 'S' order by e.id_end_pessoa) id_st_estado"
                            " from (select mt.id_transportadora id_parte from mov_c_transporte mt where")
                 + cond + QStringLiteral(" union select mt.id_remetente from mov_c_transporte mt where") + cond
                 + QStringLiteral(" union select mt.id_destinatario from mov_c_transporte mt where") + cond
                 + QStringLiteral(" union select mt.id_empresa from mov_c_transporte mt where") + cond
                 + QStringLiteral(") x join cad_pessoa p on p.id_pessoa = x.id_parte"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const bool exterior = r["ID_ST_ESTADO"].asInteger() == 3;
        const QString ie = r["NO_IE_RG"].asString().trimmed();
        const bool isento = r["TP_PESSOA"].asString().trimmed() == QLatin1String("F") || ie.isEmpty()
                            || ie.compare(QLatin1String("MEI"), Qt::CaseInsensitive) == 0 || exterior;
        partes.insert(r["ID_PESSOA"].asInteger(),
                      {FormataNumerico(RemovePontuacao(r["NO_CNPJ_CPF"].asString()), 14),
                       FormataAlfanumerico(RemovePontuacao(isento ? QStringLiteral("ISENTO") : ie), 14),
                       FormataAlfanumerico(exterior ? QStringLiteral("EX") : r["SG_ESTADO"].asString(), 2)});
    }
    return partes;
}

bool saida(int tipoMovimento) { return tipoMovimento == 2 || tipoMovimento == 4 || tipoMovimento == 6; }

QString codigoFrete(const Rows& r)
{
    const QString ds = r["DS_TP_FRETE"].asString().trimmed();
    return ds.isEmpty() ? QStringLiteral("0") : ds.left(1);
}

const char* const colunasTransporte = " mt.id_c_transporte, mt.id_empresa, mt.id_transportadora, mt.id_remetente, mt.id_destinatario,"
                                      " mt.dt_aquisicao_prestacao, mt.ds_serie_ct, mt.no_ct, tno.id_tp_mov_estoque, tno.id_modelo_doc_fiscal,"
                                      " tno.cd_cfop, ft.ds_tp_frete";
const char* const juncaoTransporte = " from mov_c_transporte mt join tab_nat_operacao tno on tno.id_nat_operacao = mt.id_nat_operacao"
                                     " left join fix_tp_frete ft on ft.id_tp_frete = mt.id_tp_frete";

}  // namespace

QString ModalidadeFreteSintegra(const QString& codigoFrete)
{
    const QString c = codigoFrete.trimmed().left(1);
    if (c == QLatin1String("0"))
        return QStringLiteral("1");
    if (c == QLatin1String("1"))
        return QStringLiteral("2");
    return QStringLiteral("0");
}

void GravaRegistro61(GeracaoSintegra& g)
{
    if (!g.tipo61)
        return;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                            " coalesce(mci.po_aliq_icms, 0) po_aliq_icms,"
                            " sum(mci.vl_total * mc.vl_fator_sintegra) vl_total,"
                            " sum(coalesce(mci.vl_base_total_icms, 0) * mc.vl_fator_sintegra) vl_base_total_icms,"
                            " sum(coalesce(mci.vl_icms, 0) * mc.vl_fator_sintegra) vl_icms,"
                            " sum(coalesce(mci.vl_base_isento_icms, 0) * mc.vl_fator_sintegra) vl_base_isento_icms,"
                            " sum(coalesce(mci.vl_base_outras_icms, 0) * mc.vl_fator_sintegra) vl_base_outras_icms")
                 + itensConsumidor(g)
                 + QStringLiteral(" group by mc.id_nf_comercio, mc.dt_emissao, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                  " coalesce(mci.po_aliq_icms, 0)"
                                  " order by mc.dt_emissao, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, 6"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("61");
        const QString serie = r["DS_SERIE_NF"].asString().trimmed();
        const QString numero = FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6);
        g.arquivo.grava(QStringList{reg, Brancos(14), Brancos(14), FormataData(r["DT_EMISSAO"].asDate()),
                                    FormataNumerico(r["ID_MODELO_DOC_FISCAL"].asInt64(), 2), FormataAlfanumerico(serie.left(1), 3),
                                    FormataAlfanumerico(serie.mid(1, 1), 2), numero, numero, FormataValor(r["VL_TOTAL"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["VL_BASE_TOTAL_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["VL_ICMS"].asDecimal(), 2, 12, reg),
                                    FormataValor(r["VL_BASE_ISENTO_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["VL_BASE_OUTRAS_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["PO_ALIQ_ICMS"].asDecimal(), 2, 4, reg), Brancos(1)}
                            .join(QString()));
    }
}

void GravaRegistro61R(GeracaoSintegra& g)
{
    if (!g.tipo61R)
        return;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select extract(year from mc.dt_emissao) ano, extract(month from mc.dt_emissao) mes, cp.cd_produto_fab,"
                            " coalesce(mci.po_aliq_icms, 0) po_aliq_icms, sum(mci.qt_produto * mc.vl_fator_sintegra) qt_produto,"
                            " sum(mci.vl_total * mc.vl_fator_sintegra) vl_total,"
                            " sum(coalesce(mci.vl_base_total_icms, 0) * mc.vl_fator_sintegra) vl_base_total_icms")
                 + itensConsumidor(g)
                 + QStringLiteral(" group by extract(year from mc.dt_emissao), extract(month from mc.dt_emissao), cp.cd_produto_fab,"
                                  " coalesce(mci.po_aliq_icms, 0) order by 1, 2, cp.cd_produto_fab, 4"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("61R");
        g.arquivo.grava(QStringList{reg,
                                    QStringLiteral("%1%2").arg(r["MES"].asInteger(), 2, 10, QLatin1Char('0')).arg(r["ANO"].asInteger(), 4, 10, QLatin1Char('0')),
                                    FormataAlfanumerico(r["CD_PRODUTO_FAB"].asString(), 14),
                                    FormataValor(r["QT_PRODUTO"].asDecimal(), 3, 13, reg),
                                    FormataValor(r["VL_TOTAL"].asDecimal(), 2, 16, reg),
                                    FormataValor(r["VL_BASE_TOTAL_ICMS"].asDecimal(), 2, 16, reg),
                                    FormataValor(r["PO_ALIQ_ICMS"].asDecimal(), 2, 4, reg), Brancos(54)}
                            .join(QString()));
    }
}

void GravaRegistro70(GeracaoSintegra& g)
{
    const QHash<int, ParteSintegra> partes = partesTransporte(g);
    for (Rows r = platform::db::stream(*g.tr,
                                       QStringLiteral("select mt.vl_servico, mt.vl_bc_icms, mt.vl_icms,") + QLatin1String(colunasTransporte)
                                           + QLatin1String(juncaoTransporte) + QStringLiteral(" where") + QLatin1String(transportesDoPeriodo)
                                           + QStringLiteral(" order by mt.dt_aquisicao_prestacao, mt.ds_serie_ct, mt.no_ct, mt.id_c_transporte"),
                                       ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("70");
        const QString frete = codigoFrete(r);
        const int idParte = !saida(r["ID_TP_MOV_ESTOQUE"].asInteger())
                                ? r["ID_TRANSPORTADORA"].asInteger()
                                : (frete == QLatin1String("1") ? r["ID_DESTINATARIO"].asInteger() : r["ID_REMETENTE"].asInteger());
        const ParteSintegra parte = partes.value(idParte);
        g.arquivo.grava(QStringList{reg, parte.cnpj, parte.inscricao, FormataData(r["DT_AQUISICAO_PRESTACAO"].asDate()), parte.estado,
                                    FormataNumerico(r["ID_MODELO_DOC_FISCAL"].asInt64(), 2), FormataAlfanumerico(r["DS_SERIE_CT"].asString(), 3),
                                    FormataNumerico(r["NO_CT"].asInt64(), 6), FormataNumerico(r["CD_CFOP"].asString(), 4),
                                    FormataValor(r["VL_SERVICO"].asDecimal(), 2, 13, reg), FormataValor(r["VL_BC_ICMS"].asDecimal(), 2, 14, reg),
                                    FormataValor(r["VL_ICMS"].asDecimal(), 2, 14, reg), QString(14, QLatin1Char('0')),
                                    QString(14, QLatin1Char('0')), ModalidadeFreteSintegra(frete), QStringLiteral("N")}
                            .join(QString()));
    }
}

void GravaRegistro71(GeracaoSintegra& g)
{
    const QHash<int, ParteSintegra> partes = partesTransporte(g);
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.dt_emissao nf_dt_emissao, mc.id_modelo_doc_fiscal nf_modelo, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                            " mc.vl_total_nf,")
                 + QLatin1String(colunasTransporte)
                 + QStringLiteral(" from mov_nf_comercio mc join mov_c_transporte mt on mt.id_c_transporte = mc.id_c_transporte"
                                  " join tab_nat_operacao tno on tno.id_nat_operacao = mt.id_nat_operacao"
                                  " left join fix_tp_frete ft on ft.id_tp_frete = mt.id_tp_frete where")
                 + QLatin1String(transportesDoPeriodo)
                 + QStringLiteral(" order by mt.dt_aquisicao_prestacao, mt.ds_serie_ct, mt.no_ct, mt.id_c_transporte, mc.nr_nota_fiscal,"
                                  " mc.id_nf_comercio"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("71");
        const QString frete = codigoFrete(r);
        const bool deSaida = saida(r["ID_TP_MOV_ESTOQUE"].asInteger());
        const bool fob = frete == QLatin1String("1");
        const int idTomador = !deSaida ? r["ID_EMPRESA"].asInteger() : (fob ? r["ID_DESTINATARIO"].asInteger() : r["ID_REMETENTE"].asInteger());
        const int idParteNota = !deSaida ? r["ID_DESTINATARIO"].asInteger() : (fob ? r["ID_REMETENTE"].asInteger() : r["ID_DESTINATARIO"].asInteger());
        const ParteSintegra tomador = partes.value(idTomador);
        const ParteSintegra parteNota = partes.value(idParteNota);
        g.arquivo.grava(QStringList{reg, tomador.cnpj, tomador.inscricao, FormataData(r["DT_AQUISICAO_PRESTACAO"].asDate()), tomador.estado,
                                    FormataNumerico(r["ID_MODELO_DOC_FISCAL"].asInt64(), 2), FormataAlfanumerico(r["DS_SERIE_CT"].asString(), 3),
                                    FormataNumerico(r["NO_CT"].asInt64(), 6), parteNota.estado, parteNota.cnpj, parteNota.inscricao,
                                    FormataData(r["NF_DT_EMISSAO"].asDate()), FormataNumerico(r["NF_MODELO"].asInt64(), 2),
                                    FormataAlfanumerico(r["DS_SERIE_NF"].asString(), 3), FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6),
                                    FormataValor(r["VL_TOTAL_NF"].asDecimal(), 2, 14, reg), Brancos(12)}
                            .join(QString()));
    }
}

}  // namespace fiscal::sintegra
