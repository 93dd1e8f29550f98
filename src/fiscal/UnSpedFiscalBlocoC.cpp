#include "fiscal/UnSpedFiscalBlocoC.h"

#include "fiscal/UnSpedFiscalECF.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Abort.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::db::Params;
using platform::db::Rows;

// Purpose of a complementary NF-e as the NF-e writer stores it.
constexpr int finalidadeComplementar = -265;


// The conditions of the period's block C documents ("nf", operation type "tno").
const char* const condicoesDocumentos =
    " nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim and nf.id_st_nf in (3, 4, 5)"
    " and nf.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_fiscal = 'S'";

// Documents that carry items and analytic totals: neither cancelled nor denied.
const char* const naoCanceladoNemDenegado = " and nf.id_st_nf <> 4 and coalesce(tno.st_nfe_denegada, 'N') <> 'S'";

struct GrupoC190 {
    QStringList campos;
    QString cfop;
    platform::Decimal icms;
};

// The C190 groups of every document of the period, in one statement. A
// CFOP that is empty or does not start with a digit is refused here,
// naming the document, before any line of the block is written.
QHash<int, std::vector<GrupoC190>> leC190(GeracaoSped& g)
{
    QHash<int, std::vector<GrupoC190>> grupos;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select nf.id_nf_comercio, nf.nr_nota_fiscal, nf.ds_serie_nf, ") + CstIcmsItemSql(QStringLiteral("i"))
                 + QStringLiteral(" cd_situacao_tributaria, i.cd_cfop, i.po_aliq_icms, sum(i.vl_total_ajustado) vl_opr, sum(i.vl_base_total_icms) vl_bc,"
                            " sum(i.vl_icms) vl_icms, sum(i.vl_base_icms_subst) vl_bc_st, sum(i.vl_icms_subst) vl_st,"
                            " sum(i.vl_ipi) vl_ipi"
                            " from mov_nf_comercio_item i join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao where")
                 + QLatin1String(condicoesDocumentos) + QLatin1String(naoCanceladoNemDenegado)
                 + QLatin1String(" group by nf.id_nf_comercio, nf.nr_nota_fiscal, nf.ds_serie_nf, ") + CstIcmsItemSql(QStringLiteral("i"))
                 + QLatin1String(", i.cd_cfop, i.po_aliq_icms"
                                 " order by nf.id_nf_comercio, 4, i.cd_cfop, i.po_aliq_icms"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const QString cfop = r["CD_CFOP"].asString().trimmed();
        if (cfop.isEmpty() || !cfop.at(0).isDigit())
            throw platform::ConversionError(
                QStringLiteral("O documento %1 série %2 tem um item com CFOP inválido ('%3'); corrija-o antes de gerar o arquivo.")
                    .arg(r["NR_NOTA_FISCAL"].asString(), r["DS_SERIE_NF"].asString().trimmed(), cfop)
                    .toStdString());
        grupos[r["ID_NF_COMERCIO"].asInteger()].push_back(
            {{c(r["CD_SITUACAO_TRIBUTARIA"].asString(), 3), c(cfop, 4), n(valor(r, "PO_ALIQ_ICMS"), 2),
              n(valor(r, "VL_OPR"), 2), n(valor(r, "VL_BC"), 2), n(valor(r, "VL_ICMS"), 2), n(valor(r, "VL_BC_ST"), 2),
              n(valor(r, "VL_ST"), 2), n(0, 2), n(valor(r, "VL_IPI"), 2), c(QString(), 6)},
             cfop,
             r["VL_ICMS"].asDecimal()});
    }
    return grupos;
}

