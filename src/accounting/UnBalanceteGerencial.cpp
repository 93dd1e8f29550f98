/*
 * Reads a management trial balance from the database and works out its totals, percentages and
 * text lines. LeBalanceteGerencial runs every query on the caller's transaction and only fills a
 * DadosBalanceteGerencial. CalculaTotaisBalancete turns that into a TotaisBalancete without
 * touching the database, and LinhasAnaliseFinanceira formats its five percentages.
 * ExisteEmpresaBalancete is a separate check that the reading does not make itself. A company id
 * of zero or less means no company filter throughout.
 */
#include "accounting/UnBalanceteGerencial.h"

#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

namespace accounting {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace detalhe_balancete_gerencial {

Decimal somaLinhas(const std::vector<LinhaBalancete>& linhas)
{
    Decimal s;
    for (const LinhaBalancete& l : linhas)
        s += l.valor;
    return s;
}

// The fragment starts with " and", so the SQL before it must already have a where clause. The
// column name is pasted in as it stands and must stay a literal from the code.
QString condicaoEmpresaBalancete(int idEmpresa, const char* coluna)
{
    return idEmpresa > 0 ? QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna)).arg(idEmpresa) : QString();
}

// Open documents of one side and accounting groups, whatever their dates.
Decimal emAberto(Transaction& tr, int idEmpresa, int tipo, const QString& grupos)
{
    // The groups go into the text because one parameter cannot hold a list such as "-165, -166".
    // The sum is null when no document matches, and coalesce turns it into 0.
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select coalesce(sum(mf.vl_baixa), 0) from mov_financeiro mf inner join tab_motivo_financ tmf on"
                       " (tmf.id_motivo_financ = mf.id_motivo_financ) where mf.id_tp_mov_financ = :tipo and mf.dt_baixa is null"
                       " and tmf.id_gr_contabil in (")
            + grupos + QStringLiteral(")") + condicaoEmpresaBalancete(idEmpresa, "mf.id_empresa"),
        {{"tipo", tipo}}, Decimal());
}

// The period's documents of one side and accounting group, by motive.
std::vector<LinhaBalancete> porMotivo(Transaction& tr, int idEmpresa, int tipo, int grupo, const QDate& inicial, const QDate& final)
{
    std::vector<LinhaBalancete> r;
    // Grouping is by description, so motives that share one become a single line. Both ends of the
    // period are included.
    for (Rows q = platform::db::open(
             tr,
             QStringLiteral("select tmf.ds_motivo_financ, coalesce(sum(mf.vl_documento), 0) from mov_financeiro mf inner join"
                            " tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ) where mf.id_tp_mov_financ = :tipo"
                            " and tmf.id_gr_contabil = :g and mf.dt_emissao between :i and :f")
                 + condicaoEmpresaBalancete(idEmpresa, "mf.id_empresa")
                 + QStringLiteral(" group by tmf.ds_motivo_financ order by tmf.ds_motivo_financ"),
             {{"tipo", tipo}, {"g", grupo}, {"i", inicial}, {"f", final}});
         q; q.next())
        r.push_back({q[0].asString(), q[1].asDecimal()});
    return r;
}

// Stock at average cost at the end of a day: one company's from its
// position, all companies' from the general position.
Decimal estoqueEm(Transaction& tr, int idEmpresa, const QDate& dia, bool semEstoque)
{
    if (semEstoque)
        return Decimal();
    // The two stock functions name their average cost column differently, so the queries cannot be
    // merged by changing the function name alone.
    if (idEmpresa > 0)
        return platform::db::scalarOr<Decimal>(
            tr, QStringLiteral("select coalesce(sum(rpe.vl_custo_medio), 0) from rpe_sem_produto(:e, :d, 4) rpe"),
            {{"e", idEmpresa}, {"d", dia}}, Decimal());
    return platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select coalesce(sum(rpe.customedio), 0) from retorna_posicao_estoque(null, null, :d, 4) rpe"),
        {{"d", dia}}, Decimal());
}

// Multiplies before dividing and rounds once, at the end: 50 of 150 gives 5000 / 150 = 33.33. A
// zero total gives 0 instead of a division by zero.
Decimal percentualDe(Decimal parte, Decimal total)
{
    if (total.isZero())
        return Decimal();
    return Arredonda(parte * Decimal(100) / total, 2);
}

}  // namespace detalhe_balancete_gerencial
using namespace detalhe_balancete_gerencial;

