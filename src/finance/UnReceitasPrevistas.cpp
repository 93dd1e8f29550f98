#include "finance/UnReceitasPrevistas.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <QHash>
#include <map>
#include <set>
#include <tuple>

namespace finance {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;

namespace {

const Decimal kCem = Decimal::fromInt64(100);

void calculaParticipacoes(std::vector<PrazoFaturado>& prazos, Decimal soma)
{
    for (PrazoFaturado& p : prazos)
        p.percentual = Arredonda(p.valor * kCem / soma, 2);
}

}  // namespace

std::optional<std::vector<PrazoFaturado>> ParticipacoesPrazos(std::vector<PrazoFaturado> prazos)
{
    Decimal soma;
    for (const PrazoFaturado& p : prazos)
        soma += p.valor;
    if (soma.isZero())
        return std::nullopt;
    calculaParticipacoes(prazos, soma);
    std::erase_if(prazos, [](const PrazoFaturado& p) { return p.percentual.isZero(); });
    soma = Decimal();
    for (const PrazoFaturado& p : prazos)
        soma += p.valor;
    if (soma.isZero())
        return std::nullopt;
    calculaParticipacoes(prazos, soma);
    return prazos;
}

bool EspalhaMes(const MesPrevisto& mes, const std::vector<PrazoFaturado>& prazos, std::vector<ReceitaPrevista>& entradas)
{
    if (mes.diasUteis <= 0)
        return false;
    const Decimal diaria = mes.valor / Decimal::fromInt64(mes.diasUteis);
    for (QDate d = mes.inicio; d <= mes.fim; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday)
            continue;
        for (const PrazoFaturado& p : prazos) {
            const QDate vencimento = d.addDays(p.dias);
            const Decimal valor = diaria * p.percentual / kCem;
            auto it = std::find_if(entradas.begin(), entradas.end(), [&](const ReceitaPrevista& e) {
                return e.empresa == mes.empresa && e.vencimento == vencimento;
            });
            if (it != entradas.end())
                it->valor += valor;
            else
                entradas.push_back({mes.empresa, vencimento, valor});
        }
    }
    return true;
}

std::optional<std::pair<QDate, QDate>> RecorteMes(int ano, int mes, const QDate& inicio, const QDate& fim)
{
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid())
        return std::nullopt;
    const QDate ultimo = primeiro.addMonths(1).addDays(-1);
    const QDate a = std::max(primeiro, inicio);
    const QDate b = std::min(ultimo, fim);
    if (a > b)
        return std::nullopt;
    return std::make_pair(a, b);
}

QDate DataRecebimento(const QDate& vencimento, int floating)
{
    QDate d = AjustaFimDeSemana(vencimento);
    for (int i = 0; i < floating; ++i)
        d = AjustaFimDeSemana(d.addDays(1));
    return d;
}

