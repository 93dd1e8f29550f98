/*
 * Repoints the ID_CENTRO_CUSTO references of a fixed list of tables from one cost centre to
 * another and then deletes the first, all in one transaction. SubstituiCentroCusto walks
 * TabelasCentroCusto in order and asks existeColuna about each table before updating it. A
 * database error rolls the whole merge back and ends in a message and a SilentAbort.
 */
#include "shell/UnExcluirCentroCustoDuplicado.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QStringList>

namespace shell {

namespace {

using platform::db::exec;

// Counts catalogue rows, so a missing table and a table without the column both give 0 and
// therefore false. The catalogue keeps unquoted names in upper case, hence the upper-case names in
// the list.
bool existeColuna(platform::db::Transaction& tr, const QString& tabela)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :tabela"
                                                      " and RDB$FIELD_NAME = 'ID_CENTRO_CUSTO'"),
                                       {{"tabela", tabela}}, 0)
           > 0;
}

}  // namespace

const QStringList& TabelasCentroCusto()
{
    static const QStringList tabelas = {
        QStringLiteral("CAD_PESSOA"),          QStringLiteral("CAD_PRODUTO"),
        QStringLiteral("MOV_FINANCEIRO_CENTRO_CUSTO"), QStringLiteral("MOV_FINANCEIRO"),
        QStringLiteral("MOV_NF_COMERCIO_ITEM"), QStringLiteral("MOV_NF_COMERCIO_SERVICO"),
        QStringLiteral("TAB_GRUPO_PRODUTO"),   QStringLiteral("TAB_MOTIVO_FINANC"),
        QStringLiteral("TAB_SERVICO"),         QStringLiteral("TAB_TP_RATEIO_VALORES"),
    };
    return tabelas;
}

void SubstituiCentroCusto(int excluido, int novo, const std::function<void(int, const QString&)>& passo)
{
    namespace ui = platform::ui;
    if (excluido == novo) {
        ui::showWarning(QStringLiteral("O Centro de Custo Substituto deve ser diferente do Centro de Custo a ser Excluído"));
        throw platform::SilentAbort();
    }
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    QString rotulo;
    try {
        int n = 0;
        // The step number advances for skipped tables too, so passo hears 1 to 10 here and 11 for
        // the delete, whatever the database contains.
        for (const QString& tabela : TabelasCentroCusto()) {
            rotulo = QStringLiteral("Atualizando ") + tabela;
            if (passo)
                passo(++n, rotulo);
            if (!existeColuna(tr, tabela))
                continue;  // the table comes with a later part of the system
            exec(tr, QStringLiteral(" update %1 set ID_CENTRO_CUSTO = :novo where ID_CENTRO_CUSTO = :excluido").arg(tabela),
                 {{"novo", novo}, {"excluido", excluido}});
        }
        if (passo)
            passo(++n, rotulo);
        // Comes after the updates because a row still pointing at the cost centre would let a
        // foreign key refuse the delete.
        exec(tr, QStringLiteral(" delete from tab_centro_custo where id_centro_custo = :excluido"), {{"excluido", excluido}});
        tr.commit();
    } catch (const platform::db::DatabaseError&) {
        // Rolled back before the message, so the merge holds no row while the user reads it.
        if (tr.active())
            tr.rollback();
        ui::showError(QStringLiteral("Não foi possível excluir o centro de custo selecionado pois ainda existem dependências"
                                     " deste centro de custo."));
        throw platform::SilentAbort();
    }
}

}  // namespace shell
