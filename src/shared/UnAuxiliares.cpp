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
#include <cmath>
#include <memory>
#include <stdexcept>

using platform::db::Database;
using platform::db::Transaction;

double ConverteTextoValor(const QString& text)
{
    QString number = text;
    number.remove(QLatin1Char('.'));
    number = number.trimmed();
    if (number.isEmpty())
        number = QStringLiteral("0");
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw platform::ConversionError(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return value;
}

QString ConverteNumeroSQL(const QString& text) { return TrocaVirgulaPorPonto(text); }

QString LeParametroTexto(const QString& column, Database& database)
{
    auto& main = shared::mainConnection().IBDezeridi;
    if (&database == &main)
        return LeParametro(column);

    // Another attachment: only a column of its parameter row is read.
    const QString name = shared::checkedParameterColumn(column, database).trimmed();
    std::unique_ptr<Transaction> own;
    if (!database.defaultTransaction())
        own = std::make_unique<Transaction>(&database);
    Transaction& tr = own ? *own : *database.defaultTransaction();
    const QString value = platform::db::scalarOr<QString>(
        tr, QStringLiteral(" select ") + name + QStringLiteral(" from TAB_PARAMETRO where ID_PARAMETRO = 1"), {}, QString());
    if (own)
        own->commit();
    return value;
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
        sql += QStringLiteral(" and mf.id_pessoa = ") + shared::sqlId(idPessoa);
    if (idEmpresa != 0)
        sql += QStringLiteral(" and mf.id_empresa = ") + shared::sqlId(idEmpresa);

    // An attachment without a default transaction reads in one of its own.
    std::unique_ptr<Transaction> own;
    if (!database.defaultTransaction())
        own = std::make_unique<Transaction>(&database);
    platform::Decimal saldo;
    {
        const shared::SingleRow row(sql, database, own.get());
        saldo = row.amount(QStringLiteral("Valor"));
    }
    if (own)
        own->commit();
    return saldo;
}
