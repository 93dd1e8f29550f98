#include "ImportaPessoasTest.h"

namespace {

// Billing (1), delivery (2) or collection (3) address cells of a row.
void bloco(LinhaPessoa& l, int b, const QString& rua, const QString& cep, const QString& cidade = QStringLiteral("São Paulo"),
           const QString& uf = QStringLiteral("SP"), const QString& pais = QStringLiteral("Brasil"), const QString& numero = "10")
{
    const int c = 52 + 9 * (b - 1);
    l[c] = rua;
    l[c + 1] = numero;
    l[c + 4] = cep;
    l[c + 5] = cidade;
    l[c + 6] = uf;
    l[c + 7] = pais;
}

struct CasoLigacao {
    const char* nome;
    std::vector<LinhaPessoa> linhas;
    const char* consulta;
    const char* esperado;
    const char* antes = nullptr;  // a statement of the case's own fixture
};

TEST_F(ImportaPessoasSuite, CadastrosLigados)
{
    const std::vector<CasoLigacao> casos = {
        {"vendedor achado entre os vendedores", {{{2, "Nova"}, {82, "222.222.222-22"}}},
         "select id_vendedor from cad_pessoa where nm_pessoa = 'Nova'", "3"},
        {"dois com o número, o vendedor ligado", {{{2, "Nova"}, {82, "222.222.222-22"}}},
         "select p.id_vendedor || (select count(*) from cad_pessoa where no_cnpj_cpf = '22222222222' and ct_represent = 'S')"
         " from cad_pessoa p where p.nm_pessoa = 'Nova'",
         "31", "insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, no_cnpj_cpf, tp_pessoa, ct_represent)"
               " values (0, 'Antes', 'C0', '22222222222', 'F', 'N')"},
        {"pessoa achada vira vendedor", {{{2, "Nova"}, {82, "111.111.111-11"}}},
         "select p.id_vendedor || v.ct_represent || v.nm_pessoa from cad_pessoa p join cad_pessoa v on v.id_pessoa = p.id_vendedor"
         " where p.nm_pessoa = 'Nova'",
         "1SAlfa"},
        {"vendedor criado", {{{2, "Nova"}, {82, "12345678901"}}},
         "select v.nm_pessoa || '|' || v.nm_pesquisa || '|' || v.tp_pessoa || v.ct_represent || v.ct_transport || v.st_ativo_inativo"
         " || '|' || iif(coalesce(v.cd_pessoa, '') = '', 'sem código', 'com código') from cad_pessoa p"
         " join cad_pessoa v on v.id_pessoa = p.id_vendedor where p.nm_pessoa = 'Nova'",
         "Vendedor 12345678901|Vendedor 12345678901|FSNS|com código"},
        {"vendedor criado e depois a sua linha: completado por ela",
         {{{2, "Nova"}, {82, "12345678901"}},
          {{2, "Vera Vendas"}, {4, "V9"}, {21, "123.456.789-01"}, {30, "05/06/2019"}, {31, "S"}, {32, "Vera"}}},
         "select count(*) || '|' || max(v.nm_pessoa) || '|' || max(v.cd_pessoa) || '|' || max(v.dt_cadastro) || '|'"
         " || max(v.ct_represent) || max(v.st_trib_pis) || '|' || max(p.id_vendedor - v.id_pessoa)"
         " || '|' || (select count(*) from cad_contato_pessoa c where c.id_pessoa = max(v.id_pessoa))"
         " from cad_pessoa v join cad_pessoa p on p.nm_pessoa = 'Nova' where v.no_cnpj_cpf = '12345678901'",
         "1|Vera Vendas|V9|2019-06-05|SS|0|1"},
        {"transportadora de 14 caracteres é jurídica", {{{2, "Nova"}, {85, "12.345.678/0001-99"}}},
         "select t.nm_pessoa || '|' || t.tp_pessoa || t.ct_transport || t.ct_represent from cad_pessoa p"
         " join cad_pessoa t on t.id_pessoa = p.id_transportadora where p.nm_pessoa = 'Nova'",
         "Transportadora 12345678000199|JSN"},
        {"duas regiões iguais, uma região", {{{2, "Nova"}, {80, "Norte"}, {81, "Norte"}}},
         "select trim(iif(id_regiao_venda = id_regiao_venda2, 'iguais', 'diferentes')) || (select count(*) from tab_regiao_venda)"
         " from cad_pessoa where nm_pessoa = 'Nova'",
         "iguais1"},
        {"grupo que difere em maiúsculas é outro", {{{2, "Nova"}, {83, "Grupo A"}}, {{2, "Outra"}, {83, "grupo a"}}, {{2, "Mais"}, {83, "Grupo A"}}},
         "select (select count(*) from tab_grupo_empresa) || '/' || count(distinct id_grupo_empresa) from cad_pessoa"
         " where id_grupo_empresa is not null",
         "2/2"},
        {"atividade e tabela de preço", {{{2, "Nova"}, {79, "Comércio"}, {84, "Balcão"}}},
         "select a.nm_atividade || '|' || t.ds_tabela_preco from cad_pessoa p join tab_atividade a on a.id_atividade = p.id_atividade"
         " join tab_tabela_preco t on t.id_tabela_preco = p.id_tabela_preco where p.nm_pessoa = 'Nova'",
         "Comércio|Balcão"},
        {"nome de cadastro longo demais deixa sem ligação", {{{2, "Nova"}, {80, QString(40, QLatin1Char('R'))}}},
         "select coalesce(id_regiao_venda, 0) || '/' || (select count(*) from tab_regiao_venda) from cad_pessoa where nm_pessoa = 'Nova'",
         "0/0"},
    };
    for (const CasoLigacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        if (caso.antes) {
            testsupport::execute({QString::fromUtf8(caso.antes)});
            shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
        }
        const imports::ResultadoQuadro r = importa(caso.linhas);
        EXPECT_EQ(r.gravados, int(caso.linhas.size()));
        EXPECT_TRUE(r.entradas.empty()) << tipos(r).join(';').toStdString();
        EXPECT_EQ(valor(caso.consulta), QString::fromUtf8(caso.esperado));
    }
}

// The addresses of the person named: street, CEP, the billing, delivery
// and collection flags, the city's name and state, in key order.
QString enderecos(const QString& nome)
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    tr.start();
    QStringList l;
    for (platform::db::Rows r = platform::db::open(
             tr,
             QStringLiteral("select e.nm_logradouro, e.no_cep, e.st_fatura || e.st_entrega || e.st_cobranca, c.nm_cidade, c.sg_estado"
                            " from cad_end_pessoa e join cad_pessoa p on p.id_pessoa = e.id_pessoa"
                            " join tab_cidade c on c.id_cidade = e.id_cidade where p.nm_pessoa = :n order by e.id_end_pessoa"),
             {{"n", nome}});
         !r.eof(); r.next())
        l << QStringList{r[0].asString(), r[1].asString(), r[2].asString(), r[3].asString(), r[4].asString()}.join(QLatin1Char('|'));
    return l.join(QStringLiteral("; "));
}

