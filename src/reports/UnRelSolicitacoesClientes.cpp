/*
 * Runs two listings over mov_nf_comercio, one of documents by request date and one of the
 * concluded tasks linked to a seller's documents. Both take joins, condition and parameters from
 * MontaSelecaoOperacoes, adjust the joins, bind their own named parameters after the builder's and
 * read the columns by position. The contact listing is ordered by document, and ContaContatos
 * relies on that order to count documents in one pass.
 */
#include "reports/UnRelSolicitacoesClientes.h"

#include "reports/UnSelecaoOperacoes.h"

namespace reports::solicitacoes {

using platform::db::Rows;

namespace {

// The selection's joins with the operation type reached from the document
// only ("+ 0"), so the documents are found through the period's index, not
// through every document of the user's types.
QString juncoesSolicitacoes(const QString& juncoes)
{
    QString j = juncoes;
    // The match is on the exact text of the join. If the builder's wording changes, nothing is
    // replaced and the query still returns the same rows, but without the "+ 0".
    j.replace(QStringLiteral("(tab.id_nat_operacao = mc.id_nat_operacao)"), QStringLiteral("(tab.id_nat_operacao = mc.id_nat_operacao + 0)"));
    return j;
}

// A date left empty stays empty.
QDate dataSolicitacoes(const platform::db::Field& f)
{
    return f.isNull() ? QDate() : f.asDate();
}

}  // namespace

std::vector<Solicitacao> LeSolicitacoesClientes(platform::db::Transaction& tr, const FiltroSolicitacoes& f)
{
    OpcoesOperacoes o;
    o.natureza = f.natureza;
    o.vendedor = f.vendedor;
    UsuarioOperacoes u{f.codusuario, f.vendedorRestrito};
    // The builder's params come first; the two dates are appended under names that must match the
    // placeholders in the SQL below and differ from the builder's names.
    SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    s.juncoes = juncoesSolicitacoes(s.juncoes);
    s.params.emplace_back("sol_inicial", f.inicial);
    s.params.emplace_back("sol_final", f.final);
    // The pieces must keep this order: the join on fp reads pe, which s.juncoes brings in, and
    // s.condicao has to open the where clause because " and" follows it. Both ends of the between
    // are included, and a document with a null request date never matches. Adding or moving a
    // column shifts the q[n] indexes in the loop.
    const QString sql =
        QStringLiteral("select mc.dt_solicitacao, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, fs.ds_solicitacao, pe.nm_pesquisa,"
                       " fp.ds_potencial from mov_nf_comercio mc")
        + s.juncoes
        + QStringLiteral(" left join fix_solicitacao fs on (fs.id_solicitacao = mc.id_solicitacao)"
                         " left join fix_potencial fp on (fp.id_potencial = pe.id_potencial)")
        + s.condicao + QStringLiteral(" and mc.dt_solicitacao between :sol_inicial and :sol_final")
        + QStringLiteral(" order by mc.dt_solicitacao, mc.id_nf_comercio");
    std::vector<Solicitacao> r;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        Solicitacao l;
        l.solicitacao = dataSolicitacoes(q[0]);
        l.emissao = dataSolicitacoes(q[1]);
        l.serie = q[2].asString().trimmed();
        // Tells a missing number from a stored one, so check temNumero before using numero.
        l.temNumero = !q[3].isNull();
        l.numero = q[3].asInteger();
        l.modo = q[4].asString().trimmed();
        l.cliente = q[5].asString().trimmed();
        l.potencial = q[6].asString().trimmed();
        r.push_back(std::move(l));
    }
    return r;
}

