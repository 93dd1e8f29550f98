/*
 * Sends the products picked in a selection to their destinations: three kinds of workbook, labels,
 * the sales-force app, a photo folder and a mark in the product table. The workbook exports take
 * the key list and a path, write their cells mostly through expCelula and end in expFecha, where
 * the file is closed and a failure is reported. The app update checks each product first, calls
 * the app for those that pass and then counts the failures stored in the table. Refusals go
 * through platform::ui::refuse, and the code after them counts on it not returning.
 */
#include "products/UnExportarSelecao.h"

#include "people/UnAppForcaVenda.h"
#include "people/UnAppForcaVendaProduto.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "products/UnFotoAnexoProduto.h"
#include "products/UnRegrasProduto.h"
#include "products/UnSelecionarProdutos.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
namespace wb = platform::workbook;

namespace products {

namespace {

const QString kNaoCriado = QStringLiteral("Não foi possível criar o arquivo solicitado. Possíveis causas:\n"
                                          "O arquivo já está aberto.\nO Excel nã está instalado em seu computador.");

// How a cell of the exports is stored: text, or a number in a format.
enum class TipoCelula { Texto, TextoFixo, Valor, Quantidade, F1, F2, F3, F4, F6 };

// Several kinds share a format: F2 uses the quantity mask of the display settings, and F3 and F4
// use the same fixed mask with three decimals. Text kinds set no number format, so only the bold
// flag matters for them.
wb::CellFormat expFormato(TipoCelula tipo, bool negrito)
{
    const auto& m = shared::displayMasks();
    wb::CellFormat f;
    f.bold = negrito;
    switch (tipo) {
    case TipoCelula::Texto:
    case TipoCelula::TextoFixo:
        break;
    case TipoCelula::Valor:
        f.numberFormat = wb::numberFormatCode(m.sMascaraValor.trimmed());
        break;
    case TipoCelula::Quantidade:
    case TipoCelula::F2:
        f.numberFormat = wb::numberFormatCode(m.sMascaraQuantidade.trimmed());
        break;
    case TipoCelula::F1:
        f.numberFormat = wb::maskFormatCode(QStringLiteral("###.##0,0"));
        break;
    case TipoCelula::F3:
    case TipoCelula::F4:
        f.numberFormat = wb::maskFormatCode(QStringLiteral("###.##0,000"));
        break;
    case TipoCelula::F6:
        f.numberFormat = wb::maskFormatCode(QStringLiteral("###.##0,000000"));
        break;
    }
    return f;
}

// One cell: texts as text (an empty one left blank), numbers as numbers;
// an empty quantity is 0, an empty amount an empty cell.
void expCelula(wb::Sheet& s, int linha, int coluna, TipoCelula tipo, const QVariant& valor, bool negrito = false)
{
    const wb::CellFormat f = expFormato(tipo, negrito);
    if (tipo == TipoCelula::Texto || tipo == TipoCelula::TextoFixo) {
        s.writeText(linha, coluna, valor.toString(), f);
        return;
    }
    // Only Quantidade writes a 0 for a missing value; Valor and the F kinds leave the cell out, so
    // a sheet tells a missing price from a price of 0.
    if (valor.isNull() || !valor.isValid()) {
        if (tipo == TipoCelula::Quantidade)
            s.writeDecimal(linha, coluna, Decimal(), f);
        return;
    }
    // The variant has to hold a Decimal, as expDecimal makes it. Another type without a conversion
    // would come out as a default Decimal, without an error.
    s.writeDecimal(linha, coluna, valor.value<Decimal>(), f);
}

QVariant expDecimal(const Rows& r, const char* coluna)
{
    // A null column becomes an invalid variant and not a 0; expCelula relies on this to choose
    // between a blank cell and a number.
    return r[coluna].isNull() ? QVariant() : QVariant::fromValue(r[coluna].asDecimal());
}

QString expTexto(const Rows& r, const char* coluna, int corte = -1)
{
    // Trimmed first, cut second, so blanks at the front do not use up the limit. A limit of 0 or
    // below keeps the whole text.
    const QString t = r[coluna].asString().trimmed();
    return corte > 0 ? t.left(corte) : t;
}

void expProgresso(const ProgressoSelecao& p, int n, int total)
{
    if (p)
        p(n, total);
}

// Refuses an empty list: no file.
void expVerificaLista(const std::vector<int>& ids)
{
    if (ids.empty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado !"), platform::ui::Icon::Information);
}

void expFecha(wb::Writer& w, wb::Sheet& s)
{
    // The widths are fitted once the rows are in and before the writer closes. Only workbook
    // errors turn into the refusal; other exceptions pass through to the caller.
    s.fitColumns();
    try {
        w.close();
    } catch (const wb::WorkbookError&) {
        platform::ui::refuse(kNaoCriado);
    }
}

}  // namespace

QString CaminhoPlanilhaSelecao(const QString& nome)
{
    const QString n = nome.trimmed();
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    // A name made only of dots counts as invalid, while "a.b" passes and becomes "a.b.xlsx".
    bool valido = !n.isEmpty() && n.count(QLatin1Char('.')) != n.size();
    for (QChar c : n)
        if (c.unicode() < 32 || proibidos.contains(c))
            valido = false;
    if (!valido)
        platform::ui::refuse(kNaoCriado);
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Excel"));
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(kNaoCriado);
    const QString caminho = platform::joinPath(pasta, n + QStringLiteral(".xlsx"));
    // An earlier workbook of the same name is removed here, before any product is read. On Windows
    // the removal fails while another program holds the file open, which the message explains.
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        platform::ui::refuse(QStringLiteral("Não foi possivel deletar o arquivo ") + QFileInfo(caminho).fileName()
                             + QStringLiteral("\nFeche este arquivo caso esteja em uso."));
    return caminho;
}

QString MensagemPlanilhaGravada(const QString& caminho)
{
    const QFileInfo f(caminho);
    // Both texts go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QStringLiteral("O arquivo \"%1\" foi gravado na pasta %2")
        .arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath() + QLatin1Char('/')));
}

