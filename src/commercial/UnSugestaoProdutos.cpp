#include "commercial/UnSugestaoProdutos.h"

#include "commercial/UnAcessoDados.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "stock/UnFuncoesEstoque.h"

using platform::Decimal;
using platform::db::dec;
using platform::db::Params;
using platform::db::Query;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;

namespace commercial {

namespace {

const QString kSugestaoSemOpcao = QStringLiteral("Não existe opção de sugestão de produtos para esta Natureza de Operação");

// The progress window of a suggestion, closed on every way out.
struct ProgressoSugestao {
    ProgressoSugestao(const QString& titulo, int maximo)
    {
        MostraProgresso();
        IniciaProgresso(QStringLiteral("Aguarde ..."), titulo, QStringLiteral("Aguarde o processamento..."), 0,
                        maximo > 0 ? maximo : 1);
    }
    ~ProgressoSugestao() { FechaProgresso(); }
    ProgressoSugestao(const ProgressoSugestao&) = delete;
    ProgressoSugestao& operator=(const ProgressoSugestao&) = delete;
};

// The document and the settings of its operation type the suggestions read.
struct DocumentoSugestao {
    int idNfComercio = 0;
    int idStNf = 0;
    int idEmpresa = 0;
    int idPessoa = 0;
    int idNatOperacao = 0;
    QDate dtEmissao;
    int idSugestao = 0;
    int idTpMovEstoque = 0;
    int idTpPreco = 0;
    bool multiplicadorNulo = true;
    Decimal multiplicador;
    bool apenasVenda = false;
    bool apenasCompra = false;
};

DocumentoSugestao leDocumento(Transaction& tr, int idNfComercio)
{
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select mc.id_st_nf, mc.id_empresa, mc.id_destinatario_remetente, mc.id_nat_operacao, mc.dt_emissao,"
                       " tno.id_sugestao_produto, tno.id_tp_mov_estoque, tno.id_tp_preco, tno.vl_multiplicador_preco,"
                       " tno.st_apenas_prod_disp_venda, tno.st_apenas_prod_disp_compra"
                       " from mov_nf_comercio mc left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " where mc.id_nf_comercio = :doc"),
        {{"doc", idNfComercio}});
    DocumentoSugestao d;
    d.idNfComercio = idNfComercio;
    if (r.eof())
        return d;
    d.idStNf = r["id_st_nf"].asInteger();
    d.idEmpresa = r["id_empresa"].asInteger();
    d.idPessoa = r["id_destinatario_remetente"].asInteger();
    d.idNatOperacao = r["id_nat_operacao"].asInteger();
    d.dtEmissao = r["dt_emissao"].asDate();
    d.idSugestao = r["id_sugestao_produto"].asInteger();
    d.idTpMovEstoque = r["id_tp_mov_estoque"].asInteger();
    d.idTpPreco = r["id_tp_preco"].asInteger();
    d.multiplicadorNulo = r["vl_multiplicador_preco"].isNull();
    d.multiplicador = r["vl_multiplicador_preco"].asDecimal();
    d.apenasVenda = r["st_apenas_prod_disp_venda"].asString() == QLatin1String("S");
    d.apenasCompra = r["st_apenas_prod_disp_compra"].asString() == QLatin1String("S");
    return d;
}

// The base price of the operation type's price kind as a column expression
// over the product `cp` (the proposed price of RetornaPrecoProdutoOperacao,
// quantity 0): the client's table is the parameter :tabela. Only the fixed
// texts below reach the statement.
QString expressaoPrecoBase(int tipoPreco)
{
    static const char* const colunas[] = {"cp.vl_compra", "cp.vl_custo", "cp.vl_minimo",
                                          "cp.vl_maximo", "cp.vl_atacado", "cp.vl_venda"};
    if (tipoPreco >= 1 && tipoPreco <= 6)
        return QLatin1String(colunas[tipoPreco - 1]);
    if (tipoPreco == 7)
        return QStringLiteral("(select first 1 tpt.vl_preco from tab_preco_tabela tpt"
                              " where tpt.id_tabela_preco = :tabela and tpt.id_produto = cp.id_produto)");
    if (tipoPreco == 8)
        return QStringLiteral("(select first 1 cpp.pc_venda from cad_produto_preco_qtd cpp"
                              " where cpp.id_produto = cp.id_produto and cpp.qt_minima <= 0 order by cpp.qt_minima desc)");
    return QStringLiteral("cast(0 as numeric(18,4))");
}

// The client's price table (0 when none) for the price kind 7.
int tabelaPrecoPessoa(Transaction& tr, int idPessoa)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select id_tabela_preco from cad_pessoa where id_pessoa = :pessoa"),
                                       {{"pessoa", idPessoa}}, 0);
}

