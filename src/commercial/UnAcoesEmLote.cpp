#include "commercial/UnAcoesEmLote.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnEstoquePrevisto.h"
#include "commercial/UnTarefasOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/MemoryTable.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "platform/db/Keys.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"

#include <QTime>
#include <exception>

namespace commercial {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exec;
using platform::db::exists;
using platform::db::firstRow;
using platform::db::scalarOr;

const char* const kNomePlanilhaOperacoes = "Pesquisa de Operações Comerciais";

namespace {

// The general progress window for the length of a run.
struct ProgressoLote {
    ProgressoLote(const QString& titulo, int total)
    {
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), titulo, QStringLiteral("Aguarde o processamento..."), 0, total);
    }
    ~ProgressoLote() { FechaProgressoGeral(); }
    ProgressoLote(const ProgressoLote&) = delete;
    ProgressoLote& operator=(const ProgressoLote&) = delete;
};

// Each operation on a unit of its own: committed when the step answers true,
// undone when it answers false or fails (the failure recorded, the run
// going on with the next operation).
template <typename Passo>
ResultadoLote percorreLote(const std::vector<int>& ids, const QString& titulo, Passo passo)
{
    ResultadoLote r;
    ProgressoLote progresso(titulo, int(ids.size()));
    for (int id : ids) {
        try {
            Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
            if (passo(tr, id)) {
                tr.commit();
                r.feitos.push_back(id);
            }
        } catch (const platform::SilentAbort&) {
            r.recusados.emplace_back(id, QString());
        } catch (const std::exception& e) {
            r.recusados.emplace_back(id, QString::fromUtf8(e.what()));
        }
        IncrementaProgressoGeral();
    }
    return r;
}

struct TextosPendencia {
    QString nenhum, pergunta, titulo, conclusao;
};

TextosPendencia textosPendencia(TipoPendencia tipo)
{
    const QString alterarNenhum = QStringLiteral("Não foram encontrados documentos para serem alterados.");
    const QString alterarPergunta = QStringLiteral("Qtde de Documentos que serão alterados: %1. Tem certeza que deseja alterá-los?");
    const QString alterarTitulo = QStringLiteral("Aguarde a alteração dos documentos...");
    const QString alterarConclusao = QStringLiteral("Alterações concluídas com sucesso");
    if (tipo == TipoPendencia::Nulo)
        return {QStringLiteral("Não foram encontrados documentos nulos para serem excluídos."),
                QStringLiteral("Qtde de Documentos que serão excluídos: %1. Tem certeza que deseja excluí-los?"),
                QStringLiteral("Aguarde a exclusão dos documentos..."), QStringLiteral("Exclusões concluídas com sucesso")};
    return {alterarNenhum, alterarPergunta, alterarTitulo, alterarConclusao};
}

bool vazio(const platform::db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

}  // namespace

bool QualificaPendencia(Transaction& tr, int id, TipoPendencia tipo)
{
    const platform::db::Params p{{"id", id}};
    switch (tipo) {
    case TipoPendencia::Nulo: {
        Rows r = firstRow(tr,
                          QStringLiteral("select mc.nr_nota_fiscal, mc.vl_total_nf, mf.id_financeiro, nfe.cd_chave_acesso_nfe,"
                                         " nfse.cd_chave_acesso_nfse from mov_nf_comercio mc"
                                         " left join mov_financeiro mf on (mf.id_nf_comercio = mc.id_nf_comercio)"
                                         " left join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                         " left join mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio)"
                                         " where mc.id_nf_comercio = :id"),
                          p);
        if (r.eof())
            return false;
        const bool semNumero = r[0].isNull() || r[0].asInteger() == 0;
        const bool semValor = r[1].isNull() || r[1].asDecimal().isZero();
        return semNumero && semValor && r[2].isNull() && vazio(r[3]) && vazio(r[4]);
    }
    case TipoPendencia::CalculadoNumerado:
        return exists(tr, QStringLiteral("select 1 from mov_nf_comercio mc where mc.id_nf_comercio = :id"
                                         " and mc.nr_nota_fiscal > 0 and mc.id_st_nf = 2"),
                      p);
    case TipoPendencia::PendenciaNFe:
        return exists(tr, QStringLiteral("select 1 from mov_nf_comercio mc where mc.id_nf_comercio = :id and mc.id_doc_duplica1 = 0"), p);
    case TipoPendencia::PendenciaNFSe:
        return exists(tr, QStringLiteral("select 1 from mov_nf_comercio mc where mc.id_nf_comercio = :id and mc.id_doc_duplica2 = 0"), p);
    case TipoPendencia::NFeNaoAutorizada:
        return exists(tr, QStringLiteral("select 1 from mov_nf_comercio mc"
                                         " inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                         " where mc.id_nf_comercio = :id and nfe.cd_chave_acesso_nfe is not null"
                                         " and nfe.cd_st_nfe not in (100, 110, 205, 301, 302)"),
                      p);
    }
    return false;
}

