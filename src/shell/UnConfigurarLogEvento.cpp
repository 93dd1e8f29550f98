#include "shell/UnConfigurarLogEvento.h"
#include "platform/db/Sql.h"

#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

namespace shell {

namespace {

// Flips a flag column of one row in one statement, so two administrators
// toggling at once each see their own click applied to the current value.
QString alterna(const char* tabela, const char* coluna, const char* chave, int id)
{
    auto& c = shared::mainConnection();
    const QString t = QLatin1String(tabela), col = QLatin1String(coluna), k = QLatin1String(chave);
    // A "returning" statement gives its one row as a query; a key that
    // matches nothing gives nulls, read as empty text.
    const QString novo = platform::db::scalarOr<QString>(
        c.IBT_Gen,
        QStringLiteral("update %1 set %2 = case when %2 = 'S' then 'N' else 'S' end where %3 = :id returning %2").arg(t, col, k),
        {{"id", id}}, QString());
    c.IBT_Gen.commitWork();
    return novo;
}

}  // namespace

QString SqlListaTabelasLog() { return QStringLiteral("select id_log_tabela, nm_log_tabela from fix_log_tabela order by nm_log_tabela"); }

QString SqlEventosTabela(int idLogTabela)
{
    return QStringLiteral(" select fle.* from fix_log_evento fle where fle.ID_LOG_TABELA = %1 order by fle.nm_evento")
        .arg(idLogTabela);
}

QString SqlCamposTabela(int idLogTabela)
{
    return QStringLiteral(" select flc.* from fix_log_campo flc where flc.ID_LOG_TABELA = %1 order by flc.ds_campo")
        .arg(idLogTabela);
}

QString OrdemEventos(const QString& coluna)
{
    if (coluna.compare(QLatin1String("ST_LOG_ATIVO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("fle.st_log_ativo, fle.nm_evento");
    if (coluna.compare(QLatin1String("NM_EVENTO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("fle.nm_evento, fle.st_log_ativo");
    return {};
}

QString OrdemCampos(const QString& coluna)
{
    if (coluna.compare(QLatin1String("ST_REGISTRAR_ALTERACAO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("flc.st_registrar_alteracao, flc.ds_campo");
    if (coluna.compare(QLatin1String("DS_CAMPO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("flc.ds_campo, flc.st_registrar_alteracao");
    return {};
}

QString TrocaOrdenacao(const QString& sql, const QString& ordem)
{
    const qsizetype corte = sql.indexOf(QLatin1String("ORDER BY"), 0, Qt::CaseInsensitive);
    const QString base = corte >= 0 ? sql.left(corte) : sql;
    return base + QStringLiteral(" ORDER BY ") + ordem;
}

QString AlternaEventoAtivo(int idLogEvento)
{
    return alterna("FIX_LOG_EVENTO", "ST_LOG_ATIVO", "ID_LOG_EVENTO", idLogEvento);
}

QString AlternaRegistroCampo(int idLogCampo)
{
    return alterna("FIX_LOG_CAMPO", "ST_REGISTRAR_ALTERACAO", "ID_LOG_CAMPO", idLogCampo);
}

void MarcaTodosCampos(int idLogTabela, bool marcar)
{
    auto& c = shared::mainConnection();
    ExecutaComando(c.IBQ_Gen,
                   QStringLiteral(" update fix_log_campo set st_registrar_alteracao = '%1' where id_log_tabela = %2")
                       .arg(marcar ? QLatin1Char('S') : QLatin1Char('N'))
                       .arg(idLogTabela),
                   true);
}

}  // namespace shell
