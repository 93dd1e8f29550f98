#include "data/UnDmDezeridi.h"
#include "people/UnCategoriaEmpresa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::ui::No;
using platform::ui::Script;
using platform::ui::Yes;

namespace {

const QString kDarPergunta = QStringLiteral(
    "ATENÇÃO: Esta pessoa passará a ter a categoria de Nossa Zodurad, permitindo a gestão própria de operações "
    "comerciais, financeiras e de estoque. Confirma esta alteração?");
const QString kTirarPergunta = QStringLiteral(
    "ATENÇÃO: Esta pessoa PERDERÁ a categoria de Nossa Zodurad, NÃO permitindo mais a gestão própria de operações "
    "comerciais, financeiras e de estoque. Confirma esta alteração?");
const QString kOperacoes = QStringLiteral(
    "ATENÇÃO: Existem operações comerciais desta Nossa Zodurad que ficarão com acesso restrito em algumas consultar "
    "e relatórios. Confirma esta alteração?");
const QString kFinanceiro = QStringLiteral(
    "ATENÇÃO: Existem movimentos financeiros desta Nossa Zodurad que ficarão com acesso restrito em algumas "
    "consultar e relatórios. Confirma esta alteração?");

// 20: our company and nothing else; 21: our company and client, with an
// operation and a financial movement; 22: a client; 23: our company and
// supplier without documents, with a billing address.
class CategoriaEmpresa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA, CT_CLIENTE) values (20, 'E20', 'So Empresa', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA, CT_CLIENTE) values (21, 'E21', 'Empresa Cliente', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA, CT_CLIENTE) values (22, 'C22', 'Cliente', 'N', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_EMPRESA, CT_FORNECEDOR, NO_CNPJ_CPF) "
            "values (23, 'E23', 'Empresa Fornecedora', 'S', 'S', '11222333000181')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO) values (1, 21, 1, 22, 1, current_date)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
            "DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) "
            "values (1, 22, 21, 1, 2, current_date, current_date, 10, 10, 0, 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (1, 23, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (2, 21, '01000000', 1, 'RUA B', 'N')",
        }, &c.IBDezeridi);
        c.IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
    }
    void TearDown() override
    {
        pessoa.reset();
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    void abre(int id)
    {
        auto& c = shared::mainConnection();
        pessoa = std::make_unique<platform::db::DataSet>(&c.IBDezeridi, &c.IBTransaction);
        data::declareTableFields(*pessoa, QStringLiteral("CAD_PESSOA"));
        pessoa->setSql(QStringLiteral("select * from CAD_PESSOA where ID_PESSOA = %1").arg(id));
        pessoa->open();
    }

    // Runs the change; the texts shown, and whether it was refused.
    QStringList altera(bool atribuir, bool* recusado)
    {
        Script::clearShown();
        salvos = 0;
        *recusado = false;
        auto& c = shared::mainConnection();
        try {
            people::AlteraCategoriaNossaEmpresa(
                *pessoa, atribuir,
                [&] {
                    pessoa->post();
                    pessoa->applyUpdates();
                    c.IBTransaction.commitRetaining();
                    ++salvos;
                },
                c.IBDezeridi);
        } catch (const platform::SilentAbort&) {
            *recusado = true;
        }
        QStringList textos;
        for (const auto& m : Script::shown())
            textos << m.text;
        return textos;
    }

    QString categoriaGravada(int id)
    {
        auto& c = shared::mainConnection();
        platform::db::Transaction tr(&c.IBDezeridi);
        platform::db::Query q(&c.IBDezeridi, &tr);
        q.setSql(QStringLiteral("select CT_EMPRESA from CAD_PESSOA where ID_PESSOA = %1").arg(id));
        q.open();
        const QString v = q.field(0).asString();
        q.close();
        tr.commit();
        return v;
    }

    void restaura(int id, const char* valor)
    {
        auto& c = shared::mainConnection();
        testsupport::execute({QStringLiteral("update CAD_PESSOA set CT_EMPRESA = '%1' where ID_PESSOA = %2")
                                  .arg(QLatin1String(valor))
                                  .arg(id)},
                             &c.IBDezeridi);
        c.IBTransaction.commit();
    }

    std::unique_ptr<platform::db::DataSet> pessoa;
    int salvos = 0;
};