int ExportaProdutosOperacaoComercial(Transaction& tr, const std::vector<int>& ids, const QString& caminho,
                                     const OpcoesOperacaoComercial& o, const ProgressoSelecao& progresso)
{
    expVerificaLista(ids);
    // Indexed by the integer value of ColunaPreco, so the order here has to match that enum. The
    // first two entries are null and must not be looked up; Zero and NaoGravar are branched off
    // before the lookup.
    static const char* const precos[8] = {nullptr, nullptr, "VL_COMPRA", "VL_CUSTO", "VL_MINIMO", "VL_MAXIMO", "VL_ATACADO", "VL_VENDA"};
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    const bool codFab = o.identificacao == IdentificacaoProduto::CodigoFabricante;
    // Columns are numbered as they are used, and the rows below repeat the same choices. With the
    // quantity left out, the price moves from column 3 to column 2 in the heading and in each row.
    int coluna = 0;
    expCelula(s, 0, coluna++, TipoCelula::Texto, QStringLiteral("Descrição do Produto"), true);
    expCelula(s, 0, coluna++, TipoCelula::Texto, codFab ? QStringLiteral("Código Fabricante") : QStringLiteral("Código Interno"), true);
    if (o.qtde != ColunaQtde::NaoGravar)
        expCelula(s, 0, coluna++, TipoCelula::Texto, QStringLiteral("Qtde"), true);
    if (o.preco != ColunaPreco::NaoGravar)
        expCelula(s, 0, coluna++, TipoCelula::Texto, QStringLiteral("Valor Unitário"), true);
    // Row 0 holds the headings. A key without a product is skipped without advancing the row, so
    // the sheet has no gaps, and the return value is the rows written: three keys with one missing
    // leave linha at 3 and return 2.
    int linha = 1;
    const int total = int(ids.size());
    for (int id : ids) {
        const Rows r = platform::db::firstRow(
            tr, QStringLiteral("select cp.nm_produto, cp.cd_produto, cp.cd_produto_fab, cp.qt_sugestao_compra, cp.vl_compra,"
                               " cp.vl_custo, cp.vl_minimo, cp.vl_maximo, cp.vl_atacado, cp.vl_venda"
                               " from cad_produto cp where cp.id_produto = :id"),
            {{QStringLiteral("id"), id}});
        if (r.eof())
            continue;
        coluna = 0;
        expCelula(s, linha, coluna++, TipoCelula::Texto, expTexto(r, "NM_PRODUTO", 120));
        expCelula(s, linha, coluna++, TipoCelula::Texto, r[codFab ? "CD_PRODUTO_FAB" : "CD_PRODUTO"].asString());
        switch (o.qtde) {
        case ColunaQtde::NaoGravar:
            break;
        case ColunaQtde::Zero:
        case ColunaQtde::Um:
            expCelula(s, linha, coluna++, TipoCelula::Quantidade, QVariant::fromValue(Decimal(o.qtde == ColunaQtde::Um ? 1 : 0)));
            break;
        case ColunaQtde::SugestaoCompra:
            expCelula(s, linha, coluna++, TipoCelula::Quantidade, expDecimal(r, "QT_SUGESTAO_COMPRA"));
            break;
        case ColunaQtde::EstoqueAtual:
            // The stock comes from the caller's function, asked once per product; without one the
            // column is 0.
            expCelula(s, linha, coluna++, TipoCelula::Quantidade,
                      QVariant::fromValue(o.estoqueAtual ? o.estoqueAtual(id) : Decimal()));
            break;
        }
        if (o.preco == ColunaPreco::Zero)
            expCelula(s, linha, coluna++, TipoCelula::Valor, QVariant::fromValue(Decimal()));
        else if (o.preco != ColunaPreco::NaoGravar)
            expCelula(s, linha, coluna++, TipoCelula::Valor, expDecimal(r, precos[int(o.preco)]));
        expProgresso(progresso, linha, total);
        ++linha;
    }
    expFecha(w, s);
    return linha - 1;
}

