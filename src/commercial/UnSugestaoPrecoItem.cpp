#include "commercial/UnSugestaoPrecoItem.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <exception>

namespace commercial {

using platform::db::Rows;
using platform::db::Transaction;

Decimal MargemSobreReferencia(Decimal aplicado, Decimal referencia)
{
    if (referencia <= Decimal())
        return Decimal();
    return (aplicado * Decimal(100)) / referencia - Decimal(100);
}

Decimal AplicadoPelaMargem(Decimal referencia, Decimal margem, Decimal aplicado)
{
    if (referencia <= Decimal())
        return aplicado;
    return referencia * (margem + Decimal(100)) / Decimal(100);
}

Decimal CustoRealUnitario(Decimal custoRealLinha, Decimal quantidade)
{
    if (quantidade.isZero())
        return Decimal();
    return custoRealLinha / quantidade;
}

Decimal TotalLinhaSugerida(Decimal quantidade, Decimal unitario) { return (quantidade * unitario).rounded(4); }

bool SugestaoPrecoSoInforma(int idStNf) { return idStNf != 1 && idStNf != 6; }

PrecosReferenciaProduto LePrecosReferencia(Transaction& tr, int idProduto)
{
    PrecosReferenciaProduto p;
    const Rows r = firstRow(tr,
                            QStringLiteral("select vl_compra, vl_venda, vl_minimo, vl_atacado, vl_custo, vl_maximo from "
                                           "cad_produto where id_produto = :id"),
                            {{"id", idProduto}});
    if (r.eof())
        return p;
    p.compra = r[0].asDecimal();
    p.venda = r[1].asDecimal();
    p.minimo = r[2].asDecimal();
    p.atacado = r[3].asDecimal();
    p.custo = r[4].asDecimal();
    p.maximo = r[5].asDecimal();
    return p;
}

Decimal CustoMedioOperacao(Transaction& tr, int idEmpresa, int idProduto, int tipoMovEstoque, const QDate& emissao,
                           const QDate& saidaEntrada)
{
    const bool saida = tipoMovEstoque == 2 || tipoMovEstoque == 4 || tipoMovEstoque == 6;
    const QDate dia = saida ? emissao : saidaEntrada;
    if (idProduto == 0 || !dia.isValid())
        return Decimal();
    return scalarOr<Decimal>(tr,
                             QStringLiteral("select vl_custo_medio_unit from rpe_individual (:empresa, :produto, :dia, 4)"),
                             {{"empresa", idEmpresa}, {"produto", idProduto}, {"dia", dia}}, Decimal())
        .rounded(4);
}

std::vector<TabelaPrecoSugestao> TabelasPrecoSugestao(Transaction& tr, int idProduto, int idUsuario, const QDate& hoje)
{
    std::vector<TabelaPrecoSugestao> r;
    for (Rows q = open(tr,
                       QStringLiteral(
                           "select ttp.id_tabela_preco, ttp.ds_tabela_preco from tab_tabela_preco ttp"
                           " where ttp.st_tabela_ativa = 'S'"
                           " and exists (select 1 from tab_preco_tabela tpt where tpt.id_tabela_preco ="
                           " ttp.id_tabela_preco and tpt.id_produto = :produto and tpt.st_ativo = 'S')"
                           " and (coalesce(ttp.st_restrito_user_credenciado, 'N') <> 'S' or exists (select 1 from"
                           " sis_usuario su where su.id_usuario = :usuario and su.st_permitir_acesso_tab_preco = 'S'))"
                           " and (ttp.dt_validade_inicial is null or ttp.dt_validade_inicial <= :hoje)"
                           " and (ttp.dt_validade_final is null or ttp.dt_validade_final >= :hoje)"
                           " order by ttp.ds_tabela_preco"),
                       {{"produto", idProduto}, {"usuario", idUsuario}, {"hoje", hoje}});
         !q.eof(); q.next())
        r.push_back({q[0].asInteger(), q[1].asString().trimmed()});
    return r;
}

bool AtualizaCustoProduto(int idProduto, Decimal custo, int idUsuario, const QDateTime& agora)
{
    try {
        Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        if (!exists(tr, QStringLiteral("select 1 from cad_produto where id_produto = :id"), {{"id", idProduto}}))
            return false;
        const QDateTime minuto(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
        exec(tr,
             QStringLiteral("update cad_produto set vl_custo_ant = vl_custo, dh_preco_custo = :agora, vl_custo = :custo, "
                            "id_usuario_pc_custo = :usuario where id_produto = :id"),
             {{"agora", minuto}, {"custo", platform::db::dec(custo.rounded(2))}, {"usuario", idUsuario}, {"id", idProduto}});
        tr.commit();
        return true;
    } catch (const std::exception&) {
        platform::ui::refuse(QStringLiteral("Ocorreu um problema na Atualização do Preço"));
    }
}

}  // namespace commercial
