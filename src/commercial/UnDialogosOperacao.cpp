#include "commercial/UnDialogosOperacao.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "commercial/UnPrecosCustos.h"
#include "shared/UnLog.h"
#include "shared/UnProgressoGeral.h"
#include "shell/UnDireitos.h"
#include "shared/UnValidaDocumento.h"

#include <QDateTime>

using platform::Decimal;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;
using platform::db::Transaction;

namespace commercial {

std::vector<EquipamentoCliente> EquipamentosCliente(Transaction& tr, int idCliente)
{
    std::vector<EquipamentoCliente> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select id_produto, cd_produto, no_registro, nm_produto from cad_produto"
                                      " where id_cliente = :cliente order by cd_produto"),
                       {{"cliente", idCliente}});
         !r.eof(); r.next())
        lista.push_back({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asString()});
    return lista;
}

namespace {

QVariant textoOuNuloDialogos(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

DetalhesExportacao LeDetalhesExportacao(Transaction& tr, int idNfComercio)
{
    DetalhesExportacao d;
    const Rows r = open(tr,
                        QStringLiteral("select mc.sg_estado_embarque, mc.ds_local_embarque, mc.id_st_nf,"
                                       " mc.no_registro_exportacao from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                        {{"id", idNfComercio}});
    if (r.eof())
        return d;
    d.estado = r[0].asString().trimmed();
    d.local = r[1].asString();
    d.situacao = r[2].asInteger();
    d.registro = r[3].asString();
    return d;
}

std::vector<std::pair<QString, QString>> EstadosEmbarque(Transaction& tr)
{
    std::vector<std::pair<QString, QString>> estados;
    for (Rows r = open(tr, QStringLiteral("select sg_estado, nm_estado from tab_estado order by nm_estado")); !r.eof(); r.next())
        estados.emplace_back(r[0].asString().trimmed(), r[1].asString());
    return estados;
}

bool ExportacaoIncompleta(const DetalhesExportacao& d)
{
    return d.estado.trimmed().isEmpty() != d.local.trimmed().isEmpty();
}

void GravaDetalhesExportacao(int idNfComercio, const DetalhesExportacao& d)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr,
         QStringLiteral("update mov_nf_comercio set ds_local_embarque = :local, sg_estado_embarque = :estado,"
                        " no_registro_exportacao = :registro where id_nf_comercio = :id"),
         {{"local", textoOuNuloDialogos(d.local)},
          {"estado", textoOuNuloDialogos(d.estado)},
          {"registro", textoOuNuloDialogos(d.registro)},
          {"id", idNfComercio}});
    tr.commit();
}

QString LeNumeroSerie(Transaction& tr, int idNfComercioSerie)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select no_serie from mov_nf_comercio_serie where id_nf_comercio_serie = :id"),
        {{"id", idNfComercioSerie}}, QString());
}

void GravaNumeroSerie(int idNfComercioSerie, const QString& numero)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr, QStringLiteral("update mov_nf_comercio_serie set no_serie = :serie where id_nf_comercio_serie = :id"),
         {{"serie", textoOuNuloDialogos(numero.toUpper())}, {"id", idNfComercioSerie}});
    tr.commit();
}

TransportePlaca LeTransportePlaca(Transaction& tr, int idNfComercio)
{
    TransportePlaca t;
    const Rows r = open(tr,
                        QStringLiteral("select mc.ds_placa_veiculo, mc.ds_uf_placa, mc.id_transportadora, pe.nm_pesquisa"
                                       " from mov_nf_comercio mc left join cad_pessoa pe on"
                                       " (pe.id_pessoa = mc.id_transportadora) where mc.id_nf_comercio = :id"),
                        {{"id", idNfComercio}});
    if (r.eof())
        return t;
    t.placa = r[0].asString().trimmed();
    t.uf = r[1].asString().trimmed();
    t.idTransportador = r[2].asInteger();
    t.nomeTransportador = r[3].asString().trimmed();
    return t;
}

std::optional<RecusaPlaca> ValidaPlacaVeiculoNF(const QString& placa, const QString& uf)
{
    const QString p = placa.trimmed().toUpper();
    if (!p.isEmpty() && PlacaVeiculoInvalida(p))
        return RecusaPlaca{false, QStringLiteral("Placa inválida")};
    const QString u = uf.trimmed().toUpper();
    if (!u.isEmpty() && !SiglaEstadoValida(u))
        return RecusaPlaca{true, QStringLiteral("UF da placa inválida")};
    return std::nullopt;
}

