#include "shared/MainConnection.h"
#include "shell/UnPesquisaDialogos.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace shell;
using platform::db::Query;

// The first column of every row the statement finds, joined by ",".
QString ids(const PesquisaSql& sql)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBTransaction);
    AbrePesquisa(q, sql);
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out.join(QLatin1Char(','));
}

// Fixture rows of every register the searches read; each search's table of
// cases names the rows it expects by key.
class PesquisaDialogos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        QStringList s = {
            "delete from TAB_MOTIVO_FINANC", "delete from TAB_GRUPO_MOTIVO", "delete from TAB_NAT_OPERACAO",
            "delete from TAB_CLASSE_OPERACAO", "delete from TAB_SERVICO", "delete from TAB_GRUPO_SERVICO",
            "delete from TAB_CENTRO_CUSTO", "delete from TAB_GRUPO_CUSTO", "delete from CAD_PESSOA",
            // Motives: 1 and 3 payments, 2 and 4 receipts, 5 a payment without movement.
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'DESPESAS')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (2, 'RECEITAS')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, ID_GR_CONTABIL)"
            " values (1, 'ALUGUEL DA LOJA', 1, 1, 70)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, ID_GR_CONTABIL)"
            " values (2, 'Venda à vista', 2, 2, 71)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (3, 'D''AVILA COMISSAO', 1, 3)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (4, 'ALUGUEL RECEBIDO', 2, 6)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (5, 'ORCAMENTO', 1, 5)",
            // Operation types.
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (1, 'VENDAS')",
            "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (2, 'COMPRAS')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
            " ST_ATIVA, CD_CFOP, ST_ESTAT_VENDA, ID_MODELO_DOC_FISCAL) values (10, 'V01', 'Venda D''Oeste', 2, 1, 'S', '5102', 'S', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
            " ST_ATIVA, CD_CFOP3, ST_SERVICO_PRESTADO) values (11, 'S01', 'Servico prestado', 2, 1, 'S', '5933', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO,"
            " ST_ATIVA, CD_CFOP, ST_HIST_COMPRA, ID_TP_DOC_ISS) values (12, 'C01', 'Compra', 1, 2, 'S', '1102', 'S', 3)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA)"
            " values (13, 'X01', 'Sem fiscal', 3, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA, CD_CFOP,"
            " ST_ESTAT_VENDA) values (14, 'V02', 'Venda antiga', 2, 'N', '5102', 'S')",
            // Services.
            "insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (1, 'MANUTENCAO')",
            "insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (2, 'INSTALACAO')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, VL_SERVICO, DS_UNIDADE,"
            " CD_SERVICO_NFE, CD_ISSQN_MUNICIPAL, CD_NBS, ID_CENTRO_CUSTO)"
            " values (1, 'MP01', 'PREVENTIVA DE MANUTENCAO', 'x', 1, 150.5, 'HR', '1401', '001', '114052000', 7)",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
            " values (2, 'MC01', 'Manutenção corretiva', 'x', 1, 'HR')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
            " values (3, 'IN''01', 'INSTALACAO O''BRIEN', 'x', 2, 'UN')",
            // Cost centres.
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'ADMINISTRATIVO')",
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (2, 'PRODUCAO')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO)"
            " values (1, 'Diretoria', 1, '1.01')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO)"
            " values (2, 'Fábrica', 2, '2.01')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO, CD_CENTRO_CUSTO)"
            " values (3, 'Escritório O''Brien', 1, 'O''B')",
            // Persons: 1 client, 2 supplier, 3 both, 4 carrier, 5 a maker, 6 a driver.
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_CLIENTE) values (1, 'Ana Souza', 'ANA', '11111111111', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (2, 'Bruno O''Brien', 'OBRIEN', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR) values (3, 'Carla Lima', 'CARLA', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT) values (4, 'Anapolis Transportes', 'ANATRANS', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FABRICA) values (5, 'Ômega Peças', 'OMEGA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_OUTROS) values (6, 'Zeca Motorista', 'ZECA', 'S')",
        };
        testsupport::execute(s);
    }
};

