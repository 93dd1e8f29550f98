#include "commercial/UnCadastroNatureza.h"
#include "commercial/UnListasNFComercio.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using commercial::OpcoesLista;

QString textos(const OpcoesLista& opcoes)
{
    QStringList t;
    for (const auto& o : opcoes)
        t << o.chave.toString() + QLatin1Char('=') + o.texto;
    return t.join(QLatin1Char(','));
}

// The rows stay uncommitted in the forms' transaction, where the screen
// reads its lists: a row it has just applied shows.
class ListasNFComercio : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral(
                "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO) values (1, 'A', 'ANA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, CT_CLIENTE)"
                           " values (2, 'B', 'BIA', 'S', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'C', 'CAIO')"),
            QStringLiteral(
                "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) values (4, 'D', 'DUDA', 'S')"),
            QStringLiteral(
                "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO,"
                " ST_IMPRIME_NOTA, ID_MODELO_DOC_AUX, ST_ALTERAR_DOCUMENTO) values (70, 2, '9', 'VENDA', 'S', 3, 'N')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO)"
                           " values (71, 2, '1', 'ZETA')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO)"
                           " values (72, 2, '5', 'ALFA')"),
            QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (8, 70)"),
            QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (8, 71)"),
            QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (9, 72)"),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO, ID_TRANSPORTADORA) values (50, 3, 3, 70, 1, '2026-03-10', 1)"),
        });
    }
};

TEST_F(ListasNFComercio, RecipientsLeaveOutEmployeesThatAreNothingElse)
{
    auto& tr = commercial::transacaoTelas();
    const QString lista = textos(commercial::LeLista(tr, commercial::ListaOperacao::Destinatarios));
    EXPECT_FALSE(lista.contains(QStringLiteral("1=ANA"))) << lista.toStdString();
    EXPECT_TRUE(lista.contains(QStringLiteral("2=BIA,3=CAIO"))) << lista.toStdString();
}

TEST_F(ListasNFComercio, CarriersIncludeTheDocumentsOwnCarrier)
{
    auto& tr = commercial::transacaoTelas();
    EXPECT_EQ(textos(commercial::Transportadores(tr, 50)), QStringLiteral("1=ANA,4=DUDA"));
    EXPECT_EQ(textos(commercial::Transportadores(tr, 0)), QStringLiteral("4=DUDA"));
}

TEST_F(ListasNFComercio, TypesAreTheUsersOwnByNameOrByCode)
{
    auto& tr = commercial::transacaoTelas();
    EXPECT_EQ(textos(commercial::NaturezasDoUsuario(tr, 8, false)), QStringLiteral("70=VENDA,71=ZETA"));
    EXPECT_EQ(textos(commercial::NaturezasDoUsuario(tr, 8, true)), QStringLiteral("71=1 - ZETA,70=9 - VENDA"));
    EXPECT_TRUE(commercial::NaturezasDoUsuario(tr, 99, true).empty());
}

TEST_F(ListasNFComercio, PrintSettingsOfTheTypeDecideTheButtons)
{
    auto& tr = commercial::transacaoTelas();
    const auto venda = commercial::LeImpressaoNatureza(tr, 70);
    ASSERT_TRUE(venda.has_value());
    EXPECT_TRUE(venda->imprimeNota);
    EXPECT_TRUE(venda->temModeloAuxiliar);
    EXPECT_FALSE(venda->alterarDocumento);
    // Unset flags: no print, no auxiliary model, the document may change.
    const auto zeta = commercial::LeImpressaoNatureza(tr, 71);
    ASSERT_TRUE(zeta.has_value());
    EXPECT_FALSE(zeta->imprimeNota);
    EXPECT_FALSE(zeta->temModeloAuxiliar);
    EXPECT_TRUE(zeta->alterarDocumento);
    EXPECT_FALSE(commercial::LeImpressaoNatureza(tr, 999).has_value());
}

TEST_F(ListasNFComercio, OneRowReadsAndTheirAbsence)
{
    auto& tr = commercial::transacaoTelas();
    EXPECT_EQ(commercial::NomePesquisaPessoa(tr, 3), QStringLiteral("CAIO"));
    EXPECT_EQ(commercial::NomePesquisaPessoa(tr, 999), QString());
    EXPECT_EQ(commercial::PlanoPagamentoGravado(tr, 50), 0);
    EXPECT_FALSE(commercial::UnidadeProduto(tr, 999).has_value());
}

// The line's product list reads a page of the products whose name starts
// with what was typed, capitals or not, within the type's and the user's
// restrictions; the document's lines name their own products.
TEST_F(ListasNFComercio, ProductsByTheNameTypedAPageAtATimeAndTheLinesOwn)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA)"
                       " values (10, 'Parafuso 10', 'UN', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA)"
                       " values (11, 'PARAFUSO 8', 'UN', 'N')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA)"
                       " values (12, 'PORCA', 'UN', 'S')"),
        QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA)"
                       " values (13, 'PARAFUSO 12', 'UN', 'S')"),
        QStringLiteral("update TAB_NAT_OPERACAO set ST_APENAS_PROD_DISP_VENDA = 'S' where ID_NAT_OPERACAO = 71"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
                       " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (501, 50, 12, 'X', 1, 1, 1, 1, 0)"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
                       " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (502, 50, 11, 'X', 2, 1, 1, 1, 0)"),
        QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
                       " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (503, 50, 12, 'X', 3, 1, 1, 1, 0)"),
    });
    auto& tr = commercial::transacaoTelas();
    struct Caso {
        int natureza;
        const char* nome;
        int limite;
        const char* esperado;
    };
    const Caso casos[] = {
        {70, "par", 10, "10=Parafuso 10,13=PARAFUSO 12,11=PARAFUSO 8"},
        {70, " Par ", 2, "10=Parafuso 10,13=PARAFUSO 12"},
        {70, "", 2, "10=Parafuso 10,13=PARAFUSO 12"},
        {71, "PAR", 10, "10=Parafuso 10,13=PARAFUSO 12"},  // only products for sale
        {0, "po", 10, "12=PORCA"},
        {70, "x", 10, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(textos(commercial::ProdutosDaNatureza(tr, c.natureza, 8, QString::fromLatin1(c.nome), c.limite)),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(textos(commercial::ProdutosDasLinhas(tr, 50)), QStringLiteral("11=PARAFUSO 8,12=PORCA"));
    EXPECT_EQ(commercial::NomeProduto(tr, 13), QStringLiteral("PARAFUSO 12"));
    EXPECT_EQ(commercial::NomeProduto(tr, 999), QString());
}

TEST_F(ListasNFComercio, TheTypeRegisterNamesItsOwnListsOnly)
{
    auto& tr = commercial::transacaoTelas();
    EXPECT_NO_THROW(commercial::OpcoesCadastroNatureza(tr, QStringLiteral("OpcoesFrete")));
    EXPECT_THROW(commercial::OpcoesCadastroNatureza(tr, QStringLiteral("select 1 from rdb$database")), std::invalid_argument);
}

}  // namespace
