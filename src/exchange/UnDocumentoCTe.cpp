/*
 * Reads and changes the database rows behind a CT-e: its links to NF-e, its status, and the checks
 * made before it is reopened or cancelled. VincularNFeCTe and ExcluirNFeVinculadaCTe change the
 * links and then call AtualizarTotaisNFeCTe, so the totals follow the links within one
 * transaction. AcompanharRetornoCTe turns the answer stored in mov_cte_ret into the next status,
 * and a cancellation there deletes the links, which lets NFeDisponiveisCTe offer the NF-e again.
 * The functions share no state and issue no commit of their own, so the caller decides when the
 * changes become permanent.
 */
#include "exchange/UnDocumentoCTe.h"

#include "exchange/UnAcompanhamentoCTe.h"
#include "exchange/UnCTe.h"
#include "exchange/UnEmissaoCTe.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Keys.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace platform::db;

namespace {

// Goes through refuse, not a plain warning. The callers put no return after it, so their following
// lines count on a refusal leaving the function.
void avisoDocumentoCTe(const QString& texto, const QString& titulo = platform::ui::defaultTitle())
{
    platform::ui::refuse(texto, platform::ui::Icon::Warning, titulo);
}

}  // namespace

namespace exchange {

QList<NFeParaCTe> NFeDisponiveisCTe(Transaction& tr, const QDate& de, const QDate& ate)
{
    QList<NFeParaCTe> lista;
    // The inner joins also act as filters: an operation without a delivery city, or whose city has
    // no state row, is not offered. Both dates belong to the period. The not exists clause keeps
    // an NF-e out for as long as a mov_cte_nfe row points to it.
    for (Rows r = open(tr,
                       QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, pe.nm_pesquisa,"
                                      " tc.nm_cidade, tc.sg_estado from mov_nf_comercio mc"
                                      " inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                      " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                      " inner join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                      " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                      " where mc.dt_emissao between :de and :ate and mc.id_st_nf = 3 and te.id_st_estado <> 3"
                                      " and not exists (select 1 from mov_cte_nfe mcn where mcn.id_nf_comercio = mc.id_nf_comercio)"
                                      " order by mc.dt_emissao desc, mc.ds_serie_nf desc, mc.nr_nota_fiscal desc"),
                       {{"de", de}, {"ate", ate}});
         !r.eof(); r.next()) {
        NFeParaCTe n;
        // Fields are read by position, so a change to the select list must be matched here.
        n.idNfComercio = r[0].asInteger();
        n.emissao = r[1].asDate();
        n.serie = r[2].asString().trimmed();
        n.numero = r[3].asInteger();
        n.destinatario = r[4].asString().trimmed();
        n.cidade = r[5].asString().trimmed();
        n.uf = r[6].asString().trimmed();
        lista << n;
    }
    return lista;
}

int VincularNFeCTe(Transaction& tr, int idCte, const QList<int>& operacoes)
{
    // Stops before the loop, so an empty choice neither touches the links nor recalculates the
    // totals.
    if (operacoes.isEmpty())
        avisoDocumentoCTe(QStringLiteral("Não foi informando nenhuma NF-e!"));
    int vinculadas = 0;
    for (int operacao : operacoes) {
        // Counts the operation's mov_nfe rows while no CT-e carries it, so 0 covers both a missing
        // NF-e and one already linked. The check runs again for each item and sees the inserts
        // made just before it: with the list 10, 10, 12 and 12 already carried, only the first 10
        // is linked and the answer is 1.
        const int livre = scalarOr<int>(tr,
                                        QStringLiteral("select count(*) from mov_nfe nfe where nfe.id_nf_comercio = :op and not exists"
                                                       " (select 1 from mov_cte_nfe mcn where mcn.id_nf_comercio = :op2)"),
                                        {{"op", operacao}, {"op2", operacao}}, 0);
        if (livre == 0)
            continue;
        // The key is taken after the check, so an operation that is passed over uses up no number
        // of the generator.
        const int id = int(nextKey(tr, keyGeneratorOf(tr, QStringLiteral("MOV_CTE_NFE"))));
        exec(tr, QStringLiteral("insert into mov_cte_nfe (id_cte_nfe, id_cte, id_nf_comercio) values (:id, :cte, :op)"),
             {{"id", id}, {"cte", idCte}, {"op", operacao}});
        ++vinculadas;
    }
    // Runs once after the loop, when the new links are in place, and also when nothing was linked.
    AtualizarTotaisNFeCTe(tr, idCte);
    return vinculadas;
}

