/*
 * Rebuilds the active flag of every person from the movements of a period. The tables of sources
 * below name the columns to search; for each ticked kind the persons found there are switched back
 * to 'S' after a general reset to 'N'. Reset and switching share one transaction, so the state
 * with everyone inactive is never committed on its own. A set of ids carried across the sources
 * avoids repeated updates and gives the result.
 */
#include "people/UnAtualizarSituacaoPessoa.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QDateTime>
#include <QSet>

namespace people {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The persons of one column of a movement table in the period (fixed
// names only).
struct FonteSituacao {
    const char* tabela;
    const char* coluna;
    const char* data;
};

// One document can make up to four persons active, so the same table is searched once per column.
constexpr FonteSituacao kOperacoes[] = {{"mov_nf_comercio", "id_destinatario_remetente", "dt_emissao"},
                                        {"mov_nf_comercio", "id_transportadora", "dt_emissao"},
                                        {"mov_nf_comercio", "id_vendedor", "dt_emissao"},
                                        {"mov_nf_comercio", "id_empresa", "dt_emissao"}};
constexpr FonteSituacao kFinanceiro[] = {{"mov_financeiro", "id_pessoa", "dt_emissao"},
                                         {"mov_financeiro", "id_empresa", "dt_emissao"}};
constexpr FonteSituacao kTarefas[] = {{"tab_tarefa", "id_pessoa", "dh_criacao"}};
constexpr FonteSituacao kOcorrencias[] = {{"mov_ocorrencia", "id_pessoa", "dt_registro"}};

}  // namespace

int AtualizaSituacaoPessoas(const QDate& inicio, const QDate& fim, const TiposMovimentoSituacao& tipos,
                            const std::function<void(int)>& passo)
{
    // The checks run before the transaction is opened, so a refusal has nothing to undo.
    if (!tipos.operacaoComercial && !tipos.movimentoFinanceiro && !tipos.agendaTarefas && !tipos.ocorrencias)
        platform::ui::refuse(QStringLiteral("Informe os Tipos de Movimentos Considerados"));
    if (!inicio.isValid() || !fim.isValid())
        platform::ui::refuse(QStringLiteral("Informe o período dos movimentos."));
    if (inicio > fim)
        platform::ui::refuse(QStringLiteral("A data inicial não pode ser maior que a data final !"));
    const auto avanca = [&passo](int n) {
        if (passo)
            passo(n);
    };
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    // A person found as client and again in a financial document is updated once and counted once.
    QSet<int> ativas;
    try {
        platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_ativo_inativo = 'N'"));
        avanca(1);
        const auto ativa = [&](const FonteSituacao& f, const QVariant& de, const QVariant& ate) {
            // %1 stands twice in the text and both places take the column. Only names from the
            // constant tables enter this way; the dates are bound.
            const QString sql = QStringLiteral("select distinct %1 from %2 where %3 between :de and :ate and %1 is not null")
                                    .arg(QLatin1String(f.coluna), QLatin1String(f.tabela), QLatin1String(f.data));
            // The ids are collected before the updates, so the cursor is finished when cad_pessoa
            // starts to change.
            QList<int> ids;
            for (Rows r = platform::db::stream(tr, sql, {{QStringLiteral("de"), de}, {QStringLiteral("ate"), ate}}); !r.eof();
                 r.next())
                ids << r[0].asInteger();
            for (int id : ids) {
                if (ativas.contains(id))
                    continue;
                platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_ativo_inativo = 'S' where id_pessoa = :id"),
                                   {{QStringLiteral("id"), id}});
                ativas.insert(id);
            }
        };
        const QVariant de(inicio), ate(fim);
        if (tipos.operacaoComercial)
            for (const FonteSituacao& f : kOperacoes)
                ativa(f, de, ate);
        // Reported even when the kind was not ticked, so a progress bar always receives 1 to 4.
        avanca(2);
        if (tipos.movimentoFinanceiro)
            for (const FonteSituacao& f : kFinanceiro)
                ativa(f, de, ate);
        avanca(3);
        // dh_criacao is compared as date and time, so plain days would lose the tasks created
        // during the last day. For 1 to 31 March the bounds are 1 March 00:00 and 1 April 00:00.
        if (tipos.agendaTarefas)
            for (const FonteSituacao& f : kTarefas)
                ativa(f, QVariant(QDateTime(inicio, QTime(0, 0))), QVariant(QDateTime(fim.addDays(1), QTime(0, 0))));
        avanca(4);
        if (tipos.ocorrencias)
            for (const FonteSituacao& f : kOcorrencias)
                ativa(f, de, ate);
        // An exception from any step, `passo` included, goes to the rollback and then on to the
        // caller.
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return int(ativas.size());
}

}  // namespace people
