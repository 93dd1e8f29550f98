#include "people/UnPesquisaAvancadaPessoas.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using people::CriteriosPesquisaPessoa;

namespace {

// 9701 "JOAO DA SILVA" client and supplier, billed in city 9901 at "AV
// BRASIL" 12A, Centro, phone 5555-1234, joao@alfa.com.br; 9702 "MARIA
// D'AVILA" client only, seller 9703, group 9801, at "RUA D'OURO" (CEP
// 01234000) in city 9902; 9703 "OFICINA SILVA" not a client. User 97 is
// restricted to his clients and has no person.
class PesquisaAvancadaPessoas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::gravaComitado({
            QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('ZY', 'TESTE', 2)"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9901, 'Alfa', 'ZY')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9902, 'Beta', 'ZY')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR) values"
                           " (9701, 'JOAO DA SILVA', 'Joao', 'S', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA, NM_GRUPO_EMPRESA) values (9801, 'GRUPO D')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR, ID_VENDEDOR,"
                           " ID_GRUPO_EMPRESA) values (9702, 'MARIA D''AVILA', 'Maria', 'S', 'N', 9703, 9801)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR) values"
                           " (9703, 'OFICINA SILVA', 'Oficina', 'N', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " NM_BAIRRO, ST_FATURA) values (9701, 9701, '09999000', 9901, 'AV BRASIL', '12A', 'Centro', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                           " values (9702, 9702, '01234000', 9902, 'RUA D''OURO', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                           " values (9703, 9703, '01234000', 9901, 'RUA D''OURO II', 'N')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL) values"
                           " (9701, 9701, 'Joao', '5555-1234', 'joao@alfa.com.br')"),
            QStringLiteral("insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_CLI)"
                           " values (97, 'Restrito', 1, 'RESTRITO', 'S')"),
        });
    }
    // The persons the statement lists (ids of this suite only, in order).
    static QStringList lista(const people::PesquisaPessoas& p)
    {
        platform::db::Query q(&shared::mainConnection().IBDezeridi);
        shell::AbrePesquisa(q, p.sql);
        QStringList ids;
        for (q.first(); !q.eof(); q.next()) {
            const int id = q.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
            if (id >= 9701 && id <= 9703)
                ids << QString::number(id);
        }
        return ids;
    }
};

TEST_F(PesquisaAvancadaPessoas, ListaDePessoasEDeEnderecos)
{
    struct Caso {
        const char* nome;
        CriteriosPesquisaPessoa c;
        bool endereco;
        QStringList ids;
    };
    auto criterio = [](auto preenche) {
        CriteriosPesquisaPessoa c;
        preenche(c);
        return c;
    };
    const Caso casos[] = {
        {"palavras em outra ordem", criterio([](auto& c) { c.nome = QStringLiteral("silva joao"); }), false, {"9701"}},
        {"mesmas palavras nos endereços",
         criterio([](auto& c) {
             c.nome = QStringLiteral("silva joao");
             c.mostrarEnderecos = true;
         }),
         true, {}},
        {"apóstrofo no nome", criterio([](auto& c) { c.nome = QStringLiteral("d'avila"); }), false, {"9702"}},
        {"apóstrofo no endereço", criterio([](auto& c) { c.endereco = QStringLiteral("rua d'ouro"); }), true, {"9702", "9703"}},
        {"só o CEP pede os endereços", criterio([](auto& c) { c.cep = QStringLiteral("01234"); }), true, {"9702", "9703"}},
        {"cidade pelo endereço de faturamento", criterio([](auto& c) { c.cidade = 9901; }), false, {"9701"}},
        {"cliente e fornecedor",
         criterio([](auto& c) {
             c.apenasCategorias = true;
             c.categorias[people::PesqCliente] = c.categorias[people::PesqFornecedor] = true;
         }),
         false, {"9701"}},
        {"fone", criterio([](auto& c) { c.fone = QStringLiteral("1234"); }), false, {"9701"}},
        {"um % digitado é só um caractere", criterio([](auto& c) { c.nome = QStringLiteral("%"); }), false, {}},
        {"número inteiro, com bairro",
         criterio([](auto& c) {
             c.numero = QStringLiteral("12a");
             c.bairro = QStringLiteral("centro");
         }),
         true, {"9701"}},
        {"vendedor, grupo e estado escolhidos",
         criterio([](auto& c) {
             c.representante = 9703;
             c.grupoFinanceiro = 9801;
             c.estado = QStringLiteral("ZY");
         }),
         false, {"9702"}},
        {"e-mail", criterio([](auto& c) { c.email = QStringLiteral("@alfa"); }), false, {"9701"}},
        {"fone nos endereços",
         criterio([](auto& c) {
             c.fone = QStringLiteral("1234");
             c.mostrarEnderecos = true;
         }),
         true, {"9701"}},
    };
    for (const Caso& k : casos) {
        const people::PesquisaPessoas p = people::MontaPesquisaAvancadaPessoas(k.c, QString());
        EXPECT_EQ(p.endereco, k.endereco) << k.nome;
        EXPECT_EQ(lista(p), k.ids) << k.nome;
        // What was typed is a value, never statement text.
        for (const QString& digitado : {k.c.nome, k.c.endereco, k.c.numero, k.c.cep, k.c.bairro, k.c.fone, k.c.email, k.c.estado})
            if (!digitado.trimmed().isEmpty()) {
                EXPECT_FALSE(p.sql.text.contains(digitado.trimmed(), Qt::CaseInsensitive)) << k.nome;
            }
    }
}

TEST_F(PesquisaAvancadaPessoas, UsuarioRestritoSemPessoaVeSoQuemNaoEhCliente)
{
    CriteriosPesquisaPessoa c;
    EXPECT_EQ(lista(people::MontaPesquisaAvancadaPessoasUsuario(c, 97)), QStringList{QStringLiteral("9703")});
    c.mostrarEnderecos = true;
    EXPECT_EQ(lista(people::MontaPesquisaAvancadaPessoasUsuario(c, 97)), QStringList{QStringLiteral("9703")});
}

}  // namespace