void ExcluirNFeVinculadaCTe(Transaction& tr, int idCte, int idCteNfe)
{
    // 0 stands for no row selected in the list.
    if (idCteNfe == 0)
        avisoDocumentoCTe(QStringLiteral("Selecione uma NF-e para Excluir!"));
    // Both keys are in the condition, so a link that belongs to another CT-e is left alone even if
    // its id is passed by mistake.
    exec(tr, QStringLiteral("delete from mov_cte_nfe where id_cte_nfe = :id and id_cte = :cte"), {{"id", idCteNfe}, {"cte", idCte}});
    AtualizarTotaisNFeCTe(tr, idCte);
}

int AcompanharRetornoCTe(Transaction& tr, int idCte, int idUsuario)
{
    // The left join keeps a CT-e that has no answer row yet, so an empty result means the CT-e
    // itself does not exist. Ordering by id_cte_ret picks the oldest answer row, the same one that
    // AbrirCTe, ValidarCancelamentoCTe and RetornoCTe read.
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 cte.id_st_cte, ret.cd_st_cte, ret.cd_st_can_cte from mov_cte cte"
                                           " left join mov_cte_ret ret on (ret.id_cte = cte.id_cte) where cte.id_cte = :id"
                                           " order by ret.id_cte_ret"),
                            {{"id", idCte}});
    if (r.eof())
        return 0;
    const int situacao = r[0].asInteger();
    // The stored status is tested together with the code, so one call moves the CT-e by one step
    // at most. A calculated CT-e whose row already holds both "100" and "135" becomes authorised
    // in this call and cancelled in the next one.
    if (situacao == CTeCalculado && r[1].asString().trimmed() == QLatin1String("100")) {
        AlterarSituacaoCTe(tr, idCte, CTeAutorizado);
        return CTeAutorizado;
    }
    // Reads the cancellation's own column, cd_st_can_cte, because cd_st_cte goes on holding the
    // answer to the issuing request.
    if (situacao == CTeAutorizado && r[2].asString().trimmed() == QLatin1String("135")) {
        AlterarSituacaoCTe(tr, idCte, CTeCancelado);
        // The NF-e are free for another CT-e.
        exec(tr, QStringLiteral("delete from mov_cte_nfe where id_cte = :id"), {{"id", idCte}});
        // The receivables and the notice are handled only on the change to cancelled. A later poll
        // finds status 4, falls through to the last return and does not repeat them.
        BaixarFinanceiroCTeCancelado(tr, idCte);
        AvisarCancelamentoCTe(tr, idCte, idUsuario);
        return CTeCancelado;
    }
    return situacao;
}

void AbrirCTe(Transaction& tr, int idCte)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 cte.id_empresa_cte, ret.cd_st_cte, ret.cd_chave_acesso_cte, ret.no_lote_cte,"
                                           " ret.no_recibo_cte from mov_cte cte left join mov_cte_ret ret on (ret.id_cte = cte.id_cte)"
                                           " where cte.id_cte = :id order by ret.id_cte_ret"),
                            {{"id", idCte}});
    // An unknown CT-e is left without a message and without a status change.
    if (r.eof())
        return;
    const QString codigo = r[1].asString().trimmed();
    if (codigo == QLatin1String("100"))
        avisoDocumentoCTe(QStringLiteral("Este CT-e já foi autorizado e não pode ser aberto para edição."));
    const QString chave = r[2].asString().trimmed();
    // A lot or receipt number without an answer code means that the request went out and its
    // result is still open. Once a code is stored this test is false, and the file test below has
    // the last word.
    bool pendente = codigo.isEmpty() && (!r[3].isNull() || !r[4].asString().trimmed().isEmpty());
    // The folder is looked at only when the database did not already settle the matter and there
    // is a key to name the file. A request file still lying there blocks reopening, since its data
    // could otherwise be edited while it waits to be sent.
    if (!pendente && !chave.isEmpty()) {
        const QString cnpj = scalarOr<QString>(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                                               {{"id", r[0].asInteger()}}, QString())
                                 .trimmed();
        const QString envio = RetornaPastaCTe(1, RetornaCaminhoRaizCTe(tr), cnpj);
        // An empty folder name counts as no pending file; without that test the key would be
        // looked up relative to no folder at all.
        pendente = !envio.isEmpty() && QFileInfo(platform::joinPath(envio, chave + QStringLiteral("-cte.xml"))).isFile();
    }
    if (pendente)
        avisoDocumentoCTe(QStringLiteral("A solicitação deste CT-e foi enviada e aguarda a resposta: consulte a situação antes de abri-lo."));
    AlterarSituacaoCTe(tr, idCte, CTeAberto);
}

