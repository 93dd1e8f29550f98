/*
 * Searches commercial documents: the criteria and the user's limits become one SQL statement,
 * whose rows fill an in-memory list that the user can then sort and mark. PesquisaOperacoes drives
 * the path: MontaSQL joins the conditions, the joins and the order, LeitorLinhas turns each row
 * into list values, and the list is replaced only after the last row is read. Several tables are
 * tied by position alone: the caption lists, the condition arrays and the sort orders must keep
 * the same sequence, because a choice arrives as a number that indexes them.
 */
#include "commercial/UnPesquisaOperacaoComercial.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnLogAcesso.h"
#include "shared/UnValoresTarefa.h"

#include <QTime>
#include <limits>

namespace commercial {

using platform::db::FieldType;
using platform::db::MemoryTable;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The statement being built: its text and the values bound to it.
struct Montagem {
    // Holds only conditions; MontaSQL puts the select, the joins and the order around it.
    QString texto;
    Params params;
    QString bind(const QVariant& valor)
    {
        // Names follow the count of values already bound: the first is p1, the next p2. The text
        // gets the name returned here, so two binds in one expression stay paired with their
        // values whichever is evaluated first.
        const QString nome = QStringLiteral("p") + QString::number(params.size() + 1);
        params.emplace_back(nome, valor);
        return QLatin1Char(':') + nome;
    }
};

// A text field that takes digits only: its value, or a refusal naming it.
qint64 pesqSoDigitos(const QString& texto, const char* campo, qint64 maximo)
{
    // Surrounding blanks are ignored, but an empty text is refused, so callers test for an empty
    // field first. Signs are refused too: "-5" fails on its first character.
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty();
    for (const QChar ch : t)
        ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    qint64 valor = 0;
    if (ok) {
        // A number too long for 64 bits clears ok and ends in the same refusal. The maximum then
        // protects the callers' narrowing: "3000000000" fits here but exceeds the int limit, so it
        // is refused instead of being cut by int().
        valor = t.toLongLong(&ok);
        ok = ok && valor <= maximo;
    }
    if (!ok)
        platform::ui::refuse(QStringLiteral("O campo \"%1\" aceita apenas números.").arg(QString::fromUtf8(campo)));
    return valor;
}

void pesqTexto(Montagem& m, const char* coluna, const QString& texto)
{
    // Blank text means no condition. Otherwise the match is exact, on the trimmed text.
    const QString t = texto.trimmed();
    if (!t.isEmpty())
        m.texto += QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna), m.bind(t));
}

void pesqChave(Montagem& m, const char* coluna, const std::optional<int>& chave)
{
    // Tests whether a key was chosen, not its value, so a chosen key of 0 still filters.
    if (chave)
        m.texto += QStringLiteral(" and %1 = %2").arg(QLatin1String(coluna), m.bind(*chave));
}

void pesqFlag(Montagem& m, bool marcado, const char* coluna)
{
    // An unmarked box adds nothing; it does not ask for documents whose flag is off.
    if (marcado)
        m.texto += QStringLiteral(" and %1 = 'S'").arg(QLatin1String(coluna));
}

void pesqPeriodo(Montagem& m, const char* coluna, const PeriodoPesquisa& p)
{
    if (!p.ativo())
        return;
    // Without a valid final day the period is the initial day alone. Both ends are included by the
    // between.
    const QDate fim = p.final.isValid() ? p.final : p.inicial;
    m.texto += QStringLiteral(" and %1 between %2 and %3").arg(QLatin1String(coluna), m.bind(p.inicial), m.bind(fim));
}

// The cancellation moment is a date and time: the final day counts whole.
void pesqPeriodoMomento(Montagem& m, const char* coluna, const PeriodoPesquisa& p)
{
    if (!p.ativo())
        return;
    const QDate fim = p.final.isValid() ? p.final : p.inicial;
    // A half-open range: with a final day of the 10th the limit is midnight of the 11th,
    // exclusive, so a cancellation at 23:59 on the 10th is found. A between on the bare dates
    // would stop at the first instant of the 10th.
    m.texto += QStringLiteral(" and %1 >= %2 and %1 < %3")
                   .arg(QLatin1String(coluna), m.bind(QDateTime(p.inicial, QTime(0, 0))),
                        m.bind(QDateTime(fim.addDays(1), QTime(0, 0))));
}

// Indexed by the number of the chosen special type, in the same order as TitulosTiposEspeciais:
// position 6 is captioned "Importação" and tests tno.ST_SOMAR_ICMS. An entry added or moved here
// must be added or moved there too.
const char* const kFlagsTipoEspecial[] = {
    nullptr,                       // <Todos>
    "tno.ST_BONIFICACAO",          "tno.ST_HIST_COMPRA",         "tno.ST_DEVOLUCAO_COMPRA", "tno.ST_DEVOLUCAO",
    "tno.ST_DOACAO",               "tno.ST_SOMAR_ICMS",          "tno.ST_PERDA",            "tno.ST_REMESSA",
    "tno.ST_RETORNO",              "tno.ST_SERVICO_PRESTADO",    "tno.ST_SERVICO_REQUISITADO",
    "tno.ST_SERVICO_TRANSPORTE",   "tno.ST_ESTAT_VENDA",         "tno.ST_VENDA_ATACADO",
};