struct CasoEndereco {
    const char* nome;
    LinhaPessoa linha;
    const char* esperado;
    QStringList log;
    const char* registros = "1/1/1";  // countries, states, cities afterwards
};

TEST_F(ImportaPessoasSuite, EnderecosEContatos)
{
    const QString cepVazio = QStringLiteral(
        "Informação cadastrada com alteração / O CEP não estava cadastrado, e foi preenchido com 00000000, no endereço 1");
    const QString semCidade =
        QStringLiteral("Faltou Informação / Não tem o Nome da Cidade ou do Estado do endereço 1. Este endereço não foi incluído.");
    std::vector<CasoEndereco> casos;
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Rua A", "01000-000");
        casos.push_back({"só o de faturamento vale pelos três", l, "Rua A|01000000|SSS|São Paulo|SP", {}});
    }
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Rua A", "01000-000");
        bloco(l, 2, "rua a", "01000000");
        casos.push_back({"faturamento igual à entrega, um endereço", l, "Rua A|01000000|SSS|São Paulo|SP", {}});
    }
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Rua A", "12.345-678");
        bloco(l, 2, "Rua B", "123456789012");
        bloco(l, 3, "Rua C", "01000000");
        casos.push_back({"três blocos, três endereços",
                         l, "Rua A|12345678|SNN|São Paulo|SP; Rua B|12345012|NSN|São Paulo|SP; Rua C|01000000|NNS|São Paulo|SP", {}});
    }
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Calle 1", "2000", "Rosario", "xx", "Argentina");
        casos.push_back({"estado XX na Argentina", l, "Calle 1|2000|SSS|ROSARIO|XX", {}, "2/2/2"});
    }
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Rua A", "", "", "", "");
        casos.push_back({"cidade, estado e país vazios", l, "", {semCidade}});
    }
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Rua A", "");
        casos.push_back({"sem CEP", l, "Rua A|00000000|SSS|São Paulo|SP", {cepVazio}});
    }
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Rua A", "");
        bloco(l, 2, "Rua A", "");
        casos.push_back({"sem CEP na mesma rua, um endereço", l, "Rua A|00000000|SSS|São Paulo|SP", {cepVazio}});
    }
    for (const CasoEndereco& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        const imports::ResultadoQuadro r = importa({caso.linha});
        EXPECT_EQ(r.gravados, 1);
        EXPECT_EQ(tipos(r), caso.log);
        EXPECT_EQ(enderecos(QStringLiteral("Nova")), QString::fromUtf8(caso.esperado));
        EXPECT_EQ(valor("select (select count(*) from tab_pais) || '/' || (select count(*) from tab_estado) || '/'"
                        " || (select count(*) from tab_cidade) from rdb$database"),
                  QString::fromUtf8(caso.registros));
    }
    // The registers "XX" with Argentina made, in capitals.
    reinicia();
    {
        LinhaPessoa l{{2, "Nova"}};
        bloco(l, 1, "Calle 1", "2000", "Rosario", "xx", "Argentina");
        importa({l});
    }
    EXPECT_EQ(valor("select e.nm_estado || '|' || e.id_st_estado || '|' || p.nm_pais from tab_estado e join tab_pais p"
                    " on p.id_pais = e.id_pais where e.sg_estado = 'XX'"),
              QStringLiteral("ESTADO XX|3|ARGENTINA"));

    // Contacts: the first with its roles, the second without e-mail plain.
    reinicia();
    importa({{{2, "Nova"}, {32, "Ana"}, {33, "1133334444"}, {34, "ana@x.com"}, {35, "02/01/1990"}, {36, "Bia"}, {37, "1155556666"}}});
    EXPECT_EQ(valor("select list(c.nm_contato || ':' || c.st_email_nfe || c.st_email_comissao || c.st_contato_cobranca"
                    " || c.st_contato_comercial || c.st_email_principal || c.st_fone_principal || c.st_fax_principal || ':'"
                    " || coalesce(cast(c.dt_nascimento as varchar(10)), '-'), ';') from (select * from cad_contato_pessoa"
                    " order by id_contato_pessoa) c"),
              QStringLiteral("Ana:SSSSSSS:1990-01-02;Bia:NNNNNNN:-"));

    // A contact the register cannot hold is left out with a line in the log.
    reinicia();
    {
        const QString longo = QString(300, QLatin1Char('X'));
        const imports::ResultadoQuadro r = importa({{{2, "Nova"}, {32, "Ana"}, {36, longo}, {40, "Cid"}}});
        EXPECT_EQ(r.gravados, 1);
        EXPECT_EQ(tipos(r), QStringList{QStringLiteral("Informação não cadastrada / O contato 2 (") + longo
                                        + QStringLiteral(") não pôde ser gravado e ficou de fora")});
        EXPECT_EQ(valor("select list(nm_contato, ';') from (select * from cad_contato_pessoa order by id_contato_pessoa)"),
                  QStringLiteral("Ana;Cid"));
    }

    // A person with a contact and an address gets neither from the sheet.
    reinicia();
    testsupport::execute({QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato) values (900, 1, 'Já')"),
                          QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, nm_logradouro, no_cep, id_cidade)"
                                         " values (900, 1, 'Antiga', '00000000', 100)")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    {
        LinhaPessoa l{{2, "Alfa"}, {21, "11111111111"}, {32, "Nova"}};
        bloco(l, 1, "Rua Nova", "01000000");
        const imports::ResultadoQuadro r = importa({l}, imports::BuscaPessoa::CnpjCpf, true);
        EXPECT_EQ(r.gravados, 1);
    }
    EXPECT_EQ(valor("select count(*) from cad_contato_pessoa where id_pessoa = 1"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) || nm_logradouro from cad_end_pessoa where id_pessoa = 1 group by nm_logradouro"),
              QStringLiteral("1Antiga"));

    // A birth date that is not a date: the row keeps nothing.
    reinicia();
    const imports::ResultadoQuadro r = importa({{{2, "Nova"}, {32, "Ana"}, {35, "amanhã"}}});
    EXPECT_EQ(r.gravados, 0);
    EXPECT_EQ(valor("select count(*) from cad_pessoa where nm_pessoa = 'Nova'"), QStringLiteral("0"));
}

}  // namespace
