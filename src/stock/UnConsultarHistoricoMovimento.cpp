#include "stock/UnConsultarHistoricoMovimento.h"
#include "shared/UnDatas.h"

#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "stock/UnFuncoesEstoque.h"

namespace stock {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// A statement under construction: its text and its parameters, each value
// bound under a name of its own.
struct MontagemHistorico {
    QString texto;
    Params params;
    QString bind(const QVariant& valor)
    {
        const QString nome = QStringLiteral("p") + QString::number(params.size() + 1);
        params.emplace_back(nome, valor);
        return QLatin1Char(':') + nome;
    }
    void chave(const char* coluna, const std::optional<int>& valor)
    {
        if (valor)
            texto += QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna), bind(*valor));
    }
};

// The price a user may see as itself, any other as 0.
QString valorVisivel(const char* coluna)
{
    return QStringLiteral(" case when (sis.st_compra = 'S' and mc.id_tp_mov_estoque in (1,3,5))"
                          " or (sis.st_comercial = 'S' and mc.id_tp_mov_estoque in (2,4,6))"
                          " then %1 else %1 * 0 end")
        .arg(QLatin1String(coluna));
}

// The same under its own name.
QString precoVisivel(const char* coluna, const char* nome)
{
    return valorVisivel(coluna) + QStringLiteral(" as ") + QLatin1String(nome);
}

// The user's operation types and his row for the prices.
QString juncoesUsuario(MontagemHistorico& m, const UsuarioHistorico& u, bool comPrecos)
{
    QString j = QStringLiteral(" inner join tmp_nat_operacao_usuario tmp on (tmp.id_nat_operacao = mc.id_nat_operacao"
                               " and tmp.id_usuario = %1)")
                    .arg(m.bind(u.codusuario));
    if (comPrecos)
        j += QStringLiteral(" inner join sis_usuario sis on (sis.id_usuario = %1)").arg(m.bind(u.codusuario));
    return j;
}

