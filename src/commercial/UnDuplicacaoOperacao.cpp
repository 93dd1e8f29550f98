#include "commercial/UnDuplicacaoOperacao.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnAjustesCopiaDocumento.h"
#include "commercial/UnCopiaDocumento.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnResumoRegistro.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QDateTime>
#include <stdexcept>

namespace commercial {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::scalarOr;

namespace {

const QString kSimDuplicacao = QStringLiteral("S");

void passoDuplicacao(const std::function<void()>& passo)
{
    if (passo)
        passo();
}

struct OrigemDuplicacao {
    int id = 0;
    int idStNf = 0;
    int idNat = 0;
    int idSituacao = 0;
    QDate emissao;
    QString serie;
    QString numero;
};

OrigemDuplicacao leOrigemDuplicacao(Transaction& tr, int id)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select id_st_nf, id_nat_operacao, id_situacao_orcamento, dt_emissao,"
                                           " ds_serie_nf, nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = :id"),
                            {{"id", id}});
    if (r.eof())
        throw std::runtime_error("commercial operation to duplicate not found");
    OrigemDuplicacao o;
    o.id = id;
    o.idStNf = r[0].asInteger();
    o.idNat = r[1].asInteger();
    o.idSituacao = r[2].asInteger();
    o.emissao = r[3].isNull() ? QDate() : r[3].asDate();
    o.serie = r[4].asString().trimmed();
    o.numero = r[5].isNull() ? QString() : r[5].asString().trimmed();
    return o;
}

struct TipoDuplicacao {
    bool existe = false;
    QString serie;
    int idTpMovEstoque = 0;
    bool retorno = false;
    bool devolucao = false;
    bool tributaIPI = false;
};

TipoDuplicacao leTipoDuplicacao(Transaction& tr, int idNat)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select ds_serie_nf, id_tp_mov_estoque, st_retorno, st_devolucao, st_trib_ipi"
                                           " from tab_nat_operacao where id_nat_operacao = :id"),
                            {{"id", idNat}});
    TipoDuplicacao t;
    if (r.eof())
        return t;
    t.existe = true;
    t.serie = r[0].asString();
    t.idTpMovEstoque = r[1].asInteger();
    t.retorno = r[2].asString() == kSimDuplicacao;
    t.devolucao = r[3].asString() == kSimDuplicacao;
    t.tributaIPI = r[4].asString() == kSimDuplicacao;
    return t;
}

void eventoDuplicacao(Transaction& tr, int evento, int registro, int usuario, const QString& resumo)
{
    const QDateTime agora = shared::agoraEmpresa();
    GravaLogEvento(evento, usuario, registro, QVariant(), QVariant(), agora, agora, resumo, QString(), &tr);
}

// The new row and the columns that differ from the origin. The origin was
// marked as duplicated just before; the copy itself was never duplicated.
struct CabecalhoNovo {
    int idNat = 0;
    QDate emissao;
    QDate entradaSaida;
    bool integridade = false;
    bool textoRetorno = false;  // TX_INFORMACAO_IMPRESSAO written (return or devolution type)
    QString textoImpressao;
    bool limpaFase = false;     // ID_SITUACAO_ORCAMENTO cleared (the separation order)
};

