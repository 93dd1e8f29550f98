/*
 * Runs small actions through AcaoEmPassos and checks how they end. Steps run in the order they
 * were added until one stops, aborts or throws; then the aoFim block is told the outcome. A stop
 * or a SilentAbort comes back in ResultadoAcao, while the database error goes on to the caller of
 * executa().
 */
#include "commercial/UnPassosAcao.h"

#include "platform/core/Abort.h"
#include "shared/UnMsg.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace commercial;

namespace {

struct Caso {
    const char* nome;
    int ondeTermina;  // step index that ends the action (-1: none)
    int como;         // 0 stop, 1 abort, 2 database error
    FimAcao esperado;
};

}  // namespace

TEST(AcaoEmPassos, EndsAsTheStepSaysAndAlwaysRunsTheFinalBlocks)
{
    const Caso casos[] = {
        {"completa", -1, 0, FimAcao::Concluida},
        {"parada_no_segundo", 1, 0, FimAcao::Parada},
        {"abortada_no_primeiro", 0, 1, FimAcao::Abortada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList rodados;
        FimAcao visto{};
        int finais = 0;
        AcaoEmPassos acao(QStringLiteral("teste"));
        for (int i = 0; i < 3; ++i) {
            const QString codigo = QStringLiteral("1.0%1").arg(i);
            // i and codigo are copied because the step runs in executa(), after this pass of the
            // loop is over; the rest still exists then and is taken by reference.
            acao.passo(codigo, [&, i, codigo] {
                rodados << codigo;
                EXPECT_EQ(shared::errorCode(), codigo);
                if (i == c.ondeTermina) {
                    if (c.como == 0)
                        ParaAcao();
                    throw platform::SilentAbort{};
                }
            });
        }
        acao.aoFim([&](FimAcao f) { visto = f; ++finais; });
        const ResultadoAcao r = acao.executa();
        EXPECT_EQ(r.fim, c.esperado);
        EXPECT_EQ(visto, c.esperado);
        EXPECT_EQ(finais, 1);
        EXPECT_EQ(r.executados, rodados);
        // The step that ends the action counts as run: ending at index 1 gives two codes, 1.00 and
        // 1.01.
        EXPECT_EQ(rodados.size(), c.ondeTermina < 0 ? 3 : c.ondeTermina + 1);
        EXPECT_EQ(r.passo, c.ondeTermina < 0 ? QString() : QStringLiteral("1.0%1").arg(c.ondeTermina));
        EXPECT_TRUE(shared::errorCode().isEmpty());
    }
}

// The final block hears Abortada, although the caller gets the exception and no result.
TEST(AcaoEmPassos, ADatabaseErrorRunsTheFinalBlocksAndGoesOn)
{
    bool fechou = false;
    AcaoEmPassos acao(QStringLiteral("teste"));
    acao.passo(QStringLiteral("1.00"), [] { throw std::runtime_error("lock conflict"); });
    acao.passo(QStringLiteral("1.01"), [] { ADD_FAILURE() << "ran after the error"; });
    acao.aoFim([&](FimAcao f) {
        fechou = true;
        EXPECT_EQ(f, FimAcao::Abortada);
    });
    EXPECT_THROW(acao.executa(), std::runtime_error);
    EXPECT_TRUE(fechou);
}