// The conditions every search shares (the user's restriction, the period,
// the situations and the header's filters); `tipoOperacao` is the alias of
// the operation type.
void condicoesComuns(MontagemHistorico& m, const FiltrosHistorico& f, const UsuarioHistorico& u, const char* tipoOperacao)
{
    if (u.vendedorRestrito > 0)
        m.texto += QStringLiteral(" and mc.id_vendedor = %1").arg(m.bind(u.vendedorRestrito));
    if (f.inicial.isValid()) {
        m.texto += QStringLiteral(" and mc.dt_saida_entrada >= %1").arg(m.bind(f.inicial));
        // An open end is no bound at all.
        if (f.final.isValid())
            m.texto += QStringLiteral(" and mc.dt_saida_entrada <= %1").arg(m.bind(f.final));
    }
    // A document never marked returned is not a returned one.
    if (!f.devolvido)
        m.texto += QStringLiteral(" and coalesce(mc.st_devolvido, 'N') <> 'S'");
    QStringList ids;
    for (int i = 0; i < kSituacoesHistorico; ++i)
        if (f.situacoes[size_t(i)])
            ids << QString::number(IdSituacaoHistorico(SituacaoHistorico(i)));
    if (!ids.isEmpty())
        m.texto += QStringLiteral(" and mc.id_st_nf in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    m.chave("mc.id_empresa", f.empresa);
    m.chave("mc.id_destinatario_remetente", f.destinatario);
    m.chave("mc.id_nat_operacao", f.natureza);
    if (f.classeOperacao)
        m.texto += QStringLiteral(" and %1.id_classe_operacao = %2").arg(QLatin1String(tipoOperacao), m.bind(*f.classeOperacao));
    m.chave("mc.id_tp_mov_estoque", f.tipoMovimento);
    m.chave("mc.id_situacao_orcamento", f.faseProcesso);
    if (!f.refCliente.isEmpty())
        m.texto += QStringLiteral(" and upper(mc.ds_pedido_cliente) = %1").arg(m.bind(f.refCliente.toUpper()));
    if (!f.nossaRef.isEmpty())
        m.texto += QStringLiteral(" and upper(mc.ds_nosso_pedido) = %1").arg(m.bind(f.nossaRef.toUpper()));
    m.chave("mc.id_vendedor", f.vendedor);
}

void condicoesLote(MontagemHistorico& m, const FiltrosHistorico& f)
{
    if (!f.loteFabricacao.trimmed().isEmpty())
        m.texto += QStringLiteral(" and mci.no_lote_fabricacao = %1").arg(m.bind(f.loteFabricacao.trimmed()));
    if (!f.loteVenda.trimmed().isEmpty())
        m.texto += QStringLiteral(" and mci.no_lote_venda = %1").arg(m.bind(f.loteVenda.trimmed()));
}

QString ordemHistorico(TipoPesquisaHistorico tipo, const FiltrosHistorico& f)
{
    using T = TipoPesquisaHistorico;
    const QString porData = f.pendente ? QStringLiteral(" order by mc.dt_emissao desc, mc.ds_serie_nf, mc.nr_nota_fiscal")
                                       : QStringLiteral(" order by mc.dt_emissao desc");
    const QString solicitacao = QStringLiteral(" order by mc.dt_solicitacao desc, mc.hr_solicitacao desc");
    if (tipo == T::Documentos) {
        switch (f.ordem) {
        case OrdemHistorico::Nenhuma:
        case OrdemHistorico::Data:
            return QStringLiteral(" order by mc.dt_emissao desc, mc.ds_serie_nf, mc.nr_nota_fiscal");
        case OrdemHistorico::ClasseOperacao:
            return QStringLiteral(" order by tco.ds_classe_operacao, tno.st_estat_venda, tno.st_hist_compra");
        case OrdemHistorico::DataHoraSolicitacao:
            return solicitacao + QStringLiteral(", mc.ds_serie_nf, mc.nr_nota_fiscal");
        default:
            return QString();  // the database's order
        }
    }
    switch (f.ordem) {
    case OrdemHistorico::ClasseOperacao:
        return QStringLiteral(" order by tco.ds_classe_operacao, tab.st_estat_venda, tab.st_hist_compra");
    case OrdemHistorico::ProdutoServico:
        return tipo == T::Produtos   ? QStringLiteral(" order by mci.nm_produto")
               : tipo == T::Servicos ? QStringLiteral(" order by ts.nm_servico")
                                     : QStringLiteral(" order by pro.nm_produto");
    case OrdemHistorico::Quantidade:
        return tipo == T::Produtos   ? QStringLiteral(" order by mci.qt_produto")
               : tipo == T::Servicos ? QStringLiteral(" order by mcs.qt_servico")
                                     : porData;
    case OrdemHistorico::PrecoUnitario:
        // By the price as the user sees it: the order of the prices he may
        // not see would tell them.
        return tipo == T::Produtos   ? QStringLiteral(" order by") + valorVisivel("mci.vl_unitario")
               : tipo == T::Servicos ? QStringLiteral(" order by") + valorVisivel("mcs.vl_unitario")
                                     : porData;
    case OrdemHistorico::DataHoraSolicitacao:
        return solicitacao;
    default:
        return porData;
    }
}

// The product items. Read from the items (the product's index) and not
// joined to the document's service lines, so each item is one row.
void sqlProdutos(MontagemHistorico& m, const FiltrosHistorico& f, const UsuarioHistorico& u)
{
    m.texto = QStringLiteral(
        "select mc.dt_saida_entrada, mc.dt_emissao, mc.id_nf_comercio, mc.id_vendedor, mc.nr_nota_fiscal,"
        " mc.ds_serie_nf, mci.nm_produto, mci.qt_produto, mci.id_nf_comercio_item, pro.cd_produto,"
        " tab.id_classe_operacao, tab.id_nat_operacao, pd.id_pessoa, pro.ds_unidade, pe.nm_pessoa, pe.nm_pesquisa,"
        " tco.ds_classe_operacao, mci.id_produto, tab.id_tp_mov_estoque, tab.st_hist_compra,"
        " tab.st_servico_requisitado, tab.st_servico_prestado, tab.st_estat_venda, tab.nm_natureza_interno,"
        " mc.ds_prazo_entrega, fix.ds_tp_mov_estoque, p.nm_pesquisa as NomeTransportador, mc.id_transportadora,"
        " pd.nm_pesquisa as NomeDestinatario, ttp.nm_tp_produto, tgp.nm_gr_produto, fso.ds_situacao_orcamento,"
        " mc.dt_situacao_orcamento, mc.ds_motivo_finalizacao, ven.nm_pesquisa as nm_vendedor,");
    m.texto += precoVisivel("mci.vl_unitario", "vl_unitario") + QLatin1Char(',')
               + precoVisivel("mci.vl_frete_unit", "vl_frete_unit") + QLatin1Char(',')
               + precoVisivel("coalesce(mci.vl_total, 0)", "vl_total") + QLatin1Char(',')
               + precoVisivel("'S'", "st_preco_visivel").replace(QStringLiteral("'S' * 0"), QStringLiteral("'N'"));
    m.texto += QStringLiteral(
        " from mov_nf_comercio_item mci"
        " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
        " inner join cad_produto pro on (mci.id_produto = pro.id_produto)"
        " left join tab_tipo_produto ttp on (ttp.id_tp_produto = pro.id_tp_produto)"
        " left join tab_grupo_produto tgp on (tgp.id_gr_produto = pro.id_gr_produto)"
        " inner join cad_pessoa pe on (mc.id_empresa = pe.id_pessoa)"
        " inner join tab_nat_operacao tab on (mc.id_nat_operacao = tab.id_nat_operacao)");
    m.texto += juncoesUsuario(m, u, true);
    m.texto += QStringLiteral(
        " left join fix_tp_mov_estoque fix on (tab.id_tp_mov_estoque = fix.id_tp_mov_estoque)"
        " left join cad_pessoa p on (mc.id_transportadora = p.id_pessoa)"
        " left join tab_classe_operacao tco on (tab.id_classe_operacao = tco.id_classe_operacao)"
        " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
        " inner join cad_pessoa pd on (mc.id_destinatario_remetente = pd.id_pessoa)"
        " left join cad_pessoa ven on (ven.id_pessoa = mc.id_vendedor)"
        " where 0=0");
    condicoesComuns(m, f, u, "tab");
    m.chave("mci.id_produto", f.produto);
    condicoesLote(m, f);
}

void sqlServicos(MontagemHistorico& m, const FiltrosHistorico& f, const UsuarioHistorico& u)
{
    m.texto = QStringLiteral(
        "select mc.dt_saida_entrada, mc.dt_emissao, mc.id_nf_comercio, mc.id_vendedor, mc.nr_nota_fiscal,"
        " mc.ds_serie_nf, mcs.qt_servico, mcs.id_nf_comercio_servico, ts.ds_unidade, tab.id_nat_operacao,"
        " pe.nm_pessoa, pe.nm_pesquisa, pd.nm_pesquisa as NomeDestinatario, pd.id_pessoa, tab.id_tp_mov_estoque,"
        " tab.st_hist_compra, tab.st_servico_requisitado, tco.ds_classe_operacao, tab.st_servico_prestado,"
        " tab.st_estat_venda, tab.nm_natureza_interno, fix.ds_tp_mov_estoque, ts.nm_servico, mcs.id_servico,"
        " tab.id_classe_operacao, ven.nm_pesquisa as nm_vendedor,");
    m.texto += precoVisivel("mcs.vl_unitario", "vl_unitario");
    m.texto += QStringLiteral(
        " from mov_nf_comercio_servico mcs"
        " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mcs.id_nf_comercio)"
        " left join tab_servico ts on (mcs.id_servico = ts.id_servico)"
        " inner join cad_pessoa pe on (mc.id_empresa = pe.id_pessoa)"
        " inner join tab_nat_operacao tab on (mc.id_nat_operacao = tab.id_nat_operacao)");
    m.texto += juncoesUsuario(m, u, true);
    m.texto += QStringLiteral(
        " left join fix_tp_mov_estoque fix on (tab.id_tp_mov_estoque = fix.id_tp_mov_estoque)"
        " inner join cad_pessoa pd on (mc.id_destinatario_remetente = pd.id_pessoa)"
        " left join tab_classe_operacao tco on (tab.id_classe_operacao = tco.id_classe_operacao)"
        " left join cad_pessoa ven on (ven.id_pessoa = mc.id_vendedor)"
        " where 0=0");
    condicoesComuns(m, f, u, "tab");
    m.chave("mcs.id_servico", f.servico);
}

void sqlEquipamentos(MontagemHistorico& m, const FiltrosHistorico& f, const UsuarioHistorico& u)
{
    m.texto = QStringLiteral(
        "select mc.dt_saida_entrada, mc.dt_emissao, mc.id_nf_comercio, mc.id_vendedor, mc.nr_nota_fiscal,"
        " mc.ds_serie_nf, fso.ds_situacao_orcamento, mcs.id_produto, mcs.nm_modelo, mcs.ds_voltagem, mcs.no_serie,"
        " pro.ds_unidade, pro.nm_produto, tco.ds_classe_operacao, pe.nm_pessoa, pe.nm_pesquisa,"
        " pd.nm_pesquisa as NomeDestinatario, pd.id_pessoa, tab.id_tp_mov_estoque, tab.st_hist_compra,"
        " tab.st_servico_requisitado, tab.st_servico_prestado, tab.st_estat_venda, tab.nm_natureza_interno,"
        " fix.ds_tp_mov_estoque, mcs.id_nf_comercio_serie, tab.id_classe_operacao, mc.dt_emissao_nf, mc.dt_entrega,"
        " mc.id_tecnico_conserto, mc.id_tecnico_orcamento, mc.qt_horas_trabalhadas, mc.no_nf_pecas,"
        " mc.no_nf_servicos, tab.id_nat_operacao, ptc.nm_pesquisa as TecnicoConserto,"
        " pto.nm_pesquisa as TecnicoOrcamento, ftpo.ds_tp_operacao, ven.nm_pesquisa as nm_vendedor"
        " from mov_nf_comercio_serie mcs"
        " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mcs.id_nf_comercio)"
        " left join cad_produto pro on (mcs.id_produto = pro.id_produto)"
        " inner join cad_pessoa pe on (mc.id_empresa = pe.id_pessoa)"
        " inner join tab_nat_operacao tab on (mc.id_nat_operacao = tab.id_nat_operacao)");
    m.texto += juncoesUsuario(m, u, false);
    m.texto += QStringLiteral(
        " left join fix_tp_mov_estoque fix on (tab.id_tp_mov_estoque = fix.id_tp_mov_estoque)"
        " inner join cad_pessoa pd on (mc.id_destinatario_remetente = pd.id_pessoa)"
        " left join tab_classe_operacao tco on (tab.id_classe_operacao = tco.id_classe_operacao)"
        " left join cad_pessoa ptc on (mc.id_tecnico_conserto = ptc.id_pessoa)"
        " left join cad_pessoa pto on (mc.id_tecnico_orcamento = pto.id_pessoa)"
        " left join fix_tp_operacao ftpo on (ftpo.id_tp_operacao = mc.id_tp_operacao)"
        " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
        " left join cad_pessoa ven on (ven.id_pessoa = mc.id_vendedor)"
        " where 0=0");
    condicoesComuns(m, f, u, "tab");
    m.chave("mcs.id_produto", f.equipamento);
}

// The documents: one row per document, or per line of the filtered
// product, service or equipment when one is chosen.
void sqlDocumentos(MontagemHistorico& m, const FiltrosHistorico& f, const UsuarioHistorico& u)
{
    const bool porProduto = f.produtos && f.produto;
    const bool porLote = !f.loteFabricacao.trimmed().isEmpty() || !f.loteVenda.trimmed().isEmpty();
    const bool porServico = f.servicos && f.servico;
    const bool porEquipamento = f.equipamentos && f.equipamento;
    m.texto = QStringLiteral(
        "select mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, tno.nm_natureza_interno,"
        " pe.nm_pesquisa, tco.ds_classe_operacao, mc.id_vendedor, fsn.nm_st_nf, mc.st_devolvido, mc.id_empresa,");
    m.texto += precoVisivel("mc.vl_total_nf", "vl_total_nf");
    m.texto += QStringLiteral(
        ", fso.ds_situacao_orcamento, mc.ds_pedido_cliente, mc.dt_situacao_orcamento, mc.ds_motivo_finalizacao,"
        " emp.nm_pesquisa as nm_empresa, ven.nm_pesquisa as nm_vendedor"
        " from mov_nf_comercio mc");
    if (porProduto || porLote)
        m.texto += QStringLiteral(" inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)");
    if (porServico)
        m.texto += QStringLiteral(" inner join mov_nf_comercio_servico mcs on (mcs.id_nf_comercio = mc.id_nf_comercio)");
    if (porEquipamento)
        m.texto += QStringLiteral(" inner join mov_nf_comercio_serie mcse on (mcse.id_nf_comercio = mc.id_nf_comercio)");
    m.texto += QStringLiteral(
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
        " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
        " inner join fix_st_nf fsn on (fsn.id_st_nf = mc.id_st_nf)");
    m.texto += juncoesUsuario(m, u, true);
    m.texto += QStringLiteral(
        " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
        " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
        " left join cad_pessoa ven on (ven.id_pessoa = mc.id_vendedor)"
        " where 0=0");
    condicoesComuns(m, f, u, "tno");
    if (porProduto)
        m.chave("mci.id_produto", f.produto);
    if (porServico)
        m.chave("mcs.id_servico", f.servico);
    if (porEquipamento)
        m.chave("mcse.id_produto", f.equipamento);
    condicoesLote(m, f);
}

QList<ItemLista> listaHistorico(const QString& sql)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<ItemLista> out;
    for (Rows r = platform::db::stream(tr, sql); !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

}  // namespace

int IdSituacaoHistorico(SituacaoHistorico s)
{
    static const int ids[kSituacoesHistorico] = {1, 6, 2, 3, 5, 4, 7};
    return ids[int(s)];
}

const QStringList& OrdensHistorico()
{
    static const QStringList s{QStringLiteral("Data"),         QStringLiteral("Classe de Operação"),
                               QStringLiteral("Produto / Serviço"), QStringLiteral("Quantidade"),
                               QStringLiteral("Preço Unitário"), QStringLiteral("Data/Hora Solicitação")};
    return s;
}

UsuarioHistorico LeUsuarioHistorico(Transaction& tr, int codusuario)
{
    UsuarioHistorico u;
    u.codusuario = codusuario;
    const Rows r = platform::db::firstRow(
        tr, QStringLiteral("select st_restricao_nf, id_pessoa from sis_usuario where id_usuario = :u"), {{"u", codusuario}});
    if (!r.eof() && r[0].asString() == QLatin1String("S"))
        u.vendedorRestrito = r[1].asInteger();
    return u;
}

SqlHistorico MontaSqlHistorico(TipoPesquisaHistorico tipo, const FiltrosHistorico& f, const UsuarioHistorico& u)
{
    MontagemHistorico m;
    switch (tipo) {
    case TipoPesquisaHistorico::Documentos:
        sqlDocumentos(m, f, u);
        break;
    case TipoPesquisaHistorico::Produtos:
        sqlProdutos(m, f, u);
        break;
    case TipoPesquisaHistorico::Servicos:
        sqlServicos(m, f, u);
        break;
    case TipoPesquisaHistorico::Equipamentos:
        sqlEquipamentos(m, f, u);
        break;
    }
    m.texto += ordemHistorico(tipo, f);
    return {m.texto, std::move(m.params)};
}

QVariant TabelaHistorico::valor(int linha, const QString& nome) const
{
    const int c = coluna(nome);
    if (c < 0 || linha < 0 || linha >= size())
        return {};
    return linhas[size_t(linha)][size_t(c)];
}

Decimal TabelaHistorico::decimal(int linha, const QString& nome) const
{
    const QVariant v = valor(linha, nome);
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    return v.isValid() ? Decimal::fromInt64(v.toLongLong()) : Decimal();
}

QString TabelaHistorico::texto(int linha, const QString& nome) const
{
    const QVariant v = valor(linha, nome);
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toSql();
    return v.toString().trimmed();
}

int TabelaHistorico::inteiro(int linha, const QString& nome) const { return valor(linha, nome).toInt(); }

TabelaHistorico PesquisaHistorico(Transaction& tr, TipoPesquisaHistorico tipo, const FiltrosHistorico& f,
                                  const UsuarioHistorico& u)
{
    const SqlHistorico s = MontaSqlHistorico(tipo, f, u);
    TabelaHistorico t;
    Rows r = platform::db::stream(tr, s.sql, s.params);
    platform::db::Query& q = r.query();
    const int n = q.fieldCount();
    for (int i = 0; i < n; ++i)
        t.colunas << q.field(i).name().toUpper();
    for (; !r.eof(); r.next()) {
        std::vector<QVariant> linha(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const platform::db::Field campo = r[i];
            if (campo.isNull())
                continue;
            if (campo.info().type == platform::db::FieldType::Numeric)
                linha[size_t(i)] = QVariant::fromValue(campo.asDecimal());
            else
                linha[size_t(i)] = campo.value();
        }
        t.linhas.push_back(std::move(linha));
    }
    return t;
}

TabelaHistorico PesquisaHistoricoAtualizada(TipoPesquisaHistorico tipo, const FiltrosHistorico& f, int codusuario,
                                            bool recalculaEstoque)
{
    if (recalculaEstoque)
        RecalculaEstoqueCustoMedio(0, f.inicial.isValid() && f.final.isValid() ? f.final : shared::hoje());
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return PesquisaHistorico(tr, tipo, f, LeUsuarioHistorico(tr, codusuario));
}

void LinhaResumoHistorico::soma(Decimal qt, Decimal unitario)
{
    ++operacoes;
    quantidade += qt;
    valor += shared::productHalfEven(qt, unitario);
}

ResumoProdutosHistorico ResumoProdutos(const TabelaHistorico& itens)
{
    ResumoProdutosHistorico r;
    const auto sim = [&](int i, const char* coluna) { return itens.texto(i, QLatin1String(coluna)) == QLatin1String("S"); };
    for (int i = 0; i < itens.size(); ++i) {
        const Decimal qt = itens.decimal(i, QStringLiteral("QT_PRODUTO"));
        const Decimal unitario = itens.decimal(i, QStringLiteral("VL_UNITARIO"));
        const int tipo = itens.inteiro(i, QStringLiteral("ID_TP_MOV_ESTOQUE"));
        LinhaResumoHistorico& balde = sim(i, "ST_ESTAT_VENDA")   ? r.vendas
                                      : sim(i, "ST_HIST_COMPRA") ? r.compras
                                      : tipo == 2                ? r.outrasSaidas
                                      : tipo == 1                ? r.outrasEntradas
                                                                 : r.semMovimento;
        balde.soma(qt, unitario);
        ++r.operacoes;
    }
    r.saldo = r.outrasEntradas.quantidade + r.compras.quantidade - r.outrasSaidas.quantidade - r.vendas.quantidade;
    return r;
}

ResumoServicosHistorico ResumoServicos(const TabelaHistorico& servicos)
{
    ResumoServicosHistorico r;
    for (int i = 0; i < servicos.size(); ++i) {
        LinhaResumoHistorico& balde =
            servicos.texto(i, QStringLiteral("ST_SERVICO_PRESTADO")) == QLatin1String("S")      ? r.prestados
            : servicos.texto(i, QStringLiteral("ST_SERVICO_REQUISITADO")) == QLatin1String("S") ? r.requisitados
                                                                                               : r.outros;
        balde.soma(servicos.decimal(i, QStringLiteral("QT_SERVICO")), servicos.decimal(i, QStringLiteral("VL_UNITARIO")));
    }
    return r;
}

bool PermiteAlterarQuantidade(Transaction& tr, int idNfComercio)
{
    const Rows r = platform::db::firstRow(tr,
                                          QStringLiteral("select mc.id_st_nf, tno.st_alterar_documento from mov_nf_comercio mc"
                                                         " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                                         " where mc.id_nf_comercio = :id"),
                                          {{"id", idNfComercio}});
    if (r.eof())
        return true;
    return !(r[0].asInteger() == 3 && r[1].asString().trimmed() != QLatin1String("S"));
}

EnderecoFaturaHistorico LeEnderecoFatura(Transaction& tr, int idPessoa)
{
    const Rows r = platform::db::firstRow(tr,
                                          QStringLiteral("select cep.nm_bairro, tc.nm_cidade, tc.sg_estado from cad_end_pessoa cep"
                                                         " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                         " where cep.st_fatura = 'S' and cep.id_pessoa = :idPessoa"),
                                          {{"idPessoa", idPessoa}});
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed()};
}

ParametrosHistorico LeParametrosHistorico()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(
        tr, QStringLiteral("select first 1 fm_mascara_valor, fm_mascara_quantidade, nm_ct_represent from tab_parametro"));
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed()};
}