// The price proposed: the base price times the multiplier, four places
// with ties to even; a NULL multiplier proposes 0.
Decimal precoProposto(const DocumentoSugestao& d, Decimal base)
{
    if (d.multiplicadorNulo)
        return Decimal();
    return shared::productHalfEven(base, d.multiplicador);
}

// A unit price as the value mask shows it (half up to the mask's places),
// as the line stores it; without a mask, the four places of the amounts.
Decimal precoMascara(Decimal preco)
{
    return preco.rounded(::CasasDecimaisMascara(shared::displayMasks().sMascaraValor));
}

// One prepared insert of item lines, run once per line.
class InsercaoItens {
public:
    InsercaoItens(Transaction& tr, const QString& colunas, const QString& valores)
        : q_(tr.database(), &tr)
    {
        q_.setSql(QStringLiteral("insert into mov_nf_comercio_item (") + colunas + QStringLiteral(") values (") + valores
                  + QStringLiteral(")"));
    }
    void insere(const Params& params)
    {
        q_.clearParams();
        for (const auto& [nome, valor] : params)
            q_.setParam(nome, valor);
        q_.exec();
        ++linhas_;
    }
    int linhas() const { return linhas_; }

private:
    Query q_;
    int linhas_ = 0;
};

// The columns the assembly and the supplier suggestions write.
InsercaoItens insercaoCompleta(Transaction& tr)
{
    return InsercaoItens(tr,
                         QStringLiteral("id_nf_comercio, id_produto, nm_produto, qt_produto, vl_unitario, vl_total, po_comissao,"
                                        " ct_revendedor, no_cfop, po_aliq_ipi, vl_ipi, st_manter_comissao"),
                         QStringLiteral(":doc, :produto, :nome, :qt, :unitario, :total, 0, 'C', '1', 0, 0, 'N'"));
}

// Quantity times price: the quantity at the column's three places, the
// total rounded half up to cents.
Decimal totalLinha(Decimal quantidade, Decimal preco) { return (quantidade.rounded(3) * preco).rounded(2); }

// Fills the run's stock table: the stock of every assembled and base
// product up to the day in the company, from its daily totals, each read
// once through the index of its daily rows by product and company (the
// day is compared as an expression, so the engine cannot take the date
// index and read every product's rows up to the day instead).
void preparaSaldosMontagem(Transaction& tr, int idEmpresa, const QDate& dia)
{
    platform::db::exec(tr, QStringLiteral("delete from tmp_saldo_montagem"));
    platform::db::exec(
        tr,
        QStringLiteral("insert into tmp_saldo_montagem (id_produto, qt_saldo) select cp.id_produto,"
                       " (select sum(m.qt_total_entrada) - sum(m.qt_total_saida) from mov_produto_estoque m"
                       "  where m.id_produto = cp.id_produto and m.id_empresa = :empresa"
                       "  and m.dt_movimento + 0 <= :dia)"
                       " from cad_produto cp where cp.st_montagem = 'S' or cp.id_produto_montagem = cp.id_produto"),
        {{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("dia"), dia}});
}

