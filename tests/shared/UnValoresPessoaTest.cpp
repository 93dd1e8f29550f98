/*
 * Checks the readers of person, contact, address, user, municipality and vehicle data against a
 * database seeded once for the suite. SetUpTestSuite inserts and commits the rows; the tests then
 * call the readers by id or text key and compare results. Most tests are tables of Case rows run
 * by check(), with num() and flagText() turning numbers and booleans into text. The tests share
 * the main connection and its rows, so whatever a test adds there has to stay uncommitted for
 * TearDown to remove it. The login test opens a second database and resets the shared login
 * pointer itself.
 */
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresPessoa.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using platform::db::DatabaseError;

namespace {

// The overload follows the reader's return type, so the expected text pins that type too: an
// integer id reads "20", while a double would read "20.0000000".
QString num(int value) { return QString::number(value); }
// Seven decimals match the precision of the seeded latitudes, such as -23.5505199, and cut off
// binary rounding noise beyond it. A latitude of zero therefore reads "0.0000000", not "0".
QString num(double value) { return QString::number(value, 'f', 7); }
// Spelling booleans out lets them share a Case table with text readers, and keeps them distinct
// from flags that come back as "S" or "N".
QString flagText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// One row of a table-driven test. The reader is wrapped in a function rather than called while the
// table is built, so it runs inside check(), when the row's name is already in the trace.
struct Case {
    const char* name;
    std::function<QString()> call;
    // QString treats a null and an empty string as equal, so a row that expects "" passes for
    // either one and does not tell them apart.
    QString expected;
};

// Runs the rows in the order given. The calls happen before this returns, which is why a caller's
// lambdas may capture its locals by reference.
void check(const std::vector<Case>& rows)
{
    for (const auto& row : rows) {
        // The trace lasts until the end of the loop body, so a failure message carries the name of
        // its own row and of no other.
        SCOPED_TRACE(row.name);
        // EXPECT rather than ASSERT: a mismatch is recorded and the loop goes on, so one bad row
        // does not hide the results of the rows after it.
        EXPECT_EQ(row.call(), row.expected);
    }
}


// Person 10 has every column set (code and name padded with blanks), with
// three contacts and two addresses; 11 and 12 have few columns; 20 is the
// person of user 5. User 6 has no person.
class UnValoresPessoa : public testsupport::DatabaseSuite {
public:
    // Runs once, before the first test of the suite. It hides the base class's static method of
    // the same name, so that one has to be called explicitly, and first, because the inserts need
    // the database it prepares.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        // Details the edge cases depend on: lower-case 's' flags sit on person 11, contact 3 and
        // one permission of user 5, to be told apart from 'S'. A doubled quote is the SQL escape,
        // so person 12's code is stored as O'K. The EFD row has id 1 but ID_NOSSA_EMPRESA 10,
        // which shows which column its reader searches. The longest municipality name has exactly
        // 60 characters.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, TP_PESSOA, DS_OBJETO_CONTRATO, "
            "ID_VENDEDOR, ID_NAT_OPERACAO, ID_GRUPO_EMPRESA, ID_TABELA_PRECO, ID_SERVICO, ID_REGIAO_VENDA, ID_REGIAO_VENDA2, "
            "ID_COMISSAO_ESCALONAMENTO, ID_ST_PESSOA, ID_POTENCIAL, CD_INTERNO_AUVO, CT_EMPRESA, CT_REPRESENT, "
            "NO_CNPJ_CPF_XML_NFE, ST_ANTECIPAR_VENCTO_DIA_UTIL, VL_LIMITE_CREDITO, DT_VALIDADE_CREDITO, ST_CREDITO_FAT) "
            "values (10, '  C10 ', '  Ana Souza  ', ' ANA ', '12345678000195', 'J', 'Obra', 20, 1, 2, 3, 4, 5, 6, 7, 9008, "
            "9009, 4321, 'S', 'N', '99887766000100', 'A', 1500.55, '2025-03-31', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, ST_CREDITO_FAT) values (11, 'C11', 'Bia', 's')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, ST_CREDITO_FAT) values (12, 'O''K', 'Caio', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_REPRESENT) values (20, 'Vendedor', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, "
            "ST_CONTATO_COMERCIAL) values (1, 10, 'Caio', '1111', 'caio@x', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, "
            "ST_EMAIL_PRINCIPAL, ST_CONTATO_COBRANCA) values (2, 10, 'Dora', '2222', 'dora@x', 'S', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL, "
            "ST_CONTATO_COBRANCA, ST_CONTATO_ENTREGA) values (3, 10, 'Eva', '3333', 'eva@x', 's', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, "
            "ST_COBRANCA, NO_LATITUDE_MAP) values (100, 10, '01001000', 1, 'Rua A', 'S', 'S', -23.5505199)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA, "
            "NO_LATITUDE_MAP) values (101, 10, '20040002', 2, 'Rua B', 'S', -22.9068467)",
            "insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, CD_RECEITA_PIS, NO_CAMPO_REG_M200) "
            "values (1, 10, '810902', 12)",
            "insert into TAB_ST_PESSOA (ID_ST_PESSOA, DS_ST_PESSOA) values (9008, 'Bloqueado')",
            "insert into FIX_POTENCIAL (ID_POTENCIAL, DS_POTENCIAL) values (9009, 'Alto')",
            "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (4317103, 'SANT''ANA DO LIVRAMENTO', 'RS')",
            "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (1, 'VILA DE NOME BEM COMPRIDO DE TESTES', 'MG')",
            "insert into TAB_MUNICIPIO (ID_MUNICIPIO, NM_CIDADE, SG_ESTADO) values (2, 'VILA DE NOME MUITO MAS MUITO COMPRIDO DE TESTES QUE PASSA DO', 'MG')",
            "insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO) values (7, 'ABC1D23')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_PRO_VENDA, "
            "ST_RESTRICAO_PRO_SEG, ST_RESTRICAO_CLI, ST_PERMITIR_EDITAR_PRECO_OP_COM, ST_PERMITIR_ACESSO_CUSTO_OP_COM) "
            "values (5, 'Carla', 1, 'CARLA', 20, 'S', 'N', 'S', 'S', 's')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_PERMITIR_ALTERAR_CLIENTE_VEN) "
            "values (6, 'Davi', 1, 'DAVI', 'S')",
        }, &c.IBDezeridi);
        // Without this commit the rows would be lost to the rollback in the first TearDown, and
        // readers working on another transaction of the connection would not see them at all.
        c.IBTransaction.commit();
    }
};

