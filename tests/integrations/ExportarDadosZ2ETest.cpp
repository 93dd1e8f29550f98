// The Z2E sales files: the lines' fields and masks, the period's refusals,
// the three files from a fixture database compared byte for byte with
// their references, and a failure half way that keeps the earlier files.

#include "integrations/UnExportarDadosZ2E.h"
#include "shared/UnDatas.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace integrations;
using platform::Decimal;

namespace {

Decimal dz(const char* texto) { return Decimal::fromSql(QString::fromLatin1(texto)); }

TEST(Z2ELinhas, MasksDatesAndEncoding)
{
    EXPECT_EQ(LinhaZ2E({QStringLiteral("a"), QString(), QStringLiteral("b|c")}), QStringLiteral("|a||b|c|"));
    EXPECT_EQ(LinhaZ2E({}), QStringLiteral("|"));
    struct Caso {
        const char* valor;
        const char* dinheiro;
        const char* quantidade;
    };
    for (const Caso& c : {Caso{"1234.5", "1234,50", "1235"}, Caso{"2.5", "2,50", "3"}, Caso{"0.4", "0,40", "0"},
                          Caso{"0", "0,00", "0"}, Caso{"12.345", "12,35", "12"}, Caso{"1000000", "1000000,00", "1000000"}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorZ2E(dz(c.valor)), QLatin1String(c.dinheiro));
        EXPECT_EQ(QuantidadeZ2E(dz(c.valor)), QLatin1String(c.quantidade));
    }
    EXPECT_EQ(DataZ2E(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    EXPECT_EQ(DataZ2E(QDate()), QStringLiteral("30/12/1899"));
    // ç as 0xE7, € as 0x80, a character Windows-1252 lacks as "?", CR LF after each line.
    EXPECT_EQ(TextoZ2E({QStringLiteral("|ç€|"), QString::fromUtf8("\xe2\x82\xbd\xf0\x9f\x98\x80|")}),
              QByteArray("|\xe7\x80|\r\n??|\r\n"));
    EXPECT_TRUE(TextoZ2E({}).isEmpty());

    EXPECT_EQ(ComissaoAdicionalZ2E(true, {"S", "N", "S", ""}, {dz("1.5"), dz("2"), dz("0.25"), dz("9")}), dz("1.75"));
    EXPECT_EQ(ComissaoAdicionalZ2E(false, {"S", "S", "S", "S"}, {dz("1.5"), dz("2"), dz("0.25"), dz("9")}), Decimal());

    const QDate ontem = shared::hoje().addDays(-1);
    EXPECT_FALSE(RecusaPeriodoZ2E(shared::hoje().addDays(-365), ontem));
    EXPECT_FALSE(RecusaPeriodoZ2E(ontem, ontem));
    EXPECT_EQ(RecusaPeriodoZ2E(shared::hoje(), ontem),
              QStringLiteral("Data inicial não pode ser maior que a data ") + ontem.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(RecusaPeriodoZ2E(QDate(), ontem), QStringLiteral("Data inicial deve ser informada. "));
}

// Seller 15101 ("VEND|A"), clients 15102 (region SUL, registered, a name
// with accented letters) and 15103 (no region, no registration
// date), client 15105 (region) of an operation in status 4; types with
// and without commission and one outside the sales statistics; product
// 15101 in three price tables, 15102 in none; March 2026.
class Z2EBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('PR', 'PARANA', 1, 41)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SC', 'SANTA CATARINA', 1, 42)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (15101, 'CURITIBA', 'PR', 4106902)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (15102, 'JOINVILLE', 'SC', 4209102)",
            "insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (15101, 'SUL')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT)"
            " values (15101, 'V1', 'F', 'Vendedor', 'VEND|A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, ID_REGIAO_VENDA, DT_CADASTRO)"
            " values (15102, 'C2', 'J', 'Ação', 'AÇÃO', '12345678000190', 15101, '2020-01-15')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF)"
            " values (15103, 'C3', 'F', 'Sem Região', 'SEMREGIAO', '12345678909')",
            "update CAD_PESSOA set DT_CADASTRO = null where ID_PESSOA = 15103",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, ID_REGIAO_VENDA, DT_CADASTRO)"
            " values (15105, 'C5', 'F', 'Orçamento', 'ORCAMENTO', 15101, '2021-06-30')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (15104, 'E4', 'J', 'Empresa', 'EMPRESA', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (15101, 15102, 15101, '80000000', 'RUA A', '10', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (15102, 15105, 15102, '89200000', 'RUA B', 'S/N', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ST_ESTAT_VENDA, ST_COMISSAO_PAGAR) values (15101, 'V1', 'VENDA', 2, '5102', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ST_ESTAT_VENDA, ST_COMISSAO_PAGAR) values (15102, 'V2', 'VENDA SEM COMISSAO', 2, '5102', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
            " ST_ESTAT_VENDA, ST_COMISSAO_PAGAR) values (15103, 'R3', 'REMESSA', 2, '5949', 'N', 'S')",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (15101, 'REVENDA')",
            "insert into TAB_GRUPO_PRODUTO (ID_GR_PRODUTO, NM_GR_PRODUTO, SG_GR_PRODUTO) values (15101, 'GRUPO', 'GR')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO, ID_GR_PRODUTO)"
            " values (15101, 'P1', 'PRODUTO UM', 'UN', 15101, 15101)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (15102, 'P2', 'PRODUTO DOIS', 'UN')",
        };
        for (int t : {15101, 15102, 15103})
            sql << QStringLiteral("insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO, ST_TABELA_ATIVA)"
                                  " values (%1, 'TABELA %1', '%2')")
                       .arg(t)
                       .arg(t == 15103 ? QStringLiteral("N") : QStringLiteral("S"));
        sql << "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO) values (15101, 15101, 15101, 10)"
            << "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO) values (15102, 15102, 15101, 12.5)"
            << "insert into TAB_PRECO_TABELA (ID_PRECO_TABELA, ID_TABELA_PRECO, ID_PRODUTO, VL_PRECO) values (15103, 15103, 15101, 11)";
        const auto nota = [](int id, int cliente, int natureza, int situacao, const char* emissao, int numero, int cidade,
                             const char* devolvido) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_VENDEDOR, ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL,"
                                  " ID_CIDADE, ST_DEVOLVIDO, VL_PRODUTOS, VL_TOTAL_NF) values (%1, 15104, %2, %3, 15101, %4, '%5', '%5', 2,"
                                  " '1', %6, %7, '%8', 0, 0)")
                .arg(id)
                .arg(natureza)
                .arg(cliente)
                .arg(situacao)
                .arg(QLatin1String(emissao))
                .arg(numero)
                .arg(cidade)
                .arg(QLatin1String(devolvido));
        };
        const auto item = [](int id, int nota, int produto, const char* qt, const char* unitario, const char* total,
                             const char* comissao) {
            return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO)"
                                  " values (%1, %2, %3, 'ITEM', %4, 1, %5, %6, %7, %7)")
                .arg(id)
                .arg(nota)
                .arg(produto)
                .arg(QLatin1String(comissao), QLatin1String(qt), QLatin1String(unitario), QLatin1String(total));
        };
        sql << nota(15101, 15102, 15101, 3, "2026-03-05", 1001, 15101, "N")
            << "update MOV_NF_COMERCIO set ID_END_FATURAMENTO = 15101, VL_PRODUTOS = 100, VL_DESCONTO = 10,"
               " ST_COMISSAO_AD2 = 'S', ST_COMISSAO_AD3 = 'N', ST_COMISSAO_AD4 = 'S', PO_COMISSAO2 = 1.5, PO_COMISSAO3 = 2,"
               " PO_COMISSAO4 = 0.25, PO_COMISSAO5 = 9 where ID_NF_COMERCIO = 15101"
            << item(15101, 15101, 15101, "2.5", "10", "25", "3")
            << item(15102, 15101, 15102, "1", "1234.5", "1234.5", "3")
            << item(15103, 15101, 15101, "1", "13", "13", "3")
            << nota(15102, 15103, 15102, 3, "2026-03-10", 1002, 15101, "N")
            << "update MOV_NF_COMERCIO set ST_COMISSAO_AD2 = 'S', PO_COMISSAO2 = 4 where ID_NF_COMERCIO = 15102"
            << item(15104, 15102, 15102, "0.4", "5", "2", "5")
            // In status 4: only its city, seller and client.
            << nota(15103, 15105, 15101, 4, "2026-03-12", 1003, 15102, "N") << item(15105, 15103, 15101, "1", "10", "10", "0")
            // Outside the statistics, returned, after the period, an empty mark: nowhere.
            << nota(15104, 15102, 15103, 3, "2026-03-06", 1004, 15102, "N") << item(15106, 15104, 15101, "1", "1", "1", "0")
            << nota(15105, 15102, 15101, 3, "2026-03-07", 1005, 15102, "S") << item(15107, 15105, 15101, "1", "1", "1", "0")
            << nota(15106, 15102, 15101, 3, "2026-04-01", 1006, 15102, "N") << item(15108, 15106, 15101, "1", "1", "1", "0")
            << nota(15107, 15105, 15101, 3, "2026-03-08", 1007, 15102, "N")
            << "update MOV_NF_COMERCIO set ST_DEVOLVIDO = null where ID_NF_COMERCIO = 15107"
            << item(15109, 15107, 15101, "1", "1", "1", "0");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void confereReferencia(const QByteArray& escrito, const QString& nome)
    {
        const QString referencia = testsupport::caminhoFonte("/tests/fixtures/integrations/") + nome;
        QFile golden(referencia);
        if (!golden.open(QIODevice::ReadOnly)) {
            if (const auto falta = testsupport::referenciaAusente(referencia))
                FAIL() << falta->toStdString();
            return;
        }
        EXPECT_EQ(escrito.toStdString(), golden.readAll().toStdString()) << nome.toStdString();
    }

    static ArquivosZ2E marco(const std::function<void(int, int)>& avanca = {})
    {
        return LeDadosZ2E(shared::mainConnection().IBTransaction, QDate(2026, 3, 1), QDate(2026, 3, 31), avanca);
    }
};