// The derived tables of the assembly suggestion over the run's stock table.
// `comp`: the compositions of the assembled products with each assembled
// product's stock (not below 0); `minimos` and `atuais`: each base
// product's minimum and stock, its own and those of the assembled products
// in base units; `tmin`, `tatu`: their totals (a base every composition
// names has a `tatu` row, 0 when nothing is in stock, which counts as no
// stock); `partes`: each assembled product's share of its base's minimum
// and stock in percent (the stored share where this run computes none),
// and the base's total stock. Stock is joined by key, so nothing is read
// once per product.
QString tabelasMontagem(bool comPartes = true)
{
    const QString estoque = QStringLiteral(
        "maxvalue(coalesce((select s.qt_saldo from tmp_saldo_montagem s where s.id_produto = %1), 0), 0)");
    const QString propria = QStringLiteral("(case when c.qt_cadastro > 0 then c.qt_cadastro else 0 end)");
    return QStringLiteral(
               "with comp as (select pmp.id_produto, pmp.id_materia_prima, pmp.qt_utilizada, cp.qt_estoque_min,"
               "  cp.id_produto_montagem, cp.po_estoque_minimo, cp.po_estoque_atual, cpe.qt_estoque_atual as qt_cadastro,"
               "  (case when cpe.qt_estoque_atual > 0 then %1 else 0 end) as saldo"
               "  from tab_produto_materia_prima pmp inner join cad_produto cp on (cp.id_produto = pmp.id_produto)"
               "  left join cad_produto_estoque cpe on (cpe.id_produto = cp.id_produto) where cp.st_montagem = 'S')")
               .arg(estoque.arg(QStringLiteral("cp.id_produto")))
        + (!comPartes ? QStringLiteral(
               ", minimos as (select cp.id_produto, cast(cp.qt_estoque_min as numeric(18,6)) as qt from cad_produto cp"
               "  where cp.id_produto_montagem = cp.id_produto"
               "  union all select c.id_materia_prima, cast(c.qt_estoque_min * c.qt_utilizada as numeric(18,6)) from comp c),"
               " atuais as (select cp.id_produto, cast(%1 as numeric(18,6)) as qt from cad_produto cp"
               "  inner join cad_produto_estoque cpe on (cpe.id_produto = cp.id_produto)"
               "  where cp.id_produto_montagem = cp.id_produto and cpe.qt_estoque_atual > 0"
               "  union all select c.id_materia_prima, cast(c.saldo * c.qt_utilizada as numeric(18,6)) from comp c"
               "  where c.qt_cadastro > 0),"
               " totais as (select t.id_produto, sum(t.qmin) as qmin, sum(t.qatu) as qatu from"
               "  (select id_produto, qt as qmin, cast(null as numeric(18,6)) as qatu from minimos"
               "   union all select id_produto, cast(null as numeric(18,6)), qt from atuais) t group by t.id_produto) ")
                            .arg(estoque.arg(QStringLiteral("cp.id_produto")))
                      : QStringLiteral(
               ", somas as (select c.id_produto, c.id_produto_montagem, c.id_materia_prima, c.qt_utilizada, c.qt_estoque_min,"
               "  c.po_estoque_minimo, c.po_estoque_atual, c.qt_cadastro,"
               "  coalesce((select bp.qt_estoque_min from cad_produto bp where bp.id_produto = c.id_materia_prima"
               "   and bp.id_produto_montagem = bp.id_produto), 0)"
               "   + sum(c.qt_estoque_min * c.qt_utilizada) over (partition by c.id_materia_prima) as qmin,"
               "  coalesce((select %2 from cad_produto cp inner join cad_produto_estoque cpe on (cpe.id_produto = cp.id_produto)"
               "   where cp.id_produto = c.id_materia_prima and cp.id_produto_montagem = cp.id_produto and cpe.qt_estoque_atual > 0), 0)"
               "   + sum(case when c.qt_cadastro > 0 then c.saldo * c.qt_utilizada else 0 end)"
               "   over (partition by c.id_materia_prima) as qatu"
               "  from comp c),"
               " partes as (select c.id_produto, c.id_produto_montagem, c.qt_utilizada,"
               "  coalesce(case when c.qt_estoque_min > 0 and c.qmin <> 0 then cast(cast(c.qt_estoque_min * c.qt_utilizada"
               "   as numeric(9,3)) / cast(c.qmin as numeric(9,3)) * 100 as numeric(9,2)) end, c.po_estoque_minimo, 0) as po_min,"
               "  coalesce(case when c.qatu > 0 and cast(%1 * c.qt_utilizada as numeric(9,3)) + cast(c.qatu as numeric(9,3)) > 0"
               "   then cast(cast(%1 * c.qt_utilizada as numeric(9,3)) / cast(c.qatu as numeric(9,3)) * 100 as numeric(9,2)) end,"
               "   c.po_estoque_atual, 0) as po_atual,"
               "  c.qatu as total_base"
               "  from somas c where c.id_materia_prima = c.id_produto_montagem) ")
                            .arg(propria, estoque.arg(QStringLiteral("cp.id_produto"))));
}

// Stores the figures of the run on the products (qt_minimo_unit,
// qt_atual_unit of the base products, the two shares of the assembled
// ones), as the product register shows them: one block run by the engine.
void gravaFigurasMontagem(Transaction& tr)
{
    const QString totais = tabelasMontagem(false);
    const QString tabelas = tabelasMontagem();
    platform::db::exec(
        tr, QStringLiteral("execute block as declare id integer; declare qmin numeric(18,6); declare qatu numeric(18,6);"
                           " declare pmin numeric(9,2); declare patu numeric(9,2); begin"
                           " for ")
                + totais
                + QStringLiteral("select t.id_produto, t.qmin, t.qatu from totais t into :id, :qmin, :qatu do"
                                 " update cad_produto set qt_minimo_unit = coalesce(cast(:qmin as numeric(18,2)), qt_minimo_unit),"
                                 " qt_atual_unit = coalesce(cast(:qatu as numeric(18,2)), qt_atual_unit) where id_produto = :id;"
                                 " for ")
                + tabelas
                + QStringLiteral("select p.id_produto, p.po_min, p.po_atual from partes p into :id, :pmin, :patu do"
                                 " update cad_produto set po_estoque_minimo = :pmin, po_estoque_atual = :patu"
                                 " where id_produto = :id; end"));
}

