#include "reports/UnRelResultadoVendas.h"

#include "platform/core/Format.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/UnNumeros.h"

#include <cmath>

namespace reports::resultado {

using platform::db::Rows;
using platform::db::Transaction;
namespace wb = platform::workbook;

namespace {

const Decimal kCemRes = Decimal::fromInt64(100);
const Decimal kUmRes = Decimal::fromInt64(1);


}  // namespace

// Products are taken before quotients, so that a share such as 100 of 300
// keeps its digits (30 x 100 / 300 is 10, not 30 x 0.3333).
ValoresResultadoItem CalculaValores(const ItemResultadoVenda& it, Decimal custoUnitario, Decimal precoConsiderado)
{
    ValoresResultadoItem v;
    const Decimal e = it.qtProduto;
    const bool freteIncluso = it.stFreteIncluso == QLatin1String("S");
    v.precoCobrado = freteIncluso ? it.vlUnitario - it.vlFreteUnit : it.vlUnitario;
    Decimal parteFrete;
    if (it.vlTotalAjustado > Decimal() && it.vlTotalNf > Decimal() && it.vlFrete > Decimal() && e != Decimal())
        parteFrete = it.vlFrete * it.vlTotalAjustado / it.vlTotalNf / e;
    v.freteCobrado = it.vlFreteUnit + parteFrete;
    v.totalCobrado = v.precoCobrado + v.freteCobrado;
    v.precoConsiderado = precoConsiderado;
    if (precoConsiderado > Decimal())
        v.variacaoTabela = (v.precoCobrado - precoConsiderado) * kCemRes / precoConsiderado;
    if (it.vlTotalAjustado > Decimal() && it.vlTotalNf > Decimal() && e != Decimal())
        v.fretePago = it.vlFretePago * it.vlTotalAjustado / it.vlTotalNf / e;
    v.diferencaFrete = v.freteCobrado - v.fretePago;
    v.despesaFinanceira = TruncaDuasCasas(it.vlTotalAjustado * it.poDespesaFinanc / kCemRes);
    for (int i = 0; i < 4; ++i)
        if (it.stComissaoAd[i] == QLatin1String("S"))
            v.comissaoOutros = TruncaDuasCasas(v.comissaoOutros + it.poComissao[i + 1]);
    v.totalComissao = e * (v.precoCobrado * (it.comissaoItem + v.comissaoOutros) / kCemRes);
    v.totalComissao = it.vlProdutos > Decimal() ? v.totalComissao * (kUmRes - it.vlDesconto / it.vlProdutos) : Decimal();
    v.custoProduto = TruncaDuasCasas(e * custoUnitario);
    v.custoUnitario = TruncaDuasCasas(custoUnitario);
    v.lucroBruto = TruncaDuasCasas(e * v.precoCobrado - v.custoProduto - v.despesaFinanceira - v.totalComissao);
    const Decimal precoTotal = e * v.precoCobrado;
    if (precoTotal > Decimal())
        v.margemBruta = v.lucroBruto * kCemRes / precoTotal;
    if (v.custoProduto > Decimal())
        v.margemCusto = v.lucroBruto * kCemRes / v.custoProduto;
    if (v.custoUnitario > Decimal())
        v.markupVenda = std::round(it.vlUnitario.toDouble() / v.custoUnitario.toDouble() * 1e6) / 1e6;
    return v;
}

void TotaisResultadoVenda::soma(const ItemResultadoVenda& it, const ValoresResultadoItem& v)
{
    qtde += it.qtProduto;
    vendaTotal += it.vlTotalAjustado;
    diferencaFreteTotal += it.qtProduto * v.diferencaFrete;
    despesaFinanceira += v.despesaFinanceira;
    comissao += v.totalComissao;
    custo += v.custoProduto;
    lucroBruto += v.lucroBruto;
    // The exact quantity: the margin of the totals is the rows' margin.
    valorTotalSemFrete += it.qtProduto * v.precoCobrado;
}

std::optional<Decimal> TotaisResultadoVenda::margemPreco() const
{
    if (!(valorTotalSemFrete > Decimal()))
        return std::nullopt;
    return TruncaDuasCasas(lucroBruto * kCemRes / valorTotalSemFrete);
}

std::optional<Decimal> TotaisResultadoVenda::margemCusto() const
{
    if (!(custo > Decimal()))
        return std::nullopt;
    return TruncaDuasCasas(lucroBruto * kCemRes / custo);
}

std::vector<ItemResultadoVenda> LeItensResultadoVenda(Transaction& tr, const FiltroResultadoVendaProduto& f)
{
    OpcoesOperacoes o;
    o.empresa = f.empresa;
    o.emitente = f.cliente;
    o.vendedor = f.vendedor;
    o.emissao = PeriodoOperacoes{f.inicial, f.final};
    o.situacoes = {3, 5};
    o.devolvido = DevolucaoOperacoes::NaoDevolvido;
    o.flags.venda = true;
    UsuarioOperacoes u;
    u.codusuario = f.codusuario;
    u.vendedor = f.vendedorRestrito;
    SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    QString condicao = s.condicao;
    if (f.produto) {
        condicao += QStringLiteral(" and mci.id_produto = :produto_res");
        s.params.emplace_back(QStringLiteral("produto_res"), *f.produto);
    } else if (f.estoque != OpcaoEstoque::Todos) {
        condicao += QStringLiteral(" and cp.st_controlar_estoque = :estoque_res");
        s.params.emplace_back(QStringLiteral("estoque_res"),
                              f.estoque == OpcaoEstoque::ComControle ? QStringLiteral("S") : QStringLiteral("N"));
    }
    const QString sql =
        QStringLiteral(
            "select cp.cd_produto, cp.nm_produto, tgp.nm_gr_produto, tcc.nm_centro_custo, mci.qt_produto, mci.vl_unitario,"
            " mci.vl_frete_unit, mci.vl_total_ajustado, cp.vl_atacado, cp.vl_venda, mci.st_frete_incluso, mc.vl_frete_pago,"
            " mc.vl_total_nf, mc.vl_frete, mc.vl_desconto, mc.vl_produtos, tpp.nm_plano_pagto, tpp.po_despesa_financ,"
            " mci.po_comissao, mc.po_comissao, mc.po_comissao2, mc.po_comissao3, mc.po_comissao4, mc.po_comissao5,"
            " mc.st_comissao_ad2, mc.st_comissao_ad3, mc.st_comissao_ad4, mc.st_comissao_ad5, mc.dt_emissao, mc.ds_serie_nf,"
            " mc.nr_nota_fiscal, pe.cd_pessoa, ve.cd_pessoa, ve.nm_pesquisa, pe.nm_pesquisa, ttp.nm_tp_produto,"
            " mc.id_empresa, mci.id_produto, mc.id_destinatario_remetente, mci.vl_custo_venda, cp.vl_custo"
            " from mov_nf_comercio mc")
        + s.juncoes
        + QStringLiteral(
            " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
            " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
            " left join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
            " left join tab_centro_custo tcc on (tcc.id_centro_custo = cp.id_centro_custo)"
            " left join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
            " left join tab_plano_pagto tpp on (tpp.id_plano_pagto = mc.id_plano_pagto)"
            " left join cad_pessoa ve on (ve.id_pessoa = mc.id_vendedor)")
        + condicao + QStringLiteral(" order by cp.cd_produto, mc.dt_emissao, mc.nr_nota_fiscal");
    std::vector<ItemResultadoVenda> itens;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        ItemResultadoVenda it;
        int c = 0;
        it.cdProduto = q[c++].asString();
        it.nmProduto = q[c++].asString();
        it.grupoProduto = q[c++].asString();
        it.centroCusto = q[c++].asString();
        it.qtProduto = q[c++].asDecimal();
        it.vlUnitario = q[c++].asDecimal();
        it.vlFreteUnit = q[c++].asDecimal();
        it.vlTotalAjustado = q[c++].asDecimal();
        it.vlAtacado = q[c++].asDecimal();
        it.vlVenda = q[c++].asDecimal();
        it.stFreteIncluso = q[c++].asString().trimmed();
        it.vlFretePago = q[c++].asDecimal();
        it.vlTotalNf = q[c++].asDecimal();
        it.vlFrete = q[c++].asDecimal();
        it.vlDesconto = q[c++].asDecimal();
        it.vlProdutos = q[c++].asDecimal();
        it.nmPlanoPagto = q[c++].asString();
        it.poDespesaFinanc = q[c++].asDecimal();
        it.comissaoItem = q[c++].asDecimal();
        for (Decimal& p : it.poComissao)
            p = q[c++].asDecimal();
        for (QString& s2 : it.stComissaoAd)
            s2 = q[c++].asString().trimmed();
        it.dtEmissao = q[c++].asDate();
        it.serie = q[c++].asString().trimmed();
        it.nrNotaFiscal = q[c++].asInteger();
        it.codigoCliente = q[c++].asString();
        it.codigoVendedor = q[c++].asString();
        it.nomeVendedor = q[c++].asString();
        it.nomeCliente = q[c++].asString();
        it.tipoProduto = q[c++].asString();
        it.idEmpresa = q[c++].asInteger();
        it.idProduto = q[c++].asInteger();
        it.idCliente = q[c++].asInteger();
        it.vlCustoVenda = q[c++].asDecimal();
        it.vlCustoTabela = q[c++].asDecimal();
        itens.push_back(std::move(it));
    }
    return itens;
}