// The document situations: the condition of each entry ({hoje}: the firm's
// day).
const char* const kCondicoesSituacao[] = {
    nullptr,
    " and mc.id_st_nf in (1, 2, 6)",
    " and mc.id_st_nf in (3, 4, 5)",
    " and mc.id_st_nf in (3, 5)",
    " and mc.dt_emissao < {hoje} and nfe.cd_chave_acesso_nfe is not null"
    " and nfe.cd_st_nfe not in (100, 110, 205, 301, 302) and nfe.qt_media_resposta_nfe >= 0"
    " and (((mc.id_st_nf <> 4) and (nfe.no_protocolo_nfe is null)) or ((mc.id_st_nf = 4) and (nfe.no_prot_cancel_nfe is null)))",
    " and mc.id_doc_duplica1 = 0",
    " and mc.id_doc_duplica2 = 0",
    " and ((mc.id_st_nf in (3, 5)) and (mc.id_doc_gerado is null))",
    " and ((lgc.id_log_evento = 19) and (cast(lgc.dh_log_evento as date) = {hoje}))",
    " and mc.id_st_nf = 1",
    " and mc.id_st_nf = 5",
    " and mc.id_st_nf = 4",
    " and mc.id_st_nf = 6",
    " and mc.id_st_nf = 7",
    " and mc.id_st_nf = 2",
    " and mc.id_st_nf = 3",
};

// The codes of "Status da Tarefa - Auvo" after "<Todos>" and "<Sem Tarefa>".
const int kStatusAuvo[] = {0, 1, 2, 3, 4, 5, 6, 99};

// One sort choice in its two forms: the SQL order used when the statement runs and the index used
// to re-sort the loaded list. Both must describe the same order, or re-sorting by the same choice
// would rearrange the rows.
struct Ordem {
    const char* orderBy;
    // The names are fields of the list, not table columns; true marks the keys that are "desc" in
    // orderBy.
    std::vector<MemoryTable::IndexField> indice;
};