void GravarPlacaVeiculoNF(int idNfComercio, int idTransportadorAntigo, const TransportePlaca& t, int usuario)
{
    if (const auto recusa = ValidaPlacaVeiculoNF(t.placa, t.uf))
        platform::ui::refuse(recusa->mensagem);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr,
         QStringLiteral("update mov_nf_comercio mc set mc.ds_placa_veiculo = :placa, mc.ds_uf_placa = :uf,"
                        " mc.id_transportadora = :transportador where mc.id_nf_comercio = :id"),
         {{"placa", textoOuNuloDialogos(t.placa.toUpper())},
          {"uf", textoOuNuloDialogos(t.uf.toUpper())},
          {"transportador", t.idTransportador != 0 ? QVariant(t.idTransportador) : QVariant()},
          {"id", idNfComercio}});
    if (t.idTransportador != idTransportadorAntigo)
        GravaLogEvento(62, usuario, idNfComercio, idTransportadorAntigo, t.idTransportador, QDateTime(),
                       shared::agoraEmpresa(), QString(), QString(), &tr);
    tr.commit();
}

std::vector<DespesaIndireta> DespesasIndiretas(Transaction& tr, int idNfComercio)
{
    std::vector<DespesaIndireta> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select id_nf_comercio_despesa, id_produto, ds_despesa, vl_despesa, dt_despesa,"
                                      " no_doc_comprovante from mov_nf_comercio_despesa where id_nf_comercio = :id"
                                      " and coalesce(st_incluir_valor, 'N') <> 'S' order by id_nf_comercio_despesa desc"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next()) {
        DespesaIndireta d;
        d.id = r[0].asInteger();
        d.idProduto = r[1].asInteger();
        d.descricao = r[2].asString();
        d.valor = r[3].asDecimal();
        d.data = r[4].isNull() ? QDate() : r[4].asDate();
        d.comprovante = r[5].asString();
        lista.push_back(d);
    }
    return lista;
}

OpcoesLista ProdutosDespesaIndireta(Transaction& tr, int idNfComercio)
{
    return LeOpcoes(tr, QStringLiteral("select p.id_produto, p.cd_produto || ' - ' || p.nm_produto from cad_produto p"
                                       " where p.id_produto in (select mci.id_produto from mov_nf_comercio_item mci"
                                       " where mci.id_nf_comercio = :id) order by p.cd_produto"),
                    {{"id", idNfComercio}});
}

std::optional<QString> ValidaDespesaIndireta(const DespesaIndireta& d)
{
    const auto falta = [](const char* campo) { return QStringLiteral("O campo %1 é obrigatório.").arg(QString::fromUtf8(campo)); };
    if (d.descricao.trimmed().isEmpty())
        return falta("Descrição da Despesa");
    if (!d.valor)
        return falta("Valor da Despesa");
    if (!d.data.isValid())
        return falta("Data da Despesa");
    return std::nullopt;
}

int GravaDespesaIndireta(int idNfComercio, const DespesaIndireta& d)
{
    if (const auto recusa = ValidaDespesaIndireta(d))
        platform::ui::refuse(*recusa);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const platform::db::Params valores = {{"nf", idNfComercio},
                                          {"produto", d.idProduto != 0 ? QVariant(d.idProduto) : QVariant()},
                                          {"descricao", d.descricao.trimmed()},
                                          {"valor", platform::db::dec(d.valor->rounded(2))},
                                          {"data", d.data},
                                          {"comprovante", textoOuNuloDialogos(d.comprovante)}};
    int id = d.id;
    if (id > 0) {
        platform::db::Params p = valores;
        p.emplace_back(QStringLiteral("id"), id);
        exec(tr,
             QStringLiteral("update mov_nf_comercio_despesa set id_nf_comercio = :nf, id_produto = :produto,"
                            " ds_despesa = :descricao, vl_despesa = :valor, dt_despesa = :data,"
                            " no_doc_comprovante = :comprovante, st_incluir_valor = 'N'"
                            " where id_nf_comercio_despesa = :id"),
             p);
    } else {
        id = platform::db::scalarOr<int>(
            tr,
            QStringLiteral("insert into mov_nf_comercio_despesa (id_nf_comercio, id_produto, ds_despesa, vl_despesa,"
                           " dt_despesa, no_doc_comprovante, st_incluir_valor) values (:nf, :produto, :descricao, :valor,"
                           " :data, :comprovante, 'N') returning id_nf_comercio_despesa"),
            valores, 0);
    }
    tr.commit();
    return id;
}

void ExcluiDespesaIndireta(int idNfComercioDespesa)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    exec(tr, QStringLiteral("delete from mov_nf_comercio_despesa where id_nf_comercio_despesa = :id"),
         {{"id", idNfComercioDespesa}});
    tr.commit();
}

