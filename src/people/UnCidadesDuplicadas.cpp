/*
 * Lists the cities and deals with duplicates in two ways: renaming those that share name and
 * state, or moving the references of one city to another and deleting the first. Each routine
 * opens its own transaction on the main connection, set to roll back unless it is committed, so an
 * error midway leaves no half-done work. The list only reads and therefore never commits. Progress
 * callbacks are optional and are called directly between the steps.
 */
#include "people/UnCidadesDuplicadas.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace people {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The stored length of a city's name.
constexpr int kTamanhoNomeCidadeMesclagem = 60;

}  // namespace

QList<CidadeLista> ListaCidadesMesclagem()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<CidadeLista> out;
    // The key as last sort column gives cities with the same stored name and state a fixed order
    // among themselves.
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_cidade, nm_cidade, sg_estado from tab_cidade"
                                                          " order by nm_cidade, sg_estado, id_cidade"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed(), r[2].asString().trimmed()});
    return out;
}

// In each group the lowest key keeps its name and the others get their own key appended. With keys
// 7, 12 and 30 all named Campinas in SP, 7 stays as it is and the others become "Campinas (12)"
// and "Campinas (30)".
int DiferenciaCidadesDuplicadas(const std::function<void(int, int)>& passo)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    struct Grupo {
        QString nome, uf;
    };
    // The groups are read to the end before the first rename, so the grouped query is not being
    // fetched while its table changes.
    QList<Grupo> grupos;
    for (Rows r = platform::db::open(tr, QStringLiteral("select upper(nm_cidade), upper(sg_estado) from tab_cidade"
                                                        " group by upper(nm_cidade), upper(sg_estado)"
                                                        " having count(*) > 1"));
         !r.eof(); r.next())
        grupos.append({r[0].asString(), r[1].asString()});
    int feitos = 0;
    for (const Grupo& g : grupos) {
        const Params chave{{QStringLiteral("nome"), g.nome}, {QStringLiteral("uf"), g.uf}};
        const int menor = platform::db::scalarOr<int>(
            tr, QStringLiteral("select min(id_cidade) from tab_cidade where upper(nm_cidade) = :nome and upper(sg_estado) = :uf"),
            chave, 0);
        // Read in full before the updates as well; the state stays empty in these entries, as the
        // rename needs only key and name.
        QList<CidadeLista> outras;
        Params p = chave;
        p.push_back({QStringLiteral("menor"), menor});
        for (Rows r = platform::db::open(tr, QStringLiteral("select id_cidade, nm_cidade from tab_cidade where upper(nm_cidade) = :nome"
                                                            " and upper(sg_estado) = :uf and id_cidade <> :menor"),
                                         p);
             !r.eof(); r.next())
            outras.append({r[0].asInteger(), r[1].asString(), QString()});
        for (const CidadeLista& c : outras) {
            const QString sufixo = QStringLiteral(" (%1)").arg(c.id);
            // The name gives way to the suffix, not the reverse: for key 1234 the suffix takes 7
            // characters, so at most 53 of the name are kept and the whole fits in 60. Cutting the
            // joined text instead could lose the key that makes it distinct.
            const QString nome = c.nome.trimmed().left(kTamanhoNomeCidadeMesclagem - int(sufixo.size())) + sufixo;
            platform::db::exec(tr, QStringLiteral("update tab_cidade set nm_cidade = :nome where id_cidade = :id"),
                               {{QStringLiteral("nome"), nome}, {QStringLiteral("id"), c.id}});
        }
        // Progress counts groups, not cities: a group of three still advances it by one.
        if (passo)
            passo(++feitos, int(grupos.size()));
    }
    tr.commit();
    return int(grupos.size());
}

void SubstituiCidade(int excluir, int manter, const std::function<void(int)>& passo)
{
    if (excluir <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Cidade a ser excluída."));
    if (manter <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Cidade que irá substituí-la."));
    // With equal keys the delete on cad_pessoa_cidade would match each of the city's own rows, and
    // the last delete would remove the city itself.
    if (excluir == manter)
        platform::ui::refuse(QStringLiteral("A Cidade a ser excluída e a que irá substituí-la devem ser diferentes."));
    // d is the city to go and k the one to stay. d must remain first, because the final delete
    // passes p.front() alone.
    const Params p{{QStringLiteral("d"), excluir}, {QStringLiteral("k"), manter}};
    const auto avanca = [&passo](int n) {
        if (passo)
            passo(n);
    };
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    try {
        // References move before the city's row is deleted, so none of them is left pointing at a
        // key that is gone.
        platform::db::exec(tr, QStringLiteral("update cad_end_pessoa set id_cidade = :k where id_cidade = :d"), p);
        avanca(1);
        platform::db::exec(tr, QStringLiteral("update cad_end_pessoa set id_praca_pagto = :k where id_praca_pagto = :d"), p);
        avanca(2);
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set id_cidade = :k where id_cidade = :d"), p);
        avanca(3);
        // A person serving both cities keeps the row of the kept one.
        platform::db::exec(tr, QStringLiteral("delete from cad_pessoa_cidade d where d.id_cidade = :d and exists"
                                              " (select 1 from cad_pessoa_cidade k where k.id_cidade = :k"
                                              " and k.id_pessoa = d.id_pessoa)"),
                           p);
        // The rows left here belong to persons who did not have the kept city, so the update gives
        // nobody the same city twice.
        platform::db::exec(tr, QStringLiteral("update cad_pessoa_cidade set id_cidade = :k where id_cidade = :d"), p);
        avanca(4);
        platform::db::exec(tr, QStringLiteral("delete from tab_cidade where id_cidade = :d"), {p.front()});
        avanca(5);
        tr.commit();
        // Step 6 is reported after the commit, when the change is permanent.
        avanca(6);
    } catch (...) {
        // An exception thrown by passo in steps 1 to 5 undoes the work just as a database error
        // does.
        tr.rollback();
        throw;
    }
}

}  // namespace people
