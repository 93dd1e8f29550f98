#include "finance/UnDespesasPrevistas.h"

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <map>
#include <tuple>

namespace finance {

using platform::Decimal;
using platform::db::DatabaseError;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;

namespace {

constexpr int kUnica = 1;
constexpr int kDiaria = 2;
constexpr int kSemanal = 3;
constexpr int kMensal = 4;
constexpr int kAnual = 5;

// Qt counts Monday 1 to Sunday 7; the schedules count Sunday 1 to Saturday 7.
int diaSemanaProgramacao(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;
}

// The schedule's day in the month, or the month's last day when it is shorter.
QDate diaNoMes(int ano, int mes, int dia)
{
    const QDate primeiro(ano, mes, 1);
    return QDate(ano, mes, std::min(dia, primeiro.daysInMonth()));
}

}  // namespace

QDate IncrementaMes(const QDate& data)
{
    // addMonths keeps the day or lowers it to the month's last day.
    return data.addMonths(1);
}

QDate AjustaFimDeSemana(const QDate& data)
{
    switch (data.dayOfWeek()) {
    case Qt::Saturday:
        return data.addDays(2);
    case Qt::Sunday:
        return data.addDays(1);
    default:
        return data;
    }
}

QList<QDate> DatasProgramacao(const ProgramacaoDespesa& p, const QDate& inicioPeriodo, const QDate& fimPeriodo)
{
    QList<QDate> datas;
    if (!p.inicial.isValid() || !inicioPeriodo.isValid() || !fimPeriodo.isValid())
        return datas;
    if (p.codigo == kUnica) {
        if (p.inicial >= inicioPeriodo && p.inicial <= fimPeriodo)
            datas << p.inicial;
        return datas;
    }
    const QDate inicio = std::max(inicioPeriodo, p.inicial);
    const QDate fim = p.final.isValid() ? std::min(fimPeriodo, p.final) : fimPeriodo;
    if (inicio > fim)
        return datas;
    switch (p.codigo) {
    case kDiaria:
        for (QDate d = inicio; d <= fim; d = d.addDays(1)) {
            const int dia = d.dayOfWeek();
            if ((dia == Qt::Saturday && !p.sabado) || (dia == Qt::Sunday && !p.domingo))
                continue;
            datas << d;
        }
        break;
    case kSemanal:
        for (QDate d = inicio; d <= fim; d = d.addDays(1))
            if (diaSemanaProgramacao(d) == p.diaSemana)
                datas << d;
        break;
    case kMensal:
        if (p.dia < 1)
            break;
        for (QDate mes(inicio.year(), inicio.month(), 1); mes <= fim; mes = mes.addMonths(1)) {
            const QDate d = diaNoMes(mes.year(), mes.month(), p.dia);
            if (d >= inicio && d <= fim)
                datas << d;
        }
        break;
    case kAnual:
        for (int ano = inicio.year(); ano <= fim.year(); ++ano) {
            const QDate d(ano, p.mes, p.dia);
            if (d.isValid() && d >= inicio && d <= fim)
                datas << d;
        }
        break;
    default:
        break;
    }
    return datas;
}

QString ValidaPeriodoDespesas(const QDate& inicial, const QDate& final)
{
    if (!inicial.isValid() || !final.isValid() || final < inicial)
        return QStringLiteral("Período inválido.");
    if (inicial.daysTo(final) > kMaxDiasGeracaoDespesas)
        return QStringLiteral("O período máximo de geração de despesas é de 1 ano.");
    return QString();
}

int CodigoTipoProgramacao(Transaction& tr, int idTipo)
{
    if (idTipo == 0)
        return 0;
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_tabela = 46 and "
                                                               "id_opcao_tabela = :id"),
                                           {{"id", idTipo}}, QString())
        .trimmed()
        .toInt();
}

bool ExisteDespesaMetodo(Transaction& tr, int metodo)
{
    static const char* const kMetodos[] = {"V", "F", "R"};
    if (metodo < 0 || metodo > 2)
        return false;
    return platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) as qtde from tab_despesa_prog where cd_metodo_geracao = :metodo"),
                                       {{"metodo", QString::fromLatin1(kMetodos[metodo])}}, 0)
        > 0;
}

void ExecutaComTravaPrevisao(platform::db::Database& database, const std::function<void(Transaction&)>& corpo)
{
    for (;;) {
        Transaction tr(&database, Transaction::EndAction::Rollback);
        try {
            if (exec(tr, QStringLiteral("update SIS_TRAVA_PREVISAO set DH_INICIO = current_timestamp where NM_TRAVA = 'FLUXO_CAIXA'")) == 0)
                exec(tr, QStringLiteral("insert into SIS_TRAVA_PREVISAO (NM_TRAVA, DH_INICIO) values ('FLUXO_CAIXA', current_timestamp)"));
        } catch (const DatabaseError& e) {
            // Another workstation's run held the row: start again after it,
            // on a snapshot that sees what it wrote.
            if (!e.isLockConflict() && !e.isUpdateConflict() && !e.isUniqueViolation())
                throw;
            if (tr.active())
                tr.rollback();
            continue;
        }
        corpo(tr);
        tr.commit();
        return;
    }
}