TEST_F(Z2EBanco, MarchFilesByteForByte)
{
    const ArquivosZ2E a = marco();
    ASSERT_EQ(a.vendas.size(), 4) << a.vendas.join(u'\n').toStdString();
    // Three price tables: the highest price (12,50) and the discount against it; 2.5 written 3; marks 2 and 4 summed.
    EXPECT_EQ(a.vendas[0], QStringLiteral("|V1|VEND|A|PR|CURITIBA|AÇÃO|80000000|12345678000190|RUA A|10||REVENDA|||GR|GRUPO|P1|"
                                          "PRODUTO UM|15/01/2020|05/03/2026|1001|20,00|3|12,50|0,00|25,00||SUL|||10,00|3,00|1,75|"));
    // No price: "0,00" in the discount and the price; 1234.5 written 1234,50.
    EXPECT_EQ(a.vendas[1], QStringLiteral("|V1|VEND|A|PR|CURITIBA|AÇÃO|80000000|12345678000190|RUA A|10|||||||P2|"
                                          "PRODUTO DOIS|15/01/2020|05/03/2026|1001|0,00|1|0,00|0,00|1234,50||SUL|||10,00|3,00|1,75|"));
    // Sold above the highest price.
    EXPECT_TRUE(a.vendas[2].contains(QStringLiteral("|1001|0,00|1|12,50|0,00|13,00|"))) << a.vendas[2].toStdString();
    // No commission paid; no region; no registration date.
    EXPECT_EQ(a.vendas[3], QStringLiteral("|V1|VEND|A|PR|CURITIBA|SEMREGIAO||12345678909|||||||||P2|PRODUTO DOIS|30/12/1899|"
                                          "10/03/2026|1002|0,00|0|0,00|0,00|2,00|||||0,00|0,00|0,00|"));
    // The operation in status 4 still gives its city and its client.
    EXPECT_EQ(a.cidades.size(), 2);
    EXPECT_TRUE(a.cidades.contains(QStringLiteral("|CURITIBA PR|VEND|A|")));
    EXPECT_TRUE(a.cidades.contains(QStringLiteral("|JOINVILLE SC|VEND|A|")));
    ASSERT_EQ(a.clientes.size(), 2);
    EXPECT_TRUE(a.clientes.contains(QStringLiteral("|C2|AÇÃO|12345678000190|15/01/2020|RUA A|10|80000000|CURITIBA|PR|SUL|")));
    EXPECT_TRUE(a.clientes.contains(QStringLiteral("|C5|ORCAMENTO||30/06/2021|RUA B|S/N|89200000|JOINVILLE|SC|SUL|")));

    const QString pasta = testsupport::workFolder(QStringLiteral("z2e"));
    GravaArquivosZ2E(pasta, a);
    for (const QString nome : {QStringLiteral("Vendas.txt"), QStringLiteral("Cidades.txt"), QStringLiteral("Clientes.txt")}) {
        const QByteArray bytes = le(QDir(pasta).filePath(nome));
        EXPECT_TRUE(bytes.endsWith("|\r\n")) << nome.toStdString();
        confereReferencia(bytes, nome);
    }
    EXPECT_TRUE(le(QDir(pasta).filePath(QStringLiteral("Vendas.txt"))).startsWith("|V1|VEND|A|PR|CURITIBA|A\xc7\xc3O|"));

    // An empty period reads nothing else.
    const ArquivosZ2E vazio = LeDadosZ2E(shared::mainConnection().IBTransaction, QDate(2025, 1, 1), QDate(2025, 1, 31));
    EXPECT_TRUE(vazio.vendas.isEmpty());
    EXPECT_TRUE(vazio.cidades.isEmpty());
}