int ExportaProdutosTransferencia(Transaction& tr, const std::vector<int>& ids, const QString& caminho, const ProgressoSelecao& progresso)
{
    expVerificaLista(ids);
    // corte is the longest text allowed in a column, with 0 for no limit; it has no effect on
    // number columns.
    struct Campo {
        const char* coluna;
        TipoCelula tipo;
        int corte;
    };
    using T = TipoCelula;
    // The position in this list is the column in the sheet, and no heading row is written, so a
    // changed order shifts the columns for whoever reads the file. The names must match the
    // columns and aliases of the statement below, and the count must match the loop's 41.
    static const Campo campos[41] = {
        {"NM_PRODUTO", T::Texto, 120}, {"DS_PRODUTO_NF", T::Texto, 120}, {"NM_PRODUTO_REDUZIDO", T::Texto, 29},
        {"CD_PRODUTO", T::Texto, 0}, {"CD_PRODUTO_FAB", T::Texto, 0}, {"CD_LOCAL", T::Texto, 10},
        {"NM_FABRICANTE", T::Texto, 13}, {"NM_TP_PRODUTO", T::Texto, 30}, {"NM_GR_PRODUTO", T::Texto, 0},
        {"NM_ATIVIDADE", T::Texto, 30}, {"VL_COMPRA", T::F4, 0}, {"VL_CUSTO", T::F4, 0}, {"VL_MINIMO", T::F4, 0},
        {"VL_MAXIMO", T::F4, 0}, {"VL_ATACADO", T::F4, 0}, {"VL_VENDA", T::F4, 0}, {"DS_UNIDADE", T::Texto, 0},
        {"QT_ESTOQUE_MIN", T::F3, 0}, {"QT_ESTOQUE_MAX", T::F3, 0}, {"PESO_BRUTO", T::F3, 0}, {"PESO_LIQUIDO", T::F3, 0},
        {"ID_ORIGEM_MERC", T::Texto, 0}, {"DS_GRUPO_ICMS", T::Texto, 50}, {"PO_ALIQUOTA_IPI", T::F2, 0},
        {"DS_CODIGO_IPI", T::Texto, 0}, {"QT_MESES_GARANTIA", T::Texto, 0}, {"PO_COMISSAO", T::F2, 0},
        {"NM_WEB_SITE", T::Texto, 100}, {"ST_VENDA", T::Texto, 0}, {"ST_LOJA_VIRTUAL", T::Texto, 0},
        {"NO_REGISTRO", T::Texto, 15}, {"NM_CENTRO_CUSTO", T::Texto, 30}, {"FORNECEDOR", T::Texto, 50},
        {"TX_DADOS_ADICIONAIS", T::Texto, 250}, {"VL_COMPRIMENTO", T::F1, 0}, {"VL_LARGURA", T::F1, 0},
        {"VL_ALTURA", T::F1, 0}, {"QT_DA_CAIXA", T::Quantidade, 0}, {"VL_MARKUP_MINIMO", T::F6, 0},
        {"VL_MARKUP_ATACADO", T::F6, 0}, {"VL_MARKUP_VAREJO", T::F6, 0},
    };
    // Whole-number fields of the grid.
    static const QStringList inteiros{QStringLiteral("PO_ALIQUOTA_IPI"), QStringLiteral("PO_COMISSAO"),
                                      QStringLiteral("QT_ESTOQUE_MIN")};
    // The lookups are left joins, so a product without a type, group or manufacturer still comes
    // out, with blanks. The supplier comes from a subselect limited to one row, which keeps one
    // row per product however many suppliers it has.
    const QString sql = QStringLiteral(
        "select pro.nm_produto, pro.ds_produto_nf, pro.nm_produto_reduzido, pro.cd_produto, pro.cd_produto_fab,"
        " pro.cd_local, fab.nm_pessoa nm_fabricante, tipo.nm_tp_produto, gr.nm_gr_produto, ati.nm_atividade,"
        " pro.vl_compra, pro.vl_custo, pro.vl_minimo, pro.vl_maximo, pro.vl_atacado, pro.vl_venda, pro.ds_unidade,"
        " pro.qt_estoque_min, pro.qt_estoque_max, pro.peso_bruto, pro.peso_liquido, pro.id_origem_merc, gi.ds_grupo_icms,"
        " pro.po_aliquota_ipi, pro.ds_codigo_ipi, pro.qt_meses_garantia, pro.po_comissao, pro.nm_web_site, pro.st_venda,"
        " pro.st_loja_virtual, pro.no_registro, cc.nm_centro_custo,"
        " (select first 1 forn.nm_pessoa from tab_produto_fornecedor pf inner join cad_pessoa forn"
        " on forn.id_pessoa = pf.id_fornecedor where pf.id_produto = pro.id_produto) fornecedor,"
        " pro.tx_dados_adicionais, pro.vl_comprimento, pro.vl_largura, pro.vl_altura, pro.qt_da_caixa,"
        " pro.vl_markup_minimo, pro.vl_markup_atacado, pro.vl_markup_varejo"
        " from cad_produto pro"
        " left join tab_tipo_produto tipo on tipo.id_tp_produto = pro.id_tp_produto"
        " left join tab_grupo_produto gr on gr.id_gr_produto = pro.id_gr_produto"
        " left join tab_atividade ati on ati.id_atividade = pro.id_atividade"
        " left join cad_pessoa fab on fab.id_pessoa = pro.id_fabrica"
        " left join tab_grupo_icms gi on gi.id_grupo_icms = pro.id_grupo_icms"
        " left join tab_centro_custo cc on cc.id_centro_custo = pro.id_centro_custo"
        " where pro.id_produto = :id");
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    int linha = 0;
    const int total = int(ids.size());
    for (int id : ids) {
        const Rows r = platform::db::firstRow(tr, sql, {{QStringLiteral("id"), id}});
        if (r.eof())
            continue;
        for (int c = 0; c < 41; ++c) {
            const Campo& k = campos[c];
            if (k.tipo == T::Texto) {
                expCelula(s, linha, c, k.tipo, expTexto(r, k.coluna, k.corte));
                continue;
            }
            QVariant v = expDecimal(r, k.coluna);
            // The fraction is cut off and not rounded: 12.75 becomes 12. Missing values skip this
            // step and stay blank.
            if (v.isValid() && inteiros.contains(QLatin1String(k.coluna)))
                v = QVariant::fromValue(Decimal::fromInt64(v.value<Decimal>().truncated()));
            expCelula(s, linha, c, k.tipo, v);
        }
        ++linha;
        expProgresso(progresso, linha, total);
    }
    expFecha(w, s);
    return linha;
}