Decimal CustosMediosDia::unitario(int empresa, int produto, const QDate& dia)
{
    const auto& d = posicoes(empresa, dia);
    const auto it = d.find(produto);
    return it == d.end() ? Decimal() : it->second.unitario;
}

const std::map<int, CustosMediosDia::Posicao>& CustosMediosDia::posicoes(int empresa, const QDate& dia)
{
    const auto chave = std::make_pair(empresa, dia);
    if (const auto it = cache_.find(chave); it != cache_.end())
        return it->second;
    std::map<int, Posicao>& d = cache_[chave];
    // The row in force on the day is the latest up to it; should a day hold
    // two rows of a product, the newest one counts, as the procedure does.
    for (Rows q = platform::db::stream(tr_,
                                       QStringLiteral("select m.id_produto, m.dt_movimento, m.id_produto_estoque,"
                                                      " coalesce(m.vl_custo_medio, 0) from mov_produto_estoque m"
                                                      " where m.id_empresa = :e and m.dt_fim_posicao >= :d"
                                                      " and m.dt_movimento <= :d"),
                                       {{"e", empresa}, {"d", dia}});
         q; q.next()) {
        const Posicao p{q[1].asDate(), q[2].asInt64(), q[3].asDecimal()};
        auto [pos, novo] = d.try_emplace(q[0].asInteger(), p);
        if (!novo && (p.dia > pos->second.dia || (p.dia == pos->second.dia && p.id > pos->second.id)))
            pos->second = p;
    }
    return d;
}

