#include "shared/UnAuxiliares.h"

#include "platform/core/Abort.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <stdexcept>

using platform::db::Database;
using platform::db::Transaction;

platform::Decimal ConverteTextoValor(const QString& text)
{
    QString number = text;
    number.remove(QLatin1Char('.'));
    number = number.trimmed();
    if (number.isEmpty())
        return platform::Decimal();
    const std::optional<platform::Decimal> value = platform::Decimal::parseBrazilian(number);
    if (!value)
        throw platform::ConversionError(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return *value;
}

QString ConverteNumeroSQL(const QString& text) { return TrocaVirgulaPorPonto(text); }

namespace {

// Runs the read on the attachment's default transaction or, when it has
// none, on one of its own, committed after.
template <typename Leitura>
auto leNaConexao(Database& database, Leitura le)
{
    if (Transaction* tr = database.defaultTransaction())
        return le(*tr);
    Transaction own(&database);
    auto valor = le(own);
    own.commit();
    return valor;
}

}  // namespace

QString LeParametroTexto(const QString& column, Database& database)
{
    auto& main = shared::mainConnection().IBDezeridi;
    if (&database == &main)
        return LeParametro(column);

    // Another attachment: only a column of its parameter row is read.
    const QString name = shared::checkedParameterColumn(column, database).trimmed();
    return leNaConexao(database, [&](Transaction& tr) {
        return platform::db::scalarOr<QString>(
            tr, QStringLiteral(" select ") + name + QStringLiteral(" from TAB_PARAMETRO where ID_PARAMETRO = 1"), {}, QString());
    });
}

namespace {

bool validAddress(const QString& address)
{
    static const QString allowed = QStringLiteral("@.-01234567890_abcdefghijklmnopqrstuvwxyz");
    for (QChar c : address) {
        if (!allowed.contains(c))
            return false;
    }
    if (address.count(QLatin1Char('@')) != 1)
        return false;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 2)
        return false;
    const QString domain = address.mid(at + 1);
    const qsizetype lastDot = domain.lastIndexOf(QLatin1Char('.'));
    if (lastDot < 0 || domain.size() <= 4)
        return false;
    return domain.size() - lastDot - 1 >= 2;
}

}  // namespace

QString VerificaEnderecosEmail(const QString& addresses)
{
    QString text = addresses;
    text.replace(QLatin1Char(';'), QLatin1Char('#'));
    text.replace(QLatin1Char(','), QLatin1Char('#'));
    text.replace(QLatin1Char(' '), QLatin1Char('#'));
    int count = 0;
    for (const QString& piece : text.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
        const QString address = piece.trimmed();
        if (address.isEmpty())
            continue;
        if (!validAddress(address))
            return QStringLiteral("ERRO");
        ++count;
    }
    return QString::number(count);
}

int ContaOcorrencias(const QString& part, const QString& text)
{
    if (part.isEmpty() || text.isEmpty())
        return 0;
    QString rest = text;
    rest.remove(part);
    return int((text.size() - rest.size()) / part.size());
}

QString TrocaQuebraLinhaPorEspaco(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            result += QLatin1Char(' ');
            ++i;
        } else if (c != QLatin1Char('\n')) {
            result += c;
        }
    }
    return result;
}

namespace shared {

int detectSpreadsheetApp(const QString& programFolder)
{
    const QString folder = platform::joinPath(programFolder, QStringLiteral("Excel"));
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            (QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(folder)).toStdString());

    const QString odsFile = platform::joinPath(folder, QStringLiteral("Teste ODS.ods"));
    const QString xlsxFile = platform::joinPath(folder, QStringLiteral("Teste XLSX.xlsx"));
    QFile::remove(odsFile);
    QFile::remove(xlsxFile);

    // Workbooks are written by our own writer, so the question is whether
    // one can be written there at all.
    try {
        platform::workbook::Writer writer(xlsxFile);
        writer.addSheet();
        writer.close();
        QFile::remove(xlsxFile);
        return 1;
    } catch (const std::exception&) {
        platform::ui::messageBox(
            QStringLiteral("Não foi possível criar o arquivo da planilha. Verifique se o MS Office ou o Libre Office "
                           "estão instalados em seu computador. Caso não estejam, providencie a instalação de um "
                           "deles e repita esta operação."),
            platform::ui::Icon::Warning);
        return 0;
    }
}

}  // namespace shared

int DetectaAplicativoPlanilha() { return shared::detectSpreadsheetApp(platform::programFolder()); }

platform::Decimal RetornaSaldoCreditoCliente(int idPessoa, int idEmpresa, Database& database)
{
    QString sql = QStringLiteral(
        " select Sum(mf.vl_baixa * ((mf.id_tp_mov_financ * 2) - 3) * -1) as Valor from mov_financeiro mf"
        " inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
        " where mf.id_tp_mov_financ in (1,2) and ftp.id_tp_pagto_nfe = -454 and mf.dt_baixa is not null");
    if (idPessoa != 0)
        sql += QStringLiteral(" and mf.id_pessoa = :pessoa");
    if (idEmpresa != 0)
        sql += QStringLiteral(" and mf.id_empresa = :empresa");
    return leNaConexao(database, [&](Transaction& tr) {
        return platform::db::scalarOr<platform::Decimal>(tr, sql, {{"pessoa", idPessoa}, {"empresa", idEmpresa}},
                                                         platform::Decimal());
    });
}
