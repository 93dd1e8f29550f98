#include "commercial/UnCancelarDocumento.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnCancelamentoOperacao.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnResumoRegistro.h"
#include "commercial/UnSituacoesOperacao.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "finance/UnParcelasOperacao.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"

#include <QDebug>
#include <exception>
#include <vector>

namespace commercial {

using platform::db::Rows;
using platform::db::Transaction;

namespace {

std::function<QDateTime()>& relogioCancelamentoAtual()
{
    static std::function<QDateTime()> r;
    return r;
}

void criaTarefaCancelamento(Transaction& tr, int usuario, int idNfComercio, const QString& descricao,
                            const QString& detalhe)
{
    const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_TAB_TAREFA_ID"));
    const QDateTime agora = agoraCancelamento();
    exec(tr,
         QStringLiteral("insert into tab_tarefa (id_tarefa, id_usuario_criacao, dh_criacao, dt_aviso, id_nf_comercio, "
                        "ds_tarefa, tx_detalhe, st_comercial, st_operacional, st_administrativo, st_compras, "
                        "st_financeiro) values (:id, :usuario, :agora, :hoje, :doc, :ds, :tx, 'N', 'N', 'N', 'N', 'S')"),
         {{"id", id},
          {"usuario", usuario},
          {"agora", agora},
          {"hoje", agora.date()},
          {"doc", idNfComercio},
          {"ds", descricao},
          {"tx", detalhe}});
}

// The question asked when the authority's deadline passed; true to go on.
bool prazoVencidoPergunta(const QString& documento, const QString& autoridade, int horas)
{
    return platform::ui::askYesNo(QStringLiteral("Este cancelamento de ") + documento
                                  + QStringLiteral(" pode não ser autorizado pela ") + autoridade
                                  + QStringLiteral(" pois ultrapassou o tempo limite de ") + QString::number(horas)
                                  + QStringLiteral("h após a emissão da ") + documento + QStringLiteral(".")
                                  + QStringLiteral(" Para maiores informações consulte a ") + autoridade
                                  + QStringLiteral(".") + QStringLiteral(" Deseja tentar mesmo assim?"));
}

}  // namespace

void setRelogioCancelamento(std::function<QDateTime()> relogio) { relogioCancelamentoAtual() = std::move(relogio); }

QDateTime agoraCancelamento()
{
    const auto& r = relogioCancelamentoAtual();
    return r ? r() : shared::agoraEmpresa();
}

bool FValidaTempoCancelamentoNf(int idNfComercio)
{
    auto& tr = transacaoTelas();
    const Rows doc = firstRow(tr,
                              QStringLiteral("select id_modelo_doc_fiscal, id_empresa from mov_nf_comercio where "
                                             "id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    if (doc.eof())
        return true;
    const int modelo = doc[0].asInteger();
    const QDateTime agora = agoraCancelamento();
    const Rows parametros = firstRow(tr, QStringLiteral("select first 1 qt_horas_cancelar, qt_horas_cancelar_nfse from "
                                                        "tab_parametro"));
    if (modelo == 99) {
        const int cidade = RetornaMunicipioFatura(doc[1].asInteger());
        if (cidade != 4100400 && cidade != 4119905)
            return true;
        const QDateTime autorizacao =
            scalarOr<QDateTime>(tr,
                                QStringLiteral("select first 1 dh_autorizacao_nfse from mov_nfse where id_nf_comercio = :id"),
                                {{"id", idNfComercio}}, QDateTime());
        if (cidade == 4100400) {
            const int horas = parametros.eof() ? 0 : parametros[1].asInteger();
            if (horas == 0) {
                platform::ui::showWarning(
                    QStringLiteral("Informe o prazo para cancelamento de NFS-e, na tela de Configurações Gerais."));
                return false;
            }
            if (!autorizacao.isValid() || agora <= autorizacao.addSecs(qint64(horas) * 3600))
                return true;
            return prazoVencidoPergunta(QStringLiteral("NFS-e"), QStringLiteral("Prefeitura"), horas);
        }
        if (!autorizacao.isValid())
            return true;
        const QDate mes = autorizacao.date().addMonths(1);
        const QDateTime limite(QDate(mes.year(), mes.month(), 15), QTime(0, 0));
        if (agora > limite)
            platform::ui::refuse(QStringLiteral("Não será possivel realizar o cancelamento desta NFS-e pois a data/hora "
                                                "de autorização ultrapassou o prazo limite de cancelamento."));
        return true;
    }
    if (modelo == 55) {
        const int horas = parametros.eof() ? 0 : parametros[0].asInteger();
        if (horas == 0) {
            platform::ui::showWarning(
                QStringLiteral("Informe o tempo limite para Cancelamento da NF-e, na tela de Configurações Gerais."));
            return false;
        }
        const QDateTime processada =
            scalarOr<QDateTime>(tr,
                                QStringLiteral("select first 1 dh_processa_nfe from mov_nfe where id_nf_comercio = :id "
                                               "and dh_processa_nfe is not null order by id_nfe desc"),
                                {{"id", idNfComercio}}, QDateTime());
        if (!processada.isValid() || agora <= processada.addSecs(qint64(horas) * 3600))
            return true;
        return prazoVencidoPergunta(QStringLiteral("NF-e"), QStringLiteral("Receita Estadual"), horas);
    }
    return true;
}

QString TextoMsgCiente(const QString& acao, bool marcarDevolucao)
{
    const QString a = acao.toLower();
    QStringList linhas;
    if (a == QLatin1String("devolucao") && marcarDevolucao)
        linhas = {QStringLiteral("IMPORTANTE:"),
                  QStringLiteral(" (1) Execute este procedimento apenas quando houver a devolução completa de todos os "
                                 "produtos do "),
                  QStringLiteral("      documento. "),
                  QStringLiteral(" (2) Esta operação não irá mais aparecer nas estatísticas de venda. "),
                  QStringLiteral(" (3) As parcelas do financeiro não baixadas e não remetidas ao banco serão canceladas."),
                  QStringLiteral(" (4) As demais parcelas do financeiro deverão ser tratadas manualmente pelo depto "
                                 "financeiro.")};
    else if (a == QLatin1String("devolucao"))
        linhas = {QStringLiteral("Este procedimento irá apenas desmarcar o documento como devolvido, para voltar a ser "
                                 "considerado "),
                  QStringLiteral("nas estatísticas de venda. Os acertos de estoque e financeiro devem ser feitos pelo "
                                 "usuário "),
                  QStringLiteral("usando os documentos adequados para cada situação.")};
    else if (a == QLatin1String("cancelamentodoc"))
        linhas = {QStringLiteral("Este procedimento irá alterar a situação do documento para CANCELADO, "),
                  QStringLiteral("cancelar os movimentos de estoque e dar baixa nas parcelas pendentes de "),
                  QStringLiteral("pagamento com valor zero.")};
    else if (a == QLatin1String("financeiropendente"))
        linhas = {QStringLiteral("Haviam algumas parcelas de pagamento já baixadas no financeiro.Verifique a necessidade "),
                  QStringLiteral("de um eventual acerto financeiro com o Cliente / Fornecedor.")};
    return linhas.join(QLatin1Char('\r'));
}

ResultadoCancelamento CancelarDocumento(int idNfComercio, const QString& textoObservacao, bool devolvido,
                                        bool bCancelarDocumento, int usuario)
{
    ResultadoCancelamento r;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const Rows doc = firstRow(tr,
                              QStringLiteral("select id_tp_mov_estoque, id_nat_operacao, nr_nota_fiscal, "
                                             "id_nf_comercio_origem, id_modelo_doc_fiscal from mov_nf_comercio where "
                                             "id_nf_comercio = :id"),
                              {{"id", idNfComercio}});
    if (doc.eof())
        return r;
    const int tipo = doc[0].asInteger();
    r.tipoCancelado = (tipo == 1 || tipo == 3 || tipo == 5) ? 5 : 6;
    if (!bCancelarDocumento)
        return r;
    const int nat = doc[1].asInteger();
    const QString numero = doc[2].asString().trimmed();
    const int origem = doc[3].asInteger();
    const int modelo = doc[4].asInteger();
    const QDateTime agora = agoraCancelamento();

    r.duplicatasBaixadas = finance::VerificaDuplicatas(idNfComercio);
    r.comissoesPagas = CancelaComissaoDocumento(idNfComercio, tr);
    if (r.comissoesPagas)
        platform::ui::showWarning(QStringLiteral("Já foi gerado pagamento de comissão deste documento. Fazer o estorno "
                                                 "das comissões pagas."));

    const int parcelas = scalarOr<int>(tr, QStringLiteral("select count(*) from mov_financeiro where id_nf_comercio = :id"),
                                       {{"id", idNfComercio}}, 0);
    if (parcelas > 0) {
        struct Aberta {
            qint64 id;
            QString observacao;
            platform::Decimal valor;
        };
        std::vector<Aberta> abertas;
        {
            Rows q = open(tr,
                          QStringLiteral("select mf.id_financeiro, mf.ds_observacao, mf.vl_documento from mov_financeiro mf "
                                         "where mf.id_nf_comercio = :id and mf.dt_baixa is null")
                              + (devolvido ? QStringLiteral(" and mf.dt_edi_remessa is null") : QString())
                              + QStringLiteral(" order by mf.id_financeiro"),
                          {{"id", idNfComercio}});
            for (; !q.eof(); q.next())
                abertas.push_back({q[0].asInt64(), q[1].asString(), q[2].asDecimal()});
        }
        for (const Aberta& a : abertas) {
            // Day and amount in Brazilian form whatever the machine's locale.
            const QString observacao = a.observacao + textoObservacao + agora.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       + QStringLiteral(". Valor Original = R$ ")
                                       + platform::formatFloat(a.valor, QStringLiteral("###,##0.00"));
            exec(tr,
                 QStringLiteral("update mov_financeiro set id_tp_mov_financ = :tipo, ds_observacao = :obs, "
                                "vl_outras_reducoes = coalesce(vl_outras_reducoes, 0) + coalesce(vl_baixa, 0), "
                                "vl_baixa = 0, dt_baixa = :hoje where id_financeiro = :id"),
                 {{"tipo", r.tipoCancelado}, {"obs", observacao}, {"hoje", agora.date()}, {"id", a.id}});
        }
        r.parcelasBaixadas = int(abertas.size());
        const QString avisar = scalarOr<QString>(tr,
                                                 QStringLiteral("select st_avisar_cancela from tab_nat_operacao where "
                                                                "id_nat_operacao = :nat"),
                                                 {{"nat", nat}}, QString());
        if (avisar == QLatin1String("S"))
            criaTarefaCancelamento(tr, usuario, idNfComercio, QStringLiteral("Baixa das Parcelas no Financeiro - NF ") + numero,
                                   QStringLiteral("A NF indicada foi cancelada ou devolvida e foram baixadas com valor zero "
                                                  "as parcelas do financeiro que estavam pendentes de pagamento e ainda não "
                                                  "remetidas ao banco. As demais parcelas não foram alteradas."));
        if (exists(tr,
                   QStringLiteral("select first 1 1 from mov_financeiro where id_nf_comercio = :id and ")
                       + finance::condicaoFormaPagtoBoleto(QStringLiteral("id_tp_pagto")),
                   {{"id", idNfComercio}}))
            criaTarefaCancelamento(tr, usuario, idNfComercio, QStringLiteral("Baixar Títulos no Banco - NF ") + numero,
                                   QStringLiteral("A NF indicada foi cancelada ou devolvida e precisa dar baixa dos títulos "
                                                  "no banco."));
    }
    if (!devolvido) {
        exec(tr, QStringLiteral("update mov_nf_comercio set id_tp_mov_estoque = :tipo where id_nf_comercio = :id"),
             {{"tipo", r.tipoCancelado}, {"id", idNfComercio}});
        GravaLogEvento(5, usuario, idNfComercio, QVariant(), QVariant(), agora, agora, ResumoDocumento(idNfComercio),
                       QString(), &tr);
    }
    AtualizaFaseDocumento(-148, nat, idNfComercio, r.faseProcesso, tr);
    if (origem != 0) {
        QString faseOrigem;
        AtualizaFaseDocumento(-155, nat, origem, faseOrigem, tr);
    }
    // The storage documents go without asking; their deletion is logged
    // only when there was one.
    if (exists(tr, QStringLiteral("select first 1 1 from mov_armazena where id_nf_comercio = :id"),
               {{"id", idNfComercio}})) {
        exec(tr,
             QStringLiteral("delete from mov_armazena_pro where id_armazena in (select id_armazena from mov_armazena "
                            "where id_nf_comercio = :id)"),
             {{"id", idNfComercio}});
        exec(tr, QStringLiteral("delete from mov_armazena where id_nf_comercio = :id"), {{"id", idNfComercio}});
        GravaLogEvento(34, usuario, idNfComercio, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Exclusão Doc Armazenagem"), QString(), &tr);
    }
    if (modelo != 55 && !devolvido)
        shared::GravaSituacaoDocumento(tr, idNfComercio, 4);
    tr.commit();
    r.executado = true;
    return r;
}

}  // namespace commercial
