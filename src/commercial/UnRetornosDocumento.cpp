#include "commercial/UnRetornosDocumento.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <limits>
#include <stdexcept>

namespace commercial {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::open;
using platform::db::scalarOr;

namespace {

const QString kSimRetornos = QStringLiteral("S");

int novaChaveRetornos(Transaction& tr, const char* gerador)
{
    return static_cast<int>(platform::db::nextKey(tr, QString::fromLatin1(gerador)));
}

// The event row of a document made here: "Documento: <series> - <number> -
// Emissão: <dd/mm/yyyy> - Valor: <#,##0.00>".
void insereLogControle(Transaction& tr, int evento, int idNfComercio, const QString& numero, const QString& serie,
                       const QDate& data, const Decimal& valor, int usuario)
{
    const QString obs = QStringLiteral("Documento: ") + serie + QStringLiteral(" - ") + numero + QStringLiteral(" - Emissão: ")
                        + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - Valor: ")
                        + platform::formatFloat(valor, QStringLiteral("#,##0.00"));
    const QDateTime agora = shared::agoraEmpresa();
    GravaLogEvento(evento, usuario, idNfComercio, QVariant(), QVariant(), agora, agora, obs, QString(), &tr);
}

void passoRetornos(const std::function<void()>& passo)
{
    if (passo)
        passo();
}

}  // namespace

// --- return of a shipment ------------------------------------------------------------------------------

RetornoRemessaValidado VerificaRetornoRemessa(Transaction& tr, int idNfComercio)
{
    const Rows d = firstRow(tr,
                            QStringLiteral("select mc.id_st_nf, coalesce(mc.id_atualiza_kit, 0), n.st_remessa,"
                                           " coalesce(n.id_nat_oper_dup, 0), dup.st_retorno, dup.id_tp_mov_estoque"
                                           " from mov_nf_comercio mc"
                                           " left join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                           " left join tab_nat_operacao dup on (dup.id_nat_operacao = n.id_nat_oper_dup)"
                                           " where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (d.eof())
        throw std::runtime_error("commercial operation not found");
    RetornoRemessaValidado v;
    if (d[2].asString() != kSimRetornos)
        platform::ui::refuse(QStringLiteral("O documento de origem deve ter Natureza de Operação do tipo Remessa"));
    v.idNatDup = d[3].asInteger();
    if (v.idNatDup <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Natureza de Operação a ser usada na duplicação deste documento. Vide "
                                            "cadastro da Natureza de Operação, na aba Sugestão de Dados, na sub aba "
                                            "Duplicação."));
    if (d[4].asString() != kSimRetornos)
        platform::ui::refuse(QStringLiteral("A Natureza de Operação sugerida para duplicação deste documento deve ser do "
                                            "tipo Retorno. Vide cadastro da Natureza de Operação, na aba Sugestão de "
                                            "Dados, na sub aba Duplicação."));
    v.idTpMovEst = d[5].asInteger();
    v.idViagem = d[1].asInteger() > 0 ? d[1].asInteger() : 0;
    if (v.idViagem > 0) {
        if (platform::db::exists(tr,
                                 QStringLiteral("select 1 from mov_nf_comercio where id_atualiza_kit = :v and"
                                                " id_nf_comercio <> :id and id_st_nf in (1, 2, 6)"),
                                 {{"v", v.idViagem}, {"id", idNfComercio}}))
            platform::ui::refuse(QStringLiteral("Não devem existir documentos com a situação ABERTO, CALCULADO ou EM "
                                                "EDIÇÃO, vinculados a esta viagem"));
    } else {
        platform::ui::showWarning(QStringLiteral("Este documento não está vinculado à nenhuma viagem e o retorno será "
                                                 "integral de todos os produtos"));
    }
    const int situacao = d[0].asInteger();
    if (situacao != 3 && situacao != 5)
        platform::ui::refuse(QStringLiteral("A NF de remessa deve estar com a situação IMPRESSO ou ARQUIVADO"));
    return v;
}

Decimal CalculaQtdeRetorno(Transaction& tr, int idViagem, int idProduto, int idItemExcluido)
{
    const Rows r = firstRow(
        tr,
        QStringLiteral("select coalesce(sum(iif(n.st_remessa = 'S', i.qt_produto, 0)), 0),"
                       " coalesce(sum(iif(n.st_retorno = 'S' and i.id_nf_comercio_item <> :item, i.qt_produto, 0)), 0),"
                       " coalesce(sum(iif(n.id_tp_mov_estoque in (2, 4, 6) and coalesce(n.st_remessa, 'N') <> 'S',"
                       " i.qt_produto, 0)), 0)"
                       " from mov_nf_comercio mc"
                       " inner join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                       " inner join mov_nf_comercio_item i on (i.id_nf_comercio = mc.id_nf_comercio)"
                       " where mc.id_atualiza_kit = :v and mc.id_st_nf in (3, 5) and i.id_produto = :p"),
        {{"item", idItemExcluido}, {"v", idViagem}, {"p", idProduto}});
    if (r.eof())
        return Decimal();
    return r[0].asDecimal() - r[1].asDecimal() - r[2].asDecimal();
}

int GeraRetornoRemessa(int idNfComercio, const RetornoRemessaValidado& v, int usuario, const QDate& hoje,
                       const std::function<void()>& passo)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int idNovo = GeraRetornoRemessa(tr, idNfComercio, v, usuario, hoje, passo);
    tr.commit();
    return idNovo;
}

int GeraRetornoRemessa(Transaction& tr, int idNfComercio, const RetornoRemessaValidado& v, int usuario, const QDate& hoje,
                       const std::function<void()>& passo)
{
    const Rows o = firstRow(tr,
                            QStringLiteral("select ds_serie_nf, nr_nota_fiscal, dt_emissao, vl_total_nf from mov_nf_comercio"
                                           " where id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (o.eof())
        throw std::runtime_error("commercial operation not found");
    const QString serie = o[0].asString().trimmed();
    const QString numero = o[1].isNull() ? QString() : o[1].asString().trimmed();
    const QDate emissao = o[2].isNull() ? QDate() : o[2].asDate();
    const Decimal total = o[3].asDecimal();

    // 1-2. The header, copied and then made the return.
    const int idNovo = novaChaveRetornos(tr, "GEN_MOV_NF_COMERCIO_ID");
    exec(tr, QStringLiteral("execute procedure DUPLICA_NF_COMERCIO(:origem, :novo)"), {{"origem", idNfComercio}, {"novo", idNovo}});
    exec(tr,
         QStringLiteral("update mov_nf_comercio set id_nat_operacao = :nat, nr_nota_fiscal = null, dt_emissao = :hoje,"
                        " dt_saida_entrada = :hoje, id_atualiza_kit = :viagem, id_tp_mov_estoque = :mov,"
                        " ds_nosso_pedido = :nosso, id_doc_origem = :origem, dt_doc_origem = :emissao, vl_frete = 0,"
                        " vl_seguro = 0, vl_out_despesas = 0, vl_produtos = 0, vl_total_nf = 0, no_volumes = 0,"
                        " vl_total_peso_liq = 0, vl_total_peso_brut = 0, dh_duplicado = null, dt_doc_gerado = null,"
                        " id_doc_duplica1 = null, cd_chave_acesso_nfe = null where id_nf_comercio = :id"),
         {{"nat", v.idNatDup},
          {"hoje", hoje},
          {"viagem", v.idViagem > 0 ? QVariant(v.idViagem) : QVariant()},
          {"mov", v.idTpMovEst},
          {"nosso", QString(serie + QLatin1Char(' ') + numero).left(30)},
          {"origem", idNfComercio},
          {"emissao", emissao.isValid() ? QVariant(emissao) : QVariant()},
          {"id", idNovo}});
    // Open, through the situation's routine: not the origin's cancellation.
    shared::GravaSituacaoDocumento(tr, idNovo, 1);

    // 3. The source items: the shipment's, then those of the trip's other
    // printed shipments whose product the shipment does not carry.
    struct ItemFonte {
        int item;
        int produto;
        Decimal unitario;
    };
    std::vector<ItemFonte> fontes;
    QString sql = QStringLiteral("select i.id_nf_comercio_item, i.id_produto, i.vl_unitario, 0 as grupo"
                                 " from mov_nf_comercio_item i where i.id_nf_comercio = :id");
    Params p{{"id", idNfComercio}};
    if (v.idViagem > 0) {
        sql += QStringLiteral(" union all select i.id_nf_comercio_item, i.id_produto, i.vl_unitario, 1 as grupo"
                              " from mov_nf_comercio mc"
                              " inner join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                              " inner join mov_nf_comercio_item i on (i.id_nf_comercio = mc.id_nf_comercio)"
                              " where mc.id_atualiza_kit = :v and mc.id_nf_comercio <> :id and n.st_remessa = 'S'"
                              " and mc.id_st_nf in (3, 5) and not exists (select 1 from mov_nf_comercio_item s"
                              " where s.id_nf_comercio = :id and s.id_produto = i.id_produto)");
        p.emplace_back(QStringLiteral("v"), v.idViagem);
    }
    sql += QStringLiteral(" order by 4, 1");
    for (Rows r = open(tr, sql, p); !r.eof(); r.next())
        fontes.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asDecimal()});

    // 4. One item per product, from the first source item read.
    QSet<int> copiados;
    for (const ItemFonte& f : fontes) {
        if (copiados.contains(f.produto))
            continue;
        copiados.insert(f.produto);
        const int idItem = novaChaveRetornos(tr, "GEN_MOV_NF_COMERCIO_ITEM_ID");
        exec(tr, QStringLiteral("execute procedure DUPLICA_NF_COMERCIO_ITEM(:nf, :item, :anterior)"),
             {{"nf", idNovo}, {"item", idItem}, {"anterior", f.item}});
        if (v.idViagem > 0) {
            const Decimal qtde = CalculaQtdeRetorno(tr, v.idViagem, f.produto, idItem).rounded(3);
            exec(tr, QStringLiteral("update mov_nf_comercio_item set qt_produto = :q, vl_total = :t where id_nf_comercio_item = :item"),
                 {{"q", dec(qtde)}, {"t", dec((qtde * f.unitario).rounded(2))}, {"item", idItem}});
        }
        passoRetornos(passo);
    }

    // 5. The shipments' pending exit is over.
    exec(tr, QStringLiteral("update mov_nf_comercio set id_tp_mov_estoque = 6 where id_nf_comercio = :id and id_tp_mov_estoque = 4"),
         {{"id", idNfComercio}});
    if (v.idViagem > 0)
        exec(tr,
             QStringLiteral("update mov_nf_comercio set id_tp_mov_estoque = 6 where id_atualiza_kit = :v and"
                            " id_tp_mov_estoque = 4 and id_nat_operacao in (select n.id_nat_operacao from tab_nat_operacao n"
                            " where n.st_remessa = 'S')"),
             {{"v", v.idViagem}});

    // 6. The event rows.
    insereLogControle(tr, 10, idNfComercio, numero, serie, emissao, total, usuario);
    insereLogControle(tr, 1, idNovo, numero, serie, hoje, total, usuario);
    return idNovo;
}

// --- raw-material write-off ----------------------------------------------------------------------------

void ValidaBaixaMateriaPrima(Transaction& tr, int idNfComercio)
{
    const Rows d = firstRow(tr,
                            QStringLiteral("select mc.id_st_nf, coalesce(n.id_nat_oper_dup, 0) from mov_nf_comercio mc"
                                           " left join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                           " where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (d.eof())
        throw std::runtime_error("commercial operation not found");
    if (d[0].asInteger() != 3 && d[0].asInteger() != 5)
        platform::ui::refuse(QStringLiteral("O documento deve estar com a situação IMPRESSO ou ARQUIVADO"));
    if (d[1].asInteger() == 0)
        platform::ui::refuse(QStringLiteral("Não foi possivel gerar a baixa do estoque pois não foi informado a Natureza de "
                                            "Operação para Duplicação."));
}

std::vector<LinhaBaixaMateriaPrima> CarregaComposicaoItens(Transaction& tr, int idNfComercio,
                                                          const std::function<void(const QString&)>& produto)
{
    const bool perdas =
        scalarOr<QString>(tr,
                          QStringLiteral("select n.st_incluir_perda_duplica from mov_nf_comercio mc inner join"
                                         " tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                         " where mc.id_nf_comercio = :id"),
                          {{"id", idNfComercio}}, QString())
        == kSimRetornos;
    const Decimal cem(100);
    const auto fator = [&](const Decimal& perda) {
        return perdas ? (Decimal(1) + perda / cem).rounded(4) : Decimal(1);
    };

    struct Produto {
        int item;
        int id;
        Decimal quantidade;
        QString codigo;
    };
    std::vector<Produto> produtos;
    for (Rows r = open(tr,
                       QStringLiteral("select i.id_nf_comercio_item, i.id_produto, sum(i.qt_produto), p.cd_produto,"
                                      " coalesce(p.po_perda_estoque, 0) from mov_nf_comercio_item i"
                                      " inner join cad_produto p on (p.id_produto = i.id_produto)"
                                      " where i.id_nf_comercio = :id"
                                      " group by i.id_nf_comercio_item, i.id_produto, p.cd_produto, p.po_perda_estoque"
                                      " order by i.id_nf_comercio_item"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next())
        produtos.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asDecimal() * fator(r[4].asDecimal()),
                            r[3].asString().trimmed()});

    std::vector<LinhaBaixaMateriaPrima> linhas;
    // Raw materials, then inputs, of each product in the document's order.
    static const char* const composicoes[][3] = {
        {"tab_produto_materia_prima", "id_materia_prima", "qt_utilizada"},
        {"tab_produto_insumo", "id_insumo", "qt_utilizado"},
    };
    for (const Produto& pr : produtos) {
        if (produto)
            produto(pr.codigo);
        for (int c = 0; c < 2; ++c) {
            const QString tabela = QString::fromLatin1(composicoes[c][0]);
            const QString coluna = QString::fromLatin1(composicoes[c][1]);
            const QString qtde = QString::fromLatin1(composicoes[c][2]);
            for (Rows r = open(tr,
                               QStringLiteral("select m.%2, sum(m.%3), p.cd_produto,"
                                              " coalesce(nullif(trim(p.ds_produto_nf), ''), p.nm_produto),"
                                              " p.st_controlar_estoque, coalesce(p.po_perda_estoque, 0)"
                                              " from %1 m inner join cad_produto p on (p.id_produto = m.%2)"
                                              " where m.id_produto = :p"
                                              " group by m.%2, p.cd_produto, p.ds_produto_nf, p.nm_produto,"
                                              " p.st_controlar_estoque, p.po_perda_estoque order by m.%2")
                                   .arg(tabela, coluna, qtde),
                               {{"p", pr.id}});
                 !r.eof(); r.next()) {
                LinhaBaixaMateriaPrima l;
                l.idItemOrigem = pr.item;
                l.idProduto = r[0].asInteger();
                l.quantidade = pr.quantidade * r[1].asDecimal() * fator(r[5].asDecimal());
                l.codigo = r[2].asString().trimmed();
                l.descricao = r[3].asString().trimmed();
                l.controlaEstoque = r[4].asString();
                l.tipo = c == 0 ? QStringLiteral("M") : QStringLiteral("I");
                linhas.push_back(l);
            }
        }
    }
    return linhas;
}

int GeraDocumentoBaixaMateriaPrima(Transaction& tr, int idNfComercio, const std::vector<LinhaBaixaMateriaPrima>& linhas)
{
    const Rows o = firstRow(tr,
                            QStringLiteral("select mc.id_empresa, mc.id_destinatario_remetente, mc.dt_emissao,"
                                           " mc.dt_saida_entrada, mc.ds_serie_nf, mc.nr_nota_fiscal, d.id_nat_operacao,"
                                           " d.id_tp_mov_estoque, coalesce(d.id_tp_preco, 0), coalesce(d.id_tp_registro_sped, 0)"
                                           " from mov_nf_comercio mc"
                                           " inner join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                           " inner join tab_nat_operacao d on (d.id_nat_operacao = n.id_nat_oper_dup)"
                                           " where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (o.eof())
        platform::ui::refuse(QStringLiteral("Não foi possivel gerar a baixa do estoque pois não foi informado a Natureza de "
                                            "Operação para Duplicação."));
    const int idNovo = novaChaveRetornos(tr, "GEN_MOV_NF_COMERCIO_ID");
    const QString nosso = o[4].asString().trimmed() + QLatin1Char(' ') + (o[5].isNull() ? QString() : o[5].asString().trimmed());
    exec(tr,
         QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_destinatario_remetente, id_st_nf,"
                        " dt_emissao, dt_saida_entrada, id_nat_operacao, id_tp_mov_estoque, id_tp_pagto, ds_nosso_pedido)"
                        " values (:id, :empresa, :dest, 1, :emissao, :saida, :nat, :mov, 0, :nosso)"),
         {{"id", idNovo},
          {"empresa", o[0].value()},
          {"dest", o[1].value()},
          {"emissao", o[2].value()},
          {"saida", o[3].value()},
          {"nat", o[6].asInteger()},
          {"mov", o[7].value()},
          {"nosso", nosso.left(30)}});

    // The price column the type names (1 to 6); any other kind prices 0.
    static const char* const precos[] = {"vl_compra", "vl_custo", "vl_minimo", "vl_maximo", "vl_atacado", "vl_venda"};
    const int tipoPreco = o[8].asInteger();
    const bool vinculaItem = o[9].asInteger() == -352;
    for (const LinhaBaixaMateriaPrima& l : linhas) {
        if (l.quantidade <= Decimal())
            continue;
        const Decimal qtde = l.quantidade.rounded(3);
        Decimal unitario;
        if (tipoPreco >= 1 && tipoPreco <= 6)
            unitario = scalarOr<Decimal>(tr,
                                         QStringLiteral("select coalesce(%1, 0) from cad_produto where id_produto = :p")
                                             .arg(QString::fromLatin1(precos[tipoPreco - 1])),
                                         {{"p", l.idProduto}}, Decimal());
        exec(tr,
             QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, po_comissao, nm_produto,"
                            " id_produto, qt_produto, vl_unitario, vl_total, id_item_origem)"
                            " values (:item, :nf, 0, :nome, :produto, :q, :unitario, :total, :origem)"),
             {{"item", novaChaveRetornos(tr, "GEN_MOV_NF_COMERCIO_ITEM_ID")},
              {"nf", idNovo},
              {"nome", l.descricao.left(120)},
              {"produto", l.idProduto},
              {"q", dec(qtde)},
              {"unitario", dec(unitario)},
              {"total", dec((qtde * unitario).rounded(2))},
              {"origem", vinculaItem ? QVariant(l.idItemOrigem) : QVariant()}});
    }
    return idNovo;
}

int BaixaEstoqueMateriaPrima(int idNfComercio, const std::function<void(const QString&)>& produto)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    ValidaBaixaMateriaPrima(tr, idNfComercio);
    const int idNovo = GeraDocumentoBaixaMateriaPrima(tr, idNfComercio, CarregaComposicaoItens(tr, idNfComercio, produto));
    tr.commit();
    return idNovo;
}

// --- return of a remittance ----------------------------------------------------------------------------

OpcoesLista EmpresasRetorno(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S'"
                                       " order by nm_pesquisa, id_pessoa"));
}

OpcoesLista NaturezasEntradaRetorno(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_nat_operacao, nm_natureza_interno from tab_nat_operacao"
                                       " where id_tp_mov_estoque = 1 order by nm_natureza_interno, id_nat_operacao"));
}