// Pins how the one-column readers treat blanks, NULL and a missing person. Trimming differs by
// reader, so a change to shared reading code can break some rows while others still pass.
TEST_F(UnValoresPessoa, PersonColumns)
{
    // Code and name lose their outer blanks, but the search name keeps them, and LeCampoPessoa
    // returns even the name as stored: "  Ana Souza  " against "Ana Souza". Integers and amounts
    // give 0 for NULL, and an absent person yields empty text or the date 1899-12-30. The credit
    // flag matches 'S' exactly, so person 11's 's' gives "N", as do NULL and person 99.
    check({
        {"cnpj_cpf", [] { return RetornaCNPJCPFPessoa(10); }, "12345678000195"},
        {"tipo", [] { return RetornaTipoPessoa(10); }, "J"},
        {"objeto_contrato", [] { return RetornaObjetoContrato(10); }, "Obra"},
        {"nome_pesquisa_untrimmed", [] { return RetornaNomePesquisaPessoa(10); }, " ANA "},
        {"codigo_trimmed", [] { return RetornaCodigoPessoa(10); }, "C10"},
        {"nome_trimmed", [] { return RetornaNomePessoa(10); }, "Ana Souza"},
        {"vendedor", [] { return num(RetornaVendedorPessoa(10)); }, "20"},
        {"nat_operacao", [] { return num(RetornaNatOperacaoPessoa(10)); }, "1"},
        {"grupo_empresa", [] { return num(RetornaGrupoEmpresaPessoa(10)); }, "2"},
        {"tabela_preco", [] { return num(RetornaTabelaPrecoPessoa(10)); }, "3"},
        {"servico", [] { return num(RetornaServicoPessoa(10)); }, "4"},
        {"regiao_venda", [] { return num(RetornaRegiaoVendaPessoa(10)); }, "5"},
        {"regiao_venda2", [] { return num(RetornaRegiaoVenda2Pessoa(10)); }, "6"},
        {"comissao_escalonamento", [] { return num(RetornaComissaoEscalonamentoPessoa(10)); }, "7"},
        {"situacao", [] { return num(RetornaSituacaoPessoa(10)); }, "9008"},
        {"potencial", [] { return num(RetornaPotencialPessoa(10)); }, "9009"},
        {"codigo_auvo", [] { return num(RetornaCodigoAuvoPessoa(10)); }, "4321"},
        {"categoria_empresa", [] { return RetornaCategoriaEmpresaPessoa(10); }, "S"},
        {"representante", [] { return RetornaRepresentantePessoa(10); }, "N"},
        {"cnpj_xml_nfe", [] { return RetornaCNPJCPFXmlNFePessoa(10); }, "99887766000100"},
        {"antecipar_vencto", [] { return RetornaAnteciparVenctoDiaUtilPessoa(10); }, "A"},
        {"limite_credito", [] { return RetornaLimiteCreditoPessoa(10).toSql(); }, "1500.55"},
        {"validade_credito", [] { return RetornaValidadeCreditoPessoa(10).toString(Qt::ISODate); }, "2025-03-31T00:00:00"},
        // NULL columns and an absent person.
        {"vendedor_null", [] { return num(RetornaVendedorPessoa(11)); }, "0"},
        {"nome_absent", [] { return RetornaNomePessoa(99); }, ""},
        {"limite_null", [] { return RetornaLimiteCreditoPessoa(11).toSql(); }, "0"},
        {"validade_absent", [] { return RetornaValidadeCreditoPessoa(99).toString(Qt::ISODate); }, "1899-12-30T00:00:00"},
        // The billing-credit flag is "S" or "N", never anything else.
        {"credito_fat_S", [] { return RetornaCreditoFaturamentoPessoa(10); }, "S"},
        {"credito_fat_lower", [] { return RetornaCreditoFaturamentoPessoa(11); }, "N"},
        {"credito_fat_N", [] { return RetornaCreditoFaturamentoPessoa(12); }, "N"},
        {"credito_fat_null", [] { return RetornaCreditoFaturamentoPessoa(20); }, "N"},
        {"credito_fat_absent", [] { return RetornaCreditoFaturamentoPessoa(99); }, "N"},
        // Any column of the table, as stored.
        {"le_campo", [] { return LeCampoPessoa(QStringLiteral("nm_pessoa"), 10); }, "  Ana Souza  "},
        {"le_campo_upper", [] { return LeCampoPessoa(QStringLiteral("NM_PESQUISA"), 10); }, " ANA "},
        {"le_campo_integer", [] { return LeCampoPessoa(QStringLiteral("id_vendedor"), 10); }, "20"},
        {"le_campo_absent", [] { return LeCampoPessoa(QStringLiteral("nm_pessoa"), 99); }, ""},
    });
}

