#include "fiscal/UnSpedFiscalECF.h"

#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/core/Abort.h"
#include "platform/db/Sql.h"

#include <QHash>
#include <vector>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::Decimal;
using platform::db::Rows;

// The printers of the period's reductions whose serial the company's
// documents carry ("EMULADOR" is the point-of-sale program's test printer).
const char* const impressorasDaEmpresa =
    " r.dt_emissao between :ini and :fim and r.no_pdv_serie <> 'EMULADOR'"
    " and exists (select 1 from mov_nf_comercio nf where nf.no_pdv_serie = r.no_pdv_serie and nf.id_empresa = :empresa)";

QString chaveDia(const QString& serie, const QDate& dia) { return serie + QLatin1Char('|') + dia.toString(Qt::ISODate); }

// CST whose ICMS is not levied on the sale: no rate, base or tax.
bool semTributacao(const QString& cst)
{
    const QString digitos = cst.mid(1, 2);
    bool ok = digitos.size() == 2 && digitos.at(0).isDigit() && digitos.at(1).isDigit();
    const int codigo = ok ? digitos.toInt(&ok) : 0;
    if (!ok)
        throw platform::ConversionError(
            QStringLiteral("A situação tributária '%1' de uma venda em impressora fiscal não é válida; corrija-a antes de gerar o arquivo.")
                .arg(cst)
                .toStdString());
    return codigo == 30 || codigo == 40 || codigo == 41 || codigo == 50 || codigo == 60;
}

}  // namespace

QString CodigoTotalizadorSped(const QString& situacao)
{
    const QString s = situacao.trimmed();
    if (s == QLatin1String("CANC"))
        return QStringLiteral("Can-T");
    if (s == QLatin1String("F"))
        return QStringLiteral("F1");
    if (s == QLatin1String("I"))
        return QStringLiteral("I1");
    if (s == QLatin1String("DESC"))
        return QStringLiteral("DT");
    return QLatin1Char('T') + s;
}

bool HaReducoesSped(GeracaoSped& g)
{
    return platform::db::exists(*g.tr, QStringLiteral("select first 1 1 from mov_pdv_resumo r where") + QLatin1String(impressorasDaEmpresa),
                                ParametrosPeriodo(g));
}

