#include "fiscal/UnCustosPrecosDocumento.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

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

struct AtualizacaoPrecosDocumento::Dados {
    platform::db::Transaction* tr = nullptr;
    AtualizacaoPrecos flags;
    int idUsuario = 0;
    QDateTime agora;
    struct Item {
        int produto = 0;
        Decimal quantidade, unitario, custoReal;
    };
    // The product's prices as they stand, the writes of earlier items included.
    struct Produto {
        Decimal venda, atacado, custo, base, minimo, markupMinimo, markupVarejo, markupAtacado;
    };
    std::unordered_map<int, Item> itens;
    std::unordered_map<int, Produto> produtos;
    // One prepared statement per price column, made on its first write.
    std::map<QString, std::unique_ptr<platform::db::Query>> gravacoes;

    void grava(const ColunasPreco& c, int idProduto, Decimal valor)
    {
        std::unique_ptr<platform::db::Query>& q = gravacoes[QLatin1String(c.preco)];
        if (!q) {
            q = std::make_unique<platform::db::Query>(tr->database(), tr);
            q->setSql(QStringLiteral("update cad_produto set %1 = %2, %3 = :hora, %2 = :valor, %4 = :usuario"
                                     " where id_produto = :produto")
                          .arg(QLatin1String(c.anterior), QLatin1String(c.preco), QLatin1String(c.hora),
                               QLatin1String(c.usuario)));
        }
        platform::db::bind(*q, {{QStringLiteral("hora"), agora},
                                {QStringLiteral("valor"), dec(valor)},
                                {QStringLiteral("usuario"), idUsuario},
                                {QStringLiteral("produto"), idProduto}});
        q->exec();
    }
};

AtualizacaoPrecosDocumento::AtualizacaoPrecosDocumento(platform::db::Transaction& tr, int idNfComercio,
                                                       const AtualizacaoPrecos& flags, int idUsuario,
                                                       const QDateTime& agora)
    : d_(std::make_unique<Dados>())
{
    d_->tr = &tr;
    d_->flags = flags;
    d_->idUsuario = idUsuario;
    d_->agora = agora;
    if (!ativa())
        return;
    Rows q = platform::db::stream(
        tr,
        QStringLiteral("select i.id_nf_comercio_item, i.id_produto, i.qt_produto, i.vl_unitario, i.vl_custo_real,"
                       " p.vl_venda, p.vl_atacado, p.vl_custo, p.vl_preco_base, p.vl_minimo, p.vl_markup_minimo,"
                       " p.vl_markup_varejo, p.vl_markup_atacado from mov_nf_comercio_item i inner join cad_produto p on"
                       " (p.id_produto = i.id_produto) where i.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    for (; !q.eof(); q.next()) {
        const int produto = q[1].asInteger();
        d_->itens[q[0].asInteger()] = Dados::Item{produto, q[2].asDecimal(), q[3].asDecimal(), q[4].asDecimal()};
        d_->produtos.try_emplace(produto, Dados::Produto{q[5].asDecimal(), q[6].asDecimal(), q[7].asDecimal(),
                                                         q[8].asDecimal(), q[9].asDecimal(), q[10].asDecimal(),
                                                         q[11].asDecimal(), q[12].asDecimal()});
    }
}

AtualizacaoPrecosDocumento::~AtualizacaoPrecosDocumento() = default;

bool AtualizacaoPrecosDocumento::ativa() const
{
    const AtualizacaoPrecos& f = d_->flags;
    for (const QString* flag : {&f.custo, &f.precoBase, &f.minimo, &f.varejo, &f.atacado})
        if (*flag == kSimPreco)
            return true;
    return false;
}

Decimal AtualizacaoPrecosDocumento::custoReal(int idItem) const
{
    const auto it = d_->itens.find(idItem);
    return it == d_->itens.end() ? Decimal() : it->second.custoReal;
}

void AtualizacaoPrecosDocumento::atualiza(int idItem, Decimal custoReal, Decimal precoBase)
{
    const auto it = d_->itens.find(idItem);
    if (it == d_->itens.end())
        return;
    const Dados::Item& item = it->second;
    const AtualizacaoPrecos& f = d_->flags;
    const int idProduto = item.produto;
    Dados::Produto& p = d_->produtos[idProduto];
    Decimal custoUnitario, baseUnitaria;
    if (custoReal > Decimal() && !item.quantidade.isZero()) {
        custoUnitario = (custoReal / item.quantidade).rounded(4);
        baseUnitaria = (precoBase / item.quantidade).rounded(4);
    }
    // The values this item compares with are the ones it found.
    const Dados::Produto antes = p;
    if (f.custo == kSimPreco && custoUnitario != antes.custo && custoUnitario > Decimal()) {
        d_->grava(kPrecosPorTipo[1], idProduto, custoUnitario);
        p.custo = custoUnitario;
    }
    if (f.precoBase == kSimPreco && baseUnitaria != antes.base && baseUnitaria > Decimal()) {
        d_->grava(kPrecoBase, idProduto, baseUnitaria);
        p.base = baseUnitaria;
    }
    // A price from a markup over the price base, unless the markup already
    // makes the item's price of the current one.
    struct PorMarkup {
        const QString& flag;
        Decimal markup, atual;
        const ColunasPreco& colunas;
        Decimal& guarda;
    };
    const PorMarkup derivados[] = {
        {f.minimo, antes.markupMinimo, antes.minimo, kPrecosPorTipo[2], p.minimo},
        {f.varejo, antes.markupVarejo, antes.venda, kPrecosPorTipo[5], p.venda},
        {f.atacado, antes.markupAtacado, antes.atacado, kPrecosPorTipo[4], p.atacado},
    };
    for (const PorMarkup& d : derivados)
        if (d.flag == kSimPreco && d.markup > Decimal() && d.markup * d.atual != item.unitario && baseUnitaria > Decimal()) {
            const Decimal valor = (d.markup * baseUnitaria).rounded(4);
            d_->grava(d.colunas, idProduto, valor);
            d.guarda = valor;
        }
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
