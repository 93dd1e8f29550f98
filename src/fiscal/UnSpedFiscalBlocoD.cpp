#include "fiscal/UnSpedFiscalBlocoD.h"

#include "fiscal/UnSpedFiscalLinha.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Abort.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <vector>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::db::Rows;

QString modelo(int m) { return c(QString::number(m), 2).rightJustified(2, QLatin1Char('0')); }

// A state registration as block 0 writes it: without its separators, empty
// for "ISENTO".
QString inscricao(const Rows& r, const char* campo)
{
    QString ie = r[campo].asString().trimmed();
    if (ie.toUpper() == QLatin1String("ISENTO"))
        return {};
    return ie.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
}

// The IBGE code of a person's city: its delivery address, else its billing
// address, else the first address it has.
QString municipioEntrega(const char* pessoa)
{
    return QStringLiteral("(select first 1 tc.cd_municipio from cad_end_pessoa cep join tab_cidade tc on tc.id_cidade = cep.id_cidade"
                          " where cep.id_pessoa = %1 and tc.cd_municipio is not null"
                          " order by case when cep.st_entrega = 'S' then 0 when cep.st_fatura = 'S' then 1 else 2 end, cep.id_end_pessoa)")
        .arg(QLatin1String(pessoa));
}

// The conditions of the period's bills ("mct", operation type "tno").
const char* const condicoesConhecimentos =
    " tno.id_modelo_doc_fiscal in (8, 10, 57) and tno.st_sped_fiscal = 'S' and mct.id_empresa = :empresa"
    " and mct.dt_aquisicao_prestacao between :ini and :fim";

// The documents each bill of the period carried, in one statement.
QHash<int, std::vector<QStringList>> leD162(GeracaoSped& g)
{
    QHash<int, std::vector<QStringList>> documentos;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select mc.id_c_transporte, mc.id_modelo_doc_fiscal, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao,"
                            " mc.vl_total_nf, mc.vl_produtos, mc.no_volumes, mc.vl_total_peso_brut, mc.vl_total_peso_liq"
                            " from mov_c_transporte mct join tab_nat_operacao tno on tno.id_nat_operacao = mct.id_nat_operacao"
                            " join mov_nf_comercio mc on mc.id_c_transporte = mct.id_c_transporte where")
                 + QLatin1String(condicoesConhecimentos)
                 + QLatin1String(" order by mc.id_c_transporte, mc.dt_emissao, mc.nr_nota_fiscal, mc.id_nf_comercio"),
             ParametrosPeriodo(g));
         !r.eof(); r.next())
        documentos[r["ID_C_TRANSPORTE"].asInteger()].push_back(
            {modelo(r["ID_MODELO_DOC_FISCAL"].asInteger()), c(r["DS_SERIE_NF"].asString(), 4),
             c(r["NR_NOTA_FISCAL"].asString(), 9), data(r, "DT_EMISSAO"), n(valor(r, "VL_TOTAL_NF"), 2),
             n(valor(r, "VL_PRODUTOS"), 2), r["NO_VOLUMES"].isNull() ? QString() : QString::number(r["NO_VOLUMES"].asInteger()),
             n(valor(r, "VL_TOTAL_PESO_BRUT"), 2), n(valor(r, "VL_TOTAL_PESO_LIQ"), 2)});
    return documentos;
}

}  // namespace

