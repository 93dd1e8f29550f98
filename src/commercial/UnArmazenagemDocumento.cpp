#include "commercial/UnArmazenagemDocumento.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace commercial {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;

namespace {

const QString kS = QStringLiteral("S");
constexpr int kLocalEmFalta = -1;
constexpr int kTipoEstoqueEmFalta = 5;

QVariant inteiroOuNulo(int v) { return v == 0 ? QVariant() : QVariant(v); }
QVariant textoOuNulo(const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); }

// The operation and its type as the storage documents need them.
struct OperacaoArmazenagem {
    int id = 0;
    int idTpMovEstoque = 0;
    QString dsSerieNf;
    int nrNotaFiscal = 0;
    QDate dtSaidaEntrada, dtEmissao;
    int idDestinatario = 0, idVendedor = 0, idEmpresa = 0, idLocalArmazena = 0;
    QString dsPedidoCliente;
    QString stAtualizaEstoqueArmazenagem;
    int idMotivoEntrada = 0, idMotivoSaida = 0, idLocalEntrada = 0, idLocalSaida = 0;

    bool entrada() const { return EntradaArmazenagem(idTpMovEstoque); }
    int motivoProprio() const { return entrada() ? idMotivoEntrada : idMotivoSaida; }
};

const QString kSelecaoOperacao = QStringLiteral(
    "select mc.id_nf_comercio, mc.id_tp_mov_estoque, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_saida_entrada, mc.dt_emissao,"
    " mc.id_destinatario_remetente, mc.id_vendedor, mc.id_empresa, mc.id_local_armazena, mc.ds_pedido_cliente,"
    " nat.st_atualiza_estoque_armazenagem, nat.id_motivo_entrada_armazenagem, nat.id_motivo_saida_armazenagem,"
    " nat.id_local_armazena_entrada, nat.id_local_armazena_saida"
    " from mov_nf_comercio mc left join tab_nat_operacao nat on (nat.id_nat_operacao = mc.id_nat_operacao) ");

OperacaoArmazenagem leOperacao(Rows& r)
{
    OperacaoArmazenagem o;
    auto data = [&](int i) { return r[i].isNull() ? QDate() : r[i].asDate(); };
    o.id = r[0].asInteger();
    o.idTpMovEstoque = r[1].asInteger();
    o.dsSerieNf = r[2].asString();
    o.nrNotaFiscal = r[3].asInteger();
    o.dtSaidaEntrada = data(4);
    o.dtEmissao = data(5);
    o.idDestinatario = r[6].asInteger();
    o.idVendedor = r[7].asInteger();
    o.idEmpresa = r[8].asInteger();
    o.idLocalArmazena = r[9].asInteger();
    o.dsPedidoCliente = r[10].asString();
    o.stAtualizaEstoqueArmazenagem = r[11].asString();
    o.idMotivoEntrada = r[12].asInteger();
    o.idMotivoSaida = r[13].asInteger();
    o.idLocalEntrada = r[14].asInteger();
    o.idLocalSaida = r[15].asInteger();
    return o;
}

std::optional<OperacaoArmazenagem> operacao(Transaction& tr, int idNfComercio)
{
    Rows r = open(tr, kSelecaoOperacao + QStringLiteral("where mc.id_nf_comercio = :id"), {{"id", idNfComercio}});
    if (r.eof())
        return std::nullopt;
    return leOperacao(r);
}

// NO_DOCUMENTO: the operation's number, its key when it has none.
int numeroDocumento(const OperacaoArmazenagem& o) { return o.nrNotaFiscal != 0 ? o.nrNotaFiscal : o.id; }

// Inserts a storage header; its key from the table's generator.
int insereCabecalho(Transaction& tr, const OperacaoArmazenagem& o, int tipo, const QVariant& tpDocumento, int motivo,
                    int cliFor, const QVariant& referencia)
{
    const int chave = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_ARMAZENA_ID")));
    exec(tr,
         QStringLiteral("insert into mov_armazena (id_armazena, tp_documento, no_documento, id_motivo, dt_movimento,"
                        " id_cli_for, no_referencia, id_vendedor, id_nf_comercio, tp_nf_comercio) values (:chave, :tipodoc,"
                        " :numero, :motivo, :data, :clifor, :referencia, :vendedor, :id, :tipo)"),
         {{"chave", chave},
          {"tipodoc", tpDocumento},
          {"numero", numeroDocumento(o)},
          {"motivo", inteiroOuNulo(motivo)},
          {"data", o.dtSaidaEntrada.isValid() ? QVariant(o.dtSaidaEntrada) : QVariant()},
          {"clifor", inteiroOuNulo(cliFor)},
          {"referencia", referencia},
          {"vendedor", inteiroOuNulo(o.idVendedor)},
          {"id", o.id},
          {"tipo", tipo}});
    return chave;
}

