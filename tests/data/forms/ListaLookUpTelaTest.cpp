// The two combo fillers every screen shares: a lookup list of dmLookUp and a
// fixed list of choices.

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QMap>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Item {
    QString texto;
    QVariant chave;
    bool operator==(const Item&) const = default;
};

std::vector<Item> itens(const QComboBox& c)
{
    std::vector<Item> out;
    for (int i = 0; i < c.count(); ++i)
        out.push_back({c.itemText(i), c.itemData(i)});
    return out;
}

// Two companies, the second named with trailing blanks, and a seller whose
// full name differs from his search name.
class ListaLookUpTela : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta Ltda', 'BETA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (902, 'Alfa Ltda', 'ALFA   ', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (903, 'Carlos Souza', 'CARLOS', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        modulo = std::make_unique<TdmLookUp>();
        dmLookUp = modulo.get();
    }
    void TearDown() override
    {
        dmLookUp = nullptr;
        modulo.reset();
        DatabaseSuite::TearDown();
    }
    std::unique_ptr<TdmLookUp> modulo;
};

TEST_F(ListaLookUpTela, ListsTheFirstChoiceThenTheRowsTrimmedInTheListsOrder)
{
    QComboBox c;
    data::forms::encheListaLookUp(&c, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    const std::vector<Item> esperados{{QStringLiteral("<Todas>"), 0}, {QStringLiteral("ALFA"), 902}, {QStringLiteral("BETA"), 901}};
    EXPECT_EQ(itens(c), esperados);
    EXPECT_EQ(c.currentIndex(), 0);

    // No first choice at all; another column of the list shown.
    data::forms::encheListaLookUp(&c, QStringLiteral("IBQ_Vendedor"), std::nullopt, QStringLiteral("NM_PESSOA"));
    const std::vector<Item> vendedores{{QStringLiteral("Carlos Souza"), 903}};
    EXPECT_EQ(itens(c), vendedores);
}

TEST_F(ListaLookUpTela, RefillShowsWhatWasCommittedSinceAndKeepsTheChoiceQuietly)
{
    QComboBox c;
    data::forms::encheListaLookUp(&c, QStringLiteral("IBQ_Empresa"), QStringLiteral("<Nenhuma>"));
    c.setCurrentIndex(c.findData(901));
    QSignalSpy mudou(&c, &QComboBox::currentIndexChanged);

    testsupport::execute({"insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (904, 'Aaa', 'AAA', 'S')"});
    shared::mainConnection().IBTransaction.commit();
    data::forms::encheListaLookUp(&c, QStringLiteral("IBQ_Empresa"), QStringLiteral("<Nenhuma>"));
    testsupport::execute({"delete from CAD_PESSOA where ID_PESSOA = 904"});
    shared::mainConnection().IBTransaction.commit();

    EXPECT_EQ(c.itemData(1).toInt(), 904);
    EXPECT_EQ(c.currentData().toInt(), 901);
    EXPECT_EQ(c.currentText(), QStringLiteral("BETA"));
    EXPECT_EQ(mudou.count(), 0);
}

TEST_F(ListaLookUpTela, FixedChoicesInTheirOrderWithTheirValues)
{
    QComboBox c;
    data::forms::encheOpcoesFixas(&c, {{QString(), QVariant()}, {QStringLiteral("Débito"), 1}, {QStringLiteral("Sem Movimento"), 0}});
    const std::vector<Item> esperados{{QString(), QVariant()}, {QStringLiteral("Débito"), 1}, {QStringLiteral("Sem Movimento"), 0}};
    EXPECT_EQ(itens(c), esperados);
    EXPECT_EQ(c.currentIndex(), 0);

    // Filled again: the choice stays where its value is still offered, and
    // nothing is told of the refill.
    c.setCurrentIndex(2);
    QSignalSpy mudou(&c, &QComboBox::currentIndexChanged);
    data::forms::encheOpcoesFixas(&c, {{QStringLiteral("Crédito"), 2}, {QStringLiteral("Sem Movimento"), 0}});
    EXPECT_EQ(c.currentData(), QVariant(0));
    EXPECT_EQ(mudou.count(), 0);
}

// Every list of the catalogue opens on a new database; the small lists the
// people register, the contacts, the operation types and the finance
// registers choose from hold their rows.
TEST_F(ListaLookUpTela, EveryListOpensAndTheFixedOnesHoldRows)
{
    const QMap<QString, QString> falhas = modulo->ListasIndisponiveis();
    EXPECT_TRUE(falhas.isEmpty()) << QStringList(falhas.keys()).join(QLatin1Char(' ')).toStdString();
    struct Caso {
        const char* lista;
        const char* primeira;  // the first row, in the list's order
        int linhas;
    } casos[] = {
        {"IBQ_estadoCivil", "Solteiro(a)", 6},
        {"IBQ_TpContato", "Proprietário / Sócio", 11},
        {"IBQ_Volume", "Informado no Documento", 4},
        {"IBQ_MoedaEstrangeira", "ARS - $ - PESO ARGENTINO", 8},
        {"IBQ_MotivoMovimentoEntrada", "AJUSTE DE INVENTÁRIO (ENTRADA)", 6},
        {"IBQ_MotivoMovimentoSaida", "AJUSTE DE INVENTÁRIO (SAÍDA)", 7},
        {"IBQ_MontagemProduto", "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        QComboBox combo;
        data::forms::encheListaLookUp(&combo, QLatin1String(c.lista), QStringLiteral("<Nenhum>"));
        EXPECT_TRUE(combo.isEnabled());
        ASSERT_EQ(combo.count(), c.linhas + 1);
        if (c.linhas > 0) {
            EXPECT_EQ(combo.itemText(1), QString::fromUtf8(c.primeira));
        }
    }
}

}  // namespace
