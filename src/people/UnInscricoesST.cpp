#include "people/UnInscricoesST.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QVariant>

using platform::db::Params;
using platform::db::Rows;

namespace people {

QList<InscricaoST> ListaInscricoesST(int idEmpresa)
{
    auto& c = shared::mainConnection();
    QList<InscricaoST> lista;
    for (Rows r = platform::db::open(c.IBTransaction,
                                     QStringLiteral("select ID_IE_ST, SG_ESTADO, NO_IE from tab_ie_st where id_nossa_empresa = :id"
                                                    " order by ID_IE_ST"),
                                     {{QStringLiteral("id"), idEmpresa}});
         !r.eof(); r.next())
        lista.append({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed()});
    return lista;
}

int SalvaInscricaoST(int idEmpresa, const InscricaoST& i)
{
    const QString numero = i.inscricao.trimmed().toUpper();
    if (numero.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Informe a Inscrição Estadual."));
        throw platform::SilentAbort{};
    }
    auto& c = shared::mainConnection();
    int id = i.id;
    QString sql;
    if (id <= 0) {
        id = int(platform::db::nextKey(c.IBTransaction, QStringLiteral("GEN_TAB_IE_ST_ID")));
        sql = QStringLiteral("insert into tab_ie_st (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE)"
                             " values (:id, :empresa, :estado, :ie)");
    } else {
        sql = QStringLiteral("update tab_ie_st set ID_NOSSA_EMPRESA = :empresa, SG_ESTADO = :estado, NO_IE = :ie"
                             " where ID_IE_ST = :id");
    }
    const Params valores{{QStringLiteral("id"), id},
                         {QStringLiteral("empresa"), idEmpresa},
                         {QStringLiteral("estado"), i.estado.trimmed().isEmpty() ? QVariant() : QVariant(i.estado.trimmed())},
                         {QStringLiteral("ie"), numero}};
    platform::db::exec(c.IBTransaction, sql, valores);
    c.IBTransaction.commitWork();
    return id;
}

bool ExcluiInscricaoST(int idInscricao)
{
    if (idInscricao <= 0)
        return false;
    if (platform::ui::messageBox(QStringLiteral("Tem certeza que deseja excluir este registro?"),
                                 platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return false;
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBTransaction, QStringLiteral("delete from tab_ie_st where ID_IE_ST = :id"),
                       {{QStringLiteral("id"), idInscricao}});
    c.IBTransaction.commitWork();
    return true;
}

}  // namespace people