// InsereDocArmazenagem: the operation's own document.
int insereDocArmazenagem(Transaction& tr, const OperacaoArmazenagem& o)
{
    const QVariant tipoDoc = o.nrNotaFiscal != 0 ? textoOuNulo(o.dsSerieNf) : QVariant(QStringLiteral("ID"));
    insereCabecalho(tr, o, 1, tipoDoc, o.motivoProprio(), o.idDestinatario, textoOuNulo(o.dsPedidoCliente));
    return RetornaIdArmazenagemOperacao(tr, o.id, 1);
}

// InsereDocArmazenagemDestinatario: the exit counterpart of an entry.
int insereDocArmazenagemDestinatario(Transaction& tr, const OperacaoArmazenagem& o)
{
    exec(tr, QStringLiteral("delete from mov_armazena where id_nf_comercio = :id and tp_nf_comercio = 2 and id_motivo = :motivo"),
         {{"id", o.id}, {"motivo", o.idMotivoSaida}});
    insereCabecalho(tr, o, 2, textoOuNulo(o.dsSerieNf), o.idMotivoSaida, o.idDestinatario,
                    textoOuNulo(o.dsPedidoCliente.left(30).trimmed()));
    return RetornaIdArmazenagemOperacao(tr, o.id, 2);
}

// InsereDocArmazenagemEmpresa: the entry counterpart of an exit, in our company's name.
int insereDocArmazenagemEmpresa(Transaction& tr, const OperacaoArmazenagem& o)
{
    exec(tr, QStringLiteral("delete from mov_armazena where id_nf_comercio = :id and tp_nf_comercio = 2 and id_motivo = :motivo"),
         {{"id", o.id}, {"motivo", o.idMotivoEntrada}});
    insereCabecalho(tr, o, 2, textoOuNulo(o.dsSerieNf), o.idMotivoEntrada, o.idEmpresa, textoOuNulo(o.dsPedidoCliente));
    return RetornaIdArmazenagemOperacao(tr, o.id, 2);
}

// The storage lines, one prepared insert for all of them.
class InsercaoLinhas {
public:
    explicit InsercaoLinhas(Transaction& tr) : q_(tr.database(), &tr)
    {
        q_.setSql(QStringLiteral(
            "insert into mov_armazena_pro (id_armazena, id_produto, id_apres_produto, id_local_armazena,"
            " id_padrao_qualidade, qt_armazena_pro, vl_fator_mov, no_lote) values (:armazena, :produto, :apres, :local,"
            " :qualidade, :qtde, :fator, :lote)"));
    }
    void insere(int armazena, int produto, int apresentacao, int local, const QVariant& qualidade, Decimal qtde, int fator,
                const QVariant& lote)
    {
        platform::db::bind(q_, {{"armazena", armazena},
                                {"produto", produto},
                                {"apres", apresentacao},
                                {"local", local},
                                {"qualidade", qualidade},
                                {"qtde", dec(qtde)},
                                {"fator", fator},
                                {"lote", lote}});
        q_.exec();
    }

private:
    platform::db::Query q_;
};

// The defaults of the storage lines (tab_parametro).
struct PadroesArmazenagem {
    int idApresentacao = 0;
    int idQualidade = 0;
    bool loteDataEmissao = false;
};

PadroesArmazenagem lePadroes(Transaction& tr)
{
    PadroesArmazenagem p;
    Rows r = open(tr, QStringLiteral("select id_apres_produto, id_padrao_qualidade, st_grava_lote_dt_emissao from tab_parametro"
                                     " where id_parametro = 1"));
    if (!r.eof()) {
        p.idApresentacao = r[0].asInteger();
        p.idQualidade = r[1].asInteger();
        p.loteDataEmissao = r[2].asString() == kS;
    }
    return p;
}

// A stock row an exit may take from, with what the earlier lines left of it.
struct LinhaEstoque {
    int idApresentacao = 0;
    int idLocal = 0;
    QVariant idQualidade;
    QVariant noLote;
    Decimal disponivel;
};

