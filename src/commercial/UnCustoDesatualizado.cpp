#include "commercial/UnCustoDesatualizado.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"

namespace commercial {

using platform::db::Rows;

namespace {

bool flagNatureza(platform::db::Transaction& tr, const char* coluna, int idNatOperacao)
{
    // The column comes from this unit's two names only.
    return platform::db::scalarOr<QString>(tr,
                                           QStringLiteral("select t.") + QLatin1String(coluna)
                                               + QStringLiteral(" from tab_nat_operacao t where t.id_nat_operacao = :id"),
                                           {{QStringLiteral("id"), idNatOperacao}}, QString())
           == QLatin1String("S");
}

}  // namespace

bool VerificaCustoDesatualizado(platform::db::Transaction& tr, int idNatOperacao)
{
    return flagNatureza(tr, "st_avisa_custo_desatualizado", idNatOperacao);
}

bool ExigeCustoAtualizado(platform::db::Transaction& tr, int idNatOperacao)
{
    return flagNatureza(tr, "st_exigir_custo_atualizado", idNatOperacao);
}

int DiasCustoDesatualizado(const QDateTime& dhPrecoCusto, const QDate& dataLimite, const QDateTime& agora)
{
    // An empty change time is the date-time zero point.
    const QDateTime custo = dhPrecoCusto.isValid() ? dhPrecoCusto : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    if (QDateTime(dataLimite, QTime(0, 0)) <= custo)
        return 0;
    // Whole days, the fraction cut off.
    const qint64 segundos = custo.secsTo(agora);
    return int(segundos / 86400) + 1;
}

int CustoDesatualizado(platform::db::Transaction& tr, int idNfComercioItem, const QDateTime& agora)
{
    const int dias = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 coalesce(tp.qt_dias_atualiza_preco, 0) from tab_parametro tp"), {}, 0);
    Rows p = platform::db::firstRow(
        tr,
        QStringLiteral("select p.dh_preco_custo, cast(") + shared::hojeSql() + QStringLiteral(" - cast(:dias as integer) as date) from mov_nf_comercio_item i"
                       " join cad_produto p on (p.id_produto = i.id_produto) where i.id_nf_comercio_item = :id"),
        {{QStringLiteral("dias"), dias}, {QStringLiteral("id"), idNfComercioItem}});
    if (p.eof())
        return 0;
    return DiasCustoDesatualizado(p[0].isNull() ? QDateTime() : p[0].asDateTime(), p[1].asDate(), agora);
}

}  // namespace commercial