Decimal PrecosReferencia::preco(const ItemResultadoVenda& it)
{
    switch (opcao_) {
    case PrecoConsiderado::Atacado:
        return it.vlAtacado;
    case PrecoConsiderado::Varejo:
        return it.vlVenda;
    case PrecoConsiderado::MenorPreco:
    case PrecoConsiderado::TabelaCliente:
        break;
    }
    int tabela = 0;
    if (opcao_ == PrecoConsiderado::TabelaCliente) {
        auto [t, novo] = tabelaCliente_.try_emplace(it.idCliente, 0);
        if (novo)
            t->second = platform::db::scalarOr<int>(
                tr_, QStringLiteral("select id_tabela_preco from cad_pessoa where id_pessoa = :p"), {{"p", it.idCliente}}, 0);
        tabela = t->second;
    }
    const auto chave = std::make_tuple(tabela, it.idProduto, it.dtEmissao);
    if (const auto c = cache_.find(chave); c != cache_.end())
        return c->second;
    const QString validade = QStringLiteral(
        " and ((tpt.dt_validade_preco is null) or (tpt.dt_validade_preco >= :d))"
        " and ((ttp.dt_validade_inicial is null) or (ttp.dt_validade_inicial <= :d))"
        " and ((ttp.dt_validade_final is null) or (ttp.dt_validade_final >= :d))");
    Decimal preco;
    if (opcao_ == PrecoConsiderado::MenorPreco)
        preco = platform::db::scalarOr<Decimal>(
            tr_,
            QStringLiteral("select coalesce(min(tpt.vl_preco), 0) from tab_preco_tabela tpt"
                           " inner join tab_tabela_preco ttp on (ttp.id_tabela_preco = tpt.id_tabela_preco)"
                           " where tpt.id_produto = :p and ttp.st_tabela_ativa = 'S' and tpt.st_ativo = 'S'")
                + validade,
            {{"p", it.idProduto}, {"d", it.dtEmissao}}, Decimal());
    else
        preco = platform::db::scalarOr<Decimal>(
            tr_,
            QStringLiteral("select first 1 tpt.vl_preco from tab_preco_tabela tpt"
                           " inner join tab_tabela_preco ttp on (ttp.id_tabela_preco = tpt.id_tabela_preco)"
                           " where tpt.id_tabela_preco = :t and tpt.id_produto = :p and tpt.st_ativo = 'S'")
                + validade,
            {{"t", tabela}, {"p", it.idProduto}, {"d", it.dtEmissao}}, Decimal());
    cache_.emplace(chave, preco);
    return preco;
}

