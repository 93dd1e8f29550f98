#include "products/UnSelecionarProdutos.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "products/UnPesquisaProduto.h"
#include "shared/UnTexto.h"
#include "shell/UnPesquisaDialogos.h"

#include <algorithm>

using platform::db::Params;
using platform::db::Transaction;
using shell::PesquisaSql;

namespace products {

namespace {

const char* const kColunasPreco[6] = {"VL_COMPRA", "VL_CUSTO", "VL_MINIMO", "VL_MAXIMO", "VL_ATACADO", "VL_VENDA"};
const char* const kColunasDataPreco[6] = {"DH_PRECO_COMPRA", "DH_PRECO_CUSTO", "DH_PRECO_MINIMO",
                                          "DH_PRECO_MAXIMO", "DH_PRECO_ATACADO", "DH_PRECO_VAREJO"};
const char* const kColunasUsuarioPreco[6] = {"ID_USUARIO_PC_COMPRA", "ID_USUARIO_PC_CUSTO", "ID_USUARIO_PC_MINIMO",
                                             "ID_USUARIO_PC_MAXIMO", "ID_USUARIO_PC_ATACADO", "ID_USUARIO_PC_VAREJO"};

QString selLatin(const char* s) { return QString::fromLatin1(s); }

void selChave(PesquisaSql& s, const char* condicao, int chave)
{
    if (chave > 0)
        s.text += QStringLiteral(" and ") + selLatin(condicao) + s.bind(chave);
}

void selSe(PesquisaSql& s, bool ticado, const char* condicao)
{
    if (ticado)
        s.text += QStringLiteral(" and ") + selLatin(condicao);
}

void selTexto(PesquisaSql& s, const char* coluna, const QString& texto)
{
    const QString t = texto.trimmed();
    if (!t.isEmpty())
        s.text += QStringLiteral(" and pro.%1 = ").arg(selLatin(coluna)) + s.bind(t);
}

void selFaixa(PesquisaSql& s, const char* coluna, const FaixaPercentual& f)
{
    if (!f.ativa)
        return;
    s.text += QStringLiteral(" and ((pro.%1 >= %2) and (pro.%1 <= %3))")
                  .arg(selLatin(coluna), s.bind(platform::db::dec(f.minimo)), s.bind(platform::db::dec(f.maximo)));
}

void selPeriodo(PesquisaSql& s, const char* coluna, const PeriodoCriterio& p)
{
    if (p.ativo)
        s.text += QStringLiteral(" and pro.%1 between %2 and %3").arg(selLatin(coluna), s.bind(p.inicio), s.bind(p.fim));
}

QVariant selUsuario(int usuario) { return usuario > 0 ? QVariant(usuario) : QVariant(); }

QString selCasas(int casas) { return QString::number(std::clamp(casas, 0, 4)); }

// A ratio of two prices as a six-place markup kept within its column.
QString selMarkup(const QString& numerador, const QString& denominador)
{
    return QStringLiteral("maxvalue(minvalue(round(%1 / %2, 6), 999.999999), -999.999999)").arg(numerador, denominador);
}

// The values of a batch statement with the batch's ids.
Params selComIds(Params valores, const QString& lista)
{
    valores.emplace_back(QStringLiteral("ids"), lista);
    return valores;
}

// A bulk change of the products whose ids are bound as ":ids" (one batch,
// comma-separated): the list is joined through the primary key, so each
// batch reads only its own rows.
QString selMescla(const QString& atribuicoes, const QString& condicao = QString())
{
    return QStringLiteral("merge into cad_produto cp using (select l.id from sp_lista_ids(:ids) l) t"
                          " on cp.id_produto = t.id when matched")
        + (condicao.isEmpty() ? QString() : QStringLiteral(" and ") + condicao) + QStringLiteral(" then update set ") + atribuicoes;
}

// The same for the prices by quantity of those products (`p` is the product).
QString selMesclaQuantidade(const QString& atribuicoes)
{
    return QStringLiteral("merge into cad_produto_preco_qtd q using (select p.id_produto, p.vl_custo, p.vl_venda"
                          " from sp_lista_ids(:ids) l join cad_produto p on p.id_produto = l.id) p"
                          " on q.id_produto = p.id_produto when matched and q.vl_markup > 0 then update set ")
        + atribuicoes;
}

}  // namespace

bool FiltroEstoqueDisponivel(Transaction& tr)
{
    return platform::db::exists(tr, QStringLiteral("select 1 from rdb$procedures where rdb$procedure_name = 'RPE_SEM_EMPRESA_DATA'"));
}

void CondicoesSelecao(PesquisaSql& s, const FiltroSelecaoProdutos& f, int idProduto)
{
    if (idProduto > 0) {
        s.text += QStringLiteral(" and pro.id_produto = ") + s.bind(idProduto);
        return;
    }
    if (f.apenasSegmentos && std::none_of(f.segmentos.begin(), f.segmentos.end(), [](bool b) { return b; }))
        platform::ui::refuse(QStringLiteral("Selecione pelo menos um dos Segmentos de Mercado."));

    selChave(s, "pro.id_fabrica = ", f.fabricante);
    selChave(s, "pro.id_tp_produto = ", f.tipoProduto);
    selChave(s, "pro.id_gr_produto = ", f.grupoProduto);
    selChave(s, "pro.id_atividade = ", f.atividade);
    selChave(s, "pro.id_centro_custo = ", f.centroCusto);
    if (f.fornecedor > 0)
        s.text += QStringLiteral(" and pro.id_produto in (select tpf.id_produto from tab_produto_fornecedor tpf"
                                 " where tpf.id_fornecedor = ")
                  + s.bind(f.fornecedor) + QLatin1Char(')');
    selChave(s, "pro.id_tp_demanda = ", f.tipoDemanda);
    selChave(s, "pro.id_classe_abc = ", f.classeAbc);
    selChave(s, "pro.id_acao_sugerida_estoque = ", f.acaoSugerida);
    selSe(s, f.disponivelVenda, "pro.st_venda = 'S'");
    selSe(s, f.naoDisponivelVenda, "coalesce(pro.st_venda, 'N') <> 'S'");
    selSe(s, f.disponivelCompra, "pro.st_disponivel_compra = 'S'");
    selSe(s, f.naoDisponivelCompra, "coalesce(pro.st_disponivel_compra, 'N') <> 'S'");
    selSe(s, f.lojaVirtual, "pro.st_loja_virtual = 'S'");
    selSe(s, f.naoLojaVirtual, "coalesce(pro.st_loja_virtual, 'N') <> 'S'");
    if (f.comEstoque) {
        s.text += QStringLiteral(" and exists (select qt_estoque_atual from rpe_sem_empresa_data(pro.id_produto, 4)"
                                 " where qt_estoque_atual > 0)");
    }
    selSe(s, f.controlaEstoque, "pro.st_controlar_estoque = 'S'");
    selSe(s, f.unidadeNaoCadastrada, "pro.ds_unidade not in (select tu.cd_unid_medida from tab_unid_medida tu)");
    selSe(s, f.semSubstituto, "pro.id_produto_entrada_estoque is null");
    selPeriodo(s, "dt_cadastro", f.cadastrados);
    if (f.precoAlterado.ativo)
        s.text += QStringLiteral(" and pro.%1 between %2 and %3")
                      .arg(selLatin(kColunasDataPreco[int(f.precoAlteradoTipo)]),
                           s.bind(QDateTime(f.precoAlterado.inicio, QTime(0, 0, 0))),
                           s.bind(QDateTime(f.precoAlterado.fim, QTime(23, 59, 59))));
    if (f.comPreco)
        s.text += QStringLiteral(" and pro.%1 between %2 and %3")
                      .arg(selLatin(kColunasPreco[int(f.comPrecoTipo)]), s.bind(platform::db::dec(f.precoInicial)),
                           s.bind(platform::db::dec(f.precoFinal)));
    if (f.prazoEntrega)
        s.text += QStringLiteral(" and pro.qt_prazo_entrega_compra between %1 and %2")
                      .arg(s.bind(f.prazoEntregaDe), s.bind(f.prazoEntregaAte));
    if (f.provisao)
        s.text += QStringLiteral(" and pro.qt_dias_provisao_estoque between %1 and %2")
                      .arg(s.bind(f.provisaoDe), s.bind(f.provisaoAte));
    const QString nome = FiltroNomeProdutoParametros(s, QStringLiteral("pro"), f.partesNome);
    if (!nome.isEmpty())
        s.text += QStringLiteral(" and") + nome;
    static const char* const impostos[4] = {"po_imposto1", "po_imposto2", "po_imposto3", "po_imposto4"};
    for (int i = 0; i < 4; ++i)
        selFaixa(s, impostos[i], f.impostos[size_t(i)]);
    selFaixa(s, "po_margem", f.lucratividade);
    static const char* const custos[6] = {"po_outros_custos1", "po_outros_custos2", "po_outros_custos3",
                                          "po_outros_custos4", "po_outros_custos5", "po_outros_custos6"};
    for (int i = 0; i < 6; ++i)
        selFaixa(s, custos[i], f.outrosCustos[size_t(i)]);
    if (f.saiuEstoqueZerado.ativo)
        s.text += QStringLiteral(" and pro.id_produto in (select distinct mp.id_produto from mov_produto_estoque mp"
                                 " where mp.qt_estoque_atual > 0 and mp.dt_movimento between %1 and %2"
                                 " and (mp.qt_estoque_atual - (mp.qt_total_entrada + mp.qt_total_saida)) <= 0)")
                      .arg(s.bind(f.saiuEstoqueZerado.inicio), s.bind(f.saiuEstoqueZerado.fim));
    const QString local = f.local.trimmed().toUpper();
    if (!local.isEmpty())
        s.text += QStringLiteral(" and upper(pro.cd_local) like ") + s.bind(QLatin1Char('%') + EscapaLike(local))
                  + QStringLiteral(" escape '\\'");
    if (f.custoDesatualizado)
        s.text += QStringLiteral(" and pro.dh_preco_custo < ") + shared::hojeSql()
                  + QStringLiteral(" - (select first 1 t.qt_dias_atualiza_preco from tab_parametro t)");
    selChave(s, "pro.id_situacao_especificacao = ", f.situacaoEspecificacao);
    selChave(s, "pro.id_situacao_foto = ", f.situacaoFoto);
    selChave(s, "pro.id_situacao_anexo = ", f.situacaoAnexo);
    if (f.situacaoApp > 0)
        s.text += QStringLiteral(" and pro.st_situacao_app = ") + s.bind(QString::number(f.situacaoApp));
    if (f.origem >= 0)
        s.text += QStringLiteral(" and pro.id_origem_merc = ") + s.bind(f.origem);
    selSe(s, f.origemNaoInformada, "pro.id_origem_merc is null");
    selSe(s, f.origemInformada, "pro.id_origem_merc is not null");
    selChave(s, "pro.id_grupo_icms = ", f.grupoIcms);
    selSe(s, f.grupoIcmsNaoInformado, "pro.id_grupo_icms is null");
    selSe(s, f.grupoIcmsInformado, "pro.id_grupo_icms is not null");
    selTexto(s, "cd_cst_ipi_ent", f.cstIpiEntrada);
    selTexto(s, "cd_cst_ipi_sai", f.cstIpiSaida);
    selSe(s, f.cstIpiSemAliquota, "((pro.cd_cst_ipi_sai is not null) and (pro.po_aliquota_ipi is null))");
    selTexto(s, "cd_cst_pis_ent", f.cstPisEntrada);
    selTexto(s, "cd_cst_pis_sai", f.cstPisSaida);
    selSe(s, f.pisSaidaSemAliquota,
          "((pro.cd_cst_pis_sai is not null) and (pro.po_pis_sai = 0) and (pro.cd_natureza_receita_cst_pis is null))");
    selSe(s, f.pisEntradaSemAliquota, "((pro.cd_cst_pis_ent is not null) and (pro.po_pis_ent is null))");
    selTexto(s, "cd_cst_cofins_ent", f.cstCofinsEntrada);
    selTexto(s, "cd_cst_cofins_sai", f.cstCofinsSaida);
    selSe(s, f.cofinsSaidaSemAliquota,
          "((pro.cd_cst_cofins_sai is not null) and (pro.po_cofins_sai = 0)"
          " and (pro.cd_natureza_receita_cst_cofins is null))");
    selSe(s, f.cofinsEntradaSemAliquota,
          "((pro.cd_cst_cofins_ent is not null) and (pro.po_cofins_ent is null)"
          " and (pro.cd_natureza_receita_cst_cofins is null))");
    const QString ncm = f.ncm.trimmed();
    if (!ncm.isEmpty())
        s.text += QStringLiteral(" and pro.ds_codigo_ipi like ") + s.bind(EscapaLike(ncm) + QLatin1Char('%'))
                  + QStringLiteral(" escape '\\'");
    selSe(s, f.semNcm, "((pro.ds_codigo_ipi is null) or (substring(pro.ds_codigo_ipi from 1 for 1) = ''))");
    selSe(s, f.atividadeSemContribuicao,
          "((pro.cd_atividade_previdencia is not null) and ((pro.po_contrib_previdencia is null)"
          " or (pro.po_contrib_previdencia = 0)))");
    selSe(s, f.contribuicaoSemAtividade,
          "((pro.po_contrib_previdencia > 0) and ((pro.cd_atividade_previdencia is null)"
          " or (substring(pro.cd_atividade_previdencia from 1 for 1) = '')))");
    selSe(s, f.pesoNaoInformado,
          "((pro.peso_bruto is null) or (pro.peso_bruto = 0) or (pro.peso_liquido is null) or (pro.peso_liquido = 0))");
    selSe(s, f.medidasNaoInformadas,
          "((pro.vl_comprimento is null) or (pro.vl_comprimento = 0) or (pro.vl_largura is null)"
          " or (pro.vl_largura = 0) or (pro.vl_altura is null) or (pro.vl_altura = 0))");
    if (f.apenasSegmentos) {
        QStringList partes;
        for (int i = 0; i < 8; ++i)
            if (f.segmentos[size_t(i)])
                partes << QStringLiteral("(pro.ct_outros_%1 = 'S')").arg(i + 2);
        s.text += QStringLiteral(" and (") + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
}

namespace {

// The filter's statement of marks: the products the filter matches that are
// not in the user's list yet (a product already listed is not written
// again).
void selMarca(Transaction& tr, int usuario, const FiltroSelecaoProdutos& f, int idProduto)
{
    if (f.comEstoque && idProduto <= 0 && !FiltroEstoqueDisponivel(tr))
        platform::ui::refuse(QStringLiteral("A posição de estoque não está disponível neste banco de dados."));
    PesquisaSql s;
    const QString u = s.bind(usuario);
    s.text = QStringLiteral("insert into tab_produto_selecionado (id_usuario, id_produto) select cast(%1 as integer), pro.id_produto"
                            " from cad_produto pro where not exists (select 1 from tab_produto_selecionado ps"
                            " where ps.id_usuario = %1 and ps.id_produto = pro.id_produto)")
                 .arg(u);
    CondicoesSelecao(s, f, idProduto);
    platform::db::exec(tr, s.text, s.params);
}

}  // namespace

QString CondicaoSelecionado(const QString& produto, const QString& usuario)
{
    return QStringLiteral("exists (select 1 from tab_produto_selecionado ps where ps.id_produto = %1 and ps.id_usuario = %2)")
        .arg(produto, usuario);
}

void CriaNovaLista(Transaction& tr, int usuario, const FiltroSelecaoProdutos& f)
{
    if (f.comEstoque && !FiltroEstoqueDisponivel(tr))
        platform::ui::refuse(QStringLiteral("A posição de estoque não está disponível neste banco de dados."));
    PesquisaSql fora;
    fora.text = QStringLiteral("delete from tab_produto_selecionado x where x.id_usuario = %1"
                               " and not exists (select 1 from cad_produto pro where pro.id_produto = x.id_produto")
                    .arg(fora.bind(usuario));
    CondicoesSelecao(fora, f);
    fora.text += QLatin1Char(')');
    platform::db::Savepoint ponto(tr);
    // Only the rows that change are written: those listed that no longer
    // match leave, those that match and were not listed come in.
    platform::db::exec(tr, fora.text, fora.params);
    selMarca(tr, usuario, f, 0);
    ponto.release();
    tr.commitWork();
}

void IncluiNaLista(Transaction& tr, int usuario, const FiltroSelecaoProdutos& f, int idProduto)
{
    platform::db::Savepoint ponto(tr);
    selMarca(tr, usuario, f, idProduto);
    ponto.release();
    tr.commitWork();
}

void ExcluiDaLista(Transaction& tr, int usuario, const std::vector<int>& ids)
{
    AplicaNosProdutos(tr, ids, [&tr, usuario](const QString& lista) {
        platform::db::exec(tr,
                           QStringLiteral("delete from tab_produto_selecionado ps where ps.id_usuario = :u"
                                          " and ps.id_produto in (select l.id from sp_lista_ids(:ids) l)"),
                           {{QStringLiteral("u"), usuario}, {QStringLiteral("ids"), lista}});
    });
}

TotaisSelecao ContaProdutosSelecao(Transaction& tr, int usuario)
{
    TotaisSelecao t;
    t.total = platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from cad_produto"), {}, 0);
    t.selecionados = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from tab_produto_selecionado where id_usuario = :u"), {{QStringLiteral("u"), usuario}},
        0);
    return t;
}

QStringList TextosOrdemLista()
{
    return {QStringLiteral("Código Interno"),         QStringLiteral("Código do Fabricante"),
            QStringLiteral("Nome do Produto"),        QStringLiteral("Fabricante + Nome"),
            QStringLiteral("Tipo de Produto + Nome"), QStringLiteral("Grupo de Produto + Nome"),
            QStringLiteral("Aplicação do Produto + Nome")};
}

std::vector<ProdutoSelecionado> CarregaListaSelecionados(Transaction& tr, int usuario, OrdemLista ordem)
{
    static const char* const ordens[7] = {
        " order by pro.cd_produto",
        " order by pro.cd_produto_fab",
        " order by pro.nm_produto",
        " order by pro.cd_produto_fab, pro.nm_produto",
        " order by ati.id_atividade, pro.nm_produto",
        " order by gr.id_gr_produto, pro.nm_produto",
        " order by ati.id_atividade, pro.nm_produto",
    };
    const QString sql =
        QStringLiteral("select pro.id_produto, pro.cd_produto, pro.cd_produto_fab, substring(pro.cd_local from 1 for 10) cd_local,"
                       " pro.nm_produto, pro.ds_produto_nf, pro.nm_produto_reduzido, fab.nm_pessoa nm_fabricante,"
                       " tipo.nm_tp_produto, gr.nm_gr_produto, ati.nm_atividade, pro.vl_compra, pro.vl_custo,"
                       " pro.vl_minimo, pro.vl_maximo, pro.vl_atacado, pro.vl_venda, pro.ds_unidade,"
                       " pro.po_aliquota_ipi, pro.po_comissao, pro.ds_codigo_ipi, pro.st_venda"
                       " from cad_produto pro"
                       " left join tab_tipo_produto tipo on tipo.id_tp_produto = pro.id_tp_produto"
                       " left join tab_grupo_produto gr on gr.id_gr_produto = pro.id_gr_produto"
                       " left join tab_atividade ati on ati.id_atividade = pro.id_atividade"
                       " left join cad_pessoa fab on fab.id_pessoa = pro.id_fabrica"
                       " where ")
        + CondicaoSelecionado(QStringLiteral("pro.id_produto"), QStringLiteral(":u")) + selLatin(ordens[std::clamp(int(ordem), 0, 6)]);
    std::vector<ProdutoSelecionado> lista;
    for (platform::db::Rows r = platform::db::stream(tr, sql, {{QStringLiteral("u"), usuario}}); !r.eof(); r.next()) {
        ProdutoSelecionado p;
        p.idProduto = r["ID_PRODUTO"].asInteger();
        p.codInterno = r["CD_PRODUTO"].asString();
        p.codFab = r["CD_PRODUTO_FAB"].asString();
        p.local = r["CD_LOCAL"].asString().trimmed().left(10);
        p.nome = r["NM_PRODUTO"].asString().trimmed().left(120);
        p.nomeNf = r["DS_PRODUTO_NF"].asString().trimmed().left(120);
        p.nomeReduzido = r["NM_PRODUTO_REDUZIDO"].asString().trimmed().left(29);
        p.fabricante = r["NM_FABRICANTE"].asString().trimmed().left(13);
        p.tipo = r["NM_TP_PRODUTO"].asString().trimmed().left(30);
        p.grupo = r["NM_GR_PRODUTO"].asString().trimmed();
        p.aplicacao = r["NM_ATIVIDADE"].asString().trimmed().left(30);
        p.compra = r["VL_COMPRA"].asDecimal();
        p.custo = r["VL_CUSTO"].asDecimal();
        p.minimo = r["VL_MINIMO"].asDecimal();
        p.maximo = r["VL_MAXIMO"].asDecimal();
        p.atacado = r["VL_ATACADO"].asDecimal();
        p.venda = r["VL_VENDA"].asDecimal();
        p.unidade = r["DS_UNIDADE"].asString();
        p.aliquotaIpi = int(r["PO_ALIQUOTA_IPI"].asDecimal().truncated());
        p.comissao = int(r["PO_COMISSAO"].asDecimal().truncated());
        p.ncm = r["DS_CODIGO_IPI"].asString();
        p.stVenda = r["ST_VENDA"].asString();
        lista.push_back(std::move(p));
    }
    return lista;
}

std::vector<QString> LotesIds(const std::vector<int>& ids)
{
    std::vector<QString> lotes;
    QString atual;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!atual.isEmpty())
            atual += QLatin1Char(',');
        atual += QString::number(ids[i]);
        if (i > 0 && i % 1400 == 0) {
            lotes.push_back(atual);
            atual.clear();
        }
    }
    if (!atual.isEmpty())
        lotes.push_back(atual);
    return lotes;
}

