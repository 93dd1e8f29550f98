/*
 * Builds the consolidated cash flow sheet for a period, with a column per day and totals per
 * month, per year and overall. GradeFluxoCaixa lays out the columns; MontagemFluxo reads accounts
 * and settled titles, then fills a sheet plan row by row on that grid. Balances come from the
 * account movements, receipts and payments from the titles, and the closing CHECK row sets one
 * against the other. Total and result cells carry both a formula and its value computed here, so
 * the two calculations must be kept equal. GeraPlanilhaFluxoCaixaConsolidado checks the period,
 * builds the plan and writes the file.
 */
#include "reports/UnPlanilhaFluxoCaixaConsolidado.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"

#include <QDir>
#include <QFileInfo>
#include <map>

using platform::Decimal;
namespace wb = platform::workbook;

namespace reports {

namespace fluxoconsolidado {

// The widest sheet the spreadsheet opens (A to XFD).
constexpr int kUltimaColunaPlanilha = 16384;

// Packs a colour as 0xRRGGBB: (84, 129, 53) gives 0x548135. Every result is zero or more, which
// leaves -1 free to mean no fill.
constexpr int rgbFluxo(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// Takes the length of the date's own month, so any day of February gives the 28th, or the 29th in
// a leap year.
QDate ultimoDiaMes(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

}  // namespace fluxoconsolidado

// Takes the grid's column numbers, in which 1 is the label column A and the first day is 2, B.
QString RetornaLetraColuna(int coluna) { return wb::columnLetters(coluna); }

// Walks the period day by day, numbering columns as it goes. For 30 December to 2 January: days in
// 2 and 3, December in 4, its year in 5, days in 6 and 7, January in 8, its year in 9 and the
// grand total in 10. Each total stands to the right of the columns it adds up, which linhaValores
// relies on.
std::vector<ColunaFluxoCaixa> GradeFluxoCaixa(const QDate& inicial, const QDate& final)
{
    std::vector<ColunaFluxoCaixa> grade;
    // An invalid or inverted period gives an empty grid, so a caller must rule that out before
    // using back().
    if (!inicial.isValid() || !final.isValid() || inicial > final)
        return grade;
    int coluna = 2;
    // A period that begins in mid-month meets no day 1 in its first month, so that month's sum
    // starts at column 2, the first day.
    int primeiroDiaMes = 2;
    std::vector<int> mesesAno;
    std::vector<int> anos;
    // A year total: its opening balance is the day before its part of the
    // period begins, its closing one its last day inside the period.
    auto fechaAno = [&](int ano) {
        ColunaFluxoCaixa c;
        c.tipo = ColunaFluxoCaixa::Tipo::Ano;
        c.coluna = coluna++;
        c.ano = ano;
        // A period from 10 March opens its first year with the balance of 9 March; a later year
        // opens with that of 31 December before it.
        c.saldoInicial = ano == inicial.year() ? inicial.addDays(-1) : QDate(ano, 1, 1).addDays(-1);
        c.saldoFinal = ano == final.year() ? final : QDate(ano, 12, 31);
        // The year takes the month columns gathered so far, and the list is emptied so that the
        // next year starts with its own.
        c.parcelas = mesesAno;
        mesesAno.clear();
        anos.push_back(c.coluna);
        grade.push_back(std::move(c));
    };
    for (QDate d = inicial; d <= final; d = d.addDays(1)) {
        // Tested before the day gets its column, so the old year's total falls between its last
        // month and 1 January. The first day is skipped, as no year precedes it.
        if (d != inicial && d.year() != d.addDays(-1).year())
            fechaAno(d.year() - 1);
        ColunaFluxoCaixa dia;
        dia.tipo = ColunaFluxoCaixa::Tipo::Dia;
        dia.coluna = coluna++;
        dia.dia = d;
        dia.mes = d.month();
        dia.ano = d.year();
        dia.saldoInicial = d.addDays(-1);
        dia.saldoFinal = d;
        if (d.day() == 1)
            primeiroDiaMes = dia.coluna;
        grade.push_back(dia);
        // The month closes on its last day or where the period stops, so a period ending on the
        // 15th still gets a total for that part month.
        if (d == fluxoconsolidado::ultimoDiaMes(d) || d == final) {
            ColunaFluxoCaixa mes;
            mes.tipo = ColunaFluxoCaixa::Tipo::Mes;
            mes.coluna = coluna++;
            mes.mes = d.month();
            mes.ano = d.year();
            const QDate primeiro(d.year(), d.month(), 1);
            // A month that began before the period opens with the day before the period; any other
            // opens with the last day of the month before.
            mes.saldoInicial = primeiro <= inicial ? inicial.addDays(-1) : primeiro.addDays(-1);
            mes.saldoFinal = d;
            // For a month these are the two ends of a range of day columns. For years and the
            // grand total, parcelas lists each column to add.
            mes.parcelas = {std::max(primeiroDiaMes, 2), dia.coluna};
            mesesAno.push_back(mes.coluna);
            grade.push_back(std::move(mes));
        }
    }
    // The loop closes a year on meeting the next one, so the last year is closed here.
    fechaAno(final.year());
    ColunaFluxoCaixa geral;
    geral.tipo = ColunaFluxoCaixa::Tipo::Geral;
    // The last column of the grid: its number is the sheet's width, used for sizing the rows and
    // for the limit check.
    geral.coluna = coluna;
    geral.saldoInicial = inicial.addDays(-1);
    geral.saldoFinal = final;
    geral.parcelas = anos;
    grade.push_back(std::move(geral));
    return grade;
}

// On row 4, a month over columns 2 and 3 gives =SUM(B4:C4), and a grand total over years in 5 and
// 9 gives =SUM(E4+I4). Adding up the year columns alone keeps days and months from being counted
// twice. A day column gives an empty text.
QString FormulaTotalFluxoCaixa(const ColunaFluxoCaixa& coluna, int linha)
{
    const QString l = QString::number(linha);
    if (coluna.tipo == ColunaFluxoCaixa::Tipo::Dia || coluna.parcelas.empty())
        return {};
    if (coluna.tipo == ColunaFluxoCaixa::Tipo::Mes)
        return QStringLiteral("=SUM(%1%3:%2%3)").arg(RetornaLetraColuna(coluna.parcelas.front()),
                                                     RetornaLetraColuna(coluna.parcelas.back()), l);
    QStringList partes;
    for (int c : coluna.parcelas)
        partes << RetornaLetraColuna(c) + l;
    return QStringLiteral("=SUM(") + partes.join(QLatin1Char('+')) + QLatin1Char(')');
}

QString CabecalhoFluxoCaixa(const ColunaFluxoCaixa& coluna, int linha)
{
    if (linha == 1)
        return coluna.tipo == ColunaFluxoCaixa::Tipo::Dia ? NomeDiaSemana(coluna.dia) : QStringLiteral("TOTAL");
    switch (coluna.tipo) {
    case ColunaFluxoCaixa::Tipo::Dia: return coluna.dia.toString(QStringLiteral("dd/MM/yyyy"));
    case ColunaFluxoCaixa::Tipo::Mes:
        return NomeMes(QString::number(coluna.mes)).left(3) + QLatin1Char('/') + QString::number(coluna.ano);
    case ColunaFluxoCaixa::Tipo::Ano: return QString::number(coluna.ano);
    case ColunaFluxoCaixa::Tipo::Geral: return QStringLiteral("GERAL");
    }
    return {};
}

namespace fluxoconsolidado {

// The style kinds of the rows: balance totals, account groups, accounts,
// then receipts and payments with their groups and motives.
enum Kind { kSaldoTotal = 1, kGrupoConta, kConta, kReceitas, kGrupoReceita, kMotivoReceita, kDespesas, kGrupoDespesa, kMotivoDespesa };

// A fill of -1 means no fill.
struct EstiloKind {
    bool bold;
    bool underline;
    int fill;
};

// The style of a kind's total cells.
EstiloKind estiloTotal(int kind)
{
    switch (kind) {
    case kSaldoTotal: return {true, false, rgbFluxo(191, 191, 191)};
    case kGrupoConta: return {false, true, rgbFluxo(217, 217, 217)};
    case kConta: return {false, false, rgbFluxo(255, 255, 255)};
    case kReceitas: return {true, true, rgbFluxo(84, 129, 53)};
    case kGrupoReceita: return {false, true, rgbFluxo(187, 218, 166)};
    case kMotivoReceita: return {false, false, rgbFluxo(217, 234, 206)};
    case kDespesas: return {true, true, rgbFluxo(254, 72, 72)};
    case kGrupoDespesa: return {false, true, rgbFluxo(255, 221, 113)};
    case kMotivoDespesa: return {false, false, rgbFluxo(255, 243, 203)};
    }
    // Reached by a number outside the enum: a plain cell without fill.
    return {false, false, -1};
}

// The style of a row's label and day cells: the totals' but for the
// balance total row, underlined, and the account rows, without fill.
EstiloKind estiloLinha(int kind)
{
    if (kind == kSaldoTotal)
        return {true, true, rgbFluxo(191, 191, 191)};
    if (kind == kConta)
        return {false, false, -1};
    return estiloTotal(kind);
}

// The base of every cell format in this sheet, so font and size are changed here.
wb::CellFormat fonte()
{
    wb::CellFormat f;
    f.fontName = QStringLiteral("Calibri");
    f.fontSize = 10;
    return f;
}

// A value cell gets the money mask and right alignment, whatever rotulo says. With both flags
// false the alignment stays at the format's default, as for the main row labels.
wb::CellFormat formato(const EstiloKind& e, bool valor, bool rotulo)
{
    wb::CellFormat f = fonte();
    f.bold = e.bold;
    f.underline = e.underline;
    f.fillColor = e.fill;
    if (valor) {
        f.numberFormat = wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
        f.align = wb::CellFormat::Align::Right;
    } else if (rotulo) {
        f.align = wb::CellFormat::Align::Left;
    }
    return f;
}

// A current account with its balance before the period and its movements
// day by day inside it.
struct Conta {
    // A grupo of 0 is treated as no group and labelled "Contas Diversas". movimentos counts the
    // movements rather than adding them, so an account whose entries of +50 and -50 cancel out is
    // still shown.
    int id = 0;
    QString nome;
    int grupo = 0;
    QString nomeGrupo;
    Decimal abertura;
    std::vector<Decimal> liquido;  // per day of the period
    int movimentos = 0;
};

// usado is indexed by the title type itself, 1 for payments and 2 for receipts; entry 0 stays
// false. It says that titles exist, not that any was settled in the period.
struct Motivo {
    int id = 0;
    QString descricao;
    int grupo = 0;
    QString nomeGrupo;
    bool usado[3] = {false, false, false};  // by titles of type 1, 2
};

// The values of one row in every grid column (index = sheet column).
using ValoresLinhaFluxo = std::vector<Decimal>;

// Serves for one call of monta(), which moves the finished plan out. The row methods share linha_,
// the next row to write, and each leaves it one further down. Row numbers and values that later
// formulas need are kept in members as their rows are written.
class MontagemFluxo {
public:
    // The period must be valid and in order, since nothing here refuses it. dias_ counts both
    // ends: 30 December to 2 January is 3 days apart and gives 4.
    MontagemFluxo(platform::db::Transaction& tr, const ParametrosFluxoCaixa& p)
        : tr_(tr), p_(p), grade_(GradeFluxoCaixa(p.inicial, p.final)), dias_(int(p.inicial.daysTo(p.final)) + 1)
    {
        ultimaColuna_ = grade_.empty() ? 1 : grade_.back().coluna;
    }

    // The order of the calls is the order of the rows and also of their dependencies: SALDO
    // DISPONIVEL needs the opening balance and receipts, RESULTADO the receipts and payments,
    // CHECK the result and closing balance. A section moved ahead of what it uses would find empty
    // vectors and row numbers of 0.
    wb::SheetPlan monta()
    {
        leContas();
        leBaixas();
        etapa(1, dias_ - 1);
        cabecalho();
        // Rows 1 and 2 hold the headings. The opening balance has to land on row 3, because
        // linhaFormula names that row by number.
        linha_ = 3;
        secaoSaldo(false);
        secaoMovimento(2);
        linhaFormula(QStringLiteral("SALDO DISPONIVEL"), 6, rgbFluxo(217, 217, 217), -1);
        secaoMovimento(1);
        linhaFormula(QStringLiteral("RESULTADO"), 9, rgbFluxo(54, 96, 146), rgbFluxo(255, 255, 255));
        secaoSaldo(true);
        linhaFormula(QStringLiteral("CHECK"), 12, rgbFluxo(51, 63, 79), rgbFluxo(255, 255, 255));
        return std::move(plano_);
    }

private:
    // Restarts the progress bar for step n of 12, with faixa as its upper end. The code that
    // follows must advance it by the same measure, days or groups.
    void etapa(int n, int faixa)
    {
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando planilha - Etapa %1 de 12").arg(n),
                        QStringLiteral("Aguarde o processamento..."), 0, std::max(faixa, 0));
    }

    // Holds :emp only when a company is given, so each statement must add its company condition on
    // the same test, or parameters and text disagree.
    platform::db::Params empresa() const
    {
        return p_.empresa ? platform::db::Params{{QStringLiteral("emp"), p_.empresa}} : platform::db::Params{};
    }

    // The first day is 0, the last dias_ - 1, and the day before the period -1, the index the
    // opening balances use.
    int indiceDia(const QDate& d) const { return int(p_.inicial.daysTo(d)); }

    // The accounts of the company filter, grouped, with their balance on
    // the day before the period and their movements in it.
    void leContas()
    {
        platform::db::Params ps = empresa();
        ps.emplace_back(QStringLiteral("ini"), p_.inicial);
        const QString filtro = p_.empresa ? QStringLiteral(" where cc.id_titular = :emp") : QString();
        // The factor type * 2 - 3 gives the sign: type 1 becomes -1 and type 2 becomes +1.
        // Accounts without movements are kept, with a balance of 0. The order by group matters,
        // since secaoSaldo finds the groups by comparing neighbours.
        for (auto r = platform::db::stream(
                 tr_,
                 QStringLiteral("select cc.id_conta, cc.nm_conta, tgp.id_grupo_conta, tgp.nm_grupo_conta,"
                                " (select coalesce(sum(mc.vl_movimento * (mc.id_tp_mov_conta * 2 - 3)), 0) from mov_conta mc"
                                "   where mc.id_conta = cc.id_conta and mc.id_tp_mov_conta in (1, 2) and mc.dt_movimento < :ini) as vl_saldo"
                                " from cad_conta cc left join tab_grupo_conta tgp on (tgp.id_grupo_conta = cc.id_grupo_conta)") +
                     filtro + QStringLiteral(" order by tgp.nm_grupo_conta, tgp.id_grupo_conta, cc.id_conta"),
                 ps);
             !r.eof(); r.next()) {
            Conta c;
            c.id = r["ID_CONTA"].asInteger();
            c.nome = r["NM_CONTA"].asString();
            c.grupo = r["ID_GRUPO_CONTA"].asInteger();
            c.nomeGrupo = r["NM_GRUPO_CONTA"].asString();
            c.abertura = r["VL_SALDO"].asDecimal();
            c.liquido.assign(size_t(dias_), Decimal());
            // Taken before the push, the size is the position the account is about to get.
            indiceConta_[c.id] = contas_.size();
            contas_.push_back(std::move(c));
        }
        ps.emplace_back(QStringLiteral("fim"), p_.final);
        for (auto r = platform::db::stream(
                 tr_,
                 QStringLiteral("select mc.id_conta, mc.dt_movimento, sum(mc.vl_movimento * (mc.id_tp_mov_conta * 2 - 3)) as vl_total,"
                                " count(*) as qt_movimento"
                                " from cad_conta cc inner join mov_conta mc on (mc.id_conta = cc.id_conta)"
                                " where mc.id_tp_mov_conta in (1, 2) and mc.dt_movimento between :ini and :fim") +
                     (p_.empresa ? QStringLiteral(" and cc.id_titular = :emp") : QString()) +
                     QStringLiteral(" group by mc.id_conta, mc.dt_movimento"),
                 ps);
             !r.eof(); r.next()) {
            const auto it = indiceConta_.find(r["ID_CONTA"].asInteger());
            if (it == indiceConta_.end())
                continue;
            Conta& c = contas_[it->second];
            // The date condition of the statement keeps the index between 0 and dias_ - 1.
            c.liquido[size_t(indiceDia(r["DT_MOVIMENTO"].asDate()))] += r["VL_TOTAL"].asDecimal();
            c.movimentos += r["QT_MOVIMENTO"].asInteger();
        }
    }

    // The motives with their groups and whether titles of each type refer
    // to them, and the amounts settled in the period by type, day and motive.
    void leBaixas()
    {
        const platform::db::Params ps = empresa();
        const QString filtro = p_.empresa ? QStringLiteral(" and mf.id_empresa = :emp") : QString();
        // Looks for titles of any date, so a motive can count as used with nothing settled in the
        // period. Its group then still gets a row, with zeros.
        auto usado = [&](int tipo) {
            return QStringLiteral("case when exists (select 1 from mov_financeiro mf where mf.id_motivo_financ = tmf.id_motivo_financ"
                                  " and mf.id_tp_mov_financ = %1%2) then 1 else 0 end")
                .arg(tipo)
                .arg(filtro);
        };
        for (auto r = platform::db::stream(
                 tr_,
                 QStringLiteral("select tmf.id_motivo_financ, tmf.ds_motivo_financ, tgm.id_grupo_motivo, tgm.nm_grupo_motivo, ") +
                     usado(1) + QStringLiteral(" as ct_pagamento, ") + usado(2) +
                     QStringLiteral(" as ct_recebimento from tab_motivo_financ tmf"
                                    " left join tab_grupo_motivo tgm on (tgm.id_grupo_motivo = tmf.id_grupo_motivo)"
                                    " order by tgm.nm_grupo_motivo, tgm.id_grupo_motivo, tmf.ds_motivo_financ, tmf.id_motivo_financ"),
                 ps);
             !r.eof(); r.next()) {
            Motivo m;
            m.id = r["ID_MOTIVO_FINANC"].asInteger();
            m.descricao = r["DS_MOTIVO_FINANC"].asString();
            m.grupo = r["ID_GRUPO_MOTIVO"].asInteger();
            m.nomeGrupo = r["NM_GRUPO_MOTIVO"].asString();
            m.usado[1] = r["CT_PAGAMENTO"].asInteger() != 0;
            m.usado[2] = r["CT_RECEBIMENTO"].asInteger() != 0;
            indiceMotivo_[m.id] = motivos_.size();
            motivos_.push_back(std::move(m));
        }
        // Sized after the motives are read, as porMotivo_ runs parallel to motivos_. The inner
        // vectors stay empty until a settled amount turns up.
        for (int t : {1, 2}) {
            totalDia_[t].assign(size_t(dias_), Decimal());
            porMotivo_[t].assign(motivos_.size(), {});
        }
        platform::db::Params periodo = ps;
        periodo.emplace_back(QStringLiteral("ini"), p_.inicial);
        periodo.emplace_back(QStringLiteral("fim"), p_.final);
        for (auto r = platform::db::stream(
                 tr_,
                 QStringLiteral("select mf.id_tp_mov_financ, mf.dt_baixa, mf.id_motivo_financ, sum(mf.vl_baixa) as vl_total"
                                " from mov_financeiro mf where mf.id_tp_mov_financ in (1, 2) and mf.dt_baixa between :ini and :fim") +
                     filtro + QStringLiteral(" group by mf.id_tp_mov_financ, mf.dt_baixa, mf.id_motivo_financ"),
                 periodo);
             !r.eof(); r.next()) {
            // The statement admits types 1 and 2 alone, which keeps the index inside the arrays of
            // three.
            const int t = r["ID_TP_MOV_FINANC"].asInteger();
            const int dia = indiceDia(r["DT_BAIXA"].asDate());
            const Decimal valor = r["VL_TOTAL"].asDecimal();
            totalDia_[t][size_t(dia)] += valor;
            // A title without a motive counts in the total row only.
            const auto it = r["ID_MOTIVO_FINANC"].isNull() ? indiceMotivo_.end() : indiceMotivo_.find(r["ID_MOTIVO_FINANC"].asInteger());
            if (it == indiceMotivo_.end())
                continue;
            std::vector<Decimal>& v = porMotivo_[t][it->second];
            // Day vectors are made on the first amount, so an empty one tells secaoMovimento that
            // the motive had nothing settled.
            if (v.empty())
                v.assign(size_t(dias_), Decimal());
            v[size_t(dia)] += valor;
        }
    }

    void cabecalho()
    {
        wb::CellFormat f = fonte();
        f.bold = true;
        f.align = wb::CellFormat::Align::Center;
        wb::CellFormat data = f;
        data.numberFormat = QStringLiteral("dd/mm/yyyy");
        wb::CellFormat ano = f;
        ano.numberFormat = QStringLiteral("0");
        for (const ColunaFluxoCaixa& c : grade_) {
            plano_.text(1, c.coluna, CabecalhoFluxoCaixa(c, 1), f);
            if (c.tipo == ColunaFluxoCaixa::Tipo::Dia) {
                plano_.date(2, c.coluna, c.dia, data);
                IncrementaProgresso();
            } else if (c.tipo == ColunaFluxoCaixa::Tipo::Ano) {
                plano_.number(2, c.coluna, Decimal::fromInt64(c.ano), ano);
            } else {
                plano_.text(2, c.coluna, CabecalhoFluxoCaixa(c, 2), f);
            }
        }
    }

    // A balance row: every column shows the balance at its opening or
    // closing date; `saldo` gives the balance at the end of a day of the
    // period (index -1: the day before it).
    template <typename Saldo>
    ValoresLinhaFluxo linhaSaldo(const QString& rotulo, int kind, bool final, Saldo saldo, bool passoPorDia = false)
    {
        // One element more than the last column, so a value is found by its sheet column number; 0
        // and 1 carry no amount.
        ValoresLinhaFluxo valores(size_t(ultimaColuna_ + 1));
        plano_.text(linha_, 1, rotulo, formato(estiloLinha(kind), false, kind != kSaldoTotal));
        for (const ColunaFluxoCaixa& c : grade_) {
            // A balance is not summed across columns: a month's closing cell shows the balance of
            // its last day in the period, the same as that day's own cell. So these totals are
            // plain numbers, not formulas.
            const QDate quando = final ? c.saldoFinal : c.saldoInicial;
            const Decimal v = saldo(indiceDia(quando));
            valores[size_t(c.coluna)] = v;
            const bool dia = c.tipo == ColunaFluxoCaixa::Tipo::Dia;
            plano_.number(linha_, c.coluna, v, formato(dia ? estiloLinha(kind) : estiloTotal(kind), true, false));
            if (dia && passoPorDia)
                IncrementaProgresso();
        }
        ++linha_;
        return valores;
    }

    // An amount row: the day cells hold the amounts, the totals formulas
    // over the row's own cells with the values they give.
    ValoresLinhaFluxo linhaValores(const QString& rotulo, int kind, const std::vector<Decimal>& dias, bool passoPorDia = false)
    {
        // Fills valores from left to right, so a total finds its parts already there. With days of
        // 10 and 20 in B and C, the month in D gets 30 and a year made of that month alone gets 30
        // too.
        ValoresLinhaFluxo valores(size_t(ultimaColuna_ + 1));
        plano_.text(linha_, 1, rotulo, formato(estiloLinha(kind), false, kind != kReceitas && kind != kDespesas));
        for (const ColunaFluxoCaixa& c : grade_) {
            Decimal v;
            if (c.tipo == ColunaFluxoCaixa::Tipo::Dia) {
                v = dias.empty() ? Decimal() : dias[size_t(indiceDia(c.dia))];
                plano_.number(linha_, c.coluna, v, formato(estiloLinha(kind), true, false));
                if (passoPorDia)
                    IncrementaProgresso();
            } else {
                if (c.tipo == ColunaFluxoCaixa::Tipo::Mes) {
                    // A month adds every column between its two ends; the other totals add just
                    // the columns listed.
                    for (int k = c.parcelas.front(); k <= c.parcelas.back(); ++k)
                        v += valores[size_t(k)];
                } else {
                    for (int k : c.parcelas)
                        v += valores[size_t(k)];
                }
                // The value goes along with the formula, so it must follow the same rule as
                // FormulaTotalFluxoCaixa.
                plano_.formula(linha_, c.coluna, FormulaTotalFluxoCaixa(c, linha_), v, formato(estiloTotal(kind), true, false));
            }
            valores[size_t(c.coluna)] = v;
        }
        ++linha_;
        return valores;
    }

    // Runs twice, for the opening and the closing balances, and keeps the total row's values for
    // the formula rows.
    void secaoSaldo(bool final)
    {
        // The balance at the end of day i of the period (-1: the day before).
        auto saldoContas = [&](const std::vector<const Conta*>& contas) {
            // Shifted by one place to make room for the day before. An opening of 100 with days of
            // +30 and -50 gives 100, 130, 80: index -1 reads 100 and index 1 reads 80. The lambda
            // holds its own copy, since this vector ends with the call.
            std::vector<Decimal> acumulado(size_t(dias_ + 1));
            for (const Conta* c : contas) {
                Decimal s = c->abertura;
                acumulado[0] += s;
                for (int i = 0; i < dias_; ++i) {
                    s += c->liquido[size_t(i)];
                    acumulado[size_t(i + 1)] += s;
                }
            }
            return [acumulado](int i) { return acumulado[size_t(i + 1)]; };
        };
        std::vector<const Conta*> todas;
        for (const Conta& c : contas_)
            todas.push_back(&c);
        // Noted before the row is written, because linhaSaldo moves linha_ on.
        if (final)
            linhaSaldoFinal_ = linha_;
        etapa(final ? 10 : 2, dias_);
        const ValoresLinhaFluxo total =
            linhaSaldo(final ? QStringLiteral("SALDO FINAL") : QStringLiteral("SALDO INICIAL"), kSaldoTotal, final, saldoContas(todas), true);
        (final ? saldoFinal_ : saldoInicial_) = total;

        // Groups in the order read; a group's row comes before its accounts.
        std::vector<std::pair<size_t, size_t>> grupos;  // [first, last) of contas_
        for (size_t i = 0; i < contas_.size(); ++i)
            if (grupos.empty() || contas_[i].grupo != contas_[grupos.back().first].grupo)
                grupos.push_back({i, i + 1});
            else
                grupos.back().second = i + 1;
        etapa(final ? 11 : 3, int(grupos.size()));
        // A group's balance takes in all its accounts, also those left out below. These have no
        // opening balance and no movements, so the rows shown still add up to it.
        for (const auto& [de, ate] : grupos) {
            std::vector<const Conta*> doGrupo;
            for (size_t i = de; i < ate; ++i)
                doGrupo.push_back(&contas_[i]);
            const Conta& primeira = contas_[de];
            linhaSaldo(primeira.grupo ? primeira.nomeGrupo : QStringLiteral("Contas Diversas"), kGrupoConta, final, saldoContas(doGrupo));
            for (const Conta* c : doGrupo)
                // An account without balance before the period and without
                // movements in it stays out.
                if (!c->abertura.isZero() || c->movimentos > 0)
                    linhaSaldo(c->nome, kConta, final, saldoContas({c}));
            IncrementaProgresso();
        }
    }

    // Type 2 fills the receipts rows and type 1 the payments rows, each noting its total row's
    // number and values for the formulas further down.
    void secaoMovimento(int tipo)
    {
        const bool receitas = tipo == 2;
        etapa(receitas ? 4 : 7, dias_);
        (receitas ? linhaReceitas_ : linhaDespesas_) = linha_;
        (receitas ? receitas_ : despesas_) =
            linhaValores(receitas ? QStringLiteral("RECEITAS") : QStringLiteral("DESPESAS"), receitas ? kReceitas : kDespesas, totalDia_[tipo], true);
        // Every group a title of the type refers to, in the order read
        // (groups by name, the motives without group first).
        std::vector<std::pair<size_t, size_t>> grupos;
        // A range runs from the first to the last used motive of a group and may enclose unused
        // ones: used, unused, used at 0, 1, 2 gives [0, 3). That is why the loops below test usado
        // again.
        for (size_t i = 0; i < motivos_.size(); ++i) {
            if (!motivos_[i].usado[tipo])
                continue;
            if (grupos.empty() || motivos_[i].grupo != motivos_[grupos.back().first].grupo)
                grupos.push_back({i, i + 1});
            else
                grupos.back().second = i + 1;
        }
        etapa(receitas ? 5 : 8, int(grupos.size()));
        for (const auto& [de, ate] : grupos) {
            // The group's amounts include motives that get no row of their own because their sum
            // is not above zero.
            std::vector<Decimal> doGrupo(static_cast<size_t>(dias_));
            for (size_t i = de; i < ate; ++i)
                if (motivos_[i].usado[tipo] && !porMotivo_[tipo][i].empty())
                    for (int d = 0; d < dias_; ++d)
                        doGrupo[size_t(d)] += porMotivo_[tipo][i][size_t(d)];
            const Motivo& primeiro = motivos_[de];
            linhaValores(primeiro.grupo ? primeiro.nomeGrupo : QStringLiteral("Grupo Diversos"), receitas ? kGrupoReceita : kGrupoDespesa,
                         doGrupo);
            for (size_t i = de; i < ate; ++i) {
                const std::vector<Decimal>& v = porMotivo_[tipo][i];
                if (!motivos_[i].usado[tipo] || v.empty())
                    continue;
                Decimal soma;
                for (const Decimal& x : v)
                    soma += x;
                // A motive shows when its settled amount in the period is positive.
                if (soma > Decimal())
                    linhaValores(motivos_[i].descricao, receitas ? kMotivoReceita : kMotivoDespesa, v);
            }
            IncrementaProgresso();
        }
    }

    // "SALDO DISPONIVEL", "RESULTADO" and "CHECK": the same formula over
    // the cell's own column in every value column.
    void linhaFormula(const QString& rotulo, int etapaN, int fill, int fonteCor)
    {
        // etapaN is both the progress step and the choice of formula: 6 for the available balance,
        // 9 for the result, anything else for the check.
        etapa(etapaN, dias_);
        const bool resultado = etapaN == 9;
        if (resultado)
            linhaResultado_ = linha_;
        EstiloKind e{true, true, fill};
        wb::CellFormat fr = formato(e, false, false);
        fr.fontColor = fonteCor;
        plano_.text(linha_, 1, rotulo, fr);
        ValoresLinhaFluxo valores(size_t(ultimaColuna_ + 1));
        for (const ColunaFluxoCaixa& c : grade_) {
            const size_t k = size_t(c.coluna);
            const QString l = RetornaLetraColuna(c.coluna);
            QString formula;
            Decimal v;
            if (etapaN == 6) {
                // With receipts on row 10, column B gets =(B3+B10).
                formula = QStringLiteral("=(%1%2+%1%3)").arg(l).arg(3).arg(linhaReceitas_);
                v = saldoInicial_[k] + receitas_[k];
            } else if (resultado) {
                formula = QStringLiteral("=SUM(%1%2-%1%3)").arg(l).arg(linhaReceitas_).arg(linhaDespesas_);
                v = receitas_[k] - despesas_[k];
            } else {
                // Opening plus result minus closing: 100 + 30 - 130 gives 0. Another figure means
                // that the account movements and the settled titles of that column do not agree.
                formula = QStringLiteral("=(%1%2+%1%3-%1%4)").arg(l).arg(3).arg(linhaResultado_).arg(linhaSaldoFinal_);
                v = saldoInicial_[k] + resultado_[k] - saldoFinal_[k];
            }
            valores[k] = v;
            wb::CellFormat f = formato(e, true, false);
            f.fontColor = fonteCor;
            // The result's year and grand totals closing the row are centred.
            if (resultado && c.coluna >= ultimaColuna_ - 1)
                f.align = wb::CellFormat::Align::Center;
            plano_.formula(linha_, c.coluna, formula, v, f);
            if (c.tipo == ColunaFluxoCaixa::Tipo::Dia)
                IncrementaProgresso();
        }
        // CHECK reads these values when its own row is built.
        if (resultado)
            resultado_ = valores;
        ++linha_;
    }

    platform::db::Transaction& tr_;
    ParametrosFluxoCaixa p_;
    std::vector<ColunaFluxoCaixa> grade_;
    // Length of every per-day vector.
    int dias_;
    int ultimaColuna_ = 1;
    // Counted from 1, as in the sheet.
    int linha_ = 1;
    wb::SheetPlan plano_;

    std::vector<Conta> contas_;
    std::map<int, size_t> indiceConta_;
    std::vector<Motivo> motivos_;
    std::map<int, size_t> indiceMotivo_;
    // Indexed by title type, so entry 0 stays empty. These totals also take in titles without a
    // motive.
    std::vector<Decimal> totalDia_[3];
    std::vector<std::vector<Decimal>> porMotivo_[3];  // per type, per motive: per day (empty: none)

    int linhaReceitas_ = 0, linhaDespesas_ = 0, linhaResultado_ = 0, linhaSaldoFinal_ = 0;
    // Main rows by sheet column, filled as each is written and read by linhaFormula.
    ValoresLinhaFluxo saldoInicial_, receitas_, despesas_, resultado_, saldoFinal_;
};

}  // namespace fluxoconsolidado

// Gives the sheet as a plan, without touching a file. The caller must have checked the period.
wb::SheetPlan MontaFluxoCaixaConsolidado(platform::db::Transaction& tr, const ParametrosFluxoCaixa& p)
{
    return fluxoconsolidado::MontagemFluxo(tr, p).monta();
}

QString GeraPlanilhaFluxoCaixaConsolidado(platform::db::Transaction& tr, const ParametrosFluxoCaixa& p, const QString& nome)
{
    // The period is checked before the progress window opens and before any folder is made. The
    // code below counts on refuse() not returning, as back() needs a grid with columns.
    if (!p.inicial.isValid() || !p.final.isValid())
        platform::ui::refuse(QStringLiteral("Informe o período para a geração da planilha"));
    if (p.inicial > p.final)
        platform::ui::refuse(QStringLiteral("A data inicial não pode ser maior que a data final"));
    // Built here for its width alone; MontagemFluxo makes its own. A whole leap year takes 366
    // days, 12 months, a year and a grand total from column 2 on, which ends at column 381.
    const std::vector<ColunaFluxoCaixa> grade = GradeFluxoCaixa(p.inicial, p.final);
    if (grade.back().coluna > fluxoconsolidado::kUltimaColunaPlanilha)
        platform::ui::refuse(QStringLiteral("O período informado tem mais colunas do que a planilha comporta"));
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + pasta);
    // The guard declared next closes the progress window on every way out, an exception included.
    MostraProgresso();
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    // The plan is complete before the writer is created, so a failure while reading the database
    // comes before any writing.
    const wb::SheetPlan plano = MontaFluxoCaixaConsolidado(tr, p);
    wb::Writer escritor(caminho);
    plano.writeTo(escritor.addSheet(QStringLiteral("Fluxo de Caixa Consolidado")),
                  [](const QString& formula) { platform::ui::showWarning(QStringLiteral("Erro:") + formula); });
    escritor.close();
    return caminho;
}

}  // namespace reports
