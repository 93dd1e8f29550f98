#include "fiscal/UnSintegraNotas.h"

#include "fiscal/UnSintegraPreparacao.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace fiscal::sintegra {

using platform::Decimal;
using platform::db::Rows;

namespace {


bool sim(const QString& s) { return s.trimmed() == QLatin1String("S"); }

// The invoices of the file: the company's documents of the period taken by
// the preparation, of the invoice models.
QString condicaoNotas(const GeracaoSintegra& g, const char* situacoes)
{
    return QStringLiteral(" mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim and mc.st_gerar_sintegra = 'S'"
                          " and mc.id_modelo_doc_fiscal in (1, 6, 21, 22, 55) and mc.id_st_nf in (%1)")
               .arg(QLatin1String(situacoes))
           + CondicaoVenda(g);
}

const char* const juncaoNotas = " from mov_nf_comercio_item mci"
                                " join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                                " join cad_pessoa pe on pe.id_pessoa = mc.id_destinatario_remetente"
                                " join tab_cidade tc on tc.id_cidade = mc.id_cidade"
                                " left join tab_estado te on te.sg_estado = tc.sg_estado"
                                " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao";

QString cnpj(const Rows& r) { return FormataNumerico(RemovePontuacao(r["NO_CNPJ_CPF"].asString()), 14); }

QString estadoParte(const Rows& r)
{
    return FormataAlfanumerico(r["ID_ST_ESTADO"].asInteger() == 3 ? QStringLiteral("EX") : r["SG_ESTADO"].asString(), 2);
}

QString modelo(const Rows& r) { return FormataNumerico(r["ID_MODELO_DOC_FISCAL"].asInteger(), 2); }

}  // namespace

QString InscricaoParte(const QString& tipoPessoa, const QString& inscricao, bool mei)
{
    const QString ie = inscricao.trimmed();
    QString valor = ie;
    if (tipoPessoa.trimmed() == QLatin1String("F") || ie.isEmpty() || (mei && ie.compare(QLatin1String("MEI"), Qt::CaseInsensitive) == 0))
        valor = QStringLiteral("ISENTO");
    return FormataAlfanumerico(RemovePontuacao(valor), 14);
}

