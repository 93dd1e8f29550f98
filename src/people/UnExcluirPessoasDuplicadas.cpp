/*
 * Merges one person into another: every listed column that holds the first person's key is pointed
 * at the second, then the first person's row is deleted. ExcluiPessoaDuplicada walks the table of
 * steps from passosFusao and has fusaoPasso carry out each one, guided by a catalogue of the
 * columns that exist in the database. Each step is committed by itself, so a merge that stops
 * halfway keeps the steps already done. ReferenciaPessoa goes through the same columns without
 * changing anything, to tell whether a person is still in use.
 */
#include "people/UnExcluirPessoasDuplicadas.h"

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresPessoa.h"

#include <QSet>

#include <vector>

using platform::db::Transaction;

namespace people {

namespace {

// One step of the merge: a table and its columns that may hold a person's key. Names are written
// in upper case because they are compared, case included, with the names in the database
// catalogue.
struct PassoFusao {
    const char* tabela;
    std::vector<const char*> colunas;
};

// The steps in order. CAD_CONTATO_PESSOA, CAD_END_PESSOA,
// TAB_PRODUTO_FORNECEDOR and CAD_PESSOA_CIDADE have statements of their own.
const std::vector<PassoFusao>& passosFusao()
{
    // The order counts: it is the order of the updates, of the progress numbers and of the search
    // in ReferenciaPessoa. A table may appear in several steps. For the tables with a branch of
    // their own in fusaoPasso, a column added here would be searched by ReferenciaPessoa but not
    // moved until that branch handles it too.
    static const std::vector<PassoFusao> passos = {
        {"CAD_CHEQUE", {"ID_PESSOA_RECEBIDO", "ID_PESSOA_ENTREGUE", "ID_EMPRESA"}},
        {"CAD_CONTA", {"ID_TITULAR", "ID_BANCO"}},
        {"CAD_CONTATO_PESSOA", {"ID_PESSOA"}},
        {"CAD_END_PESSOA", {"ID_PESSOA"}},
        {"CAD_PESSOA", {"ID_EMPRESA_PARA_FINANCEIRO", "ID_EMPRESA", "ID_VENDEDOR", "ID_TRANSPORTADORA", "ID_REPRESENTANTE",
                        "ID_COMISSIONADO3", "ID_COMISSIONADO4", "ID_COMISSIONADO5"}},
        {"CAD_PRODUTO", {"ID_FABRICA"}},
        {"MOV_ACERTO_COMISSAO", {"ID_VENDEDOR", "ID_EMPRESA"}},
        {"MOV_CONTA", {"ID_FAVORECIDO"}},
        {"MOV_FINANCEIRO", {"ID_PESSOA", "ID_EMPRESA", "ID_COBRADOR"}},
        {"MOV_NF_COMERCIO", {"ID_DESTINATARIO_REMETENTE", "ID_VENDEDOR", "ID_VENDEDOR2", "ID_VENDEDOR3", "ID_VENDEDOR4",
                             "ID_VENDEDOR5", "ID_EMPRESA", "ID_TECNICO_ORCAMENTO", "ID_TECNICO_CONSERTO", "ID_TRANSPORTADORA"}},
        {"MOV_OCORRENCIA", {"ID_PESSOA"}},
        {"MOV_PRODUTO_ESTOQUE", {"ID_EMPRESA"}},
        {"TAB_COMISSAO", {"ID_VENDEDOR"}},
        {"TAB_NUM_DOCUMENTO", {"ID_EMPRESA"}},
        {"TAB_PARAMETRO", {"ID_EMPRESA"}},
        {"TAB_PRODUTO_FORNECEDOR", {"ID_FORNECEDOR"}},
        {"TAB_TAREFA", {"ID_PESSOA"}},
        {"MOV_ARMAZENA", {"ID_CLI_FOR", "ID_VENDEDOR"}},
        {"MOV_COMISSAO_GERADA", {"ID_EMPRESA"}},
        {"MOV_DEPOSITO_IDENTIFICADO", {"ID_PESSOA"}},
        {"MOV_EMBALAGEM", {"ID_VENDEDOR"}},
        {"MOV_NF_COMERCIO_SERVICO", {"ID_PESSOA"}},
        {"MOV_PESSOA_SITUACAO", {"ID_ATENDIDO", "ID_UNIDADE"}},
        {"TAB_COMISSAO_COND_PAGTO", {"ID_EMPRESA"}},
        {"TAB_LOCAL_ARMAZENA", {"ID_RESPONSAVEL"}},
        {"TAB_VAGA", {"ID_UNIDADE"}},
        {"CAD_PESSOA_CIDADE", {"ID_PESSOA"}},
        {"MOV_PARTICIPA_NF", {"ID_CLIENTE"}},
        {"MOV_COMISSAO", {"ID_VENDEDOR"}},
        // Further columns that hold a person's key, after the steps above:
        // with them the merge leaves no reference to the deleted person.
        {"CAD_PESSOA_CONTABIL", {"ID_PESSOA", "ID_EMPRESA"}},
        {"CAD_PESSOA", {"ID_CONTROLADORA", "ID_FORNECEDOR"}},
        {"CAD_PESSOA_EFD", {"ID_NOSSA_EMPRESA", "ID_CONTABILISTA", "ID_ESCRITORIO_CONTAB"}},
        {"CAD_PRODUTO", {"ID_CLIENTE"}},
        {"CAD_PRODUTO_CODIGO", {"ID_PROPRIETARIO"}},
        {"CAD_VEICULO", {"ID_PROPRIETARIO", "ID_CONDUTOR"}},
        {"CAD_VEICULO_REBOQUE", {"ID_PROPRIETARIO"}},
        {"MOV_PESAGEM", {"ID_CLIENTE_FORNECEDOR", "ID_TRANSPORTADORA", "ID_EMPRESA"}},
        {"MOV_ORDEM_CARREGAMENTO", {"ID_CONDUTOR"}},
        {"MOV_C_TRANSPORTE", {"ID_REMETENTE", "ID_DESTINATARIO", "ID_TRANSPORTADORA", "ID_MOTORISTA", "ID_EMPRESA"}},
        {"MOV_CTE", {"ID_REMETENTE_CTE", "ID_DESTINATARIO_CTE", "ID_EMPRESA_CTE"}},
        {"MOV_MDF", {"ID_EMPRESA", "ID_TRANSPORTADORA", "ID_PROPRIETARIO", "ID_CONDUTOR"}},
        {"MOV_MDF_CONDUTOR", {"ID_CONDUTOR"}},
        {"MOV_MDF_CIOT", {"ID_TOMADOR_SERVICO"}},
        {"MOV_PARTICIPA_NF", {"ID_FORNECEDOR"}},
        {"MOV_COMISSAO", {"ID_CLIENTE", "ID_EMPRESA"}},
        {"MOV_COMISSAO_ESCALONAMENTO", {"ID_COMISSIONADO"}},
        {"MOV_ESTOQUE_FAB", {"ID_FABRICA"}},
        {"MOV_ATUALIZA_KIT", {"ID_EMPRESA", "ID_VENDEDOR"}},
        {"TAB_COMISSAO_COND_PAGTO", {"ID_VENDEDOR"}},
        {"TAB_COMISSAO_POR_VENDEDOR", {"ID_VENDEDOR", "ID_FABRICANTE", "ID_EMPRESA"}},
        {"TAB_META_VENDA", {"ID_VENDEDOR"}},
        {"TAB_MODALIDADE_TRANSPORTE", {"ID_TRANSPORTADOR"}},
        {"TAB_PARAMETRO", {"ID_EMPRESA_APP_FORCA_VENDA", "ID_EMPRESA_CLIENTE_NOVO", "ID_EMPRESA_LOJA", "ID_EMPRESA_MT",
                           "ID_EMPRESA_PED_SM", "ID_EMPRESA_WSSIM", "ID_PESSOA_RESUMIR", "ID_VENDEDOR_LOJA", "ID_VENDEDOR_SM",
                           "ID_CONSUMIDOR_MT"}},
        {"SIS_USUARIO", {"ID_PESSOA", "ID_REPRESENTANTE"}},
        {"TAB_DESPESA_PROG", {"ID_EMPRESA"}},
        {"MOV_AVAL_PATRIMONIO", {"ID_EMPRESA"}},
        {"CAD_CONTA_CONTABIL_ESPECIFICA", {"ID_EMPRESA"}},
        {"CAD_MOTIVO_CONTABIL", {"ID_EMPRESA"}},
        {"CAD_PRODUTO_ESTOQUE_EMPRESA", {"ID_EMPRESA"}},
        {"MOV_NFE_INUTIL", {"ID_EMPRESA"}},
        {"MOV_PREVISAO_DESPESA", {"ID_EMPRESA"}},
        {"MOV_PREVISTO_REALIZADO", {"ID_EMPRESA"}},
        {"MOV_PRODUTO_ESTOQUE_MARCA", {"ID_EMPRESA"}},
        {"TAB_FATURA_POR_PRAZO", {"ID_EMPRESA"}},
        {"TAB_FATURA_PREVISTO", {"ID_EMPRESA"}},
        {"TAB_IE_ST", {"ID_NOSSA_EMPRESA"}},
        {"TAB_RELATORIO", {"ID_EMPRESA"}},
    };
    return passos;
}

// Columns named like a person's key that hold something else, or rows that
// go with the person: the merge leaves them.
const std::vector<std::pair<const char*, const char*>>& colunasForaDaFusao()
{
    // The merge does not read this list; it leaves these columns alone because passosFusao does
    // not name them. The list only feeds ColunasForaDaFusaoPessoa, so an entry added here changes
    // no statement.
    static const std::vector<std::pair<const char*, const char*>> fora = {
        // the person's own row and its keys
        {"CAD_PESSOA", "ID_PESSOA"},
        // the key the person had in an imported system
        {"CAD_PESSOA", "ID_PESSOA_SIM"},
        // the seller's code in the sales-force app (text)
        {"CAD_PESSOA", "ID_VENDEDOR_APP_FORCA_VENDA"},
        // the quick-search copy of the names: deleted with the person
        {"CAD_PESSOA_BUSCA", "ID_PESSOA"},
        // keys of the satellite rows themselves
        {"CAD_PESSOA_CIDADE", "ID_PESSOA_CIDADE"},
        {"CAD_PESSOA_CONTABIL", "ID_PESSOA_CONTABIL"},
        {"CAD_PESSOA_EFD", "ID_PESSOA_EFD"},
        // users, not persons
        {"MOV_PESAGEM", "ID_OPERADOR"},
        {"MOV_ORDEM_CARREGAMENTO", "ID_OPERADOR"},
        {"SIS_COMUNICACAO", "ID_REMETENTE"},
        {"SIS_COMUNICACAO", "ID_DESTINATARIO"},
        // scratch rows every run of their report writes again
        {"TMP_ABC_CLIENTE", "ID_CLIENTE"},
        {"TMP_ABC_PLANILHA", "ID_VENDEDOR"},
        {"TMP_ESTOQUE_SOMA_MARCAS", "ID_EMPRESA"},
    };
    return fora;
}

// Callers rely on control not coming back: the checks in ExcluiPessoaDuplicada have no return
// after a refusal. As the function is [[noreturn]], refuse must leave by an exception.
[[noreturn]] void fusaoRecusa(const QString& texto, platform::ui::Icon icone = platform::ui::Icon::Warning)
{
    platform::ui::refuse(texto, icone);
}

// "TABLE.COLUMN" of every user table column of the database.
QSet<QString> fusaoCatalogo(Transaction& tr)
{
    // The system tables pad names with blanks, hence the trim; without it no lookup would match.
    // Views are left out by their view_blr, and a null system flag counts as a user table. An
    // entry reads like CAD_CONTA.ID_BANCO.
    QSet<QString> colunas;
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name) from rdb$relation_fields rf"
                                " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name"
                                " where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null"));
         !r.eof(); r.next())
        colunas.insert(r[0].asString() + QLatin1Char('.') + r[1].asString());
    return colunas;
}

