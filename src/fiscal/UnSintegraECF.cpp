#include "fiscal/UnSintegraECF.h"

#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace fiscal::sintegra {

using platform::Decimal;
using platform::db::Rows;

namespace {


QString chaveDia(const QString& serie, const QDate& dia) { return serie.trimmed() + QLatin1Char('|') + dia.toString(Qt::ISODate); }

// The printers whose serial the company's documents carry.
const char* const impressorasDaEmpresa =
    " exists (select 1 from mov_nf_comercio nf where nf.no_pdv_serie = %1.no_pdv_serie and nf.id_empresa = :empresa)";

// The items of the company's fiscal-printer documents taken by the
// preparation.
QString itensECF(const char* data)
{
    return QStringLiteral(" from mov_nf_comercio_item mci join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                          " left join cad_produto cp on cp.id_produto = mci.id_produto"
                          " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                          " left join fix_tribut_icms fti on fti.id_tribut_icms = mci.id_tribut_icms"
                          " where mc.id_empresa = :empresa and mc.%1 between :ini and :fim and mc.id_modelo_doc_fiscal in (33, 34, 35)"
                          " and mc.st_gerar_sintegra = 'S' and mc.id_st_nf = 3 and coalesce(tno.st_nfe_denegada, 'N') <> 'S'")
        .arg(QLatin1String(data));
}

}  // namespace

QString SituacaoECF(const QString& letra, const Decimal& aliquota, const QString& registro)
{
    const QString l = letra.trimmed();
    if (l == QLatin1String("T"))
        return FormataValor(aliquota, 2, 4, registro);
    if (l == QLatin1String("S"))
        return QStringLiteral("N   ");
    return FormataAlfanumerico(l, 4);
}