void GravaRegistro50(GeracaoSintegra& g)
{
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select pe.no_cnpj_cpf, pe.no_ie_rg, mc.dt_sintegra, mc.sg_estado, mc.id_modelo_doc_fiscal, mc.ds_serie_nf,"
                            " mc.nr_nota_fiscal, coalesce(mci.cd_cfop, tno.cd_cfop) cd_cfop, tno.st_nota_empresa,"
                            " coalesce(mci.po_aliq_icms, 0) po_aliq_icms, mc.id_st_nf, pe.tp_pessoa, te.id_st_estado,"
                            " coalesce(tno.st_nfe_denegada, 'N') st_nfe_denegada,"
                            " sum(coalesce(mci.vl_total_ajustado, 0) * mc.vl_fator_sintegra) valor_total,"
                            " sum(coalesce(mci.vl_base_total_icms, 0) * mc.vl_fator_sintegra) base_calculo_icms,"
                            " sum(coalesce(mci.vl_icms, 0) * mc.vl_fator_sintegra) valor_icms,"
                            " sum(coalesce(mci.vl_base_isento_icms, 0) * mc.vl_fator_sintegra) base_isento_icms,"
                            " sum(coalesce(mci.vl_base_outras_icms, 0) * mc.vl_fator_sintegra) base_outras_icms")
                 + QLatin1String(juncaoNotas) + QStringLiteral(" where") + condicaoNotas(g, "3, 4, 5")
                 + QStringLiteral(" group by mc.id_nf_comercio, pe.no_cnpj_cpf, pe.no_ie_rg, mc.dt_sintegra, mc.sg_estado,"
                                  " mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, coalesce(mci.cd_cfop, tno.cd_cfop),"
                                  " tno.st_nota_empresa, coalesce(mci.po_aliq_icms, 0), mc.id_st_nf,"
                                  " pe.tp_pessoa, te.id_st_estado, coalesce(tno.st_nfe_denegada, 'N')"
                                  " order by mc.dt_sintegra, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, 8, 10"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("50");
        const bool cancelado = r["ID_ST_NF"].asInteger() == 4 || sim(r["ST_NFE_DENEGADA"].asString());
        g.arquivo.grava(QStringList{reg, cnpj(r), InscricaoParte(r["TP_PESSOA"].asString(), r["NO_IE_RG"].asString(), true),
                                    FormataData(r["DT_SINTEGRA"].asDate()), estadoParte(r), modelo(r),
                                    FormataAlfanumerico(r["DS_SERIE_NF"].asString(), 3), FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6),
                                    FormataNumerico(r["CD_CFOP"].asString(), 4),
                                    sim(r["ST_NOTA_EMPRESA"].asString()) ? QStringLiteral("P") : QStringLiteral("T"),
                                    FormataValor(r["VALOR_TOTAL"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["BASE_CALCULO_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["VALOR_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["BASE_ISENTO_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["BASE_OUTRAS_ICMS"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["PO_ALIQ_ICMS"].asDecimal(), 2, 4, reg),
                                    cancelado ? QStringLiteral("S") : QStringLiteral("N")}
                            .join(QString()));
    }
}

void GravaRegistro51(GeracaoSintegra& g)
{
    if (g.sContribuinteIPI != QLatin1String("S"))
        return;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select pe.no_cnpj_cpf, pe.no_ie_rg, mc.dt_sintegra, mc.sg_estado, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                            " mci.cd_cfop, pe.tp_pessoa, mc.id_st_nf, coalesce(tno.st_nfe_denegada, 'N') st_nfe_denegada,"
                            " sum(coalesce(mci.vl_total_ajustado, 0)) valor_total, sum(coalesce(mci.vl_ipi, 0)) valor_ipi,"
                            " sum(coalesce(mci.vl_base_isento_ipi, 0)) base_isento_ipi, sum(coalesce(mci.vl_base_outras_ipi, 0)) base_outras_ipi")
                 + QLatin1String(juncaoNotas) + QStringLiteral(" where") + condicaoNotas(g, "3, 5")
                 + QStringLiteral(" and mc.vl_ipi > 0"
                                  " group by mc.id_nf_comercio, pe.no_cnpj_cpf, pe.no_ie_rg, mc.dt_sintegra, mc.sg_estado, mc.ds_serie_nf,"
                                  " mc.nr_nota_fiscal, mci.cd_cfop, pe.tp_pessoa, mc.id_st_nf, coalesce(tno.st_nfe_denegada, 'N')"
                                  " order by mc.dt_sintegra, mc.ds_serie_nf, mc.nr_nota_fiscal, mci.cd_cfop"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("51");
        g.arquivo.grava(QStringList{reg, cnpj(r), InscricaoParte(r["TP_PESSOA"].asString(), r["NO_IE_RG"].asString(), false),
                                    FormataData(r["DT_SINTEGRA"].asDate()), FormataAlfanumerico(r["SG_ESTADO"].asString(), 2),
                                    FormataAlfanumerico(r["DS_SERIE_NF"].asString(), 3), FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6),
                                    FormataNumerico(r["CD_CFOP"].asString(), 4), FormataValor(r["VALOR_TOTAL"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["VALOR_IPI"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["BASE_ISENTO_IPI"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["BASE_OUTRAS_IPI"].asDecimal(), 2, 13, reg), Brancos(20),
                                    sim(r["ST_NFE_DENEGADA"].asString()) ? QStringLiteral("S") : QStringLiteral("N")}
                            .join(QString()));
    }
}

void GravaRegistro53(GeracaoSintegra& g)
{
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select pe.no_cnpj_cpf, pe.no_ie_rg, mc.dt_sintegra, mc.sg_estado, mc.id_modelo_doc_fiscal, mc.ds_serie_nf,"
                            " mc.nr_nota_fiscal, mci.cd_cfop, tno.st_nota_empresa, pe.tp_pessoa, mc.id_st_nf, te.id_st_estado,"
                            " coalesce(tno.st_nfe_denegada, 'N') st_nfe_denegada,"
                            " sum(mci.vl_base_icms_subst * mc.vl_fator_sintegra) base_calculo_icms_st,"
                            " sum(coalesce(mci.vl_icms_subst, 0) * mc.vl_fator_sintegra) valor_icms_st,"
                            " sum(cast(round(coalesce(mci.vl_frete_ajustado, 0) + coalesce(mci.vl_seguro_ajustado, 0)"
                            "   + coalesce(mci.vl_outras_ajustado, 0), 2) * mc.vl_fator_sintegra as numeric(15,4))) despesas")
                 + QLatin1String(juncaoNotas) + QStringLiteral(" where") + condicaoNotas(g, "3, 5")
                 + QStringLiteral(" and mci.vl_base_icms_subst > 0"
                                  " group by mc.id_nf_comercio, pe.no_cnpj_cpf, pe.no_ie_rg, mc.dt_sintegra, mc.sg_estado,"
                                  " mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, mci.cd_cfop, tno.st_nota_empresa,"
                                  " pe.tp_pessoa, mc.id_st_nf, te.id_st_estado, coalesce(tno.st_nfe_denegada, 'N')"
                                  " order by mc.dt_sintegra, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, mci.cd_cfop"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const QString reg = QStringLiteral("53");
        g.arquivo.grava(QStringList{reg, cnpj(r), InscricaoParte(r["TP_PESSOA"].asString(), r["NO_IE_RG"].asString(), true),
                                    FormataData(r["DT_SINTEGRA"].asDate()), estadoParte(r), modelo(r),
                                    FormataAlfanumerico(r["DS_SERIE_NF"].asString(), 3), FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6),
                                    FormataNumerico(r["CD_CFOP"].asString(), 4),
                                    sim(r["ST_NOTA_EMPRESA"].asString()) ? QStringLiteral("P") : QStringLiteral("T"),
                                    FormataValor(r["BASE_CALCULO_ICMS_ST"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["VALOR_ICMS_ST"].asDecimal(), 2, 13, reg),
                                    FormataValor(r["DESPESAS"].asDecimal(), 2, 13, reg),
                                    sim(r["ST_NFE_DENEGADA"].asString()) ? QStringLiteral("S") : QStringLiteral("N"),
                                    // The advance code: blank is the substitution told by
                                    // the substitute or by the substituted without an
                                    // earlier retention; the codes 1 to 6 name payments
                                    // and advances the recipient made, which these
                                    // invoices do not record.
                                    Brancos(1), Brancos(29)}
                            .join(QString()));
    }
}

namespace {

struct Despesas54 {
    QString cnpj, modelo, serie, numero, cfop;
    Decimal frete, seguro, outras;
};

// The expense lines of one invoice: per CFOP row with its own amount, the
// freights (991), then the insurances (992), then the other expenses (999).
void gravaDespesas54(GeracaoSintegra& g, const std::vector<Despesas54>& linhas)
{
    const QString reg = QStringLiteral("54");
    for (const auto& [codigo, valor] : {std::pair{"991", &Despesas54::frete}, std::pair{"992", &Despesas54::seguro},
                                        std::pair{"999", &Despesas54::outras}})
        for (const Despesas54& d : linhas) {
            if (!((d.*valor) > Decimal()))
                continue;
            g.arquivo.grava(QStringList{reg, d.cnpj, d.modelo, d.serie, d.numero, d.cfop, Brancos(3), QLatin1String(codigo), Brancos(14),
                                        QString(11, QLatin1Char('0')), QString(12, QLatin1Char('0')), FormataValor(d.*valor, 2, 12, reg),
                                        QString(12, QLatin1Char('0')), QString(12, QLatin1Char('0')), QString(12, QLatin1Char('0')),
                                        QStringLiteral("0000")}
                                .join(QString()));
        }
}

}  // namespace

void GravaRegistro54Itens(GeracaoSintegra& g)
{
    const QString condicao = QStringLiteral(" where") + condicaoNotas(g, "3, 5") + QStringLiteral(" and coalesce(tno.st_nfe_denegada, 'N') <> 'S'");
    // Every invoice's expenses by CFOP, read at once.
    QHash<int, std::vector<Despesas54>> despesas;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, pe.no_cnpj_cpf, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, mci.cd_cfop,"
                            " sum(coalesce(mci.vl_frete_ajustado, 0)) vl_frete, sum(coalesce(mci.vl_seguro_ajustado, 0)) vl_seguro,"
                            " sum(coalesce(mci.vl_outras_ajustado, 0)) vl_out_despesas")
                 + QLatin1String(juncaoNotas) + condicao
                 + QStringLiteral(" group by mc.id_nf_comercio, pe.no_cnpj_cpf, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                  " mci.cd_cfop order by mc.id_nf_comercio, mci.cd_cfop"),
             ParametrosPeriodo(g));
         !r.eof(); r.next())
        despesas[r["ID_NF_COMERCIO"].asInteger()].push_back(
            {cnpj(r), modelo(r), FormataAlfanumerico(r["DS_SERIE_NF"].asString(), 3), FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6),
             FormataNumerico(r["CD_CFOP"].asString(), 4), r["VL_FRETE"].asDecimal(), r["VL_SEGURO"].asDecimal(),
             r["VL_OUT_DESPESAS"].asDecimal()});

    int idNota = 0;
    const QString reg = QStringLiteral("54");
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, pe.no_cnpj_cpf, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                            " mci.cd_cfop, ") + fiscal::sped::CstIcmsItemSql(QStringLiteral("mci"))
                 + QStringLiteral(" cd_situacao_tributaria, mci.no_item, cp.cd_produto_fab, mci.qt_produto, mci.vl_total,"
                            " mci.vl_base_total_icms, mci.vl_base_icms_subst, mci.vl_ipi, mci.po_aliq_icms, mc.vl_desconto, mc.vl_produtos")
                 + QLatin1String(juncaoNotas) + QStringLiteral(" left join cad_produto cp on cp.id_produto = mci.id_produto") + condicao
                 + QStringLiteral(" order by pe.no_cnpj_cpf, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_nf_comercio, mci.no_item,"
                                  " mci.id_nf_comercio_item"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const int id = r["ID_NF_COMERCIO"].asInteger();
        if (idNota != 0 && id != idNota)
            gravaDespesas54(g, despesas.value(idNota));
        idNota = id;
        const Decimal desconto = ValorPelaParte(r["VL_DESCONTO"].asDecimal(), r["VL_TOTAL"].asDecimal(), r["VL_PRODUTOS"].asDecimal());
        g.arquivo.grava(QStringList{reg, cnpj(r), modelo(r), FormataAlfanumerico(r["DS_SERIE_NF"].asString(), 3),
                                    FormataNumerico(r["NR_NOTA_FISCAL"].asInt64(), 6), FormataNumerico(r["CD_CFOP"].asString(), 4),
                                    FormataAlfanumerico(r["CD_SITUACAO_TRIBUTARIA"].asString(), 3),
                                    FormataNumerico(r["NO_ITEM"].asInt64(), 3),
                                    FormataAlfanumerico(r["CD_PRODUTO_FAB"].asString(), 14),
                                    FormataValor(r["QT_PRODUTO"].asDecimal(), 3, 11, reg), FormataValor(r["VL_TOTAL"].asDecimal(), 2, 12, reg),
                                    FormataValor(desconto, 2, 12, reg), FormataValor(r["VL_BASE_TOTAL_ICMS"].asDecimal(), 2, 12, reg),
                                    FormataValor(r["VL_BASE_ICMS_SUBST"].asDecimal(), 2, 12, reg),
                                    FormataValor(r["VL_IPI"].asDecimal(), 2, 12, reg), FormataValor(r["PO_ALIQ_ICMS"].asDecimal(), 2, 4, reg)}
                            .join(QString()));
    }
    if (idNota != 0)
        gravaDespesas54(g, despesas.value(idNota));
}

}  // namespace fiscal::sintegra