int ContaDocumentos(const std::vector<int>& ids, TipoPendencia tipo)
{
    if (ids.empty())
        return 0;
    ProgressoLote progresso(QStringLiteral("Aguarde a contagem de documentos..."), int(ids.size()));
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    int qtde = 0;
    for (int id : ids) {
        if (QualificaPendencia(tr, id, tipo))
            ++qtde;
        IncrementaProgressoGeral();
    }
    return qtde;
}

bool AplicaPendencia(Transaction& tr, int id, TipoPendencia tipo)
{
    if (!QualificaPendencia(tr, id, tipo))
        return false;
    const platform::db::Params p{{"id", id}};
    switch (tipo) {
    case TipoPendencia::Nulo:
        // The lines go with the header: nothing is left pointing at it (a
        // null document has no installment, NF-e nor NFS-e).
        exec(tr, QStringLiteral("delete from mov_nf_comercio_item where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from mov_nf_comercio_servico where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from mov_nf_comercio_serie where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from mov_nf_comercio_despesa where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from mov_participa_nf where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from tab_tarefa where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from mov_armazena where id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("delete from mov_nf_comercio where id_nf_comercio = :id"), p);
        break;
    case TipoPendencia::CalculadoNumerado:
        shared::GravaSituacaoDocumento(
            tr, id,
            scalarOr<QString>(tr,
                              QStringLiteral("select tno.st_imprime_nota from mov_nf_comercio mc inner join tab_nat_operacao tno"
                                             " on (tno.id_nat_operacao = mc.id_nat_operacao) where mc.id_nf_comercio = :id"),
                              p, QString())
                    == QLatin1String("S")
                ? 3
                : 5);
        break;
    case TipoPendencia::PendenciaNFe:
        exec(tr, QStringLiteral("update mov_nf_comercio mc set mc.id_doc_duplica1 = null where mc.id_nf_comercio = :id"), p);
        break;
    case TipoPendencia::PendenciaNFSe:
        exec(tr, QStringLiteral("update mov_nf_comercio mc set mc.id_doc_duplica2 = null where mc.id_nf_comercio = :id"), p);
        break;
    case TipoPendencia::NFeNaoAutorizada:
        exec(tr, QStringLiteral("update mov_nfe nfe set nfe.qt_media_resposta_nfe = -1 where nfe.id_nf_comercio = :id"), p);
        break;
    }
    return true;
}

QString TextoResultadoLote(const QString& conclusao, const ResultadoLote& r)
{
    if (r.recusados.empty())
        return conclusao;
    QString texto = conclusao + QStringLiteral("\r\rDocumentos não processados: %1").arg(r.recusados.size());
    for (const auto& [id, motivo] : r.recusados)
        texto += QStringLiteral("\rID %1%2").arg(id).arg(motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo);
    return texto;
}

ResultadoLote ExecutaPendencias(const std::vector<int>& ids, TipoPendencia tipo)
{
    const TextosPendencia t = textosPendencia(tipo);
    const int qtde = ContaDocumentos(ids, tipo);
    if (qtde < 1) {
        platform::ui::messageBox(t.nenhum, platform::ui::Icon::Warning);
        return {};
    }
    if (!platform::ui::askYesNo(t.pergunta.arg(qtde)))
        return {};
    ResultadoLote r =
        percorreLote(ids, t.titulo, [tipo](Transaction& tr, int id) { return AplicaPendencia(tr, id, tipo); });
    platform::ui::messageBox(TextoResultadoLote(t.conclusao, r), platform::ui::Icon::Information);
    return r;
}

ResultadoLote AtualizaTipoMovEstoqueMarcados(const std::vector<int>& ids)
{
    ResultadoLote r = percorreLote(ids, QStringLiteral("Aguarde a alteração dos documentos..."), [](Transaction& tr, int id) {
        return exec(tr, QStringLiteral("update mov_nf_comercio mc set mc.id_tp_mov_estoque = (select n.id_tp_mov_estoque"
                                       " from tab_nat_operacao n where n.id_nat_operacao = mc.id_nat_operacao)"
                                       " where mc.id_nf_comercio = :id and mc.id_st_nf not in (4, 7)"),
                    {{"id", id}})
               > 0;
    });
    platform::ui::messageBox(TextoResultadoLote(QStringLiteral("Processamento concluído com sucesso."), r),
                             platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso de Sistema"));
    return r;
}

ResultadoLote AtualizaEstoquePrevistoMarcados(const std::vector<int>& ids)
{
    // The forecast keeps its own units, one per operation.
    ResultadoLote r = percorreLote(ids, QStringLiteral("Aguarde a atualização dos documentos..."), [](Transaction&, int id) {
        AtualizaEstoquePrevistoDocumento(id);
        return true;
    });
    platform::ui::messageBox(TextoResultadoLote(QStringLiteral("Processamento concluído com sucesso."), r),
                             platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso de Sistema"));
    return r;
}

ResultadoLote MarcaAtualizacaoComissao(const std::vector<int>& ids, const QString& valor)
{
    ResultadoLote r = percorreLote(ids, QStringLiteral("Aguarde a alteração dos documentos..."), [&valor](Transaction& tr, int id) {
        const platform::db::Params p{{"v", valor}, {"id", id}};
        exec(tr, QStringLiteral("update mov_nf_comercio mc set mc.st_calc_comissao = :v where mc.id_nf_comercio = :id"), p);
        exec(tr, QStringLiteral("update mov_financeiro mf set mf.st_calc_comissao = :v where mf.id_nf_comercio = :id"), p);
        return true;
    });
    platform::ui::messageBox(TextoResultadoLote(QStringLiteral("Atualização realizada com sucesso."), r),
                             platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso de Sistema"));
    return r;
}

ResultadoLote MarcaExportacaoTralvena(const std::vector<int>& ids)
{
    ResultadoLote r = percorreLote(ids, QStringLiteral("Aguarde a alteração dos documentos..."), [](Transaction& tr, int id) {
        Rows o = firstRow(tr,
                          QStringLiteral("select mc.id_st_nf, mc.id_destinatario_remetente,"
                                         " coalesce(n.st_exportar_tralvena, 'N'), coalesce(v.st_vendedor_tralvena, 'N')"
                                         " from mov_nf_comercio mc"
                                         " left join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                         " left join cad_pessoa v on (v.id_pessoa = mc.id_vendedor)"
                                         " where mc.id_nf_comercio = :id"),
                          {{"id", id}});
        if (o.eof())
            return false;
        const int situacao = o[0].asInteger();
        if (o[2].asString() != QLatin1String("S") || o[3].asString() != QLatin1String("S") || (situacao != 3 && situacao != 4))
            return false;
        const int pessoa = o[1].asInteger();
        exec(tr, QStringLiteral("update mov_nf_comercio set st_enviar_tralvena = 'S' where id_nf_comercio = :id"), {{"id", id}});
        MarcaPessoaEnviarTralvena(tr, pessoa);
        MarcaProdutosEnviarTralvena(tr, id);
        return true;
    });
    platform::ui::messageBox(TextoResultadoLote(QStringLiteral("Processamento concluído com sucesso."), r),
                             platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Aviso de Sistema"));
    return r;
}

// --- product summary -----------------------------------------------------------------------------

const char* const kResumoNenhumGerado =
    "Nenhum documento de resumo foi gerado: não há documentos marcados que possam ser resumidos"
    " (os documentos cancelados são ignorados).";

namespace {

const QString& tituloResumo()
{
    static const QString t = QStringLiteral("Aviso do Sistema");
    return t;
}

const QString& motivoResumo()
{
    static const QString t = QStringLiteral("Na geração do resumo dos produtos");
    return t;
}

QVariant chaveOuNulo(int chave) { return chave ? QVariant(chave) : QVariant(); }

// The process phase the operation type gives to the event, 0 when none.
int faseEventoResumo(Transaction& tr, int natureza, int evento)
{
    return scalarOr(tr,
                    QStringLiteral("select maf.id_situacao_orcamento from mov_atualizacao_fase_doc maf"
                                   " where maf.id_nat_operacao = :nat and maf.id_evento_fase = :evento"),
                    {{"nat", natureza}, {"evento", evento}}, 0);
}

// Rule 9: a summary of the K230 register takes only EFD item types 3 and 4.
bool produtoPermitidoResumo(Transaction& tr, int registroSped, int produto)
{
    if (registroSped != -351)
        return true;
    const int tipo = scalarOr(tr,
                              QStringLiteral("select ttp.id_tipo_item_efd from cad_produto cp"
                                             " inner join tab_tipo_produto ttp on (ttp.id_tp_produto = cp.id_tp_produto)"
                                             " where cp.id_produto = :p"),
                              {{"p", produto}}, 0);
    return tipo == 3 || tipo == 4;
}

void incluiItensResumo(Transaction& tr, int chave, int novo, bool usarCusto, const QDate& data, int natureza)
{
    const int registroSped =
        scalarOr(tr, QStringLiteral("select id_tp_registro_sped from tab_nat_operacao where id_nat_operacao = :n"),
                 {{"n", natureza}}, 0);
    const QString porPreco = usarCusto ? QString() : QStringLiteral(", mci.vl_unitario");
    std::vector<std::tuple<int, QString, Decimal, Decimal, Decimal>> linhas;
    for (Rows r = platform::db::open(
             tr,
             QStringLiteral("select mci.id_produto, cp.ds_produto_nf, sum(mci.qt_produto), cp.vl_custo") + porPreco
                 + QStringLiteral(" from mov_nf_comercio mc"
                                  " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                  " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                  " where mc.id_doc_gerado = :chave and mc.id_nat_oper_ajustada = :nat"
                                  " and mc.dt_emissao_ajustada = :data and mc.id_st_nf <> 4"
                                  " group by mci.id_produto, cp.ds_produto_nf, cp.vl_custo")
                 + porPreco + QStringLiteral(" order by mci.id_produto") + porPreco,
             {{"chave", chave}, {"nat", natureza}, {"data", data}});
         !r.eof(); r.next()) {
        const Decimal custo = r[3].asDecimal();
        linhas.emplace_back(r[0].asInteger(), r[1].asString(), r[2].asDecimal(), custo, usarCusto ? custo : r[4].asDecimal());
    }
    for (const auto& [produto, nome, qtde, custo, unitario] : linhas) {
        if (!produtoPermitidoResumo(tr, registroSped, produto))
            continue;
        const Decimal vlUnitario = Arredonda(unitario, 2);
        exec(tr,
             QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, po_comissao, nm_produto,"
                            " id_produto, qt_produto, vl_unitario, vl_total, vl_custo_venda)"
                            " values (:id, :nf, 0, :nome, :produto, :qt, :unit, :total, :custo)"),
             {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID"))},
              {"nf", novo},
              {"nome", nome},
              {"produto", produto},
              {"qt", platform::db::dec(qtde)},
              {"unit", platform::db::dec(vlUnitario)},
              // the total of the unit as read, not of the unit shown
              {"total", platform::db::dec(Arredonda(qtde * unitario, 2))},
              {"custo", platform::db::dec(Arredonda(custo, 2))}});
    }
}

}  // namespace

OpcoesResumo LeOpcoesResumo()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    Rows r = firstRow(tr, QStringLiteral("select id_pessoa_resumir, id_nat_operacao_resumir, id_nat_operacao_resumir_2,"
                                         " st_apenas_horario_resumir, hr_ini_resumir, hr_fim_resumir, st_usar_custo_produto"
                                         " from tab_parametro where id_parametro = 1"));
    OpcoesResumo o;
    if (r.eof())
        return o;
    o.destinatario = r[0].isNull() ? 0 : r[0].asInteger();
    o.natureza1 = r[1].isNull() ? 0 : r[1].asInteger();
    o.natureza2 = r[2].isNull() ? 0 : r[2].asInteger();
    o.apenasHorario = r[3].asString() == QLatin1String("S");
    if (!r[4].isNull())
        o.horaInicio = r[4].asTime();
    if (!r[5].isNull())
        o.horaFim = r[5].asTime();
    o.usarCusto = r[6].asString() == QLatin1String("S");
    return o;
}

void ValidaHorarioResumo(const OpcoesResumo& o)
{
    if (!o.apenasHorario)
        return;
    if (!o.natureza2)
        platform::ui::refuse(QStringLiteral("Informe a Natureza de Operação 2"), platform::ui::Icon::Warning, tituloResumo());
    if (!o.horaInicio.isValid() || !o.horaFim.isValid())
        platform::ui::refuse(QStringLiteral("Informe os horários inicial e final a serem considerados"),
                             platform::ui::Icon::Warning, tituloResumo());
    if (o.horaFim < o.horaInicio)
        platform::ui::refuse(QStringLiteral("A Hora Final deve ser maior que a Hora Inicial"), platform::ui::Icon::Warning,
                             tituloResumo());
}

void GravaOpcoesResumo(const OpcoesResumo& o)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    exec(tr, QStringLiteral("update tab_parametro set id_pessoa_resumir = :p, id_nat_operacao_resumir = :n1,"
                            " st_apenas_horario_resumir = :h, st_usar_custo_produto = :c where id_parametro = 1"),
         {{"p", chaveOuNulo(o.destinatario)}, {"n1", chaveOuNulo(o.natureza1)}, {"h", sn(o.apenasHorario)}, {"c", sn(o.usarCusto)}});
    if (o.apenasHorario) {
        exec(tr, QStringLiteral("update tab_parametro set id_nat_operacao_resumir_2 = :n2 where id_parametro = 1"),
             {{"n2", chaveOuNulo(o.natureza2)}});
        if (o.horaInicio.isValid())
            exec(tr, QStringLiteral("update tab_parametro set hr_ini_resumir = :h where id_parametro = 1"), {{"h", o.horaInicio}});
        if (o.horaFim.isValid())
            exec(tr, QStringLiteral("update tab_parametro set hr_fim_resumir = :h where id_parametro = 1"), {{"h", o.horaFim}});
    }
    tr.commit();
}

std::vector<int> ResumeProdutos(const std::vector<int>& ids, const OpcoesResumo& o, int usuario)
{
    ValidaHorarioResumo(o);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const auto recusa = [](const QString& texto) {
        platform::ui::refuse(QStringLiteral("Não foi possível gerar o resumo dos documentos") + texto, platform::ui::Icon::Warning,
                             tituloResumo());
    };

    // The reference is the first source that is not cancelled.
    struct Referencia {
        int empresa = 0, destinatario = 0, natureza = 0;
    } ref;
    bool temReferencia = false;
    const int chave = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    const QTime fimJanela(o.horaFim.hour(), o.horaFim.minute());
    std::vector<int> aceitos;
    for (int id : ids) {
        Rows r = firstRow(tr, QStringLiteral("select id_empresa, id_destinatario_remetente, id_nat_operacao, id_st_nf,"
                                             " coalesce(id_doc_gerado, 0), dt_emissao, hr_impressao"
                                             " from mov_nf_comercio where id_nf_comercio = :id"),
                          {{"id", id}});
        if (r.eof())
            continue;
        const int situacao = r[3].asInteger();
        if (situacao == 4)
            continue;
        if (situacao != 3 && situacao != 5)
            recusa(QStringLiteral(" pois a situação de todos os documentos deve ser IMPRESSO ou ARQUIVADO"));
        if (!o.permitirProcessados && r[4].asInteger() != 0)
            recusa(QStringLiteral(" pois alguns destes documentos já foram utilizados para gerar o resumo"));
        const Referencia esta{r[0].asInteger(), r[1].asInteger(), r[2].asInteger()};
        if (!temReferencia) {
            ref = esta;
            temReferencia = true;
        }
        if (esta.empresa != ref.empresa)
            recusa(QStringLiteral(" pois a Nossa Zodurad deve ser a mesma em todos os documentos"));
        if (!o.destinatario && esta.destinatario != ref.destinatario)
            recusa(QStringLiteral(". Para manter o Destinatário / Remetente dos documentos de origem o Destinatário /"
                                  " Remetente deve ser o mesmo em todos os documentos"));
        if (!o.natureza1 && esta.natureza != ref.natureza)
            recusa(QStringLiteral(". Para manter a Natureza de Operação dos documentos de origem a Natureza de Operação deve"
                                  " ser a mesma em todos os documentos"));
        // Rules 4 to 6: the print time of day decides the type and, before
        // the window, the emission moves to the day before.
        QDate data = r[5].asDate();
        int natureza = o.natureza1 ? o.natureza1 : ref.natureza;
        if (o.apenasHorario) {
            const QTime impresso = r[6].isNull() ? QTime(0, 0) : r[6].asDateTime().time();
            const QTime hora(impresso.hour(), impresso.minute(), impresso.second());
            if (hora < o.horaInicio)
                data = data.addDays(-1);
            if (hora < o.horaInicio || hora > fimJanela)
                natureza = o.natureza2;
        }
        exec(tr, QStringLiteral("update mov_nf_comercio set id_nat_oper_ajustada = :nat, dt_emissao_ajustada = :data,"
                                " id_doc_gerado = :chave where id_nf_comercio = :id"),
             {{"nat", natureza}, {"data", data}, {"chave", chave}, {"id", id}});
        aceitos.push_back(id);
    }

    std::vector<int> resumos;
    if (aceitos.empty())
        return resumos;

    const int destinatario = o.destinatario ? o.destinatario : ref.destinatario;
    std::vector<std::pair<QDate, int>> grupos;
    for (Rows g = platform::db::open(tr,
                                     QStringLiteral("select mc.dt_emissao_ajustada, mc.id_nat_oper_ajustada from mov_nf_comercio mc"
                                                    " where mc.id_doc_gerado = :chave and mc.id_st_nf <> 4"
                                                    " group by mc.dt_emissao_ajustada, mc.id_nat_oper_ajustada"
                                                    " order by mc.dt_emissao_ajustada, mc.id_nat_oper_ajustada"),
                                     {{"chave", chave}});
         !g.eof(); g.next())
        grupos.emplace_back(g[0].asDate(), g[1].asInteger());

    const QDateTime agora = shared::agoraEmpresa();
    for (const auto& [data, natureza] : grupos) {
        const int novo = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
        Rows n = firstRow(tr, QStringLiteral("select st_financeiro, id_tp_mov_estoque from tab_nat_operacao where id_nat_operacao = :n"),
                          {{"n", natureza}});
        QVariant financeiro, tipoMov;
        if (!n.eof()) {
            const QString f = n[0].asString().trimmed();
            financeiro = f == QLatin1String("S") ? QVariant(QStringLiteral("N")) : f.isEmpty() ? QVariant() : QVariant(f);
            tipoMov = n[1].isNull() ? QVariant() : QVariant(n[1].asInteger());
        }
        const int fase = faseEventoResumo(tr, natureza, -145);
        exec(tr,
             QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_st_nf, id_destinatario_remetente,"
                            " dt_emissao, id_nat_operacao, id_tp_mov_estoque, id_tp_pagto, dt_saida_entrada, vl_total_nf,"
                            " vl_produtos, id_tp_frete, st_financeiro, id_situacao_orcamento, dt_situacao_orcamento,"
                            " ds_motivo_finalizacao) values (:id, :empresa, 1, :dest, :data, :nat, :tipo, 0, :data, 0, 0, 4,"
                            " :fin, :fase, :dtfase, :motivo)"),
             {{"id", novo},
              {"empresa", ref.empresa},
              {"dest", destinatario},
              {"data", data},
              {"nat", natureza},
              {"tipo", tipoMov},
              {"fin", financeiro},
              {"fase", chaveOuNulo(fase)},
              {"dtfase", fase ? QVariant(agora.date()) : QVariant()},
              {"motivo", fase ? QVariant(motivoResumo()) : QVariant()}});
        GravaLogEvento(30, usuario, novo, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Resumo dos produtos de documentos"), QString(), &tr);
        incluiItensResumo(tr, chave, novo, o.usarCusto, data, natureza);
        exec(tr, QStringLiteral("update mov_nf_comercio set id_doc_gerado = :novo where id_doc_gerado = :chave"
                                " and id_nat_oper_ajustada = :nat and dt_emissao_ajustada = :data"),
             {{"novo", novo}, {"chave", chave}, {"nat", natureza}, {"data", data}});
        resumos.push_back(novo);
    }

    const int faseOrigem = faseEventoResumo(tr, o.natureza1 ? o.natureza1 : ref.natureza, -154);
    for (int id : aceitos) {
        GravaLogEvento(31, usuario, id, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Gerado resumo dos produtos deste documento"), QString(), &tr);
        if (faseOrigem)
            exec(tr, QStringLiteral("update mov_nf_comercio set id_situacao_orcamento = :fase, dt_situacao_orcamento = ") + shared::hojeSql() + QStringLiteral(","
                                    " ds_motivo_finalizacao = :motivo where id_nf_comercio = :id"),
                 {{"fase", faseOrigem}, {"motivo", motivoResumo()}, {"id", id}});
    }
    tr.commit();
    return resumos;
}

std::vector<int> ResumirMarcados(const std::vector<int>& ids, const OpcoesResumo& o, int usuario)
{
    ValidaHorarioResumo(o);
    GravaOpcoesResumo(o);
    std::vector<int> resumos = ResumeProdutos(ids, o, usuario);
    platform::ui::messageBox(resumos.empty() ? QString::fromUtf8(kResumoNenhumGerado)
                                             : QStringLiteral("Resumo dos produtos gerado com sucesso. Os documentos gerados"
                                                              " ficaram com a situação ABERTO e devem ser impressos ou arquivados"
                                                              " pela rotina de Operações Comerciais."),
                             platform::ui::Icon::Warning, platform::ui::Ok, tituloResumo());
    return resumos;
}

// --- grouping ------------------------------------------------------------------------------------

namespace {

const char* const kValoresAgrupados[] = {"VL_BASE_ICMS", "VL_BASE_ICMS_SUBST", "VL_FINANCEIRO", "VL_ICMS", "VL_ICMS_SUBST",
                                         "VL_IPI", "VL_PRODUTOS", "VL_TOTAL_NF", "VL_TOTAL_PESO_LIQ", "VL_TOTAL_PESO_BRUT",
                                         "VL_DESC1", "VL_DESC2", "VL_DESC1_S", "VL_DESC2_S", "VL_FRETE", "VL_SEGURO",
                                         "VL_OUT_DESPESAS"};
constexpr int kQtdeValoresAgrupados = int(sizeof(kValoresAgrupados) / sizeof(kValoresAgrupados[0]));

}  // namespace

QString NumeroParcelaAgrupada(int n, int total)
{
    if (total < 27)
        return QStringLiteral("/") + QChar(char16_t(u'A' + n - 1));
    return QStringLiteral("/") + QString::number(n).rightJustified(QString::number(total).size(), QLatin1Char('0'));
}

int AgrupaOperacoes(const std::vector<int>& ids, int usuario)
{
    if (ids.empty())
        platform::ui::refuse(QStringLiteral("Não foram encontrados documentos para serem agrupados"));
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);

    QString colunas;
    for (int i = 0; i < kQtdeValoresAgrupados; ++i)
        colunas += QStringLiteral(", coalesce(%1, 0)").arg(QLatin1String(kValoresAgrupados[i]));
    std::vector<Decimal> somas(kQtdeValoresAgrupados);
    struct Referencia {
        int empresa = 0, destinatario = 0, natureza = 0, tipo = 0;
    } ref;
    const QString prefixo = QStringLiteral("Não foi possível realizar o agrupamento dos documentos pois ");
    for (size_t n = 0; n < ids.size(); ++n) {
        Rows r = firstRow(tr,
                          QStringLiteral("select id_empresa, id_destinatario_remetente, id_nat_operacao, id_tp_mov_estoque")
                              + colunas + QStringLiteral(" from mov_nf_comercio where id_nf_comercio = :id"),
                          {{"id", ids[n]}});
        if (r.eof())
            platform::ui::refuse(QStringLiteral("Não foram encontrados documentos para serem agrupados"));
        const Referencia esta{r[0].asInteger(), r[1].asInteger(), r[2].asInteger(), r[3].asInteger()};
        if (n == 0)
            ref = esta;
        for (int i = 0; i < kQtdeValoresAgrupados; ++i)
            somas[size_t(i)] += r[4 + i].asDecimal();
        if (esta.tipo != 3 && esta.tipo != 4)
            platform::ui::refuse(prefixo + QStringLiteral("o Tipo de Movimento de Estoque deve ser Entrada Pendente ou Saída Pendente"));
        if (esta.empresa != ref.empresa)
            platform::ui::refuse(prefixo + QStringLiteral("a Nossa Zodurad deve ser a mesma em todos os documentos"));
        if (esta.destinatario != ref.destinatario)
            platform::ui::refuse(prefixo + QStringLiteral("o Destinatário / Remetente deve ser o mesmo em todos os documentos"));
        if (esta.natureza != ref.natureza)
            platform::ui::refuse(prefixo + QStringLiteral("a Natureza de Operação deve ser a mesma em todos os documentos"));
        if (esta.tipo != ref.tipo)
            platform::ui::refuse(prefixo + QStringLiteral("o Tipo de Movimento do Estoque deve ser o mesmo em todos os documentos"));
    }

    const int novo = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    exec(tr, QStringLiteral("execute procedure DUPLICA_NF_COMERCIO(:origem, :novo)"), {{"origem", ids.front()}, {"novo", novo}});
    const QDateTime agora = shared::agoraEmpresa();
    // Without a number the new document is not printed, archived or
    // cancelled, whatever the first source was: it opens again.
    QString sets = QStringLiteral("dt_emissao = :agora, dt_saida_entrada = :agora, nr_nota_fiscal = null");
    platform::db::Params p{{"agora", agora}, {"id", novo}};
    for (int i = 0; i < kQtdeValoresAgrupados; ++i) {
        const QString nome = QStringLiteral("v%1").arg(i);
        sets += QStringLiteral(", %1 = :%2").arg(QLatin1String(kValoresAgrupados[i]), nome);
        p.emplace_back(nome, platform::db::dec(somas[size_t(i)]));
    }
    exec(tr, QStringLiteral("update mov_nf_comercio set ") + sets + QStringLiteral(" where id_nf_comercio = :id"), p);
    const int situacao = scalarOr<int>(tr, QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = :id"),
                                       {{"id", novo}}, 1);
    shared::GravaSituacaoDocumento(tr, novo, situacao == 1 || situacao == 2 ? situacao : 1);

    for (int id : ids) {
        Rows o = firstRow(tr, QStringLiteral("select ds_serie_nf, nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = :id"),
                          {{"id", id}});
        const QString serie = o[0].asString();
        const QVariant numero = o[1].isNull() ? QVariant() : QVariant(o[1].asInteger());
        exec(tr, QStringLiteral("update mov_nf_comercio set id_tp_mov_estoque = case when id_tp_mov_estoque in (1, 3) then 5"
                                " else 6 end where id_nf_comercio = :id and id_tp_mov_estoque in (1, 2, 3, 4)"),
             {{"id", id}});
        // The items say where they came from.
        exec(tr, QStringLiteral("update mov_nf_comercio_item set id_nf_comercio = :novo,"
                                " ds_observacoes = :prefixo || coalesce(ds_observacoes, '') where id_nf_comercio = :id"),
             {{"novo", novo}, {"prefixo", serie + QLatin1Char(' ') + (numero.isNull() ? QString() : numero.toString())},
              {"id", id}});
        // An installment's reference is the source's number when it has one.
        if (numero.isNull())
            exec(tr, QStringLiteral("update mov_financeiro set id_nf_comercio = :novo, no_documento = null, dt_emissao = :agora"
                                    " where id_nf_comercio = :id"),
                 {{"novo", novo}, {"agora", agora.date()}, {"id", id}});
        else
            exec(tr, QStringLiteral("update mov_financeiro set id_nf_comercio = :novo, no_referencia = :numero,"
                                    " no_documento = null, dt_emissao = :agora where id_nf_comercio = :id"),
                 {{"novo", novo}, {"numero", numero}, {"agora", agora.date()}, {"id", id}});
        GravaLogEvento(22, usuario, id, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Gerado Novo Documento"), QString(), &tr);
    }

    std::vector<int> parcelas;
    for (Rows r = platform::db::open(tr, QStringLiteral("select id_financeiro from mov_financeiro where id_nf_comercio = :id"
                                                        " order by dt_vencto, id_financeiro"),
                                     {{"id", novo}});
         !r.eof(); r.next())
        parcelas.push_back(r[0].asInteger());
    for (size_t i = 0; i < parcelas.size(); ++i)
        exec(tr, QStringLiteral("update mov_financeiro set no_documento = :doc where id_financeiro = :id"),
             {{"doc", NumeroParcelaAgrupada(int(i) + 1, int(parcelas.size()))}, {"id", parcelas[i]}});
    GravaLogEvento(23, usuario, novo, QVariant(), QVariant(), QDateTime(), agora, QStringLiteral("Agrupamento de Documentos"),
                   QString(), &tr);
    tr.commit();
    return novo;
}

// --- the workbook ------------------------------------------------------------------------------

QString ValidaNomePlanilhaOperacoes(const QString& nome)
{
    const QString limpo = nome.trimmed();
    if (limpo.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o Nome da Planilha"));
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|[]");
    for (QChar c : limpo)
        if (proibidos.contains(c) || c.unicode() < 32)
            platform::ui::refuse(QStringLiteral("O Nome da Planilha não pode conter os caracteres / \\ : * ? \" < > | [ ]"));
    if (limpo == QLatin1String(".") || limpo == QLatin1String("..") || limpo.size() > 200)
        platform::ui::refuse(QStringLiteral("Nome da Planilha inválido."));
    return limpo;
}

int GeraPlanilhaOperacoes(platform::db::MemoryTable& lista, const QString& caminho)
{
    if (lista.isEmpty())
        return 0;
    using platform::workbook::CellFormat;
    const QString mascara = platform::workbook::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));
    CellFormat negrito;
    negrito.bold = true;
    CellFormat valor;
    valor.numberFormat = mascara;
    CellFormat totalValor = valor;
    totalValor.bold = true;
    CellFormat data;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    CellFormat hora;
    hora.numberFormat = QStringLiteral("hh:mm:ss");

    platform::workbook::Writer w(caminho);
    auto& s = w.addSheet(QStringLiteral("Movimentos"));
    const QStringList cabecalho{
        QStringLiteral("Emissão"), QStringLiteral("Série"), QStringLiteral("Nº Doc."), QStringLiteral("Operação"),
        QStringLiteral("Classe Operação"), QStringLiteral("Fase do Processo"), QStringLiteral("Situação"),
        QStringLiteral("Remetente / Destinatário"), QStringLiteral("Vendedor"), QStringLiteral("Valor do Documento"),
        QStringLiteral("Valor dos Produto"), QStringLiteral("Valor ICMS"), QStringLiteral("Valor Desconto"),
        QStringLiteral("Emergência"), QStringLiteral("Data Agenda"), QStringLiteral("Hora Agenda"),
        QStringLiteral("Nº Viagem"), QStringLiteral("Tipo E/S")};
    for (int c = 0; c < cabecalho.size(); ++c)
        s.writeText(0, c, cabecalho[c], negrito);

    auto texto = [&lista](const char* campo) { return lista.value(QString::fromLatin1(campo)).toString(); };
    auto decimal = [&lista](const char* campo) {
        const QVariant v = lista.value(QString::fromLatin1(campo));
        return v.isNull() || !v.isValid() ? Decimal() : v.value<Decimal>();
    };
    static const char* const valores[] = {"vl_total_nf", "VL_PRODUTOS", "VL_ICMS", "VL_DESCONTO"};
    Decimal totais[4];
    int linha = 1;
    for (lista.first(); !lista.eof(); lista.next(), ++linha) {
        const QDate emissao = lista.value(QStringLiteral("dt_emissao")).toDate();
        if (emissao.isValid())
            s.writeDate(linha, 0, emissao, data);
        s.writeText(linha, 1, texto("ds_serie_nf"));
        const QVariant numero = lista.value(QStringLiteral("nr_nota_fiscal"));
        if (numero.isValid() && !numero.isNull())
            s.writeDecimal(linha, 2, Decimal::fromInt64(numero.toLongLong()));
        s.writeText(linha, 3, texto("cd_interno"));
        s.writeText(linha, 4, texto("ds_classe_operacao"));
        s.writeText(linha, 5, texto("DS_SITUACAO_ORCAMENTO"));
        s.writeText(linha, 6, texto("nm_st_nf"));
        s.writeText(linha, 7, texto("nm_pesquisa"));
        s.writeText(linha, 8, texto("NM_VENDEDOR"));
        for (int i = 0; i < 4; ++i) {
            const Decimal v = decimal(valores[i]);
            totais[i] += v;
            s.writeDecimal(linha, 9 + i, v, valor);
        }
        s.writeText(linha, 13, texto("st_emergencia"));
        const QDate agenda = lista.value(QStringLiteral("dt_agendamento")).toDate();
        if (agenda.isValid())
            s.writeDate(linha, 14, agenda, data);
        const QTime horaAgenda = lista.value(QStringLiteral("hr_Agendamento")).toTime();
        if (horaAgenda.isValid())
            s.writeNumber(linha, 15, horaAgenda.msecsSinceStartOfDay() / 86400000.0, hora);
        const QVariant viagem = lista.value(QStringLiteral("id_atualiza_kit"));
        if (viagem.isValid() && !viagem.isNull())
            s.writeDecimal(linha, 16, Decimal::fromInt64(viagem.toLongLong()));
        s.writeText(linha, 17, texto("ds_tp_mov_estoque"));
    }
    const int ultima = linha;  // the last data row, counted from 1 as the sheet shows it
    s.writeText(linha, 8, QStringLiteral("TOTAIS"), negrito);
    for (int i = 0; i < 4; ++i) {
        const QString coluna = platform::workbook::columnLetters(10 + i);
        const QString formula =
            QStringLiteral("=SUM(") + coluna + QStringLiteral("2:") + coluna + QString::number(ultima) + QLatin1Char(')');
        s.writeFormula(linha, 9 + i, formula, totais[i], totalValor);
    }
    lista.first();
    s.fitColumns();
    w.close();
    return ultima - 1;
}

}  // namespace commercial