QString MensagemSemFinanceiroCTe(int situacao)
{
    // Chooses the wording only. Whether a receivable exists has to be found out first, for
    // instance with ContaFinanceiroCTe.
    return situacao == CTeAutorizado || situacao == CTeCancelado
               ? QStringLiteral("Não existe nenhum Movimento Financeiro vinculado a este CT-e")
               : QStringLiteral("O Movimento Financeiro será criado após a impressão do CT-e");
}

void ValidarCancelamentoCTe(Transaction& tr, int idCte)
{
    const Rows p = firstRow(tr, QStringLiteral("select id_fuso_horario, st_horario_de_verao from tab_parametro where id_parametro = 1"));
    // A missing parameter row, a null and a zero are treated alike as no time zone. The next check
    // reads the same row without testing for its absence, so this one has to come first.
    if (p.eof() || p[0].isNull() || p[0].asInteger() == 0)
        avisoDocumentoCTe(QStringLiteral("Procedimento não realizado. Faltou informar o Fuso Horário para NF-e em Arquivos / Configurações "
                                         "Gerais / Aba 5A / Parâmetros para NF-e."),
                          QStringLiteral("Atenção"));
    // Either answer to the daylight-saving option is accepted; what is refused is an option nobody
    // has set.
    if (p[1].asString().trimmed().isEmpty())
        avisoDocumentoCTe(QStringLiteral("Procedimento não realizado. Faltou marcar ou desmarcar a opção de Horário de Verão em Arquivos / "
                                         "Configurações Gerais / Aba 5A / Parâmetros para NF-e."),
                          QStringLiteral("Atenção"));
    const QString raiz = RetornaCaminhoRaizCTe(tr);
    if (raiz.isEmpty())
        platform::ui::refuse(QStringLiteral("Favor informar a Pasta para Controle de CT-e nas Configurações Gerais do sistema"),
                             platform::ui::Icon::Error);
    // Tested after the empty check because a path can be filled in and still not be reachable from
    // this workstation.
    if (!QDir(raiz).exists())
        avisoDocumentoCTe(QStringLiteral("A Pasta para controle do CT-e não é válida para este computador. Verifique em Configurações "
                                         "Gerais."),
                          QStringLiteral("Atenção"));
    // A CT-e without an answer row and one whose row has no key both end as empty text, and both
    // are refused.
    const QString chave = scalarOr<QString>(tr, QStringLiteral("select first 1 cd_chave_acesso_cte from mov_cte_ret where id_cte = :id"
                                                               " order by id_cte_ret"),
                                            {{"id", idCte}}, QString())
                              .trimmed();
    if (chave.isEmpty())
        platform::ui::refuse(QStringLiteral("Não permite cancelar um CT-e sem a chave de acesso"), platform::ui::Icon::Error);
}

QList<NFeVinculadaCTe> NFeVinculadasCTe(Transaction& tr, int idCte)
{
    QList<NFeVinculadaCTe> lista;
    // The city comes through a left join, unlike in NFeDisponiveisCTe: a linked NF-e without a
    // delivery city must still be listed, or its link could not be selected for removal.
    for (Rows r = open(tr,
                       QStringLiteral("select mcn.id_cte_nfe, mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                      " tc.nm_cidade, tc.sg_estado, mc.vl_total_peso_brut, mc.vl_total_nf from mov_cte_nfe mcn"
                                      " inner join mov_nfe nfe on (nfe.id_nf_comercio = mcn.id_nf_comercio)"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = nfe.id_nf_comercio)"
                                      " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                      " where mcn.id_cte = :id order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal"),
                       {{"id", idCte}});
         !r.eof(); r.next()) {
        NFeVinculadaCTe n;
        n.idCteNfe = r[0].asInteger();
        n.idNfComercio = r[1].asInteger();
        n.emissao = r[2].asDate();
        n.serie = r[3].asString().trimmed();
        n.numero = r[4].asInteger();
        n.cidade = r[5].asString().trimmed();
        n.uf = r[6].asString().trimmed();
        // A null weight or value becomes a zero Decimal, so the list can show and add it like the
        // others.
        n.pesoBruto = r[7].isNull() ? platform::Decimal() : r[7].asDecimal();
        n.valor = r[8].isNull() ? platform::Decimal() : r[8].asDecimal();
        lista << n;
    }
    return lista;
}