QList<ItemLista> ListaPessoasHistorico()
{
    return listaHistorico(QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa order by nm_pesquisa"));
}

QList<ItemLista> ListaVendedoresHistorico()
{
    return listaHistorico(QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_represent = 'S' order by nm_pesquisa"));
}

QList<ItemLista> ListaNaturezasHistorico()
{
    return listaHistorico(QStringLiteral("select id_nat_operacao, nm_natureza_interno from tab_nat_operacao order by nm_natureza_interno"));
}

QList<ItemLista> ListaClassesOperacaoHistorico()
{
    return listaHistorico(QStringLiteral("select id_classe_operacao, ds_classe_operacao from tab_classe_operacao order by ds_classe_operacao"));
}

QList<ItemLista> ListaTiposMovimentoHistorico()
{
    return listaHistorico(QStringLiteral("select id_tp_mov_estoque, ds_tp_mov_estoque from fix_tp_mov_estoque order by id_tp_mov_estoque"));
}

QList<ItemLista> ListaFasesProcessoHistorico()
{
    return listaHistorico(QStringLiteral("select id_situacao_orcamento, ds_situacao_orcamento from fix_situacao_orcamento"
                                " order by ds_situacao_orcamento"));
}

QList<ItemLista> ListaProdutosHistorico()
{
    return listaHistorico(QStringLiteral("select id_produto, nm_produto from cad_produto order by nm_produto"));
}

QList<ItemLista> ListaServicosHistorico()
{
    return listaHistorico(QStringLiteral("select id_servico, nm_servico from tab_servico order by nm_servico"));
}

}  // namespace stock