void AplicaNosProdutos(Transaction& tr, const std::vector<int>& ids, const std::function<void(const QString&)>& lote)
{
    QString erro;
    try {
        // A savepoint, so that a failure undoes this action and nothing else
        // the transaction holds.
        platform::db::Savepoint ponto(tr);
        for (const QString& l : LotesIds(ids))
            lote(l);
        ponto.release();
        tr.commitWork();
        return;
    } catch (const platform::db::DatabaseError& e) {
        erro = e.message();
    }
    // Everything is undone; the product that fails alone is the one named.
    int culpado = 0;
    {
        platform::db::Savepoint procura(tr);
        for (int id : ids) {
            try {
                lote(QString::number(id));
            } catch (const platform::db::DatabaseError& e) {
                culpado = id;
                erro = e.message();
                break;
            }
        }
        procura.undo();
    }
    if (culpado <= 0)
        platform::ui::refuse(QStringLiteral("Nenhum produto foi alterado:\n") + erro, platform::ui::Icon::Error);
    QString produto = QString::number(culpado);
    if (platform::db::Rows r = platform::db::firstRow(
            tr, QStringLiteral("select cd_produto, nm_produto from cad_produto where id_produto = :id"), {{QStringLiteral("id"), culpado}}))
        produto = r[0].asString().trimmed() + QStringLiteral(" - ") + r[1].asString().trimmed();
    platform::ui::refuse(QStringLiteral("Nenhum produto foi alterado. O produto %1 não pôde ser alterado:\n%2").arg(produto, erro),
                         platform::ui::Icon::Error);
}

