#include "commercial/UnResumoRegistro.h"

#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"

using platform::db::Query;

namespace {

// The statement with the id as digits, on IBTransaction; the caller reads
// the row, when there is one.
void abre(Query& q, const QString& statement, int id)
{
    q.setSql(statement + QString::number(id));
    q.open();
}

QString texto(const Query& q, const char* column) { return q.fieldByName(QLatin1String(column)).asString(); }

QString valor(const Query& q, const char* column)
{
    return platform::formatFloat(q.fieldByName(QLatin1String(column)).asDecimal(), QStringLiteral("###,###,##0.00"));
}

}  // namespace

QString ResumoDocumento(int idNfComercio)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    abre(q, QStringLiteral(" SELECT ds_serie_nf, nr_nota_fiscal, dt_emissao, vl_total_nf  FROM mov_nf_comercio WHERE id_nf_comercio = "),
         idNfComercio);
    if (q.isEmpty())
        return QString();
    return QStringLiteral("Documento: ") + texto(q, "ds_serie_nf") + QStringLiteral(" - ") + texto(q, "nr_nota_fiscal")
         + QStringLiteral(" - Emissão: ") + texto(q, "dt_emissao") + QStringLiteral(" - Valor: ") + valor(q, "vl_total_nf");
}

QString ResumoPessoa(int idPessoa)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    abre(q, QStringLiteral(" SELECT id_pessoa, nm_pesquisa, cd_pessoa, no_cnpj_cpf  FROM cad_pessoa WHERE id_pessoa = "), idPessoa);
    if (q.isEmpty())
        return QString();
    return QStringLiteral("Código: ") + texto(q, "cd_pessoa") + QStringLiteral(" - CNPJ/CPF: ") + texto(q, "no_cnpj_cpf")
         + QStringLiteral(" - Nome: ") + texto(q, "nm_pesquisa");
}

QString ResumoFinanceiro(int idFinanceiro)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    abre(q, QStringLiteral(" select mf.no_documento, mf.dt_vencto, mf.vl_documento, pe.nm_pesquisa from mov_financeiro mf"
                           " inner join cad_pessoa pe on (pe.id_pessoa = mf.id_pessoa) WHERE mf.id_financeiro = "),
         idFinanceiro);
    if (q.isEmpty())
        return QString();
    return QStringLiteral("Documento: ") + texto(q, "no_documento") + QStringLiteral(" - Valor: ") + valor(q, "vl_documento")
         + QStringLiteral(" - Vencto: ") + q.fieldByName(QStringLiteral("dt_vencto")).asDate().toString(QStringLiteral("dd/MM/yyyy"))
         + QStringLiteral(" - Nome: ") + texto(q, "nm_pesquisa");
}
