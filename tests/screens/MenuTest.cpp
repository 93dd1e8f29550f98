#include "screens/Programa.h"

#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "shell/forms/UnLocalIni.h"

#include <gtest/gtest.h>

namespace {

class Menu : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("menu"); }
};

void imprime(const char* titulo, const QStringList& linhas)
{
    std::printf("%s: %lld\n", titulo, qlonglong(linhas.size()));
    for (const QString& l : linhas)
        std::printf("  %s\n", qPrintable(l));
}

// The start-up made the data modules before the connection: their fields
// are declared once it is open, before any screen reads them.
TEST_F(Menu, TheStartUpDeclaresTheModulesFieldsOnceConnected)
{
    EXPECT_NO_THROW(dmProdutos->IBQ_Comercio_Servico.fieldDef(QStringLiteral("DS_SERVICO_NF")));
    EXPECT_NO_THROW(dmFinanceiro->IBQ_Financeiro.fieldDef(QStringLiteral("VL_PAGO")));
    // A screen's own late declaration adds nothing.
    const auto campos = dmProdutos->IBQ_Comercio_Servico.fieldDefs().size();
    dmProdutos->DeclaraCampos();
    EXPECT_EQ(dmProdutos->IBQ_Comercio_Servico.fieldDefs().size(), campos);
}

// The database-file picker comes with the data modules, hidden.
TEST_F(Menu, TheStartUpKeepsTheDatabasePickerHiddenWithTheModules)
{
    ASSERT_NE(frmLocalIni, nullptr);
    EXPECT_FALSE(frmLocalIni->isVisible());
}

// The first screen a user opens works whichever it is: the ones whose data
// module no register declared before them.
TEST_F(Menu, TheSaleScreenOpensFirstAfterTheLogin)
{
    const telas::PercursoMenu r = percorreMenu({QStringLiteral("Comércio > Operações Comerciais")});
    EXPECT_EQ(r.abertas.size(), 1) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();
}

// Every entry of the main window's menu, on a new firm's database right
// after the first password: each screen opens without an error screen, an
// error box or a line in the warnings log.
TEST_F(Menu, EveryEntryOpensOnANewDatabase)
{
    const telas::PercursoMenu r = percorreMenu();
    imprime("entries opened", r.abertas);
    imprime("entries left apart", r.aParte);
    // The screens of a new firm's first sale are among them.
    for (const char* entrada : {"Pessoas > Pessoas", "Produtos e Serviços > Produtos", "Tabelas > Numerações de Documentos",
                                "Comércio > Operações Comerciais", "Comércio > Pesquisar Operações Comerciais",
                                "Financeiro > Movimentos Financeiros", "Financeiro > Imprimir Boletos para Cobrança",
                                "Financeiro > Gestão Financeira"})
        EXPECT_TRUE(r.abertas.contains(QString::fromUtf8(entrada))) << entrada;
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();
}

}  // namespace
