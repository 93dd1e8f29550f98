#include "data/UndmLookUp.h"
#include "support/Referencias.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnLogAcesso.h"
#include "shell/UnRestricoesUsuario.h"
#include "support/TestDatabase.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;

namespace {

// The lists whose tables the database may not have yet: they may fail to
// open, and only with the engine's "Table unknown". Any other failure is a
// fault of the list's statement (a column it names that its table lacks).
const QSet<QString>& listasPendentes();

// Persons: 1 employee only, 2 employee and client, 3 client; price tables:
// 1 without dates, 2 ended yesterday, 3 restricted, 4 inactive; option
// table 89 with a few PIS codes.
class LookUp : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, CT_CLIENTE, CT_FORNECEDOR) "
            "values (1, 'So Funcionario', 'FUNC', 'S', 'N', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, CT_CLIENTE, CT_FORNECEDOR) "
            "values (2, 'Funcionario Cliente', 'FUNCCLI', 'S', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, CT_CLIENTE, CT_FORNECEDOR) "
            "values (3, 'Cliente', 'CLI', 'N', 'S', 'N')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dm = std::make_unique<TdmLookUp>();
    }
    void TearDown() override
    {
        dm.reset();
        shell::userDataRestrictions() = {};
        DatabaseSuite::TearDown();
    }
    // The keys of a list's rows, in its order.
    QList<int> chaves(const QString& lista)
    {
        DataSet& ds = dm->Reabre(lista);
        QList<int> out;
        const QString chave = dm->descricao(lista).chave;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(chave).asInteger();
        return out;
    }
    std::unique_ptr<TdmLookUp> dm;
};

// Every list opens on the database, or is one whose table is still to come.
TEST_F(LookUp, EveryListOpensOrIsPending)
{
    const auto falhas = dm->ListasIndisponiveis();
    for (auto it = falhas.begin(); it != falhas.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_TRUE(listasPendentes().contains(it.key())) << it.value().toStdString();
        EXPECT_TRUE(it.value().contains(QLatin1String("Table unknown"), Qt::CaseInsensitive)) << it.value().toStdString();
    }
    // Names are unique, and every list names its key and shown columns.
    QSet<QString> nomes;
    for (const auto& l : data::catalogoLookUp()) {
        SCOPED_TRACE(l.nome);
        EXPECT_FALSE(nomes.contains(QString::fromLatin1(l.nome)));
        nomes.insert(QString::fromLatin1(l.nome));
        if (l.sql.contains(QLatin1String("select *")))
            continue;
        EXPECT_FALSE(l.chave.isEmpty());
        EXPECT_FALSE(l.exibe.isEmpty());
    }
}

// A new database, as the program makes it.
class ListasInstaladas : public testsupport::InstalledDatabaseSuite {};