TEST_F(Z2EBanco, AFailureHalfWayKeepsTheEarlierFiles)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("z2e-falha"));
    GravaArquivosZ2E(pasta, {{QStringLiteral("|antes|")}, {QStringLiteral("|cidade|")}, {QStringLiteral("|cliente|")}});
    // Reading fails in the clients' phase: nothing is written.
    EXPECT_THROW(marco([](int fase, int) {
                     if (fase == 3)
                         throw std::runtime_error("falha");
                 }),
                 std::runtime_error);
    // A file that cannot take its name: none of the three does.
    QDir(pasta).mkdir(QStringLiteral("Clientes.txt.bloqueio"));
    QFile::remove(QDir(pasta).filePath(QStringLiteral("Clientes.txt")));
    QDir(pasta).rename(QStringLiteral("Clientes.txt.bloqueio"), QStringLiteral("Clientes.txt"));
    EXPECT_THROW(GravaArquivosZ2E(pasta, marco()), ErroArquivoZ2E);
    EXPECT_EQ(le(QDir(pasta).filePath(QStringLiteral("Vendas.txt"))), QByteArray("|antes|\r\n"));
    EXPECT_EQ(le(QDir(pasta).filePath(QStringLiteral("Cidades.txt"))), QByteArray("|cidade|\r\n"));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << QDir(pasta).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
}