// The C170 lines of the documents received from other parties, in one
// statement (none for profile "C").
QHash<int, std::vector<QStringList>> leC170(GeracaoSped& g)
{
    QHash<int, std::vector<QStringList>> itens;
    if (g.sPerfilEmpresa == QLatin1String("C"))
        return itens;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select nf.id_nf_comercio, nf.id_tp_mov_estoque, i.no_item, p.cd_produto, p.nm_produto, i.qt_produto,"
                            " p.ds_unidade, i.vl_total, i.vl_desconto_ajustado, ") + CstIcmsItemSql(QStringLiteral("i"))
                 + QStringLiteral(" cd_situacao_tributaria, i.cd_cfop,"
                            " tno.cd_interno, i.vl_base_total_icms, i.po_aliq_icms, i.vl_icms, i.vl_base_icms_subst,"
                            " i.po_icms_subst, i.vl_icms_subst, p.cd_cst_ipi_ent, p.cd_cst_ipi_sai, i.vl_base_ipi,"
                            " i.po_aliq_ipi, i.vl_ipi, p.cd_cst_pis_ent, p.cd_cst_pis_sai, i.vl_bc_pis, i.po_pis,"
                            " i.vl_pis, p.cd_cst_cofins_ent, p.cd_cst_cofins_sai, i.vl_bc_cofins, i.po_cofins, i.vl_cofins"
                            " from mov_nf_comercio_item i join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                            " join cad_produto p on p.id_produto = i.id_produto where")
                 + QLatin1String(condicoesDocumentos) + QLatin1String(naoCanceladoNemDenegado)
                 + QLatin1String(" and coalesce(tno.st_nota_empresa, 'N') <> 'S'"
                                 " order by nf.id_nf_comercio, i.no_item, i.id_nf_comercio_item"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const int movimento = r["ID_TP_MOV_ESTOQUE"].asInteger();
        const bool ent = MovimentoEntradaSped(movimento);
        const platform::Decimal poPis = r["PO_PIS"].asDecimal();
        itens[r["ID_NF_COMERCIO"].asInteger()].push_back(
            {n(r["NO_ITEM"].asInteger(), 0), c(r["CD_PRODUTO"].asString(), 60), c(r["NM_PRODUTO"].asString(), 100),
             n(valor(r, "QT_PRODUTO"), 5), c(r["DS_UNIDADE"].asString(), 6), n(valor(r, "VL_TOTAL"), 2),
             n(valor(r, "VL_DESCONTO_AJUSTADO"), 2),
             c(movimento == 1 || movimento == 2 ? QStringLiteral("0") : QStringLiteral("1"), 1),
             c(r["CD_SITUACAO_TRIBUTARIA"].asString(), 3), c(r["CD_CFOP"].asString(), 4), c(r["CD_INTERNO"].asString(), 10),
             n(valor(r, "VL_BASE_TOTAL_ICMS"), 2), n(valor(r, "PO_ALIQ_ICMS"), 2), n(valor(r, "VL_ICMS"), 2),
             n(valor(r, "VL_BASE_ICMS_SUBST"), 2), n(valor(r, "PO_ICMS_SUBST"), 2), n(valor(r, "VL_ICMS_SUBST"), 2),
             c(QStringLiteral("0"), 1), c(r[ent ? "CD_CST_IPI_ENT" : "CD_CST_IPI_SAI"].asString(), 2), c(QString(), 3),
             n(valor(r, "VL_BASE_IPI"), 2), n(valor(r, "PO_ALIQ_IPI"), 2), n(valor(r, "VL_IPI"), 2),
             c(r[ent ? "CD_CST_PIS_ENT" : "CD_CST_PIS_SAI"].asString(), 2),
             n(valor(r, "VL_BC_PIS"), 2), n(QVariant::fromValue(poPis), 4),
             c(QString(), 3), c(QString(), 4), n(valor(r, "VL_PIS"), 2),
             c(r[ent ? "CD_CST_COFINS_ENT" : "CD_CST_COFINS_SAI"].asString(), 2), n(valor(r, "VL_BC_COFINS"), 2),
             n(valor(r, "PO_COFINS"), 4), c(QString(), 3), c(QString(), 4), n(valor(r, "VL_COFINS"), 2), c(QString(), 60),
             n(0, 2)});
    }
    return itens;
}

QString chaveAcesso(const Rows& r)
{
    const QString nfe = r["CD_CHAVE_ACESSO_NFE"].asString().trimmed();
    const QString terceiros = r["CD_CHAVE_ACESSO_NFE_TERCEIROS"].asString().trimmed();
    if (!nfe.isEmpty())
        return c(nfe.mid(3), 44);
    return c(terceiros, 44);
}

