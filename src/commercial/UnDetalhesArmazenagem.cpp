#include "commercial/UnDetalhesArmazenagem.h"

#include "commercial/UnManutencaoOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <algorithm>

using platform::Decimal;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;
using platform::db::scalarOr;
using platform::db::Transaction;

namespace commercial {

namespace {

struct OrdemEstoque {
    const char* nome;
    const char* clausula;
};

// The orders of the available stock; the clauses are fixed text.
constexpr OrdemEstoque kOrdensEstoque[] = {
    {"Apresentação + Lote + Menor Qtde", " order by tap.ds_apres_produto, mea.no_lote, mea.qt_est_armazena asc"},
    {"Lote + Menor Qtde", " order by mea.no_lote, mea.qt_est_armazena asc"},
    {"Padrão + Lote", " order by ds_opcao_tabela, mea.no_lote"},
    {"Local + Lote", " order by tla.ds_local_armazena, mea.no_lote"},
    {"Menor Qtde", " order by mea.qt_est_armazena asc"},
    {"Maior Qtde", " order by mea.qt_est_armazena desc"},
    {"Data do Lote", " order by mea.dt_lote"},
};

QString clausulaOrdemEstoque(const QString& ordem)
{
    for (const OrdemEstoque& o : kOrdensEstoque)
        if (ordem == QString::fromUtf8(o.nome))
            return QString::fromLatin1(o.clausula);
    return QStringLiteral(" order by mea.dt_lote");
}

}  // namespace

QStringList OrdensEstoqueArmazenagem()
{
    QStringList l;
    for (const OrdemEstoque& o : kOrdensEstoque)
        l << QString::fromUtf8(o.nome);
    return l;
}

OpcoesLista ApresentacoesArmazenagem(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_apres_produto, coalesce(sg_apres_produto, ds_apres_produto)"
                                       " from tab_apres_produto order by sg_apres_produto"));
}

OpcoesLista PadroesQualidadeArmazenagem(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_opcao_tabela, coalesce(cd_opcao_tabela, ds_opcao_tabela)"
                                       " from tab_opcao_tabela where id_tabela = 51 order by cd_opcao_tabela"));
}

OpcoesLista LocaisDetalhesArmazenagem(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_local_armazena, coalesce(sg_local_armazena, ds_local_armazena)"
                                       " from tab_local_armazena order by sg_local_armazena"));
}

QStringList DadosProdutoArmazenagem(Transaction& tr, int idProduto)
{
    const Rows r = open(tr, QStringLiteral("select nm_produto, cd_produto, cd_produto_fab from cad_produto"
                                           " where id_produto = :id"),
                        {{"id", idProduto}});
    if (r.eof())
        return {QString(), QString(), QString()};
    return {r[0].asString(), r[1].asString(), r[2].asString()};
}

int DocumentoArmazenagemOperacao(Transaction& tr, int idNfComercio)
{
    return scalarOr<int>(tr,
                         QStringLiteral("select first 1 ma.id_armazena from mov_armazena ma where ma.id_nf_comercio = :id"
                                        " order by ma.id_armazena"),
                         {{"id", idNfComercio}}, 0);
}

std::vector<LinhaArmazenagem> LinhasArmazenagem(Transaction& tr, int idArmazena, int idProduto)
{
    std::vector<LinhaArmazenagem> linhas;
    for (Rows r = open(tr,
                       QStringLiteral("select id_armazena_pro, id_apres_produto, no_lote, id_padrao_qualidade,"
                                      " id_local_armazena, qt_armazena_pro from mov_armazena_pro"
                                      " where id_armazena = :doc and id_produto = :produto order by id_armazena_pro"),
                       {{"doc", idArmazena}, {"produto", idProduto}});
         !r.eof(); r.next()) {
        LinhaArmazenagem l;
        l.id = r[0].asInteger();
        l.idApresentacao = r[1].asInteger();
        l.lote = r[2].asString();
        l.idPadrao = r[3].asInteger();
        l.idLocal = r[4].asInteger();
        l.quantidade = r[5].asDecimal();
        linhas.push_back(l);
    }
    return linhas;
}