// The cost (field 24) is the product's average unit cost in the company at
// the end of the exit day, as rpe_individual gives it: the latest daily row
// up to that day, the newest of its day; none gives 0.
TEST_F(Z2EBanco, AverageCostOfTheExitDayAsTheProcedure)
{
    const auto posicao = [](int id, int produto, const char* dia, const char* custo) {
        return QStringLiteral("insert into MOV_PRODUTO_ESTOQUE (ID_PRODUTO_ESTOQUE, ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO,"
                              " QT_ESTOQUE_ATUAL, VL_CUSTO_MEDIO) values (%1, %2, 15104, '%3', 10, %4)")
            .arg(id)
            .arg(produto)
            .arg(QLatin1String(dia), QLatin1String(custo));
    };
    testsupport::execute(QStringList{posicao(915101, 15101, "2026-03-01", "4.5"), posicao(915102, 15101, "2026-03-05", "6.25"),
                                     posicao(915103, 15101, "2026-03-05", "6.75"), posicao(915104, 15101, "2026-03-06", "99"),
                                     posicao(915105, 15102, "2026-02-01", "3.3333"), posicao(915106, 15102, "2026-03-11", "8"),
                                     // Another company's row is not this one's.
                                     QStringLiteral("update MOV_PRODUTO_ESTOQUE set ID_EMPRESA = 15102 where ID_PRODUTO_ESTOQUE = 915101")});
    const ArquivosZ2E a = marco();
    ASSERT_EQ(a.vendas.size(), 4);
    const struct {
        int produto;
        const char* dia;
        const char* esperado;
    } itens[] = {{15101, "2026-03-05", "6,75"}, {15102, "2026-03-05", "3,33"}, {15101, "2026-03-05", "6,75"}, {15102, "2026-03-10", "3,33"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Counted from the end: the seller's name holds a "|".
        const QStringList campos = a.vendas[i].split(QLatin1Char('|'));
        const QString custo = campos.at(campos.size() - 10);
        EXPECT_EQ(custo, QLatin1String(itens[i].esperado));
        const platform::Decimal procedimento = platform::db::scalarOr<platform::Decimal>(
            shared::mainConnection().IBTransaction,
            QStringLiteral("select first 1 vl_custo_medio_unit from rpe_individual(15104, :p, :d, 5)"),
            {{"p", itens[i].produto}, {"d", QDate::fromString(QLatin1String(itens[i].dia), Qt::ISODate)}}, platform::Decimal());
        EXPECT_EQ(custo, ValorZ2E(procedimento));
    }
    shared::mainConnection().IBTransaction.rollback();
}

}  // namespace
