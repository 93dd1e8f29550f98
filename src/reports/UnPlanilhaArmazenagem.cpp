/*
 * Writes storage document lines to a workbook, one sheet row per line. MontaConsultaArmazenagem
 * turns the filter into two statements, the lines and their count, which share one parameter list.
 * GravaPlanilhaArmazenagem runs the count first, for the caller's progress, then streams the lines
 * straight into the sheet without collecting them. Sheet column n holds field n of the select, so
 * the headings, the select list and the writing loop must change together.
 */
#include "reports/UnPlanilhaArmazenagem.h"

#include "platform/workbook/Workbook.h"

namespace reports::armazenagem {

using platform::db::Rows;
namespace wb = platform::workbook;

// The position in the array is the sheet column, counted from 0: "Qtde" is entry 22 and heads
// field 22, map.qt_armazena_pro.
const char* const kCabecalhosArmazenagem[25] = {
    "Emissão",          "Entrada/Saída",   "Solicitação",     "Hora",            "Série",
    "Documento",        "Situação",        "Operação",        "Tipo E/S",        "Nossa Zodurad",
    "Cliente/Fornecedor", "Representante", "Fase do Processo", "Data da Fase",   "Código do Produto",
    "Nome do Produto",  "Tipo do Produto", "Grupo do Produto", "Apresentação",   "Lote",
    "Padrão",           "Local",           "Qtde",            "Preço Unit",      "Preço Total"};

namespace {

// The selection's joins with the operation type reached from the document
// only ("+ 0"), so the documents are found through the period's index, not
// through every document of the user's types.
QString juncoesArmazenagem(const QString& juncoes)
{
    // The replacement needs this join text letter for letter. If the selection words it
    // differently, nothing is replaced and the statement gives the same rows without the index
    // hint.
    QString j = juncoes;
    j.replace(QStringLiteral("(tab.id_nat_operacao = mc.id_nat_operacao)"), QStringLiteral("(tab.id_nat_operacao = mc.id_nat_operacao + 0)"));
    return j;
}

// The lines' joins after the operation selection; the documents lead ("+ 0"),
// so a period reads its own documents through its index.
const char* const kJuncoesArmazenagem =
    " inner join mov_armazena ma on (ma.id_nf_comercio = mc.id_nf_comercio + 0)"
    " inner join mov_armazena_pro map on (map.id_armazena = ma.id_armazena)"
    " inner join cad_produto cp on (cp.id_produto = map.id_produto)"
    " inner join tab_local_armazena tla on (tla.id_local_armazena = map.id_local_armazena)"
    " inner join tab_opcao_tabela tot on (tot.id_opcao_tabela = map.id_padrao_qualidade)"
    " inner join tab_apres_produto tap on (tap.id_apres_produto = map.id_apres_produto)"
    " inner join fix_tp_mov_estoque fme on (fme.id_tp_mov_estoque = mc.id_tp_mov_estoque)"
    " inner join fix_st_nf fn on (fn.id_st_nf = mc.id_st_nf)"
    " inner join tab_tp_estoque ttp on (ttp.id_tp_estoque = tla.id_tp_estoque)";

// Fields are read by position, so a new one shifts those after it. The aliases tab and pe are
// joined by the operation selection; the others come from the two join lists here.
const char* const kColunasArmazenagem =
    "select mc.dt_emissao, mc.dt_saida_entrada, mc.dt_solicitacao, mc.hr_solicitacao, mc.ds_serie_nf, mc.nr_nota_fiscal,"
    " fn.nm_st_nf, tab.cd_interno, fme.ds_tp_mov_estoque, emp.nm_pesquisa, pe.nm_pesquisa, ven.nm_pesquisa,"
    " fso.ds_situacao_orcamento, mc.dt_situacao_orcamento, cp.cd_produto, cp.nm_produto, tpr.nm_tp_produto,"
    " tgp.nm_gr_produto, tap.sg_apres_produto, map.no_lote, tot.cd_opcao_tabela, tla.sg_local_armazena,"
    " map.qt_armazena_pro, pri.vl_unitario, pri.vl_total";

// The first item is found as the lowest key among the operation's items
// of the product (through the items' document index alone; "+ 0" keeps the
// engine from walking the whole key index for the minimum), then read by
// key.
const char* const kNomesArmazenagem =
    " left join mov_nf_comercio_item pri on (pri.id_nf_comercio_item = (select min(i.id_nf_comercio_item + 0)"
    "   from mov_nf_comercio_item i where i.id_nf_comercio = mc.id_nf_comercio and i.id_produto + 0 = map.id_produto))"
    " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
    " left join cad_pessoa ven on (ven.id_pessoa = mc.id_vendedor)"
    " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
    " left join tab_tipo_produto tpr on (tpr.id_tp_produto = cp.id_tp_produto)"
    " left join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)";

}  // namespace

// The operation filters and the user's rights go through MontaSelecaoOperacoes, which gives joins,
// condition and parameters; the storage filters are then appended to that condition. The "_arm"
// parameter names keep them apart from the selection's own.
ConsultaArmazenagem MontaConsultaArmazenagem(const FiltroArmazenagem& f)
{
    OpcoesOperacoes o;
    o.empresa = f.empresa;
    o.emissao = f.emissao;
    o.entradaSaida = f.saida;
    o.vendedor = f.representante;
    o.emitente = f.pessoa;
    o.fase = f.fase;
    UsuarioOperacoes u;
    u.codusuario = f.codusuario;
    u.vendedor = f.vendedorRestrito;
    SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    s.juncoes = juncoesArmazenagem(s.juncoes);
    QString condicao = s.condicao;
    if (f.produto) {
        condicao += QStringLiteral(" and map.id_produto = :produto_arm");
        s.params.emplace_back("produto_arm", *f.produto);
    }
    if (f.tipoEstoque) {
        condicao += QStringLiteral(" and tla.id_tp_estoque = :tipo_estoque_arm");
        s.params.emplace_back("tipo_estoque_arm", *f.tipoEstoque);
    }
    if (f.movimento == MovimentoArmazenagem::Entradas)
        condicao += QStringLiteral(" and map.vl_fator_mov = 1");
    else if (f.movimento == MovimentoArmazenagem::Saidas)
        condicao += QStringLiteral(" and map.vl_fator_mov = -1");
    // Both statements are built on this part, so they select from the same joins under the same
    // condition.
    const QString base = QStringLiteral(" from mov_nf_comercio mc") + s.juncoes + QLatin1String(kJuncoesArmazenagem);
    ConsultaArmazenagem c;
    // The storage line's key closes the order, so lines equal in dates, hour and document number
    // still come out in a fixed order.
    c.sql = QLatin1String(kColunasArmazenagem) + base + QLatin1String(kNomesArmazenagem) + condicao
            + QStringLiteral(" order by mc.dt_solicitacao, mc.hr_solicitacao, mc.dt_emissao, mc.nr_nota_fiscal,"
                             " map.id_armazena_pro");
    // The count leaves out the name joins, so the condition may not use the aliases pri, emp, ven,
    // fso, tpr or tgp.
    c.sqlConta = QStringLiteral("select count(*)") + base + condicao;
    c.params = std::move(s.params);
    return c;
}

int GravaPlanilhaArmazenagem(platform::db::Transaction& tr, const QString& caminho, const FiltroArmazenagem& f,
                             const OpcoesPlanilhaArmazenagem& o)
{
    const ConsultaArmazenagem c = MontaConsultaArmazenagem(f);
    // The count runs even without an inicio callback, and it does not limit the loop below: the
    // rows written are those the stream gives.
    const int total = platform::db::scalarOr<int>(tr, c.sqlConta, c.params, 0);
    if (o.inicio)
        o.inicio(total);

    // The rows go out in the order the statement gives them: one row in memory at a time.
    wb::Writer escritor(caminho, wb::RowOrder::InOrder);
    wb::Sheet& folha = escritor.addSheet();
    wb::CellFormat negrito;
    negrito.bold = true;
    for (int i = 0; i < 25; ++i)
        folha.writeText(0, i, QString::fromUtf8(kCabecalhosArmazenagem[i]), negrito);
    wb::CellFormat data;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    wb::CellFormat quantidade;
    // A blank mask, or one of spaces, falls back to three decimals for quantities; unit prices
    // fall back to two.
    quantidade.numberFormat = wb::maskFormatCode(
        o.mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("###.##0,000") : o.mascaraQuantidade.trimmed());
    wb::CellFormat unitario;
    unitario.numberFormat =
        wb::maskFormatCode(o.mascaraValor.trimmed().isEmpty() ? QStringLiteral("###.##0,00") : o.mascaraValor.trimmed());
    wb::CellFormat total2;
    // The part after the semicolon formats negatives: -1234.5 shows as (1.234,50).
    total2.numberFormat = wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));

    // Row 0 holds the headings. Incrementing before writing puts the first line on row 1, so after
    // the loop this is both the last row used and the number of lines returned.
    int linha = 0;
    for (Rows q = platform::db::stream(tr, c.sql, c.params); q; q.next()) {
        ++linha;
        // A null field leaves its cell empty.
        const auto dataOuVazio = [&](int coluna, int campo) {
            if (!q[campo].isNull())
                folha.writeDate(linha, coluna, q[campo].asDate(), data);
        };
        const auto texto = [&](int coluna, int campo) {
            if (!q[campo].isNull())
                folha.writeText(linha, coluna, q[campo].asString().trimmed());
        };
        dataOuVazio(0, 0);
        dataOuVazio(1, 1);
        dataOuVazio(2, 2);
        // The hour goes out as text, so it needs no number format.
        if (!q[3].isNull())
            folha.writeText(linha, 3, q[3].asTime().toString(QStringLiteral("hh:mm:ss")));
        texto(4, 4);
        if (!q[5].isNull())
            folha.writeNumber(linha, 5, q[5].asInteger());
        for (int campo = 6; campo <= 12; ++campo)
            texto(campo, campo);
        dataOuVazio(13, 13);
        for (int campo = 14; campo <= 21; ++campo)
            texto(campo, campo);
        folha.writeDecimal(linha, 22, q[22].asDecimal(), quantidade);
        // Both prices come from a left join, so they are null when the operation has no item of
        // the product.
        if (!q[23].isNull())
            folha.writeDecimal(linha, 23, q[23].asDecimal(), unitario);
        if (!q[24].isNull())
            folha.writeDecimal(linha, 24, q[24].asDecimal(), total2);
        if (o.avanca)
            o.avanca(linha);
    }
    // After 3 lines, on rows 1 to 3, the note goes to row 5, with row 4 blank between. Without
    // lines it goes to row 2.
    if (!o.restricao.isEmpty())
        folha.writeText(linha + 2, 0, o.restricao, negrito);
    folha.fitColumns();
    escritor.close();
    return linha;
}

}  // namespace reports::armazenagem
