#include "fiscal/UnDescontosCabecalho.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using fiscal::ParDescontos;
using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace {

ParDescontos parDesconto(const char* t1, const char* p1, const char* v1, const char* t2, const char* p2, const char* v2)
{
    ParDescontos p;
    p.tipo1 = QString::fromLatin1(t1);
    p.tipo2 = QString::fromLatin1(t2);
    p.percentual1 = dec(p1);
    p.percentual2 = dec(p2);
    p.valor1 = dec(v1);
    p.valor2 = dec(v2);
    return p;
}

QString textoPar(const ParDescontos& p)
{
    return QStringList{p.percentual1.toSql(), p.valor1.toSql(), p.percentual2.toSql(), p.valor2.toSql()}.join(
        QLatin1Char('|'));
}

TEST(DescontosCabecalho, ParDeDescontosConsistente)
{
    struct Caso {
        const char* nome;
        ParDescontos typed;
        const char* base;
        bool servicos;
        const char* esperado;  // P1|V1|P2|V2
    };
    const Caso casos[] = {
        {"10 % e 5 % sobre o resto", parDesconto("P", "10", "0", "P", "5", "0"), "200.00", false, "10|20|5|9"},
        {"valores 30 e 27", parDesconto("V", "0", "30", "V", "0", "27"), "300.00", false, "10|30|10|27"},
        {"valor que dá dízima", parDesconto("V", "0", "7", "", "0", "0"), "300.00", false, "2.333|7|0|0"},
        {"percentual cortado no centavo", parDesconto("P", "3.333", "0", "", "0", "0"), "100.00", false, "3.333|3.33|0|0"},
        {"produto: valor 0 mantém o percentual", parDesconto("V", "12", "0", "V", "0", "0"), "100.00", false, "12|0|0|0"},
        {"serviço: valor 0 zera o percentual", parDesconto("V", "12", "0", "", "0", "0"), "100.00", true, "0|0|0|0"},
        {"serviço: 2º sem resto fica", parDesconto("V", "0", "100", "V", "4", "10"), "100.00", true, "100|100|4|10"},
        {"serviço: 2º sem tipo fica", parDesconto("V", "0", "50", "", "4", "10"), "100.00", true, "50|50|4|10"},
        {"base zero", parDesconto("V", "8", "10", "", "0", "0"), "0", false, "0|10|0|0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textoPar(fiscal::CalculaParDescontos(c.typed, dec(c.base), c.servicos)), QString::fromLatin1(c.esperado))
            << c.nome;
}

// --- on the database ----------------------------------------------------------------

void sqlDescontos(const QString& s) { testsupport::execute({s}); }

QString leDescontos(const QString& s)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(s);
    q.open();
    QStringList cols;
    for (int i = 0; !q.eof() && i < q.fieldCount(); ++i)
        cols << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asDecimal().toSql());
    return cols.join(QLatin1Char('|'));
}

// Products 1 (minimum 10.00) and 2 (minimum 5.00); document 60 with the
// product lines given.
class DescontosCabecalhoBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        sqlDescontos(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM"));
        sqlDescontos(QStringLiteral("delete from MOV_NF_COMERCIO_SERVICO"));
        sqlDescontos(QStringLiteral("delete from MOV_NF_COMERCIO"));
        sqlDescontos(QStringLiteral("delete from CAD_PRODUTO"));
        sqlDescontos(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_MINIMO) values (1, 'A', 'UN', 10)"));
        sqlDescontos(QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_MINIMO) values (2, 'B', 'UN', 5)"));
        sqlDescontos(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                                    " DT_EMISSAO) values (60, 1, 1, 1, 1, '2025-03-10')"));
    }
    void TearDown() override
    {
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static void itemDesconto(int idItem, int produto, const char* qtde, const char* total)
    {
        sqlDescontos(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                    " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_TOTAL) values (%1, 60, %2, 'P', 0, %3, %4)")
                         .arg(idItem)
                         .arg(produto)
                         .arg(QLatin1String(qtde), QLatin1String(total)));
    }
    static void servicoDesconto(int id, const char* total)
    {
        sqlDescontos(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO,"
                                    " VL_TOTAL_SERVICO) values (%1, 60, %2)")
                         .arg(id)
                         .arg(QLatin1String(total)));
    }
    static void cabecalhoDesconto(const QString& set)
    {
        sqlDescontos(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = 60").arg(set));
    }
    // The refusal's text, or empty when the check passed.
    template <typename F>
    static QString recusaDesconto(F f)
    {
        Script::clearShown();
        try {
            f(shared::mainConnection().IBTransaction);
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }
};

TEST_F(DescontosCabecalhoBanco, DistribuiProdutosEServicosNoTotal)
{
    itemDesconto(1, 1, "1", "120.00");
    itemDesconto(2, 2, "1", "80.00");
    servicoDesconto(1, "300.00");
    cabecalhoDesconto(QStringLiteral("TP_DESC1 = 'P', PO_DESCONTO_1 = 10, TP_DESC2 = 'P', PO_DESCONTO_2 = 5,"
                                     " TP_DESC1_S = 'V', VL_DESC1_S = 30, TP_DESC2_S = 'V', VL_DESC2_S = 27"));
    auto& tr = shared::mainConnection().IBTransaction;
    Decimal total;
    EXPECT_EQ(fiscal::DistribuiDescontos(tr, 60, 1, total), dec("200"));
    EXPECT_EQ(leDescontos(QStringLiteral("select VL_DESC1, VL_DESC2, VL_DESCONTO from MOV_NF_COMERCIO")), QStringLiteral("20|9|29"));
    fiscal::DistribuiDescontos(tr, 60, 2, total);
    EXPECT_EQ(leDescontos(QStringLiteral("select PO_DESCONTO_1_S, PO_DESCONTO_2_S, VL_DESCONTO from MOV_NF_COMERCIO")),
              QStringLiteral("10|10|86"));
    EXPECT_EQ(total, dec("86"));
}

TEST_F(DescontosCabecalhoBanco, SemDescontoZeraOTotalEMantemAsColunas)
{
    itemDesconto(1, 1, "1", "100.00");
    cabecalhoDesconto(QStringLiteral("TP_DESC1 = 'P', VL_DESCONTO = 15"));
    Decimal total;
    fiscal::DistribuiDescontos(shared::mainConnection().IBTransaction, 60, 1, total);
    fiscal::DistribuiDescontos(shared::mainConnection().IBTransaction, 60, 2, total);
    EXPECT_EQ(leDescontos(QStringLiteral("select PO_DESCONTO_1, VL_DESC1, VL_DESCONTO from MOV_NF_COMERCIO")),
              QStringLiteral("null|null|0"));
}

TEST_F(DescontosCabecalhoBanco, DescontoAteOTotal)
{
    itemDesconto(1, 1, "1", "100.00");
    servicoDesconto(1, "50.00");
    const QString produtos = QStringLiteral(
        "O valor do desconto sobre os produtos não pode ser maior que o valor total dos produtos. Altere o valor do desconto.");
    const QString servicos = QStringLiteral(
        "O valor do desconto sobre os serviços não pode ser maior que o valor total dos serviços . Altere o valor do desconto.");
    const std::pair<const char*, QString> casos[] = {
        {"VL_DESC1 = 60, VL_DESC2 = 40, VL_DESC1_S = 50", QString()},
        {"VL_DESC1 = 60, VL_DESC2 = 40.01, VL_DESC1_S = 0", produtos},
        {"VL_DESC1 = 0, VL_DESC2 = 0, VL_DESC1_S = 25, VL_DESC2_S = 25.01", servicos},
    };
    for (const auto& [set, esperado] : casos) {
        cabecalhoDesconto(QString::fromLatin1(set));
        EXPECT_EQ(recusaDesconto([](auto& tr) { fiscal::ValidaDescontoTotal(tr, 60); }), esperado) << set;
    }
}

TEST_F(DescontosCabecalhoBanco, DescontoMaximoPeloPrecoMinimo)
{
    // Minimum 10 x 10.00 + 10 x 5.00 = 150.00.
    itemDesconto(1, 1, "10", "120.00");
    itemDesconto(2, 2, "10", "80.00");
    const std::pair<const char*, const char*> casos[] = {
        {"VL_DESCONTO = 50", ""},
        {"VL_DESCONTO = 60", "O desconto máximo permitido para esta operação é de 50,00."},
    };
    for (const auto& [set, esperado] : casos) {
        cabecalhoDesconto(QString::fromLatin1(set));
        EXPECT_EQ(recusaDesconto([](auto& tr) { fiscal::ValidaDescontoMaximoPrecoMinimo(tr, 60); }),
                  QString::fromUtf8(esperado))
            << set;
    }
    sqlDescontos(QStringLiteral("update MOV_NF_COMERCIO_ITEM set VL_TOTAL = 60 where ID_NF_COMERCIO_ITEM = 1"));
    cabecalhoDesconto(QStringLiteral("VL_DESCONTO = 0"));
    EXPECT_EQ(recusaDesconto([](auto& tr) { fiscal::ValidaDescontoMaximoPrecoMinimo(tr, 60); }),
              QStringLiteral("O valor total dos produtos está 10,00 abaixo do preço mínimo necessário."));
}

}  // namespace