// Positions follow OrdemPesquisa and the captions of TitulosOrdenacao: entry 2 is "Data Emissão
// Maior" and sorts by descending emission date. The table is built on the first call and shared
// afterwards.
const std::vector<Ordem>& ordens()
{
    using F = MemoryTable::IndexField;
    static const std::vector<Ordem> o = {
        {" mc.st_emergencia desc, mc.dt_agendamento, mc.hr_agendamento",
         {F{"st_emergencia", true}, F{"dt_agendamento"}, F{"hr_Agendamento"}}},
        {" tco.ds_classe_operacao, mc.dt_emissao, mc.nr_nota_fiscal",
         {F{"ds_classe_operacao"}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" mc.dt_emissao desc, mc.ds_serie_nf, mc.nr_nota_fiscal",
         {F{"dt_emissao", true}, F{"ds_serie_nf"}, F{"nr_nota_fiscal"}}},
        {" mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal", {F{"dt_emissao"}, F{"ds_serie_nf"}, F{"nr_nota_fiscal"}}},
        {" mc.nr_nota_fiscal, mc.dt_emissao", {F{"nr_nota_fiscal"}, F{"dt_emissao"}}},
        {" tno.cd_interno, mc.dt_emissao, mc.nr_nota_fiscal", {F{"cd_interno"}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" pe.nm_pesquisa, mc.dt_emissao, mc.nr_nota_fiscal", {F{"nm_pesquisa"}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao", {F{"ds_serie_nf"}, F{"nr_nota_fiscal"}, F{"dt_emissao"}}},
        {" fsn.nm_st_nf, mc.dt_emissao, mc.nr_nota_fiscal", {F{"nm_st_nf"}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" tme.ds_tp_mov_estoque, mc.dt_emissao, mc.nr_nota_fiscal",
         {F{"ds_tp_mov_estoque"}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" mc.vl_total_nf desc, mc.dt_emissao, mc.nr_nota_fiscal",
         {F{"vl_total_nf", true}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" mc.vl_total_nf, mc.dt_emissao, mc.nr_nota_fiscal", {F{"vl_total_nf"}, F{"dt_emissao"}, F{"nr_nota_fiscal"}}},
        {" fso.ds_situacao_orcamento", {F{"DS_SITUACAO_ORCAMENTO"}}},
        {" mc.DS_PEDIDO_CLIENTE", {F{"ds_pedido_cliente"}}},
        {" mc.DS_NOSSO_PEDIDO", {F{"ds_nosso_pedido"}}},
    };
    return o;
}

const Ordem& ordem(OrdemPesquisa o)
{
    const auto& todas = ordens();
    const size_t i = size_t(o);
    // A number outside the table falls back to the newest emission first. A negative one does too,
    // since the cast to size_t makes it larger than any valid position.
    return todas[i < todas.size() ? i : size_t(OrdemPesquisa::DataEmissaoMaior)];
}

// The joins. A type without a class and a document without a stock
// movement type are listed with those columns empty. Of the criteria's
// joins, the one NF-e join serves both the "our companies' NF-e" box and
// the unauthorised NF-e situation.
QString pesqJuncoes(const CriteriosPesquisaOperacao& c, bool porId)
{
    // The inner join to tmp_nat_operacao_usuario limits the result to the operation types that
    // have a row for this user, in a search by ID as well. Its :usuario value is bound by
    // MontaSQL, outside the numbered parameters.
    QString j = QStringLiteral(
        " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
        " left join fix_tp_mov_estoque tme on (tme.id_tp_mov_estoque = mc.id_tp_mov_estoque)"
        " inner join fix_st_nf fsn on (fsn.id_st_nf = mc.id_st_nf)"
        " left join fix_situacao_orcamento fso on (fso.id_situacao_orcamento = mc.id_situacao_orcamento)"
        " left join cad_pessoa ven on (ven.id_pessoa = mc.id_vendedor)"
        " inner join tmp_nat_operacao_usuario tmp on (tmp.id_nat_operacao = mc.id_nat_operacao and tmp.id_usuario = :usuario)");
    // A search by ID ignores the remaining criteria, so their joins must stay out: an inner join
    // to mov_nfe, for example, would hide a document that has no row there.
    if (porId)
        return j;
    // The alias nfe may be declared only once, hence the else. With the box marked, the inner join
    // itself drops documents without an NF-e row; for the situation alone a left join is enough,
    // because its condition requires a non-null access key.
    if (c.nfeEmpresa)
        j += QStringLiteral(" inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)");
    else if (c.situacao == SituacaoPesquisa::NFeNaoAutorizada)
        j += QStringLiteral(" left join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)");
    // Matches on the record id only; the event and the day are narrowed by the ImportadoXML entry
    // of kCondicoesSituacao, which uses this alias.
    if (c.situacao == SituacaoPesquisa::ImportadoXML)
        j += QStringLiteral(" inner join mov_log_controle lgc on (lgc.id_log_registro = mc.id_nf_comercio)");
    // Uses the same blank test as pesqTexto, so the alias mcs exists exactly when the mcs.no_serie
    // condition is written. A document with two matching rows is listed twice.
    if (!c.noSerieEquip.trimmed().isEmpty())
        j += QStringLiteral(" inner join mov_nf_comercio_serie mcs on (mcs.id_nf_comercio = mc.id_nf_comercio)");
    return j;
}

// Appends the conditions in a fixed sequence, binding values as it goes. Conditions on nfe, lgc
// and mcs count on the joins that pesqJuncoes adds for the same criteria, so a change to one of
// the two functions usually needs the matching change in the other.
void pesqCondicoes(Montagem& m, const CriteriosPesquisaOperacao& c, const UsuarioPesquisa& u)
{
    // An always-true start lets each later condition begin with " and ", and keeps the where valid
    // when no criterion is filled in.
    m.texto += QStringLiteral(" 0=0");
    // Comes before the search by ID so that the early return below cannot skip it: a restricted
    // user who types the ID of another seller's document finds nothing.
    if (u.vendedorRestrito > 0)
        m.texto += QStringLiteral(" and (mc.id_vendedor = %1)").arg(m.bind(u.vendedorRestrito));
    // The ID stands alone: apart from the seller restriction, the other criteria are not applied.
    // With a restricted seller and ID 123 the text becomes " 0=0 and (mc.id_vendedor = :p1) and
    // mc.id_nf_comercio = :p2".
    if (!c.id.trimmed().isEmpty()) {
        const qint64 id = pesqSoDigitos(c.id, "ID do Documento", std::numeric_limits<int>::max());
        m.texto += QStringLiteral(" and mc.id_nf_comercio = %1").arg(m.bind(int(id)));
        return;
    }
    // The typed series is compared in upper case, so "a1" searches for "A1"; the other text fields
    // are compared as typed.
    pesqTexto(m, "mc.ds_serie_nf", c.serie.toUpper());
    pesqTexto(m, "mc.ds_pedido_cliente", c.refCliente);
    pesqTexto(m, "mc.ds_numero", c.noVolume);
    if (!c.noDocumento.trimmed().isEmpty()) {
        const qint64 nr = pesqSoDigitos(c.noDocumento, "Nº Documento", std::numeric_limits<int>::max());
        m.texto += QStringLiteral(" and mc.nr_nota_fiscal = %1").arg(m.bind(int(nr)));
    }
    pesqTexto(m, "mc.ds_nosso_pedido", c.nossaRef);
    if (!c.codigoAuvo.trimmed().isEmpty()) {
        // This code may use the full 64-bit range, so it is bound without narrowing to int and the
        // parameter is cast to bigint in the statement.
        const qint64 codigo = pesqSoDigitos(c.codigoAuvo, "Código Interno Auvo", std::numeric_limits<qint64>::max());
        m.texto += QStringLiteral(" and mc.cd_interno_auvo = cast(%1 as bigint)").arg(m.bind(codigo));
    }
    pesqTexto(m, "mcs.no_serie", c.noSerieEquip);
    pesqPeriodo(m, "mc.dt_emissao", c.emissao);
    pesqPeriodo(m, "mc.dt_saida_entrada", c.entradaSaida);
    pesqPeriodoMomento(m, "mc.dh_cancel_nfe", c.cancelamento);
    pesqPeriodo(m, "mc.dt_doc_origem", c.docOrigem);
    pesqChave(m, "mc.id_empresa", c.nossaEmpresa);
    pesqChave(m, "mc.id_destinatario_remetente", c.remetenteDestinatario);
    pesqChave(m, "mc.id_transportadora", c.transportador);
    if (c.vendedor) {
        // The seller may be any of the document's five sellers.
        QStringList ou;
        // The value is bound once per column, giving five parameters with the same content. The
        // outer parentheses added below keep the "or" chain from escaping the conditions joined
        // with "and".
        for (const char* col : {"mc.id_vendedor", "mc.id_vendedor2", "mc.id_vendedor3", "mc.id_vendedor4", "mc.id_vendedor5"})
            ou << QStringLiteral("(%1 = %2)").arg(QLatin1String(col), m.bind(*c.vendedor));
        m.texto += QStringLiteral(" and (") + ou.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    pesqChave(m, "mc.id_nat_operacao", c.natureza);
    pesqChave(m, "tno.id_classe_operacao", c.classeOperacao);
    pesqChave(m, "mc.id_tp_mov_estoque", c.tipoMovimento);
    const int especial = int(c.tipoEspecial);
    if (especial > 0 && especial < int(std::size(kFlagsTipoEspecial)))
        pesqFlag(m, true, kFlagsTipoEspecial[especial]);
    const int situacao = int(c.situacao);
    if (situacao > 0 && situacao < int(std::size(kCondicoesSituacao))) {
        // The marker is replaced by SQL text, not by a bound value, and each occurrence in the
        // entry is replaced. The entries are plain ASCII, so Latin-1 reads them unchanged.
        m.texto += QString::fromLatin1(kCondicoesSituacao[situacao]).replace(QLatin1String("{hoje}"), shared::hojeSql());
        // These lists show only what was emitted before today.
        if (c.situacao == SituacaoPesquisa::Pendente || c.situacao == SituacaoPesquisa::Valido
            || c.situacao == SituacaoPesquisa::NFeNaoAutorizada)
            m.texto += QStringLiteral(" and mc.dt_emissao between '01.01.1900' and (") + shared::hojeSql() + QStringLiteral(" - 1)");
    }
    const QString chave = c.chaveAcesso.trimmed();
    if (!chave.isEmpty()) {
        // The two columns are compared in different forms: the one in mov_nfe with "NFe" in front
        // of the key, the one in the document without it. The nfe alias is present here because
        // nfeEmpresa also adds its join.
        if (c.nfeEmpresa)
            m.texto += QStringLiteral(" and nfe.cd_chave_acesso_nfe = ") + m.bind(QStringLiteral("NFe") + chave);
        else
            m.texto += QStringLiteral(" and mc.cd_chave_acesso_nfe = ") + m.bind(chave);
    }
    // Month and year are both compared because the month alone would confuse January of one year
    // with January of the next. A document emitted and cancelled within the same month is the one
    // left out.
    if (c.ignorarCanceladoMes) {
        // A cancelled document stays when it was cancelled in another month
        // than the one it was emitted in, or has no cancellation moment.
        m.texto += QStringLiteral(
            " and ((mc.id_st_nf <> 4) or (mc.dh_cancel_nfe is null)"
            " or (extract(month from mc.dh_cancel_nfe) <> extract(month from mc.dt_emissao))"
            " or (extract(year from mc.dh_cancel_nfe) <> extract(year from mc.dt_emissao)))");
    }
    pesqFlag(m, c.calcularComissao, "tno.ST_COMISSAO");
    pesqFlag(m, c.pagarComissao, "tno.ST_COMISSAO_PAGAR");
    pesqFlag(m, c.descontarComissao, "tno.ST_DESCONTAR_COMISSAO");
    pesqChave(m, "tno.ID_SUGERIR_COMISSAO", c.tipoComissao);
    pesqChave(m, "mc.id_situacao_orcamento", c.faseProcesso);
    if (c.pendenteDepto) {
        QStringList codigos;
        for (int modulo : u.modulos)
            codigos << QString::number(modulo);
        // An empty "in ()" is not valid SQL, so a user without modules gets the single code 0.
        // With modules 2 and 5 the list is "2, 5"; the codes are integers turned into text, so
        // they need no binding.
        if (codigos.isEmpty())
            codigos << QStringLiteral("0");
        m.texto += QStringLiteral(" and fso.ID_DEPTO_EMPRESA in (") + codigos.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // The phase comes from a left join. A document without a phase has a null flag, which counts
    // as not released: it fails the first test and passes the second through the coalesce.
    if (c.liberadoComercial == LiberacaoPesquisa::Liberado)
        m.texto += QStringLiteral(" and fso.st_liberado_comercial = 'S'");
    else if (c.liberadoComercial == LiberacaoPesquisa::NaoLiberado)
        m.texto += QStringLiteral(" and coalesce(fso.st_liberado_comercial, 'N') <> 'S'");
    // The choice is a caption position: 0 adds no condition, 1 asks for documents without a task,
    // and from 2 on the position less 2 indexes kStatusAuvo. Position 2 gives code 0 and position
    // 9 gives code 99; a larger number adds nothing.
    if (c.statusAuvo == 1) {
        m.texto += QStringLiteral(" and mc.CD_STATUS_TAREFA_AUVO is null");
    } else if (c.statusAuvo >= 2 && c.statusAuvo - 2 < int(std::size(kStatusAuvo))) {
        m.texto += QStringLiteral(" and mc.CD_STATUS_TAREFA_AUVO = ") + m.bind(kStatusAuvo[c.statusAuvo - 2]);
    }
    pesqChave(m, "mc.id_tp_pagto", c.formaPagto);
    // One released financial entry is enough for "Liberado". The negated form takes documents with
    // no released entry at all, which includes those without financial entries.
    if (c.liberadoFinanceiro != LiberacaoPesquisa::Todos) {
        m.texto += c.liberadoFinanceiro == LiberacaoPesquisa::Liberado ? QStringLiteral(" and exists (")
                                                                        : QStringLiteral(" and not exists (");
        m.texto += QStringLiteral(
            "select 1 from mov_financeiro mf left join tab_situacao_cobranca tsc on (mf.id_situacao_cobranca = "
            "tsc.id_situacao_cobranca) where coalesce(tsc.st_liberado_financeiro, 'N') = 'S' and mf.id_nf_comercio = "
            "mc.id_nf_comercio)");
    }
    pesqChave(m, "mc.id_local_armazena", c.localSeparacao);
    if (!c.nrEvento.trimmed().isEmpty()) {
        const qint64 evento = pesqSoDigitos(c.nrEvento, "Nº Evento", std::numeric_limits<int>::max());
        // An event number of 0 is accepted but does not filter.
        if (evento > 0)
            m.texto += QStringLiteral(" and mc.ID_ATUALIZA_KIT = ") + m.bind(int(evento));
    }
}

// LeitorLinhas looks these columns up by name, so removing one here requires removing its copy
// there. The seller's name needs the alias nm_vendedor because pe.nm_pesquisa, the other party's
// name, is selected under the same column name.
const char* const kCampos =
    " mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_vendedor, tno.cd_interno,"
    " tco.ds_classe_operacao, tme.ds_tp_mov_estoque, fsn.nm_st_nf, pe.nm_pesquisa, mc.vl_total_nf, mc.ST_EMERGENCIA,"
    " mc.DT_AGENDAMENTO, mc.hr_agendamento, mc.id_atualiza_kit, mc.id_empresa, mc.id_destinatario_remetente,"
    " mc.id_nat_operacao, mc.id_tp_mov_estoque, mc.id_st_nf, mc.id_doc_gerado, mc.hr_impressao,"
    " fso.ds_situacao_orcamento, mc.DS_NOSSO_PEDIDO, mc.DS_PEDIDO_CLIENTE, mc.CD_INTERNO_AUVO,"
    " mc.CD_STATUS_TAREFA_AUVO, mc.QT_HORAS_TRABALHADAS, mc.VL_PRODUTOS, mc.VL_DESCONTO, mc.VL_ICMS,"
    " ven.nm_pesquisa as nm_vendedor, mc.ID_APP_FORCA_VENDA";

}  // namespace

// The position of a caption is the number of the special type, so the sequence must stay that of
// kFlagsTipoEspecial.
QStringList TitulosTiposEspeciais()
{
    return {QStringLiteral("<Todos>"),          QStringLiteral("Bonificação"),
            QStringLiteral("Compra"),           QStringLiteral("Devolução de Compra"),
            QStringLiteral("Devolução de Venda"), QStringLiteral("Doação"),
            QStringLiteral("Importação"),       QStringLiteral("Perda/Descarte"),
            QStringLiteral("Remessa"),          QStringLiteral("Retorno"),
            QStringLiteral("Serviço Prestado"), QStringLiteral("Serviço Requisitado"),
            QStringLiteral("Transporte"),       QStringLiteral("Venda"),
            QStringLiteral("Venda Atacado")};
}

// Captions in the sequence of kCondicoesSituacao: "ABERTO" is position 9, whose condition asks for
// situation 1. The entries in angle brackets after the first are combined conditions, the
// upper-case ones single situations.
QStringList TitulosSituacoes()
{
    return {QStringLiteral("<Todas>"),
            QStringLiteral("<Pendente> (Aberto/Em Edição/Calculado)"),
            QStringLiteral("<Finalizado> (Impresso/Arquivado/Cancelado)"),
            QStringLiteral("<Válido> (Impresso/Arquivado)"),
            QStringLiteral("<NF-e não autorizada>"),
            QStringLiteral("<Com NF-e gerada e pendente>"),
            QStringLiteral("<Com NFS-e gerada e pendente>"),
            QStringLiteral("<Disponível para Resumo dos Produtos>"),
            QStringLiteral("<Importado via XML nesta data>"),
            QStringLiteral("ABERTO"),
            QStringLiteral("ARQUIVADO"),
            QStringLiteral("CANCELADO"),
            QStringLiteral("EM EDIÇÃO"),
            QStringLiteral("EXCLUÍDO"),
            QStringLiteral("CALCULADO"),
            QStringLiteral("IMPRESSO")};
}

// Same sequence as ordens(); a new sort order needs its caption at the same position.
QStringList TitulosOrdenacao()
{
    return {QStringLiteral("Agendamento"),       QStringLiteral("Classe Operação"),
            QStringLiteral("Data Emissão Maior"), QStringLiteral("Data Emissão Menor"),
            QStringLiteral("Nº Documento"),      QStringLiteral("Operação"),
            QStringLiteral("Remet./Dest."),      QStringLiteral("Série"),
            QStringLiteral("Situação"),          QStringLiteral("Tipo Entrada/Saída"),
            QStringLiteral("Valor Maior"),       QStringLiteral("Valor Menor"),
            QStringLiteral("Fase do Processo"),  QStringLiteral("Ref. Cliente / Fornecedor"),
            QStringLiteral("Nossa Ref.")};
}

QStringList TitulosLiberacao()
{
    return {QStringLiteral("<Todos>"), QStringLiteral("Liberado"), QStringLiteral("Não Liberado")};
}

QStringList TitulosStatusAuvo()
{
    // The two fixed captions take positions 0 and 1, which is why pesqCondicoes subtracts 2 before
    // reading kStatusAuvo. Building the rest from that array keeps the captions and the codes in
    // step.
    QStringList t{QStringLiteral("<Todos>"), QStringLiteral("<Sem Tarefa>")};
    for (int codigo : kStatusAuvo)
        t << RetornaSituacaoTarefaAuvo(QString::number(codigo));
    return t;
}

// Reads what limits a user's search: the seller the user is restricted to and the modules used by
// the department filter. MontaSQL expects the result together with the criteria.
UsuarioPesquisa LeUsuarioPesquisa(Transaction& tr, int codusuario)
{
    UsuarioPesquisa u;
    u.codusuario = codusuario;
    const Rows r = platform::db::firstRow(
        tr, QStringLiteral("select st_restricao_nf, id_pessoa from sis_usuario where id_usuario = :u"), {{"u", codusuario}});
    // The restriction is filled only for users flagged 'S', with the person linked to the user as
    // the seller. Otherwise the field keeps its initial value.
    if (!r.eof() && r["ST_RESTRICAO_NF"].asString() == QLatin1String("S"))
        u.vendedorRestrito = r["ID_PESSOA"].asInteger();
    const QString modulos = RetornaModulosUsuario(codusuario, *tr.database());
    for (const QString& m : modulos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Parts that are not numbers are skipped and blanks around a number are accepted: "3, 7,x"
        // yields 3 and 7.
        bool ok = false;
        const int codigo = m.trimmed().toInt(&ok);
        if (ok)
            u.modulos << codigo;
    }
    return u;
}

// Builds the statement without running it. A refused numeric field is reported from here, before
// the database or the list is touched.
SqlPesquisaOperacao MontaSQL(const CriteriosPesquisaOperacao& c, const UsuarioPesquisa& u)
{
    // Must use the same blank test as pesqCondicoes: if the two disagreed, conditions could name
    // aliases whose joins were left out.
    const bool porId = !c.id.trimmed().isEmpty();
    Montagem m;
    pesqCondicoes(m, c, u);
    const QString juncoes = pesqJuncoes(c, porId);
    // The joins refer to this value by name, so it can follow the numbered ones although the joins
    // come before the where in the text.
    m.params.emplace_back(QStringLiteral("usuario"), u.codusuario);

    SqlPesquisaOperacao s;
    QString campos = QLatin1String(kCampos);
    // The extra column accompanies the filter on it. It does not disturb the reading of the rows,
    // since LeitorLinhas finds its columns by name and copies no such column.
    if (c.liberadoComercial != LiberacaoPesquisa::Todos)
        campos += QStringLiteral(", fso.st_liberado_comercial");
    s.lista = QStringLiteral(" select") + campos + QStringLiteral(" from mov_nf_comercio mc") + juncoes
              + QStringLiteral(" where") + m.texto + QStringLiteral(" order by") + QLatin1String(ordem(c.ordem).orderBy);
    s.params = std::move(m.params);
    return s;
}

// Defines the fields of the result list, in order. Names and types must agree with the copies in
// LeitorLinhas. Three fields have no source in the statement and are null after a search:
// st_marcado, which the marking functions fill, dt_emissao_ajustada and id_nat_oper_ajustada.
const std::vector<CampoOperacao>& CamposOperacao()
{
    using T = FieldType;
    static const std::vector<CampoOperacao> campos = {
        {"id_nf_comercio", T::Integer, nullptr, nullptr},
        {"st_marcado", T::VarChar, "Marcado", nullptr},
        {"dt_emissao", T::Date, "Emissão", "dd/mm/yyyy"},
        {"ds_serie_nf", T::VarChar, "Série", nullptr},
        {"nr_nota_fiscal", T::Integer, "Nº Doc.", nullptr},
        {"cd_interno", T::VarChar, "Operação", nullptr},
        {"ds_classe_operacao", T::VarChar, "Classe Operação", nullptr},
        {"DS_SITUACAO_ORCAMENTO", T::VarChar, "Fase do Processo", nullptr},
        {"nm_st_nf", T::VarChar, "Situação", nullptr},
        {"nm_pesquisa", T::VarChar, "Remetente / Destinatário", nullptr},
        {"NM_VENDEDOR", T::VarChar, "Vendedor", nullptr},
        {"vl_total_nf", T::Numeric, "Valor do Documento", "###,##0.00"},
        {"VL_PRODUTOS", T::Numeric, "Valor dos Produtos", "###,##0.00"},
        {"VL_ICMS", T::Numeric, "Valor ICMS", "###,##0.00"},
        {"VL_DESCONTO", T::Numeric, "Valor Desconto", "###,##0.00"},
        {"st_emergencia", T::VarChar, "Emergência", nullptr},
        {"dt_agendamento", T::Date, "Data Agenda", "dd/mm/yyyy"},
        {"hr_Agendamento", T::Time, "Hora Agenda", "hh:mm"},
        {"id_atualiza_kit", T::Integer, "Nº Evento", nullptr},
        {"ds_tp_mov_estoque", T::VarChar, "Tipo E/S", nullptr},
        {"ds_pedido_cliente", T::VarChar, "Ref. Cliente / Fornecedor", nullptr},
        {"ds_nosso_pedido", T::VarChar, "Nossa Ref.", nullptr},
        {"CD_INTERNO_AUVO", T::Integer, "Código Interno Auvo", nullptr},
        {"CD_STATUS_TAREFA_AUVO", T::Integer, nullptr, nullptr},
        {"DS_STATUS_TAREFA_AUVO", T::VarChar, "Status da Tarefa - Auvo", nullptr},
        {"QT_HORAS_TRABALHADAS", T::Numeric, "Horas Trabalhadas", "###,##0.0"},
        {"ID_APP_FORCA_VENDA", T::VarChar, "ID do APP de Vendas", nullptr},
        {"id_empresa", T::VarChar, nullptr, nullptr},
        {"id_destinatario_remetente", T::VarChar, nullptr, nullptr},
        {"id_nat_operacao", T::VarChar, nullptr, nullptr},
        {"id_tp_mov_estoque", T::VarChar, nullptr, nullptr},
        {"id_vendedor", T::Integer, nullptr, nullptr},
        {"id_st_nf", T::Integer, nullptr, nullptr},
        {"id_doc_gerado", T::Integer, nullptr, nullptr},
        {"hr_impressao", T::Timestamp, nullptr, nullptr},
        {"dt_emissao_ajustada", T::Date, nullptr, nullptr},
        {"id_nat_oper_ajustada", T::Integer, nullptr, nullptr},
    };
    return campos;
}

// Gives the list its structure and no rows. PesquisaOperacoes calls it for a list that has no
// fields yet, so a caller may prepare the list earlier or leave it to the first search.
void PreparaListaOperacoes(MemoryTable& cdsOperacao)
{
    std::vector<platform::db::MemoryField> campos;
    for (const CampoOperacao& c : CamposOperacao())
        campos.push_back({QString::fromLatin1(c.nome), c.tipo, 0});
    cdsOperacao.setFields(std::move(campos));
}

namespace {

QVariant pesqValor(const platform::db::Field& f, FieldType tipo)
{
    // A null column becomes an empty QVariant, so the list can tell it from a zero or an empty
    // text.
    if (f.isNull())
        return QVariant();
    switch (tipo) {
    case FieldType::Integer: return f.asInteger();
    case FieldType::Numeric: return QVariant::fromValue(f.asDecimal());
    case FieldType::Date: return f.asDate();
    case FieldType::Time: return f.asTime();
    case FieldType::Timestamp: return f.asDateTime();
    default: return f.asString();
    }
}

// Builds the rows of the list from the statement's rows: each field's
// column is found once, on the first row.
class LeitorLinhas {
public:
    // Resolves both sides of each copy to positions once, so the row loop does no search by name.
    // The statement must have a current row, and the list must already have its fields.
    LeitorLinhas(const Rows& r, const MemoryTable& t) : largura_(t.fields().size())
    {
        // Each entry pairs a list field with a statement column and the type to read it as. Key
        // columns such as id_empresa are read as text because the list declares them so. Fields
        // that need more than a plain copy are handled after the loop.
        const struct {
            const char* campo;
            const char* coluna;
            FieldType tipo;
        } copias[] = {
            {"id_nf_comercio", "ID_NF_COMERCIO", FieldType::Integer},
            {"dt_emissao", "DT_EMISSAO", FieldType::Date},
            {"ds_serie_nf", "DS_SERIE_NF", FieldType::VarChar},
            {"nr_nota_fiscal", "NR_NOTA_FISCAL", FieldType::Integer},
            {"cd_interno", "CD_INTERNO", FieldType::VarChar},
            {"ds_classe_operacao", "DS_CLASSE_OPERACAO", FieldType::VarChar},
            {"DS_SITUACAO_ORCAMENTO", "DS_SITUACAO_ORCAMENTO", FieldType::VarChar},
            {"nm_st_nf", "NM_ST_NF", FieldType::VarChar},
            {"nm_pesquisa", "NM_PESQUISA", FieldType::VarChar},
            {"NM_VENDEDOR", "NM_VENDEDOR", FieldType::VarChar},
            {"vl_total_nf", "VL_TOTAL_NF", FieldType::Numeric},
            {"VL_PRODUTOS", "VL_PRODUTOS", FieldType::Numeric},
            {"VL_ICMS", "VL_ICMS", FieldType::Numeric},
            {"VL_DESCONTO", "VL_DESCONTO", FieldType::Numeric},
            {"dt_agendamento", "DT_AGENDAMENTO", FieldType::Date},
            {"hr_Agendamento", "HR_AGENDAMENTO", FieldType::Time},
            {"id_atualiza_kit", "ID_ATUALIZA_KIT", FieldType::Integer},
            {"ds_tp_mov_estoque", "DS_TP_MOV_ESTOQUE", FieldType::VarChar},
            {"ds_pedido_cliente", "DS_PEDIDO_CLIENTE", FieldType::VarChar},
            {"ds_nosso_pedido", "DS_NOSSO_PEDIDO", FieldType::VarChar},
            {"CD_INTERNO_AUVO", "CD_INTERNO_AUVO", FieldType::Integer},
            {"CD_STATUS_TAREFA_AUVO", "CD_STATUS_TAREFA_AUVO", FieldType::Integer},
            {"QT_HORAS_TRABALHADAS", "QT_HORAS_TRABALHADAS", FieldType::Numeric},
            {"ID_APP_FORCA_VENDA", "ID_APP_FORCA_VENDA", FieldType::VarChar},
            {"id_empresa", "ID_EMPRESA", FieldType::VarChar},
            {"id_destinatario_remetente", "ID_DESTINATARIO_REMETENTE", FieldType::VarChar},
            {"id_nat_operacao", "ID_NAT_OPERACAO", FieldType::VarChar},
            {"id_tp_mov_estoque", "ID_TP_MOV_ESTOQUE", FieldType::VarChar},
            {"id_vendedor", "ID_VENDEDOR", FieldType::Integer},
            {"id_st_nf", "ID_ST_NF", FieldType::Integer},
            {"id_doc_gerado", "ID_DOC_GERADO", FieldType::Integer},
            {"hr_impressao", "HR_IMPRESSAO", FieldType::Timestamp},
        };
        for (const auto& c : copias)
            copias_.push_back({t.fieldIndex(QLatin1String(c.campo)), r[c.coluna].index(), c.tipo});
        // Kept apart from the plain copies because linha changes the values: the emergency flag is
        // normalised, and the status code also feeds a second field that holds its description.
        emergencia_ = {t.fieldIndex(QStringLiteral("st_emergencia")), r["ST_EMERGENCIA"].index()};
        statusAuvo_ = {t.fieldIndex(QStringLiteral("DS_STATUS_TAREFA_AUVO")), r["CD_STATUS_TAREFA_AUVO"].index()};
        valor_ = r["VL_TOTAL_NF"].index();
    }

    std::vector<QVariant> linha(const Rows& r) const
    {
        // Starts with one empty value for each field of the list, so a field that nothing fills
        // stays null and the row has the width the list expects.
        std::vector<QVariant> v(largura_);
        for (const Copia& c : copias_)
            v[size_t(c.campo)] = pesqValor(r[c.coluna], c.tipo);
        // Any value other than 'S' is shown as 'N', so the list holds just these two.
        v[size_t(emergencia_.first)] =
            r[emergencia_.second].asString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        const auto status = r[statusAuvo_.second];
        // The code itself is already copied to CD_STATUS_TAREFA_AUVO; this adds its text, from the
        // same function that TitulosStatusAuvo uses for the captions.
        v[size_t(statusAuvo_.first)] = RetornaSituacaoTarefaAuvo(status.isNull() ? QString() : status.asString());
        return v;
    }
    // Reads the amount from the statement's current row, so it must be called before the loop
    // moves on.
    platform::Decimal valor(const Rows& r) const { return r[valor_].asDecimal(); }

private:
    // campo is a position in the list and coluna a position in the statement; the two orders
    // differ and must not be swapped.
    struct Copia {
        int campo;
        int coluna;
        FieldType tipo;
    };
    size_t largura_;
    std::vector<Copia> copias_;
    // In each pair, first is the position in the list and second the position in the statement.
    std::pair<int, int> emergencia_, statusAuvo_;
    int valor_ = -1;
};

}  // namespace

// Runs the search and returns the count and total of what it listed. The list is changed only at
// the end, apart from receiving its fields when it has none.
TotaisPesquisa PesquisaOperacoes(Transaction& tr, const CriteriosPesquisaOperacao& c, const UsuarioPesquisa& u,
                                 MemoryTable& cdsOperacao)
{
    const SqlPesquisaOperacao s = MontaSQL(c, u);
    if (cdsOperacao.fields().empty())
        PreparaListaOperacoes(cdsOperacao);
    // The rows are read whole before the list changes: a failure or an ID
    // that finds nothing leaves the previous result.
    // The count and total are those of the rows listed (a document listed
    // twice counts twice), read from them instead of a second statement.
    std::vector<std::vector<QVariant>> linhas;
    TotaisPesquisa t;
    Rows r = platform::db::stream(tr, s.lista, s.params);
    // The reader is created only when there is a row, since it resolves columns against the
    // current one. An empty result skips to the count with both totals at zero.
    if (!r.eof()) {
        const LeitorLinhas leitor(r, cdsOperacao);
        for (; !r.eof(); r.next()) {
            linhas.push_back(leitor.linha(r));
            t.valorTotal += leitor.valor(r);
        }
    }
    t.qtde = qint64(linhas.size());
    // Only a search by ID refuses an empty result. With other criteria, finding nothing is a
    // normal answer: the list is emptied and the totals are zero.
    if (linhas.empty() && !c.id.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Não encontrado documento com este ID"));
    // The list shows the statement's order; "Ordenar por" re-sorts it later.
    cdsOperacao.clearFilter();
    // The empty index removes the order left by an earlier OrdenaResultado, which would otherwise
    // rearrange the new rows.
    cdsOperacao.setIndex({});
    cdsOperacao.load(std::move(linhas));
    return t;
}

// Re-sorts the loaded rows without querying again, through the index that matches the SQL order of
// the same choice.
void OrdenaResultado(MemoryTable& cdsOperacao, OrdemPesquisa o)
{
    // The index keeps the current row current.
    cdsOperacao.setIndex(ordem(o).indice);
}

void AlternaMarca(MemoryTable& cdsOperacao)
{
    // With no current row, as in an empty list, there is nothing to mark.
    if (cdsOperacao.eof())
        return;
    // Rows arrive from the search with this field null, which counts as unmarked, so the first
    // call sets 'S', the next 'N', and so on.
    const bool marcado = cdsOperacao.value(QStringLiteral("st_marcado")).toString() == QLatin1String("S");
    cdsOperacao.setValue(QStringLiteral("st_marcado"), marcado ? QStringLiteral("N") : QStringLiteral("S"));
}

void MarcaTodos(MemoryTable& cdsOperacao, const QString& valor)
{
    // The column position is found once, outside the loop. The given value is written as it is,
    // and AlternaMarca takes only "S" as marked.
    const int coluna = cdsOperacao.fieldIndex(QStringLiteral("st_marcado"));
    for (int i = 0; i < cdsOperacao.recordCount(); ++i)
        cdsOperacao.setValueAt(i, coluna, valor);
    // The list is left on its first row, not on the one that was current before.
    cdsOperacao.first();
}

// Reads the options of one search field. Each statement returns the key first and the caption
// second, sorted by caption; a new list must keep this shape, because LeOpcoes receives only the
// text of the statement.
OpcoesLista LeListaPesquisa(Transaction& tr, ListaPesquisa lista)
{
    const char* sql = "";
    switch (lista) {
    case ListaPesquisa::Empresas:
        sql = "select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa";
        break;
    case ListaPesquisa::Pessoas:
        sql = "select id_pessoa, nm_pesquisa from cad_pessoa order by nm_pesquisa";
        break;
    case ListaPesquisa::Transportadores:
        // Carriers include people flagged ct_outros, so this list is wider than ct_transport
        // alone.
        sql = "select id_pessoa, nm_pesquisa from cad_pessoa where ct_transport = 'S' or ct_outros = 'S' order by nm_pesquisa";
        break;
    case ListaPesquisa::Vendedores:
        sql = "select id_pessoa, nm_pesquisa from cad_pessoa where ct_represent = 'S' order by nm_pesquisa";
        break;
    case ListaPesquisa::Naturezas:
        sql = "select id_nat_operacao, nm_natureza_interno from tab_nat_operacao order by nm_natureza_interno";
        break;
    case ListaPesquisa::ClassesOperacao:
        sql = "select id_classe_operacao, ds_classe_operacao from tab_classe_operacao order by ds_classe_operacao";
        break;
    case ListaPesquisa::TiposMovimento:
        sql = "select id_tp_mov_estoque, ds_tp_mov_estoque from fix_tp_mov_estoque order by ds_tp_mov_estoque";
        break;
    case ListaPesquisa::FasesProcesso:
        sql = "select id_situacao_orcamento, ds_situacao_orcamento from fix_situacao_orcamento order by ds_situacao_orcamento";
        break;
    case ListaPesquisa::FormasPagto:
        sql = "select id_tp_pagto, ds_tp_pagto from fix_tp_pagto order by ds_tp_pagto";
        break;
    case ListaPesquisa::LocaisArmazenagem:
        sql = "select id_local_armazena, sg_local_armazena from tab_local_armazena order by sg_local_armazena";
        break;
    case ListaPesquisa::TiposComissao:
        sql = "select id_sugerir_comissao, ds_sugerir_comissao from fix_sugerir_comissao order by ds_sugerir_comissao";
        break;
    }
    return LeOpcoes(tr, QString::fromLatin1(sql));
}

}  // namespace commercial