void GravaRegistros60(GeracaoSintegra& g)
{
    if (!g.tipo60)
        return;
    const auto p = ParametrosPeriodo(g);

    QHash<QString, QStringList> linhas60A, linhas60D, linhas60I;
    for (Rows r = platform::db::stream(*g.tr,
                                       QStringLiteral("select t.dt_emissao, t.no_pdv_serie, t.cd_situacao_trib, t.vl_acumulado"
                                                      " from mov_pdv_tributos t where t.vl_acumulado > 0 and t.dt_emissao between :ini and :fim"
                                                      " and")
                                           + QString::fromLatin1(impressorasDaEmpresa).arg(QLatin1Char('t'))
                                           + QStringLiteral(" order by t.dt_emissao, t.no_pdv_serie, t.id_pdv_tributos"),
                                       p);
         !r.eof(); r.next()) {
        const QString reg = QStringLiteral("60A");
        linhas60A[chaveDia(r[1].asString(), r[0].asDate())]
            << QStringList{reg, FormataData(r[0].asDate()), FormataAlfanumerico(r[1].asString(), 20), FormataAlfanumerico(r[2].asString(), 4),
                           FormataValor(r[3].asDecimal(), 2, 12, reg), Brancos(79)}
                   .join(QString());
    }
    if (g.tipo60D)
        for (Rows r = platform::db::stream(
                 *g.tr,
                 QStringLiteral("select mc.dt_sintegra, mc.no_pdv_serie, cp.cd_produto_fab, coalesce(mci.po_aliq_icms, 0) po_aliq_icms,"
                                " fti.tp_tribut_pdv, sum(mci.qt_produto) qt_produto, sum(mci.vl_total) vl_total,"
                                " sum(coalesce(mci.vl_base_total_icms, 0)) vl_base_total_icms, sum(coalesce(mci.vl_icms, 0)) vl_icms")
                     + itensECF("dt_sintegra")
                     + QStringLiteral(" group by mc.dt_sintegra, mc.no_pdv_serie, cp.cd_produto_fab, coalesce(mci.po_aliq_icms, 0),"
                                      " fti.tp_tribut_pdv order by mc.dt_sintegra, mc.no_pdv_serie, cp.cd_produto_fab"),
                 p);
             !r.eof(); r.next()) {
            const QString reg = QStringLiteral("60D");
            linhas60D[chaveDia(r[1].asString(), r[0].asDate())]
                << QStringList{reg,
                               FormataData(r[0].asDate()),
                               FormataAlfanumerico(r[1].asString(), 20),
                               FormataAlfanumerico(r[2].asString(), 14),
                               FormataValor(r["QT_PRODUTO"].asDecimal(), 3, 13, reg),
                               FormataValor(r["VL_TOTAL"].asDecimal(), 2, 16, reg),
                               FormataValor(r["VL_BASE_TOTAL_ICMS"].asDecimal(), 2, 16, reg),
                               SituacaoECF(r["TP_TRIBUT_PDV"].asString(), r["PO_ALIQ_ICMS"].asDecimal(), reg),
                               FormataValor(r["VL_ICMS"].asDecimal(), 2, 13, reg),
                               Brancos(19)}
                       .join(QString());
        }
    if (g.tipo60I)
        for (Rows r = platform::db::stream(
                 *g.tr,
                 QStringLiteral("select mc.dt_sintegra, mc.no_pdv_serie, mc.nr_nota_fiscal, mci.no_item, cp.cd_produto_fab, mci.qt_produto,"
                                " mci.vl_total, coalesce(mci.vl_base_total_icms, 0) vl_base_total_icms, coalesce(mci.po_aliq_icms, 0) po_aliq_icms,"
                                " fti.tp_tribut_pdv, coalesce(mci.vl_icms, 0) vl_icms")
                     + itensECF("dt_sintegra")
                     + QStringLiteral(" order by mc.dt_sintegra, mc.no_pdv_serie, mc.nr_nota_fiscal, mci.no_item, mci.id_nf_comercio_item"),
                 p);
             !r.eof(); r.next()) {
            const QString reg = QStringLiteral("60I");
            linhas60I[chaveDia(r[1].asString(), r[0].asDate())]
                << QStringList{reg,
                               FormataData(r[0].asDate()),
                               FormataAlfanumerico(r[1].asString(), 20),
                               QStringLiteral("2D"),
                               FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6),
                               FormataNumerico(r["NO_ITEM"].asInt64(), 3),
                               FormataAlfanumerico(r["CD_PRODUTO_FAB"].asString(), 14),
                               FormataValor(r["QT_PRODUTO"].asDecimal(), 3, 13, reg),
                               FormataValor(r["VL_TOTAL"].asDecimal(), 2, 13, reg),
                               FormataValor(r["VL_BASE_TOTAL_ICMS"].asDecimal(), 2, 12, reg),
                               SituacaoECF(r["TP_TRIBUT_PDV"].asString(), r["PO_ALIQ_ICMS"].asDecimal(), reg),
                               FormataValor(r["VL_ICMS"].asDecimal(), 2, 12, reg),
                               Brancos(16)}
                       .join(QString());
        }

    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select r.no_ecf, r.dt_emissao, r.no_pdv_serie, r.tp_modelo_doc_fiscal, min(r.no_contador_inicial) no_contador_inicial,"
                            " min(r.no_contador_final) no_contador_final, r.no_reducao_z, r.no_reinicio, r.vl_venda_bruta, r.vl_total_geral"
                            " from mov_pdv_resumo r where r.vl_total_geral > 0 and r.dt_emissao between :ini and :fim and")
                 + QString::fromLatin1(impressorasDaEmpresa).arg(QLatin1Char('r'))
                 + QStringLiteral(" group by r.no_ecf, r.dt_emissao, r.no_pdv_serie, r.tp_modelo_doc_fiscal, r.no_reducao_z, r.no_reinicio,"
                                  " r.vl_venda_bruta, r.vl_total_geral order by r.no_ecf, r.dt_emissao, r.no_pdv_serie"),
             p);
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("60M");
        const QString chave = chaveDia(r["NO_PDV_SERIE"].asString(), r["DT_EMISSAO"].asDate());
        g.arquivo.grava(QStringList{reg, FormataData(r["DT_EMISSAO"].asDate()), FormataAlfanumerico(r["NO_PDV_SERIE"].asString(), 20),
                                    FormataNumerico(r["NO_ECF"].asInt64(), 3), FormataAlfanumerico(r["TP_MODELO_DOC_FISCAL"].asString(), 2),
                                    FormataNumerico(r["NO_CONTADOR_INICIAL"].asInt64(), 6), FormataNumerico(r["NO_CONTADOR_FINAL"].asInt64(), 6),
                                    FormataNumerico(r["NO_REDUCAO_Z"].asInt64(), 6), FormataNumerico(r["NO_REINICIO"].asInt64(), 3),
                                    FormataValor(r["VL_VENDA_BRUTA"].asDecimal(), 2, 16, reg),
                                    FormataValor(r["VL_TOTAL_GERAL"].asDecimal(), 2, 16, reg), Brancos(37)}
                            .join(QString()));
        // A day whose reduction repeats (two rows of one day) gets its
        // lines once.
        for (QHash<QString, QStringList>* linhas : {&linhas60A, &linhas60D, &linhas60I}) {
            for (const QString& l : linhas->value(chave))
                g.arquivo.grava(l);
            linhas->remove(chave);
        }
    }

    // The month's items by product and rate.
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select extract(year from mc.dt_emissao) ano, extract(month from mc.dt_emissao) mes, cp.cd_produto_fab,"
                            " fti.tp_tribut_pdv, case when fti.tp_tribut_pdv = 'T' then coalesce(mci.po_aliq_icms, 0) else 0 end po_aliq_icms,"
                            " sum(mci.qt_produto) qt_produto,"
                            " sum(mci.vl_total) vl_total, sum(coalesce(mci.vl_base_total_icms, 0)) vl_base_total_icms")
                 + itensECF("dt_emissao") + CondicaoVenda(g)
                 + QStringLiteral(" group by extract(year from mc.dt_emissao), extract(month from mc.dt_emissao), cp.cd_produto_fab, fti.tp_tribut_pdv,"
                                  " case when fti.tp_tribut_pdv = 'T' then coalesce(mci.po_aliq_icms, 0) else 0 end"
                                  " order by 1, 2, cp.cd_produto_fab, fti.tp_tribut_pdv, 5"),
             p);
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("60R");
        const QString letra = r["TP_TRIBUT_PDV"].asString().trimmed();
        const Decimal aliquota = letra == QLatin1String("T") ? r["PO_ALIQ_ICMS"].asDecimal() : Decimal();
        g.arquivo.grava(QStringList{reg,
                                    QStringLiteral("%1%2").arg(r["MES"].asInteger(), 2, 10, QLatin1Char('0')).arg(r["ANO"].asInteger(), 4, 10, QLatin1Char('0')),
                                    FormataAlfanumerico(r["CD_PRODUTO_FAB"].asString(), 14),
                                    FormataValor(r["QT_PRODUTO"].asDecimal(), 3, 13, reg),
                                    FormataValor(r["VL_TOTAL"].asDecimal(), 2, 16, reg),
                                    FormataValor(r["VL_BASE_TOTAL_ICMS"].asDecimal(), 2, 16, reg),
                                    SituacaoECF(letra, aliquota, reg),
                                    Brancos(54)}
                            .join(QString()));
    }
}

}  // namespace fiscal::sintegra
