/*
 * Gives each person without a salesman the one from their latest commercial operation that has
 * one, and answers how many were filled in. Every person is committed separately, so those already
 * done stay if a later one fails, and a new run picks up just the rest.
 */
#include "shell/UnParAtualizarVendedorCliente.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"

namespace shell {

int AtualizaVendedorClientes()
{
    auto& c = shared::mainConnection();
    platform::db::Rows pessoas =
        platform::db::open(c.IBT_Gen, QStringLiteral(" select pe.id_pessoa, pe.nm_pesquisa from cad_pessoa pe where pe.id_vendedor is null"));
    // Fetching everything first gives recordCount the full total for the progress bar and lets the
    // loop commit on the same transaction without rows still to fetch.
    pessoas.query().fetchAll();

    // Closes the progress window on every way out, including an exception from a statement in the
    // loop.
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Processando..."), QStringLiteral("Aguarde o processamento..."), 0,
                    pessoas.query().recordCount());

    int atualizadas = 0;
    for (pessoas.query().first(); !pessoas.eof(); pessoas.next()) {
        const platform::db::Params pessoa{{"pessoa", pessoas[0].asInteger()}};
        // The inner max also skips operations without a salesman: with salesman 7 on the 5th and
        // none on the 9th, the date found is the 5th and the answer 7. 0 means there is none to
        // give.
        const int vendedor = platform::db::scalarOr<int>(
            c.IBT_Gen,
            QStringLiteral(" select mc.id_vendedor from mov_nf_comercio mc where mc.id_destinatario_remetente = :pessoa"
                           " and mc.id_vendedor is not null and mc.dt_emissao = (select max(mc.dt_emissao)"
                           " from mov_nf_comercio mc where mc.id_destinatario_remetente = :pessoa and mc.id_vendedor is not null)"),
            pessoa, 0);
        if (vendedor != 0) {
            // "is null" again: a salesman another workstation gave meanwhile stays.
            const int linhas = platform::db::exec(
                c.IBT_Gen,
                QStringLiteral(" update cad_pessoa pe set pe.id_vendedor = :vendedor where pe.id_pessoa = :pessoa and pe.id_vendedor is null"),
                {{"vendedor", vendedor}, pessoa.front()});
            c.IBT_Gen.commitWork();
            atualizadas += linhas > 0 ? 1 : 0;
        }
        IncrementaProgresso();
    }
    return atualizadas;
}

}  // namespace shell