// The fixed tables (fix_*) the program names in its own statements (the
// screens' lists now live in the areas' logic), beside the lookup
// catalogue: read from the sources, so a new list is checked as soon as it
// is written.
QSet<QString> tabelasFixasDasTelas()
{
    static const QRegularExpression tabelaFixa(QStringLiteral("\\bfix_\\w+"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tabelas;
    QDirIterator it(testsupport::caminhoFonte("/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(arquivo.readAll());
        for (auto m = tabelaFixa.globalMatch(texto); m.hasNext();)
            tabelas.insert(m.next().captured(0).toUpper());
    }
    return tabelas;
}

// Every fixed table (fix_*) that a list of the catalogue, a screen or a data
// module reads holds rows on a new database: a firm cannot fill them. Those
// a register of the system fills are named with their register; a table
// still to come is skipped.
TEST_F(ListasInstaladas, FixedTablesOfTheListsHaveRows)
{
    static const QSet<QString> preenchidasPelaEmpresa = {
        QStringLiteral("FIX_SITUACAO_ORCAMENTO"),  // Fases do Processo
        QStringLiteral("FIX_TP_OPERACAO"),         // Tipos de Serviço Técnico
        QStringLiteral("FIX_SOLICITACAO"),         // Modos de Solicitação
        QStringLiteral("FIX_EDI_OCORRENCIA_DEPOSITO"),  // the bank's answer codes to the identified deposits
    };
    static const QRegularExpression tabelaFixa(QStringLiteral("\\bfrom\\s+(fix_\\w+)|\\bjoin\\s+(fix_\\w+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tabelas;
    for (const auto& l : data::catalogoLookUp())
        for (auto it = tabelaFixa.globalMatch(l.sql); it.hasNext();) {
            const auto m = it.next();
            tabelas.insert((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toUpper());
        }
    ASSERT_GT(tabelas.size(), 20);
    const QSet<QString> dasTelas = tabelasFixasDasTelas();
    // The screens name tables the catalogue does not (the change log's).
    ASSERT_TRUE(dasTelas.contains(QStringLiteral("FIX_LOG_TABELA")));
    tabelas.unite(dasTelas);
    int conferidas = 0;
    for (const QString& tabela : tabelas) {
        SCOPED_TRACE(tabela.toStdString());
        if (preenchidasPelaEmpresa.contains(tabela))
            continue;
        if (testsupport::readValue(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = '%1'")
                                    .arg(tabela))
                .toInt()
            == 0)
            continue;
        ++conferidas;
        EXPECT_GT(testsupport::readValue(QStringLiteral("select count(*) from ") + tabela).toInt(), 0);
    }
    EXPECT_GE(conferidas, 24);
}

// A new operation type has classes to choose from: the purchases (-1) and
// sales (-2) the product histories ask for.
TEST_F(ListasInstaladas, OperationClassesOfTheHistories)
{
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_CLASSE_OPERACAO || ':' || DS_CLASSE_OPERACAO, ' ') from "
                                                    "(select * from TAB_CLASSE_OPERACAO where ID_CLASSE_OPERACAO < 0 "
                                                    "order by ID_CLASSE_OPERACAO desc)")),
              QStringLiteral("-1:COMPRAS -2:VENDAS"));
}

// The NF-e's means of payment (list 84): the layout's codes, two digits
// each, with the two keys the system reads fixed: -334 "Outros" (the only
// one whose description goes into the NF-e) and -454 the store credit.
TEST_F(ListasInstaladas, TheNFeMeansOfPaymentAreTheLayoutsCodes)
{
    TdmLookUp dm;
    DataSet& ds = dm.Reabre(QStringLiteral("IBQ_FormaPagtoNFe"));
    QStringList codigos;
    QMap<int, QString> porChave;
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString codigo = ds.fieldByName(QStringLiteral("CD_OPCAO_TABELA")).asString();
        codigos << codigo;
        porChave.insert(ds.fieldByName(QStringLiteral("ID_OPCAO_TABELA")).asInteger(), codigo);
        EXPECT_TRUE(ds.fieldByName(QStringLiteral("DS_OPCAO_TABELA")).asString().startsWith(codigo + QStringLiteral(" - ")))
            << codigo.toStdString();
    }
    codigos.sort();
    EXPECT_EQ(codigos, QStringLiteral("01 02 03 04 05 10 11 12 13 15 16 17 18 19 90 99").split(QLatin1Char(' ')));
    EXPECT_EQ(porChave.value(-334), QStringLiteral("99"));
    EXPECT_EQ(porChave.value(-454), QStringLiteral("05"));

    // The system's payment forms that name their means carry its code.
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(QStringLiteral("select ftp.ID_TP_PAGTO, tot.CD_OPCAO_TABELA from FIX_TP_PAGTO ftp join TAB_OPCAO_TABELA tot "
                            "on tot.ID_OPCAO_TABELA = ftp.ID_TP_PAGTO_NFE order by ftp.ID_TP_PAGTO desc"));
    q.open();
    QStringList formas;
    for (; !q.eof(); q.next())
        formas << q.field(0).asString() + QLatin1Char('=') + q.field(1).asString();
    EXPECT_EQ(formas.join(QLatin1Char(' ')), QStringLiteral("-2=15 -4=01 -5=02 -6=02 -8=03 -9=04"));
}

// The operation type's lists whose keys the program itself tests: the
// market-research actions that make the calculation ask for the advertising
// channel (-140) or require it (-141), and the service invoice's operation
// code that Castro's layout marks as taxed in the provider's municipality
// (-234). Without them no operation type could reach those steps.
TEST_F(ListasInstaladas, TheOperationTypesActionsAndServiceInvoiceCode)
{
    TdmLookUp dm;
    const auto lista = [&dm](const char* nome) {
        DataSet& ds = dm.Reabre(QString::fromLatin1(nome));
        QStringList linhas;
        for (ds.first(); !ds.eof(); ds.next())
            linhas << ds.fieldByName(QStringLiteral("ID_OPCAO_TABELA")).asString() + QLatin1Char(':')
                          + ds.fieldByName(QStringLiteral("DS_OPCAO_TABELA")).asString();
        linhas.sort();
        return linhas.join(QLatin1Char('|'));
    };
    EXPECT_EQ(lista("IBQ_OpcaoAcao"), QStringLiteral("-140:Solicitar o Canal de Divulgação|-141:Exigir o Canal de Divulgação"));
    EXPECT_EQ(lista("IBQ_CodigoOperacaoNFSe"), QStringLiteral("-234:Tributação no município"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select CD_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -234")),
              QStringLiteral("1"));
}

// The lists a new firm meets on its way to the first sale and cannot fill on
// its screens: the federal tax regimes (table 76) with the keys the CNPJ
// lookup and the ICMS rules use, a product type for each item type of the
// fiscal books, every IBGE municipality once in the city list, and the
// NF-e's print model among the operation type's print models.
TEST_F(ListasInstaladas, TheFirstSalesListsAreFilled)
{
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_OPCAO_TABELA, ' ') from (select ID_OPCAO_TABELA from "
                                                    "TAB_OPCAO_TABELA where ID_TABELA = 76 order by ID_OPCAO_TABELA)")),
              QStringLiteral("-252 -251 -250 -249"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ID_TIPO_ITEM_EFD, ' ') from (select ID_TIPO_ITEM_EFD "
                                                    "from TAB_TIPO_PRODUTO order by ID_TIPO_ITEM_EFD)")),
              QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 99"));
    const QString municipios = testsupport::readValue(QStringLiteral("select count(*) from TAB_MUNICIPIO"));
    EXPECT_EQ(municipios, QStringLiteral("5570"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(distinct c.CD_MUNICIPIO) from TAB_CIDADE c join "
                                                    "TAB_MUNICIPIO m on m.ID_MUNICIPIO = c.CD_MUNICIPIO and "
                                                    "m.SG_ESTADO = c.SG_ESTADO")),
              municipios);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_CIDADE")), municipios);
    // Named as the capitals are: upper case, no accents.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NM_CIDADE from TAB_CIDADE where CD_MUNICIPIO = 3509502")),
              QStringLiteral("CAMPINAS"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NM_CIDADE from TAB_CIDADE where CD_MUNICIPIO = 1100098")),
              QStringLiteral("ESPIGAO D'OESTE"));

    TdmLookUp dm;
    DataSet& ds = dm.Reabre(QStringLiteral("IBQ_ModeloDocNF"));
    QStringList codigos;
    for (ds.first(); !ds.eof(); ds.next())
        codigos << ds.fieldByName(QStringLiteral("CD_MODELO_DOC")).asString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("XML01"))) << codigos.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("NFSE"))) << codigos.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("PD1"))) << codigos.join(QLatin1Char(' ')).toStdString();
}

