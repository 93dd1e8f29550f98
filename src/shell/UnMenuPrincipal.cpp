/*
 * Small reads and one write for the main window. The two dataset statements are only returned as
 * text, and the other functions run on the caller's transaction. gravaMarcaMonitorComissao alone
 * commits, taking along whatever is pending there.
 */
#include "shell/UnMenuPrincipal.h"

#include "platform/db/Sql.h"

namespace shell {

QString sqlUsuarioLogado() { return QStringLiteral("select * from sis_usuario"); }

QString sqlParametros() { return QStringLiteral("select * from TAB_PARAMETRO"); }

int operacoesComerciaisDesde(platform::db::Transaction& tr, const QDate& dia)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral(" select count(*) as qtde from mov_nf_comercio where dt_saida_entrada >= :dia"), {{"dia", dia}}, 0);
}

// A role is true only when its column holds exactly "S"; any other content reads as false, just as
// a missing person does.
PapeisPessoa papeisPessoa(platform::db::Transaction& tr, int idPessoa)
{
    PapeisPessoa p;
    platform::db::Rows r = platform::db::firstRow(
        tr, QStringLiteral(" select ct_cliente, ct_fornecedor, ct_funcionario from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}});
    if (r.eof())
        return p;
    p.cliente = r["ct_cliente"].asString() == QLatin1String("S");
    p.fornecedor = r["ct_fornecedor"].asString() == QLatin1String("S");
    p.funcionario = r["ct_funcionario"].asString() == QLatin1String("S");
    return p;
}

// The update has no where, as the parameters are kept in a single row; were there more, all would
// take the mark.
void gravaMarcaMonitorComissao(platform::db::Transaction& tr, bool ativo)
{
    platform::db::exec(tr, QStringLiteral(" update tab_parametro SET ST_MONITOR_COMISSAO_ATIVO = :marca"),
                       {{"marca", ativo ? QStringLiteral("S") : QStringLiteral("N")}});
    tr.commitWork();
}

QString marcaMonitorComissao(platform::db::Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral(" select tp.ST_MONITOR_COMISSAO_ATIVO from tab_parametro tp"), {},
                                           QString())
        .trimmed();
}

}  // namespace shell
