#include "fiscal/UnEfdContribuicoesBloco0.h"

#include "fiscal/UnEfdContribuicoesBlocoA.h"
#include "fiscal/UnEfdContribuicoesBlocos.h"
#include "platform/db/Sql.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "shared/UnRegrasFiscais.h"
#include "shared/UnValidaDocumento.h"

#include <QCoreApplication>
#include <QHash>
#include <vector>

namespace fiscal::efdcontrib {

namespace {

using namespace campo;
using platform::db::Rows;

QString soDigitosIE(const QString& ie)
{
    QString t = ie;
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char('-'));
    return t;
}

QString doisDigitos(const QString& s) { return s.size() < 2 ? QString(2 - s.size(), QLatin1Char('0')) + s : s; }

QString texto(const Rows& r, const char* coluna) { return r[coluna].isNull() ? QString() : r[coluna].asString(); }

platform::db::Params empresa(const GeracaoEfdContrib& g) { return {{QStringLiteral("empresa"), g.idEmpresa}}; }

void grava0000(GeracaoEfdContrib& g)
{
    Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select cp.nm_pessoa, cp.no_cnpj_cpf, cp.no_reg_suframa, tc.sg_estado, tc.cd_municipio, efd.no_ind_nat_pj,"
                       " efd.cd_atividade_efd from cad_pessoa cp"
                       " inner join cad_end_pessoa cep on (cep.id_pessoa = cp.id_pessoa and cep.st_fatura = 'S')"
                       " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " inner join cad_pessoa_efd efd on (efd.id_nossa_empresa = cp.id_pessoa)"
                       " where cp.id_pessoa = :empresa"),
        empresa(g));
    const bool tem = !r.eof();
    const auto col = [&](const char* c) { return tem ? texto(r, c) : QString(); };
    // The Guia's 0000: the company's CNPJ, UF and city are required.
    const QString empresaLinha = QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed());
    if (!tem)
        RecusaEfdContrib(QStringLiteral("0000"), empresaLinha, fiscal::sped::FaltaEmpresaRegistro0000(*g.tr, g.idEmpresa));
    if (!ValidaCNPJAlfanumerico(fiscal::sped::DigitosSped(col("NO_CNPJ_CPF"))))
        RecusaEfdContrib(QStringLiteral("0000"), empresaLinha,
                         QStringLiteral("o CNPJ '%1' não tem 14 dígitos com os dígitos verificadores certos.").arg(col("NO_CNPJ_CPF").trimmed()));
    if (col("CD_ATIVIDADE_EFD").trimmed().isEmpty())
        RecusaEfdContrib(QStringLiteral("0000"), empresaLinha, QStringLiteral("falta o indicador de atividade nas informações para EFD."));
    // Only a rectifying file refers to the receipt of the one it replaces:
    // the Guia's 0000 field 05 takes its 41 characters, in capitals.
    const QString recibo = g.tipoEnvio == 1 ? g.numeroReciboAnterior.trimmed().toUpper() : QString();
    if (g.tipoEnvio == 1 && recibo.size() != 41)
        RecusaEfdContrib(QStringLiteral("0000"), empresaLinha,
                         QStringLiteral("o número do recibo da escrituração a retificar tem 41 caracteres ('%1').").arg(recibo));
    g.arquivo.grava(QStringLiteral("0000"),
                    {c(tem ? g.sVersaoLayout : QStringLiteral("000"), 3), n(g.tipoEnvio, 0),
                     g.tipoOperacao >= 0 && g.tipoOperacao <= 4 ? n(g.tipoOperacao, 0) : QString(), c(recibo, 41), d(g.dtInicial),
                     d(g.dtFinal), c(col("NM_PESSOA"), 100), c(col("NO_CNPJ_CPF"), 14), c(col("SG_ESTADO"), 2), c(col("CD_MUNICIPIO"), 7),
                     c(col("NO_REG_SUFRAMA"), 9), tem ? doisDigitos(c(col("NO_IND_NAT_PJ"), 1)) : QString(),
                     c(col("CD_ATIVIDADE_EFD"), 1)});
}

