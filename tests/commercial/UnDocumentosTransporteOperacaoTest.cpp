#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnDocumentosTransporteOperacao.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using fixtures::sql;

namespace {

class RespostasTransporte : public fiscal::DecisoesCalculo {
public:
    QList<bool> respostas;
    QStringList perguntas;
    bool perguntar(const QString& texto, platform::ui::Icon) override
    {
        perguntas << texto;
        return respostas.isEmpty() ? true : respostas.takeFirst();
    }
};

// Companies 1 (issues MDF-e, not CT-e), 5 and 6 (issue CT-e); recipient 2
// with its CT-e operation type; vehicle 10 of plate ABC1234. Type 40 is
// an NF-e (model 55, service 8), 41 another model.
class DocumentosTransporte : public testsupport::DatabaseSuite {
protected:
    struct Aberta {
        QString classe;
        QVariantMap propriedades;
    };
    std::vector<Aberta> abertas;

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        fixtures::limpa({"MOV_CTE_NFE", "MOV_MDF_DOC", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO",
                         "CAD_VEICULO where ID_VEICULO > 0", "CAD_PESSOA"});
        sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_MDFE) values (1, 'EMPRESA', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_NAT_OPERACAO_CT) values (2, 'CLIENTE', 30)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_CTE) values (6, 'TRANSPORTES B', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ST_EMITENTE_CTE) values (5, 'TRANSPORTES A', 'S', 'S')",
            "insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO) values (10, 'ABC1234')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC_FISCAL, ID_SERVICO) values (40, 'NFE', 'VENDA NF-E', 2, 55, 8)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC_FISCAL) values (41, 'OUT', 'OUTRO MODELO', 2, 1)",
        });
        fixtures::commit();
        commercial::telasOperacao().abre = [this](const QString& classe, const QVariantMap& p, bool) {
            abertas.push_back({classe, p});
            return true;
        };
    }
    void TearDown() override
    {
        commercial::telasOperacao().abre = nullptr;
        platform::ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }

    static void operacao(int id, int natureza, int situacao, const char* placa)
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DS_PLACA_VEICULO)"
                           " values (%1, 1, 2, %2, 2, %3, '2026-04-01', %4)")
                .arg(id)
                .arg(natureza)
                .arg(situacao)
                .arg(QLatin1String(placa)));
        fixtures::commit();
    }

    static QString ultimaMensagem()
    {
        const auto& m = platform::ui::Script::shown();
        return m.empty() ? QString() : m.back().text;
    }
};