void gravaRegistroC100(GeracaoSped& g)
{
    const auto grupos = leC190(g);
    const auto itens = leC170(g);
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral(
                 "select nf.id_nf_comercio, nf.id_tp_mov_estoque, nf.id_modelo_doc_fiscal, nf.ds_serie_nf, nf.nr_nota_fiscal,"
                 " nf.cd_chave_acesso_nfe cd_chave_acesso_nfe_terceiros, nf.dt_emissao, nf.dt_saida_entrada, nf.vl_total_nf,"
                 " nf.vl_desconto, nf.vl_produtos, nf.id_tp_frete, nf.vl_frete, nf.vl_seguro, nf.vl_out_despesas,"
                 " nf.vl_base_icms, nf.vl_icms, nf.vl_base_icms_subst, nf.vl_icms_subst, nf.vl_ipi, nf.vl_pis, nf.vl_cofins,"
                 " nf.vl_pis_st, nf.vl_cofins_st, nf.id_st_nf, nf.id_plano_pagto, tno.st_nota_empresa, tno.st_nfe_denegada,"
                 " p.cd_pessoa, ftf.ds_tp_frete, pp.qt_parcelas, pp.qt_prazo1, nfe.cd_chave_acesso_nfe, nfe.id_finalidade_nfe"
                 " from mov_nf_comercio nf join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                 " join cad_pessoa p on p.id_pessoa = nf.id_destinatario_remetente"
                 " left join mov_nfe nfe on nfe.id_nfe = (select first 1 x.id_nfe from mov_nfe x"
                 "   where x.id_nf_comercio = nf.id_nf_comercio order by x.id_nfe desc)"
                 " left join fix_tp_frete ftf on ftf.id_tp_frete = nf.id_tp_frete"
                 " left join tab_plano_pagto pp on pp.id_plano_pagto = nf.id_plano_pagto where")
                 + QLatin1String(condicoesDocumentos)
                 + QLatin1String(" and exists (select 1 from mov_nf_comercio_item i where i.id_nf_comercio = nf.id_nf_comercio)"
                                 " order by nf.dt_sintegra, nf.nr_nota_fiscal, nf.id_nf_comercio"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const int id = r["ID_NF_COMERCIO"].asInteger();
        const bool cancelado = r["ID_ST_NF"].asInteger() == 4;
        const bool denegado = r["ST_NFE_DENEGADA"].asString().trimmed() == QLatin1String("S");
        const bool complementar = !r["ID_FINALIDADE_NFE"].isNull() && r["ID_FINALIDADE_NFE"].asInteger() == finalidadeComplementar;
        const QString situacao = cancelado ? QStringLiteral("02")
                                 : denegado ? QStringLiteral("04")
                                 : complementar ? QStringLiteral("06")
                                                : QStringLiteral("00");
        const QString indOper = MovimentoEntradaSped(r["ID_TP_MOV_ESTOQUE"].asInteger()) ? QStringLiteral("0") : QStringLiteral("1");
        const QString indEmit = r["ST_NOTA_EMPRESA"].asString().trimmed() == QLatin1String("S") ? QStringLiteral("0") : QStringLiteral("1");
        const QString modelo = c(r["ID_MODELO_DOC_FISCAL"].asString(), 2).rightJustified(2, QLatin1Char('0'));
        // The Guia's C100: a number from 1 to 999999999 and, for an NF-e, its
        // key with the right check digit.
        const QString documento = QStringLiteral("documento de %1 série %2 (%3)")
                                      .arg(r["DT_EMISSAO"].isNull() ? QString() : r["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")),
                                           r["DS_SERIE_NF"].asString().trimmed(), r["CD_PESSOA"].asString().trimmed());
        if (r["NR_NOTA_FISCAL"].isNull() || r["NR_NOTA_FISCAL"].asString().trimmed().toLongLong() <= 0)
            RecusaSped(QStringLiteral("C100"), documento, QStringLiteral("o documento não tem número."));
        const QString chave = chaveAcesso(r);
        if (modelo == QLatin1String("55") && !ChaveAcessoValida(chave))
            RecusaSped(QStringLiteral("C100"), QStringLiteral("documento %1").arg(r["NR_NOTA_FISCAL"].asString().trimmed()),
                       QStringLiteral("a chave de acesso '%1' não tem 44 dígitos com o dígito verificador certo.").arg(chave));
        const QString serie = SerieDocumentoSped(r["ID_MODELO_DOC_FISCAL"].asInteger(), r["DS_SERIE_NF"].asString(), 3);
        QStringList campos{c(indOper, 1), c(indEmit, 1)};
        // The Guia's exception 1: a cancelled or denied document carries
        // only its identification. A complementary one (06, exception 3) is
        // written whole, with its participant and dates.
        if (cancelado || denegado) {
            campos << c(QString(), 60) << modelo << c(situacao, 2) << serie
                   << n(r["NR_NOTA_FISCAL"].asString(), 0).rightJustified(9, QLatin1Char('0')) << chaveAcesso(r);
            for (int i = 0; i < 20; ++i)
                campos << QString();
        } else {
            QString indPgto = QStringLiteral("2");
            if (!r["QT_PARCELAS"].isNull() && r["QT_PARCELAS"].asInteger() == 1 && r["QT_PRAZO1"].asInteger() == 0)
                indPgto = QStringLiteral("0");
            else if (r["ID_PLANO_PAGTO"].asInteger() > 0)
                indPgto = QStringLiteral("1");
            const QString frete = r["ID_TP_FRETE"].isNull() ? QStringLiteral("9") : r["DS_TP_FRETE"].asString().trimmed().left(1);
            campos << c(r["CD_PESSOA"].asString(), 60) << modelo << c(situacao, 2) << serie
                   << n(r["NR_NOTA_FISCAL"].asString(), 0) << chaveAcesso(r) << data(r, "DT_EMISSAO")
                   << data(r, "DT_SAIDA_ENTRADA") << n(valor(r, "VL_TOTAL_NF"), 2) << c(indPgto, 1)
                   << n(valor(r, "VL_DESCONTO"), 2) << n(QString(), 2) << n(valor(r, "VL_PRODUTOS"), 2) << c(frete, 1)
                   << n(valor(r, "VL_FRETE"), 2) << n(valor(r, "VL_SEGURO"), 2) << n(valor(r, "VL_OUT_DESPESAS"), 2)
                   << n(valor(r, "VL_BASE_ICMS"), 2) << n(valor(r, "VL_ICMS"), 2) << n(valor(r, "VL_BASE_ICMS_SUBST"), 2)
                   << n(valor(r, "VL_ICMS_SUBST"), 2) << n(valor(r, "VL_IPI"), 2) << n(valor(r, "VL_PIS"), 2)
                   << n(valor(r, "VL_COFINS"), 2) << n(valor(r, "VL_PIS_ST"), 2) << n(valor(r, "VL_COFINS_ST"), 2);
        }
        g.arquivo.grava(QStringLiteral("C100"), campos);
        if (cancelado || denegado)
            continue;
        // C170 VL_ABAT_NT, the 37th field, came with layout 013.
        const bool semAbatimento = g.sVersaoLayoutSped.toInt() > 0 && g.sVersaoLayoutSped.toInt() < 13;
        for (const QStringList& item : itens.value(id))
            g.arquivo.grava(QStringLiteral("C170"), semAbatimento ? item.mid(0, item.size() - 1) : item);
        for (const GrupoC190& grupo : grupos.value(id)) {
            g.arquivo.grava(QStringLiteral("C190"), grupo.campos);
            if (CfopEntradaSped(grupo.cfop))
                g.cValorTotalICMSE110 += grupo.icms;
            else if (CfopSaidaSped(grupo.cfop))
                g.cDebitosICMSE110 += grupo.icms;
        }
    }
}

}  // namespace