// The stock rows of every product of the operation, in the order the exit
// takes them: one statement for the whole operation.
QHash<int, std::vector<LinhaEstoque>> leEstoqueSaida(Transaction& tr, const OperacaoArmazenagem& o)
{
    QHash<int, std::vector<LinhaEstoque>> estoque;
    Rows r = open(tr,
                  QStringLiteral(
                      "select mea.id_produto, mea.id_apres_produto, mea.id_local_armazena, mea.id_padrao_qualidade,"
                      " mea.no_lote, mea.qt_est_armazena from (select distinct id_produto from mov_nf_comercio_item"
                      " where id_nf_comercio = :id) p inner join mov_est_armazena mea on (mea.id_produto = p.id_produto)"
                      " inner join tab_local_armazena tla on (tla.id_local_armazena = mea.id_local_armazena)"
                      " inner join tab_tp_estoque tte on (tte.id_tp_estoque = tla.id_tp_estoque)"
                      " inner join tab_apres_produto tap on (tap.id_apres_produto = mea.id_apres_produto)"
                      " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = mea.id_padrao_qualidade)"
                      " where mea.qt_est_armazena > 0 and coalesce(tte.st_disponivel_venda, '') <> 'N'"
                      " and ((tla.id_tp_estoque = 2 and :vendedor <> 0 and tla.id_responsavel = :vendedor)"
                      " or tla.id_tp_estoque <> 2)"
                      " order by mea.id_produto, tte.ds_tp_estoque, tap.ds_apres_produto, mea.no_lote,"
                      " tot.ds_opcao_tabela, mea.qt_est_armazena"),
                  {{"id", o.id}, {"vendedor", o.idVendedor}});
    for (; !r.eof(); r.next()) {
        LinhaEstoque l;
        l.idApresentacao = r[1].asInteger();
        l.idLocal = r[2].asInteger();
        l.idQualidade = r[3].value();
        l.noLote = r[4].value();
        l.disponivel = r[5].asDecimal();
        estoque[r[0].asInteger()].push_back(l);
    }
    return estoque;
}

// The shortage place, created on first need.
void garanteLocalEmFalta(Transaction& tr, int idEmpresa)
{
    if (platform::db::exists(tr, QStringLiteral("select 1 from tab_local_armazena where id_local_armazena = :local"),
                             {{"local", kLocalEmFalta}}))
        return;
    exec(tr,
         QStringLiteral("insert into tab_local_armazena (id_local_armazena, ds_local_armazena, id_tp_estoque, id_responsavel)"
                        " values (:local, 'EM FALTA', :tipo, :responsavel)"),
         {{"local", kLocalEmFalta}, {"tipo", kTipoEstoqueEmFalta}, {"responsavel", inteiroOuNulo(idEmpresa)}});
}

QString mensagemQuantidade(int tipoVerificacao, int noItem)
{
    if (tipoVerificacao == 1)
        return QStringLiteral("Este documento não pode ser calculado pois no item %1 a qtde indicada para a armazenagem não"
                              " confere com a qtde informada nesta operação. Altere a qtde nos Detalhes da Armazenagem na"
                              " aba 2 ou exclua o documento da armazenagem na aba 9.")
            .arg(noItem);
    return QStringLiteral("Este documento não poderá ser impresso: No item %1 da aba 2 Produtos, a quantidade informada"
                          " para movimentação na armazenagem está diferente da quantidade informada neste documento."
                          " Regularize esta situação para que não haja divergência entre o estoque físico e contábil.")
        .arg(noItem);
}

void confereQuantidade(Decimal documento, Decimal armazenagem1, Decimal armazenagem2, int situacao, int noItem,
                       int tipoVerificacao, bool imprimirDocAux)
{
    if (documento == armazenagem1 && documento == armazenagem2)
        return;
    if (situacao == 1 || !imprimirDocAux)
        platform::ui::refuse(mensagemQuantidade(tipoVerificacao, noItem));
}

// Sums per product of one statement of (product, quantity) rows.
QHash<int, Decimal> somasPorProduto(Transaction& tr, const QString& sql, int id)
{
    QHash<int, Decimal> somas;
    for (Rows r = open(tr, sql, {{"id", id}}); !r.eof(); r.next())
        somas[r[0].asInteger()] = r[1].asDecimal();
    return somas;
}

}  // namespace

