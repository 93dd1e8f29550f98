/*
 * Prepares the search of mov_log_controle and puts the record behind a log entry into words.
 * MontaPesquisaLog composes the statement from the filter and binds its parameters, leaving the
 * query closed. Its result carries the table, record, event and old and new keys that
 * TextoDetalhesRegistro takes as arguments. That function reads the record through the main
 * connection and, for operations, looks the event up in a table of labels and name getters. The
 * remaining functions only supply the statements of the filter lists.
 */
#include "shell/UnRegistroAlteracoesDados.h"

#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresPessoa.h"

#include <functional>
#include <iterator>

namespace shell {

namespace {

// Indexed by FiltroLog::ordenacao, so the sequence must match the choices listed there. Entry 0 is
// also the fallback; the others add the date as second key, so the newest entry comes first within
// each group.
const char* const kOrdens[] = {
    " order by mlc.dh_log_evento desc",
    " order by su.nm_acesso, mlc.dh_log_evento desc",
    " order by fle.nm_evento, mlc.dh_log_evento desc",
    " order by flt.nm_log_tabela, mlc.dh_log_evento desc",
    " order by flc.ds_campo, mlc.dh_log_evento desc",
    " order by mlc.id_log_registro, mlc.dh_log_evento desc",
};

// An empty result gives an empty text instead of a read from a missing row, so the labels around
// it still appear.
QString texto(const platform::db::Rows& q, const char* campo)
{
    return q.eof() ? QString() : q[campo].asString();
}

QString data(const platform::db::Rows& q, const char* campo)
{
    return q.eof() ? QString() : q[campo].asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// The label and the name getter of an operation's reference-change event.
struct Troca {
    int evento;
    // UTF-8 text, which is why it is converted with fromUtf8 where it is used.
    const char* rotulo;
    // A std::function so that plain getters and the lambda for the payment form fit the same
    // table.
    std::function<QString(int)> nome;
};

// Gives nullptr for an event without an entry, such as 64, and the caller then adds no change
// line. The pointer leads into a static table and stays valid until the program ends.
const Troca* trocaDoEvento(int evento)
{
    static const Troca trocas[] = {
        {58, "Alteração no Rementente/Destinatário de: ", RetornaNomePesquisaPessoa},
        {59, "Alteração na Natureza de Operação de: ", RetornaCodigoInternoNatOperacao},
        {60, "Alteração no Vendedor de: ", RetornaNomePesquisaPessoa},
        {61, "Alteração na Nossa Zodurad de: ", RetornaNomePesquisaPessoa},
        {62, "Alteração no Transportador de: ", RetornaNomePesquisaPessoa},
        {63, "Alteração no Tipo de Frete de: ", RetornaDescricaoTipoFrete},
        {65, "Alteração no Tipo de Entrada/Saída de: ", RetornaDescricaoTipoMovEstoque},
        {66, "Alteração no Plano de Pagamento de: ", RetornaNomePlanoPagto},
        {67, "Alteração na Forma de Pagamento de: ",
         [](int id) { return shared::LeTexto(shared::columnById("DS_TP_PAGTO", "FIX_TP_PAGTO", "ID_TP_PAGTO", id)); }},
        {68, "Alteração na Conta para Cobrança de: ", RetornaNomeConta},
    };
    for (const Troca& t : trocas)
        if (t.evento == evento)
            return &t;
    return nullptr;
}

}  // namespace

void MontaPesquisaLog(platform::db::Query& query, const FiltroLog& f)
{
    // Left joins keep log entries whose user, event or field has no matching row. The table is
    // reached through the event, so an entry without a known event has no table either and drops
    // out when a table is chosen. "where 0=0" lets every condition start with "and".
    QString sql = QStringLiteral(
        " select mlc.id_log_controle, mlc.dh_log_evento, su.nm_acesso, fle.nm_evento, flt.nm_log_tabela, flc.ds_campo,"
        " mlc.ds_log_observacao, mlc.tx_log_controle, mlc.id_log_registro, flt.id_log_tabela, mlc.id_log_evento,"
        " mlc.ID_NOVO_CONTEUDO, mlc.ID_ANTIGO_CONTEUDO from mov_log_controle mlc"
        " left join sis_usuario su on (su.id_usuario = mlc.id_log_usuario)"
        " left join fix_log_evento fle on (fle.id_log_evento = mlc.id_log_evento)"
        " left join fix_log_tabela flt on (flt.id_log_tabela = fle.id_log_tabela)"
        " left join fix_log_campo flc on (flc.id_log_campo = mlc.id_log_campo) where 0=0");
    sql += QStringLiteral(" and mlc.dh_log_evento between :inicio and :fim");
    // Only integers are inserted into the text: user 7 adds " and mlc.id_log_usuario = 7", and 0
    // adds nothing.
    if (f.usuario != 0)
        sql += QStringLiteral(" and mlc.id_log_usuario = %1").arg(f.usuario);
    if (f.tabela != 0)
        sql += QStringLiteral(" and flt.id_log_tabela = %1").arg(f.tabela);
    if (f.evento != 0)
        sql += QStringLiteral(" and fle.id_log_evento = %1").arg(f.evento);
    if (f.campo != 0)
        sql += QStringLiteral(" and mlc.id_log_campo = %1").arg(f.campo);
    // Trimmed once and used for both tests, so blanks alone set no condition and the parameter is
    // bound exactly when its placeholder is in the statement.
    const QString observacao = f.observacoes.trimmed();
    if (!observacao.isEmpty())
        sql += QStringLiteral(" and mlc.DS_LOG_OBSERVACAO like :observacao");
    if (f.idRegistro != 0)
        sql += QStringLiteral(" and mlc.id_log_registro = %1").arg(f.idRegistro);
    // An index outside the table, such as -1 or 6, falls back to 0, the order by date.
    const int ordem = f.ordenacao >= 0 && f.ordenacao < int(std::size(kOrdens)) ? f.ordenacao : 0;
    sql += QLatin1String(kOrdens[ordem]);

    query.close();
    query.setSql(sql);
    query.setParam(QStringLiteral("inicio"), QDateTime(f.inicial, QTime(0, 0)));
    // For 01/03 to 31/03 the limits are 01/03 00:00 and 01/04 00:00, so an entry of 31/03 at 18:30
    // is found; 31/03 at 00:00 as upper limit would lose it.
    query.setParam(QStringLiteral("fim"), QDateTime(f.final.addDays(1), QTime(0, 0)));
    if (!observacao.isEmpty())
        query.setParam(QStringLiteral("observacao"), QStringLiteral("%") + observacao + QStringLiteral("%"));
}

QString TextoDetalhesRegistro(int tabela, int registro, int evento, int antigoConteudo, int novoConteudo)
{
    auto& c = shared::mainConnection();
    // The logged record's one row, read on the general transaction; a record
    // that is gone reads as empty values.
    auto abreRegistro = [&](const QString& sql) { return platform::db::firstRow(c.IBT_Gen, sql, {{"id", registro}}); };
    platform::db::Rows q;
    const QString fim = QStringLiteral("\r");
    QString t;
    switch (tabela) {
    case 1: {
        // Because of the inner join, an operation whose person is missing gives no row, and then
        // all four values read empty.
        q = abreRegistro(QStringLiteral(" select mc.id_nf_comercio, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao, pe.nm_pesquisa"
                                       " from mov_nf_comercio mc inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                       " where mc.id_nf_comercio = :id"));
        t = QStringLiteral("Série: ") + texto(q, "ds_serie_nf") + fim + QStringLiteral("Nº: ") + texto(q, "nr_nota_fiscal") + fim
            + QStringLiteral("Emissão: ") + data(q, "dt_emissao") + fim + QStringLiteral("Pessoa: ") + texto(q, "nm_pesquisa") + fim;
        // Only operations use the event and the two keys. Event 66 with keys 3 and 5 adds
        // "Alteração no Plano de Pagamento de: ", the name of plan 3, " para: " and the name of
        // plan 5.
        if (const Troca* troca = trocaDoEvento(evento))
            t += QString::fromUtf8(troca->rotulo) + troca->nome(antigoConteudo) + QStringLiteral(" para: ")
                 + troca->nome(novoConteudo) + fim;
        break;
    }
    case 2:
        q = abreRegistro(QStringLiteral(" select pe.id_pessoa, pe.cd_pessoa, pe.nm_pesquisa from cad_pessoa pe where pe.id_pessoa = :id"));
        t = QStringLiteral("Código: ") + texto(q, "cd_pessoa") + fim + QStringLiteral("Nome: ") + texto(q, "nm_pesquisa") + fim;
        break;
    case 3: {
        q = abreRegistro(QStringLiteral(" select mf.id_financeiro, mf.no_documento, mf.dt_emissao, mf.vl_baixa, pe.nm_pesquisa"
                                       " from mov_financeiro mf inner join cad_pessoa pe on (pe.id_pessoa = mf.id_pessoa)"
                                       " where mf.id_financeiro = :id"));
        // Tested for an empty result here because the amount needs formatting and so does not go
        // through texto().
        const QString valor = q.eof() ? QString()
                                      : platform::formatFloat(q["vl_baixa"].asDecimal(),
                                                              QStringLiteral("###,###,##0.00"));
        t = QStringLiteral("Documento: ") + texto(q, "no_documento") + fim + QStringLiteral("Emissão: ") + data(q, "dt_emissao") + fim
            + QStringLiteral("Valor: ") + valor + fim + QStringLiteral("Pessoa: ") + texto(q, "nm_pesquisa") + fim;
        break;
    }
    case 4:
        q = abreRegistro(QStringLiteral(" select ccp.id_contato_pessoa, ccp.nm_contato, pe.nm_pesquisa from cad_contato_pessoa ccp"
                                       " inner join cad_pessoa pe on (pe.id_pessoa = ccp.id_pessoa) where ccp.id_contato_pessoa = :id"));
        t = QStringLiteral("Contato: ") + texto(q, "nm_contato") + fim + QStringLiteral("Pessoa: ") + texto(q, "nm_pesquisa") + fim;
        break;
    case 5:
        q = abreRegistro(QStringLiteral(" select cep.id_end_pessoa, cep.nm_logradouro, cep.ds_numero, pe.nm_pesquisa from cad_end_pessoa cep"
                                       " inner join cad_pessoa pe on (pe.id_pessoa = cep.id_pessoa) where cep.id_end_pessoa = :id"));
        t = QStringLiteral("Endereço: ") + texto(q, "nm_logradouro") + fim + QStringLiteral("Nº: ") + texto(q, "ds_numero") + fim
            + QStringLiteral("Pessoa: ") + texto(q, "nm_pesquisa") + fim;
        break;
    case 6:
        q = abreRegistro(QStringLiteral(" select tt.id_tarefa, tt.ds_tarefa from tab_tarefa tt where tt.id_tarefa = :id"));
        t = QStringLiteral("Assunto: ") + texto(q, "ds_tarefa") + fim;
        break;
    // An unknown table leaves the text empty, without labels.
    default:
        break;
    }
    return t;
}

QString SqlListaUsuariosLog() { return QStringLiteral("select id_usuario, nm_usuario, nm_acesso from sis_usuario order by nm_acesso"); }

QString SqlListaEventosLog()
{
    // The caller must set :idLogTabela before opening; the same holds for the list of fields.
    return QStringLiteral("select id_log_evento, nm_evento from fix_log_evento where ID_LOG_TABELA = :idLogTabela order by nm_evento");
}

QString SqlListaCamposLog()
{
    // Sorted by ds_campo, the column the log search also shows and sorts by for a field.
    return QStringLiteral("select id_log_campo, nm_campo, ds_campo from fix_log_campo where ID_LOG_TABELA = :idLogTabela order by ds_campo");
}

}  // namespace shell