int duplicaCabecalho(Transaction& tr, const OrigemDuplicacao& o, const TipoDuplicacao& destino, const CabecalhoNovo& c)
{
    const int idNovo = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    exec(tr, QStringLiteral("execute procedure DUPLICA_NF_COMERCIO(:origem, :novo)"), {{"origem", o.id}, {"novo", idNovo}});
    QStringList sets{QStringLiteral("id_nat_operacao = :nat"),
                     QStringLiteral("dt_emissao = :emissao"),
                     QStringLiteral("dt_saida_entrada = :saida"),
                     QStringLiteral("nr_nota_fiscal = null"),
                     // a new document, open (below): not the origin's print nor its NF-e
                     QStringLiteral("cd_chave_acesso_nfe = null"),
                     QStringLiteral("ds_nosso_pedido = :nosso"),
                     QStringLiteral("st_devolvido = 'N'"),
                     QStringLiteral("st_calc_comissao = 'N'"),
                     QStringLiteral("st_calc_estorno = 'N'"),
                     QStringLiteral("st_estornar_comissao = 'N'"),
                     QStringLiteral("id_nf_comercio_origem = :origem"),
                     QStringLiteral("dh_duplicado = null"),
                     QStringLiteral("dt_doc_gerado = null"),
                     QStringLiteral("id_doc_duplica1 = null")};
    Params p{{"id", idNovo},
             {"nat", c.idNat},
             {"emissao", c.emissao},
             {"saida", c.entradaSaida.isValid() ? QVariant(c.entradaSaida) : QVariant()},
             {"nosso", QString(o.serie + QLatin1Char(' ') + o.numero).left(30)},
             {"origem", o.id}};
    if (destino.existe) {
        sets << QStringLiteral("ds_serie_nf = :serie") << QStringLiteral("id_tp_mov_estoque = :mov");
        p.emplace_back(QStringLiteral("serie"), destino.serie);
        p.emplace_back(QStringLiteral("mov"), destino.idTpMovEstoque);
    }
    if (c.integridade)
        sets << QStringLiteral("st_verificar_integridade_doc = 'S'");
    if (c.textoRetorno) {
        sets << QStringLiteral("tx_informacao_impressao = :info");
        p.emplace_back(QStringLiteral("info"), c.textoImpressao);
    }
    if (c.limpaFase)
        sets << QStringLiteral("id_situacao_orcamento = null");
    exec(tr, QStringLiteral("update mov_nf_comercio set ") + sets.join(QStringLiteral(", "))
                 + QStringLiteral(" where id_nf_comercio = :id"),
         p);
    shared::GravaSituacaoDocumento(tr, idNovo, 1);
    return idNovo;
}

// Items, service lines and serial numbers, each table in one statement.
void duplicaLinhas(Transaction& tr, int idOrigem, int idNovo, const std::function<void()>& passo)
{
    static const char* const tabelas[][3] = {
        {"MOV_NF_COMERCIO_ITEM", "ID_NF_COMERCIO_ITEM", "GEN_MOV_NF_COMERCIO_ITEM_ID"},
        {"MOV_NF_COMERCIO_SERVICO", "ID_NF_COMERCIO_SERVICO", "GEN_MOV_NF_COMERCIO_SERVICO_ID"},
        {"MOV_NF_COMERCIO_SERIE", "ID_NF_COMERCIO_SERIE", "GEN_MOV_NF_COMERCIO_SERIE_ID"},
    };
    for (const auto& t : tabelas) {
        exec(tr, QStringLiteral("execute procedure DUPLICA_LINHAS_NF_COMERCIO(:tabela, :chave, :gerador, :origem, :novo)"),
             {{"tabela", QString::fromLatin1(t[0])},
              {"chave", QString::fromLatin1(t[1])},
              {"gerador", QString::fromLatin1(t[2])},
              {"origem", idOrigem},
              {"novo", idNovo}});
        passoDuplicacao(passo);
    }
}

void vinculaOrigem(Transaction& tr, const OrigemDuplicacao& o, int idNovo)
{
    exec(tr, QStringLiteral("update mov_nf_comercio set dt_doc_origem = :data, id_doc_origem = :origem where id_nf_comercio = :id"),
         {{"data", o.emissao.isValid() ? QVariant(o.emissao) : QVariant()}, {"origem", o.id}, {"id", idNovo}});
}

}  // namespace

// --- the duplication -----------------------------------------------------------------------------------

