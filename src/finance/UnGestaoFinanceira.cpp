/*
 * Turns the filters of a financial document search into SQL, runs it and keeps the result in a
 * memory table that can be marked, totalled and narrowed to a scope. MontaFiltroPesquisa builds
 * the search and its count from one set of conditions, and PesquisaGestaoFinanceira loads the rows
 * through LeitorGestao and computes totals and balances. The marking routines then keep the
 * "seleciona" field and the caller's counters in step, so the counters must start from
 * ContadoresIniciais after a search. The scope routines read those marks to choose the documents
 * an action applies to. Access conditions go into both the search and the previous balance.
 */
#include "finance/UnGestaoFinanceira.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "shared/UnDatas.h"
#include "shared/UnProgresso.h"

#include "platform/core/Messages.h"
#include "shared/UnNumeros.h"

#include <algorithm>
#include <limits>

namespace finance {

using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

// Describes the change VerificaFiltrosCobranca makes when it returns true.
const char* const kAvisoFiltrosCobranca =
    "A opção de apenas retorno de cobrança com erro não pode ser usada junto com as demais opções de cobranças "
    "bancárias pendentes, as quais serão desmarcadas";
const char* const kMensagemEscopoVazio = "Indique os documentos para aplicar as ações";

// Returns a reference into the filters, so the caller can change the chosen period in place. The
// reference lives as long as the filters object.
PeriodoGestao& FiltrosGestaoFinanceira::periodo(PeriodoFiltro p)
{
    switch (p) {
    case PeriodoFiltro::Emissao: return emissao;
    case PeriodoFiltro::Vencimento: return vencimento;
    case PeriodoFiltro::Baixa: return baixa;
    case PeriodoFiltro::Extrato: return extrato;
    case PeriodoFiltro::SituacaoAlterada: return situacaoAlterada;
    // Leaves the switch for the shared return below, which also gives a value outside the enum a
    // valid reference.
    case PeriodoFiltro::Remessa: break;
    }
    return remessa;
}

namespace {

// The statement being built: its text and the values bound to it.
struct Montagem {
    QString texto;
    Params params;
    // The name comes from the number of values bound so far: the first is p1, the second p2. It is
    // stored without the colon and returned with it, ready for the text. Text and values must
    // therefore stay in the same Montagem, and a returned name may appear several times in the
    // text for one bound value.
    QString bind(const QVariant& valor)
    {
        const QString nome = QStringLiteral("p") + QString::number(params.size() + 1);
        params.emplace_back(nome, valor);
        return QLatin1Char(':') + nome;
    }
    // The text must already hold a "where" for this to extend. A condition with "or" at its top
    // level has to bring its own parentheses, since "and" binds tighter and the "or" would
    // otherwise let rows escape the other conditions.
    void e(const QString& condicao) { texto += QStringLiteral(" and ") + condicao; }
};

// An edit that holds a number: its value, or a refusal naming it.
qint64 numeroCampo(const QString& texto, const char* campo)
{
    const QString t = texto.trimmed();
    // Eighteen digits fit in 64 bits, so the conversion below cannot overflow. Testing the
    // characters one by one also turns away signs, decimal separators and inner spaces: "-5" and
    // "1 000" are refused.
    bool ok = !t.isEmpty() && t.size() <= 18;
    for (const QChar ch : t)
        ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    qint64 valor = ok ? t.toLongLong(&ok) : 0;
    // Callers narrow the result to int, so the upper limit is checked here: "3000000000" consists
    // of digits only and is still refused.
    if (!ok || valor > std::numeric_limits<int>::max())
        platform::ui::refuse(QStringLiteral("O campo \"%1\" aceita apenas números.").arg(QString::fromUtf8(campo)));
    return valor;
}

// Adds an inclusive date range, or nothing for an inactive period. A missing end means a single
// day: a start of 10 March alone becomes between 10 March and 10 March.
void periodo(Montagem& m, const char* coluna, const PeriodoGestao& p)
{
    if (!p.ativo())
        return;
    const QDate fim = p.final.isValid() ? p.final : p.inicial;
    // The order in which the two binds run does not matter, because each returned name belongs to
    // its own value.
    m.e(QStringLiteral("%1 between %2 and %3").arg(QLatin1String(coluna), m.bind(p.inicial), m.bind(fim)));
}

// An unset key adds no condition. A key that is set to 0 is still compared, so "not chosen" has to
// be an empty optional and not a zero.
void chave(Montagem& m, const char* coluna, const std::optional<int>& k)
{
    if (k)
        m.e(QStringLiteral("%1 = %2").arg(QLatin1String(coluna), m.bind(*k)));
}

// The payment form: the installed boleto (-2) stands for every boleto form,
// those the firm registers included, as the collection searches ask.
void formaPagto(Montagem& m, const char* coluna, const std::optional<int>& k)
{
    if (k && *k == kFormaPagtoBoleto)
        m.e(condicaoFormaPagtoBoleto(QLatin1String(coluna)));
    else
        chave(m, coluna, k);
}

// Lists the movement types to search, odd numbers for payments and even ones for receipts. All
// movements with the to-confirm option give "1, 2, 3, 4"; payments alone with the advance option
// give "1, 7". The list cannot be empty, because the movement type cannot equal both excluded
// values at once, so the "in (...)" around it stays valid SQL.
QString listaTipos(const FiltrosGestaoFinanceira& f)
{
    const bool pag = f.tipoMovimento != TipoMovimentoGestao::Recebimentos;
    const bool rec = f.tipoMovimento != TipoMovimentoGestao::Pagamentos;
    QStringList tipos;
    // Adds the payment type and the receipt type that follows it, each only if its side is wanted.
    auto par = [&](int impar) {
        if (pag)
            tipos << QString::number(impar);
        if (rec)
            tipos << QString::number(impar + 1);
    };
    par(1);
    if (f.incluirAConfirmar)
        par(3);
    if (f.incluirSemMovimento)
        par(5);
    if (f.incluirAntecipados)
        par(7);
    return tipos.join(QStringLiteral(", "));
}

// Indexed by the filters' ordenacao, position by position with TitulosOrdenacaoGestao: a new order
// needs an entry at the same place in both. Position 0, titled as no order, still sorts by
// id_financeiro.
const char* const kOrdens[] = {
    " order by mov_financeiro.id_financeiro",
    " order by cad_pessoa.nm_pesquisa",
    " order by mov_financeiro.no_documento",
    " order by mov_financeiro.dt_emissao desc",
    " order by mov_financeiro.dt_vencto desc",
    " order by mov_financeiro.vl_documento desc",
    " order by mov_financeiro.no_doc_cobranca desc",
    " order by mov_financeiro.dt_baixa desc",
    " order by mov_financeiro.dt_extrato desc",
    " order by mov_financeiro.id_financeiro desc",
    " order by cad_Conta.nm_conta, mov_financeiro.dt_vencto, mov_financeiro.no_documento",
};

// LeitorGestao finds these columns by name, so each source column in kCopias has to appear here
// under that name or alias. AP and PG carry a short text telling whether a document is attached,
// not the attachment itself.
const char* const kColunas =
    " mov_financeiro.ID_FINANCEIRO, mov_financeiro.ID_EMPRESA, mov_financeiro.ID_PESSOA,"
    " mov_financeiro.ID_TP_MOV_FINANC, mov_financeiro.ID_MOTIVO_FINANC, mov_financeiro.ID_CONTA,"
    " mov_financeiro.ID_NF_COMERCIO, mov_financeiro.ID_DOC_ORIGEM, mov_financeiro.ID_COMISSAO_GERADA,"
    " mov_financeiro.ID_ATUALIZA_KIT, mov_financeiro.ID_MOV_CONTA, mov_financeiro.NO_DOCUMENTO,"
    " mov_financeiro.NO_CHEQUE, mov_financeiro.NO_DOC_COBRANCA, mov_financeiro.NO_REFERENCIA,"
    " mov_financeiro.NO_REFERENCIA_ORIGINAL, mov_financeiro.NO_EDI_ARQUIVO_COB, mov_financeiro.CD_EDI_BANCO,"
    " mov_financeiro.CD_EDI_RETORNO, mov_financeiro.DT_EMISSAO, mov_financeiro.DT_VENCTO, mov_financeiro.DT_BAIXA,"
    " mov_financeiro.DT_EXTRATO, mov_financeiro.DT_EDI_REMESSA, mov_financeiro.DT_EDI_RETORNO,"
    " mov_financeiro.VL_DOCUMENTO, mov_financeiro.VL_BAIXA, mov_financeiro.VL_ISS_RETIDO, mov_financeiro.VL_IRRF,"
    " mov_financeiro.VL_PIS_RETIDO, mov_financeiro.VL_COFINS_RETIDO, mov_financeiro.VL_CS_RETIDO,"
    " mov_financeiro.VL_DESCONTO, mov_financeiro.VL_MULTA, mov_financeiro.VL_JUROS, mov_financeiro.VL_ABATIMENTO,"
    " mov_financeiro.VL_OUTRAS_REDUCOES, mov_financeiro.VL_OUTROS, mov_financeiro.VL_OUTROS_ACRESCIMOS,"
    " mov_financeiro.VL_MONETARIA, mov_financeiro.DS_HISTORICO,"
    " cad_Conta.nm_Conta, cad_Pessoa.nm_Pessoa, cad_Pessoa.nm_pesquisa, cad_Conta.CD_BANCO,"
    " tab_motivo_financ.ID_GR_CONTABIL, tab_motivo_financ.ID_GRUPO_MOTIVO, fix_tp_mov_financ.SG_TP_MOV_FINANC,"
    // The four descriptions of a row come with it, not one query each.
    " tab_motivo_financ.DS_MOTIVO_FINANC, fix_tp_pagto.DS_TP_PAGTO, tgm.NM_GRUPO_MOTIVO,"
    " tgc.DS_OPCAO_TABELA as NM_GR_CONTABIL,"
    " iif(mov_financeiro.ds_doc_pagar_receber is not null, 'Sim', '') as AP,"
    " iif(mov_financeiro.ds_doc_pago_recebido is not null, 'Ok', '') as PG";

// The joins of the statement. The count takes only those its conditions
// name: each join is on a key, so the others change no count.
QString juncoes(const FiltrosGestaoFinanceira& f, bool grupoCredor, const QString& condicoes = QString())
{
    // A null string, the default argument, asks for all descriptive joins. The conditions handed
    // over for the count begin with " where 0=0", so they are never null.
    const bool tudo = condicoes.isNull();
    // The test is a search for the table name with its dot in the finished conditions. Case is
    // ignored because the conditions mix spellings such as cad_conta. and cad_Conta. A condition
    // that used another alias for one of these tables would not be noticed here.
    auto usa = [&](const char* tabela) { return tudo || condicoes.contains(QLatin1String(tabela), Qt::CaseInsensitive); };
    // A condition on the person's group rejects rows without one: the
    // inner join lets the engine start from the group's people.
    QString j = QStringLiteral(" from mov_financeiro");
    if (grupoCredor || usa("cad_pessoa."))
        j += (grupoCredor ? QStringLiteral(" inner join") : QStringLiteral(" left join"))
             + QStringLiteral(" cad_pessoa on (cad_pessoa.id_Pessoa = mov_financeiro.id_Pessoa)");
    // The occurrence join further down compares cad_conta.cd_banco, so the account has to be
    // joined before it when returns with errors are asked for.
    if (usa("cad_conta.") || f.retornoErro)
        j += QStringLiteral(" left join cad_Conta on (cad_Conta.id_conta = mov_financeiro.id_conta)");
    if (usa("tab_motivo_financ."))
        j += QStringLiteral(" left join tab_motivo_financ on (tab_motivo_financ.id_motivo_financ = mov_financeiro.id_motivo_financ)");
    if (usa("tab_centro_custo."))
        j += QStringLiteral(" left join tab_centro_custo on (tab_centro_custo.id_centro_custo = mov_financeiro.id_centro_custo)");
    if (usa("fix_tp_pagto."))
        j += QStringLiteral(" left join fix_tp_pagto on (fix_tp_pagto.id_tp_pagto = mov_financeiro.id_tp_pagto)");
    // These tables serve the column list alone. Two of them hang on tab_motivo_financ, which is
    // already joined at this point because the full set was requested.
    if (tudo)
        j += QStringLiteral(
            " left join fix_tp_mov_financ on (fix_tp_mov_financ.id_tp_mov_financ = mov_financeiro.id_tp_mov_financ)"
            " left join tab_grupo_motivo tgm on (tgm.id_grupo_motivo = tab_motivo_financ.id_grupo_motivo)"
            " left join tab_opcao_tabela tgc on (tgc.id_opcao_tabela = tab_motivo_financ.id_gr_contabil)");
    // An occurrence is identified by the first two characters of the return code, as a number,
    // together with the first three of the account's bank code. A return code starting with "03"
    // looks for occurrence 3 of that bank.
    if (f.retornoErro)
        j += QStringLiteral(
            " left join FIX_EDI_OCORRENCIAS_COBRANCA foc on (foc.CD_EDI_OCORRENCIA_COBRANCA ="
            " cast(substring(mov_financeiro.CD_EDI_RETORNO from 1 for 2) as integer)"
            " and foc.CD_EDI_BANCO = substring(cad_conta.cd_banco from 1 for 3))");
    // Needed by the seller condition, which reads the seller columns of the commercial document.
    if (f.vendedor)
        j += QStringLiteral(" left join mov_nf_comercio on (mov_nf_comercio.id_nf_comercio = mov_financeiro.id_nf_comercio)");
    return j;
}

// Writes the whole "where" part into m, text and bound values together. Starting from a condition
// that is true for any row lets each later one be appended with "and", whichever of them are
// present. The table names used here also decide the joins of the count, so they must be written
// out in full.
void condicoes(Montagem& m, const FiltrosGestaoFinanceira& f, const AcessoGestao& a, int grupoCredor)
{
    m.texto += QStringLiteral(" where 0=0");
    // The login condition does not depend on the filters: no choice on the search form can widen
    // what the user may see.
    const QString login = CondicaoAcessoLogin(a, QStringLiteral("mov_financeiro"));
    if (!login.isEmpty())
        m.e(login);
    if (f.situacaoBaixa == SituacaoBaixa::Baixados)
        m.e(QStringLiteral("mov_financeiro.dt_baixa is not null"));
    else if (f.situacaoBaixa == SituacaoBaixa::Pendentes)
        m.e(QStringLiteral("mov_financeiro.dt_baixa is null"));
    if (f.tipoVencimento == TipoVencimento::Passado)
        m.e(QStringLiteral("mov_financeiro.dt_vencto < ") + shared::hojeSql());
    else if (f.tipoVencimento == TipoVencimento::PresenteFuturo)
        m.e(QStringLiteral("mov_financeiro.dt_vencto >= ") + shared::hojeSql());
    // An option the motive does not set (null) is not 'S'.
    if (f.excluirTransferencia)
        m.e(QStringLiteral("coalesce(tab_motivo_financ.CT_TRANSFERENCIA, 'N') <> 'S'"));
    if (f.excluirTransferenciaMesmoTitular)
        m.e(QStringLiteral("coalesce(tab_motivo_financ.CT_TRANSFERENCIA_MESMO_TITULAR, 'N') <> 'S'"));
    if (f.categoriaLiberado)
        m.e(QStringLiteral("tab_motivo_financ.ST_CATEGORIA_LIBERADO = 'S'"));
    if (f.semContaCorrente)
        m.e(QStringLiteral("mov_financeiro.id_conta is null"));
    if (f.semVinculoOperacao)
        m.e(QStringLiteral("mov_financeiro.id_nf_comercio is null and mov_financeiro.id_cte is null"));
    if (f.semDataExtrato)
        m.e(QStringLiteral("mov_financeiro.DT_EXTRATO is null"));
    if (f.comVinculoOperacao)
        m.e(QStringLiteral("mov_financeiro.id_nf_comercio is not null"));
    if (f.saldoCliente)
        m.e(QStringLiteral("fix_tp_pagto.id_tp_pagto_nfe = -454"));
    if (f.docAgrupado)
        m.e(QStringLiteral("mov_financeiro.id_doc_origem is not null"));
    // A document counts as generated by grouping when another one names it as its origin. With
    // "exists", a document that groups three others still comes out as one row, where a join would
    // repeat it.
    if (f.docGeradoAgrupado)
        m.e(QStringLiteral("exists (select 1 from mov_financeiro mfo where mfo.id_doc_origem = mov_financeiro.id_financeiro)"));
    if (f.reciboImpresso)
        m.e(QStringLiteral("mov_financeiro.DT_IMPRESSAO_RECIBO is not null"));
    if (f.reciboNaoImpresso)
        m.e(QStringLiteral("mov_financeiro.DT_IMPRESSAO_RECIBO is null"));
    if (f.comissaoGerada)
        m.e(QStringLiteral("mov_financeiro.ID_COMISSAO_GERADA is not null"));
    if (f.comContaCorrente)
        m.e(QStringLiteral("mov_financeiro.ID_CONTA is not null"));
    if (f.comDataExtrato)
        m.e(QStringLiteral("mov_financeiro.DT_EXTRATO is not null"));
    // This list applies even when one specific type is asked for below, so both must agree.
    // AjustaOpcoesTipoMovimento widens the options to that end.
    m.e(QStringLiteral("mov_financeiro.id_tp_mov_financ in (") + listaTipos(f) + QLatin1Char(')'));
    periodo(m, "mov_financeiro.dt_emissao", f.emissao);
    periodo(m, "mov_financeiro.dt_vencto", f.vencimento);
    periodo(m, "mov_financeiro.dt_baixa", f.baixa);
    periodo(m, "mov_financeiro.dt_extrato", f.extrato);
    periodo(m, "mov_financeiro.DT_EDI_REMESSA", f.remessa);
    periodo(m, "mov_financeiro.dt_situacao_cobranca", f.situacaoAlterada);
    if (f.naoRemetidas)
        m.e(QStringLiteral("(mov_financeiro.dt_edi_remessa is null)"));
    // Restricts boletos alone: a document with another payment form passes whatever its collection
    // number, while a boleto passes only with a null or empty one.
    if (f.naoImpressos)
        m.e(QStringLiteral("((not ") + condicaoFormaPagtoBoleto(QStringLiteral("mov_financeiro.id_tp_pagto"))
            + QStringLiteral(") or (mov_financeiro.No_Doc_cobranca is null) or (mov_financeiro.No_Doc_cobranca = ''))"));
    // These two tests are joined with "and", outside the "or" group of collection options below.
    // They would narrow the other pending options too, which is why VerificaFiltrosCobranca does
    // not let them be combined.
    if (f.retornoErro) {
        m.e(QStringLiteral("cad_conta.cd_banco <> ''"));
        m.e(QStringLiteral("mov_financeiro.CD_EDI_RETORNO <> ''"));
    }
    chave(m, "mov_financeiro.id_empresa", f.empresa);
    // The group replaces the person only if the person has one. With group 0 the search falls back
    // to the chosen person, instead of matching on a group that does not exist.
    if (f.credorDevedor) {
        if (f.pessoaMesmoGrupo && grupoCredor != 0)
            m.e(QStringLiteral("cad_pessoa.ID_GRUPO_EMPRESA = ") + m.bind(grupoCredor));
        else
            m.e(QStringLiteral("mov_financeiro.id_pessoa = ") + m.bind(*f.credorDevedor));
    }
    if (f.vendedor) {
        // Bound once and named five times: a document matches if the person stands in any of the
        // five seller columns.
        const QString v = m.bind(*f.vendedor);
        m.e(QStringLiteral("mov_financeiro.id_nf_comercio is not null and (mov_nf_comercio.id_vendedor = %1"
                           " or mov_nf_comercio.id_vendedor2 = %1 or mov_nf_comercio.id_vendedor3 = %1"
                           " or mov_nf_comercio.id_vendedor4 = %1 or mov_nf_comercio.id_vendedor5 = %1)")
                .arg(v));
    }
    chave(m, "mov_financeiro.id_motivo_financ", f.motivo);
    // Mentioning fix_tp_pagto here is what brings its join into the count. The same holds for the
    // motive group and the cost group below.
    chave(m, "fix_tp_pagto.id_tp_pagto_nfe", f.tipoPagtoNFe);
    chave(m, "mov_financeiro.id_centro_custo", f.centroCusto);
    chave(m, "mov_financeiro.id_Conta", f.conta);
    formaPagto(m, "mov_financeiro.id_tp_pagto", f.formaPagto);
    chave(m, "mov_financeiro.id_tp_mov_financ", f.tipoMovFinanc);
    chave(m, "mov_financeiro.id_situacao_cobranca", f.situacaoCobranca);
    chave(m, "tab_motivo_financ.id_grupo_motivo", f.grupoMotivo);
    chave(m, "tab_centro_custo.id_grupo_custo", f.grupoCusto);
    chave(m, "mov_financeiro.id_cobrador", f.cobrador);
    // These went into the statement unquoted: they are numbers, checked and
    // bound.
    if (!f.nrEvento.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.id_atualiza_kit = ") + m.bind(int(numeroCampo(f.nrEvento, "Nº Evento"))));
    if (!f.noReferencia.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.NO_REFERENCIA = ") + m.bind(int(numeroCampo(f.noReferencia, "Nº Referência"))));
    if (!f.noReferenciaOriginal.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.NO_REFERENCIA_ORIGINAL = ")
            + m.bind(int(numeroCampo(f.noReferenciaOriginal, "Nº Ref. Original"))));
    if (f.idFinanceiro != 0)
        m.e(QStringLiteral("mov_financeiro.id_financeiro = ") + m.bind(f.idFinanceiro));
    if (!f.numComprovante.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.NO_CHEQUE = ") + m.bind(f.numComprovante));
    if (!f.codigoBanco.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.CD_EDI_BANCO = ") + m.bind(f.codigoBanco));
    if (!f.numRemessa.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.NO_EDI_ARQUIVO_COB = ") + m.bind(int(numeroCampo(f.numRemessa, "Nº Remessa"))));
    // "Begins with" matches the text itself, wildcards and quotes included.
    if (!f.nossoNumero.trimmed().isEmpty())
        m.e(QStringLiteral("mov_financeiro.NO_DOC_COBRANCA starting with ") + m.bind(f.nossoNumero.trimmed()));
    // One text is looked for in three columns, so the user need not say which number was typed.
    // The operator is one of two fixed words and the text itself is bound.
    if (!f.noDoc.trimmed().isEmpty()) {
        const QString x = m.bind(f.noDoc.trimmed());
        const QString op = f.noDocInicial ? QStringLiteral("starting with") : QStringLiteral("=");
        m.e(QStringLiteral("(mov_financeiro.NO_DOCUMENTO %1 %2 or mov_financeiro.no_cheque %1 %2"
                           " or mov_financeiro.no_doc_cobranca %1 %2)")
                .arg(op, x));
    }
    // With both limits a document matches if either its value or its settled value lies in the
    // range: from 100 to 200 finds a document of 250 settled for 150. The two columns are tested
    // as separate pairs, so one column cannot satisfy the lower limit and the other the upper.
    // With the first limit alone the value must be equal, and with the last alone it is a maximum.
    if (f.valorInicialAtivo && f.valorFinalAtivo) {
        const QString de = m.bind(platform::db::dec(f.valorInicial)), ate = m.bind(platform::db::dec(f.valorFinal));
        m.e(QStringLiteral("((mov_financeiro.VL_DOCUMENTO >= %1 and mov_financeiro.VL_DOCUMENTO <= %2)"
                           " or (mov_financeiro.VL_BAIXA >= %1 and mov_financeiro.VL_BAIXA <= %2))")
                .arg(de, ate));
    } else if (f.valorInicialAtivo) {
        const QString de = m.bind(platform::db::dec(f.valorInicial));
        m.e(QStringLiteral("((mov_financeiro.VL_DOCUMENTO = %1) or (mov_financeiro.VL_BAIXA = %1))").arg(de));
    } else if (f.valorFinalAtivo) {
        const QString ate = m.bind(platform::db::dec(f.valorFinal));
        m.e(QStringLiteral("((mov_financeiro.VL_DOCUMENTO <= %1) or (mov_financeiro.VL_BAIXA <= %1))").arg(ate));
    }
    // Case-insensitive and literal: "containing" has no wildcards.
    if (!f.historico.isEmpty())
        m.e(QStringLiteral("mov_financeiro.DS_HISTORICO containing ") + m.bind(f.historico.trimmed()));
    // The pending collection options are alternatives, unlike the filters above: ticking two of
    // them finds documents that meet either. They are gathered first so that the group can be
    // closed in parentheses and added as one condition.
    QStringList cobranca;
    if (f.boletosNaoImpressos)
        cobranca << QStringLiteral("((mov_financeiro.id_tp_pagto = -12 or ")
                        + condicaoFormaPagtoBoleto(QStringLiteral("mov_financeiro.id_tp_pagto"))
                        + QStringLiteral(") and (mov_financeiro.No_Doc_cobranca is null or mov_financeiro.No_Doc_cobranca = ''))");
    // The account must have a collection model. A document without a collection number also
    // qualifies when its account has ST_IMPRIME_BOLETO = 'B'.
    if (f.remessaPendente)
        cobranca << QStringLiteral("(mov_financeiro.id_conta is not null and cad_Conta.ID_MODELO_COB_BANCO is not null"
                                   " and (mov_financeiro.NO_DOC_COBRANCA is not null or cad_Conta.ST_IMPRIME_BOLETO = 'B')"
                                   " and mov_financeiro.DT_EDI_REMESSA is null)");
    if (f.retornoPendente)
        cobranca << QStringLiteral("((mov_financeiro.DT_EDI_REMESSA is not null) and (mov_financeiro.DT_EDI_RETORNO is null))");
    if (f.retornoErro)
        cobranca << QStringLiteral("(foc.CT_CATEGORIA = 'E')");
    if (!cobranca.isEmpty())
        m.e(QLatin1Char('(') + cobranca.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    // Added last and in parentheses, so an "or" inside the restriction cannot loosen the
    // conditions before it.
    const QString restricao = MontaFiltroRestricaoFinanceira(a.restricao, QStringLiteral("mov_financeiro.ID_TP_MOV_FINANC"),
                                                             QStringLiteral("tab_motivo_financ.ST_CATEGORIA_LIBERADO"));
    if (!restricao.isEmpty())
        m.e(QLatin1Char('(') + restricao + QLatin1Char(')'));
}

}  // namespace

// The position of a title is the value to put in ordenacao, so this list must keep the order and
// length of kOrdens.
QStringList TitulosOrdenacaoGestao()
{
    return {QStringLiteral("<NENHUMA>"),         QStringLiteral("Credor / Devedor"),
            QStringLiteral("Nº Documento"),      QStringLiteral("Emissão Recente"),
            QStringLiteral("Vencimento Maior"),  QStringLiteral("Valor Maior"),
            QStringLiteral("Doc Cobrança Maior"), QStringLiteral("Data da Baixa Maior"),
            QStringLiteral("Data do Extrato Maior"), QStringLiteral("Registros Recentes"),
            QStringLiteral("Conta Corrente")};
}

// The two flags come from the caller, while the restriction is read from the session's user data
// at the moment of the call. A later change there does not reach an AcessoGestao already built.
AcessoGestao AcessoUsuarioGestao(const QString& stFinanceiro, const QString& stFaturamento)
{
    AcessoGestao a;
    a.stFinanceiro = stFinanceiro;
    a.stFaturamento = stFaturamento;
    a.restricao = shell::userDataRestrictions().restricaoFinanceira;
    return a;
}

// An empty result means no limit, for a user with both flags, so callers must test for it before
// adding "and". With neither flag the condition is false for any row: the user gets an empty list
// and not an unfiltered one.
QString CondicaoAcessoLogin(const AcessoGestao& a, const QString& alias)
{
    const bool fin = a.stFinanceiro == QLatin1String("S");
    const bool fat = a.stFaturamento == QLatin1String("S");
    if (fin && fat)
        return QString();
    if (fin)
        return QStringLiteral("(%1.id_tp_mov_financ in (1,3,5))").arg(alias);
    if (fat)
        return QStringLiteral("(%1.id_tp_mov_financ in (2,4,6))").arg(alias);
    return QStringLiteral("(0 = 1)");
}

// Joins the login condition and the user's restriction for statements that use their own aliases.
// Both aliases must exist in the caller's statement, the motive's included. The result can be
// empty, which again means no limit.
QString CondicaoAcessoGestao(const AcessoGestao& a, const QString& aliasDoc, const QString& aliasMotivo)
{
    QStringList partes;
    const QString login = CondicaoAcessoLogin(a, aliasDoc);
    if (!login.isEmpty())
        partes << login;
    const QString r = MontaFiltroRestricaoFinanceira(a.restricao, aliasDoc + QStringLiteral(".ID_TP_MOV_FINANC"),
                                                     aliasMotivo + QStringLiteral(".ST_CATEGORIA_LIBERADO"));
    if (!r.isEmpty())
        partes << QLatin1Char('(') + r + QLatin1Char(')');
    return partes.join(QStringLiteral(" and "));
}

// Tells whether the search is narrowed by something the user gave. Options that only exclude
// transfers or include further movement types do not count, so a search with those alone is still
// reported as having no filter. A limit on the number of rows does count.
bool ExisteFiltroInformado(const FiltrosGestaoFinanceira& f)
{
    const bool opcoes = f.semContaCorrente || f.semVinculoOperacao || f.semDataExtrato || f.comVinculoOperacao
                        || f.saldoCliente || f.docAgrupado || f.docGeradoAgrupado || f.reciboImpresso
                        || f.reciboNaoImpresso || f.comissaoGerada || f.comContaCorrente || f.comDataExtrato;
    const bool periodos = f.emissao.ativo() || f.vencimento.ativo() || f.baixa.ativo() || f.extrato.ativo()
                          || f.remessa.ativo() || f.situacaoAlterada.ativo();
    // The keys are optionals, so the test is whether one is set: a key of 0 counts as a filter.
    const bool chaves = f.empresa || f.credorDevedor || f.vendedor || f.motivo || f.tipoPagtoNFe || f.centroCusto
                        || f.conta || f.formaPagto || f.tipoMovFinanc || f.situacaoCobranca || f.grupoMotivo
                        || f.grupoCusto || f.cobrador;
    // An edit holding only spaces counts as empty, in line with condicoes, which adds no condition
    // for it.
    bool edits = false;
    for (const QString* t : {&f.nrEvento, &f.noReferencia, &f.noReferenciaOriginal, &f.numComprovante, &f.codigoBanco,
                             &f.numRemessa, &f.nossoNumero, &f.noDoc})
        edits = edits || !t->trimmed().isEmpty();
    return f.tipoMovimento != TipoMovimentoGestao::Todos || opcoes || f.situacaoBaixa != SituacaoBaixa::Todos
           || f.tipoVencimento != TipoVencimento::Todos || periodos || f.naoRemetidas || f.naoImpressos
           || f.boletosNaoImpressos || f.remessaPendente || f.retornoPendente || f.retornoErro || chaves || edits
           || f.idFinanceiro != 0 || f.valorInicialAtivo || f.valorFinalAtivo || !f.historico.isEmpty()
           || f.ultimosRegistros;
}

// The option for returns with errors wins over the other three, which are cleared. True means the
// filters were changed, so the caller knows to refresh what it shows; without a conflict nothing
// is touched.
bool VerificaFiltrosCobranca(FiltrosGestaoFinanceira& f)
{
    if (!f.retornoErro || !(f.boletosNaoImpressos || f.remessaPendente || f.retornoPendente))
        return false;
    f.boletosNaoImpressos = f.remessaPendente = f.retornoPendente = false;
    return true;
}

// A settlement period and "pending" contradict each other: one needs a settlement date and the
// other needs it null, so together they would find nothing. The period is kept and the situation
// widened. True means the filters were changed.
bool AjustaSituacaoBaixa(FiltrosGestaoFinanceira& f)
{
    if (!f.baixa.ativo() || f.situacaoBaixa != SituacaoBaixa::Pendentes)
        return false;
    f.situacaoBaixa = SituacaoBaixa::Todos;
    return true;
}

// Opens the options far enough for a specific movement type to be found. Type 4 while only
// payments are shown sets the to-confirm option and, being even, widens the movement to all.
// Otherwise the search would ask for type 4 within the list "1" and come back empty. Options are
// only switched on here, and a type of 0 or less changes nothing.
void AjustaOpcoesTipoMovimento(FiltrosGestaoFinanceira& f, int tipo)
{
    if (tipo <= 0)
        return;
    if (tipo == 3 || tipo == 4)
        f.incluirAConfirmar = true;
    else if (tipo == 5 || tipo == 6)
        f.incluirSemMovimento = true;
    else if (tipo == 7 || tipo == 8)
        f.incluirAntecipados = true;
    const bool par = tipo % 2 == 0;
    if ((par && f.tipoMovimento == TipoMovimentoGestao::Pagamentos)
        || (!par && f.tipoMovimento == TipoMovimentoGestao::Recebimentos))
        f.tipoMovimento = TipoMovimentoGestao::Todos;
}

// Builds the search and its count from the same condition text and the same bound values, so one
// parameter list serves both. The group of the person must be looked up beforehand; 0 means none.
SqlGestao MontaFiltroPesquisa(const FiltrosGestaoFinanceira& f, const AcessoGestao& a, int grupoCredor)
{
    // Must stay the same test as the one in condicoes: the inner join on the person is right only
    // while the condition on the group is there.
    const bool porGrupo = f.credorDevedor && f.pessoaMesmoGrupo && grupoCredor != 0;
    Montagem m;
    condicoes(m, f, a, grupoCredor);
    const QString de = juncoes(f, porGrupo);
    SqlGestao s;
    QString inicio = QStringLiteral(" select ");
    // The limit is written into the text, with a negative number taken as 0. It goes into the
    // search alone, so the count still tells how many documents match in all.
    if (f.ultimosRegistros)
        inicio = QStringLiteral(" select FIRST ") + QString::number(qMax(0, f.numRegistros)) + QLatin1Char(' ');
    s.select = inicio + QLatin1String(kColunas) + de + m.texto;
    // A position outside the table leaves the rows without a defined order instead of reading past
    // the end.
    if (f.ordenacao >= 0 && f.ordenacao < int(std::size(kOrdens)))
        s.select += QLatin1String(kOrdens[f.ordenacao]);
    // Needs the finished condition text, since the joins are chosen from it, and so has to come
    // after condicoes.
    s.contagem = QStringLiteral(" select count(*) as qtde") + juncoes(f, porGrupo, m.texto) + m.texto;
    // The values are moved out, so m must not be used to build anything further.
    s.params = std::move(m.params);
    return s;
}

// A person who does not exist and one without a group both give 0, the value the search reads as
// "no group".
int GrupoEmpresaPessoa(Transaction& tr, int idPessoa)
{
    const Rows r = platform::db::firstRow(tr, QStringLiteral("select id_grupo_empresa from cad_pessoa where id_pessoa = :p"),
                                          {{QStringLiteral("p"), idPessoa}});
    return r.eof() || r["ID_GRUPO_EMPRESA"].isNull() ? 0 : r["ID_GRUPO_EMPRESA"].asInteger();
}

// Fills the choices of a filter list. The rows are read by position, so each statement must select
// the key first and the text second. Most are sorted by text; the movement types keep the order of
// their keys.
std::vector<ItemListaGestao> ItensListaGestao(Transaction& tr, ListaGestao lista)
{
    const char* sql = "";
    switch (lista) {
    case ListaGestao::Empresas: sql = "select id_pessoa, nm_pessoa from cad_pessoa where ct_empresa = 'S' order by nm_pessoa"; break;
    case ListaGestao::Pessoas: sql = "select id_pessoa, nm_pessoa from cad_pessoa order by nm_pessoa"; break;
    case ListaGestao::Motivos: sql = "select id_motivo_financ, ds_motivo_financ from tab_motivo_financ order by ds_motivo_financ"; break;
    case ListaGestao::GruposMotivo: sql = "select id_grupo_motivo, nm_grupo_motivo from tab_grupo_motivo order by nm_grupo_motivo"; break;
    case ListaGestao::Contas: sql = "select id_conta, nm_conta from cad_conta order by nm_conta"; break;
    case ListaGestao::FormasPagto: sql = "select id_tp_pagto, ds_tp_pagto from fix_tp_pagto order by ds_tp_pagto"; break;
    case ListaGestao::FormasPagtoNFe:
        sql = "select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 84 order by ds_opcao_tabela";
        break;
    case ListaGestao::CentrosCusto: sql = "select id_centro_custo, nm_centro_custo from tab_centro_custo order by nm_centro_custo"; break;
    case ListaGestao::GruposCusto: sql = "select id_grupo_custo, nm_grupo_custo from tab_grupo_custo order by nm_grupo_custo"; break;
    case ListaGestao::TiposMovimento: sql = "select id_tp_mov_financ, ds_tp_mov_financ from fix_tp_mov_financ order by id_tp_mov_financ"; break;
    case ListaGestao::Cobradores:
        sql = "select id_pessoa, nm_pessoa from cad_pessoa where ct_fornecedor = 'S' or ct_funcionario = 'S' order by nm_pessoa";
        break;
    case ListaGestao::Vendedores: sql = "select id_pessoa, nm_pessoa from cad_pessoa where ct_represent = 'S' order by nm_pessoa"; break;
    case ListaGestao::SituacoesCobranca:
        sql = "select id_situacao_cobranca, ds_situacao_cobranca from tab_situacao_cobranca order by ds_situacao_cobranca";
        break;
    case ListaGestao::GruposPessoa:
        sql = "select id_grupo_empresa, nm_grupo_empresa from tab_grupo_empresa order by nm_grupo_empresa";
        break;
    }
    std::vector<ItemListaGestao> itens;
    // A null description becomes an empty text and the entry stays in the list, so its key can
    // still be chosen.
    for (Rows r = platform::db::stream(tr, QString::fromLatin1(sql)); !r.eof(); r.next())
        itens.push_back({r[0].asInteger(), r[1].isNull() ? QString() : r[1].asString().trimmed()});
    return itens;
}

namespace {

// Spares the query unless a person is chosen together with the same-group option.
int grupoDosFiltros(Transaction& tr, const FiltrosGestaoFinanceira& f)
{
    return f.credorDevedor && f.pessoaMesmoGrupo ? GrupoEmpresaPessoa(tr, *f.credorDevedor) : 0;
}

}  // namespace

// Counts with the conditions PesquisaGestaoFinanceira would use, without loading rows. A limit on
// the latest records is not applied, so the count can be higher than the number of rows the search
// returns.
qint64 ContaDocumentosPesquisa(Transaction& tr, const FiltrosGestaoFinanceira& f, const AcessoGestao& a)
{
    const SqlGestao s = MontaFiltroPesquisa(f, a, grupoDosFiltros(tr, f));
    const Rows r = platform::db::firstRow(tr, s.contagem, s.params);
    return r.eof() ? 0 : r["QTDE"].asInt64();
}

QString PerguntaPesquisaCompleta(qint64 qtde)
{
    return QStringLiteral("Esta pesquisa irá mostrar todos os ")
           + shared::formatMasked(Decimal::fromInt64(qtde), QStringLiteral("###,###,##0"))
           + QStringLiteral(" registros cadastrados e pode demorar alguns segundos para ser concluída. Deseja continuar"
                            " com esta pesquisa?");
}

// The layout of the memory table. The names are used again in kCopias, in the grid columns and by
// the marking routines, so renaming a field means changing those too. The size of a text field is
// also the length LeitorGestao cuts it to. The list is built on the first call and the same one is
// returned afterwards.
const std::vector<CampoGestao>& CamposGestao()
{
    using T = FieldType;
    static const std::vector<CampoGestao> campos = {
        {"credordevedor", T::VarChar, 30},   {"documento", T::VarChar, 10},     {"dtemissao", T::Date, 0},
        {"vencimento", T::Date, 0},          {"valor", T::Numeric, 0},          {"Conta", T::VarChar, 20},
        {"seleciona", T::VarChar, 1},        {"id_financeiro", T::Integer, 0},  {"vlirrf", T::Numeric, 0},
        {"vlpis", T::Numeric, 0},            {"vlcofins", T::Numeric, 0},       {"vlcsll", T::Numeric, 0},
        {"vldesconto", T::Numeric, 0},       {"vlmulta", T::Numeric, 0},        {"vljuros", T::Numeric, 0},
        {"vlbaixa", T::Numeric, 0},          {"vlAbatimento", T::Numeric, 0},   {"vlOutrasReducoes", T::Numeric, 0},
        {"vlOutros", T::Numeric, 0},         {"vlMonetaria", T::Numeric, 0},    {"vlOutrosAcrescimos", T::Numeric, 0},
        {"vlIss", T::Numeric, 0},            {"NrViagem", T::Integer, 0},       {"id_empresa", T::Integer, 0},
        {"id_pessoa", T::Integer, 0},        {"id_tp_mov_financ", T::Integer, 0}, {"dt_baixa", T::Date, 0},
        {"ds_motivo_financ", T::VarChar, 20}, {"ds_tp_pagto", T::VarChar, 20},  {"cd_edi_banco", T::VarChar, 20},
        {"no_cheque", T::VarChar, 20},       {"DS_HISTORICO", T::VarChar, 50},  {"NO_EDI_ARQUIVO_COB", T::Integer, 0},
        {"DT_EDI_REMESSA", T::Date, 0},      {"DT_EDI_RETORNO", T::Date, 0},    {"DT_EXTRATO", T::Date, 0},
        {"NO_REFERENCIA", T::Integer, 0},    {"NO_REFERENCIA_ORIGINAL", T::Integer, 0},
        {"ID_NF_COMERCIO", T::Integer, 0},   {"ID_MOV_CONTA", T::Integer, 0},   {"NO_DOC_COBRANCA", T::VarChar, 48},
        {"CD_EDI_RETORNO", T::VarChar, 20},  {"AP", T::VarChar, 3},             {"PG", T::VarChar, 3},
        {"ID_CONTA", T::Integer, 0},         {"CD_BANCO", T::VarChar, 20},      {"NM_GRUPO_MOTIVO", T::VarChar, 30},
        {"NM_GR_CONTABIL", T::VarChar, 20},  {"SG_TP_MOV_FINANC", T::VarChar, 3}, {"ID_COMISSAO_GERADA", T::Integer, 0},
        {"ID_MOTIVO_FINANC", T::Integer, 0}, {"ID_DOC_ORIGEM", T::Integer, 0},
    };
    return campos;
}

// The fields shown to the user, in display order, each with its caption. "Valor" stands over
// vlbaixa, the settled value, which is also the amount the marking counters add up. Each name has
// to exist in CamposGestao.
const std::vector<ColunaGestao>& ColunasGradeGestao()
{
    static const std::vector<ColunaGestao> colunas = {
        {"seleciona", "Marcado"},
        {"credordevedor", "Credor / Devedor"},
        {"documento", "Nº Doc"},
        {"SG_TP_MOV_FINANC", "Tipo"},
        {"vlbaixa", "Valor"},
        {"vencimento", "Vencimento"},
        {"AP", "Anexo"},
        {"dt_baixa", "Baixa"},
        {"PG", "Comprov."},
        {"Conta", "Conta Corrente"},
        {"DT_EXTRATO", "Extrato"},
        {"ds_tp_pagto", "Forma de Pagto"},
        {"ds_motivo_financ", "Motivo Movimento"},
        {"DS_HISTORICO", "Histórico"},
        {"dtemissao", "Emissão"},
        {"NrViagem", "Nº Evento"},
        {"NO_DOC_COBRANCA", "Doc Cobrança"},
        {"NO_EDI_ARQUIVO_COB", "Nº Remessa Cob"},
        {"DT_EDI_REMESSA", "Remessa Cob"},
        {"DT_EDI_RETORNO", "Retorno Cob"},
        {"CD_EDI_RETORNO", "Retorno Cob"},
        {"NO_REFERENCIA", "Nº Referência"},
        {"NO_REFERENCIA_ORIGINAL", "Nº Ref. Original"},
        {"NM_GRUPO_MOTIVO", "Grupo do Motivo"},
        {"NM_GR_CONTABIL", "Classificação p/ DRE"},
    };
    return colunas;
}

// Gives the table its fields. It has to run before rows are loaded; PesquisaGestaoFinanceira calls
// it for a table that has none.
void PreparaResultadoGestao(MemoryTable& mt)
{
    std::vector<platform::db::MemoryField> campos;
    for (const CampoGestao& c : CamposGestao())
        campos.push_back({QString::fromLatin1(c.nome), c.tipo, c.tamanho});
    mt.setFields(std::move(campos));
}

namespace {

// How a column of the statement becomes a field of `mt`.
enum class Regra { Texto, TextoNuloVazio, Data, Valor, Inteiro, InteiroNuloZero };

// One line of the mapping: the field of the memory table, the column of the statement and the rule
// that turns one into the other.
struct Copia {
    const char* campo;
    const char* coluna;
    Regra regra;
};

// The order of the lines is free, because both sides are found by name. "seleciona" has no line
// here, so it stays null and a fresh row is unmarked. The rules differ in how they treat null:
// Inteiro turns it into 0, while InteiroNuloZero turns a 0 into null as well.
const Copia kCopias[] = {
    {"credordevedor", "NM_PESQUISA", Regra::Texto},
    {"documento", "NO_DOCUMENTO", Regra::Texto},
    {"dtemissao", "DT_EMISSAO", Regra::Data},
    {"vencimento", "DT_VENCTO", Regra::Data},
    {"valor", "VL_DOCUMENTO", Regra::Valor},
    {"Conta", "NM_CONTA", Regra::Texto},
    {"id_financeiro", "ID_FINANCEIRO", Regra::Inteiro},
    {"vlirrf", "VL_IRRF", Regra::Valor},
    {"vlpis", "VL_PIS_RETIDO", Regra::Valor},
    {"vlcofins", "VL_COFINS_RETIDO", Regra::Valor},
    {"vlcsll", "VL_CS_RETIDO", Regra::Valor},
    {"vldesconto", "VL_DESCONTO", Regra::Valor},
    {"vlmulta", "VL_MULTA", Regra::Valor},
    {"vljuros", "VL_JUROS", Regra::Valor},
    {"vlbaixa", "VL_BAIXA", Regra::Valor},
    {"vlAbatimento", "VL_ABATIMENTO", Regra::Valor},
    {"vlOutrasReducoes", "VL_OUTRAS_REDUCOES", Regra::Valor},
    {"vlOutros", "VL_OUTROS", Regra::Valor},
    {"vlMonetaria", "VL_MONETARIA", Regra::Valor},
    {"vlOutrosAcrescimos", "VL_OUTROS_ACRESCIMOS", Regra::Valor},
    {"vlIss", "VL_ISS_RETIDO", Regra::Valor},
    {"NrViagem", "ID_ATUALIZA_KIT", Regra::Inteiro},
    {"id_empresa", "ID_EMPRESA", Regra::Inteiro},
    {"id_pessoa", "ID_PESSOA", Regra::Inteiro},
    {"id_tp_mov_financ", "ID_TP_MOV_FINANC", Regra::Inteiro},
    {"dt_baixa", "DT_BAIXA", Regra::Data},
    {"ds_motivo_financ", "DS_MOTIVO_FINANC", Regra::Texto},
    {"ds_tp_pagto", "DS_TP_PAGTO", Regra::Texto},
    {"cd_edi_banco", "CD_EDI_BANCO", Regra::Texto},
    {"no_cheque", "NO_CHEQUE", Regra::Texto},
    {"DS_HISTORICO", "DS_HISTORICO", Regra::Texto},
    {"NO_EDI_ARQUIVO_COB", "NO_EDI_ARQUIVO_COB", Regra::InteiroNuloZero},
    {"DT_EDI_REMESSA", "DT_EDI_REMESSA", Regra::Data},
    {"DT_EDI_RETORNO", "DT_EDI_RETORNO", Regra::Data},
    {"DT_EXTRATO", "DT_EXTRATO", Regra::Data},
    {"NO_REFERENCIA", "NO_REFERENCIA", Regra::InteiroNuloZero},
    {"NO_REFERENCIA_ORIGINAL", "NO_REFERENCIA_ORIGINAL", Regra::InteiroNuloZero},
    {"ID_NF_COMERCIO", "ID_NF_COMERCIO", Regra::InteiroNuloZero},
    {"ID_MOV_CONTA", "ID_MOV_CONTA", Regra::InteiroNuloZero},
    {"NO_DOC_COBRANCA", "NO_DOC_COBRANCA", Regra::TextoNuloVazio},
    {"CD_EDI_RETORNO", "CD_EDI_RETORNO", Regra::TextoNuloVazio},
    {"AP", "AP", Regra::Texto},
    {"PG", "PG", Regra::Texto},
    {"ID_CONTA", "ID_CONTA", Regra::InteiroNuloZero},
    {"CD_BANCO", "CD_BANCO", Regra::Texto},
    {"NM_GRUPO_MOTIVO", "NM_GRUPO_MOTIVO", Regra::Texto},
    {"NM_GR_CONTABIL", "NM_GR_CONTABIL", Regra::Texto},
    {"SG_TP_MOV_FINANC", "SG_TP_MOV_FINANC", Regra::Texto},
    {"ID_COMISSAO_GERADA", "ID_COMISSAO_GERADA", Regra::Inteiro},
    {"ID_MOTIVO_FINANC", "ID_MOTIVO_FINANC", Regra::Inteiro},
    {"ID_DOC_ORIGEM", "ID_DOC_ORIGEM", Regra::Inteiro},
};

// Looks up the names of kCopias once and then reads each row by position, which saves some fifty
// name searches per row. It is tied to the statement and the table layout it was built from, and
// neither may change while it is in use.
class LeitorGestao {
public:
    LeitorGestao(const Rows& r, const MemoryTable& mt) : largura_(mt.fields().size())
    {
        for (const Copia& c : kCopias) {
            // The position is used directly to index the field list, so each field named in
            // kCopias must exist in mt.
            const int campo = mt.fieldIndex(QLatin1String(c.campo));
            passos_.push_back({campo, r[c.coluna].index(), c.regra, mt.fields()[size_t(campo)].size});
        }
        tipo_ = r["ID_TP_MOV_FINANC"].index();
        baixa_ = r["VL_BAIXA"].index();
    }

    // Returns one row in the field order of the memory table, ready for its load. Fields without a
    // step keep an invalid QVariant, which stands for null.
    std::vector<QVariant> linha(const Rows& r) const
    {
        std::vector<QVariant> v(largura_);
        for (const Passo& p : passos_) {
            const auto f = r[p.coluna];
            QVariant& alvo = v[size_t(p.campo)];
            switch (p.regra) {
            case Regra::Texto:
                // A field without a size passes -1, for which left returns the whole text. With
                // size 30, a name of 45 characters keeps its first 30.
                alvo = f.isNull() ? QString() : f.asString().left(p.tamanho > 0 ? p.tamanho : -1);
                break;
            case Regra::TextoNuloVazio:
                // Null and empty text both leave the field null, so later code has one case to
                // test instead of two.
                if (!f.isNull() && !f.asString().isEmpty())
                    alvo = f.asString().left(p.tamanho);
                break;
            case Regra::Data:
                if (!f.isNull())
                    alvo = f.asDate();
                break;
            case Regra::Valor:
                // A missing amount becomes zero, so sums need no test for null; a missing date, in
                // contrast, stays null.
                alvo = QVariant::fromValue(f.isNull() ? Decimal() : f.asDecimal());
                break;
            case Regra::Inteiro:
                alvo = f.isNull() ? 0 : f.asInteger();
                break;
            case Regra::InteiroNuloZero:
                // Zero stands for "no link" or "no number" in these columns and is stored as null.
                if (!f.isNull() && f.asInteger() != 0)
                    alvo = f.asInteger();
                break;
            }
        }
        return v;
    }
    // A row without a type gives 0, which the totals leave out.
    int tipo(const Rows& r) const { return r[tipo_].isNull() ? 0 : r[tipo_].asInteger(); }
    Decimal baixa(const Rows& r) const { return r[baixa_].isNull() ? Decimal() : r[baixa_].asDecimal(); }

private:
    // A line of kCopias with its names already turned into positions and the field's size at hand.
    struct Passo {
        int campo;
        int coluna;
        Regra regra;
        int tamanho;
    };
    size_t largura_;
    std::vector<Passo> passos_;
    int tipo_ = -1, baixa_ = -1;
};

}  // namespace

// Sums what was settled before the searched period, in the database and in one statement. The sign
// comes from the type: 1 gives 1 * 2 - 3 = -1 for a payment and 2 gives +1 for a receipt, so
// receipts of 500 and payments of 200 make 300. The factor works for these two types alone, which
// is why the statement is limited to them.
Decimal CalculaSaldoAnterior(Transaction& tr, ModoSaldo modo, const FiltrosGestaoFinanceira& f, const AcessoGestao& a,
                             const QDate& hoje)
{
    if (modo == ModoSaldo::Nenhum)
        return Decimal();
    Montagem m;
    m.texto = QStringLiteral(
        "select sum(mf.vl_baixa * ((mf.id_tp_mov_financ * 2) - 3)) as saldo from mov_financeiro mf"
        " left join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)"
        " left join tab_centro_custo tcc on (tcc.id_centro_custo = mf.id_centro_custo)"
        " where mf.id_tp_mov_financ in (1,2)");
    // The first two modes stop the day before the period begins, so its first day is not counted
    // twice. The due-date mode has no such starting point and takes the statements up to and
    // including today.
    switch (modo) {
    case ModoSaldo::Baixa:
        m.e(QStringLiteral("mf.dt_baixa < ") + m.bind(f.baixa.inicial));
        break;
    case ModoSaldo::Extrato:
        m.e(QStringLiteral("mf.dt_extrato < ") + m.bind(f.extrato.inicial));
        break;
    default:
        m.e(QStringLiteral("mf.dt_extrato <= ") + m.bind(hoje));
        break;
    }
    // Only these filters carry over to the balance. Others, such as the seller, the motive or a
    // document number, narrow the rows found but not the balance before them.
    chave(m, "mf.id_empresa", f.empresa);
    chave(m, "mf.id_pessoa", f.credorDevedor);
    chave(m, "mf.id_centro_custo", f.centroCusto);
    chave(m, "mf.id_conta", f.conta);
    formaPagto(m, "mf.id_tp_pagto", f.formaPagto);
    chave(m, "tmf.id_grupo_motivo", f.grupoMotivo);
    chave(m, "tcc.id_grupo_custo", f.grupoCusto);
    // The same user sees the same documents in the balance as in the search.
    const QString acesso = CondicaoAcessoGestao(a, QStringLiteral("mf"), QStringLiteral("tmf"));
    if (!acesso.isEmpty())
        m.e(acesso);
    const Rows r = platform::db::firstRow(tr, m.texto, m.params);
    // A sum over no documents comes back as one row holding null, so both cases have to end in
    // zero.
    return r.eof() || r["SALDO"].isNull() ? Decimal() : r["SALDO"].asDecimal();
}

// Runs the search, fills mt and returns the totals by type with the balances before and after. The
// rows are collected aside and loaded at the end, so an error in a query leaves the rows of the
// previous search in place. hoje is passed in and matters only for the due-date balance.
TotaisGestao PesquisaGestaoFinanceira(Transaction& tr, const FiltrosGestaoFinanceira& f, const AcessoGestao& a,
                                      MemoryTable& mt, const QDate& hoje)
{
    if (mt.fields().empty())
        PreparaResultadoGestao(mt);
    const SqlGestao s = MontaFiltroPesquisa(f, a, grupoDosFiltros(tr, f));
    TotaisGestao t;
    // The shared progress window, closed on every way out.
    struct Progresso {
        // Opens the window with a provisional range, because the number of rows is not known until
        // the result has been read.
        Progresso()
        {
            MostraProgresso();
            IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a pesquisa..."),
                            QStringLiteral("Aguarde o processamento..."), 1, 2);
        }
        ~Progresso() { FechaProgresso(); }
    } progresso;
    std::vector<std::vector<QVariant>> linhas;
    // Type and settled value of each row, kept apart from the converted row so that the totals
    // need not unpack it again.
    std::vector<std::pair<int, Decimal>> baixas;
    Rows r = platform::db::stream(tr, s.select, s.params);
    if (!r.eof()) {
        // Created once, after the result is known to hold a row, and then used for all of them.
        const LeitorGestao leitor(r, mt);
        for (; !r.eof(); r.next()) {
            linhas.push_back(leitor.linha(r));
            baixas.emplace_back(leitor.tipo(r), leitor.baixa(r));
        }
    }
    // The range now follows the real number of rows. An empty result still gets a range of 1.
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a pesquisa..."),
                    QStringLiteral("Aguarde o processamento..."), 1, std::max<int>(1, int(linhas.size())));
    for (const auto& [tipo, baixa] : baixas) {
        // porTipo is indexed by the type itself, so the check keeps a null or unknown type from
        // reaching outside its slots. Such a row is still counted in qtde.
        if (tipo >= 1 && tipo <= 8)
            t.porTipo[size_t(tipo)] += baixa;
        IncrementaProgresso();
    }
    t.qtde = qint64(linhas.size());
    // With several periods active the first in this order decides: settlement, then statement,
    // then due date. Without any of them the mode stays at its default.
    if (f.baixa.ativo())
        t.modoSaldo = ModoSaldo::Baixa;
    else if (f.extrato.ativo())
        t.modoSaldo = ModoSaldo::Extrato;
    else if (f.vencimento.ativo())
        t.modoSaldo = ModoSaldo::Vencimento;
    t.saldoInicial = CalculaSaldoAnterior(tr, t.modoSaldo, f, a, hoje);
    // Only types 1 and 2 move the balance, as in the previous balance: 300 before, receipts of
    // 1000 and payments of 400 give 900. To-confirm, no-movement and advance types have their
    // totals but do not enter here.
    t.saldoFinal = t.saldoInicial + t.porTipo[2] - t.porTipo[1];
    // A filter or index left from the previous result would otherwise go on acting on the new
    // rows.
    mt.clearFilter();
    mt.setIndex({});
    mt.load(std::move(linhas));
    return t;
}

// The mask is applied to the absolute value and the sign shown after it, so 50 below zero ends in
// " (-)" and has no leading minus.
QString FormataSaldo(const Decimal& v)
{
    const QString texto = shared::formatMasked(v.abs(), QStringLiteral("#,##0.00"));
    return v.isNegative() ? texto + QStringLiteral(" (-)") : texto;
}

// --- marks ----------------------------------------------------------------------------------------

namespace {

// Throws instead of returning -1, since callers use the result as a position. A missing field is a
// programming error, not something the user can correct.
int coluna(const MemoryTable& mt, const char* nome)
{
    const int c = mt.fieldIndex(QLatin1String(nome));
    if (c < 0)
        throw std::logic_error(std::string("the result has no field ") + nome);
    return c;
}

// An invalid value counts as zero, so a row without an amount can still be marked and counted.
Decimal valorBaixa(const MemoryTable& mt, int linha)
{
    const QVariant v = mt.valueAt(linha, coluna(mt, "vlbaixa"));
    return v.isValid() ? v.value<Decimal>() : Decimal();
}

}  // namespace

// Only "T" is a mark: a null field, as loaded by the search, and "F" both read as unmarked.
bool Marcado(const QVariant& seleciona) { return seleciona.toString() == QLatin1String("T"); }

// Starts with all documents unmarked, without looking at the marks in the table. It therefore
// belongs right after a search, before any mark is set; the later routines only adjust these
// figures by differences.
ContadoresMarcacao ContadoresIniciais(const TotaisGestao& t, const MemoryTable& mt)
{
    ContadoresMarcacao c;
    c.qtdTotal = c.qtdDesmarcados = t.qtde;
    Decimal total;
    for (int i = 0; i < mt.recordCount(); ++i)
        total += valorBaixa(mt, i);
    c.vlTotal = c.vlDesmarcados = total;
    return c;
}

// The single place where a mark and its counters change together; the other marking routines go
// through it. Marked and unmarked keep adding up to the total as long as nobody writes "seleciona"
// directly.
void DefineMarca(MemoryTable& mt, int linha, bool marcado, ContadoresMarcacao& c)
{
    if (linha < 0 || linha >= mt.recordCount())
        return;
    const int col = coluna(mt, "seleciona");
    // Must be read before the new value is written, or the comparison below would find no change.
    const bool antes = Marcado(mt.valueAt(linha, col));
    mt.setValueAt(linha, col, marcado ? QStringLiteral("T") : QStringLiteral("F"));
    // Marking a marked row again must not count it twice. The field has been written by then, so a
    // null becomes "F" even though the counters stay as they are.
    if (antes == marcado)
        return;
    const Decimal v = valorBaixa(mt, linha);
    // Marking a document of 150 adds 1 and 150 to the marked figures and takes the same from the
    // unmarked ones; unmarking does the reverse. The totals are not touched.
    const qint64 sinal = marcado ? 1 : -1;
    c.qtdMarcados += sinal;
    c.qtdDesmarcados -= sinal;
    c.vlMarcados += marcado ? v : -v;
    c.vlDesmarcados += marcado ? -v : v;
}

void AlternaMarca(MemoryTable& mt, int linha, ContadoresMarcacao& c)
{
    // The row is checked here as well as in DefineMarca, because its present mark is read first.
    if (linha < 0 || linha >= mt.recordCount())
        return;
    DefineMarca(mt, linha, !Marcado(mt.valueAt(linha, coluna(mt, "seleciona"))), c);
}

// Goes through DefineMarca row by row, so rows already marked do not change the counters. The
// table is left on its first row, wherever it stood before.
void MarcaTodos(MemoryTable& mt, ContadoresMarcacao& c)
{
    for (int i = 0; i < mt.recordCount(); ++i)
        DefineMarca(mt, i, true, c);
    mt.first();
}

void DesmarcaTodos(MemoryTable& mt, ContadoresMarcacao& c)
{
    for (int i = 0; i < mt.recordCount(); ++i)
        DefineMarca(mt, i, false, c);
    mt.first();
}

// Each row is judged by its own mark: with 2 of 5 rows marked, 3 are marked afterwards.
void InverteMarcacao(MemoryTable& mt, ContadoresMarcacao& c)
{
    for (int i = 0; i < mt.recordCount(); ++i)
        AlternaMarca(mt, i, c);
    mt.first();
}

// Compares the marked figures with the goals, quantity and value apart from each other. One of
// surplus and shortfall is set to zero each time, so a figure from an earlier call does not
// linger. With 3 marked for a goal of 5 the shortfall is 2, and a goal met exactly gives zero for
// both.
void CalculaObjetivosMarcacao(const ContadoresMarcacao& c, ObjetivosMarcacao& o)
{
    if (c.qtdMarcados >= o.qtdObjetivo) {
        o.qtdSobra = c.qtdMarcados - o.qtdObjetivo;
        o.qtdFalta = 0;
    } else {
        o.qtdFalta = o.qtdObjetivo - c.qtdMarcados;
        o.qtdSobra = 0;
    }
    if (c.vlMarcados >= o.vlObjetivo) {
        o.vlSobra = c.vlMarcados - o.vlObjetivo;
        o.vlFalta = Decimal();
    } else {
        o.vlFalta = o.vlObjetivo - c.vlMarcados;
        o.vlSobra = Decimal();
    }
}

// --- scopes ------------------------------------------------------------------------------------------

void FiltraRegistrosOpcaoAplicada(MemoryTable& mt, EscopoAcao escopo, const QString& mensagem)
{
    // A filter from an earlier action is removed first, so the scope is chosen from the whole
    // result. On success the new filter stays on for the caller to work through, and the caller
    // has to clear it afterwards.
    mt.clearFilter();
    if (mt.isEmpty())
        platform::ui::refuse(mensagem);
    switch (escopo) {
    case EscopoAcao::RegistroAtual: {
        // Past the last row there is no current document, so the first one is taken.
        if (mt.eof())
            mt.first();
        mt.setFilterEquals(QStringLiteral("id_financeiro"), mt.value(QStringLiteral("id_financeiro")));
        break;
    }
    case EscopoAcao::Marcados: {
        // The position is found once and copied into the filter, which goes on being used after
        // this block has ended.
        const size_t col = size_t(coluna(mt, "seleciona"));
        mt.setFilter([col](const std::vector<QVariant>& linha) { return Marcado(linha[col]); });
        break;
    }
    case EscopoAcao::Todos:
        break;
    }
    // This is reached with nothing marked, for example. The filter is removed before the refusal,
    // so the user does not end up looking at an empty grid.
    if (mt.isEmpty()) {
        mt.clearFilter();
        platform::ui::refuse(mensagem);
    }
    mt.first();
}

// Collects the ids of a scope with the same choice of rows as FiltraRegistrosOpcaoAplicada, but
// answers with an empty list where that one refuses. It filters the table only for the time of the
// reading, and any filter the caller had set is gone afterwards.
QList<int> MontaListaIDFinanceiro(MemoryTable& mt, EscopoAcao escopo)
{
    QList<int> ids;
    mt.clearFilter();
    if (mt.isEmpty())
        return ids;
    switch (escopo) {
    case EscopoAcao::RegistroAtual:
        if (mt.eof())
            mt.first();
        mt.setFilterEquals(QStringLiteral("id_financeiro"), mt.value(QStringLiteral("id_financeiro")));
        break;
    case EscopoAcao::Marcados: {
        const size_t col = size_t(coluna(mt, "seleciona"));
        mt.setFilter([col](const std::vector<QVariant>& linha) { return Marcado(linha[col]); });
        break;
    }
    case EscopoAcao::Todos:
        break;
    }
    // The filter is active here, so recordCount and the row numbers refer to the chosen documents
    // alone.
    const int col = coluna(mt, "id_financeiro");
    ids.reserve(mt.recordCount());
    for (int i = 0; i < mt.recordCount(); ++i)
        ids << mt.valueAt(i, col).toInt();
    mt.clearFilter();
    return ids;
}

// Cuts the ids into comma-separated lists of limited length. Ids 1 to 5 with a maximum of 2 give
// "1,2", "3,4" and "5". No ids give no blocks at all, so a caller looping over them builds no
// empty "in ()".
QStringList BlocosListaID(const QList<int>& ids, int maximo)
{
    QStringList blocos;
    // A step of zero or less would keep the loop from advancing, so the default size takes its
    // place.
    if (maximo <= 0)
        maximo = kMaximoIdsPorLista;
    for (qsizetype i = 0; i < ids.size(); i += maximo) {
        QStringList parte;
        for (qsizetype j = i; j < ids.size() && j < i + maximo; ++j)
            parte << QString::number(ids[j]);
        blocos << parte.join(QLatin1Char(','));
    }
    return blocos;
}

// Odd types are payments and give 1, so 3, 5 and 7 do too. Even types give 2, and so do 0 and
// negative numbers.
int RetornaTipoBaseMovimento(int tipo) { return tipo > 0 && tipo % 2 == 1 ? 1 : 2; }

// --- periods ------------------------------------------------------------------------------------------

void SaiInicioPeriodo(QDate& inicial, QDate& final)
{
    // Clearing the start clears the whole period; an end date is not kept alone.
    if (!inicial.isValid()) {
        final = QDate();
        return;
    }
    // The date just entered wins: a start of 10 May with an end of 5 May moves the end to 10 May.
    if (!final.isValid() || final < inicial)
        final = inicial;
}

void SaiFimPeriodo(QDate& inicial, QDate& final)
{
    // The mirror of SaiInicioPeriodo, with the end as the date just entered: clearing it clears
    // the start too.
    if (!final.isValid()) {
        inicial = QDate();
        return;
    }
    // A start after the end is pulled back to it, and a missing start is filled with it, so
    // leaving the field gives a single day in both cases.
    if (inicial.isValid() && inicial > final)
        inicial = final;
    if (!inicial.isValid())
        inicial = final;
}

// Gives the hint for a movement type, or an empty text outside 1 to 8. The texts lie in the order
// of the types, with type 1 at position 0, so the range has to be checked before the array is
// read.
QString DicaTipoMovimentoFinanceiro(int idTipo)
{
    static const char* const dicas[] = {
        "Pagamentos. Ex: Compras e impostos.",
        "Recebimentos. Ex: Vendas e serviços.",
        "Pagamentos A Confirmar. Ex: Compras aguardando faturamento.",
        "Recebimentos A Confirmar. Ex: Vendas aguardando faturamento.",
        "Pagamentos Sem Movimento. Ex: Orçamentos de compra.",
        "Recebimentos Sem Movimento. Ex: Orçamentos de venda.",
        "Pagamentos Antecipados. Ex: Fornecedores pagos antecipadamente.",
        "Recebimentos Antecipados. Ex: Duplicatas descontadas no banco.",
    };
    return idTipo >= 1 && idTipo <= 8 ? QString::fromUtf8(dicas[idTipo - 1]) : QString();
}

}  // namespace finance