// The CT-e's service taker (list 92): every role its "toma3" group takes,
// the sender keeping the key a new CT-e starts with.
TEST_F(ListasInstaladas, TheCTeServiceTakerRolesAreTheLayoutsCodes)
{
    TdmLookUp dm;
    DataSet& ds = dm.Reabre(QStringLiteral("IBQ_PapelTomadorServico"));
    QStringList papeis;
    for (ds.first(); !ds.eof(); ds.next())
        papeis << ds.fieldByName(QStringLiteral("CD_OPCAO_TABELA")).asString().trimmed() + QLatin1Char('=')
                      + ds.fieldByName(QStringLiteral("DS_OPCAO_TABELA")).asString();
    papeis.sort();
    EXPECT_EQ(papeis.join(QLatin1Char(' ')), QStringLiteral("0=Remetente 1=Expedidor 2=Recebedor 3=Destinatário"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select CD_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -447")),
              QStringLiteral("0"));
}

// The firm's departments (list 86) hold every key a user's department
// marks stand for, so the phases of the process can name them.
TEST_F(ListasInstaladas, TheDepartmentsHoldEveryKeyOfAUsersMarks)
{
    testsupport::execute({"insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_OPERACIONAL, ST_COMERCIAL, "
                          "ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRA, ST_FATURAMENTO, ST_OS, ST_RH) "
                          "values (70, 1, 'TODOS', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S')"});
    shared::mainConnection().IBTransaction.commit();
    const QString chaves = RetornaModulosUsuario(70, shared::mainConnection().IBDezeridi);
    ASSERT_EQ(chaves.split(QLatin1Char(',')).size(), 8) << chaves.toStdString();
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_OPCAO_TABELA where ID_TABELA = 86 "
                                                    "and ID_OPCAO_TABELA in (%1)")
                                         .arg(chaves)),
              QStringLiteral("8"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_OPCAO_TABELA where ID_TABELA = 86")),
              QStringLiteral("8"));
}