bool perguntaSugestao(fiscal::DecisoesCalculo& decisoes, const QString& texto)
{
    return decisoes.perguntar(texto, Icon::Warning);
}

// The suggestions over the run's stock table, each with its product's
// name and the two costs a line may take: the base's latest average cost
// on or before the day times the base units of one assembled unit (to
// assemble), and the product's own (to dismantle). The latest row is found
// by walking the product's daily rows newest first along their descending
// index, so each read stops at the first row on or before the day whatever
// the history.
std::vector<SugestaoMontagem> sugestoesMontagem(Transaction& tr, int idEmpresa, const QDate& dia)
{
    // The whole part of (share of the minimum - share of the stock) / 100 x
    // the base's stock / base units per assembled unit; a composition of 0
    // units, or a base with no stock row, suggests nothing.
    const QString custo = QStringLiteral(
        "(select first 1 mpe.vl_custo_medio from mov_produto_estoque mpe where mpe.id_produto = %1"
        " and mpe.id_empresa = :empresa and mpe.dt_movimento <= :dia"
        " order by mpe.id_produto desc, mpe.id_empresa desc, mpe.dt_movimento desc)");
    std::vector<SugestaoMontagem> r;
    for (Rows q = platform::db::open(
             tr,
             tabelasMontagem()
                 + QStringLiteral("select p.id_produto, p.id_produto_montagem, p.qt_utilizada,"
                                  " trunc(cast(p.po_min - p.po_atual as numeric(9,2)) * cast(p.total_base as numeric(18,3))"
                                  " / cast(100 * p.qt_utilizada as numeric(18,4))) as sugestao, cp.ds_produto_nf,"
                                  " %1 * cast(p.qt_utilizada as numeric(18,4)), %2 * cast(1 as numeric(18,4))"
                                  " from partes p inner join cad_produto cp on (cp.id_produto = p.id_produto)"
                                  " where p.qt_utilizada <> 0 and p.total_base > 0"
                                  " order by p.id_produto")
                       .arg(custo.arg(QStringLiteral("p.id_produto_montagem")), custo.arg(QStringLiteral("p.id_produto"))),
             {{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("dia"), dia}});
         !q.eof(); q.next()) {
        SugestaoMontagem s;
        s.idProduto = q[0].asInteger();
        s.idProdutoMontagem = q[1].asInteger();
        s.qtUtilizada = q[2].asDecimal();
        s.quantidade = q[3].asInteger();
        s.nome = q[4].value();
        s.custoMontagem = q[5].asDecimal();
        s.custoDesmontagem = q[6].asDecimal();
        if (s.quantidade != 0)
            r.push_back(s);
    }
    return r;
}

}  // namespace

int SugereProdutosMontagem(Transaction& tr, int idNfComercio)
{
    const DocumentoSugestao d = leDocumento(tr, idNfComercio);
    ProgressoSugestao progresso(QStringLiteral("Incluindo produtos sugeridos..."), 3);
    preparaSaldosMontagem(tr, d.idEmpresa, d.dtEmissao);
    gravaFigurasMontagem(tr);
    IncrementaProgresso();
    const bool montagem = d.idTpMovEstoque == 1;
    if (!montagem && d.idTpMovEstoque != 2)
        return 0;
    const std::vector<SugestaoMontagem> sugestoes = sugestoesMontagem(tr, d.idEmpresa, d.dtEmissao);
    IncrementaProgresso();
    // Assembly consumes the base at its cost, dismantling returns the
    // assembled product at its own.
    InsercaoItens insercao = insercaoCompleta(tr);
    for (const SugestaoMontagem& s : sugestoes) {
        if ((s.quantidade > 0) != montagem)
            continue;
        // the cost at the mask, times the multiplier
        const Decimal preco = precoProposto(d, precoMascara(montagem ? s.custoMontagem : s.custoDesmontagem));
        const Decimal quantidade = Decimal::fromInt64(s.quantidade < 0 ? -s.quantidade : s.quantidade);
        insercao.insere({{"doc", idNfComercio},
                         {"produto", s.idProduto},
                         {"nome", s.nome},
                         {"qt", dec(quantidade)},
                         {"unitario", dec(precoMascara(preco))},
                         {"total", dec((preco.rounded(2) * quantidade).rounded(2))}});
    }
    IncrementaProgresso();
    return insercao.linhas();
}

