#pragma once

#include "fiscal/UnMotorFiscal.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// Small helpers of the commercial suites. The routines under test commit,
// or read on the general transaction or a transaction of their own, so
// fixtures are committed: each test starts by emptying the tables it uses.
namespace fixtures {

// The steps a calculation passes through whose routines are not built yet:
// the product step's hooks left unset by
// commercial::InstalaPassosCalculo. A suite that runs Calcular declares them
// pending (platform::PendingSteps); any other step reached unset fails it.
inline QStringList passosNaoConstruidos()
{
    QStringList nomes = fiscal::NomesGanchosCalculo();
    for (const char* instalado : {"VerificaOcorrenciaProduto", "ValidaCategoriasProdutoPessoa", "CalculaBaseComissao",
                                  "RetornaEstoqueProduto", "ExcluiIBSCBSDocumento", "AplicarRegrasIBSCBS",
                                  "GravaAliquotaICMSUFDestino", "ZeraIPIItens", "SugereComissaoFaixaPreco",
                                  "GravaPrecoComHistorico", "RetornaCustoMedioUnitario"})
        nomes.removeAll(QString::fromLatin1(instalado));
    return nomes;
}

inline void sql(const QString& statement) { testsupport::execute({statement}); }

inline void sql(std::initializer_list<const char*> statements)
{
    for (const char* s : statements)
        sql(QString::fromUtf8(s));
}

inline void commit() { shared::mainConnection().IBTransaction.commit(); }

// Deletes every row of the tables (rows of fixed lists are kept by giving a
// condition after the table name, as "FIX_TP_PAGTO where ID_TP_PAGTO > 0").
inline void limpa(std::initializer_list<const char*> tabelas)
{
    for (const char* t : tabelas)
        sql(QStringLiteral("delete from ") + QString::fromLatin1(t));
}

// The first column of the first row as text, read on the forms'
// transaction (so it also sees what a test left uncommitted); empty when
// there is no row, "null" for NULL.
inline QString le(const QString& statement)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    if (q.eof())
        return QString();
    return q.field(0).isNull() ? QStringLiteral("null") : q.field(0).asString();
}

// Every row of the statement, columns joined by "|" and rows by " / ".
inline QString linhas(const QString& statement)
{
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(statement);
    q.open();
    QStringList rows;
    for (; !q.eof(); q.next()) {
        QStringList cols;
        for (int i = 0; i < q.fieldCount(); ++i)
            cols << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).asString());
        rows << cols.join(QLatin1Char('|'));
    }
    return rows.join(QStringLiteral(" / "));
}

// The same read through a second attachment: only committed rows.
inline QString leOutraEstacao(const QString& statement)
{
    return testsupport::readFromSecondAttachment(shared::mainConnection().IBDezeridi.databaseName(), statement);
}

// Runs the statements on a second attachment, as another workstation would,
// and commits them.
inline void gravaOutraEstacao(std::initializer_list<const char*> statements)
{
    platform::db::Database outra;
    outra.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    outra.setOptions({});
    {
        platform::db::Transaction tr(&outra);
        for (const char* s : statements) {
            platform::db::Query q(&outra, &tr);
            q.setSql(QString::fromUtf8(s));
            q.exec();
        }
        tr.commit();
    }
    outra.disconnect();
}

}  // namespace fixtures