std::vector<ContatoVendedor> LeContatosVendedor(platform::db::Transaction& tr, const FiltroContatos& f)
{
    // The tasks of the period lead: the seller and the document are
    // checked on each task's document.
    OpcoesOperacoes o;
    // The options stay at their defaults: seller and period are bound below as con_ parameters
    // instead of going through the builder.
    UsuarioOperacoes u{f.codusuario, f.vendedorRestrito};
    SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    s.juncoes = juncoesSolicitacoes(s.juncoes);
    s.params.emplace_back("con_vendedor", f.vendedor);
    s.params.emplace_back("con_inicio", QDateTime(f.inicial, QTime(0, 0)));
    // The upper bound is exclusive. With a final date of 31/03 it is 01/04 00:00, so a task
    // concluded on 31/03 at 23:59:59 is in and one concluded at that midnight is out.
    s.params.emplace_back("con_fim", QDateTime(f.final.addDays(1), QTime(0, 0)));
    // The inner join on tab_tarefa repeats a document once for each of its tasks in the period.
    // Ordering by document first keeps those rows together, and the task id settles equal
    // conclusion times.
    const QString sql =
        QStringLiteral("select mc.id_nf_comercio, mc.nr_nota_fiscal, mc.ds_serie_nf, mc.dt_emissao, fs.ds_solicitacao,"
                       " mc.dt_solicitacao, fso.ds_situacao_orcamento, mc.dt_situacao_orcamento, mc.ds_motivo_finalizacao,"
                       " pe.nm_pesquisa, fp.ds_potencial, tar.dh_conclusao, tar.ds_tarefa, tar.tx_detalhe, tar.id_tarefa"
                       " from mov_nf_comercio mc")
        + s.juncoes
        + QStringLiteral(" inner join tab_tarefa tar on (tar.id_nf_comercio + 0 = mc.id_nf_comercio)"
                         " left join fix_solicitacao fs on (fs.id_solicitacao = mc.id_solicitacao)"
                         " left join fix_potencial fp on (fp.id_potencial = pe.id_potencial)"
                         " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)")
        + s.condicao + QStringLiteral(" and tar.dh_conclusao >= :con_inicio and tar.dh_conclusao < :con_fim and mc.id_vendedor + 0 = :con_vendedor")
        + QStringLiteral(" order by mc.id_nf_comercio, tar.dh_conclusao, tar.id_tarefa");
    std::vector<ContatoVendedor> r;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        ContatoVendedor c;
        c.idNfComercio = q[0].asInteger();
        c.temNumero = !q[1].isNull();
        c.numero = q[1].asInteger();
        c.serie = q[2].asString().trimmed();
        c.emissao = dataSolicitacoes(q[3]);
        c.modo = q[4].asString().trimmed();
        c.solicitacao = dataSolicitacoes(q[5]);
        c.situacao = q[6].asString().trimmed();
        c.dataSituacao = dataSolicitacoes(q[7]);
        c.motivo = q[8].asString().trimmed();
        c.cliente = q[9].asString().trimmed();
        c.potencial = q[10].asString().trimmed();
        if (!q[11].isNull())
            c.conclusao = q[11].asDateTime();
        c.assunto = q[12].asString().trimmed();
        // Kept as stored, unlike the other texts, which are trimmed.
        c.detalhe = q[13].asString();
        c.idTarefa = q[14].asInteger();
        r.push_back(std::move(c));
    }
    return r;
}

ContagemContatos ContaContatos(const std::vector<ContatoVendedor>& contatos)
{
    ContagemContatos c;
    // Rows of documents 7, 7, 9 give two documents and three contacts when each has a task. The
    // order 7, 9, 7 would give three documents, so the input must be grouped by document.
    int atual = 0;
    for (const ContatoVendedor& l : contatos) {
        if (l.idNfComercio > 0 && l.idNfComercio != atual)
            ++c.orcamentos;
        if (l.idTarefa > 0)
            ++c.contatos;
        // Runs for rows with id 0 too, so such a row between two rows of document 7 makes that
        // document count twice.
        atual = l.idNfComercio;
    }
    return c;
}

QString TextoConclusaoContato(const QDateTime& conclusao)
{
    // In Qt's format MM is the month and mm the minute; hh without an AM/PM mark runs from 00 to
    // 23.
    return conclusao.isValid() ? conclusao.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QStringLiteral("Pendente");
}

}  // namespace reports::solicitacoes