QList<QPair<int, QString>> CidadesFinaisNomesCTe(Transaction& tr, int idCte)
{
    QList<QPair<int, QString>> lista;
    // Keeps the order in which CidadesFinaisCTe gives the ids and runs one query per city for its
    // name.
    for (int id : CidadesFinaisCTe(tr, idCte))
        lista << qMakePair(id, NomeCidadeCTe(tr, id));
    return lista;
}

QString NomeCidadeCTe(Transaction& tr, int idCidade)
{
    const Rows r = firstRow(tr, QStringLiteral("select nm_cidade, sg_estado from tab_cidade where id_cidade = :id"), {{"id", idCidade}});
    // For a city named "CURITIBA" in "PR" this gives "CURITIBA - PR".
    return r.eof() ? QString() : r[0].asString().trimmed() + QStringLiteral(" - ") + r[1].asString().trimmed();
}

QMap<QString, QString> RetornoCTe(Transaction& tr, int idCte)
{
    QMap<QString, QString> campos;
    // The two left joins turn the option ids for environment and form of issue into their
    // descriptions; a row without these options still comes back, with both empty.
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 ret.*, amb.ds_opcao_tabela as DS_AMBIENTE, forma.ds_opcao_tabela as DS_FORMA"
                                           " from mov_cte_ret ret"
                                           " left join tab_opcao_tabela amb on (amb.id_opcao_tabela = ret.id_ambiente_cte)"
                                           " left join tab_opcao_tabela forma on (forma.id_opcao_tabela = ret.id_forma_emissao_cte)"
                                           " where ret.id_cte = :id order by ret.id_cte_ret"),
                            {{"id", idCte}});
    if (r.eof())
        return campos;
    // These are the keys the map offers. Once there is a row each of them is present, with empty
    // text for a null column, while a CT-e without a row gives an empty map. DS_AMBIENTE and
    // DS_FORMA are aliases of the query above, so they must be spelled alike in both places.
    for (const char* c : {"NO_COD_NUMERICO_CTE", "NO_DIGITO_VERIFIC_CTE", "CD_CHAVE_ACESSO_CTE", "NO_LOTE_CTE", "NO_RECIBO_CTE",
                          "DH_RECEBTO_CTE", "CD_ST_RECEBTO_CTE", "DH_PROCESSA_CTE", "NO_PROTOCOLO_CTE", "CD_ST_CTE", "CD_ST_LOTE_CTE",
                          "CD_ST_CAN_CTE", "NO_PROTOCOLO_CAN_CTE", "DH_PROCESSA_CAN_CTE", "DS_AMBIENTE", "DS_FORMA"}) {
        const Field& f = r[QString::fromLatin1(c)];
        // Null is tested first, so no date is formatted from a missing value. The DH_ prefix alone
        // decides that a column is shown as date and time, so a new column of that kind needs the
        // prefix.
        campos.insert(QString::fromLatin1(c),
                      f.isNull() ? QString()
                      : QByteArray(c).startsWith("DH_") ? f.asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                                        : f.asString().trimmed());
    }
    return campos;
}

QString NomeSituacaoCTe(Transaction& tr, int situacao)
{
    // A status without a row gives empty text.
    return scalarOr<QString>(tr, QStringLiteral("select nm_st_cte from fix_st_cte where id_st_cte = :s"), {{"s", situacao}}, QString())
        .trimmed();
}

int ContaFinanceiroCTe(Transaction& tr, int idCte)
{
    return scalarOr<int>(tr, QStringLiteral("select count(*) from mov_financeiro where id_cte = :id"), {{"id", idCte}}, 0);
}

NaturezaCTe DadosNaturezaCTe(Transaction& tr, int idNatureza)
{
    NaturezaCTe n;
    const Rows r = firstRow(tr,
                            QStringLiteral("select id_servico, id_papel_tomador_serv, ds_produto_pred from tab_nat_operacao"
                                           " where id_nat_operacao = :id"),
                            {{"id", idNatureza}});
    // Without a row the zeros and the empty product of the structure go back, which the caller
    // takes as nothing to change.
    if (r.eof())
        return n;
    n.servico = r[0].isNull() ? 0 : r[0].asInteger();
    n.papelTomador = r[1].isNull() ? 0 : r[1].asInteger();
    n.produtoPredominante = r[2].asString().trimmed();
    return n;
}

}  // namespace exchange
