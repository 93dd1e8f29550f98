// The capture of a store order up to its customer, on a database made as a
// new installation makes it, the store answered on 127.0.0.1: the answers
// that are no order, the order's refusals, the customer found by CPF or
// registered, and a known customer's register kept in line with the order.

#include "PedidoLojaFixture.h"
#include "integrations/UnCapturaPedidoLoja.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace integrations;
using namespace lojafixture;

namespace {

using CapturaPedidoLojaTest = CapturaLojaSuite;

TEST_F(CapturaPedidoLojaTest, AnswersThatAreNoOrderAreRefusedAndWriteNothing)
{
    const int pessoas = conta(QStringLiteral("cad_pessoa"));
    struct Caso {
        const char* nome;
        int status;
        QByteArray corpo;
        const char* mensagem;
    };
    const QByteArray inteiro = pedidoXml();
    for (const Caso& c : {Caso{"404", 404, "nada", "Arquivo não encontrado"},
                          Caso{"50 MB", 200, QByteArray(50 * 1024 * 1024, 'x'), "Arquivo não encontrado"},
                          Caso{"bytes", 200, QByteArray("<DATA>\x81\x8d</DATA>"), "Arquivo não encontrado"},
                          Caso{"vazio", 200, QByteArray(), "Arquivo não encontrado"},
                          Caso{"truncado", 200, inteiro.left(inteiro.size() / 2), "incompleto"}}) {
        SCOPED_TRACE(c.nome);
        QDir(pasta()).removeRecursively();
        loja_->set(QStringLiteral("/pedidos/123.xml"), c.status, c.corpo);
        platform::ui::Script::clearShown();
        EXPECT_TRUE(recusado([] { CapturaPedidoLoja(QStringLiteral("123")); }));
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_TRUE(mensagens().constLast().contains(QString::fromUtf8(c.mensagem))) << mensagens().join('|').toStdString();
        EXPECT_EQ(conta(QStringLiteral("cad_pessoa")), pessoas);
        // A refused answer leaves no file; a file that arrived whole but is
        // no order is kept as it came.
        EXPECT_EQ(QFile::exists(pasta() + QStringLiteral("/123.xml")), qstrcmp(c.nome, "truncado") == 0);
    }
    // Numbers that would name a path are refused before anything is asked.
    const int pedidos = loja_->asked().size();
    for (const char* n : {"../x", "a/b", "1234567890123456789012345678901"})
        EXPECT_TRUE(recusado([&] { CapturaPedidoLoja(QString::fromLatin1(n)); }));
    EXPECT_EQ(loja_->asked().size(), pedidos);
    EXPECT_FALSE(QFile::exists(platform::joinPath(platform::programFolder(), QStringLiteral("x"))));
}

TEST_F(CapturaPedidoLojaTest, OrderRefusals)
{
    sql(QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente,"
                       " id_st_nf, dt_emissao, ds_pedido_cliente) values (55, %1, %2, %1, 2, current_date, '123')")
            .arg(kEmpresaLoja)
            .arg(kNaturezaLoja));
    commit();
    EXPECT_TRUE(captura(pedidoXml({{"CPFCOMPRADOR", "99999999999"}})));
    EXPECT_EQ(mensagens().constLast(),
              QStringLiteral("Este pedido foi rejeitado pois este documento ja existe nas operações comerciais."));
    // No number: refused as such, not taken for a duplicate of another
    // order without one, and nothing written.
    const int operacoes = conta(QStringLiteral("mov_nf_comercio"));
    for (const char* numero : {"", " "}) {
        EXPECT_TRUE(captura(pedidoXml({{"NUMEROCOMPRA", QString::fromLatin1(numero)}, {"CPFCOMPRADOR", "99999999999"}})));
        EXPECT_EQ(mensagens().constLast(), QStringLiteral("Este pedido foi rejeitado pois não foi informado o número da compra."));
    }
    // A number longer than the operation keeps: refused, not a database error.
    EXPECT_TRUE(captura(pedidoXml({{"NUMEROCOMPRA", QString(31, QLatin1Char('7'))}})));
    EXPECT_EQ(mensagens().constLast(), QStringLiteral("Este pedido foi rejeitado pois o número da compra tem mais de 30 caracteres."));
    // A phone longer than a contact keeps (a broken element read whole).
    EXPECT_TRUE(captura(pedidoXml({{"NUMEROCOMPRA", "125"}, {"DDDCELULARCOMPRADOR", "11</DDDCELULARCOMPRADOR"}})));
    EXPECT_EQ(mensagens().constLast(), QStringLiteral("Este pedido foi rejeitado pois o telefone celular do comprador"
                                                      " ((11</DDDCELULARCOMPRADOR) 9876-5432) tem mais de 20 caracteres."));
    EXPECT_EQ(conta(QStringLiteral("mov_nf_comercio")), operacoes);
    EXPECT_TRUE(captura(pedidoXml({{"NUMEROCOMPRA", "124"}, {"NOMECOMPRADOR", " "}})));
    EXPECT_EQ(mensagens().constLast(), QStringLiteral("Este pedido foi rejeitado pois não foi informado o nome do cliente."));
    EXPECT_TRUE(captura(pedidoXml({{"NUMEROCOMPRA", "124"}, {"CPFCOMPRADOR", ""}})));
    EXPECT_EQ(mensagens().constLast(), QStringLiteral("Este pedido foi rejeitado pois não foi informado o CPF do cliente."));
    // A birth date that does not convert leaves no customer row.
    EXPECT_TRUE(captura(pedidoXml({{"NUMEROCOMPRA", "124"}, {"ANIVERSARIOCOMPRADOR", "32/13/1980"}})));
    EXPECT_EQ(pessoaCpf(QStringLiteral("12345678909")), 0);
    EXPECT_EQ(conta(QStringLiteral("cad_pessoa"), QStringLiteral("no_cnpj_cpf is not null")), 0);
}

