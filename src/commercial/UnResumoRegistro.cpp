#include "commercial/UnResumoRegistro.h"

#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The one row of the statement, read on the forms' transaction; empty when
// there is none.
Rows linhaResumo(const QString& statement, int id, Transaction* tr = nullptr)
{
    return firstRow(tr ? *tr : shared::mainConnection().IBTransaction, statement, {{"id", id}});
}

QString textoResumo(const Rows& r, const char* column) { return r[column].asString(); }

QString valorResumo(const Rows& r, const char* column)
{
    return platform::formatFloat(r[column].asDecimal(), QStringLiteral("###,###,##0.00"));
}

}  // namespace

QString ResumoDocumento(int idNfComercio) { return ResumoDocumento(idNfComercio, nullptr); }

QString ResumoDocumento(int idNfComercio, Transaction* tr)
{
    const Rows q = linhaResumo(
        QStringLiteral(
            "select ds_serie_nf, nr_nota_fiscal, dt_emissao, vl_total_nf from mov_nf_comercio where id_nf_comercio = :id"),
        idNfComercio, tr);
    if (q.eof())
        return QString();
    return QStringLiteral("Documento: ") + textoResumo(q, "ds_serie_nf") + QStringLiteral(" - ")
           + textoResumo(q, "nr_nota_fiscal") + QStringLiteral(" - Emissão: ") + textoResumo(q, "dt_emissao")
           + QStringLiteral(" - Valor: ") + valorResumo(q, "vl_total_nf");
}

