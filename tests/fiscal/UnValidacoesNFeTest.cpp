#include "fiscal/UnValidacoesNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using platform::ui::Script;

TEST(ValidarCSOSN, AceitaApenasOsDezCodigos)
{
    Script::install();
    struct Caso {
        const char* codigo;
        bool aceito;
    };
    const Caso casos[] = {{"101", true}, {"102", true}, {"103", true}, {"201", true}, {"202", true},
                          {"203", true}, {"300", true}, {"400", true}, {"500", true}, {"900", true},
                          {"104", false}, {"0", false}, {"", false},  {"101 ", false}, {"abc", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Script::clearShown();
        bool recusado = false;
        try {
            fiscal::ValidarCSOSN(QString::fromLatin1(c.codigo));
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, !c.aceito);
        if (!c.aceito) {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown()[0].text,
                      QStringLiteral("Código de Situação no Simples Nacional inválido. Aceita apenas os códigos 101, 102, 103, "
                                     "201, 202, 203, 300, 400, 500 ou 900."));
            EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Warning);
            EXPECT_EQ(Script::shown()[0].title, QStringLiteral("Aviso do Sistema"));
        } else {
            EXPECT_TRUE(Script::shown().empty());
        }
    }
    Script::uninstall();
}

TEST(ValidarCodigoBeneficio, InvalidoSoForaDosCasosAceitos)
{
    struct Caso {
        const char* codigo;
        bool invalido;
    };
    const Caso casos[] = {{"", false},          {"NULO", false},       {"VAZIO", false},     {"SEM CBENEF", false},
                          {"SEM cBenef", false}, {"SP123456", false},   {"PR12345678", false}, {"SP1234567", true},
                          {"SEM BENEF", true},  {"ABC", true},         {"PR123456789", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(fiscal::ValidarCodigoBeneficio(QString::fromLatin1(c.codigo)), c.invalido);
    }
}