Decimal CustoUnitarioItem(const ItemResultadoVenda& it, CustoConsiderado custo, CustosMediosDia& custos, const QDate& dataFinal)
{
    switch (custo) {
    case CustoConsiderado::CustoTabela:
        return it.vlCustoTabela;
    case CustoConsiderado::CustoVenda:
        return it.vlCustoVenda;
    case CustoConsiderado::CustoMedio:
        break;
    }
    Decimal u = custos.unitario(it.idEmpresa, it.idProduto, it.dtEmissao);
    if (!(u > Decimal()))
        u = custos.unitario(it.idEmpresa, it.idProduto, dataFinal);
    return u;
}

const std::array<ColunaResultadoVenda, kColunasResultadoVenda>& ColunasResultadoVenda()
{
    static const std::array<ColunaResultadoVenda, kColunasResultadoVenda> colunas{{
        {"ckbCodProduto", "(A) Cod Produto (Código do Produto)", "", true, "Cod Produto"},
        {"ckbNomeProduto", "(B) Nome Produto (Nome do Produto)", "", true, "Nome Produto"},
        {"ckbGrupoProduto", "(C) Grupo Produto ( Nome do Grupo do Produto)", "", false, "Grupo Produto"},
        {"ckbCentroCusto", "(D) Centro Custo (Nome do Centro de Custo do Produto)", "", false, "Centro Custo"},
        {"ckbQtdeProduto", "(E) Qtde (Quantidade Vendida)", "", true, "Qtde"},
        {"ckbCustoUnitario", "(F) Custo Unitário (Conforme parâmetro informado)", "", true, "Custo Unitário"},
        {"ckbCustoProduto", "(G) Custo Total (Qtde * Custo Unitário)", "Calculado com a fórmula: E * F", true, "Custo Total"},
        {"ckbPrecoUnit", "(H) Unit sem Frete (Preço unitário de venda)", "", true, "Unit sem Frete"},
        {"ckbFreteUnit", "(I) Frete Unit (Frete Unitário da Venda)", "", true, "Frete Unit"},
        {"ckbTotalUnit", "(J) Unit com Frete (Preço unitário com Frete)", "Calculado com a fórmula: H + I", true, "Unit com Frete"},
        {"ckbVendaTotal", "(K) Venda Total (Valor da Venda Ajustado)",
         "Valor da venda do produto ajustado para fechar com o valor da NF", true, "Venda Total"},
        {"ckbPrecoTabela", "(L) Preço Tabela (Conforme parâmetro informado)", "", true, "Preço Tabela"},
        {"ckbVariacaoTabela", "(M) Variação Tabela (Variação sobre o Preço de Tabela)", "Calculado com a fórmula: ( H - L ) / L",
         true, "Variação Tabela"},
        {"ckbFretePago", "(N) Frete Pago (Frete Negociado com a Transportadora)", "", false, "Frete Pago"},
        {"ckbDiferencaFreteUnit", "(O) Dif. Frete Unit. (Diferença entre o Frete Unitário e o Frete Pago)",
         "Calculado com a fórmula: I - N", false, "Dif Frete Unit"},
        {"ckbDiferencaFreteTotal", "(P) Dif. Frete Total (Valor Total da Diferença de Frete)", "Calculado com a fórmula: O * E",
         false, "Dif Frete Total"},
        {"ckbPlanoPagto", "(Q) Plano Pagto (Descrição do Plano de Pagamento)", "", true, "Plano Pagto"},
        {"ckbPorcentagemDespesaFinanc", "(R) % Despesa Financeira (do Plano de Pagto)", "", false, "% Desp Financ."},
        {"ckbDespFinanceira", "(S) Desp Financeira (Valor das Despesas Financeiras)", "Calculado com a fórmula: K * (R / 100)",
         true, "Desp Financeira"},
        {"ckbComissaoVendedor", "(T) Comissão Vendedor (Porcentagem da Comissão do Vendedor)", "", true, "Comissão Vendedor"},
        {"ckbComissaoOutros", "(U) Comissão Outros (Porcentagem Total de outros Comissioados)", "", true, "Comissão Outros"},
        {"ckbTotalComissao", "(V) Total Comissão (Valor Total das Comissões)", "", true, "Total Comissão"},
        {"ckbLucroBruto", "(W) Lucro Bruto (Preço Total - Custo Total - Despesas)", "Calculado com a fórmula: (E * H) - G - S - V",
         true, "Lucro Bruto"},
        {"ckbMargemBruta", "(X) Margem sobre o Preço (Lucro Bruto / Preço Total)", "Calculado com a fórmula: W / (E * H)", true,
         "Margem sobre o Preço"},
        {"ckbMargemCusto", "(Y) Margem sobre o Custo (Lucro Bruto / Custo Total)", "Calculado com a fórmula: W / G", true,
         "Margem sobre o Custo"},
        {"ckbMarkupVenda", "(Z) Mark-up de Venda (Preço Unit / Custo Unit)", "Calculado com a fórmula: H / F", true,
         "Mark-up de Venda"},
        {"ckbData", "(AA) Data (Data da Venda)", "", false, "Data"},
        {"ckbNumeroDocumento", "(AB) Nº Doc (Número do Documento)", "", true, "Nº Doc"},
        {"ckbCodCliente", "(AC) Cod Cliente (Código do Cliente)", "", false, "Cod Cliente"},
        {"ckbNomeCliente", "(AD) Nome Cliente (Nome do Cliente)", "", true, "Nome Cliente"},
        {"ckbCodVendedor", "(AE) Cod Vendedor (Código do Vendedor)", "", false, "Cod Vendedor"},
        {"ckbNomeVendedor", "(AF) Nome Vendedor (Nome do Vendedor)", "", true, "Nome Vendedor"},
        {"ckbTipoProduto", "(AG) Tipo Produto (Nome do Tipo do Produto)", "", false, "Tipo Produto"},
    }};
    return colunas;
}

