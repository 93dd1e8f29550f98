#include "fiscal/UnEfdContribuicoesBlocoC.h"

#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "fiscal/UnEfdContribuicoesVerificacoes.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/UnTextoXML.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <vector>

namespace fiscal::efdcontrib {

namespace {

using namespace campo;
using fiscal::sped::campo::data;
using fiscal::sped::campo::valor;
using platform::db::Rows;

// Purpose of a complementary NF-e as the NF-e writer stores it (list 43,
// code "2").
constexpr int finalidadeComplementar = -265;

// The period's documents that enter block C ("mc", operation type "tno").
const char* const documentosBlocoC =
    " mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55) and tno.st_sped_pis_cofins = 'S'"
    " and mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim";

struct ItemC170 {
    int numero;
    int id;
    QStringList campos;
};

// The C170 lines of every document of the period: its items with a PIS
// CST, each with the account of its document, by item number. (Sorted
// here: the engine would sort the wide rows of the whole month.)
QHash<int, std::vector<ItemC170>> leC170(GeracaoEfdContrib& g)
{
    const QHash<int, QString> contas = ContasContabeisDocumentos(g);
    QHash<int, std::vector<ItemC170>> itens;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_nf_comercio, mci.id_nf_comercio_item, mc.id_tp_mov_estoque, mci.no_item, cp.cd_produto, cp.nm_produto,"
                            " mci.qt_produto, cp.ds_unidade, mci.vl_total, mci.cd_situacao_tributaria, mci.cd_cfop, tno.cd_interno,"
                            " mci.vl_base_total_icms, mci.po_aliq_icms, mci.vl_icms, mci.vl_base_icms_subst, mci.po_icms_subst,"
                            " mci.vl_icms_subst, mci.cd_cst_ipi, mci.vl_base_ipi, mci.po_aliq_ipi, mci.vl_ipi, mci.cd_cst_pis,"
                            " mci.vl_bc_pis, mci.po_pis, mci.vl_pis, mci.cd_cst_cofins, mci.vl_bc_cofins, mci.po_cofins, mci.vl_cofins"
                            " from mov_nf_comercio_item mci"
                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " inner join cad_produto cp on (cp.id_produto = mci.id_produto) where")
                 + QLatin1String(documentosBlocoC)
                 + QLatin1String(" and mci.cd_cst_pis is not null"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const int id = r["ID_NF_COMERCIO"].asInteger();
        const int movimento = r["ID_TP_MOV_ESTOQUE"].asInteger();
        itens[id].push_back({r["NO_ITEM"].asInteger(), r["ID_NF_COMERCIO_ITEM"].asInteger(), {
            n(r["NO_ITEM"].asInteger(), 0), c(r["CD_PRODUTO"].asString(), 60), c(r["NM_PRODUTO"].asString(), 100),
            n(valor(r, "QT_PRODUTO"), 5), c(r["DS_UNIDADE"].asString(), 6), n(valor(r, "VL_TOTAL"), 2), QString(),
            c(movimento == 1 || movimento == 2 ? QStringLiteral("0") : QStringLiteral("1"), 1),
            c(r["CD_SITUACAO_TRIBUTARIA"].asString(), 3), c(r["CD_CFOP"].asString(), 4), c(r["CD_INTERNO"].asString(), 10),
            n(valor(r, "VL_BASE_TOTAL_ICMS"), 2), n(valor(r, "PO_ALIQ_ICMS"), 2), n(valor(r, "VL_ICMS"), 2),
            n(valor(r, "VL_BASE_ICMS_SUBST"), 2), n(valor(r, "PO_ICMS_SUBST"), 2), n(valor(r, "VL_ICMS_SUBST"), 2),
            c(QStringLiteral("0"), 1), c(r["CD_CST_IPI"].asString(), 2), QString(), n(valor(r, "VL_BASE_IPI"), 2),
            n(valor(r, "PO_ALIQ_IPI"), 2), n(valor(r, "VL_IPI"), 2),
            // The PIS and COFINS CSTs of the item itself.
            c(r["CD_CST_PIS"].asString(), 2), n(valor(r, "VL_BC_PIS"), 2), n(valor(r, "PO_PIS"), 4), QString(), QString(),
            n(valor(r, "VL_PIS"), 2), c(r["CD_CST_COFINS"].asString(), 2), n(valor(r, "VL_BC_COFINS"), 2),
            n(valor(r, "PO_COFINS"), 4), QString(), QString(), n(valor(r, "VL_COFINS"), 2), c(contas.value(id), 255),
        }});
    }
    for (auto& doc : itens)
        std::sort(doc.begin(), doc.end(), [](const ItemC170& a, const ItemC170& b) {
            return a.numero != b.numero ? a.numero < b.numero : a.id < b.id;
        });
    return itens;
}

QString chaveAcesso(const Rows& r)
{
    const QString nfe = r["CD_CHAVE_ACESSO_NFE"].asString().trimmed();
    if (!nfe.isEmpty())
        return c(nfe.mid(3), 44);
    return c(r["CD_CHAVE_ACESSO_NFE_TERCEIROS"].asString().trimmed(), 44);
}

// A document's lines, written in the order of date, number and key.
struct DocumentoC100 {
    QDate data;
    qint64 numero;
    int id;
    std::vector<std::pair<QString, QStringList>> linhas;
};

void gravaRegistroC100(GeracaoEfdContrib& g)
{
    auto itens = leC170(g);
    std::vector<DocumentoC100> documentos;
    // One row a document: of several NF-e records the latest one.
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral(
                 "select mc.id_nf_comercio, mc.dt_sintegra, mc.id_tp_mov_estoque, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                 " mc.cd_chave_acesso_nfe cd_chave_acesso_nfe_terceiros, mc.dt_emissao, mc.dt_saida_entrada, mc.vl_total_nf,"
                 " mc.vl_desconto, mc.vl_produtos, mc.id_tp_frete, mc.vl_frete, mc.vl_seguro, mc.vl_out_despesas,"
                 " mc.vl_base_icms, mc.vl_icms, mc.vl_base_icms_subst, mc.vl_icms_subst, mc.vl_ipi, mc.vl_pis, mc.vl_cofins,"
                 " mc.vl_pis_st, mc.vl_cofins_st, mc.id_plano_pagto, mc.tx_msg_fisco, mc.tp_di, mc.ds_di, mc.vl_pis_imp,"
                 " mc.vl_cofins_imp, mc.no_acdraw, tno.cd_cfop cd_cfop_natureza, tno.st_nota_empresa, tno.st_nfe_denegada,"
                 " pe.cd_pessoa, ftf.ds_tp_frete, pp.qt_parcelas, pp.qt_prazo1, mn.cd_chave_acesso_nfe, mn.id_finalidade_nfe"
                 " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                 " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                 " left join mov_nfe mn on mn.id_nfe = (select first 1 x.id_nfe from mov_nfe x"
                 "   where x.id_nf_comercio = mc.id_nf_comercio order by x.id_nfe desc)"
                 " left join fix_tp_frete ftf on (ftf.id_tp_frete = mc.id_tp_frete)"
                 " left join tab_plano_pagto pp on (pp.id_plano_pagto = mc.id_plano_pagto) where")
                 + QLatin1String(documentosBlocoC)
                 + QLatin1String(" and exists (select 1 from mov_nf_comercio_item mci inner join cad_produto cp"
                                 " on (cp.id_produto = mci.id_produto) where mci.id_nf_comercio = mc.id_nf_comercio"
                                 " and mci.cd_cst_pis is not null)"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const int id = r["ID_NF_COMERCIO"].asInteger();
        DocumentoC100 doc{r["DT_SINTEGRA"].asDate(), r["NR_NOTA_FISCAL"].asInt64(), id, {}};
        const bool denegado = r["ST_NFE_DENEGADA"].asString().trimmed() == QLatin1String("S");
        const bool complementar = !r["ID_FINALIDADE_NFE"].isNull() && r["ID_FINALIDADE_NFE"].asInteger() == finalidadeComplementar;
        const QString indOper = fiscal::sped::MovimentoEntradaSped(r["ID_TP_MOV_ESTOQUE"].asInteger()) ? QStringLiteral("0") : QStringLiteral("1");
        const QString indEmit = r["ST_NOTA_EMPRESA"].asString().trimmed() == QLatin1String("S") ? QStringLiteral("0") : QStringLiteral("1");
        const QString modelo = c(r["ID_MODELO_DOC_FISCAL"].asString(), 2).rightJustified(2, QLatin1Char('0'));
        const QString serie = fiscal::sped::SerieDocumentoSped(r["ID_MODELO_DOC_FISCAL"].asInteger(), r["DS_SERIE_NF"].asString(), 3);
        // The Guia's C100: a number, and an NF-e's key with its check digit.
        if (r["NR_NOTA_FISCAL"].isNull() || r["NR_NOTA_FISCAL"].asString().trimmed().toLongLong() <= 0)
            RecusaEfdContrib(QStringLiteral("C100"),
                             QStringLiteral("documento de %1 série %2 (%3)")
                                 .arg(r["DT_EMISSAO"].isNull() ? QString() : r["DT_EMISSAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")),
                                      r["DS_SERIE_NF"].asString().trimmed(), r["CD_PESSOA"].asString().trimmed()),
                             QStringLiteral("o documento não tem número."));
        if (modelo == QLatin1String("55") && !ChaveAcessoValida(chaveAcesso(r)))
            RecusaEfdContrib(QStringLiteral("C100"), QStringLiteral("documento %1").arg(r["NR_NOTA_FISCAL"].asString().trimmed()),
                             QStringLiteral("a chave de acesso '%1' não tem 44 dígitos com o dígito verificador certo.").arg(chaveAcesso(r)));
        QStringList campos{c(indOper, 1), c(indEmit, 1)};
        // A denied NF-e carries only its identification (the Guia's
        // exception); a complementary one (06) is written whole with its items.
        if (denegado) {
            campos << QString() << modelo << c(QStringLiteral("04"), 2) << serie
                   << n(r["NR_NOTA_FISCAL"].asString(), 0).rightJustified(9, QLatin1Char('0')) << chaveAcesso(r);
            for (int i = 10; i <= 29; ++i)
                campos << QString();
            doc.linhas.emplace_back(QStringLiteral("C100"), campos);
            documentos.push_back(std::move(doc));
            continue;
        }
        QString indPgto = QStringLiteral("2");
        if (!r["QT_PARCELAS"].isNull() && r["QT_PARCELAS"].asInteger() == 1 && r["QT_PRAZO1"].asInteger() == 0)
            indPgto = QStringLiteral("0");
        else if (r["ID_PLANO_PAGTO"].asInteger() > 0)
            indPgto = QStringLiteral("1");
        const QString frete = r["ID_TP_FRETE"].isNull() ? QStringLiteral("9") : r["DS_TP_FRETE"].asString().trimmed().left(1);
        campos << c(r["CD_PESSOA"].asString(), 60) << modelo << c(complementar ? QStringLiteral("06") : QStringLiteral("00"), 2) << serie
               << n(r["NR_NOTA_FISCAL"].asString(), 0) << chaveAcesso(r) << data(r, "DT_EMISSAO") << data(r, "DT_SAIDA_ENTRADA")
               << n(valor(r, "VL_TOTAL_NF"), 2) << c(indPgto, 1) << n(valor(r, "VL_DESCONTO"), 2) << n(0, 2)
               << n(valor(r, "VL_PRODUTOS"), 2) << c(frete, 1) << n(valor(r, "VL_FRETE"), 2) << n(valor(r, "VL_SEGURO"), 2)
               << n(valor(r, "VL_OUT_DESPESAS"), 2) << n(valor(r, "VL_BASE_ICMS"), 2) << n(valor(r, "VL_ICMS"), 2)
               << n(valor(r, "VL_BASE_ICMS_SUBST"), 2) << n(valor(r, "VL_ICMS_SUBST"), 2) << n(valor(r, "VL_IPI"), 2)
               << n(valor(r, "VL_PIS"), 2) << n(valor(r, "VL_COFINS"), 2) << n(valor(r, "VL_PIS_ST"), 2)
               << n(valor(r, "VL_COFINS_ST"), 2);
        doc.linhas.emplace_back(QStringLiteral("C100"), campos);
        // The complementary text, also when empty (its code is declared in 0450).
        doc.linhas.emplace_back(QStringLiteral("C110"), QStringList{c(QStringLiteral("000001"), 6), c(r["TX_MSG_FISCO"].asString(), 250)});
        if (r["CD_CFOP_NATUREZA"].asString().trimmed().startsWith(QLatin1Char('3')))
            doc.linhas.emplace_back(QStringLiteral("C120"), QStringList{c(r["TP_DI"].asString(), 1), c(r["DS_DI"].asString(), 10),
                                                                        n(valor(r, "VL_PIS_IMP"), 2), n(valor(r, "VL_COFINS_IMP"), 2),
                                                                        c(r["NO_ACDRAW"].asString(), 20)});
        for (ItemC170& item : itens[id])
            doc.linhas.emplace_back(QStringLiteral("C170"), std::move(item.campos));
        documentos.push_back(std::move(doc));
    }
    std::sort(documentos.begin(), documentos.end(), [](const DocumentoC100& a, const DocumentoC100& b) {
        if (a.data != b.data)
            return a.data < b.data;
        return a.numero != b.numero ? a.numero < b.numero : a.id < b.id;
    });
    int escritos = 0;
    for (const DocumentoC100& doc : documentos) {
        if (++escritos % 256 == 0 && QCoreApplication::instance())
            QCoreApplication::processEvents();
        for (const auto& [registro, campos] : doc.linhas)
            g.arquivo.grava(registro, campos);
    }
}

}  // namespace

void GeraBlocoC(GeracaoEfdContrib& g)
{
    GravaAberturaBlocoC(g);
    gravaRegistroC100(g);
    GravaEncerramentoBloco(g, QLatin1Char('C'));
}

}  // namespace fiscal::efdcontrib
