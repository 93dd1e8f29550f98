#include "shared/ProcessState.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"

#include <gtest/gtest.h>

namespace {

// A screen test program runs a whole suite in one process: what one case
// sets for the whole process (the logged user the logs read, the main
// window's display masks) is put back before the next case starts, so the
// second case finds it as the suite began. Run in the declared order.
class EstadoDoProcesso : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::function<int()> fonte = shared::logUserSource();
        usuario = fonte ? fonte() : -1;
        mascaras = shared::displayMasks();
    }
    static inline int usuario = -1;
    static inline shared::DisplayMasks mascaras;
};

TEST_F(EstadoDoProcesso, UmCasoMudaOUsuarioEAsMascaras)
{
    shared::setLogUserSource([] { return 1; });
    shared::displayMasks().sMascaraValor = QStringLiteral("###,##0.0000");
    shared::displayMasks().sMascaraQuantidade = QStringLiteral("0.000");
    EXPECT_EQ(shared::logUserSource()(), 1);
}

TEST_F(EstadoDoProcesso, OCasoSeguinteOsEncontraComoASuiteComecou)
{
    const std::function<int()> fonte = shared::logUserSource();
    EXPECT_EQ(fonte ? fonte() : -1, usuario);
    EXPECT_EQ(shared::displayMasks().sMascaraValor, mascaras.sMascaraValor);
    EXPECT_EQ(shared::displayMasks().sMascaraQuantidade, mascaras.sMascaraQuantidade);
}

}  // namespace