ResultadoPrevisao GeraReceitasPrevistas(platform::db::Database& database, const GeracaoReceitas& g, const ProgressoPrevisao& progresso)
{
    if (g.idMotivo == 0)
        platform::ui::refuse(QStringLiteral("Informe o Motivo do Movimento Financeiro"));
    if (!g.inicial.isValid() || !g.final.isValid() || g.final < g.inicial)
        platform::ui::refuse(QStringLiteral("Período inválido."));
    if (g.floating < 0)
        platform::ui::refuse(QStringLiteral("Floating de cobrança inválido."));

    ResultadoPrevisao resultado;
    ExecutaComTravaPrevisao(database, [&](Transaction& tr) {
        resultado = ResultadoPrevisao();
        const auto exec = [&](const QString& sql, const platform::db::Params& p = {}) {
            ++resultado.comandos;
            return platform::db::exec(tr, sql, p);
        };
        const auto open = [&](const QString& sql, const platform::db::Params& p = {}) {
            ++resultado.comandos;
            return platform::db::open(tr, sql, p);
        };
        const int etapas = 5;
        const auto passo = [&](int n) {
            if (progresso)
                progresso(n, etapas);
        };

        // Every receipt of the forecast starts again; rows of expenses stay.
        exec(QStringLiteral("update mov_previsao_despesa set vl_rec_prevista = 0, vl_rec_lancada = 0 where vl_rec_prevista <> 0 or "
                            "vl_rec_lancada <> 0"));
        exec(QStringLiteral("delete from mov_previsao_despesa where vl_programado = 0 and vl_lancado = 0 and vl_rec_prevista = 0 and "
                            "vl_rec_lancada = 0"));
        passo(1);

        // The terms' shares, every company's.
        std::map<int, std::vector<PrazoFaturado>> prazosEmpresa;
        for (Rows r = open(QStringLiteral("select id_fatura_por_prazo, id_empresa, qt_prazo, vl_faturado from tab_fatura_por_prazo "
                                          "order by id_empresa, qt_prazo, id_fatura_por_prazo"));
             !r.eof(); r.next())
            prazosEmpresa[r[1].asInteger()].push_back({r[0].asInt64(), r[2].asInteger(), r[3].asDecimal(), Decimal()});
        std::set<int> semPrazos;
        for (auto& [empresa, prazos] : prazosEmpresa) {
            const std::vector<PrazoFaturado> antes = prazos;
            std::optional<std::vector<PrazoFaturado>> calculados = ParticipacoesPrazos(prazos);
            if (!calculados) {
                semPrazos.insert(empresa);
                prazos.clear();
                continue;
            }
            for (const PrazoFaturado& p : antes) {
                auto it = std::find_if(calculados->begin(), calculados->end(), [&](const PrazoFaturado& c) { return c.id == p.id; });
                if (it == calculados->end())
                    exec(QStringLiteral("delete from tab_fatura_por_prazo where id_fatura_por_prazo = :id"), {{"id", p.id}});
                else
                    exec(QStringLiteral("update tab_fatura_por_prazo set po_faturado = :po where id_fatura_por_prazo = :id"),
                         {{"po", dec(it->percentual)}, {"id", p.id}});
            }
            prazos = *calculados;
        }
        passo(2);

        // The months of the forecast inside the period, cut to it; the
        // others keep no period.
        exec(QStringLiteral("update tab_fatura_previsto set dt_inicial = null, dt_final = null where dt_inicial is not null or "
                            "dt_final is not null"));
        QString sqlMeses = QStringLiteral(
            "select id_fatura_previsto, id_empresa, no_ano, no_mes, vl_fatura, qt_dias_uteis from tab_fatura_previsto "
            "where (no_ano * 100 + no_mes) between :de and :ate");
        platform::db::Params pm{{"de", g.inicial.year() * 100 + g.inicial.month()}, {"ate", g.final.year() * 100 + g.final.month()}};
        if (g.idEmpresa != 0) {
            sqlMeses += QStringLiteral(" and id_empresa = :empresa");
            pm.push_back({"empresa", g.idEmpresa});
        }
        sqlMeses += QStringLiteral(" order by id_empresa, no_ano, no_mes, id_fatura_previsto");
        std::vector<std::pair<qint64, MesPrevisto>> meses;
        for (Rows r = open(sqlMeses, pm); !r.eof(); r.next()) {
            const auto recorte = RecorteMes(r[2].asInteger(), r[3].asInteger(), g.inicial, g.final);
            if (!recorte)
                continue;
            MesPrevisto m;
            m.empresa = r[1].asInteger();
            m.inicio = recorte->first;
            m.fim = recorte->second;
            m.valor = r[4].asDecimal();
            m.diasUteis = r[5].asInteger();
            meses.emplace_back(r[0].asInt64(), m);
        }
        for (const auto& [id, m] : meses)
            exec(QStringLiteral("update tab_fatura_previsto set dt_inicial = :inicio, dt_final = :fim where id_fatura_previsto = :id"),
                 {{"inicio", m.inicio}, {"fim", m.fim}, {"id", id}});
        passo(3);

        // The spread.
        const auto nomeEmpresa = [&](int empresa) {
            return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                                                   {{"id", empresa}}, QString::number(empresa))
                .trimmed();
        };
        std::vector<ReceitaPrevista> entradas;
        std::set<int> avisadas;
        for (const auto& [id, m] : meses) {
            if (semPrazos.count(m.empresa)) {
                if (avisadas.insert(m.empresa).second)
                    resultado.avisos << QStringLiteral("Os prazos de faturamento de %1 não têm valor faturado: as receitas "
                                                       "previstas não foram geradas.")
                                            .arg(nomeEmpresa(m.empresa));
                continue;
            }
            const auto it = prazosEmpresa.find(m.empresa);
            if (it == prazosEmpresa.end() || it->second.empty())
                continue;
            if (!EspalhaMes(m, it->second, entradas))
                resultado.avisos << QStringLiteral("O faturamento previsto de %1/%2 de %3 não tem dias úteis: não foi distribuído.")
                                        .arg(m.inicio.month(), 2, 10, QLatin1Char('0'))
                                        .arg(m.inicio.year())
                                        .arg(nomeEmpresa(m.empresa));
        }

        // The rows of expenses the receipts may join: company, due date,
        // expected date and motive.
        using Chave = std::tuple<int, qint64, qint64, int>;
        std::map<Chave, qint64> linhas;
        for (Rows r = open(QStringLiteral("select id_previsao_despesa, id_empresa, dt_movimento, dt_ajustada, id_motivo_financ "
                                          "from mov_previsao_despesa order by id_previsao_despesa"));
             !r.eof(); r.next())
            linhas.emplace(Chave{r[1].asInteger(), r[2].asDate().toJulianDay(), r[3].asDate().toJulianDay(), r[4].asInteger()},
                           r[0].asInt64());
        const auto grava = [&](int empresa, const QDate& vencimento, const QDate& ajustada, int motivo, Decimal valor,
                               const char* coluna, bool linhaPropria = false) {
            const Chave chave{empresa, vencimento.toJulianDay(), ajustada.toJulianDay(), motivo};
            const QString col = QLatin1String(coluna);
            if (auto it = linhas.find(chave); !linhaPropria && it != linhas.end()) {
                exec(QStringLiteral("update mov_previsao_despesa set %1 = %1 + :valor where id_previsao_despesa = :id").arg(col),
                     {{"valor", dec(valor)}, {"id", it->second}});
            } else {
                ++resultado.comandos;
                const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_MOV_PREVISAO_DESPESA_ID"));
                const bool prevista = col == QLatin1String("vl_rec_prevista");
                exec(QStringLiteral("insert into mov_previsao_despesa (id_previsao_despesa, id_empresa, dt_movimento, dt_ajustada, "
                                    "id_motivo_financ, vl_programado, vl_lancado, vl_rec_prevista, vl_rec_lancada) values (:id, "
                                    ":empresa, :dia, :ajustada, :motivo, 0, 0, :prevista, :lancada)"),
                     {{"id", id},
                      {"empresa", empresa},
                      {"dia", vencimento},
                      {"ajustada", ajustada},
                      {"motivo", motivo != 0 ? QVariant(motivo) : QVariant()},
                      {"prevista", dec(prevista ? valor : Decimal())},
                      {"lancada", dec(prevista ? Decimal() : valor)}});
                if (!linhaPropria)
                    linhas.emplace(chave, id);
            }
            ++resultado.linhas;
        };
        for (const ReceitaPrevista& e : entradas)
            grava(e.empresa, e.vencimento, DataRecebimento(e.vencimento, g.floating), g.idMotivo, Arredonda(e.valor, 2),
                  "vl_rec_prevista");
        passo(4);

        // The receivables already issued and still open, after their
        // account's float.
        QString sqlReceber = QStringLiteral(
            "select mf.id_empresa, mf.dt_vencto, sum(mf.vl_baixa) as vl_baixa, mf.id_motivo_financ, coalesce(cc.qt_dias_floating, 0) "
            "from mov_financeiro mf left join cad_conta cc on (cc.id_conta = mf.id_conta) "
            "where mf.dt_vencto between :inicio and :fim and mf.dt_baixa is null and mf.id_tp_mov_financ = 2");
        platform::db::Params pr{{"inicio", g.inicial}, {"fim", g.final}};
        if (g.idEmpresa != 0) {
            sqlReceber += QStringLiteral(" and mf.id_empresa = :empresa");
            pr.push_back({"empresa", g.idEmpresa});
        }
        sqlReceber += QStringLiteral(" group by mf.dt_vencto, mf.id_empresa, mf.id_conta, mf.id_motivo_financ, cc.qt_dias_floating "
                                     "order by mf.dt_vencto, mf.id_empresa, mf.id_conta, mf.id_motivo_financ");
        // Those without a motive gather in the day's row without one; those
        // with a motive make a row of their own, apart from the expected
        // receipts of that motive.
        for (Rows r = open(sqlReceber, pr); !r.eof(); r.next()) {
            const QDate vencimento = r[1].asDate();
            const int motivo = r[3].asInteger();
            grava(r[0].asInteger(), vencimento, DataRecebimento(vencimento, std::max(0, r[4].asInteger())), motivo, r[2].asDecimal(),
                  "vl_rec_lancada", motivo != 0);
        }
        passo(5);
    });
    return resultado;
}

}  // namespace finance