bool EntradaArmazenagem(int idTpMovEstoque) { return idTpMovEstoque == 1 || idTpMovEstoque == 3 || idTpMovEstoque == 5; }

int RetornaIdArmazenagemOperacao(Transaction& tr, int idNfComercio, int tipo)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral("select first 1 id_armazena from mov_armazena where id_nf_comercio = :id"
                                                      " and tp_nf_comercio = :tipo order by id_armazena"),
                                       {{"id", idNfComercio}, {"tipo", tipo}}, 0);
}

void DefineLocaisArmazenagem(Transaction& tr, int idNfComercio)
{
    const std::optional<OperacaoArmazenagem> o = operacao(tr, idNfComercio);
    if (!o || o->stAtualizaEstoqueArmazenagem != kS || o->idLocalArmazena != 0)
        return;
    const int local = o->entrada() ? o->idLocalSaida : o->idLocalEntrada;
    if (local < 1)
        return;
    exec(tr, QStringLiteral("update mov_nf_comercio set id_local_armazena = :local where id_nf_comercio = :id"),
         {{"local", local}, {"id", idNfComercio}});
}

void AtualizaDocArmazenagem(Transaction& tr, int idArmazena)
{
    Rows r = open(tr, kSelecaoOperacao + QStringLiteral("inner join mov_armazena ma on (ma.id_nf_comercio = mc.id_nf_comercio)"
                                                        " where ma.id_armazena = :armazena"),
                  {{"armazena", idArmazena}});
    if (r.eof())
        return;
    const OperacaoArmazenagem o = leOperacao(r);
    exec(tr,
         QStringLiteral("update mov_armazena set tp_documento = :tipodoc, no_documento = :numero, id_motivo = :motivo,"
                        " dt_movimento = :data, id_cli_for = :clifor, no_referencia = :referencia, id_vendedor = :vendedor"
                        " where id_armazena = :armazena"),
         {{"tipodoc", textoOuNulo(o.dsSerieNf.trimmed())},
          {"numero", numeroDocumento(o)},
          {"motivo", inteiroOuNulo(o.motivoProprio())},
          {"data", o.dtSaidaEntrada.isValid() ? QVariant(o.dtSaidaEntrada) : QVariant()},
          {"clifor", inteiroOuNulo(o.idDestinatario)},
          {"referencia", textoOuNulo(o.dsPedidoCliente)},
          {"vendedor", inteiroOuNulo(o.idVendedor)},
          {"armazena", idArmazena}});
}

void ExcluiDocArmazenagem(Transaction& tr, int idArmazena)
{
    exec(tr, QStringLiteral("delete from mov_armazena where id_armazena = :armazena"), {{"armazena", idArmazena}});
}

