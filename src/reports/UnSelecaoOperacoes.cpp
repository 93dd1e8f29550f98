#include "reports/UnSelecaoOperacoes.h"

#include "platform/db/Query.h"

#include <algorithm>

namespace reports {

using platform::Decimal;
using platform::db::Params;
using platform::db::Transaction;

namespace {

// The statement being built: its text and the values bound to it.
struct MontagemSelecao {
    QString texto;
    Params params;
    QString bind(const QVariant& valor)
    {
        const QString nome = QStringLiteral("s") + QString::number(params.size() + 1);
        params.emplace_back(nome, valor);
        return QLatin1Char(':') + nome;
    }
    void chave(const char* coluna, const std::optional<int>& k)
    {
        if (k)
            texto += QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna), bind(*k));
    }
    void periodo(const char* coluna, const std::optional<PeriodoOperacoes>& p)
    {
        if (p && p->inicial.isValid())
            texto += QStringLiteral(" and (%1 between %2 and %3)")
                         .arg(QLatin1String(coluna), bind(p->inicial), bind(p->final.isValid() ? p->final : p->inicial));
    }
};

const char* const kJuncoesTodas =
    " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
    " inner join tab_nat_operacao tab on (tab.id_nat_operacao = mc.id_nat_operacao)";
// The operation types the user may see.
const char* const kJuncaoTiposUsuario = " inner join tmp_nat_operacao_usuario tmp on (tmp.id_nat_operacao = tab.id_nat_operacao)";

QString baseSelecao(const SelecaoOperacoes& s) { return QStringLiteral(" from mov_nf_comercio mc") + s.juncoes; }

// Neither cancelled (4) nor deleted (7): what the totals and summaries count.
const char* const kValidosSelecao = " and mc.id_st_nf <> 4 and mc.id_st_nf <> 7";

}  // namespace

RestricaoVendedor LeRestricaoVendedor(Transaction& tr, int codusuario)
{
    RestricaoVendedor r;
    const platform::db::Rows u = platform::db::firstRow(
        tr, QStringLiteral("select st_restricao_nf, id_pessoa from sis_usuario where id_usuario = :u"), {{"u", codusuario}});
    if (!u.eof() && u["ST_RESTRICAO_NF"].asString() == QLatin1String("S")) {
        r.restrito = true;
        r.pessoa = u["ID_PESSOA"].asInteger();
    }
    return r;
}

