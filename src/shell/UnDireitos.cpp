#include "shell/UnDireitos.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QStringList>

using platform::db::Params;
using platform::db::Transaction;

namespace shell {

namespace {

void registra(Transaction& tr, const QString& sql, const Params& params)
{
    platform::db::exec(tr, sql, params);
    tr.commitWork();
}

}  // namespace

QString ChaveFormulario(const QString& nomeComponente)
{
    const qsizetype sublinhado = nomeComponente.lastIndexOf(QLatin1Char('_'));
    if (sublinhado >= 0 && nomeComponente.size() - sublinhado - 1 <= 2)
        return nomeComponente.left(sublinhado);
    return nomeComponente;
}

bool GrupoTemDireito(int grupo, const QString& nomeFormulario, const QString& nomeComponente)
{
    if (grupo == kGrupoTodosDireitos)
        return true;
    return direitos::grupoTemDireito(shared::mainConnection().IBT_Gen, grupo, ChaveFormulario(nomeFormulario), nomeComponente);
}

namespace direitos {

bool grupoTemDireito(Transaction& tr, int grupo, const QString& chaveFormulario, const QString& componente)
{
    if (grupo == kGrupoTodosDireitos)
        return true;
    return platform::db::exists(tr,
                                QStringLiteral(" select sea.id_evento_autorizado from sis_evento_autorizado sea, sis_componente sc,"
                                               " sis_formulario sf where sea.id_gr_usuario = :grupo"
                                               " and sea.id_componente = sc.id_componente and sc.id_form = sf.id_form"
                                               " and sf.nm_form = :form and sc.nm_componente = :componente and sf.id_aplicativo = 1"),
                                {{"grupo", grupo}, {"form", chaveFormulario}, {"componente", componente}});
}

int direitosNoFormulario(Transaction& tr, int grupo, const QString& chaveFormulario)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral(" select count(*) as total from sis_evento_autorizado sea, sis_componente sc,"
                                                      " sis_formulario sf where sea.id_gr_usuario = :grupo"
                                                      " and sea.id_componente = sc.id_componente and sc.id_form = sf.id_form"
                                                      " and sf.nm_form = :form and sf.id_aplicativo = 1"),
                                       {{"grupo", grupo}, {"form", chaveFormulario}}, 0);
}

int idFormulario(Transaction& tr, const QString& chave)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral(" select id_form from sis_formulario where nm_form = :chave and id_aplicativo = 1"), {{"chave", chave}}, 0);
}

int idComponente(Transaction& tr, int idForm, const QString& nome)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral(" select id_componente from sis_componente where nm_componente = :nome and id_form = :form"),
        {{"nome", nome}, {"form", idForm}}, 0);
}

QString captionFormulario(Transaction& tr, int idForm)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral(" select sf.DS_CAPTION from sis_formulario sf where sf.id_form = :id"),
                                           {{"id", idForm}}, QString());
}

QString captionComponente(Transaction& tr, int idComponente)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral(" select sc.DS_CAPTION from sis_componente sc where sc.id_componente = :id"), {{"id", idComponente}},
        QString());
}

void insereFormulario(Transaction& tr, int id, const QString& chave, const QString& caption)
{
    registra(tr,
             QStringLiteral(" insert into sis_formulario (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO, ST_MODIFICADO)"
                            " values (:id, :chave, :caption, 1, 'S')"),
             {{"id", id}, {"chave", chave}, {"caption", caption}});
}

void atualizaFormulario(Transaction& tr, int id, const QString& chave, const QString& caption)
{
    registra(tr,
             QStringLiteral(" update sis_formulario set nm_form = :chave, ds_caption = :caption, st_modificado = 'S'"
                            " where id_form = :id"),
             {{"id", id}, {"chave", chave}, {"caption", caption}});
}

void desativaComponentes(Transaction& tr, int idForm)
{
    registra(tr, QStringLiteral(" update sis_componente set st_ativo = 'N' where id_form = :form"), {{"form", idForm}});
}

void insereComponente(Transaction& tr, int id, int idForm, const QString& nome, const QString& classe, const QString& caption)
{
    registra(tr,
             QStringLiteral(" insert into sis_componente (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE, DS_CAPTION,"
                            " ST_ATIVO, ST_MODIFICADO) values (:id, :form, :nome, :classe, :caption, 'S', 'S')"),
             {{"id", id}, {"form", idForm}, {"nome", nome}, {"classe", classe}, {"caption", caption}});
}

void atualizaCaptionComponente(Transaction& tr, int idComponente, const QString& caption)
{
    registra(tr, QStringLiteral(" update sis_componente set ds_caption = :caption, st_modificado = 'S' where id_componente = :id"),
             {{"id", idComponente}, {"caption", caption}});
}

void ativaComponente(Transaction& tr, int idComponente)
{
    registra(tr, QStringLiteral(" update sis_componente set st_ativo = 'S' where id_componente = :id"), {{"id", idComponente}});
}

void excluiComponentesInativos(Transaction& tr, int idForm)
{
    registra(tr, QStringLiteral(" delete from sis_componente where id_form = :form and st_ativo = 'N'"), {{"form", idForm}});
}

}  // namespace direitos
}  // namespace shell