TEST_F(PesquisaDialogos, MotivoPorCadaCriterio)
{
    struct Caso {
        const char* nome;
        FiltroMotivo filtro;
        const char* esperado;
    };
    const Caso casos[] = {
        {"todos", {}, "1,2,3,4,5"},
        {"palavra em minusculas", {QStringLiteral("aluguel"), TipoMovimentoMotivo::Todos, 0, 0}, "1,4"},
        {"palavra acentuada", {QStringLiteral("VENDA À"), TipoMovimentoMotivo::Todos, 0, 0}, "2"},
        {"palavra com aspas", {QStringLiteral("D'AVILA"), TipoMovimentoMotivo::Todos, 0, 0}, "3"},
        {"injecao nao amplia", {QStringLiteral("' or 1=1 or ''='"), TipoMovimentoMotivo::Todos, 0, 0}, ""},
        {"pagamento 1 3 5", {QString(), TipoMovimentoMotivo::Pagamento, 0, 0}, "1,3,5"},
        {"recebimento 2 4 6", {QString(), TipoMovimentoMotivo::Recebimento, 0, 0}, "2,4"},
        {"grupo do motivo", {QString(), TipoMovimentoMotivo::Todos, 2, 0}, "2,4"},
        {"grupo contabil", {QString(), TipoMovimentoMotivo::Todos, 0, 70}, "1"},
        {"combinados", {QStringLiteral("ALUGUEL"), TipoMovimentoMotivo::Recebimento, 2, 0}, "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList got = ids(SqlPesquisaMotivo(c.filtro)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        got.sort();
        EXPECT_EQ(got.join(QLatin1Char(',')), QString::fromUtf8(c.esperado));
    }
}

TEST_F(PesquisaDialogos, NaturezaPorCadaCriterio)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroNatureza&)> preenche;
        const char* esperado;
    };
    const Caso casos[] = {
        {"ativas por codigo", [](FiltroNatureza&) {}, "12,11,10,13"},
        {"inativas incluidas", [](FiltroNatureza& f) { f.incluirInativas = true; }, "12,11,10,14,13"},
        {"codigo interno parte", [](FiltroNatureza& f) { f.codigoInterno = QStringLiteral("v0"); }, "10"},
        {"cfop inicio", [](FiltroNatureza& f) { f.cfop = QStringLiteral("51"); }, "10"},
        {"grupo 5 acha o terceiro cfop",
         [](FiltroNatureza& f) {
             f.grupoCfop = GrupoCfop::Digito;
             f.digitoCfop = QLatin1Char('5');
         },
         "11,10"},
        {"grupo 1",
         [](FiltroNatureza& f) {
             f.grupoCfop = GrupoCfop::Digito;
             f.digitoCfop = QLatin1Char('1');
         },
         "12"},
        {"sem cfop", [](FiltroNatureza& f) { f.grupoCfop = GrupoCfop::SemCfop; }, "13"},
        {"descricao com aspas", [](FiltroNatureza& f) { f.descricaoInterna = QStringLiteral("D'Oeste"); }, "10"},
        {"descricao no caso digitado", [](FiltroNatureza& f) { f.descricaoInterna = QStringLiteral("venda"); }, ""},
        {"modelo fiscal", [](FiltroNatureza& f) { f.idModeloDocFiscal = 55; }, "10"},
        {"documento iss", [](FiltroNatureza& f) { f.idTpDocIss = 3; }, "12"},
        {"movimento de estoque", [](FiltroNatureza& f) { f.idTpMovEstoque = 2; }, "11,10"},
        {"classe", [](FiltroNatureza& f) { f.idClasseOperacao = 2; }, "12"},
        {"tipos compra ou servico prestado",
         [](FiltroNatureza& f) {
             f.tipos[Compra] = true;
             f.tipos[ServicoPrestado] = true;
         },
         "12,11"},
        {"ordem descricao", [](FiltroNatureza& f) { f.ordem = OrdemNatureza::DescricaoInterna; }, "12,13,11,10"},
        {"ordem classe, sem classe primeiro", [](FiltroNatureza& f) { f.ordem = OrdemNatureza::ClasseOperacao; }, "13,12,11,10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroNatureza f;
        c.preenche(f);
        EXPECT_EQ(ids(SqlPesquisaNatureza(f)), QString::fromUtf8(c.esperado));
    }
}