void Atribuicoes::nulo(const char* coluna)
{
    if (!texto.isEmpty())
        texto += QStringLiteral(", ");
    texto += QStringLiteral("cp.") + selLatin(coluna) + QStringLiteral(" = null");
}

void Atribuicoes::valor(const char* coluna, const QVariant& v)
{
    if (v.isNull()) {
        nulo(coluna);
        return;
    }
    const QString nome = QStringLiteral("a%1").arg(valores.size() + 1);
    if (!texto.isEmpty())
        texto += QStringLiteral(", ");
    texto += QStringLiteral("cp.") + selLatin(coluna) + QStringLiteral(" = :") + nome;
    valores.emplace_back(nome, v);
}

void AtualizaProdutosEmLotes(Transaction& tr, const Atribuicoes& a, const std::vector<int>& ids)
{
    const QString sql = selMescla(a.texto);
    AplicaNosProdutos(tr, ids, [&](const QString& lista) { platform::db::exec(tr, sql, selComIds(a.valores, lista)); });
}

void AplicaAtribuicoes(Transaction& tr, const Atribuicoes& a, const std::vector<int>& ids)
{
    if (a.vazia())
        platform::ui::refuse(kMarqueCampos);
    AtualizaProdutosEmLotes(tr, a, ids);
}

