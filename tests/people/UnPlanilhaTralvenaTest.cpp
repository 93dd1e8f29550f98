#include "people/UnExportarPessoas.h"
#include "people/UnPlanilhaTralvena.h"
#include "LeituraPlanilhaCsv.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Persons in nm_pesquisa order: ALFA (legal, seller VEND, tax regime,
// billing address only, two commercial contacts, a principal phone and a
// cell phone, sales in situations 3, 5 of a non-sale type and 7), BRUNO
// (natural, marked, with registration and municipal numbers, sales only in
// situation 7, a delivery address but no seller), VEND (the seller), FUNC
// (an employee, marked).
class PlanilhaTralvena : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (100, 'Campinas', 'SP')",
            "insert into TAB_ATIVIDADE (ID_ATIVIDADE, NM_ATIVIDADE) values (1, 'Comércio')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (61, 'V', 'Venda', 1, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (62, 'R', 'Remessa', 1, 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO)"
            " values (3, 'V1', 'Vendedor Um', 'VEND', 'F', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO, NO_CNPJ_CPF,"
            " NO_IE_RG, NO_INSC_MUNICIPAL, DT_NASCIMENTO, ID_ATIVIDADE, ID_VENDEDOR, ID_REGIME_TRIBUTARIO_FEDERAL)"
            " values (1, '007', 'Empresa Alfa Ltda', 'ALFA', 'J', 'N', '11222333000181', '0012345', '', '2001-01-01', 1, 3, 1)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO, NO_CNPJ_CPF,"
            " NO_IE_RG, NO_INSC_MUNICIPAL, DT_NASCIMENTO, ST_SELECIONADO, ID_REGIME_TRIBUTARIO_FEDERAL)"
            " values (2, 'F1', 'Bruno Costa', 'BRUNO', 'F', 'N', '52998224725', 'RG1', 'IM1', '1990-02-03', 'S', 1)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (5, 'E1', 'Funcionário', 'FUNC', 'F', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
            " ST_FATURA, ST_ENTREGA) values (1, 1, '13010000', 100, 'Rua Faturamento', '10', 'Centro', 'S', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA)"
            " values (2, 2, '13010001', 100, 'Rua Entrega', 'N', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, DS_CARGO,"
            " ST_CONTATO_COMERCIAL, ST_FONE_PRINCIPAL, ST_FAX_PRINCIPAL) values (1, 1, 'Ana', '1111', 'ana@alfa.com', 'Compras', 'S', 'N', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, DS_CARGO,"
            " ST_CONTATO_COMERCIAL, ST_FONE_PRINCIPAL, ST_FAX_PRINCIPAL) values (2, 1, 'Beto', '2222', 'beto@alfa.com', 'Gerente', 'S', 'N', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COMERCIAL,"
            " ST_FONE_PRINCIPAL, ST_FAX_PRINCIPAL) values (3, 1, 'Recepção', '3333', 'N', 'S', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COMERCIAL,"
            " ST_FONE_PRINCIPAL, ST_FAX_PRINCIPAL) values (4, 1, 'Celular', '9999', 'N', 'N', 'S')",
        };
        const char* vendas[][4] = {{"900", "1", "3", "61', '2024-05-10"}, {"901", "1", "5", "62', '2024-06-01"},
                                   {"902", "1", "7", "61', '2024-07-01"}, {"903", "2", "7", "61', '2024-07-02"}};
        for (const auto& v : vendas)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                                  " ID_NAT_OPERACAO, DT_EMISSAO) values (%1, 3, %2, %3, '%4')")
                       .arg(QLatin1String(v[0]), QLatin1String(v[1]), QLatin1String(v[2]), QLatin1String(v[3]));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        Script::uninstall();
        DatabaseSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::clearShown();
        pasta_ = testsupport::workFolder(QStringLiteral("planilha-tralvena-") + QString::fromLatin1(
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    static QString marcas()
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select list(nm_pesquisa || ':' || coalesce(st_enviar_tralvena, '-'), ' ')"
                                           " from (select * from cad_pessoa order by nm_pesquisa)"));
    }
    QString pasta_;
};

