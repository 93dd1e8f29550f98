#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

// Operations, their lines and an independent recomputation of the stock
// they should leave (the oracle), for the stock suites. The routines under
// test commit on transactions of their own, so every fixture is committed.
namespace estoque {

using platform::Decimal;
using testsupport::dec;

inline void sql(const QString& statement, platform::db::Database* database = nullptr)
{
    testsupport::execute({statement}, database);
}

inline void commit(platform::db::Database* database = nullptr)
{
    if (database)
        database->defaultTransaction()->commit();
    else
        shared::mainConnection().IBTransaction.commit();
}

inline QString data(const QDate& d) { return QStringLiteral("'") + d.toString(Qt::ISODate) + QStringLiteral("'"); }

// One operation (header) with its stock movement type, company and date.
inline void operacao(int id, int empresa, int tipo, const QDate& dia, platform::db::Database* database = nullptr)
{
    sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                       " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DT_SAIDA_ENTRADA)"
                       " values (%1, %2, 1, 1, 1, %4, %3, %4)")
            .arg(id)
            .arg(empresa)
            .arg(tipo)
            .arg(dia.isValid() ? data(dia) : QStringLiteral("current_date")),
        database);
    if (!dia.isValid())
        sql(QStringLiteral("update MOV_NF_COMERCIO set DT_SAIDA_ENTRADA = null where ID_NF_COMERCIO = %1").arg(id), database);
}

// One line of an operation; the cost may be null.
inline void linha(int id, int operacao, int produto, const char* qt, const char* custo,
                  platform::db::Database* database = nullptr)
{
    sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                       " PO_COMISSAO, QT_PRODUTO, VL_CUSTO_REAL) values (%1, %2, %3, 'P', 0, %4, %5)")
            .arg(id)
            .arg(operacao)
            .arg(produto)
            .arg(QString::fromLatin1(qt), custo ? QString::fromLatin1(custo) : QStringLiteral("null")),
        database);
}

inline void limpa()
{
    for (const char* t : {"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "MOV_PRODUTO_ESTOQUE", "MOV_PRODUTO_ESTOQUE_MARCA",
                          "CAD_PRODUTO_ESTOQUE", "CAD_PRODUTO_ESTOQUE_EMPRESA"})
        sql(QStringLiteral("delete from ") + QString::fromLatin1(t));
    commit();
}

// Every row of the statement, columns joined by "|", on a fresh read.
inline QStringList linhas(const QString& statement, platform::db::Database* database = nullptr)
{
    auto& c = shared::mainConnection();
    platform::db::Database& db = database ? *database : c.IBDezeridi;
    platform::db::Transaction t(&db, platform::db::Transaction::EndAction::Rollback);
    platform::db::Query q(&db, &t);
    q.setSql(statement);
    q.open();
    QStringList rows;
    for (; !q.eof(); q.next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i)
            cols << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asString());
        rows << cols.join(QLatin1Char('|'));
    }
    return rows;
}

inline QString valor(const QString& statement)
{
    const QStringList r = linhas(statement);
    return r.isEmpty() ? QString() : r.first().section(QLatin1Char('|'), 0, 0);
}

// The daily rows as stored: product|company|day|in|out|cost in|stock|average.
inline QStringList linhasDiarias()
{
    return linhas(QStringLiteral(
        "select ID_PRODUTO, ID_EMPRESA, cast(DT_MOVIMENTO as varchar(10)), cast(QT_TOTAL_ENTRADA as varchar(30)),"
        " cast(QT_TOTAL_SAIDA as varchar(30)), cast(VL_CUSTO_REAL_ENTRADA as varchar(30)),"
        " cast(QT_ESTOQUE_ATUAL as varchar(30)), cast(VL_CUSTO_MEDIO as varchar(30))"
        " from MOV_PRODUTO_ESTOQUE order by ID_PRODUTO, ID_EMPRESA, DT_MOVIMENTO"));
}

// The oracle: what the daily rows must hold, recomputed in memory from the
// operations' lines as committed (read straight from the tables), with its
// own arithmetic in integer thousandths and ten-thousandths.
struct LinhaOraculo {
    int produto, empresa;
    QDate dia;
    qint64 entrada = 0, saida = 0;  // thousandths
    qint64 custo = 0;               // ten-thousandths
    qint64 estoque = 0;             // thousandths
    qint64 medio = 0;               // ten-thousandths
};

inline qint64 unidades(const QString& texto, int casas)
{
    return Decimal::fromSql(texto.isEmpty() || texto == QStringLiteral("null") ? QStringLiteral("0") : texto)
               .toScaled(-casas);
}