void LeIpiE510(GeracaoSped& g)
{
    g.ipiE510.clear();
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select i.cd_cfop, nf.id_tp_mov_estoque, p.cd_cst_ipi_ent, p.cd_cst_ipi_sai, sum(i.vl_total_ajustado) vl_cont,"
                            " sum(i.vl_base_ipi) vl_bc, sum(i.vl_ipi) vl_ipi"
                            " from mov_nf_comercio_item i join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                            " join cad_produto p on p.id_produto = i.id_produto where")
                 + QLatin1String(condicoesDocumentos) + QLatin1String(naoCanceladoNemDenegado)
                 + QLatin1String(" group by i.cd_cfop, nf.id_tp_mov_estoque, p.cd_cst_ipi_ent, p.cd_cst_ipi_sai"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const platform::Decimal bc = r["VL_BC"].isNull() ? platform::Decimal() : r["VL_BC"].asDecimal();
        const platform::Decimal ipi = r["VL_IPI"].isNull() ? platform::Decimal() : r["VL_IPI"].asDecimal();
        if (bc == platform::Decimal() && ipi == platform::Decimal())
            continue;
        const bool ent = MovimentoEntradaSped(r["ID_TP_MOV_ESTOQUE"].asInteger());
        auto& soma = g.ipiE510[{r["CD_CFOP"].asString().trimmed(), r[ent ? "CD_CST_IPI_ENT" : "CD_CST_IPI_SAI"].asString().trimmed()}];
        soma[0] += r["VL_CONT"].isNull() ? platform::Decimal() : r["VL_CONT"].asDecimal();
        soma[1] += bc;
        soma[2] += ipi;
    }
}

void GeraBlocoC(GeracaoSped& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    const bool temDocumentos = platform::db::exists(
        *g.tr,
        QStringLiteral("select first 1 1 from mov_nf_comercio nf join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                       " where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim and nf.id_st_nf in (3, 4, 5)"
                       " and nf.id_modelo_doc_fiscal in (1, 2, 4, 6, 28, 29, 55) and tno.st_sped_fiscal = 'S'"),
        ParametrosPeriodo(g));
    const bool impressoras = g.idEmpresaPadrao != 0 && g.idEmpresa == g.idEmpresaPadrao;
    const bool temDados = temDocumentos || (impressoras && HaReducoesSped(g));
    g.arquivo.grava(QStringLiteral("C001"), {c(temDados ? QStringLiteral("0") : QStringLiteral("1"), 1)});
    gravaRegistroC100(g);
    if (impressoras)
        chamaBlocoSped(QStringLiteral("C400"), g);
    g.arquivo.gravaEncerramento(QStringLiteral("C990"));
}

}  // namespace fiscal::sped