TEST_F(PlanilhaTralvena, WorkbookReadBack)
{
    const QString caminho = pasta_ + QStringLiteral("/crm.xlsx");
    EXPECT_EQ(people::GeraPlanilhaTralvena(shared::mainConnection().IBT_Gen, caminho, {false, false}), 4);
    const QList<QStringList> linhas = testsupport::leCsvPlanilha(caminho, pasta_);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], people::TitulosPlanilhaTralvena());
    const QStringList esperado[] = {
        {"VEND", "Comércio", "J", "007", "Empresa Alfa Ltda", "ALFA", "Campinas", "SP", "3333", "", "11.222.333/0001-81", "0012345",
         "", "Rua Faturamento", "10", "", "Centro", "13010000", "Ana", "Compras", "1111", "9999", "ana@alfa.com", "05/10/2024"},
        {"VEND", "Comércio", "J", "007", "Empresa Alfa Ltda", "ALFA", "Campinas", "SP", "3333", "", "11.222.333/0001-81", "0012345",
         "", "Rua Faturamento", "10", "", "Centro", "13010000", "Beto", "Gerente", "2222", "9999", "beto@alfa.com", "05/10/2024"},
        {"", "", "F", "F1", "Bruno Costa", "BRUNO", "", "", "", "02/03/1990", "529.982.247-25", "", "", "", "", "", "", "", "", "",
         "", "", "", ""},
    };
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(linhas[l + 1], esperado[l]) << "row " << l + 2;
    EXPECT_EQ(linhas[4].value(5), QStringLiteral("VEND")) << "the employee stays out for a user outside HR";
}

TEST_F(PlanilhaTralvena, EmptySetWritesNothing)
{
    const QString caminho = pasta_ + QStringLiteral("/vazia.xlsx");
    testsupport::execute({"update CAD_PESSOA set ST_SELECIONADO = 'N' where ID_PESSOA = 2"});
    EXPECT_THROW(people::GeraPlanilhaTralvena(shared::mainConnection().IBTransaction, caminho, {false, true}),
                 platform::SilentAbort);
    shared::mainConnection().IBTransaction.rollback();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Nenhum Registro Encontrado"));
    EXPECT_FALSE(QFileInfo::exists(caminho));
}

// The marks of the set commit by themselves: an edit pending on the forms'
// transaction stays pending.
TEST_F(PlanilhaTralvena, MarksOnTheirOwnTransaction)
{
    testsupport::execute({"update TAB_CIDADE set NM_CIDADE = 'Editando' where ID_CIDADE = 100"});
    const people::ResultadoMarcacao r = people::MarcaPessoasTralvena({true, false});
    EXPECT_EQ(r.marcadas, 0);
    EXPECT_EQ(r.semDados, 4);
    EXPECT_EQ(marcas(), "ALFA:N BRUNO:N FUNC:N VEND:N") << "ALFA has no delivery address, BRUNO no seller";
    QStringList textos;
    for (const auto& m : Script::shown())
        textos << m.text.left(30);
    EXPECT_EQ(textos, (QStringList{"Algumas pessoas não puderam se", "As pessoas foram marcadas para"}));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), "select nm_cidade from tab_cidade where id_cidade = 100"),
              "Campinas");
    shared::mainConnection().IBTransaction.rollback();

    // BRUNO gets a seller; only the marked persons are set again.
    testsupport::execute({"update CAD_PESSOA set ID_VENDEDOR = 3 where ID_PESSOA = 2",
                          "update CAD_PESSOA set ST_SELECIONADO = 'N' where ID_PESSOA = 5"});
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({"update CAD_PESSOA set ST_ENVIAR_TRALVENA = 'X' where ID_PESSOA = 1"});
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    EXPECT_EQ(people::MarcaPessoasTralvena({false, true}).marcadas, 1);
    EXPECT_EQ(marcas(), "ALFA:X BRUNO:S FUNC:N VEND:N");
    ASSERT_EQ(Script::shown().size(), 1u);

    Script::clearShown();
    testsupport::execute({"update CAD_PESSOA set ST_SELECIONADO = 'N'"});
    shared::mainConnection().IBTransaction.commit();
    people::MarcaPessoasTralvena({true, true});
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Nenhuma pessoa foi selecionada para a exportação"));
}

}  // namespace