TEST_F(PesquisaDialogos, ServicoPorCadaCriterio)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroServico&)> preenche;
        const char* esperado;
    };
    const Caso casos[] = {
        {"todos", [](FiltroServico&) {}, "1,2,3"},
        {"partes do nome em qualquer ordem", [](FiltroServico& f) { f.partesNome = QStringLiteral("manutencao preventiva"); }, "1"},
        {"partes do nome acentuadas", [](FiltroServico& f) { f.partesNome = QStringLiteral("MANUTENÇÃO"); }, "2"},
        {"partes do nome com aspas", [](FiltroServico& f) { f.partesNome = QStringLiteral("o'brien"); }, "3"},
        {"codigo exato", [](FiltroServico& f) { f.codigoInterno = QStringLiteral(" mp01 "); }, "1"},
        {"codigo com aspas", [](FiltroServico& f) { f.codigoInterno = QStringLiteral("in'01"); }, "3"},
        {"inicio do nome", [](FiltroServico& f) { f.inicioNome = QStringLiteral("manutenção"); }, "2"},
        {"inicio do codigo", [](FiltroServico& f) { f.inicioCodigo = QStringLiteral("m"); }, "1,2"},
        {"curingas digitados valem como texto", [](FiltroServico& f) { f.inicioCodigo = QStringLiteral("%01"); }, ""},
        {"sublinhado digitado vale como texto", [](FiltroServico& f) { f.partesNome = QStringLiteral("_anutencao"); }, ""},
        {"issqn", [](FiltroServico& f) { f.codigoIssqn = QStringLiteral("1401"); }, "1"},
        {"complementar", [](FiltroServico& f) { f.codigoComplementar = QStringLiteral("001"); }, "1"},
        {"nbs", [](FiltroServico& f) { f.codigoNbs = QStringLiteral("114052000"); }, "1"},
        {"grupo", [](FiltroServico& f) { f.idGrupoServico = 2; }, "3"},
        {"centro de custo", [](FiltroServico& f) { f.idCentroCusto = 7; }, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroServico f;
        c.preenche(f);
        QStringList got = ids(SqlPesquisaServico(f)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        got.sort();
        EXPECT_EQ(got.join(QLatin1Char(',')), QString::fromUtf8(c.esperado));
    }
}

TEST_F(PesquisaDialogos, CentroCustoPorCadaCriterioOrdenadoPorNome)
{
    struct Caso {
        const char* nome;
        FiltroCentroCusto filtro;
        const char* esperado;
    };
    const Caso casos[] = {
        {"todos por nome", {}, "1,3,2"},
        {"codigo exato", {QStringLiteral("2.01"), 0, QString()}, "2"},
        {"codigo com aspas", {QStringLiteral("O'B"), 0, QString()}, "3"},
        {"grupo", {QString(), 1, QString()}, "1,3"},
        {"parte do nome acentuada", {QString(), 0, QStringLiteral("fábr")}, "2"},
        {"parte do nome com aspas", {QString(), 0, QStringLiteral("o'brien")}, "3"},
        {"porcento digitado vale como texto", {QString(), 0, QStringLiteral("%")}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ids(SqlPesquisaCentroCusto(c.filtro)), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(ids(SqlCentroCustoPorCodigo(QStringLiteral("O'B"))), QStringLiteral("3"));
    EXPECT_EQ(ids(SqlCentroCustoPorCodigo(QStringLiteral("' or ''='"))), QString());
}

TEST_F(PesquisaDialogos, PessoaPorCadaCriterio)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroPessoa&)> preenche;
        bool mostrarTodos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"nome do inicio sem caso", [](FiltroPessoa& f) { f.nomeCompleto = QStringLiteral("ana"); }, false, "1,4"},
        {"nome acentuado", [](FiltroPessoa& f) { f.nomeCompleto = QStringLiteral("ômega"); }, false, "5"},
        {"nome com aspas", [](FiltroPessoa& f) { f.nomeCompleto = QStringLiteral("bruno o'b"); }, false, "2"},
        {"nome no meio nao acha", [](FiltroPessoa& f) { f.nomeCompleto = QStringLiteral("souza"); }, false, ""},
        {"curinga digitado vale como texto", [](FiltroPessoa& f) { f.nomeCompleto = QStringLiteral("%souza"); }, false, ""},
        {"sublinhado digitado vale como texto", [](FiltroPessoa& f) { f.nomePesquisa = QStringLiteral("_nat"); }, false, ""},
        {"nome p pesquisa", [](FiltroPessoa& f) { f.nomePesquisa = QStringLiteral("anat"); }, false, "4"},
        {"cnpj cpf", [](FiltroPessoa& f) { f.cnpjCpf = QStringLiteral("11111111111"); }, false, "1"},
        {"cliente ou fornecedor",
         [](FiltroPessoa& f) {
             f.categorias[Cliente] = true;
             f.categorias[Fornecedor] = true;
         },
         false, "1,2,3"},
        {"fabricante", [](FiltroPessoa& f) { f.categorias[Fabricante] = true; }, false, "5"},
        {"motorista", [](FiltroPessoa& f) { f.categorias[Motorista] = true; }, false, "6"},
        {"transportadora ou motorista",
         [](FiltroPessoa& f) {
             f.categorias[Transportadora] = true;
             f.categorias[Motorista] = true;
         },
         false, "4,6"},
        {"mostrar todos ignora os textos",
         [](FiltroPessoa& f) {
             f.nomeCompleto = QStringLiteral("zzz");
             f.categorias[Transportadora] = true;
         },
         true, "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroPessoa f;
        c.preenche(f);
        EXPECT_EQ(ids(SqlPesquisaPessoa(f, c.mostrarTodos)), QString::fromUtf8(c.esperado));
    }
}

}  // namespace