namespace {

void selId(Atribuicoes& a, const char* coluna, const std::optional<int>& v)
{
    if (v)
        a.valor(coluna, *v < 0 ? QVariant() : QVariant(*v));
}

void selTextoOuNulo(Atribuicoes& a, const char* coluna, const std::optional<QString>& v)
{
    if (v)
        a.valor(coluna, v->trimmed().isEmpty() ? QVariant() : QVariant(v->trimmed()));
}

QVariant selTaxa(const Decimal& v) { return v < Decimal() ? QVariant() : platform::db::dec(v.rounded(2)); }

void selTaxaOuNulo(Atribuicoes& a, const char* coluna, const std::optional<Decimal>& v)
{
    if (v)
        a.valor(coluna, selTaxa(*v));
}

void selQuatroTaxas(Atribuicoes& a, const std::optional<std::array<Decimal, 4>>& v, const char* const (&colunas)[4])
{
    if (v)
        for (int i = 0; i < 4; ++i)
            a.valor(colunas[i], selTaxa((*v)[size_t(i)]));
}

}  // namespace

Atribuicoes AtribuicoesTributacao(const AlteracaoTributacao& t)
{
    Atribuicoes a;
    selId(a, "ID_ORIGEM_MERC", t.origem);
    selId(a, "ID_GRUPO_ICMS", t.grupoIcms);
    selTextoOuNulo(a, "CD_CST_IPI_ENT", t.cstIpiEntrada);
    selTextoOuNulo(a, "CD_CST_IPI_SAI", t.cstIpiSaida);
    selTextoOuNulo(a, "CD_CST_PIS_ENT", t.cstPisEntrada);
    selTextoOuNulo(a, "CD_CST_PIS_SAI", t.cstPisSaida);
    selTextoOuNulo(a, "CD_CST_COFINS_ENT", t.cstCofinsEntrada);
    selTextoOuNulo(a, "CD_CST_COFINS_SAI", t.cstCofinsSaida);
    selTextoOuNulo(a, "DS_CODIGO_IPI", t.ncm);
    selTextoOuNulo(a, "CD_EX_TIPI", t.exTipi ? std::optional<QString>(t.exTipi->toUpper()) : std::nullopt);
    selTextoOuNulo(a, "CD_GTIN", t.gtin);
    selTextoOuNulo(a, "CD_CEST", t.cest);
    selTaxaOuNulo(a, "PO_ALIQUOTA_IPI", t.aliquotaIpi);
    selTextoOuNulo(a, "CD_ATIVIDADE_PREVIDENCIA", t.codigoAtividade);
    selTextoOuNulo(a, "CD_NATUREZA_RECEITA_CST_PIS", t.naturezaPis);
    selTextoOuNulo(a, "CD_NATUREZA_RECEITA_CST_COFINS", t.naturezaCofins);
    selTaxaOuNulo(a, "PO_CONTRIB_PREVIDENCIA", t.aliquotaContribuicao);
    selTextoOuNulo(a, "CD_ENQUADRAMENTO_IPI", t.enquadramentoIpi);
    static const char* const pisEnt[4] = {"PO_PIS_ENT", "PO_RED_BC_PIS_ENT", "PO_PIS_ST_ENT", "PO_RED_BC_PIS_ST_ENT"};
    static const char* const pisSai[4] = {"PO_PIS_SAI", "PO_RED_BC_PIS_SAI", "PO_PIS_ST_SAI", "PO_RED_BC_PIS_ST_SAI"};
    static const char* const cofinsEnt[4] = {"PO_COFINS_ENT", "PO_RED_BC_COFINS_ENT", "PO_COFINS_ST_ENT",
                                             "PO_RED_BC_COFINS_ST_ENT"};
    static const char* const cofinsSai[4] = {"PO_COFINS_SAI", "PO_RED_BC_COFINS_SAI", "PO_COFINS_ST_SAI",
                                             "PO_RED_BC_COFINS_ST_SAI"};
    selQuatroTaxas(a, t.pisEntrada, pisEnt);
    selQuatroTaxas(a, t.pisSaida, pisSai);
    selQuatroTaxas(a, t.cofinsEntrada, cofinsEnt);
    selQuatroTaxas(a, t.cofinsSaida, cofinsSai);
    return a;
}

