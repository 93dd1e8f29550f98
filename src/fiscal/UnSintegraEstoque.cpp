#include "fiscal/UnSintegraEstoque.h"

#include "platform/db/Sql.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCoreApplication>
#include <QHash>
#include <utility>

namespace fiscal::sintegra {

using platform::Decimal;
using platform::db::Rows;

namespace {


}  // namespace

int BuscaRegraICMS(platform::db::Transaction& tr, int idGrupoIcms, const QString& estado, const QString& cdInterno,
                   const QString& consumidorRevendedor, const QDate& data)
{
    return platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select first 1 trg.id_regra_icms from tab_regra_grupo trg"
                       " where (trg.id_grupo_icms = :grupo or trg.id_grupo_icms is null)"
                       " and (trg.cd_sg_estado like '%' || cast(:estado as varchar(250)) || '%' or trg.cd_sg_estado is null)"
                       " and (trg.ct_consumidor_revendedor = cast(:uso as char(1)) or trg.ct_consumidor_revendedor = 'T')"
                       " and (trg.cd_nat_operacao like '%' || cast(:natureza as varchar(250)) || ';%' or trg.cd_nat_operacao is null)"
                       " and (trg.dt_validade_inicial is null or trg.dt_validade_inicial <= :dia)"
                       " and (trg.dt_validade_final is null or trg.dt_validade_final >= :dia)"
                       " order by trg.no_prioridade asc nulls last, trg.id_regra_grupo"),
        {{QStringLiteral("grupo"), idGrupoIcms},
         {QStringLiteral("estado"), estado.trimmed()},
         {QStringLiteral("uso"), consumidorRevendedor},
         {QStringLiteral("natureza"), cdInterno.trimmed()},
         {QStringLiteral("dia"), data}},
        0);
}

int ExecucaoSintegra(GeracaoSintegra& g)
{
    if (g.idExecucao == 0)
        g.idExecucao = platform::db::scalarOr<int>(
            *g.tr, QStringLiteral("select gen_id(GEN_TMP_SINTEGRA_EXECUCAO, 1) from rdb$database"), {}, 0);
    return g.idExecucao;
}

void LimpaProdutosSintegra(GeracaoSintegra& g)
{
    if (g.idExecucao != 0)
        platform::db::exec(*g.tr, QStringLiteral("delete from tmp_sintegra_produto where id_execucao = :execucao"),
                           {{QStringLiteral("execucao"), g.idExecucao}});
}

void GravaRegistro74(GeracaoSintegra& g)
{
    if (!g.tipo74)
        return;
    if (!g.dtInventario.isValid())
        throw ErroSintegra(QStringLiteral("Data do inventário não informada !").toStdString());
    if (g.recalculaEstoque)
        stock::RecalculaEstoqueCustoMedio(0, g.dtInventario, *g.tr->database());
    ProcessaEventosSintegra();

    const platform::db::Params p{{QStringLiteral("empresa"), g.idEmpresa}, {QStringLiteral("dia"), g.dtInventario},
                                 {QStringLiteral("execucao"), ExecucaoSintegra(g)}};
    const QString disponiveis = g.apenasDisponiveisVenda ? QStringLiteral(" and cp.st_venda = 'S'") : QString();
    const QString reg = QStringLiteral("74");
    for (Rows r = platform::db::stream(*g.tr,
                                       QStringLiteral("select cp.cd_produto_fab, rpe.qt_estoque_atual, rpe.vl_custo_medio"
                                                      " from rpe_posicoes_empresa(:empresa, :dia) rpe"
                                                      " join cad_produto cp on cp.id_produto = rpe.id_produto"
                                                      " where rpe.qt_estoque_atual > 0")
                                           + disponiveis + QStringLiteral(" order by cp.cd_produto_fab, cp.id_produto"),
                                       {p[0], p[1]});
         !r.eof(); r.next()) {
        g.arquivo.grava(QStringList{reg, FormataData(g.dtInventario), FormataAlfanumerico(r[0].asString(), 14),
                                    FormataValor(r[1].asDecimal(), 3, 13, reg), FormataValor(r[2].asDecimal(), 2, 13, reg),
                                    QStringLiteral("1"), QString(14, QLatin1Char('0')), Brancos(14), Brancos(2), Brancos(45)}
                            .join(QString()));
    }
    // The inventory's products are listed in record 75.
    platform::db::exec(*g.tr,
                       QStringLiteral("insert into tmp_sintegra_produto (id_execucao, id_produto)"
                                      " select distinct :execucao, rpe.id_produto from rpe_posicoes_empresa(:empresa, :dia) rpe"
                                      " join cad_produto cp on cp.id_produto = rpe.id_produto where rpe.qt_estoque_atual > 0")
                           + disponiveis,
                       p);
}