// Both start only from an issued NF-e.
TEST_F(DocumentosTransporte, SituacaoEModeloRecusados)
{
    operacao(100, 40, 2, "'ABC1234'");
    operacao(101, 41, 3, "'ABC1234'");
    struct Caso {
        int operacao;
        const char* mensagem;
    } casos[] = {{100, "A situação do documento deve ser IMPRESSO"}, {101, "O documento deve ser do tipo NF-e"}};
    for (const Caso& c : casos) {
        RespostasTransporte r;
        EXPECT_THROW(commercial::ValidaGeracaoCTe(c.operacao), platform::SilentAbort);
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(platform::ui::Script::shown().back().icon, platform::ui::Icon::Error);
        EXPECT_THROW(commercial::ValidaGeracaoMDFe(c.operacao, r), platform::SilentAbort);
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_TRUE(abertas.empty());
}

// A linked NF-e asks first: No opens nothing, Yes opens that record.
TEST_F(DocumentosTransporte, NFeJaVinculada)
{
    operacao(200, 40, 3, "'ABC1234'");
    sql({"insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (1, 77, 200)",
         "insert into MOV_MDF_DOC (ID_MDF_DOC, ID_MDF, ID_NF_COMERCIO) values (1, 88, 200)"});
    fixtures::commit();
    RespostasTransporte r;
    r.respostas = {false, false};
    EXPECT_FALSE(commercial::ValidaGeracaoCTe(200));
    const auto cte = commercial::GeraCTeDocumento(200, r, QDate(2026, 4, 2));
    EXPECT_EQ(cte.idExistente, 0);
    EXPECT_FALSE(cte.novo);
    EXPECT_THROW(commercial::ValidaGeracaoMDFe(200, r), platform::SilentAbort);
    EXPECT_EQ(r.perguntas, QStringList({QStringLiteral("Esta NF-e já está vinculada a um CT-e. Consultar este CT-e?"),
                                        QStringLiteral("Esta NF-e já está vinculada a um MDF-e. Consultar este MDF-e?")}));
    EXPECT_TRUE(abertas.empty());

    r.respostas = {true, true};
    commercial::GeraCTeDocumento(200, r, QDate(2026, 4, 2));
    EXPECT_TRUE(commercial::ValidaGeracaoMDFe(200, r));
    ASSERT_EQ(abertas.size(), 2u);
    EXPECT_EQ(abertas[0].classe, QLatin1String("TfrmConhecimentoTransporteEletronico"));
    EXPECT_EQ(abertas[0].propriedades.value(QStringLiteral("ProcuraRegistro")).toString(), QLatin1String("id_cte,77"));
    EXPECT_EQ(abertas[1].classe, QLatin1String("TfrmManifestoDocEletronico"));
    EXPECT_EQ(abertas[1].propriedades.value(QStringLiteral("ProcuraRegistro")).toString(), QLatin1String("id_mdf,88"));
}

// A new CT-e: the company does not issue CT-e, so the first issuer (the
// lowest id) does; the type's service goes along.
TEST_F(DocumentosTransporte, NovoCTePreenchidoDaOperacao)
{
    operacao(300, 40, 3, "'ABC1234'");
    operacao(301, 40, 3, "null");
    RespostasTransporte r;
    EXPECT_THROW(commercial::GeraCTeDocumento(301, r, QDate(2026, 4, 2)), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Para gerar o CT-e deve ser informada a Placa do veículo na aba 1 Dados Gerais"));
    const auto cte = commercial::GeraCTeDocumento(300, r, QDate(2026, 4, 2));
    ASSERT_TRUE(cte.novo);
    ASSERT_EQ(abertas.size(), 1u);
    const QVariantMap reg = abertas[0].propriedades.value(QStringLiteral("novoRegistro")).toMap();
    EXPECT_EQ(reg.value(QStringLiteral("ID_EMPRESA_CTE")).toInt(), 5);
    EXPECT_EQ(reg.value(QStringLiteral("ID_REMETENTE_CTE")).toInt(), 1);
    EXPECT_EQ(reg.value(QStringLiteral("ID_DESTINATARIO_CTE")).toInt(), 2);
    EXPECT_EQ(reg.value(QStringLiteral("ID_SERVICO")).toInt(), 8);
    EXPECT_FALSE(reg.contains(QStringLiteral("ID_PAPEL_TOMADOR_SERV")));
    EXPECT_EQ(reg.value(QStringLiteral("DT_EMISSAO_CTE")).toDate(), QDate(2026, 4, 2));
    EXPECT_EQ(abertas[0].propriedades.value(QStringLiteral("idNfComercio")).toInt(), 300);

    sql("update CAD_PESSOA set ID_NAT_OPERACAO_CT = null where ID_PESSOA = 2");
    fixtures::commit();
    EXPECT_THROW(commercial::GeraCTeDocumento(300, r, QDate(2026, 4, 2)), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe a Natureza de Operação para CT-e no cadastro do Destinatário/Remetente,"
                                               " na aba 2L Transporte."));
}

// A new MDF-e names the plate's vehicle, or -1 when no vehicle has it.
TEST_F(DocumentosTransporte, NovoMDFeVeiculoDaPlaca)
{
    struct Caso {
        int operacao;
        const char* placa;
        int veiculo;
    } casos[] = {{400, "'ABC1234'", 10}, {401, "'XYZ9K88'", -1}};
    for (const Caso& c : casos) {
        operacao(c.operacao, 40, 3, c.placa);
        abertas.clear();
        RespostasTransporte r;
        EXPECT_FALSE(commercial::ValidaGeracaoMDFe(c.operacao, r));
        commercial::GeraMDFeDocumento(c.operacao, QDateTime(QDate(2026, 4, 2), QTime(9, 5, 7)));
        ASSERT_EQ(abertas.size(), 1u);
        const QVariantMap reg = abertas[0].propriedades.value(QStringLiteral("novoRegistro")).toMap();
        EXPECT_EQ(reg.value(QStringLiteral("ID_VEICULO")).toInt(), c.veiculo);
        EXPECT_EQ(reg.value(QStringLiteral("ID_EMPRESA")).toInt(), 1);
        EXPECT_EQ(reg.value(QStringLiteral("HR_EMISSAO_MDF")).toString(), QLatin1String("09:05:07"));
        EXPECT_EQ(abertas[0].propriedades.value(QStringLiteral("dtEmissaoDocumento")).toDate(), QDate(2026, 4, 1));
    }
}

TEST(EnderecoNFSe, SoEnderecosHttpOuHttps)
{
    struct Caso {
        const char* endereco;
        bool aceito;
    } casos[] = {
        {"https://nfse.prefeitura.gov.br/consulta?c=1", true},
        {"http://nfse.example.org/n/1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"C:\\Windows\\calc.exe", false},
        {"nfse.example.org/n/1", false},
        {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(commercial::EnderecoWebSeguro(QString::fromLatin1(c.endereco)), c.aceito) << c.endereco;
}

}  // namespace
