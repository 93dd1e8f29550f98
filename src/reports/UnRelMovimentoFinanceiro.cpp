#include "reports/UnRelMovimentoFinanceiro.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QRegularExpression>

namespace reports {

namespace {

// The document's amounts, each column coalesced on its own so a null one
// never drops the others.
const QString kOriginalMovimento = QStringLiteral("(coalesce(mf.VL_DOCUMENTO, 0) + coalesce(mf.VL_OUTROS, 0))");

void chave(QString& where, platform::db::Params& p, int valor, const QString& coluna, const char* nome)
{
    if (valor == 0)
        return;
    where += QStringLiteral(" and %1 = :%2").arg(coluna, QLatin1String(nome));
    p.emplace_back(QLatin1String(nome), valor);
}

void lado(QString& where, LadoMovimento l)
{
    if (l == LadoMovimento::Pagamentos)
        where += QStringLiteral(" and mf.ID_TP_MOV_FINANC = 1");
    else if (l == LadoMovimento::Recebimentos)
        where += QStringLiteral(" and mf.ID_TP_MOV_FINANC = 2");
}

void restricao(QString& where, const QString& r)
{
    if (!r.isEmpty())
        where += QStringLiteral(" and (") + r + QLatin1Char(')');
}

}  // namespace

// --- documents issued --------------------------------------------------------------------------

SelecaoFinanceira SelecaoMovimentoFinanceiro(const OpcoesMovimentoFinanceiro& o)
{
    SelecaoFinanceira s;
    // Documents without a person or a motive are not listed.
    QString where = QStringLiteral(" where mf.DT_EMISSAO between :inicio and :fim");
    s.parametros.emplace_back(QStringLiteral("inicio"), o.inicio);
    s.parametros.emplace_back(QStringLiteral("fim"), o.fim);
    chave(where, s.parametros, o.empresa, QStringLiteral("mf.ID_EMPRESA"), "empresa");
    chave(where, s.parametros, o.motivo, QStringLiteral("mf.ID_MOTIVO_FINANC"), "motivo");
    lado(where, o.lado);
    restricao(where, o.restricao);
    s.deOnde = QStringLiteral(" from MOV_FINANCEIRO mf"
                              " inner join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
                              " inner join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
                              " left join CAD_CONTA cc on (cc.ID_CONTA = mf.ID_CONTA)")
               + where;
    return s;
}

QString SqlMovimentoFinanceiro(const SelecaoFinanceira& s)
{
    return QStringLiteral("select mf.DT_EMISSAO, mf.NO_DOCUMENTO, pe.NM_PESQUISA, mf.DS_HISTORICO, mf.DT_VENCTO, ")
           + kOriginalMovimento + QStringLiteral(" as VL_ORIGINAL, ") + SqlDeducoesDocumento() + QStringLiteral(" as VL_DEDUCOES, ") + SqlAcrescimosDocumento()
           + QStringLiteral(" as VL_ACRESCIMOS, mf.VL_BAIXA, mf.DT_BAIXA, cc.NM_CONTA, mf.NO_DOC_COBRANCA, mf.DS_OBSERVACAO")
           + s.deOnde
           + QStringLiteral(" order by mf.DT_EMISSAO, mf.NO_DOCUMENTO, pe.NM_PESQUISA");
}

QString SqlResumoMovimentoFinanceiro(const SelecaoFinanceira& s)
{
    return QStringLiteral("select case when mf.ID_TP_MOV_FINANC in (1, 3, 5) then 1 else 2 end as GRUPO,"
                          " mf.ID_MOTIVO_FINANC, tmf.DS_MOTIVO_FINANC, count(mf.ID_MOTIVO_FINANC) as QUANTIDADE, sum(")
           + kOriginalMovimento + QStringLiteral(") as VALOR_ORIGINAL, sum(") + SqlDeducoesDocumento() + QStringLiteral(") as TOTAL_DEDUCOES, sum(")
           + SqlAcrescimosDocumento()
           + QStringLiteral(") as TOTAL_ACRESCIMOS, sum(coalesce(mf.VL_BAIXA, 0)) as VALOR_TOTAL,"
                            " sum(coalesce((mf.DT_VENCTO - mf.DT_EMISSAO) * mf.VL_DOCUMENTO, 0)) as PRAZO_MEDIO")
           + s.deOnde + QStringLiteral(" group by 1, mf.ID_MOTIVO_FINANC, tmf.DS_MOTIVO_FINANC order by 1 desc, tmf.DS_MOTIVO_FINANC");
}

std::optional<platform::Decimal> PrazoMedio(platform::Decimal prazo, platform::Decimal base)
{
    if (base.isZero())
        return std::nullopt;
    return prazo / base;
}

// --- documents included or changed -------------------------------------------------------------

SelecaoComColuna SelecaoAlteracaoMovimento(const OpcoesAlteracaoMovimento& o)
{
    SelecaoComColuna s;
    const QString carimbo = o.alteracoes ? QStringLiteral("mf.DH_LOG") : QStringLiteral("mf.DH_LOG_INC");
    const QString usuario = o.alteracoes ? QStringLiteral("mf.ID_LOG") : QStringLiteral("mf.ID_LOG_INC");
    // The end date takes its whole day: up to the next day's start.
    QString where = QStringLiteral(" where %1 >= :inicio and %1 < :fim").arg(carimbo);
    s.parametros.emplace_back(QStringLiteral("inicio"), o.inicio.startOfDay());
    s.parametros.emplace_back(QStringLiteral("fim"), o.fim.addDays(1).startOfDay());
    chave(where, s.parametros, o.usuario, usuario, "usuario");
    lado(where, o.lado);
    restricao(where, o.restricao);
    s.deOnde = QStringLiteral(" from MOV_FINANCEIRO mf"
                              " left join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
                              " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
                              " left join SIS_USUARIO sis on (sis.ID_USUARIO = %1)")
                   .arg(usuario)
               + where;
    s.coluna = carimbo;
    return s;
}


QString SqlAlteracaoMovimento(const SelecaoComColuna& s)
{
    const QString& carimbo = s.coluna;
    return QStringLiteral("select ") + carimbo
           + QStringLiteral(" as DH_ATUALIZACAO, sis.NM_USUARIO, mf.NO_DOCUMENTO, pe.NM_PESQUISA, mf.DS_HISTORICO, mf.DT_VENCTO, ")
           + kOriginalMovimento + QStringLiteral(" as VL_ORIGINAL, ") + SqlDeducoesDocumento() + QStringLiteral(" as VL_DEDUCOES, ") + SqlAcrescimosDocumento()
           + QStringLiteral(" as VL_ACRESCIMOS, mf.VL_BAIXA, mf.DT_BAIXA, mf.DS_OBSERVACAO") + s.deOnde + QStringLiteral(" order by ")
           + carimbo + QStringLiteral(", mf.ID_FINANCEIRO");
}

QString SqlResumoAlteracaoMovimento(const SelecaoComColuna& s)
{
    return QStringLiteral("select tmf.DS_MOTIVO_FINANC, count(mf.ID_MOTIVO_FINANC) as QUANTIDADE, sum(") + kOriginalMovimento
           + QStringLiteral(") as VALOR_ORIGINAL, sum(") + SqlDeducoesDocumento() + QStringLiteral(") as TOTAL_DEDUCOES, sum(") + SqlAcrescimosDocumento()
           + QStringLiteral(") as TOTAL_ACRESCIMOS, sum(coalesce(mf.VL_BAIXA, 0)) as VALOR_TOTAL") + s.deOnde
           + QStringLiteral(" group by mf.ID_MOTIVO_FINANC, tmf.DS_MOTIVO_FINANC order by tmf.DS_MOTIVO_FINANC");
}

// --- cheques -----------------------------------------------------------------------------------

QString ValidaCheque(const OpcoesCheque& o)
{
    if (!o.recebidos && !o.entregues)
        return QStringLiteral("Indique o tipo de cheque : Entregue ou Recebido");
    return QString();
}

SelecaoFinanceira SelecaoCheques(const OpcoesCheque& o)
{
    SelecaoFinanceira s;
    static const char* const colunas[] = {"DT_EMISSAO", "DT_ENTREGA", "DT_RECEBIMENTO", "DT_VENCIMENTO"};
    QString where = QStringLiteral(" where ch.%1 between :inicio and :fim").arg(QLatin1String(colunas[static_cast<int>(o.data)]));
    s.parametros.emplace_back(QStringLiteral("inicio"), o.inicio);
    s.parametros.emplace_back(QStringLiteral("fim"), o.fim);
    if (o.recebidos && o.entregues)
        where += QStringLiteral(" and (ch.DT_ENTREGA is not null or ch.DT_RECEBIMENTO is not null)");
    else if (o.entregues)
        where += QStringLiteral(" and ch.DT_ENTREGA is not null");
    else if (o.recebidos)
        where += QStringLiteral(" and ch.DT_RECEBIMENTO is not null");
    else
        where += QStringLiteral(" and 1 = 0");
    chave(where, s.parametros, o.recebidoDe, QStringLiteral("ch.ID_PESSOA_RECEBIDO"), "recebido");
    chave(where, s.parametros, o.entreguePara, QStringLiteral("ch.ID_PESSOA_ENTREGUE"), "entregue");
    chave(where, s.parametros, o.empresa, QStringLiteral("ch.ID_EMPRESA"), "empresa");
    // The bank code is a number: typed text that is not one matches no cheque.
    const QString banco = o.banco.trimmed();
    if (!banco.isEmpty()) {
        static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
        if (digitos.match(banco).hasMatch()) {
            where += QStringLiteral(" and ch.CD_BANCO = :banco");
            s.parametros.emplace_back(QStringLiteral("banco"), banco.toInt());
        } else {
            where += QStringLiteral(" and 1 = 0");
        }
    }
    s.deOnde = QStringLiteral(" from CAD_CHEQUE ch"
                              " left join CAD_PESSOA rec on (rec.ID_PESSOA = ch.ID_PESSOA_RECEBIDO)"
                              " left join CAD_PESSOA ent on (ent.ID_PESSOA = ch.ID_PESSOA_ENTREGUE)"
                              " left join CAD_PESSOA emp on (emp.ID_PESSOA = ch.ID_EMPRESA)")
               + where;
    return s;
}

QString SqlCheques(const SelecaoFinanceira& s)
{
    return QStringLiteral("select ch.ID_CHEQUE, ch.DT_VENCIMENTO, ch.VL_CHEQUE, ch.NO_CNPJ_CPF, ch.NM_EMITENTE, ch.DT_EMISSAO,"
                          " ch.CD_BANCO, ch.CD_AGENCIA, ch.CD_CONTA, ch.NR_CHEQUE, rec.NM_PESQUISA as NM_RECEBIDO, ch.DT_RECEBIMENTO,"
                          " emp.NM_PESQUISA as NM_EMPRESA, ent.NM_PESQUISA as NM_ENTREGUE, ch.DT_ENTREGA")
           + s.deOnde + QStringLiteral(" order by ch.DT_VENCIMENTO, ch.ID_CHEQUE");
}

// --- receivables by seller ---------------------------------------------------------------------

SelecaoComColuna SelecaoPendenciaVendedor(const OpcoesPendenciaVendedor& o)
{
    SelecaoComColuna s;
    const QString vendedor = o.vendedorCliente ? QStringLiteral("pe.ID_VENDEDOR") : QStringLiteral("mc.ID_VENDEDOR");
    // Only documents of a commercial operation with a collection situation
    // take part (both inner joins); a document without a seller never does.
    QString where;
    if (o.inicial.isValid()) {
        where = QStringLiteral(" where mf.DT_VENCTO between :inicial and :final");
        s.parametros.emplace_back(QStringLiteral("inicial"), o.inicial);
    } else {
        where = QStringLiteral(" where mf.DT_VENCTO <= :final");
    }
    s.parametros.emplace_back(QStringLiteral("final"), o.final);
    chave(where, s.parametros, o.empresa, QStringLiteral("mf.ID_EMPRESA"), "empresa");
    where += o.mostrarRecebto ? QStringLiteral(" and mf.ID_TP_MOV_FINANC in (2, 4) and mf.DT_BAIXA is null")
                              : QStringLiteral(" and mf.ID_TP_MOV_FINANC = 2 and mf.DT_BAIXA is null");
    if (o.situacao != 0) {
        chave(where, s.parametros, o.situacao, QStringLiteral("mf.ID_SITUACAO_COBRANCA"), "situacao");
    } else if (!o.ignorar.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < o.ignorar.size(); ++i) {
            const QString nome = QStringLiteral("ign%1").arg(i);
            nomes << QLatin1Char(':') + nome;
            s.parametros.emplace_back(nome, o.ignorar[i]);
        }
        where += QStringLiteral(" and mf.ID_SITUACAO_COBRANCA not in (%1)").arg(nomes.join(QLatin1Char(',')));
    }
    chave(where, s.parametros, o.vendedor, vendedor, "vendedor");
    where += QStringLiteral(" and ") + vendedor + QStringLiteral(" is not null");
    restricao(where, o.restricao);
    s.deOnde = QStringLiteral(" from MOV_NF_COMERCIO mc"
                              " inner join MOV_FINANCEIRO mf on (mf.ID_NF_COMERCIO = mc.ID_NF_COMERCIO)"
                              " inner join CAD_PESSOA pe on (pe.ID_PESSOA = mf.ID_PESSOA)"
                              " inner join TAB_SITUACAO_COBRANCA tsc on (tsc.ID_SITUACAO_COBRANCA = mf.ID_SITUACAO_COBRANCA)"
                              " left join TAB_MOTIVO_FINANC tmf on (tmf.ID_MOTIVO_FINANC = mf.ID_MOTIVO_FINANC)"
                              " left join CAD_PESSOA ven on (ven.ID_PESSOA = %1)"
                              " left join CAD_CONTATO_PESSOA cp on (cp.ID_CONTATO_PESSOA = (select min(c.ID_CONTATO_PESSOA + 0)"
                              " from CAD_CONTATO_PESSOA c where c.ID_PESSOA = mf.ID_PESSOA and c.ST_CONTATO_COBRANCA = 'S'))")
                   .arg(vendedor)
               + where;
    s.coluna = vendedor;
    return s;
}

