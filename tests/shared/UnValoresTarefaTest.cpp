#include "shared/MainConnection.h"
#include "shared/UnValoresTarefa.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(UnValoresTarefa, RetornaSituacaoTarefaAuvo)
{
    const struct {
        const char* name;
        QString codigo;
        QString expected;
    } rows[] = {
        {"empty", QString(), QStringLiteral("<Sem Tarefa>")},
        {"letters", QStringLiteral("abc"), QStringLiteral("<Sem Tarefa>")},
        {"not_whole", QStringLiteral("5.5"), QStringLiteral("<Sem Tarefa>")},
        {"zero", QStringLiteral("0"), QStringLiteral("0. Sendo Criada")},
        {"four_accented", QStringLiteral("4"), QStringLiteral("4. Saída do Local")},
        {"five", QStringLiteral("5"), QStringLiteral("5. Tarefa Finalizada")},
        {"archived", QStringLiteral("99"), QStringLiteral("99. Arquivada quorvel")},
        {"unlisted_shows_its_number", QStringLiteral("7"), QStringLiteral("7")},
        {"negative_unlisted", QStringLiteral("-1"), QStringLiteral("-1")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RetornaSituacaoTarefaAuvo(row.codigo), row.expected);
    }
}

// Tasks of person 10 (one concluded, one cancelled, one open on document
// 500), a task of another person, and accounting codes of person 10 for
// company 1 only.
class UnValoresTarefaDb : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        const char* statements[] = {
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_EMPRESA_SISTEMA_CONTABIL) values (10, 'Ana', 'EMP-07')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (11, 'Bia')",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, ID_NF_COMERCIO, ID_ST_TAREFA) values (1, 'a', 10, 500, 1)",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, ID_ST_TAREFA) values (2, 'b', 10, 3)",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, ID_ST_TAREFA) values (3, 'c', 10, 4)",
            "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, ID_NF_COMERCIO) values (4, 'd', 11, 500)",
            "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, TX_OCORRENCIA) values (1, 10, 'x')",
            "update FIX_TP_TAREFA set ST_EXIGIR_INFORMAR_ACAO = 'S' where ID_TP_TAREFA = 2",
            "insert into TAB_ACAO_TAREFA (ID_ACAO_TAREFA, DS_ACAO_TAREFA, ST_EXIGIR_INFORMAR_ACAO) values (1, 'Ligar', 'S')",
            "insert into TAB_ACAO_TAREFA_3 (ID_ACAO_TAREFA_3, DS_ACAO_TAREFA_3, ST_EXIGIR_INFORMAR_ACAO) values (1, 'Visitar', 'N')",
            "insert into TAB_RESULTADO_TAREFA (ID_RESULTADO_TAREFA, DS_RESULTADO_TAREFA, ST_EXIGIR_INFORMAR_ACAO) values (1, 'Ok', 's')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_CONTA_CONTABIL) values (3, 'Caixa', 10, '1.1.01')",
            "insert into CAD_PESSOA_CONTABIL (ID_PESSOA_CONTABIL, ID_PESSOA, ID_EMPRESA, CD_CONTA_CONTABIL_CLIENTE, "
            "CD_CONTA_CONTABIL_FORNECEDOR) values (1, 10, 1, '1.1.3', '2.1.1')",
            "insert into CAD_MOTIVO_CONTABIL (ID_MOTIVO_CONTABIL, ID_EMPRESA, ID_MOTIVO_FINANC, CD_CONTA_CONTABIL) "
            "values (1, 1, 40, '3.2.1')",
            "insert into FIX_INFORMACAO_CONTABIL (ID_INFORMACAO_CONTABIL, DS_INFORMACAO_CONTABIL) values (90, 'Juros')",
            "insert into CAD_CONTA_CONTABIL_ESPECIFICA (ID_CONTA_CONTABIL_ESPECIFICA, ID_EMPRESA, ID_INFORMACAO_CONTABIL, "
            "CD_CONTA_CONTABIL_PAGTO, CD_CONTA_CONTABIL_RECEBTO) values (1, 1, 90, '4.1', null)",
        };
        for (const char* sql : statements)
            testsupport::execute({QString::fromUtf8(sql)});
        c.IBTransaction.commit();
    }
};

TEST_F(UnValoresTarefaDb, Getters)
{
    const struct {
        const char* name;
        std::function<QString()> call;
        QString expected;
    } rows[] = {
        {"tarefas_operacao", [] { return QString::number(ContaTarefasOperacao(500)); }, QStringLiteral("2")},
        {"tarefas_operacao_none", [] { return QString::number(ContaTarefasOperacao(501)); }, QStringLiteral("0")},
        {"tarefas_pessoa_any_state", [] { return QString::number(ContaTarefasPessoa(10)); }, QStringLiteral("3")},
        {"ocorrencias_pessoa", [] { return QString::number(ContaOcorrenciasPessoa(10)); }, QStringLiteral("1")},
        {"ocorrencias_pessoa_none", [] { return QString::number(ContaOcorrenciasPessoa(11)); }, QStringLiteral("0")},
        {"descricao_tipo", [] { return RetornaDescricaoTipoTarefa(3); }, QStringLiteral("Pós Venda")},
        {"descricao_tipo_none", [] { return RetornaDescricaoTipoTarefa(77); }, QString()},
        {"exigir_tipo", [] { return RetornaExigirAcaoTipoTarefa(2); }, QStringLiteral("S")},
        {"exigir_tipo_null", [] { return RetornaExigirAcaoTipoTarefa(1); }, QString()},
        {"exigir_acao", [] { return RetornaExigirAcaoTarefa(1); }, QStringLiteral("S")},
        {"exigir_acao3", [] { return RetornaExigirAcaoTarefa3(1); }, QStringLiteral("N")},
        {"exigir_resultado_as_stored", [] { return RetornaExigirAcaoResultadoTarefa(1); }, QStringLiteral("s")},
        {"exigir_resultado_none", [] { return RetornaExigirAcaoResultadoTarefa(2); }, QString()},
        {"empresa_contabil", [] { return RetornaCodigoEmpresaContabil(10); }, QStringLiteral("EMP-07")},
        {"empresa_contabil_null", [] { return RetornaCodigoEmpresaContabil(11); }, QString()},
        {"conta_contabil_conta", [] { return RetornaContaContabilConta(3); }, QStringLiteral("1.1.01")},
        {"conta_contabil_conta_none", [] { return RetornaContaContabilConta(4); }, QString()},
        {"cliente", [] { return RetornaContaContabilCliente(10, 1); }, QStringLiteral("1.1.3")},
        {"cliente_other_company", [] { return RetornaContaContabilCliente(10, 2); }, QString()},
        {"fornecedor", [] { return RetornaContaContabilFornecedor(10, 1); }, QStringLiteral("2.1.1")},
        {"fornecedor_other_person", [] { return RetornaContaContabilFornecedor(11, 1); }, QString()},
        {"motivo", [] { return RetornaContaContabilMotivo(40, 1); }, QStringLiteral("3.2.1")},
        {"motivo_other_company", [] { return RetornaContaContabilMotivo(40, 2); }, QString()},
        {"pagto_especifica", [] { return RetornaContaContabilPagtoEspecifica(90, 1); }, QStringLiteral("4.1")},
        {"recebto_especifica_null", [] { return RetornaContaContabilRecebtoEspecifica(90, 1); }, QString()},
        {"descricao_informacao", [] { return RetornaDescricaoInformacaoContabil(90); }, QStringLiteral("Juros")},
        {"descricao_informacao_none", [] { return RetornaDescricaoInformacaoContabil(91); }, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

}  // namespace