TotaisResultadoVenda GravaPlanilhaResultadoVenda(Transaction& tr, const QString& caminho,
                                                 const std::vector<ItemResultadoVenda>& itens, const OpcoesPlanilhaResultado& o,
                                                 const std::function<void()>& avanca)
{
    enum Col { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, AA, AB, AC, AD, AE, AF, AG };
    const QString fmt1 = wb::maskFormatCode(QStringLiteral("##0,00\\%;\\(##0,00\\)\\%"));
    const QString fmt2 = wb::maskFormatCode(QStringLiteral("\"R$ \"#.##0,00;\\(\"R$ \"#.##0,00\\)"));
    const QString fmt3 = wb::maskFormatCode(QStringLiteral("###0,00\\%;\\(###0,00\\)\\%"));
    const QString fmt4 = wb::maskFormatCode(QStringLiteral("\"R$ \"#.##0,0000;\\(\"R$ \"#.##0,0000\\)"));
    const QString fmtZ = wb::maskFormatCode(QStringLiteral("###0,000000"));
    const QString mascQ = wb::numberFormatCode(o.mascaraQuantidade.trimmed());
    const QString mascV = wb::numberFormatCode(o.mascaraValor.trimmed());
    const QString fmtL = mascV.isEmpty() ? QString() : QStringLiteral("\"R$ \"") + mascV;
    constexpr int kVermelho = 0xFF0000;
    constexpr int kPreto = 0x000000;
    auto cor = [&](const QString& formato, Decimal valor, bool marca, bool negrito = false) {
        wb::CellFormat f{formato};
        f.bold = negrito;
        if (marca)
            f.fontColor = valor < Decimal() ? kVermelho : kPreto;
        return f;
    };

    wb::Writer escritor(caminho);
    wb::Sheet& folha = escritor.addSheet();
    const auto& colunas = ColunasResultadoVenda();
    std::map<int, int> posicao;  // column of the table -> written column
    int coluna = 0;
    wb::CellFormat negrito;
    negrito.bold = true;
    for (int c = 0; c < kColunasResultadoVenda; ++c)
        if (o.colunas[c]) {
            posicao[c] = coluna;
            folha.writeText(0, coluna++, QString::fromUtf8(colunas[c].cabecalho), negrito);
        }

    CustosMediosDia custos(tr);
    PrecosReferencia precos(tr, o.preco);
    TotaisResultadoVenda t;
    int linha = 1;
    for (const ItemResultadoVenda& it : itens) {
        if (avanca)
            avanca();
        const Decimal preco = precos.preco(it);
        const Decimal custo = CustoUnitarioItem(it, o.custo, custos, o.dataFinal);
        const ValoresResultadoItem v = CalculaValores(it, custo, preco);
        t.soma(it, v);
        for (const auto& [c, x] : posicao) {
            switch (c) {
            case A: folha.writeText(linha, x, it.cdProduto); break;
            case B: folha.writeText(linha, x, it.nmProduto); break;
            case C: folha.writeText(linha, x, it.grupoProduto); break;
            case D: folha.writeText(linha, x, it.centroCusto); break;
            case E: folha.writeDecimal(linha, x, it.qtProduto, {mascQ}); break;
            case F: folha.writeDecimal(linha, x, v.custoUnitario, cor(mascV, v.custoUnitario, true)); break;
            case G: folha.writeDecimal(linha, x, v.custoProduto, cor(QString(), v.custoProduto, true)); break;
            case H: folha.writeDecimal(linha, x, v.precoCobrado, {mascV}); break;
            case I: folha.writeDecimal(linha, x, v.freteCobrado, {mascV}); break;
            case J: folha.writeDecimal(linha, x, v.totalCobrado, {mascV}); break;
            case K: folha.writeDecimal(linha, x, it.vlTotalAjustado); break;
            case L: folha.writeDecimal(linha, x, v.precoConsiderado, {fmtL}); break;
            case M: folha.writeDecimal(linha, x, v.variacaoTabela, cor(fmt1, v.variacaoTabela, true)); break;
            case N: folha.writeDecimal(linha, x, v.fretePago, {fmt4}); break;
            case O: folha.writeDecimal(linha, x, v.diferencaFrete, cor(fmt4, v.diferencaFrete, true)); break;
            case P: folha.writeDecimal(linha, x, it.qtProduto * v.diferencaFrete, {fmt2}); break;
            case Q: folha.writeText(linha, x, it.nmPlanoPagto); break;
            case R: folha.writeDecimal(linha, x, it.poDespesaFinanc, cor(fmt1, it.poDespesaFinanc, true)); break;
            case S: folha.writeDecimal(linha, x, v.despesaFinanceira); break;
            case T: folha.writeDecimal(linha, x, it.comissaoItem, {fmt1}); break;
            case U: folha.writeDecimal(linha, x, v.comissaoOutros, {fmt1}); break;
            case V: folha.writeDecimal(linha, x, v.totalComissao, cor(QString(), v.totalComissao, true)); break;
            case W: folha.writeDecimal(linha, x, v.lucroBruto, cor(QString(), v.lucroBruto, true)); break;
            case X: folha.writeDecimal(linha, x, v.margemBruta, cor(fmt3, v.margemBruta, true)); break;
            case Y: folha.writeDecimal(linha, x, v.margemCusto, cor(fmt3, v.margemCusto, true)); break;
            case Z: folha.writeNumber(linha, x, v.markupVenda, {fmtZ}); break;
            // The sale's day as a date cell, which sorts and filters as one.
            case AA:
                if (it.dtEmissao.isValid())
                    folha.writeDate(linha, x, it.dtEmissao, {QStringLiteral("dd/mm/yyyy")});
                break;
            case AB: folha.writeText(linha, x, it.serie + QLatin1Char(' ') + QString::number(it.nrNotaFiscal)); break;
            case AC: folha.writeText(linha, x, it.codigoCliente); break;
            case AD: folha.writeText(linha, x, it.nomeCliente); break;
            case AE: folha.writeText(linha, x, it.codigoVendedor); break;
            case AF: folha.writeText(linha, x, it.nomeVendedor); break;
            case AG: folha.writeText(linha, x, it.tipoProduto); break;
            default: break;
            }
        }
        ++linha;
    }
    if (avanca)
        avanca();
    folha.writeText(linha, 0, QStringLiteral("Totais:"), negrito);
    auto total = [&](int c, const QString& formato, std::optional<Decimal> valor, bool marca) {
        const auto p = posicao.find(c);
        if (p == posicao.end())
            return;
        if (!valor) {
            folha.writeBlank(linha, p->second, cor(formato, Decimal(), true, true));
            return;
        }
        folha.writeDecimal(linha, p->second, *valor, cor(formato, *valor, marca, true));
    };
    total(E, mascQ, t.qtde, false);
    total(G, fmt2, t.custo, true);
    total(K, QString(), t.vendaTotal, false);
    total(P, fmt2, t.diferencaFreteTotal, true);
    total(S, fmt2, t.despesaFinanceira, true);
    total(V, fmt2, t.comissao, true);
    total(W, fmt2, t.lucroBruto, true);
    total(X, fmt1, t.margemPreco(), true);
    total(Y, fmt1, t.margemCusto(), true);
    if (!o.restricao.isEmpty())
        folha.writeText(linha + 2, 0, o.restricao, negrito);
    folha.fitColumns();
    escritor.close();
    return t;
}

