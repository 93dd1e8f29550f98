#include "commercial/UnSituacoesOperacao.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnResumoRegistro.h"
#include "commercial/UnSituacaoAdministrativa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"

#include <QDateTime>
#include <QDebug>
#include <exception>

namespace commercial {

using platform::db::Rows;
using platform::db::Transaction;

namespace {

Transaction transacaoSituacao() { return Transaction(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback); }

int tipoMovimentoSituacao(int idNfComercio)
{
    return scalarOr<int>(transacaoTelas(),
                         QStringLiteral("select id_tp_mov_estoque from mov_nf_comercio where id_nf_comercio = :id"),
                         {{"id", idNfComercio}}, 0);
}

}  // namespace

void GravaLog(int evento, int idNfComercio, int usuario) { GravaLog(evento, idNfComercio, usuario, nullptr); }

void GravaLog(int evento, int idNfComercio, int usuario, Transaction* tr)
{
    try {
        const QDateTime agora = shared::agoraEmpresa();
        GravaLogEvento(evento, usuario, idNfComercio, QVariant(), QVariant(), agora, agora, ResumoDocumento(idNfComercio),
                       QString(), tr);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Event" << evento << "of document" << idNfComercio
                             << "could not be logged:" << QString::fromStdString(e.what());
    }
}

bool CancelaComissaoDocumento(int idNfComercio, Transaction& tr)
{
    if (idNfComercio == 0)
        return false;
    const bool pagas = exists(tr,
                              QStringLiteral("select first 1 1 from mov_comissao where id_nf_comercio = :id and "
                                             "id_comissao_gerada is not null"),
                              {{"id", idNfComercio}});
    if (pagas)
        exec(tr,
             QStringLiteral("update mov_comissao set st_cancelada = 'S' where id_nf_comercio = :id and "
                            "id_comissao_gerada is not null"),
             {{"id", idNfComercio}});
    exec(tr, QStringLiteral("delete from mov_comissao where id_nf_comercio = :id and id_comissao_gerada is null"),
         {{"id", idNfComercio}});
    return pagas;
}

int ExcluiComissaoDocumento(int idNfComercio, Transaction& tr)
{
    if (idNfComercio == 0)
        return 2;
    if (exists(tr,
               QStringLiteral("select first 1 1 from mov_comissao where id_nf_comercio = :id and id_comissao_gerada is "
                              "not null"),
               {{"id", idNfComercio}})) {
        platform::ui::showWarning(QStringLiteral("Não é possivel alterar a comissão pois já foram gerados pagamentos da "
                                                 "comissão desta NF."));
        return 1;
    }
    exec(tr, QStringLiteral("delete from mov_comissao where id_nf_comercio = :id"), {{"id", idNfComercio}});
    exec(tr, QStringLiteral("update mov_nf_comercio set st_calc_comissao = null where id_nf_comercio = :id"),
         {{"id", idNfComercio}});
    exec(tr, QStringLiteral("update mov_financeiro set st_calc_comissao = null where id_nf_comercio = :id"),
         {{"id", idNfComercio}});
    return 0;
}

void DefineCalculoComissaoDocumento(int idNfComercio, Transaction& tr)
{
    const QString pagar = scalarOr<QString>(tr,
                                            QStringLiteral("select tno.st_comissao_pagar from mov_nf_comercio mc inner join "
                                                           "tab_nat_operacao tno on (tno.id_nat_operacao = "
                                                           "mc.id_nat_operacao) where mc.id_nf_comercio = :id"),
                                            {{"id", idNfComercio}}, QString());
    const QString marca = pagar == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    exec(tr, QStringLiteral("update mov_nf_comercio set st_calc_comissao = :m where id_nf_comercio = :id"),
         {{"m", marca}, {"id", idNfComercio}});
    exec(tr, QStringLiteral("update mov_financeiro set st_calc_comissao = :m where id_nf_comercio = :id"),
         {{"m", marca}, {"id", idNfComercio}});
}

bool AlteraSituacaoAberto(int idNfComercio, int usuario)
{
    if (idNfComercio == 0)
        return false;
    Transaction tr = transacaoSituacao();
    const Rows l = firstRow(tr,
                            QStringLiteral("select id_st_nf, id_comissao_gerada from mov_nf_comercio where "
                                           "id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof() || l[0].asInteger() == 1)
        return false;
    if (!l[1].isNull() && l[1].asInteger() != 0)
        platform::ui::refuse(QStringLiteral("Este documento não pode ser aberto pois já foi gerado pagamento das comissões "
                                            "de venda,\rconforme protocolo nº: ")
                             + l[1].asString());
    if (ExcluiComissaoDocumento(idNfComercio, tr) == 1)
        return false;
    // Through the situation's routine: the cancellation time goes with it.
    shared::GravaSituacaoDocumento(tr, idNfComercio, 1);
    GravaLogSituacaoAdministrativa(SituacaoAdministrativa::Aberto, idNfComercio, usuario, &tr);
    tr.commit();
    return true;
}

bool AlteraSituacaoImpresso(int idNfComercio, int idNatOperacao, int usuario)
{
    if (idNfComercio == 0)
        return false;
    Transaction tr = transacaoSituacao();
    const Rows l = firstRow(tr,
                            QStringLiteral("select id_st_nf, nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof() || l[0].asInteger() == 3)
        return false;
    if (l[0].asInteger() != 2)
        platform::ui::refuse(QStringLiteral("O documento deve estar calculado."));
    if (l[1].isNull() || l[1].asInteger() == 0)
        platform::ui::refuse(QStringLiteral("Informe o número do documento."));
    if (scalarOr<int>(tr, QStringLiteral("select id_modelo_doc from tab_nat_operacao where id_nat_operacao = :nat"),
                      {{"nat", idNatOperacao}}, 0)
        == 0)
        platform::ui::refuse(QStringLiteral("Não existe modelo para impressão."));
    DefineCalculoComissaoDocumento(idNfComercio, tr);
    // Through the situation's routine: the seller check and the export marks.
    shared::GravaSituacaoDocumento(tr, idNfComercio, 3);
    QString fase;
    AtualizaFaseDocumento(-147, idNatOperacao, idNfComercio, fase, tr);
    GravaLogSituacaoAdministrativa(SituacaoAdministrativa::Impresso, idNfComercio, usuario, &tr);
    tr.commit();
    return true;
}

int CriaPendencia(int idNfComercio, int usuario)
{
    const int tipo = tipoMovimentoSituacao(idNfComercio);
    int novo = tipo;
    if (tipo == 5 || tipo == 6) {
        const QString pergunta =
            tipo == 5 ? QStringLiteral("Confirma a alteração do tipo de movimento de estoque para “Entrada Pendente” e a "
                                       "previsão de entrada futura no estoque dos produtos?")
                      : QStringLiteral("Confirma a alteração do tipo de movimento de estoque para “Saída Pendente” e a "
                                       "reserva do estoque dos produtos?");
        if (!platform::ui::askYesNo(pergunta))
            throw platform::SilentAbort();
        novo = tipo == 5 ? 3 : 4;
        Transaction tr = transacaoSituacao();
        exec(tr, QStringLiteral("update mov_nf_comercio set id_tp_mov_estoque = :t where id_nf_comercio = :id"),
             {{"t", novo}, {"id", idNfComercio}});
        tr.commit();
    }
    GravaLog(8, idNfComercio, usuario);
    return novo;
}

int CancelaPendencia(int idNfComercio, int usuario)
{
    const int tipo = tipoMovimentoSituacao(idNfComercio);
    int novo = tipo;
    if (tipo == 3 || tipo == 4) {
        const QString pergunta =
            tipo == 3 ? QStringLiteral("Confirma a alteração do tipo de movimento de estoque para “Entrada Sem Movimento” e "
                                       "o cancelamento da previsão de entrada futura no estoque dos produtos?")
                      : QStringLiteral("Confirma a alteração do tipo de movimento de estoque para “Saída Sem Movimento” e o "
                                       "cancelamento da reserva do estoque dos produtos?");
        if (!platform::ui::askYesNo(pergunta))
            throw platform::SilentAbort();
        novo = tipo == 3 ? 5 : 6;
        Transaction tr = transacaoSituacao();
        exec(tr, QStringLiteral("update mov_nf_comercio set id_tp_mov_estoque = :t where id_nf_comercio = :id"),
             {{"t", novo}, {"id", idNfComercio}});
        tr.commit();
    }
    GravaLog(9, idNfComercio, usuario);
    return novo;
}

bool HabilitaDetalhesNFe(int idNfComercio)
{
    if (idNfComercio == 0)
        return false;
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select mnc.id_modelo_doc_fiscal, tno.st_imprime_nota from mov_nf_comercio mnc "
                                           "inner join tab_nat_operacao tno on tno.id_nat_operacao = mnc.id_nat_operacao "
                                           "where mnc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return false;
    const int modelo = l[0].asInteger();
    return (modelo == 55 || modelo == 99) && l[1].asString() == QLatin1String("S");
}

void VerificaFaseNaoEditavel(int idFase)
{
    if (scalarOr<QString>(transacaoTelas(),
                          QStringLiteral("select st_nao_permite_editar_doc from fix_situacao_orcamento where "
                                         "id_situacao_orcamento = :fase"),
                          {{"fase", idFase}}, QString())
        == QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("Os documentos nesta Fase do Processo não podem ser editados."));
}

}  // namespace commercial