PreparacaoDuplicacao PreparaDuplicacao(Transaction& tr, int idNfComercio, const QDate& hoje)
{
    const Rows d = firstRow(tr,
                            QStringLiteral("select mc.id_nat_operacao, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                           " p.id_nat_operacao, n.id_nat_oper_dup, n.st_verificar_integridade_doc,"
                                           " n.st_zerar_qtde, n.st_nao_duplicar_parcelas"
                                           " from mov_nf_comercio mc"
                                           " left join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                           " left join cad_pessoa p on (p.id_pessoa = mc.id_destinatario_remetente)"
                                           " where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (d.eof())
        throw std::runtime_error("commercial operation to duplicate not found");
    PreparacaoDuplicacao p;
    p.emissao = hoje;
    p.entradaSaida = hoje;
    p.idNatOrigem = d[0].asInteger();
    p.idNatSugerida = d[4].asInteger();
    if (p.idNatSugerida <= 0)
        p.idNatSugerida = d[3].asInteger();
    if (p.idNatSugerida <= 0)
        p.idNatSugerida = d[0].asInteger();
    p.integridade = d[5].asString() == kSimDuplicacao;
    p.zerarProdutos = d[6].asString() == kSimDuplicacao;
    p.naoDuplicarParcelas = d[7].asString() == kSimDuplicacao;
    p.serie = d[1].asString().trimmed();
    p.numero = d[2].isNull() ? QString() : d[2].asString().trimmed();
    const auto quando = platform::db::scalar<QDateTime>(
        tr, QStringLiteral("select max(dh_log_evento) from mov_log_controle where id_log_registro = :id and id_log_evento = 10"),
        {{"id", idNfComercio}});
    if (quando && quando->isValid())
        p.avisoJaDuplicado =
            QStringLiteral("Este documento ja foi Duplicado no dia ") + quando->toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    return p;
}

int DuplicaOperacao(int idOrigem, const OpcoesDuplicacao& opcoes, const std::function<void()>& passo)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int idNovo = DuplicaOperacao(tr, idOrigem, opcoes, passo);
    tr.commit();
    return idNovo;
}

int DuplicaOperacao(Transaction& tr, int idOrigem, const OpcoesDuplicacao& op, const std::function<void()>& passo)
{
    const OrigemDuplicacao o = leOrigemDuplicacao(tr, idOrigem);
    if (op.integridade && o.idStNf == 1)
        platform::ui::refuse(QStringLiteral("Não Permite verificar a integridade do documento aberto."));
    if (op.idNatDestino <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Natureza de Operação do documento que será gerado."));
    const TipoDuplicacao origem = leTipoDuplicacao(tr, o.idNat);
    const TipoDuplicacao destino = leTipoDuplicacao(tr, op.idNatDestino);
    const QString resumo = ResumoDocumento(o.id, &tr);

    // The origin's marks.
    QStringList sets{QStringLiteral("dh_duplicado = :agora"), QStringLiteral("dt_doc_gerado = :gerado")};
    Params p{{"id", o.id}, {"agora", shared::agoraEmpresa()}, {"gerado", op.emissao}};
    QString textoImpressao;
    const bool retorna = destino.retorno || destino.devolucao;
    if (retorna) {
        textoImpressao = (destino.devolucao ? QStringLiteral("Devolucao de Mercadoria referente ao Doc. Serie: ")
                                            : QStringLiteral("Retorno de Mercadoria referente ao Doc. Serie: "))
                         + o.serie + QStringLiteral(" Nº: ") + o.numero + QStringLiteral(" do dia ")
                         + o.emissao.toString(QStringLiteral("dd/MM/yyyy"));
        sets << QStringLiteral("st_devolvido = 'S'");
    }
    if (op.cancelarPendencia)
        sets << QStringLiteral("id_tp_mov_estoque = case id_tp_mov_estoque when 3 then 5 when 4 then 6"
                               " else id_tp_mov_estoque end");
    exec(tr, QStringLiteral("update mov_nf_comercio set ") + sets.join(QStringLiteral(", "))
                 + QStringLiteral(" where id_nf_comercio = :id"),
         p);
    if (retorna)
        eventoDuplicacao(tr, 6, o.id, op.usuario, resumo);
    QString fase;
    AtualizaFaseDocumento(-154, o.idNat, o.id, fase, tr);
    ComissoesOrigemCopia(tr, o.id);

    // The new operation.
    CabecalhoNovo c;
    c.idNat = op.idNatDestino;
    c.emissao = op.emissao;
    c.entradaSaida = op.entradaSaida;
    c.integridade = op.integridade;
    c.textoRetorno = retorna;
    c.textoImpressao = textoImpressao;
    const int idNovo = duplicaCabecalho(tr, o, destino, c);
    AtualizaFaseDocumento(-145, op.idNatDestino, idNovo, fase, tr);
    eventoDuplicacao(tr, 10, o.id, op.usuario, resumo);
    eventoDuplicacao(tr, 1, idNovo, op.usuario, resumo);
    passoDuplicacao(passo);
    duplicaLinhas(tr, o.id, idNovo, passo);
    vinculaOrigem(tr, o, idNovo);

    if (op.zerarProdutos)
        exec(tr,
             QStringLiteral("update mov_nf_comercio_item set vl_total = 0, vl_total_ajustado = 0, qt_produto = 0"
                            " where id_nf_comercio = :id"),
             {{"id", idNovo}});
    if (!origem.tributaIPI && destino.tributaIPI)
        RetiraIPIPrecosUnitarios(tr, idNovo);
    return idNovo;
}

// --- the separation order ------------------------------------------------------------------------------

void VerificaLocalSeparacao(Transaction& tr, int idLocal)
{
    if (idLocal <= 0)
        platform::ui::refuse(QStringLiteral("Informe do Local de Destino."), platform::ui::Icon::Information);
    if (platform::db::exists(tr, QStringLiteral("select first 1 1 from mov_est_armazena where id_local_armazena = :l"),
                             {{"l", idLocal}}))
        platform::ui::refuse(QStringLiteral("O Local de Destino deve estar vazio."), platform::ui::Icon::Information);
}

OpcoesLista LocaisSeparacao(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_local_armazena, sg_local_armazena from tab_local_armazena"
                                       " order by sg_local_armazena, id_local_armazena"));
}