// Looks people up by code and by CNPJ, two keys with opposite rules: the code is compared as
// given, the CNPJ is cleaned first. In both, an id of 0 means that nobody matched.
TEST_F(UnValoresPessoa, PeopleByTextKey)
{
    // Person 10's code is stored as "  C10 ", so the same text with blanks finds it and "C10"
    // gives 0. For the CNPJ, " 12.345.678/0001-95 " is reduced to 12345678000195 before the
    // search, so punctuated and bare forms both give 10. Quotes in either key are plain data: O'K
    // finds person 12, and the text with "or" in it matches nobody.
    check({
        {"codigo_as_given", [] { return num(RetornaIDPessoaPorCodigo(QStringLiteral("  C10 "))); }, "10"},
        {"codigo_not_trimmed", [] { return num(RetornaIDPessoaPorCodigo(QStringLiteral("C10"))); }, "0"},
        {"codigo_with_quote", [] { return num(RetornaIDPessoaPorCodigo(QStringLiteral("O'K"))); }, "12"},
        {"cnpj_punctuated", [] { return num(RetornaIDPessoaPorCNPJ(QStringLiteral(" 12.345.678/0001-95 "))); }, "10"},
        {"cnpj_bare", [] { return num(RetornaIDPessoaPorCNPJ(QStringLiteral("12345678000195"))); }, "10"},
        {"cnpj_absent", [] { return num(RetornaIDPessoaPorCNPJ(QStringLiteral("11.111.111/1111-11"))); }, "0"},
        {"cnpj_injection_inert", [] { return num(RetornaIDPessoaPorCNPJ(QStringLiteral("' or '1'='1"))); }, "0"},
        {"pesquisa_por_cnpj", [] { return RetornaNomePesquisaPorCNPJ(QStringLiteral("12.345.678/0001-95")); }, " ANA "},
        {"pesquisa_por_cnpj_absent", [] { return RetornaNomePesquisaPorCNPJ(QString()); }, ""},
    });
}