int SugereProdutosTabelaPreco(Transaction& tr, int idNfComercio, const LinhaAtualSugestao& atual)
{
    const DocumentoSugestao d = leDocumento(tr, idNfComercio);
    Rows q = platform::db::open(
        tr, QStringLiteral("select p.id_produto, p.ds_produto_nf, tpt.vl_preco, tpt.po_desconto from tab_preco_tabela tpt"
                           " inner join cad_pessoa cp on (cp.id_tabela_preco = tpt.id_tabela_preco)"
                           " inner join cad_produto p on (p.id_produto = tpt.id_produto)"
                           " where tpt.st_ativo = 'S' and cp.id_pessoa = :pessoa order by tpt.id_preco_tabela"),
        {{"pessoa", d.idPessoa}});
    if (q.eof())
        return 0;
    q.query().fetchAll();
    q.query().first();
    ProgressoSugestao progresso(QStringLiteral("Processando..."), q.query().recordCount());
    InsercaoItens insercao(tr,
                           QStringLiteral("id_nf_comercio, id_produto, nm_produto, qt_produto, vl_unitario, vl_total,"
                                          " po_comissao, ct_revendedor, no_cfop, po_aliq_ipi, vl_ipi, st_manter_comissao,"
                                          " no_item, no_kit, qt_kit, ds_observacoes, qt_produto_kit, st_manter_preco"),
                           QStringLiteral(":doc, :produto, :nome, 0, :unitario, 0, 0, 'C', '1', 0, 0, 'N',"
                                          " :item, :kit, :qtkit, :obs, 0, 'N'"));
    const Decimal cem = Decimal::fromInt64(100);
    for (; !q.eof(); q.next()) {
        IncrementaProgresso();
        const Decimal fator = Decimal::fromInt64(1) - q[3].asDecimal() / cem;
        const Decimal preco = precoProposto(d, shared::productHalfEven(q[2].asDecimal(), fator));
        insercao.insere({{"doc", idNfComercio},
                         {"produto", q[0].asInteger()},
                         {"nome", q[1].value()},
                         {"unitario", dec(precoMascara(preco))},
                         {"item", atual.noItem < 1 ? 1 : atual.noItem},
                         {"kit", atual.noKit < 1 ? 1 : atual.noKit},
                         {"qtkit", atual.qtKit < 1 ? 1 : atual.qtKit},
                         {"obs", atual.dsObservacoes}});
    }
    return insercao.linhas();
}

int SugereProdutosFornecedor(Transaction& tr, int idNfComercio)
{
    const DocumentoSugestao d = leDocumento(tr, idNfComercio);
    const Rows fornecedor = platform::db::firstRow(
        tr, QStringLiteral("select qt_dias_pedido, qt_dias_entrega from cad_pessoa where id_pessoa = :pessoa"),
        {{"pessoa", d.idPessoa}});
    if (fornecedor.eof() || fornecedor[0].isNull())
        platform::ui::refuse(QStringLiteral("Processamento não realizado. Informe a Frequência de Pedidos deste Fornecedor,"
                                            " na aba de Comércio do Cadastro de Pessoas."));
    const Decimal diasPedido = Decimal::fromInt64(fornecedor[0].asInteger());
    if (!platform::db::exists(tr, QStringLiteral("select 1 from tab_produto_fornecedor where id_fornecedor = :pessoa"),
                              {{"pessoa", d.idPessoa}}))
        platform::ui::refuse(QStringLiteral("Processamento não realizado. Informe os produtos comprados deste fornecedor"
                                            " usando a aba Fornecedores da Tabela de Produtos."));
    // One statement for every supplier product: sales, minimum, stock, the
    // quantities on pending entry (kind 3) and exit (kind 4) documents, and
    // the base price of the type's price kind.
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select cp.id_produto, cp.ds_produto_nf, cp.qt_venda_media, cp.qt_estoque_min,"
                       " coalesce(cpe.qt_estoque_atual, 0) as estoque,"
                       " (select sum(mci.qt_produto) from mov_nf_comercio_item mci inner join mov_nf_comercio mc"
                       "   on (mc.id_nf_comercio = mci.id_nf_comercio) where mci.id_produto = cp.id_produto"
                       "   and mc.id_tp_mov_estoque = 3) as entradas,"
                       " (select sum(mci.qt_produto) from mov_nf_comercio_item mci inner join mov_nf_comercio mc"
                       "   on (mc.id_nf_comercio = mci.id_nf_comercio) where mci.id_produto = cp.id_produto"
                       "   and mc.id_tp_mov_estoque = 4) as saidas, ")
            + expressaoPrecoBase(d.idTpPreco)
            + QStringLiteral(" as preco from tab_produto_fornecedor tpf inner join cad_produto cp on (cp.id_produto = tpf.id_produto)"
                             " left join cad_produto_estoque cpe on (cpe.id_produto = cp.id_produto)"
                             " where tpf.id_fornecedor = :pessoa order by tpf.id_produto"),
        d.idTpPreco == 7 ? Params{{"pessoa", d.idPessoa}, {"tabela", tabelaPrecoPessoa(tr, d.idPessoa)}}
                         : Params{{"pessoa", d.idPessoa}});
    q.query().fetchAll();
    q.query().first();
    ProgressoSugestao progresso(QStringLiteral("Processando..."), q.query().recordCount());
    InsercaoItens insercao = insercaoCompleta(tr);
    const Decimal trinta = Decimal::fromInt64(30);
    for (; !q.eof(); q.next()) {
        IncrementaProgresso();
        const Decimal vendaDiaria = Decimal::fromInt64(q[2].asInteger()) / trinta;
        const Decimal necessidade = diasPedido * vendaDiaria;
        const Decimal quantidade = necessidade + q["saidas"].asDecimal() + Decimal::fromInt64(q[3].asInteger())
                                   - q["estoque"].asDecimal() - q["entradas"].asDecimal();
        if (!(quantidade > Decimal()))
            continue;
        const Decimal preco = precoProposto(d, q["preco"].asDecimal());
        insercao.insere({{"doc", idNfComercio},
                         {"produto", q[0].asInteger()},
                         {"nome", q[1].value()},
                         {"qt", dec(quantidade)},
                         {"unitario", dec(precoMascara(preco))},
                         {"total", dec(totalLinha(quantidade, preco))}});
    }
    return insercao.linhas();
}