OpcoesLista SeparadoresOrdem(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_funcionario = 'S'"
                                       " order by nm_pesquisa, id_pessoa"));
}

int GeraOrdemSeparacao(int idOrigem, const OpcoesSeparacao& opcoes, const std::function<void()>& passo)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int idNovo = GeraOrdemSeparacao(tr, idOrigem, opcoes, passo);
    tr.commit();
    return idNovo;
}

int GeraOrdemSeparacao(Transaction& tr, int idOrigem, const OpcoesSeparacao& op, const std::function<void()>& passo)
{
    VerificaLocalSeparacao(tr, op.idLocal);
    const OrigemDuplicacao o = leOrigemDuplicacao(tr, idOrigem);
    const int idNatDup = scalarOr<int>(
        tr, QStringLiteral("select coalesce(id_nat_oper_dup, 0) from tab_nat_operacao where id_nat_operacao = :nat"),
        {{"nat", o.idNat}}, 0);
    if (idNatDup <= 0)
        platform::ui::refuse(QStringLiteral("Não foi informada a Natureza de Operação para a duplicação deste documento."),
                             platform::ui::Icon::Information);
    const TipoDuplicacao origem = leTipoDuplicacao(tr, o.idNat);
    const TipoDuplicacao destino = leTipoDuplicacao(tr, idNatDup);
    const QString resumo = ResumoDocumento(o.id, &tr);
    const QDate hoje = op.hoje.isValid() ? op.hoje : shared::hoje();

    // The operation stamped as the order.
    QStringList sets{QStringLiteral("dh_duplicado = :agora"),
                     QStringLiteral("dt_doc_gerado = :hoje"),
                     QStringLiteral("id_local_armazena = :local"),
                     QStringLiteral("ds_local_complementar = :compl"),
                     QStringLiteral("id_tp_mov_estoque = 2"),
                     QStringLiteral("id_situacao_orcamento = -3")};
    Params p{{"id", o.id},
             {"agora", shared::agoraEmpresa()},
             {"hoje", hoje},
             {"local", op.idLocal},
             {"compl", op.localComplementar.left(100)}};
    if (op.idSeparador > 0) {
        sets << QStringLiteral("id_tecnico_orcamento = :separador");
        p.emplace_back(QStringLiteral("separador"), op.idSeparador);
    }
    exec(tr, QStringLiteral("update mov_nf_comercio set ") + sets.join(QStringLiteral(", "))
                 + QStringLiteral(" where id_nf_comercio = :id"),
         p);
    if (o.idSituacao != -3)
        GravaLogMudancaFase(13, -3, o.idSituacao, o.id, &tr);
    ComissoesOrigemCopia(tr, o.id);

    CabecalhoNovo c;
    c.idNat = idNatDup;
    c.emissao = hoje;
    c.entradaSaida = hoje;
    c.textoRetorno = destino.retorno || destino.devolucao;
    c.limpaFase = true;
    const int idNovo = duplicaCabecalho(tr, o, destino, c);
    eventoDuplicacao(tr, 10, o.id, op.usuario, resumo);
    eventoDuplicacao(tr, 1, idNovo, op.usuario, resumo);
    passoDuplicacao(passo);
    duplicaLinhas(tr, o.id, idNovo, passo);
    vinculaOrigem(tr, o, idNovo);
    if (!origem.tributaIPI && destino.tributaIPI)
        RetiraIPIPrecosUnitarios(tr, idNovo);
    return idNovo;
}

}  // namespace commercial