// Covers readers that choose one contact or address among several by a kind code, a kind number or
// a flag column, followed by the EFD, description and vehicle lookups.
TEST_F(UnValoresPessoa, ContactsAndAddresses)
{
    // Phone kinds are 1 collection, 2 commercial and 3 delivery; 0 takes the first contact
    // whatever its flags. Latitude kinds are 1 ST_FATURA, 2 ST_ENTREGA, 3 ST_COBRANCA and 4
    // correspondence, and 9 falls to the first address. Address 100 has both the ST_FATURA and
    // ST_COBRANCA flags, so kinds 1 and 3 agree. Person 10 has no correspondence address, hence
    // 0.0000000 for kind 4. Column names are accepted in either case.
    check({
        {"email_comercial", [] { return RetornaEmailContato(10, QStringLiteral("CM")); }, "caio@x"},
        {"email_principal", [] { return RetornaEmailContato(10, QStringLiteral("PR")); }, "dora@x"},
        {"email_cobranca", [] { return RetornaEmailContato(10, QStringLiteral("CB")); }, "dora@x"},
        {"email_none", [] { return RetornaEmailContato(11, QStringLiteral("CM")); }, ""},
        // Contact 3 holds "s" for collection: not counted.
        {"existe_cobranca", [] { return num(ExisteContatoCobranca(10)); }, "1"},
        {"existe_cobranca_none", [] { return num(ExisteContatoCobranca(11)); }, "0"},
        {"fone_cobranca", [] { return RetornaFoneContatoPessoa(10, 1); }, "2222"},
        {"fone_comercial", [] { return RetornaFoneContatoPessoa(10, 2); }, "1111"},
        {"fone_entrega", [] { return RetornaFoneContatoPessoa(10, 3); }, "3333"},
        {"fone_any_kind_first_contact", [] { return RetornaFoneContatoPessoa(10, 0); }, "1111"},
        {"fone_none", [] { return RetornaFoneContatoPessoa(11, 1); }, ""},
        {"endereco_entrega", [] { return num(RetornaIdEnderecoPessoa(10, QStringLiteral("st_entrega"))); }, "101"},
        {"endereco_fatura_upper", [] { return num(RetornaIdEnderecoPessoa(10, QStringLiteral("ST_FATURA"))); }, "100"},
        {"endereco_flag_unset", [] { return num(RetornaIdEnderecoPessoa(10, QStringLiteral("st_corresp"))); }, "0"},
        {"endereco_no_address", [] { return num(RetornaIdEnderecoPessoa(11, QStringLiteral("st_entrega"))); }, "0"},
        {"latitude_fatura", [] { return num(RetornaLatitudeEnderecoPessoa(10, 1)); }, "-23.5505199"},
        {"latitude_entrega", [] { return num(RetornaLatitudeEnderecoPessoa(10, 2)); }, "-22.9068467"},
        {"latitude_cobranca", [] { return num(RetornaLatitudeEnderecoPessoa(10, 3)); }, "-23.5505199"},
        {"latitude_corresp_none", [] { return num(RetornaLatitudeEnderecoPessoa(10, 4)); }, "0.0000000"},
        {"latitude_any_kind_first", [] { return num(RetornaLatitudeEnderecoPessoa(10, 9)); }, "-23.5505199"},
        {"efd_text", [] { return LeCampoPessoaEFD(10, QStringLiteral("CD_RECEITA_PIS")); }, "810902"},
        {"efd_integer_lower", [] { return LeCampoPessoaEFD(10, QStringLiteral("no_campo_reg_m200")); }, "12"},
        {"efd_no_row", [] { return LeCampoPessoaEFD(11, QStringLiteral("CD_RECEITA_PIS")); }, ""},
        {"situacao", [] { return RetornaDescricaoSituacaoPessoa(9008); }, "Bloqueado"},
        {"situacao_none", [] { return RetornaDescricaoSituacaoPessoa(9999); }, ""},
        {"potencial", [] { return RetornaDescricaoPotencial(9009); }, "Alto"},
        {"potencial_none", [] { return RetornaDescricaoPotencial(9999); }, ""},
        {"veiculo_trimmed", [] { return num(RetornaIdVeiculo(QStringLiteral(" ABC1D23  "))); }, "7"},
        {"veiculo_none", [] { return num(RetornaIdVeiculo(QStringLiteral("A'B"))); }, "0"},
    });
}