QString SqlPendenciaVendedor(const SelecaoComColuna& s)
{
    return QStringLiteral("select ") + s.coluna
           + QStringLiteral(" as ID_VENDEDOR, ven.NM_PESQUISA as VENDEDOR, mf.DT_VENCTO, mf.NO_DOCUMENTO, pe.NM_PESQUISA, mf.VL_BAIXA,"
                            " tsc.DS_SITUACAO_COBRANCA, mf.DT_SITUACAO_COBRANCA, cp.NO_FONE, cp.NM_CONTATO")
           + s.deOnde + QStringLiteral(" order by 1, mf.DT_VENCTO, mf.NO_DOCUMENTO");
}

// --- lookup lists ------------------------------------------------------------------------------

namespace {
std::vector<ItemListaRelatorio> itens(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& p = {})
{
    std::vector<ItemListaRelatorio> r;
    for (platform::db::Rows q = platform::db::open(tr, sql, p); q; q.next())
        r.push_back({q[0].asInteger(), q[1].asString()});
    return r;
}
}  // namespace

std::vector<ItemListaRelatorio> MotivosDoLado(platform::db::Transaction& tr, LadoMovimento lado)
{
    if (lado == LadoMovimento::Todos)
        return ItensListaRelatorio(tr, ListaRelatorioFinanceiro::Motivos);
    return itens(tr,
                 QStringLiteral("select ID_MOTIVO_FINANC, DS_MOTIVO_FINANC from TAB_MOTIVO_FINANC where ID_TP_MOV_FINANC = :lado"
                                " order by DS_MOTIVO_FINANC"),
                 {{QStringLiteral("lado"), static_cast<int>(lado)}});
}

std::vector<ItemListaRelatorio> UsuariosRelatorio(platform::db::Transaction& tr)
{
    return itens(tr, QStringLiteral("select ID_USUARIO, NM_USUARIO from SIS_USUARIO order by NM_USUARIO"));
}

QString NomeSistemaParametros(platform::db::Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 nm_sistema from tab_parametro"), {}, QString())
        .trimmed();
}


}  // namespace reports