int ExportaPrecosQuantidade(Transaction& tr, const std::vector<int>& ids, const QString& caminho, const ProgressoSelecao& progresso)
{
    expVerificaLista(ids);
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    int linha = 0;
    const int total = int(ids.size());
    // n counts products and linha counts rows. A product with three quantity prices gives three
    // rows that report the same n; one without any gives no row and no progress call.
    int n = 0;
    for (int id : ids) {
        ++n;
        for (Rows r = platform::db::stream(tr,
                                           QStringLiteral("select p.cd_produto, pp.qt_minima, pp.pc_venda, pp.po_desconto,"
                                                          " pp.vl_markup, pp.st_loja_virtual from cad_produto_preco_qtd pp"
                                                          " inner join cad_produto p on p.id_produto = pp.id_produto"
                                                          " where p.id_produto = :id order by pp.qt_minima"),
                                           {{QStringLiteral("id"), id}});
             !r.eof(); r.next()) {
            expCelula(s, linha, 0, TipoCelula::TextoFixo, r["CD_PRODUTO"].asString());
            expCelula(s, linha, 1, TipoCelula::Quantidade, expDecimal(r, "QT_MINIMA"));
            expCelula(s, linha, 2, TipoCelula::Valor, expDecimal(r, "PC_VENDA"));
            expCelula(s, linha, 3, TipoCelula::F2, expDecimal(r, "PO_DESCONTO"));
            // The markup is a ratio held in double precision.
            if (!r["VL_MARKUP"].isNull())
                s.writeNumber(linha, 4, r["VL_MARKUP"].asDouble(), expFormato(TipoCelula::F6, false));
            expCelula(s, linha, 5, TipoCelula::Texto, r["ST_LOJA_VIRTUAL"].asString());
            ++linha;
            expProgresso(progresso, n, total);
        }
    }
    expFecha(w, s);
    return linha;
}

