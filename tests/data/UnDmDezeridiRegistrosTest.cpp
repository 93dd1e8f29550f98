#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "data/UnCamposLista.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::db::Query;

namespace {

// Own companies 3 and 5 and client 4; payment form 7 is the store credit
// (NF-e means -454), 8 is cash.
class RegistrosDezeridi : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (3, 'Matriz', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (5, 'Filial', 'FILIAL', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (4, 'Cliente', 'CLI', 'N')"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (7, 'CREDITO LOJA', -454)"),
            QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (8, 'DINHEIRO', -84001)"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Vendas')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (40, 'Venda', 1)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dm = std::make_unique<TDmDezeridi>();
    }
    void TearDown() override
    {
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // A settled document of the client: type 1 payable, 2 receivable.
    static QString documento(int id, int empresa, int tipo, int tpPagto, const char* valor, bool baixado = true)
    {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, "
                              "DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) "
                              "values (%1, 4, %2, 40, %3, date '2024-01-02', date '2024-01-02', %4, %5, %5, 0, %6)")
            .arg(id)
            .arg(empresa)
            .arg(tipo)
            .arg(baixado ? QStringLiteral("date '2024-01-05'") : QStringLiteral("null"))
            .arg(QLatin1String(valor))
            .arg(tpPagto);
    }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegistrosDezeridi, CadaCadastroEListaAbreSobreSuaTabela)
{
    for (DataSet* ds :
         {&dm->IBQ_DespesasProgramadas, &dm->IBQ_DepositoIdentificado, &dm->IBQ_TAB_PLANO_CONTA_CONTAB, &dm->IBQ_MotivoCancelamento,
          &dm->IBQ_CanalDivulgacao, &dm->IBQ_MovDemandaProduto, &dm->IBQ_DemandaPrevistaProduto, &dm->IBQ_Cidades,
          &dm->IBQ_PessoaCidade, &dm->IBQ_Usuarios, &dm->IBQ_Modelo_Duplicata, &dm->IBQ_Regiao_Venda, &dm->IBQ_Atividade,
          &dm->IBQ_Situacao, &dm->IBQ_Finalidade_DOC, &dm->IBQ_Finalidade_TED, &dm->IBQ_Grupo_Empresa, &dm->IBQ_Pais,
          &dm->IBQ_TabelaFaixaPreco, &dm->IBQ_TabelaFrete, &dm->IBQ_DepositoRecebido, &dm->IBQ_TipoEstoque,
          &dm->IBQ_ModalidadeTransporte, &dm->IBQ_ModoSolicitacao}) {
        SCOPED_TRACE(ds->objectName.toStdString());
        EXPECT_NO_THROW(ds->open());
        EXPECT_TRUE(ds->hasGenerator());
        ds->close();
    }
    platform::db::bind(dm->IBQ_InscricaoEstadualEmpresa, {{"idEmpresa", 3}});
    EXPECT_NO_THROW(dm->IBQ_InscricaoEstadualEmpresa.open());
    const std::pair<Query*, platform::db::Params> listas[] = {
        {&dm->IBQ_CidadesAux, {}},
        {&dm->IBQ_ConsultaPessoaCidade, {{"idPessoa", 4}}},
        {&dm->IBQ_ConsultaCidadePessoa, {{"idCidade", 1}}},
        {&dm->IBQ_Fabrica, {}},
        {&dm->IBQ_Remetente_Destinatario, {}},
        {&dm->IBQ_Remetente_Destinatario_Enderecos, {{"id_pessoa", 4}}},
        {&dm->IBQEnderecos, {}},
        {&dm->IBQ_SIS_GR_USUARIO, {}},
        {&dm->IBQ_TipoDocumento, {}},
    };
    for (const auto& [lista, parametros] : listas) {
        platform::db::bind(*lista, parametros);
        EXPECT_NO_THROW(lista->open()) << lista->sql().join(QLatin1Char(' ')).toStdString();
    }
    dm->IBQ_Fabrica.fetchAll();
    EXPECT_EQ(dm->IBQ_Fabrica.recordCount(), 2);
}

// The person shows by name what its keys choose: the lists of the lookup
// module, each under its own field.
TEST_F(RegistrosDezeridi, APessoaMostraOsNomesDasSuasEscolhas)
{
    testsupport::execute({
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ATIVA)"
        " values (31, 'V31', 'Venda balcao', 2, 'S')",
        "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (32, 'Atacado')",
        "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (33, '30/60 dias', 2)",
        "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (34, 'Conta cobranca', 3)",
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_NAT_OPERACAO, ID_TABELA_PRECO, ID_PLANO_PAGTO,"
        " ID_CONTA_CT, ID_TP_PAGTO) values (30, 'Escolhas', 'ESCOLHAS', 31, 32, 33, 34, 8)",
    });
    // The lookup module reads on a transaction of its own.
    shared::mainConnection().IBTransaction.commit();
    dm.reset();
    auto lookUp = std::make_unique<TdmLookUp>();
    dmLookUp = lookUp.get();
    dm = std::make_unique<TDmDezeridi>();
    dm->DeclaraCampos();
    DataSet& p = dm->IBQ_Pessoas;
    p.setSql(QStringLiteral("select * from CAD_PESSOA where ID_PESSOA = 30"));
    p.open();
    // As the people register binds them on activation.
    data::reabreCamposLista(p, data::camposListaPessoas());
    const std::pair<const char*, const char*> nomes[] = {
        {"nm_natureza", "Venda balcao"}, {"nm_tabelaPreco", "Atacado"},     {"nm_planoPagto", "30/60 dias"},
        {"nm_contaCobranca", "Conta cobranca"}, {"nm_formaPAgot", "DINHEIRO"},
    };
    for (const auto& [campo, nome] : nomes)
        EXPECT_EQ(p.fieldByName(QLatin1String(campo)).asString(), QLatin1String(nome)) << campo;
    for (const char* campo : {"nm_atividade", "nmRegiaoVenda", "nm_potencial", "nm_situacao_credito", "lkSituacao",
                              "lkGrupoEmpresa", "lkSituacaoCredito", "lkDescricaoSituacaoApp"})
        EXPECT_NE(p.findFieldDef(QLatin1String(campo)), nullptr) << campo;
    p.close();
    dm.reset();
    dmLookUp = nullptr;
    testsupport::execute({"delete from CAD_PESSOA where ID_PESSOA = 30", "delete from CAD_CONTA where ID_CONTA = 34",
                          "delete from TAB_PLANO_PAGTO where ID_PLANO_PAGTO = 33",
                          "delete from TAB_TABELA_PRECO where ID_TABELA_PRECO = 32",
                          "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 31"});
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(RegistrosDezeridi, NovoRegistroTomaAChaveDoGeradorAoGravar)
{
    auto& f = dm->IBQ_TabelaFrete;
    f.open();
    for (const char* frete : {"CAPITAL", "INTERIOR"}) {
        f.insert();
        f.setFieldValue(QStringLiteral("DS_FRETE"), QString::fromLatin1(frete));
        f.setFieldValue(QStringLiteral("VL_FRETE"), 15);
        f.post();
        EXPECT_GT(f.fieldByName(QStringLiteral("ID_FRETE")).asInteger(), 0);
    }
    f.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(distinct ID_FRETE) from TAB_FRETE")), QStringLiteral("2"));
}