std::vector<LinhaCustoSaida> LeCustoSaidas(Transaction& tr, const FiltroCustoSaidas& f)
{
    // Every exit from stock of the period counts, whatever its situation,
    // type, recipient or seller and whoever runs the report: the cost of
    // the firm's sales is one figure. One row per class, product, company
    // and sale date; the dates' costs are read in memory, every position of
    // a company and day at once.
    platform::db::Params params{{QStringLiteral("inicial"), f.inicial}, {QStringLiteral("final"), f.final}};
    QString empresa;
    if (f.empresa) {
        empresa = QStringLiteral(" and mc.id_empresa = :empresa");
        params.emplace_back(QStringLiteral("empresa"), *f.empresa);
    }
    const QString sql =
        QStringLiteral("select coalesce(tab.id_classe_operacao, 0), tco.ds_classe_operacao, cp.nm_produto, cp.cd_produto,"
                       " mc.id_empresa, mci.id_produto, mc.dt_emissao, sum(mci.qt_produto)"
                       " from mov_nf_comercio mc"
                       " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                       " left join tab_nat_operacao tab on (tab.id_nat_operacao = mc.id_nat_operacao)"
                       " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                       " left join tab_classe_operacao tco on (tco.id_classe_operacao = tab.id_classe_operacao)"
                       " where mc.id_tp_mov_estoque = 2 and mc.dt_emissao between :inicial and :final")
        + empresa + QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7");
    CustosMediosDia custos(tr);
    std::map<std::tuple<QString, QString, int, int, int>, LinhaCustoSaida> linhas;
    for (Rows q = platform::db::stream(tr, sql, params); q; q.next()) {
        LinhaCustoSaida l;
        l.idClasse = q[0].asInteger();
        l.classe = q[1].asString().trimmed();
        l.nmProduto = q[2].asString().trimmed();
        l.cdProduto = q[3].asString().trimmed();
        l.idEmpresa = q[4].asInteger();
        l.idProduto = q[5].asInteger();
        const Decimal custo = custos.unitario(l.idEmpresa, l.idProduto, q[6].asDate());
        auto [pos, novo] = linhas.try_emplace(std::make_tuple(l.classe, l.nmProduto, l.idClasse, l.idProduto, l.idEmpresa), l);
        LinhaCustoSaida& destino = pos->second;
        destino.qtde += q[7].asDecimal();
        if (novo || custo > destino.custoUnitario)
            destino.custoUnitario = custo;
    }
    std::vector<LinhaCustoSaida> r;
    r.reserve(linhas.size());
    for (auto& [chave, l] : linhas) {
        l.custoTotal = Arredonda(l.custoUnitario * l.qtde, 2);
        if (l.custoTotal == Decimal()) {
            l.custoUnitario = custos.unitario(l.idEmpresa, l.idProduto, f.final);
            l.custoTotal = Arredonda(l.qtde * l.custoUnitario, 4);
        }
        r.push_back(std::move(l));
    }
    return r;
}