namespace {

SelecaoOperacoes montaSelecao(const OpcoesOperacoes& o, const UsuarioOperacoes* u, bool resumos = false)
{
    MontagemSelecao m;
    if (u) {
        m.texto = QStringLiteral(" where tmp.id_usuario = ") + m.bind(u->codusuario);
        if (u->vendedor > 0)
            m.texto += QStringLiteral(" and mc.id_vendedor = ") + m.bind(u->vendedor);
    } else {
        m.texto = QStringLiteral(" where 0 = 0");
    }
    m.chave("mc.id_empresa", o.empresa);
    m.chave("tab.id_nat_operacao", o.natureza);
    m.chave("tab.id_classe_operacao", o.classe);
    m.periodo("mc.dt_emissao", o.emissao);
    m.periodo("mc.dt_saida_entrada", o.entradaSaida);
    m.chave("mc.id_destinatario_remetente", o.emitente);
    m.chave("pe.id_grupo_empresa", o.grupoEmpresa);
    m.chave("mc.id_vendedor", o.vendedor);
    m.chave("mc.id_tecnico_conserto", o.tecnico);
    if (o.fase) {
        if (o.faseDiferente)
            m.texto += QStringLiteral(" and coalesce(mc.id_situacao_orcamento, 0) <> ") + m.bind(*o.fase);
        else
            m.chave("mc.id_situacao_orcamento", o.fase);
    }
    if (o.regiao) {
        const QString r = m.bind(*o.regiao);
        m.texto += QStringLiteral(" and (pe.id_regiao_venda = %1 or pe.id_regiao_venda2 = %1)").arg(r);
    }
    if (o.devolvido != DevolucaoOperacoes::Todos)
        m.texto += QStringLiteral(" and mc.st_devolvido = ")
                   + m.bind(o.devolvido == DevolucaoOperacoes::Devolvido ? QStringLiteral("S") : QStringLiteral("N"));
    if (o.tipoDocumento == TipoDocumentoOperacoes::Proprio)
        m.texto += QStringLiteral(" and tab.st_nota_empresa = 'S'");
    else if (o.tipoDocumento == TipoDocumentoOperacoes::Terceiros)
        m.texto += QStringLiteral(" and tab.st_nota_empresa <> 'S'");
    m.periodo("mc.dt_situacao_orcamento", o.periodoFase);

    QStringList estoque;
    for (int tipo : o.tiposEstoque)
        if (tipo >= 1 && tipo <= 6)
            estoque << QStringLiteral("mc.id_tp_mov_estoque = %1").arg(tipo);
    if (!estoque.isEmpty())
        m.texto += QStringLiteral(" and (") + estoque.join(QStringLiteral(" or ")) + QLatin1Char(')');

    QStringList flags;
    const FlagsOperacao& f = o.flags;
    const std::pair<bool, const char*> kFlags[] = {
        {f.compra, "tab.st_hist_compra"},          {f.venda, "tab.st_estat_venda"},
        {f.servicosRequisitados, "tab.st_servico_requisitado"}, {f.servicosPrestados, "tab.st_servico_prestado"},
        {f.bonificacao, "tab.st_bonificacao"},     {f.doacao, "tab.st_doacao"},
        {f.devolucao, "tab.st_devolucao"},         {f.retorno, "tab.st_retorno"},
    };
    for (const auto& [marcado, coluna] : kFlags)
        if (marcado)
            flags << QStringLiteral("%1 = 'S'").arg(QLatin1String(coluna));
    if (!flags.isEmpty())
        m.texto += QStringLiteral(" and (") + flags.join(QStringLiteral(" or ")) + QLatin1Char(')');

    QStringList situacoes;
    for (int s : o.situacoes)
        if (s >= 1 && s <= 7)
            situacoes << QStringLiteral("mc.id_st_nf = %1").arg(s);
    if (!situacoes.isEmpty())
        m.texto += QStringLiteral(" and (") + situacoes.join(QStringLiteral(" or ")) + QLatin1Char(')');

    // The series and the ISS document type filter the list, not the summaries.
    const QString serie = o.serie.trimmed().toUpper();
    if (!serie.isEmpty() && !resumos)
        m.texto += QStringLiteral(" and mc.ds_serie_nf = ") + m.bind(serie);
    if (o.todosSintegra)
        m.texto += QStringLiteral(" and mc.id_modelo_doc_fiscal is not null");
    else
        m.chave("mc.id_modelo_doc_fiscal", o.modelo);
    if (!resumos)
        m.chave("tab.id_tp_doc_iss", o.tipoDocIss);

    SelecaoOperacoes s;
    s.juncoes = QLatin1String(kJuncoesTodas);
    if (u)
        s.juncoes += QLatin1String(kJuncaoTiposUsuario);
    s.condicao = m.texto;
    s.params = std::move(m.params);
    if (resumos)
        return s;
    SelecaoOperacoes r = montaSelecao(o, u, true);
    s.condicaoResumos = std::move(r.condicao);
    s.paramsResumos = std::move(r.params);
    switch (o.ordem) {
    case OrdemOperacoes::Emissao:
        s.ordem = QStringLiteral("mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_nf_comercio");
        break;
    case OrdemOperacoes::Solicitacao:
        s.ordem = QStringLiteral("mc.dt_solicitacao, mc.hr_solicitacao, mc.id_nf_comercio");
        break;
    case OrdemOperacoes::Documento:
        s.ordem = QStringLiteral("mc.id_empresa, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_nf_comercio");
        break;
    }
    return s;
}

}  // namespace

SelecaoOperacoes MontaSelecaoOperacoes(const OpcoesOperacoes& o, const UsuarioOperacoes& u) { return montaSelecao(o, &u); }

SelecaoOperacoes MontaSelecaoTodasOperacoes(const OpcoesOperacoes& o) { return montaSelecao(o, nullptr); }