// Titling a grid's columns moves no field: the saves follow the declared
// fields, and the grid keeps the table's order whatever order the titles
// come in.
TEST_F(RegistrosDezeridi, TitulosDaGradeNaoMovemCampos)
{
    DataSet f(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
    f.objectName = QStringLiteral("Fretes");
    f.setSql(QStringLiteral("select * from TAB_FRETE"));
    data::declareTableFields(f, QStringLiteral("TAB_FRETE"));
    data::titulaCampos(f, {{"VL_FRETE", "Valor"}, {"DS_FRETE", "Frete"}}, {{"ID_FRETE", "Código"}});
    QStringList nomes;
    for (const auto& d : f.fieldDefs())
        nomes << d.name + QLatin1Char('=') + d.displayLabel + (d.visible ? QStringLiteral("+") : QStringLiteral("-"));
    EXPECT_EQ(nomes.join(QLatin1Char(' ')), QStringLiteral("ID_FRETE=Código- DS_FRETE=Frete+ VL_FRETE=Valor+"));

    f.open();
    QStringList grade;
    for (int c : f.visibleColumns())
        grade << f.columns()[size_t(c)].name;
    EXPECT_EQ(grade, (QStringList{QStringLiteral("DS_FRETE"), QStringLiteral("VL_FRETE")}));
    f.insert();
    f.setFieldValue(QStringLiteral("ID_FRETE"), 9);
    f.setFieldValue(QStringLiteral("DS_FRETE"), QStringLiteral("LITORAL"));
    f.setFieldValue(QStringLiteral("VL_FRETE"), 12.5);
    f.post();
    f.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select DS_FRETE || '/' || VL_FRETE from TAB_FRETE where ID_FRETE = 9")),
              QStringLiteral("LITORAL/12.50"));
    f.close();

    EXPECT_THROW(data::titulaCampos(f, {{"DS_FRET", "Frete"}}, {}), platform::db::DatabaseError);
}

TEST_F(RegistrosDezeridi, UsuariosSemOHashDaSenha)
{
    auto& u = dm->IBQ_Usuarios;
    EXPECT_EQ(u.fieldDefs().end(), std::find_if(u.fieldDefs().begin(), u.fieldDefs().end(), [](const auto& d) {
                  return d.name.compare(QLatin1String("DS_SENHA"), Qt::CaseInsensitive) == 0;
              }));
    testsupport::execute({QStringLiteral("update SIS_USUARIO set DS_SENHA = 'hash-guardado'")});
    u.open();
    u.fetchAll();
    ASSERT_GT(u.recordCount(), 0);
    const QString id = u.fieldByName(QStringLiteral("ID_USUARIO")).asString();
    u.edit();
    u.setFieldValue(QStringLiteral("NM_USUARIO"), QStringLiteral("Outro Nome"));
    u.post();
    u.applyUpdates();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NM_USUARIO || '/' || DS_SENHA from SIS_USUARIO where ID_USUARIO = ") + id),
              QStringLiteral("Outro Nome/hash-guardado"));
}

TEST_F(RegistrosDezeridi, SaldoDoCreditoLojaPorEmpresa)
{
    testsupport::execute({
        documento(1, 3, 1, 7, "100"),         // credit given by the Matriz
        documento(2, 3, 2, 7, "30"),          // credit used at the Matriz
        documento(3, 3, 2, 8, "500"),         // paid in cash: no credit
        documento(4, 3, 1, 7, "70", false),   // not settled
        documento(5, 5, 2, 7, "20"),          // used at the Filial
    });
    auto& s = dm->IBQ_SaldoProgramaFidelidadePessoa;
    platform::db::bind(s, {{"iidPessoa", 4}});
    s.open();
    s.fetchAll();
    ASSERT_EQ(s.recordCount(), 2);
    // By short name: FILIAL, MATRIZ.
    EXPECT_EQ(s.fieldByName(QStringLiteral("VL_SALDO")).asDecimal(), platform::Decimal::fromInt64(-20));
    s.next();
    EXPECT_EQ(s.fieldByName(QStringLiteral("VL_SALDO")).asDecimal(), platform::Decimal::fromInt64(70));
}

}  // namespace