QString NomeClasseCustoSaida(const QString& classe)
{
    return classe.trimmed().isEmpty() ? QStringLiteral("<Não Informado>") : classe.trimmed();
}

QString CondicaoSituacaoResultado(bool calculado, bool impressoArquivado)
{
    QString texto;
    if (calculado)
        texto = QStringLiteral("mc.id_st_nf = 2");
    if (impressoArquivado) {
        if (!texto.isEmpty())
            texto += QStringLiteral(" or ");
        texto += QStringLiteral("( (mc.id_st_nf = 3) or (mc.id_st_nf = 5) )");
    }
    return texto.isEmpty() ? texto : QStringLiteral("(") + texto + QStringLiteral(")");
}

std::vector<DocumentoResultadoVenda> LeResultadoVendas(Transaction& tr, const FiltroResultadoVenda& f)
{
    std::vector<DocumentoResultadoVenda> docs;
    const QString situacao = CondicaoSituacaoResultado(f.calculado, f.impressoArquivado);
    if (situacao.isEmpty())
        return docs;
    OpcoesOperacoes o;
    o.empresa = f.empresa;
    o.emitente = f.cliente;
    o.vendedor = f.vendedor;
    o.emissao = PeriodoOperacoes{f.inicial, f.final};
    o.devolvido = DevolucaoOperacoes::NaoDevolvido;
    o.flags.venda = true;
    UsuarioOperacoes u;
    u.codusuario = f.codusuario;
    u.vendedor = f.vendedorRestrito;
    const SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    const QString sql =
        QStringLiteral(
            "select mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, tab.cd_interno, tp.nm_plano_pagto,"
            " mc.vl_total_nf, mc.vl_ipi, mc.vl_frete, mc.vl_seguro, mc.vl_out_despesas, mc.vl_desconto, mc.vl_icms,"
            " mc.vl_impostos_servico, mc.vl_icms_subst, mc.id_empresa, tp.po_despesa_financ, mc.vl_produtos,"
            " mc.po_comissao, mc.po_comissao2, mc.po_comissao3, mc.po_comissao4, mc.po_comissao5,"
            " mc.st_comissao_ad2, mc.st_comissao_ad3, mc.st_comissao_ad4, mc.st_comissao_ad5,"
            " mci.vl_total, mci.qt_produto, mci.vl_frete_unit, mci.st_frete_incluso, mci.vl_custo_venda, mci.id_produto, cp.vl_custo"
            " from mov_nf_comercio mc")
        + s.juncoes
        + QStringLiteral(" inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                         " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                         " left join tab_plano_pagto tp on (tp.id_plano_pagto = mc.id_plano_pagto)")
        + s.condicao + QStringLiteral(" and ") + situacao
        + QStringLiteral(" order by mc.dt_emissao, mc.id_nf_comercio");
    CustosMediosDia custos(tr);
    struct Cabecalho {
        Decimal ipi, frete, seguro, outras, desconto, icms, servico, st, despesaFinanc, produtos;
        Decimal freteUnit;
    } cab;
    DocumentoResultadoVenda* atual = nullptr;
    auto fecha = [&] {
        if (!atual)
            return;
        DocumentoResultadoVenda& d = *atual;
        d.impostos = cab.icms + cab.ipi + cab.st + cab.servico;
        d.despesas = cab.frete + cab.seguro + cab.outras + cab.freteUnit + d.valorVenda * cab.despesaFinanc / kCemRes;
        d.lucroBruto = d.valorVenda - (d.comissao + d.custoProduto + d.impostos + d.despesas);
        d.margem = d.valorVenda > Decimal() ? d.lucroBruto * kCemRes / d.valorVenda : Decimal();
    };
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        const int id = q[0].asInteger();
        if (!atual || atual->idNfComercio != id) {
            fecha();
            DocumentoResultadoVenda d;
            d.idNfComercio = id;
            d.emissao = q[1].asDate();
            d.serie = q[2].asString().trimmed();
            d.numero = q[3].asInteger();
            d.operacao = q[4].asString().trimmed();
            d.planoPagto = q[5].asString().trimmed();
            d.valorVenda = q[6].asDecimal();
            cab = Cabecalho{q[7].asDecimal(),  q[8].asDecimal(),  q[9].asDecimal(),  q[10].asDecimal(), q[11].asDecimal(),
                            q[12].asDecimal(), q[13].asDecimal(), q[14].asDecimal(), q[16].asDecimal(), q[17].asDecimal(), Decimal()};
            docs.push_back(std::move(d));
            atual = &docs.back();
        }
        DocumentoResultadoVenda& d = *atual;
        const int idEmpresa = q[15].asInteger();
        Decimal percentual = q[18].asDecimal();
        for (int i = 0; i < 4; ++i)
            if (q[23 + i].asString().trimmed() == QLatin1String("S"))
                percentual += q[19 + i].asDecimal();
        const Decimal total = q[27].asDecimal();
        const Decimal qtde = q[28].asDecimal();
        const Decimal freteItem = q[30].asString().trimmed() == QLatin1String("S") ? q[29].asDecimal() * qtde : Decimal();
        const Decimal descontoItem = cab.produtos == Decimal() ? total : total * cab.desconto / cab.produtos;
        d.comissao += percentual * (total - descontoItem - freteItem) / kCemRes;
        cab.freteUnit += freteItem;
        Decimal unitario;
        switch (f.custo) {
        case BaseCustoDocumento::CustoVenda: unitario = q[31].asDecimal(); break;
        case BaseCustoDocumento::CustoMedio: unitario = custos.unitario(idEmpresa, q[32].asInteger(), d.emissao); break;
        case BaseCustoDocumento::CustoTabela: unitario = q[33].asDecimal(); break;
        }
        d.custoProduto += qtde * unitario;
    }
    fecha();
    return docs;
}

QString TextoMargemResultado(Decimal lucro, Decimal base)
{
    if (!(base > Decimal()))
        return QStringLiteral("0.0%");
    return platform::formatFloat(lucro * kCemRes / base, QStringLiteral("###0.0")) + QLatin1Char('%');
}

}  // namespace reports::resultado