DocumentosArmazenagem AtualizaDocumentosArmazenagem(Transaction& tr, int idNfComercio)
{
    DocumentosArmazenagem d;
    const std::optional<OperacaoArmazenagem> op = operacao(tr, idNfComercio);
    if (!op)
        return d;
    const OperacaoArmazenagem& o = *op;
    d.idArmazenagem = RetornaIdArmazenagemOperacao(tr, idNfComercio, 1);
    // The counterpart is rebuilt from the lines.
    exec(tr, QStringLiteral("delete from mov_armazena where id_nf_comercio = :id and tp_nf_comercio = 2"), {{"id", idNfComercio}});
    if (o.stAtualizaEstoqueArmazenagem != kS)
        return d;

    struct Linha {
        int noItem = 0;
        int idProduto = 0;
        Decimal qtde;
    };
    std::vector<Linha> linhas;
    for (Rows r = open(tr,
                       QStringLiteral("select no_item, id_produto, qt_produto from mov_nf_comercio_item where id_nf_comercio = :id"
                                      " order by no_item, id_nf_comercio_item"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next())
        linhas.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asDecimal()});
    if (linhas.empty())
        return d;

    const bool entrada = o.entrada();
    const bool novo = d.idArmazenagem == 0;
    const PadroesArmazenagem padrao = lePadroes(tr);
    InsercaoLinhas insercao(tr);
    QHash<int, std::vector<LinhaEstoque>> estoque;
    QHash<int, Decimal> qtdeDocumento, qtdeArmazenagem;
    if (novo) {
        if (padrao.idApresentacao == 0)
            platform::ui::refuse(
                QStringLiteral("Informe a Apresentação padrão em Configurações Gerais para incluir a entrada no Armazenagem"));
        if (padrao.idQualidade == 0)
            platform::ui::refuse(QStringLiteral("Informe o Padrão p/ Entrada na Armazenagem na aba de Operações Comerciais"
                                                " das Configurações Gerais"));
        if (entrada && o.idLocalEntrada == 0)
            platform::ui::refuse(QStringLiteral("Este documento não pode ser calculado. Informe os Detalhes da Armazenagem para"
                                                " a entrada dos Produtos"));
        d.idArmazenagem = insereDocArmazenagem(tr, o);
        if (!entrada)
            estoque = leEstoqueSaida(tr, o);
    } else {
        qtdeDocumento = somasPorProduto(tr,
                                        QStringLiteral("select id_produto, sum(qt_produto) from mov_nf_comercio_item where"
                                                       " id_nf_comercio = :id group by id_produto"),
                                        idNfComercio);
        qtdeArmazenagem = somasPorProduto(
            tr,
            QStringLiteral("select map.id_produto, sum(map.qt_armazena_pro) from mov_armazena ma inner join mov_armazena_pro map"
                           " on (map.id_armazena = ma.id_armazena) where ma.id_nf_comercio = :id and ma.tp_nf_comercio = 1"
                           " group by map.id_produto"),
            idNfComercio);
    }
    const QVariant qualidade = inteiroOuNulo(padrao.idQualidade);
    const QVariant loteEntrada = padrao.loteDataEmissao && o.dtEmissao.isValid()
                                     ? QVariant(o.dtEmissao.toString(QStringLiteral("yyyyMMdd")))
                                     : QVariant(QStringLiteral("0"));
    const bool contrapartidaEntrada = entrada && o.idMotivoSaida != 0 && o.idLocalSaida != 0;
    const bool contrapartidaSaida = !entrada && o.idMotivoEntrada != 0;
    bool emFaltaPronto = false;
    std::vector<int> produtosCopiados;
    QSet<int> copiados;

    for (const Linha& l : linhas) {
        if (novo) {
            // InsereItensArmazenagem
            if (entrada) {
                insercao.insere(d.idArmazenagem, l.idProduto, padrao.idApresentacao, o.idLocalEntrada, qualidade, l.qtde, 1,
                                loteEntrada);
            } else {
                Decimal resta = l.qtde;
                for (LinhaEstoque& e : estoque[l.idProduto]) {
                    if (resta <= Decimal(0))
                        break;
                    if (e.disponivel <= Decimal(0))
                        continue;
                    const Decimal tira = resta < e.disponivel ? resta : e.disponivel;
                    insercao.insere(d.idArmazenagem, l.idProduto, e.idApresentacao, e.idLocal, e.idQualidade, tira, -1, e.noLote);
                    resta = resta - tira;
                    e.disponivel = e.disponivel - tira;
                }
                if (resta > Decimal(0)) {
                    if (!emFaltaPronto) {
                        garanteLocalEmFalta(tr, o.idEmpresa);
                        emFaltaPronto = true;
                    }
                    insercao.insere(d.idArmazenagem, l.idProduto, padrao.idApresentacao, kLocalEmFalta, qualidade, resta, -1,
                                    QStringLiteral("0"));
                }
            }
        } else {
            // The user keeps a kept document's lines in the storage details:
            // they must add up to the operation's.
            confereQuantidade(qtdeDocumento.value(l.idProduto), qtdeArmazenagem.value(l.idProduto),
                              qtdeDocumento.value(l.idProduto), 1, l.noItem, 1, false);
        }
        if (contrapartidaEntrada) {
            if (d.idArmazenagemSaida == 0)
                d.idArmazenagemSaida = d.idArmazenagemEntrada = insereDocArmazenagemDestinatario(tr, o);
            insercao.insere(d.idArmazenagemSaida, l.idProduto, padrao.idApresentacao, o.idLocalSaida, qualidade, l.qtde, -1,
                            QStringLiteral("0"));
        } else if (contrapartidaSaida) {
            if (d.idArmazenagemEntrada == 0)
                d.idArmazenagemEntrada = d.idArmazenagemSaida = insereDocArmazenagemEmpresa(tr, o);
            if (!copiados.contains(l.idProduto)) {
                copiados.insert(l.idProduto);
                produtosCopiados.push_back(l.idProduto);
            }
        }
    }

    // CopiaItensArmazenagem: the entry counterpart takes the own document's
    // lines summed per product, lot and quality into the separation place.
    if (contrapartidaSaida && !produtosCopiados.empty()) {
        struct Soma {
            QVariant lote, qualidade;
            Decimal qtde;
        };
        QHash<int, std::vector<Soma>> somas;
        for (Rows r = open(tr,
                           QStringLiteral("select id_produto, no_lote, id_padrao_qualidade, sum(qt_armazena_pro) from"
                                          " mov_armazena_pro where id_armazena = :armazena group by id_produto, no_lote,"
                                          " id_padrao_qualidade"),
                           {{"armazena", d.idArmazenagem}});
             !r.eof(); r.next())
            somas[r[0].asInteger()].push_back({r[1].value(), r[2].value(), r[3].asDecimal()});
        for (int produto : produtosCopiados)
            for (const Soma& s : somas.value(produto))
                insercao.insere(d.idArmazenagemEntrada, produto, padrao.idApresentacao, o.idLocalArmazena, s.qualidade, s.qtde, 1,
                                s.lote);
    }
    return d;
}