int SugereProdutosEstoqueNegativo(Transaction& tr, int idNfComercio, fiscal::DecisoesCalculo& decisoes)
{
    const DocumentoSugestao d = leDocumento(tr, idNfComercio);
    QString sql = QStringLiteral("select rsp.id_produto, rsp.qt_estoque_atual, cp.ds_produto_nf, ")
                  + expressaoPrecoBase(d.idTpPreco)
                  + QStringLiteral(" as preco from rpe_sem_produto(:empresa, :dia, 3) rsp"
                                   " inner join cad_produto cp on (cp.id_produto = rsp.id_produto)");
    Params params{{"empresa", d.idEmpresa}, {"dia", d.dtEmissao}};
    // A document of another person takes only the products that person supplies.
    if (d.idPessoa != d.idEmpresa) {
        sql += QStringLiteral(" inner join tab_produto_fornecedor tpf on (tpf.id_produto = cp.id_produto"
                              " and tpf.id_fornecedor = :pessoa)");
        params.emplace_back(QStringLiteral("pessoa"), d.idPessoa);
    }
    sql += QStringLiteral(" where 0 = 0");
    if (d.apenasVenda)
        sql += QStringLiteral(" and cp.st_venda = 'S'");
    if (d.apenasCompra)
        sql += QStringLiteral(" and cp.st_disponivel_compra = 'S'");
    sql += QStringLiteral(" order by rsp.id_produto");
    if (d.idTpPreco == 7)
        params.emplace_back(QStringLiteral("tabela"), tabelaPrecoPessoa(tr, d.idPessoa));
    Rows q = platform::db::open(tr, sql, params);
    if (q.eof()) {
        decisoes.avisar(QStringLiteral("Não foi encontrado produtos com estoque negativo para esta empresa."), Icon::Warning);
        return 0;
    }
    q.query().fetchAll();
    q.query().first();
    ProgressoSugestao progresso(QStringLiteral("Incluindo produtos sugeridos..."), q.query().recordCount());
    InsercaoItens insercao(tr, QStringLiteral("id_nf_comercio, id_produto, nm_produto, qt_produto, vl_unitario, vl_total, po_comissao"),
                           QStringLiteral(":doc, :produto, :nome, :qt, :unitario, :total, 0"));
    for (; !q.eof(); q.next()) {
        const Decimal quantidade = Decimal() - q[1].asDecimal();
        const Decimal preco = precoProposto(d, q["preco"].asDecimal());
        insercao.insere({{"doc", idNfComercio},
                         {"produto", q[0].asInteger()},
                         {"nome", q[2].value()},
                         {"qt", dec(quantidade)},
                         {"unitario", dec(precoMascara(preco))},
                         {"total", dec(totalLinha(quantidade, preco))}});
        IncrementaProgresso();
    }
    return insercao.linhas();
}