// --- labels ---

std::vector<EtiquetaProduto> EtiquetasSelecionados(Transaction& tr, int usuario, const QString& pastaFotos, bool precosQtde)
{
    std::vector<EtiquetaProduto> r;
    for (Rows q = platform::db::stream(tr,
                                       QStringLiteral("select id_produto, cd_produto, cd_produto_fab, cd_local, nm_produto,"
                                                      " vl_atacado, dh_preco_atacado, qt_da_caixa from cad_produto pro where ")
                                           + CondicaoSelecionado(QStringLiteral("pro.id_produto"), QStringLiteral(":u")),
                                       {{QStringLiteral("u"), usuario}});
         !q.eof(); q.next()) {
        EtiquetaProduto e;
        e.idProduto = q["ID_PRODUTO"].asInteger();
        e.codigo = q["CD_PRODUTO"].asString().trimmed();
        e.codigoFabricante = q["CD_PRODUTO_FAB"].asString().trimmed();
        e.local = q["CD_LOCAL"].asString().trimmed();
        e.nome = q["NM_PRODUTO"].asString().trimmed();
        e.atacado = q["VL_ATACADO"].asDecimal();
        e.qtdeCaixa = q["QT_DA_CAIXA"].asDecimal();
        if (!q["DH_PRECO_ATACADO"].isNull())
            e.precoAtacadoEm = q["DH_PRECO_ATACADO"].asDateTime();
        // The photo file is found by the code, so a product without a code gets none.
        if (!e.codigo.isEmpty())
            e.foto = ArquivoFotoProduto(pastaFotos, e.codigo);
        r.push_back(std::move(e));
    }
    // A second pass, run once the product stream is finished, with one query per product. The
    // lowest minimum quantities are kept, in rising order, so precosQtde gains at most eight
    // pairs.
    if (precosQtde)
        for (EtiquetaProduto& e : r)
            for (Rows q = platform::db::stream(tr, QStringLiteral("select first 8 qt_minima, pc_venda from cad_produto_preco_qtd"
                                                                  " where id_produto = :id order by qt_minima"),
                                               {{QStringLiteral("id"), e.idProduto}});
                 !q.eof(); q.next())
                e.precosQtde.emplace_back(q["QT_MINIMA"].asDecimal(), q["PC_VENDA"].asDecimal());
    return r;
}

// --- the sales-force app ---

ChamadasAppSelecao ChamadasAppPadrao()
{
    // The real calls are wrapped as functions in a struct, so the update loop can run with others
    // in their place. inclui and altera are called there without a check and must be set;
    // verificaHabilitado may be empty.
    ChamadasAppSelecao c;
    c.verificaHabilitado = [] { people::VerificaAppForcaVendaHabilitado(); };
    c.inclui = [](int id) { people::IncluiProdutoAppForcaVenda(id); };
    c.altera = [](int id, const QString& idApp) { people::AlteraProdutoAppForcaVenda(id, idApp); };
    return c;
}