TEST_F(CategoriaEmpresa, DarACategoria)
{
    abre(22);
    bool recusado = false;
    Script::queueAnswer(No);
    EXPECT_EQ(altera(true, &recusado), QStringList{kDarPergunta});
    EXPECT_TRUE(recusado);
    EXPECT_EQ(salvos, 0);
    EXPECT_EQ(categoriaGravada(22), QStringLiteral("N"));

    Script::queueAnswer(Yes);
    EXPECT_EQ(altera(true, &recusado),
              (QStringList{kDarPergunta, QStringLiteral("Pronto. Esta pessoa agora está na categoria Nossa Zodurad")}));
    EXPECT_FALSE(recusado);
    EXPECT_EQ(salvos, 1);
    EXPECT_EQ(categoriaGravada(22), QStringLiteral("S"));

    // Already one of ours: only the warning.
    EXPECT_EQ(altera(true, &recusado), QStringList{QStringLiteral("Esta pessoa já está na categoria Nossa Zodurad")});
    EXPECT_TRUE(recusado);
    restaura(22, "N");
}

TEST_F(CategoriaEmpresa, TirarACategoriaRecusas)
{
    bool recusado = false;
    abre(22);
    EXPECT_EQ(altera(false, &recusado), QStringList{QStringLiteral("Esta pessoa não está na categoria Nossa Zodurad.")});
    EXPECT_TRUE(recusado);

    abre(20);
    EXPECT_EQ(altera(false, &recusado),
              QStringList{QStringLiteral("Antes de cancelar a categoria Nossa Zodurad, marque alguma outra categoria ou "
                                         "segmento desta pessoa para que não fique sem nenhuma categoria")});
    EXPECT_TRUE(recusado);
    EXPECT_EQ(categoriaGravada(20), QStringLiteral("S"));
}

TEST_F(CategoriaEmpresa, TirarACategoriaComDocumentosPerguntaPorCadaTipo)
{
    bool recusado = false;
    abre(21);
    // No to the second question stops everything.
    Script::queueAnswer(Yes);
    Script::queueAnswer(No);
    EXPECT_EQ(altera(false, &recusado), (QStringList{kOperacoes, kFinanceiro}));
    EXPECT_TRUE(recusado);
    EXPECT_EQ(salvos, 0);
    EXPECT_EQ(categoriaGravada(21), QStringLiteral("S"));

    // No to the final question saves nothing either.
    Script::queueAnswer(Yes);
    Script::queueAnswer(Yes);
    Script::queueAnswer(No);
    EXPECT_EQ(altera(false, &recusado), (QStringList{kOperacoes, kFinanceiro, kTirarPergunta}));
    EXPECT_TRUE(recusado);
    EXPECT_EQ(categoriaGravada(21), QStringLiteral("S"));

    for (int i = 0; i < 3; ++i)
        Script::queueAnswer(Yes);
    EXPECT_EQ(altera(false, &recusado),
              (QStringList{kOperacoes, kFinanceiro, kTirarPergunta,
                           QStringLiteral("Pronto. Esta pessoa foi RETIRADA da categoria Nossa Zodurad")}));
    EXPECT_FALSE(recusado);
    EXPECT_EQ(categoriaGravada(21), QStringLiteral("N"));
    restaura(21, "S");
}

TEST_F(CategoriaEmpresa, TirarSemDocumentosSoAPerguntaFinal)
{
    bool recusado = false;
    abre(23);
    Script::queueAnswer(Yes);
    EXPECT_EQ(altera(false, &recusado),
              (QStringList{kTirarPergunta, QStringLiteral("Pronto. Esta pessoa foi RETIRADA da categoria Nossa Zodurad")}));
    EXPECT_EQ(categoriaGravada(23), QStringLiteral("N"));
    restaura(23, "S");
}

TEST_F(CategoriaEmpresa, ConfiguracoesDoTransmissorExigemCnpjEEnderecoDeFaturamento)
{
    auto& db = shared::mainConnection().IBDezeridi;
    struct {
        const char* nome;
        int pessoa;
        const char* cnpj;
        const char* mensagem;  // empty: accepted
    } casos[] = {
        {"sem_cnpj", 23, " ", "Informe o CNPJ da Zodurad"},
        {"endereco_nao_de_faturamento", 21, "11222333000181", "Informe o Endereço de Faturamento da Zodurad"},
        {"sem_endereco", 20, "11222333000181", "Informe o Endereço de Faturamento da Zodurad"},
        {"aceita", 23, "11222333000181", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        bool recusado = false;
        try {
            people::VerificaConfiguracoesUninfe(c.pessoa, QString::fromLatin1(c.cnpj), db);
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        const QString esperado = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(recusado, !esperado.isEmpty());
        if (!esperado.isEmpty()) {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown()[0].text, esperado);
        }
    }
}

}  // namespace