// A column name cannot be bound as a query parameter, so these readers have to check the name they
// are given. A name they do not accept must end in DatabaseError, not in an empty result that
// looks like missing data.
TEST_F(UnValoresPessoa, NamesFromTheCallerAreChecked)
{
    // Being a real column is not enough. CD_RECEITA_PIS belongs to the EFD table, so LeCampoPessoa
    // refuses it, and nm_logradouro is in the address table but is not a flag, so
    // RetornaIdEnderecoPessoa refuses it. Contact kinds are case-sensitive, unlike column names:
    // "CM" is accepted elsewhere, "cm" throws. Text that holds more than a bare name is refused as
    // well.
    const struct {
        const char* name;
        // Returns void because the value read does not matter here; what counts is whether the
        // call throws.
        std::function<void()> call;
    } rows[] = {
        {"email_unknown_kind", [] { RetornaEmailContato(10, QStringLiteral("cm")); }},
        {"campo_unknown", [] { LeCampoPessoa(QStringLiteral("nm_inexistente"), 10); }},
        {"campo_other_table", [] { LeCampoPessoa(QStringLiteral("CD_RECEITA_PIS"), 10); }},
        {"campo_statement", [] { LeCampoPessoa(QStringLiteral("nm_pessoa from cad_pessoa union select ds_senha"), 10); }},
        {"efd_other_table", [] { LeCampoPessoaEFD(10, QStringLiteral("nm_pessoa")); }},
        {"endereco_not_a_flag", [] { RetornaIdEnderecoPessoa(10, QStringLiteral("nm_logradouro")); }},
        {"endereco_condition", [] { RetornaIdEnderecoPessoa(10, QStringLiteral("st_entrega = 'S' or 1")); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(row.call(), DatabaseError);
    }
}

// The e-mail and address readers must work on the same transaction as the forms, so that a form
// sees what it has just applied. Moving them to another transaction would make the first two
// checks fail.
TEST_F(UnValoresPessoa, FormsTransactionReaders)
{
    // A contact and an address the person form applied but did not commit
    // (TearDown rolls them back).
    testsupport::execute({"insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_CONTATO_COMERCIAL) "
             "values (50, 12, 'Novo', 'novo@x', 'S')",
             "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA) "
             "values (150, 12, '01001000', 1, 'Rua C', 'S')"}, &shared::mainConnection().IBDezeridi);
    // Person 12 has no committed contact, so this address can only come from the pending row 50.
    EXPECT_EQ(RetornaEmailContato(12, QStringLiteral("CM")), QStringLiteral("novo@x"));
    // Likewise 150 is the pending address; with committed data alone the reader would return 0.
    EXPECT_EQ(RetornaIdEnderecoPessoa(12, QStringLiteral("st_entrega")), 150);
    EXPECT_EQ(RetornaFoneContatoPessoa(12, 0), QString());  // general transaction: not there yet
}

// The municipality is found by name and state together, and its id comes back as text, empty when
// nothing matches. The rows pass a transaction in one case and nullptr in the others, so both
// forms of the call stay covered.
TEST_F(UnValoresPessoa, RetornaIdMunicipio)
{
    auto& c = shared::mainConnection();
    // Longer than 30 characters, so the lookup finds id 1 only if it does not shorten the name to
    // 30.
    const QString longo = QStringLiteral("Vila de Nome Bem Comprido de Testes");  // 35 characters
    // Name and state are upper-cased and the name is trimmed before the search: " sant'ana do
    // livramento " with "rs" finds the row stored as SANT'ANA DO LIVRAMENTO, RS. The last row
    // reuses a name that exists in MG with the state SP and gets empty text, so the name alone is
    // not enough.
    check({
        {"apostrophe_lower_case", [&] { return RetornaIdMunicipio(QStringLiteral(" sant'ana do livramento "),
                                                                  QStringLiteral("rs"), c.IBDezeridi, &c.IBT_Gen); },
         "4317103"},
        {"beyond_30_characters", [&] { return RetornaIdMunicipio(longo, QStringLiteral("MG"), c.IBDezeridi, nullptr); }, "1"},
        {"first_60_characters",
         [&] {
             // The name is cut to 60 characters before the search. Here the cut falls inside "Dos"
             // and leaves a text ending in "PASSA DO", which is exactly the stored name of
             // municipality 2.
             return RetornaIdMunicipio(QStringLiteral("Vila de Nome Muito mas Muito Comprido de Testes que Passa Dos Limites"),
                                       QStringLiteral("MG"), c.IBDezeridi, nullptr);
         },
         "2"},
        {"other_state", [&] { return RetornaIdMunicipio(longo, QStringLiteral("SP"), c.IBDezeridi, nullptr); }, ""},
    });
}

// Pins two kinds of user flag: restrictions come back as the stored text, while permissions become
// booleans that are true for an exact 'S'.
TEST_F(UnValoresPessoa, Users)
{
    // A NULL restriction gives empty text, not "N", whereas a NULL permission gives false. User
    // 5's cost permission is stored as 's' and so counts as false. The representative check goes
    // from the user to the linked person: user 5 leads to person 20, whose CT_REPRESENT is 'S',
    // and user 6 has no person, so the answer is false. The group is not inserted by this suite,
    // so it must already be in the test database.
    check({
        {"nome", [] { return RetornaNomeUsuario(5); }, "Carla"},
        {"nome_absent", [] { return RetornaNomeUsuario(99); }, ""},
        {"pessoa", [] { return num(RetornaPessoaUsuario(5)); }, "20"},
        {"pessoa_null", [] { return num(RetornaPessoaUsuario(6)); }, "0"},
        {"restricao_venda", [] { return RestricaoProdutosVenda(5); }, "S"},
        {"restricao_segmento", [] { return RestricaoProdutosSegmento(5); }, "N"},
        {"restricao_cliente", [] { return RetornaRestricaoClienteUsuario(5); }, "S"},
        {"restricao_cliente_null", [] { return RetornaRestricaoClienteUsuario(6); }, ""},
        {"editar_preco", [] { return flagText(PermiteEditarPrecoOperacao(5)); }, "true"},
        {"editar_preco_null", [] { return flagText(PermiteEditarPrecoOperacao(6)); }, "false"},
        {"acesso_custo_lower_s", [] { return flagText(PermiteAcessoCustoOperacao(5)); }, "false"},
        {"alterar_cliente_vendedor", [] { return flagText(PermiteAlterarClienteVendedor(6)); }, "true"},
        {"alterar_cliente_vendedor_null", [] { return flagText(PermiteAlterarClienteVendedor(5)); }, "false"},
        {"representante", [] { return flagText(VerificaUsuarioRepresentante(5)); }, "true"},
        {"representante_without_person", [] { return flagText(VerificaUsuarioRepresentante(6)); }, "false"},
        {"grupo_trimmed", [] { return num(RetornaIDGrupoUsuarioPorNome(QStringLiteral("  ADMINISTRADORES "))); }, "1"},
        {"grupo_absent", [] { return num(RetornaIDGrupoUsuarioPorNome(QStringLiteral("x' or '1'='1"))); }, "0"},
    });
}

// The two databases disagree about user 5, 'N' in the login copy and 'S' in the main one, so the
// value returned shows which connection was read.
TEST_F(UnValoresPessoa, RestricaoClienteDuringLogin)
{
    // The start-up form's own connection, to a copy where user 5 is not
    // restricted: while it is set, the read goes there.
    platform::db::Database login;
    // Declared after the database it points to, so it is destroyed first.
    platform::db::Transaction loginTransaction(&login);
    login.setDefaultTransaction(&loginTransaction);
    // The name has to be set before connect(), which opens whatever database is named at that
    // moment.
    login.setDatabaseName(testsupport::freshDatabase(QStringLiteral("login")));
    login.connect();
    testsupport::execute({"insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_CLI) "
                    "values (5, 1, 'CARLA', 'N')"}, &login);
    // Committed before the connection is handed over, so the row does not depend on this
    // transaction staying open.
    loginTransaction.commit();

    // This is shared state, and it keeps a pointer to a local object: while it is set, the
    // restriction reader uses the login connection.
    shared::setLoginConnection(&login);
    // The result is kept and checked later, so that nothing stands between the read and the reset.
    const QString duringLogin = RetornaRestricaoClienteUsuario(5);
    // Must happen before login goes out of scope, or later reads in the same process would follow
    // a dangling pointer. It also lets the second check below reach the main connection.
    shared::setLoginConnection(nullptr);
    EXPECT_EQ(duringLogin, QStringLiteral("N"));
    // With the pointer cleared, the same call goes back to the main connection and its 'S'.
    EXPECT_EQ(RetornaRestricaoClienteUsuario(5), QStringLiteral("S"));
    login.disconnect();
}

}  // namespace