void grava0100(GeracaoEfdContrib& g)
{
    Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select ct.nm_pessoa, ct.no_cnpj_cpf as cpf_contador, ct.no_reg_cons_regional, esc.no_cnpj_cpf as cnpj_escritorio,"
                       " cep.no_cep, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.nm_bairro, tc.cd_municipio,"
                       " (select first 1 f.no_fone from cad_contato_pessoa f where f.id_pessoa = esc.id_pessoa and f.st_fone_principal = 'S') fone,"
                       " (select first 1 f.no_fone from cad_contato_pessoa f where f.id_pessoa = esc.id_pessoa and f.st_fax_principal = 'S') fax,"
                       " (select first 1 f.nm_e_mail from cad_contato_pessoa f where f.id_pessoa = esc.id_pessoa and f.st_email_principal = 'S') email"
                       " from cad_pessoa_efd efd inner join cad_pessoa esc on (esc.id_pessoa = efd.id_escritorio_contab)"
                       " left join cad_end_pessoa cep on (cep.id_pessoa = esc.id_pessoa and cep.st_fatura = 'S')"
                       " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " left join cad_pessoa ct on (ct.id_pessoa = efd.id_contabilista)"
                       " where efd.id_nossa_empresa = :empresa"),
        empresa(g));
    const bool tem = !r.eof();
    const auto col = [&](const char* c) { return tem ? texto(r, c).trimmed() : QString(); };
    const QString cpf = fiscal::sped::DigitosSped(col("CPF_CONTADOR"));
    const QString cnpj = fiscal::sped::DigitosSped(col("CNPJ_ESCRITORIO"));
    // The Guia's 0100: the accountant's name, CPF and CRC, and the office's
    // CEP and city, are required.
    const QString empresaLinha = QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed());
    if (col("NM_PESSOA").isEmpty() || !ValidaCPF(cpf) || col("NO_REG_CONS_REGIONAL").isEmpty())
        RecusaEfdContrib(QStringLiteral("0100"), empresaLinha,
                         QStringLiteral("falta o contabilista nas informações para EFD, com nome, CPF (com os dígitos verificadores "
                                        "certos) e CRC."));
    if (fiscal::sped::DigitosSped(col("NO_CEP")).size() != 8 || col("CD_MUNICIPIO").isEmpty())
        RecusaEfdContrib(QStringLiteral("0100"), empresaLinha,
                         QStringLiteral("falta o escritório contábil com o endereço de faturamento (CEP e cidade)."));
    g.arquivo.grava(QStringLiteral("0100"),
                    {c(col("NM_PESSOA"), 100), c(cpf.size() == 11 ? cpf : QString(), 11), c(col("NO_REG_CONS_REGIONAL"), 15),
                     c(cnpj.size() == 14 ? cnpj : QString(), 14), c(fiscal::sped::DigitosSped(col("NO_CEP")), 8), c(col("NM_LOGRADOURO"), 60),
                     c(col("DS_NUMERO"), 10), c(col("DS_COMPLEMENTO"), 60), c(col("NM_BAIRRO"), 60), c(fiscal::sped::DigitosSped(col("FONE")), 10),
                     c(fiscal::sped::DigitosSped(col("FAX")), 10), c(col("EMAIL"), 50), c(col("CD_MUNICIPIO"), 7)});
}

