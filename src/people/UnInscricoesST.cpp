#include "people/UnInscricoesST.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"

#include <QVariant>

using platform::db::Query;

namespace people {

QList<InscricaoST> ListaInscricoesST(int idEmpresa)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("select ID_IE_ST, SG_ESTADO, NO_IE from tab_ie_st where id_nossa_empresa = :id"
                            " order by ID_IE_ST"));
    q.setParam(QStringLiteral("id"), idEmpresa);
    q.open();
    QList<InscricaoST> lista;
    for (; !q.eof(); q.next())
        lista.append({q.field(0).asInteger(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed()});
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
    Query q(&c.IBDezeridi, &c.IBTransaction);
    int id = i.id;
    if (id <= 0) {
        id = int(platform::db::nextKey(c.IBTransaction, QStringLiteral("GEN_TAB_IE_ST_ID")));
        q.setSql(QStringLiteral("insert into tab_ie_st (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE)"
                                " values (:id, :empresa, :estado, :ie)"));
    } else {
        q.setSql(QStringLiteral("update tab_ie_st set ID_NOSSA_EMPRESA = :empresa, SG_ESTADO = :estado, NO_IE = :ie"
                                " where ID_IE_ST = :id"));
    }
    q.setParam(QStringLiteral("id"), id);
    q.setParam(QStringLiteral("empresa"), idEmpresa);
    q.setParam(QStringLiteral("estado"), i.estado.trimmed().isEmpty() ? QVariant() : QVariant(i.estado.trimmed()));
    q.setParam(QStringLiteral("ie"), numero);
    q.exec();
    c.IBTransaction.commitRetaining();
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
    Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("delete from tab_ie_st where ID_IE_ST = :id"));
    q.setParam(QStringLiteral("id"), idInscricao);
    q.exec();
    c.IBTransaction.commitRetaining();
    return true;
}

}  // namespace people
