#include "finance/UnDiasUteis.h"

#include "platform/db/Sql.h"
#include "shared/UnAuxiliares.h"

using platform::db::Database;

namespace {

bool feriadoFixo(const QDate& data)
{
    struct DiaMes {
        int dia, mes;
    };
    // 31/12 is no holiday, but the firm does not work then either.
    static constexpr DiaMes feriados[] = {{1, 1},   {21, 4},  {1, 5},   {7, 9},   {12, 10},
                                          {2, 11},  {15, 11}, {20, 11}, {25, 12}, {31, 12}};
    for (const DiaMes& f : feriados)
        if (data.day() == f.dia && data.month() == f.mes)
            return true;
    return false;
}

// Carnival Monday and Tuesday, Good Friday and Corpus Christi, in days from
// Easter Sunday.
bool feriadoMovel(const QDate& data)
{
    const QDate pascoa = finance::easterSunday(data.year());
    if (!pascoa.isValid())
        return false;
    const qint64 dias = pascoa.daysTo(data);
    return dias == -48 || dias == -47 || dias == -2 || dias == 60;
}

bool ajustaVencimento(const QString& forcar, Database& conexao)
{
    // The force flag alone settles it; the parameter is read only without it.
    return forcar == QLatin1String("S")
        || LeParametroTexto(QStringLiteral("ST_VENCTO_CONTA_PAGAR_RECEBER"), conexao).trimmed() == QLatin1String("S");
}

QDate ajusta(bool ativo, int passo, QDate data)
{
    if (!ativo)
        return data;
    while (VerificaDiaNaoUtil(data))
        data = data.addDays(passo);
    return data;
}

// n steps of one day each, every step adjusted in its own direction.
QDate moveDias(int dias, int passo, const QString& forcar, Database& conexao, const QDate& data)
{
    if (dias < 0)
        return data;
    // Read once: a parameter changed halfway through one call would give a
    // date that is neither the old rule's nor the new one's.
    const bool ativo = ajustaVencimento(forcar, conexao);
    if (dias == 0)
        return ajusta(ativo, passo, data);
    QDate resultado = data;
    for (int i = 0; i < dias; ++i)
        resultado = ajusta(ativo, passo, resultado.addDays(passo));
    return resultado;
}

}  // namespace

namespace finance {

QDate easterSunday(int year)
{
    if (year < 1)
        return QDate();
    // Anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return QDate(year, n / 31, n % 31 + 1);
}

}  // namespace finance

bool VerificaDiaNaoUtil(const QDate& data)
{
    if (!data.isValid())
        return false;
    const int diaSemana = data.dayOfWeek();
    if (diaSemana == Qt::Saturday || diaSemana == Qt::Sunday)
        return true;
    return feriadoFixo(data) || feriadoMovel(data);
}

QDate AjustaVencimentoDiaUtil(const QString& direcao, const QString& forcar, Database& conexao, const QDate& data)
{
    const int passo = direcao == QLatin1String("R") ? -1 : 1;
    return ajusta(ajustaVencimento(forcar, conexao), passo, data);
}

QDate AjustaVencimentoDiaUtil(platform::db::Transaction& tr, const QString& direcao, const QString& forcar, const QDate& data)
{
    const int passo = direcao == QLatin1String("R") ? -1 : 1;
    const bool ativo =
        forcar == QLatin1String("S")
        || platform::db::scalarOr<QString>(
               tr, QStringLiteral("select ST_VENCTO_CONTA_PAGAR_RECEBER from TAB_PARAMETRO where ID_PARAMETRO = 1"), {}, QString())
                   .trimmed()
               == QLatin1String("S");
    return ajusta(ativo, passo, data);
}

QDate AdicionaDiasVencimento(int dias, const QString& forcar, Database& conexao, const QDate& data)
{
    return moveDias(dias, 1, forcar, conexao, data);
}

QDate SubtraiDiasVencimento(int dias, const QString& forcar, Database& conexao, const QDate& data)
{
    return moveDias(dias, -1, forcar, conexao, data);
}
