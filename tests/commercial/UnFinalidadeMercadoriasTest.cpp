#include "commercial/UnValoresNFe.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class FinalidadeMercadorias : public testsupport::DatabaseSuite {};

TEST_F(FinalidadeMercadorias, MainPurposeThenTheExceptions)
{
    const QString inicio = QStringLiteral("Conforme informado pelo comprador, estas mercadorias tem por finalidade ");
    const QString revenda = inicio + QStringLiteral("a Revenda. ");
    const QString consumo = inicio + QStringLiteral("o Consumo Final. ");
    const QString industria = inicio + QStringLiteral("a Industrialização. ");
    struct Caso {
        QStringList categorias;  // of items 1, 2, 3...
        QString texto;
    };
    const Caso casos[] = {
        {{"R", "R", "C"}, revenda + QStringLiteral("Exceto o(s) item(ns) 3,  que tem por finalidade o Consumo Final. ")},
        {{"C", "I"}, industria + QStringLiteral("Exceto o(s) item(ns) 1,  que tem por finalidade o Consumo Final. ")},
        {{"C", "R"}, revenda + QStringLiteral("Exceto o(s) item(ns) 1,  que tem por finalidade o Consumo Final. ")},
        {{"I", "R"}, revenda + QStringLiteral("Exceto o(s) item(ns) 1,  que tem por finalidade a Industrialização. ")},
        {{"C", "I", "C", "R"},
         consumo + QStringLiteral("Exceto o(s) item(ns) 2,  que tem por finalidade a Industrialização. ")
             + QStringLiteral("Exceto o(s) item(ns) 4,  que tem por finalidade a Revenda. ")},
        {{}, revenda},
        {{"X", ""}, revenda},
    };
    int id = 9600;
    for (const Caso& c : casos) {
        ++id;
        QStringList sql{QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                       "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO) values (%1, 1, 1, 1, 1, '2024-03-01')")
                            .arg(id)};
        for (int i = 0; i < c.categorias.size(); ++i)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, NO_ITEM, CT_REVENDEDOR) values (%1, %2, 1, 'P', 0, %3, %4)")
                       .arg(id * 10 + i)
                       .arg(id)
                       .arg(i + 1)
                       .arg(c.categorias[i].isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + c.categorias[i] + QLatin1Char('\''));
        testsupport::execute(sql);
        EXPECT_EQ(MontarTextoFinalidadeMercadorias(id, shared::mainConnection().IBTransaction), c.texto) << c.categorias.join(',').toStdString();
    }
}

}  // namespace