void GeraBlocoD(GeracaoSped& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    const bool perfilC = g.sPerfilEmpresa == QLatin1String("C");
    const QHash<int, std::vector<QStringList>> carregados = perfilC ? QHash<int, std::vector<QStringList>>() : leD162(g);
    // Layouts after 011 carry the origin and destination cities in every D100.
    const bool comMunicipios = g.sVersaoLayoutSped.toInt() > 11;

    Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select mct.id_c_transporte, tno.id_tp_mov_estoque, tno.st_nota_empresa, tno.id_modelo_doc_fiscal,"
                       " tno.cd_cfop, pe.cd_pessoa, mct.ds_serie_ct, mct.no_ct, mct.no_chv_cte, mct.dt_emissao,"
                       " mct.dt_aquisicao_prestacao, mct.vl_servico, ftt.ds_tp_frete, mct.id_tp_frete, mct.vl_bc_icms, mct.vl_icms,"
                       " mct.po_aliq_icms, mct.cd_cst_icms, mct.ds_identificacao_aeronave, mct.ds_numero_voo, mct.id_ind_tfa,"
                       " mct.vl_peso_tax, mct.vl_tx_terr, mct.vl_tx_red, mct.vl_out_aereo, mct.vl_tx_adv, ")
            + municipioEntrega("mct.id_remetente") + QStringLiteral(" mun_remetente, ") + municipioEntrega("mct.id_destinatario")
            + QStringLiteral(" mun_destinatario,"
                             " rem.no_cnpj_cpf cnpj_remetente, rem.no_ie_rg ie_remetente,"
                             " des.no_cnpj_cpf cnpj_destinatario, des.no_ie_rg ie_destinatario"
                             " from mov_c_transporte mct join tab_nat_operacao tno on tno.id_nat_operacao = mct.id_nat_operacao"
                             " join cad_pessoa pe on pe.id_pessoa = mct.id_transportadora"
                             " left join cad_pessoa rem on rem.id_pessoa = mct.id_remetente"
                             " left join cad_pessoa des on des.id_pessoa = mct.id_destinatario"
                             " left join fix_tp_frete ftt on ftt.id_tp_frete = mct.id_tp_frete where")
            + QLatin1String(condicoesConhecimentos)
            + QLatin1String(" order by mct.dt_aquisicao_prestacao, mct.no_ct, mct.id_c_transporte"),
        ParametrosPeriodo(g));

    ArquivoSped& a = g.arquivo;
    a.grava(QStringLiteral("D001"), {c(r.eof() ? QStringLiteral("1") : QStringLiteral("0"), 1)});
    for (; !r.eof(); r.next()) {
        const int id = r["ID_C_TRANSPORTE"].asInteger();
        const int mod = r["ID_MODELO_DOC_FISCAL"].asInteger();
        const QString cfop = r["CD_CFOP"].asString().trimmed();
        if (cfop.isEmpty() || !cfop.at(0).isDigit())
            throw platform::ConversionError(
                QStringLiteral("O conhecimento de transporte %1 série %2 tem tipo de operação com CFOP inválido ('%3'); corrija-o antes "
                               "de gerar o arquivo.")
                    .arg(r["NO_CT"].asString(), r["DS_SERIE_CT"].asString().trimmed(), cfop)
                    .toStdString());
        // The Guia's D100: a number, and a CT-e's key with its check digit.
        if (r["NO_CT"].isNull() || r["NO_CT"].asInteger() <= 0)
            RecusaSped(QStringLiteral("D100"),
                       QStringLiteral("conhecimento de %1 série %2 (%3)")
                           .arg(r["DT_AQUISICAO_PRESTACAO"].asDate().toString(QStringLiteral("dd/MM/yyyy")),
                                r["DS_SERIE_CT"].asString().trimmed(), r["CD_PESSOA"].asString().trimmed()),
                       QStringLiteral("o conhecimento não tem número."));
        if (mod == 57 && !ChaveAcessoValida(r["NO_CHV_CTE"].asString().trimmed()))
            RecusaSped(QStringLiteral("D100"), QStringLiteral("conhecimento %1").arg(r["NO_CT"].asInteger()),
                       QStringLiteral("a chave do CT-e '%1' não tem 44 dígitos com o dígito verificador certo.")
                           .arg(r["NO_CHV_CTE"].asString().trimmed()));
        // The Guia's D100 field 11: models 07, 09, 10, 11, 26 and 27 are
        // taken only for documents issued before 2019.
        if ((mod == 7 || mod == 9 || mod == 10 || mod == 11 || mod == 26 || mod == 27) && r["DT_EMISSAO"].asDate() >= QDate(2019, 1, 1))
            RecusaSped(QStringLiteral("D100"), QStringLiteral("conhecimento %1").arg(r["NO_CT"].asInteger()),
                       QStringLiteral("o modelo %1 só é aceito em documentos emitidos até 31/12/2018; escriture-o como CT-e (modelo 57).")
                           .arg(mod, 2, 10, QLatin1Char('0')));
        const QString frete = r["ID_TP_FRETE"].isNull() ? QStringLiteral("9") : r["DS_TP_FRETE"].asString().trimmed().left(1);
        // A bill issued by a third party is a service the company bought
        // (IND_EMIT 1 requires IND_OPER 0), whatever the goods' movement.
        const bool emissaoPropria = r["ST_NOTA_EMPRESA"].asString().trimmed() == QLatin1String("S");
        const bool aquisicao = !emissaoPropria || MovimentoEntradaSped(r["ID_TP_MOV_ESTOQUE"].asInteger());
        QStringList campos{c(aquisicao ? QStringLiteral("0") : QStringLiteral("1"), 1),
                           c(emissaoPropria ? QStringLiteral("0") : QStringLiteral("1"), 1),
                           c(r["CD_PESSOA"].asString(), 60),
                           modelo(mod),
                           c(QStringLiteral("00"), 2),
                           SerieDocumentoSped(mod, r["DS_SERIE_CT"].asString(), 4),
                           QString(),
                           n(r["NO_CT"].isNull() ? QVariant() : QVariant(r["NO_CT"].asInteger()), 0),
                           c(r["NO_CHV_CTE"].asString(), 44),
                           data(r, "DT_EMISSAO"),
                           data(r, "DT_AQUISICAO_PRESTACAO"),
                           mod == 57 ? QStringLiteral("0") : QString(),
                           QString(),
                           n(valor(r, "VL_SERVICO"), 2),
                           QString(),
                           c(frete.isEmpty() ? QStringLiteral("9") : frete, 1),
                           n(valor(r, "VL_SERVICO"), 2),
                           n(valor(r, "VL_BC_ICMS"), 2),
                           n(valor(r, "VL_ICMS"), 2),
                           n(QVariant(), 2),
                           QString(),
                           QString()};
        if (comMunicipios) {
            // Fields 24 and 25: the origin and destination cities on every
            // exit and on the entry of a CT-e (models 57, 63, 67).
            const bool cte = mod == 57 || mod == 63 || mod == 67;
            const bool exigidos = cte || !aquisicao;
            const QString origem = r["MUN_REMETENTE"].asString().trimmed();
            const QString destino = r["MUN_DESTINATARIO"].asString().trimmed();
            if (exigidos && (origem.size() != 7 || destino.size() != 7))
                RecusaSped(QStringLiteral("D100"), QStringLiteral("conhecimento %1").arg(r["NO_CT"].asInteger()),
                           QStringLiteral("o remetente e o destinatário precisam de endereço com a cidade (código do IBGE), de que saem os "
                                          "municípios de origem e de destino."));
            campos << (exigidos ? c(origem, 7) : QString()) << (exigidos ? c(destino, 7) : QString());
        }
        a.grava(QStringLiteral("D100"), campos);

        if (!perfilC) {
            if (mod == 10)
                a.grava(QStringLiteral("D150"),
                        {c(r["MUN_REMETENTE"].asString(), 7), c(r["MUN_DESTINATARIO"].asString(), 7),
                         c(r["DS_IDENTIFICACAO_AERONAVE"].asString(), 20), c(r["DS_NUMERO_VOO"].asString(), 20),
                         c(r["ID_IND_TFA"].isNull() ? QString() : QString::number(r["ID_IND_TFA"].asInteger()), 1),
                         n(valor(r, "VL_PESO_TAX"), 2), n(valor(r, "VL_TX_TERR"), 2), n(valor(r, "VL_TX_RED"), 2),
                         n(valor(r, "VL_OUT_AEREO"), 2), n(valor(r, "VL_TX_ADV"), 2)});
            const bool cargaIdentificada = mod == 8 || mod == 9 || mod == 10 || mod == 11 || mod == 26 || mod == 27;
            const auto documentos = carregados.value(id);
            if (cargaIdentificada && !documentos.empty()) {
                // D162 lines hang from a D160 (the cargo of the bill).
                a.grava(QStringLiteral("D160"),
                        {QString(), c(r["CNPJ_REMETENTE"].asString(), 14), c(inscricao(r, "IE_REMETENTE"), 14),
                         c(r["MUN_REMETENTE"].asString(), 7), c(r["CNPJ_DESTINATARIO"].asString(), 14),
                         c(inscricao(r, "IE_DESTINATARIO"), 14),
                         c(r["MUN_DESTINATARIO"].asString(), 7)});
                for (const QStringList& documento : documentos)
                    a.grava(QStringLiteral("D162"), documento);
            }
        }

        a.grava(QStringLiteral("D190"), {c(r["CD_CST_ICMS"].asString(), 3), c(cfop, 4), n(valor(r, "PO_ALIQ_ICMS"), 2),
                                         n(valor(r, "VL_SERVICO"), 2), n(valor(r, "VL_BC_ICMS"), 2), n(valor(r, "VL_ICMS"), 2),
                                         n(0, 2), QString()});
        if (CfopEntradaSped(cfop))
            g.cValorTotalICMSE110 += r["VL_ICMS"].asDecimal();
        else if (CfopSaidaSped(cfop))
            g.cDebitosICMSE110 += r["VL_ICMS"].asDecimal();
    }
    a.gravaEncerramento(QStringLiteral("D990"));
}

}  // namespace fiscal::sped
