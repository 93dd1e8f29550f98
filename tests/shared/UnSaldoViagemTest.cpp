#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnSaldoViagem.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;

namespace {

struct Linha {
    int id, tipo, motivo;
    const char* tpPagto;
    const char* valor;
    const char* emissao;
    const char* baixa;
    const char* nf;
    const char* kit;
    const char* cobrador;
};

QString insere(const Linha& l)
{
    return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, "
                          "DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO, "
                          "ID_NF_COMERCIO, ID_ATUALIZA_KIT, ID_COBRADOR) values (%1, 30, 1, %2, %3, %4, %4, %5, %6, %6, 0, %7, "
                          "%8, %9, %10)")
        .arg(QString::number(l.id), QString::number(l.motivo), QString::number(l.tipo), QLatin1String(l.emissao),
             QLatin1String(l.baixa), QLatin1String(l.valor), QLatin1String(l.tpPagto), QLatin1String(l.nf),
             QLatin1String(l.kit), QLatin1String(l.cobrador));
}

// Trip 1 of seller 30 and trip 2 of seller 31; the period is March 2024.
// Motive 40 shows in the financial closing, 41 does not. Operations 700
// (issued, cash) and 701 (issued, cheque at sight) belong to trip 1; 702 is
// not issued, 703 is paid with a post-dated cheque.
class UnSaldoViagemDb : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        const Linha linhas[] = {
            // in the period: loose payments, receipts, withdrawals
            {1, 1, 40, "null", "100", "'2024-03-05'", "'2024-03-05'", "null", "1", "null"},
            {2, 1, 40, "null", "1000", "'2024-04-10'", "'2024-04-10'", "null", "1", "null"},   // after the end
            {3, 1, 41, "null", "2000", "'2024-03-05'", "'2024-03-05'", "null", "1", "null"},   // motive not shown
            {4, 1, 40, "null", "3000", "'2024-03-05'", "'2024-03-05'", "700", "1", "null"},    // from an operation
            {5, 2, 40, "null", "10", "'2024-03-10'", "'2024-03-10'", "null", "1", "null"},
            {6, 2, 40, "null", "20", "'2024-04-10'", "'2024-04-10'", "null", "1", "null"},     // after the end, before today
            {7, 2, 40, "null", "10000", "current_date + 1", "current_date + 1", "null", "1", "null"},  // after today
            {8, 3, 40, "-4", "5", "'2024-03-12'", "'2024-03-12'", "null", "1", "null"},
            {9, 3, 40, "-5", "500", "'2024-03-12'", "'2024-03-12'", "null", "1", "null"},      // not cash
            // the seller's collections
            {10, 2, 41, "-4", "40", "'2024-03-01'", "'2024-03-15'", "null", "1", "30"},
            {11, 2, 41, "-5", "60", "'2024-03-01'", "'2024-03-16'", "null", "1", "30"},
            {12, 2, 41, "-6", "700", "'2024-03-01'", "'2024-03-16'", "null", "1", "30"},
            {13, 2, 41, "-4", "800", "'2024-03-01'", "'2024-03-16'", "null", "1", "99"},      // another collector
            {14, 2, 41, "-5", "9", "'2024-03-01'", "'2024-04-15'", "null", "1", "30"},        // after the end
            // trip sales, by issue date
            {20, 2, 41, "null", "200", "'2024-03-20'", "null", "700", "null", "null"},        // still open
            {21, 2, 41, "null", "300", "'2024-03-21'", "'2024-03-22'", "701", "null", "null"},
            {22, 2, 41, "null", "4000", "'2024-03-20'", "null", "702", "null", "null"},
            {23, 2, 41, "null", "5000", "'2024-03-20'", "null", "703", "null", "null"},
            {24, 2, 41, "null", "6000", "'2024-04-05'", "null", "700", "null", "null"},       // issued after the end
            // before the period
            {30, 1, 40, "null", "50", "'2024-02-10'", "'2024-02-10'", "null", "1", "null"},
            {31, 2, 40, "null", "8", "'2024-02-29'", "'2024-02-29'", "null", "1", "null"},
            {32, 2, 41, "null", "12", "'2024-02-01'", "'2024-02-15'", "700", "null", "null"},
            {35, 2, 41, "null", "13", "'2024-02-20'", "'2024-03-10'", "700", "null", "null"},  // issued before, paid in the period
            {33, 3, 40, "-4", "3", "'2024-02-20'", "'2024-02-20'", "null", "1", "null"},
            {34, 2, 41, "-5", "7", "'2024-02-01'", "'2024-02-20'", "null", "1", "30"},
            // trip 2
            {40, 1, 40, "null", "1.5", "'2024-03-05'", "'2024-03-05'", "null", "2", "null"},
            {41, 2, 41, "-4", "2.25", "'2024-03-01'", "'2024-03-15'", "null", "2", "31"},
        };
        QStringList statements = {
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Viagem')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, "
                           "ST_MOSTRAR_FECHAMENTO_FINANC) values (40, 'Acerto', 1, 'S')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, "
                           "ST_MOSTRAR_FECHAMENTO_FINANC) values (41, 'Venda', 1, 'N')"),
            QStringLiteral("insert into MOV_ATUALIZA_KIT (ID_ATUALIZA_KIT, ID_VENDEDOR) values (1, 30)"),
            QStringLiteral("insert into MOV_ATUALIZA_KIT (ID_ATUALIZA_KIT, ID_VENDEDOR) values (2, 31)"),
        };
        const struct {
            int id, situacao, pagto;
        } operacoes[] = {{700, 3, -4}, {701, 5, -5}, {702, 1, -4}, {703, 3, -6}};
        for (const auto& [id, situacao, pagto] : operacoes)
            statements << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                         "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_ATUALIZA_KIT, ID_TP_PAGTO) "
                                         "values (%1, 1, 1, 50, %2, '2024-03-01', 1, %3)")
                              .arg(id)
                              .arg(situacao)
                              .arg(pagto);
        for (const Linha& l : linhas)
            statements << insere(l);

        testsupport::execute(statements);
        shared::mainConnection().IBTransaction.commit();
    }
};