int EmpresaPadraoRetorno(Transaction& tr)
{
    return scalarOr<int>(tr, QStringLiteral("select first 1 coalesce(id_empresa, 0) from tab_parametro order by id_parametro"),
                         {}, 0);
}

int GeraRetornoNossoPedido(const PedidoRetornoRemessa& pedido)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int idNovo = GeraRetornoNossoPedido(tr, pedido);
    tr.commit();
    return idNovo;
}

int GeraRetornoNossoPedido(Transaction& tr, const PedidoRetornoRemessa& pedido)
{
    bool ok = false;
    const qint64 numero = pedido.numero.trimmed().toLongLong(&ok);
    if (!ok || numero <= 0 || numero > std::numeric_limits<int>::max())
        platform::ui::refuse(QStringLiteral("Informe o Número do Documento de remessa com algarismos."));
    const Rows rem = firstRow(tr,
                              QStringLiteral("select first 1 id_nf_comercio, ds_nosso_pedido, ds_serie_nf from mov_nf_comercio"
                                             " where nr_nota_fiscal = :n and id_empresa = :e and ds_serie_nf = :s and"
                                             " id_tp_mov_estoque = 2 order by id_nf_comercio"),
                              {{"n", static_cast<int>(numero)}, {"e", pedido.idEmpresa}, {"s", pedido.serie.trimmed()}});
    if (rem.eof())
        platform::ui::refuse(QStringLiteral("Documento de Remessa não encontrado."), platform::ui::Icon::Error);
    const int idRemessa = rem[0].asInteger();
    const QString chave = rem[1].asString().trimmed();
    const QString serie = rem[2].asString().trimmed();
    if (chave.startsWith(QLatin1Char('*'))
        || platform::db::exists(tr, QStringLiteral("select 1 from mov_nf_retorno_remessa where id_nf_comercio_remessa = :r"),
                                {{"r", idRemessa}}))
        platform::ui::refuse(QStringLiteral("Este documento de Retorno de Remessa já foi gerado"), platform::ui::Icon::Error);
    if (chave.isEmpty())
        platform::ui::refuse(QStringLiteral("O documento de remessa não tem o Nosso Pedido informado: sem ele as vendas da "
                                            "remessa não podem ser encontradas."),
                             platform::ui::Icon::Error);

    // Remitted, product by product in product order; a later row's price wins.
    struct Vaga {
        int produto;
        QString nome;
        Decimal quantidade;
        Decimal unitario;
    };
    std::vector<Vaga> vagas;
    QHash<int, int> indice;
    for (Rows r = open(tr,
                       QStringLiteral("select id_produto, nm_produto, qt_produto, vl_unitario from mov_nf_comercio_item"
                                      " where id_nf_comercio = :r order by id_produto, id_nf_comercio_item"),
                       {{"r", idRemessa}});
         !r.eof(); r.next()) {
        const int produto = r[0].asInteger();
        auto it = indice.find(produto);
        if (it == indice.end()) {
            it = indice.insert(produto, static_cast<int>(vagas.size()));
            vagas.push_back({produto, r[1].asString(), Decimal(), Decimal()});
        }
        Vaga& v = vagas[static_cast<size_t>(*it)];
        v.quantidade += r[2].asDecimal();
        v.unitario = r[3].asDecimal();
    }

    // Sold: the company's other exits under the same "Nosso Pedido".
    for (Rows r = open(tr,
                       QStringLiteral("select i.id_produto, sum(i.qt_produto) from mov_nf_comercio mc"
                                      " inner join mov_nf_comercio_item i on (i.id_nf_comercio = mc.id_nf_comercio)"
                                      " where mc.ds_nosso_pedido = :chave and mc.id_empresa = :e and mc.id_tp_mov_estoque = 2"
                                      " and mc.id_nf_comercio <> :r and (mc.nr_nota_fiscal is null or mc.nr_nota_fiscal <> :n)"
                                      " group by i.id_produto"),
                       {{"chave", chave}, {"e", pedido.idEmpresa}, {"r", idRemessa}, {"n", static_cast<int>(numero)}});
         !r.eof(); r.next()) {
        const auto it = indice.constFind(r[0].asInteger());
        if (it != indice.cend())
            vagas[static_cast<size_t>(*it)].quantidade -= r[1].asDecimal();
    }

    Decimal total;
    for (const Vaga& v : vagas)
        if (v.quantidade > Decimal())
            total += (v.quantidade * v.unitario).rounded(2);

    const int idNovo = novaChaveRetornos(tr, "GEN_MOV_NF_COMERCIO_ID");
    exec(tr,
         QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_destinatario_remetente, id_st_nf,"
                        " ds_serie_nf, dt_emissao, dt_saida_entrada, id_nat_operacao, id_tp_mov_estoque, vl_produtos,"
                        " vl_total_nf) values (:id, :e, :e, 2, :serie, :data, :data, :nat, 1, :total, :total)"),
         {{"id", idNovo},
          {"e", pedido.idEmpresa},
          {"serie", serie},
          {"data", pedido.data},
          {"nat", pedido.idNatRetorno},
          {"total", dec(total)}});
    for (const Vaga& v : vagas) {
        if (v.quantidade <= Decimal())
            continue;
        exec(tr,
             QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, id_produto, nm_produto,"
                            " po_comissao, qt_produto, vl_unitario, vl_custo_real, vl_total)"
                            " values (:item, :nf, :produto, :nome, 0, :q, :unitario, :unitario, :total)"),
             {{"item", novaChaveRetornos(tr, "GEN_MOV_NF_COMERCIO_ITEM_ID")},
              {"nf", idNovo},
              {"produto", v.produto},
              {"nome", v.nome},
              {"q", dec(v.quantidade)},
              {"unitario", dec(v.unitario)},
              {"total", dec((v.quantidade * v.unitario).rounded(2))}});
    }
    exec(tr,
         QStringLiteral("insert into mov_nf_retorno_remessa (id_retorno_remessa, id_nf_comercio_remessa,"
                        " id_nf_comercio_retorno, dh_geracao, id_usuario) values (:id, :r, :novo, :agora, :u)"),
         {{"id", novaChaveRetornos(tr, "GEN_MOV_NF_RETORNO_REMESSA_ID")},
          {"r", idRemessa},
          {"novo", idNovo},
          {"agora", shared::agoraEmpresa()},
          {"u", pedido.usuario > 0 ? QVariant(pedido.usuario) : QVariant()}});
    return idNovo;
}

}  // namespace commercial
