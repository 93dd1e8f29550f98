#include "fiscal/UnCustosPrecosDocumento.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <stdexcept>

namespace fiscal {

using platform::Decimal;
using platform::db::dec;
using platform::db::Rows;
namespace ui = platform::ui;

namespace {

const QString kSimPreco = QStringLiteral("S");

// One price of the product and its history columns, from a fixed list.
struct ColunasPreco {
    const char* preco;
    const char* anterior;
    const char* hora;
    const char* usuario;  // empty: the price keeps no user
    const char* markup;   // empty: not derived from the price base
};

// Kinds 1 to 6 of the price kinds, in order.
const ColunasPreco kPrecosPorTipo[] = {
    {"vl_compra", "vl_compra_ant", "dh_preco_compra", "", ""},
    {"vl_custo", "vl_custo_ant", "dh_preco_custo", "id_usuario_pc_custo", ""},
    {"vl_minimo", "vl_minimo_ant", "dh_preco_minimo", "id_usuario_pc_minimo", "vl_markup_minimo"},
    {"vl_maximo", "vl_maximo_ant", "dh_preco_maximo", "", ""},
    {"vl_atacado", "vl_atacado_ant", "dh_preco_atacado", "id_usuario_pc_atacado", "vl_markup_atacado"},
    {"vl_venda", "vl_venda_ant", "dh_preco_varejo", "id_usuario_pc_varejo", "vl_markup_varejo"},
};
const ColunasPreco kPrecoBase{"vl_preco_base", "vl_preco_base_ant", "dh_preco_base", "id_usuario_pc_base", ""};

void cppGravaComUsuario(platform::db::Transaction& tr, const ColunasPreco& c, int idProduto, Decimal valor, int idUsuario,
                        const QDateTime& agora)
{
    exec(tr,
         QStringLiteral("update cad_produto set %1 = %2, %3 = :hora, %2 = :valor, %4 = :usuario where id_produto = :produto")
             .arg(QLatin1String(c.anterior), QLatin1String(c.preco), QLatin1String(c.hora), QLatin1String(c.usuario)),
         {{QStringLiteral("hora"), agora},
          {QStringLiteral("valor"), dec(valor.rounded(4))},
          {QStringLiteral("usuario"), idUsuario},
          {QStringLiteral("produto"), idProduto}});
}

}  // namespace

void ValidaCustoEntradaDevolucao(platform::db::Transaction& tr, int idItem, EstadoCustoDevolucao& estado,
                                 DecisoesCalculo& decisoes)
{
    Rows q = open(tr,
                  QStringLiteral("select i.id_produto, i.no_item, n.id_empresa, n.dt_doc_origem, n.id_tp_mov_estoque,"
                                 " p.vl_custo from mov_nf_comercio_item i inner join mov_nf_comercio n on"
                                 " (n.id_nf_comercio = i.id_nf_comercio) left join cad_produto p on (p.id_produto ="
                                 " i.id_produto) where i.id_nf_comercio_item = :id"),
                  {{QStringLiteral("id"), idItem}});
    if (q.eof())
        return;
    const int idProduto = q[0].asInteger();
    const QString noItem = QString::number(q[1].asInteger());
    const QDate origem = q[3].isNull() ? QDate() : q[3].asDate();
    const int movimento = q[4].asInteger();
    const Decimal custoProduto = q[5].asDecimal().rounded(4);
    Decimal custo;
    const auto& ler = ganchosCalculo().RetornaCustoMedioUnitario;
    if (ganchoPronto(ler, "RetornaCustoMedioUnitario"))
        custo = ler(q[2].asInteger(), idProduto, origem);
    if (custo.isZero() && movimento == 1) {
        if (estado.itAcaoDisponivel == 2) {
            estado.itProdutoIncompletoDev = false;
        } else {
            const QString cr = QStringLiteral("\r");
            const QString texto =
                QStringLiteral("ATENÇÃO:") + cr
                + QStringLiteral("1. Esta é uma operação de entrada no estoque devido à Devolução ou ") + cr
                + QStringLiteral("   Retorno de mercadorias, que necessita do valor do Custo Real") + cr
                + QStringLiteral("   dos produtos para fazer a apuração correta do Custo Médio do estoque.") + cr
                + QStringLiteral("2. Não foi possível obter o Custo Real do item ") + noItem + cr
                + QStringLiteral("    no dia ") + origem.toString(QStringLiteral("dd.MM.yyyy"))
                + QStringLiteral(", quando houve a saída correspondente do estoque.") + cr
                + QStringLiteral("3. Isso ocorre devido a uma inconsistência no estoque do produto nesta data.");
            estado.itAcaoDisponivel = decisoes.escolherAcaoCustoDevolucao(texto);
            switch (estado.itAcaoDisponivel) {
            case 0:
                decisoes.avisar(QStringLiteral("Regularize o estoque deste produto na data informada e calcule o"
                                               " documento novamente"),
                                ui::Icon::Warning);
                estado.itProdutoIncompletoDev = true;
                break;
            case 1:
                if (custoProduto.isZero()) {
                    decisoes.avisar(QStringLiteral("Preencha o Preço de Custo na tabela de produtos e calcule o documento"
                                                   " novamente"),
                                    ui::Icon::Warning);
                    estado.itProdutoIncompletoDev = true;
                } else {
                    custo = custoProduto;
                }
                break;
            case 2: estado.itProdutoIncompletoDev = false; break;
            default: throw platform::SilentAbort();
            }
        }
    }
    exec(tr,
         QStringLiteral("update mov_nf_comercio_item set vl_custo_real = qt_produto * :custo"
                        " where id_nf_comercio_item = :id"),
         {{QStringLiteral("custo"), dec(custo)}, {QStringLiteral("id"), idItem}});
}

void AtualizaPrecosProduto(platform::db::Transaction& tr, int idItem, Decimal custoReal, Decimal precoBase,
                           const AtualizacaoPrecos& f, int idUsuario, const QDateTime& agora)
{
    Rows q = open(tr,
                  QStringLiteral("select i.id_produto, i.qt_produto, i.vl_unitario, p.vl_venda, p.vl_atacado, p.vl_custo,"
                                 " p.vl_preco_base, p.vl_minimo, p.vl_markup_minimo, p.vl_markup_varejo,"
                                 " p.vl_markup_atacado from mov_nf_comercio_item i inner join cad_produto p on"
                                 " (p.id_produto = i.id_produto) where i.id_nf_comercio_item = :id"),
                  {{QStringLiteral("id"), idItem}});
    if (q.eof())
        return;
    const int idProduto = q[0].asInteger();
    const Decimal quantidade = q[1].asDecimal();
    const Decimal unitario = q[2].asDecimal();
    Decimal custoUnitario, baseUnitaria;
    if (custoReal > Decimal() && !quantidade.isZero()) {
        custoUnitario = (custoReal / quantidade).rounded(4);
        baseUnitaria = (precoBase / quantidade).rounded(4);
    }
    const Decimal venda = q[3].asDecimal(), atacado = q[4].asDecimal(), custo = q[5].asDecimal(),
                  base = q[6].asDecimal(), minimo = q[7].asDecimal();
    if (f.custo == kSimPreco && custoUnitario != custo && custoUnitario > Decimal())
        cppGravaComUsuario(tr, kPrecosPorTipo[1], idProduto, custoUnitario, idUsuario, agora);
    if (f.precoBase == kSimPreco && baseUnitaria != base && baseUnitaria > Decimal())
        cppGravaComUsuario(tr, kPrecoBase, idProduto, baseUnitaria, idUsuario, agora);
    // A price from a markup over the price base, unless the markup already
    // makes the item's price of the current one.
    struct PorMarkup {
        const QString& flag;
        Decimal markup, atual;
        const ColunasPreco& colunas;
    };
    const PorMarkup derivados[] = {
        {f.minimo, q[8].asDecimal(), minimo, kPrecosPorTipo[2]},
        {f.varejo, q[9].asDecimal(), venda, kPrecosPorTipo[5]},
        {f.atacado, q[10].asDecimal(), atacado, kPrecosPorTipo[4]},
    };
    for (const PorMarkup& d : derivados)
        if (d.flag == kSimPreco && d.markup > Decimal() && d.markup * d.atual != unitario && baseUnitaria > Decimal())
            cppGravaComUsuario(tr, d.colunas, idProduto, d.markup * baseUnitaria, idUsuario, agora);
}

void GravaPrecoComHistorico(platform::db::Transaction& tr, int idProduto, int idTpPreco, Decimal valor,
                            const QDateTime& agora)
{
    if (idTpPreco < 1 || idTpPreco > 6)
        throw std::invalid_argument("price kind outside 1 to 6");
    const ColunasPreco& c = kPrecosPorTipo[idTpPreco - 1];
    Rows q = open(tr, QStringLiteral("select %1 from cad_produto where id_produto = :produto").arg(QLatin1String(c.preco)),
                  {{QStringLiteral("produto"), idProduto}});
    if (q.eof())
        return;
    // Amounts are compared, not their texts.
    if (!q[0].isNull() && q[0].asDecimal() == valor)
        return;
    exec(tr,
         QStringLiteral("update cad_produto set %1 = coalesce(%2, 0), %3 = :hora, %2 = :valor where id_produto = :produto")
             .arg(QLatin1String(c.anterior), QLatin1String(c.preco), QLatin1String(c.hora)),
         {{QStringLiteral("hora"), agora}, {QStringLiteral("valor"), dec(valor)}, {QStringLiteral("produto"), idProduto}});
}

}  // namespace fiscal