Atribuicoes AtribuicoesDadosGerais(const AlteracaoDadosGerais& d)
{
    Atribuicoes a;
    if (d.alterarUnidadeTributacao)
        a.valor("ID_UNID_TRIB", d.unidadeTributacao ? QVariant(*d.unidadeTributacao) : QVariant());
    if (d.fatorConversao)
        a.valor("VL_FATOR_UNID_TRIB", platform::db::dec(*d.fatorConversao));
    if (d.unidade)
        a.valor("DS_UNIDADE", d.unidade->trimmed().toUpper());
    if (d.grupoProduto && *d.grupoProduto > 0)
        a.valor("ID_GR_PRODUTO", *d.grupoProduto);
    return a;
}

void AlteraParametroEstoque(Transaction& tr, const std::vector<int>& ids, ParametroEstoque p, std::optional<int> chaveOuDias,
                            const Decimal& perda)
{
    static const char* const colunas[5] = {"ID_TP_DEMANDA", "ID_PREVISAO_DEMANDA", "QT_PRAZO_ENTREGA_COMPRA",
                                           "PO_PERDA_ESTOQUE", "QT_DIAS_PROVISAO_ESTOQUE"};
    Atribuicoes a;
    if (p == ParametroEstoque::PerdaEstoque)
        a.valor(colunas[int(p)], platform::db::dec(perda.rounded(2)));
    else
        a.valor(colunas[int(p)], chaveOuDias ? QVariant(*chaveOuDias) : QVariant());
    AtualizaProdutosEmLotes(tr, a, ids);
}