TEST_F(LookUp, PeopleListsFollowTheCategories)
{
    EXPECT_EQ(chaves(QStringLiteral("IBQ_Pessoas_NFComercio")), (QList<int>{3, 2}));  // by search name
    EXPECT_EQ(chaves(QStringLiteral("IBQ_Funcionario")).size(), 2);
    EXPECT_EQ(chaves(QStringLiteral("IBQ_CLIENTE")), (QList<int>{3, 2}));
}

// A row another workstation commits shows when the list is reopened, on the
// module's own transaction, without anyone committing it.
TEST_F(LookUp, ReopenedListShowsRowsCommittedElsewhere)
{
    EXPECT_FALSE(chaves(QStringLiteral("IBQ_CLIENTE")).contains(40));
    {
        platform::db::Database outra;
        outra.setDatabaseName(databasePath());
        outra.setOptions({});
        platform::db::Transaction tr(&outra);
        platform::db::Query q(&outra, &tr);
        q.setSql(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values "
                                "(40, 'Nova', 'NOVA', 'S')"));
        q.exec();
        tr.commit();
        outra.disconnect();
    }
    EXPECT_TRUE(chaves(QStringLiteral("IBQ_CLIENTE")).contains(40));
    EXPECT_TRUE(dm->lista(QStringLiteral("IBQ_CLIENTE")).transaction() == &dm->IBTs);
}

// The product lists open with the statement the login left for the user.
TEST_F(LookUp, ProductListsTakeTheLoginStatement)
{
    testsupport::execute({
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'Prego', 'UN')",
        "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (2, 'Martelo', 'UN')",
        "insert into CAD_PRODUTO_USUARIO (ID_PRODUTO, ID_USUARIO) values (2, 5)",
    });
    shared::mainConnection().IBTransaction.commit();
    // by name, the generic product -99 a new database carries among them
    EXPECT_EQ(chaves(QStringLiteral("IBQ_Produto")), (QList<int>{2, -99, 1}));
    shell::userDataRestrictions().sqlProduto = QStringLiteral(
        " select id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade, cd_local from cad_produto where 0=0\n"
        " and id_produto in (select id_produto from cad_produto_usuario where id_usuario = 5)\n order by nm_produto");
    EXPECT_EQ(chaves(QStringLiteral("IBQ_Produto")), (QList<int>{2}));
}

TEST_F(LookUp, OptionListsReadTheirTableAndCodes)
{
    testsupport::execute({
        "delete from TAB_OPCAO_TABELA where ID_TABELA = 89",
        "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-901, 89, 1, 'A 01')",
        "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-902, 89, 50, 'B 50')",
        "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (-903, 89, 99, 'C 99')",
    });
    // On IBTs the uncommitted rows are not seen: commit them for the test.
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(chaves(QStringLiteral("IBQ_CST_COFINS_SAI")), (QList<int>{-901, -903}));
    EXPECT_EQ(chaves(QStringLiteral("IBQ_CST_PIS_ENT")), (QList<int>{-902, -903}));
}