// True means the product must not be sent, and a key without a product counts as that too. For an
// existing product a refusal also records itself in the table, so this is more than a test: it
// writes and commits.
bool VerificaProdutoRecusadoAppForcaVenda(Transaction& tr, int idProduto)
{
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select cp.st_loja_virtual, tgp.id_app_forca_venda as id_app_grupo_prod,"
                       " tgi.id_app_forca_venda as id_app_grupo_icms, cp.po_aliquota_ipi, cp.id_origem_merc,"
                       " cp.id_app_forca_venda as id_app_produto from cad_produto cp"
                       " left join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
                       " left join tab_grupo_icms tgi on (tgi.id_grupo_icms = cp.id_grupo_icms)"
                       " where cp.id_produto = :id"),
        {{QStringLiteral("id"), idProduto}});
    if (r.eof())
        return true;
    // Absent means null or blank. The two group ids come from left joins, so a product without a
    // group fails here as well.
    auto presente = [&r](const char* c) { return !r[c].isNull() && !r[c].asString().trimmed().isEmpty(); };
    if (r["ST_LOJA_VIRTUAL"].asString().trimmed() == QLatin1String("S") && presente("ID_APP_GRUPO_PROD")
        && presente("ID_APP_GRUPO_ICMS") && !r["PO_ALIQUOTA_IPI"].isNull() && !r["ID_ORIGEM_MERC"].isNull())
        return false;
    // An app id already stored means the app knows the product, so the refusal counts as a failed
    // update ("6"); without one it is a failed inclusion ("5"). ContaFalhasApp adds up these same
    // values, which is how refused products reach the final message.
    const bool conhecido = presente("ID_APP_PRODUTO");
    platform::db::exec(tr,
                       QStringLiteral("update cad_produto cp set cp.DS_RETORNO_API_APP = null, cp.DS_MENSAGEM_API_APP = :m,"
                                      " cp.ST_SITUACAO_APP = :s where cp.id_produto = :id"),
                       {{QStringLiteral("m"), conhecido ? QStringLiteral("Tentar atualização individual para mais detalhes.")
                                                        : QStringLiteral("Tentar inclusão individual para mais detalhes.")},
                        {QStringLiteral("s"), conhecido ? QStringLiteral("6") : QStringLiteral("5")},
                        {QStringLiteral("id"), idProduto}});
    tr.commitWork();
    return true;
}

FalhasApp ContaFalhasApp(Transaction& tr, const std::vector<int>& ids)
{
    FalhasApp f;
    // The counts add up over the batches. The filter lets only 5, 6 and 7 through, so the last
    // branch below can only be 7, a failed exclusion.
    for (const QString& lote : LotesIds(ids)) {
        // The batch holds digits and commas only: keys of the list.
        for (Rows r = platform::db::stream(tr, QStringLiteral("select cp.st_situacao_app, count(*) as qtde from cad_produto cp"
                                                              " where cp.st_situacao_app in ('5', '6', '7')"
                                                              " and cp.id_produto in (%1) group by cp.st_situacao_app")
                                                   .arg(lote));
             !r.eof(); r.next()) {
            const int n = r["QTDE"].asInteger();
            const int situacao = r["ST_SITUACAO_APP"].asString().trimmed().toInt();
            (situacao == 5 ? f.inclusao : situacao == 6 ? f.atualizacao : f.exclusao) += n;
        }
    }
    return f;
}

QString AtualizaProdutosAppForcaVenda(Transaction& tr, const std::vector<int>& ids, bool ignorarAtualizados,
                                      const ChamadasAppSelecao& app, const ProgressoSelecao& progresso)
{
    // Asked once, before any product is touched; an exception from it ends the whole run.
    if (app.verificaHabilitado)
        app.verificaHabilitado();
    const int total = int(ids.size());
    int n = 0;
    for (int id : ids) {
        // Counted before the skips below, so the progress reaches the total even when products are
        // passed over.
        expProgresso(progresso, ++n, total);
        if (ignorarAtualizados) {
            const QString situacao = platform::db::scalarOr<QString>(
                                         tr, QStringLiteral("select st_situacao_app from cad_produto where id_produto = :id"),
                                         {{QStringLiteral("id"), id}}, QString())
                                         .trimmed();
            // Products at 1, 2 or 4 are passed over. The failure values 5 to 7 are not, so failed
            // products go through the checks again on each run, and so does a product with no
            // situation yet.
            if (situacao == QLatin1String("1") || situacao == QLatin1String("2") || situacao == QLatin1String("4"))
                continue;
        }
        if (VerificaProdutoRecusadoAppForcaVenda(tr, id))
            continue;
        const QString idApp = platform::db::scalarOr<QString>(
                                  tr, QStringLiteral("select id_app_forca_venda from cad_produto where id_produto = :id"),
                                  {{QStringLiteral("id"), id}}, QString())
                                  .trimmed();
        if (idApp.isEmpty())
            app.inclui(id);
        else
            app.altera(id, idApp);
    }
    tr.commitWork();  // the app calls commit on their own transaction: read what they wrote
    // The count covers the whole list, products skipped in this run included, so failures left by
    // earlier runs show up too.
    const FalhasApp f = ContaFalhasApp(tr, ids);
    if (f.total() > 0)
        return QStringLiteral("ATENÇÃO: Existem %1 produtos desta lista com falha da Inclusão / Atualização / Exclusão.").arg(f.total());
    return QStringLiteral("Atualização executada com sucesso");
}