namespace {

struct Acumulado {
    QDate ajustada;
    Decimal programado;
    Decimal lancado;
};

// company, motive, day
using ChaveDespesa = std::tuple<int, int, qint64>;

class Gerador {
public:
    Gerador(Transaction& tr, ResultadoPrevisao& r) : tr_(tr), r_(r) {}

    int exec(const QString& sql, const platform::db::Params& p = {})
    {
        ++r_.comandos;
        return platform::db::exec(tr_, sql, p);
    }
    Rows open(const QString& sql, const platform::db::Params& p = {})
    {
        ++r_.comandos;
        return platform::db::open(tr_, sql, p);
    }

    // Billing forecast of a month (method F), read once per company and month.
    Decimal faturamento(int empresa, const QDate& mes)
    {
        const auto chave = std::make_tuple(empresa, mes.year(), mes.month());
        if (auto it = faturas_.find(chave); it != faturas_.end())
            return it->second;
        Rows r = open(QStringLiteral("select sum(vl_fatura) from tab_fatura_previsto where no_mes = :mes and no_ano = :ano and "
                                     "id_empresa = :empresa"),
                      {{"mes", mes.month()}, {"ano", mes.year()}, {"empresa", empresa}});
        const Decimal v = r.eof() ? Decimal() : r[0].asDecimal();
        faturas_[chave] = v;
        return v;
    }

    // Forecast and booked receipts of a month (method R).
    Decimal recebimentos(int empresa, const QDate& mes)
    {
        const auto chave = std::make_tuple(empresa, mes.year(), mes.month());
        if (auto it = receitas_.find(chave); it != receitas_.end())
            return it->second;
        const QDate primeiro(mes.year(), mes.month(), 1);
        Rows r = open(QStringLiteral("select sum(coalesce(vl_rec_prevista, 0) + coalesce(vl_rec_lancada, 0)) from mov_previsao_despesa "
                                     "where dt_movimento between :inicio and :fim and id_empresa = :empresa"),
                      {{"inicio", primeiro}, {"fim", primeiro.addMonths(1).addDays(-1)}, {"empresa", empresa}});
        const Decimal v = r.eof() ? Decimal() : r[0].asDecimal();
        receitas_[chave] = v;
        return v;
    }

private:
    Transaction& tr_;
    ResultadoPrevisao& r_;
    std::map<std::tuple<int, int, int>, Decimal> faturas_, receitas_;
};

}  // namespace