const QSet<QString>& listasPendentes()
{
    static const QSet<QString> pendentes{
        QStringLiteral("IBQ_ApresentacaoProduto"),
        QStringLiteral("IBQ_Atividade"),
        QStringLiteral("IBQ_CST_IBS_CBS"),
        QStringLiteral("IBQ_CanalDivulgacao"),
        QStringLiteral("IBQ_CentroCusto"),
        QStringLiteral("IBQ_ClassificaoTributariaIBS_CBS"),
        QStringLiteral("IBQ_EPI"),
        QStringLiteral("IBQ_Especificacao_Adicional"),
        QStringLiteral("IBQ_FIX_SITUACAO_APP_FORCA_VENDA"),
        QStringLiteral("IBQ_FIX_ST_MDF"),
        QStringLiteral("IBQ_FIX_ST_NF"),
        QStringLiteral("IBQ_FIX_TP_DOC_ISS"),
        QStringLiteral("IBQ_FIX_TP_MOV_FINANC"),
        QStringLiteral("IBQ_Finalidade_Ted"),
        QStringLiteral("IBQ_Finalidade_doc"),
        QStringLiteral("IBQ_Fix_TP_Operacao"),
        QStringLiteral("IBQ_GRUPO_IBS_CBS"),
        QStringLiteral("IBQ_GrupoConta"),
        QStringLiteral("IBQ_GrupoCusto"),
        QStringLiteral("IBQ_GrupoProduto"),
        QStringLiteral("IBQ_GrupoServico"),
        QStringLiteral("IBQ_Grupo_Empresa"),
        QStringLiteral("IBQ_Grupo_ICMS"),
        QStringLiteral("IBQ_Impressora"),
        QStringLiteral("IBQ_LocalArmazenagem"),
        QStringLiteral("IBQ_Modelo_Doc_Fiscal"),
        QStringLiteral("IBQ_Modelo_Duplicata"),
        QStringLiteral("IBQ_MotivoConta"),
        QStringLiteral("IBQ_MotivoFinanc"),
        QStringLiteral("IBQ_OrigemMercadoria"),
        QStringLiteral("IBQ_Pais"),
        QStringLiteral("IBQ_PlanoContaContab"),
        QStringLiteral("IBQ_PrioridadeTarefa"),
        QStringLiteral("IBQ_ProdutoBase"),
        QStringLiteral("IBQ_ProdutoFornecedor"),
        QStringLiteral("IBQ_ProdutoInfTecnicas"),
        QStringLiteral("IBQ_ProprietarioProdutoFornecedor"),
        QStringLiteral("IBQ_Regiao_Venda"),
        QStringLiteral("IBQ_Relatorio"),
        QStringLiteral("IBQ_RelatorioFiltroCliente"),
        QStringLiteral("IBQ_RelatorioFiltroOperacao"),
        QStringLiteral("IBQ_RelatorioFiltroProduto"),
        QStringLiteral("IBQ_RelatorioFiltroVendedor"),
        QStringLiteral("IBQ_ServicoCTe"),
        QStringLiteral("IBQ_SinalizacaoRisco"),
        QStringLiteral("IBQ_SituacaoCTe"),
        QStringLiteral("IBQ_SituacaoCobranca"),
        QStringLiteral("IBQ_SituacaoTarefa"),
        QStringLiteral("IBQ_Sugerir_Comissao"),
        QStringLiteral("IBQ_TAB_MOTIVO_CONTA"),
        QStringLiteral("IBQ_TP_Documento"),
        QStringLiteral("IBQ_TP_Mov_Conta"),
        QStringLiteral("IBQ_TabelaComissao"),
        QStringLiteral("IBQ_TabelaEscalonamentoComissao"),
        QStringLiteral("IBQ_TipoCobranca"),
        QStringLiteral("IBQ_TipoEstado"),
        QStringLiteral("IBQ_TipoEstoque"),
        QStringLiteral("IBQ_TipoProduto"),
        QStringLiteral("IBQ_Veiculo_Reboque"),
        QStringLiteral("IBQ_solicitacao"),
    };
    return pendentes;
}

// A new firm writes its first receivable and payable with a motive of each
// side, each in a group: the motives a new database ships.
TEST_F(ListasInstaladas, FinancialMotivesOfBothSidesInTheirGroups)
{
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select list(distinct m.ID_TP_MOV_FINANC) from TAB_MOTIVO_FINANC m "
                  "join TAB_GRUPO_MOTIVO g on g.ID_GRUPO_MOTIVO = m.ID_GRUPO_MOTIVO")),
              QStringLiteral("1,2"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select list(DS_MOTIVO_FINANC, ' ') from (select DS_MOTIVO_FINANC from TAB_MOTIVO_FINANC "
                  "where DS_MOTIVO_FINANC in ('VENDAS', 'COMPRAS', 'COMISSOES') order by DS_MOTIVO_FINANC)")),
              QStringLiteral("COMISSOES COMPRAS VENDAS"));
}

// Every financial document starts in collection situation 0: a new
// database names it, so the lists show it and the reports that join the
// situation (receivables by seller) find the documents.
TEST_F(ListasInstaladas, TheDocumentsFirstCollectionSituationIsListed)
{
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select DS_SITUACAO_COBRANCA || ':' || ST_LIBERADO_FINANCEIRO from TAB_SITUACAO_COBRANCA "
                  "where ID_SITUACAO_COBRANCA = 0")),
              QStringLiteral("NORMAL:N"));
}

}  // namespace