// --- photos ---

QString PastaExportacaoFotos(const QString& programa, const QString& nome)
{
    const QString n = QDir::fromNativeSeparators(nome.trimmed());
    // Empty parts vanish, so "Fotos//Site/" gives Fotos and Site. On Windows the line above has
    // already turned backslashes into slashes.
    const QStringList partes = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool valido = !n.isEmpty() && !QDir::isAbsolutePath(n) && !n.startsWith(QLatin1Char('/')) && !n.contains(QLatin1Char(':'))
                  && !partes.isEmpty();
    // A "." or ".." part is refused wherever it stands, so "a/../b" fails although it would stay
    // inside the program folder.
    for (const QString& p : partes)
        if (p == QLatin1String(".") || p == QLatin1String(".."))
            valido = false;
    // Only a single part is compared, in capitals or not: "produtos" is refused, "Fotos/Produtos"
    // is accepted.
    if (valido && partes.size() == 1 && partes.first().compare(QLatin1String("Produtos"), Qt::CaseInsensitive) == 0)
        valido = false;
    if (!valido)
        platform::ui::refuse(QStringLiteral("Informe em \"Nome da Pasta\" uma pasta dentro da pasta do programa, que não seja "
                                            "a pasta \"Produtos\"."));
    return QDir::cleanPath(platform::joinPath(programa, partes.join(QLatin1Char('/'))));
}

ResultadoFotos ExportaFotosProdutos(Transaction& tr, const std::vector<int>& ids, const QString& pastaFotos, const QString& pasta,
                                    bool limpar)
{
    QDir destino(pasta);
    // mkdir makes the last folder only, so its parent must exist already or the export is refused.
    if (!destino.exists() && !QDir(QFileInfo(pasta).absolutePath()).mkdir(QFileInfo(pasta).fileName()))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta),
                             platform::ui::Icon::Error);
    ResultadoFotos r;
    // Clearing takes the files of the folder itself, hidden ones too, and leaves subfolders alone.
    // A file that cannot be removed is noted for the caller and does not stop the export.
    if (limpar)
        for (const QString& arquivo : destino.entryList(QDir::Files | QDir::Hidden))
            if (!QFile::remove(destino.filePath(arquivo)))
                r.naoExcluidos << arquivo;
    for (int id : ids) {
        const QString codigo = platform::db::scalarOr<QString>(
            tr, QStringLiteral("select cd_produto from cad_produto where id_produto = :id"), {{QStringLiteral("id"), id}}, QString());
        const QString origem = ArquivoFotoProduto(pastaFotos, codigo);
        // Products without a photo are passed over without a message, so copiadas can be lower
        // than the number of keys.
        if (origem.isEmpty() || !QFileInfo(origem).isFile())
            continue;
        const QString alvo = destino.filePath(NomeArquivoFotoProduto(codigo));
        // QFile::copy does not overwrite, so an older photo under the same name has to go first.
        // If it stays, the copy fails and is not counted.
        if (QFileInfo::exists(alvo))
            QFile::remove(alvo);
        if (QFile::copy(origem, alvo))
            ++r.copiadas;
    }
    return r;
}

// --- the client-relationship program ---

void MarcaProdutosTralvena(Transaction& tr, const std::vector<int>& ids)
{
    if (ids.empty())
        platform::ui::refuse(QStringLiteral("Nenhum produto foi selecionado para a exportação"));
    // The assignment is built by a function called on the spot, then handed over with the keys to
    // be written in batches.
    AtualizaProdutosEmLotes(tr, [] {
        Atribuicoes a;
        a.valor("st_enviar_tralvena", QStringLiteral("S"));
        return a;
    }(), ids);
}

}  // namespace products