ResultadoPrevisao GeraDespesasPrevistas(platform::db::Database& database, const GeracaoDespesas& g, const ProgressoPrevisao& progresso)
{
    const QString erro = ValidaPeriodoDespesas(g.inicial, g.final);
    if (!erro.isEmpty())
        platform::ui::refuse(erro);
    ResultadoPrevisao resultado;
    ExecutaComTravaPrevisao(database, [&](Transaction& tr) {
        resultado = ResultadoPrevisao();
        Gerador ger(tr, resultado);
        // The expense values of the whole table start again; rows that still
        // carry receipts stay.
        ger.exec(QStringLiteral("update mov_previsao_despesa set vl_programado = 0, vl_lancado = 0 where vl_programado <> 0 or "
                                "vl_lancado <> 0"));
        ger.exec(QStringLiteral("delete from mov_previsao_despesa where vl_programado = 0 and vl_lancado = 0 and vl_rec_prevista = 0 "
                                "and vl_rec_lancada = 0"));

        std::map<ChaveDespesa, Acumulado> dias;
        const auto acumula = [&](int empresa, int motivo, const QDate& d) -> Acumulado& {
            Acumulado& a = dias[{empresa, motivo, d.toJulianDay()}];
            a.ajustada = AjustaFimDeSemana(d);
            return a;
        };

        QString sql = QStringLiteral(
            "select dp.id_despesa_prog, dp.id_empresa, dp.id_motivo_financ, dp.vl_despesa, dp.po_despesa, dp.cd_metodo_geracao, "
            "ot.cd_opcao_tabela, dp.dt_inicial, dp.dt_final, dp.st_sabado, dp.st_domingo, dp.no_dia_semana, dp.no_dia, dp.no_mes "
            "from tab_despesa_prog dp left join tab_opcao_tabela ot on (ot.id_opcao_tabela = dp.id_tp_programa) "
            "where dp.dt_inicial <= :fim and ((dp.dt_final is null) or (dp.dt_final >= :inicio)) and dp.st_ativo = 'S'");
        platform::db::Params params{{"inicio", g.inicial}, {"fim", g.final}};
        if (g.idEmpresa != 0) {
            sql += QStringLiteral(" and dp.id_empresa = :empresa");
            params.push_back({"empresa", g.idEmpresa});
        }
        sql += QStringLiteral(" order by dp.id_despesa_prog");
        struct Programa {
            int empresa, motivo;
            Decimal valor, percentual;
            QString metodo;
            ProgramacaoDespesa p;
        };
        std::vector<Programa> programas;
        for (Rows r = ger.open(sql, params); !r.eof(); r.next()) {
            Programa pr;
            pr.empresa = r["ID_EMPRESA"].asInteger();
            pr.motivo = r["ID_MOTIVO_FINANC"].asInteger();
            pr.valor = r["VL_DESPESA"].asDecimal();
            pr.percentual = r["PO_DESPESA"].asDecimal();
            pr.metodo = r["CD_METODO_GERACAO"].asString().trimmed().toUpper();
            pr.p.codigo = r["CD_OPCAO_TABELA"].asString().trimmed().toInt();
            pr.p.inicial = r["DT_INICIAL"].asDate();
            pr.p.final = r["DT_FINAL"].isNull() ? QDate() : r["DT_FINAL"].asDate();
            pr.p.sabado = r["ST_SABADO"].asString() == QLatin1String("S");
            pr.p.domingo = r["ST_DOMINGO"].asString() == QLatin1String("S");
            pr.p.diaSemana = r["NO_DIA_SEMANA"].asInteger();
            pr.p.dia = r["NO_DIA"].asInteger();
            pr.p.mes = r["NO_MES"].asInteger();
            programas.push_back(pr);
        }
        const int total = int(programas.size());
        int feitos = 0;
        for (const Programa& pr : programas) {
            for (const QDate& d : DatasProgramacao(pr.p, g.inicial, g.final)) {
                Decimal valor;
                if (pr.metodo.isEmpty() || pr.metodo == QLatin1String("V")) {
                    valor = pr.valor;
                } else if (pr.percentual > Decimal()) {
                    // The month before the date's month.
                    const QDate mesAnterior = d.addDays(-d.day());
                    const Decimal base = pr.metodo == QLatin1String("F") ? ger.faturamento(pr.empresa, mesAnterior)
                                                                         : ger.recebimentos(pr.empresa, mesAnterior);
                    valor = shared::proportionRoundedHalfUp(base, pr.percentual, Decimal::fromInt64(100), 4);
                }
                acumula(pr.empresa, pr.motivo, d).programado += Arredonda(valor, 2);
            }
            if (progresso)
                progresso(++feitos, total);
        }

        // The payables already entered for the period.
        QString sqlPagar = QStringLiteral(
            "select mf.id_empresa, mf.dt_vencto, mf.id_motivo_financ, sum(mf.vl_baixa) as vl_baixa from mov_financeiro mf "
            "where mf.dt_vencto between :inicio and :fim and mf.dt_baixa is null and mf.id_tp_mov_financ = 1");
        if (g.idEmpresa != 0)
            sqlPagar += QStringLiteral(" and mf.id_empresa = :empresa");
        sqlPagar += QStringLiteral(" group by mf.id_empresa, mf.dt_vencto, mf.id_motivo_financ");
        for (Rows r = ger.open(sqlPagar, params); !r.eof(); r.next())
            acumula(r["ID_EMPRESA"].asInteger(), r["ID_MOTIVO_FINANC"].asInteger(), r["DT_VENCTO"].asDate()).lancado +=
                r["VL_BAIXA"].asDecimal();

        // Rows left with receipts take the expenses of their company, motive
        // and day; the first of them when there are several.
        std::map<ChaveDespesa, qint64> existentes;
        if (!dias.empty()) {
            for (Rows r = ger.open(QStringLiteral("select id_previsao_despesa, id_empresa, id_motivo_financ, dt_movimento from "
                                                  "mov_previsao_despesa where id_motivo_financ is not null and dt_movimento "
                                                  "between :inicio and :fim order by id_previsao_despesa"),
                                   {{"inicio", g.inicial}, {"fim", g.final}});
                 !r.eof(); r.next())
                existentes.emplace(ChaveDespesa{r[1].asInteger(), r[2].asInteger(), r[3].asDate().toJulianDay()}, r[0].asInt64());
        }
        for (const auto& [chave, a] : dias) {
            if (auto it = existentes.find(chave); it != existentes.end()) {
                ger.exec(QStringLiteral("update mov_previsao_despesa set vl_programado = vl_programado + :programado, vl_lancado = "
                                        "vl_lancado + :lancado where id_previsao_despesa = :id"),
                         {{"programado", dec(a.programado)}, {"lancado", dec(a.lancado)}, {"id", it->second}});
            } else {
                ++resultado.comandos;
                const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_MOV_PREVISAO_DESPESA_ID"));
                ger.exec(QStringLiteral("insert into mov_previsao_despesa (id_previsao_despesa, id_empresa, dt_movimento, dt_ajustada, "
                                        "id_motivo_financ, vl_programado, vl_lancado, vl_rec_prevista, vl_rec_lancada) values (:id, "
                                        ":empresa, :dia, :ajustada, :motivo, :programado, :lancado, 0, 0)"),
                         {{"id", id},
                          {"empresa", std::get<0>(chave)},
                          {"dia", QDate::fromJulianDay(std::get<2>(chave))},
                          {"ajustada", a.ajustada},
                          {"motivo", std::get<1>(chave)},
                          {"programado", dec(a.programado)},
                          {"lancado", dec(a.lancado)}});
            }
            ++resultado.linhas;
        }
    });
    return resultado;
}

}  // namespace finance