// As the engine casts a numeric to text: "-5.000".
inline QString comoTexto(qint64 v, int casas)
{
    const qint64 escala = casas == 3 ? 1000 : 10000;
    const qint64 m = v < 0 ? -v : v;
    return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(m / escala) + QLatin1Char('.')
           + QString::number(m % escala).rightJustified(casas, QLatin1Char('0'));
}

// a / b in ten-thousandths, a tie to even; a and b in ten-thousandths.
inline qint64 quociente(__int128 a, __int128 b)
{
    const bool neg = (a < 0) != (b < 0);
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    __int128 q = a * 10000 / b;
    const __int128 r = a * 10000 % b;
    if (r * 2 > b || (r * 2 == b && q % 2 == 1))
        ++q;
    return qint64(neg ? -q : q);
}

inline std::vector<LinhaOraculo> oraculo(platform::db::Database* database = nullptr)
{
    std::map<std::tuple<int, int, qint64>, LinhaOraculo> dias;
    for (const QString& r : linhas(QStringLiteral(
                                       "select i.ID_PRODUTO, n.ID_EMPRESA, cast(n.DT_SAIDA_ENTRADA as varchar(10)),"
                                       " n.ID_TP_MOV_ESTOQUE, cast(i.QT_PRODUTO as varchar(30)),"
                                       " cast(i.VL_CUSTO_REAL as varchar(30)) from MOV_NF_COMERCIO_ITEM i join MOV_NF_COMERCIO n"
                                       " on n.ID_NF_COMERCIO = i.ID_NF_COMERCIO"),
                                   database)) {
        const QStringList c = r.split(QLatin1Char('|'));
        const int tipo = c[3].toInt();
        if (c[2] == QStringLiteral("null") || (tipo != 1 && tipo != 2))
            continue;
        const QDate dia = QDate::fromString(c[2], Qt::ISODate);
        LinhaOraculo& l = dias[{c[0].toInt(), c[1].toInt(), dia.toJulianDay()}];
        l.produto = c[0].toInt();
        l.empresa = c[1].toInt();
        l.dia = dia;
        const qint64 qt = unidades(c[4], 3);
        if (tipo == 1) {
            l.entrada += qt;
            l.custo += unidades(c[5], 4);
        } else {
            l.saida += qt;
        }
    }
    std::vector<LinhaOraculo> out;
    std::map<std::pair<int, int>, std::pair<qint64, qint64>> anterior;  // stock, value
    for (auto& [k, l] : dias) {
        if (l.entrada == 0 && l.saida == 0)
            continue;
        auto& [s, v] = anterior[{l.produto, l.empresa}];
        l.estoque = s + l.entrada - l.saida;
        // in ten-thousandths: S (thousandths) * 10, V as is
        if (s > 0 && v > 0)
            l.medio = quociente(__int128(l.custo) + v, __int128(l.entrada + s) * 10);
        else if (l.entrada > 0)
            l.medio = quociente(l.custo, __int128(l.entrada) * 10);
        else
            l.medio = 0;
        s = l.estoque;
        // medio (1e-4) * estoque (1e-3) = 1e-7, to 1e-4 half up
        const __int128 bruto = __int128(l.medio) * l.estoque;
        const __int128 mag = bruto < 0 ? -bruto : bruto;
        const __int128 arred = (mag + 500) / 1000;
        v = qint64(bruto < 0 ? -arred : arred);
        out.push_back(l);
    }
    return out;
}

inline QStringList comoLinhas(const std::vector<LinhaOraculo>& o)
{
    QStringList r;
    for (const LinhaOraculo& l : o)
        r << QStringList{QString::number(l.produto), QString::number(l.empresa), l.dia.toString(Qt::ISODate),
                         comoTexto(l.entrada, 3), comoTexto(l.saida, 3), comoTexto(l.custo, 4), comoTexto(l.estoque, 3),
                         comoTexto(l.medio, 4)}
                 .join(QLatin1Char('|'));
    return r;
}

// A second workstation: its own attachment to the suite's database.
struct OutraEstacao {
    platform::db::Database db;
    platform::db::Transaction tr{nullptr};
    explicit OutraEstacao(const QString& caminho)
    {
        db.setDatabaseName(caminho);
        db.setOptions({});
        tr.setDatabase(&db);
        db.setDefaultTransaction(&tr);
        db.connect();
    }
    ~OutraEstacao()
    {
        if (tr.active())
            tr.rollback();
        db.disconnect();
    }
};

}  // namespace estoque
