/*
 * Turns the receipts (type 2) and payments (type 1) settled in a range of whole months into a
 * trial-balance sheet. The two month texts are checked into a period first, and its month count
 * fixes the column layout: label in column 1, months from column 2, then total, average and share.
 * GeraPlanilhaBalancete settles the path, has MontaBalancete lay the whole sheet out in memory and
 * only then writes the file. Inside MontaBalancete the order matters: the period totals must exist
 * before any share is computed, and the result rows read back cells that the total rows have
 * already placed.
 */
#include "accounting/UnGerarPlanilhaBalancete.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <map>
#include <set>

using platform::Decimal;
namespace wb = platform::workbook;

namespace accounting {

namespace planilhabalancete {

// Packs the colour as 0xRRGGBB, so (148, 138, 84) gives 0x948A54. Each part must be 0 to 255, as a
// larger one would spill into its neighbour.
constexpr int rgbBalancete(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// The month of a field: its two first digits and the four of the year.
bool mesAno(const QString& texto, int& mes, int& ano)
{
    // With the slash gone both accepted forms read alike: "12/2023" and "122023" give month 12,
    // year 2023. A one-digit month needs its leading zero: "1/2024" becomes "12024", read as month
    // 12 and year 24, which the year range turns down.
    const QString t = QString(texto).remove(QLatin1Char('/')).trimmed();
    bool okMes = false;
    bool okAno = false;
    mes = t.left(2).trimmed().toInt(&okMes);
    ano = t.mid(2, 4).trimmed().toInt(&okAno);
    return okMes && okAno && mes >= 1 && mes <= 12 && ano >= 1900 && ano <= 9999;
}

// A masked field holding just its slash and blanks counts as empty, which lets the caller tell
// "nothing typed" from "typed but invalid" and give each its own message.
bool vazio(const QString& texto) { return QString(texto).remove(QLatin1Char('/')).trimmed().isEmpty(); }

// The mask is converted once, on the first call, and shared by every later one. Its second section
// shows negative amounts in brackets instead of with a minus sign.
const QString& mascaraMoeda()
{
    static const QString m = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
    return m;
}

// The values are already percentages, so the sign is escaped to stay a literal character. An
// unescaped % in a number format multiplies by 100 and would show 25 as 2500%.
const QString& mascaraPercentual()
{
    static const QString m = wb::maskFormatCode(QStringLiteral("##0,00\\%;\\(##0,00\\%)"));
    return m;
}

// A share of the period's receipts in percent, 0 when there were none.
Decimal percentualReceita(const Decimal& valor, const Decimal& receitas)
{
    // Computes valor x 100 / receitas in one step, rounded half up to two places: 250 of 1000
    // gives 25.00. The zero test keeps the division from running in a period without receipts.
    return receitas.isZero() ? Decimal() : shared::proportionRoundedHalfUp(valor, Decimal::fromInt64(100), receitas, 2);
}

// One motive with its amounts. A type has an entry in valores only when the period has amounts of
// it, and that vector then holds one value for each month of the period, so a missing entry means
// zero throughout.
struct MotivoBalancete {
    int id = 0;
    QString descricao;
    int grupo = 0;  // 0: none
    QString nomeGrupo;
    bool noPeriodo = false;               // a settled title of any type in the period
    std::map<int, std::vector<Decimal>> valores;  // type -> per month
};

}  // namespace planilhabalancete

// Checks run from emptiness to validity to order, so the user gets the most specific message. Each
// refusal has to leave the function, because the lines below it use the parsed months without
// testing them again.
PeriodoBalancete ValidaPeriodoBalancete(const QString& inicial, const QString& final)
{
    using namespace planilhabalancete;
    int mesI = 0, anoI = 0, mesF = 0, anoF = 0;
    if (vazio(inicial))
        platform::ui::refuse(QStringLiteral("Informe o mês inicial para a geração da planilha"));
    if (vazio(final))
        platform::ui::refuse(QStringLiteral("Informe o mês final para a geração da planilha"));
    if (!mesAno(inicial, mesI, anoI))
        platform::ui::refuse(QStringLiteral("O mês inicial informado é inválido"));
    if (!mesAno(final, mesF, anoF))
        platform::ui::refuse(QStringLiteral("O mês final informado é inválido"));
    PeriodoBalancete p;
    p.inicial = QDate(anoI, mesI, 1);
    // The month is padded to two digits for the month-length routine: February 2024 is passed as
    // "02/2024".
    const QString mmAaaa = QStringLiteral("%1/%2").arg(mesF, 2, 10, QLatin1Char('0')).arg(anoF);
    p.final = QDate(anoF, mesF, DiasDoMes(mmAaaa));
    // In February 2100 that count gives day 29, which does not exist, so the date is invalid and
    // Qt's own month length, 28, is taken instead.
    if (!p.final.isValid())  // the month-length routine counts 29 days in every fourth February
        p.final = QDate(anoF, mesF, QDate(anoF, mesF, 1).daysInMonth());
    if (p.final < p.inicial)
        platform::ui::refuse(QStringLiteral("O mês final não pode ser anterior ao mês inicial"));
    // Both ends count: December 2023 to February 2024 is 3 months. The first day of one month and
    // the last day of another are what make these whole months.
    p.meses = QuantidadeMeses(p.inicial, p.final);
    return p;
}

QString NomePlanilhaBalancete(const PeriodoBalancete& periodo, const QString& nomeEmpresa)
{
    // The months are joined with "-" because this text becomes a file name, where "/" would
    // separate folders.
    QString nome = QStringLiteral("Balancete de %1 a %2")
                       .arg(periodo.inicial.toString(QStringLiteral("MM-yyyy")), periodo.final.toString(QStringLiteral("MM-yyyy")));
    if (!nomeEmpresa.trimmed().isEmpty())
        nome += QLatin1Char(' ') + nomeEmpresa.trimmed();
    return nome;
}

// Covers just the one calendar month before the period, not all earlier history: a period starting
// on 1 December 2023 takes 1 to 30 November. Receipts add and payments subtract. Unlike the period
// query in MontaBalancete, this one does not require vl_baixa > 0, so negative amounts take part.
// Company 0 means all companies.
Decimal RetornaSaldoInicialBalancete(platform::db::Transaction& tr, const PeriodoBalancete& periodo, int empresa)
{
    const QDate fim = periodo.inicial.addDays(-1);
    platform::db::Params ps{{QStringLiteral("ini"), QDate(fim.year(), fim.month(), 1)}, {QStringLiteral("fim"), fim}};
    if (empresa)
        ps.emplace_back(QStringLiteral("emp"), empresa);
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(case mf.id_tp_mov_financ when 2 then mf.vl_baixa else -mf.vl_baixa end) as vl_saldo"
                       " from mov_financeiro mf inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                       " where mf.dt_baixa between :ini and :fim and mf.id_tp_mov_financ in (1, 2)") +
            (empresa ? QStringLiteral(" and mf.id_empresa = :emp") : QString()),
        ps, Decimal());
}

// Lays out the sheet from top to bottom with rows and columns counted from 1. The step callback is
// optional and runs seven times whatever the data holds, so a progress display sized for it must
// change together with the avanca calls.
wb::SheetPlan MontaBalancete(platform::db::Transaction& tr, const PeriodoBalancete& periodo, int empresa,
                             const std::function<void()>& passo)
{
    using namespace planilhabalancete;
    auto avanca = [&] {
        if (passo)
            passo();
    };
    const int n = periodo.meses;
    const QString filtro = empresa ? QStringLiteral(" and mf.id_empresa = :emp") : QString();
    // The company parameter is bound only when filtro names it, so the SQL text and the parameter
    // list must keep using the same condition.
    platform::db::Params ps;
    if (empresa)
        ps.emplace_back(QStringLiteral("emp"), empresa);

    // The motives, by group name and description, and the period's amounts.
    std::vector<MotivoBalancete> motivos;
    std::map<int, size_t> indice;
    // The order is part of the layout: the grouping loop below takes consecutive motives with the
    // same group id, so sorting by anything that splits a group would print that group more than
    // once. The left join keeps motives without a group, whose amounts the totals still need.
    for (auto r = platform::db::stream(tr, QStringLiteral("select tmf.id_motivo_financ, tmf.ds_motivo_financ, tgm.id_grupo_motivo, tgm.nm_grupo_motivo"
                                                          " from tab_motivo_financ tmf"
                                                          " left join tab_grupo_motivo tgm on (tgm.id_grupo_motivo = tmf.id_grupo_motivo)"
                                                          " order by tgm.nm_grupo_motivo, tgm.id_grupo_motivo, tmf.ds_motivo_financ, tmf.id_motivo_financ"));
         !r.eof(); r.next()) {
        MotivoBalancete m;
        m.id = r["ID_MOTIVO_FINANC"].asInteger();
        m.descricao = r["DS_MOTIVO_FINANC"].asString();
        m.grupo = r["ID_GRUPO_MOTIVO"].asInteger();
        m.nomeGrupo = r["NM_GRUPO_MOTIVO"].asString();
        // The size before the push is the position the motive is about to take. Positions are
        // stored rather than pointers because the vector may move its elements as it grows.
        indice[m.id] = motivos.size();
        motivos.push_back(std::move(m));
    }
    platform::db::Params periodoPs = ps;
    periodoPs.emplace_back(QStringLiteral("ini"), periodo.inicial);
    periodoPs.emplace_back(QStringLiteral("fim"), periodo.final);
    // Both types start with a zero for each month, so the total rows can be written even when the
    // period had no receipts or no payments.
    std::map<int, std::vector<Decimal>> totalTipo{{1, std::vector<Decimal>(size_t(n))}, {2, std::vector<Decimal>(size_t(n))}};
    for (auto r = platform::db::stream(
             tr,
             QStringLiteral("select mf.id_tp_mov_financ, mf.id_motivo_financ, extract(year from mf.dt_baixa) as nr_ano,"
                            " extract(month from mf.dt_baixa) as nr_mes, sum(mf.vl_baixa) as vl_total"
                            " from mov_financeiro mf inner join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
                            " where mf.dt_baixa between :ini and :fim and mf.vl_baixa > 0") +
                 filtro + QStringLiteral(" group by mf.id_tp_mov_financ, mf.id_motivo_financ, extract(year from mf.dt_baixa),"
                                         " extract(month from mf.dt_baixa)"),
             periodoPs);
         !r.eof(); r.next()) {
        const auto it = indice.find(r["ID_MOTIVO_FINANC"].asInteger());
        if (it == indice.end())
            continue;
        MotivoBalancete& m = motivos[it->second];
        // Set before the type is tested, so a motive settled only under some other type is still
        // marked and can be listed with zeros.
        m.noPeriodo = true;
        const int t = r["ID_TP_MOV_FINANC"].asInteger();
        if (t != 1 && t != 2)
            continue;
        // Turns year and month into a zero-based column offset. With a period starting in December
        // 2023, a February 2024 row counts 3 months and gets offset 2. The date filter of the
        // query keeps the offset between 0 and n - 1.
        const int k = QuantidadeMeses(periodo.inicial, QDate(r["NR_ANO"].asInteger(), r["NR_MES"].asInteger(), 1)) - 1;
        std::vector<Decimal>& v = m.valores[t];
        if (v.empty())
            v.assign(size_t(n), Decimal());
        v[size_t(k)] += r["VL_TOTAL"].asDecimal();
        // The type totals are summed here, from the rows themselves, and not from the printed
        // groups, so ungrouped motives are included.
        totalTipo[t][size_t(k)] += r["VL_TOTAL"].asDecimal();
    }
    auto soma = [](const std::vector<Decimal>& v) {
        Decimal s;
        for (const Decimal& x : v)
            s += x;
        return s;
    };
    // Needed before the first row is laid out, since each share in the sheet is measured against
    // the receipts of the whole period, for payments too.
    const Decimal receitas = soma(totalTipo[2]);
    const Decimal despesas = soma(totalTipo[1]);
    const Decimal nMeses = Decimal::fromInt64(n);

    wb::SheetPlan plano;
    const int colTotal = n + 2, colMedia = n + 3, colPercentual = n + 4;

    // The header.
    avanca();
    {
        wb::CellFormat f;
        f.bold = true;
        f.fontColor = rgbBalancete(255, 255, 255);
        f.fillColor = rgbBalancete(148, 138, 84);
        plano.text(1, 1, QStringLiteral("Descrição"), f);
        // The locale is fixed so that month names come out in Portuguese whatever the language of
        // the workstation.
        const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
        wb::CellFormat mes = f;
        mes.align = wb::CellFormat::Align::Right;
        for (int k = 0; k < n; ++k) {
            const QDate d = periodo.inicial.addMonths(k);
            plano.text(1, k + 2, ptBR.monthName(d.month(), QLocale::LongFormat).left(3) + QLatin1Char('/') + QString::number(d.year()), mes);
        }
        plano.text(1, colTotal, QStringLiteral("Total do Período"), f);
        plano.text(1, colMedia, QStringLiteral("Média Mensal"), f);
        plano.text(1, colPercentual, QStringLiteral("% da Receita"), f);
    }

    // A row of values: the months, the total, the average and the share.
    auto linhaValores = [&](int linha, const QString& rotulo, const std::vector<Decimal>& meses, const Decimal& percentual,
                            wb::CellFormat estilo) {
        plano.text(linha, 1, rotulo, estilo);
        wb::CellFormat moeda = estilo;
        moeda.numberFormat = mascaraMoeda();
        Decimal total;
        for (int k = 0; k < n; ++k) {
            // An empty vector stands for a motive without amounts of this type and prints zeros in
            // all months.
            const Decimal v = meses.empty() ? Decimal() : meses[size_t(k)];
            plano.number(linha, k + 2, v, moeda);
            total += v;
        }
        plano.number(linha, colTotal, total, moeda);
        // The average divides by all months of the period, including those without movement:
        // 100.00 over 3 months gives 33.33.
        plano.number(linha, colMedia, shared::proportionRoundedHalfUp(total, Decimal::fromInt64(1), nMeses, 2), moeda);
        wb::CellFormat pct = estilo;
        pct.numberFormat = mascaraPercentual();
        plano.number(linha, colPercentual, percentual, pct);
        return total;
    };

    // Groups and motives: receipt groups first, then payment groups, each
    // by name; under each the group's motives settled in the period.
    avanca();
    int linha = 2;
    // The same motives are walked twice, receipts and then payments, so a group with both types
    // appears in both blocks with different amounts.
    for (int t : {2, 1}) {
        wb::CellFormat estiloGrupo;
        estiloGrupo.bold = true;
        estiloGrupo.fillColor = t == 2 ? rgbBalancete(155, 187, 89) : rgbBalancete(192, 80, 77);
        for (size_t i = 0; i < motivos.size();) {
            size_t fim = i;
            // Finds the end of the run of motives sharing one group id; i to fim - 1 is the group,
            // and the outer loop resumes at fim.
            while (fim < motivos.size() && motivos[fim].grupo == motivos[i].grupo)
                ++fim;
            const int grupo = motivos[i].grupo;
            std::vector<Decimal> doGrupo(static_cast<size_t>(n));
            bool temTipo = false;
            for (size_t j = i; j < fim; ++j) {
                const auto it = motivos[j].valores.find(t);
                if (it == motivos[j].valores.end())
                    continue;
                temTipo = true;
                for (int k = 0; k < n; ++k)
                    doGrupo[size_t(k)] += it->second[size_t(k)];
            }
            // Motives without a group count only in the totals.
            if (grupo != 0 && temTipo) {
                const Decimal totalGrupo = soma(doGrupo);
                linhaValores(linha++, motivos[i].nomeGrupo, doGrupo, percentualReceita(totalGrupo, receitas), estiloGrupo);
                // The test is on any settlement in the period, not on type t. A motive with
                // payments only is therefore also listed, with zeros, under its group's receipts
                // when another motive of that group had receipts.
                for (size_t j = i; j < fim; ++j) {
                    if (!motivos[j].noPeriodo)
                        continue;
                    const auto it = motivos[j].valores.find(t);
                    const std::vector<Decimal> meses = it == motivos[j].valores.end() ? std::vector<Decimal>() : it->second;
                    const Decimal total = soma(meses);
                    wb::CellFormat estiloMotivo;
                    // The shading follows the sheet's row number, not the position in the group,
                    // so the stripes stay in step across groups.
                    if (linha % 2 == 0)
                        estiloMotivo.fillColor = rgbBalancete(221, 217, 196);
                    linhaValores(linha, motivos[j].descricao, meses,
                                 totalGrupo > Decimal() ? percentualReceita(total, receitas) : Decimal(), estiloMotivo);
                    ++linha;
                }
            }
            i = fim;
        }
    }

    // Two blank rows, the totals of each type and the operating result.
    avanca();
    // linha is already the next free row. If the last motive is on row 9, linha is 10, rows 10 and
    // 11 stay blank and the receipts total goes to row 12.
    const int linhaReceitas = linha + 2;
    wb::CellFormat estiloReceitas;
    estiloReceitas.bold = true;
    estiloReceitas.fillColor = rgbBalancete(155, 187, 89);
    linhaValores(linhaReceitas, QStringLiteral("TOTAL DAS RECEITAS"), totalTipo[2], percentualReceita(receitas, receitas), estiloReceitas);
    avanca();
    wb::CellFormat estiloDespesas = estiloReceitas;
    estiloDespesas.fillColor = rgbBalancete(192, 80, 77);
    linhaValores(linhaReceitas + 1, QStringLiteral("TOTAL DAS DESPESAS"), totalTipo[1], percentualReceita(despesas, receitas), estiloDespesas);

    avanca();
    const int linhaResultado = linhaReceitas + 2;
    wb::CellFormat negrito;
    negrito.bold = true;
    plano.text(linhaResultado, 1, QStringLiteral("RESULTADO OPERACIONAL"), negrito);
    // Indexed directly by sheet column, the last being n + 4, hence the size n + 5; entries 0 and
    // 1 are not used.
    std::vector<Decimal> resultado(size_t(n + 5));
    for (int c = 2; c <= colPercentual; ++c) {
        // Reads the two total rows back from the plan, so both must be written before this loop.
        // Taking the rounded cell values keeps the stored result equal to what the formula gives,
        // in the average and share columns as well.
        const Decimal v = plano.at(linhaReceitas, c)->number - plano.at(linhaReceitas + 1, c)->number;
        resultado[size_t(c)] = v;
        const QString x = wb::columnLetters(c);
        wb::CellFormat f = negrito;
        f.numberFormat = c == colPercentual ? mascaraPercentual() : mascaraMoeda();
        // With the receipts total on row 12 and this row on 14, column B gets "=B12-B13", and v is
        // stored as its value.
        plano.formula(linhaResultado, c, QStringLiteral("=%1%2-%1%3").arg(x).arg(linhaResultado - 2).arg(linhaResultado - 1), v, f);
    }

    // The accumulated result: the opening value plus the results of the
    // months up to each one.
    avanca();
    const Decimal saldoInicial = RetornaSaldoInicialBalancete(tr, periodo, empresa);
    const int linhaAcumulado = linhaResultado + 2;
    wb::CellFormat acumulado;
    acumulado.bold = true;
    acumulado.fillColor = rgbBalancete(255, 255, 153);
    plano.text(linhaAcumulado, 1, QStringLiteral("RESULTADO ACUMULADO"), acumulado);
    // Set after the label is written, so the money format applies to the amounts only.
    acumulado.numberFormat = mascaraMoeda();
    Decimal corrente = saldoInicial;
    // Stops at the last month: the total, average and share columns have no running value.
    for (int c = 2; c <= n + 1; ++c) {
        corrente += resultado[size_t(c)];
        const QString x = wb::columnLetters(c);
        // The first month starts from the opening value as a literal and the later ones from the
        // cell to the left. With the result on row 14, this row on 16 and an opening value of
        // 1500, B holds "=1500.00+B14" and C holds "=B16+C14". The comma becomes a point because
        // formulas stored in a workbook use the point as decimal sign.
        const QString formula =
            c == 2 ? QStringLiteral("=%1+B%2").arg(saldoInicial.toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.'))).arg(linhaAcumulado - 2)
                   : QStringLiteral("=%1%2+%3%4").arg(wb::columnLetters(c - 1)).arg(linhaAcumulado).arg(x).arg(linhaAcumulado - 2);
        plano.formula(linhaAcumulado, c, formula, corrente, acumulado);
    }

    avanca();
    const int linhaSaldo = linhaAcumulado + 2;
    plano.text(linhaSaldo, 1, QStringLiteral("SALDO INICIAL"), negrito);
    wb::CellFormat saldo = negrito;
    saldo.numberFormat = mascaraMoeda();
    // Shown for reference; the accumulated row carries the same value inside its first formula and
    // does not refer to this cell.
    plano.number(linhaSaldo, 2, saldoInicial, saldo);
    return plano;
}

QString GeraPlanilhaBalancete(platform::db::Transaction& tr, const PeriodoBalancete& periodo, int empresa,
                              const QString& nomeEmpresa, const std::function<void()>& passo)
{
    // The company name enters the file name only when a company filter is active, so a sheet of
    // all companies is not labelled with one.
    const QString caminho = shared::workbookPath(platform::programFolder(), NomePlanilhaBalancete(periodo, empresa ? nomeEmpresa : QString()));
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta);
    // The plan is complete before the writer is created, so a failing query ends the run before
    // any writing starts.
    const wb::SheetPlan plano = MontaBalancete(tr, periodo, empresa, passo);
    wb::Writer escritor(caminho);
    plano.writeTo(escritor.addSheet());
    escritor.close();
    return caminho;
}

}  // namespace accounting