void grava0110(GeracaoEfdContrib& g)
{
    Rows r = platform::db::open(*g.tr,
                                QStringLiteral("select efd.no_cod_inc_trib, efd.no_ind_apro_cred, efd.no_cod_tipo_cont, efd.no_ind_reg_cum"
                                               " from cad_pessoa_efd efd inner join cad_pessoa cp on (cp.id_pessoa = efd.id_nossa_empresa)"
                                               " where efd.id_nossa_empresa = :empresa"),
                                empresa(g));
    const bool tem = !r.eof();
    const auto col = [&](const char* c) { return tem ? texto(r, c).trimmed() : QString(); };
    const QString aproCred = col("NO_IND_APRO_CRED");
    g.arquivo.grava(QStringLiteral("0110"), {n(col("NO_COD_INC_TRIB"), 0), aproCred == QLatin1String("0") ? QString() : n(aproCred, 0),
                                             n(col("NO_COD_TIPO_CONT"), 0),
                                             col("NO_COD_INC_TRIB") == QLatin1String("2") ? n(col("NO_IND_REG_CUM"), 0) : QString()});
}

void grava0140(GeracaoEfdContrib& g)
{
    Rows r = platform::db::open(*g.tr,
                                QStringLiteral("select cp.cd_pessoa, cp.nm_pessoa, cp.no_cnpj_cpf, cp.no_ie_rg, cp.no_insc_municipal,"
                                               " cp.no_reg_suframa, tc.sg_estado, tc.cd_municipio from cad_pessoa cp"
                                               " left join cad_end_pessoa cep on (cep.id_pessoa = cp.id_pessoa and cep.st_fatura = 'S')"
                                               " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) where cp.id_pessoa = :empresa"),
                                empresa(g));
    const bool tem = !r.eof();
    const auto col = [&](const char* c) { return tem ? texto(r, c) : QString(); };
    g.arquivo.grava(QStringLiteral("0140"),
                    {c(col("CD_PESSOA"), 60), c(col("NM_PESSOA"), 100), c(col("NO_CNPJ_CPF"), 14), c(col("SG_ESTADO"), 2),
                     c(soDigitosIE(col("NO_IE_RG")), 14), n(col("CD_MUNICIPIO"), 0), c(col("NO_INSC_MUNICIPAL"), 20),
                     c(col("NO_REG_SUFRAMA"), 9)});
}

void grava0145(GeracaoEfdContrib& g)
{
    if (!g.arquivoContabil.isEmpty()) {
        CopiaLinhas(g, QStringLiteral("0145"), LinhasArquivoContabil(g, QStringLiteral("0145"), false));
        return;
    }
    Rows r = platform::db::open(*g.tr,
                                QStringLiteral("select efd.cd_inc_trib, efd.vl_rec_tot, efd.vl_rec_ativ, efd.vl_rec_demais_ativ"
                                               " from cad_pessoa_efd efd inner join cad_pessoa cp on (cp.id_pessoa = efd.id_nossa_empresa)"
                                               " where efd.id_nossa_empresa = :empresa"),
                                empresa(g));
    if (r.eof() || r["VL_REC_TOT"].isNull() || r["VL_REC_TOT"].asDecimal() <= platform::Decimal())
        return;
    g.arquivo.grava(QStringLiteral("0145"), {c(texto(r, "CD_INC_TRIB"), 1), n(QVariant::fromValue(r["VL_REC_TOT"].asDecimal()), 2),
                                             n(r["VL_REC_ATIV"].isNull() ? QVariant() : QVariant::fromValue(r["VL_REC_ATIV"].asDecimal()), 2),
                                             n(r["VL_REC_DEMAIS_ATIV"].isNull() ? QVariant() : QVariant::fromValue(r["VL_REC_DEMAIS_ATIV"].asDecimal()), 2),
                                             QString()});
}