Atribuicoes AtribuicoesPrecificacao(const AlteracaoPrecificacao& v)
{
    static const char* const colunas[11] = {"PO_IMPOSTO1",       "PO_IMPOSTO2",       "PO_IMPOSTO3",       "PO_IMPOSTO4",
                                            "PO_MARGEM",         "PO_OUTROS_CUSTOS1", "PO_OUTROS_CUSTOS2", "PO_OUTROS_CUSTOS3",
                                            "PO_OUTROS_CUSTOS4", "PO_OUTROS_CUSTOS5", "PO_OUTROS_CUSTOS6"};
    Atribuicoes a;
    for (int i = 0; i < 11; ++i)
        if (v[size_t(i)])
            a.valor(colunas[i], platform::db::dec(v[size_t(i)]->rounded(2)));
    return a;
}

namespace {

struct OpcaoProduto {
    const char* texto;
    const char* coluna;
    const char* marcado;
    const char* desmarcado;
};
const OpcaoProduto kOpcoesProduto[15] = {
    {"Disponível para Compra", "ST_DISPONIVEL_COMPRA", "S", "N"},
    {"Disponível para Venda", "ST_VENDA", "S", "N"},
    {"Venda na Loja Virtual / APP de Vendas", "ST_LOJA_VIRTUAL", "S", "N"},
    {"Mostrar Estoque na Loja Virtual", "ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL", "S", "N"},
    {"Obtido de Terceiros", "CD_FORMA_OBTENCAO", "T", "P"},
    {nullptr, "CT_OUTROS_2", "S", "N"},
    {nullptr, "CT_OUTROS_3", "S", "N"},
    {nullptr, "CT_OUTROS_4", "S", "N"},
    {nullptr, "CT_OUTROS_5", "S", "N"},
    {nullptr, "CT_OUTROS_6", "S", "N"},
    {nullptr, "CT_OUTROS_7", "S", "N"},
    {nullptr, "CT_OUTROS_8", "S", "N"},
    {nullptr, "CT_OUTROS_9", "S", "N"},
    {"Controlar Estoque", "ST_CONTROLAR_ESTOQUE", "S", "N"},
    {"Fazer o rastreamento", "ST_RASTREAR_NO_SERIE", "S", "N"},
};

}  // namespace

QStringList TextosOpcoesProduto(const QStringList& nomesSegmentos)
{
    QStringList r;
    for (int i = 0; i < 15; ++i)
        r << (kOpcoesProduto[i].texto ? QString::fromUtf8(kOpcoesProduto[i].texto) : nomesSegmentos.value(i - 5));
    return r;
}

void AlteraOpcaoProdutos(Transaction& tr, const std::vector<int>& ids, int item, bool marcado)
{
    if (item < 0 || item >= 15)
        return;
    const OpcaoProduto& o = kOpcoesProduto[item];
    Atribuicoes a;
    a.valor(o.coluna, selLatin(marcado ? o.marcado : o.desmarcado));
    AtualizaProdutosEmLotes(tr, a, ids);
}