Decimal QtdeArmazenagemProduto(Transaction& tr, int idArmazena, int idProduto)
{
    return scalarOr<Decimal>(tr,
                             QStringLiteral("select sum(map.qt_armazena_pro) from mov_armazena_pro map"
                                            " where map.id_armazena = :doc and map.id_produto = :produto"),
                             {{"doc", idArmazena}, {"produto", idProduto}}, Decimal());
}

Decimal QtdeProdutoOperacao(Transaction& tr, int idNfComercio, int idProduto)
{
    return scalarOr<Decimal>(tr,
                             QStringLiteral("select sum(mci.qt_produto) from mov_nf_comercio_item mci"
                                            " where mci.id_nf_comercio = :id and mci.id_produto = :produto"),
                             {{"id", idNfComercio}, {"produto", idProduto}}, Decimal());
}

std::vector<EstoqueArmazenagem> EstoqueDisponivelArmazenagem(Transaction& tr, int idNfComercio, int idProduto,
                                                             const QString& ordem)
{
    const int vendedor = scalarOr<int>(
        tr, QStringLiteral("select id_vendedor from mov_nf_comercio where id_nf_comercio = :id"), {{"id", idNfComercio}}, 0);
    // Without a seller no place of kind 2 serves (responsible 0 matches none).
    const QString sql = QStringLiteral(
                            "select mea.id_est_armazena, mea.id_apres_produto, mea.id_local_armazena,"
                            " mea.id_padrao_qualidade, tla.ds_local_armazena, ttp.ds_tp_estoque, tap.ds_apres_produto,"
                            " mea.no_lote, tot.ds_opcao_tabela, mea.qt_est_armazena, mea.dt_lote"
                            " from mov_est_armazena mea"
                            " inner join tab_local_armazena tla on (tla.id_local_armazena = mea.id_local_armazena)"
                            " inner join tab_tp_estoque ttp on (ttp.id_tp_estoque = tla.id_tp_estoque)"
                            " inner join tab_apres_produto tap on (tap.id_apres_produto = mea.id_apres_produto)"
                            " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = mea.id_padrao_qualidade)"
                            " where ((tla.id_tp_estoque = 2 and tla.id_responsavel = :vendedor)"
                            " or (tla.id_tp_estoque <> 2)) and mea.id_produto = :produto")
                        + clausulaOrdemEstoque(ordem);
    std::vector<EstoqueArmazenagem> lista;
    for (Rows r = open(tr, sql, {{"vendedor", vendedor > 0 ? vendedor : -1}, {"produto", idProduto}}); !r.eof();
         r.next()) {
        EstoqueArmazenagem e;
        e.idEstArmazena = r[0].asInteger();
        e.idApresentacao = r[1].asInteger();
        e.idLocal = r[2].asInteger();
        e.idPadrao = r[3].asInteger();
        e.local = r[4].asString();
        e.tipoEstoque = r[5].asString();
        e.apresentacao = r[6].asString();
        e.lote = r[7].asString();
        e.padrao = r[8].asString();
        e.quantidade = r[9].asDecimal();
        e.dataLote = r[10].isNull() ? QDate() : r[10].asDate();
        lista.push_back(e);
    }
    return lista;
}

Decimal QtdePropostaArmazenagem(Decimal disponivel, Decimal diferenca)
{
    if (disponivel.isNegative() || diferenca.isNegative())
        return Decimal();
    return std::min(disponivel, diferenca);
}

std::optional<RecusaLinhaArmazenagem> ValidaLinhaArmazenagem(const LinhaArmazenagem& linha)
{
    if (linha.idApresentacao == 0)
        return RecusaLinhaArmazenagem{QStringLiteral("Apresentação"), QStringLiteral("Informe a Apresentação.")};
    if (linha.lote.trimmed().isEmpty())
        return RecusaLinhaArmazenagem{QStringLiteral("Lote"), QStringLiteral("Informe o Lote.")};
    if (linha.idLocal == 0)
        return RecusaLinhaArmazenagem{QStringLiteral("Local"), QStringLiteral("Informe o Local.")};
    if (linha.quantidade.isZero())
        return RecusaLinhaArmazenagem{QStringLiteral("Qtde"), QStringLiteral("Informe a Quantidade.")};
    return std::nullopt;
}