void GravaRegistro75(GeracaoSintegra& g)
{
    const int execucao = ExecucaoSintegra(g);
    auto p = ParametrosPeriodo(g);
    p.emplace_back(QStringLiteral("execucao"), execucao);
    platform::db::exec(
        *g.tr,
        QStringLiteral("insert into tmp_sintegra_produto (id_execucao, id_produto)"
                       " select distinct :execucao, mci.id_produto from mov_nf_comercio_item mci"
                       " join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                       " join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                       " where mc.id_empresa = :empresa and mc.dt_sintegra between :ini and :fim and mc.st_gerar_sintegra = 'S'"
                       " and mc.id_modelo_doc_fiscal in (1, 2, 4, 6, 21, 22, 33, 34, 35, 55) and mc.id_st_nf in (3, 5)"
                       " and coalesce(tno.st_nfe_denegada, 'N') <> 'S' and mci.id_produto is not null")
            + CondicaoVenda(g)
            + QStringLiteral(" and not exists (select 1 from tmp_sintegra_produto t where t.id_execucao = :execucao"
                             " and t.id_produto = mci.id_produto)"),
        p);

    const QString cdInterno = platform::db::scalarOr<QString>(
        *g.tr, QStringLiteral("select cd_interno from tab_nat_operacao where id_nat_operacao = :tipo"),
        {{QStringLiteral("tipo"), g.idNatOperacao75}}, QString());
    const QDate referencia(g.dtInicial.year(), g.dtInicial.month(), 1);
    // The rule depends on the product's group only: one search per group.
    QHash<int, std::pair<Decimal, Decimal>> aliquotasGrupo;
    auto aliquotas = [&](int grupo) {
        const auto achada = aliquotasGrupo.constFind(grupo);
        if (achada != aliquotasGrupo.cend())
            return *achada;
        std::pair<Decimal, Decimal> a;
        const int regra = BuscaRegraICMS(*g.tr, grupo, g.sEstado, cdInterno, QStringLiteral("R"), referencia);
        if (regra != 0) {
            Rows r = platform::db::open(*g.tr,
                                        QStringLiteral("select po_aliq_icms, po_reducao_bc_icms from tab_regra_icms where id_regra_icms = :regra"),
                                        {{QStringLiteral("regra"), regra}});
            if (!r.eof())
                a = {r[0].asDecimal(), r[1].asDecimal()};
        }
        aliquotasGrupo.insert(grupo, a);
        return a;
    };

    const QString reg = QStringLiteral("75");
    for (Rows r = platform::db::stream(*g.tr,
                                       QStringLiteral("select cp.cd_produto_fab, cp.ds_codigo_ipi, cp.nm_produto, cp.ds_unidade, cp.po_aliquota_ipi,"
                                                      " cp.id_grupo_icms from tmp_sintegra_produto t"
                                                      " join cad_produto cp on cp.id_produto = t.id_produto where t.id_execucao = :execucao"
                                                      " order by cp.cd_produto_fab, cp.id_produto"),
                                       {{QStringLiteral("execucao"), execucao}});
         !r.eof(); r.next()) {
        ProcessaEventosSintegra();
        const auto [icms, reducao] = aliquotas(r["ID_GRUPO_ICMS"].asInteger());
        QString ncm = r["DS_CODIGO_IPI"].asString();
        ncm.remove(QLatin1Char('.'));
        g.arquivo.grava(QStringList{reg, FormataData(g.dtInicial), FormataData(g.dtFinal), FormataAlfanumerico(r["CD_PRODUTO_FAB"].asString(), 14),
                                    FormataAlfanumerico(ncm, 8), FormataAlfanumerico(r["NM_PRODUTO"].asString(), 53),
                                    FormataAlfanumerico(r["DS_UNIDADE"].asString(), 6), FormataValor(r["PO_ALIQUOTA_IPI"].asDecimal(), 2, 5, reg),
                                    FormataValor(icms, 2, 4, reg), FormataValor(reducao, 2, 5, reg), QString(13, QLatin1Char('0'))}
                            .join(QString()));
    }
    LimpaProdutosSintegra(g);
}

}  // namespace fiscal::sintegra