void ReajustaPrecoSelecao(Transaction& tr, const std::vector<int>& ids, TipoPreco tipo, const Decimal& percentual,
                          const ContextoPreco& c)
{
    if (percentual.isZero())
        return;
    const int t = int(tipo);
    const QString col = selLatin(kColunasPreco[t]);
    const QString casas = selCasas(c.casas);
    // The new price, to the value mask's decimals. Every assignment of the
    // one statement below reads the row as it was.
    const QString novo = QStringLiteral("cast(round(cp.%1 * (100 + :p) / 100, %2) as numeric(18,4))").arg(col, casas);
    QString atribuicoes = QStringLiteral("cp.%1_ANT = cp.%1, cp.%1 = %2, cp.%3 = :agora, cp.%4 = :usuario")
                              .arg(col, novo, selLatin(kColunasDataPreco[t]), selLatin(kColunasUsuarioPreco[t]));
    // `coluna` takes `valor` where `condicao` holds and keeps its own otherwise.
    const auto quando = [&atribuicoes](const QString& condicao, const QString& coluna, const QString& valor) {
        atribuicoes += QStringLiteral(", cp.%1 = case when %2 then %3 else cp.%1 end").arg(coluna, condicao, valor);
    };
    const QString agora = QStringLiteral("cast(:agora as timestamp)");
    const QString usuario = QStringLiteral("cast(:usuario as integer)");
    QString precosQuantidade;
    switch (tipo) {
    case TipoPreco::Custo: {
        // Wholesale and retail follow the new cost through their markups
        // when the cost before was positive; the minimum follows through its
        // markup, which also keeps the prices before for history.
        static const char* const seguem[2][4] = {
            {"VL_ATACADO", "VL_MARKUP_ATACADO", "DH_PRECO_ATACADO", "ID_USUARIO_PC_ATACADO"},
            {"VL_VENDA", "VL_MARKUP_VAREJO", "DH_PRECO_VAREJO", "ID_USUARIO_PC_VAREJO"}};
        for (const auto& g : seguem) {
            const QString cond = QStringLiteral("cp.VL_CUSTO > 0 and cp.%1 > 0").arg(selLatin(g[1]));
            quando(cond, selLatin(g[0]), QStringLiteral("round(%1 * cp.%2, 2)").arg(novo, selLatin(g[1])));
            quando(cond, selLatin(g[2]), agora);
            quando(cond, selLatin(g[3]), usuario);
        }
        const QString minimo = QStringLiteral("cp.VL_MARKUP_MINIMO > 0");
        for (const char* anterior : {"VL_MINIMO", "VL_ATACADO", "VL_VENDA"})
            quando(minimo, selLatin(anterior) + QStringLiteral("_ANT"), QStringLiteral("cp.") + selLatin(anterior));
        quando(minimo, QStringLiteral("DH_PRECO_MINIMO"), agora);
        quando(minimo, QStringLiteral("ID_USUARIO_PC_MINIMO"), usuario);
        quando(minimo, QStringLiteral("VL_MINIMO"), QStringLiteral("round(%1 * cp.VL_MARKUP_MINIMO, 4)").arg(novo));
        // Prices by quantity follow the new cost through their markup; the
        // discount is taken against the retail price.
        const QString pc = QStringLiteral("round(cast(q.vl_markup as numeric(18,6)) * p.vl_custo, %1)").arg(casas);
        precosQuantidade = QStringLiteral("q.pc_venda = %1, q.po_desconto = case when coalesce(p.vl_venda, 0) = 0 then 0 else"
                                          " maxvalue(minvalue(round((p.vl_venda - %1) * 100 / p.vl_venda, 2), 999.99), -999.99)"
                                          " end")
                               .arg(pc);
        break;
    }
    case TipoPreco::Minimo:
        quando(QStringLiteral("cp.VL_CUSTO > 0"), QStringLiteral("VL_MARKUP_MINIMO"), selMarkup(novo, QStringLiteral("cp.VL_CUSTO")));
        break;
    case TipoPreco::Atacado:
    case TipoPreco::Varejo:
        atribuicoes += QStringLiteral(", cp.VL_MARKUP_%1 = case when coalesce(cp.VL_CUSTO, 0) = 0 then 0 else %2 end")
                           .arg(tipo == TipoPreco::Atacado ? QStringLiteral("ATACADO") : QStringLiteral("VAREJO"),
                                selMarkup(novo, QStringLiteral("cp.VL_CUSTO")));
        if (tipo == TipoPreco::Varejo)
            precosQuantidade = QStringLiteral("q.po_desconto = case when coalesce(p.vl_venda, 0) = 0 then 0 else"
                                              " maxvalue(minvalue(round((p.vl_venda - round(cast(q.vl_markup as numeric(18,6))"
                                              " * p.vl_custo, 2)) * 100 / p.vl_venda, 2), 999.99), -999.99) end");
        break;
    case TipoPreco::Compra:
    case TipoPreco::Maximo:
        break;
    }
    const QString produtos = selMescla(atribuicoes);
    const QString quantidades = precosQuantidade.isEmpty() ? QString() : selMesclaQuantidade(precosQuantidade);
    AplicaNosProdutos(tr, ids, [&](const QString& lista) {
        platform::db::exec(tr, produtos,
                           {{QStringLiteral("ids"), lista},
                            {QStringLiteral("p"), platform::db::dec(percentual)},
                            {QStringLiteral("agora"), c.agora},
                            {QStringLiteral("usuario"), selUsuario(c.usuario)}});
        if (!quantidades.isEmpty())
            platform::db::exec(tr, quantidades, {{QStringLiteral("ids"), lista}});
    });
}