int GravaLinhaArmazenagem(int idNfComercio, int idArmazena, int idProduto, const LinhaArmazenagem& linha)
{
    if (const auto recusa = ValidaLinhaArmazenagem(linha))
        platform::ui::refuse(recusa->mensagem);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int tipoMov = scalarOr<int>(
        tr, QStringLiteral("select id_tp_mov_estoque from mov_nf_comercio where id_nf_comercio = :id"),
        {{"id", idNfComercio}}, 0);
    const int fator = (tipoMov == 1 || tipoMov == 3 || tipoMov == 5) ? 1 : -1;
    const QVariant padrao = linha.idPadrao != 0 ? QVariant(linha.idPadrao) : QVariant();
    int id = linha.id;
    const platform::db::Params valores = {{"doc", idArmazena},
                                          {"produto", idProduto},
                                          {"apres", linha.idApresentacao},
                                          {"lote", linha.lote.trimmed()},
                                          {"padrao", padrao},
                                          {"local", linha.idLocal},
                                          {"qtde", platform::db::dec(linha.quantidade)},
                                          {"fator", fator}};
    if (id > 0) {
        platform::db::Params p = valores;
        p.emplace_back(QStringLiteral("id"), id);
        exec(tr,
             QStringLiteral("update mov_armazena_pro set id_armazena = :doc, id_produto = :produto,"
                            " id_apres_produto = :apres, no_lote = :lote, id_padrao_qualidade = :padrao,"
                            " id_local_armazena = :local, qt_armazena_pro = :qtde, vl_fator_mov = :fator"
                            " where id_armazena_pro = :id"),
             p);
    } else {
        id = scalarOr<int>(tr,
                           QStringLiteral("insert into mov_armazena_pro (id_armazena, id_produto, id_apres_produto,"
                                          " no_lote, id_padrao_qualidade, id_local_armazena, qt_armazena_pro,"
                                          " vl_fator_mov) values (:doc, :produto, :apres, :lote, :padrao, :local,"
                                          " :qtde, :fator) returning id_armazena_pro"),
                           valores, 0);
    }
    tr.commit();
    return id;
}

void ExcluiLinhaArmazenagem(int idArmazenaPro)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr, QStringLiteral("delete from mov_armazena_pro where id_armazena_pro = :id"), {{"id", idArmazenaPro}});
    tr.commit();
}

void ExcluiArmazenagemProduto(int idArmazena, int idProduto)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr, QStringLiteral("delete from mov_armazena_pro where id_armazena = :doc and id_produto = :produto"),
         {{"doc", idArmazena}, {"produto", idProduto}});
    tr.commit();
}

bool AvisaDiferencaArmazenagem(int situacao, Decimal qtdeProduto, Decimal qtdeArmazenagem)
{
    if (qtdeProduto == qtdeArmazenagem)
        return false;
    return situacao == 1 || situacao == 2 || situacao == 3 || situacao == 5 || situacao == 6;
}

void AtualizaFaseArmazenagem(int idNfComercio)
{
    Transaction& tr = transacaoGeral();
    const int natureza = scalarOr<int>(
        tr, QStringLiteral("select id_nat_operacao from mov_nf_comercio where id_nf_comercio = :id"),
        {{"id", idNfComercio}}, 0);
    const auto conta = [&](int tipoEstoque) {
        return scalarOr<int>(tr,
                             QStringLiteral("select count(*) from mov_armazena_pro map"
                                            " inner join mov_armazena ma on (ma.id_armazena = map.id_armazena)"
                                            " inner join tab_local_armazena tla on"
                                            " (tla.id_local_armazena = map.id_local_armazena)"
                                            " where ma.id_nf_comercio = :id and tla.id_tp_estoque = :tipo"),
                             {{"id", idNfComercio}, {"tipo", tipoEstoque}}, 0);
    };
    QString fase;
    if (conta(4) > 0)
        AtualizaFaseDocumento(-152, natureza, idNfComercio, fase);
    if (conta(5) > 0)
        AtualizaFaseDocumento(-153, natureza, idNfComercio, fase);
}

}  // namespace commercial