QString TextoRestricaoOperacoes(Transaction& tr, const UsuarioOperacoes& u)
{
    QStringList partes;
    const bool todosTipos = !platform::db::exists(
        tr,
        QStringLiteral("select first 1 1 from tab_nat_operacao t where not exists (select 1 from tmp_nat_operacao_usuario tmp"
                       " where tmp.id_usuario = :u and tmp.id_nat_operacao = t.id_nat_operacao)"),
        {{QStringLiteral("u"), u.codusuario}});
    if (!todosTipos)
        partes << QStringLiteral("dos tipos de operação liberados ao usuário");
    if (u.vendedor > 0)
        partes << QStringLiteral("do vendedor ")
                      + platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                                                        {{QStringLiteral("id"), u.vendedor}}, QString())
                            .trimmed();
    return partes.isEmpty() ? QString() : QStringLiteral("Restrito às operações ") + partes.join(QStringLiteral(" e "));
}

QString SqlListaOperacoes(const SelecaoOperacoes& s)
{
    return QStringLiteral(
               "select mc.id_nf_comercio, mc.dt_emissao, mc.dt_saida_entrada, mc.ds_serie_nf, mc.nr_nota_fiscal,"
               " pe.nm_pessoa, mc.vl_icms, mc.vl_total_nf, fsn.nm_st_nf, mc.vl_comissao, tab.cd_cfop, tab.cd_interno,"
               " mc.vl_retencao_ir, mc.vl_ipi, mc.vl_frete, mc.vl_seguro, mc.vl_out_despesas, mc.vl_base_icms_subst,"
               " mc.vl_servico, mc.vl_desconto, mc.vl_produtos, mc.vl_icms_subst, mc.id_st_nf, pe.tp_pessoa,"
               " pe.no_cnpj_cpf, mc.id_doc_origem, coalesce(mc.vl_retencao_iss, 0) as vl_iss,"
               " coalesce(mc.vl_ir, 0) as vl_ir, coalesce(mc.vl_retencao_pis, 0) as vl_pis,"
               " coalesce(mc.vl_retencao_cofins, 0) as vl_cofins, coalesce(mc.vl_retencao_csll, 0) as vl_csll,"
               " mc.st_devolvido")
           + baseSelecao(s) + QStringLiteral(" inner join fix_st_nf fsn on (fsn.id_st_nf = mc.id_st_nf)") + s.condicao
           + QStringLiteral(" order by ") + s.ordem;
}

QString SqlResumoTipo(const SelecaoOperacoes& s)
{
    // One row per document that has items.
    return QStringLiteral(
               "select ftme.id_tp_mov_estoque, tab.st_estat_venda, tab.st_hist_compra, mc.vl_total_nf as valor,"
               " mc.id_nf_comercio, sum(mci.qt_produto) as qt_produto"
               " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)")
           + s.juncoes + QStringLiteral(" inner join fix_tp_mov_estoque ftme on (ftme.id_tp_mov_estoque = tab.id_tp_mov_estoque)")
           + s.condicaoResumos + QLatin1String(kValidosSelecao)
           + QStringLiteral(" group by ftme.id_tp_mov_estoque, tab.st_estat_venda, tab.st_hist_compra, mc.vl_total_nf,"
                            " mc.id_nf_comercio");
}

// The three summaries keep documents without class, items or payment type
// out, through their inner joins.
QString SqlResumoClasse(const SelecaoOperacoes& s)
{
    return QStringLiteral(
               "select tco.id_classe_operacao, tco.ds_classe_operacao, count(distinct mc.id_nf_comercio) as qtde_doc,"
               " sum(mci.vl_total_ajustado) as valor_total, sum(mci.qt_produto) as qtde_prod"
               " from mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)")
           + s.juncoes + QStringLiteral(" inner join tab_classe_operacao tco on (tco.id_classe_operacao = tab.id_classe_operacao)")
           + s.condicaoResumos + QLatin1String(kValidosSelecao)
           + QStringLiteral(" group by tco.id_classe_operacao, tco.ds_classe_operacao order by tco.ds_classe_operacao");
}