std::vector<int> ItensCustoReal(Transaction& tr, int idNfComercio)
{
    std::vector<int> itens;
    for (Rows r = open(tr,
                       QStringLiteral("select id_nf_comercio_item from mov_nf_comercio_item where id_nf_comercio = :id"
                                      " order by no_item, id_nf_comercio_item"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next())
        itens.push_back(r[0].asInteger());
    return itens;
}

void AtualizarCustoRealItens(int idNfComercio)
{
    const std::vector<int> itens = ItensCustoReal(transacaoGeral(), idNfComercio);
    if (itens.empty())
        return;
    MostraProgressoGeral();
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando custo real dos produtos..."),
                         QStringLiteral("Aguarde o processamento..."), 0, int(itens.size()));
    for (const int item : itens) {
        CalculaCustoRealItem(item);
        IncrementaProgressoGeral();
    }
}

std::vector<EntradaPendente> EntradasPendentesFornecedor(Transaction& tr, int idFornecedor)
{
    std::vector<EntradaPendente> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                      " mc.vl_total_nf, mc.ds_pedido_cliente, mc.ds_nosso_pedido, mc.ds_prazo_entrega,"
                                      " fso.ds_situacao_orcamento from mov_nf_comercio mc"
                                      " left join fix_situacao_orcamento fso on"
                                      " (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
                                      " where mc.id_tp_mov_estoque = 3 and mc.id_destinatario_remetente = :fornecedor"
                                      " order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal"),
                       {{"fornecedor", idFornecedor}});
         !r.eof(); r.next()) {
        EntradaPendente e;
        e.id = r[0].asInteger();
        e.emissao = r[1].isNull() ? QDate() : r[1].asDate();
        e.serie = r[2].asString();
        e.numero = r[3].asInteger();
        e.valor = r[4].asDecimal();
        e.refFornecedor = r[5].asString();
        e.nossaRef = r[6].asString();
        e.prazoEntrega = r[7].asString();
        e.fase = r[8].asString();
        lista.push_back(e);
    }
    return lista;
}

DireitosDespesasIndiretas DireitosDespesaIndireta(int grupoUsuario)
{
    const QString tela = QStringLiteral("frmCadastroDespesasNF");
    return {shell::GrupoTemDireito(grupoUsuario, tela, QStringLiteral("cpfIncluir")),
            shell::GrupoTemDireito(grupoUsuario, tela, QStringLiteral("cpfAlterar")),
            shell::GrupoTemDireito(grupoUsuario, tela, QStringLiteral("cpfExcluir"))};
}

void CancelaEntradasPendentes(const std::vector<int>& documentos)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    for (const int id : documentos)
        exec(tr, QStringLiteral("update mov_nf_comercio mc set mc.id_tp_mov_estoque = 5 where mc.id_nf_comercio = :id"
                                " and mc.id_tp_mov_estoque = 3"),
             {{"id", id}});
    tr.commit();
}

std::vector<PrecoTabela> PrecosTabelasProduto(Transaction& tr, int idProduto, int idUsuario, const QDate& hoje)
{
    std::vector<PrecoTabela> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select ttp.ds_tabela_preco, tpt.vl_preco from tab_preco_tabela tpt"
                                      " inner join cad_produto cp on (cp.id_produto = tpt.id_produto)"
                                      " inner join tab_tabela_preco ttp on (ttp.id_tabela_preco = tpt.id_tabela_preco)"
                                      " inner join sis_usuario su on (su.id_usuario = :usuario)"
                                      " where tpt.id_produto = :produto and ttp.st_tabela_ativa = 'S'"
                                      " and tpt.st_ativo = 'S'"
                                      " and (coalesce(ttp.st_restrito_user_credenciado, 'N') <> 'S'"
                                      " or su.st_permitir_acesso_tab_preco = 'S')"
                                      " and (ttp.dt_validade_inicial is null or ttp.dt_validade_inicial <= :hoje)"
                                      " and (ttp.dt_validade_final is null or ttp.dt_validade_final >= :hoje)"
                                      " order by ttp.ds_tabela_preco, tpt.vl_preco"),
                       {{"usuario", idUsuario}, {"produto", idProduto}, {"hoje", hoje}});
         !r.eof(); r.next())
        lista.push_back({r[0].asString(), r[1].asDecimal()});
    return lista;
}

Decimal TotalPrecoEscolhido(Decimal unitario, Decimal quantidade) { return unitario * quantidade; }

}  // namespace commercial