void ValidaQtdeArmazenagem(Transaction& tr, int idNfComercio, int situacao, int idProduto, int noItem, int tipoVerificacao,
                           bool imprimirDocAux)
{
    const Params p{{"id", idNfComercio}, {"produto", idProduto}};
    const Decimal documento = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select coalesce(sum(qt_produto), 0) from mov_nf_comercio_item where id_nf_comercio = :id"
                       " and id_produto = :produto"),
        p, Decimal());
    const QString armazenado = QStringLiteral(
        "select sum(map.qt_armazena_pro) from mov_armazena ma inner join mov_armazena_pro map on (map.id_armazena ="
        " ma.id_armazena) where ma.id_nf_comercio = :id and ma.tp_nf_comercio = %1 and map.id_produto = :produto");
    const Decimal tipo1 = platform::db::scalarOr<Decimal>(tr, armazenado.arg(1), p, Decimal());
    Decimal tipo2 = documento;
    if (tipoVerificacao == 2) {
        Rows r = open(tr, armazenado.arg(2), p);
        if (!r.eof() && !r[0].isNull())
            tipo2 = r[0].asDecimal();
    }
    confereQuantidade(documento, tipo1, tipo2, situacao, noItem, tipoVerificacao, imprimirDocAux);
}

void PreparaDetalhesArmazenagem(int idNfComercio)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const std::optional<OperacaoArmazenagem> o = operacao(tr, idNfComercio);
    if (!o || o->stAtualizaEstoqueArmazenagem != kS)
        return;
    if (o->motivoProprio() == 0)
        platform::ui::refuse(QStringLiteral("Esta operação não pode ser realizada. Informe o Motivo do Movimento de Armazenagem"
                                            " nesta Natureza de Operação."),
                             platform::ui::Icon::Error);
    if (!platform::db::exists(tr, QStringLiteral("select first 1 1 from mov_armazena where id_nf_comercio = :id"),
                              {{"id", idNfComercio}}))
        insereDocArmazenagem(tr, *o);
    tr.commit();
}

OpcoesLista LocaisArmazenagem(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_local_armazena, coalesce(sg_local_armazena || ' - ', '') || ds_local_armazena"
                                       " from tab_local_armazena order by sg_local_armazena, ds_local_armazena"));
}

void BotaoExcluirDocArmazenagem(int idNfComercio, bool mensagem, int usuario, const std::function<bool()>& confirma)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    if (!platform::db::exists(tr, QStringLiteral("select first 1 1 from mov_armazena where id_nf_comercio = :id"),
                              {{"id", idNfComercio}})) {
        if (mensagem)
            platform::ui::refuse(QStringLiteral("Não existe Doc Armazenagem vinculado a esta operação!"));
        return;
    }
    if (mensagem && !(confirma && confirma()))
        throw platform::SilentAbort();
    exec(tr, QStringLiteral("delete from mov_armazena where id_nf_comercio = :id"), {{"id", idNfComercio}});
    GravaLogEvento(34, usuario, idNfComercio, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                   QStringLiteral("Exclusão Doc Armazenagem"), QString(), &tr);
    tr.commit();
    if (mensagem)
        platform::ui::showInfo(QStringLiteral("Doc Armazenagem excluído com sucesso"));
}

}  // namespace commercial