void AlteraMarkupSelecao(Transaction& tr, const std::vector<int>& ids, TipoMarkup tipo, const Decimal& markup,
                         const ContextoPreco& c)
{
    if (markup <= Decimal())
        return;
    static const char* const colunas[3][5] = {
        {"VL_MARKUP_ATACADO", "VL_ATACADO", "DH_PRECO_ATACADO", "ID_USUARIO_PC_ATACADO", ""},
        {"VL_MARKUP_VAREJO", "VL_VENDA", "DH_PRECO_VAREJO", "ID_USUARIO_PC_VAREJO", ""},
        {"VL_MARKUP_MINIMO", "VL_MINIMO", "DH_PRECO_MINIMO", "ID_USUARIO_PC_MINIMO", ""}};
    const auto& k = colunas[std::clamp(int(tipo), 0, 2)];
    const QString sql = selMescla(QStringLiteral("cp.%1 = :m, cp.%2_ANT = cp.%2,"
                                                 " cp.%2 = round(cp.VL_CUSTO * cast(:m as numeric(18,4)), %3), cp.%4 = :agora, cp.%5 = :usuario")
                                      .arg(selLatin(k[0]), selLatin(k[1]), selCasas(c.casas), selLatin(k[2]), selLatin(k[3])),
                                  QStringLiteral("cp.VL_CUSTO > 0"));
    const Params v{{QStringLiteral("m"), platform::db::dec(markup)},
                   {QStringLiteral("agora"), c.agora},
                   {QStringLiteral("usuario"), selUsuario(c.usuario)}};
    AplicaNosProdutos(tr, ids, [&](const QString& lista) { platform::db::exec(tr, sql, selComIds(v, lista)); });
}

void AlteraPromocaoSelecao(Transaction& tr, const std::vector<int>& ids, const Decimal& markup, const QDate& inicio,
                           const QDate& fim, const ContextoPreco& c)
{
    if (markup.isZero())
        platform::ui::refuse(QStringLiteral("Informe o Mark-up"));
    const QString sql = selMescla(QStringLiteral("cp.vl_promocao = round(cp.vl_custo * cast(:m as numeric(18,4)), %1),"
                                                 " cp.dt_ini_promocao = :ini, cp.dt_fim_promocao = :fim")
                                      .arg(selCasas(c.casas)),
                                  QStringLiteral("cp.vl_custo > 0"));
    const Params v{{QStringLiteral("m"), platform::db::dec(markup)}, {QStringLiteral("ini"), inicio}, {QStringLiteral("fim"), fim}};
    AplicaNosProdutos(tr, ids, [&](const QString& lista) { platform::db::exec(tr, sql, selComIds(v, lista)); });
}

std::vector<std::pair<int, QString>> OpcoesSelecao(Transaction& tr, ListaSelecao lista)
{
    static const char* const sql[] = {
        "select ID_PESSOA, NM_PESSOA from CAD_PESSOA where CT_FABRICA = 'S' order by 2",
        "select ID_TP_PRODUTO, NM_TP_PRODUTO from TAB_TIPO_PRODUTO order by 2",
        "select ID_GR_PRODUTO, NM_GR_PRODUTO from TAB_GRUPO_PRODUTO order by 2",
        "select ID_ATIVIDADE, NM_ATIVIDADE from TAB_ATIVIDADE order by 2",
        "select ID_CENTRO_CUSTO, NM_CENTRO_CUSTO from TAB_CENTRO_CUSTO order by 2",
        "select ID_PESSOA, NM_PESSOA from CAD_PESSOA where CT_FORNECEDOR = 'S' order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 59 order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 60 order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 61 order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 62 order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 69 order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 70 order by 2",
        "select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 71 order by 2",
        "select ID_ORIGEM_MERC, DS_ORIGEM_MERC from FIX_ORIGEM_MERC order by 2",
        "select ID_GRUPO_ICMS, DS_GRUPO_ICMS from TAB_GRUPO_ICMS order by 2",
        "select ID_UNID_MEDIDA, DS_UNID_MEDIDA from TAB_UNID_MEDIDA where ID_UNID_MEDIDA < 0 order by 2",
        "select ID_SITUACAO_APP_FORCA_VENDA, DS_SITUACAO_APP_FORCA_VENDA from FIX_SITUACAO_APP_FORCA_VENDA order by 2",
    };
    std::vector<std::pair<int, QString>> r;
    for (platform::db::Rows q = platform::db::open(tr, selLatin(sql[int(lista)])); !q.eof(); q.next())
        r.emplace_back(q[0].asInteger(), q[1].asString().trimmed());
    return r;
}

QStringList NomesPrecificacao(Transaction& tr)
{
    QStringList r;
    platform::db::Rows p = platform::db::firstRow(
        tr, QStringLiteral("select DS_IMPOSTO1, DS_IMPOSTO2, DS_IMPOSTO3, DS_IMPOSTO4, DS_OUTROS_CUSTOS1, DS_OUTROS_CUSTOS2,"
                           " DS_OUTROS_CUSTOS3, DS_OUTROS_CUSTOS4, DS_OUTROS_CUSTOS5, DS_OUTROS_CUSTOS6 from TAB_PARAMETRO"
                           " where ID_PARAMETRO = 1"));
    auto nome = [&p](int i, const QString& padrao) {
        const QString t = p.eof() ? QString() : p[i].asString().trimmed();
        return t.isEmpty() ? padrao : t;
    };
    for (int i = 0; i < 4; ++i)
        r << nome(i, QStringLiteral("Imposto %1").arg(i + 1));
    r << QStringLiteral("Lucratividade");
    for (int i = 0; i < 6; ++i)
        r << nome(4 + i, QStringLiteral("Outros Custos %1").arg(i + 1));
    return r;
}

bool RestricaoProdutosUsuario(Transaction& tr, int idUsuario)
{
    return platform::db::exists(tr, QStringLiteral("select 1 from SIS_USUARIO where ID_USUARIO = :u and ST_RESTRICAO_PRO = 'S'"),
                                {{QStringLiteral("u"), idUsuario}});
}

bool VerificaTipoProdutoPrecificacao(Transaction& tr, int idProduto)
{
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from cad_produto cp join tab_tipo_produto t on t.id_tp_produto = cp.id_tp_produto"
                                               " where cp.id_produto = :id and (t.ct_mercadoria = 'S' or t.ct_elaboracao = 'S'"
                                               " or t.ct_acabado = 'S')"),
                                {{QStringLiteral("id"), idProduto}});
}

}  // namespace products