ResultadoSugestao SugereProdutos(int idNfComercio, const LinhaAtualSugestao& atual, fiscal::DecisoesCalculo& decisoes)
{
    ResultadoSugestao r;
    DocumentoSugestao d;
    {
        Transaction leitura(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
        d = leDocumento(leitura, idNfComercio);
    }
    if (d.idStNf != 1 && d.idStNf != 6)
        platform::ui::refuse(
            QStringLiteral("Para sugerir os produtos o documento deve estar com a situação ABERTO ou EM EDIÇÃO."));
    if (!perguntaSugestao(decisoes, QStringLiteral("Fazer a sugestão dos produtos?")))
        return r;
    r.idSugestao = d.idSugestao;
    switch (d.idSugestao) {
    case kSugestaoEstoqueNegativo:
    case kSugestaoMontagem:
        if (d.idSugestao == kSugestaoMontagem && d.idTpMovEstoque == 1
            && !perguntaSugestao(decisoes, QStringLiteral("IMPORTANTE: Sempre faça a desmontagem dos produtos e a correspondente"
                                                          " entrada da matéria prima\rantes de fazer a montagem. Estes"
                                                          " procedimentos já foram realizados?")))
            return r;
        stock::RecalculaEstoqueCustoMedio(0, d.dtEmissao);
        break;
    case kSugestaoFornecedor:
    case kSugestaoTabelaPreco:
        break;
    default:
        decisoes.avisar(kSugestaoSemOpcao, Icon::Warning);
        return r;
    }
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    switch (d.idSugestao) {
    case kSugestaoEstoqueNegativo:
        r.linhas = SugereProdutosEstoqueNegativo(tr, idNfComercio, decisoes);
        break;
    case kSugestaoFornecedor:
        r.linhas = SugereProdutosFornecedor(tr, idNfComercio);
        break;
    case kSugestaoTabelaPreco:
        r.linhas = SugereProdutosTabelaPreco(tr, idNfComercio, atual);
        break;
    default:
        r.linhas = SugereProdutosMontagem(tr, idNfComercio);
        break;
    }
    tr.commit();
    return r;
}

int AtualizaPrecoProdutos(int idNfComercio, int idNatOperacao, fiscal::DecisoesCalculo& decisoes)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int situacao = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = :doc"), {{"doc", idNfComercio}}, 0);
    if (situacao != 1 && situacao != 6)
        platform::ui::refuse(QStringLiteral("Esta operação é permitida apenas para documentos com a situação ABERTO."));
    const Rows natureza = platform::db::firstRow(
        tr, QStringLiteral("select id_tp_preco, vl_multiplicador_preco from tab_nat_operacao where id_nat_operacao = :nat"),
        {{"nat", idNatOperacao}});
    const int tipoPreco = natureza.eof() ? 0 : natureza[0].asInteger();
    if (tipoPreco == 0)
        platform::ui::refuse(
            QStringLiteral("Não foi informada a opção de sugestão de preço para esta natureza de operação."));
    DocumentoSugestao d;
    d.multiplicadorNulo = natureza[1].isNull();
    d.multiplicador = natureza[1].asDecimal();
    if (!perguntaSugestao(decisoes, QStringLiteral("Este processamento irá atualizar o preço de todos os produtos \r"
                                                   "deste documento conforme a opção de sugestão de preço da \r"
                                                   "Natureza de Operação.\rConfirma o processamento?")))
        return 0;
    // Kind 7 reads the client's table once; a client without one, or a
    // product the table lacks, keeps its price.
    const int cliente = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_destinatario_remetente from mov_nf_comercio where id_nf_comercio = :doc"),
        {{"doc", idNfComercio}}, 0);
    const int tabela = tipoPreco == 7 ? tabelaPrecoPessoa(tr, cliente) : 0;
    Rows linhas = platform::db::open(
        tr,
        QStringLiteral("select mci.id_nf_comercio_item, mci.qt_produto, mci.vl_unitario, cp.vl_compra, cp.vl_custo, cp.vl_minimo,"
                       " cp.vl_maximo, cp.vl_atacado, cp.vl_venda,"
                       " (select first 1 tpt.vl_preco from tab_preco_tabela tpt where tpt.id_tabela_preco = :tabela"
                       "   and tpt.id_produto = mci.id_produto) as vl_tabela"
                       " from mov_nf_comercio_item mci left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                       " where mci.id_nf_comercio = :doc order by mci.no_item, mci.id_nf_comercio_item"),
        {{"doc", idNfComercio}, {"tabela", tabela}});
    linhas.query().fetchAll();
    linhas.query().first();
    ProgressoSugestao progresso(QStringLiteral("Processando..."), linhas.query().recordCount());
    Query unitario(tr.database(), &tr);
    unitario.setSql(QStringLiteral("update mov_nf_comercio_item set vl_unitario = :unitario, vl_total = :total"
                                   " where id_nf_comercio_item = :item"));
    Query tabelado(tr.database(), &tr);
    tabelado.setSql(QStringLiteral("update mov_nf_comercio_item set vl_unit_tabela = :tabela, vl_total = :total"
                                   " where id_nf_comercio_item = :item"));
    int alteradas = 0;
    for (; !linhas.eof(); linhas.next()) {
        IncrementaProgresso();
        const int item = linhas[0].asInteger();
        const Decimal quantidade = linhas[1].asDecimal();
        Decimal preco = linhas[2].asDecimal();
        Query* q = &unitario;
        // a price re-proposed is the value at the mask
        if (tipoPreco >= 1 && tipoPreco <= 6) {
            preco = precoMascara(precoProposto(d, linhas[2 + tipoPreco].asDecimal()));
        } else if (tipoPreco == 7) {
            if (tabela >= 1 && !linhas["vl_tabela"].isNull())
                preco = precoMascara(precoProposto(d, linhas["vl_tabela"].asDecimal()));
        } else {
            q = &tabelado;
        }
        q->clearParams();
        if (q == &tabelado)
            q->setParam(QStringLiteral("tabela"), dec(precoMascara(precoProposto(d, linhas["vl_venda"].asDecimal()))));
        else
            q->setParam(QStringLiteral("unitario"), dec(preco));
        // The total follows the unit price the line keeps.
        q->setParam(QStringLiteral("total"), dec(totalLinha(quantidade, preco)));
        q->setParam(QStringLiteral("item"), item);
        q->exec();
        ++alteradas;
    }
    tr.commit();
    decisoes.avisar(QStringLiteral("Processamento concluído com sucesso!"), Icon::Warning);
    return alteradas;
}

