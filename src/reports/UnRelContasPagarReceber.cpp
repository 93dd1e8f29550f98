/*
 * Turns the dialog's options into SQL text plus named parameters for open payables and
 * receivables. A selection function builds one FROM and WHERE, and the listing and summary
 * builders wrap that same text in their own select lists. Those builders return text alone, so the
 * caller must run it with the parameters of the selection it came from. The aliases mf, pe, tmf,
 * ftp, cc and sc, set by the shared FROM, tie the pieces together: filters, restriction and select
 * lists name them. The remaining functions format captions and addresses or read small lists
 * through the caller's transaction.
 */
#include "reports/UnRelContasPagarReceber.h"

#include "platform/db/Query.h"
#include "shell/UnRestricoesUsuario.h"

#include <algorithm>

namespace reports {

namespace {

// Left joins keep a document that has no person, motive, payment form, account or situation. The
// text must not contain " where ", because SqlListagem cuts the selection at the first one to
// insert its own joins.
const QString kDe = QStringLiteral(
    " from MOV_FINANCEIRO mf"
    " left join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
    " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
    " left join FIX_TP_PAGTO ftp on (ftp.ID_TP_PAGTO = mf.ID_TP_PAGTO)"
    " left join CAD_CONTA cc on (cc.ID_CONTA = mf.ID_CONTA)"
    " left join TAB_SITUACAO_COBRANCA sc on (sc.ID_SITUACAO_COBRANCA = mf.ID_SITUACAO_COBRANCA)");

// The filters every report shares, each bound.
void filtrosComuns(const FiltroRelatorioFinanceiro& f, QString& where, platform::db::Params& p, bool situacao)
{
    // Condition and parameter are added together or not at all, so the text names no key that is
    // left unbound. A motive of 7 adds " and mf.ID_MOTIVO_FINANC = :motivo" and the pair (motivo,
    // 7); a key of 0 adds neither.
    const auto chave = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        where += QStringLiteral(" and mf.%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.emplace_back(QLatin1String(nome), valor);
    };
    chave(f.empresa, "ID_EMPRESA", "empresa");
    chave(f.motivo, "ID_MOTIVO_FINANC", "motivo");
    chave(f.centro, "ID_CENTRO_CUSTO", "centro");
    chave(f.pessoa, "ID_PESSOA", "pessoa");
    chave(f.conta, "ID_CONTA", "conta");
    chave(f.formaPagto, "ID_TP_PAGTO", "forma");
    if (situacao)
        chave(f.situacao, "ID_SITUACAO_COBRANCA", "situacao");
    // This also binds the :referencia that aberto() writes into its condition without binding it.
    // A selection that uses aberto() therefore has to pass through here as well.
    if (f.considerarReferencia) {
        where += QStringLiteral(" and mf.DT_EMISSAO <= :referencia");
        p.emplace_back(QStringLiteral("referencia"), f.referencia);
    }
    // The restriction may hold an "or", so the parentheses keep it from escaping the conditions
    // joined before it.
    if (!f.restricao.isEmpty())
        where += QStringLiteral(" and (") + f.restricao + QLatin1Char(')');
}

// Open documents, or open on the reference date.
QString aberto(const FiltroRelatorioFinanceiro& f)
{
    // With a reference date of 05/03, a document settled on 10/03 still counts as open, while one
    // settled on 05/03 itself does not. The parameter is bound in filtrosComuns, which also drops
    // documents issued after that date.
    return f.considerarReferencia ? QStringLiteral("(mf.DT_BAIXA is null or mf.DT_BAIXA > :referencia)")
                                  : QStringLiteral("mf.DT_BAIXA is null");
}

// Returns a condition on one date column of mf and adds its bounds to the parameters. The suffix
// keeps two calls in one WHERE apart: "" gives :inicial and :final, "l" gives :iniciall and
// :finall. A null date in the column fails both forms of the condition.
QString periodo(const FiltroRelatorioFinanceiro& f, const char* coluna, platform::db::Params& p, const char* sufixo)
{
    const QString ini = QStringLiteral("inicial") + QLatin1String(sufixo);
    const QString fim = QStringLiteral("final") + QLatin1String(sufixo);
    // Without a usable initial date the lower bound is neither written nor bound, so text and
    // parameters still agree.
    if (f.inicial.isValid() && f.inicial > platform::db::zeroDate()) {
        if (std::none_of(p.begin(), p.end(), [&](const auto& par) { return par.first == ini; }))
            p.emplace_back(ini, f.inicial);
        p.emplace_back(fim, f.final);
        return QStringLiteral("mf.%1 between :%2 and :%3").arg(QLatin1String(coluna), ini, fim);
    }
    p.emplace_back(fim, f.final);
    return QStringLiteral("mf.%1 <= :%2").arg(QLatin1String(coluna), fim);
}

}  // namespace

QString RestricaoRelatorioFinanceiro(const TRestricaoAcessoFinanceiroUsuario& restricao)
{
    // The resulting condition names columns of mf and tmf, so it fits a FROM that joins
    // TAB_MOTIVO_FINANC under the alias tmf.
    return MontaFiltroRestricaoFinanceira(restricao, QStringLiteral("mf.ID_TP_MOV_FINANC"), QStringLiteral("tmf.ST_CATEGORIA_LIBERADO"));
}

QString ValidaContasAPagar(const OpcoesContasAPagar& o)
{
    // SelecaoContasAPagar does not call this check. With no type ticked it still builds a query,
    // using a placeholder type.
    if (!o.pagto && !o.pagtoConfirmar && !o.pagtoSemMov)
        return QStringLiteral("Informe o tipo de movimento financeiro.");
    return QString();
}

SelecaoFinanceira SelecaoContasAPagar(const OpcoesContasAPagar& o)
{
    SelecaoFinanceira s;
    QStringList tipos;
    if (o.pagto)
        tipos << QStringLiteral("1");
    if (o.pagtoConfirmar)
        tipos << QStringLiteral("3");
    if (o.pagtoSemMov)
        tipos << QStringLiteral("5");
    // The types are fixed literals, so they go into the text unbound: pagto with pagtoSemMov gives
    // "in (1,5)". The -1 keeps the list from being empty, which would be a syntax error.
    QString where = QStringLiteral(" where mf.ID_TP_MOV_FINANC in (%1) and %2").arg(tipos.isEmpty() ? QStringLiteral("-1") : tipos.join(QLatin1Char(',')), aberto(o));
    // The outer parentheses hold the two date tests together. As "and" binds tighter than "or",
    // without them the type and open conditions would apply to the due date alone and the later
    // filters to the limit date alone.
    if (o.docDataLimite)
        where += QStringLiteral(" and ((") + periodo(o, "DT_VENCTO", s.parametros, "") + QStringLiteral(") or (")
                 + periodo(o, "DT_LIMITE_PAGTO", s.parametros, "l") + QStringLiteral("))");
    else
        where += QStringLiteral(" and ") + periodo(o, "DT_VENCTO", s.parametros, "");
    filtrosComuns(o, where, s.parametros, true);
    s.deOnde = kDe + where;
    return s;
}

SelecaoFinanceira SelecaoContasAReceber(const OpcoesContasAReceber& o)
{
    SelecaoFinanceira s;
    QString where = QStringLiteral(" where mf.ID_TP_MOV_FINANC in (%1) and %2")
                        .arg(o.mostrarRecebto ? QStringLiteral("2,4") : QStringLiteral("2"), aberto(o));
    where += QStringLiteral(" and ") + periodo(o, "DT_VENCTO", s.parametros, "");
    filtrosComuns(o, where, s.parametros, true);
    // The list of ignored situations counts only when no single one is chosen, since filtrosComuns
    // has otherwise already narrowed the documents to that one.
    if (o.situacao == 0 && !o.ignorar.isEmpty()) {
        // Documents without a situation always stay.
        QStringList nomes;
        // One parameter per ignored situation: the list 3, 8 gives "not in (:ign0,:ign1)" with
        // ign0 = 3 and ign1 = 8. The separate null test is needed because a null compared through
        // "not in" is never true.
        for (int i = 0; i < o.ignorar.size(); ++i) {
            const QString nome = QStringLiteral("ign%1").arg(i);
            nomes << QLatin1Char(':') + nome;
            s.parametros.emplace_back(nome, o.ignorar[i]);
        }
        where += QStringLiteral(" and (mf.ID_SITUACAO_COBRANCA is null or mf.ID_SITUACAO_COBRANCA not in (%1))").arg(nomes.join(QLatin1Char(',')));
    }
    s.deOnde = kDe + where;
    return s;
}

QString SqlListagem(const SelecaoFinanceira& s)
{
    // The selection is split at its first " where " so that the contact and address joins land
    // between FROM and WHERE. The second part runs to the end of the text, so a later " where ",
    // such as one in a subquery, stays intact. A person without a collection contact or address
    // gives null columns, not a lost document. The key as last sort column fixes the order of
    // documents with equal date and number.
    return QStringLiteral(
               "select mf.ID_FINANCEIRO, mf.ID_PESSOA, mf.DT_VENCTO, mf.DT_LIMITE_PAGTO, mf.DT_EMISSAO, mf.NO_DOCUMENTO,"
               " mf.NO_DOC_COBRANCA, mf.DS_HISTORICO, mf.DS_OBSERVACAO, mf.DT_SITUACAO_COBRANCA,"
               " coalesce(mf.VL_BAIXA, 0) as VL_BAIXA, coalesce(mf.VL_DOCUMENTO, 0) as VL_DOCUMENTO,"
               " coalesce(mf.VL_ABATIMENTO, 0) + coalesce(mf.VL_COFINS_RETIDO, 0) + coalesce(mf.VL_CS_RETIDO, 0)"
               " + coalesce(mf.VL_DESCONTO, 0) + coalesce(mf.VL_IRRF, 0) + coalesce(mf.VL_ISS_RETIDO, 0)"
               " + coalesce(mf.VL_OUTRAS_REDUCOES, 0) + coalesce(mf.VL_PIS_RETIDO, 0) as VL_DEDUCOES,"
               " coalesce(mf.VL_MULTA, 0) as VL_MULTA, coalesce(mf.VL_JUROS, 0) as VL_JUROS,"
               " coalesce(mf.VL_MONETARIA, 0) + coalesce(mf.VL_OUTROS, 0) + coalesce(mf.VL_OUTROS_ACRESCIMOS, 0)"
               " + coalesce(mf.VL_VARIACAO_CAMBIAL, 0) as VL_ACRESCIMO,"
               " pe.NM_PESQUISA, tmf.DS_MOTIVO_FINANC, ftp.DS_TP_PAGTO, cc.NM_CONTA, sc.DS_SITUACAO_COBRANCA,"
               " cp.ID_CONTATO_PESSOA, cp.NO_FONE, cp.NM_CONTATO, cp.NM_E_MAIL,"
               " cep.ID_END_PESSOA, cep.NM_LOGRADOURO, cep.DS_NUMERO, cep.DS_COMPLEMENTO, cep.NM_BAIRRO, tc.NM_CIDADE,"
               " tc.SG_ESTADO, cep.NO_CEP")
           + s.deOnde.section(QStringLiteral(" where "), 0, 0)
           // The person's first collection contact and address: the lowest
           // key among the person's own rows. "+ 0" keeps the engine from
           // walking the whole key index in order to find it (a first row
           // by key order would, for every document).
           + QStringLiteral(
               " left join CAD_CONTATO_PESSOA cp on (cp.ID_CONTATO_PESSOA = (select min(c.ID_CONTATO_PESSOA + 0)"
               " from CAD_CONTATO_PESSOA c where c.ID_PESSOA = mf.ID_PESSOA and c.ST_CONTATO_COBRANCA = 'S'))"
               " left join CAD_END_PESSOA cep on (cep.ID_END_PESSOA = (select min(e.ID_END_PESSOA + 0)"
               " from CAD_END_PESSOA e where e.ID_PESSOA = mf.ID_PESSOA and e.ST_COBRANCA = 'S'))"
               " left join TAB_CIDADE tc on (tc.ID_CIDADE = cep.ID_CIDADE) where ")
           + s.deOnde.section(QStringLiteral(" where "), 1)
           + QStringLiteral(" order by mf.DT_VENCTO, mf.NO_DOCUMENTO, mf.ID_FINANCEIRO");
}

namespace {

// Grouping and sorting by position 1 lets the description column be written once. It is inserted
// as plain text, so pass a literal column of the shared aliases. Two keys with the same
// description fall into one row. VALOR adds up VL_BAIXA, so a document where it is null raises
// QUANTIDADE but adds 0.
QString resumo(const SelecaoFinanceira& s, const char* descricao)
{
    return QStringLiteral("select %1 as DESCRICAO, count(mf.ID_FINANCEIRO) as QUANTIDADE, sum(coalesce(mf.VL_BAIXA, 0)) as VALOR")
               .arg(QLatin1String(descricao))
           + s.deOnde + QStringLiteral(" group by 1 order by 1");
}

}  // namespace

QString SqlResumoMotivo(const SelecaoFinanceira& s) { return resumo(s, "tmf.DS_MOTIVO_FINANC"); }
QString SqlResumoFormaPagto(const SelecaoFinanceira& s) { return resumo(s, "ftp.DS_TP_PAGTO"); }
QString SqlResumoSituacao(const SelecaoFinanceira& s) { return resumo(s, "sc.DS_SITUACAO_COBRANCA"); }

QString SqlResumoValores(const SelecaoFinanceira& s)
{
    // With no GROUP BY this returns one row even when no document matches. Its columns are then
    // null, because coalesce works on each document inside the sum and not on the sum itself.
    return QStringLiteral(
               "select sum(coalesce(mf.VL_DOCUMENTO, 0)) as VL_DOCUMENTO,"
               " sum(coalesce(mf.VL_ABATIMENTO, 0) + coalesce(mf.VL_COFINS_RETIDO, 0) + coalesce(mf.VL_CS_RETIDO, 0)"
               " + coalesce(mf.VL_DESCONTO, 0) + coalesce(mf.VL_IRRF, 0) + coalesce(mf.VL_ISS_RETIDO, 0)"
               " + coalesce(mf.VL_OUTRAS_REDUCOES, 0) + coalesce(mf.VL_PIS_RETIDO, 0)) as VL_DEDUCOES,"
               " sum(coalesce(mf.VL_MULTA, 0)) as VL_MULTA, sum(coalesce(mf.VL_JUROS, 0)) as VL_JUROS,"
               " sum(coalesce(mf.VL_MONETARIA, 0) + coalesce(mf.VL_OUTROS, 0) + coalesce(mf.VL_OUTROS_ACRESCIMOS, 0)"
               " + coalesce(mf.VL_VARIACAO_CAMBIAL, 0)) as VL_ACRESCIMO,"
               " sum(coalesce(mf.VL_BAIXA, 0)) as VL_BAIXA")
           + s.deOnde;
}

QString LegendaPeriodo(const QString& prefixo, const QDate& inicial, const QDate& final)
{
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    // The same test as in periodo(), so the caption leaves the start blank exactly when the query
    // has no lower bound.
    const QString ini = inicial.isValid() && inicial > platform::db::zeroDate() ? inicial.toString(fmt) : QString();
    return prefixo + ini + QStringLiteral(" a ") + final.toString(fmt);
}

QString LinhaEndereco(const QString& logradouro, const QString& numero, const QString& complemento, const QString& bairro,
                      const QString& cidade, const QString& estado, const QString& cep)
{
    // Number, complement and district bring their separator only when they are not blank; city and
    // state are added in any case. "Rua A", "10", "", "Centro", "Cidade", "SP", "12345678" give
    // "Rua A, 10 - Centro - Cidade - SP - 12345-678".
    QString linha = logradouro.trimmed();
    if (!numero.trimmed().isEmpty())
        linha += QStringLiteral(", ") + numero.trimmed();
    for (const QString& parte : {complemento, bairro})
        if (!parte.trimmed().isEmpty())
            linha += QStringLiteral(" - ") + parte.trimmed();
    linha += QStringLiteral(" - ") + cidade.trimmed() + QStringLiteral(" - ") + estado.trimmed();
    const QString c = cep.trimmed();
    // Expects the code as eight digits without a hyphen; characters after the eighth are dropped.
    if (!c.isEmpty())
        linha += QStringLiteral(" - ") + c.left(5) + QLatin1Char('-') + c.mid(5, 3);
    return linha;
}

std::vector<ItemListaRelatorio> ItensListaRelatorio(platform::db::Transaction& tr, ListaRelatorioFinanceiro lista)
{
    // The loop below reads by position, so each query must select the key first and the text
    // second. A new enumerator needs its own case here, as the text otherwise stays empty.
    const char* sql = "";
    switch (lista) {
    case ListaRelatorioFinanceiro::Empresas:
        sql = "select ID_PESSOA, NM_PESQUISA from CAD_PESSOA where CT_EMPRESA = 'S' order by NM_PESQUISA";
        break;
    case ListaRelatorioFinanceiro::Pessoas: sql = "select ID_PESSOA, NM_PESQUISA from CAD_PESSOA order by NM_PESQUISA"; break;
    case ListaRelatorioFinanceiro::Motivos:
        sql = "select ID_MOTIVO_FINANC, DS_MOTIVO_FINANC from TAB_MOTIVO_FINANC order by DS_MOTIVO_FINANC";
        break;
    case ListaRelatorioFinanceiro::CentrosCusto:
        sql = "select ID_CENTRO_CUSTO, NM_CENTRO_CUSTO from TAB_CENTRO_CUSTO order by NM_CENTRO_CUSTO";
        break;
    case ListaRelatorioFinanceiro::FormasPagto: sql = "select ID_TP_PAGTO, DS_TP_PAGTO from FIX_TP_PAGTO order by DS_TP_PAGTO"; break;
    case ListaRelatorioFinanceiro::Contas: sql = "select ID_CONTA, NM_CONTA from CAD_CONTA order by NM_CONTA"; break;
    case ListaRelatorioFinanceiro::SituacoesCobranca:
        sql = "select ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA from TAB_SITUACAO_COBRANCA order by DS_SITUACAO_COBRANCA";
        break;
    }
    std::vector<ItemListaRelatorio> itens;
    for (platform::db::Rows q = platform::db::open(tr, QString::fromLatin1(sql)); q; q.next())
        itens.push_back({q[0].asInteger(), q[1].asString()});
    return itens;
}

QString SqlDeducoesDocumento()
{
    // The outer parentheses let the sum stand as one term inside a larger expression. The same
    // eight columns are written out in SqlListagem and SqlResumoValores, so a further deduction
    // has to be added in all three places.
    return QStringLiteral(
        "(coalesce(mf.VL_IRRF, 0) + coalesce(mf.VL_PIS_RETIDO, 0) + coalesce(mf.VL_COFINS_RETIDO, 0) + coalesce(mf.VL_CS_RETIDO, 0)"
        " + coalesce(mf.VL_ISS_RETIDO, 0) + coalesce(mf.VL_DESCONTO, 0) + coalesce(mf.VL_ABATIMENTO, 0)"
        " + coalesce(mf.VL_OUTRAS_REDUCOES, 0))");
}

QString SqlAcrescimosDocumento()
{
    // Not the same sum as VL_ACRESCIMO in SqlListagem: this one includes the fine and the interest
    // and leaves out VL_OUTROS and VL_VARIACAO_CAMBIAL. SqlContasPagas counts VL_OUTROS in its
    // original value instead.
    return QStringLiteral(
        "(coalesce(mf.VL_MONETARIA, 0) + coalesce(mf.VL_MULTA, 0) + coalesce(mf.VL_JUROS, 0) + coalesce(mf.VL_OUTROS_ACRESCIMOS, 0))");
}

bool PessoaCadastrada(platform::db::Transaction& tr, int idPessoa)
{
    return platform::db::exists(tr, QStringLiteral("select 1 from CAD_PESSOA where ID_PESSOA = :id_pessoa"), {{"id_pessoa", idPessoa}});
}

QString NomeEmpresaParametros(platform::db::Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 NM_EMPRESA from TAB_PARAMETRO"), {}, QString());
}

}  // namespace reports