QString SqlResumoNatureza(const SelecaoOperacoes& s)
{
    return QStringLiteral(
               "select tab.id_nat_operacao, tab.nm_natureza_interno, tab.cd_cfop,"
               " sum(case when mc.vl_icms > 0 then mc.vl_icms else 0 end) as vl_icms, sum(mc.vl_total_nf) as vl_total_nf")
           + baseSelecao(s) + QStringLiteral(" inner join tab_classe_operacao tco on (tco.id_classe_operacao = tab.id_classe_operacao)")
           + s.condicaoResumos + QLatin1String(kValidosSelecao)
           + QStringLiteral(" group by tab.id_nat_operacao, tab.nm_natureza_interno, tab.cd_cfop"
                            " order by tab.nm_natureza_interno");
}

QString SqlResumoFormaPagto(const SelecaoOperacoes& s)
{
    return QStringLiteral(
               "select ftp.id_tp_pagto, ftp.ds_tp_pagto, count(*) as qtde, sum(coalesce(mc.vl_total_nf, 0)) as valor_total")
           + baseSelecao(s) + QStringLiteral(" inner join tab_classe_operacao tco on (tco.id_classe_operacao = tab.id_classe_operacao)"
                                      " inner join fix_tp_pagto ftp on (mc.id_tp_pagto = ftp.id_tp_pagto)")
           + s.condicaoResumos + QLatin1String(kValidosSelecao)
           + QStringLiteral(" group by ftp.id_tp_pagto, ftp.ds_tp_pagto order by ftp.ds_tp_pagto");
}

QString SqlDetalheBloco(DetalheOperacoes d)
{
    // The block's keys as a derived table joined to each table's document
    // index: one index lookup a key (an IN list would OR one bitmap a key
    // into a growing one).
    QStringList chaves;
    for (int i = 1; i <= kDocumentosPorBloco; ++i)
        chaves << QStringLiteral("select cast(:d%1 as integer) as id from rdb$database").arg(i);
    const QString bloco = QStringLiteral(" from (") + chaves.join(QStringLiteral(" union all ")) + QStringLiteral(") b");
    switch (d) {
    case DetalheOperacoes::Produtos:
        return QStringLiteral("select mci.id_nf_comercio, mci.id_nf_comercio_item as id_linha, mci.qt_produto, mci.vl_unitario,"
                              " p.cd_produto, p.nm_produto, (mci.qt_produto * mci.vl_unitario) as total")
               + bloco
               + QStringLiteral(" inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = b.id)"
                                " left join cad_produto p on (p.id_produto = mci.id_produto)");
    case DetalheOperacoes::Servicos:
        return QStringLiteral("select mcs.id_nf_comercio, mcs.id_nf_comercio_servico as id_linha, mcs.ds_servico_nf,"
                              " mcs.qt_servico, mcs.vl_unitario as vl_unitario_servico, mcs.vl_total_servico")
               + bloco + QStringLiteral(" inner join mov_nf_comercio_servico mcs on (mcs.id_nf_comercio = b.id)");
    case DetalheOperacoes::Tecnicos:
        return QStringLiteral("select mcs.id_nf_comercio, mcs.id_nf_comercio_serie as id_linha, mcs.ds_produto, mcs.nm_modelo,"
                              " mcs.no_serie")
               + bloco + QStringLiteral(" inner join mov_nf_comercio_serie mcs on (mcs.id_nf_comercio = b.id)");
    case DetalheOperacoes::Origem:
        return QStringLiteral("select mc.id_nf_comercio, o.id_nf_comercio as id_linha, o.ds_serie_nf, o.nr_nota_fiscal,"
                              " o.dt_emissao, o.vl_total_nf, ot.cd_interno")
               + bloco
               + QStringLiteral(" inner join mov_nf_comercio mc on (mc.id_nf_comercio = b.id)"
                                " inner join mov_nf_comercio o on (o.id_nf_comercio = mc.id_doc_origem)"
                                " left join tab_nat_operacao ot on (ot.id_nat_operacao = o.id_nat_operacao)");
    case DetalheOperacoes::Gerados:
        return QStringLiteral("select g.id_doc_origem as id_nf_comercio, g.id_nf_comercio as id_linha, g.ds_serie_nf,"
                              " g.nr_nota_fiscal, g.dt_emissao, g.vl_total_nf, gt.cd_interno")
               + bloco
               + QStringLiteral(" inner join mov_nf_comercio g on (g.id_doc_origem = b.id)"
                                " left join tab_nat_operacao gt on (gt.id_nat_operacao = g.id_nat_operacao)");
    }
    return QString();
}