void grava0150(GeracaoEfdContrib& g)
{
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select distinct cp.id_pessoa, cp.cd_pessoa, cp.nm_pessoa, tp.cd_pais, cp.no_cnpj_cpf, cp.no_ie_rg, tc.cd_municipio,"
                            " cp.no_reg_suframa, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.nm_bairro, cp.tp_pessoa"
                            // The period's parties first, as bare keys: the engine
                            // then sorts narrow rows.
                            " from (select distinct mc.id_destinatario_remetente as id from mov_nf_comercio mc"
                            "   where mc.id_empresa = :empresa and mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal > 0"
                            "   and mc.dt_sintegra between :ini and :fim) x"
                            " inner join cad_pessoa cp on (cp.id_pessoa = x.id)"
                            " left join cad_end_pessoa cep on (cep.id_pessoa = cp.id_pessoa and cep.st_fatura = 'S')"
                            " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                            " left join tab_estado te on (te.sg_estado = tc.sg_estado)"
                            " left join tab_pais tp on (tp.id_pais = te.id_pais)"
                            " order by cp.cd_pessoa, cp.id_pessoa"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const QString doc = texto(r, "NO_CNPJ_CPF").trimmed();
        const QString ie = texto(r, "NO_IE_RG").trimmed();
        const bool semIE = ie.toUpper() == QLatin1String("ISENTO") || texto(r, "TP_PESSOA").trimmed() != QLatin1String("J");
        const QString pais = texto(r, "CD_PAIS").trimmed();
        // The Guia's 0150: the country always, and for a Brazilian party its
        // city and its CNPJ or CPF with their check digits.
        const QString participante = QStringLiteral("participante %1").arg(texto(r, "CD_PESSOA").trimmed());
        if (pais.isEmpty() || pais.toInt() == 0)
            RecusaEfdContrib(QStringLiteral("0150"), participante,
                             QStringLiteral("falta o endereço de faturamento com a cidade, de que saem o país e o município."));
        if (pais == QLatin1String("1058")) {
            const QString digitos = fiscal::sped::DigitosSped(doc);
            if (texto(r, "CD_MUNICIPIO").trimmed().isEmpty())
                RecusaEfdContrib(QStringLiteral("0150"), participante, QStringLiteral("a cidade do endereço de faturamento não tem o código do IBGE."));
            if (digitos.size() == 14 ? !ValidaCNPJAlfanumerico(digitos) : !ValidaCPF(digitos))
                RecusaEfdContrib(QStringLiteral("0150"), participante,
                                 QStringLiteral("o CNPJ/CPF '%1' falta ou tem dígitos verificadores errados.").arg(doc));
        }
        g.arquivo.grava(QStringLiteral("0150"),
                        {c(texto(r, "CD_PESSOA"), 60), c(texto(r, "NM_PESSOA"), 100), n(pais, 0), doc.size() == 14 ? c(doc, 14) : QString(),
                         doc.size() == 14 ? QString() : c(doc, 11), semIE ? QString() : c(soDigitosIE(ie), 14),
                         pais == QLatin1String("1058") ? n(texto(r, "CD_MUNICIPIO"), 0) : QString(), c(texto(r, "NO_REG_SUFRAMA"), 9),
                         c(texto(r, "NM_LOGRADOURO"), 60), c(texto(r, "DS_NUMERO"), 20), c(texto(r, "DS_COMPLEMENTO"), 60),
                         c(texto(r, "NM_BAIRRO"), 60)});
    }
}

void grava0190(GeracaoEfdContrib& g)
{
    for (Rows r = platform::db::open(*g.tr, QStringLiteral("select cd_unid_medida, ds_unid_medida from tab_unid_medida order by cd_unid_medida"));
         !r.eof(); r.next())
        g.arquivo.grava(QStringLiteral("0190"), {c(texto(r, "CD_UNID_MEDIDA"), 6), c(texto(r, "DS_UNID_MEDIDA"), 50)});
}