Decimal RetornaQtdePendenteAteData(Transaction& tr, int idProduto, const QDate& data)
{
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(qt_mov_pendente) from mov_nf_comercio_item where id_produto = :idProduto"
                       " and dt_mov_previsto <= :dataPrevista"),
        {{"idProduto", idProduto}, {"dataPrevista", data}}, Decimal());
}

Decimal RetornaQtdeDocumentoAntesData(Transaction& tr, int idProduto, int idNfComercio, const QDate& data)
{
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(qt_produto) from mov_nf_comercio_item where id_produto = :idProduto"
                       " and id_nf_comercio = :Idnf and dt_mov_previsto < :dataPrevista"),
        {{"idProduto", idProduto}, {"Idnf", idNfComercio}, {"dataPrevista", data}}, Decimal());
}

int RetornaPrazoEntregaCompra(Transaction& tr, int idProduto)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select qt_prazo_entrega_compra from cad_produto where id_produto = :idProduto"),
        {{"idProduto", idProduto}}, 0);
}

Decimal RetornaQtdeDocumentoNaData(Transaction& tr, int idProduto, int idNfComercio, int noItem, Decimal qtProduto,
                                   const QDate& data)
{
    return platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(qt_produto) from mov_nf_comercio_item where id_produto = :idProduto"
                       " and id_nf_comercio = :Idnf and dt_mov_previsto = :dataPrevista"
                       " and qt_produto <= :qtdProduto and no_item <= :noItem"),
        {{"idProduto", idProduto}, {"Idnf", idNfComercio}, {"dataPrevista", data}, {"qtdProduto", dec(qtProduto)},
         {"noItem", noItem}},
        Decimal());
}

void InstalaLeitoresPrevisao()
{
    auto& g = fiscal::ganchosCalculo();
    g.RetornaQtdePendenteAteData = [](int produto, const QDate& data) {
        return RetornaQtdePendenteAteData(transacaoTelas(), produto, data);
    };
    g.RetornaQtdeDocumentoAntesData = [](int produto, int documento, const QDate& data) {
        return RetornaQtdeDocumentoAntesData(transacaoTelas(), produto, documento, data);
    };
    g.RetornaQtdeDocumentoNaData = [](int produto, int documento, int item, Decimal quantidade, const QDate& data) {
        return RetornaQtdeDocumentoNaData(transacaoTelas(), produto, documento, item, quantidade, data);
    };
    g.RetornaPrazoEntregaCompra = [](int produto) { return RetornaPrazoEntregaCompra(transacaoTelas(), produto); };
}

}  // namespace commercial