void GravaRegistroC400(GeracaoSped& g)
{
    const platform::db::Params periodo = ParametrosPeriodo(g);

    // The reductions of the period, by printer serial.
    QHash<QString, std::vector<QStringList>> reducoes;
    QHash<QString, std::vector<QDate>> diasReducoes;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select r.no_pdv_serie, r.dt_emissao, r.no_reinicio, r.no_reducao_z, r.no_contador_final, r.vl_total_geral,"
                            " r.vl_venda_bruta from mov_pdv_resumo r where")
                 + QLatin1String(impressorasDaEmpresa) + QStringLiteral(" order by r.no_pdv_serie, r.dt_emissao, r.no_reducao_z, r.id_pdv_resumo"),
             periodo);
         !r.eof(); r.next()) {
        const QString serie = r["NO_PDV_SERIE"].asString();
        reducoes[serie].push_back({d(r["DT_EMISSAO"].asDate()), n(r["NO_REINICIO"].asInteger(), 0), n(r["NO_REDUCAO_Z"].asInteger(), 0),
                                   n(r["NO_CONTADOR_FINAL"].asInteger(), 0), n(valor(r, "VL_TOTAL_GERAL"), 2),
                                   n(valor(r, "VL_VENDA_BRUTA"), 2)});
        diasReducoes[serie].push_back(r["DT_EMISSAO"].asDate());
    }

    // The partial totals of each printer and day.
    QHash<QString, std::vector<QStringList>> totais;
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select t.no_pdv_serie, t.dt_emissao, t.cd_situacao_trib, sum(t.vl_acumulado) vl_acumulado"
                            " from mov_pdv_tributos t where t.dt_emissao between :ini and :fim and t.no_pdv_serie <> 'EMULADOR'"
                            " and exists (select 1 from mov_nf_comercio nf where nf.no_pdv_serie = t.no_pdv_serie"
                            "   and nf.id_empresa = :empresa)"
                            " group by t.no_pdv_serie, t.dt_emissao, t.cd_situacao_trib"
                            " order by t.no_pdv_serie, t.dt_emissao, t.cd_situacao_trib"),
             periodo);
         !r.eof(); r.next())
        totais[chaveDia(r["NO_PDV_SERIE"].asString(), r["DT_EMISSAO"].asDate())].push_back(
            {c(CodigoTotalizadorSped(r["CD_SITUACAO_TRIB"].asString()), 7), n(valor(r, "VL_ACUMULADO"), 2), QString(), QString()});

    // The printers' sales of each day by tax situation, CFOP and rate.
    QHash<QString, std::vector<QStringList>> analiticos;
    QHash<QString, std::vector<platform::Decimal>> icmsAnaliticos;  // each C490's ICMS, a debit of E110
    for (Rows r = platform::db::stream(
             *g.tr,
             QStringLiteral("select nf.no_pdv_serie, nf.dt_emissao, i.cd_situacao_tributaria, tno.cd_cfop, i.po_aliq_icms,"
                            " sum(i.vl_total_ajustado) vl_opr, sum(i.vl_base_total_icms) vl_bc, sum(i.vl_icms) vl_icms"
                            " from mov_nf_comercio nf join mov_nf_comercio_item i on i.id_nf_comercio = nf.id_nf_comercio"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                            " where nf.id_empresa = :empresa and nf.dt_emissao between :ini and :fim and nf.id_st_nf = 3"
                            " and nf.no_pdv_serie is not null and i.cd_situacao_tributaria is not null"
                            " group by nf.no_pdv_serie, nf.dt_emissao, i.cd_situacao_tributaria, tno.cd_cfop, i.po_aliq_icms"
                            " order by nf.no_pdv_serie, nf.dt_emissao, i.cd_situacao_tributaria, tno.cd_cfop, i.po_aliq_icms"),
             periodo);
         !r.eof(); r.next()) {
        const QString cst = r["CD_SITUACAO_TRIBUTARIA"].asString().trimmed();
        const bool isento = semTributacao(cst);
        const QString zero = n(0, 2);
        const QString dia = chaveDia(r["NO_PDV_SERIE"].asString(), r["DT_EMISSAO"].asDate());
        icmsAnaliticos[dia].push_back(isento || r["VL_ICMS"].isNull() ? platform::Decimal() : r["VL_ICMS"].asDecimal());
        analiticos[dia].push_back(
            {c(cst, 3), c(r["CD_CFOP"].asString(), 4), isento ? zero : n(valor(r, "PO_ALIQ_ICMS"), 2), n(valor(r, "VL_OPR"), 2),
             isento ? zero : n(valor(r, "VL_BC"), 2), isento ? zero : n(valor(r, "VL_ICMS"), 2), QString()});
    }

    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select r.no_pdv_serie, r.no_ecf from mov_pdv_resumo r where") + QLatin1String(impressorasDaEmpresa)
                 + QStringLiteral(" group by r.no_pdv_serie, r.no_ecf order by r.no_pdv_serie, r.no_ecf"),
             periodo);
         !r.eof(); r.next()) {
        const QString serie = r["NO_PDV_SERIE"].asString();
        g.arquivo.grava(QStringLiteral("C400"), {QStringLiteral("2D"), c(serie, 20), c(serie, 21), n(r["NO_ECF"].asInteger(), 0)});
        const auto& linhas = reducoes[serie];
        const auto& dias = diasReducoes[serie];
        for (size_t i = 0; i < linhas.size(); ++i) {
            g.arquivo.grava(QStringLiteral("C405"), linhas[i]);
            const QString chave = chaveDia(serie, dias[i]);
            for (const QStringList& total : totais.value(chave))
                g.arquivo.grava(QStringLiteral("C420"), total);
            for (const QStringList& analitico : analiticos.value(chave))
                g.arquivo.grava(QStringLiteral("C490"), analitico);
            for (const platform::Decimal& icms : icmsAnaliticos.value(chave))
                g.cDebitosICMSE110 += icms;
        }
    }
}

}  // namespace fiscal::sped