void grava0200(GeracaoEfdContrib& g)
{
    struct Item {
        int id;
        QStringList campos;
        QString fatosRegra;
    };
    std::vector<Item> itens;
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select p.id_produto, p.cd_produto, p.ds_produto_nf, p.cd_produto_fab, p.ds_unidade, ttp.id_tipo_item_efd,"
                            " p.ds_codigo_ipi, p.cd_ex_tipi, p.id_grupo_icms, p.id_origem_merc"
                            // The period's products first, as bare keys.
                            " from (select distinct mci.id_produto as id from mov_nf_comercio mc"
                            "   inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                            "   where mc.id_empresa = :empresa and mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55)"
                            "   and mc.dt_sintegra between :ini and :fim) x"
                            " inner join cad_produto p on (p.id_produto = x.id)"
                            " left join tab_tipo_produto ttp on (ttp.id_tp_produto = p.id_tp_produto)"
                            " order by p.cd_produto, p.id_produto"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        const QString ncm = texto(r, "DS_CODIGO_IPI");
        QString semPontos = ncm;
        semPontos.remove(QLatin1Char('.'));
        itens.push_back({r["ID_PRODUTO"].asInteger(),
                         {c(texto(r, "CD_PRODUTO"), 60), c(texto(r, "DS_PRODUTO_NF"), 100), c(texto(r, "CD_PRODUTO_FAB"), 13), QString(),
                          c(texto(r, "DS_UNIDADE"), 13), doisDigitos(n(texto(r, "ID_TIPO_ITEM_EFD"), 0)), c(semPontos, 8),
                          c(texto(r, "CD_EX_TIPI"), 3), c(ncm.left(2), 2), QString(), QString()},
                         texto(r, "ID_GRUPO_ICMS") + QLatin1Char('|') + texto(r, "ID_ORIGEM_MERC")});
    }
    // The rule depends on the product only through its ICMS group and
    // origin: one look-up per pair.
    QHash<QString, platform::Decimal> aliquotas;
    for (Item& item : itens) {
        auto achada = aliquotas.constFind(item.fatosRegra);
        if (achada == aliquotas.cend()) {
            const int regra = RetornaRegraICMSProduto(item.id, g.idEmpresa, g.dtInicial, *g.tr->database());
            platform::Decimal aliquota;
            if (regra > 0)
                aliquota = platform::db::scalarOr<platform::Decimal>(
                    *g.tr, QStringLiteral("select po_aliq_icms from tab_regra_icms where id_regra_icms = :regra"),
                    {{QStringLiteral("regra"), regra}}, platform::Decimal());
            achada = aliquotas.insert(item.fatosRegra, aliquota);
        }
        item.campos[10] = n(QVariant::fromValue(*achada), 2);
        g.arquivo.grava(QStringLiteral("0200"), item.campos);
    }
    // The services of block A's lines: TIPO_ITEM 09 (COD_LST, optional,
    // left empty).
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select ts.cd_servico, ts.nm_servico, ts.ds_unidade from tab_servico ts"
                            " where ts.id_servico in (select s.id_servico from mov_nf_comercio_servico s"
                            "   inner join mov_nf_comercio mc on (mc.id_nf_comercio = s.id_nf_comercio)"
                            "   inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) where")
                 + QLatin1String(kDocumentosBlocoA) + QLatin1String(") order by ts.cd_servico, ts.id_servico"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        g.arquivo.grava(QStringLiteral("0200"),
                        {c(texto(r, "CD_SERVICO").trimmed(), 60), c(texto(r, "NM_SERVICO"), 100), QString(), QString(),
                         c(texto(r, "DS_UNIDADE").trimmed(), 6), QStringLiteral("09"), QString(), QString(), QString(),
                         QString(), QString()});
    }
}

void grava0400(GeracaoEfdContrib& g)
{
    // DESCR_NAT is required: a type without its CFOP's description is
    // described by its own name.
    for (Rows r = platform::db::open(*g.tr, QStringLiteral("select cd_interno, coalesce(nullif(trim(nm_cfop), ''), nm_natureza_interno) as nm_cfop"
                                                           " from tab_nat_operacao where id_modelo_doc_fiscal is not null"
                                                           " and st_sped_pis_cofins = 'S' order by cd_interno, id_nat_operacao"));
         !r.eof(); r.next())
        g.arquivo.grava(QStringLiteral("0400"), {c(texto(r, "CD_INTERNO"), 10), c(texto(r, "NM_CFOP"), 30)});
}