const QDate kInicio(2024, 3, 1);
const QDate kFim(2024, 3, 31);

TEST_F(UnSaldoViagemDb, CalculaSaldoViagem)
{
    const struct {
        const char* name;
        int viagem;
        bool anterior;
        QDate inicio, fim;
        const char* expected;
    } rows[] = {
        // 100 - (10 + 20) + 200 + 300 - 5 + 60 + 40
        {"period", 1, false, kInicio, kFim, "665"},
        // plus 50 - 8 + 12 + 13 - 3 + 7 up to the day before the start (the
        // sales issued by then, whenever paid)
        {"with_previous_balance", 1, true, kInicio, kFim, "736"},
        // no lower bound and no previous balance: the same rows, read directly
        {"without_start", 1, true, QDate(), kFim, "736"},
        // trip 2 adds a payment of 1.5 and a collection of 2.25
        {"every_trip", 0, false, kInicio, kFim, "668.75"},
        {"trip_without_rows", 9, true, kInicio, kFim, "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CalculaSaldoViagem(row.viagem, row.anterior, row.inicio, row.fim).toSql(), QLatin1String(row.expected));
    }
}

TEST_F(UnSaldoViagemDb, Parts)
{
    EXPECT_EQ(CalculaSaldoAnteriorViagem(1, kInicio), platform::Decimal::fromSql(QStringLiteral("71.0")));
    EXPECT_EQ(CalculaSaldoAnteriorViagem(1, QDate()), platform::Decimal::fromSql(QStringLiteral("0.0")));

    EXPECT_EQ(SomaRecebimentosCobradorViagem(2, 1, kInicio, kFim), platform::Decimal::fromSql(QStringLiteral("60.0")));
    EXPECT_EQ(SomaRecebimentosCobradorViagem(2, 1, kInicio, QDate()), platform::Decimal::fromSql(QStringLiteral("69.0"))) << "no end date: no upper bound";
    EXPECT_EQ(SomaRecebimentosCobradorViagem(3, 1, kInicio, kFim), platform::Decimal::fromSql(QStringLiteral("700.0")));
    EXPECT_EQ(SomaRecebimentosDocumentosViagem(1, 1, kInicio, kFim), Decimal(200));
    EXPECT_EQ(SomaRecebimentosDocumentosViagem(1, 1, kInicio, QDate()), Decimal(6200));
    EXPECT_EQ(SomaRecebimentosDocumentosViagem(3, 1, kInicio, kFim), Decimal(5000));
    EXPECT_THROW(SomaRecebimentosCobradorViagem(4, 1, kInicio, kFim), platform::db::DatabaseError);
    EXPECT_THROW(SomaRecebimentosDocumentosViagem(0, 1, kInicio, kFim), platform::db::DatabaseError);
}

}  // namespace