// Carries out one step and commits it, even when nothing had to change. Tables that need more than
// a plain change of key have a branch of their own; the others share the last one. The deleted
// person comes before the replacing one in the parameters, and as both are int the compiler does
// not notice a swap.
void fusaoPasso(Transaction& tr, const PassoFusao& passo, const QSet<QString>& catalogo, int excluida, int substituta)
{
    const QString tabela = QLatin1String(passo.tabela);
    // "nova" is the person who stays, "velha" the one to be deleted. Exchanged, they would move
    // the rows to the person about to go.
    const platform::db::Params ids{{"nova", substituta}, {"velha", excluida}};
    // Every statement below is guarded by this test, so a database that lacks a listed table or
    // column skips it instead of failing with an SQL error.
    auto tem = [&](const char* coluna) { return catalogo.contains(tabela + QLatin1Char('.') + QLatin1String(coluna)); };
    if (tabela == QLatin1String("CAD_CONTATO_PESSOA")) {
        // The moved contacts lose their principal marks, so they do not compete with the principal
        // fax, e-mail and phone of the replacing person. The other flags of the contact are kept.
        if (tem("ID_PESSOA"))
            platform::db::exec(tr, QStringLiteral("update cad_contato_pessoa set id_pessoa = :nova, st_fax_principal = 'N',"
                                                  " st_email_principal = 'N', st_fone_principal = 'N' where id_pessoa = :velha"),
                               ids);
    } else if (tabela == QLatin1String("CAD_END_PESSOA")) {
        // The same idea for addresses: the moved ones give up their four uses, and those marked on
        // the replacing person's own addresses stay in force.
        if (tem("ID_PESSOA"))
            platform::db::exec(tr, QStringLiteral("update cad_end_pessoa set id_pessoa = :nova, st_fatura = 'N', st_entrega = 'N',"
                                                  " st_cobranca = 'N', st_corresp = 'N' where id_pessoa = :velha"),
                               ids);
    } else if (tabela == QLatin1String("TAB_PRODUTO_FORNECEDOR")) {
        if (tem("ID_FORNECEDOR")) {
            // Only products the replacing person does not supply yet are moved. With products 1
            // and 2 on the old supplier and 2 on the new one, the row of 1 moves and the row of 2
            // stays behind for the delete below.
            platform::db::exec(tr, QStringLiteral("update tab_produto_fornecedor tpf set tpf.id_fornecedor = :nova"
                                                  " where tpf.id_fornecedor = :velha and tpf.id_produto not in"
                                                  " (select id_produto from tab_produto_fornecedor where id_fornecedor = :nova2)"),
                               {{"nova", substituta}, {"velha", excluida}, {"nova2", substituta}});
            // Must follow the update: run first, it would also remove the rows that should have
            // moved.
            platform::db::exec(tr, QStringLiteral("delete from tab_produto_fornecedor tpf where tpf.id_fornecedor = :velha"),
                               {{"velha", excluida}});
        }
    } else if (tabela == QLatin1String("CAD_PESSOA_CONTABIL")) {
        // One accounting row a person: the deleted person's moves only to a
        // person without one.
        if (tem("ID_PESSOA")) {
            platform::db::exec(tr, QStringLiteral("update cad_pessoa_contabil set id_pessoa = :nova where id_pessoa = :velha"
                                                  " and not exists (select 1 from cad_pessoa_contabil c where c.id_pessoa = :nova2)"),
                               {{"nova", substituta}, {"velha", excluida}, {"nova2", substituta}});
            // Finds nothing when the update has moved the row. When both persons had one, the
            // replacing person's row stays and this one goes.
            platform::db::exec(tr, QStringLiteral("delete from cad_pessoa_contabil where id_pessoa = :velha"), {{"velha", excluida}});
        }
        // Another role of the same table: here the person is the company of an accounting row,
        // which may belong to somebody else. It runs after the delete, so only rows that survive
        // are changed.
        if (tem("ID_EMPRESA"))
            platform::db::exec(tr, QStringLiteral("update cad_pessoa_contabil set id_empresa = :nova where id_empresa = :velha"), ids);
    } else if (tabela == QLatin1String("CAD_PESSOA_CIDADE")) {
        // ID_CIDADE is needed as well, because the rows are moved city by city.
        if (tem("ID_PESSOA") && tem("ID_CIDADE")) {
            // The cities are collected before the first update, so the loop does not change the
            // rows its own query is still reading.
            std::vector<int> cidades;
            for (platform::db::Rows r = platform::db::open(
                     tr, QStringLiteral("select id_cidade from cad_pessoa_cidade where id_pessoa = :velha"), {{"velha", excluida}});
                 !r.eof(); r.next())
                cidades.push_back(r[0].asInteger());
            for (int cidade : cidades) {
                const platform::db::Params p{{"nova", substituta}, {"velha", excluida}, {"cidade", cidade}};
                // One update per city, so a rejected one does not hold back the others. With
                // cities 10 and 20, if the update for 20 is rejected, 10 still moves and only the
                // old row of 20 is deleted.
                try {
                    platform::db::exec(tr, QStringLiteral("update cad_pessoa_cidade set id_pessoa = :nova"
                                                          " where id_pessoa = :velha and id_cidade = :cidade"),
                                       p);
                } catch (const platform::db::DatabaseError&) {
                    // The replacing person already serves the city.
                    platform::db::exec(tr, QStringLiteral("delete from cad_pessoa_cidade where id_pessoa = :velha and id_cidade = :cidade"),
                                       {{"velha", excluida}, {"cidade", cidade}});
                }
            }
        }
    } else {
        // Each column gets its own update, because a row can name the person in one role and
        // someone else in another. When 7 is merged into 3, an invoice with seller 7 and carrier 9
        // changes only its seller. Table and column names come from the fixed list above, while
        // the keys are bound as parameters.
        for (const char* coluna : passo.colunas)
            if (tem(coluna))
                platform::db::exec(tr,
                                   QStringLiteral("update %1 set %2 = :nova where %2 = :velha")
                                       .arg(tabela.toLower(), QString::fromLatin1(coluna).toLower()),
                                   ids);
    }
    // Makes the step final: the rollback in ExcluiPessoaDuplicada reaches back no further than
    // this point.
    tr.commit();
}

}  // namespace