// The order of the assignments matters, as later totals read earlier ones from t.
TotaisBalancete CalculaTotaisBalancete(const DadosBalanceteGerencial& d)
{
    TotaisBalancete t;
    t.ativos = somaLinhas(d.contas) + d.clientesEmAberto + d.outrasReceitasEmAberto + d.estoqueAtual;
    t.resultadoAcumulado = t.ativos - d.fornecedoresEmAberto - d.despesasEmAberto;
    t.receitasOperacionais = somaLinhas(d.receitas);
    t.receitasNaoOperacionais = somaLinhas(d.receitasNaoOperacionais);
    t.receitas = t.receitasOperacionais + t.receitasNaoOperacionais;
    // Cost of the period is its cost documents plus opening stock less closing stock: 1000 + 300 -
    // 450 = 850. Without stock both stock values are 0 and the documents alone remain.
    t.custos = somaLinhas(d.custos) + d.estoqueInicial - d.estoqueFinal;
    t.lucroBruto = t.receitas - t.custos;
    t.despesasFixas = somaLinhas(d.despesasFixas);
    t.despesasVariaveis = somaLinhas(d.despesasVariaveis);
    t.despesas = t.despesasFixas + t.despesasVariaveis;
    t.resultado = t.receitas - t.custos - t.despesas;
    // The order must match the labels in LinhasAnaliseFinanceira, which pairs them by index. Each
    // share is rounded on its own, so parts may miss their total by a cent: fixed and variable
    // expenses of 100 each on revenues of 1200 give 8.33 + 8.33, but together 16.67.
    t.percentuais = {percentualDe(t.custos, t.receitas), percentualDe(t.despesasFixas, t.receitas),
                     percentualDe(t.despesasVariaveis, t.receitas), percentualDe(t.despesas, t.receitas),
                     percentualDe(t.resultado, t.receitas)};
    return t;
}

std::array<QString, 5> LinhasAnaliseFinanceira(const TotaisBalancete& t)
{
    static const char* const rotulos[5] = {"Total de Custos = ", "Total de Despesas Fixas = ", "Total de Despesas Variáveis = ",
                                           "Total de Despesas = ", "Resultado do Período = "};
    std::array<QString, 5> r;
    for (size_t i = 0; i < 5; ++i)
        r[i] = QString::fromUtf8(rotulos[i]) + t.percentuais[i].toBrazilian(2, true) + QStringLiteral(" %")
               + QStringLiteral(" do Total de Receitas");
    return r;
}

bool ExisteEmpresaBalancete(Transaction& tr, int idEmpresa)
{
    return platform::db::exists(tr, QStringLiteral("select id_pessoa from cad_pessoa where ct_empresa = 'S'")
                                        + condicaoEmpresaBalancete(idEmpresa, "id_pessoa"));
}

DadosBalanceteGerencial LeBalanceteGerencial(Transaction& tr, int idEmpresa, const QDate& inicial, const QDate& final,
                                             bool semEstoque)
{
    DadosBalanceteGerencial d;
    // The factor (type * 2) - 3 gives -1 for type 1 and +1 for type 2, so 500 of type 2 and 120 of
    // type 1 leave 380. Type 0 would count as -3 and is therefore excluded. There is no start
    // date, because a balance needs every movement up to the final day. Grouping by id as well
    // keeps accounts with equal names on separate lines.
    for (Rows q = platform::db::open(
             tr,
             QStringLiteral("select cc.id_conta, cc.nm_conta, sum(mc.vl_movimento * ((mc.id_tp_mov_conta * 2) - 3)) as saldo from"
                            " mov_conta mc left join cad_conta cc on (cc.id_conta = mc.id_conta) where mc.id_tp_mov_conta <> 0"
                            " and mc.dt_movimento <= :f")
                 + condicaoEmpresaBalancete(idEmpresa, "cc.id_titular")
                 + QStringLiteral(" group by cc.id_conta, cc.nm_conta having sum(mc.vl_movimento * ((mc.id_tp_mov_conta * 2) - 3))"
                                  " <> 0 order by cc.nm_conta"),
             {{"f", final}});
         q; q.next())
        d.contas.push_back({q[1].asString(), q[2].asDecimal()});
    // Type 2 is the receivable side and type 1 the payable side. The period does not limit these
    // open amounts.
    d.clientesEmAberto = emAberto(tr, idEmpresa, 2, QStringLiteral("-162"));
    d.outrasReceitasEmAberto = emAberto(tr, idEmpresa, 2, QStringLiteral("-163"));
    d.estoqueAtual = estoqueEm(tr, idEmpresa, final, semEstoque);
    d.fornecedoresEmAberto = emAberto(tr, idEmpresa, 1, QStringLiteral("-164"));
    // Fixed and variable expenses are joined here, while the period's lists below keep them apart.
    d.despesasEmAberto = emAberto(tr, idEmpresa, 1, QStringLiteral("-165, -166"));
    d.receitas = porMotivo(tr, idEmpresa, 2, -162, inicial, final);
    d.receitasNaoOperacionais = porMotivo(tr, idEmpresa, 2, -163, inicial, final);
    d.custos = porMotivo(tr, idEmpresa, 1, -164, inicial, final);
    // Opening stock is the position at the end of the day before the period: for a period from 1
    // May, that of 30 April.
    d.estoqueInicial = estoqueEm(tr, idEmpresa, inicial.addDays(-1), semEstoque);
    d.estoqueFinal = estoqueEm(tr, idEmpresa, final, semEstoque);
    d.despesasFixas = porMotivo(tr, idEmpresa, 1, -165, inicial, final);
    d.despesasVariaveis = porMotivo(tr, idEmpresa, 1, -166, inicial, final);
    return d;
}

}  // namespace accounting