ResumoTipo CalculaResumoTipo(Transaction& tr, const SelecaoOperacoes& s)
{
    ResumoTipo r;
    for (platform::db::Rows l = platform::db::stream(tr, SqlResumoTipo(s), s.paramsResumos); !l.eof(); l.next()) {
        const int tipo = l["ID_TP_MOV_ESTOQUE"].asInteger();
        LinhaResumoTipo* alvo = nullptr;
        if (tipo == 1 || tipo == 3 || tipo == 5)
            alvo = l["ST_HIST_COMPRA"].asString() == QLatin1String("S") ? &r.compra : &r.outrasEntradas;
        else if (tipo == 2 || tipo == 4 || tipo == 6)
            alvo = l["ST_ESTAT_VENDA"].asString() == QLatin1String("S") ? &r.venda : &r.outrasSaidas;
        if (!alvo)
            continue;
        ++alvo->qtde;
        alvo->quantidade += l["QT_PRODUTO"].asDecimal();
        alvo->valor += l["VALOR"].asDecimal();
    }
    return r;
}

std::vector<QVariant> ValoresLinha(const platform::db::Query& q)
{
    std::vector<QVariant> linha;
    linha.reserve(std::size_t(q.fieldCount()));
    for (int i = 0; i < q.fieldCount(); ++i) {
        const platform::db::Field f = q.field(i);
        if (f.isNull())
            linha.emplace_back();
        else if (f.info().type == platform::db::FieldType::Numeric)
            linha.push_back(QVariant::fromValue(f.asDecimal()));
        else
            linha.push_back(f.value());
    }
    return linha;
}

LinhasOperacoes LeLinhas(Transaction& tr, const QString& sql, const Params& params)
{
    LinhasOperacoes r;
    platform::db::Rows l = platform::db::stream(tr, sql, params);
    const platform::db::Query& q = l.query();
    for (int i = 0; i < q.fieldCount(); ++i)
        r.colunas << q.field(i).name().toUpper();
    for (; !l.eof(); l.next())
        r.linhas.push_back(ValoresLinha(q));
    return r;
}

LeitorDetalhes::LeitorDetalhes(Transaction& tr) : tr_(tr) {}
LeitorDetalhes::~LeitorDetalhes() = default;

LinhasOperacoes LeitorDetalhes::le(DetalheOperacoes d, const std::vector<int>& ids)
{
    LinhasOperacoes r;
    if (ids.empty())
        return r;
    platform::db::Query* q = nullptr;
    for (auto& [tipo, consulta] : consultas_)
        if (tipo == d)
            q = consulta.get();
    if (!q) {
        auto nova = std::make_unique<platform::db::Query>(tr_.database(), &tr_);
        nova->setSql(SqlDetalheBloco(d));
        nova->setForwardOnly(true);
        q = nova.get();
        consultas_.emplace_back(d, std::move(nova));
    }
    for (std::size_t inicio = 0; inicio < ids.size(); inicio += kDocumentosPorBloco) {
        for (std::size_t i = 0; i < std::size_t(kDocumentosPorBloco); ++i)
            q->setParam(QStringLiteral("d%1").arg(i + 1), inicio + i < ids.size() ? QVariant(ids[inicio + i]) : QVariant());
        q->open();
        if (r.colunas.isEmpty())
            for (int i = 0; i < q->fieldCount(); ++i)
                r.colunas << q->field(i).name().toUpper();
        for (; !q->eof(); q->next())
            r.linhas.push_back(ValoresLinha(*q));
        q->close();
    }
    // The statement leaves the order to the engine (an order on the
    // document index would walk that index whole).
    std::sort(r.linhas.begin(), r.linhas.end(), [](const std::vector<QVariant>& a, const std::vector<QVariant>& b) {
        const qlonglong da = a[0].toLongLong(), db = b[0].toLongLong();
        return da != db ? da < db : a[1].toLongLong() < b[1].toLongLong();
    });
    return r;
}

}  // namespace reports