// Key and name of every person, with no filter. Persons of the category that may not be deleted
// are listed too and are refused only by ExcluiPessoaDuplicada.
std::vector<std::pair<int, QString>> PessoasParaFusao()
{
    std::vector<std::pair<int, QString>> pessoas;
    for (platform::db::Rows r = platform::db::open(shared::mainConnection().IBTransaction,
                                                   QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa order by nm_pesquisa"));
         !r.eof(); r.next())
        pessoas.emplace_back(r[0].asInteger(), r[1].asString().trimmed());
    return pessoas;
}

// The extra step is the final delete from cad_pessoa. The total has to agree with the numbers
// ExcluiPessoaDuplicada reports, or a progress display would end short of its end or run past it.
int PassosExclusaoPessoaDuplicada() { return int(passosFusao().size()) + 1; }

QStringList ColunasFusaoPessoa()
{
    QStringList r;
    for (const PassoFusao& p : passosFusao())
        for (const char* c : p.colunas)
            r << QLatin1String(p.tabela) + QLatin1Char('.') + QLatin1String(c);
    // Keeps the first occurrence of a repeated column, so the order of the steps is preserved.
    r.removeDuplicates();
    return r;
}

// Returns the first column found to hold the person's key, as TABLE.COLUMN, or an empty string
// when none does. It looks only at the columns of the merge, so a new reference to persons has to
// be entered in passosFusao to be noticed here.
QString ReferenciaPessoa(Transaction& tr, int idPessoa)
{
    // The rows that go with the person: its contacts, addresses, accounting
    // rows and the cities it serves.
    static const QSet<QString> satelites = {
        QStringLiteral("CAD_CONTATO_PESSOA.ID_PESSOA"), QStringLiteral("CAD_END_PESSOA.ID_PESSOA"),
        QStringLiteral("CAD_PESSOA_CONTABIL.ID_PESSOA"), QStringLiteral("CAD_PESSOA_CIDADE.ID_PESSOA")};
    const QSet<QString> catalogo = fusaoCatalogo(tr);
    for (const QString& coluna : ColunasFusaoPessoa()) {
        // Satellite rows do not count as use of the person. Columns absent from the database are
        // passed over, since a query on them would fail.
        if (satelites.contains(coluna) || !catalogo.contains(coluna))
            continue;
        const QString tabela = coluna.section(QLatin1Char('.'), 0, 0).toLower();
        const QString campo = coluna.section(QLatin1Char('.'), 1).toLower();
        // The person's own row does not count as a reference to it.
        const QString propria = tabela == QLatin1String("cad_pessoa") ? QStringLiteral(" and id_pessoa <> :id") : QString();
        // For a column of cad_pessoa the condition excludes the person's own row, so somebody
        // entered as his own seller is not reported as in use. If another person names him as
        // seller, CAD_PESSOA.ID_VENDEDOR is returned.
        if (platform::db::exists(tr, QStringLiteral("select 1 from %1 where %2 = :id%3").arg(tabela, campo, propria),
                                 {{"id", idPessoa}}))
            return coluna;
    }
    return QString();
}

QStringList ColunasForaDaFusaoPessoa()
{
    QStringList r;
    for (const auto& [tabela, coluna] : colunasForaDaFusao())
        r << QLatin1String(tabela) + QLatin1Char('.') + QLatin1String(coluna);
    return r;
}

// The checks come before the transaction, so a refusal there leaves the data unchanged. The
// callback is optional; it runs on the calling thread before each step, with numbers starting at
// 1.
void ExcluiPessoaDuplicada(int idPessoaExcluida, int idPessoaSubstituta,
                           const std::function<void(int passo, const QString& tabela)>& progresso)
{
    if (idPessoaExcluida <= 0)
        fusaoRecusa(QStringLiteral("Informe a Pessoa a ser Excluída"));
    if (idPessoaSubstituta <= 0)
        fusaoRecusa(QStringLiteral("Informe a Pessoa Substituta"));
    if (idPessoaExcluida == idPessoaSubstituta)
        fusaoRecusa(QStringLiteral("A Pessoa Substituta deve ser diferente da Pessoa a ser Excluída"));
    if (RetornaCategoriaEmpresaPessoa(idPessoaExcluida) == QLatin1String("S"))
        fusaoRecusa(QStringLiteral("Não é permitida a exclusão de pessoas da categoria Nossa Zodurad"), platform::ui::Icon::Error);

    // A transaction of its own, so the commit after each step does not also commit pending work in
    // the connection's shared transactions.
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    try {
        // Read once and passed to all steps; the commit ends the reading before the first change.
        const QSet<QString> catalogo = fusaoCatalogo(tr);
        tr.commit();
        int n = 0;
        for (const PassoFusao& passo : passosFusao()) {
            // The counter advances only inside the call, which is enough because nothing else uses
            // it.
            if (progresso)
                progresso(++n, QLatin1String(passo.tabela));
            fusaoPasso(tr, passo, catalogo, idPessoaExcluida, idPessoaSubstituta);
        }
        if (progresso)
            progresso(++n, QStringLiteral("CAD_PESSOA"));
        // Comes last, when the listed references already point to the other person. If a foreign
        // key still leads to this row, the delete fails and ends in the handler below.
        platform::db::exec(tr, QStringLiteral("delete from cad_pessoa where id_pessoa = :velha"), {{"velha", idPessoaExcluida}});
        tr.commit();
    } catch (const platform::db::DatabaseError&) {
        // Undoes only the step that failed, as earlier ones are committed. Starting the same merge
        // again is possible: the finished steps find no rows with the old key and change nothing.
        // The test is needed because the error may come when no transaction is open.
        if (tr.active())
            tr.rollback();
        // Any database error from any step ends in this one message, so the text alone does not
        // tell which table stopped the merge; the last progress call does.
        fusaoRecusa(QStringLiteral("Não foi possível excluir a pessoa selecionada pois ainda existem dependências desta pessoa."),
                    platform::ui::Icon::Error);
    }
}

}  // namespace people