TEST_F(CapturaPedidoLojaTest, NewCustomerWithOneAddressForBillingAndDelivery)
{
    EXPECT_FALSE(captura(pedidoXml({{"RUACOMPRADOR", QString(60, QLatin1Char('R'))}, {"RUAENTREGA", QString(60, QLatin1Char('R'))}})));
    const int id = pessoaCpf(QStringLiteral("12345678909"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(le(QStringLiteral("select nm_pessoa || '|' || ct_cliente || tp_pessoa || id_st_credito || '|' || dt_cadastro"
                                " from cad_pessoa where id_pessoa = %1").arg(id)),
              QStringLiteral("Maria da Silva|SF1|2026-12-16"));
    EXPECT_FALSE(le(QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = %1").arg(id)).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("cad_end_pessoa"), QStringLiteral("id_pessoa = %1").arg(id)), 1);
    EXPECT_EQ(le(QStringLiteral("select st_fatura || st_cobranca || st_entrega || st_corresp || '|' || nm_logradouro || '|'"
                                " || txt_referencia from cad_end_pessoa where id_pessoa = %1").arg(id)),
              QStringLiteral("SSSS|") + QString(50, QLatin1Char('R')) + QStringLiteral("|\rEndereço Original: ")
                  + QString(60, QLatin1Char('R')) + QStringLiteral("\rEndereço Original: ") + QString(60, QLatin1Char('R')));
    EXPECT_EQ(le(QStringLiteral("select c.nm_cidade || c.sg_estado from cad_end_pessoa e join tab_cidade c on c.id_cidade ="
                                " e.id_cidade where e.id_pessoa = %1").arg(id)),
              QStringLiteral("SAO PAULOSP"));
    // Delivery name and phone equal the buyer's: the main contact alone.
    EXPECT_EQ(le(QStringLiteral("select list(no_fone || st_fone_principal || st_email_principal || st_contato_entrega"
                                " || dt_nascimento) from cad_contato_pessoa where id_pessoa = %1").arg(id)),
              QStringLiteral("(11) 1234-5678SSS1980-02-01"));
    EXPECT_TRUE(QFile::exists(pasta() + QStringLiteral("/123.xml")));
    EXPECT_EQ(le(QStringLiteral("select id_destinatario_remetente from mov_nf_comercio where ds_pedido_cliente = '123'")).toInt(),
              id);
}

TEST_F(CapturaPedidoLojaTest, NewCustomerCityAndDeliveryCases)
{
    // An empty state: no city, no address, contacts only.
    EXPECT_FALSE(captura(pedidoXml({{"ESTADOCOMPRADOR", ""}, {"NOMEENTREGA", "João"}})));
    int id = pessoaCpf(QStringLiteral("12345678909"));
    EXPECT_EQ(conta(QStringLiteral("cad_end_pessoa"), QStringLiteral("id_pessoa = %1").arg(id)), 0);
    EXPECT_EQ(le(QStringLiteral("select list(nm_contato || ':' || st_contato_entrega, ';') from (select nm_contato,"
                                " st_contato_entrega from cad_contato_pessoa where id_pessoa = %1 order by id_contato_pessoa)")
                     .arg(id)),
              QStringLiteral("Maria da Silva:N;João:S"));

    // A different delivery address gets its own row; "SELECIONE" as state none.
    for (const auto& [estado, enderecos] : std::vector<std::pair<QString, int>>{{"RJ", 2}, {"Selecione", 1}}) {
        SCOPED_TRACE(estado.toStdString());
        SetUp();
        EXPECT_FALSE(captura(pedidoXml({{"RUAENTREGA", "Av. Atlântica"}, {"CIDADEENTREGA", "Rio de Janeiro"},
                                        {"ESTADOENTREGA", estado}})));
        id = pessoaCpf(QStringLiteral("12345678909"));
        EXPECT_EQ(conta(QStringLiteral("cad_end_pessoa"), QStringLiteral("id_pessoa = %1").arg(id)), enderecos);
        EXPECT_EQ(conta(QStringLiteral("cad_end_pessoa"), QStringLiteral("id_pessoa = %1 and st_entrega = 'S'").arg(id)), 1);
    }
}

// A city whose name has an apostrophe comes without it from the store's
// text; the installed municipality is found all the same, no second one made.
TEST_F(CapturaPedidoLojaTest, ACityWithAnApostropheFindsTheInstalledOne)
{
    const QString instalada = QStringLiteral("select first 1 id_cidade from tab_cidade where nm_cidade = 'ESPIGAO D''OESTE'"
                                             " and sg_estado = 'RO' order by id_cidade");
    if (le(instalada).isEmpty())
        sql(QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado, cd_municipio) values (777101,"
                           " 'ESPIGAO D''OESTE', 'RO', 1100098)"));
    const QString idCidade = le(instalada);
    const int cidades = conta(QStringLiteral("tab_cidade"), QStringLiteral("1 = 1"));
    EXPECT_FALSE(captura(pedidoXml({{"CIDADECOMPRADOR", "Espigão D'Oeste"}, {"ESTADOCOMPRADOR", "RO"},
                                    {"CIDADEENTREGA", "Espigão D'Oeste"}, {"ESTADOENTREGA", "RO"}})));
    const int id = pessoaCpf(QStringLiteral("12345678909"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(le(QStringLiteral("select list(distinct id_cidade) from cad_end_pessoa where id_pessoa = %1").arg(id)),
              idCidade);
    EXPECT_EQ(conta(QStringLiteral("tab_cidade"), QStringLiteral("1 = 1")), cidades);
}

// The customer's block is told once the order is saved: while the message
// is on the screen nothing of the capture is held open.
TEST_F(CapturaPedidoLojaTest, BlockMessagesComeAfterTheOrderIsSaved)
{
    clienteConhecido(QStringLiteral("MARIA DA SILVA"));
    // The store serves the plain order, whatever an earlier case served.
    loja_->set(QStringLiteral("/pedidos/123.xml"), 200, pedidoXml());
    QStringList vistos;
    platform::ui::Script::uninstall();
    platform::ui::setMessagePresenter([&vistos](const platform::ui::ShownMessage& m, int) {
        if (m.text.contains(QStringLiteral("bloqueado")))
            vistos << m.text + QLatin1Char('|')
                          + testsupport::readFromSecondAttachment(
                              databasePath(), QStringLiteral("select count(*) || (select id_st_credito from cad_pessoa where id_pessoa"
                                                             " = 777) from mov_nf_comercio where ds_pedido_cliente = '123'"));
        return int(platform::ui::Ok);
    });
    const bool recusada = recusado([] { integrations::CapturaPedidoLoja(QStringLiteral("123")); });
    platform::ui::setMessagePresenter({});
    platform::ui::Script::install();
    EXPECT_FALSE(recusada);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Este cliente foi bloqueado pois seu CPF está cadastrado com outro nome.|13")});
}

TEST_F(CapturaPedidoLojaTest, KnownCustomerIsKeptInLineAndBlockedWhereItDiffers)
{
    // Name differing only in letter case: blocked, nothing else changed.
    clienteConhecido(QStringLiteral("MARIA DA SILVA"));
    EXPECT_FALSE(captura(pedidoXml({{"TELEFONECELULARCOMPRADOR", ""}, {"EMAILCOMPRADOR", ""}, {"ANIVERSARIOCOMPRADOR", ""}})));
    EXPECT_EQ(le(QStringLiteral("select id_st_credito from cad_pessoa where id_pessoa = 777")), QStringLiteral("3"));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Este cliente foi bloqueado pois seu CPF está cadastrado com outro nome.")));
    EXPECT_EQ(conta(QStringLiteral("cad_end_pessoa"), QStringLiteral("id_pessoa = 777")), 1);
    // No mobile, no e-mail: no contact added, the e-mail contact untouched.
    EXPECT_EQ(conta(QStringLiteral("cad_contato_pessoa"), QStringLiteral("id_pessoa = 777")), 1);
    EXPECT_EQ(le(QStringLiteral("select nm_e_mail from cad_contato_pessoa where id_contato_pessoa = 777")),
              QStringLiteral("velho@example.com"));

    // Without a billing address: one is created and the customer blocked.
    SetUp();
    clienteConhecido(QStringLiteral("Maria da Silva"), false);
    EXPECT_FALSE(captura(pedidoXml()));
    EXPECT_EQ(mensagens().filter(QStringLiteral("bloqueado")),
              QStringList{QStringLiteral("Este cliente foi bloqueado pois no cadastro existe outro endereço de faturamento.")});
    EXPECT_EQ(le(QStringLiteral("select st_fatura || st_cobranca || st_entrega || st_corresp from cad_end_pessoa"
                                " where id_pessoa = 777")),
              QStringLiteral("SSSN"));
    EXPECT_EQ(le(QStringLiteral("select id_st_credito from cad_pessoa where id_pessoa = 777")), QStringLiteral("3"));

    // A new phone becomes the principal one; the others lose the flags.
    SetUp();
    clienteConhecido(QStringLiteral("Maria da Silva"));
    EXPECT_FALSE(captura(pedidoXml({{"TELEFONECOMPRADOR", "55556666"}, {"TELEFONEENTREGA", "55556666"},
                                    {"EMAILCOMPRADOR", "nova@example.com"}})));
    EXPECT_TRUE(mensagens().filter(QStringLiteral("bloqueado")).isEmpty()) << mensagens().join('|').toStdString();
    EXPECT_EQ(le(QStringLiteral("select id_st_credito from cad_pessoa where id_pessoa = 777")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select st_fone_principal || st_contato_cobranca || st_contato_comercial from"
                                " cad_contato_pessoa where id_contato_pessoa = 777")),
              QStringLiteral("NNN"));
    EXPECT_EQ(le(QStringLiteral("select st_fone_principal || st_contato_cobranca || st_contato_comercial ||"
                                " st_contato_entrega from cad_contato_pessoa where id_pessoa = 777 and no_fone ="
                                " '(11) 5555-6666'")),
              QStringLiteral("SSSS"));
    EXPECT_EQ(le(QStringLiteral("select nm_e_mail || '|' || dt_nascimento from cad_contato_pessoa where id_contato_pessoa"
                                " = 777")),
              QStringLiteral("nova@example.com|1980-02-01"));
    EXPECT_EQ(conta(QStringLiteral("cad_contato_pessoa"), QStringLiteral("id_pessoa = 777 and no_fone = '(11) 9876-5432'")), 1);
}

TEST_F(CapturaPedidoLojaTest, InjectionTextIsStoredAsTyped)
{
    sql(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, ct_cliente) values (888, 'C888', 'Outro', 'S')"));
    commit();
    const int pessoas = conta(QStringLiteral("cad_pessoa"));
    const QString nome = QStringLiteral("O'Brien'; delete from cad_pessoa --");
    EXPECT_FALSE(captura(pedidoXml({{"NOMECOMPRADOR", nome}, {"NOMEENTREGA", nome}, {"EMAILCOMPRADOR", "a'b@example.com"},
                                    {"TELEFONECOMPRADOR", "12'4"}, {"CPFCOMPRADOR", "1' or '1'='1"},
                                    {"CIDADECOMPRADOR", "d'Oeste"}, {"NUMEROCOMPRA", "123"}})));
    EXPECT_EQ(conta(QStringLiteral("cad_pessoa")), pessoas + 1);
    const int id = pessoaCpf(QStringLiteral("1'' or ''1''=''1"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(le(QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = %1").arg(id)), nome.left(50));
    EXPECT_EQ(le(QStringLiteral("select nm_e_mail || '|' || no_fone from cad_contato_pessoa where id_pessoa = %1").arg(id)),
              QStringLiteral("a'b@example.com|(11) 12'4-"));
    EXPECT_EQ(le(QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = 888")), QStringLiteral("Outro"));
}

TEST_F(CapturaPedidoLojaTest, AddressWithThePlaceholderKeepsTheCopyAsXml)
{
    sql(QStringLiteral("update tab_parametro set nm_pasta_pedido_loja = '%1/xml?n=<no_pedido>&f=1'").arg(loja_->base()));
    commit();
    loja_->set(QStringLiteral("/xml?n=777&f=1"), 200, pedidoXml({{"NUMEROCOMPRA", "777"}}));
    const bool recusada = recusado([] { CapturaPedidoLoja(QStringLiteral("777.xml")); });
    sql(QStringLiteral("update tab_parametro set nm_pasta_pedido_loja = '%1/pedidos'").arg(loja_->base()));
    commit();
    ASSERT_FALSE(recusada) << mensagens().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(pasta() + QStringLiteral("/777.xml")));
    EXPECT_FALSE(QFile::exists(pasta() + QStringLiteral("/777")));
    EXPECT_EQ(conta(QStringLiteral("mov_nf_comercio"), QStringLiteral("ds_pedido_cliente = '777'")), 1);
}

}  // namespace