void grava0500(GeracaoEfdContrib& g)
{
    const QString cnpjEmpresa = platform::db::scalarOr<QString>(*g.tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :empresa"),
                                                                empresa(g), QString());
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select tp.dt_alt_inc_cta, pc.cd_nat_cc, pc.cd_ind_cta, pc.no_nivel_cta, pc.cd_cta, pc.nm_cta, pc.cd_cta_ref,"
                            " pc.st_cta_empresa from mov_nf_comercio mc"
                            " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                            " inner join cad_pessoa_efd cpe on (cpe.id_nossa_empresa = mc.id_empresa)"
                            " inner join tab_plano_conta_contab pc on (pc.id_plano_conta_contab = tno.id_plano_conta_contab"
                            "   or pc.id_plano_conta_contab = tno.id_plano_conta_contab_prazo)"
                            " left join tab_parametro tp on (tp.id_parametro = 1)"
                            " where mc.id_empresa = :empresa and mc.id_st_nf in (3, 5) and mc.id_modelo_doc_fiscal in (1, 4, 55)"
                            " and mc.dt_sintegra between :ini and :fim"
                            " and ((cpe.NO_COD_INC_TRIB in (1,3)) or ((cpe.NO_COD_INC_TRIB = 2) and (cpe.NO_IND_REG_CUM in (2,9))))"
                            " group by tp.dt_alt_inc_cta, pc.cd_nat_cc, pc.cd_ind_cta, pc.no_nivel_cta, pc.cd_cta, pc.nm_cta, pc.cd_cta_ref,"
                            " pc.st_cta_empresa order by pc.cd_cta"),
             ParametrosPeriodoEfdContrib(g));
         !r.eof(); r.next()) {
        // The Guia's 0500: DT_ALT is required; a file without it is refused
        // by the validator, so none is written.
        if (r["DT_ALT_INC_CTA"].isNull())
            RecusaEfdContrib(QStringLiteral("0500"), QStringLiteral("conta %1").arg(texto(r, "CD_CTA").trimmed()),
                             QStringLiteral("falta a data da inclusão ou alteração do plano de contas: nas Informações para EFD "
                                            "da empresa (botão \"EFD...\" desta tela), aba \"3. SPED Contribuições - B\", campo "
                                            "\"Data da Inclusão / Alteração do Plano de Contas Contábeis\"."));
        g.arquivo.grava(QStringLiteral("0500"),
                        {r["DT_ALT_INC_CTA"].isNull() ? QString() : d(r["DT_ALT_INC_CTA"].asDate()), c(texto(r, "CD_NAT_CC"), 2),
                         c(texto(r, "CD_IND_CTA"), 1), n(texto(r, "NO_NIVEL_CTA"), 0), c(texto(r, "CD_CTA"), 255), c(texto(r, "NM_CTA"), 60),
                         c(texto(r, "CD_CTA_REF"), 60),
                         texto(r, "ST_CTA_EMPRESA").trimmed() == QLatin1String("S") ? c(cnpjEmpresa, 14) : QString()});
    }
}

}  // namespace

void GeraBloco0(GeracaoEfdContrib& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    grava0000(g);
    g.arquivo.grava(QStringLiteral("0001"), {n(0, 0)});
    grava0100(g);
    grava0110(g);
    grava0140(g);
    grava0145(g);
    grava0150(g);
    grava0190(g);
    grava0200(g);
    grava0400(g);
    g.arquivo.grava(QStringLiteral("0450"), {c(QStringLiteral("000001"), 6), c(QStringLiteral("INFORMACOES COMPLEMENTARES:"), 27)});
    grava0500(g);
    GravaEncerramentoBloco(g, QLatin1Char('0'));
}

}  // namespace fiscal::efdcontrib
